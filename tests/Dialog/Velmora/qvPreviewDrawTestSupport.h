#pragma once

#include "Dialog/Velmora/qvPreviewDisplayView.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

// A stand-in for the preview widget: it keeps what it is shown and tells a fixed image size.
class CqvRecordingDisplayView : public CqvPreviewDisplayView
{
public:
    explicit CqvRecordingDisplayView(const QSize& imageSize = QSize()) : mImageSize(imageSize) { }
    void showPreviewPixmap(const QPixmap& pixmap) override
    {
        ++shown;
        last = pixmap.toImage();
    }
    QSize getPreviewImageSize() const override { return mImageSize; }

    int shown = 0;
    QImage last;

private:
    QSize mImageSize;
};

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

// A black image of the preview's format for the overlays to be drawn on.
inline QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
} // namespace NqvPreviewDrawTest
