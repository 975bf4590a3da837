// The colour circle of the selective colour correction: indicator geometry, ranges, the
// component order, the background cache, dragging and clicking.
#include "Filters/qvSccCircleWidget.h"
#include "Options/qvMonitorColor.h"
#include "qvMonitorMatching.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QMetaProperty>
#include <QtGui/QPixmapCache>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace {
// A circle painted once, so that the tips are known.
struct PaintedCircle
{
    CqvSccCircleTwo circle;
    QPoint centre;
    PaintedCircle()
    {
        circle.setID(3);
        circle.resize(circle.sizeHint());
        paint();
        // Every value at the median: each tip lies on the outer radius.
        centre = circle.tipPosition(0) - QPoint(77, 0);
    }
    void paint()
    {
        QImage image(circle.size(), QImage::Format_ARGB32);
        circle.render(&image);
    }
    // The position at the distance from the centre along direction i.
    QPoint along(int i, double distance)
    {
        return centre + QPoint(int(std::lround(distance * std::cos(i * M_PI / 3))),
                            int(std::lround(distance * std::sin(i * M_PI / 3))));
    }
};
} // namespace

TEST(SccCircleWidget, TipsFollowTheValues)
{
    PaintedCircle p;
    const QPoint centre = p.circle.tipPosition(0) - QPoint(77, 0); // median: tip on the outer radius
    p.circle.setValue(0, 200);
    p.circle.setValue(3, -200);
    p.paint();
    EXPECT_EQ(p.circle.tipPosition(0), centre + QPoint(77, 0));
    EXPECT_EQ(p.circle.tipPosition(3), centre + QPoint(-20, 0));
    // The end dots depend on the value itself: 1 .. 24 draws none at the stopping radius,
    // -24 .. -1 none at the outer one. Judged just beside the indicator's line on direction 0.
    CqvSccCircleTwo plain;
    plain.setBackgroundImage(QPixmap());
    plain.setProcessedColor(Qt::red, 6, true, false); // the sector away from direction 0
    plain.resize(plain.sizeHint());
    auto dotsFor = [&](int value) {
        plain.setValue(0, value);
        QImage image(plain.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plain.render(&image);
        const QPoint centre = plain.tipPosition(3) + QPoint(77, 0);
        const bool inner = qGray(image.pixel(centre + QPoint(18, -3))) < 160;
        const bool outer = qGray(image.pixel(centre + QPoint(78, -3))) < 160;
        return std::make_pair(inner, outer);
    };
    for (const auto& [value, inner, outer] : {std::make_tuple(0, true, true), std::make_tuple(24, false, true),
             std::make_tuple(-24, true, false), std::make_tuple(25, true, true), std::make_tuple(-25, true, true)}) {
        EXPECT_EQ(dotsFor(value), std::make_pair(inner, outer)) << value;
    }
}

TEST(SccCircleWidget, RangesAreCheckedAndClamp)
{
    CqvSccCircleTwo circle;
    circle.setValue(0, 150);
    circle.setValue(2, -5);
    QSignalSpy changed(&circle, &SccCircleWidget::valueChanged);
    CqvLogCapture log;
    circle.setRange(0, 0, 10);
    circle.setRange(0, 10, 10);
    EXPECT_EQ(log.take(), (QStringList {"qvDebug: SccCircleWidget: inconsitent range (min=0, median=0, max=10) ignored",
                              "qvDebug: SccCircleWidget: inconsitent range (min=0, median=10, max=10) ignored"}));
    EXPECT_EQ(circle.value(0), 150);
    circle.setRange(-100, 0, 100);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 100);
    EXPECT_EQ(circle.value(2), -5);
    EXPECT_EQ(circle.value(6), 0);
    circle.setValue(-1, 3);
    EXPECT_EQ(log.take(), (QStringList {"qvDebug: SccCircleWidget: index 6 is out of range",
                              "qvDebug: SccCircleWidget: index -1 is out of range"}));
}

TEST(SccCircleWidget, ComponentsOneAndFourSwapAndBackgroundsAreCached)
{
    CqvSccCircleTwo circle;
    CqvLogCapture log;
    circle.slotSetVal(3, 1, 50); // no id yet: ignored
    EXPECT_EQ(circle.value(4), 0);
    circle.setID(3);
    circle.setID(4);
    EXPECT_EQ(circle.getID(), 3);
    QSignalSpy values(&circle, &CqvSccCircleTwo::signalValChanged);
    circle.slotSetVal(3, 1, 50);
    EXPECT_EQ(circle.value(4), 50);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(2).toInt(), 1);
    circle.setValue(1, -30);
    EXPECT_EQ(values.at(1).at(2).toInt(), 4);
    EXPECT_EQ(values.at(1).at(3).toInt(), -30);

    circle.slotSetColors(3, 15, Qt::green, false);
    EXPECT_EQ(circle.color(), QColor(Qt::red));
    EXPECT_TRUE(log.take().contains(
        "qvDebug: CqvSccCircleTwo::slotSetColors : Error: Given background color ID is illegal, doing nothing."));
    circle.slotSetColors(3, 4, Qt::blue, false);
    EXPECT_EQ(circle.color(), QColor(Qt::blue));
    EXPECT_EQ(circle.getBackgroundColorId(), 4);
    const qint64 key = circle.backgroundImage().cacheKey();
    circle.slotSetColors(3, 4, Qt::blue, false);
    EXPECT_EQ(circle.backgroundImage().cacheKey(), key);
    QPixmap cached;
    EXPECT_TRUE(QPixmapCache::find("4-CqvSccCircleTwo-bg", &cached));
    EXPECT_EQ(cached.size(), QSize(180, 168));
}

TEST(SccCircleWidget, DraggingAndClicking)
{
    // Tracking off: one valueChanged, at the release.
    PaintedCircle p;
    p.circle.setValue(0, 100);
    p.paint();
    p.circle.setTracking(false);
    QSignalSpy changed(&p.circle, &SccCircleWidget::valueChanged);
    QSignalSpy ended(&p.circle, &SccCircleWidget::signalEditEnded);
    const QPoint tip = p.circle.tipPosition(0);
    QTest::mousePress(&p.circle, Qt::LeftButton, Qt::NoModifier, tip);
    for (int x = 4; x <= 40; x += 4) {
        QMouseEvent move(QEvent::MouseMove, tip + QPoint(x, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p.circle, &move);
    }
    EXPECT_EQ(changed.count(), 0);
    QTest::mouseRelease(&p.circle, Qt::LeftButton, Qt::NoModifier, tip + QPoint(40, 0));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(p.circle.value(0), 200);
    EXPECT_EQ(ended.count(), 1);

    // Chained: every value follows the dragged one.
    p.circle.setTracking(true);
    p.circle.chainColors(true);
    p.paint();
    const QPoint tip3 = p.circle.tipPosition(3);
    QTest::mousePress(&p.circle, Qt::LeftButton, Qt::NoModifier, tip3);
    for (int step = 1; step <= 8; ++step) {
        QMouseEvent move(QEvent::MouseMove, tip3 + QPoint(step * 4, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p.circle, &move);
    }
    QTest::mouseRelease(&p.circle, Qt::LeftButton, Qt::NoModifier, tip3 + QPoint(32, 0));
    const int dragged = p.circle.value(3);
    EXPECT_LT(dragged, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.circle.value(i), dragged) << i;

    // A click on the inner disc asks for a colour; a wobble beyond the drag distance does not.
    QSignalSpy request(&p.circle, &SccCircleWidget::colorChangeRequest);
    const QPoint centre = p.along(0, 0);
    QTest::mouseClick(&p.circle, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(request.count(), 1);
    QTest::mousePress(&p.circle, Qt::LeftButton, Qt::NoModifier, centre);
    const QPoint wobble = centre + QPoint(QApplication::startDragDistance() + 1, 0);
    QMouseEvent move(QEvent::MouseMove, wobble, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.circle, &move);
    QTest::mouseRelease(&p.circle, Qt::LeftButton, Qt::NoModifier, wobble);
    EXPECT_EQ(request.count(), 1);
}

TEST(SccCircleWidget, EqualTipsGrabTheLowerIndex)
{
    PaintedCircle p;
    // All six at the minimum sit on the stopping radius, apart; two at the median share the
    // outer radius only on their own directions. Place two tips on one point by hand: the
    // hit test reads the tips of the last paint.
    int index = -1;
    EXPECT_EQ(p.circle.hitTest(p.circle.tipPosition(2), &index, nullptr), SccCircleWidget::HitRemoveColor);
    EXPECT_EQ(index, 2);
    p.circle.setInnerStoppingRadius(77);
    p.circle.setValue(4, -200);
    p.circle.setValue(5, -200);
    p.paint();
    EXPECT_EQ(p.circle.hitTest(p.circle.tipPosition(4), &index, nullptr), SccCircleWidget::HitAdjustDown);
    EXPECT_EQ(index, 4);
}

TEST(SccCircleWidget, RenderedWithSectorAndIndicators)
{
    CqvSccCircleTwo circle;
    circle.setID(0);
    circle.setProcessedColor(QColor(255, 220, 0), 2, true, false);
    circle.slotSetColors(0, 2, QColor(255, 220, 0), false);
    const int values[6] = {120, -80, 40, 0, -150, 200};
    for (int i = 0; i < 6; ++i) circle.slotSetVal(0, i, values[i]);
    circle.resize(circle.sizeHint());
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/panels-2");
    QDir().mkpath(folder);
    EXPECT_TRUE(circle.grab().save(folder + "/scc-circle.png"));
}

TEST(SccCircleWidget, ASectorPickedInThePreviewIsPaintedInMonitorColours)
{
    const CqvMonitorMatchingOn matching;
    const QColor picked(200, 120, 30);
    const QColor shown = NqvMonitorColor::toMonitor(picked);
    ASSERT_NE(shown, picked);

    // Background id 0: the sector lies around 3 o'clock, clear of the indicators and the disc.
    PaintedCircle p;
    const auto sectorPixel = [&p](bool fromPreview) {
        p.circle.setProcessedColor(QColor(200, 120, 30), 0, true, fromPreview);
        QImage image(p.circle.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        p.circle.render(&image);
        return QColor(image.pixel(p.centre + QPoint(45, -12)));
    };
    EXPECT_EQ(sectorPixel(true), shown);
    EXPECT_EQ(sectorPixel(false), picked);
}

TEST(SccCircleWidget, PropertiesInTheirOrderWithTheirDefaults)
{
    const QMetaObject& meta = SccCircleWidget::staticMetaObject;
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 20);
    EXPECT_STREQ(meta.property(meta.propertyOffset()).name(), "minimum");
    EXPECT_STREQ(meta.property(meta.propertyOffset() + 19).name(), "colorsChained");
    SccCircleWidget plain;
    EXPECT_EQ(plain.indicatorHeadHotSpot(), QPoint(5, 5));
    EXPECT_EQ(plain.indicatorTail().size(), QSize(6, 6));
    EXPECT_EQ(plain.outerCircleRadius(), 100);
    EXPECT_EQ(plain.sizeHint(), QSize(200, 200));
    // A head of another size moves its hot spot to its centre.
    QPixmap head(16, 12);
    plain.setIndicatorHead(head);
    EXPECT_EQ(plain.indicatorHeadHotSpot(), QPoint(8, 6));
    CqvSccCircleTwo two;
    EXPECT_EQ(two.minimum(), -200);
    EXPECT_EQ(two.outerCircleRadius(), 77);
    EXPECT_EQ(two.indicatorPen().widthF(), 2.0);
    EXPECT_EQ(two.sizeHint(), QSize(180, 168));
}
