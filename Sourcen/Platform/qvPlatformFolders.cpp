#include "Platform/qvPlatformFolders.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {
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

QString NqvPlatform::userColourProfileFolder()
{
    const QString data = userDataFolder();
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
    return QSettings().value(QStringLiteral("Colour/DisplayProfile")).toString();
}
