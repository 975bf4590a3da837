/*
 * Checks how CustomLayout and SingleLayout place cells on pages. Cells of a custom layout keep the
 * rectangles they are given until fitAll() centres, moves or shrinks them through undo commands. A
 * single layout instead derives its cell sizes, limits and page count from the grid settings. The
 * expected numbers follow from letter paper whose printable area is 36 points smaller in each
 * direction, which puts 18 points on each side.
 */
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/SingleLayout.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGraphicsGridLayout>
#include <QtWidgets/QUndoStack>
#include <gtest/gtest.h>

using namespace paginor;

namespace {

// Letter paper with a printable area of 576 x 756 points.
struct Fixture
{
    Document document {QStringLiteral("Untitled")};
    CustomLayout* layout = new CustomLayout(&document);

    Fixture()
    {
        // Paper and page sizes are set before the layout is attached, and the first test then
        // finds a first page of the paper's size.
        document.setPaperRect(QRectF(0, 0, 612, 792));
        document.setPageRect(QRectF(0, 0, 576, 756));
        document.setLayout(layout);
    }
    LayoutCell* addCell(const QRectF& geometry)
    {
        auto* cell = new LayoutCell;
        // The cell is created without a parent; joining the layout makes it a child of the page.
        // Its geometry is set last, after invalidate(), so that the given rectangle is the one a
        // test starts from.
        layout->addCell(cell);
        layout->invalidate();
        cell->setGeometry(geometry);
        return cell;
    }
};

} // namespace

TEST(Layouts, EmptyCustomLayoutHasOnePaperSizedPageAndNothingToFit)
{
    Fixture f;
    EXPECT_EQ(f.layout->type(), 65547);
    EXPECT_EQ(f.layout->kind(), 2);
    ASSERT_EQ(f.layout->pages().size(), 1);
    EXPECT_EQ(f.layout->pages().first()->size(), QSizeF(612, 792));
    // Another pass without cells must neither add a page nor drop the one there is.
    f.layout->invalidate();
    EXPECT_EQ(f.layout->pages().size(), 1);
    f.layout->fitAll();
    EXPECT_EQ(f.document.undoStack()->count(), 0);
    // A null cell counts as visible.
    EXPECT_TRUE(f.layout->isCellVisible(nullptr));
    EXPECT_EQ(f.document.scene()->sceneRect(), f.document.root()->geometry());
    EXPECT_TRUE(f.document.scene()->sceneRect().contains(f.layout->pages().first()->geometry()));
}

TEST(Layouts, FitAllCentresMovesOrShrinks)
{
    {   // one cell anywhere ends centred on the paper
        Fixture f;
        LayoutCell* cell = f.addCell(QRectF(400, 600, 100, 50));
        f.layout->fitAll();
        // Half of 612 x 792. A single cell is centred even though it lay inside the page already.
        EXPECT_EQ(cell->geometry().center(), QPointF(306, 396));
    }
    {   // cells inside the page only move by half the paper-minus-page size
        Fixture f;
        LayoutCell* a = f.addCell(QRectF(10, 10, 100, 100));
        LayoutCell* b = f.addCell(QRectF(200, 300, 50, 60));
        f.layout->fitAll();
        // (612 - 576) / 2 = 18 is added to both coordinates, so 10 becomes 28. Sizes and distances
        // between the cells stay as they were.
        EXPECT_EQ(a->geometry(), QRectF(28, 28, 100, 100));
        EXPECT_EQ(b->geometry(), QRectF(218, 318, 50, 60));
    }
    {   // overflow below a portrait page: shrink to the page height and centre horizontally
        Fixture f;
        LayoutCell* a = f.addCell(QRectF(0, 0, 288, 1512));
        LayoutCell* b = f.addCell(QRectF(288, 0, 288, 100));
        f.layout->fitAll();
        // U = 576 x 1512, s = 0.5; U becomes 288 wide, 288 short of the page: dx = 18 + 144
        EXPECT_EQ(a->geometry(), QRectF(162, 18, 144, 756));
        // x = 288 x 0.5 + 162 = 306, y = 18, and the size halves to 144 x 50.
        EXPECT_EQ(b->geometry(), QRectF(306, 18, 144, 50));
        // "Fit All" is one undo step for all cells
        EXPECT_EQ(f.document.undoStack()->count(), 1);
        EXPECT_EQ(f.document.undoStack()->text(0), QStringLiteral("Fit All"));
        f.document.undoStack()->undo();
        EXPECT_EQ(a->geometry(), QRectF(0, 0, 288, 1512));
        EXPECT_EQ(b->geometry(), QRectF(288, 0, 288, 100));
        // Redo brings the shrunk geometry back. The next fitAll() then adds a step of its own
        // instead of merging with this one.
        f.document.undoStack()->redo();
        f.layout->fitAll();
        EXPECT_EQ(f.document.undoStack()->count(), 2);
    }
    {   // with a parent command the commands are its children and nothing is pushed
        Fixture f;
        f.addCell(QRectF(0, 0, 10, 10));
        f.addCell(QRectF(20, 0, 10, 10));
        // Each cell adds one child to the parent, which owns it. What happens to the parent, such
        // as pushing it, is left to the caller.
        QUndoCommand parent;
        f.layout->fitAll(&parent);
        EXPECT_EQ(parent.childCount(), 2);
        EXPECT_EQ(f.document.undoStack()->count(), 0);
    }
}

TEST(Layouts, VisibilityAndDeletedCells)
{
    Fixture f;
    LayoutCell* under = f.addCell(QRectF(100, 100, 50, 50));
    // Covers x and y from 90 to 170 and so hides the first cell, which spans 100 to 150. Cells
    // added later lie higher.
    LayoutCell* over = f.addCell(QRectF(90, 90, 80, 80));
    EXPECT_GT(over->zValue(), under->zValue());
    EXPECT_EQ(under->parentItem(), f.layout->pages().first().data());
    EXPECT_FALSE(f.layout->isCellVisible(under));
    EXPECT_TRUE(f.layout->isCellVisible(over));
    // x = 700 is beyond the paper's width of 612, so the cell is not visible although nothing
    // covers it.
    LayoutCell* outside = f.addCell(QRectF(700, 100, 50, 50));
    EXPECT_FALSE(f.layout->isCellVisible(outside));

    // Deleting a cell directly must also take it off the layout's list, or fitAll() would reach a
    // destroyed object.
    delete outside;
    EXPECT_EQ(f.layout->cells().size(), 2);
    f.layout->fitAll();
    EXPECT_EQ(f.document.undoStack()->command(0)->childCount(), 2);
}

TEST(Layouts, SingleLayoutGridValuesAndSquareCells)
{
    Document document(QStringLiteral("Untitled"));
    document.setPaperRect(QRectF(0, 0, 612, 792));
    document.setPageRect(QRectF(0, 0, 576, 756));
    auto* layout = new SingleLayout(&document);
    document.setLayout(layout);
    EXPECT_EQ(layout->kind(), 0);
    layout->setPageColumns(2);
    layout->setPageRows(3);
    // The order is left, top, right, bottom: 10 + 30 = 40 comes off the width and 20 + 40 = 60 off
    // the height.
    layout->setMargins(QtAddons::CqvMarginsF {10, 20, 30, 40});
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);
    EXPECT_EQ(layout->cellSize(), QSizeF(265, 226));       // (576-40-6)/2, (756-60-16)/3 truncated
    // The largest cell is what remains without spacing: 536 / 2 = 268 and 696 / 3 = 232.
    EXPECT_EQ(layout->maxCellSize(), QSizeF(268, 232));
    // The limits leave 25 points for each cell and ignore spacing. Left is 576 - 30 - 2 x 25 = 496
    // and top is 756 - 40 - 3 x 25 = 641.
    EXPECT_EQ(layout->maxMargins(), (QtAddons::CqvMarginsF {496, 641, 516, 661}));
    // The largest cell less 25 points: 268 - 25 = 243, and below 232 - 25 = 207.
    EXPECT_DOUBLE_EQ(layout->maxHorizontalSpacing(), 243);
    EXPECT_DOUBLE_EQ(layout->maxVerticalSpacing(), 207);
    // Margins do not count here: 576 / 25 gives 23 whole columns and 756 / 25 gives 30 rows.
    EXPECT_EQ(layout->maxPageColumns(), 23);
    EXPECT_EQ(layout->maxPageRows(), 30);
    auto* grid = dynamic_cast<QGraphicsGridLayout*>(layout->pages().first()->layout());
    ASSERT_NE(grid, nullptr);
    qreal l, t, r, b;
    grid->getContentsMargins(&l, &t, &r, &b);
    EXPECT_EQ(QRectF(l, t, r, b), QRectF(28, 38, 48, 58)); // centred 18 plus the margins
    EXPECT_EQ(grid->horizontalSpacing(), 6);

    layout->setQuadratize(true);
    // The smaller side of 268 x 232 decides.
    EXPECT_EQ(layout->maxCellSize(), QSizeF(232, 232));
    // the 226 square scaled into the 232 square leaves no spacing
    EXPECT_DOUBLE_EQ(layout->horizontalSpacing(), 0);
    EXPECT_DOUBLE_EQ(layout->verticalSpacing(), 0);
    layout->setCellSize(QSizeF(100, 50));                  // scaled into the square: 232 x 116
    EXPECT_DOUBLE_EQ(layout->horizontalSpacing(), 0);
    // The spacing is what the scaled cell leaves of its square: 232 - 116 = 116 vertically and
    // nothing horizontally.
    EXPECT_DOUBLE_EQ(layout->verticalSpacing(), 116);

    // The files need not exist for cells to be made. The seventh source no longer fits the 2 x 3
    // grid and opens a second page.
    for (int i = 0; i < 7; ++i) document.addSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/%1.tif").arg(i)));
    EXPECT_EQ(layout->pages().size(), 2);                  // 6 cells a page
    EXPECT_EQ(layout->pages().at(1)->layout()->count(), 1);
}
