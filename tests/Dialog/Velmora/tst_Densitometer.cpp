// The densitometer: the value texts of a reading in every colour system and precision, and the
// two readings of a point on a real preview, the first through the front frame's chain.
#include "Dialog/Velmora/qvDensitometer.h"
#include "Image/qvPixelColor.h"
#include "Options/qvFilterOptions.h"
#include "qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvPreviewTest;

namespace {

class DensitometerFormat : public ::testing::Test
{
protected:
    CqvDensitometer densi;

    // Sets precision and colour system on every call, so a reading does not depend on the ones
    // before it, and returns the five value texts.
    QStringList format(int system, int precision, unsigned short r, unsigned short g, unsigned short b,
        bool grey = false)
    {
        densi.setPrecision(precision);
        densi.slotSetColorSystem(system);
        return densi.formatReading(r, g, b, grey);
    }
};

} // namespace

TEST_F(DensitometerFormat, readingsMatchHandComputedValues)
{
    using D = CqvDensitometer;
    struct Case
    {
        int system;
        int precision;
        unsigned short r, g, b;
        QStringList expected;
    };
    // By hand for 65535, 32768, 0: 32768 / 65535 is about 0.5, so M is 1 - 0.5 = 50.0%, the hue is
    // 60 * 0.5 = 30.0, and the fifth CMYK value matches the sum 0 + 50 + 100 + 0 = 150.0%.
    const Case cases[] = {
        {D::RGB, 0, 65535, 65535, 65535, {"255", "255", "255", "0%", "0%"}},
        {D::RGB, 1, 65535, 65535, 65535, {"65535", "65535", "65535", "0.0%", "0.0%"}},
        {D::CMY, 0, 65535, 65535, 65535, {"0%", "0%", "0%", "", ""}},
        {D::RGB, 0, 0, 0, 0, {"0", "0", "0", "100%", "100%"}},
        {D::RGB, 1, 0, 0, 0, {"0", "0", "0", "100.0%", "100.0%"}},
        {D::LAB, 0, 0, 0, 0, {"0", "0", "0", "", ""}},
        {D::LAB, 1, 0, 0, 0, {"0.0", "0.0", "0.0", "", ""}},
        {D::LCH, 1, 0, 0, 0, {"0.0", "0.0", "0.0", "", ""}},
        {D::CMY, 1, 65535, 32768, 0, {"0.0%", "50.0%", "100.0%", "", ""}},
        {D::HSL, 1, 65535, 32768, 0, {"30.0", "100.0", "50.0", "", ""}},
        {D::CMYK, 1, 65535, 32768, 0, {"0.0%", "50.0%", "100.0%", "0.0%", "150.0%"}},
        // The top byte at 8 bits: 255 is still 0, 256 is 1.
        {D::RGB, 0, 255, 256, 65535, {"0", "1", "255", "", ""}},
        // Outside 0..5 counts as RGB.
        {9, 0, 256, 256, 256, {"1", "1", "1", "", ""}},
    };
    for (const Case& c : cases) {
        const QStringList values = format(c.system, c.precision, c.r, c.g, c.b);
        // Fatal on failure, since the loop below indexes five values.
        ASSERT_EQ(values.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // An empty expectation means "not checked" for RGB and for the out-of-range system 9,
            // but "must be empty" for the other systems.
            if (c.expected[i].isEmpty() && c.system == D::RGB) continue; // K not part of the case
            if (c.expected[i].isEmpty() && c.system == 9) continue;
            EXPECT_EQ(values[i], c.expected[i]) << c.system << "/" << c.precision << " value " << i + 1;
        }
    }
}

TEST_F(DensitometerFormat, labAndLchOfRedWithinATenth)
{
    const QStringList lab = format(CqvDensitometer::LAB, 1, 65535, 0, 0);
    EXPECT_NEAR(lab[0].toDouble(), 53.2, 0.1);
    EXPECT_NEAR(lab[1].toDouble(), 80.1, 0.1);
    EXPECT_NEAR(lab[2].toDouble(), 67.2, 0.1);
    // The same colour in polar form: chroma is the root of 80.1² + 67.2², about 104.6, and hue is
    // atan2(67.2, 80.1), about 40.0 degrees.
    const QStringList lch = format(CqvDensitometer::LCH, 1, 65535, 0, 0);
    EXPECT_NEAR(lch[0].toDouble(), 53.2, 0.1);
    EXPECT_NEAR(lch[1].toDouble(), 104.6, 0.1);
    EXPECT_NEAR(lch[2].toDouble(), 40.0, 0.1);
}

TEST_F(DensitometerFormat, smallNegativeAShowsNoSignAndNegativeHueWraps)
{
    // Look for a grey-ish colour whose a lands in (-0.5, -0.25) and whose hue is near -10°.
    bool foundA = false;
    bool foundHue = false;
    for (int g = 30000; g < 36000 && !(foundA && foundHue); g += 8) {
        // Holds RGB going in and Lab coming out, as the conversion works in place.
        unsigned short lab[3] = {32768, static_cast<unsigned short>(g), 32768};
        convertRgbPixelToLab(lab);
        // The 16-bit value has its zero at 32768: 32768 / 256 - 128 = 0, and one unit of a is 256
        // steps.
        const double a = lab[1] / 256.0 - 128.0;
        const double b = lab[2] / 256.0 - 128.0;
        // Values in this window round to zero at whole numbers but not at one decimal. For a =
        // -0.3 plain formatting would give "-0" and "-0.3"; the texts expected are "0" and "0.3".
        if (!foundA && a > -0.35 && a < -0.25) {
            foundA = true;
            const QStringList at8 = format(CqvDensitometer::LAB, 0, 32768, g, 32768);
            EXPECT_EQ(at8[1], "0") << g;
            const QStringList at16 = format(CqvDensitometer::LAB, 1, 32768, g, 32768);
            EXPECT_EQ(at16[1], QString::number(std::fabs(a), 'f', 1)) << g;
        }
        (void)b;
    }
    // Without this the test would pass without a single comparison if the search met no fitting
    // colour.
    EXPECT_TRUE(foundA);
    // A hue of about -10° (a > 0, b slightly negative): magenta-red with a touch of blue.
    for (int bl = 0; bl < 65535 && !foundHue; bl += 64) {
        unsigned short lab[3] = {65535, 30000, static_cast<unsigned short>(bl)};
        convertRgbPixelToLab(lab);
        const double a = lab[1] / 256.0 - 128.0;
        const double b = lab[2] / 256.0 - 128.0;
        // The factor is 180 / pi. atan2 gives -180 to 180 degrees, so a negative b with a positive
        // a yields a small negative hue.
        const double h = std::atan2(b, a) * 57.29577951308238;
        // Adding 360 to this window gives 349.5 to 350.5, which rounds to 350 throughout, so the
        // exact colour found does not matter.
        if (h < -9.5 && h > -10.5) {
            foundHue = true;
            const QStringList lch = format(CqvDensitometer::LCH, 0, 65535, 30000, bl);
            EXPECT_EQ(lch[2], "350") << bl;
        }
    }
    EXPECT_TRUE(foundHue);
}

TEST_F(DensitometerFormat, greyFillsValueOneOnlyWhateverTheSystem)
{
    // Runs through the whole valid range 0 to 5. The colour has three different channels, so a
    // system that ignored the grey flag would fill more than the first value.
    for (int system = 0; system <= 5; ++system) {
        const QStringList values = format(system, 1, 65535, 32768, 0, true);
        EXPECT_EQ(values[0], "50.0%") << system;
        for (int i = 1; i < 5; ++i) EXPECT_TRUE(values[i].isEmpty()) << system << " " << i;
    }
}
