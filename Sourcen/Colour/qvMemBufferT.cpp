/*
 * Keeps a growable block of elements that is either owned or borrowed. Blocks are allocated in
 * grow(), in steps of mBlockSize, and the methods that fill the buffer build on it. Lengths go to
 * memcpy as byte counts, so the code relies on one-byte elements, and uchar is the one
 * instantiation. Copies are deep, and a borrowed block is forgotten, not freed.
 */
#include "Colour/qvMemBufferT.h"

#include <cstring>
#include <new>

template<typename T>
CqvMemBufferT<T>::CqvMemBufferT() = default;

template<typename T>
CqvMemBufferT<T>::CqvMemBufferT(const CqvMemBufferT& other)
{
    if (other.mData && other.mLength > 0) setData(other.mData, quint32(other.mLength));
}

template<typename T>
CqvMemBufferT<T>& CqvMemBufferT<T>::operator=(const CqvMemBufferT& other)
{
    if (this != &other) {
        if (other.mData && other.mLength > 0)
            setData(other.mData, quint32(other.mLength));
        else
            release();
    }
    return *this;
}

template<typename T>
CqvMemBufferT<T>::~CqvMemBufferT()
{
    release();
}

template<typename T>
int CqvMemBufferT<T>::size() const
{
    return mData ? int(mLength) : 0;
}

template<typename T>
void CqvMemBufferT<T>::release()
{
    if (!mOwnsData) {
        // a borrowed block is only forgotten; the buffer owns whatever it gets next
        mBlockSize = 1024;
        mOwnsData = true;
    } else {
        delete[] reinterpret_cast<uchar*>(mData);
    }
    mData = nullptr;
    mLength = 0;
    mCapacity = 0;
}

// Here count is added to the length. With length 1000, capacity 1024 and block size 1024,
// grow(100) gives capacity 2048 and length 1100. A failed allocation empties the buffer.
template<typename T>
bool CqvMemBufferT<T>::grow(qint64 count)
{
    if (count < 1) return false;
    const qint64 newLength = mLength + count;
    if (mCapacity < newLength) {
        qint64 capacity = mCapacity;
        while (capacity < newLength) capacity += mBlockSize;
        uchar* block = new (std::nothrow) uchar[size_t(capacity) + 1];
        if (!block) {
            release();
            return false;
        }
        std::memset(block, 0, size_t(capacity) + 1);
        // Copies the whole capacity, not just the length, so a borrowed block must be readable
        // that far.
        if (mData) std::memcpy(block, mData, size_t(mCapacity));
        if (mOwnsData) delete[] reinterpret_cast<uchar*>(mData);
        mData = reinterpret_cast<T*>(block);
        mOwnsData = true;
        mCapacity = capacity;
    }
    // Only a new block is zeroed; within the old capacity the added elements hold whatever was
    // there, such as leftovers of removeRange().
    mLength = newLength;
    return true;
}

template<typename T>
bool CqvMemBufferT<T>::setData(const T* source, quint32 length)
{
    // The length must be 0 before grow(), which adds to it.
    release();
    if (!source || length == 0) return false;
    if (!grow(qint64(length))) return false;
    std::memcpy(mData, source, length);
    return true;
}

template<typename T>
void CqvMemBufferT<T>::swap(CqvMemBufferT& other)
{
    if (this == &other) return;
    // Contents are exchanged by copying, so pointers into either buffer do not survive.
    CqvMemBufferT copy(*this);
    if (other.mData && other.mLength > 0)
        setData(other.mData, quint32(other.mLength));
    else
        release();
    if (copy.mData && copy.mLength > 0)
        other.setData(copy.mData, quint32(copy.mLength));
    else
        other.release();
}

template<typename T>
bool CqvMemBufferT<T>::insert(const T* bytes, quint32 length, qint64 position)
{
    if (!bytes || length == 0) return false;
    if (!mData) return setData(bytes, length);
    position = qBound<qint64>(0, position, mLength);
    const qint64 newLength = mLength + length;
    if (newLength > mCapacity) {
        // grow into a new block of our own so that a failure leaves this buffer as it was
        CqvMemBufferT larger;
        larger.mBlockSize = mBlockSize;
        if (!larger.grow(newLength)) return false;
        std::memcpy(larger.mData, mData, size_t(position));
        std::memcpy(larger.mData + position, bytes, length);
        std::memcpy(larger.mData + position + length, mData + position, size_t(mLength - position));
        std::swap(mData, larger.mData);
        std::swap(mCapacity, larger.mCapacity);
        // The temporary now holds the old block and its ownership flag, so its destructor frees an
        // owned block and merely forgets a borrowed one.
        std::swap(mOwnsData, larger.mOwnsData);
        mLength = newLength;
        return true;
    }
    // The tail must move before the gap is filled, and the two ranges can overlap.
    std::memmove(mData + position + length, mData + position, size_t(mLength - position));
    std::memcpy(mData + position, bytes, length);
    mLength = newLength;
    return true;
}

template<typename T>
bool CqvMemBufferT<T>::removeRange(qint64 first, qint64 last)
{
    if (last < first || !mData || first < 0 || first >= mLength) return false;
    last = qMin(last, mLength - 1);
    // Both ends are inclusive: with length 10, removing 2 to 4 moves 5 elements from index 5 to 2
    // and leaves 7. The capacity stays.
    std::memmove(mData + first, mData + last + 1, size_t(mLength - last - 1));
    mLength -= last - first + 1;
    return true;
}

template class CqvMemBufferT<uchar>;
