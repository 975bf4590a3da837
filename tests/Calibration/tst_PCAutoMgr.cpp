// The printer calibration sequence: its states and hand-overs, the measurement checks with
// their fixed limits, the pre-check with the upside-down retry, the colour-difference verdict,
// and a scanned target taken from the prescan bitmap to the pre-check.
#include "Calibration/qvPCAutoMgr.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Calibration/qvReferenceFilePC.h"
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvStandardProfiles.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvCalibrationTestData.h"
#include "qvEditorTestProfiles.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using NqvCalibrationTestData::CqvDialogAnswers;

namespace {
using Pixel = CqvPixelT<unsigned short, 3, 65535>;

// Runs a slot by its name, on the caller's thread and before returning, so the next line can
// already check the new state. The ASSERT inside only leaves this helper: after an unknown slot
// name the calling test fails but goes on.
void invoke(CqvPCAutoMgr& manager, const char* slot)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&manager, slot, Qt::DirectConnection)) << slot;
}

// The first eight patches of row 0 with these L values (a and b 0), every other position of
// the 27 x 38 grid mid grey.
CqvPatchValueMap meansWithFirstEight(const double (&l)[8])
{
    CqvPatchValueMap means;
    // Keys are (column, row). The full grid has 27 * 38 = 1026 positions, more than the 1008
    // patches of the reference list.
    for (int c = 0; c < 27; ++c)
        for (int r = 0; r < 38; ++r) means.insert(CqvPatchKey(c, r), {50.0, 0.0, 0.0});
    for (int i = 0; i < 8; ++i) means[CqvPatchKey(i, 0)] = {l[i], 0.0, 0.0};
    return means;
}

// Four dark patches, then four light ones, well inside the pre-check's limits of below 35 and
// above 85. Tests that need a passing pre-check start from these.
const double kGoodL[8] = {20, 20, 20, 20, 95, 95, 95, 95};

// Takes its keys from the reference, so each reference patch finds its deviation, with the same
// value in all three channels.
CqvPatchValueMap deviationsOf(const CqvReferenceMap& reference, double value)
{
    CqvPatchValueMap deviations;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) deviations.insert(it.key(), {value, value, value});
    return deviations;
}

// Lets events that a test left queued run before it ends. Several passes are made because handling
// one event can post another. With nothing pending a pass returns at once, so this does not wait
// for timers or threads.
void drain()
{
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// States entered from the signal spy's (auto, state) pairs.
std::vector<int> statesOf(const QSignalSpy& spy)
{
    std::vector<int> states;
    for (const QList<QVariant>& call : spy) states.push_back(call.at(1).toInt());
    return states;
}
} // namespace

// Walks one automatic manager through its states by hand. The spies stand in for the surrounding
// program: nobody answers the requests, so the test itself calls the completion slots.
TEST(PCAutoMgr, StatesAnnounceOnceRunTheirStepAndPrescanEndsAdvanceOnlyInARun)
{
    CqvPCAutoMgr manager(true, nullptr);
    // A spy records only what is emitted after its construction, so all three are set up before
    // initiate().
    QSignalSpy status(&manager, &CqvPCAutoMgr::signalStatus);
    QSignalSpy overview(&manager, &CqvPCAutoMgr::signalStartPrescanOverview);
    QSignalSpy frame(&manager, &CqvPCAutoMgr::signalFindFrame);
    EXPECT_TRUE(manager.mayClose());

    // A prescan end before a run changes nothing.
    invoke(manager, "slotPrescanCompleted");
    EXPECT_EQ(manager.getState(), 0);
    EXPECT_EQ(status.count(), 0);

    manager.initiate();
    EXPECT_EQ(manager.getState(), 1);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.last().at(0).toBool(), true);
    EXPECT_EQ(overview.count(), 1);
    EXPECT_FALSE(manager.mayClose());
    // Re-entering the current state says and does nothing.
    manager.setState(1);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(overview.count(), 1);

    struct Case
    {
        int from, to;
    };
    // Each state in which the end of a prescan moves the run on, with its successor. The first
    // three rows form a chain: the slot has already led to the next row's start, so setState() is
    // a re-entry there. Only 6 and 10 are jumped to.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {6, 7}, {10, 11}};
    for (const Case& c : cases) {
        manager.setState(c.from);
        invoke(manager, "slotPrescanCompleted");
        EXPECT_EQ(manager.getState(), c.to) << c.from;
        EXPECT_FALSE(manager.mayClose()) << c.from;
    }
    // State 2 was entered just once, from 1 by the slot. The setState(2) of the second row found
    // the manager already there, so a second request would mean that a re-entry repeats the step.
    EXPECT_EQ(frame.count(), 1);

    // A failed frame finding ends in 14; the auto flag goes with it, and a prescan end is ignored.
    manager.setState(2);
    // Drops the entries recorded on the way here, so the three counted below come from the failure
    // alone.
    status.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &manager, "slotFindFrameCompleted", Qt::DirectConnection, Q_ARG(bool, false), Q_ARG(int, 3)));
    EXPECT_EQ(manager.getState(), 14);
    EXPECT_EQ(manager.getErrorText(), QStringLiteral("Error in FindFrame"));
    EXPECT_FALSE(manager.isAutoMode());
    // The state is 14 in all three reports, but the auto flag changes between the first and the
    // second: entering 14 is still announced as automatic, and the two later ones carry the
    // cleared flag.
    ASSERT_EQ(status.count(), 3);
    EXPECT_EQ(status.at(0).at(0).toBool(), true);
    EXPECT_EQ(status.at(1).at(0).toBool(), false);
    EXPECT_EQ(status.at(2).at(0).toBool(), false);
    EXPECT_EQ(statesOf(status), (std::vector<int> {14, 14, 14}));
    invoke(manager, "slotPrescanCompleted");
    EXPECT_EQ(manager.getState(), 14);
    EXPECT_TRUE(manager.mayClose());

    // After the failure a new start only reports (false, 0).
    status.clear();
    overview.clear();
    // With the auto flag gone, initiate() does not enter state 1. It goes back to 0 and reports
    // that, so no prescan is requested.
    manager.initiate();
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.last().at(0).toBool(), false);
    EXPECT_EQ(status.last().at(1).toInt(), 0);
    EXPECT_EQ(overview.count(), 0);
    EXPECT_EQ(manager.getState(), 0);
    drain();
}

// Checks that the two continue slots are bound to their states, 8 and 10, and that a prescan error
// releases the closing lock without moving the state.
TEST(PCAutoMgr, WrongStateHandOversOnlyLogAndAPrescanErrorAllowsClosing)
{
    CqvPCAutoMgr manager(false, nullptr);
    QSignalSpy status(&manager, &CqvPCAutoMgr::signalStatus);
    QSignalSpy shown(&manager, &CqvPCAutoMgr::signalShowStatus);
    // A manual manager stays in 0 here and sends a single report, whereas an automatic one goes to
    // 1.
    manager.initiate();
    EXPECT_EQ(manager.getState(), 0);
    ASSERT_EQ(status.count(), 1);
    // State 3 is neither 8 nor 10, so both hand-overs below come at the wrong time.
    manager.setState(3);
    status.clear();
    {
        CqvLogCapture log;
        invoke(manager, "slotContinueRunAfterMeasure");
        invoke(manager, "slotContinueAfterICC");
        EXPECT_TRUE(log.text().contains("CqvPCAutoMgr::slotContinueRunAfterMeasure(): was called with wrong internal "
                                        "state (not \"after measurement\"). ERROR!"));
        EXPECT_TRUE(log.text().contains(
            "CqvPCAutoMgr::slotContinueAfterICC(): was called with wrong internal state (not \"after creation\"). ERROR!"));
    }
    EXPECT_EQ(manager.getState(), 3);
    EXPECT_EQ(status.count(), 0);
    EXPECT_FALSE(manager.mayClose());

    manager.slotErrorOccurred();
    EXPECT_EQ(manager.getState(), 3);
    EXPECT_EQ(manager.getErrorText(), QStringLiteral("Error during Prescan"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.last().at(0).toString().contains("PrinterProfilingNavrel"));
    // The state is still 3, as it was when closing was refused above. What mayClose() returns
    // therefore depends on the reported error as well as on the state.
    EXPECT_TRUE(manager.mayClose());

    // In their states the two hand-overs continue the run.
    manager.setTables({}, meansWithFirstEight(kGoodL), {});
    // Entering 8 runs the pre-check at once, which is why passing means were set first. With
    // failing ones a question would open here, and this test has no scripted answer for it.
    manager.setState(8);
    invoke(manager, "slotContinueRunAfterMeasure");
    EXPECT_EQ(manager.getState(), 9);
    manager.setState(10);
    invoke(manager, "slotContinueAfterICC");
    EXPECT_EQ(manager.getState(), 11);
    drain();
}

// Two separate limits are probed: the average over the patches, up to and including 0.05, and each
// single value, up to and including 0.5.
TEST(PCAutoMgr, HomogeneityLimitsTable)
{
    CqvReferenceFilePC list;
    const CqvReferenceMap reference = list.getReference();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double all;      // every patch, every channel
        double one;      // patch (3, 3), green; negative: as all
        bool ok;
        const char* label;
    };
    // The single-patch rows keep the rest at 0.01. Among 1008 patches one value of 0.5 leaves the
    // average near 0.010, far below 0.05, so only the single-value limit can decide them.
    const Case cases[] = {
        {0.05, -1, true, "average exactly 0.05"},
        {0.0500001, -1, false, "average 0.0500001"},
        {0.01, 0.5, true, "one patch exactly 0.5"},
        {0.01, 0.5000001, false, "one patch above 0.5"},
        {0.01, nan, false, "one patch not a number"},
        {0.01, inf, false, "one patch infinite"},
    };
    for (const Case& c : cases) {
        CqvPCAutoMgr manager(true, nullptr);
        CqvPatchValueMap deviations = deviationsOf(reference, c.all);
        // NaN compares false with everything, so "c.one >= 0.0" alone would skip it and the NaN
        // row would test a plain 0.01. Infinity passes the first condition.
        if (c.one >= 0.0 || std::isnan(c.one)) deviations[CqvPatchKey(3, 3)][1] = c.one;
        manager.setTables(reference, {}, deviations);
        EXPECT_EQ(manager.checkPatchHomogeneity(), c.ok) << c.label;
    }
    CqvPCAutoMgr manager(true, nullptr);
    // No deviations at all must count as a failure, not as a perfect average of zero.
    manager.setTables(reference, {}, {});
    EXPECT_FALSE(manager.checkPatchHomogeneity());
    // Deviations only at positions the reference lacks, or of two values, count as none.
    CqvPatchValueMap elsewhere;
    // The 1008 patches fill 37 rows of 27 (999) and 9 places of the last row, so row 37 of the
    // reference ends at column 8 and column 20 is not in it.
    elsewhere.insert(CqvPatchKey(20, 37), {0.0, 0.0, 0.0});
    elsewhere.insert(CqvPatchKey(0, 0), {0.0, 0.0});
    manager.setTables(reference, {}, elsewhere);
    CqvLogCapture log;
    EXPECT_FALSE(manager.checkPatchHomogeneity());
    EXPECT_TRUE(log.text().contains("CqvPCAutoMgr::checkPatchHomogeneity: found no stdDevs - error!"));
}

// Covers the check of the first eight patches on its own, then what entering state 8 makes of it:
// accepted after a half turn, cancelled, or retried.
TEST(PCAutoMgr, PreCheckLimitsAndTheUpsideDownRetry)
{
    struct Case
    {
        int index;
        double l;
        bool ok;
    };
    // Strict limits on both sides.
    const Case cases[] = {{0, 34.99, true}, {0, 35.0, false}, {3, 35.0, false}, {4, 85.01, true}, {4, 85.0, false},
        {7, 85.0, false}, {7, 100.0, true}};
    for (const Case& c : cases) {
        double l[8];
        // Works on a copy with one patch changed, so the result of each row can only come from
        // that patch.
        std::copy(std::begin(kGoodL), std::end(kGoodL), l);
        l[c.index] = c.l;
        CqvPCAutoMgr manager(true, nullptr);
        manager.setTables({}, meansWithFirstEight(l), {});
        EXPECT_EQ(manager.areFirstEightPatchesValid(), c.ok) << c.index << " at L " << c.l;
    }
    {
        CqvPCAutoMgr manager(true, nullptr);
        CqvPatchValueMap means = meansWithFirstEight(kGoodL);
        // A patch with two values instead of three fails the check although its L of 95 would
        // pass. Removing the patch altogether, further down, fails it as well.
        means[CqvPatchKey(5, 0)] = {95.0, 0.0};
        manager.setTables({}, means, {});
        CqvLogCapture log;
        EXPECT_FALSE(manager.areFirstEightPatchesValid());
        EXPECT_TRUE(log.text().contains("CqvPCAutoMgr::areFirstEightPatchesValid(): not exactly three values!"));
        means.remove(CqvPatchKey(5, 0));
        manager.setTables({}, means, {});
        EXPECT_FALSE(manager.areFirstEightPatchesValid());
    }
    {
        // Upside down: the fixed patches measured at the far end of the last row.
        CqvPatchValueMap means = meansWithFirstEight({50, 50, 50, 50, 50, 50, 50, 50});
        // A half turn takes (c, r) to (26 - c, 37 - r), so patch 0 lies at (26, 37) and patch 7 at
        // (19, 37). Row 0 holds only 50s and fails the first, upright attempt.
        for (int i = 0; i < 8; ++i) means[CqvPatchKey(26 - i, 37)] = {kGoodL[i], 0.0, 0.0};
        // A marker outside the eight checked patches. It has to turn up at (26 - 0, 37 - 37) =
        // (26, 0), which shows that the whole table is re-keyed and not just the fixed patches.
        means[CqvPatchKey(0, 37)] = {61.0, 1.0, 2.0};
        CqvPCAutoMgr manager(true, nullptr);
        manager.setTables({}, means, {});
        QSignalSpy reached(&manager, &CqvPCAutoMgr::signalAfterMeasureReached);
        manager.setState(8);
        EXPECT_EQ(reached.count(), 1);
        // The run stops in 8 after announcing that the measurement is done. It goes on only
        // through slotContinueRunAfterMeasure.
        EXPECT_EQ(manager.getState(), 8);
        EXPECT_EQ(manager.getMean().value(CqvPatchKey(26, 0)), (std::vector<double> {61.0, 1.0, 2.0}));
        EXPECT_EQ(manager.getMean().size(), means.size());
    }
    {
        // Neither way: Cancel ends the run with the extra status text.
        CqvPCAutoMgr manager(true, nullptr);
        manager.setTables({}, meansWithFirstEight({50, 50, 50, 50, 50, 50, 50, 50}), {});
        QSignalSpy shown(&manager, &CqvPCAutoMgr::signalShowStatus);
        // The answer must be in place before setState(8), because the question is asked and
        // answered inside that call.
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Cancel"))});
        manager.setState(8);
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].contains("A pre-check of the measured color patches")) << answers.seen[0].toStdString();
        EXPECT_EQ(manager.getState(), 14);
        EXPECT_EQ(manager.getErrorText(), QStringLiteral("Target not found and user cancelled."));
        ASSERT_EQ(shown.count(), 1);
        EXPECT_TRUE(shown.last().at(0).toString().startsWith("Measurement does not comply with the expected result."));
    }
    {
        // Retry starts over at the zoom prescan (manual run), with empty tables.
        CqvPCAutoMgr manager(false, nullptr);
        manager.setTables({}, meansWithFirstEight({50, 50, 50, 50, 50, 50, 50, 50}), {});
        QSignalSpy zoom(&manager, &CqvPCAutoMgr::signalStartPrescanZoom);
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Retry"))});
        manager.setState(8);
        EXPECT_EQ(manager.getState(), 3);
        EXPECT_EQ(zoom.count(), 1);
        // The measured means are dropped on a retry, so the failed values cannot be taken for the
        // new measurement. The empty error text sets this path apart from Cancel.
        EXPECT_TRUE(manager.getMean().isEmpty());
        EXPECT_TRUE(manager.getErrorText().isEmpty());
    }
    drain();
}

// Feeds fixed colour differences into the verdict step in state 11, without creating a profile.
TEST(PCAutoMgr, DeltaEVerdictTable)
{
    struct Case
    {
        double average, maximum;
        bool ok;
    };
    // Either value in [0, 50) suffices.
    const Case cases[] = {{60, 3, true}, {2, 70, true}, {0, 0, true}, {-1, -1, false}, {50, 50, false},
        {60, -1, false}};
    for (const Case& c : cases) {
        CqvPCAutoMgr manager(true, nullptr);
        // Puts the two numbers where the verdict reads them. This has to come before state 11 is
        // entered.
        ASSERT_TRUE(QMetaObject::invokeMethod(&manager.calibration(), "slotSaveDeltaE", Qt::DirectConnection,
            Q_ARG(double, c.average), Q_ARG(double, c.maximum)));
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("OK"))});
        // The step runs from the event loop, once; the save it requests is never reached here.
        manager.setState(11);
        // The time limit keeps a step that is not carried out from hanging the test; the state
        // check after the loop then reports it.
        QElapsedTimer clock;
        clock.start();
        while (manager.getState() == 11 && clock.elapsed() < 10000) QCoreApplication::processEvents();
        EXPECT_EQ(manager.getState(), c.ok ? 12 : 14) << c.average << " / " << c.maximum;
        if (!c.ok)
            EXPECT_EQ(manager.getErrorText(), QStringLiteral("DeltaE was too large or negative (average or maximum)."));
        // Only a success shows a message. The failing rows leave the scripted OK unused and end in
        // 14 without a dialog.
        EXPECT_EQ(answers.seen.size(), c.ok ? 1 : 0);
        if (c.ok && !answers.seen.isEmpty())
            EXPECT_TRUE(answers.seen[0].contains(QStringLiteral("The Printer Calibration succeeded with an average DeltaE of %1 "
                                                                "and a maximum DeltaE of %2")
                                                     .arg(c.average, 0, 'f', 1)
                                                     .arg(c.maximum, 0, 'f', 1)))
                << answers.seen[0].toStdString();
    }
}

// Two steps that lack their input: creating a profile from empty tables and previewing a null
// bitmap. Both must end in 14 with their own error text, and no dialog answers are scripted.
TEST(PCAutoMgr, AProfileCreationWithoutMeansFailsAndANullBitmapTooWithoutAQuestion)
{
    CqvPCAutoMgr manager(true, nullptr);
    manager.setState(9);
    invoke(manager, "slotCreateICC");
    EXPECT_EQ(manager.getState(), 14);
    EXPECT_EQ(manager.getErrorText(), QStringLiteral("Error while creating the profile."));

    CqvPCAutoMgr second(true, nullptr);
    second.setState(4);
    // The slot is looked up by the type names in Q_ARG, so these must match its declaration, and
    // the call fails if they do not.
    ASSERT_TRUE(QMetaObject::invokeMethod(&second, "slotPreviewBitmap", Qt::DirectConnection,
        Q_ARG(CqvPointD, CqvPointD()), Q_ARG(CqvBitmapBaseSPtr, CqvBitmapBaseSPtr()),
        Q_ARG(CqvRotatedRectD, CqvRotatedRectD()), Q_ARG(CqvPolygonD, CqvPolygonD()), Q_ARG(CqvSizeD, CqvSizeD()),
        Q_ARG(bool, false)));
    EXPECT_EQ(second.getState(), 14);
    EXPECT_EQ(second.getErrorText(), QStringLiteral("Error while getting the Preview"));
    drain();
}

namespace {
// The printed target as a flatbed scan sees it: the 27 x 38 patches of the list (9 in the last
// row, then the printer's black), each the printer's colour as linear Adobe RGB (D50), on white
// paper; portrait, or turned half round when upsideDown.
struct SqvScannedTarget
{
    // Keeps the pixels alive for as long as the structure or a receiver of the pointer holds it.
    CqvBitmapBaseSPtr bitmap;
    // The patch area in pixels without the white margin, at angle 0.
    CqvRotatedRectD frame;
};

// The printer: XYZ of the inks' tone curves on a paper of Y 0.88.
void printerXyz(const double* rgb, double* xyz)
{
    double t[3];
    // Even full ink reflects a little: t runs from 0.03 for 0 to 1.0 for 1. Black therefore gets a
    // Y of 0.88 * 0.03 = 0.0264 and paper one of 0.88, as the middle matrix row adds up to 1.
    for (int c = 0; c < 3; ++c) t[c] = 0.03 + 0.97 * std::pow(rgb[c], 1.8);
    const double m[9] = {0.3715, 0.3497, 0.2431, 0.2012, 0.6169, 0.1819, 0.0434, 0.1278, 0.6537};
    for (int r = 0; r < 3; ++r) xyz[r] = 0.88 * (m[3 * r] * t[0] + m[3 * r + 1] * t[1] + m[3 * r + 2] * t[2]);
}

// Paints the target pixel by pixel; cell is the edge of a patch in pixels. The printer's XYZ goes
// through an inverted matrix, so that measuring the scan leads back to the same XYZ.
SqvScannedTarget scanTarget(bool upsideDown, int cell)
{
    // Linear Adobe RGB (D50) from XYZ: the inverse of the measurement's matrix.
    double a[9];
    // The XYZ of a unit vector is one column of the RGB to XYZ matrix, so three calls give all of
    // it, stored row by row.
    for (int c = 0; c < 3; ++c) {
        const double unit[3] = {c == 0 ? 1.0 : 0.0, c == 1 ? 1.0 : 0.0, c == 2 ? 1.0 : 0.0};
        double xyz[3];
        NqvColorScience::rgbToXyzD50(unit, xyz, 1.0);
        for (int r = 0; r < 3; ++r) a[3 * r + c] = xyz[r];
    }
    const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6])
        + a[2] * (a[3] * a[7] - a[4] * a[6]);
    // The inverse as adjugate over determinant, again row by row.
    const double inv[9] = {(a[4] * a[8] - a[5] * a[7]) / det, (a[2] * a[7] - a[1] * a[8]) / det,
        (a[1] * a[5] - a[2] * a[4]) / det, (a[5] * a[6] - a[3] * a[8]) / det, (a[0] * a[8] - a[2] * a[6]) / det,
        (a[2] * a[3] - a[0] * a[5]) / det, (a[3] * a[7] - a[4] * a[6]) / det, (a[1] * a[6] - a[0] * a[7]) / det,
        (a[0] * a[4] - a[1] * a[3]) / det};
    const auto toScan = [&](const double* rgb, unsigned short* pixel) {
        double xyz[3];
        printerXyz(rgb, xyz);
        for (int r = 0; r < 3; ++r) {
            // The clamp must come before the cast: a colour outside the scanner space could give a
            // value below 0 or above 65535, which does not fit an unsigned short.
            const double v = inv[3 * r] * xyz[0] + inv[3 * r + 1] * xyz[1] + inv[3 * r + 2] * xyz[2];
            pixel[r] = static_cast<unsigned short>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
        }
    };
    CqvReferenceFilePC list;
    list.newPrinterRGBData();
    // With cell 12 the margin is 24 and the bitmap is 27 * 12 + 48 = 372 wide and 38 * 12 + 48 =
    // 504 high.
    const int margin = 2 * cell, width = 27 * cell + 2 * margin, height = 38 * cell + 2 * margin;
    auto* bitmap = new CqvBitmapT<Pixel>();
    SqvScannedTarget scanned;
    // The shared pointer takes ownership; the plain pointer stays in use for access to the typed
    // lines.
    scanned.bitmap.reset(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    const double paper[3] = {1.0, 1.0, 1.0};
    unsigned short white[3];
    {
        // Paper is the printer's device white.
        toScan(paper, white);
    }
    for (int y = 0; y < height; ++y) {
        Pixel* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            // For the turned target each pixel looks up its point mirrored in both axes, which is
            // a half turn and not a reflection.
            const int px = upsideDown ? width - 1 - x : x, py = upsideDown ? height - 1 - y : y;
            const int column = (px - margin) / cell, line = (py - margin) / cell;
            unsigned short value[3] = {white[0], white[1], white[2]};
            // The comparison with the margin is needed because integer division rounds toward
            // zero: at px 20, (20 - 24) / 12 is 0, and column 0 would spread into the white
            // border.
            if (px >= margin && py >= margin && column < 27 && line < 38) {
                const int index = line * 27 + column;
                const double black[3] = {0.0, 0.0, 0.0};
                // The list ends at index 1007, so the last 18 of the 1026 positions are painted
                // black.
                if (index < list.count()) {
                    const double rgb[3] = {list.entries()[index][0], list.entries()[index][1], list.entries()[index][2]};
                    toScan(rgb, value);
                } else {
                    toScan(black, value);
                }
            }
            for (int k = 0; k < 3; ++k) row[x][k] = value[k];
        }
    }
    // The margins are equal on opposite sides, so the same frame holds for the upright and the
    // turned target: x from 24 to 348 and y from 24 to 480 with cell 12.
    scanned.frame = CqvRotatedRectD(margin, margin, margin + 27 * cell, margin + 38 * cell, 0.0);
    return scanned;
}
} // namespace

// Starts in state 4 with the bitmap already delivered and lets the event loop carry the run to 8.
// Both orientations must give the same table of means.
TEST(PCAutoMgr, AScannedTargetIsFoundMeasuredAndPreCheckedUprightAndUpsideDown)
{
    // The same profile in and out: the conversion of the prescan bitmap keeps its colours.
    CqvFilterOptions& options = CqvFilterOptions::instance();
    const QString adobe = CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998").getFilePath();
    ASSERT_FALSE(adobe.isEmpty());
    // The options are one object for the whole program, so these settings outlast the test.
    options.setCMSInputProfile(adobe);
    options.setCMSInternalProfile(adobe);

    for (bool upsideDown : {false, true}) {
        const SqvScannedTarget scanned = scanTarget(upsideDown, 12);
        CqvPCAutoMgr manager(false, nullptr);
        QSignalSpy status(&manager, &CqvPCAutoMgr::signalStatus);
        QSignalSpy frame(&manager, &CqvPCAutoMgr::signalFoundFrameCalibrationInches);
        QSignalSpy polygon(&manager, &CqvPCAutoMgr::signalFoundCalibrationPolygonInches);
        QSignalSpy reached(&manager, &CqvPCAutoMgr::signalAfterMeasureReached);
        manager.setState(4);
        ASSERT_TRUE(QMetaObject::invokeMethod(&manager, "slotPreviewBitmap", Qt::DirectConnection,
            Q_ARG(CqvPointD, CqvPointD(0.5, 0.25)), Q_ARG(CqvBitmapBaseSPtr, scanned.bitmap),
            Q_ARG(CqvRotatedRectD, scanned.frame), Q_ARG(CqvPolygonD, CqvPolygonD()),
            Q_ARG(CqvSizeD, CqvSizeD(300, 300)), Q_ARG(bool, false)));
        QElapsedTimer clock;
        clock.start();
        // State 14 ends the wait as well, so a failed run is reported at once with its error text
        // and not after 20 seconds.
        while (manager.getState() < 8 && manager.getState() != 14 && clock.elapsed() < 20000)
            QCoreApplication::processEvents();
        ASSERT_EQ(manager.getState(), 8) << upsideDown << " " << manager.getErrorText().toStdString();
        EXPECT_EQ(statesOf(status), (std::vector<int> {4, 5, 6, 7, 8})) << upsideDown;
        ASSERT_EQ(polygon.count(), 1);
        EXPECT_EQ(polygon.last().at(0).value<CqvPolygonD>().size(), 4);
        EXPECT_EQ(frame.count(), 1);
        EXPECT_EQ(reached.count(), 1) << upsideDown;
        EXPECT_EQ(manager.getReference().size(), 1008);
        // Every grid position is measured, including the 18 black ones that have no reference
        // entry. The half turn needs the full grid, since those places change over with patches of
        // row 0.
        EXPECT_EQ(manager.getMean().size(), 27 * 38);

        // After the re-keying of a turned target every patch's Lab is the printer's.
        double worst = 0.0;
        const CqvReferenceMap& reference = manager.getReference();
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            const double* rgb = it.value().rgb();
            double xyz[3], expected[3];
            printerXyz(rgb, xyz);
            NqvColorScience::xyzToLab(xyz, expected);
            const std::vector<double> mean = manager.getMean().value(it.key());
            // value() returns an empty vector for a missing key, so the size check also catches a
            // patch that was not measured, before its data is read.
            ASSERT_EQ(mean.size(), 3u);
            worst = std::max(worst, NqvColorScience::deltaE76(expected, mean.data()));
        }
        // If the turned table were not re-keyed, patches would be compared with those at the
        // opposite end of the target, and the worst difference would be far above 1.
        EXPECT_LT(worst, 1.0) << upsideDown;
        EXPECT_TRUE(manager.checkPatchHomogeneity());
    }
}

// Enters the save step directly with a ready profile. A chosen file leads to 13 and a cancelled
// dialog to 14.
TEST(PCAutoMgr, SavingMakesTheProfileTheOutputProfileAndACancelledSaveFails)
{
    const QByteArray bytes = NqvEditorTestProfiles::printerProfile();
    ASSERT_FALSE(bytes.isEmpty());
    QTemporaryDir dir;
    struct Case
    {
        bool choose;
        int state;
        const char* error;
    };
    const Case cases[] = {{true, 13, ""}, {false, 14, "Error in SaveICC"}};
    for (const Case& c : cases) {
        CqvPCAutoMgr manager(true, nullptr);
        auto* profile = new CqvICCProfile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        // Hands the profile over as if the creation had just finished, so state 12 has something
        // to save.
        ASSERT_TRUE(QMetaObject::invokeMethod(&manager.calibration(), "slotProfileCreationFinished",
            Qt::DirectConnection, Q_ARG(CqvICCProfile*, profile)));
        QSignalSpy progress(&manager, &CqvPCAutoMgr::signalProgressToUI);
        QSignalSpy saved(&manager, &CqvPCAutoMgr::signalSavingSuccess);
        CqvDialogAnswers answers({c.choose ? CqvDialogAnswers::chooseFile(dir.filePath("Printer A.icc"))
                                           : CqvDialogAnswers::cancel()});
        manager.setState(12);
        QElapsedTimer clock;
        clock.start();
        while (manager.getState() == 12 && clock.elapsed() < 10000) QCoreApplication::processEvents();
        EXPECT_EQ(manager.getState(), c.state) << c.choose;
        EXPECT_EQ(manager.getErrorText(), QString::fromLatin1(c.error));
        // The 100 percent report belongs to the start of saving and not to its success: it comes
        // in the cancelled case too.
        ASSERT_EQ(progress.count(), 1);
        EXPECT_EQ(progress.last().at(0).toInt(), 100);
        EXPECT_EQ(progress.last().at(1).toString(), QStringLiteral("Saving ICC profile"));
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved.last().at(0).toBool(), c.choose);
        if (c.choose) {
            EXPECT_EQ(manager.calibration().getProfileName(), "file:" + dir.filePath("Printer A.icc"));
            // The description comes out as the file name without its extension, and the new
            // profile is set as output profile in the shared options.
            EXPECT_EQ(CqvFilterOptions::instance().getCMSOutputProfile().getDescription(), QStringLiteral("Printer A"));
        }
    }
}

TEST(PCAutoMgr, TheTargetBitmapIsConvertedFromTheInputToTheWorkingProfileInLinearValues)
{
    CqvFilterOptions& options = CqvFilterOptions::instance();
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    const QString srgb = engines.getStandardProfile("sRGB").getFilePath();
    const QString adobe = engines.getStandardProfile("Adobe1998").getFilePath();
    ASSERT_FALSE(srgb.isEmpty());
    ASSERT_FALSE(adobe.isEmpty());
    options.setCMSInputProfile(srgb);
    options.setCMSInternalProfile(adobe);

    auto* bitmap = new CqvBitmapT<Pixel>();
    const CqvBitmapBaseSPtr owner(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(2, 1), EqvColorMode_RGB, 0);
    Pixel* row = bitmap->getLineRef(0).get();
    // Linear sRGB red and a linear mid grey.
    row[0][0] = 65535, row[0][1] = 0, row[0][2] = 0;
    // 13107 / 65535 is exactly 0.2.
    row[1][0] = row[1][1] = row[1][2] = 13107;
    CqvPCAutoMgr::prepareTargetBitmap(bitmap);
    // The line is fetched again, so the checks do not rely on the conversion keeping the old pixel
    // storage.
    row = bitmap->getLineRef(0).get();
    // sRGB's red lies inside Adobe RGB: about 0.72 of its red in linear values, no blue.
    EXPECT_NEAR(row[0][0] / 65535.0, 0.715, 0.03);
    EXPECT_LT(row[0][2] / 65535.0, 0.01);
    // Both spaces share their white: a grey stays the same grey.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(row[1][k] / 65535.0, 0.2, 0.01) << k;
    options.setCMSInputProfile(adobe);
}

namespace {
// A manager holding the measured target, with the gamut-mapping source listed.
std::unique_ptr<CqvPCAutoMgr> measuredManager()
{
    CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    if (engines.findProfilePath(QStringLiteral("WideGamutRGB.icc")).isEmpty()) {
        NqvStandardProfiles::installMissing(NqvSystem::getColorDirectory(), {QStringLiteral("Wide Gamut RGB")});
        // The engine list has to be read again, or the newly installed profile would not be found
        // in it.
        engines.reloadProfiles();
    }
    CqvReferenceFilePC list;
    const CqvReferenceMap reference = list.getReference();
    CqvPatchValueMap means;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        double xyz[3], lab[3];
        printerXyz(it.value().rgb(), xyz);
        NqvColorScience::xyzToLab(xyz, lab);
        means.insert(it.key(), {lab[0], lab[1], lab[2]});
    }
    auto manager = std::make_unique<CqvPCAutoMgr>(true, nullptr);
    manager->setTables(reference, means, deviationsOf(reference, 0.004));
    return manager;
}
} // namespace

TEST(PCAutoMgr, ClosingDuringTheCreationCancelsItWithoutWaiting)
{
    std::unique_ptr<CqvPCAutoMgr> manager = measuredManager();
    QSignalSpy progress(manager.get(), &CqvPCAutoMgr::signalProgressToUI);
    manager->setState(9);
    QElapsedTimer clock;
    clock.start();
    while (progress.count() < 3 && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(manager->getState(), 10);
    // The pointer is taken while the manager still exists. QPointer turns null when the thread
    // object is deleted, so it can be watched after the manager has gone.
    const QPointer<QThread> thread = manager->calibration().workerThread();
    ASSERT_FALSE(thread.isNull());
    // The wizard's processing page asks to cancel and the wizard closes at once.
    emit manager->signalCancelProcessing();
    // The request is visible straight after the signal, with no event processing in between, so it
    // is set before the manager is destroyed.
    EXPECT_TRUE(manager->calibration().isCancelRequested());
    manager.reset();
    // Events must keep running after the manager is gone for the thread object to be cleaned up,
    // and the clock starts anew to give this its own 60 seconds.
    clock.restart();
    while (!thread.isNull() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(thread.isNull());
}

// The whole way from 9 to the save with a real profile creation. The cancelled save dialog gives
// the run a definite end in 14.
TEST(PCAutoMgr, TheCreationRunsOnTheWorkerWithProgressToNinetyNineThenHundredBeforeTheSave)
{
    std::unique_ptr<CqvPCAutoMgr> owner = measuredManager();
    CqvPCAutoMgr& manager = *owner;
    QSignalSpy status(&manager, &CqvPCAutoMgr::signalStatus);
    QSignalSpy started(&manager, &CqvPCAutoMgr::signalICCStarted);
    QSignalSpy progress(&manager, &CqvPCAutoMgr::signalProgressToUI);
    QSignalSpy saved(&manager, &CqvPCAutoMgr::signalSavingSuccess);
    // The success message, then the save dialog cancelled.
    CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("OK")), CqvDialogAnswers::cancel()});
    manager.setState(9);
    QElapsedTimer clock;
    clock.start();
    while (manager.getState() != 14 && clock.elapsed() < 600000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(manager.getState(), 14);
    EXPECT_EQ(manager.getErrorText(), QStringLiteral("Error in SaveICC"));
    // The repeated 14 is the failure's own pattern, the same three reports as after a failed frame
    // finding.
    EXPECT_EQ(statesOf(status), (std::vector<int> {9, 10, 11, 12, 14, 14, 14}));
    EXPECT_EQ(started.count(), 1);
    // At least three reports are needed for the checks below to look at three different ones:
    // first, last but one and last.
    ASSERT_GE(progress.count(), 3);
    EXPECT_EQ(progress.first().at(0).toInt(), 0);
    // 99 is the highest value before the save step; 100 comes only with the text of that step.
    EXPECT_EQ(progress.at(progress.count() - 2).at(0).toInt(), 99);
    EXPECT_EQ(progress.last().at(0).toInt(), 100);
    EXPECT_EQ(progress.last().at(1).toString(), QStringLiteral("Saving ICC profile"));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.last().at(0).toBool());
    // The verdict would accept anything below 50. The model printer is smooth and its means are
    // free of noise, so the average is held to below 1 here.
    EXPECT_GE(manager.calibration().averageDeltaE(), 0.0);
    EXPECT_LT(manager.calibration().averageDeltaE(), 1.0);
    // The created profile stays available in the calibration although the save was cancelled.
    EXPECT_GT(manager.calibration().profile().tagCount(), 0);
    // value(0) gives an empty string if no dialog appeared, so the check fails cleanly and does
    // not read past the end.
    EXPECT_TRUE(answers.seen.value(0).contains(QStringLiteral("The Printer Calibration succeeded")))
        << answers.seen.value(0).toStdString();
}
