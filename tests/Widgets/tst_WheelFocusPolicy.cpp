// The wheel over a slider or a spin box in a scrolled column of panels: the control takes it
// only while it has the focus; otherwise the column scrolls and the setting stays.
#include "Widgets/qvSlider.h"
#include "Widgets/qvSpinBox.h"
#include "Widgets/qvWheelFocusPolicy.h"

#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {
// A 240 x 150 scroll area whose column holds the control at the top and tall blocks below.
struct SqvColumn
{
    QScrollArea area;
    QWidget* content = new QWidget;
    QVBoxLayout* layout = new QVBoxLayout(content);
    // Where the focus is when the control has none (a shown window gives it to its first
    // control).
    QLineEdit* elsewhere = new QLineEdit;

    explicit SqvColumn(QWidget* control)
    {
        layout->addWidget(control);
        layout->addWidget(elsewhere);
        for (int i = 0; i < 6; ++i) {
            auto* block = new QWidget;
            block->setFixedHeight(100);
            layout->addWidget(block);
        }
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(240, 150);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    // One notch towards the user over `widget` (down the column), from the window system as a
    // real wheel turns: Qt offers only those to the parents of a widget that ignores them.
    void turnWheelOver(QWidget* widget)
    {
        QWindow* window = area.windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint inside = widget->mapTo(&area, widget->rect().center());
        QWindowSystemInterface::handleWheelEvent(window, inside, area.mapToGlobal(inside), QPoint(), QPoint(0, -120));
        QWindowSystemInterface::flushWindowSystemEvents();
        QApplication::processEvents();
    }
};
} // namespace

TEST(WheelFocusPolicy, aSliderOrSpinBoxTakesTheWheelOnlyWithTheFocus)
{
    // A second install adds no second filter.
    CqvWheelFocusPolicy::install();
    CqvWheelFocusPolicy::install();
    EXPECT_EQ(qApp->findChildren<CqvWheelFocusPolicy*>().size(), 1);
    struct Case
    {
        const char* name;
        std::function<QWidget*()> make;
        std::function<int(QWidget*)> value;
        bool focused;
    };
    const auto slider = [] {
        auto* s = new CqvSlider(Qt::Horizontal);
        s->setRange(50, 600);
        s->setValue(300);
        return static_cast<QWidget*>(s);
    };
    const auto spinBox = [] {
        auto* s = new CqvSpinBox;
        s->setRange(50, 600);
        s->setValue(300);
        return static_cast<QWidget*>(s);
    };
    const auto sliderValue = [](QWidget* w) { return static_cast<QAbstractSlider*>(w)->value(); };
    const auto spinValue = [](QWidget* w) { return static_cast<QSpinBox*>(w)->value(); };
    const Case cases[] = {
        {"slider without focus", slider, sliderValue, false},
        {"spin box without focus", spinBox, spinValue, false},
        {"slider with focus", slider, sliderValue, true},
        {"spin box with focus", spinBox, spinValue, true},
    };
    for (const Case& c : cases) {
        QWidget* control = c.make();
        SqvColumn column(control);
        ASSERT_EQ(column.area.verticalScrollBar()->value(), 0) << c.name;
        QApplication::setActiveWindow(&column.area);
        QWidget* focused = c.focused ? control : column.elsewhere;
        focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }, 10000)) << c.name;
        column.turnWheelOver(control);
        if (c.focused) {
            EXPECT_LT(c.value(control), 300) << c.name;
            EXPECT_EQ(column.area.verticalScrollBar()->value(), 0) << c.name;
        } else {
            EXPECT_EQ(c.value(control), 300) << c.name;
            EXPECT_GT(column.area.verticalScrollBar()->value(), 0) << c.name;
            // The wheel gave it no focus either, so the next turn scrolls on.
            EXPECT_FALSE(control->hasFocus()) << c.name;
        }
    }
}
