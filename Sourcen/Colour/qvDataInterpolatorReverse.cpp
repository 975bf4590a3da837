/*
 * Looks up inputs whose interpolated output equals a target, or comes nearest to it. Every grid
 * cell is split into simplices on which the function is linear, so each candidate is a small
 * linear system. run() builds the tables on first use, searches the cells listed in the target's
 * output bin and, if allowed, falls back to the cells around the nearest grid point. search()
 * collects cells through a cache with recency order, and walk() solves them. Target, best distance
 * and results are members and the visit stamps live in the grid, so lookups on one grid must not
 * overlap.
 */
#include "Colour/qvDataInterpolatorReverse.h"

#include "Colour/qvDataInterpolator.h"
#include "Colour/qvNumerics.h"

#include <algorithm>
#include <climits>
#include <cmath>

// A cache entry holding one grid cell's corner values, its bounding sphere in output space and the
// linear systems solved on it so far.
struct CqvDataInterpolatorReverse::SqvCell
{
    // Grid index of the cell's lowest corner; -1 while the entry has never been filled and so
    // hangs in no bucket.
    int base = -1;
    // Number of holds by a running search; acquire() reuses an entry only at 0.
    int users = 0;
    // Neighbours in the recency list, which holds every entry at all times, filled or not.
    SqvCell* older = nullptr;
    SqvCell* newer = nullptr;
    SqvCell* bucketNext = nullptr;
    double output[kMaxCorners][kMaxDimension] = {};
    double baseInput[kMaxDimension] = {};
    // Axes along which the cell's base lies on the grid's lower edge.
    int lowerMask = 0;
    // Sphere round all corner outputs. Interpolation on a simplex stays within the hull of its
    // corners, so nothing the cell can produce lies outside it.
    double centre[kMaxDimension] = {};
    double radius = 0.0;
    double radiusSquared = 0.0;
    // Per simplex dimension: the prepared systems one after the other, their states (0 not
    // prepared, 1 ready, 2 degenerate) and, for the full dimension, the LU pivots.
    std::vector<double> systems[kMaxDimension + 1];
    std::vector<signed char> states[kMaxDimension + 1];
    std::vector<int> pivots;
};

namespace {
// Rounding slack for the order and the lower limit of simplex coordinates; kUpperLimit does the
// same at 1.
constexpr double kOrderSlack = 1e-10;
constexpr double kUpperLimit = 1.0000000001;
// Exact solutions that differ by no more than this on every input axis count as one.
constexpr double kDuplicate = 2e-10;
// Share of the grid's output scale below which a clipped result is tried again as an exact one.
constexpr double kClipRetry = 0.002;

// Row pointers over a row-major block, as the solvers take them.
struct SqvRows
{
    double* rows[4];
    SqvRows(double* block, int columns)
    {
        for (int r = 0; r < 4; ++r) rows[r] = block + r * columns;
    }
};
} // namespace

CqvDataInterpolatorReverse::CqvDataInterpolatorReverse(CqvDataInterpolator& owner)
    : mOwner(owner), mGrid(owner.grid())
{ }

// Defined here because destroying the blocks needs the complete SqvCell type.
CqvDataInterpolatorReverse::~CqvDataInterpolatorReverse() = default;

// ---------------------------------------------------------------------------------------------
// Tables built once

bool CqvDataInterpolatorReverse::build()
{
    // The tables copy grid values and are built once, so they hold only while the grid's values
    // stay as they are.
    if (mBuilt) return true;
    mDimension = mGrid.inputDimension;
    // Stamps an earlier lookup of the same grid left behind would hide cells from this one.
    for (int i = 0; i < mGrid.pointCount; ++i) mGrid.setStamp(i, 0);
    buildSimplices();
    buildBins();
    buildSortedLists();
    for (auto& block : mBlocks) block.reset(new SqvCell[kBlockEntries]);
    mBuckets.assign(kBuckets, nullptr);
    // Every entry starts free on the recency list, oldest first.
    SqvCell* previous = nullptr;
    for (auto& block : mBlocks) {
        for (int i = 0; i < kBlockEntries; ++i) {
            SqvCell* cell = &block[i];
            cell->older = previous;
            if (previous) previous->newer = cell;
            else mOldest = cell;
            previous = cell;
        }
    }
    mNewest = previous;
    mBuilt = true;
    return true;
}

// Corner sets are bit masks, and a chain of k + 1 nested sets spans a simplex of dimension k. For
// two inputs this gives 4 vertices, 5 edges (0-1, 0-2, 0-3, 1-3, 2-3) and 2 triangles (0-1-3,
// 0-2-3). Lower-dimensional pieces are kept too, since the nearest search works on them.
void CqvDataInterpolatorReverse::buildSimplices()
{
    const int n = mDimension;
    const int full = (1 << n) - 1;
    // Chains c0 ⊊ c1 ⊊ … ⊊ ck of corner sets, extended one set at a time.
    struct Chain
    {
        int corners[kMaxDimension + 1];
        int length;
    };
    std::vector<Chain> chains;
    for (int c = 0; c <= full; ++c) chains.push_back({{c}, 1});
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // A copy, because push_back may move the list while it is being walked. The loop also
        // reaches the chains appended here, which is how they grow to full length.
        const Chain chain = chains[i];
        const int last = chain.corners[chain.length - 1];
        for (int c = 0; c <= full; ++c) {
            if (c == last || (c & last) != last) continue;
            Chain longer = chain;
            longer.corners[longer.length++] = c;
            chains.push_back(longer);
        }
    }
    for (const Chain& chain : chains) {
        SqvSimplex simplex;
        simplex.k = chain.length - 1;
        for (int j = 0; j < chain.length; ++j) simplex.corners[j] = chain.corners[j];
        // Tells for each axis what sets its position in the cell: -1 holds it at 1, 0 holds it at
        // 0, and j makes it follow coordinate τj. In the chain 0-1-3, axis 0 follows τ1 and axis 1
        // follows τ2.
        for (int e = 0; e < n; ++e) {
            const int bit = 1 << e;
            if (chain.corners[0] & bit) {
                simplex.axisGroup[e] = -1;
            } else if (!(chain.corners[simplex.k] & bit)) {
                simplex.axisGroup[e] = 0;
                simplex.heldZeroMask |= bit;
            } else {
                // Later sets contain the earlier ones, so the first set with the axis is the one
                // that brings it in.
                for (int j = 1; j <= simplex.k; ++j)
                    if (chain.corners[j] & bit) {
                        simplex.axisGroup[e] = j;
                        break;
                    }
            }
        }
        mSimplices[simplex.k].push_back(simplex);
    }
}

// Divides the output space into bins and enters each cell in every bin its output box touches. A
// lookup then needs only the bin of its target.
void CqvDataInterpolatorReverse::buildBins()
{
    const int n = mDimension;
    double gridMin[kMaxDimension], gridMax[kMaxDimension];
    mGrid.outputRange(gridMin, gridMax);
    const int bins = qMax(4, int(mGrid.meanResolution) + 1);
    int total = 1;
    for (int o = 0; o < n; ++o) {
        // The bins cover the grid's own values as well as the owner's value range, whichever
        // reaches further.
        const double valueLow = mOwner.valueLow(o);
        const double low = qMin(gridMin[o], valueLow);
        const double high = qMax(gridMax[o], valueLow + mOwner.valueWidth(o));
        const double extent = high - low;
        // Leaves a tenth of the extent free on both sides: values 0..10 in 10 bins start at -1
        // with width 1.2 and end at 11.
        mBinLow[o] = low - 0.1 * extent;
        // An output without extent has nothing to tell cells apart: one bin of any width.
        mBinsPerAxis[o] = extent > 0.0 ? bins : 1;
        mBinWidth[o] = extent > 0.0 ? 1.2 * extent / bins : 1.0;
        if (!(extent > 0.0)) mBinLow[o] = low - 0.5;
        total *= mBinsPerAxis[o];
    }
    mBins.assign(size_t(total), {});
    // Has room for every grid point, so a cell's base indexes its box directly; points that start
    // no cell leave theirs unused.
    mCellBoxes.assign(size_t(mGrid.pointCount) * size_t(2 * n), 0.0f);

    int coordinates[kMaxDimension] = {};
    for (int point = 0; point < mGrid.pointCount; ++point) {
        bool isCell = true;
        // A point on the upper edge of some axis has no neighbour above it and so starts no cell.
        for (int e = 0; e < n; ++e) isCell = isCell && coordinates[e] < mGrid.resolution[e] - 1;
        if (isCell) {
            int from[kMaxDimension], to[kMaxDimension];
            for (int o = 0; o < n; ++o) {
                double lo = 1e300, hi = -1e300;
                for (int c = 0; c < (1 << n); ++c) {
                    const double v = mGrid.values(point + mGrid.cornerOffsets[c])[o];
                    lo = qMin(lo, v);
                    hi = qMax(hi, v);
                }
                float* box = &mCellBoxes[size_t(point) * size_t(2 * n)];
                // The corner values were floats to begin with, so the cast back loses nothing.
                box[2 * o] = float(lo);
                box[2 * o + 1] = float(hi);
                from[o] = qBound(0, int(std::floor((lo - mBinLow[o]) / mBinWidth[o])), mBinsPerAxis[o] - 1);
                to[o] = qBound(0, int(std::floor((hi - mBinLow[o]) / mBinWidth[o])), mBinsPerAxis[o] - 1);
            }
            int bin[kMaxDimension];
            std::copy(from, from + n, bin);
            for (;;) {
                int index = 0;
                // Output 0 varies fastest, and binOf() must number the bins the same way: with 5
                // bins per output, bin (2, 3) is 3 * 5 + 2 = 17.
                for (int o = n - 1; o >= 0; --o) index = index * mBinsPerAxis[o] + bin[o];
                mBins[size_t(index)].push_back(point);
                int o = 0;
                // Counts through all bins between from and to like an odometer: an output past its
                // end starts again and carries into the next one.
                while (o < n && ++bin[o] > to[o]) {
                    bin[o] = from[o];
                    ++o;
                }
                if (o == n) break;
            }
        }
        // Moves the coordinates along with the point index, axis 0 fastest.
        for (int e = 0; e < n && ++coordinates[e] == mGrid.resolution[e]; ++e) coordinates[e] = 0;
    }
}

// Orders all grid points by each output for nearestGridPoint(). The values are stored again in
// sorted order so that the binary search runs over one plain array. The stable sort leaves equal
// values in index order, which makes ties repeatable.
void CqvDataInterpolatorReverse::buildSortedLists()
{
    for (int o = 0; o < mDimension; ++o) {
        std::vector<int>& list = mSorted[o];
        list.resize(size_t(mGrid.pointCount));
        for (int i = 0; i < mGrid.pointCount; ++i) list[size_t(i)] = i;
        std::stable_sort(list.begin(), list.end(),
            [this, o](int a, int b) { return mGrid.values(a)[o] < mGrid.values(b)[o]; });
        mSortedValues[o].resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) mSortedValues[o][i] = mGrid.values(list[i])[o];
    }
    mVisitGeneration.assign(size_t(mGrid.pointCount), 0);
}

// Returns -1 for an output outside the bins; the negated comparison also sends a NaN there.
int CqvDataInterpolatorReverse::binOf(const double* output) const
{
    int index = 0;
    for (int o = mDimension - 1; o >= 0; --o) {
        const double t = std::floor((output[o] - mBinLow[o]) / mBinWidth[o]);
        if (!(t >= 0.0) || t >= mBinsPerAxis[o]) return -1;
        index = index * mBinsPerAxis[o] + int(t);
    }
    return index;
}

// ---------------------------------------------------------------------------------------------
// Cell cache

void CqvDataInterpolatorReverse::touch(SqvCell* cell)
{
    // The newest entry is dealt with here, so below cell->newer is never null.
    if (cell == mNewest) return;
    if (cell->older) cell->older->newer = cell->newer;
    else mOldest = cell->newer;
    cell->newer->older = cell->older;
    cell->older = mNewest;
    cell->newer = nullptr;
    mNewest->newer = cell;
    mNewest = cell;
}

// Returns the entry for a cell with one more hold on it, which the caller must give back. A cell
// not in the cache takes over the least recently used entry without holds. The result is null when
// every entry is held.
CqvDataInterpolatorReverse::SqvCell* CqvDataInterpolatorReverse::acquire(int base)
{
    // A reference to the chain head, since unlinking the reused entry below may change this very
    // head.
    SqvCell*& bucket = mBuckets[size_t(base % kBuckets)];
    for (SqvCell* cell = bucket; cell; cell = cell->bucketNext) {
        if (cell->base == base) {
            touch(cell);
            ++cell->users;
            return cell;
        }
    }
    SqvCell* cell = mOldest;
    while (cell && cell->users > 0) cell = cell->newer;
    if (!cell) return nullptr;
    // Must come before fillCell(), which overwrites the base that leads to the old bucket.
    if (cell->base >= 0) {
        SqvCell** link = &mBuckets[size_t(cell->base % kBuckets)];
        while (*link != cell) link = &(*link)->bucketNext;
        *link = cell->bucketNext;
    }
    fillCell(cell, base);
    cell->bucketNext = bucket;
    bucket = cell;
    touch(cell);
    cell->users = 1;
    return cell;
}

void CqvDataInterpolatorReverse::fillCell(SqvCell* cell, int base)
{
    const int n = mDimension;
    cell->base = base;
    cell->lowerMask = 0;
    int rest = base;
    // Peels off the axis with the largest step first: with steps 1 and 5, base 13 gives 2 on axis
    // 1 and 3 on axis 0.
    for (int e = n - 1; e >= 0; --e) {
        const int coordinate = rest / mGrid.indexStep[e];
        rest -= coordinate * mGrid.indexStep[e];
        cell->baseInput[e] = mGrid.low[e] + coordinate * mGrid.cellWidth[e];
        if (coordinate == 0) cell->lowerMask |= 1 << e;
    }
    double lo[kMaxDimension], hi[kMaxDimension];
    for (int o = 0; o < n; ++o) {
        lo[o] = 1e300;
        hi[o] = -1e300;
    }
    for (int c = 0; c < (1 << n); ++c) {
        const float* v = mGrid.values(base + mGrid.cornerOffsets[c]);
        for (int o = 0; o < n; ++o) {
            cell->output[c][o] = v[o];
            lo[o] = qMin(lo[o], double(v[o]));
            hi[o] = qMax(hi[o], double(v[o]));
        }
    }
    for (int o = 0; o < n; ++o) cell->centre[o] = 0.5 * (lo[o] + hi[o]);
    double r2 = 0.0;
    for (int c = 0; c < (1 << n); ++c) {
        double d2 = 0.0;
        for (int o = 0; o < n; ++o) d2 += (cell->output[c][o] - cell->centre[o]) * (cell->output[c][o] - cell->centre[o]);
        r2 = qMax(r2, d2);
    }
    // A hair wider, so that a target on a corner is never lost to rounding of the sphere.
    cell->radiusSquared = r2 * (1.0 + 1e-12) + 1e-24;
    cell->radius = std::sqrt(cell->radiusSquared);
    // Systems of the previous cell must not survive; empty states make system() set them up anew.
    for (int k = 0; k <= n; ++k) {
        cell->systems[k].clear();
        cell->states[k].clear();
    }
    cell->pivots.clear();
}

void CqvDataInterpolatorReverse::release(std::vector<SqvCandidate>& cells)
{
    for (SqvCandidate& candidate : cells) --candidate.cell->users;
    cells.clear();
}

// Prepares the system of one simplex at its first use and remembers the outcome, so a degenerate
// one is not tried again. The block stays valid until the entry is filled for another cell,
// because the storage for all simplices of dimension k is sized in one go.
const double* CqvDataInterpolatorReverse::system(SqvCell* cell, int k, int s)
{
    const int n = mDimension;
    const bool square = k == n;
    // The full dimension needs only its square matrix. Below it the block holds U (n by k), the k
    // singular values and V (k by k): 6 + 2 + 4 = 12 numbers for n = 3 and k = 2.
    const int stride = square ? n * n : n * k + k + k * k;
    if (cell->states[k].empty()) {
        cell->states[k].assign(mSimplices[k].size(), 0);
        cell->systems[k].assign(mSimplices[k].size() * size_t(stride), 0.0);
        if (square) cell->pivots.assign(mSimplices[k].size() * size_t(n), 0);
    }
    signed char& state = cell->states[k][size_t(s)];
    double* block = cell->systems[k].data() + size_t(s) * size_t(stride);
    if (state == 0) {
        // Columns: the output steps between successive vertices of the chain.
        const SqvSimplex& simplex = mSimplices[k][size_t(s)];
        for (int j = 1; j <= k; ++j)
            for (int o = 0; o < n; ++o)
                block[o * k + (j - 1)]
                    = cell->output[simplex.corners[j]][o] - cell->output[simplex.corners[j - 1]][o];
        // The decompositions work in place, so the factors replace the matrix in the block.
        SqvRows a(block, k);
        if (square) {
            double parity;
            state = NqvNumerics::luDecompose(a.rows, n, cell->pivots.data() + s * n, &parity) == 0 ? 1 : 2;
        } else {
            double* w = block + n * k;
            SqvRows v(w + k, k);
            state = NqvNumerics::solveSvd(a.rows, w, v.rows, n, k) == 0 ? 1 : 2;
            if (state == 1) NqvNumerics::svdThreshold(w, k);
        }
    }
    return state == 1 ? block : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Searching

void CqvDataInterpolatorReverse::nextStamp()
{
    // Before the counter would overflow, all stamps return to 0; otherwise an old stamp could
    // match a new search and hide its cell.
    if (mStamp == INT_MAX) {
        for (int i = 0; i < mGrid.pointCount; ++i) mGrid.setStamp(i, 0);
        mStamp = 0;
    }
    ++mStamp;
}

// A point lies in the simplex when 1 >= τ1 >= ... >= τk >= 0. In a square, (0.7, 0.3) passes,
// while (0.3, 0.7) belongs to the other triangle. The negated comparisons reject NaN as well.
// Accepted values are clamped, so the slack does not carry the input out of the cell.
bool CqvDataInterpolatorReverse::acceptCoordinates(double* tau, int k)
{
    // τ1 is the largest coordinate, τk the smallest.
    if (!(tau[k - 1] >= -kOrderSlack) || !(tau[0] <= kUpperLimit)) return false;
    for (int j = 0; j + 1 < k; ++j)
        if (!(tau[j] >= tau[j + 1] - kOrderSlack)) return false;
    for (int j = 0; j < k; ++j) tau[j] = qBound(0.0, tau[j], 1.0);
    return true;
}

void CqvDataInterpolatorReverse::inputOf(
    const SqvCell* cell, const SqvSimplex& simplex, const double* tau, double* input) const
{
    for (int e = 0; e < mDimension; ++e) {
        const int group = simplex.axisGroup[e];
        const double t = group > 0 ? tau[group - 1] : (group < 0 ? 1.0 : 0.0);
        input[e] = cell->baseInput[e] + t * mGrid.cellWidth[e];
    }
}

// Solves for the target on one full simplex and appends a new solution. True tells walk() to stop
// because the wanted number is reached; no solution, a duplicate or a degenerate simplex gives
// false.
bool CqvDataInterpolatorReverse::exactStep(SqvCell* cell, int s)
{
    const int n = mDimension;
    const SqvSimplex& simplex = mSimplices[n][size_t(s)];
    // The simplex's image is the hull of its vertices: a target outside their box needs no solve.
    for (int o = 0; o < n; ++o) {
        bool below = true, above = true;
        for (int j = 0; j <= n; ++j) {
            const double v = cell->output[simplex.corners[j]][o];
            below = below && v < mTarget[o] - 1e-9;
            above = above && v > mTarget[o] + 1e-9;
        }
        if (below || above) return false;
    }
    const double* block = system(cell, n, s);
    if (!block) return false;
    double tau[kMaxDimension];
    // The right side is the target seen from the chain's first vertex, matching the columns, which
    // are steps between successive vertices.
    for (int o = 0; o < n; ++o) tau[o] = mTarget[o] - cell->output[simplex.corners[0]][o];
    SqvRows a(const_cast<double*>(block), n);
    NqvNumerics::luBackSubstitute(a.rows, n, cell->pivots.data() + s * n, tau);
    if (!acceptCoordinates(tau, n)) return false;
    double input[kMaxDimension];
    inputOf(cell, simplex, tau, input);
    // A solution on a face shared by two simplices or cells turns up in each of them.
    for (int i = 0; i < mFound; ++i) {
        bool same = true;
        for (int e = 0; e < n && same; ++e) same = std::fabs(mResults[i].input[e] - input[e]) <= kDuplicate;
        if (same) return false;
    }
    CqvScatterPoint& result = mResults[mFound++];
    for (int e = 0; e < n; ++e) {
        result.input[e] = input[e];
        result.output[e] = mTarget[e];
    }
    return mFound >= mMaxSolutions;
}

// Projects the target onto the plane of one face by least squares and keeps the point if it lies
// within the face and beats mBest. A projection outside can be dropped, because the face's nearest
// point then lies on one of its own edges or corners, which have their own turn at a lower k. For
// k = 0 the point is the corner itself.
void CqvDataInterpolatorReverse::nearestStep(SqvCell* cell, int k, int s)
{
    const int n = mDimension;
    const SqvSimplex& simplex = mSimplices[k][size_t(s)];
    const double* first = cell->output[simplex.corners[0]];
    double tau[kMaxDimension] = {};
    if (k > 0) {
        const double* block = system(cell, k, s);
        if (!block) return;
        double difference[kMaxDimension];
        for (int o = 0; o < n; ++o) difference[o] = mTarget[o] - first[o];
        const double* w = block + n * k;
        SqvRows u(const_cast<double*>(block), k);
        SqvRows v(const_cast<double*>(w + k), k);
        NqvNumerics::svdBackSubstitute(u.rows, w, v.rows, difference, tau, n, k);
        if (!acceptCoordinates(tau, k)) return;
    }
    double output[kMaxDimension];
    double d2 = 0.0;
    for (int o = 0; o < n; ++o) {
        output[o] = first[o];
        for (int j = 1; j <= k; ++j)
            output[o] += tau[j - 1] * (cell->output[simplex.corners[j]][o] - cell->output[simplex.corners[j - 1]][o]);
        d2 += (output[o] - mTarget[o]) * (output[o] - mTarget[o]);
    }
    const double d = std::sqrt(d2);
    // Strictly smaller, so among equal distances the first one found stays.
    if (!(d < mBest)) return;
    mBest = d;
    mFound = 1;
    inputOf(cell, simplex, tau, mResults[0].input);
    for (int o = 0; o < n; ++o) mResults[0].output[o] = output[o];
}

void CqvDataInterpolatorReverse::walk(EqvMode mode, std::vector<SqvCandidate>& cells)
{
    std::stable_sort(cells.begin(), cells.end(),
        [](const SqvCandidate& a, const SqvCandidate& b) { return a.key < b.key; });
    const int n = mDimension;
    // Exact solutions come from the full simplices. For a target that no full simplex covers, the
    // nearest point lies on a boundary face, so the nearest search stops at n - 1.
    const int kLow = mode == Exact ? n : 0;
    const int kHigh = mode == Exact ? n : n - 1;
    for (int k = kLow; k <= kHigh; ++k) {
        const int count = int(mSimplices[k].size());
        for (const SqvCandidate& candidate : cells) {
            // Checked anew at each dimension, since mBest shrinks during the walk: corners come
            // first and their distances already rule out far cells. The key is a lower bound, so a
            // skipped cell cannot hold anything nearer.
            if (mode == Nearest && !(candidate.key < mBest)) continue;
            SqvCell* cell = candidate.cell;
            for (int s = 0; s < count; ++s) {
                // A face held at 0 belongs to the neighbour below, except on the grid's edge.
                if (mSimplices[k][size_t(s)].heldZeroMask & ~cell->lowerMask) continue;
                if (mode == Exact) {
                    if (exactStep(cell, s)) return;
                } else {
                    nearestStep(cell, k, s);
                }
            }
        }
    }
}

// Uses the same 1e-9 slack as the vertex test in exactStep(), so no cell is dropped that the test
// there would let through.
bool CqvDataInterpolatorReverse::boxHolds(int base) const
{
    const int n = mDimension;
    const float* box = &mCellBoxes[size_t(base) * size_t(2 * n)];
    for (int o = 0; o < n; ++o)
        if (mTarget[o] < box[2 * o] - 1e-9 || mTarget[o] > box[2 * o + 1] + 1e-9) return false;
    return true;
}

// Runs one search over a list of cells, with a fresh stamp so that each cell is taken up once.
// Cells that pass the sphere test stay held until walk() is done with them.
void CqvDataInterpolatorReverse::search(EqvMode mode, const std::vector<int>& cells)
{
    nextStamp();
    const int n = mDimension;
    std::vector<SqvCandidate> accepted;
    accepted.reserve(64);
    for (int base : cells) {
        if (mode == Exact && mFound >= mMaxSolutions) break;
        if (mGrid.stamp(base) == mStamp) continue;
        if (mode == Exact && !boxHolds(base)) {
            // Read straight from the grid: a cell that cannot hold the target takes no entry.
            mGrid.setStamp(base, mStamp);
            continue;
        }
        // On a full cache the cells collected so far are solved and let go, which frees entries
        // for the second attempt.
        SqvCell* cell = acquire(base);
        if (!cell) {
            // Every entry is held by this search: finish those, then go on collecting.
            ++mCacheRestarts;
            walk(mode, accepted);
            release(accepted);
            cell = acquire(base);
            if (!cell) continue;
        }
        mGrid.setStamp(base, mStamp);
        double d2 = 0.0;
        for (int o = 0; o < n; ++o) d2 += (mTarget[o] - cell->centre[o]) * (mTarget[o] - cell->centre[o]);
        double key = 0.0;
        bool accept;
        if (mode == Exact) {
            accept = d2 <= cell->radiusSquared;
        } else {
            // The least distance anything in the cell can have: a target 5 from the centre of a
            // sphere of radius 2 is at least 3 away.
            key = qMax(0.0, std::sqrt(d2) - cell->radius);
            // Until a first result sets mBest, every cell is taken.
            accept = !(mBest < 1e38) || key < mBest;
        }
        if (!accept) {
            // A refused cell is not in the accepted list, so release() would not give back its
            // hold.
            --cell->users;
            continue;
        }
        accepted.push_back({cell, key});
    }
    walk(mode, accepted);
    release(accepted);
}

// Finds the grid point whose outputs lie closest to the target by walking outwards through the
// sorted lists, or by a full scan when that takes too long. Returns its index, or -1 when no point
// was found.
int CqvDataInterpolatorReverse::nearestGridPoint()
{
    const int n = mDimension;
    // A point counts as visited when it carries the current generation, so nothing has to be
    // cleared per lookup. Marks start at 0 and generations at 1.
    if (++mGeneration == INT_MAX) {
        std::fill(mVisitGeneration.begin(), mVisitGeneration.end(), 0);
        mGeneration = 1;
    }
    // Two cursors per list, one walking down and one up from the target's place, each with the
    // one-axis squared difference of the point it would take next.
    const int size = mGrid.pointCount;
    int cursor[2 * kMaxDimension];
    double pending[2 * kMaxDimension];
    auto refresh = [&](int c) {
        const int at = cursor[c];
        // A cursor past the end of its list gets 1e150, whose square 1e300 loses against every
        // real difference and is recognised by the 1e299 test below.
        const double d = at >= 0 && at < size ? mSortedValues[c / 2][size_t(at)] - mTarget[c / 2] : 1e150;
        pending[c] = d * d;
    };
    for (int o = 0; o < n; ++o) {
        const std::vector<double>& values = mSortedValues[o];
        // Even cursors walk down from the last value below the target, odd ones up from the first
        // value not below it.
        cursor[2 * o + 1] = int(std::lower_bound(values.begin(), values.end(), mTarget[o]) - values.begin());
        cursor[2 * o] = cursor[2 * o + 1] - 1;
        refresh(2 * o);
        refresh(2 * o + 1);
    }
    int best = -1;
    double bestD2 = 1e300;
    auto distance2 = [&](int point) {
        const float* v = mGrid.values(point);
        double d2 = 0.0;
        for (int i = 0; i < n; ++i) d2 += (v[i] - mTarget[i]) * (v[i] - mTarget[i]);
        return d2;
    };
    // Far outside the grid's outputs the bound closes late and the walk reaches most points at
    // the price of its bookkeeping: past an eighth of them a plain scan of all is cheaper.
    const int walkLimit = qMax(64, size / 32);
    int walked = 0;
    for (;;) {
        if (++walked > walkLimit) {
            best = -1;
            bestD2 = 1e300;
            for (int point = 0; point < size; ++point) {
                const double d2 = distance2(point);
                if (d2 < bestD2) {
                    bestD2 = d2;
                    best = point;
                }
            }
            return best;
        }
        // A point no cursor has reached lies beyond the cursors on every axis, so it is at
        // least as far as the sum of the axes' nearer pending differences: once the best is
        // below that, nothing unseen can beat it. The full distance of a point is taken when
        // its first list reaches it, which lets this bound close the search early.
        int pick = 0;
        double bound = 0.0;
        for (int o = 0; o < n; ++o) {
            const int c = pending[2 * o] <= pending[2 * o + 1] ? 2 * o : 2 * o + 1;
            bound += pending[c];
            if (pending[c] < pending[pick]) pick = c;
        }
        // With nearer differences of 0.04 and 0.09 the bound is 0.13, so a best of 0.1 ends the
        // search.
        if (pending[pick] >= 1e299 || bestD2 < bound) break;
        const int point = mSorted[pick / 2][size_t(cursor[pick])];
        cursor[pick] += (pick & 1) ? 1 : -1;
        refresh(pick);
        if (mVisitGeneration[size_t(point)] == mGeneration) continue;
        mVisitGeneration[size_t(point)] = mGeneration;
        const double d2 = distance2(point);
        if (d2 < bestD2) {
            bestD2 = d2;
            best = point;
        }
    }
    return best;
}

// Reads the target from results[0].output and writes the solutions over the same array. Flag 1
// skips the first exact search, and flag 8 allows the nearest result when no exact one was found.
// Returns the number of solutions, with kClipped set for a nearest one, or 0 for unusable
// arguments, a target that is not finite, or no result.
qint32 CqvDataInterpolatorReverse::run(int flags, int maxSolutions, CqvScatterPoint* results)
{
    if (!results || !mGrid.isAllocated()) return 0;
    const int n = mGrid.inputDimension;
    // The full simplices give square systems only when there are as many outputs as inputs.
    if (n != mGrid.outputDimension || n > kMaxDimension) return 0;
    // The count shares the return value with kClipped and has to stay below it.
    maxSolutions %= kClipped;
    if (maxSolutions <= 0) return 0;
    for (int o = 0; o < n; ++o)
        if (!std::isfinite(results[0].output[o])) return 0;
    build();

    mMaxSolutions = maxSolutions;
    mFound = 0;
    // Stands for no result yet; search() compares against the same 1e38.
    mBest = 1e38;
    mResults = results;
    // Copied first, because the first solution overwrites results[0].
    for (int o = 0; o < n; ++o) mTarget[o] = results[0].output[o];

    static const std::vector<int> kNone;
    const int targetBin = binOf(mTarget);
    const std::vector<int>& targetCells = targetBin >= 0 ? mBins[size_t(targetBin)] : kNone;
    if (!(flags & 1)) search(Exact, targetCells);
    bool clipped = false;
    if (mFound == 0 && (flags & 8)) {
        const int point = nearestGridPoint();
        if (point >= 0) {
            double output[kMaxDimension];
            for (int o = 0; o < n; ++o) output[o] = mGrid.values(point)[o];
            // The bin of that grid point lists the cells touching it, and the nearest search looks
            // only at the cells in this bin.
            const int bin = binOf(output);
            if (bin >= 0) search(Nearest, mBins[size_t(bin)]);
        }
        clipped = mFound > 0;
    }
    if (!clipped) return mFound;
    if (flags & 1) {
        // Called without arrays just to have outputScale computed if it is not yet known.
        mGrid.outputRange(nullptr, nullptr);
        if (mBest < kClipRetry * mGrid.outputScale) {
            // The caller expected to clip, but the target lies about on the surface: an exact
            // solution there beats the clipped one.
            const CqvScatterPoint saved = results[0];
            const double best = mBest;
            // The exact search must start counting at 0 to fill the results from the first slot.
            // If it finds nothing, the clipped result is put back.
            mFound = 0;
            search(Exact, targetCells);
            if (mFound > 0) return mFound;
            results[0] = saved;
            mBest = best;
            mFound = 1;
        }
    }
    // A clipped lookup yields a single result, whatever number was asked for.
    return mFound | kClipped;
}
