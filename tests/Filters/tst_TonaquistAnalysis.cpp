#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvThumbnailTone.h"
#include "Files/qvExif.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvTonaquistCurves.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderMinMax.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvModelFilm.h"
#include "qvModelNegative.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using namespace NqvTonaquistTest;

namespace {
using TonaquistAnalysis = CqvTonaquistTest;

// Counts what the analysis tells its receiver.
class CqvCountingReceiver : public CqvTonaquistAnalysisReceiver
{
public:
    void showOrangeMask() override { ++orangeMask; }
    void showShadHighColours() override { ++colours; }
    int orangeMask = 0;
    int colours = 0;
};

CqvPolygonD wholeOf(const CqvBitmapBase& b)
{
    return CqvPolygonD::fromRect(CqvRectT<double>(0.0, 0.0, b.getWidth(), b.getHeight()));
}

float channelValue(const CqvFilterTonaquist& f, int kind, int c)
{
    return f.current().channel[kind][c];
}

// ---- the synthetic negative ----

// A positive: rows 0 .. 79 a grey ramp with flat ends, rows 80 .. 159 six equal patches of the
// primaries and secondaries, so that every channel has the same mean. On the film every
// channel's dense end lies the same density (a sixteenth) below its clear end, and the
// positive's values run along the density between the ends.
constexpr int kWidth = 510;
constexpr int kHeight = 160;
const float kDense[3] = {0.05f, 0.034375f, 0.025f};
const float kClear[3] = {0.80f, 0.55f, 0.40f};

double positiveAt(int x, int y, int c)
{
    if (y < 80) return std::min(1.0, std::max(0.0, double(x - 32) / 446.0));
    static const int patches[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    return patches[x / 85][c];
}

std::unique_ptr<CqvBitmapT<RGB16>> makeNegative()
{
    auto bitmap = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                const double raw = kClear[c] * std::pow(double(kDense[c]) / kClear[c], positiveAt(x, y, c));
                pixel(*bitmap, x, y)[c] = quint16(std::lround(raw * 65535.0));
            }
    return bitmap;
}

CqvParameterSet knownEnds()
{
    CqvParameterSet set;
    set.setValue("IsAutoMode", false);
    set.setValue("GammaOut", 1.0f);
    for (int c = 0; c < 3; ++c) {
        set.setValue(
            CqvFilterTonaquist::keyName(EqvTonaquistKind_OrangeMaskBlack, c).toStdString(), kDense[c]);
        set.setValue(
            CqvFilterTonaquist::keyName(EqvTonaquistKind_OrangeMaskWhite, c).toStdString(), kClear[c]);
    }
    return set;
}

// The positive as it is written, in Adobe RGB (1998): the layers' colours, in sRGB's primaries,
// in linear light (the output gamma 1) through sRGB-to-Adobe RGB's matrix. Greys are as they are.
double writtenAt(int x, int y, int c)
{
    static const double toAdobe[3][3] = {{0.715126, 0.284874, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.041162, 0.958838}};
    return toAdobe[c][0] * positiveAt(x, y, 0) + toAdobe[c][1] * positiveAt(x, y, 1)
        + toAdobe[c][2] * positiveAt(x, y, 2);
}

// The largest distance of any sample from 65535 x the written positive.
int largestError(const CqvBitmapT<RGB16>& out)
{
    int worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst,
                    std::abs(int(pixel(out, x, y)[c]) - int(std::lround(65535.0 * writtenAt(x, y, c)))));
    return worst;
}

std::unique_ptr<CqvBitmapBase> runThroughControl(const CqvBitmapBase& input, const CqvParameterSet& settings)
{
    CqvControl control("qvControlThread0000");
    installSingleFilter(control, "qvTonaquist", EqvFilterTypeId_Tonaquist, settings);
    control.setInputBitmap(input.clone());
    if (!control.executeNewRun()) return nullptr;
    return std::unique_ptr<CqvBitmapBase>(control.getOutputBitmap(true));
}
} // namespace

TEST_F(TonaquistAnalysis, KnownEndsTurnTheNegativeIntoThePositive)
{
    auto negative = makeNegative();
    std::unique_ptr<CqvBitmapBase> out = runThroughControl(*negative, knownEnds());
    ASSERT_NE(out, nullptr);
    const auto* typed = CqvBitmapT<RGB16>::castFrom(out.get());
    ASSERT_NE(typed, nullptr);
    // At the dense end a 16-bit sample of the negative holds its value to 1/3000, 7 levels of the
    // positive's 65535.
    EXPECT_LE(largestError(*typed), 8);

    // The control's parallel strips give the bytes of one serial pass.
    CqvFilterTonaquist serial("qvTonaquist", nullptr);
    serial.setParameter(knownEnds());
    std::unique_ptr<CqvBitmapBase> copy(negative->clone());
    std::vector<CqvBitmapBase*> io {copy.get()};
    ASSERT_TRUE(serial.setupForRun(io) && serial.executePre(io, io) && serial.executeMain(io, io));
    serial.afterRun();
    for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(std::memcmp(pixel(*typed, 0, y).get(), pixel(*CqvBitmapT<RGB16>::castFrom(copy.get()), 0, y).get(),
                      sizeof(RGB16) * kWidth),
            0)
            << y;
}

TEST_F(TonaquistAnalysis, TheAnalysisFindsTheEndsAndBalancesTheChannels)
{
    auto negative = makeNegative();
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    filter.setParameter(knownEnds());
    CqvCountingReceiver receiver;
    ASSERT_TRUE(analyseFilmBase(&filter, &receiver, 3, negative.get(), wholeOf(*negative), nullptr));
    EXPECT_EQ(receiver.orangeMask, 1);
    EXPECT_EQ(receiver.colours, 1);
    // The flags and ends are now the analysis's; the ends agree to 0.05 % of full scale.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, c), kDense[c], 0.0005f) << c;
        EXPECT_NEAR(channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, c), kClear[c], 0.0005f) << c;
    }
    // The balance lies in the ends: no factor.
    const float* factors = filter.current().channel[EqvTonaquistKind_NeutralizeFactor];
    EXPECT_EQ(std::count(factors, factors + 3, 1.0f), 3) << factors[0] << " " << factors[1] << " " << factors[2];
    // Unchanged values: no second notice.
    EXPECT_FALSE(analyseFilmBase(&filter, &receiver, 3, negative.get(), wholeOf(*negative), nullptr));
    EXPECT_EQ(receiver.orangeMask, 1);

    // The single-bitmap conversion analyses the same way: the ramp comes out neutral.
    CqvParameterSet header;
    header.setValue("GammaOut", 1.0f);
    negative->setParameterSet(header);
    applyTonaquistToBitmap(negative.get());
    int ramp = 0, worst = 0;
    for (int x = 0; x < kWidth; ++x) {
        const RGB16 p = pixel(*negative, x, 40);
        ramp = std::max({ramp, std::abs(int(p[0]) - int(p[1])), std::abs(int(p[1]) - int(p[2]))});
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(p[c]) - int(std::lround(65535.0 * positiveAt(x, 40, c)))));
    }
    EXPECT_LE(ramp, 33);
    EXPECT_LE(worst, 33);
}

TEST_F(TonaquistAnalysis, ADiagonalProfileStaysNearTheStraightTable)
{
    std::vector<float> straight[3];
    SqvTonaquistChannelValues v;
    v.gammaOut = 1.0f;
    v.source = "EpsonV550";
    v.vendor = v.brand = "Other";
    v.type = "<Standard>";
    for (int c = 0; c < 3; ++c) {
        v.orangeMaskBlack = kDense[c];
        v.orangeMaskWhite = kClear[c];
        straight[c].assign(65536, 0.0f);
        buildConversionLUT(straight[c], 65536, 65536, c, v);
    }
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/Custom");
    ASSERT_TRUE(writeProfile(root.path() + "/Custom/Other (Standard).bin", "Other <Standard>",
        makeBlock({diagonalSet(3, 1000)}, 0, true), 300));
    profiles().loadProfilesFrom(root.path());
    ASSERT_TRUE(profiles().isCustomProfile("Other", "Other", "Other", "<Standard>"));
    for (int c = 0; c < 3; ++c) {
        v.orangeMaskBlack = kDense[c];
        v.orangeMaskWhite = kClear[c];
        std::vector<float> curved(65536, 0.0f);
        buildConversionLUT(curved, 65536, 65536, c, v);
        float worst = 0.0f;
        for (size_t i = 0; i < curved.size(); ++i)
            worst = std::max(worst, std::fabs(curved[i] - straight[c][i]));
        // a diagonal along the density is the straight segment itself
        EXPECT_LE(worst, 3.0f) << c;
    }
}

// The dense end skips the tolerated pixels; the clear end takes no tolerance, but only what an
// area of the film holds: a single hot pixel (or the ringing line along an edge of a scaled
// picture) is not the film base, a patch of 3 x 3 pixels is.
TEST_F(TonaquistAnalysis, DenseEndSkipsTheToleratedPixelsClearEndIsWhatAnAreaHolds)
{
    struct Case
    {
        bool hotPixel;
        bool brightPatch;
        int clear; // the clear end, in 8-bit levels
        bool oneBelow; // one sample value below that
    };
    // 400 x 100 pixels rising from 100 to 199 across, a level every four columns; one pixel at
    // 0 (0.0025 %, within the tolerance of 0.016 %).
    const Case cases[] = {
        {false, false, 199, true}, // one below the brightest sample
        {true, false, 199, false}, // a hot pixel at full scale: the brightest patch
        {true, true, 230, false}, // a patch of 3 x 3 at 230 is film
    };
    for (const bool sixteen : {false, true})
        for (const Case& c : cases) {
            std::unique_ptr<CqvBitmapBase> bitmap;
            const int scale = sixteen ? 257 : 1;
            const int top = sixteen ? 65535 : 255;
            const auto fill = [&](auto& b) {
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 400; ++x)
                        for (int k = 0; k < 3; ++k) pixel(b, x, y)[k] = (100 + x / 4) * scale;
                for (int k = 0; k < 3; ++k) {
                    pixel(b, 3, 3)[k] = 0;
                    if (c.hotPixel) pixel(b, 7, 7)[k] = top;
                    if (c.brightPatch)
                        for (int y = 50; y < 53; ++y)
                            for (int x = 50; x < 53; ++x) pixel(b, x, y)[k] = 230 * scale;
                }
            };
            if (sixteen) {
                auto b = makeBitmap<RGB16>(400, 100, EqvColorMode_RGB);
                fill(*b);
                bitmap = std::move(b);
            } else {
                auto b = makeBitmap<RGBA8>(400, 100, EqvColorMode_RGB);
                fill(*b);
                bitmap = std::move(b);
            }
            CqvFilterTonaquist filter("qvTonaquist", nullptr);
            ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, bitmap.get(), CqvPolygonD(), nullptr));
            const float lower = sixteen ? 25701.0f / 65535.0f : 101.0f / 255.0f;
            const float upper = float(c.clear * scale - (c.oneBelow ? 1 : 0)) / float(top);
            for (int k = 0; k < 3; ++k) {
                EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, k), lower) << sixteen;
                EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, k), upper)
                    << sixteen << " " << c.hotPixel << c.brightPatch;
            }
            // The darkest and brightest colours lie inside the range.
            EXPECT_NEAR(channelValue(filter, EqvTonaquistKind_OrangeMaskShad, 0), 101.0f * scale / top, 1e-6f);
            EXPECT_LE(channelValue(filter, EqvTonaquistKind_OrangeMaskHigh, 0), upper + 1e-6f);
            EXPECT_GE(channelValue(filter, EqvTonaquistKind_OrangeMaskHigh, 0), upper - float(scale) / top - 1e-6f)
                << sixteen << " " << c.hotPixel << c.brightPatch;
        }
}

// A picture scaled down as the preview is (Lanczos) rings beyond its film base along the
// border's edges: its ends are the full picture's, so the preview's positive is the picture's.
TEST_F(TonaquistAnalysis, AScaledDownFrameHasTheEndsOfTheFullOne)
{
    namespace F = NqvModelNegative::NqvFramed;
    const auto negative = F::makeNegative();
    const auto endsOf = [](const CqvBitmapBase& b, float (&lower)[3], float (&upper)[3]) {
        CqvFilterTonaquist filter("qvTonaquist", nullptr);
        analyseFilmBase(&filter, nullptr, 3, &b, wholeOf(b), nullptr);
        for (int c = 0; c < 3; ++c) {
            lower[c] = channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, c);
            upper[c] = channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, c);
        }
    };
    float fullLower[3], fullUpper[3];
    endsOf(*negative, fullLower, fullUpper);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(fullUpper[c] * 65535.0f, float(F::sample(0, 0, c)), 1.5f) << "the film base of channel " << c;
    for (const int width : {900, 640, 450}) {
        std::unique_ptr<CqvBitmapBase> preview(
            scaleBitmapWithKernel(negative.get(), CqvSizeT<int>(width, width * 2 / 3), true, true, EqvInterpolation_Lanczos3));
        ASSERT_TRUE(preview);
        float lower[3], upper[3];
        endsOf(*preview, lower, upper);
        for (int c = 0; c < 3; ++c) {
            // Never beyond the film base: it would come out brown, not black.
            EXPECT_LE(upper[c] * 65535.0f, float(F::sample(0, 0, c)) + 0.5f) << width << " channel " << c;
            EXPECT_NEAR(upper[c], fullUpper[c], 2.0f / 65535.0f) << width << " channel " << c;
            EXPECT_NEAR(lower[c] / fullLower[c], 1.0f, 0.02f) << width << " channel " << c;
        }
    }
}

TEST_F(TonaquistAnalysis, GreyBitmapsAreAnalysedWithOneChannel)
{
    auto grey = makeBitmap<G16>(64, 64, EqvColorMode_Gray);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixel(*grey, x, y)[0] = quint16(1000 + 300 * x + y);
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    filter.current().channel[EqvTonaquistKind_NeutralizeFactor][1] = 1.3f;
    ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, grey.get(), wholeOf(*grey), nullptr));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(channelValue(filter, EqvTonaquistKind_NeutralizeFactor, c), 1.0f);
    // Green and blue keep their values: only channel 0 was analysed.
    EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, 1), 0.009f);
    EXPECT_GT(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, 0), 0.015f);
    // Too few pixels, or none: nothing changes.
    auto one = makeBitmap<G16>(1, 1, EqvColorMode_Gray);
    EXPECT_FALSE(analyseFilmBase(&filter, nullptr, 1, one.get(), CqvPolygonD(), nullptr));
    EXPECT_FALSE(analyseFilmBase(&filter, nullptr, 1, nullptr, CqvPolygonD(), nullptr));
}

TEST_F(TonaquistAnalysis, TheFrameInsetShrinksTheMeasuredArea)
{
    // A bright border around a darker middle 20 x 20.
    auto bitmap = makeBitmap<RGBA8>(100, 100, EqvColorMode_RGB);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool middle = x >= 40 && x < 60 && y >= 40 && y < 60;
            for (int k = 0; k < 3; ++k) pixel(*bitmap, x, y)[k] = middle ? quint8(50 + x) : 250;
        }
    options().setAutoFrameInsetIsActive(true);
    options().setAutoFrameInset(0.8);
    EXPECT_DOUBLE_EQ(options().getAutoFrameInset(), 0.8);
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, bitmap.get(), wholeOf(*bitmap), nullptr));
    EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, 0), 108.0f / 255.0f);
    options().setAutoFrameInsetIsActive(false);
    ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, bitmap.get(), wholeOf(*bitmap), nullptr));
    EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, 0), 249.0f / 255.0f);
    options().setAutoFrameInset(0.1);
}

TEST_F(TonaquistAnalysis, ThePositiveCopiedOutIsTheConversionWithTheFoundEnds)
{
    auto negative = makeNegative();
    CqvPolygonD area = CqvPolygonD::fromRect(CqvRectT<double>(60.0, 20.0, 450.0, 140.0));
    area.rotate(17.0, CqvPointD(255.0, 80.0));
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    filter.current().channel[EqvTonaquistKind_NeutralizeFactor][2] = 1.5f;
    auto positive = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, negative.get(), area, positive.get()));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(channelValue(filter, EqvTonaquistKind_NeutralizeFactor, c), 1.0f) << c;
    // The middle of the ramp, where the area holds both ends of every channel.
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(std::abs(int(pixel(*positive, 250, 40)[c]) - int(std::lround(65535.0 * positiveAt(250, 40, c)))), 6)
            << c;
}

TEST_F(TonaquistAnalysis, DarkestAndBrightestFollowTheRowSpansAndRanges)
{
    auto bitmap = makeBitmap<CqvPixelT<float, 4, 1>>(4, 3, EqvColorMode_RGB);
    const float values[3][4]
        = {{0.5f, 0.2f, 0.9f, 0.3f}, {0.25f, 0.35f, 0.45f, 0.6f}, {0.05f, 0.3f, 0.4f, 0.7f}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int k = 0; k < 3; ++k) pixel(*bitmap, x, y)[k] = values[y][x];
    const float lower[3] = {0.1f, 0.1f, 0.1f}, upper[3] = {0.8f, 0.8f, 0.8f};
    float dark[3] = {-1, -1, -1}, bright[3] = {-1, -1, -1};
    findDarkestAndBrightest(dark, bright, lower, upper, bitmap.get(), CqvPolygonD());
    EXPECT_FLOAT_EQ(dark[0], 0.2f);
    EXPECT_FLOAT_EQ(bright[0], 0.7f);
    // Only column 1 .. 2 of rows 0 .. 1.
    findDarkestAndBrightest(dark, bright, lower, upper, bitmap.get(),
        CqvPolygonD::fromRect(CqvRectT<double>(1.0, 0.0, 3.0, 2.0)));
    EXPECT_FLOAT_EQ(dark[0], 0.2f);
    EXPECT_FLOAT_EQ(bright[0], 0.45f);
    // No pixel inside: zeros; an unsupported pixel type: untouched.
    const float none[3] = {0.95f, 0.95f, 0.95f}, all[3] = {0.99f, 0.99f, 0.99f};
    findDarkestAndBrightest(dark, bright, none, all, bitmap.get(), CqvPolygonD());
    EXPECT_EQ(dark[0], 0.0f);
    EXPECT_EQ(bright[2], 0.0f);
    auto twoChannel = makeBitmap<GI16>(2, 2, EqvColorMode_Gray);
    dark[0] = 7.0f;
    findDarkestAndBrightest(dark, bright, lower, upper, twoChannel.get(), CqvPolygonD());
    EXPECT_EQ(dark[0], 7.0f);
}

TEST_F(TonaquistAnalysis, ExecutePreAnalysesOnlyWhenForced)
{
    auto negative = makeNegative();
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    std::vector<CqvBitmapBase*> io {negative.get()};
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io));
    filter.afterRun();
    EXPECT_FLOAT_EQ(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, 0), 0.021f);

    CqvParameterSet force;
    force.setValue("ForceExpansionDetection", true);
    filter.setParameter(force);
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io));
    EXPECT_FALSE(filter.isForceExpansionDetection());
    EXPECT_NEAR(filter.runCopy().channel[EqvTonaquistKind_OrangeMaskBlack][0], kDense[0], 0.0005f);
    filter.afterRun();
    std::vector<CqvBitmapBase*> none;
    EXPECT_FALSE(filter.executePre(none, none));
}

TEST_F(TonaquistAnalysis, SingleBitmapsUseTheirHeaderValues)
{
    // "IsAutoMode" off: the stored ends, no analysis; twice converts twice.
    auto negative = makeNegative();
    negative->setParameterSet(knownEnds());
    std::unique_ptr<CqvBitmapBase> twice(negative->clone());
    applyTonaquistToBitmap(negative.get());
    EXPECT_LE(largestError(*negative), 8);
    applyTonaquistToBitmap(twice.get());
    applyTonaquistToBitmap(twice.get());
    EXPECT_NE(pixel(*CqvBitmapT<RGB16>::castFrom(twice.get()), 250, 40)[0], pixel(*negative, 250, 40)[0]);

    // Without "VendorAndScannerID" the source is scanner 0's, which no listed scanner holds.
    auto other = makeNegative();
    other->setParameterSet(knownEnds());
    CqvLogCapture log;
    applyTonaquistToBitmap(other.get());
    // It is the default already: taking the default again repairs nothing and says nothing.
    EXPECT_TRUE(log.lines().filter("Warning: CqvFilterTonaquist has reset source scanner to default.").isEmpty())
        << log.text().toStdString();
    applyTonaquistToBitmap(nullptr);
}

TEST_F(TonaquistAnalysis, ABlackChannelKeepsTheFactorsAtOne)
{
    auto negative = makeNegative();
    CqvFilterTonaquist filter("qvTonaquist", nullptr);
    // Green's targets both black: its converted picture is black, and nothing is divided by it.
    filter.current().channel[EqvTonaquistKind_TargetBlack][1] = 0.0f;
    filter.current().channel[EqvTonaquistKind_NeutralizeFactor][2] = 1.5f;
    ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, negative.get(), wholeOf(*negative), nullptr));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(channelValue(filter, EqvTonaquistKind_NeutralizeFactor, c), 1.0f) << c;
        EXPECT_TRUE(std::isfinite(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, c))) << c;
    }
}

TEST_F(TonaquistAnalysis, ProcessThumbnailsOfNegativesAreConvertedOthersGammaCorrected)
{
    auto negative = makeNegative();
    negative->setParameterSet(knownEnds());
    std::unique_ptr<CqvBitmapBase> expected(negative->clone());
    applyTonaquistToBitmap(expected.get());

    // The full result is a negative scan by its maker note; the thumbnail carries its header.
    auto result = makeBitmap<RGB16>(4, 4, EqvColorMode_RGB);
    CqvExif exif;
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49167, 0, int32_t(1));
    result->setExif(exif);
    ASSERT_EQ(result->getHead().getMakerNoteImageKind(), 3);
    std::unique_ptr<CqvBitmapBase> thumbnail(negative->clone());
    NqvThumbnailTone::apply(*result, thumbnail.get());
    for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(std::memcmp(pixel(*CqvBitmapT<RGB16>::castFrom(thumbnail.get()), 0, y).get(),
                      pixel(*CqvBitmapT<RGB16>::castFrom(expected.get()), 0, y).get(), sizeof(RGB16) * kWidth),
            0)
            << y;

    // A positive: from the thumbnail's own gamma to the display gamma, as the gamma filter makes it.
    auto positive = makeBitmap<RGB16>(4, 4, EqvColorMode_RGB);
    negative->setGamma(1.0f);
    std::unique_ptr<CqvBitmapBase> gammaThumbnail(negative->clone());
    std::unique_ptr<CqvBitmapBase> gammaExpected(negative->clone());
    applyGammaToBitmap(gammaExpected.get(), options().getGamma(), 0.0);
    NqvThumbnailTone::apply(*positive, gammaThumbnail.get());
    EXPECT_EQ(pixel(*CqvBitmapT<RGB16>::castFrom(gammaThumbnail.get()), 100, 40),
        pixel(*CqvBitmapT<RGB16>::castFrom(gammaExpected.get()), 100, 40));
    EXPECT_NE(pixel(*CqvBitmapT<RGB16>::castFrom(gammaThumbnail.get()), 100, 40), pixel(*negative, 100, 40));
}

TEST_F(TonaquistAnalysis, OneAndSixteenThreadsGiveTheSameBytes)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int before = pool.maxThreadCount();
    std::unique_ptr<CqvBitmapBase> results[2];
    const int counts[2] = {1, 16};
    for (int i = 0; i < 2; ++i) {
        pool.setMaxThreadCount(counts[i]);
        auto negative = makeNegative();
        CqvParameterSet header;
        header.setValue("GammaOut", 1.0f);
        negative->setParameterSet(header);
        applyTonaquistToBitmap(negative.get());
        results[i] = std::move(negative);
    }
    pool.setMaxThreadCount(before);
    for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(std::memcmp(pixel(*CqvBitmapT<RGB16>::castFrom(results[0].get()), 0, y).get(),
                      pixel(*CqvBitmapT<RGB16>::castFrom(results[1].get()), 0, y).get(), sizeof(RGB16) * kWidth),
            0)
            << y;
}

// A colour negative of a warm scene with six grey steps, converted as a negative is by default
// (automatic analysis, neutralisation, the standard film): the grey steps come out grey.
TEST_F(TonaquistAnalysis, TheGreyStepsOfAWarmSceneComeOutGrey)
{
    namespace M = NqvModelNegative;
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/Custom");
    ASSERT_TRUE(writeProfile(root.path() + "/Custom/Other (Standard).bin", "Other <Standard>",
        makeBlock({diagonalSet(3, 1000)}, 0, true), 300));
    profiles().loadProfilesFrom(root.path());
    auto negative = M::makeNegative();
    CqvParameterSet settings;
    settings.setValue("IsAutoMode", true);
    settings.setValue("IsNeutralizeMode", true);
    settings.setValue("ForceExpansionDetection", true);
    settings.setValue("GammaOut", 2.2f);
    settings.setValue("FilmVendor", "Other");
    settings.setValue("FilmBrand", "Other");
    settings.setValue("FilmType", "<Standard>");
    std::unique_ptr<CqvBitmapBase> out = runThroughControl(*negative, settings);
    ASSERT_NE(out, nullptr);
    const auto* typed = CqvBitmapT<RGB16>::castFrom(out.get());
    ASSERT_NE(typed, nullptr);
    QString levels;
    for (int s = 0; s < M::kSteps; ++s)
        levels += QString(" (%1,%2,%3)")
                      .arg(M::stepLevel(*typed, s, 0), 0, 'f', 1)
                      .arg(M::stepLevel(*typed, s, 1), 0, 'f', 1)
                      .arg(M::stepLevel(*typed, s, 2), 0, 'f', 1);
    EXPECT_LE(M::largestStepSpread(*typed), 3.0) << levels.toStdString();
    // Brighter steps stay brighter.
    for (int s = 1; s < M::kSteps; ++s) EXPECT_GT(M::stepLevel(*typed, s, 1), M::stepLevel(*typed, s - 1, 1) + 10.0) << s;
}

// Real film: the layers differ in contrast, and a warm scene has no dense blue. The analysis
// finds each layer's contrast relative to green's on the picture's neutral tones (the grey
// steps) and sets the dense ends that ratio of one density above each film base, at the
// samples' own precision (the 256 bins of the histogram are a tenth of the transmission wide
// there); the clear ends are the film base.
TEST_F(TonaquistAnalysis, TheDenseEndsFollowTheLayersContrastsMeasuredOnTheNeutralTones)
{
    namespace F = NqvModelNegative::NqvFramed;
    for (const NqvModelFilm::SqvFilm& film : {NqvModelFilm::kFilmA, NqvModelFilm::kFilmB, NqvModelFilm::kFilmG}) {
        auto negative = makeBitmap<RGB16>(F::kWidth, F::kHeight, EqvColorMode_RGB);
        for (int y = 0; y < F::kHeight; ++y)
            for (int x = 0; x < F::kWidth; ++x)
                for (int c = 0; c < 3; ++c) pixel(*negative, x, y)[c] = NqvModelFilm::sample(film, x, y, c);
        CqvFilterTonaquist filter("qvTonaquist", nullptr);
        ASSERT_TRUE(analyseFilmBase(&filter, nullptr, 3, negative.get(), wholeOf(*negative), nullptr)) << film.name;
        double range[3];
        for (int c = 0; c < 3; ++c) {
            const float black = channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, c);
            const float white = channelValue(filter, EqvTonaquistKind_OrangeMaskWhite, c);
            EXPECT_NEAR(white, film.base[c], 1.5 / 255.0) << film.name << " " << c;
            range[c] = std::log10(white / black);
        }
        EXPECT_NEAR(range[0] / range[1], film.gamma[0] / film.gamma[1], 0.003) << film.name;
        EXPECT_NEAR(range[2] / range[1], film.gamma[2] / film.gamma[1], 0.003) << film.name;
        // The densest red of the scene (0.9 at the right edge of the left photograph), less the
        // tolerated pixels: the dense end lies within a few of its 16-bit levels.
        const double densest = std::pow(10.0, -NqvModelFilm::density(film, 0, NqvModelFilm::decodeSrgb(0.9)));
        EXPECT_NEAR(channelValue(filter, EqvTonaquistKind_OrangeMaskBlack, 0), densest, 0.002) << film.name;
    }
}
