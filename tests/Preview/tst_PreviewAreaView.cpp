// How the area shows its preview: the stored orientation and its folded form, the preview
// bitmap fitted to the widget, the soft proof reaching the frames and the shown masks.
#include "Control/qvControl.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Control/qvControlId.h"
#include "qvPreviewWidgetTestSupport.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>

namespace {
using namespace NqvPreviewViewTest;

// The tests share the fixture's area and widget and drive the area directly, reading back what it
// stored, what it signalled and what its frames received.
class PreviewAreaView : public CqvPreviewWidgetFixture
{
};
} // namespace

// A half turn equals mirroring both ways, so the stored turn is only ever 0 or 1 and a removed
// half turn inverts both mirrors. Three turns with flipH are one turn plus a half turn: flipH goes
// from true to false, flipV from false to true. Five turns are a full circle plus one and leave
// the mirrors alone.
TEST_F(PreviewAreaView, aStoredOrientationFoldsHalfTurnsIntoBothMirrorsAndShowsTheSamePicture)
{
    struct Case
    {
        int turns;
        bool flipH;
        bool flipV;
        // What is stored and what the widget is told.
        int storedTurns;
        bool storedH;
        bool storedV;
    };
    const Case cases[] = {{0, false, false, 0, false, false}, {1, false, false, 1, false, false},
        {3, false, false, 1, true, true}, {2, true, false, 0, false, true}, {3, true, false, 1, false, true},
        {5, false, false, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " turns, flipH " << c.flipH);
        // A new spy for each case counts that case's call alone. The area itself is not reset in
        // between, so the expected values hold only if a call replaces the earlier orientation
        // instead of adding to it.
        QSignalSpy changed(&area, &CqvPreviewArea::signalOrientationChanged);
        area.applyPreviewRotation(c.turns, c.flipH, c.flipV, true, true);
        EXPECT_EQ(area.getPreviewQuarterTurns(), c.storedTurns);
        EXPECT_EQ(area.isPreviewFlippedH(), c.storedH);
        EXPECT_EQ(area.isPreviewFlippedV(), c.storedV);
        EXPECT_EQ(changed.count(), 1);
        // The expected transform is built from the turns and flipH alone, so a case with flipV has
        // nothing to be compared with here.
        if (!c.flipV)
            EXPECT_TRUE(
                sameTransform(area.zoom().getOrientationTransform(), turnedAndMirrored(c.turns, c.flipH)));
        // A quarter turn shows the preview's sides exchanged.
        const CqvSizeT<int> display = area.zoom().getDisplaySize();
        const CqvSizeT<int> bitmap = area.getInBitmapSize();
        EXPECT_EQ(display.width, c.storedTurns % 2 ? bitmap.height : bitmap.width);
    }
}

TEST_F(PreviewAreaView, thePreviewBitmapTakesTheWidgetsFittedSizeTurnedWithThePreview)
{
    widget.resize(800, 600);
    widget.setAspectRatio(0.75);
    const QSize fitted = widget.fittedPixmapSize();
    // With a square size the exchanged sides checked below would look the same as the unexchanged
    // ones.
    ASSERT_GT(fitted.width(), fitted.height());

    area.fitInBitmapToWidget();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(fitted.width(), fitted.height()));
    ASSERT_TRUE(area.bitmaps().hasInBitmap());
    // The block is handed over to the caller, hence the unique_ptr. The rectangle's right and
    // bottom are exclusive: 0 to the width gives exactly that many pixels.
    std::unique_ptr<CqvBitmapBase> whole(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, fitted.width(), fitted.height()), 0));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->getSize(), CqvSizeT<int>(fitted.width(), fitted.height()));

    area.applyPreviewRotation(1, false, false, true, true);
    area.fitInBitmapToWidget();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(fitted.height(), fitted.width()));

    // Without a widget there is nothing to fit to.
    area.mouse().setPreviewWidget(nullptr);
    // Turning back to 0 would make a working fit restore width by height, so the size left
    // exchanged proves that the fit did nothing.
    area.applyPreviewRotation(0, false, false, true, true);
    area.fitInBitmapToWidget();
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(fitted.height(), fitted.width()));
}

TEST_F(PreviewAreaView, showingMasksTogglesAndTheActionFollows)
{
    ASSERT_TRUE(area.isShowMasks());
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    area.toggleShowMasks(&action);
    EXPECT_FALSE(area.isShowMasks());
    EXPECT_FALSE(action.isChecked());
    // The toggle works without an action; the one passed earlier keeps its last check mark.
    area.toggleShowMasks(nullptr);
    EXPECT_TRUE(area.isShowMasks());
    EXPECT_FALSE(action.isChecked());
}

TEST_F(PreviewAreaView, theSoftProofGivesTheFramesTheirProofingStepOnlyWhileItIsShown)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The options are a singleton that outlives this test, so the three matches are kept in the
    // order input, monitor, output and put back at the end.
    const int matches[] = {int(o.getCMSInputMatch()), int(o.getCMSMonitorMatch()), int(o.getCMSOutputMatch())};
    o.setScanMode(1);
    o.setPosNegMode(EqvActionPosNeg_Positive);
    NqvPreviewViewTest::allowSoftProof(o);
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
    ASSERT_NE(frame->getControl(), nullptr);
    ASSERT_EQ(frame->getColorMode(), 3);
    const QString proof = QLatin1String(NqvControlId::qvCMSWorkToProof);

    QAction action;
    action.setCheckable(true);
    // The action is not triggered here: its check mark comes from the toggle, which writes the
    // resulting state to it.
    area.toggleSoftProof(&action);
    EXPECT_TRUE(area.isSoftProofShown());
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(frame->getControl()->hasFilter(proof));
    area.toggleSoftProof(&action);
    EXPECT_FALSE(area.isSoftProofShown());
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(frame->getControl()->hasFilter(proof));

    // Settings that cannot proof: the frame switches the proof straight off again.
    o.setCMSOutputMatch(0);
    // The proof was off before this call, so a plain toggle would have left it on.
    area.toggleSoftProof(&action);
    EXPECT_FALSE(area.isSoftProofShown());
    EXPECT_FALSE(frame->getControl()->hasFilter(proof));
    o.setCMSInputMatch(matches[0]);
    o.setCMSMonitorMatch(matches[1]);
    o.setCMSOutputMatch(matches[2]);
}
