#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Window/qvPreviewUI.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// How the preview is shown: its turn and mirrors, its fit in the window, the soft proof, the
// masks and the armed mouse tool.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvPreviewManager::PreferencesOpener& colourPreferencesOpener()
{
    static CqvPreviewManager::PreferencesOpener opener;
    return opener;
}

// The conditions the soft-proof dialog names: every matching switched on and the profiles at
// both ends and in between.
bool isSoftProofPossible(const CqvFilterOptions& o)
{
    return o.getCMSInputMatch() != 0 && o.getCMSMonitorMatch() != 0 && o.getCMSOutputMatch() != 0
        && o.getCMSInternalProfile().isValid() && o.getCMSInputProfile().isValid()
        && o.getCMSOutputProfile().isValid();
}

// Asks whether the preferences should be opened to set up soft proofing; true when the user
// chose to.
bool askForSoftProofPreferences(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("SoftProofDlg"));
    dialog->setWindowTitle(QCoreApplication::translate("CqvPreviewManager", "SoftProof"));
    dialog->setModal(true);
    auto* icon = new QLabel(dialog);
    icon->setFixedSize(80, 80);
    icon->setPixmap(QPixmap(QString::fromLatin1(kWarningIconPath)).scaled(80, 80, Qt::KeepAspectRatio,
        Qt::SmoothTransformation));
    auto* text = new QLabel(dialog);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(QCoreApplication::translate("CqvPreviewManager",
        "<html><head/><body><p><span style=\" font-weight:600;\">Velmora requires certain CMS-conditions for valid "
        "soft-proofing. </span></p><p>Please set the following information within the preferences to achieve a "
        "SoftProof for your image:</p><p>* Input \u2192 Working Space</p><p>* Working Space \u2192 Monitor</p><p>* "
        "Working Space \u2192 Output</p><p>* Input profile</p><p>* Output profile</p></body></html>"));
    // A window does not grow for a wrapped label's height by itself.
    constexpr int kTextWidth = 420;
    text->setMinimumWidth(kTextWidth);
    text->setMinimumHeight(text->heightForWidth(kTextWidth));
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QCoreApplication::translate("CqvPreviewManager", "Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(QCoreApplication::translate("CqvPreviewManager", "Open preferences"),
        QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog->deleteLater();
    return accepted;
}
} // namespace

void CqvPreviewManager::setColourPreferencesOpener(PreferencesOpener opener)
{
    colourPreferencesOpener() = std::move(opener);
}

void CqvPreviewManager::showPreviewAspect(int quarterTurns, const CqvRectD& shown)
{
    if (mPreviewUI) mPreviewUI->setPreviewAspectRatio(shown.width(), shown.height(), quarterTurns % 2 != 0);
}

void CqvPreviewManager::applyOrientation(int quarterTurns, bool mirror, bool verticalMirror, bool last)
{
    // A quarter turn shows the visible area on its side: the preview takes the turned shape.
    showPreviewAspect(quarterTurns, mPreviewArea.zoom().getVisibleAreaInches());
    mPreviewArea.applyPreviewRotation(quarterTurns, mirror, verticalMirror, true, last);
}

void CqvPreviewManager::slotOrientationPreview(QAction* orientationAction)
{
    if (!orientationAction) return;
    // The picture shown, as the source keeps it: a turn and a left-right mirror. The area shows
    // a half turn as both mirrors; its top-bottom mirror goes back into two quarter turns here,
    // or a half-turned picture would count as mirrored and the next turn would go the wrong way.
    SqvPreviewRotation shown = mPreviewArea.getPreviewRotation();
    shown.foldVerticalFlip();
    int turns = (shown.quarterTurns % 4 + 4) % 4;
    bool mirror = shown.flipH;
    // A turn of a mirrored preview goes the other way round on screen: two more quarter turns.
    const int mirrored = mirror ? 2 : 0;
    switch (orientationAction->data().toInt()) {
    case 1: mirror = !mirror; break;
    case 2:
        turns += 2;
        mirror = !mirror;
        break;
    case 3: turns += 3 + mirrored; break;
    case 4: turns += 1 + mirrored; break;
    default: return;
    }
    turns %= 4;
    applyOrientation(turns, mirror, false, true);
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (SqvSourceInfo* info = list.sourceInfo(list.currentSourceIndex())) {
        info->rotation = turns;
        info->mirrored = mirror;
    }
    // The job list and the history show the frames as the preview does.
    for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mPreviewArea.getScanFrame(int(i))) {
            frame->thumbnails().requestJobManagerThumbnail(CqvRect());
            frame->thumbnails().requestHistoryThumbnail(true);
        }
}

void CqvPreviewManager::slotPreviewDimensionsChanged()
{
    if (!mPreviewUI) return;
    const bool zoomed = mPreviewArea.zoom().isZoomed(0.0);
    mPreviewUI->setPreviewZoomed(zoomed);
    // The fit makes new bitmaps of the widget's size: a preview already shown would be lost
    // with every change of the view, so only an empty area is fitted here.
    if (!zoomed && !mPreviewArea.bitmaps().hasInBitmap()) mPreviewArea.fitInBitmapToWidget();
}

void CqvPreviewManager::slotToggleSoftProof()
{
    CqvFilterOptions& o = options();
    disconnect(&o, &CqvFilterOptions::signalPrefsOnSoftProofToggleClosed, this,
        &CqvPreviewManager::slotToggleSoftProof);
    auto* action = qobject_cast<QAction*>(sender());
    if (!action && mPreviewUI) action = mPreviewUI->findAction(QStringLiteral("actionSoftProofToggle"));
    // Switching off never needs the preferences.
    if (mPreviewArea.isSoftProofShown() || isSoftProofPossible(o)) {
        mPreviewArea.toggleSoftProof(action);
        return;
    }
    if (action) action->setChecked(false);
    if (!askForSoftProofPreferences(mPreviewUI ? mPreviewUI->getMainWidget() : nullptr)) return;
    if (!colourPreferencesOpener()) {
        qvDebug("CqvPreviewManager::slotToggleSoftProof: no preferences dialog to open");
        return;
    }
    // The toggle is tried again once the preferences close.
    connect(&o, &CqvFilterOptions::signalPrefsOnSoftProofToggleClosed, this, &CqvPreviewManager::slotToggleSoftProof,
        Qt::UniqueConnection);
    colourPreferencesOpener()();
}

void CqvPreviewManager::slotToggleShowMasks()
{
    mPreviewArea.toggleShowMasks(qobject_cast<QAction*>(sender()));
}

void CqvPreviewManager::slotCancelActiveTool()
{
    mPreviewArea.filterActions().clearFilterAction();
}
