/*
 * Emits signalClicked ahead of QSlider's own press handling, so directly connected receivers still
 * see the slider's old position.
 */
#include "Widgets/qvSlider.h"

#include <QtGui/QMouseEvent>

CqvSlider::CqvSlider(QWidget* parent) : QSlider(parent) {}

CqvSlider::CqvSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void CqvSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QSlider::mousePressEvent(event);
}
