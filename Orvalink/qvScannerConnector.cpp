/*
 * Blocks the calling thread while retrying a scanner's connect() until it succeeds, the cancel
 * flag is set or the time runs out. The finished signal also comes without a started one, when the
 * first attempt succeeds.
 */
#include "Orvalink/qvScannerConnector.h"

#include "Scanner/qvScannerBase.h"

#include <QtCore/QThread>

namespace {
constexpr int kPauseMs = 10;
constexpr int kPausesBetweenAttempts = 5;
constexpr double kDefaultTimeoutSeconds = 10.0;
} // namespace

CqvScannerConnector::CqvScannerConnector(const std::atomic<bool>* cancelFlag) : mCancelFlag(cancelFlag) { }

bool CqvScannerConnector::waitForConnection(CqvScannerBase* scanner, double timeoutSeconds)
{
    if (!scanner) return false;
    // Without a cancel flag nobody could end an endless wait, so it gets a limit.
    double timeout = 0.0;
    if (timeoutSeconds > 0.0)
        timeout = timeoutSeconds;
    else if (!mCancelFlag)
        timeout = kDefaultTimeoutSeconds;
    const bool limited = timeout > 0.0;
    // Only pauses are counted, not time spent in connect(): 0.125 s gives 125 ms, so attempts
    // follow after 50, 100 and 130 ms of pausing.
    qint64 remainingMs = limited ? qint64(timeout * 1000.0) : 0;
    const auto timeLeft = [&] { return !limited || remainingMs > 0; };

    if (!scanner->connect()) {
        emit scanner->signalConnectorWaitingStarted();
        if (!isCancelled()) {
            while (timeLeft()) {
                for (int pause = 0; pause < kPausesBetweenAttempts && !isCancelled() && timeLeft(); ++pause) {
                    QThread::msleep(kPauseMs);
                    if (limited) remainingMs -= kPauseMs;
                }
                // Connecting comes before the cancel check, so a cancelled wait can still return
                // true holding the scanner.
                if (scanner->connect() || isCancelled()) break;
            }
        }
    }
    // Asked afresh because connect() can return true with no device held, as CqvOrvalink does for
    // ID "-1".
    const bool connected = scanner->isConnected();
    emit scanner->signalConnectorWaitingFinished(connected);
    return connected;
}
