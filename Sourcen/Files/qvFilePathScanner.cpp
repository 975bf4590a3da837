#include "Files/qvFilePathScanner.h"

#include "Files/qvFilePathScannerThread.h"
#include "Files/qvFileSD.h"
#include "Files/qvSystemIcons.h"

#include <QtCore/QFileInfo>

QString CqvFilePathScanner::getDisplayName() const
{
    return QObject::tr("All scanners");
}

CqvFilePathBase::PathList CqvFilePathScanner::scannerEntries(const std::vector<CqvScannerInfo>& scanners)
{
    PathList list;
    for (const CqvScannerInfo& scanner : scanners)
        list.emplace_back(QStringLiteral("scnr:") + scanner.deviceName, scanner.displayName);
    return list;
}

CqvFilePathBase::PathList CqvFilePathScanner::getDirectoryList(const QString&)
{
    return scannerEntries(m_scanners);
}

CqvFilePathBase::PathList CqvFilePathScanner::getFileList(const QString&)
{
    return scannerEntries(m_scanners);
}

QIcon CqvFilePathScanner::getIcon(const QString&)
{
    return NqvSystemIcons::icon(QFileIconProvider::File);
}

SqvFileInfo CqvFilePathScanner::getFileInfo(const QString& path)
{
    return SqvFileInfo(QFileInfo(path.mid(5)));
}

QUrl CqvFilePathScanner::getUrl(const QString& path)
{
    return QUrl::fromLocalFile(path.mid(5));
}

CqvFile* CqvFilePathScanner::createFile(const QString& path)
{
    if (!isOwnPath(path)) return nullptr;
    auto* file = new CqvFileSD;
    file->setFileName(path);
    return file;
}

void CqvFilePathScanner::setScannerList(const std::vector<CqvScannerInfo>& scanners)
{
    m_scanners = scanners;
}

CqvFilePathThreadBase* CqvFilePathScanner::createListingThread(const QString& path, bool isFileList)
{
    return new CqvFilePathScannerThread(path, isFileList, m_scanners);
}
