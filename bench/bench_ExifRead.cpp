// Reading the Exif block of a JPEG file whose marker holds every tag of the JPEG list: our own
// directory reader against Exiv2's readMetadata on the same file. The last case times both in
// one run and reports how many times longer Exiv2 takes.
#include "Colour/qvMemBufferT.h"
#include "Files/qvExif.h"
#include "Files/qvFileT.h"
#include "Files/qvMetadataTagTables.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <chrono>
#include <memory>

namespace {
// A JPEG with a full payload, written once per run.
const QString& jpegPath()
{
    static const QString path = [] {
        const QString file = QDir::tempPath() + QStringLiteral("/bench_exif_full.jpg");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(file, "JPEG");
        CqvExif exif;
        for (const auto& row : exifTagTypeTable()) {
            CqvExif single;
            single.setValueByTag(row.first, int32_t(1));
            single.setWriteListJpeg();
            if (single.countWritableTags() == 0) continue;
            if (row.second == 2)
                exif.setStringByTag(row.first, QStringLiteral("value of tag %1").arg(row.first));
            else
                exif.setValueByTag(row.first, int32_t(row.first % 7 + 1));
        }
        exif.setQVMakerNotValueByTag(49153, 1, 2.2f);
        CqvMemBufferT<uchar> payload;
        exif.writeJpegPayload(payload);
        QFile out(file);
        out.open(QIODevice::ReadOnly);
        QByteArray jpeg = out.readAll();
        out.close();
        const int length = int(payload.length()) + 2;
        QByteArray marker("\xFF\xE1", 2);
        marker.append(char(length >> 8)).append(char(length & 0xFF));
        jpeg.insert(2, marker + QByteArray(reinterpret_cast<const char*>(payload.data()), int(payload.length())));
        out.open(QIODevice::WriteOnly);
        out.write(jpeg);
        return file;
    }();
    return path;
}

// The JPEG's markers walked to the Exif marker, as a JPEG loader does, then the block read.
size_t readOwn()
{
    CqvFileT<QFile> file;
    file.QFile::setFileName(jpegPath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    qint64 at = 2;
    while (file.seek(at, 0) == at && file.readUInt16(CqvFile::kByteOrderBig) == 0xFFE1) {
        const quint16 length = file.readUInt16(CqvFile::kByteOrderBig);
        char header[6];
        if (file.read(header, 6) == 6 && std::memcmp(header, "Exif\0\0", 6) == 0) {
            CqvExif exif;
            exif.readFromFile(file, 0);
            return exif.tags().size();
        }
        at += 2 + length;
    }
    return 0;
}

size_t readExiv2()
{
    const std::unique_ptr<Exiv2::Image> image(
        Exiv2::ImageFactory::open(QFile::encodeName(jpegPath()).toStdString()).release());
    image->readMetadata();
    return image->exifData().count();
}

void BM_ExifReadOwn(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(readOwn());
    state.counters["tags"] = double(readOwn());
}
BENCHMARK(BM_ExifReadOwn);

void BM_ExifReadExiv2(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(readExiv2());
    state.counters["tags"] = double(readExiv2());
}
BENCHMARK(BM_ExifReadExiv2);

void BM_ExifReadRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration own {}, exiv2 {};
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(readOwn());
        own += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(readExiv2());
        exiv2 += Clock::now() - start;
    }
    state.counters["exiv2_over_own"] = double(exiv2.count()) / double(std::max<Clock::rep>(own.count(), 1));
}
BENCHMARK(BM_ExifReadRatio);
} // namespace
