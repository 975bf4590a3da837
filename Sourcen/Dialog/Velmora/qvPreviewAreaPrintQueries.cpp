// What the print layout asks of the preview area.
#include "Dialog/Velmora/qvPreviewArea.h"

#include <QtGui/QImage>

bool CqvPreviewArea::isZoomedToFrontFrame(double factor) const
{
    const CqvRectD zoom = getFrontFrameZoomRect();
    if (zoom.width() <= 0.0 || zoom.height() <= 0.0) return false;
    const CqvRectD visible = getVisibleArea();
    return visible.width() / zoom.width() < factor && visible.height() / zoom.height() < factor;
}

QTransform CqvPreviewArea::getImageTransform() const
{
    const int width = mInBitmapSize.width;
    const int height = mInBitmapSize.height;
    if (width <= 1 || height <= 1) return QTransform();
    // The preview area shows the prescan at its own pixel size; only its orientation changes.
    return QImage::trueMatrix(getOrientationTransform(), width, height);
}

int CqvPreviewArea::getResolutionList() const
{
    const std::vector<double> resolutions = getScannerResolutions();
    return resolutions.empty() ? -1 : int(resolutions.back());
}
