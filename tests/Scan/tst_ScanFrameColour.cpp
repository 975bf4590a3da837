/*
 * Checks how a scan frame's filter chain follows its colour settings: input, proof and display
 * matching, film type, option signals and the scanner's colour mode. A typical test builds a frame
 * with makeControlledFrame, brings the chain into a known state, calls a slot or setter on the
 * frame, then reads the filters back through the frame's CqvControl and counts announcements with
 * QSignalSpy. Frames are built anew for each test or table row, but options() and the engine list
 * are shared, so expectations that depend on the options are computed from their current values,
 * and an option changed by a test has to be put back.
 */
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvScanTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvScanTest;

namespace {
const QString kInToWork = QStringLiteral("qvCMSInToWork");

CqvProfileBase standardProfile(const char* key)
{
    return CqvSingleton<CqvEngineList>::instance().getStandardProfile(key);
}

// Reduces a profile entry to its file path, so a test compares which profile was configured and
// not whole profile objects.
QString profilePath(const CqvParameterSet& set, const char* key)
{
    CqvProfileBase profile;
    set.getProfile(key, profile);
    return profile.getFilePath();
}

// Takes the first argument of each recorded emission, in the order sent; for signalSetFilterParams
// that is the filter id. Repeats are kept, so comparing with an expected list also catches wrong
// order and double delivery.
QStringList receivers(const QSignalSpy& spy)
{
    QStringList ids;
    for (const QList<QVariant>& arguments : spy) ids << arguments.at(0).toString();
    return ids;
}
} // namespace

// Each row of the table differs from the first in one field, so the traced name of a failing row
// points at the condition that no longer holds.
TEST(ScanFrameColour, InputMatchingConfiguresInsertsOrRemovesTheInputFilter)
{
    const CqvProfileBase adobe = standardProfile("Adobe1998");
    const CqvProfileBase srgb = standardProfile("sRGB");
    // Without valid profiles the path comparisons below could match on two equal but meaningless
    // paths, so the test stops here.
    ASSERT_TRUE(adobe.isValid());
    ASSERT_TRUE(srgb.isValid());
    // Which film type counts as matching depends on the shared options, so it is read at run time.
    // otherFilm is picked to differ from it: Kodachrome when the options say positive, otherwise
    // positive.
    const int positive = int(options().getPosNegMode());
    const int otherFilm = positive == CqvScanFrameInfo::kFilmPositive ? CqvScanFrameInfo::kFilmKodachrome
                                                                      : CqvScanFrameInfo::kFilmPositive;
    struct SqvCase
    {
        const char* name;
        int colourMode;
        int bitDepth;
        int filmType;
        int match;
        bool present;
        // "given" stands for the sRGB profile passed as second argument of the slot, "standard"
        // for Adobe1998. Rows with present false carry nullptr, because the loop moves on before
        // this field is read.
        const char* expectedInput; // "given", "standard" or "kept"
    };
    const SqvCase cases[] = {
        {"colour, film of the options", 3, 16, positive, 1, true, "given"},
        {"matching off", 3, 16, positive, 0, false, nullptr},
        {"grey", 1, 16, positive, 1, false, nullptr},
        {"line art", 3, 1, positive, 1, false, nullptr},
        {"negative", 3, 16, CqvScanFrameInfo::kFilmNegative, 1, true, "standard"},
        {"film other than the options'", 3, 16, otherFilm, 1, false, nullptr},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = makeControlledFrame(CqvScanFrameInfo(0, c.colourMode, c.bitDepth, c.filmType, false, "8.8.0"));
        CqvControl* control = frame->getControl();
        ASSERT_NE(control, nullptr);
        // A film type other than the options' keeps the frame's current input profile: none here.
        if (control->hasFilter(kInToWork)) control->removeFilter(kInToWork);
        // The two profiles must be different ones: with the same profile twice, the check of
        // InProfile could not tell the given input from the standard one.
        frame->slotCMSInputMatchChanged(EqvCMSInputMatch(c.match), srgb, adobe, EqvCMMIntent(0));
        EXPECT_EQ(control->hasFilter(kInToWork), c.present);
        // The second condition covers a row that has just failed: EXPECT_EQ does not stop the
        // test, and there would be no filter to read parameters from.
        if (!c.present || !control->hasFilter(kInToWork)) continue;
        const CqvParameterSet set = control->getFilterParameter(kInToWork, -1);
        // QByteArray makes this a comparison of text; two plain char pointers would be compared by
        // address.
        const CqvProfileBase& expected = QByteArray(c.expectedInput) == "given" ? srgb : adobe;
        EXPECT_EQ(profilePath(set, "InProfile"), expected.getFilePath());
        EXPECT_EQ(profilePath(set, "OutProfile"), adobe.getFilePath());
        // The profile the frame reports has to agree with the one in the filter, or later steps
        // that ask the frame would work from another profile than the chain.
        EXPECT_EQ(frame->getCurrentInputProfile().getFilePath(), expected.getFilePath());
    }
}

TEST(ScanFrameColour, WithoutSoftProofTheProofFiltersLeaveTheChain)
{
    auto frame = makeControlledFrame(colourInfo());
    CqvControl* control = frame->getControl();
    const CqvProfileBase adobe = standardProfile("Adobe1998");
    // Both filters are put in by hand first, as their absence at the end proves nothing unless
    // they were there before.
    for (const char* id : {"qvCMSWorkToProof", "qvCMSProofToWork"}) {
        CqvParameterSet set;
        set.setValue("InProfile", adobe);
        set.setValue("OutProfile", adobe);
        frame->setOrInsertFilter(QLatin1String(id), set, false);
        ASSERT_TRUE(control->hasFilter(QLatin1String(id)));
    }
    // Created after the insertions, so that announcements made by them are not counted.
    QSignalSpy announced(frame.get(), &CqvScanFrame::signalProcessListAndFiltersChanged);
    frame->slotCMSOutputMatchChanged(adobe, standardProfile("sRGB"), EqvCMMIntent(0));
    EXPECT_FALSE(control->hasFilter(QStringLiteral("qvCMSWorkToProof")));
    EXPECT_FALSE(control->hasFilter(QStringLiteral("qvCMSProofToWork")));
    // The first of the pair is quiet: one announcement for both.
    EXPECT_EQ(announced.count(), 1);
}

TEST(ScanFrameColour, DisplayMatchingConfiguresTheDisplayStepOnlyForMatchedColourFrames)
{
    const QString toDisplay = QStringLiteral("qvCMSWorkToMoni");
    const CqvProfileBase adobe = standardProfile("Adobe1998");
    // The slot under test is handed just the working profile, so the display side of the step is
    // compared with the engine list's own monitor profile.
    const CqvProfileBase display = CqvSingleton<CqvEngineList>::instance().getMonitorProfile();
    ASSERT_TRUE(adobe.isValid());
    ASSERT_TRUE(display.isValid());
    struct SqvCase
    {
        const char* name;
        int colourMode;
        int match;
        bool present;
    };
    const SqvCase cases[] = {
        {"colour, matched", 3, 1, true},
        {"colour, matching off", 3, 0, false},
        {"grey, matched", 1, 1, false},
    };
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = makeControlledFrame(CqvScanFrameInfo(0, c.colourMode, 16, 1, false, "8.8.0"));
        CqvControl* control = frame->getControl();
        ASSERT_NE(control, nullptr);
        // A step left over from before must go when the frame no longer qualifies.
        CqvParameterSet old;
        // The old step has Adobe1998 on both sides. In the matched row, finding the monitor
        // profile as OutProfile then shows that the step was configured anew, provided the monitor
        // profile is not Adobe1998 itself.
        old.setValue("InProfile", adobe);
        old.setValue("OutProfile", adobe);
        frame->setOrInsertFilter(toDisplay, old, false);
        ASSERT_TRUE(control->hasFilter(toDisplay));

        QSignalSpy announced(frame.get(), &CqvScanFrame::signalProcessListAndFiltersChanged);
        frame->slotCMSMonitorMatchChanged(EqvCMSMonitorMatch(c.match), adobe);
        EXPECT_EQ(control->hasFilter(toDisplay), c.present);
        // One announcement is expected whether the step was reconfigured or taken out.
        EXPECT_EQ(announced.count(), 1);
        if (!c.present || !control->hasFilter(toDisplay)) continue;
        const CqvParameterSet set = control->getFilterParameter(toDisplay, -1);
        EXPECT_EQ(profilePath(set, "InProfile"), adobe.getFilePath());
        EXPECT_EQ(profilePath(set, "OutProfile"), display.getFilePath());
        // Starts at a value other than the expected 0, so an intent that getValue does not fill in
        // cannot pass for a match.
        int intent = -1;
        set.getValue("RenderingIntent", intent);
        EXPECT_EQ(intent, 0);
    }
}

// A film-type switch is several changes of the chain (the gamma step switched, the negative
// conversion inserted or taken out, the input profile): its listeners hear of the lists once,
// after the last of them, and then get the lists the control holds.
TEST(ScanFrameColour, AFilmTypeSwitchSendsItsListsOnceAsTheControlHoldsThemAfterIt)
{
    auto frame = makeControlledFrame(colourInfo());
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    int sent = 0;
    CqvProcessList lastList;
    CqvFilterSettingsList lastFilters;
    QObject::connect(frame.get(), &CqvScanFrame::signalProcessListAndFiltersChanged, frame.get(),
        [&](const std::list<CqvProcessItem>& list, const std::list<std::pair<int, CqvParameterSet>>& filters) {
            ++sent;
            lastList = list;
            lastFilters = filters;
        });
    const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
    // The order matters: the loop ends on positive, which is what makes the later
    // setFilmType(kFilmPositive) an unchanged value.
    for (const int filmType : {CqvScanFrameInfo::kFilmNegative, CqvScanFrameInfo::kFilmPositive}) {
        SCOPED_TRACE(filmType);
        sent = 0;
        ASSERT_TRUE(frame->setFilmType(filmType));
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(control->hasFilter(tonaquist), filmType == CqvScanFrameInfo::kFilmNegative);
        CqvProcessList list;
        CqvFilterSettingsList filters;
        // Read after the switch has returned, so the equality below fails if the lists were sent
        // before the last change of the chain.
        control->getProcessListAndFilters(list, filters, false, false, true);
        EXPECT_TRUE(lastList == list);
        EXPECT_TRUE(lastFilters == filters);
    }
    // An unchanged film type says nothing, and the switches left no hold behind: a later
    // change is sent at once.
    sent = 0;
    EXPECT_FALSE(frame->setFilmType(CqvScanFrameInfo::kFilmPositive));
    frame->emitProcessListAndFiltersChanged();
    // Covers both calls: 2 would mean that the unchanged film type was announced as well, 0 that
    // the explicit announcement was still held back.
    EXPECT_EQ(sent, 1);
}

TEST(ScanFrameColour, OptionsReachAConnectedFrameOnceAndADisconnectedOneNotAtAll)
{
    auto frame = makeControlledFrame(colourInfo());
    CqvControl* control = frame->getControl();
    QSignalSpy sent(control, &CqvControl::signalSetFilterParams);
    // Connected twice on purpose. If the second call added a second set of connections, one gamma
    // change would list four receivers instead of qvTonaquist and qvGamma once each.
    frame->connectToOptions();
    frame->connectToOptions();

    // The signal is emitted directly and no option is set here, so there is no option value to
    // restore afterwards.
    emit options().signalGammaChanged(2.2);
    EXPECT_EQ(receivers(sent), (QStringList {"qvTonaquist", "qvGamma"}));
    double gammaOut = 0.0;
    // The first index picks the second emission, the one for qvGamma; the second picks its
    // parameter set, which follows the filter id.
    sent.at(1).at(1).value<CqvParameterSet>().getValue("GammaOut", gammaOut);
    EXPECT_DOUBLE_EQ(gammaOut, 2.2);
    sent.clear();

    emit options().signalDefaultGammaInChanged(1.8);
    EXPECT_EQ(receivers(sent), QStringList {"qvGamma"});
    sent.clear();

    if (control->hasFilter(kInToWork)) control->removeFilter(kInToWork);
    emit options().signalCMSInputMatchChanged(
        EqvCMSInputMatch(1), standardProfile("sRGB"), standardProfile("Adobe1998"), EqvCMMIntent(0));
    // Input matching applies when the frame's film type is that of the options, so the expected
    // result is computed and holds for either setting.
    EXPECT_EQ(control->hasFilter(kInToWork), int(options().getPosNegMode()) == frame->getFilmType());

    // A single disconnect has to undo both connect calls above.
    frame->disconnectFromOptions();
    emit options().signalGammaChanged(2.2);
    emit options().signalDefaultGammaInChanged(1.8);
    // The spy was last cleared before the input matching step, so this also requires that step to
    // have sent no filter parameters.
    EXPECT_TRUE(sent.isEmpty());
}

// ---- scan type from the scanner's colour mode ----

TEST(ScanFrameScanType, EachScannerColourModeGivesItsScanTypeAndFilterSwitches)
{
    struct SqvCase
    {
        int scanMode;
        int colourMode;
        int bitDepth;
        bool hdr;
        bool withIR;
    };
    // RGB 8/16, raw, raw with infrared, grey 8/16, grey raw, grey raw with infrared, line art.
    const SqvCase cases[] = {{1, 3, 8, false, false}, {2, 3, 16, false, false}, {3, 3, 16, true, false},
        {4, 3, 16, true, true}, {5, 1, 8, false, false}, {6, 1, 16, false, false}, {7, 1, 16, true, false},
        {8, 1, 16, true, true}, {9, 1, 1, false, false}};
    const QString gradation = QStringLiteral("qvGradation");
    const QString saturation = QStringLiteral("qvSaturation");
    for (const SqvCase& c : cases) {
        SCOPED_TRACE(c.scanMode);
        auto frame = makeControlledFrame();
        CqvControl* control = frame->getControl();
        ASSERT_NE(control, nullptr);
        // Both filters must be in the chain at the start, or the checks of their switches would
        // say nothing about the scan type.
        ASSERT_TRUE(control->hasFilter(gradation));
        ASSERT_TRUE(control->hasFilter(saturation));
        // In the preview manager's order: RIR, infrared, then colour mode and depth.
        EXPECT_EQ(frame->scanType().setHdrModeFromColorMode(c.scanMode), c.hdr);
        EXPECT_EQ(frame->scanType().setWithIRFromColorMode(c.scanMode), c.withIR);
        // Returns the colour mode alone, although the bit depth is set along with it; the depth is
        // therefore read from the frame below.
        EXPECT_EQ(frame->scanType().setScanTypeFromColorMode(c.scanMode), c.colourMode);
        EXPECT_EQ(frame->getColorMode(), c.colourMode);
        EXPECT_EQ(frame->getBitDepth(), c.bitDepth);
        EXPECT_EQ(frame->getHdrMode(), c.hdr);
        EXPECT_EQ(frame->isWithIR(), c.withIR);
        // Curves need a developed image that is not line art; saturation needs colour too.
        const bool curves = !c.hdr && c.bitDepth != 1;
        EXPECT_EQ(control->isFilterLevelActive(gradation, 4), curves);
        // The black list names filters that are switched off, hence the negation. Mode 2 (colour,
        // 16 bit) has curves and saturation, mode 5 (grey, 8 bit) has curves but lists saturation,
        // and mode 3 (raw colour) has neither.
        EXPECT_EQ(control->getBlackList().contains(saturation), !(curves && c.colourMode == 3));
    }
}

TEST(ScanFrameScanType, ANewDepthInTheSameColourModeIsAnnouncedOnceAndLeavesTheMatchingAlone)
{
    const CqvProfileBase adobe = standardProfile("Adobe1998");
    auto frame = makeControlledFrame();
    CqvControl* control = frame->getControl();
    frame->slotCMSInputMatchChanged(EqvCMSInputMatch(1), adobe, adobe, EqvCMMIntent(0));
    ASSERT_TRUE(control->hasFilter(kInToWork));
    // A copy taken before the depth changes, to compare the whole parameter set with afterwards.
    const CqvParameterSet matching = control->getFilterParameter(kInToWork, -1);
    QSignalSpy colourMode(frame.get(), &CqvScanFrame::signalColorModeChanged);
    QSignalSpy scanType(frame.get(), &CqvScanFrame::signalScanTypeChanged);
    frame->setColorMode(3, 8);
    EXPECT_EQ(frame->getBitDepth(), 8);
    EXPECT_EQ(colourMode.count(), 1);
    EXPECT_EQ(scanType.count(), 1);
    ASSERT_TRUE(control->hasFilter(kInToWork));
    EXPECT_EQ(control->getFilterParameter(kInToWork, -1), matching);
    // The same depth again: nothing to announce.
    frame->setColorMode(3, 8);
    // The spies are not cleared in between, so a count still at 1 means that the repeated call
    // added nothing.
    EXPECT_EQ(colourMode.count(), 1);
    EXPECT_EQ(scanType.count(), 1);
}

TEST(ScanFrameScanType, GreyTakesTheColourToGreyFiltersOnlyWithoutInputMatchingAndColourDropsThem)
{
    const QString toGreyCurve = QStringLiteral("qvGradMZWR");
    const QString toGreyMix = QStringLiteral("qvMzwr");
    const CqvProfileBase adobe = standardProfile("Adobe1998");
    // Kept so that the end of the test can put it back, since other tests work with the same
    // options().
    const bool wanted = options().getWantFilterGradMZWR();
    options().setWantFilterGradMZWR(true);
    {
        SCOPED_TRACE("without input matching");
        auto frame = makeControlledFrame();
        CqvControl* control = frame->getControl();
        // Input matching in the chain would keep the grey filters out, so this block has to begin
        // without it.
        if (control->hasFilter(kInToWork)) control->removeFilter(kInToWork);
        frame->setColorMode(1, 16);
        EXPECT_EQ(frame->getColorMode(), 1);
        EXPECT_TRUE(control->hasFilter(toGreyCurve));
        EXPECT_TRUE(control->hasFilter(toGreyMix));
        // Back to colour: both leave, and the grey curve comes back as the colour curve.
        frame->setColorMode(3, 16);
        EXPECT_FALSE(control->hasFilter(toGreyCurve));
        EXPECT_FALSE(control->hasFilter(toGreyMix));
        EXPECT_TRUE(control->hasFilter(QStringLiteral("qvGradation")));
    }
    {
        SCOPED_TRACE("with input matching");
        auto frame = makeControlledFrame();
        CqvControl* control = frame->getControl();
        frame->slotCMSInputMatchChanged(EqvCMSInputMatch(1), adobe, adobe, EqvCMMIntent(0));
        ASSERT_TRUE(control->hasFilter(kInToWork));
        // The option still asks for the grey filters here; the matching step alone makes the
        // difference from the block above.
        frame->setColorMode(1, 16);
        EXPECT_FALSE(control->hasFilter(toGreyCurve));
        EXPECT_FALSE(control->hasFilter(toGreyMix));
    }
    options().setWantFilterGradMZWR(wanted);
}

TEST(ScanFrameScanType, AnUnchangedRirModeIsOnlyAppliedWhenForced)
{
    // The frame starts with the mode already on, so the first call below changes nothing and the
    // second differs from it by the force flag alone.
    auto frame = makeControlledFrame(CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmPositive, true, "8.8.0"));
    QSignalSpy scanType(frame.get(), &CqvScanFrame::signalScanTypeChanged);
    frame->scanType().setHdrMode(true, false);
    EXPECT_EQ(scanType.count(), 0);
    frame->scanType().setHdrMode(true, true);
    EXPECT_EQ(scanType.count(), 1);
    // Applying the mode also sets the filter switches: a raw frame has its gradation curves off.
    EXPECT_FALSE(frame->getControl()->isFilterLevelActive(QStringLiteral("qvGradation"), 4));
    // The infrared flag is announced only when it changes.
    frame->scanType().setWithIR(false);
    EXPECT_EQ(scanType.count(), 1);
    frame->scanType().setWithIR(true);
    // One from the forced call and one from the infrared flag going from false to true.
    EXPECT_EQ(scanType.count(), 2);
}
