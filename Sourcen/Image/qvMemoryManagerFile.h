#pragma once

#include "Image/qvMemoryManagerMapping.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QWeakPointer>

#include <atomic>
#include <memory>
#include <mutex>

class QTemporaryFile;

// The pixel-type independent part of a file-backed store (CqvBitmapMM_MMF<P>): the rows live one
// after the other in a temporary file, row r at byte r x row bytes, and are reached through
// windows of whole rows and a little over 8 MiB that are mapped on demand and shared by every
// row handle into them. A window whose last handle goes stays mapped in a small cache (the two
// most recently released windows) and is taken back from there when one of its rows is asked
// for again; older released windows are unmapped.
//
// The temporary file is made, checked and given its full size on disk when the store is built
// (see the constructor), so that a store that exists can always be written.
//
// All bookkeeping of windows runs under one recursive mutex: the row lookup holds it while it
// asks for the window, and dropping a reference inside the lookup can release a window on the
// same thread. Pixel contents are not guarded. Every row handle must be gone before the store
// is destroyed: a window's release reaches back into its store.
class CqvBitmapMM_MappedFile
{
public:
    // Window size target; a window holds 8 MiB / row bytes + 1 rows, so a row never straddles
    // two windows and a row longer than 8 MiB gets a window of its own.
    static constexpr qint64 windowTargetBytes = 8388608;
    // Released windows kept mapped for reuse.
    static constexpr int releasedWindowLimit = 2;

    // Creates the temporary file in the bitmap temporary folder (NqvBitmapMemory) and reserves
    // storedWidth x storedHeight x pixelBytes bytes on disk, computed in 64 bits. A size that
    // cannot be addressed, a file that cannot be created, a file-size limit or a disk too small
    // for it logs one line and throws the int 4711; nothing is left on disk then.
    CqvBitmapMM_MappedFile(int storedWidth, int storedHeight, qint64 pixelBytes);
    // Unmaps the released windows, truncates, closes and removes the file.
    ~CqvBitmapMM_MappedFile();

    CqvBitmapMM_MappedFile(const CqvBitmapMM_MappedFile&) = delete;
    CqvBitmapMM_MappedFile& operator=(const CqvBitmapMM_MappedFile&) = delete;

    // The address of stored row `storedRow` (0 <= storedRow < stored height, not tested) and, in
    // `window`, the reference that keeps it mapped; null (and an empty reference) when its
    // window cannot be mapped.
    unsigned char* mapRow(int storedRow, QSharedPointer<CqvBitmapMM_TempData>* window) const;

    // The window that holds a byte offset of the file: the one in use, else the released one
    // taken back from the cache, else a newly mapped one; null when it cannot be mapped.
    QSharedPointer<CqvBitmapMM_MMF_Mapping> getMapping(qint64 offset) const;
    // A newly mapped window for a byte offset (rounded down to a window start and kept within
    // the file), or null when it cannot be mapped. Called with the mutex held.
    QSharedPointer<CqvBitmapMM_MMF_Mapping> createMapping(qint64 offset) const;
    // The deleter of every shared window: the window leaves the windows in use and goes into
    // the cache of released windows, which unmaps the least recently released beyond its limit.
    void releaseMapping(CqvBitmapMM_MMF_Mapping* window) const;

    QString getFileName() const;
    qint64 getRowBytes() const { return m_rowBytes; }
    qint64 getRowsPerWindow() const { return m_rowsPerWindow; }
    qint64 getWindowBytes() const { return m_windowBytes; }
    qint64 getFileBytes() const { return m_fileBytes; }
    // Windows mapped at this moment: those in use plus the released ones still cached.
    int getMappedWindowCount() const { return m_mappedWindows.load(); }
    int getReleasedWindowCount() const;

private:
    friend class CqvBitmapMM_MMF_Mapping;

    struct SqvLiveWindow
    {
        QWeakPointer<CqvBitmapMM_MMF_Mapping> ref;
        // Tells whose entry this is when a dying window and its successor share a start.
        const CqvBitmapMM_MMF_Mapping* window = nullptr;
    };

    QSharedPointer<CqvBitmapMM_MMF_Mapping> share(CqvBitmapMM_MMF_Mapping* window) const;
    int fileHandle() const;

    qint64 m_rowBytes = 0;
    qint64 m_fileBytes = 0;
    qint64 m_rowsPerWindow = 0;
    qint64 m_windowBytes = 0;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_fileName;
    mutable std::recursive_mutex m_mutex;
    mutable QHash<qint64, SqvLiveWindow> m_liveWindows;
    mutable QCache<qint64, CqvBitmapMM_MMF_Mapping> m_releasedWindows;
    mutable std::atomic<int> m_mappedWindows {0};
};
