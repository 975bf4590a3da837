/*
 * Converts the 16-bit curve sets of a film profile to normalised points per channel and back, and
 * tests, smooths and orders those points in between. getProfileBasePoints chooses one or two sets
 * by the filter's curve value and has curveSetToBasePoints normalise them; blendCurveSet goes the
 * other way and writes points into a set's bytes. Both directions scale by the set's last point
 * and apply opposite powers of gamma, so they have to stay in step. smoothChannel relies on the
 * ordering pair isChannelIncreasing and enforceChannelIncreasing, while curveNeedsSmoothing judges
 * the sampled spline rather than the points. Nothing is kept between calls.
 */
#include "Filters/qvTonaquistBasePoints.h"

#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvGradationCurve.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"

#include <cmath>
#include <cstring>

namespace {
// The sampled curves of the curve tests and the pipette fit.
constexpr int kSampleCount = 256;

void putPoint(quint8* set, int index, const qint16 values[6])
{
    // A set has 2 bytes ahead of its points, then 12 bytes per point: x and y as qint16 for each
    // of the three channels. Point 3 thus starts at byte 38. The values are copied bytewise
    // because the address need not be aligned.
    quint8* p = set + 2 + 12 * size_t(index);
    for (int k = 0; k < 6; ++k) std::memcpy(p + 2 * k, &values[k], 2);
}

float clampUnitF(float v)
{
    // NaN fails both comparisons and ends as 0, which keeps the set index derived from it in
    // range.
    if (v >= 1.0f) return 1.0f;
    return v > 0.0f ? v : 0.0f;
}
} // namespace

CqvArrayT<double> sampleBasePointChannel(const CqvTonaquistBasePoints& points, int channel)
{
    CqvCurvePointList list;
    list.reserve(points.size());
    for (const auto& p : points) list.push_back({p.first[channel], p.second[channel]});
    CqvArrayT<double> samples;
    sampleNaturalSplineToDoubles(list, 1.0, samples, kSampleCount);
    return samples;
}

double lookUpInterpolated(const CqvArrayT<double>& s, double position)
{
    if (s.isEmpty()) return 0.0;
    const double last = double(s.size() - 1);
    if (position <= 0.0) return s[0];
    if (position >= last) return s[s.size() - 1];
    // The position is now strictly between 0 and the last index, so i + 1 is a valid sample.
    const quint64 i = quint64(position);
    const double f = position - double(i);
    return s[i] + (s[i + 1] - s[i]) * f;
}

double findPositionOfValue(const CqvArrayT<double>& s, double value)
{
    if (s.isEmpty()) return 0.0;
    const quint64 last = s.size() - 1;
    if (value <= s[0]) return 0.0;
    if (value >= s[last]) return double(last);
    // The search keeps s[lo] < value <= s[hi]. On a level stretch it therefore ends at the left
    // edge: 0.5 in the samples 0, 0.5, 0.5, 1 gives position 1.
    quint64 lo = 0, hi = last;
    while (hi - lo > 1) {
        const quint64 mid = (lo + hi) / 2;
        if (s[mid] < value)
            lo = mid;
        else
            hi = mid;
    }
    const double span = s[hi] - s[lo];
    return span == 0.0 ? double(lo) : double(lo) + (value - s[lo]) / span;
}

bool curveNeedsSmoothing(const CqvTonaquistBasePoints& points, int channel)
{
    const CqvArrayT<double> s = sampleBasePointChannel(points, channel);
    if (s.size() < quint64(kSampleCount)) return false;
    // Only a real fall counts; equal neighbours pass.
    for (int i = 0; i + 1 < kSampleCount; ++i)
        if (s[quint64(i)] > s[quint64(i + 1)]) return true;
    const auto pos = [](int i) { return double(i) / 255.0; };
    for (int i = 2; i <= 250; i += 2) {
        // Each of the three points is the mean of two adjacent samples, which damps sample noise
        // before the slopes are taken. The window reaches i + 3, hence the loop's end at 250.
        const double xl = (pos(i - 2) + pos(i - 1)) * 0.5, yl = (s[quint64(i - 2)] + s[quint64(i - 1)]) * 0.5;
        const double xm = (pos(i) + pos(i + 1)) * 0.5, ym = (s[quint64(i)] + s[quint64(i + 1)]) * 0.5;
        const double xr = (pos(i + 2) + pos(i + 3)) * 0.5, yr = (s[quint64(i + 2)] + s[quint64(i + 3)]) * 0.5;
        const double d0 = (ym - yl) / (xm - xl);
        const double d1 = (yr - ym) / (xr - xm);
        const double m = (d0 + d1) / 2.0;
        // Curvature is |y''| / (1 + y'^2)^1.5, with the points 2/255 apart. A slope going from 1
        // to 1.1 gives about 4.2 and passes; from 1 to 1.2 gives about 7.8 and is reported.
        const double curvature = std::fabs((d1 - d0) / ((xr - xl) / 2.0)) / std::pow(m * m + 1.0, 1.5);
        // A bend sharper than this shows as a kink in the positive's tones.
        if (curvature > 5.0) return true;
    }
    return false;
}

void blendCurveSet(const CqvTonaquistBasePoints& list, double a, quint8* set, float gamma)
{
    const int n = getPointCount(set);
    if (!set || n < 2 || n != int(list.size())) return;
    // The maxima are read before the loop because the last point is itself rewritten there.
    // Checking them first also leaves a refused set untouched.
    qint16 maxima[6];
    getPoint(set, n - 1, maxima);
    for (qint16 m : maxima)
        if (m < 1) return;
    const double g = gamma <= 0.0f ? 1.0 : double(gamma);
    for (int i = 0; i < n; ++i) {
        qint16 p[6];
        getPoint(set, i, p);
        for (int j = 0; j < 3; ++j) {
            const double xMax = maxima[2 * j], yMax = maxima[2 * j + 1];
            const double X = double(p[2 * j]) / xMax;
            double Y = double(p[2 * j + 1]) / yMax;
            // The blend happens in the points' space, so y is raised to 1 / g first and the result
            // to g afterwards. With g = 2, weight 0.5, y 250 of 1000 and a point at 0.75: 0.25
            // becomes 0.5, the blend is 0.625, its square 0.390625, and 390 is stored, as the cast
            // drops the fraction.
            if (1.0 / g != 1.0) Y = std::pow(Y, 1.0 / g);
            const double x2 = a * double(list[size_t(i)].first[j]) + (1.0 - a) * X;
            double y2 = a * double(list[size_t(i)].second[j]) + (1.0 - a) * Y;
            if (g != 1.0) y2 = std::pow(y2, g);
            p[2 * j] = qint16(x2 * xMax);
            p[2 * j + 1] = qint16(y2 * yMax);
        }
        putPoint(set, i, p);
    }
}

CqvTonaquistBasePoints curveSetToBasePoints(const quint8* set, float gamma)
{
    CqvTonaquistBasePoints result;
    const int n = getPointCount(set);
    if (n < 2) return result;
    qint16 last[6];
    getPoint(set, n - 1, last);
    for (qint16 v : last)
        if (v <= 0) return result;
    const float exponent = gamma > 0.0f ? 1.0f / gamma : 1.0f;
    result.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        qint16 p[6];
        getPoint(set, i, p);
        CqvPixelF& source = result[size_t(i)].first;
        CqvPixelF& target = result[size_t(i)].second;
        for (int c = 0; c < 3; ++c) {
            source[c] = float(p[2 * c]) / float(last[2 * c]);
            target[c] = float(p[2 * c + 1]) / float(last[2 * c + 1]);
            if (exponent != 1.0f) target[c] = std::pow(target[c], exponent);
        }
        // sameBasePoints compares channel 3 too, so it needs a fixed value.
        source[3] = target[3] = 0.0f;
    }
    return result;
}

CqvTonaquistBasePoints getProfileBasePoints(const CqvFilterTonaquist& filter, const CqvTonaquistProfile* profile)
{
    const SqvTonaquistValues& v = filter.current();
    // Holds the looked-up profile alive while the raw pointer and its data are in use.
    std::shared_ptr<const CqvTonaquistProfile> found;
    if (!profile) {
        found = CqvSingleton<CqvTonaquistProfileList>::instance().findProfile(v.source, v.vendor, v.brand, v.type);
        profile = found.get();
    }
    if (!profile || !profile->getData()) return {};
    const quint8* data = profile->getData();
    const quint64 size = profile->getDataSize();
    const int n = getCurveSetCount(data, size);
    if (n == 0) return {};
    // Spreads the curve value evenly over the sets: with 5 sets, 0.6 gives 2.4, so sets 2 and 3
    // are mixed at about 0.6 and 0.4. A whole number needs one set only.
    const float p = float(n - 1) * clampUnitF(v.curveValue);
    const int lo = int(p);
    const int hi = int(std::ceil(p));
    if (lo == hi) return curveSetToBasePoints(getCurveSet(data, size, lo), v.gammaOut);
    const CqvTonaquistBasePoints a = curveSetToBasePoints(getCurveSet(data, size, lo), v.gammaOut);
    const CqvTonaquistBasePoints b = curveSetToBasePoints(getCurveSet(data, size, hi), v.gammaOut);
    const float f = p - float(lo);
    // Points beyond the shorter set are dropped; if either set yields none, the result is empty.
    CqvTonaquistBasePoints result(std::min(a.size(), b.size()));
    for (size_t i = 0; i < result.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            result[i].first[c] = (1.0f - f) * a[i].first[c] + f * b[i].first[c];
            result[i].second[c] = (1.0f - f) * a[i].second[c] + f * b[i].second[c];
        }
    return result;
}

bool isChannelIncreasing(const CqvTonaquistBasePoints& points, int c)
{
    for (size_t i = 1; i < points.size(); ++i) {
        // Written as a negated <= so that a NaN coordinate fails the test.
        if (!(points[i - 1].first[c] + 0.01f <= points[i].first[c])) return false;
        if (!(points[i - 1].second[c] + 0.003f <= points[i].second[c])) return false;
    }
    return true;
}

void enforceChannelIncreasing(CqvTonaquistBasePoints& points, int c)
{
    const size_t n = points.size();
    // Without inner points there is nothing to move, and n - 2 would wrap around for fewer than
    // two.
    if (n <= 2) return;
    // Of two inner points both at x 0.5, this pass moves the left one to 0.4899. The next pass
    // then lifts points that ended up too close to the first one.
    for (size_t i = n - 2; i >= 1; --i) {
        float& x = points[i].first[c];
        float& y = points[i].second[c];
        if (x > points[i + 1].first[c] - 0.0101f) x = points[i + 1].first[c] - 0.0101f;
        if (y > points[i + 1].second[c] - 0.00303f) y = points[i + 1].second[c] - 0.00303f;
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        float& x = points[i].first[c];
        float& y = points[i].second[c];
        if (x < points[i - 1].first[c] + 0.0101f) x = points[i - 1].first[c] + 0.0101f;
        if (y < points[i - 1].second[c] + 0.00303f) y = points[i - 1].second[c] + 0.00303f;
    }
}

bool smoothChannel(CqvTonaquistBasePoints& points, int c)
{
    const size_t n = points.size();
    bool moved = false;
    if (n >= 3) {
        // All shifts are computed from the unmoved points before any is applied, so the result
        // doesn't depend on the order; the ends keep a shift of 0.
        std::vector<float> dx(n, 0.0f), dy(n, 0.0f);
        for (size_t i = 1; i + 1 < n; ++i) {
            const float ox = points[i + 1].first[c] - points[i - 1].first[c];
            const float oy = points[i + 1].second[c] - points[i - 1].second[c];
            const float wx = points[i].first[c] - points[i - 1].first[c];
            const float wy = points[i].second[c] - points[i - 1].second[c];
            const float l = ox * ox + oy * oy;
            // Neighbours that coincide have no chord to project on, and dividing by l would fail.
            if (!(l > 0.0f)) continue;
            const float t = (wx * ox + wy * oy) / l;
            // t is the point's projection along the chord, and u lies halfway between it and the
            // chord's middle, which also evens out the spacing. For (0.5, 0.7) between (0, 0) and
            // (1, 1), t is 0.6, u is 0.55 and the shift is (0.01, -0.03).
            const float u = float((double(t) + 0.5) * 0.5);
            dx[i] = float((double(u) * double(ox) - double(wx)) * 0.2);
            dy[i] = float((double(u) * double(oy) - double(wy)) * 0.2);
        }
        for (size_t i = 1; i + 1 < n; ++i) {
            float& x = points[i].first[c];
            float& y = points[i].second[c];
            // Subtracting the mean shift of both neighbours cancels movement they share, so
            // repeated steps flatten the whole curve less.
            const float nx = float(double(x + dx[i]) - double((dx[i - 1] + dx[i + 1]) * 0.5f));
            const float ny = float(double(y + dy[i]) - double((dy[i - 1] + dy[i + 1]) * 0.5f));
            if (nx != x) {
                x = nx;
                moved = true;
            }
            if (ny != y) {
                y = ny;
                moved = true;
            }
        }
    }
    if (!isChannelIncreasing(points, c)) enforceChannelIncreasing(points, c);
    return moved;
}

bool sameBasePoints(const CqvTonaquistBasePoints& a, const CqvTonaquistBasePoints& b)
{
    if (a.size() != b.size()) return false;
    // Comparing bytes makes 0.0 and -0.0 differ, while a NaN matches the same bits.
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}
