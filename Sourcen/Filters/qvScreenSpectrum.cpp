#include "Filters/qvScreenSpectrum.h"

#include "Filters/qvRenderDFT.h"
#include "Image/qvBitmapT.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// The Hann window spreads the tile's constant term and its slowest gradients over the two bins
// around the origin; nothing there is a screen.
constexpr double kLowestBin = 2.5;
// A screen's peak stands far above the spectrum's median in the band: the modelled screens by
// 40 dB and more, a photograph's own texture seldom by 10 dB. 25 times the median power is 14 dB.
constexpr double kScreenOverBackground = 25.0;
// A screen modulates the picture by more than a hundredth of the sample range: a cosine of
// smaller amplitude is the rounding of a smooth picture or its noise, however lonely its peak.
constexpr double kLeastAmplitude = 0.01;
// Fundamentals of a tenth of the strongest peak's power make that peak their harmonic: small
// dots put nearly as much power into the sums of the screen's two frequencies as into them.
constexpr double kFundamentalShare = 0.1;

// Where a log-parabola through three powers has its top, in bins from the middle one; 0 when
// the middle one is no top.
double offsetBetweenBins(double before, double middle, double after)
{
    if (!(before > 0.0 && middle > 0.0 && after > 0.0)) return 0.0;
    const double a = std::log(before), b = std::log(middle), c = std::log(after);
    const double curvature = a - 2.0 * b + c;
    if (!(curvature < 0.0)) return 0.0;
    return std::clamp(0.5 * (a - c) / curvature, -0.5, 0.5);
}
} // namespace

CqvScreenSpectrum::CqvScreenSpectrum()
    : mPower(size_t(kTile) * kColumns, 0.0),
      mGrey(size_t(kTile) * kTile, 0.0),
      mRows(size_t(kTile) * kColumns)
{
    mLine.resize(kTile);
    mTransformed.resize(kTile);
    // The periodic Hann window: its transform is three bins wide, so a peak's neighbours come
    // from that peak alone.
    double sum = 0.0;
    for (int i = 0; i < kTile; ++i) {
        mWindow[i] = 0.5 - 0.5 * std::cos(2.0 * kPi * i / kTile);
        sum += mWindow[i];
    }
    // A cosine of amplitude a on a bin gives a / 2 times the window's mean over the tile (the
    // transform divides by the length).
    const double mean = sum / kTile;
    mLeastPeak = 0.5 * kLeastAmplitude * mean * mean;
    mLeastPeak *= mLeastPeak;
}

template<class P>
void CqvScreenSpectrum::addTile(const CqvBitmapT<P>& bitmap, int x0, int y0, int channels)
{
    const int used = std::clamp(channels, 1, int(P::channels));
    // The grey in parts of the sample range.
    const double share = 1.0 / (used * double(P::maxValue));
    double mean = 0.0;
    for (int y = 0; y < kTile; ++y) {
        double* grey = mGrey.data() + size_t(y) * kTile;
        const auto line = bitmap.getLineRef(y0 + y);
        const P* row = line.get();
        for (int x = 0; x < kTile; ++x) {
            double sum = 0.0;
            if (row)
                for (int c = 0; c < used; ++c) sum += double(row[x0 + x][c]);
            grey[x] = sum * share;
            mean += grey[x];
        }
    }
    mean /= double(kTile * kTile);
    // Rows: the non-negative horizontal frequencies of the windowed grey without its mean.
    for (int y = 0; y < kTile; ++y) {
        const double* grey = mGrey.data() + size_t(y) * kTile;
        for (int x = 0; x < kTile; ++x) mLine.data()[x] = {(grey[x] - mean) * mWindow[x] * mWindow[y], 0.0};
        CqvRenderDFT::discreteFourierTransform(mLine, mTransformed);
        for (int kx = 0; kx < kColumns; ++kx)
            mRows[size_t(y) * kColumns + size_t(kx)] = mTransformed.data()[kx];
    }
    // Columns: every vertical frequency of each of those.
    for (int kx = 0; kx < kColumns; ++kx) {
        for (int y = 0; y < kTile; ++y) mLine.data()[y] = mRows[size_t(y) * kColumns + size_t(kx)];
        CqvRenderDFT::discreteFourierTransform(mLine, mTransformed);
        for (int ky = 0; ky < kTile; ++ky) {
            const CqvComplexT<double> v = mTransformed.data()[ky];
            mPower[size_t(ky) * kColumns + size_t(kx)] += v.real() * v.real() + v.imag() * v.imag();
        }
    }
    ++mTiles;
}

double CqvScreenSpectrum::power(int kx, int ky) const
{
    kx &= kTile - 1;
    // A real picture's spectrum at (kx, ky) is the mirror of the one at (-kx, -ky).
    if (kx > kTile / 2) {
        kx = kTile - kx;
        ky = -ky;
    }
    ky &= kTile - 1;
    return mPower[size_t(ky) * kColumns + size_t(kx)];
}

bool CqvScreenSpectrum::isLocalMaximum(int kx, int ky) const
{
    const double p = power(kx, ky);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && power(kx + dx, ky + dy) > p) return false;
    return true;
}

CqvScreenSpectrum::SqvPeak CqvScreenSpectrum::peakNear(double fx, double fy) const
{
    const int cx = int(std::lround(fx)), cy = int(std::lround(fy));
    SqvPeak best;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int kx = cx + dx, ky = cy + dy;
            if (std::hypot(double(kx), double(ky)) < kLowestBin) continue;
            const double p = power(kx, ky);
            if (p > best.power && isLocalMaximum(kx, ky)) best = {kx, ky, p};
        }
    return best;
}

void CqvScreenSpectrum::refine(const SqvPeak& peak, double& fx, double& fy) const
{
    const int kx = peak.kx, ky = peak.ky;
    fx = kx + offsetBetweenBins(power(kx - 1, ky), peak.power, power(kx + 1, ky));
    fy = ky + offsetBetweenBins(power(kx, ky - 1), peak.power, power(kx, ky + 1));
}

double CqvScreenSpectrum::findScreen(double lowest, double highest) const
{
    if (mTiles == 0) return 0.0;
    std::vector<double> band;
    band.reserve(size_t(kTile) * kColumns);
    SqvPeak best;
    // Half of the plane: the other half mirrors it. On the columns 0 and 32 the negative
    // vertical frequencies mirror the positive ones.
    for (int ky = -kTile / 2 + 1; ky <= kTile / 2; ++ky)
        for (int kx = 0; kx <= kTile / 2; ++kx) {
            if ((kx == 0 || kx == kTile / 2) && ky <= 0 && !(kx == kTile / 2 && ky == 0)) continue;
            const double r = std::hypot(double(kx), double(ky));
            if (r < kLowestBin) continue;
            const double p = power(kx, ky);
            if (r > lowest && r < highest) band.push_back(p);
            // A peak a bin outside the band may lie inside it between the bins: the caller
            // judges the refined frequency.
            if (r <= lowest - 1.0 || r >= highest + 1.0) continue;
            if (p > best.power && isLocalMaximum(kx, ky)) best = {kx, ky, p};
        }
    if (band.empty() || !(best.power > 0.0)) return 0.0;
    std::nth_element(band.begin(), band.begin() + std::ptrdiff_t(band.size() / 2), band.end());
    const double median = band[band.size() / 2];
    if (best.power < kScreenOverBackground * median || best.power < mLeastPeak * mTiles) return 0.0;

    // The strongest peak may be a harmonic: twice the fundamental, or the sum of the screen's
    // two orthogonal frequencies (a 45 degree screen's 0 degree harmonic, 1.41 times as far
    // out). Where the two orthogonal fundamentals such a peak implies are both there, they are
    // the screen.
    for (int step = 0; step < 2; ++step) {
        double fx = 0.0, fy = 0.0;
        refine(best, fx, fy);
        const double candidates[2][2] = {{fx / 2.0, fy / 2.0}, {(fx + fy) / 2.0, (fy - fx) / 2.0}};
        bool lower = false;
        for (const auto& c : candidates) {
            if (std::hypot(c[0], c[1]) < kLowestBin) continue;
            const SqvPeak along = peakNear(c[0], c[1]), across = peakNear(-c[1], c[0]);
            const double weaker = std::min(along.power, across.power);
            if (weaker >= kFundamentalShare * best.power && weaker >= kScreenOverBackground * median
                && weaker >= mLeastPeak * mTiles) {
                best = along.power >= across.power ? along : across;
                lower = true;
                break;
            }
        }
        if (!lower) break;
    }
    double fx = 0.0, fy = 0.0;
    refine(best, fx, fy);
    return std::hypot(fx, fy);
}

#define QV_SCREEN_SPECTRUM_TILE(Id, T, N, M)                                                                 \
    template void CqvScreenSpectrum::addTile(const CqvBitmapT<CqvPixelT<T, N, M>>&, int, int, int);
QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(QV_SCREEN_SPECTRUM_TILE)
#undef QV_SCREEN_SPECTRUM_TILE
