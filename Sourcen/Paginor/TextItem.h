#pragma once

#include <QtWidgets/QGraphicsWidget>

namespace paginor {

class TextSubItem;

// The box of a text on a page: it moves, resizes and rotates; its sub-item holds the text.
class TextItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit TextItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
    TextSubItem* textSubItem() const { return mText; }

protected slots:
    void onTextChange();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    TextSubItem* mText;
};

} // namespace paginor
