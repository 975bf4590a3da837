/*
 * Hands out one shared thumbnail object per file path and keeps it alive by counted references.
 * The path index and the folder group hold one each, and keeping an object adds a third. Looking
 * up a path creates the object when needed, but only objectForFile() also requests its loading. No
 * lock protects the containers, so calls must not overlap across threads.
 */
#include "LightTable/qvZRXThumbnailFactory.h"

#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXThumbnailFactory::~CqvZRXThumbnailFactory()
{
    clear();
}

QStringList CqvZRXThumbnailFactory::nameFilters()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jp2"),
        QStringLiteral("*.jpf"), QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
        QStringLiteral("*.dng")};
}

// Each container gives back its own reference, so a kept object is normally released three times
// and any other twice. Emptying each container first means it never lists an object it has already
// released.
void CqvZRXThumbnailFactory::clear()
{
    const QList<CqvZRXThumbnailObj*> kept = m_keptObjects;
    m_keptObjects.clear();
    for (CqvZRXThumbnailObj* object : kept) object->release();
    const auto groups = m_objectsByDirectory;
    m_objectsByDirectory.clear();
    for (const QList<CqvZRXThumbnailObj*>& group : groups) {
        for (CqvZRXThumbnailObj* object : group) object->release();
    }
    const auto indexed = m_objectsByPath;
    m_objectsByPath.clear();
    for (CqvZRXThumbnailObj* object : indexed) object->release();
}

CqvZRXThumbnailObj* CqvZRXThumbnailFactory::findOrCreate(const QFileInfo& info)
{
    // For an unknown path this inserts a null slot, filled just below. It is a reference into the
    // hash, so the index must not change before the return.
    CqvZRXThumbnailObj*& slot = m_objectsByPath[info.filePath()];
    if (slot) return slot;
    slot = new CqvZRXThumbnailObj(info);
    // The first reference belongs to the index, this second one to the folder group.
    slot->retain();
    m_objectsByDirectory[slot->directoryPath()].append(slot);
    return slot;
}

CqvZRXThumbnailObj* CqvZRXThumbnailFactory::objectForFile(const QFileInfo& info, bool background)
{
    CqvZRXThumbnailObj* object = findOrCreate(info);
    if (object->needsLoading()) CqvZRXThumbnailObj::requestLoadOf(object, background);
    return object;
}

CqvZRXThumbnailObj* CqvZRXThumbnailFactory::objectForUrl(const QString& url)
{
    // Cuts off "file:" by its length: "file:/a/b.jpg" becomes "/a/b.jpg".
    const QFileInfo info(url.mid(5));
    if (!info.exists()) return nullptr;
    return findOrCreate(info);
}

void CqvZRXThumbnailFactory::preloadDirectory(const QDir& dir, bool background)
{
    if (!dir.exists()) return;
    const QFileInfoList entries = dir.entryInfoList(
        nameFilters(), QDir::Files | QDir::System | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) objectForFile(entry, background);
}

void CqvZRXThumbnailFactory::preloadSubdirectories(const QList<QFileInfo>& directories)
{
    for (const QFileInfo& directory : directories)
        preloadDirectory(QDir(directory.absoluteFilePath()), true);
}

void CqvZRXThumbnailFactory::releaseDirectory(const QDir& dir)
{
    const auto found = m_objectsByDirectory.find(dir.absolutePath());
    if (found == m_objectsByDirectory.end()) return;
    const QList<CqvZRXThumbnailObj*> group = found.value();
    m_objectsByDirectory.erase(found);
    QList<CqvZRXThumbnailObj*> keptMembers;
    for (CqvZRXThumbnailObj* object : group) {
        if (m_keptObjects.contains(object)) {
            // kept objects stay in their group, so the group's reference keeps pairing
            keptMembers.append(object);
            continue;
        }
        const QString key = object->fileInfo().filePath();
        // The index reference is given back only while the path still leads to this object;
        // otherwise the entry of another object would be removed.
        if (m_objectsByPath.value(key) == object) {
            m_objectsByPath.remove(key);
            object->release();
        }
        object->release();
    }
    if (!keptMembers.isEmpty()) m_objectsByDirectory.insert(dir.absolutePath(), keptMembers);
}

void CqvZRXThumbnailFactory::keepFile(const QString& path)
{
    keep(findOrCreate(QFileInfo(path)));
}

void CqvZRXThumbnailFactory::keep(CqvZRXThumbnailObj* object)
{
    if (!object || m_keptObjects.contains(object)) return;
    object->retain();
    m_keptObjects.append(object);
}

// Moves the index entry only. The folder group stays unchanged, which fits a rename within the
// same folder.
void CqvZRXThumbnailFactory::rekey(CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath)
{
    // the index entry holds the object's first reference: it moves, it is never duplicated
    if (oldPath == newPath || m_objectsByPath.value(oldPath) != object || m_objectsByPath.contains(newPath))
        return;
    m_objectsByPath.remove(oldPath);
    m_objectsByPath.insert(newPath, object);
}

QList<CqvZRXThumbnailObj*> CqvZRXThumbnailFactory::symLinkObjects() const
{
    QList<CqvZRXThumbnailObj*> links;
    for (CqvZRXThumbnailObj* object : m_objectsByPath) {
        if (object->fileInfo().isSymLink()) links.append(object);
    }
    return links;
}
