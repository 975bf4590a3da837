#include "Image/qvMemoryManagerRows.h"

#include "Image/qvChunkCache.h"
#include "Platform/qvLargeBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr qint64 kStep = qint64(NqvLargeBlocks::kMappedBytes);

// The end of a chunk's block that its rows never reach, as {offset, length}, when it is large
// (the short last chunk of a store): a 2 MiB page over the rows' end would bring it into memory
// as well. A tail of less than an eighth of a step is left to the 2 MiB pages.
std::pair<std::size_t, std::size_t> unusedTail(qint64 usedBytes, std::size_t askedBytes)
{
    static const qint64 page = qMax<qint64>(4096, qint64(::sysconf(_SC_PAGESIZE)));
    const qint64 start = (usedBytes + page - 1) / page * page;
    const qint64 end = (qint64(askedBytes) + kStep - 1) / kStep * kStep;
    if (end - start < kStep / 8) return {0, 0};
    return {std::size_t(start), std::size_t(end - start)};
}
} // namespace

int CqvBitmapMM_RowTable::chunkRowsFor(qint64 rowBytes, int storedHeight)
{
    qint64 total = 0;
    if (rowBytes <= 0 || storedHeight <= 0 || __builtin_mul_overflow(rowBytes, qint64(storedHeight), &total)
        || total < kStep || rowBytes > std::numeric_limits<qint64>::max() / minimumChunkRows)
        return minimumChunkRows;
    // the whole steps that 128 rows reach into, filled with rows
    const qint64 steps = (qint64(minimumChunkRows) * rowBytes + kStep - 1) / kStep;
    if (steps > std::numeric_limits<qint64>::max() / kStep) return minimumChunkRows;
    return int(std::min(std::max(qint64(minimumChunkRows), steps * kStep / rowBytes), qint64(storedHeight)));
}

std::size_t CqvBitmapMM_RowTable::chunkBytes(int rows) const
{
    qint64 bytes = 0;
    if (__builtin_mul_overflow(qint64(rows), m_rowBytes, &bytes)
        || quint64(bytes) > std::numeric_limits<std::size_t>::max())
        return 0;
    return m_wholeSteps ? std::max(std::size_t(bytes), std::size_t(kStep)) : std::size_t(bytes);
}

CqvBitmapMM_RowTable::CqvBitmapMM_RowTable(int storedWidth, int storedHeight, qint64 pixelBytes)
{
    qint64 rowBytes = 0;
    if (storedWidth <= 0 || storedHeight <= 0 || pixelBytes <= 0
        || __builtin_mul_overflow(qint64(storedWidth), pixelBytes, &rowBytes))
        throw 4710;
    m_rows = static_cast<unsigned char**>(std::calloc(std::size_t(storedHeight), sizeof(unsigned char*)));
    if (!m_rows) throw 4710;
    m_rowCount = storedHeight;
    m_rowBytes = rowBytes;
    qint64 total = 0;
    m_wholeSteps = !__builtin_mul_overflow(rowBytes, qint64(storedHeight), &total) && total >= kStep;
    m_chunkRows = chunkRowsFor(rowBytes, storedHeight);
    for (int first = 0; first < storedHeight; first += m_chunkRows) {
        const int rows = qMin(m_chunkRows, storedHeight - first);
        const std::size_t bytes = chunkBytes(rows);
        bool zeroed = true;
        if (bytes) m_rows[first] = NqvChunkCache::take(bytes, &zeroed);
        if (m_rows[first] && !zeroed && !m_rowStates) {
            // Value-initialised: every row ready until its chunk says otherwise.
            m_rowStates.reset(new (std::nothrow) std::atomic<unsigned char>[std::size_t(storedHeight)]());
            if (!m_rowStates) {
                NqvChunkCache::give(m_rows[first], bytes);
                m_rows[first] = nullptr;
            }
        }
        if (!m_rows[first]) {
            freeChunks();
            throw 4711;
        }
        if (m_wholeSteps) adviseTail(first, rows, false);
        // A step that writes its result row by row while it gives back its source's rows (the
        // scaling of a chain run once) would bring in a whole 2 MiB page at its first row, while
        // its source is still whole: the first step of a fresh store comes in small pages.
        if (m_wholeSteps && zeroed && first == 0) {
            m_smallHead = true;
            adviseHead(false);
        }
        for (int r = first + 1; r < first + rows; ++r) m_rows[r] = m_rows[r - 1] + rowBytes;
        if (!zeroed)
            for (int r = first; r < first + rows; ++r) m_rowStates[r].store(kRowStale, std::memory_order_relaxed);
    }
}

CqvBitmapMM_RowTable::~CqvBitmapMM_RowTable()
{
    freeChunks();
}

void CqvBitmapMM_RowTable::clearRow(int storedRow) const
{
    std::atomic<unsigned char>& state = m_rowStates[storedRow];
    unsigned char expected = kRowStale;
    if (state.compare_exchange_strong(expected, kRowClearing, std::memory_order_acquire)) {
        std::memset(m_rows[storedRow], 0, std::size_t(m_rowBytes));
        state.store(kRowReady, std::memory_order_release);
        return;
    }
    // Another thread clears it: one row takes microseconds.
    while (state.load(std::memory_order_acquire) != kRowReady) std::this_thread::yield();
}

void CqvBitmapMM_RowTable::releaseRowsBefore(int storedRow)
{
    if (!m_rows || !m_wholeSteps) return;
    for (;;) {
        const int first = m_releasedChunks * m_chunkRows;
        if (first >= m_rowCount) return;
        const int rows = qMin(m_chunkRows, m_rowCount - first);
        if (first + rows > storedRow) return;
        // The chunk stays mapped (the cache takes it back with the store, as a stale block), so
        // that a row read by mistake reads zeros instead of faulting.
        ::madvise(m_rows[first], chunkBytes(rows), MADV_DONTNEED);
        ++m_releasedChunks;
    }
}

void CqvBitmapMM_RowTable::adviseTail(int first, int rows, bool hugePages) const
{
    const auto [offset, length] = unusedTail(qint64(rows) * m_rowBytes, chunkBytes(rows));
    if (length == 0) return;
#if defined(MADV_HUGEPAGE) && defined(MADV_NOHUGEPAGE)
    // Only a wish, as the 2 MiB pages themselves are.
    ::madvise(m_rows[first] + offset, length, hugePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
    Q_UNUSED(first);
    Q_UNUSED(hugePages);
#endif
}

void CqvBitmapMM_RowTable::adviseHead(bool hugePages) const
{
#if defined(MADV_HUGEPAGE) && defined(MADV_NOHUGEPAGE)
    // Only a wish, as the 2 MiB pages themselves are.
    ::madvise(m_rows[0], std::size_t(kStep), hugePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
    Q_UNUSED(hugePages);
#endif
}

void CqvBitmapMM_RowTable::freeChunks()
{
    if (!m_rows) return;
    // Only a chunk's first row owns its block; entries after a failed chunk are still null. A
    // block goes back with 2 MiB pages all over, for a store that fills it.
    if (m_smallHead && m_rows[0]) adviseHead(true);
    for (int first = 0; first < m_rowCount; first += m_chunkRows) {
        const int rows = qMin(m_chunkRows, m_rowCount - first);
        if (m_rows[first] && m_wholeSteps) adviseTail(first, rows, true);
        NqvChunkCache::give(m_rows[first], chunkBytes(rows));
    }
    std::free(m_rows);
    m_rows = nullptr;
    m_rowCount = 0;
}
