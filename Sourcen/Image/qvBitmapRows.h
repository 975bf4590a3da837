#pragma once

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QThread>

#include <atomic>

// The strip rule of every whole-bitmap pixel loop: the rows are cut into consecutive strips of
// rowsPerStrip rows, held as (first row, end row) pairs with the end excluded, and run on the
// global thread pool with a blocking map; the calling thread waits for all of them. Strips
// never share a row, so the workers need no lock.

// The ideal thread count, asked of the system once: the C library reads a file of the kernel's
// at every call for it, which loops over small regions (a chart's patches, a tile) would pay
// thousands of times a run.
int idealStripThreads();

// Rows of one strip: the row count divided by the ideal thread count, rounded up.
int rowsPerStrip(int rowCount);
int rowsPerStrip(int rowCount, int threadCount);

// The strips of rows first to end - 1; empty when there is no row.
QList<QPair<int, int>> rowStrips(int first, int end, int threadCount);
QList<QPair<int, int>> rowStrips(int first, int end);

// True when the global pool is held to one thread, or the calling thread has asked for serial
// strips: the caller then runs every strip itself (a blocking map would add a pool thread to
// the caller's).
bool runsStripsOnCaller();

// forEachRowStrip runs these strips one after the other, in order, on the calling thread.
inline bool runsStripsInOrder(const QList<QPair<int, int>>& strips)
{
    return strips.size() <= 1 || runsStripsOnCaller();
}

// While one lives, the strips of its thread run on that thread only. For threads that already
// run side by side with many like them (a pool of loaders): there, handing each small bitmap's
// strips to the global pool and waiting for them costs more than the work.
class CqvSerialStripsScope
{
public:
    CqvSerialStripsScope();
    ~CqvSerialStripsScope();
    CqvSerialStripsScope(const CqvSerialStripsScope&) = delete;
    CqvSerialStripsScope& operator=(const CqvSerialStripsScope&) = delete;

private:
    bool m_previous;
};

// Runs worker(first, end) for every strip of rows first to end - 1 and returns when all are done;
// the rows are cut for `threadCount` threads (one strip, on the calling thread, for 1).
template<class Worker>
void forEachRowStrip(int first, int end, int threadCount, const Worker& worker)
{
    QList<QPair<int, int>> strips = rowStrips(first, end, threadCount);
    if (runsStripsInOrder(strips)) {
        for (const QPair<int, int>& strip : strips) worker(strip.first, strip.second);
        return;
    }
    QtConcurrent::blockingMap(
        strips, [&worker](QPair<int, int>& strip) { worker(strip.first, strip.second); });
}

// The same cut for the ideal thread count.
template<class Worker>
void forEachRowStrip(int first, int end, const Worker& worker)
{
    forEachRowStrip(first, end, idealStripThreads(), worker);
}

// The same for a worker that can fail: worker(first, end) returns false on failure, and the
// strips not yet started when one fails are skipped. True when every strip succeeded. The
// strips that ran stay done, as rows converted before a failing one do in a serial loop.
template<class Worker>
bool forEachRowStripUntilFailure(int first, int end, const Worker& worker)
{
    std::atomic<bool> failed {false};
    forEachRowStrip(first, end, [&](int stripFirst, int stripEnd) {
        if (!failed.load(std::memory_order_relaxed) && !worker(stripFirst, stripEnd))
            failed.store(true, std::memory_order_relaxed);
    });
    return !failed.load();
}
