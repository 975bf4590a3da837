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
} // namespace NqvSvgIcon
