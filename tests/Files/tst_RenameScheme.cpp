/*
 * Checks how new file names are built from a mode, a base name and a running index, and which
 * names are accepted as a single entry of a folder. A scheme is set as a whole: values that are
 * refused leave an error text and the previous state. The index is kept as text, so its leading
 * zeros survive counting up and down.
 */
#include "Files/qvFileNameRules.h"
#include "Files/qvRenameScheme.h"

#include <gtest/gtest.h>

TEST(RenameScheme, NamesFollowTheModeAndTheSourceFolder)
{
    struct Case
    {
        int mode;
        const char* base;
        const char* index;
        const char* source;
        const char* expected;
    };
    // In mode 0 a bare name is replaced by the base name, while a path is returned as it came.
    // Modes 1 to 3 keep the folder of the source, drop its extension and append the index; mode 2
    // puts a blank between base and index.
    const Case cases[] = {
        {0, "Scan", "07", "bare.tif", "Scan"},
        {0, "Scan", "07", "/in/photo.tif", "/in/photo.tif"},
        {1, "Scan", "07", "/in/photo.tif", "/in/Scan07"},
        {2, "Scan", "07", "photo.tif", "Scan 07"},
        {2, "Scan", "07", "/in/photo.tif", "/in/Scan 07"},
        {3, "Img_", "001", "/a/b/x.jpg", "/a/b/Img_001"},
        // a "\" is an ordinary character of a file name here, not a folder separator
        {1, "Scan", "1", "odd\\name.tif", "Scan1"},
    };
    for (const Case& c : cases) {
        const CqvRenameScheme scheme(c.mode, c.base, c.index);
        EXPECT_TRUE(scheme.errorText().isEmpty()) << c.source;
        EXPECT_EQ(scheme.makeName(c.source).toStdString(), c.expected) << c.mode << " " << c.source;
    }
}

TEST(RenameScheme, TheIndexAdvancesAndStepsBackKeepingItsWidth)
{
    struct Case
    {
        QString index;
        QString next;
    };
    // Twenty nines exceed the range of a 64-bit integer, so this case holds only if the carry is
    // worked out on the digits themselves.
    const QString nines(20, '9');
    // The width grows only when the carry needs it: "0009" gives "0010", "99" gives "100". An
    // empty index and one without digits both go on with "1".
    const Case cases[] = {{"0009", "0010"}, {"000", "001"}, {"99", "100"}, {"", "1"}, {"7", "8"},
        {nines, "1" + QString(20, '0')}, {"abc", "1"}};
    for (const Case& c : cases) {
        CqvRenameScheme scheme(1, "S", c.index);
        scheme.advanceIndex();
        EXPECT_EQ(scheme.startIndex(), c.next) << c.index.toStdString();
    }
    CqvRenameScheme back(2, "S", "0010");
    back.stepBackIndex();
    EXPECT_EQ(back.startIndex(), "0009");
    // Stepping back pads to the old width, so "100" becomes "099" and not "99".
    back.set(2, "S", "100");
    back.stepBackIndex();
    EXPECT_EQ(back.startIndex(), "099");
    // Zero is the lower end; a step back from it changes nothing.
    back.set(2, "S", "000");
    back.stepBackIndex();
    EXPECT_EQ(back.startIndex(), "000");

    // Mode 0 makes names without an index, so neither step touches the stored one.
    CqvRenameScheme none(0, "S", "0009");
    none.advanceIndex();
    none.stepBackIndex();
    EXPECT_EQ(none.startIndex(), "0009");

    CqvRenameScheme series(2, "Scan", "07");
    // The name is built with the current index and only then is the index moved on, so the first
    // name uses "07" itself.
    EXPECT_EQ(series.makeNameAndAdvance("x.tif"), "Scan 07");
    EXPECT_EQ(series.makeNameAndAdvance("x.tif"), "Scan 08");
}

TEST(RenameScheme, RefusedValuesStoreTheirTextAndChangeNothing)
{
    struct Case
    {
        int mode;
        const char* base;
        const char* index;
        const char* error;
    };
    const Case cases[] = {
        {4, "S", "1", "The given renameType value (4) is out of bound (0..3)"},
        {-1, "S", "1", "The given renameType value (-1) is out of bound (0..3)"},
        {1, "S", "-1", "The given startIndex value (-1) is out of bound (0..)"},
        {1, "a/b", "1", "The given baseName value (a/b) is not a valid file name"},
        {1, "../x", "1", "The given baseName value (../x) is not a valid file name"},
    };
    for (const Case& c : cases) {
        CqvRenameScheme scheme(2, "Keep", "05");
        // The three values are taken together or not at all: one that is refused keeps the valid
        // ones from being stored too.
        EXPECT_FALSE(scheme.set(c.mode, c.base, c.index));
        EXPECT_EQ(scheme.errorText().toStdString(), c.error);
        EXPECT_EQ(scheme.mode(), 2);
        EXPECT_EQ(scheme.baseName(), "Keep");
        EXPECT_EQ(scheme.startIndex(), "05");
        // A constructor has no earlier state to keep, so refused values leave the defaults, mode 0
        // and an empty base name, next to the error text.
        const CqvRenameScheme fresh(c.mode, c.base, c.index);
        EXPECT_EQ(fresh.mode(), 0);
        EXPECT_TRUE(fresh.baseName().isEmpty());
        EXPECT_EQ(fresh.errorText().toStdString(), c.error);
    }
    // "-0" is zero, not negative
    EXPECT_TRUE(CqvRenameScheme().set(1, "S", "-0"));
}

TEST(RenameScheme, CopiesAreIndependentOnceOneChanges)
{
    CqvRenameScheme a(1, "S", "01");
    CqvRenameScheme b = a;
    EXPECT_EQ(a, b);
    b.advanceIndex();
    EXPECT_EQ(a.startIndex(), "01");
    EXPECT_EQ(b.startIndex(), "02");
    EXPECT_NE(a, b);
}

TEST(FileNameRules, OnlySingleEntriesOfAFolderAreUsable)
{
    // Two dots are refused only as the whole name; inside a name, as in "a..b", they are ordinary
    // characters.
    for (const char* good : {"Preset", "my preset.v2", "a..b"})
        EXPECT_TRUE(NqvFileNameRules::isUsableName(good)) << good;
    // Refused are the empty name, the two folder entries, separators, control characters and a
    // name of 201 characters.
    for (const QString& bad : {QString(), QString("."), QString(".."), QString("../x"), QString("a/b"),
             QString("tab\there"), QString("new\nline"), QString(201, 'a')})
        EXPECT_FALSE(NqvFileNameRules::isUsableName(bad)) << bad.toStdString();
}
