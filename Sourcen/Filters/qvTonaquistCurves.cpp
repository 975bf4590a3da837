#include "Filters/qvTonaquistCurves.h"

#include "Filters/qvGradationCurve.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"

#include <QtCore/QCache>
#include <QtCore/QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>

namespace {
// The densest sample a dense end stands for: one 16-bit level, so that a dense end at 0 still
// has a finite density.
constexpr float kDensestSample = 1.0f / 65535.0f;
// The samples of a film curve along the density.
constexpr int kCurveSteps = 4096;

// 0 .. 1; a value of 1 or more is 1, then one not above 0 (NaN included) is 0.
float clampUnit(float v)
{
    if (v >= 1.0f) return 1.0f;
    return v > 0.0f ? v : 0.0f;
}

int checkedIndex(double v)
{
    return NqvSample::truncateSaturated<int>(v, -1.0, 2147483647.0);
}

quint32 bitsOf(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Tables are shared between frames only when every value is exactly the same: values a
// thousandth apart are dozens of levels apart in a 16-bit table.
struct SqvTonaquistLUTKey
{
    int length = 0;
    int range = 0;
    int channel = 0;
    QString source;
    QString vendor;
    QString brand;
    QString type;
    quint32 floats[7] = {};
    // The profile object the table was made from: an edited profile replaces its object.
    quint64 generation = 0;

    bool operator==(const SqvTonaquistLUTKey& o) const
    {
        return length == o.length && range == o.range && channel == o.channel && generation == o.generation
            && source == o.source
            && vendor == o.vendor && brand == o.brand && type == o.type
            && std::memcmp(floats, o.floats, sizeof floats) == 0;
    }
};

uint qHash(const SqvTonaquistLUTKey& key, uint seed = 0)
{
    uint h = ::qHash(key.length, seed) * 31u + uint(key.range);
    h = h * 31u + uint(key.channel);
    h = h * 31u + ::qHash(key.source) + ::qHash(key.vendor) * 7u + ::qHash(key.brand) * 13u + ::qHash(key.type) * 17u;
    for (const quint32 f : key.floats) h = h * 31u + f;
    return h * 31u + uint(key.generation);
}

// One recursive mutex for the cache and the weight table: computeTonaquistChannelLUT holds it
// while buildConversionLUT takes it again for the weights.
struct SqvTonaquistShared
{
    std::recursive_mutex mutex;
    QCache<SqvTonaquistLUTKey, std::vector<float>> tables {64};
    int weightLo = -1;
    int weightHi = -1;
    std::vector<double> weights;
    std::atomic<quint64> builds {0};
};

SqvTonaquistShared& shared()
{
    static SqvTonaquistShared instance;
    return instance;
}

// The profile of the film, else the standard profile of the source, else the standard one.
std::shared_ptr<const CqvTonaquistProfile> findConversionProfile(const SqvTonaquistChannelValues& v)
{
    const CqvTonaquistProfileList& list = CqvSingleton<CqvTonaquistProfileList>::instance();
    const QString other = QStringLiteral("Other");
    const QString standard = QStringLiteral("<Standard>");
    std::shared_ptr<const CqvTonaquistProfile> profile = list.findProfile(v.source, v.vendor, v.brand, v.type);
    if (!profile) profile = list.findProfile(v.source, other, other, standard);
    if (!profile) profile = list.findProfile(other, other, other, standard);
    return profile;
}

// The weights w(k) = 1 - (1 - k / D)^4 of the segment iLo .. iHi, made current.
const std::vector<double>& weightsFor(SqvTonaquistShared& s, int iLo, int iHi)
{
    if (s.weightLo != iLo || s.weightHi != iHi || s.weights.empty()) {
        const int d = iHi - iLo;
        s.weights.assign(size_t(d) + 1, 0.0);
        const double step = 1.0 / double(d);
        for (int k = 1; k < d; ++k) s.weights[size_t(k)] = 1.0 - std::pow(1.0 - double(k) * step, 4.0);
        s.weightLo = iLo;
        s.weightHi = iHi;
    }
    return s.weights;
}

// Linear sRGB to linear Adobe RGB (1998), both with the white of D65 (the inverse of Adobe RGB's
// primaries' matrix times sRGB's): green stays as it is, red takes a share of green, blue a
// little of it. Every row sums to 1 (white stays white) and no share is negative (no colour of
// sRGB falls outside).
constexpr float kRedFromGreen = 0.284874f;
constexpr float kBlueFromGreen = 0.041162f;
// The encoding's samples along the square root of the linear light: even steps in it keep the
// darkest tones as fine as the brightest.
constexpr int kEncodeSteps = 4096;

// The decoding of every sample value of `levels` to linear light, and the encoding back, for one
// encoding; made once per encoding and shared.
struct SqvEncodingTables
{
    float gamma = 0.0f;
    int levels = 0;
    std::vector<float> linear;
    std::vector<float> encoded; // kEncodeSteps + 2 entries: the last repeats the end
};

std::shared_ptr<const SqvEncodingTables> encodingTables(float gamma, int levels)
{
    static std::mutex mutex;
    static std::shared_ptr<const SqvEncodingTables> last[2];
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& t : last)
        if (t && t->gamma == gamma && t->levels == levels) return t;
    auto t = std::make_shared<SqvEncodingTables>();
    t->gamma = gamma;
    t->levels = levels;
    const double top = double(levels - 1);
    t->linear.resize(size_t(levels));
    for (int v = 0; v < levels; ++v) t->linear[size_t(v)] = float(std::pow(double(v) / top, double(gamma)));
    t->encoded.resize(kEncodeSteps + 2);
    for (int i = 0; i <= kEncodeSteps; ++i)
        t->encoded[size_t(i)] = float(top * std::pow(double(i) / kEncodeSteps, 2.0 / double(gamma)));
    t->encoded[kEncodeSteps + 1] = t->encoded[kEncodeSteps];
    // The 8-bit and the 16-bit tables of the last encoding stay.
    last[levels == 256 ? 0 : 1] = t;
    return t;
}

template<class P>
void convertFilmColoursT(CqvBitmapT<P>& bitmap, const SqvEncodingTables& t)
{
    using Sample = typename P::SampleType;
    const float* linear = t.linear.data();
    const float* encoded = t.encoded.data();
    const auto encode = [encoded](float light) {
        const float at = std::sqrt(std::min(std::max(light, 0.0f), 1.0f)) * float(kEncodeSteps);
        const int k = int(at);
        const float v = encoded[k] + (at - float(k)) * (encoded[k + 1] - encoded[k]);
        return Sample(v + 0.5f);
    };
    const int width = bitmap.getWidth();
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        const auto line = bitmap.getLineRef(y);
        Sample* s = line.get()->data();
        for (int x = 0; x < width; ++x, s += P::channels) {
            // A channel equal to green keeps its value, so a grey stays grey to the bit.
            if (s[0] == s[1] && s[2] == s[1]) continue;
            const float g = linear[s[1]];
            if (s[0] != s[1]) {
                const float r = linear[s[0]];
                s[0] = encode(r + kRedFromGreen * (g - r));
            }
            if (s[2] != s[1]) {
                const float b = linear[s[2]];
                s[2] = encode(b + kBlueFromGreen * (g - b));
            }
        }
    }
}
} // namespace

float tonaquistSegmentPosition(float raw, float orangeMaskBlack, float orangeMaskWhite)
{
    const float clear = clampUnit(orangeMaskWhite);
    const float dense = std::max(clampUnit(orangeMaskBlack), kDensestSample);
    if (!(clear > dense)) return 0.0f;
    const float t = std::min(std::max(raw, dense), clear);
    return clampUnit(std::log(clear / t) / std::log(clear / dense));
}

void applyCurveSet(float* table, float gammaOut, int start, int end, float tb, float tw, const quint8* curveSet,
    int channelNumber, const float* positions)
{
    if (end <= start || channelNumber < 1 || channelNumber > 3) return;
    const float g = gammaOut > 0.0f ? 1.0f / gammaOut : 1.0f;
    const int len = end - start;
    // Along the film's density the curve is sampled finely once and read between its samples;
    // in even steps it is sampled once per entry.
    const int steps = positions ? kCurveSteps : len;
    const auto positionOf = [&](int i) {
        return positions ? positions[i - start] : float(end - i) / float(len);
    };
    const int points = getPointCount(curveSet);
    CqvArrayF samples;
    if (points > 2) {
        const int xi = 2 * (channelNumber - 1);
        qint16 last[6];
        getPoint(curveSet, points - 1, last);
        const float xMax = last[xi], yMax = last[xi + 1];
        if (xMax > 0.0f && yMax > 0.0f) {
            CqvCurvePointList list;
            for (int i = 0; i < points; ++i) {
                qint16 p[6];
                getPoint(curveSet, i, p);
                const float u = clampUnit(float(p[xi]) / xMax);
                // Clamped before the power: a negative value would give NaN.
                float v = clampUnit(float(p[xi + 1]) / yMax);
                if (g != 1.0f) v = clampUnit(std::pow(v, g));
                const float x = float(steps) * u;
                if (!list.empty() && list.back().x == x)
                    list.back().y = v;
                else
                    list.push_back({x, v});
            }
            if (list.size() > 2) sampleCubicSpline(list, 1.0f, samples, steps + 1);
        }
    }
    if (!samples.isEmpty()) {
        const quint64 count = samples.size();
        const auto sampleAt = [&](quint64 k) { return samples[std::min(k, count - 1)]; };
        for (int i = start; i <= end; ++i) {
            float s;
            if (positions) {
                const float at = positionOf(i) * float(steps);
                const quint64 k = quint64(at);
                const float f = at - float(k);
                s = sampleAt(k) + f * (sampleAt(k + 1) - sampleAt(k));
            } else {
                s = sampleAt(quint64(end - i));
            }
            table[i] = tb + (tw - tb) * clampUnit(1.0f - s);
        }
        return;
    }
    for (int i = start; i <= end; ++i) {
        const float r = positionOf(i);
        table[i] = g == 1.0f ? tb + (tw - tb) * (1.0f - r) : tb + (tw - tb) * (1.0f - std::pow(r, g));
    }
}

void applyProfileCurves(float* table, float gammaOut, int iLo, int iHi, float tb, float tw, const quint8* curveData,
    quint64 curveDataSize, float curveValue, int channelNumber, const float* positions)
{
    const int k = getCurveSetCount(curveData, curveDataSize);
    if (iLo >= iHi || k == 0) return;
    const float pos = float(k - 1) * clampUnit(curveValue);
    const int i0 = int(pos);
    const int i1 = int(std::ceil(pos));
    if (i0 == i1) {
        applyCurveSet(table, gammaOut, iLo, iHi, tb, tw, getCurveSet(curveData, curveDataSize, i0), channelNumber,
            positions);
        return;
    }
    const int n = iHi - iLo + 1;
    std::vector<float> a(size_t(n), 0.0f), b(size_t(n), 0.0f);
    applyCurveSet(
        a.data(), gammaOut, 0, n - 1, tb, tw, getCurveSet(curveData, curveDataSize, i0), channelNumber, positions);
    applyCurveSet(
        b.data(), gammaOut, 0, n - 1, tb, tw, getCurveSet(curveData, curveDataSize, i1), channelNumber, positions);
    const float f = pos - float(i0);
    for (int j = 0; j < n; ++j) table[iLo + j] = f * b[size_t(j)] + (1.0f - f) * a[size_t(j)];
}

void buildConversionLUT(
    std::vector<float>& table, int n, int m, int channel, const SqvTonaquistChannelValues& v)
{
    if (n < 2 || m < 2 || channel < 0 || channel > 2) return;
    table.resize(size_t(n));
    const float ob = clampUnit(v.orangeMaskBlack);
    const float ow = clampUnit(v.orangeMaskWhite);
    const float lo = float(n - 1) * ob;
    const float hi = float(n - 1) * ow;
    const float tb = float(m - 1) * v.targetBlack;
    const float tw = float(m - 1) * v.targetWhite;
    const int iLo = std::min(checkedIndex(std::ceil(double(lo))), n - 1);
    const int iHi = std::min(checkedIndex(double(hi)), n - 1);
    if (iHi <= iLo) {
        for (int i = 0; i < n; ++i) table[size_t(i)] = float(n - 1 - i);
        return;
    }
    // A film's density, not its transmission, follows the logarithm of the exposure: between
    // the ends the segment runs along the density above the film base, 0 at the clear end and
    // 1 at the dense end, and so does the film's curve. Along the transmission nearly every
    // tone of a real film would lie close to the clear end, and come out nearly white.
    std::vector<float> positions(size_t(iHi - iLo + 1));
    for (int i = iLo; i <= iHi; ++i)
        positions[size_t(i - iLo)] = tonaquistSegmentPosition(float(i) / float(n - 1), ob, ow);
    for (int i = 0; i < n; ++i) {
        if (i < iLo)
            table[size_t(i)] = tb;
        else if (i <= iHi)
            table[size_t(i)] = tb + (tw - tb) * (1.0f - positions[size_t(i - iLo)]);
        else
            table[size_t(i)] = tw;
    }

    const std::shared_ptr<const CqvTonaquistProfile> profile = findConversionProfile(v);
    if (profile)
        applyProfileCurves(table.data(), v.gammaOut, iLo, iHi, tb, tw, profile->getData(), profile->getDataSize(),
            v.curveValue, channel + 1, positions.data());

    if (v.neutralizeFactor == 1.0f) return;
    SqvTonaquistShared& s = shared();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    const std::vector<double>& w = weightsFor(s, iLo, iHi);
    const double top = double(m - 1);
    for (int j = iLo + 1; j < iHi; ++j) {
        double value = (1.0 + (double(v.neutralizeFactor) - 1.0) * w[size_t(j - iLo)]) * double(table[size_t(j)]);
        if (value >= top) value = top;
        if (!(value > 0.0)) value = 0.0;
        table[size_t(j)] = float(value);
    }
}

void computeTonaquistChannelLUT(
    std::vector<float>& table, int length, int range, int channel, const SqvTonaquistChannelValues& v)
{
    SqvTonaquistLUTKey key;
    key.length = length;
    key.range = range;
    key.channel = channel;
    key.source = v.source;
    key.vendor = v.vendor;
    key.brand = v.brand;
    key.type = v.type;
    const float floats[7]
        = {v.gammaOut, v.curveValue, v.neutralizeFactor, v.orangeMaskBlack, v.orangeMaskWhite, v.targetBlack,
            v.targetWhite};
    for (int i = 0; i < 7; ++i) key.floats[i] = bitsOf(floats[i]);
    if (const std::shared_ptr<const CqvTonaquistProfile> profile = findConversionProfile(v))
        key.generation = profile->getGeneration();

    SqvTonaquistShared& s = shared();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Curves of a profile under edit change without their key changing.
    if (!v.type.contains(QLatin1String("editing..."))) {
        if (const std::vector<float>* hit = s.tables.object(key)) {
            table = *hit;
            return;
        }
    }
    buildConversionLUT(table, length, range, channel, v);
    s.builds.fetch_add(1, std::memory_order_relaxed);
    s.tables.insert(key, new std::vector<float>(table), 1);
}

void convertFilmColoursToPositiveSpace(CqvBitmapBase* positive, float gammaOut)
{
    if (!positive) return;
    const int mode = int(positive->getColorMode());
    if (mode != EqvColorMode_RGB && mode != EqvColorMode_RGBIR) return;
    const float gamma = gammaOut > 0.0f ? gammaOut : 1.0f;
    NqvBitmapDispatch::withIdTypedBitmap(positive, 0, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (std::is_integral<typename P::SampleType>::value && (P::channels == 3 || P::channels == 4)
            && P::maxValue > 1) {
            const std::shared_ptr<const SqvEncodingTables> t = encodingTables(gamma, int(P::maxValue) + 1);
            convertFilmColoursT<P>(*typed, *t);
        }
        return 0;
    });
}

quint64 tonaquistLUTBuildCount()
{
    return shared().builds.load();
}

int tonaquistLUTCacheCount()
{
    SqvTonaquistShared& s = shared();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    return s.tables.count();
}
