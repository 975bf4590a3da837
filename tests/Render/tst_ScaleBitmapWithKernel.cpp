/*
 * Tests the kernel-based scaling of whole bitmaps and of blocks, and the thread that runs such a
 * job in the background. Three entry points are played against each other: scaleBitmapWithKernel
 * returns a new bitmap, scaleBlockWithKernel does so for a rectangle of the source, and
 * scaleBlockWithKernelInto fills a target whose size sets the scale. The block variants must give
 * the same result as copying the block out and scaling the copy, while the whole-bitmap variant is
 * measured against weights computed here from the kernel. Returned bitmaps belong to the caller,
 * which is why results go into a Bitmap at once.
 */
#include "Render/qvScaleBitmapWithKernel.h"

#include "Image/qvBitmapT.h"
#include "Image/qvRectT.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderScaleThread.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestEnv.h"

#include <QtCore/QPointer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace NqvTestPixels;
using NqvRenderTestImages::patterned;
using NqvRenderTestImages::sameImage;

namespace {
using Bitmap = std::unique_ptr<CqvBitmapBase>;

// The weights of one axis straight from the kernel in double precision: reflected positions,
// the kernel stretched over the reduction, normalised to a sum of 1.
std::vector<std::pair<int, double>> referenceWeights(
    const CqvInterpolationBase& kernel, int sourceLength, int targetLength, int j, bool nyquist)
{
    // The end pixels of both lengths coincide, so the scale counts intervals, not pixels. From 300
    // to 125 it is 124 / 299, and target pixel 124 is centred exactly on source pixel 299. Both
    // lengths must therefore be at least 2.
    const double scale = double(targetLength - 1) / double(sourceLength - 1);
    // On a reduction the kernel is widened by 1 / scale whether or not nyquist is set. The flag
    // decides whether the window below widens too; without it the stretched kernel is cut off at
    // its unscaled radius.
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;
    const double support
        = nyquist && scale < 1.0 ? kernel.getSupportRadius() / scale : kernel.getSupportRadius();
    const double centre = j / scale;
    std::vector<std::pair<int, double>> weights;
    double sum = 0.0;
    for (int k = int(std::ceil(centre - support)); k <= int(std::floor(centre + support)); ++k) {
        const double w = kernel.kernelValue(float((centre - k) / stretch));
        // Positions beyond an end are mirrored about the end pixel, which is not repeated: for
        // length 300, -1 becomes 1 and 300 becomes 298. There is one reflection per side, so the
        // window may not reach further than sourceLength - 1 past an end. An index can occur twice
        // in the list, and its weights then simply add up in the caller's sum.
        const int index = k < 0 ? -k : (k >= sourceLength ? 2 * sourceLength - k - 2 : k);
        weights.emplace_back(index, w);
        sum += w;
    }
    // Sampled kernel values need not add up to 1; dividing by their sum keeps an area of constant
    // colour at its value.
    for (auto& w : weights) w.second /= sum;
    return weights;
}
} // namespace

TEST(ScaleBitmapWithKernel, FitsTheAspectRatio)
{
    struct Case
    {
        int sourceWidth, sourceHeight, wantedWidth, wantedHeight;
        bool keepAspect;
        int width, height;
    };
    // With the aspect kept, the wanted size is a box to fit into: 4000 x 3000 in 160 x 160 takes
    // the smaller factor, 160 / 4000 = 0.04, and gives 160 x 120. Without it the size is used as
    // given.
    const Case cases[] = {{4000, 3000, 160, 160, true, 160, 120}, {3000, 4000, 160, 160, true, 120, 160},
        {4000, 3000, 160, 160, false, 160, 160}, {400, 300, 40, 30, true, 40, 30}};
    for (const auto& c : cases) {
        auto source = NqvTestBitmaps::makeBitmap<G8>(c.sourceWidth, c.sourceHeight, EqvColorMode_Gray);
        Bitmap scaled(scaleBitmapWithKernel(
            source.get(), CqvSizeT<int>(c.wantedWidth, c.wantedHeight), false, c.keepAspect, 4));
        ASSERT_TRUE(scaled) << c.sourceWidth << "x" << c.sourceHeight;
        EXPECT_EQ(scaled->getSize(), CqvSizeT<int>(c.width, c.height))
            << c.sourceWidth << "x" << c.sourceHeight;
        EXPECT_EQ(scaled->getPixelTypeId(), source->getPixelTypeId());
    }
}

TEST(ScaleBitmapWithKernel, ScalesTheResolutionAndCopiesEqualSizes)
{
    auto source = patterned<RGB16>(64, 48, EqvColorMode_RGB);
    source->setResolution(qMakePair(300.0, 300.0));
    Bitmap half(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(32, 24), true, false, 4));
    ASSERT_TRUE(half);
    // The resolution follows the ratio of the pixel counts, 300 * 32 / 64 = 150, and not the
    // interval ratio 31 / 63 that places the kernel.
    EXPECT_EQ(half->getResolutionX(), 150.0);
    EXPECT_EQ(half->getResolutionY(), 150.0);
    EXPECT_EQ(half->getColorMode(), EqvColorMode_RGB);

    // Equal sizes must reproduce the pixels exactly, even though a kernel is named and nyquist is
    // set.
    Bitmap same(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(64, 48), true, true, 4));
    ASSERT_TRUE(same);
    EXPECT_TRUE(sameImage(*source, *CqvBitmapT<RGB16>::castFrom(same.get())));
    EXPECT_EQ(same->getResolutionX(), 300.0);

    // a resolution below 1 is scaled as it is, without the 72-dpi rule of the setter
    source->setResolutionUnchecked(qMakePair(0.5, 0.5));
    Bitmap small(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(32, 24), true, false, 4));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->getResolutionX(), 0.25);
}

TEST(ScaleBitmapWithKernel, RefusesShortLengthsAndUnknownKernels)
{
    auto source = patterned<G8>(100, 40, EqvColorMode_Gray);
    // A length below 2 is refused on either axis, since the scale is built from length - 1.
    EXPECT_EQ(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(1, 20), true, false, 4), nullptr);
    EXPECT_EQ(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(20, 0), true, false, 4), nullptr);
    // the aspect fit leaves a height of 1
    auto strip = patterned<G8>(400, 2, EqvColorMode_Gray);
    // Fitting 400 x 2 into a width of 160 gives 2 * 160 / 400 = 0.8 rows, so the check has to look
    // at the fitted size and not at the wanted one.
    EXPECT_EQ(scaleBitmapWithKernel(strip.get(), CqvSizeT<int>(160, 160), true, true, 4), nullptr);
    EXPECT_EQ(scaleBitmapWithKernel(nullptr, CqvSizeT<int>(20, 20), true, false, 4), nullptr);
    // The capture starts just before the call with the unknown id 13, which must both return null
    // and leave the factory's message in the log.
    CqvLogCapture log;
    EXPECT_EQ(scaleBitmapWithKernel(source.get(), CqvSizeT<int>(50, 20), true, false, 13), nullptr);
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvInterpolationBase::create : Error: Unknown interpolation algorithm!"));
    auto twoFloats = NqvTestBitmaps::makeBitmap<F2>(10, 10, EqvColorMode_GrayIR);
    EXPECT_EQ(scaleBitmapWithKernel(twoFloats.get(), CqvSizeT<int>(5, 5), true, false, 4), nullptr);
}

namespace {
// A block of a patterned source scaled straight into a target (prefilled with another pattern)
// and the same block copied out, scaled and written in: byte for byte the same image.
template<class P>
void expectBlockScaledLikeItsCopy(EqvColorMode mode, const CqvSizeT<int>& sourceSize, const CqvRect& block,
    const CqvSizeT<int>& size, int id)
{
    auto source = patterned<P>(sourceSize.width, sourceSize.height, mode, 3);
    auto target = patterned<P>(size.width, size.height, mode, 9);
    ASSERT_TRUE(scaleBlockWithKernelInto(source.get(), block, target.get(), false, id));
    Bitmap copy(source->getBlock(block, 0));
    ASSERT_TRUE(copy);
    Bitmap scaled(scaleBitmapWithKernel(copy.get(), size, false, false, id));
    ASSERT_TRUE(scaled);
    auto expected = patterned<P>(size.width, size.height, mode, 9);
    ASSERT_TRUE(expected->setBlock(CqvPointT<int>(0, 0), scaled.get()));
    EXPECT_TRUE(sameImage(*expected, *target));
}
} // namespace

TEST(ScaleBitmapWithKernel, ABlockScaledStraightIntoATargetGivesTheBytesOfItsScaledCopy)
{
    struct Case
    {
        const char* what;
        CqvRect block;
        CqvSizeT<int> size;
        int id;
    };
    // Over a 300 x 200 source: inner blocks reduced and enlarged, blocks on every edge (their
    // reflection must stay inside the block, not reach the source's border), the whole source.
    const Case cases[] = {{"inner, reduced", CqvRect(37, 21, 37 + 171, 21 + 96), CqvSizeT<int>(128, 72), 4},
        {"inner, enlarged", CqvRect(100, 50, 140, 80), CqvSizeT<int>(97, 61), 4},
        {"top left corner", CqvRect(0, 0, 90, 70), CqvSizeT<int>(40, 30), 4},
        {"bottom right corner", CqvRect(210, 130, 300, 200), CqvSizeT<int>(55, 41), 4},
        {"a band of whole rows", CqvRect(0, 60, 300, 100), CqvSizeT<int>(150, 20), 4},
        {"the whole source", CqvRect(0, 0, 300, 200), CqvSizeT<int>(111, 77), 4},
        {"equal size copies", CqvRect(20, 30, 60, 50), CqvSizeT<int>(40, 20), 4},
        {"bicubic", CqvRect(10, 10, 200, 150), CqvSizeT<int>(70, 50), 12}};
    const CqvSizeT<int> source(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner braces end each trace with its pixel type, so a failure names one type and
            // not those before it.
            SCOPED_TRACE("RGB16");
            expectBlockScaledLikeItsCopy<RGB16>(EqvColorMode_RGB, source, c.block, c.size, c.id);
        }
        {
            SCOPED_TRACE("G8");
            expectBlockScaledLikeItsCopy<G8>(EqvColorMode_Gray, source, c.block, c.size, c.id);
        }
        {
            SCOPED_TRACE("RGBA16");
            expectBlockScaledLikeItsCopy<RGBA16>(EqvColorMode_RGBIR, source, c.block, c.size, c.id);
        }
        {
            SCOPED_TRACE("F4");
            expectBlockScaledLikeItsCopy<F4>(EqvColorMode_RGBIR, source, c.block, c.size, c.id);
        }
    }
}

TEST(ScaleBitmapWithKernel, ABlockIsScaledStraightOnlyInsideItsSourceAndIntoItsPixelType)
{
    auto source = patterned<RGB16>(100, 80, EqvColorMode_RGB);
    auto target = patterned<RGB16>(30, 20, EqvColorMode_RGB, 5);
    auto other = patterned<G16>(30, 20, EqvColorMode_Gray);
    const auto before = patterned<RGB16>(30, 20, EqvColorMode_RGB, 5);
    // The first four rectangles each cross one edge of the 100 x 80 source by a single pixel. The
    // last lies inside but is 11 - 10 = 1 pixel wide, too short to scale.
    const CqvRect outside[] = {CqvRect(-1, 0, 50, 40), CqvRect(0, -1, 50, 40), CqvRect(60, 0, 101, 40),
        CqvRect(0, 50, 40, 81), CqvRect(10, 10, 11, 40)};
    for (const CqvRect& block : outside) {
        EXPECT_FALSE(scaleBlockWithKernelInto(source.get(), block, target.get(), false, 4))
            << block.left << "," << block.top << "," << block.right << "," << block.bottom;
    }
    EXPECT_FALSE(scaleBlockWithKernelInto(source.get(), CqvRect(0, 0, 50, 40), other.get(), false, 4));
    EXPECT_FALSE(scaleBlockWithKernelInto(nullptr, CqvRect(0, 0, 50, 40), target.get(), false, 4));
    EXPECT_FALSE(scaleBlockWithKernelInto(source.get(), CqvRect(0, 0, 50, 40), nullptr, false, 4));
    // A refused call must leave the target untouched, so the target still equals a second image
    // made from the same arguments.
    EXPECT_TRUE(sameImage(*before, *target));
}

// The renderer against a slow double-precision resampling straight from the kernel values.
TEST(ScaleBitmapWithKernel, AgreesWithADoublePrecisionReference)
{
    struct Case
    {
        int id;
        int width, height, toWidth, toHeight;
        bool nyquist;
    };
    // The cases mix directions: 300 to 125 reduces, 120 to 250 enlarges, 150 to 150 leaves one
    // axis at scale 1, and 90 x 60 to 37 x 100 reduces one axis while enlarging the other.
    const Case cases[] = {{4, 300, 200, 125, 85, true}, {4, 120, 90, 250, 130, false},
        {12, 200, 150, 77, 150, true}, {10, 150, 100, 60, 45, true}, {0, 90, 60, 37, 100, false}};
    for (const auto& c : cases) {
        auto source = patterned<RGB16>(c.width, c.height, EqvColorMode_RGB, uint32_t(c.id));
        Bitmap scaled(scaleBitmapWithKernel(
            source.get(), CqvSizeT<int>(c.toWidth, c.toHeight), c.nyquist, false, c.id));
        ASSERT_TRUE(scaled) << c.id;
        const auto* typed = CqvBitmapT<RGB16>::castFrom(scaled.get());
        std::unique_ptr<CqvInterpolationBase> kernel(CqvInterpolationBase::create(c.id));
        // The reference is slow, so it checks a sample of positions: both ends and their
        // neighbours, where the reflection takes part, and some in the interior. For a width of
        // 125 these are 0, 1, 41, 62, 123 and 124.
        const int xs[] = {0, 1, c.toWidth / 3, c.toWidth / 2, c.toWidth - 2, c.toWidth - 1};
        const int ys[] = {0, 1, c.toHeight / 2, c.toHeight - 1};
        for (int y : ys)
            for (int x : xs) {
                const auto wx = referenceWeights(*kernel, c.width, c.toWidth, x, c.nyquist);
                const auto wy = referenceWeights(*kernel, c.height, c.toHeight, y, c.nyquist);
                for (int ch = 0; ch < 3; ++ch) {
                    double sum = 0.0;
                    // The kernel is separable, so the weight of a source pixel is the product of
                    // its row weight and its column weight.
                    for (const auto& [row, rowWeight] : wy)
                        for (const auto& [column, weight] : wx)
                            sum += rowWeight * weight * source->getLineRef(row)[column][ch];
                    // Rounds to the nearest integer and then clamps to 16 bits, because negative
                    // kernel weights can push a sum below 0 or above 65535. The tolerance of 1
                    // leaves room for the scaler's own rounding.
                    const double expected = std::min(65535.0, std::max(0.0, std::floor(sum + 0.5)));
                    EXPECT_NEAR(typed->getLineRef(y)[x][ch], expected, 1.0)
                        << "id " << c.id << " at " << x << "," << y << " channel " << ch;
                }
            }
    }
}

TEST(RenderScaleThread, ScalesOnItsOwnThreadAndAlwaysDropsTheSource)
{
    struct Case
    {
        double left, top, right, bottom;
        bool result;
    };
    // The four doubles span the area the result covers. The second case has no width and the third
    // a bottom above its top, so both end without a result.
    const Case cases[] = {{0, 0, 2, 1, true}, {1, 0, 1, 1, false}, {0, 2, 2, 1, false}};
    for (const auto& c : cases) {
        // release() gives the bitmap away: from setJob on, the thread is responsible for deleting
        // it.
        auto* source = patterned<G16>(80, 40, EqvColorMode_Gray).release();
        auto* watched = new QObject;
        source->setAuxObject(watched);
        // The bitmap owns its aux object, so the QPointer turning null shows that the source was
        // deleted.
        QPointer<QObject> alive(watched);
        CqvRenderScaleThread thread;
        thread.setJob(source, CqvSizeT<int>(40, 20), c.left, c.top, c.right, c.bottom);
        thread.start();
        ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
        // The thread object still exists here, so the source was dropped by the run itself and not
        // by the destructor. This holds for the refused areas too.
        EXPECT_TRUE(alive.isNull()) << c.right - c.left;
        Bitmap result(thread.takeResult());
        EXPECT_EQ(bool(result), c.result) << c.right - c.left;
        if (result) {
            EXPECT_EQ(result->getSize(), CqvSizeT<int>(40, 20));
            // The resolution is the pixel count over the extent: 40 / 2 across and 20 / 1 down,
            // both 20.
            EXPECT_EQ(result->getResolutionX(), 20.0);
            EXPECT_EQ(result->getResolutionY(), 20.0);
        }
        // The first takeResult handed the bitmap over, so a second call finds nothing.
        EXPECT_EQ(thread.takeResult(), nullptr);
    }
    // no job, or a new job replacing one that never ran
    CqvRenderScaleThread idle;
    idle.start();
    ASSERT_TRUE(idle.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(idle.takeResult(), nullptr);
    auto* first = patterned<G8>(8, 8, EqvColorMode_Gray).release();
    auto* watched = new QObject;
    first->setAuxObject(watched);
    QPointer<QObject> alive(watched);
    idle.setJob(first, CqvSizeT<int>(4, 4), 0, 0, 1, 1);
    // The second job replaces the first before the thread is started again, so setJob itself has
    // to delete the waiting source.
    idle.setJob(patterned<G8>(8, 8, EqvColorMode_Gray).release(), CqvSizeT<int>(4, 4), 0, 0, 1, 1);
    EXPECT_TRUE(alive.isNull());
    // Without Q_OBJECT in the class, Qt would report the name of the base class here.
    EXPECT_EQ(QString(idle.metaObject()->className()), "CqvRenderScaleThread");
}

// A block scaled straight from its source into a new bitmap: the pixels and the header of the
// scaled copy of the block (its origin moved to the block, its resolution scaled), also with the
// aspect ratio kept; nothing for a block outside the image.
TEST(ScaleBitmapWithKernel, ABlockScaledStraightIsItsScaledCopy)
{
    struct Case
    {
        CqvRect block;
        CqvSizeT<int> size;
        bool nyquist, keepAspect;
    };
    // The aspect is that of the block, not of the source: 300 x 131 in a 90 x 90 box comes to
    // about 39 rows, where the full 300 x 200 image would give 60.
    const Case cases[] = {{CqvRect(0, 0, 300, 200), CqvSizeT<int>(71, 47), true, false},
        {CqvRect(0, 0, 300, 131), CqvSizeT<int>(90, 90), false, true},
        {CqvRect(45, 12, 245, 200), CqvSizeT<int>(64, 64), false, true},
        {CqvRect(100, 50, 140, 80), CqvSizeT<int>(97, 61), true, false}};
    auto source = patterned<RGB16>(300, 200, EqvColorMode_RGB, 3);
    // The two axes get different resolutions and origins, so a swapped pair would show. In the
    // first case the horizontal resolution becomes 2400 * 71 / 300 = 568.
    source->setResolution(qMakePair(2400.0, 1200.0));
    source->setOrigin(qMakePair(0.5, 0.25));
    source->setGamma(2.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block.left << "," << c.block.top << "," << c.block.right << ","
                                        << c.block.bottom);
        Bitmap copy(source->getBlock(c.block, 0));
        ASSERT_TRUE(copy);
        Bitmap expected(scaleBitmapWithKernel(copy.get(), c.size, c.nyquist, c.keepAspect, 4));
        Bitmap straight(scaleBlockWithKernel(source.get(), c.block, c.size, c.nyquist, c.keepAspect, 4));
        ASSERT_TRUE(expected);
        ASSERT_TRUE(straight);
        EXPECT_TRUE(sameImage(*CqvBitmapT<RGB16>::castFrom(expected.get()), *CqvBitmapT<RGB16>::castFrom(straight.get())));
        EXPECT_EQ(straight->getOrigin(), expected->getOrigin());
        EXPECT_EQ(straight->getResolutionX(), expected->getResolutionX());
        EXPECT_EQ(straight->getResolutionY(), expected->getResolutionY());
        EXPECT_EQ(straight->getGamma(), expected->getGamma());
    }
    // A right edge of 301 is one pixel beyond the source; the block is refused, not trimmed to
    // fit.
    EXPECT_EQ(scaleBlockWithKernel(source.get(), CqvRect(0, 0, 301, 200), CqvSizeT<int>(30, 20), false, false, 4),
        nullptr);
    EXPECT_EQ(scaleBlockWithKernel(nullptr, CqvRect(0, 0, 30, 20), CqvSizeT<int>(30, 20), false, false, 4), nullptr);
}
