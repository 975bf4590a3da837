/*
 * Presents the images of the database singleton as files. The availability test and the file list
 * both rest on storedNames, which turns a database exception into an empty list, while createFile
 * loads one image's bytes into a memory buffer. Asynchronous listings run in a
 * CqvFilePathDBThread.
 */
#include "Files/qvFilePathDB.h"

#include "Base/qvException.h"
#include "Files/qvFilePathDBThread.h"
#include "Files/qvFileT.h"
#include "Files/qvImageDatabase.h"
#include "Files/qvSvgIcon.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <mutex>

namespace {
const QString kScheme = QStringLiteral("dtbs:");
} // namespace

QStringList CqvFilePathDB::storedNames()
{
    try {
        return CqvSingleton<CqvImageDatabase>::instance().listNames();
    } catch (const CqvExceptionBase&) {
        // the exception has logged why
        return QStringList();
    }
}

bool CqvFilePathDB::isAvailable() const
{
    return !storedNames().isEmpty();
}

QString CqvFilePathDB::getDisplayName() const
{
    return tr("Pasted images database");
}

CqvFilePathBase::PathList CqvFilePathDB::getDirectoryList(const QString&)
{
    return PathList();
}

CqvFilePathBase::PathList CqvFilePathDB::getFileList(const QString& path)
{
    PathList list;
    if (!isOwnPath(path)) return list;
    // An image stored as "shot1" is listed as the pair "dtbs:shot1" and "shot1".
    for (const QString& name : storedNames()) list.emplace_back(kScheme + name, name);
    return list;
}

QIcon CqvFilePathDB::getIcon(const QString& path)
{
    // Both icons are built on the first call and then kept; the standard icon needs the style of a
    // running QApplication.
    static const QIcon paste = NqvSvgIcon::createMultiSizeIcon(
        QStringLiteral(":/general/graphics/Allgemein/Buttons/paste_big.svg"));
    static const QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    return path == kScheme ? paste : folder;
}

SqvFileInfo CqvFilePathDB::getFileInfo(const QString&)
{
    return SqvFileInfo();
}

QUrl CqvFilePathDB::getUrl(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

CqvFile* CqvFilePathDB::createFile(const QString& path)
{
    // Static, so that loads through different path objects also wait for each other.
    static std::mutex mutex;
    std::lock_guard<std::mutex> locker(mutex);
    auto* file = new CqvFileT<QBuffer>;
    try {
        // Cuts off the five characters of the scheme unchecked: "dtbs:shot1" asks for "shot1". The
        // path must therefore be of this kind.
        file->setData(CqvSingleton<CqvImageDatabase>::instance().getImage(path.mid(5)));
    } catch (const CqvExceptionBase&) {
        // the exception has logged why; the image reads as empty
    }
    // The name keeps its scheme, and is set even when loading failed.
    file->setFileName(path);
    return file;
}

CqvFilePathBase* CqvFilePathDB::createNew() const
{
    return new CqvFilePathDB;
}

CqvFilePathThreadBase* CqvFilePathDB::createListingThread(const QString& path, bool isFileList)
{
    return new CqvFilePathDBThread(path, isFileList);
}
