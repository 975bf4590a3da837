// The gradation filter's image automatics: statistics of a picture's histograms, the automatic
// adjustment built on them and the three pipettes. They are filter operations so that a run on
// a control thread and the panel on the GUI thread use the same code.
#include "Filters/qvFilterGradation.h"

#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderHistogram.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>

namespace {
// What the picture kind does to the statistics.
struct SqvMotiveRule
{
    float contrast = 0.0f;
    float shadow = 0.0f;
    // The options decide whether the contrast is estimated from the picture.
    bool optionalAutoContrast = false;
    // Both flags override the bin found in the histogram before the midtone and contrast are
    // estimated, so those estimates already measure against the forced end.
    bool blackAtZero = false;
    bool whiteAtTop = false;
};

// Maps a picture kind to its fixed values. The fixed contrast is only a starting value:
// statisticsOfHistograms replaces it when the kind allows an estimate and the options ask for one.
SqvMotiveRule motiveRule(int motive)
{
    SqvMotiveRule rule;
    switch (motive) {
    case 2: rule.contrast = 0.3f; break;
    case 3: rule.contrast = -0.2f; break;
    // The shadow of 0.4 stays in force even when the contrast is estimated, since the estimate
    // replaces the contrast alone.
    case 5:
        rule.shadow = 0.4f;
        rule.optionalAutoContrast = true;
        break;
    case 7:
    case 15:
        rule.optionalAutoContrast = true;
        rule.blackAtZero = true;
        break;
    case 8:
        rule.optionalAutoContrast = true;
        rule.whiteAtTop = true;
        break;
    case 12:
    case 14: break;
    case 13: rule.contrast = -0.5f; break;
    case 0:
    case 1:
    case 4:
    case 6:
    case 9:
    case 10:
    case 11: rule.optionalAutoContrast = true; break;
    default: break; // unknown kinds estimate nothing
    }
    return rule;
}

// The black and white bins of one channel; `bins` counts, N = bins - 1, P = pixels - 1.
struct SqvBlackWhite
{
    qint64 black = 0;
    qint64 white = 0;
};

// Picture kind 13 puts the white at the dark foot of the main peak, found on the histogram
// grouped into 256 groups: the first group below the peak whose count is flat against its
// lower neighbour and at most 12 % of the peak.
qint64 whiteAtFootOfPeak(const int* h, qint64 bins)
{
    // 65536 bins give groups of 256 bins each. A bin count that 256 does not divide falls back to
    // one bin per group, so every bin still belongs to a group.
    const qint64 groupSize = bins >= 256 && bins % 256 == 0 ? bins / 256 : 1;
    const qint64 groups = bins / groupSize;
    std::vector<qint64> count(size_t(groups), 0);
    for (qint64 i = 0; i < groups * groupSize; ++i) count[size_t(i / groupSize)] += h[i];
    // The strict comparison below keeps the darkest of several equally high groups as the peak.
    qint64 peak = 0;
    for (qint64 g = 1; g < groups; ++g)
        if (count[size_t(g)] > count[size_t(peak)]) peak = g;
    const double top = double(count[size_t(peak)]);
    // The walk goes from the peak towards the dark end and stops at group 1, because group 0 has
    // no lower neighbour to compare with. The result is the lowest bin of the group: group 100 of
    // 65536 bins gives bin 25600. With no match the white becomes 0.
    for (qint64 g = peak - 1; g >= 1; --g)
        if (std::llabs(count[size_t(g)] - count[size_t(g - 1)]) < 25 && double(count[size_t(g)]) <= 0.12 * top)
            return g * groupSize;
    return 0;
}

// A pixel threshold counts from the outside in: the limit is the bin at which the running sum
// first exceeds floor(P x threshold / 20), so threshold 0 finds the first non-empty bin as the
// level form does.
SqvBlackWhite findBlackWhite(const int* h, qint64 bins, qint64 total, int motive, const SqvAutomaticsOptions& options)
{
    const qint64 n = bins - 1;
    const qint64 p = total - 1;
    const bool kind13 = motive == 13;
    // Kind 13 replaces the user's thresholds. Kind 15 uses a white threshold of 0, so its white is
    // the brightest non-empty bin in either counting form, bin 0 aside.
    const float thresholdBlack = kind13 ? 0.08f : options.thresholdBlack;
    const float thresholdWhite = kind13 ? 0.04f : motive == 15 ? 0.0f : options.thresholdWhite;
    const bool blackInLevels = kind13 || options.blackInLevels;
    const bool whiteInLevels = kind13 || options.whiteInLevels;
    SqvBlackWhite r;
    if (blackInLevels) {
        // The search leaves out the top bin, so black stays at n when all pixels lie there.
        r.black = n;
        for (qint64 i = 0; i < n; ++i)
            if (h[i] > 0) {
                r.black = i;
                break;
            }
        // The offset is a share of the bin range, not of the pixels. With 256 bins and a threshold
        // of 0.08, floor(255 x 0.08) is 20, so a first filled bin of 10 gives black 30. The
        // minimum keeps the result inside the histogram.
        r.black = std::min(r.black + qint64(std::floor(double(n) * thresholdBlack)), n);
    } else {
        // A threshold of 1 stands for 5 percent of the pixels: 1000001 pixels give a limit of
        // 50000, and black is the bin that holds the 50001st pixel counted from the dark end.
        const qint64 limit = qint64(std::floor(double(p) * thresholdBlack / 20.0));
        qint64 sum = 0;
        r.black = n;
        for (qint64 i = 0; i < n; ++i) {
            sum += h[i];
            if (sum > limit) {
                r.black = i;
                break;
            }
        }
    }
    if (whiteInLevels) {
        r.white = 0;
        for (qint64 i = n; i >= 0; --i)
            if (h[i] > 0) {
                r.white = i;
                break;
            }
        // For kind 13 the outermost filled bin found above is dropped in favour of the foot of the
        // peak.
        if (kind13)
            r.white = whiteAtFootOfPeak(h, bins);
        else
            r.white = std::max<qint64>(r.white - qint64(std::floor(double(n) * thresholdWhite)), 0);
    } else {
        // Mirror image of the black search: the sum runs from the top bin down, and white stays at
        // 0 if the limit is not exceeded before bin 0.
        const qint64 limit = qint64(std::floor(double(p) * thresholdWhite / 20.0));
        qint64 sum = 0;
        r.white = 0;
        for (qint64 i = n; i > 0; --i) {
            sum += h[i];
            if (sum > limit) {
                r.white = i;
                break;
            }
        }
    }
    return r;
}

// Where the median lies against the middle of black and white, -1..1, scaled by the options'
// factors towards the light and the shadow side.
float estimateMidtone(const int* h, qint64 bins, qint64 total, const SqvBlackWhite& bw, const SqvAutomaticsOptions& options)
{
    const qint64 half = total / 2;
    qint64 running = 0;
    qint64 m = bins;
    for (qint64 i = 0; i < bins; ++i) {
        running += h[i];
        if (running >= half) {
            // One past the median bin, so m counts the bins up to and including the median.
            m = i + 1;
            break;
        }
    }
    const qint64 d = bw.black;
    const qint64 e = (bw.white - bw.black) / 2;
    // Black and white that are adjacent, equal or crossed leave no half width to divide by, and
    // such a channel adds no midtone shift.
    if (e <= 0) return 0.0f;
    // With black 20, white 220 and the median in bin 69, m is 70 and e is 100, so f is (70 - 20 -
    // 100) / 100 = -0.5. A factor of -3 towards the light keeps that value, -1.5 halves it to
    // -0.25.
    double f = double(m - d - e) / double(e);
    f = f < 0.0 ? f * (options.midtoneToLight / -3.0) : f * (options.midtoneToShadow / 3.0);
    return float(std::clamp(f, -1.0, 1.0));
}

// The spread of the tones about the centre, weighted by their distance in units of the way to
// black or white; a flat picture gets up to 0.8, a spread one less.
float estimateContrast(const CqvArray* histograms, int channels, qint64 total, const float* black, const float* white,
    float midtoneMean)
{
    const double centre = double(int(midtoneMean) + 1) / 2.0;
    double sum = 0.0;
    for (int c = 0; c < channels; ++c) {
        // A channel counts only when the centre lies strictly between its black and white; this
        // keeps both scales below finite and positive.
        if (!(double(black[c]) < centre && double(white[c]) > centre)) continue;
        const int* h = histograms[c].data();
        const qint64 n = qint64(histograms[c].size()) - 1;
        const double belowScale = 1.0 / (centre - double(black[c]));
        const double aboveScale = 1.0 / (double(white[c]) - centre);
        for (qint64 j = 0; j <= n; ++j) {
            if (h[j] == 0) continue;
            const double x = double(j) / double(n);
            // The distance is 0 at the centre, 1 at black or white and above 1 beyond them. With
            // centre 0.5 and black 0.1, a tone of 0.3 gives 0.2 x 2.5 = 0.5.
            const double g = x < centre ? (centre - x) * belowScale : (x - centre) * aboveScale;
            sum += double(h[j]) * g * g;
        }
    }
    // Root mean square of the distances; total is the pixel count of a single channel, hence the
    // product with the channel count.
    const double r = std::sqrt(sum / (double(channels) * double(total)));
    // A spread up to 0.25 gives the full 0.8. A spread of 0.45 gives 0.8 / (0.2 x 5 + 1) = 0.4.
    return float(0.8 / (std::max(r - 0.25, 0.0) * 5.0 + 1.0));
}

// Assigns and reports whether the value differed.
bool assign(float& v, float value)
{
    // The callers add these results up to tell whether an edit took place, so storing an equal
    // value must report false.
    if (v == value) return false;
    v = value;
    return true;
}
} // namespace

SqvAutomaticsOptions SqvAutomaticsOptions::fromGlobalOptions()
{
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    SqvAutomaticsOptions r;
    r.thresholdBlack = o.getAutoThresholdBlack();
    r.thresholdWhite = o.getAutoThresholdWhite();
    r.blackInLevels = o.getAutoThresholdBlackUseLevels();
    r.whiteInLevels = o.getAutoThresholdWhiteUseLevels();
    r.midtoneToLight = o.getAutoMidtoneExtendToLight();
    r.midtoneToShadow = o.getAutoMidtoneExtendToShadow();
    r.autoContrast = o.getAutoUseAutoContrast();
    r.frameInset = o.getAutoFrameInset();
    r.targetBlack = o.getAutoTargetBlack();
    r.targetWhite = o.getAutoTargetWhite();
    r.rangeBlack = o.getAutoRangeBlack();
    r.rangeWhite = o.getAutoRangeWhite();
    return r;
}

// The table must not be empty. Returning the end entries early also keeps the access to i + 1
// inside the table. Position 2.25 gives three quarters of entry 2 plus one quarter of entry 3.
double CqvFilterGradation::lerp(const CqvArrayF& table, double x)
{
    const quint64 n = table.size();
    if (x <= 0.0) return table[0];
    if (x >= double(n - 1)) return table[n - 1];
    const quint64 i = quint64(x);
    const double t = x - double(i);
    return double(table[i]) + t * (double(table[i + 1]) - double(table[i]));
}

// Inverse of lerp by binary search, so the table must ascend. A value held by several equal
// entries maps to the first of them, except the table's highest value, which maps to the last
// position. In 0, 10, 10, 30 the value 10 gives 1 and 30 gives 3.
double CqvFilterGradation::fractionalIndexOf(const CqvArrayF& table, double x)
{
    const quint64 n = table.size();
    if (x <= double(table[0])) return 0.0;
    if (x >= double(table[n - 1])) return double(n - 1);
    quint64 lo = 0;
    quint64 hi = n - 1;
    // table[lo] < x <= table[hi]
    while (hi - lo > 1) {
        const quint64 mid = lo + (hi - lo) / 2;
        if (double(table[mid]) < x)
            lo = mid;
        else
            hi = mid;
    }
    const double a = table[lo];
    const double b = table[hi];
    return b == a ? double(lo) : double(lo) + (x - a) / (b - a);
}

bool CqvFilterGradation::statisticsOfHistograms(const CqvArray* histograms, int channels, int motive,
    const SqvAutomaticsOptions& options, const SqvCastHandling& cast, SqvGradationStatistics& result)
{
    // The local and result arrays hold four channels.
    if (channels < 1 || channels > 4) return false;
    const qint64 bins = qint64(histograms[0].size());
    // A single bin would make n zero, and the bins are divided by n further down.
    if (bins < 2) return false;
    qint64 total = -1;
    for (int c = 0; c < channels; ++c) {
        if (qint64(histograms[c].size()) != bins) return false;
        qint64 sum = 0;
        const int* h = histograms[c].data();
        for (qint64 i = 0; i < bins; ++i) sum += h[i];
        // All channels share one total for the thresholds, the median and the contrast, so
        // histograms that counted different numbers of pixels are refused.
        if (total >= 0 && sum != total) return false;
        total = sum;
    }
    // With one pixel half the total would be 0, and the median search would stop at bin 0 whatever
    // the picture holds.
    if (total < 2) return false;
    const qint64 n = bins - 1;
    const SqvMotiveRule rule = motiveRule(motive);
    SqvGradationStatistics r;
    r.channels = channels;
    r.contrast = rule.contrast;
    r.shadow = rule.shadow;
    SqvBlackWhite bw[4];
    for (int c = 0; c < channels; ++c) {
        bw[c] = findBlackWhite(histograms[c].data(), bins, total, motive, options);
        if (rule.blackAtZero) bw[c].black = 0;
        if (rule.whiteAtTop) bw[c].white = n;
        r.black[c] = float(double(bw[c].black) / double(n));
        r.white[c] = float(double(bw[c].white) / double(n));
    }
    // The channels' estimates are averaged and every channel gets the mean, so the midtone step
    // does not shift the channels against each other. Kind 13 keeps 0.
    float mean = 0.0f;
    if (motive != 13) {
        for (int c = 0; c < channels; ++c) mean += estimateMidtone(histograms[c].data(), bins, total, bw[c], options);
        mean /= float(channels);
    }
    for (int c = 0; c < channels; ++c) r.midtone[c] = mean;
    // Must run before the cast handling below, since it measures against each channel's own black
    // and white.
    if (rule.optionalAutoContrast && options.autoContrast)
        r.contrast = estimateContrast(histograms, channels, total, r.black, r.white, mean);

    const float minBlack = *std::min_element(r.black, r.black + channels);
    const float maxWhite = *std::max_element(r.white, r.white + channels);
    const float s = cast.strength;
    for (int c = 0; c < channels; ++c) {
        // Pulls each black towards the lowest one and each white towards the highest. At strength
        // 0.5, blacks of 0.10 and 0.02 become 0.06 and 0.02, and a white of 0.9 beside one of 1.0
        // becomes 0.95.
        r.black[c] = (r.black[c] - minBlack) * s + minBlack;
        r.white[c] = maxWhite - (maxWhite - r.white[c]) * s;
        if (std::fabs(r.black[c]) < 0.001f) r.black[c] = 0.0f;
        if (std::fabs(r.white[c] - 1.0f) < 0.001f) r.white[c] = 1.0f;
        // The common values are set last, so these switches win over any strength.
        if (cast.noCastRemoval || cast.commonBlack) r.black[c] = minBlack;
        if (cast.noCastRemoval || cast.commonWhite) r.white[c] = maxWhite;
    }
    // Tested on the final values, because the cast handling can widen a channel that was too
    // narrow on its own. One narrow channel rejects the whole picture.
    for (int c = 0; c < channels; ++c)
        if (r.white[c] - r.black[c] < 0.01f) return false;
    // The caller's result is written only on success; after a false return it still holds its
    // former values.
    result = r;
    return true;
}

bool CqvFilterGradation::histogramStatistics(int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD& polygon,
    const SqvCastHandling& cast, SqvGradationStatistics& result, int threads) const
{
    if (!bitmap) return false;
    int channels = CqvFilterGradation::channelsOfKind(colorMode);
    // The request may ask for more channels than the bitmap carries; a grey bitmap is counted as
    // one channel whatever the colour mode.
    if (bitmap->getColorMode() == EqvColorMode_Gray) channels = 1;
    else if (bitmap->getColorMode() == EqvColorMode_RGB) channels = std::min(channels, 3);
    const SqvAutomaticsOptions options = SqvAutomaticsOptions::fromGlobalOptions();
    // An inset of 0.1 scales the region to 0.9 of its size, which keeps a frame around the picture
    // out of the counts.
    const CqvPolygonD region = polygon.scaled(1.0 - options.frameInset);
    CqvRenderHistogram renderer;
    renderer.setThreadCount(threads);
    if (!renderer.calculateHistogram({bitmap}, &region, -1)) return false;
    CqvArray histograms[4];
    renderer.getHistograms(&histograms[0], &histograms[1], &histograms[2], &histograms[3]);
    return statisticsOfHistograms(histograms, channels, mMotive, options, cast, result);
}

// Action 3 takes the read lock in here, so the caller must not hold the lock for writing.
SqvCastHandling CqvFilterGradation::castHandlingFor(int action) const
{
    SqvCastHandling cast;
    bool off = false;
    switch (mMotive) {
    case 4:
    case 6: off = true; break;
    case 10: cast.commonBlack = true; break;
    case 11: cast.commonWhite = true; break;
    // Switching the removal off already makes black and white common. The common black matters for
    // action 3, which clears the off flag below but leaves this one set.
    case 13:
        off = true;
        cast.commonBlack = true;
        break;
    case 3:
    case 9:
    case 14: break;
    // The remaining kinds keep the cast removal for action 1 and drop it for action 2.
    default: off = action == 2; break;
    }
    cast.strength = off ? 0.0f : 1.0f;
    // Action 3 overrides the picture kind's choice: the removal is on with the stored strength,
    // while a common black or white stays set.
    if (action == 3) {
        off = false;
        QReadLocker lock(&mLock);
        cast.strength = mColorCastRemoval;
    }
    cast.noCastRemoval = off;
    return cast;
}

// The caller holds the write lock. Sources and targets go only for the given channels, but the
// positions belong to the pairs as a whole and are cleared in any case, without counting as a
// change.
bool CqvFilterGradation::clearMidPointsLocked(int channels)
{
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < std::min(channels, 4); ++c) {
            // The compound assignment evaluates the call each time; a short-circuiting test would
            // stop clearing after the first changed value.
            changed |= assign(mEdited.channels[c].pipSource[i], 0.0f);
            changed |= assign(mEdited.channels[c].pipTarget[i], 0.0f);
        }
        if (!mPipPosition[i].isNull()) mPipPosition[i] = QPointF();
    }
    return changed;
}

// Takes the lock itself in two separate steps, so the caller must not hold it. The histograms are
// counted between the two steps with the lock released, which lets other threads read the settings
// meanwhile.
SqvAutoAdjustOutcome CqvFilterGradation::autoAdjust(
    int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD& polygon, int action)
{
    SqvAutoAdjustOutcome outcome;
    const SqvCastHandling cast = castHandlingFor(action);
    {
        QWriteLocker lock(&mLock);
        outcome.castActiveChanged = mColorCastRemovalIsActive != !cast.noCastRemoval;
        mColorCastRemovalIsActive = !cast.noCastRemoval;
        outcome.castStrengthChanged = mColorCastRemoval != cast.strength;
        // The stored strength is what a later action 3 reads. For picture kind 1, action 1 leaves
        // 1 here and action 2 leaves 0.
        mColorCastRemoval = cast.strength;
    }
    SqvGradationStatistics stats;
    // Without usable statistics the curve values and the performed action stay as they were, but
    // the cast switch and strength stored above remain and are reported in the outcome.
    if (!histogramStatistics(colorMode, bitmap, polygon, cast, stats)) return outcome;
    const SqvAutomaticsOptions options = SqvAutomaticsOptions::fromGlobalOptions();
    const bool kind13 = mMotive == 13;
    QWriteLocker lock(&mLock);
    bool changed = false;
    for (int c = 0; c < stats.channels; ++c) {
        SqvGradationChannel& ch = mEdited.channels[c];
        changed |= assign(ch.limitBlack, stats.black[c]);
        changed |= assign(ch.limitWhite, stats.white[c]);
        // Kind 13 always aims at the full output span, while its ranges still follow the options.
        changed |= assign(ch.targetBlack, kind13 ? 0.0f : options.targetBlack);
        changed |= assign(ch.targetWhite, kind13 ? 1.0f : options.targetWhite);
        changed |= assign(ch.rangeBlack, options.rangeBlack);
        changed |= assign(ch.rangeWhite, options.rangeWhite);
        changed |= assign(ch.midtone, stats.midtone[c]);
        changed |= assign(ch.contrast, stats.contrast);
        changed |= assign(ch.shadow, stats.shadow);
    }
    changed |= clearMidPointsLocked(stats.channels);
    mPerformedAutoPip = action;
    outcome.changed = changed;
    return outcome;
}

// Builds from the edited values, not the run copy. With 65536 entries and a top value of 65535, a
// pixel value times 65535 is the table position, and an entry divided by 65535 is the output
// value.
void CqvFilterGradation::curveBeforeMidPoints(int c, CqvArrayF& table) const
{
    SqvGradationSwitches on;
    on.gradation = mEdited.levelOn[0];
    on.histogram = mEdited.levelOn[1];
    on.global = mEdited.levelOn[2];
    on.midPip = false; // the pairs work on the colours as they leave the curve stage
    on.picture = mEdited.levelOn[4];
    const SqvGradationChannel& ch = mEdited.channels[c];
    getGradationLUT(table, 65536, 65535.0f, on, mEdited.basePtsActive, ch.basePtsX, ch.basePtsY,
        gradationValuesOf(mEdited, c));
}

void CqvFilterGradation::midPointsAfterCurves(float shown[4][6]) const
{
    QReadLocker lock(&mLock);
    for (int c = 0; c < 3; ++c) {
        // Built at the first set value of the channel and reused for its other pairs, so a channel
        // without pairs costs no table.
        CqvArrayF table;
        for (int pair = 0; pair < 4; ++pair) {
            const SqvGradationChannel& ch = mEdited.channels[c];
            const float values[2] = {ch.pipSource[pair], ch.pipTarget[pair]};
            for (int k = 0; k < 2; ++k) {
                // Sources fill columns 0 to 2 and targets 3 to 5, so the green target lands in
                // column 4.
                float& out = shown[pair][k * 3 + c];
                out = 0.0f;
                // 0 marks an unset value. Sent through the curve it could come out above 0 and
                // look like a set pair.
                if (values[k] == 0.0f) continue;
                if (table.isEmpty()) curveBeforeMidPoints(c, table);
                out = float(lerp(table, double(values[k]) * 65535.0) / 65535.0);
            }
        }
    }
}

bool CqvFilterGradation::setMidPointFromDisplay(int pair, bool destination, int channel, float value)
{
    if (pair < 0 || pair > 3 || channel < 0 || channel > 3) return false;
    QWriteLocker lock(&mLock);
    // A typed 0 bypasses the inverse curve, so it still clears the destination.
    if (destination && value != 0.0f) {
        CqvArrayF table;
        curveBeforeMidPoints(channel, table);
        value = float(fractionalIndexOf(table, double(value) * 65535.0) / 65535.0);
    }
    SqvGradationChannel& ch = mEdited.channels[channel];
    return assign(destination ? ch.pipTarget[pair] : ch.pipSource[pair], value);
}

void CqvFilterGradation::deleteMidPoint(int pair)
{
    if (pair < 0 || pair > 3) return;
    QWriteLocker lock(&mLock);
    // Ascending order matters, as each slot is read before it is overwritten. Deleting pair 1
    // moves pair 2 to 1 and pair 3 to 2, then clears 3. All four channels move together, so a pair
    // keeps its values and position in step.
    for (int i = pair; i < 4; ++i) {
        const bool last = i == 3;
        for (SqvGradationChannel& ch : mEdited.channels) {
            ch.pipSource[i] = last ? 0.0f : ch.pipSource[i + 1];
            ch.pipTarget[i] = last ? 0.0f : ch.pipTarget[i + 1];
        }
        mPipPosition[i] = last ? QPointF() : mPipPosition[i + 1];
    }
}

QPointF CqvFilterGradation::midPointPosition(int pair) const
{
    QReadLocker lock(&mLock);
    return pair >= 0 && pair < 4 ? mPipPosition[pair] : QPointF();
}

bool CqvFilterGradation::pickMidPoint(int colorMode, const std::array<float, 4>& pixel, const QPointF& position)
{
    QWriteLocker lock(&mLock);
    return pickMidPointLocked(CqvFilterGradation::channelsOfKind(colorMode), pixel, position);
}

// Sends the picked pixel through the curve, chooses the output it should have, and maps that back
// to a curve input, so that source and target are both stored as values ahead of the curve. The
// caller holds the write lock.
bool CqvFilterGradation::pickMidPointLocked(int channels, const std::array<float, 4>& pixel, const QPointF& position)
{
    CqvArrayF tables[4];
    double dest[4] = {0.0, 0.0, 0.0, 0.0};
    for (int c = 0; c < channels; ++c) {
        curveBeforeMidPoints(c, tables[c]);
        dest[c] = lerp(tables[c], double(pixel[size_t(c)]) * 65535.0) / 65535.0;
    }
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    // A grey picture has only its own value to aim at.
    double grey = channels >= 3 ? 0.299 * dest[0] + 0.587 * dest[1] + 0.114 * dest[2] : dest[0];
    if (options.getMidPipUseFixedDestination()) grey = options.getMidPipFixedDestination();
    // The colour channels share one destination, which makes the picked spot neutral. With a
    // straight curve, a pixel of 0.6, 0.5, 0.4 gets 0.1794 + 0.2935 + 0.0456 = 0.5185 for all
    // three. A fourth channel keeps its own output as destination.
    for (int c = 0; c < std::min(channels, 3); ++c) dest[c] = grey;
    float sources[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float targets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int c = 0; c < channels; ++c) {
        const SqvGradationChannel& ch = mEdited.channels[c];
        sources[c] = pixel[size_t(c)];
        targets[c] = float(fractionalIndexOf(tables[c], dest[c] * 65535.0) / 65535.0);
        // Sources must stay 0.01 inside the limits and targets 0.01 inside the ranges. A single
        // failing channel drops the whole pick, and nothing has been stored by then.
        if (ch.limitWhite - sources[c] < 0.01f || sources[c] - ch.limitBlack < 0.01f
            || ch.rangeWhite - targets[c] < 0.01f || targets[c] - ch.rangeBlack < 0.01f)
            return false;
    }
    return storeMidPointPair(0, channels - 1, sources, targets, position);
}

// Pairs count from 1 here but from 0 in the arrays. Source and target must both be non-zero in the
// same channel; a half-filled pair counts as free.
bool CqvFilterGradation::isMidPointPairInUse(int n, int first, int last) const
{
    if (n < 1 || n > 4) return false;
    for (int c = std::max(first, 0); c <= std::min(last, 3); ++c)
        if (mEdited.channels[c].pipSource[n - 1] != 0.0f && mEdited.channels[c].pipTarget[n - 1] != 0.0f) return true;
    return false;
}

bool CqvFilterGradation::storeMidPointPair(
    int first, int last, const float* sources, const float* destinations, const QPointF& position)
{
    first = std::max(first, 0);
    last = std::min(last, 3);
    // Pairs stay packed, so the first one not in use is the next free one.
    for (int pair = 0; pair < 4; ++pair) {
        if (isMidPointPairInUse(pair + 1, first, last)) continue;
        bool changed = false;
        for (int c = first; c <= last; ++c) {
            changed |= assign(mEdited.channels[c].pipSource[pair], sources[c]);
            changed |= assign(mEdited.channels[c].pipTarget[pair], destinations[c]);
        }
        // The position is kept for the marks on the preview; it is not a change of the curve.
        if (mPipPosition[pair] != position) mPipPosition[pair] = position;
        // A stored pick switches the mid-point level on even when the values were the same; the
        // return value speaks for the values alone.
        mEdited.levelOn[3] = true;
        return changed;
    }
    return false; // all four pairs in use: the pick is dropped
}

bool CqvFilterGradation::pickBlackPoint(int colorMode, const std::array<float, 4>& pixel)
{
    QWriteLocker lock(&mLock);
    return pickLimitLocked(CqvFilterGradation::channelsOfKind(colorMode), pixel, false);
}

bool CqvFilterGradation::pickWhitePoint(int colorMode, const std::array<float, 4>& pixel)
{
    QWriteLocker lock(&mLock);
    return pickLimitLocked(CqvFilterGradation::channelsOfKind(colorMode), pixel, true);
}

// The caller holds the write lock.
bool CqvFilterGradation::pickLimitLocked(int channels, const std::array<float, 4>& pixel, bool white)
{
    // All channels are tested before the first is written, so a refused pick never leaves some
    // channels changed. A white pick of 0.505 over a black limit of 0.5 is refused.
    for (int c = 0; c < channels; ++c) {
        const SqvGradationChannel& ch = mEdited.channels[c];
        const float gap = white ? pixel[size_t(c)] - ch.limitBlack : ch.limitWhite - pixel[size_t(c)];
        if (gap < 0.01f) return false;
    }
    const SqvAutomaticsOptions options = SqvAutomaticsOptions::fromGlobalOptions();
    bool changed = false;
    for (int c = 0; c < channels; ++c) {
        SqvGradationChannel& ch = mEdited.channels[c];
        if (white) {
            changed |= assign(ch.limitWhite, pixel[size_t(c)]);
            changed |= assign(ch.targetWhite, options.targetWhite);
            changed |= assign(ch.rangeWhite, options.rangeWhite);
        } else {
            changed |= assign(ch.limitBlack, pixel[size_t(c)]);
            changed |= assign(ch.targetBlack, options.targetBlack);
            changed |= assign(ch.rangeBlack, options.rangeBlack);
        }
    }
    // The pairs were picked on the old curve: pick them again from their sources, in order.
    bool pairsSet = false;
    for (int c = 0; c < channelsInUse(); ++c)
        for (int i = 0; i < 4; ++i)
            pairsSet = pairsSet || mEdited.channels[c].pipSource[i] != 0.0f || mEdited.channels[c].pipTarget[i] != 0.0f;
    // With the mid-point level off or no pair set, there is nothing to pick again.
    if (!mEdited.levelOn[3] || !pairsSet) return changed;
    // The sources and positions are copied first, because the loops below empty the stored pairs
    // before picking them again.
    std::array<float, 4> sources[4];
    QPointF positions[4];
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 4; ++c) sources[i][size_t(c)] = mEdited.channels[c].pipSource[i];
        positions[i] = mPipPosition[i];
    }
    // The old values let the final comparison report real differences only; clearing a pair and
    // storing the same numbers again is no change.
    float before[4][4][2];
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 4; ++i) {
            before[c][i][0] = mEdited.channels[c].pipSource[i];
            before[c][i][1] = mEdited.channels[c].pipTarget[i];
            // Without this clearing the old pairs would still count as in use, and the new picks
            // would land behind them or be dropped.
            mEdited.channels[c].pipSource[i] = 0.0f;
            mEdited.channels[c].pipTarget[i] = 0.0f;
        }
    for (QPointF& p : mPipPosition) p = QPointF();
    // A source that no longer fits the new limits is dropped, and the next pair takes its slot: if
    // the second of three fails, the third becomes the second. Its position travels with it.
    for (int i = 0; i < 4; ++i)
        if (std::any_of(sources[i].begin(), sources[i].end(), [](float v) { return v != 0.0f; }))
            pickMidPointLocked(channels, sources[i], positions[i]);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 4; ++i)
            changed = changed || before[c][i][0] != mEdited.channels[c].pipSource[i]
                || before[c][i][1] != mEdited.channels[c].pipTarget[i];
    return changed;
}
