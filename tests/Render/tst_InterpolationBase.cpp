/*
 * Tests the resampling kernels at three levels: the Bessel function behind one of them, single
 * kernel values, and the weight tables built for whole rows or columns. A table holds for each
 * target sample a list of source indices with weights; index 0 is the horizontal table and index 1
 * the vertical one. Tables must be computed before they are read or cut, and cutting shortens the
 * lists in place. Sample positions follow from (target - 1) / (source - 1), so first and last
 * samples coincide. Most expected lists are worked out by hand from that scale.
 */
#include "Render/qvInterpolationBase.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace {
using Kernel = std::unique_ptr<CqvInterpolationBase>;

// create() returns a raw pointer that the caller owns, or null for a refused id; the unique_ptr
// covers both.
Kernel kernel(int id)
{
    return Kernel(CqvInterpolationBase::create(id));
}

// Adds from first to last in single precision. The order matters because some tests compare the
// sum with 1 without a tolerance.
float listSum(const CqvContributionList& list)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < list.getCount(); ++i) sum += list[i].weight;
    return sum;
}

struct Entry
{
    int index;
    float weight;
};

void expectList(const CqvContributionList& list, std::initializer_list<Entry> expected, const char* what)
{
    // A different count ends the helper here, before the loop could read past the list; the
    // calling test goes on.
    ASSERT_EQ(list.getCount(), expected.size()) << what;
    uint32_t i = 0;
    for (const Entry& e : expected) {
        EXPECT_EQ(list[i].index, e.index) << what << " entry " << i;
        EXPECT_FLOAT_EQ(list[i].weight, e.weight) << what << " entry " << i;
        ++i;
    }
}
} // namespace

TEST(InterpolationBase, BesselJ1FollowsTheLibraryFunction)
{
    for (int i = -4000; i <= 4000; ++i) {
        const float t = float(i) / 100.0f;
        const double a = std::fabs(double(t));
        // std::cyl_bessel_j is defined for arguments from 0 up, so the reference uses the
        // magnitude and restores the sign, J1 being odd.
        const double reference = (t < 0 ? -1.0 : 1.0) * std::cyl_bessel_j(1.0, a);
        ASSERT_NEAR(besselJ1(t), reference, 1e-6) << t;
    }
    // the rational and the asymptotic branch meet at 8
    const float below = besselJ1(std::nextafter(8.0f, 0.0f));
    const float at = besselJ1(8.0f);
    EXPECT_NEAR(at, 0.23464f, 1e-5f);
    EXPECT_NEAR(below, at, 2e-7f);
    EXPECT_EQ(besselJ1(0.0f), 0.0f);
}

TEST(InterpolationBase, CreateGivesTheThirteenKernelsAndRefusesOtherIds)
{
    const std::type_info* classes[]
        = {&typeid(CqvInterpolateNN), &typeid(CqvInterpolateTriangle), &typeid(CqvInterpolateBell),
            &typeid(CqvInterpolateBSpline), &typeid(CqvInterpolateLanczos3), &typeid(CqvInterpolateHermite),
            &typeid(CqvInterpolateHamming), &typeid(CqvInterpolateHanning), &typeid(CqvInterpolateGaussian),
            &typeid(CqvInterpolateBlackmanSinc), &typeid(CqvInterpolateBlackmanBessel),
            &typeid(CqvInterpolateCatrom), &typeid(CqvInterpolateMitchell)};
    const float radii[] = {0.5f, 1, 1.5f, 2, 3, 1, 1, 1, 1, 3, 3.2383f, 2, 2};
    for (int id = 0; id <= 12; ++id) {
        Kernel k = kernel(id);
        ASSERT_TRUE(k) << id;
        // typeid of the dereferenced pointer gives the dynamic class, so a derived or neighbouring
        // kernel would not pass.
        EXPECT_EQ(typeid(*k), *classes[id]) << id;
        EXPECT_EQ(k->getSupportRadius(), radii[id]) << id;
        EXPECT_EQ(k->getCutShare(), 0.95f) << id;
        // A new kernel has no tables; null tells that nothing has been computed yet.
        EXPECT_EQ(k->getWeights(0), nullptr) << id;
        EXPECT_EQ(k->getWeights(1), nullptr) << id;
    }
    struct Case
    {
        int id;
        const char* message;
    };
    // -1 has a message of its own, as the value for an algorithm that was not set; other ids
    // outside 0 ... 12 are reported as unknown.
    const Case refused[] = {{-1, "CqvInterpolationBase::create : Error: Interpolation algorithm not set!"},
        {13, "CqvInterpolationBase::create : Error: Unknown interpolation algorithm!"},
        {-7, "CqvInterpolationBase::create : Error: Unknown interpolation algorithm!"}};
    for (const auto& c : refused) {
        CqvLogCapture log;
        EXPECT_EQ(kernel(c.id), nullptr) << c.id;
        EXPECT_EQ(log.lines(), QStringList {QString("qvDebug: ") + c.message}) << c.id;
    }
}

TEST(InterpolationBase, KernelValuesAtTheirEdges)
{
    struct Case
    {
        int id;
        float x;
        float expected;
        float tolerance; // 0: exactly
    };
    // The values at 0 are not all 1: the bell gives 0.75, the cubic B-spline 2/3, Mitchell 8/9.
    // Kernel 10 divides by x, so its value at 0 has to be the limit, pi / 4. Zeros are exact where
    // the kernel is cut off or a polynomial, and have a tolerance where sine or cosine only comes
    // close to 0.
    const Case cases[] = {// nearest neighbour: the half-way target takes the lower-indexed sample
        {0, 0.5f, 1, 0}, {0, -0.5f, 0, 0}, {0, 0.50001f, 0, 0}, {0, 0, 1, 0}, {1, 1, 0, 0}, {1, -1, 0, 0},
        {1, 0.25f, 0.75f, 0}, {2, 1.5f, 0, 0}, {2, -1.5f, 0, 0}, {2, 0.5f, 0.5f, 0}, {2, 0, 0.75f, 0},
        {3, 0, 2.0f / 3.0f, 1e-7f}, {3, 1, 1.0f / 6.0f, 1e-7f}, {3, 2, 0, 0}, {4, 0, 1, 0}, {4, 1, 0, 1e-6f},
        {4, -2, 0, 1e-6f}, {4, 3, 0, 0}, {4, -3, 0, 0}, {5, 1, 0, 0}, {5, -1, 0, 0}, {5, 0, 1, 0},
        {6, 1, 0.08f, 1e-6f}, {6, 0, 1, 1e-7f}, {7, 1, 0, 1e-6f}, {7, 0, 1, 0}, {8, 1, 0.108f, 2e-4f},
        {8, 0, 0.7978846f, 0},
        // Blackman window at x itself: 0.34 at 1.5 and at 2.5
        {9, 0, 1, 1e-6f}, {9, 1, 0, 1e-6f}, {9, 1.5f, -0.0722f, 1e-4f}, {9, 2.5f, 0.0433f, 1e-4f},
        {10, 0, 0.7853982f, 1e-7f}, {10, 3.2383f, 0, 1e-4f}, {11, 0, 1, 0}, {11, 1, 0, 0}, {11, -1, 0, 0},
        {11, 2, 0, 0}, {11, -2, 0, 0}, {12, 0, 8.0f / 9.0f, 1e-6f}, {12, 1, 1.0f / 18.0f, 1e-6f},
        {12, 2, 0, 0}};
    for (const auto& c : cases) {
        Kernel k = kernel(c.id);
        const float value = k->kernelValue(c.x);
        if (c.tolerance == 0)
            EXPECT_EQ(value, c.expected) << "id " << c.id << " x " << c.x;
        else
            EXPECT_NEAR(value, c.expected, c.tolerance) << "id " << c.id << " x " << c.x;
    }
}

TEST(InterpolationBase, TriangleFiveToThreeAndItsCut)
{
    Kernel k = kernel(1);
    // The scale is 2 / 4 = 0.5, so the radius of 1 grows to 2 and the targets are centred on
    // samples 0, 2 and 4.
    ASSERT_TRUE(k->computeHorizontalWeights(5, 3, true, true));
    EXPECT_EQ(k->getSupport(5, 3, true), 2.0f);
    const CqvWeightTable& table = *k->getWeights(0);
    ASSERT_EQ(table.size(), 3u);
    // Target 0 covers samples -2 ... 2. Reflection turns -2 into 2 and -1 into 1 without repeating
    // the edge sample. The raw weights 0, 0.5, 1, 0.5, 0 add up to 2 and are divided by that.
    // Samples right at the radius stay in the list with weight 0.
    expectList(table[0], {{2, 0}, {1, 0.25f}, {0, 0.5f}, {1, 0.25f}, {2, 0}}, "target 0");
    expectList(table[1], {{0, 0}, {1, 0.25f}, {2, 0.5f}, {3, 0.25f}, {4, 0}}, "target 1");
    expectList(table[2], {{2, 0}, {3, 0.25f}, {4, 0.5f}, {3, 0.25f}, {2, 0}}, "target 2");

    // without reflection the same weights reach into the border; the cut keeps the central
    // three of every list: target 1 stays inside, the edge targets reach one sample out
    ASSERT_TRUE(k->computeVerticalWeights(5, 3, true, false));
    // With a cut share of 0.95 the middle weight of 0.5 is not enough, but the middle three reach
    // 1. The result is how far the remaining lists reach outside the source, here 1 for sample -1.
    EXPECT_EQ(k->cutWeightsArea(1, 5, 3), 1);
    const CqvWeightTable& cut = *k->getWeights(1);
    expectList(cut[1], {{1, 0.25f}, {2, 0.5f}, {3, 0.25f}}, "cut target 1");
    expectList(cut[0], {{-1, 0.25f}, {0, 0.5f}, {1, 0.25f}}, "cut target 0");
    // the horizontal table is left alone
    EXPECT_EQ(k->getWeights(0)->at(1).getCount(), 5u);
}

TEST(InterpolationBase, EnlargementWithLanczosReflectsAtBothEdges)
{
    Kernel k = kernel(4);
    ASSERT_TRUE(k->computeHorizontalWeights(10, 37, true, true));
    const CqvWeightTable& table = *k->getWeights(0);
    ASSERT_EQ(table.size(), 37u);
    for (size_t j = 0; j < table.size(); ++j) {
        // The scale is 36 / 9 = 4, so target j is centred on j / 4. At a whole number both ends of
        // the radius 3 hit a sample, giving 7; at 0.25, samples -2 ... 3 are in range, giving 6.
        EXPECT_EQ(table[j].getCount(), j % 4 == 0 ? 7u : 6u) << j;
        EXPECT_LE(listSum(table[j]), 1.0f) << j;
    }
    // o = 0: k = -3 ... 3; o = 9: k = 6 ... 12
    const int firstIndices[] = {3, 2, 1, 0, 1, 2, 3};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(table[0][i].index, firstIndices[i]) << i;
        // K(1) and K(2) are 0 only up to single-precision rounding
        EXPECT_NEAR(table[0][i].weight, i == 3 ? 1.0f : 0.0f, 1e-6f) << i;
    }
    // Reflection at the last sample, 9, maps k to 18 - k.
    EXPECT_EQ(table[36][4].index, 8); // k = 10
    EXPECT_EQ(table[36][5].index, 7);
    EXPECT_EQ(table[36][6].index, 6);
}

TEST(InterpolationBase, NeededRadiusAndEqualLengths)
{
    Kernel lanczos = kernel(4);
    const CqvSizeT<int> source(401, 401);
    const CqvSizeT<int> target(101, 101);
    // 401 to 101 is a scale of 1/4, so the radius of 3 grows to 12 with anti-aliasing and stays 3
    // without. Reflected lists need no samples outside the source, hence 0.
    EXPECT_EQ(lanczos->getNeededRadius(source, target, true, false), 12);
    EXPECT_EQ(lanczos->getNeededRadius(source, target, false, false), 3);
    EXPECT_EQ(lanczos->getNeededRadius(source, target, true, true), 0);
    // the wider of the two axes decides
    EXPECT_EQ(lanczos->getNeededRadius(CqvSizeT<int>(401, 101), CqvSizeT<int>(101, 101), true, false), 12);

    Kernel nearest = kernel(0);
    ASSERT_TRUE(nearest->computeHorizontalWeights(7, 7, false, true));
    const CqvWeightTable& table = *nearest->getWeights(0);
    // The half-open support leaves exactly one sample for each target, with no zero-weight
    // neighbours such as the triangle has below.
    for (int j = 0; j < 7; ++j) expectList(table[size_t(j)], {{j, 1}}, "nearest at scale 1");

    Kernel triangle = kernel(1);
    ASSERT_TRUE(triangle->computeHorizontalWeights(6, 6, false, true));
    expectList(triangle->getWeights(0)->at(3), {{2, 0}, {3, 1}, {4, 0}}, "triangle inside");
    expectList(triangle->getWeights(0)->at(0), {{1, 0}, {0, 1}, {1, 0}}, "triangle at the edge");
}

TEST(InterpolationBase, ShortLengthsKeepThePreviousTable)
{
    Kernel k = kernel(4);
    ASSERT_TRUE(k->computeHorizontalWeights(20, 5, true, true));
    const CqvWeightTable* before = k->getWeights(0);
    struct Case
    {
        uint64_t source;
        uint64_t target;
        int index;
    };
    // Lengths below 2 would make the scale 0 or divide by 0. The two huge lengths do not fit an
    // int; 2^32 cut to 32 bits would even become 0. An index other than 0 or 1 names no table.
    const Case refused[] = {{0, 5, 0}, {1, 5, 0}, {20, 0, 0}, {20, 1, 0}, {20, 5, 2}, {20, 5, -1},
        {uint64_t(1) << 32, 5, 0}, {20, uint64_t(1) << 31, 0}};
    for (const auto& c : refused)
        EXPECT_FALSE(k->computeWeights(c.source, c.target, c.index, true, true))
            << c.source << " " << c.target << " " << c.index;
    // The same pointer shows that a refused call gives up before it replaces the existing table.
    EXPECT_EQ(k->getWeights(0), before);
    EXPECT_EQ(k->getWeights(0)->size(), 5u);
    EXPECT_EQ(k->getWeights(1), nullptr);
    k->releaseWeights();
    EXPECT_EQ(k->getWeights(0), nullptr);
}

TEST(InterpolationBase, CutDuringEnlargementWarnsOnceAndStillCuts)
{
    Kernel k = kernel(4);
    ASSERT_TRUE(k->computeHorizontalWeights(10, 37, false, false));
    // Capturing starts after the tables are built, so the log holds just what the cut prints: one
    // line, not one per target.
    CqvLogCapture log;
    const int reach = k->cutWeightsArea(0, 10, 37);
    EXPECT_EQ(log.lines(),
        QStringList {"qvDebug: CqvInterpolationBase::cutWeightsArea : Warning: Applying this method during "
                     "upscaling can cause bright horizontal lines in the image."});
    // at an integer centre the middle sample carries everything: it stays alone with weight 1
    expectList(k->getWeights(0)->at(0), {{0, 1}}, "integer centre");
    expectList(k->getWeights(0)->at(36), {{9, 1}}, "last integer centre");
    EXPECT_LT(k->getWeights(0)->at(1).getCount(), 6u);
    EXPECT_GE(reach, 0);
    // Without reflection the uncut lists reach at most the kernel's own radius of 3 outside, and a
    // cut cannot widen that.
    EXPECT_LE(reach, 3);
}

// Every kernel over lengths from tiny to extreme: every list sums to more than 0 and at most 1,
// reflected indices stay in the source and unreflected ones within the needed radius.
TEST(InterpolationBase, TablesHoldTheirInvariantsForEveryKernel)
{
    struct Case
    {
        uint64_t source;
        uint64_t target;
        bool nyquist;
    };
    // The extreme pairs test the reflection: with 2 source samples and a radius of 3, index -3
    // becomes 3, then -1, then 1, so one reflection is not enough.
    const Case cases[] = {{2, 2, false}, {2, 2, true}, {3, 2, true}, {3, 2, false}, {2, 1000, true},
        {5000, 2, true}, {6000, 1500, true}, {6000, 1500, false}, {1000, 10, true}, {10, 37, true},
        {37, 10, true}, {401, 101, true}, {4, 3, true}};
    for (int id = 0; id <= 12; ++id) {
        Kernel k = kernel(id);
        for (const auto& c : cases) {
            const CqvSizeT<int> source(int(c.source), int(c.source));
            const CqvSizeT<int> target(int(c.target), int(c.target));
            // Computed for unreflected lists in both rounds, as it is the bound checked in the
            // branch without mirror.
            const int needed = k->getNeededRadius(source, target, c.nyquist, false);
            for (bool mirror : {true, false}) {
                // The mirror flag also picks the table, so reflected weights land in table 1 and
                // the others in table 0.
                ASSERT_TRUE(k->computeWeights(c.source, c.target, int(mirror), c.nyquist, mirror));
                const CqvWeightTable& table = *k->getWeights(int(mirror));
                ASSERT_EQ(table.size(), c.target);
                for (size_t j = 0; j < table.size(); ++j) {
                    const CqvContributionList& list = table[j];
                    const float sum = listSum(list);
                    ASSERT_GT(sum, 0.0f) << id << " " << c.source << "->" << c.target << " j " << j;
                    // No rounding allowance: normalised weights may fall slightly short of 1 but
                    // must not exceed it, not even by the last bit.
                    ASSERT_LE(sum, 1.0f) << id << " " << c.source << "->" << c.target << " j " << j;
                    for (uint32_t i = 0; i < list.getCount(); ++i) {
                        const int index = list[i].index;
                        if (mirror) {
                            ASSERT_GE(index, 0) << id << " " << c.source << "->" << c.target;
                            ASSERT_LT(index, int(c.source)) << id << " " << c.source << "->" << c.target;
                        } else {
                            ASSERT_GE(index, -needed) << id << " " << c.source << "->" << c.target;
                            ASSERT_LE(index, int(c.source) - 1 + needed)
                                << id << " " << c.source << "->" << c.target;
                        }
                    }
                }
            }
        }
    }
}

// A reduction with anti-aliasing stretches the kernel over support / scale source samples, and
// every list holds the samples of that span; without it the lists keep the kernel's own support.
TEST(InterpolationBase, ReductionListsFollowTheEffectiveSupport)
{
    Kernel k = kernel(4);
    const float wide = k->getSupport(1000, 10, true);
    // The radius 3 divided by the scale 9 / 999 is 333.
    EXPECT_FLOAT_EQ(wide, 3.0f * 999.0f / 9.0f);
    EXPECT_EQ(k->getSupport(1000, 10, false), 3.0f);
    ASSERT_TRUE(k->computeHorizontalWeights(1000, 10, true, true));
    ASSERT_TRUE(k->computeVerticalWeights(1000, 10, false, true));
    // Both ends and the centre count: 2 * 333 + 1 = 667. The added 0.5 makes the conversion round
    // to nearest instead of down.
    const uint32_t capacity = uint32_t(2.0f * wide + 1.0f + 0.5f);
    for (size_t j = 0; j < 10; ++j) {
        const uint32_t count = k->getWeights(0)->at(j).getCount();
        EXPECT_LE(count, capacity) << j;
        // One sample fewer is accepted, since rounding of centre or radius can push an end sample
        // just out of range.
        EXPECT_GE(count + 1, capacity) << j;
        EXPECT_LE(listSum(k->getWeights(0)->at(j)), 1.0f) << j;
        const uint32_t narrow = k->getWeights(1)->at(j).getCount();
        // Without anti-aliasing the reduction by 100 still uses 6 or 7 samples around each centre
        // and skips the rest.
        EXPECT_GE(narrow, 6u) << j;
        EXPECT_LE(narrow, 7u) << j;
    }
}
