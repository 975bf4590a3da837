// The options dialog's Auto and Special pages: their value edits, switches, the default image
// automatics and the end-of-process sound, and the slots that write their options.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "OptionsDialog/qvOptionsPageFurniture.h"
#include "Dialog/qvAnalogGainDialog.h"
#include "OptionsDialog/ui_qvOptionAutoWidget.h"
#include "OptionsDialog/ui_qvOptionSpecialWidget.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvPlatformFolders.h"
#include "Widgets/qvAudioPlayer.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtMultimedia/QAudioDeviceInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <cmath>

using namespace NqvOptionsPageFurniture;

namespace {
// Both pages and all slots work on this one shared options object, so a change made by a slot is
// at once what the next page or refill reads.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Shown values are whole numbers, rounded half away from zero.
int shown(double value)
{
    // Rounding matters because fractions are not exact in binary: 0.29 * 100.0 is slightly below
    // 29 and would be cut to 28 by a plain conversion.
    return int(std::lround(value));
}

// An integer edit (with its slider where there is one) over [bottom, top] showing `value`;
// `editDelay` and `sliderDelay` in ms, 0 for none. Owned by the line edit.
CqvSliderEdit* intEdit(QLineEdit* edit, QAbstractSlider* slider, int bottom, int top, int value,
    int editDelay, int sliderDelay = 0)
{
    // The last argument is the parent. The line edit thus deletes the slider edit, and the slider
    // edit its validator, so callers need not keep the returned pointer.
    auto* sliderEdit = slider ? new CqvSliderEdit(slider, edit, edit) : new CqvSliderEdit(edit, edit);
    auto* validator = new CqvIntValidator(bottom, top, sliderEdit);
    sliderEdit->setValidator(validator);
    sliderEdit->setRange(validator);
    sliderEdit->setDecimals(0);
    // The slider settles after its own delay; a typed value after the edit's.
    if (slider && sliderDelay) sliderEdit->setTrackingInterval(sliderDelay);
    // With a slider, `editDelay` does not set the tracking interval; it then only serves the
    // repair of unfinished text below.
    if (!slider && editDelay) sliderEdit->setTrackingInterval(editDelay);
    // An unfinished text ("-" before the digits of a negative value) waits as long as a typed
    // value does before it is repaired; repaired at once, the minus could never be typed.
    if (editDelay) sliderEdit->setFixupInterval(editDelay);
    // The value is set last, when range and decimals are in place, and before the caller connects
    // its slot. Showing a stored value therefore cannot write it back to the options.
    sliderEdit->setValueQuietly(value);
    return sliderEdit;
}

void showWidth(QLineEdit* edit, double width)
{
    // A width of 0 stands for "not set" and leaves the field empty instead of showing "0.00".
    if (width > 0.0) edit->setText(QString::number(width, 'f', 2));
}

// A film-strip width typed into `sender` (a line edit): empty, no number or not above 0 means
// no width; otherwise the width within the option's range, shown as stored.
void applyFilmStripWidth(QObject* sender, double minimum, double maximum, void (CqvFilterOptions::*set)(double))
{
    // Without a line edit as sender, for example when the slot is called directly and there is no
    // sender, nothing changes.
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit) return;
    const QString text = edit->text();
    bool ok = false;
    double width = text.toDouble(&ok);
    if (!ok) width = 0.0;
    // Correcting the text below would otherwise emit the field's change signals from within its
    // own handler.
    const QSignalBlocker blocker(edit);
    if (text.isEmpty() || !(width > 0.0)) {
        (options().*set)(0.0);
        if (!text.isEmpty()) edit->clear();
        return;
    }
    // The limit applies only to widths above 0, so a tiny positive entry is raised to the minimum
    // and does not switch the width off.
    width = qBound(minimum, width, maximum);
    edit->setText(QString::number(width, 'f', 2));
    (options().*set)(width);
}

const char* const kSoundSubFolder = "Quillmoor Labs/Velmora 8/Sounds";
} // namespace

// Builds the page from two tables, one for the number edits and one for the check boxes, each row
// pairing a control with its current option value and the slot that writes it. The new page has no
// parent, so the caller has to take it over. The form is stored in mAutoForm, where
// fillImageAutomaticsComboBox and the automatics slot find it.
QWidget* CqvFilterInterfaceOptions::createAutoPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    // The form object only holds pointers to the controls, which belong to their page. Deleting it
    // does not delete the widgets of an earlier page.
    delete mAutoForm;
    mAutoForm = new Ui_OptionAutoWidget;
    Ui_OptionAutoWidget& ui = *mAutoForm;
    ui.setupUi(page);

    using Self = CqvFilterInterfaceOptions;
    const auto edited = QOverload<int>::of(&CqvSliderEdit::signalValueEdited);
    // One number edit: its line edit, its slider or null, the range and value in shown units, the
    // two delays in milliseconds as intEdit takes them, and the slot for edited values.
    struct SqvEditRow
    {
        QLineEdit* edit;
        QAbstractSlider* slider;
        int bottom, top, value, editDelay, sliderDelay;
        void (Self::*slot)(int);
    };
    // Values are converted to whole shown units here, and each slot has to apply the exact
    // inverse. The two targets are shown as the distance from 1, so a stored 0.95 appears as 5,
    // while the thresholds are shown directly, so 0.05 appears as 5. The outset is a whole number
    // already and is not scaled.
    const SqvEditRow rows[] = {
        {ui.optAut_targetBlack_LED, nullptr, 0, 100, shown((1.0 - opts.getAutoTargetBlack()) * 100.0), 2000,
            0, &Self::slotTargetBlackEdited},
        {ui.optAut_targetWhite_LED, nullptr, 0, 100, shown((1.0 - opts.getAutoTargetWhite()) * 100.0), 2000,
            0, &Self::slotTargetWhiteEdited},
        {ui.optAut_threshBlack_LED, nullptr, 0, 100, shown(opts.getAutoThresholdBlack() * 100.0), 2000, 0,
            &Self::slotThreshBlackEdited},
        {ui.optAut_threshWhite_LED, nullptr, 0, 100, shown(opts.getAutoThresholdWhite() * 100.0), 2000, 0,
            &Self::slotThreshWhiteEdited},
        {ui.optAut_ccRemoval_LED, nullptr, 0, 100, shown(opts.getAutoColorCastRemoval() * 100.0), 2000, 0,
            &Self::slotColorCastRemovalEdited},
        {ui.optAut_autoInset_LED, nullptr, 0, shown(CqvFilterOptions::getMaximumAutoFrameInset() * 100.0),
            shown(opts.getStoredAutoFrameInset() * 100.0), 2000, 0, &Self::slotAutoInsetEdited},
        {ui.optAut_apFactLght_LED, ui.optAut_apFactLght_SLD, 0, 100,
            shown(opts.getAutoMidtoneExtendToLight() * -10.0), 2000, 100,
            &Self::slotAutoMidtoneFactorToLightEdited},
        {ui.optAut_apFactShad_LED, ui.optAut_apFactShad_SLD, 0, 100,
            shown(opts.getAutoMidtoneExtendToShadow() * 10.0), 2000, 100,
            &Self::slotAutoMidtoneFactorToShadowEdited},
        {ui.optAut_midPipFixTar_LED, nullptr, 0, 100, shown(opts.getMidPipFixedDestination() * 100.0), 2000,
            0, &Self::slotMidPipFixedDestEdited},
        {ui.optAut_FindFramesOutSet_LED, nullptr, CqvFilterOptions::getMinimumFFOutset(),
            CqvFilterOptions::getMaximumFFOutset(), opts.getFoundFramesOutset(), 1000, 0,
            &Self::slotFindFramesOutsetChanged},
    };
    // The connection is made on the finished edit, after its value was set, so building the page
    // calls none of these slots.
    for (const SqvEditRow& row : rows)
        connect(intEdit(row.edit, row.slider, row.bottom, row.top, row.value, row.editDelay, row.sliderDelay),
            edited, this, row.slot);

    // Without multiple originals the switch is only hidden. It still gets its value and its
    // connection from the table below.
    if (!opts.getHasMultipleOriginals()) {
        ui.optAut_autoFrameADF_LBL->hide();
        ui.optAut_autoFrameADF_CBX->hide();
    } else {
        ui.optAut_autoFrameADF_LBL->setText(tr("Perform Auto Frame Detection with Batch Scan"));
        ui.optAut_autoFrameADF_LBL->setToolTip(
            tr("Scan area will be automatically adjusted when an image is previewed "
               "for the first time or during the batch scan if no preview was done."));
    }

    // One check box with its initial state and a slot that takes the int state of
    // QCheckBox::stateChanged.
    struct SqvSwitchRow
    {
        QCheckBox* box;
        bool value;
        void (Self::*slot)(int);
    };
    const SqvSwitchRow switches[] = {
        {ui.optAut_useLevBlack_CBX, opts.getAutoThresholdBlackUseLevels(),
            &Self::slotThreshBlackUseLevelsChanged},
        {ui.optAut_useLevWhite_CBX, opts.getAutoThresholdWhiteUseLevels(),
            &Self::slotThreshWhiteUseLevelsChanged},
        {ui.optAut_useAutoCont_CBX, opts.getAutoUseAutoContrast(), &Self::slotUseAutoContrastChanged},
        {ui.optAut_ccRmvlActv_CBX, opts.getAutoColorCastRemovalIsActive(),
            &Self::slotColorCastRemovalIsActiveChanged},
        {ui.optAut_autoInsetActv_CBX, opts.getAutoFrameInsetIsActive(),
            &Self::slotAutoFrameInsetIsActiveChanged},
        {ui.optAut_midPipFixTar_CBX, opts.getMidPipUseFixedDestination(),
            &Self::slotMidPipUseFixedDestChanged},
        {ui.optAut_it8FindFrame_CBX, opts.getIT8UseFindFrame(), &Self::slotIT8UseFindFrameChanged},
        {ui.optAut_it8CustName_CBX, opts.getIT8UseCustomName(), &Self::slotIT8UseCustomNameChanged},
        {ui.optAut_it8Log_CBX, false, &Self::slotLogIT8Changed},
        {ui.optAut_autoFrameADF_CBX, opts.getAutoFrameADF(), &Self::slotAutoFrameADFChanged},
        {ui.optAut_autoUSMActivation_CBX, opts.getAutoUSMActivation(), &Self::slotUSMActivationStateChanged},
    };
    // The order matters: setChecked emits stateChanged when the state differs, so connecting first
    // would write options while the page is being built.
    for (const SqvSwitchRow& row : switches) {
        row.box->setChecked(row.value);
        connect(row.box, &QCheckBox::stateChanged, this, row.slot);
    }
    ui.optAut_autoInsetVisualise_CBX->setChecked(opts.getVisualiseAutoFrameInset());
    // Unlike stateChanged, clicked is not emitted by setChecked, so this box may be set at any
    // time without calling its slot.
    connect(ui.optAut_autoInsetVisualise_CBX, &QCheckBox::clicked, this,
        &Self::slotVisualiseAutoFrameInsetChanged);
    // This switch is hidden for every scanner and starts unticked whatever the option holds, as
    // its table row gives a constant false.
    ui.optAut_it8Log_CBX->setVisible(false);
    ui.optAut_it8Log_LBL->setVisible(false);

    // This call needs mAutoForm, which was set above; without it the function returns with the box
    // unfilled.
    fillImageAutomaticsComboBox();
    // The activated signal comes only from a choice by the user, so refilling the box or selecting
    // a row by code does not change the default automatics.
    connect(ui.optAut_imageAutomatics_CBB, QOverload<int>::of(&QComboBox::activated), this,
        &Self::slotDefaultImageAutomaticsChanged);
    setUpMovieButton(ui.optAut_movie_PBN, &CqvFilterOptions::slotOptAutMovieButtonClicked, true);
    setUpExportButton(ui.optAut_savePrefs_PBN);

    showWidth(ui.optAut_FindFramesFilmStripImageWidth_LED, opts.getFilmStripImageWidth());
    showWidth(ui.optAut_FindFramesFilmStripGapWidth_LED, opts.getFilmStripGapWidth());
    // The editingFinished signal waits for Return or the loss of focus. Limiting the width on
    // every keystroke would rewrite a number that is only half typed.
    connect(ui.optAut_FindFramesFilmStripImageWidth_LED, &QLineEdit::editingFinished, this,
        &Self::slotFilmStripImageWidthChanged);
    connect(ui.optAut_FindFramesFilmStripGapWidth_LED, &QLineEdit::editingFinished, this,
        &Self::slotFilmStripGapWidthChanged);
    return page;
}

// Can be called again at any time to refresh the list; before the Auto page exists it does
// nothing.
void CqvFilterInterfaceOptions::fillImageAutomaticsComboBox()
{
    if (!mAutoForm) return;
    QComboBox* box = mAutoForm->optAut_imageAutomatics_CBB;
    box->clear();
    // The row for "no automatics" carries type 0, which the automatics table does not contain, so
    // its text is built here.
    box->addItem(QStringLiteral("<") + tr("none") + QStringLiteral(">"), 0);
    // This is the order of the menu, not of the table. A type listed here needs a table entry as
    // well, or its row appears without name and icon.
    for (const unsigned type : {1u, 2u, 5u, 6u, 10u, 11u, 9u, 7u, 8u, 15u, 12u, 13u, 14u, 16u, 18u})
        box->addItem(imageAutomaticsMenuIcon(type), imageAutomaticsName(type), int(type));
    // When the stored type has no row, findData gives -1 and the box shows no selection, while the
    // option keeps its value.
    box->setCurrentIndex(box->findData(options().getDefaultAutomaticsType()));
}

// Builds the page in steps: hide what the current scanner or mode does not support, show the
// stored values, then connect the controls. The caller takes over the parentless page. The form
// stays in mSpecialForm, which the deepstack and sound functions test before they touch a control.
QWidget* CqvFilterInterfaceOptions::createSpecialPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    delete mSpecialForm;
    mSpecialForm = new Ui_OptionSpecialWidget;
    Ui_OptionSpecialWidget& ui = *mSpecialForm;
    ui.setupUi(page);
    using Self = CqvFilterInterfaceOptions;

    showWarningPicture(ui.optSpecial_warningAG_LBL);
    // The list must be filled after mSpecialForm is set, because the function reaches its combo
    // box through that member. Connecting to activated keeps this filling from counting as a
    // choice.
    fillPhononSoundComboBox();
    connect(ui.optSpecial_Sound_CBB, QOverload<int>::of(&QComboBox::activated), this,
        &Self::slotSoundComboBoxTriggered);
    connect(ui.optSpecial_Sound_PB, &QPushButton::clicked, this, &Self::slotSoundFileDialog);

    // Hiding goes by pairs of label and box; the boxes stay set and connected, so their options
    // keep their values while they cannot be changed here.
    if (!opts.getHasSpeedSelect()) {
        for (QWidget* w : std::initializer_list<QWidget*> {ui.optSpecial_preDraft_LBL,
                 ui.optSpecial_preDraft_CBX, ui.optSpecial_scnDraft_LBL, ui.optSpecial_scnDraft_CBX})
            w->hide();
    }
    ui.optSpecial_P100Auto_LBL->hide();
    ui.optSpecial_P100Auto_CBX->hide();
    if (!opts.getScanModeSupportsIR()) {
        ui.optSpecial_P100IR_LBL->hide();
        ui.optSpecial_P100IR_CBX->hide();
    }
    // This part is a function of its own so that label, box and tick can be brought up to date
    // while the page exists.
    updateDeepstackPreviewOption();

    ui.optSpecial_preDraft_CBX->setChecked(opts.getIsPrescanDraft());
    ui.optSpecial_scnDraft_CBX->setChecked(opts.getIsScanDraft());
    ui.optSpecial_P100IR_CBX->setChecked(opts.getWantIRWithPrescan100());
    ui.optSpecial_gradMZWR_CBX->setChecked(opts.getWantFilterGradMZWR());
    ui.optSpecial_ColorBalance_CBX->setChecked(opts.getWantAutomaticColorbalance());
    ui.optSpecial_warningAG_LBL->setVisible(opts.getWantAutomaticColorbalance());

    // The Auto page shows this switch; the one here stays hidden but sets the same option.
    ui.optSpecial_autoUSMActivation_CBX->setVisible(false);
    ui.optSpecial_autoUSMActivation_LBL->setVisible(false);
    connect(ui.optSpecial_autoUSMActivation_CBX, &QCheckBox::stateChanged, this, &Self::slotUSMActivationStateChanged);
    ui.optSpecial_jobMgrQuadraticThumbnails_CBX->setChecked(opts.getJobManagerQuadraticThumbnails());
    connect(ui.optSpecial_jobMgrQuadraticThumbnails_CBX, &QCheckBox::clicked, &opts,
        &CqvFilterOptions::slotSetJobManagerQuadraticThumbnails);

    // Analog gain only for the three vendors whose scanners have it, by the vendor half of the id.
    const int vendor = int(quint32(opts.getVendorAndScannerID()) >> 16);
    // The vendor is the upper 16 bits of the id: 1712936 is 26 * 65536 + 9000 and gives 26.
    // Converting to unsigned before the shift keeps ids with the top bit set from turning
    // negative.
    const bool withGain = vendor == 26 || vendor == 45 || vendor == 64;
    const bool negative = opts.isNegativeMode();
    const QString gainTip = negative ? tr("Analog Gain is disabled in Negative mode.")
                                     : tr("Set the Analog Gain for each color-channel.");
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui.optSpecial_analogGain_LBL, ui.optSpecial_analogGain_PBN}) {
        // Visibility follows the vendor and enabling follows the film mode. In negative mode the
        // controls stay visible but disabled, and the tool tip gives the reason.
        w->setVisible(withGain);
        w->setEnabled(!negative);
        w->setToolTip(gainTip);
    }

    // The whole id is compared, not only its vendor half, so this option appears for a single
    // scanner of vendor 26.
    const bool threeLines = opts.getVendorAndScannerID() == 1712936;
    ui.optSpecial_ThreeLineScan_CBX->setVisible(threeLines);
    ui.optSpecial_ThreeLineScan_LBL->setVisible(threeLines);
    ui.optSpecial_ThreeLineScan_CBX->setChecked(opts.getThreeLineScan());
    ui.optSpecial_ColorBalance_LBL->setVisible(false);
    ui.optSpecial_ColorBalance_CBX->setVisible(false);

    ui.optSpecial_useFocusPreset_CBX->setChecked(opts.getUseHolderFocusPreset());
    const bool focusPreset = opts.isUseHolderFocusPresetSupported();
    ui.optSpecial_useFocusPreset_CBX->setVisible(focusPreset);
    ui.optSpecial_useFocusPreset_LBL->setVisible(focusPreset);
    ui.optSpecial_lastJob_CBX->setChecked(opts.getAutoLoadLastJob());
    ui.optSpecial_saveJob_CBX->setChecked(opts.getAutoSaveCurrentJob());

    // All three conditions are needed. Where a batch amount applies, these two options disappear
    // and the amount edit further down is offered instead.
    const bool overview
        = opts.getHasMultipleOriginals() && opts.getMultiImageType() != 0 && !opts.getBatchAmountApplies();
    if (overview) {
        ui.optSpecial_autoOverview_CBX->setChecked(opts.getAutoStartOverviewPrescan());
        ui.optSpecial_prescanAllAdf_CBX->setChecked(opts.getPrescanAllAdf());
    } else {
        for (QWidget* w :
            std::initializer_list<QWidget*> {ui.optSpecial_autoOverview_LBL, ui.optSpecial_autoOverview_CBX,
                ui.optSpecial_prescanAllAdf_LBL, ui.optSpecial_prescanAllAdf_CBX})
            w->hide();
    }

    // One check box with a slot that takes the bool of QAbstractButton::clicked.
    struct SqvClickRow
    {
        QCheckBox* box;
        void (Self::*slot)(bool);
    };
    const SqvClickRow clicks[] = {{ui.optSpecial_preDraft_CBX, &Self::slotIsPrescanDraft},
        {ui.optSpecial_scnDraft_CBX, &Self::slotIsScanDraft},
        {ui.optSpecial_ThreeLineScan_CBX, &Self::slotSetThreeLineScan},
        {ui.optSpecial_Deepstackpreview_CBX, &Self::slotDeepstackPreview},
        {ui.optSpecial_P100IR_CBX, &Self::slotWantIRWithPrescan100},
        {ui.optSpecial_gradMZWR_CBX, &Self::slotWantFilterGradMZWR},
        {ui.optSpecial_ColorBalance_CBX, &Self::slotWantAutoColorbalance},
        {ui.optSpecial_lastJob_CBX, &Self::slotAutoLoadJobPrefsChanged},
        {ui.optSpecial_saveJob_CBX, &Self::slotAutoSaveJobPrefsChanged},
        {ui.optSpecial_autoOverview_CBX, &Self::slotAutoStartOverviewPrescanChanged},
        {ui.optSpecial_prescanAllAdf_CBX, &Self::slotPrescanAllAdfChanged},
        {ui.optSpecial_useFocusPreset_CBX, &Self::slotUseHolderFocusPresetChanged}};
    // Since clicked reports only user actions, the setChecked calls above and below cannot reach
    // these slots, and their place relative to this loop does not matter.
    for (const SqvClickRow& row : clicks) connect(row.box, &QCheckBox::clicked, this, row.slot);
    connect(ui.optSpecial_analogGain_PBN, &QPushButton::clicked, this, &Self::slotShowAnalogGainDialog);
    // This switch and the next one write straight to the options object, without a slot of this
    // class in between.
    connect(
        ui.optSpecial_includeRoDiRU_CBX, &QCheckBox::clicked, &opts, &CqvFilterOptions::slotSetIncludeRoDiru);
    connect(
        ui.optSpecial_OstrelModeUI_CBX, &QCheckBox::clicked, &opts, &CqvFilterOptions::slotSetOstrelModeUI);

    const auto edited = QOverload<int>::of(&CqvSliderEdit::signalValueEdited);
    // The amount runs from 1 to the limit given by the options. A typed number is taken over after
    // 1000 ms, so "12" is not first stored as 1 if the second digit follows in time.
    if (opts.getBatchAmountApplies()) {
        connect(intEdit(ui.optSpecial_MaxNumADFScans_LED, nullptr, 1,
                    CqvFilterOptions::getMaximumBatchAmount(), opts.getNumberBatchScans(), 1000),
            edited, this, &Self::slotSetBatchAmount);
    } else {
        ui.optSpecial_MaxNumADFScans_LED->hide();
        ui.optSpecial_MaxNumADFScans_LBL->hide();
    }
    ui.optSpecial_includeRoDiRU_CBX->setChecked(opts.getIncludeRoDiRU());
    // Both delays are 0 here, so intEdit sets neither the tracking nor the repair interval and the
    // slider edit keeps its own.
    connect(intEdit(ui.optSpecial_MaxOffsetIQLR_LED, ui.optSpecial_MaxOffsetIQLR_SLD, 1,
                CqvFilterOptions::getMaximumIQlrOffsetLimit(), opts.getMaximumIQlrOffset(), 0),
        edited, this, &Self::slotMaximumIQlrOffsetEdited);
    // The value has to be set before the connection, because valueChanged is also emitted for
    // changes made by code.
    ui.optSpecial_DWAnimationDuration_SLD->setValue(opts.getDockWidgetAnimationDuration());
    connect(ui.optSpecial_DWAnimationDuration_SLD, &QSlider::valueChanged, this,
        &Self::slotDockWidgetAnimationDurationChanged);
    connect(intEdit(ui.optSpecial_MaxOffsetDeepstack_LED, ui.optSpecial_MaxOffsetDeepstack_SLD, 1,
                CqvFilterOptions::getMaximumDeepstackOffsetLimit(), opts.getMaximumDeepstackOffset(), 0),
        edited, this, &Self::slotMaximumDeepstackOffsetEdited);
    ui.optSpecial_OstrelModeUI_CBX->setChecked(opts.getOstrelModeUI());

    setUpMovieButton(ui.optSpecial_movie_PBN, &CqvFilterOptions::slotOptSpecMovieButtonClicked, false);
    setUpExportButton(ui.optSpecial_savePrefs_PBN);
    return page;
}

// Reads availability and state afresh on each call and does nothing before the Special page
// exists. The box is ticked by the option even while it is hidden, so it is right when it becomes
// visible.
void CqvFilterInterfaceOptions::updateDeepstackPreviewOption()
{
    if (!mSpecialForm) return;
    const bool available = options().getDeepstackAvailable();
    mSpecialForm->optSpecial_Deepstackpreview_LBL->setVisible(available);
    mSpecialForm->optSpecial_Deepstackpreview_CBX->setVisible(available);
    mSpecialForm->optSpecial_Deepstackpreview_CBX->setChecked(options().getDeepstackPreview());
}

QStringList CqvFilterInterfaceOptions::soundNamePatterns(const QStringList& codecs)
{
    QStringList patterns;
    // Without a codec list the device tells nothing about what it can play, so two common formats
    // are offered instead of an empty filter.
    if (codecs.isEmpty()) return {QStringLiteral("*.wav"), QStringLiteral("*.mp3")};
    for (const QString& codec : codecs) {
        if (!codec.startsWith(QLatin1String("audio/"))) continue;
        // Six is the length of "audio/": "audio/mpeg" gives the kind "mpeg" and the pattern
        // "*.mpeg".
        const QString kind = codec.mid(6);
        // Searching for "mid" anywhere in the kind drops "midi" as well as "x-midi".
        if (!kind.contains(QLatin1String("mid"))) patterns << QStringLiteral("*.") + kind;
    }
    // A device that names only "audio/pcm" still plays WAV files, which is what the program
    // brings; without this it would list no sound at all.
    if (!patterns.contains(QStringLiteral("*.wav"))) patterns << QStringLiteral("*.wav");
    return patterns;
}

QString CqvFilterInterfaceOptions::soundFolder()
{
    return NqvPlatform::findInstalledDataFolder(QLatin1String(kSoundSubFolder));
}

// Rebuilds the list from the installed sounds that match the device's codecs, then selects the
// stored sound. Every row holds an absolute path as data, which is both what the option stores and
// what is searched for here. It selects by code only, so slotSoundComboBoxTriggered does not run.
void CqvFilterInterfaceOptions::fillPhononSoundComboBox()
{
    if (!mSpecialForm || !mSpecialForm->optSpecial_Sound_CBB) return;
    QComboBox* box = mSpecialForm->optSpecial_Sound_CBB;
    box->clear();
    // This row comes first and holds an empty path, so choosing it stores "no sound".
    box->addItem(tr("<none>"), QString());
    const QStringList codecs = QAudioDeviceInfo::defaultOutputDevice().supportedCodecs();
    if (codecs.isEmpty())
        qvDebug("CqvFilterInterfaceOptions::fillPhononSoundComboBox() Empty mime-types by Phonon back-end.");
    const QString folder = soundFolder();
    if (!folder.isEmpty()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(soundNamePatterns(codecs)))
            box->addItem(file.fileName(), file.absoluteFilePath());
    }
    const QString stored = options().getPhononFinalSound();
    // The search compares the full path, so a file of the same name in another folder does not
    // count as the stored one.
    const int index = box->findData(stored);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        const QFileInfo file(stored);
        box->insertItem(1, file.fileName(), file.absoluteFilePath());
        box->setCurrentIndex(1);
    } else {
        box->setCurrentIndex(0);
    }
}

// ---- slots of the Auto page

void CqvFilterInterfaceOptions::slotTargetBlackEdited(int percent)
{
    // The inverse of the value shown by createAutoPage: 5 percent is stored as 0.95, and 0 percent
    // as 1.0.
    options().setAutoTargetBlack(float(1.0 - percent / 100.0));
}

void CqvFilterInterfaceOptions::slotTargetWhiteEdited(int percent)
{
    options().setAutoTargetWhite(float(1.0 - percent / 100.0));
}

void CqvFilterInterfaceOptions::slotThreshBlackEdited(int percent)
{
    // The thresholds are stored as plain fractions, so 5 percent becomes 0.05, not 0.95 as for the
    // targets.
    options().setAutoThresholdBlack(float(percent / 100.0));
}

void CqvFilterInterfaceOptions::slotThreshWhiteEdited(int percent)
{
    options().setAutoThresholdWhite(float(percent / 100.0));
}

void CqvFilterInterfaceOptions::slotColorCastRemovalEdited(int percent)
{
    options().setAutoColorCastRemoval(float(percent / 100.0));
}

void CqvFilterInterfaceOptions::slotAutoInsetEdited(int percent)
{
    // The edit's upper limit comes from the options' maximum inset, so a typed percentage is
    // within the range before it is divided here.
    options().setAutoFrameInset(percent / 100.0);
}

// The midtone factors are stored so that the getters give stored / 10 - 3 (to light) and
// stored / 10 + 3 (to shadow); the page shows -10 and +10 times the getters.
void CqvFilterInterfaceOptions::slotAutoMidtoneFactorToLightEdited(int value)
{
    // A shown 40 is stored as 30 - 40 = -10. The getter then gives -10 / 10 - 3 = -4, and -4 * -10
    // shows 40 again.
    options().setAutoMidtoneExtendToLight(float(30 - value));
}

void CqvFilterInterfaceOptions::slotAutoMidtoneFactorToShadowEdited(int value)
{
    // A shown 40 is stored as 40 - 30 = 10. The getter then gives 10 / 10 + 3 = 4, and 4 * 10
    // shows 40 again.
    options().setAutoMidtoneExtendToShadow(float(value - 30));
}

void CqvFilterInterfaceOptions::slotMidPipFixedDestEdited(int percent)
{
    options().setMidPipFixedDestination(float(percent / 100.0));
}

void CqvFilterInterfaceOptions::slotFindFramesOutsetChanged(int percent)
{
    // Passed on undivided, because this option and its limits are whole numbers.
    options().setFFOutset(percent);
}

void CqvFilterInterfaceOptions::slotThreshBlackUseLevelsChanged(int state)
{
    // The signal delivers the state as an int, and comparing with Qt::Checked makes every other
    // state, the partial one included, count as off. The other slots with a `state` argument do
    // the same.
    options().setAutoThresholdBlackUseLevels(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotThreshWhiteUseLevelsChanged(int state)
{
    options().setAutoThresholdWhiteUseLevels(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotUseAutoContrastChanged(int state)
{
    options().setAutoUseAutoContrast(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotColorCastRemovalIsActiveChanged(int state)
{
    options().setAutoColorCastRemovalIsActive(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotAutoFrameInsetIsActiveChanged(int state)
{
    options().setAutoFrameInsetIsActive(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotVisualiseAutoFrameInsetChanged(bool visualise)
{
    // The bool comes from clicked, so there is no check state to compare.
    options().setVisualiseAutoFrameInset(visualise);
}

void CqvFilterInterfaceOptions::slotMidPipUseFixedDestChanged(int state)
{
    options().setMidPipUseFixedDestination(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotIT8UseFindFrameChanged(int state)
{
    options().setIT8UseFindFrame(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotIT8UseCustomNameChanged(int state)
{
    options().setIT8UseCustomName(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotLogIT8Changed(int state)
{
    options().setLogIT8(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotAutoFrameADFChanged(int state)
{
    options().setAutoFrameADF(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotUSMActivationStateChanged(int state)
{
    // Serves the visible switch of the Auto page and the hidden one of the Special page, which
    // both set this one option.
    options().setAutoUSMActivation(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotDefaultImageAutomaticsChanged(int index)
{
    // A negative index means that no row is selected; its item data would read as 0 and switch the
    // default automatics off.
    if (!mAutoForm || index < 0) return;
    options().setDefaultAutomaticsType(mAutoForm->optAut_imageAutomatics_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotFilmStripImageWidthChanged()
{
    // The field is found through sender(), so this slot works only when called by a signal of the
    // line edit. Limits and setter are passed in because the gap width follows the same rules with
    // its own range.
    applyFilmStripWidth(sender(), CqvFilterOptions::getMinimumFilmStripImageWidth(),
        CqvFilterOptions::getMaximumFilmStripImageWidth(), &CqvFilterOptions::setFilmStripImageWidth);
}

void CqvFilterInterfaceOptions::slotFilmStripGapWidthChanged()
{
    applyFilmStripWidth(sender(), CqvFilterOptions::getMinimumFilmStripGapWidth(),
        CqvFilterOptions::getMaximumFilmStripGapWidth(), &CqvFilterOptions::setFilmStripGapWidth);
}

// ---- slots of the Special page

void CqvFilterInterfaceOptions::slotSoundComboBoxTriggered(int index)
{
    // The index is checked against the current number of rows before the row's path is read.
    if (!mSpecialForm || index < 0 || index >= mSpecialForm->optSpecial_Sound_CBB->count()) return;
    options().setPhononFinalSound(mSpecialForm->optSpecial_Sound_CBB->itemData(index).toString());
    // The player gets the path read back from the option, not the row's data, so that it plays
    // exactly what is stored.
    CqvSingleton<CqvAudioPlayer>::instance().setSoundFile(options().getPhononFinalSound());
}

void CqvFilterInterfaceOptions::slotSoundFileDialog()
{
    const QStringList codecs = QAudioDeviceInfo::defaultOutputDevice().supportedCodecs();
    if (codecs.isEmpty())
        qvDebug("CqvFilterInterfaceOptions::slotPhononSoundFileDialog() Empty codec-list by audio device info.");
    // The patterns stand in parentheses, separated by blanks, as the file dialog expects them.
    // Without a codec list the untranslated filter reads "Audio files(*.wav *.mp3)".
    const QString file = QFileDialog::getOpenFileName(mDialog, tr("Select sound file"), QDir::homePath(),
        tr("Audio files") + QLatin1Char('(') + soundNamePatterns(codecs).join(QLatin1Char(' ')) + QLatin1Char(')'));
    // An empty name means that the user cancelled; the stored sound and a test still running are
    // left alone.
    if (file.isEmpty()) return;
    testSoundFile(file);
}

// Starts a test whose result arrives through slotMediaTest; the option is not touched here. A
// second pick before the answer replaces the first one in mPendingSoundTest.
void CqvFilterInterfaceOptions::testSoundFile(const QString& file)
{
    // One connection however often the user picks a file; only the answer for the last pick counts.
    mPendingSoundTest = file;
    CqvAudioPlayer& player = CqvSingleton<CqvAudioPlayer>::instance();
    connect(&player, &CqvAudioPlayer::signalMediaValid, this, &CqvFilterInterfaceOptions::slotMediaTest,
        Qt::UniqueConnection);
    // The test starts only after the pending name and the connection are in place, so an answer
    // given during this very call is not lost.
    player.testSoundFile(file);
}

// Takes the answer to testSoundFile and stores the file only when it can be played. This is the
// end of the exchange: the pending name is cleared and the connection removed, and the next pick
// sets up both again.
void CqvFilterInterfaceOptions::slotMediaTest(bool valid, const QString& file)
{
    // Answers are ignored when nothing is awaited or when they belong to an earlier pick. If the
    // user picked A and then B, the answer for A ends here and the one for B is still awaited.
    if (mPendingSoundTest.isEmpty() || file != mPendingSoundTest) return;
    // Clearing comes before the message box, which runs its own event loop: a repeated answer
    // arriving meanwhile finds nothing pending.
    mPendingSoundTest.clear();
    CqvAudioPlayer& player = CqvSingleton<CqvAudioPlayer>::instance();
    disconnect(&player, &CqvAudioPlayer::signalMediaValid, this, &CqvFilterInterfaceOptions::slotMediaTest);
    // After a failed test the option, the list and the player's sound stay as they were.
    if (!valid) {
        showMessageBox(mDialog, tr("Non-valid file selected"),
            tr("Velmora cannot play the selected audio file.") + QLatin1Char('\n') + file, QString(),
            QLatin1String(kWarningIconPath));
        return;
    }
    // The option has to be stored before the refill, which reads it to select the file's row,
    // adding one if the file lies outside the sound folder.
    options().setPhononFinalSound(file);
    fillPhononSoundComboBox();
    player.setSoundFile(options().getPhononFinalSound());
}

void CqvFilterInterfaceOptions::slotIsPrescanDraft(bool draft)
{
    options().setIsPrescanDraft(draft);
}

void CqvFilterInterfaceOptions::slotIsScanDraft(bool draft)
{
    options().setIsScanDraft(draft);
}

void CqvFilterInterfaceOptions::slotSetThreeLineScan(bool threeLines)
{
    options().setThreeLineScan(threeLines);
}

void CqvFilterInterfaceOptions::slotDeepstackPreview(bool preview)
{
    options().setDeepstackPreview(preview);
}

void CqvFilterInterfaceOptions::slotWantIRWithPrescan100(bool want)
{
    options().setWantIRWithPrescan100(want);
}

void CqvFilterInterfaceOptions::slotWantFilterGradMZWR(bool want)
{
    options().setWantFilterGradMZWR(want);
}

// Runs the analog-gain dialog modally and passes its change signal on while it is open.
void CqvFilterInterfaceOptions::slotShowAnalogGainDialog()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    // The dialog lives on the stack, so its connection ends with this function. With no top-level
    // widget at all it is opened without a parent.
    CqvAnalogGainDialog dialog(tops.isEmpty() ? nullptr : tops.first());
    connect(&dialog, &CqvAnalogGainDialog::signalParamsChanged, this,
        &CqvFilterInterfaceOptions::slotAnalogGainParamsChanged);
    dialog.exec();
}

void CqvFilterInterfaceOptions::slotAutoLoadJobPrefsChanged(bool load)
{
    options().setAutoLoadLastJob(load);
}

void CqvFilterInterfaceOptions::slotAutoSaveJobPrefsChanged(bool save)
{
    options().setAutoSaveCurrentJob(save);
}

void CqvFilterInterfaceOptions::slotAutoStartOverviewPrescanChanged(bool start)
{
    options().setAutoStartOverviewPrescan(start);
}

void CqvFilterInterfaceOptions::slotPrescanAllAdfChanged(bool prescan)
{
    options().setPrescanAllAdf(prescan);
}

void CqvFilterInterfaceOptions::slotUseHolderFocusPresetChanged(bool use)
{
    options().setUseHolderFocusPreset(use);
}

void CqvFilterInterfaceOptions::slotSetBatchAmount(int amount)
{
    // The edit already keeps the amount between 1 and the options' maximum, so it is passed on as
    // it is.
    options().setBatchAmount(amount);
}

void CqvFilterInterfaceOptions::slotMaximumIQlrOffsetEdited(int offset)
{
    options().setMaximumIQlrOffsetGlobal(offset);
}

void CqvFilterInterfaceOptions::slotDockWidgetAnimationDurationChanged(int milliseconds)
{
    // The option is unsigned, so the slider must not go below 0: a negative value would turn into
    // a very large duration.
    options().setDockWidgetAnimationDuration(unsigned(milliseconds));
}

void CqvFilterInterfaceOptions::slotMaximumDeepstackOffsetEdited(int offset)
{
    // The edit limits the offset to the range from 1 to the options' limit, whether it is typed or
    // set by the slider.
    options().setMaximumDeepstackOffset(offset);
}
