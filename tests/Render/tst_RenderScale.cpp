#include "Render/qvRenderScale.h"

#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvInterpolationBase.h"

#include "qvRenderTestImages.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

using namespace NqvTestPixels;
using NqvRenderTestImages::largestDifference;
using NqvRenderTestImages::patterned;
using NqvRenderTestImages::sameImage;

namespace {
// A table of one list per target sample from explicit (index, weight) pairs.
CqvWeightTable tableOf(std::initializer_list<std::initializer_list<SqvContribution>> lists)
{
    CqvWeightTable table;
    for (const auto& entries : lists) {
        CqvContributionList list;
        list.resize(uint32_t(entries.size()));
        uint32_t i = 0;
        for (const SqvContribution& e : entries) list[i++] = e;
        table.push_back(list);
    }
    return table;
}

// Identity rows: output row y takes source row y.
CqvWeightTable identityRows(int rows)
{
    CqvWeightTable table(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        table[size_t(y)].resize(1);
        table[size_t(y)][0] = {y, 1.0f};
    }
    return table;
}

// Kernel tables for a resize, kept alive with the kernel.
struct Tables
{
    std::unique_ptr<CqvInterpolationBase> kernel;
    const CqvWeightTable* horizontal = nullptr;
    const CqvWeightTable* vertical = nullptr;
};

Tables tablesFor(int id, CqvSizeT<int> from, CqvSizeT<int> to, bool nyquist, bool mirror)
{
    Tables t;
    t.kernel.reset(CqvInterpolationBase::create(id));
    EXPECT_TRUE(
        t.kernel->computeHorizontalWeights(uint64_t(from.width), uint64_t(to.width), nyquist, mirror));
    EXPECT_TRUE(
        t.kernel->computeVerticalWeights(uint64_t(from.height), uint64_t(to.height), nyquist, mirror));
    t.horizontal = t.kernel->getWeights(0);
    t.vertical = t.kernel->getWeights(1);
    return t;
}

// Two samples of one row, a (column 0) and b (column 1), blended by the weights into every
// pixel of a row of 40 (wide enough for the vector path and its scalar tail); the pixels must
// agree, and the first is returned.
template<class P>
P blendTwo(double a, double b, float wa, float wb)
{
    auto source
        = NqvTestBitmaps::makeBitmap<P>(2, 1, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    for (int c = 0; c < P::channels; ++c) {
        source->getLineRef(0)[0][c] = typename P::SampleType(P::isFloat ? a : a + c);
        source->getLineRef(0)[1][c] = typename P::SampleType(P::isFloat ? b : b + c);
    }
    const int width = 40;
    auto output = NqvTestBitmaps::makeBitmap<P>(width, 1, source->getColorMode());
    CqvWeightTable horizontal(static_cast<size_t>(width));
    for (CqvContributionList& list : horizontal) {
        list.resize(2);
        list[0] = {0, wa};
        list[1] = {1, wb};
    }
    const CqvWeightTable vertical = identityRows(1);
    CqvRenderScale renderer;
    renderer.setWeights(&horizontal, &vertical);
    EXPECT_TRUE(renderer.renderBitmap({source.get()}, output.get()));
    for (int x = 1; x < width; ++x) EXPECT_EQ(output->getLineRef(0)[x], output->getLineRef(0)[0]) << x;
    return output->getLineRef(0)[0];
}
} // namespace

TEST(RenderScale, StoresRoundedAndClampedSamples)
{
    struct Case
    {
        double a, b;
        float wa, wb;
        int expected;
    };
    // 8-bit: overshoot, undershoot and the half-way sum
    const Case eight[] = {{200, 0, 1.5f, -0.5f, 255}, {200, 0, -0.5f, 1.5f, 0}, {127, 128, 0.5f, 0.5f, 128},
        {10, 11, 0.5f, 0.5f, 11}, {100, 100, 0.25f, 0.25f, 50}};
    for (const auto& c : eight)
        EXPECT_EQ(blendTwo<G8>(c.a, c.b, c.wa, c.wb)[0], c.expected) << c.a << " " << c.b;
    // bi-level: every result is 0 or 1, and 0.5 gives 1
    const Case bi[]
        = {{0, 1, 0.5f, 0.5f, 1}, {0, 1, 0.6f, 0.4f, 0}, {1, 1, 1.5f, 0.5f, 1}, {1, 0, -1.0f, 0.0f, 0}};
    for (const auto& c : bi)
        EXPECT_EQ(blendTwo<Bi>(c.a, c.b, c.wa, c.wb)[0], c.expected) << c.a << " " << c.b;
    // 16-bit with four samples: the fourth is scaled with the same weights
    const RGBA16 four = blendTwo<RGBA16>(1000, 3000, 0.5f, 0.5f);
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(four[ch], 2000 + ch) << ch;
    EXPECT_EQ(blendTwo<G16>(65000, 65535, 1.5f, 0.0f)[0], 65535);
    // floats: clamped to 0 ... 1, not rounded
    EXPECT_FLOAT_EQ(blendTwo<F1>(0.3, 0.4, 0.5f, 0.5f)[0], 0.35f);
    EXPECT_EQ(blendTwo<F1>(0.9, 0.9, 1.5f, 0.0f)[0], 1.0f);
    EXPECT_EQ(blendTwo<F4>(0.5, 0.1, -1.0f, 0.5f)[3], 0.0f);
    EXPECT_EQ(blendTwo<F1>(0.5, 0.5, std::nanf(""), 0.5f)[0], 0.0f); // not a number: 0
    EXPECT_EQ(blendTwo<G16>(100, 100, std::nanf(""), 0.5f)[0], 0);
    EXPECT_EQ(blendTwo<RGB16>(30000, 30001, 0.5f, 0.5f)[2], 30003); // 30002.5 rounds up
    EXPECT_EQ(blendTwo<GI8>(0, 0, -1.0f, 0.0f)[1], 0);
}

TEST(RenderScale, RefusesWhatItCannotRender)
{
    auto source = patterned<G8>(8, 6, EqvColorMode_Gray);
    auto output = NqvTestBitmaps::makeBitmap<G8>(4, 3, EqvColorMode_Gray);
    Tables t = tablesFor(4, CqvSizeT<int>(8, 6), CqvSizeT<int>(4, 3), true, true);
    CqvRenderScale renderer;
    EXPECT_FALSE(renderer.renderBitmap({source.get()}, output.get())); // no tables yet
    renderer.setWeights(t.horizontal, t.vertical);
    EXPECT_FALSE(renderer.renderBitmap({}, output.get()));
    EXPECT_FALSE(renderer.renderBitmap({nullptr}, output.get()));
    EXPECT_FALSE(renderer.renderBitmap({source.get()}, nullptr));
    auto sixteen = NqvTestBitmaps::makeBitmap<G16>(4, 3, EqvColorMode_Gray);
    EXPECT_FALSE(renderer.renderBitmap({source.get()}, sixteen.get()));
    // pixel types without an id of their own (id 10)
    auto twoFloats = NqvTestBitmaps::makeBitmap<F2>(8, 6, EqvColorMode_GrayIR);
    auto twoFloatsOut = NqvTestBitmaps::makeBitmap<F2>(4, 3, EqvColorMode_GrayIR);
    EXPECT_FALSE(renderer.renderBitmap({twoFloats.get()}, twoFloatsOut.get()));
    EXPECT_FALSE(renderer.renderBitmapInPlace(twoFloats.get(), twoFloatsOut.get()));
    EXPECT_FALSE(renderer.renderBitmapInPlace(nullptr, output.get()));
    EXPECT_TRUE(renderer.renderBitmap({source.get()}, output.get()));

    // tables that do not fit the bitmaps: false, logged, the output untouched
    output->fill(G8 {{77}});
    const CqvWeightTable narrow = tableOf({{{0, 1.0f}}});
    const CqvWeightTable beyond = tableOf({{{-24, 1.0f}}, {{0, 1.0f}}, {{1, 1.0f}}, {{2, 1.0f}}});
    const CqvWeightTable rowsBeyond = tableOf({{{0, 1.0f}}, {{1, 1.0f}}, {{6 + 23, 1.0f}}});
    const CqvWeightTable twoRows = identityRows(2);
    struct Case
    {
        const CqvWeightTable* horizontal;
        const CqvWeightTable* vertical;
    };
    const Case misfits[] = {
        {&narrow, t.vertical}, {&beyond, t.vertical}, {t.horizontal, &twoRows}, {t.horizontal, &rowsBeyond}};
    for (const auto& c : misfits) {
        renderer.setWeights(c.horizontal, c.vertical);
        CqvLogCapture log;
        EXPECT_FALSE(renderer.renderBitmap({source.get()}, output.get()));
        EXPECT_FALSE(renderer.renderBitmapInPlace(source.get(), output.get()));
        EXPECT_EQ(log.lines().size(), 2);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) ASSERT_EQ(output->getLineRef(y)[x][0], 77);
    }
    renderer.reset();
    EXPECT_TRUE(renderer.isDefaultsApplied());
    EXPECT_FALSE(renderer.renderBitmap({source.get()}, output.get()));
}

TEST(RenderScale, EnlargedEdgesOvershootIntoTheClamp)
{
    // a hard edge enlarged with Lanczos 3 rings: the sums pass 255 and 0 and are clamped
    auto source = NqvTestBitmaps::makeBitmap<G8>(10, 4, EqvColorMode_Gray);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) source->getLineRef(y)[x][0] = x < 5 ? 0 : 255;
    auto output = NqvTestBitmaps::makeBitmap<G8>(37, 4, EqvColorMode_Gray);
    Tables t = tablesFor(4, CqvSizeT<int>(10, 4), CqvSizeT<int>(37, 4), false, true);
    CqvRenderScale renderer;
    renderer.setWeights(t.horizontal, t.vertical);
    ASSERT_TRUE(renderer.renderBitmap({source.get()}, output.get()));
    int overshoot = 0, undershoot = 0;
    for (int x = 0; x < 37; ++x) {
        const CqvContributionList& list = (*t.horizontal)[size_t(x)];
        float sum = 0.0f;
        for (uint32_t k = 0; k < list.getCount(); ++k)
            sum += (list[k].index < 5 ? 0.0f : 255.0f) * list[k].weight;
        if (sum > 255.5f) {
            ++overshoot;
            EXPECT_EQ(output->getLineRef(2)[x][0], 255) << x;
        }
        if (sum < -0.5f) {
            ++undershoot;
            EXPECT_EQ(output->getLineRef(2)[x][0], 0) << x;
        }
    }
    EXPECT_GT(overshoot, 0);
    EXPECT_GT(undershoot, 0);
}

TEST(RenderScale, ThreadCountAndStripViewsDoNotChangeTheBytes)
{
    const CqvSizeT<int> from(161, 123), to(67, 50);
    auto source = patterned<RGB16>(from.width, from.height, EqvColorMode_RGB);
    // unreflected tables read the border, as the scaling filter renders its strips
    ASSERT_TRUE(source->changeFilterRadius(23));
    Tables t = tablesFor(4, from, to, true, false);
    ASSERT_LE(t.kernel->getNeededRadius(from, to, true, false), 23);

    auto whole = NqvTestBitmaps::makeBitmap<RGB16>(to.width, to.height, EqvColorMode_RGB);
    auto single = NqvTestBitmaps::makeBitmap<RGB16>(to.width, to.height, EqvColorMode_RGB);
    for (auto [bitmap, threads] : {std::make_pair(whole.get(), 16), std::make_pair(single.get(), 1)}) {
        CqvRenderScale renderer;
        renderer.setThreadCount(threads);
        renderer.setWeights(t.horizontal, t.vertical);
        ASSERT_TRUE(renderer.renderBitmap({source.get()}, bitmap));
    }
    EXPECT_TRUE(sameImage(*whole, *single));

    // output strips of 7 rows, each from a view of the source rows its lists touch
    auto strips = NqvTestBitmaps::makeBitmap<RGB16>(to.width, to.height, EqvColorMode_RGB);
    for (int top = 0; top < to.height; top += 7) {
        const int bottom = std::min(top + 7, to.height);
        int low = from.height, high = -1;
        for (int y = top; y < bottom; ++y)
            for (uint32_t k = 0; k < (*t.vertical)[size_t(y)].getCount(); ++k) {
                low = std::min(low, (*t.vertical)[size_t(y)][k].index);
                high = std::max(high, (*t.vertical)[size_t(y)][k].index);
            }
        low = std::max(low, 0);
        high = std::min(high, from.height - 1);
        std::unique_ptr<CqvBitmapBase> in(
            source->getLinkedBlock(CqvRectT<int>(0, low, from.width, high + 1)));
        std::unique_ptr<CqvBitmapBase> out(strips->getLinkedBlock(CqvRectT<int>(0, top, to.width, bottom)));
        ASSERT_TRUE(in && out);
        CqvRenderScale renderer;
        renderer.setWeights(t.horizontal, t.vertical);
        ASSERT_TRUE(renderer.renderBitmap({in.get()}, out.get())) << top;
    }
    EXPECT_TRUE(sameImage(*whole, *strips));
}

// A thumbnail of a photo: every output row spans hundreds of source rows, which a render on
// many threads resamples along the width once for all its strips. The bytes are those of one
// thread, whose strip resamples each row once in its own ring, with mirrored tables (as
// scaleBitmapWithKernel makes them: a border of the kernel's reach would be hundreds of
// pixels) and a source with a border that the tables do not read, for pixels of three and of
// four samples.
TEST(RenderScale, ALargeReductionGivesTheBytesOfOneThreadOnAnyThreadCount)
{
    const CqvSizeT<int> from(900, 700), to(11, 8);
    for (const int radius : {0, 23}) {
        Tables t = tablesFor(4, from, to, true, true);
        const auto check = [&](auto pixel, EqvColorMode mode) {
            using P = decltype(pixel);
            auto source = patterned<P>(from.width, from.height, mode);
            if (radius) ASSERT_TRUE(source->changeFilterRadius(radius));
            auto one = NqvTestBitmaps::makeBitmap<P>(to.width, to.height, mode);
            {
                CqvRenderScale renderer;
                renderer.setThreadCount(1);
                renderer.setWeights(t.horizontal, t.vertical);
                ASSERT_TRUE(renderer.renderBitmap({source.get()}, one.get()));
            }
            for (const int threads : {3, 16}) {
                auto many = NqvTestBitmaps::makeBitmap<P>(to.width, to.height, mode);
                CqvRenderScale renderer;
                renderer.setThreadCount(threads);
                renderer.setWeights(t.horizontal, t.vertical);
                ASSERT_TRUE(renderer.renderBitmap({source.get()}, many.get()));
                EXPECT_TRUE(sameImage(*one, *many)) << threads << " threads, radius " << radius << ", "
                                                    << P::channels << " samples";
            }
        };
        check(RGB16(), EqvColorMode_RGB);
        check(RGBA16(), EqvColorMode_RGB);
    }
}

// A source that the render may consume gives back the rows no later output row reads, as long as
// the strips run in order on one thread; the output keeps the bytes of a render that leaves its
// source whole. Strips in order re-read rows above their tops, and mirrored tables (a wide
// kernel) reach back from the top rows: a row given back too early changes the bytes.
TEST(RenderScale, AConsumedSourceGivesBackPassedRowsWithTheSameBytes)
{
    struct Case
    {
        const char* name;
        CqvSizeT<int> to;
        int threads;
        bool inOrder; // the strips forced onto the calling thread
        bool view;
        bool released;
    };
    // 1200 x 900 16-bit RGB: 280 stored rows a chunk, four chunks. A strip per output row reads
    // every row it needs afresh: any row given back before its last reader is seen.
    const CqvSizeT<int> from(1200, 900);
    const Case cases[] = {{"one thread", {600, 450}, 1, false, false, true},
        {"strips in order", {600, 450}, 450, true, false, true},
        {"mirrored tables", {100, 75}, 75, true, false, true},
        {"strips side by side", {600, 450}, 4, false, false, false},
        {"a view", {600, 450}, 1, false, true, false}};
    auto original = patterned<RGB16>(from.width, from.height, EqvColorMode_RGB);
    ASSERT_TRUE(original->changeFilterRadius(23));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool mirror = c.to.width < 200;
        Tables t = tablesFor(4, from, c.to, true, mirror);
        ASSERT_TRUE(mirror || t.kernel->getNeededRadius(from, c.to, true, false) <= 23);
        auto expected = NqvTestBitmaps::makeBitmap<RGB16>(c.to.width, c.to.height, EqvColorMode_RGB);
        CqvRenderScale keeping;
        keeping.setWeights(t.horizontal, t.vertical);
        ASSERT_TRUE(keeping.renderBitmap({original.get()}, expected.get()));

        std::unique_ptr<CqvBitmapBase> copy(original->clone());
        ASSERT_TRUE(copy->changeFilterRadius(23));
        std::unique_ptr<CqvBitmapBase> view;
        if (c.view)
            view.reset(CqvBitmapT<RGB16>::castFrom(copy.get())
                           ->getLinkedBlock(CqvRectT<int>(0, 0, from.width, from.height)));
        CqvBitmapBase* source = c.view ? view.get() : copy.get();
        ASSERT_NE(source, nullptr);
        auto output = NqvTestBitmaps::makeBitmap<RGB16>(c.to.width, c.to.height, EqvColorMode_RGB);
        CqvRenderScale consuming;
        consuming.setWeights(t.horizontal, t.vertical);
        consuming.setThreadCount(c.threads);
        consuming.setConsumableSource(source);
        {
            std::unique_ptr<CqvSerialStripsScope> inOrder(c.inOrder ? new CqvSerialStripsScope : nullptr);
            // side by side needs a pool of more than one thread, also on a machine of one core
            const int poolThreads = QThreadPool::globalInstance()->maxThreadCount();
            if (!c.inOrder) QThreadPool::globalInstance()->setMaxThreadCount(std::max(poolThreads, 4));
            ASSERT_TRUE(consuming.renderBitmap({source}, output.get()));
            QThreadPool::globalInstance()->setMaxThreadCount(poolThreads);
        }
        EXPECT_TRUE(sameImage(*output, *expected));
        EXPECT_EQ(copy->hasReleasedRows(), c.released);
        const auto* typed = CqvBitmapT<RGB16>::castFrom(copy.get());
        EXPECT_EQ(typed->getLineRef(0)[5] == RGB16 {}, c.released);
    }
}

TEST(RenderScale, InPlaceFollowsTheTwoPassResultWithinOneCodeValue)
{
    // Samples in the middle of the range: the rounding after the first pass, not its clamping
    // of overshoots, is what may differ.
    const CqvSizeT<int> from(90, 80);
    for (double factor : {0.95, 0.5, 0.25, 1.0, 1.5}) {
        const CqvSizeT<int> to(61, int(from.height * factor));
        auto source = patterned<RGBA8>(from.width, from.height, EqvColorMode_RGB, 3, 0.25, 0.75);
        Tables t = tablesFor(4, from, to, true, true);
        auto twoPass = NqvTestBitmaps::makeBitmap<RGBA8>(to.width, to.height, EqvColorMode_RGB);
        auto inPlace = NqvTestBitmaps::makeBitmap<RGBA8>(to.width, to.height, EqvColorMode_RGB);
        CqvRenderScale renderer;
        renderer.setWeights(t.horizontal, t.vertical);
        ASSERT_TRUE(renderer.renderBitmap({source.get()}, twoPass.get())) << factor;
        ASSERT_TRUE(renderer.renderBitmapInPlace(source.get(), inPlace.get())) << factor;
        EXPECT_LE(largestDifference(*twoPass, *inPlace), 1.0) << factor;
    }
    // the same with 16-bit grey and unreflected tables reading a mirrored border
    const CqvSizeT<int> to(40, 95);
    auto source = patterned<G16>(from.width, from.height, EqvColorMode_Gray, 5, 0.25, 0.75);
    ASSERT_TRUE(source->changeFilterRadius(6));
    Tables t = tablesFor(1, from, to, true, false);
    auto twoPass = NqvTestBitmaps::makeBitmap<G16>(to.width, to.height, EqvColorMode_Gray);
    auto inPlace = NqvTestBitmaps::makeBitmap<G16>(to.width, to.height, EqvColorMode_Gray);
    CqvRenderScale renderer;
    renderer.setWeights(t.horizontal, t.vertical);
    ASSERT_TRUE(renderer.renderBitmap({source.get()}, twoPass.get()));
    ASSERT_TRUE(renderer.renderBitmapInPlace(source.get(), inPlace.get()));
    EXPECT_LE(largestDifference(*twoPass, *inPlace), 1.0);

    // a destination wider than the source is refused
    auto narrow = patterned<G8>(400, 20, EqvColorMode_Gray);
    auto wide = NqvTestBitmaps::makeBitmap<G8>(500, 10, EqvColorMode_Gray);
    Tables widening = tablesFor(4, CqvSizeT<int>(400, 20), CqvSizeT<int>(500, 10), true, true);
    renderer.setWeights(widening.horizontal, widening.vertical);
    EXPECT_FALSE(renderer.renderBitmapInPlace(narrow.get(), wide.get()));
    EXPECT_TRUE(renderer.renderBitmap({narrow.get()}, wide.get()));
}

TEST(RenderScale, AStopLeavesTheTwoPassOutputUntouched)
{
    auto source = patterned<RGB16>(120, 90, EqvColorMode_RGB);
    Tables t = tablesFor(4, CqvSizeT<int>(120, 90), CqvSizeT<int>(50, 40), true, true);
    auto output = NqvTestBitmaps::makeBitmap<RGB16>(50, 40, EqvColorMode_RGB);
    const RGB16 marker = uniform<RGB16>(4242);
    output->fill(marker);
    std::atomic<bool> stop {true};
    CqvRenderScale renderer;
    renderer.setWeights(t.horizontal, t.vertical);
    renderer.setStopFlag(&stop);
    EXPECT_FALSE(renderer.renderBitmap({source.get()}, output.get()));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(output->getLineRef(y)[x], marker);
    EXPECT_FALSE(renderer.renderBitmapInPlace(source.get(), output.get()));
    stop = false;
    EXPECT_TRUE(renderer.renderBitmap({source.get()}, output.get()));
    EXPECT_NE(output->getLineRef(20)[20], marker);
}
