/*
 * Draws the sheet under a page's items and keeps a list of the living sheets, so that one call can
 * repaint them all. Painting goes from the white rectangle to the grey band and then the grid,
 * each over the one before. Band and grid need the document's paper size, so under a parent that
 * is no Page or has no document only the white sheet appears.
 */
#include "Paginor/PreviewPaper.h"

#include "Paginor/Document.h"
#include "Paginor/Page.h"
#include "Paginor/RulerValues.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QGraphicsDropShadowEffect>

namespace paginor {

namespace {

// Holds the living sheets without owning them; the constructor adds and the destructor removes
// each one, so updateAll meets no dangling pointer.
QList<PreviewPaper*>& papers()
{
    static QList<PreviewPaper*> all;
    return all;
}

} // namespace

PreviewPaper::PreviewPaper(QGraphicsItem* page)
    : QGraphicsRectItem(page)
    , mPage(page)
{
    setFlag(QGraphicsItem::ItemStacksBehindParent);
    QPen pen(QColor(221, 221, 221), 0, Qt::NoPen, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    setPen(pen);
    setBrush(Qt::white);
    setOpacity(1.0);
    auto* shadow = new QGraphicsDropShadowEffect();
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(18);
    shadow->setColor(QColor(136, 136, 136));
    setGraphicsEffect(shadow);
    papers().append(this);
}

PreviewPaper::~PreviewPaper()
{
    papers().removeOne(this);
}

void PreviewPaper::updateAll()
{
    for (PreviewPaper* paper : papers()) paper->update();
}

void PreviewPaper::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsRectItem::paint(painter, option, widget);
    const Page* page = mPage && mPage->type() == Page::Type ? static_cast<const Page*>(mPage) : nullptr;
    if (!page || !page->document()) return;
    const QRectF paper = page->document()->paperRect();
    // With a paper of 600 x 800 and a page of 560 x 760 the content starts at (20, 20), so the
    // band is 20 wide on every side.
    const QRectF content = page->contentRect();
    painter->save();
    painter->setBrush(QColor("#e8e8e8"));
    painter->setPen(Qt::NoPen);
    // The band between the printable area and the paper's edge, as one polygon that runs round
    // the paper and back round the content.
    const QPolygonF band({content.topLeft(), paper.topLeft(), paper.bottomLeft(), paper.bottomRight(), paper.topRight(),
        paper.topLeft(), content.topLeft(), content.topRight(), content.bottomRight(), content.bottomLeft()});
    painter->drawConvexPolygon(band);
    painter->restore();
    if (RulerValues::shared().mShowGrid) paintGrid(painter, paper);
}

void PreviewPaper::paintGrid(QPainter* painter, const QRectF& paper) const
{
    const RulerValues& values = RulerValues::shared();
    const double a = values.mLineEvery * Pt::pointsPerUnit(values.mSpacingUnit);
    // The lines are counted in whole points; a spacing under one point draws nothing.
    if (int(a) == 0) return;
    painter->save();
    QPen pen(values.mGridColor, 0, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setRenderHints(QPainter::Antialiasing);
    const int subdivisions = values.mSubdivisions;
    // A spacing of one inch gives a = 72; a paper 595 points wide then gets 595 / 72 = 8 columns,
    // with main lines at 0, 72 and so on to 576.
    const int columns = int(paper.width()) / int(a);
    for (int i = 0; i <= columns; ++i) {
        const double x = paper.left() + i * a;
        painter->setOpacity(1.0);
        painter->drawLine(QPointF(x, paper.top()), QPointF(x, paper.bottom()));
        painter->setOpacity(0.3);
        for (int j = 1; j <= subdivisions; ++j) {
            const double sx = x + j * (a / subdivisions);
            // With 4 subdivisions the faint lines after 576 would fall at 594, 612 and on; the
            // test drops those past the paper's edge. With 0 subdivisions the loop does not run,
            // so nothing is divided by 0.
            if (sx < paper.right()) painter->drawLine(QPointF(sx, paper.top()), QPointF(sx, paper.bottom()));
        }
    }
    const int rows = int(paper.height()) / int(a);
    for (int i = 0; i <= rows; ++i) {
        const double y = paper.top() + i * a;
        painter->setOpacity(1.0);
        painter->drawLine(QPointF(paper.left(), y), QPointF(paper.right(), y));
        painter->setOpacity(0.3);
        for (int j = 1; j <= subdivisions; ++j) {
            const double sy = y + j * (a / subdivisions);
            if (sy < paper.bottom()) painter->drawLine(QPointF(paper.left(), sy), QPointF(paper.right(), sy));
        }
    }
    painter->setOpacity(1.0);
    painter->restore();
}

} // namespace paginor
