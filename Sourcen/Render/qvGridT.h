#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QPair>

// A small two-dimensional table of int, short or float cells, stored row by row (cell (x, y) at
// x + width * y): weight matrices, structuring elements and work grids. Indices are unsigned and
// clamped to the last column and row, so -1 reaches the last cell. A grid normally owns its
// cells; one that borrows a caller's buffer forgets it, never frees it, as soon as it gets cells
// of its own. Instantiated for int, short (the
// selective colour matrices) and float in qvGridT.cpp.
template<class T>
class CqvGridT
{
public:
    CqvGridT() = default;
    // Deep copies that own their cells.
    CqvGridT(const CqvGridT& other);
    CqvGridT& operator=(const CqvGridT& other);
    ~CqvGridT();

    // width x height cells, all `value`. A byte count beyond what memory can address throws
    // std::bad_alloc, as a failed allocation does; the grid is then empty.
    void create(unsigned width, unsigned height, T value);
    // Frees the cells: an empty owning grid.
    void clear();
    // A view of `width` x `height` cells that the caller keeps alive and frees.
    void borrow(T* cells, unsigned width, unsigned height);

    QPair<int, int> getSize() const { return qMakePair(int(mWidth), int(mHeight)); }
    unsigned getWidth() const { return mWidth; }
    unsigned getHeight() const { return mHeight; }
    bool isOwning() const { return mOwning; }
    bool isEmpty() const { return mCells == nullptr; }

    // The cell, indices clamped to the last column and row. A grid without cells first becomes
    // (x + 1) x (y + 1) zeros.
    T& operator()(unsigned x, unsigned y);

    // The cells row by row, null for an empty grid: for loops that keep their indices inside.
    T* cells() { return mCells; }
    const T* cells() const { return mCells; }

    CqvGridT& operator-=(T value);
    CqvGridT& operator/=(T value);

    // The cells of columns x0 ... x1 and rows y0 ... y1 (inclusive, limited to the grid), added
    // row by row from 0 in the cell type. 0 for y1 < y0 and for a grid without cells.
    T sum(unsigned x0, unsigned y0, unsigned x1, unsigned y1) const;
    // The smallest cell of x0 <= x < min(x1, width), y0 <= y < min(y1, height); 2147483647 for an
    // empty range.
    T getMinimum(unsigned x0, unsigned y0, unsigned x1, unsigned y1) const;
    // `destination` becomes (x1 - x0) x (y1 - y0) zeros holding the cells of that range that
    // lie inside this grid (ends exclusive); the whole grid is a plain copy; an empty range
    // leaves it empty.
    void getSubGrid(CqvGridT& destination, unsigned x0, unsigned y0, unsigned x1, unsigned y1) const;
    // The same range as a new grid.
    CqvGridT copyRegion(unsigned x0, unsigned y0, unsigned x1, unsigned y1) const
    {
        CqvGridT region;
        getSubGrid(region, x0, y0, x1, y1);
        return region;
    }

private:
    void release();
    void swap(CqvGridT& other);

    bool mOwning = true;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    T* mCells = nullptr;
};

extern template class CqvGridT<int>;
extern template class CqvGridT<float>;
extern template class CqvGridT<short>;

// The grid of cell x cell cells laid centred on an image of `size`: around the centre column
// (half the width, rounded up) and the centre row (likewise) it reaches the same whole number
// of cells to either side, as many as fit on the shorter side. `rect` is the area the cells
// cover and `cells` their count across and down; nothing fits for a cell size below 1.
void computeCenteredGrid(const CqvSizeT<int>& size, int cell, CqvRectT<int>* rect, QPair<int, int>* cells);
// The centred grid holds at least one cell across and one down.
bool hasGridCells(const CqvSizeT<int>& size, int cell);
