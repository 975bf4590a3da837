/*
 * Builds the settings panel of the sharpening filter and keeps the widgets, the filter's values
 * and the chosen preset level in step. getWidget() creates the form, fills it from the filter and
 * connects it. From then on a moved control ends in a slot that converts panel units to filter
 * units, stores the value through editFilter(), switches to the Custom level and asks for an
 * update. In the other direction updateWidgetsFromFilter() shows the filter's values with signals
 * blocked, so that nothing loops back. The widget pointers are cleared when the current widget is
 * destroyed, so code that touches them tests them first.
 */
#include "Filters/qvFilterInterfaceUSM.h"

#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterUSM.h"
#include "Filters/qvPanelFormParts.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderCodecPower.h"
#include "Widgets/qvSliderCodecScale.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace {
// Looks up at run time the strings that the rows table in setupUi() marks with QT_TRANSLATE_NOOP.
// The context has to be the same in both places, otherwise the lookup finds nothing and the
// English source text is shown.
QString formText(const char* text)
{
    return QCoreApplication::translate("USMWidget", text);
}

// The widgets of the form "USMWidget" that the panel wires.
struct SqvUSMForm
{
    // These pointers do not own their widgets. Qt deletes the widgets together with the form,
    // while this struct is just a local variable of getWidget().
    CqvToolButton* off100 = nullptr;
    CqvToolButton* preview100 = nullptr;
    CqvToolButton* preview100FullArea = nullptr;
    Cqv100PercentOptionButton* options = nullptr;
    CqvAnimatedLabel* warning = nullptr;
    QLabel* previewMode = nullptr;
    CqvComboBox* presets = nullptr;
    // Both arrays are indexed by EqvControl, so sliders[i] and edits[i] belong to the same
    // control.
    CqvSlider* sliders[CqvFilterInterfaceUSM::ControlCount] = {};
    CqvUndoLineEdit* edits[CqvFilterInterfaceUSM::ControlCount] = {};
    QCheckBox* softShadows = nullptr;
    CqvToolButton* save = nullptr;
    QAbstractButton* expert = nullptr;
    QAbstractButton* reset = nullptr;

    // Creates and places the widgets; getWidget() later connects them and shows the filter's
    // values.
    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("USMWidget"));
        form->setWindowTitle(QStringLiteral("Form"));
        form->resize(300, 484);
        // Child widgets without a locale of their own inherit this one, so locale-dependent
        // formatting in them does not follow the system setting.
        form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        auto* grid = new QGridLayout(form);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setContentsMargins(6, 6, 6, 6);

        const SqvPanelPreviewRow preview = addPanelPreviewRow(form, grid, 1, QString(),
            QCoreApplication::translate(
                "USMWidget", "Switch to normal zoom, adjustments are displayed by approximation"),
            QCoreApplication::translate(
                "USMWidget", "Switch to 100% zoom, adjustments are displayed in detail"));
        off100 = preview.off;
        preview100 = preview.normal;
        preview100FullArea = preview.fullArea;
        options = preview.options;
        warning = preview.warning;
        previewMode = preview.modeLabel;

        auto* presetsLabel = new QLabel(QCoreApplication::translate("USMWidget", "Presets"), form);
        presetsLabel->setObjectName(QStringLiteral("presets_LBL"));
        presets = new CqvComboBox(form);
        presets->setObjectName(QStringLiteral("presets_CBB"));
        presets->setMinimumHeight(20);
        presetsLabel->setToolTip(QCoreApplication::translate("USMWidget", "Select a preset"));
        presets->setToolTip(QCoreApplication::translate("USMWidget", "Select a preset"));
        grid->addWidget(presetsLabel, 3, 0);
        grid->addWidget(presets, 3, 1, 1, 2);

        struct SqvRow
        {
            const char* name;
            const char* text;
            const char* tip;
            // Null where the edit field shares the slider's tip.
            const char* editTip;
            // The row in the grid, which is independent of the position in the table: Dark Limit
            // is the last entry but sits in row 11, above Sharp Bright in row 12.
            int row;
            int maximum;
            int ticks;
        };
        // The entries must stand in the order of EqvControl, because the loop below uses the
        // position as the control's index. A swapped pair would connect a slider to the wrong slot
        // in getWidget().
        const SqvRow rows[CqvFilterInterfaceUSM::ControlCount] = {
            {"power", QT_TRANSLATE_NOOP("USMWidget", "Power"),
                QT_TRANSLATE_NOOP("USMWidget", "Set sharpening power"), nullptr, 5, 500, 25},
            {"radius", QT_TRANSLATE_NOOP("USMWidget", "Radius"),
                QT_TRANSLATE_NOOP("USMWidget", "Set size of effect radius"), nullptr, 6, 3, 0},
            {"threshold", QT_TRANSLATE_NOOP("USMWidget", "Threshold"),
                QT_TRANSLATE_NOOP("USMWidget", "Set minimum contrast threshold for applying sharpening"),
                nullptr, 8, 100, 1},
            {"_expert_oversharp", QT_TRANSLATE_NOOP("USMWidget", "Oversharp"),
                QT_TRANSLATE_NOOP("USMWidget", "Set strength of oversharpening"), nullptr, 10, 100, 10},
            {"_expert_sharpbright", QT_TRANSLATE_NOOP("USMWidget", "Sharp Bright"),
                QT_TRANSLATE_NOOP("USMWidget", "Set strength of sharpening bright halos"), nullptr, 12, 100,
                10},
            {"_expert_sharpdark", QT_TRANSLATE_NOOP("USMWidget", "Sharp Dark"),
                QT_TRANSLATE_NOOP("USMWidget", "Set strength of sharpening dark halos"),
                QT_TRANSLATE_NOOP("USMWidget", "Sharp dark value"), 13, 100, 10},
            {"_expert_darklimit", QT_TRANSLATE_NOOP("USMWidget", "Dark Limit"),
                QT_TRANSLATE_NOOP("USMWidget",
                    "Set threshold for excluding darker tones (with higher values) from being sharpened"),
                nullptr, 11, 100, 10},
        };
        for (int i = 0; i < CqvFilterInterfaceUSM::ControlCount; ++i) {
            const SqvRow& r = rows[i];
            const SqvPanelSliderRow row = addPanelSliderRow(form, grid, r.row, QLatin1String(r.name),
                formText(r.text), formText(r.tip), formText(r.editTip ? r.editTip : r.tip), r.maximum, r.ticks);
            // The trailing space is part of the lookup key, so this label tip is a different
            // translation entry from the slider's tip in the table.
            if (i == CqvFilterInterfaceUSM::Radius)
                row.label->setToolTip(QCoreApplication::translate("USMWidget", "Set size of effect radius "));
            // A page step moves the threshold by a single slider unit.
            if (i == CqvFilterInterfaceUSM::Threshold) row.slider->setPageStep(1);
            sliders[i] = row.slider;
            edits[i] = row.edit;
        }
        // Row 9 divides the basic controls in rows 5 to 8 from the expert controls in rows 10 to
        // 14.
        QWidget* separator = makeExpertSeparator(form);
        grid->addWidget(separator, 9, 0, 1, 3);

        auto* softLabel = new QLabel(QCoreApplication::translate("USMWidget", "Soft Shadows"), form);
        softLabel->setObjectName(QStringLiteral("_expert_softshadows_LBL"));
        softShadows = new QCheckBox(form);
        softShadows->setObjectName(QStringLiteral("_expert_softshadows_CKB"));
        softLabel->setToolTip(
            QCoreApplication::translate("USMWidget", "Activate/Deactivate softening of shadows"));
        softShadows->setToolTip(
            QCoreApplication::translate("USMWidget", "Activate/Deactivate softening of shadows"));
        grid->addWidget(softLabel, 14, 0);
        grid->addWidget(softShadows, 14, 1);

        const SqvPanelButtonBar bar
            = addPanelButtonBar(form, grid, 15, QString(), "USMWidget", QStringLiteral("GuideUSM"),
                QStringLiteral("MovieUSM"), 26, QT_TRANSLATE_NOOP("USMWidget", "Reset values to defaults"));
        bar.expert->setObjectName(QStringLiteral("_exp_PBN"));
        save = bar.save;
        expert = bar.expert;
        reset = bar.reset;
        // The empty row below the buttons takes up spare height, so the rows above stay packed at
        // the top.
        grid->setRowStretch(16, 1);
    }
};
} // namespace

// The filter is handed to the base class and also kept with its own type, so that usmFilter()
// needs no cast.
CqvFilterInterfaceUSM::CqvFilterInterfaceUSM(CqvFilterUSM* filter)
    : CqvFilterInterfacePreview100(filter), mFilter(filter)
{ }

CqvFilterInterfaceUSM::~CqvFilterInterfaceUSM() = default;

// The lower branch is linear, so 50 gives 0.25. The upper one bends up to the full range: 100
// gives 100^1 / 100 = 1.0. At the joint the result drops slightly, which means the mapping is not
// monotonic and cannot be inverted by a single formula.
float CqvFilterInterfaceUSM::thresholdOfControl(double x)
{
    if (x < 84) return float(x / 200);
    const float v = float(x);
    return powf(v, v / 100) / 100;
}

// Starts from the inverse of the linear branch, capped at its last value 83, and then tries each
// whole value of the curved branch. For 0.414 the start is lround(82.8) = 83 with an error of
// 0.001; 84 maps to 0.41342 and is nearer, so 84 is returned.
int CqvFilterInterfaceUSM::controlOfThreshold(float threshold)
{
    // Written as a negation so that NaN, for which every comparison is false, also yields 0.
    if (!(threshold > 0.0f)) return 0;
    // The branches overlap (83 gives 0.415, 84 gives 0.41342): the whole value of either
    // branch whose mapping comes nearest.
    int best = int(std::min<long>(std::lround(threshold * 200), 83));
    const auto error = [threshold](int x) { return std::fabs(thresholdOfControl(x) - threshold); };
    // The strict comparison keeps the lower control value on a tie. The curved branch has no
    // simple inverse, so its 17 values are tried one by one.
    for (int x = 84; x <= 100; ++x)
        if (error(x) < error(best)) best = x;
    return best;
}

// Replaces the current widget with a new one. The order matters: the filter is brought in line
// with its preset first, then the form is created, filled and connected, and the expert and
// preview states are applied last. With bare set, the result is a plain widget that only forwards
// updates.
QWidget* CqvFilterInterfaceUSM::getWidget(int bare)
{
    // Controls need not exist yet, since showControl() skips null entries. The bare path below
    // relies on this call, because it returns before the second one.
    applyPresetToPanel();
    // Once disconnected, the later destruction of the replaced widget no longer reaches
    // slotClearObjectPtrLevel0().
    if (mWidget) disconnect(mWidget, nullptr, this, nullptr);
    mWidget = beginSettingsWidget();
    connect(mWidget, &QObject::destroyed, this, &CqvFilterInterfaceUSM::slotClearObjectPtrLevel0);
    if (bare) {
        // The unique connection keeps a repeated call from adding a second forwarding to the same
        // widget, which would deliver each update twice.
        connect(this, &CqvFilterInterfaceBase::signalUpdate, mWidget,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
        return mWidget;
    }
    SqvUSMForm ui;
    ui.setupUi(mWidget);
    CqvFilterUSM* f = usmFilter();

    // The initial state of the option is looked up by the filter's type id, not per filter object.
    ui.options->addOption(tr("Auto scan 100%"),
        CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(f->getTypeId()), this,
        SLOT(slotSetAuto100pPreview(bool)));
    ui.options->applyStyleSheet();

    f->ensurePresets();
    mPresets = ui.presets;
    // marked for lupdate with the comment the lookup below gives
    const struct { const char* source; const char* comment; } levels[] = {QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "Less Auto Sharpness (-)", "Menu item in usm filters auto sharpness menu"),
        QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "Less Auto Sharpness", "Menu item in usm filters auto sharpness menu"),
        QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "Auto Sharpness", "Menu item in usm filters auto sharpness menu"),
        QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "More Auto Sharpness", "Menu item in usm filters auto sharpness menu"),
        QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "More Auto Sharpness (+)", "Menu item in usm filters auto sharpness menu"),
        QT_TRANSLATE_NOOP3("CqvFilterInterfaceUSM", "Custom", "Menu item in usm filters auto sharpness menu")};
    // The position of an item is its preset level: slotPresetsChanged() passes the index straight
    // to setPreset(), and "Custom" at position 5 has to match customLevel. Reordering the texts
    // would change what each entry selects.
    for (int i = 0; i < 6; ++i)
        mPresets->addItem(tr(levels[i].source, levels[i].comment), i);
    // Set before the connection below, so that showing the current level does not count as a
    // choice by the user.
    mPresets->setCurrentIndex(f->getPreset());
    applyPresetToPanel();
    connect(mPresets, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceUSM::slotPresetsChanged);

    using Slot = void (CqvFilterInterfaceUSM::*)(double);
    // In the order of EqvControl, like mControls. Each slot receives the value in panel units and
    // converts it itself.
    const Slot valueSlots[ControlCount] = {&CqvFilterInterfaceUSM::slotPowerChanged,
        &CqvFilterInterfaceUSM::slotRadiusChanged, &CqvFilterInterfaceUSM::slotThresholdChanged,
        &CqvFilterInterfaceUSM::slotOverSharpChanged, &CqvFilterInterfaceUSM::slotSharpBrightChanged,
        &CqvFilterInterfaceUSM::slotSharpDarkChanged, &CqvFilterInterfaceUSM::slotDarkLimitChanged};
    // Panel units, matching what slotSetDefaultValues() stores: power 100 stands for 1.0,
    // Oversharp 20 for 0.2. The two places have to be changed together.
    const int defaults[ControlCount] = {100, 1, 0, 20, 50, 50, 100};
    for (int i = 0; i < ControlCount; ++i) {
        CqvSlider* slider = ui.sliders[i];
        CqvSliderEdit* pair = nullptr;
        // Radius is the one control with fractional values. Its panel value is the filter value
        // itself, while the whole-number controls are divided by 100 or go through
        // thresholdOfControl().
        if (i == Radius) {
            auto* validator = new CqvDoubleValidator(0.1, 4.0, 1, slider);
            validator->slotSetDefaultValue(1.0);
            pair = makePanelSliderEdit(this, slider, ui.edits[i], validator, new CqvSliderCodecScale(0.1, slider),
                f->getFilterSize(), mWidget);
        } else {
            // Power reaches 500, which is stored as 5.0; the other whole-number controls end at
            // 100.
            auto* validator = new CqvIntValidator(0, i == Power ? 500 : 100, slider);
            validator->slotSetDefaultValue(defaults[i]);
            CqvSliderCodec* codec = i == Power ? static_cast<CqvSliderCodec*>(new CqvSliderCodecPower(slider))
                : i == Threshold              ? new CqvSliderCodecScale(1.0, slider)
                                              : nullptr;
            pair = makePanelSliderEdit(this, slider, ui.edits[i], validator, codec, 0.0, mWidget);
        }
        mControls[i] = pair;
        connect(pair, qOverload<double>(&CqvSliderEdit::signalValueChanged), this, valueSlots[i]);
        // The start and end signals of the pair bracket its value changes in the same way as the
        // checkbox and menu slots call slotEditStarted() and slotEditEnded() themselves.
        connect(pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceUSM::slotEditStarted);
        connect(pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceUSM::slotEditEnded);
    }
    mSoftShadows = ui.softShadows;
    // Needs mControls and mSoftShadows to be set, since null controls are skipped without notice.
    updateWidgetsFromFilter();
    connect(mSoftShadows, &QCheckBox::stateChanged, this, &CqvFilterInterfaceUSM::slotSoftShadowsChanged);

    ui.warning->loadAnimation(QStringLiteral(":/QV8_items/Animations/warning.gif"));
    ui.warning->setLoopCount(3);
    ui.warning->setDisplaySize(17, 16);
    connect(this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, ui.warning, &QWidget::setVisible);
    connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, ui.warning, &CqvAnimatedLabel::slotPlay);
    connectPreviewControls(ui.previewMode, nullptr, ui.preview100, ui.preview100FullArea, ui.off100, nullptr);
    connect(ui.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceUSM::slotSetDefaultValues);
    // expert toggle, save menu, movie and help handlers, update forwarding, updateFromFilter
    QWidget* widget = finishSettingsWidget(ui.expert, ui.save);
    // Connecting a signal does not replay the button's present state, so the initial visibility is
    // applied by hand.
    setExpertWidgetsVisible(ui.expert, ui.expert->isChecked());
    updatePreviewMode();
    return widget;
}

// Refreshes the panel after the filter was changed from elsewhere. On the Custom level the
// filter's own values are shown; calling applyPresetToPanel() there could overwrite them with the
// remembered ones. On the other levels the preset is applied again, which also writes to the
// filter.
void CqvFilterInterfaceUSM::updateFromFilter()
{
    if (!mPresets) return;
    {
        // Without the block, the new index would run slotPresetsChanged() as if the user had
        // picked it.
        const QSignalBlocker block(mPresets);
        mPresets->setCurrentIndex(usmFilter()->getPreset());
    }
    if (usmFilter()->getPreset() == customLevel)
        updateWidgetsFromFilter();
    else
        applyPresetToPanel();
    updatePreviewMode();
}

// Shows a value, given in panel units, without reporting it as an edit. If the signal got through,
// the rounded panel value could be written back to the filter and switch the preset to Custom.
void CqvFilterInterfaceUSM::showControl(EqvControl which, double value)
{
    if (CqvSliderEdit* pair = mControls[which]) {
        const QSignalBlocker block(pair);
        pair->setValueQuietly(value);
    }
}

// Converts each filter value to panel units, the reverse of the slots below: 1.5 for power is
// shown as 150. The threshold goes to the nearest whole control value, so what is shown may differ
// slightly from what the filter holds.
void CqvFilterInterfaceUSM::updateWidgetsFromFilter()
{
    const CqvFilterUSM* f = usmFilter();
    showControl(Power, f->getSharpFilterPower() * 100.0);
    showControl(Radius, f->getFilterSize());
    showControl(Threshold, controlOfThreshold(f->getThreshold()));
    showControl(OverSharp, f->getOverSharpLimit() * 100.0);
    showControl(SharpBright, f->getSharpLimitWhite() * 100.0);
    showControl(SharpDark, f->getSharpLimitBlack() * 100.0);
    showControl(DarkLimit, f->getShadowLimit() * 100.0);
    if (mSoftShadows) {
        const QSignalBlocker block(mSoftShadows);
        mSoftShadows->setChecked(f->getUseSoftShadow());
    }
}

// Marks the present values as set by hand. It sets the level directly and does not call
// applyPresetToPanel(), which would replace the edit just made with the remembered values.
void CqvFilterInterfaceUSM::switchToCustom()
{
    // isVisibleTo() asks whether the menu would show if its window did, so a window that is not
    // open yet does not count as a hidden menu.
    if (!usmFilter()->hasPresets() || !mPresets || !mPresets->isVisibleTo(mPresets->window())) return;
    editFilter([&] { usmFilter()->setPreset(customLevel); });
    // The filter already has the new level, so the menu only has to follow; a signal here would
    // start another edit inside the running one.
    const QSignalBlocker block(mPresets);
    mPresets->setCurrentIndex(customLevel);
}

// The exact comparison works for repeated signals because the same control value always converts
// to the same float. The value is stored before the update is requested, so the update sees it.
void CqvFilterInterfaceUSM::storeIfDiffers(float current, float value, void (CqvFilterUSM::*setter)(float))
{
    if (value == current) return;
    editFilter([&] { (usmFilter()->*setter)(value); });
    switchToCustom();
    markChangedAndUpdate();
}

void CqvFilterInterfaceUSM::setRadiusIfDiffers(double value)
{
    if (value <= 0.0 || std::fabs(1.0 - usmFilter()->getFilterSize() / value) <= 0.01) return;
    editFilter([&] { usmFilter()->setFilterSize(float(value)); });
}

void CqvFilterInterfaceUSM::slotPowerChanged(double value)
{
    storeIfDiffers(usmFilter()->getSharpFilterPower(), float(value) / 100, &CqvFilterUSM::setSharpFilterPower);
}

void CqvFilterInterfaceUSM::slotOverSharpChanged(double value)
{
    storeIfDiffers(usmFilter()->getOverSharpLimit(), float(value) / 100, &CqvFilterUSM::setOverSharpLimit);
}

void CqvFilterInterfaceUSM::slotSharpBrightChanged(double value)
{
    storeIfDiffers(usmFilter()->getSharpLimitWhite(), float(value) / 100, &CqvFilterUSM::setSharpLimitWhite);
}

void CqvFilterInterfaceUSM::slotSharpDarkChanged(double value)
{
    storeIfDiffers(usmFilter()->getSharpLimitBlack(), float(value) / 100, &CqvFilterUSM::setSharpLimitBlack);
}

void CqvFilterInterfaceUSM::slotDarkLimitChanged(double value)
{
    storeIfDiffers(usmFilter()->getShadowLimit(), float(value) / 100, &CqvFilterUSM::setShadowLimit);
}

void CqvFilterInterfaceUSM::slotThresholdChanged(double value)
{
    storeIfDiffers(usmFilter()->getThreshold(), thresholdOfControl(value), &CqvFilterUSM::setThreshold);
}

// Whether the radius was stored is seen by comparing the filter's value before and after, because
// setRadiusIfDiffers() returns nothing. A change within its tolerance therefore leaves the preset
// level alone.
void CqvFilterInterfaceUSM::slotRadiusChanged(double value)
{
    const float before = usmFilter()->getFilterSize();
    setRadiusIfDiffers(value);
    if (usmFilter()->getFilterSize() == before) return;
    switchToCustom();
    markChangedAndUpdate();
}

// A checkbox has no edit signals like those of a slider pair, so this slot marks the start and end
// of the edit itself.
void CqvFilterInterfaceUSM::slotSoftShadowsChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    if (on == usmFilter()->getUseSoftShadow()) return;
    slotEditStarted();
    editFilter([&] { usmFilter()->setUseSoftShadow(on); });
    switchToCustom();
    markChangedAndUpdate();
    slotEditEnded();
}

// Moves the filter to the level with the chosen index. Picking the level that is already set
// changes no values.
void CqvFilterInterfaceUSM::slotPresetsChanged(int index)
{
    slotEditStarted();
    CqvFilterUSM* f = usmFilter();
    if (index != f->getPreset()) {
        // The hand-set values must be saved before the level changes, because applyPresetToPanel()
        // then overwrites them in the filter. They are kept in panel units, except for the radius:
        // a power of 1.5 is remembered as 150. The radius above zero also marks the record as
        // filled.
        if (f->getPreset() == customLevel) {
            mRemembered.radius = f->getFilterSize();
            mRemembered.threshold = controlOfThreshold(f->getThreshold());
            mRemembered.power = int(f->getSharpFilterPower() * 100);
            mRemembered.overSharp = int(f->getOverSharpLimit() * 100);
            mRemembered.sharpBright = int(f->getSharpLimitWhite() * 100);
            mRemembered.sharpDark = int(f->getSharpLimitBlack() * 100);
            mRemembered.softShadows = f->getUseSoftShadow();
            mRemembered.darkLimit = int(f->getShadowLimit() * 100);
        }
        editFilter([&] { f->setPreset(index); });
        applyPresetToPanel();
    }
    slotEditEnded();
}

// Makes the filter's values follow its level, then refreshes the controls. Custom restores the
// remembered values; the other levels take theirs from applyPreset(). A filter without presets is
// left untouched and no update is requested.
void CqvFilterInterfaceUSM::applyPresetToPanel()
{
    CqvFilterUSM* f = usmFilter();
    if (!f->hasPresets()) return;
    if (f->getPreset() == customLevel) {
        // As long as nothing is remembered, Custom simply goes on with the values the filter has,
        // for example those of the level chosen before.
        if (mRemembered.radius > 0.0) {
            const SqvRemembered& r = mRemembered;
            setRadiusIfDiffers(r.radius);
            editFilter([&] {
                // Calls a setter only for a value that really differs, so unchanged parameters are
                // not written again.
                const auto put = [](float current, float value, void (CqvFilterUSM::*setter)(float), CqvFilterUSM* u) {
                    if (current != value) (u->*setter)(value);
                };
                // Remembered panel units are converted back the way the slots do it: a threshold
                // of 50 becomes 0.25.
                put(f->getThreshold(), thresholdOfControl(r.threshold), &CqvFilterUSM::setThreshold, f);
                put(f->getSharpFilterPower(), float(r.power) / 100, &CqvFilterUSM::setSharpFilterPower, f);
                put(f->getOverSharpLimit(), float(r.overSharp) / 100, &CqvFilterUSM::setOverSharpLimit, f);
                put(f->getSharpLimitWhite(), float(r.sharpBright) / 100, &CqvFilterUSM::setSharpLimitWhite, f);
                put(f->getSharpLimitBlack(), float(r.sharpDark) / 100, &CqvFilterUSM::setSharpLimitBlack, f);
                put(f->getShadowLimit(), float(r.darkLimit) / 100, &CqvFilterUSM::setShadowLimit, f);
                if (f->getUseSoftShadow() != r.softShadows) f->setUseSoftShadow(r.softShadows);
            });
            updateWidgetsFromFilter();
        }
    } else {
        editFilter([&] { f->applyPreset(); });
        updateWidgetsFromFilter();
    }
    markChangedAndUpdate();
}

// Restores the defaults as one edit with a single update at the end. The level goes to Custom
// first, since the defaults are not tied to one of the automatic strengths.
void CqvFilterInterfaceUSM::slotSetDefaultValues()
{
    slotEditStarted();
    switchToCustom();
    CqvFilterUSM* f = usmFilter();
    // Stays outside the block below because it opens its own editFilter() call.
    setRadiusIfDiffers(1.0);
    editFilter([&] {
        if (f->getSharpFilterPower() != 1.0f) f->setSharpFilterPower(1.0f);
        if (f->getThreshold() != thresholdOfControl(0)) f->setThreshold(thresholdOfControl(0));
        if (f->getOverSharpLimit() != 0.2f) f->setOverSharpLimit(0.2f);
        if (f->getSharpLimitWhite() != 0.5f) f->setSharpLimitWhite(0.5f);
        if (f->getSharpLimitBlack() != 0.5f) f->setSharpLimitBlack(0.5f);
        if (f->getShadowLimit() != 1.0f) f->setShadowLimit(1.0f);
        f->setUseSoftShadow(false);
    });
    updateWidgetsFromFilter();
    markChangedAndUpdate();
    slotEditEnded();
}

// Runs when a widget is destroyed. After it, updateFromFilter() and showControl() do nothing until
// getWidget() builds a new form; the remembered Custom values survive.
void CqvFilterInterfaceUSM::slotClearObjectPtrLevel0()
{
    // Destruction of a widget that is no longer the current one must not clear the pointers to its
    // successor.
    if (sender() != mWidget) return;
    mWidget = nullptr;
    mPresets = nullptr;
    mSoftShadows = nullptr;
    mControls.fill(nullptr);
}
