/*
 * Keeps the saturation filter and the widgets that show it in step. The filter holds the only copy
 * of the values, and the getters ask it each time. Setters go through two store helpers that write
 * just real differences and report whether they did, and the change signals follow only then,
 * which ends the loop when a widget echoes a value back. The factor and the slider's integer scale
 * are two views of one number, converted in legacyOf and back in setLegacySaturation.
 */
#include "Filters/qvFilterInterfaceSaturation.h"

#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterSaturation.h"
#include "Filters/qvFilterWidgetSaturation.h"
#include "Widgets/qvQToggle.h"

#include <QtWidgets/QVBoxLayout>

#include <cmath>

CqvFilterInterfaceSaturation::CqvFilterInterfaceSaturation(CqvFilterSaturation* filter)
    : CqvFilterInterfaceBase(filter)
{
    connect(this, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
    connect(this, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
}

CqvFilterInterfaceSaturation::~CqvFilterInterfaceSaturation() = default;

// The cast relies on the constructor, which accepts no other filter type. A null filter stays
// null, and callers test for it.
CqvFilterSaturation* CqvFilterInterfaceSaturation::saturationFilter() const
{
    return static_cast<CqvFilterSaturation*>(getFilter());
}

int CqvFilterInterfaceSaturation::legacyOf(float factor)
{
    // 1.06f is 1.0599999: without the rounding a typed 3 would read back as 2.
    const double product = std::round(double(factor * 50.0f) * 10000.0) / 10000.0;
    // The cast cuts toward zero: 1.13 gives 56.5 - 50 = 6.5 and so 6, while 0.99 gives -0.5 and so
    // 0. The factors 0 to 4 cover -50 to 150.
    return int(product - 50.0);
}

// Without a filter this gives 1, the same value a reset stores, and the slider scale then reads 0.
float CqvFilterInterfaceSaturation::saturation() const
{
    const CqvFilterSaturation* filter = saturationFilter();
    return filter ? filter->getSaturation() : 1.0f;
}

bool CqvFilterInterfaceSaturation::adaptive() const
{
    const CqvFilterSaturation* filter = saturationFilter();
    return filter ? filter->isAdaptive() : true;
}

int CqvFilterInterfaceSaturation::legacySaturation() const
{
    return legacyOf(saturation());
}

// Emits every value whether or not it changed, so that newly connected widgets are filled. Echoes
// from them end in the setters, which find the value already stored.
void CqvFilterInterfaceSaturation::updateFromFilter()
{
    const CqvFilterSaturation* filter = saturationFilter();
    if (!filter) return;
    const float factor = filter->getSaturation();
    emit legacySaturationChanged(legacyOf(factor));
    emit saturationChanged(factor);
    emit adaptiveChanged(filter->isAdaptive());
    emit signalPicSetActive(filter->isPicSetActive());
}

QWidget* CqvFilterInterfaceSaturation::getWidget(int bare)
{
    const auto setUp = [this](CqvFilterWidgetSaturation* widget) {
        // Found by object name, so the name has to match the one given in
        // CqvFilterWidgetSaturation; the pointer is used at once.
        auto* toggle = widget->findChild<CqvQToggle*>(QStringLiteral("sat_adapt_PBN"));
        toggle->setTexts(QStringLiteral("C"), QStringLiteral("A"));
        connect(this, SIGNAL(adaptiveChanged(bool)), toggle, SLOT(slotSetState(bool)));
        connect(this, SIGNAL(adaptiveChanged(bool)), toggle, SLOT(setChecked(bool)));
    };
    if (bare) {
        auto* widget = new CqvFilterWidgetSaturation(this);
        setUp(widget);
        // Comes after setUp, because a signal emitted before the toggle is connected would not
        // reach it.
        updateFromFilter();
        return widget;
    }
    // The movie button goes to the panel's movie handler (finishSettingsWidget).
    CqvSignalForwardingWidget* container = beginSettingsWidget();
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new CqvFilterWidgetSaturation(this, container);
    layout->addWidget(widget);
    setUp(widget);
    return finishSettingsWidget(nullptr, nullptr);
}

bool CqvFilterInterfaceSaturation::storeSaturation(float saturation)
{
    CqvFilterSaturation* filter = saturationFilter();
    if (!filter) return false;
    // Limits the factor to 0 to 4: 5.5 becomes 4 and -1 becomes 0. The test is written as "greater
    // than 0" so that NaN, which fails every comparison, also ends as 0.
    const float factor = saturation > 0.0f ? std::min(saturation, 4.0f) : 0.0f;
    // Compares the limited value, so asking for 5.5 while 4 is stored counts as no change.
    if (factor == filter->getSaturation()) return false;
    editFilter([&] {
        filter->setSaturation(factor);
        filter->setChanged(true);
    });
    return true;
}

bool CqvFilterInterfaceSaturation::storeAdaptive(bool adapt)
{
    CqvFilterSaturation* filter = saturationFilter();
    if (!filter || adapt == filter->isAdaptive()) return false;
    editFilter([&] {
        filter->setAdaptive(adapt);
        filter->setChanged(true);
    });
    return true;
}

void CqvFilterInterfaceSaturation::setSaturation(float saturation)
{
    if (!storeSaturation(saturation)) return;
    // Read back so that the signals carry what was stored: a request for 5.5 announces 4 and, on
    // the slider scale, 150.
    const float factor = saturationFilter()->getSaturation();
    emit signalUpdate();
    emit saturationChanged(factor);
    emit legacySaturationChanged(legacyOf(factor));
}

void CqvFilterInterfaceSaturation::setAdaptive(bool adapt)
{
    if (!getFilter()) return;
    slotEditStarted();
    if (!storeAdaptive(adapt)) return;
    emit signalUpdate();
    emit adaptiveChanged(adapt);
    slotEditEnded();
}

void CqvFilterInterfaceSaturation::resetSaturation()
{
    setSaturation(1.0f);
}

void CqvFilterInterfaceSaturation::resetAdaptive()
{
    setAdaptive(true);
}

void CqvFilterInterfaceSaturation::setLegacySaturation(int ls)
{
    // The slider echoes every factor the panel shows: a factor between two legacy steps
    // (1.13 shows 6) stays as it is.
    if (ls == legacySaturation()) return;
    // The inverse of legacyOf for whole steps: 3 gives 53 / 50 = 1.06 and -50 gives 0. A value
    // above 150 is limited by storeSaturation.
    setSaturation(float(ls + 50) / 50.0f);
}

void CqvFilterInterfaceSaturation::resetToDefaultValues()
{
    if (!getFilter()) return;
    slotEditStarted();
    // Two separate statements, because joining the calls with || would skip the second store
    // whenever the first one changed something.
    const bool factorChanged = storeSaturation(1.0f);
    const bool flagChanged = storeAdaptive(true);
    if (!factorChanged && !flagChanged) return;
    emit signalUpdate();
    if (factorChanged) {
        emit saturationChanged(1.0f);
        emit legacySaturationChanged(0);
    }
    if (flagChanged) emit adaptiveChanged(true);
    slotEditEnded();
}
