/*
 * Tests the chain that turns Tonaquist curve sets into editable base points and back. The first
 * groups check the free functions on hand-made point lists: sampling, table look-ups, smoothing,
 * ordering and blending into a raw set. The fixture tests then go through a filter and the shared
 * profile list, where an edit lists a new profile object and leaves the old one as it was.
 * Expected numbers mostly follow from sets whose maximum is 1000, so a stored 400 reads back as
 * 0.4.
 */
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvGradationCurve.h"
#include "Filters/qvTonaquistBasePoints.h"
#include "Filters/qvTonaquistCurves.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "qvTonaquistTestProfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace NqvTonaquistTest;

namespace {
// Points with the same (x, y) in all three channels.
CqvTonaquistBasePoints grey(const std::vector<std::pair<float, float>>& xy)
{
    CqvTonaquistBasePoints points;
    for (const auto& p : xy) {
        // Only indices 0 to 2 are filled below; index 3 keeps what the braces gave it.
        std::pair<CqvPixelF, CqvPixelF> pair {};
        for (int c = 0; c < 3; ++c) {
            pair.first[c] = p.first;
            pair.second[c] = p.second;
        }
        points.push_back(pair);
    }
    return points;
}

CqvArrayT<double> ramp(std::initializer_list<double> values)
{
    CqvArrayT<double> a(values.size());
    quint64 i = 0;
    for (double v : values) a[i++] = v;
    return a;
}

// Fixture for tests that need a filter and a listed profile. Its helpers share one four-part key,
// so current() returns whatever object is listed at that moment, while a shared_ptr a test took
// earlier keeps the replaced object alive for comparison.
class TonaquistBasePoints : public CqvTonaquistTest
{
protected:
    // A filter on (EpsonV550, Kodak, Gold, 200) with the given curve sets and gamma 1.
    std::unique_ptr<CqvFilterTonaquist> filterWith(const std::vector<Set>& sets, float curveValue)
    {
        const QByteArray block = makeBlock(sets);
        profiles().addProfile("EpsonV550", "Kodak", "Gold", "200", 0,
            std::make_unique<CqvTonaquistProfile>(
                nullptr, 0, block.constData(), quint64(block.size()), EqvTonaquistByteOrder::Host));
        auto filter = std::make_unique<CqvFilterTonaquist>("qvTonaquist", nullptr);
        CqvParameterSet set;
        set.setValue("Source", "EpsonV550");
        set.setValue("FilmVendor", "Kodak");
        set.setValue("FilmBrand", "Gold");
        set.setValue("FilmType", "200");
        // At gamma 1 a stored y divided by the set's maximum is the base point's y, so tests can
        // compare 600 with 0.6 directly.
        set.setValue("GammaOut", 1.0f);
        set.setValue("CurveValue", curveValue);
        filter->setParameter(set);
        return filter;
    }
    // Flattens one set to six values per point, x and y for each channel in turn, so a value sits
    // at 6 * point + 2 * channel, plus 1 for y. Index 6 is thus the first channel's x in point 1,
    // and index 7 its y.
    static std::vector<qint16> pointsOf(const std::shared_ptr<const CqvTonaquistProfile>& profile, int setIndex)
    {
        std::vector<qint16> values;
        const quint8* set = getCurveSet(profile->getData(), profile->getDataSize(), setIndex);
        for (int i = 0; i < getPointCount(set); ++i) {
            qint16 p[6];
            getPoint(set, i, p);
            values.insert(values.end(), p, p + 6);
        }
        return values;
    }
    static std::shared_ptr<const CqvTonaquistProfile> current()
    {
        return profiles().findProfile("EpsonV550", "Kodak", "Gold", "200");
    }
};
} // namespace

// ---- sampled curves ----

TEST(TonaquistSampledCurves, DoubleSplineFollowsTheFloatSpline)
{
    const std::vector<SqvCurvePoint> given {{0.0f, 0.0f}, {0.3f, 0.5f}, {0.7f, 0.8f}, {1.0f, 1.0f}};
    // Each sampler gets its own list, so nothing one of them does to its input can reach the
    // other.
    CqvCurvePointList a = given, b = given;
    CqvArrayF floats;
    CqvArrayT<double> doubles;
    sampleCubicSpline(a, 1.0f, floats, 256);
    sampleNaturalSplineToDoubles(b, 1.0, doubles, 256);
    ASSERT_EQ(doubles.size(), 256u);
    for (quint64 i = 0; i < 256; ++i) EXPECT_NEAR(doubles[i], floats[i], 2e-6) << i;
    // The inner samples may differ by float rounding, but the two ends must be hit exactly.
    EXPECT_EQ(doubles[0], 0.0);
    EXPECT_EQ(doubles[255], 1.0);
}

TEST(TonaquistSampledCurves, LookUpAndPositionTables)
{
    // The repeated 0.2 gives a flat stretch, where a value has no single position.
    const CqvArrayT<double> s = ramp({0.1, 0.2, 0.2, 0.6});
    const struct
    {
        double position;
        double value;
    } lookUps[] = {{-1.0, 0.1}, {0.0, 0.1}, {0.5, 0.15}, {2.5, 0.4}, {3.0, 0.6}, {7.0, 0.6}};
    // Positions between entries are interpolated: 2.5 lies halfway between 0.2 and 0.6 and gives
    // 0.4. Positions before the first or past the last entry are clamped, so -1 gives 0.1 and 7
    // gives 0.6.
    for (const auto& c : lookUps) EXPECT_DOUBLE_EQ(lookUpInterpolated(s, c.position), c.value) << c.position;
    const struct
    {
        double value;
        double position;
    } positions[] = {{0.0, 0.0}, {0.1, 0.0}, {0.15, 0.5}, {0.2, 0.5 + 0.5}, {0.4, 2.5}, {0.6, 3.0}, {0.9, 3.0}};
    // The inverse look-up: 0.4 lies halfway between entries 2 and 3 and gives 2.5. For the flat
    // stretch the first matching entry, position 1, is expected, and values outside the table give
    // its first or last position.
    for (const auto& c : positions) EXPECT_DOUBLE_EQ(findPositionOfValue(s, c.value), c.position) << c.value;
}

TEST(TonaquistSampledCurves, SmoothingIsNeededForFallsAndSharpBends)
{
    EXPECT_FALSE(curveNeedsSmoothing(grey({{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}), 0));
    // Nearly flat, but falling in the middle.
    EXPECT_TRUE(curveNeedsSmoothing(grey({{0.0f, 0.5f}, {0.4f, 0.52f}, {0.6f, 0.48f}, {1.0f, 0.5f}}), 1));
    // A kink: steep, then flat.
    EXPECT_TRUE(curveNeedsSmoothing(grey({{0.0f, 0.0f}, {0.1f, 0.9f}, {0.2f, 0.92f}, {1.0f, 1.0f}}), 2));
}

// ---- smoothing and ordering ----

TEST(TonaquistSmoothing, OneStepAndTheOrderingRepair)
{
    // The middle point lies far above the line between its neighbours. One step moves both its
    // coordinates towards that line, so y minus x shrinks from 0.4 to 0.32; it does not land on
    // the line at once.
    CqvTonaquistBasePoints bent = grey({{0.0f, 0.0f}, {0.5f, 0.9f}, {1.0f, 1.0f}});
    EXPECT_TRUE(smoothChannel(bent, 1));
    EXPECT_NEAR(bent[1].first[1], 0.52f, 1e-6);
    EXPECT_NEAR(bent[1].second[1], 0.84f, 1e-6);
    // The end points must stay put, since they fix the range of the curve.
    EXPECT_EQ(bent[0].first[1], 0.0f);
    EXPECT_EQ(bent[2].second[1], 1.0f);
    EXPECT_EQ(bent[1].first[0], 0.5f) << "other channels stay";

    CqvTonaquistBasePoints straight = grey({{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}});
    const CqvTonaquistBasePoints before = straight;
    // The return value tells whether anything moved, which lets a caller see when further steps
    // are pointless.
    EXPECT_FALSE(smoothChannel(straight, 0));
    EXPECT_TRUE(sameBasePoints(straight, before));

    // The two middle points are only 0.001 apart in x. The repair keeps the later one at 0.501 and
    // pulls the earlier one back to 0.4909, a gap of 0.0101, just over the 0.01 spacing.
    CqvTonaquistBasePoints crowded = grey({{0.0f, 0.0f}, {0.5f, 0.3f}, {0.501f, 0.6f}, {1.0f, 1.0f}});
    EXPECT_FALSE(isChannelIncreasing(crowded, 0));
    enforceChannelIncreasing(crowded, 0);
    EXPECT_NEAR(crowded[1].first[0], 0.4909f, 1e-6);
    EXPECT_EQ(crowded[2].first[0], 0.501f);
    EXPECT_TRUE(isChannelIncreasing(crowded, 0));
}

// ---- curve sets ----

TEST(TonaquistCurveSets, BlendWritesPointsBackIntoTheSet)
{
    // Maxima 1000 on both axes; gamma 1 keeps y linear.
    QByteArray block = makeBlock({{{0, 0, 0, 0, 0, 0}, {500, 500, 500, 500, 500, 500}, {1000, 1000, 1000, 1000, 1000, 1000}}});
    quint8* set = reinterpret_cast<quint8*>(block.data()) + 6;
    // Values exact in binary, so the truncation to 16 bits is the only rounding.
    const CqvTonaquistBasePoints points = grey({{0.0f, 0.0f}, {0.375f, 0.625f}, {1.0f, 1.0f}});
    // Weight 0.5 mixes list and set equally: x is (375 + 500) / 2 = 437.5 and y is (625 + 500) / 2
    // = 562.5, both cut down to whole numbers.
    blendCurveSet(points, 0.5, set, 1.0f);
    qint16 p[6];
    ASSERT_TRUE(getPoint(set, 1, p));
    EXPECT_EQ(p[0], 437);
    EXPECT_EQ(p[1], 562);
    // Weight 1 ignores what the set holds, so the 437 and 562 left by the previous call do not
    // show in the result.
    blendCurveSet(points, 1.0, set, 1.0f);
    getPoint(set, 1, p);
    EXPECT_EQ(p[4], 375);
    EXPECT_EQ(p[5], 625);
    // With gamma 2 the set's y is compared in the points' space (y^(1/2)) and written back squared.
    QByteArray curved = makeBlock({{{0, 0, 0, 0, 0, 0}, {500, 250, 500, 250, 500, 250}, {1000, 1000, 1000, 1000, 1000, 1000}}});
    quint8* curvedSet = reinterpret_cast<quint8*>(curved.data()) + 6;
    // The stored 250 is 0.25 of the maximum and becomes 0.5 in the points' space. Blended with
    // 0.75 that gives 0.625, and squaring gives 0.390625, stored as 390. Blending the stored
    // values directly would give another number.
    blendCurveSet(grey({{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}}), 0.5, curvedSet, 2.0f);
    getPoint(curvedSet, 1, p);
    EXPECT_EQ(p[1], qint16(0.625 * 0.625 * 1000));

    // Another point count, or maxima below 1: nothing changes.
    const QByteArray kept = block;
    blendCurveSet(grey({{0.0f, 0.0f}, {1.0f, 1.0f}}), 1.0, set, 1.0f);
    EXPECT_EQ(block, kept);
    // Only the second channel's x maximum is 0, yet the whole set is refused, because a coordinate
    // cannot be scaled by such a maximum.
    QByteArray flat = makeBlock({{{0, 0, 0, 0, 0, 0}, {5, 5, 5, 5, 5, 5}, {10, 10, 0, 10, 10, 10}}});
    const QByteArray flatKept = flat;
    blendCurveSet(points, 1.0, reinterpret_cast<quint8*>(flat.data()) + 6, 1.0f);
    EXPECT_EQ(flat, flatKept);
    EXPECT_TRUE(curveSetToBasePoints(reinterpret_cast<const quint8*>(flat.constData()) + 6, 1.0f).empty());
}

TEST_F(TonaquistBasePoints, SetBasePointsReplacesOrBlendsTheSetsAroundTheExposure)
{
    const Set a {{0, 0, 0, 0, 0, 0}, {500, 500, 500, 500, 500, 500}, {1000, 1000, 1000, 1000, 1000, 1000}};
    const Set b {{0, 0, 0, 0, 0, 0}, {300, 300, 300, 300, 300, 300}, {1000, 1000, 1000, 1000, 1000, 1000}};
    const CqvTonaquistBasePoints edit = grey({{0.0f, 0.0f}, {0.4f, 0.6f}, {1.0f, 1.0f}});

    // Exactly on set 1 of 3: that set takes the list, the others stay.
    auto filter = filterWith({a, a, a}, 0.5f);
    const std::shared_ptr<const CqvTonaquistProfile> before = current();
    filter->setBasePoints(edit);
    const std::shared_ptr<const CqvTonaquistProfile> after = current();
    ASSERT_NE(after, before) << "copy on write: a new object replaces the listed one";
    EXPECT_NE(after->getGeneration(), before->getGeneration());
    EXPECT_EQ(pointsOf(before, 1)[6], 500) << "a holder of the old profile sees no change";
    EXPECT_EQ(pointsOf(after, 1)[6], 400);
    EXPECT_EQ(pointsOf(after, 1)[7], 600);
    EXPECT_EQ(pointsOf(after, 0)[6], 500);
    EXPECT_EQ(pointsOf(after, 2)[6], 500);
    // Reads the edit back through the filter, which covers the way from stored 16-bit values to
    // base points as well.
    const CqvTonaquistBasePoints shown = getProfileBasePoints(*filter);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[1].first[2], 0.4f, 1e-3);

    // Between sets 0 and 1 of 2 at 0.25: set 0 takes 3/4 of the list, set 1 a quarter.
    profiles().deleteAllProfiles();
    filter = filterWith({b, b}, 0.25f);
    filter->setBasePoints(edit);
    // Set 0 becomes 300 + 75 = 375 and set 1 becomes 100 + 225 = 325.
    EXPECT_EQ(pointsOf(current(), 0)[0 + 6], qint16(0.75 * 400 + 0.25 * 300));
    EXPECT_EQ(pointsOf(current(), 1)[0 + 6], qint16(0.25 * 400 + 0.75 * 300));

    // A list of another length changes nothing.
    const std::shared_ptr<const CqvTonaquistProfile> kept = current();
    filter->setBasePoints(grey({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    // Compares the stored numbers rather than the pointers, so the check is about content and not
    // about which object is listed.
    EXPECT_EQ(pointsOf(current(), 0), pointsOf(kept, 0));
}

TEST_F(TonaquistBasePoints, EditedProfilesNeverGetTablesOfTheirOldVersion)
{
    const Set a {{0, 0, 0, 0, 0, 0}, {500, 500, 500, 500, 500, 500}, {1000, 1000, 1000, 1000, 1000, 1000}};
    auto filter = filterWith({a}, 0.5f);
    // Taken once, before the edit, and passed to all three table calls. The rebuild after the edit
    // therefore cannot come from changed arguments; it has to come from the profile that is listed
    // by then.
    const SqvTonaquistChannelValues values = filter->channelValues(filter->current(), 0);
    std::vector<float> first(256), again(256), edited(256);
    computeTonaquistChannelLUT(first, 256, 256, 0, values);
    // The counter is a running total, so it is read after the first table exists and later checks
    // look only at the difference.
    const quint64 builds = tonaquistLUTBuildCount();
    computeTonaquistChannelLUT(again, 256, 256, 0, values);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds) << "the same profile is served from the cache";
    filter->setBasePoints(grey({{0.0f, 0.0f}, {0.3f, 0.8f}, {1.0f, 1.0f}}));
    computeTonaquistChannelLUT(edited, 256, 256, 0, values);
    EXPECT_EQ(tonaquistLUTBuildCount(), builds + 1);
    EXPECT_NE(edited, first);
}

// ---- the pipette fit ----

TEST_F(TonaquistBasePoints, PipetteFitMovesTheCurveTowardsTheTarget)
{
    // Nine points on the diagonal, 0 to 1000 in steps of 125, so every channel starts with its
    // output equal to its input.
    Set s;
    for (int i = 0; i <= 8; ++i) {
        const qint16 v = qint16(i * 125);
        s.push_back({v, v, v, v, v, v});
    }
    auto filter = filterWith({s}, 0.5f);
    const CqvTonaquistBasePoints start = getProfileBasePoints(*filter);
    // Maps an input from 0..1 to a position in the sampled curve, whose last entry is 255, and
    // reads the output there.
    const auto outputAt = [&](const CqvTonaquistBasePoints& points, int channel, double x) {
        return lookUpInterpolated(sampleBasePointChannel(points, channel), x * 255.0);
    };

    // Red asks for more at 0.5, green stays (target 0: untouched), blue asks for less.
    const double source[3] = {0.5, 0.5, 0.5};
    const double target[3] = {0.6, 0.0, 0.4};
    // Starts as the opposite of the expected result, so the call itself has to write it.
    bool success = false;
    EXPECT_TRUE(filter->fitToPipette(source, target, 3, &success));
    EXPECT_TRUE(success);
    const CqvTonaquistBasePoints fitted = getProfileBasePoints(*filter);
    ASSERT_EQ(fitted.size(), start.size());
    // The fit need not reach the target: of the 0.1 asked for, more than 0.03 must be achieved, in
    // the right direction for red and for blue.
    EXPECT_GT(outputAt(fitted, 0, 0.5), 0.53);
    EXPECT_LT(outputAt(fitted, 2, 0.5), 0.47);
    for (size_t k = 0; k < fitted.size(); ++k) {
        // All channels are written back as whole numbers out of 1000, so even an untouched one may
        // shift by a step; 2e-3 allows two.
        EXPECT_NEAR(fitted[k].first[1], start[k].first[1], 2e-3) << k;
        EXPECT_NEAR(fitted[k].second[1], start[k].second[1], 2e-3) << k;
    }
    EXPECT_EQ(fitted.front().second[0], start.front().second[0]);
    EXPECT_NEAR(fitted.back().second[0], 1.0f, 1e-3);

    // Wrong component count, missing colours, or every channel at an end: nothing changes.
    const std::shared_ptr<const CqvTonaquistProfile> kept = current();
    EXPECT_FALSE(filter->fitToPipette(source, target, 4, &success));
    EXPECT_FALSE(success);
    // The success pointer may be left out.
    EXPECT_FALSE(filter->fitToPipette(nullptr, target, 3));
    // Red has source 0, green source 1 and blue target 1, so each channel is skipped for its own
    // reason. Skipping is not a failure: the return value says whether the profile changed, and
    // success says whether the request could be carried out.
    const double ends[3] = {0.0, 1.0, 0.5};
    const double onEnds[3] = {0.5, 0.5, 1.0};
    EXPECT_FALSE(filter->fitToPipette(ends, onEnds, 3, &success));
    EXPECT_TRUE(success);
    // The same pointer means that no new profile object was listed, which is stricter than equal
    // points.
    EXPECT_EQ(current(), kept);

    // A target equal to the curve's present output moves nothing.
    const CqvTonaquistBasePoints now = getProfileBasePoints(*filter);
    const double here[3] = {0.3, 0.0, 0.0};
    // The target is measured on the curve as already fitted, not on the original diagonal, so
    // there is no distance left to close.
    const double same[3] = {outputAt(now, 0, 0.3), 0.0, 0.0};
    EXPECT_FALSE(filter->fitToPipette(here, same, 3, &success));
    EXPECT_TRUE(success);
    EXPECT_EQ(current(), kept);
}

TEST_F(TonaquistBasePoints, AFailedPipetteFitChangesNothing)
{
    // Red and blue are evenly spaced and fit; green has two points 0.006 apart, which no fit
    // may leave closer than 0.01.
    const int red[8] = {0, 125, 250, 375, 500, 625, 750, 1000};
    const qint16 greenX[8] = {0, 104, 130, 288, 294, 448, 908, 1000};
    const qint16 greenY[8] = {0, 74, 97, 120, 469, 525, 903, 1000};
    Set s;
    for (int i = 0; i < 8; ++i) {
        const qint16 v = qint16(red[i]);
        s.push_back({v, v, greenX[i], greenY[i], v, v});
    }
    auto filter = filterWith({s}, 0.5f);
    const std::shared_ptr<const CqvTonaquistProfile> kept = current();
    // Red asks for a real change, 0.5 to 0.6, and green is the channel that fails. Blue lies on
    // the diagonal, so its target of 0.5 is already its output.
    const double source[3] = {0.5, 0.125, 0.5};
    const double target[3] = {0.6, 0.875, 0.5};
    bool success = true;
    const bool changed = filter->fitToPipette(source, target, 3, &success);
    EXPECT_FALSE(success);
    EXPECT_FALSE(changed);
    EXPECT_EQ(current(), kept) << "the red channel fitted before the failure is not applied either";

    // Red alone fits.
    const double redOnly[3] = {0.5, 0.0, 0.0};
    EXPECT_TRUE(filter->fitToPipette(redOnly, target, 3, &success));
    EXPECT_TRUE(success);
}

TEST_F(TonaquistBasePoints, ProfileBasePointsBlendTheSetsAroundTheExposure)
{
    const Set low {{0, 0, 0, 0, 0, 0}, {200, 200, 200, 200, 200, 200}, {1000, 1000, 1000, 1000, 1000, 1000}};
    const Set mid {{0, 0, 0, 0, 0, 0}, {400, 400, 400, 400, 400, 400}, {1000, 1000, 1000, 1000, 1000, 1000}};
    const Set high {{0, 0, 0, 0, 0, 0}, {600, 600, 600, 600, 600, 600}, {1000, 1000, 1000, 1000, 1000, 1000}};
    // 0.5 of three sets is set 1 alone; of four sets half of 1 and half of 2.
    auto three = filterWith({low, mid, high}, 0.5f);
    // 0.5 * (3 - 1) = 1 falls on the middle set, whose 400 of 1000 gives 0.4 without any share of
    // the others.
    EXPECT_FLOAT_EQ(getProfileBasePoints(*three)[1].first[0], 0.4f);
    profiles().deleteAllProfiles();
    auto four = filterWith({low, mid, high, high}, 0.5f);
    // 0.5 * (4 - 1) = 1.5 lies halfway between 400 and 600, which gives 0.5.
    EXPECT_FLOAT_EQ(getProfileBasePoints(*four)[1].second[2], 0.5f);
    EXPECT_EQ(getProfileBasePoints(*four)[1].first[3], 0.0f);
    profiles().deleteAllProfiles();
    // The filter still exists here, but it depends on what is listed when it is asked, so an
    // emptied list gives an empty result rather than the earlier points.
    EXPECT_TRUE(getProfileBasePoints(*four).empty()) << "no profile, no points";
}
