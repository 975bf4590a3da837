#pragma once

#include "LightTable/qvZRXImageThread.h"

#include <QtCore/QMutex>

#include <atomic>

class CqvBitmapBase;

// Loads the full image of the hi-res preview's thumbnail object on a worker thread. It keeps two
// results: the file bitmap exactly as read, so that the scanning view can take it over without
// reading the file again, and a prepared copy for the screen. Both are taken on the GUI thread
// once the thread has finished.
class CqvZRXLoadHiResImageThread : public CqvZRXImageThread
{
public:
    explicit CqvZRXLoadHiResImageThread(QObject* parent = nullptr);
    // Cancels and waits for a running load; deletes what was not taken.
    ~CqvZRXLoadHiResImageThread() override;

    // The file reader sees the flag too and stops between bands.
    void cancel();
    bool isCancelled();
    // The bitmap, now the caller's; the thread forgets it.
    CqvBitmapBase* takeFileBitmap();
    CqvBitmapBase* takeDisplayBitmap();
    // Deletes both bitmaps still held, then lets the object go.
    void releaseThumbnailObj() override;

protected:
    void run() override;

private:
    void deleteBitmaps();

    CqvBitmapBase* m_fileBitmap = nullptr;
    CqvBitmapBase* m_displayBitmap = nullptr;
    // the reader polls it between bands without the mutex; every other access holds the mutex
    std::atomic<bool> m_cancelled{false};
    QMutex m_mutex;
};
