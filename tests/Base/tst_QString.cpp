/*
 * Checks the string class and its free helper functions: finding tokens, reading numbers, URL
 * encoding, editing and splitting file paths. Most tests walk a table of inputs and expected
 * results, and many of the rows record edge cases that callers may depend on, such as separators
 * at the start, cut-off escapes or names without a dot. Results are mostly turned into plain
 * strings first, so that the comparison does not rest on the class under test.
 */
#include "Base/qvQString.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

TEST(QString, FindTokenTable)
{
    struct Case
    {
        QString text;
        int n;
        bool found;
        QString token;
    };
    // Blanks and tabs separate tokens, a line feed does not. A run of separators between tokens
    // counts as one, but one at the very start leaves an empty token 0 that is reported as not
    // found, so in " 5" the 5 is token 1. A separator at the end begins no further token.
    const Case cases[] = {
        {"", 0, false, ""},
        {"", 3, false, ""},
        {"5 10 ", 0, true, "5"},
        {"5 10 ", 1, true, "10"},
        {"5 10 ", 2, false, ""},
        {"5  10", 1, true, "10"},
        {" 5", 0, false, ""},
        {" 5", 1, true, "5"},
        {"a\tb", 1, true, "b"},
        {"\ta", 0, false, ""},
        {"\ta", 1, true, "a"},
        {"a\nb c", 0, true, "a\nb"},
        {"x \t y", 1, true, "y"},
        {"one", 0, true, "one"},
        {"one", 1, false, ""},
    };
    for (const Case& c : cases) {
        const CqvQString s(c.text);
        // Both positions start at a value that no found token here has as its bounds, so a call
        // that leaves them untouched is noticed.
        int start = 7;
        int end = 7;
        EXPECT_EQ(s.findToken(c.n, start, end), c.found) << c.text.toStdString() << " #" << c.n;
        EXPECT_EQ(s.token(c.n).toQString(), c.token) << c.text.toStdString() << " #" << c.n;
        // The end position is inclusive: token 1 of "5 10 " runs from 2 to 3, which makes a length
        // of 3 - 2 + 1 = 2.
        if (c.found) EXPECT_EQ(s.toQString().mid(start, end - start + 1), c.token);
    }
    int start = 7;
    int end = 7;
    CqvQString().findToken(0, start, end);
    // For an empty string the pair 0 and -1 gives the length 0 by the same formula.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, -1);
}

TEST(QString, NumbersOfTextAndTokens)
{
    struct Case
    {
        const char* text;
        int n;
        qlonglong expected;
    };
    // -1 reads the whole text, blanks around it ignored; 0 and up read that token. Missing tokens
    // and text that is no decimal number give 0, so a caller cannot tell them from a real 0.
    const Case cases[] = {{"12 ", -1, 12}, {"x 12", 0, 0}, {"x 12", 1, 12}, {"x 12", 2, 0}, {" 7 ", -1, 7},
        {"0x10", -1, 0}, {"-3 4", 0, -3}, {"", -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CqvQString(c.text).toInt(c.n), c.expected) << c.text << " #" << c.n;
        EXPECT_EQ(CqvQString(c.text).toLongLong(c.n), c.expected) << c.text << " #" << c.n;
    }
    // The largest unsigned 64-bit value, which a detour through a signed or floating type would
    // spoil.
    EXPECT_EQ(CqvQString("18446744073709551615 ").toULongLong(0), 18446744073709551615ull);
    EXPECT_DOUBLE_EQ(CqvQString("a 1.5e+00 ").toDouble(1), 1.5);
    EXPECT_FLOAT_EQ(CqvQString("2.25").toFloat(), 2.25f);
    // C locale whatever the user's locale: a comma is not a decimal point.
    EXPECT_EQ(CqvQString("1,5").toDouble(), 0.0);
}

TEST(QString, UrlEncodingTable)
{
    struct Case
    {
        QString plain;
        QString encoded;
    };
    // Blank, line feed, U+0000 and the listed punctuation become "%" with two lower-case hex
    // digits. Tab, carriage return and letters beyond ASCII stay as they are.
    const Case cases[] = {
        {"a b;c", "a%20b%3bc"},
        {"\n%&,:;<>\\{} ", "%0a%25%26%2c%3a%3b%3c%3e%5c%7b%7d%20"},
        {"tab\tcr\r", "tab\tcr\r"},
        {QString::fromUtf8("\xce\xb1\xe4\xb8\xad"), QString::fromUtf8("\xce\xb1\xe4\xb8\xad")},
        {QString(QChar(0)) + "x", "%00x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CqvQString(c.plain).toUrlEncoded().toQString(), c.encoded);
        // Decoding trims trailing blanks and line feeds.
        EXPECT_EQ(
            CqvQString(c.encoded).toUrlDecoded().toQString(), CqvQString(c.plain).trimRight().toQString());
    }
}

TEST(QString, UrlDecodingEdges)
{
    struct Case
    {
        QString encoded;
        QString decoded;
    };
    // An escape takes at most two digits, so "%41BC" is "A" followed by "BC". With one digit
    // before the end its value is that digit. In "%4xY" the x takes the place of the second digit
    // and is swallowed. An unescaped U+0000 ends the text, whereas "%00" decodes to the character.
    const Case cases[] = {
        {"ab ", "ab"},
        {"ab%20", "ab"},
        {"x%4", QString("x") + QChar(4)},
        {"%41BC", "ABC"},
        {"%4a%4A", "JJ"},
        {"%4xY", QString(QChar(4)) + "Y"},
        {QString("ab") + QChar(0) + "cd", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(CqvQString(c.encoded).toUrlDecoded().toQString(), c.decoded);

    // A "%" at the very end ends the text with a diagnostic on standard output.
    std::fflush(stdout);
    // The flush just before keeps output still waiting in the buffer out of the captured text.
    testing::internal::CaptureStdout();
    const QString cut = CqvQString("x%").toUrlDecoded().toQString();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(cut, "x");
    EXPECT_NE(out.find("XML parsing error: i+2>size"), std::string::npos) << out;
}

TEST(QString, TrimRightLatin1AndEditing)
{
    // Only blanks and line feeds are trimmed; a tab or carriage return stops it.
    EXPECT_EQ(CqvQString("a \n \n").trimRight().toQString(), "a");
    EXPECT_EQ(CqvQString("a\t").trimRight().toQString(), "a\t");
    EXPECT_EQ(CqvQString("a\r\n").trimRight().toQString(), "a\r");
    // U+0000 and characters outside Latin-1 become "_", while U+00E9 fits and keeps its single
    // byte.
    EXPECT_EQ(CqvQString(QString::fromUtf8("x\xce\xb1y") + QChar(0) + QChar(0xE9)).toLatin1Name(),
        QByteArray("x_y_\xE9"));

    CqvQString s("abcdef");
    EXPECT_EQ(s.mid(1, 3).toQString(), "bcd");
    // A length of 0 means up to the end, unlike QString::mid, which would give an empty string.
    EXPECT_EQ(s.mid(2, 0).toQString(), "cdef");
    EXPECT_EQ(s.left(2).toQString(), "ab");
    EXPECT_EQ(s.right(2).toQString(), "ef");
    // The inserted text's own length decides, not this string's.
    EXPECT_FALSE(s.insertIfLength("-", 6, 2));
    EXPECT_FALSE(s.insertIfLength("--", 1, 2));
    EXPECT_EQ(s.toQString(), "abcdef");
    // The first number is the length the inserted text must have, the second the index it goes to:
    // "-" has length 1 and lands before the c.
    EXPECT_TRUE(s.insertIfLength("-", 1, 2));
    EXPECT_EQ(s.toQString(), "ab-cdef");
    s.replace('c', 'C');
    s.makeUpper();
    EXPECT_EQ(s.toQString(), "AB-CDEF");
    s[0] = QChar('z');
    s += 'x';
    s += "\xc3\xa9";
    EXPECT_EQ(s.toStdString(), "zB-CDEFx\xc3\xa9");
    EXPECT_TRUE(CqvQString("Abc").startsWith("ab", Qt::CaseInsensitive));
    EXPECT_FALSE(CqvQString("Abc").startsWith("ab"));
    // Sixteen digits after the point make seventeen significant ones, enough to read any double
    // back exactly.
    EXPECT_EQ(CqvQString().setNum(1.5, 'e', 16).toQString(), "1.5000000000000000e+00");
    EXPECT_EQ(CqvQString().setNum(qlonglong(-12)).toQString(), "-12");
    EXPECT_EQ(CqvQString().setNum(18446744073709551615ull).toQString(), "18446744073709551615");
    EXPECT_EQ(CqvQString().sprintf("%s-%03d", "\xc3\xa9", 7).toQString(), QString::fromUtf8("\xc3\xa9-007"));
    EXPECT_EQ(CqvQString(static_cast<const char*>(nullptr)).length(), 0);
    EXPECT_EQ(CqvQString(CqvQString("ab"), "cd").toQString(), "abcd");
    EXPECT_EQ(CqvQString::fromFilePath("file:/tmp/x").toQString(), "/tmp/x");
    EXPECT_EQ(stripFilePrefix("file:C"), "C");
    // only the conditional form keeps a text without the prefix whole
    EXPECT_EQ(plainFilePath("file:/tmp/x"), "/tmp/x");
    EXPECT_EQ(plainFilePath("/tmp/x"), "/tmp/x");
    EXPECT_EQ(plainFilePath("file:"), "");
    EXPECT_TRUE(CqvQString("b") < CqvQString("ba"));
    // Comparison goes by character code, so the capital B (66) sorts before a (97).
    EXPECT_TRUE(CqvQString("B") < CqvQString("a"));
}

TEST(QString, SplitFilePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder comes back in canonical form, so the expected path needs its symbolic links
    // resolved too.
    const QString canonical = QDir(dir.path()).canonicalPath();
    QFile(dir.filePath("photo.tif")).open(QIODevice::WriteOnly);

    CqvQString folder;
    CqvQString base;
    CqvQString suffix("unchanged");
    // The "file:" prefix is carried over to the folder, and the suffix includes its dot.
    splitFilePath(CqvQString("file:" + dir.filePath("photo.tif")), &folder, &base, &suffix);
    EXPECT_EQ(folder.toQString(), "file:" + canonical);
    EXPECT_EQ(base.toQString(), "photo");
    EXPECT_EQ(suffix.toQString(), ".tif");

    splitFilePath(CqvQString(dir.filePath("archive.tar.gz")), &folder, &base, &suffix);
    EXPECT_EQ(folder.toQString(), ""); // the file does not exist
    // Base and suffix come from the text alone, split at the last dot, so they are given even for
    // a file that does not exist.
    EXPECT_EQ(base.toQString(), "archive.tar");
    EXPECT_EQ(suffix.toQString(), ".gz");

    suffix = "kept";
    // A null pointer skips that part. Without a dot the suffix is left untouched, so a caller must
    // set it beforehand.
    CqvQString("README").splitFilePath(nullptr, &base, &suffix);
    EXPECT_EQ(base.toQString(), "README");
    EXPECT_EQ(suffix.toQString(), "kept");
}
