// The action groups of the window's mode and tool commands and the data their actions carry.
#include "Window/qvPreviewUIActionGroups.h"

#include "Base/qvScannerIdentifier.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

// Pairs the form's actions with the values they stand for and hands each list to the window
// controller's makeGroup under a fixed object name. Construction only stores the controller
// reference, so the getters return null until makeGroups has run. After that a group can be
// reached through its getter or by its name, as updateOriginalGUIstate does with "actiongrpposneg"
// and "actiongrporiginal", so the names have to stay the same in both places.
CqvPreviewUIActionGroups::CqvPreviewUIActionGroups(CqvPreviewUI& ui) : mUI(ui) { }

// The form's actions must exist before this runs, because some of them are checked or given new
// texts here and not merely listed.
void CqvPreviewUIActionGroups::makeGroups(bool imageFiles, int fixedFocusScannerId)
{
    const Ui_qvPreviewUI_actions& ui = mUI.ui();
    // The filters carry texts instead of numbers. They do not pass through tr(), so the data stay
    // the same in every interface language.
    mFilterGroup = mUI.makeGroup("actiongrpfilter",
        {{ui.actionFilterHistogram, QStringLiteral("Histogram")},
            {ui.actionFilterGradation, QStringLiteral("Gradation")},
            {ui.actionFilterGlobal_CC, QStringLiteral("Global Color Correction")},
            {ui.actionFilterSelective_CC, QStringLiteral("Selective Color Correction")},
            {ui.actionFilterTORM, QStringLiteral("Tormalux")},
            {ui.actionFilterPLIX, QStringLiteral("Plixara")},
            {ui.actionFilterUSM, QStringLiteral("Unsharp Masking")},
            {ui.actionFilterCloneTool, QStringLiteral("Clone-Tool")},
            {ui.actionFilterDescreening, QStringLiteral("Descreening")},
            {ui.actionFilteriQLR, QStringLiteral("iQLR - Dust and Scratch Removal")},
            {ui.actionFilterQLR, QStringLiteral("QLRx - Dust and Scratch Removal")},
            {ui.actionFilterMZWR, QStringLiteral("Mezwara")}});
    // The value identifies an automatic, not its place in the list: Evening is listed after Night
    // but carries 9 against 11. Entries can be reordered freely as long as the numbers stay with
    // their actions; 4 and 17 belong to no action here.
    mAutoGroup = mUI.makeGroup("actiongrpauto",
        {{ui.actionAutoStandard, 1}, {ui.actionAutoCCR, 2}, {ui.actionAutoLandscape, 5},
            {ui.actionAutoPortrait, 6}, {ui.actionAutoSnow, 10}, {ui.actionAutoNight, 11},
            {ui.actionAutoEvening, 9}, {ui.actionAutoGold, 7}, {ui.actionAutoTechnic, 8},
            {ui.actionAutoSkin, 15}, {ui.actionAutoDocument, 16}, {ui.actionAutoLScast, 12},
            {ui.actionAutoLcast, 13}, {ui.actionAutoScast, 14}, {ui.actionAutoOstrel, 18},
            {ui.actionAutoReset, 3}});
    mManPipGroup = mUI.makeGroup("actiongrpmanpip",
        {{ui.actionFilterManPipWhite, 3}, {ui.actionFilterManPipMid, 2}, {ui.actionFilterManPipBlack, 1}});
    mIT8Group = mUI.makeGroup("actiongrpit8",
        {{ui.actionIT8Calibration, 1}, {ui.actionIT8AdvancedSingle, 2}, {ui.actionIT8AdvancedMulti, 3}});
    mOrientationGroup = mUI.makeGroup("actiongrporientation",
        {{ui.actionPrescanRotateCCW, 3}, {ui.actionPrescanRotateCW, 4}, {ui.actionPrescanHFlip, 1},
            {ui.actionPrescanVFlip, 2}});
    // Values 1 to 4 go to 24, 48, 48 HDR and 64 bit, and 5 to 8 to 8, 16, 16 HDR and 32 bit in the
    // same order. Counterparts therefore lie 4 apart: 48 HDR is 3 and 16 HDR is 7. 1BW stands
    // outside this pattern with 9.
    mColorModeGroup = mUI.makeGroup("actiongrpcmode",
        {{ui.actionColor24, 1}, {ui.actionColor8, 5}, {ui.actionColor1BW, 9}, {ui.actionColor48, 2},
            {ui.actionColor16, 6}, {ui.actionColor48HDR, 3}, {ui.actionColor16HDR, 7},
            {ui.actionColor64Quorra, 4}, {ui.actionColor32Quorra, 8}});
    mPosNegGroup = mUI.makeGroup("actiongrpposneg",
        {{ui.actionposnegPositive, 1}, {ui.actionposnegKodachrome, 2}, {ui.actionposnegNegative, 3}});
    if (imageFiles)
        for (QAction* action : mPosNegGroup->actions())
            action->setToolTip(CqvPreviewUI::tr("Select type of image material to process"));
    mOriginalGroup = mUI.makeGroup("actiongrporiginal",
        {{ui.actionOriginalFile, 9}, {ui.actionOriginalReflective, 1}, {ui.actionOriginalTransparency, 2},
            {ui.actionOriginalWideTransparency, 3}, {ui.actionOriginalTransparency6x45, 4},
            {ui.actionOriginalTransparency6x6, 5}, {ui.actionOriginalTransparency6x7, 6},
            {ui.actionOriginalTransparency6x8, 7}, {ui.actionOriginalTransparency6x9, 8},
            {ui.actionOriginalTransparency6x12, 12}, {ui.actionOriginalTransparency35mmSlide, 10},
            {ui.actionOriginalTransparency35mmFilm, 11}});
    // Exclusivity is set before the first entry is checked, so the group knows the slide entry as
    // its current one and unchecks it when another original is chosen.
    mOriginalGroup->setExclusive(true);
    // setChecked emits toggled but not triggered, so handlers connected to triggered do not run
    // for this preset.
    ui.actionOriginalTransparency35mmSlide->setChecked(true);
    // These are commands without a value. Their empty QVariant reads as 0 through toInt, so a
    // handler has to tell them apart by the action itself.
    mFrameGroup = mUI.makeGroup("actiongrpframe",
        {{ui.actionFrameDelete, QVariant()}, {ui.actionFrameDeleteAll, QVariant()},
            {ui.actionCopyToAllFrames, QVariant()}, {ui.actionFrameResetAll, QVariant()},
            {ui.actionFrameSaveSettings, QVariant()}, {ui.actionFrameSaveSet, QVariant()},
            {ui.actionMaximiseScanframe, QVariant()}, {ui.actionFlipOrientation, QVariant()}});
    // One scanner has no adjustable focus, only a near and a far fixed position; the manager
    // reports its range as 64 to 89, shown in millimetres from the near stop.
    if (fixedFocusScannerId != 0) {
        const QString nearText = focusPositionText(quint32(fixedFocusScannerId), 64);
        const QString farText = focusPositionText(quint32(fixedFocusScannerId), 89);
        // The text is a single line for menus, while the icon text, which tool buttons show,
        // breaks before the position to keep the button narrow.
        ui.actionFocusNone->setText(CqvPreviewUI::tr("Fix focus") + QLatin1Char(' ') + nearText);
        ui.actionFocusNone->setIconText(CqvPreviewUI::tr("Fix focus") + QLatin1Char('\n') + nearText);
        ui.actionFocusFixed->setText(CqvPreviewUI::tr("Fix focus") + QLatin1Char(' ') + farText);
        ui.actionFocusFixed->setIconText(CqvPreviewUI::tr("Fix focus") + QLatin1Char('\n') + farText);
        // Both branches use the same member and the same group name, so callers need not know
        // which kind of scanner is present. Here actionFocusNone serves as the near stop.
        mFocusGroup = mUI.makeGroup(
            "actiongrpfocus", {{ui.actionFocusNone, QVariant()}, {ui.actionFocusFixed, QVariant()}});
    } else {
        mFocusGroup = mUI.makeGroup("actiongrpfocus",
            {{ui.actionFocusNone, QVariant()}, {ui.actionFocusAutoFocus, QVariant()},
                {ui.actionFocusSearch, QVariant()}, {ui.actionFocusPick, QVariant()},
                {ui.actionFocusManual, QVariant()}});
    }
}
