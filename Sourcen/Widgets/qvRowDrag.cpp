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
    return event->source() == list || (payload && event->mimeData() == payload);
}
