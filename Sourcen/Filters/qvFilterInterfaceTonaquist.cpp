/*
 * Builds the negative-film panel from its form, shows the filter's values in the controls and
 * writes user edits back into the filter. getWidget connects both directions: updateFromFilter
 * emits the show-signals that set the controls, and the controls' edit signals reach slots that
 * change the filter through editFilter and then mostly call apply. Edits that need the film base
 * measured emit an action request instead, whose answer arrives in slotPerformAction. An undo step
 * runs from slotEditStarted to slotEditEnded; when it waits for an analysis, mAnalysisStepPending
 * keeps it open until the answer or the next snapshot.
 */
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Files/qvSvgIcon.h"

#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvColorHueSatUI.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Filters/qvTonqCurveUI.h"
#include "Filters/ui_qvTonaquistWidget.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderCodecScale.h"
#include "Widgets/qvSliderEdit.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace {
// The film-base analysis, the pixel picked with the pipette and the preview's histogram.
constexpr int kActionAnalysis = 11;
constexpr int kActionPipette = 12;
constexpr int kActionHistogram = 13;
// What the gradation panel is told after an orange-mask edit.
constexpr int kActionGradationAfterOrangeMask = 10;
// One interval for the slider edits, colour pads, curve and histogram; the fixup interval below
// goes only to the exposure and tolerance edits, the two that have a line edit.
constexpr int kTrackingInterval = 100;
constexpr int kFixupInterval = 2000;

// Expects lo <= hi. A NaN comes back unchanged, because both comparisons are false for it.
double clampTo(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A slider edit of the panel: validator and codec are children of the slider.
CqvSliderEdit* makeSliderEdit(QAbstractSlider* slider, QLineEdit* edit, QValidator* validator,
    double codecScale, int decimals, bool fixup)
{
    auto* sliderEdit = new CqvSliderEdit(slider, edit, slider);
    validator->setParent(slider);
    sliderEdit->setValidator(validator);
    // A scale of 0 means no codec: the tolerance slider's integers are already the percent shown.
    if (codecScale > 0.0) sliderEdit->setCodec(new CqvSliderCodecScale(codecScale, slider));
    // The validator's type selects the setup. With a double validator the `decimals` argument
    // counts; with an integer one it is ignored and the validator itself is passed on. Any other
    // validator would leave range and decimals unset.
    if (auto* d = qobject_cast<QDoubleValidator*>(validator)) {
        sliderEdit->setRange(d);
        sliderEdit->setDecimals(decimals);
    } else if (auto* i = qobject_cast<QIntValidator*>(validator)) {
        sliderEdit->setRange(i);
        sliderEdit->setDecimals(i);
    }
    sliderEdit->setTrackingInterval(kTrackingInterval);
    if (fixup) sliderEdit->setFixupInterval(kFixupInterval);
    return sliderEdit;
}
} // namespace

CqvFilterInterfaceTonaquist::CqvFilterInterfaceTonaquist(CqvFilterTonaquist* filter)
    : CqvFilterInterfaceBase(filter), mFilter(filter)
{
    // Registered under the name used in the signal and slot signatures, which Qt needs to look the
    // type up by name, as when it copies the argument for a queued connection.
    qRegisterMetaType<CqvPixelFPairList>("CqvPixelFPairList");
    connect(this, &CqvFilterInterfaceBase::signalExpertToggled, this, &CqvFilterInterfaceTonaquist::slotExpertToggled);
}

// Ends a curve edit that is still open, so that whoever holds the panel's undo stack can let go of
// it. Members are destroyed only after this body, so the stack behind the pointer is still alive
// while directly connected receivers run.
CqvFilterInterfaceTonaquist::~CqvFilterInterfaceTonaquist()
{
    if (mEditMode) emit signalTonaquistCurveEditHasEnded(&mUndoStack);
}

// The way to the filter for the slots here: it gives null once the base no longer has a filter,
// even though mFilter still holds its old value. Callers check the result before use.
CqvFilterTonaquist* CqvFilterInterfaceTonaquist::tonaquistFilter() const
{
    return getFilter() ? mFilter : nullptr;
}

QMenu* CqvFilterInterfaceTonaquist::sourceMenu() const
{
    return mSourceButton ? mSourceButton->menu() : nullptr;
}

// Computed from the filter at each call, so a caller that has just edited the filter gets the new
// points; without a filter the list is empty.
CqvPixelFPairList CqvFilterInterfaceTonaquist::currentBasePoints() const
{
    const CqvFilterTonaquist* f = tonaquistFilter();
    return f ? getProfileBasePoints(*f) : CqvPixelFPairList();
}

// ---- the widget ----

QWidget* CqvFilterInterfaceTonaquist::getWidget(int compact)
{
    // A nonzero `compact` gets an empty widget and leaves the member pointers alone, so a full
    // panel that already exists goes on working.
    if (compact != 0) return new QWidget;
    CqvSignalForwardingWidget* top = beginSettingsWidget();
    mTopWidget = top;
    Ui::TonaquistWidget ui;
    ui.setupUi(top);
    mExpertTab = ui.tonq_expert_tab_TAB;

    auto* exposure = makeSliderEdit(ui.tonq_expos_SLD, ui.tonq_expos_LED, new CqvDoubleValidator(-3.0, 3.0, 1, nullptr),
        0.1, 1, true);
    auto* tolerance = makeSliderEdit(ui.tonq_toler_SLD, ui.tonq_toler_LED, new CqvIntValidator(0, 100, nullptr), 0.0,
        0, true);
    const auto lightness = [](QAbstractSlider* slider, double lo, double hi) {
        return makeSliderEdit(slider, nullptr, new CqvDoubleValidator(lo, hi, 1000, nullptr), 0.00001, 5, false);
    };
    // The pipette's lightness is held between 0.2 and 0.8, while the sliders for the shadow and
    // highlight colours span the whole 0 to 1. None of the three has a line edit.
    auto* pipLightness = lightness(ui.tonq_expert_lightC_SLD, 0.2, 0.8);
    auto* leftLightness = lightness(ui.tonq_expert_lightL_SLD, 0.0, 1.0);
    auto* rightLightness = lightness(ui.tonq_expert_lightR_SLD, 0.0, 1.0);

    // The source is chosen by hand only when working on files.
    if (!options().isFileScanMode()) {
        // The button is hidden but still there: mSourceButton is set below in either case, and the
        // source menu is built for it.
        ui.tonq_source_LBL->hide();
        ui.tonq_source_PBN->hide();
    }

    CqvTonqCurveUI* curve = ui.tonq_expert_curvUI_CUI;
    curve->setMargins(5, 5, 5, 5);
    curve->setTrackingInterval(kTrackingInterval);
    curve->setChannelCount(3);
    for (CqvColorHueSatUI* pad : {ui.tonq_expert_huesatC_UI, ui.tonq_expert_huesatL_UI, ui.tonq_expert_huesatR_UI})
        pad->setTrackingInterval(kTrackingInterval);
    CqvHistogramUI* histogram = ui.tonq_expert_histUI_HUI;
    // The single-precision tenth, as the gradation panel keeps its limits apart.
    histogram->setMinLimitDistance(double(0.1f));
    histogram->setTrackingInterval(kTrackingInterval);
    histogram->slotSetColorMode(EqvColorMode(3));
    histogram->slotSetIsWithLimitBlack(true);
    histogram->slotSetIsWithLimitWhite(true);

    // `ui` is a local that goes away on return, so the controls needed later are kept in members.
    // They belong to `top` and are valid only as long as it lives, which slotClearObjectPtrLevel0
    // takes care of.
    mSourceButton = ui.tonq_source_PBN;
    mVendorBox = ui.tonq_vendor_CBB;
    mBrandBox = ui.tonq_brand_CBB;
    mTypeBox = ui.tonq_type_CBB;
    // The index matters: button 0 stands for all channels, and button i from 1 to 3 stands for the
    // plane bit 1 << (i - 1), which updatePlaneButtons relies on.
    mChannelButtons[0] = ui.tonq_expert_colorall_PBN;
    mChannelButtons[1] = ui.tonq_expert_colorred_PBN;
    mChannelButtons[2] = ui.tonq_expert_colorgreen_PBN;
    mChannelButtons[3] = ui.tonq_expert_colorblue_PBN;
    mEditButton = ui.tonq_expert_edit_PBN;
    mSmoothButton = ui.tonq_expert_smooth_PBN;
    mSaveCurveButton = ui.tonq_expert_saveCurv_PBN;
    mPipHueSat = ui.tonq_expert_huesatC_UI;
    mPipLightness = ui.tonq_expert_lightC_SLD;
    mRgbCmyButton = ui.tonq_expert_rgbcmy_PBN;

    using Self = CqvFilterInterfaceTonaquist;
    connect(top, &QObject::destroyed, this, &Self::slotClearObjectPtrLevel0);
    // This pair forms a loop that ends by itself: setChecked emits toggled when the state changes,
    // and slotNeutralizeCbxToggled returns because the filter already has that value.
    connect(this, &Self::signalShowIsNeutralizeMode, ui.tonq_ccr_CBX, &QAbstractButton::setChecked);
    connect(ui.tonq_ccr_CBX, &QAbstractButton::toggled, this, &Self::slotNeutralizeCbxToggled);
    // The slot works with the text, not the index. A box without a current entry reports index -1,
    // which arrives as an empty text.
    for (CqvComboBox* box : {mVendorBox, mBrandBox, mTypeBox})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, box](int index) { slotComboBoxIndexChanged(box->itemText(index)); });
    connect(this, &Self::signalShowExposure, exposure, qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(exposure, qOverload<double>(&CqvSliderEdit::signalValueEdited), this, &Self::slotExposureEdited);
    // These controls bracket each gesture as one undo step. The pipette's slider and pad are left
    // out on purpose: they have start and end slots of their own, connected further down.
    for (CqvSliderEdit* e : {exposure, tolerance, leftLightness, rightLightness}) {
        connect(e, &CqvSliderEdit::signalEditStarted, this, &Self::slotEditStarted);
        connect(e, &CqvSliderEdit::signalEditEnded, this, &Self::slotEditEnded);
    }
    connect(histogram, &CqvHistogramUI::signalEditStarted, this, &Self::slotEditStarted);
    connect(histogram, &CqvHistogramUI::signalEditEnded, this, &Self::slotEditEnded);
    for (CqvColorHueSatUI* pad : {ui.tonq_expert_huesatL_UI, ui.tonq_expert_huesatR_UI}) {
        connect(pad, &CqvColorHueSatUI::signalEditStarted, this, &Self::slotEditStarted);
        connect(pad, &CqvColorHueSatUI::signalEditEnded, this, &Self::slotEditEnded);
    }
    for (CqvSlider* s : {ui.tonq_expos_SLD, ui.tonq_toler_SLD, ui.tonq_expert_lightL_SLD, ui.tonq_expert_lightR_SLD})
        connect(s, &CqvSlider::signalClicked, this, &Self::signalHistThumbNotNeededAnymore);
    connect(ui.tonq_expert_lightC_SLD, &QAbstractSlider::sliderPressed, this, &Self::signalHistThumbNotNeededAnymore);
    // The tolerance takes a detour: its show-signal carries a double, the slider edit wants an
    // integer, so slotSetShowConvertedTolerance rounds the value and sends it on as
    // signalSetConvertedTolerance.
    connect(this, &Self::signalShowTolerance, this, &Self::slotSetShowConvertedTolerance);
    connect(this, &Self::signalSetConvertedTolerance, tolerance, qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(tolerance, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, &Self::slotToleranceEdited);
    connect(ui.tonq_expert_colorall_PBN, &QAbstractButton::clicked, this, &Self::slotSetPlaneModeAll);
    connect(ui.tonq_expert_colorred_PBN, &QAbstractButton::clicked, this, &Self::slotTogglePlaneModeRed);
    connect(ui.tonq_expert_colorgreen_PBN, &QAbstractButton::clicked, this, &Self::slotTogglePlaneModeGreen);
    connect(ui.tonq_expert_colorblue_PBN, &QAbstractButton::clicked, this, &Self::slotTogglePlaneModeBlue);
    connect(this, &Self::signalBasePointsChanged, curve, &CqvTonqCurveUI::slotSetBasePts);
    // The slot stores and applies the points but does not send them back, since the curve that was
    // dragged already shows them.
    connect(curve, &CqvTonqCurveUI::signalBasePointsChanged, this, &Self::slotSetBasePts);
    connect(curve, &CqvTonqCurveUI::signalTrackingTimeout, this, &Self::signalUpdate);
    connect(curve, &CqvTonqCurveUI::signalEditStarted, this, &Self::slotCurvePtEditStarted);
    connect(curve, &CqvTonqCurveUI::signalEditEnded, this, &Self::slotCurvePtEditEnded);
    connect(ui.tonq_expert_edit_PBN, &QAbstractButton::clicked, this, &Self::slotToggleEditMode);
    connect(ui.tonq_expert_smooth_PBN, &QAbstractButton::clicked, this, &Self::slotSmoothProfile);
    connect(ui.tonq_expert_saveCurv_PBN, &QAbstractButton::clicked, this, &Self::slotSaveAsProfile);
    connect(this, &Self::signalEditModeChanged, curve, &CqvTonqCurveUI::slotSetIsEditMode);
    connect(this, &Self::signalPlaneModeChanged, curve, &CqvTonqCurveUI::slotSetPlaneMode);
    connect(this, &Self::signalPipSrcChanged, curve, &CqvTonqCurveUI::slotSetPipSrc);
    connect(this, &Self::signalShowLightnessPip, pipLightness, qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(this, &Self::signalShowHueSatPip, ui.tonq_expert_huesatC_UI, &CqvColorHueSatUI::slotSetHueSat);
    connect(pipLightness, qOverload<double>(&CqvSliderEdit::signalInstantValueEdited), this, &Self::slotSetLightnessPip);
    connect(pipLightness, &CqvSliderEdit::signalEditStarted, this, &Self::slotLightnessEditStarted);
    connect(pipLightness, &CqvSliderEdit::signalEditEnded, this, &Self::slotLightnessEditEnded);
    connect(ui.tonq_expert_huesatC_UI, &CqvColorHueSatUI::signalHueSatChanged, this, &Self::slotSetHueSatPip);
    connect(ui.tonq_expert_huesatC_UI, &CqvColorHueSatUI::signalTrackingStarted, this, &Self::slotHueSatEditStarted);
    connect(ui.tonq_expert_huesatC_UI, &CqvColorHueSatUI::signalTrackingEnded, this, &Self::slotHueSatEditEnded);
    connect(this, &Self::signalShowIsCMYMode, histogram, &CqvHistogramUI::slotSetIsCMYMode);
    connect(this, &Self::signalShowHistogram, histogram, &CqvHistogramUI::slotSetHistogram);
    connect(this, &Self::signalShowOrangeMask, histogram, &CqvHistogramUI::slotSetLimits);
    connect(histogram, &CqvHistogramUI::signalTrackingTimeout, this, &Self::slotOrangeMaskEdited);
    // The histogram shows the positive, in which the clear film (orange mask white) is black.
    connect(histogram, &CqvHistogramUI::signalBlackInstantEdited, this, &Self::slotSetOrangeMaskWhite);
    connect(histogram, &CqvHistogramUI::signalWhiteInstantEdited, this, &Self::slotSetOrangeMaskBlack);
    connect(this, &Self::signalShowLightnessLeft, leftLightness, qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(this, &Self::signalShowHueSatLeft, ui.tonq_expert_huesatL_UI, &CqvColorHueSatUI::slotSetHueSat);
    connect(leftLightness, qOverload<double>(&CqvSliderEdit::signalValueEdited), this, &Self::slotSetLightnessLeft);
    connect(ui.tonq_expert_huesatL_UI, &CqvColorHueSatUI::signalHueSatChanged, this, &Self::slotSetHueSatLeft);
    connect(this, &Self::signalShowLightnessRight, rightLightness, qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(this, &Self::signalShowHueSatRight, ui.tonq_expert_huesatR_UI, &CqvColorHueSatUI::slotSetHueSat);
    connect(rightLightness, qOverload<double>(&CqvSliderEdit::signalValueEdited), this, &Self::slotSetLightnessRight);
    connect(ui.tonq_expert_huesatR_UI, &CqvColorHueSatUI::signalHueSatChanged, this, &Self::slotSetHueSatRight);
    // Both boxes stand for the same auto mode. Showing the mode may make each of them emit
    // toggled, and slotAutoCbxToggled ignores both because the filter already agrees.
    for (QCheckBox* box : {ui.tonq_expert_auto_CBX, ui.tonq_filmauto_CBX}) {
        connect(this, &Self::signalShowIsAutoMode, box, &QAbstractButton::setChecked);
        connect(box, &QAbstractButton::toggled, this, &Self::slotAutoCbxToggled);
    }
    connect(ui.tonq_expert_rgbcmy_PBN, &QAbstractButton::clicked, this, &Self::slotToggleRGBCMY);
    connect(ui.tonq_reset_PBN, &QAbstractButton::clicked, this, &Self::slotResetBtnClicked);

    ui.tonq_filmauto_CBX->hide();
    // All pointers and connections stand by now. They have to, because finishSettingsWidget runs
    // updateFromFilter, whose signals give the new controls their first values.
    buildSourceMenu();
    // The expert toggle, the presets menu on "tonq_save_TBN", the movie and help buttons and
    // updateFromFilter: the base's second half of every panel's widget.
    // The negative film presets are stored under the panel's level 0, "qvTonaquist0".
    return finishSettingsWidget(ui.tonq_exp_PBN, ui.tonq_save_TBN, 0);
}

void CqvFilterInterfaceTonaquist::slotClearObjectPtrLevel0()
{
    // Only the newest widget may clear the pointers. If a second widget was built before the first
    // was destroyed, the members already point into the second and have to stay.
    if (sender() != mTopWidget) return;
    mTopWidget = nullptr;
    mExpertTab = nullptr;
    mSourceButton = nullptr;
    mVendorBox = mBrandBox = mTypeBox = nullptr;
    for (QAbstractButton*& b : mChannelButtons) b = nullptr;
    mEditButton = mSmoothButton = mSaveCurveButton = nullptr;
    mPipHueSat = nullptr;
    mPipLightness = nullptr;
    mRgbCmyButton = nullptr;
}

// ---- the filter into the widgets ----

void CqvFilterInterfaceTonaquist::updateFromFilter()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    // The signals below run control slots that could lead back here; mUpdating turns such a nested
    // call into a no-op.
    if (!f || mUpdating) return;
    mUpdating = true;
    const CqvTonaquistProfileList& list = CqvSingleton<CqvTonaquistProfileList>::instance();
    // A reference into the filter, so the assignments in editFilter below change the filter
    // itself.
    SqvTonaquistValues& v = f->current();
    // A film missing from the profile list is replaced by the standard type of "Other". The source
    // is kept if it has that entry and becomes "Other" only if it does not.
    if (!list.findProfile(v.source, v.vendor, v.brand, v.type)) {
        editFilter([&] {
            v.vendor = v.brand = QStringLiteral("Other");
            v.type = QStringLiteral("<Standard>");
            if (!list.findProfile(v.source, v.vendor, v.brand, v.type)) v.source = QStringLiteral("Other");
        });
    }
    showSourceName(v.source);
    selectVendor(v.vendor);
    selectBrand(v.brand);
    selectType(v.type);
    emit signalShowIsNeutralizeMode(f->isNeutralizeMode());
    // The inverse of slotExposureEdited: the curve value 0..1 becomes -3..3. For example 0.5 shows
    // 0.0 and 0.75 shows (0.75 - 0.5) * 6 = 1.5.
    emit signalShowExposure(clampTo((double(v.curveValue) - 0.5) * 6.0, -3.0, 3.0));
    // Shown as percent of the options' maximum, so a filter value of half that maximum shows 50.
    emit signalShowTolerance(
        double(f->getToleranceValue()) / CqvFilterOptions::getMaxAutoToleranceHighlight() * 100.0);
    pushPoints();
    updateEditModeWidgets();
    emit signalEditModeChanged(mEditMode);
    // Histograms, edit mode and CMY mode are state of the panel, not of the filter. They are sent
    // again so that a freshly built widget takes them over.
    emit signalShowHistogram(mHistograms[0], mHistograms[1], mHistograms[2], CqvArray(), -1.0, -1);
    emit signalShowIsCMYMode(mCMYMode);
    emit signalShowIsAutoMode(f->isAutoMode());
    showOrangeMask();
    showShadHighColours();
    mUpdating = false;
}

// Brings the controls in line with mEditMode. The film choice is locked during a curve edit, while
// smoothing and saving are possible only then. Safe to call without a widget, as each pointer is
// checked.
void CqvFilterInterfaceTonaquist::updateEditModeWidgets()
{
    for (QWidget* w : std::initializer_list<QWidget*> {mSourceButton, mVendorBox, mBrandBox, mTypeBox})
        if (w) w->setEnabled(!mEditMode);
    updatePlaneButtons();
    if (mSmoothButton) mSmoothButton->setEnabled(mEditMode);
    if (mSaveCurveButton) mSaveCurveButton->setEnabled(mEditMode);
    // Painting is held back so that the pipette's new values and its showing or hiding appear
    // together.
    if (mTopWidget) mTopWidget->setUpdatesEnabled(false);
    showPipValues();
    // Black in the first three components means that no pipette colour is set; the fourth
    // component is not looked at.
    const bool pipShown = mEditMode && (mPipetteColour[0] != 0.0f || mPipetteColour[1] != 0.0f || mPipetteColour[2] != 0.0f);
    if (mPipHueSat) mPipHueSat->setVisible(pipShown);
    if (mPipLightness) mPipLightness->setVisible(pipShown);
    if (mTopWidget) mTopWidget->setUpdatesEnabled(true);
}

void CqvFilterInterfaceTonaquist::updatePlaneButtons()
{
    static const char* const onIcons[4] = {":/QV8_items/Buttons/gradation_one_all.svg",
        ":/QV8_items/Buttons/gradation_red.svg", ":/QV8_items/Buttons/gradation_green.svg",
        ":/QV8_items/Buttons/gradation_blue.svg"};
    static const char* const offIcons[4] = {":/QV8_items/Buttons/gradation_one_all_off.svg",
        ":/QV8_items/Buttons/gradation_red_off.svg", ":/QV8_items/Buttons/gradation_green_off.svg",
        ":/QV8_items/Buttons/gradation_blue_off.svg"};
    for (int i = 0; i < 4; ++i) {
        QAbstractButton* b = mChannelButtons[i];
        if (!b) continue;
        b->setIcon(NqvSvgIcon::resourceIcon(QLatin1String(mEditMode ? onIcons[i] : offIcons[i])));
        // Outside the edit mode no channel is checked. Within it, mode 2 checks only green (i = 2,
        // bit 1 << 1), and mode 7 checks red, green and blue together.
        if (i > 0) b->setChecked(mEditMode && (mPlaneMode & (1 << (i - 1))));
    }
}

void CqvFilterInterfaceTonaquist::updateRgbCmyIcon()
{
    if (mRgbCmyButton)
        mRgbCmyButton->setIcon(NqvSvgIcon::resourceIcon(mCMYMode ? QStringLiteral(":/QV8_items/Buttons/gradation_cmyk.svg")
                                                                 : QStringLiteral(":/QV8_items/Buttons/gradation_rgb.svg")));
}

// ---- the Parts' steps ----

void CqvFilterInterfaceTonaquist::requestAnalysis()
{
    if (getFilter()) emit signalRegisterFilterAction(getFilter()->getControlId(), kActionAnalysis);
}

void CqvFilterInterfaceTonaquist::requestAnalysisStep()
{
    // The flag goes up before the request: if the receiver answers within the emit,
    // slotPerformAction must already find the step pending to close it.
    mAnalysisStepPending = true;
    requestAnalysis();
}

// Opens a new undo step, to be called before the filter is changed. A step still waiting for its
// analysis is closed first, so that two gestures don't run into one.
void CqvFilterInterfaceTonaquist::takeSnapshot()
{
    closePendingStep();
    slotEditStarted();
}

// Does nothing unless a step is pending, so the answer and a following gesture may both call it
// and slotEditEnded still runs once for that step.
void CqvFilterInterfaceTonaquist::closePendingStep()
{
    if (!mAnalysisStepPending) return;
    mAnalysisStepPending = false;
    slotEditEnded();
}

// Reads the filter's parameters into a fresh set and sends them with the control id. It does not
// mark the filter as changed; apply does that.
void CqvFilterInterfaceTonaquist::emitParameterChanged()
{
    CqvFilterBase* f = getFilter();
    if (!f) return;
    CqvParameterSet set;
    f->getParameter(set);
    emit signalFilterParameterChanged(f->getControlId(), set);
}

void CqvFilterInterfaceTonaquist::apply()
{
    CqvFilterBase* f = getFilter();
    if (!f) return;
    // The mark comes before signalUpdate, so that whoever handles the update finds the filter
    // already flagged.
    editFilter([&] { f->setChanged(true); });
    emit signalUpdate();
    emitParameterChanged();
}

void CqvFilterInterfaceTonaquist::pushPoints()
{
    emit signalBasePointsChanged(currentBasePoints());
}

// ---- slots ----

void CqvFilterInterfaceTonaquist::slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f || !request || controlId != f->getControlId()) return;
    // Only the analysis can set this. Histogram and pipette requests leave it false and so never
    // reach apply here.
    bool changed = false;
    switch (request->actionType) {
    case kActionAnalysis:
    case kActionHistogram: {
        const auto* fromBitmap = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(request.get());
        if (!fromBitmap) return;
        if (request->actionType == kActionAnalysis)
            editFilter([&] {
                changed = analyseFilmBase(
                    f, this, fromBitmap->colorMode, fromBitmap->bitmap.get(), fromBitmap->polygon, nullptr);
            });
        else
            computeHistogram(fromBitmap->colorMode, fromBitmap->bitmap.get());
        break;
    }
    case kActionPipette: {
        const auto* fromPixel = dynamic_cast<const SqvFilterActionRequestFromPixel*>(request.get());
        if (!fromPixel) return;
        CqvPixelF pixel {};
        for (int c = 0; c < 4; ++c) pixel[c] = fromPixel->colour[size_t(c)];
        togglePipSource(pixel);
        break;
    }
    default: return;
    }
    if (changed) apply();
    // The gesture that asked for the analysis becomes one step with its results.
    if (request->actionType == kActionAnalysis) closePendingStep();
}

void CqvFilterInterfaceTonaquist::slotExpertToggled(bool on)
{
    if (on) {
        if (mExpertTab) {
            // Both pages laid out once, so the first one shows at its full size.
            mExpertTab->setCurrentIndex(1);
            mExpertTab->setCurrentIndex(0);
        }
        updateEditModeWidgets();
    } else if (mEditMode) {
        // Leaving the expert mode also ends a running curve edit, since the controls for it belong
        // to the expert pages.
        slotToggleEditMode();
    }
    if (mTopWidget)
        if (auto* movie = mTopWidget->findChild<CqvMovieButton*>(QStringLiteral("tonq_movie_MBN"))) {
            // The button is looked up by name at each toggle, so there is no pointer to clear with
            // the widget. It is registered again after its mode has changed.
            movie->setExpertMode(on);
            getMovieHandler()->registerMovieButton(movie);
        }
}

void CqvFilterInterfaceTonaquist::slotExposureEdited(double exposure)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // Maps -3..3 to 0..1: exposure 0 gives 0.5, and 1.5 gives 1.5 / 6 + 0.5 = 0.75. It is narrowed
    // to float before the comparison, so that it is compared in the precision in which the filter
    // holds it.
    const float curveValue = float(clampTo(exposure / 6.0 + 0.5, 0.0, 1.0));
    const bool changed = curveValue != f->current().curveValue;
    if (changed) {
        editFilter([&] { f->setCurveValue(curveValue); });
        pushPoints();
        showPipValues();
    }
    if (!f->isNeutralizeMode()) {
        apply();
        return;
    }
    // The analysis measures the film base of the raw negative, which the exposure does not move:
    // its answer seldom changes the filter, so the new exposure is applied here and not left to
    // that answer.
    if (changed) apply();
    requestAnalysis();
}

void CqvFilterInterfaceTonaquist::slotToleranceEdited(int percent)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // Percent of the options' maximum.
    const double tolerance = CqvFilterOptions::getMaxAutoToleranceHighlight() * percent / 100.0;
    bool changed = false;
    editFilter([&] { changed = f->setToleranceValue(tolerance); });
    // Nothing new means no analysis, and the shared options keep their value.
    if (!changed) return;
    options().setAutoToleranceHighlight(tolerance);
    // Must be reset right after the call; left on, a later click on the auto button would open no
    // undo step of its own.
    mInsideOtherEditStep = true;
    slotAutoBtnClicked();
    mInsideOtherEditStep = false;
}

void CqvFilterInterfaceTonaquist::slotSetShowConvertedTolerance(double v)
{
    // The cast cuts toward zero, so half is added away from zero first: 49.6 gives 50, 2.5 gives 3
    // and -0.5 gives -1.
    emit signalSetConvertedTolerance(v < 0.0 ? int(v - 0.5) : int(v + 0.5));
}

void CqvFilterInterfaceTonaquist::slotSetBasePts(CqvPixelFPairList points)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    editFilter([&] { f->setBasePoints(points); });
    apply();
}

// Unlike slotSetBasePts alone, this also sends the points to the curve, which did not cause the
// change. The filter gets them first, so that the pipette values shown last match the restored
// curve.
void CqvFilterInterfaceTonaquist::slotSetBasePtsForUndoRedo(CqvPixelFPairList points)
{
    slotSetBasePts(points);
    emit signalBasePointsChanged(points);
    showPipValues();
}

void CqvFilterInterfaceTonaquist::setPlaneMode(int mode)
{
    // The buttons are refreshed even if the mode stays the same: a click on the checked channel
    // has unchecked its button, and updatePlaneButtons checks it again.
    const bool changed = mode != mPlaneMode;
    mPlaneMode = mode;
    updatePlaneButtons();
    if (changed) emit signalPlaneModeChanged(EqvPlaneMode(mode));
}

void CqvFilterInterfaceTonaquist::slotSetPlaneModeAll()
{
    if (mPlaneMode != 7) setPlaneMode(7);
}

// Selects red alone and does not toggle: a second click keeps the mode at 1. Green and blue work
// alike with 2 and 4, and 7 is all three bits together.
void CqvFilterInterfaceTonaquist::slotTogglePlaneModeRed()
{
    setPlaneMode(1);
}

void CqvFilterInterfaceTonaquist::slotTogglePlaneModeGreen()
{
    setPlaneMode(2);
}

void CqvFilterInterfaceTonaquist::slotTogglePlaneModeBlue()
{
    setPlaneMode(4);
}

// A matter of display only: no editFilter, no undo step and no update request here.
void CqvFilterInterfaceTonaquist::slotToggleRGBCMY()
{
    mCMYMode = !mCMYMode;
    updateRgbCmyIcon();
    emit signalShowIsCMYMode(mCMYMode);
    showShadHighColours();
}

void CqvFilterInterfaceTonaquist::slotOrangeMaskEdited()
{
    emit signalUpdate();
    // Addressed to the gradation panel by its id and not to this filter. The limits themselves are
    // written by slotSetOrangeMaskWhite and slotSetOrangeMaskBlack while the histogram is dragged.
    emit signalRegisterFilterAction(QStringLiteral("qvGradation"), kActionGradationAfterOrangeMask);
}

void CqvFilterInterfaceTonaquist::slotNeutralizeCbxToggled(bool on)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f || on == f->isNeutralizeMode()) return;
    // Taken before the mode changes, so that undo returns to the old mode. Switching on leaves the
    // step open until the analysis has answered; switching off applies and closes it at once.
    takeSnapshot();
    editFilter([&] { f->setNeutralizeMode(on); });
    if (on) {
        emit signalShowIsAutoMode(f->isAutoMode());
        requestAnalysisStep();
    } else {
        apply();
        slotEditEnded();
    }
}

void CqvFilterInterfaceTonaquist::slotAutoCbxToggled(bool on)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f || on == f->isAutoMode()) return;
    takeSnapshot();
    editFilter([&] { f->setAutoMode(on); });
    // Only switching on asks for new values. Switching off just stores the mode, so the step can
    // end right away.
    if (on)
        requestAnalysisStep();
    else
        slotEditEnded();
}

void CqvFilterInterfaceTonaquist::slotAutoBtnClicked()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // Inside the tolerance slider's undo bracket the step is the slider's: a snapshot here would
    // drop the tolerance change from it, and the slider's end closes the step, analysis included.
    const bool ownStep = !mInsideOtherEditStep;
    if (ownStep) takeSnapshot();
    // The filter is set before the boxes are told. In the other order the toggled box would find a
    // difference in slotAutoCbxToggled and start a snapshot and an analysis of its own.
    editFilter([&] { f->setAutoMode(true); });
    emit signalShowIsAutoMode(f->isAutoMode());
    if (ownStep)
        requestAnalysisStep();
    else
        requestAnalysis();
}

void CqvFilterInterfaceTonaquist::slotResetBtnClicked()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // The snapshot comes first, so that undo brings back the values from before the reset. The
    // edit mode is left before the defaults go in, and updateFromFilter then shows them in the
    // controls.
    takeSnapshot();
    if (mEditMode) slotToggleEditMode();
    editFilter([&] { f->resetToDefaults(); });
    updateFromFilter();
    emit signalUpdate();
    emitParameterChanged();
    // With auto mode among the defaults, the step stays open to take in the analysis; otherwise it
    // is complete here.
    if (f->isAutoMode())
        requestAnalysisStep();
    else
        slotEditEnded();
}
