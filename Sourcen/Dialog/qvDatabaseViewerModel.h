#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtSql/QSqlTableModel>

#include <vector>

// The table model of the database viewer. Table and column names are data here (a settings
// key may hold a double quote, a table may be named `a.b`), so every statement is built by
// this class from strictly quoted names with bound values; Qt's own statements would take a
// quoted-looking name as already quoted and split names at dots. Rows are addressed by their
// rowid, or by the primary key in a table without rowid, so an edit of one of two equal rows
// changes one row.
class CqvDatabaseViewerModel : public QSqlTableModel
{
    Q_DECLARE_TR_FUNCTIONS(CqvDatabaseViewerModel)

public:
    CqvDatabaseViewerModel(QObject* parent, const QSqlDatabase& db);

    // The user tables of the connection (no views, no tables of SQLite itself), in the
    // driver's order.
    QStringList userTables() const;
    // Shows the table with manual submission; unsubmitted edits are dropped. A table that
    // cannot be read leaves the model empty.
    bool showTable(const QString& table);
    // Writes the edited rows in row order and stops at the first that fails; the caller holds
    // the transaction. The edits stay in the model either way; lastError() tells the failure.
    bool writeEdits();
    // The model column of the table's first column: 1 when the rowid travels in a hidden
    // column 0.
    int firstTableColumn() const { return m_rowidColumn.isEmpty() ? 0 : 1; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    QString selectStatement() const override;
    bool updateRowInTable(int row, const QSqlRecord& values) override;
    // The viewer neither adds nor removes rows.
    bool insertRowIntoTable(const QSqlRecord& values) override;
    bool deleteRowFromTable(int row) override;

private:
    bool readColumns();
    // The WHERE condition that finds the row and its bound values; false when the table has
    // neither a usable rowid nor a primary key.
    bool rowCondition(int row, QString& condition, QVariantList& values) const;

    QString m_table;
    QStringList m_columns;
    // The model columns of the primary key, used when the table has no usable rowid.
    std::vector<int> m_keyColumns;
    // The name under which the rowid is selected; empty when there is none.
    QString m_rowidColumn;
};
