/*
 * Drops the application's override cursors when the mouse is released outside the scene rectangle,
 * then lets Qt handle the release.
 */
#include "Paginor/GraphicsScene.h"

#include "Paginor/Document.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace paginor {

GraphicsScene::GraphicsScene(Document* document)
    : QGraphicsScene(document)
    , mDocument(document)
{
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Override cursors form a stack, so they are popped until none is left.
    if (!sceneRect().contains(event->scenePos())) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

} // namespace paginor
