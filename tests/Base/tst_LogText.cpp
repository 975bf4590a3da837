/*
 * Fixes how NqvLogText makes text fit for the log: quoted sets it in quotation marks, escapes it
 * and cuts it at a given bound, while line leaves it bare, indents what follows a line break and
 * has a fixed bound.
 */
#include "Base/qvLogText.h"

#include <gtest/gtest.h>

TEST(LogText, QuotedEscapesAndBounds)
{
    struct Case
    {
        QString text;
        // Counts characters of the source, not of the escaped result. With 3, "abcdefgh" keeps
        // "abc", and the note about the other 5 stands outside the quotes.
        int bound;
        QString expected;
    };
    // In the last case "ab" and one emoji make four UTF-16 units. A cut at 3 would fall inside the
    // pair, so it moves back to 2 and 2 are reported missing.
    const Case cases[] = {
        {"plain name", 256, "\"plain name\""},
        {"", 256, "\"\""},
        {"two\nlines\r", 256, "\"two\\nlines\\r\""},
        {"esc\x1b[31mred\x7f", 256, "\"esc\\x1b[31mred\\x7f\""},
        {"say \"hi\" \\ there", 256, "\"say \\\"hi\\\" \\\\ there\""},
        {QString("sep") + QChar(0x2028) + QChar(0x85), 256, "\"sep\\u2028\\x85\""},
        {"abcdefgh", 3, "\"abc\" \u2026 (5 more)"},
        {QString(1000000, 'n'), 256, "\"" + QString(256, 'n') + "\" \u2026 (999744 more)"},
        // A surrogate pair is never split.
        {"ab" + QString::fromUtf8("\xF0\x9F\x98\x80"), 3, "\"ab\" \u2026 (2 more)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NqvLogText::quoted(c.text, c.bound), c.expected) << c.text.toStdString();
}

TEST(LogText, LineIndentsBreaksEscapesControlsAndIsBounded)
{
    // Tab stays, carriage return becomes visible text, and the line feed stays a break with four
    // blanks after it.
    EXPECT_EQ(NqvLogText::line("a\tb\r\nc\x1b"), "a\tb\\r\n    c\\x1b");
    const QString huge(NqvLogText::kLineCharacters + 10, 'z');
    EXPECT_EQ(NqvLogText::line(huge), QString(NqvLogText::kLineCharacters, 'z') + "\u2026 (10 more)");
}
