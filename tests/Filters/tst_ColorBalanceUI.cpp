#include "Filters/qvColorBalanceUI.h"
#include "Image/qvHsl.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double pi = 3.14159265358979;

// The colour circle as the panel shows it: the hue disc at 220 x 205.
struct BalanceFixture
{
    CqvColorBalanceUI widget;
    BalanceFixture()
    {
        widget.setPixmap(QPixmap(":/QV8_items/ControlParts/gcc.png"));
        widget.resize(220, 205);
        widget.show();
    }
    // The balance emitted (double form) by a press at a disc position.
    std::vector<double> pressAt(double x, double y)
    {
        QSignalSpy spy(&widget, qOverload<double, double, double>(&CqvColorBalanceUI::signalInstantEdited));
        const QPoint p = widget.pixelOf(x, y);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, p);
        if (spy.isEmpty()) return {};
        return {spy.last()[0].toDouble(), spy.last()[1].toDouble(), spy.last()[2].toDouble()};
    }
};
} // namespace

TEST(Hsl, Conversions)
{
    struct Case
    {
        double r, g, b, h, s, l;
    };
    const Case toHsl[] = {{0.5, 0.5, 0.5, 0, 0, 0.5}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 1, 0.5},
        {1, 1, 0, 1.0 / 6, 1, 0.5}, {0, 0, 1, 4.0 / 6, 1, 0.5}, {0.2, 0.4, 0.2, 2.0 / 6, 1.0 / 3, 0.3}};
    for (const Case& c : toHsl) {
        const SqvHslD hsl = rgbToHsl(c.r, c.g, c.b);
        EXPECT_NEAR(hsl.hue, c.h, 1e-12) << c.r << c.g << c.b;
        EXPECT_NEAR(hsl.saturation, c.s, 1e-12);
        EXPECT_NEAR(hsl.lightness, c.l, 1e-12);
    }
    for (double h : {0.0, 0.3, 0.9}) {
        const SqvRgbD grey = hslToRgb(h, 0.0, 0.37);
        EXPECT_EQ(grey.red, 0.37);
        EXPECT_EQ(grey.green, 0.37);
        EXPECT_EQ(grey.blue, 0.37);
    }
    for (double h : {0.0, 1.0}) {
        const SqvRgbD red = hslToRgb(h, 1.0, 0.5);
        EXPECT_NEAR(red.red, 1.0, 1e-9) << h;
        EXPECT_NEAR(red.green, 0.0, 1e-9) << h;
        EXPECT_NEAR(red.blue, 0.0, 1e-9) << h;
    }
    // The falling edge uses 0.666666666, so just below 2/3 the result is not yet p.
    EXPECT_NEAR(hslHueComponent(0.0, 1.0, 0.6666666), (0.666666666 - 0.6666666) * 6, 1e-15);
    EXPECT_GT(hslHueComponent(0.0, 1.0, 0.6666666), 0.0);
    // A round trip through the model at lightness one half.
    const SqvHslD back = rgbToHsl(0.9, 0.3, 0.6);
    const SqvRgbD rgb = hslToRgb(back.hue, back.saturation, back.lightness);
    EXPECT_NEAR(rgb.red, 0.9, 1e-8);
    EXPECT_NEAR(rgb.green, 0.3, 1e-8);
    EXPECT_NEAR(rgb.blue, 0.6, 1e-8);
}

// Presses inside the disc give the HSL balance of the knob position at once.
TEST(ColorBalanceUI, KnobPositionGivesBalance)
{
    BalanceFixture f;
    struct Case
    {
        double x, y, red, green, blue, tolerance;
    };
    // Pixel positions are whole: the disc radius is 80.8 pixels, so a position lands within
    // 0.5 / 80.8 of the one asked for; the rim cases are checked exactly below.
    const Case cases[] = {{0.5, 0.0, 0.5, -0.5, -0.5, 0.02}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        const std::vector<double> b = f.pressAt(c.x, c.y);
        if (c.x == 0.0 && c.y == 0.0) {
            EXPECT_TRUE(b.empty() || (b[0] == 0.0 && b[1] == 0.0 && b[2] == 0.0));
            continue;
        }
        ASSERT_EQ(b.size(), 3u);
        EXPECT_NEAR(b[0], c.red, c.tolerance);
        EXPECT_NEAR(b[1], c.green, c.tolerance);
        EXPECT_NEAR(b[2], c.blue, c.tolerance);
    }
    // At a press outside the disc the knob does not move, and nothing is emitted.
    EXPECT_TRUE(f.pressAt(0.0, 1.12).empty());
}

// The rim positions exactly: right is (1, -1, -1); left falls short of 1 in green because of
// the constant 0.666666666; 120 degrees is pure green with values a hair beyond -1.
TEST(ColorBalanceUI, RimBalancesExactly)
{
    BalanceFixture f;
    // Drag from the centre far beyond the rim: the knob is limited to the circle.
    QSignalSpy spy(&f.widget, qOverload<double, double, double>(&CqvColorBalanceUI::signalInstantEdited));
    const QPoint centre = f.widget.pixelOf(0.0, 0.0);
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, centre);
    struct Case
    {
        int dx, dy;
        double red, green, blue;
    };
    const Case cases[] = {{300, 0, 1.0, -1.0, -1.0}, {-300, 0, -1.0, 0.999999992, 1.0}};
    for (const Case& c : cases) {
        QMouseEvent move(QEvent::MouseMove, centre + QPoint(c.dx, c.dy), f.widget.mapToGlobal(centre), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.widget, &move);
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_NEAR(spy.last()[0].toDouble(), c.red, 1e-12);
        EXPECT_NEAR(spy.last()[1].toDouble(), c.green, 1e-12);
        EXPECT_NEAR(spy.last()[2].toDouble(), c.blue, 1e-12);
        EXPECT_NEAR(std::hypot(f.widget.knobX(), f.widget.knobY()), 1.0, 1e-12);
    }
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// Holding button 1 moves the knob 0.03 per step along 60 degrees; step 34 reaches the rim with
// yellow (1, 1, -1); later steps emit nothing. The first step comes at the press, the second
// after 300 ms, the rest every 30 ms.
TEST(ColorBalanceUI, HeldButtonStepsToTheRim)
{
    BalanceFixture f;
    QSignalSpy spy(&f.widget, qOverload<double, double, double>(&CqvColorBalanceUI::signalInstantEdited));
    QSignalSpy floats(&f.widget, qOverload<float, float, float>(&CqvColorBalanceUI::signalInstantEdited));
    QSignalSpy started(&f.widget, &CqvColorBalanceUI::signalEditStarted);
    QSignalSpy ended(&f.widget, &CqvColorBalanceUI::signalEditEnded);
    const QPoint button = f.widget.pixelOf(1.25 * std::cos(pi / 3), 1.25 * std::sin(pi / 3));
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(spy.count(), 1) << "the first step at the press";
    EXPECT_NEAR(f.widget.knobX(), 0.03 * std::cos(pi / 3), 1e-12);
    EXPECT_NEAR(f.widget.knobY(), 0.03 * std::sin(pi / 3), 1e-12);
    for (int step = 2; step <= 40; ++step) QMetaObject::invokeMethod(&f.widget, "slotMousePressRepeat");
    ASSERT_EQ(spy.count(), 34);
    EXPECT_EQ(floats.count(), 34);
    EXPECT_NEAR(spy[32][0].toDouble(), 0.99 * 1.0, 0.02) << "step 33 still inside";
    EXPECT_NEAR(spy[33][0].toDouble(), 1.0, 1e-9);
    EXPECT_NEAR(spy[33][1].toDouble(), 1.0, 1e-9);
    EXPECT_NEAR(spy[33][2].toDouble(), -1.0, 1e-9);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
}

TEST(ColorBalanceUI, RepeatTimingIs300Then30)
{
    BalanceFixture f;
    QSignalSpy spy(&f.widget, qOverload<double, double, double>(&CqvColorBalanceUI::signalInstantEdited));
    const QPoint button = f.widget.pixelOf(-1.25, 0.0);
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(spy.count(), 1);
    QTest::qWait(150);
    EXPECT_EQ(spy.count(), 1) << "no second step before 300 ms";
    EXPECT_TRUE(spy.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(spy.wait(NqvTestEnv::kPatienceMs));
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, button);
    const int after = spy.count();
    QTest::qWait(100);
    EXPECT_EQ(spy.count(), after) << "the release stops the steps";
    EXPECT_LT(f.widget.knobX(), 0.0) << "towards cyan";
}

// The slots move the knob without a signal; a balance the widget emitted brings it back.
TEST(ColorBalanceUI, SlotsPlaceTheKnobSilently)
{
    BalanceFixture f;
    QSignalSpy spy(&f.widget, qOverload<double, double, double>(&CqvColorBalanceUI::signalInstantEdited));
    f.widget.slotSetBalance(1.0, -1.0, -1.0);
    EXPECT_NEAR(f.widget.knobX(), 1.0, 1e-12);
    EXPECT_NEAR(f.widget.knobY(), 0.0, 1e-12);
    f.widget.slotSetBalance(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(f.widget.knobX(), 0.0);
    EXPECT_EQ(f.widget.knobY(), 0.0);
    f.widget.slotSetRGB(0.0, 1.0, 0.0);
    EXPECT_NEAR(f.widget.knobX(), std::cos(2 * pi / 3), 1e-12);
    EXPECT_NEAR(f.widget.knobY(), std::sin(2 * pi / 3), 1e-12);
    EXPECT_EQ(spy.count(), 0);

    const std::vector<double> emitted = f.pressAt(-0.3, 0.45);
    ASSERT_EQ(emitted.size(), 3u);
    const double x = f.widget.knobX(), y = f.widget.knobY();
    f.widget.slotSetBalance(0.0, 0.0, 0.0);
    f.widget.slotSetBalance(emitted[0], emitted[1], emitted[2]);
    EXPECT_NEAR(f.widget.knobX(), x, 1e-9);
    EXPECT_NEAR(f.widget.knobY(), y, 1e-9);

    f.widget.slotSetBalance(0.4f, -0.2f, 0.1f);
    f.widget.repaint();
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    f.widget.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/colour-balance.png"));
}
