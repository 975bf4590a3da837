/*
 * Corrects the colours of RGB images by a matrix of percentages with one column for each of six,
 * nine or twelve colour classes. renderBitmap checks formats and sizes, the pass condenses the
 * matrix into an SqvRun, and each row then goes through a fast loop for uniform matrices or a
 * general one. Both loops turn samples into amounts c, m and y (the maximum less red, green and
 * blue), weigh the classes by the unchanged pixel, add the weighted entries and turn the clamped
 * amounts back into samples.
 */
#include "Filters/qvRenderColorMatrix.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using SqvRgba8 = CqvPixelT<unsigned char, 4, 255>;
using SqvRgba16 = CqvPixelT<unsigned short, 4, 65535>;
using SqvRgb16 = CqvPixelT<unsigned short, 3, 65535>;
using SqvGray8 = CqvPixelT<unsigned char, 1, 255>;
using SqvGray16 = CqvPixelT<unsigned short, 1, 65535>;

// Half away from zero, as every correction amount is rounded.
inline long long roundAway(double v)
{
    // The cast cuts towards 0, so the half is added with the sign of the value: 2.5 gives 3 and
    // -2.5 gives -3.
    return v >= 0.0 ? (long long)(v + 0.5) : (long long)(v - 0.5);
}

// Tells how far the amounts of a class stand out from the rest; k runs red, yellow, green, cyan,
// blue, magenta. For c, m, y = 10, 200, 150 red weighs 150 - 10 = 140 and magenta 200 - 150 = 50,
// while the other four come out negative, which the pixel loop treats as not belonging to the
// class.
inline int sixColourWeight(int c, int m, int y, int k)
{
    switch (k) {
    case 0: return std::min(m, y) - c;
    case 1: return y - std::max(c, m);
    case 2: return std::min(c, y) - m;
    case 3: return c - std::max(m, y);
    case 4: return std::min(c, m) - y;
    case 5: return m - std::max(c, y);
    default: return 0;
    }
}

// The twelve-class weight, inline for the pixel loop.
inline int twelveColourWeight(int c, int m, int y, int k)
{
    // Even classes are the six plain hues, lessened by the difference of two amounts; odd classes
    // lie between two neighbours and take twice the smaller of their weights. For 10, 200, 150
    // class 0 (red) has 140 - |200 - 150| = 90, class 11 (between magenta and red) 2 * min(140,
    // 50) = 100, and class 10 (magenta) 50 - |10 - 150| = -90.
    const int red = std::min(m, y) - c, yellow = y - std::max(c, m), green = std::min(c, y) - m;
    const int cyan = c - std::max(m, y), blue = std::min(c, m) - y, magenta = m - std::max(c, y);
    switch (k) {
    case 0: return red - std::abs(m - y);
    case 1: return 2 * std::min(red, yellow);
    case 2: return yellow - std::abs(c - m);
    case 3: return 2 * std::min(green, yellow);
    case 4: return green - std::abs(c - y);
    case 5: return 2 * std::min(green, cyan);
    case 6: return cyan - std::abs(m - y);
    case 7: return 2 * std::min(blue, cyan);
    case 8: return blue - std::abs(c - m);
    case 9: return 2 * std::min(blue, magenta);
    case 10: return magenta - std::abs(c - y);
    case 11: return 2 * std::min(red, magenta);
    default: return 0;
    }
}

// The hue class nearest to the amounts: twice the hue (0 red ... 6 red again) rounded.
inline int centreClassTwelve(int c, int m, int y)
{
    const int v[3] = {c, m, y};
    int hi = 0, lo = 0;
    for (int i = 1; i < 3; ++i) {
        if (v[i] > v[hi]) hi = i;
        if (v[i] < v[lo]) lo = i;
    }
    const int delta = v[hi] - v[lo];
    // A grey has no hue and would divide by 0 below. Class 0 does no harm, since all twelve
    // weights of a grey are 0 and fall under the threshold.
    if (delta == 0) return 0;
    const double d = double(delta);
    double h = 0.0;
    // From here on hi and lo differ, so the third amount decides the place within the segment. For
    // 10, 200, 150 the largest is m and the smallest c, which gives 6 - 50 / 190 = 5.74.
    if (hi == 2)
        h = lo == 0 ? double(y - m) / d : 2.0 - double(y - c) / d;
    else if (hi == 0)
        h = lo == 1 ? 2.0 + double(c - y) / d : 4.0 - double(c - m) / d;
    else
        h = lo == 2 ? 4.0 + double(m - c) / d : 6.0 - double(m - y) / d;
    // 5.74 doubled is 11.47 and gives class 11. A pure red with m equal to y comes out as 12, not
    // 0, so the caller has to wrap the result.
    return int(roundAway(2.0 * h));
}

// Turns an amount back into a sample. Clamping comes before the narrowing cast, so an overshooting
// correction saturates instead of wrapping: with a top of 255 an amount of 300 gives 0 and one of
// -20 gives 255.
template<class S>
inline S fromAmount(long long amount, long long top)
{
    if (amount <= 0) return S(top);
    if (amount >= top) return S(0);
    return S(top - amount);
}
} // namespace

// Classes 0 to 5 are the six colour weights in the order red, green, blue, cyan, magenta, yellow,
// so the columns of a nine-wide matrix do not line up with those of a six-wide one. Classes 6, 7
// and 8 weigh dark, middle and light tones by the mean of the samples.
int CqvRenderColorMatrix::getColorWeightNine(int c, int m, int y, int top, int k)
{
    switch (k) {
    case 0: return sixColourWeight(c, m, y, 0);
    case 1: return sixColourWeight(c, m, y, 2);
    case 2: return sixColourWeight(c, m, y, 4);
    case 3: return sixColourWeight(c, m, y, 3);
    case 4: return sixColourWeight(c, m, y, 5);
    case 5: return sixColourWeight(c, m, y, 1);
    case 6:
    case 7:
    case 8: break;
    default: return 0;
    }
    const int r = top - c, g = top - m, b = top - y;
    const int hi = std::max(r, std::max(g, b)), lo = std::min(r, std::min(g, b));
    const int sum = r + g + b;
    const int q = sum == 0 ? 0 : (hi - lo) / sum;
    const int limit = int(top / 5.0 + 0.5);
    if (q >= limit) return 0;
    const double half = top * 0.5;
    const double mean = top - (double(c) + m + y) / 3.0;
    double w = 0.0;
    // Dark tones fade out linearly up to half, light tones fade in from there, and the middle
    // class is a triangle of half-width u around o, so it overlaps both. A grey of 51 with a top
    // of 255 weighs (1 - 51 / 127.5) * 51 = 30.6, rounded to 31, as dark, (85 - 76) * 51 / 85 =
    // 5.4, rounded to 5, as middle, and 0 as light.
    if (k == 6) {
        if (half > mean) w = (1.0 - mean / half) * (limit - q);
    } else if (k == 7) {
        const int o = top / 2;
        const int u = int(top / 3.0 + 0.5);
        const int a = top - int((double(c) + m + y) / 3.0 + 0.5);
        if (o - u < a && a < o + u) w = double(u - std::abs(a - o)) * (limit - q) / u;
    } else if (mean > top - half) {
        w = (mean - half) / (top - half) * (limit - q);
    }
    return int(roundAway(w));
}

int CqvRenderColorMatrix::getColorWeightTwelve(int c, int m, int y, int k)
{
    // The renderer only asks for its twelve sectors; another index is a caller's mistake.
    if (k < 0 || k > 11) {
        qvDebug("CqvRenderColorMatrix::renderBitmapTwelveT : Error: Unsupported color!");
        return 0;
    }
    return twelveColourWeight(c, m, y, k);
}

CqvRenderColorMatrix::CqvRenderColorMatrix()
{
    setDefaultsApplied(true);
}

CqvRenderColorMatrix::~CqvRenderColorMatrix() = default;

void CqvRenderColorMatrix::reset()
{
    setDefaultsApplied(true);
    // Without a matrix renderBitmap returns false, so setMatrix has to follow a reset.
    mMatrix.clear();
    // The flag is only let go of, not written to; a caller that wants to cancel later runs has to
    // supply it again.
    mCancelFlag = nullptr;
}

void CqvRenderColorMatrix::setMatrix(const Matrix& matrix)
{
    mMatrix = matrix;
}

// Works out once for each pass what the row loops would otherwise test for each pixel: the entries
// as factors, the rows with a non-zero entry for each column, and whether the uniform loop may be
// used. An unsupported width returns before these tables are filled.
CqvRenderColorMatrix::SqvRun CqvRenderColorMatrix::prepare(const Matrix& matrix)
{
    SqvRun run;
    if (matrix.isEmpty()) return run;
    run.width = int(matrix.getWidth());
    const short* cells = matrix.cells();
    const unsigned width = matrix.getWidth(), height = matrix.getHeight();
    // The test for zero covers the whole matrix, even rows past the sixth, which the tables below
    // leave out.
    for (size_t i = 0; i < size_t(width) * height; ++i)
        if (cells[i] != 0) run.allZero = false;
    if (run.width != 6 && run.width != 9 && run.width != 12) return run;
    for (unsigned r = 0; r < 6 && r < height; ++r)
        for (int c = 0; c < run.width; ++c) {
            const short e = cells[c + size_t(width) * r];
            // The cells are percentages: 50 becomes the factor 0.5.
            run.entries[r][c] = e / 100.0;
            if (e != 0) {
                run.columnUsed[c] = true;
                run.rows[c][run.rowCount[c]++] = int(r);
            }
        }
    run.uniform = run.width == 6;
    for (int c = 0; c < run.width; ++c) {
        // Row 0 stands for the whole column. That is valid only while the loop below finds no
        // differing row, so columnEntry may be used only when uniform is true.
        run.columnEntry[c] = run.entries[0][c];
        for (int r = 1; r < 6; ++r)
            if (run.entries[r][c] != run.entries[0][c]) run.uniform = false;
    }
    return run;
}

// The row loops are plain enough to run four or eight pixels at a time; the cheap cost model of
// GCC's -O2 would leave them scalar.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("vect-cost-model=dynamic")
#endif
namespace {
// The six-colour pass when every column holds one value in all six rows (the colour-to-grey
// filter's matrix): each row adds the same rounded amount d, so C, M and Y each grow by 3 d.
// Only two classes can weigh more than 0: the class of the strictly smallest amount (red, green
// or blue) with the middle less the smallest, and that of the strictly largest (cyan, magenta or
// yellow) with the largest less the middle; a tie makes its weight 0, and a weight of 0 adds a
// rounded 0 as a skipped class does. The pixels go through in blocks of separate C, M and Y
// arrays, so that the arithmetic runs several pixels at a time whatever the pixel stride.
constexpr int uniformBlock = 64;

// The amounts C, M, Y of n pixels become their corrected red, green and blue.
__attribute__((always_inline)) inline void uniformSixBlock(
    const CqvRenderColorMatrix::SqvRun& run, int* cs, int* ms, int* ys, int n, int top)
{
    const double eRed = run.columnEntry[0], eYellow = run.columnEntry[1], eGreen = run.columnEntry[2];
    const double eCyan = run.columnEntry[3], eBlue = run.columnEntry[4], eMagenta = run.columnEntry[5];
    for (int i = 0; i < n; ++i) {
        const int c0 = cs[i], m0 = ms[i], y0 = ys[i];
        const int lo = std::min(c0, std::min(m0, y0)), hi = std::max(c0, std::max(m0, y0));
        const int mid = c0 + m0 + y0 - lo - hi;
        const double eLow = c0 == lo ? eRed : (m0 == lo ? eGreen : eBlue);
        const double eHigh = c0 == hi ? eCyan : (m0 == hi ? eMagenta : eYellow);
        // For 10, 200, 150 with 0.1 in the red and magenta columns, low is 140 * 0.1 = 14 and high
        // 50 * 0.1 = 5, so v is 19 and each amount grows by 57. That gives 67, 257 (clamped to
        // 255) and 207, or the samples 188, 0 and 48 of 255.
        const double low = double(mid - lo) * eLow, high = double(hi - mid) * eHigh;
        // Rounds as roundAway does but without a branch. The two classes must be rounded apart, as
        // addClass does it: 0.5 and 0.5 make 2 here, but would make 1 if added first.
        const int v = int(low + std::copysign(0.5, low)) + int(high + std::copysign(0.5, high));
        // From here the arrays hold samples, no longer amounts: red in cs, green in ms, blue in
        // ys. The entries come from short percentages and stay below 328, so 3 * v fits an int
        // even for 16-bit samples.
        cs[i] = top - std::clamp(c0 + 3 * v, 0, top);
        ms[i] = top - std::clamp(m0 + 3 * v, 0, top);
        ys[i] = top - std::clamp(y0 + 3 * v, 0, top);
    }
}

template<class P>
__attribute__((always_inline)) inline void gatherAmounts(const P* in, int* cs, int* ms, int* ys, int n)
{
    constexpr int top = P::maxValue;
    for (int i = 0; i < n; ++i) {
        const auto* p = in[i].data();
        cs[i] = top - int(p[0]);
        ms[i] = top - int(p[1]);
        ys[i] = top - int(p[2]);
    }
}

template<class P>
__attribute__((always_inline)) inline void uniformSixRow(const CqvRenderColorMatrix::SqvRun& run, const P* in, P* out, const unsigned char* mask, int count)
{
    using S = typename P::SampleType;
    int cs[uniformBlock], ms[uniformBlock], ys[uniformBlock];
    for (int first = 0; first < count; first += uniformBlock) {
        const int n = std::min(uniformBlock, count - first);
        // The whole block is copied out of the row before any of it is written, so in and out may
        // be the same row.
        gatherAmounts(in + first, cs, ms, ys, n);
        uniformSixBlock(run, cs, ms, ys, n, P::maxValue);
        for (int i = 0; i < n; ++i) {
            // A pixel with mask 0 is not written, so a separate output keeps what it held there. A
            // fourth sample is left alone in the same way for every pixel.
            if (mask && mask[first + i] == 0) continue;
            S* o = out[first + i].data();
            o[0] = S(cs[i]);
            o[1] = S(ms[i]);
            o[2] = S(ys[i]);
        }
    }
}

// The uniform pass and the grey conversion of renderBitmapGrey in one: the corrected (or, where
// the mask is 0, the original) red, green and blue of each pixel become its grey sample.
template<class P, class G>
__attribute__((always_inline)) inline void uniformSixGreyRow(const CqvRenderColorMatrix::SqvRun& run, const P* in,
    G* out, const unsigned char* mask, int count, double w0, double w1, double w2)
{
    using SOut = typename G::SampleType;
    const double weights[3] = {w0, w1, w2};
    CqvRenderSaturation::SqvFixedWeights fixed;
    // Fixed-point weights are prepared only when input and grey have the same depth. The
    // floating-point branch below gets both maxima and so also covers 65535 to 255.
    if constexpr (G::maxValue == P::maxValue) fixed = CqvRenderSaturation::fixedWeights(weights);
    int cs[uniformBlock], ms[uniformBlock], ys[uniformBlock];
    for (int first = 0; first < count; first += uniformBlock) {
        const int n = std::min(uniformBlock, count - first);
        gatherAmounts(in + first, cs, ms, ys, n);
        uniformSixBlock(run, cs, ms, ys, n, P::maxValue);
        // Unlike in uniformSixRow, masked pixels cannot be passed over, since each one needs a
        // grey sample. The block has already been turned into samples, so the originals go back in
        // as samples too.
        if (mask)
            for (int i = 0; i < n; ++i)
                if (mask[first + i] == 0) {
                    const auto* p = in[first + i].data();
                    cs[i] = int(p[0]);
                    ms[i] = int(p[1]);
                    ys[i] = int(p[2]);
                }
        // Decided once for each block, which keeps a branch out of both pixel loops.
        if (fixed.exact)
            for (int i = 0; i < n; ++i)
                out[first + i][0] = SOut(CqvRenderSaturation::fixedGrey<G::maxValue>(
                    unsigned(cs[i]), unsigned(ms[i]), unsigned(ys[i]), fixed));
        else
            for (int i = 0; i < n; ++i)
                out[first + i][0] = CqvRenderSaturation::weightedGrey<SOut, G::maxValue, P::maxValue>(
                    double(cs[i]), double(ms[i]), double(ys[i]), w0, w1, w2);
    }
}

// The rounded row amounts of one class added to C, M and Y: rows red (M, Y), green (C, Y), blue
// (C, M), cyan, magenta and yellow. Rows with a zero entry add a rounded 0 and are passed over.
inline void addClass(const CqvRenderColorMatrix::SqvRun& run, int cls, int w, long long& c, long long& m, long long& y)
{
    // Indexed by matrix row: row 0 (red) adds to M and Y, row 3 (cyan) to C alone. The rows run
    // red, green, blue, cyan, magenta, yellow, which is not the column order of the six-class
    // matrix.
    static const int toC[6] = {0, 1, 1, 1, 0, 0}, toM[6] = {1, 0, 1, 0, 1, 0}, toY[6] = {1, 1, 0, 0, 0, 1};
    for (int i = 0; i < run.rowCount[cls]; ++i) {
        const int r = run.rows[cls][i];
        // Each row is rounded by itself before it is added: a weight of 140 with an entry of 0.25
        // adds 35 to the amounts of that row.
        const long long d = roundAway(w * run.entries[r][cls]);
        c += toC[r] * d;
        m += toM[r] * d;
        y += toY[r] * d;
    }
}

template<class P>
__attribute__((always_inline)) inline void generalRow(const CqvRenderColorMatrix::SqvRun& run, const P* in, P* out, const unsigned char* mask, int count)
{
    using S = typename P::SampleType;
    constexpr int top = P::maxValue;
    // The sample depth decides the twelve-class threshold, whatever the header declares.
    constexpr int threshold = top == 255 ? 15 : 3840;
    const int width = run.width;
    for (int x = 0; x < count; ++x) {
        if (mask && mask[x] == 0) continue;
        const S* p = in[x].data();
        const int c0 = top - int(p[0]), m0 = top - int(p[1]), y0 = top - int(p[2]);
        // Corrections gather in c, m and y while the weights are taken from c0, m0 and y0, so the
        // order of the classes has no influence on the result.
        long long c = c0, m = m0, y = y0;
        if (width == 12) {
            // Only the nearest class and its two neighbours are tried. For 10, 200, 150 s is 11,
            // so classes 10, 11 and 0 (wrapped from 12) weigh -90, 100 and 90; less the 8-bit
            // threshold of 15, class 11 counts with 85 and class 0 with 75.
            const int s = centreClassTwelve(c0, m0, y0);
            // s is 0 ... 12, so its neighbours wrap by one turn at most.
            for (int k = s - 1; k <= s + 1; ++k) {
                const int cls = k < 0 ? k + 12 : (k >= 12 ? k - 12 : k);
                if (run.rowCount[cls] == 0) continue;
                const int w = twelveColourWeight(c0, m0, y0, cls) - threshold;
                if (w > 0) addClass(run, cls, w, c, m, y);
            }
        } else {
            for (int cls = 0; cls < width; ++cls) {
                if (!run.columnUsed[cls]) continue;
                const int w = width == 6 ? sixColourWeight(c0, m0, y0, cls)
                                         : CqvRenderColorMatrix::getColorWeightNine(c0, m0, y0, top, cls);
                // A zero entry adds a rounded 0, as the skipped entry does.
                if (w > 0) addClass(run, cls, w, c, m, y);
            }
        }
        S* o = out[x].data();
        o[0] = fromAmount<S>(c, top);
        o[1] = fromAmount<S>(m, top);
        o[2] = fromAmount<S>(y, top);
    }
}

// Makes one plain overload for each pixel type. The row loops are forced inline into it and so are
// compiled under its attributes, and the choice between them falls once for each row.
#define QV_COLOR_MATRIX_ROWS(T, N, M)                                                                         \
    QV_TARGET_CLONES void matrixRow(const CqvRenderColorMatrix::SqvRun& run, const CqvPixelT<T, N, M>* in,     \
        CqvPixelT<T, N, M>* out, const unsigned char* mask, int count)                                        \
    {                                                                                                         \
        if (run.uniform)                                                                                      \
            uniformSixRow(run, in, out, mask, count);                                                         \
        else                                                                                                  \
            generalRow(run, in, out, mask, count);                                                            \
    }
QV_COLOR_MATRIX_ROWS(unsigned char, 4, 255)
QV_COLOR_MATRIX_ROWS(unsigned short, 4, 65535)
QV_COLOR_MATRIX_ROWS(unsigned short, 3, 65535)
#undef QV_COLOR_MATRIX_ROWS

#define QV_COLOR_MATRIX_GREY_ROWS(In, Out)                                                                    \
    QV_TARGET_CLONES_WIDE void matrixGreyRow(const CqvRenderColorMatrix::SqvRun& run, const In* in, Out* out,       \
        const unsigned char* mask, int count, double w0, double w1, double w2)                                \
    {                                                                                                         \
        uniformSixGreyRow(run, in, out, mask, count, w0, w1, w2);                                             \
    }
QV_COLOR_MATRIX_GREY_ROWS(SqvRgba8, SqvGray8)
QV_COLOR_MATRIX_GREY_ROWS(SqvRgba16, SqvGray16)
QV_COLOR_MATRIX_GREY_ROWS(SqvRgb16, SqvGray16)
QV_COLOR_MATRIX_GREY_ROWS(SqvRgba16, SqvGray8)
QV_COLOR_MATRIX_GREY_ROWS(SqvRgb16, SqvGray8)
#undef QV_COLOR_MATRIX_GREY_ROWS
} // namespace
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

template<class P>
void CqvRenderColorMatrix::renderRowT(const SqvRun& run, const P* in, P* out, const unsigned char* mask, int count)
{
    matrixRow(run, in, out, mask, count);
}

// Always takes the uniform path, so the caller must make sure that run.uniform is true; matrixRow
// makes that test itself, this one does not. The array weights holds three values, for red, green
// and blue.
template<class P, class G>
void CqvRenderColorMatrix::renderGreyRowT(
    const SqvRun& run, const P* in, G* out, const unsigned char* mask, int count, const double* weights)
{
    matrixGreyRow(run, in, out, mask, count, weights[0], weights[1], weights[2]);
}

template<class P>
bool CqvRenderColorMatrix::renderPassT(
    const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask)
{
    const SqvRun run = prepare(mMatrix);
    if (run.allZero) {
        // A matrix of zeros hands over the input as a whole, whatever the mask says and with any
        // fourth sample, whereas the row loops write three samples of the unmasked pixels.
        if (&output != &input) output = input;
        return true;
    }
    const int width = input.getWidth(), height = input.getHeight();
    if (output.getWidth() < width || output.getHeight() < height) return false;
    // A mask smaller than the image is dropped, as the row loops would read past its end; the
    // whole image is then corrected.
    if (mask && (mask->getWidth() < width || mask->getHeight() < height)) mask = nullptr;
    for (int yRow = 0; yRow < height; ++yRow) {
        // Checked before each row. After a cancel the rows already done stay in the output, so a
        // false return can leave it half corrected.
        if (mCancelFlag && mCancelFlag->load(std::memory_order_relaxed)) return false;
        const P* in = input.getLineRef(yRow).get();
        P* out = output.getLineRef(yRow).get();
        if (!in || !out) return false;
        const MaskPixel* maskRow = mask ? mask->getLineRef(yRow).get() : nullptr;
        // The row loops step through the mask one byte for each pixel, so MaskPixel has to stay a
        // single byte. A missing mask row counts as no mask for that row.
        renderRowT(run, in, out, maskRow ? maskRow->data() : nullptr, width);
    }
    return true;
}

template<class P>
bool CqvRenderColorMatrix::renderBitmapSixT(
    const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask)
{
    // Nine columns are accepted here too; generalRow tells the two apart by the width in the run.
    if (mMatrix.getWidth() != 6 && mMatrix.getWidth() != 9) return false;
    return renderPassT(input, output, mask);
}

template<class P>
bool CqvRenderColorMatrix::renderBitmapTwelveT(
    const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask)
{
    if (mMatrix.getWidth() != 12) return false;
    return renderPassT(input, output, mask);
}

bool CqvRenderColorMatrix::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs[0] || !output) return false;
    // The optional second input is the mask. When the cast yields null, the image is corrected
    // everywhere.
    const CqvBitmapT<MaskPixel>* mask = inputs.size() >= 2 ? CqvBitmapT<MaskPixel>::castFrom(inputs[1]) : nullptr;
    const unsigned width = mMatrix.isEmpty() ? 0u : mMatrix.getWidth();
    if (width != 6 && width != 9 && width != 12) return false;
    const int id = inputs[0]->getPixelTypeId();
    if (id != qvPixelTypeIdRGBA8 && id != qvPixelTypeIdRGBA16 && id != qvPixelTypeIdRGB16) return false;
    return NqvBitmapDispatch::withIdTypedPair(inputs[0], output, false, [&](auto* in, auto* out) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        // The lambda is compiled for each pixel type the dispatcher offers; this test keeps out
        // those for which no row loop exists.
        if constexpr (P::pixelTypeId == qvPixelTypeIdRGBA8 || P::pixelTypeId == qvPixelTypeIdRGBA16
            || P::pixelTypeId == qvPixelTypeIdRGB16) {
            if (out->getWidth() < in->getWidth() || out->getHeight() < in->getHeight()) return false;
            return width == 12 ? renderBitmapTwelveT(*in, *out, mask) : renderBitmapSixT(*in, *out, mask);
        } else {
            return false;
        }
    });
}

// Sends the colour through a bitmap of one pixel, so it gets the same correction as a pixel of an
// 8-bit image. The result is an invalid QColor when a bitmap cannot be made or the render fails,
// which includes a raised cancel flag, and otherwise has full alpha whatever the alpha of the
// input.
QColor CqvRenderColorMatrix::renderColor(const QColor& color, const Matrix& matrix)
{
    using P = CqvPixelT<unsigned char, 4, 255>;
    CqvBitmapT<P> source, target;
    if (!source.createBitmap({1, 1}, EqvColorMode_RGB, 0) || !target.createBitmap({1, 1}, EqvColorMode_RGB, 0))
        return QColor();
    P* s = source.getLineRef(0).get();
    s[0][0] = (unsigned char)color.red();
    s[0][1] = (unsigned char)color.green();
    s[0][2] = (unsigned char)color.blue();
    s[0][3] = 0;
    // The matrix stays set after the call and applies to later renders; an empty one means that
    // the matrix already set is used.
    if (!matrix.isEmpty()) setMatrix(matrix);
    if (!renderBitmap({&source}, &target)) return QColor();
    const P* t = target.getLineRef(0).get();
    return QColor(t[0][0], t[0][1], t[0][2], 255);
}

// The templates are defined in this source, so callers elsewhere can link only to the types
// instantiated here. A further pixel type needs a line below, a matrixRow overload and its ID in
// the tests of renderBitmap.
#define QV_COLOR_MATRIX_INSTANCE(T, N, M)                                                                     \
    template bool CqvRenderColorMatrix::renderBitmapSixT(                                                     \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&, const CqvBitmapT<MaskPixel>*); \
    template bool CqvRenderColorMatrix::renderBitmapTwelveT(                                                  \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&, const CqvBitmapT<MaskPixel>*); \
    template void CqvRenderColorMatrix::renderRowT(                                                           \
        const SqvRun&, const CqvPixelT<T, N, M>*, CqvPixelT<T, N, M>*, const unsigned char*, int);
// These pairs have to match the matrixGreyRow overloads: 8-bit input gives 8-bit grey, 16-bit
// input gives either depth.
template void CqvRenderColorMatrix::renderGreyRowT(const SqvRun&, const SqvRgba8*, SqvGray8*, const unsigned char*, int, const double*);
template void CqvRenderColorMatrix::renderGreyRowT(const SqvRun&, const SqvRgba16*, SqvGray16*, const unsigned char*, int, const double*);
template void CqvRenderColorMatrix::renderGreyRowT(const SqvRun&, const SqvRgb16*, SqvGray16*, const unsigned char*, int, const double*);
template void CqvRenderColorMatrix::renderGreyRowT(const SqvRun&, const SqvRgba16*, SqvGray8*, const unsigned char*, int, const double*);
template void CqvRenderColorMatrix::renderGreyRowT(const SqvRun&, const SqvRgb16*, SqvGray8*, const unsigned char*, int, const double*);
QV_COLOR_MATRIX_INSTANCE(unsigned char, 4, 255)
QV_COLOR_MATRIX_INSTANCE(unsigned short, 4, 65535)
QV_COLOR_MATRIX_INSTANCE(unsigned short, 3, 65535)
#undef QV_COLOR_MATRIX_INSTANCE
