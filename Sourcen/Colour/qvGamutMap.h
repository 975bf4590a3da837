#pragma once

#include "Colour/qvDataInterpolator.h"

#include <memory>

class CqvGamut;
class CqvRandomGenerator;

// A map of colours of a source gamut into a destination gamut, in the hulls' space: an affine
// transform that lays the source's neutral axis onto the destination's, a lightness curve with
// a soft knee, and a fitted 3-D function that does the rest.
struct SqvGamutMap
{
    double forward[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double forwardOffset[3] = {};
    double inverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double inverseOffset[3] = {};
    std::unique_ptr<CqvDataInterpolator> lightness;
    std::unique_ptr<CqvDataInterpolator> inverseLightness;
    std::unique_ptr<CqvDataInterpolator> colourMap;
};

struct SqvGamutMapIntent
{
    enum EqvParameter {
        NeutralAxisWeight = 0,
        WhiteCompression,
        WhiteExpansion,
        BlackCompression,
        BlackExpansion,
        KneeFactor,
        SurfaceCompression,
        SurfaceExpansion,
        UnderSurfaceWeight,
        PerceptualShare,
        SaturationShare,
        SaturationEnhancement,
        kCount
    };
    double p[kCount] = {};
};

namespace NqvGamutMap {
typedef int (*ProgressFunction)(void* context, double fraction);

// Preset 0 perceptual, 2 saturation, any other all zero.
void setGamutMapIntent(SqvGamutMapIntent& intent, int preset);
// Builds the map from source (seen as image after the axis mapping; null: source) into
// destination. gridResolution points per axis of the colour map; boxLow/boxHigh (both or
// neither) widen its input box. random draws the surface search's restarts. On failure or
// cancel every interpolator is destroyed, *ok (when given) becomes false and the result is false.
bool createGamutMap(SqvGamutMap& map, CqvGamut* source, CqvGamut* image, CqvGamut* destination,
    const SqvGamutMapIntent& intent, int gridResolution, const double* boxLow, const double* boxHigh,
    ProgressFunction progress, void* context, bool* ok, CqvRandomGenerator& random);
// Nothing when either pointer is null.
void applyGamutMap(const SqvGamutMap& map, double* out, const double* in);
void destroyGamutMap(SqvGamutMap& map);
} // namespace NqvGamutMap
