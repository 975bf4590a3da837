#include "Base/qvDatabaseConnections.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>

namespace {
// Sets alive, by serial number: a thread that ends closes its connections of these only.
struct SqvLiveSets
{
    std::mutex mutex;
    std::map<quint64, CqvDatabaseConnections*> sets;
};

// Never destroyed: a set kept by an object made before the first set (a static holder filled
// later) is destroyed at exit after any static of this file would be.
SqvLiveSets& liveSets()
{
    static SqvLiveSets* const live = new SqvLiveSets;
    return *live;
}

std::atomic<quint64> nextSetId {1};
std::atomic<int> nextThreadNumber {1};

// Set when the calling thread's list below is gone: at exit the main thread's goes before the
// static objects whose destructors may still need a connection. Trivially destructible, so it
// can be read then.
thread_local bool threadConnectionsGone = false;

// The calling thread's connection name per set; its end closes them.
struct SqvThreadConnections
{
    const int threadNumber = nextThreadNumber++;
    std::map<quint64, QString> names;

    ~SqvThreadConnections()
    {
        threadConnectionsGone = true;
        SqvLiveSets& live = liveSets();
        std::lock_guard<std::mutex> locker(live.mutex);
        for (const auto& entry : names) {
            const auto set = live.sets.find(entry.first);
            if (set != live.sets.end()) set->second->closeConnection(entry.second);
        }
    }
};
thread_local SqvThreadConnections threadConnections;

// Removing the last handle of a connection deletes its driver, which closes the file. Asking
// Qt for the connection first would warn on any other thread than its own.
void closeAndRemove(const QString& name)
{
    QSqlDatabase::removeDatabase(name);
}

// Other users of the machine have no business in the user's databases (mode 0600 there);
// never through a link someone left in the file's place.
void createFile(const QString& file, int mode)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) ::close(fd);
}

// Whether the path is free or a regular file (not a link, not a device).
bool isFreeOrRegularFile(const QString& file)
{
    struct stat status;
    if (::lstat(QFile::encodeName(file).constData(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}
} // namespace

CqvDatabaseConnections::CqvDatabaseConnections(const QString& databaseFile, const QString& connectionName)
    : CqvDatabaseConnections(databaseFile, connectionName, SqvOptions())
{ }

CqvDatabaseConnections::CqvDatabaseConnections(
    const QString& databaseFile, const QString& connectionName, const SqvOptions& options)
    : m_id(nextSetId++), m_databaseFile(databaseFile), m_connectionName(connectionName), m_options(options)
{
    SqvLiveSets& live = liveSets();
    std::lock_guard<std::mutex> locker(live.mutex);
    live.sets[m_id] = this;
}

CqvDatabaseConnections::~CqvDatabaseConnections()
{
    {
        SqvLiveSets& live = liveSets();
        std::lock_guard<std::mutex> locker(live.mutex);
        live.sets.erase(m_id);
    }
    // Sets made and dropped one after the other on a long-lived thread leave no trace in its
    // list; other threads' entries go with those threads.
    if (!threadConnectionsGone) threadConnections.names.erase(m_id);
    std::lock_guard<std::mutex> locker(m_mutex);
    for (const QString& name : qAsConst(m_open)) closeAndRemove(name);
    m_open.clear();
}

QSqlDatabase CqvDatabaseConnections::connection(QString* error)
{
    // Once the thread's list is gone, a connection that only the set knows serves the rest.
    const bool listed = !threadConnectionsGone;
    QString name = m_connectionName + QStringLiteral("_exit");
    if (listed) {
        const auto own = threadConnections.names.find(m_id);
        if (own != threadConnections.names.end()) return QSqlDatabase::database(own->second, false);
        name = QStringLiteral("%1_thread%2").arg(m_connectionName).arg(threadConnections.threadNumber);
    } else if (QSqlDatabase::contains(name)) {
        return QSqlDatabase::database(name, false);
    }

    // SQLite writes its journal beside the file: a link planted there would take those writes
    // elsewhere, so the companions are checked too.
    if (m_options.regularFileOnly) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            if (isFreeOrRegularFile(m_databaseFile + QLatin1String(suffix))) continue;
            if (error) *error = QStringLiteral("not a regular file: ") + m_databaseFile + QLatin1String(suffix);
            return QSqlDatabase();
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_databaseFile);
    const QCoreApplication* application = QCoreApplication::instance();
    const bool guiThread = application && QThread::currentThread() == application->thread();
    db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(guiThread ? m_options.guiThreadBusyTimeout : 10000));
    createFile(m_databaseFile, m_options.createMode);
    if (!db.open()) {
        if (error) *error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    // Functions named in a stored schema run only when they are harmless: a database file may
    // come from elsewhere.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA trusted_schema=OFF"));
    if (m_options.writeAheadLog) QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    if (listed) threadConnections.names[m_id] = name;
    std::lock_guard<std::mutex> locker(m_mutex);
    m_open << name;
    return db;
}

void CqvDatabaseConnections::closeThreadConnection()
{
    if (threadConnectionsGone) return;
    const auto own = threadConnections.names.find(m_id);
    if (own == threadConnections.names.end()) return;
    const QString name = own->second;
    threadConnections.names.erase(own);
    closeConnection(name);
}

void CqvDatabaseConnections::closeConnection(const QString& name)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_open.removeOne(name)) closeAndRemove(name);
}

bool CqvDatabaseConnections::openWithTables(const QStringList& createStatements)
{
    const QSqlDatabase db = connection();
    if (!db.isOpen()) return false;
    for (const QString& statement : createStatements) QSqlQuery(db).exec(statement);
    return true;
}

bool CqvDatabaseConnections::selectRows(
    const QString& statement, const std::function<void(const QSqlQuery&)>& row)
{
    const QSqlDatabase db = connection();
    if (!db.isOpen()) return false;
    QSqlQuery select(db);
    if (!select.exec(statement)) return false;
    while (select.next()) row(select);
    return true;
}

QString CqvDatabaseConnections::quoteIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
