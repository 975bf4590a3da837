#include "Colour/qvLoadedColour.h"

#include "Colour/qvProfileICM2.h"
#include "Image/qvBitmapT.h"

#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestProfiles.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <array>
#include <memory>
#include <vector>

using NqvTestBitmaps::pixelOf;

namespace {
using Pixel8 = CqvPixelT<unsigned char, 4, 255>;

// As the readers hand on an embedded profile.
CqvProfileBase memoryProfile(const QByteArray& bytes)
{
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    profile.updateValidity();
    return profile;
}

CqvProfileBase srgbProfile()
{
    CqvProfileICM2 profile;
    profile.setFile("file:" + NqvTestProfiles::systemProfile("sRGB.icc"), true);
    return profile;
}

// Four pixels of light the inks let pass: paper, a tint, a deep tone and full ink.
std::unique_ptr<CqvBitmapT<Pixel8>> inks(const CqvProfileBase& profile)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<Pixel8>(4, 1, EqvColorMode_CMYK);
    const int light[4][4] = {{255, 255, 255, 255}, {200, 230, 250, 255}, {60, 70, 80, 90}, {0, 0, 0, 0}};
    for (int x = 0; x < 4; ++x)
        bitmap->getLineRef(0).get()[x] = pixelOf<Pixel8>({light[x][0], light[x][1], light[x][2], light[x][3]});
    bitmap->setProfile(profile);
    return bitmap;
}

// Little CMS's own conversion of the pixels' inks into sRGB, perceptual, with or without black
// point compensation.
std::vector<std::array<int, 3>> littleCms(const QByteArray& cmyk, const CqvBitmapT<Pixel8>& bitmap, bool blackPoint)
{
    const QByteArray srgb = NqvTestEnv::readFile(NqvTestProfiles::systemProfile("sRGB.icc"));
    cmsHPROFILE in = cmsOpenProfileFromMem(cmyk.constData(), cmsUInt32Number(cmyk.size()));
    cmsHPROFILE out = cmsOpenProfileFromMem(srgb.constData(), cmsUInt32Number(srgb.size()));
    cmsHTRANSFORM t = cmsCreateTransform(
        in, TYPE_CMYK_8, out, TYPE_RGB_8, INTENT_PERCEPTUAL, blackPoint ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    std::vector<std::array<int, 3>> result;
    for (int x = 0; x < bitmap.getWidth(); ++x) {
        const Pixel8& p = bitmap.getLineRef(0).get()[x];
        const uchar ink[4] = {uchar(255 - p[0]), uchar(255 - p[1]), uchar(255 - p[2]), uchar(255 - p[3])};
        uchar rgb[3] = {0, 0, 0};
        if (t) cmsDoTransform(t, ink, rgb, 1);
        result.push_back({rgb[0], rgb[1], rgb[2]});
    }
    if (t) cmsDeleteTransform(t);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return result;
}
} // namespace

// Inks with their own profile go through it into the RGB profile, which the picture then
// carries: Little CMS's perceptual conversion with the print's black put onto the screen's.
TEST(LoadedColour, InksWithTheirOwnProfileGoThroughIt)
{
    // a print whose deepest black is L* 10
    const QByteArray cmyk = NqvTestProfiles::cmykPrinterProfile(QStringLiteral("Print"), 0x1a00);
    auto bitmap = inks(memoryProfile(cmyk));
    const auto compensated = littleCms(cmyk, *bitmap, true);
    const auto plain = littleCms(cmyk, *bitmap, false);
    // the fixture's black is one that compensation moves
    ASSERT_GT(plain[3][0], 15);
    ASSERT_TRUE(NqvLoadedColour::toRgb(*bitmap, srgbProfile()));
    EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(bitmap->getProfile().getDescription(), srgbProfile().getDescription());
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(bitmap->getLineRef(0).get()[x][c], compensated[size_t(x)][size_t(c)], 1) << x;
}

// Without a profile of their own, or without an RGB profile to convert into, the inks are
// turned by the bitmap's formulas, as before, and no ink profile stays on the RGB picture; grey
// and RGB pictures are left as they are.
TEST(LoadedColour, OtherPicturesAreTurnedAsBefore)
{
    const CqvProfileBase print = memoryProfile(NqvTestProfiles::cmykPrinterProfile(QStringLiteral("Print")));
    struct
    {
        const char* name;
        CqvProfileBase own;
        CqvProfileBase into;
    } cases[] = {{"untagged", CqvProfileBase(), srgbProfile()}, {"no RGB profile to convert into", print, CqvProfileBase()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = inks(c.own);
        auto turned = inks(CqvProfileBase());
        ASSERT_TRUE(turned->changeColorMode(EqvColorMode_RGB));
        ASSERT_TRUE(NqvLoadedColour::toRgb(*bitmap, c.into));
        EXPECT_EQ(bitmap->getColorMode(), EqvColorMode_RGB);
        EXPECT_FALSE(bitmap->getProfile().isValid());
        for (int x = 0; x < 4; ++x)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(bitmap->getLineRef(0).get()[x][k], turned->getLineRef(0).get()[x][k]);
    }
    auto rgb = NqvTestBitmaps::makeBitmap<Pixel8>(2, 2, EqvColorMode_RGB);
    rgb->fill(pixelOf<Pixel8>({10, 20, 30, 0}));
    rgb->setProfile(srgbProfile());
    ASSERT_TRUE(NqvLoadedColour::toRgb(*rgb, print));
    EXPECT_EQ(rgb->getLineRef(1).get()[1], pixelOf<Pixel8>({10, 20, 30, 0}));
    EXPECT_EQ(rgb->getProfile().getDescription(), srgbProfile().getDescription());
}
