#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIServices.h"

#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobManagerUI.h"
#include "Preview/qvPreviewArea.h"
#include "Control/qvProcessBase.h"
#include "Window/qvStatusWidget.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIWebExport.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvWindowGeometryStore.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QWidget>

CqvPreviewUI::CqvPreviewUI(QObject* parent)
    : QObject(parent), mUndoGroup(new QUndoGroup), mActionHolder(new QWidget), mOwnedStatusWidget(new CqvStatusWidget)
{
    // Frame finding, jobs, operation state and services first: nothing below may reach them
    // before they exist.
    mFrameFinding = std::make_unique<CqvPreviewUIFrameFinding>(*this);
    mJobs = std::make_unique<CqvPreviewUIJobs>(*this);
    mOperationState = std::make_unique<CqvPreviewUIOperationState>(*this);
    mServices = std::make_unique<CqvPreviewUIServices>(*this);
    mTitleTonaquist = tr("Tonaquist", "Title of Tonaquist window");
    mTitleGradation = tr("Gradation", "Title of Gradation window");
    mTitleHistogram = tr("Histogram", "Title of Histogram window");
    mTitleGlobalCC = tr("Global Color Correction", "Title of Global Color Correction window");
    mTitleNeutralPipette = tr("Neutral Pipette", "Title of Neutral Pipette window");
    mTitleMZWR = tr("Mezwara", "Title of Mezwara window");
    mTitleSelectiveCC = tr("Selective Color Correction", "Title of Selective Color Correction window");
    mTitleUSM = tr("Unsharp Masking", "Title of Unsharp Masking window");
    mTitleCloneTool = tr("Clone-Tool", "Title of Clone-Tool window");
    mTitleDescreening = tr("Descreening", "Title of Descreening window");
    mTitleTORM = tr("Tormalux", "Title of Tormalux window");
    mTitleSaturation = tr("Saturation", "Title of Saturation window");
    mTitlePictureSettings = tr("Picture settings", "Title of Picture Settings window");
    mTitleQLRx = tr("QLRx - Dust and Scratch Removal", "Title of QLRx window");
    mTitleIQLR = tr("iQLR - Dust and Scratch Removal", "Title of iQLR window");
    mTitlePLIX = tr("Plixara", "Title of Plixara window");
    mTitleShare = tr("Share", "Title of Share window");
    mStatusWidget = mOwnedStatusWidget.get();
    mPrint = std::make_unique<CqvPreviewUIPrint>(*this);
    mFrameSets = std::make_unique<CqvPreviewUIFrameSets>(*this);
    mOpen = std::make_unique<CqvPreviewUIOpen>(*this);
    mWorkflow = std::make_unique<CqvPreviewUIWorkflow>(*this);
    mSingleArchive = std::make_unique<CqvPreviewUISingleArchive>(*this);
    mWebExport = std::make_unique<CqvPreviewUIWebExport>(*this);
    // The actions exist from the start, so that the preview manager reaches the scan actions
    // before the windows are built.
    mUi.setupUi(mActionHolder.get());
    mScanActions = makeGroup("actiongrpscan", {{mUi.actionScanStart, int(kScanActive)}, {mUi.actionScanStartBatch, int(kScanAll)}});
    // The wizard's choice outlives the window in the preview's record.
    if (const CqvPreviewArea* area = previewArea()) {
        const SqvRoutewiseData& record = area->getRoutewiseData();
        CqvSingleton<CqvRWSOptions>::instance().setActive(record.activated);
        mWorkflow->restoreWorkflowChoice(record.source, record.destination, record.colorMode);
    }
}

QStringList CqvPreviewUI::getDockTitles() const
{
    return {mTitleTonaquist, mTitleGradation, mTitleHistogram, mTitleGlobalCC, mTitleNeutralPipette, mTitleMZWR,
        mTitleSelectiveCC, mTitleUSM, mTitleCloneTool, mTitleDescreening, mTitleTORM, mTitleSaturation,
        mTitlePictureSettings, mTitleQLRx, mTitleIQLR, mTitlePLIX, mTitleShare};
}

CqvStatusWidget* CqvPreviewUI::getStatusWidget() const
{
    return mStatusWidget;
}

QAction* CqvPreviewUI::getScanAction(int mode) const
{
    for (QAction* action : mScanActions->actions())
        if (action->data().toInt() == mode) return action;
    return nullptr;
}

void CqvPreviewUI::updateScanActions(bool multiImageScanner, int multiImageType)
{
    const bool feeder = multiImageScanner && multiImageType != 0;
    mUi.actionScanStartBatch->setData(feeder ? int(kScanFeeder) : int(kScanAll));
    if (feeder)
        mUi.actionScanStartBatch->setToolTip(tr("Start Scan of active Frame on all Images of the current Feeder"));
    else if (NqvSystem::isImageFileMode())
        mUi.actionScanStartBatch->setToolTip(tr("Start processing for all frames"));
    else
        mUi.actionScanStartBatch->setToolTip(QCoreApplication::translate("qvPreviewUI_actions", "Start Scan for all frames"));
}

CqvScanFrame* CqvPreviewUI::getFrontFrame() const
{
    return qobject_cast<CqvScanFrame*>(mFrontFrame.data());
}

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
    if (getStoredGeometry(name, geometry) && geometry.isValid()) {
        widget->setGeometry(geometry);
        return;
    }
    QRect placed(QPoint(0, 0), widget->sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        placed.moveCenter(screen->availableGeometry().center());
    widget->setGeometry(placed);
}

bool CqvPreviewUI::showExceedDialog(bool severalFrames)
{
    ++mExceedDialogCount;
    if (mExceedAsker) return mExceedAsker(severalFrames);
    return showScanFrameExceedsWarning(severalFrames);
}

bool CqvPreviewUI::showScanFrameExceedsWarning(bool severalFrames)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    QMessageBox box;
    box.setWindowTitle(tr("Scan could not be started."));
    box.setInformativeText(severalFrames
            ? tr("One or more scan frames exceed the scanner's capabilites and will be skipped for scanning unless "
                 "you reduce size or scan resolution of those frames.")
            : tr("The scan frame exceeds the scanner's capabilites and cannot be scanned unless you reduce its size "
                 "or scan resolution."));
    box.setIconPixmap(QIcon(QLatin1String(kWarningIconPath)).pixmap(QSize(80, 80)));
    auto* limitation = new QCheckBox(tr("Use scan frame limitation") + QStringLiteral("   "));
    limitation->setToolTip(tr("If activated, scan frames cannot be drawn any larger as the scanner can handle."));
    limitation->blockSignals(true);
    limitation->setChecked(options.getScanFrameLimitation());
    box.addButton(limitation, QMessageBox::ActionRole);
    QPushButton* proceed = nullptr;
    if (severalFrames) {
        proceed = box.addButton(tr("Proceed"), QMessageBox::ActionRole);
        setMinimumSizeFromHint(proceed);
        box.addButton(tr("Cancel"), QMessageBox::ActionRole);
    } else {
        box.addButton(tr("OK"), QMessageBox::ActionRole);
    }
    placeMessageBoxOverWidget(findDocumentPreviewWidget(), &box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    options.setScanFrameLimitation(limitation->isChecked());
    return proceed && box.clickedButton() == proceed;
}

void CqvPreviewUI::slotSetProcess(QObject* const process, QObject* const actScanFrame)
{
    if (process) mProcesses.append(QPointer<QObject>(process));
    // Cancelling the frame's job-list entry now cancels its process, no longer the prescan.
    auto* scanProcess = qobject_cast<CqvProcessBase*>(process);
    if (CqvGlobalFrameListEntry* entry = jobEntryOf(actScanFrame); entry && scanProcess) {
        entry->connectToProcess(scanProcess);
        if (CqvPreviewArea* area = previewArea())
            disconnect(entry, &CqvGlobalFrameListEntry::signalCancel, area, &CqvPreviewArea::signalCancelPrescan);
    }
    emit signalSetProcess(process, actScanFrame);
}

void CqvPreviewUI::slotUnsetProcess(QObject* const process, QObject* const actScanFrame)
{
    mProcesses.removeAll(QPointer<QObject>(process));
    auto* scanProcess = qobject_cast<CqvProcessBase*>(process);
    if (CqvGlobalFrameListEntry* entry = jobEntryOf(actScanFrame); entry && scanProcess)
        entry->disconnectFromProcess(scanProcess);
    if (CqvJobManagerUI* jobManager = getJobManagerUI()) jobManager->detachProcess(process, actScanFrame);
}

CqvGlobalFrameListEntry* CqvPreviewUI::jobEntryOf(QObject* scanFrame)
{
    auto* frame = qobject_cast<CqvScanFrame*>(scanFrame);
    return frame ? CqvSingleton<CqvGlobalFrameList>::instance().entryOfScanFrame(frame) : nullptr;
}
