#pragma once

#include "qvTestBitmaps.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstring>
#include <memory>

// Sheets drawn by the frame-finding tests: a QPainter draws on an 8-bit grey image, which then
// becomes an 8-bit grey bitmap with a resolution.
namespace NqvFrameFindingTest {
inline QImage greySheet(int width, int height, int grey)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(QColor(grey, grey, grey));
    return image;
}

inline std::unique_ptr<CqvBitmapT<NqvTestPixels::G8>> bitmapOf(const QImage& grey, double dpi)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::G8>(grey.width(), grey.height(), EqvColorMode_Gray);
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(&bitmap->getLineRef(y)[0][0], grey.constScanLine(y), size_t(grey.width()));
    bitmap->setResolution(qMakePair(dpi, dpi));
    return bitmap;
}

// Inches to pixels of a sheet at `dpi`.
inline QRectF inchRect(double x, double y, double w, double h, double dpi)
{
    return QRectF(x * dpi, y * dpi, w * dpi, h * dpi);
}
} // namespace NqvFrameFindingTest
