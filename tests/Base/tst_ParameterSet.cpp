/*
 * Checks the text that CqvParameterSet keeps for an entry and the way back: setValue turns a typed
 * value into a string, and the getters parse that string again. Numbers and flags become tokens
 * with a blank behind them, plain text is stored as it is, and lists begin with a count that the
 * readers do not trust. A getter leaves the caller's variable alone when the key is absent, but a
 * value that is present and unreadable gives zero, false or an empty list. Nested sets and presets
 * escape their texts so that blanks inside them do not part tokens.
 */
#include "Base/qvDialogItemState.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSCCPreset.h"
#include "Colour/qvProfileICM2.h"

#include "qvTestLog.h"
#include <QtCore/QRect>
#include <QtGui/QColor>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
enum EqvSample : int
{
    // Values with a gap, so that storing a position instead of the number would show.
    EqvSample_A = 1,
    EqvSample_B = 7
};

QString valueOf(const CqvParameterSet& set, const char* key)
{
    // getString leaves v as it is for a missing key, so a missing entry can be told from an empty
    // one.
    QString v = "<absent>";
    set.getString(key, v);
    return v;
}
} // namespace

TEST(ParameterSet, SettersWriteTokenText)
{
    CqvParameterSet set;
    set.setValue("Int", 12);
    set.setValue("Negative", qint64(-5));
    // Does not fit into a signed 64-bit number; a detour through one would write "-1 ".
    set.setValue("Unsigned64", std::numeric_limits<quint64>::max());
    set.setValue("Enum", EqvSample_B);
    set.setValue("Bool", true);
    set.setValue("False", false);
    set.setValue("Double", 1.5);
    // 0.25 is exact in binary, so widening the float to double adds no stray digits.
    set.setValue("Float", 0.25f);
    set.setValue("Text", QString("a b"));
    // Two bytes that form one UTF-8 character; the set must decode them rather than take each byte
    // for a character.
    set.setValue("Bytes", QByteArray("\xc3\xa9"));
    set.setValue("Color", QColor(1, 2, 3, 4));
    set.setValue("Rect", QRect(5, 6, 70, 80));
    set.setValue("Points", QVector<QPoint> {{10, 20}, {30, 40}});

    // Text and bytes get no blank at the end, the other types do. The point list starts with its
    // count: 2, then x and y of each point.
    const struct
    {
        const char* key;
        QString value;
    } expected[] = {
        {"Int", "12 "},
        {"Negative", "-5 "},
        {"Unsigned64", "18446744073709551615 "},
        {"Enum", "7 "},
        {"Bool", "TRUE "},
        {"False", "FALSE "},
        {"Double", "1.5000000000000000e+00 "},
        {"Float", "2.5000000000000000e-01 "},
        {"Text", "a b"},
        {"Bytes", QString::fromUtf8("\xc3\xa9")},
        {"Color", "1 2 3 4 "},
        {"Rect", "5 6 70 80 "},
        {"Points", "2 10 20 30 40 "},
    };
    for (const auto& e : expected) EXPECT_EQ(valueOf(set, e.key), e.value) << e.key;
    // Each setter made one entry and no helper entries beside it.
    EXPECT_EQ(set.size(), int(std::size(expected)));
}

// A double's token is its 17-digit e form whichever road writes it: whole numbers (written
// digit by digit up to 10^15) and every other value (through the double conversion).
TEST(ParameterSet, DoubleTokensAreTheSeventeenDigitExponentForm)
{
    // Includes what the digit-by-digit road could get wrong: the sign of -0.0, the numbers around
    // 1e15 where the roads part, and infinity and NaN, which have no digits.
    std::vector<double> values {0.0, -0.0, 1.0, -1.0, 0.5, -0.25, 1.5, 1e-300, 123.456, 1.0 / 3.0, 1e15, -1e15,
        1e15 - 1, -(1e15 - 1), 123456789012345.0, 999999999999999.0, 9007199254740992.0, 1e300, -1e300,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 2147483647.0, -2147483648.0, 4294967295.0, 65535.0, -32768.0};
    for (int v = -32768; v <= 32767; ++v) values.push_back(double(v));
    // Neighbours of each power of ten, where the number of digits changes. For p = 1000 these are
    // 999, 1000, 1001 and 1000.5, and the same four with a minus sign.
    for (double p = 1.0; p <= 1e15; p *= 10.0)
        for (double v : {p - 1.0, p, p + 1.0, p + 0.5, -p + 1.0, -p, -p - 1.0, -p - 0.5}) values.push_back(v);
    // Qt's own conversion is the reference: one digit before the point and 16 after it, so 123
    // becomes "1.2300000000000000e+02 ".
    for (double v : values)
        EXPECT_EQ(doubleToValueString(v).toQString(), QString::number(v, 'e', 16) + QLatin1Char(' ')) << v;
}

TEST(ParameterSet, GettersReadTokenZeroAndKeepDefaultsForAbsentKeys)
{
    // Token 0 ends at the first blank or tab, so " 9" begins with an empty token and reads as 0.
    // 4294967299 is 2^32 + 3, which leaves 3.
    struct IntCase
    {
        QString value;
        int expected;
    };
    // A fraction is no integer, tabs part tokens as blanks do, and a number beyond 32 bits keeps
    // its low 32 bits.
    const IntCase ints[] = {{"12 ", 12}, {"12", 12}, {"", 0}, {"x", 0}, {"3 4", 3}, {" 9", 0}, {"3.5", 0},
        {"3\t4", 3}, {"\t7", 0}, {"-12 ", -12}, {"4294967299 ", 3}};
    for (const IntCase& c : ints) {
        CqvParameterSet set;
        set.setValue("K", c.value);
        // No case expects -1, so a getter that left v untouched would be noticed.
        int v = -1;
        set.getValue("K", v);
        EXPECT_EQ(v, c.expected) << c.value.toStdString();
    }
    struct BoolCase
    {
        QString value;
        bool expected;
    };
    // Just the token "TRUE" in capitals is true; "true" and "1" are not.
    const BoolCase bools[] = {{"TRUE", true}, {"TRUE ", true}, {"true ", false}, {"1 ", false}, {"", false}};
    for (const BoolCase& c : bools) {
        CqvParameterSet set;
        set.setValue("K", c.value);
        // Starts as the opposite of the expected value, so that the getter has to write it.
        bool v = !c.expected;
        set.getValue("K", v);
        EXPECT_EQ(v, c.expected) << c.value.toStdString();
    }

    // Bytes parse as unsigned numbers and keep their low 8 bits; a sign fails that parse.
    const IntCase bytes[] = {{"16", 16}, {"300", 44}, {"-1", 0}, {"18446744073709551615", 255}, {" 7", 0}};
    // 300 is 256 + 44 and gives 44; the largest 64-bit number has all low bits set and gives 255.
    // "-1" fails to parse and gives 0, not 255.
    for (const IntCase& c : bytes) {
        CqvParameterSet set;
        set.setValue("K", c.value);
        unsigned char v = 99;
        set.getValue("K", v);
        EXPECT_EQ(int(v), c.expected) << c.value.toStdString();
    }
    // Integer pairs: two numbers truncated toward zero, a missing token read as 0.
    struct PairCase
    {
        QString value;
        QPair<int, int> expected;
    };
    // "1e300" is too large for an int and reads as 0, yet the second number is still taken.
    const PairCase pairs[] = {{"1200.9 800.2", {1200, 800}}, {"-3.7 5", {-3, 5}}, {"1200", {1200, 0}},
        {"", {0, 0}}, {"1e300 2", {0, 2}}, {"7\t8", {7, 8}}};
    for (const PairCase& c : pairs) {
        CqvParameterSet set;
        set.setValue("K", c.value);
        QPair<int, int> v(-1, -1);
        set.getValue("K", v);
        EXPECT_EQ(v, c.expected) << c.value.toStdString();
    }

    // From here on the key "X" is absent. Each variable holds a value that differs from its type's
    // empty one, so a getter that cleared it would show.
    const CqvParameterSet empty;
    QPair<int, int> pair(4, 5);
    empty.getValue("X", pair);
    EXPECT_EQ(pair, qMakePair(4, 5));
    int i = 41;
    double d = 2.5;
    bool b = true;
    QString s = "default";
    QColor color(9, 9, 9);
    QRect rect(1, 2, 3, 4);
    QVector<QPoint> points {{1, 1}};
    QList<SqvSCCPreset> presets {SqvSCCPreset()};
    QList<SqvDialogItemState> states {SqvDialogItemState()};
    CqvParameterSet nested;
    nested.setValue("keep", 1);
    EqvSample e = EqvSample_B;
    empty.getValue("X", i);
    empty.getValue("X", d);
    empty.getValue("X", b);
    empty.getString("X", s);
    empty.getValue("X", color);
    empty.getValue("X", rect);
    empty.getPointList("X", points);
    empty.getValue("X", presets);
    empty.getValue("X", states);
    empty.getValue("X", nested);
    empty.getValue("X", e);
    EXPECT_EQ(i, 41);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "default");
    EXPECT_EQ(color, QColor(9, 9, 9));
    EXPECT_EQ(rect, QRect(1, 2, 3, 4));
    EXPECT_EQ(points.size(), 1);
    EXPECT_EQ(presets.size(), 1);
    EXPECT_EQ(states.size(), 1);
    EXPECT_TRUE(nested.contains("keep"));
    EXPECT_EQ(e, EqvSample_B);
}

TEST(ParameterSet, TypedValuesRoundTrip)
{
    CqvParameterSet set;
    set.setValue("Double", 0.1);
    // The smallest 64-bit number has no positive counterpart in its type, so parsing the digits
    // first and negating afterwards would overflow.
    set.setValue("Min", std::numeric_limits<qint64>::min());
    set.setValue("Enum", EqvSample_A);
    set.setValue("Color", QColor(250, 128, 0, 17));
    // Stored as x, y, width and height; a negative position and an empty height have to survive.
    set.setValue("Rect", QRect(-5, 6, 70, 0));
    double d = 0;
    qint64 m = 0;
    EqvSample e = EqvSample_B;
    QColor color;
    QRect rect;
    set.getValue("Double", d);
    set.getValue("Min", m);
    set.getValue("Enum", e);
    set.getValue("Color", color);
    set.getValue("Rect", rect);
    EXPECT_EQ(d, 0.1); // 16 digits after the point keep every bit of a double
    EXPECT_EQ(m, std::numeric_limits<qint64>::min());
    EXPECT_EQ(e, EqvSample_A);
    EXPECT_EQ(color, QColor(250, 128, 0, 17));
    EXPECT_EQ(rect, QRect(-5, 6, 70, 0));
}

// getPointList appends to the caller's list: the point (7, 7) stays in front in every case.
TEST(ParameterSet, PointListsAppendAndDistrustTheirCount)
{
    struct Case
    {
        QString value;
        QVector<QPoint> appended;
    };
    // In "1000000000 1 2 3 " the 3 is an x without a y, so just (1, 2) is read. Counts of this
    // size must not be used to reserve memory, and a negative count reads nothing.
    const Case cases[] = {
        {"2 10 20 30 40 ", {{10, 20}, {30, 40}}},
        {"0 ", {}},
        {"", {}},
        {"-3 1 2 ", {}},
        // The count claims more points than are stored: reading stops at the first gap.
        {"1000000000 1 2 3 ", {{1, 2}}},
        {"9223372036854775807 ", {}},
    };
    for (const Case& c : cases) {
        CqvParameterSet set;
        set.setValue("P", c.value);
        QVector<QPoint> points {{7, 7}};
        set.getPointList("P", points);
        EXPECT_EQ(points, (QVector<QPoint> {{7, 7}} + c.appended)) << c.value.toStdString();
    }
}

TEST(ParameterSet, EscapedTokens)
{
    struct Case
    {
        QString plain;
        QString escaped;
    };
    // An escape is "~" with four hex digits: blank is 0020, tab 0009, the tilde itself 007e. An
    // empty text is written as "~NULL", since an empty token could not be seen between blanks; a
    // real "~NULL" has its tilde escaped and so stays different. A line feed does not part tokens
    // and is kept.
    const Case cases[] = {
        {"a~b c", "a~007eb~0020c "},
        {"~NULL", "~007eNULL "},
        {"", "~NULL "},
        {"t\tu", "t~0009u "},
        {QString::fromUtf8("\xce\xb1\n"), QString::fromUtf8("\xce\xb1\n ")},
    };
    for (const Case& c : cases) {
        const CqvQString escaped = escapeValueToken(CqvQString(c.plain));
        EXPECT_EQ(escaped.toQString(), c.escaped);
        EXPECT_EQ(unescapeValueToken(escaped, 0).toQString(), c.plain);
        // The second argument counts tokens from 0, so the escaped text behind "x " is token 1.
        EXPECT_EQ(unescapeValueToken(CqvQString("x " + escaped.toQString()), 1).toQString(), c.plain);
    }
    // An index past the last token gives an empty text.
    EXPECT_EQ(unescapeValueToken(CqvQString("a b"), 5).toQString(), "");
    // Fewer than four digits are accepted: hex 41 is "A", and 4 is the character with code 4.
    EXPECT_EQ(unescapeValueToken(CqvQString("~41~4"), 0).toQString(), QString("A") + QChar(4));
    EXPECT_EQ(unescapeValueToken(CqvQString("~00411"), 0).toQString(), "A1"); // four digits at most
    EXPECT_EQ(unescapeValueToken(CqvQString("a~xy~"), 0).toQString(), "a~xy~"); // not an escape: kept
}

TEST(ParameterSet, NestedSets)
{
    CqvParameterSet inner;
    inner.setValue("A", QString("1 "));
    inner.setValue("B", QString());
    // The count of entries, then key and value in turn. The blank inside "1 " is escaped, and the
    // empty value of B becomes "~NULL".
    EXPECT_EQ(parameterSetToValueString(inner).toQString(), "2 A 1~0020 B ~NULL ");

    CqvParameterSet outer;
    outer.setValue("Inner", inner);
    outer.setValue("Other", 3);
    CqvParameterSet back;
    // Must be gone after the read: a nested set replaces the contents of the target and is not
    // merged into them.
    back.setValue("stale", 1);
    outer.getValue("Inner", back);
    EXPECT_EQ(back, inner);

    // A set nested two levels deep survives as well.
    CqvParameterSet deeper;
    // Each level escapes the one below again, so "~0020" becomes "~007e0020" and is undone step by
    // step on the way back.
    deeper.setValue("Outer", outer);
    CqvParameterSet outerBack;
    deeper.getValue("Outer", outerBack);
    EXPECT_EQ(outerBack, outer);

    // Reading a set from its own entry.
    outer.getValue("Inner", outer);
    // The text being parsed belongs to the set that is replaced, so it must not be cleared before
    // it is read. The entry "Other" is gone.
    EXPECT_EQ(outer, inner);

    struct Case
    {
        QString value;
        int entries;
    };
    const Case cases[] = {
        {"0 ", 0},
        {"", 0},
        {"x", 0},
        // Counts beyond the stored pairs: only whole pairs are read, no empty-key entries.
        {"5 K V ", 1},
        {"3 K V L ", 1},
        {"18446744073709551615 K V ", 1},
    };
    for (const Case& c : cases) {
        CqvParameterSet set;
        // The old entry has to disappear even when the text holds nothing usable, as with "x".
        set.setValue("stale", 1);
        valueStringToParameterSet(CqvQString(c.value), set);
        // In "3 K V L " the key L has no value and is left out, so one pair remains.
        EXPECT_EQ(set.size(), c.entries) << c.value.toStdString();
        EXPECT_FALSE(set.contains("")) << c.value.toStdString();
    }
}

TEST(ParameterSet, SCCPresetAndDialogStateLists)
{
    SqvSCCPreset warm;
    // Blank and tilde in the title make the escaping visible in the stored text.
    warm.title = "warm tone~";
    warm.matrixIndex = 1;
    warm.column = 3;
    const int values[6] = {10, -20, 200, -200, 0, 5};
    std::copy(std::begin(values), std::end(values), warm.values);
    SqvSCCPreset unnamed;
    unnamed.title = "";

    CqvParameterSet set;
    set.setValue("SCCPresets", QList<SqvSCCPreset> {warm, unnamed});
    // Nine tokens for each preset after the count: title, matrixIndex, column and six values. The
    // unnamed preset shows the defaults, -1 for both indexes and zeros.
    EXPECT_EQ(
        valueOf(set, "SCCPresets"), "2 warm~0020tone~007e 1 3 10 -20 200 -200 0 5 ~NULL -1 -1 0 0 0 0 0 0 ");
    QList<SqvSCCPreset> presets {SqvSCCPreset()};
    set.getValue("SCCPresets", presets);
    // One preset was in the list before and two are appended, so the stored ones start at index 1.
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(presets[1], warm);
    EXPECT_EQ(presets[2], unnamed);

    // A count beyond the stored records reads the whole records only.
    set.setValue("SCCPresets", QString("4 a 0 0 1 2 3 4 5 6 b 0 0 1"));
    // Cleared by hand, because the getter appends. Of the two records in the text "b" has four of
    // its nine tokens and is dropped.
    presets.clear();
    set.getValue("SCCPresets", presets);
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].title, "a");

    const SqvDialogItemState picture(
        "Picture settings", false, true, false, true, false, QRect(QPoint(1, 2), QPoint(99, 49)));
    const SqvDialogItemState gradation("Gradation", true, false, true, false, true, QRect());
    set.setValue("PersistentDialogsList", QList<SqvDialogItemState> {picture, gradation});
    // Here tabs part the fields, so the title keeps its blank without an escape. Each record has
    // ten fields, and the rectangle is stored by its corners: 1 2 99 49, or 0 0 -1 -1 for an empty
    // QRect.
    EXPECT_EQ(valueOf(set, "PersistentDialogsList"),
        "2\tPicture settings\t1\t1\t0\t1\t2\t99\t49\t0\t0\tGradation\t0\t0\t1\t0\t0\t-1\t-1\t1\t1\t");
    QList<SqvDialogItemState> states;
    set.getValue("PersistentDialogsList", states);
    EXPECT_EQ(states, (QList<SqvDialogItemState> {picture, gradation}));

    // A field count that does not match the record count is ignored as a whole, also when the
    // count is so large that ten times it does not fit in 64 bits.
    for (const char* count : {"2", "-1", "1844674073709556184", "922337203685477581"}) {
        // The text holds one record of ten fields, which just the count 1 would match.
        // 922337203685477581 times ten is 9223372036854775810, three more than a signed 64-bit
        // number can hold, so the comparison must not rely on that product.
        set.setValue("PersistentDialogsList", QString(count) + "\tA\t1\t1\t0\t1\t2\t99\t49\t0\t0\t");
        states.clear();
        set.getValue("PersistentDialogsList", states);
        EXPECT_TRUE(states.isEmpty()) << count;
    }
}

TEST(ParameterSet, ProfileIsStoredByItsPath)
{
    CqvProfileICM2 fileProfile;
    fileProfile.setFile("file:/usr/share/color/icc/sRGB.icc", false);
    CqvParameterSet set;
    set.setValue("Profile", fileProfile);
    EXPECT_EQ(valueOf(set, "Profile"), "file:/usr/share/color/icc/sRGB.icc");
    CqvProfileICM2 back;
    set.getProfile("Profile", back);
    EXPECT_EQ(back.getFilePath(), "file:/usr/share/color/icc/sRGB.icc");

    const unsigned char bytes[4] = {1, 2, 3, 4};
    CqvProfileICM2 memoryProfile;
    memoryProfile.setFromMemory(bytes, sizeof bytes);
    set.setValue("Memory", memoryProfile);
    // A profile set from memory has no path, so the entry exists but is empty and the bytes are
    // not kept.
    EXPECT_EQ(valueOf(set, "Memory"), "");

    CqvProfileICM2 untouched(back);
    // An absent key leaves the path that was copied from back.
    set.getProfile("Absent", untouched);
    EXPECT_EQ(untouched.getFilePath(), "file:/usr/share/color/icc/sRGB.icc");
}

TEST(ParameterSet, MapOperations)
{
    CqvParameterSet a;
    a.setValue("K1", 1);
    a.setValue("K2", 2);
    a.setValue("K3", 3);
    CqvParameterSet b;
    b.setValue("K2", 2);
    b.setValue("K3", 30);
    b.setValue("K4", 4);
    const CqvParameterSet empty;

    EXPECT_TRUE(a.containsAll(a));
    EXPECT_TRUE(a.containsAll(empty));
    EXPECT_FALSE(empty.containsAll(a));
    // b has K4, which a lacks, and another value for K3.
    EXPECT_FALSE(a.containsAll(b));
    CqvParameterSet sub;
    sub.setValue("K2", 2);
    EXPECT_TRUE(a.containsAll(sub));

    CqvParameterSet mine;
    CqvParameterSet theirs;
    mine.setValue("stale", 1);
    // Reports keys that both sets have with different values, which is K3 alone. K1 and K4 exist
    // on one side and do not count. The first result takes the value of a, the second that of b,
    // and old contents are dropped.
    EXPECT_TRUE(a.getDifferences(b, mine, theirs));
    EXPECT_EQ(mine.size(), 1);
    EXPECT_EQ(valueOf(mine, "K3"), "3 ");
    EXPECT_EQ(valueOf(theirs, "K3"), "30 ");
    // Without differences the results are emptied as well, not left from the call before.
    EXPECT_FALSE(a.getDifferences(a, mine, theirs));
    EXPECT_TRUE(mine.isEmpty());

    CqvParameterSet merged = a;
    // K1 to K4 make four entries; where both sets have the key, the value of b wins.
    merged.merge(b);
    EXPECT_EQ(merged.size(), 4);
    EXPECT_EQ(valueOf(merged, "K3"), "30 ");
    EXPECT_EQ(valueOf(a, "K3"), "3 "); // the copy is independent

    merged.remove("K1");
    // Removing a key that is not there does nothing.
    merged.remove("absent");
    EXPECT_FALSE(merged.contains("K1"));
    // Reading through the index operator creates the missing key with an empty value, so use
    // contains to ask for a key without adding it.
    EXPECT_EQ(merged["New"].toQString(), "");
    EXPECT_TRUE(merged.contains("New"));

    merged = merged; // self-assignment keeps the entries
    EXPECT_EQ(merged.size(), 4);
    // merged held K2, K3, K4 and New, and a held K1 to K3; the sizes change places.
    merged.swap(a);
    EXPECT_EQ(a.size(), 4);
    EXPECT_EQ(merged.size(), 3);

    // Key order is the Qt string order: upper case before lower case, prefixes first.
    CqvParameterSet order;
    for (const char* k : {"b", "B", "ba", "a"}) order.setValue(k, 1);
    QStringList keys;
    for (const auto& entry : order) keys << entry.first.toQString();
    EXPECT_EQ(keys, (QStringList {"B", "a", "b", "ba"}));
}

TEST(ParameterSet, ListsOfNumbersAndFlagsAndPoints)
{
    CqvParameterSet set;
    set.setValue("Floats", std::vector<float> {0.125f, 1.0f});
    set.setValue("Flags", std::vector<bool> {true, false, true});
    set.setValue("Point", QPointF(1.5, -2.25));
    CqvQString text;
    set.getValue("Flags", text);
    EXPECT_EQ(text.toQString(), QStringLiteral("3 TRUE FALSE TRUE "));

    // The old 9 is replaced: number lists overwrite the caller's list, unlike points and presets,
    // which are appended.
    std::vector<float> floats {9.0f};
    set.getValue("Floats", floats);
    EXPECT_EQ(floats, (std::vector<float> {0.125f, 1.0f}));
    std::vector<bool> flags;
    set.getValue("Flags", flags);
    EXPECT_EQ(flags, (std::vector<bool> {true, false, true}));
    QPointF point;
    set.getValue("Point", point);
    EXPECT_EQ(point, QPointF(1.5, -2.25));

    // Doubles: "3 1.0 2.0 3.0" reads back whole; a missing key keeps the caller's list.
    std::vector<double> doubles {7.0};
    set.getValue("Missing", doubles);
    EXPECT_EQ(doubles, std::vector<double> {7.0});
    set.setValue("Doubles", CqvQString("3 1.0 2.0 3.0 "));
    set.getValue("Doubles", doubles);
    EXPECT_EQ(doubles, (std::vector<double> {1.0, 2.0, 3.0}));

    // A count beyond the entries present is cut to them, with a log line; a huge count does
    // not allocate.
    CqvLogCapture log;
    set.setValue("Doubles", CqvQString("2 1.0 "));
    set.getValue("Doubles", doubles);
    EXPECT_EQ(doubles, std::vector<double> {1.0});
    // Sizing a float list by this count would ask for 16 GB; the one number present is read.
    set.setValue("Floats", CqvQString("4000000000 0.5 "));
    set.getValue("Floats", floats);
    EXPECT_EQ(floats, std::vector<float> {0.5f});
    // One log line for each of the two counts that were cut.
    EXPECT_EQ(log.take().size(), 2);
    // A negative count gives an empty list, although a token follows it.
    set.setValue("Flags", CqvQString("-3 TRUE "));
    set.getValue("Flags", flags);
    EXPECT_TRUE(flags.empty());
}
