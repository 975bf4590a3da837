/*
 * Tests the file dialog that chooses a target folder and a naming scheme for the files written
 * there. A path goes in through slotPathChanged, a click in the listing or a change on disk; the
 * dialog derives folder, base name, start index and mode from it and shows an example path. The
 * tests read these back from the dialog's fields and its rename options. One test also runs the
 * dialog modally to see when the scheme reaches the caller's settings.
 */
#include "Dialog/qvFileDialog.h"

#include "OptionsDialog/qvRenameOptions.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A folder with the image files a user may pick as naming patterns.
class FileDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The files stay empty, as the tests use only their names.
        for (const char* name : {"word 0012.tif", "word0012.tif", "7.tif", "plain.tif"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(mDir.path()).mkdir(QStringLiteral("sub")));
    }
    // Only joins the names, so it also serves for entries that do not exist, such as "gone".
    QString path(const char* name) const { return QDir(mDir.path()).filePath(QString::fromUtf8(name)); }
    // Reads a field or a label by its object name, so a test need not care which of the two it is:
    // baseName_LED is an edit, example_LBL a label.
    static QString text(const CqvFileDialog& dialog, const char* name)
    {
        if (auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name))) return edit->text();
        return dialog.findChild<QLabel*>(QLatin1String(name))->text();
    }

    QTemporaryDir mDir;
};
} // namespace

TEST_F(FileDialog, APickedFileHandsOverItsNameNumberingAndNextIndex)
{
    struct Case
    {
        const char* file;
        // Mode 2 puts a space between name and index, mode 3 joins them: "word 0012 0013" against
        // "word00120013".
        int mode;
        const char* baseName;
        // The next number keeps its leading zeros, 0012 giving 0013. It is empty where no digits
        // follow a text, as in "plain" and in "7", which is a number alone.
        const char* index;
        const char* example;
    };
    // The picked file's own index is taken as used: numbering goes on after it.
    const Case cases[] = {
        {"word 0012.tif", 2, "word 0012", "0013", "word 0012 0013"},
        {"word0012.tif", 3, "word0012", "0013", "word00120013"},
        {"7.tif", 3, "7", "", "7"},
        {"plain.tif", 3, "plain", "", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The last argument decides whether the box for only the selected files is offered.
        CqvFileDialog dialog(mDir.path(), nullptr, false);
        dialog.slotPathChanged(path(c.file));
        EXPECT_EQ(dialog.getDirectory(), mDir.path());
        EXPECT_EQ(dialog.renameOptions()->mode(), c.mode);
        EXPECT_EQ(text(dialog, "baseName_LED"), QString::fromUtf8(c.baseName));
        EXPECT_EQ(text(dialog, "startIndex_LED"), QString::fromUtf8(c.index));
        // The example is a full path in the target folder and carries no extension once a picked
        // file sets the scheme.
        EXPECT_EQ(text(dialog, "example_LBL"), path(c.example));
    }
}

TEST_F(FileDialog, FoldersBecomeTheTargetAndMode0ShowsTheExampleInIt)
{
    CqvFileDialog dialog(mDir.path(), nullptr, false);
    dialog.setExampleFileName(QStringLiteral("photo.tif"));
    EXPECT_EQ(dialog.renameOptions()->mode(), 0);
    // In mode 0 the example keeps the given file name with its extension.
    EXPECT_EQ(text(dialog, "example_LBL"), path("photo.tif"));
    dialog.slotPathChanged(path("sub"));
    EXPECT_EQ(dialog.getDirectory(), path("sub"));
    EXPECT_EQ(text(dialog, "example_LBL"), path("sub/photo.tif"));
    dialog.slotPathChanged(path("gone"));
    // A path that does not exist clears the target instead of leaving the previous folder in
    // place.
    EXPECT_TRUE(dialog.getDirectory().isEmpty());
    EXPECT_TRUE(dialog.getFolder().isEmpty());
}

TEST_F(FileDialog, ProcessAcceptsAMissingFolderAndWritesTheNamingBack)
{
    auto settings = std::make_shared<CqvRenameScheme>();
    // The rejected run has to come first: both share one settings object, and after an accepted
    // run it would hold mode 2, not the 0 expected here.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        CqvFileDialog dialog(mDir.path(), nullptr, true);
        dialog.setRenameSettings(settings);
        // A frame name that ends in digits is only a proposal for the name field.
        dialog.setBaseName(QStringLiteral("Scan 12"));
        EXPECT_EQ(dialog.renameOptions()->mode(), 0);
        // Set only inside the callback, so a null after exec also shows that the callback never
        // got that far.
        QPushButton* process = nullptr;
        // Queued before exec, which blocks, and run by the dialog's own loop.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.selectFolder(path("gone"));
            // Changes the dialog's own options. The shared settings must not follow before the
            // dialog is accepted.
            ASSERT_TRUE(dialog.renameOptions()->applyScheme(2, QStringLiteral("Scan"), QStringLiteral("01")));
            dialog.setOnlySelectedChecked(true);
            process = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
            if (accept)
                QTest::mouseClick(process, Qt::LeftButton);
            else
                dialog.reject();
        });
        const int result = dialog.exec();
        ASSERT_NE(process, nullptr);
        EXPECT_EQ(process->text(), QStringLiteral("Process"));
        EXPECT_EQ(result, accept ? QDialog::Accepted : QDialog::Rejected);
        // Accepting works with a folder that does not exist, and an empty result is how the caller
        // learns of it.
        EXPECT_TRUE(dialog.getFolder().isEmpty()) << "the caller reports the missing folder";
        EXPECT_TRUE(dialog.isOnlySelectedChecked());
        // Only an accepted dialog writes the scheme back. After a rejection the settings stay in
        // mode 0, for which makeName returns an empty string.
        EXPECT_EQ(settings->mode(), accept ? 2 : 0);
        EXPECT_EQ(settings->makeName(QStringLiteral("x.tif")), accept ? QStringLiteral("Scan 01") : QString());
    }
    CqvFileDialog hidden(mDir.path(), nullptr, false);
    hidden.setOnlySelectedChecked(true);
    EXPECT_FALSE(hidden.isOnlySelectedOffered());
    EXPECT_FALSE(hidden.isOnlySelectedChecked()) << "a box that is not offered is never checked";
}

TEST_F(FileDialog, TheRenameBoxTakesTheFileNameRowsAndTheNameFieldRefusesSeparators)
{
    CqvFileDialog dialog(path("sub"), nullptr, true);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    ASSERT_NE(grid, nullptr);
    // The dialog is not shown yet, so isVisible would be false for any child. isHidden is true
    // only for those hidden on purpose.
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->isHidden());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->isHidden());
    EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("fileTypeCombo"))->isHidden());
    EXPECT_EQ(dialog.renameOptions()->parentWidget(), &dialog);
    EXPECT_TRUE(dialog.sidebarUrls().contains(QUrl::fromLocalFile(QStringLiteral("/"))));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);

    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("baseName_LED"));
    // Typed key by key, so that each character passes the field's own input handling. The colon
    // and the slash are dropped and "e2ex" remains.
    QTest::keyClicks(name, QStringLiteral("e2e:/x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(name->text(), QStringLiteral("e2ex"));

    // Mode 2 with its example, for a person to look at.
    dialog.slotPathChanged(path("word 0012.tif"));
    // Cutting the number takes 0012 off the base name, so the example changes from "word 0012
    // 0013" to "word 0013".
    dialog.findChild<QCheckBox*>(QStringLiteral("cutNumber_CBX"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.renameOptions()->mode(), 2);
    EXPECT_EQ(text(dialog, "example_LBL"), path("word 0013"));
    dialog.resize(750, 520);
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/process_file_dialog.png")));
}

TEST_F(FileDialog, ClickingAFileInTheListingTakesItsNameButLeavesAFolderChosen)
{
    // Started at a subfolder, the listing shows its parent with the image files.
    CqvFileDialog dialog(path("sub"), nullptr, false);
    dialog.show();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    QModelIndex file;
    // The listing fills in the background after the dialog is shown, so the row is searched for
    // again until it appears or the time is up.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Asked for on each try, because the root can still change while the folder loads.
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex index = list->model()->index(row, 0, root);
            if (index.data().toString() == QLatin1String("word 0012.tif")) file = index;
        }
        return file.isValid();
    }, NqvTestEnv::kPatienceMs));
    // A row outside the visible part has no place in the viewport to click on.
    list->scrollTo(file);
    // Item views take mouse events on their viewport, and visualRect is given in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(file).center());
    // The mode shows that the click has been handled; the checks below would otherwise run too
    // early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.renameOptions()->mode() == 2; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(text(dialog, "baseName_LED"), QStringLiteral("word 0012"));
    EXPECT_EQ(dialog.getDirectory(), mDir.path());
    EXPECT_FALSE(list->selectionModel()->hasSelection()) << "only folders stay chosen";
}

TEST_F(FileDialog, AChangeInTheWatchedFolderRerunsThePathLogicForTheSelection)
{
    CqvFileDialog dialog(path("sub"), nullptr, false);
    dialog.show();
    QCoreApplication::processEvents();
    // The start folder is the selection from the beginning, and the return to it at the end rests
    // on this.
    ASSERT_EQ(dialog.selectedFiles(), QStringList{path("sub")});
    // A picked file makes its folder the target and watches it.
    dialog.slotPathChanged(path("plain.tif"));
    // Target and selection now differ: the target is the parent, while the listing still has "sub"
    // selected.
    ASSERT_EQ(dialog.getDirectory(), mDir.path());
    QFile added(path("new 5.tif"));
    // Opening for writing creates the file, and that is the change in the watched folder.
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.close();
    // The notice of the change arrives through the event loop, so the test waits for the effect
    // instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.getDirectory() == path("sub"); }, NqvTestEnv::kPatienceMs))
        << "the selected folder is the target again";
}
