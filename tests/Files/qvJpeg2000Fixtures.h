#pragma once

// JPEG 2000 test files made with opj_compress from raw samples, and JP2 boxes that
// opj_compress cannot write (CMY, CMYK, YCbCr, capture resolution) wrapped around its
// codestreams.
#include "qvTestEnv.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

namespace NqvJpeg2000Fixture {
// One component's samples, row by row, at its own (sub-sampled) size.
struct SqvComponent
{
    int width = 0;
    int height = 0;
    std::vector<int32_t> samples;
};

inline void putBig(QByteArray& out, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xFF));
}

inline QByteArray box(const char* type, const QByteArray& body)
{
    QByteArray out;
    putBig(out, quint64(body.size()) + 8, 4);
    out.append(type, 4);
    return out + body;
}

// Compresses the components (planar raw, big-endian above 8 bits) with opj_compress into
// `output` (.j2k or .jp2). `format` is opj_compress's -F text; `extra` further arguments.
// Returns the output's bytes; empty on failure.
inline QByteArray compress(const QString& folder, const QString& name,
    const std::vector<SqvComponent>& components, int bits, bool isSigned, const QString& subsampling,
    const QStringList& extra)
{
    QByteArray raw;
    const int bytes = bits > 8 ? 2 : 1;
    for (const auto& component : components)
        for (const int32_t v : component.samples)
            putBig(raw, quint64(quint32(v)) & ((1u << (8 * bytes)) - 1), bytes);
    const QString rawPath = QDir(folder).filePath(name + QStringLiteral(".raw"));
    const QString output = QDir(folder).filePath(name);
    if (!NqvTestEnv::writeFile(rawPath, raw)) return QByteArray();
    QString format = QStringLiteral("%1,%2,%3,%4,%5")
                         .arg(components.front().width)
                         .arg(components.front().height)
                         .arg(components.size())
                         .arg(bits)
                         .arg(isSigned ? QLatin1Char('s') : QLatin1Char('u'));
    if (!subsampling.isEmpty()) format += QLatin1Char('@') + subsampling;
    QStringList arguments {
        QStringLiteral("-i"), rawPath, QStringLiteral("-o"), output, QStringLiteral("-F"), format};
    arguments += extra;
    if (NqvTestEnv::runTool(QStringLiteral("opj_compress"), arguments) != 0) return QByteArray();
    return NqvTestEnv::readFile(output);
}

// A JP2 file around a codestream: signature, file type, header (image header and an
// enumerated colour space), an optional capture resolution (pixels per metre as N/D × 10^E,
// the same both ways) and the codestream. `between` goes between signature and file type,
// `moreHeader` (palette, mapping, a colour box of its own when `colourSpace` is negative) into
// the header box.
inline QByteArray wrap(const QByteArray& codestream, int width, int height, int components, int bits,
    int colourSpace, quint16 resolutionN = 0, const QByteArray& between = QByteArray(),
    const QByteArray& moreHeader = QByteArray())
{
    QByteArray signature;
    putBig(signature, 0x0D0A870A, 4);
    QByteArray fileType("jp2 ", 4);
    putBig(fileType, 0, 4);
    fileType.append("jp2 ", 4);
    QByteArray header;
    putBig(header, quint64(height), 4);
    putBig(header, quint64(width), 4);
    putBig(header, quint64(components), 2);
    putBig(header, quint64(bits - 1), 1);
    putBig(header, 7, 1);
    putBig(header, 0, 2);
    QByteArray colour;
    putBig(colour, 1, 1);
    putBig(colour, 0, 2);
    putBig(colour, quint64(colourSpace), 4);
    QByteArray headerBoxes
        = box("ihdr", header) + (colourSpace >= 0 ? box("colr", colour) : QByteArray()) + moreHeader;
    if (resolutionN) {
        QByteArray capture;
        for (int i = 0; i < 2; ++i) {
            putBig(capture, resolutionN, 2);
            putBig(capture, 1, 2);
        }
        putBig(capture, 0, 2);
        headerBoxes += box("res ", box("resc", capture));
    }
    const QByteArray file
        = box("jP  ", signature) + between + box("ftyp", fileType) + box("jp2h", headerBoxes);
    return file + box("jp2c", codestream);
}
// A codestream written by hand whose tiles hold only empty packets: 8-bit unsigned components,
// `levels` wavelet levels and one layer. With `tileParts` false the main header stands alone,
// as a forged file that names tiles it does not hold.
inline QByteArray emptyCodestream(quint32 width, quint32 height, quint32 tileWidth, quint32 tileHeight,
    int components, int levels, bool tileParts)
{
    QByteArray out;
    putBig(out, 0xFF4F, 2);
    putBig(out, 0xFF51, 2);
    putBig(out, quint64(38 + 3 * components), 2);
    putBig(out, 0, 2);
    for (const quint32 v : {width, height, 0u, 0u, tileWidth, tileHeight, 0u, 0u}) putBig(out, v, 4);
    putBig(out, quint64(components), 2);
    for (int c = 0; c < components; ++c) putBig(out, 0x070101, 3);
    putBig(out, 0xFF52, 2);
    putBig(out, 12, 2);
    putBig(out, 0, 1);
    putBig(out, 0x00000100, 4); // LRCP, one layer, no colour transform
    putBig(out, quint64(levels), 1);
    putBig(out, 0x04040001, 4); // 64 x 64 code blocks, reversible 5-3 wavelet
    putBig(out, 0xFF5C, 2);
    putBig(out, quint64(3 + 1 + 3 * levels), 2);
    putBig(out, 0x40, 1);
    for (int band = 0; band < 1 + 3 * levels; ++band) putBig(out, 0x50, 1);
    if (tileParts) {
        const quint64 tiles = quint64((width + tileWidth - 1) / tileWidth) * ((height + tileHeight - 1) / tileHeight);
        const int packets = components * (levels + 1);
        for (quint64 t = 0; t < tiles; ++t) {
            putBig(out, 0xFF90, 2);
            putBig(out, 10, 2);
            putBig(out, t, 2);
            putBig(out, quint64(12 + 2 + packets), 4);
            putBig(out, 0x0001, 2);
            putBig(out, 0xFF93, 2);
            out.append(QByteArray(packets, '\0'));
        }
    }
    putBig(out, 0xFFD9, 2);
    return out;
}
} // namespace NqvJpeg2000Fixture
