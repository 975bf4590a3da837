/*
 * Turns the slider, limit and pair settings of one channel into a lookup table. buildGradationLUT
 * shifts up to nine base points with adjustCurvePoint, runs a cubic spline through them and, when
 * limits or pairs are set, fits that curve between two table positions with straight ramps
 * outside. getGradationLUT stands in front: it neutralises switched-off levels, makes a key of
 * what remains and builds only on a miss. The cache is the only state shared between calls, and
 * its mutex stays locked through lookup, build and insert.
 */
#include "Filters/qvGradationCurve.h"

#include "Image/qvSampleCast.h"

#include <QtCore/QByteArray>
#include <QtCore/QCache>
#include <QtCore/QDataStream>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>

namespace {
// Keeps the sign and grows faster than linearly: 1 gives 1.25 * 0.63 = 0.7875, 2 gives 2 * 1.26 =
// 2.52.
float slopeGain(float v)
{
    return (0.75f * std::fabs(v) + 0.5f) * (0.63f * v);
}

// |x - c| in double precision, back to single.
float distance(float x, double c)
{
    return float(std::fabs(double(x) - c));
}

// v + 0.5 truncated to an index; NaN and negative values give 0.
quint64 toIndex(float v)
{
    return NqvSample::truncateSaturated<quint64>(
        double(v + 0.5f), 0.0, double(std::numeric_limits<quint32>::max()));
}

// Samples of a table at a fractional position, linear between neighbours.
double lerpTable(const CqvArrayF& table, float u)
{
    // The table must not be empty. Position 2.25 gives three quarters of table[2] plus one quarter
    // of table[3].
    const quint64 last = table.size() - 1;
    if (u <= 0.0f) return double(table[0]);
    if (double(u) >= double(last)) return double(table[last]);
    const quint64 i = quint64(u);
    const double f = double(u) - double(i);
    return double(table[i]) * (1.0 - f) + double(table[i + 1]) * f;
}

// A zero in either half marks the pair as unused.
bool isPairSet(float source, float target)
{
    return source != 0.0f && target != 0.0f;
}
} // namespace

// Each correction depends on x alone, not on the y reached so far. That is what lets
// unadjustCurvePoint subtract them again, so a term changed here must change there too.
float adjustCurvePoint(quint64 index, float x, float y, float brightness, float contrast, bool logMidtone,
    float midtone, float highlight, float shadow, float globalShadow, float globalMid, float globalHigh)
{
    if (index > 8) return y;
    // Three equal global corrections (to a relative 1e-5) act as one bell over the whole range.
    const bool allEqual
        = qMin(std::fabs(globalMid), std::fabs(globalHigh)) >= 100000.0f * std::fabs(globalHigh - globalMid)
        && qMin(std::fabs(globalShadow), std::fabs(globalHigh))
            >= 100000.0f * std::fabs(globalHigh - globalShadow);
    // Three zeros also come here, since 0 >= 0 holds, and add nothing because slopeGain(0) is 0.
    if (allEqual) {
        if (x > 0.0f && x < 1.0f) y += (0.25f - (x - 0.5f) * (x - 0.5f)) * slopeGain(globalShadow);
    } else {
        // Tents of height 0.25 around 0.25, 0.5 and 0.75, each reaching 0 a quarter away. At x =
        // 0.375 shadow and mid both weigh 0.125, so neighbours blend.
        if (globalShadow != 0.0f && x > 0.0f && x < 0.5f)
            y += (0.25f - distance(x, 0.25)) * slopeGain(globalShadow);
        if (globalMid != 0.0f && x > 0.25f && x < 0.75f)
            y += (0.25f - distance(x, 0.5)) * slopeGain(globalMid);
        if (globalHigh != 0.0f && x > 0.5f && x < 1.0f)
            y += (0.25f - distance(x, 0.75)) * slopeGain(globalHigh);
    }
    if (brightness != 0.0f) y += brightness * 0.39215687f;
    // S-shaped weight: 0 at 0, 0.5 and 1, about -0.103 at 0.25 and +0.103 at 0.75. Positive
    // contrast therefore lowers the dark half and lifts the bright one.
    const float w = (x - 0.5f) * x * (1.0f - x) * 2.2f;
    const bool inside = x > 0.0f && x < 1.0f;
    if (contrast != 0.0f && inside) y += w * contrast;
    if (midtone != 0.0f && inside) {
        // A positive midtone lowers y. The first form peaks near x = 0.42, the second at 0.5 with
        // 0.1875 * midtone.
        if (logMidtone)
            y -= (1.0f - x) * x * (2.0f - x) * 0.45f * midtone;
        else
            y -= (1.0f - x) * x * 0.5f * 1.5f * midtone;
    }
    if (highlight != 0.0f && x > 0.5f && x < 1.0f) y += w * highlight;
    if (shadow != 0.0f && x > 0.0f && x < 0.5f) y += w * shadow;
    return y;
}

// Expects the x the point was adjusted at and the y before clamping; a y already cut to 0..1 may
// lead back to another stored value.
float unadjustCurvePoint(quint64 index, float x, float y, float brightness, float contrast, bool logMidtone,
    float midtone, float highlight, float shadow, float globalShadow, float globalMid, float globalHigh)
{
    if (index > 8) return y;
    const float w = (x - 0.5f) * x * (1.0f - x) * 2.2f;
    const bool inside = x > 0.0f && x < 1.0f;
    if (shadow != 0.0f && x > 0.0f && x < 0.5f) y -= w * shadow;
    if (highlight != 0.0f && x > 0.5f && x < 1.0f) y -= w * highlight;
    if (midtone != 0.0f && inside) {
        if (logMidtone)
            y += (1.0f - x) * x * (2.0f - x) * 0.45f * midtone;
        else
            y += (1.0f - x) * x * 0.5f * 1.5f * midtone;
    }
    if (contrast != 0.0f && inside) y -= w * contrast;
    if (brightness != 0.0f) y -= brightness * 0.39215687f;
    if (globalHigh != 0.0f && x > 0.5f && x < 1.0f) y -= (0.25f - distance(x, 0.75)) * slopeGain(globalHigh);
    if (globalMid != 0.0f && x > 0.25f && x < 0.75f) y -= (0.25f - distance(x, 0.5)) * slopeGain(globalMid);
    if (globalShadow != 0.0f && x > 0.0f && x < 0.5f)
        y -= (0.25f - distance(x, 0.25)) * slopeGain(globalShadow);
    return y;
}

namespace {
// The one spline of the system, in the precision of its samples: float for the tables and
// curves of the filters, double for the negative panel's curve tests and pipette fit. The
// float instance is the arithmetic the stored tables were made with, term for term.
template<class T>
void sampleSplineT(CqvCurvePointList& points, T scale, CqvArrayT<T>& table, int count)
{
    struct Point
    {
        T x;
        T y;
    };
    CqvCurvePointList given;
    given.swap(points);
    const size_t n = given.size();
    if (n == 0 || count <= 0) return;
    if (n == 1) {
        // No spline through one point: the table is flat at its value.
        const T v = T(given[0].y);
        const T r = v > T(0) ? v : T(0);
        table = CqvArrayT<T>(quint64(count));
        for (int k = 0; k < count; ++k) table[quint64(k)] = scale * (r < T(1) ? r : T(1));
        return;
    }

    // Phantom points mirror the second and the second-to-last point.
    std::vector<Point> p(n + 2);
    for (size_t i = 0; i < n; ++i) p[i + 1] = {T(given[i].x), T(given[i].y)};
    // For points at 0 and 0.125 the phantom lies at -0.125 on the same straight line, so the slope
    // does not change at the end point.
    p[0] = {T(2) * p[1].x - p[2].x, T(2) * p[1].y - p[2].y};
    p[n + 1] = {T(2) * p[n].x - p[n - 1].x, T(2) * p[n].y - p[n - 1].y};

    std::vector<T> off(n + 2, T(0));
    std::vector<T> diag(n + 2, T(0));
    std::vector<T> rhs(n + 2, T(0));
    for (size_t i = 1; i <= n; ++i) {
        // One row of the tridiagonal system for the second derivatives. The x values must rise
        // strictly, since the segment widths are divisors.
        off[i] = p[i + 1].x - p[i].x;
        diag[i] = T(2) * (p[i + 1].x - p[i - 1].x);
        rhs[i] = T(6)
            * ((p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x) - (p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x));
    }
    // The return for n == 1 above guarantees that diag[2] has been filled. With a right side of 0,
    // row 0 lowers diag[1] but leaves rhs[1] alone.
    diag[0] = diag[2];
    off[0] = off[1];
    rhs[0] = T(0);
    rhs[n] = T(0);
    for (size_t i = 1; i <= n; ++i) {
        const T f = off[i - 1] / diag[i - 1];
        rhs[i] -= f * rhs[i - 1];
        diag[i] -= f * off[i - 1];
    }
    // The last row is solved with the extra value rhs[n + 1]: it shapes the upper end.
    rhs[n + 1] = rhs[n] / diag[n];
    // Back substitution; testing before the decrement keeps the unsigned index from wrapping
    // inside the body. Afterwards rhs holds the second derivatives.
    for (size_t i = n + 1; i-- > 0;) rhs[i] = (rhs[i] - rhs[i + 1] * off[i]) / diag[i];
    const std::vector<T>& m = rhs;

    const T t = count > 1 ? (p[n].x - p[1].x) / T(count - 1) : T(0);
    table = CqvArrayT<T>(quint64(count));
    for (int k = 0; k < count; ++k) {
        const T s = T(k) * t + p[1].x;
        T v;
        // The lower bound is the phantom's x, so the first real point lands here with d = 0 and
        // gives its own y. Rounding may carry the last sample to p[n].x or past it; it then takes
        // the last y.
        if (p[0].x < s && s < p[n].x) {
            size_t l = 1;
            for (size_t j = n - 1; j >= 1; --j) {
                if (s >= p[j].x) {
                    l = j;
                    break;
                }
            }
            const T h = p[l + 1].x - p[l].x;
            const T d = s - p[l].x;
            // Nested cubic in d: p[l].y at d = 0, p[l + 1].y at d = h, with a second derivative
            // running linearly from m[l] to m[l + 1].
            v = ((((m[l + 1] - m[l]) * d / (T(6) * h)) + T(0.5) * m[l]) * d + (p[l + 1].y - p[l].y) / h
                    - (T(2) * m[l] + m[l + 1]) * h / T(6))
                    * d
                + p[l].y;
        } else if (s == p[0].x) {
            v = p[0].y;
        } else {
            v = p[n].y;
        }
        // The spline can overshoot between points that lie within 0..1, hence the clamp on each
        // sample.
        const T r = v > T(0) ? v : T(0); // NaN gives 0
        table[quint64(k)] = scale * (r < T(1) ? r : T(1));
    }
}
} // namespace

void sampleCubicSpline(CqvCurvePointList& points, float scale, CqvArrayF& table, int count)
{
    sampleSplineT<float>(points, scale, table, count);
}

void sampleNaturalSplineToDoubles(CqvCurvePointList& points, double scale, CqvArrayT<double>& table, int count)
{
    sampleSplineT<double>(points, scale, table, count);
}

void buildGradationLUT(CqvArrayF& table, quint64 length, float scale, bool useBasePoints,
    const std::vector<bool>& active, const std::vector<float>& xs, const std::vector<float>& ys,
    const SqvGradationValues& v)
{
    if (length == 0) {
        table = CqvArrayF();
        return;
    }
    CqvCurvePointList points;
    const bool nineFlags = active.size() == 9;
    for (quint64 j = 0; j <= 8; ++j) {
        // The end points stay whatever their flags say, so the spline gets at least two points.
        if (j != 0 && j != 8 && nineFlags && !active[size_t(j)]) continue;
        // The even grid, 0.375 for j = 3, stands in for a list that is off or not nine long; xs
        // and ys are judged separately.
        const float x = xs.size() == 9 && useBasePoints ? xs[size_t(j)] : float(j) / 8.0f;
        const float y = ys.size() == 9 && useBasePoints ? ys[size_t(j)] : float(j) / 8.0f;
        const float adjusted = adjustCurvePoint(j, x, y, v.brightness, v.contrast, v.logMidtone, v.midtone,
            v.highlight, v.shadow, v.globalShadow, v.globalMid, v.globalHigh);
        const float r = adjusted < 1.0f ? adjusted : 1.0f; // NaN gives 1
        points.push_back({x, r > 0.0f ? r : 0.0f});
    }

    bool anyPair = false;
    for (int i = 0; i < 4; ++i) anyPair = anyPair || isPairSet(v.pipSource[i], v.pipTarget[i]);
    const bool neutral = v.limitBlack == 0.0f && v.limitWhite == 1.0f && v.targetBlack == 0.0f
        && v.targetWhite == 1.0f && v.rangeBlack == 0.0f && v.rangeWhite == 1.0f && !anyPair;
    const auto increasing = [](float lo, float hi) { return 0.0f <= lo && lo < hi && hi <= 1.0f; };
    // NaN fails these comparisons. One invalid range is enough to drop limits and pairs altogether
    // and use the plain curve.
    const bool valid = increasing(v.limitBlack, v.limitWhite) && increasing(v.targetBlack, v.targetWhite)
        && increasing(v.rangeBlack, v.rangeWhite);
    if (neutral || !valid) {
        sampleCubicSpline(
            points, scale, table, int(qMin<quint64>(length, quint64(std::numeric_limits<int>::max()))));
        return;
    }

    const float top = float(length - 1);
    // With 256 entries, limits of 0.2 and 0.8 give n = 51 and p = 204, so 154 samples. qMax keeps
    // p at or above n, leaving at least one.
    const quint64 n = qMin(toIndex(top * v.limitBlack), length - 1);
    const quint64 p = qMax(n, qMin(toIndex(top * v.limitWhite), length - 1));
    const float tb = scale * v.targetBlack;
    const float tw = scale * v.targetWhite;
    const float rb = scale * v.rangeBlack;
    const float rw = scale * v.rangeWhite;
    const float span = tw - tb;
    CqvArrayF z(length);
    const bool descending = points.front().y > points.back().y;

    CqvCurvePointList copy = points;
    CqvArrayF s;
    // Samples run from 0 to span; tb is added when they are copied to z.
    sampleCubicSpline(copy, span, s, int(p - n + 1));

    // Earlier pairs win over later ones with the same source.
    std::map<float, float> pairs;
    for (int i = 0; i < 4; ++i) {
        const float src = v.pipSource[i];
        const float dst = v.pipTarget[i];
        if (isPairSet(src, dst) && src - 0.01f >= v.limitBlack && src + 0.01f <= v.limitWhite)
            pairs.emplace(src, dst);
    }
    if (!pairs.empty()) {
        std::vector<quint64> idx {0};
        std::vector<float> val {0.0f};
        for (const auto& pair : pairs) {
            // With 256 entries and full limits, the pair 0.25 to 0.5 gives entry 64 the value the
            // curve has at position 127.5.
            const quint64 at = toIndex(top * pair.first);
            idx.push_back(at > n ? at - n : 0);
            val.push_back(float(lerpTable(s, top * pair.second - float(n)) + double(tb)) - tb);
        }
        idx.push_back(p - n);
        val.push_back(span);
        // The running index is not reset between segments: a segment ending below it changes
        // nothing, and both ends keep their spline values.
        quint64 k = 1;
        for (size_t l = 0; l + 1 < idx.size(); ++l) {
            if (idx[l + 1] <= idx[l]) continue;
            // Line that takes the spline values at both borders to the wanted ones. Both border
            // samples are still unmapped here, because earlier segments stopped short of idx[l].
            const float a = (val[l + 1] - val[l]) / (s[idx[l + 1]] - s[idx[l]]);
            const float b = val[l] - a * s[idx[l]];
            for (; k < idx[l + 1]; ++k) {
                const float mapped = a * s[k] + b;
                const float r = mapped > 0.0f ? mapped : 0.0f;
                s[k] = r < span ? r : span;
            }
        }
    }
    // The ramps below read z[n] and z[p], so this copy has to come first.
    for (quint64 k = n; k <= p; ++k) z[k] = tb + s[k - n];
    if (n > 0) {
        const float start = descending ? rw : rb;
        const float step = 1.0f / float(n);
        for (quint64 k = 0; k < n; ++k) {
            const float f = float(k) * step;
            z[k] = (1.0f - f) * start + f * z[n];
        }
    }
    if (p < length - 1) {
        const float end = descending ? rb : rw;
        const float step = 1.0f / float(length - p - 1);
        for (quint64 k = p + 1; k < length; ++k) {
            const float f = float(length - k - 1) * step;
            z[k] = (1.0f - f) * end + f * z[p];
        }
    }
    table = z;
}

// ---------------------------------------------------------------------------------------------
// The process-wide table cache

namespace {
// q(v): v in thousandths, truncated toward zero.
qint32 quantise(float v)
{
    return NqvSample::truncateSaturated<qint32>(double(v) * 1000.0 + 0.5,
        double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max()));
}

template<class T>
uint listHash(const std::vector<T>& list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const T value : list) stream << value;
    return qHash(bytes);
}

// The hashes only find an entry; the lists themselves are compared, so two curves whose hashes
// collide never share a table.
struct SqvGradationLUTKey
{
    quint64 length = 0;
    quint8 useBasePoints = 0;
    quint8 logMidtone = 0;
    qint32 scale = 0;
    uint activeHash = 0;
    uint xHash = 0;
    uint yHash = 0;
    qint32 values[22] = {};
    std::vector<bool> active;
    std::vector<float> xs;
    std::vector<float> ys;

    // Comparing the hashes too keeps equality in step with qHash: lists with 0.0 and -0.0 compare
    // equal but are serialised to different bytes.
    bool operator==(const SqvGradationLUTKey& o) const
    {
        return length == o.length && useBasePoints == o.useBasePoints && logMidtone == o.logMidtone
            && scale == o.scale && activeHash == o.activeHash && xHash == o.xHash && yHash == o.yHash
            && std::equal(std::begin(values), std::end(values), std::begin(o.values)) && active == o.active
            && xs == o.xs && ys == o.ys;
    }
};

// This overload hides the global one inside the namespace, hence ::qHash for the length. A field
// added to the key belongs in operator== as well, or differing settings would share a table.
uint qHash(const SqvGradationLUTKey& key, uint seed = 0)
{
    uint h = ::qHash(key.length, seed) ^ (uint(key.useBasePoints) << 1) ^ (uint(key.logMidtone) << 2);
    h = h * 31u + uint(key.scale);
    h = h * 31u + key.activeHash;
    h = h * 31u + key.xHash;
    h = h * 31u + key.yHash;
    for (const qint32 v : key.values) h = h * 31u + uint(v);
    return h;
}

struct SqvGradationCache
{
    QMutex mutex;
    QCache<SqvGradationLUTKey, CqvArrayF> tables {64};
    std::atomic<quint64> calls {0};
    std::atomic<quint64> builds {0};
};

SqvGradationCache& cache()
{
    static SqvGradationCache instance;
    return instance;
}
} // namespace

// Takes v by value because it is rewritten below. Neutralising it before the key is made lets
// settings that differ only in a switched-off level share one table.
void getGradationLUT(CqvArrayF& table, quint64 length, float scale, const SqvGradationSwitches& on,
    const std::vector<bool>& active, const std::vector<float>& xs, const std::vector<float>& ys,
    SqvGradationValues v)
{
    if (!on.gradation) {
        v.brightness = v.highlight = v.shadow = 0.0f;
        if (!on.picture) v.contrast = 0.0f;
        if (!on.histogram && !on.picture) v.midtone = 0.0f;
    }
    if (!on.histogram) {
        v.limitBlack = v.targetBlack = v.rangeBlack = 0.0f;
        v.limitWhite = v.targetWhite = v.rangeWhite = 1.0f;
    }
    if (!on.global) v.globalShadow = v.globalMid = v.globalHigh = 0.0f;
    if (!on.midPip)
        for (int i = 0; i < 4; ++i) v.pipSource[i] = v.pipTarget[i] = 0.0f;

    SqvGradationLUTKey key;
    key.length = length;
    key.useBasePoints = on.gradation ? 1 : 0;
    key.logMidtone = v.logMidtone ? 1 : 0;
    key.scale = quantise(scale);
    key.active = active;
    key.xs = xs;
    key.ys = ys;
    key.activeHash = listHash(active);
    key.xHash = listHash(xs);
    key.yHash = listHash(ys);
    // A new slider value has to join this list and raise the count in the key, here and in the
    // loop; otherwise changing it would still find the old table.
    const float floats[22] = {v.brightness, v.contrast, v.midtone, v.highlight, v.shadow, v.limitBlack,
        v.limitWhite, v.targetBlack, v.targetWhite, v.rangeBlack, v.rangeWhite, v.globalShadow, v.globalMid,
        v.globalHigh, v.pipSource[0], v.pipTarget[0], v.pipSource[1], v.pipTarget[1], v.pipSource[2],
        v.pipTarget[2], v.pipSource[3], v.pipTarget[3]};
    // Values that fall on the same thousandth share an entry, which holds the table of whichever
    // was asked for first.
    for (int i = 0; i < 22; ++i) key.values[i] = quantise(floats[i]);

    SqvGradationCache& c = cache();
    c.calls.fetch_add(1, std::memory_order_relaxed);
    QMutexLocker lock(&c.mutex);
    // Looking up an entry also updates the order of use, so even a hit needs the lock. The cache
    // owns the array and may drop it at a later insert, hence the copy.
    if (const CqvArrayF* hit = c.tables.object(key)) {
        table = *hit;
        return;
    }
    // Built under the lock, so a second thread wanting the same table waits and then finds it.
    buildGradationLUT(table, length, scale, on.gradation, active, xs, ys, v);
    c.builds.fetch_add(1, std::memory_order_relaxed);
    c.tables.insert(key, new CqvArrayF(table), 1);
}

quint64 gradationLUTCallCount()
{
    return cache().calls.load();
}

quint64 gradationLUTBuildCount()
{
    return cache().builds.load();
}

int gradationLUTCacheCount()
{
    // QCache has no locking of its own, so even counting its entries needs the mutex.
    QMutexLocker lock(&cache().mutex);
    return cache().tables.count();
}
