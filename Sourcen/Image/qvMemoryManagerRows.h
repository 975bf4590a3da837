#pragma once

#include <QtCore/QtGlobal>

// The pixel-type independent part of a RAM store (CqvBitmapMM_InMem<P>): every stored row in
// memory, zero-filled, in chunks of up to 128 consecutive rows (one allocation per chunk, so a
// large bitmap needs no single huge block; chunks of 2 MiB and more are mappings of their own
// in large pages where the system has them), with a table of every row's address. Rows never
// move and are freed only with the store, so the table is read without a lock.
class CqvBitmapMM_RowTable
{
public:
    static constexpr int chunkRows = 128;

    // Throws the int 4710 when the row table cannot be allocated (or the size is not positive)
    // and the int 4711 when a chunk cannot; what was allocated before is freed again.
    CqvBitmapMM_RowTable(int storedWidth, int storedHeight, qint64 pixelBytes);
    ~CqvBitmapMM_RowTable();

    CqvBitmapMM_RowTable(const CqvBitmapMM_RowTable&) = delete;
    CqvBitmapMM_RowTable& operator=(const CqvBitmapMM_RowTable&) = delete;

    // 0 <= storedRow < stored height; not tested.
    unsigned char* rowAddress(int storedRow) const { return m_rows[storedRow]; }

private:
    void freeChunks();

    unsigned char** m_rows = nullptr;
    int m_rowCount = 0;
    qint64 m_rowBytes = 0;
};
