#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvProcessList.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <list>
#include <memory>
#include <string>

class CqvBitmapBase;
class CqvPreviewBitmapsContext;
class CqvScanFrame;

// Bitmaps kept so that the preview can be shown again without scanning or processing:
// - stored previews of earlier prescans, keyed by area, film type and source name, handed out
//   cropped and scaled to the area and size asked for;
// - the front frame's base bitmap and a back-frame bitmap, each run through a private control
//   whose chain is the front frame's less its local, expensive and output-side filters, so
//   that they stay valid while the user changes those;
// - the front frame's monitor image, rendered from its bitmap on demand.
//
// Threads: stored previews, the chain following and the copy results on the main thread; the
// two finishing slots on their control's thread (direct connections). Lock order: front-frame
// mutex before control mutex, control mutex before back-frame mutex.
class CqvPreviewBitmapCache : public QObject
{
    Q_OBJECT

public:
    CqvPreviewBitmapCache();
    ~CqvPreviewBitmapCache() override;

    CqvPreviewBitmapCache(const CqvPreviewBitmapCache&) = delete;
    CqvPreviewBitmapCache& operator=(const CqvPreviewBitmapCache&) = delete;

    // Drops the stored previews and both bitmaps; the first call also makes the two controls.
    void reset();
    void setPreviewArea(CqvPreviewBitmapsContext* area) { mPreviewArea = area; }
    CqvPreviewBitmapsContext* getPreviewArea() const { return mPreviewArea; }
    // The frame whose chain the controls follow; null follows none.
    void setFollowedFrame(CqvScanFrame* frame);
    CqvScanFrame* getFollowedFrame() const;
    // The reduced chain installed in the named control (nothing for an unknown name).
    void setControlChain(const std::string& controlName, const CqvProcessList& processList,
        const CqvFilterSettingsList& filterList);
    const std::string& getFrontFrameControlID() const { return mFrontFrameControlID; }
    const std::string& getBackFrameControlID() const { return mBackFrameControlID; }

    // ---- front-frame and back-frame bitmaps ----
    void startFrontFrameCopy(bool useProcessedBitmap);
    // Whether the cached bitmap is, or the copy last started brings, the front frame's
    // whole-frame result as it is now; false while the frame has none.
    bool holdsFrontFrameResult() const;
    // Taken over; with `process` it runs through the front-frame control first.
    void setFrontFrameBitmap(CqvBitmapBase* bitmap, bool process);
    // The frame's 100 % scan at the inch position, `size` pixels, run through the front-frame
    // control: where that is the whole scanned bitmap and the run only reads its input, the run
    // reads the bitmap's own rows instead of a copy of them.
    void processFrontFrameScan(const CqvScanFrame& frame, const CqvPointD& position, const CqvSizeT<int>& size);
    void processBackFrameBitmap(CqvBitmapBase* bitmap);
    void setBackFrameBitmap(CqvBitmapBase* bitmap);
    void clearFrontFrameBitmap();
    void clearBackFrameBitmap();
    // Blocks of the cached bitmaps, owned by the caller; null without a bitmap.
    CqvBitmapBase* getFrontFrameBlock(const CqvRect& rect) const;
    CqvBitmapBase* getBackFrameBlock(const CqvRect& rect) const;
    QPair<double, double> getFrontFrameResolution() const;
    QPair<double, double> getBackFrameResolution() const;
    QPair<double, double> getFrontFrameOrigin() const;
    bool hasFrontFrameBitmap() const;
    bool hasBackFrameBitmap() const;
    // Clones for a frame's thumbnails, owned by the caller; any thread. The cached bitmap is the
    // followed frame's, so another frame gets null, as does any frame while none is cached.
    CqvBitmapBase* copyFrameBitmap(const CqvScanFrame* frame) const;
    // The followed frame's cached bitmap; null without a followed frame or a bitmap. Without a
    // bitmap it builds one, on the main thread, for the next caller.
    CqvBitmapBase* copyCurrentFrameBitmap() const;
    // The monitor image of the front-frame bitmap, rendered when first asked for and kept until
    // the bitmap changes: at 100 % it is a whole picture's worth of screen pixels, and only the
    // clone tool's cursor reads it. One set by hand stands until the bitmap changes.
    void setFrontFrameImage(const QImage& image);
    QImage getFrontFrameImage() const;
    bool holdsFrontFrameImage() const;

    // ---- stored previews (main thread) ----
    // The frame gives the film type (1 without one) and a copy of its out bitmap.
    void storePreview(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize, const CqvBitmapBase* bitmap,
        const CqvBitmapBase* bitmapDeepstack, const CqvScanFrame* frame, const QRegion& validRegion,
        const QRegion& receivedRegion, const QString& sourceName);
    // Clones the bitmaps given; an entry of the same area, film type and a matching name is
    // replaced.
    void storeEntry(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize, int filmType,
        const CqvBitmapBase* bitmap, const CqvBitmapBase* bitmapDeepstack, const CqvBitmapBase* frameBitmap,
        const QRegion& validRegion, const QRegion& receivedRegion, const QString& sourceName);
    // The stored preview of exactly that area, else (unless `exactOnly`) the smallest stored
    // one that contains it, cut to the area and scaled to the pixel size. The bitmaps are new
    // and the caller's; every out-pointer may be null.
    bool getPreview(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize, int filmType,
        CqvBitmapBase** bitmap, CqvBitmapBase** bitmapDeepstack, CqvBitmapBase** frameBitmap, QRegion* validRegion,
        QRegion* receivedRegion, bool exactOnly, const QString& sourceName) const;
    int storedPreviewCount() const { return int(mStoredPreviews.size()); }

public slots:
    void slotSetProcessListAndFilters(
        std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filterList);
    void slotBackFrameCtrlThreadHasFinished(bool isOk);
    void slotFrontFrameCtrlThreadHasFinished(bool isOk);
    void slotCopyFrontFramesBitmapFinished();

private:
    struct SqvStoredPreview
    {
        CqvRectD areaInches;
        CqvSizeT<int> pixelSize;
        std::unique_ptr<CqvBitmapBase> bitmap;
        std::unique_ptr<CqvBitmapBase> bitmapDeepstack;
        std::unique_ptr<CqvBitmapBase> frameBitmap;
        QRegion validRegion;
        QRegion receivedRegion;
        QString sourceName;
        int filmType = 1;
    };

    // Whether the control took the bitmap and runs.
    bool processBitmap(CqvBitmapBase* bitmap, const std::string& controlName);
    // The copy that fills the followed frame's missing bitmap, while that frame is in front.
    void buildCurrentFrameBitmap();
    // The run's output, taken from the control, which keeps none of its bitmaps: each run gets a
    // new input (processBitmap), so what it held would only stay resident beside the cache's
    // own bitmap (at 100 % a whole picture's input and output). Null when the run failed, left
    // none or was overtaken by a new input.
    static CqvBitmapBase* takeControlOutput(const std::string& controlName, bool isOk);
    // The cached bitmap replaced (taken over), and its monitor image dropped with the old one;
    // under the front-frame mutex.
    void replaceFrontFrameBitmap(CqvBitmapBase* bitmap);
    static bool matches(const SqvStoredPreview& entry, int filmType, const QString& sourceName);

    bool mInitialised = false;
    CqvPreviewBitmapsContext* mPreviewArea = nullptr;
    // The frame and a guard that turns null when the frame is deleted; written on the main
    // thread under the front-frame mutex, which the copies for the thumbnail threads hold.
    CqvScanFrame* mFollowedFrame = nullptr;
    QPointer<QObject> mFollowedFrameGuard;
    std::unique_ptr<CqvBitmapBase> mFrontFrameBitmap;
    mutable QMutex mFrontFrameMutex;
    // A build asked for by a reader is under way, until a bitmap or a failure comes; readers on
    // the thumbnail threads would otherwise start one copy each, and every new copy drops the
    // bitmap the one before was making. Under the front-frame mutex.
    mutable bool mCurrentFrameBuildPending = false;
    // The whole-frame result the cached bitmap is a copy of, and the one the newest copy under
    // way takes (getFullAreaResultSerial; 0 for none). Under the front-frame mutex.
    quint64 mFrontFrameResultSerial = 0;
    quint64 mFrontFrameCopySerial = 0;
    // The copy started last, whose end leaves no copy under way.
    QPointer<QObject> mLastFrontFrameCopy;
    std::unique_ptr<CqvBitmapBase> mBackFrameBitmap;
    mutable QMutex mBackFrameMutex;
    // A run of a frame's control belongs to what the cache held when it started: the 100 %
    // view left or another picture opened clears the cache, and a run that ends after that
    // brings a picture of neither. Each clearing counts up; a run's result is taken only while
    // the count is the one of its start. The front frame's under the front-frame mutex, the
    // back frame's under the back-frame mutex.
    quint64 mFrontFrameClearings = 0;
    quint64 mFrontFrameRunClearings = 0;
    quint64 mBackFrameClearings = 0;
    quint64 mBackFrameRunClearings = 0;
    mutable QMutex mControlMutex;
    std::list<SqvStoredPreview> mStoredPreviews;
    std::string mBackFrameControlID;
    std::string mFrontFrameControlID;
    // Under the image mutex, which comes after the front-frame mutex.
    mutable QImage mFrontFrameImage;
    mutable QMutex mImageMutex;
};
