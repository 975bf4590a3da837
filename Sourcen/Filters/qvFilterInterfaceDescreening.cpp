/*
 * Links a descreening filter and its settings widgets by signals in both directions. An edit runs
 * from a widget to a slot, which stores the value under its parameter key, marks the filter
 * changed and asks for an update; the setter signals carry values back to the widgets. Two flags
 * steer these loops: mShowingFilter silences the value slots while the filter's values are being
 * shown, and mCustomFrequency decides whether a new ruling turns the screen type to Custom.
 * Presets and the reset send the same setter signals, so their values reach the filter by way of
 * the slots.
 */
#include "Filters/qvFilterInterfaceDescreening.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterDescreening.h"
#include "Filters/qvPanelFormParts.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Filters/qvPanelThread.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvSpinBox.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace {
const char* const kContext = "DescrWidget";

// The context has to be the one under which the form's texts are marked with QT_TRANSLATE_NOOP;
// with another one the lookup finds nothing and gives back the source text.
QString formText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The ruling of the named screen types 2 to 4.
int rulingOf(int type)
{
    // Every type but 2 and 3 yields 175, so the caller has to keep Custom (0) and Auto (1) away.
    // slotRasterChanged does so with its check for 2 to 4.
    return type == 2 ? 85 : type == 3 ? 133 : 175;
}

struct SqvPresetValues
{
    // One row per preset index. raster is an index of the screen-type box, not a ruling: preset 2
    // selects type 2, and that type then brings its 85 lpi through slotRasterChanged.
    int raster, threshold, softness, saturation;
};
// Presets 0 (Custom) and 1 (None) give the values of None.
const SqvPresetValues kPresets[4] = {{1, 0, 5, 0}, {1, 0, 5, 0}, {2, 40, 5, 40}, {3, 40, 5, 20}};

QLabel* rowLabel(
    QWidget* form, QGridLayout* grid, int row, const char* name, const char* text, const char* tip)
{
    auto* label = new QLabel(formText(text), form);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(formText(tip));
    grid->addWidget(label, row, 0);
    return label;
}
} // namespace

CqvFilterInterfaceDescreening::CqvFilterInterfaceDescreening(CqvFilterDescreening* filter)
    : CqvFilterInterfacePreview100(filter), mFilter(filter)
{ }

CqvFilterInterfaceDescreening::~CqvFilterInterfaceDescreening() = default;

void CqvFilterInterfaceDescreening::updateFromFilter()
{
    // The widgets take the filter's own values: nothing is written back, no screen type turns
    // Custom and no undo step is recorded (this runs while a step is undone or a preset loads).
    const bool wasShowing = mShowingFilter;
    // Each signal below can make a widget report a change back; with the flag set the value slots
    // return at once. The earlier value is put back afterwards instead of false, so that a nested
    // call does not end the guard of the outer one. slotCustomSetFrequency is not held back: a
    // ruling that changes here leaves mCustomFrequency set.
    mShowingFilter = true;
    emit signalSetMulti(mFilter->getSoftness());
    emit signalSetThreshold(mFilter->getThreshold());
    emit signalSetRaster(mFilter->getRaster());
    emit signalSetPresets(mFilter->getPreset());
    emit signalSetFrequency(int(mFilter->getFrequency()));
    emit signalSetSaturation(mFilter->getSaturation());
    mShowingFilter = wasShowing;
    updatePreviewMode();
}

void CqvFilterInterfaceDescreening::store(const char* key, int value)
{
    CqvParameterSet set;
    set.setValue(key, value);
    editFilter([&] { mFilter->setParameterHelper(set, true); });
}

void CqvFilterInterfaceDescreening::slotMultiChanged(int value)
{
    if (mShowingFilter) return;
    store("DescreeningMulti", value);
    markChangedAndUpdate();
}

void CqvFilterInterfaceDescreening::slotSaturationChanged(int value)
{
    if (mShowingFilter) return;
    store("DescreeningSaturation", value);
    markChangedAndUpdate();
}

void CqvFilterInterfaceDescreening::slotThresholdChanged(int value)
{
    if (mShowingFilter) return;
    store("DescreeningThreshold", value);
    markChangedAndUpdate();
}

void CqvFilterInterfaceDescreening::slotRasterChanged(int type)
{
    if (mShowingFilter) return;
    // Ends the echo when the box is set by code to the type the filter already has.
    if (type == mFilter->getRaster()) return;
    if (type == 0) {
        // Custom and Auto both leave the spin box as it is and differ in the flag: after Auto, the
        // next ruling that arrives keeps the screen type at Auto.
        mCustomFrequency = true;
    } else if (type == 1) {
        mCustomFrequency = false;
    } else if (type >= 2 && type <= 4) {
        mCustomFrequency = false;
        // With the flag cleared, slotFrequencyChanged takes the ruling without turning the type to
        // Custom. For type 3 the spin box is set to 133, and its valueChanged, if it changes at
        // all, passes the ruling on to be stored.
        emit signalSetFrequency(rulingOf(type));
        // The ruling is shown now, also when the spin box showed it already: the next edit of
        // the spin box makes the screen type Custom.
        mCustomFrequency = true;
    } else {
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
    }
    store("DescreeningRaster", type);
    markChangedAndUpdate();
}

void CqvFilterInterfaceDescreening::slotFrequencyChanged(int value)
{
    if (mShowingFilter) return;
    // When the spin box itself is the caller, it already shows this value and emits nothing
    // further; for another caller this line brings it along.
    if (mSpinRaster) mSpinRaster->setValue(value);
    // The screen-type box answers with slotRasterChanged(0), so Custom is stored before the new
    // ruling is.
    if (mCustomFrequency) emit signalSetRaster(0);
    mCustomFrequency = true;
    // Rulings less than 1 % apart are the same screen.
    if (std::fabs(1.0 - double(mFilter->getFrequency() / float(value))) > 0.01) {
        // With 133 stored, 134 gives 1 - 133/134 = 0.0075 and is dropped, while 135 gives 0.0148
        // and is stored. The division needs a value other than 0, which the spin box's range of 20
        // to 250 provides.
        store("DescreeningFrequency", value);
        markChangedAndUpdate();
    }
}

void CqvFilterInterfaceDescreening::slotCustomSetFrequency(int)
{
    mCustomFrequency = true;
}

void CqvFilterInterfaceDescreening::slotPresetsChanged(int preset)
{
    if (mShowingFilter) return;
    // Inside a reset the preset is part of the reset's undo step.
    const bool ownStep = !mInReset;
    if (ownStep) slotEditStarted();
    // Cleared so that a ruling the preset brings along is not taken for an edit by the user.
    mCustomFrequency = false;
    if (preset != mFilter->getPreset()) {
        if (preset >= 0 && preset <= 3) {
            const SqvPresetValues& v = kPresets[preset];
            // These signals come back as the slots of the single values, and each slot stores its
            // own value before the preset's index is stored below. Preset 2 thus ends with screen
            // type 2 at 85 lpi, threshold 40, softness 5 and saturation 40.
            emit signalSetRaster(v.raster);
            emit signalSetThreshold(v.threshold);
            emit signalSetMulti(v.softness);
            emit signalSetSaturation(v.saturation);
        } else {
            qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        }
        store("DescreeningPresets", preset);
        markChangedAndUpdate();
    }
    if (ownStep) slotEditEnded();
}

// The whole reset is one undo step: it opens here and closes after the last value, while mInReset
// keeps the preset from opening a second step inside it.
void CqvFilterInterfaceDescreening::slotSetDefaultValues()
{
    slotEditStarted();
    mInReset = true;
    mCustomFrequency = false;
    emit signalSetMulti(5);
    emit signalSetSaturation(0);
    emit signalSetThreshold(0);
    emit signalSetRaster(1);
    // Sent after the screen type and with the flag still clear, so that 133 does not turn Auto
    // into Custom.
    emit signalSetFrequency(133);
    // By now the other values equal those of preset None, so the signals that slotPresetsChanged
    // sends for it find nothing left to change.
    emit signalSetPresets(1);
    mInReset = false;
    slotEditEnded();
}

void CqvFilterInterfaceDescreening::showDetectedRuling(int linesPerInch)
{
    runOnPanelThread(this, [this, linesPerInch] {
        // The flag is cleared on the panel's thread, directly before the value goes out. Cleared
        // by the calling thread, it could be set again by an edit before the queued call runs. A
        // ruling more than 1 % off the stored one is stored by slotFrequencyChanged too.
        mCustomFrequency = false;
        emit signalSetFrequency(linesPerInch);
    });
}

QWidget* CqvFilterInterfaceDescreening::getWidget(int containerOnly)
{
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    // The bare container has no controls, yet it must still forward update requests;
    // Qt::UniqueConnection keeps a repeated call for the same widget from doubling them.
    if (containerOnly) {
        connect(this, &CqvFilterInterfaceBase::signalUpdate, widget,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
        return widget;
    }
    widget->setObjectName(QStringLiteral("DescrWidget"));
    widget->setWindowTitle(QStringLiteral("Form"));
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(6, 6, 6, 6);

    const SqvPanelPreviewRow preview = addPanelPreviewRow(widget, grid, 0, QStringLiteral("descr_"),
        QCoreApplication::translate("DescrWidget", "Switch to normal zoom, adjustments are not visible"),
        QCoreApplication::translate("DescrWidget", "Switch to 100% zoom, adjustments are visible"));
    preview.modeLabel->setText(QCoreApplication::translate("DescrWidget", "No Preview"));
    preview.options->addOption(tr("Auto scan 100%"),
        CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(mFilter->getTypeId()), this,
        SLOT(slotSetAuto100pPreview(bool)));
    preview.options->applyStyleSheet();
    preview.warning->loadAnimation(QStringLiteral(":/QV8_items/Animations/warning.gif"));
    preview.warning->setLoopCount(3);
    preview.warning->setDisplaySize(17, 16);

    rowLabel(widget, grid, 2, "descr_presets_LBL", QT_TRANSLATE_NOOP("DescrWidget", "Presets"),
        QT_TRANSLATE_NOOP("DescrWidget", "Select a preset"));
    auto* presets = new CqvComboBox(widget);
    presets->setObjectName(QStringLiteral("descr_presets_CBB"));
    presets->setToolTip(QCoreApplication::translate("DescrWidget", "Select a preset"));
    presets->addItems({QCoreApplication::translate("DescrWidget", "Custom"),
        QCoreApplication::translate("DescrWidget", "None"),
        QCoreApplication::translate("DescrWidget", "Retain text (Newspaper)"),
        QCoreApplication::translate("DescrWidget", "Retain text (Magazine)")});
    grid->addWidget(presets, 2, 1, 1, 2);

    rowLabel(widget, grid, 3, "descr_raster_LBL", QT_TRANSLATE_NOOP("DescrWidget", "Screen (lpi)"),
        QT_TRANSLATE_NOOP("DescrWidget", "Select screen type and resolution"));
    auto* rasterRow = new QHBoxLayout;
    auto* raster = new CqvComboBox(widget);
    raster->setObjectName(QStringLiteral("descr_raster_CBB"));
    raster->setToolTip(QCoreApplication::translate("DescrWidget", "Select screen type and resolution"));
    raster->addItems({QCoreApplication::translate("DescrWidget", "Custom"),
        QCoreApplication::translate("DescrWidget", "Auto"),
        QCoreApplication::translate("DescrWidget", "Newspaper (85 lpi)"),
        QCoreApplication::translate("DescrWidget", "Magazine (133 dpi)"),
        QCoreApplication::translate("DescrWidget", "Art Print (175 lpi)")});
    auto* spin = new CqvSpinBox(widget);
    spin->setObjectName(QStringLiteral("descr_raster_SPB"));
    spin->setRange(20, 250);
    spin->setValue(100);
    spin->setFixedWidth(44);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setToolTip(QCoreApplication::translate("DescrWidget", "Set screen value in lines per inch"));
    rasterRow->addWidget(raster, 1);
    rasterRow->addWidget(spin);
    grid->addLayout(rasterRow, 3, 1, 1, 2);

    const SqvPanelSliderRow multi = addPanelSliderRow(widget, grid, 4, QStringLiteral("descr_multi"),
        QCoreApplication::translate("DescrWidget", "Softness"),
        QCoreApplication::translate("DescrWidget", "Set softness level"),
        QCoreApplication::translate("DescrWidget", "Softness value"), 10, 0);
    // Softness has no zero: the slider is raised to 1 to agree with the validator's range of 1 to
    // 10 below.
    multi.slider->setMinimum(1);
    multi.slider->setPageStep(2);
    grid->addWidget(makeExpertSeparator(widget), 5, 0, 1, 3);
    // QT_TRANSLATE_NOOP marks the text and returns it unchanged; formText translates it where it
    // is used.
    const char* thresholdTip = QT_TRANSLATE_NOOP("DescrWidget",
        "Set threshold for Retain text filter, higher values retain more text but descreen less");
    const SqvPanelSliderRow threshold
        = addPanelSliderRow(widget, grid, 6, QStringLiteral("descr_expert_threshold"),
            QCoreApplication::translate("DescrWidget", "Text recognition"), formText(thresholdTip),
            formText(thresholdTip), 50, 0);
    threshold.slider->setPageStep(2);
    const char* saturationTip
        = QT_TRANSLATE_NOOP("DescrWidget", "Set saturation value to affect Retain text filter");
    const SqvPanelSliderRow saturation = addPanelSliderRow(widget, grid, 7,
        QStringLiteral("descr_expert_saturation"), QCoreApplication::translate("DescrWidget", "Saturation"),
        formText(saturationTip), formText(saturationTip), 50, 0);
    saturation.slider->setPageStep(1);

    struct SqvPair
    {
        // row refers to the locals above, so the table must not outlive this function. show is the
        // signal that sets the pair, slot the one that takes its changes, and the two must belong
        // to the same value.
        const SqvPanelSliderRow& row;
        int bottom, top, defaultValue, value, tracking;
        void (CqvFilterInterfaceDescreening::*show)(int);
        void (CqvFilterInterfaceDescreening::*slot)(int);
    };
    const SqvPair pairs[] = {
        {multi, 1, 10, 5, mFilter->getSoftness(), 0, &CqvFilterInterfaceDescreening::signalSetMulti,
            &CqvFilterInterfaceDescreening::slotMultiChanged},
        {threshold, 0, 50, 0, mFilter->getThreshold(), 2500,
            &CqvFilterInterfaceDescreening::signalSetThreshold,
            &CqvFilterInterfaceDescreening::slotThresholdChanged},
        {saturation, 0, 50, 0, mFilter->getSaturation(), 2500,
            &CqvFilterInterfaceDescreening::signalSetSaturation,
            &CqvFilterInterfaceDescreening::slotSaturationChanged},
    };
    for (const SqvPair& p : pairs) {
        auto* validator = new CqvIntValidator(p.bottom, p.top, widget);
        validator->slotSetDefaultValue(p.defaultValue);
        CqvSliderEdit* pair
            = makePanelSliderEdit(this, p.row.slider, p.row.edit, validator, nullptr, p.value, widget);
        // Softness reports with interval 0, text recognition and saturation with 2500, so those
        // two hold back their updates longer during an edit.
        pair->setTrackingInterval(p.tracking);
        pair->setFixupInterval(4000);
        connect(this, p.show, pair, qOverload<int>(&CqvSliderEdit::slotSetValue));
        connect(pair, qOverload<int>(&CqvSliderEdit::signalValueChanged), this, p.slot);
        connect(
            pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceDescreening::slotEditStarted);
        connect(pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceDescreening::slotEditEnded);
    }

    // The filter's values before the connections, so that building the widget records no step.
    mComboPresets = presets;
    mComboRaster = raster;
    mSpinRaster = spin;
    presets->setCurrentIndex(mFilter->getPreset());
    raster->setCurrentIndex(mFilter->getRaster());
    spin->setValue(int(mFilter->getFrequency()));
    // The ruling is shown: the next edit of the spin box makes the screen type Custom.
    mCustomFrequency = true;
    connect(this, &CqvFilterInterfaceDescreening::signalSetPresets, presets, &QComboBox::setCurrentIndex);
    connect(presets, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceDescreening::slotPresetsChanged);
    connect(this, &CqvFilterInterfaceDescreening::signalSetRaster, raster, &QComboBox::setCurrentIndex);
    connect(raster, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceDescreening::slotRasterChanged);
    connect(this, &CqvFilterInterfaceDescreening::signalSetFrequency, spin, &QSpinBox::setValue);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
        &CqvFilterInterfaceDescreening::slotFrequencyChanged);
    // Connected after slotFrequencyChanged, since Qt calls slots in the order of connection:
    // slotFrequencyChanged has to read the flag before this slot sets it. In the other order a
    // ruling brought by a screen type would turn that type to Custom.
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
        &CqvFilterInterfaceDescreening::slotCustomSetFrequency);

    connect(this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, preview.warning,
        &QWidget::setVisible);
    connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, preview.warning,
        &CqvAnimatedLabel::slotPlay);
    connectPreviewControls(
        preview.modeLabel, nullptr, preview.normal, preview.fullArea, preview.off, nullptr);
    updatePreviewMode();

    const SqvPanelButtonBar bar = addPanelButtonBar(widget, grid, 8, QStringLiteral("descr_"), kContext,
        QStringLiteral("GuideDescreen"), QStringLiteral("MovieDescreening"), 26,
        QT_TRANSLATE_NOOP("DescrWidget", "Reset values to default"));
    connect(bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceDescreening::slotSetDefaultValues);
    finishSettingsWidget(bar.expert, bar.save);
    // The expert rows exist by now, so they can be brought in line with the toggle's state.
    setExpertWidgetsVisible(bar.expert, bar.expert->isChecked());
    return widget;
}
