// The preview area receives the strips of a prescan: which rows become valid, which signals
// follow, and the high-resolution, 100 % and document-feeder kinds.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewTestSupport.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
// The height leaves room for the filter border that the expectations below show: a strip ending
// above row 60 has its last 23 rows held back. Two strips of 23 rows end at row 46, still short of
// the bottom, so the rule stays visible.
constexpr int kWidth = 40;
constexpr int kHeight = 60;

// A preview of 0.4 × 0.6 inches at 100 dpi, its bitmaps made, no frames.
void setUp(CqvPreviewArea& area, int width = kWidth, int height = kHeight)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, width / 100.0, height / 100.0));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, width / 100.0, height / 100.0));
    area.setInBitmapSize(CqvSizeT<int>(width, height));
    area.prescan().initBitmap(false);
}

// Sends one strip across the full width. With the default fill the strip carries a pattern that
// depends on the preview row, so a strip written at the wrong height shows up in the pixel checks.
// Any other fill used here is one constant value.
void send(CqvPreviewArea& area, int top, int bottom, int fill = -1)
{
    area.slotSetBitmapBlock(shared(strip(kWidth, top, bottom, fill)), CqvRect(0, top, kWidth, bottom));
}

// QRegion takes left, top, width and height, while CqvRect takes left, top, right and bottom. This
// helper keeps the table in top and bottom rows, with the bottom row excluded.
QRegion rows(int top, int bottom, int width = kWidth)
{
    return bottom > top ? QRegion(0, top, width, bottom - top) : QRegion();
}

struct Case
{
    const char* name;
    // It returns void so that the ASSERT macros may be used in it. A failing ASSERT leaves only
    // this function; the checks that follow in the loop still run.
    std::function<void(CqvPreviewArea&)> act;
    QRegion valid;
    int blockSignals;
    // If null, no message is looked for. If the valid region is also expected to be empty, the log
    // must then contain no warning, which tells a silent case from a refused one.
    const char* logLine;
    // The first row that a strip wrote; valid rows above it stay white.
    int writtenFrom = 0;
};
} // namespace

// A strip from top to bottom makes the rows from top - 23 to bottom - 23 valid, cut off at row 0.
// A strip that reaches the bitmap's last row has nothing held back below. Each case states the
// region and the number of block signals that follow from this.
TEST_F(CqvFrameListTest, prescanStripsMakeRowsValidOnlyWithTheirFilterBorder)
{
    const Case cases[] = {
        {"a full-height strip makes everything valid at once", [](CqvPreviewArea& a) { send(a, 0, kHeight); },
            rows(0, kHeight), 1, nullptr},
        {"a first strip of 23 rows adds nothing", [](CqvPreviewArea& a) { send(a, 0, 23); }, QRegion(), 0,
            nullptr},
        {"the next strip makes the first one's rows valid",
            [](CqvPreviewArea& a) {
                send(a, 0, 23);
                // This strip ends at 46, and 46 - 23 = 23, so exactly the rows of the first strip
                // become valid and the one signal comes from here.
                send(a, 23, 46);
            },
            rows(0, 23), 1, nullptr},
        {"the last strip keeps its own bottom",
            [](CqvPreviewArea& a) {
                // Rows 0 to 6 become valid, since 30 - 23 = 7. The second strip then adds rows 7
                // to 59, which gives the two signals.
                send(a, 0, 30);
                send(a, 30, kHeight);
            },
            rows(0, kHeight), 2, nullptr},
        {"an empty rectangle is refused",
            [](CqvPreviewArea& a) {
                // The strip itself has ten rows; only the rectangle is empty, with top and bottom
                // both at 10.
                a.slotSetBitmapBlock(shared(strip(kWidth, 0, 10)), CqvRect(0, 10, kWidth, 10));
            },
            QRegion(), 0, "CqvPreviewArea::setBitmapBlock : Warning: Given rectangle is empty."},
        {"a rectangle beyond the bitmap's last row turns no row outside valid",
            [](CqvPreviewArea& a) {
                // The valid rows start at 40 - 23 = 17 although no strip wrote rows 17 to 39. The
                // pixel check therefore starts at row 40.
                a.slotSetBitmapBlock(shared(strip(kWidth, 40, 100)), CqvRect(0, 40, kWidth, 100));
            },
            rows(17, kHeight), 1, nullptr, 40},
        {"a rectangle taller than its strip counts the strip's rows",
            [](CqvPreviewArea& a) {
                // The strip holds 30 rows, so the end is 30 - 23 = 7. Going by the rectangle's 60
                // rows would wrongly make the whole preview valid.
                a.slotSetBitmapBlock(shared(strip(kWidth, 0, 30)), CqvRect(0, 0, kWidth, kHeight));
            },
            rows(0, 7), 1, nullptr},
        {"a null strip is refused",
            [](CqvPreviewArea& a) { a.slotSetBitmapBlock(CqvBitmapBaseSPtr(), CqvRect(0, 0, kWidth, 10)); },
            QRegion(), 0, "CqvPreviewArea::setBitmapBlock : Warning: Given bitmap pointer is set to zero."},
        {"plain strips change nothing while the 100 % preview is shown",
            [](CqvPreviewArea& a) {
                a.zoom().setPreview100Shown(true);
                // The strip covers the full height, so it would make every row valid if it were
                // taken.
                send(a, 0, kHeight, 7);
                a.zoom().setPreview100Shown(false);
            },
            QRegion(), 0, nullptr},
        {"a document-feeder strip fills the feeder's bitmap only",
            [](CqvPreviewArea& a) {
                a.setADFMode(true);
                send(a, 0, kHeight, 9);
                // The feeder keeps a region of its own; the ordinary valid region must stay empty,
                // as the case's expected value says.
                EXPECT_EQ(a.bitmaps().getADFRegion(), rows(0, kHeight));
                std::unique_ptr<CqvBitmapBase> feeder(a.bitmaps().getADFBitmapBlock(CqvRect(0, 0, kWidth, kHeight), 0));
                ASSERT_TRUE(feeder);
                EXPECT_EQ(at(*feeder, 5, 59)[1], 9);
            },
            QRegion(), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new area for each case, so no valid rows, modes or signals carry over from the one
        // before.
        CqvPreviewArea area;
        setUp(area);
        // The spy and the log capture start after the setup, so they hold only what the case
        // itself causes.
        QSignalSpy blocks(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
        CqvLogCapture log;
        c.act(area);
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), c.valid);
        EXPECT_EQ(blocks.count(), c.blockSignals);
        if (c.logLine)
            EXPECT_TRUE(log.text().contains(QLatin1String(c.logLine))) << log.text().toStdString();
        // The pixels follow the valid rows' strips; refused strips leave white.
        std::unique_ptr<CqvBitmapBase> preview(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, kWidth, kHeight), 0));
        ASSERT_TRUE(preview);
        // QRect::bottom() is the last row inside the rectangle, hence the <=. Every seventh row is
        // sampled: for rows 17 to 59 written from 40 these are 40, 47 and 54.
        for (const QRect& r : c.valid)
            for (int y = std::max(r.top(), c.writtenFrom); y <= r.bottom(); y += 7)
                EXPECT_EQ(at(*preview, 3, y), patternPixel(3, y)) << y;
        if (c.valid.isEmpty() && !c.logLine) EXPECT_FALSE(log.text().contains(QLatin1String("Warning")));
    }
}

TEST_F(CqvFrameListTest, aHighResolutionStripIsScaledIntoThePreviewAtHalfItsResolution)
{
    CqvPreviewArea area;
    setUp(area, 500, 100);
    // The factor is 2 and the announced size is twice the preview's 500 × 100 in both directions.
    area.prescan().prescanStarted(2, QSize(1000, 200));
    ASSERT_TRUE(area.prescan().isHiResPrescanRunning());
    QSignalSpy blocks(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
    auto hiRes = strip(1000, 40, 80, 20000, 600.0);
    area.slotSetBitmapBlock(shared(std::move(hiRes)), CqvRect(0, 40, 1000, 80));

    // The high-resolution region takes all 40 rows of the strip; no filter border is held back
    // here, unlike in the signal checked below.
    EXPECT_EQ(area.bitmaps().getInBitmapHiResValidRegion(), QRegion(0, 40, 1000, 40));
    // (0, 40, 1000, 80) lands at (0, 20, 500, 40): rows 20 to 39 of the preview, nothing else.
    std::unique_ptr<CqvBitmapBase> preview(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, 500, 100), 0));
    ASSERT_TRUE(preview);
    EXPECT_TRUE(isWhite(at(*preview, 250, 19)));
    // The strip has one constant value, so scaling should keep it; the tolerance of 2 allows for
    // rounding.
    EXPECT_NEAR(at(*preview, 250, 20)[0], 20000, 2);
    EXPECT_NEAR(at(*preview, 499, 39)[2], 20000, 2);
    EXPECT_TRUE(isWhite(at(*preview, 250, 40)));
    // Half of the strip's 600, not the 100 dpi that the setup used for the area in inches.
    EXPECT_DOUBLE_EQ(preview->getResolutionX(), 300.0);
    EXPECT_DOUBLE_EQ(preview->getResolutionY(), 300.0);
    // Its band: rows above 20 - 23 and below 40 - 23 are held back.
    ASSERT_EQ(blocks.count(), 1);
    EXPECT_EQ(blocks.at(0).at(0).value<CqvRect>(), CqvRect(0, 0, 500, 17));
    // The plain path's received region is not touched by this one.
    EXPECT_TRUE(area.bitmaps().getReceivedRegion().isEmpty());

    // A factor of 1 drops the high-resolution preview again.
    area.prescan().prescanStarted(1, QSize(500, 100));
    EXPECT_FALSE(area.bitmaps().hasInBitmapHiRes());
}

TEST_F(CqvFrameListTest, wholeInfraredAndDeepstackBitmapsAreKeptOnlyAtThePreviewsSize)
{
    CqvPreviewArea area;
    setUp(area);
    CqvLogCapture log;
    // One pixel too wide here, one row too short in the next call, so both dimensions are tried.
    // release() gives up the test's ownership in each case.
    area.bitmaps().setInBitmapIR(strip(kWidth + 1, 0, kHeight).release());
    area.bitmaps().setInBitmapDeepstack(strip(kWidth, 0, kHeight - 1).release());
    EXPECT_FALSE(area.bitmaps().hasInBitmapIR());
    EXPECT_FALSE(area.bitmaps().hasInBitmapDeepstack());
    // Silently.
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();

    area.bitmaps().setInBitmapIR(strip(kWidth, 0, kHeight).release());
    area.bitmaps().setInBitmapDeepstack(strip(kWidth, 0, kHeight).release());
    EXPECT_TRUE(area.bitmaps().hasInBitmapIR());
    EXPECT_TRUE(area.bitmaps().hasInBitmapDeepstack());

    // The next prescan starts without them.
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    EXPECT_FALSE(area.bitmaps().hasInBitmapIR());
    EXPECT_FALSE(area.bitmaps().hasInBitmapDeepstack());

    // Announcements that do not come from a prescan take nothing.
    area.slotIrBmpAvailable();
    area.slotDeepstackedBmpAvailable();
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvPreviewArea::slotIrBmpAvailable : Error: Could not determine sender!")));
    EXPECT_TRUE(log.text().contains(
        QLatin1String("CqvPreviewArea::slotDeepstackedBmpAvailable : Error: Could not determine sender!")));
}

// The completed region is deliberately a partial one, rows 0 to 6, so that restoring it cannot be
// mistaken for clearing the region or for keeping all rows.
TEST_F(CqvFrameListTest, aCancelRestoresTheLastCompletedRegionAndStillCompletes)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    send(area, 0, 30);
    area.slotBitmapComplete();
    area.slotPrescanComplete();
    const QRegion completed = area.bitmaps().getInBitmapValidRegion();
    ASSERT_EQ(completed, rows(0, 7));

    // The first pass cancels before any strip arrives. The second cancels after a full strip that
    // would have made rows 0 to 59 valid, and also shows that the earlier cancel left the
    // remembered region as it was.
    for (const bool withStrip : {false, true}) {
        SCOPED_TRACE(withStrip);
        area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
        ASSERT_TRUE(area.isPrescanRunning());
        if (withStrip) send(area, 0, kHeight);
        QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
        area.prescan().prescanCancelled();
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), completed);
        EXPECT_EQ(complete.count(), 1);
        EXPECT_FALSE(area.isPrescanRunning());
        EXPECT_EQ(area.collect().pendingUpdateRequestCount(), 0);
    }
    // Without a prescan under way a cancel does nothing.
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    area.prescan().prescanCancelled();
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(CqvFrameListTest, theEndOfAPrescanAsksForTheWholePreviewOnceAndClearsItsFlags)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().prescanStarted(1, QSize(kWidth, kHeight));
    EXPECT_FALSE(area.prescan().isBitmapComplete());
    send(area, 0, kHeight);
    area.slotBitmapComplete();
    EXPECT_TRUE(area.prescan().isBitmapComplete());
    // Created after the strip was sent, so the strip's own signal is not counted and the one below
    // belongs to the end of the prescan.
    QSignalSpy blocks(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    area.slotPrescanComplete();
    ASSERT_EQ(blocks.count(), 1);
    EXPECT_EQ(blocks.at(0).at(0).value<CqvRect>(), CqvRect(0, 0, kWidth, kHeight));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_FALSE(area.isPrescanRunning());
    EXPECT_FALSE(area.prescan().isHiResPrescanRunning());
    EXPECT_FALSE(area.prescan().isPreview100PrescanRunning());
}

TEST_F(CqvFrameListTest, anExactPreviewStripFillsTheFrontFramesBitmapAndItsPlaceInThePreview)
{
    CqvPreviewArea area;
    // 10 × 8 inches at 10 pixels per inch, the exact preview over (2, 2) to (4, 4) inches.
    area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
    area.setInBitmapSize(CqvSizeT<int>(100, 80));
    area.prescan().initBitmap(false);
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(2, 2, 4, 4, 0), QStringLiteral("F"));
    area.addScanFrame(front, true);
    area.zoom().setPreview100AreaInches(CqvRectD(2, 2, 4, 4));
    // The frame covers 2 inches each way, which at 10 pixels per inch gives 20 × 20.
    front->reallocateBitmap100(CqvSizeT<int>(20, 20), qMakePair(10.0, 10.0), qMakePair(2.0, 2.0));
    area.prescan().prescan100Started();
    ASSERT_TRUE(area.prescan().isPreview100PrescanRunning());

    // The rectangle counts from the frame's corner, not the preview's. The corner lies at 2
    // inches, pixel 20, so the strip lands in columns 20 to 39 and rows 20 to 29 of the preview,
    // unscaled.
    area.slotSetBitmapBlock(shared(strip(20, 0, 10, 4321, 10.0)), CqvRect(0, 0, 20, 10));
    // All ten rows count at once; the 23 rows of the plain path are not held back here.
    EXPECT_EQ(front->getBitmap100ValidRect().bottom, 10);
    EXPECT_EQ(area.bitmaps().getReceivedRegion(), QRegion(20, 20, 20, 10));
    std::unique_ptr<CqvBitmapBase> preview(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, 100, 80), 0));
    ASSERT_TRUE(preview);
    EXPECT_EQ(at(*preview, 20, 20)[0], 4321);
    EXPECT_EQ(at(*preview, 39, 29)[2], 4321);
    EXPECT_TRUE(isWhite(at(*preview, 19, 20)));
    EXPECT_TRUE(isWhite(at(*preview, 20, 30)));

    // Infrared strips go to the front frame only in an exact-preview prescan.
    front->bitmaps().reallocateBitmapIR(CqvSizeT<int>(20, 20), qMakePair(10.0, 10.0), qMakePair(2.0, 2.0));
    area.slotSetBitmapBlockIR(shared(strip(20, 0, 10, 7, 10.0)), CqvRect(0, 0, 20, 10));
    EXPECT_EQ(front->bitmaps().getBitmapIRValidRect().bottom, 10);
    area.slotPrescanComplete();
    EXPECT_FALSE(area.prescan().isPreview100PrescanRunning());
    // This strip is twice as tall as the first, so the bottom would move from 10 to 20 if it were
    // still accepted.
    area.slotSetBitmapBlockIR(shared(strip(20, 0, 20, 7, 10.0)), CqvRect(0, 0, 20, 20));
    EXPECT_EQ(front->bitmaps().getBitmapIRValidRect().bottom, 10);
}
