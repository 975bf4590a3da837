#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
std::unique_ptr<QTemporaryDir>& home()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void NqvTestEnv::setUpPrivateHome()
{
    if (home()) return;
    home() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/qvtest-XXXXXX");
    const QString root = home()->path();
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"}, {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CONFIG_HOME", "home/.config"}, {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}, {"TEMP", "tmp"}};
    for (const auto& f : folders) {
        const QString path = root + "/" + f.folder;
        QDir().mkpath(path);
        qputenv(f.variable, QFile::encodeName(path));
    }
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No test sees the machine's print queues or the user's default printer: the CUPS client asks
    // a scheduler socket that does not exist and reads its client.conf from an empty folder. A
    // test that prints to a queue starts a scheduler of its own (qvTestPrintQueue.h); only the
    // hand-run print check names a machine queue on purpose (QV_PRINT_QUEUE).
    if (!qEnvironmentVariableIsSet("QV_PRINT_QUEUE")) {
        QDir().mkpath(root + "/cups");
        qputenv("CUPS_SERVER", QFile::encodeName(root + "/cups/no-scheduler.sock"));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(root + "/cups"));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    // The user's session bus reaches the user's keyring and file manager: a test program works
    // without one, unless a test script gave it a bus (and a keyring) of its own.
    if (!qEnvironmentVariableIsSet("QV_SECRET_SERVICE_TEST")) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

QString NqvTestEnv::privateHome()
{
    return home() ? home()->path() : QString();
}

QString NqvTestEnv::dataFile(const QString& name)
{
    return QStringLiteral(QV_TEST_DATA_DIR) + "/" + name;
}

QByteArray NqvTestEnv::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool NqvTestEnv::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int NqvTestEnv::runTool(const QString& program, const QStringList& arguments, QString* output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList all = arguments;
    // A look into a database the program may be writing at that moment: sqlite3 would fail at
    // once on its lock ("database is locked", nothing printed); it waits for the lock instead.
    if (QFileInfo(program).fileName() == QLatin1String("sqlite3"))
        all = QStringList {QStringLiteral("-cmd"), QStringLiteral(".timeout %1").arg(NqvTestEnv::kPatienceMs)} + all;
    process.start(program, all);
    if (!process.waitForStarted(NqvTestEnv::kPatienceMs)) return -1;
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString NqvTestEnv::toolOutput(const QString& program, const QStringList& arguments, int* status, int timeoutMs)
{
    QString output;
    const int result = runTool(program, arguments, &output, timeoutMs);
    if (status) *status = result;
    return output;
}

bool NqvTestEnv::hasTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

qint64 NqvTestEnv::pagesOf(const QString& path)
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    return (QFileInfo(path).size() + page - 1) / page;
}

qint64 NqvTestEnv::cachedPages(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || size <= 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    // Mapping the file reads none of it; mincore only tells what is in memory.
    void* map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return -1;
    std::vector<unsigned char> resident(size_t(pagesOf(path)));
    qint64 cached = 0;
    if (::mincore(map, size_t(size), resident.data()) == 0)
        for (unsigned char page : resident) cached += page & 1;
    else
        cached = -1;
    ::munmap(map, size_t(size));
    return cached;
}

bool NqvTestEnv::dropFromCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool asked = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return asked && cachedPages(path) == 0;
}
