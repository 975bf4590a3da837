/*
 * Builds a filter panel with a preset list, three sliders and 100% preview controls, and carries
 * values between it and the filter. The filter holds fractions while the controls work in percent:
 * updateFromFilter multiplies by 100, storePercent divides again. A preset is sent to the sliders
 * by signal, and their change slots are the way back to the filter, so it depends on the
 * connections made in getWidget. Presets and reset run between slotEditStarted and slotEditEnded
 * to form one undo step.
 */
#include "Filters/qvFilterInterfacePLIX.h"

#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterPLIX.h"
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
#include "Widgets/qvSliderCodecScale.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {
// Looks up a text that the caller has marked with QT_TRANSLATE_NOOP under the same context. Qt
// returns the source text when there is no translation.
QString formText(const char* text)
{
    return QCoreApplication::translate("PLIXWidget", text);
}

// Both values are in percent, as the sliders show them, not the fractions the filter stores.
struct SqvPreset
{
    double power, threshold;
};
// The index is the position in the preset list: light, medium, strong. The strong one sits at the
// upper limits of both sliders, 100 and 10, so a larger value would also need wider rows and
// validators.
const SqvPreset kPresets[3] = {{40, 4}, {60, 6}, {100, 10}};
} // namespace

// The filter must not be null and has to outlive the panel, since the methods use mFilter without
// a test. The panel does not delete it.
CqvFilterInterfacePLIX::CqvFilterInterfacePLIX(CqvFilterPLIX* filter)
    : CqvFilterInterfacePreview100(filter), mFilter(filter)
{ }

CqvFilterInterfacePLIX::~CqvFilterInterfacePLIX() = default;

// Shows the filter's state and writes nothing itself. Radius and soft shadows go out as stored,
// the other values times 100, so a power of 0.5 is sent as 50.
void CqvFilterInterfacePLIX::updateFromFilter()
{
    const CqvFilterPLIX* f = mFilter;
    emit signalSetRadius(f->getFilterSize());
    emit signalSetThreshold(double(f->getThreshold()) * 100);
    emit signalSetPower(double(f->getSharpFilterPower()) * 100);
    emit signalSetOverSharp(double(f->getOverSharpLimit()) * 100);
    emit signalSetSharpBright(double(f->getSharpLimitWhite()) * 100);
    emit signalSetSharpDark(double(f->getSharpLimitBlack()) * 100);
    emit signalSetDarkLimit(double(f->getShadowLimit()) * 100);
    emit signalSetSoftShadows(f->getUseSoftShadow());
    updatePreviewMode();
}

// The common path of the percent slots: compare, store as a fraction through the given setter,
// mark and update. An incoming 50 with 0.5 stored is dropped, while 40 is stored as 0.4.
void CqvFilterInterfacePLIX::storePercent(float stored, double value, void (CqvFilterPLIX::*setter)(float))
{
    // An exact comparison, with the same double(stored) * 100 that updateFromFilter sends. Keep
    // both expressions alike, or a value that is only being shown would count as an edit.
    if (double(stored) * 100 == value) return;
    editFilter([&] { (mFilter->*setter)(float(value) / 100); });
    markChangedAndUpdate();
}

void CqvFilterInterfacePLIX::slotPowerChanged(double v)
{
    storePercent(mFilter->getSharpFilterPower(), v, &CqvFilterPLIX::setSharpFilterPower);
}

void CqvFilterInterfacePLIX::slotThresholdChanged(double v)
{
    storePercent(mFilter->getThreshold(), v, &CqvFilterPLIX::setThreshold);
}

void CqvFilterInterfacePLIX::slotDarkLimitChanged(double v)
{
    storePercent(mFilter->getShadowLimit(), v, &CqvFilterPLIX::setShadowLimit);
}

void CqvFilterInterfacePLIX::slotOverSharpChanged(double v)
{
    storePercent(mFilter->getOverSharpLimit(), v, &CqvFilterPLIX::setOverSharpLimit);
}

void CqvFilterInterfacePLIX::slotSharpBrightChanged(double v)
{
    storePercent(mFilter->getSharpLimitWhite(), v, &CqvFilterPLIX::setSharpLimitWhite);
}

void CqvFilterInterfacePLIX::slotSharpDarkChanged(double v)
{
    storePercent(mFilter->getSharpLimitBlack(), v, &CqvFilterPLIX::setSharpLimitBlack);
}

// The radius is not a percentage and is compared by ratio. With 1.0 stored, 1.005 differs by about
// 0.005 and is ignored, while 1.02 differs by about 0.02 and is stored.
void CqvFilterInterfacePLIX::slotRadiusChanged(double v)
{
    if (std::fabs(1.0 - double(mFilter->getFilterSize()) / v) <= 0.01) return;
    editFilter([&] { mFilter->setFilterSize(float(v)); });
    markChangedAndUpdate();
}

void CqvFilterInterfacePLIX::slotSoftShadowsChanged(int state)
{
    // The argument is a check state, so partly checked counts as on, just like checked.
    const bool on = state != 0;
    if (on == mFilter->getUseSoftShadow()) return;
    editFilter([&] { mFilter->setUseSoftShadow(on); });
    markChangedAndUpdate();
}

// Brackets the several value changes of a preset, so that one undo takes all of them back.
void CqvFilterInterfacePLIX::slotSetPreset(int index)
{
    slotEditStarted();
    applyPreset(index);
    slotEditEnded();
}

// Power, threshold and dark limit are not set on the filter directly here. The signals go to the
// slider pairs, and the pairs' signalValueChanged leads to the slots that store.
void CqvFilterInterfacePLIX::applyPreset(int index)
{
    // A combo box reports -1 when it has no current entry. Such an index changes no values but is
    // still handed to setPreset below.
    if (index >= 0 && index < 3) {
        emit signalSetPower(kPresets[index].power);
        emit signalSetThreshold(kPresets[index].threshold);
        // All presets share the dark limit 100, which is also the default value of its validator.
        emit signalSetDarkLimit(100);
        // Sends the filter's own values once more after the preset's, so the controls end up
        // showing what was really stored.
        updateFromFilter();
    }
    editFilter([&] { mFilter->setPreset(index); });
}

// One undo step: the preset's values without a hand-shake of their own.
void CqvFilterInterfacePLIX::slotSetDefaultValues()
{
    slotEditStarted();
    // Reset means the preset now selected in the filter, not a fixed one: with index 1 it goes
    // back to power 60 and threshold 6.
    applyPreset(mFilter->getPreset());
    slotEditEnded();
}

QWidget* CqvFilterInterfacePLIX::getWidget(int containerOnly)
{
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    // The container alone gets no controls, only the forwarding of signalUpdate. UniqueConnection
    // keeps a repeated call from connecting the same pair twice, which would deliver each update
    // twice.
    if (containerOnly) {
        connect(this, &CqvFilterInterfaceBase::signalUpdate, widget,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
        return widget;
    }
    widget->setObjectName(QStringLiteral("PLIXWidget"));
    widget->setWindowTitle(QStringLiteral("Form"));
    widget->resize(483, 489);
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(6, 6, 6, 6);

    const SqvPanelPreviewRow preview = addPanelPreviewRow(widget, grid, 1, QStringLiteral("plix_"),
        QCoreApplication::translate("PLIXWidget", "Switch to normal zoom, adjustments are not visible"),
        QCoreApplication::translate("PLIXWidget", "Switch to 100% zoom, adjustments are visible"));
    // The option starts with the setting stored for this filter type, and toggling it calls
    // slotSetAuto100pPreview.
    preview.options->addOption(tr("Auto scan 100%"),
        CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(mFilter->getTypeId()), this,
        SLOT(slotSetAuto100pPreview(bool)));
    preview.options->applyStyleSheet();

    auto* presetsLabel = new QLabel(QCoreApplication::translate("PLIXWidget", "Presets"), widget);
    presetsLabel->setObjectName(QStringLiteral("label"));
    presetsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    presetsLabel->setToolTip(QCoreApplication::translate("PLIXWidget", "Select a PLIX preset"));
    auto* presets = new CqvComboBox(widget);
    presets->setObjectName(QStringLiteral("plix_preset_CBB"));
    presets->setMinimumHeight(18);
    presets->setToolTip(QCoreApplication::translate("PLIXWidget", "Select a PLIX preset"));
    presets->addItems({QCoreApplication::translate("PLIXWidget", "Light PLIX"), QCoreApplication::translate("PLIXWidget", "Medium PLIX"), QCoreApplication::translate("PLIXWidget", "Strong PLIX")});
    grid->addWidget(presetsLabel, 3, 0);
    grid->addWidget(presets, 3, 1);
    grid->addWidget(makeExpertSeparator(widget), 4, 0, 1, 3);

    // The three slider rows have a container with a grid of their own, so their columns do not
    // depend on those of the preset row above.
    auto* head = new QWidget(widget);
    head->setObjectName(QStringLiteral("plix_expert_head_WDG"));
    auto* headGrid = new QGridLayout(head);
    headGrid->setObjectName(QStringLiteral("gridLayout_2"));
    headGrid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(head, 5, 0, 1, 3);
    // Adds one slider row to the head grid and evens out its looks. The texts come in as marked
    // source texts and are translated here.
    const auto row = [&](int r, const char* name, const char* text, const char* tip, const char* editTip, int maximum,
                         int ticks) {
        SqvPanelSliderRow made = addPanelSliderRow(head, headGrid, r, QLatin1String(name), formText(text),
            formText(tip), formText(editTip), maximum, ticks);
        made.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made.slider->setMinimumWidth(110);
        return made;
    };
    const SqvPanelSliderRow power = row(0, "plix_power", QT_TRANSLATE_NOOP("PLIXWidget", "Power"),
        QT_TRANSLATE_NOOP("PLIXWidget", "Set the power of PLIX effect - image might look artificial if set too high"),
        QT_TRANSLATE_NOOP("PLIXWidget", "Power value in %"), 100, 25);
    const SqvPanelSliderRow threshold = row(1, "plix_threshold", QT_TRANSLATE_NOOP("PLIXWidget", "Threshold"),
        QT_TRANSLATE_NOOP("PLIXWidget", "Set the threshold of noise detection. High values could result in detecting image details as noise"),
        QT_TRANSLATE_NOOP("PLIXWidget", "Treshold value"), 10, 10);
    const char* darkTip = QT_TRANSLATE_NOOP(
        "PLIXWidget", "Set threshold for excluding darker tones (with higher values) from being affected by PLIX");
    const SqvPanelSliderRow dark = row(2, "plix_expert_darklimit", QT_TRANSLATE_NOOP("PLIXWidget", "Dark Limit"), darkTip, darkTip, 100, 10);

    // Initial values before the connections, so that they write nothing back.
    presets->setCurrentIndex(mFilter->getPreset());
    // Each pair gets its validator and start value before the loop below connects it, so setting
    // the start value stores nothing in the filter.
    auto* darkValidator = new CqvIntValidator(0, 100, widget);
    darkValidator->slotSetDefaultValue(100);
    CqvSliderEdit* darkPair = makePanelSliderEdit(
        this, dark.slider, dark.edit, darkValidator, nullptr, double(mFilter->getShadowLimit()) * 100, widget);
    auto* powerValidator = new CqvIntValidator(0, 100, widget);
    // The same power as the light preset; the two have to be changed together.
    powerValidator->slotSetDefaultValue(40);
    CqvSliderEdit* powerPair = makePanelSliderEdit(this, power.slider, power.edit, powerValidator,
        new CqvSliderCodecPowerPLIX(widget), double(mFilter->getSharpFilterPower()) * 100, widget);
    auto* thresholdValidator = new CqvDoubleValidator(0, 10, 1, widget);
    // Computed like the values in updateFromFilter. 0.04f is slightly below 0.04, so the result is
    // about 3.9999999, exactly what a stored 0.04f is shown as, whereas a literal 4 would differ
    // from it.
    thresholdValidator->slotSetDefaultValue(double(0.04f) * 100);
    CqvSliderEdit* thresholdPair = makePanelSliderEdit(this, threshold.slider, threshold.edit, thresholdValidator,
        new CqvSliderCodecScale(0.1, widget), double(mFilter->getThreshold()) * 100, widget);

    // Ties a slider pair to its two directions: show is the signal that brings a value to the
    // pair, slot takes the user's value back. Another row needs one more entry in the table, not
    // more connect calls.
    struct SqvLink
    {
        CqvSliderEdit* pair;
        void (CqvFilterInterfacePLIX::*show)(double);
        void (CqvFilterInterfacePLIX::*slot)(double);
    };
    const SqvLink links[] = {
        {darkPair, &CqvFilterInterfacePLIX::signalSetDarkLimit, &CqvFilterInterfacePLIX::slotDarkLimitChanged},
        {powerPair, &CqvFilterInterfacePLIX::signalSetPower, &CqvFilterInterfacePLIX::slotPowerChanged},
        {thresholdPair, &CqvFilterInterfacePLIX::signalSetThreshold, &CqvFilterInterfacePLIX::slotThresholdChanged},
    };
    for (const SqvLink& l : links) {
        // Moves and valid keystrokes reach the filter at once; a text out of range waits 4 s.
        l.pair->setTrackingInterval(0);
        // The long delay leaves time to finish typing before a text that is out of range gets
        // corrected.
        l.pair->setFixupInterval(4000);
        connect(this, l.show, l.pair, qOverload<double>(&CqvSliderEdit::slotSetValue));
        connect(l.pair, qOverload<double>(&CqvSliderEdit::signalValueChanged), this, l.slot);
        // Start and end of an edit are passed on, so the many values of one drag fall between a
        // single start and end.
        connect(l.pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfacePLIX::slotEditStarted);
        connect(l.pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfacePLIX::slotEditEnded);
    }

    const SqvPanelButtonBar bar = addPanelButtonBar(widget, grid, 6, QStringLiteral("plix_"), "PLIXWidget",
        QStringLiteral("GuidePLIX"), QStringLiteral("MoviePLIX"), 27,
        QT_TRANSLATE_NOOP("PLIXWidget", "Reset values to default"));
    preview.warning->loadAnimation(QStringLiteral(":/QV8_items/Animations/warning.gif"));
    preview.warning->setLoopCount(3);
    preview.warning->setDisplaySize(17, 16);
    // Connected before updatePreviewMode runs below, so that the first state of the warning sign
    // is not lost.
    connect(this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, preview.warning, &QWidget::setVisible);
    connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, preview.warning,
        &CqvAnimatedLabel::slotPlay);
    connectPreviewControls(preview.modeLabel, nullptr, preview.normal, preview.fullArea, preview.off, nullptr);
    // Connected only after the list was set to the filter's preset. Otherwise opening the panel
    // would apply that preset and overwrite values the user had adjusted.
    connect(presets, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvFilterInterfacePLIX::slotSetPreset);
    updatePreviewMode();
    connect(bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfacePLIX::slotSetDefaultValues);
    finishSettingsWidget(bar.expert, bar.save);
    // Brings the expert part in line with the button's present state, since no click has happened
    // yet that would do it.
    setExpertWidgetsVisible(bar.expert, bar.expert->isChecked());
    return widget;
}
