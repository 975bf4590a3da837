// The holder-based finder's spine: the clip of a position, the empty test, blurring, line
// contrasts, edge pairs to rectangles and the search sequence as seen from the controller.
#include "Scan/qvHolderBasedFrameFinder.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Searches the edges in the bands it is given, or in none.
class CqvTestFinder : public CqvHolderBasedFrameFinder
{
public:
    using CqvHolderBasedFrameFinder::CqvHolderBasedFrameFinder;
    void findFrames() override
    {
        ++searches;
        if (isEmptyPosition(kEmptyBorderFraction)) {
            m_isEmpty = true;
            return;
        }
        blurClippedData();
        for (const Band& b : bands) findEdgeInArea(b.area, b.vertical, 255);
    }
    std::pair<double, double> getExpectedFrameSize() const override { return {10, 10}; }
    bool isTransposed() const override { return transposed; }
    // transposed as the film-strip finders: rows first, then columns
    int leftEdgeIndex() const override { return transposed ? 2 : 0; }
    int rightEdgeIndex() const override { return transposed ? 3 : 1; }
    int topEdgeIndex() const override { return transposed ? 0 : 2; }
    int bottomEdgeIndex() const override { return transposed ? 1 : 3; }

    void setEdges(QVector<int> e) { m_edges = e, m_edgeStrengths = QVector<double>(e.size(), 1.0); }
    void setBlurPasses(int n) { m_blurPasses = n; }

    struct Band
    {
        CqvRect area;
        bool vertical;
    };
    QVector<Band> bands;
    bool transposed = false;
    int searches = 0;
};

// 10 pixels a millimetre.
constexpr double kDpi = 254.0;

struct Fixture
{
    explicit Fixture(int w = 400, int h = 300, int grey = 128) : holder(CqvSizeT<int>(20, 20), CqvSizeT<int>(20, 20), true, false)
    {
        controller = std::make_unique<CqvFinderTestController>(&holder);
        controller->setSheet(NqvFrameFindingTest::greySheet(w, h, grey), kDpi);
    }
    CqvFilmHolder holder;
    std::unique_ptr<CqvFinderTestController> controller;
};

std::vector<uchar> stepImage(int w, int h, int pos)
{
    std::vector<uchar> v(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = pos + 1; x < w; ++x) v[size_t(y * w + x)] = 255;
    return v;
}
} // namespace

TEST(HolderBasedFrameFinder, ClipKeepsThePartOfThePositionInsideTheImage)
{
    Fixture f(400, 300);
    // a gradient so that every copied pixel can be traced back
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) f.controller->analysisImage().pixels[size_t(y * 400 + x)] = uchar((x + 3 * y) % 251);
    auto at = [&](int x, int y) { return uchar((x + 3 * y) % 251); };

    // begins 10 pixels left of the image: starts at column 0 and is 10 pixels narrower
    CqvTestFinder left(CqvRectT<float>(-1.0f, 2.0f, 9.0f, 12.0f), f.controller.get(), 0, 0);
    left.createClippedData(false);
    EXPECT_EQ(left.getClipRect(), CqvRect(0, 20, 90, 120));
    ASSERT_NE(left.clipPixels(), nullptr);
    EXPECT_EQ(left.clipPixels()[0], at(0, 20));
    EXPECT_EQ(left.clipPixels()[5 * 90 + 89], at(89, 25));

    // wholly outside: no width, no pixels, and the search yields nothing
    CqvTestFinder outside(CqvRectT<float>(50.0f, 2.0f, 60.0f, 12.0f), f.controller.get(), 3, 0);
    outside.createClippedData(false);
    EXPECT_EQ(outside.getClipWidth(), 0);
    EXPECT_EQ(outside.clipPixels(), nullptr);
    EXPECT_TRUE(outside.isEmptyPosition(0.25));

    // transposed: clip column x, row y shows the analysis pixel (x0 + y, y0 + W - 1 - x)
    CqvTestFinder turned(CqvRectT<float>(1.0f, 2.0f, 9.0f, 5.0f), f.controller.get(), 0, 0);
    turned.createClippedData(true);
    const int W = turned.getClipWidth(), H = turned.getClipHeight();
    ASSERT_EQ(W, 30);
    ASSERT_EQ(H, 80);
    for (int y : {0, 17, 79})
        for (int x : {0, 11, 29}) EXPECT_EQ(turned.clipPixels()[y * W + x], at(10 + y, 20 + W - 1 - x)) << x << "," << y;
    // turned back, the clip is the position as it lies
    const QImage back = clippedDataToImage(turned.clipPixels(), W, H, false, true);
    ASSERT_EQ(back.size(), QSize(80, 30));
    EXPECT_EQ(qRed(back.pixel(13, 7)), at(10 + 13, 20 + 7));
}

TEST(HolderBasedFrameFinder, AnImageOfAnotherDepthLeavesTheClipWithoutPixels)
{
    Fixture f;
    f.controller->analysisImage().bitsPerPixel = 32;
    CqvTestFinder finder(CqvRectT<float>(1, 1, 10, 10), f.controller.get(), 0, 0);
    finder.bands = {{CqvRect(0, 0, 90, 90), true}};
    QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    finder.slotStartFrameFinding();
    EXPECT_EQ(finder.clipPixels(), nullptr);
    EXPECT_EQ(finder.searches, 0);
    ASSERT_EQ(success.count(), 1);
    EXPECT_TRUE(success.at(0).at(1).value<QVector<CqvRotatedRectD>>().isEmpty());
}

TEST(HolderBasedFrameFinder, OnlyClipsOfAThousandPixelsEachWayAreBlurred)
{
    Fixture f(1200, 1200);
    struct Case
    {
        float sizeMm;
        bool blurred;
    };
    for (const Case& k : {Case {99.9f, false}, Case {100.0f, true}}) {
        CqvTestFinder finder(CqvRectT<float>(0, 0, k.sizeMm, 100.0f), f.controller.get(), 0, 0);
        finder.createClippedData(false);
        EXPECT_EQ(finder.isBlurActive(), k.blurred) << k.sizeMm;
    }
    // a step from black to white at column 500 is softened there and nowhere far from it
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; ++x) f.controller->analysisImage().pixels[size_t(y * 1200 + x)] = x < 500 ? 0 : 255;
    CqvTestFinder finder(CqvRectT<float>(0, 0, 100, 100), f.controller.get(), 0, 0);
    finder.createClippedData(false);
    finder.blurClippedData();
    const uchar* p = finder.clipPixels();
    EXPECT_GT(p[500 * 1000 + 499], 0);
    EXPECT_LT(p[500 * 1000 + 500], 255);
    EXPECT_EQ(p[500 * 1000 + 100], 0);
    EXPECT_GE(p[500 * 1000 + 900], 250); // the mean truncates
}

TEST(HolderBasedFrameFinder, EmptyMeansAMiddleBrighterThan245)
{
    Fixture f(100, 100, 245);
    // middle half: columns and rows 25..74, 2500 pixels; 25 at 246 make the mean 245.01
    CqvTestFinder exact(CqvRectT<float>(0, 0, 10, 10), f.controller.get(), 0, 0);
    exact.createClippedData(false);
    EXPECT_FALSE(exact.isEmptyPosition(0.25));
    for (int i = 0; i < 25; ++i) f.controller->analysisImage().pixels[size_t(50 * 100 + 30 + i)] = 246;
    // a dark border outside the middle does not count
    for (int i = 0; i < 100; ++i) f.controller->analysisImage().pixels[size_t(i)] = 0;
    CqvTestFinder above(CqvRectT<float>(0, 0, 10, 10), f.controller.get(), 0, 0);
    above.createClippedData(false);
    EXPECT_TRUE(above.isEmptyPosition(0.25));
}

TEST(HolderBasedFrameFinder, LineContrast)
{
    Fixture f;
    CqvTestFinder finder(CqvRectT<float>(0, 0, 1, 1), f.controller.get(), 0, 0);
    const int w = 20, h = 7;
    const std::vector<uchar> step = stepImage(w, h, 9); // 0 up to column 9, 255 from 10
    finder.setWideNeighbourhood(false);
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, 9, true, 255, false), std::sqrt(h * 255.0 * 255.0));
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, 9, true, 255, true), std::sqrt(h * 255.0 * 255.0 / 63.75));
    // below a threshold only dark lines count
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, 9, true, 230, false), 0.0);
    // the first and last line, and no data, give 0
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, 0, true, 255, false), 0.0);
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, w - 1, true, 255, false), 0.0);
    EXPECT_DOUBLE_EQ(finder.computeVariance(nullptr, w, h, 9, true, 255, false), 0.0);

    finder.setWideNeighbourhood(true);
    // columns 9 and 10 both see the step between their first and their second neighbours
    EXPECT_DOUBLE_EQ(finder.computeVariance(step.data(), w, h, 9, true, 255, false), std::sqrt(2 * h * 255.0 * 255.0));
    const auto best = finder.findMaxVariance(step.data(), w, h, true, 255, false);
    EXPECT_EQ(best.first, 9); // the first of equal maxima
    // the same step lying as a row
    std::vector<uchar> rows(size_t(w * h), 0);
    for (int x = 0; x < w; ++x) rows[size_t(4 * w + x)] = rows[size_t(5 * w + x)] = rows[size_t(6 * w + x)] = 255;
    EXPECT_EQ(finder.findMaxVariance(rows.data(), w, h, false, 255, false).first, 3);

    struct Case
    {
        int n;
        bool wide;
        double expected;
    };
    for (const Case& k : {Case {4, true, 0}, Case {4, false, 0}, Case {5, false, 30}, Case {5, true, 50}, Case {13, true, 150}}) {
        finder.setWideNeighbourhood(k.wide);
        EXPECT_DOUBLE_EQ(finder.getReferenceVariance(k.n), k.expected) << k.n << " " << k.wide;
    }
}

TEST(HolderBasedFrameFinder, EdgeGroupsBecomeRectangles)
{
    Fixture f(400, 400);
    CqvTestFinder finder(CqvRectT<float>(0, 0, 30, 30), f.controller.get(), 0, 0);
    finder.createClippedData(false);
    const int W = finder.getClipWidth();
    ASSERT_EQ(W, 300);
    // pairs that stick out are moved in keeping their distance
    finder.setEdges({-5, 95, W - 50, W + 10});
    finder.computePixelRects();
    ASSERT_EQ(finder.getPixelRects().size(), 1);
    EXPECT_EQ(finder.getPixelRects()[0].rect(), CqvRectD(0, W - 60, 100, W));

    // a transposed strip frame at clip rows 100..500 and columns 20..300
    Fixture g(700, 400);
    CqvTestFinder turned(CqvRectT<float>(0, 0, 60.0f, 31.0f), g.controller.get(), 0, 0);
    turned.transposed = true;
    turned.createClippedData(true);
    const int TW = turned.getClipWidth();
    ASSERT_EQ(TW, 310);
    ASSERT_EQ(turned.getClipHeight(), 600);
    turned.setEdges({100, 500, 20, 300});
    turned.computePixelRects();
    EXPECT_EQ(turned.getPixelRects()[0].rect(), CqvRectD(100, TW - 300, 500, TW - 20));
    EXPECT_EQ(turned.getEdgesInSourceOrder(), QVector<int>({TW - 1 - 20, TW - 1 - 300, 100, 500}));

    // a count that is not a multiple of four gives nothing
    CqvTestFinder odd(CqvRectT<float>(0, 0, 30, 30), f.controller.get(), 0, 0);
    odd.createClippedData(false);
    odd.setEdges({1, 2, 3});
    odd.computeResultFrames();
    EXPECT_TRUE(odd.getPixelRects().isEmpty());
    EXPECT_TRUE(odd.getDetectedRects().isEmpty());
}

TEST(HolderBasedFrameFinder, SearchReportsTheFrameInInchesOfTheAnalysedArea)
{
    // a dark 20 x 10 mm picture at (12, 7) mm inside a position at (10, 5) mm
    QImage sheet = NqvFrameFindingTest::greySheet(500, 300, 250);
    QPainter(&sheet).fillRect(QRect(120, 70, 200, 100), QColor(40, 40, 40));
    Fixture f;
    f.controller->setSheet(sheet, kDpi);
    CqvTestFinder finder(CqvRectT<float>(10, 5, 35, 20), f.controller.get(), 7, 0);
    // clip pixels: the picture spans columns 20..220 and rows 20..120
    finder.bands = {{CqvRect(5, 0, 40, 150), true}, {CqvRect(200, 0, 245, 150), true}, {CqvRect(0, 5, 250, 40), false},
        {CqvRect(0, 100, 250, 140), false}};
    QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    QSignalSpy finished(&finder, &CqvBaseFrameFinder::signalFrameFindingFinished);
    finder.slotStartFrameFinding();
    ASSERT_EQ(success.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(success.at(0).at(0).toInt(), 7);
    const auto rects = success.at(0).at(1).value<QVector<CqvRotatedRectD>>();
    ASSERT_EQ(rects.size(), 1);
    // the strongest line is the last dark one or the first light one: within a pixel
    const CqvRectD r = rects[0].rect();
    EXPECT_NEAR(r.left * kDpi, 120, 1.01);
    EXPECT_NEAR(r.right * kDpi, 320, 1.01);
    EXPECT_NEAR(r.top * kDpi, 70, 1.01);
    EXPECT_NEAR(r.bottom * kDpi, 170, 1.01);
    EXPECT_EQ(finder.getClipRectInBitmap(), CqvRect(100, 50, 350, 200));
}

TEST(HolderBasedFrameFinder, CancelledOrNotSearchableReportsNothing)
{
    Fixture f(400, 300);
    CqvTestFinder cancelled(CqvRectT<float>(1, 1, 10, 10), f.controller.get(), 2, 0);
    f.controller->cancel();
    QSignalSpy success(&cancelled, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    cancelled.slotStartFrameFinding();
    ASSERT_EQ(success.count(), 1);
    EXPECT_EQ(cancelled.searches, 0);

    Fixture g(400, 300);
    // the area is 40 x 30 mm; the holder's frame is 20 x 20 mm
    struct Case
    {
        CqvRectT<float> position;
        int orientation;
        bool filmScanner;
        bool searchable;
    };
    for (const Case& k : {Case {{1, 1, 39, 29}, 0, false, true}, Case {{-1, 1, 39, 29}, 0, false, false},
             Case {{-1, 1, 39, 29}, 1, false, true}, Case {{25, 1, 45, 29}, 1, false, false},
             Case {{25, 1, 45, 29}, 0, true, true}}) {
        g.controller->orientation = k.orientation;
        g.controller->setFilmScanner(k.filmScanner);
        g.controller->setCandidateSizes({CqvSizeT<int>(10, 15)});
        CqvTestFinder finder(k.position, g.controller.get(), 0, 0);
        EXPECT_EQ(finder.isSearchable(), k.searchable) << k.position.left << " " << k.orientation;
    }
}

TEST(HolderBasedFrameFinder, RectInsideRectWithTolerance)
{
    const CqvRectD outer(10, 10, 20, 20);
    EXPECT_TRUE(CqvHolderBasedFrameFinder::isRectInsideRect({10, 10, 20, 20}, outer, 0, 0));
    EXPECT_FALSE(CqvHolderBasedFrameFinder::isRectInsideRect({9.5f, 10, 20, 20}, outer, 0.4, 0));
    EXPECT_TRUE(CqvHolderBasedFrameFinder::isRectInsideRect({9.5f, 10, 20, 20.5f}, outer, 0.6, 0.6));
    EXPECT_FALSE(CqvHolderBasedFrameFinder::isRectInsideRect({10, 10, 20, 20.5f}, outer, 0.6, 0.4));
}

TEST(HolderBasedFrameFinder, ClipOffsetSkipsTheCoveredRows)
{
    // a scanner model whose holders cover the first 10 rows of a position
    CqvFilmHolder holder(2954120, false, 7, 0);
    ASSERT_TRUE(holder.usesClipOffset());
    ASSERT_EQ(holder.clipOffset(), 10);
    CqvFinderTestController c(&holder);
    c.setSheet(NqvFrameFindingTest::greySheet(100, 100, 0), kDpi);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) c.analysisImage().pixels[size_t(y * 100 + x)] = uchar(y);
    CqvTestFinder finder(CqvRectT<float>(1, 2, 5, 6), &c, 0, 0); // rows 20..59
    finder.createClippedData(false);
    ASSERT_EQ(finder.getClipHeight(), 40);
    const uchar* p = finder.clipPixels();
    EXPECT_EQ(p[0], 30); // the rest moves up by 10
    EXPECT_EQ(p[29 * 40], 59);
    EXPECT_EQ(p[30 * 40], 24); // the last 10 rows: the mean of rows 20..29
    EXPECT_EQ(p[39 * 40 + 39], 24);

    // a position of fewer rows than the offset takes the rows there are: all get their mean
    CqvTestFinder flat(CqvRectT<float>(1, 2, 5, 2.5f), &c, 0, 0); // rows 20..24
    flat.createClippedData(false);
    ASSERT_EQ(flat.getClipHeight(), 5);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(flat.clipPixels()[y * 40], 22) << y;
}
