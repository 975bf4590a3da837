#pragma once

#include <QtCore/QtGlobal>

// A growable block of bytes. The block is always one byte longer than its capacity and
// zero-filled when it grows, so a buffer holding text stays zero-terminated.
template<typename T>
class CqvMemBufferT
{
public:
    CqvMemBufferT();
    CqvMemBufferT(const CqvMemBufferT& other);
    CqvMemBufferT& operator=(const CqvMemBufferT& other);
    virtual ~CqvMemBufferT();

    // The length in use as a 32-bit number; 0 while no block exists.
    virtual int size() const;

    void release();
    bool grow(qint64 count);
    bool setData(const T* source, quint32 length);
    void swap(CqvMemBufferT& other);
    // Inserts `length` bytes before `position` (limited to the end); a failed allocation leaves
    // the contents as they were.
    bool insert(const T* bytes, quint32 length, qint64 position);
    // Removes the bytes first to last (last limited to the end).
    bool removeRange(qint64 first, qint64 last);

    T* data() const { return mData; }
    qint64 length() const { return mLength; }
    qint64 capacity() const { return mCapacity; }
    qint64 blockSize() const { return mBlockSize; }
    bool ownsData() const { return mOwnsData; }

private:
    qint64 mLength = 0;
    qint64 mCapacity = 0;
    bool mOwnsData = true;
    qint64 mBlockSize = 1024;
    T* mData = nullptr;
};

extern template class CqvMemBufferT<uchar>;
