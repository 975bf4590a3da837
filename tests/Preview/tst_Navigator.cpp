// The navigator: its image size, the visible-area rectangle and its drag, clicks on frames,
// painting and its rendering in the zoomed mode.
#include "Preview/Display/qvNavigator.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvUndoCommand_FilterParam.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvPreviewDrawTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "../Filters/tst_FilterCloneToolFixtures.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace NqvPreviewTest;
using namespace NqvPreviewDrawTest;

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;

class Navigator : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        setUpScriptedPreview(area, kWidth, kHeight);
        area.addScanFrame(chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0), QStringLiteral("A")), true);
        area.addScanFrame(chainFrame(CqvRotatedRectD(0.6, 0.1, 0.9, 0.4, 0.0), QStringLiteral("B")), true);
        showImageOfSize(widget, QSize(kWidth, kHeight));
        area.mouse().setPreviewWidget(&widget);
        navigator.setPreviewArea(&area);
        area.navigator().setNavigator(&navigator);
        QImage image(CqvNavigator::imageSizeFor(QSize(kWidth, kHeight)), QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        navigator.setImage(image);
        navigator.resize(navigator.sizeHint());
    }
    void TearDown() override
    {
        area.navigator().setNavigator(nullptr);
        area.mouse().setPreviewWidget(nullptr);
        CqvFrameListTest::TearDown();
    }

    // Mouse events straight to the widget, with the button held where a drag needs it.
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons held = Qt::LeftButton)
    {
        QMouseEvent event(type, at, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&navigator, &event);
    }

    // The preview zoomed to its middle quarter and the navigator over the whole area.
    void zoomIntoTheMiddle()
    {
        area.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.125, 0.75, 0.375));
        navigator.showZoomedOverview(CqvRectD(0, 0, 1, 0.5));
        navigator.setVisibleAreaCentre(CqvPointD(0, 0));
    }

    CqvPreviewArea area;
    CqvPreviewWidget widget;
    CqvNavigator navigator;
};
} // namespace

TEST(NavigatorSize, theImageSizeRuleKeepsTheAspectRatioWithinItsLimits)
{
    struct Case { QSize in; QSize out; };
    const Case cases[] = {{QSize(100, 60), QSize(315, 189)}, {QSize(50, 50), QSize(200, 200)},
        {QSize(1000, 500), QSize(315, 157)}, {QSize(400, 400), QSize(315, 315)}, {QSize(), QSize(315, 315)},
        {QSize(60, 600), QSize(31, 315)}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvNavigator::imageSizeFor(c.in), c.out) << c.in.width() << " x " << c.in.height();
}

TEST_F(Navigator, theRectangleStandsForThePreviewsVisibleAreaAndStopsOnePixelInsideTheEdges)
{
    zoomIntoTheMiddle();
    EXPECT_EQ(navigator.zoomImageSize(), QSize(315, 157));
    // Half the width and height of the zoom area, centred.
    const QRect r = navigator.rectangle();
    EXPECT_NEAR(r.center().x(), 157, 2);
    EXPECT_NEAR(r.center().y(), 78, 2);
    EXPECT_NEAR(r.width(), 157, 2);
    const CqvRectD visible = navigator.visibleAreaInches();
    EXPECT_NEAR(visible.left, 0.25, 0.01);
    EXPECT_NEAR(visible.width(), 0.5, 1e-9);

    // Dragged far past the right and bottom edges: the right edge stops at W - 1.
    send(QEvent::MouseButtonPress, r.center());
    send(QEvent::MouseMove, r.center() + QPoint(500, 500));
    EXPECT_EQ(navigator.rectangle().x() + navigator.rectangle().width(), 315 - 1);
    EXPECT_EQ(navigator.rectangle().y() + navigator.rectangle().height(), 157 - 1);
    EXPECT_EQ(navigator.rectangle().size(), r.size());
    EXPECT_EQ(navigator.cursorKind(), 6);
    // Past the left and top: one pixel inside.
    send(QEvent::MouseMove, r.center() - QPoint(500, 500));
    EXPECT_EQ(navigator.rectangle().topLeft(), QPoint(1, 1));
    send(QEvent::MouseButtonRelease, r.center() - QPoint(500, 500), Qt::NoButton);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().left, 0.0, 0.01);
}

TEST_F(Navigator, withoutAShown100PercentPreviewADragMovesThePreviewOnlyAtTheRelease)
{
    zoomIntoTheMiddle();
    QSignalSpy spy(&navigator, &CqvNavigator::signalUpdateVisibleAreaInches);
    const CqvRectD before = area.zoom().getVisibleAreaInches();
    const QPoint start = navigator.rectangle().center();
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + QPoint(40, 0));
    send(QEvent::MouseMove, start + QPoint(60, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), before);
    EXPECT_TRUE(navigator.takeVisibleAreaMoved() == false);

    send(QEvent::MouseButtonRelease, start + QPoint(60, 0), Qt::NoButton);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().left - before.left, 60.0 / 315.0, 0.01);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().width(), before.width(), 1e-6);
    EXPECT_TRUE(navigator.takeVisibleAreaMoved());
    EXPECT_FALSE(navigator.takeVisibleAreaMoved());

    // A release with the rectangle where it was applies nothing.
    const CqvRectD after = area.zoom().getVisibleAreaInches();
    send(QEvent::MouseButtonPress, navigator.rectangle().center());
    send(QEvent::MouseButtonRelease, navigator.rectangle().center(), Qt::NoButton);
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), after);
    EXPECT_FALSE(navigator.takeVisibleAreaMoved());
}

TEST_F(Navigator, aClickOnTheFrontFrameZoomsOnlyOutsideTheOverviewMode)
{
    // The image is 315 × 157 for the whole 1 × 0.5 inches: B's middle is at (236, 78).
    const QPoint onB(236, 78), onA(79, 78);
    ASSERT_EQ(area.getFrontFrame()->getName(), QStringLiteral("B"));
    navigator.setMode(1);
    const CqvRectD whole = area.zoom().getVisibleAreaInches();
    send(QEvent::MouseButtonPress, onB);
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), whole);

    navigator.setMode(2);
    send(QEvent::MouseButtonPress, onB);
    EXPECT_NE(area.zoom().getVisibleAreaInches(), whole);
    EXPECT_GE(area.zoom().getVisibleAreaInches().left, 0.5);

    // Another frame becomes the front frame and the preview zooms to it, in either mode.
    navigator.setMode(1);
    send(QEvent::MouseButtonPress, onA);
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("A"));
    EXPECT_EQ(navigator.frontFrame(), area.getFrontFrame());
    EXPECT_LE(area.zoom().getVisibleAreaInches().right, 0.5);
    // Other buttons and points outside any frame change nothing.
    const CqvRectD zoomed = area.zoom().getVisibleAreaInches();
    QMouseEvent right(QEvent::MouseButtonPress, onB, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&navigator, &right);
    send(QEvent::MouseButtonPress, QPoint(157, 150));
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("A"));
    EXPECT_EQ(area.zoom().getVisibleAreaInches(), zoomed);
}

// A click on a frame while the navigator holds no overview yet has the preview area build one:
// the navigator shows the whole area with its frames, not a mode without a picture.
TEST_F(Navigator, aClickOnAFrameWithoutOverviewBuildsTheOverview)
{
    const QPoint onA(79, 78);
    navigator.reset();
    ASSERT_EQ(navigator.mode(), 0);
    ASSERT_TRUE(navigator.overviewImage().isNull());
    send(QEvent::MouseButtonPress, onA);
    EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("A"));
    EXPECT_TRUE(navigator.isFrameMode()) << navigator.mode();
    EXPECT_FALSE(navigator.overviewImage().isNull()) << "the overview is built";
    EXPECT_TRUE(navigator.hasFrontFrameThumbnail());
}

// The front frame resized in the zoomed preview: the navigator cuts its thumbnail anew, so the
// frame shows at its new size and not as the old cut-out.
TEST_F(Navigator, aResizedFrontFrameGetsItsThumbnailCutAnew)
{
    area.navigator().setNavigatorMode(2);
    ASSERT_EQ(navigator.mode(), 2);
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(navigator.hasFrontFrameThumbnail());
    front->setAreaInches(CqvRotatedRectD(0.5, 0.05, 0.95, 0.45, 0.0));
    emit front->signalDimensionsChanged();
    const QRectF place = navigator.frameRectInImage(front);
    const std::unique_ptr<CqvBitmapBase> shown(navigator.renderFrontFrameInto(place, false));
    navigator.renderFrontFrameThumbnail();
    const std::unique_ptr<CqvBitmapBase> fresh(navigator.renderFrontFrameInto(place, false));
    ASSERT_TRUE(shown && fresh);
    int differing = 0;
    for (int y = 0; y < fresh->getHeight(); ++y)
        for (int x = 0; x < fresh->getWidth(); ++x) {
            CqvPixelT<unsigned short, 4, 65535> a, b;
            shown->getPixel(CqvPointT<int>(x, y), a);
            fresh->getPixel(CqvPointT<int>(x, y), b);
            differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
        }
    EXPECT_EQ(differing, 0);
}

// While the navigator shows the overview, a frame dragged in the preview stays inside the part
// the preview shows; in the other modes it may go anywhere on the area.
TEST_F(Navigator, inTheOverviewAFrameDraggedInThePreviewStaysInTheVisiblePart)
{
    ASSERT_EQ(area.getFrontFrame()->getName(), QStringLiteral("B"));
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        area.getFrontFrame()->setAreaInches(CqvRotatedRectD(0.6, 0.1, 0.9, 0.4, 0.0));
        area.zoom().changeVisibleAreaInches(CqvRectD(0.5, 0.0, 1.0, 0.5));
        navigator.setMode(mode);
        const CqvRectD visible = area.zoom().getVisibleAreaInches();
        ASSERT_GT(visible.left, 0.45);
        EXPECT_EQ(area.zoom().isNavigatorOverviewMode(), mode == 1);
        EXPECT_EQ(area.zoom().isInsideNavigatorArea(CqvRectD(0.3, 0.1, 0.6, 0.4)), mode != 1);
        // Widget fractions of a point in inches.
        const auto at = [&](double x, double y) {
            return CqvPointD((x - visible.left) / visible.width(), (y - visible.top) / visible.height());
        };
        area.mouse().mousePressed(at(0.75, 0.25), Qt::NoModifier);
        for (int i = 1; i <= 6; ++i) area.mouse().mouseDragged(at(0.75 - 0.05 * i, 0.25), Qt::NoModifier);
        area.mouse().mouseReleased(at(0.45, 0.25), Qt::NoModifier);
        const CqvRectD moved = area.getFrontFrame()->getAreaInches().boundingRect();
        if (mode == 1)
            EXPECT_GE(moved.left, visible.left - 1e-9) << "the frame left the shown part";
        else
            EXPECT_LT(moved.left, visible.left - 0.05) << "the frame did not move";
    }
}

TEST_F(Navigator, aDisabledNavigatorPaintsItsImageAtFortyPercent)
{
    QImage white(navigator.imageSize(), QImage::Format_RGB32);
    white.fill(Qt::white);
    navigator.setImage(white);
    QPalette palette = navigator.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::black);
    navigator.setPalette(palette);
    EXPECT_EQ(navigator.grab().toImage().pixelColor(50, 50).red(), 255);
    navigator.setEnabled(false);
    EXPECT_NEAR(navigator.grab().toImage().pixelColor(50, 50).red(), 102, 2);
}

TEST_F(Navigator, theZoomedModeIsRenderedWithItsYellowRectangle)
{
    zoomIntoTheMiddle();
    // A gradient stands for the zoomed-out preview.
    QImage image(navigator.zoomImageSize(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(40 + x / 3, 60 + y / 2, 120));
    navigator.setImage(image);
    navigator.resize(navigator.sizeHint());
    const QImage shown = navigator.grab().toImage();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(shown.save(QStringLiteral(QV_SCREENS_DIR "/navigator-zoomed.png")));
    const QRect r = navigator.rectangle();
    EXPECT_EQ(shown.pixelColor(r.center().x(), r.top()), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixelColor(r.left(), r.center().y()), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixel(r.center()), image.pixel(r.center()));
}

TEST_F(Navigator, theFrontFramesChainReachesTheNavigatorWithoutSharpeningButWithTheCloneTool)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    const std::pair<const char*, EqvFilterTypeId> chain[] = {{"qvPLIX", EqvFilterTypeId_PLIX},
        {"qvGradation", EqvFilterTypeId_Gradation}, {"qvUSM", EqvFilterTypeId_USM},
        {"qvCloneTool", EqvFilterTypeId_CloneTool}};
    for (const auto& item : chain) {
        insertProcessItem(makeDefaultProcessItem(QLatin1String(item.first)), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, QString::fromLatin1(item.first));
        filters.emplace_back(int(item.second), settings);
    }
    // The front frame's chain changes: the navigator's control follows.
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_EQ(navigator.frontFrame(), front);
    front->getControl()->setProcessListAndFilters(list, filters);
    emit front->signalProcessListAndFiltersChanged(list, filters);
    ASSERT_NE(navigator.control(), nullptr);
    CqvProcessList own;
    CqvFilterSettingsList ownFilters;
    navigator.control()->getProcessListAndFilters(own, ownFilters, false, false, false);
    QStringList ids;
    for (const CqvProcessItem& item : own) ids << item.getControlId().toQString();
    EXPECT_EQ(ids, (QStringList {"qvGradation", "qvCloneTool"}));
}

TEST(NavigatorThumbnails, aFrameWithoutPolygonPastesAsARectangleAndAPolygonLimitsThePaste)
{
    auto composed = NqvTestBitmaps::makeBitmap<RGB16>(40, 30, EqvColorMode_RGB);
    auto thumbnail = NqvTestBitmaps::makeBitmap<RGB16>(10, 10, EqvColorMode_RGB);
    composed->fill(0.0f);
    thumbnail->fill(1.0f);
    ASSERT_TRUE(CqvNavigator::pasteThumbnail(*composed, *thumbnail, QPoint(5, 8), CqvPolygonD()));
    for (const QPoint& p : {QPoint(5, 8), QPoint(14, 8), QPoint(5, 17), QPoint(14, 17)})
        EXPECT_TRUE(isWhite(at(*composed, p.x(), p.y()))) << p.x() << ", " << p.y();
    for (const QPoint& p : {QPoint(4, 8), QPoint(15, 8), QPoint(5, 18), QPoint(5, 7)})
        EXPECT_FALSE(isWhite(at(*composed, p.x(), p.y()))) << p.x() << ", " << p.y();

    // A triangle over the upper left half, given at twice the thumbnail's size: scaled to it.
    composed->fill(0.0f);
    const CqvPolygonD triangle(std::vector<CqvPointD> {{0, 0}, {20, 0}, {0, 20}});
    ASSERT_TRUE(CqvNavigator::pasteThumbnail(*composed, *thumbnail, QPoint(20, 0), triangle));
    EXPECT_TRUE(isWhite(at(*composed, 21, 1)));
    EXPECT_FALSE(isWhite(at(*composed, 29, 9)));
}

TEST(NavigatorThumbnails, aOneBitFrameLooksBlackAndWhite)
{
    using Grey16 = CqvPixelT<unsigned short, 1, 65535>;
    auto grey = NqvTestBitmaps::makeBitmap<Grey16>(64, 4, EqvColorMode_Gray);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x) NqvTestBitmaps::pixel(*grey, x, y)[0] = static_cast<unsigned short>(x * 1024);
    ASSERT_TRUE(CqvNavigator::reduceToBlackAndWhite(*grey));
    int black = 0, white = 0;
    for (int x = 0; x < 64; ++x) {
        const unsigned short v = NqvTestBitmaps::pixel(*grey, x, 2)[0];
        EXPECT_TRUE(v == 0 || v == 65535) << x << ": " << v;
        (v == 0 ? black : white) += 1;
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    // Dark stays black, light becomes white.
    EXPECT_EQ(NqvTestBitmaps::pixel(*grey, 0, 0)[0], 0);
    EXPECT_EQ(NqvTestBitmaps::pixel(*grey, 63, 0)[0], 65535);
}

TEST_F(Navigator, frameThumbnailsAreCopiedOutAndGoWithTheirFrame)
{
    CqvScanFrame* a = area.getScanFrame(0);
    auto thumbnail = NqvTestBitmaps::makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    navigator.setFrameThumbnail(a, thumbnail.release());
    std::unique_ptr<CqvBitmapBase> copy(navigator.frameThumbnail(a));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getWidth(), 8);
    EXPECT_EQ(navigator.frameThumbnail(area.getScanFrame(1)), nullptr);
    navigator.removeFrame(a);
    EXPECT_EQ(navigator.frameThumbnailCount(), 0);
    // A frame behind the front one that the area deletes takes its thumbnail along.
    ASSERT_EQ(area.getFrontFrame(), area.getScanFrame(1));
    navigator.setFrameThumbnail(a, NqvTestBitmaps::makeBitmap<RGB16>(8, 8, EqvColorMode_RGB).release());
    ASSERT_EQ(navigator.frameThumbnailCount(), 1);
    area.deleteScanFrameAt(0);
    EXPECT_EQ(navigator.frameThumbnailCount(), 0);
}

TEST_F(Navigator, theOverviewShowsThePreviewAtTheImageSizeWithItsFrames)
{
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 20000)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    area.navigator().buildNavigatorOverview(1);
    EXPECT_EQ(navigator.mode(), 1);
    area.navigator().updateNavigatorImage(QPixmap(), true);
    const QImage shown = navigator.image().toImage();
    ASSERT_EQ(shown.size(), QSize(315, 157));
    // The preview's grey away from the frames; a frame outline on B's top edge.
    const QColor grey = shown.pixelColor(157, 150);
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_GT(grey.red(), 0);
    EXPECT_LT(grey.red(), 255);
    bool outlined = false;
    for (int y = 27; y <= 36 && !outlined; ++y) outlined = shown.pixelColor(236, y) != grey;
    EXPECT_TRUE(outlined);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(navigator.grab().save(QStringLiteral(QV_SCREENS_DIR "/navigator-overview.png")));
}

TEST_F(Navigator, aModeSetWithoutOverviewBuildsItAndAFrameModeStaysAFrameMode)
{
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 20000)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    ASSERT_TRUE(navigator.overviewImage().isNull());
    area.navigator().setNavigatorMode(1);
    EXPECT_EQ(navigator.mode(), 1);
    EXPECT_EQ(navigator.overviewImage().size(), QSize(315, 157));
    EXPECT_TRUE(std::unique_ptr<CqvBitmapBase>(navigator.composedBitmapForDisplay())) << "the thumbnails are composed";

    struct Case
    {
        int from;
        int asked;
        int mode;
    };
    const Case cases[] = {{1, 3, 2}, {1, 0, 2}, {2, 1, 1}, {3, 1, 1}, {3, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " asked " << c.asked);
        navigator.setMode(c.from);
        area.navigator().setNavigatorMode(c.asked);
        EXPECT_EQ(navigator.mode(), c.mode);
    }
}

// A zoomed overview asked for before the navigator had one of the whole area builds that one
// first, so that leaving the zoomed mode shows the whole area again.
TEST_F(Navigator, aZoomedOverviewWithoutOverviewBuildsItSoThatLeavingTheZoomShowsTheWholeArea)
{
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 20000)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    ASSERT_EQ(navigator.mode(), 0);
    ASSERT_TRUE(navigator.overviewImage().isNull());
    navigator.showZoomedOverview(CqvRectD(0.25, 0.125, 0.75, 0.375));
    EXPECT_EQ(navigator.mode(), 3);
    EXPECT_TRUE(navigator.zoomImageSize().isValid() && !navigator.zoomImageSize().isEmpty());
    area.navigator().setNavigatorMode(1);
    EXPECT_EQ(navigator.mode(), 1);
    EXPECT_EQ(navigator.overviewImage().size(), QSize(315, 157));
    EXPECT_TRUE(std::unique_ptr<CqvBitmapBase>(navigator.composedBitmapForDisplay()));
}

TEST_F(Navigator, theTemporaryAreaOfADragged100PercentPreviewCentresTheRectangle)
{
    zoomIntoTheMiddle();
    const QPointF before = navigator.rectangle().center();
    area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0.5, 0.1, 0.9, 0.3));
    EXPECT_EQ(navigator.rectangle().center(), before) << "the update follows after the current event";
    // The zoom area is one inch wide at 315 pixels.
    ASSERT_TRUE(waitUntil(
        [&] { return std::abs(navigator.rectangle().center().x() - 0.7 * 315) <= 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_NEAR(navigator.rectangle().center().y(), 0.2 * 315, 2);

    // The release lands the view there, the navigator centred on it, and clears the temporary area.
    area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0.1, 0.2, 0.5, 0.4));
    area.zoom().applyTemporaryVisibleArea();
    EXPECT_NEAR(navigator.rectangle().center().x(), 0.3 * 315, 2);
    EXPECT_NEAR(navigator.rectangle().center().y(), 0.3 * 315, 2);
    area.zoom().setPreview100Dragging(true);
    EXPECT_EQ(area.zoom().getVisibleArea(), area.zoom().getVisibleAreaInches());
    area.zoom().setPreview100Dragging(false);
}

TEST_F(Navigator, aDragOverAShown100PercentPreviewFadesInTheCachedPixelsAndThePreviewFollows)
{
    zoomIntoTheMiddle();
    area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5));
    area.zoom().setPreview100Shown(true);
    ASSERT_TRUE(area.zoom().isPreview100Shown());
    area.bitmaps().getBitmapCache().setBackFrameBitmap(strip(100, 0, 50, 1000, 100.0).release());
    area.bitmaps().getBitmapCache().setFrontFrameBitmap(strip(100, 0, 50, -1, 100.0).release(), false);
    ASSERT_TRUE(widget.overlayPixmap().isNull());
    const CqvRectD before = area.zoom().getVisibleAreaInches();
    const QPoint start = navigator.rectangle().center();
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + QPoint(30, 0));
    EXPECT_TRUE(widget.overlayPixmap().isNull()) << "the signal is queued";
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget.overlayPixmap().isNull());
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().left - before.left, 30.0 / 315.0, 0.01);
    EXPECT_NEAR(area.zoom().getVisibleAreaInches().width(), before.width(), 0.01);
    send(QEvent::MouseButtonRelease, start + QPoint(30, 0), Qt::NoButton);
}

TEST_F(Navigator, leavingThe100PercentPreviewEndsItsToolsGivesBackTheResolutionAndSetsTheNavigator)
{
    for (const bool zoomOut : {false, true}) {
        SCOPED_TRACE(zoomOut);
        zoomIntoTheMiddle();
        ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(0.3, 0.15, 0.5, 0.3)));
        area.zoom().setPreview100Shown(true);
        area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
        ASSERT_EQ(area.filterActions().getFilterActionType(), 41);
        CqvScanFrame* front = area.getFrontFrame();
        ASSERT_TRUE(front);
        front->setOutResDPI(300.0, true);
        area.zoom().setSavedOutResolution(600);
        navigator.setMode(3);
        if (zoomOut)
            area.zoom().leavePreview100(true);
        else
            // The off button; no prescan runs, so the view is left at once.
            area.filterActions().slotRegisterFilterAction(QString(), 18);
        EXPECT_FALSE(area.zoom().isPreview100Shown());
        EXPECT_FALSE(area.zoom().getPreview100Area().hasArea());
        EXPECT_EQ(area.filterActions().getFilterActionType(), 0) << "the clone tool lives only in the 100 % view";
        EXPECT_DOUBLE_EQ(front->getOutResDPI(), 600.0);
        // Without received pixels the front frame's own zoom falls back to the whole area too, so
        // the navigator starts over instead of keeping the 100 % view's zoomed mode.
        EXPECT_EQ(area.zoom().getVisibleAreaInches(), area.zoom().getAreaInches());
        EXPECT_EQ(navigator.mode(), 0);
        area.zoom().setSavedOutResolution(0);
    }
}

// A 100 % view rebuilt after a layout change comes back where the user had it; in the workflow
// wizard the navigator's rectangle stays where the view was opened, on the front frame.
TEST_F(Navigator, aRebuilt100PercentViewReturnsToItsPlaceOutsideTheWizard)
{
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    // 300 widget pixels show an eighth of an inch at 2400 dpi.
    front->setOutResDPI(2400.0, true);
    const CqvRectD frame = front->getAreaInches().boundingRect();
    const CqvPointD frameCentre((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    const CqvPointD place(frame.right - 0.08, frame.bottom - 0.05);
    for (const bool wizardOn : {false, true}) {
        SCOPED_TRACE(wizardOn);
        navigator.showZoomedOverview(CqvRectD(0, 0, 1, 0.5));
        area.zoom().setPreview100AreaInches(frame);
        area.zoom().setPreview100Shown(true);
        area.zoom().changeVisibleAreaInches(
            CqvRectD(place.x - 0.0625, place.y - 0.03125, place.x + 0.0625, place.y + 0.03125));
        // The rectangle where the view was opened, on the frame.
        navigator.setVisibleAreaCentre(frameCentre);
        area.zoom().rememberViewCentre();
        wizard.setActive(wizardOn);
        ASSERT_TRUE(waitUntil([&] { return !front->isBusy() && front->getQueuedRects().isEmpty(); },
            NqvTestEnv::kPatienceMs));
        area.zoom().recentrePreview100OnFrontFrame();
        wizard.setActive(false);
        // An idle frame's output is not asked for again: only a run the rebuild cut short is.
        EXPECT_TRUE(front->getQueuedRects().isEmpty());
        EXPECT_FALSE(front->isBusy());
        ASSERT_TRUE(area.zoom().isPreview100Shown());
        const CqvRectD v = area.zoom().getVisibleAreaInches();
        const CqvPointD centre((v.left + v.right) / 2, (v.top + v.bottom) / 2);
        const CqvPointD expected = wizardOn ? frameCentre : place;
        // The navigator places its rectangle to the pixel: 315 of them over the inch.
        EXPECT_NEAR(centre.x, expected.x, 2.0 / 315);
        EXPECT_NEAR(centre.y, expected.y, 2.0 / 315);
    }
    area.zoom().setPreview100AreaInches(CqvRectD());
    area.zoom().setPreview100Shown(false);
}

// The resolution given back on leaving is the one the frame had when the view was entered,
// whatever it was set to in between.
TEST_F(Navigator, enteringThe100PercentPreviewKeepsTheResolutionThatLeavingGivesBack)
{
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    area.zoom().setSavedOutResolution(0);
    front->setOutResDPI(300.0, true);
    // The 100 % button of the tool bar.
    area.filterActions().slotRegisterFilterAction(QString(), 17);
    EXPECT_EQ(area.zoom().getSavedOutResolution(), 300);
    front->setOutResDPI(1200.0, true);
    area.zoom().leavePreview100(true);
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 300.0);
    area.zoom().setSavedOutResolution(0);
}

TEST_F(Navigator, theZoomSourceTakesTheFrontFramesHighResolutionPixelsOnlyInTheZoomedMode)
{
    zoomIntoTheMiddle();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    // One inch by half an inch at 600 pixels per inch over the zoom area.
    front->setBitmap100(strip(600, 0, 300, 60000, 600.0).release(), CqvRect(0, 0, 600, 300));
    const auto zoomValue = [&](int x, int y) {
        const std::unique_ptr<CqvBitmapBase> source(navigator.zoomSourceCopy());
        return source ? int(at(*source, x, y)[0]) : -1;
    };
    const int before = zoomValue(100, 100);
    ASSERT_NE(before, 60000);
    navigator.setMode(1);
    navigator.updateHighResolution();
    EXPECT_EQ(zoomValue(100, 100), before);
    navigator.setMode(3);
    navigator.updateHighResolution();
    EXPECT_EQ(navigator.zoomImageSize(), QSize(315, 157));
    EXPECT_EQ(zoomValue(100, 100), 60000);

    // New rows land at the top left; only a row outside the rectangle renews the image.
    const QRect r = navigator.rectangle();
    struct Case
    {
        const char* name;
        int row;
        bool renewed;
    };
    const Case cases[] = {{"inside", r.top() + 1, false}, {"above", r.top() - 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 key = navigator.image().cacheKey();
        navigator.insertHighResolutionBitmap(strip(50, 0, 20, 1000).get(), c.row);
        EXPECT_EQ(zoomValue(10, 10), 1000);
        EXPECT_EQ(zoomValue(100, 100), 60000);
        EXPECT_EQ(navigator.image().cacheKey() != key, c.renewed);
    }
}

// The navigator's own rectangle, dragged over the overview of the 100 % area, moves the preview
// but keeps the zoomed picture it was dragged over: the frame's kept 100 % bitmap comes into it
// only when the preview loads that area by itself.
TEST_F(Navigator, aRectangleTheNavigatorAppliesItselfKeepsItsZoomedPicture)
{
    zoomIntoTheMiddle();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    front->setBitmap100(strip(600, 0, 300, 60000, 600.0).release(), CqvRect(0, 0, 600, 300));
    ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5)));
    ASSERT_FALSE(area.zoom().isPreview100Shown());
    const auto zoomValue = [&](int x, int y) {
        const std::unique_ptr<CqvBitmapBase> source(navigator.zoomSourceCopy());
        return source ? int(at(*source, x, y)[0]) : -1;
    };
    const int before = zoomValue(100, 100);
    ASSERT_NE(before, 60000);
    const CqvRectD visible = area.zoom().getVisibleAreaInches();
    const QPoint start = navigator.rectangle().center();
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + QPoint(40, 0));
    send(QEvent::MouseButtonRelease, start + QPoint(40, 0), Qt::NoButton);
    ASSERT_NE(area.zoom().getVisibleAreaInches(), visible) << "the preview moved";
    EXPECT_EQ(zoomValue(100, 100), before);

    EXPECT_TRUE(area.storedPreviews().loadZoomedArea(true, false, false));
    EXPECT_EQ(zoomValue(100, 100), 60000);
}

// A zoomed overview over a preview that has no picture yet holds no zoom source: the navigator
// then says so (0 x 0), stands for no visible area, limits its rectangle as without zoom source
// and lets no high-resolution rows in, as a navigator that never zoomed or was reset does.
TEST_F(Navigator, withoutAZoomSourceTheNavigatorHoldsNoZoomedPictureState)
{
    CqvPreviewArea empty;
    empty.zoom().setAreaInches(CqvRectD(0, 0, 1, 0.5));
    empty.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.125, 0.75, 0.375));
    CqvNavigator bare;
    bare.setPreviewArea(&empty);
    bare.resize(bare.sizeHint());
    EXPECT_EQ(bare.zoomImageSize(), QSize(0, 0)) << "never zoomed";
    bare.showZoomedOverview(CqvRectD(0, 0, 1, 0.5));
    ASSERT_TRUE(bare.isZoomedAreaMode());
    EXPECT_EQ(bare.zoomImageSize(), QSize(0, 0)) << "nothing to cut the zoom source from";
    EXPECT_EQ(bare.visibleAreaInches(), CqvRectD(0, 0, 0, 0));
    // A press centres the (empty) rectangle on the point; without zoom source the limits are
    // 315 x 196, so row 190 is inside them.
    QMouseEvent press(
        QEvent::MouseButtonPress, QPoint(150, 190), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bare, &press);
    EXPECT_EQ(bare.rectangle().top(), 190);
    bare.insertHighResolutionBitmap(strip(50, 0, 20, 1000).get(), 0);
    EXPECT_EQ(bare.zoomSourceCopy(), nullptr);
    bare.setPreviewArea(nullptr);

    // The fixture's navigator over a picture: zoomed, then reset.
    zoomIntoTheMiddle();
    EXPECT_EQ(navigator.zoomImageSize(), QSize(315, 157));
    navigator.reset();
    EXPECT_EQ(navigator.zoomImageSize(), QSize(0, 0)) << "reset";
    EXPECT_EQ(navigator.visibleAreaInches(), CqvRectD(0, 0, 0, 0));
}

// While the 100 % preview is scanned, each strip brings the rows scanned so far into the
// navigator's zoomed picture at full resolution; the rows still to come keep the picture they had,
// rather than the empty rows of the 100 % bitmap. So it is whether the 100 % bitmap starts where
// the zoom area does or a little above and left of it.
TEST_F(Navigator, aHundredPercentPrescanBringsItsScannedRowsIntoTheZoomedPictureAndKeepsTheRest)
{
    struct Case
    {
        const char* name;
        double origin; // inches, both axes
        int margin; // pixels of the 100 % bitmap before the zoom area, both axes
        int rows; // the first strip's scanned rows in the zoomed picture of 157
        int scanned; // the value of the scanned pixels, other than the picture before
    };
    const Case cases[] = {
        {"at the zoom area", 0.0, 0, 32, 60000}, // 60 of 300 rows
        {"above and left of it", -0.01, 6, 31, 40000}, // 60 of the zoom area's 300
    };
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    const auto zoomValue = [&](int x, int y) {
        const std::unique_ptr<CqvBitmapBase> source(navigator.zoomSourceCopy());
        return source ? int(at(*source, x, y)[0]) : -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zoomIntoTheMiddle();
        ASSERT_TRUE(navigator.isZoomedAreaMode());
        const int below = zoomValue(100, 120);
        ASSERT_GT(below, 0);
        ASSERT_NE(below, c.scanned);
        // The zoom area, one inch by half an inch, scanned at 600 pixels per inch.
        const int width = 600 + c.margin, height = 300 + c.margin;
        ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(c.origin, c.origin, 1, 0.5)));
        front->reallocateBitmap100(
            CqvSizeT<int>(width, height), qMakePair(600.0, 600.0), qMakePair(c.origin, c.origin));
        area.prescan().prescan100Started();
        ASSERT_TRUE(area.prescan().isPreview100PrescanRunning());
        const qint64 key = navigator.image().cacheKey();
        area.slotSetBitmapBlock(
            shared(strip(width, 0, 60 + c.margin, c.scanned, 600.0)), CqvRect(0, 0, width, 60 + c.margin));
        EXPECT_EQ(zoomValue(100, 10), c.scanned) << "the scanned rows";
        EXPECT_EQ(zoomValue(100, 120), below) << "the rows still to come";
        // Scanned rows that end outside the visible rectangle's rows show in the navigator at once.
        const QRect r = navigator.rectangle();
        EXPECT_EQ(navigator.image().cacheKey() != key, c.rows < r.top() || c.rows > r.top() + r.height());
        navigator.updateHighResolution();
        EXPECT_EQ(zoomValue(100, 10), c.scanned);
        EXPECT_EQ(zoomValue(100, 120), below)
            << "an update from the 100 % bitmap takes only its scanned rows";
        area.slotSetBitmapBlock(shared(strip(width, 60 + c.margin, height, c.scanned, 600.0)),
            CqvRect(0, 60 + c.margin, width, height));
        EXPECT_EQ(zoomValue(100, 120), c.scanned) << "the whole area scanned";
        area.prescan().prescanCancelled();
    }
}

// A 100 % preview opened again over the frame's kept full-resolution bitmap needs no scan: the
// navigator's zoomed picture takes that bitmap at once instead of keeping the preview's pixels.
TEST_F(Navigator, aHundredPercentPreviewOverTheFramesKeptBitmapBringsItIntoTheZoomedPicture)
{
    zoomIntoTheMiddle();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front);
    front->setBitmap100(strip(600, 0, 300, 60000, 600.0).release(), CqvRect(0, 0, 600, 300));
    const auto zoomValue = [&](int x, int y) {
        const std::unique_ptr<CqvBitmapBase> source(navigator.zoomSourceCopy());
        return source ? int(at(*source, x, y)[0]) : -1;
    };
    ASSERT_NE(zoomValue(100, 100), 60000);
    ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5)));
    area.zoom().setPreview100Shown(true);
    QSignalSpy prescan(&area, &CqvPreviewArea::signalStartImmediatePrescan100);
    EXPECT_TRUE(area.storedPreviews().loadZoomedArea(true, false, false));
    EXPECT_EQ(prescan.count(), 0) << "the kept bitmap serves";
    EXPECT_EQ(zoomValue(100, 100), 60000);
    area.zoom().setPreview100Shown(false);
}

// A new scan area reaches the navigator's orientation: mirrored, the left inch of a 4-inch area
// is drawn at the right of the navigator's image, not where the old 1-inch area would put it.
TEST_F(Navigator, aNewScanAreaGivesTheNavigatorItsExtentForTheMirroring)
{
    area.setRotateAndFlipToWidget(false, true, false, true, false);
    const CqvRectD wide(0, 0, 4, 2);
    area.zoom().setAreaInches(wide);
    EXPECT_EQ(navigator.mapRectToImage(wide, CqvRectD(0, 0, 1, 1), QSize(400, 200), true), QRectF(300, 0, 100, 100));
    area.setRotateAndFlipToWidget(false, false, false, true, false);
}

TEST_F(Navigator, aNewWidgetOrientationReachesTheNavigatorWhenAskedAndRenewsTheOrientationLabel)
{
    QSignalSpy labels(&area, &CqvPreviewArea::signalSetDensiORLabel);
    area.setRotateAndFlipToWidget(true, false, false, false, false);
    EXPECT_EQ(navigator.orientedSize(QSize(2, 1)), QSize(2, 1));
    area.setRotateAndFlipToWidget(true, false, false, true, false);
    EXPECT_EQ(navigator.orientedSize(QSize(2, 1)), QSize(1, 2));
    EXPECT_EQ(labels.count(), 2);
}

namespace {
// A frame over the preview whose gradation darkens the mid-tones: its processed look differs
// from the preview under it.
class NavigatorComposition : public CqvFrameListTest
{
protected:
    CqvPreviewArea area;
    CqvNavigator navigator;
    CqvScanFrame* a = nullptr;
    CqvScanFrame* b = nullptr;

    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        // A display gamma apart from the preview's, so that the display preparation shows.
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        gamma = o.getGamma();
        o.setGamma(1.6);
        setUpScriptedPreview(area, kWidth, kHeight);
        a = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0), QStringLiteral("A"), 0.6f);
        b = chainFrame(CqvRotatedRectD(0.6, 0.1, 0.9, 0.4, 0.0), QStringLiteral("B"), 0.6f);
        area.addScanFrame(a, true);
        area.addScanFrame(b, true);
        QSignalSpy aRendered(a, &CqvScanFrame::signalOutBitmapChanged);
        QSignalSpy bRendered(b, &CqvScanFrame::signalOutBitmapChanged);
        area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 30000)), CqvRect(0, 0, kWidth, kHeight));
        // both frames' processed looks by their own signals: a rendering under way can slip
        // between the two looks of settle on a loaded machine
        ASSERT_TRUE(waitUntil([&] { return !aRendered.isEmpty() && !bRendered.isEmpty(); }, NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(settle(area));
        navigator.setPreviewArea(&area);
        area.navigator().setNavigator(&navigator);
        area.navigator().buildNavigatorOverview(1);
        // A source of the preview's size in the overview, at a gamma of its own.
        auto source = strip(315, 0, 157, 30000);
        source->setGamma(kSourceGamma);
        navigator.setSourceBitmap(source.release());
    }
    static constexpr float kSourceGamma = 1.0f;
    void TearDown() override
    {
        area.navigator().setNavigator(nullptr);
        CqvSingleton<CqvFilterOptions>::instance().setGamma(gamma);
        CqvFrameListTest::TearDown();
    }
    double gamma = 2.2;
    // The red channel at the centre of the frame's place in a navigator bitmap, and in the display.
    int inImage(const CqvBitmapBase& bitmap, const CqvScanFrame* frame) const
    {
        const QPointF c = navigator.frameRectInImage(frame).center();
        return at(bitmap, int(c.x()), int(c.y()))[0];
    }
    // The preview's value as the navigator prepares it for display, where no frame is, for a
    // source of that gamma (the scripted preview has none: 0 leaves it as it is).
    int prepared(float sourceGamma) const
    {
        auto one = strip(1, 0, 1, 30000);
        one->setGamma(sourceGamma);
        applyGammaToBitmap(one.get(), CqvSingleton<CqvFilterOptions>::instance().getGamma(), one->getGamma());
        if (needsConversionToWorkingProfile(one.get(), b->getFilmType())) applyInputConversionToBitmap(one.get());
        return at(*one, 0, 0)[0];
    }
    int shown(const CqvScanFrame* frame) const
    {
        std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
        const CqvRect r = frame->getPixelRect(true);
        return at(*out, (r.left + r.right) / 2, (r.top + r.bottom) / 2)[0];
    }
};
} // namespace

// The overview shows every frame as it will look: the other frames with their own processed
// pixels, the front frame run through the navigator's reduced copy of its chain; a frame that
// comes to the front leaves its place to the chain, and the one before takes its own look.
TEST_F(NavigatorComposition, otherFramesShowTheirProcessedLookAndTheFrontFrameGoesThroughTheChain)
{
    ASSERT_EQ(area.getFrontFrame(), b);
    const int preview = prepared(kSourceGamma);
    ASSERT_GT(std::abs(preview - 30000), 1000) << "prepared for display, the preview changes";
    ASSERT_LT(shown(a), preview - 1000) << "the chain darkens";
    navigator.composeThumbnails();
    std::unique_ptr<CqvBitmapBase> composed(navigator.composedBitmapForDisplay());
    ASSERT_TRUE(composed);
    EXPECT_EQ(navigator.frameThumbnailCount(), 1) << "the front frame has no cached look";
    EXPECT_NEAR(inImage(*composed, a), shown(a), 2);
    EXPECT_NEAR(inImage(*composed, b), preview, 2) << "the front frame's place shows the preview";
    EXPECT_NEAR(at(*composed, 150, 140)[0], preview, 2) << "outside the frames";

    std::unique_ptr<CqvBitmapBase> withFront(area.navigator().getNavigatorFrontFrameBitmap());
    ASSERT_TRUE(withFront);
    EXPECT_NEAR(inImage(*withFront, b), shown(b), 2);
    EXPECT_NEAR(inImage(*withFront, a), shown(a), 2);

    // A comes to the front.
    area.activateScanFrame(a, false);
    ASSERT_EQ(navigator.frontFrame(), a);
    EXPECT_EQ(navigator.frameThumbnailCount(), 0);
    navigator.composeThumbnails();
    composed.reset(navigator.composedBitmapForDisplay());
    EXPECT_NEAR(inImage(*composed, b), shown(b), 2);
    EXPECT_NEAR(inImage(*composed, a), preview, 2);

    // A frame that goes takes its cached look along.
    area.deleteScanFrame(area.indexOfScanFrame(b));
    EXPECT_EQ(navigator.frameThumbnailCount(), 0);
}

// Mode 2 hands the navigator the composed overview with the processed front frame and the
// frame outlines.
TEST_F(NavigatorComposition, theFrontFrameOverviewReachesTheNavigatorWithItsOutlines)
{
    area.navigator().setNavigatorMode(2);
    ASSERT_EQ(navigator.mode(), 2);
    QSize size;
    CqvRectD rect;
    const QImage image = area.navigator().getNavigatorFrontFrameOverviewImage(QPixmap(), size, rect);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(315, 157));
    EXPECT_EQ(rect.right, 1.0);
    area.navigator().updateNavigatorImage(QPixmap(), true);
    const QImage shownImage = navigator.image().toImage();
    ASSERT_EQ(shownImage.size(), QSize(315, 157));
    const QPointF inB = navigator.frameRectInImage(b).center();
    const QPointF outside(150, 140);
    EXPECT_LT(qRed(shownImage.pixel(inB.toPoint())), qRed(shownImage.pixel(outside.toPoint()))) << "B darker";
    navigator.resize(navigator.sizeHint());
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(navigator.grab().save(QStringLiteral(QV_SCREENS_DIR "/navigator-front-frame.png")));
}

// Zoomed onto the front frame, the navigator shows the preview under the zoom area with the
// front frame processed at its place, and outlines drawn in the zoom area's coordinates.
TEST_F(NavigatorComposition, theZoomedModeShowsTheZoomAreaWithTheProcessedFrontFrame)
{
    area.navigator().showNavigatorFrontFrameOverview();
    ASSERT_TRUE(navigator.isZoomedAreaMode());
    std::unique_ptr<CqvBitmapBase> zoomed(navigator.frontFrameZoomBitmap());
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(QSize(zoomed->getWidth(), zoomed->getHeight()), navigator.zoomImageSize());
    EXPECT_NEAR(inImage(*zoomed, b), shown(b), 2);
    EXPECT_NEAR(at(*zoomed, 0, 0)[0], prepared(area.bitmaps().getPreviewGamma()), 2) << "the margin around the frame shows the preview";
    QSize size;
    CqvRectD rect;
    const QImage image = area.navigator().getNavigatorZoomImage(size, rect);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(rect, navigator.zoomArea());
    EXPECT_EQ(size, navigator.zoomImageSize());
    area.navigator().updateNavigatorImage(QPixmap(), true);
    EXPECT_EQ(navigator.image().size(), navigator.zoomImageSize());
}

namespace {
// The frame's thumbnail threads.
QList<QThread*> thumbnailThreads(const CqvScanFrame* frame)
{
    QList<QThread*> threads;
    for (QThread* thread : frame->findChildren<QThread*>())
        if (thread->objectName().startsWith(QLatin1String("CqvCreateThumbnailThread_"))) threads << thread;
    return threads;
}

// Every thumbnail of the frame asked for so far is rendered and handed over: the run under way
// ends, its hand-over may start the one request waiting, and that one ends and is handed over.
void finishThumbnails(const CqvScanFrame* frame)
{
    for (int round = 0; round < 2; ++round) {
        for (QThread* thread : thumbnailThreads(frame)) thread->wait();
        QCoreApplication::processEvents();
    }
}

// The red at the centre of a thumbnail; -1 for none.
int centreRed(const QImage& image)
{
    return image.isNull() ? -1 : qRed(image.pixel(image.width() / 2, image.height() / 2));
}
} // namespace

// The zoomed navigator follows the front frame's new look, and so do the frame's picture in the
// job list and its newest history entry, which still waits for its picture; the other modes
// leave both as they are.
TEST_F(NavigatorComposition, theZoomedModeRenewsTheFrontFramesJobListAndHistoryPictures)
{
    ASSERT_EQ(area.getFrontFrame(), b);
    const int row = area.getGlobalFrameListIndex(b);
    ASSERT_GE(row, 0) << "a frame of the job list";
    b->undo().pushUndoCommand(new CqvUndoCommand_FilterParam(
        b, QIcon(), kHistoryGradation, QStringLiteral("control"), CqvParameterSet(), CqvParameterSet()));
    ASSERT_TRUE(b->thumbnails().getHistThumbWanted());
    const QUndoStack* stack = b->getUndoStack();
    const auto* newest = dynamic_cast<const CqvUndoCommand_Base*>(stack->command(stack->count() - 1));
    ASSERT_NE(newest, nullptr);
    ASSERT_TRUE(settle(area));
    finishThumbnails(b);
    // Dark: neither the preview's grey nor the marker below.
    b->setOutBitmap(strip(kWidth, 0, kHeight, 1000).release(), QRegion(0, 0, kWidth, kHeight));

    QImage marker(70, 70, QImage::Format_RGB32);
    marker.fill(Qt::white);
    frameList().setEntryThumbnail(row, marker);
    const qint64 historyPicture = newest->getThumbnail().cacheKey();
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::gray);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        navigator.setMode(mode);
        area.navigator().updateNavigatorImage(pixmap, true);
        finishThumbnails(b);
        EXPECT_EQ(frameList().entryThumbnail(row), marker);
        EXPECT_EQ(newest->getThumbnail().cacheKey(), historyPicture);
    }

    area.navigator().showNavigatorFrontFrameOverview();
    ASSERT_TRUE(navigator.isZoomedAreaMode());
    area.navigator().updateNavigatorImage(QPixmap(), true);
    const auto dark = [](const QImage& image) { return centreRed(image) >= 0 && centreRed(image) < 60; };
    EXPECT_TRUE(waitUntil([&] { return dark(frameList().entryThumbnail(row)); }))
        << centreRed(frameList().entryThumbnail(row));
    EXPECT_TRUE(waitUntil([&] { return dark(newest->getThumbnail()); })) << centreRed(newest->getThumbnail());
}

// The zoomed navigator is drawn again with every redraw of the preview: a burst of them renders
// the front frame's picture once more after the run under way, not once for each redraw, also
// when each run ends before the next redraw comes.
TEST_F(NavigatorComposition, aBurstOfZoomedNavigatorImagesRendersTheFrontFramesPictureOnceMore)
{
    area.navigator().showNavigatorFrontFrameOverview();
    ASSERT_TRUE(navigator.isZoomedAreaMode());
    const int row = area.getGlobalFrameListIndex(b);
    ASSERT_GE(row, 0);
    area.navigator().updateNavigatorImage(QPixmap(), true);
    ASSERT_TRUE(settle(area));
    finishThumbnails(b);
    QThread* jobList = nullptr;
    for (QThread* thread : thumbnailThreads(b))
        if (thread->objectName().endsWith(QLatin1String("_1"))) jobList = thread;
    ASSERT_NE(jobList, nullptr);
    std::atomic<int> runs {0};
    QObject::connect(jobList, &QThread::started, jobList, [&] { ++runs; }, Qt::DirectConnection);

    b->setOutBitmap(strip(kWidth, 0, kHeight, 1000).release(), QRegion(0, 0, kWidth, kHeight));
    for (int i = 0; i < 5; ++i) {
        area.navigator().updateNavigatorImage(QPixmap(), true);
        // No event in between: the run's hand-over is still on its way when the next one comes.
        jobList->wait();
    }
    finishThumbnails(b);
    EXPECT_EQ(runs.load(), 2);
    const int red = centreRed(frameList().entryThumbnail(row));
    EXPECT_TRUE(red >= 0 && red < 60) << "the newest look: " << red;
}

// Zoomed into a part of the preview, the navigator still shows the whole picture with the front
// frame at its place: the frame comes from the picture kept from before the zoom, not from the
// zoomed preview bitmap, which holds another part and would repeat it from its mirrored edges.
TEST_F(NavigatorComposition, zoomedIntoThePreviewTheFrontFrameShowsItsOwnPartOfThePicture)
{
    // A dark patch in the upper left of B: the one place that tells where a cut came from.
    const QRect patch(190, 40, 25, 30);
    auto picture = strip(kWidth, 0, kHeight, 30000, 300.0);
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const auto p = NqvTestBitmaps::pixel(*picture, x, y);
            for (int c = 0; c < 3; ++c) p[c] = 5000;
        }
    area.slotSetBitmapBlock(shared(std::move(picture)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    area.navigator().setNavigatorMode(2);
    QSize size;
    CqvRectD rect;
    const QImage whole = area.navigator().getNavigatorFrontFrameOverviewImage(QPixmap(), size, rect);
    ASSERT_FALSE(whole.isNull());
    const QRect inB = navigator.frameRectInImage(b).toAlignedRect() & whole.rect();
    ASSERT_FALSE(inB.isEmpty());
    // The patch's centre where the frame's place in the image has it.
    const CqvRect inPreview = b->getPixelRect(true);
    const QRectF place = navigator.frameRectInImage(b);
    const QPoint patchCentre(
        qRound(place.left() + place.width() * (patch.center().x() - inPreview.left) / inPreview.width()),
        qRound(place.top() + place.height() * (patch.center().y() - inPreview.top) / inPreview.height()));
    ASSERT_LT(qRed(whole.pixel(patchCentre)) + 40, qRed(whole.pixel(inB.bottomRight() - QPoint(3, 3))))
        << "the patch shows in the frame before the zoom";

    // A rubber band over the right half: the picture of the whole area is kept and the preview
    // bitmap becomes the zoomed part (flat and light here), which cuts through B.
    area.storedPreviews().keepUnzoomedBitmaps();
    area.zoom().changeVisibleAreaInches(CqvRectD(0.5, 0.05, 0.9, 0.25));
    ASSERT_TRUE(area.zoom().isZoomed(0.0));
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 50000, 750.0)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    area.navigator().setNavigatorMode(2);
    const QImage zoomed = area.navigator().getNavigatorFrontFrameOverviewImage(QPixmap(), size, rect);
    ASSERT_EQ(zoomed.size(), whole.size());
    int largest = 0;
    QPoint worst;
    for (int y = inB.top(); y <= inB.bottom(); ++y)
        for (int x = inB.left(); x <= inB.right(); ++x) {
            const QRgb was = whole.pixel(x, y), is = zoomed.pixel(x, y);
            const int d = std::max({std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)),
                std::abs(qBlue(was) - qBlue(is))});
            if (d > largest) {
                largest = d;
                worst = QPoint(x, y);
            }
        }
    EXPECT_LE(largest, 2) << "the front frame differs at " << worst.x() << ", " << worst.y();
}

namespace {
// The navigator's control given a chain of the filters with these settings, in this order.
void installNavigatorChain(CqvNavigator& navigator, const std::vector<std::pair<EqvFilterTypeId, CqvParameterSet>>& chain)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    for (const auto& [type, settings] : chain) {
        QString id;
        settings.getString(filterNameKey, id);
        insertProcessItem(makeDefaultProcessItem(id), QLatin1String(endMarker), list);
        filters.emplace_back(int(type), settings);
    }
    navigator.slotSetProcessListAndFilters(list, filters);
}

CqvParameterSet colourToGrey(bool convert)
{
    CqvParameterSet set;
    set.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvMzwr"));
    set.setValue("Convert", convert);
    return set;
}
} // namespace

// A grey front frame's colour-to-grey step writes into the grey companion that comes back into
// the thumbnail: grey where the thumbnail was red. Switched off, the companion goes and the
// colour stays; at a bit depth of 1 only black and white are left.
TEST_F(Navigator, aGreyFrontFramesThumbnailTurnsGreyThroughItsCompanion)
{
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->setColorMode(1, 16);
    ASSERT_EQ(front->getColorMode(), 1);
    // Orange growing brighter to the right, with no blue.
    auto red = NqvTestBitmaps::makeBitmap<RGB16>(40, 20, EqvColorMode_RGB);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            auto p = NqvTestBitmaps::pixel(*red, x, y);
            p[0] = static_cast<unsigned short>(1000 + x * 1600);
            p[1] = static_cast<unsigned short>(p[0] / 2);
            p[2] = 0;
        }
    const auto channelsEqual = [](const RGB16& p) { return p[0] == p[1] && p[1] == p[2]; };

    installNavigatorChain(navigator, {{EqvFilterTypeId_MZWR, colourToGrey(true)}});
    std::unique_ptr<CqvBitmapBase> grey(navigator.runFrontFrameChain(*red));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->getColorMode(), EqvColorMode_RGB) << "the thumbnail keeps its kind";
    EXPECT_EQ(grey->getSize(), red->getSize());
    for (int x : {0, 20, 39}) {
        EXPECT_TRUE(channelsEqual(at(*grey, x, 10))) << x;
        EXPECT_GT(at(*grey, x, 10)[0], 0) << "orange has a grey value" << x;
    }
    EXPECT_LT(at(*grey, 0, 10)[0], at(*grey, 39, 10)[0]) << "brighter orange, lighter grey";

    installNavigatorChain(navigator, {{EqvFilterTypeId_MZWR, colourToGrey(false)}});
    std::unique_ptr<CqvBitmapBase> colour(navigator.runFrontFrameChain(*red));
    ASSERT_TRUE(colour);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(at(*colour, 20, 10)[c], at(*red, 20, 10)[c]) << c;

    front->setColorMode(1, 1);
    installNavigatorChain(navigator, {{EqvFilterTypeId_MZWR, colourToGrey(true)}});
    std::unique_ptr<CqvBitmapBase> lineArt(navigator.runFrontFrameChain(*red));
    ASSERT_TRUE(lineArt);
    bool black = false, white = false;
    for (int x = 0; x < 40; ++x) {
        const RGB16 p = at(*lineArt, x, 10);
        EXPECT_TRUE(channelsEqual(p) && (p[0] == 0 || p[0] == 65535)) << x << ": " << p[0];
        black = black || p[0] == 0;
        white = white || p[0] == 65535;
    }
    EXPECT_TRUE(black && white);
}

// The clone tool in the navigator's chain paints onto its cached result while its input stays
// the same: a later run paints only the points added since. A step switched in the clone
// protocol, or a stroke taken back, starts it again from the input.
TEST_F(Navigator, theCloneToolContinuesFromItsCachedResultUntilTheProtocolChanges)
{
    using namespace NqvCloneToolFixtures;
    using NqvTestBitmaps::pixel;
    SqvCloneUndoPath first = stroke({{0.5, 0.3}, {0.7, 0.3}}, {0.5, 0.9}, 0.05f, 0.9f, 1.0f);
    SqvListedCloneMask listed(QStringLiteral("NavigatorClone"), {first});
    CqvParameterSet settings = cloneSettings(listed.id, CqvRectD(0.0, 0.0, 2.0, 1.2));
    settings.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvCloneTool"));
    installNavigatorChain(navigator, {{EqvFilterTypeId_CloneTool, settings}});
    // 200 x 120 pixels at 100 dpi: one pixel is 0.01 inch.
    const auto input = makePatternBitmap<RGB16>(200, 120, 100.0);
    const auto sameAsInput = [&](const CqvBitmapBase& b, int x, int y, int fromX, int fromY) {
        const RGB16 p = at(b, x, y), q = pixel(*input, fromX, fromY);
        return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    };

    std::unique_ptr<CqvBitmapBase> once(navigator.runFrontFrameChain(*input));
    ASSERT_TRUE(once);
    EXPECT_TRUE(sameAsInput(*once, 60, 30, 60, 90)) << "the stroke copies from 0.6 inch below";
    EXPECT_TRUE(sameAsInput(*once, 155, 30, 155, 30)) << "not yet painted there";
    ASSERT_NE(navigator.cloneToolCache(), nullptr);

    // A pixel only the old points cover is marked in the cache; the stroke grows far away.
    auto& cache = const_cast<Bitmap16&>(static_cast<const Bitmap16&>(*navigator.cloneToolCache()));
    const unsigned short marker = 12345;
    pixel(cache, 60, 30)[0] = marker;
    first.points.push_back({1.5, 0.3});
    first.points.push_back({1.6, 0.3});
    listed.mask()->setUndoPaths({first});
    std::unique_ptr<CqvBitmapBase> twice(navigator.runFrontFrameChain(*input));
    ASSERT_TRUE(twice);
    EXPECT_EQ(at(*twice, 60, 30)[0], marker) << "the old points are not painted again";
    EXPECT_TRUE(sameAsInput(*twice, 155, 30, 155, 90)) << "the new points are";

    // The protocol toggled: the cache goes, and everything is painted from the input again.
    emit CqvMaskList::instance().signalCloneProtocolToggled();
    EXPECT_EQ(navigator.cloneToolCache(), nullptr);
    std::unique_ptr<CqvBitmapBase> again(navigator.runFrontFrameChain(*input));
    ASSERT_TRUE(again);
    EXPECT_TRUE(sameAsInput(*again, 60, 30, 60, 90));
    EXPECT_TRUE(sameAsInput(*again, 155, 30, 155, 90));

    // A stroke taken back: the cache showing it is not continued.
    auto& next = const_cast<Bitmap16&>(static_cast<const Bitmap16&>(*navigator.cloneToolCache()));
    pixel(next, 155, 30)[0] = marker;
    first.points.resize(2);
    listed.mask()->setUndoPaths({first});
    std::unique_ptr<CqvBitmapBase> undone(navigator.runFrontFrameChain(*input));
    ASSERT_TRUE(undone);
    EXPECT_TRUE(sameAsInput(*undone, 155, 30, 155, 30)) << "the taken-back points are gone";
    EXPECT_TRUE(sameAsInput(*undone, 60, 30, 60, 90));
}
