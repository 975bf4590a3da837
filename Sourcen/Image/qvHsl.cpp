/*
 * Converts colours between RGB and HSL in double precision, with hue as a fraction of a full turn.
 */
#include "Image/qvHsl.h"

double hslHueComponent(double p, double q, double t)
{
    // One wrap is enough for hues of 0 to 1, since hslToRgb shifts them by about a third at most.
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (6.0 * t < 1.0) return (q - p) * 6.0 * t + p;
    if (2.0 * t < 1.0) return q;
    if (3.0 * t < 2.0) return (q - p) * (0.666666666 - t) * 6.0 + p;
    return p;
}

SqvRgbD hslToRgb(double hue, double saturation, double lightness)
{
    if (saturation == 0.0) return {lightness, lightness, lightness};
    const double q = lightness < 0.5 ? (saturation + 1.0) * lightness : saturation + lightness - saturation * lightness;
    // p and q are the lowest and highest channel: saturation 1 at lightness 0.5 gives 0 and 1.
    const double p = 2.0 * lightness - q;
    return {hslHueComponent(p, q, hue + 0.3333333333), hslHueComponent(p, q, hue),
        hslHueComponent(p, q, hue - 0.3333333333)};
}

SqvHslD rgbToHsl(double red, double green, double blue)
{
    double max = red > green ? red : green;
    if (blue > max) max = blue;
    double min = red < green ? red : green;
    if (blue < min) min = blue;
    SqvHslD hsl;
    hsl.lightness = (max + min) * 0.5;
    if (hsl.lightness <= 0.0) return hsl;
    const double delta = max - min;
    // Leaving on equal channels keeps delta, and for white 2 - (max + min), from being a zero
    // divisor.
    if (!(delta > 0.0)) return hsl;
    hsl.saturation = hsl.lightness <= 0.5 ? delta / (max + min) : delta / (2.0 - (max + min));
    const double rc = (max - red) / delta;
    const double gc = (max - green) / delta;
    const double bc = (max - blue) / delta;
    double hue;
    // Counted in sixths of a turn: pure red gives 5 + 1 = 6, so its hue is 1, not 0.
    if (red == max)
        hue = green == min ? 5.0 + bc : 1.0 - gc;
    else if (green == max)
        hue = blue == min ? 1.0 + rc : 3.0 - bc;
    else
        hue = red == min ? 3.0 + gc : 5.0 - rc;
    hsl.hue = hue / 6.0;
    return hsl;
}
