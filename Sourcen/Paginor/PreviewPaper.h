#pragma once

#include <QtWidgets/QGraphicsRectItem>

namespace paginor {

// The white sheet under every item of a page.
class PreviewPaper : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 5 };

    explicit PreviewPaper(QGraphicsItem* page);
    int type() const override { return Type; }

private:
    QGraphicsItem* mPage;
};

} // namespace paginor
