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
    struct SqvOptions
    {
        // Off for files in folders that may sit on network shares, where the shared memory of
        // the write-ahead log fails: the rollback journal serves there.
        bool writeAheadLog = true;
        // Permissions of a file the set creates (the umask applies).
        int createMode = 0600;
        // For database files found among the user's files: anything but a regular file (a link
        // above all) in the file's place or in its journal's is refused instead of opened.
        bool regularFileOnly = false;
        // How long the GUI thread waits for a database that another connection holds, in ms:
        // short, so that a file another process keeps locked freezes no window and the caller's
        // fallback comes at once. Other threads wait up to 10 s.
        int guiThreadBusyTimeout = 250;
    };

    CqvDatabaseConnections(const QString& databaseFile, const QString& connectionName);
    CqvDatabaseConnections(const QString& databaseFile, const QString& connectionName, const SqvOptions& options);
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

    // A table or column name quoted in full: no name, whatever it holds, changes what a
    // statement does.
    static QString quoteIdentifier(const QString& name);

    // Closes the calling thread's connection; the next call of `connection` opens a new one.
    void closeThreadConnection();
    // Closes the connection of a thread that ends.
    void closeConnection(const QString& name);

private:
    const quint64 m_id;
    const QString m_databaseFile;
    const QString m_connectionName;
    const SqvOptions m_options;
    std::mutex m_mutex;
    QStringList m_open;
};
