// The colour-management filter: profiles, preparation, the conversion against Little CMS's
// exact pipeline, tagging and the single-bitmap helpers.
#include "Base/qvParameterSet.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Colour/qvRenderCMS.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterCMS.h"
#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

QString systemProfile(const char* name)
{
    return QStringLiteral("/usr/share/color/icc/") + QLatin1String(name);
}

CqvProfileBase fileProfile(const QString& path)
{
    CqvProfileICM2 profile;
    profile.setFile(path.startsWith(QLatin1String("file:")) ? path : "file:" + path, false);
    return CqvProfileBase(profile);
}

CqvProfileBase adobe()
{
    return CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998");
}

QString plainPath(const CqvProfileBase& profile)
{
    QString path = profile.getFilePath();
    if (path.startsWith(QLatin1String("file:"))) path = path.mid(5);
    return path;
}

std::unique_ptr<CqvBitmapT<RGB16>> patternRgb16(int width, int height)
{
    auto bitmap = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixel(*bitmap, x, y)[c]
                    = static_cast<unsigned short>((x * 4099 + y * 977 + c * 21001) % 65536);
    return bitmap;
}

CqvParameterSet profiles(const CqvProfileBase& in, const CqvProfileBase& out, int intent)
{
    CqvParameterSet set;
    set.setValue("InProfile", in);
    set.setValue("OutProfile", out);
    set.setValue("RenderingIntent", intent);
    return set;
}
} // namespace

namespace {
// A control running "qvCMSInToWork" from sRGB into `target` with relative colorimetric intent.
std::unique_ptr<CqvBitmapBase> runInToWork(const CqvBitmapBase& input, const CqvProfileBase& target)
{
    CqvControl control("qvControlThread0000");
    CqvProcessList list;
    CqvFilterSettingsList filters;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvCMSInToWork")),
        QLatin1String(NqvProcessList::endMarker), list);
    CqvParameterSet settings = profiles(fileProfile(systemProfile("sRGB.icc")), target, 1);
    settings.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvCMSInToWork"));
    filters.emplace_back(int(EqvFilterTypeId_CMS), settings);
    control.setProcessListAndFilters(list, filters);
    control.setInputBitmap(input.clone());
    EXPECT_TRUE(control.executeNewRun());
    const CqvBitmapBase* output = control.getOutputBitmap(false);
    return std::unique_ptr<CqvBitmapBase>(output ? output->clone() : nullptr);
}

// The largest difference of a sample between our output and Little CMS's exact pipeline
// (unoptimised, floating-point inside) from sRGB into `target`, relative colorimetric.
int differenceFromLittleCms(
    const CqvBitmapT<RGB16>& input, const CqvBitmapT<RGB16>& ours, const QString& target)
{
    cmsHPROFILE from = cmsOpenProfileFromFile(systemProfile("sRGB.icc").toLocal8Bit().constData(), "r");
    cmsHPROFILE to = cmsOpenProfileFromFile(target.toLocal8Bit().constData(), "r");
    cmsHTRANSFORM exact = from && to ? cmsCreateTransform(from, TYPE_RGB_16, to, TYPE_RGB_16,
                              INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE)
                                     : nullptr;
    EXPECT_NE(exact, nullptr);
    int worst = exact ? 0 : 65536;
    std::vector<quint16> theirs(size_t(input.getWidth()) * 3);
    for (int y = 0; y < input.getHeight() && exact; ++y) {
        cmsDoTransform(exact, pixel(input, 0, y).get(), theirs.data(), cmsUInt32Number(input.getWidth()));
        for (int x = 0; x < input.getWidth(); ++x)
            for (int c = 0; c < 3; ++c)
                worst = qMax(worst, qAbs(int(pixel(ours, x, y)[c]) - int(theirs[size_t(x) * 3 + size_t(c)])));
    }
    if (exact) cmsDeleteTransform(exact);
    for (cmsHPROFILE p : {from, to})
        if (p) cmsCloseProfile(p);
    return worst;
}
} // namespace

// sRGB into Adobe RGB, a pair of matrix/shaper profiles, takes the system's own exact path:
// judged against Little CMS's exact pipeline, not its precalculated tables (the TIFF tool's),
// which are up to a thousand levels off in dark, saturated colours.
TEST(FilterCMS, InToWorkAgreesWithLittleCmsAndTagsTheOutput)
{
    ASSERT_TRUE(adobe().isValid());
    auto input = patternRgb16(97, 300);
    const std::unique_ptr<CqvBitmapBase> output = runInToWork(*input, adobe());
    const auto* ours = CqvBitmapT<RGB16>::castFrom(output.get());
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(output->getProfile().getDescription(), QStringLiteral("Adobe RGB (1998)"));
    EXPECT_EQ(output->getColorMode(), EqvColorMode_RGB);
    EXPECT_LE(differenceFromLittleCms(*input, *ours, plainPath(adobe())), 1);

    // Strips or not, the result is what the colour renderer makes of the whole bitmap.
    CqvRenderCMS renderer;
    renderer.setProfiles(fileProfile(systemProfile("sRGB.icc")), adobe(), 1, false);
    auto direct = makeBitmap<RGB16>(97, 300, EqvColorMode_RGB);
    ASSERT_TRUE(renderer.renderBitmap({input.get()}, direct.get()));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 97; ++x) ASSERT_EQ(pixel(*ours, x, y), pixel(*direct, x, y)) << x << "," << y;
}

TEST(FilterCMS, FourChannelRgbKeepsItsModeAndEqualProfilesCopy)
{
    const CqvProfileBase srgb = fileProfile(systemProfile("sRGB.icc"));
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    filter.setParameter(profiles(srgb, adobe(), 0));
    auto rgbir = makeBitmap<RGBA16>(4, 3, EqvColorMode_RGBIR);
    pixel(*rgbir, 1, 1) = pixelOf<RGBA16>({40000, 20000, 10000, 1234});
    Bitmaps io {rgbir.get()};
    ASSERT_TRUE(filter.setupForRun(io));
    EXPECT_EQ(filter.getNewColorMode(), 3);
    EXPECT_EQ(filter.getNewPixelType(), 4);
    ASSERT_TRUE(filter.executePre(io, io));
    ASSERT_TRUE(filter.executeMain(io, io));
    ASSERT_TRUE(filter.executePostFull(io, io));
    filter.afterRun();
    EXPECT_EQ(rgbir->getColorMode(), EqvColorMode_RGBIR);
    EXPECT_EQ(rgbir->getProfile().getDescription(), adobe().getDescription());
    EXPECT_NE(pixel(*rgbir, 1, 1)[0], 40000);
    EXPECT_EQ(pixel(*rgbir, 1, 1)[3], 1234); // infrared is not a colour
    EXPECT_FALSE(filter.isChanged());

    // One description on both sides: nothing to do, nothing tagged.
    CqvFilterCMS same(QStringLiteral("qvCMSWorkToMoni"), nullptr);
    same.setParameter(profiles(adobe(), adobe(), 0));
    EXPECT_FALSE(same.isActive());
    auto plain = patternRgb16(3, 2);
    auto copy = makeBitmap<RGB16>(3, 2, EqvColorMode_RGB);
    Bitmaps ins {plain.get()};
    Bitmaps outs {copy.get()};
    ASSERT_TRUE(same.setupForRun(ins) && same.executePre(ins, outs) && same.executeMain(ins, outs));
    ASSERT_TRUE(same.executePostFull(ins, outs));
    EXPECT_EQ(pixel(*copy, 2, 1), pixel(*plain, 2, 1));
    EXPECT_FALSE(copy->getProfile().isValid());

    // A grey bitmap in a chain whose input profile is RGB passes unchanged.
    CqvFilterCMS chain(QStringLiteral("qvCMSInToWork"), nullptr);
    chain.setParameter(profiles(srgb, adobe(), 0));
    auto grey = makeBitmap<G16>(2, 2, EqvColorMode_Gray);
    grey->setProfile(fileProfile(systemProfile("Gray.icc")));
    pixel(*grey, 0, 0)[0] = 777;
    Bitmaps g {grey.get()};
    ASSERT_TRUE(chain.setupForRun(g));
    EXPECT_TRUE(chain.executeMain(g, g));
    EXPECT_EQ(pixel(*grey, 0, 0)[0], 777);
}

// A result that carries a filter radius promises mirrored border pixels, and its border is
// converted with the image; a result of radius 0 promises none, and its border is not touched.
TEST(FilterCMS, TheBorderIsConvertedWhereTheResultPromisesOne)
{
    const CqvProfileBase srgb = fileProfile(systemProfile("sRGB.icc"));
    auto input = patternRgb16(30, 20);
    ASSERT_TRUE(input->changeFilterRadius(5));
    const RGB16 mark = pixelOf<RGB16>({1, 2, 3});

    auto plain = makeBitmap<RGB16>(30, 20, EqvColorMode_RGB);
    plain->fill(mark);
    auto promised = makeBitmap<RGB16>(30, 20, EqvColorMode_RGB);
    ASSERT_TRUE(promised->changeFilterRadius(5));
    for (CqvBitmapT<RGB16>* output : {plain.get(), promised.get()}) {
        CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
        filter.setParameter(profiles(srgb, adobe(), 1));
        Bitmaps ins {input.get()};
        Bitmaps outs {output};
        ASSERT_TRUE(filter.setupForRun(ins) && filter.executePre(ins, outs) && filter.executeMain(ins, outs));
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(*plain, x, y), pixel(*promised, x, y)) << x << "," << y;
    EXPECT_NE(pixel(*plain, 0, 0), pixel(*input, 0, 0));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(pixel(*plain, -i, 3), mark);
        EXPECT_EQ(pixel(*plain, 7, 20 - 1 + i), mark);
        // mirrored: border pixel -i is image pixel i - 1
        EXPECT_EQ(pixel(*promised, -i, 3), pixel(*promised, i - 1, 3));
        EXPECT_EQ(pixel(*promised, 7, 20 - 1 + i), pixel(*promised, 7, 20 - i));
    }

    // in place, the input's radius stays and so does its promise
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    filter.setParameter(profiles(srgb, adobe(), 1));
    Bitmaps io {input.get()};
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io) && filter.executeMain(io, io));
    EXPECT_EQ(pixel(*input, 4, 4), pixel(*promised, 4, 4));
    EXPECT_EQ(pixel(*input, -2, -3), pixel(*promised, -2, -3));
}

TEST(FilterCMS, PreparationChecksAndRunCopies)
{
    CqvLogCapture log;
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("cms0"));
    log.take();
    CqvParameterSet bad;
    bad.setValue("FilterNewPixelType", std::vector<int> {10});
    bad.setValue("RenderingIntent", -1);
    bad.setValue("ProofIntent", 7);
    bad.setValue("OutProfile", adobe());
    filter.setParameter(bad);
    EXPECT_EQ(filter.getNewPixelType(), 4);
    EXPECT_EQ(filter.getRenderingIntent(), 0);
    const QStringList lines = log.take();
    EXPECT_TRUE(lines.contains("qvDebug: Warning: CqvFilterCMS has reset rendering intent to default."));
    EXPECT_TRUE(lines.contains("qvDebug: Warning: CqvFilterCMS has reset proof intent to default."));

    // Without checkParameters an empty input profile stays invalid. A grey bitmap without an
    // embedded profile then cannot be prepared; an RGB one falls back to the standard input
    // profile, which the filter keeps after a clean run.
    CqvParameterSet noInput;
    noInput.setValue("InProfile", QString());
    noInput.setValue("OutProfile", fileProfile(systemProfile("Gray.icc")));
    CqvFilterCMS grey(QStringLiteral("qvCMSInToWork"), nullptr);
    grey.setParameterHelper(noInput, false);
    ASSERT_FALSE(grey.getInProfile().isValid());
    auto greyBitmap = makeBitmap<G16>(2, 2, EqvColorMode_Gray);
    Bitmaps greyIo {greyBitmap.get()};
    log.take();
    EXPECT_FALSE(grey.setupForRun(greyIo));
    EXPECT_FALSE(grey.executePre(greyIo, greyIo));
    EXPECT_EQ(log.take(),
        QStringList {"qvDebug: CqvFilterCMS::prepare : Error: No valid profile for input bitmap available!"});

    const CqvProfileBase standardInput = CqvSingleton<CqvEngineList>::instance().getStandardInputProfile();
    ASSERT_TRUE(standardInput.isValid());
    CqvFilterCMS fallback(QStringLiteral("qvCMSInToWork"), nullptr);
    noInput.setValue("OutProfile", adobe());
    fallback.setParameterHelper(noInput, false);
    auto rgbBitmap = patternRgb16(2, 2);
    Bitmaps rgbIo {rgbBitmap.get()};
    ASSERT_TRUE(fallback.setupForRun(rgbIo));
    EXPECT_EQ(log.take(),
        QStringList {
            "qvDebug: CqvFilterCMS::prepare : Warning: No valid input profile available, trying to use "
            "default RGB profile."});
    ASSERT_TRUE(fallback.executePre(rgbIo, rgbIo) && fallback.executeMain(rgbIo, rgbIo));
    ASSERT_TRUE(fallback.executePostFull(rgbIo, rgbIo));
    fallback.afterRun();
    EXPECT_EQ(fallback.getInProfile().getDescription(), standardInput.getDescription());
    EXPECT_FALSE(fallback.isChanged());

    // The embedded profile wins when asked for; a UseEmbedded change during the run leaves the
    // filter changed.
    CqvFilterCMS embedded(QStringLiteral("qvCMSInToWork"), nullptr);
    CqvParameterSet use = profiles(fileProfile(systemProfile("sRGB.icc")), adobe(), 0);
    use.setValue("UseEmbedded", true);
    embedded.setParameter(use);
    auto tagged = patternRgb16(2, 2);
    tagged->setProfile(adobe());
    Bitmaps io {tagged.get()};
    ASSERT_TRUE(embedded.setupForRun(io));
    EXPECT_EQ(embedded.getUsedInputProfile().getDescription(), adobe().getDescription());
    EXPECT_FALSE(embedded.isActive());
    CqvParameterSet panel;
    panel.setValue("UseEmbedded", false);
    EXPECT_TRUE(embedded.setParameterHelper(panel, true));
    CqvParameterSet during;
    embedded.getParameter(during);
    bool reported = false;
    during.getValue("UseEmbedded", reported);
    EXPECT_TRUE(reported); // the run's copy
    ASSERT_TRUE(embedded.executeMain(io, io));
    ASSERT_TRUE(embedded.executePostFull(io, io));
    embedded.afterRun();
    EXPECT_TRUE(embedded.isChanged());

    std::unique_ptr<CqvFilterBase> made(CqvSingleton<CqvFilterList>::instance().createFilter(
        EqvFilterTypeId_CMS, QStringLiteral("qvCMSWorkToMoni"), nullptr));
    EXPECT_NE(dynamic_cast<CqvFilterCMS*>(made.get()), nullptr);
}

TEST(FilterCMS, SingleBitmapDecisions)
{
    auto grey = makeBitmap<G16>(2, 2, EqvColorMode_Gray);
    EXPECT_FALSE(needsConversionFromWorkingProfile(grey.get()));
    auto rgb = patternRgb16(2, 2);
    rgb->setProfile(fileProfile(systemProfile("sRGB.icc")));
    EXPECT_FALSE(needsConversionToWorkingProfile(rgb.get(), 3));
    EXPECT_FALSE(needsConversionToWorkingProfile(nullptr, 1));

    // Into the working profile by hand: converted and tagged when there is one; without one
    // the bitmap stays as it is rather than going into some standard space.
    auto before = patternRgb16(2, 2);
    before->setProfile(rgb->getProfile());
    const CqvProfileBase working = CqvFilterOptions::instance().getCMSInternalProfile();
    convertBitmapToWorkingProfile(rgb.get(), fileProfile(systemProfile("sRGB.icc")));
    if (working.isValid()) {
        EXPECT_EQ(rgb->getProfile().getDescription(), working.getDescription());
    } else {
        EXPECT_EQ(pixel(*rgb, 1, 1), pixel(*before, 1, 1));
        EXPECT_EQ(rgb->getProfile().getDescription(), before->getProfile().getDescription());
    }
}

// Image files without input matching keep the numbers of the profile they came with: the
// light table and the other single-bitmap views show them from it, as the preview does, and
// not as if they were in the working space (Adobe RGB), which made an sRGB red too strong.
TEST(FilterCMS, AnImageFileIsShownFromItsOwnProfileWithoutInputMatching)
{
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setScanMode(EqvActionOriginal_file);
    options.setCMSMonitorMatch(1);
    options.setCMSInternalProfile(adobe().getFilePath());
    // The test's display names no profile: the monitor is the standard sRGB.
    const CqvProfileBase srgb = CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB");
    ASSERT_TRUE(srgb.isValid() && adobe().isValid());
    ASSERT_EQ(CqvSingleton<CqvEngineList>::instance().getMonitorProfile().getDescription(), srgb.getDescription());
    // The profile a file embeds (or a camera's picture is developed into) is held in memory.
    CqvProfileBase embedded = adobe();
    ASSERT_TRUE(embedded.loadIntoMemory());
    ASSERT_TRUE(embedded.isMemoryProfile());
    struct Case
    {
        const char* name;
        CqvProfileBase own;
        int inputMatch;
        bool unchanged;
    };
    const Case cases[] = {
        {"sRGB picture, no input matching", srgb, 0, true},
        {"Adobe RGB picture, no input matching", adobe(), 0, false},
        {"Adobe RGB picture with its profile embedded, no input matching", embedded, 0, false},
        {"sRGB picture through the working space", srgb, 1, true},
    };
    for (const Case& c : cases) {
        options.setCMSInputMatch(c.inputMatch);
        auto bitmap = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
        pixel(*bitmap, 0, 0) = RGB16 {51400, 10280, 10280};
        bitmap->setProfile(c.own);
        const RGB16 before = pixel(*bitmap, 0, 0);
        applyCmsToBitmap(bitmap.get(), 1);
        const RGB16 after = pixel(*bitmap, 0, 0);
        int largest = 0;
        for (int ch = 0; ch < 3; ++ch) largest = std::max(largest, std::abs(int(after[ch]) - int(before[ch])));
        // A level of 8 bits is 257.
        if (c.unchanged)
            EXPECT_LE(largest, 257) << c.name;
        else
            EXPECT_GT(largest, 10 * 257) << c.name;
    }
    options.setCMSInputMatch(0);
}

namespace {
// A small CMYK printer profile over Lab (its tables need not print well), written to `path`.
bool writeCmykProfile(const QString& path)
{
    cmsHPROFILE made = cmsCreateProfilePlaceholder(nullptr);
    if (!made) return false;
    cmsSetProfileVersion(made, 4.3);
    cmsSetDeviceClass(made, cmsSigOutputClass);
    cmsSetColorSpace(made, cmsSigCmykData);
    cmsSetPCS(made, cmsSigLabData);
    cmsMLU* name = cmsMLUalloc(nullptr, 1);
    bool ok = name && cmsMLUsetASCII(name, "en", "US", "Test CMYK")
        && cmsWriteTag(made, cmsSigProfileDescriptionTag, name)
        && cmsWriteTag(made, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    if (name) cmsMLUfree(name);
    for (const auto& [tag, in, out] : {std::tuple<cmsTagSignature, int, int> {cmsSigAToB0Tag, 4, 3},
             std::tuple<cmsTagSignature, int, int> {cmsSigBToA0Tag, 3, 4}}) {
        cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, cmsUInt32Number(in), cmsUInt32Number(out));
        // Curves, table, curves: the layout a version 4 table tag can hold.
        ok = ok && pipeline
            && cmsPipelineInsertStage(
                pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, cmsUInt32Number(in), nullptr))
            && cmsPipelineInsertStage(pipeline, cmsAT_END,
                cmsStageAllocCLut16bit(nullptr, 2, cmsUInt32Number(in), cmsUInt32Number(out), nullptr))
            && cmsPipelineInsertStage(
                pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, cmsUInt32Number(out), nullptr))
            && cmsWriteTag(made, tag, pipeline);
        if (pipeline) cmsPipelineFree(pipeline);
    }
    ok = ok && cmsSaveProfileToFile(made, path.toLocal8Bit().constData());
    cmsCloseProfile(made);
    return ok;
}
} // namespace

// The output bitmap's colour mode and pixel type follow the target profile's colour space and
// the input's depth, whatever the parameters asked for.
TEST(FilterCMS, TheOutputFormatFollowsTheTargetAndTheDepth)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cmykPath = folder.filePath("cmyk.icc");
    ASSERT_TRUE(writeCmykProfile(cmykPath));
    const CqvProfileBase cmyk = fileProfile(cmykPath);
    ASSERT_TRUE(cmyk.isValid());
    ASSERT_EQ(cmyk.getColorSpace(), 6);
    const CqvProfileBase srgb = fileProfile(systemProfile("sRGB.icc"));
    const CqvProfileBase grey = fileProfile(systemProfile("Gray.icc"));
    const CqvProfileBase greyL = fileProfile(systemProfile("Gray-CIE_L.icc"));
    ASSERT_TRUE(grey.isValid() && greyL.isValid() && grey.getColorSpace() == 1);
    using Make = std::function<std::unique_ptr<CqvBitmapBase>()>;
    const Make rgb16 = [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<RGB16>(2, 2, EqvColorMode_RGB)); };
    const Make rgb8 = [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<RGBA8>(2, 2, EqvColorMode_RGB)); };
    const Make grey16 = [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<G16>(2, 2, EqvColorMode_Gray)); };
    const Make grey8 = [] { return std::unique_ptr<CqvBitmapBase>(makeBitmap<G8>(2, 2, EqvColorMode_Gray)); };
    struct Case
    {
        const char* what;
        Make make;
        CqvProfileBase in, out;
        int mode, pixelType;
    };
    const Case cases[] = {
        {"16-bit RGB into RGB", rgb16, srgb, adobe(), 3, 4},
        {"8-bit RGB into RGB", rgb8, srgb, adobe(), 3, 0},
        {"16-bit grey into grey", grey16, grey, greyL, 1, 5},
        {"8-bit grey into grey", grey8, grey, greyL, 1, 1},
        {"16-bit RGB into CMYK", rgb16, srgb, cmyk, 6, 3},
        {"8-bit RGB into CMYK", rgb8, srgb, cmyk, 6, 0},
    };
    for (const Case& c : cases) {
        CqvFilterCMS filter(QStringLiteral("qvCMSWorkToProof"), nullptr);
        CqvParameterSet set = profiles(c.in, c.out, 0);
        set.setValue("FilterNewColorMode", std::vector<int> {7});
        set.setValue("FilterNewPixelType", std::vector<int> {9});
        filter.setParameter(set);
        auto bitmap = c.make();
        Bitmaps io {bitmap.get()};
        filter.setupForRun(io);
        EXPECT_EQ(filter.getNewColorMode(), c.mode) << c.what;
        EXPECT_EQ(filter.getNewPixelType(), c.pixelType) << c.what;
        CqvParameterSet written;
        filter.getParameter(written);
        std::vector<int> type;
        written.getValue("FilterNewPixelType", type);
        EXPECT_EQ(type, std::vector<int> {c.pixelType}) << c.what;
        filter.afterRun();
    }
}

namespace {
// A control running "qvCMSWorkToOut" from `inPath` (sRGB when empty) into the profile at
// `outPath`, both handed over by path as a folder's settings hand them; the run's result.
bool runWorkToOut(const CqvBitmapBase& input, const QString& outPath, const QString& inPath = QString())
{
    CqvControl control("qvControlThread0000");
    CqvProcessList list;
    CqvFilterSettingsList filters;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvCMSWorkToOut")),
        QLatin1String(NqvProcessList::endMarker), list);
    CqvProfileBase out;
    out.setFile("file:" + outPath);
    CqvParameterSet settings
        = profiles(fileProfile(inPath.isEmpty() ? systemProfile("sRGB.icc") : inPath), out, 0);
    settings.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvCMSWorkToOut"));
    filters.emplace_back(int(EqvFilterTypeId_CMS), settings);
    control.setProcessListAndFilters(list, filters);
    control.setInputBitmap(input.clone());
    return control.executeNewRun();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

// After pictures were converted into a good output profile in this process, a damaged one fails
// the step every time, with the engine's reason in the log: the good file written over, a new
// path, and from an input profile that is gone or damaged too (the two unreadable profiles are
// not taken for one and the same, which would make the step a copy).
TEST(FilterCMS, ADamagedOutputProfileFailsTheStepEveryTime)
{
    QTemporaryDir dir;
    auto input = patternRgb16(16, 8);
    const QString good = dir.filePath("out.icc");
    const QString fresh = dir.filePath("damaged.icc");
    ASSERT_TRUE(QFile::copy(systemProfile("compatibleWithAdobeRGB1998.icc"), good));
    ASSERT_TRUE(runWorkToOut(*input, good));
    ASSERT_TRUE(runWorkToOut(*input, good));
    const QByteArray noise(2000, '\x5a');
    ASSERT_TRUE(writeBytes(good, noise));
    ASSERT_TRUE(writeBytes(fresh, noise));
    struct Case
    {
        const char* what;
        QString out, in;
    };
    const Case cases[] = {{"written over", good, QString()}, {"a new path", fresh, QString()},
        {"from a missing profile", fresh, dir.filePath("gone.icc")}, {"from another damaged one", fresh, good}};
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (round ? " again" : ""));
            CqvLogCapture log;
            EXPECT_FALSE(runWorkToOut(*input, c.out, c.in));
            EXPECT_TRUE(log.text().contains("CqvFilterCMS::prepare : Error")) << log.text().toStdString();
        }
}
