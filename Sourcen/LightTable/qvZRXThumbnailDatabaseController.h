#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

class CqvThumbnailDatabase;
class CqvZRXThumbnailObj;
class CqvZRXThumbnailPreloadSet;

// Reads the stored thumbnails and light-table attributes of a folder from its ".QVX_Thumbs.db"
// into a cache per directory, hands them to the thumbnail objects, drops rows that no longer
// match their file and carries renames into cache and database. Stored rows are treated as
// outside input: every value is checked before an object takes it.
class CqvZRXThumbnailDatabaseController : public CqvSingleton<CqvZRXThumbnailDatabaseController>
{
    friend class CqvSingleton<CqvZRXThumbnailDatabaseController>;

public:
    ~CqvZRXThumbnailDatabaseController();

    void loadDirectory(const QString& directoryPath);
    void loadThumbnail(CqvZRXThumbnailObj* object);
    // A copy the caller owns, or null.
    CqvZRXThumbnailPreloadSet* preloadSet(const CqvZRXThumbnailObj* object);
    void dropRow(const CqvZRXThumbnailObj* object);
    void releaseDirectory(const QDir& dir);
    void fileRenamed(const CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath);
    // Opened for the folder's ".QVX_Thumbs.db" (or the shared one); null when neither opens.
    // The caller closes and deletes it.
    CqvThumbnailDatabase* openDatabase(const QString& directoryPath);
    bool isCached(const QString& directoryPath) const;

private:
    CqvZRXThumbnailDatabaseController() = default;

    using Rows = QHash<QString, CqvZRXThumbnailPreloadSet*>;
    QHash<QString, Rows> m_directoryCaches;
    mutable QReadWriteLock m_lock;
};
