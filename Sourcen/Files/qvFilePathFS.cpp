#include "Files/qvFilePathFS.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Files/qvFileFS.h"
#include "Files/qvFilePathFSThread.h"
#include "Files/qvSystemIcons.h"

#include <QtCore/QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const QString kScheme = QStringLiteral("file:");

// The file-system path behind `path`. Only "file:" is taken off: a path without it would lose
// its first five characters and name another, relative file, so it is refused with a log line.
bool localPathOf(const QString& path, const char* operation, QString& local)
{
    if (path.startsWith(kScheme)) {
        local = path.mid(kScheme.size());
        return true;
    }
    qvDebug(QStringLiteral("CqvFilePathFS::%1 : not a file path: ").arg(QLatin1String(operation)) + path);
    return false;
}

// One listed name of a folder: lower-cased for the order, and the type that the folder read gave
// (DT_UNKNOWN where the file system does not tell).
struct SqvFolderEntry
{
    QString key;
    QString name;
    unsigned char type;
};

// The names of one folder in QDir's order by name without regard to case, hidden ones (and "."
// and "..") left out. Linux names are bytes: a name that is not valid in the file-name encoding
// would be listed under a path that opens nothing, or another file, so it is left out and counted
// in `undecodable`. One read of the folder serves the names and their types, so the listings stat
// only links and entries of unknown type (and what they describe).
std::vector<SqvFolderEntry> readFolder(const QString& folder, int& undecodable)
{
    std::vector<SqvFolderEntry> entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray raw = QByteArray::fromRawData(entry->d_name, int(std::strlen(entry->d_name)));
        if (raw.startsWith('.')) continue;
        const QString name = QFile::decodeName(raw);
        if (name.contains(QChar::ReplacementCharacter) && QFile::encodeName(name) != raw) {
            ++undecodable;
            continue;
        }
        entries.push_back({name.toLower(), name, entry->d_type});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const SqvFolderEntry& a, const SqvFolderEntry& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name < b.name;
    });
    return entries;
}

// Calls visit(name, absolute path, info) for the files (or the folders) of one folder, in name
// order; links count by their final target, whose path is then the entry's. FIFOs, sockets,
// devices, dangling links and loops are neither. `info` describes the target when `withInfo` is
// set or the entry had to be looked at; one QFileInfo serves the whole folder.
template<class Visit>
void visitFolder(const QString& local, bool wantFolders, bool withInfo, Visit visit)
{
    const QString folder = QDir(local).absolutePath();
    int undecodable = 0;
    const std::vector<SqvFolderEntry> entries = readFolder(folder, undecodable);
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const unsigned char wantedType = wantFolders ? DT_DIR : DT_REG;
    QFileInfo info;
    for (const SqvFolderEntry& entry : entries) {
        const QString path = prefix + entry.name;
        if (entry.type == wantedType) {
            if (withInfo) info.setFile(path);
            visit(entry.name, path, info);
            continue;
        }
        if (entry.type != DT_LNK && entry.type != DT_UNKNOWN) continue;
        info.setFile(path);
        CqvFilePathFS::followLinks(info);
        if (wantFolders ? info.isDir() : info.isFile()) visit(entry.name, info.absoluteFilePath(), info);
    }
    if (undecodable > 0)
        qvDebug(QStringLiteral("CqvFilePathFS : %1 entries of %2 left out, their names are not valid in the "
                               "file-name encoding")
                    .arg(undecodable)
                    .arg(folder));
}

// Whether the folder is one of the roots that stand in for drives. Only a folder on another
// device than its parent can be a mount point, so the mount table is read for those alone.
bool isVolumeRoot(const QString& local)
{
    struct stat own, parent;
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(local));
    if (::stat(encoded.constData(), &own) != 0 || !S_ISDIR(own.st_mode)) return false;
    if (encoded != "/" && ::stat((encoded + "/..").constData(), &parent) == 0 && parent.st_dev == own.st_dev)
        return false;
    const QString path = kScheme + QString::fromLocal8Bit(encoded);
    for (const auto& root : NqvSystem::getVolumes())
        if (root.first == path) return true;
    return false;
}
} // namespace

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
    if (wantFolders && path.size() == kScheme.size()) return NqvSystem::getVolumes();
    visitFolder(path.mid(kScheme.size()), wantFolders, false,
        [&](const QString& name, const QString& absolutePath, const QFileInfo&) {
            list.emplace_back(kScheme + absolutePath, name);
        });
    return list;
}

qvFileInfoList CqvFilePathFS::listRecords(const QString& path, bool isFileList)
{
    qvFileInfoList list;
    SqvFileInfo record;
    if (!path.startsWith(kScheme)) return list;
    if (path.size() == kScheme.size()) {
        for (const auto& root : NqvSystem::getVolumes()) {
            record.clear();
            record.name = root.second;
            list.emplace_back(root.first, record);
        }
        return list;
    }
    visitFolder(path.mid(kScheme.size()), !isFileList, true,
        [&](const QString&, const QString& absolutePath, const QFileInfo& target) {
            const SqvFileInfo found(target);
            record.name = found.name;
            record.size = found.size;
            record.dateTime = found.dateTime;
            list.emplace_back(kScheme + absolutePath, record);
        });
    return list;
}

QIcon CqvFilePathFS::getIcon(const QString& path)
{
    if (path == kScheme) return NqvSystemIcons::icon(QFileIconProvider::Computer);
    QString local;
    if (!localPathOf(path, "getIcon", local)) return NqvSystemIcons::icon(QFileIconProvider::File);
    if (isVolumeRoot(local)) return NqvSystemIcons::icon(QFileIconProvider::Drive);
    return NqvSystemIcons::icon(QFileInfo(local));
}

SqvFileInfo CqvFilePathFS::getFileInfo(const QString& path)
{
    QString local;
    if (!localPathOf(path, "getFileInfo", local)) return SqvFileInfo();
    return SqvFileInfo(QFileInfo(local));
}

QUrl CqvFilePathFS::getUrl(const QString& path)
{
    QString local;
    if (!localPathOf(path, "getUrl", local)) return QUrl();
    return QUrl::fromLocalFile(local);
}

CqvFile* CqvFilePathFS::createFile(const QString& path)
{
    auto* file = new CqvFileFS;
    QString local;
    if (path.size() > kScheme.size() && localPathOf(path, "createFile", local)) {
        file->QFile::setFileName(local);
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
