// The tone curve of the gradation: slider adjustment, spline, limits, mid-point pairs and the
// process-wide table cache.
#include "Filters/qvGradationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
std::vector<float> ninths()
{
    std::vector<float> v(9);
    for (int i = 0; i < 9; ++i) v[size_t(i)] = float(i) / 8.0f;
    return v;
}

std::vector<bool> defaultFlags()
{
    std::vector<bool> f(9, true);
    f[3] = f[5] = false;
    return f;
}

CqvArrayF build(quint64 length, const SqvGradationValues& v, const std::vector<float>& ys = ninths(),
    const std::vector<bool>& flags = defaultFlags())
{
    CqvArrayF table;
    buildGradationLUT(table, length, float(length - 1), true, flags, ninths(), ys, v);
    return table;
}
} // namespace

TEST(GradationCurve, DefaultsGiveTheIdentityAt8And16Bits)
{
    for (const quint64 length : {quint64(256), quint64(65536)}) {
        const CqvArrayF table = build(length, SqvGradationValues());
        ASSERT_EQ(table.size(), length);
        for (quint64 k = 0; k < length; k += 1 + k / 64)
            ASSERT_NEAR(table[k], float(k), 1e-6f * float(length)) << length << " entry " << k;
        EXPECT_EQ(table[length - 1], float(length - 1));
    }
}

TEST(GradationCurve, SplineEndConditionsShapeTheUpperEnd)
{
    CqvCurvePointList points {{0.0f, 0.0f}, {0.125f, 0.125f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f},
        {0.875f, 0.95f}, {1.0f, 1.0f}};
    CqvArrayF table;
    sampleCubicSpline(points, 255.0f, table, 256);
    EXPECT_TRUE(points.empty()); // consumed
    ASSERT_EQ(table.size(), 256u);
    EXPECT_NEAR(table[240], 252.4f, 0.1f); // a natural spline would give about 253.0
    EXPECT_NEAR(table[200], 206.2f, 0.1f);
    EXPECT_EQ(table[255], 255.0f); // the last sample takes the last point's y

    // Samples span the first to the last point, whatever their x.
    CqvCurvePointList inner {{0.1f, 0.2f}, {0.5f, 0.5f}, {0.9f, 0.7f}};
    sampleCubicSpline(inner, 1.0f, table, 101);
    EXPECT_NEAR(table[0], 0.2f, 1e-6f);
    EXPECT_NEAR(table[100], 0.7f, 1e-6f);

    // Two points at one x give NaN inside the spline; such samples come out as 0.
    CqvCurvePointList broken {{0.0f, 0.0f}, {0.5f, 0.3f}, {0.5f, 0.6f}, {1.0f, 1.0f}};
    sampleCubicSpline(broken, 255.0f, table, 256);
    for (quint64 k = 0; k < table.size(); ++k) ASSERT_FALSE(std::isnan(table[k])) << k;
}

TEST(GradationCurve, SlidersMoveTheBasePoints)
{
    // Brightness raises every point, the ends included, before clamping.
    EXPECT_NEAR(adjustCurvePoint(0, 0.0f, 0.0f, 1.0f, 0, false, 0, 0, 0, 0, 0, 0), 0.39215687f, 1e-7f);
    SqvGradationValues bright;
    bright.brightness = 1.0f;
    const CqvArrayF table = build(256, bright);
    EXPECT_NEAR(table[0], 0.39215687f * 255.0f, 1e-3f);
    EXPECT_EQ(table[255], 255.0f);
    // The other sliders keep the ends and act on their own halves only.
    for (const float x : {0.0f, 1.0f})
        EXPECT_EQ(adjustCurvePoint(4, x, x, 0, 0.7f, true, 0.9f, 0.6f, 0.5f, 0, 0, 0), x);
    EXPECT_EQ(adjustCurvePoint(2, 0.25f, 0.25f, 0, 0, false, 0, 0.8f, 0, 0, 0, 0), 0.25f);
    EXPECT_NE(adjustCurvePoint(2, 0.25f, 0.25f, 0, 0, false, 0, 0, 0.8f, 0, 0, 0), 0.25f);
    EXPECT_EQ(adjustCurvePoint(6, 0.75f, 0.75f, 0, 0, false, 0, 0, 0.8f, 0, 0, 0), 0.75f);
    // Three equal global corrections are one bell over the range; three tents differ from it.
    const float bell = adjustCurvePoint(1, 0.125f, 0.125f, 0, 0, false, 0, 0, 0, 0.5f, 0.5f, 0.5f);
    EXPECT_NEAR(bell - 0.125f, (0.25f - 0.375f * 0.375f) * (0.75f * 0.5f + 0.5f) * 0.315f, 1e-6f);
    EXPECT_EQ(adjustCurvePoint(9, 0.5f, 0.3f, 1.0f, 1.0f, false, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0), 0.3f);
}

TEST(GradationCurve, OnlyTheEndsActiveGiveAStraightLine)
{
    std::vector<bool> ends(9, false);
    ends[0] = ends[8] = true;
    std::vector<float> ys = ninths();
    ys[0] = 0.2f;
    ys[8] = 0.6f;
    ys[4] = 0.9f; // inactive, ignored
    const CqvArrayF table = build(256, SqvGradationValues(), ys, ends);
    for (quint64 k = 0; k < 256; k += 17)
        EXPECT_NEAR(table[k], 255.0f * (0.2f + 0.4f * float(k) / 255.0f), 0.01f) << k;
}

TEST(GradationCurve, LimitsRampOutsideTheBlackAndWhitePoints)
{
    SqvGradationValues v;
    v.limitBlack = 0.25f;
    v.limitWhite = 0.75f;
    v.rangeBlack = 0.1f;
    v.rangeWhite = 0.9f;
    for (const bool falling : {false, true}) {
        std::vector<float> ys = ninths();
        if (falling) std::reverse(ys.begin(), ys.end());
        const CqvArrayF z = build(256, v, ys);
        const float start = falling ? 0.9f * 255.0f : 0.1f * 255.0f;
        const float end = falling ? 0.1f * 255.0f : 0.9f * 255.0f;
        // n = 64 and p = 191: ramps over 0..63 and 192..255.
        EXPECT_NEAR(z[0], start, 1e-3f);
        EXPECT_NEAR(z[32], 0.5f * start + 0.5f * z[64], 1e-3f);
        EXPECT_NEAR(z[255], end, 1e-3f);
        EXPECT_NEAR(z[223], (1.0f - 32.0f / 64.0f) * end + (32.0f / 64.0f) * z[191], 1e-2f);
        // Inside, the whole curve is squeezed between the targets.
        EXPECT_NEAR(z[64], falling ? 255.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(z[191], falling ? 0.0f : 255.0f, 1e-3f);
    }
    // Limits that are not strictly increasing are ignored.
    SqvGradationValues crossed;
    crossed.limitBlack = 0.75f;
    crossed.limitWhite = 0.25f;
    const CqvArrayF plain = build(256, crossed);
    for (quint64 k = 0; k < 256; k += 5) EXPECT_NEAR(plain[k], float(k), 1e-3f);
}

TEST(GradationCurve, MidPointPairsPullTheirSourceOntoTheTarget)
{
    SqvGradationValues v;
    v.limitBlack = 0.1f;
    v.limitWhite = 0.9f;
    v.pipSource[0] = 0.5f;
    v.pipTarget[0] = 0.6f;
    SqvGradationValues unpaired = v;
    unpaired.pipSource[0] = 0.0f;
    const CqvArrayF pulled = build(65536, v);
    const CqvArrayF plain = build(65536, unpaired);
    // The tone at the source takes the value the curve has at the target.
    const quint64 source = quint64(65535.0f * 0.5f + 0.5f);
    const quint64 target = quint64(65535.0f * 0.6f + 0.5f);
    EXPECT_NEAR(pulled[source], plain[target], 1.0f);
    EXPECT_GT(pulled[source], plain[source] + 1000.0f);
    // The ends of the squeezed curve keep their values.
    EXPECT_EQ(pulled[6554], plain[6554]);
    EXPECT_EQ(pulled[58982], plain[58982]);

    // A source closer than 0.01 to a limit is ignored.
    SqvGradationValues edge = v;
    edge.pipSource[0] = 0.905f - 0.01f;
    SqvGradationValues none = v;
    none.pipSource[0] = 0.0f;
    const CqvArrayF reference = build(4096, none);
    EXPECT_TRUE(build(4096, edge) == reference);
    // Two pairs with one source: the lower-numbered one wins.
    SqvGradationValues twice = v;
    twice.pipSource[2] = 0.5f;
    twice.pipTarget[2] = 0.3f;
    EXPECT_TRUE(build(4096, twice) == build(4096, v));
}

TEST(GradationCurve, CacheSharesTablesAndDropsTheLeastRecentlyUsed)
{
    const SqvGradationSwitches on {true, false, false, false, false};
    const auto fetch = [&](float brightness) {
        SqvGradationValues v;
        v.brightness = brightness;
        CqvArrayF table;
        getGradationLUT(table, 256, 255.0f, on, defaultFlags(), ninths(), ninths(), v);
        return table;
    };
    const quint64 builds = gradationLUTBuildCount();
    const CqvArrayF first = fetch(0.0001f);
    EXPECT_EQ(gradationLUTBuildCount(), builds + 1);
    // q(0.0004) is q(0.0001): the same key, the same table, nothing built.
    EXPECT_TRUE(fetch(0.0004f) == first);
    EXPECT_EQ(gradationLUTBuildCount(), builds + 1);
    // Truncation toward zero: everything strictly between -0.0015 and 0.0005 has q = 0.
    fetch(-0.00149f);
    EXPECT_EQ(gradationLUTBuildCount(), builds + 1);
    fetch(0.0006f);
    EXPECT_EQ(gradationLUTBuildCount(), builds + 2);

    // 64 more distinct tables push the first one out; the cache never holds more than 64.
    for (int i = 1; i <= 64; ++i) fetch(0.01f * float(i));
    EXPECT_EQ(gradationLUTCacheCount(), 64);
    const quint64 before = gradationLUTBuildCount();
    fetch(0.0001f);
    EXPECT_EQ(gradationLUTBuildCount(), before + 1);
    // Switched-off levels do not reach the key: brightness without the curve level is the identity.
    SqvGradationValues v;
    v.brightness = 0.5f;
    CqvArrayF off;
    getGradationLUT(off, 256, 255.0f, SqvGradationSwitches(), defaultFlags(), ninths(), ninths(), v);
    EXPECT_NEAR(off[100], 100.0f, 1e-3f);
}
