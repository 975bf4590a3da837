/*
 * Types and clicks in the rename box and checks the mode, the scheme and the example path that
 * result. Mode 0 keeps the source's name, mode 2 puts a blank between name and index, and mode 3
 * joins them directly. The box answers user input through queued calls, so the helpers process
 * events before they return. Whether trailing numbers are cut is kept in an options object that
 * all tests share, so tests that depend on it or change it set it back.
 */
#include "OptionsDialog/qvRenameOptions.h"

#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {
// One instance for the whole process: what one test sets here is still set in the next.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The box with its parts found by object name, as a user sees them.
struct Box
{
    // Declared first because members are initialised in this order and the pointers below are
    // looked up in the finished box.
    CqvRenameOptions box;
    QLineEdit* name;
    QLineEdit* index;
    QLabel* example;
    QCheckBox* useIndex;
    QCheckBox* useSpace;
    QCheckBox* cutNumber;

    explicit Box(bool forColourServer = false)
        : box(nullptr, forColourServer), name(box.findChild<QLineEdit*>(QStringLiteral("baseName_LED"))),
          index(box.findChild<QLineEdit*>(QStringLiteral("startIndex_LED"))),
          example(box.findChild<QLabel*>(QStringLiteral("example_LBL"))),
          useIndex(box.findChild<QCheckBox*>(QStringLiteral("useIndex_CBX"))),
          useSpace(box.findChild<QCheckBox*>(QStringLiteral("useSpace_CBX"))),
          cutNumber(box.findChild<QCheckBox*>(QStringLiteral("cutNumber_CBX")))
    {
        box.show();
    }
    // Types into a field as the user does; the box answers queued.
    static void type(QLineEdit* edit, const QString& text)
    {
        QTest::keyClicks(edit, text);
        QCoreApplication::processEvents();
    }
    static void clear(QLineEdit* edit)
    {
        // Selecting and deleting by key counts as an edit by the user. QLineEdit::clear() would
        // change the text without sending textEdited.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    static void click(QCheckBox* box)
    {
        // Clicks near the left edge, at half height, where the check mark is. The centre of a wide
        // check box can lie beyond its text, where a click has no effect.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCoreApplication::processEvents();
    }
};
} // namespace

// Trailing digits switch the index on, and a blank before them chooses mode 2 instead of 3.
// Without digits, a start index that is already set does the same, so "Scan" with "05" gives
// "Scan05". A name of digits only, such as "7", leaves the mode at 0.
TEST(RenameOptions, TypedNamesChooseTheModeFromTheirTrailingDigits)
{
    options().setCutNumberAllowed(false);
    struct Case
    {
        const char* typed;
        const char* presetIndex;
        int mode;
        const char* example;
    };
    // In the first row the start index is empty, so the example ends in the blank that mode 2 puts
    // before it.
    const Case cases[] = {
        {"word 0012", "", 2, "/in/word 0012 "},
        {"word0012", "", 3, "/in/word0012"},
        {"Scan", "", 0, "/in/photo.tif"},
        {"Scan", "05", 3, "/in/Scan05"},
        {"Scan 12", "05", 2, "/in/Scan 12 05"},
        {"7", "", 0, "/in/photo.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Box b;
        b.box.setExampleSource(QStringLiteral("/in/photo.tif"));
        // Mode 0 with an index fills the index field without switching the index on, so the typed
        // name is what changes the mode.
        if (*c.presetIndex) ASSERT_TRUE(b.box.applyScheme(0, QString(), QString::fromLatin1(c.presetIndex)));
        Box::type(b.name, QString::fromLatin1(c.typed));
        EXPECT_EQ(b.box.mode(), c.mode);
        EXPECT_EQ(b.box.scheme().mode(), c.mode);
        EXPECT_EQ(b.name->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(b.example->text(), QString::fromLatin1(c.example));
        EXPECT_EQ(b.useIndex->isChecked(), c.mode != 0);
        EXPECT_EQ(b.useSpace->isChecked(), c.mode == 2);
        // Cutting numbers makes sense only with an index, so its check box is enabled only while
        // the index is on.
        EXPECT_EQ(b.cutNumber->isEnabled(), c.mode != 0);
    }
}

TEST(RenameOptions, CuttingNumbersShowsTheNameWithoutItsDigitsAndSwitchesTheIndexOn)
{
    // The choice is read from the shared options, so it is set before the box is created.
    options().setCutNumberAllowed(false);
    Box b;
    b.box.setExampleSource(QStringLiteral("/in/photo.tif"));
    ASSERT_TRUE(b.box.applyScheme(0, QString(), QStringLiteral("01")));
    Box::type(b.name, QStringLiteral("Scan 12"));
    ASSERT_EQ(b.box.mode(), 2);
    // The typed "Scan 12" loses its number and the blank before it, and the start index takes
    // their place: "Scan 01".
    Box::click(b.cutNumber);
    EXPECT_TRUE(options().getCutNumberAllowed()) << "the choice is remembered";
    EXPECT_EQ(b.name->text(), QStringLiteral("Scan"));
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan 01"));

    // With the index off the box is disabled; the slot itself still turns the index on.
    Box::click(b.useIndex);
    EXPECT_EQ(b.box.mode(), 0);
    EXPECT_FALSE(b.cutNumber->isEnabled());
    // The typed name was kept in full while it was shown cut, so it comes back once the index is
    // off.
    EXPECT_EQ(b.name->text(), QStringLiteral("Scan 12"));
    // Called directly because the disabled check box would not react to a click. The index comes
    // back in mode 3, without the blank.
    b.box.slotCutImageNameNumberChanged(true);
    EXPECT_EQ(b.box.mode(), 3);
    EXPECT_TRUE(b.useIndex->isChecked());
    options().setCutNumberAllowed(false);
}

TEST(RenameOptions, TheStartIndexTakesOneToEightDigitsAndDrivesIndexActive)
{
    Box b;
    b.box.setExampleSource(QStringLiteral("/in/photo.tif"));
    Box::type(b.name, QStringLiteral("Scan"));
    ASSERT_EQ(b.box.mode(), 0);
    // The minus and the blank are refused, the digits 1 to 8 fill the field, and the 9 no longer
    // fits. Typing an index also switches the mode from 0 to 3.
    Box::type(b.index, QStringLiteral("-12345678 9"));
    EXPECT_EQ(b.index->text(), QStringLiteral("12345678")) << "minus, blank and a ninth digit refused";
    EXPECT_TRUE(b.useIndex->isChecked());
    EXPECT_EQ(b.box.mode(), 3);
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan12345678"));

    // Emptying the field switches the index off, and the next digit switches it on again.
    Box::clear(b.index);
    EXPECT_FALSE(b.useIndex->isChecked());
    EXPECT_EQ(b.box.mode(), 0);
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/photo.tif")) << "mode 0 keeps the source's name in its folder";
    Box::type(b.index, QStringLiteral("3"));
    EXPECT_TRUE(b.useIndex->isChecked());
    Box::click(b.useSpace);
    EXPECT_EQ(b.box.mode(), 2);
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan 3"));
}

TEST(RenameOptions, NamesThatCannotBeFileNamesAndNegativeIndexesAreRefused)
{
    Box b;
    b.box.setExampleSource(QStringLiteral("/in/photo.tif"));
    // The typed text is a:b/c\d, as the doubled backslash is a single character. The three
    // separators are dropped one by one while the letters go through.
    Box::type(b.name, QStringLiteral("a:b/c\\d"));
    EXPECT_EQ(b.name->text(), QStringLiteral("abcd")) << "the name field refuses separators and colons";

    // A valid scheme to begin with. The refused calls below must leave its mode, name, index and
    // example as they are.
    ASSERT_TRUE(b.box.applyScheme(2, QStringLiteral("Scan"), QStringLiteral("0009")));
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan 0009"));
    struct Case
    {
        const char* name;
        const char* index;
        const char* error;
    };
    const Case cases[] = {
        {"Scan", "-1", "The given startIndex value (-1) is out of bound (0..)"},
        {"../up", "1", "The given baseName value (../up) is not a valid file name"},
        {"c:x", "1", "The given baseName value (c:x) is not a valid file name"},
    };
    for (const Case& c : cases) {
        // A refused scheme is refused as a whole: with "-1" the valid name "Scan" and mode 3 are
        // not taken over either, and the reason can be read from lastError().
        EXPECT_FALSE(b.box.applyScheme(3, QString::fromLatin1(c.name), QString::fromLatin1(c.index))) << c.name;
        EXPECT_EQ(b.box.lastError(), QString::fromLatin1(c.error));
        EXPECT_EQ(b.box.scheme().mode(), 2);
        EXPECT_EQ(b.box.scheme().baseName(), QStringLiteral("Scan"));
        EXPECT_EQ(b.box.scheme().startIndex(), QStringLiteral("0009"));
        EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan 0009")) << "no example outside the source's folder";
    }
    // A name set from outside that cannot be a file name changes the scheme no more than typing.
    b.box.setBaseName(QStringLiteral("x/../../etc"));
    EXPECT_EQ(b.box.scheme().baseName(), QStringLiteral("Scan"));
    EXPECT_EQ(b.example->text(), QStringLiteral("/in/Scan 0009"));
}

TEST(RenameOptions, AdvancingKeepsTheWidthAndSchemesFromOutsideKeepTheirName)
{
    Box b;
    b.box.setScheme(CqvRenameScheme(2, QStringLiteral("Hot"), QStringLiteral("0009")));
    // With true as second argument the index is advanced by one: 0009 becomes 0010 and keeps its
    // four digits.
    b.box.setStartIndex(QStringLiteral("0009"), true);
    EXPECT_EQ(b.index->text(), QStringLiteral("0010"));
    EXPECT_EQ(b.example->text(), QStringLiteral("Hot 0010")) << "no folder in the source: the base name";
    // Off and on again keeps the name "Hot", though it was never typed, but the index returns in
    // mode 3 and not in the mode 2 it started with.
    Box::click(b.useIndex);
    EXPECT_EQ(b.name->text(), QStringLiteral("Hot"));
    Box::click(b.useIndex);
    EXPECT_EQ(b.box.scheme().baseName(), QStringLiteral("Hot"));
    EXPECT_EQ(b.box.mode(), 3);
}

TEST(RenameOptions, TheColourServersBoxHasNoSelectionRowAndNoGreyStyle)
{
    for (bool server : {false, true}) {
        Box b(server);
        // isVisible() is true only if the parents are shown too, which the helper's constructor
        // has taken care of.
        EXPECT_EQ(b.box.findChild<QCheckBox*>(QStringLiteral("selection_CBX"))->isVisible(), !server);
        EXPECT_EQ(b.box.findChild<QLabel*>(QStringLiteral("selection_LBL"))->isVisible(), !server);
        EXPECT_EQ(b.box.styleSheet().isEmpty(), server);
        // Connected after the box is built, so signals sent during construction are not counted.
        QSignalSpy spy(&b.box, &CqvRenameOptions::signalValueChanged);
        Box::type(b.name, QStringLiteral("ab"));
        Box::click(b.useIndex);
        // Two typed letters and one click give at least three signals; more are allowed, as one
        // action may change several values.
        EXPECT_GE(spy.count(), 3);
    }
    options().setCutNumberAllowed(false);
}
