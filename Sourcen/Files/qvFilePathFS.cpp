#include "Files/qvFilePathFS.h"

#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Files/qvFileFS.h"
#include "Files/qvFilePathFSThread.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtWidgets/QFileIconProvider>

void CqvFilePathFS::followLinks(QFileInfo& info)
{
    for (int step = 0; step < 64 && info.isSymLink(); ++step) info.setFile(info.symLinkTarget());
}

QString CqvFilePathFS::getDisplayName() const
{
    return QObject::tr("MyComputer");
}

CqvFilePathBase::PathList CqvFilePathFS::getDirectoryList(const QString& path)
{
    return listSynchronously(path, true);
}

CqvFilePathBase::PathList CqvFilePathFS::getFileList(const QString& path)
{
    return listSynchronously(path, false);
}

CqvFilePathBase::PathList CqvFilePathFS::listSynchronously(const QString& path, bool wantFolders)
{
    PathList list;
    if (!isOwnPath(path)) return list;
    if (wantFolders && path.size() == 5) return NqvSystem::getVolumes();
    QDir dir(stripFilePrefix(path));
    dir.setFilter(wantFolders ? kFolderFilter : kFileFilter);
    QFileInfo info;
    for (const QString& entry : dir.entryList()) {
        info.setFile(dir, entry);
        const QString displayName = info.fileName();
        followLinks(info);
        if (wantFolders ? !info.isDir() : !info.isFile()) continue;
        list.emplace_back(QStringLiteral("file:") + info.absoluteFilePath(), displayName);
    }
    return list;
}

QIcon CqvFilePathFS::getIcon(const QString& path)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    static QFileIconProvider provider;
    if (path == getScheme()) return provider.icon(QFileIconProvider::Computer);
    return provider.icon(QFileInfo(stripFilePrefix(path)));
}

SqvFileInfo CqvFilePathFS::getFileInfo(const QString& path)
{
    return SqvFileInfo(QFileInfo(stripFilePrefix(path)));
}

QUrl CqvFilePathFS::getUrl(const QString& path)
{
    return QUrl::fromLocalFile(stripFilePrefix(path));
}

CqvFile* CqvFilePathFS::createFile(const QString& path)
{
    auto* file = new CqvFileFS;
    if (path.size() > 5) {
        file->QFile::setFileName(stripFilePrefix(path));
        file->CqvFile::setFileName(path);
    }
    return file;
}

CqvFilePathBase* CqvFilePathFS::createNew() const
{
    return new CqvFilePathFS;
}

CqvFilePathThreadBase* CqvFilePathFS::createListingThread(const QString& path, bool isFileList)
{
    return new CqvFilePathFSThread(path, isFileList);
}
