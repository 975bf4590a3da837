// Little CMS judges the profiles this system reads and writes: it must open every copy and
// convert with it as with the original, and its conversions through a profile must agree with
// deviceToPcs. This code under test never calls Little CMS itself.
#include "Colour/qvColorScience.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCXYZEntry.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"

#include "Platform/qvIcm.h"

#include "qvTestEnv.h"

#include <QtCore/QtEndian>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <memory>

using NqvIcm::signature;

namespace {
const char* const kFreeProfiles[] = {"CineLogCurve.icc", "CineonLog_M.icc", "CineonLog_M_Knee_10.icc",
    "CineonLog_M_Knee_20.icc", "CineonLog_M_Knee_30.icc", "CineonLog_M_Knee_60.icc", "Gray-CIE_L.icc",
    "Gray.icc", "ITULab.icc", "LStar-RGB.icc", "compatibleWithAdobeRGB1998.icc", "sRGB.icc"};

// These files must be installed on the machine: the round trip test asserts that each one can be
// read, so a missing profile fails it and does not skip it.
QString freeProfile(const char* name)
{
    return QStringLiteral("/usr/share/color/icc/") + QLatin1String(name);
}

// getSize has to come first, because its result sizes the buffer and is also the limit handed to
// toMemory.
QByteArray bytesOf(CqvICCProfile& profile)
{
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written);
    return bytes;
}

// Owns one Little CMS handle and closes it at the end of the scope. Keep a single owner per handle
// and pass on the handle, not the object.
struct SqvLcmsProfile
{
    // The handle is null when Little CMS refuses the bytes, so callers test it before use.
    explicit SqvLcmsProfile(const QByteArray& bytes)
        : handle(cmsOpenProfileFromMem(bytes.constData(), bytes.size()))
    { }
    explicit SqvLcmsProfile(cmsHPROFILE h) : handle(h) { }
    ~SqvLcmsProfile()
    {
        if (handle) cmsCloseProfile(handle);
    }
    cmsHPROFILE handle;
};

// 16-bit Lab of a few device colours through the profile.
std::vector<cmsUInt16Number> labCodes(const QByteArray& bytes)
{
    SqvLcmsProfile profile(bytes);
    // A null white point means D50, the white of the profile connection space.
    SqvLcmsProfile lab(cmsCreateLab4Profile(nullptr));
    // An empty result stands for a profile that could not be opened or connected; the caller has
    // to check for it.
    if (!profile.handle) return {};
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile.handle);
    const int channels = cmsChannelsOf(space);
    // The format must have as many channels as the profile, or the transform reads the input
    // buffer wrongly. Whatever is neither Lab nor one-channel is taken as RGB, so a four-channel
    // profile in the list would need a case of its own.
    const cmsUInt32Number format = space == cmsSigLabData ? TYPE_Lab_16
        : channels == 1                                   ? TYPE_GRAY_16
                                                          : TYPE_RGB_16;
    // Without cache and optimization each colour runs through the profile's own curves and tables,
    // not through a precalculated shortcut that could blur small differences.
    cmsHTRANSFORM transform = cmsCreateTransform(profile.handle, format, lab.handle, TYPE_Lab_16,
        INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
    if (!transform) return {};
    std::vector<cmsUInt16Number> in, out;
    // The base-3 digits of k choose a level of 0, 32767 or 65534 for each channel, so 27 values
    // cover all combinations of three channels. For k = 5 the digits are 2, 1, 0, which gives
    // 65534, 32767, 0. With one channel the three levels simply repeat nine times.
    for (int k = 0; k < 27; ++k)
        for (int c = 0; c < channels; ++c)
            in.push_back(cmsUInt16Number(((k / (c == 0 ? 1 : c == 1 ? 3 : 9)) % 3) * 32767));
    const int count = int(in.size()) / channels;
    out.resize(size_t(3 * count));
    cmsDoTransform(transform, in.data(), out.data(), cmsUInt32Number(count));
    cmsDeleteTransform(transform);
    return out;
}

double deltaE(const double* a, const double* b)
{
    return NqvNumerics::distance(a, b);
}
} // namespace

// The first copy is compared with the file by tag count and colours, not by bytes, since writing
// may lay the tags out differently. Only from the first copy on must the bytes stay the same.
TEST(ICCProfileLcms, FreeProfilesSurviveTheRoundTrip)
{
    for (const char* name : kFreeProfiles) {
        const QByteArray original = NqvTestEnv::readFile(freeProfile(name));
        ASSERT_FALSE(original.isEmpty()) << name;
        CqvICCProfile profile;
        ASSERT_TRUE(profile.fromDisk(freeProfile(name))) << name;
        const QByteArray first = bytesOf(profile);
        CqvICCProfile again;
        ASSERT_TRUE(again.fromMemory(reinterpret_cast<const uchar*>(first.constData()), first.size()))
            << name;
        EXPECT_EQ(bytesOf(again), first) << name;
        // every tag is kept, the unknown ones ('dmnd', 'chrm', ...) too
        EXPECT_EQ(profile.tagCount(), int(qFromBigEndian<quint32>(original.constData() + 128))) << name;
        EXPECT_EQ(again.tagCount(), profile.tagCount()) << name;

        const std::vector<cmsUInt16Number> expected = labCodes(original);
        const std::vector<cmsUInt16Number> actual = labCodes(first);
        // Without this check two refused profiles would pass as two equal, empty lists.
        ASSERT_FALSE(expected.empty()) << name;
        ASSERT_EQ(actual.size(), expected.size()) << name;
        // One step of 16 bits is allowed for rounding, which is about 0.0015 in L*.
        for (size_t k = 0; k < expected.size(); ++k)
            ASSERT_LE(std::abs(int(actual[k]) - int(expected[k])), 1) << name << " value " << k;
    }
}

TEST(ICCProfileLcms, DeviceToPcsMatchesOnMatrixProfiles)
{
    // the two free RGB profiles and one of our own making
    CqvICCProfile own;
    const CqvICCCurveEntry gamma(1.8);
    // The colorants add up to about 0.9643, 1.0000, 0.8251, which is D50 within rounding, so full
    // red, green and blue give the white point.
    const double red[3] = {0.4361, 0.2225, 0.0139}, green[3] = {0.3851, 0.7169, 0.0971},
                 blue[3] = {0.1431, 0.0606, 0.7141};
    const CqvICCXYZEntry r(red, 1), g(green, 1), b(blue, 1), w(NqvColorScience::kD50, 1);
    const CqvICCDescriptionEntry description("own matrix");
    own.addTag(signature("desc"), &description);
    own.addTag(signature("wtpt"), &w);
    own.addTag(signature("rTRC"), &gamma);
    own.addTag(signature("gTRC"), &gamma);
    own.addTag(signature("bTRC"), &gamma);
    own.addTag(signature("rXYZ"), &r);
    own.addTag(signature("gXYZ"), &g);
    own.addTag(signature("bXYZ"), &b);
    // Byte 12 of the header holds the device class; 'mntr' marks a display.
    own.setHeaderField(12, signature("mntr"));

    std::vector<std::pair<QString, QByteArray>> profiles
        = {{"compatibleWithAdobeRGB1998.icc",
               NqvTestEnv::readFile(freeProfile("compatibleWithAdobeRGB1998.icc"))},
            {"sRGB.icc", NqvTestEnv::readFile(freeProfile("sRGB.icc"))}, {"own", bytesOf(own)}};
    CqvRandomGenerator random;
    for (const auto& named : profiles) {
        CqvICCProfile profile;
        ASSERT_TRUE(profile.fromMemory(
            reinterpret_cast<const uchar*>(named.second.constData()), named.second.size()));
        SqvLcmsProfile lcms(named.second);
        ASSERT_TRUE(lcms.handle) << qPrintable(named.first);
        SqvLcmsProfile xyzProfile(cmsCreateXYZProfile());
        // The intent has the value 1, the same number deviceToPcs gets below, so both sides answer
        // the same question.
        cmsHTRANSFORM transform = cmsCreateTransform(lcms.handle, TYPE_RGB_DBL, xyzProfile.handle,
            TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        ASSERT_TRUE(transform);
        for (int k = 0; k < 200; ++k) {
            double rgb[3];
            for (double& c : rgb) c = random.randomBetween(0, 1);
            // The first sample is device white, a corner that random values would hardly hit.
            if (k == 0) rgb[0] = rgb[1] = rgb[2] = 1;
            double expected[3], actual[3];
            cmsDoTransform(transform, rgb, expected, 1);
            // With false the result is XYZ, matching TYPE_XYZ_DBL; the table test below passes
            // true and gets Lab.
            ASSERT_TRUE(profile.deviceToPcs(1, false, rgb, actual, nullptr, nullptr));
            // The stored colorants have steps of 1/65536, about 0.000015, so 1e-4 leaves room for
            // rounding but not for a wrong curve or matrix.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(actual[c], expected[c], 1e-4)
                    << qPrintable(named.first) << " " << rgb[0] << " " << rgb[1] << " " << rgb[2];
        }
        cmsDeleteTransform(transform);
    }
}

TEST(ICCProfileLcms, LutProfileFromAFunctionMatches)
{
    // a scanner-like profile: a 17³ table from RGB to Lab filled from a smooth function
    auto function = [](void*, const double* in, double* out) {
        // The results must fit the encoding set up below: L* runs from 0 to 100, a* from -60 to 70
        // and b* from -50 to 50. White, for example, gives 100, 10, -15.
        out[0] = 100.0 * std::pow((in[0] + in[1] + in[2]) / 3.0, 0.8);
        out[1] = 60.0 * (in[0] - in[1]) + 10.0 * in[2] * in[2];
        out[2] = 50.0 * (in[1] - in[2]) - 15.0 * in[0] * in[1];
    };
    CqvICCLut16Entry lut(3, 3, 17, 256, 256);
    // These are the limits of the 16-bit Lab encoding in such tables. L* 100 sits at 65280, so
    // 65535 means 100 * 65535 / 65280 = 100.390625. a* and b* run from -128 to 127.996, so zero
    // sits at 32768.
    const double range[3] = {100.390625, 127.99609375, 127.99609375};
    const double offset[3] = {0, 128, 128};
    ASSERT_TRUE(lut.fillGrid(function, nullptr, nullptr, range, nullptr, offset));
    // The connection space has to be Lab because the table's outputs are Lab.
    CqvICCProfile profile(signature("scnr"), signature("RGB "), signature("Lab "));
    const CqvICCDescriptionEntry description("lut test");
    const CqvICCXYZEntry white(NqvColorScience::kD50, 1);
    profile.addTag(signature("desc"), &description);
    profile.addTag(signature("wtpt"), &white);
    // 'A2B0' is the perceptual table, hence INTENT_PERCEPTUAL and intent 0 further down.
    profile.addTag(signature("A2B0"), &lut);
    const QByteArray bytes = bytesOf(profile);

    SqvLcmsProfile lcms(bytes);
    ASSERT_TRUE(lcms.handle);
    SqvLcmsProfile labProfile(cmsCreateLab4Profile(nullptr));
    cmsHTRANSFORM transform = cmsCreateTransform(
        lcms.handle, TYPE_RGB_DBL, labProfile.handle, TYPE_Lab_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    ASSERT_TRUE(transform);
    CqvRandomGenerator random;
    double worstNode = 0, worstBetween = 0;
    for (int k = 0; k < 400; ++k) {
        double rgb[3];
        // The first 200 samples lie exactly on grid nodes: 17 nodes make 16 steps, so a draw of
        // 5.7 becomes 5 / 16 = 0.3125. There the stored value counts alone; between nodes the way
        // a cell is interpolated matters too, so the two errors are kept apart.
        const bool node = k < 200;
        for (double& c : rgb)
            c = node ? std::floor(random.randomBetween(0, 17)) / 16.0 : random.randomBetween(0, 1);
        double expected[3], actual[3];
        cmsDoTransform(transform, rgb, expected, 1);
        ASSERT_TRUE(profile.deviceToPcs(0, true, rgb, actual, nullptr, nullptr));
        (node ? worstNode : worstBetween) = qMax(node ? worstNode : worstBetween, deltaE(actual, expected));
    }
    cmsDeleteTransform(transform);
    // A step of the encoding is about 0.0015 in L* and 0.0039 in a* and b*, so nodes may differ by
    // rounding only.
    EXPECT_LT(worstNode, 0.01);
    EXPECT_LT(worstBetween, 0.5);
}

TEST(ICCProfileLcms, XyzLabRoundTrip)
{
    double lab[3], xyz[3];
    NqvColorScience::xyzToLab(NqvColorScience::kD50, lab);
    EXPECT_NEAR(lab[0], 100, 1e-12);
    EXPECT_NEAR(lab[1], 0, 1e-12);
    const double black[3] = {0, 0, 0};
    NqvColorScience::xyzToLab(black, lab);
    EXPECT_NEAR(lab[0], 0, 1e-12);
    // both sides of the linear segment, against Little CMS
    for (const double y : {0.001, 0.005, 0.2, 0.7}) {
        // The linear segment ends at a ratio to white of about 0.0089, so 0.001 and 0.005 fall
        // below it in all three components and 0.2 and 0.7 above. The factors 0.9 and 1.1 keep the
        // colours off the grey axis, so a* is not trivially zero.
        const double in[3] = {y * 0.9, y, y * 1.1};
        NqvColorScience::xyzToLab(in, lab);
        NqvColorScience::labToXyz(lab, xyz);
        // So tight a bound holds only if both directions switch formulas at the same point and use
        // matching constants.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(xyz[c], in[c], 1e-14);
        const cmsCIEXYZ lcmsXyz = {in[0], in[1], in[2]};
        cmsCIELab lcmsLab;
        cmsXYZ2Lab(cmsD50_XYZ(), &lcmsLab, &lcmsXyz);
        EXPECT_NEAR(lab[0], lcmsLab.L, 1e-3);
        EXPECT_NEAR(lab[1], lcmsLab.a, 1e-3);
    }
}
