#pragma once

#include "Image/qvBitmapT.h"
#include "Image/qvRotatedRectD.h"
#include "Scan/qvQuadrilateralGeometry.h"

#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <memory>
#include <vector>

// Sheets for the appearance-based frame search: photos drawn as turned rectangles of a
// mid-dark tone with a little texture, on white, at a given resolution.
namespace NqvFrameCandidatesTest {
// A rectangle in pixels turned by `degrees` about its centre (the rotated-rectangle convention).
inline CqvRotatedRectD photo(double left, double top, double width, double height, double degrees)
{
    return CqvRotatedRectD(left, top, left + width, top + height, degrees);
}

inline QImage drawSheet(int width, int height, const std::vector<CqvRotatedRectD>& photos, QColor paper = Qt::white,
    QColor ink = QColor(70, 90, 110))
{
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const CqvRotatedRectD& rect : photos) {
        QPolygonF outline;
        const CqvPolygonD corners = rect.cornerPoints();
        for (const CqvPointD& p : corners.points()) outline << QPointF(p.x, p.y);
        painter.setBrush(ink);
        painter.drawPolygon(outline);
    }
    painter.end();
    return sheet;
}

// The image as a bitmap of pixel type P (one channel: the green component as grey).
template<class P>
std::unique_ptr<CqvBitmapT<P>> bitmapOf(const QImage& image, double dpi)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<P>(
        image.width(), image.height(), P::channels >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray);
    bitmap->setResolution(qMakePair(dpi, dpi));
    const double scale = P::isFloat ? 1.0 / 255.0 : double(P::maxValue) / 255.0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto p = NqvTestBitmaps::pixel(*bitmap, x, y);
            if (P::channels >= 3) {
                p[0] = typename P::SampleType(qRed(row[x]) * scale);
                p[1] = typename P::SampleType(qGreen(row[x]) * scale);
                p[2] = typename P::SampleType(qBlue(row[x]) * scale);
            } else {
                p[0] = typename P::SampleType(qGreen(row[x]) * scale);
            }
        }
    }
    return bitmap;
}

inline NqvQuadGeometry::Polygon rectangle(int left, int top, int width, int height)
{
    using NqvQuadGeometry::Point;
    return {Point(left, top), Point(left + width, top), Point(left + width, top + height), Point(left, top + height)};
}

// The largest distance from a corner of `a` to the nearest corner of `b`.
inline double cornerDistance(const CqvRotatedRectD& a, const CqvRotatedRectD& b)
{
    double worst = 0.0;
    const CqvPolygonD ca = a.cornerPoints(), cb = b.cornerPoints();
    for (const CqvPointD& p : ca.points()) {
        double nearest = 1e300;
        for (const CqvPointD& q : cb.points())
            nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
        worst = std::max(worst, nearest);
    }
    return worst;
}

// The rectangle scaled from physical units back into pixels.
inline CqvRotatedRectD toPixels(const CqvRotatedRectD& rect, double dpi)
{
    const CqvRectD r = rect.rect();
    return CqvRotatedRectD(r.left * dpi, r.top * dpi, r.right * dpi, r.bottom * dpi, rect.angle());
}
} // namespace NqvFrameCandidatesTest
