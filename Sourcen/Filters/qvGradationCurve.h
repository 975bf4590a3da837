#pragma once

#include "Image/qvArrayT.h"

#include <QtCore/QtGlobal>

#include <vector>

// The tone curve of one channel of the gradation filter: base points moved by the sliders,
// a cubic spline through them, and the histogram limits and mid-point pairs around it. All
// arithmetic is single precision, so that tables built here match the curves drawn by the panel
// bit for bit.

struct SqvCurvePoint
{
    float x = 0.0f;
    float y = 0.0f;
};
using CqvCurvePointList = std::vector<SqvCurvePoint>;

// The slider and limit values of one channel that enter a table. The global values arrive
// already multiplied by the global gear.
struct SqvGradationValues
{
    float brightness = 0.0f;
    float contrast = 0.0f;
    bool logMidtone = false;
    float midtone = 0.0f;
    float highlight = 0.0f;
    float shadow = 0.0f;
    float limitBlack = 0.0f;
    float limitWhite = 1.0f;
    float targetBlack = 0.0f;
    float targetWhite = 1.0f;
    float rangeBlack = 0.0f;
    float rangeWhite = 1.0f;
    float globalShadow = 0.0f;
    float globalMid = 0.0f;
    float globalHigh = 0.0f;
    float pipSource[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float pipTarget[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// Which setting levels of the filter take part; a level that is off contributes its neutral
// values.
struct SqvGradationSwitches
{
    bool gradation = false;
    bool histogram = false;
    bool global = false;
    bool midPip = false;
    bool picture = false;
};

// The y value of base point `index` (0 to 8) at x after the sliders; not clamped. An index
// above 8 gives y unchanged.
float adjustCurvePoint(quint64 index, float x, float y, float brightness, float contrast, bool logMidtone,
    float midtone, float highlight, float shadow, float globalShadow, float globalMid, float globalHigh);

// The inverse of adjustCurvePoint: the stored y whose adjusted value at x is `y`, in the same
// single-precision order. The global correction is always undone as its three separate terms,
// so three equal global values do not come back exactly. An index above 8 gives y unchanged.
float unadjustCurvePoint(quint64 index, float x, float y, float brightness, float contrast, bool logMidtone,
    float midtone, float highlight, float shadow, float globalShadow, float globalMid, float globalHigh);

// Samples the spline through the points (ascending x, at least two) into `count` entries from
// the first point's x to the last's, each clamped to 0..1 and times `scale`. Empties the list.
// Nothing happens to `table` for an empty list or a count of 0.
void sampleCubicSpline(CqvCurvePointList& points, float scale, CqvArrayF& table, int count);
// The same spline computed and sampled in double precision.
void sampleNaturalSplineToDoubles(CqvCurvePointList& points, double scale, CqvArrayT<double>& table, int count);

// The whole table of `length` entries (output values 0..scale) for one channel.
void buildGradationLUT(CqvArrayF& table, quint64 length, float scale, bool useBasePoints,
    const std::vector<bool>& active, const std::vector<float>& xs, const std::vector<float>& ys,
    const SqvGradationValues& values);

// The table for these settings from the process-wide cache (64 tables, least recently used
// out), built on a miss. One mutex serialises every caller, filters and panels alike.
void getGradationLUT(CqvArrayF& table, quint64 length, float scale, const SqvGradationSwitches& switches,
    const std::vector<bool>& active, const std::vector<float>& xs, const std::vector<float>& ys,
    SqvGradationValues values);

// Counters of the cache for tests and benchmarks: calls of getGradationLUT and tables built.
quint64 gradationLUTCallCount();
quint64 gradationLUTBuildCount();
// Tables held by the cache now.
int gradationLUTCacheCount();
