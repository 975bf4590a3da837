// PSD and BMP files of the 6000 x 4000 photograph stand-in: a 16-bit RGB PSD stored raw and
// PackBits-compressed (the PackBits file made by ImageMagick's convert from ours), and a 24-bit
// BMP, each loaded and saved through the image-file classes and beside ImageMagick on the same
// files ("ratio": our time over convert's). convert's load is `convert file null:`; its save is
// `convert file out`, so its reference includes a load: the save ratio flatters convert.
#include "Files/qvImageFileBMP.h"
#include "Files/qvImageFilePSD.h"
#include "qvBenchPeers.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {
using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using NqvBenchPeers::kHeight;
using NqvBenchPeers::kWidth;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString plain(const char* name)
{
    return folder().filePath(QString::fromLatin1(name));
}

QString url(const char* name)
{
    return QStringLiteral("file:") + plain(name);
}

bool convert(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("convert"), arguments) == 0;
}

const Rgba8& source8()
{
    static std::unique_ptr<Rgba8> bitmap = [] {
        auto b = std::make_unique<Rgba8>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        for (int y = 0; y < kHeight; ++y) {
            const auto* in = NqvBenchPeers::source().getLineRef(y).get();
            auto* out = b->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) out[x][c] = (unsigned char)(in[x][c] >> 8);
        }
        return b;
    }();
    return *bitmap;
}

// The files of the run, made once: ours raw, convert's PackBits copy, ours BMP.
bool files()
{
    static const bool made = [] {
        CqvImageFilePSD psd;
        CqvImageFileBMP bmp;
        return psd.saveBitmap(url("raw.psd"), NqvBenchPeers::source())
            && convert({plain("raw.psd"), QStringLiteral("-compress"), QStringLiteral("RLE"), plain("rle.psd")})
            && bmp.saveBitmap(url("rgb.bmp"), source8());
    }();
    return made;
}

template<class Format>
void loadCase(benchmark::State& state, const char* name)
{
    if (!files()) {
        state.SkipWithError("the files could not be made (convert missing?)");
        return;
    }
    NqvBenchPeers::runBeside(
        state,
        [&] {
            Format format;
            std::unique_ptr<CqvBitmapBase> bitmap(format.loadBitmap(url(name), 0));
            benchmark::DoNotOptimize(bitmap.get());
        },
        [&] { convert({plain(name), QStringLiteral("null:")}); });
}

template<class Format>
void saveCase(benchmark::State& state, const char* name, const CqvBitmapBase& bitmap)
{
    if (!files()) {
        state.SkipWithError("the files could not be made (convert missing?)");
        return;
    }
    const QString out = QStringLiteral("out.") + QString::fromLatin1(name).section(QLatin1Char('.'), -1);
    NqvBenchPeers::runBeside(
        state,
        [&] {
            Format format;
            format.saveBitmap(QStringLiteral("file:") + folder().filePath(out), bitmap);
        },
        [&] { convert({plain(name), QStringLiteral("-compress"), QStringLiteral("None"), folder().filePath(out)}); });
}

void BM_PsdLoadRaw(benchmark::State& state)
{
    loadCase<CqvImageFilePSD>(state, "raw.psd");
}
void BM_PsdLoadPackBits(benchmark::State& state)
{
    loadCase<CqvImageFilePSD>(state, "rle.psd");
}
void BM_PsdSave16(benchmark::State& state)
{
    saveCase<CqvImageFilePSD>(state, "raw.psd", NqvBenchPeers::source());
}
void BM_BmpLoad24(benchmark::State& state)
{
    loadCase<CqvImageFileBMP>(state, "rgb.bmp");
}
void BM_BmpSave24(benchmark::State& state)
{
    saveCase<CqvImageFileBMP>(state, "rgb.bmp", source8());
}
} // namespace

BENCHMARK(BM_PsdLoadRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_PsdLoadPackBits)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_PsdSave16)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_BmpLoad24)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_BmpSave24)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
