#include "Filters/qvScreenSpectrum.h"

#include "Filters/qvFilterDescreening.h"
#include "Image/qvBitmapT.h"

#include "qvModelHalftone.h"
#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using NqvTestPixels::G16;

namespace {
constexpr double kPi = 3.14159265358979323846;

struct SqvWave
{
    double fx, fy; // cycles per 64 pixels
    double amplitude;
};

// A grey picture of cosines around mid grey, with `noise` levels of uniform noise.
std::unique_ptr<CqvBitmapT<G16>> waves(int size, const std::vector<SqvWave>& parts, double noise = 0.0)
{
    auto b = NqvTestBitmaps::makeBitmap<G16>(size, size, EqvColorMode_Gray);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-noise, noise);
    for (int y = 0; y < size; ++y) {
        const auto line = b->getLineRef(y);
        for (int x = 0; x < size; ++x) {
            double v = 32768.0 + spread(random);
            for (const SqvWave& w : parts)
                v += w.amplitude * std::cos(2.0 * kPi * (w.fx * x + w.fy * y) / 64.0 + 0.3);
            line.get()[x][0] = (unsigned short)std::lround(std::clamp(v, 0.0, 65535.0));
        }
    }
    return b;
}

double screenOf(const CqvBitmapT<G16>& b, double lowest = 2.0, double highest = 45.0)
{
    CqvScreenSpectrum spectrum;
    for (int y = 0; y + 64 <= b.getHeight(); y += 64)
        for (int x = 0; x + 64 <= b.getWidth(); x += 64) spectrum.addTile(b, x, y, 1);
    return spectrum.findScreen(lowest, highest);
}
} // namespace

// Between the bins, at either angle and either orientation: the screens that a 64 pixel tile
// misses by whole bins (a 150 lpi screen at 45 degrees and 1200 ppi lies 5.66 bins out on each
// axis, an 85 lpi one at 0 degrees 4.53 bins), up to one just below the tile's limit.
TEST(ScreenSpectrum, FindsTheFrequencyBetweenTheBins)
{
    const SqvWave cases[] = {{5.66, 5.66, 4000}, {5.66, -5.66, 4000}, {4.53, 0.0, 4000}, {0.0, 4.53, 4000},
        {3.2, -3.2, 4000}, {20.06, 20.06, 4000}, {28.4, 0.0, 4000}, {13.3, 7.1, 4000}};
    for (const SqvWave& w : cases) {
        // The wave at 45 degrees has its twin across, as a screen does.
        const auto b = waves(256, {w, {-w.fy, w.fx, w.amplitude}}, 2000.0);
        const double expected = std::hypot(w.fx, w.fy);
        EXPECT_NEAR(screenOf(*b), expected, 0.01 * expected) << w.fx << ", " << w.fy;
    }
}

// Small dots put nearly as much power into the screen's harmonics as into its fundamentals; a
// harmonic that outshines them does not make the ruling 1.41 or 2 times too fine.
TEST(ScreenSpectrum, AHarmonicStrongerThanTheFundamentalGivesTheFundamental)
{
    struct Case
    {
        const char* what;
        std::vector<SqvWave> parts;
        double expected;
    };
    const Case cases[] = {
        {"45 degrees, its 0 degree harmonic stronger",
            {{6, 6, 1500}, {6, -6, 1500}, {12, 0, 3000}, {0, 12, 3000}}, std::hypot(6.0, 6.0)},
        {"0 degrees, twice its frequency stronger",
            {{5, 0, 1500}, {0, 5, 1500}, {10, 0, 3000}, {0, 10, 3000}}, 5.0},
        // No fundamental below: the strongest peak is the screen.
        {"a 0 degree screen alone", {{12, 0, 3000}, {0, 12, 3000}}, 12.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(screenOf(*waves(256, c.parts, 500.0)), c.expected, 0.05) << c.what;
}

// Noise, a picture's gentle waves, and a flat picture hold no screen; neither does a peak
// outside the band asked for.
TEST(ScreenSpectrum, APictureWithoutAScreenHasNone)
{
    EXPECT_EQ(screenOf(*waves(256, {}, 3000.0)), 0.0);
    EXPECT_EQ(screenOf(*waves(256, {{1, 0, 8000}, {0, 2, 6000}}, 300.0)), 0.0);
    EXPECT_EQ(screenOf(*waves(256, {})), 0.0);
    EXPECT_EQ(screenOf(*waves(256, {{12, 0, 3000}, {0, 12, 3000}}, 500.0), 14.0, 30.0), 0.0);
    CqvScreenSpectrum none;
    EXPECT_EQ(none.findScreen(2.0, 45.0), 0.0);
}

// The filter's detection on the modelled scans of the screens Auto must find, through the whole
// useful band: within 5 % of the ruling. The continuous tone of the same print has no screen.
TEST(ScreenSpectrum, TheFilterFindsTheModelledScreensRuling)
{
    using NqvModelHalftone::SqvScreen;
    CqvFilterDescreening filter("qvDescreening", nullptr);
    for (double resolution : {300.0, 600.0, 1200.0})
        for (double ruling : {85.0, 120.0, 150.0, 175.0})
            for (double angle : {45.0, 0.0, 15.0}) {
                if (resolution == 300.0 && ruling > 133.0) continue;
                const SqvScreen s {ruling, angle, resolution};
                const double found
                    = filter.detectScreenFrequency(NqvModelHalftone::scan(s).get()) * resolution;
                EXPECT_NEAR(found, ruling, 0.05 * ruling) << s.name();
            }
    EXPECT_EQ(filter.detectScreenFrequency(NqvModelHalftone::scan({133.0, 45.0, 600.0}, false).get()), -1.0f);
}
