/*
 * These tests cover a line edit for numbers that shows a value multiplied by a scale and reports
 * typed text divided by it. Values set by the program go through slotPrintValue() and are not
 * reported back, while typed keys pass a validator and are reported one by one. The undo and redo
 * keys are left to the window's menu actions, so the edit's own history must stay untouched, with
 * or without a menu bar.
 */
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvWidgetHelpers.h"
#include "qvWidgetTestSupport.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QRegExpValidator>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

TEST(FloatEdit, showsScaledValuesWithTrimmedDecimals)
{
    struct Case
    {
        double scale;
        int decimals;
        double value;
        const char* shown;
    };
    // The value is scaled, rounded to the decimals, then stripped of trailing zeros: 0.255 * 100
    // shows 25.5, 7.6 without decimals shows 8, and 0.0001 with three decimals shows 0. Only zeros
    // after the point are dropped, so 100 stays 100.
    const Case cases[] = {{1, 3, 12.5, "12.5"}, {1, 3, 12, "12"}, {1, 3, 0.0001, "0"}, {100, 1, 0.255, "25.5"},
        {1, 0, 7.6, "8"}, {1, 2, 100, "100"}, {0.5, 2, 3, "1.5"}};
    for (const Case& c : cases) {
        CqvFloatEdit edit;
        edit.slotSetScale(c.scale);
        edit.setDecimals(c.decimals);
        edit.slotPrintValue(c.value);
        EXPECT_EQ(edit.text(), QLatin1String(c.shown)) << c.value << " scale " << c.scale;
    }
}

TEST(FloatEdit, keepsATextThatAlreadyShowsTheValueAndIgnoresBadSettings)
{
    CqvFloatEdit edit;
    edit.setDecimals(2);
    edit.setText(QStringLiteral("25.50"));
    // The text is compared as a number: 25.50 equals 25.5, so it is not rewritten to the trimmed
    // form. The second argument selects the text.
    edit.slotPrintValue(25.5, true);
    EXPECT_EQ(edit.text(), QLatin1String("25.50"));
    EXPECT_EQ(edit.selectedText(), QLatin1String("25.50"));
    edit.slotPrintValue(25.25);
    EXPECT_EQ(edit.text(), QLatin1String("25.25"));

    // A negative number of decimals and a scale of 0 are refused and the former settings stay. A
    // scale of 0 could not be divided by when typed text is reported.
    edit.setDecimals(-1);
    EXPECT_EQ(edit.decimals(), 2);
    edit.slotSetScale(0);
    EXPECT_EQ(edit.scale(), 1.0);
    // The allowed range is stored and not applied.
    edit.slotSetAllowedRange(0, 10);
    edit.slotPrintValue(50);
    EXPECT_EQ(edit.text(), QLatin1String("50"));
    // Changes only the upper bound; the lower one keeps its 0.
    edit.slotSetAllowedMax(20);
    EXPECT_EQ(edit.allowedMinimum(), 0.0);
    EXPECT_EQ(edit.allowedMaximum(), 20.0);
}

TEST(FloatEdit, typedNumbersAreReportedDividedByTheScale)
{
    CqvFloatEdit edit;
    edit.slotSetScale(100);
    edit.setDecimals(1);
    QSignalSpy values(&edit, &CqvFloatEdit::signalValueChanged);
    QTest::keyClicks(&edit, QStringLiteral("30"));
    // One report per key: after "3" the value is 3 / 100 = 0.03, after "30" it is 0.3.
    ASSERT_EQ(values.size(), 2);
    EXPECT_DOUBLE_EQ(values.at(0).at(0).toDouble(), 0.03);
    EXPECT_DOUBLE_EQ(values.at(1).at(0).toDouble(), 0.3);
    // The validator takes no sign and no letters.
    QTest::keyClicks(&edit, QStringLiteral("-x"));
    EXPECT_EQ(edit.text(), QLatin1String("30"));
    EXPECT_EQ(values.size(), 2);
    // A program's text is no edit.
    edit.slotPrintValue(0.5);
    EXPECT_EQ(values.size(), 2);
}

TEST(FloatEdit, reportsEveryButtonPress)
{
    CqvFloatEdit edit;
    QSignalSpy clicks(&edit, &CqvFloatEdit::signalClicked);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::mouseClick(&edit, Qt::RightButton);
    EXPECT_EQ(clicks.size(), 2);
}

TEST(FloatEdit, undoAndRedoKeysAreTheShortcutsOfTheProgramsHistory)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool shortcut;
    };
    // The modifiers must match exactly. Shift turns Ctrl+Z into redo, but Ctrl+Shift+Y is no
    // shortcut, and an added Alt rules the key out.
    const Case cases[] = {{Qt::Key_Z, Qt::ControlModifier, true}, {Qt::Key_Y, Qt::ControlModifier, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true}, {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, false}, {Qt::Key_Z, Qt::NoModifier, false},
        {Qt::Key_X, Qt::ControlModifier, false}, {Qt::Key_Z, Qt::ShiftModifier, false}};
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(isUndoRedoShortcut(&event), c.shortcut) << c.key << " " << int(c.modifiers);
    }
    EXPECT_FALSE(isUndoRedoShortcut(nullptr));
}

TEST(FloatEdit, ctrlZTriggersTheWindowsUndoActionAndCtrlAltZDoesNot)
{
    SqvUndoWindow undoWindow;
    auto* edit = new CqvFloatEdit(&undoWindow.window);
    undoWindow.window.setCentralWidget(edit);
    // The menu shortcuts fire only in an active window, so the key presses below would prove
    // nothing without this.
    ASSERT_TRUE(undoWindow.showActive(edit));
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // One undo from Ctrl+Z, and two redos because Ctrl+Y and Ctrl+Shift+Z both belong to the redo
    // action.
    ASSERT_TRUE(waitUntil([&] { return undoWindow.undone == 1 && undoWindow.redone == 2; }))
        << undoWindow.undone << " " << undoWindow.redone;
    // The edit's own history was not touched.
    EXPECT_EQ(edit->text(), QLatin1String("12"));

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    // Leaves time for a wrongly triggered action to arrive before the count is read.
    QTest::qWait(20);
    EXPECT_EQ(undoWindow.undone, 1);
}

TEST(FloatEdit, withoutAMenuBarTheUndoKeysDoNothing)
{
    QWidget window;
    auto* edit = new CqvFloatEdit(&window);
    window.show();
    QTest::keyClicks(edit, QStringLiteral("45"));
    // A plain QLineEdit would undo the typing here. This edit keeps "45" although there is no menu
    // action to take the key.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(edit->text(), QLatin1String("45"));
}
