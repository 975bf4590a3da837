#pragma once

#include "Image/qvArrayT.h"
#include "Image/qvPixelT.h"

#include <QtCore/QtGlobal>

class CqvFilterTonaquist;
class CqvTonaquistProfile;

// The base points of a negative-film curve set as the panel, its curve editor and the filter
// exchange them: one pair per point, first the source (x) and second the target (y) per
// channel 0 .. 2 (red, green, blue), channel 3 unused; coordinates 0 .. 1, x = profile x / the
// set's maximum x, y = (profile y / maximum y)^(1 / GammaOut). The first and last pairs are
// the fixed ends.
using CqvTonaquistBasePoints = CqvPixelFPairList;

// The 256 double samples of one channel's natural spline through the points, clamped to 0 .. 1.
CqvArrayT<double> sampleBasePointChannel(const CqvTonaquistBasePoints& points, int channel);

// The first sample up to 0, the last at or beyond the last index, else linear between the two
// neighbours.
double lookUpInterpolated(const CqvArrayT<double>& samples, double position);
// The inverse for a rising curve: the position (in samples) where the curve reaches `value`.
double findPositionOfValue(const CqvArrayT<double>& samples, double value);

// Whether the channel's curve falls anywhere or bends more sharply than the editor allows.
bool curveNeedsSmoothing(const CqvTonaquistBasePoints& points, int channel);

// Blends the points into the curve set in place with weight `weight` (the set keeps 1 - weight
// of its own shape); nothing for a set whose point count differs from the list's, that has
// fewer than 2 points, or whose maxima are below 1. `gamma` <= 0 acts as 1.
void blendCurveSet(const CqvTonaquistBasePoints& points, double weight, quint8* curveSet, float gamma);

// The points of one curve set; empty with fewer than 2 points or a maximum not above 0.
CqvTonaquistBasePoints curveSetToBasePoints(const quint8* curveSet, float gamma);
// The points of the profile at the filter's exposure, blending the two sets around it; the
// profile of the filter's film when none is given. Empty without profile or curve sets.
CqvTonaquistBasePoints getProfileBasePoints(const CqvFilterTonaquist& filter, const CqvTonaquistProfile* profile = nullptr);

// One smoothing step of the channel: each inner point moves a fifth of the way towards the
// chord of its neighbours, then the ordering constraint is enforced. True when a point moved
// (the ordering repair does not count).
bool smoothChannel(CqvTonaquistBasePoints& points, int channel);
// Every point at least 0.01 right of and 0.003 above its predecessor.
bool isChannelIncreasing(const CqvTonaquistBasePoints& points, int channel);
// Pushes the inner points apart by 0.0101 and 0.00303 (a little more than the test asks, so
// that the test passes afterwards), first from the right end, then from the left.
void enforceChannelIncreasing(CqvTonaquistBasePoints& points, int channel);
// Equal length and every float of every point bit for bit.
bool sameBasePoints(const CqvTonaquistBasePoints& a, const CqvTonaquistBasePoints& b);
