// The infrared defect removal from end to end: parts 1, 3 and 4 in one control repair dust and
// scratches drawn into a smooth picture, mark them in mark mode, widen the marks by the
// extension, and give the same bytes on any number of filter and pool threads.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterIQLR3.h"
#include "Filters/qvFilterIQLR4.h"

#include "qvIqlrChainItems.h"
#include "qvTestBitmaps.h"

#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// The two scratches are placed by hand and fit these dimensions: one runs from (40, 30) to (159,
// 59), the other from (300, 120) to (286, 209).
constexpr int kWidth = 360;
constexpr int kHeight = 240;
// Used both to dim the colours in linear light and as the gamma declared on the input image, so
// the drawn dust and the declared gamma agree.
constexpr double kGamma = 2.2;
// The window radius of the default defect size at 4000 dpi: trunc(2 x 5 + 0.5).
constexpr int kDefectRadius = 10;

// Rows are indexed [y][x]; colour rows hold three interleaved samples per pixel, infrared and dust
// rows one.
struct SqvDustPicture
{
    std::vector<std::vector<unsigned short>> clean;
    // The input of the repair; it equals `clean` bit for bit wherever `dust` is 0.
    std::vector<std::vector<unsigned short>> dusty;
    std::vector<std::vector<unsigned short>> infrared;
    // 1 on every dust pixel.
    std::vector<std::vector<unsigned char>> dust;
};

// A linear congruential generator modulo 2^32. The low eight bits are dropped because they repeat
// quickly: multiplier and increment are both odd, so the lowest bit of the seed simply alternates
// and `% 2` on it would be no random choice.
quint32 nextRandom(quint32& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A smooth picture, a flat infrared with noise far inside the detection band, 60 specks of 2 to 8
// pixels and two thin scratches; each defect dims colour (in linear light) and infrared by one
// factor between 0.3 and 0.7.
const SqvDustPicture& dustPicture()
{
    // Built once on first use and shared by the tests, so each run and each comparison sees the
    // same dust.
    static const SqvDustPicture picture = [] {
        SqvDustPicture p;
        p.clean.assign(kHeight, std::vector<unsigned short>(kWidth * 3));
        p.infrared.assign(kHeight, std::vector<unsigned short>(kWidth));
        p.dust.assign(kHeight, std::vector<unsigned char>(kWidth, 0));
        quint32 seed = 12345;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Red stays within 15000 to 45000, green within 14000 to 38000 and blue within
                // 11000 to 29000, so the picture itself never clips.
                p.clean[y][x * 3 + 0] = (unsigned short)(30000 + 15000 * std::sin(x / 150.0) * std::cos(y / 170.0));
                p.clean[y][x * 3 + 1] = (unsigned short)(26000 + 12000 * std::cos((x + y) / 190.0));
                p.clean[y][x * 3 + 2] = (unsigned short)(20000 + 9000 * std::sin((x - 2 * y) / 230.0));
                p.infrared[y][x] = (unsigned short)(50000 + int(nextRandom(seed) % 401) - 200);
            }
        // Copied before any dimming, so untouched pixels never go through the rounding of the two
        // pow calls below.
        p.dusty = p.clean;
        std::vector<std::vector<double>> factor(kHeight, std::vector<double>(kWidth, 1.0));
        // Where defects overlap, the later factor replaces the earlier one instead of multiplying
        // it, which keeps the dimming between 0.3 and 0.7.
        auto mark = [&](int x, int y, double f) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
            p.dust[y][x] = 1;
            factor[y][x] = f;
        };
        for (int speck = 0; speck < 60; ++speck) {
            // Two to eight steps; the walk may step back onto itself, so a speck can cover fewer
            // pixels than its size.
            const int size = 2 + int(nextRandom(seed) % 7);
            const double f = 0.3 + 0.4 * (nextRandom(seed) % 1000) / 999.0;
            // Starts lie in columns 6 to 353. Eight marks in a straight line move seven pixels and
            // could reach column -1 or 360, which the range check in `mark` drops.
            int x = 6 + int(nextRandom(seed) % (kWidth - 12)), y = 6 + int(nextRandom(seed) % (kHeight - 12));
            for (int i = 0; i < size; ++i) {
                mark(x, y, f);
                // A random walk keeps the speck in one piece.
                if (nextRandom(seed) % 2) x += nextRandom(seed) % 2 ? 1 : -1;
                else y += nextRandom(seed) % 2 ? 1 : -1;
            }
        }
        // Drawn after the specks, so the scratches' factors win where they cross. This one drops a
        // row every four columns, the next moves a column left every six rows.
        for (int i = 0; i < 120; ++i) mark(40 + i, 30 + i / 4, 0.5);
        for (int i = 0; i < 90; ++i) mark(300 - i / 6, 120 + i, 0.4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double f = factor[y][x];
                // The exact comparison works because 1.0 is only ever assigned, never computed,
                // and a marked factor is at most about 0.7.
                if (f == 1.0) continue;
                p.infrared[y][x] = (unsigned short)(p.infrared[y][x] * f);
                for (int c = 0; c < 3; ++c) {
                    // Infrared is scaled directly, colour only after decoding. With f = 0.5 an
                    // infrared of 50000 becomes 25000, while a colour value of 30000 becomes about
                    // 21892, since 0.5^(1 / 2.2) is about 0.73.
                    const double linear = std::pow(p.clean[y][x * 3 + c] / 65535.0, kGamma) * f;
                    p.dusty[y][x * 3 + c] = (unsigned short)std::lround(65535.0 * std::pow(linear, 1.0 / kGamma));
                }
            }
        return p;
    }();
    return picture;
}

// Copies of the output rows, which outlive the control and its bitmaps and compare sample by
// sample with ==. A bitmap that is absent or of another pixel type leaves its field empty.
struct SqvRepairResult
{
    std::vector<std::vector<unsigned short>> image;
    std::vector<std::vector<unsigned char>> classes;
    std::vector<std::vector<unsigned char>> states;
    std::vector<std::vector<unsigned char>> marks;
};

// Returns no rows when the cast fails. Two empty results compare equal, so a test has to check the
// row count before it relies on a comparison or indexes a row.
template<class P>
std::vector<std::vector<typename P::SampleType>> rowsOf(const CqvBitmapBase* bitmap)
{
    std::vector<std::vector<typename P::SampleType>> rows;
    const auto* typed = CqvBitmapT<P>::castFrom(bitmap);
    if (!typed) return rows;
    for (int y = 0; y < typed->getHeight(); ++y) {
        const auto* s = typed->getLineRef(y).get()->data();
        rows.emplace_back(s, s + typed->getWidth() * P::channels);
    }
    return rows;
}

// Runs one complete repair of the shared picture and returns copies of its maps. It changes the
// thread count of the process-wide pool for the duration, so two calls must not overlap.
SqvRepairResult runRepair(int filterThreads, int poolThreads, bool markErrors, int extension)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int before = pool.maxThreadCount();
    pool.setMaxThreadCount(poolThreads);
    const SqvDustPicture& picture = dustPicture();
    auto image = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    auto infrared = makeBitmap<G16>(kWidth, kHeight, EqvColorMode_Gray);
    for (int y = 0; y < kHeight; ++y) {
        std::copy(picture.dusty[y].begin(), picture.dusty[y].end(), image->getLineRef(y).get()->data());
        std::copy(picture.infrared[y].begin(), picture.infrared[y].end(), infrared->getLineRef(y).get()->data());
    }
    // The defect window scales with the resolution: kDefectRadius holds for 4000 dpi only, and the
    // tests' far-from-dust checks depend on it.
    image->setResolutionUnchecked({4000.0, 4000.0});
    image->setGamma(float(kGamma));

    // These names are also the prefixes of the named bitmaps fetched after the run, so settings
    // and lookups must use the same strings.
    const QString p1 = "qvIQLRFilter1_1", p3 = "qvIQLRFilter3_1", p4 = "qvIQLRFilter4_1";
    CqvParameterSet settings1;
    settings1.setValue("FilterName", p1);
    settings1.setValue("iQLR_UseIQLR", true);
    settings1.setValue("iQLR_AutoIQLR", false);
    settings1.setValue("iQLR_MarkErrors", markErrors);
    settings1.setValue("iQLR_Extension", extension);
    // A scanner without the darkness ramp.
    settings1.setValue("General_ScannerID", 0x00460FA0);
    // Parts 3 and 4 receive nothing but their names; the repair options are set on part 1 alone.
    CqvParameterSet settings3, settings4;
    settings3.setValue("FilterName", p3);
    settings4.setValue("FilterName", p4);

    CqvControl control("qvControlThread0000");
    control.setFilterThreadCount(filterThreads);
    control.setProcessListAndFilters(NqvIqlrChainItems::partsOneThreeFour(),
        {{int(EqvFilterTypeId_IQLR1), settings1}, {int(EqvFilterTypeId_IQLR3), settings3},
            {int(EqvFilterTypeId_IQLR4), settings4}});
    // `release` gives up ownership, so `image` and `infrared` are null from here on.
    control.setInputBitmap(image.release());
    control.setInputBitmapIR(infrared.release());
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with a
    // result. After a failure the pool is still restored below.
    EXPECT_TRUE(control.executeNewRun());

    SqvRepairResult result;
    // Held while the rows are copied; declared after the control, it is also released before the
    // control is destroyed.
    QMutexLocker lock(&control.bitmapLock());
    result.image = rowsOf<RGB16>(control.getOutputBitmap(false));
    result.classes = rowsOf<G8>(control.getNamedBitmap(p4 + "_ErrorMask00", false));
    result.states = rowsOf<G8>(control.getNamedBitmap(p4 + "_CorrState00", false));
    result.marks = rowsOf<G8>(control.getNamedBitmap(p4 + "_m8FactorBitmap00", false));
    pool.setMaxThreadCount(before);
    return result;
}

// Whether a dust pixel lies within `radius` (in rows and columns) of (x, y).
bool nearDust(int x, int y, int radius)
{
    // The window is a square clipped at the picture's edges, and a dust pixel counts as near
    // itself.
    const SqvDustPicture& p = dustPicture();
    for (int yy = std::max(0, y - radius); yy <= std::min(kHeight - 1, y + radius); ++yy)
        for (int xx = std::max(0, x - radius); xx <= std::min(kWidth - 1, x + radius); ++xx)
            if (p.dust[yy][xx]) return true;
    return false;
}
} // namespace

// Two separate demands: dust pixels must come close to the clean picture, and pixels beyond the
// defect window must not change at all. Clean pixels inside the window are in neither count.
TEST(IqlrRepairChain, DustAndScratchesAreRepairedAndCleanPixelsKeepTheirBytes)
{
    const SqvDustPicture& picture = dustPicture();
    const SqvRepairResult result = runRepair(4, 4, false, 0);
    ASSERT_EQ(result.image.size(), size_t(kHeight));
    int dustPixels = 0, repaired = 0, changedFarAway = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (picture.dust[y][x]) {
                ++dustPixels;
                // All three channels must be within 655 of the clean value, one percent of the
                // 16-bit range.
                bool close = true;
                for (int c = 0; c < 3; ++c)
                    close = close && std::abs(int(result.image[y][x * 3 + c]) - int(picture.clean[y][x * 3 + c])) <= 655;
                repaired += close;
            } else if (!nearDust(x, y, kDefectRadius)) {
                for (int c = 0; c < 3; ++c) changedFarAway += result.image[y][x * 3 + c] != picture.dusty[y][x * 3 + c];
            }
        }
    // Without enough dust the percentage below would prove little; with none it would hold as 0 >=
    // 0.
    ASSERT_GT(dustPixels, 400);
    EXPECT_GE(repaired * 100, dustPixels * 95) << repaired << " of " << dustPixels;
    EXPECT_EQ(changedFarAway, 0);
}

TEST(IqlrRepairChain, MarkModeCodesTheDustAndItsExtensionWidensTheCodes)
{
    const SqvDustPicture& picture = dustPicture();
    const SqvRepairResult marked = runRepair(4, 4, true, 0);
    ASSERT_EQ(marked.classes.size(), size_t(kHeight));
    int dustPixels = 0, coded = 0, codedFarAway = 0, filledByTheFinalFill = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int code = marked.classes[y][x];
            // Classes 20 to 23 count as marks; any other class on a dust pixel counts as missed.
            const bool isCode = code >= 20 && code <= 23;
            if (picture.dust[y][x]) {
                ++dustPixels;
                coded += isCode;
            } else if (!nearDust(x, y, kDefectRadius)) {
                codedFarAway += isCode;
            }
            // Pixels left to the final fill (too dark, rejected) keep their bytes in mark mode.
            if (code == 20 || code == 23)
                for (int c = 0; c < 3; ++c)
                    filledByTheFinalFill += marked.image[y][x * 3 + c] != picture.dusty[y][x * 3 + c];
        }
    EXPECT_GE(coded * 100, dustPixels * 95) << coded << " of " << dustPixels;
    EXPECT_EQ(codedFarAway, 0);
    EXPECT_EQ(filledByTheFinalFill, 0);

    // Extension 2: every class the largest of the 5 x 5 square around it in the plain run.
    const SqvRepairResult widened = runRepair(4, 4, true, 2);
    ASSERT_EQ(widened.classes.size(), size_t(kHeight));
    int mismatches = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The expected map is rebuilt from the plain run. A lone 21 at (10, 10) must fill
            // columns and rows 8 to 12, and where squares overlap the larger class wins.
            int largest = 0;
            for (int yy = std::max(0, y - 2); yy <= std::min(kHeight - 1, y + 2); ++yy)
                for (int xx = std::max(0, x - 2); xx <= std::min(kWidth - 1, x + 2); ++xx)
                    largest = std::max(largest, int(marked.classes[yy][xx]));
            mismatches += widened.classes[y][x] != largest;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(widened.image, marked.image) << "the extension changes only the class map";
}

TEST(IqlrRepairChain, SameBytesOnAnyThreadsAndStrips)
{
    const SqvRepairResult reference = runRepair(1, 1, true, 0);
    ASSERT_EQ(reference.image.size(), size_t(kHeight));
    ASSERT_EQ(reference.marks.size(), size_t(kHeight));
    // Filter threads and pool threads are raised together and then one at a time, so a dependence
    // on either count shows up by itself.
    for (const auto& threads : {std::pair<int, int> {16, 16}, std::pair<int, int> {16, 1}, std::pair<int, int> {1, 16}}) {
        const SqvRepairResult other = runRepair(threads.first, threads.second, true, 0);
        EXPECT_EQ(other.image, reference.image) << threads.first << " / " << threads.second;
        EXPECT_EQ(other.classes, reference.classes) << threads.first << " / " << threads.second;
        EXPECT_EQ(other.states, reference.states) << threads.first << " / " << threads.second;
        EXPECT_EQ(other.marks, reference.marks) << threads.first << " / " << threads.second;
    }
    // The same comparison with marking off, where the dust is really repaired.
    const SqvRepairResult correcting = runRepair(1, 1, false, 0);
    const SqvRepairResult correcting16 = runRepair(16, 16, false, 0);
    EXPECT_EQ(correcting16.image, correcting.image);
    EXPECT_EQ(correcting16.classes, correcting.classes);
    EXPECT_EQ(correcting16.states, correcting.states);
}
