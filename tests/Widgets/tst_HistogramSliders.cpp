/*
 * Drives the two-marker and the three-marker slider with program values and simulated mouse drags,
 * then checks the values, signals and pixels that result. The pointer helpers turn a marker value
 * into a pixel for a slider kWidth wide, so a test has to resize its slider before it drags.
 * Signal spies tell what a program change reports from what a user's edit reports. The last test
 * follows one drag through its instant, settled and ended signals.
 */
#include "Widgets/qvDoubleSlider.h"
#include "Widgets/qvTripleSlider.h"
#include "qvWidgetTestSupport.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Width 208: the drag span s = W − 8 is 200 px, so a marker of value v is hit at 3 + 200·v.
constexpr int kWidth = 208;

QPoint hitPoint(float value)
{
    // Rounded rather than truncated, because a float can lie just under its decimal value: 0.7f
    // gives about 142.999998, which has to become column 143 and not 142.
    return QPoint(int(std::lround(3 + 200.0 * value)), 8);
}

// `through` must not be empty, since the release point is read from its last element. `from` has
// to be the value a marker stands at, unless a press beside the markers is wanted.
void drag(QWidget* slider, float from, std::initializer_list<float> through)
{
    leftPress(slider, hitPoint(from));
    for (float value : through) leftMove(slider, hitPoint(value));
    leftRelease(slider, hitPoint(*(through.end() - 1)));
}

// Sends a marker choice through a queued connection made by signature only.
class CqvBrushSender : public QObject
{
    Q_OBJECT
signals:
    // A connect by signature compares text at run time, so the type name here has to match the one
    // inside SIGNAL() below.
    void signalBrush(EqvMarkerBrush brush);
};

// The grey level of the widget's picture at (x, 13): the marker bodies reach there, the groove
// does not.
int greyAt(QWidget* widget, int x)
{
    return qGray(widget->grab().toImage().pixel(x, 13));
}
} // namespace

// The markers stay at least 0.05 apart in the double slider and 0.1 in the triple one. The lower
// value is held to its limit, and the higher one gives way to it.
TEST(HistogramSliders, programValuesKeepTheGapAndTheCap)
{
    struct Case
    {
        float lower, higher;
        float doubleLower, doubleHigher, tripleLower, tripleHigher;
    };
    // For 0.98 and 0.99 the double slider limits the lower value to 1 - 0.05 = 0.95 and raises the
    // higher one to 1; the triple slider ends at 0.9 and 1. The reversed pair 0.3 and 0.1 keeps
    // 0.3 and lifts the higher value to 0.35 or 0.4.
    const Case cases[] = {{0.2f, 1.3f, 0.2f, 1.0f, 0.2f, 1.0f}, {0.98f, 0.99f, 0.95f, 1.0f, 0.9f, 1.0f},
        {-1.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f}, {0.5f, 0.52f, 0.5f, 0.55f, 0.5f, 0.6f}, {0.3f, 0.1f, 0.3f, 0.35f, 0.3f, 0.4f},
        {2.0f, 3.0f, 0.95f, 1.0f, 0.9f, 1.0f}};
    for (const Case& c : cases) {
        CqvDoubleSlider twoMarkers;
        twoMarkers.slotSetValues(c.lower, c.higher);
        EXPECT_FLOAT_EQ(twoMarkers.lower(), c.doubleLower) << c.lower << " " << c.higher;
        EXPECT_FLOAT_EQ(twoMarkers.higher(), c.doubleHigher) << c.lower << " " << c.higher;
        CqvTripleSlider threeMarkers;
        threeMarkers.slotSetLowHighValues(c.lower, c.higher);
        EXPECT_FLOAT_EQ(threeMarkers.lower(), c.tripleLower) << c.lower << " " << c.higher;
        EXPECT_FLOAT_EQ(threeMarkers.higher(), c.tripleHigher) << c.lower << " " << c.higher;
    }
}

TEST(HistogramSliders, settingTheCurrentValuesAgainReportsOnlyThePair)
{
    CqvDoubleSlider slider;
    QSignalSpy lowerChanged(&slider, &CqvDoubleSlider::signalLowerChanged);
    QSignalSpy higherChanged(&slider, &CqvDoubleSlider::signalHigherChanged);
    QSignalSpy pairs(&slider, &CqvDoubleSlider::signalValuesChanged);
    QSignalSpy edited(&slider, &CqvDoubleSlider::signalLowerEdited);
    slider.slotSetValues(0.25f, 0.75f);
    EXPECT_EQ(lowerChanged.size(), 1);
    EXPECT_EQ(higherChanged.size(), 1);
    // Nothing changes here, so the single-value signals stay at one, while the pair is reported
    // for both calls.
    slider.slotSetValues(0.25f, 0.75f);
    EXPECT_EQ(lowerChanged.size(), 1);
    EXPECT_EQ(higherChanged.size(), 1);
    EXPECT_EQ(pairs.size(), 2);
    EXPECT_EQ(edited.size(), 0);

    CqvTripleSlider triple;
    QSignalSpy middle(&triple, &CqvTripleSlider::signalMiddleChanged);
    QSignalSpy middleValues(&triple, &CqvTripleSlider::signalMiddleValueChanged);
    // 1.7 is capped to 1.0 at once, so the next call finds no change: one change signal, but two
    // value signals.
    triple.slotSetMiddleValue(1.7f);
    triple.slotSetMiddleValue(1.0f);
    EXPECT_FLOAT_EQ(triple.middle(), 1.0f);
    EXPECT_EQ(middle.size(), 1);
    EXPECT_EQ(middleValues.size(), 2);
}

TEST(HistogramSliders, draggingTheLowerMarkerStopsAGapBelowTheHigher)
{
    CqvDoubleSlider twoMarkers;
    twoMarkers.resize(kWidth, 16);
    twoMarkers.slotSetValues(0.2f, 0.6f);
    // 0.9 lies past the higher marker, so the lower one stops at 0.6 - 0.05 = 0.55.
    drag(&twoMarkers, 0.2f, {0.4f, 0.9f});
    EXPECT_FLOAT_EQ(twoMarkers.lower(), 0.55f);

    CqvTripleSlider threeMarkers;
    threeMarkers.resize(kWidth, 16);
    threeMarkers.slotSetLowHighValues(0.2f, 0.6f);
    drag(&threeMarkers, 0.2f, {0.4f, 0.9f});
    EXPECT_FLOAT_EQ(threeMarkers.lower(), 0.5f);
    // The drag before left the lower marker at 0.5, so the higher one already stands at the
    // smallest gap and cannot go down.
    drag(&threeMarkers, 0.6f, {0.1f});
    EXPECT_FLOAT_EQ(threeMarkers.higher(), 0.6f);
    // A press beside the markers only reports the click.
    QSignalSpy clicks(&threeMarkers, &CqvTripleSlider::signalClicked);
    QSignalSpy started(&threeMarkers, &CqvTripleSlider::signalEditStarted);
    // The press lands at x = 183, 60 px right of the higher marker at 123, so no edit starts.
    drag(&threeMarkers, 0.9f, {0.95f});
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(started.size(), 0);
    EXPECT_FLOAT_EQ(threeMarkers.higher(), 0.6f);
}

TEST(HistogramSliders, theMiddleMarkerStaysWhileTheOuterOnesAreAtMostTwentyPixelsApart)
{
    CqvTripleSlider slider;
    slider.resize(kWidth, 16);
    // 0.1 apart on a span of 200 px: exactly 20 px.
    slider.slotSetLowHighValues(0.45f, 0.55f);
    const double lowerX = 3 + 200 * 0.45;
    // The outer markers stand at 93 and 113 and take 10 px each, so the middle marker's range runs
    // from 103 to 103. With no width left, a movement cannot be turned into a value.
    const QPoint middle(int(std::lround((0.5 * (lowerX + 10) + 0.5 * (lowerX + 20 - 10)))), 8);
    leftPress(&slider, middle);
    leftMove(&slider, middle + QPoint(3, 0));
    leftRelease(&slider, middle + QPoint(3, 0));
    EXPECT_FLOAT_EQ(slider.middle(), 0.5f);
    EXPECT_FLOAT_EQ(slider.lower(), 0.45f);

    // 100 px apart: the middle marker follows inside its 80 px.
    slider.slotSetLowHighValues(0.25f, 0.75f);
    // The markers now stand at 53 and 153, which leaves 63 to 143 for the middle one; its value
    // 0.5 puts it at 103.
    const int start = int(std::lround(0.5 * (53 + 10) + 0.5 * (153 - 10)));
    QSignalSpy middleValues(&slider, &CqvTripleSlider::signalMiddleValueChanged);
    leftPress(&slider, QPoint(start, 8));
    // (83 - 63) / 80 = 0.25.
    leftMove(&slider, QPoint(63 + 20, 8));
    leftRelease(&slider, QPoint(63 + 20, 8));
    EXPECT_FLOAT_EQ(slider.middle(), 0.25f);
    EXPECT_EQ(middleValues.size(), 1);
}

TEST(HistogramSliders, markerBrushesArriveQueuedBySignatureAndPlaceTheImages)
{
    CqvDoubleSlider slider;
    slider.resize(kWidth, 16);
    slider.slotSetValues(0.2f, 0.8f);
    // The images are looked up over W - 7 = 201 px, not over the drag span of 200: 43.2 gives
    // column 43 and 163.8 gives 163.
    const int lowerX = int(3 + 0.2 * (kWidth - 7));
    const int higherX = int(3 + 0.8 * (kWidth - 7));
    // Before any brush both images stand at the higher marker: nothing at the lower one.
    const int background = greyAt(&slider, lowerX);
    EXPECT_NE(greyAt(&slider, higherX), background);

    CqvBrushSender sender;
    // A queued connection has to copy the argument, so connect fails here if the meta-type system
    // does not know the enum by this name.
    ASSERT_TRUE(QObject::connect(&sender, SIGNAL(signalBrush(EqvMarkerBrush)), &slider,
        SLOT(slotSetLowerMarkerBrush(EqvMarkerBrush)), Qt::QueuedConnection));
    emit sender.signalBrush(EqvMarkerBrush_Black);
    // The queued call waits for the event loop, so the picture is still the old one.
    EXPECT_EQ(greyAt(&slider, lowerX), background);
    QCoreApplication::processEvents();
    EXPECT_LT(greyAt(&slider, lowerX), 60);
    EXPECT_GT(greyAt(&slider, higherX), 200);
    emit sender.signalBrush(EqvMarkerBrush_White);
    QCoreApplication::processEvents();
    EXPECT_GT(greyAt(&slider, lowerX), 200);
    EXPECT_LT(greyAt(&slider, higherX), 60);
}

#include "tst_HistogramSliders.moc"

TEST(HistogramSliders, aDragSettlesOnEveryMoveOrAfterTheLastOneAndOnReleaseOnlyWhenChangedSince)
{
    struct Case
    {
        // In milliseconds; 0 settles on each move, and 60000 is too long to run out during the
        // test.
        int trackingInterval;
        bool waitForTheTimer;
        int settledWhileMoving;
    };
    for (const Case c : {Case {0, false, 2}, Case {60000, false, 0}, Case {30, true, 1}}) {
        CqvDoubleSlider slider;
        slider.resize(kWidth, 16);
        slider.slotSetValues(0.2f, 0.6f);
        slider.setTrackingInterval(c.trackingInterval);
        // The spies are made after slotSetValues, so the change it reports is not counted.
        QSignalSpy instant(&slider, &CqvDoubleSlider::signalInstantHigherEdited);
        QSignalSpy edited(&slider, &CqvDoubleSlider::signalHigherEdited);
        QSignalSpy changed(&slider, &CqvDoubleSlider::signalHigherChanged);
        QSignalSpy ended(&slider, &CqvDoubleSlider::signalEditEnded);
        leftPress(&slider, hitPoint(0.6f));
        leftMove(&slider, hitPoint(0.7f));
        leftMove(&slider, hitPoint(0.8f));
        EXPECT_EQ(instant.size(), 2) << c.trackingInterval;
        if (c.waitForTheTimer) EXPECT_TRUE(waitUntil([&] { return edited.size() == 1; }));
        EXPECT_EQ(edited.size(), c.settledWhileMoving) << c.trackingInterval;
        EXPECT_EQ(changed.size(), c.settledWhileMoving) << c.trackingInterval;
        // The release is at the point of the last move: the settled count stays 2 for interval 0,
        // goes from 0 to 1 for 60000 and stays 1 for 30.
        leftRelease(&slider, hitPoint(0.8f));
        // The release settles the last value unless it has been settled already.
        ASSERT_EQ(edited.size(), std::max(1, c.settledWhileMoving)) << c.trackingInterval;
        EXPECT_EQ(changed.size(), edited.size()) << c.trackingInterval;
        EXPECT_NEAR(edited.last().at(0).toFloat(), 0.8f, 1e-6) << c.trackingInterval;
        EXPECT_EQ(ended.size(), 1);
    }
}
