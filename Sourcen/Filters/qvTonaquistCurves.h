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

// The table of `length` entries (raw sample value to output value 0 .. range - 1) of channel
// 0, 1 or 2: a falling segment between the orange-mask ends with flat ends, inside it the
// film's characteristic curve from the profile of (source, vendor, brand, type) or of the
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
    quint64 curveDataSize, float curveValue, int channelNumber);
// Writes one curve set (or, without a usable set, a gamma ramp) into entries start .. end,
// read backwards: the curve's origin lands at `end`, the clear end.
void applyCurveSet(float* table, float gammaOut, int start, int end, float tb, float tw, const quint8* curveSet,
    int channelNumber);

// Counters for tests and benchmarks: tables computed by computeTonaquistChannelLUT (cache
// misses), and tables held by the cache.
quint64 tonaquistLUTBuildCount();
int tonaquistLUTCacheCount();
