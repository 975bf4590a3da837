#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QImage>

#include <memory>

class CqvDatabaseConnections;
class QSqlDatabase;

// One row of a finished-results database as read: the thumbnail bytes (empty without one) and
// every other column whose name and text are both non-empty.
class CqvProcessedPreloadSet : public QObject
{
public:
    QByteArray thumbnail;
    CqvParameterSet attributes;
};

// The names that tell the two finished-results databases apart: the archive runs' of the
// scanning program and the finished jobs of the colour server.
struct SqvSACDatabaseNames
{
    static constexpr const char* logName = "CqvSACDatabase";
    // The update and delete lines of the archive runs spell the class this way.
    static constexpr const char* changeLogName = "CqvSACDataBase";
    static constexpr const char* loadAllName = "loadAllSACInfos";
    static constexpr const char* saveName = "saveSACAttributes";
    static constexpr const char* table = "SACAttributes";
    static constexpr const char* identificationColumn = "SACIdentification";
    static constexpr const char* thumbnailColumn = "SACThumbnail";
    static constexpr const char* stateColumn = "SACState";
    static constexpr const char* damagedWhat = "archive-run database";
};

struct SqvHotFolderDataBaseNames
{
    static constexpr const char* logName = "CqvHotFolderDataBase";
    static constexpr const char* changeLogName = "CqvHotFolderDataBase";
    static constexpr const char* loadAllName = "loadAllHotFolderInfos";
    static constexpr const char* saveName = "saveHotFolderAttributes";
    static constexpr const char* table = "HotFolderProcesses";
    static constexpr const char* identificationColumn = "HotFolderProcessIdentification";
    static constexpr const char* thumbnailColumn = "HotFolderProcessThumbnail";
    static constexpr const char* stateColumn = nullptr;
    static constexpr const char* damagedWhat = "finished-job database";
};

// A small SQLite file of finished results: a table whose declared key column "identification"
// is never written, one text column per attribute name (added the first time the name is used)
// and a thumbnail column holding JPEG bytes. Connections are per thread (WAL, mode 0600, a link
// in the file's place refused); a damaged file is moved aside and a fresh one made. Table and
// column names are quoted and only the program's own keys ([A-Za-z0-9_]+) become columns;
// values are always bound. Every operation but opening holds the object's mutex.
template<class Names>
class CqvProcessedDatabaseT
{
public:
    // `path` with or without the "file:" prefix; kept absolute.
    explicit CqvProcessedDatabaseT(const QString& path);
    ~CqvProcessedDatabaseT();
    CqvProcessedDatabaseT(const CqvProcessedDatabaseT&) = delete;
    CqvProcessedDatabaseT& operator=(const CqvProcessedDatabaseT&) = delete;

    const QString& path() const { return mPath; }
    bool isOpen();
    // The rows in the order of the query; the caller owns them. Empty on failure.
    QList<CqvProcessedPreloadSet*> loadAll();
    // One row, in one transaction with the columns it needs; a null image stores no thumbnail.
    bool saveAttributes(const CqvParameterSet& attributes, const QImage& thumbnail);
    // The state column of the rows with this identification (the archive runs only).
    bool updateItemState(const QString& identification, int state);
    void deleteEntries(const QStringList& identifications);

private:
    enum class EqvWrite { kDone, kBusy, kFailed };
    void open();
    // One try of a save in its own transaction; `error` tells why it failed.
    EqvWrite writeRow(QSqlDatabase& db, const QStringList& columns, const QVariantList& values, QString& error);

    QString mPath;
    std::unique_ptr<CqvDatabaseConnections> mConnections;
    QMutex mMutex;
};

class CqvSACDatabase : public CqvProcessedDatabaseT<SqvSACDatabaseNames>
{
public:
    using CqvProcessedDatabaseT::CqvProcessedDatabaseT;
    // "SACProcessed(<device>).db": the device name becomes part of a plain file name, so every
    // character that would leave the database folder or trouble a file system becomes "_".
    static QString fileNameForDevice(const QString& deviceName);
    QList<CqvProcessedPreloadSet*> loadAllSACInfos() { return loadAll(); }
    bool saveSACAttributes(const CqvParameterSet& attributes, const QImage& thumbnail)
    {
        return saveAttributes(attributes, thumbnail);
    }
};

// The colour server's finished jobs never change their state once stored.
class CqvHotFolderDataBase : private CqvProcessedDatabaseT<SqvHotFolderDataBaseNames>
{
public:
    using CqvProcessedDatabaseT::CqvProcessedDatabaseT;
    using CqvProcessedDatabaseT::deleteEntries;
    using CqvProcessedDatabaseT::isOpen;
    using CqvProcessedDatabaseT::path;
    QList<CqvProcessedPreloadSet*> loadAllHotFolderInfos() { return loadAll(); }
    bool saveHotFolderAttributes(const CqvParameterSet& attributes, const QImage& thumbnail)
    {
        return saveAttributes(attributes, thumbnail);
    }
    // Writes the row after the rows kept before it; a row that cannot be written now (the
    // disk full, the file locked for long) is kept in memory instead of lost. False when rows
    // are kept.
    bool saveHotFolderAttributesOrKeep(const CqvParameterSet& attributes, const QImage& thumbnail);
    // Writes the kept rows in their order, as far as it goes; true when none is left.
    bool writeKeptRows();
    int keptRowCount() const { return mKeptRows.size(); }

private:
    struct SqvKeptRow
    {
        CqvParameterSet attributes;
        QImage thumbnail;
    };
    QList<SqvKeptRow> mKeptRows;
};

using CqvSACPreloadSet = CqvProcessedPreloadSet;
using CqvHotFolderPreloadSet = CqvProcessedPreloadSet;
