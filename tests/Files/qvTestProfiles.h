#pragma once

#include "Colour/qvProfileICM2.h"

#include <QtCore/QByteArray>

#include <algorithm>

#include <lcms2.h>

// Little CMS's built-in sRGB profile as bytes.
inline QByteArray sRgbProfileBytes()
{
    cmsHPROFILE handle = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(handle, nullptr, &size);
    QByteArray bytes(int(size), 0);
    cmsSaveProfileToMem(handle, bytes.data(), &size);
    cmsCloseProfile(handle);
    return bytes;
}

// Little CMS's built-in sRGB profile as a profile object, for metadata tests.
inline CqvProfileICM2 sRgbProfile()
{
    const QByteArray bytes = sRgbProfileBytes();
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return profile;
}

// Little CMS's sRGB profile grown to exactly `size` bytes (at least its own size + 12) by a
// private tag at its end whose bytes are a pattern, so that a cut anywhere shows.
inline QByteArray paddedProfileBytes(int size)
{
    const QByteArray bytes = sRgbProfileBytes();
    const auto u32 = [](const QByteArray& b, int at) {
        return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
            | quint32(uchar(b[at + 3]));
    };
    const auto put = [](QByteArray& b, int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
    };
    const int tags = int(u32(bytes, 128));
    const int tableEnd = 132 + 12 * tags;
    QByteArray grown = bytes.left(tableEnd) + QByteArray(12, 0) + bytes.mid(tableEnd);
    put(grown, 128, quint32(tags + 1));
    for (int i = 0; i < tags; ++i) put(grown, 132 + 12 * i + 4, u32(grown, 132 + 12 * i + 4) + 12);
    const int padding = size - grown.size();
    put(grown, tableEnd, 0x71767064); // 'qvpd', a private signature
    put(grown, tableEnd + 4, quint32(grown.size()));
    put(grown, tableEnd + 8, quint32(padding));
    for (int i = 0; i < padding; ++i) grown += char(i * 7 + i / 251);
    put(grown, 0, quint32(grown.size()));
    std::fill(grown.begin() + 84, grown.begin() + 100, char(0)); // no profile ID
    return grown;
}
