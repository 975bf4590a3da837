// What the print layout asks of the preview area.
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Geometry/qvPreviewGeometryContext.h"

bool CqvPreviewAreaZoom::isZoomedToFrontFrame(double factor) const
{
    const CqvRectD zoom = getFrontFrameZoomRect();
    if (zoom.width() <= 0.0 || zoom.height() <= 0.0) return false;
    const CqvRectD visible = getVisibleArea();
    return visible.width() / zoom.width() < factor && visible.height() / zoom.height() < factor;
}

QTransform CqvPreviewAreaZoom::getImageTransform() const
{
    // The scale to the image the preview widget shows, then the orientation, kept at the origin.
    return mArea.getPreviewTransform();
}

int CqvPreviewAreaZoom::getResolutionList() const
{
    const std::vector<double> resolutions = mArea.getScannerResolutions();
    return resolutions.empty() ? -1 : int(resolutions.back());
}
