#pragma once

#include <QtSql/QSqlDatabase>
#include <QtWidgets/QDialog>

class CqvDatabaseViewerModel;
class QComboBox;
class QPushButton;
class QTableView;

// A service dialog that shows every table of an open SQLite connection in an editable grid
// and writes the edits back on request. Its caller runs it with exec() on the thread that owns
// the connection.
class CqvDlg_DatabaseViewer : public QDialog
{
    Q_OBJECT

public:
    CqvDlg_DatabaseViewer(const QString& connectionName, QWidget* parent);
    ~CqvDlg_DatabaseViewer() override;

public slots:
    void slotChangeTable(QString strg);
    void slotSubmit();
    void slotReload();

private:
    void initUI();

    QSqlDatabase m_db;
    QString m_currentTable;
    bool m_initialised = false;
    CqvDatabaseViewerModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_submitButton = nullptr;
    QPushButton* m_reloadButton = nullptr;
    QComboBox* m_tableChooser = nullptr;
};

// Hands the preferences store this viewer; each program calls it at start, next to
// registerLogOpenFailureBox.
void registerDatabaseViewer();
