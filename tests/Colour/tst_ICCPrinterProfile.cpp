// Printer profiles built from the patches of a synthetic printer, judged by Little CMS: it
// opens them, and its conversions through them must agree with the printer they describe.
#include "Base/qvQString.h"
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvColourAppearance.h"
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCPrinterProfile.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvICCXYZEntry.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"
#include "Colour/qvScatterPoint.h"

#include "Base/qvSystem.h"
#include "Platform/qvIcm.h"

#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using NqvIcm::signature;

namespace {
// The paper: D50 chromaticity at Y 0.88 (L about 95), so that Little CMS's absolute intent
// (a plain scaling by the media white) and the builder's Bradford adaptation agree exactly.
constexpr double kPaperY = 0.88;
// The inks never take away all the light: black lies near L 20.
constexpr double kInkFloor = 0.03;

// The buffer is sized by getSize, so toMemory must fit exactly. A failed write is recorded as a
// test failure, and the zero-filled bytes still go back to the caller.
QByteArray bytesOf(CqvICCProfile& profile)
{
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    EXPECT_TRUE(profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written));
    return bytes;
}

// A matrix-shaper profile of our own writer: colorants as columns, one tone curve for all.
QByteArray rgbProfile(quint32 deviceClass, const double* colorants, const double* white, const CqvICCCurveEntry& curve)
{
    CqvICCProfile own(deviceClass, signature("RGB "), signature("XYZ "));
    const CqvICCDescriptionEntry description("synthetic");
    const CqvICCXYZEntry w(white, 1);
    own.addTag(signature("desc"), &description);
    own.addTag(signature("wtpt"), &w);
    for (const quint32 trc : {signature("rTRC"), signature("gTRC"), signature("bTRC")}) own.addTag(trc, &curve);
    const quint32 xyzTags[3] = {signature("rXYZ"), signature("gXYZ"), signature("bXYZ")};
    // The colorants lie row by row as X, Y, Z, so one primary is a column: c = 1 takes elements 1,
    // 4 and 7, which for sRGB are 0.3851, 0.7169 and 0.0971.
    for (int c = 0; c < 3; ++c) {
        const double column[3] = {colorants[c], colorants[3 + c], colorants[6 + c]};
        const CqvICCXYZEntry entry(column, 1);
        own.addTag(xyzTags[c], &entry);
    }
    return bytesOf(own);
}

// sRGB's colorants with every primary mixed a quarter towards grey: the same white, a
// smaller gamut. The tone curve starts at the ink floor.
QByteArray printerProfileBytes()
{
    const double srgb[9] = {0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141};
    double mix[9], colorants[9];
    // The diagonal becomes 0.8333 and the rest 0.0833. Each row sums to 1, so device (1, 1, 1)
    // stays (1, 1, 1) and the product keeps the white of sRGB while the primaries move inwards.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) mix[3 * r + c] = (r == c ? 0.75 : 0.0) + 0.25 / 3.0;
    NqvNumerics::multiplyMatrix(colorants, srgb, mix);
    // The first entry is 0.03 * 65535, rounded to 1966, and the last is 65535. Device black
    // therefore still reflects light, and full device values give the bare paper.
    std::vector<quint16> table(256);
    for (int k = 0; k < 256; ++k)
        table[size_t(k)] = quint16(std::lround((kInkFloor + (1 - kInkFloor) * std::pow(k / 255.0, 1.8)) * 65535));
    double paper[3];
    NqvColorScience::scaledD50(paper, kPaperY);
    return rgbProfile(signature("prtr"), colorants, paper, CqvICCCurveEntry(256, table.data()));
}

// The source whose gamut the builder maps into the printer's. Its rows sum to the D50 white, so
// device white is neutral, and its primaries reach further out than the printer's, which gives the
// mappings something to do.
QByteArray wideProfileBytes()
{
    const double colorants[9] = {0.6097, 0.2053, 0.1492, 0.3111, 0.6257, 0.0632, 0.0195, 0.0609, 0.7446};
    return rgbProfile(signature("mntr"), colorants, NqvColorScience::kD50, CqvICCCurveEntry(2.2));
}

// Owns one Little CMS profile handle, null when the bytes cannot be opened. Little CMS copies the
// memory block when it opens it for reading, so the array passed in may be a temporary. Pass the
// object by reference: a copy would close the same handle a second time.
struct SqvLcms
{
    explicit SqvLcms(const QByteArray& bytes) : handle(cmsOpenProfileFromMem(bytes.constData(), bytes.size())) { }
    ~SqvLcms()
    {
        if (handle) cmsCloseProfile(handle);
    }
    cmsHPROFILE handle;
};

// Device RGB ↔ Lab (D50) through a profile with Little CMS, in doubles.
struct SqvLcmsTransform
{
    // Opens Little CMS's own Lab profile as the other end of the transform; toLab decides which
    // end the device is. The device handle stays the caller's, while the Lab profile and the
    // transform are released here. run needs a transform that was created.
    SqvLcmsTransform(cmsHPROFILE device, bool toLab, int intent)
    {
        lab = cmsCreateLab4Profile(nullptr);
        transform = toLab ? cmsCreateTransform(device, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, cmsUInt32Number(intent), 0)
                          : cmsCreateTransform(lab, TYPE_Lab_DBL, device, TYPE_RGB_DBL, cmsUInt32Number(intent), 0);
    }
    ~SqvLcmsTransform()
    {
        if (transform) cmsDeleteTransform(transform);
        cmsCloseProfile(lab);
    }
    // RGB in 0..1 (Little CMS's double RGB is 0..1 as well).
    void run(const double* in, double* out) const { cmsDoTransform(transform, in, out, 1); }
    cmsHPROFILE lab;
    cmsHTRANSFORM transform;
};

// The shared test data. rgb and lab are flat and parallel: patch i takes elements 3 * i to 3 * i +
// 2 in both. The folder ends in a slash, because file names are appended to it directly.
struct SqvPrinter
{
    QByteArray profile;
    std::vector<double> rgb, lab;
    QString folder;
};

// 1,008 patches: a 10³ device grid and eight greys, measured as absolute Lab.
const SqvPrinter& printer()
{
    // Static, so that the folder and the source profile in it exist until the program ends; a
    // local object would delete them on return while later builds still need them.
    static QTemporaryDir dir;
    // Initialised once on first use, and C++ makes other threads wait for it, so all tests see the
    // same patches.
    static const SqvPrinter p = [] {
        SqvPrinter made;
        made.profile = printerProfileBytes();
        made.folder = dir.path() + QLatin1Char('/');
        EXPECT_TRUE(NqvTestEnv::writeFile(made.folder + QStringLiteral("WideGamutRGB.icc"), wideProfileBytes()));
        SqvLcms handle(made.profile);
        EXPECT_NE(handle.handle, nullptr);
        // The absolute intent keeps the paper in the numbers, as an instrument would measure it:
        // white comes out near L 95, not at 100.
        SqvLcmsTransform absolute(handle.handle, true, INTENT_ABSOLUTE_COLORIMETRIC);
        // Appends device values and Lab in one step, which keeps the two arrays aligned.
        auto add = [&](double r, double g, double b) {
            const double rgb[3] = {r, g, b};
            double lab[3];
            absolute.run(rgb, lab);
            made.rgb.insert(made.rgb.end(), rgb, rgb + 3);
            made.lab.insert(made.lab.end(), lab, lab + 3);
        };
        // Red runs fastest, so patch 0 is device black and patch 999 is the bare paper.
        for (int b = 0; b < 10; ++b)
            for (int g = 0; g < 10; ++g)
                for (int r = 0; r < 10; ++r) add(r / 9.0, g / 9.0, b / 9.0);
        // The greys sit at 1/16, 3/16 and so on up to 15/16, between the grid's steps of 1/9, so
        // the neutral axis gets extra samples of its own.
        for (int k = 0; k < 8; ++k) add((k + 0.5) / 8, (k + 0.5) / 8, (k + 0.5) / 8);
        return made;
    }();
    return p;
}

int patchCount()
{
    return int(printer().rgb.size() / 3);
}

// Runs the builder on the shared patches unless others are given. Pass rgb and lab together and of
// equal length, because the patch count comes from rgb alone. The caller owns the result, which is
// null when the build fails or is cancelled.
std::unique_ptr<CqvICCProfile> build(bool high, const QString& sourceName = QStringLiteral("WideGamutRGB.icc"),
    double* average = nullptr, double* maximum = nullptr, CqvICCProfile::PrinterProgressFunction progress = nullptr,
    void* context = nullptr, const char* logPath = nullptr, const std::vector<double>* rgb = nullptr,
    const std::vector<double>* lab = nullptr)
{
    const SqvPrinter& p = printer();
    const std::vector<double>& r = rgb ? *rgb : p.rgb;
    const std::vector<double>& l = lab ? *lab : p.lab;
    return std::unique_ptr<CqvICCProfile>(CqvICCProfile::newPrinterProfile("Test printer", r.data(), l.data(),
        int(r.size() / 3), high, p.folder, sourceName, average, maximum, progress, context, logPath));
}

// The low-resolution build most tests share.
CqvICCProfile& lowProfile()
{
    // Built once on first use and then shared, so a test must leave it as it found it; a change
    // would show up in whichever test runs next.
    static std::unique_ptr<CqvICCProfile> profile = build(false);
    EXPECT_NE(profile, nullptr);
    return *profile;
}

// The array reference accepts just four characters and the terminator, the length of a tag
// signature. An absent tag and an entry of another type both give null.
const CqvICCLut16Entry* lutOf(const CqvICCProfile& profile, const char (&tag)[5])
{
    const CqvICCTag* t = profile.findTag(signature(tag));
    return t ? dynamic_cast<const CqvICCLut16Entry*>(t->getEntry()) : nullptr;
}

std::vector<quint16> gridOf(const CqvICCLut16Entry* lut)
{
    if (!lut) return {};
    // Three inputs with the same number of grid points, so the grid holds points³ nodes times the
    // output channels. The first factor is widened to 64 bits before multiplying.
    const qint64 n = qint64(lut->gridPoints()) * lut->gridPoints() * lut->gridPoints() * lut->outputChannels();
    return std::vector<quint16>(lut->grid(), lut->grid() + n);
}

// 'gamt' at a Lab colour: its grid evaluated on the version 2 Lab code.
double gamutValue(const CqvICCProfile& profile, const double* lab)
{
    const CqvICCLut16Entry* lut = lutOf(profile, "gamt");
    // In the version 2 code L 100 is 0xFF00, so the full code 0xFFFF stands for 100 * 65535 /
    // 65280 = 100.390625. For a and b, zero is 0x8000: 128 / 255.99609375 gives 32768 / 65535.
    const double in[3] = {lab[0] / 100.390625, (lab[1] + 128.0) / 255.99609375, (lab[2] + 128.0) / 255.99609375};
    // Stays at -1 when the tag is missing, so the caller's comparison with 0 or 1 fails too.
    double out = -1;
    EXPECT_TRUE(lut && lut->evaluate(in, &out, nullptr, nullptr, nullptr, nullptr));
    return out;
}

// Mean and maximum of ΔE*ab over a run of colour pairs.
struct SqvDeltaE
{
    // For two Lab triples the Euclidean distance is ΔE*ab itself. An empty run has mean 0 instead
    // of a division by zero.
    double sum = 0.0;
    double worst = 0.0;
    int count = 0;
    void add(const double* a, const double* b)
    {
        const double dE = NqvNumerics::distance(a, b);
        sum += dE;
        worst = std::max(worst, dE);
        ++count;
    }
    double mean() const { return count ? sum / count : 0.0; }
};

// A file that ends in a newline yields an empty last string, which the line counts below include.
// A file that cannot be opened gives an empty list.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
}

// The positions matter as well as the order: the high-resolution test reaches the six colour
// tables as tags 4 to 9.
const QList<quint32> kTagOrder = {signature("cprt"), signature("desc"), signature("bkpt"), signature("wtpt"),
    signature("A2B0"), signature("A2B1"), signature("A2B2"), signature("B2A0"), signature("B2A1"),
    signature("B2A2"), signature("gamt")};

QList<quint32> tagsOf(const CqvICCProfile& profile)
{
    QList<quint32> tags;
    for (int k = 0; k < profile.tagCount(); ++k) tags << profile.tagAt(k)->signature();
    return tags;
}
} // namespace

TEST(ICCPrinterProfile, HighResolutionJudgedByLittleCms)
{
    double average = -1, maximum = -1;
    auto built = build(true, QStringLiteral("WideGamutRGB.icc"), &average, &maximum);
    ASSERT_NE(built, nullptr);
    EXPECT_LT(average, 1.5);
    EXPECT_GE(maximum, average);
    EXPECT_EQ(tagsOf(*built), kTagOrder);
    // The encoded length of a 16-bit table follows from its grid points, channels and curve
    // lengths, so a change to any of them shows here.
    for (int k = 4; k < 10; ++k) EXPECT_EQ(built->tagAt(k)->getEntry()->length(), 118378) << k;
    EXPECT_EQ(built->findTag(signature("gamt"))->getEntry()->length(), 33350);

    // Little CMS gets the serialised bytes, not our object, so header, tag table and offsets are
    // judged along with the colours.
    const QByteArray bytes = bytesOf(*built);
    SqvLcms ours(bytes);
    ASSERT_NE(ours.handle, nullptr);
    EXPECT_EQ(cmsGetDeviceClass(ours.handle), cmsSigOutputClass);
    EXPECT_EQ(cmsGetColorSpace(ours.handle), cmsSigRgbData);
    EXPECT_EQ(cmsGetPCS(ours.handle), cmsSigLabData);
    ASSERT_EQ(cmsGetTagCount(ours.handle), 11);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(quint32(cmsGetTagSignature(ours.handle, cmsUInt32Number(k))), kTagOrder[k]);

    // Held-out device colours: our A2B1 against the printer's own relative Lab.
    SqvLcms truth(printer().profile);
    // The relative intent scales each profile's own paper to L 100, so both Lab values can be
    // compared directly. In our profile it selects A2B1, and B2A1 in the other direction.
    SqvLcmsTransform truthLab(truth.handle, true, INTENT_RELATIVE_COLORIMETRIC);
    SqvLcmsTransform oursLab(ours.handle, true, INTENT_RELATIVE_COLORIMETRIC);
    SqvLcmsTransform oursRgb(ours.handle, false, INTENT_RELATIVE_COLORIMETRIC);
    CqvRandomGenerator random;
    SqvDeltaE fit, trip;
    for (int i = 0; i < 500; ++i) {
        // Random triples fall between the patches and the grid nodes, so this judges the
        // interpolation and not merely the stored points.
        const double rgb[3] = {random.randomBetween(0, 1), random.randomBetween(0, 1), random.randomBetween(0, 1)};
        double expected[3], actual[3];
        truthLab.run(rgb, expected);
        oursLab.run(rgb, actual);
        fit.add(expected, actual);
        // The printer's colours are in gamut by construction: Lab → B2A1 → A2B1 → Lab.
        double device[3], back[3];
        // The input is the printer's true Lab, not our own A2B1 result, so the error of the round
        // trip contains that of both tables.
        oursRgb.run(expected, device);
        oursLab.run(device, back);
        trip.add(expected, back);
    }
    EXPECT_LT(fit.mean(), 1.0);
    EXPECT_LT(fit.worst, 3.0);
    EXPECT_LT(trip.mean(), 1.0);
    EXPECT_LT(trip.worst, 3.0);

    // 'gamt': greys inside, the green primary at twice its chroma outside.
    for (double l = 30; l <= 85; l += 5) {
        const double grey[3] = {l, 0, 0};
        EXPECT_EQ(gamutValue(*built, grey), 0.0) << l;
    }
    const double greenDevice[3] = {0, 1, 0};
    double green[3];
    truthLab.run(greenDevice, green);
    // Doubling a and b keeps lightness and hue and doubles the chroma, which puts the colour well
    // beyond the printer's strongest green.
    const double outside[3] = {green[0], 2 * green[1], 2 * green[2]};
    EXPECT_EQ(gamutValue(*built, outside), 1.0);
}

TEST(ICCPrinterProfile, LowResolutionSizesAndNoMappingWithoutSource)
{
    CqvICCProfile& low = lowProfile();
    EXPECT_EQ(tagsOf(low), kTagOrder);
    EXPECT_EQ(low.findTag(signature("A2B1"))->getEntry()->length(), 41818);
    EXPECT_EQ(low.findTag(signature("B2A0"))->getEntry()->length(), 41818);
    EXPECT_EQ(low.findTag(signature("gamt"))->getEntry()->length(), 11926);
    // The intents differ in the Lab-to-device direction; the device-to-Lab grid is one and the
    // same for all three.
    EXPECT_EQ(gridOf(lutOf(low, "A2B0")), gridOf(lutOf(low, "A2B1")));
    EXPECT_EQ(gridOf(lutOf(low, "A2B0")), gridOf(lutOf(low, "A2B2")));
    // The mappings move colours: the perceptual table differs from the colorimetric one.
    EXPECT_NE(gridOf(lutOf(low, "B2A0")), gridOf(lutOf(low, "B2A1")));
    EXPECT_EQ(low.getCopyright(), QString::fromLatin1(CqvICCProfile::copyrightNotice()));

    // There are two ways to have no source: a folder without a file name, and a file name without
    // a folder. Both must succeed and leave out the gamut mapping, unlike a source that is named
    // but unreadable.
    for (const QString& name : {QString(), QStringLiteral("WideGamutRGB.icc")}) {
        const QString folder = name.isEmpty() ? printer().folder : QString();
        const SqvPrinter& p = printer();
        std::unique_ptr<CqvICCProfile> plain(CqvICCProfile::newPrinterProfile("plain", p.rgb.data(), p.lab.data(),
            patchCount(), false, folder, name, nullptr, nullptr, nullptr, nullptr, nullptr));
        ASSERT_NE(plain, nullptr) << name.toStdString();
        // With nothing to map, perceptual and saturation fall back to the colorimetric grid.
        EXPECT_EQ(gridOf(lutOf(*plain, "B2A0")), gridOf(lutOf(*plain, "B2A1")));
        EXPECT_EQ(gridOf(lutOf(*plain, "B2A2")), gridOf(lutOf(*plain, "B2A1")));
        // The source changes the mappings only, never the fitted device-to-Lab table.
        EXPECT_EQ(gridOf(lutOf(*plain, "A2B1")), gridOf(lutOf(low, "A2B1")));
        const std::vector<quint16> gamut = gridOf(lutOf(*plain, "gamt"));
        // An empty grid would let the loop below pass without checking a single value.
        ASSERT_FALSE(gamut.empty());
        for (const quint16 v : gamut) ASSERT_EQ(v, 0);
    }
}

TEST(ICCPrinterProfile, SourceWithoutGamutFailsWithNull)
{
    // The file exists but holds no profile, while missing.icc is not there at all. Both must stop
    // the build rather than quietly drop the mapping. The separate name leaves the good source in
    // the shared folder untouched.
    ASSERT_TRUE(NqvTestEnv::writeFile(printer().folder + QStringLiteral("broken.icc"), QByteArray(200, 'x')));
    for (const QString& name : {QStringLiteral("broken.icc"), QStringLiteral("missing.icc")})
        EXPECT_EQ(build(false, name), nullptr) << name.toStdString();
}

TEST(ICCPrinterProfile, BuildsAreIdenticalAlsoOnTwoThreads)
{
    // Taken before the threads start, which also finishes the shared static data; from then on the
    // threads just read it.
    const QByteArray reference = bytesOf(lowProfile());
    std::unique_ptr<CqvICCProfile> first, second;
    std::thread a([&] { first = build(false); });
    std::thread b([&] { second = build(false); });
    // Both joins must come before the pointers are read, since each thread assigns its result to a
    // variable of this function.
    a.join();
    b.join();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The header's creation date (bytes 24..35) is the only difference allowed.
    auto withoutDate = [](QByteArray bytes) { return bytes.replace(24, 12, QByteArray(12, '\0')); };
    EXPECT_EQ(withoutDate(bytesOf(*first)), withoutDate(reference));
    EXPECT_EQ(withoutDate(bytesOf(*second)), withoutDate(reference));
}

namespace {
// What the callback saw: overall[k] and texts[k] belong to the same call. A negative cancelAfter
// lets the build run to its end.
struct SqvProgressLog
{
    std::vector<double> overall;
    std::vector<QString> texts;
    int cancelAfter = -1;
};

// Returning true asks the builder to stop. The call is stored first, so with cancelAfter 0 the
// first call makes the size 1, and 1 > 0 cancels at once.
bool recordProgress(void* context, double overall, const QString& text)
{
    auto* log = static_cast<SqvProgressLog*>(context);
    log->overall.push_back(overall);
    log->texts.push_back(text);
    return log->cancelAfter >= 0 && int(log->overall.size()) > log->cancelAfter;
}
} // namespace

TEST(ICCPrinterProfile, ProgressPhasesRepeatsAndCancel)
{
    // Directly: the range of a phase, the repeat filter and an unknown phase.
    SqvProgressLog direct;
    // Four calls must leave three entries. The second repeats value and text and is swallowed; the
    // last has the same value 0.5 as the third but another text, so it passes. Phase 8 starts at
    // 0.25 and phase 9 at 0.5, while the unknown phase 11 hands its value through with an empty
    // text.
    NqvPrinterProfile::SqvProgressContext context;
    context.callback = recordProgress;
    context.context = &direct;
    context.phase = 8;
    EXPECT_EQ(NqvPrinterProfile::reportProfileProgress(&context, 0.0), 0);
    EXPECT_EQ(NqvPrinterProfile::reportProfileProgress(&context, 0.0), 0);
    context.phase = 9;
    EXPECT_EQ(NqvPrinterProfile::reportProfileProgress(&context, 0.0), 0);
    context.phase = 11;
    EXPECT_EQ(NqvPrinterProfile::reportProfileProgress(&context, 0.5), 0);
    ASSERT_EQ(direct.overall.size(), 3u);
    EXPECT_DOUBLE_EQ(direct.overall[0], 0.25);
    EXPECT_EQ(direct.texts[0], QStringLiteral("Create B2A0"));
    EXPECT_DOUBLE_EQ(direct.overall[1], 0.5);
    EXPECT_EQ(direct.texts[1], QStringLiteral("Create B2A1"));
    EXPECT_DOUBLE_EQ(direct.overall[2], 0.5);
    EXPECT_EQ(direct.texts[2], QString());

    // A whole build: every phase in order, overall never going back, no pair twice in a row.
    SqvProgressLog whole;
    ASSERT_NE(build(false, QStringLiteral("WideGamutRGB.icc"), nullptr, nullptr, recordProgress, &whole), nullptr);
    const QStringList phases = {QStringLiteral("Fit data"), QStringLiteral("Adapt data"),
        QStringLiteral("Correct white"), QStringLiteral("Create gamut: source"),
        QStringLiteral("Create gamut: printer"), QStringLiteral("Gamut mapping: perceptual"),
        QStringLiteral("Gamut mapping: saturation"), QStringLiteral("Create A2B"), QStringLiteral("Create B2A0"),
        QStringLiteral("Create B2A1"), QStringLiteral("Create B2A2")};
    int phase = 0;
    for (size_t k = 0; k < whole.texts.size(); ++k) {
        // A change of text may advance by one phase at most, so a skipped or repeated phase fails
        // on the comparison. The bounds check has to precede the lookup in the list.
        if (whole.texts[k] != phases[phase]) {
            ++phase;
            ASSERT_LT(phase, phases.size());
            ASSERT_EQ(whole.texts[k], phases[phase]) << k;
            if (phase == 8) EXPECT_DOUBLE_EQ(whole.overall[k], 0.25);
        }
        if (k > 0) {
            // The small allowance is for rounding where one phase's end meets the next one's
            // start.
            EXPECT_GE(whole.overall[k], whole.overall[k - 1] - 1e-12) << k;
            EXPECT_FALSE(whole.texts[k] == whole.texts[k - 1] && whole.overall[k] == whole.overall[k - 1]) << k;
        }
    }
    // Index 10 is the last of the eleven texts, and since the loop advances singly, reaching it
    // proves that none was left out.
    EXPECT_EQ(phase, 10);
    EXPECT_DOUBLE_EQ(whole.overall.back(), 1.0);

    // A cancel in the first phase: null, and the callback is not called again.
    SqvProgressLog cancelled;
    cancelled.cancelAfter = 0;
    EXPECT_EQ(build(false, QStringLiteral("WideGamutRGB.icc"), nullptr, nullptr, recordProgress, &cancelled), nullptr);
    ASSERT_EQ(cancelled.texts.size(), 1u);
    EXPECT_EQ(cancelled.texts[0], QStringLiteral("Fit data"));
}

TEST(ICCPrinterProfile, LogLinesAndDroppedPatches)
{
    // Three patches with L = 0: logged, neither fitted nor compared.
    std::vector<double> rgb = printer().rgb, lab = printer().lab;
    for (int k = 0; k < 3; ++k) {
        // The a values 0, 5 and 10 tell the three apart in the log; L is what makes the builder
        // drop them.
        const double device[3] = {0.1 * k, 0.2, 0.3}, dark[3] = {0.0, 5.0 * k, -3.0};
        rgb.insert(rgb.end(), device, device + 3);
        lab.insert(lab.end(), dark, dark + 3);
    }
    const QString logName = QStringLiteral("printerLog_%1.txt").arg(QString::number(quintptr(&rgb)));
    // The data folder is named with the "file:" prefix; the log must land in the folder itself, not in
    // a "file:" folder below the working directory.
    const QString dataFolder = plainFilePath(NqvSystem::getUserDataFolder());
    ASSERT_TRUE(QFileInfo(dataFolder).isAbsolute());
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    const QString logPath = QDir(dataFolder).filePath(logName);
    // A file left by an earlier run must not pass for the log of this build.
    QFile::remove(logPath);
    double average = -1, maximum = -1;
    // The bare file name is passed, so the builder has to place it in the data folder by itself.
    // The temporary UTF-8 bytes live until the full expression ends, which covers the whole build.
    auto built = build(false, QStringLiteral("WideGamutRGB.icc"), &average, &maximum, nullptr, nullptr,
        logName.toUtf8().constData(), &rgb, &lab);
    ASSERT_NE(built, nullptr);

    const QStringList lines = readLines(logPath);
    // With 1,008 patches the size checked below is 2,027 strings. It is asserted because the lines
    // after it index the list without further checks.
    const int n = patchCount();
    // Title, header, all n + 3 patches; title, header, n compared patches, the average; the
    // final newline.
    ASSERT_EQ(lines.size(), 1 + 2 + (n + 3) + 1 + 2 + n + 1 + 1);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("CqvICCProfile::writeRgbLabToLog"));
    EXPECT_EQ(lines[2], QStringLiteral("Index") + QString(3 + 12 + 1 + 9, QLatin1Char(' ')) + QStringLiteral("rgb")
            + QString(1 + 12 + 3 + 12 + 1 + 9, QLatin1Char(' ')) + QStringLiteral("Lab") + QString(13, QLatin1Char(' ')));
    for (int i = 0; i < n + 3; ++i) {
        const QString& line = lines[3 + i];
        EXPECT_EQ(line.size(), 5 + 3 + 12 * 3 + 2 + 3 + 12 * 3 + 2) << line.toStdString();
        EXPECT_EQ(line.left(5).trimmed().toInt(), i + 1);
        EXPECT_EQ(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 7) << line.toStdString();
    }
    // The first added patch, Lab (0, 0, -3), follows the n regular ones: dropped patches are still
    // logged.
    EXPECT_TRUE(lines[3 + n].endsWith(QStringLiteral("0.000000    -3.000000")));
    // The second section starts after three opening lines and n + 3 patches, at index 1014 for
    // 1,008 patches.
    const int check = 3 + n + 3;
    EXPECT_EQ(lines[check], QString());
    EXPECT_EQ(lines[check + 1], QStringLiteral("CqvICCProfile::checkPrinterProfile"));
    EXPECT_EQ(lines[check + 2],
        QStringLiteral("Index   rgb[0..2]                                out_Lab[0..2]                            "
                       "ref_Lab[0..2]                            deltaE"));
    // Eleven fields: the index, three triples and the ΔE, which is therefore field 10. Averaging
    // the printed column must give the returned average; the tolerance covers the rounding to six
    // decimals.
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const QStringList fields = lines[check + 3 + i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), 11) << i;
        EXPECT_EQ(fields[0].toInt(), i + 1);
        EXPECT_EQ(lines[check + 3 + i].size(), 5 + 3 * (3 + 3 * 12 + 2) + 3 + 12) << i;
        sum += fields[10].toDouble();
    }
    EXPECT_NEAR(sum / n, average, 1e-5);
    EXPECT_EQ(lines[check + 3 + n],
        QString::asprintf("avgDeltaE = %lf, maxDeltaE = %lf", average, maximum));
    EXPECT_EQ(lines.last(), QString());
}

TEST(ICCPrinterProfile, CheckWithoutSamplesAndDescription)
{
    const QString logPath = QDir(QDir::tempPath()).filePath(QStringLiteral("emptyCheck.txt"));
    QFile::remove(logPath);
    // Starting from -1 shows that the call writes zeros even though it returns false. The log
    // still gets its title and the closing line, but no column header.
    double average = -1, maximum = -1;
    EXPECT_FALSE(lowProfile().checkPrinterProfile(nullptr, 0, true, &average, &maximum, logPath.toUtf8().constData()));
    EXPECT_EQ(average, 0.0);
    EXPECT_EQ(maximum, 0.0);
    EXPECT_EQ(readLines(logPath), (QStringList {QString(), QStringLiteral("CqvICCProfile::checkPrinterProfile"),
                                      QStringLiteral("avgDeltaE = 0.000000, maxDeltaE = 0.000000"), QString()}));

    // A profile of matrix and curves, and references in XYZ: Little CMS's XYZ of the printer.
    CqvICCProfile matrixProfile(reinterpret_cast<const uchar*>(printer().profile.constData()), printer().profile.size());
    SqvLcms truth(printer().profile);
    cmsHPROFILE xyzSpace = cmsCreateXYZProfile();
    cmsHTRANSFORM toXyz = cmsCreateTransform(truth.handle, TYPE_RGB_DBL, xyzSpace, TYPE_XYZ_DBL,
        INTENT_RELATIVE_COLORIMETRIC, 0);
    ASSERT_NE(toXyz, nullptr);
    std::vector<CqvScatterPoint> samples(27);
    for (int k = 0; k < 27; ++k) {
        // k is read as a three-digit number in base 3 whose digits select 0, 0.5 or 1: k = 14
        // gives (1, 0.5, 0.5).
        NqvNumerics::setVector(samples[size_t(k)].input, (k % 3) / 2.0, (k / 3 % 3) / 2.0, (k / 9) / 2.0);
        cmsDoTransform(toXyz, samples[size_t(k)].input, samples[size_t(k)].output, 1);
    }
    cmsDeleteTransform(toXyz);
    cmsCloseProfile(xyzSpace);
    // The false goes with references in XYZ. Both sides evaluate the same matrix and curves, so
    // just a small numerical difference may remain.
    EXPECT_TRUE(matrixProfile.checkPrinterProfile(samples.data(), 27, false, &average, &maximum, nullptr));
    EXPECT_LT(maximum, 0.05);

    // A UTF-8 name reads back as written where Latin-1 has the character, '?' elsewhere.
    const SqvPrinter& p = printer();
    std::unique_ptr<CqvICCProfile> named(CqvICCProfile::newPrinterProfile(u8"Drucker Ü \u20ac", p.rgb.data(),
        p.lab.data(), patchCount(), false, QString(), QString(), nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getDescription(), QString::fromUtf8(u8"Drucker Ü ?"));

    // Bad input: null without building.
    const double one[3] = {0.5, 0.5, 0.5};
    const double black[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(CqvICCProfile::newPrinterProfile("x", nullptr, one, 1, false, QString(), QString(), nullptr, nullptr,
                  nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(CqvICCProfile::newPrinterProfile("x", one, one, 0, false, QString(), QString(), nullptr, nullptr,
                  nullptr, nullptr, nullptr),
        nullptr);
    // The single patch has L = 0 and is dropped, which leaves nothing to fit; this ends like an
    // empty list.
    EXPECT_EQ(CqvICCProfile::newPrinterProfile("x", one, black, 1, false, QString(), QString(), nullptr, nullptr,
                  nullptr, nullptr, nullptr),
        nullptr);
}

TEST(ICCPrinterProfile, WhiteMapsToDeviceWhite)
{
    // The relative table's white is corrected to D50: Lab (100, 0, 0) goes to device white.
    SqvLcms ours(bytesOf(lowProfile()));
    // The measured paper lies near L 95, so the request for L 100 can be met just because the
    // table is relative to the paper.
    SqvLcmsTransform toRgb(ours.handle, false, INTENT_RELATIVE_COLORIMETRIC);
    const double white[3] = {100, 0, 0};
    double rgb[3];
    toRgb.run(white, rgb);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgb[c], 1.0, 0.01) << c;
}

namespace {
// The printer of the synthetic profile as a function, for the device lookup alone.
void printerFunction(void*, double* lab, const double* rgb)
{
    // The rows sum to the D50 white, so full device values give L 100. At device zero each tone is
    // 0.03, a neutral black at about L 20.
    const double m[9] = {0.3715, 0.3497, 0.2431, 0.2012, 0.6169, 0.1819, 0.0434, 0.1278, 0.6537};
    double t[3], xyz[3];
    for (int c = 0; c < 3; ++c) t[c] = kInkFloor + (1 - kInkFloor) * std::pow(rgb[c], 1.8);
    NqvNumerics::matrixTimesVector(xyz, m, t);
    NqvColorScience::xyzToLab(xyz, lab);
}

// The same printer expressed in appearance coordinates: its Lab goes through XYZ into the model,
// which arrives as the untyped context pointer.
void printerAppearance(void* model, double* jab, const double* rgb)
{
    double lab[3], xyz[3];
    printerFunction(nullptr, lab, rgb);
    NqvColorScience::labToXyz(lab, xyz);
    static_cast<const CqvColourAppearance*>(model)->fromXyz(xyz, jab);
}
} // namespace

TEST(ICCPrinterProfile, DeviceLookupNearestSolutionAndClipBlend)
{
    const int resolution[3] = {17, 17, 17};
    CqvColourAppearance model;
    // Both tables span the same device grid and differ in the output space alone, so a device
    // triple means the same in either.
    CqvDataInterpolator relative(3, 3), appearance(3, 3);
    ASSERT_TRUE(relative.setFromFunction(0, nullptr, printerFunction, nullptr, nullptr, resolution, nullptr, nullptr));
    ASSERT_TRUE(
        appearance.setFromFunction(0, &model, printerAppearance, nullptr, nullptr, resolution, nullptr, nullptr));
    // The context merely points at the tables and the model, which have to outlive its use.
    NqvPrinterProfile::SqvDeviceContext context;
    context.relative = &relative;
    context.appearance = &appearance;
    context.clipModel = &model;
    context.intent = 1;

    // Inside: an exact solution.
    const double device[3] = {0.3, 0.6, 0.8};
    // The target is taken from the table itself, so an exact solution exists. The comparison is
    // made in Lab, since what counts is the colour reached and not the device triple that was
    // started from.
    double target[3], rgb[3], reached[3];
    relative.interpolate(device, target);
    NqvPrinterProfile::pcsToDeviceForIntent(&context, target, rgb);
    relative.interpolate(rgb, reached);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(reached[c], target[c], 1e-6) << c;

    // Far outside: the appearance-space solution alone.
    const double outside[3] = {50.0, 120.0, -20.0};
    double xyz[3], jab[3];
    NqvColorScience::labToXyz(outside, xyz);
    model.fromXyz(xyz, jab);
    CqvScatterPoint clipped[1] = {};
    // The lookup works in place: output goes in as the wanted colour and comes back as the one
    // reached, with the device values in input. The distance of at least 4 checked below confirms
    // that the colour lies far enough out for the appearance solution to stand alone.
    NqvNumerics::copyVector(clipped[0].output, jab);
    ASSERT_EQ(appearance.reverseInterpolate(9, 1, clipped) & 0x7fff, 1);
    ASSERT_GE(NqvNumerics::distance(jab, clipped[0].output), 4.0);
    NqvPrinterProfile::pcsToDeviceForIntent(&context, outside, rgb);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(rgb[c], clipped[0].input[c]) << c;

    // Without the appearance models a clipped colour keeps the Lab solution.
    context.clipModel = nullptr;
    // Room for four solutions, with the wanted colour in the first slot; the expected device
    // values are read from that slot too.
    CqvScatterPoint lab[4] = {};
    NqvNumerics::copyVector(lab[0].output, outside);
    ASSERT_TRUE(relative.reverseInterpolate(8, 4, lab) & 0x8000);
    NqvPrinterProfile::pcsToDeviceForIntent(&context, outside, rgb);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(rgb[c], lab[0].input[c]) << c;
}
