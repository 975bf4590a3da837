#include "../Window/qvHistoryTestSupport.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvUndoCommand_MaskCloneTool.h"

#include <QtGui/QPainter>

namespace {
using HistoryModel = CqvHistoryFixture;
} // namespace

// Consecutive commands of one filter name share an entry, which counts once.
TEST_F(HistoryModel, consecutiveCommandsOfOneFilterFormOneEntry)
{
    for (int i = 0; i < 5; ++i) edit(kHistoryGradation, QStringLiteral("qvGradation"), i, i + 1);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(model()->item(1)->commandCount(), 5);
    EXPECT_EQ(model()->item(1)->filterName(), int(kHistoryGradation));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryGradation), 1);
    EXPECT_EQ(view()->currentRow(), 1);

    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 5, 6);
    ASSERT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryGradation), 2);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
    EXPECT_TRUE(model()->lastItemHasFilterName(kHistoryGradation));
    EXPECT_TRUE(model()->containsFilterName(kHistoryUSM));
    EXPECT_FALSE(model()->containsFilterName(kHistoryDescreening));
}

// A push after undoing through the stack drops what the stack drops: commands of the current
// entry and whole entries after it.
TEST_F(HistoryModel, aPushAfterAnUndoTrimsTheEntries)
{
    for (int i = 0; i < 5; ++i) edit(kHistoryGradation, QStringLiteral("qvGradation"), i, i + 1);
    stack()->undo();
    stack()->undo();
    settle();
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 3, 9);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(model()->item(1)->commandCount(), 4);

    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    edit(kHistoryDescreening, QStringLiteral("qvDescreening"), 0, 1);
    view()->selectIndex(model()->index(1, 0), true);
    settle();
    edit(kHistoryTORM, QStringLiteral("qvTORM"), 0, 1);
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(model()->item(2)->filterName(), int(kHistoryTORM));
    EXPECT_EQ(stack()->count(), 5);
}

// Clone strokes whose steps a new push discards leave the clone mask, and the new stroke's
// step still names its own stroke afterwards.
TEST_F(HistoryModel, strokesOfDiscardedCloneStepsLeaveTheCloneMask)
{
    const QString id = QStringLiteral("_qvCloneToolMask_history");
    auto* listed = new CqvMaskCloneTool;
    listed->setMaskId(id);
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.insertMask(id, listed);
    const auto paint = [&] {
        auto mask = std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(id));
        // The preview paints on a copy, which finishing stores back.
        auto* working = static_cast<CqvMaskCloneTool*>(mask->clone());
        working->setMaskId(id);
        working->addPoint(QPointF(0.3, 0.3), true);
        working->finishStroke();
        const int index = int(working->getUndoPaths().size()) - 1;
        delete working;
        frame->slotPrepareUndoCloneTool(CqvParameterSet(), CqvParameterSet(), id, index);
        settle();
    };
    const auto strokes = [&] {
        return std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(id))->getUndoPaths();
    };

    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    for (int i = 0; i < 3; ++i) paint();
    ASSERT_EQ(strokes().size(), 3u);
    // One stroke undone, then a new one: the undone stroke goes, the new one is stroke 2.
    stack()->undo();
    settle();
    paint();
    ASSERT_EQ(strokes().size(), 3u);
    auto* newest = dynamic_cast<CqvUndoCommand_MaskCloneTool*>(
        const_cast<QUndoCommand*>(stack()->command(stack()->count() - 1)));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->pathIndex(), 2);
    for (const SqvCloneUndoPath& path : strokes()) EXPECT_FALSE(path.disabled);
    stack()->undo();
    EXPECT_TRUE(strokes()[2].disabled) << "the new step switches its own stroke";
    stack()->redo();

    // The whole clone entry undone, then another filter's edit: every stroke leaves the mask.
    view()->selectIndex(model()->index(1, 0), true);
    settle();
    edit(kHistoryTORM, QStringLiteral("qvTORM"), 0, 1);
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_TRUE(strokes().empty());
    masks.removeMask(id);
}

// Rebuilt from the stack: entries regrouped, counts recounted, the newest entry selected.
TEST_F(HistoryModel, setFrameRebuildsEntriesAndCountsFromTheStack)
{
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 0, 1);
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 1, 2);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    frame->undo().setHistoryCommandCount(kHistoryGradation, 7);
    model()->setFrame(nullptr);
    EXPECT_EQ(model()->rowCount(), 1);
    model()->setFrame(frame);
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(model()->item(1)->commandCount(), 2);
    EXPECT_EQ(model()->item(2)->filterName(), int(kHistoryUSM));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryGradation), 1);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
    EXPECT_EQ(view()->currentRow(), 2);
    for (int row = 1; row < 3; ++row) {
        EXPECT_TRUE(model()->item(row)->isApplied());
        EXPECT_FALSE(model()->item(row)->isSwitchedOff());
    }
}

// The applied thumbnail is fitted into the 110 x 82 box of the cell: painted in red into a cell
// of its own, the red pixels cover exactly the fitted rectangle.
TEST_F(HistoryModel, anAppliedThumbnailIsFittedIntoItsBox)
{
    struct Case
    {
        QSize size;
        QRect drawn;
    };
    const Case cases[] = {{QSize(300, 100), QRect(20, 33, 110, 36)}, {QSize(100, 300), QRect(57, 10, 36, 82)},
        {QSize(82, 82), QRect(20, 10, 110, 82)}};
    for (const Case& c : cases) {
        EXPECT_EQ(CqvHistoryItem::appliedThumbnailRect(c.size), c.drawn) << c.size.width() << "x" << c.size.height();
        CqvHistoryItem item;
        QImage thumbnail(c.size, QImage::Format_ARGB32_Premultiplied);
        thumbnail.fill(Qt::red);
        item.setThumbnail(thumbnail);
        item.setApplied(true);
        QImage cell(CqvHistoryItem::kCellWidth, CqvHistoryItem::kCellHeight, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::black);
        QPainter painter(&cell);
        item.paint(&painter, cell.width(), cell.height(), 1);
        painter.end();
        QRect red;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (cell.pixel(x, y) == qRgb(255, 0, 0)) red |= QRect(x, y, 1, 1);
        EXPECT_EQ(red, c.drawn) << c.size.width() << "x" << c.size.height();
    }
}

// An undo through the stack (the menu) of a panel's only entry switches the panel off, the redo
// on again; a panel the user holds stays as it is.
TEST_F(HistoryModel, aMenuUndoOfAPanelsOnlyEntrySwitchesThePanel)
{
    CqvDockWidget* usm = panel(QStringLiteral("qvUSM"), 0, true);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    stack()->undo();
    settle();
    EXPECT_EQ(view()->currentRow(), 0);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 0);
    EXPECT_FALSE(usm->isActive());
    stack()->redo();
    settle();
    EXPECT_EQ(view()->currentRow(), 1);
    EXPECT_TRUE(usm->isActive());

    usm->setAutoActivateSuppressed(true);
    stack()->undo();
    settle();
    EXPECT_TRUE(usm->isActive()) << "held";
}

// A count that falls to 0 only switches a panel off: one that is already off (switched off
// without the user's hold) is not toggled back on by the undo.
TEST_F(HistoryModel, aCountFallingToZeroLeavesAPanelThatIsOffOff)
{
    // A panel of the general rule and the gradation panel, which has a rule of its own.
    const struct
    {
        const char* controlId;
        int dialogNumber;
        int filterName;
    } cases[] = {{"qvUSM", 0, kHistoryUSM}, {"qvGradation", 0, kHistoryGradation}};
    for (const auto& c : cases) {
        CqvDockWidget* dock = panel(QLatin1String(c.controlId), c.dialogNumber, true);
        edit(c.filterName, QLatin1String(c.controlId), 0, 1);
        dock->setActive(false);
        stack()->undo();
        settle();
        EXPECT_EQ(frame->undo().getHistoryCommandCount(c.filterName), 0) << c.controlId;
        EXPECT_FALSE(dock->isActive()) << c.controlId;
    }
}

// The automatic and the pipette keep the histogram panel on, though it has no entry itself.
TEST_F(HistoryModel, theHistogramPanelStaysOnWhileAutomaticOrPipetteEntriesApply)
{
    CqvDockWidget* histogram = panel(QStringLiteral("qvGradation"), 1, false);
    edit(kHistoryPipette, QStringLiteral("qvGradation"), 0, 1);
    EXPECT_TRUE(histogram->isActive()) << "a pipette entry switches it on";
    edit(kHistoryAutomatic, QStringLiteral("qvGradation"), 1, 2);
    stack()->undo();
    settle();
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryAutomatic), 0);
    EXPECT_TRUE(histogram->isActive()) << "the pipette entry still applies";
    stack()->undo();
    settle();
    EXPECT_FALSE(histogram->isActive());
}

namespace {
// The regions the viewport is asked to paint.
class CqvPaintRecorder : public QObject
{
public:
    QRegion painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// The area's two forwards repaint the strip: one row's cell, or the cells from a row on.
TEST_F(HistoryModel, theAreasHistoryViewForwardsRepaintOneCellOrTheCellsFromARowOn)
{
    for (int i = 0; i < 3; ++i) edit(kHistoryGradation + i, QStringLiteral("qvF%1").arg(i), 0, 1);
    ASSERT_EQ(model()->rowCount(), 4);
    showHistory();
    settle();
    CqvPaintRecorder recorder;
    view()->viewport()->installEventFilter(&recorder);
    const int cell = CqvHistoryItem::kCellWidth;
    const int height = view()->viewport()->height();
    const auto paintedBy = [&](const std::function<void()>& call) {
        recorder.painted = QRegion();
        call();
        QCoreApplication::processEvents();
        return recorder.painted;
    };
    EXPECT_EQ(paintedBy([&] { area.history().updateHistoryView(2); }).boundingRect(),
        QRect(2 * cell - pageOffset(), 0, cell, std::min(height, int(CqvHistoryItem::kCellHeight))));
    EXPECT_TRUE(paintedBy([&] { area.history().updateHistoryView(4); }).isEmpty()) << "no such row";
    EXPECT_TRUE(paintedBy([&] { area.history().updateHistoryView(-1); }).isEmpty());
    const QRect fromOne = paintedBy([&] { area.history().refreshHistoryView(1); }).boundingRect();
    EXPECT_EQ(fromOne.left(), cell - pageOffset());
    EXPECT_EQ(fromOne.right(), view()->viewport()->width() - 1);
    EXPECT_EQ(paintedBy([&] { area.history().refreshHistoryView(-3); }).boundingRect().left(), 0);
    view()->viewport()->removeEventFilter(&recorder);
}
