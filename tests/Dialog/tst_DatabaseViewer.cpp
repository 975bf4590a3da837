/*
 * Drives the database viewer through CqvPreferences on an SQLite file in a temporary directory and
 * checks the outcome with the sqlite3 tool. A test calls makeStore to open the file, then mostly
 * runViewer, which shows the modal viewer and hands it to a callback that edits, submits and
 * switches tables. The tool runs as a process of its own, so it sees only what the viewer or the
 * store has committed. The viewer is registered statically on CqvPreferences, which ties the tests
 * to a fixture that registers and clears it around each of them.
 */
#include "Base/qvPreferences.h"
#include "Dialog/qvDlg_DatabaseViewer.h"
#include "qvMessageBoxCloser.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlTableModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace {
// What the sqlite3 tool prints for a statement on the file.
std::string sqlite(const QString& file, const QString& sql)
{
    QString output;
    // An ASSERT cannot stand here because the function returns a value, so a failing tool is
    // reported with its statement and the test goes on with whatever was printed.
    EXPECT_EQ(NqvTestEnv::runTool("sqlite3", {file, sql}, &output), 0) << sql.toStdString();
    // The trim drops the newline that ends the output. Inner ones stay, so two rows compare as
    // "1|same\n2|changed".
    return output.trimmed().toStdString();
}

// Tables whose names Qt's own quoting would take for other tables, a column with a double
// quote, two equal rows, a table without rowid and a view.
const char schema[] = R"(
CREATE TABLE t (id INTEGER PRIMARY KEY, "x""y" TEXT, u TEXT UNIQUE);
INSERT INTO t VALUES (1, 'a', 'u1'), (2, 'b', 'u2'), (3, 'c', 'u3');
CREATE TABLE """t""" (v TEXT);
INSERT INTO """t""" VALUES ('same'), ('same');
CREATE TABLE "a.b" (w TEXT);
INSERT INTO "a.b" VALUES ('ab');
CREATE TABLE nr (k TEXT PRIMARY KEY, v TEXT) WITHOUT ROWID;
INSERT INTO nr VALUES ('k1', 'one'), ('k2', 'two');
CREATE VIEW vw AS SELECT * FROM t;
)";

class DatabaseViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = dir.path() + "/Prefs.db";
        registerDatabaseViewer();
    }
    // The registration is static and would outlive the fixture, so it is taken back here.
    void TearDown() override { CqvPreferences::setDatabaseViewer(nullptr); }

    // The tool writes the schema before the store opens the file. Without tables the store starts
    // on a file that does not exist yet.
    void makeStore(bool withTables)
    {
        // The counter outlives the fixture, which is built anew for each test, so no two stores in
        // a run get the same second argument: tst_viewer_1, then tst_viewer_2.
        static int serial = 0;
        if (withTables) sqlite(file, schema);
        store = std::make_unique<CqvPreferences>(file, QString("tst_viewer_%1").arg(++serial));
    }

    // Runs the viewer through the store; `act` gets the open dialog and closes it.
    void runViewer(const std::function<void(CqvDlg_DatabaseViewer&)>& act)
    {
        bool acted = false;
        // showDatabaseViewer returns only after the dialog has closed, so the work is queued first
        // and runs from the dialog's own event loop. Capturing locals by reference holds because
        // this function is still waiting then.
        QTimer::singleShot(0, [&] {
            auto* viewer = qobject_cast<CqvDlg_DatabaseViewer*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda. The flag then stays false and the check
            // after the viewer reports it too.
            ASSERT_TRUE(viewer);
            acted = true;
            act(*viewer);
            // Reached even when an ASSERT inside act fails, since that returns from act alone.
            // Without the close the modal loop would keep the test waiting.
            viewer->close();
        });
        store->showDatabaseViewer();
        EXPECT_TRUE(acted);
    }

    static QComboBox* chooser(CqvDlg_DatabaseViewer& viewer) { return viewer.findChild<QComboBox*>(); }
    static QSqlTableModel* model(CqvDlg_DatabaseViewer& viewer)
    {
        return qobject_cast<QSqlTableModel*>(viewer.findChild<QTableView*>()->model());
    }
    static QPushButton* button(CqvDlg_DatabaseViewer& viewer, const QString& text)
    {
        for (QPushButton* b : viewer.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    static void choose(CqvDlg_DatabaseViewer& viewer, const QString& table)
    {
        QComboBox* box = chooser(viewer);
        const int index = box->findText(table);
        // Ends this helper only; the calling test goes on with the table it had.
        ASSERT_GE(index, 0) << table.toStdString();
        box->setCurrentIndex(index);
        // Setting the index from code does not emit textActivated, which Qt keeps for a user's
        // choice, so the signal is sent by hand.
        emit box->textActivated(table);
    }
    // The model column of a table column, found by its header.
    static int column(QSqlTableModel* model, const QString& name)
    {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == name) return c;
        // The -1 makes an invalid index, so an edit of an unknown column also returns false from
        // setData.
        ADD_FAILURE() << "no column " << name.toStdString();
        return -1;
    }
    // Changes the model only. The file keeps its old value until Submit is clicked.
    static bool edit(QSqlTableModel* model, int row, const QString& columnName, const QString& value)
    {
        return model->setData(model->index(row, column(model, columnName)), value);
    }

    QTemporaryDir dir;
    QString file;
    // Declared after the directory and therefore destroyed before it, so the store is gone when
    // the directory with its file is removed.
    std::unique_ptr<CqvPreferences> store;
};
} // namespace

TEST_F(DatabaseViewer, ListsTablesNotViewsAndShowsTheFirst)
{
    makeStore(true);
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        QStringList names;
        for (int i = 0; i < chooser(viewer)->count(); ++i) names << chooser(viewer)->itemText(i);
        // The names come in the order in which the schema creates them, and the view vw is
        // missing.
        EXPECT_EQ(names, QStringList({"t", "\"t\"", "a.b", "nr"}));
        // The pointer is kept across changes of table, so these checks need the viewer to reuse
        // one model instead of making a new one for each table.
        QSqlTableModel* grid = model(viewer);
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->data(grid->index(2, column(grid, "x\"y"))).toString(), "c");
        // Each name reaches its own table.
        choose(viewer, "\"t\"");
        // Table t has three rows and the quoted one two, so the count alone tells which was
        // opened.
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->data(grid->index(0, column(grid, "v"))).toString(), "same");
        choose(viewer, "a.b");
        // Unquoted, a.b would mean table b in a database called a.
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->data(grid->index(0, column(grid, "w"))).toString(), "ab");
    });
}

TEST_F(DatabaseViewer, SubmitChangesExactlyTheEditedCells)
{
    makeStore(true);
    const std::string before = sqlite(file, "SELECT * FROM t");
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        QSqlTableModel* grid = model(viewer);
        // Unsubmitted edits go with a change of table.
        ASSERT_TRUE(edit(grid, 0, "x\"y", "lost"));
        choose(viewer, "\"t\"");
        choose(viewer, "t");
        // Coming back to t reads the rows anew, so the cell shows "a" from the file and not
        // "lost".
        EXPECT_EQ(grid->data(grid->index(0, column(grid, "x\"y"))).toString(), "a");
        EXPECT_EQ(sqlite(file, "SELECT * FROM t"), before);

        ASSERT_TRUE(edit(grid, 1, "x\"y", "B"));
        button(viewer, "Submit")->click();
        EXPECT_EQ(sqlite(file, "SELECT * FROM t"), "1|a|u1\n2|B|u2\n3|c|u3");
        // A submitted edit must not stay pending, or the next Submit would write it again.
        EXPECT_FALSE(grid->isDirty());

        // The second of two equal rows.
        choose(viewer, "\"t\"");
        // Both rows hold "same", so an update that looked for the old value would change the two
        // of them. Only the rowid tells them apart.
        ASSERT_TRUE(edit(grid, 1, "v", "changed"));
        button(viewer, "Submit")->click();
        EXPECT_EQ(sqlite(file, "SELECT rowid, v FROM \"\"\"t\"\"\""), "1|same\n2|changed");

        // A table without rowid: its rows are found by their key, which may change too.
        choose(viewer, "nr");
        ASSERT_TRUE(edit(grid, 1, "v", "TWO"));
        // The row must be looked up by its old key k1 while k0 is written; searching for the new
        // key would find nothing.
        ASSERT_TRUE(edit(grid, 0, "k", "k0"));
        button(viewer, "Submit")->click();
        EXPECT_EQ(sqlite(file, "SELECT k, v FROM nr ORDER BY k"), "k0|one\nk2|TWO");
        EXPECT_EQ(sqlite(file, "SELECT * FROM \"a.b\""), "ab");
    });
}

TEST_F(DatabaseViewer, AFailedSubmitKeepsTheFileAndTheEdits)
{
    makeStore(true);
    const std::string before = sqlite(file, "SELECT * FROM t");
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        QSqlTableModel* grid = model(viewer);
        // A valid edit in front of the clashing one: if the rows were stored one by one without a
        // common transaction, "new" would already be in the file when the second fails.
        ASSERT_TRUE(edit(grid, 0, "u", "new"));
        // Clashes with the third row's unique value.
        ASSERT_TRUE(edit(grid, 1, "u", "u3"));
        CqvLogCapture log;
        // The failing Submit opens a modal box inside click(), which would not return without
        // something to close the box.
        CqvMessageBoxCloser closer;
        button(viewer, "Submit")->click();
        EXPECT_EQ(sqlite(file, "SELECT * FROM t"), before);
        // One line of the viewer's own (a message box may log what it uses of the screen).
        const QStringList lines = log.lines().filter("CqvDlg_DatabaseViewer");
        // Fatal, because the next checks read lines[0].
        ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
        EXPECT_TRUE(lines[0].startsWith("qvDebug: CqvDlg_DatabaseViewer::slotSubmit:")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("UNIQUE")) << lines[0].toStdString();
        EXPECT_EQ(closer.texts, QStringList {"The edits could not be stored."});
        // The grid still holds both edits after the failure, so the user can correct one and
        // submit again.
        EXPECT_EQ(grid->data(grid->index(0, column(grid, "u"))).toString(), "new");
        EXPECT_EQ(grid->data(grid->index(1, column(grid, "u"))).toString(), "u3");

        // Once the clash is mended, both edits go in, the first included.
        ASSERT_TRUE(edit(grid, 1, "u", "u2b"));
        button(viewer, "Submit")->click();
        // Still the one text of the first attempt, so the second Submit brought up no box.
        EXPECT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(sqlite(file, "SELECT * FROM t"), "1|a|new\n2|b|u2b\n3|c|u3");
    });
    // No transaction was left open on the store's connection.
    CqvParameterSet set;
    set.setValue("Key", QString("value"));
    store->writeGroup("Afterwards", set, false);
    // An open transaction would hide the new group from the tool, which reads over its own
    // connection.
    EXPECT_EQ(sqlite(file, "SELECT Key FROM Afterwards"), "value");
}

TEST_F(DatabaseViewer, AnEmptyDatabaseShowsNothingAndSubmitStillCommits)
{
    makeStore(false);
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        EXPECT_EQ(chooser(viewer)->count(), 0);
        EXPECT_EQ(model(viewer)->rowCount(), 0);
        // No column either: with no table to choose, the model stays without one.
        EXPECT_EQ(model(viewer)->columnCount(), 0);
        CqvMessageBoxCloser closer;
        button(viewer, "Submit")->click();
        button(viewer, "Reload")->click();
        EXPECT_TRUE(closer.texts.isEmpty());
    });
    CqvParameterSet set;
    set.setValue("Key", QString("value"));
    store->writeGroup("Afterwards", set, false);
    EXPECT_EQ(sqlite(file, "SELECT Key FROM Afterwards"), "value");

    // Submit without edits on a table reloads it: a row added behind the viewer's back shows.
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        // The group written above is a table with one row, and a viewer opened anew finds it.
        EXPECT_EQ(model(viewer)->rowCount(), 1);
        // Written past the model, which therefore still counts one row until Submit reloads the
        // table.
        sqlite(file, "INSERT INTO Afterwards (id, Key) VALUES (102, 'second')");
        button(viewer, "Submit")->click();
        EXPECT_EQ(model(viewer)->rowCount(), 2);
    });
}

TEST_F(DatabaseViewer, TheStoreWaitsForTheViewerAndCanBeUsedFromIt)
{
    makeStore(false);
    // Set by the writer and read by the GUI thread while both run, hence atomic.
    std::atomic<bool> written {false};
    // Lives outside the callback because the thread can finish only after the viewer has closed.
    // Joining it inside would wait forever.
    std::thread writer;
    runViewer([&](CqvDlg_DatabaseViewer& viewer) {
        // Another thread waits for the store while the viewer is open ...
        writer = std::thread([&] {
            CqvParameterSet set;
            set.setValue("Other", QString("thread"));
            store->writeGroup("FromThread", set, false);
            written = true;
        });
        // Gives the writer time to reach the store and finish if nothing held it back; without the
        // pause a false flag would prove little.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(written);
        // ... while the thread that shows it goes on.
        CqvParameterSet set;
        set.setValue("Key", QString("inside"));
        store->writeGroup("Inside", set, false);
        // Only Key was set, yet the group reads back with two entries.
        EXPECT_EQ(store->readGroup("Inside").size(), 2);
        (void)viewer;
    });
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(sqlite(file, "SELECT Other FROM FromThread"), "thread");
}

TEST_F(DatabaseViewer, OnlyTheGuiThreadShowsIt)
{
    makeStore(false);
    CqvLogCapture log;
    // The call must return without a dialog, as no callback is queued here to close one. The join
    // also makes sure the log line is written before it is looked for.
    std::thread([&] { store->showDatabaseViewer(); }).join();
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvDlg_DatabaseViewer: the viewer can only be shown on the GUI thread"))
        << log.lines().join('\n').toStdString();
}

TEST_F(DatabaseViewer, WithoutARegisteredViewerOneLineIsLogged)
{
    makeStore(false);
    // Undoes what SetUp registered.
    CqvPreferences::setDatabaseViewer(nullptr);
    CqvLogCapture log;
    store->showDatabaseViewer();
    // Compares the whole log, so a second line would fail the test as well.
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: CqvPreferences::showDatabaseViewer: no database viewer is registered"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
