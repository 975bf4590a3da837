/*
 * Tests CqvGamut, a closed surface around the colours a device can reach, seen from a fixed centre
 * in Lab. A hull is filled from a profile, from a fit or point by point, and then asked for
 * surface points, radial ratios, line crossings, cusps, and white and black. The first query fixes
 * the surface, so points must be added before it. Tests that only query share one sRGB hull, the
 * others build their own. Little CMS serves as an independent judge of what lies inside.
 */
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvGamut.h"
#include "Colour/qvICCProfile.h"

#include "qvTestProfiles.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <memory>

namespace {
// The point from which the hull measures: radialRatio() is 0 here, 1 on the surface and above 1
// outside.
const double kCentre[3] = {50.0, 0.0, 0.0};

QString srgbPath()
{
    return NqvTestProfiles::systemProfile("sRGB.icc");
}

// One hull of the sRGB profile at detail 9 for the whole file; building it is the slow part.
CqvGamut& srgbHull()
{
    // Built at the first call and shared from then on. Tests may query it but should not add to it
    // or reset its cusps, since later tests rely on both.
    static std::unique_ptr<CqvGamut> hull = [] {
        auto h = std::make_unique<CqvGamut>(9.0, false);
        CqvICCProfile profile(srgbPath());
        EXPECT_TRUE(h->fillFromProfile(profile, nullptr, nullptr));
        h->setCuspsFromProfile(profile);
        h->setWhiteBlackFromProfile(profile);
        return h;
    }();
    return *hull;
}

int countVertices(const CqvGamut& hull)
{
    int count = 0;
    // nextVertex() takes the previous index, 0 to start, and answers with a negative number after
    // the last. Indices begin at 1, so 0 is never a vertex. A null first argument skips the
    // coordinates.
    for (int at = hull.nextVertex(nullptr, 0); at >= 0; at = hull.nextVertex(nullptr, at)) ++count;
    return count;
}
} // namespace

TEST(Gamut, SurfacePointsAndRatios)
{
    CqvGamut& hull = srgbHull();
    // A mix of colours inside and outside, along the lightness axis and in several hues. {55,
    // 0.001, 0} lies almost on the axis.
    const double probes[][3] = {{90, 0, 0}, {10, 0, 0}, {50, 80, 0}, {50, -80, 10}, {60, 10, 70}, {30, 20, -60},
        {70, -50, -20}, {55, 0.001, 0}, {20, 40, 40}};
    for (const auto& p : probes) {
        double surface[3];
        // A positive result means the ray from the centre through p met the surface; a hull
        // without a surface gives -1.
        const double t = hull.surfacePoint(surface, p);
        ASSERT_GT(t, 0.0);
        EXPECT_NEAR(hull.radialRatio(nullptr, surface), 1.0, 1e-9);
        double middle[3];
        // Halfway between centre and surface the ratio must be 0.5, and the surface point written
        // out must be the one from before, as both lie on the same ray.
        for (int i = 0; i < 3; ++i) middle[i] = kCentre[i] + 0.5 * (surface[i] - kCentre[i]);
        double again[3];
        EXPECT_NEAR(hull.radialRatio(again, middle), 0.5, 1e-9);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(again[i], surface[i], 1e-9);
    }
    EXPECT_GT(hull.triangleCount(), 100);
    // A line through the centre crosses the surface once on either side.
    const double a[3] = {50, -200, 0}, b[3] = {50, 200, 0};
    // The parameters run from 0 at a to 1 at b. The centre is the middle of this line, so the
    // entry lies below 0.5 and the exit above it.
    double nearPoint[3], farPoint[3], nearT, farT;
    ASSERT_EQ(hull.intersectLine(a, b, nearPoint, farPoint, &nearT, &farT), 1);
    EXPECT_LT(nearT, 0.5);
    EXPECT_GT(farT, 0.5);
    EXPECT_NEAR(hull.radialRatio(nullptr, nearPoint), 1.0, 1e-6);
    EXPECT_NEAR(hull.radialRatio(nullptr, farPoint), 1.0, 1e-6);
    // This line runs along L at a* 500, far outside the hull, so there is no crossing. Outputs
    // that are not wanted may be null.
    const double farA[3] = {500, 500, 0}, farB[3] = {510, 500, 0};
    EXPECT_EQ(hull.intersectLine(farA, farB, nearPoint, nullptr, nullptr, nullptr), 0);
}

TEST(Gamut, CuspsWhiteAndBlack)
{
    CqvGamut& hull = srgbHull();
    double cusps[6][3];
    ASSERT_EQ(hull.getCusps(cusps), 0);
    // Red's cusp is the red primary: light, chroma far out, hue near 40 degrees.
    EXPECT_GT(cusps[0][1], 60.0);
    // Entry 4 is blue, the primary whose b* lies far below zero.
    EXPECT_GT(cusps[4][0], 20.0);
    EXPECT_LT(cusps[4][2], -80.0);
    double white[3], black[3], gamutWhite[3], gamutBlack[3];
    ASSERT_EQ(hull.getWhiteBlack(white, black, gamutWhite, gamutBlack), 0);
    EXPECT_NEAR(white[0], 100.0, 0.5);
    // The lightest neutral of the hull cannot be above the profile's white, nor the darkest one
    // below its black.
    EXPECT_LE(gamutWhite[0], white[0]);
    EXPECT_GE(gamutBlack[0], black[0]);

    CqvGamut grey(9.0, false);
    // Eleven greys from L 0 to 100 have no chroma and therefore no hue. endCusps() reports this
    // with 1, and getCusps() repeats it later.
    grey.beginCusps();
    for (double l = 0.0; l <= 100.0; l += 10.0) {
        const double p[3] = {l, 0.0, 0.0};
        grey.addCuspCandidate(p);
    }
    EXPECT_EQ(grey.endCusps(), 1);
    EXPECT_EQ(grey.getCusps(cusps), 1);
    // The array held sRGB's cusps from above. Zero chroma now shows that it is overwritten even
    // when the answer is 1.
    for (const auto& cusp : cusps) EXPECT_EQ(cusp[1] * cusp[1] + cusp[2] * cusp[2], 0.0);
    EXPECT_EQ(grey.getWhiteBlack(white, nullptr, nullptr, nullptr), 1);
}

TEST(Gamut, AgreesWithLittleCms)
{
    CqvGamut& hull = srgbHull();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsOpenProfileFromFile(srgbPath().toLocal8Bit().constData(), "r");
    ASSERT_TRUE(lab && srgb);
    // Without cache and optimisation Little CMS evaluates the profile's own steps instead of a
    // simplified replacement, which matters for a fine comparison near the surface.
    const cmsUInt32Number flags = cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE;
    cmsHTRANSFORM toRgb = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, flags);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, flags);
    ASSERT_TRUE(toRgb && toLab);
    quint32 state = 2024;
    // A linear congruential generator with a fixed start value, so each run tests the same
    // colours. Unsigned arithmetic wraps by definition. The upper 24 bits are divided by 2^24,
    // which gives a value from lo up to just below hi.
    auto next = [&state](double lo, double hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * (state >> 8) / double(1 << 24);
    };
    int agree = 0;
    const int total = 2000;
    for (int i = 0; i < total; ++i) {
        // Values in braces are evaluated from left to right, so the three calls of next() have a
        // fixed order and the points are reproducible.
        const double p[3] = {next(2, 98), next(-100, 100), next(-100, 100)};
        double rgb[3], back[3];
        cmsDoTransform(toRgb, p, rgb, 1);
        cmsDoTransform(toLab, rgb, back, 1);
        // The inverse tone curves are tables that clamp: a colour that does not come back was cut.
        bool inside = std::hypot(back[0] - p[0], back[1] - p[1], back[2] - p[2]) < 0.5;
        for (double c : rgb) inside = inside && c >= 0.0 && c <= 1.0;
        const double ratio = hull.radialRatio(nullptr, p);
        // Both sides may disagree only close to the surface. Such a point must have a ratio within
        // 0.05 of 1, and at most 2 percent of the 2000 may be of this kind.
        if ((ratio <= 1.0) == inside) {
            ++agree;
        } else {
            EXPECT_NEAR(ratio, 1.0, 0.05) << p[0] << " " << p[1] << " " << p[2];
        }
    }
    EXPECT_GE(agree, total * 98 / 100);
    cmsDeleteTransform(toRgb);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
}

TEST(Gamut, DetailAndFillCount)
{
    struct Case
    {
        double detail;
        double expected;
    };
    // Zero and negative values select 10, values above 15 are cut to 15, and the rest is taken as
    // given.
    const Case cases[] = {{0.0, 10.0}, {-3.0, 10.0}, {20.0, 15.0}, {9.0, 9.0}, {15.0, 15.0}};
    for (const Case& c : cases) EXPECT_EQ(CqvGamut(c.detail, false).getDetail(), c.expected) << c.detail;

    CqvICCProfile profile(srgbPath());
    CqvGamut hull(9.0, true);
    // With true the hull works in the appearance space. Its white is set before the fill supplies
    // the first colours.
    hull.setAppearanceWhiteFromProfile(profile);
    struct Counter
    {
        int calls = 0;
        double last = 0.0;
    } counter;
    auto progress = [](void* context, double fraction) {
        // Returning 0 lets the fill go on; the cancelling callback further down returns 1. The
        // context pointer comes back unchanged.
        auto* c = static_cast<Counter*>(context);
        ++c->calls;
        c->last = fraction;
        return 0;
    };
    ASSERT_TRUE(hull.fillFromProfile(profile, progress, &counter));
    // At detail 9 that is 26136 calls, and the last one reports exactly 1.
    EXPECT_EQ(counter.calls, 6 * 66 * 66);
    EXPECT_DOUBLE_EQ(counter.last, 1.0);
    // In the appearance space as well the surface closes.
    const double p[3] = {50.0, 30.0, 10.0};
    double surface[3];
    ASSERT_GT(hull.surfacePoint(surface, p), 0.0);
    EXPECT_NEAR(hull.radialRatio(nullptr, surface), 1.0, 1e-9);

    // A cancelled fill returns false but keeps the points it had added, so a caller must go by the
    // return value and not by whether the hull has vertices.
    CqvGamut cancelled(9.0, false);
    auto stop = [](void*, double fraction) { return fraction > 0.1 ? 1 : 0; };
    EXPECT_FALSE(cancelled.fillFromProfile(profile, stop, nullptr));
    EXPECT_GT(countVertices(cancelled), 0);
}

TEST(Gamut, PointRules)
{
    CqvGamut hull(9.0, false);
    const double centre[3] = {50.0, 0.0, 0.0};
    const double nan[3] = {NAN, 0.0, 0.0};
    // The centre has no direction as seen from itself, and NaN has no position; neither becomes a
    // vertex.
    hull.addPoint(centre);
    hull.addPoint(nan);
    EXPECT_EQ(countVertices(hull), 0);

    // The second, a hair further out, never displaces the first.
    const double first[3] = {70.0, 10.0, 5.0};
    const double second[3] = {70.00005, 10.00005, 5.0};
    hull.addPoint(first);
    hull.addPoint(second);
    double kept[3];
    ASSERT_EQ(hull.nextVertex(kept, 0), 1);
    EXPECT_EQ(hull.nextVertex(kept + 0, 1), -1);
    hull.nextVertex(kept, 0);
    EXPECT_EQ(kept[0], first[0]);
    EXPECT_EQ(hull.countSurfaceVertices(), 1);

    // Three points give no start tetrahedron: every query answers "none".
    const double other[2][3] = {{30.0, -20.0, 5.0}, {50.0, 5.0, -40.0}};
    // Together with the first point these make three, one short of the four corners a tetrahedron
    // needs.
    for (const auto& p : other) hull.addPoint(p);
    double untouched[3] = {7.0, 7.0, 7.0};
    // Without a surface the distance is -1, the ratio infinite and the crossing count 0, and the
    // output array keeps its 7.0. Infinity makes a test for "inside" fail by itself.
    EXPECT_EQ(hull.surfacePoint(untouched, first), -1.0);
    EXPECT_TRUE(std::isinf(hull.radialRatio(untouched, first)));
    EXPECT_EQ(untouched[0], 7.0);
    EXPECT_EQ(hull.intersectLine(first, centre, untouched, nullptr, nullptr, nullptr), 0);
}

TEST(Gamut, AddingAfterAQueryChangesNothing)
{
    CqvGamut hull(9.0, false);
    // An octahedron's corners and the points between them.
    for (int i = 0; i < 200; ++i) {
        // a turns around the L axis and e is the elevation, so each point lies at distance 40 from
        // the centre: (40 sin e)² + (40 cos e)² = 1600.
        const double a = i * 0.7, e = std::sin(i * 1.3) * 1.4;
        const double p[3] = {50.0 + 40.0 * std::sin(e), 40.0 * std::cos(e) * std::cos(a), 40.0 * std::cos(e) * std::sin(a)};
        hull.addPoint(p);
    }
    const double probe[3] = {60.0, 20.0, 10.0};
    // This first query builds the surface. The point added below is ignored, although at distance
    // 200 it would have stretched the hull far beyond 40.
    const double before = hull.radialRatio(nullptr, probe);
    ASSERT_TRUE(std::isfinite(before));
    const int vertices = countVertices(hull);
    const double far[3] = {50.0, 200.0, 0.0};
    hull.addPoint(far);
    EXPECT_EQ(countVertices(hull), vertices);
    EXPECT_EQ(hull.radialRatio(nullptr, probe), before);
    EXPECT_GT(hull.radialRatio(nullptr, far), 1.0);
}

TEST(Gamut, FromFit)
{
    CqvDataInterpolator model(3, 3);
    const int resolution[3] = {9, 9, 9};
    auto rgbToLab = [](void*, double* lab, const double* rgb) {
        double xyz[3];
        NqvColorScience::rgbToXyzD50(rgb, xyz, 1.0 / 2.2);
        NqvColorScience::xyzToLab(xyz, lab);
    };
    // Nine steps per channel give 729 grid colours; the loop below looks at every seventh.
    ASSERT_TRUE(model.setFromFunction(0, nullptr, rgbToLab, nullptr, nullptr, resolution, nullptr, nullptr));
    CqvGamut hull(10.0, false);
    ASSERT_TRUE(hull.fillFromFit(model, nullptr, nullptr));
    hull.setCuspsFromFit(model);
    double cusps[6][3];
    EXPECT_EQ(hull.getCusps(cusps), 0);
    // Every grid colour lies inside or on the surface, give or take the chords between vertices.
    for (int i = 0; i < model.grid().pointCount; i += 7) {
        const float* v = model.grid().values(i);
        const double lab[3] = {v[0], v[1], v[2]};
        EXPECT_LT(hull.radialRatio(nullptr, lab), 1.05) << i;
    }

    // A fit with two inputs spans no volume. It is refused before a single point is added.
    CqvDataInterpolator flat(2, 3);
    const int res2[2] = {3, 3};
    ASSERT_TRUE(flat.setFromFunction(
        0, nullptr, [](void*, double* out, const double* in) { out[0] = in[0], out[1] = in[1], out[2] = 0.0; },
        nullptr, nullptr, res2, nullptr, nullptr));
    CqvGamut refused(10.0, false);
    EXPECT_FALSE(refused.fillFromFit(flat, nullptr, nullptr));
    EXPECT_EQ(countVertices(refused), 0);
}
