// The display image of the preview: it follows the display bitmap block by block, is renewed
// whole when the view's orientation changes, is drawn only on the main thread, and the dragged
// 100 % preview keeps its display over blank cached blocks. Also the pixel reading and the
// infrared offsets of the front frame.
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterAlignment.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvPreviewDrawTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "qvTestLog.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QDir>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace NqvPreviewTest;
using namespace NqvPreviewDrawTest;

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;

// 1 × 0.5 inches at 300 × 150 pixels with a front frame over part of it; every chain empty.
void setUpPreview(CqvPreviewArea& area)
{
    setUpScriptedPreview(area, kWidth, kHeight);
    area.addScanFrame(chainFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.4, 0.0), QStringLiteral("A")), true);
}

// The same preview shown 1:1 in the widget.
void showPreview(CqvPreviewArea& area, CqvPreviewWidget& widget)
{
    setUpPreview(area);
    showImageOfSize(widget, QSize(kWidth, kHeight));
    area.mouse().setPreviewWidget(&widget);
}

// The display bitmap as a whole, converted as the monitor image is without colour matching.
QImage wholeConversion(const CqvPreviewArea& area)
{
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    return out ? out->toQImage(0) : QImage();
}

bool sameImages(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class PreviewDisplay : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        // The expected images are plain conversions; a scanning window opened by an earlier
        // test in this program leaves the stored monitor matching switched on.
        CqvSingleton<CqvFilterOptions>::instance().setCMSMonitorMatch(EqvCMSMonitorMatch_none);
    }
};
} // namespace

TEST_F(PreviewDisplay, stripsOfAPrescanReachTheDisplayImageAsTheWholeBitmapWouldConvert)
{
    CqvPreviewArea area;
    CqvPreviewWidget widget;
    showPreview(area, widget);
    const qint64 before = widget.pixmap().cacheKey();
    // Strips of 16 rows, each converted and placed on its own.
    for (int top = 0; top < kHeight; top += 16) {
        const int bottom = std::min(top + 16, kHeight);
        area.slotSetBitmapBlock(shared(strip(kWidth, top, bottom)), CqvRect(0, top, kWidth, bottom));
    }
    ASSERT_TRUE(settle(area));
    const QImage expected = wholeConversion(area);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(sameImages(area.getDisplayImageCopy(), expected));
    EXPECT_TRUE(sameImages(area.display().getMonitorImageCopy(), expected));
    // The widget shows the display image with the frame on it.
    EXPECT_NE(widget.pixmap().cacheKey(), before);
    EXPECT_EQ(widget.pixmap().size(), expected.size());
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewDisplay, aFrameWhoseSettingsChangedIsDrawnAgainFrontOrNot)
{
    CqvPreviewArea area;
    CqvPreviewWidget widget;
    showPreview(area, widget);
    area.addScanFrame(chainFrame(CqvRotatedRectD(0.65, 0.1, 0.9, 0.4, 0.0), QStringLiteral("B")), true);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    // Settings copied into a frame announce its new dimensions on the frame itself, not
    // through the editor; the frame behind as well as the front frame is outlined anew.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const qint64 before = widget.pixmap().cacheKey();
        emit area.getScanFrame(index)->signalDimensionsChanged();
        EXPECT_NE(widget.pixmap().cacheKey(), before);
    }
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewDisplay, aBlockUpdateAfterTheViewTurnedRenewsTheWholeDisplayImage)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    ASSERT_EQ(area.getDisplayImageCopy().size(), QSize(kWidth, kHeight));

    area.slotSetRotateToWidget(true);
    area.slotSetFlipHToWidget(true);
    area.display().updateOutBitmapDisplay(CqvRect(10, 10, 20, 20), false);
    const QImage turned = wholeConversion(area).transformed(
        QImage::trueMatrix(area.zoom().getOrientationTransform(), kWidth, kHeight));
    EXPECT_EQ(area.getDisplayImageCopy().size(), QSize(kHeight, kWidth));
    EXPECT_TRUE(sameImages(area.getDisplayImageCopy(), turned));

    // A widget showing the preview at twice its size gets the display image at that size, and
    // keeps that size through further renewals.
    CqvPreviewWidget widget;
    showImageOfSize(widget, QSize(2 * kHeight, 2 * kWidth));
    area.mouse().setPreviewWidget(&widget);
    for (int i = 0; i < 2; ++i) {
        area.display().updateDisplayImage(CqvRect(0, 0, kWidth, kHeight), false, false);
        EXPECT_EQ(area.getDisplayImageCopy().size(), QSize(2 * kHeight, 2 * kWidth));
        EXPECT_EQ(widget.pixmap().size(), QSize(2 * kHeight, 2 * kWidth));
    }
    area.mouse().setPreviewWidget(nullptr);
    // Turning back renews the whole display image, unturned; empty rectangles then change nothing.
    area.slotSetRotateToWidget(false);
    ASSERT_EQ(area.getDisplayImageCopy().size(), QSize(kWidth, kHeight));
    area.slotSetFlipHToWidget(false);
    area.display().updateDisplayImage(CqvRect(0, 0, 0, 5), false, false);
    area.display().updateOutBitmapDisplay(CqvRect(5, 5, 5, 9), false);
    EXPECT_EQ(area.getDisplayImageCopy().size(), QSize(kWidth, kHeight));
}

TEST_F(PreviewDisplay, anUpdateFromAnotherThreadChangesTheImagesButOnlyTheMainThreadDraws)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    CqvPreviewWidget widget;
    area.mouse().setPreviewWidget(&widget);
    area.slotSetRotateToWidget(true);
    const qint64 before = widget.pixmap().cacheKey();
    std::thread worker([&] { area.display().updateOutBitmapDisplay(CqvRect(0, 0, 8, 8), false); });
    worker.join();
    EXPECT_EQ(widget.pixmap().cacheKey(), before);
    EXPECT_EQ(area.getDisplayImageCopy().size(), QSize(kHeight, kWidth));
    area.drawScanFrames(false, false);
    EXPECT_NE(widget.pixmap().cacheKey(), before);
    EXPECT_EQ(widget.pixmap().size(), QSize(kHeight, kWidth));
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewDisplay, draggingThe100PercentPreviewShowsCachedBlocksUnlessTheyAreBlank)
{
    struct Case { const char* name; int fill; bool shown; };
    const Case cases[] = {{"blank black block", 0, false}, {"blank white block", 65535, false}, {"pattern", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvPreviewArea area;
        setUpPreview(area);
        area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 20000)), CqvRect(0, 0, kWidth, kHeight));
        ASSERT_TRUE(settle(area));
        const QImage before = area.getDisplayImageCopy();
        ASSERT_FALSE(before.isNull());

        // The cached back frame at 300 dpi over the 100 % area, dragged to its whole extent.
        auto cached = strip(kWidth, 0, kHeight, c.fill, 300.0);
        const QImage cachedImage = cached->toQImage(0);
        area.bitmaps().getBitmapCache().setBackFrameBitmap(cached.release());
        area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5));
        area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0, 0, 1, 0.5));
        area.zoom().setPreview100Dragging(true);
        CqvLogCapture log;
        area.collect().collectBlock(CqvRect(0, 0, kWidth, kHeight), false);
        const bool ignored = log.lines().contains(QStringLiteral("qvDebug: Ignoring final block because it is black"));
        EXPECT_EQ(ignored, !c.shown);
        EXPECT_TRUE(sameImages(area.getDisplayImageCopy(), c.shown ? cachedImage : before));
        area.zoom().setPreview100Dragging(false);
    }
}

// A dragged view smaller than the widget can show at twice the scanner's highest resolution is
// widened as the cached 100 % view is: the cached block of the widened area is shown.
TEST_F(PreviewDisplay, aDraggedViewBeyondTheScannersResolutionShowsTheWidenedArea)
{
    CqvPreviewArea area;
    CqvPreviewWidget widget;
    showPreview(area, widget);
    CqvBitmapHead head;
    head.parameterSet().setValue("SupportedResolutions", std::vector<int> {150});
    head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(1000, 1000));
    head.parameterSet().setValue("UnitDivisor", 100);
    area.getScannerHelper().setup(head);
    ASSERT_EQ(area.getMaxScannerResolution(), 150);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 20000)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));

    // A quarter by an eighth of an inch in a 300 x 150 widget: at 300 pixels per inch (twice 150)
    // the widget shows half an inch by a quarter, so the view widens to (0, 0, 0.5, 0.25).
    auto cached = strip(kWidth, 0, kHeight, -1, 300.0);
    const int expected = int(cached->toQImage(0).pixelColor(100, 50).red());
    ASSERT_NE(expected, strip(kWidth, 0, kHeight, 20000)->toQImage(0).pixelColor(100, 50).red());
    area.bitmaps().getBitmapCache().setBackFrameBitmap(cached.release());
    area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5));
    area.zoom().setTemporaryVisibleAreaInches(CqvRectD(0, 0, 0.25, 0.125));
    area.zoom().setPreview100Dragging(true);
    area.collect().collectBlock(CqvRect(0, 0, kWidth, kHeight), false);
    area.zoom().setPreview100Dragging(false);
    const std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->toQImage(0).pixelColor(100, 50).red(), expected) << "the block of the widened area";
    area.mouse().setPreviewWidget(nullptr);
}

// A resized widget gets a display image rebuilt over the whole preview and redrawn, unless
// resize updates are blocked or the next one is to be skipped (that one only).
TEST_F(PreviewDisplay, aResizedWidgetRebuildsTheDisplayImageUnlessBlockedOrSkipped)
{
    CqvPreviewArea area;
    CqvPreviewWidget widget;
    showPreview(area, widget);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    const auto resized = [&](int grow) {
        const qint64 before = widget.pixmap().cacheKey();
        QResizeEvent event(QSize(kWidth + grow, kHeight + grow), widget.size());
        QApplication::sendEvent(&widget, &event);
        return widget.pixmap().cacheKey() != before;
    };
    widget.setResizeUpdatesBlocked(true);
    EXPECT_FALSE(resized(10)) << "blocked";
    widget.setResizeUpdatesBlocked(false);
    widget.skipNextResizeUpdate();
    EXPECT_FALSE(resized(20)) << "skipped";
    EXPECT_TRUE(resized(30)) << "only the next one is skipped";
    EXPECT_TRUE(sameImages(area.getDisplayImageCopy(), wholeConversion(area)));
    area.mouse().setPreviewWidget(nullptr);
}

TEST_F(PreviewDisplay, readPixelAveragesTheSquareInsideTheReceivedRowsOnly)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, 80)), CqvRect(0, 0, kWidth, 80));
    ASSERT_TRUE(settle(area));
    // The rows count as received up to the filter border above the strip's end.
    const int lastRow = area.bitmaps().getInBitmapValidRegion().boundingRect().bottom();
    ASSERT_GT(lastRow, 25);
    // Radius 3 is a 5 × 5 square round pixel (100, 10).
    double sums[3] = {0, 0, 0};
    for (int y = 8; y <= 12; ++y)
        for (int x = 98; x <= 102; ++x)
            for (int ch = 0; ch < 3; ++ch) sums[ch] += patternPixel(x, y)[ch];
    CqvPixelT<unsigned short, 4, 65535> pixel, out;
    ASSERT_TRUE(area.bitmaps().readPixel(pixel, QPointF(100.5 / kWidth, 10.5 / kWidth), 3, false, &out));
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(pixel[ch], sums[ch] / 25.0, 1.0) << ch;
        // The display bitmap holds the same pixels through empty chains.
        EXPECT_NEAR(out[ch], sums[ch] / 25.0, 1.0) << ch;
    }
    struct Case { double x; double y; int radius; bool read; };
    const Case cases[] = {
        {100.5, lastRow - 1.5, 3, true}, // ends on the last received row
        {100.5, lastRow - 0.5, 3, false}, // reaches a row not received
        {1.5, 10.5, 3, false},            // leaves the bitmap on the left
        {0.5, 0.5, 0, true},     // radius below 1 reads one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.bitmaps().readPixel(pixel, QPointF(c.x / kWidth, c.y / kWidth), c.radius, false), c.read) << c.x << ", " << c.y;
}

TEST_F(PreviewDisplay, infraredOffsetsComeNegatedFromTheManualSettingsElseFromTheAlignment)
{
    // The alignment filter itself keeps and reports its offsets ("count x y").
    auto& filterList = CqvSingleton<CqvFilterList>::instance();
    filterList.registerFilter<CqvFilterAlignment>(EqvFilterTypeId_Alignment);
    CqvPreviewArea area;
    setUpPreview(area);
    struct Case { const char* name; bool manual; const char* alignment; int x; int y; };
    const Case cases[] = {
        {"manual", true, "1 7 -2", -5, 3},
        {"alignment", false, "1 7 -2", 7, -2},
        // Without a point the values read from the defect filter stay.
        {"no alignment point", false, "0", 5, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvParameterSet settings;
        settings.setValue("iQLR_UseManualOffset", c.manual);
        settings.setValue("iQLR_ManualColOffset", 5);
        settings.setValue("iQLR_ManualRowOffset", -3);
        CqvProcessList list;
        CqvFilterSettingsList filters;
        filters.emplace_back(int(EqvFilterTypeId_IQLR1), settings);
        CqvParameterSet alignment;
        alignment.setValue("Alignment_OffsetsIQLR", QString::fromLatin1(c.alignment));
        NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvAlignmentIQLR"), EqvFilterTypeId_Alignment, alignment);
        area.getFrontFrame()->getControl()->setProcessListAndFilters(list, filters);
        int x = 99, y = 99;
        area.getIROffsetsForFrontFrame(x, y, 100, 100);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    NqvProcessTest::registerStepFilters();
}

TEST_F(PreviewDisplay, screenOfAGradientPrescanWithThreeFramesAtTheViewsSize)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setVisualiseAutoFrameInset(true);
    CqvPreviewArea area;
    setUpScriptedPreview(area, kWidth, kHeight);
    CqvScanFrame* second = chainFrame(CqvRotatedRectD(0.55, 0.08, 0.9, 0.3, 0.0), QStringLiteral("B"));
    second->geometry().setRotationState(1);
    second->geometry().setFlipH(true);
    CqvScanFrame* third = chainFrame(CqvRotatedRectD(0.6, 0.33, 0.85, 0.46, 8.0), QStringLiteral("C"));
    third->geometry().setFlipV(true);
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.06, 0.07, 0.46, 0.43, 0.0), QStringLiteral("A"));
    front->scanType().setAutoFocusToCentre(1, true);
    area.addScanFrame(front, true);
    area.appendScanFrame(second, true);
    area.appendScanFrame(third, true);
    area.activateScanFrame(front, false);
    // The widget shows the preview at twice its size, in its own frame.
    CqvPreviewWidget widget;
    widget.resize(2 * kWidth + 20, 2 * kHeight + 20);
    widget.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    showImageOfSize(widget, QSize(2 * kWidth, 2 * kHeight));
    area.mouse().setPreviewWidget(&widget);

    auto gradient = strip(kWidth, 0, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto p = NqvTestBitmaps::pixel(*gradient, x, y);
            p[0] = static_cast<unsigned short>(65535 * x / (kWidth - 1));
            p[1] = static_cast<unsigned short>(65535 * y / (kHeight - 1));
            p[2] = static_cast<unsigned short>(65535 - 65535 * x / (kWidth - 1));
        }
    area.slotSetBitmapBlock(shared(std::move(gradient)), CqvRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(settle(area));
    area.drawScanFrames(false, false);
    ASSERT_EQ(widget.pixmap().size(), QSize(2 * kWidth, 2 * kHeight));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(QV_SCREENS_DIR "/preview-widget.png")));
    // The front frame's top edge is red (plus mode over the shadow), the others grey.
    const QColor top = shownImage(widget).pixelColor(2 * int(0.26 * kWidth), 2 * int(0.07 * kWidth));
    EXPECT_EQ(top.red(), 255);
    area.mouse().setPreviewWidget(nullptr);
    o.setVisualiseAutoFrameInset(false);
}

TEST_F(PreviewDisplay, lightsOffShowsTheInfraredImageShiftedByTheFrontFramesOffsets)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvPreviewWidget widget;
    area.mouse().setPreviewWidget(&widget);
    auto infrared = strip(kWidth, 0, kHeight);
    const QImage infraredImage = infrared->toQImage(0).convertToFormat(QImage::Format_RGB32);
    area.bitmaps().setInBitmapIR(infrared.release());
    ASSERT_TRUE(area.bitmaps().hasInBitmapIR());
    area.display().updateOutBitmapDisplayAll();
    // Manual offsets of 3 columns and 2 rows: the image moves 3 right and 2 down.
    CqvParameterSet settings;
    settings.setValue("iQLR_UseManualOffset", true);
    settings.setValue("iQLR_ManualColOffset", 3);
    settings.setValue("iQLR_ManualRowOffset", 2);
    CqvFilterSettingsList filters;
    filters.emplace_back(int(EqvFilterTypeId_IQLR1), settings);
    area.getFrontFrame()->getControl()->setProcessListAndFilters(CqvProcessList(), filters);

    // Only while a 100 % preview exists.
    const qint64 before = widget.pixmap().cacheKey();
    area.display().showLightsOffImage();
    EXPECT_EQ(widget.pixmap().cacheKey(), before);
    area.zoom().setPreview100AreaInches(CqvRectD(0.2, 0.1, 0.4, 0.3));
    area.display().showLightsOffImage();
    const QImage shown = shownImage(widget);
    ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
    for (const QPoint& p : {QPoint(0, 0), QPoint(100, 50), QPoint(kWidth - 4, kHeight - 3)})
        EXPECT_EQ(shown.pixel(p + QPoint(3, 2)), infraredImage.pixel(p)) << p.x() << ", " << p.y();

    // A press with Ctrl and Shift held shows the same picture; a plain press does not.
    widget.setPixmap(QPixmap());
    area.mouse().mousePressed(CqvPointD(0.5, 0.5), Qt::ControlModifier);
    EXPECT_TRUE(widget.pixmap().isNull());
    area.mouse().mouseReleased(CqvPointD(0.5, 0.5), Qt::ControlModifier);
    widget.setPixmap(QPixmap());
    area.mouse().mousePressed(CqvPointD(0.5, 0.5), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownImage(widget), shown);
    area.mouse().deleteMouseTracker();
    area.mouse().setPreviewWidget(nullptr);
}
