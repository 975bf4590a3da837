/*
 * Drives the curve editor with synthetic mouse and key events and reads back its points, zoom
 * window, signals and cursor. In edit mode a press on an inner point starts a drag, which moves
 * that point and, without Ctrl, its neighbours too; a press elsewhere zooms. Outside edit mode a
 * click zooms in and Alt with a click zooms out. Most tests share a fixture of fixed size, so
 * pixel distances translate directly into curve values. The cursor follows the same rules as the
 * clicks and also has to react to modifier keys that arrive through the application's event
 * filter.
 */
#include "Filters/qvMainEventFilterHandler.h"
#include "Filters/qvTonqCurveUI.h"
#include "Render/qvCursors.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Gives all three channels the same value, with the position on the curve in first and its value
// in second.
CqvPixelFPairList grey(const std::vector<std::pair<float, float>>& xy)
{
    CqvPixelFPairList points;
    for (const auto& p : xy) {
        // The braces zero whatever the pixel type holds beyond the three channels set in the loop.
        std::pair<CqvPixelF, CqvPixelF> pair {};
        for (int c = 0; c < 3; ++c) {
            pair.first[c] = p.first;
            pair.second[c] = p.second;
        }
        points.push_back(pair);
    }
    return points;
}

// A 301 x 301 editor without margins in edit mode, three channels, five points on the diagonal.
struct CurveFixture
{
    std::unique_ptr<CqvTonqCurveUI> widget = std::make_unique<CqvTonqCurveUI>();
    CurveFixture()
    {
        // Between the first and the last of 301 pixels lie 300 steps, so a drag of 30 pixels is
        // 0.1 on the curve.
        widget->resize(301, 301);
        widget->setChannelCount(3);
        widget->slotSetIsEditMode(true);
        widget->slotSetBasePts(grey({{0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1.0f, 1.0f}}));
        widget->show();
    }
    const CqvPixelFPairList& points() const { return widget->basePoints(); }
    void drag(int i, const QPoint& by, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The pixel is taken before the press, since the point moves during the drag and the later
        // events are relative to where it began.
        const QPoint start = widget->pixelOfPoint(i);
        QTest::mousePress(widget.get(), Qt::LeftButton, m, start);
        // QTest::mouseMove accepts no modifiers, so the move is built by hand with the button held
        // and the same modifiers as the press.
        QMouseEvent move(QEvent::MouseMove, start + by, Qt::LeftButton, Qt::LeftButton, m);
        QApplication::sendEvent(widget.get(), &move);
        QTest::mouseRelease(widget.get(), Qt::LeftButton, m, start + by);
    }
};
} // namespace

TEST(TonqCurveUI, ADragMovesTheNeighboursWithFallOffAndNeverTheEnds)
{
    CurveFixture f;
    QSignalSpy started(f.widget.get(), &CqvTonqCurveUI::signalEditStarted);
    QSignalSpy changed(f.widget.get(), &CqvTonqCurveUI::signalBasePointsChanged);
    QSignalSpy ended(f.widget.get(), &CqvTonqCurveUI::signalEditEnded);
    f.drag(2, QPoint(0, -30));
    EXPECT_EQ(started.count(), 1);
    // A drag sends a single move event, hence a single change between start and end.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    const auto& p = f.points();
    // Up is negative in widget pixels and positive on the curve, so 0.5 becomes 0.6. The tolerance
    // of 0.01 equals three pixels.
    EXPECT_NEAR(p[2].second[0], 0.6, 0.01);
    // The neighbours follow less than the dragged point, the ends not at all.
    EXPECT_GT(p[1].second[0], 0.25f);
    EXPECT_LT(p[1].second[0] - 0.25f, p[2].second[0] - 0.5f);
    EXPECT_EQ(p[0].second[1], 0.0f);
    EXPECT_EQ(p[4].second[2], 1.0f);
    // The signal carries the whole list, not just the points that moved.
    EXPECT_EQ(changed.last().at(0).value<CqvPixelFPairList>().size(), 5u);
}

TEST(TonqCurveUI, CtrlMovesOnePointAndConstraintsStopShortOfTheNeighbours)
{
    CurveFixture f;
    f.drag(2, QPoint(0, -30), Qt::ControlModifier);
    EXPECT_NEAR(f.points()[2].second[1], 0.6, 0.01);
    EXPECT_EQ(f.points()[1].second[1], 0.25f);
    EXPECT_EQ(f.points()[3].second[1], 0.75f);

    // Pushed far past the right neighbour: stops 0.01 and 0.003 short of it.
    CurveFixture g;
    // 200 pixels are about 0.67, so without limits the point would land near 1.17 in both
    // directions, beyond its neighbour at 0.75. Stopping short keeps the points in ascending
    // order.
    g.drag(2, QPoint(200, -200), Qt::ControlModifier);
    EXPECT_FLOAT_EQ(g.points()[2].first[0], 0.75f - 0.01f);
    EXPECT_FLOAT_EQ(g.points()[2].second[0], 0.75f - 0.003f);
}

TEST(TonqCurveUI, PlaneModeTwoChangesOnlyGreen)
{
    CurveFixture f;
    f.widget->slotSetPlaneMode(EqvPlaneModeGreen);
    f.drag(2, QPoint(0, -30));
    const auto& p = f.points();
    EXPECT_GT(p[2].second[1], 0.55f);
    // Multiples of 0.25 are exact in a float, so red and blue can be compared for equality and
    // even a tiny change shows.
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].second[0], float(i) * 0.25f) << i;
        EXPECT_EQ(p[i].second[2], float(i) * 0.25f) << i;
        EXPECT_EQ(p[i].first[0], float(i) * 0.25f) << i;
    }
}

TEST(TonqCurveUI, ZoomStepsStayBetweenOneAndEight)
{
    CurveFixture f;
    f.widget->slotSetIsEditMode(false);
    const QPoint centre(150, 150);
    QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::AltModifier, centre);
    EXPECT_EQ(f.widget->zoom(), 1) << "zooming out at 1 does nothing";
    EXPECT_EQ(f.widget->viewWindow(), QRectF(0, 0, 1, 1));
    // The steps double the zoom from 1 to 2, 4 and 8, and the fourth click changes nothing.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(f.widget->zoom(), 8) << "zooming in at 8 does nothing";
    const QRectF at8 = f.widget->viewWindow();
    // At zoom 8 the window covers an eighth of the unit square and must stay inside it.
    EXPECT_NEAR(at8.width(), 0.125, 1e-9);
    EXPECT_GE(at8.left(), 0.0);
    EXPECT_LE(at8.right(), 1.0);
    for (int i = 0; i < 2; ++i) QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::AltModifier, centre);
    EXPECT_EQ(f.widget->zoom(), 2);
    QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::AltModifier, centre);
    EXPECT_EQ(f.widget->viewWindow(), QRectF(0, 0, 1, 1)) << "out from 2 restores the unit square exactly";
}

TEST(TonqCurveUI, TinyWidgetsEndPointsOnlyAndPips)
{
    CurveFixture f;
    // A widget one pixel wide has no distance between its first and last pixel, so the position
    // cannot come from a division by it. It is the origin for points outside the widget as well.
    f.widget->resize(1, 1);
    for (const QPoint& p : {QPoint(0, 0), QPoint(5, 9), QPoint(-3, 100)})
        EXPECT_EQ(f.widget->normalisedPosition(p), QPointF(0.0, 0.0));
    // Rendering into a pixmap runs the paint code at this size; the check is that it returns.
    f.widget->grab();

    // End points only: nothing to pick, a press zooms.
    CurveFixture g;
    g.widget->slotSetBasePts(grey({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    QSignalSpy started(g.widget.get(), &CqvTonqCurveUI::signalEditStarted);
    QTest::mouseClick(g.widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(started.count(), 0);
    // The editor is still in edit mode, but end points cannot be picked, so the press falls
    // through to zooming.
    EXPECT_EQ(g.widget->zoom(), 2);

    double pips[3] = {0.1, 0.2, 0.3};
    // The number of values has to match the channel count, which is three here. Two values or a
    // null pointer leave the list empty.
    g.widget->slotSetPipSrc(pips, 2);
    EXPECT_TRUE(g.widget->pipSources().empty());
    g.widget->slotSetPipSrc(nullptr, 3);
    EXPECT_TRUE(g.widget->pipSources().empty());
    g.widget->slotSetPipSrc(pips, 3);
    EXPECT_EQ(g.widget->pipSources(), std::vector<double>({0.1, 0.2, 0.3}));
}

TEST(TonqCurveUI, ReleaseEndsTheTrackingTimerOnceThenTheEdit)
{
    CurveFixture f;
    f.widget->setTrackingInterval(100);
    QStringList order;
    QObject::connect(f.widget.get(), &CqvTonqCurveUI::signalTrackingTimeout, [&] { order << "timeout"; });
    QObject::connect(f.widget.get(), &CqvTonqCurveUI::signalEditEnded, [&] { order << "ended"; });
    f.drag(2, QPoint(0, -10));
    // Releasing the button does not wait for the running interval: the pending timeout is reported
    // at once, exactly once, and before the edit ends, so a listener sees the last state first.
    EXPECT_EQ(order, QStringList({"timeout", "ended"}));
    // A click that only zooms ends no edit.
    QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 150));
    EXPECT_EQ(order.size(), 2);
}

TEST(TonqCurveUI, TheCursorRuleFollowsPointZoomAndModifiers)
{
    CurveFixture f;
    // Over a point in edit mode: the cross; elsewhere the modifiers and the zoom decide.
    QMouseEvent over(QEvent::MouseMove, f.widget->pixelOfPoint(2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.widget.get(), &over);
    EXPECT_EQ(f.widget->cursorKind(Qt::ShiftModifier), 7);
    QMouseEvent away(QEvent::MouseMove, QPoint(290, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.widget.get(), &away);
    const struct
    {
        // This is the total number of clicks since the start, not clicks to add, so the cases must
        // stand in ascending order.
        int clicks;
        Qt::KeyboardModifiers modifiers;
        // Kind 1 appears where a click would change nothing: Alt at zoom 1 and no modifier at zoom
        // 8. Otherwise 31 goes with zooming in, 32 with zooming out and 6 with Shift.
        int kind;
    } cases[] = {{0, Qt::ShiftModifier, 6}, {0, Qt::NoModifier, 31}, {0, Qt::AltModifier, 1}, {1, Qt::AltModifier, 32},
        {3, Qt::NoModifier, 1}, {3, Qt::AltModifier, 32}};
    f.widget->slotSetIsEditMode(false);
    int clicked = 0;
    for (const auto& c : cases) {
        for (; clicked < c.clicks; ++clicked)
            QTest::mouseClick(f.widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        EXPECT_EQ(f.widget->cursorKind(c.modifiers), c.kind) << "zoom " << f.widget->zoom();
    }
}

TEST(TonqCurveUI, ShiftThroughTheEventFilterTurnsTheCursorWithoutAMove)
{
    CurveFixture f;
    f.widget->slotSetIsEditMode(false);
    // Equal cache keys mean the same pixmap, which tells the cursors apart without comparing
    // images.
    const qint64 zoomIn = getCursor(31, 5).pixmap().cacheKey();
    const qint64 grip = getCursor(6, 5).pixmap().cacheKey();
    f.widget->updateCursor(Qt::NoModifier);
    EXPECT_EQ(f.widget->cursor().pixmap().cacheKey(), zoomIn);
    // As the window system reports them: the state before the key, which QKeyEvent turns
    // into the state after it for a modifier key.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // No mouse event follows, so the new cursor can only come from the handler passing the key on
    // to the editor.
    CqvMainEventFilterHandler::instance().handleKeyEvent(&shift);
    EXPECT_EQ(f.widget->cursor().pixmap().cacheKey(), grip);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    CqvMainEventFilterHandler::instance().handleKeyEvent(&release);
    EXPECT_EQ(f.widget->cursor().pixmap().cacheKey(), zoomIn);
    // A destroyed editor leaves the list: the next Shift reaches nobody.
    f.widget.reset();
    CqvMainEventFilterHandler::instance().handleKeyEvent(&shift);
}
