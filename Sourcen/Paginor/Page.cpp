#include "Paginor/Page.h"

#include "Paginor/Document.h"
#include "Paginor/PreviewPaper.h"

#include <QtWidgets/QGraphicsSceneResizeEvent>

#include <algorithm>

namespace paginor {

// The lowest stacking value a float keeps exactly: the paper lies under every other child.
constexpr qreal kPaperZValue = -2147483648.0;

Page::Page(Document* document, QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsWidget(parent, flags)
    , mDocument(document)
{
    setFlag(QGraphicsItem::ItemDoesntPropagateOpacityToChildren);
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    // The layout's list of shared pointers owns the page, not the graphics layout.
    setOwnedByLayout(false);
    mPaper = new PreviewPaper(this);
    mPaper->setRect(QRectF(QPointF(0, 0), preferredSize()));
    mPaper->setZValue(kPaperZValue);
}

qreal Page::topZValue() const
{
    const QList<QGraphicsItem*> children = childItems();
    if (children.isEmpty()) return zValue() + 1.0;
    return std::max(children.last()->zValue(), zValue() + 1.0);
}

QRectF Page::contentRect() const
{
    const QRectF page = mDocument->pageRect();
    const QRectF paper = mDocument->paperRect();
    QRectF content = page;
    content.moveTopLeft(QPointF((paper.width() - page.width()) / 2.0, (paper.height() - page.height()) / 2.0));
    return content;
}

void Page::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    mPaper->setRect(QRectF(QPointF(0, 0), event->newSize()));
    QGraphicsWidget::resizeEvent(event);
}

} // namespace paginor
