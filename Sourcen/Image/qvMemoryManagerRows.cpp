#include "Image/qvMemoryManagerRows.h"

#include "Image/qvChunkCache.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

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
    for (int first = 0; first < storedHeight; first += chunkRows) {
        const int rows = qMin(chunkRows, storedHeight - first);
        qint64 bytes = 0;
        bool zeroed = true;
        if (!__builtin_mul_overflow(qint64(rows), rowBytes, &bytes))
            m_rows[first] = NqvChunkCache::take(std::size_t(bytes), &zeroed);
        if (m_rows[first] && !zeroed && !m_rowStates) {
            // Value-initialised: every row ready until its chunk says otherwise.
            m_rowStates.reset(new (std::nothrow) std::atomic<unsigned char>[std::size_t(storedHeight)]());
            if (!m_rowStates) {
                NqvChunkCache::give(m_rows[first], std::size_t(bytes));
                m_rows[first] = nullptr;
            }
        }
        if (!m_rows[first]) {
            freeChunks();
            throw 4711;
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

void CqvBitmapMM_RowTable::freeChunks()
{
    if (!m_rows) return;
    // Only a chunk's first row owns its block; entries after a failed chunk are still null.
    for (int first = 0; first < m_rowCount; first += chunkRows)
        NqvChunkCache::give(
            m_rows[first], std::size_t(qMin(chunkRows, m_rowCount - first)) * std::size_t(m_rowBytes));
    std::free(m_rows);
    m_rows = nullptr;
    m_rowCount = 0;
}
