#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Scan/qvScanFrameWorkThread.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <atomic>
#include <memory>

class CqvBitmapBase;
class CqvImageAutomaticsCalculator;
class CqvScanFrame;

// The scan frame's pictures of itself: the job manager's and the history's thumbnails with
// the two threads that render them, the display renderers behind them, and the calculators of
// the image automatics that read the frame on threads of their own. Built by the frame in its
// constructor; the threads and calculators stop before the frame resets or goes.
class CqvScanFrameThumbnails
{
public:
    explicit CqvScanFrameThumbnails(CqvScanFrame& frame) : mFrame(frame) { }
    CqvScanFrameThumbnails(const CqvScanFrameThumbnails&) = delete;
    CqvScanFrameThumbnails& operator=(const CqvScanFrameThumbnails&) = delete;

    // The job manager's square thumbnail of the part `rect` (preview pixels, all zero: the
    // whole frame) with edge `edge` (70 below 1), with `highDpi` times the screen's pixel
    // ratio; kept and returned as a copy. The first one starts as the grey placeholder, which
    // stays while there is nothing to render from.
    QImage makeJobManagerThumbnail(int edge, const CqvRect& rect, bool highDpi);
    // The history's thumbnail fitted into 110 x 82 (times the pixel ratio); kept and returned
    // as a copy. Without a preview area the kept one is returned as it is.
    QImage makeHistoryThumbnail(const CqvRect& rect);
    // While the preview shows this front frame at 100 %, the thumbnails come from what that
    // view shows: the frame's bounding block of its 100 % result, or before the first result of
    // its 100 % pixels once they cover it, scaled by scaleFrameBlock into `scaled` (null when
    // the scaling fails) under the lock of that bitmap. False when there is no such block.
    bool scaleExactPreviewOfFrame(int width, int height, bool quadratic, std::unique_ptr<CqvBitmapBase>& scaled) const;
    // Zoomed in, the thumbnails of a frame in sight that is not shown magnified come from the
    // preview cache's copy of the frame, scaled into the box; null when the out bitmap is the
    // source (not zoomed, magnified, out of sight, the 100 % front frame, or no copy).
    std::unique_ptr<CqvBitmapBase> scaleCachedBitmapOfFrame(int width, int height, bool quadratic) const;
    // The frame's block of a copy from the preview cache, placed by the copy's origin; null
    // when the copy does not hold the whole frame.
    std::unique_ptr<CqvBitmapBase> scaleCachedCopyOfFrame(
        const CqvBitmapBase& copy, int width, int height, bool quadratic) const;
    // The frame before its turn in the pixels of `bitmap`, from (0, 0), within `bounding` (the
    // block of its bounding rectangle): all of that block for a frame that is not turned.
    CqvRect frameCropOf(const CqvBitmapBase& bitmap, const CqvRect& bounding) const;
    bool showsExactPreview() const;
    QImage getJobManagerThumbnail() const;
    QImage getHistoryThumbnail() const;
    // At most 700 pixels wide: the job manager's thumbnail rendered again at that size, else the
    // job list's image of the frame or its source's bitmap.
    QImage getJobProgressImage();
    // The full-screen view's image: the whole bitmap out of the working profile in the frame's
    // and the preview's orientation, fitted into `size` (kept as it is for an empty size).
    QImage renderFullImage(const CqvBitmapBase* bitmap, const QSize& size) const;
    // The history's variant of the general renderer: oriented, out of the working profile.
    QImage renderBoxImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation, bool viewMirroring,
        const CqvRect& limit) const;
    // Slot 0 renders the job manager's thumbnail, slot 1 the history's. A request made while
    // the slot's thread runs waits as its one pending request, the newest replacing older ones.
    void startThumbnailThread(const SqvThumbnailRequest& request, int slot);
    void requestJobManagerThumbnail(const CqvRect& rect);
    // The kept job-manager thumbnail goes, so that nothing shows the frame at its old place;
    // the next rendered output makes it again. One being rendered stays: it replaces the old.
    void dropCachedThumbnail();
    void requestHistoryThumbnail(bool force);
    // A negative index renders the history thumbnail here and returns it; another index starts
    // the history thread for that undo-stack index and returns a null image. Nothing for the
    // IT8 frame or without a preview area.
    QImage makeHistoryThumbnailNow(const CqvRect& rect, int index);
    // The history thumbnail of `rect` made at once as the frame's first one.
    void makeInitialHistoryThumbnail(const CqvRect& rect);
    // Whether the history still waits for a picture of the newest entry, and for the frame's
    // first picture (its "Original").
    bool getHistThumbWanted() const { return mHistThumbWanted; }
    void setHistThumbWanted(bool on) { mHistThumbWanted = on; }
    bool getInitialHistThumbWanted() const { return mInitialHistThumbWanted; }
    void setInitialHistThumbWanted(bool on) { mInitialHistThumbWanted = on; }
    // On the main thread, after a thread's signalWorkDone: the result goes to the job list or
    // the history, and a request that waited starts.
    void slotJMThumbnailCreationFinished();
    void slotHistoryThumbnailCreationFinished();
    // Disconnects the thumbnail threads, waits for them and deletes them.
    void deleteThumbnailThreads();

    // Display images of the frame. The general renderer fits the frame's part of `bitmap`
    // (all of it without a preview area) into width x height; with `orient` it applies the
    // frame's orientation and the view's, with `centreCrop` it keeps at most width x width
    // about the centre, with `quadratic` it cuts a centred square when the job manager asks
    // for square thumbnails. A limit rectangle that misses the frame gives the stored
    // job-manager thumbnail. Null while the frame closes.
    QImage renderFrameImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation,
        bool viewMirroring, const CqvRect& limit, bool orient, bool centreCrop, bool quadratic,
        bool leaveWorkingProfile = false) const;
    // The second half of renderFrameImage in two steps. First the frame's part of `source`
    // scaled to fit width x height: `bounding` is the frame's bounding rectangle in the
    // source's pixels and `crop` the frame before its turn in the pixels of that block; only
    // reads the source. Then the scaled part converted for the screen and oriented.
    std::unique_ptr<CqvBitmapBase> scaleFrameBlock(const CqvBitmapBase& source, const CqvRect& bounding,
        CqvRect crop, int width, int height, bool quadratic) const;
    QImage finishFrameImage(std::unique_ptr<CqvBitmapBase> scaled, int width, int viewRotation, bool viewMirroring,
        bool orient, bool centreCrop, bool leaveWorkingProfile) const;
    // The job manager's thumbnail of the frame from a result of its own chain: grey and line-art
    // frames first get their display copy, then the square of edge x edge, turned and mirrored
    // like the frame's source.
    QImage makeThumbnailImage(const CqvBitmapBase* bitmap, int edge, int rotation, bool mirrored) const;
    // The job manager's square thumbnail of edge x edge.
    QImage renderSquareImage(const CqvBitmapBase* bitmap, int edge, int viewRotation, bool viewMirroring,
        const CqvRect& limit, bool orient) const;
    QImage orientImage(const QImage& image, int viewRotation, bool viewMirroring, int edge, bool centreCrop) const;
    // Moves the rectangle to (0, 0) and, with square thumbnails on, cuts it to a centred square.
    static void makeRectQuadratic(CqvRect& rect);
    // A 16-bit grey copy of a colour bitmap for a grey frame (black and white only for line
    // art); null for other frames and for grey bitmaps. Owned by the caller.
    CqvBitmapBase* makeGreyCopy(const CqvBitmapBase* bitmap) const;
    // The frame's rectangle in the pixels of the image its preview shows.
    CqvRect getImagePixelRect(bool bounding) const;

    // Starts a calculator of the automatics of that kind; null without a preview area. The
    // calculator deletes itself when it has finished.
    CqvImageAutomaticsCalculator* startImageAutomatics(int kind);
    // Cancels the calculators' controls and waits for their runs.
    void stopImageAutomatics();
    // A calculator of the automatics is still under way.
    bool isImageAutomaticsRunning() const;

private:
    // The first screen's device pixel ratio, read on the main thread and remembered for the
    // thumbnail threads.
    double screenPixelRatio() const;
    // What the thumbnails ask of the preview area and the job list.
    int previewViewRotation() const;
    bool previewViewMirroring() const;
    double previewDisplayResolution() const;
    int globalFrameListIndex() const;
    void giveJobManagerThumbnailToGlobalFrameList(int index, const QImage& image) const;
    QImage globalFrameListImage() const;

    CqvScanFrame& mFrame;
    CqvCreateThumbnailThread* mThumbnailThreads[2] = {nullptr, nullptr};
    bool mThumbnailPending[2] = {false, false};
    // From a thread's start until its finish is handled here, also after run() returned.
    bool mThumbnailUnderWay[2] = {false, false};
    SqvThumbnailRequest mThumbnailPendingRequests[2];
    bool mInitialHistThumbWanted = true;
    bool mHistThumbWanted = false;
    // Written by the renderers on the thumbnail threads and on the main thread.
    QImage mJobManagerThumbnail;
    mutable QMutex mJobManagerThumbnailMutex;
    QImage mHistoryThumbnail;
    mutable QMutex mHistoryThumbnailMutex;
    mutable std::atomic<double> mScreenPixelRatio {1.0};
    QList<QPointer<CqvImageAutomaticsCalculator>> mCalculators;
};
