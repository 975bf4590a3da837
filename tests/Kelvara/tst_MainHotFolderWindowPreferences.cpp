/*
 * Drives the preferences page of the hot folder window with mouse clicks and direct calls, then
 * checks the stored options, the files on disk and the programs that were started. A fixture
 * prepares presets and options, builds the window and resets both when it is destroyed. Options
 * and controller are singletons shared by the tests, so what a test changes beyond the fixture's
 * reset stays for the next one; several tests therefore put values back at their end. Some checks
 * start external programs and poll for the files these write.
 */
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvAnimatedTabWidget.h"
#include "Kelvara/qvExecutableDisplayLineEdit.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "qvKelvaraFixtures.h"

#include "qvTestEnv.h"
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <memory>

#define QV_PREFERENCES_SCREENS QV_TEST_DATA_DIR "/../../build/screens"

namespace {
// A check box without text toggles only on its indicator at the left.
void clickBox(QCheckBox* box)
{
    // The point is relative to the box itself: 6 pixels in from its left edge, halfway down.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

CqvHotFolderOptions& options()
{
    return CqvHotFolderOptions::instance();
}

// The window on its preferences page, with the given presets and no hot folders.
struct SqvPreferences
{
    std::unique_ptr<CqvMainHotFolderInterface> interface;
    // Borrowed from the interface, so neither it nor find() may be used once the interface has
    // been reset.
    CqvMainHotFolderWindow* window = nullptr;

    explicit SqvPreferences(const QStringList& presets = {}, const QString& viewer = QString())
    {
        // Presets left on disk by an earlier run would change the row counts, so the folder is
        // emptied first.
        for (const QString& name : CqvXmlProcessingSettings::presetNames())
            QFile::remove(CqvXmlProcessingSettings::presetFilePath(name));
        for (const QString& name : presets) CqvXmlProcessingSettings::savePreset(name, SqvProcessParameters());
        // Otherwise closing a fixture's window could end the application that the following tests
        // still need.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The options are set before the window is built, so the window starts from them; with 0
        // ms no fade delays a check.
        options().setAnimationMSecs(0);
        options().setImageViewerApplication(viewer);
        options().save();
        interface = std::make_unique<CqvMainHotFolderInterface>();
        window = interface->mainWindow();
        // The controller outlives each fixture and may still hold the previous presets. It reloads
        // them from disk before the removal list is filled.
        CqvHotFolderController::instance().reloadPresets();
        window->fillPresetRemovalList();
        interface->slotShowPreferencesTab();
        QCoreApplication::processEvents();
    }
    ~SqvPreferences()
    {
        // The window goes before the presets and options are reset beneath it. A test may already
        // have reset the interface; a second reset does nothing.
        interface.reset();
        for (const QString& name : CqvXmlProcessingSettings::presetNames())
            QFile::remove(CqvXmlProcessingSettings::presetFilePath(name));
        CqvHotFolderController::instance().reloadPresets();
        options().setImageViewerApplication(QString());
        options().save();
    }
    template<class T>
    T* find(const char* name) const
    {
        // Gives null unless both type and object name match. The tests use the result unchecked,
        // so renaming a widget means changing its name here too.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};
} // namespace

TEST(MainHotFolderWindowPreferences, TheControlsWriteTheirOptionsAtOnce)
{
    SqvPreferences p;
    auto* days = p.find<QSpinBox>("process_database_duration_SBX");
    // 0 has a wording of its own, while other values are put into the text: 5 reads "for 5 days".
    const struct
    {
        int value;
        const char* shown;
    } cases[] = {{0, "forever"}, {5, "for 5 days"}, {999, "for 999 days"}};
    for (const auto& c : cases) {
        days->setValue(c.value);
        EXPECT_EQ(days->text(), c.shown);
        EXPECT_EQ(options().processDataBaseDuration(), c.value);
    }
    auto* sorting = p.find<QComboBox>("process_sorting_CBB");
    EXPECT_EQ(sorting->count(), 3);
    sorting->setCurrentIndex(2);
    EXPECT_EQ(options().initialProcessSorting(), 2);
    // The starting state is read, not assumed, and the second click restores it.
    const bool background = options().backgroundMode();
    clickBox(p.find<QCheckBox>("runInBackground_CBX"));
    EXPECT_EQ(options().backgroundMode(), !background);
    clickBox(p.find<QCheckBox>("runInBackground_CBX"));
    EXPECT_EQ(options().backgroundMode(), background);

    // the slider fully right is fast: 0 ms, every fade off
    auto* slider = p.find<QSlider>("animation_duration_SLD");
    EXPECT_TRUE(slider->invertedAppearance());
    slider->setValue(400);
    EXPECT_EQ(options().animationMSecs(), 400);
    EXPECT_EQ(p.find<CqvAnimatedTabWidget>("attribute_TW")->fadeDuration(), 400);
    // the value drawn at the right end is 0
    EXPECT_EQ(QStyle::sliderValueFromPosition(slider->minimum(), slider->maximum(), slider->width(), slider->width(),
                  slider->invertedAppearance()),
        0);
    slider->setValue(0);
    EXPECT_EQ(options().animationMSecs(), 0);
    EXPECT_EQ(p.find<CqvAnimatedTabWidget>("attribute_TW")->fadeDuration(), 0);
    // Puts the shared options back for later tests; the duration goes through its control, which
    // writes the option.
    options().setInitialProcessSorting(0);
    days->setValue(30);
}

TEST(MainHotFolderWindowPreferences, ALanguageChangeKeepsTheTabsValuesAndTheSorting)
{
    SqvPreferences p;
    SqvHotFolderDirs dirs;
    CqvHotFolder* folder = makeHotFolder(dirs.general("Kept"));
    CqvHotFolderController::instance().addHotFolder(folder);
    p.interface->showHotFolderAttributes(folder);
    // Values set in the window before the language change, to be found unchanged after it.
    SqvHotFolderExportAttributes output;
    output.fileType = 20;
    output.jpegQuality = 55;
    output.imageAutomatics = 5;
    p.window->setExportAttributes(output);
    p.find<QComboBox>("process_sorting_CBB")->setCurrentIndex(1);
    auto* language = p.find<QComboBox>("language_CBB");
    ASSERT_EQ(language->count(), 11);
    EXPECT_EQ(language->itemData(0).toInt(), 1);
    EXPECT_EQ(language->itemText(0), "US/English");
    EXPECT_EQ(language->itemData(9).toInt(), 208);
    // Each language by its own name, as the scanning program's list names it, before and
    // after the window has turned to another language.
    const auto ownNames = [&] {
        EXPECT_EQ(language->itemText(8), QStringLiteral("\u7B80\u4F53\u4E2D\u6587"));
        EXPECT_EQ(language->itemText(9), QStringLiteral("\u7E41\u9AD4\u4E2D\u6587"));
        EXPECT_EQ(language->itemText(language->findData(int(QLocale::French))), QStringLiteral("Fran\u00E7ais"));
        EXPECT_EQ(language->itemText(language->findData(int(QLocale::German))), QStringLiteral("Deutsch"));
    };
    ownNames();
    // The slot takes an index in the list, while the option stores that entry's data, so
    // findData() turns one into the other.
    const int german = language->findData(int(QLocale::German));
    p.window->slotLanguageChanged(german);
    EXPECT_EQ(options().language(), int(QLocale::German));
    ownNames();
    EXPECT_EQ(p.window->generalAttributes().name, "Kept");
    EXPECT_EQ(p.window->generalAttributes().sourceFolder, dirs.source);
    EXPECT_EQ(p.window->exportAttributes().jpegQuality, 55);
    EXPECT_EQ(p.window->exportAttributes().fileType, 20);
    EXPECT_EQ(p.window->exportAttributes().imageAutomatics, 5);
    // A combo box that is cleared and refilled loses its index, so both the box and the stored
    // option are checked.
    EXPECT_EQ(p.find<QComboBox>("process_sorting_CBB")->currentIndex(), 1);
    EXPECT_EQ(options().initialProcessSorting(), 1);
    // Changing the language must not count as an edit of the folder shown.
    EXPECT_FALSE(p.interface->isChangedMarkSet());
    p.window->slotLanguageChanged(language->findData(1));
    EXPECT_EQ(options().language(), 1);
    EXPECT_EQ(p.find<QComboBox>("process_sorting_CBB")->itemText(1), "Creation Date");
    options().setInitialProcessSorting(0);
    // The test deletes the folder itself, so the controller has to let go of it first.
    CqvHotFolderController::instance().removeHotFolder(folder);
    delete folder;
}

TEST(MainHotFolderWindowPreferences, TestWithImageWritesTheFileOnceAndOpensItTwice)
{
    // Declared before the fixture and so destroyed after it: these folders still exist while the
    // fixture's destructor saves the options.
    SqvXdgFolders xdg;
    const QString record = xdg.root.filePath("arguments.txt");
    // The script appends one line per start: the number of arguments, a bar and the first
    // argument.
    const QString viewer = xdg.program("viewer", ("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + record + "'\n").toUtf8());
    SqvPreferences p;
    // With no file left over, the first click has to create it.
    QFile::remove(CqvMainHotFolderWindow::viewerTestImagePath());
    auto* test = p.find<QPushButton>("test_application_PBN");
    EXPECT_FALSE(test->isEnabled());
    options().setImageViewerApplication(viewer);
    p.find<CqvExecutableDisplayLineEdit>("view_application_LED")->setExecutable(viewer);
    const QString image = CqvMainHotFolderWindow::viewerTestImagePath();
    auto* withImage = p.find<QPushButton>("test_application_with_image_PBN");
    QTest::mouseClick(withImage, Qt::LeftButton);
    // Checked without waiting, so the click must have written the file by the time it returns.
    ASSERT_TRUE(QFileInfo::exists(image));
    const QDateTime written = QFileInfo(image).lastModified();
    // Without a pause, a second write could carry the same time stamp and go unnoticed.
    QThread::msleep(20);
    QTest::mouseClick(withImage, Qt::LeftButton);
    // The viewer runs as a separate process, so the test polls until both starts have left their
    // line.
    ASSERT_TRUE(waitUntil([&] { return NqvTestEnv::readFile(record).count('\n') == 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(QFileInfo(image).lastModified(), written);
    const QString line = "1|" + image;
    EXPECT_EQ(QString::fromUtf8(NqvTestEnv::readFile(record)), line + "\n" + line + "\n");
    EXPECT_TRUE(image.startsWith(plainFilePath(NqvSystem::getFolderPath(NqvSystem::kFolderTemp))));
    // Needs ImageMagick's identify on the search path; "%m" prints the format found in the file.
    QProcess identify;
    identify.start("identify", {"-format", "%m", image});
    ASSERT_TRUE(identify.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(identify.readAllStandardOutput(), "TIFF");
    // the window takes the file with it
    p.interface.reset();
    EXPECT_FALSE(QFileInfo::exists(image));
}

// "Test" starts the chosen viewer program itself, without a file: the desktop's launcher,
// asked to open a program file, opens none (xdg-open finds no application for executables).
TEST(MainHotFolderWindowPreferences, TestStartsTheChosenViewer)
{
    SqvXdgFolders xdg;
    const QString record = xdg.root.filePath("started.txt");
    // Records only the number of arguments, so "0" proves a start without a file.
    const QString viewer = xdg.program("viewer", ("#!/bin/sh\nprintf '%s\\n' \"$#\" >> '" + record + "'\n").toUtf8());
    SqvPreferences p({}, viewer);
    auto* test = p.find<QPushButton>("test_application_PBN");
    ASSERT_TRUE(test->isEnabled());
    QTest::mouseClick(test, Qt::LeftButton);
    // Waiting for the line end keeps a half-written record from being compared.
    ASSERT_TRUE(waitUntil([&] { return NqvTestEnv::readFile(record).endsWith('\n'); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(NqvTestEnv::readFile(record), "0\n");
}

TEST(MainHotFolderWindowPreferences, ClearingTheViewerDisablesTestAndAPlantedLinkIsNotFollowed)
{
    SqvXdgFolders xdg;
    const QString viewer = xdg.program("viewer");
    SqvPreferences p({}, viewer);
    auto* field = p.find<CqvExecutableDisplayLineEdit>("view_application_LED");
    auto* test = p.find<QPushButton>("test_application_PBN");
    EXPECT_TRUE(test->isEnabled());
    // The field shows the bare program name, although the option holds the full path.
    EXPECT_EQ(field->text(), "viewer");
    ASSERT_NE(field->clearButton(), nullptr);
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_EQ(options().imageViewerApplication(), QString());
    EXPECT_FALSE(test->isEnabled());

    // a link planted under the test image's name is not written through
    const QString image = CqvMainHotFolderWindow::viewerTestImagePath();
    const QString target = xdg.root.filePath("victim");
    NqvTestEnv::writeFile(target, "keep");
    // QFile::link() fails if the name is already taken, so an existing image has to go first.
    QFile::remove(image);
    ASSERT_TRUE(QFile::link(target, image));
    // The clear button emptied this option, so the viewer is set again before the slot runs.
    options().setImageViewerApplication(viewer);
    p.window->slotTestApplicationViewerWithImage();
    // Writing through the link would have replaced this content.
    EXPECT_EQ(NqvTestEnv::readFile(target), "keep");
    // Removes the link itself, not the file it points to.
    QFile::remove(image);
}

TEST(MainHotFolderWindowPreferences, TheAutostartBoxWritesAndRemovesTheEntry)
{
    SqvXdgFolders xdg;
    SqvPreferences p;
    auto* box = p.find<QCheckBox>("autoStart_CBX");
    ASSERT_TRUE(box->isVisible());
    // Starts from an unchecked box, so that the next click switches autostart on.
    if (box->isChecked()) clickBox(box);
    const QString entry = NqvSystem::autostartEntryPath();
    // The entry must lie in the test's own configuration folder, not in the user's.
    EXPECT_TRUE(entry.startsWith(xdg.config));
    clickBox(box);
    EXPECT_TRUE(options().autoStart());
    ASSERT_TRUE(QFileInfo::exists(entry));
    QProcess validate;
    // Needs desktop-file-validate on the search path; exit code 0 means it accepts the entry, and
    // its output is shown on failure.
    validate.start("desktop-file-validate", {entry});
    ASSERT_TRUE(validate.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().constData();
    clickBox(box);
    EXPECT_FALSE(options().autoStart());
    EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST(MainHotFolderWindowPreferences, ThePresetRemovalListShowsFiveRowsAndRemovesTheMarkedOnes)
{
    {
        // The inner block destroys this window before the next is built. An empty list still keeps
        // the height of one row.
        SqvPreferences none;
        EXPECT_EQ(none.find<CqvCheckBoxListWidget>("frame_settings_LST")->height(), 21 + 4);
    }
    const QStringList names {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    SqvPreferences p(names);
    auto* list = p.find<CqvCheckBoxListWidget>("frame_settings_LST");
    auto* remove = p.find<QToolButton>("frame_settings_remove_TBN");
    ASSERT_EQ(list->count(), 8);
    // Eight presets, but the height stops at five rows: 21 * 5 + 4 = 109.
    EXPECT_EQ(list->height(), 21 * 5 + 4);
    EXPECT_EQ(list->item(0)->toolTip(), "Select frame setting for deleting");
    EXPECT_FALSE(remove->isEnabled());
    QDir().mkpath(QV_PREFERENCES_SCREENS);
    // The size is changed only for the saved picture and restored before the clicks.
    const QSize kept = p.window->size();
    p.window->resize(1063, 935);
    QCoreApplication::processEvents();
    p.window->grab().save(QV_PREFERENCES_SCREENS "/kelvara_preferences.png");
    p.window->resize(kept);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list.
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(remove->isEnabled());
    // Read before the removal, which takes the item out of the list.
    const QString name = list->item(1)->text();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_FALSE(CqvXmlProcessingSettings::presetNames().contains(name));
    EXPECT_EQ(list->count(), 7);
    EXPECT_FALSE(remove->isEnabled());
    // the general tab's preset list follows
    EXPECT_EQ(p.find<QComboBox>("frameSetting_CBB")->count(), 8);
}
