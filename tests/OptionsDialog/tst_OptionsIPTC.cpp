/*
 * Drives the IPTC dialog as a user would, with key strokes, button clicks and a replaced file
 * chooser, and then checks both the form and the record behind it. The fixture owns the record,
 * the dialog on it and a temporary folder; opening a dialog fills the form from the record, and
 * the record is compared again after the dialog has closed. Values travel as a parameter set,
 * which the tests use to fill records, to write files and to compare results. A file name has to
 * be put into the shared variable before Load or Save is clicked. Two tests without the fixture
 * cover the byte limit function and the tab widget that ignores the wheel.
 */
#include "../Dialog/qvMessageBoxCloser.h"
#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvNonScrollableTabBarTabWidget.h"
#include "Files/qvIptc.h"
#include "OptionsDialog/qvOptionsIPTC.h"
#include "qvTestEnv.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The 17 keys of a record with every value set.
const std::pair<const char*, const char*> allValues[] = {{"IPTCCaption", "Caption text"},
    {"IPTCWriter", "Writer"}, {"IPTCHeadline", "Headline"}, {"IPTCSpecial", "Special"}, {"IPTCByline", "Byline"},
    {"IPTCTitle", "Title"}, {"IPTCCredits", "Credits"}, {"IPTCSource", "Source"}, {"IPTCObject", "Object"},
    {"IPTCDate", "20240503"}, {"IPTCCity", "Köln"}, {"IPTCProvince", "NRW"}, {"IPTCCountry", "Deutschland"},
    {"IPTCOTR", "OTR"}, {"IPTCCopyright", "© Someone"}};

// The table gives 15 entries and the two keyword entries make it 17, the number the save test
// expects in the file. The count has to match the buffer. The second keyword holds a comma and a
// blank itself, so code that splits keywords at commas would show up as a third one.
CqvParameterSet fullSet()
{
    CqvParameterSet set;
    for (const auto& value : allValues) set.setValue(value.first, QString::fromUtf8(value.second));
    set.setValue("IPTCKeywordCount", 2);
    set.setValue("IPTCKeywords", CqvIptc::makeKeywordBuffer({"sea", "harbour, north"}));
    return set;
}

// The set as "key=value" lines, for readable failures.
std::string describe(const CqvParameterSet& set)
{
    // Each value stands in brackets, so an empty value or a trailing blank can be seen in the
    // failure text.
    QStringList lines;
    for (const auto& entry : set) lines << entry.first.toQString() + "=[" + entry.second.toQString() + "]";
    return lines.join(QLatin1Char(10)).toStdString();
}

// The answer of the replaced file chooser. It is read at the moment Load or Save is clicked, so a
// test sets it before the click, and it keeps its value until the next assignment.
QString s_fileName;
// Ignores the parent and the flag, so loading and saving get the same name and no chooser window
// has to be operated.
QString testFileName(QWidget*, bool)
{
    return s_fileName;
}

// The fixture for every test that needs a dialog. Each test gets a new fixture, and with it an
// empty record, no dialog and a folder of its own.
class OptionsIPTC : public ::testing::Test
{
protected:
    // The asker belongs to the class and not to one dialog, so it outlives the test that sets it
    // and has to be taken back afterwards.
    void SetUp() override { CqvOptionsIPTC::setFileNameAsker(&testFileName); }
    void TearDown() override { CqvOptionsIPTC::setFileNameAsker(nullptr); }

    // A shown dialog on `record`.
    CqvOptionsIPTC& open()
    {
        // Opening again replaces the previous dialog and destroys it, so widget pointers fetched
        // before the call must not be used after it. The record stays the same one, and a second
        // dialog therefore starts from what the first one stored.
        dialog = std::make_unique<CqvOptionsIPTC>(&record, nullptr);
        dialog->show();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    // Finds a widget of the current dialog by type and object name. A wrong name or type adds a
    // failure that shows the name and gives a null pointer; the test itself is not stopped here.
    template<class T>
    T* child(const char* name)
    {
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QAbstractButton* boxButton(QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>("IPTC_ok_BBX")->button(which);
    }
    // The status bar is looked up by type alone, without a name. An empty result means that no
    // message is showing.
    QString statusText() { return dialog->findChild<QStatusBar*>()->currentMessage(); }

    // The dialog works on a pointer to this record. Members are destroyed in reverse order, so the
    // record has to stay declared before the dialog in order to outlive it.
    CqvIptc record;
    std::unique_ptr<CqvOptionsIPTC> dialog;
    // The folder and the files in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};
} // namespace

// The limit counts UTF-8 bytes while the text is a QString, so a character is either kept whole or
// dropped whole.
TEST(LimitUtf8Length, CutsWholeCharactersFromTheEnd)
{
    struct Case
    {
        const char* text;
        int limit;
        const char* expected;
    };
    // "abé" takes 1 + 1 + 2 = 4 bytes: a limit of 4 keeps it, a limit of 3 has room for only half
    // of the é and gives "ab". The emoji takes 4 bytes and is two units in a QString, so "a😀"
    // needs 5, and at 4 both units must go together.
    const Case cases[] = {{"abc", 3, "abc"}, {"abcd", 3, "abc"}, {"abé", 3, "ab"}, {"abé", 4, "abé"},
        {"a😀", 4, "a"}, {"a😀", 5, "a😀"}, {"", 0, ""}, {"é", 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(limitUtf8Length(QString::fromUtf8(c.text), c.limit), QString::fromUtf8(c.expected)) << c.text;
}

// Other tests find their widgets by these object names, so a renamed widget shows up here as well
// as there.
TEST_F(OptionsIPTC, FormHasItsTabsNamesAndLimits)
{
    open();
    EXPECT_EQ(dialog->objectName(), "CqvOptionsIPTC");
    EXPECT_EQ(dialog->windowTitle(), "IPTC");
    auto* tabs = child<CqvNonScrollableTabBarTabWidget>("IPTC_dialog_TAB");
    // Stops the test on a wrong count, before the loop below asks for the text of each of the five
    // tabs.
    ASSERT_EQ(tabs->count(), 5);
    // The dialog opens on the second page, Keywords, and not on the first.
    EXPECT_EQ(tabs->currentWidget()->objectName(), "IPTC_tab_keywords_TAB");
    EXPECT_EQ(tabs->size(), QSize(391, 382));
    const char* const titles[] = {"Caption", "Keywords", "Credits", "Origin", "Copyright"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), titles[i]);
    EXPECT_EQ(boxButton(QDialogButtonBox::Open)->text(), "Load");
    EXPECT_EQ(child<QLineEdit>("IPTC_t5_copyright_LED")->parentWidget()->objectName(), "IPTC_tab_copyright_TAB");
    EXPECT_TRUE(child<QLabel>("IPTC_t4_otr_LBL"));
    EXPECT_EQ(child<QDateEdit>("IPTC_t4_date_EDT")->displayFormat(), "dd.MM.yyyy");
    EXPECT_EQ(child<QLineEdit>("IPTC_t1_writer_LED")->toolTip(), "Text field for IPTC data author's name");
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The writer field holds 32 bytes. Exactly 32 letters pass without a message; the 33rd is dropped
// and reported in the status bar.
TEST_F(OptionsIPTC, TypingPastTheLimitCutsInBytes)
{
    open();
    auto* writer = child<QLineEdit>("IPTC_t1_writer_LED");
    writer->setFocus();
    QTest::keyClicks(writer, QString(32, 'a'));
    EXPECT_EQ(writer->text(), QString(32, 'a'));
    EXPECT_TRUE(statusText().isEmpty());
    QTest::keyClicks(writer, "b");
    EXPECT_EQ(writer->text(), QString(32, 'a'));
    EXPECT_EQ(statusText(), "Max. length reached");

    // A two-byte character counts twice: after 31 bytes it no longer fits.
    writer->clear();
    QTest::keyClicks(writer, QString(31, 'a'));
    // The é is sent as an event that carries its text and has no key code. 31 + 2 bytes would be
    // 33, so it is refused as a whole and leaves no partial character behind.
    QTest::sendKeyEvent(QTest::Click, writer, Qt::Key_unknown, QString::fromUtf8("é"), Qt::NoModifier);
    EXPECT_EQ(writer->text(), QString(31, 'a'));
    // A second try gives the same result, so a refused character does not use up any of the
    // remaining room.
    QTest::sendKeyEvent(QTest::Click, writer, Qt::Key_unknown, QString::fromUtf8("é"), Qt::NoModifier);
    EXPECT_EQ(writer->text(), QString(31, 'a'));

    // What the field shows is what OK stores.
    boxButton(QDialogButtonBox::Ok)->click();
    // The writer text is read back from the record under 634.
    EXPECT_EQ(record.getText(634), QString(31, 'a'));

    // The caption edit cuts too and keeps its cursor at the end.
    open();
    auto* caption = child<QPlainTextEdit>("IPTC_t1_caption_TED");
    // Here the text is set at once and not typed, so the limit has to work on any change. The 1999
    // letters stay; the é would bring the text to 2001 bytes and goes completely.
    caption->setPlainText(QString(1999, 'c') + QString::fromUtf8("é"));
    EXPECT_EQ(caption->toPlainText(), QString(1999, 'c'));
    EXPECT_EQ(caption->textCursor().position(), 1999);
}

// Return in the keyword field only moves the text into the list. It takes a separate OK to close
// the dialog and store the list.
TEST_F(OptionsIPTC, EnterAddsAKeywordAndTheNextOkApplies)
{
    open();
    auto* field = child<QLineEdit>("IPTC_t2_keywords_LED");
    auto* list = child<QListWidget>("IPTC_t2_keywords_LST");
    field->setFocus();
    QTest::keyClicks(field, "harbour, north");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "the key press that added the keyword must not close the dialog";
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "harbour, north");
    EXPECT_TRUE(field->text().isEmpty());
    // Until the dialog applies its values, the new keyword exists only in the list widget.
    EXPECT_TRUE(record.isEmpty());

    QTest::mouseClick(boxButton(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The count is what proves a single entry: the record joins its keywords with a comma and a
    // blank, so the text alone would read the same for "harbour" and "north" as two entries.
    EXPECT_EQ(record.getKeywordCount(), 1);
    EXPECT_EQ(record.getText(CqvIptc::KeywordsCode), "harbour, north") << "one entry, not two";
}

TEST_F(OptionsIPTC, KeywordListEditing)
{
    open();
    auto* field = child<QLineEdit>("IPTC_t2_keywords_LED");
    auto* list = child<QListWidget>("IPTC_t2_keywords_LST");
    auto* add = child<QPushButton>("IPTC_t2_kw_add_PBN");
    // Fills the list to its limit of 100 entries, k0 to k99.
    for (int i = 0; i < 100; ++i) {
        field->setText(QString("k%1").arg(i));
        add->click();
    }
    ASSERT_EQ(list->count(), 100);
    // The entry beyond the limit is not added, yet the field is emptied just as after a successful
    // add.
    field->setText("one too many");
    add->click();
    EXPECT_EQ(list->count(), 100);
    EXPECT_TRUE(field->text().isEmpty());

    // Replacing acts on the current row, here the one with k1, and leaves the text in the field,
    // unlike adding.
    list->setCurrentRow(1);
    field->setText("replaced");
    child<QPushButton>("IPTC_t2_kw_replace_PBN")->click();
    EXPECT_EQ(list->item(1)->text(), "replaced");
    EXPECT_EQ(field->text(), "replaced");
    // Deleting k0 moves the others up: the list now starts with "replaced", k2, k3, which is why
    // row 2 gives k3 below.
    list->setCurrentRow(0);
    child<QPushButton>("IPTC_t2_kw_delete_PBN")->click();
    EXPECT_EQ(list->count(), 99);
    EXPECT_EQ(list->item(0)->text(), "replaced");

    field->clear();
    // The slot is called by its name as a string, so a renamed slot still compiles and the call
    // fails only at run time. The field is cleared first so that old text cannot hide such a
    // failure.
    QMetaObject::invokeMethod(dialog.get(), "on_IPTC_t2_keywords_LST_itemDoubleClicked", Q_ARG(QListWidgetItem*, list->item(2)));
    EXPECT_EQ(field->text(), "k3");

    // The keyword field keeps 64 bytes.
    field->clear();
    QTest::keyClicks(field, QString(65, 'x'));
    EXPECT_EQ(field->text(), QString(64, 'x'));

    // The 64 letters are still in the field at this point. OK does not add them to the list, so
    // the record gets 99 keywords and not 100.
    boxButton(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(record.getKeywordCount(), 99);
    EXPECT_TRUE(record.getText(CqvIptc::KeywordsCode).startsWith("replaced, k2, k3"));
}

// Escape and closing the window apply the edits just as OK does; Cancel is the one way of these
// four that leaves the record as it was.
TEST_F(OptionsIPTC, OnlyCancelDropsTheEdits)
{
    struct Case
    {
        const char* how;
        bool applied;
    };
    const Case cases[] = {{"escape", true}, {"close button", true}, {"cancel", false}, {"ok", true}};
    for (const Case& c : cases) {
        // Each round starts from the full record again, as the round before may have stored its
        // headline.
        record.clear();
        record.setFromParameterSet(fullSet());
        const CqvIptc before = record;
        open();
        auto* headline = child<QLineEdit>("IPTC_t1_headline_LED");
        headline->setFocus();
        // Selecting the old text first makes the typed text replace it; otherwise "Headline" would
        // stay in the field.
        headline->selectAll();
        QTest::keyClicks(headline, "New headline");
        const QString how = c.how;
        // The comparisons below work on a QString, which compares the text; comparing the char
        // pointers would compare addresses.
        if (how == "escape")
            QTest::keyClick(headline, Qt::Key_Escape);
        else if (how == "close button")
            dialog->close();
        else if (how == "cancel")
            QTest::mouseClick(boxButton(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::mouseClick(boxButton(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << c.how;
        if (c.applied) {
            EXPECT_EQ(record.getText(617), "New headline") << c.how;
            // The byline and the keywords were not touched, so applying the form has to write them
            // back unchanged.
            EXPECT_EQ(record.getText(592), "Byline") << c.how;
            EXPECT_EQ(record.getText(CqvIptc::KeywordsCode), "sea, harbour, north") << c.how;
        } else {
            // After Cancel the whole record is compared with the copy, so a change in any other
            // value would be noticed too.
            EXPECT_EQ(record, before) << c.how;
        }
    }
}

// An empty date is filled with the current day when the dialog opens, and OK stores it even though
// the user never touched the field.
TEST_F(OptionsIPTC, ARecordWithoutDateGetsToday)
{
    record.setFromParameterSet(CqvParameterSet());
    open();
    EXPECT_EQ(child<QDateEdit>("IPTC_t4_date_EDT")->date(), QDate::currentDate());
    boxButton(QDialogButtonBox::Ok)->click();
    // The record keeps the date as yyyyMMdd under 567, whereas the edit shows it as dd.MM.yyyy.
    EXPECT_EQ(record.getText(567), QDate::currentDate().toString("yyyyMMdd"));

    // A stored date is shown; Today sets the current one.
    record.setFromParameterSet(fullSet());
    open();
    auto* date = child<QDateEdit>("IPTC_t4_date_EDT");
    // The stored "20240503" is taken as year, month and day and gives 3 May 2024.
    EXPECT_EQ(date->date(), QDate(2024, 5, 3));
    child<QPushButton>("IPTC_t4_date_PBN")->click();
    EXPECT_EQ(date->date(), QDate::currentDate());
    boxButton(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(record.getText(567), QDate::currentDate().toString("yyyyMMdd"));
}

// Follows the values from a record through the form into a file, and from there through a second
// form into another record.
TEST_F(OptionsIPTC, SaveAndLoadRoundTripTheValues)
{
    record.setFromParameterSet(fullSet());
    // Taken back from the record and not from fullSet(), so that both sides of the later
    // comparisons have gone through a record.
    const CqvParameterSet expected = record.toParameterSet();
    open();
    s_fileName = dir.path() + "/values";
    boxButton(QDialogButtonBox::Save)->click();
    // Saving writes the file and leaves the dialog open.
    EXPECT_TRUE(dialog->isVisible());

    // The parameter-set form: XML with the root "ParameterSet", a byte 0 behind it.
    const QByteArray bytes = NqvTestEnv::readFile(s_fileName);
    // The byte 0 at the end has to be there before the xmllint step cuts off the last byte.
    ASSERT_TRUE(bytes.endsWith('\0'));
    CqvParameterSet stored;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    readParameterSet(buffer, stored);
    // The XML form keeps no trailing blanks; the record reads the values the same.
    CqvIptc fromFile;
    fromFile.setFromParameterSet(stored);
    EXPECT_EQ(describe(fromFile.toParameterSet()), describe(expected));
    EXPECT_EQ(stored.size(), 17);
    // The check with an outside parser runs only where xmllint is installed; the rest of the test
    // does not depend on it.
    if (NqvTestEnv::hasTool("xmllint")) {
        const QString plain = dir.path() + "/plain.xml";
        // XML does not allow a byte 0, so xmllint gets a copy without the last byte.
        ASSERT_TRUE(NqvTestEnv::writeFile(plain, bytes.left(bytes.size() - 1)));
        QString output;
        EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--xpath", "count(/ParameterSet/*)", plain}, &output), 0);
        EXPECT_EQ(output.trimmed(), "17");
    }

    // Loaded into the editor of another record, OK gives that record the same values.
    CqvIptc other;
    // A dialog built by hand, because open() would bind the fixture's record and replace the
    // current dialog. The file name is still the one just saved, so Load reads that file.
    CqvOptionsIPTC loader(&other, nullptr);
    loader.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loader));
    loader.findChild<QDialogButtonBox*>("IPTC_ok_BBX")->button(QDialogButtonBox::Open)->click();
    EXPECT_TRUE(other.isEmpty()) << "loading alone does not touch the record";
    loader.findChild<QDialogButtonBox*>("IPTC_ok_BBX")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(describe(other.toParameterSet()), describe(expected));
}

// A key that the file does not have empties its field; the text that was there before the load
// does not stay.
TEST_F(OptionsIPTC, LoadingAFileWithoutAHeadlineRemovesIt)
{
    CqvParameterSet set = fullSet();
    set.remove("IPTCHeadline");
    s_fileName = dir.path() + "/noheadline";
    {
        // The block ends before the dialog loads the file, so the QFile is closed and its data
        // written out by then.
        QFile file(s_fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        writeParameterSet(file, set);
    }
    record.setFromParameterSet(fullSet());
    open();
    auto* headline = child<QLineEdit>("IPTC_t1_headline_LED");
    EXPECT_EQ(headline->text(), "Headline");
    boxButton(QDialogButtonBox::Open)->click();
    EXPECT_TRUE(headline->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>("IPTC_t3_byline_LED")->text(), "Byline");
    boxButton(QDialogButtonBox::Ok)->click();
    // OK stores the emptied field too, so the old headline is gone from the record, while the
    // byline, which the file does have, is kept.
    EXPECT_TRUE(record.getText(617).isEmpty());
    EXPECT_EQ(record.getText(592), "Byline");
}

// Five unusable sources each give one message and change nothing in the form. After them come a
// readable file with a wrong keyword count and a save to a folder that does not exist.
TEST_F(OptionsIPTC, AFileThatCannotBeUsedLeavesTheForm)
{
    const QString broken = dir.path() + "/broken";
    // The closing tag does not match the opening one, so this is not well-formed XML. The next
    // file is well-formed but has another root element.
    ASSERT_TRUE(NqvTestEnv::writeFile(broken, "<ParameterSet><IPTCHeadline>x</Other></ParameterSet>"));
    const QString otherRoot = dir.path() + "/otherroot";
    ASSERT_TRUE(NqvTestEnv::writeFile(otherRoot, "<Something><IPTCHeadline>x</IPTCHeadline></Something>"));
    const QString large = dir.path() + "/large";
    // 2 << 20 is 2097152 bytes, all of them blanks.
    ASSERT_TRUE(NqvTestEnv::writeFile(large, QByteArray(2 << 20, ' ')));
    const QString badBuffer = dir.path() + "/badbuffer";
    {
        // A keyword count the buffer cannot hold: the list stays empty, nothing breaks.
        CqvParameterSet set;
        set.setValue("IPTCKeywordCount", 1000000);
        set.setValue("IPTCKeywords", QString("a"));
        QFile file(badBuffer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        writeParameterSet(file, set);
    }
    // Never created, so opening it fails. The last path in the loop is the temporary folder
    // itself, which is not a regular file.
    const QString missing = dir.path() + "/missing";

    record.setFromParameterSet(fullSet());
    for (const QString& path : {missing, broken, otherRoot, large, dir.path()}) {
        open();
        auto* headline = child<QLineEdit>("IPTC_t1_headline_LED");
        // The text is set and then one character is typed, so the form holds an edit that exists
        // nowhere else and would be lost if a failed load refilled the fields.
        headline->setText("Edited");
        QTest::keyClicks(headline, "!");
        // Has to exist before the click, because the message box comes up during the click. Its
        // list holds the texts of the boxes shown since then.
        CqvMessageBoxCloser closer;
        s_fileName = path;
        boxButton(QDialogButtonBox::Open)->click();
        EXPECT_EQ(closer.texts.size(), 1) << path.toStdString();
        EXPECT_EQ(headline->text(), "Edited!") << path.toStdString();
        EXPECT_EQ(child<QListWidget>("IPTC_t2_keywords_LST")->count(), 2) << path.toStdString();
        // Closing applies the form, so the edit made before the failed load still reaches the
        // record.
        dialog->close();
        EXPECT_EQ(record.getText(617), "Edited!") << path.toStdString();
    }

    open();
    // This file is readable and has the right root, so it is loaded: the unusable keyword data
    // gives an empty list, and the headline, for which it has no key, is cleared.
    s_fileName = badBuffer;
    boxButton(QDialogButtonBox::Open)->click();
    EXPECT_EQ(child<QListWidget>("IPTC_t2_keywords_LST")->count(), 0);
    EXPECT_TRUE(child<QLineEdit>("IPTC_t1_headline_LED")->text().isEmpty());

    // A file that cannot be written is reported and nothing is left behind.
    open();
    CqvMessageBoxCloser closer;
    // The folders on this path do not exist, so the file cannot be created.
    s_fileName = dir.path() + "/no/such/folder/values";
    boxButton(QDialogButtonBox::Save)->click();
    EXPECT_EQ(closer.texts, QStringList {"The IPTC values could not be saved."});
    EXPECT_FALSE(QFile::exists(s_fileName));
}

// Puts two datasets into a real image: a headline, which the form edits, and a supplemental
// category, which the record keeps among its other datasets. OK has to change the first and carry
// the second along.
TEST_F(OptionsIPTC, DatasetsCarriedFromAFileSurviveOk)
{
    if (!NqvTestEnv::hasTool("convert") || !NqvTestEnv::hasTool("exiv2")) GTEST_SKIP() << "needs convert and exiv2";
    const QString image = dir.path() + "/image.jpg";
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "8x8", "xc:blue", image}), 0);
    ASSERT_EQ(NqvTestEnv::runTool("exiv2", {"-M", "add Iptc.Application2.SuppCategory one", "-M",
                                               "set Iptc.Application2.Headline Old", image}),
        0);
    ASSERT_TRUE(record.readIPTC("file:" + image));
    ASSERT_EQ(record.otherDatasets().count("Iptc.Application2.SuppCategory"), 1u);
    open();
    auto* headline = child<QLineEdit>("IPTC_t1_headline_LED");
    EXPECT_EQ(headline->text(), "Old");
    headline->selectAll();
    QTest::keyClicks(headline, "New");
    boxButton(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(record.getText(617), "New");
    // This would fail if OK rebuilt the record from the form's fields alone.
    EXPECT_EQ(record.otherDatasets().count("Iptc.Application2.SuppCategory"), 1u);
}

// Sends the same wheel event to this tab widget and to a plain QTabWidget. The plain one is the
// control: if it did not switch, an unchanged page would prove nothing.
TEST(NonScrollableTabBarTabWidget, WheelOverTheTabsKeepsThePage)
{
    CqvNonScrollableTabBarTabWidget tabs(nullptr);
    QTabWidget plain;
    for (QTabWidget* widget : {static_cast<QTabWidget*>(&tabs), &plain}) {
        // The tab widget becomes the parent of its pages and deletes them, so the bare new is
        // enough.
        widget->addTab(new QWidget, "one");
        widget->addTab(new QWidget, "two");
        widget->addTab(new QWidget, "three");
        // The middle page is chosen so that there is a page to move to in either direction.
        widget->setCurrentIndex(1);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        QTabBar* bar = widget->tabBar();
        // The centre of the second tab in the bar's own coordinates; the event needs the same
        // point in global coordinates as well. An angle of -120 is one wheel step down.
        const QPoint inside = bar->tabRect(1).center();
        QWheelEvent wheel(inside, bar->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    }
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_NE(plain.currentIndex(), 1) << "a plain tab widget switches pages on the wheel";
}
