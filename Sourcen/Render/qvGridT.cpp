/*
 * Implements the cell table and the layout of a grid centred on an image. The buffer, its sizes
 * and the ownership flag form one state: release resets them together, create and borrow start
 * from that reset, and swap exchanges them as a unit. Copies and sub-grids go through create, so
 * they own their cells even when the source borrows its buffer. computeCenteredGrid works on plain
 * sizes and does not use the class.
 */
#include "Render/qvGridT.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

template<class T>
CqvGridT<T>::CqvGridT(const CqvGridT& other)
{
    *this = other;
}

template<class T>
CqvGridT<T>& CqvGridT<T>::operator=(const CqvGridT& other)
{
    if (&other == this) {
        // A borrowed buffer still becomes the grid's own.
        if (!mOwning && mCells) {
            // The temporary receives a deep copy, and after the swap it holds the borrowed pointer
            // without owning it, so its destructor leaves the caller's buffer alone.
            CqvGridT copy(*this);
            swap(copy);
        }
        return *this;
    }
    release();
    if (!other.mCells) {
        // A grid without cells can still have one non-zero size, as after create(0, 5), and the
        // copy keeps it.
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        return *this;
    }
    create(other.mWidth, other.mHeight, T(0));
    std::copy(other.mCells, other.mCells + size_t(mWidth) * mHeight, mCells);
    return *this;
}

template<class T>
CqvGridT<T>::~CqvGridT()
{
    release();
}

template<class T>
void CqvGridT<T>::release()
{
    if (mOwning) delete[] mCells;
    mCells = nullptr;
    // Reset to true even after a borrow, so that the cells of a following create are freed.
    mOwning = true;
    mWidth = 0;
    mHeight = 0;
}

template<class T>
void CqvGridT<T>::swap(CqvGridT& other)
{
    std::swap(mOwning, other.mOwning);
    std::swap(mWidth, other.mWidth);
    std::swap(mHeight, other.mHeight);
    std::swap(mCells, other.mCells);
}

template<class T>
void CqvGridT<T>::create(unsigned width, unsigned height, T value)
{
    // Released first and resized last, so an exception in between leaves an empty grid. The value
    // arrives as a copy and may therefore come from one of this grid's own cells.
    release();
    // Two 32-bit sizes multiply within 64 bits; only the byte count can overflow.
    const uint64_t count = uint64_t(width) * uint64_t(height);
    if (count > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_alloc();
    mCells = count ? new T[size_t(count)] : nullptr;
    std::fill(mCells, mCells + count, value);
    mWidth = width;
    mHeight = height;
}

template<class T>
void CqvGridT<T>::clear()
{
    release();
}

template<class T>
void CqvGridT<T>::borrow(T* cells, unsigned width, unsigned height)
{
    release();
    mOwning = false;
    mCells = cells;
    mWidth = cells ? width : 0;
    mHeight = cells ? height : 0;
}

template<class T>
T& CqvGridT<T>::operator()(unsigned x, unsigned y)
{
    if (!mCells) {
        // An index of -1 on an empty grid asks for 2^32 columns, which the sizes cannot hold.
        if (x == std::numeric_limits<unsigned>::max() || y == std::numeric_limits<unsigned>::max())
            throw std::bad_alloc();
        create(x + 1, y + 1, T(0));
    }
    const size_t cx = std::min(x, mWidth - 1);
    const size_t cy = std::min(y, mHeight - 1);
    // In a 3 x 2 grid the indices (7, -1) become (2, 1), which is cell 2 + 3 * 1 = 5.
    return mCells[cx + size_t(mWidth) * cy];
}

template<class T>
CqvGridT<T>& CqvGridT<T>::operator-=(T value)
{
    const size_t count = size_t(mWidth) * mHeight;
    if (mCells)
        for (size_t i = 0; i < count; ++i) mCells[i] -= value;
    return *this;
}

// The integer grids truncate towards zero, so -7 / 2 gives -3, and they need a divisor other than
// 0.
template<class T>
CqvGridT<T>& CqvGridT<T>::operator/=(T value)
{
    const size_t count = size_t(mWidth) * mHeight;
    if (mCells)
        for (size_t i = 0; i < count; ++i) mCells[i] /= value;
    return *this;
}

template<class T>
T CqvGridT<T>::sum(unsigned x0, unsigned y0, unsigned x1, unsigned y1) const
{
    T total = T(0);
    if (y1 < y0 || !mCells) return total;
    // Computed in 64 bits because the ends are inclusive: x1 = 4294967295 plus 1 would wrap to 0
    // in 32 bits and the sum would be empty.
    const uint64_t xEnd = std::min<uint64_t>(uint64_t(x1) + 1, mWidth);
    const uint64_t yEnd = std::min<uint64_t>(uint64_t(y1) + 1, mHeight);
    for (uint64_t y = y0; y < yEnd; ++y)
        for (uint64_t x = x0; x < xEnd; ++x) total += mCells[x + uint64_t(mWidth) * y];
    return total;
}

template<class T>
T CqvGridT<T>::getMinimum(unsigned x0, unsigned y0, unsigned x1, unsigned y1) const
{
    T minimum = T(std::numeric_limits<int>::max());
    if (!mCells) return minimum;
    // The ends are exclusive here, unlike in sum: the whole grid is (0, 0, width, height).
    const unsigned xEnd = std::min(x1, mWidth), yEnd = std::min(y1, mHeight);
    for (unsigned y = y0; y < yEnd; ++y)
        for (unsigned x = x0; x < xEnd; ++x) minimum = std::min(minimum, mCells[x + size_t(mWidth) * y]);
    return minimum;
}

template<class T>
void CqvGridT<T>::getSubGrid(CqvGridT& destination, unsigned x0, unsigned y0, unsigned x1, unsigned y1) const
{
    CqvGridT result;
    if (x0 < x1 && y0 < y1) {
        if (x0 == 0 && y0 == 0 && x1 == mWidth && y1 == mHeight) {
            result = *this;
        } else {
            result.create(x1 - x0, y1 - y0, T(0));
            // Cells beyond the source keep the zeros from create. Columns 2 ... 4 of a grid 3 wide
            // give a result 3 wide in which only column 0 is copied.
            const unsigned xEnd = std::min(x1, mWidth), yEnd = std::min(y1, mHeight);
            if (mCells)
                for (unsigned y = y0; y < yEnd; ++y)
                    for (unsigned x = x0; x < xEnd; ++x)
                        result.mCells[(x - x0) + size_t(result.mWidth) * (y - y0)]
                            = mCells[x + size_t(mWidth) * y];
        }
    }
    // Built apart first, so that a grid may take a part of itself.
    destination.release();
    destination.swap(result);
}

// The member definitions are visible only in this source, so a further cell type needs a line here
// and an extern declaration in the header.
template class CqvGridT<int>;
template class CqvGridT<float>;
template class CqvGridT<short>;

namespace {
// The cells that fit to either side of the centre of `extent` pixels.
int cellsPerSide(int extent, int cell)
{
    if (extent <= 0 || cell < 1) return 0;
    // Rounded up, so the far side is the shorter one for odd extents: 11 pixels give centre 6 and
    // 5 remaining, and cells of 2 fit twice.
    const int centre = extent / 2 + extent % 2;
    return std::min(centre, extent - centre) / cell;
}
} // namespace

void computeCenteredGrid(const CqvSizeT<int>& size, int cell, CqvRectT<int>* rect, QPair<int, int>* cells)
{
    // For 100 x 75 pixels and cells of 20, the centre is (50, 38), with 2 cells to each side
    // across and 1 down. The area runs from (10, 18) to (90, 58) and holds 4 x 2 cells.
    const int across = cellsPerSide(size.width, cell), down = cellsPerSide(size.height, cell);
    const int centreX = size.width / 2 + size.width % 2, centreY = size.height / 2 + size.height % 2;
    // Fewer than half the extent on each side, so the products stay inside int.
    const int reachX = across * cell, reachY = down * cell;
    if (rect) *rect = CqvRectT<int>(centreX - reachX, centreY - reachY, centreX + reachX, centreY + reachY);
    if (cells) *cells = qMakePair(2 * across, 2 * down);
}

bool hasGridCells(const CqvSizeT<int>& size, int cell)
{
    QPair<int, int> cells;
    computeCenteredGrid(size, cell, nullptr, &cells);
    return cells.first >= 1 && cells.second >= 1;
}
