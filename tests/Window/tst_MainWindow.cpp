/*
 * Drives the main window, its ordered docks and the removal of settings files with real widgets,
 * real files and a real settings store. The fixture empties the store before each test, but the
 * preference and preview folders and the singletons are not reset, so tests that touch those
 * prepare what they check. Windows read and write the store under their own name as key prefix.
 * The removal tests create files first, run the removal, then look at disk, store, log and message
 * box texts.
 */
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Dialog/qvPreferenceFileRemover.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainWindow.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {
CqvDockWidget* frameDock(CqvScanFrame* frame, int order, const QString& name)
{
    return new CqvDockWidget(name, name, new QLabel(name), order, true, true, false, 0, true, true, true, frame);
}

// The assertion macro needs a void function and returns only from here, so a failed open is
// reported but the calling test runs on. Missing parent folders are made, and an existing file is
// cut to one byte.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// One test searches the log for a full path built from this result, so it must be spelled as the
// remover logs it.
QString folderOfKind(int kind)
{
    return plainFilePath(NqvSystem::getFolderPath(kind));
}

// The test process's own settings store, empty at the start of each test.
class MainWindow : public ::testing::Test
{
protected:
    // The names come first because the store is opened by them. The temporary writes the emptied
    // store out when it is destroyed at the end of its statement.
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor Labs"));
        QCoreApplication::setApplicationName(QStringLiteral("VelmoraHDR8"));
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    }
};
} // namespace

TEST_F(MainWindow, DocksOfOneFrameStayInOrder)
{
    // Declared before the window so that it is destroyed after it: the docks still in the window
    // were given a pointer to this frame.
    CqvScanFrame frame;
    CqvMainWindow window(QStringLiteral("ToolDialogs"));
    window.setCentralWidget(new QLabel(QStringLiteral("preview")));
    auto* five = frameDock(&frame, 5, QStringLiteral("five"));
    window.addDockWidget(Qt::RightDockWidgetArea, five);
    window.show();
    // Hidden before the next dock arrives, so the test can tell that inserting order 2 ahead of
    // order 5 does not show it again.
    five->hide();
    auto* two = frameDock(&frame, 2, QStringLiteral("two"));
    window.addDockWidget(Qt::RightDockWidgetArea, two);
    EXPECT_EQ(window.orderedDocks(&frame), (QList<CqvBaseDockWidget*> {two, five}));
    EXPECT_TRUE(five->isHidden()) << "the later dock keeps its visibility";
    five->show();
    // Positions mean something only after the layout has run, which needs a turn of the event
    // loop.
    QTest::qWait(20);
    EXPECT_LT(two->geometry().top(), five->geometry().top());

    // A dock without frame is added plainly and never tracked.
    auto* plain = new CqvDockWidget(QStringLiteral("plain"), QStringLiteral("plain"), new QLabel, 1, true, true,
        false, 0, true, true, true, nullptr);
    window.addDockWidget(Qt::RightDockWidgetArea, plain);
    EXPECT_EQ(window.dockWidgetArea(plain), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.orderedDocks(&frame).size(), 2);

    // The same order index again: the new dock is tracked, the old one stays in the window.
    auto* twoAgain = frameDock(&frame, 2, QStringLiteral("twoAgain"));
    // The order index acts as a key: {2: two, 5: five} becomes {2: twoAgain, 5: five}, while the
    // replaced dock is still a child of the window.
    window.addDockWidget(Qt::RightDockWidgetArea, twoAgain);
    EXPECT_EQ(window.orderedDocks(&frame), (QList<CqvBaseDockWidget*> {twoAgain, five}));
    EXPECT_EQ(two->parentWidget(), &window);

    // A destroyed dock leaves the order; closing the last one drops the frame's entry.
    delete five;
    EXPECT_EQ(window.orderedDocks(&frame), (QList<CqvBaseDockWidget*> {twoAgain}));
    // No events run between the close and the check, so the dock has to leave the order during the
    // call itself.
    static_cast<CqvDockWidget*>(twoAgain)->slotClose();
    EXPECT_TRUE(window.orderedDocks(&frame).isEmpty());
    window.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/mainwindow-docks.png"));
}

TEST_F(MainWindow, GeometryRoundTripsThroughTheSettingsStore)
{
    {
        // Nothing here asks for saving; leaving the block destroys the window, and by then
        // geometry and state must be in the store.
        CqvMainWindow window(QStringLiteral("LowerMainWindow"));
        window.setCentralWidget(new QLabel(QStringLiteral("x")));
        window.setGeometry(120, 90, 640, 410);
        window.show();
        QTest::qWait(20);
    }
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    EXPECT_FALSE(settings.value(QStringLiteral("LowerMainWindow/geometry")).toByteArray().isEmpty());
    EXPECT_FALSE(settings.value(QStringLiteral("LowerMainWindow/windowState")).toByteArray().isEmpty());
    CqvMainWindow again(QStringLiteral("LowerMainWindow"));
    again.setCentralWidget(new QLabel(QStringLiteral("x")));
    EXPECT_TRUE(again.restoreGeometryAndState());
    EXPECT_EQ(again.geometry().size(), QSize(640, 410));

    // A name with nothing stored makes the restore return false, so callers can tell a first start
    // from a restored one.
    CqvMainWindow fresh(QStringLiteral("NeverStored"));
    EXPECT_FALSE(fresh.restoreGeometryAndState());
}

TEST_F(MainWindow, MainWindowShownOffScreenComesBack)
{
    CqvMainWindow window(QStringLiteral("Velmora8_mainWindow"));
    window.setGeometry(9000, 9000, 800, 600);
    window.show();
    QTest::qWait(20);
    // Just the top left corner has to be on the screen; the size is not checked.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.geometry().topLeft()));
}

TEST_F(MainWindow, ClosingAnnouncesItselfAndTellsTheEventFilterThatTheProgramEnds)
{
    CqvMainEventFilterHandler& filter = CqvSingleton<CqvMainEventFilterHandler>::instance();
    // The filter is a singleton shared with other tests, so it is put into a known state here and
    // enabled again at the end.
    filter.setFilterDisabled(false);
    CqvMainWindow window(QStringLiteral("LowerMainWindow"));
    window.setCentralWidget(new QLabel(QStringLiteral("x")));
    window.show();
    QSignalSpy closed(&window, &CqvMainWindow::signalClose);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(filter.isFilterDisabled());
    EXPECT_FALSE(window.isVisible());
    filter.setFilterDisabled(false);
}

TEST_F(MainWindow, ResetKeepsFrameSetsAndReportsWhatCouldNotGo)
{
    const QString prefs = folderOfKind(NqvSystem::kFolderPrefs);
    const QString previews = folderOfKind(NqvSystem::kFolderPreviews);
    // Of these three, just Other.xml may go: the FrameSet name protects the first, the ending
    // protects keep.txt.
    touch(prefs + QStringLiteral("/FrameSet_1.xml"));
    touch(prefs + QStringLiteral("/Other.xml"));
    touch(prefs + QStringLiteral("/keep.txt"));
    touch(previews + QStringLiteral("/sub/preview.tif"));
    // A link to a folder outside goes; the files it points at stay.
    QTemporaryDir outside;
    touch(outside.filePath(QStringLiteral("precious.tif")));
    // If the removal followed this link, precious.tif would be lost with the previews folder.
    ASSERT_TRUE(QFile::link(outside.path(), previews + QStringLiteral("/outside")));
    // Same organisation but another application name, so this is a separate store that the reset
    // must leave alone.
    QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8")).setValue(QStringLiteral("introVideoShown"), true);
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // This key has to survive the reset, while the window geometry stored next to it has to go.
    store.setValue(QStringLiteral("updateAgreement"), false);
    store.setValue(QStringLiteral("ToolDialogs/geometry"), QByteArray("g"));
    store.sync();
    CqvParameterSet group;
    group.setValue("Dummy", 1);
    // The group is read back through the same singleton later, so the reset must reach the
    // preferences held there too.
    CqvSingleton<CqvPreferences>::instance().writeGroup("WindowPos", group, false);

    CqvPreferenceFileRemover remover;
    // Has to exist before the slot runs, since the message box opens during that call.
    CqvMessageBoxCloser boxes;
    remover.slotRemoveAllPreferenceFiles();
    EXPECT_TRUE(QFile::exists(prefs + QStringLiteral("/FrameSet_1.xml")));
    EXPECT_FALSE(QFile::exists(prefs + QStringLiteral("/Other.xml")));
    EXPECT_TRUE(QFile::exists(prefs + QStringLiteral("/keep.txt")));
    EXPECT_FALSE(QFileInfo::exists(previews));
    EXPECT_TRUE(QFile::exists(outside.filePath(QStringLiteral("precious.tif"))));
    EXPECT_EQ(boxes.texts, QStringList {QStringLiteral("All QV8 settings files have been removed.")});
    EXPECT_FALSE(CqvSingleton<CqvPreferences>::instance().readGroup("WindowPos").contains("Dummy"));
    QSettings after(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    EXPECT_FALSE(after.contains(QStringLiteral("ToolDialogs/geometry")));
    EXPECT_EQ(after.value(QStringLiteral("updateAgreement")), QVariant(false));
    EXPECT_TRUE(QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8"))
                    .value(QStringLiteral("introVideoShown")).toBool());

    // A file that even root cannot remove: the previews folder stays and the box says so.
    const QString stuck = previews + QStringLiteral("/stuck.tif");
    // The first reset removed the previews folder; touch makes it again.
    touch(stuck);
    if (NqvTestEnv::runTool(QStringLiteral("chattr"), {QStringLiteral("+i"), stuck}) != 0)
        GTEST_SKIP() << "no immutable files here";
    // Emptied so that the comparison below sees the second run's text alone.
    boxes.texts.clear();
    CqvLogCapture log;
    remover.slotRemoveAllPreferenceFiles();
    // The flag is taken off before the checks, so that the file can be deleted by a later run.
    NqvTestEnv::runTool(QStringLiteral("chattr"), {QStringLiteral("-i"), stuck});
    EXPECT_TRUE(QFile::exists(stuck));
    EXPECT_TRUE(log.text().contains(stuck + QStringLiteral(" could not be removed.")));
    EXPECT_EQ(boxes.texts, QStringList {QStringLiteral("Some QV8 setting files could not be removed.")});
}

TEST_F(MainWindow, ScannerSpecificFilesGoByName)
{
    const QString prefs = folderOfKind(NqvSystem::kFolderPrefs);
    const QString previews = folderOfKind(NqvSystem::kFolderPreviews);
    touch(prefs + QStringLiteral("/Settings(Varnel_Import).xml"));
    touch(prefs + QStringLiteral("/FrameSet(Varnel_Import).xml"));
    touch(prefs + QStringLiteral("/Settings(Other).xml"));
    touch(previews + QStringLiteral("/Preview(Varnel_Import).tif"));
    CqvLogCapture log;
    // A file goes when its name carries the given scanner in brackets. The FrameSet file stays
    // despite the match, Settings(Other).xml stays for want of one, and the previews folder itself
    // remains, unlike after a full reset.
    removeScannerSpecificFiles(QStringLiteral("Varnel_Import"));
    EXPECT_FALSE(QFile::exists(prefs + QStringLiteral("/Settings(Varnel_Import).xml")));
    EXPECT_TRUE(QFile::exists(prefs + QStringLiteral("/FrameSet(Varnel_Import).xml")));
    EXPECT_TRUE(QFile::exists(prefs + QStringLiteral("/Settings(Other).xml")));
    EXPECT_FALSE(QFile::exists(previews + QStringLiteral("/Preview(Varnel_Import).tif")));
    EXPECT_TRUE(QFileInfo(previews).isDir());
    EXPECT_TRUE(log.text().contains(QStringLiteral("QV8 scanner specific preview files have been completely removed.")));
}
