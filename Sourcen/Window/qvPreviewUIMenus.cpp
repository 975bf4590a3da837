// The scanning window's mode buttons, scanner capabilities, menu bar and frame menu.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvXmlFrameSettings.h"
#include "Window/qvMainFloater.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>

namespace
{
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Searches the whole subtree of the floater by object name. A null floater and a missing child
// both give null, so every caller has to test the result before using it.
template <typename T>
T* findFloaterChild(QWidget* floater, const char* name)
{
    return floater ? floater->findChild<T*>(QLatin1String(name)) : nullptr;
}

// The caller's name only goes into the log line. A missing menu gives null after the message,
// which lets each caller skip just that one menu and go on with the others.
QMenu* findMenu(QWidget* floater, const char* name, const char* caller)
{
    QMenu* menu = findFloaterChild<QMenu>(floater, name);
    if (!menu) qvDebug("CqvPreviewUI::%s : Error: Cannot findchild %s!", caller, name);
    return menu;
}

// The loop runs over the list copy that actions() returns, so removing while looping is fine. The
// actions are only taken off the widget, not deleted, because the same action objects also sit in
// menus and in other widgets.
void removeAllActions(QWidget* widget)
{
    for (QAction* action : widget->actions()) widget->removeAction(action);
}

} // namespace

CqvPreviewUIMenus::CqvPreviewUIMenus(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIMenus::~CqvPreviewUIMenus() = default;

// ---- scanner capabilities and mode buttons ----

void CqvPreviewUI::setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps)
{
    mOperationState->readScannerCaps(description, caps);
    mToolBars->buildFilterToolBar();
}

// Returns the first action whose data equals the value, or null. Data that is not an integer
// counts as 0, so a search for 0 also finds an action that carries no data at all, while a search
// for 3 can only hit an action that really stores 3.
QAction* CqvPreviewUIMenus::findActionByData(const QList<QAction*>& actions, int value)
{
    for (QAction* action : actions) {
        bool ok = false;
        const int data = action->data().toInt(&ok);
        if ((ok ? data : 0) == value) return action;
    }
    return nullptr;
}

// Looks through the whole action group and not just the actions on the colour mode button, so the
// answer does not depend on what fillColorModeButton last offered there. Without a group the
// result is null.
QAction* CqvPreviewUIMenus::findColorModeAction(int value) const
{
    const QActionGroup* modes = mUI.actionGroups().colorModeGroup();
    return modes ? findActionByData(modes->actions(), value) : nullptr;
}

// A film scanner always has transparency, and an effective reflective mode rules it out. In the
// remaining cases the original button itself is asked, so the answer is only meaningful once
// syncMenus has put the scan modes on that button; before that it is false.
bool CqvPreviewUIMenus::isTransparencyAvailable() const
{
    if (options().isFilmScanner()) return true;
    if (options().getEffectiveScanMode() == EqvActionOriginal_reflective) return false;
    return mOriginalToolButton && findActionByData(mOriginalToolButton->actions(), EqvActionOriginal_transparency);
}

// Finds the tool buttons again, fills them and rebuilds the menus. The order matters:
// fillImageMenu copies the actions lying on the three buttons, and syncMenuBar inserts the menu
// that buildFrameMenu hangs on the frame button. A button that is not found is logged and leaves
// the rest of the work running.
void CqvPreviewUIMenus::syncMenus(const std::vector<int>& scanModes)
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    mColorModeToolButton = findFloaterChild<QToolButton>(mUI.getMainFloater(), "main_mode_TBN");
    if (mColorModeToolButton)
        fillColorModeButton(mColorModeToolButton);
    else
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_mode_TBN!");

    mPosNegToolButton = findFloaterChild<QToolButton>(mUI.getMainFloater(), "main_posneg_TBN");
    if (mPosNegToolButton) {
        removeAllActions(mPosNegToolButton);
        mPosNegToolButton->addActions(
            {mUI.ui().actionposnegPositive, mUI.ui().actionposnegKodachrome, mUI.ui().actionposnegNegative});
    } else {
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_posneg_TBN!");
    }

    mOriginalToolButton = findFloaterChild<QToolButton>(mUI.getMainFloater(), "main_reftrans_TBN");
    if (!mOriginalToolButton) qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_reftrans_TBN!");
    // The hidden button is still filled below, because the Image menu's scan mode submenu and
    // setOriginal take their actions from it.
    if (mOriginalToolButton && imageFiles) mOriginalToolButton->hide();
    const QActionGroup* originals = mUI.actionGroups().originalGroup();
    if (mOriginalToolButton && originals) {
        removeAllActions(mOriginalToolButton);
        qvDebug("Scanmodes to set: %d", int(scanModes.size()));
        // The order of the scan modes becomes the order on the button. A mode without an action in
        // the group is logged and left out, so the button may end up with fewer entries than there
        // are modes.
        for (int mode : scanModes) {
            if (QAction* action = findActionByData(originals->actions(), mode))
                mOriginalToolButton->addAction(action);
            else
                qvDebug("CqvPreviewUI::syncMenus : Error: Failed to find suitable Action for scanMode!");
        }
        mUI.ui().actionIT8AdvancedSingle->setVisible(options().isAdvancedIT8Available());
        // Has to come after the loop above: isTransparencyAvailable may look for the transparency
        // action on the button that was just filled.
        mUI.ui().actionIT8AdvancedMulti->setVisible(isTransparencyAvailable());
    }

    // The frame menu is built before the menu bar, which places it in front of the Tools menu.
    buildFrameMenu();
    syncMenuBar();
}

// Starts from an empty button each time and adds the depths by launcher and scanner. With
// EqvLauncherNone and infrared that is 3 + 2 + 2 + 2 = 9 actions; if the source in image-file mode
// is gray, the four colour ones go again and 5 remain. With EqvLauncherTwain only the first three
// are offered.
void CqvPreviewUIMenus::fillColorModeButton(QToolButton* button)
{
    if (!button) return;
    removeAllActions(button);
    button->addActions({mUI.ui().actionColor24, mUI.ui().actionColor8, mUI.ui().actionColor1BW});
    const int launcher = options().getLauncherKind();
    if (launcher != EqvLauncherTwain) button->addActions({mUI.ui().actionColor48, mUI.ui().actionColor16});
    if (launcher == EqvLauncherNone || launcher == EqvLauncherAutoScan) {
        button->addActions({mUI.ui().actionColor48HDR, mUI.ui().actionColor16HDR});
        // Infrared depths need both one of these two launchers and a scanner that reports
        // infrared, which is why this test is nested in the HDR branch.
        if (mUI.operationState().getCapabilities().infrared)
            button->addActions({mUI.ui().actionColor64Quorra, mUI.ui().actionColor32Quorra});
    }
    if (NqvSystem::isImageFileMode()) {
        // There may be no source yet, so the pointer is tested; the full list then stays. Removing
        // an action that was never added, such as an infrared one, has no effect.
        const SqvSourceInfo* source = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
        if (source && source->head.getColorMode() == EqvColorMode_Gray)
            for (QAction* colour : {mUI.ui().actionColor24, mUI.ui().actionColor48, mUI.ui().actionColor48HDR,
                     mUI.ui().actionColor64Quorra})
                button->removeAction(colour);
    }
}

// Records the original and then brings everything that depends on it into line: the button, the
// stored-name menus, the film types, the frame finding entries and the visibility of
// scanner-dependent actions. Without the original button it stops right after recording, and none
// of these follow.
void CqvPreviewUI::setOriginal(int originalType)
{
    mOperationState->recordOriginal(originalType);
    if (!mMenus->getOriginalToolButton()) {
        qvDebug("CqvPreviewUI::setOriginal : Error: mOriginalToolButton is not defined!");
        return;
    }
    // 0: no original recorded yet (the first source's set-up shows it); the rest follows all the same.
    if (QAction* action
        = CqvPreviewUIMenus::findActionByData(mMenus->getOriginalToolButton()->actions(), originalType))
        mMenus->getOriginalToolButton()->setDefaultAction(action);
    else if (originalType != 0)
        qvDebug("CqvPreviewUI::setOriginal : Error: Failed to find suitable Action for scanMode!");

    mMenus->fillFrameSetMenus();
    // Image files keep their jobs in the session menu of the frame menu.
    if (!NqvSystem::isImageFileMode())
        mMenus->fillJobMenus();
    else
        mJobs->fillJobMenu();
    mMenus->fillFrameSettingsMenus();

    // Negative and Kodachrome are only offered for film or for an image file. For a reflective
    // original both are disabled first, and then the positive action is triggered.
    const bool film = options().isTransparencyScanMode() || originalType == EqvActionOriginal_file;
    mUi.actionposnegKodachrome->setEnabled(film);
    mUi.actionposnegNegative->setEnabled(film);
    // A reflective original always returns to positive, through the action's own connections.
    if (!film) mUi.actionposnegPositive->trigger();

    if (CqvPreviewArea* area = previewArea()) mMenus->updateFindFramesActions(area->zoom().getAreaInches());
    // In image-file mode the visibility of this action is left as it is, whatever the scanner
    // capabilities say.
    if (!NqvSystem::isImageFileMode()) mUi.actionFilteriQLR->setVisible(mOperationState->getCapabilities().infrared);
    // The colour depths depend on capabilities and on the current source, so the button is filled
    // again here. That empties it first, which is why applyRecordedModes shows the scan type only
    // after this method has run.
    if (mMenus->getColorModeToolButton()) mMenus->fillColorModeButton(mMenus->getColorModeToolButton());
    mUi.actionFilterDSKToggle->setVisible(mOperationState->getCapabilities().multipleExposure);
    mUi.actionFilterDescreening->setVisible(!options().isTransparencyScanMode());
    // One of the two is enough to show the focus actions: some kind of auto focus, or a focus
    // value that can be read. The group is tested because it may be missing.
    if (mActionGroups->focusGroup())
        mActionGroups->focusGroup()->setVisible(mOperationState->getCapabilities().autoFocusKind != 0
            || mOperationState->getCapabilities().focusValueReadable != 0);
}

// Records the film type even when the button is missing, so that applyRecordedModes can show it
// later. An action that is not on the button leaves the shown default unchanged.
void CqvPreviewUI::setPosNeg(bool negative, bool kodachrome)
{
    mOperationState->recordPosNeg(negative, kodachrome);
    if (!mMenus->getPosNegToolButton()) {
        qvDebug("CqvPreviewUI::setPosNeg : Error: mPosNegToolButton is not defined!");
        return;
    }
    // Kodachrome wins over negative: (true, true) gives Kodachrome, (true, false) gives negative
    // and (false, false) gives positive.
    const int value = kodachrome ? EqvActionPosNeg_Kodachrome : negative ? EqvActionPosNeg_Negative : EqvActionPosNeg_Positive;
    if (QAction* action
        = CqvPreviewUIMenus::findActionByData(mMenus->getPosNegToolButton()->actions(), value))
        mMenus->getPosNegToolButton()->setDefaultAction(action);
}

// Turns the four properties into one colour mode value and makes the matching action the button's
// default. Needs the button that syncMenus looks up; without it only a message is logged.
void CqvPreviewUIMenus::setScanType(int channels, int bitDepth, bool hdr, bool infrared)
{
    if (!mColorModeToolButton) {
        qvDebug("CqvPreviewUI::setScanType : Error: this->mColorModeToolButton is not defined!");
        return;
    }
    const int mode = mUI.colorModeValue(channels, bitDepth, hdr, infrared);
    // A mode the Ostrel film mode hides is never chosen.
    QAction* action = findColorModeAction(mode);
    // When the mode is unknown or its action is hidden, the button keeps showing the previous
    // mode.
    if (action && action->isVisible()) mColorModeToolButton->setDefaultAction(action);
}

// Does nothing without a frame, so applyRecordedModes can pass on the front frame unchecked.
void CqvPreviewUIMenus::showScanTypeOf(const CqvScanFrame* frame)
{
    if (!frame) return;
    const int colorMode = frame->getColorMode();
    // Infrared is not counted as a channel: a gray frame with infrared gives 1 and a colour frame
    // with infrared gives 3. Whether infrared is present travels separately in the last argument
    // of setScanType.
    const int channels = colorMode == EqvColorMode_Gray || colorMode == EqvColorMode_GrayIR ? 1 : 3;
    setScanType(channels, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR());
}

// Hides or shows the actions themselves, so the change applies on the button and in every menu
// that holds them. The gray depths stay visible. setScanType relies on this visibility when it
// refuses a mode.
void CqvPreviewUIMenus::syncOstrelColorModes()
{
    const bool ostrel = options().getOstrelModeUI();
    for (QAction* colour : {mUI.ui().actionColor24, mUI.ui().actionColor1BW, mUI.ui().actionColor48,
             mUI.ui().actionColor48HDR, mUI.ui().actionColor64Quorra})
        colour->setVisible(!ostrel);
}

// Shows the recorded state again in a fixed order. setOriginal comes first, as it may trigger the
// positive action and refills the colour mode button; the film type is read only after it has
// returned, and the scan type of the front frame is set last on the refilled button.
void CqvPreviewUI::applyRecordedModes()
{
    setOriginal(mOperationState->getOriginal());
    setPosNeg(mOperationState->isNegative(), mOperationState->isKodachrome());
    mMenus->showScanTypeOf(getFrontFrame());
}

// ---- menu bar ----

QMenu* CqvPreviewUIMenus::createRecentMenu(QWidget* parent)
{
    // The submenu belongs to the parent given here, while the actions stay those of the open part
    // of the window and are merely shown in it.
    auto* recent = new QMenu(CqvPreviewUI::tr("Recent", "Label recent files, zuletzt geoeffnet"), parent);
    for (QAction* action : mUI.open().getRecentImageActions()) recent->addAction(action);
    return recent;
}

// Refills the whole Image menu from scratch. The submenus take the actions that lie on the tool
// buttons at this moment, so a later change of a button reaches the menu only when it is filled
// again.
void CqvPreviewUIMenus::fillImageMenu(QMenu* menu, bool afterHdrPreview)
{
    menu->clear();
    menu->addAction(mUI.ui().actionPrescanStart);
    menu->addAction(mUI.ui().actionScanStart);
    if (options().isBatchScanAvailable()) menu->addAction(mUI.ui().actionScanStartBatch);
    menu->addSeparator();
    menu->addAction(mUI.ui().actionShow_Jobs_MenuBar);
    menu->addSeparator();
    menu->addAction(mUI.ui().actionPrescanCancel);
    menu->addSeparator();
    menu->addAction(mUI.ui().actionShare);
    menu->addSeparator();
    menu->addAction(mUI.ui().actionPaginor);
    menu->addSeparator();
    if (NqvSystem::isImageFileMode()) {
        // The flag swaps one entry: syncMenuBar passes false and gets the open action,
        // rebuildImageMenu passes true and gets actionZRX in its place. Outside image-file mode
        // neither entry appears and the flag has no effect.
        menu->addAction(afterHdrPreview ? mUI.ui().actionZRX : mUI.ui().actionOpen);
        menu->addMenu(createRecentMenu(menu));
        menu->addSeparator();
    }
    // A missing button hands over an empty list, which still gives a submenu with its title but no
    // entries.
    const auto addSubmenu = [menu](const QString& title, const QList<QAction*>& actions) {
        auto* submenu = new QMenu(title, menu);
        submenu->addActions(actions);
        menu->addMenu(submenu);
    };
    addSubmenu(CqvPreviewUI::tr("Scanmode", "Label of Scanmode Type Selection"),
        mOriginalToolButton ? mOriginalToolButton->actions() : QList<QAction*>());
    addSubmenu(CqvPreviewUI::tr("Image Type", "Label of Image Type Selection"),
        mPosNegToolButton ? mPosNegToolButton->actions() : QList<QAction*>());
    addSubmenu(CqvPreviewUI::tr("Color Depth", "Label of Color Depth Selection"),
        mColorModeToolButton ? mColorModeToolButton->actions() : QList<QAction*>());
    addSubmenu(CqvPreviewUI::tr("Rot/Flip", "Label of Orientation Menu"),
        {mUI.ui().actionPrescanRotateCCW, mUI.ui().actionPrescanRotateCW, mUI.ui().actionPrescanHFlip,
            mUI.ui().actionPrescanVFlip});
    menu->addSeparator();
    menu->addAction(mUI.ui().actionQuit);
}

void CqvPreviewUIMenus::rebuildImageMenu()
{
    if (QMenu* image = findMenu(mUI.getMainFloater(), "main_menuImage_MNU", "syncMenuBar"))
        fillImageMenu(image, true);
}

// Each menu is looked up and filled on its own, so one missing menu does not keep the others from
// being built. The mode buttons must be filled and the frame menu built before this runs, as both
// are used here.
void CqvPreviewUIMenus::syncMenuBar()
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    if (QMenu* image = findMenu(mUI.getMainFloater(), "main_menuImage_MNU", "syncMenuBar"))
        fillImageMenu(image, false);

    if (QMenu* edit = findMenu(mUI.getMainFloater(), "main_menuEdit_MNU", "syncMenuBar")) {
        edit->clear();
        // The undo group makes actions that follow its active stack. They belong to the Edit menu,
        // so the clear() above deletes the pair of the previous run, whereas the window's shared
        // actions are only taken out.
        QAction* undo = mUI.zoom().getUndoGroup()->createUndoAction(edit, QString());
        undo->setShortcuts(QKeySequence::Undo);
        QAction* redo = mUI.zoom().getUndoGroup()->createRedoAction(edit, QString());
        redo->setShortcuts(QKeySequence::Redo);
        edit->addAction(undo);
        edit->addAction(redo);
        edit->addSeparator();
        auto* automatic = new QMenu(CqvPreviewUI::tr("Auto Adjust", "Label of Auto Adjust Selection"), edit);
        // Without the group the submenu is still added, only empty.
        if (const QActionGroup* automatics = mUI.actionGroups().autoGroup())
            automatic->addActions(automatics->actions());
        edit->addMenu(automatic);
        auto* pipette = new QMenu(CqvPreviewUI::tr("Pipette", "Label of Manual Pipette Selection"), edit);
        pipette->addActions({mUI.ui().actionFilterManPipWhite, mUI.ui().actionFilterManPipMid,
            mUI.ui().actionFilterManPipBlack, mUI.ui().actionAutoReset});
        edit->addMenu(pipette);
        edit->addSeparator();
        edit->addActions({mUI.ui().actionFilterHistogram, mUI.ui().actionFilterGradation,
            mUI.ui().actionFilterGlobal_CC, mUI.ui().actionFilterSelective_CC});
        edit->addSeparator();
        edit->addAction(mUI.ui().actionOptions);
    }

    if (QMenu* view = findMenu(mUI.getMainFloater(), "main_menuView_MNU", "syncMenuBar")) {
        view->clear();
        // The zoom submenu gets no entries here. It is kept in mZoomMenu and also carries an
        // object name, so it can be reached either way.
        mZoomMenu = new QMenu(CqvPreviewUI::tr("Zoom", "Label of Zoom Menu"), view);
        mZoomMenu->setObjectName(QStringLiteral("main_subMenuZoom_MNU"));
        view->addMenu(mZoomMenu);
        view->addSeparator();
        view->addSeparator();
        view->addAction(mUI.ui().actionSoftProofToggle);
        view->addAction(mUI.ui().actionShowMasksToggle);
    }

    QMenu* tools = findMenu(mUI.getMainFloater(), "main_menuTools_MNU", "syncMenuBar");
    if (tools) {
        tools->clear();
        auto* filters = new QMenu(CqvPreviewUI::tr("Filters", "Apply Filters"), tools);
        // Image files have their filters directly in the Tools menu, while scanning groups them in
        // a submenu. Choosing the target once lets both share the lines that follow.
        QMenu* target = imageFiles ? tools : filters;
        target->addAction(mUI.ui().actionFilterTORM);
        if (imageFiles || options().isTransparencyScanMode()) target->addAction(mUI.ui().actionFilterPLIX);
        if (imageFiles) target->addAction(mUI.ui().actionFilterCloneTool);
        target->addAction(mUI.ui().actionFilterUSM);
        target->addAction(mUI.ui().actionFilterDescreening);
        if (imageFiles) {
            // In this mode nothing was put into the submenu and it was not added to the Tools
            // menu, so it can go at once.
            delete filters;
            tools->addActions({mUI.ui().actionFilteriQLR, mUI.ui().actionFilterQLR});
            tools->addSeparator();
            tools->addActions({mUI.ui().actionIT8Calibration, mUI.ui().actionIT8AdvancedSingle,
                mUI.ui().actionIT8AdvancedMulti});
        } else {
            tools->addMenu(filters);
            auto* scanner = new QMenu(CqvPreviewUI::tr("Scanner", "Scanner"), tools);
            scanner->addActions(
                {mUI.ui().actionFilteriQLR, mUI.ui().actionFilterQLR, mUI.ui().actionFilterDSKToggle});
            scanner->addSeparator();
            scanner->addActions({mUI.ui().actionIT8Calibration, mUI.ui().actionIT8AdvancedSingle,
                mUI.ui().actionIT8AdvancedMulti});
            if (options().isPrinterCalibrationAvailable()) {
                // Printer calibration stays in the menu in a transparency mode but is disabled,
                // and its tooltip then tells the user to switch. The state is the one at the time
                // the menu is filled.
                const bool transparency = options().isTransparencyScanMode();
                mUI.ui().actionPrinterCalibration->setEnabled(!transparency);
                mUI.ui().actionPrinterCalibration->setToolTip(
                    transparency ? CqvPreviewUI::tr(
                        "For using the Printer Calibration feature, please switch to reflective scan mode.")
                                 : CqvPreviewUI::tr("Start Printer Calibration"));
                scanner->addAction(mUI.ui().actionPrinterCalibration);
            }
            tools->addMenu(scanner);
        }
        const int id = mUI.operationState().getCapabilities().scannerId;
        if (id == 2954120) mUI.ui().actionScannerCalibrate->setText(CqvPreviewUI::tr("Calibrate CCD..."));
        // The calibration entry is added only for these scanner ids, in image-file mode as well as
        // when scanning; with any other id the menu ends without it.
        if (id == 1707936 || id == 1708936 || id == 1711936 || id == 1712936 || id == 2954120)
            tools->addAction(mUI.ui().actionScannerCalibrate);
    }

    // Without the Tools menu there is no place before it: the frame menu stays on its button.
    auto* menuBar = findFloaterChild<QMenuBar>(mUI.getMainFloater(), "main_menubar_MNB");
    // Inserting an action that is already in the bar moves it, so running this again with the same
    // frame menu does not show it twice.
    if (!menuBar)
        qvDebug("CqvPreviewUI::syncMenuBar : Error: Cannot findchild main_menubar_MNB!");
    else if (tools && mFrameToolButton && mFrameToolButton->menu())
        menuBar->insertMenu(tools->menuAction(), mFrameToolButton->menu());

    if (QMenu* help = findMenu(mUI.getMainFloater(), "main_menuHelp_MNU", "syncMenuBar")) {
        help->clear();
        help->addActions({mUI.ui().actionAbout, mUI.ui().actionGeneral_Help, mUI.ui().actionShow_Movies});
        help->addSeparator();
        help->addActions({mUI.ui().actionShowSuportPage, mUI.ui().actionSupport_request,
            mUI.ui().actionVisit_Website, mUI.ui().actionCheckForUpdates});
        help->addSeparator();
        help->addAction(mUI.ui().actionAppInfo);
    }

    if (QMenu* window = findMenu(mUI.getMainFloater(), "main_menuWindow_MNU", "syncMenuBar")) {
        window->clear();
        window->addActions({mUI.ui().actionAllWindowsVisible, mUI.ui().actionAllWindowsToDock,
            mUI.ui().actionExpandFloatingWindows, mUI.ui().actionCollapseFloatingWindows,
            mUI.ui().actionExpandDockWindows, mUI.ui().actionCollapseDockWindows});
    }
}

// ---- frame menu ----

void CqvPreviewUIMenus::buildFrameMenu()
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    mFrameToolButton = findFloaterChild<QToolButton>(mUI.getMainFloater(), "main_frame_TBN");
    // When the button is missing, the submenus stay as they were, possibly null. The methods that
    // refill them accept null menus for that reason.
    if (!mFrameToolButton) {
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_frame_TBN!");
        return;
    }
    // A rebuilt frame menu replaces the old one in the menu bar as well. The button forgets its
    // menu once its actions are gone, so the old menu goes first.
    delete mFrameToolButton->menu();
    removeAllActions(mFrameToolButton);

    // The submenus are made without a parent because the unique_ptr members own them, and addMenu
    // does not take ownership. Resetting a member deletes the previous menu, whose entry then
    // disappears from wherever it was shown.
    mFrameSetMenu.reset(new QMenu(CqvPreviewUI::tr("Frame set", "Menu to manipulate sets of Frames")));
    mFrameSetMenu->addAction(mUI.ui().actionFrameSaveSet);
    if (!imageFiles) mFrameSetMenu->addActions({mUI.ui().actionFrameSaveSetAs, mUI.ui().actionFrameNewSet});
    mLoadFrameSetMenu.reset(new QMenu(CqvPreviewUI::tr("Load frame set", "Load a set of frames")));
    mDeleteFrameSetMenu.reset(new QMenu(CqvPreviewUI::tr("Delete frame set", "Delete a set of frames")));
    fillFrameSetMenus();
    mFrameSetMenu->addMenu(mLoadFrameSetMenu.get());
    mFrameSetMenu->addMenu(mDeleteFrameSetMenu.get());

    if (!imageFiles) {
        // The job manager's window shows this menu, not the frame menu.
        mJobsMenu.reset(new QMenu(CqvPreviewUI::tr("Jobs", "Menu to manipulate jobs of Frames")));
        mJobsMenu->addActions({mUI.ui().actionFrameSaveSetJobMgr, mUI.ui().actionFrameSaveSetAsJobMgr,
            mUI.ui().actionFrameNewSetJobMgr});
        mLoadJobMenu.reset(new QMenu(CqvPreviewUI::tr("Load Job", "Load a Job of frames")));
        mDeleteJobMenu.reset(new QMenu(CqvPreviewUI::tr("Delete Job", "Delete a Job of frames")));
        fillJobMenus();
        mJobsMenu->addMenu(mLoadJobMenu.get());
        mJobsMenu->addMenu(mDeleteJobMenu.get());
    } else {
        // Image files keep their jobs in the frame menu; later refills reuse the same menu, so
        // the entry added below stays current.
        mUI.jobs().fillJobMenu();
    }

    mFrameSettingsMenu.reset(
        new QMenu(CqvPreviewUI::tr("Frame settings", "Menu to manipulate image Settings")));
    mUI.ui().actionFrameSaveSettings->setText(CqvPreviewUI::tr("Save frame settings"));
    mFrameSettingsMenu->addAction(mUI.ui().actionFrameSaveSettings);
    mLoadFrameSettingsMenu.reset(new QMenu(CqvPreviewUI::tr("Load frame settings", "Load image Settings")));
    mDeleteFrameSettingsMenu.reset(
        new QMenu(CqvPreviewUI::tr("Delete frame settings", "Delete image Settings")));
    fillFrameSettingsMenus();
    mFrameSettingsMenu->addMenu(mLoadFrameSettingsMenu.get());
    mFrameSettingsMenu->addMenu(mDeleteFrameSettingsMenu.get());

    auto* frameMenu = new QMenu(CqvPreviewUI::tr("Frame", "Label of Frame Tool Menu"), mFrameToolButton);
    mFrameToolButton->setMenu(frameMenu);

    // There may be no preview area yet. The find menu is then made from a default rectangle, and
    // updateFindFramesActions leaves the entries alone.
    CqvPreviewArea* area = mUI.getPreviewArea();
    mUI.frameSets().slotSetCopyActionEnabled();

    frameMenu->addMenu(mFrameSettingsMenu.get());
    frameMenu->addMenu(mFrameSetMenu.get());
    // The session menu is owned by the jobs object and only shown here. It exists because
    // fillJobMenu was called above in this mode.
    if (imageFiles && mUI.jobs().getSessionMenu()) frameMenu->addMenu(mUI.jobs().getSessionMenu());
    frameMenu->addSeparator();
    if (options().isFrameDuplicationAvailable()) frameMenu->addAction(mUI.ui().actionFrameDuplicate);
    // createFindFramesMenu returns a menu without a parent, so it is handed to the owning member
    // at once; mFindFramesMenu is a plain pointer to the same menu and must be set again with
    // every rebuild.
    mOwnedFindFramesMenu.reset(createFindFramesMenu(area ? area->zoom().getAreaInches() : CqvRectD()));
    mFindFramesMenu = mOwnedFindFramesMenu.get();
    frameMenu->addMenu(mFindFramesMenu);
    frameMenu->addActions({mUI.ui().actionSelectNextScanframe, mUI.ui().actionSelectPreviousScanframe});
    if (options().isHotFolderExportAvailable()) frameMenu->addAction(mUI.ui().actionSaveAsHotFolderSettings);
    frameMenu->addSeparator();
    frameMenu->addActions(
        {mUI.ui().actionFrameDelete, mUI.ui().actionFrameDeleteAll, mUI.ui().actionCopyToAllFrames,
            mUI.ui().actionFrameResetAll, mUI.ui().actionMaximiseScanframe, mUI.ui().actionFlipOrientation});
    frameMenu->addSeparator();
    frameMenu->addAction(mUI.ui().actionIPTC_dialog);
}

// Fills a load and a delete menu with the same stored names; the flag picks both the kind of names
// and the pair of slots. Either menu may be null. Two stored names give two entries in each menu,
// and without names both menus are disabled.
void CqvPreviewUIMenus::fillStoredNameMenus(QMenu* load, QMenu* remove, bool frameSets)
{
    const auto loadSlot
        = frameSets ? &CqvPreviewUIFrameSets::slotLoadFrameSet : &CqvPreviewUIFrameSets::slotLoadFrameSettings;
    const auto deleteSlot
        = frameSets ? &CqvPreviewUIFrameSets::slotDeleteFrameSet : &CqvPreviewUIFrameSets::slotDeleteFrameSettings;
    const QStringList names = CqvXmlFrameSettings::frameSettingNames(frameSets);
    for (QMenu* menu : {load, remove}) {
        if (!menu) continue;
        const auto slot = menu == load ? loadSlot : deleteSlot;
        // These menus are refilled many times without being made anew. Taking the connection off
        // first and then connecting uniquely keeps exactly one, so a click calls the slot once and
        // not once per refill.
        QObject::disconnect(menu, &QMenu::triggered, &mUI.frameSets(), slot);
        menu->clear();
        for (const QString& name : names) menu->addAction(name);
        menu->setEnabled(!menu->actions().isEmpty());
        QObject::connect(menu, &QMenu::triggered, &mUI.frameSets(), slot, Qt::UniqueConnection);
    }
}

void CqvPreviewUIMenus::fillFrameSetMenus()
{
    fillStoredNameMenus(mLoadFrameSetMenu.get(), mDeleteFrameSetMenu.get(), true);
}

// A job of the job manager is a stored frame set.
void CqvPreviewUIMenus::fillJobMenus()
{
    fillStoredNameMenus(mLoadJobMenu.get(), mDeleteJobMenu.get(), true);
}

// Passing false selects the stored settings of single frames and their slots, in contrast to the
// frame set and job menus, which both pass true.
void CqvPreviewUIMenus::fillFrameSettingsMenus()
{
    fillStoredNameMenus(mLoadFrameSettingsMenu.get(), mDeleteFrameSettingsMenu.get(), false);
}

namespace
{
// Frame-finding sizes in centimetres that fit an area of w x h centimetres, either way round.
bool fitsEitherWay(double w, double h, double a, double b)
{
    // An area of 5 x 8 takes 6 x 4.5 only when turned: 5 >= 6 fails, but 5 >= 4.5 and 8 >= 6 hold.
    // An area of 5 x 5 fails both ways.
    return (w >= a && h >= b) || (w >= b && h >= a);
}
} // namespace

// Returns a new menu without a parent, so the caller has to own it. The size-dependent entries are
// chosen only here: one that is left out stays missing until the menu is built again, even if its
// action is made visible later.
QMenu* CqvPreviewUIMenus::createFindFramesMenu(const CqvRectD& fullScanArea)
{
    auto* menu = new QMenu(CqvPreviewUI::tr("Find Frames", "Menu to find Scanframes"));
    menu->addActions({mUI.ui().actionFindFramesSlideHolder, mUI.ui().actionFindFramesFilmstripHolder,
        mUI.ui().actionFindFramesDia4x5iHolder, mUI.ui().actionFindFramesSlide6cmHolder});
    menu->addSeparator();
    menu->addActions({mUI.ui().actionFindAllFrames, mUI.ui().actionFindFramesSlide});
    // The area comes in inches and the frame sizes are in centimetres. Edges at 1 x 3 inches give
    // 2.54 x 7.62 cm, which is enough for the 2.4 x 7 filmstrip but for none of the other sizes.
    const double r = fullScanArea.right * 2.54;
    const double b = fullScanArea.bottom * 2.54;
    if (fitsEitherWay(r, b, 2.4, 7)) menu->addAction(mUI.ui().actionFindFramesFilmstrip);
    if (fitsEitherWay(r, b, 6, 4.5)) menu->addAction(mUI.ui().actionFindFramesSlide6x45);
    if (r >= 6 && b >= 6) menu->addAction(mUI.ui().actionFindFramesSlide6x6);
    if (fitsEitherWay(r, b, 6, 7)) menu->addAction(mUI.ui().actionFindFramesSlide6x7);
    updateFindFramesActions(fullScanArea);
    return menu;
}

// Sets visibility and texts of the shared find actions, without adding or removing any. The holder
// entries depend on the frame types the holder offers, the free ones on the size of the area.
// Without a preview area or a front frame everything keeps its last state.
void CqvPreviewUIMenus::updateFindFramesActions(const CqvRectD& fullScanArea)
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area || !mUI.getFrontFrame()) return;
    // The entries are offered exactly where the search itself will run: in a transparency mode,
    // or on a prescan that the program's maker note marks as a raw scan.
    const bool applicable = mUI.frameFinding().isFrameFindingPrescanForHolder();
    const bool holderScanner = CqvFilmHolder::isFilmScannerId();
    // The unique_ptr takes over the object made for this call. It may be null, which is why each
    // later use tests it first.
    std::unique_ptr<CqvHolderCoordinates> coordinates(mUI.frameFinding().createHolderCoordinates());
    if (coordinates)
        mUI.frameFinding().giveShownAreaToHolder(
            coordinates.get(), NqvSystem::isImageFileMode() && coordinates->scannerId() == 1712936);
    // Takes the type query as a member pointer so that the null test stands in one place: without
    // coordinates there are no frames of any type, and all four holder entries are hidden.
    const auto hasFrames = [&](bool (CqvHolderCoordinates::*type)() const) {
        return coordinates && ((*coordinates).*type)();
    };
    mUI.ui().actionFindFramesSlideHolder->setVisible(
        applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType0));
    // For a film scanner the free entries are hidden below, so the holder entries take over their
    // familiar texts. APS film has its own wording, which goes before this rule for the filmstrip
    // entry.
    if (holderScanner) mUI.ui().actionFindFramesSlideHolder->setText(mUI.ui().actionFindFramesSlide->text());
    mUI.ui().actionFindFramesFilmstripHolder->setVisible(
        applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType1));
    if (coordinates && coordinates->isApsFilm())
        mUI.ui().actionFindFramesFilmstripHolder->setText(
            CqvPreviewUI::tr("APS film", "Menu string for frame finding for APS films"));
    else if (holderScanner)
        mUI.ui().actionFindFramesFilmstripHolder->setText(mUI.ui().actionFindFramesFilmstrip->text());
    mUI.ui().actionFindFramesDia4x5iHolder->setVisible(
        applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType3));
    if (holderScanner)
        mUI.ui().actionFindFramesDia4x5iHolder->setText(mUI.ui().actionFindFramesSlide6x45->text());
    mUI.ui().actionFindFramesSlide6cmHolder->setVisible(
        applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType2));
    // a scanner without holder geometry searches freely
    const bool free = applicable && !holderScanner && (!coordinates || coordinates->allowsFreeFrameSearch());
    const double w = fullScanArea.width() * 2.54;
    const double h = fullScanArea.height() * 2.54;
    mUI.ui().actionFindFramesSlide->setVisible(free);
    // An area of 6.5 x 6.5 cm shows 6 x 4.5 and 6 x 6 but hides the 2.4 x 7 filmstrip and 6 x 7,
    // since neither side reaches 7. The plain slide search above has no size limit.
    mUI.ui().actionFindFramesFilmstrip->setVisible(free && fitsEitherWay(w, h, 2.4, 7));
    mUI.ui().actionFindFramesSlide6x45->setVisible(free && fitsEitherWay(w, h, 6, 4.5));
    mUI.ui().actionFindFramesSlide6x6->setVisible(free && w >= 6 && h >= 6);
    mUI.ui().actionFindFramesSlide6x7->setVisible(free && fitsEitherWay(w, h, 6, 7));
}
