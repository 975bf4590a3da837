/*
 * Draws an SVG resource, stretched to the requested size, into a transparent pixmap.
 */
#include "Paginor/SvgPicture.h"

#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

namespace paginor {

QPixmap svgPicture(const QString& resource, const QSize& size)
{
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return QPixmap();
    QPixmap picture(size);
    // A new pixmap starts with undefined pixels, so it is cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return picture;
}

} // namespace paginor
