#pragma once

#include "Base/qvDatabaseConnections.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <mutex>
#include <string>

class QSqlDatabase;

// The store of the user's settings: the SQLite database "Prefs.db" in the preferences folder,
// one table per settings group, one text column per setting, the current values in the row
// with id 101 and, for groups written with history, four older versions in rows 102 to 105.
// Any thread may use the store: each thread gets its own connection to the file (Qt SQL
// connections belong to the thread that opened them) and every operation runs under one
// mutex. The GUI thread waits only briefly for a database that another process holds; the
// operations say when they were kept out, so that "busy" is never taken for "never written".
// Groups and keys are names of tables and columns, which SQLite compares without letter case:
// a name that would meet another one only by case, or the row column "id", is refused rather
// than merged.
class CqvPreferences : public CqvSingleton<CqvPreferences>
{
    friend class CqvSingleton<CqvPreferences>;

public:
    // A store on another database file (tools and tests); the connections of its threads are
    // named after `connectionName`.
    CqvPreferences(const QString& databaseFile, const QString& connectionName);
    ~CqvPreferences();

    enum class EqvResult
    {
        kOk,
        kBusy, // another connection or process holds the database: nothing was read or stored
        kFailed // the database refused the operation (the log says why): nothing was stored
    };

    // Opens the database once; throws CqvExceptionT<3> when it cannot be opened. A damaged
    // file is moved aside as "Prefs.db.corrupt-<date>" and a fresh database is made.
    void init();
    // The current values of the group (with "id" -> "101"); empty for a group never written,
    // and also when the database could not be read, which `result` tells apart.
    CqvParameterSet readGroup(const std::string& group, EqvResult* result = nullptr);
    // Stores the set as the group's current row (id 101 + rowIndex); the whole group is
    // replaced. With history a changed group keeps its four previous versions. The key "id"
    // is the row's and is only taken with the row's own id as its value. Nothing is stored
    // unless the result is kOk.
    EqvResult writeGroup(
        const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex = 0);
    // Stores the set over the group's current row as writeGroup does, but the row's settings
    // that the set does not name stay: a group that this version writes from a set of its own
    // keeps what a newer version stored beside them. A key of the set with an empty value
    // clears the stored one.
    EqvResult mergeGroup(const std::string& group, const CqvParameterSet& set, bool keepHistory);
    void removeGroup(const std::string& group);
    QStringList getTableNames();
    // Runs the database viewer modally on the calling thread's connection to the store. The
    // store's mutex is held meanwhile: other threads wait, the calling thread may go on using
    // the store. Logs one line and shows nothing while no viewer is registered.
    void showDatabaseViewer();

    // The viewer lives in the dialog layer, which hands it down at start: it runs a dialog on
    // the named connection until the dialog closes.
    using DatabaseViewer = void (*)(const QString& connectionName);
    static void setDatabaseViewer(DatabaseViewer viewer);

    const QString& getDatabaseFile() const { return m_databaseFile; }
    // Where the damaged database that this store found at its opening was kept (the settings
    // started afresh); empty when the file was sound. Given once: the user is told once.
    QString takeDamagedFileKept();

private:
    CqvPreferences();
    // The calling thread's connection, opened on first use; invalid when it cannot be opened.
    QSqlDatabase connection();
    CqvParameterSet readGroupLocked(const std::string& group, EqvResult& result);
    // The statements of a write inside its transaction; false or a result other than kOk
    // when the write must be rolled back.
    bool writeGroupLocked(QSqlDatabase& db, const std::string& group, const CqvParameterSet& set,
        bool keepHistory, int rowIndex, EqvResult& result);
    // writeGroup and mergeGroup: the write in one transaction, over the stored row when merging.
    EqvResult writeGroupInTransaction(
        const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex, bool merge);
    // Moves a damaged database file aside before the first connection uses it; true when it
    // was damaged (its connection is closed then), `movedAside` when a fresh file can be made.
    bool setAsideIfDamaged(QSqlDatabase& db, bool& movedAside);

    const QString m_databaseFile;
    CqvDatabaseConnections m_connections;
    bool m_initialised = false;
    QString m_damagedFileKept;
    // Recursive: the thread that shows the database viewer keeps using the store meanwhile.
    std::recursive_mutex m_mutex;
};
