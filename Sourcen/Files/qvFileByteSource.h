#pragma once

#include "Files/qvFile.h"

#include <QtCore/QtGlobal>

#include <cstring>
#include <vector>

// Pulls a reader's pixel data from a file object through a fixed buffer, from the current
// position on: a large file is never held at once, and the end of the data shows as a short get.
class CqvByteSource
{
public:
    explicit CqvByteSource(CqvFile& file) : mFile(file), mBuffer(1 << 16) {}

    bool get(unsigned char& byte)
    {
        if (mNext == mEnd && !refill()) return false;
        byte = mBuffer[size_t(mNext++)];
        return true;
    }
    // Up to `count` bytes; how many came.
    qint64 get(unsigned char* to, qint64 count)
    {
        qint64 done = 0;
        while (done < count) {
            if (mNext == mEnd && !refill()) break;
            const qint64 n = qMin(count - done, mEnd - mNext);
            std::memcpy(to + done, mBuffer.data() + mNext, size_t(n));
            mNext += n;
            done += n;
        }
        return done;
    }

private:
    bool refill()
    {
        const qint64 n = mFile.read(reinterpret_cast<char*>(mBuffer.data()), qint64(mBuffer.size()));
        mNext = 0;
        mEnd = qMax<qint64>(0, n);
        return mEnd > 0;
    }

    CqvFile& mFile;
    std::vector<unsigned char> mBuffer;
    qint64 mNext = 0;
    qint64 mEnd = 0;
};
