// Conversion of a 6000 x 4000 16-bit RGB bitmap from sRGB to an Adobe-RGB-compatible profile
// through the engine's converter, set up as the colour-management renderer sets it up (best
// quality, perceptual), against Little CMS's TIFF tool on the same samples. Both report pixels
// per second; the tool's figure includes reading and writing its uncompressed TIFF files. The
// converter works in row strips on all cores ("threads"); the colour-management filter's
// "qvCMSInToWork" step through a processing control shows what a run adds to it.
#include "Colour/qvConvertICM2.h"
#include "Colour/qvProfileBase.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QtEndian>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
using Pixel16 = CqvPixelT<unsigned short, 3, 65535>;

const int kWidth = 6000;
const int kHeight = 4000;
const QString kFrom = QStringLiteral("/usr/share/color/icc/sRGB.icc");
const QString kTo = QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");

// Smooth ramps with some noise, so that neither a cache nor a flat image flatters either side.
std::unique_ptr<CqvBitmapT<Pixel16>> sourceBitmap()
{
    auto bitmap = std::make_unique<CqvBitmapT<Pixel16>>();
    if (!bitmap->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0)) return nullptr;
    quint32 state = 1;
    for (int y = 0; y < kHeight; ++y) {
        Pixel16* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const quint32 noise = state >> 22;
            row[x][0] = quint16((x * 65535 / kWidth + noise) & 0xffff);
            row[x][1] = quint16((y * 65535 / kHeight + noise) & 0xffff);
            row[x][2] = quint16(((x + y) * 65535 / (kWidth + kHeight)) ^ noise);
        }
    }
    return bitmap;
}

void put16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
}

// The visible samples as an uncompressed little-endian RGB TIFF of one strip, the smallest file
// the tool reads.
bool writeTiff(const QString& path, const CqvBitmapT<Pixel16>& bitmap)
{
    const int entries = 10;
    const int ifd = 8;
    const int bitsAt = ifd + 2 + entries * 12 + 4;
    const int dataAt = bitsAt + 6;
    const quint32 bytes = quint32(kWidth) * quint32(kHeight) * 6;
    QByteArray head(dataAt, '\0');
    head[0] = 'I';
    head[1] = 'I';
    put16(head, 2, 42);
    put32(head, 4, ifd);
    put16(head, ifd, entries);
    const quint32 tags[entries][4] = {// tag, type (3 short, 4 long), count, value
        {256, 4, 1, quint32(kWidth)}, {257, 4, 1, quint32(kHeight)}, {258, 3, 3, quint32(bitsAt)},
        {259, 3, 1, 1}, {262, 3, 1, 2}, {273, 4, 1, quint32(dataAt)}, {277, 3, 1, 3},
        {278, 4, 1, quint32(kHeight)}, {279, 4, 1, bytes}, {284, 3, 1, 1}};
    for (int i = 0; i < entries; ++i) {
        const int at = ifd + 2 + i * 12;
        put16(head, at, quint16(tags[i][0]));
        put16(head, at + 2, quint16(tags[i][1]));
        put32(head, at + 4, tags[i][2]);
        if (tags[i][1] == 3 && tags[i][2] == 1)
            put16(head, at + 8, quint16(tags[i][3]));
        else
            put32(head, at + 8, tags[i][3]);
    }
    for (int i = 0; i < 3; ++i) put16(head, bitsAt + 2 * i, 16);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size()) return false;
    std::vector<quint16> row(size_t(kWidth) * 3);
    for (int y = 0; y < kHeight; ++y) {
        const Pixel16* pixels = bitmap.getLineRef(y).get();
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + size_t(c)] = qToLittleEndian(pixels[x][c]);
        const qint64 length = qint64(row.size() * sizeof(quint16));
        if (file.write(reinterpret_cast<const char*>(row.data()), length) != length) return false;
    }
    return true;
}

void BM_MatchBitmap16(benchmark::State& state)
{
    auto source = sourceBitmap();
    CqvBitmapT<Pixel16> destination;
    if (!source || !destination.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_None, 0)) {
        state.SkipWithError("no storage for the bitmaps");
        return;
    }
    CqvConvertICM2 converter;
    CqvProfileBase from;
    from.setFile(QStringLiteral("file:") + kFrom);
    CqvProfileBase to;
    to.setFile(QStringLiteral("file:") + kTo);
    converter.addProfile(from);
    converter.addProfile(to);
    converter.setParameters(2, false, 400);
    converter.createTransform(0);
    for (auto _ : state) {
        if (!converter.matchBitmap(source.get(), &destination)) {
            state.SkipWithError("the conversion failed");
            return;
        }
        benchmark::DoNotOptimize(destination.getLineRef(0).get());
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_MatchBitmap16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilterCMSInToWork16(benchmark::State& state)
{
    auto source = sourceBitmap();
    if (!source) {
        state.SkipWithError("no storage for the bitmap");
        return;
    }
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList list;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvCMSInToWork")),
        QLatin1String(NqvProcessList::endMarker), list);
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvCMSInToWork"));
    settings.setValue("InProfile", QStringLiteral("file:") + kFrom);
    settings.setValue("OutProfile", QStringLiteral("file:") + kTo);
    settings.setValue("RenderingIntent", 0);
    control.setProcessListAndFilters(list, {{int(EqvFilterTypeId_CMS), settings}});
    control.setInputBitmap(source.release());
    if (!control.executeNewRun())
        state.SkipWithError("the control run failed"); // output made outside the timing
    for (auto _ : state) {
        control.markInputChanged();
        if (!control.executeNewRun()) {
            state.SkipWithError("the control run failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_FilterCMSInToWork16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Tificc16(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.tif"));
    const QString out = dir.filePath(QStringLiteral("out.tif"));
    {
        auto source = sourceBitmap();
        if (!source || !writeTiff(in, *source)) {
            state.SkipWithError("the TIFF for the tool could not be written");
            return;
        }
    }
    // perceptual, high-resolution precalculation and 16-bit output: the converter's settings
    const QStringList arguments = {QStringLiteral("-n"), QStringLiteral("-t0"), QStringLiteral("-c2"),
        QStringLiteral("-w16"), QStringLiteral("-i") + kFrom, QStringLiteral("-o") + kTo, in, out};
    for (auto _ : state) {
        QFile::remove(out);
        QProcess tool;
        tool.start(QStringLiteral("tificc"), arguments);
        if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
            state.SkipWithError("tificc failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}
BENCHMARK(BM_Tificc16)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
