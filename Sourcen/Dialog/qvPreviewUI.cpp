/*
 * Keeps the scanning window's state and announces changes to it. The preview manager and the
 * preview area push values in through setters and slots; busy, processing and run-action changes
 * go out as signals, while counters and flags wait to be read. The end-of-work slots go through
 * the same setters, so a state that is already reset is not announced again. Frames and processes
 * are held by QPointer: they are not owned, and a deleted one reads as null.
 */
#include "Dialog/qvPreviewUI.h"

#include "Dialog/qvGuiHelpers.h"
#include "Control/qvProcessBase.h"
#include "Dialog/qvStatusWidget.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QWidget>

CqvPreviewUI::CqvPreviewUI(QObject* parent)
    : QObject(parent), mStatusWidget(new CqvStatusWidget), mScanActions(new QActionGroup(this))
{
    mScanActions->setObjectName(QStringLiteral("actiongrpscan"));
    struct SAction
    {
        const char* text;
        const char* toolTip;
        int mode;
    };
    // The order matters: updateScanActions addresses the batch action as index 1 and the feeder
    // action as index 2.
    const SAction actions[] = {{"Start Scan", "Start Scan", kScanActive},
        {"Start Scan for all frames", "Start Scan for all frames", kScanAll},
        {"Start Scan of active Frame on all Images of the current Feeder",
            "Start Scan of active Frame on all Images of the current Feeder", kScanFeeder}};
    for (const SAction& a : actions) {
        // A QAction created with an action group as parent joins that group, so no addAction call
        // is needed.
        auto* action = new QAction(tr(a.text), mScanActions);
        action->setToolTip(tr(a.toolTip));
        action->setData(a.mode);
        // The feeder scan exists only for scanners with a feeder or magazine.
        action->setVisible(a.mode != kScanFeeder);
    }
    // A group is exclusive by default, but these actions are commands rather than alternatives.
    mScanActions->setExclusive(false);
}

CqvPreviewUI::~CqvPreviewUI() = default;

CqvStatusWidget* CqvPreviewUI::getStatusWidget() const
{
    return mStatusWidget.get();
}

// The first match wins. Once updateScanActions has turned the feeder on, two actions carry
// kScanFeeder and the batch action is returned, while kScanAll finds none.
QAction* CqvPreviewUI::getScanAction(int mode) const
{
    for (QAction* action : mScanActions->actions())
        if (action->data().toInt() == mode) return action;
    return nullptr;
}

void CqvPreviewUI::updateScanActions(bool multiImageScanner, int multiImageType)
{
    const QList<QAction*> actions = mScanActions->actions();
    if (actions.size() < 3) return;
    // Both conditions must hold: a multi-image scanner with type 0 keeps kScanAll on the batch
    // action and hides the feeder action.
    const bool feeder = multiImageScanner && multiImageType != 0;
    actions[1]->setData(feeder ? int(kScanFeeder) : int(kScanAll));
    actions[2]->setVisible(feeder);
}

CqvScanFrame* CqvPreviewUI::getFrontFrame() const
{
    return qobject_cast<CqvScanFrame*>(mFrontFrame.data());
}

void CqvPreviewUI::setBusy(bool busy)
{
    // Repeated values stop here, so listeners hear real changes only. The member is set before the
    // signal, so a slot that calls isBusy() gets the new value.
    if (mBusy == busy) return;
    mBusy = busy;
    emit signalBusyChanged(busy);
}

void CqvPreviewUI::setProcessingState(int state)
{
    if (mProcessingState == state) return;
    mProcessingState = state;
    emit signalProcessingStateChanged(state);
}

void CqvPreviewUI::setRunActionEnabled(bool enabled)
{
    if (mRunActionEnabled == enabled) return;
    mRunActionEnabled = enabled;
    emit signalRunActionEnabledChanged(enabled);
}

void CqvPreviewUI::showStatusDock(const QString& title)
{
    mStatusDockShown = true;
    mStatusDockTitle = title;
}

void CqvPreviewUI::setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps)
{
    mDescription = description;
    mCaps = caps;
}

void CqvPreviewUI::setPosNeg(bool negative, bool kodachrome)
{
    mNegative = negative;
    mKodachrome = kodachrome;
}

// When nothing is stored, `geometry` keeps what the caller put in it.
bool CqvPreviewUI::getStoredGeometry(const QString& name, QRect& geometry) const
{
    const auto it = mGeometries.constFind(name);
    if (it == mGeometries.constEnd()) return false;
    geometry = it.value();
    return true;
}

void CqvPreviewUI::storeGeometry(const QString& name, const QRect& geometry)
{
    mGeometries.insert(name, geometry);
}

void CqvPreviewUI::applyStoredGeometry(const QString& name, QWidget* widget) const
{
    if (!widget) return;
    QRect geometry;
    // A stored rectangle with no width or height is invalid and treated like a missing one.
    if (getStoredGeometry(name, geometry) && geometry.isValid()) {
        widget->setGeometry(geometry);
        return;
    }
    QRect placed(QPoint(0, 0), widget->sizeHint());
    // The available geometry leaves out areas such as the task bar. Without a screen the widget
    // stays at 0,0 with its size hint.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        placed.moveCenter(screen->availableGeometry().center());
    widget->setGeometry(placed);
}

bool CqvPreviewUI::showExceedDialog(bool severalFrames)
{
    // Counted before the asker is tried, so questions answered by an installed asker are included.
    ++mExceedDialogCount;
    if (mExceedAsker) return mExceedAsker(severalFrames);
    const QString text = severalFrames
        ? tr("At least one of the scan frames exceeds the size the scanner can deliver.")
        : tr("The scan frame exceeds the size the scanner can deliver.");
    // The follow-up question is added for several frames only; for a single frame it is empty.
    return showQuestionBox(mMainWidget, tr("Warning"), text,
        severalFrames ? tr("Do you want to scan the other frames?") : QString(), tr("Yes"), tr("No"), QString());
}

void CqvPreviewUI::slotShowScannerProgressDW()
{
    // A title set earlier through showStatusDock is kept; the default is for the first showing.
    showStatusDock(mStatusDockTitle.isEmpty() ? tr("Scanner Status") : mStatusDockTitle);
}

void CqvPreviewUI::slotSetProcess(QObject* const process, QObject* const)
{
    if (process) mProcesses.append(QPointer<QObject>(process));
}

void CqvPreviewUI::slotUnsetProcess(QObject* const process, QObject* const)
{
    // Every entry for the process goes, even if it was registered twice. A null process removes
    // the entries whose objects have been deleted.
    mProcesses.removeAll(QPointer<QObject>(process));
}

void CqvPreviewUI::slotJobsFinished()
{
    ++mJobsFinishedCount;
    setBusy(false);
}

void CqvPreviewUI::slotSavingNotFinished() { }

void CqvPreviewUI::slotSavingFinished()
{
    ++mSavingFinishedCount;
}

void CqvPreviewUI::slotBatchProcessSavingCanceled()
{
    setProcessingState(0);
}

void CqvPreviewUI::slotProcessingFinished()
{
    setProcessingState(0);
}

void CqvPreviewUI::slotBitmapDataWithoutScanningAvailable() { }

// Null means that no frame is in front. The signal is sent even when the frame is the same as
// before.
void CqvPreviewUI::slotScanFrameChanged(CqvScanFrame* const frame)
{
    mFrontFrame = frame;
    emit signalFrontFrameChanged(frame);
}

void CqvPreviewUI::slotScanFrameDeleted(CqvScanFrame* const frame)
{
    // Deleting another frame changes nothing. The report has to arrive while the frame still
    // exists: after its destruction the QPointer is null, the comparison fails and listeners are
    // not told.
    if (mFrontFrame.data() == frame) slotScanFrameChanged(nullptr);
}

void CqvPreviewUI::slotEnableMidPip(bool enable)
{
    mMidPipEnabled = enable;
}

void CqvPreviewUI::slotUpdateDeepstackAction() { }
