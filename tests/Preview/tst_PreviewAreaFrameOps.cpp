/*
 * Drives the preview area through its frame operations and checks what they leave behind in the
 * area, the global frame list, the undo stacks, the shared mask list and the emitted signals. A
 * typical test adds named frames, the last of which becomes the front frame, calls one slot and
 * compares the remaining names joined with '|'. The area and the global list hold the same frames
 * of the current source, so several tests look at both. Masks, filter options and the light table
 * link outlast a single test, so a test that touches them clears or resets them itself before it
 * ends.
 */
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestLog.h"

#include "Image/qvBitmapBase.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrameScanType.h"
#include "Control/qvTaskControl.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QUndoStack>

#include <functional>
#include <memory>
#include <utility>

namespace {
// The preview of one inch with its widget, on an empty global frame list whose frames the area
// adds to the current source.
class PreviewFrameOps : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        // The list is shared by the whole test program, so entries of an earlier test have to go
        // before the base fixture sets up the preview on it.
        frameList().clear(true);
        CqvPreviewWidgetFixture::SetUp();
    }
    void TearDown() override
    {
        // The area lets go of its frames first, while their entries are still in the global list;
        // whatever other entries a test put there go afterwards.
        area.deleteAllFrames();
        frameList().clear(true);
    }

    // Adds a frame of 300 dpi in the way the area makes its own frames. The frame becomes the
    // front frame and belongs to the area from then on, so callers use the returned pointer
    // without deleting it, and not after the frame has been removed. The default rectangle lies
    // well inside the one inch of the preview.
    CqvScanFrame* addNamed(const QString& name, const CqvRotatedRectD& rect = CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0))
    {
        CqvScanFrame* frame = area.createScanFrameFromSettingsFile(300.0, rect, name, false);
        area.addScanFrame(frame, false);
        return frame;
    }

    // The names in the order of the area's frames, not of the global list. Joined with '|' they
    // check count, order and identity in one comparison.
    QStringList names() const
    {
        QStringList result;
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) result << area.getScanFrame(int(i))->getName();
        return result;
    }
};
} // namespace

// A front frame without a resolution is shown at 72 dpi and takes that resolution itself.
TEST_F(PreviewFrameOps, aFrontFrameWithoutAResolutionTakesSeventyTwoDpi)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    // The first argument is the resolution: 0.0 falls below the limit of 1.0 that the area tests
    // when it connects the front frame to the editor.
    auto* frame = new CqvScanFrame(0.0, CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), info, QStringLiteral("Z"), QString());
    // This frame is built directly instead of through the area's factory method, so the test has
    // to give it a control itself before the area takes it over.
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    // The capture has to exist before the frame is added, because the message is written during
    // that call.
    CqvLogCapture log;
    area.addScanFrame(frame, false);
    EXPECT_TRUE(log.text().contains(
        "CqvPreviewArea::connectFrontFrameToFrameEditor() resolution < 1.0. Resolution will be reset to 72.0"));
    EXPECT_EQ(frame->getOutResDPI(), 72.0);
    EXPECT_EQ(frame->getScale(), CqvSizeD(1.0, 1.0));
    EXPECT_EQ(area.frameEditor().getFrameEditorResolution(), CqvSizeD(72.0, 72.0));

    // A frame with its own resolution keeps it.
    CqvScanFrame* other = addNamed(QStringLiteral("Y"));
    EXPECT_EQ(other->getOutResDPI(), 300.0);
    EXPECT_EQ(area.frameEditor().getFrameEditorResolution(), CqvSizeD(300.0, 300.0));
}

TEST_F(PreviewFrameOps, nextAndPreviousWrapAroundAndAnUnchangedIndexReconnectsNothing)
{
    for (const char* name : {"A", "B", "C"}) addNamed(QLatin1String(name));
    // Each added frame becomes the front one, so after three of them the front index is 2, the
    // last.
    ASSERT_EQ(area.getFrontFrameIndex(), 2u);
    int changed = 0;
    // The guard is the context object of the connection. It is declared after the counter and so
    // destroyed before it, which ends the connection while the captured counter still exists.
    QObject guard;
    QObject::connect(&area, qOverload<size_t>(&CqvPreviewArea::signalFrontFrameChanged), &guard, [&](size_t) { ++changed; });
    // From index 2 the next frame is 0, and from 0 the previous one is 2 again: two real changes,
    // hence two signals.
    area.slotNextScanFrame();
    EXPECT_EQ(area.getFrontFrameIndex(), 0u);
    area.slotPreviousScanFrame();
    EXPECT_EQ(area.getFrontFrameIndex(), 2u);
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(area.getScanFrame(2)->isFrontFrame());
    EXPECT_EQ(area.frameEditor().getFrameInEditor(), area.getScanFrame(2)) << "the editor follows the front frame";

    // Index 2 is already in front, 3 is one past the end and -1 lies before the start. None of
    // them may signal a change or move the front index.
    area.slotChangeFrontFrame(2);
    area.slotChangeFrontFrame(3);
    area.slotChangeFrontFrame(-1);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(area.getFrontFrameIndex(), 2u);
}

// New frames are named after the first frame with the smallest free suffix.
TEST_F(PreviewFrameOps, uniqueNamesFollowTheFirstFrameWithTheSmallestFreeSuffix)
{
    struct Case
    {
        QStringList frames;
        const char* wanted;
        const char* expected;
    };
    // A free name is returned as it is, like "C". For a taken one the base comes from the first
    // frame, not from the wanted name: with "A (2)" and "B", the wanted "B" gives base "A", and
    // since (2) is taken the result is "A (3)". Only the last suffix is cut off, so "X (2) (2)"
    // has the base "X (2)" and leads to "X (2) (3)".
    const Case cases[] = {
        {{"Scan", "Scan (2)"}, "Scan", "Scan (3)"},
        {{"A (2)", "B"}, "B", "A (3)"},
        {{"A", "B"}, "B", "A (2)"},
        {{"A", "B"}, "C", "C"},
        {{"X (2) (2)", "Y"}, "Y", "X (2) (3)"},
    };
    for (const Case& c : cases) {
        area.deleteAllFrames();
        for (const QString& name : c.frames) addNamed(name);
        EXPECT_EQ(area.uniqueFrameName(QLatin1String(c.wanted)), QLatin1String(c.expected)) << c.frames.join('|').toStdString();
    }
    // The frames of the last case are still in the area, so "Y" exists; the comparison is
    // case-sensitive.
    EXPECT_TRUE(area.frameNameExists(QStringLiteral("Y")));
    EXPECT_FALSE(area.frameNameExists(QStringLiteral("y")));
}

// A quarter turn about the centre happens only when the turned area stays inside the scan
// area; a done turn is one undo step of the front frame.
TEST_F(PreviewFrameOps, aQuarterTurnThatWouldLeaveTheAreaChangesNothing)
{
    struct Case
    {
        CqvRotatedRectD area;
        bool turns;
    };
    // The first area is 0.8 by 0.1 about (0.5, 0.5) and turns into 0.1 to 0.9 from top to bottom,
    // which fits. The second has its centre at y = 0.05, so the turned one would reach from -0.35
    // to 0.45. The third is 0.4 wide about y = 0.15 and would start at -0.05.
    const Case cases[] = {
        {CqvRotatedRectD(0.1, 0.45, 0.9, 0.55, 0.0), true},
        {CqvRotatedRectD(0.1, 0.0, 0.9, 0.1, 0.0), false},
        {CqvRotatedRectD(0.6, 0.1, 1.0, 0.2, 0.0), false},
    };
    for (const Case& c : cases) {
        area.deleteAllFrames();
        CqvScanFrame* frame = addFrame(c.area);
        // Adding a frame may already have filled its undo stack, so the test compares with the
        // count from before the turn instead of with a fixed number.
        const int steps = frame->getUndoStack()->count();
        area.turnScanFrameArea(frame);
        // The bounding rectangle shows the turned outline whether the turn is kept as an angle or
        // as exchanged sides.
        const CqvRectD r = frame->getAreaInches().boundingRect();
        if (c.turns) {
            EXPECT_NEAR(r.width(), c.area.rect().height(), 1e-12);
            EXPECT_NEAR(r.height(), c.area.rect().width(), 1e-12);
            EXPECT_NEAR((r.left + r.right) / 2, (c.area.rect().left + c.area.rect().right) / 2, 1e-12);
            EXPECT_EQ(frame->getUndoStack()->count(), steps + 1);
        } else {
            // A refused turn leaves the area exactly equal, without a tolerance, and pushes no
            // undo step that would do nothing.
            EXPECT_EQ(frame->getAreaInches(), c.area);
            EXPECT_EQ(frame->getUndoStack()->count(), steps);
        }
    }
    // A missing frame has to be accepted without a crash.
    area.turnScanFrameArea(nullptr);
}

// Deleting keeps the front frame where it was, or lets the one before take its place; the
// global frame list loses the same entry.
TEST_F(PreviewFrameOps, deletingKeepsTheFrontFrameOrMakesThePreviousOneFront)
{
    struct Case
    {
        int front;
        int deleted;
        const char* frontAfter;
        const char* left;
    };
    // With the front frame deleted, the one before it takes over: 2 goes to "B", 1 goes to "A".
    // Index 0 has none before it, so the following frame "B" comes to the front. With another
    // frame deleted the front frame itself stays, although its index may move: "C" goes from 2 to
    // 1 when "A" is deleted.
    const Case cases[] = {
        {0, 0, "B", "B|C"},
        {2, 2, "B", "A|B"},
        {2, 0, "C", "B|C"},
        {0, 2, "A", "A|B"},
        {1, 1, "A", "A|C"},
    };
    for (const Case& c : cases) {
        area.deleteAllFrames();
        // The entry count below covers the current source, so each case has to start without
        // entries of the case before.
        frameList().clear(true);
        for (const char* name : {"A", "B", "C"}) addNamed(QLatin1String(name));
        area.slotChangeFrontFrame(c.front);
        // The spies are created after the frames and the front frame are set up, so they count
        // what this one deletion sends.
        QSignalSpy deleted(&area, &CqvPreviewArea::signalScanFramesDeleted);
        QSignalSpy stacks(&area, &CqvPreviewArea::signalRemoveUndoStack);
        area.deleteScanFrameAt(c.deleted);
        const QString label = QStringLiteral("front %1, deleted %2").arg(c.front).arg(c.deleted);
        EXPECT_EQ(names().join('|'), QLatin1String(c.left)) << label.toStdString();
        ASSERT_NE(area.getFrontFrame(), nullptr);
        EXPECT_EQ(area.getFrontFrame()->getName(), QLatin1String(c.frontAfter)) << label.toStdString();
        EXPECT_TRUE(area.getFrontFrame()->isFrontFrame());
        EXPECT_EQ(area.getLastMovedFrame(), area.getFrontFrame());
        EXPECT_EQ(deleted.count(), 1);
        EXPECT_EQ(stacks.count(), 1);
        EXPECT_EQ(frameList().entryIndicesOfSource(nullptr, false).size(), 2) << label.toStdString();
    }
    // The last case leaves two frames, so 5 and -1 are both out of range and have to be ignored.
    area.deleteScanFrameAt(5);
    area.deleteScanFrameAt(-1);
    EXPECT_EQ(area.getScanFrameCount(), 2u);
}

// "B" is in front at index 1 and stays while the exact preview is shown, whereas "A" at index 0
// can go. That moves "B" to index 0, where it can be deleted once the exact preview is hidden.
TEST_F(PreviewFrameOps, aShownExactPreviewRefusesDeletingTheFrontFrameOnly)
{
    for (const char* name : {"A", "B"}) addNamed(QLatin1String(name));
    area.zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.3, 0.3));
    area.zoom().setPreview100Shown(true);
    area.deleteScanFrameAt(1);
    EXPECT_EQ(names().join('|'), QStringLiteral("A|B"));
    area.deleteScanFrameAt(0);
    EXPECT_EQ(names().join('|'), QStringLiteral("B"));
    area.zoom().setPreview100Shown(false);
    area.deleteScanFrameAt(0);
    // Deleting by index may leave the area without frames; no default frame is put in, unlike with
    // the user's delete.
    EXPECT_EQ(area.getScanFrameCount(), 0u);
    area.zoom().setPreview100AreaInches(CqvRectD());
}

// The user's delete: a single frame becomes the default frame; a zoomed view deletes nothing.
TEST_F(PreviewFrameOps, theUsersDeleteResetsASingleFrameAndDeletesNothingWhileZoomed)
{
    CqvScanFrame* only = addNamed(QStringLiteral("Only"));
    // The list keeps pointers merely to compare addresses; the deleted frame must not be read
    // through them.
    QList<const CqvScanFrame*> removed;
    QObject guard;
    QObject::connect(&area, &CqvPreviewArea::signalScanFrameDeleted, &guard, [&](CqvScanFrame* const frame) { removed << frame; });
    QList<const CqvScanFrame*> added;
    QObject::connect(&area, &CqvPreviewArea::signalNewScanFrameAdded, &guard, [&](CqvScanFrame* const frame) { added << frame; });
    area.slotDeleteScanFrameUserInitiated();
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_EQ(removed, QList<const CqvScanFrame*> {only});
    // The default frame comes as a new frame: the window opens its initial docks.
    EXPECT_EQ(added, QList<const CqvScanFrame*> {area.getFrontFrame()});
    // The default frame has to cover the default rectangle of the zoom. The edges are computed
    // values, so they are compared with a small tolerance.
    const CqvRectD r = area.getFrontFrame()->getAreaInches().boundingRect(),
                   d = area.zoom().getDefaultFrameRect();
    for (const auto& edge : {std::make_pair(r.left, d.left), std::make_pair(r.top, d.top), std::make_pair(r.right, d.right),
             std::make_pair(r.bottom, d.bottom)})
        EXPECT_NEAR(edge.first, edge.second, 1e-12);

    addNamed(QStringLiteral("Second"));
    // Half of the inch in each direction is visible now, which counts as zoomed, so the delete
    // must leave both frames.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.25, 0.75, 0.75));
    area.slotDeleteScanFrameUserInitiated();
    EXPECT_EQ(area.getScanFrameCount(), 2u);
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    area.slotDeleteScanFrameUserInitiated();
    // The joined names equal the first frame's name only when a single frame is left; with two, a
    // '|' and the second name would follow.
    EXPECT_EQ(names().join('|'), area.getScanFrame(0)->getName());
}

// The label signal does not depend on a frame being deleted: the zoomed view refuses the deletion,
// both frames stay, and the signal is still sent once.
TEST_F(PreviewFrameOps, theUsersDeleteRenewsTheDensitometersOrientationLabelAlsoWhileZoomed)
{
    addNamed(QStringLiteral("First"));
    addNamed(QStringLiteral("Second"));
    QSignalSpy labels(&area, &CqvPreviewArea::signalSetDensiORLabel);
    area.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.25, 0.75, 0.75));
    area.slotDeleteScanFrameUserInitiated();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_EQ(labels.count(), 1);
}

TEST_F(PreviewFrameOps, resetAllDropsTheMarkerMasksAndLeavesOtherMasks)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    // The mask list is a singleton, so masks from elsewhere would spoil the comparison of the
    // whole ID list below.
    masks.clear();
    // The two marker masks are entered under the IDs that the filter actions themselves use, next
    // to a mask with an unrelated name that has to survive the reset.
    for (const QString& id : {CqvPreviewAreaFilterActions::qlrMarkerMaskId(), CqvPreviewAreaFilterActions::iqlrRubberMaskId(), QStringLiteral("Sky")})
        masks.insertMask(id, new CqvMaskPolygon());
    addNamed(QStringLiteral("A"));
    addNamed(QStringLiteral("B"));
    area.slotResetAll();
    EXPECT_EQ(masks.maskIDs(), QStringList {QStringLiteral("Sky")});
    // The reset does not leave the area empty: one frame remains in place of the two.
    EXPECT_EQ(area.getScanFrameCount(), 1u);
    masks.clear();
}

// Deleting a frame releases the masks its dust filter holds, its layer mask and its marker
// mask; a frame without such filters leaves the list alone.
TEST_F(PreviewFrameOps, aDeletedFrameTakesItsDustFilterMasksAlong)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.clear();
    for (const char* id : {"Marks", "Dust", "Other"}) masks.insertMask(QLatin1String(id), new CqvMaskPolygon());
    CqvScanFrame* frame = addNamed(QStringLiteral("A"));
    // The filter has to be in the frame before its parameters are sent, since the masks are found
    // through the parameters that this filter holds.
    frame->insertDefaultFilter(QStringLiteral("qvQLR_1"), true);
    ASSERT_TRUE(frame->hasFilter(QStringLiteral("qvQLR_1")));
    CqvParameterSet set;
    set.setValue("Descratch_MarkerMaskID", QStringLiteral("Marks"));
    set.setValue("Descratch_MaskID", QStringLiteral("Dust"));
    frame->sendParamsToFilter(CqvQString("qvQLR_1"), set);
    // Reading the parameters back makes sure that the filter really took both mask IDs. Otherwise
    // a failure further down could come from the preparation instead of from the deletion.
    const CqvParameterSet held = frame->getFilterParameter(QStringLiteral("qvQLR_1"), -1);
    for (const char* key : {"Descratch_MarkerMaskID", "Descratch_MaskID"}) {
        QString id;
        held.getString(key, id);
        ASSERT_FALSE(id.isEmpty()) << key;
    }
    addNamed(QStringLiteral("B"));
    // "B" at index 1 has no dust filter, so all three masks stay. Only the deletion of "A" takes
    // "Marks" and "Dust" with it.
    area.deleteScanFrameAt(1);
    EXPECT_EQ(masks.maskIDs().size(), 3);
    area.deleteScanFrameAt(0);
    EXPECT_EQ(masks.maskIDs(), QStringList {QStringLiteral("Other")});
    masks.clear();
}

// Only frames wholly inside the visible area go.
TEST_F(PreviewFrameOps, framesInsideTheVisibleAreaAreReplacedOthersStay)
{
    // Against a visible area from 0.25 to 0.75, "In" lies inside on all sides, "Across" begins at
    // 0.1 and sticks out on the left, and "Out" lies wholly outside.
    addNamed(QStringLiteral("In"), CqvRotatedRectD(0.3, 0.3, 0.5, 0.5, 0.0));
    addNamed(QStringLiteral("Across"), CqvRotatedRectD(0.1, 0.3, 0.5, 0.5, 0.0));
    addNamed(QStringLiteral("Out"), CqvRotatedRectD(0.8, 0.8, 0.9, 0.9, 0.0));
    area.zoom().changeVisibleAreaInches(CqvRectD(0.25, 0.25, 0.75, 0.75));
    QSignalSpy deleted(&area, &CqvPreviewArea::signalScanFramesDeleted);
    area.deleteScanFramesInVisibleArea();
    EXPECT_EQ(names().join('|'), QStringLiteral("Across|Out"));
    EXPECT_EQ(deleted.count(), 1);
    area.deleteScanFramesInVisibleArea();
    EXPECT_EQ(deleted.count(), 1) << "nothing removed, nothing announced";
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
}

// A source of three frames keeps its first one, the current source as well as another.
TEST_F(PreviewFrameOps, aSourceOfThreeFramesKeepsItsFirstAfterTheReduction)
{
    // Two sources with the keys 0 and 1, each starting with one frame of its own, "P0" and "P1".
    for (int key = 0; key < 2; ++key)
        frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    // Takes out "P0", so that the current source holds just the three frames added through the
    // area. "P1" stays and is the first frame of the other source.
    frameList().removeEntry(frameList().entryIndicesOfSourceAt(0).at(0), true);
    for (const char* name : {"A", "B", "C"}) addNamed(QLatin1String(name));
    // These go straight into the list for source 1, past the area, which shows the current source
    // alone.
    for (const char* name : {"X", "Y"}) frameList().addScanFrame(namedFrame(QLatin1String(name)), QImage(), 1, false);
    // Reads the names from the global list. Together with names() it shows whether list and area
    // still agree about the current source.
    const auto namesOf = [](int source) {
        QStringList result;
        for (int row : frameList().entryIndicesOfSourceAt(source)) result << frameList().scanFrameOfEntry(row)->getName();
        return result.join('|');
    };
    ASSERT_EQ(namesOf(0), QStringLiteral("A|B|C"));
    ASSERT_EQ(namesOf(1), QStringLiteral("P1|X|Y"));

    area.reduceSourceToFirstFrame(0);
    EXPECT_EQ(names().join('|'), QStringLiteral("A"));
    EXPECT_EQ(namesOf(0), QStringLiteral("A"));
    // Reducing the source that is not current changes its list entries and must not touch the
    // frames in the area.
    area.reduceSourceToFirstFrame(1);
    EXPECT_EQ(namesOf(1), QStringLiteral("P1"));
    EXPECT_EQ(names().join('|'), QStringLiteral("A"));
}

// The frame starts turned by 20 degrees. Maximising sets the rectangle and the angle together, so
// a single undo has to bring back both.
TEST_F(PreviewFrameOps, maximisingGivesTheFrontFrameTheWholeAreaInOneUndoStep)
{
    CqvScanFrame* frame = addNamed(QStringLiteral("A"), CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 20.0));
    const int steps = frame->getUndoStack()->count();
    area.slotMaximiseScanframe();
    EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(0, 0, 1, 1, 0.0));
    EXPECT_EQ(frame->getUndoStack()->count(), steps + 1);
    frame->getUndoStack()->undo();
    EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 20.0));
}

// The copy takes over the area of the original but needs a control ID of its own, as two frames
// must not share one.
TEST_F(PreviewFrameOps, aDuplicateBecomesTheFrontFrameOnItsOwnControl)
{
    CqvScanFrame* original = addNamed(QStringLiteral("A"), CqvRotatedRectD(0.1, 0.2, 0.3, 0.4, 0.0));
    // Created after the original was added, so the single signal counted below belongs to the
    // copy.
    QSignalSpy added(&area, &CqvPreviewArea::signalNewScanFrameAdded);
    area.duplicateFrontScanFrame();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    CqvScanFrame* copy = area.getFrontFrame();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getAreaInches(), original->getAreaInches());
    EXPECT_NE(copy->getControlID(), original->getControlID());
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(area.findScanFrame(copy), 1u);
    // A frame that is not found gives the end index, not an error value of its own.
    EXPECT_EQ(area.findScanFrame(nullptr), area.scanFramesEnd());
}

// 2 r - 1 pixels square, centred on the point's pixel.
TEST_F(PreviewFrameOps, theCutOutIsTwoRadiiLessOnePixelSquare)
{
    EXPECT_EQ(area.cutOutAroundPoint(CqvPointD(0.5, 0.5), 6), nullptr) << "no display bitmap yet";
    // The cut-out is taken from the display bitmap, which does not exist until the prescan part
    // sets it up.
    area.prescan().initBitmap(false);
    ASSERT_TRUE(area.bitmaps().hasOutBitmap());
    for (int radius : {6, 1}) {
        // The caller owns the returned bitmap. Radius 6 gives 2 * 6 - 1 = 11 pixels a side, and
        // radius 1 gives the single pixel under the point.
        std::unique_ptr<CqvBitmapBase> cut(area.cutOutAroundPoint(CqvPointD(0.5, 0.5), radius));
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->getWidth(), 2 * radius - 1);
        EXPECT_EQ(cut->getHeight(), 2 * radius - 1);
    }
    // With radius 0 the side would be -1, so there is no bitmap to return.
    EXPECT_EQ(area.cutOutAroundPoint(CqvPointD(0.5, 0.5), 0), nullptr);
}

// The calibration chart takes the front frame's corners, in its own order for a turned view.
TEST_F(PreviewFrameOps, theCalibrationPolygonTakesTheFrontFramesCornersOnlyInACalibrationMode)
{
    const CqvRotatedRectD rect(0.2, 0.1, 0.6, 0.4, 0.0);
    addNamed(QStringLiteral("IT8"), rect);
    area.slotSetCalibrationPolygonFromFrontFrame();
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().size(), 0) << "no calibration mode";
    area.marks().setIT8CalibrationMode(true);
    area.slotSetCalibrationPolygonFromFrontFrame();
    const CqvPolygonD corners = rect.cornerPoints();
    ASSERT_EQ(area.marks().getCalibrationPolygonInches().size(), 4);
    // In the upright view the chart's corners have the same order as the rectangle's own corners.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(area.marks().getCalibrationPolygonInches().at(i), corners.at(i));
    // Every change of the view's orientation renumbers the corners by itself.
    area.slotSetRotateToWidget(true);
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().at(0), corners.at(3)) << "a turned view starts at the last corner";
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on one another: each begins with the orientation that the one before left,
    // so their order matters. The last one clears all flags, which the check after the loop relies
    // on.
    const Step steps[] = {{"mirrored", [&] { area.slotSetFlipHToWidget(true); }},
        {"mirrored top to bottom", [&] { area.slotSetFlipVToWidget(true); }},
        {"turned back", [&] { area.slotSetRotateToWidget(false); }},
        {"a stored orientation", [&] { area.applyPreviewRotation(1, false, true, false, false); }},
        {"the widget's flags", [&] { area.setRotateAndFlipToWidget(false, false, false, false, false); }}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CqvPolygonD before = area.marks().getCalibrationPolygonInches();
        step.change();
        const CqvPolygonD after = area.marks().getCalibrationPolygonInches();
        // The corner order has to change in the step itself. Setting the polygon afresh from the
        // front frame must then give the same order, which shows that renumbering and a new start
        // agree.
        EXPECT_NE(after.points(), before.points());
        area.slotSetCalibrationPolygonFromFrontFrame();
        EXPECT_EQ(area.marks().getCalibrationPolygonInches().points(), after.points()) << "already in the new order";
    }
    // After the last step the polygon is back in the upright order. With the mode off, turning the
    // view must leave it there, so its first point is still corner 0.
    area.marks().setIT8CalibrationMode(false);
    area.slotSetRotateToWidget(true);
    EXPECT_EQ(area.marks().getCalibrationPolygonInches().at(0), corners.at(0)) << "no calibration mode, no new order";
    area.slotSetRotateToWidget(false);
}

// The job manager's delete: entries of the current source take their frames along, and the last
// entry without a source brings the default frame.
TEST_F(PreviewFrameOps, theJobManagersDeleteRemovesEntriesAndFramesAndResetsTheLastOne)
{
    for (const char* name : {"A", "B", "C"}) addNamed(QLatin1String(name));
    const QList<int> rows = frameList().entryIndicesOfSource(nullptr, false);
    ASSERT_EQ(rows.size(), 3);
    // while a light table is at work the current source keeps its frames
    struct SqvBusyLightTable : CqvLightTableLink
    {
        bool isBusy() const override { return true; }
    } busy;
    // The link keeps a pointer to a local object, so it is taken back right after the one call
    // that needs it, with no check in between that could leave the test early.
    CqvLightTableLink::registerLink(&busy);
    area.deleteGlobalFrameListEntries({rows.at(0), rows.at(2)});
    CqvLightTableLink::registerLink(nullptr);
    EXPECT_EQ(names().join('|'), QStringLiteral("A|B|C"));
    // The same row numbers still hold, because the refused call removed nothing. Rows 0 and 2 are
    // "A" and "C", which leaves "B".
    EXPECT_TRUE(area.deleteGlobalFrameListEntries({rows.at(0), rows.at(2)}));
    EXPECT_EQ(names().join('|'), QStringLiteral("B"));
    EXPECT_EQ(frameList().entryIndicesOfSource(nullptr, false).size(), 1);

    // The rows are read again, since the deletion has moved the remaining entry.
    const QList<int> left = frameList().entryIndicesOfSource(nullptr, false);
    ASSERT_EQ(frameList().sourceIndexOfEntry(left.at(0)), CqvGlobalFrameList::kPlaceholderIndex);
    // Deleting the last entry of the placeholder returns false and puts a default frame in its
    // place, so the count stays 1 while the name is no longer "B".
    EXPECT_FALSE(area.deleteGlobalFrameListEntries(left));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_NE(area.getFrontFrame()->getName(), QStringLiteral("B")) << "the default frame";
}

// Each image of a multi-image source keeps its own stored preview; the job manager's delete of
// an entry takes that source's preview along, and only in the multi-image mode.
TEST_F(PreviewFrameOps, theJobManagersDeleteOfAMultiImageEntryRemovesItsSourcesStoredPreview)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The options are shared by all tests, so the scan mode is remembered here and put back at the
    // end.
    const int scanMode = o.getScanMode();
    o.setScanMode(EqvActionOriginal_reflective);
    const QString plain = o.getPreviewFilePath(false);
    ASSERT_FALSE(plain.isEmpty());
    QDir().mkpath(QFileInfo(plain).absolutePath());
    // Writes both files of a stored preview. The content does not matter, because the test looks
    // only at whether the files exist.
    const auto write = [](const QString& base) {
        for (const char* extension : {".psd", ".xml"}) {
            QFile file(base + QLatin1String(extension));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
    };
    // True while either file is left, so a removed preview means that both the image and its
    // settings file are gone.
    const auto exists = [](const QString& base) { return QFile::exists(base + ".psd") || QFile::exists(base + ".xml"); };
    for (bool multiImage : {false, true}) {
        SCOPED_TRACE(multiImage ? "multi-image" : "single image");
        frameList().clear(true);
        o.setMultiImageScanner(multiImage);
        for (int key = 0; key < 2; ++key)
            frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
        frameList().setCurrentSource(0, true);
        // The file number is one more than the key here: the source with key 1 has the preview
        // ending in "2".
        write(plain + "1");
        write(plain + "2");
        EXPECT_TRUE(area.deleteGlobalFrameListEntries({frameList().entryIndicesOfSourceAt(1).at(0)}));
        EXPECT_TRUE(frameList().entryIndicesOfSourceAt(1).isEmpty());
        // In the multi-image mode preview "2" goes with its source; in the single image mode the
        // same deletion leaves the file alone.
        EXPECT_EQ(exists(plain + "2"), !multiImage);
        EXPECT_TRUE(exists(plain + "1")) << "another image's preview stays";
        for (const char* number : {"1", "2"})
            for (const char* extension : {".psd", ".xml"}) QFile::remove(plain + number + extension);
    }
    o.setMultiImageScanner(false);
    o.setScanMode(scanMode);
}

// The end of the job manager's delete: a source left without frames leaves the list. Another
// source's going leaves the current one current; the current one's going makes the next source
// current, with the change signalled.
TEST_F(PreviewFrameOps, theJobManagersDeleteRemovesTheSourcesItLeavesWithoutFrames)
{
    // Holder positions of a multi-image scanner: the list tells its sources by their keys.
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setMultiImageScanner(true);
    frameList().clear(true);
    for (int key = 0; key < 3; ++key)
        frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    // Brings the frames of the current source into the area, so that the later deletion of "P0"
    // concerns a frame that the area really holds.
    area.slotLoadFromGlobalFrameList();
    ASSERT_EQ(names().join('|'), QStringLiteral("P0"));
    // Created after the current source was set, so it counts just the changes that the deletions
    // cause.
    QSignalSpy changed(&frameList(), &CqvGlobalFrameList::signalCurrentSourceChanged);

    EXPECT_TRUE(area.deleteGlobalFrameListEntries({frameList().entryIndicesOfSourceAt(2).at(0)}));
    EXPECT_EQ(frameList().sourceCount(), 2);
    // The key is compared because it stays with its source, while an index can shift when a source
    // leaves the list.
    EXPECT_EQ(frameList().currentSourceKey(), 0);
    EXPECT_EQ(changed.count(), 0) << "the current source stays";

    EXPECT_TRUE(area.deleteGlobalFrameListEntries({frameList().entryIndicesOfSource(nullptr, false).at(0)}));
    // The deleted entry belonged to a real source, so no default frame takes its place, unlike
    // with the last entry of the placeholder.
    EXPECT_EQ(area.getScanFrameCount(), 0u);
    ASSERT_EQ(frameList().sourceCount(), 1);
    EXPECT_EQ(frameList().currentSourceKey(), 1) << "the next source is current";
    ASSERT_EQ(changed.count(), 1);
    // The signal has to carry the index valid after the removal, not the one the source had
    // before.
    EXPECT_EQ(changed.first().first().toInt(), frameList().currentSourceIndex());
    o.setMultiImageScanner(false);
}

// A frame focused on itself keeps its focus point in its middle when its area changes, unless
// the user picked the point or the frame is focused otherwise; a point found in the preview
// image is searched again instead, but only in that same mode and when the user did not pick it.
TEST_F(PreviewFrameOps, aNewAreaCentresTheFocusPointOfAFrameFocusedOnItself)
{
    struct Case
    {
        const char* name;
        int focusType;
        bool picked;
        bool found;
        bool centred;
        bool searched;
    };
    // Focus type 1 is the one in which the new area has an effect. There an unpicked point is
    // moved to the middle, or searched again if it was found in the image. A picked point stays in
    // both cases, and types 0 and 2 change nothing.
    const Case cases[] = {{"on the frame", 1, false, false, true, false},
        {"picked by the user", 1, true, false, false, false}, {"no focus", 0, false, false, false, false},
        {"another mode", 2, false, false, false, false}, {"found in the image", 1, false, true, false, true},
        {"found, then picked", 1, true, true, false, false}, {"found, focus off", 0, false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.deleteAllFrames();
        CqvScanFrame* frame = addNamed(QStringLiteral("F"), CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0));
        frame->scanType().setAutoFocusToCentre(c.focusType, true);
        // This point is off the middle of the old area, which is (0.2, 0.2), and of the new one,
        // so a point that stayed cannot pass for a centred one.
        frame->scanType().setManualFocusPoint(CqvPointD(0.15, 0.12), c.picked);
        // Changes the one flag in a copy and sets the copy back, so that the focus type and point
        // set above are kept.
        SqvFocusInfo info = frame->getFocusInfo();
        info.foundPoint = c.found;
        frame->setFocusInfo(info);
        frame->setAreaInches(CqvRotatedRectD(0.4, 0.5, 0.8, 0.7, 0.0));
        QSignalSpy search(&area, &CqvPreviewArea::signalRecalculateAutoFocusPosition);
        area.slotFrontFrameDimensionsChanged();
        const SqvFocusInfo& focus = frame->getFocusInfo();
        // The middle of the new area is ((0.4 + 0.8) / 2, (0.5 + 0.7) / 2) = (0.6, 0.6). When a
        // search is requested, the old point stays for the time being.
        const CqvPointD expected = c.centred ? CqvPointD(0.6, 0.6) : CqvPointD(0.15, 0.12);
        EXPECT_NEAR(focus.autoFocusX, expected.x, 1e-12);
        EXPECT_NEAR(focus.autoFocusY, expected.y, 1e-12);
        EXPECT_EQ(focus.doAutoFocus, c.focusType);
        EXPECT_EQ(search.count(), c.searched ? 1 : 0);
    }
}

// A frame that comes to a source it cannot be scanned from as it stands is corrected for it:
// infrared and multiple exposures only where the source offers them.
TEST_F(PreviewFrameOps, aFrameComingToTheSourceKeepsOnlyWhatTheSourceCanScan)
{
    struct Case
    {
        const char* name;
        bool infrared;
        bool exposures;
    };
    for (const Case& c : {Case {"a plain source", false, false}, Case {"infrared and exposures", true, true}}) {
        SCOPED_TRACE(c.name);
        // The source is described by the parameters of a bitmap head. Infrared and the exposure
        // range are left out for the plain source instead of being set to false or zero.
        CqvBitmapHead head;
        head.parameterSet().setValue("SupportedResolutions", std::vector<int> {150, 300, 600});
        head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(600, 600));
        head.parameterSet().setValue("UnitDivisor", 600);
        if (c.infrared) head.parameterSet().setValue("ScanModeSupportsIR", true);
        if (c.exposures) {
            head.parameterSet().setValue("MinExposure", 1.0);
            head.parameterSet().setValue("MaxExposure", 2.0);
        }
        area.getScannerHelper().setup(head);
        ASSERT_TRUE(area.getScannerHelper().isValid());
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        auto* frame = new CqvScanFrame(300.0, CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), info, QStringLiteral("Frame"),
            QString());
        frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        // Both are switched on before the frame reaches the area, so adding it is the step that
        // has to take away what the source lacks. The second case shows that the correction leaves
        // supported settings alone.
        frame->scanType().setWithIR(true);
        frame->scanType().setDeepstack(true);
        area.addScanFrame(frame, false);
        EXPECT_EQ(frame->isWithIR(), c.infrared);
        EXPECT_EQ(frame->scanType().getScanModeSupportsIR(), c.infrared);
        EXPECT_EQ(frame->isDeepstack(), c.exposures);
        // The next pass sets up the scanner helper for another source and should not meet a frame
        // of this one.
        area.deleteAllFrames();
    }
}

// Settings of another scan type make every view load the front frame again.
TEST_F(PreviewFrameOps, settingsOfAnotherScanTypeReloadTheFrontFrame)
{
    CqvScanFrame* front = addNamed(QStringLiteral("Front"));
    ASSERT_EQ(area.getFrontFrame(), front);
    // Takes whichever of 8 and 16 bits the front frame does not have, so the scan types differ for
    // certain.
    const CqvScanFrameInfo deeper(0, front->getColorMode(), front->getBitDepth() == 16 ? 8 : 16,
        CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    CqvScanFrame other(300.0, CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), deeper, QStringLiteral("Other"), QString());
    int reloaded = 0;
    QObject guard;
    QObject::connect(&area, qOverload<CqvScanFrame*>(&CqvPreviewArea::signalFrontFrameChanged), &guard,
        [&](CqvScanFrame* frame) {
            EXPECT_EQ(frame, front);
            ++reloaded;
        });
    SqvCopySettingsOptions options;
    // The output settings are left out, so the reload comes from the scan type and not from a new
    // output size.
    options.copyOutputSettings = false;
    front->copySettingsFrom(&other, options, false, false);
    EXPECT_EQ(front->getBitDepth(), deeper.getBitDepth());
    EXPECT_EQ(reloaded, 1);
    // The same scan type again: the views keep what they show.
    front->copySettingsFrom(&other, options, false, false);
    EXPECT_EQ(reloaded, 1);
}
