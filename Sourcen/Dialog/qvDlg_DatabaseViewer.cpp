/*
 * Shows one table at a time in a grid and stores its edits as a single transaction. Choosing a
 * table, reloading and a successful submit all end in slotReload, which has the model read the
 * table again and adjusts the hidden column. Preferences code reaches the dialog through the
 * callback set by registerDatabaseViewer, which opens it by connection name.
 */
#include "Dialog/qvDlg_DatabaseViewer.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Dialog/qvDatabaseViewerModel.h"
#include "Dialog/qvGuiHelpers.h"

#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

// Opens the connection if it is not open yet. The connection name only fills m_currentTable until
// initUI replaces it with the first user table.
CqvDlg_DatabaseViewer::CqvDlg_DatabaseViewer(const QString& connectionName, QWidget* parent)
    : QDialog(parent), m_db(QSqlDatabase::database(connectionName, true)), m_currentTable(connectionName)
{
    initUI();
}

// The model goes first: it holds a query on the connection.
CqvDlg_DatabaseViewer::~CqvDlg_DatabaseViewer()
{
    // Children are otherwise deleted by the base class destructor, which runs after members such
    // as m_db are gone.
    delete m_model;
}

void CqvDlg_DatabaseViewer::initUI()
{
    if (m_initialised) return;
    m_view = new QTableView(this);
    //: German: Schließen
    m_closeButton = new QPushButton(QObject::tr("Close"), this);
    //: German: Übernehmen
    m_submitButton = new QPushButton(QObject::tr("Submit"), this);
    //: German: Neu laden
    m_reloadButton = new QPushButton(QObject::tr("Reload"), this);
    m_tableChooser = new QComboBox(this);
    setFontPixelSize(m_tableChooser, scaledPixels(11));

    m_model = new CqvDatabaseViewerModel(this, m_db);
    const QStringList tables = m_model->userTables();
    m_tableChooser->addItems(tables);
    if (!tables.isEmpty()) m_currentTable = tables.first();
    m_view->setModel(m_model);

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_submitButton, &QPushButton::clicked, this, &CqvDlg_DatabaseViewer::slotSubmit);
    connect(m_reloadButton, &QPushButton::clicked, this, &CqvDlg_DatabaseViewer::slotReload);
    // textActivated reports user choices only, so filling the chooser loads nothing. Choosing the
    // table already shown reads it again.
    connect(m_tableChooser, &QComboBox::textActivated, this,
        &CqvDlg_DatabaseViewer::slotChangeTable);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_submitButton);
    buttons->addWidget(m_reloadButton);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_view);
    row->addLayout(buttons);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tableChooser);
    column->addLayout(row);

    // The first load, which needs both the model and the view in place.
    slotChangeTable(m_currentTable);
    m_initialised = true;
}

void CqvDlg_DatabaseViewer::slotChangeTable(QString strg)
{
    m_currentTable = strg;
    slotReload();
}

void CqvDlg_DatabaseViewer::slotReload()
{
    m_model->showTable(m_currentTable);
    // Must follow showTable, since the answer depends on the table just read. Setting it both ways
    // brings column 0 back when a table with a hidden rowid is followed by one without.
    m_view->setColumnHidden(0, m_model->firstTableColumn() > 0);
}

void CqvDlg_DatabaseViewer::slotSubmit()
{
    // The first step to fail supplies the message, and a later step runs only if the earlier ones
    // succeeded.
    QString error;
    if (!m_db.transaction()) {
        error = m_db.lastError().text();
    } else if (!m_model->writeEdits()) {
        error = m_model->lastError().text();
        // Left open, the transaction would swallow every later write on this connection.
        m_db.rollback();
    } else if (!m_db.commit()) {
        // The text is fetched before the rollback, which may replace the connection's last error.
        error = m_db.lastError().text();
        m_db.rollback();
    }
    if (error.isEmpty()) {
        // Reads back what the database now holds, which also drops the submitted edits from the
        // model.
        slotReload();
        return;
    }
    // The edits stay in the grid, so the user can mend the one that failed and submit again.
    qvDebug(QStringLiteral("CqvDlg_DatabaseViewer::slotSubmit: the edits of table %1 were not stored: %2")
                .arg(m_currentTable, error));
    showMessageBox(this, QObject::tr("Database viewer"), QObject::tr("The edits could not be stored."), error,
        QString::fromLatin1(kWarningIconPath));
}

void registerDatabaseViewer()
{
    // The lambda captures nothing and so stays valid for the whole run. The viewer lives on its
    // stack: exec blocks until the dialog closes, and the connection handle is released on return.
    CqvPreferences::setDatabaseViewer([](const QString& connectionName) {
        // Widgets exist on the GUI thread only.
        if (!qApp || QThread::currentThread() != qApp->thread()) {
            qvDebug("CqvDlg_DatabaseViewer: the viewer can only be shown on the GUI thread");
            return;
        }
        CqvDlg_DatabaseViewer viewer(connectionName, QApplication::activeWindow());
        viewer.exec();
    });
}
