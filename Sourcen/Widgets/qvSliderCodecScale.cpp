/*
 * With scale 0.5, value 2.7 becomes 5.4 and so position 5, which maps back to 2.5.
 */
#include "Widgets/qvSliderCodecScale.h"

CqvSliderCodecScale::CqvSliderCodecScale(double scale, QObject* parent) : CqvSliderCodec(parent), mScale(scale) {}

int CqvSliderCodecScale::valueToPosition(double value) const
{
    return truncateToInt(value / mScale);
}

double CqvSliderCodecScale::positionToValue(int position) const
{
    return position * mScale;
}
