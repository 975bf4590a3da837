/*
 * Fills buffers the caller provides: 26 bytes for the header, `count` bytes for an 8-bit row and
 * twice that for a 16-bit row.
 */
#include "Image/qvPsdLayout.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace NqvPsdLayout {
void writeHeader(unsigned char* out, quint16 version, quint16 channels, quint32 rows, quint32 columns,
    quint16 depth, quint16 colorMode)
{
    // Clearing first is what leaves the reserved bytes 6 to 11 zero, as no later line writes them.
    std::memset(out, 0, kHeaderBytes);
    std::memcpy(out, "8BPS", 4);
    qToBigEndian<quint16>(version, out + 4);
    qToBigEndian<quint16>(channels, out + 12);
    qToBigEndian<quint32>(rows, out + 14);
    qToBigEndian<quint32>(columns, out + 18);
    qToBigEndian<quint16>(depth, out + 22);
    qToBigEndian<quint16>(colorMode, out + 24);
}

void packRow8(unsigned char* out, const unsigned char* samples, int count, int stride)
{
    // Widened before multiplying, so a long row cannot overflow int.
    for (int x = 0; x < count; ++x) out[x] = samples[qint64(x) * stride];
}

void packRow16(unsigned char* out, const unsigned short* samples, int count, int stride)
{
    for (int x = 0; x < count; ++x) qToBigEndian<quint16>(samples[qint64(x) * stride], out + 2 * qint64(x));
}
} // namespace NqvPsdLayout
