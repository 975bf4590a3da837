/*
 * Emits signalClicked for a left press, then lets QToolButton handle the press as usual.
 */
#include "Widgets/qvToolButton.h"

#include <QtGui/QMouseEvent>

CqvToolButton::CqvToolButton(QWidget* parent) : QToolButton(parent) {}

void CqvToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QToolButton::mousePressEvent(event);
}
