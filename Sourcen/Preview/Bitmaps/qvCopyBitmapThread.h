#pragma once

#include <QtCore/QThread>

#include <memory>

class CqvBitmapBase;
class CqvPreviewBitmapsContext;

// Copies the front frame's exact-preview bitmap (processed or as scanned) off the main thread.
// It deletes itself when finished (the cache connects that); a cache that goes first takes it
// along and waits for its run.
class CqvCopyBitmapThread : public QThread
{
    Q_OBJECT

public:
    CqvCopyBitmapThread(CqvPreviewBitmapsContext* previewArea, bool useProcessedBitmap, QObject* parent);
    ~CqvCopyBitmapThread() override;

    bool usesProcessedBitmap() const { return mUseProcessedBitmap; }
    // The name of the whole-frame result the copy holds (CqvScanFrameBitmaps::
    // getFullAreaResultSerial); 0 for a copy of the 100 % bitmap or none.
    quint64 resultSerial() const { return mResultSerial; }
    // The cache's count of clearings when the copy started: a copy that ends under another
    // count is a picture of what the cache no longer shows.
    void setClearings(quint64 clearings) { mClearings = clearings; }
    quint64 clearings() const { return mClearings; }
    // The copy, from then on the caller's; null without a front frame or after taking.
    CqvBitmapBase* takeBitmap() { return mBitmap.release(); }

signals:
    void signalCopyFinished();

protected:
    void run() override;

private:
    CqvPreviewBitmapsContext* mPreviewArea = nullptr;
    std::unique_ptr<CqvBitmapBase> mBitmap;
    bool mUseProcessedBitmap = false;
    quint64 mResultSerial = 0;
    quint64 mClearings = 0;
};
