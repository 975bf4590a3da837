#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Preview/Drawing/qvPaintBuffer.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QList>
#include <QtGui/QImage>

class CqvPreviewDisplayContext;
class CqvScanFrame;
class QColor;
class QPaintDevice;
class QPainter;

// The images the preview shows: the display bitmap converted for the monitor, that image in
// the view's orientation, and both of the unprocessed (infrared) image, with the mutexes that
// guard them; and the redraw that paints the overlays (frames, handles, labels, calibration
// charts, masks, marks) over a copy of the display image into one of two paint buffers. The
// preview area builds it in its constructor; the collect thread renews the images, the main
// thread draws them. The monitor mutex comes after the out-bitmap mutex and
// before the image mutex (see the preview bitmaps' lock order).
class CqvPreviewAreaDisplay
{
public:
    enum EImage
    {
        kMonitor = 0,
        kDisplay = 1,
        kUnprocessedMonitor = 2,
        kUnprocessedDisplay = 3
    };

    // The whole preview bitmap of that size; a negative size gives a negative origin and no extent.
    static CqvRect wholeBitmapRect(const CqvSizeT<int>& size);
    // The most mid-tone pipette points a frame may hold: the gradation keeps four positions.
    static constexpr int kMaxMidPipPoints = 4;

    explicit CqvPreviewAreaDisplay(CqvPreviewDisplayContext& area);

    CqvPreviewAreaDisplay(const CqvPreviewAreaDisplay&) = delete;
    CqvPreviewAreaDisplay& operator=(const CqvPreviewAreaDisplay&) = delete;

    // The monitor image of the rectangle (preview pixels) is converted again from the display
    // bitmap, then the display image follows; `redrawFlag` is handed to the redraw.
    void updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag);
    void updateOutBitmapDisplayAll();
    // The display image follows the monitor image in the rectangle: only the block is turned
    // unless the display image's size or orientation no longer fits. Only the main thread
    // then draws, with (a, b).
    void updateDisplayImage(const CqvRect& rect, bool a, bool b);
    void updateDisplayImageAll(bool a);
    QImage getMonitorImageCopy() const;
    // The monitor image itself, shared.
    QImage getMonitorImage() const;
    QImage getDisplayImageCopy() const;
    // Runs `use` on one of the images under the image mutex.
    template<class Use>
    void withImage(EImage which, Use use) const
    {
        QMutexLocker locker(&mImageMutex);
        use(mImages[which]);
    }
    void clearImages();
    // signalInBitmapBlockChanged over the whole preview bitmap; a negative size gives a
    // negative origin and no extent.
    void emitInBitmapBlockChangedAll();
    // Fill the display bitmap from the 100 % sources while the 100 % preview is shown or
    // dragged; the caller holds the out-bitmap mutex.
    void collectPreview100Block();
    void collectDraggedPreviewBlock();
    // The monitor image made anew from the whole display bitmap, the display image to follow;
    // the caller holds the out-bitmap mutex.
    void setMonitorImageFromOutBitmap(bool errorMarks);

    // ---- drawing ----
    // The redraw: a copy of the display image with every overlay becomes the widget's pixmap;
    // the area calls it on the main thread only.
    void drawScanFrames(bool a, bool b);
    // Everything the area's overlay drawing paints, through one painter; reads only.
    void paintOverlays(QPainter& painter, const CqvRectD& visible, const QList<CqvPointD>& midPipPoints,
        CqvOverlayDamage* damage = nullptr) const;
    // `damage`, where given, gathers the places the overlays drew on.
    void drawOverlays(QImage& image, CqvOverlayDamage* damage = nullptr);
    // The front frame's mid-tone pipette points in inches, in the gradation's key order: only
    // those set (not the unset (0, 0) and no negative coordinate).
    static QList<CqvPointD> getMidPipPoints(const CqvScanFrame* frame);
    // Every fixed point's marker on the overlay, in list order, the boxes avoiding each other.
    void drawFixedDensitometers(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visible) const;
    void drawScanFramesForNavigator(QImage& image, const CqvSizeT<int>& size, const CqvRectD& visibleArea);
    void drawFrontFrameOutline(QPaintDevice* device, const QColor& colour);
    void drawScanFrame(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea,
        const CqvScanFrame* frame, int number, CqvOverlayDamage* damage = nullptr) const;
    // While the 100 % preview exists: the unprocessed image, cut at the infrared offsets.
    void showLightsOffImage();
    // Set while the navigator's image is painted: no widget scale, no handles or marks.
    bool isNavigatorDrawing() const { return mNavigatorDrawing; }

private:
    void drawAllScanFrames(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea,
        CqvOverlayDamage* damage = nullptr) const;
    void drawCalibrationCharts(
        QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea) const;
    void drawMasks(
        QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea, bool navigator) const;

    CqvPreviewDisplayContext& mArea;
    // Monitor image, display image, unprocessed monitor and display image.
    QImage mImages[4];
    mutable QMutex mMonitorMutex;
    mutable QMutex mImageMutex;
    bool mNavigatorDrawing = false;
    // Two painted copies in turn: the one the widget no longer holds is reused, so a redraw
    // copies into memory that is already there, and only what it drew before when the display
    // image is unchanged.
    CqvPaintBuffer mPaintBuffers[2];
    int mNextPaintBuffer = 0;
};
