#pragma once

#include <QtGui/QPixmap>

namespace paginor {

// A picture of the print layout rendered from its SVG resource at the given size; null when the
// resource is missing.
QPixmap svgPicture(const QString& resource, const QSize& size);

} // namespace paginor
