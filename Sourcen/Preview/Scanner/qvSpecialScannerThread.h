#pragma once

#include <QtCore/QString>
#include <QtCore/QThread>

// Runs a long scanner operation, a calibration, on its own thread with a scanner object of
// its own.
class CqvSpecialScannerThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kOperationCalibration = 0;
    // The scanner whose failed calibration is reported to the user.
    static constexpr int kCalibrationReportingModel = 0x2D1388;

    // `sourcePath` begins with "scnr:".
    CqvSpecialScannerThread(QObject* parent, const QString& sourcePath, int operation);
    ~CqvSpecialScannerThread() override;

signals:
    void signalAdaptForRunningOperation(bool running, int operation);
    void signalCalibrationFailed();
    void signalPreventHolderCheck();

protected:
    void run() override;

private:
    QString mSourcePath;
    int mOperation = kOperationCalibration;
};
