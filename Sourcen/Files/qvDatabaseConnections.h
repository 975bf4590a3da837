#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <mutex>

class QSqlDatabase;
class QSqlQuery;

// The connections of one SQLite database file, one per thread: Qt refuses a connection used
// by another thread than the one that opened it, and listing threads read the same databases
// as the main thread. Each connection is named after the database's connection name and its
// thread, runs in WAL mode with a busy timeout (other processes of the system share the file),
// and is closed when its thread ends or the set is destroyed.
class CqvDatabaseConnections
{
public:
    CqvDatabaseConnections(const QString& databaseFile, const QString& connectionName);
    ~CqvDatabaseConnections();
    CqvDatabaseConnections(const CqvDatabaseConnections&) = delete;
    CqvDatabaseConnections& operator=(const CqvDatabaseConnections&) = delete;

    // The calling thread's connection, opened on first use; a file that does not exist yet is
    // created readable by the user alone. Not open when opening failed; then `error`, when
    // given, gets the database's reason, and the next call tries again.
    QSqlDatabase connection(QString* error = nullptr);
    const QString& databaseFile() const { return m_databaseFile; }
    // Opens the calling thread's connection and runs the statements that create the tables
    // (their failures, such as an existing table, are fine); false when it cannot be opened.
    bool openWithTables(const QStringList& createStatements);
    // Runs a statement without values on the calling thread's connection and hands over each
    // row; false when the connection or the statement failed.
    bool selectRows(const QString& statement, const std::function<void(const QSqlQuery&)>& row);

    // Closes the connection of a thread that ends.
    void closeConnection(const QString& name);

private:
    const quint64 m_id;
    const QString m_databaseFile;
    const QString m_connectionName;
    std::mutex m_mutex;
    QStringList m_open;
};
