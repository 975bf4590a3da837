#include "Files/qvImageFileSocket.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Files/qvFileSocket.h"
#include "Files/qvHandOffPayload.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Image/qvColorMode.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <type_traits>

namespace {
// A profile larger than any real one is not read into the record.
constexpr qint64 kMaxProfileBytes = 64 * 1024 * 1024;

// A resolution as the host's whole dpi; 0 for one that no int holds.
int wholeDpi(double dpi)
{
    return std::isfinite(dpi) && dpi >= 0 && dpi <= INT_MAX ? int(dpi) : 0;
}

// The profile's size and bytes as the record's payload begins; only the size 0 for a profile
// without a file, an empty or missing one, and for anything but a regular file of sane size (a
// pipe or device would block or never end).
QByteArray profilePrefix(const CqvBitmapBase& bitmap)
{
    QString path = bitmap.getProfile().getFilePath();
    if (path.startsWith(QLatin1String("file:"))) path.remove(0, 5);
    qvDebug(QStringLiteral("CqvImageFileSocket: profile %1").arg(path));
    QByteArray bytes;
    if (!path.isEmpty()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxProfileBytes) {
            QFile file;
            if (file.open(fd, QIODevice::ReadOnly)) bytes = file.read(info.st_size);
            if (bytes.size() != info.st_size) bytes.clear();
        } else if (fd >= 0 && !S_ISREG(info.st_mode)) {
            qvDebug(QStringLiteral("CqvImageFileSocket: profile %1 is no regular file").arg(path));
        } else if (fd >= 0) {
            qvDebug(QStringLiteral("CqvImageFileSocket: profile %1 is too large").arg(path));
        }
        if (fd >= 0) ::close(fd);
    }
    QByteArray prefix(4, '\0');
    qToBigEndian<qint32>(qint32(bytes.size()), prefix.data());
    return prefix + bytes;
}

// The record's rows for one pixel type: c samples per pixel (the colour mode's, at most the
// type's), by the header's bits per channel. 1: w8 = width - width mod 8 pixels per row, eight
// to a byte, first pixel in the top bit, a set bit for black (0). 8: a byte per sample of an
// 8-bit type, the whole value big-endian for a 16-bit one. 16: two bytes per sample, low byte
// first. Any other depth sends no pixel bytes.
template<class P>
std::unique_ptr<CqvHandOffPayload> writeHandOffRecordT(
    const CqvBitmapT<P>& bitmap, QByteArray prefix, int bits, qint64 width)
{
    using Sample = typename P::SampleType;
    constexpr bool wide = sizeof(Sample) == 2;
    const int channels = qMin(NqvColorMode::channelCount(bitmap.getColorMode()), P::channels);
    qint64 rowBytes = 0;
    if (bits == 1) rowBytes = width / 8;
    else if (bits == 8) rowBytes = width * channels * qint64(sizeof(Sample));
    else if (bits == 16) rowBytes = width * channels * 2;
    const CqvBitmapT<P>* source = &bitmap;
    auto fill = [source, bits, width, channels](qint64 row, char* to) {
        const P* line = source->getLineRef(int(row)).get();
        auto* out = reinterpret_cast<unsigned char*>(to);
        if (bits == 1) {
            for (qint64 byte = 0; byte < width / 8; ++byte) {
                unsigned char packed = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (line[byte * 8 + bit][0] == 0) packed |= static_cast<unsigned char>(0x80 >> bit);
                out[byte] = packed;
            }
            return;
        }
        for (qint64 x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const unsigned value = line[x][c];
                if (bits == 16) {
                    *out++ = static_cast<unsigned char>(value & 0xFF);
                    *out++ = static_cast<unsigned char>(wide ? value >> 8 : 0);
                } else if (wide) {
                    *out++ = static_cast<unsigned char>(value >> 8);
                    *out++ = static_cast<unsigned char>(value & 0xFF);
                } else {
                    *out++ = static_cast<unsigned char>(value);
                }
            }
        }
    };
    return std::make_unique<CqvHandOffPayload>(std::move(prefix), bitmap.getHeight(), rowBytes, fill);
}
std::atomic<int (*)()> runImageCountSource {nullptr};
} // namespace

void CqvImageFileSocket::setRunImageCountSource(int (*source)())
{
    runImageCountSource.store(source);
}

CqvImageFileSocket::CqvImageFileSocket()
{
    resetState();
}

CqvImageFileSocket::CqvImageFileSocket(CqvImageFileSocket& other)
{
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileSocket::~CqvImageFileSocket() = default;

void CqvImageFileSocket::resetState()
{
    mInitialised = true;
    mReader.resetState();
    mHead = CqvBitmapHead();
}

CqvBitmapBase* CqvImageFileSocket::loadThumbnail(const QString& path, qint64 offset)
{
    return mReader.loadThumbnail(path, offset);
}

CqvBitmapHead CqvImageFileSocket::loadImageInformation(const QString& path, qint64 offset)
{
    return mReader.loadImageInformation(path, offset);
}

CqvBitmapBase* CqvImageFileSocket::loadBitmap(const QString& path, qint64 offset)
{
    mReader.setCropRect(getCropRect());
    mReader.setCancelFlag(mCancelFlag);
    return mReader.loadBitmap(path, offset);
}

CqvImageFileBase* CqvImageFileSocket::clone()
{
    return new CqvImageFileSocket(*this);
}

std::vector<CqvQString> CqvImageFileSocket::getExtensions()
{
    return {CqvQString("socket")};
}

bool CqvImageFileSocket::isFileOfType(const QString& path, const unsigned char* header)
{
    return mReader.isFileOfType(path, header);
}

std::unique_ptr<CqvHandOffPayload> CqvImageFileSocket::makePayload(
    const CqvBitmapBase& bitmap, int imageCount, int header[7])
{
    // Pixel types 0 to 5: 8-bit four-channel, grey and bi-level, 16-bit four-, three- and
    // one-channel.
    if (bitmap.getPixelTypeId() < 0 || bitmap.getPixelTypeId() > 5) return nullptr;
    const int bits = bitmap.getBitsPerChannel();
    const qint64 width = bits == 1 ? bitmap.getWidth() - bitmap.getWidth() % 8 : bitmap.getWidth();
    header[0] = bitmap.getHeight();
    header[1] = int(width);
    header[2] = int(bitmap.getColorMode());
    header[3] = bits;
    header[4] = wholeDpi(bitmap.getResolutionX());
    header[5] = wholeDpi(bitmap.getResolutionY());
    header[6] = imageCount;
    return std::unique_ptr<CqvHandOffPayload>(
        NqvBitmapDispatch::withIdTypedBitmap(&bitmap, static_cast<CqvHandOffPayload*>(nullptr),
            [&](auto* typed) -> CqvHandOffPayload* {
                using Pixel = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
                if constexpr (Pixel::pixelTypeId >= 0 && Pixel::pixelTypeId <= 5)
                    return writeHandOffRecordT(*typed, profilePrefix(bitmap), bits, width).release();
                return nullptr;
            }));
}

bool CqvImageFileSocket::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    Q_UNUSED(path)
    qvDebug("CqvImageFileSocket::saveBitmap");
    init();
    mHead = bitmap.getHead();
    int header[7] = {};
    const auto countSource = runImageCountSource.load();
    const int runImageCount = countSource ? countSource() : 1;
    const std::unique_ptr<CqvHandOffPayload> payload = makePayload(bitmap, runImageCount, header);
    if (!payload) return false;
    CqvFileSocket socket(*payload, header[0], header[1], header[2], header[3], header[4], header[5], header[6]);
    socket.setCancelFlag(mCancelFlag);
    const CqvFileSocket::EqvTransferResult result = socket.transferCurrentArray();
    socket.disconnectAndWait();
    if (result == CqvFileSocket::EqvTransferResult::kFailed) {
        qvDebug("CqvImageFileSocket::saveBitmap: the image did not reach the host");
        return false;
    }
    qvDebug("End sending image to Photoshop...");
    return true;
}
