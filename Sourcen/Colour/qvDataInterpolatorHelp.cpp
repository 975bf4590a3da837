/*
 * Fits one output on one grid level by minimising weighted squared data errors plus squared second
 * differences. create() lays out the grid, the data cells and the band storage, setupEquations()
 * adds up the normal equations, and an init call supplies the start values that solve() then
 * improves in place. Only the upper half of the symmetric matrix is stored, so products fetch the
 * lower half from earlier rows. The data must be the same, in the same order, for create() and
 * setupEquations(), because the cells are kept by data index.
 */
#include "Colour/qvDataInterpolatorHelp.h"

#include "Colour/qvDataInterpolatorData.h"
#include "Colour/qvGridLayout.h"

#include <cmath>

bool SqvConjugateGradientWork::reserve(int n)
{
    // The size of residual stands for all four vectors. Growing replaces them, so no contents
    // carry over from a smaller level.
    if (residual.size() >= n) return true;
    residual = CqvRangeVectorT<double>(0, n - 1, true);
    preconditioned = CqvRangeVectorT<double>(0, n - 1, true);
    direction = CqvRangeVectorT<double>(0, n - 1, true);
    product = CqvRangeVectorT<double>(0, n - 1, true);
    return !residual.isNull() && !preconditioned.isNull() && !direction.isNull() && !product.isNull();
}

// Reads n as base-5 digits, each minus 2 being the step along one axis. Index steps 1 and 10 give
// the offsets 0, 1, 2, 9, 10, 11, 20 in this order. The equations use column 0 as the diagonal, so
// offset 0 must come first; it does as long as the index steps grow from axis to axis, since a
// negative step on the highest axis moved then outweighs the lower ones.
int CqvDataInterpolatorHelp::enumerateBandOffsets(int inputDimension, const int* indexStep, int* offsets)
{
    int total = 1;
    for (int e = 0; e < inputDimension; ++e) total *= 5;
    int count = 0;
    for (int n = 0; n < total; ++n) {
        int rest = n;
        int offset = 0;
        int ones = 0;
        int twos = 0;
        for (int e = 0; e < inputDimension; ++e) {
            const int c = rest % 5 - 2;
            rest /= 5;
            offset += c * indexStep[e];
            if (c == 1 || c == -1) ++ones;
            if (c == 2 || c == -2) ++twos;
        }
        const bool neighbour = twos == 0 || (twos == 1 && ones == 0);
        if (neighbour && offset >= 0 && count < kMaxBands) offsets[count++] = offset;
    }
    return count;
}

int CqvDataInterpolatorHelp::column(int offset) const
{
    return offset >= 0 && offset <= mMaxOffset ? mOffsetColumn[offset] : -1;
}

bool CqvDataInterpolatorHelp::create(const CqvDataInterpolatorData& data, int output, int inputDimension,
    const int* resolution, const double* low, const double* high, double smoothingStrength)
{
    mOutput = output;
    mInputDimension = inputDimension;
    double cells = 1.0;
    mBiggestResolution = 0;
    for (int e = 0; e < inputDimension; ++e) {
        mResolution[e] = resolution[e];
        // An axis of two points has no interior cell; it must not divide by zero.
        cells *= qMax(resolution[e] - 2, 1);
        if (resolution[e] > mBiggestResolution) {
            mBiggestResolution = resolution[e];
            mBiggestAxis = e;
        }
        mLow[e] = low[e];
        mHigh[e] = high[e];
        // A resolution of r points spans r - 1 cells, so each axis needs at least 2 points: 5
        // points over 0..1 give a width of 0.25.
        mCellWidth[e] = (high[e] - low[e]) / (resolution[e] - 1);
    }
    mPointCount = int(NqvGridLayout::setIndexSteps(inputDimension, mResolution, mIndexStep));
    mMeanResolution = NqvGridLayout::meanResolution(inputDimension, mResolution);
    NqvGridLayout::setCornerOffsets(inputDimension, mIndexStep, mCornerOffsets);

    // Second differences shrink with the square of the cell width and their squares with its
    // fourth power; this factor keeps the curvature penalty comparable between levels. A 5 by 5
    // grid gives 256 / 9 times the strength.
    const double rsm = std::pow(mMeanResolution - 1.0, 4);
    for (int e = 0; e < inputDimension; ++e) mSmoothingWeight[e] = smoothingStrength * rsm / cells;

    // Each point's cell and multilinear corner weights.
    mCells = CqvRangeVectorT<SqvPointCell>(0, data.count() - 1, false);
    if (data.count() > 0 && mCells.isNull()) return false;
    for (int n = 0; n < data.count(); ++n) {
        double t[4];
        // Position in cell units: the low edge maps to 0, the high edge to resolution - 1.
        for (int e = 0; e < inputDimension; ++e) t[e] = (data[n].input[e] - mLow[e]) / mCellWidth[e];
        NqvGridLayout::cellWeights(
            inputDimension, t, mResolution, mIndexStep, &mCells[n].base, mCells[n].weight);
    }

    mBandCount = enumerateBandOffsets(inputDimension, mIndexStep, mBandOffsets);
    mMaxOffset = 0;
    for (int c = 0; c < mBandCount; ++c) mMaxOffset = qMax(mMaxOffset, mBandOffsets[c]);
    mOffsetColumn = CqvRangeVectorT<int>(0, mMaxOffset, false);
    if (mOffsetColumn.isNull()) return false;
    for (int o = 0; o <= mMaxOffset; ++o) mOffsetColumn[o] = -1;
    // Small grids give two neighbours the same offset; the first column takes every entry of
    // it, the other stays zero.
    for (int c = 0; c < mBandCount; ++c)
        if (mOffsetColumn[mBandOffsets[c]] < 0) mOffsetColumn[mBandOffsets[c]] = c;

    // Row i, column c holds the coefficient between point i and point i + mBandOffsets[c].
    // setupEquations() adds into this storage, so it belongs once after each create().
    mMatrix = CqvRangeMatrixT<double>(0, mPointCount - 1, 0, mBandCount - 1, true);
    mRightSide = CqvRangeVectorT<double>(0, mPointCount - 1, true);
    mSolution = CqvRangeVectorT<double>(0, mPointCount - 1, true);
    mInverseDiagonal = CqvRangeVectorT<double>(0, mPointCount - 1, true);
    return !mMatrix.isNull() && !mRightSide.isNull() && !mSolution.isNull() && !mInverseDiagonal.isNull();
}

// Sets the gradient of the squared-error sum to zero; the factors 2.0 below come from
// differentiating the squares. Each coupling is written once, in the row of the point with the
// lower index.
bool CqvDataInterpolatorHelp::setupEquations(const CqvDataInterpolatorData& data, double valueWidth)
{
    const int bands = mBandCount;
    double* a = mMatrix.data();
    double* b = mRightSide.data();

    // Curvature: the squared second differences along every axis, over complete triples only.
    int stepColumn[4];
    int twoStepColumn[4];
    double k[4];
    for (int e = 0; e < mInputDimension; ++e) {
        stepColumn[e] = column(mIndexStep[e]);
        twoStepColumn[e] = column(2 * mIndexStep[e]);
        k[e] = 2.0 * mSmoothingWeight[e] * valueWidth;
    }
    int coordinates[4] = {};
    for (int i = 0; i < mPointCount; ++i) {
        double* row = a + qint64(i) * bands;
        for (int e = 0; e < mInputDimension; ++e) {
            const int g = coordinates[e];
            const int r = mResolution[e];
            // Point g takes part in up to three triples with the coefficients 1, -2, 1: as the
            // last, the middle and the first point. On an axis of 5 points the diagonal therefore
            // collects 1, 5, 6, 5, 1 times k.
            if (g - 2 >= 0) row[0] += k[e];
            if (g - 1 >= 0 && g + 1 < r) {
                row[0] += 4.0 * k[e];
                row[stepColumn[e]] -= 2.0 * k[e];
            }
            if (g + 2 < r) {
                row[0] += k[e];
                row[stepColumn[e]] -= 2.0 * k[e];
                row[twoStepColumn[e]] += k[e];
            }
        }
        NqvGridLayout::advance(mInputDimension, mResolution, coordinates);
    }

    // Data: each point pulls the interpolated value at its position towards its measurement.
    const int corners = 1 << mInputDimension;
    int pairColumn[kMaxCorners][kMaxCorners];
    // With d > c the offset difference is not negative, so the pair has a column in the row of
    // corner c.
    for (int c = 0; c < corners; ++c)
        for (int d = c + 1; d < corners; ++d)
            pairColumn[c][d] = column(mCornerOffsets[d] - mCornerOffsets[c]);
    for (int n = 0; n < data.count(); ++n) {
        const SqvPointCell& cell = mCells[n];
        const double weight = data[n].weight * data[n].factor;
        const double value = data[n].output[mOutput];
        // For one input with weight 1, corner weights 0.75 and 0.25 and value 10, the right side
        // gains 15 and 5, the diagonals 1.125 and 0.125, and the coupling 0.375.
        for (int c = 0; c < corners; ++c) {
            const int j = cell.base + mCornerOffsets[c];
            const double f = 2.0 * weight * cell.weight[c];
            double* row = a + qint64(j) * bands;
            b[j] += f * value;
            row[0] += f * cell.weight[c];
            for (int d = c + 1; d < corners; ++d) row[pairColumn[c][d]] += f * cell.weight[d];
        }
    }

    double sum = 0.0;
    for (int i = 0; i < mPointCount; ++i) {
        sum += b[i] * b[i];
        const double diagonal = a[qint64(i) * bands];
        mInverseDiagonal[i] = diagonal != 0.0 ? 1.0 / diagonal : 0.0;
    }
    // The floor keeps residualNorm() from dividing by zero when the right side is all zero.
    mRightSideNorm = qMax(std::sqrt(sum), 1e-4);
    return true;
}

void CqvDataInterpolatorHelp::initConstant(double value)
{
    for (int i = 0; i < mPointCount; ++i) mSolution[i] = value;
}

// Maps points by their fraction of each axis, so both levels must cover the same box: point 3 of 9
// lands at 3 / 8 * 4 = 1.5 on a 5-point axis.
void CqvDataInterpolatorHelp::initFromCoarser(const CqvDataInterpolatorHelp& coarser)
{
    const double* old = coarser.mSolution.data();
    int coordinates[4] = {};
    for (int i = 0; i < mPointCount; ++i) {
        double t[4];
        for (int e = 0; e < mInputDimension; ++e)
            t[e] = double(coordinates[e]) / (mResolution[e] - 1) * (coarser.mResolution[e] - 1);
        int base;
        double weight[kMaxCorners];
        NqvGridLayout::cellWeights(
            mInputDimension, t, coarser.mResolution, coarser.mIndexStep, &base, weight);
        double value = 0.0;
        for (int c = 0; c < (1 << mInputDimension); ++c)
            value += weight[c] * old[base + coarser.mCornerOffsets[c]];
        mSolution[i] = value;
        NqvGridLayout::advance(mInputDimension, mResolution, coordinates);
    }
}

// Takes the couplings to later points from row i and, by symmetry, those to earlier points from
// the earlier point's own row. The checks guard only the ends of the arrays. An offset that wraps
// round an axis edge meets a coefficient that setupEquations() never wrote.
template<bool Checked>
double CqvDataInterpolatorHelp::offDiagonal(int i, const double* x) const
{
    const int bands = mBandCount;
    const double* a = mMatrix.data();
    const double* row = a + qint64(i) * bands;
    double s = 0.0;
    for (int c = 1; c < bands; ++c) {
        const int offset = mBandOffsets[c];
        if (!Checked || i + offset < mPointCount) s += row[c] * x[i + offset];
        if (!Checked || i - offset >= 0) s += a[qint64(i - offset) * bands + c] * x[i - offset];
    }
    return s;
}

double CqvDataInterpolatorHelp::rowProduct(int i, const double* x) const
{
    const bool inside = i >= mMaxOffset && i + mMaxOffset < mPointCount;
    return mMatrix.data()[qint64(i) * mBandCount] * x[i]
        + (inside ? offDiagonal<false>(i, x) : offDiagonal<true>(i, x));
}

// Updates in place, so later rows already use the new values of earlier ones; omega above 1
// overshoots each correction.
void CqvDataInterpolatorHelp::relaxSweep(double omega)
{
    double* x = mSolution.data();
    const double* b = mRightSide.data();
    const double* inverseDiagonal = mInverseDiagonal.data();
    const int n = mPointCount;
    const int firstInside = qMin(mMaxOffset, n);
    // A 5 by 5 grid with largest offset 10 has the inside rows 10 to 14. On small grids the middle
    // range is empty and the checked loops cover every row.
    const int endInside = qMax(firstInside, n - mMaxOffset);
    auto update = [&](int i, double s) {
        // A row without any equation keeps its value.
        if (inverseDiagonal[i] != 0.0) x[i] += omega * ((b[i] - s) * inverseDiagonal[i] - x[i]);
    };
    for (int i = 0; i < firstInside; ++i) update(i, offDiagonal<true>(i, x));
    for (int i = firstInside; i < endInside; ++i) update(i, offDiagonal<false>(i, x));
    for (int i = endInside; i < n; ++i) update(i, offDiagonal<true>(i, x));
}

double CqvDataInterpolatorHelp::residualNorm() const
{
    const double* x = mSolution.data();
    const double* b = mRightSide.data();
    double sum = 0.0;
    for (int i = 0; i < mPointCount; ++i) {
        const double r = b[i] - rowProduct(i, x);
        sum += r * r;
    }
    return std::sqrt(sum) / mRightSideNorm;
}

int CqvDataInterpolatorHelp::conjugateGradient(
    int start, int stride, int count, int maxIterations, double tolerance, SqvConjugateGradientWork& work)
{
    if (!work.reserve(mPointCount) || stride < 1 || start < 0) return 0;
    // Trims the count to rows that exist: start 1, stride 3 and 10 points leave the rows 1, 4 and
    // 7.
    count = qMin(count, (mPointCount - start + stride - 1) / stride);
    double* x = mSolution.data();
    const double* b = mRightSide.data();
    const double* diagonal = mMatrix.data();
    double* r = work.residual.data();
    double* z = work.preconditioned.data();
    double* p = work.direction.data();
    double* q = work.product.data();
    const int bands = mBandCount;
    auto precondition = [&](int i) {
        const double d = diagonal[qint64(i) * bands];
        z[i] = d != 0.0 ? r[i] / d : r[i];
    };

    // The direction is zero outside the rows worked on, so those rows stay as they are.
    for (int i = 0; i < mPointCount; ++i) p[i] = 0.0;
    double bSquared = 0.0;
    double rSquared = 0.0;
    double rz = 0.0;
    for (int k = 0, i = start; k < count; ++k, i += stride) {
        // The product uses all of x, so the fixed rows enter the starting residual here and need
        // no further handling.
        r[i] = b[i] - rowProduct(i, x);
        precondition(i);
        p[i] = z[i];
        bSquared += b[i] * b[i];
        rSquared += r[i] * r[i];
        rz += r[i] * z[i];
    }
    const double bNorm = bSquared > 0.0 ? std::sqrt(bSquared) : 1.0;
    int iteration = 0;
    for (; iteration < maxIterations && std::sqrt(rSquared) / bNorm > tolerance; ++iteration) {
        double pq = 0.0;
        for (int k = 0, i = start; k < count; ++k, i += stride) {
            q[i] = rowProduct(i, p);
            pq += p[i] * q[i];
        }
        // Without a usable product along the direction the step length would divide by zero; 0.5
        // stands in.
        const double alpha = pq != 0.0 ? rz / pq : 0.5;
        double rzNew = 0.0;
        rSquared = 0.0;
        for (int k = 0, i = start; k < count; ++k, i += stride) {
            x[i] += alpha * p[i];
            // The residual is carried forward rather than recomputed, which leaves one matrix
            // product per iteration.
            r[i] -= alpha * q[i];
            precondition(i);
            rzNew += r[i] * z[i];
            rSquared += r[i] * r[i];
        }
        const double beta = rz != 0.0 ? rzNew / rz : 0.0;
        rz = rzNew;
        for (int k = 0, i = start; k < count; ++k, i += stride) p[i] = z[i] + beta * p[i];
    }
    return iteration;
}

// Small levels go to the conjugate gradient, larger ones to relaxation sweeps. True says that the
// work was done, not that the tolerance was reached: a stall or the sweep limit also ends it.
bool CqvDataInterpolatorHelp::solve(double tolerance, SqvConjugateGradientWork& work)
{
    mIterations = 0;
    if (mBiggestResolution <= 4) {
        // conjugateGradient() also returns 0 when it gets no work vectors, so the failure has to
        // be caught here.
        if (!work.reserve(mPointCount)) return false;
        mIterations = conjugateGradient(0, 1, mPointCount, 10 * mPointCount, tolerance, work);
        return true;
    }
    double previous = residualNorm();
    double omega = 1.0;
    for (int iteration = 0; iteration < 500; ++iteration) {
        relaxSweep(omega);
        ++mIterations;
        const double r = residualNorm();
        const double rate = r / previous;
        previous = r;
        // Slow convergence raises omega: a rate of 0.84 gives 1.2. As the rate stays below 1,
        // omega stays below 1.43 and so under 2, where over-relaxation stops converging.
        if (rate > 0.7 && rate < 1.0) omega = rate / 0.7;
        if (tolerance > r || (rate > 0.98 && rate <= 1.0)) break;
    }
    return true;
}
