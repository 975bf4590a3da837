#pragma once

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

class CqvBitmapBase;
class CqvScannerBase;

// Runs one scan of the scan source's scanner into bitmaps that the caller already holds. The
// scanner's progress leaves through this thread's signal, which the scan source connects
// (queued) to the receiver; the receiver gets exactly one final code: 100 done, 103 stopped or
// 104 failed. The main bitmap owns the thread object.
class CqvImageFileScanThread : public QThread
{
    Q_OBJECT

public:
    // The bitmaps belong to the caller; the scanner too unless `ownsScanner` is set.
    CqvImageFileScanThread(CqvScannerBase* scanner, CqvBitmapBase* bitmap, CqvBitmapBase* bitmapHigh,
        CqvBitmapBase* bitmapIR, bool stop = false, bool ownsScanner = false);
    // Stops a running scan and returns once it has ended.
    ~CqvImageFileScanThread() override;

    // Asks the scanner to stop; it reads the flag between its steps.
    void requestStop() { m_stop = true; }
    bool isStopRequested() const { return m_stop; }
    // The scan has returned; once true, everything the scan wrote is visible to the caller
    // (also to ThreadSanitizer, which cannot see into the distribution's Qt and its wait).
    bool hasEnded() const { return m_ended.load(std::memory_order_acquire); }

    // The scan log block of one scan: resolution, offset, wanted size and depth of each exposure.
    static void logStartScan(
        const CqvBitmapBase* bitmap, const CqvBitmapBase* bitmapHigh, const CqvBitmapBase* bitmapIR);

signals:
    void signalNewImageData(int code, QString text);

public slots:
    // Sets the stop flag and returns once the scan has ended.
    void slotDoExitThread();

protected:
    void run() override;

private:
    void runScan();
    // Waits in steps of 100 ms and serves the caller's events between them, so that queued
    // progress of this very scan cannot block its end.
    void waitServingEvents();
    void releaseScanner();

    CqvScannerBase* m_scanner;
    CqvBitmapBase* m_bitmap;
    CqvBitmapBase* m_bitmapHigh;
    CqvBitmapBase* m_bitmapIR;
    // Written by the receiver's thread, read by the scanner.
    std::atomic<bool> m_stop;
    bool m_ownsScanner;
    // The scanner reported its own failure code, so the thread adds no final code.
    std::atomic<bool> m_scannerReportedFailure {false};
    std::atomic<bool> m_ended {false};
};
