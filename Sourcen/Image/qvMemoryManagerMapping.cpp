/*
 * Maps one window of a store's file as shared memory, so that pixel writes go to the file itself.
 * A mapping that fails throws before the owner counts it. The destructor unmaps the window and
 * takes the count back.
 */
#include "Image/qvMemoryManagerMapping.h"

#include "Base/qvLogFile.h"
#include "Image/qvMemoryManagerFile.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
qint64 pageSize()
{
    static const qint64 size = ::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096;
    return size;
}
} // namespace

CqvBitmapMM_MMF_Mapping::CqvBitmapMM_MMF_Mapping(
    const CqvBitmapMM_MappedFile* owner, qint64 start, qint64 length)
    : CqvBitmapMM_TempData(owner, start, length)
{
    // With 4096-byte pages, start 10000 gives lead 1808 and mapStart 8192; the mapped length grows
    // by lead so that the window's end stays covered.
    const qint64 lead = start % pageSize();
    const qint64 mapStart = start - lead;
    void* base = MAP_FAILED;
    if (start >= 0 && length > 0)
        base = ::mmap(nullptr, std::size_t(length + lead), PROT_READ | PROT_WRITE, MAP_SHARED,
            owner->fileHandle(), off_t(mapStart));
    if (base == MAP_FAILED) {
        // Saved before the logging below can change errno; a range refused above never reached
        // mmap, so it reports EINVAL.
        const int error = (start >= 0 && length > 0) ? errno : EINVAL;
        qvDebug(QString::fromLocal8Bit(std::strerror(error)));
        qvDebug("CqvBitmapMM_MMF_Mapping: Failed to allocate mapping for %s at offset %llu with size %llu.",
            QFile::encodeName(owner->getFileName()).constData(), (unsigned long long)start,
            (unsigned long long)length);
        throw 4711;
    }
    // munmap needs this page-aligned base and the lengthened size, not m_address.
    m_mapBase = base;
    m_mapLength = std::size_t(length + lead);
    m_address = static_cast<unsigned char*>(base) + lead;
    ++owner->m_mappedWindows;
}

CqvBitmapMM_MMF_Mapping::~CqvBitmapMM_MMF_Mapping()
{
    if (!m_address) {
        qvDebug("CqvBitmapMM_MMF_Mapping: There was no mapping to free in file %s at offset %llu size %llu.",
            QFile::encodeName(m_owner->getFileName()).constData(), (unsigned long long)m_start,
            (unsigned long long)m_length);
        return;
    }
    ::munmap(m_mapBase, m_mapLength);
    --m_owner->m_mappedWindows;
}
