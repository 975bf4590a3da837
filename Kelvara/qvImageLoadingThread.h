#pragma once

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

class CqvBitmapBase;

// Loads the source image of a hot-folder job off the main thread, with its infrared channel,
// and brings it into a form the job's chain takes: grey or RGB, never four 16-bit channels.
class CqvImageLoadingThread : public QThread
{
    Q_OBJECT

public:
    // The path gets "file:" in front unless it has it; the cancel flag is the job's.
    CqvImageLoadingThread(const QString& filePath, std::atomic<bool>* cancelFlag);
    // Waits for the run and deletes the bitmaps nobody took.
    ~CqvImageLoadingThread() override;

    const QString& fileUrl() const { return mFileUrl; }
    // The caller owns what it takes; null when there is none (or it was taken).
    CqvBitmapBase* takeBitmap();
    CqvBitmapBase* takeBitmapIR();
    // Why no picture came, in the reader's words, or what the file itself shows (empty, no
    // picture format); a picture the file holds only in part (cut short) is refused with the
    // reader's reason, never processed as a whole one. Empty when the load was cancelled.
    const QString& failureReason() const { return mFailureReason; }

signals:
    void signalFinished(bool loaded);

protected:
    void run() override;

private:
    CqvBitmapBase* mBitmap = nullptr;
    CqvBitmapBase* mBitmapIR = nullptr;
    QString mFileUrl;
    QString mFailureReason;
    std::atomic<bool>* mCancel = nullptr;
};
