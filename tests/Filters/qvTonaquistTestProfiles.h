#pragma once

#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

// Curve-data blocks and profile files made by hand, independent of the code under test.
namespace NqvTonaquistTest {
using Point = std::array<qint16, 6>;
using Set = std::vector<Point>;

inline void put16(QByteArray& bytes, qint16 v, bool big)
{
    const quint16 u = quint16(v);
    if (big) {
        bytes.append(char(u >> 8));
        bytes.append(char(u & 0xff));
    } else {
        bytes.append(reinterpret_cast<const char*>(&u), 2);
    }
}

// The block in host order, or big-endian as a file stores it (before scrambling).
inline QByteArray makeBlock(const std::vector<Set>& sets, quint32 value = 0x01020304u, bool big = false,
    int countOverride = -1)
{
    QByteArray bytes;
    if (big) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.append(char((value >> shift) & 0xff));
    } else {
        bytes.append(reinterpret_cast<const char*>(&value), 4);
    }
    put16(bytes, qint16(countOverride >= 0 ? countOverride : int(sets.size())), big);
    for (const Set& set : sets) {
        put16(bytes, qint16(set.size()), big);
        for (const Point& p : set)
            for (qint16 v : p) put16(bytes, v, big);
    }
    return bytes;
}

// The keystream of the profile files: start byte 0xA7, minus 0x3B per byte.
inline QByteArray scrambled(QByteArray bytes)
{
    quint8 k = 0xA7;
    for (int i = 0; i < bytes.size(); ++i, k = quint8(k - 0x3B)) bytes[i] = char(quint8(bytes[i]) ^ k);
    return bytes;
}

// A profile file: the name header, then the big-endian block padded with zeros to `size`.
inline bool writeProfile(const QString& path, const QByteArray& name, const QByteArray& bigBlock, int size)
{
    QByteArray header = name.left(256);
    header.append(QByteArray(256 - header.size(), '\0'));
    QByteArray block = bigBlock;
    if (256 + block.size() < size) block.append(QByteArray(size - 256 - block.size(), '\0'));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + scrambled(block.left(size - 256))) == size;
}

// One set of `points` points on the diagonal, the last one at (scale, scale) for every channel.
inline Set diagonalSet(int points, qint16 scale)
{
    Set set;
    for (int i = 0; i < points; ++i) {
        const qint16 v = qint16(scale * i / (points - 1));
        set.push_back({v, v, v, v, v, v});
    }
    return set;
}

inline CqvTonaquistProfileList& profiles()
{
    return CqvSingleton<CqvTonaquistProfileList>::instance();
}

inline CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Tests of the filter start without profiles and without the automatic frame inset.
class CqvTonaquistTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        profiles().deleteAllProfiles();
        options().setAutoFrameInsetIsActive(false);
    }
    void TearDown() override
    {
        profiles().deleteAllProfiles();
        options().setAutoFrameInsetIsActive(true);
    }
};

} // namespace NqvTonaquistTest
