#include "Image/qvMemoryManagerRows.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {
// Chunks of at least this many bytes come straight from the system as anonymous mappings that
// ask for 2 MiB pages. They arrive zeroed, where calloc zeroes reused heap memory on the
// allocating thread alone; their first touch, made by the strips that write them, costs one
// fault per 2 MiB instead of one per 4 KiB; and freeing gives them back at once.
constexpr std::size_t kMappedChunkBytes = std::size_t(2) << 20;

unsigned char* allocateChunk(std::size_t bytes)
{
    if (bytes < kMappedChunkBytes) return static_cast<unsigned char*>(std::calloc(bytes, 1));
    void* chunk = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (chunk == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a wish: a system without such pages serves the chunk in small ones.
    ::madvise(chunk, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<unsigned char*>(chunk);
}

void freeChunk(unsigned char* chunk, std::size_t bytes)
{
    if (!chunk) return;
    if (bytes < kMappedChunkBytes)
        std::free(chunk);
    else
        ::munmap(chunk, bytes);
}
} // namespace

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
            m_rows[first] = allocateChunk(std::size_t(bytes));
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
        freeChunk(m_rows[first], std::size_t(qMin(chunkRows, m_rowCount - first)) * std::size_t(m_rowBytes));
    std::free(m_rows);
    m_rows = nullptr;
    m_rowCount = 0;
}
