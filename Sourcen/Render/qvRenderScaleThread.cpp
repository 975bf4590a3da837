#include "Render/qvRenderScaleThread.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"

CqvRenderScaleThread::CqvRenderScaleThread(QObject* parent) : QThread(parent) { }

CqvRenderScaleThread::~CqvRenderScaleThread()
{
    // The owner deletes the thread after finished(); a thread still running must end before
    // its bitmaps go.
    wait();
}

void CqvRenderScaleThread::setJob(CqvBitmapBase* source, const CqvSizeT<int>& wantedSize, double left,
    double top, double right, double bottom)
{
    if (isRunning()) {
        // run() reads the source it holds: a new job now would delete it under its feet.
        qvDebug("CqvRenderScaleThread::setJob : Error: the thread is still running, job refused!");
        delete source;
        return;
    }
    mResult.reset();
    mSource.reset(source);
    mWantedSize = wantedSize;
    mLeft = left;
    mTop = top;
    mRight = right;
    mBottom = bottom;
}

CqvBitmapBase* CqvRenderScaleThread::takeResult()
{
    if (isRunning()) return nullptr;
    return mResult.release();
}

void CqvRenderScaleThread::run()
{
    const double width = mRight - mLeft;
    const double height = mBottom - mTop;
    if (mSource && mWantedSize.width > 0 && mWantedSize.height > 0 && height > 0 && width > 0) {
        mResult.reset(
            scaleBitmapWithKernel(mSource.get(), mWantedSize, false, false, EqvInterpolation_Lanczos3));
        if (mResult)
            mResult->setResolutionUnchecked(
                qMakePair(mWantedSize.width / width, mWantedSize.height / height));
    }
    mSource.reset();
}
