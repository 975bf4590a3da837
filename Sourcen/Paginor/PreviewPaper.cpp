#include "Paginor/PreviewPaper.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>

namespace paginor {

PreviewPaper::PreviewPaper(QGraphicsItem* page)
    : QGraphicsRectItem(page)
    , mPage(page)
{
    setFlag(QGraphicsItem::ItemStacksBehindParent);
    QPen pen(QColor(221, 221, 221), 0, Qt::NoPen, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    setPen(pen);
    setBrush(Qt::white);
}

} // namespace paginor
