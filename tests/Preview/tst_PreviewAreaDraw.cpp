// The overlays of the preview judged on rendered images: rotation handles, labels, extreme
// points, an empty visible area, the navigator's labels and the calibration charts.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Options/qvFilterOptions.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvPreviewDrawTestSupport.h"
#include "qvTestLog.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace NqvPreviewDrawTest;

namespace {
// 10 pixels per inch: a 10 × 10 inch area at 100 × 100 preview pixels.
void setUp(CqvPreviewArea& area, double widthInches = 10.0, double heightInches = 10.0, int ppi = 10)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, widthInches, heightInches));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, widthInches, heightInches));
    area.setInBitmapSize(CqvSizeT<int>(int(widthInches * ppi), int(heightInches * ppi)));
}

CqvScanFrame* frameAt(const CqvRectD& rect, double angle = 0.0)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return new CqvScanFrame(300.0, CqvRotatedRectD(rect, angle), info, QStringLiteral("F"), QString());
}

QImage overlays(CqvPreviewArea& area, int width = 100, int height = 100)
{
    QImage image = blackImage(width, height);
    area.drawOverlays(image);
    return image;
}

class PreviewDraw : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        o.setVisualiseAutoFrameInset(false);
        o.setVendorAndScannerID(0);
    }
};
} // namespace

TEST_F(PreviewDraw, anEdgeGetsARotationHandleOnlyWhenLongerThanTenPixels)
{
    struct Case { double widthInches; bool handle; };
    const Case cases[] = {{1.0, false}, {1.001, true}, {3.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthInches);
        CqvPreviewArea area;
        setUp(area);
        // The top edge runs from (20, 20) to (20 + 10 × width, 20).
        area.addScanFrame(frameAt(CqvRectD(2, 2, 2 + c.widthInches, 6)), true);
        const QImage image = overlays(area);
        const int mid = int(20 + 5 * c.widthInches);
        // The half circle of radius 5 lies inside the frame, below the top edge's middle.
        EXPECT_EQ(paintedIn(image, QRect(mid - 2, 23, 5, 4)) > 0, c.handle);
        EXPECT_EQ(paintedIn(image, QRect(mid - 2, 14, 5, 4)), 0) << "nothing above the top edge";
    }
}

TEST_F(PreviewDraw, handlesStayInsideTheFrameInEveryMirrorOfThePreview)
{
    struct Case { bool flipH; bool flipV; };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipH " << c.flipH << " flipV " << c.flipV);
        CqvPreviewArea area;
        setUp(area);
        area.slotSetFlipHToWidget(c.flipH);
        area.slotSetFlipVToWidget(c.flipV);
        area.addScanFrame(frameAt(CqvRectD(2, 2, 5, 6)), true);
        const QImage image = overlays(area);
        // The frame as the mirrored preview shows it: 30 × 40 pixels.
        const int left = c.flipH ? 100 - 50 : 20;
        const int top = c.flipV ? 100 - 60 : 20;
        const int mid = left + 15;
        // A single mirror reverses the edges' direction: without the half turn the handles would
        // sit outside.
        EXPECT_GT(paintedIn(image, QRect(mid - 2, top + 3, 5, 4)), 0) << "handle inside";
        EXPECT_EQ(paintedIn(image, QRect(mid - 2, top - 7, 5, 4)), 0) << "nothing outside";
    }
}

TEST_F(PreviewDraw, labelCarriesTurnsAndFlipsButTheNavigatorShowsTheNumberAlone)
{
    // 40 pixels per inch, so that the long label fits inside the frame.
    CqvPreviewArea area;
    setUp(area, 10.0, 5.0, 40);
    CqvScanFrame* first = frameAt(CqvRectD(8, 4.5, 9, 4.9));
    area.addScanFrame(first, true);
    CqvScanFrame* second = frameAt(CqvRectD(0.5, 0.5, 9.5, 4));
    second->geometry().setRotationState(2);
    second->geometry().setFlipV(true);
    area.appendScanFrame(second, true);
    area.activateScanFrame(first, false);
    ASSERT_EQ(area.getFrontFrame(), first);

    // The painted extent of the label: right of the frame's left edge, above its anchor at
    // the bottom-left corner moved by (5, -5).
    const auto labelWidth = [](const QImage& image, int ascent) {
        const int baseline = 160 - 5;
        int first = -1, last = -1;
        for (int x = 20 + 3; x < 380 - 3; ++x)
            if (paintedIn(image, QRect(x, baseline - ascent, 1, ascent + 1)) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? 0 : last - first + 1;
    };
    QImage shown = blackImage(400, 200);
    area.drawOverlays(shown);
    const QFontMetrics metrics(QFont(), &shown);
    const QString full = QStringLiteral("2 RotCW180") + QChar(0x00B0) + QStringLiteral(" FlipV");
    EXPECT_NEAR(labelWidth(shown, metrics.ascent()), metrics.boundingRect(full).width(), 3);

    QImage navigator = blackImage(400, 200);
    area.display().drawScanFramesForNavigator(navigator, CqvSizeT<int>(400, 200), CqvRectD(0, 0, 10, 5));
    EXPECT_NEAR(labelWidth(navigator, metrics.ascent()), metrics.boundingRect(QStringLiteral("2")).width(), 3);
    // No handles on the navigator: under the middle of the front frame's top edge stays dark.
    EXPECT_EQ(paintedIn(navigator, QRect(337, 182, 6, 3)), 0);
    EXPECT_GT(paintedIn(shown, QRect(337, 182, 6, 3)), 0);
}

TEST_F(PreviewDraw, aZeroVisibleAreaOrANullImageDrawsNothing)
{
    CqvPreviewArea area;
    setUp(area);
    area.addScanFrame(frameAt(CqvRectD(2, 2, 5, 6)), true);
    area.zoom().changeVisibleAreaInches(CqvRectD(2, 2, 2, 8));
    EXPECT_EQ(paintedIn(overlays(area), QRect(0, 0, 100, 100)), 0);
    QImage navigator = blackImage(100, 100);
    area.display().drawScanFramesForNavigator(navigator, CqvSizeT<int>(100, 100), CqvRectD(0, 0, 10, 0));
    EXPECT_EQ(paintedIn(navigator, navigator.rect()), 0);

    CqvLogCapture log;
    QImage none;
    area.display().drawScanFramesForNavigator(none, CqvSizeT<int>(100, 100), CqvRectD(0, 0, 10, 10));
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvPreviewArea::drawScanFramesForNavigator with no image")))
        << log.text().toStdString();
}

TEST_F(PreviewDraw, extremePointsAreDrawnOnlyWhenMarkedValidAndVisible)
{
    struct Case { const char* name; double level; CqvPointD point; bool marked; bool drawn; };
    const Case cases[] = {
        {"mid level", 0.5, {7, 7}, true, true},
        {"level 0 on the visible border", 0.0, {10, 10}, true, true},
        {"reset value", -1.0, {7, 7}, true, false},
        {"above 1", 1.5, {7, 7}, true, false},
        {"not marked", 0.5, {7, 7}, false, false},
        {"outside the visible area", 0.5, {10.5, 7}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvPreviewArea area;
        setUp(area);
        area.slotSetExtremePointInformation({{-1.0, CqvPointD()}, {c.level, c.point}}, false);
        area.slotWantExtremePointMarked(true, c.marked);
        const QImage image = overlays(area);
        const QPoint at(int(c.point.x * 10), int(c.point.y * 10));
        // The red ring of radius 8 round the point.
        EXPECT_EQ(paintedIn(image, QRect(at.x() - 9, at.y() - 9, 19, 19)) > 0, c.drawn);
        if (c.drawn && at.x() < 100) EXPECT_EQ(image.pixel(at.x() - 5, at.y()) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
    }
}

// A fixed densitometer's reading box goes towards the middle of the view as the user sees
// it: judged on the unturned preview, a point exactly on the middle lines keeps it right and
// below, and the preview's turn and mirrors carry the box along with the point.
TEST_F(PreviewDraw, aFixedPointsBoxFacesTheMiddleInEveryOrientationOfThePreview)
{
    struct Case { const char* name; CqvPointD point; int turns; bool flipH; bool flipV; bool left; bool above; };
    const Case cases[] = {
        {"top left", {3, 3}, 0, false, false, false, false},
        {"top right", {7, 3}, 0, false, false, true, false},
        {"bottom left", {3, 7}, 0, false, false, false, true},
        {"bottom right", {7, 7}, 0, false, false, true, true},
        {"on both middle lines", {5, 5}, 0, false, false, false, false},
        {"top left mirrored", {3, 3}, 0, true, false, true, false},
        {"top left mirrored upside down", {3, 3}, 0, false, true, false, true},
        {"top left turned", {3, 3}, 1, false, false, true, false},
        {"top right turned", {7, 3}, 1, false, false, true, true},
        {"bottom left turned and mirrored", {3, 7}, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvPreviewArea area;
        setUp(area, 10.0, 10.0, 20);
        area.applyPreviewRotation(c.turns, c.flipH, c.flipV, false, false);
        area.densitometers().addFixedDensitometer(new CqvDensitometer(c.point));
        const CqvSizeT<int> size(200, 200);
        const QImage image = overlays(area, size.width, size.height);
        const QPoint p = area.mouse().getInchesToDisplayTransform(size, area.zoom().getVisibleArea())
                             .map(QPointF(c.point.x, c.point.y))
                             .toPoint();
        // Clear of the rings and the number, inside a box of any reading.
        const auto boxAt = [&](bool left, bool above) {
            return paintedIn(image, QRect(left ? p.x() - 24 : p.x() + 16, above ? p.y() - 30 : p.y() + 22, 8, 8)) > 0;
        };
        for (bool left : {false, true})
            for (bool above : {false, true})
                EXPECT_EQ(boxAt(left, above), left == c.left && above == c.above)
                    << "box " << (left ? "left" : "right") << (above ? " above" : " below") << " of " << p.x() << ","
                    << p.y();
    }
}

TEST_F(PreviewDraw, frontFrameShowsFocusPointAndInsetOnlyWhereAsked)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    struct Case { const char* name; int scanner; bool visualise; bool focus; bool inset; };
    const Case cases[] = {
        {"plain", 0, false, true, false},
        {"inset shown", 0, true, true, true},
        {"scanner without focus point", 0x80690, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.setVendorAndScannerID(c.scanner);
        o.setVisualiseAutoFrameInset(c.visualise);
        CqvPreviewArea area;
        setUp(area);
        CqvScanFrame* frame = frameAt(CqvRectD(2, 2, 8, 8));
        frame->scanType().setAutoFocusToCentre(1, true);
        area.addScanFrame(frame, true);
        const QImage image = overlays(area);
        // Focus ring of radius 6 round (50, 50); the inset of 10 % lies 3 pixels inside the
        // left edge at x = 20, above the handle at the edge's middle.
        EXPECT_EQ(paintedIn(image, QRect(44, 44, 13, 13)) > 0, c.focus);
        EXPECT_EQ(paintedIn(image, QRect(22, 26, 3, 12)) > 0, c.inset);
    }
    o.setVisualiseAutoFrameInset(false);
    o.setVendorAndScannerID(0);
}

TEST_F(PreviewDraw, calibrationModesDrawTheChartInPlaceOfTheFrames)
{
    // 20 pixels per patch of the standard target; a grey image shows white and black marks.
    CqvPreviewArea area;
    setUp(area, 24.0, 16.0, 20);
    area.addScanFrame(frameAt(CqvRectD(2, 2, 5, 6)), true);
    CqvPolygonD corners;
    for (const CqvPointD& p : {CqvPointD(0, 0), CqvPointD(24, 0), CqvPointD(24, 16), CqvPointD(0, 16)}) corners.append(p);
    area.slotSetCalibrationPolygonInches(corners);
    const QRgb grey = qRgb(128, 128, 128);
    const auto draw = [&] {
        QImage image(480, 320, QImage::Format_RGB32);
        image.fill(grey);
        area.drawOverlays(image);
        return image;
    };
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setIT8CalibrationMode(1);
    area.marks().setIT8CalibrationMode(true);
    QImage image = draw();
    // The first grey step holds the white marker round (10, 300), the last the black one.
    EXPECT_EQ(image.pixel(10, 300) & 0xffffff, 0xffffffu);
    EXPECT_EQ(image.pixel(470, 300) & 0xffffff, 0u);
    EXPECT_EQ(image.pixel(250, 300), grey) << "steps between have no marker";
    // Patch A1 is outlined round (30, 30); the frame is not drawn, so the gap between the
    // first two patch rows stays empty.
    EXPECT_GT(paintedIn(image, QRect(26, 26, 9, 9), grey), 0);
    EXPECT_EQ(paintedIn(image, QRect(60, 38, 40, 5), grey), 0);

    area.marks().setIT8CalibrationMode(false);
    image = draw();
    EXPECT_EQ(image.pixel(10, 300), grey);
    EXPECT_GT(paintedIn(image, QRect(60, 39, 40, 3), grey), 0) << "the frame's top edge";
    o.setIT8CalibrationMode(0);
}

// The IT8 chart follows the target type: counted along a line through the middle of the
// first patch row, and down the first patch column to the end of the patch rows, each patch
// is one group of painted pixels (its two sides closer than half a cell), and the chart's
// outline adds one at each end it reaches. Only the standard target marks grey steps.
TEST_F(PreviewDraw, theIT8ChartHasTheGridOfItsTargetType)
{
    struct Case
    {
        int type;
        int columns, rows;
        bool greyRow;
    };
    const Case cases[] = {{1, 22, 12, true}, {2, 36, 24, false}, {3, 24, 12, false}, {0, 24, 12, false}};
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const QRgb grey = qRgb(128, 128, 128);
    const auto groups = [&](const QImage& image, bool alongX, int at, double gap, int end) {
        int count = 0, lastPainted = -1000;
        for (int i = 0; i < end; ++i) {
            if ((alongX ? image.pixel(i, at) : image.pixel(at, i)) == grey) continue;
            if (i - lastPainted > gap) ++count;
            lastPainted = i;
        }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        o.setIT8CalibrationMode(c.type);
        CqvPreviewArea area;
        setUp(area, 24.0, 16.0, 20);
        CqvPolygonD corners;
        for (const CqvPointD& p : {CqvPointD(0, 0), CqvPointD(24, 0), CqvPointD(24, 16), CqvPointD(0, 16)})
            corners.append(p);
        area.slotSetCalibrationPolygonInches(corners);
        area.marks().setIT8CalibrationMode(true);
        QImage image(480, 320, QImage::Format_RGB32);
        image.fill(grey);
        area.drawOverlays(image);
        // The patches fill the chart less one cell at each side, and rows of the grey scale
        // take two cells below the patch rows.
        const int greyRows = c.greyRow ? 1 : 0;
        const double cellX = 480.0 / (c.columns + 2), cellY = 320.0 / (c.rows + 2 * greyRows + 2);
        const int rowLine = int(1.5 * cellY), columnLine = int(1.5 * cellX);
        EXPECT_EQ(groups(image, true, rowLine, cellX / 2, image.width()), c.columns + 2);
        EXPECT_EQ(groups(image, false, columnLine, cellY / 2, int((c.rows + 1.5) * cellY)), c.rows + 1);
        EXPECT_EQ(image.pixel(10, 300) & 0xffffff, c.greyRow ? 0xffffffu : grey & 0xffffff)
            << "the white marker";
    }
    o.setIT8CalibrationMode(0);
}

// Mid-tone pipette points of the front frame, set in its gradation: each visible one is a
// yellow cross (a point on the visible border too), set points only, a grey frame none, and
// the pipette stays offered while fewer than four are set.
TEST_F(PreviewDraw, midTonePointsAreDrawnOnColourFramesAndEndThePipetteAtFour)
{
    struct Case
    {
        const char* name;
        int colourMode;
        std::vector<QPointF> points;
        int crosses;
        bool pipette;
    };
    const Case cases[] = {
        {"one inside", 3, {{5, 5}}, 1, true},
        {"on the visible border", 3, {{10, 5}}, 1, true},
        {"just outside the visible area", 3, {{10.2, 5}}, 0, true},
        {"unset points", 3, {{0, 0}, {-1, 4}}, 0, true},
        {"four set", 3, {{2, 2}, {4, 4}, {6, 6}, {8, 8}}, 4, false},
        {"a grey frame", 1, {{5, 5}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvPreviewArea area;
        setUp(area);
        CqvScanFrame* frame = area.createScanFrameFromSettingsFile(
            300.0, CqvRotatedRectD(0, 0, 10, 10, 0.0), QStringLiteral("F"), false);
        area.addScanFrame(frame, true);
        frame->setColorMode(c.colourMode, 16);
        CqvParameterSet gradation = frame->getFilterParameter(QStringLiteral("qvGradation"), -1);
        for (size_t i = 0; i < c.points.size(); ++i)
            gradation.setValue("MidPip" + std::to_string(i + 1) + "PosInches", c.points[i]);
        frame->setOrInsertFilter(QStringLiteral("qvGradation"), gradation, false);
        QSignalSpy pipette(&area, &CqvPreviewArea::signalEnableMidPip);
        const QImage image = overlays(area);
        const QRgb yellow = qRgb(255, 255, 0) & 0xffffff;
        int crosses = 0;
        for (const QPointF& p : c.points) {
            // The yellow arm left of the centre, inside the image also for a point on or just
            // past its right edge.
            const QPoint arm(int(p.x() * 10) - 3, int(p.y() * 10));
            if (image.rect().contains(arm) && (image.pixel(arm) & 0xffffff) == yellow) ++crosses;
        }
        EXPECT_EQ(crosses, c.crosses);
        if (c.crosses == 0) {
            int yellowPixels = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    yellowPixels += (image.pixel(x, y) & 0xffffff) == yellow;
            EXPECT_EQ(yellowPixels, 0) << "no cross anywhere";
        }
        ASSERT_EQ(pipette.count(), 1);
        EXPECT_EQ(pipette.at(0).at(0).toBool(), c.pipette);
    }
}

TEST_F(PreviewDraw, eachRedrawShowsOnlyTheFramesAsTheyAreNow)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().initBitmap(false);
    CqvScanFrame* frame = frameAt(CqvRectD(1, 1, 3, 3));
    area.addScanFrame(frame, true);
    // The white preview of the display bitmap.
    area.display().updateOutBitmapDisplayAll();
    CqvPreviewWidget widget;
    // The widget fits the preview 1:1, so the outlines are drawn at the display image's scale.
    showImageOfSize(widget, QSize(100, 100));
    area.mouse().setPreviewWidget(&widget);
    const QRgb white = qRgb(255, 255, 255);
    // Three redraws, the frame moved between them: the painted copies are used in turn, and
    // none may keep an outline of an earlier redraw.
    const CqvRectD places[] = {{1, 1, 3, 3}, {5, 1, 7, 3}, {1, 5, 3, 7}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        frame->setAreaInches(CqvRotatedRectD(places[i], 0.0));
        area.drawScanFrames(false, false);
        const QImage shown = shownImage(widget);
        ASSERT_EQ(shown.size(), QSize(100, 100));
        for (int k = 0; k < 3; ++k) {
            // The top edge of place k.
            const QRect edge(int(places[k].left * 10) + 3, int(places[k].top * 10) - 1, 12, 2);
            EXPECT_EQ(paintedIn(shown, edge, white) > 0, k == i) << "place " << k;
        }
    }
    EXPECT_EQ(paintedIn(area.getDisplayImageCopy(), QRect(0, 0, 100, 100), white), 0) << "the display image stays clean";
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewDraw, the100PercentAreaIsOutlinedInGreyInsideItsPixels)
{
    CqvPreviewArea area;
    setUp(area);
    area.zoom().setPreview100AreaInches(CqvRectD(2, 3, 6, 7));
    const QImage image = overlays(area);
    // Pixels 20 ... 59 across and 30 ... 69 down: the outline keeps inside them.
    const QRgb grey = QColor(Qt::gray).rgb();
    EXPECT_EQ(image.pixel(20, 50), grey);
    EXPECT_EQ(image.pixel(40, 30), grey);
    EXPECT_EQ(paintedIn(image, QRect(60, 25, 5, 50)), 0);
    EXPECT_EQ(paintedIn(image, QRect(15, 70, 50, 5)), 0);
    EXPECT_GT(paintedIn(image, QRect(55, 35, 5, 30)), 0);
}

TEST_F(PreviewDraw, theCloneSourceIsMarkedOnlyWhileTheCloneToolHasOne)
{
    CqvPreviewArea area;
    setUp(area);
    area.addScanFrame(frameAt(CqvRectD(1, 1, 9, 9)), true);
    const auto crossAt = [&](const QPoint& p) {
        const QImage image = overlays(area);
        return image.pixel(p) == qRgb(255, 255, 255) && paintedIn(image, QRect(p.x() - 7, p.y() - 7, 15, 15)) > 20;
    };
    area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
    EXPECT_FALSE(crossAt(QPoint(30, 60))) << "no source chosen yet";
    // Alt and a click choose the source at (3, 6) inches.
    area.mouse().keyPressed(Qt::Key_Alt, Qt::AltModifier);
    area.mouse().mousePressed(CqvPointD(0.305, 0.605), Qt::AltModifier);
    area.mouse().mouseReleased(CqvPointD(0.305, 0.605), Qt::AltModifier);
    EXPECT_TRUE(crossAt(QPoint(30, 60)));
    area.filterActions().setFilterAction(QString(), 0);
    EXPECT_FALSE(crossAt(QPoint(30, 60))) << "another tool";
}

TEST_F(PreviewDraw, aHiddenFrontFrameLeavesTheOthersAsTheyWereAndFramesOutsideTheViewDrawNothing)
{
    CqvPreviewArea area;
    setUp(area);
    area.addScanFrame(frameAt(CqvRectD(1, 1, 4, 4)), true);
    area.addScanFrame(frameAt(CqvRectD(6, 6, 9, 9)), true);
    const QImage both = overlays(area);
    ASSERT_GT(paintedIn(both, QRect(55, 55, 40, 40)), 0);
    area.mouse().setFrontFrameDrawn(false);
    const QImage hidden = overlays(area);
    EXPECT_EQ(paintedIn(hidden, QRect(55, 55, 40, 40)), 0) << "the front frame is left to the tracker";
    // The first frame keeps its outline and its number 1.
    EXPECT_EQ(hidden.copy(0, 0, 50, 50), both.copy(0, 0, 50, 50));
    area.mouse().setFrontFrameDrawn(true);

    // Zoomed onto the first frame: the second lies outside and leaves no trace.
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 5, 5));
    area.activateScanFrame(area.getScanFrame(0), false);
    const QImage zoomed = overlays(area);
    EXPECT_GT(paintedIn(zoomed, QRect(0, 0, 100, 100)), 0);
    area.zoom().changeVisibleAreaInches(CqvRectD(4.5, 4.5, 5.5, 5.5));
    EXPECT_EQ(paintedIn(overlays(area), QRect(0, 0, 100, 100)), 0);
}

TEST_F(PreviewDraw, frontFrameOutlineForTheFullScreenViewUsesPreviewPixelsWhateverTheWidgetShows)
{
    CqvPreviewArea area;
    setUp(area);
    area.addScanFrame(frameAt(CqvRectD(2, 2, 5, 6)), true);
    // A widget showing the preview at twice its size does not scale the outline.
    CqvPreviewWidget widget;
    showImageOfSize(widget, QSize(200, 200));
    area.mouse().setPreviewWidget(&widget);
    QImage image = blackImage(100, 100);
    area.display().drawFrontFrameOutline(&image, Qt::green);
    EXPECT_EQ(QColor(image.pixel(35, 20)).green(), 255) << "top edge at y = 20";
    EXPECT_EQ(QColor(image.pixel(50, 40)).green(), 255) << "right edge at x = 50";
    EXPECT_EQ(paintedIn(image, QRect(55, 0, 45, 100)), 0);
    EXPECT_EQ(paintedIn(image, QRect(25, 25, 20, 30)), 0) << "no handles, no label";
    area.mouse().setPreviewWidget(nullptr);
}

// Redraw after redraw, with frames moved, turned, renamed, deleted and hidden, the front frame
// changed and markers added: the widget shows what one painting of the display image with the
// overlays as they are now gives, byte for byte. The painted copies are used in turn and take
// back only what they drew before.
TEST_F(PreviewDraw, everyRedrawIsTheDisplayWithTheOverlaysAsTheyAreNow)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setVisualiseAutoFrameInset(true);
    CqvPreviewArea area;
    // 16 × 12 inches at 25 pixels per inch.
    setUp(area, 16.0, 12.0, 25);
    area.prescan().initBitmap(false);
    CqvScanFrame* axis = frameAt(CqvRectD(1, 1, 5, 4));
    CqvScanFrame* turned = frameAt(CqvRectD(6, 1, 10, 5), 10.0);
    CqvScanFrame* slight = frameAt(CqvRectD(11, 6, 15, 10), 5.0);
    slight->scanType().setAutoFocusToCentre(1, true);
    for (CqvScanFrame* frame : {axis, turned, slight}) area.addScanFrame(frame, true);
    area.display().updateOutBitmapDisplayAll();
    CqvPreviewWidget widget;
    showImageOfSize(widget, QSize(400, 300));
    area.mouse().setPreviewWidget(&widget);
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"three frames", [] {}},
        {"the same again", [] {}},
        {"a turned frame moved",
            [&] { turned->setAreaInches(CqvRotatedRectD(CqvRectD(6.5, 2, 10.5, 6), 12.0)); }},
        {"another front frame", [&] { area.activateScanFrame(axis, false); }},
        {"labels with turns and flips",
            [&] {
                slight->geometry().setRotationState(3);
                turned->geometry().setFlipH(true);
            }},
        {"an extreme point",
            [&] {
                area.slotSetExtremePointInformation({{-1.0, CqvPointD()}, {0.5, CqvPointD(8, 8)}}, false);
                area.slotWantExtremePointMarked(true, true);
            }},
        {"the 100 % area", [&] { area.zoom().setPreview100AreaInches(CqvRectD(2, 6, 6, 10)); }},
        {"no extreme point", [&] { area.slotWantExtremePointMarked(true, false); }},
        {"a frame deleted", [&] { area.deleteScanFrame(1); }},
        {"the front frame turned", [&] { axis->setAreaInches(CqvRotatedRectD(CqvRectD(1, 1, 5, 4), 20.0)); }},
        {"the front frame hidden", [&] { area.mouse().setFrontFrameDrawn(false); }},
        {"shown again", [&] { area.mouse().setFrontFrameDrawn(true); }},
        {"a zoom", [&] { area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 8, 6)); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        area.drawScanFrames(false, false);
        QImage expected = area.getDisplayImageCopy();
        ASSERT_FALSE(expected.isNull());
        area.drawOverlays(expected);
        const QImage shown = shownImage(widget);
        ASSERT_EQ(shown.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    area.mouse().setPreviewWidget(nullptr);
    o.setVisualiseAutoFrameInset(false);
}

// Hiding the masks takes them off the shown preview at once, and showing them brings them back.
TEST_F(PreviewDraw, togglingTheMasksRedrawsThePreviewWithOrWithoutThem)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().initBitmap(false);
    area.addScanFrame(frameAt(CqvRectD(1, 1, 3, 3)), true);
    area.display().updateOutBitmapDisplayAll();
    CqvPreviewWidget widget;
    showImageOfSize(widget, QSize(100, 100));
    area.mouse().setPreviewWidget(&widget);
    auto* mask = new CqvMaskPolygon();
    for (const QPointF& p : {QPointF(4, 4), QPointF(9, 4), QPointF(6, 9)}) mask->addPoint(p, false);
    mask->close();
    area.masks().setCurrentMask(mask);
    area.drawScanFrames(false, false);
    const QImage withMask = shownImage(widget);
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    area.toggleShowMasks(nullptr);
    const QImage hidden = shownImage(widget);
    // The triangle's edges lie below and right of the frame: only there may the two differ.
    EXPECT_GT(differing(withMask, hidden), 0) << "hidden at once";
    EXPECT_EQ(paintedIn(hidden, QRect(38, 38, 62, 62), hidden.pixel(99, 0)), 0) << "nothing of the mask left";
    area.toggleShowMasks(nullptr);
    EXPECT_EQ(differing(withMask, shownImage(widget)), 0) << "shown again";
    area.masks().deleteCurrentMask();
    area.mouse().setPreviewWidget(nullptr);
}
