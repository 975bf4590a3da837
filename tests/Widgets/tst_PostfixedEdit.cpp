/*
 * Exercises a line edit that holds a number with an optional unit behind it, and the validator
 * that judges such texts. The first two tests need no focus; the later ones move it between two
 * fields, because leaving the edit is what brings back its last good text. Their fixture processes
 * events after each focus change, so the result is in place before a test looks at it.
 */
#include "Widgets/qvPostfixedEdit.h"

#include <QtCore/QLocale>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using QtAddons::lineedit::PostfixedEdit;
using QtAddons::lineedit::Validator;

namespace {

// validate() takes its text by reference, so a copy goes in and is compared afterwards: a
// validator that cut the unit off in place would fail here.
QValidator::State check(const Validator& validator, const QString& input)
{
    QString text = input;
    int pos = text.size();
    const QValidator::State state = validator.validate(text, pos);
    EXPECT_EQ(text, input) << "the caller's text keeps its postfix";
    return state;
}

struct EditFixture
{
    QWidget window;
    PostfixedEdit* edit = new PostfixedEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    EditFixture()
    {
        other->move(0, 40);
        window.resize(200, 80);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        // Focus starts in the other field, so the first focus(edit) of a test is a real change.
        other->setFocus();
        QApplication::processEvents();
        edit->setPostfix(QStringLiteral("cm"));
    }
    void focus(QWidget* widget)
    {
        widget->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST(PostfixedEdit, ValidatesTheNumberBeforeItsOwnPostfixOnly)
{
    Validator validator(nullptr);
    validator.setPostfix(QStringLiteral("cm"));
    struct Case
    {
        const char* text;
        QValidator::State state;
    };
    // Without a point the whole text counts towards the limit: 123e has four characters and may
    // still become a number, 1234e has five and is refused.
    const Case cases[] = {{"12.5cm", QValidator::Acceptable}, {"12.5", QValidator::Acceptable},
        {"12.5mm", QValidator::Invalid}, {"12.5CM", QValidator::Invalid}, {"-3cm", QValidator::Acceptable},
        {"1e3cm", QValidator::Acceptable}, {"12,5cm", QValidator::Invalid},
        // Intermediate texts stay typeable up to four characters before the point.
        {"", QValidator::Intermediate}, {"-", QValidator::Intermediate}, {"1e", QValidator::Intermediate},
        {"123e", QValidator::Intermediate}, {"1234e", QValidator::Invalid}, {"12345.e", QValidator::Invalid},
        {"12.e", QValidator::Intermediate}};
    for (const Case& c : cases) EXPECT_EQ(check(validator, QString::fromUtf8(c.text)), c.state) << c.text;

    Validator bare(nullptr);
    EXPECT_EQ(check(bare, QStringLiteral("12.5")), QValidator::Acceptable);
    EXPECT_EQ(check(bare, QStringLiteral("12.5cm")), QValidator::Invalid);
}

TEST(PostfixedEdit, NumbersAreReadInTheCLocaleUnderAGermanDesktop)
{
    const QLocale previous;
    // The default locale belongs to the whole process, hence the copy taken first and EXPECT
    // rather than ASSERT below: a failure must not skip the restore.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PostfixedEdit edit;
    edit.setPostfix(QStringLiteral("cm"));
    edit.setText(QString::number(12.5) + QStringLiteral("cm"));
    EXPECT_TRUE(edit.hasAcceptableInput()) << edit.text().toStdString();
    QLocale::setDefault(previous);
}

TEST(PostfixedEdit, LeavingRestoresTheLastGoodText)
{
    EditFixture f;
    f.edit->setText(QStringLiteral("10.0cm"));
    f.focus(f.edit);
    f.edit->selectAll();
    QTest::keyClicks(f.edit, QStringLiteral("-"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("-"));
    QSignalSpy finished(f.edit, &QLineEdit::editingFinished);
    f.focus(f.other);
    EXPECT_EQ(f.edit->text(), QStringLiteral("10.0cm"));
    // Going back to the old text is no finished edit, so listeners hear nothing.
    EXPECT_EQ(finished.size(), 0);

    // An accepted Return becomes the text to go back to. The unit cannot be typed letter by
    // letter: "7c" is no number.
    f.focus(f.edit);
    f.edit->selectAll();
    QTest::keyClicks(f.edit, QStringLiteral("7cm"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("7"));
    QTest::keyClick(f.edit, Qt::Key_Return);
    f.edit->selectAll();
    // 1e is only the start of a number; the field falls back to the 7 that Return accepted, not to
    // 10.0cm.
    QTest::keyClicks(f.edit, QStringLiteral("1e"));
    f.focus(f.other);
    EXPECT_EQ(f.edit->text(), QStringLiteral("7"));
}

TEST(PostfixedEdit, ProgramTextIsNotValidatedAndThePostfixLeavesItAlone)
{
    EditFixture f;
    f.edit->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("abc"));
    EXPECT_FALSE(f.edit->hasAcceptableInput());
    f.focus(f.edit);
    f.focus(f.other);
    EXPECT_EQ(f.edit->text(), QStringLiteral("abc"));
    f.edit->setText(QStringLiteral("5.0cm"));
    // Changing the unit does not convert or rewrite the text already there.
    f.edit->setPostfix(QStringLiteral("in"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("5.0cm"));
    EXPECT_EQ(f.edit->postfix(), QStringLiteral("in"));
    EXPECT_EQ(f.edit->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.edit->contextMenuPolicy(), Qt::NoContextMenu);
}
