/*
 * Draws photos of known place, size and angle on a sheet, runs the candidate search on it and
 * compares the rectangles found with the drawn ones. The search returns physical units, so results
 * are turned back into pixels before corners are compared. Its mode number decides whether
 * candidates are shrunk, whether just the largest is kept and how the border tone is judged. The
 * filter, ordering, band and border steps are also called directly with small inputs whose results
 * can be worked out by hand.
 */
#include "Scan/qvFrameCandidates.h"

#include "qvFrameCandidatesTestSupport.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvFrameCandidatesTest;
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

namespace {
constexpr double kDpi = 300.0;
// Pixels per centimetre, about 118.11. The size limits are in centimetres, so the drawn photos are
// scaled with it.
const double kPpcm = kDpi / 2.54;

// Two photos on a white sheet of 15 x 20 cm: 10 x 7 cm upright and 9 x 6.5 cm turned 4 degrees.
std::vector<CqvRotatedRectD> twoPhotos()
{
    // In pixels these are about 1181 x 827 and 1299 x 803. Their areas are 70 and 74.8 cm2, so the
    // turned photo at index 1 is the larger one, which the largest-only tests rely on.
    return {photo(150, 200, 10 * kPpcm, 7 * kPpcm, 0.0), photo(300, 1300, 11 * kPpcm, 6.8 * kPpcm, 4.0)};
}

QImage twoPhotoSheet()
{
    return drawSheet(int(15 * kPpcm), int(20 * kPpcm), twoPhotos());
}

// The drawn photo each found rectangle lies nearest to, and the corner and angle errors.
void expectMatches(const CqvRotatedRectDVector& found, const std::vector<CqvRotatedRectD>& drawn, double inset)
{
    // ASSERT in a helper returns from the helper alone; the calling test goes on with its next
    // statement.
    ASSERT_EQ(found.size(), int(drawn.size()));
    for (const CqvRotatedRectD& expectedRaw : drawn) {
        CqvRotatedRectD expected = expectedRaw;
        // The amount given to inflate covers both sides of an axis together. An inset of 12 pixels
        // a side therefore needs -24.
        expected.inflate(-2 * inset, -2 * inset);
        expected.normalize();
        double best = 1e300;
        const CqvRotatedRectD* match = nullptr;
        // The order of the results is not assumed: each drawn photo looks for the found rectangle
        // with the smallest corner distance. The pointer refers into found, which stays unchanged
        // meanwhile.
        for (const CqvRotatedRectD& f : found) {
            const double d = cornerDistance(toPixels(f, kDpi), expected);
            if (d < best) {
                best = d;
                match = &f;
            }
        }
        ASSERT_TRUE(match);
        // Three pixels are about a quarter of a millimetre at 300 dpi.
        EXPECT_LE(best, 3.0) << "photo at " << expectedRaw.rect().left << ", " << expectedRaw.rect().top;
        EXPECT_NEAR(match->angle(), expected.angle(), 0.3);
    }
}
} // namespace

TEST(FrameCandidates, TwoPhotosOnWhiteAreFoundInBothModes)
{
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(twoPhotoSheet(), kDpi);
    const CqvSizeD resolution(kDpi, kDpi);
    // Reflective scans shrink every candidate by a millimetre a side (round(0.1 ppcm) pixels).
    expectMatches(NqvFrameCandidates::findFrameCandidates(bitmap.get(), resolution, CqvPointD(), 0, nullptr),
        twoPhotos(), std::round(0.1 * kPpcm));
    // Mode 1 does not shrink the candidates, so the drawn outline itself is expected.
    expectMatches(NqvFrameCandidates::findFrameCandidates(bitmap.get(), resolution, CqvPointD(), 1, nullptr),
        twoPhotos(), 0.0);
}

TEST(FrameCandidates, ResultsAreInPhysicalUnitsFromTheOrigin)
{
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(twoPhotoSheet(), kDpi);
    const CqvRotatedRectDVector plain
        = NqvFrameCandidates::findFrameCandidates(bitmap.get(), CqvSizeD(kDpi, kDpi), CqvPointD(), 1, nullptr);
    const CqvRotatedRectDVector moved
        = NqvFrameCandidates::findFrameCandidates(bitmap.get(), CqvSizeD(kDpi, kDpi), CqvPointD(2.0, 3.0), 1, nullptr);
    // The loop indexes both lists by the size of the first, so unequal sizes have to end the test
    // here.
    ASSERT_EQ(plain.size(), moved.size());
    for (int i = 0; i < plain.size(); ++i) {
        // The origin is a plain offset in the result's units, added without scaling by the
        // resolution. Both runs see the same pixels, which allows the tight tolerance.
        EXPECT_NEAR(moved[i].rect().left, plain[i].rect().left + 2.0, 1e-9);
        EXPECT_NEAR(moved[i].rect().top, plain[i].rect().top + 3.0, 1e-9);
    }
}

TEST(FrameCandidates, EmptySheetAndAbortGiveNothing)
{
    const auto empty = bitmapOf<NqvTestPixels::RGBA8>(drawSheet(600, 800, {}), kDpi);
    const auto sheet = bitmapOf<NqvTestPixels::RGBA8>(twoPhotoSheet(), kDpi);
    const CqvSizeD resolution(kDpi, kDpi);
    for (int mode : {0, 1, 2, 6, 7, 8, 99}) {
        EXPECT_TRUE(NqvFrameCandidates::findFrameCandidates(empty.get(), resolution, CqvPointD(), mode, nullptr).isEmpty())
            << mode;
        EXPECT_TRUE(NqvFrameCandidates::analyzeFrameDistances(empty.get(), resolution, CqvPointD(), mode, nullptr, 0,
            CqvSizeD()).isEmpty())
            << mode;
    }
    EXPECT_TRUE(NqvFrameCandidates::findFrameCandidates(nullptr, resolution, CqvPointD(), 0, nullptr).isEmpty());

    // The flag is already set when the search starts, so the two photos on the sheet must not come
    // back. Passing nullptr, as elsewhere, means the search cannot be cancelled.
    const std::atomic<bool> abort {true};
    CqvLogCapture log;
    EXPECT_TRUE(NqvFrameCandidates::findFrameCandidates(sheet.get(), resolution, CqvPointD(), 1, &abort).isEmpty());
    EXPECT_TRUE(NqvFrameCandidates::findFrameCandidatesStep(sheet.get(), resolution, CqvPointD(), 1, &abort).isEmpty());
    EXPECT_TRUE(NqvFrameCandidates::analyzeFrameDistances(sheet.get(), resolution, CqvPointD(), 6, &abort, 0,
        CqvSizeD()).isEmpty());
    // The capture begins after the null bitmap call above, so this covers the aborted calls alone:
    // they have to stop without logging.
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
}

TEST(FrameCandidates, LargestOnlyModesKeepTheLargestPhoto)
{
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(twoPhotoSheet(), kDpi);
    const CqvRotatedRectDVector found
        = NqvFrameCandidates::findFrameCandidates(bitmap.get(), CqvSizeD(kDpi, kDpi), CqvPointD(), 6, nullptr);
    ASSERT_EQ(found.size(), 1);
    // 11 x 6.8 cm is the larger of the two.
    EXPECT_NEAR(found[0].angle(), 4.0, 0.3);
}

TEST(FrameCandidates, StepFindsTheLargestPictureOfTheWholeBitmap)
{
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(twoPhotoSheet(), kDpi);
    const CqvRotatedRectDVector found
        = NqvFrameCandidates::findFrameCandidatesStep(bitmap.get(), CqvSizeD(kDpi, kDpi), CqvPointD(), 1, nullptr);
    ASSERT_EQ(found.size(), 1);
    EXPECT_LE(cornerDistance(toPixels(found[0], kDpi), twoPhotos()[1]), 6.0);
}

TEST(FrameCandidates, SizeAndOverlapFilter)
{
    // Sides in centimetres at 100 pixels per centimetre.
    const double ppcm = 100.0;
    struct Case
    {
        const char* what;
        std::vector<Polygon> list;
        int mode;
        std::vector<int> survivors; // indices into list
    };
    // Side and area limits act separately: 1.4 x 20 cm has 28 cm2 and still fails on its width. In
    // the overlap cases the smaller entry comes first, so a later, larger one must be able to
    // remove it. In mode 99 a side of exactly 12 cm passes, while 11 x 13 cm fails.
    const Case cases[] = {
        {"1.9 x 1.9 cm (3.61 cm2) passes", {rectangle(0, 0, 190, 190)}, 0, {0}},
        {"1.8 x 1.9 cm (3.42 cm2) does not", {rectangle(0, 0, 180, 190)}, 0, {}},
        {"1.4 cm wide is skipped however long", {rectangle(0, 0, 140, 2000)}, 0, {}},
        {"of 30 and 20 cm2 overlapping the smaller goes",
            {rectangle(100, 100, 400, 500), rectangle(0, 0, 500, 600)}, 0, {1}},
        {"the smaller inside the larger goes", {rectangle(100, 100, 200, 200), rectangle(0, 0, 600, 500)}, 0, {1}},
        {"identical ones both stay", {rectangle(0, 0, 500, 600), rectangle(0, 0, 500, 600)}, 0, {0, 1}},
        {"apart both stay", {rectangle(0, 0, 300, 300), rectangle(1000, 0, 300, 300)}, 0, {0, 1}},
        {"mode 99 wants 12 cm a side", {rectangle(0, 0, 1100, 1300), rectangle(2000, 0, 1200, 1300)}, 99, {1}},
        {"open outlines are dropped", {Polygon {Point(0, 0), Point(500, 0), Point(500, 500)}, Polygon()}, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Polygon> kept
            = NqvFrameCandidates::filterBySizeAndOverlap(c.list, ppcm, c.mode, NqvFrameCandidates::EqvFilterLog::None);
        // A wrong count ends the test before the loop below can index past survivors. Survivors
        // are expected in the order of the input list.
        ASSERT_EQ(kept.size(), c.survivors.size()) << c.what;
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], c.list[size_t(c.survivors[i])]) << c.what;
    }
}

TEST(FrameCandidates, FilterLogsWhatItMeasuredOrSkipped)
{
    // At 100 pixels per centimetre these are 2 x 3 cm, which passes with an area of 6, and 1 x 3
    // cm, which is too narrow. The log argument selects which of the two kinds is reported.
    const std::vector<Polygon> list {rectangle(0, 0, 200, 300), rectangle(1000, 0, 100, 300)};
    CqvLogCapture log;
    NqvFrameCandidates::filterBySizeAndOverlap(list, 100.0, 0, NqvFrameCandidates::EqvFilterLog::Found);
    EXPECT_TRUE(log.text().contains("IFound L1*L2-distance 6 with points 2 3")) << log.text().toStdString();
    // The capture has to be emptied between the passes, or the IFound text of the first would fail
    // the last check.
    log.take();
    NqvFrameCandidates::filterBySizeAndOverlap(list, 100.0, 0, NqvFrameCandidates::EqvFilterLog::Skipped);
    EXPECT_TRUE(log.text().contains("skipping entry!!!! L1=1 L2=3")) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("IFound"));
}

TEST(FrameCandidates, OrderByAreaWithMaxCount)
{
    // Areas in pixels: 5 entries, two of them equal.
    const std::vector<Polygon> list {rectangle(0, 0, 10, 10), rectangle(0, 0, 30, 10), rectangle(5, 5, 20, 15),
        rectangle(0, 0, 15, 20), rectangle(0, 0, 40, 40), Polygon()};
    // A limit of 0 means no limit. Six entries go in and five come out, because the empty polygon
    // is dropped.
    const std::vector<Polygon> all = NqvFrameCandidates::orderByArea(list, 0);
    // 1600, 300 (the last inserted of the two first), 300, 300? no: 20 x 15 = 300 and 15 x 20 = 300.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], list[4]);
    // Entries 1, 2 and 3 each cover 300 pixels. Among equal areas the later input comes first,
    // which gives 3, 2, 1.
    EXPECT_EQ(all[1], list[3]);
    EXPECT_EQ(all[2], list[2]);
    EXPECT_EQ(all[3], list[1]);
    EXPECT_EQ(all[4], list[0]);
    const std::vector<Polygon> one = NqvFrameCandidates::orderByArea(list, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], list[4]);
}

TEST(FrameCandidates, MaxCountLimitsTheDistances)
{
    // Five photos of different sizes on a sheet; maxCount 3 keeps the three largest, 1 the
    // largest only.
    std::vector<CqvRotatedRectD> photos;
    // Sizes grow from 300 x 380 to 380 x 500 pixels, so a higher index means a larger area. The
    // closest neighbours, the last two, are still 60 pixels apart: 1360 + 360 = 1720 against 1780.
    for (int i = 0; i < 5; ++i) photos.push_back(photo(100 + i * 420, 150, 300 + 20 * i, 380 + 30 * i, 0.0));
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(drawSheet(2300, 800, photos), kDpi);
    const CqvSizeD resolution(kDpi, kDpi);
    const CqvRotatedRectDVector three
        = NqvFrameCandidates::analyzeFrameDistances(bitmap.get(), resolution, CqvPointD(), 6, nullptr, 3, CqvSizeD());
    ASSERT_EQ(three.size(), 3);
    // Mode 6 shrinks every candidate by round(0.1 ppcm) = 12 pixels a side.
    for (CqvRotatedRectD& p : photos) p.inflate(-24, -24);
    // Results come largest first: result 0 belongs to photo 4 and result 2 to photo 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(cornerDistance(toPixels(three[i], kDpi), photos[size_t(4 - i)]), 4.0) << i;
    const CqvRotatedRectDVector one
        = NqvFrameCandidates::analyzeFrameDistances(bitmap.get(), resolution, CqvPointD(), 6, nullptr, 1, CqvSizeD());
    ASSERT_EQ(one.size(), 1);
    EXPECT_LE(cornerDistance(toPixels(one[0], kDpi), photos[4]), 4.0);
}

TEST(FrameCandidates, ClipSizeMakesFullWidthBands)
{
    CqvRotatedRectDVector rects {CqvRotatedRectD(0.3, 2.0, 1.0, 3.4, 0.0), CqvRotatedRectD(0.2, 0.01, 1.0, 9.99, 0.0)};
    NqvFrameCandidates::clipToBands(rects, CqvSizeD(1.5, 10.0));
    // The band takes the full width, 0 to 1.5, and grows by 0.05 at both ends: 2.0 becomes 1.95
    // and 3.4 becomes 3.45.
    EXPECT_TRUE(rects[0].isEqual(CqvRotatedRectD(0.0, 1.95, 1.5, 3.45, 0.0), 1e-12));
    // The same margin would give -0.04 and 10.04 here, so both ends are held to the clip size, 0
    // and 10.
    EXPECT_TRUE(rects[1].isEqual(CqvRotatedRectD(0.0, 0.0, 1.5, 10.0, 0.0), 1e-12));
}

TEST(FrameCandidates, BorderTone)
{
    struct Case
    {
        QColor surround;
        int mode;
        bool expected;
    };
    // Mode 1 reacts to a dark border (10 but not 30) and mode 2 to a bright one (250 but not 220).
    // The other modes listed must answer false whatever the tone.
    const Case cases[] = {
        {QColor(10, 10, 10), 1, true}, {QColor(30, 30, 30), 1, false}, {QColor(250, 250, 250), 2, true},
        {QColor(220, 220, 220), 2, false}, {QColor(10, 10, 10), 2, false}, {QColor(250, 250, 250), 1, false},
        {QColor(10, 10, 10), 0, false}, {QColor(10, 10, 10), 5, false}, {QColor(10, 10, 10), 3, false},
        {QColor(250, 250, 250), 8, false},
    };
    // The grey photo leaves 8 pixels of surround on all four sides: 8 + 24 + 8 = 40 and 8 + 14 + 8
    // = 30.
    for (const Case& c : cases) {
        // The middle differs from the surround, which only the border sample sees.
        QImage image = drawSheet(40, 30, {photo(8, 8, 24, 14, 0.0)}, c.surround, QColor(128, 128, 128));
        EXPECT_EQ(NqvFrameCandidates::checkBorderTone(image.constBits(), 40, 30, image.bytesPerLine(), c.mode), c.expected)
            << c.surround.red() << " mode " << c.mode;
    }
}

TEST(FrameCandidates, DarkSurroundInTransparencyModeClipsBothEnds)
{
    // A light picture on a black surround: the border peak is below 25, so mode 1 builds the
    // mask with clip type 3 (limits from the image's own range) and still finds the picture.
    const std::vector<CqvRotatedRectD> drawn {photo(200, 150, 6 * kPpcm, 4 * kPpcm, 2.0)};
    QImage sheet = drawSheet(int(10 * kPpcm), int(8 * kPpcm), drawn, QColor(8, 8, 8), QColor(170, 150, 120));
    // The clip limits follow the image: a small white mark away from the picture sets the
    // brightest sample, so the even picture lies below the bright limit.
    for (int y = 60; y < 64; ++y)
        for (int x = 60; x < 64; ++x) sheet.setPixel(x, y, qRgb(255, 255, 255));
    const auto bitmap = bitmapOf<NqvTestPixels::RGB16>(sheet, kDpi);
    QImage shown = bitmap->toQImage(0.0);
    // Makes sure the rendered image really has the dark border this test is about. Without it the
    // search could find the picture by the ordinary route and prove nothing about this one.
    ASSERT_TRUE(NqvFrameCandidates::checkBorderTone(shown.constBits(), shown.width(), shown.height(), shown.bytesPerLine(), 1));
    // One match is expected although the sheet has two bright areas: the 4 x 4 pixel mark is far
    // below the size a candidate needs.
    expectMatches(NqvFrameCandidates::findFrameCandidates(bitmap.get(), CqvSizeD(kDpi, kDpi), CqvPointD(), 1, nullptr),
        drawn, 0.0);
}
