// The slide-holder finder on drawn holder openings: the orientation measured or given, the edge
// bands, and the rectangles found.
#include "Scan/qvHolderBasedFrameFinderSlide.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

namespace {
constexpr double kDpi = 600.0;

struct SlideSheet
{
    SlideSheet() : holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false), controller(&holder)
    {
        // three 50 mm openings: a lying picture, a standing one, an empty opening
        QImage sheet = NqvFrameFindingTest::greySheet(int(152 * kDpi / 25.4), int(52 * kDpi / 25.4), 20);
        fillMm(sheet, QRectF(100, 0, 50, 50), kDpi, 255);
        drawPicture(sheet, landscape, kDpi);
        drawPicture(sheet, portrait, kDpi);
        controller.setSheet(sheet, kDpi);
    }
    QVector<CqvRotatedRectD> run(CqvHolderBasedFrameFinderSlide& finder)
    {
        QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
        finder.slotStartFrameFinding();
        return success.isEmpty() ? QVector<CqvRotatedRectD>() : success.at(0).at(1).value<QVector<CqvRotatedRectD>>();
    }
    CqvFilmHolder holder;
    CqvFinderTestController controller;
    const QRectF landscape {7, 13, 36, 24};
    const QRectF portrait {50 + 13, 7, 24, 36};
};
} // namespace

TEST(HolderBasedFrameFinderSlide, MeasuresTheOrientationAndFindsThePicture)
{
    SlideSheet s;
    struct Case
    {
        float left;
        QRectF picture;
        int orientation;
    };
    for (const Case& k : {Case {0, s.landscape, 1}, Case {50, s.portrait, 2}}) {
        CqvHolderBasedFrameFinderSlide finder(CqvRectT<float>(k.left, 0, k.left + 50, 50), &s.controller, 1, 0);
        const auto rects = s.run(finder);
        EXPECT_EQ(finder.getOrientation(), k.orientation) << k.left;
        EXPECT_EQ(finder.getOrientationProbeSums().size(), 4);
        ASSERT_EQ(rects.size(), 1) << k.left;
        { const QRectF f = toPixels(rects[0], kDpi); EXPECT_TRUE(within(f, k.picture, kDpi, 2.0)) << k.left << ": " << f.left() << " " << f.top() << " " << f.right() << " " << f.bottom() << " edges " << finder.getEdges()[0] << " " << finder.getEdges()[1] << " " << finder.getEdges()[2] << " " << finder.getEdges()[3]; }
        const auto expected = finder.getExpectedFrameSize();
        EXPECT_EQ(expected.first, k.orientation == 2 ? 24 : 36);
    }
    CqvHolderBasedFrameFinderSlide empty(CqvRectT<float>(100, 0, 150, 50), &s.controller, 2, 0);
    EXPECT_TRUE(s.run(empty).isEmpty());
    EXPECT_TRUE(empty.getIsEmpty());
    EXPECT_TRUE(empty.getEdges().isEmpty());
}

TEST(HolderBasedFrameFinderSlide, OrientationFromTheHolderMeasuresNothing)
{
    SlideSheet s;
    s.controller.orientation = 1;
    // an opening that fits the picture with 1 mm to spare: the bands along its borders hold the edges
    CqvHolderBasedFrameFinderSlide finder(CqvRectT<float>(6, 12, 44, 38), &s.controller, 1, 0);
    const auto rects = s.run(finder);
    EXPECT_TRUE(finder.getOrientationProbeAreas().isEmpty());
    EXPECT_TRUE(finder.getOrientationProbeSums().isEmpty());
    ASSERT_EQ(rects.size(), 1);
    EXPECT_TRUE(within(toPixels(rects[0], kDpi), s.landscape, kDpi, 2.0));
}

TEST(HolderBasedFrameFinderSlide, ProbeStripsAndTies)
{
    // a 600 x 600 clip, a 400 pixel short side and a 10 pixel gap: the left strip is (0, 90, 90, 510)
    const double dpi = 25.4 * 40.0 / 3.0; // 0.75 mm are 10 pixels
    CqvFilmHolder holder(CqvSizeT<int>(45, 30), CqvSizeT<int>(45, 30), true, false);
    CqvFinderTestController c(&holder);
    c.setSheet(NqvFrameFindingTest::greySheet(600, 600, 100), dpi);
    CqvHolderBasedFrameFinderSlide flat(CqvRectT<float>(0, 0, 45, 45), &c, 0, 0);
    flat.createClippedData(false);
    flat.findOrientation();
    ASSERT_EQ(flat.getOrientationProbeAreas().size(), 4);
    EXPECT_EQ(flat.getOrientationProbeAreas()[0], CqvRect(0, 90, 90, 510));
    // four equally bright strips: the first wins, the frame lies
    EXPECT_EQ(flat.getOrientation(), 1);

    // the top strip brighter than both side strips: the frame stands
    QImage sheet = NqvFrameFindingTest::greySheet(600, 600, 100);
    QPainter(&sheet).fillRect(QRect(0, 0, 600, 90), QColor(200, 200, 200));
    c.setSheet(sheet, dpi);
    CqvHolderBasedFrameFinderSlide top(CqvRectT<float>(0, 0, 45, 45), &c, 0, 0);
    top.createClippedData(false);
    top.findOrientation();
    EXPECT_EQ(top.getOrientation(), 2);
}

TEST(HolderBasedFrameFinderSlide, FilmScannerMovesTheFirstEdgeOnePixel)
{
    SlideSheet s;
    CqvHolderBasedFrameFinderSlide plain(CqvRectT<float>(0, 0, 50, 50), &s.controller, 1, 0);
    s.run(plain);
    s.controller.setFilmScanner(true);
    CqvHolderBasedFrameFinderSlide film(CqvRectT<float>(0, 0, 50, 50), &s.controller, 1, 0);
    s.run(film);
    ASSERT_EQ(plain.getEdges().size(), 4);
    ASSERT_EQ(film.getEdges().size(), 4);
    EXPECT_EQ(film.getEdges()[0], plain.getEdges()[0] + 1);
    EXPECT_EQ(film.getEdges()[2], plain.getEdges()[2] + 1);
    EXPECT_EQ(film.getEdges()[1], plain.getEdges()[1]);
}

TEST(HolderBasedFrameFinderSlide, HoldersDrawnFromTheirTables)
{
    // the openings of a model's slide holder drawn at 600 dpi: pictures lying and
    // standing (35 x 23 mm) in the middle of their openings, two openings empty; the holder gives
    // no orientation, so it is measured; the finder reports each picture within 2 pixels and
    // nothing for the empty ones
    struct Case
    {
        int scannerId;
        QVector<int> empty;
    };
    // 524638 has the base table's two narrow openings (30 x 41 mm), which hold standing pictures;
    // 524988 (EPV700) its own table of twelve square ones
    for (const Case& k : {Case {524638, {1}}, Case {524988, {3, 7}}}) {
        CqvFilmHolder holder(k.scannerId, false, 0, 0);
        holder.setHolderType(0);
        const CqvFrameRectList positions = holder.frames();
        ASSERT_FALSE(positions.isEmpty()) << k.scannerId;
        QImage sheet = NqvFrameFindingTest::greySheet(int(170 * kDpi / 25.4), int(260 * kDpi / 25.4), 20);
        QVector<QRectF> pictures;
        for (int i = 0; i < positions.size(); ++i) {
            const CqvFrameRectF& p = positions[i];
            const QRectF opening(p.left, p.top, p.right - p.left, p.bottom - p.top);
            if (k.empty.contains(i)) {
                fillMm(sheet, opening, kDpi, 255);
                pictures << QRectF();
                continue;
            }
            // narrow openings hold standing pictures only
            const bool lying = opening.width() > 36 && i % 2 == 0;
            const QSizeF size = lying ? QSizeF(35, 23) : QSizeF(23, 35);
            pictures << QRectF(opening.center() - QPointF(size.width() / 2, size.height() / 2), size);
            drawPicture(sheet, pictures.last(), kDpi);
        }
        CqvFinderTestController c(&holder);
        c.setSheet(sheet, kDpi);
        for (int i = 0; i < positions.size(); ++i) {
            CqvHolderBasedFrameFinderSlide finder(positions[i], &c, i, 0);
            QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
            finder.slotStartFrameFinding();
            ASSERT_EQ(success.count(), 1);
            const auto rects = success[0][1].value<QVector<CqvRotatedRectD>>();
            if (pictures[i].isNull()) {
                EXPECT_TRUE(rects.isEmpty()) << k.scannerId << " position " << i;
                continue;
            }
            ASSERT_EQ(rects.size(), 1) << k.scannerId << " position " << i;
            const QRectF f = toPixels(rects[0], kDpi);
            EXPECT_TRUE(within(f, pictures[i], kDpi, 2.0))
                << k.scannerId << " position " << i << ": " << f.left() << " " << f.top() << " " << f.right() << " "
                << f.bottom() << " orientation " << finder.getOrientation();
        }
    }
}

TEST(HolderBasedFrameFinderSlide, EdgeBandsAlongTheBordersOrAroundTheExpectedEdges)
{
    // a 50 x 50 mm opening at 10 pixels a millimetre: a 500 x 500 clip for a 35 x 23 mm picture
    const double dpi = 254.0;
    const QImage sheet = NqvFrameFindingTest::greySheet(600, 600, 100);
    struct Case
    {
        const char* what;
        int scannerId; // 0: a holder without coordinates
        int orientation;
        bool alongX;
        QVector<CqvRect> bands;
        bool filmScanner = false;
    };
    // given orientation: 2 mm bands along the borders, widened by half the clip's excess over the
    // picture when the model's positions are larger than their frames and no marks corrected them;
    // measured orientation (0, here lying): bands of 2 x 4 x 0.75 mm around the expected top and
    // bottom edges of the centred picture, and the side bands from the border to 1 mm past the
    // expected side edges
    const Case cases[] = {
        {"given, no coordinates", 0, 1, true, {CqvRect(0, 0, 20, 499), CqvRect(479, 0, 499, 499)}},
        {"given, widened sides", 524988, 1, true, {CqvRect(0, 0, 95, 499), CqvRect(404, 0, 499, 499)}},
        {"given, widened top and bottom", 524988, 1, false, {CqvRect(0, 0, 499, 155), CqvRect(0, 344, 499, 499)}},
        {"given standing, widened top and bottom", 524988, 2, true, {CqvRect(0, 0, 499, 95), CqvRect(0, 404, 499, 499)}},
        {"measured, top and bottom", 0, 0, false, {CqvRect(0, 103, 500, 167), CqvRect(0, 333, 500, 397)}},
        {"measured, sides", 0, 0, true, {CqvRect(0, 125, 160, 375), CqvRect(340, 125, 500, 375)}},
        // a film scanner keeps (W + H) / 2 / 200 pixels off the outer borders of the side bands
        {"measured, sides, film scanner", 0, 0, true, {CqvRect(2, 127, 160, 375), CqvRect(340, 125, 498, 375)}, true},
    };
    for (const Case& k : cases) {
        std::unique_ptr<CqvFilmHolder> holder = k.scannerId
            ? std::make_unique<CqvFilmHolder>(k.scannerId, false, 0, 0)
            : std::make_unique<CqvFilmHolder>(CqvSizeT<int>(50, 50), CqvSizeT<int>(35, 23), true, false);
        if (k.scannerId) holder->setHolderType(0);
        CqvFinderTestController c(holder.get());
        c.orientation = k.orientation;
        c.setFilmScanner(k.filmScanner);
        c.setSheet(sheet, dpi);
        ASSERT_EQ(c.getHolderImageSize(), CqvSizeT<int>(35, 23)) << k.what;
        CqvHolderBasedFrameFinderSlide finder(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
        finder.createClippedData(false);
        // measured on an even grey, the strips tie and the first (a side strip) makes it lie
        if (k.orientation == 0) finder.findOrientation();
        EXPECT_EQ(finder.computeEdgeSearchAreas(k.alongX), k.bands) << k.what;
    }
}

TEST(HolderBasedFrameFinderSlide, ExpectedSizeTurnsWithAStandingPicture)
{
    SlideSheet s;
    s.controller.orientation = 2;
    CqvHolderBasedFrameFinderSlide finder(CqvRectT<float>(50, 0, 100, 50), &s.controller, 1, 0);
    s.run(finder);
    EXPECT_EQ(finder.getOrientation(), 2);
    EXPECT_EQ(finder.getExpectedFrameSize(), std::make_pair(24.0, 36.0));
    s.controller.orientation = 1;
    CqvHolderBasedFrameFinderSlide lying(CqvRectT<float>(0, 0, 50, 50), &s.controller, 0, 0);
    s.run(lying);
    EXPECT_EQ(lying.getExpectedFrameSize(), std::make_pair(36.0, 24.0));
}

TEST(HolderBasedFrameFinderSlide, TheClipOffsetKeepsTheHorizontalEdgesWhereThePictureLies)
{
    // a model whose scanner covers the first 10 rows of every position: its clip starts 10 rows
    // lower, and the top and bottom edges found in it are put back by those 10 rows
    CqvFilmHolder covered(2954120, false, 7, 0);
    covered.setHolderType(0);
    ASSERT_TRUE(covered.usesClipOffset());
    ASSERT_EQ(covered.clipOffset(), 10);
    CqvFilmHolder plain(CqvSizeT<int>(50, 50), CqvSizeT<int>(35, 23), true, false);
    QImage sheet = NqvFrameFindingTest::greySheet(int(52 * kDpi / 25.4), int(52 * kDpi / 25.4), 20);
    const QRectF picture(7.5, 13.5, 35, 23);
    drawPicture(sheet, picture, kDpi);
    QVector<int> edges[2];
    for (int i = 0; i < 2; ++i) {
        CqvFinderTestController c(i ? &covered : &plain);
        c.setFilmScanner(false);
        c.orientation = 0;
        c.setSheet(sheet, kDpi);
        CqvHolderBasedFrameFinderSlide finder(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
        QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
        finder.slotStartFrameFinding();
        ASSERT_EQ(success.count(), 1);
        const auto rects = success[0][1].value<QVector<CqvRotatedRectD>>();
        ASSERT_EQ(rects.size(), 1) << i;
        EXPECT_TRUE(within(toPixels(rects[0], kDpi), picture, kDpi, 2.0)) << i;
        edges[i] = finder.getEdges();
    }
    EXPECT_EQ(edges[1], edges[0]);
}
