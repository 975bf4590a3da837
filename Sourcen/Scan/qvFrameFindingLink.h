#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <QtCore/QPair>

#include <memory>

class CqvBitmapBase;
class CqvBitmapHead;
class CqvPreviewArea;
class CqvPreviewUI;
class CqvScanFrame;
class QWidget;

// What the frame-finding controllers need of the scanning window that orders a search, of its
// preview area and of the job list. Those sit in layers above the controllers: the window layer
// implements this link and registers it when the library is loaded, so the controllers hold the
// window and its preview area only as handles they pass back here.
class CqvFrameFindingLink
{
public:
    virtual ~CqvFrameFindingLink() = default;

    // the window that ordered the search
    virtual CqvPreviewArea* previewArea(const CqvPreviewUI* window) const = 0;
    virtual bool isIT8FrameFinding(const CqvPreviewUI* window) const = 0;
    virtual QWidget* mainWidget(const CqvPreviewUI* window) const = 0;
    virtual void showStatusMessage(CqvPreviewUI* window, const QString& text) = 0;
    // The frames found; templateFrame (may be null) is the frame the new ones copy.
    virtual void deliverFrames(
        CqvPreviewUI* window, const QVector<CqvRotatedRectD>& rects, CqvScanFrame* templateFrame, bool first)
        = 0;
    virtual bool storedGeometry(const CqvPreviewUI* window, const QString& name, QRect& geometry) const = 0;
    virtual void storeGeometry(CqvPreviewUI* window, const QString& name, const QRect& geometry) = 0;
    // A box with the icon at iconPath and an OK button, unless message boxes are switched off.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text,
        const QString& informativeText, const QString& iconPath)
        = 0;

    // the window's preview area
    virtual CqvScanFrame* frontFrame(const CqvPreviewArea* area) const = 0;
    virtual size_t scanFrameCount(const CqvPreviewArea* area) const = 0;
    // null for an index past the frames
    virtual CqvScanFrame* scanFrame(const CqvPreviewArea* area, int index) const = 0;
    // The high-resolution preview as a new bitmap the caller owns, null while there is none.
    virtual CqvBitmapBase* hiResPreview(const CqvPreviewArea* area) const = 0;
    virtual bool isHiResPrescanRunning(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD areaInches(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD visibleAreaInches(const CqvPreviewArea* area) const = 0;
    virtual bool isZoomed(const CqvPreviewArea* area, double tolerance) const = 0;
    virtual CqvPointD pixelsPerInch(const CqvPreviewArea* area) const = 0;
    virtual CqvRect inchesRectToPreviewPixels(const CqvPreviewArea* area, const CqvRectD& rect) const = 0;
    virtual CqvRect inchesRectToBitmapPixels(
        const CqvPreviewArea* area, const CqvRectD& rect, const CqvBitmapBase* bitmap) const = 0;
    // A new bitmap of the preview's pixels in rect, which the caller owns.
    virtual CqvBitmapBase* inBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const = 0;
    virtual std::unique_ptr<CqvBitmapBase> cloneOverviewOrInBitmap(const CqvPreviewArea* area) const = 0;
    // The same of the document feeder's bitmap, which a fed page fills instead of the preview;
    // its resolution is 72 dpi when it has none.
    virtual CqvBitmapBase* copyDocumentBlock(const CqvPreviewArea* area, const CqvRect& rect, int border) const = 0;
    virtual QPair<double, double> getDocumentResolution(const CqvPreviewArea* area) const = 0;

    // the job list: the bitmap head of its current image source, null without one
    virtual const CqvBitmapHead* currentSourceHead() const = 0;

    static void registerLink(std::unique_ptr<CqvFrameFindingLink> link);
    // Null while none is registered.
    static CqvFrameFindingLink* link();
};

// The registered link, which a window that orders a search implies.
inline CqvFrameFindingLink& frameFindingLink()
{
    return *CqvFrameFindingLink::link();
}
