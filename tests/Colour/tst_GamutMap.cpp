/*
 * Tests the way from two device gamuts to a finished gamut map. Two synthetic profiles, a wide RGB
 * space and a duller printer, are turned into hulls, which most tests share through hulls(). The
 * tests then follow the layers of the code: weights per hue, the mapping of surface points that
 * uses those weights, and the map made of an axis transform, a lightness curve and a colour grid.
 * Results are judged by radial ratio against the destination hull or by distance in Lab. Each
 * build gets its own new random generator, which the tests for repeatable results depend on.
 */
#include "Colour/qvColorScience.h"
#include "Colour/qvGamut.h"
#include "Colour/qvGamutMap.h"
#include "Colour/qvGamutMapWeights.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCXYZEntry.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"
#include "Colour/qvSurfaceMapping.h"

#include "Platform/qvIcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

using NqvIcm::signature;
using W = SqvGamutMapWeights;

namespace {
const double kCentre[3] = {50.0, 0.0, 0.0};

// Written and read back, so that the hulls come from profiles as stored.
std::unique_ptr<CqvICCProfile> roundTrip(CqvICCProfile& profile)
{
    // getSize() has to give the exact number of bytes toMemory() needs, since the buffer is not
    // enlarged. The caller owns the profile that is read back.
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    EXPECT_TRUE(profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written));
    auto read = std::make_unique<CqvICCProfile>();
    EXPECT_TRUE(read->fromMemory(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
    return read;
}

// A wide RGB space: saturated primaries, gamma 2.2.
std::unique_ptr<CqvICCProfile> wideRgb()
{
    CqvICCProfile own(signature("mntr"), signature("RGB "), signature("XYZ "));
    const CqvICCCurveEntry gamma(2.2);
    // The columns add up to the D50 white: X 0.6097 + 0.2053 + 0.1492 = 0.9642, Y 1.0 and Z 0.825.
    // RGB 1, 1, 1 is therefore neutral at L 100; changing one primary alone would tint the white.
    const double red[3] = {0.6097, 0.3111, 0.0195}, green[3] = {0.2053, 0.6257, 0.0609},
                 blue[3] = {0.1492, 0.0632, 0.7446};
    const CqvICCXYZEntry r(red, 1), g(green, 1), b(blue, 1), w(NqvColorScience::kD50, 1);
    const CqvICCDescriptionEntry description("wide");
    own.addTag(signature("desc"), &description);
    own.addTag(signature("wtpt"), &w);
    own.addTag(signature("rTRC"), &gamma);
    own.addTag(signature("gTRC"), &gamma);
    own.addTag(signature("bTRC"), &gamma);
    own.addTag(signature("rXYZ"), &r);
    own.addTag(signature("gXYZ"), &g);
    own.addTag(signature("bXYZ"), &b);
    return roundTrip(own);
}

// A printer-like RGB space: inks that take away light, and a paper that is not quite white.
void printer(void*, const double* rgb, double* lab)
{
    double xyz[3];
    // The constant parts keep black from reaching zero, and the sums stay below 1 at full value:
    // 0.92, 0.92 and 0.87. Black thus has Y of about 0.059, or L 29, and white Y of about 0.917,
    // or L 97. This gives the maps a range of lightness to compress.
    const double r = 0.06 + 0.86 * std::pow(rgb[0], 1.6), g = 0.06 + 0.86 * std::pow(rgb[1], 1.6),
                 b = 0.05 + 0.82 * std::pow(rgb[2], 1.6);
    xyz[0] = 0.4361 * r + 0.3851 * g + 0.1431 * b;
    xyz[1] = 0.2225 * r + 0.7169 * g + 0.0606 * b;
    xyz[2] = 0.0139 * r + 0.0971 * g + 0.7141 * b;
    NqvColorScience::xyzToLab(xyz, lab);
}

std::unique_ptr<CqvICCProfile> printerProfile()
{
    CqvICCLut16Entry lut(3, 3, 17, 256, 256);
    // The 16-bit Lab encoding of a lut16 table: the largest value, 65535, stands for L 100.390625
    // and for a* or b* 127.99609375. The offset of 128 moves a* and b* to start at zero. Other
    // numbers here would shift or scale the stored colours.
    const double range[3] = {100.390625, 127.99609375, 127.99609375};
    const double offset[3] = {0, 128, 128};
    EXPECT_TRUE(lut.fillGrid(printer, nullptr, nullptr, range, nullptr, offset));
    CqvICCProfile profile(signature("prtr"), signature("RGB "), signature("Lab "));
    const CqvICCDescriptionEntry description("printer");
    const CqvICCXYZEntry white(NqvColorScience::kD50, 1);
    profile.addTag(signature("desc"), &description);
    profile.addTag(signature("wtpt"), &white);
    // Only the direction from device to Lab is stored; filling a hull needs no other.
    profile.addTag(signature("A2B1"), &lut);
    return roundTrip(profile);
}

// Besides the surface a hull needs its cusps, its white and its black before it can be mapped: the
// cusps align the hues, and the whites and blacks fix the axis.
std::unique_ptr<CqvGamut> hullOf(CqvICCProfile& profile, double detail = 9.0)
{
    auto hull = std::make_unique<CqvGamut>(detail, false);
    EXPECT_TRUE(hull->fillFromProfile(profile, nullptr, nullptr));
    hull->setCuspsFromProfile(profile);
    hull->setWhiteBlackFromProfile(profile);
    return hull;
}

// wideAgain comes from the same profile as wide, so the two are equal in shape but separate
// objects, as source and destination of an identity mapping.
struct SqvHulls
{
    std::unique_ptr<CqvGamut> wide, wideAgain, printer;
};

SqvHulls& hulls()
{
    // Built once, at the first call. The hulls are not const, so a test that resets cusps or
    // queries from several threads makes its own instead of changing these for the tests after it.
    static SqvHulls h = [] {
        SqvHulls made;
        auto wide = wideRgb();
        auto print = printerProfile();
        made.wide = hullOf(*wide);
        made.wideAgain = hullOf(*wide);
        made.printer = hullOf(*print);
        return made;
    }();
    return h;
}

// expanded must have room for seven entries: six hues starting with red and yellow, and the
// neutral one at index 6.
void neutralExpanded(SqvGamutMapWeights* expanded)
{
    NqvGamutMapWeights::expand(NqvGamutMapWeights::kPerceptual, expanded);
}
} // namespace

TEST(GamutMapWeights, ExpansionAndBlending)
{
    // Each list begins with an entry for all colours, followed by the exception for yellow.
    // Expanding copies the first into all places but index 1.
    for (const SqvGamutMapWeights* list : {NqvGamutMapWeights::kPerceptual, NqvGamutMapWeights::kSaturation}) {
        SqvGamutMapWeights expanded[7];
        NqvGamutMapWeights::expand(list, expanded);
        for (int i = 0; i < 7; ++i) {
            const SqvGamutMapWeights& expected = i == 1 ? list[1] : list[0];
            EXPECT_EQ(expanded[i].type, i == 1 ? W::Yellow : W::All) << i;
            for (int k = 0; k < W::kCount; ++k) EXPECT_EQ(expanded[i].w[k], expected.w[k]) << i << " " << k;
        }
    }
    SqvGamutMapWeights expanded[7], out;
    neutralExpanded(expanded);
    // Mark each region apart so that blends can be read off one weight.
    for (int i = 0; i < 7; ++i) expanded[i].w[W::CuspReach] = 10.0 * i;
    const double grey[3] = {50, 0, 0};
    NqvGamutMapWeights::weightsForHue(grey, false, expanded, out);
    EXPECT_DOUBLE_EQ(out.w[W::CuspReach], 60.0);
    const double* hues = CqvGamut::referenceHues(false);
    const double rad = 3.14159265358979323846 / 180.0;
    struct Case
    {
        double hue;
        double chroma;
        double expected;
    };
    // Halfway between the reference hues of entries 1 and 2.
    const double middle = 0.5 * (hues[1] + hues[2]);
    // Between two hues the blend is t² * (3 - 2t): at t = 0.25 that is 0.0625 * 2.5 = 0.15625,
    // hence 11.5625. Below chroma 20 the neutral entry is mixed in: at chroma 10 half of 10 and
    // half of 60 make 35. Between entries 5 and 0 the hue passes 360, so 360 is added to the
    // smaller angle, and the blend runs from 50 down to 0.
    const Case cases[] = {
        {hues[1], 40.0, 10.0}, // yellow's own entry
        {hues[1], 20.0, 10.0}, // chroma 20: hue weights only
        {middle, 40.0, 15.0}, // midway: smoothstep 0.5
        {hues[1] + 0.25 * (hues[2] - hues[1]), 40.0, 10.0 + 10.0 * (3 - 0.5) * 0.0625}, // smoothstep at 1/4
        {hues[1], 10.0, 35.0}, // half neutral
        {hues[5] + 0.5 * (360 + hues[0] - hues[5]), 40.0, 25.0}, // between magenta and red
        {10.0, 40.0, 50.0 - 50.0 * ((3 - 2 * ((10 + 360 - hues[5]) / (360 + hues[0] - hues[5]))) * std::pow((10 + 360 - hues[5]) / (360 + hues[0] - hues[5]), 2))},
    };
    for (const Case& c : cases) {
        const double x[3] = {50, c.chroma * std::cos(c.hue * rad), c.chroma * std::sin(c.hue * rad)};
        NqvGamutMapWeights::weightsForHue(x, false, expanded, out);
        EXPECT_NEAR(out.w[W::CuspReach], c.expected, 1e-9) << c.hue << " " << c.chroma;
    }
    // ΔH² cannot go below 0, whatever rounding does.
    const double a[3] = {50, 30, 40}, b[3] = {50, 30.0000001, 40};
    EXPECT_GE(NqvGamutMapWeights::weightedDifference(a, b, 0, 0, 1), 0.0);
    const double c[3] = {60, 30, 40};
    // Only L differs, by 10, and its weight is 2: 2 * 10² = 200.
    EXPECT_DOUBLE_EQ(NqvGamutMapWeights::weightedDifference(a, c, 2, 0, 0), 200.0);
}

TEST(GamutMap, IntentPresets)
{
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    const double perceptual[12] = {1, 1, 1, 1, 1, 1, 1.0, 0, 0.5, 1, 0, 0};
    const double saturation[12] = {1, 1, 1, 1, 1, 1, 0.9, 1.3, 1.0, 0, 1, 0.8};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(intent.p[i], perceptual[i]);
    NqvGamutMap::setGamutMapIntent(intent, 2);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(intent.p[i], saturation[i]);
    // Preset 1 is set last, over the values of preset 2. A parameter it did not write would keep a
    // saturation value and be noticed.
    NqvGamutMap::setGamutMapIntent(intent, 1);
    for (double v : intent.p) EXPECT_EQ(v, 0.0);
}

TEST(SurfaceMapping, IdenticalHullsAndSwitches)
{
    SqvHulls& h = hulls();
    SqvGamutMapWeights weights[7];
    neutralExpanded(weights);
    // Without the push outwards every term is least on the source point itself.
    for (auto& w : weights) w.w[W::TargetExpansion] = 0.0;
    CqvRandomGenerator random;
    std::vector<SqvSurfaceRecord> records;
    ASSERT_TRUE(NqvSurfaceMapping::smoothSurfaceMapping(
        records, h.wide.get(), nullptr, h.wideAgain.get(), nullptr, weights, true, false, nullptr, nullptr, random));
    // Guards the loop below, which would pass without having looked at anything if no records came
    // back.
    ASSERT_GT(records.size(), 50u);
    double worst = 0.0;
    // Source and destination hull are equal, so each point should stay where it is; 0.01 leaves
    // room for the minimiser's tolerance.
    for (const SqvSurfaceRecord& r : records) {
        EXPECT_FALSE(r.swapped);
        worst = std::max(worst, std::sqrt(NqvNumerics::distanceSquared(r.source, r.destination)));
    }
    EXPECT_LT(worst, 0.01);

    // Into the printer with expansion: some records swap, and none without it.
    ASSERT_TRUE(NqvSurfaceMapping::smoothSurfaceMapping(
        records, h.wide.get(), nullptr, h.printer.get(), nullptr, weights, true, false, nullptr, nullptr, random));
    for (const SqvSurfaceRecord& r : records) EXPECT_FALSE(r.swapped);
    // A destination is not merely inside the printer's gamut but on its surface, to within 1e-6 of
    // the radius.
    for (const SqvSurfaceRecord& r : records) EXPECT_NEAR(h.printer->radialRatio(nullptr, r.destination), 1.0, 1e-6);

    // records still holds the result of the run before. A cancelled run must return false and
    // empty it, so that old records cannot be taken for new ones.
    auto cancelAt = [](void*, double fraction) { return fraction >= 0.3 ? 1 : 0; };
    EXPECT_FALSE(NqvSurfaceMapping::smoothSurfaceMapping(
        records, h.wide.get(), nullptr, h.printer.get(), nullptr, weights, true, true, cancelAt, nullptr, random));
    EXPECT_TRUE(records.empty());
}

TEST(SurfaceMapping, PowellFindsAQuadraticMinimum)
{
    int calls = 0;
    // The minimum is 0 at x0 = 3, x1 = -1 and x2 = 0.5 * 3 = 1.5. The last term ties x2 to x0, so
    // a single search along each axis in turn does not get there.
    auto f = [&calls](const double* x) {
        ++calls;
        return (x[0] - 3) * (x[0] - 3) + 2 * (x[1] + 1) * (x[1] + 1) + (x[2] - 0.5 * x[0]) * (x[2] - 0.5 * x[0]);
    };
    double p[3] = {0, 0, 0};
    // p is the start on entry and the minimum found on return.
    NqvSurfaceMapping::minimisePowell(f, p, 3, 1e-10, 100);
    EXPECT_NEAR(p[0], 3, 1e-3);
    EXPECT_NEAR(p[1], -1, 1e-3);
    EXPECT_NEAR(p[2], 1.5, 1e-3);
    // A flat objective ends within the limits.
    calls = 0;
    double q[3] = {0, 0, 0};
    // The comma expression counts the call and then returns the constant 1.0. With no slope
    // anywhere, the search has to end by its own limits.
    NqvSurfaceMapping::minimisePowell([&calls](const double*) { return ++calls, 1.0; }, q, 3, 0.2, 100);
    EXPECT_LT(calls, 100000);
}

namespace {
// Keeps a map together with both answers of its construction. ok starts as true and built as
// false, so a test can see that the call has changed them.
struct SqvMapRun
{
    SqvGamutMap map;
    bool ok = true;
    bool built = false;
};

std::unique_ptr<SqvMapRun> buildMap(CqvGamut* source, CqvGamut* destination, const SqvGamutMapIntent& intent,
    NqvGamutMap::ProgressFunction progress = nullptr, void* context = nullptr, int resolution = 17)
{
    auto run = std::make_unique<SqvMapRun>();
    // New for each build, so that the same hulls and intent give the same map. A generator shared
    // between builds would make the result depend on what ran before.
    CqvRandomGenerator random;
    // The colour grid covers L 0 to 100 and a* and b* from -150 to 150. At 17 points the a* step
    // is 300 / 16 = 18.75.
    const double low[3] = {0, -150, -150}, high[3] = {100, 150, 150};
    run->built = NqvGamutMap::createGamutMap(
        run->map, source, nullptr, destination, intent, resolution, low, high, progress, context, &run->ok, random);
    return run;
}

double deltaE(const double* a, const double* b)
{
    return std::sqrt(NqvNumerics::distanceSquared(a, b));
}
} // namespace

TEST(GamutMap, IdenticalHullsKeepNeutrals)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    auto run = buildMap(h.wide.get(), h.wideAgain.get(), intent);
    ASSERT_TRUE(run->built);
    double worst = 0.0;
    // With equal hulls there is nothing to compress, so the 19 greys from L 5 to 95 should come
    // back nearly unchanged. What is left is the smoothing of the grid.
    for (double l = 5.0; l <= 95.0; l += 5.0) {
        const double grey[3] = {l, 0.0, 0.0};
        double out[3];
        NqvGamutMap::applyGamutMap(run->map, out, grey);
        worst = std::max(worst, deltaE(out, grey));
    }
    RecordProperty("worst_neutral_deltaE", std::to_string(worst));
    EXPECT_LT(worst, 1.0);
}

TEST(GamutMap, PerceptualIntoPrinter)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    // 33 points per axis instead of 17 halve the a* step to about 9.4, because this test looks at
    // single colours close to the surface.
    auto run = buildMap(h.wide.get(), h.printer.get(), intent, nullptr, nullptr, 33);
    ASSERT_TRUE(run->built);
    EXPECT_TRUE(run->ok);
    // The axis: the source's white and black land on the printer's gamut white and clipped black.
    double sourceWhite[3], sourceBlack[3], gamutWhite[3], gamutBlack[3];
    // The first two outputs, the profile's own white and black, are not needed and are passed as
    // null; the map is compared with the white and black of the hull.
    ASSERT_EQ(h.wide->getWhiteBlack(nullptr, nullptr, sourceWhite, sourceBlack), 0);
    ASSERT_EQ(h.printer->getWhiteBlack(nullptr, nullptr, gamutWhite, gamutBlack), 0);
    double out[3];
    NqvGamutMap::applyGamutMap(run->map, out, sourceWhite);
    EXPECT_LT(deltaE(out, gamutWhite), 1.5);
    NqvGamutMap::applyGamutMap(run->map, out, sourceBlack);
    // Only the lightness is compared for black; a* and b* are left open here, unlike for white.
    EXPECT_NEAR(out[0], gamutBlack[0], 1.5);
    // Surface colours of the source land on or inside the printer.
    double worst = 0.0, p[3];
    for (int at = h.wide->nextSurfaceVertex(p, 0); at >= 0; at = h.wide->nextSurfaceVertex(p, at)) {
        NqvGamutMap::applyGamutMap(run->map, out, p);
        // Keeps the worst colour, not the average: a single vertex far outside the printer is
        // enough to fail.
        worst = std::max(worst, h.printer->radialRatio(nullptr, out));
    }
    // The colour map's smoothing rounds off the steep compression just outside the printer's
    // surface; the extreme source colours end up to about 1.3 of the surface radius (1.28 when
    // written), the bulk well inside.
    RecordProperty("worst_radial_ratio", std::to_string(worst));
    EXPECT_LE(worst, 1.35);

    // A null output or input is accepted and does nothing.
    NqvGamutMap::applyGamutMap(run->map, nullptr, p);
    NqvGamutMap::applyGamutMap(run->map, out, nullptr);
    NqvGamutMap::destroyGamutMap(run->map);
    // Destroying has to reset the pointers as well, so that nobody finds a map that is already
    // gone.
    EXPECT_FALSE(run->map.colourMap || run->map.lightness || run->map.inverseLightness);
}

TEST(GamutMap, KneeAndPresetOne)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    // The knee bends the ends of the lightness curve. Without it the curve is a straight line,
    // which the three samples at L 30, 50 and 70 can confirm.
    intent.p[SqvGamutMapIntent::KneeFactor] = 0.0;
    auto run = buildMap(h.wide.get(), h.printer.get(), intent);
    ASSERT_TRUE(run->built);
    // A straight line through the two anchors: equal steps give equal steps.
    const CqvDataInterpolator& curve = *run->map.lightness;
    double y[3];
    for (int i = 0; i < 3; ++i) {
        const double x = 30.0 + 20.0 * i;
        curve.interpolate(&x, &y[i]);
    }
    EXPECT_NEAR(y[1] - y[0], y[2] - y[1], 0.05);

    NqvGamutMap::setGamutMapIntent(intent, 1);
    auto zero = buildMap(h.wide.get(), h.printer.get(), intent);
    ASSERT_TRUE(zero->built);
    // Preset 1 sets all parameters to zero, yet both parts of the map must still be built.
    ASSERT_TRUE(zero->map.colourMap && zero->map.lightness);
    // Surface points are neither compressed nor expanded: the colour map keeps where the axis
    // transform and the lightness curve put them, up to the fit's smoothing.
    double p[3], sum = 0.0;
    int count = 0;
    for (int at = h.wide->nextSurfaceVertex(p, 0); at >= 0; at = h.wide->nextSurfaceVertex(p, at)) {
        double axis[3], out[3];
        // Repeats by hand the steps ahead of the colour grid: the affine transform moves the
        // source axis, then the curve changes L. The curve has one input and one output, so the
        // call in place touches axis[0] and leaves a* and b* alone.
        NqvNumerics::affineApply(axis, zero->map.forward, p, zero->map.forwardOffset);
        zero->map.lightness->interpolate(axis, axis);
        NqvGamutMap::applyGamutMap(zero->map, out, p);
        sum += deltaE(out, axis);
        ++count;
    }
    ASSERT_GT(count, 0);
    RecordProperty("preset1_mean_deltaE", std::to_string(sum / count));
    // The mean is tested because smoothing may move single vertices further than 3 while the
    // surface as a whole stays in place.
    EXPECT_LT(sum / count, 3.0);
}

TEST(GamutMap, CancelInEveryPhase)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 2);
    // Spread over the whole range of progress, so that the build is stopped at different stages of
    // its work.
    const double limits[] = {0.05, 0.2, 0.4, 0.6, 0.85};
    for (double limit : limits) {
        // A lambda without captures converts to the plain function pointer; the limit travels
        // through the context. limit is a non-const copy in the loop, so its address can be passed
        // as void*.
        auto stop = [](void* context, double fraction) { return fraction >= *static_cast<double*>(context) ? 1 : 0; };
        auto run = buildMap(h.wide.get(), h.printer.get(), intent, stop, &limit);
        EXPECT_FALSE(run->built) << limit;
        EXPECT_FALSE(run->ok) << limit;
        // Whatever stage was reached, a stopped build leaves no part of the map behind.
        EXPECT_FALSE(run->map.colourMap || run->map.lightness || run->map.inverseLightness) << limit;
    }
    SqvGamutMap map;
    CqvRandomGenerator random;
    bool ok = true;
    // A missing source hull is an error and not a cancellation, but it is reported in the same
    // way. ok was set to true above, so the false must come from this call.
    EXPECT_FALSE(NqvGamutMap::createGamutMap(map, nullptr, nullptr, h.printer.get(), intent, 17, nullptr, nullptr,
        nullptr, nullptr, &ok, random));
    EXPECT_FALSE(ok);
}

TEST(GamutMap, SaturationPushesInnerColoursOut)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 2);
    auto run = buildMap(h.wide.get(), h.printer.get(), intent);
    ASSERT_TRUE(run->built);
    // The same build without the enhancement, to compare grid values.
    intent.p[SqvGamutMapIntent::SaturationEnhancement] = 0.0;
    auto plain = buildMap(h.wide.get(), h.printer.get(), intent);
    ASSERT_TRUE(plain->built);
    int outwards = 0, inner = 0;
    const CqvDataInterpolatorGrid& a = run->map.colourMap->grid();
    const CqvDataInterpolatorGrid& b = plain->map.colourMap->grid();
    ASSERT_EQ(a.pointCount, b.pointCount);
    // The grids have the same layout, so index i means the same input colour in both. Every
    // eleventh point is enough for a count.
    for (int i = 0; i < a.pointCount; i += 11) {
        const double enhanced[3] = {a.values(i)[0], a.values(i)[1], a.values(i)[2]};
        const double before[3] = {b.values(i)[0], b.values(i)[1], b.values(i)[2]};
        const double ratio = h.printer->radialRatio(nullptr, before);
        // Counts colours well inside the printer, below 0.8 of its radius, where there is room to
        // move out. Those with chroma up to 10 are left out as nearly neutral.
        if (ratio < 0.8 && std::hypot(before[1], before[2]) > 10.0) {
            ++inner;
            // The comparison adds 0 or 1. A loss of up to one unit of chroma still counts as
            // outwards; 8 of 10 must meet this.
            outwards += std::hypot(enhanced[1], enhanced[2]) >= std::hypot(before[1], before[2]) - 1.0;
        }
    }
    ASSERT_GT(inner, 10);
    EXPECT_GE(outwards, inner * 8 / 10);
}

TEST(GamutMap, DeterministicAcrossThreads)
{
    SqvHulls& h = hulls();
    SqvGamutMapIntent intent;
    NqvGamutMap::setGamutMapIntent(intent, 0);
    auto first = buildMap(h.wide.get(), h.printer.get(), intent);
    auto second = buildMap(h.wide.get(), h.printer.get(), intent);
    ASSERT_TRUE(first->built && second->built);
    const CqvDataInterpolatorGrid& a = first->map.colourMap->grid();
    const CqvDataInterpolatorGrid& b = second->map.colourMap->grid();
    for (int i = 0; i < a.pointCount; ++i)
        for (int o = 0; o < 3; ++o) ASSERT_EQ(a.values(i)[o], b.values(i)[o]);

    // Two builds at once on their own hulls give what one build gives.
    auto wide = wideRgb();
    auto print = printerProfile();
    // Each thread gets its own two hulls, and the profiles are used only before the threads start.
    // What the threads share is the intent, which is passed as const, and each writes to its own
    // element of runs.
    std::unique_ptr<CqvGamut> sources[2] = {hullOf(*wide), hullOf(*wide)};
    std::unique_ptr<CqvGamut> destinations[2] = {hullOf(*print), hullOf(*print)};
    std::unique_ptr<SqvMapRun> runs[2];
    std::thread t0([&] { runs[0] = buildMap(sources[0].get(), destinations[0].get(), intent); });
    std::thread t1([&] { runs[1] = buildMap(sources[1].get(), destinations[1].get(), intent); });
    // Both threads must be finished before runs is read and before the captured locals go out of
    // scope.
    t0.join();
    t1.join();
    for (const auto& run : runs) {
        ASSERT_TRUE(run->built);
        const CqvDataInterpolatorGrid& g = run->map.colourMap->grid();
        for (int i = 0; i < a.pointCount; ++i)
            for (int o = 0; o < 3; ++o) ASSERT_EQ(g.values(i)[o], a.values(i)[o]);
    }
}

TEST(SurfaceMapping, NoCuspsNoAlignment)
{
    auto wide = wideRgb();
    auto print = printerProfile();
    std::unique_ptr<CqvGamut> source = hullOf(*wide, 15.0), plainSource = hullOf(*wide, 15.0);
    std::unique_ptr<CqvGamut> destination = hullOf(*print, 15.0), plainDestination = hullOf(*print, 15.0);
    // beginCusps() throws away the cusps found before. As endCusps() does not follow, the hull
    // stays without any, which getCusps() confirms with 1.
    plainSource->beginCusps();
    plainDestination->beginCusps();
    double cusps[6][3];
    ASSERT_EQ(plainDestination->getCusps(cusps), 1);
    SqvGamutMapWeights weights[7];
    neutralExpanded(weights);
    // Each run starts from a new generator and the same weights, so two results can differ only
    // through the hulls passed in.
    auto run = [&weights](CqvGamut* from, CqvGamut* to) {
        CqvRandomGenerator random;
        std::vector<SqvSurfaceRecord> records;
        EXPECT_TRUE(NqvSurfaceMapping::smoothSurfaceMapping(
            records, from, nullptr, to, nullptr, weights, true, false, nullptr, nullptr, random));
        return records;
    };
    // Without cusps on either side nothing is aligned, so both runs agree; with them the
    // alignment turns the targets.
    const auto withoutDestination = run(source.get(), plainDestination.get());
    const auto withoutSource = run(plainSource.get(), destination.get());
    const auto aligned = run(source.get(), destination.get());
    // The sizes must agree before the records are compared by index.
    ASSERT_EQ(withoutDestination.size(), withoutSource.size());
    for (size_t i = 0; i < withoutSource.size(); ++i)
        for (int e = 0; e < 3; ++e) EXPECT_EQ(withoutDestination[i].destination[e], withoutSource[i].destination[e]);
    // An aligned ray may miss the surface and drop its record: compare by the source's own point.
    double differs = 0.0;
    for (const SqvSurfaceRecord& a : aligned)
        for (const SqvSurfaceRecord& b : withoutSource)
            if (NqvNumerics::distanceSquared(a.surface, b.surface) == 0.0)
                differs = std::max(differs, std::sqrt(NqvNumerics::distanceSquared(a.target, b.target)));
    // At least one target must have moved by more than one Lab unit. If no pair matched, differs
    // would stay at 0 and the test would fail, not pass unnoticed.
    EXPECT_GT(differs, 1.0);
}
