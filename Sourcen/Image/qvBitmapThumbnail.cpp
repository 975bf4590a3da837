#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvSampleCast.h"

#include <QtCore/QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {
// The integer part of a sample as the digest takes it: its low 16 bits. Real values are
// truncated through the checked cast (NaN gives 0), complex samples by their modulus.
template<class T>
quint16 digestValue(const T& sample)
{
    if constexpr (std::is_integral<T>::value) {
        return quint16(quint32(sample) & 0xFFFFu);
    } else {
        double value;
        if constexpr (std::is_floating_point<T>::value)
            value = double(sample);
        else
            value = double(sample.abs());
        // Any bound inside the 64-bit range keeps the low bits of every value that has them.
        const qint64 whole = NqvSample::truncateSaturated<qint64>(value, -9.0e18, 9.0e18);
        return quint16(quint64(whole) & 0xFFFFu);
    }
}

// Whether a sample is black (first) and white (second): integers against 0 and the type's
// maximum, real samples exactly against 0 and their nominal maximum, complex samples by their
// modulus, except in Lab and CMYK, whose imaginary halves hold signed parts: there black is
// exactly 0 + 0i and white 1 + 0i.
template<class P>
std::pair<bool, bool> blackAndWhite(const typename P::SampleType& s, EqvColorMode mode)
{
    using T = typename P::SampleType;
    if constexpr (P::isComplex) {
        if (mode == EqvColorMode_Lab || mode == EqvColorMode_CMYK)
            return {s.real() == 0.0 && s.imag() == 0.0, s.real() == 1.0 && s.imag() == 0.0};
        const float modulus = float(s.abs());
        return {modulus == 0.0f, modulus == 1.0f};
    } else {
        Q_UNUSED(mode);
        return {s == T(0), s == T(P::maxValue)};
    }
}

// The channels the whole-bitmap summaries look at: the colour mode's, never more than a pixel holds.
template<class P>
int modeChannels(const CqvBitmapT<P>& bitmap)
{
    return std::min(bitmap.getChannelCount(), P::channels);
}
} // namespace

template<class P>
CqvBitmapBase* CqvBitmapT<P>::getThumbnail(int size) const
{
    const int width = getWidth(), height = getHeight();
    if (size == width && size == height) return clone();

    // 64-bit products: a large size must not wrap into a small thumbnail.
    qint64 thumbWidth = size, thumbHeight = size;
    if (width > height)
        thumbHeight = std::max<qint64>(2, qint64(size) * height / width);
    else if (width < height)
        thumbWidth = std::max<qint64>(2, qint64(size) * width / height);
    if (thumbWidth <= 0 || thumbHeight <= 0) {
        qvDebug("F:%s L:%i f:%s Error: Zero-sized output image!", "qvBitmapThumbnail", __LINE__, Q_FUNC_INFO);
        return nullptr;
    }
    const int stepX = int(width / thumbWidth), stepY = int(height / thumbHeight);
    if (stepX == 0 || stepY == 0) {
        qvDebug("F:%s L:%i f:%s Error: Upscale necessary for thumbnail!", "qvBitmapThumbnail", __LINE__,
            Q_FUNC_INFO);
        return nullptr;
    }
    if (getPixelTypeId() != qvPixelTypeIdRGB16 && getPixelTypeId() != qvPixelTypeIdGray16)
        qvDebug(
            "F:%s L:%i f:%s Error: Querying thumbnail on Bitmap with Pixelformat other than RGB16 or Grey16!",
            "qvBitmapThumbnail", __LINE__, Q_FUNC_INFO);

    CqvBitmapBase* const copy = createEmptyCopy();
    CqvBitmapT* const thumbnail = castFrom(copy);
    if (!thumbnail
        || !thumbnail->createBitmap(CqvSizeT<int>(int(thumbWidth), int(thumbHeight)), getColorMode(), 0)) {
        qvDebug("F:%s L:%i f:%s Error: Could not allocate thumbnail image!", "qvBitmapThumbnail", __LINE__,
            Q_FUNC_INFO);
        delete copy;
        return nullptr;
    }
    for (int i = 0; i < int(thumbHeight); ++i) {
        const CqvSmartPixelPointer<P> to = thumbnail->getLineRef(i);
        const CqvSmartPixelPointer<P> from = getLineRef(i * stepY);
        if (to.isNull() || from.isNull()) continue;
        P* const out = to.get();
        const P* const in = from.get();
        for (int j = 0; j < int(thumbWidth); ++j) out[j] = in[qint64(j) * stepX];
    }
    return thumbnail;
}

template<class P>
QString CqvBitmapT<P>::getMD5Hash() const
{
    using T = typename P::SampleType;
    QCryptographicHash hash(QCryptographicHash::Md5);
    const int width = getWidth(), height = getHeight(), channels = modeChannels(*this);
    if (isLegal() && width > 0 && channels > 0 && height > 0) {
        // One row at a time: the digest is the same as over the whole image in one piece, and
        // no image is too large for it. The digested bytes are those of one buffer into which
        // every sample's two bytes were written at its slot: it ends after the second byte of
        // the last slot, so 8-bit samples leave one zero byte beyond their slots and wider
        // samples end two bytes into their last slot. Digests kept from earlier runs (the clone
        // tool's last output) stay comparable only with exactly these bytes. The label and
        // minimum/maximum types (one int, two floats) have their buffer made at its full size
        // of four bytes a sample, so their last slot is whole.
        constexpr bool wholeLastSlot
            = std::is_same<P, CqvPixelT<int, 1, 1>>::value || std::is_same<P, CqvPixelT<float, 2, 1>>::value;
        const int rowBytes = int(qint64(width) * channels * qint64(sizeof(T)));
        QByteArray row(rowBytes, '\0');
        for (int y = 0; y < height; ++y) {
            std::memset(row.data(), 0, size_t(row.size()));
            // A row that cannot be reached counts as the zeros the buffer starts with.
            const CqvSmartPixelPointer<P> line = getLineRef(y);
            if (!line.isNull()) {
                auto* slot = reinterpret_cast<unsigned char*>(row.data());
                const P* pixel = line.get();
                for (int x = 0; x < width; ++x, ++pixel) {
                    for (int c = 0; c < channels; ++c, slot += sizeof(T)) {
                        const quint16 value = digestValue((*pixel)[c]);
                        slot[0] = (unsigned char)(value & 0xFF);
                        if (sizeof(T) > 1) slot[1] = (unsigned char)(value >> 8);
                    }
                }
            }
            if (y + 1 < height || sizeof(T) == 2 || wholeLastSlot)
                hash.addData(row);
            else if (sizeof(T) == 1)
                hash.addData(row.append('\0'));
            else
                hash.addData(row.constData(), rowBytes - int(sizeof(T) - 2));
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

template<class P>
bool CqvBitmapT<P>::isBlackOrWhite() const
{
    if (!isLegal()) return true;
    const EqvColorMode mode = getColorMode();
    // The black ink of CMYK says nothing about whether the colours are black or white.
    const int channels = mode == EqvColorMode_CMYK ? std::min(3, P::channels) : modeChannels(*this);
    const int width = getWidth();
    bool black = true, white = true;
    for (int y = 0; y < getHeight() && (black || white); ++y) {
        const CqvSmartPixelPointer<P> line = getLineRef(y);
        if (line.isNull()) continue;
        const P* pixel = line.get();
        for (int x = 0; x < width && (black || white); ++x, ++pixel) {
            for (int c = 0; c < channels; ++c) {
                const std::pair<bool, bool> sample = blackAndWhite<P>((*pixel)[c], mode);
                black = black && sample.first;
                white = white && sample.second;
            }
        }
    }
    return black || white;
}

#define QV_BITMAP_SUMMARY_INSTANTIATE(T, N, M)                                                               \
    template CqvBitmapBase* CqvBitmapT<CqvPixelT<T, N, M>>::getThumbnail(int) const;                         \
    template QString CqvBitmapT<CqvPixelT<T, N, M>>::getMD5Hash() const;                                     \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::isBlackOrWhite() const;
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_SUMMARY_INSTANTIATE)
#undef QV_BITMAP_SUMMARY_INSTANTIATE
