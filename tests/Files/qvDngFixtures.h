#pragma once

#include "Files/qvExif.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Image/qvBitmapT.h"
#include "qvTiffFixtures.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QtEndian>

#include <memory>

// Scans saved as linear DNG for the DNG tests, and the digest the format must store for them.
namespace NqvDngFixtures {
// A bitmap whose samples differ from pixel to pixel, channel to channel and scan to scan.
template<class P>
std::unique_ptr<CqvBitmapT<P>> rampBitmap(int width, int height, int mode, unsigned seed = 1)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode(mode), 0)) return nullptr;
    using S = typename P::SampleType;
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c)
                row[x][c] = S((unsigned(x) * 257u + unsigned(y) * 97u + unsigned(c) * 1013u + seed * 37u) % (P::maxValue + 1u));
    }
    bitmap->setResolution(qMakePair(300.0, 300.0));
    return bitmap;
}

// The own maker note of a raw scan: what makes a DNG one of ours.
inline CqvExif ownRawScanExif()
{
    CqvExif exif;
    exif.setValueByTag(33434, 0.004);
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    return exif;
}

// MD5 of the first `channels` samples of every pixel, row by row, 16-bit samples little-endian.
template<class P>
QByteArray expectedDigest(const CqvBitmapT<P>& bitmap, int channels)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        const P* row = bitmap.getLineRef(y).get();
        for (int x = 0; x < bitmap.getWidth(); ++x)
            for (int c = 0; c < channels; ++c) {
                if (sizeof(typename P::SampleType) == 2) {
                    unsigned char bytes[2];
                    qToLittleEndian(quint16(row[x][c]), bytes);
                    hash.addData(reinterpret_cast<const char*>(bytes), 2);
                } else {
                    const char byte = char(row[x][c]);
                    hash.addData(&byte, 1);
                }
            }
    }
    return hash.result();
}
} // namespace NqvDngFixtures
