#pragma once

#include "Image/qvMemoryManagerMapping.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <mutex>

class QTemporaryFile;

// The pixel-type independent part of a file-backed store (CqvBitmapMM_MMF<P>): the rows live one
// after the other in a temporary file, row r at byte r x row bytes, and are reached through
// windows of whole rows and a little over 8 MiB that are mapped on demand and shared by every
// row handle into them. A window whose last handle goes stays mapped (up to
// releasedWindowLimit() such released windows, the least recently released unmapped first)
// and is taken again as it is when one of its rows is asked for.
//
// The temporary file is made, checked and given its full size on disk when the store is built
// (see the constructor), so that a store that exists can always be written.
//
// Every window has a slot with a count of the handles into it (-1 while it is not mapped).
// Taking and dropping a handle of a mapped window changes that count only, with no lock, so
// threads walking their own rows never wait for each other; mapping a window and unmapping
// released ones run under the store's mutex, and a window is unmapped only while its count
// goes from 0 to -1. Pixel contents are not guarded. Every row handle must be gone before the
// store is destroyed: a window's release reaches back into its store.
class CqvBitmapMM_MappedFile
{
public:
    // Window size target; a window holds 8 MiB / row bytes + 1 rows, so a row never straddles
    // two windows and a row longer than 8 MiB gets a window of its own.
    static constexpr qint64 windowTargetBytes = 8388608;
    // Released windows kept mapped for reuse: by default two for every worker thread (at least
    // two), so that threads walking their own strips of rows find their windows again instead
    // of unmapping and mapping anew, which also stalls the page faults of every other thread.
    // The setter (for all stores, from then on) bounds the address space that they take; a
    // negative count restores the default.
    static int releasedWindowLimit();
    static void setReleasedWindowLimit(int windows);

    // Creates the temporary file in the bitmap temporary folder (NqvBitmapMemory) and reserves
    // storedWidth x storedHeight x pixelBytes bytes on disk, computed in 64 bits. A size that
    // cannot be addressed, a file that cannot be created, a file-size limit or a disk too small
    // for it logs one line and throws the int 4711; nothing is left on disk then.
    CqvBitmapMM_MappedFile(int storedWidth, int storedHeight, qint64 pixelBytes);
    // Unmaps the windows, truncates, closes and removes the file.
    ~CqvBitmapMM_MappedFile();

    CqvBitmapMM_MappedFile(const CqvBitmapMM_MappedFile&) = delete;
    CqvBitmapMM_MappedFile& operator=(const CqvBitmapMM_MappedFile&) = delete;

    // The address of stored row `storedRow` (0 <= storedRow < stored height, not tested) and, in
    // `window`, the reference that keeps it mapped; null (and an empty reference) when its
    // window cannot be mapped.
    unsigned char* mapRow(int storedRow, QSharedPointer<CqvBitmapMM_TempData>* window) const;

    QString getFileName() const;
    qint64 getRowBytes() const { return m_rowBytes; }
    qint64 getRowsPerWindow() const { return m_rowsPerWindow; }
    qint64 getWindowBytes() const { return m_windowBytes; }
    qint64 getFileBytes() const { return m_fileBytes; }
    // Windows mapped at this moment: those in use plus the released ones still mapped.
    int getMappedWindowCount() const { return m_mappedWindows.load(); }
    int getReleasedWindowCount() const;

private:
    friend class CqvBitmapMM_MMF_Mapping;

    struct SqvWindowSlot
    {
        // Handles into the mapped window; -1 while the window is not mapped.
        std::atomic<int> users {-1};
        std::atomic<CqvBitmapMM_MMF_Mapping*> window {nullptr};
        // When the last handle went, for unmapping the least recently released first.
        std::atomic<quint64> releasedAt {0};
    };

    // The mapped window that holds the byte offset (an offset past the end: the last window),
    // with one more handle counted: the window in use or kept after its release, else a new
    // one; null when it cannot be mapped.
    CqvBitmapMM_MMF_Mapping* getMapping(qint64 byteOffset) const;
    // A new window over the offset's share of the file, or null when it cannot be mapped.
    // Called with the mutex held.
    CqvBitmapMM_MMF_Mapping* createMapping(qint64 byteOffset) const;
    // Counts one handle of the window less; the last one may unmap released windows.
    void releaseMapping(const CqvBitmapMM_TempData* window) const;
    qint64 windowIndexOf(qint64 byteOffset) const;
    // Unmaps the least recently released windows beyond the limit. Called with the mutex held.
    void unmapReleasedBeyondLimit() const;
    int fileHandle() const;

    qint64 m_rowBytes = 0;
    qint64 m_fileBytes = 0;
    qint64 m_rowsPerWindow = 0;
    qint64 m_windowBytes = 0;
    qint64 m_windowCount = 0;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_fileName;
    std::unique_ptr<SqvWindowSlot[]> m_slots;
    mutable std::mutex m_mutex;
    mutable std::atomic<int> m_mappedWindows {0};
    // Mapped windows without a handle.
    mutable std::atomic<int> m_releasedWindows {0};
    mutable std::atomic<quint64> m_releaseClock {0};
};
