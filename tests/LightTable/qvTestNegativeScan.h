#pragma once

#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

// A raw negative scan as the program writes it: a 60 x 40 TIFF whose left half is the bright
// orange film base and whose right half a dense (dark) part of the negative, marked by the
// program's own maker note ("QMR1", count, 8-byte entries, "ZOLK") with HDR scan 1, negative 1,
// Kodachrome 0, which is image kind 3.
namespace NqvTestNegativeScan {
inline SqvExifEntry makerNote()
{
    const uint16_t tags[] = {49157, 49167, 49168};
    const uint8_t values[] = {1, 1, 0};
    std::vector<uint8_t> b = {'Q', 'M', 'R', '1', 0, 3};
    for (int i = 0; i < 3; ++i)
        b.insert(b.end(), {uint8_t(tags[i] >> 8), uint8_t(tags[i]), 0, 1, 0, 0, 0, values[i]});
    b.insert(b.end(), {'Z', 'O', 'L', 'K'});
    return SqvExifEntry(7, uint32_t(b.size()), b.data());
}

// False when the file could not be written.
inline bool write(const QString& path)
{
    using NqvTestPixels::RGBA8;
    CqvBitmapT<RGBA8> negative;
    if (!negative.createBitmap(CqvSizeT<int>(60, 40), EqvColorMode_RGB, 0)) return false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            NqvTestBitmaps::pixel(negative, x, y) = x < 30 ? NqvTestBitmaps::pixelOf<RGBA8>({220, 150, 100, 255})
                                                           : NqvTestBitmaps::pixelOf<RGBA8>({70, 45, 30, 255});
    CqvExif exif = negative.getExif();
    exif.setTagEntry(CqvExif::MakerNoteTag, makerNote());
    negative.setExif(exif);
    return CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, negative);
}
} // namespace NqvTestNegativeScan
