#include "Base/qvPreferences.h"
#include "Base/qvDamagedDatabase.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <map>
#include <vector>

namespace {
// The id of the current row; history rows follow it.
constexpr int kCurrentRowId = 101;
constexpr int kHistoryRows = 4;

// Names of groups and settings keys are quoted in full, so no key can change a statement.
QString quoteIdentifier(const QString& name)
{
    return CqvDatabaseConnections::quoteIdentifier(name);
}

using EqvResult = CqvPreferences::EqvResult;

// SQLITE_BUSY and SQLITE_LOCKED, also in their extended forms: someone else holds the file.
EqvResult resultOf(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == 5 || code == 6 ? EqvResult::kBusy : EqvResult::kFailed;
}

bool failed(const QSqlQuery& query, const QString& statement, EqvResult& result)
{
    qvDebug(QStringLiteral("CqvPreferences: statement failed: %1 : %2")
                .arg(NqvLogText::quoted(statement), query.lastError().text()));
    if (result == EqvResult::kOk) result = resultOf(query.lastError());
    return false;
}

// Runs a statement; on failure logs it and keeps the first failure's kind in `result`.
bool exec(QSqlQuery& query, const QString& statement, EqvResult& result)
{
    return query.exec(statement) || failed(query, statement, result);
}

// The same with bound values. A statement that cannot be prepared (also when the schema cannot
// be read for a lock) fails here with its own error, not later as a "parameter count mismatch".
bool execPrepared(QSqlQuery& query, const QString& statement, const QVariantList& values, EqvResult& result)
{
    if (!query.prepare(statement)) return failed(query, statement, result);
    for (const QVariant& value : values) query.addBindValue(value);
    return query.exec() || failed(query, statement, result);
}

// The table's name as stored when there is one that SQLite would take for `table` (letter case
// aside); empty when there is none.
QString storedTableName(QSqlDatabase& db, const QString& table, EqvResult& result)
{
    QSqlQuery query(db);
    if (!execPrepared(query,
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
            {table}, result)
        || !query.next())
        return QString();
    return query.value(0).toString();
}

// The table's column names in their order. Qt's SQLite driver drops double quotes from the
// names of result columns, so they are read as values instead.
QStringList columnNames(QSqlDatabase& db, const QString& table, EqvResult& result)
{
    QStringList names;
    QSqlQuery query(db);
    if (!execPrepared(
            query, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}, result))
        return names;
    while (query.next()) names << query.value(0).toString();
    return names;
}

// One row of a group as (column name, value); a null value stays null.
using Row = std::vector<std::pair<QString, QVariant>>;

bool insertRow(QSqlDatabase& db, const QString& table, const Row& row, EqvResult& result)
{
    QStringList columns, marks;
    QVariantList values;
    for (const auto& cell : row) {
        columns << quoteIdentifier(cell.first);
        marks << QStringLiteral("?");
        values << cell.second;
    }
    QSqlQuery query(db);
    return execPrepared(query,
        QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
            .arg(quoteIdentifier(table), columns.join(QLatin1Char(',')),
                marks.join(QLatin1Char(','))),
        values, result);
}

// SQLite keeps its text as UTF-8 and gives U+FFFE, U+FFFF and a surrogate without its partner
// back as U+FFFD: a name or value holding one would be stored as another text than written.
bool isKeptText(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) return false;
    }
    return true;
}

// An empty name would not be read back, and SQLite ends a name at a zero character.
bool isStorableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QChar(0)) && isKeptText(name);
}

// The first name of `names` that SQLite would take for `name`, letter case aside; empty when
// none.
QString sameNameIgnoringCase(const QStringList& names, const QString& name)
{
    for (const QString& other : names)
        if (other.compare(name, Qt::CaseInsensitive) == 0) return other;
    return QString();
}

} // namespace

CqvPreferences::CqvPreferences()
    : CqvPreferences(stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Prefs.db"),
        QStringLiteral("qvpreferences"))
{ }

CqvPreferences::CqvPreferences(const QString& databaseFile, const QString& connectionName)
    : m_databaseFile(databaseFile), m_connections(databaseFile, connectionName)
{
    init();
}

CqvPreferences::~CqvPreferences() = default;

bool CqvPreferences::setAsideIfDamaged(QSqlDatabase& db, bool& movedAside)
{
    return NqvDamagedDatabase::setAsideIfDamaged(
        db, m_databaseFile, "CqvPreferences::init", "preferences database", movedAside, &m_damagedFileKept);
}

QString CqvPreferences::takeDamagedFileKept()
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QString kept;
    kept.swap(m_damagedFileKept);
    return kept;
}

void CqvPreferences::init()
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (m_initialised) return;
    QString error;
    QSqlDatabase db = m_connections.connection(&error);
    bool movedAside = false;
    if (db.isOpen() && setAsideIfDamaged(db, movedAside)) {
        // The damaged file's connection goes; a fresh file takes its place when it could be
        // moved aside.
        error = db.lastError().text();
        db = QSqlDatabase();
        m_connections.closeThreadConnection();
        if (movedAside) db = m_connections.connection(&error);
    }
    if (!db.isOpen()) {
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
        if (!error.trimmed().isEmpty())
            message += QStringLiteral(". Database error: ") + error;
        else
            message += QStringLiteral(". No sqlError was set.");
        throw CqvExceptionT<3>(message);
    }
    m_initialised = true;
    qvDebug("CqvPreferences::init(): Preferences started");
}

QSqlDatabase CqvPreferences::connection()
{
    QString error;
    const QSqlDatabase db = m_connections.connection(&error);
    if (!db.isOpen())
        qvDebug(QStringLiteral("CqvPreferences: the database %1 could not be opened on this thread: %2")
                    .arg(m_databaseFile, error));
    return db;
}

CqvParameterSet CqvPreferences::readGroup(const std::string& group, EqvResult* result)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    EqvResult outcome = EqvResult::kOk;
    CqvParameterSet set = readGroupLocked(group, outcome);
    if (result) *result = outcome;
    return outcome == EqvResult::kOk ? set : CqvParameterSet();
}

CqvParameterSet CqvPreferences::readGroupLocked(const std::string& group, EqvResult& result)
{
    CqvParameterSet set;
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        result = EqvResult::kFailed;
        return set;
    }
    const QString table = QString::fromStdString(group);
    // Only the table of exactly this name is the group's; a name that cannot be stored never was.
    if (!isStorableName(table) || storedTableName(db, table, result) != table) return set;
    QSqlQuery query(db);
    if (!exec(query,
            QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(quoteIdentifier(table)),
            result)
        || !query.next())
        return set;
    const QStringList names = columnNames(db, table, result);
    const int count = qMin(names.size(), query.record().count());
    for (int i = 0; i < count; ++i) {
        const QString& column = names[i];
        const QString value = query.value(i).toString();
        if (!column.isEmpty() && !value.isEmpty()) set.setValue(column.toStdString(), value);
    }
    return set;
}

EqvResult CqvPreferences::writeGroup(
    const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex)
{
    return writeGroupInTransaction(group, set, keepHistory, rowIndex, false);
}

EqvResult CqvPreferences::mergeGroup(const std::string& group, const CqvParameterSet& set, bool keepHistory)
{
    return writeGroupInTransaction(group, set, keepHistory, 0, true);
}

EqvResult CqvPreferences::writeGroupInTransaction(
    const std::string& group, const CqvParameterSet& set, bool keepHistory, int rowIndex, bool merge)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QSqlDatabase db = connection();
    if (!db.isOpen()) return EqvResult::kFailed;
    EqvResult result = EqvResult::kOk;
    QSqlQuery query(db);
    // One transaction, taken for writing from the start: a busy database is found before
    // anything changed, a merge reads the row that it writes over, and a failure leaves the
    // group as it was.
    if (!exec(query, QStringLiteral("BEGIN IMMEDIATE"), result)) return result;
    CqvParameterSet merged;
    if (merge) {
        merged = readGroupLocked(group, result);
        merged.remove("id");
        for (const auto& entry : set) merged.setValue(entry.first.toStdString(), entry.second);
    }
    if (result != EqvResult::kOk
        || !writeGroupLocked(db, group, merge ? merged : set, keepHistory, rowIndex, result)
        || result != EqvResult::kOk) {
        query.exec(QStringLiteral("ROLLBACK"));
        return result == EqvResult::kOk ? EqvResult::kFailed : result;
    }
    if (!exec(query, QStringLiteral("COMMIT"), result)) query.exec(QStringLiteral("ROLLBACK"));
    return result;
}

bool CqvPreferences::writeGroupLocked(QSqlDatabase& db, const std::string& group, const CqvParameterSet& set,
    bool keepHistory, int rowIndex, EqvResult& result)
{
    const QString table = QString::fromStdString(group);
    const QString quotedTable = quoteIdentifier(table);
    const QString idColumn = QStringLiteral("id");
    const QString rowId = QString::number(kCurrentRowId + rowIndex);
    QSqlQuery query(db);
    for (const auto& entry : set)
        if (!isStorableName(entry.first.toQString())) {
            qvDebug(
                QStringLiteral("CqvPreferences: the group %1 is not stored: the key %2 cannot name a column")
                    .arg(NqvLogText::quoted(table), NqvLogText::quoted(entry.first.toQString())));
            return false;
        }
    if (!isStorableName(table)) {
        qvDebug(QStringLiteral("CqvPreferences: the group %1 cannot name a table")
                    .arg(NqvLogText::quoted(table)));
        return false;
    }
    for (const auto& entry : set)
        if (!isKeptText(entry.second.toQString())) {
            qvDebug(QStringLiteral("CqvPreferences: the group %1 is not stored: the value of its key %2 holds a "
                                   "character the database cannot keep")
                        .arg(NqvLogText::quoted(table), NqvLogText::quoted(entry.first.toQString())));
            return false;
        }
    const QString stored = storedTableName(db, table, result);
    if (result != EqvResult::kOk) return false;
    if (!stored.isEmpty() && stored != table) {
        qvDebug(
            QStringLiteral("CqvPreferences: the group %1 is not stored: it differs from the group %2 only in "
                           "letter case")
                .arg(NqvLogText::quoted(table), NqvLogText::quoted(stored)));
        return false;
    }
    if (stored.isEmpty()
        && !exec(
            query, QStringLiteral("CREATE TABLE %1 (\"id\" INTEGER PRIMARY KEY)").arg(quotedTable), result))
        return false;

    // Every key must name its own column: the row's id column only with the row's own id (as
    // every set read from the store carries it), no column that differs only in letter case.
    QStringList columns = columnNames(db, table, result);
    if (result != EqvResult::kOk) return false;
    for (const auto& entry : set) {
        const QString key = entry.first.toQString();
        const QString existing = sameNameIgnoringCase(columns, key);
        const bool idKey = key.compare(idColumn, Qt::CaseInsensitive) == 0;
        if (idKey ? key == idColumn && entry.second.toQString() == rowId
                  : existing.isEmpty() || existing == key)
            continue;
        qvDebug(QStringLiteral(
            "CqvPreferences: the group %1 is not stored: its key %2 would overwrite the column %3")
                    .arg(NqvLogText::quoted(table), NqvLogText::quoted(key),
                        NqvLogText::quoted(idKey ? idColumn : existing)));
        return false;
    }
    for (const auto& entry : set) {
        const QString key = entry.first.toQString();
        if (columns.contains(key)) continue;
        if (!exec(query,
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                    .arg(quotedTable, quoteIdentifier(key)),
                result))
            return false;
        columns << key;
    }

    Row newRow {{idColumn, kCurrentRowId + rowIndex}};
    for (const auto& entry : set)
        if (entry.first.toQString() != idColumn)
            newRow.emplace_back(entry.first.toQString(), entry.second.toQString());

    if (!keepHistory) return insertRow(db, table, newRow, result);

    // The table's rows in their natural order, the current row first.
    std::vector<Row> oldRows;
    if (!exec(query, QStringLiteral("SELECT * FROM %1 LIMIT %2").arg(quotedTable).arg(kHistoryRows + 1),
            result))
        return false;
    const QStringList oldNames = columnNames(db, table, result);
    while (query.next()) {
        Row row;
        for (int i = 0; i < oldNames.size() && i < query.record().count(); ++i)
            row.emplace_back(oldNames[i], query.value(i));
        oldRows.push_back(std::move(row));
    }
    bool changed = false;
    for (const auto& entry : set) {
        QString current;
        if (!oldRows.empty())
            for (const auto& cell : oldRows.front())
                if (cell.first == entry.first.toQString()) current = cell.second.toString();
        if (current != entry.second.toQString()) {
            changed = true;
            break;
        }
    }
    // A key the set no longer holds is a change too: the whole group is replaced, so a value
    // left out (a list that became shorter) must not survive as the current one.
    if (!changed && !oldRows.empty())
        for (const auto& cell : oldRows.front())
            if (cell.first != idColumn && !cell.second.toString().isEmpty()
                && !set.contains(cell.first.toStdString())) {
                changed = true;
                break;
            }
    if (!changed) return true;

    bool ok = exec(query, QStringLiteral("DELETE FROM ") + quotedTable, result)
        && insertRow(db, table, newRow, result);
    for (int i = 0; ok && i < kHistoryRows; ++i) {
        Row row = i < int(oldRows.size()) ? oldRows[size_t(i)] : Row {{idColumn, QVariant()}};
        for (auto& cell : row)
            if (cell.first == idColumn) cell.second = kCurrentRowId + 1 + i;
        ok = insertRow(db, table, row, result);
    }
    return ok;
}

void CqvPreferences::removeGroup(const std::string& group)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    QSqlDatabase db = connection();
    if (!db.isOpen()) return;
    QSqlQuery query(db);
    EqvResult result = EqvResult::kOk;
    const QString table = QString::fromStdString(group);
    // Only the table of exactly this name is the group's.
    if (isStorableName(table) && storedTableName(db, table, result) == table)
        exec(
            query, QStringLiteral("DROP TABLE ") + quoteIdentifier(table), result);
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
