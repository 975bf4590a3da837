/*
 * These tests check when the size grip of a dock widget or plain widget is visible, which corner
 * and cursor it uses, and whether it lets mouse presses through to its host. Each test changes the
 * host's state, lets painting and pending events run, and then reads the grip.
 */
#include "Widgets/qvDockWidgetSizeGrip.h"
#include "qvWidgetTestSupport.h"

#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSizeGrip>
#include <gtest/gtest.h>

namespace {
// Counts the presses that reach it.
class CqvPressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // Runs only when nothing takes the press beforehand, so a count of 0 after a click means it
    // was swallowed.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Paints at once and then delivers the pending events, so the grip has seen the host's new state
// before it is checked.
void repaint(QWidget* widget)
{
    widget->repaint();
    QApplication::processEvents();
}
} // namespace

TEST(DockWidgetSizeGrip, hiddenWhileDockedAndShownFloatingInTheCorner)
{
    QMainWindow window;
    auto* dock = new QDockWidget(QStringLiteral("Tools"), &window);
    dock->setWidget(new QWidget);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(500, 400);
    auto* sizeGrip = new CqvDockWidgetSizeGrip(dock);
    window.show();
    repaint(dock);
    EXPECT_FALSE(sizeGrip->grip()->isVisible());

    dock->setFloating(true);
    dock->resize(220, 180);
    QApplication::processEvents();
    repaint(dock);
    EXPECT_TRUE(sizeGrip->grip()->isVisible());
    const QRect grip = sizeGrip->grip()->geometry();
    EXPECT_EQ(grip.bottomRight(), dock->rect().bottomRight());
    EXPECT_EQ(sizeGrip->grip()->cursor().shape(), Qt::SizeFDiagCursor);

    dock->setLayoutDirection(Qt::RightToLeft);
    // The width changes from 220 to 230 because a resize to the same size would send no resize
    // event.
    dock->resize(230, 180);
    QApplication::processEvents();
    EXPECT_EQ(sizeGrip->grip()->geometry().left(), 0);
    EXPECT_EQ(sizeGrip->grip()->cursor().shape(), Qt::SizeBDiagCursor);
}

TEST(DockWidgetSizeGrip, aFixedSizeWidgetNeverShowsTheGrip)
{
    QWidget widget;
    // Equal minimum and maximum sizes leave nothing to drag.
    widget.setFixedSize(200, 100);
    CqvDockWidgetSizeGrip sizeGrip(&widget);
    widget.show();
    repaint(&widget);
    EXPECT_FALSE(sizeGrip.grip()->isVisible());
    // Once the limits differ the grip appears at the next repaint, so the decision is not fixed at
    // construction.
    widget.setMinimumSize(50, 50);
    widget.setMaximumSize(400, 400);
    repaint(&widget);
    EXPECT_TRUE(sizeGrip.grip()->isVisible());
}

TEST(DockWidgetSizeGrip, pressesOnTheWidgetAreSwallowedUnlessMaximised)
{
    CqvPressCounter widget;
    widget.resize(200, 150);
    new CqvDockWidgetSizeGrip(&widget);
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(widget.presses, 0);
    // A maximised window cannot be dragged larger, and here the same click reaches the widget.
    widget.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(widget.isMaximized());
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(widget.presses, 1);
}
