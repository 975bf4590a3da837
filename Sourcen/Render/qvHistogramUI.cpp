/*
 * Shows a histogram as one summed curve, as a band for each channel or as overlaid channels, and
 * lets the user drag the limit and midtone markers. The slots store the input and discard whatever
 * was derived from it; paintEvent then rebuilds the display bins, their maxima, the sum and the
 * outlines as needed. Outlines are cached under a key that does not record the settings they were
 * built with, so a change that affects them must clear the cache. On the mouse side, a press picks
 * a marker through hitTest, moves go through dragTo, which changes the stored value and emits it,
 * and the release ends the edit.
 */
#include "Render/qvHistogramUI.h"

#include "Image/qvSampleCast.h"
#include "Render/qvCursors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
// Cache keys: channels 0 to 3 use their number.
constexpr int kSumKey = 10;
constexpr int kOverlayKey = 20; // 20 ... 24: envelope, red, blue, green, overlap
// Keeps the bin count within an int.
constexpr int kMaxBitness = 30;
// The share of a band's height at its top and bottom that does not react to the mouse;
// getMarkerRect leaves the same tenth free when drawing.
constexpr double kHitInset = 0.1;
// In pixels: the midtone marker stays this far from the limit markers on both sides.
constexpr int kMidtoneMargin = 10;

// The colour index of channel c: red 1, green 2, blue 4.
int channelIndex(int channel)
{
    // These are also the bits of the plane mode, which lets paintEvent pass that mode as the
    // colour index of a sum.
    return 1 << channel;
}
} // namespace

CqvHistogramUI::CqvHistogramUI(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    // Lets slotSetLimits, which takes its lists by value, be reached through queued connections.
    qRegisterMetaType<QVector<float>>("QVector<float>");
    setAutoFillBackground(true);
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // change over a marker.
    setMouseTracking(true);
    // Each start during a drag restarts the single shot, so the signal comes once the pointer has
    // rested for the interval.
    mTrackingTimer.setSingleShot(true);
    mTrackingTimer.setInterval(0);
    connect(&mTrackingTimer, &QTimer::timeout, this, &CqvHistogramUI::signalTrackingTimeout);
}

CqvHistogramUI::~CqvHistogramUI()
{
    mTrackingTimer.stop();
}

void CqvHistogramUI::setMinLimitDistance(double distance)
{
    if (distance < 0.0) return;
    mMinLimitDistance = distance;
}

// With an interval of 0, mouseMoveEvent emits the tracking signal directly on each change instead
// of using the timer.
void CqvHistogramUI::setTrackingInterval(int milliseconds)
{
    mTrackingTimer.setInterval(milliseconds);
}

// ---- slots --------------------------------------------------------------------------------

void CqvHistogramUI::slotSetColorMode(EqvColorMode mode)
{
    // The numeric value of the mode serves as the number of channels in the loops below, so other
    // modes are refused.
    if (mode != EqvColorMode_Gray && mode != EqvColorMode_RGB) return;
    if (mode == mColorMode) return;
    mColorMode = mode;
    // Emptying the sum makes the next paint rebuild it, and rebuildSumHistogram clears the outline
    // cache on the way.
    mSumHistogram = CqvArray();
    mSumMaximum = 0;
    update();
}

void CqvHistogramUI::slotSetHistogram(const CqvArray& channel0, const CqvArray& channel1,
    const CqvArray& channel2, const CqvArray& channel3, double ownFractToDiscard, int maxHistogramBitness)
{
    // A negative fraction selects the default of 3 percent.
    mFractionToDiscard = ownFractToDiscard < 0.0 ? 0.03 : ownFractToDiscard;
    const CqvArray* given[4] = {&channel0, &channel1, &channel2, &channel3};
    for (int c = 0; c < 4; ++c) {
        mHistograms[c] = *given[c];
        // updateDisplayHistograms compares only bin counts, so new data of the same length would
        // go unnoticed if the old display bins stayed.
        mDisplayHistograms[c] = CqvArray();
        mDisplayMaxima[c] = 0;
    }
    mSumHistogram = CqvArray();
    mSumMaximum = 0;
    mLastDisplayCount = 0;
    mMaxHistogramBitness = maxHistogramBitness;
    clearOutlineCache();
    update();
}

// Defines a slot that does nothing for an unchanged value. The cache has to go because its keys do
// not tell, for example, a mirrored or root-scaled outline from a plain one.
#define QV_HISTOGRAM_SETTER(Name, Type, Field)                                                               \
    void CqvHistogramUI::Name(Type value)                                                                    \
    {                                                                                                        \
        if (Field == value) return;                                                                          \
        Field = value;                                                                                       \
        clearOutlineCache();                                                                                 \
        update();                                                                                            \
    }
QV_HISTOGRAM_SETTER(slotSetLogMode, bool, mLogMode)
QV_HISTOGRAM_SETTER(slotSetHistoType, EqvHistoType, mHistoType)
QV_HISTOGRAM_SETTER(slotSetIsCMYMode, bool, mCMYMode)
QV_HISTOGRAM_SETTER(slotSetDisplayPrecision, int, mDisplayPrecision)
QV_HISTOGRAM_SETTER(slotSetIsWithLimitBlack, bool, mWithLimitBlack)
QV_HISTOGRAM_SETTER(slotSetIsWithLimitWhite, bool, mWithLimitWhite)
QV_HISTOGRAM_SETTER(slotSetIsWithMidtone, bool, mWithMidtone)
#undef QV_HISTOGRAM_SETTER

void CqvHistogramUI::slotSetHeightFactor(double factor)
{
    // The square gives finer control at the low end: 0 maps to 1, 0.5 to 3.5 and 1 to 11.
    const double mapped = factor * factor * 10.0 + 1.0;
    if (mapped == mHeightFactor) return;
    mHeightFactor = mapped;
    clearOutlineCache();
    update();
}

void CqvHistogramUI::slotSetPlaneMode(EqvPlaneMode planeMode)
{
    if (planeMode == mPlaneMode) return;
    mPlaneMode = planeMode;
    // The sum covers the selected channels, and the height of a band depends on how many there
    // are, so both the sum and the outlines are stale. The bins of the single channels stay valid.
    mSumHistogram = CqvArray();
    mSumMaximum = 0;
    clearOutlineCache();
    update();
}

void CqvHistogramUI::slotSetLimits(QVector<float> limitBlackPtr, QVector<float> limitWhitePtr, int planes)
{
    bool changed = false;
    const auto take = [&](const QVector<float>& values, double* stored) {
        // A list whose length differs from the plane count is ignored as a whole, so one limit can
        // be set while the other is left alone.
        if (values.size() != planes) return;
        for (int i = 0; i < std::min(planes, 4); ++i) {
            const double v = double(values[i]);
            if (v == stored[i]) continue;
            stored[i] = v;
            // Values of channels outside the colour mode are stored but need no repaint. No edit
            // signal is emitted here; those come from dragging.
            if (i < int(mColorMode)) changed = true;
        }
    };
    take(limitBlackPtr, mLimitBlack);
    take(limitWhitePtr, mLimitWhite);
    if (changed) update();
}

void CqvHistogramUI::slotSetMidtone(const float* values, int count)
{
    if (!values) return;
    bool changed = false;
    for (int i = 0; i < std::min(count, 4); ++i) {
        const double v = double(values[i]);
        if (v == mMidtone[i]) continue;
        // Stored as given; getMarker limits the value to -1 ... 1 when it places the marker.
        mMidtone[i] = v;
        if (i < int(mColorMode)) changed = true;
    }
    if (changed) update();
}

// ---- display bins -------------------------------------------------------------------------

bool CqvHistogramUI::isChannelSelected(int channel) const
{
    if (channel < 0 || channel >= int(mColorMode)) return false;
    if (mColorMode == EqvColorMode_Gray) return mPlaneMode != 0;
    // Bit c of the plane mode selects channel c, so 5 selects channels 0 and 2. A grey histogram
    // is selected by any mode other than 0.
    return (int(mPlaneMode) >> channel) & 1;
}

QList<int> CqvHistogramUI::selectedChannels() const
{
    // In increasing order; a channel's position in this list is its band number from the top, for
    // drawing, hit tests and dragging alike.
    QList<int> channels;
    for (int c = 0; c < int(mColorMode); ++c)
        if (isChannelSelected(c)) channels.append(c);
    return channels;
}

void CqvHistogramUI::clearOutlineCache()
{
    // The two lists run in parallel, with the key at i naming the outline at i, so they must be
    // cleared together.
    mOutlineCache.clear();
    mOutlineKeys.clear();
}

// Halves the bin count until it is at most twice the widget's width: 65536 bins on 300 pixels go
// down to 512. Because the count changes in powers of two, most changes of width keep the existing
// bins.
void CqvHistogramUI::updateDisplayHistograms()
{
    const int64_t width = std::max(0, this->width());
    for (int c = 0; c < int(mColorMode); ++c) {
        const CqvArray& input = mHistograms[c];
        if (input.isEmpty()) continue;
        // A negative bitness means the full length of the input; otherwise 8, for example, starts
        // from 256 bins.
        int64_t count = mMaxHistogramBitness < 0 ? int64_t(input.size())
                                                 : int64_t(1) << std::min(mMaxHistogramBitness, kMaxBitness);
        while (2 * width < count) count >>= 1;
        mLastDisplayCount = int(count);
        if (uint64_t(count) == mDisplayHistograms[c].size()) continue;
        rebuildDisplayHistogram(c, int(count));
    }
    // Must follow the loop: rebuilding a channel empties the sum, and the difference in size is
    // what triggers its rebuild.
    if (mSumHistogram.size() != uint64_t(mLastDisplayCount)) rebuildSumHistogram();
}

void CqvHistogramUI::rebuildDisplayHistogram(int channel, int count)
{
    clearOutlineCache();
    const CqvArray& input = mHistograms[channel];
    // Each display bin adds up k input bins: 65536 inputs shown in 512 bins give k = 128.
    const uint64_t k = count > 0 ? input.size() / uint64_t(count) : 0;
    std::vector<double> b(size_t(count), 0.0);
    for (int j = 0; j < count; ++j) {
        // 64 bits, because k counts added together can exceed the range of int.
        int64_t sum = 0;
        const int* first = input.data() + k * uint64_t(j);
        for (uint64_t i = 0; i < k; ++i) sum += first[i];
        b[size_t(j)] = double(sum);
    }
    CqvArray result(uint64_t(std::max(count, 0)));
    // The neighbours of the ends are the ends themselves; one bin is its own neighbour.
    const auto at = [&](int j) { return b[size_t(std::clamp(j, 0, count - 1))]; };
    // Smooths with the weights 1/4, 1/2, 1/4, and half and half at the ends. The bins 0, 8, 0, 0
    // become 4, 4, 2, 0. Reading from b and writing to result keeps smoothed values out of their
    // neighbours.
    for (int j = 0; j < count; ++j) {
        double v;
        if (j == 0)
            v = 0.5 * at(1) + 0.5 * at(0);
        else if (j == count - 1)
            v = 0.5 * at(count - 2) + 0.5 * at(count - 1);
        else
            v = 0.5 * at(j) + 0.25 * at(j - 1) + 0.25 * at(j + 1);
        // Limited before the cast, since converting a double beyond the range of int is undefined.
        result.data()[j] = int(std::min(v, double(std::numeric_limits<int>::max())));
    }
    mDisplayHistograms[channel] = result;
    mDisplayMaxima[channel] = getDisplayMaximum(result, mFractionToDiscard);
    mSumHistogram = CqvArray();
    mSumMaximum = 0;
}

void CqvHistogramUI::rebuildSumHistogram()
{
    clearOutlineCache();
    // The length comes from channel 0, and each selected channel that has bins is read over that
    // length, so the channels must share one bin count.
    const uint64_t size = mDisplayHistograms[0].size();
    CqvArray sum(size);
    for (int c = 0; c < int(mColorMode); ++c) {
        const CqvArray& bins = mDisplayHistograms[c];
        if (!isChannelSelected(c) || bins.isEmpty()) continue;
        for (uint64_t i = 0; i < size; ++i) sum.data()[i] += bins[i];
    }
    mSumHistogram = sum;
    mSumMaximum = getDisplayMaximum(mSumHistogram, mFractionToDiscard);
}

// Gives a high quantile rather than the true maximum, so that a few spikes do not flatten the
// curve. With 256 bins and a fraction of 0.03, round(7.65) = 8 bins are passed over and the value
// at sorted position 247 is returned.
int CqvHistogramUI::getDisplayMaximum(const CqvArray& bins, double fraction)
{
    // The negated comparison also catches NaN. The result 0 makes buildOutline return an empty
    // path.
    if (!(fraction >= 0.0) || fraction >= 1.0 || bins.isEmpty()) return 0;
    std::vector<int> sorted(bins.data(), bins.data() + bins.size());
    std::sort(sorted.begin(), sorted.end());
    const int64_t n = int64_t(sorted.size());
    const int64_t index = n - 1 - int64_t(std::round(fraction * double(n - 1)));
    return sorted[size_t(std::clamp<int64_t>(index, 0, n - 1))];
}

double CqvHistogramUI::scaleHeight(double value, double maximum) const
{
    // For a maximum of 101 and a factor of 1, the value 25 gives 0.25 in linear mode and its
    // square root, 0.5, in log mode, which is a root curve and not a logarithm. Higher factors
    // lift small values more; whatever exceeds 1 is cut off.
    double h = value / (maximum - 1.0);
    if (mLogMode)
        h = std::pow(h, 1.0 / (mHeightFactor + 1.0)) * std::sqrt(mHeightFactor);
    else
        h *= mHeightFactor;
    // Caught here because clamp would pass a NaN on and the outline code converts the height to
    // int.
    if (std::isnan(h)) return 0.0;
    return std::clamp(h, 0.0, 1.0);
}

QColor CqvHistogramUI::getChannelColor(int index) const
{
    // Red, green and blue at 1, 2 and 4; their mixtures at the sums; 0 and 7 black.
    static const QRgb colours[8] = {qRgb(0, 0, 0), qRgb(210, 0, 0), qRgb(0, 187, 0), qRgb(255, 204, 51),
        qRgb(0, 0, 238), qRgb(204, 0, 102), qRgb(0, 153, 204), qRgb(0, 0, 0)};
    // Takes the complement: channel 0 has index 1 and becomes 6, a cyan. Grey goes from 0 to 7 and
    // stays black.
    if (mCMYMode) index = 7 - index;
    return QColor(index >= 0 && index < 8 ? colours[index] : colours[0]);
}

// ---- geometry ------------------------------------------------------------------------------

QRect CqvHistogramUI::getBandRect(int k, int n, const QRectF& area)
{
    // The bottom of one band and the top of the next are rounded from the same expression, so no
    // row is missed or shared: 100 rows in 3 bands give 0 ... 32, 33 ... 66 and 67 ... 99. The
    // subtracted 1 reflects that QRect's right and bottom are inclusive.
    if (n <= 0 || k < 0 || k >= n) return QRect();
    const int left = roundHalfAwayFromZero(area.left());
    const int top = roundHalfAwayFromZero(area.top() + area.height() * k / n);
    const int right = roundHalfAwayFromZero(area.left() + area.width()) - 1;
    const int bottom = roundHalfAwayFromZero(area.top() + area.height() * (k + 1) / n) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int CqvHistogramUI::markerX(double p, const QRect& band)
{
    // Maps 0 to the first column and 1 to the last one of the band; normalisedPosition divides by
    // the same width minus 1 to get back.
    return band.left() + roundHalfAwayFromZero((band.width() - 1) * p);
}

QRect CqvHistogramUI::getMarkerRect(double p, const QRect& band)
{
    // Values outside 0 ... 1, and NaN, give a null rectangle, which callers must test before
    // drawing or comparing.
    if (!(p >= 0.0 && p <= 1.0)) return QRect();
    const int x = markerX(p, band);
    const int top = roundHalfAwayFromZero(band.top() * 0.9 + band.bottom() * 0.1);
    const int bottom = roundHalfAwayFromZero(band.bottom() * 0.9 + band.top() * 0.1);
    return QRect(QPoint(x, top), QPoint(x, bottom));
}

// In CMY mode the axis is mirrored, so the white limit supplies the left end. With limits 0 and 1
// on a band of 256 columns from 0, the range is 10 ... 245. Limits too close together leave a null
// range, and the midtone marker is then neither drawn nor hit.
QRect CqvHistogramUI::getMidtoneRange(int channel, const QRect& band) const
{
    const int c = channel & 3;
    const double leftLimit = mCMYMode ? 1.0 - mLimitWhite[c] : mLimitBlack[c];
    const double rightLimit = mCMYMode ? 1.0 - mLimitBlack[c] : mLimitWhite[c];
    const double left = double(markerX(leftLimit, band)) + kMidtoneMargin;
    const double right = double(markerX(rightLimit, band)) - kMidtoneMargin;
    if (!(left < right)) return QRect();
    return QRect(QPoint(int(left), band.top()), QPoint(int(right), band.bottom()));
}

CqvHistogramUI::Marker CqvHistogramUI::getMarker(int channel, int kind, const QRect& band) const
{
    const int c = channel & 3;
    Marker marker;
    const QFontMetrics metrics(font());
    // The width of four digits decides whether a label fits beside its marker.
    const int room = metrics.horizontalAdvance(QStringLiteral("8888"));
    if (kind == 0 || kind == 1) {
        double p = kind == 0 ? mLimitBlack[c] : mLimitWhite[c];
        if (mCMYMode) p = 1.0 - p;
        marker.rect = getMarkerRect(p, band);
        const double scale = mCMYMode ? 100.0 : (mDisplayPrecision == 1 ? 65535.0 : 255.0);
        // The label uses the value after mirroring: 0.5 reads 128 on the 255 scale and 50 in CMY
        // mode.
        marker.label = roundHalfAwayFromZero(p * scale);
        const int x = marker.rect.left();
        const bool roomLeft = x - band.left() > room;
        const bool tightRight = band.right() - x < room;
        // Black labels sit inside the range, away from the black end; white ones likewise.
        if (kind == 0)
            marker.textLeft = mCMYMode ? tightRight : roomLeft;
        else
            marker.textLeft = mCMYMode ? roomLeft : tightRight;
        return marker;
    }
    const double m = std::clamp(mMidtone[c], -1.0, 1.0);
    // Turns the midtone into a position in its range: 1 lies at the left end, 0 in the middle and
    // -1 at the right end. A midtone of -0.5 gives q = 0.75 and the label 15.
    const double q = (1.0 - m) * 0.5;
    const QRect range = getMidtoneRange(c, band);
    if (range.isNull()) return marker;
    // Used only for its top and bottom, so that the midtone line is as tall as the limit lines.
    const QRect line = getMarkerRect(0.0, band);
    const int x = range.left() + roundHalfAwayFromZero((range.width() - 1) * q);
    marker.rect = QRect(QPoint(x, line.top()), QPoint(x, line.bottom()));
    marker.label = roundHalfAwayFromZero(m * -30.0);
    marker.textLeft = q > 0.5;
    return marker;
}

// Turns a widget position into the scale of the stored limits, so the CMY mirroring is undone
// here. A point outside the widget gives a value outside 0 ... 1, which dragTo limits.
QPointF CqvHistogramUI::normalisedPosition(const QPoint& point) const
{
    QPointF u(0.0, 0.0);
    // Avoids dividing by zero on a widget one pixel wide or high.
    if (width() >= 2 && height() >= 2)
        u = QPointF(point.x() / double(width() - 1), point.y() / double(height() - 1));
    if (mCMYMode) u.setX(1.0 - u.x());
    return u;
}

// The result packs channel and kind as 3 * channel + kind, with kind 0 for black, 1 for white and
// 2 for midtone; 7 is the white limit of channel 2. In the other views no markers are drawn, so
// nothing can be hit there.
int CqvHistogramUI::hitTest(const QPoint& point) const
{
    const QList<int> channels = selectedChannels();
    if ((mHistoType != EqvHistoTypeBands && mColorMode != EqvColorMode_Gray) || channels.isEmpty()) return -1;
    const QPointF u = normalisedPosition(point);
    const int n = channels.size();
    // Three pixels, expressed as a fraction of the width like the distances below.
    const double tolerance = 3.0 / double(std::max(1, width()));
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    const auto inBand = [&](int k) {
        const double top = double(k) / n + kHitInset / n;
        const double bottom = double(k + 1) / n - kHitInset / n;
        return u.y() >= top && u.y() <= bottom;
    };
    for (int kind = 0; kind < 2; ++kind) {
        if (kind == 0 ? !mWithLimitBlack : !mWithLimitWhite) continue;
        for (int k = 0; k < n; ++k) {
            const int c = channels[k];
            if (!inBand(k)) continue;
            const double d = std::fabs(u.x() - (kind == 0 ? mLimitBlack[c] : mLimitWhite[c]));
            // The nearest marker wins. On a tie the one tested first stays: black before white,
            // and both before midtone.
            if (d <= tolerance && d < bestDistance) {
                best = 3 * c + kind;
                bestDistance = d;
            }
        }
    }
    if (mWithMidtone) {
        for (int k = 0; k < n; ++k) {
            const int c = channels[k];
            // The midtone's place depends on the pixel margin beside the limits, so it is compared
            // with the drawn marker and not with a stored value.
            const QRect marker = getMarker(c, 2, getBandRect(k, n, QRectF(rect()))).rect;
            if (marker.isNull() || point.y() < marker.top() || point.y() > marker.bottom()) continue;
            const double d = std::fabs(double(point.x() - marker.left())) / double(std::max(1, width()));
            if (d <= tolerance && d < bestDistance) {
                best = 3 * c + 2;
                bestDistance = d;
            }
        }
    }
    return best;
}

// ---- outlines ------------------------------------------------------------------------------

QPainterPath CqvHistogramUI::buildOutline(const CqvArray& bins, const QRect& area, int maximum) const
{
    QPainterPath path;
    const int n = int(bins.size());
    // scaleHeight divides by maximum - 1, so a maximum of 1 or less gives no outline.
    if (n <= 0 || maximum <= 1) return path;
    const double left = area.left();
    const double bottom = area.bottom();
    const double height = area.height();
    // The horizontal unit is the bin, not the pixel; drawOutline scales it to the width. Heights
    // are already in pixels.
    const auto x = [&](int j) { return mCMYMode ? left + n - j : left + j; };
    path.moveTo(x(0), bottom);
    for (int j = 1; j < n; ++j) {
        const double h = scaleHeight(bins.data()[j], maximum);
        // For a bottom row of 99 and a height of 100, h = 0.5 gives y = 50. An empty bin would
        // fall to 100 and is held at the base line.
        const double y = std::min(double(int(bottom - h * height) + 1), bottom);
        path.lineTo(x(j), y);
    }
    path.lineTo(x(n - 1), bottom);
    path.closeSubpath();
    return path;
}

QList<QPainterPath> CqvHistogramUI::buildOverlayOutlines(const QRect& area) const
{
    // The highest of the three maxima scales each channel, so that their heights can be compared.
    int reference = 0;
    for (int c = 0; c < 3; ++c)
        if (!mDisplayHistograms[c].isEmpty()) reference = std::max(reference, mDisplayMaxima[c]);
    const int n = int(mDisplayHistograms[0].size());
    if (reference <= 1 || n <= 0) return {};
    const double left = area.left();
    const double bottom = area.bottom();
    const double height = area.height();
    const auto x = [&](int j) { return mCMYMode ? left + n - j : left + j; };
    QPainterPath channel[3], envelope;
    for (QPainterPath* p : {&channel[0], &channel[1], &channel[2], &envelope}) p->moveTo(x(0), bottom);
    for (int j = 0; j < n; ++j) {
        double lowest = -std::numeric_limits<double>::max();
        for (int i = 0; i < 3; ++i) {
            const CqvArray& bins = mDisplayHistograms[i];
            const double h
                = isChannelSelected(i) && !bins.isEmpty() ? scaleHeight(bins[uint64_t(j)], reference) : 0.0;
            const double y = bottom - h * height + 1.0;
            if (j >= 1) channel[i].lineTo(x(j), y);
            // A larger y lies lower on the screen, so the envelope follows the lowest curve and
            // encloses the area common to the three channels. An unselected channel has height 0
            // and therefore flattens it.
            lowest = std::max(lowest, y);
        }
        envelope.lineTo(x(j), std::min(bottom, lowest));
    }
    for (QPainterPath* p : {&channel[0], &channel[1], &channel[2], &envelope}) {
        p->lineTo(x(n - 1), bottom);
        p->closeSubpath();
    }
    // The area covered by at least two channels, as the union of the three pairwise intersections.
    const QPainterPath overlap = channel[0]
                                     .intersected(channel[1])
                                     .united(channel[0].intersected(channel[2]))
                                     .united(channel[1].intersected(channel[2]));
    // Blue precedes green in this order; drawOverlay picks the parts by these positions.
    return {envelope, channel[0], channel[2], channel[1], overlap};
}

// The returned reference points into the cache list and should be used before the next outline is
// added or the cache is cleared.
const QPainterPath& CqvHistogramUI::cachedOutline(
    int key, const CqvArray& bins, const QRect& area, int maximum)
{
    const int at = mOutlineKeys.indexOf(key);
    if (at >= 0) return mOutlineCache[at];
    mOutlineKeys.append(key);
    mOutlineCache.append(buildOutline(bins, area, maximum));
    return mOutlineCache.last();
}

void CqvHistogramUI::drawOutline(
    QPainter& painter, const QPainterPath& outline, const QRect& area, int bins, const QColor& colour)
{
    if (outline.isEmpty() || bins <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Stretches bins to pixels at drawing time: 512 bins on 257 columns give a factor of 0.5. This
    // is why a cached outline survives a change of width as long as the bin count stays the same.
    painter.scale(double(area.width() - 1) / double(bins), 1.0);
    painter.fillPath(outline, colour);
    painter.restore();
}

void CqvHistogramUI::drawOverlay(QPainter& painter)
{
    // The five parts are added together, so finding the first key is enough. An empty result is
    // not cached and is tried again at the next paint.
    if (!mOutlineKeys.contains(kOverlayKey)) {
        const QList<QPainterPath> parts = buildOverlayOutlines(rect());
        if (parts.isEmpty()) return;
        for (int i = 0; i < parts.size(); ++i) {
            mOutlineKeys.append(kOverlayKey + i);
            mOutlineCache.append(parts[i]);
        }
    }
    const auto part = [&](int i) { return mOutlineCache[mOutlineKeys.indexOf(kOverlayKey + i)]; };
    const int bins = int(mDisplayHistograms[0].size());
    drawOutline(painter, part(1), rect(), bins, getChannelColor(channelIndex(0)));
    drawOutline(painter, part(3), rect(), bins, getChannelColor(channelIndex(1)));
    drawOutline(painter, part(2), rect(), bins, getChannelColor(channelIndex(2)));
    // Painted after the channels so that the shared areas cover their colours: grey where two
    // overlap, then black where the three do.
    drawOutline(painter, part(4), rect(), bins, QColor(Qt::darkGray));
    drawOutline(painter, part(0), rect(), bins, QColor(Qt::black));
}

void CqvHistogramUI::drawMarkers(QPainter& painter, int channel, const QRect& band)
{
    const QPen previous = painter.pen();
    painter.setPen(QColor(87, 87, 87));
    const QFontMetrics metrics(font());
    const int shift = metrics.horizontalAdvance(QStringLiteral("8")) / 2;
    const bool shown[3] = {mWithLimitBlack, mWithLimitWhite, mWithMidtone};
    for (int kind = 0; kind < 3; ++kind) {
        if (!shown[kind]) continue;
        const Marker marker = getMarker(channel, kind, band);
        if (marker.rect.isNull()) continue;
        painter.drawLine(marker.rect.topLeft(), marker.rect.bottomLeft());
        const QRect textRect = marker.rect.translated(marker.textLeft ? -shift : shift, 0);
        // The rectangle is a single column wide, so the text must be allowed to run beyond it.
        const int align
            = (marker.textLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine | Qt::TextDontClip;
        painter.drawText(textRect, align, QString::number(marker.label));
    }
    painter.setPen(previous);
}

// ---- events --------------------------------------------------------------------------------

void CqvHistogramUI::paintEvent(QPaintEvent* event)
{
    if (!isVisible()) return;
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.4);
    const QRect area = rect();
    QLinearGradient gradient(mCMYMode ? QPointF(area.width(), 0) : QPointF(0, 0),
        mCMYMode ? QPointF(0, area.height()) : QPointF(area.width(), area.height()));
    gradient.setColorAt(0.0, QColor(160, 160, 160));
    gradient.setColorAt(1.0, Qt::white);
    painter.fillRect(area, gradient);

    // Has to run before the bins, maxima or sum are read below, since a change of width may have
    // made them stale; it clears the outline cache when it rebuilds them.
    updateDisplayHistograms();
    const bool grey = mColorMode == EqvColorMode_Gray;
    const QList<int> channels = selectedChannels();
    // A grey histogram takes this path whatever the chosen type.
    if (grey || mHistoType == EqvHistoTypeSum) {
        const QPainterPath& outline = cachedOutline(kSumKey, mSumHistogram, area, mSumMaximum);
        drawOutline(
            painter, outline, area, int(mSumHistogram.size()), getChannelColor(grey ? 0 : int(mPlaneMode)));
    } else if (mHistoType == EqvHistoTypeBands) {
        for (int k = 0; k < channels.size(); ++k) {
            const int c = channels[k];
            const QRect band = getBandRect(k, channels.size(), QRectF(area));
            const QPainterPath& outline = cachedOutline(c, mDisplayHistograms[c], band, mDisplayMaxima[c]);
            drawOutline(
                painter, outline, band, int(mDisplayHistograms[c].size()), getChannelColor(channelIndex(c)));
        }
    } else if (mHistoType == EqvHistoTypeOverlay) {
        drawOverlay(painter);
    }
    // Drawn last so that the markers lie over the curves, and only in the views where hitTest can
    // find them.
    if (mHistoType == EqvHistoTypeBands || grey)
        for (int k = 0; k < channels.size(); ++k)
            drawMarkers(painter, channels[k], getBandRect(k, channels.size(), QRectF(area)));
}

void CqvHistogramUI::resizeEvent(QResizeEvent* event)
{
    // The outlines' heights are in pixels: a new height needs new outlines, a new width only
    // when it changes the bin count (which the display bins notice).
    if (event->oldSize().height() != event->size().height()) clearOutlineCache();
    QFrame::resizeEvent(event);
}

void CqvHistogramUI::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Emitted for each left press, on a marker or not; signalEditStarted follows only when a
    // marker was hit.
    emit signalClicked();
    const int hit = hitTest(event->pos());
    if (hit < 0) return;
    emit signalEditStarted();
    mDragIndex = hit;
    const int c = hit / 3;
    const int kind = hit % 3;
    // A limit is dragged relative to these two start values, so it does not jump to the pointer
    // when it is grabbed a pixel or two off. The midtone does not use them and follows the pointer
    // itself.
    mDragStartValue = kind == 0 ? mLimitBlack[c] : kind == 1 ? mLimitWhite[c] : (1.0 - mMidtone[c]) * 0.5;
    mDragStartX = normalisedPosition(event->pos()).x();
}

// Returns true only if the value changed and its signal was sent, which tells mouseMoveEvent
// whether to repaint.
bool CqvHistogramUI::dragTo(const QPoint& point)
{
    const int c = mDragIndex / 3;
    const int kind = mDragIndex % 3;
    if (kind < 2) {
        // A limit of 0.20 grabbed at 0.21 stands at 0.30 when the pointer reaches 0.31.
        double v = std::clamp(mDragStartValue + (normalisedPosition(point).x() - mDragStartX), 0.0, 1.0);
        if (kind == 1) {
            // The other limit is not pushed along: with black at 0.4 and a distance of 0.01, white
            // stops at 0.41.
            v = std::max(v, mLimitBlack[c] + mMinLimitDistance);
            if (v == mLimitWhite[c]) return false;
            mLimitWhite[c] = v;
            emit signalWhiteInstantEdited(c, v);
        } else {
            v = std::min(v, mLimitWhite[c] - mMinLimitDistance);
            if (v == mLimitBlack[c]) return false;
            mLimitBlack[c] = v;
            emit signalBlackInstantEdited(c, v);
        }
        return true;
    }
    const QList<int> channels = selectedChannels();
    const int k = std::max(0, int(channels.indexOf(c)));
    const QRect range = getMidtoneRange(c, getBandRect(k, channels.size(), QRectF(rect())));
    double q = 0.0;
    // A range that is not null has its right end at least one pixel beyond the left, so the
    // divisor cannot be 0.
    if (!range.isNull()) q = double(point.x() - range.left()) / double(range.right() - range.left());
    q = std::clamp(q, 0.0, 1.0);
    // The inverse of the mapping in getMarker: the left end gives 1 and the right end -1.
    const double m = 1.0 - 2.0 * q;
    if (m == mMidtone[c]) return false;
    mMidtone[c] = m;
    emit signalMidtoneInstantEdited(c, m);
    return true;
}

void CqvHistogramUI::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        // Kind 8 is the horizontal drag cursor. The 5 matters only if this call is the one that
        // builds the cursor table.
        setCursor(getCursor(hitTest(event->pos()) >= 0 ? 8 : 1, 5));
        return;
    }
    // The drag index is checked against the channel count again because the colour mode may have
    // changed since the press.
    if (mDragIndex < 0 || mDragIndex >= 3 * int(mColorMode)) return;
    if (!dragTo(event->pos())) return;
    // Paints at once, so the marker has already moved when the receivers of the tracking signal
    // run.
    repaint();
    if (mTrackingTimer.interval() > 0)
        mTrackingTimer.start();
    else
        emit signalTrackingTimeout();
}

void CqvHistogramUI::mouseReleaseEvent(QMouseEvent*)
{
    if (mDragIndex < 0) return;
    mDragIndex = -1;
    // A pending tracking signal is sent now, so that receivers learn of the last change before the
    // edit is reported as ended.
    if (mTrackingTimer.isActive()) {
        mTrackingTimer.stop();
        emit signalTrackingTimeout();
    }
    emit signalEditEnded();
}
