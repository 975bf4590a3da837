#pragma once

#include <QtWidgets/QGraphicsTextItem>

#include <functional>

class QTextCharFormat;

namespace paginor {

// The editable rich text inside a text item, with its optional shadow as a child item.
class TextSubItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 3 };

    explicit TextSubItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
    // The item as a text sub-item, or null for any other item.
    static TextSubItem* fromItem(QGraphicsItem* item);

    QFont textFont() const;
    QColor textColor() const;
    bool isEditable() const;

    void setShadow(QGraphicsItem* shadow);
    QGraphicsItem* takeShadow();
    QGraphicsItem* shadow() const { return mShadow; }

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void dirty();
    void formatChanged();

public slots:
    void setTextAlignment(Qt::Alignment alignment);
    void setTextColor(QColor color);
    void setTextFont(QFont font);
    void setEditable(bool on);
    void setEditable();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The cursor that a format change applies to: all text unless editing.
    QTextCursor formatCursor() const;
    void finishFormat(QTextCursor& cursor);
    void changeCharFormat(const std::function<void(QTextCharFormat&)>& change);

    QGraphicsItem* mShadow = nullptr;
};

} // namespace paginor
