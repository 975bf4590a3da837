#pragma once

#include "Colour/qvRangeMatrixT.h"
#include "Colour/qvRangeVectorT.h"

class CqvDataInterpolatorData;

// The work vectors of the conjugate gradient, owned by one fit and grown to its largest level.
struct SqvConjugateGradientWork
{
    CqvRangeVectorT<double> residual;
    CqvRangeVectorT<double> preconditioned;
    CqvRangeVectorT<double> direction;
    CqvRangeVectorT<double> product;
    // False when they could not be grown to n rows.
    bool reserve(int n);
};

// One resolution level of the fit of one output: the smoothed least-squares problem on the
// level's grid, kept as banded symmetric normal equations, and its solution.
class CqvDataInterpolatorHelp
{
public:
    // Band columns for four inputs: 81 neighbours of the 3^4 block plus 8 two-step ones, of
    // which the half with non-negative offsets is stored.
    static constexpr int kMaxBands = 45;
    static constexpr int kMaxCorners = 16;

    CqvDataInterpolatorHelp() = default;
    virtual ~CqvDataInterpolatorHelp() = default;

    // The non-negative grid-index offsets of the neighbours in the equations (all of the 3^d
    // block, plus two steps along one axis), in their band-column order; returns how many.
    static int enumerateBandOffsets(int inputDimension, const int* indexStep, int* offsets);

    // Lays out the level and places every data point in its cell. smoothingStrength is the
    // table's factor times the caller's smoothness. False when memory runs out.
    bool create(const CqvDataInterpolatorData& data, int output, int inputDimension, const int* resolution,
        const double* low, const double* high, double smoothingStrength);
    // Builds the normal equations; valueWidth scales the curvature weight with the output range.
    bool setupEquations(const CqvDataInterpolatorData& data, double valueWidth);
    void initConstant(double value);
    // Starts from the multilinear interpolation of a coarser level's solution.
    void initFromCoarser(const CqvDataInterpolatorHelp& coarser);
    bool solve(double tolerance, SqvConjugateGradientWork& work);
    void relaxSweep(double omega);
    // |b - A·x| / |b|.
    double residualNorm() const;
    // Jacobi-preconditioned conjugate gradient on the rows start, start + stride, ... (count of
    // them), the other rows held fixed; returns the iterations done.
    int conjugateGradient(int start, int stride, int count, int maxIterations, double tolerance,
        SqvConjugateGradientWork& work);

    int pointCount() const { return mPointCount; }
    int bandCount() const { return mBandCount; }
    int biggestResolution() const { return mBiggestResolution; }
    double smoothingWeight() const { return mSmoothingWeight[0]; }
    const double* solution() const { return mSolution.data(); }
    int iterations() const { return mIterations; }

private:
    struct SqvPointCell
    {
        int base;
        double weight[kMaxCorners];
    };

    // Σ over the off-diagonal bands of row i of A·x; checked for rows near either end.
    template<bool Checked>
    double offDiagonal(int i, const double* x) const;
    double rowProduct(int i, const double* x) const;
    int column(int offset) const;

    int mOutput = 0;
    int mInputDimension = 0;
    double mSmoothingWeight[8] = {};
    int mResolution[4] = {};
    int mBiggestResolution = 0;
    int mBiggestAxis = 0;
    double mMeanResolution = 0.0;
    int mPointCount = 0;
    double mLow[4] = {};
    double mHigh[4] = {};
    double mCellWidth[4] = {};
    int mIndexStep[4] = {};
    int mCornerOffsets[kMaxCorners] = {};
    CqvRangeVectorT<SqvPointCell> mCells;
    int mBandCount = 0;
    int mBandOffsets[kMaxBands] = {};
    // The largest band offset: rows at least this far from both ends need no bounds checks.
    int mMaxOffset = 0;
    // offset → band column (-1 for offsets outside the band).
    CqvRangeVectorT<int> mOffsetColumn;
    CqvRangeMatrixT<double> mMatrix;
    CqvRangeVectorT<double> mRightSide;
    CqvRangeVectorT<double> mSolution;
    // 1 / A[i][i], 0 for a row without equations (left as it is).
    CqvRangeVectorT<double> mInverseDiagonal;
    double mRightSideNorm = 1e-4;
    int mIterations = 0;
};
