/*
 * Shows one SQLite table for editing and writes changed cells back with its own UPDATE statements.
 * showTable() reads the columns and looks for a usable rowid, which then becomes model column 0
 * ahead of the table's own columns. Rows are found again by that rowid or, without one, by the
 * primary key; a table with neither is read-only. Edits stay cached in the model until
 * writeEdits() is called.
 */
#include "Dialog/qvDatabaseViewerModel.h"

#include "Base/qvSqlIdentifier.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace {
// The names under which SQLite offers the rowid; a column of the same name hides it.
const char* const rowidNames[] = {"rowid", "_rowid_", "oid"};

QSqlError statementError(const QString& text)
{
    return QSqlError(QString(), text, QSqlError::StatementError);
}
} // namespace

CqvDatabaseViewerModel::CqvDatabaseViewerModel(QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db)
{ }

// SQLite reserves names starting with sqlite_ for its internal tables, so these are left out.
QStringList CqvDatabaseViewerModel::userTables() const
{
    QStringList tables;
    for (const QString& name : database().tables(QSql::Tables))
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) tables << name;
    return tables;
}

bool CqvDatabaseViewerModel::readColumns()
{
    m_columns.clear();
    m_keyColumns.clear();
    m_rowidColumn.clear();
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT name, pk FROM pragma_table_info(?) ORDER BY cid"));
    query.addBindValue(m_table);
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    std::vector<std::pair<int, int>> keys; // (position in the key, column)
    while (query.next()) {
        const int pk = query.value(1).toInt();
        // The size before the append is the index of this column. For columns a, b with PRIMARY
        // KEY (b, a) the pairs are (2, 0) and (1, 1), and sorting puts b first.
        if (pk > 0) keys.emplace_back(pk, m_columns.size());
        m_columns << query.value(0).toString();
    }
    // An unknown table gives no error but simply no rows, so it is caught here.
    if (m_columns.isEmpty()) return false;

    // A table without rowid refuses to prepare a statement that reads it.
    for (const char* name : rowidNames) {
        const QString rowid = QString::fromLatin1(name);
        if (m_columns.contains(rowid, Qt::CaseInsensitive)) continue;
        QSqlQuery probe(database());
        if (probe.prepare(QStringLiteral("SELECT %1 FROM %2 LIMIT 0").arg(rowid, quoteSqlIdentifier(m_table)))) {
            m_rowidColumn = rowid;
            break;
        }
    }
    std::sort(keys.begin(), keys.end());
    // This must follow the rowid search, because the offset depends on whether a rowid column
    // comes first.
    for (const auto& key : keys) m_keyColumns.push_back(key.second + firstTableColumn());
    return true;
}

bool CqvDatabaseViewerModel::showTable(const QString& table)
{
    clear();
    m_table = table;
    setEditStrategy(OnManualSubmit);
    // The columns must be known before select(), which asks selectStatement() for its query.
    if (!readColumns()) return false;
    if (!select()) return false;
    // The driver drops double quotes from the names of result columns.
    if (firstTableColumn() > 0) setHeaderData(0, Qt::Horizontal, m_rowidColumn);
    for (int column = 0; column < m_columns.size(); ++column)
        setHeaderData(column + firstTableColumn(), Qt::Horizontal, m_columns[column]);
    return true;
}

// Replaces the base class's statement, so a filter or sort order set on the model has no effect.
// Without columns the empty string makes select() fail.
QString CqvDatabaseViewerModel::selectStatement() const
{
    if (m_columns.isEmpty()) return QString();
    QStringList columns;
    if (!m_rowidColumn.isEmpty()) columns << m_rowidColumn;
    for (const QString& column : m_columns) columns << quoteSqlIdentifier(column);
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), quoteSqlIdentifier(m_table));
}

Qt::ItemFlags CqvDatabaseViewerModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    // The hidden rowid is how a row is found again; without a way to find rows nothing can
    // be written back.
    if (index.column() < firstTableColumn() || (m_rowidColumn.isEmpty() && m_keyColumns.empty()))
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

// Appends its values to those already in the list; the caller relies on this to keep them behind
// the SET values.
bool CqvDatabaseViewerModel::rowCondition(int row, QString& condition, QVariantList& values) const
{
    // The values as read from the database, not as edited.
    if (!m_rowidColumn.isEmpty()) {
        condition = m_rowidColumn + QStringLiteral(" = ?");
        values << QSqlQueryModel::data(index(row, 0), Qt::EditRole);
        return true;
    }
    if (m_keyColumns.empty()) return false;
    QStringList parts;
    for (int column : m_keyColumns) {
        // IS also matches NULL, which SQLite allows in many primary keys and which = would never
        // find.
        parts << quoteSqlIdentifier(m_columns[column]) + QStringLiteral(" IS ?");
        values << QSqlQueryModel::data(index(row, column), Qt::EditRole);
    }
    condition = parts.join(QStringLiteral(" AND "));
    return true;
}

bool CqvDatabaseViewerModel::updateRowInTable(int row, const QSqlRecord& values)
{
    QStringList assignments;
    QVariantList bound;
    for (int column = firstTableColumn(); column < values.count(); ++column) {
        // Only columns marked as generated, the edited ones, go into the statement. With a rowid
        // in front, model column 3 is m_columns[2].
        if (!values.isGenerated(column)) continue;
        assignments << quoteSqlIdentifier(m_columns[column - firstTableColumn()]) + QStringLiteral(" = ?");
        bound << values.value(column);
    }
    if (assignments.isEmpty()) return true;
    QString condition;
    if (!rowCondition(row, condition, bound)) {
        setLastError(statementError(tr("The rows of this table cannot be told apart.")));
        return false;
    }
    QSqlQuery query(database());
    const bool done = query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                        .arg(quoteSqlIdentifier(m_table), assignments.join(QLatin1Char(',')), condition))
        && [&] {
               // Values are bound by position, first those of SET and then those of WHERE, and
               // only after prepare() has succeeded.
               for (const QVariant& value : bound) query.addBindValue(value);
               return query.exec();
           }();
    if (!done) {
        setLastError(query.lastError());
        return false;
    }
    // The UPDATE itself succeeds when no row matches, so a row deleted or re-keyed meanwhile shows
    // only in this count.
    if (query.numRowsAffected() != 1) {
        setLastError(statementError(tr("Row %1 is no longer in the table.").arg(row + 1)));
        return false;
    }
    return true;
}

// Refuses every insertion, so the base class cannot add rows when it submits its cache.
bool CqvDatabaseViewerModel::insertRowIntoTable(const QSqlRecord&)
{
    setLastError(statementError(tr("Rows cannot be added here.")));
    return false;
}

bool CqvDatabaseViewerModel::deleteRowFromTable(int)
{
    setLastError(statementError(tr("Rows cannot be removed here.")));
    return false;
}

// Writes the edited rows from top to bottom and stops at the first failure, with the reason in
// lastError(). It opens no transaction and does not select again: rows before the failure are
// already written, and the cached edits remain for the caller to deal with.
bool CqvDatabaseViewerModel::writeEdits()
{
    if (!isDirty()) return true;
    for (int row = 0; row < rowCount(); ++row) {
        bool edited = false;
        for (int column = 0; column < columnCount() && !edited; ++column) edited = isDirty(index(row, column));
        if (edited && !updateRowInTable(row, record(row))) return false;
    }
    return true;
}
