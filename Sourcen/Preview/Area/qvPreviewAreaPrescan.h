#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvRectT.h"

#include <QtCore/QSize>
#include <QtGui/QRegion>

#include <atomic>

class CqvPreviewArea;
class QObject;

// How the preview receives a prescan: the strips of the four prescan kinds (plain,
// high-resolution, 100 % preview, document feeder), the whole infrared and Deepstack bitmaps
// and the end of the prescan, with the state of the prescan under way. The preview area builds
// it in its constructor; everything here runs on the main thread, queued from the prescan's
// control thread, and the flags are read from the collect thread as well.
class CqvPreviewAreaPrescan
{
public:
    explicit CqvPreviewAreaPrescan(CqvPreviewArea& area);

    CqvPreviewAreaPrescan(const CqvPreviewAreaPrescan&) = delete;
    CqvPreviewAreaPrescan& operator=(const CqvPreviewAreaPrescan&) = delete;

    // The preview manager's announcements around a prescan process.
    void prescanStarted(int prescanFactor, const QSize& prescanSize);
    void prescan100Started() { prescanStarted(1, QSize()); }
    void prescanCancelled();
    // Drops the preview bitmaps and makes them anew, white, with the display bitmap.
    void initBitmap(bool wantWhitePreview);
    // One strip of the prescan on the road its kind takes; the infrared strips of an
    // exact-preview prescan.
    void setBitmapBlock(const CqvBitmapBaseSPtr& strip, const CqvRect& rect);
    void setBitmapBlockIR(const CqvBitmapBaseSPtr& strip, const CqvRect& rect);
    void bitmapComplete() { mBitmapComplete = true; }
    void prescanComplete();
    // The whole infrared and Deepstack bitmaps of a finished pass, taken from the prescan that
    // sent the notice.
    void irBitmapAvailable(QObject* sender);
    void deepstackedBitmapAvailable(QObject* sender);
    bool isBitmapComplete() const { return mBitmapComplete; }
    bool isPrescanRunning() const { return mPrescanRunning; }
    bool isHiResPrescanRunning() const { return mHiResPrescanRunning; }
    bool isPreview100PrescanRunning() const { return mPreview100PrescanRunning; }
    // No prescan runs and none completed.
    void reset();

private:
    // The high-resolution and 100 % paths of one prescan strip.
    void setHiResBitmapBlock(const CqvBitmapBase* strip, const CqvRect& rect);
    void setPreview100BitmapBlock(const CqvBitmapBaseSPtr& strip, const CqvRect& rect);

    CqvPreviewArea& mArea;
    bool mBitmapComplete = false;
    std::atomic<bool> mPrescanRunning {false};
    bool mPreview100PrescanRunning = false;
    bool mHiResPrescanRunning = false;
    // The valid region of the last completed prescan, restored by a cancel.
    QRegion mRestoreRegion;
};
