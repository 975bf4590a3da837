// JPEG encoding and decoding of the 6000 x 4000 photograph stand-in in 8-bit RGB at quality 90
// (4:2:0, baseline), in memory, against the TurboJPEG interface of the same library on the same
// pixels ("ratio": our time over TurboJPEG's). The whole save (Exif, IPTC step, commit of the
// temporary file) is timed on its own.
#include "Files/qvFileT.h"
#include "Files/qvImageFileJPG.h"
#include "qvBenchPeers.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#ifdef QV_HAVE_TURBOJPEG
#include <turbojpeg.h>
#endif

namespace {
using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using NqvBenchPeers::kHeight;
using NqvBenchPeers::kWidth;

const Rgba8& source8()
{
    static std::unique_ptr<Rgba8> bitmap = [] {
        auto b = std::make_unique<Rgba8>();
        b->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        b->setResolution(qMakePair(300.0, 300.0));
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

CqvImageFileJPG& encoder()
{
    static CqvImageFileJPG jpg;
    static const bool set = [] {
        CqvParameterSet parameters;
        parameters.setValue("JPEGQuality", 90);
        parameters.setValue("JPEGFormat", 0);
        jpg.setParameter(parameters);
        return true;
    }();
    (void)set;
    return jpg;
}

QByteArray encodeOwn()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    encoder().writeJpeg(&buffer, source8(), QStringLiteral("mem:bench.jpg"));
    return buffer.data();
}

const QByteArray& encoded()
{
    static const QByteArray bytes = encodeOwn();
    return bytes;
}

#ifdef QV_HAVE_TURBOJPEG
// The source's pixels packed row after row, four bytes a pixel as our bitmap holds them.
const std::vector<unsigned char>& packed()
{
    static std::vector<unsigned char> p = [] {
        std::vector<unsigned char> out(size_t(kWidth) * kHeight * 4);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(out.data() + size_t(y) * kWidth * 4, source8().getLineRef(y).get(), size_t(kWidth) * 4);
        return out;
    }();
    return p;
}

void turboEncode()
{
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, packed().data(), kWidth, kWidth * 4, kHeight, TJPF_RGBX, &out, &size, TJSAMP_420, 90, 0);
    tjFree(out);
    tjDestroy(handle);
}

void turboDecode()
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> out(size_t(kWidth) * kHeight * 4);
    tjDecompress2(handle, reinterpret_cast<const unsigned char*>(encoded().constData()),
        (unsigned long)encoded().size(), out.data(), kWidth, kWidth * 4, kHeight, TJPF_RGBX, 0);
    tjDestroy(handle);
}

// The peers, none where libjpeg-turbo's own interface is not built in.
std::function<void()> turboEncodeRun()
{
    return turboEncode;
}
std::function<void()> turboDecodeRun()
{
    return turboDecode;
}
#else
std::function<void()> turboEncodeRun()
{
    return {};
}
std::function<void()> turboDecodeRun()
{
    return {};
}
#endif
} // namespace

static void BM_JpegEncode(benchmark::State& state)
{
    source8();
    NqvBenchPeers::runBeside(state, [] { benchmark::DoNotOptimize(encodeOwn()); }, turboEncodeRun());
    state.counters["bytes"] = double(encoded().size());
}
BENCHMARK(BM_JpegEncode)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_JpegDecode(benchmark::State& state)
{
    encoded();
    NqvBenchPeers::runBeside(state,
        [] {
            CqvFileT<QBuffer> file;
            file.setData(encoded());
            file.setFileName(QStringLiteral("mem:bench.jpg"));
            CqvImageFileJPG jpg;
            std::unique_ptr<CqvBitmapBase> bitmap(jpg.loadBitmap(&file, 0));
            benchmark::DoNotOptimize(bitmap.get());
        },
        turboDecodeRun());
}
BENCHMARK(BM_JpegDecode)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole save into a file: Exif, encoding, the IPTC step and the commit.
static void BM_JpegSaveWhole(benchmark::State& state)
{
    source8();
    QTemporaryDir folder;
    const QString target = QStringLiteral("file:") + folder.filePath(QStringLiteral("bench.jpg"));
    NqvBenchPeers::runBeside(state, [&] { encoder().saveBitmap(target, source8()); }, turboEncodeRun());
}
BENCHMARK(BM_JpegSaveWhole)->Unit(benchmark::kMillisecond)->UseManualTime();
