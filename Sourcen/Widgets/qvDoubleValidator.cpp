/*
 * Checks a number against a range and repairs texts that fail. The default value is kept inside
 * the range: each change of a bound first updates the base class and then clamps the default to
 * the new bounds.
 */
#include "Widgets/qvDoubleValidator.h"

#include <algorithm>
#include <cmath>

namespace {
// Equal within a relative 1e-12, so a bound that went through text and back still counts.
bool fuzzyEqual(double a, double b)
{
    // The tolerance scales with the smaller magnitude: about 1e-10 around 100, and none at 0,
    // where only an exact 0 is equal.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}
} // namespace

CqvDoubleValidator::CqvDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    initDefault();
}

CqvDoubleValidator::CqvDoubleValidator(QObject* parent) : QDoubleValidator(parent)
{
    initDefault();
}

void CqvDoubleValidator::initDefault()
{
    setNotation(StandardNotation);
    // The number nearest to 0 inside the range.
    mDefaultValue = bottom() > 0 ? bottom() : (top() < 0 ? top() : 0.0);
}

void CqvDoubleValidator::clampDefault()
{
    // The earlier default is not restored when the range widens again: 0 becomes 2 with a bottom
    // of 2 and stays 2 after the bottom returns to 0.
    mDefaultValue = std::max(bottom(), std::min(mDefaultValue, top()));
}

void CqvDoubleValidator::setBottom(double value)
{
    QDoubleValidator::setBottom(value);
    clampDefault();
}

void CqvDoubleValidator::setTop(double value)
{
    QDoubleValidator::setTop(value);
    clampDefault();
}

void CqvDoubleValidator::setRange(double bottomValue, double topValue, int decimalCount)
{
    QDoubleValidator::setRange(bottomValue, topValue, decimalCount);
    clampDefault();
}

void CqvDoubleValidator::slotSetDefaultValue(double defaultValue)
{
    mDefaultValue = defaultValue;
    clampDefault();
}

void CqvDoubleValidator::slotSetRange(double bottomValue, double topValue, int decimalCount)
{
    setRange(bottomValue, topValue, decimalCount);
}

QValidator::State CqvDoubleValidator::validate(QString& input, int&) const
{
    // Reads a decimal point whatever the locale, and gives 0 when the conversion fails.
    const double number = input.toDouble();
    const bool aboveBottom = number > bottom() || fuzzyEqual(number, bottom());
    const bool belowTop = number < top() || fuzzyEqual(number, top());
    return aboveBottom && belowTop ? Acceptable : Invalid;
}

void CqvDoubleValidator::fixup(QString& input) const
{
    int pos = 0;
    if (validate(input, pos) == Acceptable) return;
    bool ok = false;
    const double number = input.toDouble(&ok);
    // For a range of 5 to 10 with the initial default, "abc" becomes "5", "3" becomes "5" and "12"
    // becomes "10".
    if (!ok)
        input.setNum(mDefaultValue, 'g', 6);
    else if (number < bottom())
        input.setNum(bottom(), 'g', 6);
    else if (number > top())
        input.setNum(top(), 'g', 6);
    else
        input.setNum(number, notation() == ScientificNotation ? 'E' : 'f', decimals());
}
