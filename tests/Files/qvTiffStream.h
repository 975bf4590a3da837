#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Small TIFF streams for the Exif tests, laid out by hand: numbers in a chosen byte order and
// directories whose long values follow them directly.
namespace NqvTiffStream {
struct SqvEntry
{
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    QByteArray value; // in stream order; more than 4 bytes go behind the directory
    int64_t valueOffset = -1; // where a long value claims to be; -1: where it is placed
};

inline QByteArray u16(bool big, uint16_t v)
{
    QByteArray b(2, 0);
    big ? qToBigEndian(v, b.data()) : qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray u32(bool big, uint32_t v)
{
    QByteArray b(4, 0);
    big ? qToBigEndian(v, b.data()) : qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray shorts(bool big, std::initializer_list<uint16_t> values)
{
    QByteArray b;
    for (uint16_t v : values) b += u16(big, v);
    return b;
}

inline QByteArray longs(bool big, std::initializer_list<uint32_t> values)
{
    QByteArray b;
    for (uint32_t v : values) b += u32(big, v);
    return b;
}

inline QByteArray header(bool big, uint32_t firstDirectory)
{
    return QByteArray(big ? "MM" : "II") + u16(big, 42) + u32(big, firstDirectory);
}

// A directory to stand at stream offset `at`, its long values directly behind it.
inline QByteArray directory(bool big, uint32_t at, const std::vector<SqvEntry>& entries, uint32_t next)
{
    QByteArray out = u16(big, uint16_t(entries.size()));
    QByteArray values;
    uint32_t valueAt = at + 2 + 12 * uint32_t(entries.size()) + 4;
    for (const SqvEntry& e : entries) {
        out += u16(big, e.tag) + u16(big, e.type) + u32(big, e.count);
        if (e.value.size() > 4 || e.valueOffset >= 0) {
            out += u32(big, e.valueOffset >= 0 ? uint32_t(e.valueOffset) : valueAt + uint32_t(values.size()));
            if (e.valueOffset < 0) values += e.value;
        } else {
            out += e.value + QByteArray(4 - e.value.size(), 0);
        }
    }
    return out + u32(big, next) + values;
}

// Puts `bytes` at `at` in `stream`, zero-filling any gap.
inline void place(QByteArray& stream, int at, const QByteArray& bytes)
{
    if (stream.size() < at + bytes.size()) stream.append(QByteArray(at + bytes.size() - stream.size(), 0));
    stream.replace(at, bytes.size(), bytes);
}
} // namespace NqvTiffStream
