#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvZRXThumbnailObj;

// Creates the light table's thumbnail objects, finds them again by path, groups them by
// directory and keeps the ones the scanning view is about to open. Used on the GUI thread only.
class CqvZRXThumbnailFactory : public CqvSingleton<CqvZRXThumbnailFactory>
{
    friend class CqvSingleton<CqvZRXThumbnailFactory>;

public:
    ~CqvZRXThumbnailFactory();

    // The name patterns of listed files (case-insensitive); the light-table controller's.
    static QStringList nameFilters();

    CqvZRXThumbnailObj* objectForFile(const QFileInfo& info, bool background);
    CqvZRXThumbnailObj* objectForUrl(const QString& url);
    void preloadDirectory(const QDir& dir, bool background);
    void preloadSubdirectories(const QList<QFileInfo>& directories);
    void releaseDirectory(const QDir& dir);
    void keepFile(const QString& path);
    void keep(CqvZRXThumbnailObj* object);
    void rekey(CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath);
    QList<CqvZRXThumbnailObj*> symLinkObjects() const;
    CqvZRXThumbnailObj* find(const QString& path) const { return m_objectsByPath.value(path); }
    // Every index emptied and every reference the factory holds released.
    void clear();

private:
    CqvZRXThumbnailFactory() = default;
    CqvZRXThumbnailObj* findOrCreate(const QFileInfo& info);

    QHash<QString, CqvZRXThumbnailObj*> m_objectsByPath;
    QHash<QString, QList<CqvZRXThumbnailObj*>> m_objectsByDirectory;
    QList<CqvZRXThumbnailObj*> m_keptObjects;
};
