// The film-strip finders on drawn 35 mm strips: the run of film, the gap grid, the walk down the
// strip, the gap width estimate, and the one-frame search of film scanners.
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

namespace {
constexpr double kDpi = 600.0;
constexpr double kAcross = 34.0; // the strip position, across the film
constexpr double kLength = 250.0; // along it
constexpr double kFilmStart = 8.0;
constexpr double kGap = 1.8;

// The six pictures of a strip whose film starts kFilmStart mm into the position and is cut in
// the middle of a gap: `along` and `across` give a picture's place along and across the strip.
QVector<QRectF> stripPictures(bool lying, double origin)
{
    QVector<QRectF> out;
    for (int i = 0; i < 6; ++i) {
        const double along = origin + kFilmStart + kGap / 2 + i * (36 + kGap);
        const double across = (kAcross - 24) / 2;
        out << (lying ? QRectF(along, 10 + across, 36, 24) : QRectF(10 + across, along, 24, 36));
    }
    return out;
}

// A sheet with light everywhere but on the film of one strip position at (10, origin) mm.
QImage stripSheet(bool lying, double origin = 10.0)
{
    const double w = lying ? kLength + 20 : kAcross + 20, h = lying ? kAcross + 20 : kLength + 20;
    QImage sheet = NqvFrameFindingTest::greySheet(int(w * kDpi / 25.4), int(h * kDpi / 25.4), 255);
    const double filmLength = 6 * 36 + 6 * kGap;
    fillMm(sheet, lying ? QRectF(origin + kFilmStart, 10, filmLength, kAcross) : QRectF(10, origin + kFilmStart, kAcross, filmLength), kDpi, 40);
    for (const QRectF& p : stripPictures(lying, origin)) drawPicture(sheet, p, kDpi);
    return sheet;
}

CqvRectT<float> stripPosition(bool lying, double origin = 10.0)
{
    return lying ? CqvRectT<float>(float(origin), 10, float(origin + kLength), float(10 + kAcross))
                 : CqvRectT<float>(10, float(origin), float(10 + kAcross), float(origin + kLength));
}

QVector<CqvRotatedRectD> runFinder(CqvHolderBasedFrameFinder& finder)
{
    QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    finder.slotStartFrameFinding();
    return success.isEmpty() ? QVector<CqvRotatedRectD>() : success.at(0).at(1).value<QVector<CqvRotatedRectD>>();
}

class CqvGapsFinder : public CqvHolderBasedFrameFinderFilmStrip
{
public:
    using CqvHolderBasedFrameFinderFilmStrip::CqvHolderBasedFrameFinderFilmStrip;
    void setGaps(const QVector<int>& gaps) { m_gaps = gaps; }
};
} // namespace

TEST(HolderBasedFrameFinderFilmStrip, SixFramesInWalkOrderLyingAndStanding)
{
    for (bool lying : {false, true}) {
        CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
        CqvFinderTestController c(&holder);
        c.setSheet(stripSheet(lying), kDpi);
        CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(lying), &c, 0, 0);
        const auto rects = runFinder(finder);
        EXPECT_EQ(finder.getOrientation(), lying ? 1 : 2);
        EXPECT_EQ(finder.isTransposed(), lying);
        // 35 mm film starts with a 1.8 mm gap
        const QVector<QRectF> pictures = stripPictures(lying, 10.0);
        ASSERT_EQ(rects.size(), 6) << "lying " << lying << " edges " << finder.getEdges().size();
        for (int i = 0; i < 6; ++i) {
            const QRectF f = toPixels(rects[i], kDpi);
            const QRect d = pixelRect(pictures[i], kDpi);
            EXPECT_TRUE(within(f, pictures[i], kDpi, 2.0))
                << "lying " << lying << " frame " << i << ": " << f.left() << "/" << d.left() << " " << f.top() << "/" << d.top()
                << " " << f.right() << "/" << d.right() + 1 << " " << f.bottom() << "/" << d.bottom() + 1;
        }
        EXPECT_EQ(finder.getRuns().size(), 2);
        // the fitted gaps hold both ends of the run: six frames, seven gaps
        EXPECT_EQ(finder.getGaps().size(), 14);
        EXPECT_NEAR(finder.getGapWidth(), kGap * kDpi / 25.4, 3);
    }
}

TEST(HolderBasedFrameFinderFilmStrip, GapWidthFromTheInnerGaps)
{
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(NqvFrameFindingTest::greySheet(100, 100, 40), 2540.0); // 100 pixels a millimetre
    CqvGapsFinder finder(CqvRectT<float>(0, 0, 1, 1), &c, 0, 0);
    // 35 mm film starts from 1.8 mm
    EXPECT_EQ(finder.getGapWidth(), 180);
    struct Case
    {
        QVector<int> innerWidths;
        int expected;
    };
    // 60, 62, 61 and 130: the mean 78 keeps the three within 39 of it; a mean of 3 mm or more
    // falls back to 1.8 mm
    for (const Case& k : {Case {{60, 62, 61, 130}, 61}, Case {{300, 310, 305}, 180}, Case {{120, 124}, 122}}) {
        QVector<int> gaps {0, 999}; // the first and last gap do not count
        int y = 1000;
        for (int w : k.innerWidths) gaps << y << y + w, y += 5000;
        gaps << y << y + 7777;
        finder.setGaps(gaps);
        finder.estimateGapWidth();
        EXPECT_EQ(finder.getGapWidth(), k.expected) << k.innerWidths.first();
    }
}

TEST(HolderBasedFrameFinderFilmStrip, FilmScannerTakesThePositionAsOneFrame)
{
    // one picture in a 40 x 30 mm position of a film scanner's strip holder
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    QImage sheet = NqvFrameFindingTest::greySheet(int(60 * kDpi / 25.4), int(50 * kDpi / 25.4), 255);
    fillMm(sheet, QRectF(10, 10, 40, 30), kDpi, 40);
    const QRectF picture(12, 13, 36, 24);
    drawPicture(sheet, picture, kDpi);
    c.setSheet(sheet, kDpi);
    c.setFilmScanner(true);
    CqvHolderBasedFrameFinderSingleFilmStrip finder(CqvRectT<float>(10, 10, 50, 40), &c, 0, 0);
    const auto rects = runFinder(finder);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_TRUE(within(toPixels(rects[0], kDpi), picture, kDpi, 2.0));
    // even a position reaching out of the analysed area is searched on a film scanner
    CqvHolderBasedFrameFinderSingleFilmStrip outside(CqvRectT<float>(10, 10, 90, 40), &c, 0, 0);
    EXPECT_TRUE(outside.isSearchable());
    c.setFilmScanner(false);
    EXPECT_FALSE(outside.isSearchable());
}

TEST(HolderBasedFrameFinderFilmStrip, FilmScannerOnARawFileSearchesOnlyPositionsOnTheImage)
{
    // a raw image file holds only the crop of the scan: a position reaching out of it cannot be
    // searched even on a film scanner, one on it still is
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(NqvFrameFindingTest::greySheet(int(60 * kDpi / 25.4), int(50 * kDpi / 25.4), 255), kDpi);
    c.setFilmScanner(true);
    CqvHolderBasedFrameFinderSingleFilmStrip inside(CqvRectT<float>(10, 10, 50, 40), &c, 0, 0);
    CqvHolderBasedFrameFinderSingleFilmStrip outside(CqvRectT<float>(10, 10, 90, 40), &c, 0, 0);
    NqvSystem::setImageFileMode(true);
    const bool insideSearchable = inside.isSearchable(), outsideSearchable = outside.isSearchable();
    NqvSystem::setImageFileMode(false);
    EXPECT_TRUE(insideSearchable);
    EXPECT_FALSE(outsideSearchable);
}

TEST(HolderBasedFrameFinderFilmStrip, UnknownPictureWidthYieldsNothing)
{
    CqvFilmHolder holder(CqvSizeT<int>(40, 24), CqvSizeT<int>(40, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(stripSheet(false), kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(false), &c, 0, 0);
    EXPECT_EQ(finder.getFrameLengthPixels(), 0);
    EXPECT_TRUE(runFinder(finder).isEmpty());
    EXPECT_TRUE(finder.getEdges().isEmpty());
}

TEST(HolderBasedFrameFinderFilmStrip, FixedPitchModelPlacesFramesEveryThirtyEightMillimetres)
{
    // the model's strip holder: pictures of 36 mm every 38 mm from the start of the film
    CqvFilmHolder holder(CqvHolderBasedFrameFinderFilmStrip::kFixedPitchModel, false, 0, 0);
    holder.setHolderType(1);
    ASSERT_TRUE(holder.isFilmStrip());
    const CqvFrameRectF p = holder.frames().first();
    QImage sheet = NqvFrameFindingTest::greySheet(int(100 * kDpi / 25.4), int(260 * kDpi / 25.4), 255);
    const double filmTop = p.top + 3.0, across = p.right - p.left;
    fillMm(sheet, QRectF(p.left, filmTop, across, 6 * 38 - 2), kDpi, 40);
    QVector<QRectF> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures << QRectF(p.left + (across - 24) / 2, filmTop + i * 38, 24, 36);
        drawPicture(sheet, pictures.last(), kDpi);
    }
    CqvFinderTestController c(&holder);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(p, &c, 0, 0);
    const auto rects = runFinder(finder);
    ASSERT_EQ(rects.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QRectF f = toPixels(rects[i], kDpi);
        EXPECT_TRUE(within(f, pictures[i], kDpi, 2.0)) << i << ": " << f.top() << "/" << pixelRect(pictures[i], kDpi).top()
                                                      << " " << f.bottom() << " " << f.left() << " " << f.right();
    }
}

TEST(HolderBasedFrameFinderFilmStrip, TheImageWidthOptionSetsWhereEachFrameEnds)
{
    // a standing strip of five 40 mm long pictures with 1.8 mm gaps on a 35 mm holder: with the
    // film-strip image width set to 40 mm each frame's lower edge is looked for 40 mm after its
    // upper edge, in a band reaching 1 mm above that place
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    struct Restore
    {
        CqvFilterOptions& o;
        ~Restore() { o.setFilmStripImageWidth(0); }
    } restore {options};
    options.setFilmStripImageWidth(40);
    const double origin = 10.0;
    QVector<QRectF> pictures;
    for (int i = 0; i < 5; ++i) pictures << QRectF(10 + (kAcross - 24) / 2, origin + kFilmStart + kGap / 2 + i * (40 + kGap), 24, 40);
    QImage sheet = NqvFrameFindingTest::greySheet(int((kAcross + 20) * kDpi / 25.4), int((kLength + 20) * kDpi / 25.4), 255);
    fillMm(sheet, QRectF(10, origin + kFilmStart, kAcross, 5 * (40 + kGap)), kDpi, 40);
    for (const QRectF& p : pictures) drawPicture(sheet, p, kDpi);

    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(false, origin), &c, 0, 0);
    const auto rects = runFinder(finder);
    EXPECT_EQ(finder.nextGapArea(1000), CqvRect(0, 1000 - c.mmToPixelsY(1.0), finder.getClipWidth(), 1000 + c.mmToPixelsY(0.3)));
    ASSERT_EQ(rects.size(), 5) << finder.getEdges().size() << " edges";
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(within(toPixels(rects[i], kDpi), pictures[i], kDpi, 2.0)) << "frame " << i;
}

TEST(HolderBasedFrameFinderFilmStrip, FixedPitchModelSkipsAPlaceWhereLightPasses)
{
    // the same holder with the film cut away over the third picture's place: light passes there,
    // so no frame is placed on it and the pictures after it keep their places
    CqvFilmHolder holder(CqvHolderBasedFrameFinderFilmStrip::kFixedPitchModel, false, 0, 0);
    holder.setHolderType(1);
    const CqvFrameRectF p = holder.frames().first();
    QImage sheet = NqvFrameFindingTest::greySheet(int(100 * kDpi / 25.4), int(260 * kDpi / 25.4), 255);
    const double filmTop = p.top + 3.0, across = p.right - p.left;
    fillMm(sheet, QRectF(p.left, filmTop, across, 6 * 38 - 2), kDpi, 40);
    QVector<QRectF> pictures;
    for (int i = 0; i < 6; ++i) {
        if (i == 2) continue;
        pictures << QRectF(p.left + (across - 24) / 2, filmTop + i * 38, 24, 36);
        drawPicture(sheet, pictures.last(), kDpi);
    }
    fillMm(sheet, QRectF(p.left, filmTop + 2 * 38 - 0.5, across, 36.5), kDpi, 255);
    CqvFinderTestController c(&holder);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(p, &c, 0, 0);
    const auto rects = runFinder(finder);
    ASSERT_EQ(rects.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(within(toPixels(rects[i], kDpi), pictures[i], kDpi, 2.0)) << i;
}

TEST(HolderBasedFrameFinderFilmStrip, AnEdgeBeforeRowsOfGapToneIsNoFrameEdge)
{
    // a standing strip whose film begins with a thin bright band and 1.5 mm of bare film before
    // the first picture: the band's edge is the strongest in the first gap's band, but the rows
    // after it have the tone of the gaps between the pictures, so the frame's upper edge is
    // looked for again below them and found at the picture
    const double origin = 10.0, first = origin + kFilmStart + 1.8;
    QVector<QRectF> pictures;
    for (int i = 0; i < 6; ++i) pictures << QRectF(10 + (kAcross - 24) / 2, first + i * (36 + kGap), 24, 36);
    QImage sheet = NqvFrameFindingTest::greySheet(int((kAcross + 20) * kDpi / 25.4), int((kLength + 20) * kDpi / 25.4), 255);
    fillMm(sheet, QRectF(10, origin + kFilmStart, kAcross, 1.8 + 6 * (36 + kGap)), kDpi, 40);
    fillMm(sheet, QRectF(10, origin + kFilmStart, kAcross, 0.3), kDpi, 220);
    for (const QRectF& p : pictures) drawPicture(sheet, p, kDpi);

    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(false, origin), &c, 0, 0);
    const auto rects = runFinder(finder);
    ASSERT_EQ(rects.size(), 6) << finder.getEdges().size() << " edges";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(within(toPixels(rects[i], kDpi), pictures[i], kDpi, 2.0)) << "frame " << i;
}

TEST(HolderBasedFrameFinderFilmStrip, TheGapWidthOptionStandsForTheEstimate)
{
    // the film-strip gap width option replaces what the fitted gaps would give, and the strip's
    // frames are still found with it
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    struct Restore
    {
        CqvFilterOptions& o;
        ~Restore() { o.setFilmStripGapWidth(0); }
    } restore {options};
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(stripSheet(false), kDpi);
    for (double option : {0.0, 2.5}) {
        options.setFilmStripGapWidth(option);
        CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(false), &c, 0, 0);
        const auto rects = runFinder(finder);
        ASSERT_EQ(rects.size(), 6) << option;
        if (option > 0)
            EXPECT_EQ(finder.getGapWidth(), c.mmToPixelsY(option));
        else
            EXPECT_NEAR(finder.getGapWidth(), kGap * kDpi / 25.4, 3);
    }
}

TEST(HolderBasedFrameFinderFilmStrip, BrightGapsOfANegativeStrip)
{
    // a negative strip: the film between the pictures is brighter than the pictures (but lets no
    // light through), each picture a ramp from dark to middle grey along the strip; the gap grid
    // is fitted to bright gaps and the frames are found
    const double origin = 10.0;
    QImage sheet = NqvFrameFindingTest::greySheet(int((kAcross + 20) * kDpi / 25.4), int((kLength + 20) * kDpi / 25.4), 255);
    fillMm(sheet, QRectF(10, origin + kFilmStart, kAcross, 6 * (36 + kGap)), kDpi, 205);
    const QVector<QRectF> pictures = stripPictures(false, origin);
    {
        QPainter painter(&sheet);
        for (const QRectF& p : pictures) {
            const QRect r = pixelRect(p, kDpi);
            QLinearGradient ramp(r.topLeft(), r.bottomLeft());
            ramp.setColorAt(0, QColor(60, 60, 60));
            ramp.setColorAt(1, QColor(150, 150, 150));
            painter.fillRect(r, ramp);
        }
    }
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true);
    CqvFinderTestController c(&holder);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFrameFinderFilmStrip finder(stripPosition(false, origin), &c, 0, 0);
    const auto rects = runFinder(finder);
    ASSERT_EQ(rects.size(), 6) << finder.getEdges().size() << " edges";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(within(toPixels(rects[i], kDpi), pictures[i], kDpi, 2.0)) << "frame " << i;
    // the fitted inner gaps lie on the bright film between the pictures
    const QVector<int> gaps = finder.getGaps();
    ASSERT_EQ(gaps.size(), 14);
    for (int j = 1; j < 6; ++j) {
        const double middleMm = (gaps[2 * j] + gaps[2 * j + 1]) / 2.0 / c.getPixelsPerMmY() + origin;
        const double between = pictures[j].top() - kGap / 2;
        EXPECT_NEAR(middleMm, between, 1.0) << "gap " << j;
    }
}
