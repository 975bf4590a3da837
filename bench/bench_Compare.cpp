// Our pixel paths against the outside peers on the same 6,000 x 4,000 16-bit RGB image, each on
// one thread and on all cores (the argument is the global pool's thread count; our strips and
// the peers' row bands are the same strips, run the same way). bench/compare.sh runs this
// program and prints the table.
//
// - floor: a read+write copy of the source's 144 MB in the strips, by memcpy and by a plain
//   copy loop (glibc's memcpy takes non-temporal stores on large blocks); firstTouch: the first
//   write of a fresh 96 MB image from the heap, the cost that every fresh destination adds;
//   firstTouchLarge: the same in a fresh large block in 2 MiB pages, what toQImage and the RAM
//   store pay when the chunk cache has no block of the size; freshBitmap: a fresh 96 MB bitmap made, written once and dropped, its storage
//   from the chunk cache; freshHalfBitmap / freshHalfHeap: the same for the half-size picture
//   that the chain's steps after the scaling make, from the chunk cache and from heap blocks;
// - convert: 16-bit RGB into 8-bit four-channel pixels; OpenCV convertTo + cvtColor;
// - icc: sRGB into an Adobe-RGB-compatible profile, 16-bit, best quality, perceptual (our own
//   matrix/shaper path); Little CMS cmsDoTransform on a contiguous copy in the same strips, with
//   its optimised tables and with its exact, unoptimised pipeline (ours also converts the
//   bitmap's 23-pixel border around the image, as it always has); iccOther: the pair the other
//   way round (sRGB's tone curves are tables: our path repeats the engine's steps through them);
// - table: 16-bit RGB of a table-based display profile (33^3 points each way, sampled from sRGB)
//   into a table-based CMYK printer profile (17^4 points into Lab, 33^3 out of it, from a plain
//   ink model; both version 2 'mft2' tables over Lab) and the same CMYK image back, through
//   matchBitmap (our own table path); Little CMS cmsDoTransform with its optimised tables and
//   with its exact pipeline; srgbToInk: sRGB's matrix and curves into the printer profile, whose
//   chain our table path resamples into one grid as Little CMS does (its optimised words);
// - lab: sRGB into 16-bit Lab (the system's encoding; our own path); Little CMS into its
//   floating-point Lab and into its 16-bit Lab, whose tables are far less exact;
// - display: the whole display image (toQImage); Qt convertToFormat from RGBX64 and OpenCV
//   convertTo + cvtColor into a fresh image, both allocating their result as toQImage does;
// - turn: a quarter turn into a fresh bitmap; OpenCV rotate into a fresh matrix;
// - rotate: a turn by 3 degrees onto the bounding box, bilinear, into a destination made before
//   the timing; OpenCV warpAffine (INTER_LINEAR) of the same strips of destination rows;
// - minMax1 / minMax5: the local minimum and maximum of channel 0 as 16-bit grey, r = 1 and 5,
//   our result a fresh bitmap; OpenCV erode + dilate of the same strips into fresh matrices and
//   into matrices kept from run to run;
// - fileRead / fileWrite: every stored row of the file-backed store copied out / in, against
//   the RAM store and memcpy of contiguous rows.
// Destinations that are not part of the work are allocated and touched before the timing.
#include "Colour/qvConvertICM2.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvProfileBase.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvMemoryManager.h"
#include "Platform/qvLargeBlocks.h"
#include "Render/qvRenderMinMax.h"
#include "Render/qvRenderRotation.h"

#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <benchmark/benchmark.h>
#include <lcms2.h>

#ifdef QV_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
const int kWidth = 6000;
const int kHeight = 4000;
const size_t kRowBytes = size_t(kWidth) * sizeof(RGB16);
const size_t kBytes = kRowBytes * kHeight;
const int kAllCores = QThread::idealThreadCount();

// Holds the global pool to the benchmark's thread count while it runs.
class CqvThreads
{
public:
    explicit CqvThreads(const benchmark::State& state)
        : m_before(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(int(state.range(0)));
#ifdef QV_HAVE_OPENCV
        // OpenCV's own threads off: the strips are the parallelism, for both sides.
        cv::setNumThreads(0);
#endif
    }
    ~CqvThreads()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(m_before);
    }

private:
    int m_before;
};

// Smooth ramps with noise, the same pixels for every side.
struct SqvImages
{
    CqvBitmapT<RGB16> bitmap;
    std::vector<unsigned short> samples; // the same pixels in one contiguous block

    SqvImages()
    {
        bitmap.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
        samples.resize(size_t(kWidth) * kHeight * 3);
        quint32 state = 1;
        for (int y = 0; y < kHeight; ++y) {
            RGB16* row = bitmap.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                state = state * 1664525u + 1013904223u;
                const quint32 noise = state >> 22;
                row[x][0] = quint16((x * 65535 / kWidth + noise) & 0xffff);
                row[x][1] = quint16((y * 65535 / kHeight + noise) & 0xffff);
                row[x][2] = quint16(((x + y) * 65535 / (kWidth + kHeight)) ^ noise);
            }
            std::memcpy(&samples[size_t(y) * kWidth * 3], row, kRowBytes);
        }
    }
};

SqvImages& images()
{
    static SqvImages* made = new SqvImages();
    return *made;
}

void setRate(benchmark::State& state)
{
    state.counters["pixels/s"]
        = benchmark::Counter(double(kWidth) * kHeight, benchmark::Counter::kIsIterationInvariantRate);
}

// ---- floor ----

void floorMemcpy(benchmark::State& state)
{
    const CqvThreads threads(state);
    const std::vector<unsigned short>& from = images().samples;
    std::vector<unsigned short> to(from.size(), 1);
    for (auto _ : state) {
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            std::memcpy(&to[size_t(first) * kWidth * 3], &from[size_t(first) * kWidth * 3],
                size_t(end - first) * kRowBytes);
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// A copy loop the compiler must not turn back into memcpy.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) void copyWords(
    const quint64* from, quint64* to, size_t count)
{
    for (size_t i = 0; i < count; ++i) to[i] = from[i];
}

void floorLoop(benchmark::State& state)
{
    const CqvThreads threads(state);
    const std::vector<unsigned short>& from = images().samples;
    std::vector<unsigned short> to(from.size(), 1);
    for (auto _ : state) {
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            copyWords(reinterpret_cast<const quint64*>(&from[size_t(first) * kWidth * 3]),
                reinterpret_cast<quint64*>(&to[size_t(first) * kWidth * 3]),
                size_t(end - first) * kRowBytes / 8);
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// The first touch of a fresh 96 MB image (the size of the display image), each strip writing
// its own rows: what toQImage and a quarter turn pay on top of the copy.
void firstTouch(benchmark::State& state)
{
    const CqvThreads threads(state);
    const size_t rowBytes = size_t(kWidth) * 4;
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> image(new unsigned char[rowBytes * kHeight]);
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            std::memset(&image[size_t(first) * rowBytes], 0, size_t(end - first) * rowBytes);
        });
        benchmark::DoNotOptimize(image.get());
    }
    setRate(state);
}

void firstTouchLarge(benchmark::State& state)
{
    const CqvThreads threads(state);
    const size_t rowBytes = size_t(kWidth) * 4;
    for (auto _ : state) {
        unsigned char* const image = NqvLargeBlocks::allocateZeroed(rowBytes * kHeight);
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            std::memset(&image[size_t(first) * rowBytes], 0, size_t(end - first) * rowBytes);
        });
        benchmark::DoNotOptimize(image);
        NqvLargeBlocks::release(image, rowBytes * kHeight);
    }
    setRate(state);
}

// A fresh bitmap of `width` x `height` made, each strip writing its own rows once, and dropped:
// what every filter step pays for the storage of its output. From the second round on its
// chunks come from the chunk cache.
template<class P>
void freshBitmapOf(benchmark::State& state, int width, int height)
{
    const CqvThreads threads(state);
    for (auto _ : state) {
        CqvBitmapT<P> fresh;
        if (!fresh.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0)) {
            state.SkipWithError("no storage");
            return;
        }
        forEachRowStrip(0, height, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                std::memset(static_cast<void*>(fresh.getLineRef(y).get()), 1, size_t(width) * sizeof(P));
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// 96 MB: 6,000 x 4,000 pixels of four 8-bit channels
void freshBitmap(benchmark::State& state)
{
    freshBitmapOf<RGBA8>(state, kWidth, kHeight);
}

// The half-size picture that the chain's steps after the scaling make (2,500 x 1,750 16-bit
// RGB, 26 MB); beside it the same rows in heap blocks of 128 rows (1.9 MB each), as a RAM store
// took them while chunks below 2 MiB came from the heap.
const int kHalfWidth = 2500;
const int kHalfHeight = 1750;

void freshHalfBitmap(benchmark::State& state)
{
    freshBitmapOf<RGB16>(state, kHalfWidth, kHalfHeight);
}

void freshHalfHeap(benchmark::State& state)
{
    const CqvThreads threads(state);
    const size_t rowBytes = size_t(kHalfWidth + 46) * sizeof(RGB16);
    const int storedHeight = kHalfHeight + 46;
    std::vector<unsigned char*> rows(static_cast<size_t>(storedHeight));
    for (auto _ : state) {
        for (int first = 0; first < storedHeight; first += 128) {
            const int count = std::min(128, storedHeight - first);
            auto* chunk = static_cast<unsigned char*>(std::calloc(size_t(count) * rowBytes, 1));
            for (int r = 0; r < count; ++r) rows[size_t(first + r)] = chunk + size_t(r) * rowBytes;
        }
        forEachRowStrip(0, kHalfHeight, [&](int first, int end) {
            for (int y = first; y < end; ++y) std::memset(rows[size_t(y + 23)], 1, rowBytes);
        });
        benchmark::ClobberMemory();
        for (int first = 0; first < storedHeight; first += 128) std::free(rows[size_t(first)]);
    }
    setRate(state);
}

// ---- 16-bit RGB into 8-bit four channels ----

void convertOurs(benchmark::State& state)
{
    const CqvThreads threads(state);
    CqvBitmapT<RGBA8> destination;
    destination.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    for (auto _ : state) {
        destination.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &images().bitmap);
        benchmark::ClobberMemory();
    }
    setRate(state);
}

#ifdef QV_HAVE_OPENCV
cv::Mat peerSource()
{
    return cv::Mat(kHeight, kWidth, CV_16UC3, images().samples.data());
}

void convertOpenCV(benchmark::State& state)
{
    const CqvThreads threads(state);
    const cv::Mat source = peerSource();
    cv::Mat narrow(kHeight, kWidth, CV_8UC3, cv::Scalar::all(0));
    cv::Mat destination(kHeight, kWidth, CV_8UC4, cv::Scalar::all(0));
    for (auto _ : state) {
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            cv::Mat band = narrow.rowRange(first, end);
            source.rowRange(first, end).convertTo(band, CV_8U, 1.0 / 257.0);
            cv::Mat out = destination.rowRange(first, end);
            cv::cvtColor(band, out, cv::COLOR_RGB2RGBA);
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}
#endif

// ---- ICC, 16-bit ----

const char* kFromProfile = "/usr/share/color/icc/sRGB.icc";
const char* kToProfile = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";

// Our matchBitmap of `source` from `fromPath` into `toPath` in `intent`, into a destination of
// `PDestination`.
template<class PSource, class PDestination>
void oursBetween(benchmark::State& state, const CqvBitmapT<PSource>& source, const char* fromPath,
    const char* toPath, int intent)
{
    const CqvThreads threads(state);
    CqvBitmapT<PDestination> destination;
    destination.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_None, 0);
    CqvConvertICM2 converter;
    CqvProfileBase from;
    from.setFile(QStringLiteral("file:") + fromPath);
    CqvProfileBase to;
    to.setFile(QStringLiteral("file:") + toPath);
    converter.addProfile(from);
    converter.addProfile(to);
    converter.setParameters(2, false, 400);
    converter.createTransform(intent);
    // the engine's transforms and our tables are made on first use, as the peers' before timing
    converter.matchBitmap(&source, &destination);
    for (auto _ : state) {
        if (!converter.matchBitmap(&source, &destination)) {
            state.SkipWithError("the conversion failed");
            return;
        }
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// Our matchBitmap of the image from `from` into `to`, perceptual.
void iccOursBetween(benchmark::State& state, const char* fromPath, const char* toPath)
{
    oursBetween<RGB16, RGB16>(state, images().bitmap, fromPath, toPath, INTENT_PERCEPTUAL);
}

// Little CMS on contiguous samples of `inChannels` a pixel in `inFormat` from `fromPath`, into
// `outChannels` in `outFormat` of `toPath`, in `intent` with `flags`.
void littleCmsBetween(benchmark::State& state, const std::vector<unsigned short>& source, int inChannels,
    cmsUInt32Number inFormat, const char* fromPath, int outChannels, cmsUInt32Number outFormat,
    const char* toPath, cmsUInt32Number intent, cmsUInt32Number flags)
{
    const CqvThreads threads(state);
    cmsHPROFILE from = cmsOpenProfileFromFile(fromPath, "r");
    cmsHPROFILE to = cmsOpenProfileFromFile(toPath, "r");
    cmsHTRANSFORM transform = from && to
        ? cmsCreateTransform(from, inFormat, to, outFormat, intent, flags | cmsFLAGS_NOCACHE)
        : nullptr;
    if (!transform) {
        state.SkipWithError("no transform");
        return;
    }
    std::vector<unsigned short> destination(size_t(kWidth) * kHeight * size_t(outChannels), 1);
    for (auto _ : state) {
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                cmsDoTransform(transform, &source[size_t(y) * kWidth * size_t(inChannels)],
                    &destination[size_t(y) * kWidth * size_t(outChannels)], cmsUInt32Number(kWidth));
        });
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(from);
    cmsCloseProfile(to);
    setRate(state);
}

// Little CMS from `from` into `to` on the contiguous copy of the image, perceptual, with `flags`.
void iccLittleCmsBetween(
    benchmark::State& state, const char* fromPath, const char* toPath, cmsUInt32Number flags)
{
    littleCmsBetween(
        state, images().samples, 3, TYPE_RGB_16, fromPath, 3, TYPE_RGB_16, toPath, INTENT_PERCEPTUAL, flags);
}

// a pair of matrix/shaper profiles: our own path
void iccOurs(benchmark::State& state)
{
    iccOursBetween(state, kFromProfile, kToProfile);
}

void iccLittleCms(benchmark::State& state)
{
    iccLittleCmsBetween(state, kFromProfile, kToProfile, cmsFLAGS_HIGHRESPRECALC);
}

// Little CMS at our path's accuracy: its pipeline unoptimised
void iccLittleCmsExact(benchmark::State& state)
{
    iccLittleCmsBetween(state, kFromProfile, kToProfile, cmsFLAGS_NOOPTIMIZE);
}

// the pair the other way round: sRGB's tabulated tone curves on the destination side
void iccOtherOurs(benchmark::State& state)
{
    iccOursBetween(state, kToProfile, kFromProfile);
}

void iccOtherLittleCms(benchmark::State& state)
{
    iccLittleCmsBetween(state, kToProfile, kFromProfile, cmsFLAGS_HIGHRESPRECALC);
}

void iccOtherLittleCmsExact(benchmark::State& state)
{
    iccLittleCmsBetween(state, kToProfile, kFromProfile, cmsFLAGS_NOOPTIMIZE);
}

// ---- table-based profiles, 16-bit ----

using CMYK16 = CqvPixelT<unsigned short, 4, 65535>;

// sRGB to and from version 2 Lab, through Little CMS's exact pipeline, while the profiles are made
cmsHTRANSFORM gLightToLab = nullptr;
cmsHTRANSFORM gLabToLight = nullptr;

int sampleLightToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    cmsDoTransform(gLightToLab, in, out, 1);
    return TRUE;
}

int sampleLabToLight(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    cmsDoTransform(gLabToLight, in, out, 1);
    return TRUE;
}

// Ink to Lab: the light the inks let pass as sRGB.
int sampleInkToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    const double k = 1.0 - in[3] / 65535.0;
    cmsUInt16Number light[3];
    for (int c = 0; c < 3; ++c) light[c] = cmsUInt16Number((1.0 - in[c] / 65535.0) * k * 65535.0 + 0.5);
    return sampleLightToLab(light, out, nullptr);
}

// Lab to ink: sRGB's complement with 70 % of the grey component in black.
int sampleLabToInk(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    cmsUInt16Number light[3];
    sampleLabToLight(in, light, nullptr);
    double ink[3];
    for (int c = 0; c < 3; ++c) ink[c] = 1.0 - light[c] / 65535.0;
    const double black = 0.7 * std::min(ink[0], std::min(ink[1], ink[2]));
    for (int c = 0; c < 3; ++c)
        out[c]
            = cmsUInt16Number(std::min(1.0, std::max(0.0, (ink[c] - black) / (1.0 - black))) * 65535.0 + 0.5);
    out[3] = cmsUInt16Number(black * 65535.0 + 0.5);
    return TRUE;
}

// A version 2 profile of `kind` for `space` whose conversions are 'mft2' tables over Lab sampled
// from the samplers, `toLabPoints` and `fromLabPoints` points an input, with identity curves;
// written once to a temporary file named `name`, whose path it returns.
QByteArray writeTableProfile(const char* name, cmsColorSpaceSignature space, cmsProfileClassSignature kind,
    int toLabPoints, cmsSAMPLER16 toLab, int fromLabPoints, cmsSAMPLER16 fromLab)
{
    const QByteArray file = (QDir::tempPath() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit();
    cmsHPROFILE srgb = cmsOpenProfileFromFile(kFromProfile, "r");
    cmsHPROFILE lab = cmsCreateLab2Profile(nullptr);
    gLightToLab = cmsCreateTransform(
        srgb, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    gLabToLight = cmsCreateTransform(
        lab, TYPE_Lab_16, srgb, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHPROFILE made = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(made, 2.1);
    cmsSetDeviceClass(made, kind);
    cmsSetColorSpace(made, space);
    cmsSetPCS(made, cmsSigLabData);
    cmsWriteTag(made, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    const auto channels = cmsChannelsOf(space);
    const auto table = [](cmsUInt32Number in, cmsUInt32Number out, int points, cmsSAMPLER16 sampler) {
        cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, in, out);
        cmsStage* grid = cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(points), in, out, nullptr);
        cmsStageSampleCLut16bit(grid, sampler, nullptr, 0);
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, in, nullptr));
        cmsPipelineInsertStage(pipeline, cmsAT_END, grid);
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, out, nullptr));
        return pipeline;
    };
    cmsPipeline* forward = table(channels, 3, toLabPoints, toLab);
    cmsPipeline* backward = table(3, channels, fromLabPoints, fromLab);
    for (cmsTagSignature tag : {cmsSigAToB0Tag, cmsSigAToB1Tag}) cmsWriteTag(made, tag, forward);
    for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag}) cmsWriteTag(made, tag, backward);
    cmsSaveProfileToFile(made, file.constData());
    cmsPipelineFree(forward);
    cmsPipelineFree(backward);
    cmsCloseProfile(made);
    cmsDeleteTransform(gLightToLab);
    cmsDeleteTransform(gLabToLight);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    return file;
}

// The CMYK printer profile: 17^4 points into Lab, 33^3 out of it.
const char* cmykProfile()
{
    static const QByteArray path = writeTableProfile(
        "qvBenchCompareCmyk.icc", cmsSigCmykData, cmsSigOutputClass, 17, sampleInkToLab, 33, sampleLabToInk);
    return path.constData();
}

// An RGB display profile of tables sampled from sRGB, 33^3 points each way.
const char* rgbTableProfile()
{
    static const QByteArray path = writeTableProfile("qvBenchCompareRgbTables.icc", cmsSigRgbData,
        cmsSigDisplayClass, 33, sampleLightToLab, 33, sampleLabToLight);
    return path.constData();
}

// The benchmark image's samples read as ink: its three channels and their mean as black.
const CqvBitmapT<CMYK16>& inkBitmap()
{
    static const CqvBitmapT<CMYK16>* made = [] {
        auto* bitmap = new CqvBitmapT<CMYK16>;
        bitmap->createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_CMYK, 0);
        for (int y = 0; y < kHeight; ++y) {
            const RGB16* from = images().bitmap.getLineRef(y).get();
            CMYK16* to = bitmap->getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 3; ++c) to[x][c] = from[x][c];
                to[x][3] = quint16((from[x][0] + from[x][1] + from[x][2]) / 3);
            }
        }
        return bitmap;
    }();
    return *made;
}

std::vector<unsigned short> inkSamples()
{
    std::vector<unsigned short> samples(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(&samples[size_t(y) * kWidth * 4], inkBitmap().getLineRef(y).get(), size_t(kWidth) * 8);
    return samples;
}

void tableToInkOurs(benchmark::State& state)
{
    oursBetween<RGB16, CMYK16>(
        state, images().bitmap, rgbTableProfile(), cmykProfile(), INTENT_RELATIVE_COLORIMETRIC);
}

void tableToInkLittleCms(benchmark::State& state)
{
    littleCmsBetween(state, images().samples, 3, TYPE_RGB_16, rgbTableProfile(), 4, TYPE_CMYK_16,
        cmykProfile(), INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_HIGHRESPRECALC);
}

void tableToInkLittleCmsExact(benchmark::State& state)
{
    littleCmsBetween(state, images().samples, 3, TYPE_RGB_16, rgbTableProfile(), 4, TYPE_CMYK_16,
        cmykProfile(), INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
}

void tableFromInkOurs(benchmark::State& state)
{
    oursBetween<CMYK16, RGB16>(
        state, inkBitmap(), cmykProfile(), rgbTableProfile(), INTENT_RELATIVE_COLORIMETRIC);
}

void tableFromInkLittleCms(benchmark::State& state)
{
    static const std::vector<unsigned short> ink = inkSamples();
    littleCmsBetween(state, ink, 4, TYPE_CMYK_16, cmykProfile(), 3, TYPE_RGB_16, rgbTableProfile(),
        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_HIGHRESPRECALC);
}

void tableFromInkLittleCmsExact(benchmark::State& state)
{
    static const std::vector<unsigned short> ink = inkSamples();
    littleCmsBetween(state, ink, 4, TYPE_CMYK_16, cmykProfile(), 3, TYPE_RGB_16, rgbTableProfile(),
        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
}

// sRGB's matrix and curves into the printer profile: Little CMS's pipeline converts between XYZ
// and Lab across channels between them; our table path resamples the whole chain into one grid
// as Little CMS does and interpolates it
void srgbToInkOurs(benchmark::State& state)
{
    oursBetween<RGB16, CMYK16>(
        state, images().bitmap, kFromProfile, cmykProfile(), INTENT_RELATIVE_COLORIMETRIC);
}

void srgbToInkLittleCms(benchmark::State& state)
{
    littleCmsBetween(state, images().samples, 3, TYPE_RGB_16, kFromProfile, 4, TYPE_CMYK_16, cmykProfile(),
        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_HIGHRESPRECALC);
}

// ---- 16-bit RGB into 16-bit Lab ----

void labOurs(benchmark::State& state)
{
    const CqvThreads threads(state);
    CqvBitmapT<RGB16> destination;
    destination.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_None, 0);
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    QByteArray bytes(int(lab->getSize()), '\0');
    quint32 written = 0;
    lab->toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    CqvConvertICM2 converter;
    CqvProfileBase from;
    from.setFile(QStringLiteral("file:") + kFromProfile);
    CqvProfileBase to;
    to.setFromMemory(bytes.constData(), quint32(bytes.size()));
    converter.addProfile(from);
    converter.addProfile(to);
    converter.setParameters(2, false, 400);
    converter.createTransform(0);
    // the engine's transforms and our tables are made on first use, as the peers' before timing
    converter.matchBitmap(&images().bitmap, &destination);
    for (auto _ : state) {
        if (!converter.matchBitmap(&images().bitmap, &destination)) {
            state.SkipWithError("the conversion failed");
            return;
        }
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// Little CMS from the same 16-bit RGB into its floating-point Lab or its 16-bit Lab.
void labLittleCms(benchmark::State& state, cmsUInt32Number format, size_t sampleBytes)
{
    const CqvThreads threads(state);
    cmsHPROFILE from = cmsOpenProfileFromFile(kFromProfile, "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = from && lab ? cmsCreateTransform(from, TYPE_RGB_16, lab, format,
                                  INTENT_PERCEPTUAL, cmsFLAGS_HIGHRESPRECALC | cmsFLAGS_NOCACHE)
                                          : nullptr;
    if (!transform) {
        state.SkipWithError("no transform");
        return;
    }
    const std::vector<unsigned short>& source = images().samples;
    std::vector<unsigned char> destination(size_t(kWidth) * kHeight * 3 * sampleBytes, 1);
    for (auto _ : state) {
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                cmsDoTransform(transform, &source[size_t(y) * kWidth * 3],
                    &destination[size_t(y) * kWidth * 3 * sampleBytes], cmsUInt32Number(kWidth));
        });
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(from);
    cmsCloseProfile(lab);
    setRate(state);
}

void labLittleCmsFloat(benchmark::State& state)
{
    labLittleCms(state, TYPE_Lab_FLT, sizeof(float));
}

void labLittleCms16(benchmark::State& state)
{
    labLittleCms(state, TYPE_Lab_16, sizeof(quint16));
}

// ---- display image ----

void displayOurs(benchmark::State& state)
{
    const CqvThreads threads(state);
    for (auto _ : state) {
        QImage image = images().bitmap.toQImage(0.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    setRate(state);
}

void displayQt(benchmark::State& state)
{
    const CqvThreads threads(state);
    QImage source(kWidth, kHeight, QImage::Format_RGBX64);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<quint16*>(source.scanLine(y));
        const unsigned short* pixels = &images().samples[size_t(y) * kWidth * 3];
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < 3; ++c) line[4 * x + c] = pixels[3 * x + c];
            line[4 * x + 3] = 65535;
        }
    }
    for (auto _ : state) {
        QImage image = source.convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(image.constBits());
    }
    setRate(state);
}

#ifdef QV_HAVE_OPENCV
void displayOpenCV(benchmark::State& state)
{
    const CqvThreads threads(state);
    const cv::Mat source = peerSource();
    for (auto _ : state) {
        cv::Mat image(kHeight, kWidth, CV_8UC4);
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            cv::Mat narrow;
            source.rowRange(first, end).convertTo(narrow, CV_8U, 1.0 / 256.0);
            cv::Mat out = image.rowRange(first, end);
            cv::cvtColor(narrow, out, cv::COLOR_RGB2BGRA);
        });
        benchmark::DoNotOptimize(image.data);
    }
    setRate(state);
}
#endif

// ---- quarter turn ----

void turnOurs(benchmark::State& state)
{
    const CqvThreads threads(state);
    CqvBitmapT<RGB16> bitmap;
    bitmap.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_RGB, 0);
    bitmap.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &images().bitmap);
    for (auto _ : state) {
        bitmap.createFlippedRotated(false, false, true);
        benchmark::ClobberMemory();
    }
    setRate(state);
}

// What a quarter turn pays for its new storage alone: a bitmap of the turned size made, each
// strip writing its own rows once (the first touch), and dropped with the old storage. The
// turn itself costs turnOurs less this.
void turnStorage(benchmark::State& state)
{
    const CqvThreads threads(state);
    for (auto _ : state) {
        CqvBitmapT<RGB16> turned;
        turned.createBitmap(CqvSizeT<int>(kHeight, kWidth), EqvColorMode_RGB, 0);
        forEachRowStrip(0, kWidth, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                std::memset(
                    static_cast<void*>(turned.getLineRef(y).get()), 1, size_t(kHeight) * sizeof(RGB16));
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

#ifdef QV_HAVE_OPENCV
void turnOpenCV(benchmark::State& state)
{
    const CqvThreads threads(state);
    const cv::Mat source = peerSource();
    for (auto _ : state) {
        cv::Mat turned(kWidth, kHeight, CV_16UC3);
        // source rows first..end - 1 become turned columns height - end .. height - first - 1
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            cv::Mat band = turned.colRange(kHeight - end, kHeight - first);
            cv::rotate(source.rowRange(first, end), band, cv::ROTATE_90_CLOCKWISE);
        });
        benchmark::DoNotOptimize(turned.data);
    }
    setRate(state);
}
#endif

// ---- rotation by 3 degrees ----

// The turned image's bounding box.
const CqvSizeT<int> kTurned(6202, 4309);

void rotateOurs(benchmark::State& state)
{
    const CqvThreads threads(state);
    CqvBitmapT<RGB16> turned;
    turned.createBitmap(kTurned, EqvColorMode_RGB, 0);
    turned.fill(RGB16 {});
    CqvRenderRotation renderer;
    renderer.setAngle(3.0);
    renderer.setThreadCount(int(state.range(0)));
    const std::vector<const CqvBitmapBase*> inputs {&images().bitmap};
    for (auto _ : state) {
        if (!renderer.renderBitmap(inputs, &turned)) {
            state.SkipWithError("the rotation failed");
            return;
        }
        benchmark::ClobberMemory();
    }
    setRate(state);
}

#ifdef QV_HAVE_OPENCV
// The same turn about the centres, each strip of destination rows by its own warpAffine.
void rotateOpenCV(benchmark::State& state)
{
    const CqvThreads threads(state);
    const cv::Mat source = peerSource();
    cv::Mat turned(kTurned.height, kTurned.width, CV_16UC3, cv::Scalar::all(0));
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kWidth / 2.0f, kHeight / 2.0f), 3.0, 1.0);
    turn.at<double>(0, 2) += (kTurned.width - kWidth) / 2.0;
    turn.at<double>(1, 2) += (kTurned.height - kHeight) / 2.0;
    for (auto _ : state) {
        forEachRowStrip(0, kTurned.height, [&](int first, int end) {
            cv::Mat band = turned.rowRange(first, end);
            cv::Mat shifted = turn.clone();
            shifted.at<double>(1, 2) -= first;
            cv::warpAffine(source, band, shifted, band.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        });
        benchmark::DoNotOptimize(turned.data);
    }
    setRate(state);
}
#endif

// ---- min/max on 16-bit grey ----

using Grey16 = CqvPixelT<unsigned short, 1, 65535>;

// Channel 0 of the image as a grey bitmap with a valid border of 23, and its samples in one
// contiguous block.
struct SqvGrey
{
    CqvBitmapT<Grey16> bitmap;
    std::vector<unsigned short> samples;

    SqvGrey()
    {
        bitmap.createBitmap(CqvSizeT<int>(kWidth, kHeight), EqvColorMode_Gray, 0);
        samples.resize(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            Grey16* row = bitmap.getLineRef(y).get();
            for (int x = 0; x < kWidth; ++x) {
                row[x][0] = images().samples[(size_t(y) * kWidth + x) * 3];
                samples[size_t(y) * kWidth + x] = row[x][0];
            }
        }
        bitmap.changeFilterRadius(23);
    }
};

SqvGrey& grey()
{
    static SqvGrey* made = new SqvGrey();
    return *made;
}

// Our result is a fresh bitmap each time (its storage from the chunk cache).
void minMaxOurs(benchmark::State& state, int radius)
{
    const CqvThreads threads(state);
    CqvRenderMinMax renderer;
    renderer.mRadius = radius;
    renderer.setThreadCount(int(state.range(0)));
    const std::vector<const CqvBitmapBase*> inputs {&grey().bitmap};
    // One result made and dropped before the timing, as by any earlier step of a session.
    std::unique_ptr<CqvBitmapBase>(renderer.createMinMaxBitmap(inputs)).reset();
    for (auto _ : state) {
        std::unique_ptr<CqvBitmapBase> result(renderer.createMinMaxBitmap(inputs));
        if (!result) {
            state.SkipWithError("no result");
            return;
        }
        benchmark::DoNotOptimize(result.get());
    }
    setRate(state);
}

void minMax1Ours(benchmark::State& state)
{
    minMaxOurs(state, 1);
}
void minMax5Ours(benchmark::State& state)
{
    minMaxOurs(state, 5);
}

#ifdef QV_HAVE_OPENCV
// erode + dilate with the (2r + 1)^2 square, each strip of rows on its own (a band of a matrix
// reads its neighbouring rows as its border, so the strips give the whole image's result), into
// fresh matrices as our result is fresh, or into matrices kept from run to run.
void minMaxOpenCV(benchmark::State& state, int radius, bool fresh)
{
    const CqvThreads threads(state);
    const cv::Mat source(kHeight, kWidth, CV_16UC1, grey().samples.data());
    const cv::Mat window = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * radius + 1, 2 * radius + 1));
    cv::Mat keptLow(kHeight, kWidth, CV_16UC1, cv::Scalar::all(0));
    cv::Mat keptHigh(kHeight, kWidth, CV_16UC1, cv::Scalar::all(0));
    for (auto _ : state) {
        cv::Mat low = fresh ? cv::Mat(kHeight, kWidth, CV_16UC1) : keptLow;
        cv::Mat high = fresh ? cv::Mat(kHeight, kWidth, CV_16UC1) : keptHigh;
        forEachRowStrip(0, kHeight, [&](int first, int end) {
            cv::Mat lowBand = low.rowRange(first, end);
            cv::Mat highBand = high.rowRange(first, end);
            cv::erode(source.rowRange(first, end), lowBand, window);
            cv::dilate(source.rowRange(first, end), highBand, window);
        });
        benchmark::DoNotOptimize(low.data);
        benchmark::DoNotOptimize(high.data);
    }
    setRate(state);
}

void minMax1OpenCV(benchmark::State& state)
{
    minMaxOpenCV(state, 1, true);
}
void minMax5OpenCV(benchmark::State& state)
{
    minMaxOpenCV(state, 5, true);
}
void minMax1OpenCVKept(benchmark::State& state)
{
    minMaxOpenCV(state, 1, false);
}
void minMax5OpenCVKept(benchmark::State& state)
{
    minMaxOpenCV(state, 5, false);
}
#endif

// ---- rows of the stores ----

const CqvSizeT<int> kStored(kWidth + 2 * qvBitmapBorder, kHeight + 2 * qvBitmapBorder);
const size_t kStoredRowBytes = size_t(kStored.width) * sizeof(RGB16);

std::unique_ptr<CqvBitmapMM_Base<RGB16>> makeStore(bool inFile)
{
    std::unique_ptr<CqvBitmapMM_Base<RGB16>> store;
    if (inFile)
        store = std::make_unique<CqvBitmapMM_MMF<RGB16>>(kStored);
    else
        store = std::make_unique<CqvBitmapMM_InMem<RGB16>>(kStored);
    for (int r = 0; r < kStored.height; ++r) std::memset(store->getLine(r).get(), 0x5a, kStoredRowBytes);
    return store;
}

// Every stored row copied out of (read) or into (write) the store, a scratch row per strip.
void storeRows(benchmark::State& state, bool inFile, bool write)
{
    const CqvThreads threads(state);
    const std::unique_ptr<CqvBitmapMM_Base<RGB16>> store = makeStore(inFile);
    for (auto _ : state) {
        forEachRowStrip(0, kStored.height, [&](int first, int end) {
            std::vector<unsigned char> scratch(kStoredRowBytes, 0x5a);
            for (int r = first; r < end; ++r) {
                const CqvSmartPixelPointer<RGB16> line = store->getLine(r);
                if (write)
                    std::memcpy(line.get(), scratch.data(), kStoredRowBytes);
                else
                    std::memcpy(scratch.data(), line.get(), kStoredRowBytes);
                benchmark::DoNotOptimize(scratch.data());
            }
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

void fileReadOurs(benchmark::State& state)
{
    storeRows(state, true, false);
}
void fileWriteOurs(benchmark::State& state)
{
    storeRows(state, true, true);
}
void ramReadOurs(benchmark::State& state)
{
    storeRows(state, false, false);
}
void ramWriteOurs(benchmark::State& state)
{
    storeRows(state, false, true);
}

// The same bytes as contiguous rows, copied out or in row by row.
void rowsMemcpy(benchmark::State& state, bool write)
{
    const CqvThreads threads(state);
    std::vector<unsigned char> block(kStoredRowBytes * size_t(kStored.height), 0x5a);
    for (auto _ : state) {
        forEachRowStrip(0, kStored.height, [&](int first, int end) {
            std::vector<unsigned char> scratch(kStoredRowBytes, 0x5a);
            for (int r = first; r < end; ++r) {
                unsigned char* line = &block[size_t(r) * kStoredRowBytes];
                if (write)
                    std::memcpy(line, scratch.data(), kStoredRowBytes);
                else
                    std::memcpy(scratch.data(), line, kStoredRowBytes);
                benchmark::DoNotOptimize(scratch.data());
            }
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}

void fileReadMemcpy(benchmark::State& state)
{
    rowsMemcpy(state, false);
}
void fileWriteMemcpy(benchmark::State& state)
{
    rowsMemcpy(state, true);
}
} // namespace

#define QV_COMPARE(name) BENCHMARK(name)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()
QV_COMPARE(floorMemcpy);
QV_COMPARE(floorLoop);
QV_COMPARE(firstTouch);
QV_COMPARE(firstTouchLarge);
QV_COMPARE(freshBitmap);
QV_COMPARE(freshHalfBitmap);
QV_COMPARE(freshHalfHeap);
QV_COMPARE(convertOurs);
QV_COMPARE(iccOurs);
QV_COMPARE(iccLittleCms);
QV_COMPARE(iccLittleCmsExact);
QV_COMPARE(iccOtherOurs);
QV_COMPARE(iccOtherLittleCms);
QV_COMPARE(iccOtherLittleCmsExact);
QV_COMPARE(tableToInkOurs);
QV_COMPARE(tableToInkLittleCms);
QV_COMPARE(tableToInkLittleCmsExact);
QV_COMPARE(tableFromInkOurs);
QV_COMPARE(tableFromInkLittleCms);
QV_COMPARE(tableFromInkLittleCmsExact);
QV_COMPARE(srgbToInkOurs);
QV_COMPARE(srgbToInkLittleCms);
QV_COMPARE(labOurs);
QV_COMPARE(labLittleCmsFloat);
QV_COMPARE(labLittleCms16);
QV_COMPARE(displayOurs);
QV_COMPARE(displayQt);
QV_COMPARE(turnOurs);
QV_COMPARE(turnStorage);
QV_COMPARE(rotateOurs);
QV_COMPARE(minMax1Ours);
QV_COMPARE(minMax5Ours);
QV_COMPARE(fileReadOurs);
QV_COMPARE(fileReadMemcpy);
QV_COMPARE(ramReadOurs);
QV_COMPARE(fileWriteOurs);
QV_COMPARE(fileWriteMemcpy);
QV_COMPARE(ramWriteOurs);
#ifdef QV_HAVE_OPENCV
QV_COMPARE(convertOpenCV);
QV_COMPARE(displayOpenCV);
QV_COMPARE(turnOpenCV);
QV_COMPARE(rotateOpenCV);
QV_COMPARE(minMax1OpenCV);
QV_COMPARE(minMax5OpenCV);
QV_COMPARE(minMax1OpenCVKept);
QV_COMPARE(minMax5OpenCVKept);
#endif
