/*
 * Creates a scanner object on the worker thread, calibrates it and announces the start and the end
 * by signals. The end is announced even when no scanner could be created.
 */
#include "Preview/Scanner/qvSpecialScannerThread.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include <memory>

CqvSpecialScannerThread::CqvSpecialScannerThread(QObject* parent, const QString& sourcePath, int operation)
    : QThread(parent), mSourcePath(sourcePath), mOperation(operation)
{ }

CqvSpecialScannerThread::~CqvSpecialScannerThread()
{
    // Destroying a QThread that still runs ends the program; a calibration cannot be cut short.
    wait();
}

void CqvSpecialScannerThread::run()
{
    emit signalAdaptForRunningOperation(true, mOperation);
    // mid(5) cuts off the five characters of "scnr:", so the list gets the bare device name.
    std::unique_ptr<CqvScannerBase> scanner(CqvScannerList::instance().createScanner(mSourcePath.mid(5), false));
    if (scanner) {
        if (mOperation != kOperationCalibration) {
            qvDebug("CqvSpecialScannerThread: Warning: Operation not supported!");
        } else if (!scanner->calibrate()
            && CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID() == kCalibrationReportingModel) {
            emit signalCalibrationFailed();
        }
        // The scanner is destroyed before the end is announced, so a listener that opens the
        // device next does not meet this object.
        scanner.reset();
    }
    emit signalAdaptForRunningOperation(false, mOperation);
    emit signalPreventHolderCheck();
}
