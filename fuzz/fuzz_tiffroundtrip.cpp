// Feeds arbitrary bytes to the TIFF reader as a file. Whatever it accepts (up to a million
// pixels) is saved by the TIFF writer and read back: the saving must succeed for every colour
// mode the writer takes, and the second reading must give the same samples as the first.
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "Image/qvColorMode.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
template<class P>
bool sameSamples(const CqvBitmapBase* first, const CqvBitmapBase* second, int channels)
{
    const auto* a = CqvBitmapT<P>::castFrom(first);
    const auto* b = CqvBitmapT<P>::castFrom(second);
    if (!a || !b) return false;
    for (int y = 0; y < a->getHeight(); ++y) {
        const P* rowA = a->getLineRef(y).get();
        const P* rowB = b->getLineRef(y).get();
        for (int x = 0; x < a->getWidth(); ++x)
            for (int c = 0; c < channels; ++c)
                if (rowA[x][c] != rowB[x][c]) {
                    std::fprintf(stderr, "sample (%d, %d, %d): %d saved, %d read back\n", x, y, c, int(rowA[x][c]),
                        int(rowB[x][c]));
                    return false;
                }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_tiffroundtrip";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString input = QDir::temp().filePath(QStringLiteral("fuzz_tiffroundtrip_in.tif"));
    static const QString output = QDir::temp().filePath(QStringLiteral("fuzz_tiffroundtrip_out.tif"));
    (void)app;
    // A million pixels of four 16-bit samples.
    CqvImageFileBase::setDecodedBytesLimit(8 * 1000 * 1000);

    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    CqvImageFileTIF reader;
    std::unique_ptr<CqvBitmapBase> first(reader.loadBitmap(QStringLiteral("file:") + input, 0));
    if (!first || !first->isLegal()) return 0;
    const int mode = int(first->getColorMode());
    if (mode == 0 || mode == 2) return 0;

    CqvImageFileTIF writer;
    if (!writer.saveBitmap(QStringLiteral("file:") + output, *first)) {
        std::fprintf(stderr, "a readable image of mode %d could not be saved\n", mode);
        std::abort();
    }
    CqvImageFileTIF again;
    std::unique_ptr<CqvBitmapBase> second(again.loadBitmap(QStringLiteral("file:") + output, 0));
    if (!second || second->getWidth() != first->getWidth() || second->getHeight() != first->getHeight()
        || second->getPixelTypeId() != first->getPixelTypeId() || int(second->getColorMode()) != mode) {
        std::fprintf(stderr, "the saved image does not read back as it was\n");
        std::abort();
    }
    const int channels = NqvColorMode::channelCount(mode);
    const bool same = first->getPixelTypeId() == qvPixelTypeIdRGBA8
        ? sameSamples<CqvPixelT<unsigned char, 4, 255>>(first.get(), second.get(), channels)
        : sameSamples<CqvPixelT<unsigned short, 4, 65535>>(first.get(), second.get(), channels);
    if (!same) std::abort();
    return 0;
}
