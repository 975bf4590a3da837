#pragma once

#include "Preview/Widget/qvPreviewWidget.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace NqvPreviewDrawTest {
// Pixels inside the rectangle (clipped to the image) that differ from the background.
inline int paintedIn(const QImage& image, const QRect& rect, QRgb background = qRgb(0, 0, 0))
{
    int count = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff)) ++count;
    return count;
}

// The widget's current image, to look at.
inline QImage shownImage(const CqvPreviewWidget& widget)
{
    return widget.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// A gray image of `size` in the widget, which fits the shown area to that size: the size at
// which the display image is made.
inline void showImageOfSize(CqvPreviewWidget& widget, const QSize& size)
{
    widget.resize(size);
    widget.setMaximumPixmapSize(QSize());
    widget.setAspectRatio(double(size.height()) / size.width());
    QPixmap image(size);
    image.fill(Qt::gray);
    widget.setPixmap(image);
}

// A black image of the preview's format for the overlays to be drawn on.
inline QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
} // namespace NqvPreviewDrawTest
