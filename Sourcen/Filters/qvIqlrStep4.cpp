/*
 * Repairs image pixels that the infrared shows as disturbed, by averaging good neighbours or by
 * applying a gain. The stages talk through two byte maps: the main pass turns an undecided
 * corrState of 0 into 3 for averaged, 4 for gain or 5 for rejected, and sets classMap to 0 for
 * repaired or 4 for rejected. Spreading, mark codes and the fill build on these values, so their
 * order matters. iqlr_79_PrepareWorkCopy must build the weight tables in SqvIqlrState before the
 * main pass, and iqlr_76_ReleaseRunData frees them after the last strip. With markErrors set,
 * classes end as mark codes and nothing is filled.
 */
#include "Filters/qvDefectFill.h"
#include "Filters/qvIqlrSteps.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderMorphology.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// The fourth infrared step: the pre-pass keeps a working copy of the image and the weight
// tables; the main pass repairs the candidates of one strip from the working copy (never from
// the image it writes), spreads rejections along rows and codes marks; the post pass widens the
// class map, releases the run data and fills the rejected pixels from the rim of each defect
// inwards.
namespace NqvIqlrSteps {
namespace {
// Table look-up by the image's depth: an 8-bit value v reads entry 256 v and keeps its high byte.
template<class S>
inline int lookUp(const quint16* table, int v)
{
    // Both cases use a table indexed by 16-bit values. For the 8-bit value 200 the entry read is
    // 51200, and a content of 0x8123 there comes back as 0x81 = 129.
    if constexpr (sizeof(S) == 1)
        return table[v << 8] >> 8;
    else
        return table[v];
}

bool covers(const CqvBitmapBase& map, const SqvIqlrState& state)
{
    // A map larger than the image passes; what counts is that each image coordinate can be read in
    // it.
    return map.getWidth() >= state.imageInfo.width && map.getHeight() >= state.imageInfo.height;
}

// The fill's label of a pixel with n intact neighbours in the first round; 199 and 200 later.
constexpr int kLabelNoIntact = 200;
// In the first round a pixel with 5 intact neighbours gets 195. The difference 200 - label then
// serves as the index of its fill level, which in later rounds gives 1 for a rim pixel and 0 for
// one without intact neighbours.
constexpr int kLabelRim = 199;

// Classes 2 to 7 call for the fill; 4 is the one the main pass gives to a rejected pixel.
inline bool isFillDefect(quint8 classValue)
{
    return classValue >= 2 && classValue <= 7;
}
// Not the complement of isFillDefect: class 1 or 9, say, is neither. Such a pixel is labelled as a
// fill source, yet intactAround does not count it, so it does not move a neighbour to an earlier
// level.
inline bool isIntactClass(quint8 classValue)
{
    return classValue == 0 || classValue == 8;
}

// Defects are kept as points in row order, so that later rounds need no new scan of the area and
// row pointers change only when y does.
struct SqvFillPoint
{
    qint64 y;
    qint64 x;
};
} // namespace

// The copy holds the colours at samples 0, 1 and 2 in the order of channelIndex, whatever their
// order in the image; a fourth sample is not copied. The pointer reaches the caller before the
// bitmap is created, so a failed allocation leaves an object that iqlr_76_ReleaseRunData can still
// delete.
template<class PI>
void iqlr_79_PrepareWorkCopy(SqvIqlrState& state, const CqvBitmapT<PI>& image, CqvBitmapBase*& workCopy,
    const SqvIqlrRunContext& context)
{
    using S = typename PI::SampleType;
    guarded(context, [&] {
        throwIfCancelled(context);
        workCopy = image.createEmptyCopy();
        if (!workCopy->createBitmap(CqvSizeT<int>(image.getWidth(), image.getHeight()), EqvColorMode_RGB, 0))
            throw EqvFilterErrorCode_OutOfMemory;
        auto* copy = CqvBitmapT<PI>::castFrom(workCopy);
        constexpr int stride = PI::channels;
        constexpr int kept = stride < 3 ? stride : 3;
        const qint64* channel = state.imageInfo.channelIndex;
        const qint64 width = state.imageInfo.width;
        forEachStrip(0, state.imageInfo.height, [&](qint64 first, qint64 end) {
            for (qint64 y = first; y < end; ++y) {
                const S* in = samplesOf(image, y);
                S* out = writableSamplesOf(*copy, y);
                for (qint64 x = 0; x < width; ++x)
                    for (int k = 0; k < kept; ++k) out[x * stride + k] = in[x * stride + channel[k]];
            }
        });
        const qint64 radius = std::max<qint64>(state.radius, 0);
        // Set to null before the new allocation: if new throws, the state does not keep a freed
        // pointer that iqlr_76_ReleaseRunData would delete again.
        delete[] state.spatialWeights;
        state.spatialWeights = nullptr;
        state.spatialWeights = new double[size_t(radius + 1)];
        // One Gaussian entry per distance; the main pass multiplies the row's entry by the
        // column's to weight a window position. With defectSigma 2, distance 2 gives exp(-4 / 8),
        // about 0.61.
        for (qint64 n = 0; n <= radius; ++n)
            state.spatialWeights[n] = std::exp(-double(n * n) / (2.0 * state.defectSigma * state.defectSigma));
        const qint64 limit = std::max<qint64>(state.defectThreshold, 0);
        delete[] state.defectWeights;
        state.defectWeights = nullptr;
        state.defectWeights = new double[size_t(limit + 2)];
        // Weight by infrared difference: full below defectLevel, falling from there up to the
        // threshold, then 0. With level 10 and threshold 12, the differences 9 to 13 give 1, 1,
        // 0.61, 0.14 and 0.
        for (qint64 v = 0; v <= limit + 1; ++v) {
            const double d = double(v) - state.defectLevel;
            state.defectWeights[v] = double(v) < state.defectLevel ? 1.0 : v > limit ? 0.0 : std::exp(-d * d / 2.0);
        }
    });
}

// Decides the pixels of the strip whose corrState is still 0. A difference above defectThreshold
// first tries the weighted mean of the good pixels around; if that is too uneven, or the
// difference is small, the pixel goes on to the gain derived from the infrared. rect has to lie
// inside the image, since the limits below clip it only against the shifted infrared.
template<class PI, class PR, class PS>
void iqlr_60_CorrectDefectPixels(const SqvIqlrState& state, CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    Map8& corrState, Map8& classMap, const CqvBitmapT<PI>& workCopy, Map8& markMap, const Map8& irDifference,
    const CqvBitmapT<PS>& refInfrared, const CqvBitmapT<PS>& refGreen, const CqvBitmapT<PS>& greenDeviation,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using S = typename PI::SampleType;
    using SR = typename PR::SampleType;
    using SS = typename PS::SampleType;
    guarded(context, [&] {
        const qint64 height = state.imageInfo.height, width = state.imageInfo.width;
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        const qint64 m = std::max<qint64>(state.radius, 0);
        const int limit = int(state.defectThreshold);
        const double varianceLimit = state.varianceLimit, minConfidence = state.minConfidence;
        const double maxGain = state.maxGain;
        const double* spatial = state.spatialWeights;
        const double* defect = state.defectWeights;
        // Tested once up front, because the pixel loops use the tables without a check, and the
        // weight tables exist only between preparation and release.
        for (int c = 0; c < 3; ++c)
            if (!state.linearLut[c] || !state.encodeLut[c]) throw EqvFilterErrorCode_InvalidParameter;
        if (!spatial || !defect) throw EqvFilterErrorCode_InvalidParameter;
        constexpr int stride = PI::channels;
        constexpr double maxSample = double(PI::maxValue);
        const qint64 c0 = state.imageInfo.channelIndex[0], c1 = state.imageInfo.channelIndex[1],
                     c2 = state.imageInfo.channelIndex[2];
        // The working copy's channels; a one-sample pixel serves all three.
        const qint64 w1 = stride > 1 ? 1 : 0, w2 = stride > 2 ? 2 : 0;
        const bool marking = state.markErrors && covers(markMap, state);
        // Keeps y - dy and x - dx inside the infrared. With height 100, dy = 3 makes the rows
        // start at 3, which reads infrared row 0; dy = -2 makes them end at 97, which reads row
        // 99.
        const qint64 first = std::max(rect.top, dy), last = std::min(rect.bottom - 1, height - 1 + dy);
        const qint64 left = std::max(rect.left, dx), right = std::min(rect.right - 1, width - 1 + dx);
        std::vector<const S*> copyRows;
        std::vector<const quint8*> differenceRows;
        copyRows.reserve(size_t(2 * m + 1));
        differenceRows.reserve(size_t(2 * m + 1));
        for (qint64 y = first; y <= last; ++y) {
            throwIfCancelled(context);
            S* pixels = writableSamplesOf(image, y);
            // Shifted by dx so that ir[x] can be indexed with the image column; this holds only
            // for x from left to right.
            const SR* ir = samplesOf(infrared, y - dy) - dx;
            quint8* st = writableSamplesOf(corrState, y);
            quint8* classes = writableSamplesOf(classMap, y);
            quint8* marks = marking ? writableSamplesOf(markMap, y) : nullptr;
            const quint8* difference = samplesOf(irDifference, y);
            const SS* refIr = samplesOf(refInfrared, y);
            const SS* refG = samplesOf(refGreen, y);
            const SS* deviation = samplesOf(greenDeviation, y);
            // At the border the window is cut off, not mirrored; dividing by the sum of the
            // weights makes up for the lost positions.
            const qint64 j0 = std::max<qint64>(y - m, 0), j1 = std::min(y + m, height - 1);
            copyRows.clear();
            differenceRows.clear();
            for (qint64 j = j0; j <= j1; ++j) {
                copyRows.push_back(samplesOf(workCopy, j));
                differenceRows.push_back(samplesOf(irDifference, j));
            }
            for (qint64 x = left; x <= right; ++x) {
                // Pixels decided earlier keep their result, among them state 1, which the marks
                // code as 20, and state 2, which the fill leaves out as well.
                if (st[x] != 0) continue;
                const double r = double(ir[x]);
                S* pixel = pixels + x * stride;
                if (int(difference[x]) > limit) {
                    const qint64 k0 = std::max<qint64>(x - m, 0), k1 = std::min(x + m, width - 1);
                    double sw = 0.0, s0 = 0.0, s1 = 0.0, s2 = 0.0, q0 = 0.0, q1 = 0.0, q2 = 0.0;
                    for (qint64 j = j0; j <= j1; ++j) {
                        const S* row = copyRows[size_t(j - j0)];
                        const quint8* v = differenceRows[size_t(j - j0)];
                        const double wy = spatial[std::abs(j - y)];
                        for (qint64 k = k0; k <= k1; ++k) {
                            const int d = v[k];
                            // Leaves out the candidate itself, whose own difference is above the
                            // limit, and keeps d inside the weight table, which ends at limit + 1.
                            if (d > limit) continue;
                            const double w = wy * spatial[std::abs(k - x)] * defect[d];
                            if (w <= 0.0) continue;
                            const S* a = row + k * stride;
                            const double a0 = a[0], a1 = a[w1], a2 = a[w2];
                            sw += w;
                            s0 += w * a0;
                            s1 += w * a1;
                            s2 += w * a2;
                            q0 += w * a0 * a0;
                            q1 += w * a1 * a1;
                            q2 += w * a2 * a2;
                        }
                    }
                    // Without a usable neighbour the variances stay at DBL_MAX, so the test below
                    // fails and the pixel falls through to the gain.
                    double mean[3] = {0, 0, 0}, variance[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
                    if (sw > 0.0) {
                        mean[0] = s0 / sw;
                        mean[1] = s1 / sw;
                        mean[2] = s2 / sw;
                        // Mean of the squares less the square of the mean: 100 and 104 with equal
                        // weights give 10408 - 10404 = 4.
                        variance[0] = q0 / sw - mean[0] * mean[0];
                        variance[1] = q1 / sw - mean[1] * mean[1];
                        variance[2] = q2 / sw - mean[2] * mean[2];
                    }
                    // One channel at or above the limit is enough to refuse the mean, which would
                    // blur the structure in that channel.
                    if (varianceLimit > variance[0] && varianceLimit > variance[1] && varianceLimit > variance[2]) {
                        st[x] = 3;
                        classes[x] = 0;
                        pixel[c0] = S(std::clamp(mean[0] + 0.5, 0.0, maxSample));
                        pixel[c1] = S(std::clamp(mean[1] + 0.5, 0.0, maxSample));
                        pixel[c2] = S(std::clamp(mean[2] + 0.5, 0.0, maxSample));
                        continue;
                    }
                }
                const double reference = double(refIr[x]);
                // The infrared must lie below its reference, otherwise the pixel stays unchanged
                // in state 0. The test also keeps r and g - 1 away from zero for the divisions
                // below.
                if (!(r > 0.0 && reference > r)) continue;
                const int linear[3] = {lookUp<S>(state.linearLut[0], pixel[c0]),
                    lookUp<S>(state.linearLut[1], pixel[c1]), lookUp<S>(state.linearLut[2], pixel[c2])};
                double g = reference / r;
                const double h = double(refG[x]) / (linear[1] == 0 ? 1.0 : double(linear[1]));
                // Ratio of the two gains' excess over 1. With g = 1.5 and h = 1.4 it is 0.8, so
                // 1.4 is taken; with h = 3 it is 4 and the infrared's 1.5 stays.
                const double q = (h - 1.0) / (g - 1.0);
                // Green and infrared agree on the attenuation: the colour's own factor is the
                // better one.
                if (q > 0.3 && q < 2.0) g = h;
                // A rejected pixel keeps its value here; class 4 puts it among the defects that
                // iqlr_75_FillRejected replaces.
                if (g > maxGain || double(deviation[x]) < minConfidence) {
                    classes[x] = 4;
                    st[x] = 5;
                    continue;
                }
                const qint64 positions[3] = {c0, c1, c2};
                for (int i = 0; i < 3; ++i) {
                    // The gain acts on the linear value, which is then encoded again. The clamp
                    // keeps n a valid table index: an 8-bit linear value of 200 with g = 1.5 would
                    // be 300 and becomes 255.
                    const int n = int(std::clamp<qint64>(qint64(g * linear[i] + 0.5), 0, PI::maxValue));
                    pixel[positions[i]] = S(lookUp<S>(state.encodeLut[i], n));
                }
                classes[x] = 0;
                st[x] = 4;
                // The gain's distance from 1 in percent, capped to fit a byte: 1.5 gives 50.
                // iqlr_77_CodeMarks reads it to tell weak gains from strong ones.
                if (marks) marks[x] = quint8(std::clamp<qint64>(qint64(std::fabs(g - 1.0) * 100.0), 0, 255));
            }
        }
    });
}

// Withdraws gains that adjoin a rejection. Each pass tests the states it has just written, so a
// rejection can travel several pixels: states 5 4 4 4 with infrared 90 80 80 85 become 5 5 5 4. A
// pixel in state 3 stops it, as does the end of the range. The gain already applied stays in the
// image, but class 4 hands the pixel to the fill.
template<class PR>
void iqlr_78_SpreadRejections(const SqvIqlrState& state, const CqvBitmapT<PR>& infrared, Map8& corrState,
    Map8& classMap, const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using SR = typename PR::SampleType;
    guarded(context, [&] {
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        const qint64 first = std::max(rect.top, dy), last = std::min(rect.bottom - 1, state.imageInfo.height - 1 + dy);
        const qint64 left = std::max(rect.left, dx), right = std::min(rect.right - 1, state.imageInfo.width - 1 + dx);
        for (qint64 y = first; y <= last; ++y) {
            throwIfCancelled(context);
            const SR* ir = samplesOf(infrared, y - dy) - dx;
            quint8* st = writableSamplesOf(corrState, y);
            quint8* classes = writableSamplesOf(classMap, y);
            // A rejection runs on along the row while the infrared does not rise.
            for (qint64 x = left; x < right; ++x)
                if (st[x] == 5 && st[x + 1] == 4 && ir[x] >= ir[x + 1]) {
                    st[x + 1] = 5;
                    classes[x + 1] = 4;
                }
            // The way back starts from the rejections of the first pass too, so a pixel reached
            // from the left can spread leftwards again only where the infrared allows it.
            for (qint64 x = right; x > left; --x)
                if (st[x] == 5 && st[x - 1] == 4 && ir[x] >= ir[x - 1]) {
                    st[x - 1] = 5;
                    classes[x - 1] = 4;
                }
        }
    });
}

// Has to run after the spreading, so that a withdrawn gain is coded 23 and not 22. A weak gain and
// the states 0 and 2 keep their class. If the mark map is smaller than the image, state 4 gets no
// code at all.
void iqlr_77_CodeMarks(const SqvIqlrState& state, const Map8& corrState, Map8& classMap, const Map8& markMap,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    if (!state.markErrors) return;
    guarded(context, [&] {
        const qint64 first = std::max<qint64>(rect.top, 0), last = std::min(rect.bottom, state.imageInfo.height) - 1;
        const qint64 left = std::max<qint64>(rect.left, 0), right = std::min(rect.right, state.imageInfo.width) - 1;
        const bool hasMarks = covers(markMap, state);
        for (qint64 y = first; y <= last; ++y) {
            throwIfCancelled(context);
            const quint8* st = samplesOf(corrState, y);
            const quint8* marks = hasMarks ? samplesOf(markMap, y) : nullptr;
            quint8* classes = writableSamplesOf(classMap, y);
            for (qint64 x = left; x <= right; ++x) {
                switch (st[x]) {
                case 1:
                    classes[x] = 20;
                    break;
                case 3:
                    classes[x] = 21;
                    break;
                case 4:
                    // Gains of 5 % and more are worth showing.
                    if (marks && marks[x] > 4) classes[x] = 22;
                    break;
                case 5:
                    classes[x] = 23;
                    break;
                default:
                    break;
                }
            }
        }
    });
}

// Call it once no strip is at work any more, since the main pass reads the copy and both tables.
// Each pointer is nulled after its delete, so a second call has nothing left to free.
void iqlr_76_ReleaseRunData(SqvIqlrState& state, CqvBitmapBase*& workCopy, const SqvIqlrRunContext& context)
{
    guarded(context, [&] {
        delete workCopy;
        workCopy = nullptr;
        delete[] state.spatialWeights;
        state.spatialWeights = nullptr;
        delete[] state.defectWeights;
        state.defectWeights = nullptr;
    });
}

// Works in rounds: the first fills the defects that have an intact neighbour, and each later one
// fills the rim that the round before has exposed. Only pixels inside work are written; a margin
// of r around it, cut to bounds, supplies further sources. bounds must lie inside the image,
// because rows and columns are not clipped again.
template<class PI>
void iqlr_75_FillRejected(const SqvIqlrState& state, CqvBitmapT<PI>& image, Map8& corrState, Map8& classMap,
    const SqvIqlrRect& work, const SqvIqlrRect& bounds, const SqvIqlrRunContext& context)
{
    using S = typename PI::SampleType;
    // The classes then hold mark codes such as 23, which lie outside the range of fill defects.
    if (state.markErrors) return;
    guarded(context, [&] {
        const int r = int(state.postFillRadius);
        // The 7 by 7 weight array and the seven row pointers below have room for a radius of 3 at
        // most.
        if (r < 1 || r > 3) throw EqvFilterErrorCode_InvalidParameter;
        int weights[49] = {};
        makeFillWeights(weights, r);
        const qint64 r0 = std::max(bounds.top, work.top - r), r1 = std::min(bounds.bottom - 1, work.bottom - 1 + r);
        const qint64 c0 = std::max(bounds.left, work.left - r), c1 = std::min(bounds.right - 1, work.right - 1 + r);
        throwIfCancelled(context);
        if (r0 > r1 || c0 > c1) return;
        // Positions 1 and 2 follow the colour channels only in a colour image; a grey image fills
        // its one sample three times over.
        const qint64* index = state.imageInfo.channelIndex;
        const bool colour = state.imageInfo.channelCount >= 3;
        const qint64 positions[3] = {index[0], colour ? index[1] : index[0], colour ? index[2] : index[0]};

        // Labels of the label range, row by row, indexed by image column: 0 for none. A map of
        // the bitmap store: a frame's worth of fresh heap would cost a page fault per 4 KiB at
        // every run, taken by all the scanning threads at once. Its rows are reached first by the
        // labelling below, which writes every one of them whole.
        const qint64 labelWidth = c1 + 1;
        Map8 labels;
        if (!labels.createBitmap(CqvSizeT<int>(int(labelWidth), int(r1 - r0 + 1)), EqvColorMode_Gray, 0))
            throw EqvFilterErrorCode_OutOfMemory;
        std::vector<quint8*> labelRows(size_t(r1 - r0 + 1), nullptr);
        auto labelRow = [&](qint64 y) { return labelRows[size_t(y - r0)]; };
        std::vector<S*> imageRows(size_t(r1 - r0 + 1));
        std::vector<quint8*> classRows(size_t(r1 - r0 + 1));
        std::vector<const quint8*> stateRows(size_t(r1 - r0 + 1));
        for (qint64 y = r0; y <= r1; ++y) {
            imageRows[size_t(y - r0)] = writableSamplesOf(image, y);
            classRows[size_t(y - r0)] = writableSamplesOf(classMap, y);
            stateRows[size_t(y - r0)] = samplesOf(corrState, y);
        }
        // Counts from the classes, not the labels, so the counts of a round do not change while
        // its points are being labelled. The centre is a defect and does not count itself, which
        // limits the result to side * side - 1, or 48 for r = 3.
        auto intactAround = [&](qint64 y, qint64 x) {
            int n = 0;
            for (qint64 yy = std::max(r0, y - r); yy <= std::min(r1, y + r); ++yy) {
                const quint8* classes = classRows[size_t(yy - r0)];
                for (qint64 xx = std::max(c0, x - r); xx <= std::min(c1, x + r); ++xx) n += isIntactClass(classes[xx]);
            }
            return n;
        };
        auto inWork = [&](const SqvFillPoint& p) {
            return p.y >= work.top && p.y < work.bottom && p.x >= work.left && p.x < work.right;
        };

        // The first labelling scans the range; every later one only the defects still open,
        // since nothing else changes its label between rounds but the pixels just filled.
        // In strips, each with its own defects in row order, joined top strip first: the list
        // of one scan over the rows.
        struct SqvStripScan
        {
            std::vector<SqvFillPoint> defects;
            qint64 intact = 0;
        };
        const int scanStrips = kStripsPerThread * idealStripThreads();
        std::vector<SqvStripScan> scans(size_t(stripCountOf(r0, r1 + 1, scanStrips)));
        forEachStrip(r0, r1 + 1, scanStrips, [&](size_t index, qint64 from, qint64 to) {
            // Counted in a local and stored once: the strips' counts lie side by side, and a
            // count in memory that the label writes may alias is stored at every pixel, into a
            // cache line that other threads' strips write too.
            std::vector<SqvFillPoint> found;
            qint64 intact = 0;
            for (qint64 y = from; y < to; ++y) {
                throwIfCancelled(context);
                const quint8* st = stateRows[size_t(y - r0)];
                const quint8* classes = classRows[size_t(y - r0)];
                quint8* label = writableSamplesOf(labels, y - r0);
                labelRows[size_t(y - r0)] = label;
                std::memset(label, 0, size_t(labelWidth));
                for (qint64 x = c0; x <= c1; ++x) {
                    // State 2 keeps label 0, so the pixel is neither a source nor something to
                    // fill.
                    if (st[x] == 2) continue;
                    if (!isFillDefect(classes[x])) {
                        label[x] = qvFillSourceLabel;
                        ++intact;
                    } else {
                        found.push_back({y, x});
                    }
                }
            }
            scans[index] = {std::move(found), intact};
        });
        std::vector<SqvFillPoint> defects;
        qint64 intact = 0;
        size_t defectCount = 0;
        for (const SqvStripScan& scan : scans) defectCount += scan.defects.size();
        defects.reserve(defectCount);
        for (SqvStripScan& scan : scans) {
            defects.insert(defects.end(), scan.defects.begin(), scan.defects.end());
            intact += scan.intact;
            scan.defects = std::vector<SqvFillPoint>();
        }
        const int side = 2 * r + 1;
        const int firstLevels = side * side - 1;
        // levels[n] takes the points with n intact neighbours in the first round; slot 0 holds
        // those that cannot be filled yet.
        std::vector<std::vector<SqvFillPoint>> levels(size_t(firstLevels + 1));
        std::vector<SqvFillPoint> open;
        S* rows[7];
        const quint8* aroundLabels[7];
        for (int iteration = 1;; ++iteration) {
            for (auto& level : levels) level.clear();
            qint64 edges = 0, isolated = 0;
            qint64 lastRow = r0 - 1;
            for (const SqvFillPoint& p : defects) {
                if (p.y != lastRow) {
                    throwIfCancelled(context);
                    lastRow = p.y;
                }
                const int n = intactAround(p.y, p.x);
                const int label = iteration == 1 ? kLabelNoIntact - n : n > 0 ? kLabelRim : kLabelNoIntact;
                labelRow(p.y)[p.x] = quint8(label);
                // Edges outside the processing rectangle are never filled: counted, they would
                // keep the rounds going for ever once some defect cannot be reached.
                if (n == 0)
                    ++isolated;
                else if (inWork(p))
                    ++edges;
                if (inWork(p)) levels[size_t(kLabelNoIntact - label)].push_back(p);
            }
            // Every edge counted is filled in the same round, so the open defects dwindle until
            // none inside work borders an intact pixel. A first round without edges fills nothing,
            // and a second one, if reached, ends here.
            if (iteration > 1 && edges == 0) return;
            const int top = iteration == 1 ? firstLevels : 1;
            qint64 filled = 0;
            // Highest count first: for r = 1 a pixel with 8 intact neighbours comes before one
            // with 7, which may then use it as a source. Slot 0 is left for a later round.
            for (int k = top; k >= 1; --k) {
                const std::vector<SqvFillPoint>& level = levels[size_t(k)];
                lastRow = r0 - 1;
                for (const SqvFillPoint& p : level) {
                    if (p.y != lastRow) {
                        throwIfCancelled(context);
                        lastRow = p.y;
                        // Rows outside the label range are passed as null. As each level keeps the
                        // row order, the pointers are rebuilt just once per row.
                        for (int i = 0; i < side; ++i) {
                            const qint64 yy = p.y - r + i;
                            const bool inside = yy >= r0 && yy <= r1;
                            rows[i] = inside ? imageRows[size_t(yy - r0)] : nullptr;
                            aroundLabels[i] = inside ? labelRow(yy) : nullptr;
                        }
                    }
                    fillDefectPixelT<S>(rows, aroundLabels, p.x, c0, c1, r, PI::channels, weights, positions);
                }
                // Pixels of one level are sources only from the next level on.
                for (const SqvFillPoint& p : level) {
                    labelRow(p.y)[p.x] = qvFillSourceLabel;
                    // Class 0 makes intactAround count the pixel in the next round, which is how
                    // the rim moves inwards.
                    classRows[size_t(p.y - r0)][p.x] = 0;
                }
                filled += qint64(level.size());
            }
            // With nothing isolated, each defect inside work has just been filled; with no source
            // found by the scan, there is nothing to grow from.
            if (isolated == 0 || intact == 0) return;
            intact += filled;
            open.clear();
            for (const SqvFillPoint& p : defects)
                if (labelRow(p.y)[p.x] != qvFillSourceLabel) open.push_back(p);
            defects.swap(open);
        }
    });
}

// Widens the classified areas with a structuring element of the given extension and writes the
// result back in place. If the grid or the element cannot be made, the map is left as it was.
void iqlr_62_ExtendClassMap(Map8& classMap, int extension)
{
    if (extension <= 0) return;
    // Beyond the larger side every square already covers the whole map.
    extension = std::min(extension, std::max(1, std::max(classMap.getWidth(), classMap.getHeight()) - 1));
    CqvRenderMorphology morphology;
    morphology.mGreyMode = 0;
    const int right = classMap.getWidth() - 1, bottom = classMap.getHeight() - 1;
    CqvGridT<int> classes = morphology.getAreaGridT(classMap, 0, 0, right, bottom, false, 0);
    const std::vector<CqvGridT<int>> elements = morphology.createStructuringElements(extension, 0, 1);
    if (classes.isEmpty() || elements.empty()) return;
    CqvGridT<int> widened = morphology.dilateGrey(classes, elements.front());
    classes.clear();
    writeArrayToMap(widened, &classMap, 0, 0, right, bottom);
}

namespace {
// Gives the maps their types and starts the main pass if all of them fit. markMap needs its type
// even when no marks are wanted, but its size is tested later, where a small map merely turns
// marking off. The copy and the difference map must cover the whole image, because the averaging
// window reaches beyond the strip.
template<class PI>
void correctPixelsT(const SqvIqlrState& state, CqvBitmapT<PI>& image, const SqvIqlrStep4Bitmaps& maps,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    Map8* corr = typed<ImageGrey8>(maps.corrState);
    Map8* classes = typed<ImageGrey8>(maps.classMap);
    Map8* marks = typed<ImageGrey8>(maps.markMap);
    Map8* difference = typed<ImageGrey8>(maps.irDifference);
    const CqvBitmapT<PI>* copy = typed<PI>(maps.workCopy);
    withInfrared(maps.infrared, [&](auto& infrared) {
        if (!copy || !corr || !classes || !marks || !difference) return;
        if (!covers(*copy, state) || !covers(*difference, state)) return;
        withStatisticsMaps(maps.refInfrared, maps.refGreen, maps.greenDeviation, [&](auto& a, auto& b, auto& c) {
            iqlr_60_CorrectDefectPixels(state, image, infrared, *corr, *classes, *copy, *marks, *difference, a, b, c,
                rect, context);
        });
    });
}
} // namespace

void iqlr_60_CorrectStripOfTypes(const SqvIqlrState& state, const SqvIqlrStep4Bitmaps& maps,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    // Each stage runs on the maps it can read; one whose types do not fit is skipped quietly,
    // and the stages after it still run (an image without a correction still gets its
    // rejections spread and its marks coded).
    withImage(maps.image, [&](auto& image) { correctPixelsT(state, image, maps, rect, context); });
    // Checked after each stage, so that a failed stage is not followed by one that would build on
    // its unfinished states.
    throwOnError(context);
    Map8* corr = typed<ImageGrey8>(maps.corrState);
    Map8* classes = typed<ImageGrey8>(maps.classMap);
    Map8* marks = typed<ImageGrey8>(maps.markMap);
    if (corr && classes)
        withInfrared(maps.infrared, [&](auto& infrared) {
            iqlr_78_SpreadRejections(state, infrared, *corr, *classes, rect, context);
        });
    throwOnError(context);
    if (corr && classes && marks) iqlr_77_CodeMarks(state, *corr, *classes, *marks, rect, context);
    throwOnError(context);
}

// The template bodies stand in a source file, so other sources can link only to the pixel types
// instantiated here; a new type needs its own line. The main pass is instantiated through its use
// in correctPixelsT.
#define QV_IQLR4_IMAGE_INSTANCES(PI)                                                                                  \
    template void iqlr_79_PrepareWorkCopy(SqvIqlrState&, const CqvBitmapT<PI>&, CqvBitmapBase*&,                     \
        const SqvIqlrRunContext&);                                                                                     \
    template void iqlr_75_FillRejected(const SqvIqlrState&, CqvBitmapT<PI>&, Map8&, Map8&, const SqvIqlrRect&,         \
        const SqvIqlrRect&, const SqvIqlrRunContext&);
QV_IQLR4_IMAGE_INSTANCES(ImageRGBA8)
QV_IQLR4_IMAGE_INSTANCES(ImageGrey8)
QV_IQLR4_IMAGE_INSTANCES(ImageRGBA16)
QV_IQLR4_IMAGE_INSTANCES(ImageRGB16)
QV_IQLR4_IMAGE_INSTANCES(ImageGrey16)
#undef QV_IQLR4_IMAGE_INSTANCES
template void iqlr_78_SpreadRejections(const SqvIqlrState&, const CqvBitmapT<ImageGrey8>&, Map8&, Map8&,
    const SqvIqlrRect&, const SqvIqlrRunContext&);
template void iqlr_78_SpreadRejections(const SqvIqlrState&, const CqvBitmapT<ImageGrey16>&, Map8&, Map8&,
    const SqvIqlrRect&, const SqvIqlrRunContext&);
} // namespace NqvIqlrSteps

// Copies the grid into a rectangle of the map whose right and bottom are inclusive. The grid is
// emptied in any case, even when there is no map to write to, so the caller must not use its cells
// afterwards.
void writeArrayToMap(CqvGridT<int>& grid, CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>* map, int left, int top,
    int right, int bottom)
{
    const int* cells = grid.cells();
    if (map && cells) {
        // The grid's first index is the row: cell (r, c) lies at r + width * c.
        const qint64 width = grid.getWidth(), height = grid.getHeight();
        for (int r = 0; r <= bottom - top; ++r) {
            const auto row = map->getLineRef(top + r);
            if (row.isNull()) continue;
            quint8* out = row.get()->data();
            // A grid smaller than the rectangle repeats its last row and column. With 4 rows, cell
            // (1, 2) lies at 1 + 4 * 2 = 9. Only the low byte of a cell is stored, so 256 would
            // become 0.
            const qint64 gr = std::min<qint64>(r, width - 1);
            for (int c = 0; c <= right - left; ++c)
                out[left + c] = quint8(cells[gr + width * std::min<qint64>(c, height - 1)] & 0xff);
        }
    }
    grid.clear();
}
