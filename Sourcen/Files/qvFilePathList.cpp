#include "Files/qvFilePathList.h"

#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathDB.h"
#include "Files/qvFilePathFS.h"
#include "Files/qvFilePathFactoryBase.h"
#include "Files/qvFilePathRecent.h"
#include "Files/qvFilePathScanner.h"

#include <memory>

namespace {
CqvEngineList::FolderListing listProfileFolder(const QString& folder, bool files)
{
    const CqvFilePathList& registry = CqvSingleton<CqvFilePathList>::instance();
    return files ? registry.getFileList(folder) : registry.getDirectoryList(folder);
}

// The colour layer below walks its profile folders through these listings.
const bool profileListingHandedDown = (CqvEngineList::setFolderLister(&listProfileFolder), true);
} // namespace

CqvFilePathList::CqvFilePathList()
{
    m_factories.insert(QStringLiteral("file:"), new CqvFilePathFactoryBaseT<CqvFilePathFS>);
    m_factories.insert(QStringLiteral("dtbs:"), new CqvFilePathFactoryBaseT<CqvFilePathDB>);
    m_factories.insert(QStringLiteral("rcnt:"), new CqvFilePathFactoryBaseT<CqvFilePathRecent>);
    // the colour server drives no scanner: there "scnr:" falls back to the file system
    if (!NqvSystem::isColourServerProgram())
        m_factories.insert(QStringLiteral("scnr:"), new CqvFilePathFactoryBaseT<CqvFilePathScanner>);
}

CqvFilePathList::~CqvFilePathList()
{
    qDeleteAll(m_factories);
    m_factories.clear();
    m_runningListings.clear();
}

CqvFilePathBase* CqvFilePathList::getPathKind(const QString& path) const
{
    const QString scheme = path.left(5);
    if (isRegisteredScheme(scheme)) return m_factories.value(scheme)->create();
    return new CqvFilePathFS;
}

CqvFile* CqvFilePathList::createFilePath(const QString& path, bool) const
{
    const std::unique_ptr<CqvFilePathBase> kind(getPathKind(path));
    return kind->createFile(path);
}

CqvFilePathBase::PathList CqvFilePathList::getDirectoryList(const QString& path) const
{
    const std::unique_ptr<CqvFilePathBase> kind(getPathKind(path));
    return kind->getDirectoryList(path);
}

CqvFilePathBase::PathList CqvFilePathList::getFileList(const QString& path) const
{
    const std::unique_ptr<CqvFilePathBase> kind(getPathKind(path));
    return kind->getFileList(path);
}

CqvFilePathBase::PathList CqvFilePathList::getScannerFileList(
    const QString& path, const std::vector<CqvScannerInfo>& scanners) const
{
    const std::unique_ptr<CqvFilePathBase> kind(getPathKind(path));
    kind->setScannerList(scanners);
    return kind->getFileList(path);
}

SqvFileInfo CqvFilePathList::getFileInfo(const QString& path) const
{
    const std::unique_ptr<CqvFilePathBase> kind(getPathKind(path));
    return kind->getFileInfo(path);
}

bool CqvFilePathList::isRegisteredScheme(const QString& scheme) const
{
    return m_factories.contains(scheme);
}

void CqvFilePathList::slotFinished()
{
    QObject* from = sender();
    if (!from) return;
    auto it = m_runningListings.find(from);
    if (it == m_runningListings.end()) return;
    CqvFilePathBase* kind = it.value();
    m_runningListings.erase(it);
    kind->deleteLater();
}
