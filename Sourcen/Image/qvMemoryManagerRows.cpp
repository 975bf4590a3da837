#include "Image/qvMemoryManagerRows.h"

#include "Platform/qvLargeBlocks.h"

#include <cstdlib>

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
        if (!__builtin_mul_overflow(qint64(rows), rowBytes, &bytes))
            m_rows[first] = NqvLargeBlocks::allocateZeroed(std::size_t(bytes));
        if (!m_rows[first]) {
            freeChunks();
            throw 4711;
        }
        for (int r = first + 1; r < first + rows; ++r) m_rows[r] = m_rows[r - 1] + rowBytes;
    }
}

CqvBitmapMM_RowTable::~CqvBitmapMM_RowTable()
{
    freeChunks();
}

void CqvBitmapMM_RowTable::freeChunks()
{
    if (!m_rows) return;
    // Only a chunk's first row owns its block; entries after a failed chunk are still null.
    for (int first = 0; first < m_rowCount; first += chunkRows)
        NqvLargeBlocks::release(
            m_rows[first], std::size_t(qMin(chunkRows, m_rowCount - first)) * std::size_t(m_rowBytes));
    std::free(m_rows);
    m_rows = nullptr;
    m_rowCount = 0;
}
