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
// Compares the first `channels` samples of every pixel when both bitmaps are of the pixel type P:
// 1 when they agree, 0 when a sample differs, -1 when the bitmaps are not of that type.
template<class P>
int compareAs(const CqvBitmapBase* first, const CqvBitmapBase* second, int channels)
{
    // The reader makes no complex bitmaps, whose samples print as no number.
    if constexpr (P::isComplex) {
        return -1;
    } else {
        const auto* a = CqvBitmapT<P>::castFrom(first);
        const auto* b = CqvBitmapT<P>::castFrom(second);
        if (!a || !b) return -1;
        for (int y = 0; y < a->getHeight(); ++y) {
            const P* rowA = a->getLineRef(y).get();
            const P* rowB = b->getLineRef(y).get();
            for (int x = 0; x < a->getWidth(); ++x)
                for (int c = 0; c < channels && c < P::channels; ++c)
                    if (rowA[x][c] != rowB[x][c]) {
                        std::fprintf(stderr, "sample (%d, %d, %d): %g saved, %g read back\n", x, y, c,
                            double(rowA[x][c]), double(rowB[x][c]));
                        return 0;
                    }
        }
        return 1;
    }
}

// The reader gives whichever pixel type holds the file's samples (RGB without alpha at 16 bits,
// grey at 8 or 16 bits, ...): both readings are compared as the type they are.
bool sameSamples(const CqvBitmapBase* first, const CqvBitmapBase* second, int channels)
{
    int same = -1;
#define QV_COMPARE_AS(T, N, M)                                                                               \
    if (same < 0) same = compareAs<CqvPixelT<T, N, M>>(first, second, channels);
    QV_FOR_EACH_PIXEL_TYPE(QV_COMPARE_AS)
#undef QV_COMPARE_AS
    if (same < 0) std::fprintf(stderr, "the image read is of a pixel type the round trip does not know\n");
    return same == 1;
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
    if (!sameSamples(first.get(), second.get(), channels)) std::abort();
    return 0;
}
