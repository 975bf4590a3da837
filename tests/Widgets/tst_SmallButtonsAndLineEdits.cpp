/*
 * Sends synthetic mouse and key events to small buttons, line edits, a spin box and a frameless
 * input dialog, then compares signals, text and geometry with the expected values. The tests share
 * no state: each builds its own widgets and, where there is a table, fresh ones for each row.
 * SqvMenuProbe serves the option button test, which has to look at the menu while it is still
 * open.
 */
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvBareInputDialog.h"
#include "Widgets/qvClickSenderWidget.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvSpinBox.h"
#include "Widgets/qvUndoLineEdit.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {
// Presses the button with `button` and, once its menu is up, notes where it stands, presses
// the option button again and closes the menu.
struct SqvMenuProbe
{
    int shown = 0;
    QRect menuGeometry;
    // The caller reads menuGeometry as soon as this returns, so the mouse press has to last until
    // the menu is closed. The closing is therefore queued on a timer before the press is sent.
    // Call it once per button: a further call would connect the counter again and count each
    // opening twice.
    void press(Cqv100PercentOptionButton* optionButton, Qt::MouseButton button)
    {
        QMenu* menu = optionButton->optionMenu();
        QObject::connect(menu, &QMenu::aboutToShow, [this] { ++shown; });
        QTimer::singleShot(50, [=] {
            menuGeometry = menu->geometry();
            EXPECT_TRUE(optionButton->isDown());
            // This press arrives while the menu is up. If it opened the menu again, shown would
            // reach 2 where the caller expects 1.
            QTest::mousePress(optionButton, Qt::RightButton);
            menu->close();
        });
        QTest::mousePress(optionButton, button);
    }
};
} // namespace

TEST(SmallButtons, optionButtonOpensItsMenuBelowOrAboveAndOnlyOnce)
{
    struct Case
    {
        Qt::MouseButton button;
        // Top edge of the button, followed by the expected number of signalClicked and the side on
        // which the menu should open.
        int y;
        int clicked;
        bool above;
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Both mouse buttons open the menu, but only the left one counts as a click. In the last row
    // the menu has no room below: on a screen 600 high, bottom() is 599, the button covers rows
    // 559 to 582 and 17 rows remain.
    const Case cases[] = {{Qt::LeftButton, 20, 1, false}, {Qt::RightButton, 20, 0, false},
        {Qt::LeftButton, screen.bottom() - 40, 1, true}};
    for (const Case& c : cases) {
        Cqv100PercentOptionButton button;
        button.setText(QStringLiteral("100 %"));
        bool grain = false;
        button.addOption(QStringLiteral("Sharpen"), true, &button, SLOT(update()));
        // Starts unchecked, so the single toggle() further down has to switch it on and set grain.
        QAction* option = button.addOption(QStringLiteral("Grain"), false, nullptr, nullptr);
        QObject::connect(option, &QAction::toggled, [&](bool on) { grain = on; });
        button.applyStyleSheet();
        button.setGeometry(20, c.y, 100, 24);
        button.show();
        QSignalSpy clicks(&button, &Cqv100PercentOptionButton::signalClicked);
        SqvMenuProbe probe;
        probe.press(&button, c.button);
        EXPECT_EQ(probe.shown, 1);
        EXPECT_EQ(clicks.size(), c.clicked);
        // No release event was sent: the button has to come up by the time its menu has closed.
        EXPECT_FALSE(button.isDown());
        const QPoint corner = button.mapToGlobal(QPoint(0, 0));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 for a menu that ends
        // right above the button. Below, a button at global y 20 with height 24 puts the menu's
        // top at 44.
        if (c.above)
            EXPECT_EQ(probe.menuGeometry.bottom() + 1, corner.y());
        else
            EXPECT_EQ(probe.menuGeometry.top(), corner.y() + button.height());
        ASSERT_EQ(button.optionMenu()->actions().size(), 2);
        EXPECT_TRUE(button.optionMenu()->actions().at(0)->isChecked());
        option->toggle();
        EXPECT_TRUE(grain);
    }
}

TEST(SmallButtons, editsSpinBoxAndClickSenderReportPresses)
{
    CqvSimpleLineEdit simple;
    CqvSpinBox spin;
    QtAddons::ClickSenderWidget sender;
    QSignalSpy simpleClicks(&simple, &CqvSimpleLineEdit::signalClicked);
    QSignalSpy spinClicks(&spin, &CqvSpinBox::signalClicked);
    QSignalSpy senderClicks(&sender, &QtAddons::ClickSenderWidget::clicked);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(&simple, button);
        QTest::mouseClick(&spin, button);
        QTest::mouseClick(&sender, button);
    }
    // Each widget got three clicks. The edit and the spin box report the left one alone, the
    // sender reports all three.
    EXPECT_EQ(simpleClicks.size(), 1);
    EXPECT_EQ(spinClicks.size(), 1);
    EXPECT_EQ(senderClicks.size(), 3);
}

TEST(LineEdits, undoLineEditLeavesTheUndoKeysToTheWindow)
{
    SqvUndoWindow undoWindow;
    auto* edit = new CqvUndoLineEdit(&undoWindow.window);
    undoWindow.window.setCentralWidget(edit);
    ASSERT_TRUE(undoWindow.showActive(edit));
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return undoWindow.undone == 1; }));
    // The edit's own undo would have removed typed text; it stays because the key went to the
    // window's undo.
    EXPECT_EQ(edit->text(), QLatin1String("abc"));
    // With Alt added the key is no undo shortcut but ordinary input, so it types a z.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    // Gives a wrongly triggered undo time to arrive before the count is compared.
    QTest::qWait(20);
    EXPECT_EQ(undoWindow.undone, 1);
    EXPECT_EQ(edit->text(), QLatin1String("abcz"));
    edit->slotResizeToFixedWidth(77);
    EXPECT_EQ(edit->minimumWidth(), 77);
    EXPECT_EQ(edit->maximumWidth(), 77);
}

TEST(LineEdits, lineEditReportsOnlyTheUsersEdits)
{
    CqvLineEdit edit;
    QSignalSpy changes(&edit, &CqvLineEdit::signalTextChanged);
    edit.slotPrintText(QStringLiteral("abc"));
    EXPECT_TRUE(changes.isEmpty());
    edit.setCursorPosition(1);
    // With true as second argument the printed text is also selected, still without a change
    // signal.
    edit.slotPrintText(QStringLiteral("abc"), true);
    EXPECT_EQ(edit.selectedText(), QLatin1String("abc"));
    EXPECT_TRUE(changes.isEmpty());
    // Drops the selection and puts the cursor at the end. Otherwise the typed d would replace
    // "abc" instead of extending it to "abcd".
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_D);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QLatin1String("abcd"));
}

TEST(BareInputDialog, tabOrReturnAcceptsTextAndRejectsEmptiness)
{
    struct Case
    {
        const char* text;
        int key;
        int result;
    };
    const Case cases[] = {{"", Qt::Key_Tab, QDialog::Rejected}, {"", Qt::Key_Return, QDialog::Rejected},
        {"Film 3", Qt::Key_Tab, QDialog::Accepted}, {"Film 3", Qt::Key_Return, QDialog::Accepted}};
    for (const Case& c : cases) {
        CqvBareInputDialog dialog;
        dialog.setLabelText(QStringLiteral("Name:"));
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QLatin1String(c.text));
        QTest::keyClick(edit, Qt::Key(c.key));
        // A new QDialog already has the result Rejected, so for the empty rows it is the
        // visibility check below that shows the key closed the dialog.
        EXPECT_EQ(dialog.result(), c.result) << c.text << " " << c.key;
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.text(), QLatin1String(c.text));
    }
}

TEST(BareInputDialog, layoutLabelAndRedFrame)
{
    CqvBareInputDialog dialog;
    EXPECT_EQ(dialog.objectName(), QLatin1String("BareInputDialog"));
    EXPECT_EQ(dialog.size(), QSize(200, 45));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    auto* label = dialog.findChild<QLabel*>();
    dialog.setLabelText(QString());
    dialog.setToolTips(QStringLiteral("A name for the frame"));
    dialog.setPlaceholderText(QStringLiteral("name"));
    dialog.setEchoMode(QLineEdit::Password);
    dialog.moveTo(QPoint(40, 50));
    dialog.show();
    // Checked after show(), because a child of a hidden dialog is never visible, whatever its
    // text.
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(dialog.geometry(), QRect(40, 50, 200, 45));
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->toolTip(), QLatin1String("A name for the frame"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
    // The samples lie one pixel in from the left, right and top edges: in a width of 200, column
    // 198 mirrors column 1. These coordinates assume a device pixel ratio of 1.
    const QImage image = dialog.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(198, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 1), QColor(Qt::red));
}
