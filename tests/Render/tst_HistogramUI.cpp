/*
 * Drives the histogram widget through its slots and through mouse events, then reads back its
 * display bins, limits, markers, signals, cursor and painted pixels. greyWidget() prepares a
 * widget for the binning tests and rgbWidget() one with three bands and draggable markers; the
 * drag tests press on a marker, move it with dragMove() and release. Signal spies count what each
 * step emits, so the order of the events and the moment of each count matter. Limits are stored in
 * single precision, hence the many expected values written as double(0.1f).
 */
#include "Render/qvCursors.h"
#include "Render/qvHistogramUI.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
// Takes a plain function pointer, so a lambda passed here must not capture anything.
CqvArray arrayOf(uint64_t size, int (*value)(int))
{
    CqvArray a(size);
    for (uint64_t i = 0; i < size; ++i) a.data()[i] = value(int(i));
    return a;
}

std::unique_ptr<CqvHistogramUI> greyWidget(int width, const CqvArray& histogram, double fraction, int bitness)
{
    auto widget = std::make_unique<CqvHistogramUI>();
    // The width has to be set before the update below, because the number of display bins depends
    // on it.
    widget->resize(width, 60);
    widget->slotSetColorMode(EqvColorMode_Gray);
    widget->slotSetHistogram(histogram, CqvArray(), CqvArray(), CqvArray(), fraction, bitness);
    // Called directly so that the bins can be read without showing or painting the widget.
    widget->updateDisplayHistograms();
    return widget;
}

// A move with the left button held (QTest's own move carries no buttons).
void dragMove(QWidget& widget, const QPoint& pos)
{
    QMouseEvent move(
        QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so limits and signal counts can be checked on
    // the next line.
    QCoreApplication::sendEvent(&widget, &move);
}

// Without a held button the move is no drag; it serves to test the cursor shape.
void hover(QWidget& widget, const QPoint& pos)
{
    QMouseEvent move(
        QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// An RGB widget of 200 x 100 with black and white markers, black limits at 0.5 and the white
// limits at 1; the first band's markers lie on y = 15.
std::unique_ptr<CqvHistogramUI> rgbWidget()
{
    auto widget = std::make_unique<CqvHistogramUI>();
    widget->resize(200, 100);
    widget->slotSetColorMode(EqvColorMode_RGB);
    widget->slotSetIsWithLimitBlack(true);
    widget->slotSetIsWithLimitWhite(true);
    widget->slotSetIsWithMidtone(true);
    // 0.1f widened to double is not 0.1, so expected stops must be computed from the same widened
    // value.
    widget->setMinLimitDistance(double(0.1f));
    widget->slotSetLimits({0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, 3);
    return widget;
}
} // namespace

TEST(HistogramUI, DisplayBinsFollowTheWidth)
{
    const auto square = [](int i) { return (i * i) % 97; };
    // A width of 100 gives 128 display bins, so each sums two of the 256 input bins before
    // smoothing.
    auto widget = greyWidget(100, arrayOf(256, square), 0.03, -1);
    const CqvArray& bins = widget->getDisplayHistogram(0);
    ASSERT_EQ(bins.size(), 128u);
    // The sum of the two input bins behind display bin j, before smoothing.
    const auto pair = [&](int j) { return double(square(2 * j) + square(2 * j + 1)); };
    // Smoothing weighs a bin by 0.5 and its neighbours by 0.25 each. At an end the one existing
    // neighbour counts twice: pair(0) = 0 + 1 and pair(1) = 4 + 9, so bin 0 is 0.5 * 13 + 0.5 * 1
    // = 7. The result is truncated to an int.
    EXPECT_EQ(bins[0], int(0.5 * pair(1) + 0.5 * pair(0)));
    EXPECT_EQ(bins[50], int(0.5 * pair(50) + 0.25 * pair(49) + 0.25 * pair(51)));
    EXPECT_EQ(bins[127], int(0.5 * pair(126) + 0.5 * pair(127)));
    EXPECT_EQ(widget->getSumHistogram().size(), 128u);

    widget->resize(200, 60);
    widget->updateDisplayHistograms();
    EXPECT_EQ(widget->getDisplayHistogram(0).size(), 256u);
    // A wider widget does not split input bins: 256 remains the limit for 256 values.
    widget->resize(1000, 60);
    widget->updateDisplayHistograms();
    EXPECT_EQ(widget->getDisplayHistogram(0).size(), 256u);

    // 16-bit data of 8 significant bits: 256 bins of 256 input bins each.
    auto deep = greyWidget(200, arrayOf(65536, [](int) { return 1; }), 0.03, 8);
    ASSERT_EQ(deep->getDisplayHistogram(0).size(), 256u);
    // Smoothing leaves a flat histogram unchanged: 128 + 64 + 64 = 256.
    EXPECT_EQ(deep->getDisplayHistogram(0)[100], 256);
    // A bitness beyond the data (above 30 counting as 30) leaves more display bins than input
    // bins: they stay 0 and nothing outside the input is read.
    for (int bitness : {16, 31, 1000}) {
        auto beyond = greyWidget(1000, arrayOf(256, [](int) { return 1; }), 0.03, bitness);
        // At 16 bits each of the 1024 display bins covers 64 values, so bin 10 stands for 640 ...
        // 703, past the 256 input bins.
        ASSERT_EQ(beyond->getDisplayHistogram(0).size(), 1024u) << bitness;
        EXPECT_EQ(beyond->getDisplayHistogram(0)[10], 0) << bitness;
    }
    // One or two bins are their own neighbours.
    for (uint64_t size : {1u, 2u}) {
        // For two bins holding 10 and 11 the smoothed value lies between them, and truncation
        // brings it down to 10.
        auto tiny = greyWidget(100, arrayOf(size, [](int i) { return 10 + i; }), 0.0, -1);
        ASSERT_EQ(tiny->getDisplayHistogram(0).size(), size);
        EXPECT_EQ(tiny->getDisplayHistogram(0)[0], 10);
        EXPECT_EQ(tiny->getDisplayHistogram(0)[1], size == 1 ? 10 : 10);
    }
}

TEST(HistogramUI, HeightReferenceDiscardsTheHighestBins)
{
    const auto ramp = [](int i) { return i; };
    struct Case
    {
        double fraction;
        double stored;
        int maximum;
    };
    // 101 bins 0 ... 100 shown at full size (a 200-pixel widget keeps them).
    for (const Case& c : {Case {-1.0, 0.03, 97}, Case {0.0, 0.0, 100}, Case {0.5, 0.5, 50},
             Case {1.0, 1.0, 0}, Case {3.0, 3.0, 0}}) {
        CqvArray bins(101);
        for (int i = 0; i <= 100; ++i) bins.data()[i] = ramp(i);
        // The fraction is turned into a number of bins: 0.03 of 101 drops the three highest, 100,
        // 99 and 98, and leaves 97. A fraction of 1 or more leaves 0. This static function is
        // given 0.03 in place of the negative fraction, which the widget replaces by itself.
        EXPECT_EQ(CqvHistogramUI::getDisplayMaximum(bins, c.fraction < 0 ? 0.03 : c.fraction), c.maximum);
        auto widget = greyWidget(200, bins, c.fraction, -1);
        EXPECT_DOUBLE_EQ(widget->getFractionToDiscard(), c.stored);
        // Compared with the widget's own sum bins and not with c.maximum, because display bins
        // need not equal the raw ramp.
        EXPECT_EQ(
            widget->getSumMaximum(), CqvHistogramUI::getDisplayMaximum(widget->getSumHistogram(), c.stored));
    }
    EXPECT_EQ(CqvHistogramUI::getDisplayMaximum(CqvArray(), 0.03), 0);
}

TEST(HistogramUI, SettersMapAndRefuseTheirValues)
{
    CqvHistogramUI widget;
    widget.slotSetHeightFactor(0.0);
    EXPECT_DOUBLE_EQ(widget.getHeightFactor(), 1.0);
    // The slot takes a slider position: 0 maps to a factor of 1 and 1 to a factor of 11.
    widget.slotSetHeightFactor(1.0);
    EXPECT_DOUBLE_EQ(widget.getHeightFactor(), 11.0);
    // The height is value * factor / (maximum - 1), here 5 * 11 / 100 = 0.55. Log mode takes the
    // square root of 5 / 100 first, and 11 times that is above 1, so it is capped at 1.
    EXPECT_DOUBLE_EQ(widget.scaleHeight(5.0, 101.0), 0.55);
    widget.slotSetLogMode(true);
    EXPECT_DOUBLE_EQ(widget.scaleHeight(5.0, 101.0), 1.0);
    widget.slotSetHeightFactor(0.0);
    EXPECT_DOUBLE_EQ(widget.scaleHeight(5.0, 101.0), std::sqrt(0.05));
    // A maximum of 1 makes the divisor 0; the height must come out as 0 and not as NaN.
    EXPECT_DOUBLE_EQ(widget.scaleHeight(0.0, 1.0), 0.0);

    widget.slotSetColorMode(EqvColorMode_RGB);
    // A mode that is not accepted leaves the last accepted one in place.
    widget.slotSetColorMode(EqvColorMode(4));
    EXPECT_EQ(widget.getColorMode(), EqvColorMode_RGB);
    widget.slotSetColorMode(EqvColorMode_GrayIR);
    EXPECT_EQ(widget.getColorMode(), EqvColorMode_RGB);

    // The panels' defaults before they set their own; vectors of the wrong size are ignored.
    EXPECT_DOUBLE_EQ(widget.getLimitBlack(2), 0.0);
    EXPECT_DOUBLE_EQ(widget.getLimitWhite(3), 1.0);
    EXPECT_DOUBLE_EQ(widget.getMidtone(0), 0.0);
    // The two vectors are judged separately: two black limits for three channels are dropped,
    // while the three white ones are taken.
    widget.slotSetLimits({0.1f, 0.2f}, {0.8f, 0.9f, 0.7f}, 3);
    EXPECT_DOUBLE_EQ(widget.getLimitBlack(0), 0.0);
    EXPECT_DOUBLE_EQ(widget.getLimitWhite(2), double(0.7f));
    const float midtones[5] = {0.5f, -0.25f, 1.0f, 0.1f, 9.0f};
    widget.slotSetMidtone(midtones, 5);
    // A null pointer must leave the midtones of the call before it as they were.
    widget.slotSetMidtone(nullptr, 2);
    EXPECT_DOUBLE_EQ(widget.getMidtone(1), -0.25);
    EXPECT_DOUBLE_EQ(widget.getMidtone(3), double(0.1f));

    // Queued calls of the limits arrive (QVector<float> is registered).
    QMetaObject::invokeMethod(&widget, "slotSetLimits", Qt::QueuedConnection,
        Q_ARG(QVector<float>, QVector<float>({0.3f})), Q_ARG(QVector<float>, QVector<float>({0.6f})),
        Q_ARG(int, 1));
    // The queued call runs only once the event loop turns, so the limit cannot be checked before
    // this line.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(widget.getLimitBlack(0), double(0.3f));

    widget.slotSetIsCMYMode(true);
    EXPECT_EQ(widget.getChannelColor(1), QColor(0, 153, 204));
    EXPECT_EQ(widget.getChannelColor(0), QColor(Qt::black));
}

TEST(HistogramUI, WhiteMarkerStopsAtBlackPlusDistanceAndAtOne)
{
    auto widget = rgbWidget();
    QSignalSpy white(widget.get(), &CqvHistogramUI::signalWhiteInstantEdited);
    QSignalSpy started(widget.get(), &CqvHistogramUI::signalEditStarted);
    QSignalSpy ended(widget.get(), &CqvHistogramUI::signalEditEnded);
    // The white limit of 1 puts its marker at the right edge, x = 199, so this press grabs it.
    QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(199, 15));
    ASSERT_EQ(started.count(), 1);
    dragMove(*widget, QPoint(5, 15));
    // x = 5 would be far below the black limit of 0.5, but the marker stops at that limit plus the
    // minimum distance.
    EXPECT_DOUBLE_EQ(widget->getLimitWhite(0), 0.5 + double(0.1f));
    dragMove(*widget, QPoint(2, 15)); // still at the stop: no signal
    dragMove(*widget, QPoint(400, 15));
    EXPECT_DOUBLE_EQ(widget->getLimitWhite(0), 1.0);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 15));
    // Three moves give two signals, one at the stop and one at 1.0. The release happens where the
    // last move ended and adds none. Each signal carries the channel first and the value second.
    ASSERT_EQ(white.count(), 2);
    EXPECT_EQ(white[0][0].toInt(), 0);
    EXPECT_DOUBLE_EQ(white[1][1].toDouble(), 1.0);
    EXPECT_EQ(ended.count(), 1);
    // The other channels kept their limits.
    EXPECT_DOUBLE_EQ(widget->getLimitWhite(1), 1.0);

    // A black marker of the second band, and a midtone between the limits.
    QSignalSpy black(widget.get(), &CqvHistogramUI::signalBlackInstantEdited);
    // x = 100 is the black limit, 199 * 0.5 rounded, and y = 50 falls in the second band, so
    // channel 1 is edited. Its stop mirrors the white one: white limit minus the distance.
    QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    dragMove(*widget, QPoint(300, 50));
    QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 50));
    ASSERT_EQ(black.count(), 1);
    EXPECT_EQ(black[0][0].toInt(), 1);
    EXPECT_DOUBLE_EQ(black[0][1].toDouble(), 1.0 - double(0.1f));
}

TEST(HistogramUI, OverlayAndSumViewsOnlyReportClicks)
{
    for (EqvHistoType type : {EqvHistoTypeOverlay, EqvHistoTypeSum}) {
        auto widget = rgbWidget();
        widget->slotSetHistoType(type);
        QSignalSpy clicked(widget.get(), &CqvHistogramUI::signalClicked);
        QSignalSpy started(widget.get(), &CqvHistogramUI::signalEditStarted);
        QSignalSpy white(widget.get(), &CqvHistogramUI::signalWhiteInstantEdited);
        // Markers cannot be grabbed in these views, although the same point hits the white marker
        // in the band view. The press therefore counts as a click and starts no edit.
        EXPECT_EQ(widget->hitTest(QPoint(199, 15)), -1);
        QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(199, 15));
        dragMove(*widget, QPoint(20, 15));
        QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(white.count(), 0);
    }
    // A right press is no click.
    auto widget = rgbWidget();
    QSignalSpy clicked(widget.get(), &CqvHistogramUI::signalClicked);
    QTest::mousePress(widget.get(), Qt::RightButton, Qt::NoModifier, QPoint(199, 15));
    EXPECT_EQ(clicked.count(), 0);
}

TEST(HistogramUI, TrackingTimeoutFollowsTheLastStepOrTheRelease)
{
    auto widget = rgbWidget();
    widget->setTrackingInterval(100);
    QSignalSpy white(widget.get(), &CqvHistogramUI::signalWhiteInstantEdited);
    QSignalSpy timeout(widget.get(), &CqvHistogramUI::signalTrackingTimeout);
    QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(199, 15));
    // Five moves, each changing the limit. The stop at 0.6 would put the marker near x = 119, so
    // none of the positions down to 120 used in this test is held back by it.
    for (int x = 190; x >= 150; x -= 10) dragMove(*widget, QPoint(x, 15));
    EXPECT_EQ(white.count(), 5);
    // sendEvent runs no event loop, so the timer cannot have fired yet. The wait below turns the
    // loop for well over the interval, and the five steps together yield one timeout.
    EXPECT_EQ(timeout.count(), 0);
    QTest::qWait(250);
    EXPECT_EQ(timeout.count(), 1);
    // Steps again, then a release before the interval has passed: the timeout comes with it.
    dragMove(*widget, QPoint(140, 15));
    dragMove(*widget, QPoint(130, 15));
    EXPECT_EQ(white.count(), 7);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 15));
    EXPECT_EQ(timeout.count(), 2);
    // The release has reported the pending timeout itself and must have stopped the timer,
    // otherwise a third one would arrive during this wait.
    QTest::qWait(200);
    EXPECT_EQ(timeout.count(), 2);

    // Without an interval every step reports at once.
    widget->setTrackingInterval(0);
    QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 15));
    dragMove(*widget, QPoint(120, 15));
    // An interval of 0 reports within the move, so the release below has nothing pending to add.
    EXPECT_EQ(timeout.count(), 3);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 15));
    EXPECT_EQ(timeout.count(), 3);
}

TEST(HistogramUI, MarkersInCmyModeAndTheirCursor)
{
    auto widget = rgbWidget();
    widget->slotSetIsCMYMode(true);
    widget->slotSetLimits({0.2f, 0.2f, 0.2f}, {1.0f, 1.0f, 1.0f}, 3);
    const QRect band = CqvHistogramUI::getBandRect(0, 3, QRectF(widget->rect()));
    // Three bands share a height of 100. QRect counts its bottom row as inside, so rows 0 ... 32
    // are 33 pixels.
    EXPECT_EQ(band, QRect(QPoint(0, 0), QPoint(199, 32)));
    const CqvHistogramUI::Marker black = widget->getMarker(0, 0, band);
    // CMY turns the axis round: a black limit of 0.2 is drawn at 0.8 of the width, x = 159, and
    // labelled 80 percent. The second argument of getMarker selects the marker: 0 black, 1 white,
    // 2 midtone.
    EXPECT_EQ(black.rect.left(), band.left() + qRound((band.width() - 1) * 0.8));
    EXPECT_EQ(black.label, 80);
    EXPECT_EQ(black.rect.top(), qRound(band.bottom() * 0.1));
    // White at 1 sits at the left end in CMY, labelled 0.
    EXPECT_EQ(widget->getMarker(0, 1, band).rect.left(), 0);
    EXPECT_EQ(widget->getMarker(0, 1, band).label, 0);
    // A position beyond the band yields a null rectangle and not a clamped one.
    EXPECT_TRUE(CqvHistogramUI::getMarkerRect(1.5, band).isNull());

    // The cursor: over a marker the horizontal one, elsewhere the arrow.
    widget->slotSetIsCMYMode(false);
    widget->show();
    hover(*widget, QPoint(199, 15));
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(10, 5));
    // Equal cache keys mean the same pixmap data, so this holds only while getCursor hands out
    // shared pixmaps and does not draw new ones at each call.
    EXPECT_EQ(widget->cursor().pixmap().cacheKey(), getCursor(8, 5).pixmap().cacheKey());
    // x = 60 lies between the black marker at 40 and the midtone near the middle of the limits, so
    // no marker is hit.
    hover(*widget, QPoint(60, 15));
    EXPECT_EQ(widget->cursor().pixmap().cacheKey(), getCursor(1, 5).pixmap().cacheKey());

    // Labels in 16-bit precision, and the midtone in the middle of its range.
    widget->slotSetDisplayPrecision(1);
    // Precision 1 scales the label to 0 ... 65535, so 0.2 reads 13107.
    EXPECT_EQ(widget->getMarker(0, 0, band).label, qRound(0.2f * 65535.0));
    const QRect range = widget->getMidtoneRange(0, band);
    const CqvHistogramUI::Marker midtone = widget->getMarker(0, 2, band);
    // A midtone of 0 is neutral and lies halfway along its range.
    EXPECT_EQ(midtone.rect.left(), range.left() + qRound((range.width() - 1) * 0.5));
    EXPECT_EQ(midtone.label, 0);
    EXPECT_EQ(widget->hitTest(midtone.rect.center()), 2);
}

TEST(HistogramUI, PaintsEveryViewAndMirrorsInCmy)
{
    const auto ramp = [](int i) { return i; };
    for (int type = 0; type < 4; ++type)
        for (bool cmy : {false, true}) {
            auto widget = rgbWidget();
            widget->slotSetHistogram(
                arrayOf(65536, ramp), arrayOf(65536, ramp), arrayOf(65536, ramp), CqvArray(), -1, 16);
            widget->slotSetHistoType(EqvHistoType(type));
            widget->slotSetIsCMYMode(cmy);
            widget->slotSetLogMode(type == 1);
            widget->show();
            const QImage image = widget->grab().toImage();
            // grab() scales its pixmap by the device pixel ratio, so this size expects a ratio of
            // 1.
            ASSERT_EQ(image.size(), QSize(200, 100));
            EXPECT_EQ(widget->getDisplayHistogram(0).size(), 256u);
            // The pixel checks below depend on the band layout of type 0; the other views only
            // have to paint and keep their bins.
            if (type != 0) continue;
            // The first band holds the first channel's rising ramp, mirrored in CMY: tall at
            // the white end, nothing at the black end.
            const QColor fill = widget->getChannelColor(1);
            const int whiteEnd = cmy ? 10 : 190;
            const int blackEnd = cmy ? 190 : 10;
            // y = 30 is close to the foot of the first band, where a tall bar must show. At the
            // black end the ramp is only a few percent of the band high, so y = 20 lies above it.
            EXPECT_EQ(QColor(image.pixel(whiteEnd, 30)), fill) << cmy;
            EXPECT_NE(QColor(image.pixel(blackEnd, 20)), fill) << cmy;
        }
}
