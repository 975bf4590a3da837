#pragma once

#include <QtCore/QtGlobal>

#include <cstring>
#include <memory>
#include <new>

// A vector indexed lo..hi that owns its block. Null after a failed allocation; callers test
// isNull() before use. Indexing subtracts lo, so no pointer ever points outside the block.
template<typename T>
class CqvRangeVectorT
{
public:
    CqvRangeVectorT() = default;
    CqvRangeVectorT(int lo, int hi, bool zeroFill)
    {
        if (hi < lo) return;
        const size_t count = size_t(qint64(hi) - lo + 1);
        mData.reset(new (std::nothrow) T[count]);
        if (!mData) return;
        if (zeroFill) std::memset(static_cast<void*>(mData.get()), 0, count * sizeof(T));
        mLo = lo;
        mHi = hi;
    }

    bool isNull() const { return !mData; }
    int lo() const { return mLo; }
    int hi() const { return mHi; }
    int size() const { return mData ? mHi - mLo + 1 : 0; }
    // The element lo.
    T* data() { return mData.get(); }
    const T* data() const { return mData.get(); }
    T& operator[](int i) { return mData[i - mLo]; }
    const T& operator[](int i) const { return mData[i - mLo]; }
    void reset()
    {
        mData.reset();
        mLo = 0;
        mHi = -1;
    }

private:
    std::unique_ptr<T[]> mData;
    int mLo = 0;
    int mHi = -1;
};
