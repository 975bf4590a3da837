/*
 * Decides which drags a list takes: its own rows first, then URLs, and nothing else.
 */
#include "Widgets/qvRowDrag.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>

QMimeData* newRowDragPayload()
{
    auto* payload = new QMimeData;
    payload->setData(QStringLiteral("application/x-dnditemdata"), QByteArray());
    return payload;
}

bool isOwnRowDrag(const QDropEvent* event, const QObject* list, const QMimeData* payload)
{
    // When no drag is running, payload is null and only the source counts.
    return event->source() == list || (payload && event->mimeData() == payload);
}

bool acceptRowDragOrUrls(QDropEvent* event, const QObject* list, const QMimeData* payload)
{
    if (isOwnRowDrag(event, list, payload)) {
        event->setDropAction(Qt::MoveAction);
    } else if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
    } else {
        event->ignore();
        return false;
    }
    // accept() keeps the action set above; acceptProposedAction() would put the proposed one back.
    event->accept();
    return true;
}
