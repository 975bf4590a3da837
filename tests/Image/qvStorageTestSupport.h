#pragma once

#include "Image/qvBitmapMemory.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>

#include <sys/resource.h>

// Helpers of the row storage tests.
namespace NqvStorageTest {
// The temporary bitmap files present now.
inline QStringList tempFiles()
{
    return QDir(NqvBitmapMemory::temporaryFolder()).entryList({QStringLiteral("qv*.tmp")}, QDir::Files);
}

// The address space this process takes now, in bytes (0 when unknown).
inline qint64 addressSpaceBytes()
{
    for (const QByteArray& line : NqvTestEnv::readFile(QStringLiteral("/proc/self/status")).split('\n'))
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// A soft resource limit of the process for the life of the object; the old one comes back after.
class CqvSoftLimit
{
public:
    CqvSoftLimit(int resource, qint64 bytes) : m_resource(resource)
    {
        m_set = ::getrlimit(m_resource, &m_saved) == 0;
        struct rlimit limited = m_saved;
        limited.rlim_cur = rlim_t(bytes);
        m_set = m_set && ::setrlimit(m_resource, &limited) == 0;
    }
    ~CqvSoftLimit()
    {
        if (m_set) ::setrlimit(m_resource, &m_saved);
    }
    bool isSet() const { return m_set; }

    CqvSoftLimit(const CqvSoftLimit&) = delete;
    CqvSoftLimit& operator=(const CqvSoftLimit&) = delete;

private:
    int m_resource;
    struct rlimit m_saved;
    bool m_set = false;
};
} // namespace NqvStorageTest
