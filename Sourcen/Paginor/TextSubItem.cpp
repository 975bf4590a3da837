/*
 * Switches a text between a plain selectable item and an inline editor, and applies formatting in
 * both states. A double click starts editing; Escape or loss of the selection ends it. Format
 * changes take their cursor from formatCursor() and hand it back through finishFormat(), so they
 * reach the whole text or, while editing, the user's selection. The formatChanged signal tells
 * listeners to read the font and colour at the cursor again.
 */
#include "Paginor/TextSubItem.h"

#include "Paginor/PaintModes.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>

namespace paginor {

TextSubItem::TextSubItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Helvetica"), 14));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
    cursor.insertText(tr("Text"), format);
    // The initial text is no step the user could undo.
    document()->clearUndoRedoStacks();
    connect(document(), &QTextDocument::contentsChanged, this, &TextSubItem::formatChanged);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, &TextSubItem::formatChanged);
}

TextSubItem* TextSubItem::fromItem(QGraphicsItem* item)
{
    return item && item->type() == Type ? static_cast<TextSubItem*>(item) : nullptr;
}

// Reads the format at the text cursor, so with mixed formatting the answer depends on the cursor's
// position.
QFont TextSubItem::textFont() const
{
    return textCursor().charFormat().font();
}

QColor TextSubItem::textColor() const
{
    return textCursor().charFormat().foreground().color();
}

// Qt::TextEditorInteraction combines several flags, so the whole mask is compared; a text that can
// merely be selected does not count as editable.
bool TextSubItem::isEditable() const
{
    return (textInteractionFlags() & Qt::TextEditorInteraction) == Qt::TextEditorInteraction;
}

// The shadow becomes a child item and so moves and turns with the text. Passing null only forgets
// the pointer; the former shadow is neither deleted nor detached.
void TextSubItem::setShadow(QGraphicsItem* shadow)
{
    mShadow = shadow;
    if (shadow) shadow->setParentItem(this);
}

// The returned item is still a child of this text until the caller reparents or deletes it.
QGraphicsItem* TextSubItem::takeShadow()
{
    QGraphicsItem* shadow = mShadow;
    mShadow = nullptr;
    return shadow;
}

QPainterPath TextSubItem::shape() const
{
    // Hit tests use the text box, not only the glyphs.
    return parentItem() ? parentItem()->shape() : QGraphicsTextItem::shape();
}

void TextSubItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem plain = option ? *option : QStyleOptionGraphicsItem();
    // Without these states the base class draws no dashed outline around the text.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    painter->save();
    if (parentItem()) {
        painter->setClipping(true);
        // The parent's rectangle is mapped into this item's coordinates, because the painter works
        // in those; text beyond the box is cut off.
        const QPolygon box = mapFromParent(parentItem()->boundingRect()).toPolygon();
        painter->setClipRegion(QRegion(box), Qt::IntersectClip);
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setSourceComposition(painter);
    QGraphicsTextItem::paint(painter, &plain, widget);
    painter->restore();
}

QTextCursor TextSubItem::formatCursor() const
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull()) cursor = QTextCursor(document());
    if (!isEditable()) cursor.select(QTextCursor::Document);
    return cursor;
}

// Stores the cursor and then, outside editing, drops its selection; otherwise the whole text
// selected by formatCursor() would stay highlighted.
void TextSubItem::finishFormat(QTextCursor& cursor)
{
    setTextCursor(cursor);
    if (!isEditable()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    update();
    // The shadow is an item of its own and is not repainted by update() on the text.
    if (mShadow) mShadow->update();
}

void TextSubItem::setTextAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = formatCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setAlignment(alignment);
    cursor.setBlockFormat(format);
    finishFormat(cursor);
}

void TextSubItem::setTextColor(QColor color)
{
    changeCharFormat([&color](QTextCharFormat& format) { format.setForeground(QBrush(color, Qt::SolidPattern)); });
}

void TextSubItem::setTextFont(QFont font)
{
    changeCharFormat([&font](QTextCharFormat& format) { format.setFont(font); });
}

// Lets the callback edit a copy of the format at the cursor and writes that copy back, so the
// callers state just the attribute they change.
void TextSubItem::changeCharFormat(const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor cursor = formatCursor();
    QTextCharFormat format = cursor.charFormat();
    change(format);
    cursor.setCharFormat(format);
    finishFormat(cursor);
}

void TextSubItem::setEditable(bool on)
{
    if (on) {
        // Selected before the editor flags are set, because itemChange() ties editing to the
        // selection.
        setSelected(true);
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::OtherFocusReason);
        setCursor(Qt::IBeamCursor);
        return;
    }
    // While the text is still editable, this makes itemChange() call setEditable(false) again. The
    // nested call finds the item already deselected, so the recursion ends there.
    setSelected(false);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
    clearFocus();
    unsetCursor();
}

void TextSubItem::setEditable()
{
    setEditable(true);
}

// Escape is consumed here and does not reach the text editor. For arrow keys the signal follows
// the base class, so listeners see the cursor at its new place.
void TextSubItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        setEditable(false);
        event->accept();
        return;
    }
    QGraphicsTextItem::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: emit formatChanged(); break;
    default: break;
    }
}

void TextSubItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mousePressEvent(event);
    emit formatChanged();
}

void TextSubItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Editing is switched on first so that the base class handles the same double click as an
    // editor would.
    if (!isEditable()) setEditable(true);
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

QVariant TextSubItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged && !value.toBool() && isEditable()) setEditable(false);
    return QGraphicsTextItem::itemChange(change, value);
}

} // namespace paginor
