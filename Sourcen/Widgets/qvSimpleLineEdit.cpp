/*
 * Announces a left press through signalClicked, then passes the press on to QLineEdit's own
 * handling.
 */
#include "Widgets/qvSimpleLineEdit.h"

#include <QtGui/QMouseEvent>

CqvSimpleLineEdit::CqvSimpleLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CqvSimpleLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QLineEdit::mousePressEvent(event);
}
