#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <functional>
#include <vector>

// The payload of a hand-off record, read front to back: a prefix held in memory (the profile's
// size and bytes) and then the pixel rows, each made when the reader reaches it. A scan thus
// goes out without a second whole copy of it in memory.
class CqvHandOffPayload
{
public:
    // Writes row `row` (0 = top) as exactly `rowBytes` bytes at `to`.
    using FillRow = std::function<void(qint64 row, char* to)>;

    explicit CqvHandOffPayload(QByteArray prefix, qint64 rowCount = 0, qint64 rowBytes = 0, FillRow fillRow = {});

    qint64 size() const { return mSize; }
    // The next `count` bytes into `to`; false past the end.
    bool read(char* to, qint64 count);
    // Back to the first byte.
    void rewind();

private:
    QByteArray mPrefix;
    qint64 mRowCount = 0;
    qint64 mRowBytes = 0;
    FillRow mFillRow;
    qint64 mSize = 0;
    qint64 mPosition = 0;
    std::vector<char> mRow;
    // The row now in `mRow`; -1 for none.
    qint64 mRowInBuffer = -1;
};
