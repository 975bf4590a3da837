#pragma once

#include <QtCore/QObject>

#include <atomic>

class CqvScannerBase;

// Waits for one scanner to get its device, for one wait at a time. The wait is reported
// through the scanner's own waiting signals, which the scan's process object listens to; the
// connector's two signals exist for receivers that connect to it by name.
class CqvScannerConnector : public QObject
{
    Q_OBJECT

public:
    explicit CqvScannerConnector(const std::atomic<bool>* cancelFlag);

    // Connects the scanner, polling every 10 ms until it connects, the cancel flag is set or
    // the time-out (seconds; 0 means no limit with a cancel flag, else 10 s) runs out.
    // Answers whether the scanner is connected.
    bool waitForConnection(CqvScannerBase* scanner, double timeoutSeconds);

signals:
    void signalWaitingStarted();
    void signalWaitingFinished(bool connected);

private:
    bool isCancelled() const { return mCancelFlag && mCancelFlag->load(); }

    const std::atomic<bool>* mCancelFlag = nullptr;
};
