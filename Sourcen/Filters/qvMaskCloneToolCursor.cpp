// The clone brush cursor: the image under the brush seen through the brush's footprint.
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvMaskCloneTool.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <cmath>

// The footprint is worked out in frame pixels, cut from the image, masked with the stamp, ringed
// and only then turned. The rings and the cut-out therefore share one square of side 2 * radius,
// and the view transform acts on both together.
void createCloneCursorPixmap(QPixmap& pixmap, int radius, float hardness, float opacity, const QImage& viewImage,
    const QRect& frameRect, double frameWidthInches, double frameHeightInches, float pixelsPerInch,
    double originXInches, double originYInches, const QPointF& position, const QTransform& viewTransform)
{
    const QRect square(0, 0, 2 * radius, 2 * radius);
    // A radius of 0 or less yields a null pixmap instead of a painter on an empty one.
    if (square.isEmpty()) {
        pixmap = QPixmap();
        return;
    }
    const QImage stamp = createStampAlphaImage(square.size(), hardness, opacity, false);
    const float radiusInches = float(radius) / pixelsPerInch;
    // The position becomes a fraction of the frame and then a pixel. With 800 pixels over 4 inches
    // at 200 pixels per inch, radius 20, origin 0 and position 1, fx is (1 - 0.1) / 4 = 0.225 and
    // left is 180.
    const double fx = frameWidthInches != 0.0 ? (position.x() - originXInches - radiusInches) / frameWidthInches : 0.0;
    const double fy = frameHeightInches != 0.0 ? (position.y() - originYInches - radiusInches) / frameHeightInches : 0.0;
    // A resolution of 0 makes the radius infinite; lround has no usable result for that, so the
    // corner falls back to 0.
    const int left = std::isfinite(fx) ? int(std::lround(frameRect.width() * fx)) : 0;
    const int top = std::isfinite(fy) ? int(std::lround(frameRect.height() * fy)) : 0;

    pixmap = QPixmap(square.size());
    pixmap.fill(Qt::transparent);
    // QImage::copy fills whatever lies outside the image with transparent pixels, so the brush may
    // overhang the border. The conversion gives the 32-bit layout that the QRgb row access below
    // relies on.
    QImage content = viewImage.copy(QRect(left, top, 2 * radius, 2 * radius)
                                        .translated(frameRect.topLeft() - QPoint(2, 2)))
                         .convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(content.width(), stamp.width());
    const int h = std::min(content.height(), stamp.height());
    for (int j = 0; j < h; ++j) {
        QRgb* row = reinterpret_cast<QRgb*>(content.scanLine(j));
        const QRgb* alpha = reinterpret_cast<const QRgb*>(stamp.constScanLine(j));
        const int y = top + j;
        for (int i = 0; i < w; ++i) {
            const int x = left + i;
            const bool inside = x >= 0 && x <= frameRect.width() - 1 && y >= 0 && y <= frameRect.height() - 1;
            // The red channel of the stamp serves as alpha; pixels beyond the frame become fully
            // transparent.
            row[i] = inside ? qRgba(qRed(row[i]), qGreen(row[i]), qBlue(row[i]), qRed(alpha[i])) : 0;
        }
    }
    {
        // The block ends the painter before the pixmap is transformed and reassigned.
        QPainter painter(&pixmap);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(square, content);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Both pens are 2 wide, so the rings touch without overlapping: white covers 0 to 2 pixels
        // from the edge, black 2 to 4.
        painter.drawEllipse(QRect(1, 1, 2 * radius - 2, 2 * radius - 2));
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QRect(3, 3, 2 * radius - 6, 2 * radius - 6));
    }
    pixmap = pixmap.transformed(viewTransform, Qt::FastTransformation);
}
