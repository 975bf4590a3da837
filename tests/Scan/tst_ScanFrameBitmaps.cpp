#include "Control/qvControl.h"
#include "Image/qvBitmapT.h"
#include "Scan/qvScanFrame.h"
#include "qvScanTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutexLocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace NqvScanTest;
using NqvTestPixels::G16;
using NqvTestPixels::RGB16;

namespace {
const char* const kOutOfBounds = "qvDebug: CqvScanFrame::copyBitmap100BlockWithoutLock Error: Rect is out of bounds";

// A 100 % bitmap of 200 x 100 pixels at `dpi` with its origin at (1, 2) inches, each pixel
// holding its column in channel 0 and its row in channel 1, the first `rows` rows scanned.
std::unique_ptr<CqvScanFrame> frameWith100(
    int rows, double dpi = 100.0, const CqvRotatedRectD& area = CqvRotatedRectD(1, 2, 3, 3, 0))
{
    auto frame = makeFrame(area);
    frame->reallocateBitmap100(CqvSizeT<int>(200, 100), qMakePair(dpi, dpi), qMakePair(1.0, 2.0));
    auto strip = NqvTestBitmaps::makeBitmap<RGB16>(200, 100, EqvColorMode(3));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) NqvTestBitmaps::pixel(*strip, x, y) = NqvTestBitmaps::pixelOf<RGB16>({double(x), double(y), 7});
    strip->setGamma(1.8f);
    frame->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(strip.release()), CqvRect(0, 0, 200, rows));
    return frame;
}
} // namespace

// The copy core's bounds and the valid rows it stamps on the block.
TEST(ScanFrameBitmaps, BlockCopiesKeepToTheBitmapAndCountTheScannedRows)
{
    auto frame = frameWith100(100);
    struct Case { CqvRect valid; CqvRect rect; bool copied; int validRows; };
    const Case cases[] = {
        {{0, 0, 200, 100}, {0, 0, 200, 100}, true, 100},     // touches the right and bottom edges
        {{0, 0, 200, 100}, {0, 0, 201, 100}, false, 0},      // one column too many
        {{0, 0, 200, 100}, {0, 0, 200, 101}, false, 0},      // one row too many
        {{0, 0, 200, 100}, {-1, 0, 10, 10}, false, 0},
        {{0, 0, 200, 100}, {0, 90, 50, 150}, false, 0},      // past the bottom of a 100-row bitmap
        {{0, 0, 200, 100}, {0, 90, 50, 100}, true, 10},
        {{0, 0, 200, 40}, {0, 30, 50, 60}, true, 10},        // 40 rows scanned so far
        {{0, 0, 200, 40}, {0, 50, 50, 60}, true, 0},
        {{0, 0, 200, 500}, {0, 90, 50, 100}, true, 10},      // a valid bottom beyond the height
    };
    CqvBitmapBase* full = frame->bitmaps().cloneBitmap100();
    ASSERT_NE(full, nullptr);
    for (const Case& c : cases) {
        CqvLogCapture log;
        std::unique_ptr<CqvBitmapBase> block(CqvScanFrameBitmaps::copyBitmap100BlockWithoutLock(full, c.valid, c.rect));
        EXPECT_EQ(block != nullptr, c.copied) << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
        if (block) {
            EXPECT_EQ(block->getLegalRectBottom(), c.validRows) << c.rect.top;
            EXPECT_EQ(block->getWidth(), c.rect.width());
            EXPECT_TRUE(log.lines().isEmpty());
        } else {
            EXPECT_EQ(log.lines(), QStringList {kOutOfBounds});
        }
    }
    delete full;
    EXPECT_EQ(CqvScanFrameBitmaps::copyBitmap100BlockWithoutLock(nullptr, CqvRect(0, 0, 1, 1), CqvRect(0, 0, 1, 1)), nullptr);
}

// The strip handed over sets the valid bottom: 100 rows scanned, a block from row 90 to 150 of
// a taller bitmap has 10 valid rows, one from row 120 none.
TEST(ScanFrameBitmaps, StripsMoveTheValidBottom)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->reallocateBitmap100(CqvSizeT<int>(64, 200), qMakePair(100.0, 100.0), qMakePair(0.0, 0.0));
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect(0, 0, 64, 0));
    auto strip = NqvTestBitmaps::makeBitmap<RGB16>(64, 100, EqvColorMode(3));
    frame->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(strip.release()), CqvRect(0, 0, 64, 100));
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect(0, 0, 64, 100));
    struct Case { int top; int validRows; };
    for (const Case c : {Case {90, 10}, Case {120, 0}}) {
        std::unique_ptr<CqvBitmapBase> block(frame->copyBitmap100Block(CqvPointD(0, c.top / 100.0), CqvSizeT<int>(64, 150 - c.top)));
        ASSERT_NE(block, nullptr) << c.top;
        EXPECT_EQ(block->getLegalRectBottom(), c.validRows) << c.top;
    }
    // A strip without bitmap or without block changes nothing and frees the block.
    frame->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(), CqvRect(0, 0, 64, 200));
    EXPECT_EQ(frame->getBitmap100ValidRect().bottom, 100);
}

// A block of the whole 100 % bitmap (a 100 % prescan's region in one strip) gives the bitmap its
// rows instead of a copy, the bitmap keeping its own resolution and origin; a part of it is
// copied in as before.
TEST(ScanFrameBitmaps, AWholeBlockGivesTheBitmapItsRowsAndAPartIsCopied)
{
    struct Case { const char* what; int top, bottom; bool shares; };
    const Case cases[] = {
        {"the whole bitmap", 0, 100, true},
        {"its first rows", 0, 60, false},
        {"its last rows", 40, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto frame = makeFrame(CqvRotatedRectD(1, 2, 3, 3, 0));
        frame->reallocateBitmap100(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(1.0, 2.0));
        const int rows = c.bottom - c.top;
        auto made = NqvTestBitmaps::makeBitmap<RGB16>(200, rows, EqvColorMode(3));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 200; ++x) NqvTestBitmaps::pixel(*made, x, y) = NqvTestBitmaps::pixelOf<RGB16>({double(x), double(y), 7});
        made->setResolution(qMakePair(300.0, 300.0));
        made->setOrigin(qMakePair(5.0, 5.0));
        const CqvBitmapBaseSPtr block(made.release());
        frame->bitmaps().setBitmapBlock100(block, CqvRect(0, c.top, 200, c.bottom));
        EXPECT_EQ(frame->getBitmap100ValidRect().bottom, c.bottom);
        const std::unique_ptr<CqvBitmapBase> scanned(
            frame->copyBitmap100Block(CqvPointD(1.0, 2.0 + c.top / 100.0), CqvSizeT<int>(200, rows)));
        ASSERT_NE(scanned, nullptr);
        EXPECT_EQ(scanned->getMD5Hash(), block->getMD5Hash());
        const SqvLockedBitmap& slot = frame->bitmaps().lockedBitmap100();
        EXPECT_EQ(slot.bitmap->sharesDataWith(block.data()), c.shares);
        EXPECT_EQ(frame->getBitmap100Resolution(), qMakePair(100.0, 100.0));
        EXPECT_EQ(frame->bitmaps().getBitmap100Origin(), qMakePair(1.0, 2.0));
        EXPECT_EQ(slot.bitmap->getHeight(), 100);
    }
}

// Inch positions round half away from zero; half a pixel left of the origin is column −1.
TEST(ScanFrameBitmaps, InchPositionsRoundToPixelsAndRefuseWhatIsNoPosition)
{
    // 64 dpi, so that half a pixel is exact in binary.
    auto frame = frameWith100(100, 64.0);
    const double halfPixel = 0.5 / 64.0;
    struct Case { double x; double y; bool copied; int column; };
    const Case cases[] = {
        {1.0 + halfPixel, 2.0, true, 1},
        {1.0 + 0.25 / 64.0, 2.0, true, 0},
        {1.0 - halfPixel, 2.0, false, -1},
        {std::nan(""), 2.0, false, 0},
        {1.0, std::numeric_limits<double>::infinity(), false, 0},
        {1.0e12, 2.0, false, 0},      // beyond int after scaling
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        std::unique_ptr<CqvBitmapBase> block(frame->copyBitmap100Block(CqvPointD(c.x, c.y), CqvSizeT<int>(4, 4)));
        EXPECT_EQ(block != nullptr, c.copied) << c.x << "," << c.y;
        if (block)
            EXPECT_EQ(NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*block), 0, 0)[0], c.column);
        else
            EXPECT_EQ(log.lines(), QStringList {kOutOfBounds});
    }
    // A size that would pass int's end with a valid position is out of bounds too.
    CqvLogCapture log;
    EXPECT_EQ(frame->copyBitmap100Block(CqvPointD(1.0 + 199 / 64.0, 2.0), CqvSizeT<int>(std::numeric_limits<int>::max(), 1)), nullptr);
    EXPECT_EQ(log.lines(), QStringList {kOutOfBounds});
    // Without bitmap there is no block and no line.
    CqvLogCapture quiet;
    EXPECT_EQ(frame->bitmaps().copyBitmapIRBlock(CqvPointD(1, 2), CqvSizeT<int>(4, 4)), nullptr);
    EXPECT_EQ(frame->bitmaps().copyBitmapDeepstackBlock(CqvPointD(1, 2), CqvSizeT<int>(4, 4)), nullptr);
    EXPECT_TRUE(quiet.lines().isEmpty());
}

TEST(ScanFrameBitmaps, ReallocationsMakeEmptyBitmapsAndTheInfraredOneWhite)
{
    options().setDefaultGammaIn(2.2);
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->reallocateBitmap100(CqvSizeT<int>(30, 20), qMakePair(300.0, 300.0), qMakePair(0.5, 0.25));
    frame->bitmaps().reallocateBitmapIR(CqvSizeT<int>(30, 20), qMakePair(300.0, 300.0), qMakePair(0.5, 0.25));
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect(0, 0, 30, 0));
    EXPECT_EQ(frame->bitmaps().getBitmapIRValidRect(), CqvRect(0, 0, 30, 0));
    EXPECT_EQ(frame->bitmaps().getBitmap100Origin(), qMakePair(0.5, 0.25));
    EXPECT_EQ(frame->getBitmap100Resolution(), qMakePair(300.0, 300.0));
    EXPECT_FLOAT_EQ(float(frame->bitmaps().getBitmap100Gamma()), 2.2f);
    std::unique_ptr<CqvBitmapBase> ir(frame->bitmaps().cloneBitmapIR());
    ASSERT_NE(ir, nullptr);
    EXPECT_EQ(ir->getPixelTypeId(), qvPixelTypeIdGray16);
    EXPECT_FLOAT_EQ(ir->getGamma(), 1.0f);
    auto& grey = static_cast<CqvBitmapT<G16>&>(*ir);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(NqvTestBitmaps::pixel(grey, x, y)[0], 65535) << x << "," << y;

    // A size that cannot be had leaves the frame without a 100 % bitmap.
    CqvLogCapture log;
    frame->reallocateBitmap100(CqvSizeT<int>(0, 20), qMakePair(300.0, 300.0), qMakePair(0.0, 0.0));
    EXPECT_FALSE(frame->hasBitmap100());
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect());
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: CqvScanFrame::reallocateBitmap100() free bitmap100 (2)"});
    // No resolution and no origin without bitmap; gamma 1.
    EXPECT_EQ(frame->getBitmap100Resolution(), qMakePair(0.0, 0.0));
    EXPECT_DOUBLE_EQ(frame->bitmaps().getBitmap100Gamma(), 1.0);
}

// The infrared bitmap takes the 100 % bitmap's square resolution when one of its axes agrees.
TEST(ScanFrameBitmaps, TakenInfraredBitmapsAgreeWithTheFullBitmapsResolution)
{
    struct Case { QPair<double, double> full; QPair<double, double> ir; QPair<double, double> taken; };
    const Case cases[] = {
        {{2400, 2400}, {2400, 1200}, {2400, 2400}},
        {{2400, 2400}, {1200, 2400}, {2400, 2400}},
        {{2400, 2400}, {1200, 600}, {1200, 600}},     // neither axis agrees
        {{2400, 1200}, {2400, 600}, {2400, 600}},     // the full bitmap is not square
        {{2400, 2400}, {1200, 1200}, {1200, 1200}},   // square already
    };
    for (const Case& c : cases) {
        auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
        frame->reallocateBitmap100(CqvSizeT<int>(8, 8), c.full, qMakePair(0.0, 0.0));
        auto ir = NqvTestBitmaps::makeBitmap<G16>(8, 4, EqvColorMode(1));
        ir->setResolution(c.ir);
        frame->bitmaps().takeBitmapIR(ir.release());
        EXPECT_EQ(frame->bitmaps().getBitmapIRValidRect(), CqvRect(0, 0, 8, 4));
        std::unique_ptr<CqvBitmapBase> taken(frame->bitmaps().cloneBitmapIR());
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(qMakePair(taken->getResolutionX(), taken->getResolutionY()), c.taken) << c.ir.first << "x" << c.ir.second;
    }
}

TEST(ScanFrameBitmaps, InfraredValidAreaFollowsTheStripsInInches)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    EXPECT_EQ(frame->bitmaps().getBitmapIRValidAreaInches(), CqvRectD());
    frame->bitmaps().reallocateBitmapIR(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(1.0, 0.5));
    EXPECT_EQ(frame->bitmaps().getBitmapIRValidAreaInches(), CqvRectD(1.0, 0.5, 3.0, 0.5));
    frame->bitmaps().setBitmapBlockIR(CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<G16>(200, 25, EqvColorMode(1)).release()),
        CqvRect(0, 0, 200, 25));
    EXPECT_EQ(frame->bitmaps().getBitmapIRValidAreaInches(), CqvRectD(1.0, 0.5, 3.0, 0.75));
}

// Kept bitmaps belong to someone else: a reallocation forgets the old one and leaves its valid
// rectangle until the new allocation sets its right edge; the reset forgets, never frees.
TEST(ScanFrameBitmaps, KeptBitmapsAreForgottenNotFreed)
{
    CqvCountedBitmap::deleted = 0;
    auto* deepstack = new CqvCountedBitmap();
    ASSERT_TRUE(deepstack->createBitmap(CqvSizeT<int>(10, 6), EqvColorMode_Gray, 0));
    {
        auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
        frame->setKeepBitmaps(true);
        frame->bitmaps().takeBitmapDeepstack(deepstack);
        EXPECT_EQ(frame->bitmaps().getBitmapDeepstackValidRect(), CqvRect(0, 0, 10, 6));
        frame->bitmaps().dropScanBitmaps();
        EXPECT_TRUE(frame->bitmaps().hasBitmapDeepstack());
        frame->bitmaps().takeBitmapDeepstack(nullptr);
        EXPECT_FALSE(frame->bitmaps().hasBitmapDeepstack());
        EXPECT_EQ(frame->bitmaps().getBitmapDeepstackValidRect(), CqvRect());
        frame->bitmaps().takeBitmapDeepstack(deepstack);
        frame->slotResetToDefaults();
        EXPECT_FALSE(frame->bitmaps().hasBitmapDeepstack());
        EXPECT_FALSE(frame->bitmaps().getKeepBitmaps());
    }
    EXPECT_EQ(CqvCountedBitmap::deleted, 0);
    delete deepstack;

    auto frame = makeFrame(CqvRotatedRectD(0, 0, 2, 2, 0));
    frame->reallocateBitmap100(CqvSizeT<int>(20, 10), qMakePair(100.0, 100.0), qMakePair(0.0, 0.0));
    frame->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<RGB16>(20, 10, EqvColorMode(3)).release()),
        CqvRect(0, 0, 20, 10));
    CqvBitmapBase* shared = frame->bitmaps().cloneBitmap100();
    frame->setBitmap100(shared, CqvRect(0, 0, 20, 10));
    frame->setKeepBitmaps(true);
    frame->reallocateBitmap100(CqvSizeT<int>(0, 0), qMakePair(100.0, 100.0), qMakePair(0.0, 0.0));
    EXPECT_FALSE(frame->hasBitmap100());
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect(0, 0, 20, 10));
    frame->reallocateBitmap100(CqvSizeT<int>(30, 10), qMakePair(100.0, 100.0), qMakePair(0.0, 0.0));
    EXPECT_EQ(frame->getBitmap100ValidRect(), CqvRect(0, 0, 30, 10));
    EXPECT_EQ(shared->getWidth(), 20); // still alive (ASan would catch a use after free)
    frame->setKeepBitmaps(false);
    frame->bitmaps().dropScanBitmaps();
    delete shared;
}

// The exact preview's run takes the work rectangle from the complete 100 % bitmap only, in its
// pixels from its origin, and the infrared block once a strip of it came.
TEST(ScanFrameBitmaps, FullResolutionRunsWaitForTheCompleteBitmap)
{
    auto frame = frameWith100(40); // 200 x 100 at 100 dpi from (1, 2) inches, 40 rows scanned
    const CqvRectD work(1.5, 2.25, 2.0, 2.5); // columns 50 to 100, rows 25 to 50
    CqvBitmapBase* main = nullptr;
    CqvBitmapBase* ir = nullptr;
    CqvLogCapture log;
    frame->bitmaps().prepareFull100BitmapBlocksForRun(work, main, ir, 2);
    EXPECT_EQ(main, nullptr);
    EXPECT_EQ(ir, nullptr);
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvScanFrame::prepareFull100BitmapBlocksForRun Frame: Error: Could "
                                       "not copy block from preview 100 bitmap!"});

    frame->bitmaps().setBitmapBlock100(CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<RGB16>(200, 60, EqvColorMode(3)).release()),
        CqvRect(0, 40, 200, 100));
    frame->bitmaps().prepareFull100BitmapBlocksForRun(work, main, ir, 2);
    std::unique_ptr<CqvBitmapBase> mainBlock(main);
    ASSERT_NE(mainBlock, nullptr);
    EXPECT_EQ(ir, nullptr);
    EXPECT_FALSE(frame->bitmaps().isIRBlockPresent());
    EXPECT_FALSE(frame->bitmaps().isMainBlockFromDeepstack());
    EXPECT_EQ(mainBlock->getWidth(), 50);
    EXPECT_EQ(mainBlock->getHeight(), 25);
    const auto& typed = static_cast<CqvBitmapT<RGB16>&>(*mainBlock);
    EXPECT_EQ(NqvTestBitmaps::pixel(typed, 0, 0)[0], 50);
    EXPECT_EQ(NqvTestBitmaps::pixel(typed, 0, 0)[1], 25);
    // The border comes from the image around the block.
    EXPECT_EQ(NqvTestBitmaps::pixel(typed, -2, -1)[0], 48);

    // An infrared bitmap without a strip gives no block; with one it does.
    frame->bitmaps().reallocateBitmapIR(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(1.0, 2.0));
    frame->bitmaps().prepareFull100BitmapBlocksForRun(work, main, ir, 0);
    delete main;
    EXPECT_EQ(ir, nullptr);
    frame->bitmaps().setBitmapBlockIR(CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<G16>(200, 10, EqvColorMode(1)).release()),
        CqvRect(0, 0, 200, 10));
    frame->bitmaps().prepareFull100BitmapBlocksForRun(work, main, ir, 0);
    std::unique_ptr<CqvBitmapBase> irBlock(ir);
    delete main;
    ASSERT_NE(irBlock, nullptr);
    EXPECT_TRUE(frame->bitmaps().isIRBlockPresent());
    EXPECT_EQ(irBlock->getWidth(), 50);
}

// The frame's own area with its outline in block pixels.
TEST(ScanFrameBitmaps, TheFrameAreaBlockCoversTheBoundingBoxAndCarriesTheOutline)
{
    CqvPolygonD outline;
    EXPECT_EQ(makeFrame(CqvRotatedRectD(1, 2, 3, 3, 0))->bitmaps().copyFrameAreaBlock(outline), nullptr);

    auto frame = frameWith100(40, 100.0, CqvRotatedRectD(1.5, 2.25, 2.5, 2.75, 0));
    std::unique_ptr<CqvBitmapBase> block(frame->bitmaps().copyFrameAreaBlock(outline));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getWidth(), 100);
    EXPECT_EQ(block->getHeight(), 50);
    // Rows 25 to 74 of the bitmap; 40 were scanned.
    EXPECT_EQ(block->getLegalRectBottom(), 15);
    // Column 50 + 3 and row 25 + 4 of the bitmap.
    const auto& typed = static_cast<CqvBitmapT<RGB16>&>(*block);
    std::unique_ptr<CqvBitmapBase> same(frame->copyBitmap100Block(CqvPointD(1.5, 2.25), CqvSizeT<int>(100, 50)));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(NqvTestBitmaps::pixel(typed, 3, 4)[0], NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*same), 3, 4)[0]);
    EXPECT_EQ(NqvTestBitmaps::pixel(typed, 3, 4)[1], NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*same), 3, 4)[1]);
    QList<CqvPointD> corners;
    for (const CqvPointD& p : outline.points()) corners << p;
    ASSERT_EQ(corners.size(), 4);
    for (const CqvPointD& expected : {CqvPointD(0, 0), CqvPointD(100, 0), CqvPointD(100, 50), CqvPointD(0, 50)})
        EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [&](const CqvPointD& p) {
            return std::abs(p.x - expected.x) < 1e-9 && std::abs(p.y - expected.y) < 1e-9;
        })) << expected.x << "," << expected.y;

    // A turned area: the block is its bounding box, the outline touches the box's top and left.
    frame = frameWith100(40, 100.0, CqvRotatedRectD(1.5, 2.25, 2.5, 2.75, 30));
    block.reset(frame->bitmaps().copyFrameAreaBlock(outline));
    ASSERT_NE(block, nullptr);
    double minX = 1e9, minY = 1e9;
    for (const CqvPointD& p : outline.points()) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    EXPECT_NEAR(minX, 0.0, 1e-9);
    EXPECT_NEAR(minY, 0.0, 1e-9);

    // An area under one pixel gives nothing.
    frame = frameWith100(40, 100.0, CqvRotatedRectD(1.5, 2.25, 1.505, 2.75, 0));
    EXPECT_EQ(frame->bitmaps().copyFrameAreaBlock(outline), nullptr);
}

// Only the scanned rows are scaled, the height in proportion to the width asked for.
TEST(ScanFrameBitmaps, TheScaledValidBitmapHoldsTheFilledRows)
{
    int rows = -1;
    EXPECT_EQ(makeFrame(CqvRotatedRectD(1, 2, 3, 3, 0))->bitmaps().getScaledValidBitmap100(100, rows), nullptr);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(frameWith100(0)->bitmaps().getScaledValidBitmap100(100, rows), nullptr);
    EXPECT_EQ(rows, 0);

    auto frame = frameWith100(40);
    EXPECT_EQ(frame->bitmaps().getScaledValidBitmap100(0, rows), nullptr);
    EXPECT_EQ(rows, 40);
    struct Case { int width; int height; };
    for (const Case& c : {Case {200, 40}, Case {100, 20}, Case {50, 10}, Case {30, 6}}) {
        rows = -1;
        std::unique_ptr<CqvBitmapBase> scaled(frame->bitmaps().getScaledValidBitmap100(c.width, rows));
        ASSERT_NE(scaled, nullptr) << c.width;
        EXPECT_EQ(rows, 40);
        EXPECT_EQ(scaled->getWidth(), c.width);
        EXPECT_EQ(scaled->getHeight(), c.height) << c.width;
    }
    // At the bitmap's own width the rows come as scanned.
    std::unique_ptr<CqvBitmapBase> same(frame->bitmaps().getScaledValidBitmap100(200, rows));
    const auto& typed = static_cast<const CqvBitmapT<RGB16>&>(*same);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; x += 13) {
            EXPECT_EQ(NqvTestBitmaps::pixel(typed, x, y)[0], x) << x << "," << y;
            EXPECT_EQ(NqvTestBitmaps::pixel(typed, x, y)[1], y) << x << "," << y;
        }
}

// The exact preview's whole-frame result: the newest run wins, a taken result is the taker's
// until it comes back, and one that was replaced meanwhile is deleted on its return.
TEST(ScanFrameBitmaps, FullAreaResultsKeepTheNewestRunAndSurviveATake)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    auto result = [](qint64 runTime, double value) {
        auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(4, 3, EqvColorMode(3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({value, double(x), double(y)});
        bitmap->setResolutionUnchecked(qMakePair(300.0, 300.0));
        bitmap->setModificationTime(runTime);
        return bitmap;
    };
    auto storedValue = [&] {
        std::unique_ptr<CqvBitmapBase> block(frame->bitmaps().copyFullAreaResultBlock(CqvRect(1, 1, 3, 2)));
        return block ? int(NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*block), 0, 0)[0]) : -1;
    };
    EXPECT_EQ(frame->bitmaps().copyFullAreaResultBlock(CqvRect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(frame->bitmaps().getFullAreaResultResolution(), qMakePair(0.0, 0.0));
    EXPECT_EQ(frame->bitmaps().takeFullAreaResult(), nullptr);

    struct Case
    {
        const char* name;
        qint64 runTime;
        double value;
        bool kept;
    };
    const Case cases[] = {
        {"the first result", 20, 1, true},
        {"an older run", 10, 2, false},
        {"the same run", 20, 3, false},
        {"a later run", 30, 4, true},
        {"an unknown run time", 0, 5, true},
        {"after an unknown run time", 5, 6, true},
    };
    // A result handed over whole is kept or refused as a clone of one is, and kept as it is.
    auto handed = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    for (const Case& c : cases) {
        EXPECT_EQ(frame->keepFullAreaResult(*result(c.runTime, c.value)), c.kept) << c.name;
        EXPECT_EQ(storedValue(), c.kept ? int(c.value) : storedValue()) << c.name;
        auto given = result(c.runTime, c.value);
        const CqvBitmapBase* const address = given.get();
        EXPECT_EQ(handed->bitmaps().keepFullAreaResult(std::unique_ptr<CqvBitmapBase>(given.release())), c.kept) << c.name;
        if (c.kept) {
            CqvBitmapBase* const stored = handed->bitmaps().takeFullAreaResult();
            EXPECT_EQ(stored, address) << c.name;
            handed->bitmaps().returnFullAreaResult(stored);
        }
    }
    EXPECT_EQ(storedValue(), 6);
    EXPECT_EQ(handed->bitmaps().keepFullAreaResult(std::unique_ptr<CqvBitmapBase>()), false);
    EXPECT_TRUE(handed->hasFullAreaResult()) << "nothing handed over leaves the stored result";
    EXPECT_EQ(frame->bitmaps().getFullAreaResultResolution(), qMakePair(300.0, 300.0));
    std::unique_ptr<CqvBitmapBase> block(frame->bitmaps().copyFullAreaResultBlock(CqvRect(1, 1, 3, 2)));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*block), 1, 0),
        NqvTestBitmaps::pixelOf<RGB16>({6, 2, 1}));

    // Taken and given back unchanged: the frame keeps it.
    CqvBitmapBase* taken = frame->bitmaps().takeFullAreaResult();
    ASSERT_NE(taken, nullptr);
    frame->bitmaps().dropFullAreaResult();
    EXPECT_FALSE(frame->hasFullAreaResult());
    // Dropped while taken: the taker still holds a whole bitmap and deletes it on return.
    EXPECT_EQ(NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*taken), 0, 0)[0], 6);
    frame->bitmaps().returnFullAreaResult(taken);

    ASSERT_TRUE(frame->keepFullAreaResult(*result(40, 7)));
    taken = frame->bitmaps().takeFullAreaResult();
    frame->bitmaps().returnFullAreaResult(taken);
    EXPECT_EQ(storedValue(), 7) << "the result given back is still the frame's";
    taken = frame->bitmaps().takeFullAreaResult();
    // Replaced twice while taken: the taker's bitmap survives, the one in between is the frame's.
    ASSERT_TRUE(frame->keepFullAreaResult(*result(50, 8)));
    ASSERT_TRUE(frame->keepFullAreaResult(*result(60, 9)));
    EXPECT_EQ(NqvTestBitmaps::pixel(static_cast<CqvBitmapT<RGB16>&>(*taken), 0, 0)[0], 7);
    frame->bitmaps().returnFullAreaResult(taken);
    EXPECT_EQ(storedValue(), 9);
}

namespace {
// Red and green count the columns and rows, so that a pixel out of place shows.
std::unique_ptr<CqvBitmapT<RGB16>> patterned(int width, int height)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, height, EqvColorMode(3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({x * 600.0, y * 600.0, 20000.0});
    bitmap->setResolutionUnchecked(qMakePair(300.0, 300.0));
    return bitmap;
}

// The pixels of `a` and `b` that differ, as a bounding rectangle (empty when none differ).
CqvRect differingPixels(const CqvBitmapBase& a, const CqvBitmapBase& b)
{
    CqvRect box(a.getWidth(), a.getHeight(), 0, 0);
    const auto& ta = static_cast<const CqvBitmapT<RGB16>&>(a);
    const auto& tb = static_cast<const CqvBitmapT<RGB16>&>(b);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (NqvTestBitmaps::pixel(ta, x, y) != NqvTestBitmaps::pixel(tb, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.left < box.right ? box : CqvRect();
}
} // namespace

// The clone strokes' work bitmap comes from the clone tool's bitmap in the control, and the
// block painted into it goes back there and nowhere else; the processed 100 % bitmap it is
// written into then outlasts every run started before the strokes.
TEST(ScanFrameBitmaps, TheCloneWorkBitmapComesFromTheControlAndGoesBackThere)
{
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(frame->bitmaps().getCloneWorkBitmap(), nullptr) << "no processed 100 % bitmap yet";
    auto input = patterned(60, 40);
    input->setGamma(2.2f);
    control->setInputBitmap(input.release());
    CqvLogCapture log;
    ASSERT_TRUE(control->execute()) << log.take().join(QLatin1Char('\n')).toStdString();
    std::unique_ptr<CqvBitmapBase> stampsBefore;
    {
        QMutexLocker locker(&control->bitmapLock());
        const CqvBitmapBase* stamps = frame->getCloneToolBitmap();
        ASSERT_NE(stamps, nullptr) << "the default chain holds the clone tool";
        stampsBefore.reset(stamps->clone());
        std::unique_ptr<CqvBitmapBase> output(control->getOutputBitmap(false)->clone());
        output->setModificationTime(1000);
        ASSERT_TRUE(frame->keepFullAreaResult(*output));
    }
    // The processed bitmap is blanked, so that a work bitmap copied from it would show.
    {
        const CqvLockedBitmapWrite processed = frame->bitmaps().getBitmap100();
        ASSERT_TRUE(processed);
        processed->fill(0.0f);
    }
    CqvBitmapBase* work = frame->bitmaps().getCloneWorkBitmap();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(differingPixels(*work, *stampsBefore), CqvRect()) << "a copy of the control's clone bitmap";
    EXPECT_EQ(frame->bitmaps().getCloneWorkBitmap(), work) << "kept for the next strokes";

    // A painted block goes back into the control's bitmap at its place.
    const CqvRect painted(10, 20, 15, 24);
    auto paint = NqvTestBitmaps::makeBitmap<RGB16>(painted.width(), painted.height(), EqvColorMode(3));
    paint->fill(1.0f);
    ASSERT_TRUE(work->setBlock(CqvPointT<int>(painted.left, painted.top), paint.get()));
    frame->bitmaps().keepCloneWorkBitmap(painted);
    {
        QMutexLocker locker(&control->bitmapLock());
        EXPECT_EQ(differingPixels(*frame->getCloneToolBitmap(), *stampsBefore), painted);
    }

    // After the strokes a run started before them no longer replaces the processed bitmap; a
    // later one does and the next stroke starts from the control's bitmap anew.
    frame->bitmaps().updateAfterClone();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto older = patterned(60, 40);
    older->setModificationTime(now - 60000);
    EXPECT_FALSE(frame->keepFullAreaResult(*older));
    auto later = patterned(60, 40);
    later->setModificationTime(now + 60000);
    ASSERT_TRUE(frame->keepFullAreaResult(*later));
    work = frame->bitmaps().getCloneWorkBitmap();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(differingPixels(*work, *stampsBefore), painted) << "the handed-over strokes are in it";
    frame->bitmaps().dropFullAreaResult();
    EXPECT_EQ(frame->bitmaps().getCloneWorkBitmap(), nullptr);
}

// Without a clone bitmap in the control the work bitmap is a copy of the processed 100 %
// bitmap, and nothing is handed to the control.
TEST(ScanFrameBitmaps, WithoutAControlBitmapTheCloneWorkBitmapCopiesTheProcessed100PercentBitmap)
{
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound, never run" : "unbound");
        auto frame = bound ? makeControlledFrame() : makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
        auto processed = patterned(30, 20);
        processed->setOrigin(qMakePair(1.0, 1.0));
        ASSERT_TRUE(frame->keepFullAreaResult(*processed));
        CqvBitmapBase* work = frame->bitmaps().getCloneWorkBitmap();
        ASSERT_NE(work, nullptr);
        EXPECT_EQ(differingPixels(*work, *processed), CqvRect());
        EXPECT_EQ(work->getOrigin(), qMakePair(1.0, 1.0));
        EXPECT_EQ(work->getResolutionX(), 300.0);
        frame->bitmaps().keepCloneWorkBitmap(CqvRect(0, 0, 5, 5));
        if (CqvControl* control = frame->getControl()) {
            QMutexLocker locker(&control->bitmapLock());
            EXPECT_EQ(frame->getCloneToolBitmap(), nullptr);
        }
    }
}
