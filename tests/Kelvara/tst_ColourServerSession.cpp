// A whole session of the colour server as a user has it, on an X display of its own: the
// window as the program builds it, hot folders set up through its fields and through the
// Setup-Navrel with a plain preset, real pictures dropped into them, every page looked at, and
// the program ended through its tray menu's Quit; and the program itself started by scripts/run.sh on real pictures and
// ended, with its exit code and its standard error. Any "Error" line or Qt warning in the log
// fails them. Registered as the CTest "ColourServerSession" on an X display of its own; on any other
// platform they are skipped.
#include "Base/qvLogFile.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Window/qvApplicationClientConnector.h"
#include "Dialog/qvQtMessageHandler.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "../Dialog/qvModalDriver.h"
#include "qvKelvaraFixtures.h"
#include "qvTestLog.h"
#include "qvTestProgressWait.h"

#include "qvTestEnv.h"
#include <QtCore/QProcess>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtGui/QBrush>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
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

// Opens the box's list with a click and clicks the entry with the text. A user's click into a
// window makes it the active one first; the test's click does not, and on an X display without
// a window manager the keyboard focus may still be on its way after a box that just closed: a
// list opened then loses the focus to that late change and closes at once. So the list is
// opened only in the active window.
void pick(QComboBox* box, const QString& text)
{
    QWidget* window = box->window();
    if (!window->isActiveWindow()) window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, NqvTestEnv::kPatienceMs)) << box->objectName().toStdString();
    click(box);
    QAbstractItemView* list = box->view();
    // What the box and the application stood at when its list did not open, for the log.
    const auto state = [box] {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* modal = QApplication::activeModalWidget();
        return QStringLiteral("%1: enabled %2, visible %3, %4 entries; popup %5, modal %6, active window %7")
            .arg(box->objectName())
            .arg(box->isEnabled())
            .arg(box->isVisible())
            .arg(box->count())
            .arg(popup ? QString::fromLatin1(popup->metaObject()->className()) : QStringLiteral("none"),
                modal ? modal->windowTitle() : QStringLiteral("none"),
                QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"))
            .toStdString();
    };
    ASSERT_TRUE(waitUntil([list] { return list->isVisible(); }, NqvTestEnv::kPatienceMs)) << state();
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
    ASSERT_NO_FATAL_FAILURE(pick(named<QComboBox>(window, "frameSetting_CBB"), QStringLiteral("Plain")));
    click(named<QPushButton>(window, "save_general_PBN"));
}

bool faulty(const QString& line)
{
    return line.contains(QLatin1String("Error")) || line.startsWith(QLatin1String("qWarning"))
        || line.startsWith(QLatin1String("qCritical")) || line.startsWith(QLatin1String("qFatal"));
}

// The pictures a user drops: a 16-bit TIFF at 240 ppi and an 8-bit JPEG.
bool makePictures(const QString& tiff, const QString& jpeg)
{
    return NqvTestEnv::runTool("convert", {"-size", "1200x800", "plasma:fractal", "-seed", "7", "-depth", "16",
               "-units", "PixelsPerInch", "-density", "240", "-compress", "lzw", tiff})
        == 0
        && NqvTestEnv::runTool("convert", {"-size", "900x600", "gradient:orange-navy", "-quality", "90", jpeg}) == 0;
}
} // namespace

TEST(ColourServerSession, aUsersSessionLogsNoErrorAndNoQtWarning)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest ColourServerSession runs it on an X display of its own";
    for (const char* tool : {"convert", "tiffinfo", "identify", "cmp"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    // the program's own handler: Qt's warnings go to the log, where the session is judged
    const QtMessageHandler before = qInstallMessageHandler(qtMessageHandler);
    CqvQtWarnings warnings;
    CqvLogCapture log;

    QTemporaryDir staging;
    const QString tiff = staging.filePath("photo16.tif"), jpeg = staging.filePath("photo8.jpg");
    ASSERT_TRUE(makePictures(tiff, jpeg));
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
    ASSERT_NO_FATAL_FAILURE(setUpFolder(window, "Plain", tiffDirs));
    // a second one whose results are PSD files
    ASSERT_NO_FATAL_FAILURE(setUpFolder(window, "Layers", psdDirs));
    QTabBar* attributeTabs = named<QTabWidget>(window, "attribute_TW")->tabBar();
    QTest::mouseClick(attributeTabs, Qt::LeftButton, {}, attributeTabs->tabRect(2).center());
    ASSERT_EQ(attributeTabs->currentIndex(), 2);
    ASSERT_NO_FATAL_FAILURE(pick(named<QComboBox>(window, "outFileType_CBB"), QStringLiteral("PSD")));
    click(named<QPushButton>(window, "save_export_PBN"));
    ASSERT_EQ(controller.hotFolders().size(), 2);
    // a third one through the Setup-Navrel, page by page, on folders that are there: its
    // results are JPEG files
    SqvHotFolderDirs jpegDirs;
    CqvModalDriver<CqvHotFolderSetupWizard> guide([&jpegDirs](CqvHotFolderSetupWizard* wizard) {
        ASSERT_TRUE(waitUntil([wizard] { return wizard->windowHandle() && wizard->windowHandle()->isExposed(); }, NqvTestEnv::kPatienceMs));
        const auto next = [wizard] { click(wizard->button(QWizard::NextButton)); };
        next();
        typeInto(wizard->currentPage()->findChild<QLineEdit*>("name_LED"), "Guided");
        next();
        for (const QString& folder : {jpegDirs.source, jpegDirs.destination, jpegDirs.error, jpegDirs.archive}) {
            typeInto(wizard->currentPage()->findChild<QLineEdit*>("dir_LED"), folder);
            next();
        }
        pick(wizard->currentPage()->findChild<QComboBox*>("frameSetting_CBB"), QStringLiteral("Plain"));
        next();
        next();
        pick(wizard->currentPage()->findChild<QComboBox*>("outFileType_CBB"), QStringLiteral("JPEG"));
        click(wizard->button(QWizard::FinishButton));
    });
    click(named<QPushButton>(window, "setupNavrel_PBN"));
    EXPECT_TRUE(guide.seen);
    ASSERT_EQ(controller.hotFolders().size(), 3);

    // both started with the global start button; the pictures dropped in
    click(named<QToolButton>(window, "globalStartAll_TBN"));
    for (CqvHotFolder* folder : controller.hotFolders()) EXPECT_TRUE(folder->isActive()) << folder->name().toStdString();
    for (const SqvHotFolderDirs* dirs : {&tiffDirs, &psdDirs, &jpegDirs})
        for (const QString& picture : {tiff, jpeg})
            ASSERT_TRUE(QFile::copy(picture, dirs->source + "/" + QFileInfo(picture).fileName()));
    const auto done = [](const SqvHotFolderDirs& dirs, const QString& suffix) {
        return QFileInfo::exists(dirs.destination + "/photo16" + suffix)
            && QFileInfo::exists(dirs.destination + "/photo8" + suffix) && QFileInfo::exists(dirs.archive + "/photo16.tif")
            && QFileInfo::exists(dirs.archive + "/photo8.jpg") && QDir(dirs.source).isEmpty();
    };
    // Six pictures take what the loaded machine gives them: the wait fails only when no folder
    // finishes a job and no result arrives for the patience bound.
    const auto progress = [&] {
        int count = 0;
        for (const SqvHotFolderDirs* dirs : {&tiffDirs, &psdDirs, &jpegDirs})
            for (const QString& folder : {dirs->destination, dirs->archive})
                count += int(QDir(folder).entryList(QDir::Files).size());
        for (CqvHotFolder* folder : controller.hotFolders()) count += folder->finishedCount();
        return count;
    };
    ASSERT_TRUE(NqvTestEnv::waitWhileProgressing(
        [&] {
            if (!done(tiffDirs, ".tif") || !done(psdDirs, ".psd") || !done(jpegDirs, ".jpg")) return false;
            for (CqvHotFolder* folder : controller.hotFolders())
                if (folder->isBusy() || folder->finishedCount() != 2) return false;
            return true;
        },
        progress))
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
    // a folder copied and the copy removed again (the removal asks first)
    click(pages.at(0));
    QTableView* table = window->hotFolderTable();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
    click(named<QPushButton>(window, "copy_PBN"));
    ASSERT_EQ(controller.hotFolders().size(), 4);
    click(named<QPushButton>(window, "remove_PBN"));
    EXPECT_TRUE(waitUntil([&] { return controller.hotFolders().size() == 3; }, NqvTestEnv::kPatienceMs));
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
    EXPECT_TRUE(waitUntil([window] { return !window->isVisible(); }, NqvTestEnv::kPatienceMs));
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

// Files handed over from another studio, as the program meets them at its start: a preset cut
// short that a running folder uses, a definition nested 200,000 deep, one with relative folders,
// and the options naming all three as running. The window lists every definition (the damaged
// one under its file's name, in red, not as the first-steps guide of an empty table), its start
// report names each file and what is wrong with it, and the picture waiting in the folder on the
// cut preset stays where it is: nothing is processed with a part of a preset.
TEST(ColourServerSession, handedOverPresetsAndDefinitionsThatCannotBeUsedAreNamed)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest ColourServerSession runs it on an X display of its own";
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "convert is needed";
    CqvLogCapture log;
    SqvHotFolderDirs sharpDirs, relativeDirs;
    QTemporaryDir staging;
    const QString tiff = staging.filePath("photo16.tif"), jpeg = staging.filePath("photo8.jpg");
    ASSERT_TRUE(makePictures(tiff, jpeg));
    ASSERT_TRUE(QFile::copy(jpeg, sharpDirs.source + "/photo8.jpg"));
    // the preset as the scanning program writes it, its last line lost on its way
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Sharp", SqvProcessParameters()));
    const QString presetFile = CqvXmlProcessingSettings::presetFilePath("Sharp");
    const QByteArray preset = NqvTestEnv::readFile(presetFile);
    ASSERT_GT(preset.lastIndexOf("</ProcessingSettings>"), 0);
    ASSERT_TRUE(NqvTestEnv::writeFile(presetFile, preset.left(preset.lastIndexOf("</ProcessingSettings>"))));
    const auto definition = [](const QString& name, const QString& preset, const QString& source,
                                const QString& destination, const QString& error, const QString& archive) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotFolder>\n<HotFolderName>%1</HotFolderName>\n"
                              "<HotFolderFrameSettings>%2</HotFolderFrameSettings>\n<HotFolderSourceDir>%3</HotFolderSourceDir>\n"
                              "<HotFolderDestDir>%4</HotFolderDestDir>\n<HotFolderErrorDir>%5</HotFolderErrorDir>\n"
                              "<HotFolderArchiveDir>%6</HotFolderArchiveDir>\n</HotFolder>\n")
            .arg(name, preset, source, destination, error, archive)
            .toUtf8();
    };
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXMLHotFolder::filePath("Sharpened"),
        definition("Sharpened", "Sharp", sharpDirs.source, sharpDirs.destination, sharpDirs.error, sharpDirs.archive)));
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXMLHotFolder::filePath("Relative"),
        definition("Relative", QString(), "../../in", relativeDirs.destination, "../err", "..")));
    QByteArray deep = "<HotFolder>";
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXMLHotFolder::filePath("Deep"), deep));
    CqvHotFolderOptions::instance().setAnimationMSecs(0);
    CqvHotFolderOptions::instance().setActiveHotFolderList({"Sharpened", "Relative", "Deep"});
    ASSERT_TRUE(CqvHotFolderOptions::instance().save());

    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto interface = std::make_unique<CqvMainHotFolderInterface>();
    CqvMainHotFolderWindow* window = interface->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvHotFolderTableView* table = window->hotFolderTable();
    EXPECT_FALSE(table->isGuideShown());
    QMap<QString, int> rows;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rows.insert(table->model()->index(row, 2).data().toString(), row);
    ASSERT_EQ(rows.keys(), (QStringList {"Deep", "Relative", "Sharpened"}));
    const auto cell = [&](const char* name, int column, int role = Qt::DisplayRole) {
        return table->model()->index(rows.value(name), column).data(role);
    };
    EXPECT_EQ(cell("Deep", 1).toString(), "Pausing");
    EXPECT_EQ(cell("Deep", 2, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_TRUE(cell("Deep", 2, Qt::ToolTipRole).toString().contains(CqvXMLHotFolder::filePath("Deep").toHtmlEscaped()));
    EXPECT_EQ(cell("Sharpened", 1).toString(), "Error");
    EXPECT_EQ(cell("Sharpened", 3, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(cell("Relative", 1).toString(), "Error");

    QMessageBox* report = nullptr;
    ASSERT_TRUE(waitUntil(
        [&report] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) report = box;
            return report != nullptr;
        },
        NqvTestEnv::kPatienceMs));
    const QString said = report->informativeText();
    EXPECT_TRUE(report->text().startsWith("Some HotFolders are not valid!"));
    EXPECT_TRUE(said.contains("The definition " + CqvXMLHotFolder::filePath("Deep") + " cannot be used: elements nested "
                              "deeper than 256 levels"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("The frame setting Sharp cannot be used: " + presetFile
                    + ": it ends before its element \"ProcessingSettings\" is closed"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("The Source folder ../../in is no absolute path")) << said.toStdString();
    report->close();
    // the picture waits untouched: the folder on the cut preset neither watches nor runs a job
    for (CqvHotFolder* folder : controller.hotFolders()) EXPECT_FALSE(folder->isBusy()) << folder->name().toStdString();
    EXPECT_TRUE(QFileInfo::exists(sharpDirs.source + "/photo8.jpg"));
    EXPECT_TRUE(QDir(sharpDirs.destination).isEmpty());
    // the damaged definition's file is as it was handed over
    EXPECT_EQ(NqvTestEnv::readFile(CqvXMLHotFolder::filePath("Deep")), deep);

    interface.reset();
    const QList<CqvHotFolder*> folders = controller.hotFolders();
    for (CqvHotFolder* folder : folders) {
        folder->setActive(false, false);
        controller.removeHotFolder(folder);
        delete folder;
    }
    for (const QString& name : CqvXMLHotFolder::hotFolderFileNames()) QFile::remove(CqvXMLHotFolder::filePath(name));
    QFile::remove(presetFile);
    controller.reloadPresets();
    CqvHotFolderOptions::instance().setActiveHotFolderList({});
    CqvHotFolderOptions::instance().save();
}

#ifdef QV_KELVARA_PROGRAM
// The program as scripts/run.sh starts it, in a home of its own: a TIFF and a PSD folder read
// from their definition files (the options name both as active at the last exit) with a plain
// preset, the pictures dropped in, then "--shutdown" as the scanning program sends it. The
// program ends with 0 once the jobs are done; its log and its standard error hold no "Error"
// line and no Qt warning.
TEST(ColourServerSession, theProgramTakesRealPicturesAndEndsCleanly)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest ColourServerSession runs it on an X display of its own";
    for (const char* tool : {"convert", "tiffinfo", "identify"})
        if (!NqvTestEnv::hasTool(tool)) GTEST_SKIP() << tool << " is needed";
    QTemporaryDir root;
    const QString home = root.filePath("home"), run = root.filePath("run");
    const QString prefs = home + "/.local/share/Quillmoor Labs/Velmora 8 Kelvara/Prefs";
    ASSERT_TRUE(QDir().mkpath(prefs + "/HotFolders") && QDir().mkpath(prefs + "/FilterSettings") && QDir().mkpath(run));
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // the preset as the scanning program writes it, put where this program's user keeps them
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Plain", SqvProcessParameters()));
    ASSERT_TRUE(QFile::copy(CqvXmlProcessingSettings::presetFilePath("Plain"), prefs + "/FilterSettings/Plain.xml"));
    const QStringList names {"Prints", "Layers"};
    for (const QString& name : names) {
        for (const char* sub : {"/in", "/out", "/err", "/arc"}) ASSERT_TRUE(QDir().mkpath(root.filePath(name) + sub));
        const QString folder = root.filePath(name);
        const QString definition = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotFolder>\n    <HotFolderName>%1</HotFolderName>\n"
            "    <HotFolderFrameSettings>Plain</HotFolderFrameSettings>\n"
            "    <HotFolderSourceDir>%2/in</HotFolderSourceDir>\n    <HotFolderDestDir>%2/out</HotFolderDestDir>\n"
            "    <HotFolderErrorDir>%2/err</HotFolderErrorDir>\n    <HotFolderArchiveDir>%2/arc</HotFolderArchiveDir>\n"
            "    <HotFolderTargetFileType>%3</HotFolderTargetFileType>\n</HotFolder>\n")
                                       .arg(name, folder, name == "Layers" ? "4" : "21");
        ASSERT_TRUE(NqvTestEnv::writeFile(prefs + "/HotFolders/" + name + ".xml", definition.toUtf8()));
    }
    ASSERT_TRUE(NqvTestEnv::writeFile(prefs + "/HotFolderOptions.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParameterSet>\n    <HotFolderActiveHotFolderList>Prints\tLayers\t"
        "</HotFolderActiveHotFolderList>\n</ParameterSet>\n"));
    const QString tiff = root.filePath("photo16.tif"), jpeg = root.filePath("photo8.jpg");
    ASSERT_TRUE(makePictures(tiff, jpeg));

    QProcess kelvara;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) environment.remove(name);
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", run);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const QString buildFolder = QFileInfo(QStringLiteral(QV_KELVARA_PROGRAM)).absolutePath() + "/..";
    environment.insert("QV_BUILD_DIR", QDir(buildFolder).absolutePath());
    kelvara.setProcessEnvironment(environment);
    kelvara.setWorkingDirectory(QStringLiteral(QV_TEST_DATA_DIR "/../.."));
    kelvara.start("bash", {"scripts/run.sh", "kelvara"});
    ASSERT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));
    const QString socket = run + "/QVKelvara";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket) || kelvara.state() != QProcess::Running; }, 60000));
    ASSERT_EQ(kelvara.state(), QProcess::Running) << kelvara.readAllStandardError().toStdString();
    for (const QString& name : names)
        for (const QString& picture : {tiff, jpeg})
            ASSERT_TRUE(QFile::copy(picture, root.filePath(name) + "/in/" + QFileInfo(picture).fileName()));
    const auto filed = [&](const QString& name, const QString& suffix) {
        const QString folder = root.filePath(name);
        return QFileInfo::exists(folder + "/out/photo16" + suffix) && QFileInfo::exists(folder + "/out/photo8" + suffix)
            && QFileInfo::exists(folder + "/arc/photo16.tif") && QFileInfo::exists(folder + "/arc/photo8.jpg")
            && QDir(folder + "/in").isEmpty();
    };
    const QString logFile = home + "/.local/share/Quillmoor Labs/Velmora 8 Kelvara/LogFile.txt";
    EXPECT_TRUE(waitUntil([&] { return filed("Prints", ".tif") && filed("Layers", ".psd"); }, 120000))
        << NqvTestEnv::readFile(logFile).toStdString();
    const QString result = NqvTestEnv::toolOutput("tiffinfo", {root.filePath("Prints/out/photo16.tif")});
    EXPECT_TRUE(result.contains("Image Width: 1200 Image Length: 800")) << result.toStdString();
    EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%m %wx%h", root.filePath("Layers/out/photo8.psd")}).trimmed(),
        "PSD 900x600");

    {
        CqvScopedEnv runtime("XDG_RUNTIME_DIR", run);
        auto* shutdown = new CqvApplicationClientConnector(QStringLiteral("QVKelvara"));
        ASSERT_TRUE(shutdown->isConnected());
        shutdown->sendMessage(QStringLiteral("--shutdown"));
    }
    EXPECT_TRUE(waitUntil([&] { return kelvara.state() == QProcess::NotRunning; }, NqvTestEnv::kPatienceMs));
    if (kelvara.state() != QProcess::NotRunning) {
        kelvara.kill();
        kelvara.waitForFinished(5000);
    }
    EXPECT_EQ(kelvara.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kelvara.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(kelvara.readAllStandardError());
    EXPECT_TRUE(errors.trimmed().isEmpty()) << errors.toStdString();
    const QString logText = QString::fromUtf8(NqvTestEnv::readFile(logFile));
    EXPECT_TRUE(logText.contains("Message from client <--shutdown>")) << logText.toStdString();
    QStringList faults;
    for (const QString& line : logText.split('\n'))
        if (faulty(line.mid(line.indexOf(QLatin1String("  ")) + 2).trimmed())) faults << line;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
#endif
