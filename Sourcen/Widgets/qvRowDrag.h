#pragma once

class QDropEvent;
class QMimeData;
class QObject;

// The payload of the lists' row drags: the format "application/x-dnditemdata", no data.
QMimeData* newRowDragPayload();
// Whether a drag event belongs to the row drag that `list` runs with `payload`: within the
// program a drop carries the drag's own payload object, which no other drag can.
bool isOwnRowDrag(const QDropEvent* event, const QObject* list, const QMimeData* payload);
// Accepts the list's own row drag as a move and dropped files as a copy, and ignores any
// other drag; true when accepted.
bool acceptRowDragOrUrls(QDropEvent* event, const QObject* list, const QMimeData* payload);
