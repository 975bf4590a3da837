#pragma once

#include <QtWidgets/QGraphicsScene>

namespace paginor {

class Document;

// The scene of a print document; a drag that ends outside it leaves no tool cursor behind.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GraphicsScene(Document* document);
    Document* document() const { return mDocument; }

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Document* mDocument;
};

} // namespace paginor
