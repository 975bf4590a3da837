#include "Image/qvMemoryManagerFile.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapMemory.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>

#include <limits>
#include <new>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace {
// Sizes as the user reads them: what is asked for rounded up, what is there rounded down, so
// that a refusal never reads as if the two were the same.
QString megabytes(qint64 bytes, bool roundUp)
{
    const qint64 mib = qint64(1) << 20;
    return QStringLiteral("%1 MB").arg(qulonglong((qMax<qint64>(bytes, 0) + (roundUp ? mib - 1 : 0)) / mib));
}

// Why a file of `bytes` cannot be had in `folder` before anything is written, or an empty
// text. Asking first keeps a request that can never fit from filling the disk, and a request
// beyond the process's file-size limit from raising SIGXFSZ, whose default action ends the
// process. The store never takes the margin the user's other programs need
// (NqvBitmapMemory::keptFreeBytes).
QString reservationObstacle(const QString& folder, qint64 bytes)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(bytes) > limit.rlim_cur)
        return QStringLiteral("the file size limit of the process is %1 bytes")
            .arg(qulonglong(limit.rlim_cur));
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) == 0) {
        const qint64 reservable = NqvBitmapMemory::reservableBytes(folder);
        if (reservable >= 0 && bytes > reservable)
            return QStringLiteral("%1 can be had there, %2 being kept free of the %3 free")
                .arg(megabytes(reservable, false),
                    megabytes(NqvBitmapMemory::keptFreeBytes(qint64(disk.f_blocks) * qint64(disk.f_frsize)), true),
                    megabytes(qint64(qMin<unsigned __int128>((unsigned __int128)disk.f_bavail * disk.f_frsize,
                                  (unsigned __int128)std::numeric_limits<qint64>::max())),
                        false));
    }
    return QString();
}

// The check and the reservation of one store against those of another: two stores asked for
// at once would otherwise both see the same free space and take it twice.
std::mutex& reservationMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

// The refusal as the user is told it: the picture (when one is named), what was asked for and
// what the disk gives.
QString refusalText(qint64 bytes, const QString& folder, const QString& why)
{
    const QString picture = NqvBitmapMemory::pictureName();
    const QString asked = megabytes(bytes, true);
    return picture.isEmpty()
        ? QStringLiteral("A temporary file of %1 cannot be made in %2: %3.").arg(asked, folder, why)
        : QStringLiteral("The picture \"%1\" needs a temporary file of %2, which cannot be made in %3: %4.")
              .arg(picture, asked, folder, why);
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
    m_windowCount = m_fileBytes / m_windowBytes + (m_fileBytes % m_windowBytes != 0 ? 1 : 0);

    const QString folder = NqvBitmapMemory::temporaryFolder();
    if (folder.isEmpty()) {
        qvDebug("CqvBitmapMM_MMF: Error: There is no usable folder for temporary files.");
        throw 4711;
    }
    std::unique_lock<std::mutex> reservation(reservationMutex());
    const QString obstacle = reservationObstacle(folder, m_fileBytes);
    if (!obstacle.isEmpty()) {
        reservation.unlock();
        const QString picture = NqvBitmapMemory::pictureName();
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Error: Cannot make a temporary file of %1 bytes in %2%3: %4.")
                    .arg(m_fileBytes)
                    .arg(folder,
                        picture.isEmpty() ? QString() : QStringLiteral(" for the picture \"%1\"").arg(picture),
                        obstacle));
        NqvBitmapMemory::reportRefusal(refusalText(m_fileBytes, folder, obstacle));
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
    // Held while the file is mapped: the stale-file clean-up of another instance or program
    // removes only files whose lock it can take at once.
    if (::flock(m_file->handle(), LOCK_EX | LOCK_NB) != 0)
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Warning: Cannot lock %1: %2.")
                    .arg(m_fileName, QString::fromLocal8Bit(std::strerror(errno))));
    // Reserve every block now: a sparse file on a full disk would fail only at the first write
    // into a mapped page, with SIGBUS. posix_fallocate also gives the file its size, all zeros.
    const int error = ::posix_fallocate(m_file->handle(), 0, off_t(m_fileBytes));
    if (error != 0) {
        qvDebug(QStringLiteral("CqvBitmapMM_MMF: Error: Cannot reserve %1 bytes for %2: %3.")
                    .arg(m_fileBytes)
                    .arg(m_fileName, QString::fromLocal8Bit(std::strerror(error))));
        m_file.reset();
        reservation.unlock();
        NqvBitmapMemory::reportRefusal(
            refusalText(m_fileBytes, folder, QString::fromLocal8Bit(std::strerror(error)).toLower()));
        throw 4711;
    }
    reservation.unlock();
    try {
        m_slots.reset(new SqvWindowSlot[size_t(m_windowCount)]);
    } catch (const std::bad_alloc&) {
        qvDebug("CqvBitmapMM_MMF: Error: No memory for the %lld windows of %s.", (long long)m_windowCount,
            QFile::encodeName(m_fileName).constData());
        throw 4711;
    }
}

CqvBitmapMM_MappedFile::~CqvBitmapMM_MappedFile()
{
    for (qint64 i = 0; i < m_windowCount; ++i) delete m_slots[i].window.exchange(nullptr);
    m_file->resize(0);
    m_file->close();
    m_file.reset();
}

namespace {
// 0 or more: set by setReleasedWindowLimit; below 0: two for every worker thread.
std::atomic<int> gReleasedWindowLimit {-1};
} // namespace

int CqvBitmapMM_MappedFile::releasedWindowLimit()
{
    // Asked once: the processor count is read from sysfs each time.
    static const int twoPerThread = qMax(2, 2 * QThread::idealThreadCount());
    const int set = gReleasedWindowLimit.load(std::memory_order_relaxed);
    return set >= 0 ? set : twoPerThread;
}

void CqvBitmapMM_MappedFile::setReleasedWindowLimit(int windows)
{
    gReleasedWindowLimit.store(windows < 0 ? -1 : windows);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    int released = 0;
    for (qint64 i = 0; i < m_windowCount; ++i) released += m_slots[i].users.load() == 0 ? 1 : 0;
    return released;
}

unsigned char* CqvBitmapMM_MappedFile::mapRow(
    int storedRow, QSharedPointer<CqvBitmapMM_TempData>* window) const
{
    const qint64 offset = qint64(storedRow) * m_rowBytes;
    CqvBitmapMM_MMF_Mapping* mapping = getMapping(offset);
    if (!mapping) {
        window->reset();
        return nullptr;
    }
    // The reference's deleter hands the handle back; it is called even when the reference
    // itself cannot be allocated.
    *window = QSharedPointer<CqvBitmapMM_TempData>(
        mapping, [](CqvBitmapMM_TempData* w) { w->getOwner()->releaseMapping(w); });
    return mapping->getAddress() + (offset - mapping->getStart());
}

qint64 CqvBitmapMM_MappedFile::windowIndexOf(qint64 byteOffset) const
{
    // An offset past the end gets the last window, not an empty one beyond the file.
    return qBound(qint64(0), byteOffset / m_windowBytes, m_windowCount - 1);
}

CqvBitmapMM_MMF_Mapping* CqvBitmapMM_MappedFile::getMapping(qint64 byteOffset) const
{
    SqvWindowSlot& slot = m_slots[windowIndexOf(byteOffset)];
    // A mapped window: one handle more, unless it is being unmapped at this very moment.
    const auto takeMapped = [&]() -> CqvBitmapMM_MMF_Mapping* {
        int users = slot.users.load(std::memory_order_acquire);
        while (users >= 0) {
            if (slot.users.compare_exchange_weak(users, users + 1, std::memory_order_acq_rel)) {
                if (users == 0) --m_releasedWindows;
                return slot.window.load(std::memory_order_acquire);
            }
        }
        return nullptr;
    };
    if (CqvBitmapMM_MMF_Mapping* mapped = takeMapped()) return mapped;

    std::lock_guard<std::mutex> lock(m_mutex);
    // Mapped by another thread meanwhile; only this mutex maps and unmaps.
    if (CqvBitmapMM_MMF_Mapping* mapped = takeMapped()) return mapped;
    CqvBitmapMM_MMF_Mapping* mapping = createMapping(byteOffset);
    if (!mapping) return nullptr;
    slot.window.store(mapping, std::memory_order_release);
    slot.users.store(1, std::memory_order_release);
    return mapping;
}

CqvBitmapMM_MMF_Mapping* CqvBitmapMM_MappedFile::createMapping(qint64 byteOffset) const
{
    // The last window is shorter where the file ends inside it.
    const qint64 start = windowIndexOf(byteOffset) * m_windowBytes;
    try {
        return new CqvBitmapMM_MMF_Mapping(this, start, qMin(m_windowBytes, m_fileBytes - start));
    } catch (...) {
        return nullptr;
    }
}

void CqvBitmapMM_MappedFile::releaseMapping(const CqvBitmapMM_TempData* window) const
{
    if (!window) return;
    SqvWindowSlot& slot = m_slots[window->getStart() / m_windowBytes];
    slot.releasedAt.store(++m_releaseClock, std::memory_order_relaxed);
    if (slot.users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (++m_releasedWindows <= releasedWindowLimit()) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    unmapReleasedBeyondLimit();
}

void CqvBitmapMM_MappedFile::unmapReleasedBeyondLimit() const
{
    const int limit = releasedWindowLimit();
    while (m_releasedWindows.load() > limit) {
        qint64 oldest = -1;
        for (qint64 i = 0; i < m_windowCount; ++i) {
            if (m_slots[i].users.load() != 0) continue;
            if (oldest < 0 || m_slots[i].releasedAt.load() < m_slots[oldest].releasedAt.load()) oldest = i;
        }
        if (oldest < 0) return;
        // Taken again meanwhile: look anew.
        int unused = 0;
        if (!m_slots[oldest].users.compare_exchange_strong(unused, -1)) continue;
        --m_releasedWindows;
        delete m_slots[oldest].window.exchange(nullptr);
    }
}
