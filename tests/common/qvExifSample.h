#pragma once

#include "Files/qvExif.h"

#include <QtCore/QtEndian>

// A sample Exif block for the tests and the fuzz seeds: tags of the main, the Exif and the GPS
// directory and an own maker note.
namespace NqvExifSample {
inline SqvExifEntry rationalEntry(uint32_t numerator, uint32_t denominator)
{
    const uint32_t halves[2] = {qToLittleEndian(numerator), qToLittleEndian(denominator)};
    return SqvExifEntry(5, 1, halves);
}

inline CqvExif fullBlock()
{
    CqvExif exif;
    exif.setValueByTag(256, int32_t(4000));
    exif.setValueByTag(257, int32_t(3000));
    exif.setValueByTag(282, 300.0);
    exif.setValueByTag(283, 300.0);
    exif.setValueByTag(296, int32_t(2));
    exif.setStringByTag(271, QStringLiteral("Maker"));
    exif.setStringByTag(305, QStringLiteral("Velmora test"));
    exif.setTagEntry(33434, rationalEntry(1, 250));
    exif.setTagEntry(33437, rationalEntry(56, 10));
    exif.setValueByTag(34855, int32_t(200));
    exif.setValueByTag(37385, int32_t(25));
    exif.setStringByTag(36867, QStringLiteral("2024:05:03 10:11:12"));
    exif.setValueByTag(40962, int32_t(4000));
    exif.setStringByTag(1, QStringLiteral("N"));
    const uint32_t latitude[6] = {50, 1, 3, 1, 0, 1};
    exif.setTagEntry(2, SqvExifEntry(5, 3, latitude));
    exif.setQVMakerNotValueByTag(49153, 1, 2.2f);
    exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
    return exif;
}
} // namespace NqvExifSample
