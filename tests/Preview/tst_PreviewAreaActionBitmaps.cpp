// Bitmaps for filter actions: which preview bitmap answers, the rectangle copied and the
// frame's outline that comes with it; the preview's resolutions and gamma.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewTestSupport.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
// 1 × 0.5 inches at 300 × 150 preview pixels (300 ppi).
constexpr int kWidth = 300;
constexpr int kHeight = 150;

// Rows [top, bottom) of the pattern arrive as one strip.
void sendRows(CqvPreviewArea& area, int top, int bottom)
{
    // The strip's rows go to the same rows of the preview, so in the unzoomed view preview pixel
    // (x, y) is pattern pixel (x, y). The checks on copied rectangles rest on this.
    area.slotSetBitmapBlock(shared(strip(kWidth, top, bottom, -1, 300.0)), CqvRect(0, top, kWidth, bottom));
}

// Every pixel of `copy` is the pattern pixel at `origin` + its position.
::testing::AssertionResult holdsPatternFrom(const CqvBitmapBase& copy, int ox, int oy)
{
    // Stops at the first differing pixel and names it. A copy without pixels would pass, so its
    // size has to be checked separately.
    for (int y = 0; y < copy.getHeight(); ++y)
        for (int x = 0; x < copy.getWidth(); ++x)
            if (!(at(copy, x, y) == patternPixel(ox + x, oy + y)))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameBitmaps(const CqvBitmapBase& a, const CqvBitmapBase& b)
{
    // Compared first, because the loop below reads b at positions taken from the size of a.
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (!(at(a, x, y) == at(b, x, y))) return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    return ::testing::AssertionSuccess();
}

double maxY(const CqvPolygonD& polygon)
{
    // A polygon without points returns this start value, so callers check the number of points
    // first.
    double m = -1e9;
    for (const CqvPointD& p : polygon.points()) m = std::max(m, p.y);
    return m;
}

// Gives each test a scripted preview with two frames side by side. The frame pointers are only for
// asking and comparing; the fixture never deletes the frames it hands to the area.
class PreviewActionBitmaps : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpScriptedPreview(area, kWidth, kHeight);
        // Front frame A over preview pixels (30, 30)–(120, 90); B beside it, (150, 30)–(240, 90).
        frameB = chainFrame(CqvRotatedRectD(0.5, 0.1, 0.8, 0.3, 0.0), QStringLiteral("B"));
        frameA = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.3, 0.0), QStringLiteral("A"));
        area.addScanFrame(frameB, true);
        // Added last, so that A and not B is the front frame. The first test asserts this before
        // it relies on it.
        area.addScanFrame(frameA, true);
    }

    CqvPreviewArea area;
    CqvScanFrame* frameA = nullptr;
    CqvScanFrame* frameB = nullptr;
};
} // namespace

TEST_F(PreviewActionBitmaps, eachRequestIsAnsweredFromTheRightBitmapAndRectangle)
{
    ASSERT_EQ(area.getFrontFrame(), frameA);
    struct Case
    {
        const char* name;
        std::function<void(CqvPreviewArea&)> prepare;
        // True asks for frame B by pointer; false passes null, which stands for the front frame.
        bool otherFrame;
        bool wholePreview;
        bool expectCopy;
        // The copy's top-left in pattern pixels and its size; -1 height: up to the valid rows.
        int ox, oy, width, height;
        int expectedLogLines;
    };
    const Case cases[] = {
        {"the front frame inside the received rows: its bounding rectangle", [](CqvPreviewArea& a) { sendRows(a, 0, kHeight); },
            false, false, true, 30, 30, 90, 60, 0},
        {"the frame half below the received rows: the received half",
            [](CqvPreviewArea& a) { sendRows(a, 0, 83); }, false, false, true, 30, 30, 90, -1, 0},
        {"a region of two rectangles: logged once, the first one used",
            [](CqvPreviewArea& a) {
                // Rows 83 to 119 stay missing, so the valid region consists of two rectangles. The
                // first one, rows 0 to 82, holds the upper part of frame A; the second begins
                // below the frame, which ends at row 90.
                sendRows(a, 0, 83);
                sendRows(a, 120, kHeight);
            },
            false, false, true, 30, 30, 90, -1, 1},
        {"another frame while zoomed reads the overview copy",
            [](CqvPreviewArea& a) {
                // The overview copy has to be stored while the whole area is still shown. The zoom
                // then ends at 0.5 inches, just where frame B begins, so only the overview copy
                // can still supply B's pixels, from column 0.5 × 300 = 150.
                sendRows(a, 0, kHeight);
                a.bitmaps().storeOverviewBitmap();
                a.zoom().changeVisibleAreaInches(CqvRectD(0.0, 0.0, 0.5, 0.25));
            },
            true, true, true, 150, 30, 90, 60, 0},
        {"another frame while zoomed without an overview copy: none",
            [](CqvPreviewArea& a) {
                // The same zoom without storing the copy first: B is out of view and nothing else
                // holds its pixels, so the answer is null.
                sendRows(a, 0, kHeight);
                a.zoom().changeVisibleAreaInches(CqvRectD(0.0, 0.0, 0.5, 0.25));
            },
            true, true, false, 0, 0, 0, 0, 0},
        {"nothing received: none", [](CqvPreviewArea&) { }, false, false, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one area, so each starts by dropping the overview copy, showing the
        // whole area and beginning a fresh bitmap. Without this the last case would still find
        // rows sent by an earlier one.
        area.bitmaps().dropOverviewBitmap();
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 0.5));
        area.prescan().initBitmap(false);
        c.prepare(area);
        // Capturing begins after the preparation, so only what the request itself logs is counted.
        CqvLogCapture log;
        CqvPolygonD polygon;
        // The caller owns the returned bitmap; polygon is filled in by the same call.
        std::unique_ptr<CqvBitmapBase> copy(
            area.bitmaps().getBitmapForAction(polygon, c.otherFrame ? frameB : nullptr, c.wholePreview));
        const QStringList lines = log.lines().filter(QStringLiteral("consists of more than one rectangle"));
        EXPECT_EQ(lines.size(), c.expectedLogLines) << lines.join(QLatin1Char('\n')).toStdString();
        if (!c.expectCopy) {
            EXPECT_EQ(copy, nullptr);
            // Nothing below applies without a copy, and an empty valid region would have no first
            // rectangle to dereference.
            continue;
        }
        ASSERT_NE(copy, nullptr);
        const QRect first = *area.bitmaps().getInBitmapValidRegion().begin();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With rows 0 to 82
        // received and the frame starting at row 30, the copy is 82 + 1 - 30 = 53 rows high.
        const int height = c.height >= 0 ? c.height : first.bottom() + 1 - c.oy;
        ASSERT_GT(height, 0);
        EXPECT_EQ(copy->getWidth(), c.width);
        EXPECT_EQ(copy->getHeight(), height);
        EXPECT_TRUE(holdsPatternFrom(*copy, c.ox, c.oy));
        // The outline keeps the whole frame in the copy's pixels: its first corner at (0, 0) and
        // its bottom 60 rows down, even where the copy is cut shorter.
        ASSERT_EQ(polygon.size(), 4);
        EXPECT_NEAR(polygon.points()[0].x, 0.0, 1.0);
        EXPECT_NEAR(polygon.points()[0].y, 0.0, 1.0);
        // The frame is 0.2 inches high, which is 60 rows at 300 ppi, with one pixel allowed for
        // rounding.
        EXPECT_NEAR(maxY(polygon), 60.0, 1.0);
    }
}

TEST_F(PreviewActionBitmaps, zoomedTheLargerOfTheHighResolutionAndThePreviewCopyWins)
{
    struct Case
    {
        int hiResDpi;
        bool hiResWins;
    };
    // Zoomed to (0, 0)–(0.5, 0.25) the preview copy of A is 180 × 90 pixels; the hi-res copy is
    // 0.3 × 0.2 inches at its resolution.
    // Not wider and higher both: 600 dpi gives 180 × 120, as wide as the preview copy.
    const Case cases[] = {{400, false}, {600, false}, {800, true}, {1200, true}};
    // At 400 dpi the hi-res copy is 120 × 80, smaller both ways; at 800 dpi it is 240 × 160,
    // larger both ways, and wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiResDpi);
        // Back to the whole area before the bitmap is set up, since the previous round ended
        // zoomed in.
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 0.5));
        area.prescan().initBitmap(false);
        // The area is 1 × 0.5 inches, so the full scan is as many pixels wide as the dpi and half
        // as many high.
        const int w = c.hiResDpi, h = c.hiResDpi / 2;
        // Announces the scan's full size before its strip arrives; the strip below then covers all
        // of it at once.
        area.prescan().prescanStarted(2, QSize(w, h));
        area.slotSetBitmapBlock(shared(strip(w, 0, h, -1, c.hiResDpi)), CqvRect(0, 0, w, h));
        // The hi-res strips fill the preview bitmap too, scaled.
        ASSERT_TRUE(area.bitmaps().hasInBitmapHiRes());
        // Zoomed only after the strip is in. The 300 preview pixels now span 0.5 inches, which is
        // 600 ppi, so A's 0.3 inches make the 180 columns expected below.
        area.zoom().changeVisibleAreaInches(CqvRectD(0.0, 0.0, 0.5, 0.25));
        CqvPolygonD polygon;
        std::unique_ptr<CqvBitmapBase> copy(area.bitmaps().getBitmapForAction(polygon, nullptr, false));
        ASSERT_NE(copy, nullptr);
        if (c.hiResWins) {
            EXPECT_EQ(copy->getWidth(), int(0.3 * c.hiResDpi + 0.5));
            // The hi-res copy is unscaled, so it can be compared with the pattern: at 800 dpi it
            // starts at pixel (80, 80). The small addend keeps a product that falls just short of
            // a whole number from being cut down to the one below.
            EXPECT_TRUE(holdsPatternFrom(*copy, int(0.1 * c.hiResDpi + 1e-9), int(0.1 * c.hiResDpi + 1e-9)));
        } else {
            // Only the size is checked here, as these pixels were scaled and no longer match the
            // pattern one to one.
            EXPECT_EQ(copy->getWidth(), 180);
            EXPECT_EQ(copy->getHeight(), 90);
        }
    }
}

TEST_F(PreviewActionBitmaps, aHundredPercentPreviewAnswersWithTheFrontFramesOwnCopyWhateverFrameIsAsked)
{
    sendRows(area, 0, kHeight);
    // The front frame's full-resolution bitmap: 600 dpi over the whole area.
    auto full = strip(600, 0, 300, -1, 600.0);
    // release() hands the bitmap over to the frame, so the test must not use or delete it
    // afterwards.
    frameA->setBitmap100(full.release(), CqvRect(0, 0, 600, 300));
    area.zoom().setPreview100AreaInches(CqvRectD(0.0, 0.0, 0.5, 0.5));
    CqvPolygonD expectedOutline;
    // Taken straight from the front frame, as the yardstick for pixels and outline whichever frame
    // is asked for below.
    std::unique_ptr<CqvBitmapBase> expected(frameA->bitmaps().copyFrameAreaBlock(expectedOutline));
    ASSERT_NE(expected, nullptr);
    // The cast gives the list a single element type; with a bare nullptr it could not be deduced.
    for (CqvScanFrame* asked : {static_cast<CqvScanFrame*>(nullptr), frameA, frameB}) {
        CqvPolygonD polygon;
        std::unique_ptr<CqvBitmapBase> copy(area.bitmaps().getBitmapForAction(polygon, asked, false));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(sameBitmaps(*copy, *expected));
        EXPECT_EQ(polygon.points(), expectedOutline.points());
    }
}

TEST_F(PreviewActionBitmaps, resolutionsAndGammaFallBackToTheirDefaults)
{
    sendRows(area, 0, kHeight);
    EXPECT_DOUBLE_EQ(area.bitmaps().getPreviewResolution(), 300.0);
    // The overview copy counts first while it exists.
    area.bitmaps().storeOverviewBitmap();
    // The same pixels arrive again marked as 150 ppi. The preview bitmap now says 150 while the
    // overview copy still says 300, which shows which of the two each getter reads.
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, -1, 150.0)), CqvRect(0, 0, kWidth, kHeight));
    EXPECT_DOUBLE_EQ(area.bitmaps().getPreviewResolution(), 300.0);
    EXPECT_EQ(area.bitmaps().getInBitmapResolutionOrDefault(), qMakePair(150.0, 150.0));
    area.bitmaps().dropOverviewBitmap();
    EXPECT_DOUBLE_EQ(area.bitmaps().getPreviewResolution(), 150.0);

    // During a 100 % preview the front frame's full-resolution bitmap tells the gamma, else the
    // default input gamma.
    const float defaultGamma = float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn());
    area.zoom().setPreview100AreaInches(CqvRectD(0.0, 0.0, 0.5, 0.5));
    area.zoom().setPreview100Shown(true);
    // The 100 % preview is shown, but the front frame has no full-resolution bitmap yet, so the
    // default answers.
    EXPECT_FLOAT_EQ(area.bitmaps().getPreviewGamma(), defaultGamma);
    auto full = strip(600, 0, 300, -1, 600.0);
    // Set before release(), which leaves the pointer null.
    full->setGamma(1.0f);
    frameA->setBitmap100(full.release(), CqvRect(0, 0, 600, 300));
    EXPECT_FLOAT_EQ(area.bitmaps().getPreviewGamma(), 1.0f);

    // An area that was given no size, bitmap or scanner. The plain ADF getter reports 0 and its
    // OrDefault partner 72, while an unknown scanner maximum is -1.
    CqvPreviewArea empty;
    EXPECT_DOUBLE_EQ(empty.bitmaps().getPreviewResolution(), 72.0);
    EXPECT_EQ(empty.bitmaps().getInBitmapResolutionOrDefault(), qMakePair(72.0, 72.0));
    EXPECT_EQ(empty.bitmaps().getADFResolution(), qMakePair(0.0, 0.0));
    EXPECT_EQ(empty.bitmaps().getADFResolutionOrDefault(), qMakePair(72.0, 72.0));
    EXPECT_FLOAT_EQ(empty.bitmaps().getPreviewGamma(), defaultGamma);
    EXPECT_EQ(empty.bitmaps().getMaxScannerResolution(), -1);
    CqvBitmapHead head = NqvProcessTest::scannerHead();
    head.parameterSet().setValue("SupportedResolutions", std::vector<int> {300, 720, 1440});
    empty.frameEditor().setScannerGeometry(head);
    // The largest of the supported resolutions in the head is the answer once the scanner geometry
    // is set.
    EXPECT_EQ(empty.bitmaps().getMaxScannerResolution(), 1440);
}
