#include "Colour/qvRenderCMS.h"

#include "Colour/qvProfileICM2.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvIcm.h"

#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using NqvTestProfiles::systemProfile;

namespace {
using Pixel16 = CqvPixelT<unsigned short, 3, 65535>;

CqvProfileBase engineProfile(const char* name)
{
    CqvProfileICM2 profile;
    profile.setFile("file:" + systemProfile(name));
    return CqvProfileBase(profile);
}

// An RGB profile of bytes no other test uses: the layer keeps the transforms of chains made
// before, so a chain that counts the engine transforms it makes must be new to the process.
CqvProfileBase uniqueProfile(const char* description)
{
    const double white[2] = {0.3127, 0.3290};
    const double primaries[6] = {0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
    const QByteArray bytes = NqvIcm::createRgbProfile(QString::fromLatin1(description), QStringLiteral("none"),
        white, primaries, NqvIcm::EqvIcmToneCurve::Gamma, 2.2);
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return CqvProfileBase(profile);
}

std::unique_ptr<CqvBitmapT<Pixel16>> bitmap16(EqvColorMode mode, const Pixel16& value)
{
    auto b = NqvTestBitmaps::makeBitmap<Pixel16>(3, 2, mode);
    b->fill(value);
    return b;
}

CqvProfileBase cmykProfile()
{
    const QByteArray bytes = NqvTestProfiles::cmykPrinterProfile(QStringLiteral("Four inks"));
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return CqvProfileBase(profile);
}

Pixel16 red()
{
    Pixel16 p {};
    p[0] = 65535;
    return p;
}
} // namespace

TEST(RenderCMS, ConvertsTheFirstInputWhenItsModeFitsTheInputProfile)
{
    CqvRenderCMS renderer;
    renderer.setProfiles(
        engineProfile("sRGB.icc"), engineProfile("compatibleWithAdobeRGB1998.icc"), 1, false);
    using Quad = CqvRenderCMS::Pixel16x4;
    auto quads = [](EqvColorMode mode, int first) {
        auto b = std::make_unique<CqvBitmapT<Quad>>();
        EXPECT_TRUE(b->createBitmap(CqvSizeT<int>(3, 2), mode, 0));
        Quad p {};
        p[0] = quint16(first);
        p[3] = 999;
        b->fill(p);
        return b;
    };
    struct Case
    {
        EqvColorMode mode;
        bool converts;
    };
    const Case cases[] = {{EqvColorMode_RGB, true}, {EqvColorMode_RGBIR, true}, {EqvColorMode_Gray, false}};
    for (const auto& c : cases) {
        auto first = quads(c.mode, 65535);
        auto second = quads(c.mode, 0);
        auto output = quads(EqvColorMode_None, 0);
        EXPECT_EQ(renderer.renderBitmap({first.get(), second.get()}, output.get()), c.converts) << c.mode;
        if (c.converts) {
            // the first input is converted; the infrared sample is not the engine's
            EXPECT_NEAR(output->getLineRef(1).get()[2][0], 219 * 257, 800) << c.mode;
            EXPECT_EQ(output->getColorMode(), c.mode);
        }
    }
    auto any = bitmap16(EqvColorMode_RGB, red());
    EXPECT_FALSE(renderer.renderBitmap({}, any.get()));
    EXPECT_FALSE(renderer.renderBitmap({any.get()}, nullptr));
}

TEST(RenderCMS, ConvertPixelGoesThroughOnePixelBitmaps)
{
    CqvRenderCMS renderer;
    renderer.setProfiles(engineProfile("sRGB.icc"), engineProfile("Gray.icc"), 0, false);
    CqvRenderCMS::Pixel16x4 white {};
    white[0] = white[1] = white[2] = 65535;
    CqvRenderCMS::Pixel16x4 result {};
    ASSERT_TRUE(renderer.convertPixel(&white, &result));
    EXPECT_NEAR(result[0], 65535, 100);
    EXPECT_FALSE(renderer.convertPixel(nullptr, &result));
}

TEST(RenderCMS, ConvertPixelCarriesFourInkSamples)
{
    using Quad = CqvRenderCMS::Pixel16x4;
    const CqvProfileBase cmyk = cmykProfile();
    ASSERT_TRUE(cmyk.isValid());
    ASSERT_EQ(cmyk.getColorSpace(), 6);
    struct Case
    {
        quint16 rgb;
        int light; // cyan, magenta and yellow as stored (65535 - ink)
    };
    const Case cases[] = {{65535, 65535}, {0, 0}};
    CqvRenderCMS toInk;
    toInk.setProfiles(engineProfile("sRGB.icc"), cmyk, 1, false);
    CqvRenderCMS fromInk;
    fromInk.setProfiles(cmyk, engineProfile("sRGB.icc"), 1, false);
    for (const auto& c : cases) {
        Quad in {};
        in[0] = in[1] = in[2] = c.rgb;
        Quad out {};
        ASSERT_TRUE(toInk.convertPixel(&in, &out)) << c.rgb;
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[ch], c.light, 400) << c.rgb << " channel " << ch;
        EXPECT_NEAR(out[3], 65535, 400) << c.rgb; // no black ink
        Quad back {};
        ASSERT_TRUE(fromInk.convertPixel(&out, &back)) << c.rgb;
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(back[ch], c.rgb, 600) << c.rgb << " channel " << ch;
    }
}

TEST(RenderCMS, OnlyChangesMakeANewConverter)
{
    CqvRenderCMS renderer;
    const CqvProfileBase srgb = engineProfile("sRGB.icc");
    const CqvProfileBase adobe = uniqueProfile("OnlyChangesMakeANewConverter");
    renderer.setProfiles(srgb, adobe, 0, false);
    ASSERT_TRUE(renderer.prepareTransform());
    const quint64 made = NqvIcm::engineTransformsCreated();
    renderer.setProfiles(srgb, adobe, 0, false);
    ASSERT_TRUE(renderer.prepareTransform());
    EXPECT_EQ(NqvIcm::engineTransformsCreated(), made);
    renderer.setProfiles(srgb, adobe, 1, false);
    ASSERT_TRUE(renderer.prepareTransform());
    EXPECT_GT(NqvIcm::engineTransformsCreated(), made);

    // two profiles known only by their paths are told apart
    CqvProfileBase byPathA;
    byPathA.setFile("file:" + systemProfile("sRGB.icc"));
    CqvProfileBase byPathB;
    byPathB.setFile("file:" + systemProfile("Gray.icc"));
    renderer.setProfiles(srgb, byPathA, 1, false);
    renderer.setProfiles(srgb, byPathB, 1, false);
    EXPECT_EQ(renderer.getOutputProfile().getFilePath(), "file:" + systemProfile("Gray.icc"));
}

TEST(RenderCMS, MonitorImagesOfTheWorkingSpace)
{
    CqvRenderCMS renderer;
    renderer.setProfiles(
        engineProfile("compatibleWithAdobeRGB1998.icc"), engineProfile("sRGB.icc"), 0, false);
    auto working = bitmap16(EqvColorMode_RGB, red());
    const QImage image = renderer.toRGBMonitorQImage(working.get());
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_GE(qRed(image.pixel(2, 1)), 250);
    EXPECT_EQ(qAlpha(image.pixel(2, 1)), 255);
    // a bitmap that does not fit the working space, or a renderer without engine, shows the
    // bitmap's own display image
    auto grey = bitmap16(EqvColorMode_Gray, red());
    EXPECT_EQ(renderer.toRGBMonitorQImage(grey.get()), grey->toQImage(0));
    const QString before = processLogText();
    renderer.setEngine(7);
    EXPECT_EQ(renderer.toRGBMonitorQImage(working.get()), working->toQImage(0));
    EXPECT_TRUE(processLogText()
                    .mid(before.size())
                    .contains("CqvRenderCMS::toRGBMonitorQImage : Error: could not prepare filter!"));

    // an input profile that is not there leaves a chain of one, and the engine shows no 8-bit
    // bitmaps: both are shown as they are
    CqvRenderCMS oneProfile;
    oneProfile.setProfiles(CqvProfileBase(), engineProfile("sRGB.icc"), 0, false);
    EXPECT_EQ(oneProfile.toRGBMonitorQImage(working.get()), working->toQImage(0));
    EXPECT_EQ(CqvLogFile::instance().getLastErrorCode(), 19);
    renderer.setEngine(1);
    CqvBitmapT<CqvRenderCMS::Pixel16x4> quads;
    ASSERT_TRUE(quads.createBitmap(CqvSizeT<int>(3, 2), EqvColorMode_RGB, 0));
    quads.fill(0.25f);
    CqvBitmapT<CqvPixelT<unsigned char, 4, 255>> eightBit;
    ASSERT_TRUE(eightBit.createBitmap(CqvSizeT<int>(3, 2), EqvColorMode_RGB, 0));
    eightBit.fill(0.75f);
    EXPECT_EQ(renderer.toRGBMonitorQImage(&quads), quads.toQImage(0));
    EXPECT_EQ(renderer.toRGBMonitorQImage(&eightBit), eightBit.toQImage(0));
    EXPECT_EQ(qAlpha(renderer.toRGBMonitorQImage(&eightBit).pixel(1, 1)), 255);
}

TEST(RenderCMS, EngineChangesAndConverterQueries)
{
    CqvRenderCMS renderer;
    EXPECT_FALSE(renderer.hasTransform());
    const CqvProfileBase srgb = engineProfile("sRGB.icc");
    const CqvProfileBase adobe = engineProfile("compatibleWithAdobeRGB1998.icc");
    renderer.setProfiles(srgb, adobe, 0, false);
    ASSERT_TRUE(renderer.prepareTransform());
    EXPECT_TRUE(renderer.hasTransform());

    // another output profile: the old converter stays until the next preparation
    const quint64 made = NqvIcm::engineTransformsCreated();
    const CqvProfileBase other = uniqueProfile("EngineChangesAndConverterQueries");
    renderer.setProfiles(srgb, other, 0, false);
    EXPECT_TRUE(renderer.hasTransform());
    ASSERT_TRUE(renderer.prepareTransform());
    EXPECT_GT(NqvIcm::engineTransformsCreated(), made);

    // the same engine changes nothing; an engine without factory leaves no converter
    const quint64 settled = NqvIcm::engineTransformsCreated();
    renderer.setEngine(1);
    ASSERT_TRUE(renderer.prepareTransform());
    EXPECT_EQ(NqvIcm::engineTransformsCreated(), settled);
    renderer.setEngine(7);
    EXPECT_FALSE(renderer.prepareTransform());
    EXPECT_FALSE(renderer.hasTransform());
    auto working = bitmap16(EqvColorMode_RGB, red());
    auto output = bitmap16(EqvColorMode_None, Pixel16 {});
    EXPECT_FALSE(renderer.renderBitmap({working.get()}, output.get()));

    renderer.reset();
    EXPECT_EQ(renderer.getEngine(), 1);
    EXPECT_FALSE(renderer.hasTransform());
    EXPECT_FALSE(renderer.getInputProfile().isValid());
}

TEST(RenderCMS, CopiesHoldTheirOwnConverter)
{
    auto original = std::make_unique<CqvRenderCMS>();
    original->setProfiles(
        engineProfile("sRGB.icc"), engineProfile("compatibleWithAdobeRGB1998.icc"), 1, false);
    ASSERT_TRUE(original->prepareTransform());
    CqvRenderCMS copy;
    copy = *original;
    EXPECT_TRUE(copy.hasTransform());
    EXPECT_EQ(copy.getOutputProfile(), original->getOutputProfile());
    original.reset();

    // prepared already: no new converter, and it converts without the original
    const quint64 made = NqvIcm::engineTransformsCreated();
    ASSERT_TRUE(copy.prepareTransform());
    EXPECT_EQ(NqvIcm::engineTransformsCreated(), made);
    auto working = bitmap16(EqvColorMode_RGB, red());
    auto output = bitmap16(EqvColorMode_None, Pixel16 {});
    ASSERT_TRUE(copy.renderBitmap({working.get()}, output.get()));
    EXPECT_NEAR(output->getLineRef(1).get()[2][0], 219 * 257, 800);

    CqvRenderCMS fresh;
    copy = fresh;
    EXPECT_FALSE(copy.hasTransform());
    EXPECT_FALSE(copy.getInputProfile().isValid());
}

TEST(RenderCMS, WorksThroughTheRendererBase)
{
    CqvRenderCMS cms;
    cms.setProfiles(engineProfile("sRGB.icc"), engineProfile("compatibleWithAdobeRGB1998.icc"), 1, false);
    CqvRenderBase* renderer = &cms;
    EXPECT_EQ(renderer->parent(), nullptr);
    EXPECT_EQ(renderer->metaObject(), &CqvRenderBase::staticMetaObject);
    const auto working = bitmap16(EqvColorMode_RGB, red());
    auto output = bitmap16(EqvColorMode_None, Pixel16 {});
    const std::vector<const CqvBitmapBase*> inputs {working.get()};
    ASSERT_TRUE(renderer->renderBitmap(inputs, output.get()));
    EXPECT_NEAR(output->getLineRef(1).get()[2][0], 219 * 257, 800);
    renderer->reset();
    EXPECT_FALSE(cms.getInputProfile().isValid());
    EXPECT_FALSE(cms.hasTransform());
}

// No engine for the id, or profiles between which the engine makes no transform (one that is
// missing, or a profile file taken away after it was chosen): the renderer is not ready and
// holds no converter, bitmaps and pixels are not converted, and the monitor image is the
// bitmap's own, logged once however often it is asked for, with the reason. A changed setting is
// tried afresh.
TEST(RenderCMS, WithoutATransformItIsNotReadyAndTheUnconvertedMonitorImageIsLoggedOnce)
{
    const CqvProfileBase srgb = engineProfile("sRGB.icc");
    const CqvProfileBase adobe = engineProfile("compatibleWithAdobeRGB1998.icc");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString removed = dir.filePath(QStringLiteral("removed-monitor.icc"));
    ASSERT_TRUE(QFile::copy(systemProfile("sRGB.icc"), removed));
    CqvProfileICM2 chosen;
    chosen.setFile("file:" + removed);
    const CqvProfileBase gone(chosen);
    ASSERT_TRUE(gone.isValid());
    ASSERT_TRUE(QFile::remove(removed));
    struct Case
    {
        const char* what;
        int engine;
        CqvProfileBase input, output;
        const char* why;
    };
    const Case cases[] = {{"no engine", 7, srgb, adobe, "there is no colour engine 7"},
        {"no input profile", 1, CqvProfileBase(), srgb, "makes no transform"},
        {"an input profile taken away", 1, gone, srgb, "makes no transform"},
        {"an output profile taken away", 1, srgb, gone, "makes no transform"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CqvRenderCMS renderer;
        renderer.setEngine(c.engine);
        renderer.setProfiles(c.input, c.output, 0, false);
        EXPECT_FALSE(renderer.prepareTransform());
        EXPECT_FALSE(renderer.hasTransform());
        EXPECT_TRUE(renderer.getPreparationFailure().contains(QLatin1String(c.why)))
            << renderer.getPreparationFailure().toStdString();
        auto working = bitmap16(EqvColorMode_RGB, red());
        auto output = bitmap16(EqvColorMode_None, Pixel16 {});
        EXPECT_FALSE(renderer.renderBitmap({working.get()}, output.get()));
        CqvRenderCMS::Pixel16x4 pixel {};
        CqvRenderCMS::Pixel16x4 converted {};
        EXPECT_FALSE(renderer.convertPixel(&pixel, &converted));

        CqvLogCapture log;
        for (int repaint = 0; repaint < 3; ++repaint)
            EXPECT_EQ(renderer.toRGBMonitorQImage(working.get()), working->toQImage(0)) << "repaint " << repaint;
        const QString text = log.text();
        EXPECT_EQ(text.count(QLatin1String("CqvRenderCMS::toRGBMonitorQImage : Error: could not prepare filter!")), 1)
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("shown unconverted"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.why))) << text.toStdString();

        // A working pair of settings: ready again, and a failure after it is told again.
        renderer.setEngine(1);
        renderer.setProfiles(srgb, adobe, 1, false);
        EXPECT_TRUE(renderer.prepareTransform());
        EXPECT_TRUE(renderer.hasTransform());
        EXPECT_TRUE(renderer.getPreparationFailure().isEmpty());
        renderer.setEngine(c.engine);
        renderer.setProfiles(c.input, c.output, 0, false);
        CqvLogCapture again;
        EXPECT_EQ(renderer.toRGBMonitorQImage(working.get()), working->toQImage(0));
        EXPECT_EQ(again.text().count(QLatin1String("could not prepare filter!")), 1) << again.text().toStdString();
    }
}

namespace {
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A profile is handed in by its file, and the file is what counts: written over with bytes that
// are no profile, the renderer that converted through it refuses, with the reason, however often
// it is asked and whether the caller hands the value it kept or reads the path anew; another
// profile written over it is converted through; repaired, the file converts again. A damaged
// file under a path never used before is refused in a renderer that has converted before.
TEST(RenderCMS, AProfileFileWrittenOverIsReadAnew)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("printer.icc"));
    const QByteArray adobeBytes = bytesOf(systemProfile("compatibleWithAdobeRGB1998.icc"));
    const double white[2] = {0.3127, 0.3290};
    const double primaries[6] = {0.70, 0.29, 0.17, 0.80, 0.13, 0.04};
    const QByteArray otherBytes = NqvIcm::createRgbProfile(QStringLiteral("Adobe RGB (1998)"), QStringLiteral("none"),
        white, primaries, NqvIcm::EqvIcmToneCurve::Gamma, 1.0);
    ASSERT_FALSE(adobeBytes.isEmpty());
    ASSERT_FALSE(otherBytes.isEmpty());
    // written over within one millisecond, the files are told apart by their sizes
    ASSERT_NE(otherBytes.size(), adobeBytes.size());
    const QByteArray noise(2000, '\x5a');
    ASSERT_TRUE(writeBytes(path, adobeBytes));
    const auto byPath = [](const QString& file) {
        CqvProfileICM2 profile;
        profile.setFile("file:" + file);
        return CqvProfileBase(profile);
    };
    const CqvProfileBase srgb = engineProfile("sRGB.icc");
    const CqvProfileBase kept = byPath(path);
    CqvRenderCMS renderer;
    // the converted red, or nothing when the renderer refuses
    const auto converted = [&](const CqvProfileBase& out) -> std::optional<Pixel16> {
        renderer.setProfiles(srgb, out, 0, false);
        auto working = bitmap16(EqvColorMode_RGB, red());
        auto output = bitmap16(EqvColorMode_None, Pixel16 {});
        if (!renderer.renderBitmap({working.get()}, output.get())) return std::nullopt;
        return *output->getLineRef(0).get();
    };
    const std::optional<Pixel16> inAdobe = converted(kept);
    ASSERT_TRUE(inAdobe);

    ASSERT_TRUE(writeBytes(path, noise));
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        EXPECT_FALSE(converted(kept)) << "the value kept";
        EXPECT_FALSE(converted(byPath(path))) << "the path read anew";
        EXPECT_TRUE(renderer.getPreparationFailure().contains(QLatin1String("makes no transform")))
            << renderer.getPreparationFailure().toStdString();
    }

    // a profile of the same description and other colours under the same path
    ASSERT_TRUE(writeBytes(path, otherBytes));
    const std::optional<Pixel16> inOther = converted(kept);
    ASSERT_TRUE(inOther);
    EXPECT_NE(*inOther, *inAdobe);
    ASSERT_TRUE(writeBytes(path, adobeBytes));
    EXPECT_EQ(converted(kept), inAdobe) << "repaired";

    const QString fresh = dir.filePath(QStringLiteral("damaged.icc"));
    ASSERT_TRUE(writeBytes(fresh, noise));
    EXPECT_FALSE(converted(byPath(fresh))) << "a new path";
    EXPECT_TRUE(renderer.getPreparationFailure().contains(QLatin1String("makes no transform")));
}
