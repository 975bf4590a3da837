// Feeds arbitrary bytes to the TIFF reader as a file. Whatever it accepts (up to a million
// pixels) is saved by the TIFF writer and read back: the saving must succeed for every colour
// mode the writer takes, and the second reading must give the same size, colour mode and samples
// as the first, whichever pixel type holds them.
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
#include <vector>

namespace {
// The first `channels` samples of every pixel, row by row, when the bitmap is of the pixel type
// P; false when it is not of that type.
template<class P>
bool samplesAs(const CqvBitmapBase* bitmap, int channels, std::vector<double>& samples)
{
    // The reader makes no complex bitmaps, whose samples are no single number.
    if constexpr (P::isComplex) {
        return false;
    } else {
        const auto* typed = CqvBitmapT<P>::castFrom(bitmap);
        if (!typed) return false;
        for (int y = 0; y < typed->getHeight(); ++y) {
            const P* row = typed->getLineRef(y).get();
            for (int x = 0; x < typed->getWidth(); ++x)
                for (int c = 0; c < channels && c < P::channels; ++c) samples.push_back(double(row[x][c]));
        }
        return true;
    }
}

// The samples of a bitmap of whichever pixel type the reader gave: a file's layout decides the
// type (three 16-bit samples may come as RGB or as RGBA with an unused alpha), the colour mode
// and the samples are what a reading promises. Empty for a type the round trip does not know.
std::vector<double> samplesOf(const CqvBitmapBase* bitmap, int channels)
{
    std::vector<double> samples;
    bool known = false;
#define QV_SAMPLES_AS(T, N, M)                                                                               \
    if (!known) known = samplesAs<CqvPixelT<T, N, M>>(bitmap, channels, samples);
    QV_FOR_EACH_PIXEL_TYPE(QV_SAMPLES_AS)
#undef QV_SAMPLES_AS
    if (!known) std::fprintf(stderr, "the image read is of a pixel type the round trip does not know\n");
    return samples;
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
        || int(second->getColorMode()) != mode) {
        std::fprintf(stderr, "the saved image does not read back as it was: %d x %d, pixel type %d, mode %d saved",
            first->getWidth(), first->getHeight(), first->getPixelTypeId(), mode);
        if (second)
            std::fprintf(stderr, "; %d x %d, pixel type %d, mode %d read back\n", second->getWidth(),
                second->getHeight(), second->getPixelTypeId(), int(second->getColorMode()));
        else
            std::fprintf(stderr, "; nothing read back\n");
        std::abort();
    }
    const int channels = NqvColorMode::channelCount(mode);
    const std::vector<double> saved = samplesOf(first.get(), channels);
    const std::vector<double> readBack = samplesOf(second.get(), channels);
    if (saved.empty() || saved.size() != readBack.size()) {
        std::fprintf(stderr, "%zu samples saved, %zu read back\n", saved.size(), readBack.size());
        std::abort();
    }
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i] != readBack[i]) {
            const size_t pixel = i / size_t(channels);
            std::fprintf(stderr, "sample (%zu, %zu, %zu): %g saved, %g read back\n", pixel % size_t(first->getWidth()),
                pixel / size_t(first->getWidth()), i % size_t(channels), saved[i], readBack[i]);
            std::abort();
        }
    return 0;
}
