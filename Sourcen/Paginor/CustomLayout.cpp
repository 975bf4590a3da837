/*
 * Keeps a list of freely placed cells, stacks them on the first page and can shrink the whole
 * arrangement to fit the printable area. The layout deletes its cells, and a cell deleted
 * elsewhere drops out of the list through its destroyed signal. Fitting reads the cells' geometry
 * but changes it only through undo commands.
 */
#include "Paginor/CustomLayout.h"

#include "Paginor/Document.h"
#include "Paginor/GeometryCommands.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"

#include <QtWidgets/QGraphicsLinearLayout>
#include <QtWidgets/QUndoStack>

#include <algorithm>

namespace paginor {

CustomLayout::CustomLayout(Document* document)
    : Layout(CustomKind, document)
{
}

CustomLayout::~CustomLayout()
{
    // Each cell goes exactly once: the list is emptied before the removal notices arrive.
    const QList<LayoutCell*> cells = mCells;
    mCells.clear();
    for (LayoutCell* cell : cells) {
        disconnect(cell, nullptr, this, nullptr);
        delete cell;
    }
}

// Add each cell once, since the destructor deletes every entry of the list.
void CustomLayout::addCell(LayoutCell* cell)
{
    connect(cell, &QObject::destroyed, this, &CustomLayout::removeCell);
    mCells.append(cell);
}

void CustomLayout::removeCell(QObject* iface)
{
    for (int i = 0; i < mCells.size(); ++i) {
        // The signal comes from the QObject destructor, when the LayoutCell part is already gone.
        // So only addresses are compared and the argument is never cast down.
        if (static_cast<QObject*>(mCells.at(i)) == iface) {
            mCells.removeAt(i);
            return;
        }
    }
}

void CustomLayout::invalidate()
{
    emit invalidated();
    auto* linear = new QGraphicsLinearLayout(Qt::Horizontal);
    // The root takes ownership of the new layout and deletes its previous one, so a fresh one is
    // built on each call.
    mDocument->root()->setLayout(linear);
    if (mPages.isEmpty()) mPages.append(QSharedPointer<Page>(new Page(mDocument, mDocument->root())));
    const QSizeF paper = mDocument->paperRect().size();
    for (const QSharedPointer<Page>& page : mPages) {
        // Equal minimum and maximum sizes pin the page to the paper size, whatever the linear
        // layout would give it.
        page->setMinimumSize(paper);
        page->setMaximumSize(paper);
        linear->addItem(page.data());
    }
    Page* first = mPages.first().data();
    for (LayoutCell* cell : mCells) {
        // Setting an unchanged parent does nothing. The detour through null adds every cell again
        // as the last child, so the sibling order follows the list.
        cell->setParentItem(nullptr);
        cell->setParentItem(first);
        cell->setZValue(first->topZValue() + 1.0);
    }
    // Places the pages at once instead of waiting for the event loop.
    linear->activate();
    mDocument->scene()->update();
    mDocument->setDirty(true);
}

bool CustomLayout::isCellVisible(LayoutCell* cell)
{
    if (!cell) return true;
    QRectF printable = mDocument->pageRect();
    printable.moveCenter(mDocument->paperRect().center());
    const QRectF asked = cell->geometry();
    for (LayoutCell* other : mCells) {
        if (!printable.intersects(asked)) return false;
        // A cell is hidden only when a single higher cell covers it completely; several partial
        // covers do not count. The cell never hides itself, as its own z value is not greater.
        if (other->geometry().contains(asked) && other->zValue() > cell->zValue()) return false;
    }
    return true;
}

void CustomLayout::fitAll()
{
    fitAll(nullptr);
}

void CustomLayout::fitAll(QUndoCommand* parentCommand)
{
    const QRectF a = mDocument->pageRect();
    const QRectF b = mDocument->paperRect();
    // An unset page rectangle has zero size and would make the divisions below fail.
    if (a.width() <= 0.0 || a.height() <= 0.0) return;
    qreal dx = (b.width() - a.width()) * 0.5;
    qreal dy = (b.height() - a.height()) * 0.5;
    QRectF united = a;
    for (LayoutCell* cell : mCells) united = united.united(cell->geometry());
    // The union includes the page itself, so the factor never exceeds 1 and cells are not
    // enlarged. Cells reaching a width of 1000 on a page 500 wide give 0.5.
    const qreal s = 1.0 / std::max(united.width() / a.width(), united.height() / a.height());
    united = QRectF(united.topLeft() * s, united.bottomRight() * s);
    if (s < 1.0) {
        // The arrangement shrank along its long side: it is centred along the other one.
        if (a.height() > a.width()) dx -= (united.width() - a.width()) * 0.5;
        else dy -= (united.height() - a.height()) * 0.5;
    }
    QList<QUndoCommand*> commands;
    for (LayoutCell* cell : mCells) {
        const QRectF g = cell->geometry();
        QRectF mapped(QPointF(s * g.left() + dx, s * g.top() + dy), QPointF(s * g.right() + dx, s * g.bottom() + dy));
        if (mCells.size() == 1) mapped.moveCenter(b.center());
        commands.append(new GeometryCommand(cell, mDocument, mapped, parentCommand != nullptr, parentCommand));
    }
    // Children of a parent command run when the caller pushes that parent. With no cells, stopping
    // here avoids an empty macro, which would still take up an undo step.
    if (parentCommand || commands.isEmpty()) return;
    mDocument->undoStack()->beginMacro(tr("Fit All"));
    for (QUndoCommand* command : commands) mDocument->push(command);
    mDocument->undoStack()->endMacro();
}

} // namespace paginor
