#include "Colour/qvProfileICM2.h"
#include "Platform/qvIcm.h"
#include "Platform/qvSimd.h"

#include <QtConcurrent/QtConcurrent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace NqvIcm;

namespace {
const QString kFolder = QStringLiteral("/usr/share/color/icc/");

// Opened profiles and the transforms made from them, closed at the end of a test.
class CqvChain
{
public:
    ~CqvChain()
    {
        for (HqvIcmTransform t : mTransforms) deleteTransform(t);
        for (HqvIcmProfile p : mProfiles) closeProfile(p);
    }
    HqvIcmProfile open(const char* file)
    {
        mProfiles.push_back(openProfileFile(kFolder + file));
        return mProfiles.back();
    }
    HqvIcmTransform make(std::vector<HqvIcmProfile> profiles, quint32 intent = 1,
        EqvIcmQuality quality = EqvIcmQuality::Normal)
    {
        const std::vector<quint32> intents(profiles.size(), intent);
        HqvIcmTransform t = createMultiProfileTransform(
            profiles.data(), int(profiles.size()), intents.data(), int(intents.size()), quality);
        if (t) mTransforms.push_back(t);
        return t;
    }

private:
    std::vector<HqvIcmProfile> mProfiles;
    std::vector<HqvIcmTransform> mTransforms;
};

// A matrix-shaper display profile with the sRGB primaries and one gamma for all channels.
void makeGammaProfile(CqvProfileICM2& profile, double gamma)
{
    profile.createEmpty(QString());
    HqvIcmProfile handle = profile.getHandle();
    SqvIcmHeader header;
    getProfileHeader(handle, &header);
    header.deviceClass = signature("mntr");
    header.colorSpace = signature("RGB ");
    header.connectionSpace = signature("XYZ ");
    header.illuminant[0] = 0xF6D6;
    header.illuminant[1] = 0x10000;
    header.illuminant[2] = 0xD32D;
    setProfileHeader(handle, header);
    profile.setDescription(QStringLiteral("gamma"));
    profile.setWhitePoint(0.9642, 1.0, 0.8249);
    profile.setColorants(0.4361, 0.2225, 0.0139, 0.3851, 0.7169, 0.0971, 0.1431, 0.0606, 0.7141);
    profile.setToneCurves({gamma}, {gamma}, {gamma});
}

bool near(int value, int expected, int tolerance)
{
    return std::abs(value - expected) <= tolerance;
}
} // namespace

TEST(Icm, RowsOfBothLayoutsReuseOneEngineTransform)
{
    CqvChain chain;
    HqvIcmTransform t = chain.make({chain.open("sRGB.icc"), chain.open("compatibleWithAdobeRGB1998.icc")});
    ASSERT_NE(t, nullptr);

    const quint64 before = engineTransformsCreated();
    // 8-bit quads: white, red, black; the fourth byte is the caller's
    const uchar row8[12] = {255, 255, 255, 0x77, 255, 0, 0, 0x77, 0, 0, 0, 0x77};
    for (int round = 0; round < 5; ++round) {
        std::vector<uchar> source(row8, row8 + 12);
        std::vector<uchar> rows(12 * 3, 0x11);
        ASSERT_TRUE(translateBitmapBits(t, source.data(), EqvIcmBitmapFormat::RgbQuads8, 3, 1, 12,
            rows.data(), EqvIcmBitmapFormat::RgbQuads8, 12));
        EXPECT_TRUE(near(rows[0], 255, 1) && near(rows[1], 255, 1) && near(rows[2], 255, 1));
        EXPECT_TRUE(near(rows[4], 219, 3)) << int(rows[4]);
        EXPECT_LE(rows[5], 2);
        EXPECT_EQ(rows[3], 0x11); // not written
        EXPECT_EQ(rows[8], 0);
    }
    EXPECT_EQ(engineTransformsCreated(), before + 1);

    // red, then white
    std::vector<quint16> rgb16 = {65535, 0, 0, 65535, 65535, 65535};
    std::vector<quint16> out16(6);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(translateBitmapBits(t, rgb16.data(), EqvIcmBitmapFormat::Rgb16, 2, 1, 12, out16.data(),
            EqvIcmBitmapFormat::Rgb16, 12));
        EXPECT_TRUE(near(out16[0], 219 * 257, 800)) << out16[0];
        EXPECT_LE(out16[2], 600);
        EXPECT_TRUE(near(out16[3], 65535, 64));
    }
    // several rows with their own strides in one call
    std::vector<quint16> two(2 * 5, 0);
    two[0] = 65535;
    two[5] = 65535;
    std::vector<quint16> twoOut(2 * 5, 7);
    ASSERT_TRUE(translateBitmapBits(
        t, two.data(), EqvIcmBitmapFormat::Rgb16, 1, 2, 10, twoOut.data(), EqvIcmBitmapFormat::Rgb16, 10));
    EXPECT_EQ(twoOut[0], twoOut[5]);
    EXPECT_EQ(twoOut[3], 7); // padding past the row stays
    // 16-bit rows between these two matrix/shaper profiles take the layer's own path: no engine
    // transform is made for them
    EXPECT_EQ(engineTransformsCreated(), before + 1);

    // a stride too small for the row is refused
    EXPECT_FALSE(translateBitmapBits(
        t, rgb16.data(), EqvIcmBitmapFormat::Rgb16, 2, 1, 6, out16.data(), EqvIcmBitmapFormat::Rgb16, 12));
    // Lab samples do not fit an RGB chain
    EXPECT_FALSE(translateBitmapBits(
        t, rgb16.data(), EqvIcmBitmapFormat::Lab16, 2, 1, 12, out16.data(), EqvIcmBitmapFormat::Rgb16, 12));
}

// A chain made again (the same profile bytes, intents and quality, also from profiles opened
// anew) is the transform made before, shared: no engine transform is built for it, and either
// handle converts after the other was given back. Another intent or quality is another chain.
TEST(Icm, TheSameChainIsMadeOnceAndShared)
{
    CqvChain chain;
    HqvIcmProfile srgb = chain.open("sRGB.icc");
    HqvIcmProfile adobe = chain.open("compatibleWithAdobeRGB1998.icc");
    HqvIcmTransform first = chain.make({srgb, adobe}, 0, EqvIcmQuality::Best);
    ASSERT_NE(first, nullptr);
    const quint64 before = engineTransformsCreated();
    const quint32 intents[2] = {0, 0};
    HqvIcmProfile again[2] = {openProfileFile(kFolder + "sRGB.icc"), openProfileFile(kFolder + "compatibleWithAdobeRGB1998.icc")};
    HqvIcmTransform second = createMultiProfileTransform(again, 2, intents, 2, EqvIcmQuality::Best);
    for (HqvIcmProfile p : again) closeProfile(p);
    EXPECT_EQ(second, first);
    EXPECT_EQ(engineTransformsCreated(), before);
    EXPECT_NE(chain.make({srgb, adobe}, 1, EqvIcmQuality::Best), first);
    EXPECT_NE(chain.make({srgb, adobe}, 0, EqvIcmQuality::Normal), first);

    const uchar white[4] = {255, 255, 255, 0};
    uchar out[4] = {};
    deleteTransform(second);
    ASSERT_TRUE(translateBitmapBits(first, white, EqvIcmBitmapFormat::RgbQuads8, 1, 1, 4, out,
        EqvIcmBitmapFormat::RgbQuads8, 4));
    EXPECT_GE(out[0], 254);
}

TEST(Icm, LabSamplesUseTheSystemsEncoding)
{
    CqvChain chain;
    CqvProfileICM2 lab;
    lab.createLabSpaceProfile();
    ASSERT_NE(lab.getHandle(), nullptr);
    HqvIcmProfile srgb = chain.open("sRGB.icc");
    HqvIcmTransform toLab = chain.make({srgb, lab.getHandle()});
    HqvIcmTransform fromLab = chain.make({lab.getHandle(), srgb});
    ASSERT_NE(toLab, nullptr);
    ASSERT_NE(fromLab, nullptr);

    const std::vector<quint16> white = {65535, 65535, 65535};
    std::vector<quint16> labOut(3);
    ASSERT_TRUE(translateBitmapBits(toLab, white.data(), EqvIcmBitmapFormat::Rgb16, 1, 1, 6, labOut.data(),
        EqvIcmBitmapFormat::Lab16, 6));
    EXPECT_TRUE(near(labOut[0], 65535, 70)) << labOut[0];
    EXPECT_TRUE(near(labOut[1], 32768, 64)) << labOut[1];
    EXPECT_TRUE(near(labOut[2], 32768, 64)) << labOut[2];

    // L 50 neutral is sRGB 119 of 255
    const std::vector<quint16> midGrey = {32768, 32768, 32768};
    std::vector<quint16> rgbOut(3);
    ASSERT_TRUE(translateBitmapBits(fromLab, midGrey.data(), EqvIcmBitmapFormat::Lab16, 1, 1, 6,
        rgbOut.data(), EqvIcmBitmapFormat::Rgb16, 6));
    EXPECT_TRUE(near(rgbOut[0], 119 * 257, 2 * 257)) << rgbOut[0];
    EXPECT_TRUE(near(rgbOut[1], rgbOut[0], 100));
    EXPECT_TRUE(near(rgbOut[2], rgbOut[0], 100));

    // 8-bit Lab quads: L and a, b as fractions of 255; the fourth byte stays the caller's
    const uchar whiteQuad[4] = {255, 255, 255, 255};
    uchar labQuad[4] = {0, 0, 0, 0x42};
    ASSERT_TRUE(translateBitmapBits(
        toLab, whiteQuad, EqvIcmBitmapFormat::RgbQuads8, 1, 1, 4, labQuad, EqvIcmBitmapFormat::LabQuads8, 4));
    EXPECT_GE(labQuad[0], 254);
    EXPECT_TRUE(near(labQuad[1], 128, 1) && near(labQuad[2], 128, 1));
    EXPECT_EQ(labQuad[3], 0x42);
    const uchar labGrey[4] = {128, 128, 128, 0};
    uchar greyQuad[4] = {};
    ASSERT_TRUE(translateBitmapBits(fromLab, labGrey, EqvIcmBitmapFormat::LabQuads8, 1, 1, 4, greyQuad,
        EqvIcmBitmapFormat::RgbQuads8, 4));
    // 128 is a hair above L 50 and a, b 0 in this encoding
    EXPECT_TRUE(near(greyQuad[0], 120, 2) && near(greyQuad[1], greyQuad[0], 2)) << int(greyQuad[0]);

    // colour records of a Lab profile carry the same encoding
    SqvIcmColor in[2];
    in[0].channel[0] = 65535;
    in[0].channel[1] = in[0].channel[2] = 32768;
    in[1].channel[0] = 0;
    in[1].channel[1] = in[1].channel[2] = 32768;
    SqvIcmColor out[2];
    ASSERT_TRUE(translateColors(fromLab, in, 2, EqvIcmColorType::Lab, out, EqvIcmColorType::Rgb));
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(near(out[0].channel[c], 65535, 70)) << c;
        EXPECT_LE(out[1].channel[c], 70) << c;
    }
}

TEST(Icm, GreyProfilesWorkOnFourBytePixels)
{
    CqvChain chain;
    HqvIcmProfile srgb = chain.open("sRGB.icc");
    HqvIcmProfile grey = chain.open("Gray.icc");
    HqvIcmTransform toGrey = chain.make({srgb, grey});
    HqvIcmTransform fromGrey = chain.make({grey, srgb});
    ASSERT_NE(toGrey, nullptr);
    ASSERT_NE(fromGrey, nullptr);

    const uchar colour[8] = {255, 255, 255, 9, 0, 0, 0, 9};
    uchar greyOut[8] = {};
    ASSERT_TRUE(translateBitmapBits(
        toGrey, colour, EqvIcmBitmapFormat::RgbQuads8, 2, 1, 8, greyOut, EqvIcmBitmapFormat::RgbQuads8, 8));
    EXPECT_GE(greyOut[0], 253);
    EXPECT_EQ(greyOut[1], greyOut[0]);
    EXPECT_EQ(greyOut[2], greyOut[0]);
    EXPECT_LE(greyOut[4], 2);

    // only the first byte of a grey pixel counts
    const uchar greyIn[4] = {128, 0, 255, 0};
    uchar rgbOut[4] = {};
    ASSERT_TRUE(translateBitmapBits(
        fromGrey, greyIn, EqvIcmBitmapFormat::RgbQuads8, 1, 1, 4, rgbOut, EqvIcmBitmapFormat::RgbQuads8, 4));
    EXPECT_TRUE(near(rgbOut[0], rgbOut[1], 1) && near(rgbOut[1], rgbOut[2], 1));
    EXPECT_GT(rgbOut[0], 40);
    EXPECT_LT(rgbOut[0], 220);

    SqvIcmColor in;
    in.channel[0] = 65535;
    SqvIcmColor out;
    ASSERT_TRUE(translateColors(fromGrey, &in, 1, EqvIcmColorType::Gray, &out, EqvIcmColorType::Rgb));
    EXPECT_TRUE(near(out.channel[0], 65535, 70));
    // three channels into a grey profile do not fit
    EXPECT_FALSE(translateColors(fromGrey, &in, 1, EqvIcmColorType::Rgb, &out, EqvIcmColorType::Rgb));
}

TEST(Icm, TransformsRefuseBrokenChains)
{
    CqvChain chain;
    HqvIcmProfile srgb = chain.open("sRGB.icc");
    const quint32 intents[3] = {0, 0, 0};
    HqvIcmProfile withNull[2] = {srgb, nullptr};
    EXPECT_EQ(createMultiProfileTransform(withNull, 2, intents, 2, EqvIcmQuality::Normal), nullptr);
    HqvIcmProfile pair[2] = {srgb, srgb};
    EXPECT_EQ(createMultiProfileTransform(pair, 2, intents, 3, EqvIcmQuality::Normal), nullptr);
    EXPECT_EQ(createMultiProfileTransform(pair, 0, intents, 0, EqvIcmQuality::Normal), nullptr);
    EXPECT_EQ(openProfileFile(kFolder + "no-such.icc"), nullptr);
    EXPECT_EQ(openProfileMemory("abc", 3), nullptr);
    // a profile's own data cannot be written through a handle opened for reading
    quint32 size = 4;
    EXPECT_FALSE(setProfileElementSize(srgb, signature("desc"), 4));
    EXPECT_FALSE(setProfileElement(srgb, signature("desc"), 0, &size, "abcd"));
    for (EqvIcmQuality quality : {EqvIcmQuality::Proof, EqvIcmQuality::Best, EqvIcmQuality::Default})
        EXPECT_NE(chain.make({srgb, chain.open("Gray.icc")}, 0, quality), nullptr);
}

TEST(Icm, EditedProfilesTakePartWithTheirNewElements)
{
    CqvProfileICM2 linear;
    CqvProfileICM2 gamma;
    makeGammaProfile(linear, 1.0);
    makeGammaProfile(gamma, 2.2);
    ASSERT_TRUE(isProfileValid(linear.getHandle()));
    ASSERT_TRUE(isProfileValid(gamma.getHandle()));

    auto convertHalf = [&]() {
        HqvIcmProfile chain[2] = {linear.getHandle(), gamma.getHandle()};
        const quint32 intents[2] = {1, 1};
        HqvIcmTransform t = createMultiProfileTransform(chain, 2, intents, 2, EqvIcmQuality::Normal);
        SqvIcmColor in;
        in.channel[0] = in.channel[1] = in.channel[2] = 32768;
        SqvIcmColor out;
        const bool ok = t && translateColors(t, &in, 1, EqvIcmColorType::Rgb, &out, EqvIcmColorType::Rgb);
        deleteTransform(t);
        return ok ? int(out.channel[1]) : -1;
    };
    // 0.5 linear is 0.5^(1/2.2) under the gamma profile
    EXPECT_TRUE(near(convertHalf(), 47822, 300)) << convertHalf();
    ASSERT_TRUE(gamma.setToneCurves({1.0}, {1.0}, {1.0}));
    EXPECT_TRUE(near(convertHalf(), 32768, 100)) << convertHalf();
}

TEST(Icm, OneTransformServesSeveralThreads)
{
    CqvChain chain;
    HqvIcmTransform t = chain.make({chain.open("sRGB.icc"), chain.open("compatibleWithAdobeRGB1998.icc")}, 0);
    ASSERT_NE(t, nullptr);
    const int width = 512;
    const int rows = 64;
    std::vector<quint16> source(size_t(width) * rows * 3);
    for (size_t i = 0; i < source.size(); ++i) source[i] = quint16((i * 2654435761u) >> 16);
    std::vector<quint16> single(source.size());
    ASSERT_TRUE(translateBitmapBits(t, source.data(), EqvIcmBitmapFormat::Rgb16, width, rows, width * 6,
        single.data(), EqvIcmBitmapFormat::Rgb16, width * 6));

    std::vector<quint16> parallel(source.size());
    QList<int> rowList;
    for (int y = 0; y < rows; ++y) rowList.append(y);
    for (int round = 0; round < 4; ++round)
        QtConcurrent::blockingMap(rowList, [&](int y) {
            const size_t offset = size_t(y) * width * 3;
            translateBitmapBits(t, source.data() + offset, EqvIcmBitmapFormat::Rgb16, width, 1, width * 6,
                parallel.data() + offset, EqvIcmBitmapFormat::Rgb16, width * 6);
        });
    EXPECT_EQ(parallel, single);
}

// Our own matrix/shaper path in both instruction sets: the vector loop takes eight pixels at a
// time in batches and leaves the rest of a row to the plain loop, so lengths on either side of
// those steps, and rows converted in place, all come out byte for byte alike.
TEST(Icm, MatrixShaperRowsOfEveryLengthGiveTheSameBytesOnBothInstructionSets)
{
    CqvChain chain;
    CqvProfileICM2 lab;
    lab.createLabSpaceProfile();
    HqvIcmProfile srgb = chain.open("sRGB.icc");
    struct Case
    {
        const char* name;
        HqvIcmTransform transform;
        EqvIcmBitmapFormat output;
    };
    const Case cases[] = {
        {"into Adobe RGB", chain.make({srgb, chain.open("compatibleWithAdobeRGB1998.icc")}, 0),
            EqvIcmBitmapFormat::Rgb16},
        {"into Lab", chain.make({srgb, lab.getHandle()}, 0), EqvIcmBitmapFormat::Lab16},
        // sRGB's tone curves are tables: the words of the engine's steps
        {"into sRGB", chain.make({chain.open("compatibleWithAdobeRGB1998.icc"), srgb}, 0),
            EqvIcmBitmapFormat::Rgb16},
    };
    const quint32 widths[] = {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 127, 128, 129, 135, 136, 263, 300};
    const quint64 engines = engineTransformsCreated();
    for (const Case& c : cases) {
        ASSERT_NE(c.transform, nullptr) << c.name;
        for (quint32 width : widths) {
            // noise over the whole range, black and white among it
            std::vector<quint16> source(size_t(width) * 3);
            for (size_t i = 0; i < source.size(); ++i)
                source[i] = i % 11 == 3 ? 0 : i % 13 == 5 ? 65535 : quint16((i * 2654435761u) >> 13);
            const quint32 stride = width * 6;
            const auto convert = [&](bool avx2, const quint16* from, quint16* to) {
                NqvSimd::setAvx2Allowed(avx2);
                const bool done = translateBitmapBits(
                    c.transform, from, EqvIcmBitmapFormat::Rgb16, width, 1, stride, to, c.output, stride);
                NqvSimd::setAvx2Allowed(true);
                return done;
            };
            std::vector<quint16> plain(source.size()), vector(source.size()), inPlace(source);
            ASSERT_TRUE(convert(false, source.data(), plain.data()));
            ASSERT_TRUE(convert(true, source.data(), vector.data()));
            ASSERT_TRUE(convert(true, inPlace.data(), inPlace.data()));
            EXPECT_EQ(vector, plain) << c.name << ", " << width << " pixels";
            EXPECT_EQ(inPlace, plain) << c.name << ", " << width << " pixels, in place";
        }
    }
    // all of it went our own way
    EXPECT_EQ(engineTransformsCreated(), engines);
}
