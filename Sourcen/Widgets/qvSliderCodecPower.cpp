/*
 * Converts both ways over the same four segments and clamps input beyond them to the end values.
 */
#include "Widgets/qvSliderCodecPower.h"

CqvSliderCodecPower::CqvSliderCodecPower(QObject* parent) : CqvSliderCodec(parent) {}

double CqvSliderCodecPower::positionToValue(int p) const
{
    if (p < 0) return 0;
    if (p <= 50) return 2.0 * p;
    if (p <= 75) return 4.0 * p - 100;
    if (p <= 95) return 10.0 * p - 550;
    if (p <= 100) return 20.0 * p - 1500;
    return 500;
}

int CqvSliderCodecPower::valueToPosition(double value) const
{
    // Rounds first; the integer divisions then round down: 150 gives 50 / 4 + 50 = 62, which maps
    // back to 148.
    const int b = truncateToInt(value + 0.5);
    if (b < 0) return 0;
    if (b <= 100) return b / 2;
    if (b <= 200) return (b - 100) / 4 + 50;
    if (b <= 400) return (b - 200) / 10 + 75;
    if (b <= 500) return (b - 400) / 20 + 95;
    return 100;
}
