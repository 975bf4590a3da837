/*
 * Loads key/value sets into a fresh options object and checks the stored fields, the announced
 * signals and the logged lines. In the field tests, applyPreferences() runs after direct writes
 * through values() have put the object in a known state. Signal spies are attached just before the
 * call under test, so earlier emissions are not counted. One test goes on to
 * validateStoredProfiles(), which looks at profile files again after they were accepted on
 * loading.
 */
#include "Options/qvFilterOptions.h"
#include "qvTestLog.h"
#include "qvTestOptions.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace NqvTestOptionProfiles;

namespace {
// Compares whole captured entries, not substrings, so the text has to repeat the message exactly,
// including its final full stop or the lack of one.
bool hasLine(const CqvLogCapture& log, const QString& text)
{
    return log.lines().contains(QStringLiteral("qvDebug: ") + text);
}
} // namespace

// An empty set is not a no-op. Some fields go back to a fixed default when their key is missing,
// others keep what they hold, and several signals are sent either way.
TEST(ApplyPreferences, EmptySetRevalidatesAndAnnounces)
{
    CqvTestOptions options;
    // The reference stays bound to the live values, so the checks after the load read the new
    // state without fetching it again.
    auto& v = options.values();
    // These fields start away from the result expected below, so a reset can be told from a field
    // that was never touched.
    v.LogIT8 = true;
    v.PosNegMode = EqvActionPosNeg_Negative;
    v.OrderedSessions = QStringList {"a", "b"};
    // The inactive flag decides the default of the inset: with it off, the 0.3 on the next line
    // has to become 0.0.
    v.AutoFrameInsetIsActive = false;
    v.AutoFrameInset = 0.3;
    v.Gamma = 1.8;
    v.SACResValue = 600.0; // a fresh object's 0 would be refused and logged
    v.CMSInputReflectiveProfile.setFile(kSrgb);

    // A spy records only what is sent after it was created, so all of them have to exist before
    // applyPreferences().
    QSignalSpy inset(&options, &CqvFilterOptions::signalAutoFrameInsetChanged);
    QSignalSpy quadratic(&options, &CqvFilterOptions::signalJobManagerQuadraticThumbnailsChanged);
    QSignalSpy preset(&options, &CqvFilterOptions::signalCurrentDialogPresetChanged);
    QSignalSpy offset(&options, &CqvFilterOptions::signalMaximumIQLROffsetChanged);
    QSignalSpy scroll(&options, &CqvFilterOptions::signalZRXScrollSpeedChanged);
    QSignalSpy watchNew(&options, &CqvFilterOptions::signalZRXWatchNewDeletedFilesChanged);
    QSignalSpy watchOther(&options, &CqvFilterOptions::signalZRXWatchThirdPartyFilesChanged);
    QSignalSpy gamma(&options, &CqvFilterOptions::signalGammaChanged);
    QSignalSpy reflective(&options, &CqvFilterOptions::signalCMSInputReflectiveProfileChanged);

    CqvLogCapture log;
    options.applyPreferences(CqvParameterSet());

    EXPECT_FALSE(v.LogIT8);
    EXPECT_EQ(v.PosNegMode, EqvActionPosNeg_Positive);
    EXPECT_TRUE(v.OrderedSessions.isEmpty());
    EXPECT_EQ(v.AutoFrameInset, 0.0);
    EXPECT_EQ(v.Gamma, 1.8); // a missing key keeps the value
    EXPECT_EQ(v.CMSInputReflectiveProfile.getFilePath(), kSrgb);
    EXPECT_FALSE(v.SACIsActive);

    // The inset may be announced more than once during a single load, so only a lower bound is
    // checked here, unlike the exact counts that follow.
    EXPECT_GE(inset.count(), 1);
    // Nothing above changed the values behind these six signals, yet each is sent exactly once by
    // a load.
    EXPECT_EQ(quadratic.count(), 1);
    EXPECT_EQ(preset.count(), 1);
    EXPECT_EQ(offset.count(), 1);
    EXPECT_EQ(scroll.count(), 1);
    EXPECT_EQ(watchNew.count(), 1);
    EXPECT_EQ(watchOther.count(), 1);
    // unchanged values say nothing
    EXPECT_EQ(gamma.count(), 0);
    // The profile was already stored and is still valid, so checking it again during the load must
    // not look like a change.
    EXPECT_EQ(reflective.count(), 0);
    // every current value is valid: nothing is logged
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}

// Covers keys whose result depends on another key, on the state before the load or on a special
// rule. Each row runs on its own options object, so rows can be added or reordered freely.
TEST(ApplyPreferences, KeysTreatedSpecially)
{
    // A row runs in the order prepare, fill, applyPreferences(), check, which differs from the
    // order of the members.
    struct Case
    {
        // Shown with each failure of the row through SCOPED_TRACE, so it should tell the rows
        // apart.
        const char* what;
        std::function<void(CqvParameterSet&)> fill;
        // Sets fields before the load, for rows where the old state matters; empty for the others.
        std::function<void(CqvTestOptions&)> prepare;
        std::function<void(CqvTestOptions&)> check;
    };
    using S = CqvParameterSet;
    using O = CqvTestOptions;
    // Most rows give one rule. For the last selected level, 6 is accepted as stored, while 9 ends
    // as 0 and not as the 4 held before, so an out-of-range value does not fall back to the
    // current one.
    const Case cases[] = {
        {"kodachrome wins over negative",
            [](S& s) {
                // Both flags are on, so the result shows which one is given precedence.
                s.setValue("isKodachromeMode", true);
                s.setValue("isNegativeMode", true);
            },
            [](O&) {}, [](O& o) { EXPECT_EQ(o.values().PosNegMode, EqvActionPosNeg_Kodachrome); }},
        {"negative", [](S& s) { s.setValue("isNegativeMode", true); }, [](O&) {},
            [](O& o) { EXPECT_EQ(o.values().PosNegMode, EqvActionPosNeg_Negative); }},
        {"last level 9", [](S& s) { s.setValue("LastSelectedLevel", 9); },
            [](O& o) { o.values().LastSelectedLevel = 4; },
            [](O& o) { EXPECT_EQ(o.values().LastSelectedLevel, 0); }},
        {"last level 6", [](S& s) { s.setValue("LastSelectedLevel", 6); }, [](O&) {},
            [](O& o) { EXPECT_EQ(o.values().LastSelectedLevel, 6); }},
        {"deleted default frame setting", [](S& s) { s.setValue("DefaultSetting", "Gone Since Tuesday"); },
            [](O&) {}, [](O& o) { EXPECT_EQ(o.values().DefaultSetting, QString("Factory Default")); }},
        {"feeder flag turns no automatics into 2",
            [](S& s) {
                // The flag changes the type only where the set itself stores 0: here 0 becomes 2.
                // In the next row no type is stored, and the 5 already held stays.
                s.setValue("General_DefaultImageAutomaticsType", 0);
                s.setValue("AutoAdjustADF", true);
            },
            [](O&) {}, [](O& o) { EXPECT_EQ(o.values().DefaultAutomaticsType, 2); }},
        {"feeder flag without a stored type", [](S& s) { s.setValue("AutoAdjustADF", true); },
            [](O& o) { o.values().DefaultAutomaticsType = 5; },
            [](O& o) { EXPECT_EQ(o.values().DefaultAutomaticsType, 5); }},
        {"invalid type ignores the feeder flag",
            [](S& s) {
                // 25 is refused and falls back to 0. That 0 must not then be raised to 2 by the
                // flag, so the flag applies to a stored 0 but not to one that came from the
                // fallback.
                s.setValue("General_DefaultImageAutomaticsType", 25);
                s.setValue("AutoAdjustADF", true);
            },
            [](O&) {}, [](O& o) { EXPECT_EQ(o.values().DefaultAutomaticsType, 0); }},
        {"single-archive mode is never switched on", [](S& s) { s.setValue("SACIsActive", true); }, [](O&) {},
            [](O& o) { EXPECT_FALSE(o.isSACModeActive()); }},
        {"analog-gain warning follows the input-profile one",
            [](S& s) { s.setValue("mNoNagWarningAEInputCms", true); }, [](O&) {},
            [](O& o) { EXPECT_TRUE(o.values().NoNagWarningAG); }},
        {"analog-gain warning of its own",
            [](S& s) {
                // The input-profile flag serves only as the default for the analog-gain flag. Once
                // the set holds a value for the latter, even false, that value wins.
                s.setValue("mNoNagWarningAEInputCms", true);
                s.setValue("mNoNagWarningAG", false);
            },
            [](O&) {}, [](O& o) { EXPECT_FALSE(o.values().NoNagWarningAG); }},
        {"inset default is 0 while inactive, then the flag loads",
            [](S& s) { s.setValue("AutoFrameInsetIsActive", true); },
            [](O& o) {
                // The flag held before the load picks the inset default, not the flag in the set.
                // With false held and true stored, 0.5 becomes 0.0 and the flag ends up true, so
                // the inset has to be handled before the flag is replaced.
                o.values().AutoFrameInsetIsActive = false;
                o.values().AutoFrameInset = 0.5;
            },
            [](O& o) {
                EXPECT_EQ(o.values().AutoFrameInset, 0.0);
                EXPECT_TRUE(o.values().AutoFrameInsetIsActive);
            }},
        {"stored batch amount is recorded", [](S& s) { s.setValue("NumberBatchScans", 7); }, [](O&) {},
            [](O& o) {
                // The lock tells a stored amount from a default one: it is set when the key is
                // present and stays off in the next row, where it is absent.
                EXPECT_EQ(o.values().NumberBatchScans, 7);
                EXPECT_TRUE(o.values().BatchAmountLocked);
            }},
        {"no stored batch amount", [](S&) {}, [](O&) {},
            [](O& o) { EXPECT_FALSE(o.values().BatchAmountLocked); }},
        {"sessions split at colons", [](S& s) { s.setValue("OrderedSessions", "one::two:"); }, [](O&) {},
            [](O& o) {
                // Empty pieces are dropped: the double colon and the trailing one in "one::two:"
                // add no entries.
                EXPECT_EQ(o.values().OrderedSessions, (QStringList {"one", "two"}));
            }},
        {"old options files: the scale stands for the resolution", [](S&) {},
            [](O& o) {
                // A resolution of 0.0 together with a maximum of 4800 makes the load fill in a
                // scale, 8.0 here, while the resolution itself stays 0.0.
                o.values().SACResValue = 0.0;
                o.values().MaxScanResolution = 4800;
            },
            [](O& o) {
                EXPECT_EQ(o.values().SACScale, 8.0);
                EXPECT_EQ(o.values().SACResValue, 0.0);
            }},
        {"stored password text taken as it is",
            [](S& s) { s.setValue("SACPassWord", "a9d6c8324dd7c13bf798e82164c14c0bfe27f39f"); }, [](O&) {},
            [](O& o) {
                // The order of these checks matters. The stored text has to be compared first,
                // because a successful verifySACPassword() replaces it with a text in the
                // pbkdf2-sha256$ form, as the last check shows.
                EXPECT_EQ(o.values().SACPassWord, QString("a9d6c8324dd7c13bf798e82164c14c0bfe27f39f"));
                EXPECT_EQ(o.values().SACPassWordConfirmed, o.values().SACPassWord);
                EXPECT_TRUE(o.verifySACPassword("abc"));
                EXPECT_TRUE(o.values().SACPassWord.startsWith("pbkdf2-sha256$"));
            }},
        {"empty single-archive texts keep the current ones",
            [](S& s) {
                // The keys are present but hold empty texts. They must act like missing keys here
                // and not wipe the values set by prepare.
                s.setValue("SACName", "");
                s.setValue("SACPassWord", "");
                s.setValue("SACFrameSetting", "");
            },
            [](O& o) {
                o.values().SACName = "Kept";
                o.values().SACPassWord = "stored";
                o.values().SACFrameSetting = "Slides";
            },
            [](O& o) {
                EXPECT_EQ(o.values().SACName, QString("Kept"));
                EXPECT_EQ(o.values().SACPassWord, QString("stored"));
                EXPECT_EQ(o.values().SACFrameSetting, QString("Slides"));
            }},
        {"single-archive ratio defaults to the general one",
            [](S& s) { s.setValue("JPEG2000LossyRatio", 44); },
            [](O& o) { o.values().SACJPEG2000LossyRatio = 12; },
            [](O& o) { EXPECT_EQ(o.values().SACJPEG2000LossyRatio, 44); }},
    };
    // prepare has to run before the load, as it sets the state the load starts from. The trace is
    // opened after the load and so covers the failures raised in check.
    for (const auto& c : cases) {
        CqvTestOptions options;
        c.prepare(options);
        CqvParameterSet set;
        c.fill(set);
        options.applyPreferences(set);
        SCOPED_TRACE(c.what);
        c.check(options);
    }
}

// In negative mode the default gain depends on the vendor number, and it replaces gains already
// held unless the set brings its own.
TEST(ApplyPreferences, NegativeModeTakesTheVendorGain)
{
    CqvTestOptions options;
    auto& v = options.values();
    // The upper 16 bits hold 45 and the lower 16 hold 0x0FA0, which is 4000, so the whole value is
    // 45 * 65536 + 4000 = 2953120.
    v.VendorAndScannerID = (45 << 16) | 0x0FA0;
    // Differs from the 150 expected below, so the check proves that the held gain was replaced and
    // not merely left alone.
    v.AGRedAmp = 200.0;
    CqvParameterSet set;
    set.setValue("isNegativeMode", true);
    set.setValue("AGBlueAmp", 250.0);
    options.applyPreferences(set);
    EXPECT_EQ(v.AGBrightnessAmp, 150.0);
    EXPECT_EQ(v.AGRedAmp, 150.0);
    EXPECT_EQ(v.AGGreenAmp, 150.0);
    EXPECT_EQ(v.AGBlueAmp, 250.0); // a stored value still wins

    // positive: a missing key keeps the stored gain
    v.AGRedAmp = 200.0;
    // Without the isNegativeMode key this load also switches back to positive, which is why the
    // 200 survives although the vendor number is still set.
    options.applyPreferences(CqvParameterSet());
    EXPECT_EQ(v.AGRedAmp, 200.0);
}

// One set mixes many bad values with a good one. Each bad value gets its own fallback, and none of
// them stops the rest of the load.
TEST(ApplyPreferences, InvalidValuesGoThroughTheFallbacks)
{
    CqvTestOptions options;
    auto& v = options.values();
    CqvParameterSet set;
    set.setValue("Gamma", 9.0);
    set.setValue("CMSInputMatch", 3);
    set.setValue("CMSRenderingIntent", 7);
    set.setValue("CMSInputReflectiveProfile", "file:/nowhere/in.icc");
    // The one good value in the set; it has to be stored and announced despite its bad neighbours.
    set.setValue("CMSOutputProfile", kSrgb);
    // Some keys differ from the field they fill: SACCMode goes to SACActionCMode, and
    // SACOutputSizeConstraint to SACSizeConstraint.
    set.setValue("SACCMode", 0);
    set.setValue("SACOutputSizeConstraint", 3);
    set.setValue("JPEGQuality", 101);
    set.setValue("SACJPEG2000LossySize", 10);
    set.setValue("ZRXScrollSpeed", 150);
    set.setValue("SACDataBaseDeleteDuration", -3);

    // The signal is overloaded, so its address is ambiguous until qOverload picks the version that
    // carries the enum.
    QSignalSpy inputMatch(
        &options, qOverload<EqvCMSInputMatch>(&CqvFilterOptions::signalCMSInputMatchChanged));
    QSignalSpy output(&options, &CqvFilterOptions::signalCMSOutputProfileChanged);
    CqvLogCapture log;
    options.applyPreferences(set);

    EXPECT_EQ(v.Gamma, 2.2);
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setGamma() has been called with a non-valid parameter. Gamma will be "
        "reset to default value 2.2."));
    EXPECT_EQ(v.CMSInputMatch, EqvCMSInputMatch_none);
    EXPECT_EQ(inputMatch.count(), 1); // a fallback is announced even though 0 was stored
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setCMSInputMatch() has been called with a non-valid parameter. "
        "CMSInputMatch will be reset to EqvCMSInputMatch_none."));
    EXPECT_EQ(v.CMSRenderingIntent, qvCMMIntent_Perceptual);
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setCMSRenderingIntent() has been called with a non-valid "
        "parameter. CMSRenderingIntent will be reset to qvCMMIntent_Perceptual."));
    // The refused path is not kept as text either; the profile ends up without any path.
    EXPECT_TRUE(v.CMSInputReflectiveProfile.getFilePath().isEmpty());
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setCMSInputReflectiveProfile() has been called with a non-valid or "
        "empty parameter: \"file:/nowhere/in.icc\"."));
    EXPECT_EQ(v.CMSOutputProfile.getFilePath(), kSrgb);
    EXPECT_EQ(output.count(), 1);
    EXPECT_EQ(int(v.SACActionCMode), 1);
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setSACActionCMode() was called with a non-valid parameter. Class "
        "member has been reset to 1"));
    EXPECT_EQ(v.SACSizeConstraint, 0);
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setSACSizeConstraint(): has been called with a invalid parameter 3. "
        "mSACResDPI will be set to 0"));
    // Just past its limit, 101 falls back to 80 and not to the nearest allowed value. The size
    // below does likewise: 10 becomes 3000.
    EXPECT_EQ(v.JPEGQuality, 80);
    EXPECT_EQ(v.SACJPEG2000LossySize, 3000);
    EXPECT_TRUE(hasLine(log,
        "CqvFilterOptions::setJPEG2000LossySizeWithChecks() has been called with a non-valid "
        "parameter; will be reset to 3000."));
    EXPECT_EQ(v.ZRXScrollSpeed, 100);
    EXPECT_EQ(v.SACDataBaseDeleteDuration, 0);
}

// Loading and validating ask for different things. A file that exists but holds no profile passes
// the load and is cleared only by validateStoredProfiles().
TEST(ApplyPreferences, MissingOrUnreadableStoredProfilesAreCleared)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("scanner.icc");
    // mid(5) cuts off the five characters of "file:", since QFile needs a plain path. The copy can
    // be deleted later without touching the installed profile.
    ASSERT_TRUE(QFile::copy(kSrgb.mid(5), copy));
    const QString notAProfile = dir.filePath("notes.icc");
    {
        // The block ends the life of the file object, which closes it and writes out its buffer
        // before the options look at the file.
        QFile file(notAProfile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(400, 'x'));
    }

    CqvTestOptions options;
    CqvParameterSet set;
    // Paths are accepted both with and without the "file:" prefix and are kept in the form given.
    set.setValue("CMSInputReflectiveProfile", "file:" + copy);
    set.setValue("CMSGrayProfile", notAProfile);
    set.setValue("CMSOutputProfile", kSrgb);
    set.setValue("CMSInputFileProfile", kGrey);
    options.applyPreferences(set);
    // Asserted because the test means nothing unless both paths were really stored first.
    ASSERT_EQ(options.getCMSInputReflectiveProfile().getFilePath(), "file:" + copy);
    ASSERT_EQ(options.getCMSGrayProfile().getFilePath(), notAProfile);
    // Has to come after the load, so that a path that was good when stored now leads nowhere.
    QFile::remove(copy);

    QSignalSpy reflective(&options, &CqvFilterOptions::signalCMSInputReflectiveProfileChanged);
    QSignalSpy grey(&options, &CqvFilterOptions::signalCMSGrayProfileChanged);
    QSignalSpy output(&options, &CqvFilterOptions::signalCMSOutputProfileChanged);
    QSignalSpy file(&options, &CqvFilterOptions::signalCMSInputFileProfileChanged);
    CqvLogCapture log;
    options.validateStoredProfiles();

    EXPECT_TRUE(options.getCMSInputReflectiveProfile().getFilePath().isEmpty());
    EXPECT_FALSE(options.getCMSInputReflectiveProfile().isValid());
    EXPECT_TRUE(options.getCMSGrayProfile().getFilePath().isEmpty());
    // Asserted because the next line takes the first emission, which must exist.
    ASSERT_EQ(reflective.count(), 1);
    // The signal carries the new, already cleared profile as its first argument.
    EXPECT_TRUE(reflective.at(0).at(0).value<CqvProfileBase>().getFilePath().isEmpty());
    EXPECT_EQ(grey.count(), 1);
    EXPECT_EQ(output.count(), 0);
    EXPECT_EQ(file.count(), 0);
    EXPECT_EQ(options.getCMSOutputProfile().getFilePath(), kSrgb);
    EXPECT_EQ(options.getCMSInputFileProfile().getFilePath(), kGrey);
    // One line for each of the two cleared profiles and none for the two good ones.
    EXPECT_EQ(log.lines().size(), 2);

    // a cleared profile stays cleared, and a second check finds nothing more to do
    options.validateStoredProfiles();
    // The spy counts from its creation, so a count still at 1 means the second run sent nothing.
    EXPECT_EQ(reflective.count(), 1);
}
