// Feeds arbitrary bytes to the TIFF reader as a file and runs every reading operation on it
// with a cap of one million pixels per bitmap, and reads it as the window opens a file: through
// the raw-file plug-in's scanner, its head first, then a scan of the picture's size (of its
// upper left where that is larger than the cap), with the plug-in's crop and cancel flag.
// Whatever the file holds, the reader must load it or refuse it with its own messages, never
// crash, leak or read outside its buffers.
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "Orvalink/qvOrvalink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// The plug-in's road: the scanner's information about the file, then a scan into an empty
// target of the size and colour mode the scan source hands over.
void readThroughThePlugIn(const QString& path)
{
    const CqvScannerInfo info(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"),
        QString::fromLatin1(CqvScannerInfo::kRawImportScannerId), CqvScannerInfo::kConnectionNoHardware,
        QString::fromLatin1(CqvScannerInfo::kRawImportScannerId), false);
    CqvOrvalink scanner(info);
    scanner.setSource(path);
    std::atomic<bool> cancel {false};
    const CqvBitmapHead head = scanner.getScannerInformation(&cancel, 9);
    if (head.getWidth() <= 0 || head.getHeight() <= 0) return;
    // At most a megapixel: a header that claims more is read as its upper left.
    const int width = std::min(head.getWidth(), 1024);
    const int height = std::min(head.getHeight(), 1024);
    CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>> target;
    target.setColorMode(EqvColorMode_RGB);
    target.setWantedSize(qMakePair(width, height));
    target.setHeadCode(9);
    (void)scanner.startScan(&target, &cancel, nullptr, nullptr);
}
} // namespace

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
    readThroughThePlugIn(path);
    return 0;
}
