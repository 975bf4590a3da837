/*
 * Feeds the hue and saturation pad through its slot and through synthetic mouse events, then
 * compares its stored values and the signals it gave. Setting values from code stays silent, while
 * a press starts tracking, a drag reports new values and a release ends the edit. Signal spies
 * count these steps, and the last test records their order in one shared list.
 */
#include "Filters/qvColorHueSatUI.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

// Hue wraps round the circle but saturation stops at its ends: 1.25 turns into 0.25 and -0.25 into
// 0.75, while 1.5 is cut to 1 and -1 to 0.
TEST(ColorHueSatUI, ValuesWrapClampAndEmitNothing)
{
    CqvColorHueSatUI pad;
    QSignalSpy changed(&pad, &CqvColorHueSatUI::signalHueSatChanged);
    const struct
    {
        double hue, saturation, expectedHue, expectedSaturation;
    } cases[] = {{1.25, 1.5, 0.25, 1.0}, {-0.25, -1.0, 0.75, 0.0}, {0.5, 0.5, 0.5, 0.5}};
    for (const auto& c : cases) {
        pad.slotSetHueSat(c.hue, c.saturation);
        EXPECT_DOUBLE_EQ(pad.hue(), c.expectedHue) << c.hue;
        EXPECT_DOUBLE_EQ(pad.saturation(), c.expectedSaturation) << c.saturation;
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST(ColorHueSatUI, PressesDragsAndTheirSignals)
{
    CqvColorHueSatUI pad;
    pad.resize(200, 100);
    pad.show();
    pad.slotSetHueSat(0.5, 0.5);
    QSignalSpy changed(&pad, &CqvColorHueSatUI::signalHueSatChanged);
    QSignalSpy started(&pad, &CqvColorHueSatUI::signalTrackingStarted);
    QSignalSpy ended(&pad, &CqvColorHueSatUI::signalEditEnded);

    // A release without a press emits nothing.
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(ended.count(), 0);

    // A press on the marker grabs it without a change.
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, pad.markerRect().center());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Dragged to the right and top edges: hue 0.9999 (never 1), saturation 1.
    QMouseEvent move(QEvent::MouseMove, QPoint(250, -20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pad, &move);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.last().at(0).toDouble(), 0.9999);
    EXPECT_DOUBLE_EQ(changed.last().at(1).toDouble(), 1.0);
    // The same pixel again: no change, no signal.
    QApplication::sendEvent(&pad, &move);
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(250, -20));
    EXPECT_EQ(ended.count(), 1);
    // The bottom edge, y 100 on a pad 100 high, is saturation 0, so the axis runs upwards.
    EXPECT_DOUBLE_EQ(pad.valueAt(QPoint(0, 100)).y(), 0.0);
}

TEST(ColorHueSatUI, TheTimerFiresOnceAtTheReleaseBeforeTheEnd)
{
    CqvColorHueSatUI pad;
    pad.resize(200, 100);
    pad.setTrackingInterval(100);
    pad.show();
    QStringList order;
    QObject::connect(&pad, &CqvColorHueSatUI::signalTrackingTimeout, [&] { order << "timeout"; });
    QObject::connect(&pad, &CqvColorHueSatUI::signalTrackingEnded, [&] { order << "tracking ended"; });
    QObject::connect(&pad, &CqvColorHueSatUI::signalEditEnded, [&] { order << "edit ended"; });
    // Press and release follow each other without a wait, so the 100 ms are not waited out: the
    // release itself has to deliver the timeout, ahead of the two end signals.
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    EXPECT_EQ(order, QStringList({"timeout", "tracking ended", "edit ended"}));
}
