#include "Preview/Scanner/qvScannerAutoFocusThread.h"

#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileScan.h"
#include "Options/qvFocusInfo.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include <memory>

namespace {
// These scanners report their focus before the lens has settled; the next scan waits for it.
bool needsSettling(int scannerId)
{
    return scannerId == 535289 || scannerId == 535290 || scannerId == 534289;
}
constexpr unsigned long kSettleMs = 2000;
} // namespace

CqvScannerAutoFocusThread::CqvScannerAutoFocusThread(
    const QString& source, const CqvBitmapHead& head, const CqvPointD& point, QObject* parent)
    : QThread(parent), mSource(source), mHead(head), mPoint(point)
{ }

void CqvScannerAutoFocusThread::run()
{
    CqvImageFileList& files = CqvImageFileList::instance();
    std::unique_ptr<CqvImageFileBase> file(files.createImageFile(files.getImageFileType(mSource, 0)));
    // The image file owns the scanner it takes; one it refuses stays ours for the run.
    std::unique_ptr<CqvScannerBase> own;
    CqvScannerBase* scanner = nullptr;
    if (mSource.startsWith(QLatin1String("scnr:"))) {
        own.reset(CqvScannerList::instance().createScanner(mSource.mid(5), false));
        scanner = own.get();
        auto* scan = dynamic_cast<CqvImageFileScan*>(file.get());
        if (own && scan && scan->tryToSetScanner(own.get())) own.release();
    }

    SqvFocusInfo request;
    request.doAutoFocus = 1;
    request.autoFocusX = mPoint.x;
    request.autoFocusY = mPoint.y;
    if (scanner) {
        // A description read with a wish names its mode; otherwise it is the head's own scan mode,
        // as the scans take it.
        int activeScannerMode = mHead.getOriginalScanMode();
        mHead.getParameterSet().getValue("ActiveScannerMode", activeScannerMode);
        scanner->autoFocus(request, activeScannerMode);
        int scannerId = 0;
        mHead.getParameterSet().getValue("VendorAndScannerID", scannerId);
        if (needsSettling(scannerId)) msleep(kSettleMs);
    }
    file.reset();
    own.reset();
    emit signalAutoFocusResult(request.focusResult);
}
