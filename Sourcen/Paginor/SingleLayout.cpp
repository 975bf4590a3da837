/*
 * Lays the document's sources out on a fixed grid of rows and columns, page after page. The
 * setters for rows and columns end in invalidate(), which drops the pages and builds them again,
 * while the spacing setters adjust the existing grids in place. A requested cell size is not
 * stored: it is turned into spacings, from which cellSize() later derives the cells. The limits
 * are computed from the same page rectangle.
 */
#include "Paginor/SingleLayout.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"

#include <QtWidgets/QGraphicsGridLayout>
#include <QtWidgets/QGraphicsLinearLayout>

#include <algorithm>

namespace paginor {

// Every cell of the grid keeps at least this many points.
constexpr double kMinimumCell = 25.0;

SingleLayout::SingleLayout(Document* document)
    : Layout(SingleKind, document)
{
}

// Shares what margins and gaps leave of the page equally and cuts it to whole units: a width of
// 500 with margins of 20, two columns and a gap of 10 gives (500 - 40 - 10) / 2 = 225.
QSizeF SingleLayout::cellSize() const
{
    const QRectF p = mDocument->pageRect();
    const double w = (p.width() - mMargins.left - mMargins.right - (mPageColumns - 1) * mHorizontalSpacing) / mPageColumns;
    const double h = (p.height() - mMargins.top - mMargins.bottom - (mPageRows - 1) * mVerticalSpacing) / mPageRows;
    return QSizeF(int(w), int(h));
}

// The cell size as it would be without any spacing; with mQuadratize set, both sides take the
// smaller value.
QSizeF SingleLayout::maxCellSize() const
{
    const QRectF p = mDocument->pageRect();
    double w = (p.width() - mMargins.left - mMargins.right) / mPageColumns;
    double h = (p.height() - mMargins.top - mMargins.bottom) / mPageRows;
    if (mQuadratize) w = h = std::min(w, h);
    return QSizeF(int(w), int(h));
}

// Each limit holds the opposite margin fixed and leaves spacing out: 500 wide, two columns and a
// right margin of 20 allow a left margin of 500 - 50 - 20 = 430.
QtAddons::CqvMarginsF SingleLayout::maxMargins() const
{
    const QRectF p = mDocument->pageRect();
    QtAddons::CqvMarginsF m;
    m.left = p.width() - kMinimumCell * mPageColumns - mMargins.right;
    m.top = p.height() - kMinimumCell * mPageRows - mMargins.bottom;
    m.right = p.width() - kMinimumCell * mPageColumns - mMargins.left;
    m.bottom = p.height() - kMinimumCell * mPageRows - mMargins.top;
    return m;
}

qreal SingleLayout::maxHorizontalSpacing() const
{
    return (mDocument->pageRect().width() - mMargins.left - mMargins.right) / mPageColumns - kMinimumCell;
}

qreal SingleLayout::maxVerticalSpacing() const
{
    return (mDocument->pageRect().height() - mMargins.top - mMargins.bottom) / mPageRows - kMinimumCell;
}

int SingleLayout::maxPageColumns() const
{
    return int(mDocument->pageRect().width()) / int(kMinimumCell);
}

int SingleLayout::maxPageRows() const
{
    return int(mDocument->pageRect().height()) / int(kMinimumCell);
}

// The count stays at one or more because the size functions and invalidate() divide by it.
void SingleLayout::setPageRows(int value)
{
    mPageRows = std::max(1, value);
    invalidate();
}

void SingleLayout::setPageColumns(int value)
{
    mPageColumns = std::max(1, value);
    invalidate();
}

void SingleLayout::setHorizontalSpacing(qreal value)
{
    mHorizontalSpacing = value;
    // Only the gaps of the existing grids change here; the pages and their cells are kept.
    for (const QSharedPointer<Page>& page : mPages)
        if (auto* grid = dynamic_cast<QGraphicsGridLayout*>(page->layout())) grid->setHorizontalSpacing(value);
    emit horizontalSpacingChanged();
}

void SingleLayout::setVerticalSpacing(qreal value)
{
    mVerticalSpacing = value;
    for (const QSharedPointer<Page>& page : mPages)
        if (auto* grid = dynamic_cast<QGraphicsGridLayout*>(page->layout())) grid->setVerticalSpacing(value);
    emit verticalSpacingChanged();
}

// Only the proportions of the size count. It is fitted into the largest cell and the remainder
// becomes spacing: 100 x 100 in a largest cell of 200 x 300 grows to 200 x 200, giving spacings of
// 0 and 100.
void SingleLayout::setSpacingsFor(QSizeF size)
{
    const QSizeF m = maxCellSize();
    size.scale(m, Qt::KeepAspectRatio);
    setHorizontalSpacing(m.width() - size.width());
    setVerticalSpacing(m.height() - size.height());
}

void SingleLayout::setCellSize(QSizeF size)
{
    setSpacingsFor(size);
}

void SingleLayout::setQuadratize(bool quadratize)
{
    // Set before setSpacingsFor(), which reads the flag through maxCellSize().
    mQuadratize = quadratize;
    const QSizeF cell = cellSize();
    const qreal a = std::min(cell.width(), cell.height());
    setSpacingsFor(QSizeF(a, a));
}

void SingleLayout::invalidate()
{
    // Emitted first, while the old pages still exist.
    emit invalidated();
    auto* linear = new QGraphicsLinearLayout(Qt::Horizontal);
    mDocument->root()->setLayout(linear);
    // The old pages go with their cells; the sources are laid out afresh.
    mPages.clear();
    const QList<QUrl>& sources = mDocument->sources();
    const int perPage = mPageRows * mPageColumns;
    // Rounds up, so a partly filled page counts: five sources at four per page give (5 + 3) / 4 =
    // 2. Without sources one empty page remains.
    const int pageCount = std::max(1, int((sources.size() + perPage - 1) / perPage));
    const QSizeF paper = mDocument->paperRect().size();
    const QtAddons::CqvMarginsF c = mDocument->centredMargins();
    for (int p = 0; p < pageCount; ++p) {
        QSharedPointer<Page> page(new Page(mDocument, mDocument->root()));
        page->setMinimumSize(paper);
        page->setMaximumSize(paper);
        auto* grid = new QGraphicsGridLayout;
        grid->setContentsMargins(
            c.left + mMargins.left, c.top + mMargins.top, c.right + mMargins.right, c.bottom + mMargins.bottom);
        grid->setHorizontalSpacing(mHorizontalSpacing);
        grid->setVerticalSpacing(mVerticalSpacing);
        page->setLayout(grid);
        for (int i = 0; i < perPage; ++i) {
            const int index = p * perPage + i;
            if (index >= sources.size()) break;
            auto* cell = new LayoutCell(page.data());
            cell->setPreferredSize(cellSize());
            cell->setSource(sources.at(index), kPreviewWidth);
            // Fills row by row: with three columns, i = 4 lands in row 1, column 1.
            grid->addItem(cell, i / mPageColumns, i % mPageColumns);
        }
        mPages.append(page);
        linear->addItem(page.data());
    }
    // Activating the layouts here settles the geometry before the scene is repainted, instead of
    // waiting for a posted layout request.
    for (const QSharedPointer<Page>& page : mPages) page->layout()->activate();
    linear->activate();
    mDocument->scene()->update();
    mDocument->setDirty(true);
}

} // namespace paginor
