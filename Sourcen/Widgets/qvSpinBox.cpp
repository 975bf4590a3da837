/*
 * Emits signalClicked for a left press, then lets QSpinBox handle the press as usual.
 */
#include "Widgets/qvSpinBox.h"

#include <QtGui/QMouseEvent>

CqvSpinBox::CqvSpinBox(QWidget* parent) : QSpinBox(parent) {}

void CqvSpinBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QSpinBox::mousePressEvent(event);
}
