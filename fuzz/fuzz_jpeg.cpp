// Feeds arbitrary bytes to the JPEG reader as an in-memory file object and runs the three
// loaders on it (image, image information, Exif thumbnail), with decoded bitmaps capped at
// one million pixels. Whatever the bytes, a loader must return a bitmap, a head or null with
// its log lines, never crash or run away with memory.
//
// With QV_FUZZ_WRITE_SEEDS=<folder> set, the first run writes the writer's own seeds there:
// the three coding formats in grey, RGB and CMYK, a profile over several markers and an Exif
// block.
#include "Files/qvFileT.h"
#include "Files/qvImageFileJPG.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <memory>

namespace {
using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;

void writeSeeds(const QString& folder)
{
    const EqvColorMode modes[] = {EqvColorMode_Gray, EqvColorMode_RGB, EqvColorMode_CMYK};
    for (int format = 0; format < 3; ++format) {
        for (EqvColorMode mode : modes) {
            Rgba8 bitmap;
            if (!bitmap.createBitmap(CqvSizeT<int>(19, 13), mode, 0)) continue;
            for (int y = 0; y < 13; ++y) {
                auto row = bitmap.getLineRef(y);
                for (int x = 0; x < 19; ++x)
                    for (int c = 0; c < 4; ++c) row[x][c] = (unsigned char)(x * 13 + y * 7 + c * 50);
            }
            bitmap.setResolution(qMakePair(300.0, 300.0));
            CqvImageFileJPG jpg;
            CqvParameterSet parameters;
            parameters.setValue("JPEGFormat", format);
            jpg.setParameter(parameters);
            jpg.saveBitmap(QStringLiteral("file:") + folder + QStringLiteral("/writer_f%1_m%2.jpg").arg(format).arg(int(mode)),
                bitmap);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_jpeg";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const bool ready = [] {
        CqvImageFileBase::setDecodedBytesLimit(qint64(4) << 20);
        const QByteArray seeds = qgetenv("QV_FUZZ_WRITE_SEEDS");
        if (!seeds.isEmpty()) writeSeeds(QString::fromLocal8Bit(seeds));
        return true;
    }();
    (void)app;
    (void)ready;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    CqvImageFileJPG jpg;
    for (int run = 0; run < 3; ++run) {
        CqvFileT<QBuffer> file;
        file.setData(bytes);
        file.setFileName(QStringLiteral("mem:fuzz.jpg"));
        if (run == 0) delete jpg.loadBitmap(&file, 0);
        if (run == 1) jpg.loadImageInformation(&file, 0);
        if (run == 2) delete jpg.loadThumbnail(&file, 0);
    }
    return 0;
}
