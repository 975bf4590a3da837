#pragma once

#include <QtCore/QtGlobal>

#include <cstring>
#include <memory>
#include <new>

// A matrix indexed rlo..rhi × clo..chi whose rows lie in one contiguous block. Null after a
// failed allocation. rowPointers() gives the row pointers (each at column clo) for the routines
// that take a matrix as rows; m(r, c) indexes by range without any pointer offset by -lo.
template<typename T>
class CqvRangeMatrixT
{
public:
    CqvRangeMatrixT() = default;
    CqvRangeMatrixT(int rlo, int rhi, int clo, int chi, bool zeroFill)
    {
        if (rhi < rlo || chi < clo) return;
        const qint64 rows = qint64(rhi) - rlo + 1;
        const qint64 columns = qint64(chi) - clo + 1;
        const qint64 count = rows * columns;
        if (count > qint64(0x7fffffff)) return;
        mBlock.reset(new (std::nothrow) T[size_t(count)]);
        mRows.reset(new (std::nothrow) T*[size_t(rows)]);
        if (!mBlock || !mRows) {
            mBlock.reset();
            mRows.reset();
            return;
        }
        if (zeroFill) std::memset(static_cast<void*>(mBlock.get()), 0, size_t(count) * sizeof(T));
        for (qint64 r = 0; r < rows; ++r) mRows[r] = mBlock.get() + r * columns;
        mRlo = rlo;
        mRhi = rhi;
        mClo = clo;
        mChi = chi;
    }

    bool isNull() const { return !mBlock; }
    int rowLo() const { return mRlo; }
    int rowHi() const { return mRhi; }
    int columnLo() const { return mClo; }
    int columnHi() const { return mChi; }
    int columns() const { return mBlock ? mChi - mClo + 1 : 0; }
    T& operator()(int r, int c) { return mRows[r - mRlo][c - mClo]; }
    const T& operator()(int r, int c) const { return mRows[r - mRlo][c - mClo]; }
    // Row r from column clo on.
    T* row(int r) { return mRows[r - mRlo]; }
    const T* row(int r) const { return mRows[r - mRlo]; }
    T* const* rowPointers() const { return mRows.get(); }
    // The whole block, row after row.
    T* data() { return mBlock.get(); }
    const T* data() const { return mBlock.get(); }
    void reset()
    {
        mBlock.reset();
        mRows.reset();
        mRlo = mClo = 0;
        mRhi = mChi = -1;
    }

private:
    std::unique_ptr<T[]> mBlock;
    std::unique_ptr<T*[]> mRows;
    int mRlo = 0;
    int mRhi = -1;
    int mClo = 0;
    int mChi = -1;
};
