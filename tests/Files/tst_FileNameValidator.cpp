/*
 * Checks what CqvFileNameValidator lets into a line edit, by sending key events to a real
 * QLineEdit and comparing the text that remains. Where the edit does not show the validator's
 * answer, validate is called directly. Captured log lines show how often a refusal is reported.
 */
#include "Files/qvFileNameValidator.h"
#include "qvTestLog.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace {
// A line edit with the validator, as the frame editor and the renaming options set it up:
// created without a parent and handed to the edit.
struct SqvNameEdit {
    QLineEdit edit;
    // A line edit does not own its validator. The setParent call below makes the edit delete it,
    // so no destructor is needed here.
    CqvFileNameValidator* validator = new CqvFileNameValidator;

    SqvNameEdit()
    {
        validator->setParent(&edit);
        edit.setValidator(validator);
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
    }
};

// Counts lines that contain the text, not the occurrences within a line.
int countLines(const QStringList& lines, const QString& text)
{
    int n = 0;
    for (const QString& line : lines) n += line.contains(text) ? 1 : 0;
    return n;
}
} // namespace

TEST(FileNameValidator, TypedTextKeepsOnlyWhatCanBeAName)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"a:", "a"},
        {"scan_01", "scan_01"},
        {"ab/c", "abc"},
        {"x\\y", "xy"},
        {"/", ""},
        {"Dia 12 (2).tif", "Dia 12 (2).tif"},
    };
    // Keys are checked one at a time, so a refused one leaves the text as it was and typing goes
    // on: in "ab/c" only the slash is lost.
    for (const Case& c : cases) {
        SqvNameEdit name;
        QTest::keyClicks(&name.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(name.edit.text(), QString::fromLatin1(c.kept)) << c.typed;
    }
}

TEST(FileNameValidator, TwoHundredCharactersAndNoMore)
{
    SqvNameEdit name;
    QTest::keyClicks(&name.edit, QString(200, QLatin1Char('n')));
    EXPECT_EQ(name.edit.text().size(), 200);
    EXPECT_TRUE(name.edit.hasAcceptableInput());
    // The capture starts after the 200 accepted keys, so it holds only what the 201st causes.
    CqvLogCapture log;
    QTest::keyClicks(&name.edit, QStringLiteral("m"));
    EXPECT_EQ(name.edit.text(), QString(200, QLatin1Char('n')));
    EXPECT_EQ(countLines(log.lines(), QStringLiteral("filename bigger than 200 characters")), 1);
}

TEST(FileNameValidator, ClearingIsAllowedAndAPastedPathIsRefusedWhole)
{
    SqvNameEdit name;
    QTest::keyClicks(&name.edit, QStringLiteral("film"));
    name.edit.selectAll();
    QTest::keyClick(&name.edit, Qt::Key_Backspace);
    EXPECT_EQ(name.edit.text(), QString());
    int position = 0;
    QString empty;
    // Empty text is Intermediate rather than Invalid; otherwise the edit would not let the user
    // delete the last character.
    EXPECT_EQ(name.validator->validate(empty, position), QValidator::Intermediate);

    QTest::keyClicks(&name.edit, QStringLiteral("base"));
    // insert brings the whole text to the validator at once, so it is refused as a whole and not
    // filtered like typed keys.
    name.edit.insert(QStringLiteral("C:\\Scans\\roll 4\\frame.tif"));
    EXPECT_EQ(name.edit.text(), QStringLiteral("base"));
}

TEST(FileNameValidator, EachRefusedKeystrokeLogsOnceButALoneSlashNot)
{
    SqvNameEdit name;
    QTest::keyClicks(&name.edit, QStringLiteral("a"));
    CqvLogCapture log;
    QTest::keyClicks(&name.edit, QStringLiteral("::"));
    EXPECT_EQ(name.edit.text(), QStringLiteral("a"));
    EXPECT_EQ(countLines(log.take(), QStringLiteral("filename contains \":\"")), 2);

    QString slash = QStringLiteral("/");
    int position = 1;
    // A lone slash is refused without a log line, and the cursor position passed by reference
    // stays unchanged.
    EXPECT_EQ(name.validator->validate(slash, position), QValidator::Invalid);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(countLines(log.lines(), QStringLiteral("CqvFile::isValidFilename")), 0);
}
