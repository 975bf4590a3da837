#include "../Window/qvHistoryTestSupport.h"
#include "Filters/qvCloneProtocolModel.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterInterfaceCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvUndoCommand_DefectMarkerMask.h"
#include "Scan/qvUndoCommand_OpenDockWidget.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <memory>

namespace {
using UndoCommands = CqvHistoryFixture;

CqvParameterSet pairs(std::initializer_list<std::pair<const char*, int>> values)
{
    CqvParameterSet set;
    for (const auto& [key, v] : values) set.setValue(key, v);
    return set;
}

CqvUndoCommand_Base* top(QUndoStack* stack)
{
    return stack->count() ? dynamic_cast<CqvUndoCommand_Base*>(const_cast<QUndoCommand*>(stack->command(stack->count() - 1)))
                          : nullptr;
}
} // namespace

// The push only records: the change was made before it. Undo and redo then send the two sets,
// and the negative conversion's sets reach the back frame that renders the whole preview.
TEST_F(UndoCommands, undoAndRedoSendTheirSetsToTheFilterOfTheirControlId)
{
    area.createBackFrame();
    CqvScanFrame* back = area.getBackFrame();
    ASSERT_NE(back, nullptr);
    for (const char* id : {"qvUSM", "qvTonaquist"}) {
        SCOPED_TRACE(id);
        QSignalSpy toFilter(frame, &CqvScanFrame::signalParamsToFilter);
        QSignalSpy toBack(back, &CqvScanFrame::signalParamsToFilter);
        frame->slotPrepareUndoFilter(QString::fromLatin1(id), valueSet(1), valueSet(2));
        EXPECT_EQ(toFilter.count(), 0) << "pushing changes nothing";
        stack()->undo();
        stack()->redo();
        ASSERT_EQ(toFilter.count(), 2);
        EXPECT_EQ(toFilter[0][0].toString(), QLatin1String(id));
        EXPECT_EQ(toFilter[0][1].value<CqvParameterSet>(), valueSet(1));
        EXPECT_EQ(toFilter[1][1].value<CqvParameterSet>(), valueSet(2));
        const bool negative = QLatin1String(id) == QLatin1String("qvTonaquist");
        ASSERT_EQ(toBack.count(), negative ? 2 : 0);
        if (negative) EXPECT_EQ(toBack[1][1].value<CqvParameterSet>(), valueSet(2));
    }
}

// Only changed keys are recorded; no change, no command.
TEST_F(UndoCommands, aFilterEditRecordsOnlyTheKeysThatChanged)
{
    struct Case
    {
        const char* name;
        CqvParameterSet before, after;
        int commands;
        CqvParameterSet undo, redo;
    };
    const Case cases[] = {
        {"equal sets", pairs({{"A", 1}, {"B", 2}}), pairs({{"A", 1}, {"B", 2}}), 0, {}, {}},
        {"one key differs", pairs({{"A", 1}, {"B", 2}}), pairs({{"A", 1}, {"B", 3}}), 1, pairs({{"B", 2}}),
            pairs({{"B", 3}})},
        {"a key of one set only", pairs({{"A", 1}}), pairs({{"C", 1}}), 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stack()->clear();
        frame->slotPrepareUndoFilter(QStringLiteral("qvUSM"), c.before, c.after);
        ASSERT_EQ(stack()->count(), c.commands);
        if (!c.commands) continue;
        auto* command = dynamic_cast<CqvUndoCommand_FilterParam*>(top(stack()));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->getSetForUndo(), c.undo);
        EXPECT_EQ(command->getSetForRedo(), c.redo);
    }
}

// What a command is called: the pipette flag, the dust filters' mask commands by control ID,
// and an automatic adjustment that renames whatever command comes next.
TEST_F(UndoCommands, theFilterNameComesFromThePipetteTheControlIdOrTheAutomatic)
{
    frame->slotGradManPipChanged(true);
    frame->slotPrepareUndoFilter(QStringLiteral("qvGradation"), valueSet(1), valueSet(2));
    EXPECT_EQ(top(stack())->getFilterName(), int(kHistoryPipette));
    EXPECT_EQ(top(stack())->text(), QStringLiteral("Pipette"));
    frame->slotGradManPipChanged(false);

    struct Case
    {
        const char* controlId;
        int filterName;
        const char* text;
    };
    const Case cases[] = {{"qvIQLRFilter1_1", 13, "iQLR"}, {"qvQLR_1", 12, "QLRx"}, {"qvUSM", 0, ""}};
    for (const Case& c : cases) {
        CqvUndoCommand_DefectMarkerMask command(
            frame, QIcon(), 0, QLatin1String(c.controlId), CqvParameterSet(), CqvParameterSet(), QStringLiteral("M"), 2);
        EXPECT_EQ(command.getFilterName(), c.filterName) << c.controlId;
        EXPECT_EQ(command.text(), QLatin1String(c.text)) << c.controlId;
        EXPECT_EQ(command.getIcon().isNull(), c.filterName == 0) << c.controlId;
        EXPECT_EQ(command.pathIndex(), 2);
    }

    frame->setAutoAdjustLabel(QStringLiteral("Landscape"));
    frame->slotPrepareUndoOrientation(QStringLiteral("flipH"), 0, 0);
    EXPECT_EQ(top(stack())->getFilterName(), int(kHistoryAutomatic));
    EXPECT_EQ(top(stack())->text(), QStringLiteral("Automatic"));
    EXPECT_TRUE(frame->getAutoAdjustLabel().isEmpty());
    frame->slotPrepareUndoOrientation(QStringLiteral("flipH"), 0, 0);
    EXPECT_EQ(top(stack())->text(), QStringLiteral("Orientation")) << "the label counts once";
}

// Filter edits, orientation and open-panel steps are the front frame's; the clone tool records
// on any frame.
TEST_F(UndoCommands, aFrameBehindTheFrontFrameRecordsNoFilterEdit)
{
    CqvScanFrame* behind = frame;
    addFrame(CqvRotatedRectD(0.6, 0.6, 0.9, 0.9, 0.0));
    ASSERT_NE(area.getFrontFrame(), behind);
    behind->slotPrepareUndoFilter(QStringLiteral("qvUSM"), valueSet(1), valueSet(2));
    behind->slotPrepareUndoOrientation(QStringLiteral("rotate"), 0, 1);
    EXPECT_EQ(behind->getUndoStack()->count(), 0);
    behind->slotPrepareUndoCloneProtocol(3, true);
    EXPECT_EQ(behind->getUndoStack()->count(), 1);
    EXPECT_EQ(top(behind->getUndoStack())->getFilterName(), int(kHistoryCloneTool));
}

// A turn is undone by the rotation before it, a flip by flipping again.
TEST_F(UndoCommands, orientationCommandsTurnBackAndFlipAgain)
{
    QSignalSpy flips(frame, &CqvScanFrame::signalSetOutputFlipH);
    frame->geometry().setRotationState(1);
    frame->slotPrepareUndoOrientation(QStringLiteral("rotate"), 0, 1);
    stack()->undo();
    EXPECT_EQ(frame->geometry().getRotationState(), 0);
    stack()->redo();
    EXPECT_EQ(frame->geometry().getRotationState(), 1);
    frame->slotPrepareUndoOrientation(QStringLiteral("flipH"), 1, 1);
    stack()->undo();
    stack()->redo();
    EXPECT_EQ(flips.count(), 2);
}

// Only panels without filter edits of their own (and the automatic) get an entry for being
// opened.
TEST_F(UndoCommands, anOpenedPanelIsRecordedOnlyWhereItsEditsMakeNoEntry)
{
    struct Case
    {
        const char* controlId;
        int dialog;
        int filterName;
        bool recorded;
    };
    const Case cases[] = {{"qvUSM", 0, kHistoryUSM, true}, {"qvGradation", 0, kHistoryGradation, false},
        {"qvGradation", 1, kHistoryHistogram, false}, {"qvDescreening", 0, kHistoryDescreening, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlId);
        stack()->clear();
        CqvDockWidget dock(QLatin1String(c.controlId), QStringLiteral("T"), new QWidget, 0, true, true, false, c.dialog,
            true, true, true, frame);
        EXPECT_EQ(frame->undo().getFilterNameFromDockWidget(&dock), c.filterName);
        frame->undo().recordOpenDockWidget(&dock, QStringLiteral("T"), 0);
        ASSERT_EQ(stack()->count(), c.recorded ? 1 : 0);
        if (c.recorded) EXPECT_EQ(top(stack())->text(), NqvHistoryFilterNames::commandText(c.filterName));
    }
}

namespace {
CqvMaskList& maskList()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// A mask listed under `id` for one test.
struct Listed
{
    QString id;
    explicit Listed(const QString& maskId, CqvMaskBase* mask) : id(maskId) { maskList().insertMask(id, mask); }
    ~Listed() { maskList().removeMask(id); }
    template<class T>
    std::shared_ptr<T> get() const
    {
        return std::dynamic_pointer_cast<T>(maskList().getMask(id));
    }
};

// A dust marker of two strokes over a 2 x 0.1 inch area (10000 x 500 marker pixels).
CqvMaskDefectMarker* twoStrokeMarker(const QString& id)
{
    auto* marker = new CqvMaskDefectMarker(
        QStringLiteral("qvQLR_1"), id, QSizeF(2.0, 0.1), 1.0f, 1000.0f, 20, 10, false);
    QImage screen(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (const double x : {0.4, 1.5}) {
        QPainter painter(&screen);
        marker->addPoint(QPointF(x, 0.05), true);
        marker->addPoint(QPointF(x + 0.1, 0.05), false);
        marker->draw(painter, screen.size(), QTransform(), 3.0, false);
        marker->close();
    }
    return marker;
}

// A clone mask of `strokes` one-point strokes.
CqvMaskCloneTool* cloneMask(const QString& id, int strokes)
{
    auto* mask = new CqvMaskCloneTool;
    mask->setMaskId(id);
    for (int i = 0; i < strokes; ++i) {
        mask->addPoint(QPointF(0.1 * (i + 1), 0.2), true);
        mask->finishStroke();
    }
    return mask;
}

std::vector<bool> disabledFlags(const CqvMaskCloneTool& mask)
{
    std::vector<bool> flags;
    for (const SqvCloneUndoPath& path : mask.getUndoPaths()) flags.push_back(path.disabled);
    return flags;
}
} // namespace

// Undoing a painted defect mark replaces the listed marker by a copy without the stroke, so a
// run that holds the old marker still sees it; the dust panel is told to reload the marker.
// Redo paints the stroke back: the marker image is the one painted.
TEST_F(UndoCommands, undoAndRedoOfADefectMarkTakeTheStrokeOutOfTheMarkerAndPutItBack)
{
    const QString id = QStringLiteral("_qvQLR_ErrorMarker_undo");
    Listed listed(id, twoStrokeMarker(id));
    const std::shared_ptr<CqvMaskDefectMarker> painted = listed.get<CqvMaskDefectMarker>();
    ASSERT_TRUE(painted && painted->undoPaths().size() == 2);
    const QImage paintedImage = painted->markerImage();
    // The second stroke's middle, in marker pixels.
    const QPoint second = painted->inchToMarker().map(QPointF(1.55, 0.05)).toPoint();
    ASSERT_NE(qGray(paintedImage.pixel(second)), 128);

    for (const char* control : {"qvQLR_1", "qvIQLRFilter1_1"}) {
        SCOPED_TRACE(control);
        stack()->clear();
        maskList().insertMask(id, new CqvMaskDefectMarker(*painted));
        QSignalSpy toFilter(frame, &CqvScanFrame::signalParamsToFilter);
        QSignalSpy content(&maskList(), &CqvMaskList::signalMaskContentChanged);
        frame->slotPrepareUndoDefectMarker(QLatin1String(control), CqvParameterSet(), CqvParameterSet(), id, 1);
        const std::shared_ptr<CqvMaskDefectMarker> held = listed.get<CqvMaskDefectMarker>();
        stack()->undo();
        const std::shared_ptr<CqvMaskDefectMarker> undone = listed.get<CqvMaskDefectMarker>();
        ASSERT_TRUE(undone);
        EXPECT_NE(undone, held) << "the listed marker is replaced, not changed";
        EXPECT_FALSE(held->undoPaths()[1].skip);
        EXPECT_TRUE(undone->undoPaths()[1].skip);
        EXPECT_FALSE(undone->undoPaths()[0].skip);
        EXPECT_EQ(qGray(undone->markerImage().pixel(second)), 128) << "the undone stroke is gone";
        EXPECT_GE(content.count(), 1);
        ASSERT_EQ(toFilter.count(), 1);
        EXPECT_EQ(toFilter[0][0].toString(), QLatin1String(control));
        const bool infrared = QLatin1String(control).contains(QLatin1String("IQLR"));
        QString sentId;
        toFilter[0][1].value<CqvParameterSet>().getString(infrared ? "iQLR_MarkerMaskID" : "Descratch_MarkerMaskID", sentId);
        EXPECT_EQ(sentId, id);

        stack()->redo();
        const std::shared_ptr<CqvMaskDefectMarker> redone = listed.get<CqvMaskDefectMarker>();
        EXPECT_FALSE(redone->undoPaths()[1].skip);
        EXPECT_EQ(redone->markerImage(), paintedImage) << "redo paints the stroke back";
    }
}

// A clone stroke is switched off by undo and on by redo on the listed mask itself; a click in
// the clone protocol is given back its state before the click by undo.
TEST_F(UndoCommands, undoAndRedoOfACloneStrokeAndOfAProtocolClickSwitchTheStroke)
{
    const QString id = QStringLiteral("_qvCloneToolMask_undo");
    Listed listed(id, cloneMask(id, 3));
    const std::shared_ptr<CqvMaskCloneTool> mask = listed.get<CqvMaskCloneTool>();
    QSignalSpy toFilter(frame, &CqvScanFrame::signalParamsToFilter);
    QSignalSpy toggled(&maskList(), &CqvMaskList::signalCloneProtocolToggled);

    frame->slotPrepareUndoCloneTool(CqvParameterSet(), CqvParameterSet(), id, 2);
    stack()->undo();
    EXPECT_EQ(disabledFlags(*mask), (std::vector<bool> {false, false, true}));
    EXPECT_EQ(toggled.count(), 1);
    ASSERT_EQ(toFilter.count(), 1);
    EXPECT_EQ(toFilter[0][0].toString(), QStringLiteral("qvCloneTool"));
    QString sentId;
    toFilter[0][1].value<CqvParameterSet>().getString("CloneTool_MaskID", sentId);
    EXPECT_EQ(sentId, id);
    stack()->redo();
    EXPECT_EQ(disabledFlags(*mask), (std::vector<bool> {false, false, false}));

    // The protocol switches through the clone filter's panel, which follows the mask.
    auto* filter = dynamic_cast<CqvFilterCloneTool*>(frame->getFilter(CqvQString(QStringLiteral("qvCloneTool"))));
    ASSERT_NE(filter, nullptr) << "the frame's control has the clone tool";
    CqvParameterSet follow;
    follow.setValue("CloneTool_MaskID", id);
    filter->setParameter(follow);
    auto* panel = dynamic_cast<CqvFilterInterfaceCloneTool*>(filter->getInterface());
    ASSERT_NE(panel, nullptr);
    std::unique_ptr<QWidget> form(panel->getWidget(0));
    CqvCloneProtocolModel* model = panel->getProtocolModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->maskID(), id);
    // The user clicks the active stroke 0: it goes off, and the click is recorded.
    model->setPathActive(0, true);
    frame->slotPrepareUndoCloneProtocol(0, true);
    ASSERT_TRUE(mask->getUndoPaths()[0].disabled);
    stack()->undo();
    EXPECT_FALSE(mask->getUndoPaths()[0].disabled) << "undo makes the clicked stroke active again";
    stack()->redo();
    EXPECT_TRUE(mask->getUndoPaths()[0].disabled) << "redo switches it off again";
}
