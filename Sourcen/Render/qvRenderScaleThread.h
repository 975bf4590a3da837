#pragma once

#include "Image/qvSizeT.h"

#include <QtCore/QThread>

#include <memory>

class CqvBitmapBase;

// Scales one bitmap with Lanczos 3 on a thread of its own, for the preview area's front and back
// frames: set the job, start, and take the result in the slot connected to finished().
class CqvRenderScaleThread : public QThread
{
    Q_OBJECT
public:
    explicit CqvRenderScaleThread(QObject* parent = nullptr);
    ~CqvRenderScaleThread() override;

    // Takes the source over and drops a source or result still held. The physical rectangle is
    // the area the result covers, in the unit of its resolution. Refused (logged, the source
    // handed over deleted) while the thread runs.
    void setJob(CqvBitmapBase* source, const CqvSizeT<int>& wantedSize, double left, double top, double right,
        double bottom);
    // The result, from then on the caller's; null before the run, after a failed one, while
    // the thread runs and after taking.
    CqvBitmapBase* takeResult();

protected:
    void run() override;

private:
    std::unique_ptr<CqvBitmapBase> mSource;
    std::unique_ptr<CqvBitmapBase> mResult;
    CqvSizeT<int> mWantedSize;
    double mLeft = 0.0;
    double mTop = 0.0;
    double mRight = 0.0;
    double mBottom = 0.0;
};
