/*
 * Runs one blocking scan on a worker thread and turns its outcome into a final code for the
 * receiver. The scan itself happens inside the scanner's startScan, which polls the shared stop
 * flag while a temporary relay forwards its progress through this thread's signal. Ending the
 * thread from outside follows a fixed order: raise the flag, wait while serving events, then
 * release the scanner. The settings found in the bitmap heads are logged before scanning begins.
 */
#include "Files/qvImageFileScanThread.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Image/qvBitmapBase.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QCoreApplication>

namespace {
void logExposure(const CqvBitmapBase& bitmap, const char* name)
{
    const CqvBitmapHead& head = bitmap.headRef();
    CqvQString offset;
    head.getParameterSet().getValue("ImageOffset", offset);
    const CqvSizeT<int> wanted = head.getWantedSize();
    qvDebug(QStringLiteral("Resolution of %1-scan in dpi: %2/%3")
                .arg(QLatin1String(name), QString::number(head.getResolutionX(), 'g', 6),
                    QString::number(head.getResolutionY(), 'g', 6)));
    qvDebug(QStringLiteral("Offset of %1-scan in pixels: %2/%3")
                .arg(QLatin1String(name))
                .arg(valueTokenToInt(offset, 0))
                .arg(valueTokenToInt(offset, 1)));
    qvDebug(QStringLiteral("Wanted size of %1-scan in pixels: %2/%3")
                .arg(QLatin1String(name))
                .arg(wanted.width)
                .arg(wanted.height));
    qvDebug(QStringLiteral("Bitdepth of %1-scan: %2")
                .arg(QLatin1String(name))
                .arg(int(head.getBitsPerChannel())));
}
} // namespace

CqvImageFileScanThread::CqvImageFileScanThread(CqvScannerBase* scanner, CqvBitmapBase* bitmap,
    CqvBitmapBase* bitmapHigh, CqvBitmapBase* bitmapIR, bool stop, bool ownsScanner)
    : m_scanner(scanner),
      m_bitmap(bitmap),
      m_bitmapHigh(bitmapHigh),
      m_bitmapIR(bitmapIR),
      m_stop(stop),
      m_ownsScanner(ownsScanner)
{ }

CqvImageFileScanThread::~CqvImageFileScanThread()
{
    m_stop = true;
    waitServingEvents();
    releaseScanner();
}

void CqvImageFileScanThread::slotDoExitThread()
{
    m_stop = true;
    waitServingEvents();
    releaseScanner();
}

void CqvImageFileScanThread::waitServingEvents()
{
    // A scanner that stops its own scan from inside would otherwise wait for itself.
    if (QThread::currentThread() == this) return;
    while (!wait(100)) QCoreApplication::processEvents();
    // This acquire load pairs with the release store at the end of run, which orders the scan's
    // writes before whatever the caller does next.
    static_cast<void>(hasEnded());
}

void CqvImageFileScanThread::releaseScanner()
{
    // After a completed scan the pointer is already null and the delete does nothing; an owned
    // scanner is still here if the thread was never started.
    if (m_ownsScanner) delete m_scanner;
    m_scanner = nullptr;
}

void CqvImageFileScanThread::run()
{
    setPriority(QThread::TimeCriticalPriority);
    runScan();
    // Stored last, and also when runScan returns early, so a true value means that this thread
    // touches neither scanner nor bitmaps any more.
    m_ended.store(true, std::memory_order_release);
}

void CqvImageFileScanThread::runScan()
{
    if (!m_scanner) return;
    // The relay records a failure the scanner reports itself, so the receiver never gets two.
    const QMetaObject::Connection relay = QObject::connect(
        m_scanner, &CqvScannerBase::signalNewImageData, this,
        [this](int code, const QString& text) {
            // The direct connection runs this in the emitting thread. A queued call would go to
            // the thread this object lives in, and the flag could still be false when it is
            // checked after startScan.
            if (code == CqvScannerBase::kCodeScanFailed) m_scannerReportedFailure = true;
            emit signalNewImageData(code, text);
        },
        Qt::DirectConnection);
    logStartScan(m_bitmap, m_bitmapHigh, m_bitmapIR);
    const bool scanned = m_scanner->startScan(m_bitmap, &m_stop, m_bitmapHigh, m_bitmapIR);
    // The scanner may serve a later scan with another thread: this one relays no more.
    QObject::disconnect(relay);
    // Deleted before the final code goes out, so a receiver reacting to that code finds an owned
    // scanner already gone.
    if (m_ownsScanner) delete m_scanner;
    m_scanner = nullptr;
    if (m_scannerReportedFailure) return;
    // A scanner that failed without a word still ends the receiver's wait.
    if (m_stop)
        emit signalNewImageData(CqvScannerBase::kCodeScanStopped, QString());
    else if (scanned)
        emit signalNewImageData(CqvScannerBase::kCodeScanDone, QString());
    else
        emit signalNewImageData(CqvScannerBase::kCodeScanFailed, QString());
}

void CqvImageFileScanThread::logStartScan(
    const CqvBitmapBase* bitmap, const CqvBitmapBase* bitmapHigh, const CqvBitmapBase* bitmapIR)
{
    if (!bitmap) return;
    bool infrared = false;
    bitmap->headRef().getParameterSet().getValue("InfraredScan", infrared);
    double factor = 0.0;
    if (bitmapHigh) bitmapHigh->headRef().getParameterSet().getValue("DeepstackFactor", factor);
    // Both limits are valid: 4.0 is kept, while 5.0 becomes 0 and leaves the high exposure out of
    // the log even if its bitmap exists.
    if (factor < 0.0 || factor > 4.0) {
        qvDebug(
            "GqvParam_Warning: CqvImageFileScanThread::logStartScan error: factorDeepstack input not valid!");
        factor = 0.0;
    }
    const QString rule(73, QLatin1Char('-'));
    qvDebug(rule);
    qvDebug("*** Log of scan ***");
    logExposure(*bitmap, "normal exposure");
    if (factor > 0.0 && bitmapHigh) logExposure(*bitmapHigh, "high exposure");
    if (infrared && bitmapIR) logExposure(*bitmapIR, "infrared");
    qvDebug(rule);
}
