// The printer-profile builder and its worker: the progress filter, the patches handed to the
// build, delivery and cancel, a builder destroyed while its worker runs, the save dialog, and
// the accuracy of a whole creation against the synthetic printer, beside colprof.
#include "Calibration/qvPCCalibration.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Calibration/qvPCProfileCreator.h"
#include "Calibration/qvReferenceFilePC.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvRandomGenerator.h"
#include "Colour/qvStandardProfiles.h"
#include "Platform/qvIcm.h"

#include "qvCalibrationTestData.h"
#include "qvEditorTestProfiles.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

using NqvCalibrationTestData::CqvDialogAnswers;

namespace {
// The synthetic printer of the printer-profile tests in closed form: sRGB's colorants mixed a
// quarter towards grey, tone curves t = 0.03 + 0.97 v^1.8 (the inks never take all light), on
// a D50 paper of Y 0.88. measured: absolute Lab, as a spectrophotometer reads the print;
// otherwise media-relative Lab, what a profile's colorimetric A2B1 gives.
void printerLab(const double* rgb, double* lab, bool measured)
{
    const double srgb[9] = {0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141};
    // Each colorant becomes 0.75 of itself plus a twelfth of its row's sum, so red's Y is 0.75 x
    // 0.2225 + 0.0833 = 0.250. The row sums stay 0.9643, 1.0 and 0.8251, which keeps white at D50
    // however strongly the colorants are mixed.
    double m[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            m[3 * r + c] = 0.0;
            for (int k = 0; k < 3; ++k) m[3 * r + c] += srgb[3 * r + k] * ((k == c ? 0.75 : 0.0) + 0.25 / 3.0);
        }
    double t[3];
    // Device 0 gives 0.03, 0.5 gives about 0.309 and 1 gives exactly 1. The clamp keeps pow away
    // from a negative base, which with the exponent 1.8 would yield NaN.
    for (int c = 0; c < 3; ++c) t[c] = 0.03 + 0.97 * std::pow(std::clamp(rgb[c], 0.0, 1.0), 1.8);
    // Only the paper differs between the two readings: device white has Y 0.88 when measured and Y
    // 1 when media-relative. Comparing a relative colorimetric result with the measured form would
    // add a lightness error to every light colour.
    const double scale = measured ? 0.88 : 1.0;
    double xyz[3];
    for (int r = 0; r < 3; ++r) xyz[r] = scale * (m[3 * r] * t[0] + m[3 * r + 1] * t[1] + m[3 * r + 2] * t[2]);
    NqvColorScience::xyzToLab(xyz, lab);
}

// The three maps share their patch keys. A mean or deviation is tied to its device colour by key
// and not by position.
struct SqvTarget
{
    CqvReferenceMap reference;
    CqvPatchValueMap means, deviations;
};

// The printed target's 1,008 patches as the printer prints them and a flat scan measures them.
const SqvTarget& target()
{
    // Built on the first call and then shared by the tests of this program. It is handed out as
    // const, so one test cannot change the input of the next.
    static const SqvTarget t = [] {
        SqvTarget made;
        CqvReferenceFilePC list;
        made.reference = list.getReference();
        for (auto it = made.reference.cbegin(); it != made.reference.cend(); ++it) {
            double lab[3];
            printerLab(it.value().rgb(), lab, true);
            // All three Lab values are needed: the profile creator drops a position whose mean has
            // fewer than three.
            made.means.insert(it.key(), {lab[0], lab[1], lab[2]});
            made.deviations.insert(it.key(), {0.004, 0.004, 0.004});
        }
        return made;
    }();
    return t;
}

// Device colours the build never saw, from a fixed seed.
std::vector<std::array<double, 3>> heldOutColours()
{
    // A new generator for each call restarts the sequence, so our profile and colprof's are judged
    // at the same 500 colours. The draws stand inside braces, where C++ evaluates left to right,
    // so red, green and blue also keep their order on any compiler.
    CqvRandomGenerator random;
    std::vector<std::array<double, 3>> colours;
    for (int i = 0; i < 500; ++i)
        colours.push_back({random.randomBetween(0, 1), random.randomBetween(0, 1), random.randomBetween(0, 1)});
    return colours;
}

// Mean and largest ΔE76 of a profile's A2B1 (Little CMS, relative colorimetric) against the
// printer at the held-out colours.
std::pair<double, double> heldOutDeltaE(const QByteArray& profileBytes)
{
    cmsHPROFILE profile = cmsOpenProfileFromMem(profileBytes.constData(), cmsUInt32Number(profileBytes.size()));
    // A profile that Little CMS cannot open gets a huge difference instead of 0, so the limits on
    // our own profile fail rather than pass by accident.
    if (!profile) return {1e9, 1e9};
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // The double formats take RGB as 0 to 1 and return Lab in its natural units, so neither the
    // input nor the result needs scaling before the comparison.
    cmsHTRANSFORM transform
        = cmsCreateTransform(profile, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double sum = 0.0, worst = 0.0;
    int n = 0;
    for (const auto& rgb : heldOutColours()) {
        double expected[3], actual[3];
        // Relative colorimetric puts the paper white at L 100, therefore the expected colour is
        // the media-relative one and not the measured one.
        printerLab(rgb.data(), expected, false);
        cmsDoTransform(transform, rgb.data(), actual, 1);
        const double d = NqvColorScience::deltaE76(expected, actual);
        sum += d;
        worst = std::max(worst, d);
        ++n;
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    // The loop runs over the fixed 500 colours, so n is not zero here.
    return {sum / n, worst};
}

// Writes the target as a CGATS measurement file, the input of colprof, so that both profile
// builders fit the same patches and the same Lab values. Returns false when the file cannot be
// opened.
bool writeTi3(const QString& path, const SqvTarget& t)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // The stream is declared after the file and so is destroyed first. Its buffered text is
    // flushed while the file is still open.
    QTextStream out(&file);
    out.setRealNumberPrecision(8);
    out << "CTI3\n\nDESCRIPTOR \"synthetic printer\"\nORIGINATOR \"test\"\nDEVICE_CLASS \"OUTPUT\"\n"
           "COLOR_REP \"RGB_LAB\"\n\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
           "SAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n\n";
    out << "NUMBER_OF_SETS " << t.reference.size() << "\nBEGIN_DATA\n";
    int n = 1;
    for (auto it = t.reference.cbegin(); it != t.reference.cend(); ++it) {
        // The key is present, since target() fills the means from this same reference. The sample
        // number counts the lines from 1 and has no relation to the patch key.
        const std::vector<double>& lab = t.means[it.key()];
        // Device values go from 0 to 1 here but from 0 to 100 in the file: 0.25 is written as 25.
        // Lab is written unscaled.
        out << n++ << ' ' << 100 * it.value().rgb()[0] << ' ' << 100 * it.value().rgb()[1] << ' '
            << 100 * it.value().rgb()[2] << ' ' << lab[0] << ' ' << lab[1] << ' ' << lab[2] << '\n';
    }
    out << "END_DATA\n";
    return true;
}

QByteArray bytesOf(const CqvICCProfile& profile)
{
    // The parameter is const and the copy is not, so the helper gets an object of its own to work
    // on instead of the builder's profile.
    CqvICCProfile copy(profile);
    return NqvEditorTestProfiles::bytesOf(copy);
}

// The source of the gamut mapping is a listed working space.
void ensureWideGamutListed()
{
    // Looks first and installs only when the profile is not listed. The list must be reloaded
    // after the installation, because the last check asks the list and not the folder. The ASSERT
    // needs a void function, which is why this helper returns nothing.
    CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    if (engines.findProfilePath(QStringLiteral("WideGamutRGB.icc")).isEmpty()) {
        NqvStandardProfiles::installMissing(NqvSystem::getColorDirectory(), {QStringLiteral("Wide Gamut RGB")});
        engines.reloadProfiles();
    }
    ASSERT_FALSE(engines.findProfilePath(QStringLiteral("WideGamutRGB.icc")).isEmpty());
}

// Waits while keeping the event loop of the calling thread alive. The worker's signals reach the
// builder through that loop, so a plain sleep would wait for a condition that cannot come true. A
// condition that already holds returns at once.
bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The short sleep keeps the wait from using a whole core beside the worker when no events
        // are pending.
        QThread::msleep(5);
    }
    // Asked once more after the loop, so a condition met during the last pass still counts
    // although the time is up.
    return done();
}

// Plays the worker's last step without a thread. The direct connection runs the slot before this
// function goes on, so its effects can be checked on the next line. Callers pass null or a newly
// allocated profile and do not delete it themselves; a slot that no longer matches by name and
// argument type fails the ASSERT.
void deliver(CqvPCCalibration& builder, CqvICCProfile* profile)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &builder, "slotProfileCreationFinished", Qt::DirectConnection, Q_ARG(CqvICCProfile*, profile)));
}
} // namespace

TEST(PCProfileCreator, ProgressPercentsRepeatsAndCancel)
{
    // The cancel flag lives in a shared block and not in the builder, so whoever holds the pointer
    // can still read or set it.
    auto share = std::make_shared<SqvPCCreationShare>();
    CqvPCProfileCreator creator(QStringLiteral("d"), {}, {}, {}, share);
    CqvPCProfileCreator::SqvProgressContext context;
    // reportProgress is static and gets everything through this context: the object that emits,
    // the flag to read and the memory of the last percent.
    context.creator = &creator;
    context.cancelFlag = &share->cancelRequested;
    QSignalSpy spy(&creator, &CqvPCProfileCreator::signalProgress);
    struct Step
    {
        double fraction;
        bool cancel;
        bool result;
        // The percent that must be emitted, or -1 when the call has to stay silent.
        int emitted;
    };
    // 0.006 x 99 = 0.594 rounds to 1; 0.01 x 99 = 0.99 rounds to 1 again; a repeated
    // fraction is silent and says nothing of the cancel.
    const Step steps[] = {{0.0, false, false, 0}, {0.004, false, false, -1}, {0.006, false, false, 1},
        {0.01, false, false, -1}, {0.01, true, false, -1}, {0.5, true, true, 50}, {1.0, false, false, 99}};
    for (const Step& s : steps) {
        // Set anew before each step, so the last step returns false again after the cancelled one:
        // the result follows the flag at the moment of the call and is not latched.
        share->cancelRequested = s.cancel;
        const int before = spy.count();
        EXPECT_EQ(CqvPCProfileCreator::reportProgress(&context, s.fraction, QStringLiteral("Fit data")), s.result)
            << s.fraction;
        if (s.emitted < 0) {
            EXPECT_EQ(spy.count(), before) << s.fraction;
        } else {
            ASSERT_EQ(spy.count(), before + 1) << s.fraction;
            EXPECT_EQ(spy.last().at(0).toInt(), s.emitted);
            EXPECT_EQ(spy.last().at(1).toString(), QStringLiteral("Fit data"));
        }
    }
    // The filter belongs to each creation: a new one reports its first fraction again.
    CqvPCProfileCreator::SqvProgressContext fresh;
    // No cancel flag is set in this context, and the report still goes out and returns false.
    fresh.creator = &creator;
    EXPECT_FALSE(CqvPCProfileCreator::reportProgress(&fresh, 1.0, QStringLiteral("Create B2A2")));
    EXPECT_EQ(spy.last().at(0).toInt(), 99);
    // The steps emitted 0, 1, 50 and 99; the new context adds 99 a second time, which the old one
    // would have swallowed as a repeat.
    EXPECT_EQ(spy.count(), 5);
}

// Covers the four ways a position can look: complete, a mean of two values, no mean, and a mean
// without a reference patch. Only (0,0) and (3,0) are complete, hence two patches.
TEST(PCProfileCreator, OnlyPositionsWithThreeMeansBecomePatches)
{
    CqvReferenceMap reference;
    CqvReferencePatch patch;
    patch.setRgb(0.25, 0.5, 1.0);
    reference.insert(CqvPatchKey(0, 0), patch);
    patch.setRgb(1.0, 0.0, 0.5);
    reference.insert(CqvPatchKey(1, 0), patch);
    // Positions 1, 2 and 3 share one device colour on purpose. The device values alone could not
    // tell which of them was kept; the Lab of 70, 4, 5 shows that it is position 3.
    reference.insert(CqvPatchKey(2, 0), patch);
    reference.insert(CqvPatchKey(3, 0), patch);
    CqvPatchValueMap means;
    means.insert(CqvPatchKey(0, 0), {50, 1, 2});
    means.insert(CqvPatchKey(1, 0), {60, 3});
    means.insert(CqvPatchKey(3, 0), {70, 4, 5});
    means.insert(CqvPatchKey(9, 9), {80, 6, 7});
    CqvPCProfileCreator creator(QStringLiteral("d"), reference, means, {}, nullptr);
    ASSERT_EQ(creator.count(), 2u);
    // Both arrays are flat with three numbers per patch, so patch i starts at 3 * i. The two
    // arrays must skip the same positions, or a colour would be paired with the measurement of
    // another patch.
    const double rgb[6] = {0.25, 0.5, 1.0, 1.0, 0.0, 0.5}, lab[6] = {50, 1, 2, 70, 4, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(creator.rgb()[i], rgb[i]) << i;
        EXPECT_EQ(creator.lab()[i], lab[i]) << i;
    }
    CqvPCProfileCreator empty(QStringLiteral("d"), reference, {}, {}, nullptr);
    EXPECT_EQ(empty.count(), 0u);
    // Without patches the pointer is null and not an empty array, so callers have to look at
    // count() before they read.
    EXPECT_EQ(empty.rgb(), nullptr);
}

TEST(PCCalibration, EmptyInputStartsNoThreadAndDeliveryTakesOverOrKeeps)
{
    CqvPCCalibration builder(nullptr);
    // Either map being empty is enough to refuse: first the means are missing, then the reference.
    // The refusal comes before a worker thread exists.
    EXPECT_FALSE(builder.createICC(target().reference, {}, target().deviations));
    EXPECT_FALSE(builder.createICC({}, target().means, target().deviations));
    EXPECT_EQ(builder.workerThread(), nullptr);
    // -1 stands for "no result yet". It cannot be mistaken for a real colour difference, which is
    // zero or more.
    EXPECT_EQ(builder.averageDeltaE(), -1.0);
    EXPECT_EQ(builder.maximumDeltaE(), -1.0);
    // Without a profile there is nothing to save and no dialog opens.
    EXPECT_FALSE(builder.saveICC(QStringLiteral("QV8_PrinterCalibrationProfile.icc"), true));
    EXPECT_TRUE(builder.getProfileName().isEmpty());

    QSignalSpy continued(&builder, &CqvPCCalibration::signalContinueAfterICC);
    // A failed creation delivers null. The continue signal must still go out, or whoever waits for
    // the end of the creation would wait for ever.
    deliver(builder, nullptr);
    EXPECT_EQ(continued.count(), 1);
    EXPECT_EQ(builder.profile().tagCount(), 0);
    // Bytes 12 to 15 of an ICC header hold the device class. The builder's initial profile has no
    // tags but already says that it is an output profile.
    EXPECT_EQ(builder.profile().headerField(12), NqvIcm::signature("prtr"));

    const QByteArray bytes = NqvEditorTestProfiles::printerProfile();
    ASSERT_FALSE(bytes.isEmpty());
    deliver(builder, new CqvICCProfile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
    EXPECT_EQ(continued.count(), 2);
    EXPECT_EQ(builder.profile().getDescription(), QStringLiteral("Test printer"));
    // A null delivery afterwards keeps the profile.
    deliver(builder, nullptr);
    EXPECT_EQ(builder.profile().getDescription(), QStringLiteral("Test printer"));

    ASSERT_TRUE(QMetaObject::invokeMethod(&builder, "slotSaveDeltaE", Qt::DirectConnection, Q_ARG(double, 2.5),
        Q_ARG(double, 7.0)));
    EXPECT_EQ(builder.averageDeltaE(), 2.5);
    EXPECT_EQ(builder.maximumDeltaE(), 7.0);
    EXPECT_FALSE(builder.isCancelRequested());
    // A cancel is accepted without a running worker as well; it only has to be visible through
    // isCancelRequested().
    ASSERT_TRUE(QMetaObject::invokeMethod(&builder, "slotCancelProcessing", Qt::DirectConnection));
    EXPECT_TRUE(builder.isCancelRequested());
}

TEST(PCCalibration, SaveDialogWithoutParentCancelSilentWriteFailureKeepsThePath)
{
    CqvPCCalibration builder(nullptr);
    const QByteArray bytes = NqvEditorTestProfiles::printerProfile();
    deliver(builder, new CqvICCProfile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
    QTemporaryDir dir;
    {
        // The scripted answers are used up in the order in which dialogs open. The object lives in
        // this block only, so the next block starts with a script of its own.
        CqvDialogAnswers answers({CqvDialogAnswers::chooseFile(dir.filePath("My Printer.icc"))});
        EXPECT_TRUE(builder.saveICC(QStringLiteral("QV8_PrinterCalibrationProfile.icc"), true));
        ASSERT_EQ(answers.fileDialogFolders.size(), 1);
        // The colour directory starts with the five characters "file:", which the file dialog must
        // not see. The profile name carries the same prefix, as the expected value below shows.
        EXPECT_EQ(answers.fileDialogFolders[0], NqvSystem::getColorDirectory().mid(5));
    }
    const QString saved = QStringLiteral("file:") + dir.filePath("My Printer.icc");
    EXPECT_EQ(builder.getProfileName(), saved);
    // Saving renames the profile after the chosen file: the description was "Test printer" before.
    EXPECT_EQ(CqvICCProfile(dir.filePath("My Printer.icc")).getDescription(), QStringLiteral("My Printer"));
    {
        CqvLogCapture log;
        CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
        EXPECT_FALSE(builder.saveICC(QStringLiteral("QV8_PrinterCalibrationProfile.icc"), true));
        EXPECT_FALSE(log.text().contains("ICC: Empty file path"));
    }
    {
        // A folder in the way of the file: the overwrite question, then a write that fails is
        // still true, without a log line, and the old path stays.
        const QString blocked = QDir(NqvSystem::getColorDirectory().mid(5)).filePath("Blocked.icc");
        // A directory with the wanted name makes the file exist for the overwrite question and at
        // the same time impossible to open for writing.
        ASSERT_TRUE(QDir().mkpath(blocked));
        CqvLogCapture log;
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Yes"))});
        // With false as second argument no file dialog opens and the name is taken as a file in
        // the colour directory. The one scripted answer therefore goes to the overwrite question.
        EXPECT_TRUE(builder.saveICC(QStringLiteral("Blocked.icc"), false));
        EXPECT_EQ(answers.remaining(), 0);
        EXPECT_FALSE(log.text().contains("File to disk not succuessfull"));
        EXPECT_EQ(builder.getProfileName(), saved);
        // The folder lies in the colour directory that other tests use, so it must not stay
        // behind.
        QDir(blocked).removeRecursively();
    }
}

TEST(PCCalibration, ACreationFromTheTargetMatchesThePrinterAndColprof)
{
    // Has to come before the creation, which needs the source profile in the engine list.
    ensureWideGamutListed();
    CqvPCCalibration builder(nullptr);
    // Both spies are attached before the start so that the first percent and the end of the
    // creation cannot be missed.
    QSignalSpy progress(&builder, &CqvPCCalibration::signalProgressToUI);
    QSignalSpy continued(&builder, &CqvPCCalibration::signalContinueAfterICC);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(builder.createICC(target().reference, target().means, target().deviations));
    // The pointer becomes null by itself when the thread object is deleted. That is the only way
    // the test can see the deletion without touching freed memory.
    const QPointer<QThread> thread = builder.workerThread();
    ASSERT_FALSE(thread.isNull());
    ASSERT_TRUE(waitFor([&] { return continued.count() > 0; }, 600000));
    const double seconds = clock.elapsed() / 1000.0;
    // The thread ends and deletes itself.
    EXPECT_TRUE(waitFor([&] { return thread.isNull(); }, 10000));

    // Percent 0 .. 99 in order with the phase names; the colour differences came first.
    ASSERT_GE(progress.count(), 2);
    EXPECT_EQ(progress.first().at(0).toInt(), 0);
    EXPECT_EQ(progress.first().at(1).toString(), QStringLiteral("Fit data"));
    EXPECT_EQ(progress.last().at(0).toInt(), 99);
    // Strictly rising, since the progress filter drops repeated percents; an equal neighbour would
    // mean that the filter was reset in the middle of a creation.
    for (int i = 1; i < progress.count(); ++i)
        EXPECT_GT(progress.at(i).at(0).toInt(), progress.at(i - 1).at(0).toInt()) << i;
    // Still -1 here would mean that the differences had not arrived before the continue signal.
    EXPECT_GE(builder.averageDeltaE(), 0.0);
    EXPECT_GE(builder.maximumDeltaE(), builder.averageDeltaE());
    // The real description comes only with saving, which sets it from the file name.
    EXPECT_EQ(builder.profile().getDescription(), QStringLiteral("placeholderDescription"));

    const QByteArray ours = bytesOf(builder.profile());
    {
        cmsHPROFILE handle = cmsOpenProfileFromMem(ours.constData(), cmsUInt32Number(ours.size()));
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(cmsGetDeviceClass(handle), cmsSigOutputClass);
        EXPECT_EQ(cmsGetColorSpace(handle), cmsSigRgbData);
        EXPECT_EQ(cmsGetPCS(handle), cmsSigLabData);
        EXPECT_TRUE(cmsIsTag(handle, cmsSigGamutTag));
        cmsCloseProfile(handle);
    }
    if (NqvTestEnv::hasTool("iccdump")) {
        QTemporaryDir dumpDir;
        ASSERT_TRUE(NqvTestEnv::writeFile(dumpDir.filePath("ours.icc"), ours));
        // Starts as a failure, so a status that was not filled in cannot pass for success.
        int status = -1;
        const QString dump = NqvTestEnv::toolOutput("iccdump", {"-v", "3", dumpDir.filePath("ours.icc")}, &status);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(dump.contains("Error", Qt::CaseInsensitive)) << dump.left(2000).toStdString();
        EXPECT_TRUE(dump.contains("B2A1")) << dump.left(2000).toStdString();
    }
    const std::pair<double, double> oursHeld = heldOutDeltaE(ours);
    std::printf("printer profile, %.1f s: patches dE76 mean %.3f max %.3f; held-out A2B1 dE76 mean %.3f max %.3f\n",
        seconds, builder.averageDeltaE(), builder.maximumDeltaE(), oursHeld.first, oursHeld.second);
    RecordProperty("oursMean", std::to_string(oursHeld.first));
    RecordProperty("oursMax", std::to_string(oursHeld.second));
    // Mean and maximum are limited separately: a good mean over 500 colours can hide a single bad
    // region of the table.
    EXPECT_LT(oursHeld.first, 1.0);
    EXPECT_LT(oursHeld.second, 3.0);

    // Without colprof the test ends here and the fixed limits above are its whole verdict.
    if (!NqvTestEnv::hasTool("colprof")) return;
    QTemporaryDir dir;
    ASSERT_TRUE(writeTi3(dir.filePath("peer.ti3"), target()));
    // colprof's high quality takes one to two minutes, longer than the tools' usual limit.
    QProcess colprof;
    // Errors are merged into the normal output, so the message of a failed run contains the
    // reason.
    colprof.setProcessChannelMode(QProcess::MergedChannels);
    // colprof takes the base name and reads peer.ti3 itself, so the file written above must carry
    // exactly that name.
    colprof.start(QStringLiteral("colprof"),
        {QStringLiteral("-qh"), QStringLiteral("-O"), dir.filePath("peer.icc"), dir.filePath("peer")});
    ASSERT_TRUE(colprof.waitForFinished(900000));
    ASSERT_EQ(colprof.exitCode(), 0) << colprof.readAll().toStdString();
    const std::pair<double, double> peerHeld = heldOutDeltaE(NqvTestEnv::readFile(dir.filePath("peer.icc")));
    std::printf("colprof -qh: held-out A2B1 dE76 mean %.3f max %.3f\n", peerHeld.first, peerHeld.second);
    RecordProperty("colprofMean", std::to_string(peerHeld.first));
    RecordProperty("colprofMax", std::to_string(peerHeld.second));
    EXPECT_LE(oursHeld.first, peerHeld.first);
}

TEST(PCCalibration, ABuilderDestroyedDuringACreationLeavesTheWorkerToFinishAlone)
{
    ensureWideGamutListed();
    // Held by pointer because the test has to destroy the builder at a chosen moment and go on
    // afterwards.
    auto builder = std::make_unique<CqvPCCalibration>(nullptr);
    QSignalSpy progress(builder.get(), &CqvPCCalibration::signalProgressToUI);
    ASSERT_TRUE(builder->createICC(target().reference, target().means, target().deviations));
    // Taken while the builder exists; after the reset there is no object left to ask for its
    // thread.
    const QPointer<QThread> thread = builder->workerThread();
    ASSERT_FALSE(thread.isNull());
    // The first percent proves that the worker is inside the build. Destroying the builder earlier
    // could test a thread that has not begun yet.
    ASSERT_TRUE(waitFor([&] { return progress.count() > 0; }, 60000));
    // Closing does not wait: the builder is gone at once, the worker stops at its next report.
    QElapsedTimer clock;
    clock.start();
    builder.reset();
    EXPECT_LT(clock.elapsed(), 1000);
    // The events still have to be processed here, since the end of the thread and its deletion
    // arrive through the event loop.
    EXPECT_TRUE(waitFor([&] { return thread.isNull(); }, 60000));
}
