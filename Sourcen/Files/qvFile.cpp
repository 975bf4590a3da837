#include "Files/qvFile.h"

#include "Base/qvLogFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

void CqvFile::reset()
{
    m_byteOrder = kByteOrderLittle;
    m_fileName.clear();
}

template<typename T>
T CqvFile::readOrdered(quint16 byteOrder)
{
    if (!isOpen()) return 0;
    const quint16 order = byteOrder != 0 ? byteOrder : m_byteOrder;
    unsigned char bytes[sizeof(T)];
    if (read(reinterpret_cast<char*>(bytes), qint64(sizeof(T))) != qint64(sizeof(T))) return 0;
    T value = 0;
    if (order == kByteOrderLittle) {
        for (int i = int(sizeof(T)) - 1; i >= 0; --i) value = T(value << 8) | bytes[i];
    } else {
        for (size_t i = 0; i < sizeof(T); ++i) value = T(value << 8) | bytes[i];
    }
    return value;
}

quint8 CqvFile::readUInt8()
{
    char byte = 0;
    return read(&byte, 1) == 1 ? quint8(byte) : 0;
}

quint16 CqvFile::readUInt16(quint16 byteOrder)
{
    return readOrdered<quint16>(byteOrder);
}

quint32 CqvFile::readUInt32(quint16 byteOrder)
{
    return readOrdered<quint32>(byteOrder);
}

quint64 CqvFile::readUInt64(quint16 byteOrder)
{
    return readOrdered<quint64>(byteOrder);
}

bool CqvFile::setByteOrder(quint16 byteOrder)
{
    if (!isOpen()) return false;
    if (byteOrder != kByteOrderLittle && byteOrder != kByteOrderBig) return false;
    m_byteOrder = byteOrder;
    return true;
}

bool CqvFile::isValidFilename(const QString& fileName)
{
    if (fileName.size() > 200) {
        qvDebug("CqvFile::isValidFilename: filename bigger than 200 characters");
        return false;
    }
    for (const char separator : {':', '/', '\\'}) {
        if (fileName.contains(QLatin1Char(separator))) {
            qvDebug("CqvFile::isValidFilename: filename contains \"%c\".", separator);
            return false;
        }
    }
    return true;
}

// Probes with an absolute path instead of changing the process's current folder, which other
// threads may rely on. The probe is a file of a random name that must not exist yet and is
// never reached through a link: a name known in advance could be planted as a link that sends
// the probe elsewhere.
bool CqvFile::isFolderWritable(const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isExecutable()) return false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray probe = QFile::encodeName(
            QDir(info.absoluteFilePath())
                .filePath(QStringLiteral(".qvprobe-%1")
                              .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))));
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

QString CqvFile::writeFailureCause(const QString& folder, qint64 bytes)
{
    const QByteArray encoded = QFile::encodeName(QFileInfo(folder).absoluteFilePath());
    struct stat status
    { };
    if (::stat(encoded.constData(), &status) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(status.st_mode)) return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    const QByteArray probe = encoded + "/.qvprobe-"
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    struct statvfs disk
    { };
    if (::statvfs(encoded.constData(), &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) <= bytes)
        return QString::fromLocal8Bit(std::strerror(ENOSPC));
    return QString();
}

// A copy, not a move: the file stays under its name until the new version replaces it, so a
// write that fails leaves the last good version in place and not only in the backup.
void CqvFile::createBackup(const QString& filePath)
{
    if (!QFileInfo::exists(filePath)) return;
    const QString backup = filePath + QStringLiteral(".bak");
    QFile::remove(backup);
    QFile::copy(filePath, backup);
}

QString CqvFile::readTextFile(const QString& filePath, qint64 maximumBytes)
{
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    if (file.size() > maximumBytes) {
        qvDebug(QStringLiteral("CqvFile::readTextFile : %1 is not read: %2 bytes, more than %3")
                    .arg(filePath)
                    .arg(file.size())
                    .arg(maximumBytes));
        return QString();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

bool CqvFile::renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link fails as well when the target exists.
    if (::link(source.constData(), target.constData()) != 0) return false;
    ::unlink(source.constData());
    return true;
}

// Never over an existing file; a change of letter case only goes through a temporary name in
// the same folder, as a case-insensitive file system sees the target as the source itself.
bool CqvFile::renameFile(const QString& source, const QString& target)
{
    if (renameWithoutReplacing(source, target)) return true;
    if (source.compare(target, Qt::CaseInsensitive) != 0) return false;
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/temprename_")
        + QString::number(QCoreApplication::applicationPid());
    if (!renameWithoutReplacing(source, temporary)) return false;
    if (renameWithoutReplacing(temporary, target)) return true;
    renameWithoutReplacing(temporary, source);
    return false;
}
