#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <vector>

// The film and exposure: the values that all three channels share.
struct SqvTonaquistFilm
{
    float gammaOut = 2.2f;
    QString source;
    QString vendor;
    QString brand;
    QString type;
    float curveValue = 0.5f;
};

// The values of one channel that a negative-conversion table is made from.
struct SqvTonaquistChannelValues : SqvTonaquistFilm
{
    float neutralizeFactor = 1.0f;
    float orangeMaskBlack = 0.0f;
    float orangeMaskWhite = 1.0f;
    float targetBlack = 1.0f;
    float targetWhite = 0.0f;
};

// The place of a raw sample value between the orange-mask ends along the film's density above
// its base: 0 at the clear end (and above it), 1 at the dense end (and below it), the
// logarithm of the transmission between them. 0 for a degenerate range.
float tonaquistSegmentPosition(float raw, float orangeMaskBlack, float orangeMaskWhite);

// The table of `length` entries (raw sample value to output value 0 .. range - 1) of channel
// 0, 1 or 2: a segment between the orange-mask ends with flat ends, falling along the film's
// density (tonaquistSegmentPosition), inside it the film's characteristic curve from the profile of (source, vendor, brand, type) or of the
// standard fallbacks, then the neutralisation factor weighted towards the clear end. A
// degenerate segment gives the plain inversion. Nothing is written for length or range below 2.
void buildConversionLUT(
    std::vector<float>& table, int length, int range, int channel, const SqvTonaquistChannelValues& values);
// The same through the process-wide cache of 64 tables (least recently used out); a type that
// holds "editing..." is always computed anew. Floats of the key are compared exactly.
void computeTonaquistChannelLUT(
    std::vector<float>& table, int length, int range, int channel, const SqvTonaquistChannelValues& values);

// Writes the profile curve into entries iLo .. iHi, blending the two curve sets around
// (set count - 1) x curveValue. `channelNumber` 1 red, 2 green, 3 blue.
void applyProfileCurves(float* table, float gammaOut, int iLo, int iHi, float tb, float tw, const quint8* curveData,
    quint64 curveDataSize, float curveValue, int channelNumber, const float* positions = nullptr);
// Writes one curve set (or, without a usable set, a gamma ramp) into entries start .. end,
// read backwards: the curve's origin lands at the clear end. `positions` (one per entry from
// `start` on, 0 at the clear end, 1 at the dense end) place the entries on the curve; without
// them the entries lie in even steps from 0 at `end` to 1 at `start`.
void applyCurveSet(float* table, float gammaOut, int start, int end, float tb, float tw, const quint8* curveSet,
    int channelNumber, const float* positions = nullptr);

class CqvBitmapBase;

// A film's three layers record the scene through about the primaries of sRGB, and the tables
// give each layer's exposure as it is; the positive, though, is read in Adobe RGB (1998), whose
// primaries lie further out. Taken as they come, the layers' exposures would put every colour
// of the scene further out too, and the saturated ones beyond what sRGB holds. This converts the
// positive's colours from the layers' primaries into Adobe RGB, in linear light (`gammaOut` the
// positive's encoding, as the tables made it): a neutral tone, whose layers agree, stays as it
// is. Integer samples of three or four channels (a fourth is carried along); other bitmaps are
// left alone.
void convertFilmColoursToPositiveSpace(CqvBitmapBase* positive, float gammaOut);

// Counters for tests and benchmarks: tables computed by computeTonaquistChannelLUT (cache
// misses), and tables held by the cache.
quint64 tonaquistLUTBuildCount();
int tonaquistLUTCacheCount();
