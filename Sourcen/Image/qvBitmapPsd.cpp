#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvPsdLayout.h"

#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {
// Error codes of the log's table that the dumps report.
constexpr int qvErrorFileNotOpened = 13;
constexpr int qvErrorFilenameNotSet = 16;
constexpr int qvErrorMemoryFull = 17;

// The PSD colour mode number of a colour mode: grey for one and two channels, CMYK for four,
// RGB otherwise (CMY and Lab samples are written unchanged under it).
quint16 psdColorMode(EqvColorMode mode)
{
    switch (mode) {
    case EqvColorMode_Gray:
    case EqvColorMode_GrayIR:
        return 1;
    case EqvColorMode_CMYK:
    case EqvColorMode_RGBIR:
        return 4;
    default:
        return 3;
    }
}

// A border sample at half strength: integers halved toward zero, real and complex values halved.
template<class T>
T halved(const T& sample)
{
    if constexpr (std::is_integral<T>::value)
        return T(sample / 2);
    else if constexpr (std::is_floating_point<T>::value)
        return sample / T(2);
    else
        return T(sample.real() / 2.0, sample.imag() / 2.0);
}

// The sample's bytes in big-endian order: the whole sample reversed on a little-endian host
// (for a complex sample: the imaginary part, then the real part, each big-endian).
template<class T>
void putBigEndian(unsigned char* to, const T& sample)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&sample);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        std::reverse_copy(bytes, bytes + sizeof(T), to);
    else
        std::memcpy(to, bytes, sizeof(T));
}

// The dump of one bitmap: the image area, or the whole stored area with the border halved.
template<class P>
bool writePsd(const CqvBitmapT<P>& bitmap, QString fileName, bool withBorder)
{
    using T = typename P::SampleType;
    if (fileName.isEmpty()) {
        CqvSingleton<CqvLogFile>::instance().checkErrorCode(qvErrorFilenameNotSet);
        return false;
    }
    if (fileName.right(4).toUpper() != QLatin1String(".PSD")) fileName += QStringLiteral(".psd");

    const int border = withBorder ? qvBitmapBorder : 0;
    const int width = bitmap.getWidth(), height = bitmap.getHeight();
    const qint64 columns = bitmap.isLegal() ? qint64(width) + 2 * border : 0;
    const qint64 rows = bitmap.isLegal() ? qint64(height) + 2 * border : 0;
    const int channels = std::min(bitmap.getChannelCount(), P::channels);

    // Written beside the target and renamed over it when complete: an old file stays as it was
    // until then, and a failed dump never leaves a half file under the name.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        CqvSingleton<CqvLogFile>::instance().checkErrorCode(qvErrorFileNotOpened);
        return false;
    }

    // Header, then empty colour-mode, resource and layer sections and raw compression.
    unsigned char header[40] = {};
    NqvPsdLayout::writeHeader(header, 1, quint16(channels), quint32(rows), quint32(columns),
        quint16(bitmap.getBitsPerChannel()), psdColorMode(bitmap.getColorMode()));
    bool written
        = file.write(reinterpret_cast<const char*>(header), sizeof(header)) == qint64(sizeof(header));

    // One plane in memory at a time: a plane goes out in one write, and the dump of a large
    // bitmap needs a channel's share of it, not the whole image.
    const qint64 planeBytes = rows * columns * qint64(sizeof(T));
    std::vector<unsigned char> plane;
    if (channels > 0 && planeBytes > 0) {
        try {
            plane.resize(size_t(planeBytes));
        } catch (const std::exception&) { // bad_alloc, or length_error beyond what a vector holds
            CqvSingleton<CqvLogFile>::instance().checkErrorCode(qvErrorMemoryFull);
            file.cancelWriting();
            return false;
        }
    }
    for (int c = 0; c < channels && written && planeBytes > 0; ++c) {
        unsigned char* out = plane.data();
        for (int y = -border; y < height + border; ++y) {
            const CqvSmartPixelPointer<P> line = bitmap.getLineRef(y);
            const bool imageRow = y >= 0 && y < height;
            if (line.isNull()) {
                std::memset(out, 0, size_t(columns) * sizeof(T));
                out += size_t(columns) * sizeof(T);
                continue;
            }
            const P* pixel = line.get() - border;
            for (int x = -border; x < width + border; ++x, ++pixel, out += sizeof(T)) {
                const T& sample = (*pixel)[c];
                putBigEndian(out, imageRow && x >= 0 && x < width ? sample : halved(sample));
            }
        }
        written = file.write(reinterpret_cast<const char*>(plane.data()), planeBytes) == planeBytes;
    }
    if (!written || !file.commit()) {
        qvDebug(QStringLiteral("CqvBitmapT::saveAsPsd : Error: Could not write %1: %2")
                    .arg(fileName, file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}
} // namespace

template<class P>
bool CqvBitmapT<P>::saveAsPsd(const QString& fileName) const
{
    return writePsd(*this, fileName, false);
}

template<class P>
bool CqvBitmapT<P>::saveAsPsdWithBorder(const QString& fileName) const
{
    return writePsd(*this, fileName, true);
}

#define QV_BITMAP_PSD_INSTANTIATE(T, N, M)                                                                   \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::saveAsPsd(const QString&) const;                           \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::saveAsPsdWithBorder(const QString&) const;
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_PSD_INSTANTIATE)
#undef QV_BITMAP_PSD_INSTANTIATE
