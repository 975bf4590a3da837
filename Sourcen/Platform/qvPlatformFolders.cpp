#include "Platform/qvPlatformFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// For a location without folders the result is an empty text.
QString firstLocation(QStandardPaths::StandardLocation location)
{
    const QStringList paths = QStandardPaths::standardLocations(location);
    return paths.isEmpty() ? QString() : paths.first();
}
} // namespace

QString NqvPlatform::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString NqvPlatform::desktopFolder()
{
    return firstLocation(QStandardPaths::DesktopLocation);
}

QString NqvPlatform::picturesFolder()
{
    return firstLocation(QStandardPaths::PicturesLocation);
}

QString NqvPlatform::documentsFolder()
{
    return firstLocation(QStandardPaths::DocumentsLocation);
}

QString NqvPlatform::findInstalledDataFolder(const QString& relativePath)
{
    return QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, relativePath, QStandardPaths::LocateDirectory);
}

QString NqvPlatform::tempFolder()
{
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

namespace {
// Whether `path` is a real folder of this user's, made private; a missing one is made so.
bool isOwnPrivateFolder(const QByteArray& path, bool create)
{
    // Making the folder first, instead of asking whether it exists, leaves no gap between the two.
    // EEXIST is no failure yet: the checks below judge what is there.
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    // lstat() does not follow a link, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    // 0077 covers the rights of group and others: 0755 leaves 0055 and needs the chmod, 0700
    // leaves 0 and is kept.
    return (info.st_mode & 0077) == 0 || ::chmod(path.constData(), 0700) == 0;
}
} // namespace

QString NqvPlatform::privateFolder(const QString& base, const QString& name)
{
    // The stand-ins made so far, by the folder they stand in for.
    static std::mutex mutex;
    static std::map<QString, QString> standIns;

    if (base.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))) return QString();
    const QString wanted = QDir::cleanPath(QDir(base).absolutePath() + QLatin1Char('/') + name);
    if (isOwnPrivateFolder(QFile::encodeName(wanted), true)) return wanted;

    std::lock_guard<std::mutex> lock(mutex);
    const auto known = standIns.find(wanted);
    if (known != standIns.end() && isOwnPrivateFolder(QFile::encodeName(known->second), false))
        return known->second;
    QByteArray pattern = QFile::encodeName(wanted + QStringLiteral("-XXXXXX"));
    // mkdtemp() writes the chosen name over the X's in the buffer and creates the folder with mode
    // 0700.
    if (!::mkdtemp(pattern.data())) return QString();
    const QString made = QFile::decodeName(pattern);
    standIns[wanted] = made;
    return made;
}

QString NqvPlatform::userColourProfileFolder()
{
    const QString data = userDataFolder();
    // Without this check an empty data folder would turn into "/icc" at the root.
    if (data.isEmpty()) return QString();
    const QString folder = data + QStringLiteral("/icc");
    QDir().mkpath(folder);
    return folder;
}

QStringList NqvPlatform::systemColourProfileFolders()
{
    QStringList folders;
    for (const char* path : {"/usr/share/color/icc", "/usr/local/share/color/icc"}) {
        const QString folder = QString::fromLatin1(path);
        if (QFileInfo(folder).isDir()) folders << folder;
    }
    return folders;
}

QString NqvPlatform::displayProfilePath()
{
    // A default QSettings finds its file by the application's organization and name, so those must
    // be set before this call.
    return QSettings().value(QStringLiteral("Colour/DisplayProfile")).toString();
}
