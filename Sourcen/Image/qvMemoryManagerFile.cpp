#include "Image/qvMemoryManagerFile.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapMemory.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace {
// Why a file of `bytes` cannot be had in `folder` before anything is written, or an empty
// text. Asking first keeps a request that can never fit from filling the disk up to the last
// block, and a request beyond the process's file-size limit from raising SIGXFSZ, whose default
// action ends the process.
QString reservationObstacle(const QString& folder, qint64 bytes)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(bytes) > limit.rlim_cur)
        return QStringLiteral("the file size limit of the process is %1 bytes")
            .arg(qulonglong(limit.rlim_cur));
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) == 0) {
        const unsigned __int128 available = (unsigned __int128)disk.f_bavail * disk.f_frsize;
        if ((unsigned __int128)bytes > available)
            return QStringLiteral("only %1 bytes are free on the disk").arg(qulonglong(available));
    }
    return QString();
}
} // namespace

CqvBitmapMM_MappedFile::CqvBitmapMM_MappedFile(int storedWidth, int storedHeight, qint64 pixelBytes)
{
    if (storedWidth <= 0 || storedHeight <= 0 || pixelBytes <= 0
        || __builtin_mul_overflow(qint64(storedWidth), pixelBytes, &m_rowBytes)
        || __builtin_mul_overflow(m_rowBytes, qint64(storedHeight), &m_fileBytes)) {
        qvDebug(
            "CqvBitmapMM_MMF: Error: A temporary file of %i x %i pixels of %lld bytes cannot be addressed.",
            storedWidth, storedHeight, (long long)pixelBytes);
        throw 4711;
    }
    m_rowsPerWindow = qint64(quint64(windowTargetBytes) / quint64(m_rowBytes)) + 1;
    if (__builtin_mul_overflow(m_rowsPerWindow, m_rowBytes, &m_windowBytes)) m_windowBytes = m_fileBytes;
    m_releasedWindows.setMaxCost(releasedWindowLimit);

    const QString folder = NqvBitmapMemory::temporaryFolder();
    if (folder.isEmpty()) {
        qvDebug("CqvBitmapMM_MMF: Error: There is no usable folder for temporary files.");
        throw 4711;
    }
    const QString obstacle = reservationObstacle(folder, m_fileBytes);
    if (!obstacle.isEmpty()) {
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Error: Cannot make a temporary file of %1 bytes in %2: %3.")
                    .arg(m_fileBytes)
                    .arg(folder, obstacle));
        throw 4711;
    }
    m_file.reset(new QTemporaryFile(folder + NqvBitmapMemory::tempFilePattern()));
    if (!m_file->open()) {
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Error: Cannot create a temporary file in %1: %2.")
                    .arg(folder, m_file->errorString()));
        throw 4711;
    }
    // Asking for the name gives a file that Qt opened unnamed its name on disk, where the stale
    // file clean-up and the user can see it.
    m_fileName = m_file->fileName();
    // Reserve every block now: a sparse file on a full disk would fail only at the first write
    // into a mapped page, with SIGBUS. posix_fallocate also gives the file its size, all zeros.
    const int error = ::posix_fallocate(m_file->handle(), 0, off_t(m_fileBytes));
    if (error != 0) {
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Error: Cannot reserve %1 bytes for %2: %3.")
                    .arg(m_fileBytes)
                    .arg(m_fileName, QString::fromLocal8Bit(std::strerror(error))));
        throw 4711; // m_file goes with the exception and removes the file
    }
}

CqvBitmapMM_MappedFile::~CqvBitmapMM_MappedFile()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_releasedWindows.clear();
        m_liveWindows.clear();
    }
    m_file->resize(0);
    m_file->close();
    m_file.reset();
}

QString CqvBitmapMM_MappedFile::getFileName() const
{
    return m_fileName;
}

int CqvBitmapMM_MappedFile::fileHandle() const
{
    return m_file->handle();
}

int CqvBitmapMM_MappedFile::getReleasedWindowCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_releasedWindows.count();
}

unsigned char* CqvBitmapMM_MappedFile::mapRow(
    int storedRow, QSharedPointer<CqvBitmapMM_TempData>* window) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const qint64 offset = qint64(storedRow) * m_rowBytes;
    const QSharedPointer<CqvBitmapMM_MMF_Mapping> mapping = getMapping(offset);
    if (!mapping) {
        window->reset();
        return nullptr;
    }
    *window = mapping;
    return mapping->getAddress() + (offset - mapping->getStart());
}

QSharedPointer<CqvBitmapMM_MMF_Mapping> CqvBitmapMM_MappedFile::share(CqvBitmapMM_MMF_Mapping* window) const
{
    return QSharedPointer<CqvBitmapMM_MMF_Mapping>(
        window, [](CqvBitmapMM_MMF_Mapping* w) { w->getOwner()->releaseMapping(w); });
}

QSharedPointer<CqvBitmapMM_MMF_Mapping> CqvBitmapMM_MappedFile::getMapping(qint64 offset) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const qint64 key = (offset / m_windowBytes) * m_windowBytes;
    const auto live = m_liveWindows.constFind(key);
    if (live != m_liveWindows.constEnd()) {
        QSharedPointer<CqvBitmapMM_MMF_Mapping> window = live->ref.toStrongRef();
        if (window && window->getStart() <= offset && offset < window->getStart() + window->getLength())
            return window;
        // Dropping `window` here may release it into the cache on this very thread.
    }
    QSharedPointer<CqvBitmapMM_MMF_Mapping> window;
    if (CqvBitmapMM_MMF_Mapping* released = m_releasedWindows.take(key))
        window = share(released);
    else
        window = createMapping(offset);
    if (window) m_liveWindows.insert(window->getStart(), SqvLiveWindow {window.toWeakRef(), window.data()});
    return window;
}

QSharedPointer<CqvBitmapMM_MMF_Mapping> CqvBitmapMM_MappedFile::createMapping(qint64 offset) const
{
    qint64 start = (offset / m_windowBytes) * m_windowBytes;
    if (start < 0) start = 0;
    // An offset past the end gets the last window, not an empty one beyond the file.
    if (start >= m_fileBytes) start = ((m_fileBytes - 1) / m_windowBytes) * m_windowBytes;
    const qint64 length = qMin(m_windowBytes, m_fileBytes - start);
    CqvBitmapMM_MMF_Mapping* window = nullptr;
    try {
        window = new CqvBitmapMM_MMF_Mapping(this, start, length);
    } catch (...) {
        return QSharedPointer<CqvBitmapMM_MMF_Mapping>();
    }
    return share(window);
}

void CqvBitmapMM_MappedFile::releaseMapping(CqvBitmapMM_MMF_Mapping* window) const
{
    if (!window) return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto live = m_liveWindows.find(window->getStart());
    // A successor mapped while this window was dying owns the entry now; leave it be.
    if (live != m_liveWindows.end() && live->window == window) m_liveWindows.erase(live);
    // Replaces (unmaps) a window cached under the same start, then evicts the least recently
    // released beyond the limit.
    m_releasedWindows.insert(window->getStart(), window, 1);
}
