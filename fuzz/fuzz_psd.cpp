// Feeds arbitrary bytes to the PSD/PSB reader as a file: header, resources, thumbnail and the
// whole image. Sizes the header promises are checked against the bytes present before any bitmap
// is made; whatever the bytes hold, the reader must answer or refuse, never crash or read
// outside a buffer.
#include "Files/qvImageFilePSD.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
constexpr size_t kMaxInput = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_psd";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_psd.psd"));
    static const bool limited = [] {
        CqvImageFileBase::setDecodedBytesLimit(qint64(64) << 20);
        return true;
    }();
    (void)app;
    (void)limited;
    if (size > kMaxInput) return 0;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const QString url = QStringLiteral("file:") + path;
    CqvImageFilePSD image;
    if (!image.isFileOfType(url, nullptr)) return 0;
    image.loadImageInformation(url, 0);
    std::unique_ptr<CqvBitmapBase> thumbnail(image.loadThumbnail(url, 0));
    std::unique_ptr<CqvBitmapBase> full(image.loadBitmap(url, 0));
    return 0;
}
