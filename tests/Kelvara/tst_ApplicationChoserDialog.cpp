/*
 * Runs the program chooser dialog and two kinds of line edit against programs, desktop entries and
 * folders made for each test, then compares their state with fixed expectations. Real mouse and
 * key events go to the widgets, and the tests read back the path, the text, the colour and the
 * signals. The dialog tests share a fixture with two programs of one base name, so a row's text
 * alone cannot tell which path it stands for. The folder test works on a remembered folder that
 * all its fields share, so it forgets that folder before and after.
 */
#include "Kelvara/qvApplicationChoserDialog.h"
#include "Kelvara/qvExecutableDisplayLineEdit.h"
#include "Kelvara/qvFolderSelectionLineEdit.h"
#include "Kelvara/qvSmartLineEdit.h"
#include "qvKelvaraFixtures.h"

#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Holds the folders and programs that the dialogs read, so each test creates it before its dialog
// and it is destroyed after it.
struct SqvChooser
{
    SqvXdgFolders xdg;
    QString viewer, painter, twin;

    SqvChooser()
    {
        viewer = xdg.program("viewer");
        painter = xdg.program("painter");
        // a second program of the same base name in another folder
        QDir().mkpath(xdg.root.filePath("other"));
        twin = xdg.root.filePath("other/viewer");
        NqvTestEnv::writeFile(twin, "#!/bin/sh\nexit 0\n");
        // The execute bit is added to the permissions the file already has. The chooser test needs
        // it, since that test expects this path to be accepted as a program.
        QFile::setPermissions(twin, QFile::permissions(twin) | QFileDevice::ExeOwner);
        // The entries are made in the order viewer, painter, viewer, while the tests expect
        // painter first, so a list left in entry order would fail.
        xdg.entry(xdg.user, "a", viewer + " %F", "image/jpeg;");
        xdg.entry(xdg.user, "b", painter + " %F", "image/png;");
        xdg.entry(xdg.user, "c", twin + " %F", "image/tiff;");
    }
};

QStringList itemTexts(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}
} // namespace

TEST(ApplicationChoserDialog, ListsTheInstalledViewersSortedAndSelectsTheCurrentOne)
{
    SqvChooser c;
    // Expected state for one starting path. A row of -1 means nothing is selected. The uninstalled
    // path matches no row, yet the dialog keeps it and shows its base name in red.
    const struct
    {
        QString path;
        int selectedRow;
        bool red;
        QString shown;
    } cases[] = {
        {QString(), -1, false, QString()},
        {c.painter, 0, false, "painter"},
        {c.xdg.root.filePath("bin/uninstalled"), -1, true, "uninstalled"},
    };
    for (const auto& k : cases) {
        CqvApplicationChoserDialog dialog(k.path);
        auto* list = dialog.findChild<QListWidget*>("installed_applications_LV");
        auto* chosen = dialog.findChild<CqvExecutableDisplayLineEdit*>("chosen_application_LED");
        EXPECT_EQ(itemTexts(list), (QStringList {"painter", "viewer", "viewer"}));
        // The emptiness check comes first because first() must not be called on an empty list.
        EXPECT_EQ(list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first()), k.selectedRow)
            << k.path.toStdString();
        EXPECT_EQ(chosen->text(), k.shown);
        EXPECT_EQ(chosen->isTextRed(), k.red) << k.path.toStdString();
        EXPECT_EQ(chosen->placeholderText(), "<Default Image Viewer>");
        EXPECT_EQ(dialog.applicationPath(), k.path);
    }
    // The braces matter: with parentheses around QString() this line would declare a function
    // instead of a dialog.
    CqvApplicationChoserDialog dialog {QString()};
    EXPECT_EQ(dialog.windowTitle(), "Choose application");
    EXPECT_EQ(dialog.size(), QSize(386, 572));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST(ApplicationChoserDialog, SelectingClearingAndChoosingAnotherProgram)
{
    SqvChooser c;
    CqvApplicationChoserDialog dialog {QString()};
    // The dialog is shown before the clear button is used, because a smart line edit has no such
    // button until it is shown.
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("installed_applications_LV");
    auto* chosen = dialog.findChild<CqvExecutableDisplayLineEdit*>("chosen_application_LED");
    // either "viewer" row chooses the first such path
    list->item(2)->setSelected(true);
    EXPECT_EQ(dialog.applicationPath(), c.viewer);
    EXPECT_EQ(chosen->text(), "viewer");
    ASSERT_NE(chosen->clearButton(), nullptr);
    QTest::mouseClick(chosen->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(dialog.applicationPath(), QString());

    // "Choose other": only an existing executable file; clearing the field then keeps it
    const QString plain = c.xdg.root.filePath("plain.txt");
    NqvTestEnv::writeFile(plain, "x");
    // A refused path must leave the choice untouched, so after the three refusals the path is
    // still the empty one left by the clear click.
    EXPECT_FALSE(dialog.takeOtherApplication(plain));
    EXPECT_FALSE(dialog.takeOtherApplication(c.xdg.root.filePath("bin")));
    EXPECT_FALSE(dialog.takeOtherApplication(c.xdg.root.filePath("gone")));
    EXPECT_EQ(dialog.applicationPath(), QString());
    EXPECT_TRUE(dialog.takeOtherApplication(c.twin));
    EXPECT_EQ(dialog.applicationPath(), c.twin);
    EXPECT_EQ(CqvApplicationChoserDialog::fileDialogStartFolder(), c.xdg.root.filePath("other"));
    // The earlier clear click followed a choice from the list and emptied the path. Here only the
    // text goes and the path stays.
    QTest::mouseClick(chosen->clearButton(), Qt::LeftButton);
    EXPECT_EQ(chosen->text(), QString());
    EXPECT_EQ(dialog.applicationPath(), c.twin);

    // a double click chooses and accepts
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.applicationPath(), c.painter);
}

// The second list holds the entries' icon files; an icon that shares a program's name is never
// what a row of that name chooses.
TEST(ApplicationChoserDialog, ARowChoosesTheProgramNotAnIconFileOfItsName)
{
    SqvChooser c;
    const QString drawer = c.xdg.program("drawer");
    const QString icon = c.xdg.root.filePath("drawer.png");
    NqvTestEnv::writeFile(icon, "not really a picture");
    // Both entries have the same Exec line and differ in their Icon value, so the drawer paths
    // reach the dialog through Icon alone.
    const auto entry = [&c](const QString& name, const QString& iconPath) {
        NqvTestEnv::writeFile(c.xdg.user + "/applications/" + name + ".desktop",
            ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\nMimeType=text/plain;\nIcon="
                + iconPath + "\n")
                .toUtf8());
    };
    entry("d1-icon", icon);
    entry("d2-program", drawer);
    CqvApplicationChoserDialog dialog {QString()};
    auto* list = dialog.findChild<QListWidget*>("installed_applications_LV");
    EXPECT_EQ(itemTexts(list), (QStringList {"drawer", "painter", "viewer", "viewer"}));
    EXPECT_FALSE(dialog.installedApplications().contains(icon));
    list->item(0)->setSelected(true);
    EXPECT_EQ(dialog.applicationPath(), drawer);
}

TEST(SmartLineEdit, TheClearButtonSitsOverTheRightEndAndClearsOnlyText)
{
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    // The parent owns the field and deletes it when the test ends.
    auto* edit = new CqvSmartLineEdit(&parent);
    edit->setObjectName("field");
    layout->addWidget(edit);
    parent.resize(300, 60);
    EXPECT_EQ(edit->clearButton(), nullptr);
    parent.show();
    QToolButton* button = edit->clearButton();
    ASSERT_NE(button, nullptr);
    // The button is a sibling of the field, not its child, so both geometries are in the parent's
    // coordinates and can be compared directly.
    EXPECT_EQ(button->parentWidget(), &parent);
    EXPECT_EQ(button->size(), QSize(20, 20));
    EXPECT_EQ(edit->clearButtonMargin(), 28);
    EXPECT_EQ(button->toolTip(), "Click button to clear text field");
    // Were the field's right edge at 290, the button's would be at 286 and, being 20 wide, its
    // left edge at 267.
    EXPECT_EQ(button->geometry().right(), edit->geometry().right() - 4);
    // One pixel is allowed because centres are whole numbers and the two heights may differ by an
    // odd amount.
    EXPECT_LE(std::abs(button->geometry().center().y() - edit->geometry().center().y()), 1);
    parent.resize(400, 60);
    // Lets pending layout work finish before the new positions are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(button->geometry().right(), edit->geometry().right() - 4);

    QSignalSpy cleared(edit, &CqvSmartLineEdit::signalCleared);
    // The field is still empty here, so the click must not emit the signal.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 0);
    edit->setText("abc");
    // Red is set before each way of clearing, to show that the button turns the text black and
    // Escape leaves it red.
    edit->setTextRed(true);
    EXPECT_EQ(edit->styleSheet(), "CqvSmartLineEdit {color: red;}");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->styleSheet(), "CqvSmartLineEdit {color: black;}");
    // Escape clears without the signal and without a colour change
    edit->setText("xyz");
    edit->setTextRed(true);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(edit->isTextRed());
}

TEST(FolderSelectionLineEdit, TheDialogStartsAtTheRememberedFolderOrItsParent)
{
    // The remembered folder belongs to the class, not to one field, so a value left by another
    // test would change the first answer here.
    CqvFolderSelectionLineEdit::forgetRememberedFolder();
    QTemporaryDir root;
    const QString chosen = root.filePath("chosen/inner");
    QDir().mkpath(chosen);
    CqvFolderSelectionLineEdit first, second;
    QToolButton button;
    first.setBrowseButton(&button);
    EXPECT_EQ(first.browseButton(), &button);
    // Passing null does not detach the button set before.
    first.setBrowseButton(nullptr);
    EXPECT_EQ(first.browseButton(), &button);
    second.setStartAtParent(false);
    // the first field to ask takes the remembered folder from its text
    first.setText(chosen);
    EXPECT_EQ(first.dialogStartFolder(), root.filePath("chosen"));
    // This field has no text of its own, so its answer comes from the folder the first field
    // remembered. With the parent option off it is the inner folder itself.
    EXPECT_EQ(second.dialogStartFolder(), chosen);
    second.setStartAtParent(true);
    EXPECT_EQ(second.dialogStartFolder(), root.filePath("chosen"));
    // a remembered folder that went is forgotten: the pictures folder instead
    QDir(root.filePath("chosen")).removeRecursively();
    // value(0) gives an empty string when the platform names no pictures folder, where first()
    // would be invalid.
    EXPECT_EQ(second.dialogStartFolder(), QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0));
    EXPECT_EQ(CqvFolderSelectionLineEdit::rememberedFolder(), QString());
    CqvFolderSelectionLineEdit::forgetRememberedFolder();
}
