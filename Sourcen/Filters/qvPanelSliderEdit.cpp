/*
 * Builds the slider and line-edit pair of a filter panel for whole-number and floating-point
 * ranges alike. Both public overloads hand their arguments unchanged to one template, so the two
 * validator types share one order of set-up and the same connections.
 */
#include "Filters/qvPanelSliderEdit.h"

#include "Control/qvFilterInterfaceBase.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderCodec.h"
#include "Widgets/qvSliderEdit.h"

#include <QtWidgets/QLineEdit>

namespace {
template <typename Validator>
CqvSliderEdit* makePair(CqvFilterInterfaceBase* panel, QAbstractSlider* slider, QLineEdit* edit,
    Validator* validator, CqvSliderCodec* codec, double value, QObject* parent)
{
    auto* pair = new CqvSliderEdit(slider, edit, parent);
    pair->setValidator(validator);
    pair->setCodec(codec);
    pair->setRange(validator);
    pair->setDecimals(validator);
    pair->setTrackingInterval(4000);
    // Set before the connection below exists, so the starting value cannot reach
    // slotSetDefaultValue through it; only later changes do.
    pair->setValueQuietly(value);
    QObject::connect(pair, qOverload<double>(&CqvSliderEdit::signalValueChanged), validator,
        qOverload<double>(&Validator::slotSetDefaultValue));
    // The parameter takes other QAbstractSlider types too. For one that is not a CqvSlider the
    // cast gives null and the click connection is left out.
    if (auto* clickable = qobject_cast<CqvSlider*>(slider))
        QObject::connect(clickable, &CqvSlider::signalClicked, panel,
            &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    return pair;
}
} // namespace

CqvSliderEdit* makePanelSliderEdit(CqvFilterInterfaceBase* panel, QAbstractSlider* slider, QLineEdit* edit,
    CqvIntValidator* validator, CqvSliderCodec* codec, double value, QObject* parent)
{
    return makePair(panel, slider, edit, validator, codec, value, parent);
}

CqvSliderEdit* makePanelSliderEdit(CqvFilterInterfaceBase* panel, QAbstractSlider* slider, QLineEdit* edit,
    CqvDoubleValidator* validator, CqvSliderCodec* codec, double value, QObject* parent)
{
    return makePair(panel, slider, edit, validator, codec, value, parent);
}
