/*
 * Checks the dialog helpers on real widgets. Each message box is opened modally by the helper
 * under test, while a repeating timer, served by the box's own event loop, inspects it and presses
 * a button. withBox() then hands the helper's return value back, so a test checks the box inside
 * the callback and the answer after it. Tests that check a window title set the application name
 * first, because the titles begin with it.
 */
#include "Dialog/qvGuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs `act` on the first modal message box that comes up while `show` runs.
template<class Show>
auto withBox(const std::function<void(QMessageBox*)>& act, Show show)
{
    QTimer timer;
    bool acted = false;
    // The timer has to run before show() is called, because show() blocks until the box is closed.
    // Ticks before the box is up find no modal QMessageBox and do nothing.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || acted) return;
        // Set before act() runs, so that a tick arriving while act() handles events cannot call it
        // again. Only the first box is driven; a second one would stay open.
        acted = true;
        act(box);
    });
    timer.start(10);
    // The result is stored, so show() must return a value; callers of a void helper return a
    // dummy.
    auto result = show();
    EXPECT_TRUE(acted);
    return result;
}

// Compares the whole button text and gives null when no button has it.
QPushButton* buttonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}
} // namespace

TEST(GuiHelpers, ByteSizeText)
{
    const struct
    {
        double bytes;
        // Kilobytes are whole numbers of at least 1: 0 gives "1kB" and 1536 / 1024 = 1.5 gives
        // "2kB". Megabytes have one decimal and gigabytes two.
        const char* text;
    } cases[] = {{0, "1kB"}, {512, "1kB"}, {1536, "2kB"}, {1023.0 * 1024, "1023kB"}, {1048576, "1.0 MB"},
        {1.5 * 1048576, "1.5 MB"}, {1.5 * 1073741824.0, "1.50 GB"}};
    for (const auto& c : cases) EXPECT_EQ(formatByteSize(c.bytes), c.text) << c.bytes;
}

TEST(GuiHelpers, ConfirmationBox)
{
    QCoreApplication::setApplicationName("Velmora");
    struct Case
    {
        QString click;
        bool tick;
        bool result;
    };
    // An empty click text stands for dismissing the box with reject(), which must count as a "No".
    for (const Case& c : {Case {"Ok", false, true}, Case {"No", true, false}, Case {"", true, false}}) {
        // Starts as the opposite of the expected value, so a helper that never writes the flag
        // fails.
        bool dontShow = !c.tick;
        const bool result = withBox(
            [&](QMessageBox* box) {
                EXPECT_EQ(box->windowTitle(), "Velmora - Export");
                EXPECT_EQ(box->text(), "Overwrite?");
                EXPECT_EQ(box->informativeText(), "details");
                EXPECT_EQ(box->defaultButton(), buttonNamed(box, "Ok"));
                auto* check = box->findChild<QCheckBox*>();
                ASSERT_NE(check, nullptr);
                EXPECT_EQ(check->text(), "Do not show this message again.");
                check->setChecked(c.tick);
                // The tick must not close the box.
                EXPECT_TRUE(box->isVisible());
                if (c.click.isEmpty())
                    box->reject();
                else
                    buttonNamed(box, c.click)->click();
            },
            [&] {
                return showQuestionWithDontShowAgain(nullptr, "Export", "Overwrite?", "details", &dontShow);
            });
        EXPECT_EQ(result, c.result) << c.click.toStdString();
        // The tick is reported whatever the answer was, also when the box was dismissed.
        EXPECT_EQ(dontShow, c.tick) << c.click.toStdString();
    }
}

TEST(GuiHelpers, MessageBoxShowsTitleTextsAndIcon)
{
    QCoreApplication::setApplicationName("Velmora");
    withBox(
        [](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Velmora - Warning");
            EXPECT_EQ(box->text(), "Text");
            EXPECT_TRUE(box->informativeText().isEmpty());
            EXPECT_EQ(box->styleSheet(), compactButtonStyleSheet());
            box->accept();
        },
        [] {
            showMessageBox(nullptr, "Warning", "Text", "", ":/QV8_items/Logos/warning.png");
            // A dummy value for withBox(), as showMessageBox() gives none to store.
            return 0;
        });
}

TEST(GuiHelpers, QuestionBoxWithThirdButton)
{
    bool third = false;
    const bool result = withBox([](QMessageBox* box) { buttonNamed(box, "Later")->click(); },
        [&] { return showQuestionBox(nullptr, "T", "Q", "", "Yes", "No", "Later", &third); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(third);
    // Preset to true to prove that another button clears the flag instead of leaving it untouched.
    third = true;
    EXPECT_TRUE(withBox([](QMessageBox* box) { buttonNamed(box, "Yes")->click(); },
        [&] { return showQuestionBox(nullptr, "T", "Q", "", "Yes", "No", "Later", &third); }));
    EXPECT_FALSE(third);
}

TEST(GuiHelpers, PopupPositionsAndSizes)
{
    EXPECT_EQ(popupPositionOverWidget(nullptr, QSize(10, 10)), QPoint(0, 0));
    EXPECT_EQ(rightAlignedPopupPosition(nullptr, QSize(10, 10)), QPoint(0, 0));
    QWidget parent;
    parent.setGeometry(100, 200, 400, 300);
    QWidget child(&parent);
    child.setGeometry(10, 20, 100, 60);
    // The child is 100 x 60, so its centre is (50, 30). The 40 wide popup is centred at x = 50 -
    // 20 = 30; y = 30 - 15 = 15 lies 5 pixels higher than centring a height of 20 would give.
    EXPECT_EQ(popupPositionOverWidget(&child, QSize(40, 20)), child.mapToGlobal(QPoint(50 - 20, 30 - 15)));
    // In the parent the child's right edge is at 10 + 100 = 110, so a 40 wide popup starts at x =
    // 70, level with the child's top at 20.
    EXPECT_EQ(rightAlignedPopupPosition(&child, QSize(40, 20)), parent.mapToGlobal(QPoint(110 - 40, 20)));
    QPushButton button("x");
    setMinimumSizeFromHint(&button);
    EXPECT_GE(button.minimumWidth(), 70);
    EXPECT_EQ(button.minimumHeight(), button.minimumSizeHint().height() + 2);
    EXPECT_EQ(findDocumentPreviewWidget(), nullptr);
}

TEST(GuiHelpers, WarningsThatCanBeTurnedOff)
{
    QCoreApplication::setApplicationName("Velmora");
    // The detailed warning: true unless the box was ticked; a click on the tick keeps it open.
    for (const bool tick : {false, true}) {
        const bool result = withBox(
            [&](QMessageBox* box) {
                EXPECT_EQ(box->windowTitle(), "Velmora - Warning");
                EXPECT_EQ(box->detailedText(), "line 1\nline 2");
                EXPECT_EQ(box->defaultButton(), buttonNamed(box, "Ok"));
                auto* check = box->findChild<QCheckBox*>();
                ASSERT_NE(check, nullptr);
                EXPECT_EQ(check->text(), "Do not show warnings again.");
                // A real click, unlike setChecked(), also sends the clicked signal, which is what
                // could close the box.
                if (tick) check->click();
                EXPECT_TRUE(box->isVisible());
                buttonNamed(box, "Ok")->click();
            },
            [] { return showDetailedWarning(nullptr, "Warning", "Settings", "line 1\nline 2"); });
        EXPECT_EQ(result, !tick) << tick;
    }
    // The warning with two OK buttons: true only for the one that turns it off.
    for (const bool dontWarn : {false, true}) {
        const bool result = withBox(
            [&](QMessageBox* box) {
                EXPECT_EQ(box->textFormat(), Qt::RichText);
                EXPECT_EQ(box->informativeText(), "why");
                // The plain button is the standard OK; the other one has no standard code here and
                // is found by its text.
                QAbstractButton* target
                    = dontWarn ? buttonNamed(box, "OK (don't warn again)") : box->button(QMessageBox::Ok);
                ASSERT_NE(target, nullptr);
                target->click();
            },
            [] { return showWarningWithDontWarnAgain(nullptr, "Warning", "<b>Profile</b>", "why"); });
        EXPECT_EQ(result, dontWarn) << dontWarn;
    }
}
