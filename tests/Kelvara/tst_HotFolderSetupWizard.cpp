/*
 * Drives the ten-page setup wizard with simulated keys and clicks, then checks the hot folder, the
 * directories on disk, the log and the labels on the pages. One fixture builds the tray interface
 * over an emptied store of hot folders and presets, and a second adds a new hot folder with a
 * wizard that is shown but not run modally. Tests of the modal path queue their steps first and
 * then call the slot that blocks until the wizard closes. The controller singleton, the options
 * and the files on disk outlive a single test, so the fixture clears hot folders and presets both
 * before and after. Two fixtures must therefore not be alive at the same time.
 */
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvFolderSelectionLineEdit.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderFrameSettingsWizardPage.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvHotFolderWizardPage.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Window/qvSingleApplicationChecker.h"
#include "qvKelvaraFixtures.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <memory>

// Built by joining adjacent string literals, so QV_TEST_DATA_DIR has to be a literal and not a
// variable.
#define QV_WIZARD_SCREENS QV_TEST_DATA_DIR "/../../build/screens"

namespace {
// Hands out the one controller shared by the tests in this process; a hot folder left in it would
// show up in the next test.
CqvHotFolderController& controller()
{
    return CqvHotFolderController::instance();
}

// The colour server's window with no hot folders and no presets.
struct SqvServer
{
    // Held by pointer so that the constructor can empty the disk before building it and the
    // destructor can drop it before the hot folders are deleted.
    std::unique_ptr<CqvMainHotFolderInterface> interface;

    SqvServer()
    {
        // Definition and preset files stay on disk when a run dies before its destructor, so they
        // are cleared here as well as at the end.
        for (const QString& name : CqvXMLHotFolder::hotFolderFileNames()) QFile::remove(CqvXMLHotFolder::filePath(name));
        for (const QString& name : CqvXmlProcessingSettings::presetNames())
            QFile::remove(CqvXmlProcessingSettings::presetFilePath(name));
        // Tests open and close windows again and again; by default Qt asks the application to quit
        // when the last one closes, which would disturb the event loops that follow.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The animation time is stored as well as set, and the destructor leaves it at 0.
        CqvHotFolderOptions::instance().setAnimationMSecs(0);
        CqvHotFolderOptions::instance().save();
        interface = std::make_unique<CqvMainHotFolderInterface>();
        // The preset files are gone by now; the reload brings the controller's list in line with
        // the empty disk.
        controller().reloadPresets();
        QCoreApplication::processEvents();
    }
    ~SqvServer()
    {
        // A local list keeps the loop below steady while removeHotFolder takes entries out of the
        // controller.
        const QList<CqvHotFolder*> folders = controller().hotFolders();
        // The window and its table go first, so that they are not around to look at a hot folder
        // already deleted.
        interface.reset();
        for (CqvHotFolder* folder : folders) {
            // Removal comes before delete: in the other order the controller would for a moment
            // list a dangling pointer.
            controller().removeHotFolder(folder);
            delete folder;
        }
        for (const QString& name : CqvXMLHotFolder::hotFolderFileNames()) QFile::remove(CqvXMLHotFolder::filePath(name));
        for (const QString& name : CqvXmlProcessingSettings::presetNames())
            QFile::remove(CqvXmlProcessingSettings::presetFilePath(name));
        controller().reloadPresets();
        QCoreApplication::processEvents();
    }
    CqvMainHotFolderWindow* window() const { return interface->mainWindow(); }
    // Reads the text through the model with DisplayRole, as the table shows it, and looks the row
    // up afresh on each call. The tests use column 2 for the name, 3 for the preset and 5 for the
    // source folder.
    QString cell(CqvHotFolder* folder, int column) const
    {
        CqvHotFolderModel* model = controller().hotFolderModel();
        return model->data(model->index(model->rowOf(folder), column), Qt::DisplayRole).toString();
    }
};

// A wizard over a new hot folder, shown, as the tray interface makes it (without its modal run).
struct SqvWizard
{
    // Declared first and so destroyed last: its window and the hot folder have to outlive the
    // wizard that was given both.
    SqvServer server;
    // Not owned here; the server's destructor deletes the hot folders the controller lists.
    CqvHotFolder* folder = nullptr;
    std::unique_ptr<CqvHotFolderSetupWizard> wizard;

    SqvWizard()
    {
        folder = controller().newHotFolder(true);
        wizard = std::make_unique<CqvHotFolderSetupWizard>(folder, server.window());
        wizard->show();
        // Keyboard focus only settles on a widget in the active window, and typeInto and the key
        // tests depend on it.
        QApplication::setActiveWindow(wizard.get());
        QCoreApplication::processEvents();
    }
    ~SqvWizard() { wizard.reset(); }

    // Object names such as error_LBL and dir_LED recur on several pages, so a page id narrows the
    // search to one of them; the default of -1 searches the whole wizard. The result is null when
    // no child has both the name and the type.
    template<class T = QWidget>
    T* find(const char* name, int pageId = -1) const
    {
        QWidget* root = pageId < 0 ? static_cast<QWidget*>(wizard.get()) : wizard->page(pageId);
        return root->findChild<T*>(QString::fromLatin1(name));
    }
    // Gives null for a page of another class; pages 2 to 5 are the folder pages.
    CqvHotFolderBaseFolderWizardPage* folderPage(int id) const
    {
        return qobject_cast<CqvHotFolderBaseFolderWizardPage*>(wizard->page(id));
    }
    // QWizard sets this button from the page's isComplete(), so it tells whether the page accepts
    // its input.
    bool nextEnabled() const { return wizard->button(QWizard::NextButton)->isEnabled(); }
    // Clicks the real button instead of calling QWizard::next(), which does not ask isComplete();
    // this way a disabled button holds the step back as it does for a user.
    void next() const { QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton); }
    void back() const { QTest::mouseClick(wizard->button(QWizard::BackButton), Qt::LeftButton); }
    // Steps forward to the page, filling the folder pages on the way with the folders given.
    void walkTo(int id, const QStringList& folders = {}) const { walkWizardTo(wizard.get(), id, folders); }
    // Static, so that it also serves the modal wizard, which no fixture owns. It only goes
    // forward: a target at or below the current page does nothing. The input of each page on the
    // way must be acceptable, because the loop ends only when the clicks move the wizard on.
    static void walkWizardTo(CqvHotFolderSetupWizard* wizard, int id, const QStringList& folders)
    {
        while (wizard->currentId() < id) {
            const int current = wizard->currentId();
            // Page 2 takes entry 0 and page 5 entry 3. With a shorter list the later pages keep
            // what they propose: three entries fill pages 2 to 4 and leave page 5 alone.
            if (current >= 2 && current <= 5 && current - 2 < folders.size())
                qobject_cast<CqvHotFolderBaseFolderWizardPage*>(wizard->currentPage())
                    ->folderEdit()
                    ->setText(folders.at(current - 2));
            QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
        }
    }
    // The page's error label as a user sees it, or empty when hidden.
    QString shownError(int pageId) const
    {
        // isVisible() is also false when a parent is hidden, so an error on a page other than the
        // current one reads as empty.
        auto* label = find<QLabel>("error_LBL", pageId);
        return label && label->isVisible() ? label->text() : QString();
    }
};

// Types into the line edit as a user would: everything selected, then the keys.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty string sends no key and would leave the selected text in place;
    // Backspace deletes it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Writes a picture to look at; nothing is compared with it and a failed save goes unnoticed by the
// test. Pending events run first so that layout and label changes are in the picture, and a later
// call with the same name overwrites the file.
void saveScreen(QWidget* widget, const QString& name)
{
    QDir().mkpath(QV_WIZARD_SCREENS);
    QCoreApplication::processEvents();
    widget->grab().save(QStringLiteral(QV_WIZARD_SCREENS "/%1.png").arg(name));
}

// Runs `drive` once the tray interface's modal wizard is up.
void whileWizardRuns(CqvMainHotFolderInterface* interface, const std::function<void(CqvHotFolderSetupWizard*)>& drive)
{
    // Only queues the work, so it has to be called before slotStartSetupWizard, whose modal loop
    // then fires the timer. Both arguments are captured by value because this function has
    // returned by then. The callers' own lambdas may capture locals by reference, since the slot
    // returns only after the wizard closes; for the same reason `drive` must finish or cancel the
    // wizard.
    QTimer::singleShot(0, [interface, drive] {
        // A failed ASSERT returns from this lambda alone: the test is marked as failed, but
        // `drive` does not run.
        ASSERT_TRUE(waitUntil([interface] { return interface->setupWizard() && interface->setupWizard()->isVisible(); }, NqvTestEnv::kPatienceMs));
        QApplication::setActiveWindow(interface->setupWizard());
        drive(interface->setupWizard());
    });
}

// Expected texts go through the pages' own formatter, so the tests pin the wording and the error
// style but not the HTML around them. The last argument is true for errors and false for the
// "Info!" messages.
QString errorHtml(const QStringList& messages)
{
    return CqvHotFolderWizardPage::messageHtml("Error!", messages, true);
}
} // namespace

TEST(HotFolderSetupWizard, AWalkThroughAllTenPagesByKeysAndClicksEndsWithTheFolderTakenOver)
{
    // The plain server is enough here, because the tray interface makes the hot folder and the
    // wizard itself.
    SqvServer server;
    QTemporaryDir root;
    // The preset has to be on disk before the reload; page 6 then lists it right after its first
    // entry, where a single Down key reaches it.
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Portraits", SqvProcessParameters()));
    controller().reloadPresets();
    const QString source = root.filePath("in"), destination = root.filePath("out"), error = root.filePath("err"),
                  archive = root.filePath("arc");
    // Created before the wizard runs because the success box comes up inside slotStartSetupWizard;
    // its text is read from `texts` afterwards, two parts joined by "|".
    CqvBoxAnswerer answerer;
    QStringList titles, buttonTexts;
    bool finishedOnTen = false;
    whileWizardRuns(server.interface.get(), [&](CqvHotFolderSetupWizard* wizard) {
        const auto click = [wizard](QWizard::WizardButton which) {
            QTest::mouseClick(wizard->button(which), Qt::LeftButton);
        };
        // Collected while the wizard is alive and compared after the slot returns, when it is
        // gone.
        buttonTexts << wizard->button(QWizard::NextButton)->text() << wizard->button(QWizard::BackButton)->text()
                    << wizard->button(QWizard::CancelButton)->text() << wizard->button(QWizard::FinishButton)->text();
        titles << wizard->currentPage()->title();
        click(QWizard::NextButton);
        // page 1 by keys: the name, Tab to the description, Tab to the priority
        auto* name = wizard->currentPage()->findChild<QLineEdit*>("name_LED");
        typeInto(name, "Studio");
        QTest::keyClick(name, Qt::Key_Tab);
        auto* description = wizard->currentPage()->findChild<QTextEdit*>("description_TED");
        ASSERT_EQ(QApplication::focusWidget(), description);
        QTest::keyClicks(description, "scans");
        // This also proves that the text edit gives up focus on Tab; a QTextEdit with default
        // settings would insert a tab character and the description would not stay "scans".
        QTest::keyClick(description, Qt::Key_Tab);
        auto* priority = wizard->currentPage()->findChild<QComboBox*>("priority_CBB");
        ASSERT_EQ(QApplication::focusWidget(), priority);
        // Down moves one entry on. The entry's index is the priority, so the 2 expected at the end
        // means that a new hot folder starts at 1.
        QTest::keyClick(priority, Qt::Key_Down);
        // Taken before Return, which already leads to the next page.
        titles << wizard->currentPage()->title();
        // Return in the combo box reaches the wizard's default button and works like a click on
        // Continue.
        QTest::keyClick(priority, Qt::Key_Return);
        ASSERT_EQ(wizard->currentId(), 2);
        // The order has to match pages 2 to 5: source, destination, error, archive.
        for (const QString& path : {source, destination, error, archive}) {
            titles << wizard->currentPage()->title();
            typeInto(wizard->currentPage()->findChild<QLineEdit*>("dir_LED"), path);
            click(QWizard::NextButton);
        }
        titles << wizard->currentPage()->title();
        auto* presets = wizard->currentPage()->findChild<QComboBox*>("frameSetting_CBB");
        presets->setFocus();
        QTest::keyClick(presets, Qt::Key_Down);
        click(QWizard::NextButton);
        for (int page = 7; page <= 9; ++page) {
            titles << wizard->currentPage()->title();
            // Page 9 is the last, so it is left with Finish; the titles then number 1 + 1 + 4 + 1
            // + 3 = 10.
            if (page < 9) click(QWizard::NextButton);
        }
        finishedOnTen = wizard->currentId() == 9;
        click(QWizard::FinishButton);
    });
    // Blocks until the queued steps have clicked Finish; the lines below see the finished state.
    server.interface->slotStartSetupWizard();
    EXPECT_TRUE(finishedOnTen);
    EXPECT_EQ(buttonTexts, (QStringList {"Continue", "Go Back", "Cancel", "Done"}));
    EXPECT_EQ(titles, (QStringList {"Intro", "Basic Attributes", "Source Folder", "Destination Folder", "Error Folder",
                          "Archive Folder", "HotFolder Preset", "Automatic Image Optimization", "Optional: File Type",
                          "Optional: Output Size"}));
    // The interface gives up its wizard when the run ends, so null here means that none is open.
    EXPECT_EQ(server.interface->setupWizard(), nullptr);
    const QList<CqvHotFolder*> folders = controller().hotFolders();
    ASSERT_EQ(folders.size(), 1);
    CqvHotFolder* folder = folders.first();
    EXPECT_EQ(folder->name(), "Studio");
    EXPECT_EQ(folder->description(), "scans");
    EXPECT_EQ(folder->priority(), 2);
    EXPECT_EQ(folder->presetName(), "Portraits");
    EXPECT_EQ(server.cell(folder, 2), "Studio");
    EXPECT_EQ(folder->sourceFolder(), source);
    EXPECT_EQ(folder->destinationFolder(), destination);
    EXPECT_EQ(folder->errorFolder(), error);
    EXPECT_EQ(folder->archiveFolder(), archive);
    // The test made none of these directories, so they exist because the wizard created them on
    // the way.
    for (const QString& path : {source, destination, error, archive}) EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    const QString definition = CqvXMLHotFolder::filePath("Studio");
    ASSERT_TRUE(QFileInfo::exists(definition));
    // Needs xmllint in the path; if it cannot be started, waitForFinished returns false and the
    // test stops there. An exit code of 0 means the definition is well-formed XML.
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", definition});
    ASSERT_TRUE(xmllint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().constData();
    // Exactly one box: the success message and no error before it.
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts.first().startsWith("Your new HotFolder has been successfully created.|")) << answerer.texts.first().toStdString();
}

TEST(HotFolderSetupWizard, TheBasicsPageChecksTheNameAndKeepsDescriptionAndPriorityOutOfTheCheck)
{
    SqvServer server;
    // Takes the name "Untitled", so that the new hot folder has to become "Untitled_1".
    CqvHotFolder* taken = makeHotFolder(SqvHotFolderDirs().general("Untitled"));
    // Once added, the hot folder is deleted by the server's destructor through the controller's
    // list.
    controller().addHotFolder(taken);
    CqvHotFolder* other = makeHotFolder(SqvHotFolderDirs().general("Lab"));
    controller().addHotFolder(other);
    CqvHotFolder* folder = controller().newHotFolder(true);
    // Declared after the server and the hot folder, so it is destroyed before both.
    CqvHotFolderSetupWizard wizard(folder, server.window());
    wizard.show();
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    auto* name = wizard.currentPage()->findChild<QLineEdit*>("name_LED");
    auto* error = wizard.currentPage()->findChild<QLabel*>("error_LBL");
    EXPECT_EQ(name->text(), "Untitled_1");
    EXPECT_TRUE(wizard.button(QWizard::NextButton)->isEnabled());
    EXPECT_FALSE(error->isVisible());

    typeInto(name, "");
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), errorHtml({"Name is not specified!"}));
    // Edits reach the hot folder at once, even when they are invalid: the table cell is empty
    // although the page refuses the name.
    EXPECT_EQ(server.cell(folder, 2), "");
    EXPECT_EQ(folder->state(), CqvHotFolder::EqvState_New);
    saveScreen(&wizard, "kelvara_wizard_1_basics_error");

    // Typed key by key, so the page passes through "L" and "La", which are free, before "Lab"
    // meets the second hot folder.
    typeInto(name, "Lab");
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    EXPECT_EQ(error->text(), errorHtml({"The name 'Lab'' is not unique!"}));
    // a description or priority changes nothing about completeness
    QSignalSpy complete(wizard.currentPage(), &QWizardPage::completeChanged);
    QTest::keyClicks(wizard.currentPage()->findChild<QTextEdit*>("description_TED"), "x");
    wizard.currentPage()->findChild<QComboBox*>("priority_CBB")->setCurrentIndex(3);
    EXPECT_EQ(complete.count(), 0);
    // Both values are stored while the name is still refused; writing them does not wait for a
    // complete page.
    EXPECT_EQ(folder->priority(), 3);
    EXPECT_EQ(folder->description(), "x");
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    typeInto(name, "Lab 2");
    EXPECT_TRUE(wizard.button(QWizard::NextButton)->isEnabled());
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(server.cell(folder, 2), "Lab 2");
}

TEST(HotFolderSetupWizard, FolderPagesProposeThePicturesFolderAndItsSiblingsAndRefuseClashes)
{
    SqvWizard w;
    // value(0) gives an empty string when the platform names no pictures location, and the ASSERT
    // below catches that.
    const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    ASSERT_FALSE(pictures.isEmpty());
    // A bare test machine may have no such directory yet.
    QDir().mkpath(pictures);
    // No folders are given, so page 2 keeps its own proposal.
    w.walkTo(2);
    EXPECT_EQ(w.folderPage(2)->folderText(), pictures);
    EXPECT_EQ(w.folder->sourceFolder(), pictures);
    // The table shows only the last part of the path.
    EXPECT_EQ(w.server.cell(w.folder, 5), QFileInfo(pictures).fileName());
    QTemporaryDir root;
    const QString source = root.filePath("pictures");
    QDir().mkpath(source);
    w.folderPage(2)->folderEdit()->setText(source);
    w.next();
    // The proposal is the source's parent plus a fixed name: a source of /tmp/x/pictures gives
    // /tmp/x/destination.
    const QString sibling = root.path() + QDir::separator() + "destination";
    EXPECT_EQ(w.folderPage(3)->folderText(), sibling);
    EXPECT_EQ(w.folder->destinationFolder(), sibling);
    // back and forward again keeps what the hot folder holds
    w.back();
    w.next();
    EXPECT_EQ(w.folderPage(3)->folderText(), sibling);

    // the source folder again: "already in use", and stepping back clears the destination
    typeInto(w.folderPage(3)->folderEdit(), source);
    EXPECT_FALSE(w.nextEnabled());
    EXPECT_EQ(w.shownError(3), errorHtml({QString("Folder %1 is already in use. Please choose a different folder.").arg(source)}));
    saveScreen(w.wizard.get(), "kelvara_wizard_3_destination_in_use");
    w.back();
    EXPECT_EQ(w.wizard->currentId(), 2);
    EXPECT_EQ(w.folder->destinationFolder(), "");
    // The stored destination is empty now, so entering page 3 proposes the sibling again instead
    // of bringing back the refused text.
    w.next();
    EXPECT_EQ(w.folderPage(3)->folderText(), sibling);
    EXPECT_TRUE(w.nextEnabled());
    // with everything valid, stepping back keeps the folder of the page left
    w.back();
    EXPECT_EQ(w.folder->destinationFolder(), sibling);
}

TEST(HotFolderSetupWizard, ANewSourceFolderWhoseParentIsNewTooGetsItsSiblingsBesideItNotInsideIt)
{
    SqvWizard w;
    QTemporaryDir root;
    // Neither the source nor its parent exists when the next page is set up: the wizard makes
    // them only as it steps on.
    const QString parent = root.filePath("new/scans");
    const QString source = parent + "/incoming";
    w.walkTo(2);
    typeInto(w.folderPage(2)->folderEdit(), source);
    // Each row's page follows the one before it, because every pass of the loop takes a single
    // step from page 2 on.
    const struct
    {
        int page;
        const char* name;
    } pages[] = {{3, "destination"}, {4, "error"}, {5, "archive"}};
    for (const auto& p : pages) {
        // The first pass leaves page 2 and so creates the source with its parents; the last one
        // arrives on page 5, which is not left.
        w.next();
        ASSERT_EQ(w.wizard->currentId(), p.page);
        EXPECT_EQ(w.folderPage(p.page)->folderText(), parent + "/" + p.name) << p.name;
        // A proposal that does not exist yet must still be acceptable, or the walk would stop
        // here.
        EXPECT_TRUE(w.nextEnabled()) << p.name << ": " << w.shownError(p.page).toStdString();
    }
    EXPECT_TRUE(QFileInfo(source).isDir());
    EXPECT_EQ(w.folder->destinationFolder(), parent + "/destination");
    EXPECT_EQ(w.folder->archiveFolder(), parent + "/archive");
    saveScreen(w.wizard.get(), "kelvara_wizard_5_archive_beside_new_source");
}

TEST(HotFolderSetupWizard, FolderChecksNameTheFolderThatIsMissingOrAFile)
{
    SqvWizard w;
    QTemporaryDir root;
    const QString file = root.filePath("plain.txt");
    NqvTestEnv::writeFile(file, "x");
    w.walkTo(2);
    // An empty message marks input that is accepted: a folder that does not exist yet passes,
    // since it is made on stepping forward. The rows for page 2 come before those for page 5
    // because walkTo cannot go back.
    const struct
    {
        int page;
        QString text;
        QString message;
    } cases[] = {
        {2, file, QString("A file named %1 does already exist").arg(file)},
        {2, "", "Source folder is not specified"},
        {2, root.filePath("not/yet"), QString()},
        {5, "", "Archive folder is not specified"},
        {5, file, QString("A file named %1 does already exist").arg(file)},
    };
    for (const auto& c : cases) {
        // The three entries cover pages 2 to 4 and replace the text the last case left on page 2,
        // so the walk can get to page 5.
        if (w.wizard->currentId() != c.page) w.walkTo(c.page, {root.filePath("s"), root.filePath("d"), root.filePath("e")});
        typeInto(w.folderPage(c.page)->folderEdit(), c.text);
        EXPECT_EQ(w.nextEnabled(), c.message.isEmpty()) << c.page << c.text.toStdString();
        EXPECT_EQ(w.shownError(c.page), c.message.isEmpty() ? QString() : errorHtml({c.message}))
            << c.page << c.text.toStdString();
    }
}

// The forward check belongs to the wizard's class; the hot folders' validation calls it there.
TEST(HotFolderSetupWizard, TheForwardCheckMakesAMissingFolderWithItsParentsAndRefusesWhatItCannotMake)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString made = root.filePath("a/b/c");
    // An empty line means that nothing may be logged, as for a folder that exists already. The
    // other lines have to match the logged text letter by letter. /proc is the kernel's own file
    // system, where mkdir fails whatever rights the test runs with.
    const struct
    {
        QString path;
        bool result;
        QString line;
    } cases[] = {
        {root.path(), true, QString()},
        {made, true, "CqvHotFolderSetupWizard::checkForwardErrorState success: created folder " + made},
        {"/proc/qv-not-here/x", false, "CqvHotFolderSetupWizard::checkForwardErrorState error: could not creat folder /proc/qv-not-here/x"},
        {QString(), false, "CqvHotFolderSetupWizard::checkForwardErrorState error: could not creat folder "},
        {"relative/folder", false, "CqvHotFolderSetupWizard::checkForwardErrorState error: relative/folder is no absolute folder"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a line from an earlier one cannot satisfy the
        // check.
        CqvLogCapture log;
        EXPECT_EQ(CqvHotFolderSetupWizard::checkForwardErrorState(c.path), c.result) << c.path.toStdString();
        // The line break in the check below pins the end of the line; with the empty path it shows
        // that nothing follows "folder ".
        if (c.line.isEmpty())
            EXPECT_FALSE(log.text().contains("checkForwardErrorState")) << c.path.toStdString();
        else
            EXPECT_TRUE(log.text().contains(c.line + "\n")) << c.path.toStdString() << log.text().toStdString();
    }
    EXPECT_TRUE(QFileInfo(made).isDir());
    // The relative path is refused before anything is made in the current directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relative")));
}

TEST(HotFolderSetupWizard, AFolderThatCannotBeCreatedShowsTheBoxLogsTwiceAndStaysOnItsPage)
{
    SqvWizard w;
    w.walkTo(2);
    const QString impossible = "/proc/qv-not-here/source";
    typeInto(w.folderPage(2)->folderEdit(), impossible);
    // A missing folder is acceptable input, so the page itself raises no objection; the failure
    // shows only when the step tries to create it.
    ASSERT_TRUE(w.nextEnabled());
    // The log and the box answerer start right before the step, so they hold what this one click
    // causes.
    CqvLogCapture log;
    CqvBoxAnswerer answerer;
    w.next();
    EXPECT_EQ(w.wizard->currentId(), 2);
    EXPECT_EQ(w.wizard->lastPageId(), 2);
    EXPECT_EQ(w.folderPage(2)->folderText(), impossible);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.texts.first(),
        QString("Folder could not be created.|The folder %1 does not exist and could not be created. Please check if you "
                "have write access to the specific folder and try again or choose a different name.")
            .arg(impossible));
    const QString lines = log.text();
    // The two lines differ only in "creat" and "create". Counting each of them once shows that
    // both log calls ran and that the attempt was not repeated.
    EXPECT_EQ(lines.count("CqvHotFolderSetupWizard::checkForwardErrorState error: could not creat folder " + impossible + "\n"), 1);
    EXPECT_EQ(lines.count("CqvHotFolderSetupWizard::checkForwardErrorState error: could not create folder " + impossible + "\n"), 1);
    // The list serves the clean-up on cancelling, so a folder that could not be made must not be
    // in it.
    EXPECT_TRUE(w.wizard->createdFolders().isEmpty());
    // corrected, the next step goes on
    QTemporaryDir root;
    typeInto(w.folderPage(2)->folderEdit(), root.filePath("fine"));
    w.next();
    EXPECT_EQ(w.wizard->currentId(), 3);
    EXPECT_EQ(w.wizard->createdFolderOfPage(2), root.filePath("fine"));
}

TEST(HotFolderSetupWizard, CancellingRemovesExactlyWhatTheWizardCreatedWhileItIsEmpty)
{
    // The first round leaves the new folders empty; the second puts a file into the destination
    // before cancelling.
    for (const bool fileDropped : {false, true}) {
        SqvServer server;
        QTemporaryDir root;
        // The source needs three new levels (a, a/b and a/b/source), the destination just one.
        const QString a = root.filePath("a"), source = root.filePath("a/b/source"), destination = root.filePath("dest"),
                      error = root.filePath("err"), archive = root.filePath("arc");
        // These two exist before the wizard starts, so cancelling must leave them alone although
        // they are empty.
        QDir().mkpath(error);
        QDir().mkpath(archive);
        CqvLogCapture log;
        QStringList created;
        whileWizardRuns(server.interface.get(), [&](CqvHotFolderSetupWizard* wizard) {
            // Going on to page 6 also leaves page 5, so all four folders have been through the
            // forward step.
            SqvWizard::walkWizardTo(wizard, 6, {source, destination, error, archive});
            // Copied now, because the wizard is gone once the slot has returned.
            created = wizard->createdFolders();
            if (fileDropped) NqvTestEnv::writeFile(destination + "/dropped.tif", "x");
            QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
        });
        server.interface->slotStartSetupWizard();
        // Parents stand before their children. A directory can be removed only when it is empty,
        // so a can go only after a/b/source and a/b.
        EXPECT_EQ(created, (QStringList {a, root.filePath("a/b"), source, destination}));
        // The tree under a goes in both rounds: one folder that has to stay does not stop the
        // removal of the others.
        EXPECT_FALSE(QFileInfo::exists(a)) << fileDropped;
        EXPECT_EQ(QFileInfo::exists(destination), fileDropped);
        EXPECT_TRUE(QFileInfo(archive).isDir());
        EXPECT_TRUE(QFileInfo(error).isDir());
        const QStringList kept = log.lines().filter("removeNewCreatedFoldersAfterCanceling");
        // A folder that is kept is logged once, and the folders that are removed leave no such
        // line.
        EXPECT_EQ(kept.size(), fileDropped ? 1 : 0);
        if (fileDropped) {
            EXPECT_TRUE(kept.value(0).contains(destination)) << kept.value(0).toStdString();
            EXPECT_TRUE(QFileInfo::exists(destination + "/dropped.tif"));
        }
        // Lets anything queued by the cancel run before the controller's list is checked; the new
        // hot folder must not remain in it.
        QCoreApplication::processEvents();
        EXPECT_TRUE(controller().hotFolders().isEmpty());
    }
}

TEST(HotFolderSetupWizard, TheFinishButtonComesOnPageSevenAndFinishingThereKeepsTheOutputSettings)
{
    QTemporaryDir root;
    {
        // The inner block ends this wizard and its server before the next fixture starts, since
        // both work on the same controller and files.
        SqvWizard w;
        // walkTo(0) makes no click; each later pass takes a single step, so the button is looked
        // at on all ten pages.
        for (int id = 0; id <= 9; ++id) {
            w.walkTo(id, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
            EXPECT_EQ(w.wizard->button(QWizard::FinishButton)->isVisible(), id >= 7) << id;
        }
    }
    SqvWizard early;
    // A copy of the settings as created, taken before any page of the wizard has been passed.
    const SqvHotFolderExportAttributes created = early.folder->exportAttributes();
    early.walkTo(7, {root.filePath("s2"), root.filePath("d2"), root.filePath("e2"), root.filePath("a2")});
    auto* automatics = early.find<QComboBox>("imageAutomatics_CBB", 7);
    ASSERT_EQ(automatics->count(), 16);
    EXPECT_EQ(automatics->itemText(0), "<none>");
    // The data of an entry is not its position: the one at index 3 carries 5.
    EXPECT_EQ(automatics->itemData(3).toInt(), 5);
    automatics->setCurrentIndex(2);
    QTest::mouseClick(early.wizard->button(QWizard::FinishButton), Qt::LeftButton);
    EXPECT_EQ(early.wizard->result(), QDialog::Accepted);
    // The whole struct is compared with one field changed, so pages 8 and 9, which were not
    // visited, must not have written anything.
    SqvHotFolderExportAttributes expected = created;
    expected.imageAutomatics = 2;
    EXPECT_TRUE(early.folder->exportAttributes() == expected);
}

TEST(HotFolderSetupWizard, TheOutputPagesWriteTypeQualityDepthSizeAndResolution)
{
    SqvWizard w;
    QTemporaryDir root;
    w.walkTo(8, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
    auto* type = w.find<QComboBox>("outFileType_CBB", 8);
    auto* slider = w.find<QSlider>("jpgQuality_SLD", 8);
    auto* quality = w.find<QSpinBox>("jpgQuality_SPB", 8);
    auto* depth = w.find<QComboBox>("outBitness_CBB", 8);
    // The rows run in order on the same page, and each starts from what the one before left. JP2
    // sets quality 60 and 16 bits; TIFF has no quality, which goes to 100, and keeps a depth of
    // 16; JPEG takes 60 again but drops to 8 bits; PDF has neither and ends at 100 and 8.
    const struct
    {
        const char* type;
        bool qualityOn, depthOn;
        int quality, bits;
    } cases[] = {{"JP2", true, true, 60, 16}, {"TIFF", false, true, 100, 16}, {"JPEG", true, false, 60, 8},
        {"PDF", false, false, 100, 8}};
    for (const auto& c : cases) {
        type->setCurrentIndex(type->findText(c.type));
        // Only enabled controls are set; for the others the row expects the value the page falls
        // back to.
        if (c.qualityOn) quality->setValue(60);
        if (c.depthOn) depth->setCurrentIndex(1);
        const SqvHotFolderExportAttributes output = w.folder->exportAttributes();
        EXPECT_EQ(slider->isEnabled(), c.qualityOn) << c.type;
        EXPECT_EQ(depth->isEnabled(), c.depthOn) << c.type;
        EXPECT_EQ(output.jpegQuality, c.quality) << c.type;
        EXPECT_EQ(slider->value(), c.quality) << c.type;
        EXPECT_EQ(output.bitDepth, c.bits) << c.type;
        EXPECT_EQ(output.fileType, type->currentData().toInt()) << c.type;
    }
    type->setCurrentIndex(type->findText("JPEG"));
    // Marking the slider as held down makes the move count as a drag: QAbstractSlider emits
    // sliderMoved only in that state. The value must arrive without a release.
    slider->setSliderDown(true);
    slider->setSliderPosition(42);
    EXPECT_EQ(quality->value(), 42);
    EXPECT_EQ(w.folder->exportAttributes().jpegQuality, 42);
    saveScreen(w.wizard.get(), "kelvara_wizard_8_file_type");

    w.next();
    auto* limit = w.find<QCheckBox>("outSize_CBX", 9);
    auto* resolution = w.find<QCheckBox>("outResolution_CBX", 9);
    auto* ppi = w.find<QSpinBox>("outResolution_SPB", 9);
    // Width and height are locked until the size limit is ticked; ticking it stores 1920 x 1080 at
    // once, before a number is entered.
    EXPECT_FALSE(w.find<QSpinBox>("outSizeX_SPB", 9)->isEnabled());
    QTest::mouseClick(limit, Qt::LeftButton);
    EXPECT_EQ(w.folder->exportAttributes().outputSize, QSize(1920, 1080));
    w.find<QSpinBox>("outSizeY_SPB", 9)->setValue(1200);
    EXPECT_EQ(w.folder->exportAttributes().outputSize, QSize(1920, 1200));
    QTest::mouseClick(limit, Qt::LeftButton);
    // Without a limit the stored size is an invalid QSize, not 0 x 0, which isValid() would
    // accept.
    EXPECT_FALSE(w.folder->exportAttributes().outputSize.isValid());
    QTest::mouseClick(resolution, Qt::LeftButton);
    EXPECT_EQ(w.folder->exportAttributes().resolution, 300.0);
    ppi->setValue(600);
    EXPECT_EQ(w.folder->exportAttributes().resolution, 600.0);
    QTest::mouseClick(resolution, Qt::LeftButton);
    // 0.0 stands for no fixed resolution. Unticking also puts the box back to 300, so the 600
    // entered before is not kept.
    EXPECT_EQ(w.folder->exportAttributes().resolution, 0.0);
    EXPECT_EQ(ppi->value(), 300);
    EXPECT_FALSE(ppi->isEnabled());
}

TEST(HotFolderSetupWizard, ThePresetPageStoresTheChoiceReloadsAndTellsWhatChanged)
{
    SqvWizard w;
    // Saved after the fixture has emptied the disk and before page 6 is reached, so the list holds
    // the fixed first entry and this one.
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Old one", SqvProcessParameters()));
    controller().reloadPresets();
    QTemporaryDir root;
    w.walkTo(6, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
    auto* page = qobject_cast<CqvHotFolderFrameSettingsWizardPage*>(w.wizard->currentPage());
    auto* presets = w.find<QComboBox>("frameSetting_CBB", 6);
    auto* info = w.find<QLabel>("info_LBL", 6);
    ASSERT_EQ(presets->count(), 2);
    EXPECT_EQ(presets->itemText(0), "not specified");
    EXPECT_FALSE(w.find<QLabel>("app_LBL", 6)->text().contains("ff0000"));
    EXPECT_FALSE(info->isVisible());
    presets->setFocus();
    QTest::keyClick(presets, Qt::Key_Down);
    EXPECT_EQ(w.folder->presetName(), "Old one");
    EXPECT_EQ(w.server.cell(w.folder, 3), "Old one");
    QTest::keyClick(presets, Qt::Key_Up);
    // The first entry stores an empty name, not its text "not specified".
    EXPECT_EQ(w.folder->presetName(), "");

    // a reload on page 6 goes through the page; the wizard passes it on
    QSignalSpy reloaded(w.wizard.get(), &CqvHotFolderSetupWizard::signalFrameSettingsReloaded);
    w.wizard->reloadFrameSettings();
    ASSERT_EQ(reloaded.count(), 1);
    EXPECT_FALSE(reloaded.first().at(0).toBool());
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), CqvHotFolderWizardPage::messageHtml(
        "Info!", {"No new frame settings were found and no existing frame settings were deleted!"}, false));
    // Two presets come and one goes, which gives the counts in the message; the list then has the
    // fixed entry, "New A" and "New B", three in all.
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("New A", SqvProcessParameters()));
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("New B", SqvProcessParameters()));
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("Old one"));
    // The button on the page sends the signal too. That is the second of the three counted at the
    // end, after the first call and before the one from the next page.
    QTest::mouseClick(w.find<QToolButton>("frameSettingReload_TBN", 6), Qt::LeftButton);
    EXPECT_EQ(info->text(), CqvHotFolderWizardPage::messageHtml(
        "Info!", {"There were 2 new frame settings!", "There was one frame setting removed!"}, false));
    EXPECT_EQ(presets->count(), 3);
    saveScreen(w.wizard.get(), "kelvara_wizard_6_preset_reloaded");
    // the info goes 5 s after the last message
    EXPECT_TRUE(page->infoTimer()->isActive());
    EXPECT_EQ(page->infoTimer()->interval(), 5000);
    // Calls the timer's slot directly, so the test need not wait out the five seconds.
    page->slotTimerFinished();
    EXPECT_FALSE(info->isVisible());

    // on another page the controller reloads and the signal still says false
    w.next();
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("New A"));
    w.wizard->reloadFrameSettings();
    ASSERT_EQ(reloaded.count(), 3);
    EXPECT_FALSE(reloaded.last().at(0).toBool());
    EXPECT_FALSE(controller().presetList().contains("New A"));
}

// "--showAndReload" comes after the scanning program has exported a preset: without a wizard the
// window's preset list takes it up without a box; with the wizard open it is the wizard's preset
// page that reloads (and tells what changed), and the window follows through the wizard's signal.
TEST(HotFolderSetupWizard, ShowAndReloadReloadsTheOpenWizardsPresetsOrElseTheWindows)
{
    SqvServer server;
    // Looked up while no wizard is open, because the wizard's page 6 has a combo box of the same
    // name.
    QComboBox* windowPresets = server.window()->findChild<QComboBox*>("frameSetting_CBB");
    ASSERT_NE(windowPresets, nullptr);
    {
        ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Exported", SqvProcessParameters()));
        CqvBoxAnswerer answerer;
        server.interface->slotShowAndReload();
        EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join("\n").toStdString();
        // findText returns -1 when there is no match, so 0 or more means the preset is listed.
        EXPECT_GE(windowPresets->findText("Exported"), 0);
        EXPECT_TRUE(server.window()->isVisible());
    }
    QTemporaryDir root;
    // These carry the result out of the modal run, because the page no longer exists when the
    // checks below are made.
    QString pageInfo;
    bool pageHasIt = false;
    whileWizardRuns(server.interface.get(), [&](CqvHotFolderSetupWizard* wizard) {
        SqvWizard::walkWizardTo(
            wizard, 6, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
        ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Exported later", SqvProcessParameters()));
        server.interface->slotShowAndReload();
        auto* info = wizard->page(6)->findChild<QLabel*>("info_LBL");
        if (info && info->isVisible()) pageInfo = info->text();
        pageHasIt = wizard->page(6)->findChild<QComboBox*>("frameSetting_CBB")->findText("Exported later") >= 0;
        // Cancelling ends the modal run; the window's list must still have the new preset
        // afterwards.
        QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
    });
    server.interface->slotStartSetupWizard();
    EXPECT_TRUE(pageHasIt);
    EXPECT_EQ(pageInfo, CqvHotFolderWizardPage::messageHtml("Info!", {"There was one new frame setting!"}, false));
    EXPECT_GE(windowPresets->findText("Exported later"), 0);
}

// The two program buttons of the preset page find a scanning program that runs already by its
// single-instance server: it is sent "--show" and the page says so for five seconds.
TEST(HotFolderSetupWizard, TheProgramButtonsBringARunningScanningProgramToTheFront)
{
    QTemporaryDir root;
    SqvWizard w;
    w.walkTo(6, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
    auto* page = qobject_cast<CqvHotFolderFrameSettingsWizardPage*>(w.wizard->currentPage());
    auto* info = w.find<QLabel>("info_LBL", 6);
    // Pairs each button with the server name under which its program is looked for.
    const struct
    {
        const char* button;
        const char* server;
    } cases[] = {{"QV8_TBN", "QV8Server"}, {"HDR_TBN", "RAZAvodad"}};
    for (const auto& c : cases) {
        // Hides the message from the previous case, so that the one seen below comes from this
        // click.
        page->slotTimerFinished();
        ASSERT_FALSE(info->isVisible()) << c.button;
        // Plays the program that is already running by taking the server role under its name. If
        // another process on the machine holds that name, the ASSERT below ends the test.
        CqvSingleApplicationChecker running(QString::fromLatin1(c.server), QStringLiteral("Velmora 8"));
        ASSERT_TRUE(running.isServer()) << c.server;
        QSignalSpy shown(&running, &CqvApplicationServer::signalShowAndRaise);
        QTest::mouseClick(w.find<QToolButton>(c.button, 6), Qt::LeftButton);
        // The signal may come during the click or later; the count is looked at first because
        // wait() notices only new emissions.
        EXPECT_TRUE(shown.count() > 0 || shown.wait(NqvTestEnv::kPatienceMs)) << c.button;
        EXPECT_TRUE(info->isVisible()) << c.button;
        EXPECT_EQ(info->text(), CqvHotFolderWizardPage::messageHtml(
                                    "Info!", {"Application is already running; bringing it up to front."}, false))
            << c.button;
        EXPECT_TRUE(page->infoTimer()->isActive()) << c.button;
    }
}

TEST(HotFolderSetupWizard, AHotFolderWhosePresetVanishedKeepsItsNameOnThePresetPage)
{
    QTemporaryDir root;
    SqvWizard w;
    // with no preset at all the hint to start the scanning program is red
    w.walkTo(6, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
    auto* presets = w.find<QComboBox>("frameSetting_CBB", 6);
    // Only the fixed first entry is there.
    EXPECT_EQ(presets->count(), 1);
    EXPECT_TRUE(w.find<QLabel>("app_LBL", 6)->text().contains("ff0000"));
    w.back();
    // Set while page 5 is showing; page 6 picks the name up when it is entered again.
    w.folder->setPresetName("Gone");
    w.next();
    EXPECT_EQ(presets->currentText(), "Gone");
    // The missing name is added as an entry of its own beside the fixed one. With it in the list
    // the hint is no longer red, although there is still no preset on disk.
    EXPECT_EQ(presets->count(), 2);
    EXPECT_FALSE(w.find<QLabel>("app_LBL", 6)->text().contains("ff0000"));
}

TEST(HotFolderSetupWizard, PagesShowTheirPicturesTitlesAndErrorsAndTheWizardNeverShrinksBelowItsSize)
{
    SqvWizard w;
    EXPECT_EQ(w.wizard->windowTitle(), "HotFolder Setup-Navrel");
    // QWizard draws a page's background pixmap only in this style.
    EXPECT_EQ(w.wizard->wizardStyle(), QWizard::MacStyle);
    QTemporaryDir root;
    // Indexed by page id, so the order has to follow the pages.
    const char* names[] = {"intro", "basics", "source", "destination", "error", "archive", "preset", "automatics",
        "file_type", "file_size"};
    for (int id = 0; id <= 9; ++id) {
        w.walkTo(id, {root.filePath("s"), root.filePath("d"), root.filePath("e"), root.filePath("a")});
        const QPixmap picture = w.wizard->page(id)->pixmap(QWizard::BackgroundPixmap);
        // Dividing by the pixel ratio gives the logical size: at a ratio of 2 a picture of 1268 x
        // 838 pixels counts as 634 x 419.
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(634, 419)) << id;
        // walkTo fills a page only when it leaves it, so without this line the picture would show
        // the pictures folder of the machine.
        if (id == 2) w.folderPage(2)->folderEdit()->setText(root.filePath("s"));
        saveScreen(w.wizard.get(), QString("kelvara_wizard_%1_%2").arg(id).arg(QLatin1String(names[id])));
    }
    // Five steps back lead from page 9 to page 4.
    w.wizard->back();
    w.wizard->back();
    w.wizard->back();
    w.wizard->back();
    w.wizard->back();
    typeInto(w.folderPage(4)->folderEdit(), "");
    saveScreen(w.wizard.get(), "kelvara_wizard_4_error_missing");
    // Asks for less than the size of the pictures; the wizard has to hold at least 634 x 419.
    w.wizard->resize(200, 100);
    EXPECT_GE(w.wizard->width(), 634);
    EXPECT_GE(w.wizard->height(), 419);
}
