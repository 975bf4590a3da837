#include "qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"

#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSessionLoadDialog.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvPreviewManager.h"
#include "Widgets/qvDraggableCheckBoxListWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIJobs.h"

#include "qvTestEnv.h"
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

QString jobPath(const QString& fileName)
{
    return jobsFolder() + QLatin1Char('/') + fileName;
}

// The item texts in list order, only the checked ones when asked.
QStringList itemTexts(const CqvSessionLoadDialog& dialog, bool onlyChecked = false)
{
    QStringList texts;
    const CqvDraggableCheckBoxListWidget* list = dialog.widgets().widgetList_LBX;
    for (int row = 0; row < list->count(); ++row)
        if (!onlyChecked || list->item(row)->checkState() == Qt::Checked) texts << list->item(row)->text();
    return texts;
}

QStringList checkedTexts(const CqvSessionLoadDialog& dialog)
{
    return itemTexts(dialog, true);
}

void clickRow(const CqvSessionLoadDialog& dialog, int row)
{
    CqvDraggableCheckBoxListWidget* list = dialog.widgets().widgetList_LBX;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

void emptyJobsFolder()
{
    QDir folder(jobsFolder());
    for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
    QDir().mkpath(jobsFolder());
}

// Jobs under the file names, oldest first, a minute apart, so that the folder's newest-first
// listing is known.
void writeJobs(const QStringList& fileNames)
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < fileNames.size(); ++i) {
        QFile file(jobPath(fileNames.at(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Session/>");
        // Written out before the time is set, or the close would stamp it anew.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
}

std::string joined(const QStringList& texts)
{
    return texts.join(QLatin1Char('|')).toStdString();
}
} // namespace

// Every case starts with an empty jobs folder.
class CqvSessionLoadDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { emptyJobsFolder(); }
    void TearDown() override { emptyJobsFolder(); }
};

TEST_F(CqvSessionLoadDialogTest, listsSavedJobsInRememberedThenNewestOrder)
{
    struct Case
    {
        const char* what;
        QStringList filesOldestFirst;
        QStringList remembered;
        QStringList loaded;
        QStringList items;
        QStringList checked;
    };
    const QString none = QStringLiteral("No saved jobs");
    const Case cases[] = {
        {"empty folder", {}, {}, {}, {none}, {}},
        {"only the auto-saved job", {"AutoSavedJob.xml"}, {"AutoSavedJob.xml"}, {"AutoSavedJob"}, {none}, {}},
        {"newest first", {"a.xml", "b.xml", "AutoSavedJob.xml", "c.xml"}, {}, {}, {"c", "b", "a"}, {}},
        {"remembered order naming a deleted job", {"a.xml", "b.xml", "c.xml", "d.xml"},
            {"c.xml", "gone.xml", "a.xml"}, {}, {"c", "a", "d", "b"}, {}},
        {"only the last four characters cut", {"a.b.xml", "x.xml.xml"}, {}, {}, {"x.xml", "a.b"}, {}},
        {"loaded jobs start checked", {"a.xml", "b.xml", "c.xml"}, {"a.xml"}, {"c", "a", "gone"}, {"a", "c", "b"},
            {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyJobsFolder();
        writeJobs(c.filesOldestFirst);
        CqvSessionLoadDialog dialog(c.loaded, c.remembered);
        EXPECT_EQ(joined(itemTexts(dialog)), joined(c.items));
        EXPECT_EQ(joined(checkedTexts(dialog)), joined(c.checked));
        const bool hasJobs = c.items != QStringList{none};
        EXPECT_EQ(dialog.widgets().buttonBox_PBB->button(QDialogButtonBox::Ok)->isEnabled(), hasJobs);
        EXPECT_EQ(dialog.widgets().selectAll_CBX->isHidden(), !hasJobs);
        EXPECT_EQ(dialog.widgets().widgetList_LBX->contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_EQ(joined(dialog.allJobFileNames()),
            hasJobs ? joined(QStringList(c.items).replaceInStrings(QRegExp("$"), QStringLiteral(".xml"))) : "");
        EXPECT_FALSE(dialog.isOrderChanged());
    }
}

TEST_F(CqvSessionLoadDialogTest, selectAllActsOnlyWhenClicked)
{
    writeJobs({"a.xml", "b.xml", "c.xml"});
    CqvSessionLoadDialog dialog({}, {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox* box = dialog.widgets().selectAll_CBX;

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(joined(checkedTexts(dialog)), "c|b|a");
    clickRow(dialog, 1);
    EXPECT_EQ(joined(checkedTexts(dialog)), "c|a");
    EXPECT_TRUE(box->isChecked());
    // Unchecking the box clears every item, the one unchecked by hand included.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(checkedTexts(dialog).isEmpty());
}

TEST_F(CqvSessionLoadDialogTest, okGivesTheCheckedNamesInListOrderAndCancelNone)
{
    writeJobs({"a.xml", "b.xml", "c.xml", "d.xml"});
    {
        CqvSessionLoadDialog dialog({"a", "d"}, {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        clickRow(dialog, 2);  // b
        // Moving "a" to the top changes the list order that OK and the remembered order follow.
        CqvDraggableCheckBoxListWidget* list = dialog.widgets().widgetList_LBX;
        list->insertItem(0, list->takeItem(3));
        QTest::mouseClick(dialog.widgets().buttonBox_PBB->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(joined(dialog.checkedJobNames()), "a|d|b");
        EXPECT_EQ(joined(dialog.allJobFileNames()), "a.xml|d.xml|c.xml|b.xml");
    }
    {
        CqvSessionLoadDialog dialog({"a", "d"}, {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.widgets().buttonBox_PBB->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.checkedJobNames().isEmpty());
    }
}

TEST_F(CqvSessionLoadDialogTest, deletingRemovesOnlyTheCheckedJobFiles)
{
    writeJobs({"AutoSavedJob.xml", "a.xml", "b.xml", "c.xml", "d.xml"});
    CqvSessionLoadDialog dialog({}, {});

    // Nothing checked: nothing changes.
    dialog.slotDeleteSessions();
    EXPECT_FALSE(dialog.jobsDeleted());
    EXPECT_EQ(joined(itemTexts(dialog)), "d|c|b|a");
    EXPECT_EQ(QDir(jobsFolder()).entryList(QDir::Files).size(), 5);

    // Two checked, the deletion chosen from the list's context menu.
    dialog.widgets().widgetList_LBX->item(1)->setCheckState(Qt::Checked);
    dialog.widgets().widgetList_LBX->item(3)->setCheckState(Qt::Checked);
    QString entry;
    QTimer::singleShot(0, [&entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        entry = menu->actions().value(0) ? menu->actions().first()->text() : QString();
        if (!menu->actions().isEmpty()) menu->actions().first()->trigger();
        menu->close();
    });
    dialog.slotContextMenuRequested(QPoint(10, 10));
    EXPECT_EQ(entry, QStringLiteral("Delete selected jobs"));
    EXPECT_TRUE(dialog.jobsDeleted());
    EXPECT_EQ(joined(itemTexts(dialog)), "d|b");
    EXPECT_EQ(joined(QDir(jobsFolder()).entryList(QDir::Files, QDir::Name)), "AutoSavedJob.xml|b.xml|d.xml");
}

TEST_F(CqvSessionLoadDialogTest, deletingLeavesAFileWhoseNameIsNoPlainJobFileName)
{
    // A colon is refused in job file names: such a listed file is never removed, though its
    // item leaves the list.
    writeJobs({"odd:name.xml", "a.xml"});
    CqvSessionLoadDialog dialog({}, {});
    ASSERT_EQ(joined(itemTexts(dialog)), "a|odd:name");
    dialog.slotSelectAll(true);
    dialog.slotDeleteSessions();
    EXPECT_TRUE(dialog.jobsDeleted());
    EXPECT_EQ(dialog.widgets().widgetList_LBX->count(), 0);
    EXPECT_FALSE(QFile::exists(jobPath(QStringLiteral("a.xml"))));
    EXPECT_TRUE(QFile::exists(jobPath(QStringLiteral("odd:name.xml"))));
}

TEST_F(CqvSessionLoadDialogTest, rendersWithThreeJobs)
{
    writeJobs({"Holiday slides.xml", "Family negatives 1975.xml", "Archive box 3.xml"});
    CqvSessionLoadDialog dialog({QStringLiteral("Archive box 3")}, {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("JobManagerMultiJobSelectionDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jobs"));
    EXPECT_EQ(dialog.widgets().title_LBL->text(), QStringLiteral("Select jobs to load"));
    EXPECT_EQ(dialog.widgets().widgetList_LBX->item(0)->toolTip(),
        QStringLiteral("Activate check box to load session. Drag item to change the order of sessions to be loaded."));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/session-load-dialog.png")));
}

// The window's command that loads several jobs, in image-file mode with a real preview manager.
class CqvSessionLoadCommandTest : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        emptyJobsFolder();
        NqvSystem::setImageFileMode(true);
        manager = makeManagerWithWindow(ui);
    }
    void TearDown() override
    {
        manager.reset();
        emptyJobsFolder();
        CqvFrameListTest::TearDown();
    }
    // Runs the command; `answer` gets the open dialog and closes it.
    QStringList runCommand(const std::function<void(CqvSessionLoadDialog*)>& answer)
    {
        QStringList shown;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CqvSessionLoadDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll.stop();
            shown = itemTexts(*dialog);
            answer(dialog);
        });
        poll.start(10);
        ui->slotLoadMultipleSessions();
        return shown;
    }
    bool waitUntilLoaded()
    {
        return QTest::qWaitFor(
            [this] { return !ui->isXmlWorkGoingOn() && ui->jobs().getPendingSessionNames().isEmpty(); }, NqvTestEnv::kPatienceMs);
    }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

TEST_F(CqvSessionLoadCommandTest, theCheckedJobsLoadInListOrderAndDeletedJobsLeaveTheMenu)
{
    writeJobs({"a.xml", "b.xml", "c.xml"});
    CqvSingleton<CqvFilterOptions>::instance().setOrderedSessions(QStringList({"a.xml"}));
    ui->jobs().fillJobMenu();
    ASSERT_EQ(ui->jobs().getDeleteSessionMenu()->actions().size(), 4);

    // The current job alone is preselected; OK loads the checked jobs in list order.
    frameList().setCurrentJobName(QStringLiteral("c"));
    QStringList checkedAtStart;
    const QStringList shown = runCommand([&checkedAtStart](CqvSessionLoadDialog* dialog) {
        checkedAtStart = checkedTexts(*dialog);
        dialog->widgets().widgetList_LBX->item(2)->setCheckState(Qt::Checked);
        dialog->widgets().buttonBox_PBB->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(joined(shown), "a|c|b");
    EXPECT_EQ(joined(checkedAtStart), "c");
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(joined(frameList().jobNames()), "c|b");
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("c"));

    // The loaded jobs are preselected next time; a deletion refreshes the job menus even after
    // Cancel, and an order the user did not change is not stored.
    runCommand([&checkedAtStart](CqvSessionLoadDialog* dialog) {
        checkedAtStart = checkedTexts(*dialog);
        dialog->slotSelectAll(false);
        dialog->widgets().widgetList_LBX->item(0)->setCheckState(Qt::Checked);
        dialog->slotDeleteSessions();
        dialog->reject();
    });
    EXPECT_EQ(joined(checkedAtStart), "c|b");
    EXPECT_FALSE(QFile::exists(jobPath(QStringLiteral("a.xml"))));
    QStringList deleteMenu;
    for (const QAction* action : ui->jobs().getDeleteSessionMenu()->actions()) deleteMenu << action->text();
    EXPECT_EQ(joined(deleteMenu), "Delete all jobs|c|b");
    EXPECT_EQ(joined(CqvSingleton<CqvFilterOptions>::instance().getOrderedSessions()), "a.xml");
    EXPECT_EQ(joined(frameList().jobNames()), "c|b");
}
