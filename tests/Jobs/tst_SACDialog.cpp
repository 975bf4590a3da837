// The single-archive dialog: unattended runs of the scripted scanner through the preview
// manager, the archive-run database behind the finished list, and leaving the mode.
#include "../Dialog/qvModalBoxAnswer.h"
#include "../Preview/qvScanRoadTestSupport.h"

#include "Base/qvPreferences.h"
#include "Control/qvTaskwardenServer.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Window/qvSACDialog.h"
#include "Jobs/qvSACProcessItem.h"
#include "Jobs/qvSACProcessItemModel.h"
#include "Options/qvPasswordTryLimiter.h"
#include "Widgets/qvBareInputDialog.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Window/qvPreviewUISingleArchive.h"

#include "qvTestEnv.h"
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace {
// Gives the tests direct access to the stored option values. Naming the member through this
// derived class passes the protected access check, yet the resulting member pointer belongs to the
// base class, so it can be applied to a plain CqvFilterOptions object that was never created as
// this type.
class CqvSACOptionValues : public CqvFilterOptions
{
public:
    static SqvFilterOptionValues& of(CqvFilterOptions& options)
    {
        return (options.*(&CqvSACOptionValues::values))();
    }
};

QStringList rowTexts(const CqvSACBaseProcessItemModel& model)
{
    QStringList texts;
    for (int i = 0; i < model.itemCount(); ++i) texts << model.itemAt(i)->information();
    return texts;
}

// Asks the sqlite3 command-line tool instead of the dialog's own connection, so a test sees what
// really reached the database file. Columns come back joined by "|" and rows by a newline;
// trimming drops the final newline, so two rows of state 5 read "5\n5".
QString sql(const QString& database, const QString& statement)
{
    return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"), {database, statement}).trimmed();
}

// A dialog deletes itself on close, later, as the event loop would.
bool closedAndGone(const QPointer<CqvSACDialog>& dialog)
{
    return waitUntil([&] {
        // Deferred deletes are not delivered by merely processing events inside a running test, so
        // they are sent explicitly on each poll; the QPointer turns null once the dialog is
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    });
}

// Looks a button up by its object name, at any depth below the dialog. The result is null when no
// QPushButton has that name.
QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// While it lives, types `answers` one after the other into the password prompts that open and
// confirms each with Return; an empty answer cancels with Escape.
class CqvPasswordTyper
{
public:
    explicit CqvPasswordTyper(QStringList answers) : mAnswers(std::move(answers))
    {
        // A click that opens a modal prompt does not return until the prompt closes, so the answer
        // has to come from a timer that fires inside the prompt's own event loop.
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* prompt = qobject_cast<CqvBareInputDialog*>(QApplication::activeModalWidget());
            // Other modal widgets, such as the message box after a refusal, fail the cast, so the
            // next answer stays queued until a password prompt is active again.
            if (!prompt || mAnswers.isEmpty()) return;
            const QString answer = mAnswers.takeFirst();
            auto* edit = prompt->findChild<QLineEdit*>();
            if (answer.isEmpty() || !edit) {
                prompt->reject();
                return;
            }
            echoModes << edit->echoMode();
            edit->setText(answer);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        mTimer.start(5);
    }
    // Holds one echo mode per typed answer, in order; a cancelled prompt adds none.
    QList<QLineEdit::EchoMode> echoModes;

private:
    QStringList mAnswers;
    // Declared last and therefore destroyed first: the timeout handler uses the answers and must
    // not fire once they are gone.
    QTimer mTimer;
};

// A dialog without a preview window: the database, the finished list and leaving, on the
// stored password "secret" and a limiter clock the test moves.
class SACDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CqvFilterOptions& o = options();
        // The stored form is saved before setSACPassword() overwrites it, so that TearDown() can
        // put it back.
        mSavedPassword = values().SACPassWord;
        mSavedDuration = o.getSACDataBaseDeleteDuration();
        ASSERT_TRUE(mArchive.isValid());
        o.setSACPath(mArchive.path());
        o.setSACPassword(QStringLiteral("secret"));
        CqvPasswordTryLimiter::sacPassword().reset();
        // The limiter is shared beyond one test, and both this clock and the quit function below
        // capture the fixture. TearDown() has to clear them, or a later call would reach a
        // destroyed object.
        CqvPasswordTryLimiter::sacPassword().setClock([this] { return mNow; });
        // Counts quit requests instead of ending the test program, which lets a test tell quitting
        // from merely leaving the mode.
        CqvSACDialog::setQuitFunction([this] { ++mQuits; });
        // A database left by an earlier run would add rows to the finished list and upset the
        // exact counts.
        QFile::remove(databasePath());
    }
    void TearDown() override
    {
        CqvSACDialog::setQuitFunction(nullptr);
        CqvPasswordTryLimiter::sacPassword().setClock(nullptr);
        CqvPasswordTryLimiter::sacPassword().reset();
        // Written straight into the values, because the saved text is already in stored form while
        // setSACPassword() takes the plain password.
        values().SACPassWord = mSavedPassword;
        options().setSACDataBaseDeleteDuration(mSavedDuration);
        QFile::remove(databasePath());
    }
    static SqvFilterOptionValues& values() { return CqvSACOptionValues::of(options()); }
    // The database of a dialog that has no scanner to name it after.
    static QString databasePath()
    {
        return stripFilePrefix(NqvSystem::getFolderPath(10)) + QLatin1Char('/')
            + CqvSACDatabase::fileNameForDevice(QString());
    }
    // Puts one finished result into the database before a dialog opens it. The identification is
    // the creation time in milliseconds since the epoch, written as text, which is how a test
    // gives a row its age.
    static void storeRow(const QString& file, const QDateTime& created, int state)
    {
        CqvSACDatabase database(databasePath());
        CqvParameterSet row;
        row.setValue("SACIdentification", QString::number(created.toMSecsSinceEpoch()));
        row.setValue("SACName", QFileInfo(file).fileName());
        row.setValue("SACPath", QFileInfo(file).absolutePath());
        row.setValue("SACState", QString::number(state));
        QImage thumbnail(8, 8, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        thumbnail.fill(Qt::darkCyan);
        ASSERT_TRUE(database.saveSACAttributes(row, thumbnail));
    }
    QString writeArchiveFile(const QString& name)
    {
        const QString path = mArchive.filePath(name);
        // EXPECT is used because ASSERT returns without a value and cannot be compiled in a
        // function that returns the path.
        EXPECT_TRUE(NqvTestEnv::writeFile(path, QByteArray(2048, 'x')));
        return path;
    }
    // Turns a path such as "file:/tmp/db" into "/tmp/db", which both QFile and the sqlite3 tool
    // can open; a path without the prefix passes through unchanged.
    static QString stripFilePrefix(QString path)
    {
        if (path.startsWith(QLatin1String("file:"))) path.remove(0, 5);
        return path;
    }

    QTemporaryDir mArchive;
    // The limiter's time in milliseconds; it advances only when a test adds to it.
    qint64 mNow = 5000000;
    int mQuits = 0;

private:
    QString mSavedPassword;
    int mSavedDuration = 30;
};
} // namespace

TEST_F(SACDialog, ReopeningListsTheStoredRowsPurgesOldOnesAndMarksVanishedFiles)
{
    const QString kept = writeArchiveFile(QStringLiteral("kept.tif"));
    // Only the path is made up here; no file is written, so the stored row points to nothing.
    const QString vanished = mArchive.filePath(QStringLiteral("vanished.tif"));
    const QDateTime now = QDateTime::currentDateTime();
    storeRow(kept, now.addDays(-2), 4);
    storeRow(writeArchiveFile(QStringLiteral("old.tif")), now.addDays(-31), 4);
    storeRow(vanished, now.addDays(-1), 4);
    const QString db = databasePath();

    struct
    {
        int keepDays;
        // The order of the cases matters, since a purge removes rows for good. Keeping for 0 days
        // purges nothing and leaves three rows; keeping for 30 days then drops the row that is 31
        // days old and leaves two.
        int rows;
    } const cases[] = {{0, 3}, {30, 2}};
    for (const auto& c : cases) {
        options().setSACDataBaseDeleteDuration(c.keepDays);
        auto* dialog = new CqvSACDialog(nullptr, false);
        EXPECT_EQ(dialog->finishedModel()->itemCount(), c.rows) << c.keepDays;
        // The count is checked in the file as well as in the model, so rows that were merely
        // hidden from the list would not pass as purged.
        EXPECT_EQ(sql(db, QStringLiteral("select count(*) from SACAttributes")), QString::number(c.rows));
        QStringList states;
        for (int i = 0; i < dialog->finishedModel()->itemCount(); ++i)
            states << QString::number(dialog->finishedModel()->itemAt(i)->state());
        EXPECT_TRUE(states.contains(QStringLiteral("6"))) << states.join(',').toStdString();
        // Deleted inside the loop so that the next case opens the database afresh with its own
        // duration.
        delete dialog;
    }
    // The missing file's row is written back as missing; the others stay as they were.
    EXPECT_EQ(sql(db, QStringLiteral("select SACName, SACState from SACAttributes order by SACName")),
        QStringLiteral("kept.tif|4\nvanished.tif|6"));
}

TEST_F(SACDialog, TheRightPasswordLeavesTheModeAndAWrongOneIsRefusedUntilTheWaitStarts)
{
    auto* dialog = new CqvSACDialog(nullptr, false);
    QPointer<CqvSACDialog> alive(dialog);
    dialog->show();
    QSignalSpy left(dialog, &CqvSACDialog::signalSACModeLeft);
    QPushButton* leave = button(dialog, "leave_PBN");
    ASSERT_NE(leave, nullptr);

    // Escape neither closes the dialog nor quits.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());

    {
        CqvModalBoxAnswer boxes(QStringLiteral("OK"));
        CqvPasswordTyper typer({QStringLiteral("wrong"), QStringLiteral("wrong"), QString(), QStringLiteral("wrong")});
        // Four clicks meet the answers wrong, wrong, cancel, wrong. The cancelled prompt neither
        // counts as a try nor clears the two before it, so the last click is the third wrong try
        // and starts the wait.
        for (int i = 0; i < 4; ++i) leave->click();
        const QString refused = QStringLiteral("Entered password is not correct!");
        EXPECT_EQ(boxes.texts, (QStringList {refused, refused, refused}))
            << "a cancelled prompt checks nothing";
        EXPECT_EQ(typer.echoModes,
            (QList<QLineEdit::EchoMode> {QLineEdit::Password, QLineEdit::Password, QLineEdit::Password}));
    }
    EXPECT_TRUE(alive);
    EXPECT_FALSE(leave->isEnabled()) << "the third wrong try starts the wait";
    EXPECT_TRUE(leave->toolTip().contains(QLatin1String("2"))) << leave->toolTip().toStdString();

    // Moves the limiter's clock past the two seconds named in the tooltip without really waiting;
    // the dialog still needs a moment to notice and enable the button, hence the polling.
    mNow += 2000;
    ASSERT_TRUE(waitUntil([&] { return leave->isEnabled(); }, NqvTestEnv::kPatienceMs));
    {
        CqvPasswordTyper typer({QStringLiteral("secret")});
        leave->click();
    }
    ASSERT_TRUE(closedAndGone(alive));
    // The spy keeps its recorded signals after the dialog is gone, so the count can still be read
    // here.
    EXPECT_EQ(left.count(), 1);
    // Leaving the mode closes the dialog without asking the program to quit, unlike a plain close.
    EXPECT_EQ(mQuits, 0);
}

TEST_F(SACDialog, AnOlderStoredDigestLetsTheOperatorLeaveOnceAndIsReplaced)
{
    const QString legacy = QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayLiteral("secret"), QCryptographicHash::Sha1).toHex());
    // The SHA-1 hex digest goes directly into the values, since setSACPassword() would store the
    // password in the current form.
    values().SACPassWord = legacy;
    auto* dialog = new CqvSACDialog(nullptr, true);
    QPointer<CqvSACDialog> alive(dialog);
    dialog->show();
    // With the settings' error flag only leaving is possible.
    EXPECT_FALSE(button(dialog, "start_stop_PBN")->isEnabled());
    EXPECT_TRUE(button(dialog, "leave_PBN")->isEnabled());
    {
        CqvPasswordTyper typer({QStringLiteral("secret")});
        button(dialog, "leave_PBN")->click();
    }
    ASSERT_TRUE(closedAndGone(alive));
    EXPECT_NE(values().SACPassWord, legacy);
    // Inequality alone would also accept a new value that merely wraps the old digest; this rules
    // that out, and the next check shows that the same password still verifies.
    EXPECT_FALSE(values().SACPassWord.contains(legacy));
    EXPECT_TRUE(options().verifySACPassword(QStringLiteral("secret")));
}

TEST_F(SACDialog, APressOnAnotherTabFadesTheOldPageOut)
{
    auto* dialog = new CqvSACDialog(nullptr, false);
    QPointer<CqvSACDialog> alive(dialog);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("main_TW"));
    QTabBar* bar = tabs->tabBar();
    // tabRect() is in the tab bar's own coordinates, so the click is sent to the bar and not to
    // the tab widget around it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The fading widget is a child of the newly shown page, which is why the search starts at page
    // 1 and not at the page being left.
    EXPECT_EQ(tabs->widget(1)->findChildren<CqvFadeoutWidget*>().size(), 1) << "the run page fades over the finished runs";
    dialog->close();
    ASSERT_TRUE(closedAndGone(alive));
}

TEST_F(SACDialog, ClosingBetweenRunsSavesTheLayoutAndQuits)
{
    auto* dialog = new CqvSACDialog(nullptr, false);
    QPointer<CqvSACDialog> alive(dialog);
    dialog->show();
    dialog->findChild<QTabWidget*>(QStringLiteral("main_TW"))->setCurrentIndex(2);
    EXPECT_FALSE(button(dialog, "delete_PBN")->isEnabled()) << "deleting is offered on the run tab only";
    QSignalSpy closing(dialog, &CqvSACDialog::signalWillClose);
    dialog->close();
    ASSERT_TRUE(closedAndGone(alive));
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(mQuits, 1);
    // Starts at a value that is no tab index, so a missing preference cannot pass for the saved
    // tab.
    int tab = -1;
    CqvSingleton<CqvPreferences>::instance().readGroup("SACSettings").getValue("SACMainTabIndex", tab);
    EXPECT_EQ(tab, 2);
}

namespace {
// The scripted scanner in scanner mode with two frames side by side in the preview area, both
// TIFF into the archive folder, and the archive settings without frame finding.
class SACDialogRun : public ScanRoadCheckpoint
{
protected:
    // Sets up scanner, options, preview frames and dialog in that order, as each builds on the one
    // before. Its assertions return only from this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void build(const SqvScannerScript& script = SqvScannerScript())
    {
        CqvScriptedScannerFactory::script() = script;
        registerStepFilters();
        // The factory has to be registered before the preview manager is created for the scripted
        // device.
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
        options().setScanMode(1);
        options().setSACFFMode(0);
        // A colour mode without a template frame: the preview's own frames are scanned.
        options().setSACActionCMode(EqvActionCMode_RGB16);
        options().setSACHighresPrescanFactor(1);
        options().setSACPath(mDir.path());
        options().setSACPassword(QStringLiteral("secret"));
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // The window's menus, with the frame-finding entries the archive setting chooses from.
        mManager->getPreviewUI()->init(std::vector<int>());
        CqvPreviewArea& area = mManager->getPreviewArea();
        CqvScanFrame* left = area.getFrontFrame();
        ASSERT_NE(left, nullptr);
        NqvPreviewTest::installGradation(*left->getControl(), -0.4f);
        left->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.0, 0.0));
        left->setOutResDPI(100.0, false);
        left->setImageFormat(CFH_TIFF);
        left->setDirectory(mDir.path());
        left->setName(QStringLiteral("left"));
        // The copy brings along the resolution and the TIFF format set on the left frame;
        // gradation, area, folder and name are set again for the right one.
        CqvScanFrame* right = CqvScanFrame::createCopy(*left, false);
        NqvPreviewTest::installGradation(*right->getControl(), -0.4f);
        right->setAreaInches(CqvRotatedRectD(2.0, 0.5, 3.0, 1.5, 0.0));
        right->setDirectory(mDir.path());
        right->setName(QStringLiteral("right"));
        area.addScanFrame(right, true);
        area.connectFrontFrame(false);
        options().setIsValidFileName(true);
        ASSERT_EQ(area.getScanFrameCount(), 2u);
        CqvSACDialog::setQuitFunction([this] { ++mQuits; });
        mDialog = new CqvSACDialog(mManager->getPreviewUI(), false);
        mDialog->show();
    }
    void TearDown() override
    {
        CqvSACDialog::setQuitFunction(nullptr);
        // A test may already have closed the dialog; the QPointer is then null and the delete does
        // nothing. A dialog still alive goes before the base class tears down, because it was
        // built on the manager's preview window.
        delete mDialog.data();
        ScanRoadCheckpoint::TearDown();
    }
    bool runToEnd(int timeoutMs = 50000)
    {
        return waitUntil([this] { return mDialog->isRunFinished(); }, timeoutMs);
    }
    QPushButton* startStop() const { return button(mDialog, "start_stop_PBN"); }
    // Asks the dialog for its database, since with a scanner present the file is not the one named
    // after an empty device.
    QString db() const { return mDialog->database()->path(); }

    QPointer<CqvSACDialog> mDialog;
    int mQuits = 0;
};

// Saves a picture of the widget, creating the folder if needed; the file format follows from the
// suffix of the name.
void grabTo(QWidget* widget, const char* name)
{
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget->grab().save(QStringLiteral(QV_SCREENS_DIR "/") + QLatin1String(name)));
}
} // namespace

TEST_F(SACDialogRun, AnUnattendedRunScansEveryFrameKeepsTheFilesInTheDatabaseAndDeletesThem)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    mDialog->resize(1000, 600);
    CqvLogCapture log;
    startStop()->click();
    ASSERT_TRUE(runToEnd()) << rowTexts(*mDialog->runModel()).join('\n').toStdString();
    const CqvSACProcessItemModel& rows = *mDialog->runModel();
    // One prescan row, one row for each of the two frames and one closing row make up the whole
    // run.
    EXPECT_EQ(rowTexts(rows),
        (QStringList {"Starting 1x Prescan", "Scan and process frame 1", "Scan and process frame 2",
            "Archive run finished."}));
    EXPECT_EQ(rows.itemAt(1)->state(), 4) << log.text().toStdString();
    EXPECT_EQ(rows.itemAt(2)->state(), 4);
    EXPECT_EQ(rows.itemAt(3)->step(), 7);
    EXPECT_FALSE(startStop()->isChecked());
    for (const char* name : {"left.tif", "right.tif"}) {
        const QString info = tiffInfo(mDir.filePath(QLatin1String(name)));
        EXPECT_TRUE(info.contains(QLatin1String("Image Width:"))) << name << info.toStdString();
    }
    // Polled rather than read once, so that rows written shortly after the run reports its end
    // still count.
    ASSERT_TRUE(waitUntil([&] {
        return sql(db(), QStringLiteral("select count(*) from SACAttributes where SACState = '4'")) == "2";
    }, NqvTestEnv::kPatienceMs)) << sql(db(), QStringLiteral("select SACName, SACState from SACAttributes")).toStdString();
    EXPECT_EQ(mDialog->finishedModel()->itemCount(), 2);
    EXPECT_EQ(mDialog->weightFactors().size(), 2u) << "each frame's scan-to-processing split is learnt";

    grabTo(mDialog, "sac-run.png");
    auto* tabs = mDialog->findChild<QTabWidget*>(QStringLiteral("main_TW"));
    tabs->setCurrentIndex(2);
    grabTo(mDialog, "sac-parameters.png");
    // The delete button is enabled on the run tab only, so without going back here the later
    // clicks on it would do nothing.
    tabs->setCurrentIndex(0);

    // A link put in a result's place is not followed: what it points to stays.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.tif"));
    // The real result moves outside the archive folder and a link takes its place under the same
    // name, so the database row for right.tif now leads to the link.
    ASSERT_TRUE(QFile::copy(mDir.filePath(QStringLiteral("right.tif")), victim));
    ASSERT_TRUE(QFile::remove(mDir.filePath(QStringLiteral("right.tif"))));
    ASSERT_TRUE(QFile::link(victim, mDir.filePath(QStringLiteral("right.tif"))));
    {
        CqvModalBoxAnswer answer(QStringLiteral("&No"));
        button(mDialog, "delete_PBN")->click();
        EXPECT_EQ(answer.texts, QStringList {"The last 2 created file(s) will be deleted! Continue?"});
    }
    EXPECT_TRUE(QFile::exists(mDir.filePath(QStringLiteral("left.tif")))) << "No keeps everything";
    {
        CqvModalBoxAnswer answer(QStringLiteral("&Yes"));
        button(mDialog, "delete_PBN")->click();
        EXPECT_EQ(answer.texts.size(), 1);
    }
    EXPECT_FALSE(QFile::exists(mDir.filePath(QStringLiteral("left.tif"))));
    EXPECT_TRUE(QFile::exists(victim));
    EXPECT_EQ(mDialog->runModel()->itemCount(), 0);
    // Deleting keeps both database rows and marks them with state 5, the linked one included.
    EXPECT_EQ(sql(db(), QStringLiteral("select SACState from SACAttributes")), QStringLiteral("5\n5"));

    // Between runs a close quits and keeps the learnt weights for the next start.
    QPointer<CqvSACDialog> alive(mDialog);
    mDialog->close();
    ASSERT_TRUE(closedAndGone(alive));
    EXPECT_EQ(mQuits, 1);
    QString weights;
    CqvSingleton<CqvPreferences>::instance().readGroup("SACSettings").getString("SACScanningWeightFactors", weights);
    const QStringList parts = weights.split(QLatin1Char(' '));
    ASSERT_EQ(parts.size(), 2) << weights.toStdString();
    for (const QString& part : parts) EXPECT_GE(part.toDouble(), 1.0) << weights.toStdString();
}

TEST_F(SACDialogRun, AStopDuringThePrescanEndsTheRunAndClosingMeanwhileKeepsItGoing)
{
    if (!inFreshProcess()) return;
    SqvScannerScript gated;
    gated.gated = true;
    ASSERT_NO_FATAL_FAILURE(build(gated));
    startStop()->click();
    // The run must have reached its prescan before the close and the stop are tried; acting
    // straight after the click could hit a run that has not got that far.
    ASSERT_TRUE(waitUntil([&] { return mManager->getPrescan() != nullptr; }));
    {
        CqvMessageBoxCloser boxes;
        mDialog->close();
        ASSERT_TRUE(waitUntil([&] { return !boxes.texts.isEmpty(); }));
        EXPECT_TRUE(boxes.texts.front().startsWith(QLatin1String("Current archive job is running!")));
    }
    EXPECT_TRUE(mDialog->isVisible());
    EXPECT_EQ(mQuits, 0);
    EXPECT_FALSE(button(mDialog, "leave_PBN")->isEnabled());

    // The same button that started the run now stops it.
    startStop()->click();
    ASSERT_TRUE(runToEnd(20000)) << rowTexts(*mDialog->runModel()).join('\n').toStdString();
    const QStringList texts = rowTexts(*mDialog->runModel());
    // The exact list shows that the stop adds one closing row and that no frame row was begun.
    EXPECT_EQ(texts, (QStringList {"Starting 1x Prescan", "Archive run stopped by user!"}));
    EXPECT_EQ(mDialog->runModel()->itemAt(0)->state(), 2);
    EXPECT_EQ(mDialog->step(), 7);
    EXPECT_TRUE(startStop()->isEnabled());
    EXPECT_TRUE(button(mDialog, "leave_PBN")->isEnabled());
    EXPECT_FALSE(QFile::exists(mDir.filePath(QStringLiteral("left.tif"))));
}

TEST_F(SACDialogRun, AFailedPrescanCancelsTheRunWithTheExternalErrorRow)
{
    if (!inFreshProcess()) return;
    SqvScannerScript failing;
    failing.failAfterStrip = 1;
    ASSERT_NO_FATAL_FAILURE(build(failing));
    // Closes message boxes that open during the failure; left open, a modal box would wait for an
    // operator.
    CqvMessageBoxCloser boxes;
    startStop()->click();
    ASSERT_TRUE(runToEnd(20000)) << rowTexts(*mDialog->runModel()).join('\n').toStdString();
    const QStringList texts = rowTexts(*mDialog->runModel());
    EXPECT_TRUE(texts.contains(QStringLiteral("Archive run cancelled due to an external error.")))
        << texts.join('\n').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Archive run finished.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Scan and process frame 1")));
}

TEST_F(SACDialogRun, FrameFindingThatFindsNothingEndsWithoutScanning)
{
    if (!inFreshProcess()) return;
    // An even grey bed: there is no frame for the first frame-finding entry to find.
    SqvScannerScript empty;
    // Returns the same value for each position and channel, half the maximum: 65535 would give
    // 32767.
    empty.mainPicture = [](int, int, int, int maxValue) { return maxValue / 2; };
    ASSERT_NO_FATAL_FAILURE(build(empty));
    ASSERT_NE(mManager->getPreviewUI()->singleArchive().frameFindingAction(0), nullptr);
    // Set after build(), which puts the mode to 0 for no frame finding. Mode 1 stands for the
    // first entry, the action at index 0 checked above.
    options().setSACFFMode(1);
    startStop()->click();
    ASSERT_TRUE(runToEnd()) << rowTexts(*mDialog->runModel()).join('\n').toStdString();
    const QStringList texts = rowTexts(*mDialog->runModel());
    ASSERT_EQ(texts.size(), 3) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.at(0), QStringLiteral("Starting 1x Prescan"));
    EXPECT_TRUE(texts.at(1).startsWith(QLatin1String("Start frame finding: "))) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(1).endsWith(QLatin1String("Found frames: 0"))) << texts.at(1).toStdString();
    EXPECT_EQ(texts.at(2), QStringLiteral("Archive run finished."));
    // The two frames placed by build() are still not scanned: with frame finding on, an empty
    // result does not fall back to them.
    EXPECT_FALSE(QFile::exists(mDir.filePath(QStringLiteral("left.tif"))));
}

TEST_F(SACDialogRun, ThePairedPhoneFollowsTheRunFromItsNameToItsDuration)
{
    if (!inFreshProcess()) return;
    CqvTaskwardenServer& server = CqvSingleton<CqvTaskwardenServer>::instance();
    // The server is a singleton and is connected before the dialog exists, so the label has to
    // show the device from the start and not just after a later signal.
    server.setEnabled(true);
    server.setConnected(true);
    server.setDevice(QStringLiteral("Pocket"), QString());
    ASSERT_NO_FATAL_FAILURE(build());
    auto* text = mDialog->findChild<QLabel*>(QStringLiteral("taskwarden_LBL"));
    EXPECT_EQ(text->text(), QStringLiteral("Taskwarden connected:\nPocket"));

    QList<int> statuses;
    QList<QVariantList> values;
    // The lists live in this test; the server is a static that reports after it (the teardown
    // of the window and the run): the connection ends with the test.
    QObject listener;
    QObject::connect(&server, &CqvTaskwardenServer::signalStatusMessage, &listener, [&](int status, QVariantList v) {
        statuses << status;
        values << v;
    });
    startStop()->click();
    ASSERT_TRUE(runToEnd()) << rowTexts(*mDialog->runModel()).join('\n').toStdString();
    ASSERT_FALSE(statuses.isEmpty());
    // The order matters to the receiver's view of the run: the job name is the first message and
    // the duration the last.
    EXPECT_EQ(statuses.first(), int(CqvTaskwardenServer::EqvStatus_JobName));
    EXPECT_TRUE(values.first().value(0).toString().startsWith(QLatin1String("Archive Run ")));
    QStringList seen;
    for (int status : statuses) seen << QString::number(status);
    // The frames have no picture yet, so none is announced; their progress is.
    EXPECT_EQ(statuses.count(int(CqvTaskwardenServer::EqvStatus_Entry)), 0) << seen.join(',').toStdString();
    EXPECT_GT(statuses.count(int(CqvTaskwardenServer::EqvStatus_Progress)), 2) << seen.join(',').toStdString();
    EXPECT_EQ(statuses.last(), int(CqvTaskwardenServer::EqvStatus_Duration)) << seen.join(',').toStdString();
    EXPECT_EQ(statuses.count(int(CqvTaskwardenServer::EqvStatus_Cancelled)), 0);
    EXPECT_EQ(server.getOverallProgress(), 100);

    server.setConnected(false);
    // The dialog is still open, so this checks that its label follows a lost connection at once.
    EXPECT_EQ(text->text(), QStringLiteral("No Taskwarden\nconnection established"));
}

TEST_F(SACDialog, MessagesOfTheOptionsBecomeFailedRows)
{
    auto* dialog = new CqvSACDialog(nullptr, false);
    options().reportErrorMessage(QStringLiteral("Disk"), QStringLiteral("full"), QStringLiteral("(3 KB left)"));
    ASSERT_EQ(dialog->runModel()->itemCount(), 1);
    // The row joins the three parts as "Disk" + "! " + "full" + " " + "(3 KB left)", and it is
    // there as soon as the report returns.
    EXPECT_EQ(dialog->runModel()->itemAt(0)->information(), QStringLiteral("Disk! full (3 KB left)"));
    EXPECT_EQ(dialog->runModel()->itemAt(0)->state(), 2);
    // Deleted directly instead of closed, so the close path with its quit request is not taken.
    delete dialog;
}
