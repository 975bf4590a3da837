#pragma once

#include "Control/qvProcessList.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvPointT.h"
#include "Image/qvSizeT.h"
#include "Preview/Display/qvPreviewDisplayContext.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtCore/QReadWriteLock>
#include <QtWidgets/QFrame>

#include <map>
#include <memory>
#include <string>

class CqvBitmapBase;
class CqvControl;
class CqvScanFrame;

// The small overview of the preview: the whole preview (modes 1 and 2), or a zoomed-out area
// with a yellow rectangle over the part the preview shows (mode 3). A click on a frame makes it
// the front frame and zooms to it; dragging the rectangle pans the zoomed preview. The image
// with its frame outlines comes from the preview area through setImage.
class CqvNavigator : public QFrame
{
    Q_OBJECT

public:
    explicit CqvNavigator(QWidget* parent = nullptr);
    ~CqvNavigator() override;

    void setPreviewArea(CqvPreviewDisplayContext* area);
    CqvPreviewDisplayContext* getPreviewArea() const { return mPreviewArea; }
    // Scaled with one factor so that the longer side is 315 and the sides stay within
    // 200..315 and 100..315 as far as the aspect ratio allows; an invalid size counts as square.
    static QSize imageSizeFor(const QSize& size);
    QSize imageSize() const { return mImageSize; }
    QSize sizeHint() const override { return mImageSize; }
    void setImage(const QImage& image);
    const QPixmap& image() const { return mImage; }

    int mode() const { return mMode; }
    void setMode(int mode);
    void setNavigatorMode(int mode);
    bool isOverviewMode() const { return mMode == 1; }
    bool isZoomedAreaMode() const { return mMode == 3; }
    bool isFrameMode() const { return mMode == 1 || mMode == 2; }
    double resolution() const { return mResolution; }

    // Mode 3 over the area (inches): the zoom source is the preview's cut-out of the area at the
    // navigator's resolution, sized by the image-size rule in the display orientation.
    void showZoomedOverview(const CqvRectD& areaInches);
    CqvRectD zoomArea() const { return mZoomArea; }
    // The zoom source's size in the bitmap orientation; 0 x 0 without one, also when the zoomed
    // overview found no picture to cut it from.
    QSize zoomImageSize() const { return hasZoomSource() ? mZoomSourceSize : QSize(0, 0); }
    // Mode 3, not while applying its own rectangle: the zoom source becomes the front frame's
    // 100 % pixels under the zoom area, scaled to the zoom source's size; while the 100 % bitmap
    // is still being scanned only its scanned rows replace the zoom source's.
    void updateHighResolution();
    // The front frame's scanned 100 % pixels under the zoom area at the zoom source's scale,
    // for the zoom source's top left; rows = their height there. Null, rows 0, without zoom
    // source or before the scan has reached the zoom area.
    CqvBitmapBase* highResolutionRows(int& rows) const;
    // Newly arrived high-resolution pixels (bitmap orientation) written into the zoom source at
    // (0, 0); a row outside the rectangle's rows has the preview area renew the image.
    void insertHighResolutionBitmap(const CqvBitmapBase* bitmap, int row);
    CqvBitmapBase* zoomSourceCopy() const;

    // The visible-area rectangle in image pixels (display orientation).
    QRect rectangle() const { return mRect; }
    QRect committedRectangle() const { return mCommittedRect; }
    void setVisibleAreaCentre(const CqvPointD& centreInches);
    void setVisibleAreaTopLeft(const CqvPointD& topLeftInches);
    CqvRectD visibleAreaInches() const;
    bool applyVisibleArea(bool quickPreview);
    bool takeVisibleAreaMoved();

    void setOrientation(bool rotated, bool flipH, bool flipV, double width, double height);
    QSize orientedSize(const QSize& size) const { return mRotated ? size.transposed() : size; }
    // Display pixels to the bitmap orientation and back, for an image of the given size in
    // the orientation the point comes from.
    QPoint displayToBitmap(const QPoint& point, const QSize& displaySize) const;
    QPoint bitmapToDisplay(const QPoint& point, const QSize& bitmapSize) const;
    QRect rectToBitmap(const QRect& rect, const QSize& displaySize) const;
    QRect rectToDisplay(const QRect& rect, const QSize& bitmapSize) const;
    CqvPointD displayPointToInches(const QPoint& point) const;
    // The rectangle (inches) within the area mapped into an image of the size; through the
    // orientation transform first when asked.
    QRectF mapRectToImage(const CqvRectD& area, const CqvRectD& rect, const QSize& size, bool orient) const;

    CqvScanFrame* frontFrame() const { return mFrontFrame; }
    void setFrontFrame(CqvScanFrame* frame);
    void removeFrame(CqvScanFrame* frame);
    void reset();
    void clear();
    int cursorKind() const { return mCursorKind; }

    // ---- thumbnails (qvNavigatorThumbnails.cpp) ----
    // Takes over the scaled preview bitmap as the source of the overview; drops the frames'
    // thumbnails.
    void setSourceBitmap(CqvBitmapBase* source);
    // The source for the monitor in the display orientation; null without source.
    QImage overviewImage() const;
    // The navigator's own control, which runs a reduced copy of the front frame's chain.
    CqvControl* control() const;
    // Takes over the bitmap as the frame's processed thumbnail (write lock), freeing the old one.
    void setFrameThumbnail(CqvScanFrame* frame, CqvBitmapBase* thumbnail);
    // A copy of the frame's thumbnail (read lock), or null; the caller owns it.
    CqvBitmapBase* frameThumbnail(CqvScanFrame* frame) const;
    int frameThumbnailCount() const;
    // The thumbnail pasted into the composed image at the position: as a block when the polygon
    // (the frame's corners relative to its bounding rectangle) is empty, else within the polygon
    // scaled by the thumbnail's width over the polygon's bounding width.
    static bool pasteThumbnail(CqvBitmapBase& composed, const CqvBitmapBase& thumbnail, const QPoint& position,
        const CqvPolygonD& polygon);
    // A one-channel 16-bit bitmap reduced to black and white through the one-bit pixel type, as
    // the thumbnail of a front frame of bit depth 1 looks.
    static bool reduceToBlackAndWhite(CqvBitmapBase& grey);
    // The thumbnails below are held in the preview's own orientation, as the clone tool's
    // stamps are; only the finished image turns into the display orientation.
    // The other frames' processed thumbnails made where missing, then the source with them
    // pasted in at their places becomes the composed image; none without source or area.
    void composeThumbnails();
    // The front frame's area cut from the preview bitmap and scaled to its place in the
    // image, unprocessed; none without front frame or source.
    void renderFrontFrameThumbnail();
    bool hasFrontFrameThumbnail() const { return bool(mFrontThumbnail); }
    // A new bitmap: the thumbnail through the navigator control's reduced chain, filter by
    // filter here and at once. A grey front frame's colour-to-grey step writes into a 16-bit
    // grey companion that the later filters work on and that comes back into the result, black
    // and white for a bit depth of 1; the clone tool continues from its cached result when it
    // can. Null without control.
    CqvBitmapBase* runFrontFrameChain(const CqvBitmapBase& thumbnail);
    // The clone tool's cached result, for the monitor's checks; null without one.
    const CqvBitmapBase* cloneToolCache() const { return mCloneCache.get(); }
    // The composed image with the processed front frame pasted in at the target's top-left
    // (image pixels); null without thumbnail, composed image or front frame, or for a target
    // left of or above the image. With `store` a copy becomes the front frame's composed bitmap.
    CqvBitmapBase* renderFrontFrameInto(const QRectF& target, bool store);
    // A copy of the front frame's composed bitmap, built first when missing; null when it
    // cannot be built. The caller owns it.
    CqvBitmapBase* frontFrameComposedBitmap();
    // A copy of the composed image, null without one; the caller owns it.
    CqvBitmapBase* composedBitmapForDisplay() const;
    // The frame's bounding rectangle within the scan area mapped into the source's image; in
    // mode 3 within the zoom area into the zoom source's.
    QRectF frameRectInImage(const CqvScanFrame* frame) const;
    // Mode 3: the zoom source with the processed front frame at its place; null without.
    CqvBitmapBase* frontFrameZoomBitmap();
    // The same as the monitor shows it; null without one.
    QImage frontFrameImage();
    // A thumbnail-sized bitmap for the monitor, in the display orientation.
    QImage monitorImage(const CqvBitmapBase* bitmap) const;

signals:
    void signalUpdateVisibleAreaInches();

public slots:
    // The front frame's chain without the filters that do not change single pixels and without
    // sharpening (the clone tool stays) becomes the navigator control's chain.
    void slotSetProcessListAndFilters(CqvProcessList processList, CqvFilterSettingsList filterList);
    void slotScanFrameDimensionChanged();
    void slotUpdateVisibleAreaInches();
    // The clone protocol changed: the clone tool's cached result no longer holds.
    void slotMaskContentChanged();

private slots:
    // A frame that goes takes its thumbnail along, before its address can come back.
    void slotFrameDestroyed(QObject* frame);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int imageLeft() const;
    void limitRectangle();
    void repaintRectangle();
    void updateCursor(const QPoint& point);
    void takeResolution();
    // The size alone is no zoom source: a zoomed overview without a picture sets it and holds
    // nothing that a rectangle or new high-resolution rows could stand on.
    bool hasZoomSource() const
    {
        return mZoomSource && mZoomSourceSize.isValid() && !mZoomSourceSize.isEmpty();
    }
    QSize zoomSourceDisplaySize() const { return orientedSize(mZoomSourceSize); }
    CqvPointD pixelsPerInch() const;
    void placeRectangle(const CqvPointD& topLeftInches, const CqvSizeT<double>& visible, int sizeCorrection);

    // The area, forgotten when its object goes, as a guarded pointer would.
    class CqvGuardedArea
    {
    public:
        CqvGuardedArea& operator=(CqvPreviewDisplayContext* area)
        {
            mArea = area;
            mObject = area ? &area->areaObject() : nullptr;
            return *this;
        }
        CqvPreviewDisplayContext* get() const { return mObject ? mArea : nullptr; }
        operator CqvPreviewDisplayContext*() const { return get(); }
        CqvPreviewDisplayContext* operator->() const { return get(); }

    private:
        CqvPreviewDisplayContext* mArea = nullptr;
        QPointer<QObject> mObject;
    };
    CqvGuardedArea mPreviewArea;
    QSize mImageSize;
    QPixmap mImage;
    double mResolution = 0.0;
    bool mRotated = false;
    bool mFlipH = false;
    bool mFlipV = false;
    QTransform mOrientation;
    int mMode = 0;
    bool mVisibleAreaMoved = false;
    CqvRectD mZoomArea;
    // The zoom source's size in the bitmap orientation; invalid without one.
    QSize mZoomSourceSize;
    QRect mRect;
    QRect mCommittedRect;
    QPoint mDragOffset;
    QPointer<CqvScanFrame> mFrontFrame;
    bool mDragging = false;
    bool mApplying = false;
    int mCursorKind = 1;
    std::string mControlID;
    mutable QReadWriteLock mThumbnailLock;
    std::map<CqvScanFrame*, std::unique_ptr<CqvBitmapBase>> mFrameThumbnails;
    std::unique_ptr<CqvBitmapBase> mSource;
    // Mode 3: the preview under the zoom area at the zoom source's size.
    std::unique_ptr<CqvBitmapBase> mZoomSource;
    // Copies of the source and the zoom source prepared for display, as the back frame shows
    // the preview: negative conversion or display gamma, then the working profile.
    std::unique_ptr<CqvBitmapBase> mPreparedSource;
    std::unique_ptr<CqvBitmapBase> mPreparedZoomSource;
    CqvBitmapBase* preparedCopy(const CqvBitmapBase* bitmap) const;
    std::unique_ptr<CqvBitmapBase> mComposed;
    std::unique_ptr<CqvBitmapBase> mFrontThumbnail;
    std::unique_ptr<CqvBitmapBase> mFrontComposed;
    // The clone tool's last result with the hash of its input and the stroke indexes it had
    // painted up to; a run that finds the input unchanged paints only newer points onto it.
    std::unique_ptr<CqvBitmapBase> mCloneCache;
    QString mCloneHash;
    int mCloneStart = -1;
    int mCloneCount = -1;
    // Thumbnails older than the source, the front frame or its chain go.
    void dropComposedImages();
    void updateFrameThumbnails();
};
