#include "Colour/qvConvertICM2.h"

#include "Colour/qvICCProfile.h"
#include "Colour/qvProfileICM2.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvIcm.h"
#include "Platform/qvSimd.h"

#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"
#include "qvTestTiff.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <gtest/gtest.h>

#include <lcms2.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

using NqvIcm::signature;
using NqvTestBitmaps::pixelOf;
using NqvTestProfiles::systemProfile;

namespace {
using Pixel8 = CqvPixelT<unsigned char, 4, 255>;
using Pixel16 = CqvPixelT<unsigned short, 3, 65535>;
using Pixel16x4 = CqvPixelT<unsigned short, 4, 65535>;

CqvProfileBase pathProfile(const QString& path)
{
    CqvProfileBase profile;
    profile.setFile("file:" + path);
    return profile;
}

CqvProfileBase fileProfile(const char* name)
{
    return pathProfile(systemProfile(name));
}

CqvProfileBase labProfile()
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    QByteArray bytes(int(lab->getSize()), '\0');
    quint32 written = 0;
    lab->toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    CqvProfileBase profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return profile;
}

CqvProfileBase cmyProfile()
{
    const QByteArray bytes = NqvTestProfiles::cmyPrinterProfile(QStringLiteral("Three inks"));
    CqvProfileBase profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return profile;
}

std::unique_ptr<CqvConvertICM2> converter(std::initializer_list<CqvProfileBase> chain, int intent = 1)
{
    auto c = std::make_unique<CqvConvertICM2>();
    for (const CqvProfileBase& p : chain) c->addProfile(p);
    c->createTransform(intent);
    return c;
}

// A bitmap whose every stored pixel (border included) holds `value`.
template<class P>
std::unique_ptr<CqvBitmapT<P>> filled(int width, int height, EqvColorMode mode, const P& value)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<P>(width, height, mode);
    bitmap->fill(value);
    return bitmap;
}
} // namespace

TEST(ConvertICM2, ChainOfOneProfileConvertsNothing)
{
    const QString before = processLogText();
    auto c = converter({fileProfile("sRGB.icc")});
    EXPECT_EQ(CqvLogFile::instance().getLastErrorCode(), 19);
    EXPECT_TRUE(processLogText().mid(before.size()).contains("CMS not enough profiles"));
    double colour[3] = {0.5, 0.5, 0.5};
    EXPECT_EQ(c->matchColor(colour, nullptr), 21);
    EXPECT_EQ(colour[0], 0.5);
    auto source = filled(4, 3, EqvColorMode_RGB, pixelOf<Pixel16>({1, 2, 3}));
    auto destination = filled(4, 3, EqvColorMode_RGB, Pixel16 {});
    EXPECT_FALSE(c->matchBitmap(source.get(), destination.get()));
    EXPECT_FALSE(c->canMakeQImage(source.get()));
    const QImage image = c->toQImage(source.get());
    ASSERT_EQ(image.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image.pixel(x, y), 0u);
    EXPECT_EQ(c->getOutputColorMode(), 3);
}

TEST(ConvertICM2, ColoursTravelAsSixteenBitValues)
{
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    QList<QVector4D> out;
    ASSERT_EQ(c->matchColors({QVector4D(1, 0, 0, 0), QVector4D(1, 1, 1, 0)}, out), 0);
    ASSERT_EQ(out.size(), 2);
    EXPECT_NEAR(out[0].x(), 219.0 / 255.0, 0.012);
    EXPECT_LT(out[0].y(), 0.01f);
    EXPECT_NEAR(out[1].x(), 1.0, 0.002);
    EXPECT_EQ(out[1].w(), 0.0f);

    double colour[3] = {1.0, 0.0, 0.0};
    double result[3] = {};
    ASSERT_EQ(c->matchColor(colour, result), 0);
    EXPECT_NEAR(result[0], out[0].x(), 1e-6);
    EXPECT_EQ(colour[0], 1.0);
    ASSERT_EQ(c->matchColor(colour, nullptr), 0);
    EXPECT_NEAR(colour[0], out[0].x(), 1e-6);
}

TEST(ConvertICM2, SixteenBitRowsConvertSeparateAndSharedBitmaps)
{
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    const Pixel16 red = pixelOf<Pixel16>({65535, 0, 0});
    auto source = filled(5, 2, EqvColorMode_RGB, red);
    auto destination = filled(5, 2, EqvColorMode_None, Pixel16 {});
    ASSERT_TRUE(c->matchBitmap(source.get(), destination.get()));
    EXPECT_EQ(source->getLineRef(1).get()[4], red); // the source is left as it was
    const Pixel16 converted = destination->getLineRef(1).get()[4];
    EXPECT_NEAR(converted[0], 219 * 257, 800);
    EXPECT_LT(converted[2], 600);
    // border pixels are converted too
    EXPECT_EQ(destination->getLine(-qvBitmapBorder).get()[0], converted);
    EXPECT_EQ(destination->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(destination->getProfile().getDescription(), QStringLiteral("Compatible with Adobe RGB (1998)"));

    ASSERT_TRUE(c->matchBitmap(source.get(), source.get()));
    EXPECT_EQ(source->getLineRef(0).get()[0], converted);

    // four channels in, three out: the whole image in one call, the same colours
    auto quads = filled(5, 2, EqvColorMode_RGB, pixelOf<Pixel16x4>({65535, 0, 0, 1234}));
    auto three = filled(5, 2, EqvColorMode_None, Pixel16 {});
    ASSERT_TRUE(c->matchBitmap(quads.get(), three.get()));
    EXPECT_EQ(three->getLineRef(1).get()[3], converted);
    EXPECT_EQ(quads->getLineRef(1).get()[3][3], 1234);
}

TEST(ConvertICM2, LabOutputUsesTheSystemsLabEncoding)
{
    auto c = converter({fileProfile("sRGB.icc"), labProfile()});
    auto source = filled(2, 2, EqvColorMode_RGB, pixelOf<Pixel16>({65535, 65535, 65535}));
    auto destination = filled(2, 2, EqvColorMode_None, Pixel16 {});
    ASSERT_TRUE(c->matchBitmap(source.get(), destination.get()));
    const Pixel16 lab = destination->getLineRef(0).get()[1];
    EXPECT_NEAR(lab[0], 65535, 100);
    EXPECT_NEAR(lab[1], 32768, 100);
    EXPECT_NEAR(lab[2], 32768, 100);
    EXPECT_EQ(destination->getColorMode(), EqvColorMode_Lab);
    EXPECT_EQ(c->getOutputColorMode(), 5);
}

TEST(ConvertICM2, EightBitQuadsKeepTheirModes)
{
    struct Case
    {
        const char* name;
        std::vector<CqvProfileBase> chain;
        EqvColorMode sourceMode;
        Pixel8 value;
        EqvColorMode expectedMode;
    };
    const Case cases[] = {
        {"infrared stays", {fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")},
            EqvColorMode_RGBIR, pixelOf<Pixel8>({255, 0, 0, 77}), EqvColorMode_RGBIR},
        {"to Lab", {fileProfile("sRGB.icc"), labProfile()}, EqvColorMode_RGBIR,
            pixelOf<Pixel8>({255, 255, 255, 0}), EqvColorMode_Lab},
        {"grey to RGB", {fileProfile("Gray.icc"), fileProfile("sRGB.icc")}, EqvColorMode_Gray,
            pixelOf<Pixel8>({128, 0, 0, 0}), EqvColorMode_RGB},
        // a grey bitmap under an RGB profile is read as grey, not as dark red
        {"grey under RGB", {fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")},
            EqvColorMode_Gray, pixelOf<Pixel8>({128, 0, 0, 0}), EqvColorMode_RGB},
    };
    for (const auto& k : cases) {
        auto c = std::make_unique<CqvConvertICM2>();
        for (const CqvProfileBase& p : k.chain) c->addProfile(p);
        c->createTransform(0);
        auto source = filled(3, 2, k.sourceMode, k.value);
        auto destination = filled(3, 2, EqvColorMode_None, Pixel8 {});
        ASSERT_TRUE(c->matchBitmap(source.get(), destination.get())) << k.name;
        EXPECT_EQ(destination->getColorMode(), k.expectedMode) << k.name;
        const Pixel8 out = destination->getLineRef(1).get()[2];
        if (k.expectedMode == EqvColorMode_RGB) {
            EXPECT_NEAR(out[0], out[1], 1) << k.name;
            EXPECT_NEAR(out[1], out[2], 1) << k.name;
        } else if (k.expectedMode == EqvColorMode_Lab) {
            EXPECT_GE(out[0], 254) << k.name;
        } else {
            EXPECT_NEAR(out[0], 219, 3) << k.name;
        }
        EXPECT_EQ(source->getLineRef(1).get()[2], k.value) << k.name;
    }

    auto c = converter({fileProfile("sRGB.icc"), fileProfile("Gray.icc")});
    CqvBitmapT<CqvPixelT<unsigned char, 1, 255>> single;
    ASSERT_TRUE(single.createBitmap(CqvSizeT<int>(2, 2), EqvColorMode_Gray, 0));
    CqvBitmapT<CqvPixelT<unsigned char, 1, 255>> singleOut;
    ASSERT_TRUE(singleOut.createBitmap(CqvSizeT<int>(2, 2), EqvColorMode_Gray, 0));
    EXPECT_FALSE(c->matchBitmap(&single, &singleOut));
}

TEST(ConvertICM2, InkQuadsAreInvertedAroundTheEngine)
{
    // white is Lab 100/0/0, which the pass-through table hands out as ink 255/128/128; the
    // bitmap keeps light, not ink
    auto toInk = converter({fileProfile("sRGB.icc"), cmyProfile()});
    auto white = filled(2, 2, EqvColorMode_RGB, pixelOf<Pixel8>({255, 255, 255, 0}));
    auto ink = filled(2, 2, EqvColorMode_None, Pixel8 {});
    ASSERT_TRUE(toInk->matchBitmap(white.get(), ink.get()));
    EXPECT_EQ(ink->getColorMode(), EqvColorMode_CMY);
    const Pixel8 light = ink->getLineRef(1).get()[1];
    EXPECT_LE(light[0], 2);
    EXPECT_NEAR(light[1], 127, 2);
    EXPECT_NEAR(light[2], 127, 2);

    // a separate CMY source keeps its bytes; a shared one holds the result
    auto fromInk = converter({cmyProfile(), fileProfile("sRGB.icc")});
    const Pixel8 value = pixelOf<Pixel8>({1, 127, 127, 55});
    auto source = filled(2, 2, EqvColorMode_CMY, value);
    auto rgb = filled(2, 2, EqvColorMode_None, Pixel8 {});
    ASSERT_TRUE(fromInk->matchBitmap(source.get(), rgb.get()));
    EXPECT_EQ(source->getLineRef(0).get()[0], value);
    const Pixel8 back = rgb->getLineRef(0).get()[0];
    EXPECT_GE(back[0], 250);
    EXPECT_GE(back[1], 250);
    EXPECT_GE(back[2], 250);
    ASSERT_TRUE(fromInk->matchBitmap(source.get(), source.get()));
    EXPECT_EQ(source->getLineRef(0).get()[0][0], back[0]);
}

TEST(ConvertICM2, DisplayImagesOfSixteenBitBitmaps)
{
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("sRGB.icc")});
    auto bitmap = filled(7, 33, EqvColorMode_RGB, pixelOf<Pixel16>({65535, 32768, 0}));
    const QImage image = c->toQImage(bitmap.get());
    ASSERT_EQ(image.size(), QSize(7, 33));
    for (int y : {0, 16, 32}) {
        const QRgb p = image.pixel(6, y);
        EXPECT_EQ(qAlpha(p), 255);
        EXPECT_GE(qRed(p), 254);
        EXPECT_NEAR(qGreen(p), 128, 1);
        EXPECT_LE(qBlue(p), 1);
    }

    EXPECT_TRUE(c->canMakeQImage(bitmap.get()));
    auto eightBit = filled(3, 3, EqvColorMode_RGB, pixelOf<Pixel8>({255, 255, 255, 0}));
    EXPECT_FALSE(c->canMakeQImage(eightBit.get()));
    const QImage empty = c->toQImage(eightBit.get());
    ASSERT_EQ(empty.size(), QSize(3, 3));
    EXPECT_EQ(empty.pixel(1, 1), 0u);

    auto none = std::make_unique<CqvBitmapT<Pixel16>>();
    EXPECT_TRUE(c->toQImage(none.get()).isNull());
}

namespace {
// Samples that cover the range unevenly, the same for every run.
template<class P>
void fillPattern(CqvBitmapT<P>& bitmap)
{
    quint32 state = 12345;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        P* row = bitmap.getLineRef(y).get();
        for (int x = 0; x < bitmap.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c) {
                state = state * 1664525u + 1013904223u;
                row[x][c] = typename P::SampleType((state >> 8) % (quint32(P::maxValue) + 1));
            }
    }
}

// Our conversion of a bitmap against Little CMS's TIFF tool on the same samples and profiles
// (paths): the largest difference of a colour sample. `precalculation` is the tool's -c mode:
// 1 its optimised tables, 0 its exact pipeline.
template<class P>
int differenceFromTificc(const QString& from, const QString& to, int width, int height, int precalculation = 1)
{
    CqvBitmapT<P> source;
    EXPECT_TRUE(source.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0));
    fillPattern(source);
    CqvBitmapT<P> destination;
    EXPECT_TRUE(destination.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_None, 0));
    auto c = converter({pathProfile(from), pathProfile(to)}, 1);
    EXPECT_TRUE(c->matchBitmap(&source, &destination));

    QTemporaryDir dir;
    const QString in = dir.filePath("in.tif");
    const QString out = dir.filePath("out.tif");
    EXPECT_TRUE(NqvTestTiff::writeTiff(in, source));
    // the tool writes 8-bit samples unless told otherwise
    const QString depth = QStringLiteral("-w%1").arg(8 * sizeof(typename P::SampleType));
    const int exitCode
        = NqvTestEnv::runTool("tificc", {"-n", "-t1", QStringLiteral("-c%1").arg(precalculation), depth, "-i" + from, "-o" + to, in, out});
    EXPECT_EQ(exitCode, 0);
    using T = typename P::SampleType;
    const std::vector<T> theirs = NqvTestTiff::readTiff<T>(out, width, height, P::channels);
    EXPECT_FALSE(theirs.empty());
    if (theirs.empty()) return 65536;
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        const P* ours = destination.getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                worst = qMax(worst,
                    qAbs(int(ours[x][ch])
                        - int(theirs[(size_t(y) * size_t(width) + size_t(x)) * P::channels + ch])));
    }
    return worst;
}

int sampleTransform(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform)
{
    cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), in, out, 1);
    return TRUE;
}

// An RGB display profile whose conversions are tables (sampled from sRGB through Lab), beside
// sRGB's own colorants and tone curves, which the tables take precedence over; written to
// `path`.
bool writeTableProfile(const QString& path)
{
    cmsHPROFILE srgb = cmsOpenProfileFromFile(systemProfile("sRGB.icc").toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward = cmsCreateTransform(
        srgb, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHTRANSFORM backward = cmsCreateTransform(
        lab, TYPE_Lab_16, srgb, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHPROFILE made = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(made, 4.3);
    cmsSetDeviceClass(made, cmsSigDisplayClass);
    cmsSetColorSpace(made, cmsSigRgbData);
    cmsSetPCS(made, cmsSigLabData);
    bool ok = srgb && lab && forward && backward && made;
    const cmsTagSignature copied[]
        = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag, cmsSigRedTRCTag,
            cmsSigGreenTRCTag, cmsSigBlueTRCTag, cmsSigMediaWhitePointTag, cmsSigProfileDescriptionTag};
    for (cmsTagSignature tag : copied) ok = ok && cmsWriteTag(made, tag, cmsReadTag(srgb, tag));
    const std::pair<cmsTagSignature, cmsHTRANSFORM> tables[]
        = {{cmsSigAToB0Tag, forward}, {cmsSigBToA0Tag, backward}};
    for (const auto& table : tables) {
        cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
        cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
        // identity curves on both sides: the table element's layout wants them
        ok = ok && pipeline && grid && cmsStageSampleCLut16bit(grid, sampleTransform, table.second, 0)
            && cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr))
            && cmsPipelineInsertStage(pipeline, cmsAT_END, grid)
            && cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr))
            && cmsWriteTag(made, table.first, pipeline);
        if (pipeline) cmsPipelineFree(pipeline);
    }
    ok = ok && cmsIsMatrixShaper(made) && cmsSaveProfileToFile(made, path.toLocal8Bit().constData());
    for (cmsHTRANSFORM t : {forward, backward})
        if (t) cmsDeleteTransform(t);
    for (cmsHPROFILE p : {srgb, lab, made})
        if (p) cmsCloseProfile(p);
    return ok;
}
} // namespace

// Pairs that stay with Little CMS (8-bit samples; profiles whose conversions are tables) give
// what its TIFF tool gives. 16-bit pairs of matrix/shaper profiles, in both directions, take our
// own exact path: the tool's 16-bit tables are up to 1,214 code values off in dark greens, and
// thousands into sRGB, so those pairs are judged against the tool without its tables.
TEST(ConvertICM2, BitmapsAgreeWithLittleCmsTiffTool)
{
    const QString srgb = systemProfile("sRGB.icc");
    const QString adobe = systemProfile("compatibleWithAdobeRGB1998.icc");
    EXPECT_LE((differenceFromTificc<Pixel8>(adobe, srgb, 97, 61)), 1);
    EXPECT_LE((differenceFromTificc<Pixel16>(adobe, srgb, 97, 61, 0)), 1);
    EXPECT_LE((differenceFromTificc<Pixel16>(srgb, adobe, 97, 61, 0)), 1);
    QTemporaryDir dir;
    const QString tables = dir.filePath("tables.icc");
    ASSERT_TRUE(writeTableProfile(tables));
    EXPECT_LE((differenceFromTificc<Pixel16>(srgb, tables, 97, 61)), 1);
    EXPECT_LE((differenceFromTificc<Pixel16>(tables, adobe, 97, 61)), 1);
}

namespace {
// Every level of a 33-point grid per channel (0, 2048, ..., 65535), 33 pixels a row.
std::unique_ptr<CqvBitmapT<Pixel16>> gridBitmap()
{
    auto bitmap = NqvTestBitmaps::makeBitmap<Pixel16>(33, 33 * 33, EqvColorMode_RGB);
    const auto level = [](int k) { return quint16(qMin(65535, k * 2048)); };
    for (int y = 0; y < 33 * 33; ++y) {
        Pixel16* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < 33; ++x) {
            row[x][0] = level(x);
            row[x][1] = level(y % 33);
            row[x][2] = level(y / 33);
        }
    }
    return bitmap;
}

// A photograph's kind of content: smooth shading over the whole range, deep shadows (a dark
// green corner among them) and a little grain; 203 pixels a row, not a multiple of eight.
std::unique_ptr<CqvBitmapT<Pixel16>> photoBitmap()
{
    const int width = 203;
    const int height = 151;
    auto bitmap = NqvTestBitmaps::makeBitmap<Pixel16>(width, height, EqvColorMode_RGB);
    quint32 state = 777;
    for (int y = 0; y < height; ++y) {
        Pixel16* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            const double light = std::pow(double(y) / (height - 1), 2.2);
            const double hue = 6.2831853 * x / width;
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const double grain = double(int(state >> 24) - 128);
                double v = light * (0.55 + 0.45 * std::sin(hue + 2.0944 * c)) * 65535.0 + grain;
                if (x < 40 && y < 40) v = (c == 1 ? 2500.0 : 300.0) + grain * (x + y) / 8.0; // dark green
                row[x][c] = quint16(qBound(0.0, v, 65535.0));
            }
        }
    }
    return bitmap;
}

// Little CMS's view of a profile of a file, or else of the system's Lab profile.
cmsHPROFILE engineProfile(const CqvProfileBase& profile)
{
    if (profile.getFilePath().startsWith(QLatin1String("file:")))
        return cmsOpenProfileFromFile(profile.getFilePath().mid(5).toLocal8Bit().constData(), "r");
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    QByteArray bytes(int(lab->getSize()), '\0');
    quint32 written = 0;
    lab->toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    return cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
}

// The largest difference between our 16-bit RGB conversion of `source` (relative colorimetric)
// and Little CMS on the same pixels, with `flags` and `format` for its output: the system's Lab
// encoding (L * 655.35, a and b * 256 + 32768) of floating-point Lab, or its 16-bit RGB.
int differenceFromLittleCms(const CqvBitmapT<Pixel16>& source, const CqvProfileBase& from,
    const CqvProfileBase& to, cmsUInt32Number flags)
{
    auto c = converter({from, to}, 1);
    CqvBitmapT<Pixel16> ours;
    EXPECT_TRUE(ours.createBitmap(source.getSize(), EqvColorMode_None, 0));
    EXPECT_TRUE(c->matchBitmap(&source, &ours));
    cmsHPROFILE in = engineProfile(from);
    cmsHPROFILE out = engineProfile(to);
    const bool lab = cmsGetColorSpace(out) == cmsSigLabData;
    cmsHTRANSFORM engine = cmsCreateTransform(
        in, TYPE_RGB_16, out, lab ? TYPE_Lab_FLT : TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, flags);
    EXPECT_NE(engine, nullptr);
    int worst = engine ? 0 : 65536;
    const int width = source.getWidth();
    std::vector<float> labRow(size_t(width) * 3);
    std::vector<quint16> theirs(size_t(width) * 3);
    for (int y = 0; y < source.getHeight() && engine; ++y) {
        if (lab) {
            cmsDoTransform(engine, source.getLineRef(y).get(), labRow.data(), cmsUInt32Number(width));
            for (size_t i = 0; i < theirs.size(); ++i) {
                const float v = i % 3 == 0 ? labRow[i] * 655.35f : labRow[i] * 256.0f + 32768.0f;
                theirs[i] = quint16(qBound(0.0f, v, 65535.0f) + 0.5f);
            }
        } else {
            cmsDoTransform(engine, source.getLineRef(y).get(), theirs.data(), cmsUInt32Number(width));
        }
        const Pixel16* row = ours.getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                worst = qMax(worst, qAbs(int(row[x][ch]) - int(theirs[size_t(x) * 3 + size_t(ch)])));
    }
    if (engine) cmsDeleteTransform(engine);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return worst;
}
} // namespace

namespace {
// Little CMS's own sRGB profile: version 4, parametric tone curves whose parameters, rounded to
// the profile's fixed point, leave a small jump where the linear toe meets the power segment.
bool writeParametricSrgb(const QString& path)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const bool ok = srgb && cmsSaveProfileToFile(srgb, path.toLocal8Bit().constData());
    if (srgb) cmsCloseProfile(srgb);
    return ok;
}
} // namespace

// 16-bit pairs of matrix/shaper profiles and 16-bit Lab from one: within one code value of
// Little CMS's exact pipeline (unoptimised, floating-point inside) over a 33-point grid and a
// photograph-like image. Its optimised 16-bit tables, which the old path used, miss dark
// greens by hundreds of code values. Destinations with tabulated tone curves (sRGB's, L*'s,
// the log curves') are among them: the engine looks their inverse up at the linear value
// rounded to a word, a step function that our path must follow step for step.
TEST(ConvertICM2, MatrixShaperPairsAgreeWithLittleCmsExactPipeline)
{
    const auto grid = gridBitmap();
    const auto photo = photoBitmap();
    const std::pair<const char*, const char*> pairs[] = {{"sRGB.icc", "compatibleWithAdobeRGB1998.icc"},
        {"LStar-RGB.icc", "compatibleWithAdobeRGB1998.icc"},
        {"compatibleWithAdobeRGB1998.icc", "compatibleWithAdobeRGB1998.icc"},
        {"compatibleWithAdobeRGB1998.icc", "sRGB.icc"}, {"sRGB.icc", "LStar-RGB.icc"},
        {"sRGB.icc", "sRGB.icc"}, {"compatibleWithAdobeRGB1998.icc", "CineonLog_M.icc"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.first) + " -> " + pair.second);
        for (const CqvBitmapT<Pixel16>* source : {grid.get(), photo.get()})
            EXPECT_LE(differenceFromLittleCms(
                          *source, fileProfile(pair.first), fileProfile(pair.second), cmsFLAGS_NOOPTIMIZE),
                1);
    }
    // parametric curves that jump where their segments meet, in both directions
    QTemporaryDir dir;
    const QString parametric = dir.filePath("parametric-sRGB.icc");
    ASSERT_TRUE(writeParametricSrgb(parametric));
    const CqvProfileBase adobe = fileProfile("compatibleWithAdobeRGB1998.icc");
    for (const CqvBitmapT<Pixel16>* source : {grid.get(), photo.get()}) {
        EXPECT_LE(differenceFromLittleCms(*source, adobe, pathProfile(parametric), cmsFLAGS_NOOPTIMIZE), 1);
        EXPECT_LE(differenceFromLittleCms(*source, pathProfile(parametric), adobe, cmsFLAGS_NOOPTIMIZE), 1);
    }
    // into the system's 16-bit Lab: within one code value of Little CMS's floating-point Lab
    for (const char* from : {"sRGB.icc", "compatibleWithAdobeRGB1998.icc", "LStar-RGB.icc"}) {
        SCOPED_TRACE(from);
        for (const CqvBitmapT<Pixel16>* source : {grid.get(), photo.get()})
            EXPECT_LE(differenceFromLittleCms(*source, fileProfile(from), labProfile(), cmsFLAGS_NOCACHE), 1);
    }
}

// Every pair of the RGB matrix/shaper profiles at hand, in every intent our path serves, converts
// 16-bit rows without an engine transform: tabulated destination curves (sRGB's, L*'s, the log
// curves'), parametric ones with a jump, and the plain gamma of the Adobe-compatible profile.
TEST(ConvertICM2, EveryMatrixShaperPairTakesOurOwnPath)
{
    QTemporaryDir dir;
    const QString parametric = dir.filePath("parametric-sRGB.icc");
    ASSERT_TRUE(writeParametricSrgb(parametric));
    const QString files[] = {systemProfile("sRGB.icc"), systemProfile("compatibleWithAdobeRGB1998.icc"),
        systemProfile("LStar-RGB.icc"), systemProfile("CineonLog_M.icc"),
        systemProfile("CineonLog_M_Knee_60.icc"), parametric};
    std::vector<quint16> row(3 * 301);
    for (size_t i = 0; i < row.size(); ++i) row[i] = quint16((i * 2654435761u) >> 16);
    std::vector<quint16> converted(row.size());
    for (const QString& from : files)
        for (const QString& to : files)
            for (quint32 intent : {0u, 1u, 2u}) {
                SCOPED_TRACE((from + " -> " + to + " intent " + QString::number(intent)).toStdString());
                NqvIcm::HqvIcmProfile profiles[2]
                    = {NqvIcm::openProfileFile(from), NqvIcm::openProfileFile(to)};
                const quint32 intents[2] = {intent, intent};
                NqvIcm::HqvIcmTransform t = NqvIcm::createMultiProfileTransform(
                    profiles, 2, intents, 2, NqvIcm::EqvIcmQuality::Normal);
                ASSERT_NE(t, nullptr);
                const quint64 engines = NqvIcm::engineTransformsCreated();
                EXPECT_TRUE(NqvIcm::translateBitmapBits(t, row.data(), NqvIcm::EqvIcmBitmapFormat::Rgb16, 301,
                    1, 301 * 6, converted.data(), NqvIcm::EqvIcmBitmapFormat::Rgb16, 301 * 6));
                EXPECT_EQ(NqvIcm::engineTransformsCreated(), engines);
                NqvIcm::deleteTransform(t);
                for (NqvIcm::HqvIcmProfile p : profiles) NqvIcm::closeProfile(p);
            }
}

namespace {
// Lab of an ink mix, in version 2's 16-bit Lab (L × 652.8, a and b × 256 + 32768): each ink
// takes its share of the light and tints it, black darkens all.
int inkToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    const double c = in[0] / 65535.0, m = in[1] / 65535.0, y = in[2] / 65535.0, k = in[3] / 65535.0;
    const double light = (1.0 - 0.8 * c) * (1.0 - 0.9 * m) * (1.0 - 0.3 * y) * (1.0 - 0.95 * k);
    const double lab[3] = {100.0 * std::cbrt(light), 70.0 * (m - 0.6 * c) * (1.0 - k),
        80.0 * (y - 0.4 * c - 0.3 * m) * (1.0 - k)};
    out[0] = cmsUInt16Number(qBound(0.0, lab[0] * 652.8 + 0.5, 65535.0));
    for (int i = 1; i < 3; ++i) out[i] = cmsUInt16Number(qBound(0.0, lab[i] * 256.0 + 32768.5, 65535.0));
    return TRUE;
}

// Ink for a Lab colour: grey into black past the midtones, the rest split by the opponent
// channels.
int labToInk(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    const double lightness = in[0] / 652.8 / 100.0;
    const double a = (in[1] - 32768.0) / 256.0 / 128.0, b = (in[2] - 32768.0) / 256.0 / 128.0;
    const double black = qBound(0.0, 0.8 - lightness, 1.0);
    const double ink = 1.0 - lightness;
    const double values[4] = {ink - 0.5 * a - 0.3 * b, ink + 0.8 * a, ink + 0.9 * b - 0.2 * a, black};
    for (int i = 0; i < 4; ++i) out[i] = cmsUInt16Number(qBound(0.0, values[i] * 65535.0 + 0.5, 65535.0));
    return TRUE;
}

// A version 2 CMYK printer profile of 'mft2' tables over Lab, 9^4 points into Lab and 17^3 out
// of it, its curves steep at one end; written to `path`.
bool writeInkProfile(const QString& path)
{
    cmsHPROFILE made = cmsCreateProfilePlaceholder(nullptr);
    if (!made) return false;
    cmsSetProfileVersion(made, 2.1);
    cmsSetDeviceClass(made, cmsSigOutputClass);
    cmsSetColorSpace(made, cmsSigCmykData);
    cmsSetPCS(made, cmsSigLabData);
    bool ok = cmsWriteTag(made, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsToneCurve* steep = cmsBuildGamma(nullptr, 1.8);
    const std::tuple<cmsTagSignature, int, int, int, cmsSAMPLER16> tables[]
        = {{cmsSigAToB0Tag, 4, 3, 9, inkToLab}, {cmsSigBToA0Tag, 3, 4, 17, labToInk}};
    for (const auto& table : tables) {
        const auto in = cmsUInt32Number(std::get<1>(table));
        const auto out = cmsUInt32Number(std::get<2>(table));
        cmsToneCurve* inCurves[4] = {steep, steep, steep, steep};
        cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, in, out);
        cmsStage* grid
            = cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(std::get<3>(table)), in, out, nullptr);
        ok = ok && pipeline && grid && cmsStageSampleCLut16bit(grid, std::get<4>(table), nullptr, 0)
            && cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, in, inCurves))
            && cmsPipelineInsertStage(pipeline, cmsAT_END, grid)
            && cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, out, nullptr))
            && cmsWriteTag(made, std::get<0>(table), pipeline);
        if (pipeline) cmsPipelineFree(pipeline);
    }
    cmsFreeToneCurve(steep);
    ok = ok && cmsSaveProfileToFile(made, path.toLocal8Bit().constData());
    cmsCloseProfile(made);
    return ok;
}

// Every level of a grid of `levels` points over each of `channels` channels, packed.
std::vector<quint16> gridSamples(int channels, int levels)
{
    int count = 1;
    for (int c = 0; c < channels; ++c) count *= levels;
    std::vector<quint16> samples;
    for (int i = 0; i < count; ++i)
        for (int c = 0, rest = i; c < channels; ++c, rest /= levels)
            samples.push_back(quint16(qMin(65535, (rest % levels) * 65536 / (levels - 1))));
    return samples;
}

// The photograph-like image's pixels, packed; as ink, their complements with the grey part in
// black.
std::vector<quint16> photoSamples(int channels)
{
    const auto photo = photoBitmap();
    std::vector<quint16> samples;
    for (int y = 0; y < photo->getHeight(); ++y)
        for (int x = 0; x < photo->getWidth(); ++x) {
            const Pixel16& p = photo->getLineRef(y).get()[x];
            if (channels == 3) {
                samples.insert(samples.end(), {p[0], p[1], p[2]});
            } else {
                const quint16 black = quint16(65535 - qMax(p[0], qMax(p[1], p[2])));
                samples.insert(samples.end(),
                    {quint16(65535 - p[0] - black), quint16(65535 - p[1] - black),
                        quint16(65535 - p[2] - black), black});
            }
        }
    return samples;
}

// The largest difference between our 16-bit conversion of `samples` (`inChannels` a pixel)
// from `from` into `to`, relative colorimetric, as colour records (and as rows where both ends
// are RGB, which must give the same words), and Little CMS's exact pipeline.
int tableDifference(const QString& from, const QString& to, const std::vector<quint16>& samples,
    int inChannels, int outChannels)
{
    using namespace NqvIcm;
    const auto type
        = [](int channels) { return channels == 4 ? EqvIcmColorType::Cmyk : EqvIcmColorType::Rgb; };
    HqvIcmProfile profiles[2] = {openProfileFile(from), openProfileFile(to)};
    const quint32 intents[2] = {1, 1};
    HqvIcmTransform t = createMultiProfileTransform(profiles, 2, intents, 2, EqvIcmQuality::Best);
    const auto count = quint32(samples.size() / size_t(inChannels));
    std::vector<SqvIcmColor> in(count), out(count);
    for (quint32 i = 0; i < count; ++i)
        for (int c = 0; c < inChannels; ++c)
            in[i].channel[c] = samples[size_t(i) * size_t(inChannels) + size_t(c)];
    bool ok = t && translateColors(t, in.data(), count, type(inChannels), out.data(), type(outChannels));
    if (ok && inChannels == 3 && outChannels == 3) {
        std::vector<quint16> rows(samples.size());
        ok = translateBitmapBits(t, samples.data(), EqvIcmBitmapFormat::Rgb16, count, 1, count * 6,
            rows.data(), EqvIcmBitmapFormat::Rgb16, count * 6);
        for (quint32 i = 0; i < count && ok; ++i)
            for (int c = 0; c < 3; ++c) ok = ok && rows[size_t(i) * 3 + size_t(c)] == out[i].channel[c];
    }
    deleteTransform(t);
    for (HqvIcmProfile p : profiles) closeProfile(p);
    EXPECT_TRUE(ok);
    if (!ok) return 65536;
    cmsHPROFILE a = cmsOpenProfileFromFile(from.toLocal8Bit().constData(), "r");
    cmsHPROFILE b = cmsOpenProfileFromFile(to.toLocal8Bit().constData(), "r");
    const auto format = [](int channels) { return channels == 4 ? TYPE_CMYK_16 : TYPE_RGB_16; };
    cmsHTRANSFORM exact = cmsCreateTransform(a, format(inChannels), b, format(outChannels),
        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
    std::vector<quint16> theirs(size_t(count) * size_t(outChannels));
    if (exact) cmsDoTransform(exact, samples.data(), theirs.data(), count);
    int worst = exact ? 0 : 65536;
    for (quint32 i = 0; i < count && exact; ++i)
        for (int c = 0; c < outChannels; ++c)
            worst = qMax(worst,
                qAbs(int(out[i].channel[c]) - int(theirs[size_t(i) * size_t(outChannels) + size_t(c)])));
    if (exact) cmsDeleteTransform(exact);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
    return worst;
}
} // namespace

TEST(ConvertICM2, FailedOrMismatchedConversionsReportFalse)
{
    // an RGB bitmap under a Lab input profile: the engine refuses the first row
    auto fromLab = converter({labProfile(), fileProfile("sRGB.icc")});
    auto source = filled(4, 3, EqvColorMode_RGB, pixelOf<Pixel16>({1, 2, 3}));
    auto destination = filled(4, 3, EqvColorMode_None, Pixel16 {});
    EXPECT_FALSE(fromLab->matchBitmap(source.get(), destination.get()));
    EXPECT_EQ(destination->getColorMode(), EqvColorMode_None);

    // a destination of another size is not written past its rows
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    auto narrow = filled(3, 3, EqvColorMode_None, Pixel16 {});
    auto shorter = filled(4, 2, EqvColorMode_None, pixelOf<Pixel16x4>({0, 0, 0, 0}));
    auto quads8 = filled(4, 3, EqvColorMode_RGB, pixelOf<Pixel8>({1, 2, 3, 4}));
    auto narrow8 = filled(2, 3, EqvColorMode_None, Pixel8 {});
    EXPECT_FALSE(c->matchBitmap(source.get(), narrow.get()));
    EXPECT_FALSE(c->matchBitmap(source.get(), shorter.get()));
    EXPECT_FALSE(c->matchBitmap(quads8.get(), narrow8.get()));
    EXPECT_FALSE(c->matchBitmap(source.get(), nullptr));
    EXPECT_TRUE(c->matchBitmap(source.get(), destination.get()));

    // a chain whose last profile is damaged has no transform, and its first profile does not
    // become the output's: the bitmap is refused and its destination keeps its mode, in a
    // process whose layer has just kept the transform of the good chain
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.icc"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2000, '\x5a')) == 2000);
    file.close();
    CqvConvertICM2 broken;
    broken.addProfile(fileProfile("sRGB.icc"));
    broken.addProfile(pathProfile(damaged));
    EXPECT_FALSE(broken.createTransform(1));
    auto untouched = filled(4, 3, EqvColorMode_None, Pixel16 {});
    EXPECT_FALSE(broken.matchBitmap(source.get(), untouched.get()));
    EXPECT_FALSE(broken.matchBitmap(quads8.get(), filled(4, 3, EqvColorMode_None, Pixel8 {}).get()));
    EXPECT_EQ(untouched->getColorMode(), EqvColorMode_None);
    EXPECT_FALSE(untouched->getProfile().isValid());
}

TEST(ConvertICM2, LargeRecordConversionsMatchTheRowPathChunkByChunk)
{
    // more rows than one chunk of records holds, so the image goes through in several pieces
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    CqvBitmapT<Pixel16> source;
    ASSERT_TRUE(source.createBitmap(CqvSizeT<int>(301, 700), EqvColorMode_RGB, 0));
    fillPattern(source);
    CqvBitmapT<Pixel16> byRows;
    ASSERT_TRUE(byRows.createBitmap(CqvSizeT<int>(301, 700), EqvColorMode_None, 0));
    CqvBitmapT<Pixel16x4> byRecords;
    ASSERT_TRUE(byRecords.createBitmap(CqvSizeT<int>(301, 700), EqvColorMode_None, 0));
    byRecords.fill(pixelOf<Pixel16x4>({0, 0, 0, 4321}));
    ASSERT_TRUE(c->matchBitmap(&source, &byRows));
    ASSERT_TRUE(c->matchBitmap(&source, &byRecords));
    EXPECT_EQ(byRecords.getColorMode(), EqvColorMode_RGB);
    int worst = 0;
    for (int y = 0; y < 700; ++y) {
        const Pixel16* a = byRows.getLineRef(y).get();
        const Pixel16x4* b = byRecords.getLineRef(y).get();
        for (int x = 0; x < 301; ++x) {
            for (int ch = 0; ch < 3; ++ch) worst = qMax(worst, qAbs(int(a[x][ch]) - int(b[x][ch])));
            ASSERT_EQ(b[x][3], 4321) << x << "," << y;
        }
    }
    EXPECT_LE(worst, 1);
}

namespace {
// Every stored byte (border included) of the 16-bit RGB conversion of `source`, made with the
// global pool held to `poolThreads` threads.
template<class Q>
QByteArray convertedOnThreads(CqvConvertICM2& c, const CqvBitmapT<Q>& source, int poolThreads)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(poolThreads);
    CqvBitmapT<Pixel16> destination;
    destination.createBitmap(source.getSize(), EqvColorMode_None, 0);
    const bool done = c.matchBitmap(&source, &destination);
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(done);
    QByteArray bytes;
    for (int y = -qvBitmapBorder; y < source.getHeight() + qvBitmapBorder; ++y)
        bytes.append(reinterpret_cast<const char*>(destination.getLine(y).get()),
            int((source.getWidth() + 2 * qvBitmapBorder) * sizeof(Pixel16)));
    return bytes;
}
} // namespace

TEST(ConvertICM2, RowConversionsGiveTheSameBytesOnOneThreadAndOnAll)
{
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    CqvBitmapT<Pixel16> source;
    ASSERT_TRUE(source.createBitmap(CqvSizeT<int>(173, 301), EqvColorMode_RGB, 0));
    fillPattern(source);
    const QByteArray one = convertedOnThreads(*c, source, 1);
    EXPECT_TRUE(one == convertedOnThreads(*c, source, qMax(2, QThread::idealThreadCount())));
    EXPECT_TRUE(one == convertedOnThreads(*c, source, 16));

    // four channels in, through colour records, in several chunks a strip
    CqvBitmapT<Pixel16x4> quads;
    ASSERT_TRUE(quads.createBitmap(CqvSizeT<int>(4000, 301), EqvColorMode_RGB, 0)); // chunks of one row
    fillPattern(quads);
    EXPECT_TRUE(convertedOnThreads(*c, quads, 1) == convertedOnThreads(*c, quads, 16));
}

namespace {
// Every stored byte of rows `first` to `end` - 1, border columns included.
template<class P>
QByteArray storedRows(const CqvBitmapT<P>& bitmap, int first, int end)
{
    QByteArray bytes;
    for (int y = first; y < end; ++y)
        bytes.append(reinterpret_cast<const char*>(bitmap.getLine(y).get()),
            int((bitmap.getWidth() + 2 * qvBitmapBorder) * sizeof(P)));
    return bytes;
}

// The image area's bytes alone.
template<class P>
QByteArray imageRows(const CqvBitmapT<P>& bitmap)
{
    QByteArray bytes;
    for (int y = 0; y < bitmap.getHeight(); ++y)
        bytes.append(
            reinterpret_cast<const char*>(bitmap.getLineRef(y).get()), int(bitmap.getWidth() * sizeof(P)));
    return bytes;
}

// A bitmap whose image holds the pattern and whose border holds `border`. The engine leaves
// the fourth byte of 8-bit quads alone: it is 0, as in a fresh destination, so that in place and
// apart give the same bytes.
template<class P>
std::unique_ptr<CqvBitmapT<P>> patterned(int width, int height, const P& border)
{
    auto bitmap = filled(width, height, EqvColorMode_RGB, border);
    fillPattern(*bitmap);
    if (P::channels == 4)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bitmap->getLineRef(y).get()[x][P::channels - 1] = 0;
    return bitmap;
}

template<class P>
void checkImageOnlyConversions(const P& border)
{
    auto c = converter({fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")});
    constexpr int width = 61;
    constexpr int height = 150;
    auto source = patterned(width, height, border);
    auto whole = filled(width, height, EqvColorMode_None, P {});
    ASSERT_TRUE(c->matchBitmap(source.get(), whole.get()));
    const P convertedBorder = whole->getLine(-qvBitmapBorder).get()[0];
    ASSERT_NE(convertedBorder, P {});

    // the image alone: the same image bytes, the border left as it was
    P mark;
    for (int i = 0; i < P::channels; ++i) mark[i] = typename P::SampleType(i < 3 ? 7 + i : 0);
    auto image = filled(width, height, EqvColorMode_None, mark);
    ASSERT_TRUE(c->matchBitmap(source.get(), image.get(), EqvConvertArea::ImageOnly));
    EXPECT_TRUE(imageRows(*image) == imageRows(*whole));
    EXPECT_EQ(image->getColorMode(), EqvColorMode_RGB);
    for (int y : {-qvBitmapBorder, -1, height, height + qvBitmapBorder - 1})
        for (int x : {0, qvBitmapBorder - 1, qvBitmapBorder + width, width + 2 * qvBitmapBorder - 1})
            EXPECT_EQ(image->getLine(y).get()[x], mark) << x << "," << y;
    for (int y : {0, height - 1}) {
        EXPECT_EQ(image->getLineRef(y).get()[-1], mark);
        EXPECT_EQ(image->getLineRef(y).get()[width], mark);
    }
    // in place too, the source's border untouched
    auto inPlace = patterned(width, height, border);
    ASSERT_TRUE(c->matchBitmap(inPlace.get(), inPlace.get(), EqvConvertArea::ImageOnly));
    EXPECT_TRUE(imageRows(*inPlace) == imageRows(*whole));
    EXPECT_EQ(inPlace->getLine(height + qvBitmapBorder - 1).get()[0], border);

    // bands of one bitmap converted in place one after the other, as the passes of a scan do:
    // every band converts its own rows once, the root's border rows only where the band meets
    // the root's edge
    for (EqvConvertArea area : {EqvConvertArea::WithBorder, EqvConvertArea::ImageOnly}) {
        auto banded = patterned(width, height, border);
        for (auto band : {std::make_pair(0, 40), std::make_pair(40, 41), std::make_pair(41, 100),
                 std::make_pair(100, 150)}) {
            std::unique_ptr<CqvBitmapBase> view(
                banded->getLinkedBlock(CqvRectT<int>(0, band.first, width, band.second)));
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(c->matchBitmap(view.get(), view.get(), area)) << band.first;
        }
        if (area == EqvConvertArea::WithBorder) {
            EXPECT_TRUE(storedRows(*banded, -qvBitmapBorder, height + qvBitmapBorder)
                == storedRows(*whole, -qvBitmapBorder, height + qvBitmapBorder));
        } else {
            EXPECT_TRUE(imageRows(*banded) == imageRows(*whole));
            EXPECT_EQ(banded->getLine(-1).get()[0], border);
            EXPECT_EQ(banded->getLineRef(70).get()[-1], border);
        }
    }
}
} // namespace

// Converting only the image gives the image the same bytes as converting the border too, in
// place or not; only the border is left alone. A caller that asks for the border gets it.
TEST(ConvertICM2, ImageOnlyConversionsLeaveTheBorderAndMatchTheImage)
{
    {
        SCOPED_TRACE("16-bit RGB");
        checkImageOnlyConversions(pixelOf<Pixel16>({40000, 20000, 9000}));
    }
    {
        SCOPED_TRACE("8-bit quads");
        checkImageOnlyConversions(pixelOf<Pixel8>({200, 100, 30, 0}));
    }
}

// Our own matrix/shaper paths (into a plain gamma, into a tabulated curve and into a parametric
// curve in two pieces) and Lab path: the same bytes from the AVX2 and the plain loop, on one
// thread and on sixteen.
TEST(ConvertICM2, OwnPathsGiveTheSameBytesOnBothInstructionSetsAndAllThreadCounts)
{
    QTemporaryDir dir;
    const QString parametric = dir.filePath("parametric-sRGB.icc");
    ASSERT_TRUE(writeParametricSrgb(parametric));
    const auto grid = gridBitmap();
    const auto photo = photoBitmap();
    const std::pair<CqvProfileBase, CqvProfileBase> pairs[]
        = {{fileProfile("sRGB.icc"), fileProfile("compatibleWithAdobeRGB1998.icc")},
            {fileProfile("sRGB.icc"), labProfile()},
            {fileProfile("compatibleWithAdobeRGB1998.icc"), fileProfile("sRGB.icc")},
            {fileProfile("compatibleWithAdobeRGB1998.icc"), pathProfile(parametric)}};
    for (const auto& pair : pairs) {
        auto c = converter({pair.first, pair.second});
        for (const CqvBitmapT<Pixel16>* source : {grid.get(), photo.get()}) {
            const QByteArray one = convertedOnThreads(*c, *source, 1);
            EXPECT_TRUE(one == convertedOnThreads(*c, *source, 16));
            NqvSimd::setAvx2Allowed(false);
            const QByteArray plain = convertedOnThreads(*c, *source, 16);
            NqvSimd::setAvx2Allowed(true);
            EXPECT_TRUE(one == plain);
        }
    }
}

// 16-bit conversions through table-based profiles at both ends take our own path: within one
// code value of Little CMS's exact pipeline over a 33-point grid (17 points for four inks) and a
// photograph-like image, where Little CMS's optimised tables are thousands of code values off.
// RGB and CMYK display and printer profiles, version 4 tables beside version 2 ones (the scaling
// between their Lab encodings between the grids), grids of 2 to 17 points.
TEST(ConvertICM2, TablePairsAgreeWithLittleCmsExactPipeline)
{
    QTemporaryDir dir;
    const QString rgb = dir.filePath("tables.icc");
    const QString ink = dir.filePath("ink.icc");
    const QString corners = dir.filePath("corners.icc");
    ASSERT_TRUE(writeTableProfile(rgb));
    ASSERT_TRUE(writeInkProfile(ink));
    ASSERT_TRUE(
        NqvTestEnv::writeFile(corners, NqvTestProfiles::cmykPrinterProfile(QStringLiteral("Corners"))));
    struct Case
    {
        const char* name;
        QString from;
        QString to;
        int inChannels;
        int outChannels;
    };
    const Case cases[] = {{"RGB -> CMYK", rgb, ink, 3, 4}, {"CMYK -> RGB", ink, rgb, 4, 3},
        {"RGB -> RGB", rgb, rgb, 3, 3}, {"CMYK -> CMYK", ink, ink, 4, 4},
        {"RGB -> corner grids", rgb, corners, 3, 4}, {"corner grids -> RGB", corners, rgb, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(tableDifference(c.from, c.to, gridSamples(c.inChannels, c.inChannels == 4 ? 17 : 33),
                      c.inChannels, c.outChannels),
            1);
        EXPECT_LE(tableDifference(c.from, c.to, photoSamples(c.inChannels), c.inChannels, c.outChannels), 1);
    }
}

// The table path in bitmaps, rows and colour records, on one thread and on sixteen, and on both
// instruction sets, gives the same bytes; its rows take no engine transform.
TEST(ConvertICM2, TablePathGivesTheSameBytesOnBothInstructionSetsAndAllThreadCounts)
{
    QTemporaryDir dir;
    const QString rgb = dir.filePath("tables.icc");
    const QString ink = dir.filePath("ink.icc");
    ASSERT_TRUE(writeTableProfile(rgb));
    ASSERT_TRUE(writeInkProfile(ink));
    const auto photo = photoBitmap();
    auto c = converter({pathProfile(rgb), pathProfile(rgb)});
    const quint64 engines = NqvIcm::engineTransformsCreated();
    const QByteArray one = convertedOnThreads(*c, *photo, 1);
    EXPECT_EQ(NqvIcm::engineTransformsCreated(), engines);
    EXPECT_TRUE(one == convertedOnThreads(*c, *photo, 16));
    NqvSimd::setAvx2Allowed(false);
    const QByteArray plain = convertedOnThreads(*c, *photo, 16);
    NqvSimd::setAvx2Allowed(true);
    EXPECT_TRUE(one == plain);

    // into four inks through colour records
    auto toInk = converter({pathProfile(rgb), pathProfile(ink)});
    const auto inked = [&](int threads) {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int before = pool->maxThreadCount();
        pool->setMaxThreadCount(threads);
        CqvBitmapT<Pixel16x4> destination;
        EXPECT_TRUE(destination.createBitmap(photo->getSize(), EqvColorMode_None, 0));
        EXPECT_TRUE(toInk->matchBitmap(photo.get(), &destination));
        pool->setMaxThreadCount(before);
        return imageRows(destination);
    };
    const QByteArray inkedOnOne = inked(1);
    EXPECT_TRUE(inkedOnOne == inked(16));
    NqvSimd::setAvx2Allowed(false);
    EXPECT_TRUE(inkedOnOne == inked(16));
    NqvSimd::setAvx2Allowed(true);

    // back from four inks: a four-input grid (pixel by pixel) before a three-input one
    auto fromInk = converter({pathProfile(ink), pathProfile(rgb)});
    CqvBitmapT<Pixel16x4> inks;
    ASSERT_TRUE(inks.createBitmap(photo->getSize(), EqvColorMode_CMYK, 0));
    for (int y = 0; y < photo->getHeight(); ++y)
        for (int x = 0; x < photo->getWidth(); ++x) {
            const Pixel16& p = photo->getLineRef(y).get()[x];
            inks.getLineRef(y).get()[x]
                = pixelOf<Pixel16x4>({double(p[0]), double(p[1]), double(p[2]), double(p[0] / 2 + p[2] / 2)});
        }
    const auto lit = [&](bool avx2) {
        NqvSimd::setAvx2Allowed(avx2);
        CqvBitmapT<Pixel16> destination;
        EXPECT_TRUE(destination.createBitmap(photo->getSize(), EqvColorMode_None, 0));
        EXPECT_TRUE(fromInk->matchBitmap(&inks, &destination));
        NqvSimd::setAvx2Allowed(true);
        return imageRows(destination);
    };
    EXPECT_TRUE(lit(true) == lit(false));
}

// Packed rows of four inks hold what CMYK bitmaps hold, the light each ink lets pass: into and
// out of them, through the resampled chain (sRGB's matrix and curves) and through our tables, they give
// the complements of the colour records' words, and a 16-bit RGB bitmap converted into a CMYK
// one gives the records' pixels.
TEST(ConvertICM2, PackedInkRowsAgreeWithColourRecords)
{
    using namespace NqvIcm;
    QTemporaryDir dir;
    const QString rgb = dir.filePath("tables.icc");
    const QString ink = dir.filePath("ink.icc");
    ASSERT_TRUE(writeTableProfile(rgb));
    ASSERT_TRUE(writeInkProfile(ink));
    const auto photo = photoBitmap();
    const int width = photo->getWidth();
    const int height = photo->getHeight();
    const auto count = quint32(width * height);
    const std::vector<quint16> light = photoSamples(3);
    for (const QString& from : {systemProfile("sRGB.icc"), rgb}) {
        SCOPED_TRACE(from.toStdString());
        HqvIcmProfile profiles[2] = {openProfileFile(from), openProfileFile(ink)};
        // the converters' own quality and intent
        const quint32 intents[2] = {1, 1};
        HqvIcmTransform t = createMultiProfileTransform(profiles, 2, intents, 2, EqvIcmQuality::Normal);
        std::swap(profiles[0], profiles[1]);
        HqvIcmTransform fromInk = createMultiProfileTransform(profiles, 2, intents, 2, EqvIcmQuality::Normal);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(fromInk, nullptr);
        std::vector<SqvIcmColor> in(count), inks(count), lit(count);
        for (quint32 i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) in[i].channel[c] = light[size_t(i) * 3 + size_t(c)];
        ASSERT_TRUE(translateColors(t, in.data(), count, EqvIcmColorType::Rgb, inks.data(), EqvIcmColorType::Cmyk));
        ASSERT_TRUE(
            translateColors(fromInk, inks.data(), count, EqvIcmColorType::Cmyk, lit.data(), EqvIcmColorType::Rgb));

        std::vector<quint16> packed(size_t(count) * 4);
        ASSERT_TRUE(translateBitmapBits(t, light.data(), EqvIcmBitmapFormat::Rgb16, quint32(width),
            quint32(height), quint32(width) * 6, packed.data(), EqvIcmBitmapFormat::Cmyk16, quint32(width) * 8));
        std::vector<quint16> back16(size_t(count) * 3);
        ASSERT_TRUE(translateBitmapBits(fromInk, packed.data(), EqvIcmBitmapFormat::Cmyk16, quint32(width),
            quint32(height), quint32(width) * 8, back16.data(), EqvIcmBitmapFormat::Rgb16, quint32(width) * 6));
        int inkMismatches = 0;
        int lightMismatches = 0;
        for (quint32 i = 0; i < count; ++i) {
            for (int c = 0; c < 4; ++c) inkMismatches += packed[size_t(i) * 4 + size_t(c)] != 65535 - inks[i].channel[c];
            for (int c = 0; c < 3; ++c) lightMismatches += back16[size_t(i) * 3 + size_t(c)] != lit[i].channel[c];
        }
        EXPECT_EQ(inkMismatches, 0);
        EXPECT_EQ(lightMismatches, 0);
        deleteTransform(t);
        deleteTransform(fromInk);
        for (HqvIcmProfile p : profiles) closeProfile(p);

        auto c = converter({pathProfile(from), pathProfile(ink)});
        CqvBitmapT<Pixel16x4> destination;
        ASSERT_TRUE(destination.createBitmap(photo->getSize(), EqvColorMode_None, 0));
        ASSERT_TRUE(c->matchBitmap(photo.get(), &destination));
        EXPECT_EQ(destination.getColorMode(), EqvColorMode_CMYK);
        int pixelMismatches = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    pixelMismatches += destination.getLineRef(y).get()[x][ch]
                        != 65535 - inks[size_t(y) * size_t(width) + size_t(x)].channel[ch];
        EXPECT_EQ(pixelMismatches, 0);
    }
}

// 16-bit chains with a step across channels between tables (sRGB's matrix and curves into and
// out of a printer's tables) give Little CMS's own optimised words (within one code value) at
// every quality, rows and records alike, on both instruction sets, without an engine transform
// for the rows; where the engine keeps the chain unoptimised (16-bit rows from linear RGB) they
// stay with the engine.
TEST(ConvertICM2, MatrixIntoTablesGiveLittleCmsOwnOptimisedWords)
{
    using namespace NqvIcm;
    QTemporaryDir dir;
    const QString ink = dir.filePath("ink.icc");
    const QString linear = dir.filePath("linear.icc");
    ASSERT_TRUE(writeInkProfile(ink));
    const double white[2] = {0.3457, 0.3585};
    const double primaries[6] = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    ASSERT_TRUE(NqvTestEnv::writeFile(linear,
        createRgbProfile(QStringLiteral("linear"), QStringLiteral("none"), white, primaries,
            EqvIcmToneCurve::Gamma, 1.0)));
    const QString srgb = systemProfile("sRGB.icc");
    struct Case
    {
        const char* name;
        QString from;
        QString to;
        EqvIcmQuality quality;
        cmsUInt32Number flags;
    };
    const Case cases[] = {{"sRGB -> CMYK, best", srgb, ink, EqvIcmQuality::Best, cmsFLAGS_HIGHRESPRECALC},
        {"sRGB -> CMYK, normal", srgb, ink, EqvIcmQuality::Normal, 0},
        {"sRGB -> CMYK, proof", srgb, ink, EqvIcmQuality::Proof, cmsFLAGS_LOWRESPRECALC},
        {"CMYK -> sRGB, best", ink, srgb, EqvIcmQuality::Best, cmsFLAGS_HIGHRESPRECALC},
        {"linear RGB -> CMYK, best", linear, ink, EqvIcmQuality::Best, cmsFLAGS_HIGHRESPRECALC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HqvIcmProfile profiles[2] = {openProfileFile(c.from), openProfileFile(c.to)};
        const quint32 intents[2] = {1, 1};
        HqvIcmTransform t = createMultiProfileTransform(profiles, 2, intents, 2, c.quality);
        ASSERT_NE(t, nullptr);
        const bool fromInk = c.from == ink;
        const int inChannels = fromInk ? 4 : 3;
        const int outChannels = fromInk ? 3 : 4;
        // every level of a grid beside a photograph's pixels, so that points, cells and the white
        // point are all met
        std::vector<quint16> samples = gridSamples(inChannels, fromInk ? 12 : 31);
        const std::vector<quint16> photo = photoSamples(inChannels);
        samples.insert(samples.end(), photo.begin(), photo.end());
        const auto count = quint32(samples.size() / size_t(inChannels));

        cmsHPROFILE a = cmsOpenProfileFromFile(c.from.toLocal8Bit().constData(), "r");
        cmsHPROFILE b = cmsOpenProfileFromFile(c.to.toLocal8Bit().constData(), "r");
        const auto format = [](int channels) { return channels == 4 ? TYPE_CMYK_16 : TYPE_RGB_16; };
        cmsHTRANSFORM engine = cmsCreateTransform(
            a, format(inChannels), b, format(outChannels), INTENT_RELATIVE_COLORIMETRIC, c.flags | cmsFLAGS_NOCACHE);
        ASSERT_NE(engine, nullptr);
        std::vector<quint16> theirs(size_t(count) * size_t(outChannels));
        cmsDoTransform(engine, samples.data(), theirs.data(), count);
        cmsDeleteTransform(engine);
        cmsCloseProfile(a);
        cmsCloseProfile(b);

        // rows hold light, the engine's words ink
        std::vector<quint16> rows(samples);
        if (fromInk)
            for (quint16& w : rows) w = quint16(65535 - w);
        const auto rowFormat = [](int channels) {
            return channels == 4 ? EqvIcmBitmapFormat::Cmyk16 : EqvIcmBitmapFormat::Rgb16;
        };
        const auto converted = [&](bool avx2) {
            NqvSimd::setAvx2Allowed(avx2);
            std::vector<quint16> out(theirs.size());
            EXPECT_TRUE(translateBitmapBits(t, rows.data(), rowFormat(inChannels), count, 1,
                count * 2 * quint32(inChannels), out.data(), rowFormat(outChannels), count * 2 * quint32(outChannels)));
            NqvSimd::setAvx2Allowed(true);
            if (!fromInk)
                for (quint16& w : out) w = quint16(65535 - w);
            return out;
        };
        const quint64 engines = engineTransformsCreated();
        const std::vector<quint16> ours = converted(true);
        // our path makes no engine transform for the rows; the linear chain's rows take one
        EXPECT_EQ(engineTransformsCreated(), engines + (c.from == linear ? 1 : 0));
        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) worst = qMax(worst, qAbs(int(ours[i]) - int(theirs[i])));
        EXPECT_LE(worst, 1);
        EXPECT_TRUE(converted(false) == ours);

        std::vector<SqvIcmColor> in(count), out(count);
        for (quint32 i = 0; i < count; ++i)
            for (int ch = 0; ch < inChannels; ++ch)
                in[i].channel[ch] = samples[size_t(i) * size_t(inChannels) + size_t(ch)];
        const auto type = [](int channels) { return channels == 4 ? EqvIcmColorType::Cmyk : EqvIcmColorType::Rgb; };
        ASSERT_TRUE(translateColors(t, in.data(), count, type(inChannels), out.data(), type(outChannels)));
        // records and rows give the same words
        int recordMismatches = 0;
        for (quint32 i = 0; i < count; ++i)
            for (int ch = 0; ch < outChannels; ++ch)
                recordMismatches += out[i].channel[ch] != ours[size_t(i) * size_t(outChannels) + size_t(ch)];
        EXPECT_EQ(recordMismatches, 0);
        deleteTransform(t);
        for (HqvIcmProfile p : profiles) closeProfile(p);
    }
}
