#include "Kelvara/qvHotFolderJobNote.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString notesFolder()
{
    return plainFilePath(NqvSystem::getFolderPath(NqvSystem::kFolderDatabase)) + QStringLiteral("/HotFolderJobs");
}

const char kSuffix[] = ".job";
// A note while it is written: never listed as a note.
const char kDraftSuffix[] = ".job-draft";
// A draft older than this was left by a kill in the middle of its write.
constexpr qint64 kAbandonedDraftSeconds = 600;

bool statOf(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}
} // namespace

bool SqvHotFolderJobNote::write()
{
    const QString folder = notesFolder();
    QDir().mkpath(folder);
    const QByteArray text = "HotFolderName=" + hotFolderName.toUtf8() + "\nSourcePath=" + sourcePath.toUtf8()
        + "\nSourceDevice=" + QByteArray::number(sourceDevice) + "\nSourceInode=" + QByteArray::number(sourceInode)
        + "\nSourceSize=" + QByteArray::number(sourceSize) + "\nResultPath=" + resultPath.toUtf8() + "\n";
    const auto fail = [this, &folder](int why) {
        qvDebug(QStringLiteral("SqvHotFolderJobNote::write: Error: cannot note the job of %1 in %2: %3")
                    .arg(sourcePath, folder, QString::fromLocal8Bit(std::strerror(why))));
        return false;
    };
    // Written and synced under a name no reader lists, then renamed into place in one step:
    // other jobs read the notes at any moment, and one that met a note still being written
    // would take it for one a kill cut short and remove it.
    const QString draft = folder + QLatin1Char('/') + QString::number(QRandomGenerator::system()->generate64(), 16)
        + QLatin1String(kDraftSuffix);
    const QByteArray encodedDraft = QFile::encodeName(draft);
    const int fd = ::open(encodedDraft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(errno);
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    const int why = errno;
    ::close(fd);
    if (!written) {
        ::unlink(encodedDraft.constData());
        return fail(why);
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString path = folder + QLatin1Char('/')
            + QString::number(QRandomGenerator::system()->generate64(), 16) + QLatin1String(kSuffix);
        const QByteArray encoded = QFile::encodeName(path);
        // Never over another job's note; a file system without the exclusive rename makes the
        // name as a second link, which fails as well where the name is taken.
        int renamed = ::renameat2(AT_FDCWD, encodedDraft.constData(), AT_FDCWD, encoded.constData(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL && ::link(encodedDraft.constData(), encoded.constData()) == 0) {
            ::unlink(encodedDraft.constData());
            renamed = 0;
        }
        if (renamed == 0) {
            notePath = path;
            return true;
        }
        if (errno != EEXIST) break;
    }
    const int renameWhy = errno;
    ::unlink(encodedDraft.constData());
    return fail(renameWhy);
}

void SqvHotFolderJobNote::remove()
{
    if (notePath.isEmpty()) return;
    QFile::remove(notePath);
    notePath.clear();
}

QList<SqvHotFolderJobNote> SqvHotFolderJobNote::notesOf(const QString& hotFolderName)
{
    QList<SqvHotFolderJobNote> notes;
    const QDir folder(notesFolder());
    // A kill during a write leaves its draft; drafts being written now are far younger.
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-kAbandonedDraftSeconds);
    for (const QFileInfo& draft :
        folder.entryInfoList({QLatin1String("*") + QLatin1String(kDraftSuffix)}, QDir::Files | QDir::NoSymLinks))
        if (draft.lastModified().toUTC() < abandoned) QFile::remove(draft.absoluteFilePath());
    for (const QString& name : folder.entryList({QStringLiteral("*.job")}, QDir::Files | QDir::NoSymLinks)) {
        QFile file(folder.filePath(name));
        // A note is a few hundred bytes; anything far larger is none of ours.
        if (file.size() > 65536 || !file.open(QIODevice::ReadOnly)) continue;
        SqvHotFolderJobNote note;
        note.notePath = file.fileName();
        int fields = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            if (equals <= 0) continue;
            const QByteArray key = line.left(equals);
            const QByteArray value = line.mid(equals + 1);
            ++fields;
            if (key == "HotFolderName") note.hotFolderName = QString::fromUtf8(value);
            else if (key == "SourcePath") note.sourcePath = QString::fromUtf8(value);
            else if (key == "SourceDevice") note.sourceDevice = value.toULongLong();
            else if (key == "SourceInode") note.sourceInode = value.toULongLong();
            else if (key == "SourceSize") note.sourceSize = value.toLongLong();
            else if (key == "ResultPath") note.resultPath = QString::fromUtf8(value);
            else --fields;
        }
        if (fields != 6) {
            // Damaged on its disk: no job can be finished from it.
            file.remove();
            continue;
        }
        if (hotFolderName.isEmpty() || note.hotFolderName == hotFolderName) notes.append(note);
    }
    return notes;
}

void SqvHotFolderJobNote::removeFiledMarksOf(quint64 device, quint64 inode)
{
    for (SqvHotFolderJobNote note : notesOf(QString()))
        if (note.isFiledMark() && note.isOfSource(device, inode)) note.remove();
}

bool SqvHotFolderJobNote::sourceIsThere() const
{
    struct stat status
    { };
    return statOf(sourcePath, status) && quint64(status.st_dev) == sourceDevice && quint64(status.st_ino) == sourceInode
        && qint64(status.st_size) == sourceSize;
}

bool SqvHotFolderJobNote::resultIsWhole() const
{
    struct stat status
    { };
    // The reservation is empty; the writer renames its finished file over it in one step.
    return statOf(resultPath, status) && status.st_size > 0;
}
