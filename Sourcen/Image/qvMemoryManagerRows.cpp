#include "Image/qvMemoryManagerRows.h"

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
    for (int first = 0; first < storedHeight; first += chunkRows) {
        const int rows = qMin(chunkRows, storedHeight - first);
        // calloc checks rows x rowBytes for overflow and hands out zeroed pages.
        m_rows[first] = static_cast<unsigned char*>(std::calloc(std::size_t(rows), std::size_t(rowBytes)));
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
    for (int first = 0; first < m_rowCount; first += chunkRows) std::free(m_rows[first]);
    std::free(m_rows);
    m_rows = nullptr;
    m_rowCount = 0;
}
