#pragma once

#include "Image/qvMemoryManagerFile.h"
#include "Image/qvMemoryManagerRows.h"
#include "Image/qvPixelT.h"
#include "Image/qvSizeT.h"
#include "Image/qvSmartPixelPointer.h"

// The memory managers that hold a bitmap's pixel rows. A bitmap never owns its rows: it holds a
// manager through a shared pointer (its linked bands share it) and reaches every row through
// getLine. Managers know only the stored size, which includes the bitmap's border: stored width
// = width + 46, stored height = height + 46, stored row r = image row r - 23, and getLine
// returns a pointer at the row's first stored pixel (image column -23).
//
// Bitmaps get their manager from selectBitmapMemory (Image/qvBitmapMemory.h), which chooses
// between RAM and a temporary file against the process-wide RAM budget. New storage of either
// kind reads as zero. The two kinds differ only in where the bytes are; the work is done once
// for all pixel types by CqvBitmapMM_RowTable and CqvBitmapMM_MappedFile, and the templates
// below only add the pixel type.
template<class P>
class CqvBitmapMM_Base
{
public:
    virtual ~CqvBitmapMM_Base() = default;

    // The pointer at index 0 of stored row `storedRow`, with the stored width as its length. The
    // caller keeps 0 <= storedRow < stored height; nothing tests it. A file-backed row whose
    // window cannot be mapped comes back as the null pointer.
    virtual CqvSmartPixelPointer<P> getLine(int storedRow) const = 0;
    // The same row for a caller that writes every one of its stored pixels before anything
    // reads it: a RAM store then skips the clearing of a reused row.
    virtual CqvSmartPixelPointer<P> getLineForOverwrite(int storedRow) const { return getLine(storedRow); }
    // For the store's last reader, going down the rows once: the storage of the rows above
    // `storedRow` may go back to the system, those rows reading as zero afterwards. What is
    // given back, if anything, is the store's choice; a file store keeps everything.
    virtual void releaseRowsBefore(int) { }
    // Rows were given back: the store no longer holds the whole picture.
    virtual bool hasReleasedRows() const { return false; }

    int getStoredWidth() const { return m_storedWidth; }
    int getStoredHeight() const { return m_storedHeight; }
    CqvSizeT<int> getStoredSize() const { return CqvSizeT<int>(m_storedWidth, m_storedHeight); }
    // Stored width x stored height x pixel size: what a RAM store counts against the budget.
    qint64 getStoredBytes() const { return qint64(m_storedWidth) * m_storedHeight * qint64(sizeof(P)); }

    CqvBitmapMM_Base(const CqvBitmapMM_Base&) = delete;
    CqvBitmapMM_Base& operator=(const CqvBitmapMM_Base&) = delete;

protected:
    explicit CqvBitmapMM_Base(const CqvSizeT<int>& storedSize)
        : m_storedWidth(storedSize.width), m_storedHeight(storedSize.height)
    { }

private:
    const int m_storedWidth;
    const int m_storedHeight;
};

// Rows in RAM. The constructor throws the int 4710 (row table) or 4711 (a chunk) when memory
// cannot be had. getLine takes no lock.
template<class P>
class CqvBitmapMM_InMem final : public CqvBitmapMM_Base<P>, private CqvBitmapMM_RowTable
{
public:
    explicit CqvBitmapMM_InMem(const CqvSizeT<int>& storedSize)
        : CqvBitmapMM_Base<P>(storedSize),
          CqvBitmapMM_RowTable(storedSize.width, storedSize.height, sizeof(P))
    { }

    CqvSmartPixelPointer<P> getLine(int storedRow) const override
    {
        return CqvSmartPixelPointer<P>(QSharedPointer<CqvBitmapMM_TempData>(),
            reinterpret_cast<P*>(rowAddress(storedRow)), 0, this->getStoredWidth());
    }

    CqvSmartPixelPointer<P> getLineForOverwrite(int storedRow) const override
    {
        return CqvSmartPixelPointer<P>(QSharedPointer<CqvBitmapMM_TempData>(),
            reinterpret_cast<P*>(rowAddressForOverwrite(storedRow)), 0, this->getStoredWidth());
    }

    void releaseRowsBefore(int storedRow) override { CqvBitmapMM_RowTable::releaseRowsBefore(storedRow); }
    bool hasReleasedRows() const override { return CqvBitmapMM_RowTable::hasReleasedRows(); }
};

// Rows in a memory-mapped temporary file (CqvBitmapMM_MappedFile tells how). The constructor
// throws the int 4711 when the file cannot be made or its space reserved. A getLine into a
// mapped window takes no lock; the pointer it returns keeps its window mapped.
template<class P>
class CqvBitmapMM_MMF final : public CqvBitmapMM_Base<P>, public CqvBitmapMM_MappedFile
{
public:
    explicit CqvBitmapMM_MMF(const CqvSizeT<int>& storedSize)
        : CqvBitmapMM_Base<P>(storedSize),
          CqvBitmapMM_MappedFile(storedSize.width, storedSize.height, sizeof(P))
    { }

    CqvSmartPixelPointer<P> getLine(int storedRow) const override
    {
        QSharedPointer<CqvBitmapMM_TempData> window;
        P* row = reinterpret_cast<P*>(mapRow(storedRow, &window));
        if (!row) return CqvSmartPixelPointer<P>();
        return CqvSmartPixelPointer<P>(window, row, 0, this->getStoredWidth());
    }
};

#define QV_MEMORY_MANAGER_EXTERN(T, N, M)                                                                    \
    extern template class CqvBitmapMM_Base<CqvPixelT<T, N, M>>;                                              \
    extern template class CqvBitmapMM_InMem<CqvPixelT<T, N, M>>;                                             \
    extern template class CqvBitmapMM_MMF<CqvPixelT<T, N, M>>;
QV_FOR_EACH_PIXEL_TYPE(QV_MEMORY_MANAGER_EXTERN)
#undef QV_MEMORY_MANAGER_EXTERN
