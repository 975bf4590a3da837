// Feeds arbitrary bytes to the JPEG 2000 reader as a file: the box reader and the OpenJPEG
// layer on the bytes in memory, then the image-file class's header, metadata, full and preview
// loads on them as a file; also the writer's walk over top-level boxes (it takes the metadata
// boxes out of the file that Exiv2 rewrote). Images above a million pixels stop after the header, so that a run
// spends its time on parsing, not on decoding large blank images. Whatever the bytes hold, the
// reader must answer or refuse, never crash or read outside a buffer.
#include "Files/qvImageFileJPG2000.h"
#include "Image/qvBitmapBase.h"
#include "Platform/qvJpeg2000Reader.h"
#include "Platform/qvJpeg2000Writer.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
constexpr size_t kMaxInput = 1 << 20;
constexpr qint64 kMaxPixels = 1000000;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_jpeg2000";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_jpeg2000.jp2"));
    static const bool limited = [] {
        // Sizes the header promises are checked against this before any bitmap is made.
        CqvImageFileBase::setDecodedBytesLimit(qint64(64) << 20);
        return true;
    }();
    (void)app;
    (void)limited;
    if (size > kMaxInput) return 0;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        QByteArray boxes;
        if (CqvJpeg2000Writer::topLevelBoxes(buffer, "uuid", boxes) && boxes.size() > bytes.size()) std::abort();
    }
    qint64 pixels = 0;
    buffer.seek(0);
    {
        CqvJpeg2000Reader reader(&buffer);
        if (!reader.open("fuzz_jpeg2000")) return 0;
        pixels = qint64(reader.width()) * reader.height();
        if (pixels <= kMaxPixels) {
            int samples = 0;
            reader.decode(reader.maxDiscardLevels() > 0 ? 1 : 0,
                [&](const std::vector<CqvJpeg2000Reader::SqvPlane>& planes) {
                    for (const auto& plane : planes)
                        if (plane.width > 0 && plane.height > 0)
                            samples += plane.data[0] + plane.data[qint64(plane.width) * plane.height - 1];
                    return true;
                });
            (void)samples;
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
    file.close();
    const QString url = QStringLiteral("file:") + path;
    CqvImageFileJPG2000 image;
    if (!image.isFileOfType(url, nullptr) || pixels > kMaxPixels) return 0;
    std::unique_ptr<CqvBitmapBase> full(image.loadBitmap(url, 0));
    std::unique_ptr<CqvBitmapBase> preview(image.loadPreviewBitmap(url, 0));
    return 0;
}
