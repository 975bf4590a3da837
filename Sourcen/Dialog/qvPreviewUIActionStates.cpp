// The enabled states that follow what the window does: the prescan button's two actions, the
// frame commands that a running operation or a zoomed preview holds, and the mode buttons.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvPreviewUI.h"
#include "Options/qvRWSOptions.h"

#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

void CqvPreviewUI::setPrescanRunning(bool running)
{
    mPrescanRunning = running;
    updateOriginalGUIstate();
}

void CqvPreviewUI::setPreviewZoomed(bool zoomed)
{
    mPreviewZoomed = zoomed;
    updateOriginalGUIstate();
}

void CqvPreviewUI::updateOriginalGUIstate()
{
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    QAction* start = mUi.actionPrescanStart;
    QAction* cancel = mUi.actionPrescanCancel;
    if (start && cancel) {
        QToolButton* button = toolButtonOfAction(start);
        if (!button) button = toolButtonOfAction(cancel);
        if (button) {
            // One button carries both: the action that fits the prescan's state is its default.
            QAction* wanted = mPrescanRunning ? cancel : start;
            QAction* other = mPrescanRunning ? start : cancel;
            if (button->defaultAction() != wanted) {
                button->removeAction(other);
                button->setDefaultAction(wanted);
            }
        }
        start->setEnabled(!mPrescanRunning && !mScannerBlocked && !wizard);
        cancel->setEnabled(mPrescanRunning);
        mUi.actionFocusManual->setEnabled(!mPrescanRunning);
    } else {
        qvDebug("CqvPreviewUI::updateOriginalGUIstate : Error: Cannot get actionPrescanCancel or actionPrescanStart!");
    }

    if (isInitialised()) setZoomRange();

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
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrpposneg"))) group->setEnabled(free);
        if (QActionGroup* group = findActionGroup(QStringLiteral("actiongrporiginal"))) group->setEnabled(free);
    } else if (isInitialised()) {
        qvDebug("CqvPreviewUI::updateOriginalGUIstate: Error: mPosNegToolButton or mOriginallToolButton is not defined!");
    }
}
