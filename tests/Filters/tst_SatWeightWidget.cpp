// The red, green and blue weight bar driven by the mouse at a width of 200 pixels.
#include "Filters/qvSatWeightWidget.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {
struct Bar
{
    CqvSatWeightWidget widget;
    QSignalSpy red {&widget, SIGNAL(signalChangedRed(QString))};
    QSignalSpy green {&widget, SIGNAL(signalChangedGreen(QString))};
    QSignalSpy blue {&widget, SIGNAL(signalChangedBlue(QString))};
    QSignalSpy started {&widget, SIGNAL(signalEditStarted())};
    QSignalSpy ended {&widget, SIGNAL(signalEditEnded())};

    Bar()
    {
        widget.resize(200, 27);
        widget.show();
        QApplication::processEvents();
    }
    QStringList texts() const
    {
        return {red.last().at(0).toString(), green.last().at(0).toString(), blue.last().at(0).toString()};
    }
    // A press at x with the pointer over the widget (Qt's under-mouse state follows the enter).
    void press(int x)
    {
        QTest::mouseMove(&widget, QPoint(x, 13));
        widget.setAttribute(Qt::WA_UnderMouse, true);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, 13));
    }
    void drag(int x)
    {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, 13), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
};
} // namespace

TEST(SatWeightWidget, DefaultsGeometryAndHitTest)
{
    Bar b;
    EXPECT_DOUBLE_EQ(b.widget.redWeight(), 0.299);
    EXPECT_DOUBLE_EQ(b.widget.blueWeight(), 0.114);
    EXPECT_EQ(b.widget.firstDivider(), 60);
    EXPECT_EQ(b.widget.secondDivider(), 177);
    EXPECT_EQ(b.widget.tolerance(), 5);
    for (int x = 0; x < 200; ++x) {
        const int expected = x >= 56 && x <= 64 ? 1 : x >= 173 && x <= 181 ? 2 : 0;
        EXPECT_EQ(b.widget.hitTest(x), expected) << x;
    }
}

TEST(SatWeightWidget, SetNormalisesSnapsAndReportsPercentages)
{
    Bar b;
    QSignalSpy changed(&b.widget, SIGNAL(signalChanged(double, double, double)));
    b.widget.slotSet(1, 1, 1);
    EXPECT_NEAR(b.widget.redWeight(), 1.0 / 3, 1e-12);
    EXPECT_EQ(b.texts(), (QStringList {"33", "34", "33"}));
    b.widget.slotSet(0.3, 0.6, 0.1);
    EXPECT_DOUBLE_EQ(b.widget.redWeight(), 0.299);
    EXPECT_NEAR(b.widget.blueWeight(), 0.1, 1e-12);
    EXPECT_NEAR(b.widget.greenWeight(), 0.601, 1e-12);
    EXPECT_EQ(b.texts(), (QStringList {"30", "60", "10"}));
    // Also a set that changes nothing reports the weights.
    b.widget.slotSetDefaults();
    b.widget.slotSetDefaults();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(b.texts(), (QStringList {"30", "59", "11"}));
}

TEST(SatWeightWidget, DraggingADividerMovesWeightBetweenItsNeighbours)
{
    Bar b;
    b.press(60);
    EXPECT_EQ(b.started.count(), 1);
    b.drag(80);
    EXPECT_NEAR(b.widget.redWeight(), 0.4, 1e-12);
    EXPECT_NEAR(b.widget.greenWeight(), 0.486, 1e-12);
    EXPECT_DOUBLE_EQ(b.widget.blueWeight(), 0.114);
    EXPECT_EQ(b.texts(), (QStringList {"40", "49", "11"}));
    // Below 0.05 for green is refused; the divider stays until the pointer comes back.
    b.drag(180);
    EXPECT_NEAR(b.widget.redWeight(), 0.4, 1e-12);
    b.drag(90);
    EXPECT_NEAR(b.widget.redWeight(), 0.45, 1e-12);
    QTest::mouseRelease(&b.widget, Qt::LeftButton, Qt::NoModifier, QPoint(90, 13));
    EXPECT_EQ(b.ended.count(), 1);

    // The second divider, dragged beyond the right edge, acts as x = 199: blue would fall below
    // 0.05 there, so it is refused; a drag to 190 takes it.
    const int p2 = b.widget.secondDivider();
    b.press(p2);
    const double blue = b.widget.blueWeight();
    b.drag(400);
    EXPECT_DOUBLE_EQ(b.widget.blueWeight(), blue);
    b.drag(190);
    // Green's width is whole pixels: (87 + 13) / 200 leaves blue exactly at the limit.
    EXPECT_NEAR(b.widget.blueWeight(), 0.05, 1e-9);
    EXPECT_NE(b.widget.blueWeight(), blue);
    QTest::mouseRelease(&b.widget, Qt::LeftButton, Qt::NoModifier, QPoint(190, 13));
    EXPECT_EQ(b.ended.count(), 2);
}

TEST(SatWeightWidget, PointerClampsAtTheRightEdge)
{
    // Beyond the right edge the pointer counts as x = 199, where blue would be one pixel wide:
    // refused like a move to 199, and a move back is measured from the press as before.
    Bar b;
    b.widget.slotSet(0.1, 0.4, 0.5);
    const int p2 = b.widget.secondDivider();
    b.press(p2);
    b.drag(1000);
    EXPECT_DOUBLE_EQ(b.widget.blueWeight(), 0.5);
    b.drag(199);
    EXPECT_DOUBLE_EQ(b.widget.blueWeight(), 0.5);
    b.drag(p2 + 20);
    EXPECT_NEAR(b.widget.blueWeight(), 0.4, 1e-9);
    QTest::mouseRelease(&b.widget, Qt::LeftButton, Qt::NoModifier, QPoint(p2 + 20, 13));
}

TEST(SatWeightWidget, APressAwayFromTheDividersEndsNoEdit)
{
    Bar b;
    b.press(120);
    EXPECT_EQ(b.started.count(), 1);
    b.drag(140);
    EXPECT_DOUBLE_EQ(b.widget.redWeight(), 0.299);
    QTest::mouseRelease(&b.widget, Qt::LeftButton, Qt::NoModifier, QPoint(140, 13));
    EXPECT_EQ(b.ended.count(), 0);
    // Without the pointer over the widget a press is left alone.
    b.widget.setAttribute(Qt::WA_UnderMouse, false);
    QTest::mousePress(&b.widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
    EXPECT_EQ(b.started.count(), 1);
}
