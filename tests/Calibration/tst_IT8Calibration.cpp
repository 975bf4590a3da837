// The scanner profile from an IT8 measurement, judged by Little CMS, iccdump and colprof.
#include "Calibration/qvIT8Calibration.h"

#include "Base/qvSystem.h"
#include "Colour/qvColorScience.h"
#include "Options/qvFilterOptions.h"

#include "qvCalibrationTestData.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdio>

using namespace NqvCalibrationTestData;

namespace {
// The patch means are linear, while the profile's device values carry gamma 2.2. deviceOf
// therefore raises a mean to 1.0 / 2.2, about 0.4545, and a mean of 0.5 becomes about 0.73.
constexpr double kBitmapGamma = 1.0;
constexpr double kProfileGamma = 2.2;

// Ties the profile handle to a scope, so a failed ASSERT that leaves the test early still closes
// the file.
struct LcmsProfile
{
    // The encoded path is a temporary that lives until the end of the full expression, long enough
    // for the call that reads its characters. A file that cannot be opened leaves the handle null,
    // and the users test for that.
    explicit LcmsProfile(const QString& path) : handle(cmsOpenProfileFromFile(QFile::encodeName(path).constData(), "r")) {}
    ~LcmsProfile()
    {
        if (handle) cmsCloseProfile(handle);
    }
    cmsHPROFILE handle;
};

// Device values (after the profile's gamma) into L*a*b* through a profile, by Little CMS.
std::vector<std::array<double, 3>> labByLcms(const QString& path, const std::vector<std::array<double, 3>>& device)
{
    // Stays empty when the profile cannot be opened or no transform can be built. Otherwise it
    // holds one result per device value in the same order, so a caller can detect failure by
    // comparing sizes.
    std::vector<std::array<double, 3>> result;
    LcmsProfile profile(path);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // The double formats take RGB as 0..1 and give L*a*b* in its real units, without integer
    // rounding. NOOPTIMIZE keeps Little CMS from replacing the profile's own steps with a
    // precomputed approximation, which would add its own error to the comparison.
    cmsHTRANSFORM transform = profile.handle
        ? cmsCreateTransform(profile.handle, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE)
        : nullptr;
    if (transform) {
        for (const auto& d : device) {
            const double in[3] = {d[0], d[1], d[2]};
            cmsCIELab out;
            cmsDoTransform(transform, in, &out, 1);
            result.push_back({out.L, out.a, out.b});
        }
        cmsDeleteTransform(transform);
    }
    cmsCloseProfile(lab);
    return result;
}

// Reads the first three values, so a mean must hold at least three. The result is what the profile
// expects as input: a mean of 0.2 gives about 0.48.
std::array<double, 3> deviceOf(const std::vector<double>& mean)
{
    std::array<double, 3> d;
    for (int k = 0; k < 3; ++k) d[size_t(k)] = std::pow(mean[size_t(k)], kBitmapGamma / kProfileGamma);
    return d;
}

// Goes through the vector form so that both forms share one exponent.
std::array<double, 3> deviceOf(const std::array<double, 3>& mean)
{
    return deviceOf(std::vector<double>(mean.begin(), mean.end()));
}

// Compares a[i] with b[i], so both lists must be in the same order and b at least as long as a.
// Distances of 1, 2 and 6 give a mean of 3 and a maximum of 6.
std::pair<double, double> meanAndMax(const std::vector<std::array<double, 3>>& a, const std::vector<std::array<double, 3>>& b)
{
    double sum = 0.0, worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = NqvColorScience::deltaE76(a[i].data(), b[i].data());
        sum += d;
        worst = std::max(worst, d);
    }
    // An empty list gives 0 instead of a division by zero.
    return {a.empty() ? 0.0 : sum / double(a.size()), worst};
}

// The same patches as argyll's input: device RGB 0..100 and XYZ 0..100.
bool writeTi3(const QString& path, const CqvReferenceMap& reference, const CqvPatchValueMap& means)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // The stream is declared after the file and is therefore destroyed first, which flushes its
    // buffer while the file is still open.
    QTextStream out(&file);
    // The seven fields are the sample number, three device values and three XYZ values. Each data
    // row below must write them in this order.
    out << "CTI3\n\nDESCRIPTOR \"synthetic scanner\"\nORIGINATOR \"test\"\nDEVICE_CLASS \"INPUT\"\n"
           "COLOR_REP \"XYZ_RGB\"\n\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
           "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z\nEND_DATA_FORMAT\n\n";
    // The announced number of sets comes from the same map as the rows, so the two agree.
    out << "NUMBER_OF_SETS " << reference.size() << "\nBEGIN_DATA\n";
    int n = 1;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        // Uses the same conversion as the Little CMS comparison, so both profiles are judged on
        // the same device values. Here they are scaled by 100: 0.73 is written as 73.
        const std::array<double, 3> d = deviceOf(means[it.key()]);
        out << n++ << ' ' << 100 * d[0] << ' ' << 100 * d[1] << ' ' << 100 * d[2] << ' ' << it.value().xyz()[0] << ' '
            << it.value().xyz()[1] << ' ' << it.value().xyz()[2] << '\n';
    }
    out << "END_DATA\n";
    return true;
}

class IT8Calibration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mode lives in the one shared options object. It is set before the test data is built
        // and put back to 0 in TearDown, or later tests would run with it.
        CqvFilterOptions::instance().setIT8CalibrationMode(1);
        standardTarget(reference, means, deviations, &heldOut);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // these sizes. TearDown still runs.
        ASSERT_EQ(reference.size(), 288);
        ASSERT_EQ(heldOut.size(), 500u);
    }
    void TearDown() override { CqvFilterOptions::instance().setIT8CalibrationMode(0); }

    CqvReferenceMap reference;
    CqvPatchValueMap means, deviations;
    std::vector<std::array<double, 3>> heldOut;
};
} // namespace

TEST_F(IT8Calibration, scannerProfileIsReadByOutsideToolsAndRatedLikeLittleCms)
{
    CqvIT8Calibration calibration(nullptr);
    ASSERT_TRUE(calibration.createICC(reference, means, deviations, kBitmapGamma, kProfileGamma));
    const std::pair<double, int> rating = calibration.averageDeltaE();
    // The second value is the number of patches rated. It equals the size of the whole reference,
    // although isLeftOutOfFit marks some patches of target type 1, such as Z0.
    EXPECT_EQ(rating.second, 288);

    // The directory is declared before the profile handle below, so the handle is closed before
    // the directory and its files are removed.
    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.icc");
    CqvICCProfile written = calibration.profile();
    ASSERT_TRUE(written.toDisk(ours));

    if (NqvTestEnv::hasTool("iccdump")) {
        int status = 0;
        const QString dump = NqvTestEnv::toolOutput("iccdump", {"-v", "3", ours}, &status);
        EXPECT_EQ(status, 0);
        // The exit status alone is not enough, because a tool can print a warning and still end
        // with 0. The first 2000 characters of the dump go into the failure message.
        EXPECT_FALSE(dump.contains("Warning", Qt::CaseInsensitive)) << dump.left(2000).toStdString();
        EXPECT_FALSE(dump.contains("Error", Qt::CaseInsensitive)) << dump.left(2000).toStdString();
        EXPECT_TRUE(dump.contains("A2B0")) << dump.left(2000).toStdString();
    }

    LcmsProfile profile(ours);
    ASSERT_NE(profile.handle, nullptr);
    EXPECT_EQ(cmsGetDeviceClass(profile.handle), cmsSigInputClass);
    EXPECT_EQ(cmsGetColorSpace(profile.handle), cmsSigRgbData);
    EXPECT_EQ(cmsGetPCS(profile.handle), cmsSigXYZData);
    // The three rendering intents share one table. The second and third tags must be links to the
    // first data, not copies of it.
    EXPECT_EQ(cmsTagLinkedTo(profile.handle, cmsSigAToB1Tag), cmsSigAToB0Tag);
    // Little CMS names the first earlier tag with the same data.
    EXPECT_TRUE(cmsTagLinkedTo(profile.handle, cmsSigAToB2Tag) == cmsSigAToB0Tag
        || cmsTagLinkedTo(profile.handle, cmsSigAToB2Tag) == cmsSigAToB1Tag);

    // The rating over the reference patches, as Little CMS computes it from the same file.
    std::vector<std::array<double, 3>> device, expected;
    // Both lists are filled in one pass over the reference, which keeps device[i] and expected[i]
    // on the same patch.
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        device.push_back(deviceOf(means[it.key()]));
        expected.push_back({it.value().lab()[0], it.value().lab()[1], it.value().lab()[2]});
    }
    const auto byLcms = labByLcms(ours, device);
    // meanAndMax takes its length from the first list, so an empty result would give a mean of 0.
    // This check stops the test before that.
    ASSERT_EQ(byLcms.size(), device.size());
    // The calibration computes its rating from its own model, Little CMS from the written file. A
    // difference above 0.1 means that the file does not hold what was rated.
    EXPECT_NEAR(rating.first, meanAndMax(byLcms, expected).first, 0.1);

    // 500 surface colours the fit never saw.
    std::vector<std::array<double, 3>> heldDevice;
    // Each held-out colour goes through the simulated scanner and then through the gamma, the same
    // path as the patch means. The original L*a*b* values then serve as the expected result.
    for (const auto& lab : heldOut) heldDevice.push_back(deviceOf(scannerResponse(lab)));
    const auto oursHeld = meanAndMax(labByLcms(ours, heldDevice), heldOut);
    std::printf("held-out dE76, ours: mean %.3f max %.3f (reference patches %.3f)\n", oursHeld.first, oursHeld.second,
        rating.first);
    EXPECT_LT(oursHeld.first, 3.0);
    if (NqvTestEnv::hasTool("colprof")) {
        // colprof takes a base name without extension and reads peer.ti3 from it, so the file must
        // have exactly this name.
        ASSERT_TRUE(writeTi3(dir.filePath("peer.ti3"), reference, means));
        int status = -1;
        // colprof takes two minutes or more on a loaded machine: give it most of the test's time.
        const QString log = NqvTestEnv::toolOutput(
            "colprof", {"-qm", "-ax", "-ua", "-O", dir.filePath("peer.icc"), dir.filePath("peer")}, &status, 540000);
        ASSERT_EQ(status, 0) << log.toStdString();
        // Same device values and same expected colours as for our profile. An unreadable peer
        // profile would give a mean of 0, and the comparison at the end would fail rather than
        // pass.
        const auto peerHeld = meanAndMax(labByLcms(dir.filePath("peer.icc"), heldDevice), heldOut);
        std::printf("held-out dE76, colprof: mean %.3f max %.3f\n", peerHeld.first, peerHeld.second);
        // The properties go into GoogleTest's report, where both means can be followed even when
        // the test passes.
        RecordProperty("oursMean", std::to_string(oursHeld.first));
        RecordProperty("colprofMean", std::to_string(peerHeld.first));
        EXPECT_LE(oursHeld.first, peerHeld.first);
    }
}

TEST_F(IT8Calibration, weightsGridPointsAndGammas)
{
    // A flat patch caps each channel at 1000; deviations of 0.01 give 100 each.
    EXPECT_NEAR(CqvIT8Calibration::sampleWeight({0.0, 0.0, 0.0}), 41.618, 0.001);
    // The weight is the fourth root of the summed squares. Three times 100 squared is 30000, and
    // its fourth root is 13.161; with the cap of 1000 per channel it is the fourth root of
    // 3000000, or 41.618.
    EXPECT_NEAR(CqvIT8Calibration::sampleWeight({0.01, 0.01, 0.01}), 13.161, 0.001);
    // 1 / 0.0009 is about 1111 and is cut to 1000, so the result equals that of a flat patch.
    EXPECT_NEAR(CqvIT8Calibration::sampleWeight({0.0009, 0.001, 0.001}), std::pow(3e6, 0.25), 0.001);

    CqvIT8Calibration calibration(nullptr);
    ASSERT_TRUE(calibration.createICC(reference, means, deviations, kBitmapGamma, kProfileGamma));
    double xyz[3];
    const double black[3] = {0, 0, 0};
    // Black has no direction to move along, so it is a case of its own and must give exactly zero.
    calibration.lutGridValue(black, xyz);
    EXPECT_EQ(xyz[0] + xyz[1] + xyz[2], 0.0);
    // (1/32, 0, 0) is read at the dark length along its ray and scaled by the tone curve.
    const double dark[3] = {1.0 / 32, 0, 0}, pushed[3] = {0.3121875, 0, 0};
    double atPushed[3];
    calibration.lutGridValue(dark, xyz);
    calibration.evaluateModel(pushed, atPushed);
    // The length grows from 0.03125 to 0.3121875, and 0.03125 / 0.3121875 is 0.1001001. Raised to
    // 2.2 this is about 0.0063, the factor that brings the model's value back down to the dark
    // point.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(xyz[c], atPushed[c] * std::pow(0.1001001, kProfileGamma), 1e-9);
    // Beyond the dark length the grid is the model itself.
    const double grey[3] = {0.5, 0.5, 0.5};
    double direct[3];
    calibration.lutGridValue(grey, xyz);
    calibration.evaluateModel(grey, direct);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(xyz[c], direct[c]);

    // Equal gammas fit on the means themselves; the rating reads them with exponent 1.
    CqvPatchValueMap powered = means;
    // Raising the means to 1 / 2.2 in advance gives the values that the first calibration reaches
    // through its gammas. With 2.2 for both, the exponent is 1, so the two ratings must nearly
    // agree.
    for (std::vector<double>& m : powered)
        for (double& v : m) v = std::pow(v, 1.0 / kProfileGamma);
    CqvIT8Calibration same(nullptr);
    ASSERT_TRUE(same.createICC(reference, powered, deviations, 2.2, 2.2));
    const double rated = same.averageDeltaE().first;
    EXPECT_NEAR(rated, calibration.averageDeltaE().first, 0.05);

    // A gamma that is no positive number gives exponent 1 and one log line, never NaN.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        // A new capture for each value makes the expected count of one line apply to that value
        // alone.
        CqvLogCapture log;
        CqvIT8Calibration odd(nullptr);
        EXPECT_TRUE(odd.createICC(reference, powered, deviations, bad, 2.2)) << bad;
        EXPECT_EQ(log.lines().filter("unusable gamma").size(), 1) << bad;
        EXPECT_TRUE(std::isfinite(odd.averageDeltaE().first)) << bad;
    }
}

TEST_F(IT8Calibration, patchesOfTheFitAndFailures)
{
    struct Case { int type; CqvPatchKey key; bool out; };
    // The rows sit on both sides of each limit: Z18 is kept and Z19 left out, J67 kept and J68
    // left out, T31 left out and T32 kept. The type matters as well, since Z0 is left out for type
    // 1 and kept for type 0.
    const Case cases[] = {
        {1, {'Z', 0}, true}, {1, {'Z', 1}, false}, {1, {'Z', 18}, false}, {1, {'Z', 19}, true}, {1, {'Z', 23}, true},
        {1, {'A', 1}, false}, {2, {'T', 31}, true}, {2, {'X', 34}, true}, {2, {'S', 31}, false}, {2, {'T', 32}, false},
        {3, {'G', 49}, true}, {3, {'G', 51}, false}, {3, {'J', 67}, false}, {3, {'J', 68}, true}, {3, {'J', 72}, true},
        {0, {'Z', 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CqvIT8Calibration::isLeftOutOfFit(c.key, c.type), c.out)
            << c.type << " " << char(c.key.first) << c.key.second;

    CqvIT8Calibration calibration(nullptr);
    // Nothing has been created yet, so there is no profile to save.
    EXPECT_FALSE(calibration.saveICC("none.icc", false));
    EXPECT_FALSE(calibration.createICC({}, means, deviations, 1.0, 2.2));
    EXPECT_FALSE(calibration.createICC(reference, {}, deviations, 1.0, 2.2));
    // Failed attempts leave the rating at a mean of 0 over 0 patches.
    EXPECT_EQ(calibration.averageDeltaE(), std::make_pair(0.0, 0));
    // Lists of other than three values are no samples: without any, the fit fails.
    CqvPatchValueMap short_ = means;
    for (std::vector<double>& m : short_) m.resize(2);
    EXPECT_FALSE(calibration.createICC(reference, short_, deviations, 1.0, 2.2));
    EXPECT_EQ(calibration.averageDeltaE().second, 0);
}

TEST_F(IT8Calibration, saveDialogNameRules)
{
    CqvIT8Calibration calibration(nullptr);
    ASSERT_TRUE(calibration.createICC(reference, means, deviations, kBitmapGamma, kProfileGamma));
    QTemporaryDir dir;
    // Drops the five characters of the "file:" prefix to get a plain path. The expected profile
    // name further down puts the prefix back.
    const QString colourFolder = NqvSystem::getColorDirectory().mid(5);

    // The number sign goes, while the space before it stays. The next two names show that
    // brackets, plus, minus, underscore and spaces are kept, and that the umlaut, slash, asterisk
    // and question mark are removed.
    EXPECT_EQ(CqvIT8Calibration::cleanedFileName("My Profile #1.icc"), "My Profile 1.icc");
    EXPECT_EQ(CqvIT8Calibration::cleanedFileName("a_b(c)+d-e f.icm"), "a_b(c)+d-e f.icm");
    EXPECT_EQ(CqvIT8Calibration::cleanedFileName("ü/x*?.icc"), "x.icc");
    {
        // The number sign is removed after the user agrees.
        CqvDialogAnswers answers({CqvDialogAnswers::chooseFile(dir.filePath("My Profile #1.icc")),
            CqvDialogAnswers::clickButton("Yes")});
        EXPECT_TRUE(calibration.saveICC("Scanner.icc", true));
        EXPECT_EQ(calibration.getProfileName().toStdString(), ("file:" + dir.filePath("My Profile 1.icc")).toStdString());
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("My Profile 1.icc")));
        // The description inside the profile follows the cleaned file name without its extension,
        // not the name the user typed.
        EXPECT_EQ(calibration.profile().getDescription(), "My Profile 1");
        // The first entry is the file dialog, the second the question about the characters. An
        // extra or missing dialog changes the count.
        ASSERT_EQ(answers.seen.size(), 2);
        EXPECT_TRUE(answers.seen[1].contains("The result would be \"My Profile 1.icc\"")) << answers.seen[1].toStdString();
    }
    {
        // 41 characters are refused with the message and the dialog opens again; then cancel.
        const QString longName = QString(37, 'a') + ".icc";
        CqvLogCapture log;
        CqvDialogAnswers answers({CqvDialogAnswers::chooseFile(dir.filePath(longName)),
            CqvDialogAnswers::clickButton("OK"), CqvDialogAnswers::cancel()});
        EXPECT_FALSE(calibration.saveICC("Scanner.icc", true));
        // File dialog, length message, and the file dialog again. The last one is cancelled, which
        // ends the save with false and the log line below.
        ASSERT_EQ(answers.seen.size(), 3);
        EXPECT_TRUE(answers.seen[1].contains("has a length of 41 characters")) << answers.seen[1].toStdString();
        EXPECT_TRUE(log.text().contains("ICC: Empty file path"));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(longName)));
    }
    {
        // "No" to the character question, then cancel: false.
        CqvDialogAnswers answers({CqvDialogAnswers::chooseFile(dir.filePath("bad#.icc")),
            CqvDialogAnswers::clickButton("No"), CqvDialogAnswers::cancel()});
        EXPECT_FALSE(calibration.saveICC("Scanner.icc", true));
        EXPECT_EQ(answers.seen.size(), 3);
        // Looks for the cleaned name, because that is the file a wrongly accepted answer would
        // have written.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("bad.icc")));
    }
    // Without a chosen name the profile goes to the colour folder; a second save asks first.
    QFile::remove(QDir(colourFolder).filePath("Scanner.icc"));
    // A file left by an earlier run is removed first. Otherwise this save would already ask
    // whether to replace it, and no answer is prepared here.
    EXPECT_TRUE(calibration.saveICC("Scanner.icc", false));
    EXPECT_EQ(calibration.getProfileName(), "file:" + QDir(colourFolder).filePath("Scanner.icc"));
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton("No")});
        EXPECT_FALSE(calibration.saveICC("Scanner.icc", false));
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith("This ICC profile already exists!"));
    }
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton("Yes")});
        // The same call as before; only the answer decides between keeping and replacing the
        // existing file.
        EXPECT_TRUE(calibration.saveICC("Scanner.icc", false));
        EXPECT_EQ(answers.seen.size(), 1);
    }
}
