// Feeds arbitrary bytes to the TIFF reader as a file and runs every reading operation on it
// with a cap of one million pixels per bitmap. Whatever the file holds, the reader must load it
// or refuse it with its own messages, never crash, leak or read outside its buffers.
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_tiff";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString plain = QDir::temp().filePath(QStringLiteral("fuzz_tiff.tif"));
    // One megapixel of four 16-bit channels.
    static const bool capped = [] {
        CqvImageFileBase::setDecodedBytesLimit(qint64(1) << 23);
        return true;
    }();
    (void)app;
    (void)capped;

    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const QString path = QStringLiteral("file:") + plain;
    {
        CqvImageFileTIF tif;
        std::unique_ptr<CqvBitmapBase>(tif.loadBitmap(path, 0));
    }
    {
        CqvImageFileTIF tif;
        (void)tif.loadImageInformation(path, 0);
    }
    {
        CqvImageFileTIF tif;
        std::unique_ptr<CqvBitmapBase>(tif.loadThumbnail(path, 0));
    }
    {
        CqvImageFileTIF tif;
        std::unique_ptr<CqvBitmapBase>(tif.loadBitmapIR(path, 0));
    }
    {
        CqvImageFileTIF tif;
        (void)tif.getStoredImageLayout(path);
    }
    return 0;
}
