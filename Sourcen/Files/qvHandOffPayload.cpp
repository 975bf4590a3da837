/*
 * Serves a prefix and generated rows as one continuous byte stream. The constructor fixes the
 * total size, and read() moves one position through it, holding a single row in memory.
 */
#include "Files/qvHandOffPayload.h"

#include <algorithm>
#include <cstring>

CqvHandOffPayload::CqvHandOffPayload(QByteArray prefix, qint64 rowCount, qint64 rowBytes, FillRow fillRow)
    : mPrefix(std::move(prefix)), mFillRow(std::move(fillRow))
{
    // Rows without a way to make them, or of no bytes, are no rows.
    if (mFillRow && rowCount > 0 && rowBytes > 0) {
        mRowCount = rowCount;
        mRowBytes = rowBytes;
        mRow.resize(size_t(rowBytes));
    }
    mSize = mPrefix.size() + mRowCount * mRowBytes;
}

void CqvHandOffPayload::rewind()
{
    mPosition = 0;
}

bool CqvHandOffPayload::read(char* to, qint64 count)
{
    // Checked up front, so a refused read copies nothing and leaves the position alone.
    if (count < 0 || count > mSize - mPosition) return false;
    while (count > 0) {
        qint64 n = 0;
        if (mPosition < mPrefix.size()) {
            n = std::min<qint64>(count, mPrefix.size() - mPosition);
            std::memcpy(to, mPrefix.constData() + mPosition, size_t(n));
        } else {
            const qint64 offset = mPosition - mPrefix.size();
            const qint64 row = offset / mRowBytes;
            const qint64 inRow = offset % mRowBytes;
            // A row split over several reads is made once. With a 10-byte prefix and 4-byte rows,
            // 6 bytes from position 8 take 2 of the prefix and all of row 0.
            if (row != mRowInBuffer) {
                mFillRow(row, mRow.data());
                mRowInBuffer = row;
            }
            n = std::min<qint64>(count, mRowBytes - inRow);
            std::memcpy(to, mRow.data() + inRow, size_t(n));
        }
        to += n;
        count -= n;
        mPosition += n;
    }
    return true;
}
