#pragma once

#include "Image/qvBitmapT.h"

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <tiffio.h>

#include <vector>

// Contiguous TIFF files of bitmaps for the outside tools that judge our colour conversions
// (the test executable links libtiff).
namespace NqvTestTiff {
// The bitmap's visible samples as a contiguous TIFF (RGB, RGBA with unassociated alpha).
template<class P>
inline bool writeTiff(const QString& path, const CqvBitmapT<P>& bitmap)
{
    TIFF* tiff = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tiff) return false;
    const int width = bitmap.getWidth();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, quint32(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, quint32(bitmap.getHeight()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, quint16(P::channels));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, quint16(8 * sizeof(typename P::SampleType)));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, quint32(16));
    if (P::channels == 4) {
        const quint16 extra[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, quint16(1), extra);
    }
    bool ok = true;
    std::vector<typename P::SampleType> row(size_t(width) * P::channels);
    for (int y = 0; y < bitmap.getHeight() && ok; ++y) {
        const P* pixels = bitmap.getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c) row[size_t(x) * P::channels + c] = pixels[x][c];
        ok = TIFFWriteScanline(tiff, row.data(), quint32(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

// Every sample of a contiguous TIFF of the given sample type; empty when it does not match.
template<class T>
inline std::vector<T> readTiff(const QString& path, int width, int height, int channels)
{
    std::vector<T> samples;
    TIFF* tiff = TIFFOpen(path.toLocal8Bit().constData(), "r");
    if (!tiff) return samples;
    quint32 w = 0;
    quint32 h = 0;
    quint16 spp = 0;
    quint16 bps = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bps);
    if (int(w) == width && int(h) == height && spp == channels && bps == 8 * sizeof(T)
        && TIFFScanlineSize(tiff) == tmsize_t(width) * channels * tmsize_t(sizeof(T))) {
        samples.resize(size_t(width) * size_t(height) * size_t(channels));
        for (int y = 0; y < height; ++y)
            if (TIFFReadScanline(tiff, &samples[size_t(y) * size_t(width) * size_t(channels)], quint32(y), 0)
                != 1) {
                samples.clear();
                break;
            }
    }
    TIFFClose(tiff);
    return samples;
}

// Where two saves of one bitmap may differ: the Exif date, written at the second of each save.
inline bool sameBytesBesidesDate(const QByteArray& a, const QByteArray& b, QString* why)
{
    if (a.size() != b.size()) {
        *why = QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
        return false;
    }
    static const QRegularExpression date(QStringLiteral("^\\d{4}:\\d\\d:\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        // The difference lies inside a date that both files hold at the same place.
        bool inDate = false;
        for (int start = qMax(0, i - 18); start <= i && !inDate; ++start)
            inDate = date.match(QString::fromLatin1(a.mid(start, 19))).hasMatch()
                && date.match(QString::fromLatin1(b.mid(start, 19))).hasMatch();
        if (!inDate) {
            *why = QStringLiteral("first difference at byte %1").arg(i);
            return false;
        }
    }
    return true;
}

} // namespace NqvTestTiff
