// The enabled states that follow what the window does: the prescan button's two actions, the
// frame commands that a running operation or a zoomed preview holds, and the mode buttons.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvPreviewUI.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

// The flag is stored before the refresh because updateOriginalGUIstate reads the member and takes
// no argument. Repeating the same value is harmless: the states are worked out anew and come out
// the same.
void CqvPreviewUI::setPrescanRunning(bool running)
{
    mPrescanRunning = running;
    updateOriginalGUIstate();
}

// Works like setPrescanRunning. Zooming holds the frame commands and the mode buttons, but leaves
// the prescan button and the frame finding alone.
void CqvPreviewUI::setPreviewZoomed(bool zoomed)
{
    mPreviewZoomed = zoomed;
    updateOriginalGUIstate();
}

// Derives the states from scratch out of four inputs: a running prescan, a zoomed preview,
// mScannerBlocked and an active wizard. No earlier state is remembered, so a change to one of
// these inputs shows in the window only once this method has run again.
void CqvPreviewUI::updateOriginalGUIstate()
{
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    QAction* start = mUi.actionPrescanStart;
    QAction* cancel = mUi.actionPrescanCancel;
    if (start && cancel) {
        // The button carries one of the two actions at a time, so it is looked up through start
        // first and through cancel when that finds nothing.
        QToolButton* button = toolButtonOfAction(start);
        if (!button) button = toolButtonOfAction(cancel);
        if (button) {
            // One button carries both: the action that fits the prescan's state is its default.
            QAction* wanted = mPrescanRunning ? cancel : start;
            QAction* other = mPrescanRunning ? start : cancel;
            if (button->defaultAction() != wanted) {
                // setDefaultAction adds the new action but does not take the old one off the
                // button, so the old one is removed by hand.
                button->removeAction(other);
                button->setDefaultAction(wanted);
            }
        }
        // Cancel follows the prescan alone, so a running prescan can still be stopped while the
        // wizard is active or mScannerBlocked is set.
        start->setEnabled(!mPrescanRunning && !mScannerBlocked && !wizard);
        cancel->setEnabled(mPrescanRunning);
        mUi.actionFocusManual->setEnabled(!mPrescanRunning);
    } else {
        qvDebug("CqvPreviewUI::updateOriginalGUIstate : Error: Cannot get actionPrescanCancel or actionPrescanStart!");
    }
    // The zoom commands wait for a running prescan.
    refreshZoomButton();

    if (isInitialised()) setZoomRange();

    // Two levels of permission: with a zoomed preview and nothing else going on, idle is true and
    // frameCommands is false, so the find-frames menu stays usable while duplicating, deleting and
    // stepping through frames do not.
    const bool idle = !mPrescanRunning && !mScannerBlocked && !wizard;
    const bool frameCommands = idle && !mPreviewZoomed;
    for (QAction* action : {mUi.actionFrameDuplicate, mUi.actionFrameDelete, mUi.actionFrameDeleteAll,
             mUi.actionFrameResetAll, mUi.actionMaximiseScanframe, mUi.actionFlipOrientation,
             mUi.actionSelectNextScanframe, mUi.actionSelectPreviousScanframe, mUi.actionSaveAsHotFolderSettings})
        if (action) action->setEnabled(frameCommands);
    if (mFrameSetMenu) mFrameSetMenu->setEnabled(frameCommands);
    // Frame finding reads the whole preview, so the zoom does not hold it.
    if (mFindFramesMenu) mFindFramesMenu->setEnabled(idle);

    if (mPosNegToolButton && mOriginalToolButton) {
        const bool lightTable = false;
        const bool free = !mPrescanRunning && !mPreviewZoomed && !mScannerBlocked && !wizard
            && !(NqvSystem::isImageFileMode() && lightTable);
        mPosNegToolButton->setEnabled(free);
        mOriginalToolButton->setEnabled(free);
        // A group hands its state on to its actions, so the modes are held wherever those actions
        // appear, not just on the two buttons.
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrpposneg"))) group->setEnabled(free);
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrporiginal"))) group->setEnabled(free);
    } else if (isInitialised()) {
        // Before initialisation the buttons may rightly be absent, so their absence is logged only
        // afterwards.
        qvDebug("CqvPreviewUI::updateOriginalGUIstate: Error: mPosNegToolButton or mOriginallToolButton is not defined!");
    }
}

// Fits the filter actions to the front frame's mode. Without a front frame the actions keep the
// states they had. HDR is tested before line art, so a one-bit frame in HDR mode gets the shorter
// HDR list of kept docks.
void CqvPreviewUI::syncFilterActions()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    const bool hdr = frame->getHdrMode();
    const bool lineArt = frame->getBitDepth() == 1;
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    bool blocked = wizard;
    QStringList kept;
    if (hdr) {
        kept = QStringList {QStringLiteral("Picture settings"), QStringLiteral("Tonaquist")};
        blocked = true;
    } else if (lineArt) {
        kept = QStringList {QStringLiteral("Picture settings"), QStringLiteral("Tonaquist"), QStringLiteral("Gradation"),
            QStringLiteral("Mezwara")};
        blocked = true;
    }
    // An active wizard blocks the actions too, but closes no docks: that happens only for HDR and
    // line art, where the open dialogs outside the kept list go.
    if (hdr || lineArt) {
        // Collected first: closing takes the dock out of the list being read.
        QList<QWidget*> closing;
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (!kept.contains(name))
                if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) closing.append(dock);
        for (QWidget* dock : closing) dock->close();
    }
    if (QToolButton* pipettes = toolButtonOfAction(mUi.actionFilterManPipWhite)) {
        pipettes->setEnabled(!blocked);
        for (QAction* action : {mUi.actionFilterManPipWhite, mUi.actionFilterManPipMid, mUi.actionFilterManPipBlack,
                 mUi.actionAutoReset})
            action->setEnabled(!blocked);
        frame->setFilterEnabled(!blocked, QStringLiteral("qvGradation"), 3);
    }
    for (QAction* action : {mUi.actionFilterTORM, mUi.actionFilterDescreening, mUi.actionFilterPLIX,
             mUi.actionFilterGlobal_CC, mUi.actionFilterHistogram, mUi.actionFilterSelective_CC, mUi.actionFilterUSM,
             mUi.actionFilteriQLR, mUi.actionFilterQLR})
        action->setEnabled(!blocked);
    // These three depart from the common blocked state. Line art keeps gradation and the clone
    // tool but loses the DSK toggle; HDR does the reverse; the wizard switches off all three.
    // Gradation staying on for line art matches its dock being in that mode's kept list.
    mUi.actionFilterGradation->setEnabled(!hdr && !wizard);
    mUi.actionFilterCloneTool->setEnabled(!hdr && !wizard);
    mUi.actionFilterDSKToggle->setEnabled(!lineArt && !wizard);
    slotUpdateDeepstackAction();
}
