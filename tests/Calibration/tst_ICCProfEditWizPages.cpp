// The profile editor's three pages driven as a user drives them: the profile manager's list,
// filter, ticks, state switch and deletion; the chart page's choices and print; the adjustment
// page's matrix and test-image dialog. Each page is grabbed to build/screens/.
#include "Calibration/qvICCProfEditWizChart.h"
#include "Calibration/qvICCProfEditWizEdit.h"
#include "Calibration/qvICCProfEditWizIntro.h"
#include "Calibration/qvICCProfileEditorWizard.h"

#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"

#include "qvCalibrationTestData.h"
#include "qvEditorTestProfiles.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtGui/QValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using NqvCalibrationTestData::CqvDialogAnswers;
using namespace NqvEditorTestProfiles;

namespace {
// The path starts from the test binary's own folder, so the pictures land in the same place
// whatever the working directory is. mkpath also succeeds when the folder already exists, and
// absolutePath resolves the ".." in the returned path.
QString screensDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

// Answers every message box in turn with the button of the next text. A box is marked once
// answered, so two boxes that one call opens at the same address are both answered.
struct SqvBoxAnswers
{
    // Polls for an active message box instead of being called by one. It therefore has to exist
    // before the call that opens the box, and it works inside the event loop which the modal box
    // runs while that call is blocked.
    explicit SqvBoxAnswers(QStringList buttons) : buttons(std::move(buttons))
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null for any other modal dialog, for example a file or print dialog,
            // so only message boxes use up a text.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("qvAnswered").toBool() || this->buttons.isEmpty()) return;
            // The mark is set before the click, since the timer can fire again while the box is
            // still open. Without it, that tick would spend the next text on the same box.
            box->setProperty("qvAnswered", true);
            seen << box->text();
            const QString text = this->buttons.takeFirst();
            // The click is put off to the next pass of the event loop. With the box as context
            // object, it is dropped if the box is destroyed before then.
            QTimer::singleShot(0, box, [box, text] {
                // Button labels may carry a mnemonic, so "&Delete" has to match "Delete". text()
                // returns a copy, which leaves the label itself unchanged.
                for (QPushButton* button : box->findChildren<QPushButton*>())
                    if (button->text().remove(QLatin1Char('&')) == text) return button->click();
                // No button has the wanted text: the box is rejected so that the blocked call
                // returns. The text is used up all the same.
                box->reject();
            });
        });
        timer.start();
    }
    // Texts not used yet. Their number after an operation tells how many expected boxes did not
    // appear.
    QStringList buttons;
    // Text of each answered box, in the order of their appearance.
    QStringList seen;
    // Declared last and so destroyed first: the timer, whose callback uses both lists, is gone
    // before they are.
    QTimer timer;
};

// Handles the pending events between show and grab, so that the layout is done before the picture
// is taken. A failed save is a non-fatal failure, so the widget is hidden again in either case.
void grabTo(QWidget* widget, const QString& name)
{
    widget->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(screensDir() + QLatin1Char('/') + name)) << name.toStdString();
    widget->hide();
}

// Holds the pages of the editor made last; the row helpers work on that editor's profile table.
// Tests install their profiles before they make the editor and then expect them in its list.
class ICCProfEditWizPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without the
        // base printer profile.
        ASSERT_FALSE(printerProfile().isEmpty());
        clearColourFolder();
    }

    // Finds the three pages by type among the wizard's children. The page pointers are valid only
    // while the returned editor lives, and a second call turns them, and with them all row
    // helpers, to the new editor. A null source starts the editor without a chosen profile.
    std::unique_ptr<CqvICCProfileEditorWizard> makeEditor(const QString* source = nullptr)
    {
        std::unique_ptr<CqvICCProfileEditorWizard> editor(new CqvICCProfileEditorWizard(nullptr, source));
        intro = editor->findChild<CqvICCProfEditWizIntro*>();
        chart = editor->findChild<CqvICCProfEditWizChart*>();
        edit = editor->findChild<CqvICCProfEditWizEdit*>();
        return editor;
    }

    // Reads column 1 in display order, so comparing with a list checks the order and the number of
    // rows as well as the names.
    QStringList rowNames() const
    {
        QStringList names;
        QTableWidget* table = intro->profileTable();
        for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 1)->text();
        return names;
    }

    // Gives -1 for a name not listed, and the first row if a name occurs twice. Row numbers become
    // stale when rows come or go, for example after the filter changes.
    int rowOf(const QString& name) const { return rowNames().indexOf(name); }

    // Changing the item's check state makes the table emit itemChanged, the same signal that a
    // tick by the user gives.
    void tick(int row, bool on)
    {
        intro->profileTable()->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Adds the rows one by one to a cleared selection through the selection model; the Rows flag
    // widens the index in column 0 to the whole row. The page sees each intermediate selection
    // too, and an empty list would leave nothing selected.
    void selectRows(const QList<int>& rows)
    {
        QTableWidget* table = intro->profileTable();
        table->clearSelection();
        for (const int row : rows)
            table->selectionModel()->select(
                table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The current row (the lowest id; older ones are the history) of the colour settings.
    QString storedNotAllowed() const
    {
        const QString prefs = QDir(NqvSystem::getPrefsFolder().mid(5)).filePath(QStringLiteral("Prefs.db"));
        // Asks the sqlite3 tool, not the program, so the answer is what has really been written to
        // the database. COALESCE turns NULL into an empty text and trimmed() removes the line end,
        // so "nothing stored" compares equal to QString().
        return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
            {prefs, QStringLiteral("SELECT COALESCE(NotAllowedProfile0000, '') FROM Colormanagment ORDER BY id LIMIT 1;")})
            .trimmed();
    }

    // Owned by the editor, not by the fixture, and null until makeEditor has run.
    CqvICCProfEditWizIntro* intro = nullptr;
    CqvICCProfEditWizChart* chart = nullptr;
    CqvICCProfEditWizEdit* edit = nullptr;
};
} // namespace

// Installs one profile that passes the filter and three that miss it in different ways, then
// switches the filter off and on again by mouse.
TEST_F(ICCProfEditWizPagesTest, ManagerShowsOnlyOurProfilesWhileFiltered)
{
    install(QStringLiteral("ours.icc"), variant(QStringLiteral("Ours")));
    install(QStringLiteral("other.icc"), variant(QStringLiteral("Other maker"), QStringLiteral("Copyright 2026, Other Maker")));
    // The maker's name in capitals: the filter has to compare case-sensitively to hide this one.
    install(QStringLiteral("case.icc"),
        variant(QStringLiteral("Other case"), QStringLiteral("Copyright 2026, QUILLMOOR LABS AG")));
    install(QStringLiteral("nocopy.icc"), variant(QStringLiteral("No word"), QStringLiteral("2026, Quillmoor Labs AG")));
    auto editor = makeEditor();
    EXPECT_TRUE(intro->filterCheckBox()->isChecked());
    EXPECT_EQ(rowNames(), QStringList {QStringLiteral("Ours")});
    QTableWidget* table = intro->profileTable();
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Profile names"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("active"));
    // The name cell carries the file's full path as user data, which ties a row to its file even
    // if two descriptions are equal.
    EXPECT_EQ(table->item(0, 1)->data(Qt::UserRole).toString(), QDir(colourFolder()).filePath("ours.icc"));
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(table->item(0, c)->flags() & Qt::ItemIsEditable) << c;
    EXPECT_EQ(table->item(0, 0)->checkState(), Qt::Unchecked);

    QTest::mouseClick(intro->filterCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(intro->filterCheckBox()->isChecked());
    // Asks only that each name is present, so further profiles in the unfiltered list do not
    // matter.
    for (const char* name : {"Ours", "Other maker", "Other case", "No word"})
        EXPECT_GE(rowOf(QString::fromLatin1(name)), 0) << name;
    QTest::mouseClick(intro->filterCheckBox(), Qt::LeftButton);
    EXPECT_EQ(rowNames(), QStringList {QStringLiteral("Ours")});
}

// Ticks two profiles in turn and follows the editor's source, then walks through the pages. The
// row numbers are taken once, as nothing here adds or removes rows.
TEST_F(ICCProfEditWizPagesTest, OneTickAtATimeSetsTheEditorsSource)
{
    const QString a = install(QStringLiteral("a.icc"), variant(QStringLiteral("Printer A")));
    const QString b = install(QStringLiteral("b.icc"), variant(QStringLiteral("Printer B")));
    auto editor = makeEditor();
    ASSERT_EQ(rowNames().size(), 2);
    EXPECT_FALSE(intro->editButton()->isEnabled());
    const int rowA = rowOf(QStringLiteral("Printer A"));
    const int rowB = rowOf(QStringLiteral("Printer B"));
    tick(rowA, true);
    EXPECT_EQ(editor->sourcePath(), a);
    EXPECT_TRUE(editor->hasSourceProfile());
    EXPECT_TRUE(intro->editButton()->isEnabled());
    // Ticking B makes the page untick A by itself. That second change must neither clear the
    // source nor switch "Edit profile" off, which the next checks show.
    tick(rowB, true);
    EXPECT_EQ(intro->profileTable()->item(rowA, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(editor->sourcePath(), b);
    EXPECT_EQ(editor->sourceProfileDescription(), QStringLiteral("Printer B"));
    grabTo(editor.get(), QStringLiteral("profile_editor_manager.png"));

    // unticking disables "Edit profile" but keeps the profile
    tick(rowB, false);
    EXPECT_FALSE(intro->editButton()->isEnabled());
    EXPECT_EQ(editor->sourcePath(), b);
    EXPECT_TRUE(editor->hasSourceProfile());

    // "Edit profile" shows the chart page, its Next the adjustment page, Back the chart page
    tick(rowB, true);
    // The row had to be ticked again before this, as a disabled button ignores clicks. Index 0 is
    // the manager, 1 the chart page and 2 the adjustment page.
    QTest::mouseClick(intro->editButton(), Qt::LeftButton);
    EXPECT_EQ(editor->currentIndex(), 1);
    QTest::mouseClick(chart->nextButton(), Qt::LeftButton);
    EXPECT_EQ(editor->currentIndex(), 2);
    QTest::mouseClick(edit->button(QStringLiteral("backPBN")), Qt::LeftButton);
    EXPECT_EQ(editor->currentIndex(), 1);
}

// The button's text follows the selection: one active profile among the selected rows is enough
// for "Disable profile", and only a wholly inactive selection gives "Enable profile".
TEST_F(ICCProfEditWizPagesTest, StateSwitchTextsAndStoredStates)
{
    install(QStringLiteral("a.icc"), variant(QStringLiteral("Printer A")));
    install(QStringLiteral("b.icc"), variant(QStringLiteral("Printer B")));
    auto editor = makeEditor();
    QPushButton* toggle = intro->disableButton();
    QTableWidget* table = intro->profileTable();
    const int rowA = rowOf(QStringLiteral("Printer A"));
    const int rowB = rowOf(QStringLiteral("Printer B"));

    // no selection: "Disable profile"; a click changes nothing and relabels the button
    EXPECT_EQ(toggle->text(), QStringLiteral("Disable profile"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->text(), QStringLiteral("Enable profile"));
    EXPECT_EQ(table->item(rowA, 2)->text(), QStringLiteral("active"));
    EXPECT_EQ(storedNotAllowed(), QString());

    // A new selection works the text out afresh, which undoes the relabelling by the click on
    // nothing.
    selectRows({rowA});
    EXPECT_EQ(toggle->text(), QStringLiteral("Disable profile"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(table->item(rowA, 2)->text(), QStringLiteral("inactive"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Enable profile"));
    // The preferences keep the profile's description, not its file name or path.
    EXPECT_EQ(storedNotAllowed(), QStringLiteral("Printer A"));

    // active and inactive together are deactivated as a whole
    selectRows({rowA, rowB});
    EXPECT_EQ(toggle->text(), QStringLiteral("Disable profile"));
    // A is inactive already and has to stay so: the click sets one state for all selected rows and
    // does not flip each of them.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(table->item(rowB, 2)->text(), QStringLiteral("inactive"));
    EXPECT_EQ(table->item(rowA, 2)->text(), QStringLiteral("inactive"));
    // inactive only: activated
    selectRows({rowA, rowB});
    EXPECT_EQ(toggle->text(), QStringLiteral("Enable profile"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(table->item(rowA, 2)->text(), QStringLiteral("active"));
    // The engine list is shared by the whole program, so this shows that the change went beyond
    // the table's texts.
    for (const SqvProfileWithState& entry : CqvEngineList::instance().getAllOutputProfilesWithStates(0))
        EXPECT_TRUE(entry.allowed) << entry.profile.getDescription().toStdString();

    // the state is read back from the preferences by a fresh list
    selectRows({rowB});
    QTest::mouseClick(toggle, Qt::LeftButton);
    // From here on intro and the row helpers mean the second editor, while toggle and table still
    // belong to the first one.
    auto again = makeEditor();
    EXPECT_EQ(intro->profileTable()->item(rowOf(QStringLiteral("Printer B")), 2)->text(), QStringLiteral("inactive"));
    selectRows({rowOf(QStringLiteral("Printer B"))});
    // The stored state outlives both editors, so B is made active again; the deletion test
    // installs a profile with the same description.
    QTest::mouseClick(intro->disableButton(), Qt::LeftButton);
}

// Runs the deletion once with Cancel and once with a mix of files that can and cannot be removed.
TEST_F(ICCProfEditWizPagesTest, DeletionRemovesTheSelectedFilesAndWarnsOnceForFailures)
{
    const QString a = install(QStringLiteral("a.icc"), variant(QStringLiteral("Printer A")));
    const QString b = install(QStringLiteral("b.icc"), variant(QStringLiteral("Printer B")));
    const QString c = install(QStringLiteral("c.icc"), variant(QStringLiteral("Printer C")));
    const QString d = install(QStringLiteral("d.icc"), variant(QStringLiteral("Printer D")));
    auto editor = makeEditor();
    ASSERT_EQ(rowNames().size(), 4);

    // Cancel deletes nothing
    selectRows({rowOf(QStringLiteral("Printer A"))});
    {
        // The helper has to stand before the click, because the click does not return until the
        // question is answered. The block ends it before the next helper starts.
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Cancel"))});
        QTest::mouseClick(intro->deleteButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(QFileInfo::exists(a));

    // A, B and C selected; B and C already gone: A is removed, the two stay and are reported once
    ASSERT_TRUE(QFile::remove(b));
    // The files vanish behind the editor's back while their rows remain, so deleting them is bound
    // to fail.
    ASSERT_TRUE(QFile::remove(c));
    selectRows({rowOf(QStringLiteral("Printer A")), rowOf(QStringLiteral("Printer B")), rowOf(QStringLiteral("Printer C"))});
    // One text more than the boxes expected: the question takes "Delete" and a single warning
    // takes "OK", which leaves one. A warning for each failed file would use up all three.
    SqvBoxAnswers answers({QStringLiteral("Delete"), QStringLiteral("OK"), QStringLiteral("OK")});
    QTest::mouseClick(intro->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(answers.buttons.size(), 1); // one warning for the two failures
    EXPECT_EQ(answers.seen,
        (QStringList {QStringLiteral("Do you really want to delete the selected ICC profiles?"),
            QStringLiteral("Some of the selected profiles could not be deleted!")}));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(d));
    // B and C keep their rows although their files are gone; a list read afresh from the folder
    // would hold D alone.
    EXPECT_EQ(rowNames(), (QStringList {QStringLiteral("Printer B"), QStringLiteral("Printer C"), QStringLiteral("Printer D")}));
    EXPECT_TRUE(intro->profileTable()->selectionModel()->selectedRows().isEmpty());
}

// Each choice is made on the page and checked in the editor, then the midtone choice is followed
// into a printed PDF.
TEST_F(ICCProfEditWizPagesTest, ChartPageHandsItsChoicesToTheEditor)
{
    const QString source = install(QStringLiteral("Test printer.icc"), printerProfile());
    auto editor = makeEditor(&source);
    QComboBox* increments = chart->incrementBox();
    ASSERT_EQ(increments->count(), 4);
    EXPECT_EQ(increments->currentIndex(), 1);
    EXPECT_EQ(increments->currentText(), QStringLiteral("2 (Default)"));
    struct Case
    {
        const char* text;
        int step;
    };
    // The editor's step is ten times the number shown: "0.5" gives 5 and "2 (Default)" gives 20.
    // The default is not tried first, as it is set from the start and would pass without any
    // change. "0.5" comes last because the printed sheet is checked for that step size further
    // down.
    const Case cases[] = {{"5", 50}, {"1", 10}, {"2 (Default)", 20}, {"0.5", 5}};
    for (const Case& c : cases) {
        const int index = increments->findText(QString::fromLatin1(c.text));
        ASSERT_GE(index, 0) << c.text;
        increments->setCurrentIndex(index);
        // setCurrentIndex changes the box without emitting activated, which Qt sends only for a
        // user's choice, so the signal is emitted by hand.
        emit increments->activated(index);
        EXPECT_EQ(editor->stepSize(), c.step) << c.text;
    }

    QComboBox* targets = chart->targetBox();
    const int midtones = targets->findText(QStringLiteral("Midtones"));
    targets->setCurrentIndex(midtones);
    emit targets->activated(midtones);
    // The regions are numbered 0 for shadows, 1 for midtones and 2 for highlights.
    EXPECT_FALSE(editor->targetEnabled(0));
    EXPECT_TRUE(editor->targetEnabled(1));
    EXPECT_FALSE(editor->targetEnabled(2));

    // the sheet printed through the real dialog holds the midtone wheel alone
    QTemporaryDir dir;
    const QString pdf = dir.filePath("midtones.pdf");
    // With PDF output and a file name set beforehand, accepting the print dialog as it stands
    // writes the sheet to that file.
    editor->printer()->setOutputFormat(QPrinter::PdfFormat);
    editor->printer()->setOutputFileName(pdf);
    {
        CqvDialogAnswers answers({[](QWidget* dialog) {
            if (auto* d = qobject_cast<QPrintDialog*>(dialog)) d->accept();
        }});
        QTest::mouseClick(chart->printButton(), Qt::LeftButton);
        EXPECT_EQ(answers.remaining(), 0);
    }
    // The "-" makes pdftotext write to standard output, where toolOutput picks the text up.
    const QString text = NqvTestEnv::toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("Midtone"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Shadow"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Highlight"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Step size: 0.5"))) << text.toStdString();
    // The count of this caption stands for the number of wheels: a sheet with more than the
    // midtone wheel would repeat it.
    EXPECT_EQ(text.count(QStringLiteral("0-0-0")), 1);

    // The first entry switches all three regions on again.
    targets->setCurrentIndex(0);
    emit targets->activated(0);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(editor->targetEnabled(r)) << r;

    // the page setup works on the editor's printer
    CqvDialogAnswers setup({[](QWidget* dialog) {
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    }});
    QTest::mouseClick(chart->pageSetupButton(), Qt::LeftButton);
    EXPECT_EQ(setup.remaining(), 0);

    editor->setCurrentIndex(1);
    grabTo(editor.get(), QStringLiteral("profile_editor_chart_page.png"));
}

// Goes from single key strokes through the validator and the page's slots to the editor's numbers,
// and ends with a print that resets the numbers but not the offsets.
TEST_F(ICCProfEditWizPagesTest, MatrixEditsDriveTheFieldNumbers)
{
    const QString source = install(QStringLiteral("Test printer.icc"), printerProfile());
    auto editor = makeEditor(&source);
    // The digits in the object name are region and colour: 1 for midtones, 0 for red.
    QLineEdit* midRed = edit->findChild<QLineEdit*>(QStringLiteral("input10LED"));
    ASSERT_EQ(midRed, edit->fieldEdit(1, 0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(edit->fieldEdit(r, c)->text(), QStringLiteral("0"));

    // Everything is selected first so that the key replaces the 0 instead of being added to it.
    midRed->selectAll();
    QTest::keyClicks(midRed, QStringLiteral("3"));
    EXPECT_EQ(editor->fieldIndex(1, 0), 3);
    EXPECT_EQ(midRed->text(), QStringLiteral("3"));
    // 3 x step 20 x 1 for the midtones, which have no extra factor; shadows count double and
    // highlights half.
    EXPECT_EQ(editor->appliedOffset(1, 0), 60);

    // the validators take 0 to 4 only
    QLineEdit* shadowBlue = edit->fieldEdit(0, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QValidator* validator = edit->fieldEdit(r, c)->validator();
            ASSERT_NE(validator, nullptr);
            // Goes beyond the range on both sides. Only Acceptable counts, so an Intermediate
            // result for 5 or 6 is as good as Invalid here. validate takes its arguments by
            // non-const reference, hence the local text and position.
            for (int v = -1; v <= 6; ++v) {
                QString text = QString::number(v);
                int at = 0;
                EXPECT_EQ(validator->validate(text, at) == QValidator::Acceptable, v >= 0 && v <= 4) << v;
            }
        }
    shadowBlue->selectAll();
    // The validator refuses the key as a whole, so even the selected 0 is not deleted.
    QTest::keyClicks(shadowBlue, QStringLiteral("-"));
    EXPECT_EQ(shadowBlue->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->fieldIndex(0, 2), 0);
    shadowBlue->selectAll();
    QTest::keyClicks(shadowBlue, QStringLiteral("4"));
    EXPECT_EQ(editor->fieldIndex(0, 2), 4);
    // a number that still arrives above the maximum (typed as an intermediate 7, or set) is
    // stored and shown as the maximum
    shadowBlue->selectAll();
    QTest::keyClicks(shadowBlue, QStringLiteral("7"));
    EXPECT_EQ(editor->fieldIndex(0, 2), 4);
    EXPECT_EQ(shadowBlue->text(), QStringLiteral("4"));
    // Calls the slot directly, past the validator, to show that the slot limits the number itself.
    edit->onBlue0IndexETChanged(QStringLiteral("9"));
    EXPECT_EQ(editor->fieldIndex(0, 2), 4);
    EXPECT_EQ(shadowBlue->text(), QStringLiteral("4"));
    // text that is no number changes nothing
    edit->onBlue0IndexETChanged(QStringLiteral("x"));
    EXPECT_EQ(editor->fieldIndex(0, 2), 4);

    // clearing an edit gives 0 at once
    midRed->selectAll();
    // The edit is empty for a moment, and the page has to write the 0 back into it.
    QTest::keyClick(midRed, Qt::Key_Backspace);
    EXPECT_EQ(editor->fieldIndex(1, 0), 0);
    EXPECT_EQ(midRed->text(), QStringLiteral("0"));

    // setText is not held up by the validator and emits textChanged, so the editor receives this
    // number like a typed one.
    edit->fieldEdit(2, 1)->setText(QStringLiteral("2"));
    editor->setCurrentIndex(2);
    grabTo(editor.get(), QStringLiteral("profile_editor_adjustment_page.png"));

    // after "Print test charts" every edit shows 0; the offsets stay
    QTemporaryDir dir;
    editor->printer()->setOutputFormat(QPrinter::PdfFormat);
    editor->printer()->setOutputFileName(dir.filePath("chart.pdf"));
    {
        CqvDialogAnswers answers({[](QWidget* dialog) {
            if (auto* d = qobject_cast<QPrintDialog*>(dialog)) d->accept();
        }});
        QTest::mouseClick(edit->button(QStringLiteral("testChartPrintPBN")), Qt::LeftButton);
        EXPECT_EQ(answers.remaining(), 0);
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(edit->fieldEdit(r, c)->text(), QStringLiteral("0")) << r << c;
    // Shadows blue 4 x 20 x 2 = 160, highlights green 2 x 20 x 0.5 = 20. The reset of the edits to
    // 0 must not be taken for new input, or both would be lost.
    EXPECT_EQ(editor->appliedOffset(0, 2), 160);
    EXPECT_EQ(editor->appliedOffset(2, 1), 20);
}

// Drives the dialog through several file choices and then prints from it. The editor is shown
// here, as the dialog's visibility and its width relative to the page are checked.
TEST_F(ICCProfEditWizPagesTest, TestImageDialogEnablesPrint)
{
    const QString source = install(QStringLiteral("Test printer.icc"), printerProfile());
    auto editor = makeEditor(&source);
    editor->setCurrentIndex(2);
    editor->show();
    QTemporaryDir dir;
    const QString first = dir.filePath("first.jpg");
    const QString second = dir.filePath("second.jpg");
    // Both files hold the same picture under different paths, so what follows depends on the path
    // chosen and not on the content.
    ASSERT_TRUE(QFile::copy(editor->testImagePath(), first));
    ASSERT_TRUE(QFile::copy(editor->testImagePath(), second));

    // This click returns with the dialog still open, unlike those that need an answer prepared, so
    // the test can work on the dialog directly.
    QTest::mouseClick(edit->button(QStringLiteral("testprintPBN")), Qt::LeftButton);
    QDialog* dialog = edit->testPrintDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* path = dialog->findChild<QLineEdit*>(QStringLiteral("selectedPathLBL"));
    auto* print = dialog->findChild<QPushButton*>(QStringLiteral("printPBN"));
    ASSERT_NE(path, nullptr);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(path->text(), QStringLiteral("PrinterCalibrationTestImage.jpg"));
    EXPECT_TRUE(print->isEnabled()); // the built-in image counts
    // The width is nine tenths of the page's, cut to a whole number and not rounded.
    EXPECT_EQ(dialog->width(), int(0.9 * edit->width()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(screensDir() + QStringLiteral("/profile_editor_test_image_dialog.png")));

    // a second request brings the open dialog forward
    QTest::mouseClick(edit->button(QStringLiteral("testprintPBN")), Qt::LeftButton);
    EXPECT_EQ(edit->testPrintDialog(), dialog);
    EXPECT_EQ(edit->findChildren<QDialog*>().size(), 1);

    struct Step
    {
        const char* what;
        CqvDialogAnswers::Action action;
        bool enabled;
        QString imagePath;
    };
    // The steps build on each other and must keep their order. Print is enabled only by a path
    // that differs from the current one: "first" is new, Cancel keeps it but disables Print,
    // choosing "first" again changes nothing, and "second" enables Print once more.
    const Step steps[] = {{"a new file", CqvDialogAnswers::chooseFile(first), true, first},
        {"cancelled", CqvDialogAnswers::cancel(), false, first},
        {"the same file", CqvDialogAnswers::chooseFile(first), false, first},
        {"another file", CqvDialogAnswers::chooseFile(second), true, second}};
    for (const Step& s : steps) {
        CqvDialogAnswers answers({s.action});
        // The modal editor is active again once the file dialog is answered: no dialog to answer.
        answers.ignore(editor.get());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("selectImgPBN")), Qt::LeftButton);
        EXPECT_EQ(answers.remaining(), 0) << s.what;
        EXPECT_EQ(print->isEnabled(), s.enabled) << s.what;
        EXPECT_EQ(editor->testImagePath(), s.imagePath) << s.what;
    }
    // The dialog shows the file name alone, while the editor holds the full path.
    EXPECT_EQ(path->text(), QStringLiteral("second.jpg"));

    // Print closes the dialog and prints through the editor; the dialog's widgets are gone
    editor->printer()->setOutputFormat(QPrinter::PdfFormat);
    editor->printer()->setOutputFileName(dir.filePath("image.pdf"));
    {
        CqvDialogAnswers answers({[](QWidget* d) {
            if (auto* p = qobject_cast<QPrintDialog*>(d)) p->accept();
        }});
        answers.ignore(editor.get());
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(answers.remaining(), 0);
    }
    // A widget given to deleteLater goes only when its DeferredDelete event is delivered, and
    // processEvents does not do that, so it is sent explicitly. After this line dialog, path and
    // print point to deleted widgets and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(edit->testPrintDialog(), nullptr);
    // pdfinfo lists the page count only for a file it can read as PDF, so this one word shows that
    // the print was completed.
    const QString info = NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {dir.filePath("image.pdf")});
    EXPECT_TRUE(info.contains(QLatin1String("Pages:"))) << info.toStdString();
    editor->hide();
}
