#include "Base/qvPreferences.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"

#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <atomic>
#include <map>
#include <vector>

namespace {
// The id of the current row; history rows follow it.
constexpr int kCurrentRowId = 101;
constexpr int kHistoryRows = 4;

// Quotes a table or column name. The driver's quoting passes names with brackets or with a
// leading or trailing double quote through unchanged and splits table names at dots; such
// names are quoted here in full instead, so no settings key can change what a statement does.
QString quoteIdentifier(const QSqlDatabase& db, const QString& name, QSqlDriver::IdentifierType type)
{
    const QString strict = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
    const QString escaped = db.driver()->escapeIdentifier(name, type);
    return escaped == strict ? escaped : strict;
}

bool exec(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement)) return true;
    qvDebug(
        QStringLiteral("CqvPreferences: statement failed: %1 : %2").arg(statement, query.lastError().text()));
    return false;
}

bool execPrepared(QSqlQuery& query)
{
    if (query.exec()) return true;
    qvDebug(QStringLiteral("CqvPreferences: statement failed: %1 : %2")
                .arg(query.lastQuery(), query.lastError().text()));
    return false;
}

bool hasTable(const QSqlDatabase& db, const QString& table)
{
    return db.tables(QSql::Tables).contains(table);
}

// The table's column names in their order. Qt's SQLite driver drops double quotes from the
// names of result columns, so they are read as values instead.
QStringList columnNames(QSqlDatabase& db, const QString& table)
{
    QStringList names;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    query.addBindValue(table);
    if (!execPrepared(query)) return names;
    while (query.next()) names << query.value(0).toString();
    return names;
}

// One row of a group as (column name, value); a null value stays null.
using Row = std::vector<std::pair<QString, QVariant>>;

bool insertRow(QSqlDatabase& db, const QString& table, const Row& row)
{
    QStringList columns, marks;
    for (const auto& cell : row) {
        columns << quoteIdentifier(db, cell.first, QSqlDriver::FieldName);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(db, table, QSqlDriver::TableName), columns.join(QLatin1Char(',')),
                          marks.join(QLatin1Char(','))));
    for (const auto& cell : row) query.addBindValue(cell.second);
    return execPrepared(query);
}
} // namespace

namespace {
// The stores alive, by their serial number; a thread that ends closes its connections only
// of stores that still exist.
std::mutex s_storesMutex;
std::map<quint64, CqvPreferences*> s_stores;
std::atomic<quint64> s_nextStoreId {1};

// The calling thread's connection name per store; destroyed when the thread ends.
struct SqvThreadConnections
{
    std::map<quint64, QString> names;
    ~SqvThreadConnections()
    {
        std::lock_guard<std::mutex> locker(s_storesMutex);
        for (const auto& entry : names) {
            const auto store = s_stores.find(entry.first);
            if (store != s_stores.end()) store->second->forgetConnection(entry.second);
        }
    }
};
thread_local SqvThreadConnections t_connections;
} // namespace

CqvPreferences::CqvPreferences()
    : CqvPreferences(stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Prefs.db"),
        QStringLiteral("qvpreferences"))
{ }

CqvPreferences::CqvPreferences(const QString& databaseFile, const QString& connectionName)
    : m_storeId(s_nextStoreId++), m_databaseFile(databaseFile), m_connectionName(connectionName)
{
    {
        std::lock_guard<std::mutex> locker(s_storesMutex);
        s_stores[m_storeId] = this;
    }
    try {
        init();
    } catch (...) {
        std::lock_guard<std::mutex> locker(s_storesMutex);
        s_stores.erase(m_storeId);
        throw;
    }
}

CqvPreferences::~CqvPreferences()
{
    {
        std::lock_guard<std::mutex> locker(s_storesMutex);
        s_stores.erase(m_storeId);
    }
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    for (const QString& name : qAsConst(m_openConnections)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    m_openConnections.clear();
}

void CqvPreferences::rememberConnection(const QString& name)
{
    t_connections.names[m_storeId] = name;
    m_openConnections << name;
}

void CqvPreferences::forgetConnection(const QString& name)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (!m_openConnections.removeOne(name)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool CqvPreferences::openConnection(QSqlDatabase& db) const
{
    db.setDatabaseName(m_databaseFile);
    // Other threads hold their own connections to the same file; wait for their writes.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) return false;
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    return true;
}

void CqvPreferences::init()
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (m_initialised) return;
    const auto own = t_connections.names.find(m_storeId);
    const QString name = own != t_connections.names.end() ? own->second : m_connectionName;
    QSqlDatabase db = QSqlDatabase::contains(name)
        ? QSqlDatabase::database(name, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!openConnection(db)) {
        QString message
            = QStringLiteral("CqvPreferences::init: The SQLite database for preferences couldn't be "
                             "opened. The file ")
            + m_databaseFile;
        const QFileInfo file(m_databaseFile);
        if (file.exists())
            message += QStringLiteral(". The file exists with permissions ")
                + QString::number(uint(file.permissions()), 16);
        else
            message += QStringLiteral(
                ". The file did not exist and could not be created. Check folder permissions");
        const QSqlError error = db.lastError();
        if (error.isValid())
            message += QStringLiteral(". Database error: ") + error.databaseText()
                + QStringLiteral(". Driver error: ") + error.driverText();
        else
            message += QStringLiteral(". No sqlError was set.");
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw CqvExceptionT<3>(message);
    }
    if (own == t_connections.names.end()) rememberConnection(name);
    m_initialised = true;
    qvDebug("CqvPreferences::init(): Preferences started");
}

QSqlDatabase CqvPreferences::connection()
{
    const auto own = t_connections.names.find(m_storeId);
    if (own != t_connections.names.end()) return QSqlDatabase::database(own->second, false);
    const QString name = QStringLiteral("%1_thread%2").arg(m_connectionName).arg(++m_connectionCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!openConnection(db)) {
        qvDebug(QStringLiteral("CqvPreferences: the database %1 could not be opened on this thread: %2")
                    .arg(m_databaseFile, db.lastError().text()));
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    rememberConnection(name);
    return db;
}

CqvParameterSet CqvPreferences::readGroup(const std::string& group)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    CqvParameterSet set;
    QSqlDatabase db = connection();
    const QString table = QString::fromStdString(group);
    if (!db.isOpen() || !hasTable(db, table)) return set;
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("SELECT * FROM ") + quoteIdentifier(db, table, QSqlDriver::TableName)))
        return set;
    if (!query.next()) return set;
    const QStringList names = columnNames(db, table);
    const int count = qMin(names.size(), query.record().count());
    for (int i = 0; i < count; ++i) {
        const QString& column = names[i];
        const QString value = query.value(i).toString();
        if (!column.isEmpty() && !value.isEmpty()) set.setValue(column.toStdString(), value);
    }
    return set;
}

void CqvPreferences::writeGroup(
    const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QSqlDatabase db = connection();
    if (!db.isOpen()) return;
    const QString table = QString::fromStdString(group);
    const QString quotedTable = quoteIdentifier(db, table, QSqlDriver::TableName);
    QSqlQuery query(db);
    if (!hasTable(db, table)
        && !exec(query, QStringLiteral("CREATE TABLE %1 (\"id\" INTEGER PRIMARY KEY)").arg(quotedTable)))
        return;

    // Column names compare without letter case in SQLite.
    const QStringList names = columnNames(db, table);
    QStringList columns;
    for (const QString& name : names) columns << name.toLower();
    for (const auto& entry : set) {
        const QString key = entry.first.toQString();
        if (columns.contains(key.toLower())) continue;
        if (exec(query,
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                    .arg(quotedTable, quoteIdentifier(db, key, QSqlDriver::FieldName))))
            columns << key.toLower();
    }

    Row newRow {{QStringLiteral("id"), kCurrentRowId + rowIndex}};
    for (const auto& entry : set) {
        const QString key = entry.first.toQString();
        if (key.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            newRow.front().second = entry.second.toQString();
        else if (columns.contains(key.toLower()))
            newRow.emplace_back(key, entry.second.toQString());
    }

    if (!keepHistory) {
        insertRow(db, table, newRow);
        return;
    }

    // The table's rows in their natural order, the current row first.
    std::vector<Row> oldRows;
    if (!exec(query, QStringLiteral("SELECT * FROM %1 LIMIT %2").arg(quotedTable).arg(kHistoryRows + 1)))
        return;
    const QStringList oldNames = columnNames(db, table);
    while (query.next()) {
        Row row;
        for (int i = 0; i < oldNames.size() && i < query.record().count(); ++i)
            row.emplace_back(oldNames[i], query.value(i));
        oldRows.push_back(std::move(row));
    }
    bool changed = false;
    for (const auto& entry : set) {
        QString stored;
        if (!oldRows.empty())
            for (const auto& cell : oldRows.front())
                if (cell.first.compare(entry.first.toQString(), Qt::CaseInsensitive) == 0)
                    stored = cell.second.toString();
        if (stored != entry.second.toQString()) {
            changed = true;
            break;
        }
    }
    if (!changed) return;

    if (!db.transaction()) {
        qvDebug(
            QStringLiteral("CqvPreferences: no transaction for %1: %2").arg(table, db.lastError().text()));
        return;
    }
    bool ok = exec(query, QStringLiteral("DELETE FROM ") + quotedTable) && insertRow(db, table, newRow);
    for (int i = 0; ok && i < kHistoryRows; ++i) {
        Row row = i < int(oldRows.size()) ? oldRows[size_t(i)] : Row {{QStringLiteral("id"), QVariant()}};
        for (auto& cell : row)
            if (cell.first.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
                cell.second = kCurrentRowId + 1 + i;
        ok = insertRow(db, table, row);
    }
    if (!ok) {
        db.rollback();
        return;
    }
    if (!db.commit()) {
        qvDebug(QStringLiteral("CqvPreferences: commit failed for %1: %2").arg(table, db.lastError().text()));
        db.rollback();
    }
}

void CqvPreferences::removeGroup(const std::string& group)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QSqlDatabase db = connection();
    if (!db.isOpen()) return;
    QSqlQuery query(db);
    exec(query,
        QStringLiteral("DROP TABLE IF EXISTS ")
            + quoteIdentifier(db, QString::fromStdString(group), QSqlDriver::TableName));
}

QStringList CqvPreferences::getTableNames()
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QSqlDatabase db = connection();
    return db.isOpen() ? db.tables(QSql::Tables) : QStringList();
}

namespace {
std::atomic<CqvPreferences::DatabaseViewer> s_databaseViewer {nullptr};
} // namespace

void CqvPreferences::setDatabaseViewer(DatabaseViewer viewer)
{
    s_databaseViewer = viewer;
}

void CqvPreferences::showDatabaseViewer()
{
    const DatabaseViewer viewer = s_databaseViewer;
    if (!viewer) {
        qvDebug("CqvPreferences::showDatabaseViewer: no database viewer is registered");
        return;
    }
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    const QSqlDatabase db = connection();
    if (db.isOpen()) viewer(db.connectionName());
}
