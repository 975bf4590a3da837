// The scanning window's mode buttons, scanner capabilities, menu bar and frame menu.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvFilterOptions.h"
#include "Preview/qvPreviewArea.h"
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

template <typename T>
T* findFloaterChild(QWidget* floater, const char* name)
{
    return floater ? floater->findChild<T*>(QLatin1String(name)) : nullptr;
}

QMenu* findMenu(QWidget* floater, const char* name, const char* caller)
{
    QMenu* menu = findFloaterChild<QMenu>(floater, name);
    if (!menu) qvDebug("CqvPreviewUI::%s : Error: Cannot findchild %s!", caller, name);
    return menu;
}

void removeAllActions(QWidget* widget)
{
    for (QAction* action : widget->actions()) widget->removeAction(action);
}

// A stored value of a capability, or 0 when it lies outside [0, maximum].
int boundedCapability(const CqvParameterSet& set, const char* key, int maximum, const char* warning)
{
    int value = 0;
    set.getValue(key, value);
    if (value < 0 || value > maximum) {
        qvDebug("%s", warning);
        return 0;
    }
    return value;
}
} // namespace

// ---- scanner capabilities and mode buttons ----

void CqvPreviewUI::setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps)
{
    mDescription = description;
    const CqvParameterSet& set = description.getParameterSet();
    SCapabilities read;
    double maxExposure = 0.0;
    set.getValue("MaxExposure", maxExposure);
    if (maxExposure < 0.0 || maxExposure > 4.0) {
        qvDebug("GqvParam_Warning: qvPreviewUI::setScannerCaps error: dskFactor input not valid!");
        maxExposure = 0.0;
    }
    read.multipleExposure = maxExposure > 1.0;
    options().setScannerSupportsDeepstack(read.multipleExposure);
    set.getValue("ScanModeSupportsIR", read.infrared);
    options().setScanModeSupportsIR(read.infrared);
    set.getValue("canScanIRWithoutRGB", read.infraredWithoutRGB);
    read.autoFocusKind = boundedCapability(
        set, "HasAutoFocus", 2, "GqvParam_Warning: CqvPreviewUI::setScannerCaps error: hasAF input not valid!");
    read.focusValueReadable = boundedCapability(
        set, "HasGetSetFocusVal", 1, "GqvParam_Warning: CqvPreviewUI::setScannerCaps error: hasGSF input not valid!");
    set.getValue("VendorAndScannerID", read.scannerId);
    mCapabilities = read;
    mCaps = caps;
    buildFilterToolBar();
}

QAction* CqvPreviewUI::findActionByData(const QList<QAction*>& actions, int value)
{
    for (QAction* action : actions) {
        bool ok = false;
        const int data = action->data().toInt(&ok);
        if ((ok ? data : 0) == value) return action;
    }
    return nullptr;
}

QAction* CqvPreviewUI::findColorModeAction(int value) const
{
    return mColorModeGroup ? findActionByData(mColorModeGroup->actions(), value) : nullptr;
}

bool CqvPreviewUI::isTransparencyAvailable() const
{
    if (options().isFilmScanner()) return true;
    if (options().getEffectiveScanMode() == EqvActionOriginal_reflective) return false;
    return mOriginalToolButton && findActionByData(mOriginalToolButton->actions(), EqvActionOriginal_transparency);
}

void CqvPreviewUI::syncMenus(const std::vector<int>& scanModes)
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    mColorModeToolButton = findFloaterChild<QToolButton>(mMainFloater, "main_mode_TBN");
    if (mColorModeToolButton)
        fillColorModeButton(mColorModeToolButton);
    else
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_mode_TBN!");

    mPosNegToolButton = findFloaterChild<QToolButton>(mMainFloater, "main_posneg_TBN");
    if (mPosNegToolButton) {
        removeAllActions(mPosNegToolButton);
        mPosNegToolButton->addActions({mUi.actionposnegPositive, mUi.actionposnegKodachrome, mUi.actionposnegNegative});
    } else {
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_posneg_TBN!");
    }

    mOriginalToolButton = findFloaterChild<QToolButton>(mMainFloater, "main_reftrans_TBN");
    if (!mOriginalToolButton) qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_reftrans_TBN!");
    if (mOriginalToolButton && imageFiles) mOriginalToolButton->hide();
    if (mOriginalToolButton && mOriginalGroup) {
        removeAllActions(mOriginalToolButton);
        qvDebug("Scanmodes to set: %d", int(scanModes.size()));
        for (int mode : scanModes) {
            if (QAction* action = findActionByData(mOriginalGroup->actions(), mode))
                mOriginalToolButton->addAction(action);
            else
                qvDebug("CqvPreviewUI::syncMenus : Error: Failed to find suitable Action for scanMode!");
        }
        mUi.actionIT8AdvancedSingle->setVisible(options().isAdvancedIT8Available());
        mUi.actionIT8AdvancedMulti->setVisible(isTransparencyAvailable());
    }

    buildFrameMenu();
    syncMenuBar();
}

void CqvPreviewUI::fillColorModeButton(QToolButton* button)
{
    if (!button) return;
    removeAllActions(button);
    button->addActions({mUi.actionColor24, mUi.actionColor8, mUi.actionColor1BW});
    const int launcher = options().getLauncherKind();
    if (launcher != EqvLauncherTwain) button->addActions({mUi.actionColor48, mUi.actionColor16});
    if (launcher == EqvLauncherNone || launcher == EqvLauncherAutoScan) {
        button->addActions({mUi.actionColor48HDR, mUi.actionColor16HDR});
        if (mCapabilities.infrared) button->addActions({mUi.actionColor64Quorra, mUi.actionColor32Quorra});
    }
    if (NqvSystem::isImageFileMode()) {
        const SqvSourceInfo* source = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
        if (source && source->head.getColorMode() == EqvColorMode_Gray)
            for (QAction* colour : {mUi.actionColor24, mUi.actionColor48, mUi.actionColor48HDR, mUi.actionColor64Quorra})
                button->removeAction(colour);
    }
}

void CqvPreviewUI::setOriginal(int originalType)
{
    mOriginal = originalType;
    if (!mOriginalToolButton) {
        qvDebug("CqvPreviewUI::setOriginal : Error: mOriginalToolButton is not defined!");
        return;
    }
    // 0: no original recorded yet (the first source's set-up shows it); the rest follows all the same.
    if (QAction* action = findActionByData(mOriginalToolButton->actions(), originalType))
        mOriginalToolButton->setDefaultAction(action);
    else if (originalType != 0)
        qvDebug("CqvPreviewUI::setOriginal : Error: Failed to find suitable Action for scanMode!");

    fillFrameSetMenus();
    if (!NqvSystem::isImageFileMode()) fillJobMenus();
    fillFrameSettingsMenus();

    const bool film = options().isTransparencyScanMode() || originalType == EqvActionOriginal_file;
    mUi.actionposnegKodachrome->setEnabled(film);
    mUi.actionposnegNegative->setEnabled(film);
    // A reflective original always returns to positive, through the action's own connections.
    if (!film) mUi.actionposnegPositive->trigger();

    if (CqvPreviewArea* area = previewArea()) updateFindFramesActions(area->getAreaInches());
    if (!NqvSystem::isImageFileMode()) mUi.actionFilteriQLR->setVisible(mCapabilities.infrared);
    if (mColorModeToolButton) fillColorModeButton(mColorModeToolButton);
    mUi.actionFilterDSKToggle->setVisible(mCapabilities.multipleExposure);
    mUi.actionFilterDescreening->setVisible(!options().isTransparencyScanMode());
    if (mFocusGroup) mFocusGroup->setVisible(mCapabilities.autoFocusKind != 0 || mCapabilities.focusValueReadable != 0);
}

void CqvPreviewUI::setPosNeg(bool negative, bool kodachrome)
{
    mNegative = negative;
    mKodachrome = kodachrome;
    if (!mPosNegToolButton) {
        qvDebug("CqvPreviewUI::setPosNeg : Error: mPosNegToolButton is not defined!");
        return;
    }
    const int value = kodachrome ? EqvActionPosNeg_Kodachrome : negative ? EqvActionPosNeg_Negative : EqvActionPosNeg_Positive;
    if (QAction* action = findActionByData(mPosNegToolButton->actions(), value)) mPosNegToolButton->setDefaultAction(action);
}

void CqvPreviewUI::setScanType(int channels, int bitDepth, bool hdr, bool infrared)
{
    if (!mColorModeToolButton) {
        qvDebug("CqvPreviewUI::setScanType : Error: this->mColorModeToolButton is not defined!");
        return;
    }
    const int mode = colorModeValue(channels, bitDepth, hdr, infrared);
    // A mode the Ostrel film mode hides is never chosen.
    QAction* action = findColorModeAction(mode);
    if (action && action->isVisible()) mColorModeToolButton->setDefaultAction(action);
}

void CqvPreviewUI::syncOstrelColorModes()
{
    const bool ostrel = options().getOstrelModeUI();
    for (QAction* colour :
        {mUi.actionColor24, mUi.actionColor1BW, mUi.actionColor48, mUi.actionColor48HDR, mUi.actionColor64Quorra})
        colour->setVisible(!ostrel);
}

void CqvPreviewUI::applyRecordedModes()
{
    setOriginal(mOriginal);
    setPosNeg(mNegative, mKodachrome);
    if (const CqvScanFrame* frame = getFrontFrame()) {
        const int channels = frame->getColorMode() == EqvColorMode_Gray || frame->getColorMode() == EqvColorMode_GrayIR ? 1 : 3;
        setScanType(channels, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR());
    }
}

// ---- menu bar ----

QMenu* CqvPreviewUI::createRecentMenu(QWidget* parent)
{
    auto* recent = new QMenu(tr("Recent", "Label recent files, zuletzt geoeffnet"), parent);
    for (QAction* action : mRecentImageActions) recent->addAction(action);
    return recent;
}

void CqvPreviewUI::fillImageMenu(QMenu* menu, bool afterHdrPreview)
{
    menu->clear();
    menu->addAction(mUi.actionPrescanStart);
    menu->addAction(mUi.actionScanStart);
    if (options().isBatchScanAvailable()) menu->addAction(mUi.actionScanStartBatch);
    menu->addSeparator();
    menu->addAction(mUi.actionShow_Jobs_MenuBar);
    menu->addSeparator();
    menu->addAction(mUi.actionPrescanCancel);
    menu->addSeparator();
    menu->addAction(mUi.actionShare);
    menu->addSeparator();
    menu->addAction(mUi.actionPaginor);
    menu->addSeparator();
    if (NqvSystem::isImageFileMode()) {
        menu->addAction(afterHdrPreview ? mUi.actionZRX : mUi.actionOpen);
        menu->addMenu(createRecentMenu(menu));
        menu->addSeparator();
    }
    const auto addSubmenu = [menu](const QString& title, const QList<QAction*>& actions) {
        auto* submenu = new QMenu(title, menu);
        submenu->addActions(actions);
        menu->addMenu(submenu);
    };
    addSubmenu(tr("Scanmode", "Label of Scanmode Type Selection"),
        mOriginalToolButton ? mOriginalToolButton->actions() : QList<QAction*>());
    addSubmenu(tr("Image Type", "Label of Image Type Selection"),
        mPosNegToolButton ? mPosNegToolButton->actions() : QList<QAction*>());
    addSubmenu(tr("Color Depth", "Label of Color Depth Selection"),
        mColorModeToolButton ? mColorModeToolButton->actions() : QList<QAction*>());
    addSubmenu(tr("Rot/Flip", "Label of Orientation Menu"),
        {mUi.actionPrescanRotateCCW, mUi.actionPrescanRotateCW, mUi.actionPrescanHFlip, mUi.actionPrescanVFlip});
    menu->addSeparator();
    menu->addAction(mUi.actionQuit);
}

void CqvPreviewUI::rebuildImageMenu()
{
    if (QMenu* image = findMenu(mMainFloater, "main_menuImage_MNU", "syncMenuBar")) fillImageMenu(image, true);
}

void CqvPreviewUI::syncMenuBar()
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    if (QMenu* image = findMenu(mMainFloater, "main_menuImage_MNU", "syncMenuBar")) fillImageMenu(image, false);

    if (QMenu* edit = findMenu(mMainFloater, "main_menuEdit_MNU", "syncMenuBar")) {
        edit->clear();
        QAction* undo = mZoom->getUndoGroup()->createUndoAction(edit, QString());
        undo->setShortcuts(QKeySequence::Undo);
        QAction* redo = mZoom->getUndoGroup()->createRedoAction(edit, QString());
        redo->setShortcuts(QKeySequence::Redo);
        edit->addAction(undo);
        edit->addAction(redo);
        edit->addSeparator();
        auto* automatic = new QMenu(tr("Auto Adjust", "Label of Auto Adjust Selection"), edit);
        if (mAutoGroup) automatic->addActions(mAutoGroup->actions());
        edit->addMenu(automatic);
        auto* pipette = new QMenu(tr("Pipette", "Label of Manual Pipette Selection"), edit);
        pipette->addActions(
            {mUi.actionFilterManPipWhite, mUi.actionFilterManPipMid, mUi.actionFilterManPipBlack, mUi.actionAutoReset});
        edit->addMenu(pipette);
        edit->addSeparator();
        edit->addActions({mUi.actionFilterHistogram, mUi.actionFilterGradation, mUi.actionFilterGlobal_CC,
            mUi.actionFilterSelective_CC});
        edit->addSeparator();
        edit->addAction(mUi.actionOptions);
    }

    if (QMenu* view = findMenu(mMainFloater, "main_menuView_MNU", "syncMenuBar")) {
        view->clear();
        mZoomMenu = new QMenu(tr("Zoom", "Label of Zoom Menu"), view);
        mZoomMenu->setObjectName(QStringLiteral("main_subMenuZoom_MNU"));
        view->addMenu(mZoomMenu);
        view->addSeparator();
        view->addSeparator();
        view->addAction(mUi.actionSoftProofToggle);
        view->addAction(mUi.actionShowMasksToggle);
    }

    QMenu* tools = findMenu(mMainFloater, "main_menuTools_MNU", "syncMenuBar");
    if (tools) {
        tools->clear();
        auto* filters = new QMenu(tr("Filters", "Apply Filters"), tools);
        QMenu* target = imageFiles ? tools : filters;
        target->addAction(mUi.actionFilterTORM);
        if (imageFiles || options().isTransparencyScanMode()) target->addAction(mUi.actionFilterPLIX);
        if (imageFiles) target->addAction(mUi.actionFilterCloneTool);
        target->addAction(mUi.actionFilterUSM);
        target->addAction(mUi.actionFilterDescreening);
        if (imageFiles) {
            delete filters;
            tools->addActions({mUi.actionFilteriQLR, mUi.actionFilterQLR});
            tools->addSeparator();
            tools->addActions({mUi.actionIT8Calibration, mUi.actionIT8AdvancedSingle, mUi.actionIT8AdvancedMulti});
        } else {
            tools->addMenu(filters);
            auto* scanner = new QMenu(tr("Scanner", "Scanner"), tools);
            scanner->addActions({mUi.actionFilteriQLR, mUi.actionFilterQLR, mUi.actionFilterDSKToggle});
            scanner->addSeparator();
            scanner->addActions({mUi.actionIT8Calibration, mUi.actionIT8AdvancedSingle, mUi.actionIT8AdvancedMulti});
            if (options().isPrinterCalibrationAvailable()) {
                const bool transparency = options().isTransparencyScanMode();
                mUi.actionPrinterCalibration->setEnabled(!transparency);
                mUi.actionPrinterCalibration->setToolTip(transparency
                        ? tr("For using the Printer Calibration feature, please switch to reflective scan mode.")
                        : tr("Start Printer Calibration"));
                scanner->addAction(mUi.actionPrinterCalibration);
            }
            tools->addMenu(scanner);
        }
        const int id = mCapabilities.scannerId;
        if (id == 2954120) mUi.actionScannerCalibrate->setText(tr("Calibrate CCD..."));
        if (id == 1707936 || id == 1708936 || id == 1711936 || id == 1712936 || id == 2954120)
            tools->addAction(mUi.actionScannerCalibrate);
    }

    // Without the Tools menu there is no place before it: the frame menu stays on its button.
    auto* menuBar = findFloaterChild<QMenuBar>(mMainFloater, "main_menubar_MNB");
    if (!menuBar)
        qvDebug("CqvPreviewUI::syncMenuBar : Error: Cannot findchild main_menubar_MNB!");
    else if (tools && mFrameToolButton && mFrameToolButton->menu())
        menuBar->insertMenu(tools->menuAction(), mFrameToolButton->menu());

    if (QMenu* help = findMenu(mMainFloater, "main_menuHelp_MNU", "syncMenuBar")) {
        help->clear();
        help->addActions({mUi.actionAbout, mUi.actionGeneral_Help, mUi.actionShow_Movies});
        help->addSeparator();
        help->addActions(
            {mUi.actionShowSuportPage, mUi.actionSupport_request, mUi.actionVisit_Website, mUi.actionCheckForUpdates});
        help->addSeparator();
        help->addAction(mUi.actionAppInfo);
    }

    if (QMenu* window = findMenu(mMainFloater, "main_menuWindow_MNU", "syncMenuBar")) {
        window->clear();
        window->addActions({mUi.actionAllWindowsVisible, mUi.actionAllWindowsToDock, mUi.actionExpandFloatingWindows,
            mUi.actionCollapseFloatingWindows, mUi.actionExpandDockWindows, mUi.actionCollapseDockWindows});
    }
}

// ---- frame menu ----

void CqvPreviewUI::buildFrameMenu()
{
    const bool imageFiles = NqvSystem::isImageFileMode();
    mFrameToolButton = findFloaterChild<QToolButton>(mMainFloater, "main_frame_TBN");
    if (!mFrameToolButton) {
        qvDebug("CqvPreviewUI::syncMenus : Error: Cannot findchild main_frame_TBN!");
        return;
    }
    // A rebuilt frame menu replaces the old one in the menu bar as well. The button forgets its
    // menu once its actions are gone, so the old menu goes first.
    delete mFrameToolButton->menu();
    removeAllActions(mFrameToolButton);

    mFrameSetMenu.reset(new QMenu(tr("Frame set", "Menu to manipulate sets of Frames")));
    mFrameSetMenu->addAction(mUi.actionFrameSaveSet);
    if (!imageFiles) mFrameSetMenu->addActions({mUi.actionFrameSaveSetAs, mUi.actionFrameNewSet});
    mLoadFrameSetMenu.reset(new QMenu(tr("Load frame set", "Load a set of frames")));
    mDeleteFrameSetMenu.reset(new QMenu(tr("Delete frame set", "Delete a set of frames")));
    fillFrameSetMenus();
    mFrameSetMenu->addMenu(mLoadFrameSetMenu.get());
    mFrameSetMenu->addMenu(mDeleteFrameSetMenu.get());

    if (!imageFiles) {
        // The job manager's window shows this menu, not the frame menu.
        mJobsMenu.reset(new QMenu(tr("Jobs", "Menu to manipulate jobs of Frames")));
        mJobsMenu->addActions({mUi.actionFrameSaveSetJobMgr, mUi.actionFrameSaveSetAsJobMgr, mUi.actionFrameNewSetJobMgr});
        mLoadJobMenu.reset(new QMenu(tr("Load Job", "Load a Job of frames")));
        mDeleteJobMenu.reset(new QMenu(tr("Delete Job", "Delete a Job of frames")));
        fillJobMenus();
        mJobsMenu->addMenu(mLoadJobMenu.get());
        mJobsMenu->addMenu(mDeleteJobMenu.get());
    } else {
        // Image files keep their jobs in the frame menu; later refills reuse the same menu, so
        // the entry added below stays current.
        fillJobMenu();
    }

    mFrameSettingsMenu.reset(new QMenu(tr("Frame settings", "Menu to manipulate image Settings")));
    mUi.actionFrameSaveSettings->setText(tr("Save frame settings"));
    mFrameSettingsMenu->addAction(mUi.actionFrameSaveSettings);
    mLoadFrameSettingsMenu.reset(new QMenu(tr("Load frame settings", "Load image Settings")));
    mDeleteFrameSettingsMenu.reset(new QMenu(tr("Delete frame settings", "Delete image Settings")));
    fillFrameSettingsMenus();
    mFrameSettingsMenu->addMenu(mLoadFrameSettingsMenu.get());
    mFrameSettingsMenu->addMenu(mDeleteFrameSettingsMenu.get());

    auto* frameMenu = new QMenu(tr("Frame", "Label of Frame Tool Menu"), mFrameToolButton);
    mFrameToolButton->setMenu(frameMenu);

    CqvPreviewArea* area = previewArea();
    slotSetCopyActionEnabled();

    frameMenu->addMenu(mFrameSettingsMenu.get());
    frameMenu->addMenu(mFrameSetMenu.get());
    if (imageFiles && mSessionMenu) frameMenu->addMenu(mSessionMenu.get());
    frameMenu->addSeparator();
    if (options().isFrameDuplicationAvailable()) frameMenu->addAction(mUi.actionFrameDuplicate);
    mOwnedFindFramesMenu.reset(createFindFramesMenu(area ? area->getAreaInches() : CqvRectD()));
    mFindFramesMenu = mOwnedFindFramesMenu.get();
    frameMenu->addMenu(mFindFramesMenu);
    frameMenu->addActions({mUi.actionSelectNextScanframe, mUi.actionSelectPreviousScanframe});
    if (options().isHotFolderExportAvailable()) frameMenu->addAction(mUi.actionSaveAsHotFolderSettings);
    frameMenu->addSeparator();
    frameMenu->addActions({mUi.actionFrameDelete, mUi.actionFrameDeleteAll, mUi.actionCopyToAllFrames,
        mUi.actionFrameResetAll, mUi.actionMaximiseScanframe, mUi.actionFlipOrientation});
    frameMenu->addSeparator();
    frameMenu->addAction(mUi.actionIPTC_dialog);
}

void CqvPreviewUI::fillStoredNameMenus(QMenu* load, QMenu* remove, bool frameSets)
{
    const auto loadSlot = frameSets ? &CqvPreviewUI::slotLoadFrameSet : &CqvPreviewUI::slotLoadFrameSettings;
    const auto deleteSlot = frameSets ? &CqvPreviewUI::slotDeleteFrameSet : &CqvPreviewUI::slotDeleteFrameSettings;
    const QStringList names = CqvXmlFrameSettings::frameSettingNames(frameSets);
    for (QMenu* menu : {load, remove}) {
        if (!menu) continue;
        const auto slot = menu == load ? loadSlot : deleteSlot;
        disconnect(menu, &QMenu::triggered, this, slot);
        menu->clear();
        for (const QString& name : names) menu->addAction(name);
        menu->setEnabled(!menu->actions().isEmpty());
        connect(menu, &QMenu::triggered, this, slot, Qt::UniqueConnection);
    }
}

void CqvPreviewUI::fillFrameSetMenus()
{
    fillStoredNameMenus(mLoadFrameSetMenu.get(), mDeleteFrameSetMenu.get(), true);
}

// A job of the job manager is a stored frame set.
void CqvPreviewUI::fillJobMenus()
{
    fillStoredNameMenus(mLoadJobMenu.get(), mDeleteJobMenu.get(), true);
}

void CqvPreviewUI::fillFrameSettingsMenus()
{
    fillStoredNameMenus(mLoadFrameSettingsMenu.get(), mDeleteFrameSettingsMenu.get(), false);
}

namespace
{
// Frame-finding sizes in centimetres that fit an area of w x h centimetres, either way round.
bool fitsEitherWay(double w, double h, double a, double b)
{
    return (w >= a && h >= b) || (w >= b && h >= a);
}
} // namespace

QMenu* CqvPreviewUI::createFindFramesMenu(const CqvRectD& fullScanArea)
{
    auto* menu = new QMenu(tr("Find Frames", "Menu to find Scanframes"));
    menu->addActions({mUi.actionFindFramesSlideHolder, mUi.actionFindFramesFilmstripHolder,
        mUi.actionFindFramesDia4x5iHolder, mUi.actionFindFramesSlide6cmHolder});
    menu->addSeparator();
    menu->addActions({mUi.actionFindAllFrames, mUi.actionFindFramesSlide});
    const double r = fullScanArea.right * 2.54;
    const double b = fullScanArea.bottom * 2.54;
    if (fitsEitherWay(r, b, 2.4, 7)) menu->addAction(mUi.actionFindFramesFilmstrip);
    if (fitsEitherWay(r, b, 6, 4.5)) menu->addAction(mUi.actionFindFramesSlide6x45);
    if (r >= 6 && b >= 6) menu->addAction(mUi.actionFindFramesSlide6x6);
    if (fitsEitherWay(r, b, 6, 7)) menu->addAction(mUi.actionFindFramesSlide6x7);
    updateFindFramesActions(fullScanArea);
    return menu;
}

void CqvPreviewUI::updateFindFramesActions(const CqvRectD& fullScanArea)
{
    CqvPreviewArea* area = previewArea();
    if (!area || !getFrontFrame()) return;
    // The entries are offered exactly where the search itself will run: in a transparency mode,
    // or on a prescan that the program's maker note marks as a raw scan.
    const bool applicable = isFrameFindingPrescanForHolder();
    const bool holderScanner = CqvFilmHolder::isFilmScannerId();
    std::unique_ptr<CqvHolderCoordinates> coordinates(createHolderCoordinates());
    if (coordinates)
        giveShownAreaToHolder(coordinates.get(),
            NqvSystem::isImageFileMode() && coordinates->scannerId() == 1712936);
    const auto hasFrames = [&](bool (CqvHolderCoordinates::*type)() const) {
        return coordinates && ((*coordinates).*type)();
    };
    mUi.actionFindFramesSlideHolder->setVisible(applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType0));
    if (holderScanner) mUi.actionFindFramesSlideHolder->setText(mUi.actionFindFramesSlide->text());
    mUi.actionFindFramesFilmstripHolder->setVisible(applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType1));
    if (coordinates && coordinates->isApsFilm())
        mUi.actionFindFramesFilmstripHolder->setText(tr("APS film", "Menu string for frame finding for APS films"));
    else if (holderScanner)
        mUi.actionFindFramesFilmstripHolder->setText(mUi.actionFindFramesFilmstrip->text());
    mUi.actionFindFramesDia4x5iHolder->setVisible(applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType3));
    if (holderScanner) mUi.actionFindFramesDia4x5iHolder->setText(mUi.actionFindFramesSlide6x45->text());
    mUi.actionFindFramesSlide6cmHolder->setVisible(applicable && hasFrames(&CqvHolderCoordinates::hasFramesOfType2));
    // a scanner without holder geometry searches freely
    const bool free = applicable && !holderScanner && (!coordinates || coordinates->allowsFreeFrameSearch());
    const double w = fullScanArea.width() * 2.54;
    const double h = fullScanArea.height() * 2.54;
    mUi.actionFindFramesSlide->setVisible(free);
    mUi.actionFindFramesFilmstrip->setVisible(free && fitsEitherWay(w, h, 2.4, 7));
    mUi.actionFindFramesSlide6x45->setVisible(free && fitsEitherWay(w, h, 6, 4.5));
    mUi.actionFindFramesSlide6x6->setVisible(free && w >= 6 && h >= 6);
    mUi.actionFindFramesSlide6x7->setVisible(free && fitsEitherWay(w, h, 6, 7));
}
