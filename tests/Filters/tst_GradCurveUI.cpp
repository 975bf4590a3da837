#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Filters/qvGradCurveUI.h"
#include "Filters/qvGradationCurve.h"

#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
QString screensDir()
{
    const QString dir = QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens");
    QDir().mkpath(dir);
    return dir;
}

// A gradation filter with its panel and a 300 x 300 curve plot without margins, RGB, shown.
struct CurveFixture
{
    CqvFilterGradation filter {"", nullptr};
    std::unique_ptr<CqvFilterInterfaceGradation> panel;
    std::unique_ptr<CqvGradCurveUI> widget;

    explicit CurveFixture(bool withPaint = true)
    {
        panel = std::make_unique<CqvFilterInterfaceGradation>(&filter);
        widget = std::make_unique<CqvGradCurveUI>();
        widget->setInterface(panel.get());
        widget->setPointCount(9);
        widget->slotSetColorMode(EqvColorMode_RGB);
        widget->resize(300, 300);
        widget->show();
        if (withPaint) paint();
    }
    ~CurveFixture()
    {
        widget.reset();
        panel.reset();
    }
    QImage paint() const { return widget->grab().toImage(); }
    SqvGradationChannel& channel(int c) { return filter.editedSettings().channels[c]; }
    void setX(int i, float x)
    {
        for (int c = 0; c < 4; ++c) channel(c).basePtsX[size_t(i)] = x;
    }
    QPoint at(int i) const { return widget->pixelOf(widget->shownPoint(i)); }
    void press(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(widget.get(), Qt::LeftButton, m, p);
    }
    void moveTo(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, m);
        QApplication::sendEvent(widget.get(), &move);
    }
    void release(const QPoint& p) { QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, p); }
    // Whether hollow point k of channel c sits on the curve through the filled points.
    float offCurve(int c, int k) const
    {
        CqvArrayF table;
        panel->sampleCurve(table, c, 1024, 1.0f);
        const float x = panel->curvePointX(c, k);
        return std::fabs(panel->curvePointValue(c, k) - table[quint64(std::lround(1023.0 * x))]);
    }
};
} // namespace

// The default curve is the grey diagonal with seven filled points; the first paint reports
// every point but 0 once, at i / 8.
TEST(GradCurveUI, DefaultDiagonalReportsEveryPointOnce)
{
    CurveFixture f(false);
    QSignalSpy ears(f.widget.get(), &CqvGradCurveUI::signalEarValue);
    const QImage image = f.paint();
    image.save(screensDir() + "/grad-curve-default.png");
    ASSERT_EQ(ears.count(), 8);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(ears[i - 1][0].toInt(), i);
        EXPECT_DOUBLE_EQ(ears[i - 1][1].toDouble(), i / 8.0);
    }
    f.paint();
    EXPECT_EQ(ears.count(), 8) << "an unchanged point is not reported again";
    const std::vector<bool> expected {true, true, true, false, true, false, true, true, true};
    EXPECT_EQ(f.widget->activeFlags(), expected);
    // Filled point 4 in the middle, grey (several channels); hollow point 3 keeps the gradient inside.
    const QPoint p4 = f.at(4);
    EXPECT_EQ(image.pixelColor(p4 + QPoint(-1, 0)), QColor(87, 87, 87));
    const QPoint p3 = f.at(3);
    EXPECT_EQ(image.pixelColor(p3 + QPoint(-3, -3)), QColor(87, 87, 87)) << "outline";
    EXPECT_NE(image.pixelColor(p3 + QPoint(-1, -1)), QColor(87, 87, 87)) << "hollow inside";
}

// In CMY display the plot is turned: the upper right corner is point 0.
TEST(GradCurveUI, CmyModeTurnsThePlot)
{
    CurveFixture f;
    f.widget->slotSetIsCMYMode(true);
    const QImage image = f.paint();
    image.save(screensDir() + "/grad-curve-cmy.png");
    EXPECT_EQ(f.widget->pixelOf(f.widget->shownPoint(0)), QPoint(299, 0));
    f.press(QPoint(298, 1));
    EXPECT_EQ(f.widget->dragIndex(), 0);
    f.release(QPoint(298, 1));
    // The background runs the other way: light at the lower left, dark at the upper right.
    EXPECT_GT(image.pixelColor(20, 280).lightness(), image.pixelColor(280, 20).lightness());
}

// On a 300-pixel plot a point is hit within 0.02 in both directions; the nearer point wins.
TEST(GradCurveUI, HitTestTolerance)
{
    CurveFixture f;
    const CqvPointD p4 = f.widget->shownPoint(4);
    struct Case
    {
        double dx, dy;
        int expected;
    };
    const Case cases[] = {{0.0, 0.0, 4}, {0.0199, 0.0, 4}, {-0.0199, 0.0199, 4}, {0.0201, 0.0, -1},
        {0.0, -0.0201, -1}, {0.03, 0.03, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(f.widget->pointAt(CqvPointD(p4.x + c.dx, p4.y + c.dy)), c.expected) << c.dx << " " << c.dy;
    // Two points in range: the nearer one wins.
    f.setX(5, 0.51f);
    for (int c = 0; c < 4; ++c) f.channel(c).basePtsY[5] = 0.5f;
    f.paint();
    EXPECT_EQ(f.widget->pointAt(CqvPointD(0.504, 0.5)), 4);
    EXPECT_EQ(f.widget->pointAt(CqvPointD(0.507, 0.5)), 5);
}

// Dragging point 4 to the right keeps hollow point 3 in proportion between 2 and 4 and blends
// hollow point 5 towards the middle of 4 and 6, reached at the bound (0.02 before point 5);
// both stay on the curve.
TEST(GradCurveUI, DragKeepsAndBlendsHollowNeighbours)
{
    CurveFixture f;
    f.setX(3, 0.3f);  // 0.2 of the way from 2 to 4
    f.setX(5, 0.6f);  // 0.4 of the way from 4 to 6
    f.paint();
    QSignalSpy started(f.widget.get(), &CqvGradCurveUI::signalEditStarted);
    QSignalSpy ended(f.widget.get(), &CqvGradCurveUI::signalEditEnded);
    QSignalSpy tracking(f.widget.get(), &CqvGradCurveUI::signalTrackingTimeout);
    const QPoint start = f.at(4);
    f.press(start);
    ASSERT_EQ(f.widget->dragIndex(), 4);
    const double g = 0.5;
    double bound = 0.6 - 0.02;
    for (int dx : {15, 20, 200}) {
        f.moveTo(start + QPoint(dx, 0));
        for (int c = 0; c < 3; ++c) {
            const double xd = f.channel(c).basePtsX[4];
            EXPECT_NEAR(xd, std::min(0.5 + dx / 300.0, bound), 1e-5) << dx;
            EXPECT_NEAR(f.channel(c).basePtsX[3], 0.25 + 0.2 * (xd - 0.25), 1e-5) << dx;
            const double v = std::min(1.0, (g - xd) / (g - bound));
            const double expected5 = 0.75 - (0.6 * (1.0 - v) + 0.5 * v) * (0.75 - xd);
            EXPECT_NEAR(f.channel(c).basePtsX[5], expected5, 1e-5) << dx;
            EXPECT_LT(f.offCurve(c, 3), 1e-5f);
            EXPECT_LT(f.offCurve(c, 5), 1e-5f);
        }
        if (dx == 200)
            EXPECT_NEAR(f.channel(0).basePtsX[5], (0.75 + f.channel(0).basePtsX[4]) / 2, 1e-5) << "on the bound: the middle";
        bound = f.channel(0).basePtsX[5] - 0.02;
    }
    EXPECT_EQ(f.channel(3).basePtsX[4], 0.5f) << "the fourth channel is not selected";
    EXPECT_TRUE(f.filter.isChanged());
    f.release(start + QPoint(200, 0));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(tracking.count(), 3) << "one preview request per move at interval 0";
    EXPECT_EQ(f.widget->dragIndex(), -1);
}

// Moving to the left the roles change: point 3 blends to the middle at the bound, point 5
// keeps its proportion.
TEST(GradCurveUI, DragLeftBlendsTheLeftNeighbour)
{
    CurveFixture f;
    f.setX(3, 0.3f);
    f.paint();
    const QPoint start = f.at(4);
    f.press(start);
    f.moveTo(start - QPoint(300, 0));
    EXPECT_NEAR(f.channel(1).basePtsX[4], 0.32, 1e-5);
    EXPECT_NEAR(f.channel(1).basePtsX[3], 0.285, 1e-5) << "the middle of 2 and 4 at the bound";
    EXPECT_NEAR(f.channel(1).basePtsX[5], 0.75 - 0.5 * (0.75 - 0.32), 1e-5);
    f.release(start);
}

// End points move only vertically; a height drag of an end point changes only its y.
TEST(GradCurveUI, EndPointsMoveOnlyVertically)
{
    CurveFixture f;
    const QPoint start = f.at(8);
    f.press(start);
    ASSERT_EQ(f.widget->dragIndex(), 8);
    f.moveTo(start + QPoint(-60, 30));
    f.release(start + QPoint(-60, 30));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(f.channel(c).basePtsX[8], 1.0f);
        EXPECT_NEAR(f.channel(c).basePtsY[8], 0.9, 0.005);
        EXPECT_TRUE(std::isfinite(f.channel(c).basePtsX[7]));
        EXPECT_EQ(f.channel(c).basePtsX[7], 0.875f) << "no hollow point between 7 and 8 moves";
    }
}

// Alt+click switches an inner point out of the curve (flag, read-only edit, onto the curve) and
// back in, the second time starting a drag; end points keep their flag.
TEST(GradCurveUI, AltClickSwitchesPoints)
{
    CurveFixture f;
    // The panel's curve section holds the nine point edits.
    std::unique_ptr<QWidget> section(f.panel->getWidget(0));
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < 9; ++i)
        edits.push_back(section->findChild<QLineEdit*>(QString("grad_curve_val%1_LED").arg(i)));
    ASSERT_NE(edits[4], nullptr);
    EXPECT_FALSE(edits[4]->isReadOnly());
    // Raise point 4 off the curve through its neighbours first.
    for (int c = 0; c < 4; ++c) f.channel(c).basePtsY[4] = 0.7f;
    f.paint();
    QSignalSpy started(f.widget.get(), &CqvGradCurveUI::signalEditStarted);
    const QPoint p4 = f.at(4);
    f.press(p4, Qt::AltModifier);
    f.release(p4);
    EXPECT_FALSE(f.filter.editedSettings().basePtsActive[4]);
    EXPECT_FALSE(f.widget->activeFlags()[4]);
    EXPECT_TRUE(edits[4]->isReadOnly());
    EXPECT_EQ(f.widget->dragIndex(), -1);
    EXPECT_LT(f.offCurve(0, 4), 1e-5f);
    EXPECT_NEAR(f.channel(0).basePtsY[4], 0.5, 1e-3) << "dropped onto the diagonal";
    EXPECT_EQ(started.count(), 1);

    f.paint();
    const QPoint back = f.at(4);
    f.press(back, Qt::AltModifier);
    EXPECT_TRUE(f.filter.editedSettings().basePtsActive[4]);
    EXPECT_FALSE(edits[4]->isReadOnly());
    EXPECT_EQ(f.widget->dragIndex(), 4) << "a point filled by Alt is dragged at once";
    f.release(back);

    for (int end : {0, 8}) {
        f.press(f.at(end), Qt::AltModifier);
        EXPECT_TRUE(f.filter.editedSettings().basePtsActive[size_t(end)]);
        EXPECT_EQ(f.widget->dragIndex(), end);
        f.release(f.at(end));
    }
}

// Ctrl+drag shapes the curve with the dragged point alone; the release fills the others again.
TEST(GradCurveUI, CtrlDragUsesTheDraggedPointAlone)
{
    CurveFixture f;
    const QPoint p2 = f.at(2);
    f.press(p2, Qt::ControlModifier);
    const std::vector<bool> during {true, false, true, false, false, false, false, false, true};
    EXPECT_EQ(f.widget->activeFlags(), during);
    EXPECT_EQ(f.filter.editedSettings().basePtsActive, during);
    f.moveTo(p2 + QPoint(0, -45));
    for (int k : {1, 3, 4, 5, 6, 7}) EXPECT_LT(f.offCurve(0, k), 1e-5f) << k;
    EXPECT_GT(f.channel(0).basePtsY[4], 0.5f) << "the raised point pulls the curve up";
    f.release(p2 + QPoint(0, -45));
    const std::vector<bool> after {true, true, true, false, true, false, true, true, true};
    EXPECT_EQ(f.widget->activeFlags(), after);
    EXPECT_EQ(f.filter.editedSettings().basePtsActive, after);
}

// Plane modes: one channel colours the points and draws its curve alone; two channels draw
// both without a mean; all three draw the grey mean on top.
TEST(GradCurveUI, PlaneModesChooseCurvesAndColours)
{
    CurveFixture f;
    // Lift green and blue so that the three curves part in the middle.
    for (int c : {1, 2})
        for (int i = 1; i < 8; ++i) f.channel(c).basePtsY[size_t(i)] = f.channel(c).basePtsY[size_t(i)] + 0.05f * c;
    // Which curve colours column 100 shows: red alone; red and green; red, blue and the grey
    // mean, which covers green (the lifts are linear, so the mean is the green curve).
    struct Case
    {
        int mode;
        QColor point;
        bool red, green, blue;
    };
    const Case cases[] = {{1, QColor(210, 0, 0), true, false, false}, {3, QColor(87, 87, 87), true, true, false},
        {7, QColor(87, 87, 87), true, false, true}};
    for (const Case& c : cases) {
        f.widget->slotSetPlaneMode(EqvPlaneMode(c.mode));
        const QImage image = f.paint();
        image.save(screensDir() + QString("/grad-curve-plane%1.png").arg(c.mode));
        EXPECT_EQ(image.pixelColor(f.at(2) + QPoint(-1, 0)), c.point) << c.mode;
        bool red = false, green = false, blue = false;
        for (int y = 0; y < 300; ++y) {
            const QColor px = image.pixelColor(100, y);
            red = red || (px.red() > px.green() + 60 && px.red() > px.blue() + 60);
            green = green || (px.green() > px.red() + 60 && px.green() > px.blue() + 60);
            blue = blue || (px.blue() > px.red() + 60 && px.blue() > px.green() + 60);
        }
        EXPECT_EQ(red, c.red) << c.mode;
        EXPECT_EQ(green, c.green) << c.mode;
        EXPECT_EQ(blue, c.blue) << c.mode;
    }
}

// With red at 0.5 and green at 0.7, a shown height of 0.6 is the mean already; 0.7 raises both.
TEST(GradCurveUI, SetEarValueKeepsChannelDifferences)
{
    CurveFixture f;
    f.widget->slotSetPlaneMode(EqvPlaneMode(3));
    f.channel(1).basePtsY[4] = 0.7f;
    f.filter.setChanged(false);
    QSignalSpy tracking(f.widget.get(), &CqvGradCurveUI::signalTrackingTimeout);
    f.widget->slotSetEarValue(4, 0.6);
    EXPECT_FLOAT_EQ(f.channel(0).basePtsY[4], 0.5f);
    EXPECT_FLOAT_EQ(f.channel(1).basePtsY[4], 0.7f);
    EXPECT_FALSE(f.filter.isChanged());
    EXPECT_EQ(tracking.count(), 0);
    f.widget->slotSetEarValue(4, 0.7);
    EXPECT_NEAR(f.channel(0).basePtsY[4], 0.6, 1e-6);
    EXPECT_NEAR(f.channel(1).basePtsY[4], 0.8, 1e-6);
    EXPECT_EQ(f.channel(2).basePtsY[4], 0.5f) << "blue is not selected";
    EXPECT_TRUE(f.filter.isChanged());
    EXPECT_EQ(tracking.count(), 1);
    // A hollow point or a point outside the list changes nothing.
    f.widget->slotSetEarValue(3, 0.9);
    f.widget->slotSetEarValue(9, 0.9);
    EXPECT_EQ(f.channel(0).basePtsY[3], 0.375f);
}

// The inverse undoes adjustCurvePoint for every slider, in single precision.
TEST(GradCurveUI, UnadjustInvertsTheSliders)
{
    struct Case
    {
        float b, c, m, h, s, gs, gm, gh;
        bool log;
    };
    const Case cases[] = {{0.2f, 0, 0, 0, 0, 0, 0, 0, false}, {0, 0.5f, 0, 0, 0, 0, 0, 0, false},
        {0, 0, 0.4f, 0, 0, 0, 0, 0, true}, {0, 0, -0.3f, 0.2f, 0.6f, 0, 0, 0, false},
        {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.2f, -0.1f, 0.3f, false}};
    for (const Case& k : cases)
        for (int i = 1; i < 8; ++i) {
            const float x = i / 8.0f + 0.01f, y = 0.4f;
            const float shown = adjustCurvePoint(quint64(i), x, y, k.b, k.c, k.log, k.m, k.h, k.s, k.gs, k.gm, k.gh);
            EXPECT_NEAR(unadjustCurvePoint(quint64(i), x, shown, k.b, k.c, k.log, k.m, k.h, k.s, k.gs, k.gm, k.gh), y, 2e-6);
        }
    EXPECT_EQ(unadjustCurvePoint(9, 0.5f, 0.3f, 1, 1, false, 1, 1, 1, 1, 1, 1), 0.3f);
    // Three equal global values: adjust uses one bell, the inverse three terms.
    const float shown = adjustCurvePoint(3, 0.4f, 0.5f, 0, 0, false, 0, 0, 0, 0.4f, 0.4f, 0.4f);
    EXPECT_GT(std::fabs(unadjustCurvePoint(3, 0.4f, shown, 0, 0, false, 0, 0, 0, 0.4f, 0.4f, 0.4f) - 0.5f), 1e-3f);
}

// setBasePoint writes only inside the lists and counts a stored NaN as different; end flags stay.
TEST(GradCurveUI, FilterPointWritersGuardTheirIndices)
{
    CqvFilterGradation filter("", nullptr);
    EXPECT_FALSE(filter.setBasePoint(4, 1, 0.1f, 0.1f));
    EXPECT_FALSE(filter.setBasePoint(0, 9, 0.1f, 0.1f));
    EXPECT_FALSE(filter.setBasePoint(0, 2, 0.25f, 0.25f));
    filter.editedSettings().channels[0].basePtsY[2] = std::nanf("");
    EXPECT_TRUE(filter.setBasePoint(0, 2, 0.25f, 0.25f));
    EXPECT_FALSE(filter.setBasePointActive(0, false));
    EXPECT_FALSE(filter.setBasePointActive(8, false));
    EXPECT_FALSE(filter.setBasePointActive(3, false));
    EXPECT_TRUE(filter.setBasePointActive(3, true));
}

// The frame's filters are replaced (its settings copied from another frame) while the panel's
// plot stays: the plot outlives the filter's interface, and its next paint and a drag on it
// find no interface rather than the freed one (under the sanitizer build the paint read it).
TEST(GradCurveUI, APlotWhoseInterfaceWentPaintsAndTakesADragWithoutIt)
{
    CurveFixture f;
    const QPoint point = f.at(4);
    f.panel.reset();
    const QImage after = f.paint();
    EXPECT_FALSE(after.isNull());
    f.press(point);
    f.moveTo(point + QPoint(0, -20));
    f.release(point + QPoint(0, -20));
    EXPECT_FALSE(f.paint().isNull());
}
