// The holder items of the analysis view painted into images: layers by flag and opacity, the
// edge-value and orientation texts, the hovered film-strip frame and the empty positions.
#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvHolderBasedAnalyseFrameFinders.h"
#include "Scan/qvHolderBasedDia6GraphicsItem.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFilmStripGraphicsItem.h"
#include "Scan/qvHolderBasedSlideGraphicsItem.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include "qvHolderFinderTestSupport.h"

// the pictures for a person to look at, beside the other screens of the build
#define QV_SCAN_SCREENS QV_TEST_DATA_DIR "/../../build/screens"

namespace {
// Every layer off, so that a test switches on the one it looks at.
void allLayersOff(CqvHolderBasedFFAlgorithmSettings& s)
{
    s.isGammaVisible = s.isBlurringVisible = s.isVerticalEdgeDetectionVisible = s.isHorizontalEdgeDetectionVisible = false;
    s.isResultFrameVisible = s.isSlideOrientationSearchVisible = s.isFilmStripBordersVisible = false;
    s.isFilmStripGapsVisible = s.isRefPointSearchVisible = false;
}

QImage render(CqvHolderBasedGraphicsItem& item)
{
    const QRectF r = item.boundingRect();
    QImage image(int(r.width()), int(r.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

// Pixels in `area` whose colour passes `test`.
template<class Test>
int countPixels(const QImage& image, const QRect& area, Test test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(QColor::fromRgba(image.pixel(x, y)))) ++n;
    return n;
}

bool isPainted(const QColor& c)
{
    return c.alpha() > 0;
}

SqvHolderItemData positionOf(int w, int h)
{
    SqvHolderItemData d;
    d.clip = CqvRect(10, 20, 10 + w, 20 + h);
    return d;
}

// A landscape strip of three frames, 100 pixels each along x, worked transposed: per frame two
// horizontal areas (the frame's left and right edge bands) and two vertical ones.
SqvHolderItemData threeFrameStrip()
{
    SqvHolderItemData d = positionOf(300, 80);
    d.transposed = true;
    d.orientation = 1;
    for (int k = 0; k < 3; ++k) {
        d.horizontalEdgeAreas << CqvRect(100 * k, 0, 100 * k + 10, 80) << CqvRect(100 * k + 90, 0, 100 * k + 100, 80);
        d.verticalEdgeAreas << CqvRect(100 * k, 0, 100 * k + 100, 10) << CqvRect(100 * k, 70, 100 * k + 100, 80);
        d.resultRects << CqvRotatedRectD(100 * k + 5, 5, 100 * k + 95, 75, 0.0);
    }
    return d;
}
} // namespace

TEST(HolderBasedGraphicsItem, EdgeValuePointSizeFollowsTheFirstVerticalArea)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    struct Case { CqvRect area; int size; };
    const Case cases[] = { { CqvRect(0, 0, 40, 100), 8 }, { CqvRect(0, 0, 20, 100), 6 }, { CqvRect(0, 0, 100, 35), 7 } };
    for (const Case& c : cases) {
        SqvHolderItemData d = positionOf(200, 200);
        d.verticalEdgeAreas << c.area;
        EXPECT_EQ(CqvHolderBasedSlideGraphicsItem(d, &settings).edgeValuePointSize(), c.size) << c.area.width();
    }
    EXPECT_EQ(CqvHolderBasedSlideGraphicsItem(positionOf(200, 200), &settings).edgeValuePointSize(), 6);
}

TEST(HolderBasedGraphicsItem, OrientationLabelsAreRelativeToTheSmallestSum)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    struct Case { QVector<quint64> sums; QStringList labels; };
    const Case cases[] = {
        { { 400, 0, 200, 100 }, { "4.000", "0.000", "2.000", "1.000" } },
        // a first sum of 0 keeps every sum as it is
        { { 0, 50, 20 }, { "0.000", "50.000", "20.000" } },
        { {}, {} },
    };
    for (const Case& c : cases) {
        SqvHolderItemData d = positionOf(200, 200);
        d.orientationValues = c.sums;
        EXPECT_EQ(CqvHolderBasedSlideGraphicsItem(d, &settings).orientationLabels(), c.labels);
    }
}

TEST(HolderBasedGraphicsItem, EdgesAreSplitByIndexAndTheItemSitsAtTheClip)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    SqvHolderItemData d = threeFrameStrip();
    for (int i = 0; i < 12; ++i) {
        d.edgePositions << i * 10;
        d.edgeValues << i;
    }
    CqvHolderBasedFilmStripGraphicsItem strip(d, &settings);
    EXPECT_EQ(strip.pos(), QPointF(10, 20));
    EXPECT_EQ(strip.boundingRect(), QRectF(0, 0, 300, 80));
    EXPECT_EQ(strip.verticalEdgePositions(), (QVector<int>{ 20, 30, 60, 70, 100, 110 }));
    EXPECT_EQ(strip.horizontalEdgePositions(), (QVector<int>{ 0, 10, 40, 50, 80, 90 }));
    EXPECT_EQ(strip.resultFrames()[1][0], QPointF(105.5, 5.5));
    // a count that does not match the areas takes no edges
    d.edgeValues.removeLast();
    EXPECT_TRUE(CqvHolderBasedFilmStripGraphicsItem(d, &settings).verticalEdgePositions().isEmpty());
}

TEST(HolderBasedGraphicsItem, HoveringTheSecondLandscapeFrameDrawsOnlyIt)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    allLayersOff(settings);
    settings.isResultFrameVisible = true;
    CqvHolderBasedFilmStripGraphicsItem strip(threeFrameStrip(), &settings);
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 50 && c.alpha() > 0; };
    const QRect frames[] = { QRect(0, 0, 100, 80), QRect(100, 0, 100, 80), QRect(200, 0, 100, 80) };
    QImage all = render(strip);
    for (const QRect& f : frames) EXPECT_GT(countPixels(all, f, red), 0);

    // the pointer over the band of the second frame's first edge (horizontal area 2)
    strip.updateHoveredFrame(QPointF(105, 40));
    EXPECT_EQ(strip.hoveredFrame(), 1);
    QImage one = render(strip);
    EXPECT_EQ(countPixels(one, frames[0], red), 0);
    EXPECT_GT(countPixels(one, frames[1], red), 0);
    EXPECT_EQ(countPixels(one, frames[2], red), 0);
    // between the bands, and at y 0, no frame is hovered: all are drawn again
    strip.updateHoveredFrame(QPointF(50, 40));
    EXPECT_EQ(strip.hoveredFrame(), -1);
    strip.updateHoveredFrame(QPointF(105, 0));
    EXPECT_EQ(strip.hoveredFrame(), -1);
}

TEST(HolderBasedGraphicsItem, BordersNeedPairsAndLayersNeedOpacity)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    allLayersOff(settings);
    settings.isFilmStripBordersVisible = true;
    const auto blue = [](const QColor& c) { return c.blue() > 200 && c.red() < 50 && c.alpha() > 0; };
    struct Case { QVector<int> borders; bool drawn; };
    const Case cases[] = { { { 30, 250 }, true }, { { 30, 150, 250 }, false }, { { 30 }, false }, { {}, false } };
    for (const Case& c : cases) {
        SqvHolderItemData d = threeFrameStrip();
        d.borderPositions = c.borders;
        CqvHolderBasedFilmStripGraphicsItem strip(d, &settings);
        EXPECT_EQ(countPixels(render(strip), QRect(0, 0, 300, 80), blue) > 0, c.drawn) << c.borders.size();
        CqvHolderBasedDia6GraphicsItem dia(d, &settings);
        EXPECT_EQ(countPixels(render(dia), QRect(0, 0, 300, 80), blue) > 0, c.drawn) << c.borders.size();
    }

    // the gamma image with its check box on: shown at opacity 1, hidden at 0
    SqvHolderItemData d = positionOf(60, 40);
    d.gammaImage = QImage(60, 40, QImage::Format_RGB32);
    d.gammaImage.fill(QColor(90, 90, 90));
    settings.isGammaVisible = true;
    CqvHolderBasedSlideGraphicsItem slide(d, &settings);
    EXPECT_EQ(countPixels(render(slide), QRect(0, 0, 60, 40), isPainted), 60 * 40);
    settings.gammaOpacity = 0.0;
    EXPECT_EQ(countPixels(render(slide), QRect(0, 0, 60, 40), isPainted), 0);
}

TEST(HolderBasedGraphicsItem, AnEmptySlideSaysSoInTwoCentredLines)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    SqvHolderItemData d = positionOf(300, 200);
    d.isEmpty = true;
    d.resultRects << CqvRotatedRectD(5, 5, 295, 195, 0.0);
    CqvHolderBasedSlideGraphicsItem slide(d, &settings);
    const QImage image = render(slide);
    QDir().mkpath(QStringLiteral(QV_SCAN_SCREENS));
    image.save(QStringLiteral(QV_SCAN_SCREENS "/holder_item_empty_slide.png"));
    const auto dark = [](const QColor& c) { return c.alpha() > 128 && c.red() < 60; };
    // rows with text: two bands, one above and one below the middle; no result frame drawn
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (countPixels(image, QRect(0, y, image.width(), 1), dark) > 0) rows << y;
    ASSERT_FALSE(rows.isEmpty());
    int bands = 1;
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i] > rows[i - 1] + 1) ++bands;
    EXPECT_EQ(bands, 2);
    EXPECT_LT(rows.first(), 100);
    EXPECT_GT(rows.last(), 100);
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 50 && c.alpha() > 0; };
    EXPECT_EQ(countPixels(image, image.rect(), red), 0);
}

TEST(HolderBasedGraphicsItem, ASlideFinderHandsOverACopyOfWhatItFound)
{
    // the slide drawn at 600 dpi as the analysing finders' tests draw it
    constexpr double dpi = 600.0;
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    CqvFinderTestController c(&holder);
    QImage sheet = NqvFrameFindingTest::greySheet(int(52 * dpi / 25.4), int(52 * dpi / 25.4), 20);
    NqvHolderFinderTest::drawPicture(sheet, QRectF(7, 13, 36, 24), dpi);
    c.setSheet(sheet, dpi);
    CqvHolderBasedFFAlgorithmSettings settings;
    c.settings = &settings;
    auto finder = std::make_unique<CqvHolderBasedAnalyseFrameFinderSlide>(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
    finder->slotStartFrameFinding();
    const CqvRect clip = finder->getClipRectInBitmap();
    std::unique_ptr<QGraphicsItem> item(finder->createGraphicsItem(&settings));
    // the plain finder has no item
    CqvHolderBasedFrameFinderSlide plain(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
    EXPECT_EQ(plain.createGraphicsItem(&settings), nullptr);
    finder.reset();

    auto* slide = dynamic_cast<CqvHolderBasedSlideGraphicsItem*>(item.get());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->pos(), QPointF(clip.left, clip.top));
    EXPECT_EQ(slide->boundingRect().size(), QSizeF(clip.width(), clip.height()));
    EXPECT_EQ(slide->resultFrames().size(), 1);
    EXPECT_EQ(slide->verticalEdgePositions().size(), 2);
    EXPECT_EQ(slide->horizontalEdgePositions().size(), 2);
    EXPECT_FALSE(slide->data().gammaImage.isNull());
    const QImage image = render(*slide);
    QDir().mkpath(QStringLiteral(QV_SCAN_SCREENS));
    image.save(QStringLiteral(QV_SCAN_SCREENS "/holder_item_slide.png"));
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 50 && c.alpha() > 0; };
    EXPECT_GT(countPixels(image, image.rect(), red), 0);
}
