// The scanning window's job commands in image-file mode: the job menu, save and save as with the
// name checks, loading one job or several with the question before, deleting, the exit
// question, the job manager's dock, the end of a batch, the restore at start and the window
// geometries.
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvCutTexts.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvShownLightTable.h"

#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvLightTableLink.h"
#include "Window/qvDocumentWindow.h"
#include "Jobs/qvXmlSession.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvScreenFitting.h"
#include "Window/qvWindowGeometryStore.h"
#include "Options/qvFilterOptions.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

QString jobFile(const QString& name)
{
    return QDir(jobsFolder()).filePath(name + QStringLiteral(".xml"));
}

// Answers each new modal widget with the next action, in turn, and keeps what the message
// boxes said; a modal widget beyond the actions is rejected, so a test fails instead of hanging.
class CqvModalSequence
{
public:
    using Action = std::function<void(QWidget*)>;
    explicit CqvModalSequence(std::vector<Action> actions) : mActions(std::move(actions))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog made in a loop may come back at the address of the one before it: only a
            // live pointer counts as the same widget.
            if (!modal || modal == mLast.data()) return;
            mLast = modal;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) boxes << box->text();
            if (mNext < mActions.size())
                mActions[mNext++](modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        mTimer.start(10);
    }
    size_t answered() const { return mNext; }
    QStringList boxes;

    // The message box's button of that text.
    static Action click(const QString& text)
    {
        return [text](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr) << "expected a message box for " << text.toStdString();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text) {
                    button->click();
                    return;
                }
            ADD_FAILURE() << "no button " << text.toStdString() << " in " << box->text().toStdString();
            box->reject();
        };
    }
    static Action name(const QString& text, QString* title = nullptr)
    {
        return [text, title](QWidget* widget) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << "expected the job name dialog for " << text.toStdString();
            if (title) *title = dialog->windowTitle();
            dialog->setTextValue(text);
            dialog->accept();
        };
    }
    static Action reject()
    {
        return [](QWidget* widget) {
            if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
        };
    }

private:
    std::vector<Action> mActions;
    size_t mNext = 0;
    QPointer<QWidget> mLast;
    QTimer mTimer;
};

// The scanning window of the image-file edition with a real preview manager and an empty jobs
// folder.
class PreviewUIJobs : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(jobsFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(jobsFolder()));
        NqvSystem::setImageFileMode(true);
        newWindow();
    }
    // A new pass of the program: manager and window anew, the job list as it is.
    void newWindow()
    {
        // The old pass ends first: it stores the options the new one reads.
        manager.reset();
        manager = makeManagerWithWindow(ui);
    }
    void TearDown() override
    {
        manager.reset();
        QDir(jobsFolder()).removeRecursively();
        CqvFrameListTest::TearDown();
    }
    QString tiff(const QString& name) { return makeGradientTiff(dir.filePath(name)); }
    // Shows the window and closes it as the user does, answering what it asks; the texts of
    // its message boxes. `askAgain` switches the question on first (a new window has read the
    // stored options).
    QStringList closeShownWindow(std::vector<CqvModalSequence::Action> actions, bool askAgain)
    {
        if (askAgain) CqvSingleton<CqvFilterOptions>::instance().setAutoSaveCurrentJob(true);
        ui->jobs().restoreWindowState();
        CqvModalSequence answers(std::move(actions));
        ui->getMainFloater()->close();
        QTest::qWait(50);
        return answers.boxes;
    }
    // Opens the files as sources of the current job.
    void open(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            const QString path = tiff(name);
            ASSERT_FALSE(path.isEmpty()) << name.toStdString();
            paths << path;
        }
        ui->open().slotOpenFileListHDR(paths);
        ASSERT_EQ(frameList().sourceCount(), names.size());
    }
    // Saves the current job under the name, in the foreground.
    void saveAs(const QString& name)
    {
        CqvModalSequence answers({CqvModalSequence::name(name)});
        ui->jobs().slotSaveSessionAsHDR(false);
        ASSERT_TRUE(QFileInfo::exists(jobFile(name))) << answers.boxes.join('|').toStdString();
    }
    bool waitUntilLoaded(int timeout = NqvTestEnv::kPatienceMs)
    {
        return QTest::qWaitFor([this] { return !ui->isXmlWorkGoingOn() && ui->jobs().getPendingSessionNames().isEmpty(); },
            timeout);
    }
    static QStringList menuTexts(const QMenu* menu)
    {
        QStringList texts;
        if (menu)
            for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    static QAction* actionNamed(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

} // namespace

TEST_F(PreviewUIJobs, theJobMenuListsTheStoredJobsNewestFirstWithoutTheAutoSavedJob)
{
    // Nothing stored: no jobs to load or delete.
    ui->jobs().fillJobMenu();
    QMenu* jobs = ui->jobs().getSessionMenu();
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->title(), QStringLiteral("Job"));
    EXPECT_EQ(menuTexts(jobs), QStringList({ui->ui().actionNewSession->text(), QStringLiteral("Load Job"),
                                   ui->ui().actionSaveSession->text(), ui->ui().actionSaveSessionAs->text(),
                                   QStringLiteral("Delete Job"), ui->ui().actionCombinedSession->text()}));
    EXPECT_TRUE(ui->jobs().getLoadSessionMenu()->actions().isEmpty());
    EXPECT_TRUE(ui->jobs().getDeleteSessionMenu()->actions().isEmpty());

    // Three jobs of different ages and the auto-saved one.
    const QDateTime now = QDateTime::currentDateTime();
    const char* names[] = {"Old", "Newest", "Middle", "AutoSavedJob"};
    const int ages[] = {300, 10, 100, 0};
    for (int i = 0; i < 4; ++i) {
        QFile file(jobFile(QLatin1String(names[i])));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Session/>");
        // Written out first, so that closing the file does not touch its time again.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(now.addSecs(-ages[i]), QFileDevice::FileModificationTime));
    }
    ui->jobs().fillJobMenu();
    EXPECT_EQ(ui->jobs().getSessionMenu(), jobs) << "the menu is refilled, not replaced";
    EXPECT_EQ(menuTexts(ui->jobs().getLoadSessionMenu()), QStringList({"Newest", "Middle", "Old"}));
    EXPECT_EQ(menuTexts(ui->jobs().getDeleteSessionMenu()), QStringList({"Delete all jobs", "Newest", "Middle", "Old"}));
}

// A change of the original refills the job menu with the jobs stored since it was filled.
TEST_F(PreviewUIJobs, aNewOriginalRefillsTheJobMenuWithTheJobsStoredMeanwhile)
{
    ui->jobs().fillJobMenu();
    ASSERT_TRUE(ui->jobs().getLoadSessionMenu()->actions().isEmpty());
    QFile file(jobFile(QStringLiteral("Meanwhile")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Session/>");
    file.close();
    ui->setOriginal(EqvActionOriginal_file);
    EXPECT_EQ(menuTexts(ui->jobs().getLoadSessionMenu()), QStringList({"Meanwhile"}));
}

TEST_F(PreviewUIJobs, theFrameMenuOfImageFilesCarriesTheJobMenuAfterTheFrameSetAndScannerModeDoesNot)
{
    ui->menus().syncMenus({1});
    QToolButton* button = ui->menus().getFrameToolButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    QStringList texts = menuTexts(button->menu());
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.mid(0, 4), QStringList({"Frame settings", "Frame set", "Job", "-"}));
    QAction* jobEntry = actionNamed(button->menu(), QStringLiteral("Job"));
    ASSERT_NE(jobEntry, nullptr);
    EXPECT_EQ(jobEntry->menu(), ui->jobs().getSessionMenu());

    // A job saved later shows in the frame menu's own entry at once.
    open({QStringLiteral("a.tif")});
    saveAs(QStringLiteral("Harbour"));
    ASSERT_NE(jobEntry->menu(), nullptr);
    QAction* load = actionNamed(jobEntry->menu(), QStringLiteral("Load Job"));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(menuTexts(load->menu()), QStringList({"Harbour"}));

    // Scanner mode keeps its jobs in the job manager's window.
    NqvSystem::setImageFileMode(false);
    ui->menus().syncMenus({1});
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_FALSE(menuTexts(button->menu()).contains(QStringLiteral("Job")));
    NqvSystem::setImageFileMode(true);
}

TEST_F(PreviewUIJobs, aJobSavedUnderANameLoadsBackWithItsFramesThumbnailsAndSources)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif")});
    const int entries = frameList().entryCount();
    ASSERT_EQ(entries, 2);
    saveAs(QStringLiteral("Winter"));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Winter"));
    EXPECT_EQ(menuTexts(ui->jobs().getLoadSessionMenu()), QStringList({"Winter"}));

    // A new job empties the list (no question: the answer is No).
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
        ui->ui().actionNewSession->trigger();
        EXPECT_EQ(answers.boxes, QStringList({"Do you want to save current Job?"}));
    }
    EXPECT_EQ(frameList().sourceCount(), 0);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));

    QAction* load = actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Winter"));
    ASSERT_NE(load, nullptr);
    load->trigger();
    // The frames come back as stored, not as fresh ones, until the load is over.
    EXPECT_TRUE(CqvSingleton<CqvFilterOptions>::instance().getLoadingFromFile());
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_FALSE(CqvSingleton<CqvFilterOptions>::instance().getLoadingFromFile());
    EXPECT_EQ(frameList().sourceCount(), 2);
    EXPECT_EQ(frameList().entryCount(), entries);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Winter"));
    for (int i = 0; i < frameList().entryCount(); ++i) {
        EXPECT_EQ(frameList().entryAt(i)->getJobName(), QStringLiteral("Winter"));
        EXPECT_FALSE(frameList().entryThumbnail(i).isNull()) << i;
    }
}

// A job file damaged before the program reads it (a copy cut short, a kill or a full disk
// while another program wrote it, bytes that went bad): the load says so and keeps what comes
// before the damage, and the window goes on working with it.
TEST_F(PreviewUIJobs, aDamagedJobFileLoadsWhatComesBeforeTheDamageAndSaysSo)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif"), QStringLiteral("c.tif")});
    saveAs(QStringLiteral("Winter"));
    const QByteArray whole = NqvTestEnv::readFile(jobFile(QStringLiteral("Winter")));
    // the n-th tag after the start of the list (frames hold lists of their own)
    const auto nth = [&whole](const char* list, const char* tag, int n) {
        int at = whole.indexOf(list);
        for (int i = 0; i < n && at >= 0; ++i) at = whole.indexOf(tag, at + 1);
        return at;
    };
    ASSERT_GT(nth("<ThumbnailList>", "<ListItem>", 3), 0);
    ASSERT_GT(nth("<IPTCList>", "</IPTC>", 2), 0);
    QByteArray zeroed = whole;
    const int zeroFrom = nth("<ThumbnailList>", "<ListItem>", 3);
    zeroed.replace(zeroFrom, zeroed.size() - zeroFrom, QByteArray(zeroed.size() - zeroFrom, '\0'));
    QByteArray flipped = whole;
    const int flip = nth("<IPTCList>", "</IPTC>", 2) + 5;
    flipped[flip] = char(flipped[flip] ^ 0x20);
    struct Case
    {
        const char* damage;
        QByteArray text;
        int frames;
        int thumbnails;
    };
    const Case cases[] = {
        // cut in the third thumbnail, in the last list of the file: the frames are whole, the
        // first two thumbnails too
        {"cut in the thumbnails", whole.left(nth("<ThumbnailList>", "<ListItem>", 3) + 40), 3, 2},
        // cut in the second frame: the first frame is whole
        {"cut in the frames", whole.left(nth("<FrameList>", "<ScanFrame>", 2) + 60), 1, 0},
        // the file's end turned to zero bytes, from the third thumbnail on; the last one read
        // may have lost its end and is left out
        {"zeros in place of its end", zeroed, 3, 1},
        // a bit flipped in a closing tag of the IPTC records
        {"a flipped bit", flipped, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(NqvTestEnv::writeFile(jobFile(QStringLiteral("Winter")), c.text));
        {
            CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
            ui->ui().actionNewSession->trigger();
        }
        ASSERT_EQ(frameList().sourceCount(), 0);
        QAction* load = actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Winter"));
        ASSERT_NE(load, nullptr);
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("OK"))});
        load->trigger();
        ASSERT_TRUE(waitUntilLoaded());
        ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers.answered() == 1; }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(answers.boxes,
            QStringList {QStringLiteral("The Job file of Winter is damaged or incomplete. What could be read was "
                                        "loaded: %1 frames.")
                             .arg(c.frames)})
            << answers.boxes.join('|').toStdString();
        // every picture has one frame: the job keeps the pictures of the frames read
        EXPECT_EQ(frameList().sourceCount(), c.frames);
        ASSERT_EQ(frameList().entryCount(), c.frames);
        for (int i = 0; i < c.frames; ++i)
            EXPECT_EQ(frameList().entryThumbnail(i).isNull(), i >= c.thumbnails) << i;
        EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Winter"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // The window works on with what was read: the job is saved whole again and loads without a
    // word.
    {
        CqvModalSequence none({});
        ui->jobs().slotSaveSessionHDR(false);
        EXPECT_TRUE(none.boxes.isEmpty()) << none.boxes.join('|').toStdString();
    }
    EXPECT_TRUE(NqvTestEnv::readFile(jobFile(QStringLiteral("Winter"))).trimmed().endsWith("</Session>"));
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
        ui->ui().actionNewSession->trigger();
    }
    CqvModalSequence none({});
    actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Winter"))->trigger();
    ASSERT_TRUE(waitUntilLoaded());
    QTest::qWait(50);
    EXPECT_TRUE(none.boxes.isEmpty()) << none.boxes.join('|').toStdString();
    EXPECT_EQ(frameList().entryCount(), 3);
}

// A job handed over from another machine, its pictures not (or not all) here: loaded from the
// job manager's Load button, it keeps the frames of the pictures that are here and names the
// others in one message, instead of loading as an empty job without a word.
TEST_F(PreviewUIJobs, aJobWhosePicturesAreNotHereNamesThemAndLoadsTheOthers)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif"), QStringLiteral("c.tif")});
    saveAs(QStringLiteral("Handed"));
    ui->jobs().restoreWindowState();
    ui->ui().actionShow_Jobs->trigger();
    ASSERT_NE(ui->getJobManagerUI(), nullptr);
    const QString intro
        = QStringLiteral("These pictures of the Job Handed are not on this computer; their frames were not loaded:\n");
    struct Case
    {
        const char* what;
        QStringList gone;
        int frames;
    };
    const Case cases[] = {
        {"two of three pictures gone", {QStringLiteral("b.tif"), QStringLiteral("c.tif")}, 1},
        {"every picture gone", {QStringLiteral("a.tif"), QStringLiteral("b.tif"), QStringLiteral("c.tif")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList paths;
        for (const QString& name : c.gone) {
            paths << dir.filePath(name);
            QFile::remove(paths.last());
        }
        {
            CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
            ui->ui().actionNewSession->trigger();
        }
        ASSERT_EQ(frameList().sourceCount(), 0);
        CqvJobManagerUI* jobs = ui->getJobManagerUI();
        ASSERT_NE(jobs, nullptr);
        ASSERT_TRUE(jobs->widgets().open_PBN->isEnabled());
        QAction* load = actionNamed(jobs->widgets().open_PBN->menu(), QStringLiteral("Handed"));
        ASSERT_NE(load, nullptr);
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("OK"))});
        load->trigger();
        ASSERT_TRUE(waitUntilLoaded());
        ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers.answered() == 1; }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(answers.boxes, QStringList {intro + paths.join(QLatin1Char('\n'))})
            << answers.boxes.join('|').toStdString();
        // every picture here has its one frame; without any the list shows the area's own
        EXPECT_EQ(frameList().sourceCount(), c.frames);
        if (c.frames > 0) EXPECT_EQ(frameList().entryCount(), c.frames);
        EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Handed"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PreviewUIJobs, saveAsksForANameForAnUntitledOrAutoSavedJobAndRefusesNamesThatLeaveTheJobsFolder)
{
    // An empty job is not saved at all.
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("OK"))});
        ui->jobs().slotSaveSessionHDR(false);
        EXPECT_EQ(answers.boxes, QStringList({"The Job is empty and will not be saved"}));
    }
    open({QStringLiteral("a.tif")});
    // "AutoSavedJob" counts as no name: the dialog comes; cancelled, nothing is written.
    frameList().setCurrentJobName(QStringLiteral("AutoSavedJob"));
    QString title;
    {
        CqvModalSequence answers({[&title](QWidget* widget) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            dialog->reject();
        }});
        ui->ui().actionSaveSession->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers.answered() == 1; }, NqvTestEnv::kPatienceMs));
    }
    EXPECT_EQ(title, QStringLiteral("Save current job"));
    EXPECT_TRUE(QDir(jobsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("AutoSavedJob"));

    // Typed, the separator never reaches the field; set directly, the name is refused with the
    // character it holds, and the dialog comes again until a plain name is given.
    QString typed;
    CqvModalSequence answers({[&typed](QWidget* widget) {
                                  auto* dialog = qobject_cast<QInputDialog*>(widget);
                                  ASSERT_NE(dialog, nullptr);
                                  QLineEdit* edit = dialog->findChild<QComboBox*>()->lineEdit();
                                  QTest::keyClicks(edit, QStringLiteral("../x"));
                                  typed = edit->text();
                                  dialog->setTextValue(QStringLiteral("../x"));
                                  dialog->accept();
                              },
        CqvModalSequence::click(QStringLiteral("OK")), CqvModalSequence::name(QStringLiteral("a:b")),
        CqvModalSequence::click(QStringLiteral("OK")), CqvModalSequence::name(QStringLiteral("..")),
        CqvModalSequence::click(QStringLiteral("OK")), CqvModalSequence::name(QStringLiteral("Plain"))});
    ui->jobs().slotSaveSessionHDR(false);
    EXPECT_EQ(typed, QStringLiteral("..x"));
    EXPECT_EQ(answers.boxes, QStringList({"This name is not a valid.\nPlease do not use the '/' character.",
                                 "This name is not a valid.\nPlease do not use the ':' character.",
                                 "This name is not a valid."}));
    EXPECT_EQ(QDir(jobsFolder()).entryList(QDir::Files), QStringList({"Plain.xml"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(jobsFolder()).filePath(QStringLiteral("../x.xml"))));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Plain"));
}

TEST_F(PreviewUIJobs, saveAsOverAnExistingJobAsksAndNoAsksForAnotherNameWhileCancelEnds)
{
    open({QStringLiteral("a.tif")});
    saveAs(QStringLiteral("Kept"));
    const QDateTime written = QFileInfo(jobFile(QStringLiteral("Kept"))).lastModified();
    frameList().renameCurrentJob(QStringLiteral("Other"));
    {
        CqvModalSequence answers({CqvModalSequence::name(QStringLiteral("Kept")), CqvModalSequence::click(QStringLiteral("No")),
            CqvModalSequence::name(QStringLiteral("Kept")), CqvModalSequence::click(QStringLiteral("Cancel"))});
        ui->jobs().slotSaveSessionAsHDR(false);
        EXPECT_EQ(answers.answered(), 4u);
        EXPECT_EQ(answers.boxes, QStringList({"Job file with the given name already exists! Overwrite?",
                                     "Job file with the given name already exists! Overwrite?"}));
    }
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Other"));
    EXPECT_EQ(QFileInfo(jobFile(QStringLiteral("Kept"))).lastModified(), written);
    CqvModalSequence answers({CqvModalSequence::name(QStringLiteral("Kept")), CqvModalSequence::click(QStringLiteral("Yes"))});
    ui->jobs().slotSaveSessionAsHDR(false);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Kept"));
}

TEST_F(PreviewUIJobs, aFailedSaveSaysSoAndKeepsTheJobThatALoadWouldHaveReplaced)
{
    open({QStringLiteral("a.tif")});
    saveAs(QStringLiteral("Stored"));
    frameList().renameCurrentJob(QStringLiteral("Blocked"));
    // A folder where the job file would go: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(jobFile(QStringLiteral("Blocked"))));
    ui->jobs().fillJobMenu();
    QAction* load = actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Stored"));
    ASSERT_NE(load, nullptr);
    CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes")), CqvModalSequence::click(QStringLiteral("OK"))});
    load->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers.answered() == 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(answers.boxes, QStringList({"Do you want to save current Job?", "Job file could not be saved"}));
    ASSERT_TRUE(waitUntilLoaded());
    // No load followed: the job is the one that could not be saved.
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Blocked"));
    EXPECT_EQ(frameList().sourceCount(), 1);
    EXPECT_TRUE(ui->jobs().getPendingSessionNames().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewUIJobs, yesSavesTheCurrentJobBeforeTheChosenJobIsLoaded)
{
    open({QStringLiteral("stored.tif")});
    saveAs(QStringLiteral("Stored"));
    {
        CqvModalSequence no({CqvModalSequence::click(QStringLiteral("No"))});
        ui->slotNewSessionHDR();
    }
    open({QStringLiteral("current.tif")});
    ASSERT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));

    // The current job is written before the first frame of the chosen one arrives.
    bool savedBeforeLoading = false;
    int framesAdded = 0;
    // The counting ends with the test.
    QObject counting;
    QObject::connect(&frameList(), &CqvGlobalFrameList::signalFrameAdded, &counting, [&] {
        if (framesAdded++ == 0) savedBeforeLoading = QFileInfo::exists(jobFile(QStringLiteral("Current")));
    });
    CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes")), CqvModalSequence::name(QStringLiteral("Current"))});
    actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Stored"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameList().currentJobName() == QStringLiteral("Stored"); }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_TRUE(savedBeforeLoading);
    EXPECT_EQ(framesAdded, 1);
    ASSERT_EQ(frameList().sourceCount(), 1);
    EXPECT_TRUE(frameList().sourceAt(0)->info->path.endsWith(QStringLiteral("stored.tif")));
    const QString text = [] {
        QFile file(jobFile(QStringLiteral("Current")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    EXPECT_TRUE(text.contains(QStringLiteral("current.tif"))) << text.left(400).toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewUIJobs, severalJobsLoadOneAfterTheOtherAndACancelAfterTheFirstStopsTheChain)
{
    const QStringList names {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    for (const QString& name : names) {
        if (frameList().sourceCount() > 0) {
            CqvModalSequence no({CqvModalSequence::click(QStringLiteral("No"))});
            ui->slotNewSessionHDR();
        }
        open({name.toLower() + QStringLiteral(".tif")});
        saveAs(name);
    }
    {
        CqvModalSequence no({CqvModalSequence::click(QStringLiteral("No"))});
        ui->jobs().loadMultipleJobs(names);
        EXPECT_EQ(no.boxes, QStringList({"Do you want to save current Job?"}));
    }
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(frameList().sourceCount(), 3);
    EXPECT_EQ(frameList().entryCount(), 3);
    EXPECT_EQ(frameList().jobNames(), names);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("One"));

    // A cancel as the first job's frames arrive: the other two are not read.
    auto cancelling = std::make_unique<QObject>();
    QObject::connect(&frameList(), &CqvGlobalFrameList::signalFrameAdded, cancelling.get(),
        [this] { ui->jobs().slotXMLLoadingOrSavingCanceled(); });
    {
        CqvModalSequence again({CqvModalSequence::click(QStringLiteral("No"))});
        ui->jobs().loadMultipleJobs(names);
    }
    ASSERT_TRUE(waitUntilLoaded());
    cancelling.reset();
    EXPECT_EQ(frameList().sourceCount(), 1);
    EXPECT_EQ(frameList().jobNames(), QStringList({"One"}));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("One"));

    // Deleting the current job of a multi-job moves on to the next loaded one.
    {
        CqvModalSequence no({CqvModalSequence::click(QStringLiteral("No"))});
        ui->jobs().loadMultipleJobs(names);
    }
    ASSERT_TRUE(waitUntilLoaded());
    ui->jobs().fillJobMenu();
    CqvModalSequence yes({CqvModalSequence::click(QStringLiteral("Yes"))});
    actionNamed(ui->jobs().getDeleteSessionMenu(), QStringLiteral("One"))->trigger();
    EXPECT_EQ(yes.boxes, QStringList({"Do you really want to delete this Job? (<b>One</b>)"}));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Two"));
    EXPECT_EQ(frameList().jobNames(), QStringList({"Two", "Three"}));
    EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("One"))));
}

TEST_F(PreviewUIJobs, deleteAllJobsKeepsTheAutoSavedJobAndDeletingOneTakesItsName)
{
    open({QStringLiteral("a.tif")});
    saveAs(QStringLiteral("First"));
    frameList().renameCurrentJob(QStringLiteral("Second"));
    saveAs(QStringLiteral("Second"));
    {
        QFile autoSaved(jobFile(QStringLiteral("AutoSavedJob")));
        ASSERT_TRUE(autoSaved.open(QIODevice::WriteOnly));
    }
    ui->jobs().fillJobMenu();

    // One job: the current one becomes "Untitled", the file goes, the menus follow.
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes"))});
        actionNamed(ui->jobs().getDeleteSessionMenu(), QStringLiteral("Second"))->trigger();
        EXPECT_EQ(answers.boxes, QStringList({"Do you really want to delete this Job? (<b>Second</b>)"}));
    }
    EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Second"))));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));
    EXPECT_EQ(menuTexts(ui->jobs().getLoadSessionMenu()), QStringList({"First"}));

    // "No" deletes nothing.
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
        actionNamed(ui->jobs().getDeleteSessionMenu(), QStringLiteral("Delete all jobs"))->trigger();
        EXPECT_EQ(answers.boxes, QStringList({"Do you really want to delete ALL saved jobs?"}));
    }
    EXPECT_TRUE(QFileInfo::exists(jobFile(QStringLiteral("First"))));
    CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes"))});
    actionNamed(ui->jobs().getDeleteSessionMenu(), QStringLiteral("Delete all jobs"))->trigger();
    EXPECT_EQ(QDir(jobsFolder()).entryList(QDir::Files), QStringList({"AutoSavedJob.xml"}));
    EXPECT_TRUE(ui->jobs().getLoadSessionMenu()->actions().isEmpty());
    EXPECT_TRUE(ui->jobs().getDeleteSessionMenu()->actions().isEmpty());
}

TEST_F(PreviewUIJobs, aNewJobAfterYesWaitsForTheSaveAndACancelledNameDialogKeepsTheJob)
{
    open({QStringLiteral("a.tif")});
    // "Yes", then no name: the save never starts and the job stays.
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes")), CqvModalSequence::reject()});
        ui->slotNewSessionHDR();
        EXPECT_EQ(answers.answered(), 2u);
    }
    EXPECT_EQ(frameList().sourceCount(), 1);
    // "Yes" and a name: the job is written in the background, then the list is empty.
    CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("Yes")), CqvModalSequence::name(QStringLiteral("Before"))});
    ui->slotNewSessionHDR();
    ASSERT_TRUE(QTest::qWaitFor([] { return frameList().sourceCount() == 0; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(QFileInfo::exists(jobFile(QStringLiteral("Before"))));
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));
}

TEST_F(PreviewUIJobs, theJobListIsDimmedWhileImagesAreOpenedIntoItAndActiveAfterwards)
{
    ui->jobs().restoreWindowState();
    ui->ui().actionShow_Jobs->trigger();
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    CqvJobMgrGraphicsView* list = jobs->widgets().graphics_view;
    ASSERT_EQ(list->focusEntry(), CqvJobMgrGraphicsView::kNoFocus);
    // What the list looked like each time a source joined the job.
    QList<int> whileOpening;
    QObject::connect(&frameList(), &CqvGlobalFrameList::signalSourceListUpdated, list,
        [&] { whileOpening << list->focusEntry(); });
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif")});
    ASSERT_FALSE(whileOpening.isEmpty());
    for (int focus : qAsConst(whileOpening)) EXPECT_EQ(focus, CqvJobMgrGraphicsView::kAllDimmed);
    EXPECT_EQ(list->focusEntry(), CqvJobMgrGraphicsView::kNoFocus);
}

TEST_F(PreviewUIJobs, theJobManagerOpensOnceWiredToTheWindowAndClosesWithItsDock)
{
    // A first start: the window positions and sizes that an earlier pass stored are gone (the
    // passes before this one store theirs when they end).
    manager.reset();
    CqvSingleton<CqvPreferences>::instance().removeGroup("WindowPos");
    CqvSingleton<CqvPreferences>::instance().removeGroup("WindowSize");
    newWindow();
    EXPECT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join('\n').toStdString();
    ui->jobs().restoreWindowState();
    ui->ui().actionShow_Jobs->trigger();
    QPointer<CqvJobManagerUI> jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs.data(), nullptr);
    ui->slotShowJobs(true);
    EXPECT_EQ(ui->getJobManagerUI(), jobs.data());
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvJobManagerUI*>().size(), 1);
    EXPECT_TRUE(ui->ui().actionShow_Jobs_MenuBar->isChecked() || !ui->ui().actionShow_Jobs_MenuBar->isCheckable());
    EXPECT_FALSE(ui->ui().actionShow_Jobs_ZRX->isChecked());
    CqvNonDockableDockWidget* dock = jobs->getDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    // A tool window of its own on a first start, placed centred at its default size (no
    // narrower than its content allows), not a panel at the foot of the tool column; its list
    // has room for more than one entry.
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isWindow());
    EXPECT_EQ(dock->geometry().topLeft(), centredRectOnScreen(300, 600).topLeft());
    // At its default size whatever it shows: at rest (no text cut), and while a job file is
    // saved (the bar and its cancel in place of the status); every part inside the window.
    EXPECT_EQ(dock->size(), QSize(300, 600));
    const auto partsOutside = [dock] {
        QStringList outside;
        for (QWidget* part : dock->findChildren<QWidget*>()) {
            if (!part->isVisibleTo(dock) || part->isWindow()) continue;
            if (!dock->rect().contains(QRect(part->mapTo(dock, QPoint(0, 0)), part->size())))
                outside << part->objectName() + QLatin1Char(' ') + part->metaObject()->className();
        }
        return outside;
    };
    const auto unreadText = [dock] {
        QStringList cut = NqvCutTexts::cutLabels(dock);
        for (QLabel* label : dock->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(dock) || !label->wordWrap()) continue;
            const QRect room = label->contentsRect();
            const QRect text = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
            if (text.width() > room.width() + 1 || text.height() > room.height() + 1)
                cut << QStringLiteral("%1 %2x%3 in %4x%5")
                           .arg(label->text())
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height());
        }
        return cut;
    };
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving);
        if (saving) jobs->beginJobSaving();
        jobs->widgets().widget->layout()->activate();
        QApplication::processEvents();
        EXPECT_LE(dock->minimumSizeHint().width(), 300);
        EXPECT_EQ(dock->size(), QSize(300, 600));
        EXPECT_TRUE(partsOutside().isEmpty()) << partsOutside().join(", ").toStdString();
        if (!saving) EXPECT_TRUE(unreadText().isEmpty()) << unreadText().join(", ").toStdString();
    }
    jobs->endJobFileAction();
    ASSERT_NE(jobs->widgets().graphics_view, nullptr);
    EXPECT_GT(jobs->widgets().graphics_view->height(), CqvJobMgrGraphicsView::kRowHeight);
    // Unchecking leaves it open; its dock's close removes it and remembers its place.
    ui->slotShowJobs(false);
    EXPECT_EQ(ui->getJobManagerUI(), jobs.data());
    // The job manager's menus are the window's "Job" menus.
    ASSERT_NE(jobs->widgets().manage_PBN, nullptr);
    EXPECT_EQ(jobs->widgets().manage_PBN->menu(), ui->jobs().getSessionMenu());
    // Its save button reaches the window's save command.
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("OK"))});
        emit jobs->signalSaveJob();
        EXPECT_EQ(answers.boxes, QStringList({"The Job is empty and will not be saved"}));
    }
    // Where the user left it (the dock keeps its own minimum width).
    dock->setGeometry(QRect(40, 50, 260, 300));
    const QRect placed = dock->geometry();
    EXPECT_EQ(placed.topLeft(), QPoint(40, 50));
    dock->close();
    ASSERT_TRUE(QTest::qWaitFor([&jobs] { return jobs.isNull(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(ui->getJobManagerUI(), nullptr);
    EXPECT_EQ(ui->jobs().windowSize("JobManager"), placed.size());
    ui->slotShowJobs(true);
    ASSERT_NE(ui->getJobManagerUI(), nullptr);
    EXPECT_EQ(ui->getJobManagerUI()->getDock()->geometry(), placed);
}

// The light table opens its pictures in the job manager and starts its runs: the job manager's
// window stays as it is while the light table shows, where the other loose windows hide, also
// when it opens over the light table; once the light table hides, the tool area is usable again.
TEST_F(PreviewUIJobs, theJobManagerStaysAsItIsWhileTheLightTableShows)
{
    SqvShownLightTable lightTable;
    newWindow();
    ui->jobs().restoreWindowState();
    QWidget* toolArea = ui->getMainFloater()->findChild<QWidget*>(QStringLiteral("ToolDialogs"));
    ASSERT_NE(toolArea, nullptr);
    for (bool openedOverTheLightTable : {false, true}) {
        SCOPED_TRACE(openedOverTheLightTable ? "opened over the light table" : "open before the light table");
        if (openedOverTheLightTable) {
            ui->jobs().slotCloseJobManagerDW(QStringLiteral("JobManager"), -1);
            ASSERT_EQ(ui->getJobManagerUI(), nullptr);
            lightTable.shown = true;
            ui->syncWithLightTable();
            ASSERT_FALSE(toolArea->isEnabled());
        }
        ui->slotShowJobs(true);
        ASSERT_NE(ui->getJobManagerUI(), nullptr);
        CqvNonDockableDockWidget* dock = ui->getJobManagerUI()->getDock();
        ASSERT_NE(dock, nullptr);
        ASSERT_TRUE(dock->isVisible());
        ASSERT_TRUE(dock->isFloating());
        lightTable.shown = true;
        ui->syncWithLightTable();
        EXPECT_TRUE(dock->isVisible());
        EXPECT_TRUE(dock->isEnabled());
        lightTable.shown = false;
        ui->syncWithLightTable();
        EXPECT_TRUE(dock->isVisible());
        EXPECT_TRUE(dock->isEnabled());
        EXPECT_TRUE(toolArea->isEnabled());
    }
    // The window goes while its light table is still registered.
    manager.reset();
}

// A run asked for over the light table closes the light table first, once the run button's
// click has returned.
TEST_F(PreviewUIJobs, aRunOverTheLightTableClosesItAfterTheClickHasReturned)
{
    SqvShownLightTable lightTable;
    newWindow();
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    lightTable.shown = true;
    QSignalSpy closing(ui->ui().actionZRX, &QAction::triggered);
    jobs->slotToggleRun(true);
    ASSERT_TRUE(jobs->isWaitingForLightTable());
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.count() == 1; }, NqvTestEnv::kPatienceMs));
    manager.reset();
}

TEST_F(PreviewUIJobs, wasJobManagerOpenReopensItAtStartAndTheWindowRemembersIt)
{
    CqvParameterSet set;
    set.setValue("WasJobManagerOpen", CqvQString("FALSE"));
    CqvSingleton<CqvPreferences>::instance().writeGroup("PreviewUI", set, false);
    ui->jobs().restorePreviewUIPreferences();
    EXPECT_EQ(ui->getJobManagerUI(), nullptr);
    set.setValue("WasJobManagerOpen", CqvQString("TRUE"));
    CqvSingleton<CqvPreferences>::instance().writeGroup("PreviewUI", set, false);
    ui->jobs().restorePreviewUIPreferences();
    ASSERT_NE(ui->getJobManagerUI(), nullptr);
    ui->saveWindowPreferences();
    bool open = false;
    CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", open);
    EXPECT_TRUE(open);
    // The window ends with the job manager open: the next start opens it again.
    manager.reset();
    open = false;
    CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", open);
    EXPECT_TRUE(open);
    newWindow();
    ui->jobs().restoreWindowState();
    ASSERT_NE(ui->getJobManagerUI(), nullptr);
    // Reopened where the user sees it: a window of its own, not at the foot of the tool column.
    CqvNonDockableDockWidget* dock = ui->getJobManagerUI()->getDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible() && dock->isFloating() && dock->isWindow());
}

TEST_F(PreviewUIJobs, thePreviewsBackgroundComesBackAtStartAndTheFullScreenKeysStay)
{
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    CqvParameterSet set;
    set.setValue("BackgroundColorModeFullscreen", 2);
    preferences.writeGroup("PreviewUI", set, false);
    auto previewWidget = [this] {
        return ui->getDocumentWindow()->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"));
    };
    ASSERT_NE(previewWidget(), nullptr);
    previewWidget()->setBackgroundColorSettings(QStringLiteral("10,20,30,255"), 3);
    ui->saveWindowPreferences();
    int fullScreenMode = -1;
    preferences.readGroup("PreviewUI").getValue("BackgroundColorModeFullscreen", fullScreenMode);
    EXPECT_EQ(fullScreenMode, 2);

    newWindow();
    ui->jobs().restorePreviewUIPreferences();
    ASSERT_NE(previewWidget(), nullptr);
    EXPECT_EQ(previewWidget()->backgroundColorMode(), 3);
    EXPECT_EQ(previewWidget()->userBackgroundColor(), qRgba(10, 20, 30, 255));
}

TEST_F(PreviewUIJobs, windowGeometriesComeFromTheStoreMovedOntoTheScreenElseTheDefaultCentred)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A window nothing is remembered of (the job manager's on a first start).
    const QRect fallback = ui->jobs().windowGeometry("NeverShown", QSize(230, 330));
    EXPECT_EQ(fallback.size(), QSize(230, 330));
    EXPECT_EQ(fallback, centredRectOnScreen(230, 330));
    EXPECT_LE(std::abs(fallback.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(fallback.center().y() - area.center().y()), 1);
    EXPECT_EQ(ui->jobs().windowSize("NeverShown"), QSize(0, 0));

    struct Case { const char* id; QRect stored; };
    const Case cases[] = {{"Inside", QRect(20, 30, 200, 150)},
        // Off the screen: moved onto it, centred.
        {"Beyond", QRect(area.right() + 500, area.bottom() + 500, 200, 150)}};
    for (const Case& c : cases) {
        ui->jobs().storeWindowGeometry(c.id, c.stored);
        EXPECT_EQ(ui->jobs().windowSize(c.id), c.stored.size()) << c.id;
        QRect expected = c.stored;
        fitRectOntoScreen(expected, true);
        const QRect got = ui->jobs().windowGeometry(c.id, QSize(10, 10));
        EXPECT_EQ(got, expected) << c.id;
        EXPECT_TRUE(area.contains(got)) << c.id;
    }
    // A size without a position is no place: the default, centred.
    ui->getWindowGeometries()->setSize("SizeOnly", QSize(300, 200));
    EXPECT_EQ(ui->jobs().windowGeometry("SizeOnly", QSize(230, 330)), fallback);
}

TEST_F(PreviewUIJobs, aStopFromTheStatusWidgetCancelsTheJobManagersRunAndAnOrdinaryEndDoesNot)
{
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    // The slot tells the two ends apart by its sender's name.
    QAction ordinary(nullptr);
    QAction statusWidget(nullptr);
    ordinary.setObjectName(QStringLiteral("processManager"));
    statusWidget.setObjectName(QStringLiteral("statusWidget"));
    for (QAction* sender : {&ordinary, &statusWidget})
        QObject::connect(sender, &QAction::triggered, ui, &CqvPreviewUI::slotJobsFinished);

    jobs->jobStarted();
    ordinary.trigger();
    EXPECT_FALSE(jobs->isCancelled());
    jobs->jobStarted();
    statusWidget.trigger();
    EXPECT_TRUE(jobs->isCancelled());
    EXPECT_FALSE(jobs->isRunning());
}

// The preview manager tells the job manager's window about its runs only through the window:
// each command reaches an open job manager, and a closed one is left alone.
TEST_F(PreviewUIJobs, thePreviewManagersRunsReachTheOpenJobManagerThroughTheWindow)
{
    QAction* zrx = ui->ui().actionZRX;
    // Closed: nothing to tell, and the light table stays as it is.
    zrx->setEnabled(false);
    ui->jobs().startJobManagerRun();
    ui->jobs().showJobManagerPaused();
    ui->jobs().cancelJobManagerRun();
    ui->jobs().endJobManagerRunEnableZRX();
    EXPECT_FALSE(zrx->isEnabled());

    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    const auto& w = jobs->widgets();
    ui->jobs().startJobManagerRun();
    EXPECT_TRUE(jobs->isRunning());
    EXPECT_TRUE(w.runPause_PBN->isChecked());
    // The pause reported by the processing: run and cancel buttons usable again.
    w.runPause_PBN->setEnabled(false);
    w.cancel_PBN->setEnabled(false);
    manager->slotProcessingPaused();
    EXPECT_TRUE(w.runPause_PBN->isEnabled());
    EXPECT_TRUE(w.cancel_PBN->isEnabled());
    EXPECT_FALSE(w.runPause_PBN->isChecked());

    ui->jobs().startJobManagerRun();
    const int ends = ui->jobs().jobManagerIdleCount();
    ui->jobs().endJobManagerRun();
    EXPECT_FALSE(jobs->isRunning());
    EXPECT_EQ(ui->jobs().jobManagerIdleCount(), ends + 1);

    ui->jobs().startJobManagerRun();
    ui->jobs().cancelJobManagerRun();
    EXPECT_TRUE(jobs->isCancelled());

    // A same-file batch with nothing left ends the run and gives the light table back.
    ui->jobs().startJobManagerRun();
    zrx->setEnabled(false);
    // The batch read every file itself; its end lets the light table's bitmap serve again.
    manager->getPreviewArea().settings().setWidgetImageFileBypass(true);
    manager->slotProcessSameFileBatch();
    EXPECT_TRUE(zrx->isEnabled());
    EXPECT_FALSE(jobs->isRunning());
    EXPECT_FALSE(manager->getPreviewArea().settings().isWidgetImageFileBypass());
}

// While opened files become sources the open job manager's list is locked; afterwards it is
// usable again and the light table button is back.
TEST_F(PreviewUIJobs, openingFilesLocksTheJobManagersListUntilTheyAreIn)
{
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    QList<bool> lockedWhileAdding;
    QObject guard;
    QObject::connect(&frameList(), &CqvGlobalFrameList::signalSourceListUpdated, &guard,
        [&] { lockedWhileAdding << jobs->widgets().graphics_view->isLocked(); });
    ui->ui().actionZRX->setEnabled(false);
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif")});
    EXPECT_FALSE(lockedWhileAdding.isEmpty());
    EXPECT_FALSE(lockedWhileAdding.contains(false));
    EXPECT_FALSE(jobs->widgets().graphics_view->isLocked());
    EXPECT_TRUE(jobs->widgets().new_PBN->isEnabled());
    EXPECT_TRUE(ui->ui().actionZRX->isEnabled());
}

TEST_F(PreviewUIJobs, closingTheWindowAsksToSaveTheJobAndNeverSwitchesTheQuestionOff)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Without sources nothing is asked.
    EXPECT_TRUE(closeShownWindow({}, true).isEmpty());
    // A job with a source: "Yes" writes it before the window has gone, under the name asked for.
    newWindow();
    open({QStringLiteral("a.tif")});
    EXPECT_EQ(closeShownWindow({CqvModalSequence::click(QStringLiteral("Yes")), CqvModalSequence::name(QStringLiteral("AtExit"))}, true),
        QStringList({"Do you want to save current Job before exiting?"}));
    EXPECT_TRUE(QFileInfo::exists(jobFile(QStringLiteral("AtExit"))));
    EXPECT_TRUE(options.getAutoSaveCurrentJob());
    // "Never": the option goes off and stays off in the next window, which asks nothing.
    newWindow();
    EXPECT_EQ(closeShownWindow({CqvModalSequence::click(QStringLiteral("Never"))}, true).size(), 1);
    EXPECT_FALSE(options.getAutoSaveCurrentJob());
    newWindow();
    EXPECT_TRUE(closeShownWindow({}, false).isEmpty());
    // A window that ends without the user closing it (a new pass of the program) asks nothing.
    newWindow();
    options.setAutoSaveCurrentJob(true);
    ui->jobs().restoreWindowState();
    CqvModalSequence answers({});
    newWindow();
    QTest::qWait(50);
    EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(PreviewUIJobs, theJobManagerBesideTheWindowRendersWithItsEntries)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif"), QStringLiteral("c.tif")});
    saveAs(QStringLiteral("Render"));
    ui->jobs().restoreWindowState();
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    CqvNonDockableDockWidget* dock = jobs->getDock();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    QTest::qWait(200);
    const QString folder = QStringLiteral(QV_SCREENS_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(dock->grab().save(folder + QStringLiteral("/preview-jobs-manager.png")));
    QMenu* jobMenu = ui->jobs().getSessionMenu();
    ASSERT_NE(jobMenu, nullptr);
    jobMenu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(jobMenu));
    EXPECT_TRUE(jobMenu->grab().save(folder + QStringLiteral("/preview-jobs-menu.png")));
    jobMenu->hide();
}

TEST_F(PreviewUIJobs, aJobLoadedWhileTheJobManagerIsOpenShowsItsEntriesAtOnce)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif")});
    saveAs(QStringLiteral("Shown"));
    {
        CqvModalSequence answers({CqvModalSequence::click(QStringLiteral("No"))});
        ui->ui().actionNewSession->trigger();
    }
    ASSERT_EQ(frameList().sourceCount(), 0);
    ui->jobs().restoreWindowState();
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(jobs->getDock()));
    QAction* load = actionNamed(ui->jobs().getLoadSessionMenu(), QStringLiteral("Shown"));
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(waitUntilLoaded());
    // Without a click in the list: both entries are there and the first row is drawn with
    // its picture, not left blank.
    CqvJobMgrGraphicsView* view = jobs->widgets().graphics_view;
    EXPECT_EQ(view->entryCount(), 2);
    const auto rowColours = [view] {
        const QImage shown = view->viewport()->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < std::min(shown.height(), CqvJobMgrGraphicsView::kRowHeight); ++y)
            for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
        return colours.size();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowColours() > 20; }, 20000)) << rowColours();
}

TEST_F(PreviewUIJobs, theJobManagersResetRenewsItsEntriesAndTheSavingNoticesHoldNewFrames)
{
    open({QStringLiteral("a.tif"), QStringLiteral("b.tif")});
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    for (int i = 0; i < frameList().entryCount(); ++i) frameList().entryAt(i)->stop();
    ASSERT_NE(frameList().entryAt(0)->getState(), 0);
    int frontAnnounced = 0;
    QObject counting;
    QObject::connect(&manager->getPreviewArea(), qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged),
        &counting, [&frontAnnounced](CqvScanFrame* const) { ++frontAnnounced; });
    emit jobs->signalResetAllFrames();
    for (int i = 0; i < frameList().entryCount(); ++i) EXPECT_EQ(frameList().entryAt(i)->getState(), 0) << i;
    // The front frame was taken again, so that its followers see the reset.
    EXPECT_EQ(frontAnnounced, manager->getPreviewArea().getFrontFrame() ? 1 : 0);

    // While a result is still being written the area opens no new frames.
    CqvPreviewArea& area = manager->getPreviewArea();
    const bool allowed = area.mouse().canOpenNewFrames();
    ui->slotSavingNotFinished();
    EXPECT_FALSE(area.mouse().canOpenNewFrames());
    ui->slotSavingFinished();
    EXPECT_EQ(area.mouse().canOpenNewFrames(), allowed);
    ui->slotSavingNotFinished();
    ui->slotBatchProcessSavingCanceled();
    EXPECT_EQ(area.mouse().canOpenNewFrames(), allowed);
}

// A calibration holds the scanner: an open job manager goes, and while an IT8 calibration runs
// no later recomputation of the window's states enables its actions or the printer calibration.
TEST_F(PreviewUIJobs, aCalibrationClosesTheJobManagerAndARunningIT8CalibrationKeepsItsActionsOff)
{
    const Ui_qvPreviewUI_actions& a = ui->ui();
    ui->jobs().restoreWindowState();
    // A start leaves the window idle.
    ASSERT_EQ(ui->operationState().getProcessingState(), 0);
    a.actionShow_Jobs->trigger();
    QPointer<CqvJobManagerUI> jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs.data(), nullptr);
    ui->services().setScannerOperationRunning(true);
    ASSERT_TRUE(QTest::qWaitFor([&jobs] { return jobs.isNull(); }, 5000));
    EXPECT_EQ(ui->getJobManagerUI(), nullptr);

    manager->setCalibrationRunning(true);
    ui->adaptForRunningOperation(false, false);
    for (QAction* action : {a.actionIT8Calibration, a.actionIT8AdvancedSingle, a.actionIT8AdvancedMulti,
             a.actionPrinterCalibration})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    manager->setCalibrationRunning(false);
    ui->services().setScannerOperationRunning(false);
    ui->adaptForRunningOperation(false, false);
    for (QAction* action : {a.actionIT8Calibration, a.actionIT8AdvancedSingle})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

// Whatever holds the window busy holds the job manager's run button too: a scan of the
// scanner as much as a processing run, and the button comes back when it ends.
TEST_F(PreviewUIJobs, theOpenJobManagersRunButtonWaitsForEveryOperationOfTheWindow)
{
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    // In scanner mode a scan keeps the window busy without a processing run.
    struct SqvModeBack
    {
        bool imageFiles = NqvSystem::isImageFileMode();
        ~SqvModeBack() { NqvSystem::setImageFileMode(imageFiles); }
    } modeBack;
    NqvSystem::setImageFileMode(false);
    QPushButton* run = jobs->widgets().runPause_PBN;
    ASSERT_EQ(ui->operationState().getProcessingState(), 0);
    ASSERT_TRUE(run->isEnabled());
    struct Case
    {
        int processing;
        bool running;
    };
    for (const Case& c : {Case {0, true}, Case {1, false}, Case {2, true}}) {
        SCOPED_TRACE(testing::Message() << "processing " << c.processing << ", running " << c.running);
        ui->operationState().setProcessingState(c.processing);
        ui->adaptForRunningOperation(c.running, false);
        EXPECT_FALSE(run->isEnabled());
        ui->operationState().setProcessingState(0);
        ui->adaptForRunningOperation(false, false);
        EXPECT_TRUE(run->isEnabled());
    }
}
