/*
 * Draws SVG files into pixmaps and wraps these as icons. The pixmap and icon makers go through
 * renderSvg(), which fits the drawing into the size asked for, while resourceIcon() leaves the
 * drawing to QIcon and keeps its results in a table for the life of the process.
 */
#include "Files/qvSvgIcon.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>

namespace {
const QColor kTransparent(255, 255, 255, 0);
} // namespace

QPixmap NqvSvgIcon::renderSvg(QSize size, QSvgRenderer& renderer, const QColor& background)
{
    QPixmap pixmap(size);
    pixmap.fill(background);
    const QSizeF drawing = renderer.defaultSize();
    // An empty drawing size would make the divisions below divide by zero.
    if (!renderer.isValid() || drawing.isEmpty() || size.isEmpty()) return pixmap;
    // The smaller ratio lets both sides fit: a 200 by 100 drawing in 48 by 48 gets scale 0.24,
    // becomes 48 by 24 and starts 12 pixels down.
    const double scale = std::min(size.width() / drawing.width(), size.height() / drawing.height());
    const QSizeF target = drawing * scale;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    renderer.render(&painter,
        QRectF(QPointF((size.width() - target.width()) / 2, (size.height() - target.height()) / 2), target));
    return pixmap;
}

QPixmap NqvSvgIcon::svgPixmap(QSize size, const QString& file)
{
    QSvgRenderer renderer(file);
    return renderSvg(size, renderer, kTransparent);
}

QIcon NqvSvgIcon::createIcon(QSize size, const QString& file)
{
    return QIcon(svgPixmap(size, file));
}

QIcon NqvSvgIcon::createMultiSizeIcon(const QString& file)
{
    QSvgRenderer renderer(file);
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 256})
        icon.addPixmap(renderSvg(QSize(side, side), renderer, kTransparent), QIcon::Normal, QIcon::Off);
    return icon;
}

QIcon NqvSvgIcon::resourceIcon(const QString& file, const QString& disabledFile)
{
    // The table has no lock, hence the rule of one thread.
    static QHash<QString, QIcon> icons;
    // A character no resource path holds keeps the two names of a pair apart.
    const QString key = disabledFile.isEmpty() ? file : file + QLatin1Char('\n') + disabledFile;
    const auto found = icons.constFind(key);
    if (found != icons.constEnd()) return *found;
    QIcon icon(file);
    if (!disabledFile.isEmpty()) icon.addFile(disabledFile, QSize(), QIcon::Disabled);
    icons.insert(key, icon);
    return icon;
}
