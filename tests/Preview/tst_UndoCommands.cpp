#include "../Window/qvHistoryTestSupport.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvUndoCommand_DefectMarkerMask.h"
#include "Scan/qvUndoCommand_OpenDockWidget.h"

#include <QtTest/QSignalSpy>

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
    frame->setRotationState(1);
    frame->slotPrepareUndoOrientation(QStringLiteral("rotate"), 0, 1);
    stack()->undo();
    EXPECT_EQ(frame->getRotationState(), 0);
    stack()->redo();
    EXPECT_EQ(frame->getRotationState(), 1);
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
        EXPECT_EQ(frame->getFilterNameFromDockWidget(&dock), c.filterName);
        frame->recordOpenDockWidget(&dock, QStringLiteral("T"), 0);
        ASSERT_EQ(stack()->count(), c.recorded ? 1 : 0);
        if (c.recorded) EXPECT_EQ(top(stack())->text(), NqvHistoryFilterNames::commandText(c.filterName));
    }
}
