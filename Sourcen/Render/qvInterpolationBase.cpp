#include "Render/qvInterpolationBase.h"

#include "Base/qvLogFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

namespace {
// Single-precision constants of the kernels.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kQuarterPi = 0.7853982f;
// The normalisation widens a sum that lets the divided weights exceed 1 by this much per round.
constexpr float kSumWidening = 2e-7f;
// The Blackman window at 0, added in the order 0.42 + 0.5 cos(0) + 0.08 cos(0).
constexpr float kWindowAtZero = 0.42f + 0.5f + 0.08f;

// sin(y)/y for y != 0.
float sinc(float y)
{
    return std::sin(y) / y;
}

// The Blackman window at x itself: it has period 2 and repeats over the supports of 3 and
// 3.2383 instead of tapering once to their edges.
float blackmanWindow(float x)
{
    return 0.08f * std::cos(kTwoPi * x) + 0.5f * std::cos(kPi * x) + 0.42f;
}

// Divides the weights by their sum so that, added in list order, they never exceed 1. The sum
// grows by at least one representable step per round, so the loop ends for any sum; wherever
// a plain addition of 2e-7 ends it, the weights are the same. False, nothing changed, for a
// sum that is no positive finite number.
bool normaliseWeights(SqvContribution* contributions, uint32_t count)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < count; ++i) sum += contributions[i].weight;
    if (!(sum > 0.0f) || !std::isfinite(sum)) return false;
    for (;;) {
        float total = 0.0f;
        for (uint32_t i = 0; i < count; ++i) total += contributions[i].weight / sum;
        if (!(total > 1.0f)) break;
        const float wider = sum + kSumWidening;
        sum = wider != sum ? wider : std::nextafter(sum, std::numeric_limits<float>::infinity());
    }
    for (uint32_t i = 0; i < count; ++i) contributions[i].weight /= sum;
    return true;
}

// Reflects a position about the first and the last sample as often as it takes, so that short
// sources and extreme reductions stay inside; one reflection gives -k and 2 n - k - 2.
int64_t reflect(int64_t k, int64_t length)
{
    const int64_t period = 2 * (length - 1);
    int64_t m = k % period;
    if (m < 0) m += period;
    return m > length - 1 ? period - m : m;
}

// A polynomial with its coefficients from the highest power down, by Horner's rule.
template<size_t N>
double horner(const double (&coefficients)[N], double y)
{
    double value = coefficients[0];
    for (size_t i = 1; i < N; ++i) value = value * y + coefficients[i];
    return value;
}

// How far the list reaches beyond the source edges (0 when every index lies inside).
int64_t reachOf(const CqvContributionList& list, int64_t sourceLength)
{
    int64_t reach = 0;
    for (uint32_t i = 0; i < list.getCount(); ++i) {
        const int64_t index = list[i].index;
        if (index < 0) reach = std::max(reach, -index);
        if (index >= sourceLength) reach = std::max(reach, index - sourceLength + 1);
    }
    return reach;
}
} // namespace

float besselJ1(float t)
{
    // Coefficients from the highest power down.
    static const double p[] = {2701.1227108923235, -4695753.530642996, 3413234182.3017006,
        -1322983480332.1265, 290879526383477.56, -3.588817569910106e16, 2.3164335806340024e18,
        -6.672106568924916e19, 5.811993540016061e20};
    static const double q[]
        = {1.0, 1606.9315734814877, 1501793.5949985855, 1013863514.358674, 524371026216.76495,
            208166122130760.75, 6.092061398917522e16, 1.185770712190321e19, 1.1623987080032122e21};
    static const double p1Num[] = {1.2571716929145342, 211.15291828539623, 4985.4832060594335,
        31353.963110915956, 62758.84524716128, 35224.66491336798};
    static const double p1Den[] = {
        1.0, 203.07751891347593, 4930.396490181089, 31240.406381904104, 62694.34695935605, 35224.66491336798};
    static const double q1Num[] = {0.03532840052740124, 4.568171629551227, 83.18989576738508,
        425.98730116544425, 721.0391804904475, 351.17519143035526};
    static const double q1Den[] = {1.0, 103.81875854621337, 1811.1867005523513, 9152.231701516992,
        15414.177339265098, 7491.737417180912};
    if (t == 0.0f) return 0.0f;
    const double x = t;
    const double a = std::fabs(x);
    if (a < 8.0) {
        const double y = a * a;
        // the quotient is rounded to single precision before the multiplication by t
        const double ratio = float(horner(p, y) / horner(q, y));
        return float(x * ratio);
    }
    const double z = 8.0 / a;
    const double w = z * z;
    const double p1 = horner(p1Num, w) / horner(p1Den, w);
    const double q1 = horner(q1Num, w) / horner(q1Den, w);
    const double s = std::sin(a);
    const double c = std::cos(a);
    const double j1 = std::sqrt(2.0 / (3.14159265358979 * a))
        * (p1 * 0.7071067811865475 * (s - c) - z * q1 * (-0.7071067811865475) * (s + c));
    return float(t < 0.0f ? -j1 : j1);
}

CqvInterpolationBase* CqvInterpolationBase::create(int interpolationId)
{
    switch (interpolationId) {
    case EqvInterpolation_NearestNeighbour:
        return new CqvInterpolateNN;
    case EqvInterpolation_Triangle:
        return new CqvInterpolateTriangle;
    case EqvInterpolation_Bell:
        return new CqvInterpolateBell;
    case EqvInterpolation_BSpline:
        return new CqvInterpolateBSpline;
    case EqvInterpolation_Lanczos3:
        return new CqvInterpolateLanczos3;
    case EqvInterpolation_Hermite:
        return new CqvInterpolateHermite;
    case EqvInterpolation_Hamming:
        return new CqvInterpolateHamming;
    case EqvInterpolation_Hanning:
        return new CqvInterpolateHanning;
    case EqvInterpolation_Gaussian:
        return new CqvInterpolateGaussian;
    case EqvInterpolation_BlackmanSinc:
        return new CqvInterpolateBlackmanSinc;
    case EqvInterpolation_BlackmanBessel:
        return new CqvInterpolateBlackmanBessel;
    case EqvInterpolation_Catrom:
        return new CqvInterpolateCatrom;
    case EqvInterpolation_Mitchell:
        return new CqvInterpolateMitchell;
    case EqvInterpolation_NotSet:
        qvDebug("CqvInterpolationBase::create : Error: Interpolation algorithm not set!");
        return nullptr;
    default:
        qvDebug("CqvInterpolationBase::create : Error: Unknown interpolation algorithm!");
        return nullptr;
    }
}

CqvInterpolationBase::CqvInterpolationBase(float support) : mSupport(support) { }

CqvInterpolationBase::~CqvInterpolationBase()
{
    CqvInterpolationBase::releaseWeights();
}

void CqvInterpolationBase::releaseWeights()
{
    mWeights[0].reset();
    mWeights[1].reset();
}

const CqvWeightTable* CqvInterpolationBase::getWeights(int index) const
{
    return index == 0 || index == 1 ? mWeights[index].get() : nullptr;
}

bool CqvInterpolationBase::computeHorizontalWeights(
    uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection, bool mirrorEdges)
{
    return computeWeights(sourceLength, targetLength, 0, nyquistCorrection, mirrorEdges);
}

bool CqvInterpolationBase::computeVerticalWeights(
    uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection, bool mirrorEdges)
{
    return computeWeights(sourceLength, targetLength, 1, nyquistCorrection, mirrorEdges);
}

float CqvInterpolationBase::getSupport(
    uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection) const
{
    if (!nyquistCorrection || targetLength <= 1 || sourceLength <= 1) return mSupport;
    const float scale = float(targetLength - 1) / float(sourceLength - 1);
    return scale < 1.0f ? mSupport / scale : mSupport;
}

int CqvInterpolationBase::getNeededRadius(const CqvSizeT<int>& sourceSize, const CqvSizeT<int>& targetSize,
    bool nyquistCorrection, bool mirrorEdges) const
{
    if (mirrorEdges) return 0;
    auto length = [](int n) { return uint64_t(std::max(n, 0)); };
    const float vertical
        = getSupport(length(sourceSize.height), length(targetSize.height), nyquistCorrection);
    const float horizontal
        = getSupport(length(sourceSize.width), length(targetSize.width), nyquistCorrection);
    return int(std::ceil(std::max(vertical, horizontal)));
}

bool CqvInterpolationBase::computeWeights(
    uint64_t sourceLength, uint64_t targetLength, int index, bool nyquistCorrection, bool mirrorEdges)
{
    if (sourceLength < 2 || targetLength < 2 || index < 0 || index > 1) return false;
    // Indices are int32 and renderers count rows and columns in int.
    if (sourceLength > uint64_t(INT_MAX) || targetLength > uint64_t(INT_MAX)) return false;
    const int64_t sourceCount = int64_t(sourceLength);
    const float scale = float(targetLength - 1) / float(sourceLength - 1);
    const float stretch = scale < 1.0f ? 1.0f / scale : 1.0f;
    const float support = getSupport(sourceLength, targetLength, nyquistCorrection);
    try {
        // The old table stays usable until the new one is complete.
        auto table = std::make_unique<CqvWeightTable>(targetLength);
        for (uint64_t j = 0; j < targetLength; ++j) {
            // No half-pixel offset: the first and last target samples sit on the first and last
            // source samples.
            const float centre = float(j) / scale;
            const int64_t first = int64_t(std::ceil(centre - support));
            const int64_t last = int64_t(std::floor(centre + support));
            if (first < INT32_MIN || last > INT32_MAX || last - first + 1 > int64_t(UINT32_MAX)) return false;
            CqvContributionList& list = (*table)[j];
            list.resize(uint32_t(std::max<int64_t>(last - first + 1, 0)));
            SqvContribution* contribution = list.data();
            for (int64_t k = first; k <= last; ++k, ++contribution) {
                contribution->index = int32_t(mirrorEdges ? reflect(k, sourceCount) : k);
                contribution->weight = kernelValue((centre - float(k)) / stretch) / stretch;
            }
            if (!normaliseWeights(list.data(), list.getCount())) {
                // Nothing to share out: the nearest source sample carries the target alone.
                list.resize(1);
                list[0].index
                    = int32_t(std::clamp<int64_t>(int64_t(std::floor(centre + 0.5f)), 0, sourceCount - 1));
                list[0].weight = 1.0f;
            }
        }
        mWeights[index] = std::move(table);
    } catch (const std::bad_alloc&) {
        qvDebug("CqvInterpolationBase::computeWeights : Error: Could not allocate the weight table!");
        return false;
    } catch (const std::length_error&) {
        qvDebug("CqvInterpolationBase::computeWeights : Error: Could not allocate the weight table!");
        return false;
    }
    return true;
}

int CqvInterpolationBase::cutWeightsArea(int index, uint64_t sourceLength, uint64_t targetLength)
{
    if (sourceLength < targetLength)
        qvDebug("CqvInterpolationBase::cutWeightsArea : Warning: Applying this method during upscaling can "
                "cause bright horizontal lines in the image.");
    CqvWeightTable* table = index == 0 || index == 1 ? mWeights[index].get() : nullptr;
    if (!table || table->size() != targetLength || sourceLength > uint64_t(INT_MAX)) {
        qvDebug("CqvInterpolationBase::cutWeightsArea : Error: No weight table of these lengths!");
        return 0;
    }
    const int64_t sourceCount = int64_t(sourceLength);
    int64_t largestReach = 0;
    for (CqvContributionList& list : *table) {
        const uint32_t count = list.getCount();
        int64_t reach = reachOf(list, sourceCount);
        if (count > 1) {
            float absolute = 0.0f;
            for (uint32_t i = 0; i < count; ++i) absolute += std::fabs(list[i].weight);
            // single precision, multiplied in this order
            const float threshold = std::trunc(absolute * mCutShare * 10000.0f);
            const uint32_t mid = count / 2;
            float kept = std::fabs(list[mid].weight);
            uint32_t lo = mid;
            uint32_t hi = mid;
            while (std::trunc(kept * 10000.0f) < threshold && lo >= 1 && hi + 1 < count) {
                kept = std::fabs(list[lo - 1].weight) + kept + std::fabs(list[hi + 1].weight);
                --lo;
                ++hi;
            }
            if (std::trunc(kept * 10000.0f) >= threshold && hi - lo + 1 < count) {
                CqvContributionList run;
                run.resize(hi - lo + 1);
                for (uint32_t i = lo; i <= hi; ++i) run[i - lo] = list[i];
                if (!normaliseWeights(run.data(), run.getCount())) {
                    run.resize(1);
                    run[0].index = list[mid].index;
                    run[0].weight = 1.0f;
                }
                list = std::move(run);
                reach = reachOf(list, sourceCount);
            }
        }
        largestReach = std::max(largestReach, reach);
    }
    return int(std::min<int64_t>(largestReach, INT_MAX));
}

// ---- the kernels: the piecewise ones take |x| and compare strictly against their break
// points, so a distance on a break point falls into the outer piece and the radius gives 0.

CqvInterpolateNN::CqvInterpolateNN() : CqvInterpolationBase(0.5f) { }

float CqvInterpolateNN::kernelValue(float x) const
{
    // Not symmetric: a target half-way between two samples takes the lower-indexed one.
    return x > -0.5f && x <= 0.5f ? 1.0f : 0.0f;
}

CqvInterpolateTriangle::CqvInterpolateTriangle() : CqvInterpolationBase(1.0f) { }

float CqvInterpolateTriangle::kernelValue(float x) const
{
    const float a = std::fabs(x);
    return a < 1.0f ? 1.0f - a : 0.0f;
}

CqvInterpolateBell::CqvInterpolateBell() : CqvInterpolationBase(1.5f) { }

float CqvInterpolateBell::kernelValue(float x) const
{
    const float a = std::fabs(x);
    if (a < 0.5f) return 0.75f - x * x;
    if (a < 1.5f) {
        const float d = a - 1.5f;
        return 0.5f * (d * d);
    }
    return 0.0f;
}

CqvInterpolateBSpline::CqvInterpolateBSpline() : CqvInterpolationBase(2.0f) { }

float CqvInterpolateBSpline::kernelValue(float x) const
{
    const float a = std::fabs(x);
    if (a < 1.0f) return 0.5f * a * a * a - x * x + 0.6666667f;
    if (a < 2.0f) {
        const float d = 2.0f - a;
        return d * d * d * 0.16666667f;
    }
    return 0.0f;
}

CqvInterpolateLanczos3::CqvInterpolateLanczos3() : CqvInterpolationBase(3.0f) { }

float CqvInterpolateLanczos3::kernelValue(float x) const
{
    const float a = std::fabs(x);
    if (a == 0.0f) return 1.0f;
    if (a >= 3.0f) return 0.0f;
    const float y = kPi * a;
    return sinc(y / 3.0f) * sinc(y);
}

CqvInterpolateHermite::CqvInterpolateHermite() : CqvInterpolationBase(1.0f) { }

float CqvInterpolateHermite::kernelValue(float x) const
{
    const float a = std::fabs(x);
    return a < 1.0f ? (2.0f * a - 3.0f) * x * x + 1.0f : 0.0f;
}

// Hamming, Hanning, Gaussian and the Blackman kernels test no range: the tables never ask
// beyond the support.
CqvInterpolateHamming::CqvInterpolateHamming() : CqvInterpolationBase(1.0f) { }

float CqvInterpolateHamming::kernelValue(float x) const
{
    return 0.54f + 0.46f * std::cos(kPi * x);
}

CqvInterpolateHanning::CqvInterpolateHanning() : CqvInterpolationBase(1.0f) { }

float CqvInterpolateHanning::kernelValue(float x) const
{
    return 0.5f + 0.5f * std::cos(kPi * x);
}

CqvInterpolateGaussian::CqvInterpolateGaussian() : CqvInterpolationBase(1.0f) { }

float CqvInterpolateGaussian::kernelValue(float x) const
{
    // sqrt(2 / pi)
    return std::exp(-2.0f * x * x) * 0.7978846f;
}

CqvInterpolateBlackmanSinc::CqvInterpolateBlackmanSinc() : CqvInterpolationBase(3.0f) { }

float CqvInterpolateBlackmanSinc::kernelValue(float x) const
{
    if (x == 0.0f) return kWindowAtZero;
    const float y = kPi * x;
    return (0.08f * std::cos(2.0f * y) + 0.5f * std::cos(y) + 0.42f) * sinc(y);
}

// 3.2383 is the third positive zero of J1(pi x).
CqvInterpolateBlackmanBessel::CqvInterpolateBlackmanBessel() : CqvInterpolationBase(3.2383f) { }

float CqvInterpolateBlackmanBessel::kernelValue(float x) const
{
    // J1(pi x) / (2 x) tends to pi / 4 at 0.
    if (x == 0.0f) return kWindowAtZero * kQuarterPi;
    const float y = kPi * x;
    return besselJ1(y) / (2.0f * x) * blackmanWindow(x);
}

// Cubic convolution with a = -0.5.
CqvInterpolateCatrom::CqvInterpolateCatrom() : CqvInterpolationBase(2.0f) { }

float CqvInterpolateCatrom::kernelValue(float x) const
{
    const float a = std::fabs(x);
    if (a < 1.0f) return 1.5f * a * a * a - 2.5f * x * x + 1.0f;
    if (a < 2.0f) return -0.5f * a * a * a + 2.5f * x * x - 4.0f * a + 2.0f;
    return 0.0f;
}

// Mitchell-Netravali with B = C = 1/3.
CqvInterpolateMitchell::CqvInterpolateMitchell() : CqvInterpolationBase(2.0f) { }

float CqvInterpolateMitchell::kernelValue(float x) const
{
    const float a = std::fabs(x);
    if (a < 1.0f) return (7.0f * a * a * a - 12.0f * x * x + 5.3333335f) / 6.0f;
    if (a < 2.0f) return (-2.3333333f * a * a * a + 12.0f * x * x - 20.0f * a + 10.666667f) / 6.0f;
    return 0.0f;
}
