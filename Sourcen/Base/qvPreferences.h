#pragma once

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
// mutex.
class CqvPreferences : public CqvSingleton<CqvPreferences>
{
    friend class CqvSingleton<CqvPreferences>;

public:
    // A store on another database file (tools and tests); `connectionName` names the
    // connection of the constructing thread.
    CqvPreferences(const QString& databaseFile, const QString& connectionName);
    ~CqvPreferences();

    // Opens the database once; throws CqvExceptionT<3> when it cannot be opened.
    void init();
    // The current values of the group (with "id" -> "101"); empty for a group never written.
    CqvParameterSet readGroup(const std::string& group);
    // Stores the set as the group's current row (id 101 + rowIndex); the whole group is
    // replaced. With history a changed group keeps its four previous versions.
    void writeGroup(const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex = 0);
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

private:
    CqvPreferences();
    // The calling thread's connection, opened on first use; invalid when it cannot be opened.
    QSqlDatabase connection();
    bool openConnection(QSqlDatabase& db) const;
    void rememberConnection(const QString& name);

public:
    // Closes a connection of this store; called when the thread that opened it ends.
    void forgetConnection(const QString& name);

private:
    const quint64 m_storeId;
    const QString m_databaseFile;
    const QString m_connectionName;
    bool m_initialised = false;
    // Recursive: the thread that shows the database viewer keeps using the store meanwhile.
    std::recursive_mutex m_mutex;
    QStringList m_openConnections;
    int m_connectionCounter = 0;
};
