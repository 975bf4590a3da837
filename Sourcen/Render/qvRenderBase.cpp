/*
 * Shares a renderer's progress over its row strips and emits it in whole percents; the strips must
 * be set before the step is asked for.
 */
#include "Render/qvRenderBase.h"

#include "Image/qvBitmapRows.h"

#include <cmath>

CqvRenderBase::CqvRenderBase() : QObject(nullptr) { }

CqvRenderBase::~CqvRenderBase() = default;

CqvRenderBase::RowStrips CqvRenderBase::makeRowStrips(int first, int end)
{
    return rowStrips(first, end);
}

void CqvRenderBase::setRowStrips(int first, int end)
{
    mRowStrips = makeRowStrips(first, end);
}

double CqvRenderBase::getProgressStep(double divisor) const
{
    if (mRowStrips.isEmpty() || !(divisor != 0.0)) return 0.0;
    // A share of 50 over 4 strips of 25 units gives 0.5.
    return double(mProgressShare) / double(mRowStrips.size()) / divisor;
}

void CqvRenderBase::addProgress(double& accumulated, int& reported, double share)
{
    accumulated += share;
    // The fraction stays in `accumulated`: with shares of 0.4, totals 0.4 and 0.8 emit nothing and
    // 1.2 emits 1.
    const int whole = int(std::trunc(accumulated));
    if (whole == reported) return;
    const int increment = whole - reported;
    reported = whole;
    emit signalAlgorithmProgress(increment);
}

int CqvRenderBase::stripThreadCount() const
{
    return mThreadCount > 0 ? mThreadCount : idealStripThreads();
}
