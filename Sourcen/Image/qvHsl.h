#pragma once

// The HSL colour model in double precision, shared by the colour-balance circle, the negative
// conversion and the densitometer. Hue is in turns (0..1 for a full circle); saturation,
// lightness and the colour components are nominally 0..1. The constants 0.3333333333 and
// 0.666666666 are kept as they are (not 1/3 and 2/3): stored balances depend on them.

struct SqvRgbD
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

struct SqvHslD
{
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
};

// One component between p and q for the hue position t (turns, wrapped once into 0..1).
double hslHueComponent(double p, double q, double t);
SqvRgbD hslToRgb(double hue, double saturation, double lightness);
// Pure red gives hue 1, not 0; both are the same angle.
SqvHslD rgbToHsl(double red, double green, double blue);
