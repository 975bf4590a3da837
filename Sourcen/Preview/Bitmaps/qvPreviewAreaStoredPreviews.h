#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QPair>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QRegion>

#include <list>
#include <vector>

class CqvBitmapBase;
class CqvPreviewBitmapsContext;
class CqvScanFrame;
class QObject;

// What the preview keeps on disk and fills itself from without scanning. The preview files (a
// description and a PSD image per preview) in the previews folder are written after a prescan
// and read back for a new visible area, which is otherwise filled from the front frame's own
// full-resolution bitmap, the preview bitmap cache or the high-resolution bitmap, with the
// flags that tell where the shown preview came from; the unzoomed bitmaps are kept for the zoom.
// The state of the area with copies of its frames is stored in a preferences file or, for a
// stored raw scan, in XMP tags of the source file itself, and read back in place of the current
// state. The preview area builds it in its constructor; it runs on the main thread, the
// threaded saves on threads of their own.
class CqvPreviewAreaStoredPreviews
{
public:
    explicit CqvPreviewAreaStoredPreviews(CqvPreviewBitmapsContext& area);

    CqvPreviewAreaStoredPreviews(const CqvPreviewAreaStoredPreviews&) = delete;
    CqvPreviewAreaStoredPreviews& operator=(const CqvPreviewAreaStoredPreviews&) = delete;

    // ---- visible-area loading and the unzoomed bitmaps ----
    // Zooming in from the whole area keeps copies of the preview and the back frame's bitmap
    // for the other frames (bitmaps().dropOverviewBitmaps() drops them).
    void keepUnzoomedBitmaps();
    // While the navigator drags the 100 % view: the cached bitmaps fade in over that area, and
    // stand in the display bitmap while a 100 % prescan runs.
    void showCachedPreview100(const CqvRectD& area);
    // The whole preview counts as valid and is rendered again with the back frame.
    void repaintWholePreview();

    bool loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst);
    bool loadVisibleAreaFromCache(bool exact);
    bool fillVisibleAreaFromHiRes(bool force);
    bool loadStoredPreview();
    // Whether the current scanner and scan mode have a stored preview for the shown area: its
    // description and its image both exist (whether they fit is for loadStoredPreview).
    bool hasStoredPreview() const;
    // The description and image of the shown area's stored preview (whole or zoomed, numbered
    // for a batch source) both exist, whatever the file mode.
    bool savedPreviewExists() const;
    bool loadStoredHiResPreview();
    // The stored pair of `base` over `area` within the tolerance; a new bitmap or null.
    CqvBitmapBase* readStoredPreview(
        const QString& base, const CqvRectD& area, double tolerance, QRect& valid, QRect& exact) const;
    // A copy of the high-resolution preview, or the stored one; null without either.
    CqvBitmapBase* getHiResPreview() const;
    // 0 neutral; 1 the zoomed preview comes from the high-resolution bitmap at no more than
    // its resolution, 2 beyond it.
    int getHiResZoomState() const;
    void processPreview100ForBackFrame();
    void releaseFrontFrameBitmap100Work();

    bool isInBitmapFromStore() const { return mInBitmapFromStore; }
    bool isInBitmapFromHiRes() const { return mInBitmapFromHiRes; }
    // The preview bitmap counts as scanned, neither stored nor made from the high-resolution one.
    void setInBitmapScanned() { mInBitmapFromStore = mInBitmapFromHiRes = false; }
    // Set while a stored orientation or state is applied: the 100 % view may then be refilled
    // from the bitmap cache.
    void setLoadingState(bool loading) { mLoadingState = loading; }
    // An object of the preview window that the preview manager attaches; not owned, not used here.
    void setZoomCache(QObject* cache) { mZoomCache = cache; }
    QObject* getZoomCache() const { return mZoomCache; }
    void detachZoomCache() { mZoomCache = nullptr; }
    // The preview counts as scanned and no threaded save is running.
    void reset()
    {
        setInBitmapScanned();
        mPreviewSaverRunning = false;
    }

    // ---- preview files (qvPreviewAreaPreviewFiles.cpp) ----
    void savePreviewBitmap(const CqvBitmapBase* bitmap, const QString& base, const CqvRectD& area,
        const QRegion& valid, const QRegion& exact, bool inThread, bool notify);
    void saveInBitmapPreview(bool inThread);
    void saveInBitmapIRPreview();
    void saveInBitmapDeepstackPreview(bool inThread);
    void saveInBitmapHiResPreview(bool inThread);
    void removePreviewFilesOfSource(int index);
    void removeNumberedPreviewFiles();
    // The preview pair of `basePath` with its infrared and Deepstack pairs; nothing for an empty path.
    static void removeSavedPreviewFiles(const QString& basePath);
    // The number appended to preview names of a batch source ("5" for index 4); empty for none.
    static QString previewSourceNumber();
    // Waits until every threaded save of this area has written its files.
    static void waitForPreviewSaves();
    // A threaded save that notifies (the high-resolution preview's) is still writing.
    bool isPreviewSaverRunning() const { return mPreviewSaverRunning; }
    void slotPreviewSavingFinished() { mPreviewSaverRunning = false; }

    // ---- the stored state (qvPreviewAreaPreviewFiles.cpp) ----
    // Independent copies of the frames on controls of their own, owned by the caller.
    void prepareScanFramesForExport(std::list<CqvScanFrame*>& frames) const;
    QString createPreviewAreaXml(
        const std::list<CqvScanFrame*>& frames, bool rawTag, bool neutralRotation) const;
    void savePreviewAreaState(const QString& prefsFilePath);
    static bool saveToPrefsFile(const QString& path, const QString& text);
    // ScanFrames of the raw file at `location` ("file:" + path) again from its OriginalScanFrame,
    // every frame named after the file; false when there is no original.
    bool resetQuorraRAWTagOfFile(const QString& location);

private:
    bool loadBitmapForVisibleArea(bool cacheFirst);
    bool fillVisibleAreaFromFrame100(bool cacheFirst);
    bool fillPreview100FromCache();
    static bool readStoredPreviewDescription(const QString& path, CqvRectD& area, QRect& valid, QRect& exact,
        QPair<double, double>& resolution, double& gamma);
    QString getHiResPreviewFileName() const;
    bool isFrameDeepstack() const;
    bool isDeepstackPreview() const;
    // Stored areas match within 1/100000 of the scan area's longer side.
    double storedPreviewTolerance() const;
    bool saveToQuorraRAWTag(const QString& text);

    CqvPreviewBitmapsContext& mArea;
    // The preview shows bitmaps that did not come from the running prescan.
    bool mInBitmapFromStore = false;
    // The visible area was filled from the high-resolution bitmap.
    bool mInBitmapFromHiRes = false;
    bool mLoadingState = false;
    bool mPreviewSaverRunning = false;
    QObject* mZoomCache = nullptr;
};
