#include "Scan/qvCandidateRegionAnalysis.h"

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"

#include "qvFrameCandidatesTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace NqvCandidateRegionAnalysis;
using namespace NqvFrameCandidatesTest;

namespace {
constexpr double kDpi = 150.0;
const double kPpcm = kDpi / 2.54;

int cm(double centimetres)
{
    return int(centimetres * kPpcm + 0.5);
}

// Textured dark pictures on a light mount region on a white sheet.
QImage mountSheet(int w, int h, const CqvRotatedRectD& mount, const std::vector<CqvRotatedRectD>& pictures)
{
    QImage sheet = drawSheet(w, h, {mount}, Qt::white, QColor(215, 215, 210));
    std::mt19937 random(9);
    QImage overlay = drawSheet(w, h, pictures, QColor(0, 0, 0, 0), QColor(60, 80, 100));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(overlay.pixel(x, y)) > 128) {
                const int n = int(random() % 30);
                sheet.setPixel(x, y, qRgb(50 + n, 70 + n, 90 + n));
            }
    return sheet;
}

QPointF centreOf(const Polygon& q)
{
    const Point c = NqvQuadGeometry::integerCentroid(q);
    return QPointF(c.x, c.y);
}

struct SqvSides
{
    double along, across;
};

SqvSides sidesOf(const Polygon& q)
{
    return {NqvQuadGeometry::pointDistance(q[0], q[1]), NqvQuadGeometry::pointDistance(q[1], q[2])};
}
} // namespace

TEST(CandidateRegionAnalysis, SlideGridGivesOnePicturePerCell)
{
    // 10.2 x 5.1 cm rounds to 10 x 5: two cells; a landscape picture in the first, a portrait
    // one in the second.
    const int left = 60, top = 50;
    const CqvRotatedRectD mount = photo(left, top, 10.2 * kPpcm, 5.1 * kPpcm, 0.0);
    const CqvRotatedRectD first = photo(left + cm(2.5) - cm(1.75), top + cm(2.5) - cm(1.15), cm(3.5), cm(2.3), 0.0);
    const CqvRotatedRectD second = photo(left + cm(7.5) - cm(1.15), top + cm(2.5) - cm(1.75), cm(2.3), cm(3.5), 0.0);
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(mountSheet(cm(11.5), cm(6.5), mount, {first, second}), kDpi);
    const Polygon region = rectangle(left, top, int(10.2 * kPpcm), int(5.1 * kPpcm));
    const std::vector<Polygon> found = analyzeCandidateRegion(region, bitmap.get(), kPpcm, 1, false);
    ASSERT_EQ(found.size(), 2u);
    const SqvSides a = sidesOf(found[0]), b = sidesOf(found[1]);
    EXPECT_EQ(int(a.along + 0.5), int(3.5 * kPpcm));
    EXPECT_EQ(int(a.across + 0.5), int(2.3 * kPpcm));
    EXPECT_EQ(int(b.along + 0.5), int(2.3 * kPpcm));
    EXPECT_EQ(int(b.across + 0.5), int(3.5 * kPpcm));
    EXPECT_LE(QLineF(centreOf(found[0]), QPointF(first.center().x, first.center().y)).length(), 6.0);
    EXPECT_LE(QLineF(centreOf(found[1]), QPointF(second.center().x, second.center().y)).length(), 6.0);

    // 9.8 x 5.1 also rounds to a grid of two cells.
    const Polygon narrower = rectangle(left, top, int(9.8 * kPpcm), int(5.1 * kPpcm));
    EXPECT_EQ(analyzeCandidateRegion(narrower, bitmap.get(), kPpcm, 1, false).size(), 2u);
}

TEST(CandidateRegionAnalysis, LargeMountHoldsOneMediumFormatPicture)
{
    const int left = 40, top = 40;
    const CqvRotatedRectD mount = photo(left, top, 8.5 * kPpcm, 6.8 * kPpcm, 0.0);
    const CqvRotatedRectD picture = photo(left + (8.5 - 6.8) / 2 * kPpcm, top + (6.8 - 5.05) / 2 * kPpcm, 6.8 * kPpcm,
        5.05 * kPpcm, 0.0);
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(mountSheet(cm(9.5), cm(8), mount, {picture}), kDpi);
    const std::vector<Polygon> found
        = analyzeCandidateRegion(rectangle(left, top, int(8.5 * kPpcm), int(6.8 * kPpcm)), bitmap.get(), kPpcm, 1, false);
    ASSERT_EQ(found.size(), 1u);
    const SqvSides s = sidesOf(found[0]);
    EXPECT_EQ(int(s.along + 0.5), int(6.800000190734863 * kPpcm));
    EXPECT_EQ(int(s.across + 0.5), int(5.050000190734863 * kPpcm));
    EXPECT_LE(QLineF(centreOf(found[0]), QPointF(picture.center().x, picture.center().y)).length(), 8.0);
}

TEST(CandidateRegionAnalysis, NarrowStripIsCutToTheFilmWidth)
{
    // A 20 x 3 cm region holding a 35 mm strip: it is narrowed to 2 * trunc(1.2 ppcm) pixels
    // across before segmentation, so no picture is wider than that.
    const int left = 30, top = 40;
    std::vector<CqvRotatedRectD> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back(photo(left + cm(0.3) + i * cm(3.8), top + cm(0.3), cm(3.6), cm(2.4), 0.0));
    const CqvRotatedRectD strip = photo(left, top, 20 * kPpcm, 3 * kPpcm, 0.0);
    QImage sheet = mountSheet(cm(21), cm(4), strip, pictures);
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(sheet, kDpi);
    const std::vector<Polygon> found
        = analyzeCandidateRegion(rectangle(left, top, int(20 * kPpcm), int(3 * kPpcm)), bitmap.get(), kPpcm, 1, false);
    ASSERT_GE(found.size(), 3u);
    const int across = 2 * int(kPpcm * 2.4000000953674316 * 0.5);
    for (const Polygon& q : found) {
        EXPECT_LE(sidesOf(q).across, across + 1.0);
        EXPECT_GE(q[0].y, top - 1);
        EXPECT_LE(q[2].y, top + int(3 * kPpcm) + 1);
    }
}

TEST(CandidateRegionAnalysis, SmallRegionsAndWholeAnalysis)
{
    const auto empty = bitmapOf<NqvTestPixels::RGBA8>(drawSheet(cm(5), cm(25), {}), kDpi);
    // 1.4 x 20 cm is no strip and too narrow.
    EXPECT_TRUE(analyzeCandidateRegion(rectangle(10, 10, int(1.4 * kPpcm), int(20 * kPpcm)), empty.get(), kPpcm, 1, false).empty());
    // Not a quadrilateral.
    EXPECT_TRUE(analyzeCandidateRegion({Point(0, 0), Point(5, 0), Point(5, 5)}, empty.get(), kPpcm, 1, false).empty());
    // The whole analysis of a bitmap without objects gives the empty mask's bounding box.
    const std::vector<Polygon> whole = analyzeCandidateRegion(
        rectangle(0, 0, empty->getWidth(), empty->getHeight()), empty.get(), kPpcm, 1, true);
    const int W = empty->getWidth(), H = empty->getHeight();
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], (Polygon {Point(W, H), Point(0, H), Point(0, 0), Point(W, 0)}));
}

TEST(CandidateRegionAnalysis, CellWindowSearch)
{
    // A cell narrower than the window searches no position: the window at (0, 0).
    std::vector<std::uint32_t> cell(size_t(30 * 40), 0xff808080u);
    const std::vector<Polygon> q
        = findPictureInCell(reinterpret_cast<unsigned char*>(cell.data()), 30, 40, 120, Point(), Point(50, 20), true);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0], rectangle(0, 0, 50, 20));

    // A bright block on a dark cell: the window lands on it, turned when it is tall.
    for (bool tall : {false, true}) {
        const int w = 200, h = 200;
        std::vector<std::uint32_t> pixels(size_t(w * h), 0xff101010u);
        const int bw = tall ? 40 : 60, bh = tall ? 60 : 40;
        for (int y = 90; y < 90 + bh; ++y)
            for (int x = 70; x < 70 + bw; ++x) pixels[size_t(y * w + x)] = 0xffe0c0a0u;
        const std::vector<Polygon> found
            = findPictureInCell(reinterpret_cast<unsigned char*>(pixels.data()), w, h, 4 * w, Point(), Point(60, 40), true);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], rectangle(70, 90, bw, bh)) << tall;
    }
}

TEST(CandidateRegionAnalysis, ExtractionCopiesUprightAndLeavesTheEdgeUnwritten)
{
    const int w = 20, h = 16;
    std::vector<std::uint32_t> source(size_t(w * h));
    for (int i = 0; i < w * h; ++i) source[size_t(i)] = 0xff000000u | std::uint32_t(i * 2654435761u & 0xffffffu);
    std::vector<std::uint32_t> out(size_t(w * h), 0u);
    EXPECT_TRUE(extractRotatedRegion(reinterpret_cast<const unsigned char*>(source.data()), w, h, 4 * w,
        reinterpret_cast<unsigned char*>(out.data()), w, h, 4 * w, 4, Point(w, h), Point(0, 0), Point(10, 8), Point(), 0.0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= 2 && y >= 2 && x <= w - 2 && y <= h - 2;
            // Source positions round as trunc(16 d + 0.5): left of and above the centre that
            // leaves a sixteenth of the neighbour in; from the centre on they copy exactly.
            if (!inside)
                EXPECT_EQ(out[size_t(y * w + x)], 0u) << x << "," << y;
            else if (x >= 10 && y >= 8)
                EXPECT_EQ(out[size_t(y * w + x)], source[size_t(y * w + x)]) << x << "," << y;
            else
                EXPECT_NE(out[size_t(y * w + x)], 0u) << x << "," << y;
        }
}

TEST(CandidateRegionAnalysis, CroppedRegionKeepsItsPicturesOnAFilmScannerOnly)
{
    // A 12 x 9 cm region (no grid, mount or strip) holding two 4 x 6 cm pictures and a speck of
    // 1 cm²: the pictures cover 48 cm², less than the region but more than a fifth of it.
    const int left = 40, top = 40;
    const CqvRotatedRectD region = photo(left, top, 12 * kPpcm, 9 * kPpcm, 0.0);
    const std::vector<CqvRotatedRectD> pictures {photo(left + cm(1), top + cm(1.5), cm(4), cm(6), 0.0),
        photo(left + cm(6.5), top + cm(1.5), cm(4), cm(6), 0.0), photo(left + cm(5.3), top + cm(7.8), cm(1), cm(1), 0.0)};
    const auto bitmap = bitmapOf<NqvTestPixels::RGBA8>(mountSheet(cm(13.5), cm(10.5), region, pictures), kDpi);
    const Polygon quad = rectangle(left, top, int(12 * kPpcm), int(9 * kPpcm));

    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int saved = options.getVendorAndScannerID();
    options.setVendorAndScannerID((45 << 16) | 7250); // a film scanner
    const std::vector<Polygon> film = analyzeCandidateRegion(quad, bitmap.get(), kPpcm, 1, false);
    // a mode other than 0, 1 or 2 asks for the full cover on a film scanner too
    const std::vector<Polygon> otherMode = analyzeCandidateRegion(quad, bitmap.get(), kPpcm, 3, false);
    options.setVendorAndScannerID(524988); // a flatbed
    const std::vector<Polygon> flatbed = analyzeCandidateRegion(quad, bitmap.get(), kPpcm, 1, false);
    options.setVendorAndScannerID(saved);

    ASSERT_EQ(film.size(), 2u); // the speck of 1 cm² is no picture
    for (size_t i = 0; i < 2; ++i) {
        const SqvSides s = sidesOf(film[i]);
        EXPECT_NEAR(std::min(s.along, s.across), 4 * kPpcm, 6.0) << i;
        EXPECT_NEAR(std::max(s.along, s.across), 6 * kPpcm, 6.0) << i;
    }
    const QPointF centres[] = {centreOf(film[0]), centreOf(film[1])};
    const double xs[] = {std::min(centres[0].x(), centres[1].x()), std::max(centres[0].x(), centres[1].x())};
    EXPECT_NEAR(xs[0], left + cm(3), 6.0);
    EXPECT_NEAR(xs[1], left + cm(8.5), 6.0);
    EXPECT_TRUE(otherMode.empty());
    EXPECT_TRUE(flatbed.empty());
}
