/*
 * Sets up a text box that paints nothing itself, hands its focus to the sub-item with the text and
 * passes its width on as the wrapping width.
 */
#include "Paginor/TextItem.h"

#include "Paginor/TextSubItem.h"

#include <QtCore/QTimer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsSceneResizeEvent>

namespace paginor {

TextItem::TextItem(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    setTransformOriginPoint(boundingRect().center());
    mText = new TextSubItem(this);
    setFocusProxy(mText);
    connect(mText->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        &TextItem::onTextChange);
    QTimer::singleShot(10, this, &TextItem::onTextChange);
}

void TextItem::onTextChange()
{
    // The box keeps the size it is given; its height does not follow the text.
}

void TextItem::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    // The pivot follows the new size so that rotation stays about the middle: a box of 100 x 40
    // turns about (50, 20).
    setTransformOriginPoint(QRectF(QPointF(0, 0), event->newSize()).center());
    // Lines wrap at the new width; the height has no influence on the text.
    mText->setTextWidth(event->newSize().width());
    QGraphicsWidget::resizeEvent(event);
}

} // namespace paginor
