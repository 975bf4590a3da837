// Opening stored image files in the scanning window: dropped folders, the file dialog behind
// the Open action, a list with missing files, and the five recent-image actions.
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestLog.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Jobs/qvXmlSession.h"
#include "Window/qvXMLSessionModifier.h"
#include "Base/qvXml.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Colour/qvEngineList.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Scan/qvScanFrame.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovingFadeoutWidget.h"

#include "qvTestEnv.h"
#include <QtTest/QSignalSpy>
#include <QtCore/QThread>
#include <QtCore/QPointer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <iterator>
#include <memory>

#include <sys/stat.h>

namespace {

// Creates the missing parent folders first, since opening a QFile never makes them. The file
// closes when the local goes, so an existing one is emptied and a new one stays at zero bytes.
// That suits the folder walk tests, where nothing about the content may matter.
bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Cuts the random temporary folder off the front, so the expected lists can be written as
// literals. The order is kept, so one comparison checks both which files were found and in what
// sequence.
QStringList relativeTo(const QTemporaryDir& dir, const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) names << QDir(dir.path()).relativeFilePath(path);
    return names;
}

// Answers the modal widgets that come up while it lives, one action each, in turn, and keeps
// what the message boxes said (text, then informative text).
class CqvModalAnswers
{
public:
    using Action = std::function<void(QWidget*)>;
    // A modal dialog runs its own event loop inside the call that opens it, and this timer goes on
    // firing there. The object must therefore exist before the action that brings the dialog up.
    // The connection captures this, which holds because the timer is a member and ends together
    // with the object.
    explicit CqvModalAnswers(std::vector<Action> actions)
        : mActions(std::move(actions))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (modal == mLast) {
                // A file dialog still reading its folder may ignore the accept: the answer is
                // given again a few times, then the dialog is closed, so a test fails, not hangs.
                if (!qobject_cast<QFileDialog*>(modal) || ++mWaits % 50 != 0) return;
                // With a tick every 10 ms and only each 50th getting here, the answer is repeated
                // at waits 50, 100 and 150, about half a second apart, and at 200 the dialog is
                // rejected. mNext already points past the answer that was given, hence mNext - 1;
                // the test for 0 covers an empty action list.
                if (mWaits <= 150 && mNext > 0) mActions[mNext - 1](modal);
                else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    ADD_FAILURE() << "the file dialog did not take its answer";
                    dialog->reject();
                }
                return;
            }
            // The text is taken before the action runs, because the action usually closes the box.
            // A box nobody planned for is recorded too, so a test can notice it through boxes.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) boxes << box->text() + QStringLiteral("|") + box->informativeText();
            mLast = modal;
            mWaits = 0;
            // A modal widget beyond the planned answers is rejected instead of left open, which
            // would block the call that is being tested.
            if (mNext < mActions.size()) mActions[mNext++](modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        mTimer.start(10);
    }
    // Hands the dialog bare file names in quotes, such as "a.tif" "b.tif", after setting the
    // folder of the first path. So the list must not be empty and its files must share one folder.
    // The paths are captured by value, as the action runs long after this call has returned.
    static Action chooseFiles(const QStringList& paths)
    {
        return [paths](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            QStringList quoted;
            for (const QString& path : paths) quoted << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
            dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
            dialog->selectFile(quoted.join(QLatin1Char(' ')));
            // accept is protected in QFileDialog but is a slot, so it can be reached by name
            // through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }
    // Ends a dialog with result 0, which a file dialog's caller sees as cancelled. Other kinds of
    // modal widget are left as they are.
    static Action close()
    {
        return [](QWidget* widget) {
            if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->done(0);
        };
    }
    // One entry for each message box in order of appearance. The separator stays when there is no
    // informative text, so such an entry ends in "|".
    QStringList boxes;

private:
    std::vector<Action> mActions;
    size_t mNext = 0;
    // Kept for comparing addresses only and never dereferenced, so it may outlive the widget it
    // points to.
    QWidget* mLast = nullptr;
    int mWaits = 0;
    QTimer mTimer;
};

// Reads through a new QSettings object, so the tests see what was really stored and not what the
// window's actions show. A missing key gives an empty list.
QStringList storedRecent()
{
    return QSettings().value(QStringLiteral("recentlyOpenedImages")).toStringList();
}

// The scanning window of the image-file edition with a real preview manager; the stored
// recent list starts empty.
class PreviewUIOpen : public CqvFrameListTest
{
protected:
    // The stored list and the edition are set before the window is built, so that the window
    // starts from them. makeManagerWithWindow also fills ui, which the manager's window keeps
    // alive, not this fixture.
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QSettings().remove(QStringLiteral("recentlyOpenedImages"));
        NqvSystem::setImageFileMode(true);
        manager = makeManagerWithWindow(ui);
    }
    // The window goes first, so nothing it might still store survives the removal of the key. The
    // RWS option lives in a singleton that outlasts the fixture, and one test turns it on; left
    // on, it would change the file dialog in later tests.
    void TearDown() override
    {
        manager.reset();
        CqvSingleton<CqvRWSOptions>::instance().setActive(false);
        QSettings().remove(QStringLiteral("recentlyOpenedImages"));
        CqvFrameListTest::TearDown();
    }
    // The result is the full path, or an empty string on failure, which the tests check before
    // they rely on the file.
    QString tiff(const QString& name) { return makeGradientTiff(dir.filePath(name)); }

    // Declared before the manager, so the folder is removed after it, even if TearDown did not get
    // to run the reset.
    QTemporaryDir dir;
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

} // namespace

TEST(PreviewUIOpenFiles, droppedFoldersGiveTheirImageFilesByNameThenTheirSubfoldersAndFollowNoLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files are all empty, so they can be picked by name alone. c.png, d.psd and notes.txt are
    // there to be left out, the last one although it is named directly and not found in a folder.
    for (const char* name : {"drop/b.tif", "drop/A.jpg", "drop/IMAGE.TIF", "drop/c.png", "drop/d.psd",
             "drop/sub/z.dng", "drop/sub/deeper/y.jp2", "drop/Another/x.JPEG", "elsewhere/w.tiff", "single.jpf",
             "notes.txt"})
        ASSERT_TRUE(touch(dir.filePath(QLatin1String(name))));
    // Were the link followed, drop/link/w.tiff would turn up in the result.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), dir.filePath(QStringLiteral("drop/link"))));

    QUrl withoutScheme(dir.filePath(QStringLiteral("single.jpf")));
    // A URL without a scheme does not count as a local file for QUrl, yet its plain path has to be
    // accepted as well.
    withoutScheme.setScheme(QString());
    const QStringList found = CqvPreviewUIOpen::imageFilesFromUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("drop"))),
        withoutScheme, QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))});
    // Within a folder the order ignores case (A, b, IMAGE), and the folder's own files come before
    // its subfolders, so sub/z.dng precedes sub/deeper/y.jp2. The order of the URLs is kept, which
    // puts single.jpf last.
    EXPECT_EQ(relativeTo(dir, found),
        QStringList({"drop/A.jpg", "drop/b.tif", "drop/IMAGE.TIF", "drop/Another/x.JPEG", "drop/sub/z.dng",
            "drop/sub/deeper/y.jp2", "single.jpf"}));
}

TEST(PreviewUIOpenFiles, theFolderWalkStopsAtItsDepthAndFileCountWithOneLogLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One file on each of 40 levels: the first 32 levels count.
    QString level = dir.filePath(QStringLiteral("deep"));
    // Each pass puts one file into the current level and then goes one folder down: f01 lies in
    // deep itself, f02 in deep/d. f33 is thus the first file beyond the limit.
    for (int i = 1; i <= 40; ++i) {
        ASSERT_TRUE(touch(level + QStringLiteral("/f%1.tif").arg(i, 2, 10, QLatin1Char('0'))));
        level += QStringLiteral("/d");
    }
    {
        // The capture sits in its own block, so the line logged here is not counted again in the
        // second half.
        CqvLogCapture log;
        const QStringList found = CqvPreviewUIOpen::imageFilesFromUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("deep")))});
        EXPECT_EQ(found.size(), 32);
        EXPECT_TRUE(found.last().endsWith(QStringLiteral("f32.tif")));
        EXPECT_EQ(log.text().count(QStringLiteral("folder walk stopped")), 1) << log.text().toStdString();
    }
    // 10,001 files in one folder and one below it: 10,000 are taken.
    const QString wide = dir.filePath(QStringLiteral("wide"));
    QDir().mkpath(wide);
    // Five digits with leading zeros make the name order equal to the number order. Counting from
    // 00000, the 10,000th file is 09999.jpg, so 10000.jpg and below/last.jpg are the two left out.
    for (int i = 0; i < 10001; ++i) ASSERT_TRUE(touch(wide + QStringLiteral("/%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
    ASSERT_TRUE(touch(wide + QStringLiteral("/below/last.jpg")));
    CqvLogCapture log;
    const QStringList found = CqvPreviewUIOpen::imageFilesFromUrls({QUrl::fromLocalFile(wide)});
    EXPECT_EQ(found.size(), 10000);
    EXPECT_TRUE(found.last().endsWith(QStringLiteral("09999.jpg")));
    EXPECT_EQ(log.text().count(QStringLiteral("folder walk stopped")), 1) << log.text().toStdString();
}

TEST_F(PreviewUIOpen, theOpenActionsDialogOpensTheChosenFilesAndTheRecentListKeepsTheNewestFirst)
{
    const QString a = tiff(QStringLiteral("a.tif"));
    const QString b = tiff(QStringLiteral("b.tif"));
    const QString c = tiff(QStringLiteral("c.tif"));
    ASSERT_FALSE(a.isEmpty() || b.isEmpty() || c.isEmpty());
    {
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QString title;
        // Mode and title are read before the files are chosen, because the answer ends the dialog.
        // They are captured by reference and are therefore declared ahead of the answers object.
        CqvModalAnswers answers({[&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            mode = dialog->fileMode();
            title = dialog->windowTitle();
            CqvModalAnswers::chooseFiles({a, b, c})(widget);
        }});
        // The trigger returns only once the dialog has closed, so mode and title are set on the
        // next line.
        ui->ui().actionOpen->trigger();
        EXPECT_EQ(mode, QFileDialog::ExistingFiles);
        EXPECT_EQ(title, QStringLiteral("Open Image"));
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('\n').toStdString();
    }
    EXPECT_EQ(frameList().sourceCount(), 3);
    // The files are added one after the other, each at the front, so the last one chosen leads.
    EXPECT_EQ(storedRecent(), QStringList({c, b, a}));
    EXPECT_EQ(CqvSingleton<CqvFilterOptions>::instance().getLastOpenDirectory(), QFileInfo(a).absolutePath());

    // b again moves to the front without a duplicate; the actions follow the list.
    ui->open().slotOpenFileListHDR({b});
    EXPECT_EQ(storedRecent(), QStringList({b, c, a}));
    const auto& actions = ui->open().getRecentImageActions();
    // Five actions exist however short the list is, and those without an entry are hidden. The
    // text is the bare file name, while the full path travels in the action's data.
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("b.tif"));
    EXPECT_EQ(actions[0]->data().toString(), b);
    EXPECT_EQ(actions[2]->text(), QStringLiteral("a.tif"));
    EXPECT_TRUE(actions[2]->isVisible());
    EXPECT_FALSE(actions[3]->isVisible());
    EXPECT_FALSE(actions[4]->isVisible());

    // A recent action opens its file and brings it to the front; a file that has gone does nothing.
    actions[2]->trigger();
    EXPECT_EQ(storedRecent(), QStringList({a, b, c}));
    // After the reordering the third action stands for c, so the same action that opened a before
    // now points at the removed file. The list keeps its entry and its order.
    ASSERT_TRUE(QFile::remove(c));
    actions[2]->trigger();
    EXPECT_EQ(storedRecent(), QStringList({a, b, c}));
}

TEST_F(PreviewUIOpen, theRecentListHoldsFiveAndTheWizardsDialogTakesOneFile)
{
    QStringList paths;
    for (int i = 0; i < 7; ++i) paths << dir.filePath(QStringLiteral("r%1.tif").arg(i));
    // These files do not exist, so storing a path involves no look at the disk. Of r0 to r6 the
    // newest five remain, r6 down to r2, and r0 and r1 fall off the end.
    ui->open().addRecentImages(paths);
    EXPECT_EQ(storedRecent(), QStringList({paths[6], paths[5], paths[4], paths[3], paths[2]}));
    for (QAction* action : ui->open().getRecentImageActions()) EXPECT_TRUE(action->isVisible());

    // With this option on, the dialog is to offer a single file in place of several. TearDown
    // turns it off again.
    CqvSingleton<CqvRWSOptions>::instance().setActive(true);
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    CqvModalAnswers answers({[&](QWidget* widget) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) mode = dialog->fileMode();
        CqvModalAnswers::close()(widget);
    }});
    // In the image-file edition the original "File" opens the dialog too.
    ui->ui().actionOriginalFile->trigger();
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(frameList().sourceCount(), 0);
}

// Each path that could not be opened is followed by why, where the reader knows it; the
// window then goes on with the good file.
TEST_F(PreviewUIOpen, eachFileThatCouldNotBeOpenedIsListedWithTheReason)
{
    const QString good = tiff(QStringLiteral("good.tif"));
    ASSERT_FALSE(good.isEmpty());
    // The file is closed when the lambda returns, so its bytes are on disk before the window tries
    // to open it. The full path comes back for use in the table of cases.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // A header whose first directory lies beyond the file's end.
    QByteArray header = whole.read(8);
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. Read as little-endian,
    // f0 ff 00 00 is 65520, while cut.tif is just these 8 bytes long.
    header[4] = char(0xf0);
    header[5] = char(0xff);
    header[6] = header[7] = 0;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tif")));
    const QString fifo = dir.filePath(QStringLiteral("pipe.tif"));
    // Opening a pipe for reading waits until somebody writes to it. The window must reject it by
    // its type before opening, or this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // An empty reason means that the wording comes from the TIFF reader; then only the path and
    // the brackets around some reason are checked.
    struct Case
    {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("gone.tif")), QStringLiteral("the file does not exist")},
        {write(QStringLiteral("empty.tif"), QByteArray()), QStringLiteral("the file is empty")},
        {dir.filePath(QStringLiteral("folder.tif")), QStringLiteral("it is a folder")},
        {fifo, QStringLiteral("it is no plain file")},
        {write(QStringLiteral("notes.jpg"), QByteArray("plain words, no picture\n")),
            QStringLiteral("its content is no picture format that can be opened")},
        {write(QStringLiteral("cut.tif"), header), QString()},
    };
    // The good file goes last, so it is reached only if the six failures before it do not end the
    // opening.
    QStringList paths;
    for (const Case& c : cases) paths << c.path;
    paths << good;
    CqvModalAnswers answers({CqvModalAnswers::close()});
    ui->open().slotOpenFileListHDR(paths);
    ASSERT_EQ(answers.boxes.size(), 1);
    // The part before "|" splits into the heading, a blank line, one line for each case and an
    // empty string after the final line break: 2 + 6 + 1 = 9. That is why case i is found at index
    // i + 2.
    const QStringList lines = answers.boxes[0].section(QLatin1Char('|'), 0, 0).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 + int(std::size(cases)) + 1) << answers.boxes[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("The following images could not be opened:"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString& line = lines[int(i) + 2];
        if (!cases[i].reason.isEmpty())
            EXPECT_EQ(line, cases[i].path + QStringLiteral(" (") + cases[i].reason + QLatin1Char(')'));
        else  // the TIFF reader's own words
            EXPECT_TRUE(line.startsWith(cases[i].path + QStringLiteral(" (")) && line.endsWith(QLatin1Char(')')))
                << line.toStdString();
    }
    EXPECT_GE(frameList().indexOfSource(good), 0);
}

TEST_F(PreviewUIOpen, missingFilesAreReportedOnceWithTheDngAdviceOnlyForDngAndKeptOutOfTheRecentList)
{
    const QString good = tiff(QStringLiteral("good.tif"));
    ASSERT_FALSE(good.isEmpty());
    const QString missingTiff = dir.filePath(QStringLiteral("gone.tif"));
    const QString missingDng = dir.filePath(QStringLiteral("X.DNG"));
    {
        CqvModalAnswers answers({CqvModalAnswers::close()});
        ui->open().slotOpenFileListHDR({missingTiff, good});
        ASSERT_EQ(answers.boxes.size(), 1);
        // Nothing follows the separator here: without a DNG among the failures there is no advice.
        EXPECT_EQ(answers.boxes[0],
            QStringLiteral("The following images could not be opened:\n\n") + missingTiff
                + QStringLiteral(" (the file does not exist)\n|"));
    }
    EXPECT_EQ(storedRecent(), QStringList({good}));
    EXPECT_GE(frameList().indexOfSource(good), 0);
    {
        CqvModalAnswers answers({CqvModalAnswers::close()});
        // The upper-case ending shows that the DNG check ignores case. The paths are listed in the
        // order given, and the advice comes once after them, though only one of the two is a DNG.
        // Its further wording is left open by startsWith.
        ui->open().slotOpenFileListHDR({missingDng, missingTiff});
        ASSERT_EQ(answers.boxes.size(), 1);
        EXPECT_TRUE(answers.boxes[0].startsWith(QStringLiteral("The following images could not be opened:\n\n")
            + missingDng + QStringLiteral(" (the file does not exist)\n") + missingTiff
            + QStringLiteral(" (the file does not exist)\n|Raw DNG images")))
            << answers.boxes[0].toStdString();
    }
    // No file of that call could be opened, so the list stays as the first call left it.
    EXPECT_EQ(storedRecent(), QStringList({good}));
    // An empty list only logs.
    CqvLogCapture log;
    // No answers object is alive at this point, so a message box would block the test; the log
    // line is the sole report expected.
    ui->open().slotOpenFileListHDR({});
    EXPECT_TRUE(log.text().contains(QStringLiteral("Error: PreviewUI: list of given files is empty."))) << log.text().toStdString();
}

TEST_F(PreviewUIOpen, aFolderDroppedOnThePreviewOpensItsImagesInNameOrderAndAltKeysOpenTheRecentOnes)
{
    // An empty PNG beside the two images: it has to be passed over by its name, since an attempt
    // to open it would bring up the box about failures.
    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("drop/notes.png"))));
    const QString second = makeGradientTiff(dir.filePath(QStringLiteral("drop/b.tif")));
    const QString first = makeGradientTiff(dir.filePath(QStringLiteral("drop/A.TIF")));
    ASSERT_FALSE(first.isEmpty() || second.isEmpty());
    QWidget* preview = ui->getDocumentWindow()->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"));
    ASSERT_NE(preview, nullptr);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("drop")))});
    // In a real drag a widget gets a drop only after accepting the drag, so the enter event is
    // sent and checked first.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(frameList().sourceCount(), 0); // the files open after the drop has returned
    // Waiting runs the event loop, which is what lets the postponed opening happen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameList().sourceCount() == 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(frameList().sourceCount(), 2);
    EXPECT_LT(frameList().indexOfSource(first), frameList().indexOfSource(second));
    // A.TIF is opened first and b.tif after it, so the recent list shows them the other way round
    // from the frame list.
    EXPECT_EQ(storedRecent(), QStringList({second, first}));

    // Two stored entries: Alt+3 has nothing to open, Alt+2 brings A.TIF to the front.
    ui->getMainFloater()->show();
    // Qt gives shortcuts to the active window, so without this the key clicks below would reach no
    // action.
    QApplication::setActiveWindow(ui->getMainFloater());
    QTest::keyClick(ui->getMainFloater(), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(storedRecent(), QStringList({second, first}));
    QTest::keyClick(ui->getMainFloater(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(storedRecent(), QStringList({first, second}));
}

TEST_F(PreviewUIOpen, aRenamedFileIsRewrittenInEveryJobFileByOneWorkerAndALaterRequestStartsANewOne)
{
    // The folder is derived from the path of a job file and created here, as the files below are
    // written straight into it.
    const QString jobs = QFileInfo(CqvXmlSession::sessionFilePath(QStringLiteral("AutoSavedJob"))).absolutePath();
    QDir().mkpath(jobs);
    const QString session = QStringLiteral(
        "<Session><SourceList><SourceImage><Path>/pictures/a.tif</Path></SourceImage></SourceList></Session>");
    for (const char* name : {"AutoSavedJob", "Winter", "Summer"}) {
        QFile file(CqvXmlSession::sessionFilePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(session.toUtf8());
    }
    // Loads the job from disk on each call and steps down one element at a time. A missing element
    // gives an empty string, which counts as "not yet" in the waits below.
    auto pathIn = [](const char* job) {
        CqvXmlSession stored;
        stored.loadSession(QLatin1String(job));
        const CqvXmlElement* list = stored.getRoot().childByName("SourceList");
        const CqvXmlElement* image = list ? list->childByName("SourceImage") : nullptr;
        const CqvXmlElement* path = image ? image->childByName("Path") : nullptr;
        return path ? path->getTextValue().toQString() : QString();
    };
    auto allRead = [&](const QString& expected) {
        return pathIn("AutoSavedJob") == expected && pathIn("Winter") == expected && pathIn("Summer") == expected;
    };

    // Three job files, one worker; a second request right after it most likely finds that
    // worker still running (it may have ended already, so up to two).
    ui->queueSessionRenames(QStringLiteral("/pictures/a.tif"), QStringLiteral("/pictures/b.tif"));
    EXPECT_EQ(ui->sessionModifiersStarted(), 1);
    // This request builds on the one before: a.tif turns into c.tif only if the queue is worked in
    // order. The other way round the files would end with b.tif.
    ui->queueSessionRenames(QStringLiteral("/pictures/b.tif"), QStringLiteral("/pictures/c.tif"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return allRead(QStringLiteral("/pictures/c.tif")); }, NqvTestEnv::kPatienceMs));
    EXPECT_LE(ui->sessionModifiersStarted(), 2);

    // The queue's empty answer is the worker's end: taken here as an ending worker would, it
    // lets the next request start a new worker, which does the work.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui->takeNextSessionRename().isEmpty(); }, NqvTestEnv::kPatienceMs));
    // Read only after the queue has answered empty. The first part may have used one worker or
    // two, so the next start is checked against this number and not against a fixed one.
    const int started = ui->sessionModifiersStarted();
    ui->queueSessionRenames(QStringLiteral("/pictures/c.tif"), QStringLiteral("/pictures/d.tif"));
    EXPECT_EQ(ui->sessionModifiersStarted(), started + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return allRead(QStringLiteral("/pictures/d.tif")); }, NqvTestEnv::kPatienceMs));
}

TEST_F(PreviewUIOpen, theJobFileWorkerTakesOneRequestPerEventAndAnnouncesItsEnd)
{
    const QString jobs = QFileInfo(CqvXmlSession::sessionFilePath(QStringLiteral("AutoSavedJob"))).absolutePath();
    QDir().mkpath(jobs);
    // One request is queued for each job file found, so leftovers of other tests would spoil the
    // exact count of two below.
    for (const QString& name : CqvXmlSession::listSessionFiles(true))
        QFile::remove(CqvXmlSession::sessionFilePath(QFileInfo(name).completeBaseName()));
    const QString session = QStringLiteral(
        "<Session><SourceList><SourceImage><Path>/pictures/e.tif</Path></SourceImage></SourceList></Session>");
    for (const char* name : {"Spring", "Autumn"}) {
        QFile file(CqvXmlSession::sessionFilePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(session.toUtf8());
    }
    // The worker is made here, so that its signals are watched from its first request on; the
    // window takes it as its running worker and only queues.
    auto* thread = new QThread;
    // Becomes null once the thread object has been deleted, which marks the end of the worker's
    // run without a pointer that dangles.
    QPointer<QThread> alive(thread);
    auto* worker = new CqvXMLSessionModifier(ui, thread);
    // A spy records in the thread that emits. The counts are therefore read only after the thread
    // is gone, when nothing can change them any more.
    QSignalSpy next(worker, &CqvXMLSessionModifier::signalWorkOnNextSession);
    QSignalSpy finished(worker, &CqvXMLSessionModifier::signalModifyingFinished);
    // This must come before the request, or the window would start a worker of its own and the
    // spies would see nothing. The thread starts after queueing, so both requests wait when the
    // worker first looks.
    ui->setSessionModifier(worker);
    ui->queueSessionRenames(QStringLiteral("/pictures/e.tif"), QStringLiteral("/pictures/f.tif"));
    thread->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, NqvTestEnv::kPatienceMs));
    // Two job files make two requests, so two steps to a next session and a single end.
    EXPECT_EQ(next.count(), 2);
    EXPECT_EQ(finished.count(), 1);
    for (const char* name : {"Spring", "Autumn"}) {
        CqvXmlSession stored;
        stored.loadSession(QLatin1String(name));
        EXPECT_TRUE(stored.toString().toQString().contains(QLatin1String("/pictures/f.tif"))) << name;
    }
}

TEST_F(PreviewUIOpen, aRenameWithoutBothPathsIsNoWorkForTheJobFileWorker)
{
    const QString job = CqvXmlSession::sessionFilePath(QStringLiteral("Holiday"));
    QDir().mkpath(QFileInfo(job).absolutePath());
    // With Holiday as the only job file, a valid rename gives exactly one queue entry, which the
    // comparison below depends on.
    for (const QString& name : CqvXmlSession::listSessionFiles(true))
        QFile::remove(CqvXmlSession::sessionFilePath(QFileInfo(name).completeBaseName()));
    {
        QFile file(job);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Session><SourceList><SourceImage><Path>/pictures/h.tif</Path></SourceImage></SourceList></Session>");
    }
    // A stand-in for the running worker: the requests stay queued for this test to take, as the
    // worker takes them.
    QObject running;
    const QString path = QStringLiteral("/pictures/h.tif");
    for (const auto& [oldPath, newPath] : {std::pair<QString, QString>(QString(), path),
             std::pair<QString, QString>(path, QString())}) {
        // Set anew before each request: taking the empty answer counts as the worker's end, after
        // which a request would start a real worker and it would take the entries first.
        ui->setSessionModifier(&running);
        ui->queueSessionRenames(oldPath, newPath);
        // An empty old path would be replaced between every two characters of the job file.
        EXPECT_TRUE(ui->takeNextSessionRename().isEmpty()) << oldPath.toStdString() << newPath.toStdString();
        // The valid request shows that the empty answer above came from the missing path and not
        // from a queue that takes nothing. Its entry holds the job file, the old path and the new
        // path.
        ui->setSessionModifier(&running);
        ui->queueSessionRenames(path, QStringLiteral("/pictures/i.tif"));
        EXPECT_EQ(ui->takeNextSessionRename(), QStringList({job, path, QStringLiteral("/pictures/i.tif")}));
    }
    ui->resetSessionModifier();
}

TEST_F(PreviewUIOpen, theHdrModesSayRawWhileRawOutputIsAllowedAndImageDataPointAtTheScanButton)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options live in a singleton that later tests share, so the value found is put back after
    // the loop.
    const bool before = options.getQuorraRAWAllowed();
    const std::vector<QAction*> modes = {ui->ui().actionColor16HDR, ui->ui().actionColor32Quorra,
        ui->ui().actionColor48HDR, ui->ui().actionColor64Quorra};
    const QStringList plain = {"16 Bit RIR", "32 Bit Quorra", "48 Bit RIR", "64 Bit Quorra"};
    // Going on, off and on again shows that the suffix is taken away as well as added, and that it
    // does not pile up to "RAW RAW".
    for (bool allowed : {true, false, true}) {
        options.setQuorraRAWAllowed(allowed);
        for (size_t i = 0; i < modes.size(); ++i)
            EXPECT_EQ(modes[i]->text(), plain[int(i)] + (allowed ? QStringLiteral(" RAW") : QString())) << allowed;
    }
    options.setQuorraRAWAllowed(before);

    ui->getMainFloater()->show();
    // The animation points at the button of this action, so the toolbar must really have one.
    ASSERT_FALSE(ui->toolBars().toolButtonsOfAction(ui->ui().actionScanStart).isEmpty());
    ui->slotBitmapDataWithoutScanningAvailable();
    // The search starts at the parent of the document window, because the animated widget is not a
    // child of the document window itself.
    const auto animations = ui->getDocumentWindow()->parentWidget()->findChildren<CqvMovingFadeoutWidget*>();
    ASSERT_EQ(animations.size(), 1);
    EXPECT_EQ(animations.first()->size(), QSize(64, 64));
}

TEST_F(PreviewUIOpen, theLightTableButtonOpensTheFileDialogWithShiftAndRefreshesThePreviewWithAlt)
{
    ui->getMainFloater()->show();
    QApplication::setActiveWindow(ui->getMainFloater());
    QWidget* floater = ui->getMainFloater();
    int prescans = 0;
    // Counts how often the action is triggered, which is enough to tell the three key combinations
    // apart; no scan has to take place.
    QObject::connect(ui->ui().actionPrescanStart, &QAction::triggered, [&] { ++prescans; });
    // Shift: the file dialog, no prescan.
    {
        int dialogs = 0;
        CqvModalAnswers answers({[&](QWidget* widget) {
            if (qobject_cast<QFileDialog*>(widget)) ++dialogs;
            CqvModalAnswers::close()(widget);
        }});
        // trigger() carries no modifier keys, so the handler can learn of them only from the
        // keyboard state. The key is held around the trigger and released after it, or it would
        // spill over into the next case.
        QTest::keyPress(floater, Qt::Key_Shift, Qt::ShiftModifier);
        ui->ui().actionZRX->trigger();
        QTest::keyRelease(floater, Qt::Key_Shift, Qt::ShiftModifier);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(prescans, 0);
    }
    // Alt+Shift: the toggle, which with no light table leaves the button enabled.
    {
        CqvLogCapture log;
        QTest::keyPress(floater, Qt::Key_Alt, Qt::AltModifier | Qt::ShiftModifier);
        ui->ui().actionZRX->trigger();
        QTest::keyRelease(floater, Qt::Key_Alt, Qt::ShiftModifier);
        QTest::keyRelease(floater, Qt::Key_Shift, Qt::NoModifier);
        EXPECT_TRUE(log.text().contains(QStringLiteral("no light table"))) << log.text().toStdString();
        EXPECT_TRUE(ui->ui().actionZRX->isEnabled());
        EXPECT_EQ(prescans, 0);
    }
    // Alt: a prescan and the refresh note, which closes by itself.
    QTest::keyPress(floater, Qt::Key_Alt, Qt::AltModifier);
    QString noteText;
    // The refresh call blocks while its note is up, so the note is read from a timer that fires
    // meanwhile. It reads without closing; had the note gone within 100 ms, the text would stay
    // empty and the check below would fail.
    QTimer::singleShot(100, [&] {
        if (auto* note = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) noteText = note->informativeText();
    });
    EXPECT_TRUE(ui->open().refreshPreviewOnAltClick());
    QTest::keyRelease(floater, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(prescans, 1);
    EXPECT_EQ(noteText, QStringLiteral("Refreshing preview..."));
    // With Alt released the call reports that it did nothing, so the caller can go on with the
    // normal click.
    EXPECT_FALSE(ui->open().refreshPreviewOnAltClick());
}

// A raw scan whose stored frame asks for an input profile that this system lacks opens with the
// file's own profile in its place and one warning that names the missing one; a tick in the
// warning's box keeps later openings quiet.
// The window's Open brings a file back with the frames that were stored for it in the
// preferences folder when it was last worked on.
TEST_F(PreviewUIOpen, aFileOpenedAgainComesWithTheFramesStoredForIt)
{
    const QString path = tiff(QStringLiteral("kept.tif"));
    ASSERT_FALSE(path.isEmpty());
    QString error;
    // The returned name is the file in the preferences folder under which the frames of this image
    // are kept. Saving under exactly this name is what lets the window find them later.
    const QString name = manager->loadFrameSettingsForFile(error, path);
    ASSERT_FALSE(name.isEmpty());
    CqvPreviewArea& area = manager->getPreviewArea();
    area.addScanFrame(namedFrame(QStringLiteral("Left")), true);
    area.addScanFrame(namedFrame(QStringLiteral("Right")), true);
    const QString prefs = stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;
    ASSERT_TRUE(area.saveFramesToFile(prefs));
    // Empties the list, so that Left and Right can come back only from the stored file.
    frameList().clear(true);

    ui->open().slotOpenFileListHDR({path});
    const int source = frameList().indexOfSource(path);
    ASSERT_GE(source, 0);
    QStringList names;
    for (int entry : frameList().entryIndicesOfSourceAt(source))
        names << frameList().scanFrameOfEntry(entry)->getName();
    EXPECT_TRUE(names.contains(QStringLiteral("Left")) && names.contains(QStringLiteral("Right")))
        << names.join(", ").toStdString();
    // This file lies in the preferences folder, not in the temporary one, so it does not vanish
    // with the fixture.
    QFile::remove(prefs);
}

TEST_F(PreviewUIOpen, aRawScansSettingsThatCannotBeReproducedAreNamedInOneWarningWithItsOptOut)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // Input colour matching on, so that the frames keep their input filter.
    const EqvCMSInputMatch match = o.getCMSInputMatch();
    o.setCMSInputMatch(1);
    // Writes a small TIFF marked as a raw scan and stores a frame in it whose input profile is
    // missingProfile. Without the third argument the image has no profile of its own.
    auto rawScan = [this](const char* name, const QString& missingProfile, const char* embedded = nullptr) {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(40, 30, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        if (embedded) bitmap->setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile(embedded));
        CqvExif exif;
        // Tag 305 is the TIFF Software tag.
        exif.setStringByTag(305, QStringLiteral("Velmora 8.8.0"));
        exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
        bitmap->setExif(exif);
        const QString path = dir.filePath(QLatin1String(name));
        // The file must exist before the frame is stored, because the XMP tag is added to the
        // saved file.
        EXPECT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap));
        // The frame stored in the file, made where that profile existed.
        CqvPreviewArea& area = manager->getPreviewArea();
        std::unique_ptr<CqvScanFrame> frame(area.createScanFrameFromSettingsFile(
            100.0, CqvRotatedRectD(0.0, 0.0, 0.3, 0.2, 0.0), QStringLiteral("raw"), false));
        const QString inToWork = QLatin1String(NqvControlId::qvCMSInToWork);
        // The parameters below are sent to this filter, so it is inserted if the settings did not
        // bring it along.
        if (!frame->hasFilter(inToWork)) frame->insertDefaultFilter(inToWork, false);
        CqvParameterSet set;
        set.setValue("InProfile", missingProfile);
        frame->sendParamsToFilter(CqvQString(inToWork), set);
        frame->setInputFileName(QStringLiteral("file:") + path);
        EXPECT_TRUE(CqvSingleton<CqvImageFileList>::instance().saveSingleXmpTag(
            QStringLiteral("file:") + path, "Xmp.Velmora.ScanFrames",
            area.storedPreviews().createPreviewAreaXml({frame.get()}, false, true)));
        return path;
    };
    const QString missing = dir.filePath(QStringLiteral("gone/Studio.icc"));
    const QString first = rawScan("first.tif", missing);
    const QString second = rawScan("second.tif", missing);
    const QString withOwn = rawScan("own.tif", missing, "Adobe1998");
    // Turned on explicitly, so that the check after the first file proves that the tick in the box
    // switched it off.
    o.setShowWarningQuorraRAWSettings(true);

    QString text, details;
    {
        CqvModalAnswers answers({[&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            text = box->text();
            details = box->detailedText();
            auto* optOut = box->findChild<QCheckBox*>();
            ASSERT_NE(optOut, nullptr);
            // The box is ticked before it is closed, since its state is evaluated once the dialog
            // has returned.
            optOut->setChecked(true);
            box->done(0);
        }});
        ui->open().slotOpenFileListHDR({first});
    }
    EXPECT_EQ(text, QStringLiteral("Some settings from the RIR Raw files could not be reproduced on your system. "
                                   "Please check the details below."));
    EXPECT_EQ(details, first + QStringLiteral(": input CMS profile could not be found and was reset to default. "
                                              "Expected profile: ") + missing + QStringLiteral("\n"));
    EXPECT_FALSE(o.getShowWarningQuorraRAWSettings());

    // Has no planned answers: an unexpected box is rejected and recorded, so the test fails at the
    // check of boxes and does not hang. It stays alive for both openings that follow.
    CqvModalAnswers quiet({});
    ui->open().slotOpenFileListHDR({second});
    EXPECT_GE(frameList().indexOfSource(second), 0);
    // An image with its own profile is told about in no case; its frame takes that profile.
    o.setShowWarningQuorraRAWSettings(true);
    // The warning is on again here, so the silence is due to the embedded profile and not to the
    // earlier opt-out.
    ui->open().slotOpenFileListHDR({withOwn});
    EXPECT_TRUE(quiet.boxes.isEmpty()) << quiet.boxes.join(QLatin1Char(' ')).toStdString();
    const SqvSourceInfo* own = frameList().sourceInfo(frameList().indexOfSource(withOwn));
    ASSERT_NE(own, nullptr);
    ASSERT_FALSE(own->inputProfilePath.isEmpty());
    // Gives -1 when the source has no entry, which the next check catches before the index is
    // used.
    const int row = frameList().entryIndicesOfSourceAt(frameList().indexOfSource(withOwn)).value(0, -1);
    ASSERT_GE(row, 0);
    QString restored;
    frameList().scanFrameOfEntry(row)->getFilterParameter(QLatin1String(NqvControlId::qvCMSInToWork), -1)
        .getString("InProfile", restored);
    // The stored frame named the missing profile; after opening it holds the path under which the
    // image's own profile was registered.
    EXPECT_EQ(restored, own->inputProfilePath);
    // Both options belong to the shared singleton and are set back for the tests that follow.
    o.setShowWarningQuorraRAWSettings(true);
    o.setCMSInputMatch(match);
}
