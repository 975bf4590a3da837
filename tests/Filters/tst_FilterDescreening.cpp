/*
 * Runs the descreening filter on made-up images and checks its weights, repaired settings, screen
 * detection and output. Most tests fill a parameter set, hand it to the filter and call run(),
 * which gives the input its border and then drives the phases. The weight matrix and the
 * normalized frequency are results of a run, so they are read only after it. Wave tiles with one
 * known frequency serve the detection tests. The halftone page serves the last test, which
 * measures how much of the screen is gone and how much of the text is left, and compares the bytes
 * between thread counts.
 */
#include "Filters/qvFilterDescreening.h"

#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvLowPassGaussian.h"
#include "Render/qvRenderFlatFilter.h"

#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPoolThreads.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

using namespace NqvTestPixels;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestBitmaps::allSamplesOf;

namespace {
constexpr double kPi = 3.14159265358979323846;

// The defaults leave only the low pass at work: threshold 0 switches off the step that keeps sharp
// detail. Raster 0 takes the frequency as given, while raster 1 looks for the screen in the image
// and replaces the frequency by what it finds.
CqvParameterSet settings(int raster, int frequency, int softness = 5, int threshold = 0, int saturation = 0)
{
    CqvParameterSet s;
    s.setValue("DescreeningRaster", raster);
    s.setValue("DescreeningFrequency", frequency);
    s.setValue("DescreeningMulti", softness);
    s.setValue("DescreeningThreshold", threshold);
    s.setValue("DescreeningSaturation", saturation);
    return s;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> outputLike(const CqvBitmapT<P>& input)
{
    return makeBitmap<P>(input.getWidth(), input.getHeight(), input.getColorMode());
}

// A run as the control makes it: the input gets the filter's border first.
template<class P>
bool run(CqvFilterDescreening& filter, CqvBitmapT<P>& input, CqvBitmapT<P>& output)
{
    // Changes the caller's bitmap in place, and it must come before the phases, which read beyond
    // the image's edge. A test that runs the same input twice just sets the same radius again.
    input.changeFilterRadius(filter.getFilterRadius());
    std::vector<CqvBitmapBase*> outputs {&output};
    return runPhases(filter, &input, outputs);
}

// A grey tile carrying cos(2 pi (fx x + fy y) / 64) around mid grey: one peak at (fx, fy) in
// the detection's search window.
std::unique_ptr<CqvBitmapT<G16>> waveTile(int w, int h, int fx, int fy, double dpi)
{
    // The samples stay between 12768 and 52768, so the wave is never clipped and brings no
    // harmonics that could pass for a second peak.
    auto b = makeBitmap<G16>(w, h, EqvColorMode_Gray);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixel(*b, x, y)[0] = (unsigned short)(32768 + 20000 * std::cos(2 * kPi * (fx * x + fy * y) / 64.0));
    b->setResolutionUnchecked({dpi, dpi});
    return b;
}

// The printed page of the halftone test: 600 dpi, a smooth colour picture under a 150 lpi dot
// screen at 45 degrees (each channel inked where its level exceeds the spot function), and a
// band of white paper carrying a line of black text.
struct SqvHalftonePage
{
    // The text band covers rows 240 to 299 and columns 16 to 209. Everything outside it is
    // screened, and screenPeak() relies on rows 0 to 199 being free of text.
    static constexpr int kWidth = 512, kHeight = 384;
    static constexpr int kTextTop = 240, kTextBottom = 300, kTextLeft = 16, kTextRight = 210;
    static constexpr int kPaper = 62000, kInk = 3000;
    std::unique_ptr<CqvBitmapT<RGB16>> page;
    QImage text;

    SqvHalftonePage()
    {
        page = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
        page->setResolutionUnchecked({600.0, 600.0});
        // The text is drawn apart from the page and kept, because isText() needs it later to tell
        // which pixels of a filtered result were ink.
        text = QImage(kWidth, kHeight, QImage::Format_Grayscale8);
        text.fill(0);
        {
            // The block ends the painter before the image's pixels are read below.
            QPainter painter(&text);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(40);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(kTextLeft, kTextTop, kTextRight - kTextLeft, kTextBottom - kTextTop),
                Qt::AlignCenter, QStringLiteral("Velmora"));
        }
        // 600 dots over 150 lines make a screen cell of 4 pixels.
        const double period = 600.0 / 150.0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool band = y >= kTextTop && y < kTextBottom && x >= kTextLeft && x < kTextRight;
                if (band) {
                    // Smoothed glyph edges are cut at half grey, so the band holds just the two
                    // values ink and paper and its contrast in the input is exactly 1.
                    const bool ink = qGray(text.pixel(x, y)) > 127;
                    pixel(*page, x, y) = uniform<RGB16>(ink ? kInk : kPaper);
                    continue;
                }
                // Turns the axes by 45 degrees. A wave of period 4 along u advances 1 / (4 *
                // sqrt(2)) = 0.177 cycles per pixel in x and in y, which is the frequency the
                // halftone test measures.
                const double u = (x + y) / std::sqrt(2.0), v = (x - y) / std::sqrt(2.0);
                // The two cosines add up to between -2 and 2, so the spot value covers exactly 0
                // to 1 and can be compared with a level directly.
                const double spot = 0.5 + 0.25 * (std::cos(2 * kPi * u / period) + std::cos(2 * kPi * v / period));
                // Red rises from 0.3 to 0.7 across the page, green swings between 0.25 and 0.75
                // down the page, and blue falls from 0.65 to 0.35 along the diagonal. No level
                // reaches 0 or 1, so dots appear everywhere.
                const double level[3] = {0.3 + 0.4 * x / kWidth, 0.5 + 0.25 * std::sin(y / 60.0),
                    0.65 - 0.3 * (x + y) / double(kWidth + kHeight)};
                // A level of 0.7 leaves paper wherever the spot value is below 0.7, so a higher
                // level gives a lighter channel.
                for (int c = 0; c < 3; ++c) pixel(*page, x, y)[c] = (unsigned short)(level[c] > spot ? kPaper : kInk);
            }
    }

    bool isText(int x, int y) const
    {
        // Must stay the same condition as in the constructor, or the contrast would be averaged
        // over paper pixels too.
        return y >= kTextTop && y < kTextBottom && x >= kTextLeft && x < kTextRight && qGray(text.pixel(x, y)) > 127;
    }
};

// The magnitude of the green channel's spectrum at the screen's frequency (cycles per pixel
// along x and y), over the screened part of the page, its mean removed.
double screenPeak(const CqvBitmapT<RGB16>& b, double fx, double fy)
{
    // The mean has to go first: over an area that does not hold whole periods, a large constant
    // part would leak into the sum and hide a weak remaining screen.
    double mean = 0.0;
    int count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < b.getWidth(); ++x, ++count) mean += pixel(b, x, y)[1];
    mean /= count;
    // A single term of the Fourier sum is enough because the frequency is known. The result grows
    // with the area, so only values from bitmaps of equal width can be compared.
    std::complex<double> sum(0.0, 0.0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < b.getWidth(); ++x)
            sum += (pixel(b, x, y)[1] - mean) * std::polar(1.0, -2 * kPi * (fx * x + fy * y));
    return std::abs(sum);
}
} // namespace

TEST(FilterDescreening, LowPassAt133LinesAnd600DotsIsA13TapWindowedSinc)
{
    CqvFilterDescreening filter("qvDescreening", nullptr);
    // Frequency 133 at softness 5. The expected value is 133 / 600 = 0.22167 cycles per pixel,
    // divided by 1 + 5 / 10 = 1.5, which gives 0.14778.
    filter.setParameter(settings(0, 133));
    auto input = makeBitmap<G16>(80, 80, EqvColorMode_Gray);
    input->setResolutionUnchecked({600.0, 600.0});
    auto output = outputLike(*input);
    ASSERT_TRUE(run(filter, *input, *output));
    EXPECT_NEAR(filter.getNormalizedFrequency(), 0.14778f, 1e-5f);
    // Filled by the run, so it must be read after it. The centre of the 13 x 13 weights is (6, 6).
    CqvGridT<float> w = filter.getWeightMatrix();
    ASSERT_EQ(w.getWidth(), 13u);
    ASSERT_EQ(w.getHeight(), 13u);
    float sum = 0.0f;
    for (unsigned y = 0; y < 13; ++y)
        for (unsigned x = 0; x < 13; ++x) {
            sum += w(x, y);
            EXPECT_GT(w(x, y), 0.0f);
            // Mirror symmetry and equality under swapped axes keep the picture from shifting and
            // treat both directions alike.
            EXPECT_FLOAT_EQ(w(x, y), w(12 - x, y));
            EXPECT_FLOAT_EQ(w(x, y), w(y, x));
            // An outer product of one line with itself.
            EXPECT_NEAR(w(x, y) * w(6, 6), w(x, 6) * w(6, y), 1e-9f);
        }
    // A sum of 1 keeps flat areas at their brightness.
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_GT(w(6, 6), w(5, 6));
    EXPECT_GT(w(5, 6), w(0, 6));
}

TEST(FilterDescreening, GaussianWindowKernels)
{
    CqvLowPassGaussian window;
    // The window is exp(-2 x * x) times sqrt(2 / pi) = 0.7978846, so at x = 1 it has fallen to
    // exp(-2) of its peak.
    EXPECT_FLOAT_EQ(window.kernelValue(0.0f), 0.7978846f);
    EXPECT_FLOAT_EQ(window.kernelValue(1.0f), std::exp(-2.0f) * 0.7978846f);
    const CqvArrayT<float> one = window.createKernel(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], 1.0f);
    // An even length is raised to the next odd one, so that the kernel has a middle tap: 4 and 5
    // both give five taps, at x = -1, -0.5, 0, 0.5 and 1.
    for (int n : {4, 5}) {
        const CqvArrayT<float> k = window.createKernel(n);
        ASSERT_EQ(k.size(), 5u) << n;
        EXPECT_NEAR(k[0] + k[1] + k[2] + k[3] + k[4], 1.0f, 1e-6f);
        EXPECT_FLOAT_EQ(k[0], k[4]);
        EXPECT_NEAR(k[0] / k[2], std::exp(-2.0f), 1e-6f) << "the ends lie at x = 1";
        // Tap 1 lies at x = -0.5, and -2 * 0.25 = -0.5 is the exponent.
        EXPECT_NEAR(k[1] / k[2], std::exp(-0.5f), 1e-6f);
    }
    const CqvGridT<float> square = window.createKernel2D(3);
    const CqvArrayT<float> line = window.createKernel(3);
    ASSERT_EQ(square.getWidth(), 3u);
    CqvGridT<float> copy = square;
    // The square kernel is the product of two lines, each already normalized, so its sum is 1 as
    // well.
    EXPECT_FLOAT_EQ(copy(0, 1), line[1] * line[0]);
}

TEST(FilterDescreening, CheckParametersRepairsEachValueWithItsLine)
{
    // One value outside its range, the key it is stored under and the single log line that its
    // repair must write.
    struct Case
    {
        const char* key;
        double value;
        const char* line;
    };
    // Softness 0 and 11 must both read back as the default, so a bad value is reset and not moved
    // to the nearer end of its range. The same holds for the frequencies -1 and 251.
    const Case cases[] = {
        {"DescreeningMulti", 0, "Warning: CqvFilterDescreening has reset the softness value."},
        {"DescreeningMulti", 11, "Warning: CqvFilterDescreening has reset the softness value."},
        {"DescreeningSaturation", 51, "Warning: CqvFilterDescreening has reset the saturation value."},
        {"DescreeningThreshold", -1, "Warning: CqvFilterDescreening has reset the threshold value."},
        {"DescreeningRaster", 5, "Warning: CqvFilterDescreening has reset the raster type."},
        {"DescreeningPresets", 4, "Warning: CqvFilterDescreening has reset the preset."},
        {"DescreeningFrequency", 251, "Warning: CqvFilterDescreening has reset the screen frequency."},
        {"DescreeningFrequency", -1, "Warning: CqvFilterDescreening has reset the screen frequency."},
        {"ScaleFactor", 0, "Warning: CqvFilterDescreening has reset the scale factor."},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that a value left by an earlier case cannot stand in for
        // the default.
        CqvFilterDescreening filter("qvDescreening", nullptr);
        CqvParameterSet set;
        if (QByteArray(c.key) == "ScaleFactor")
            set.setValue(c.key, c.value);
        else
            set.setValue(c.key, int(c.value));
        CqvLogCapture log;
        filter.setParameter(set);
        EXPECT_EQ(log.lines(), QStringList {QStringLiteral("qvDebug: ") + QLatin1String(c.line)}) << c.key << c.value;
        // Reads the value back from the filter and compares it as text with that of an untouched
        // filter, so the test need not repeat the defaults.
        CqvParameterSet back;
        filter.getParameter(back);
        CqvParameterSet defaults;
        CqvFilterDescreening("qvDescreening", nullptr).getParameter(defaults);
        QString got, expected;
        back.getString(c.key, got);
        defaults.getString(c.key, expected);
        EXPECT_EQ(got.toStdString(), expected.toStdString()) << c.key;
    }
    // The ends of the ranges pass.
    CqvFilterDescreening filter("qvDescreening", nullptr);
    CqvLogCapture log;
    filter.setParameter(settings(4, 250, 10, 50, 50));
    filter.setParameter(settings(0, 0, 1, 0, 0));
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
    // 0 is a valid frequency that must survive the check; FrequencyZeroPassesThrough shows what it
    // does in a run.
    EXPECT_EQ(filter.getFrequency(), 0.0f);
}

TEST(FilterDescreening, PresetStaysOnlyWhileItsRowHolds)
{
    struct Case
    {
        int preset, raster, threshold, softness, saturation, expected;
    };
    // A preset stands for a fixed row of raster, threshold, softness and saturation. Preset 2 with
    // saturation 30 in place of 40 no longer matches its row, so it falls back to 0, while the
    // other values stay as they were set.
    const Case cases[] = {
        {2, 2, 40, 5, 40, 2},
        {2, 2, 40, 5, 30, 0},
        {3, 3, 40, 5, 20, 3},
        {3, 3, 40, 6, 20, 0},
        {1, 1, 0, 5, 0, 1},
        {1, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        // Settings reach the filter by two ways, from a parameter set and from the panel, and both
        // must apply the rule.
        for (bool fromPanel : {false, true}) {
            CqvFilterDescreening filter("qvDescreening", nullptr);
            CqvParameterSet set = settings(c.raster, 133, c.softness, c.threshold, c.saturation);
            set.setValue("DescreeningPresets", c.preset);
            if (fromPanel)
                filter.setParameterHelper(set, true);
            else
                filter.setParameter(set);
            EXPECT_EQ(filter.getPreset(), c.expected) << c.preset << " saturation " << c.saturation;
        }
    }
}

TEST(FilterDescreening, ReducedPreviewPassesThroughAndPreparesNothing)
{
    auto input = waveTile(96, 96, 12, 16, 600);
    auto output = outputLike(*input);
    CqvFilterDescreening filter("qvDescreening", nullptr);
    CqvParameterSet set = settings(0, 133);
    set.setValue("ScaleFactor", 0.5);
    filter.setParameter(set);
    ASSERT_TRUE(run(filter, *input, *output));
    EXPECT_EQ(allSamplesOf(*output), allSamplesOf(*input));
    // -1 and the empty matrix are the state before any low pass was built, so the run left before
    // preparing it.
    EXPECT_EQ(filter.getNormalizedFrequency(), -1.0f);
    EXPECT_TRUE(filter.getWeightMatrix().isEmpty());

    // In post-processing the same scale works, and a softness below 1 that only the panel let
    // through is raised to 1 and kept.
    set.setValue("PostProcessingMode", true);
    filter.setParameter(set);
    CqvParameterSet soft;
    soft.setValue("DescreeningMulti", 0);
    // The panel's way does not repair the value, so softness 0 gets as far as the run. Through
    // setParameter() it would have been reset to the default.
    filter.setParameterHelper(soft, true);
    ASSERT_EQ(filter.getSoftness(), 0);
    ASSERT_TRUE(run(filter, *input, *output));
    EXPECT_EQ(filter.getSoftness(), 1);
    // Softness 1 divides by 1 + 1 / 10 = 1.1: 133 / 600 / 1.1 = 0.2015.
    EXPECT_NEAR(filter.getNormalizedFrequency(), 133.0f / 600.0f / 1.1f, 1e-6f);
    EXPECT_NE(allSamplesOf(*output), allSamplesOf(*input));
}

TEST(FilterDescreening, FrequencyZeroPassesThrough)
{
    auto input = waveTile(70, 70, 12, 16, 600);
    auto output = outputLike(*input);
    CqvFilterDescreening filter("qvDescreening", nullptr);
    filter.setParameter(settings(0, 0));
    ASSERT_TRUE(run(filter, *input, *output));
    EXPECT_EQ(allSamplesOf(*output), allSamplesOf(*input));
}

TEST(FilterDescreening, DetectionTakesOnlyRulingsStrictlyBetween60And240)
{
    // The peak at (12, 16) lies 20 cycles per tile from the origin: 20 / 64 * dpi lines per inch.
    struct Case
    {
        double dpi;
        float expected;
    };
    // The result is in cycles per pixel and so the same at each accepted resolution; only the
    // ruling in lines per inch decides. 192 dpi gives exactly 60 and 768 dpi exactly 240, both
    // refused, while 195.2 dpi gives 61 and 767 dpi gives 239.7, both taken.
    const Case cases[] = {{192.0, -1.0f}, {195.2, 0.3125f}, {600.0, 0.3125f}, {767.0, 0.3125f}, {768.0, -1.0f}};
    CqvFilterDescreening filter("qvDescreening", nullptr);
    for (const Case& c : cases)
        EXPECT_NEAR(filter.detectScreenFrequency(waveTile(64, 64, 12, 16, c.dpi).get()), c.expected, 1e-6f) << c.dpi;
    // Too small on either axis.
    EXPECT_EQ(filter.detectScreenFrequency(waveTile(63, 100, 12, 16, 600).get()), -1.0f);
    // Each side needs at least the 64 pixels of the search window, however long the other one is.
    EXPECT_EQ(filter.detectScreenFrequency(waveTile(100, 63, 12, 16, 600).get()), -1.0f);
    // A pass whose step is 0 ends: 64 high (vertical step 0), 128 wide (horizontal step 0).
    EXPECT_NEAR(filter.detectScreenFrequency(waveTile(128, 64, 12, 16, 600).get()), 0.3125f, 1e-6f);
    EXPECT_NEAR(filter.detectScreenFrequency(waveTile(128, 200, 12, 16, 600).get()), 0.3125f, 1e-6f);
    // 8-bit colour: the unused fourth sample does not pull the ruling down.
    auto rgba = makeBitmap<RGBA8>(64, 64, EqvColorMode_RGB);
    // Division by 257 maps 0..65535 to 0..255. The fourth sample is set to 0 afterwards, because
    // uniform() fills it with the grey value too.
    auto grey = waveTile(64, 64, 12, 16, 600);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixel(*rgba, x, y) = uniform<RGBA8>(pixel(*grey, x, y)[0] / 257);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixel(*rgba, x, y)[3] = 0;
    rgba->setResolutionUnchecked({600.0, 600.0});
    EXPECT_NEAR(filter.detectScreenFrequency(rgba.get()), 0.3125f, 1e-6f);
}

// The log says once that Auto found no screen: the run passes the picture on knowingly.
TEST(FilterDescreening, AutoOnAnImageTooSmallKeepsItPracticallyUnchanged)
{
    auto input = waveTile(63, 100, 12, 16, 600);
    auto output = outputLike(*input);
    CqvFilterDescreening filter("qvDescreening", nullptr);
    filter.setParameter(settings(1, 133));
    CqvLogCapture log;
    ASSERT_TRUE(run(filter, *input, *output));
    EXPECT_EQ(log.text().count(QStringLiteral("CqvFilterDescreening::executePre : No screen found")), 1)
        << log.text().toStdString();
    // With no screen found, the run goes on with 60000 lines, which at 600 dpi is 100 cycles per
    // pixel. That is far above the 0.5 that pixels can carry, so the low pass has nothing to
    // remove.
    EXPECT_EQ(filter.getFrequency(), 60000.0f);
    int worst = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 63; ++x) worst = std::max(worst, std::abs(pixel(*output, x, y)[0] - pixel(*input, x, y)[0]));
    // The low pass still runs, so rounding may move a sample by one step.
    EXPECT_LE(worst, 1);
}

TEST(FilterDescreening, ThresholdZeroIsTheLowPassAlone)
{
    auto input = waveTile(90, 70, 20, 20, 600);
    auto output = outputLike(*input);
    CqvFilterDescreening filter("qvDescreening", nullptr);
    filter.setParameter(settings(3, 133));
    ASSERT_TRUE(run(filter, *input, *output));
    CqvRenderFlatFilter flat;
    // Feeds the flat renderer with the weights the run has just built. The input still has the
    // border from run(), which the renderer needs as well.
    flat.setMatrix(filter.getWeightMatrix(), -1);
    flat.setLinear(true);
    auto expected = outputLike(*input);
    ASSERT_TRUE(flat.renderBitmap({input.get()}, expected.get()));
    EXPECT_EQ(allSamplesOf(*output), allSamplesOf(*expected));
    EXPECT_NE(allSamplesOf(*output), allSamplesOf(*input));
}

TEST(FilterDescreening, CloneOfARunningFilterCarriesTheRunValues)
{
    CqvFilterDescreening filter("qvDescreening", nullptr);
    filter.setParameter(settings(0, 120, 7, 10, 20));
    auto input = waveTile(80, 80, 12, 16, 600);
    std::vector<CqvBitmapBase*> inputs {input.get()};
    auto output = outputLike(*input);
    std::vector<CqvBitmapBase*> outputs {output.get()};
    // The phases are called one by one here, so that the edit can fall between executePre() and
    // executeMain().
    ASSERT_TRUE(filter.setupForRun(inputs));
    ASSERT_TRUE(filter.executePre(inputs, outputs));
    // The panel edits while the run goes on.
    filter.setParameterHelper(settings(0, 90, 3, 0, 0), true);
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    auto* clone = static_cast<CqvFilterDescreening*>(copy.get());
    // The clone must take 7, 10 and 20, with which the run began, and not the panel's 3, 0 and 0.
    // Otherwise its settings would not fit the weights it carries.
    EXPECT_EQ(clone->getSoftness(), 7);
    EXPECT_EQ(clone->getThreshold(), 10);
    EXPECT_EQ(clone->getSaturation(), 20);
    EXPECT_EQ(clone->getNormalizedFrequency(), filter.getNormalizedFrequency());
    EXPECT_EQ(clone->getWeightMatrix().getWidth(), filter.getWeightMatrix().getWidth());
    ASSERT_TRUE(filter.executeMain(inputs, outputs));
    ASSERT_TRUE(filter.executePost(inputs, outputs));
    EXPECT_TRUE(filter.isChanged()) << "edited during the run";
    filter.afterRun();
    // The edit waits until afterRun() and only then becomes the filter's setting.
    EXPECT_EQ(filter.getSoftness(), 3);
}

TEST(FilterDescreening, MissingBitmapsThrowParameterExceptions)
{
    CqvFilterDescreening filter("qvDescreening", nullptr);
    auto input = waveTile(64, 64, 12, 16, 600);
    std::vector<CqvBitmapBase*> none, one {input.get()};
    std::vector<CqvBitmapBase*> noOutputs;
    // Opens the run with a valid input, so that the missing bitmap is met by the phases
    // themselves; afterRun() at the end closes it.
    filter.setupForRun(one);
    try {
        filter.executePre(none, one);
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 4);
        // Both phases report under the same method name, so the rest of the text has to tell a
        // missing input from a missing output.
        EXPECT_EQ(e.getMessage().toStdString(), "CqvFilterDescreening::executeMain : Missing input bitmap.");
    }
    try {
        filter.executeMain(one, noOutputs);
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 4);
        EXPECT_EQ(e.getMessage().toStdString(), "CqvFilterDescreening::executeMain : Missing output bitmap.");
    }
    filter.afterRun();
}

// The output of a failed low pass holds no image; the phase must not report success.
TEST(FilterDescreening, ImageTheLowPassCannotFilterFailsTheRun)
{
    auto input = makeBitmap<F2>(70, 70, EqvColorMode_Gray);
    input->setResolutionUnchecked({600.0, 600.0});
    auto output = outputLike(*input);
    CqvFilterDescreening filter("qvDescreening", nullptr);
    filter.setParameter(settings(0, 133));
    EXPECT_FALSE(run(filter, *input, *output));
}

TEST(FilterDescreening, FilterListMakesItByItsTypeId)
{
    std::unique_ptr<CqvFilterBase> made(
        CqvSingleton<CqvFilterList>::instance().createFilter(EqvFilterTypeId_Descreening, "qvDescreening", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CqvFilterDescreening*>(made.get()), nullptr);
    EXPECT_EQ(made->typeIdToText(), QStringLiteral("dsc0"));
    // The border that run() asks for: 23 pixels on each side leave room for a matrix of up to 2 *
    // 23 + 1 = 47.
    EXPECT_EQ(made->getFilterRadius(), 23);
    // The panel is made once and kept.
    EXPECT_NE(made->getInterface(), nullptr);
    EXPECT_EQ(made->getInterface(), made->getInterface());
    EXPECT_FALSE(made->supportsStripProcessing());
}

TEST(FilterDescreening, Halftone)
{
    SqvHalftonePage page;
    // The 150 line screen at 45 degrees, as cycles per pixel along each axis: 0.25 / sqrt(2) =
    // 0.177.
    const double f = 150.0 / 600.0 / std::sqrt(2.0);

    CqvFilterDescreening plain("qvDescreening", nullptr);
    plain.setParameter(settings(1, 133));
    // Works on a clone because run() changes its input; the page itself stays as drawn for the
    // control's runs below.
    std::unique_ptr<CqvBitmapT<RGB16>> input(static_cast<CqvBitmapT<RGB16>*>(page.page->clone()));
    auto lowPassed = outputLike(*input);
    ASSERT_TRUE(run(plain, *input, *lowPassed));
    // The 133 in the settings must have given way to the detected ruling. One step of the 64 pixel
    // window is 600 / 64 = 9.4 lines, and the screen lies between two steps at 11.3 on each axis,
    // which the tolerance of 10 allows for.
    EXPECT_NEAR(plain.getFrequency(), 150.0f, 10.0f);
    const double before = screenPeak(*input, f, f), after = screenPeak(*lowPassed, f, f);
    EXPECT_LT(after, 0.05 * before) << before << " -> " << after;

    CqvFilterDescreening retaining("qvDescreening", nullptr);
    // Threshold 40 lets the filter keep strong edges such as the text. The screen must still fall
    // below a twentieth of its strength.
    retaining.setParameter(settings(1, 133, 5, 40, 0));
    auto kept = outputLike(*input);
    ASSERT_TRUE(run(retaining, *input, *kept));
    EXPECT_LT(screenPeak(*kept, f, f), 0.05 * before);
    // Contrast of the text against its paper: 1 in the input.
    auto contrast = [&](const CqvBitmapT<RGB16>& b) {
        double sum = 0.0;
        int count = 0;
        for (int y = SqvHalftonePage::kTextTop; y < SqvHalftonePage::kTextBottom; ++y)
            for (int x = SqvHalftonePage::kTextLeft; x < SqvHalftonePage::kTextRight; ++x)
                if (page.isText(x, y)) {
                    // Paper minus sample, divided by paper minus ink: a pixel still at 3000 counts
                    // 1, one blurred up to 32500 counts 0.5.
                    sum += (SqvHalftonePage::kPaper - pixel(b, x, y)[1]);
                    ++count;
                }
        return sum / count / double(SqvHalftonePage::kPaper - SqvHalftonePage::kInk);
    };
    EXPECT_GE(contrast(*kept), 0.9);
    EXPECT_LT(contrast(*lowPassed), contrast(*kept)) << "the low pass alone softens the text";

    // One pass on one thread, the pool at sixteen, and the control's run give the same bytes.
    std::vector<unsigned short> oneThread;
    {
        // Lives in its own block, so it ends before the pool of sixteen is set up.
        SqvPoolThreads threads(1);
        CqvFilterDescreening again("qvDescreening", nullptr);
        again.setParameter(settings(1, 133, 5, 40, 0));
        auto out = outputLike(*input);
        ASSERT_TRUE(run(again, *input, *out));
        oneThread = allSamplesOf(*out);
    }
    EXPECT_EQ(allSamplesOf(*kept), oneThread);
    SqvPoolThreads threads(16);
    // Thread counts of the control, varied while the pool stays at sixteen. Splitting the work
    // must not change a single byte.
    for (int filterThreads : {1, 16}) {
        CqvControl control("qvControlThread0000");
        control.setFilterThreadCount(filterThreads);
        installSingleFilter(control, "qvDescreening", EqvFilterTypeId_Descreening, settings(1, 133, 5, 40, 0));
        control.setInputBitmap(page.page->clone());
        ASSERT_TRUE(control.executeNewRun());
        const auto* whole = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(allSamplesOf(*whole), oneThread) << filterThreads;
    }
}
