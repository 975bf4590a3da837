/*
 * Fits the cube root of the infrared as a linear function of the cube roots of the colour samples,
 * takes the colour share out of the infrared, and rates how far the infrared departs from its own
 * smoothed rows. The functions work together through SqvIqlrState: the defaults supply the cube
 * root table, sampling fills the regression object, the fit turns it into coefficients, and the
 * check decides from them whether the decorrelation runs. The residual histogram has a separate
 * chain of create, collect, rate and delete. Steps whose perform flag is off leave the infrared
 * and their results as they are.
 */
#include "Base/qvLogFile.h"
#include "Colour/qvRegression.h"
#include "Filters/qvIqlrSteps.h"
#include "Image/qvBitmapRows.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// The first infrared step: the regression of the infrared on the colour channels (pre-pass),
// the residual histogram of the infrared before decorrelation (pre-pass, in parallel strips of
// the whole infrared so that the rating never depends on how the control cuts the image), the
// decorrelation (main pass, per strip) and the sharpness rating (post pass).
namespace NqvIqlrSteps {
namespace {
constexpr int kTransferTableSize = 65536;

// out[x - left] = sum over k of kernel[k] * padded[x + k] for x in left .. right - 1, each sum
// added up from k = 0 as one pixel at a time would (the same bits), sixteen pixels at once: one
// pixel's sum alone is a chain of dependent additions that leaves the adders idle.
void smoothRow(const double* padded, const std::vector<double>& kernel, qint64 left, qint64 right, double* out)
{
    // Eight independent pairs of lanes, each a register of its own: an array of them would be
    // kept in memory between the taps.
    typedef double SqvPair __attribute__((vector_size(16)));
    // The address is only sure to be aligned for one double, since x + k moves in single steps,
    // while SqvPair wants 16 bytes. The copy of the bytes makes the load valid at odd positions
    // too.
    const auto load = [](const double* at) {
        SqvPair pair;
        std::memcpy(&pair, at, sizeof pair);
        return pair;
    };
    const size_t taps = kernel.size();
    qint64 x = left;
    // With left 0 and right 35, blocks start at 0 and 16, and pixels 32 to 34 fall to the loop
    // below. The last pixel reads padded[right - 1 + taps - 1], so the caller must supply at least
    // right + taps - 1 entries.
    for (; x + 16 <= right; x += 16) {
        SqvPair s0 = {}, s1 = {}, s2 = {}, s3 = {}, s4 = {}, s5 = {}, s6 = {}, s7 = {};
        const double* p = padded + x;
        for (size_t k = 0; k < taps; ++k, ++p) {
            const SqvPair weight = {kernel[k], kernel[k]};
            s0 += weight * load(p);
            s1 += weight * load(p + 2);
            s2 += weight * load(p + 4);
            s3 += weight * load(p + 6);
            s4 += weight * load(p + 8);
            s5 += weight * load(p + 10);
            s6 += weight * load(p + 12);
            s7 += weight * load(p + 14);
        }
        // s0 holds pixels x and x + 1, s1 the next two, and so on, so the array lies in memory in
        // pixel order and can be copied out as 16 doubles.
        const SqvPair sums[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
        std::memcpy(out + (x - left), sums, sizeof sums);
    }
    // At most 15 pixels remain here. They add their taps in the same order as the blocks, so a
    // pixel's result doesn't depend on which loop handled it.
    for (; x < right; ++x) {
        double sum = 0.0;
        for (size_t k = 0; k < taps; ++k) sum += kernel[k] * padded[x + qint64(k)];
        out[x - left] = sum;
    }
}
} // namespace

// Turns a code already stored in the context back into an exception, so that the work of a step
// ends there instead of going on with incomplete state. A context without an error slot counts as
// clean.
void throwOnError(const SqvIqlrRunContext& context)
{
    if (context.errorCode && *context.errorCode != 0) throw EqvFilterErrorCode(*context.errorCode);
}

// Returns 2n + 1 weights with the centre at index n, taking the radius as three sigma. The radius
// -1 stands for n itself: n = 8 gives sigma 8/3, and the outermost weight is exp(-4.5), about
// 0.011 of the centre. A zero or other negative radius falls back to sigma 1, and a negative n
// gives the single weight 1.
std::vector<double> makeGaussianKernel(int n, double radius)
{
    if (n < 0) n = 0;
    if (radius == -1.0) radius = n;
    const double sigma = radius <= 0.0 ? 1.0 : radius / 3.0;
    std::vector<double> kernel(size_t(2 * n + 1));
    double sum = 0.0;
    for (int j = -n; j <= n; ++j) {
        const int jj = j * j;
        kernel[size_t(j + n)] = std::exp(-double(jj) / (2.0 * sigma * sigma));
        sum += kernel[size_t(j + n)];
    }
    // The weights must sum to 1 so that smoothing keeps the level of an even area. Otherwise the
    // residuals would grow with brightness rather than with detail.
    for (double& w : kernel) w /= sum;
    return kernel;
}

// Call this after the perform flags are set, because they decide whether the run gets the cube
// root table. A decorrelation switched on later would find no table and throw.
void iqlr_00_SetPrePassDefaults(SqvIqlrState& state, int bitsPerSample, const SqvIqlrRunContext& context)
{
    state.transferExponent = 1.0 / 3.0;
    // 20480 is 80 * 256, the same level on the 16-bit scale.
    state.darkIrThreshold = bitsPerSample == 8 ? 80 : 20480;
    state.postFillRadius = 1;
    state.toneTableSize = 65536;
    guarded(context, [&] {
        if (state.transferTable || !(state.performRegression || state.performDecorrelation)) return;
        // The decorrelation takes four cube roots per pixel: from one table, made once for the
        // program (65,536 calls of pow cost a run more than its strips of a small image).
        static const std::vector<double> cubeRoots = [] {
            // The static is initialised once even if several threads arrive together, and an
            // allocation that throws leaves it to be tried again by the next call. The vector is
            // never changed afterwards, so the pointer handed out stays valid.
            std::vector<double> table(kTransferTableSize);
            for (int v = 0; v < kTransferTableSize; ++v) table[size_t(v)] = std::pow(double(v), 1.0 / 3.0);
            return table;
        }();
        state.transferTable = cubeRoots.data();
    });
}

// Belongs after the last decorrelation pass, which throws on a null table. The sampling would fall
// back to pow instead.
void iqlr_11_DeleteTransferTable(SqvIqlrState& state)
{
    // The table is the program's; the run only lets go of it.
    state.transferTable = nullptr;
}

// Prepares an empty regression with a constant and linear terms, sized for the largest number of
// samples that iqlr_02_SampleRegression can take from the same rectangle.
void iqlr_01_CreateRegression(SqvIqlrState& state, const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    if (!state.performRegression) return;
    guarded(context, [&] {
        throwIfCancelled(context);
        auto* regression = new CqvRegression(0, 0, 1, 1);
        regression->setLowestDegree(0);
        regression->setHighestDegree(1);
        // Colour mode 7 regresses on its colour channels only: three inputs, four terms.
        regression->setVariableCount(quint64(std::clamp<qint64>(state.imageInfo.channelCount, 1, 3)));
        // Rounds up because the grid begins on the first row: 95 rows are sampled at 0, 10, ...
        // 90, which makes (95 + 9) / 10 = 10. Columns follow the same rule.
        const qint64 rows = std::max<qint64>(0, (rect.bottom - rect.top + 9) / 10);
        const qint64 columns = std::max<qint64>(0, (rect.right - rect.left + 9) / 10);
        // The state takes the object before the capacity is requested, so iqlr_04_DeleteRegression
        // can still free it when the allocation fails. An empty grid is no failure.
        state.regression = regression;
        if (!regression->setCapacity(quint64(rows * columns)) && rows * columns > 0) throw std::bad_alloc();
    });
}

// Looks at every tenth row and column of the rectangle and keeps a pixel only if its infrared is
// bright and its 3 x 3 neighbourhood is even in the infrared and the colour channels. Edges and
// dark spots would otherwise pull the fit away from the plain relation between colour and
// infrared.
template<class PI, class PR>
void iqlr_02_SampleRegression(SqvIqlrState& state, const CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    if (!state.performRegression || !state.regression) return;
    guarded(context, [&] {
        const bool deep = state.imageInfo.bitsPerSample == 16;
        // The 16-bit limits are the 8-bit ones times 256: 100 * 256 = 25600 and 14 * 256 = 3584.
        // The centre must lie above the first, and the spread must stay below the second.
        const int bright = deep ? 25600 : 100;
        const int flat = deep ? 3584 : 14;
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        const qint64 h = state.imageInfo.height, w = state.imageInfo.width;
        const qint64 n = PI::channels;
        const qint64 c0 = state.imageInfo.channelIndex[0], c1 = state.imageInfo.channelIndex[1],
                     c2 = state.imageInfo.channelIndex[2];
        const double* cube = state.transferTable;
        auto root = [&](int v) { return cube ? cube[v] : std::pow(double(v), state.transferExponent); };
        // The sampled rows in parallel strips (several a pool thread, for the balance), each
        // keeping its samples (x0, x1, x2, y) in order; they join the regression strip after
        // strip, so its samples come in the order of one pass over the rows and the fit gives
        // the same bits.
        const qint64 sampledRows = rect.bottom > rect.top ? (rect.bottom - rect.top + 9) / 10 : 0;
        struct SqvStripSamples
        {
            int first = 0;
            std::vector<double> values;
        };
        std::vector<SqvStripSamples> strips;
        QMutex mutex;
        bool outOfMemory = false;
        forEachRowStrip(0, int(sampledRows), kStripsPerThread * idealStripThreads(), [&](int firstIndex, int endIndex) {
            SqvStripSamples own;
            own.first = firstIndex;
            try {
                for (qint64 index = firstIndex; index < endIndex && !context.isCancelled(); ++index) {
                    const qint64 r = rect.top + 10 * index;
                    // Image row r needs infrared row r - dy. With dy = 3 the image rows 0 to 2
                    // have no infrared and give no samples. Passing this test also guarantees that
                    // the centre entry of irRows is set further down.
                    if (r - dy < 0 || r - dy >= h) continue;
                    const typename PI::SampleType* rows[3] = {};
                    const typename PR::SampleType* irRows[3] = {};
                    // The neighbourhood shrinks at the image border. In row 0 the centre sits at
                    // index 0 rather than 1, which is why the arrays are indexed relative to
                    // rFirst.
                    const qint64 rFirst = std::max<qint64>(0, r - 1), rLast = std::min(h - 1, r + 1);
                    for (qint64 rr = rFirst; rr <= rLast; ++rr) {
                        rows[rr - rFirst] = samplesOf(image, rr);
                        // A neighbour row outside the infrared keeps its null pointer and is left
                        // out of the spread.
                        if (rr - dy >= 0 && rr - dy < h) irRows[rr - rFirst] = samplesOf(infrared, rr - dy);
                    }
                    for (qint64 c = rect.left; c <= rect.right - 1; c += 10) {
                        if (c - dx < 0 || c - dx >= w) continue;
                        // The centre pixel always passes the range checks, so these start values
                        // are replaced before the spread is computed and high - low can't
                        // overflow.
                        int low[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
                        int high[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
                        const qint64 cFirst = std::max<qint64>(0, c - 1), cLast = std::min(w - 1, c + 1);
                        for (qint64 rr = rFirst; rr <= rLast; ++rr) {
                            const auto* ir = irRows[rr - rFirst];
                            if (!ir) continue;
                            const auto* px = rows[rr - rFirst];
                            for (qint64 cc = cFirst; cc <= cLast; ++cc) {
                                if (cc - dx < 0 || cc - dx >= w) continue;
                                const int v[4] = {int(px[cc * n + c0]), int(px[cc * n + c1]), int(px[cc * n + c2]),
                                    int(ir[cc - dx])};
                                for (int k = 0; k < 4; ++k) {
                                    low[k] = std::min(low[k], v[k]);
                                    high[k] = std::max(high[k], v[k]);
                                }
                            }
                        }
                        const int centreIr = int(irRows[r - rFirst][c - dx]);
                        if (centreIr <= bright) continue;
                        bool accepted = true;
                        // At 8 bits, values from 120 to 133 spread by 13 and pass, while 120 to
                        // 134 spread by 14 and are rejected. One uneven channel is enough to drop
                        // the pixel.
                        for (int k = 0; k < 4; ++k) accepted = accepted && high[k] - low[k] < flat;
                        if (!accepted) continue;
                        const auto* px = rows[r - rFirst];
                        // Four values are stored even when the regression has fewer inputs, since
                        // the copy below advances in steps of four.
                        own.values.insert(own.values.end(),
                            {root(px[c * n + c0]), root(px[c * n + c1]), root(px[c * n + c2]), root(centreIr)});
                    }
                }
            } catch (const std::bad_alloc&) {
                // The strip only records the failure. The exception is raised again after the
                // strips have returned, where guarded surrounds it.
                QMutexLocker lock(&mutex);
                outOfMemory = true;
                return;
            }
            QMutexLocker lock(&mutex);
            strips.push_back(std::move(own));
        });
        if (outOfMemory) throw std::bad_alloc();
        // A cancelled strip just ends its loop early and still delivers what it has, so this check
        // must come before incomplete samples reach the regression.
        throwIfCancelled(context);
        // Strips are pushed in the order they finish, which varies from run to run. Sorting by
        // first index restores row order.
        std::sort(strips.begin(), strips.end(),
            [](const SqvStripSamples& a, const SqvStripSamples& b) { return a.first < b.first; });
        // Each strip's samples go to their place in the regression, strips side by side.
        std::vector<quint64> firstSample(strips.size() + 1, 0);
        // Running totals give each strip its start: strips with 5, 0 and 7 samples yield 0, 5, 5,
        // 12. The target ranges don't overlap, so the copy needs no lock.
        for (size_t i = 0; i < strips.size(); ++i) firstSample[i + 1] = firstSample[i] + strips[i].values.size() / 4;
        double* rows = state.regression->appendSamples(firstSample.back());
        if (!rows) return;
        const quint64 v = state.regression->variableCount();
        forEachRowStrip(0, int(strips.size()), [&](int first, int end) {
            for (int i = first; i < end; ++i) {
                const std::vector<double>& values = strips[size_t(i)].values;
                // A regression row is v + 2 doubles: the infrared root, the constant 1, then the v
                // inputs. With three inputs a strip that starts at sample 5 begins at double 25.
                double* row = rows + firstSample[size_t(i)] * (v + 2);
                for (size_t at = 0; at + 4 <= values.size(); at += 4, row += v + 2) {
                    row[0] = values[at + 3];
                    row[1] = 1.0;
                    std::copy(values.data() + at, values.data() + at + v, row + 2);
                }
            }
        });
    });
}

// Publishes the coefficients only for a fit with a correlation of at least 0.7. Otherwise they
// become zero with a count of 0, which iqlr_06_CheckDecorrelation reads as nothing to decorrelate;
// a poor fit is not an error.
void iqlr_03_FitRegression(SqvIqlrState& state, const SqvIqlrRunContext& context)
{
    if (!state.performRegression) return;
    guarded(context, [&] {
        double correlation = 0.0;
        bool ok = state.regression && state.regression->fit(&correlation);
        quint64 count = ok ? state.regression->fittedTermCount() : 0;
        double c[4] = {0, 0, 0, 0};
        // The count is tested before the call because c has room for four values.
        ok = ok && count <= 4 && state.regression->getCoefficients(c, count);
        // Written as a negated comparison so that a correlation that is not a number is rejected
        // too.
        if (!ok || !(correlation >= 0.7)) {
            count = 0;
            std::fill(c, c + 4, 0.0);
        }
        std::copy(c, c + 4, state.coefficients);
        state.coefficientCount = int(count);
    });
}

// Depends on the same flag as the creation, so performRegression must not be cleared in between or
// the object stays allocated.
void iqlr_04_DeleteRegression(SqvIqlrState& state, const SqvIqlrRunContext&)
{
    if (!state.performRegression) return;
    delete state.regression;
    state.regression = nullptr;
}

void iqlr_05_CreateResidualHistogram(SqvIqlrState& state, const SqvIqlrRunContext& context)
{
    if (!state.performSharpnessRating) return;
    guarded(context, [&] {
        throwIfCancelled(context);
        state.sharpnessKernelRadius = 8;
        state.sharpnessTailPercent = 10.0;
        state.sharpnessRowStep = 2;
        // An existing array is reused, but it is zeroed on each call because the strips only add
        // to it.
        if (!state.residualHistogram) state.residualHistogram = new double[256];
        std::fill(state.residualHistogram, state.residualHistogram + 256, 0.0);
    });
}

// Needs the result of the fit. It looks at the size of the channel coefficients regardless of sign
// and ignores the constant. With a limit of 0.3 and coefficients 0.1, -0.4 and 0.2 the largest is
// 0.4, so positive film is treated as kind 2 from here on and keeps its infrared unchanged. Kinds
// 1 and 3 are not held to the limit.
void iqlr_06_CheckDecorrelation(SqvIqlrState& state)
{
    double largest = 0.0;
    for (int k = 1; k < state.coefficientCount && k < 4; ++k)
        largest = std::max(largest, std::fabs(state.coefficients[k]));
    if (state.filmKind == 2) {
        state.performDecorrelation = false;
    } else if (state.filmKind == 0 && largest > state.coefficientLimit) {
        state.performDecorrelation = false;
        state.filmKind = 2;
    }
    if (state.coefficientCount == 0) state.performDecorrelation = false;
}

// Counts how far infrared samples lie from their horizontally smoothed row. It works in the
// infrared's own coordinates, so the image offsets play no part. Rows are stepped from rect.top,
// so strips must start at multiples of the row step to cover the same rows as one undivided pass.
template<class PI, class PR>
void iqlr_07_CollectResidualHistogram(SqvIqlrState& state, const CqvBitmapT<PI>&, const CqvBitmapT<PR>& infrared,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context, QMutex* mutex)
{
    if (!state.performSharpnessRating || !state.residualHistogram) return;
    guarded(context, [&] {
        const int m = state.sharpnessKernelRadius;
        const std::vector<double> w = makeGaussianKernel(m, -1.0);
        const qint64 width = state.imageInfo.width;
        // Brings 16-bit residuals onto 256 bins: a difference of 1000 becomes bin 1000 >> 8 = 3.
        // At 8 bits the difference is the bin.
        const int shift = state.imageInfo.bitsPerSample == 16 ? 8 : 0;
        const qint64 step = std::max<qint64>(1, state.sharpnessRowStep);
        double local[256] = {};
        std::vector<double> padded(size_t(width + 2 * m));
        std::vector<double> smoothed(size_t(std::max<qint64>(0, rect.right - rect.left)));
        for (qint64 y = rect.top; y <= rect.bottom - 1; y += step) {
            throwIfCancelled(context);
            const auto* ir = samplesOf(infrared, y);
            // Columns left of 0 read column 0, right of the last read the last.
            for (qint64 i = 0; i < width + 2 * m; ++i)
                padded[size_t(i)] = double(ir[std::clamp<qint64>(i - m, 0, width - 1)]);
            smoothRow(padded.data(), w, rect.left, rect.right, smoothed.data());
            for (qint64 x = rect.left; x <= rect.right - 1; ++x) {
                // Adding 0.5 before the truncation rounds to the nearest level, which works
                // because smoothed samples are not negative.
                const qint64 d = qint64(ir[x]) - qint64(smoothed[size_t(x - rect.left)] + 0.5);
                const qint64 bin = (d < 0 ? -d : d) >> shift;
                local[std::min<qint64>(bin, 255)] += 1.0;
            }
        }
        // Each strip counts locally and takes the lock once for the merge. The counts are whole
        // numbers, so the order in which strips arrive doesn't alter the sums, and a strip
        // cancelled earlier adds nothing.
        QMutexLocker lock(mutex);
        for (int k = 0; k < 256; ++k) state.residualHistogram[k] += local[k];
    });
}

// Subtracts the weighted colour roots from the infrared root, scales by one plus the channel
// coefficients, and cubes the result back in place. With three coefficients of 0.1, infrared 27000
// (root 30) and colours of 8000 (root 20), this gives (30 - 6) * 1.3 = 31.2, and 31.2 cubed is
// stored as 30371. The constant term is not subtracted. Running it twice over the same rows would
// take the colour out twice.
template<class PI, class PR>
void iqlr_08_Decorrelate(SqvIqlrState& state, const CqvBitmapT<PI>& image, CqvBitmapT<PR>& infrared,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    if (!state.performDecorrelation) return;
    guarded(context, [&] {
        const int n = state.coefficientCount;
        const double* c = state.coefficients;
        double s = 1.0;
        for (int k = 1; k < n && k < 4; ++k) s += c[k];
        const qint64 dx = state.ir2ImageOffsetX, dy = state.ir2ImageOffsetY;
        const qint64 h = state.imageInfo.height, w = state.imageInfo.width;
        // Keeps only image positions whose infrared partner exists. With dy = -2 and 100 rows,
        // image rows 0 to 97 change infrared rows 2 to 99, and infrared rows 0 and 1 stay as they
        // were.
        const qint64 first = std::max(rect.top, dy), last = std::min(rect.bottom - 1, h - 1 + dy);
        const qint64 left = std::max(rect.left, dx), right = std::min(rect.right - 1, w - 1 + dx);
        const qint64 np = PI::channels;
        const qint64 i0 = state.imageInfo.channelIndex[0], i1 = state.imageInfo.channelIndex[1],
                     i2 = state.imageInfo.channelIndex[2];
        // Mixed depths never reach here (the parts switch off); the smaller maximum still keeps
        // every store inside the infrared's samples.
        const double limit = std::min(PI::maxValue, PR::maxValue);
        if (!state.transferTable) throw EqvFilterErrorCode_Unexpected;
        const double* t = state.transferTable;
        // Only the image's colour part with a coefficient per channel is taken out; a count of
        // 3 (or 1) leaves the scaling alone.
        const double c1 = n == 2 || n == 4 ? c[1] : 0.0;
        const double c2 = n == 4 ? c[2] : 0.0;
        const double c3 = n == 4 ? c[3] : 0.0;
        for (qint64 i = first; i <= last; ++i) {
            throwIfCancelled(context);
            const auto* px = samplesOf(image, i);
            auto* ir = writableSamplesOf(infrared, i - dy);
            for (qint64 j = left; j <= right; ++j) {
                const auto* p = px + j * np;
                auto& sample = ir[j - dx];
                double v = t[sample] - (c1 * t[p[i0]] + c2 * t[p[i1]] + c3 * t[p[i2]]);
                v *= s;
                // The 0.5 rounds to nearest. The limits must be applied before the cast, because
                // converting a double outside the sample type's range is undefined; a negative
                // root gives a negative cube and ends at 0.
                const double back = v * v * v + 0.5;
                sample = typename PR::SampleType(back <= 0.0 ? 0.0 : back >= limit ? limit : back);
            }
        }
    });
}

// The rating is the mean bin of the strongest residuals, so more fine detail in the infrared gives
// a higher value. It needs the merged counts of all strips.
void iqlr_09_RateSharpness(SqvIqlrState& state, const SqvIqlrRunContext& context)
{
    if (!state.performSharpnessRating || !state.residualHistogram) return;
    guarded(context, [&] {
        double h[256];
        double total = 0.0;
        for (int k = 0; k < 256; ++k) {
            // The square root damps the very large counts of small residuals, which would
            // otherwise outweigh the tail.
            h[k] = std::floor(std::sqrt(state.residualHistogram[k]) + 0.5);
            total += h[k];
        }
        const double target = total / 100.0 * state.sharpnessTailPercent;
        int b = 255;
        double acc = h[255];
        // Walks down from the top bin until the tail holds its share. Damped counts of 90, 6 and 4
        // in bins 0 to 2 total 100, so the target is 10; the walk stops at bin 1, and the rating
        // is (1 * 6 + 2 * 4) / 10 = 1.4. Bins are taken whole, so the tail can exceed the target.
        while (acc < target && b > 0) {
            --b;
            acc += h[b];
        }
        double weighted = 0.0;
        double count = 0.0;
        for (int k = b; k < 256; ++k) {
            weighted += k * h[k];
            count += h[k];
        }
        // An empty histogram has a target of 0 and a count of 0, and rates 0 instead of dividing
        // by zero.
        state.sharpnessRating = count == 0.0 ? 0.0 : weighted / count;
    });
}

// Ignores the perform flag, so the array is freed even if the rating was switched off after its
// creation. A repeated call on the same state does nothing.
void iqlr_10_DeleteResidualHistogram(SqvIqlrState& state, const SqvIqlrRunContext&)
{
    delete[] state.residualHistogram;
    state.residualHistogram = nullptr;
}

// The template bodies live in this source file, so other sources can link only to the combinations
// instantiated here: five image types, each with 8-bit and 16-bit grey infrared. A new pixel type
// needs its own line below.
#define QV_IQLR_STEP1_INSTANCES(PI, PR)                                                                      \
    template void iqlr_02_SampleRegression<PI, PR>(SqvIqlrState&, const CqvBitmapT<PI>&, const CqvBitmapT<PR>&, \
        const SqvIqlrRect&, const SqvIqlrRunContext&);                                                       \
    template void iqlr_07_CollectResidualHistogram<PI, PR>(SqvIqlrState&, const CqvBitmapT<PI>&,              \
        const CqvBitmapT<PR>&, const SqvIqlrRect&, const SqvIqlrRunContext&, QMutex*);                       \
    template void iqlr_08_Decorrelate<PI, PR>(SqvIqlrState&, const CqvBitmapT<PI>&, CqvBitmapT<PR>&,          \
        const SqvIqlrRect&, const SqvIqlrRunContext&);
#define QV_IQLR_STEP1_FOR_IMAGE(PI)                                                                          \
    QV_IQLR_STEP1_INSTANCES(PI, ImageGrey8)                                                                  \
    QV_IQLR_STEP1_INSTANCES(PI, ImageGrey16)
QV_IQLR_STEP1_FOR_IMAGE(ImageRGBA8)
QV_IQLR_STEP1_FOR_IMAGE(ImageGrey8)
QV_IQLR_STEP1_FOR_IMAGE(ImageRGBA16)
QV_IQLR_STEP1_FOR_IMAGE(ImageRGB16)
QV_IQLR_STEP1_FOR_IMAGE(ImageGrey16)
#undef QV_IQLR_STEP1_FOR_IMAGE
#undef QV_IQLR_STEP1_INSTANCES
} // namespace NqvIqlrSteps
