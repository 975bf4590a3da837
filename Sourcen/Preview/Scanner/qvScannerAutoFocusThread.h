#pragma once

#include "Image/qvBitmapHead.h"
#include "Image/qvPointT.h"

#include <QtCore/QString>
#include <QtCore/QThread>

// Asks the scanner of a source to focus automatically at a point and reports the focus value
// it found (0 when no scanner answered). The scanner object lives only for the run.
class CqvScannerAutoFocusThread : public QThread
{
    Q_OBJECT
public:
    // `source` is a source path ("scnr:" and the device name); `point` is in preview inches.
    CqvScannerAutoFocusThread(const QString& source, const CqvBitmapHead& head, const CqvPointD& point,
        QObject* parent = nullptr);

signals:
    void signalAutoFocusResult(double focusValue);

protected:
    void run() override;

private:
    QString mSource;
    CqvBitmapHead mHead;
    CqvPointD mPoint;
};
