/*
 * Draws a triangle for its open or closed state and flips that state on a click, telling listeners
 * through signalShow.
 */
#include "Filters/qvOpenCloseButton.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

CqvOpenCloseButton::CqvOpenCloseButton(const QColor& colour, QWidget* parent)
    : QPushButton(parent), mColour(colour)
{
    connect(this, &QPushButton::clicked, this, &CqvOpenCloseButton::slotChangeSelection);
}

void CqvOpenCloseButton::slotChangeSelection()
{
    mOpen = !mOpen;
    repaint();
    emit signalShow(mOpen);
}

void CqvOpenCloseButton::paintEvent(QPaintEvent*)
{
    const double w = width(), h = height();
    // The margin is a sixth of each side. At 12 x 12 the open triangle is (2, 2), (10, 2), (6, 10)
    // and the closed one (2, 2), (10, 6), (2, 10).
    const double a = w / 6.0, b = h / 6.0;
    QPainterPath path;
    path.moveTo(a, b);
    if (mOpen) {
        path.lineTo(2.0 * w / 3.0 + a, b);
        path.lineTo(w / 3.0 + a, 2.0 * h / 3.0 + b);
    } else {
        path.lineTo(2.0 * w / 3.0 + a, h / 3.0 + b);
        path.lineTo(a, 2.0 * h / 3.0 + b);
    }
    path.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, QBrush(mColour, Qt::SolidPattern));
}
