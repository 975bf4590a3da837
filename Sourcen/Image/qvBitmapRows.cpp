#include "Image/qvBitmapRows.h"

#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <algorithm>

int idealStripThreads()
{
    static const int count = std::max(1, QThread::idealThreadCount());
    return count;
}

int rowsPerStrip(int rowCount, int threadCount)
{
    if (rowCount <= 0) return 0;
    threadCount = std::max(threadCount, 1);
    return rowCount / threadCount + (rowCount % threadCount != 0 ? 1 : 0);
}

int rowsPerStrip(int rowCount)
{
    return rowsPerStrip(rowCount, idealStripThreads());
}

QList<QPair<int, int>> rowStrips(int first, int end, int threadCount)
{
    QList<QPair<int, int>> strips;
    const int step = rowsPerStrip(end - first, threadCount);
    if (step <= 0) return strips;
    // 64-bit steps: first + step may pass INT_MAX for the last strip of a very tall range.
    for (qint64 row = first; row < end; row += step)
        strips.append(qMakePair(int(row), int(std::min<qint64>(row + step, end))));
    return strips;
}

QList<QPair<int, int>> rowStrips(int first, int end)
{
    return rowStrips(first, end, idealStripThreads());
}

namespace {
thread_local bool serialStrips = false;
} // namespace

bool runsStripsOnCaller()
{
    if (serialStrips) return true;
    // While the application closes down there is no pool any more: a thread that still makes a
    // picture then (a thumbnail thread the application waits for) does the work itself.
    const QThreadPool* pool = QThreadPool::globalInstance();
    return !pool || pool->maxThreadCount() <= 1;
}

CqvSerialStripsScope::CqvSerialStripsScope()
    : m_previous(serialStrips)
{
    serialStrips = true;
}

CqvSerialStripsScope::~CqvSerialStripsScope()
{
    serialStrips = m_previous;
}
