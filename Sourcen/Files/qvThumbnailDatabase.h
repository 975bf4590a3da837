#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class CqvBitmapBase;
class CqvDatabaseConnections;
class CqvZRXThumbnailPreloadSet;
class QImage;
class QSqlQuery;

// The thumbnails of one image folder and the light table's attributes of its files, in the
// hidden SQLite file ".QVX_Thumbs.db" beside the images; "UnwriteableThumbDB.db" in the user's
// database folder takes its place where the folder's own cannot be used. Every caller makes its
// own object, opens it for one folder, works and deletes it; objects on several threads may
// work on one file at once.
class CqvThumbnailDatabase
{
public:
    // The thumbnails the image-file list stores stay within this many pixels in both directions.
    static constexpr int kThumbnailSide = 512;

    CqvThumbnailDatabase();
    ~CqvThumbnailDatabase();
    CqvThumbnailDatabase(const CqvThumbnailDatabase&) = delete;
    CqvThumbnailDatabase& operator=(const CqvThumbnailDatabase&) = delete;

    // `path` is "file:" + the database file's path; anything else means the shared database.
    // A folder that does not exist leaves the object as it was. With noFallback false a folder
    // database that cannot be used gives way to the shared one (long keys), and when that fails
    // too a CqvExceptionT<3> is thrown; with noFallback true the object stays closed.
    void openThumbnailDatabase(const QString& path, bool noFallback);
    bool isOpen() const;
    void close();

    // Scales the image to fit kThumbnailSide x kThumbnailSide and stores it with its resolution
    // adjusted.
    void createThumbnail(const QString& file, const CqvBitmapBase& bitmap);
    void saveThumbnailImage(const QString& file, const QImage& image);
    void saveZRXThumbnailImage(const QString& file, const QImage& image);
    // The same with the image already encoded by `encodeImage` (on the caller's thread).
    void saveZRXThumbnailImage(const QString& file, const QImage& image, const QByteArray& encoded);
    // The stored form of a thumbnail image.
    static QByteArray encodeImage(const QImage& image);
    // Replaces the file's row; keys become columns (keys other than letters, digits and "_"
    // are left out and logged).
    void saveThumbnailInfo(const QString& file, const CqvParameterSet& set);
    void saveZRXThumbnailAttributes(const QString& file, const CqvParameterSet& set);
    CqvParameterSet loadThumbnailInfo(const QString& file);
    CqvParameterSet loadThumbnailInfo(const QString& table, const QString& file);
    // `image` stays untouched when there is no thumbnail.
    void loadThumbnailImage(const QString& file, QImage& image);
    // The light table's rows of the file go; its "ThumbnailImage" row stays.
    void deleteThumbnail(const QString& file);
    void deleteThumbnails(const QStringList& files);
    void fileRenamed(const QString& oldFile, const QString& newFile);
    // The writes between the two go into one transaction, without the shared database's
    // fallback; commitBatch is false, and nothing of the batch stored, when one write failed.
    bool beginBatch();
    bool commitBatch();
    // One set per file found in the light table's tables; the caller owns them.
    QList<CqvZRXThumbnailPreloadSet*> preloadZRXThumbnails();

    void deleteThumbnailInfoFromTable(
        QSqlQuery& query, const QString& table, const QString& key, bool logFailure);
    void fileRenamedInZRX(QSqlQuery& query, const QString& table, const QString& oldKey,
        const QString& newKey, const QString& date, bool logFailure);

    // The row key of an image file.
    QString thumbnailKey(const QString& file) const;
    const QString& databasePath() const { return m_databasePath; }
    // Only letters, digits and "_" make a column name.
    static bool isValidColumnName(const QString& name);

private:
    bool takeConnection(const QString& databasePath, bool folderDatabase);
    // The shared database with long keys, in place of a folder's that failed.
    bool takeSharedConnection();
    // Runs a write; one that failed on a folder's database (logged by the write) runs once more
    // on the shared database when the open allowed the fallback.
    void writeWithFallback(const char* caller, const std::function<bool()>& write);
    // `encoded`, when given, is the image's stored form made beforehand.
    void saveImage(const QString& table, const QString& file, const QImage& image, bool shrink,
        const QByteArray& encoded = QByteArray());
    bool writeImage(
        const char* caller, const QString& table, const QString& file, const QByteArray& bytes, int rerender);
    void saveParameterSet(
        const char* caller, const QString& table, const QString& file, const CqvParameterSet& set);
    bool writeParameterSet(
        const char* caller, const QString& table, const QString& file, const CqvParameterSet& set);

    bool m_initialised = false;
    std::unique_ptr<CqvDatabaseConnections> m_connection;
    // Statements run only on a connection that opened and passed the checks.
    bool m_usable = false;
    QString m_connectionName;
    QString m_databasePath;
    bool m_longKeys = false;
    // A folder's database opened without noFallback: its failed writes go to the shared one.
    bool m_writesMayFallBack = false;
    bool m_inBatch = false;
    bool m_batchFailed = false;
};
