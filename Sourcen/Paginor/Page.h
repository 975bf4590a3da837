#pragma once

#include <QtWidgets/QGraphicsWidget>

namespace paginor {

class Document;
class PreviewPaper;

// One sheet of paper in the scene; its paper item lies under everything else on it.
class Page : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType };

    Page(Document* document, QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int type() const override { return Type; }
    Document* document() const { return mDocument; }
    PreviewPaper* paper() const { return mPaper; }
    // The stacking value for a new item on the page.
    qreal topZValue() const;
    // The printable area centred on the paper.
    QRectF contentRect() const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    Document* mDocument;
    PreviewPaper* mPaper;
};

} // namespace paginor
