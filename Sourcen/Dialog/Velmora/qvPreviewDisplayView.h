#pragma once

#include <QtCore/QSize>

class QPixmap;

// What shows the painted preview to the user (the preview widget): it takes each painted copy
// of the display image and tells the size, in its own pixels, in which it shows the preview, so
// that the display image is made at that size and overlays are drawn sharp at screen pixels.
class CqvPreviewDisplayView
{
public:
    virtual ~CqvPreviewDisplayView() = default;
    virtual void showPreviewPixmap(const QPixmap& pixmap) = 0;
    // The shown image's size; an empty size keeps the display image at preview pixels.
    virtual QSize getPreviewImageSize() const = 0;
};
