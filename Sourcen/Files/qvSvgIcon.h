#pragma once

#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

class QSvgRenderer;

// Icons drawn from SVG files at the size asked for, keeping the drawing's aspect ratio: the
// drawing is scaled to fit and centred. A file that cannot be read gives the background only.
namespace NqvSvgIcon {
QPixmap renderSvg(QSize size, QSvgRenderer& renderer, const QColor& background);
// On a transparent background.
QPixmap svgPixmap(QSize size, const QString& file);
QIcon createIcon(QSize size, const QString& file);
// The drawing at 16, 24, 32, 48 and 256 pixels square.
QIcon createMultiSizeIcon(const QString& file);
// The icon of a file in the program's resources, with `disabledFile` (when given) for the
// disabled mode: read once and shared, with the pixmaps it has rendered, by every later caller.
// Resources do not change while the program runs, and the docks and panels that a file's open
// or a film-type switch builds anew would otherwise parse the same drawings each time. For the
// window's thread only.
QIcon resourceIcon(const QString& file, const QString& disabledFile = QString());
} // namespace NqvSvgIcon
