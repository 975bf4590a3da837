#pragma once

#include <QtCore/QtGlobal>

#include <atomic>
#include <cstddef>
#include <memory>

// The pixel-type independent part of a RAM store (CqvBitmapMM_InMem<P>): every stored row in
// memory, reading as zero when first reached, in chunks of consecutive rows (one block per
// chunk, so a large bitmap needs no single huge block), with a table of every row's address.
// Rows never move and are freed only with the store, so the table is read without a lock.
//
// A store of 2 MiB and more takes every chunk from the chunk cache (Image/qvChunkCache.h), in
// large pages: its chunks hold at least 128 rows, as many as fill whole 2 MiB steps (so that
// the cache's rounding wastes less than a row), and its last, shorter chunk is asked for as
// one step. Smaller stores take one heap block of 128 rows a chunk. A bitmap that the heap
// served would pay a page fault for every 4 KiB it first writes, several times the write
// itself; so every bitmap a step of the chain makes in RAM, half-size ones included, comes
// from the cache. Where a chunk's rows end well before its block does (a store's short last
// chunk), that end takes small pages, so that a 2 MiB page over the last rows does not bring
// memory no row uses.
//
// A chunk from the cache still holds its last user's pixels. Its rows are cleared one at a
// time by the first rowAddress that reaches each, on that caller's thread: the thread that is
// about to write the row clears it at copy speed while it is in its own cache, where a fresh
// mapping would cost a page fault per 4 KiB. A caller that reaches a row while another thread
// clears it waits for the clear.
class CqvBitmapMM_RowTable
{
public:
    static constexpr int minimumChunkRows = 128;

    // The rows of each chunk of a store of `storedHeight` rows of `rowBytes` bytes.
    static int chunkRowsFor(qint64 rowBytes, int storedHeight);

    // Throws the int 4710 when the row table cannot be allocated (or the size is not positive)
    // and the int 4711 when a chunk cannot; what was allocated before is freed again.
    CqvBitmapMM_RowTable(int storedWidth, int storedHeight, qint64 pixelBytes);
    ~CqvBitmapMM_RowTable();

    CqvBitmapMM_RowTable(const CqvBitmapMM_RowTable&) = delete;
    CqvBitmapMM_RowTable& operator=(const CqvBitmapMM_RowTable&) = delete;

    // 0 <= storedRow < stored height; not tested.
    unsigned char* rowAddress(int storedRow) const
    {
        if (m_rowStates && m_rowStates[storedRow].load(std::memory_order_acquire) != kRowReady)
            clearRow(storedRow);
        return m_rows[storedRow];
    }

    // The same for a caller that writes every byte of the row before anyone reads it: a stale
    // row from the cache is taken as it is instead of being cleared first.
    unsigned char* rowAddressForOverwrite(int storedRow) const
    {
        if (m_rowStates) {
            unsigned char expected = kRowStale;
            // another thread clearing the row would write over what the caller writes: wait for it
            if (!m_rowStates[storedRow].compare_exchange_strong(expected, kRowReady, std::memory_order_acq_rel)
                && expected != kRowReady)
                clearRow(storedRow);
        }
        return m_rows[storedRow];
    }

    // Gives the pages of every whole chunk above stored row `storedRow` back to the system; their
    // rows stay addressable and read as zero from then on. Only chunks of their own mapping are
    // given back (a store of 2 MiB and more); a small store keeps its heap blocks. For the
    // store's last reader: one thread, and no other reads the rows any more.
    void releaseRowsBefore(int storedRow);
    // Some chunk has been given back: the store no longer holds all of its rows.
    bool hasReleasedRows() const { return m_releasedChunks > 0; }

private:
    enum : unsigned char { kRowReady = 0, kRowStale = 1, kRowClearing = 2 };

    void freeChunks();
    void clearRow(int storedRow) const;
    // The end of the chunk's block beyond its rows, when large, without 2 MiB pages (or with
    // them again, as the block goes back to the cache).
    void adviseTail(int first, int rows, bool hugePages) const;
    // The first step of the first chunk without 2 MiB pages (or with them again, as the block
    // goes back to the cache), for a store taken fresh from the system.
    void adviseHead(bool hugePages) const;

    // The bytes asked of the cache for a chunk of `rows` rows.
    std::size_t chunkBytes(int rows) const;

    unsigned char** m_rows = nullptr;
    int m_rowCount = 0;
    qint64 m_rowBytes = 0;
    int m_chunkRows = minimumChunkRows;
    // a store of 2 MiB and more: every chunk at least one step of the cache
    bool m_wholeSteps = false;
    // the leading chunks whose pages have been given back
    int m_releasedChunks = 0;
    // the first step of the first chunk comes in small pages
    bool m_smallHead = false;
    // Null while every chunk came zeroed; else a state per row.
    std::unique_ptr<std::atomic<unsigned char>[]> m_rowStates;
};
