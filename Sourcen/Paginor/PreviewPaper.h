#pragma once

#include <QtWidgets/QGraphicsRectItem>

namespace paginor {

// The white sheet under every item of a page, with its soft shadow, the grey band outside the
// printable area and the optional grid.
class PreviewPaper : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 5 };

    explicit PreviewPaper(QGraphicsItem* page);
    ~PreviewPaper() override;
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Repaints every sheet; the grid settings are the same for all of them.
    static void updateAll();

private:
    void paintGrid(QPainter* painter, const QRectF& paper) const;

    QGraphicsItem* mPage;
};

} // namespace paginor
