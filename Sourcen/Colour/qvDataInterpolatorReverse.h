#pragma once

#include "Colour/qvScatterPoint.h"

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

class CqvDataInterpolator;
class CqvDataInterpolatorGrid;

// The reverse lookup of a fitted grid of equal input and output dimensions: the grid is read as
// a piecewise-linear function over the simplices of its cells, each of which inverts exactly.
// Keeps, between calls, output bins over the grid's cells, per-output sorted lists of its
// points and a cache of cells with their prepared linear systems. Built on the first lookup;
// the owner drops it whenever the grid changes. Not re-entrant.
class CqvDataInterpolatorReverse
{
public:
    static constexpr int kBuckets = 39679;
    static constexpr int kBlockEntries = 512;
    static constexpr int kBlocks = 10;
    static constexpr qint32 kClipped = 0x8000;

    explicit CqvDataInterpolatorReverse(CqvDataInterpolator& owner);
    ~CqvDataInterpolatorReverse();
    CqvDataInterpolatorReverse(const CqvDataInterpolatorReverse&) = delete;
    CqvDataInterpolatorReverse& operator=(const CqvDataInterpolatorReverse&) = delete;

    // See CqvDataInterpolator::reverseInterpolate.
    qint32 run(int flags, int maxSolutions, CqvScatterPoint* results);

    // The cells that the cache could not hold at once in the searches so far (for tests).
    int cacheRestarts() const { return mCacheRestarts; }

private:
    static constexpr int kMaxDimension = 4;
    static constexpr int kMaxCorners = 1 << kMaxDimension;

    // A simplex of the unit cube whose vertices are corners with nested axis sets.
    struct SqvSimplex
    {
        int k = 0;
        int corners[kMaxDimension + 1] = {};
        // Per axis: the simplex coordinate (1..k) that moves it, 0 held at 0, -1 held at 1.
        int axisGroup[kMaxDimension] = {};
        // Axes held at 0: the simplex belongs to the neighbour below unless the cell lies on
        // the grid's lower edge there.
        int heldZeroMask = 0;
    };
    struct SqvCell;
    struct SqvCandidate
    {
        SqvCell* cell;
        double key;
    };
    enum EqvMode { Exact, Nearest };

    bool build();
    void buildSimplices();
    void buildBins();
    void buildSortedLists();
    int binOf(const double* output) const;

    SqvCell* acquire(int base);
    void fillCell(SqvCell* cell, int base);
    void touch(SqvCell* cell);
    void release(std::vector<SqvCandidate>& cells);
    // The prepared system of simplex s of dimension k in the cell, null when degenerate.
    const double* system(SqvCell* cell, int k, int s);

    // Whether the target lies within the box of the cell's corner outputs.
    bool boxHolds(int base) const;
    void search(EqvMode mode, const std::vector<int>& cells);
    void walk(EqvMode mode, std::vector<SqvCandidate>& cells);
    // True when the result array is full.
    bool exactStep(SqvCell* cell, int s);
    void nearestStep(SqvCell* cell, int k, int s);
    // Simplex coordinates τ1 ≥ … ≥ τk within 0..1 (with slack), clamped in place.
    static bool acceptCoordinates(double* tau, int k);
    void inputOf(const SqvCell* cell, const SqvSimplex& simplex, const double* tau, double* input) const;
    int nearestGridPoint();
    void nextStamp();

    CqvDataInterpolator& mOwner;
    CqvDataInterpolatorGrid& mGrid;
    int mDimension = 0;
    bool mBuilt = false;

    std::vector<SqvSimplex> mSimplices[kMaxDimension + 1];

    int mBinsPerAxis[kMaxDimension] = {};
    double mBinLow[kMaxDimension] = {};
    double mBinWidth[kMaxDimension] = {};
    std::vector<std::vector<int>> mBins;
    // Per cell base point, the low and high of each output over its corners (the corner values
    // are floats, so the box is exact).
    std::vector<float> mCellBoxes;

    std::vector<int> mSorted[kMaxDimension];
    // The values the lists are sorted by, side by side, so that walking a list reads in order.
    std::vector<double> mSortedValues[kMaxDimension];
    // Points whose full distance this search has taken carry its generation.
    std::vector<qint32> mVisitGeneration;
    qint32 mGeneration = 0;

    std::unique_ptr<SqvCell[]> mBlocks[kBlocks];
    std::vector<SqvCell*> mBuckets;
    SqvCell* mOldest = nullptr;
    SqvCell* mNewest = nullptr;
    int mCacheRestarts = 0;

    qint32 mStamp = 0;

    // The search record.
    int mMaxSolutions = 0;
    int mFound = 0;
    double mBest = 1e38;
    double mTarget[kMaxDimension] = {};
    CqvScatterPoint* mResults = nullptr;
};
