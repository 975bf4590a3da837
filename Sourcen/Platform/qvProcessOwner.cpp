#include "Platform/qvProcessOwner.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace {
const char* const kOwnerAttribute = "user.qv.owner";
constexpr int kMarkVersion = 1;

QByteArray readProcFile(const QByteArray& path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// Ticks since boot at which the process started (field 22 of its stat line; the command name
// before it may hold blanks and parentheses, so fields count from the last ')'); empty when the
// process is gone.
QByteArray startTicks(qint64 pid)
{
    const QByteArray stat = readProcFile("/proc/" + QByteArray::number(pid) + "/stat");
    const int end = stat.lastIndexOf(')');
    if (end < 0) return QByteArray();
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // the state is field 3, so field 22 is the 20th after the name
    return fields.size() > 19 ? fields[19] : QByteArray();
}

QByteArray bootId()
{
    return readProcFile("/proc/sys/kernel/random/boot_id").trimmed();
}

QByteArray ownMark()
{
    static const QByteArray mark = QByteArray::number(kMarkVersion) + ' ' + bootId() + ' '
        + QByteArray::number(qint64(::getpid())) + ' ' + startTicks(::getpid());
    return mark;
}

// The program file's name as the kernel tells it; a program replaced on disk while running
// reads "name (deleted)". `error` is the errno of a link that cannot be read, else 0.
QByteArray programName(const QByteArray& exeLink, int& error)
{
    char buffer[4096];
    const ssize_t length = ::readlink(exeLink.constData(), buffer, sizeof buffer);
    error = length < 0 ? errno : 0;
    if (length < 0) return QByteArray();
    QByteArray name(buffer, int(length));
    if (name.endsWith(" (deleted)")) name.chop(10);
    return name.mid(name.lastIndexOf('/') + 1);
}

// This program's name and those of the system's programs that save images. The kernel keeps
// the first 15 bytes of a name as the process's command name.
bool isSystemProgramName(const QByteArray& name)
{
    static const QByteArray own = readProcFile("/proc/self/comm").trimmed();
    for (const QByteArray& program : {own, QByteArray("Velmora8_64"), QByteArray("Kelvara")})
        if (!program.isEmpty() && name.left(15) == program.left(15)) return true;
    return false;
}

// The file name of the library this code is part of.
QByteArray coreLibraryName()
{
    Dl_info info {};
    if (::dladdr(reinterpret_cast<void*>(&NqvProcessOwner::mayBeOwnProgram), &info) == 0 || !info.dli_fname)
        return QByteArray();
    const QByteArray path(info.dli_fname);
    return path.mid(path.lastIndexOf('/') + 1);
}
} // namespace

namespace NqvProcessOwner {
bool markOwned(int fd)
{
    const QByteArray mark = ownMark();
    return ::fsetxattr(fd, kOwnerAttribute, mark.constData(), size_t(mark.size()), 0) == 0;
}

EqvOwner ownerOf(int fd)
{
    char buffer[256];
    const ssize_t length = ::fgetxattr(fd, kOwnerAttribute, buffer, sizeof buffer);
    if (length <= 0) return EqvOwner::kUnknown;
    const QList<QByteArray> fields = QByteArray(buffer, int(length)).split(' ');
    bool numeric = false;
    const qint64 pid = fields.value(2).toLongLong(&numeric);
    if (fields.size() != 4 || fields[0].toInt() != kMarkVersion || !numeric || pid <= 0)
        return EqvOwner::kUnknown;
    // Another boot, or the id taken by a process started at another time: the maker is gone.
    if (fields[1] != bootId()) return EqvOwner::kGone;
    const QByteArray started = startTicks(pid);
    return !started.isEmpty() && started == fields[3] ? EqvOwner::kRunning : EqvOwner::kGone;
}

bool mayBeOwnProgram(qint64 pid)
{
    if (pid <= 0) return false;
    if (pid == qint64(::getpid())) return true;
    const QByteArray folder = "/proc/" + QByteArray::number(pid);
    // The folder belongs to the process's user: another user's process is no program of this
    // user's at work.
    struct stat status
    { };
    if (::stat(folder.constData(), &status) != 0 || status.st_uid != ::geteuid()) return false;
    int error = 0;
    const QByteArray program = programName(folder + "/exe", error);
    // no program at all: a zombie or a kernel thread
    if (error == ENOENT) return false;
    // Kept from being looked at (a process of another namespace, or one that forbids it): its
    // name alone tells.
    if (error != 0) {
        const QByteArray name = readProcFile(folder + "/comm").trimmed();
        return name.isEmpty() || isSystemProgramName(name);
    }
    if (isSystemProgramName(program)) return true;
    static const QByteArray library = coreLibraryName();
    if (library.isEmpty()) return true;
    QFile maps(QString::fromLatin1(folder + "/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return QFileInfo::exists(QString::fromLatin1(folder));
    return maps.readAll().contains('/' + library + '\n');
}
} // namespace NqvProcessOwner
