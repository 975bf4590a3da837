// A whole session of the colour server as a user has it, on an X display of its own: the
// window as the program builds it, a hot folder set up through its own fields with a plain
// preset, real pictures dropped into it, every page looked at, and the program ended through
// its tray menu's Quit. Any "Error" line or Qt warning in the log fails it. Registered as the
// CTest "ColourServerSession" under xvfb-run; on any other platform it is skipped.
#include "Base/qvLogFile.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Dialog/qvQtMessageHandler.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "../Dialog/qvModalDriver.h"
#include "qvKelvaraFixtures.h"
#include "qvTestLog.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {
template<class T>
T* named(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// Clicks into the field, selects what it holds and types the text, as a user replaces it.
void typeInto(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Opens the box's list with a click and clicks the entry with the text.
void pick(QComboBox* box, const QString& text)
{
    click(box);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(waitUntil([list] { return list->isVisible(); }, 5000));
    const int row = box->findText(text);
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    ASSERT_GE(row, 0) << text.toStdString() << " is not among " << entries.join(", ").toStdString();
    // the arrow keys move to the entry, Return takes it
    for (int at = box->currentIndex(); at < row; ++at) QTest::keyClick(list, Qt::Key_Down);
    for (int at = box->currentIndex(); at > row; --at) QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), text);
}

// A folder's four fields filled and saved through the General tab, after Add; the preset list
// read again first, as the window's guide says.
void setUpFolder(QWidget* window, const QString& name, const SqvHotFolderDirs& dirs)
{
    click(named<QPushButton>(window, "add_PBN"));
    click(named<QToolButton>(window, "frameSettingsReload_TBN"));
    typeInto(named<QLineEdit>(window, "name_LED"), name);
    typeInto(named<QLineEdit>(window, "sourceDir_LED"), dirs.source);
    typeInto(named<QLineEdit>(window, "destDir_LED"), dirs.destination);
    typeInto(named<QLineEdit>(window, "errorDir_LED"), dirs.error);
    typeInto(named<QLineEdit>(window, "archiveDir_LED"), dirs.archive);
    pick(named<QComboBox>(window, "frameSetting_CBB"), QStringLiteral("Plain"));
    click(named<QPushButton>(window, "save_general_PBN"));
}

bool faulty(const QString& line)
{
    return line.contains(QLatin1String("Error")) || line.startsWith(QLatin1String("qWarning"))
        || line.startsWith(QLatin1String("qCritical")) || line.startsWith(QLatin1String("qFatal"));
}
} // namespace

TEST(ColourServerSession, aUsersSessionLogsNoErrorAndNoQtWarning)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest ColourServerSession runs it under xvfb-run";
    for (const char* tool : {"convert", "tiffinfo", "identify", "cmp"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    // the program's own handler: Qt's warnings go to the log, where the session is judged
    const QtMessageHandler before = qInstallMessageHandler(qtMessageHandler);
    CqvQtWarnings warnings;
    CqvLogCapture log;

    // the pictures a user drops: a 16-bit TIFF at 240 ppi and an 8-bit JPEG of a photo
    QTemporaryDir staging;
    const QString tiff = staging.filePath("photo16.tif"), jpeg = staging.filePath("photo8.jpg");
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "1200x800", "plasma:fractal", "-seed", "7", "-depth", "16",
                  "-units", "PixelsPerInch", "-density", "240", "-compress", "lzw", tiff}),
        0);
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "900x600", "gradient:orange-navy", "-quality", "90", jpeg}), 0);
    // a plain preset, as the scanning program exports one for the colour server
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Plain", SqvProcessParameters()));

    QGuiApplication::setQuitOnLastWindowClosed(false);
    CqvHotFolderOptions::instance().setAnimationMSecs(0);
    CqvHotFolderOptions::instance().save();
    auto interface = std::make_unique<CqvMainHotFolderInterface>();
    CqvMainHotFolderWindow* window = interface->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    CqvHotFolderController& controller = CqvHotFolderController::instance();

    // a folder for TIFF results (the preset list's reload answers with a message box)
    CqvBoxAnswerer answers;
    SqvHotFolderDirs tiffDirs, psdDirs;
    setUpFolder(window, "Plain", tiffDirs);
    // a second one whose results are PSD files
    setUpFolder(window, "Layers", psdDirs);
    QTabBar* attributeTabs = named<QTabWidget>(window, "attribute_TW")->tabBar();
    QTest::mouseClick(attributeTabs, Qt::LeftButton, {}, attributeTabs->tabRect(2).center());
    ASSERT_EQ(attributeTabs->currentIndex(), 2);
    pick(named<QComboBox>(window, "outFileType_CBB"), QStringLiteral("PSD"));
    click(named<QPushButton>(window, "save_export_PBN"));
    ASSERT_EQ(controller.hotFolders().size(), 2);
    // the Setup-Navrel opened and left again
    CqvModalDriver<CqvHotFolderSetupWizard> cancel([](CqvHotFolderSetupWizard* wizard) {
        QTimer::singleShot(0, wizard, [wizard] { click(wizard->button(QWizard::CancelButton)); });
    });
    click(named<QPushButton>(window, "setupNavrel_PBN"));
    EXPECT_TRUE(cancel.seen);
    ASSERT_EQ(controller.hotFolders().size(), 2);

    // both started with the global start button; the pictures dropped in
    click(named<QToolButton>(window, "globalStartAll_TBN"));
    for (CqvHotFolder* folder : controller.hotFolders()) EXPECT_TRUE(folder->isActive()) << folder->name().toStdString();
    for (const SqvHotFolderDirs* dirs : {&tiffDirs, &psdDirs})
        for (const QString& picture : {tiff, jpeg})
            ASSERT_TRUE(QFile::copy(picture, dirs->source + "/" + QFileInfo(picture).fileName()));
    const auto done = [](const SqvHotFolderDirs& dirs, const QString& suffix) {
        return QFileInfo::exists(dirs.destination + "/photo16" + suffix)
            && QFileInfo::exists(dirs.destination + "/photo8" + suffix) && QFileInfo::exists(dirs.archive + "/photo16.tif")
            && QFileInfo::exists(dirs.archive + "/photo8.jpg") && QDir(dirs.source).isEmpty();
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!done(tiffDirs, ".tif") || !done(psdDirs, ".psd")) return false;
            for (CqvHotFolder* folder : controller.hotFolders())
                if (folder->isBusy() || folder->finishedCount() != 2) return false;
            return true;
        },
        120000))
        << log.text().toStdString();
    const QString result = NqvTestEnv::toolOutput("tiffinfo", {tiffDirs.destination + "/photo16.tif"});
    EXPECT_TRUE(result.contains("Image Width: 1200 Image Length: 800")) << result.toStdString();
    EXPECT_TRUE(result.contains("Resolution: 240, 240 pixels/inch")) << result.toStdString();
    EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%m %wx%h", psdDirs.destination + "/photo8.psd"}).trimmed(),
        "PSD 900x600");
    EXPECT_EQ(NqvTestEnv::runTool("cmp", {tiff, tiffDirs.archive + "/photo16.tif"}), 0);
    EXPECT_TRUE(QDir(tiffDirs.error).isEmpty());

    // every page through its header button; on the processed page a job is selected (its
    // picture loads beside the tree) and the rows made higher with the slider's keys
    const QList<QToolButton*> pages = window->findChild<QWidget*>("tabWidget")->findChildren<QToolButton*>();
    ASSERT_GE(pages.size(), 4);
    for (QToolButton* page : pages) click(page);
    click(pages.at(2));
    ASSERT_EQ(window->currentPage(), 2);
    QTreeView* tree = window->finishedTree();
    tree->expandAll();
    QApplication::processEvents();
    const QModelIndex firstJob = tree->model()->index(0, 0, tree->model()->index(0, 0));
    ASSERT_TRUE(firstJob.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(firstJob).center());
    QSlider* slider = named<QSlider>(window, "thumbnail_SLD");
    click(slider);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), slider->maximum());
    QTest::qWait(300);
    // the preferences a user changes: the start order and autostart, on and off again
    click(pages.at(3));
    pick(named<QComboBox>(window, "process_sorting_CBB"), QStringLiteral("Creation Date"));
    QCheckBox* autostart = named<QCheckBox>(window, "autoStart_CBX");
    click(autostart);
    click(autostart);
    // closed as a window manager closes it, the window hides in the background mode; the tray
    // menu's page entry shows it again
    QMenu* menu = interface->trayIcon()->contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(CqvHotFolderOptions::instance().backgroundMode());
    window->close();
    EXPECT_TRUE(waitUntil([window] { return !window->isVisible(); }, 5000));
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));

    // Quit from the tray menu ends the event loop of the program
    QAction* quit = menu->actions().last();
    ASSERT_EQ(quit->text(), "Quit");
    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    watchdog.stop();
    interface.reset();

    QStringList faults;
    for (const QString& line : log.lines())
        if (faulty(line)) faults << line;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.text();

    const QList<CqvHotFolder*> folders = controller.hotFolders();
    controller.clearExitRequest();
    for (CqvHotFolder* folder : folders) {
        folder->setActive(false, false);
        controller.removeHotFolder(folder);
        delete folder;
    }
    for (const QString& name : CqvXMLHotFolder::hotFolderFileNames()) QFile::remove(CqvXMLHotFolder::filePath(name));
    qInstallMessageHandler(before);
}
