#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/statvfs.h>

// A file system of its own for a test, `bytes` large: a tmpfs mounted on `folder` (made when
// missing) while the object lives, and taken away after it, whatever is still open on it. It
// needs the right to mount (root, or a mount namespace of the test's own); where that is not
// given, isMounted() is false and why() says why, and the test is to skip.
class CqvSmallTmpfs
{
public:
    CqvSmallTmpfs(const QString& folder, qint64 bytes) : mPath(QDir(folder).absolutePath())
    {
        if (!QDir().mkpath(mPath)) {
            mWhy = QStringLiteral("cannot make %1").arg(mPath);
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        if (::mount("tmpfs", QFile::encodeName(mPath).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
            != 0) {
            mWhy = QStringLiteral("cannot mount a tmpfs on %1: %2")
                       .arg(mPath, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mMounted = true;
    }
    ~CqvSmallTmpfs()
    {
        if (mMounted) ::umount2(QFile::encodeName(mPath).constData(), MNT_DETACH);
    }
    CqvSmallTmpfs(const CqvSmallTmpfs&) = delete;
    CqvSmallTmpfs& operator=(const CqvSmallTmpfs&) = delete;

    bool isMounted() const { return mMounted; }
    // Fills the file system with one file, as far as it takes; removing the file frees the
    // room again.
    QString fill() const
    {
        const QString filler = mPath + QStringLiteral("/.filler");
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly)) return filler;
        const QByteArray block(64 * 1024, '\0');
        while (file.write(block) == block.size() && file.flush()) {
        }
        return filler;
    }
    QString why() const { return mWhy; }
    QString path() const { return mPath; }

    // The file system's size, its free bytes and the bytes in use, as statvfs gives them; -1
    // when it cannot be read.
    qint64 totalBytes() const
    {
        return figure([](const struct statvfs& s) { return qint64(s.f_blocks) * qint64(s.f_frsize); });
    }
    qint64 freeBytes() const
    {
        return figure([](const struct statvfs& s) { return qint64(s.f_bavail) * qint64(s.f_frsize); });
    }
    qint64 usedBytes() const
    {
        return figure(
            [](const struct statvfs& s) { return qint64(s.f_blocks - s.f_bfree) * qint64(s.f_frsize); });
    }

private:
    template<class F>
    qint64 figure(F of) const
    {
        struct statvfs disk;
        if (!mMounted || ::statvfs(QFile::encodeName(mPath).constData(), &disk) != 0) return -1;
        return of(disk);
    }

    QString mPath;
    QString mWhy;
    bool mMounted = false;
};
