/*
 * Repairs rejected input instead of leaving it: fixup() clamps a number to the range and replaces
 * anything else by a default value. The constructors pick that default, and the setters for the
 * range and the default clamp it again, so it can be inserted as it is.
 */
#include "Widgets/qvIntValidator.h"

#include "Widgets/qvSliderCodec.h"

#include <algorithm>

CqvIntValidator::CqvIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent)
{
    initDefault();
}

CqvIntValidator::CqvIntValidator(QObject* parent) : QIntValidator(parent)
{
    initDefault();
}

void CqvIntValidator::initDefault()
{
    // The number nearest 0 in the range: 5 for 5 to 10, -5 for -10 to -5, and 0 when the range
    // contains it.
    mDefaultValue = bottom() > 0 ? bottom() : (top() < 0 ? top() : 0);
}

void CqvIntValidator::clampDefault()
{
    // A default pushed along by a narrower range doesn't move back when the range widens again.
    mDefaultValue = std::max(bottom(), std::min(mDefaultValue, top()));
}

void CqvIntValidator::setBottom(int value)
{
    QIntValidator::setBottom(value);
    clampDefault();
}

void CqvIntValidator::setTop(int value)
{
    QIntValidator::setTop(value);
    clampDefault();
}

void CqvIntValidator::setRange(int bottomValue, int topValue)
{
    QIntValidator::setRange(bottomValue, topValue);
    clampDefault();
}

void CqvIntValidator::slotSetDefaultValue(int defaultValue)
{
    mDefaultValue = defaultValue;
    clampDefault();
}

void CqvIntValidator::slotSetDefaultValue(double defaultValue)
{
    slotSetDefaultValue(truncateToInt(defaultValue));
}

void CqvIntValidator::slotSetRange(int bottomValue, int topValue)
{
    setRange(bottomValue, topValue);
}

void CqvIntValidator::fixup(QString& input) const
{
    int pos = 0;
    if (QIntValidator::validate(input, pos) == Acceptable) return;
    bool ok = false;
    // Read wider than int, so that a number beyond the int range still clamps to a bound.
    const qlonglong number = input.toLongLong(&ok, 10);
    // In 1 to 50, 999 becomes 50 and 0 becomes 1, while empty text becomes the default.
    input.setNum(ok ? int(std::max<qlonglong>(bottom(), std::min<qlonglong>(number, top()))) : mDefaultValue);
}
