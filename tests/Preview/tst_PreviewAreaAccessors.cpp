// The preview area's queries and forwards that others ask it: the clamped pixel rectangle,
// suspending the frames, the frame editor's values and the chosen mask's name.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Dialog/qvFrameEditor.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A preview of 10 × 8 inches shown whole at 100 × 80 pixels.
void setUp(CqvPreviewArea& area)
{
    // The 100 pixels over 10 inches and 80 over 8 give 10 pixels per inch on both axes, so an
    // expected pixel edge in the tests below is its inch value times ten, before any clamping.
    area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
    area.setInBitmapSize(CqvSizeT<int>(100, 80));
}

// Returns a new, unrotated frame that the caller has to give an owner. The tests either hand it to
// addScanFrame and never delete it themselves, or hold it in a unique_ptr.
CqvScanFrame* frameAt(const CqvRectD& rect)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return new CqvScanFrame(100.0, CqvRotatedRectD(rect, 0.0), info, QStringLiteral("F"), QString());
}
} // namespace

TEST_F(CqvFrameListTest, inchRectanglesBecomePreviewPixelsKeptInsideTheBitmap)
{
    CqvPreviewArea area;
    setUp(area);
    struct Case
    {
        const char* what;
        CqvRectD inches;
        CqvRect pixels;
    };
    // The second case is (80, 60)–(120, 90) before clamping and loses what lies beyond 100 × 80.
    // The last one, (110, 90)–(120, 100), collapses onto the bitmap's bottom right corner with no
    // width or height, so it keeps a position there.
    const Case cases[] = {{"inside", CqvRectD(1, 2, 3, 4), CqvRect(10, 20, 30, 40)},
        {"over the right and bottom edges", CqvRectD(8, 6, 12, 9), CqvRect(80, 60, 100, 80)},
        {"over the left and top edges", CqvRectD(-2, -1, 1, 1), CqvRect(0, 0, 10, 10)},
        {"wholly outside", CqvRectD(11, 9, 12, 10), CqvRect(100, 80, 100, 80)}};
    for (const Case& c : cases) {
        EXPECT_EQ(area.zoom().inchesRectToPreviewPixelsClamped(c.inches), c.pixels) << c.what;
        // Ties the single call to its two steps, converting and then clamping, so that neither
        // path can change without the other.
        EXPECT_EQ(area.zoom().inchesRectToPreviewPixelsClamped(c.inches),
            area.zoom().clampRectToBitmap(area.zoom().inchesRectToPreviewPixels(c.inches)))
            << c.what;
    }
}

TEST_F(CqvFrameListTest, suspendingTheFramesHoldsEveryOne)
{
    CqvPreviewArea area;
    setUp(area);
    CqvScanFrame* first = frameAt(CqvRectD(1, 1, 3, 3));
    CqvScanFrame* second = frameAt(CqvRectD(5, 5, 7, 7));
    area.addScanFrame(first, true);
    area.addScanFrame(second, true);
    // Both must start unheld, or the checks after the call would pass without it having done
    // anything.
    ASSERT_FALSE(first->isHold());
    ASSERT_FALSE(second->isHold());
    area.globalList().suspendAllFrames();
    EXPECT_TRUE(first->isHold());
    EXPECT_TRUE(second->isHold());
}

TEST_F(CqvFrameListTest, theFrameEditorsResolutionAndUnitAreAnswered)
{
    CqvPreviewArea area;
    setUp(area);
    CqvFrameEditor* editor = area.getFrameEditor();
    // Stops the test here on null, since the editor is dereferenced from the next line on.
    ASSERT_NE(editor, nullptr);
    editor->slotSetOutResDPI(300.0);
    editor->slotSetUnitDimension(EqvUnitDimension_Mm);
    const CqvSizeD resolution = area.frameEditor().getFrameEditorResolution();
    // The answer is the output resolution times the editor's scale on each axis, so the expected
    // value is built from the scale the editor has now.
    EXPECT_DOUBLE_EQ(resolution.width, 300.0 * editor->scale().width);
    EXPECT_DOUBLE_EQ(resolution.height, 300.0 * editor->scale().height);
    EXPECT_EQ(area.frameEditor().getFrameEditorUnit(), int(EqvUnitDimension_Mm));
    // A second unit shows that the answer follows the editor, and that the first one was not just
    // a value it started with.
    editor->slotSetUnitDimension(EqvUnitDimension_Pixel);
    EXPECT_EQ(area.frameEditor().getFrameEditorUnit(), int(EqvUnitDimension_Pixel));
    // The editor writes its unit into the options; the next tests start in inches.
    editor->slotSetUnitDimension(EqvUnitDimension_Inch);
}

TEST_F(CqvFrameListTest, theCurrentMaskNameIsTheChosenOne)
{
    CqvPreviewArea area;
    setUp(area);
    // The list is a singleton that outlives this test, so the mask inserted here has to be taken
    // out again at the end.
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    list.insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
    // Bound before a mask is chosen. If the getter returned a copy, this reference would keep that
    // copy alive and stay empty, and the check after the choice would fail.
    const QString& name = area.filterActions().getCurrentMaskName();
    EXPECT_TRUE(name.isEmpty());
    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    EXPECT_EQ(name, QStringLiteral("Sky")) << "the reference follows the choice";
    area.filterActions().slotSetMaskID(QString());
    EXPECT_TRUE(area.filterActions().getCurrentMaskName().isEmpty());
    // The choice was reset to the empty name first, so the area no longer names the mask when it
    // goes.
    list.removeMask(QStringLiteral("Sky"));
}

TEST_F(CqvFrameListTest, aFramesPreviewRectangleIsItsPixelsKeptInsideTheBitmapWhenAsked)
{
    CqvPreviewArea area;
    setUp(area);
    struct Case
    {
        const char* what;
        CqvRotatedRectD inches;
        CqvRect bounding;
        CqvRect clipped;
    };
    const Case cases[] = {
        {"inside", CqvRotatedRectD(CqvRectD(1, 2, 3, 4), 0.0), CqvRect(10, 20, 30, 40), CqvRect(10, 20, 30, 40)},
        {"over the right and bottom edges", CqvRotatedRectD(CqvRectD(8, 6, 12, 9), 0.0), CqvRect(80, 60, 120, 90),
            CqvRect(80, 60, 100, 80)},
    };
    for (const Case& c : cases) {
        CqvScanFrame* frame = frameAt(c.inches.rect());
        area.addScanFrame(frame, true);
        // The two calls differ in the second argument alone: false leaves the right and bottom
        // edges at 120 and 90, true cuts them to 100 and 80.
        EXPECT_EQ(frame->getPreviewRect(true, false), c.bounding) << c.what;
        EXPECT_EQ(frame->getPreviewRect(true, true), c.clipped) << c.what;
    }
    // Never added to an area, so the unique_ptr owns it, and there is no preview scale or bitmap
    // size to turn its inches into pixels.
    std::unique_ptr<CqvScanFrame> loose(frameAt(CqvRectD(1, 2, 3, 4)));
    EXPECT_TRUE(loose->getPreviewRect(true, true).isEmpty()) << "no preview area, no rectangle";
}

TEST_F(CqvFrameListTest, theOutBitmapsSizeIsThePreviewsOrNone)
{
    CqvPreviewArea area;
    setUp(area);
    CqvScanFrame* frame = frameAt(CqvRectD(1, 2, 3, 4));
    area.addScanFrame(frame, true);
    // Starts from a known state, whether or not adding the frame has already given it an out
    // bitmap.
    frame->slotNoOutBitmap();
    EXPECT_EQ(frame->updateQueue().getOutBitmapSize(), CqvSizeT<int>(0, 0));
    frame->slotReallocateOutBitmap();
    // The size is the whole preview's: the frame itself covers only 20 × 20 pixels of it.
    EXPECT_EQ(frame->updateQueue().getOutBitmapSize(), CqvSizeT<int>(100, 80));
}
