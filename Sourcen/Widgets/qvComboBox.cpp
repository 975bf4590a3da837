#include "Widgets/qvComboBox.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

CqvComboBox::CqvComboBox(QWidget* parent) : QComboBox(parent) {}

void CqvComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QComboBox::mousePressEvent(event);
}

void CqvComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
