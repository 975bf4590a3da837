/*
 * Checks how the colour controls on the General, CMS and Special pages influence each other: input
 * matching, input and internal profile, automatic exposure and the L* switch. A change is made on
 * one page's widget, or directly on the options, and its effects are read from the other pages and
 * from the shared options object. In the first test each case gets freshly built pages, but the
 * options carry over from case to case and are restored at the end of the test. The second test
 * builds its pages on an altered copy of an installed profile. Both skip when a standard profile
 * they need has no path.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"

#include "Colour/qvEngineList.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"
#include "OptionsDialog/ui_qvOptionSpecialWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The tests take an empty path to mean that the profile is not installed and skip.
QString standardPath(const char* key)
{
    return CqvSingleton<CqvEngineList>::instance().getStandardProfile(key).getFilePath();
}

// The colour options these tests change, put back afterwards.
class ColourGuard
{
public:
    // Only the path of the internal profile is kept, since the destructor sets it again by path.
    ColourGuard()
        : mMatch(int(options().getCMSInputMatch())), mPosNeg(options().getPosNegMode()),
          mAE(options().getWantAutomaticColorbalance()), mNagInput(options().getNoNagWarningInputCmsAE()),
          mNagAE(options().getNoNagWarningAEInputCms()),
          mInternal(options().getCMSInternalProfile().getFilePath())
    { }
    ~ColourGuard()
    {
        CqvFilterOptions& o = options();
        o.setCMSInputMatch(mMatch);
        o.setPosNegMode(mPosNeg);
        o.setWantAutomaticColorbalance(mAE);
        o.setNoNagWarningInputCmsAE(mNagInput);
        o.setNoNagWarningAEInputCms(mNagAE);
        // An empty path means there was no profile file to return to, so the setter is not called.
        if (!mInternal.isEmpty()) o.setCMSInternalProfile(mInternal);
    }

private:
    int mMatch, mPosNeg;
    bool mAE, mNagInput, mNagAE;
    QString mInternal;
};

// The three pages whose colour controls depend on each other, built by one controller.
struct ColourPages
{
    // One controller builds all three pages, which lets a handler for one page update widgets on
    // another. With a controller per page the cross effects tested here could not be seen.
    ColourPages()
    {
        general.reset(controller.createPage(CqvFilterInterfaceOptions::PageGeneral));
        cms.reset(controller.createPage(CqvFilterInterfaceOptions::PageCMS));
        special.reset(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
        cms->show();
    }
    // Searches the whole widget tree below the page and returns null if name or type does not
    // match. The callers use the result unchecked, so a renamed widget crashes the test instead of
    // failing it with a message.
    template<class T>
    T* get(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    QComboBox* match() { return get<QComboBox>(cms.get(), "optCMS_inputMatch_CBB"); }
    QComboBox* input() { return get<QComboBox>(cms.get(), "optCMS_inputProf_CBB"); }
    QComboBox* internal() { return get<QComboBox>(cms.get(), "optCMS_internProf_CBB"); }
    QCheckBox* autoExposure() { return get<QCheckBox>(special.get(), "optSpecial_ColorBalance_CBX"); }
    QCheckBox* lStar() { return get<QCheckBox>(general.get(), "optGen_LStar_CBX"); }

    // Declared before the pages so that it is destroyed after them; the order of these two lines
    // matters.
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> general, cms, special;
};

// This text and the next are compared in full with what the program shows, so a change of wording
// there has to be repeated here.
const QString kAskForEngine = QStringLiteral(
    "Input profile selection is deactivated. Please choose a color management engine for \"Input -> Working "
    "Space\" conversion first.");
const QString kInputWarning = QStringLiteral(
    "Activated Input profile will interfere with Auto Exposure.<br>Thus the Auto Exposure-option is deactivated.");
} // namespace

// Runs the cases in table order. As options outlive a case, each one first brings the controls it
// depends on into a known state instead of relying on its predecessor.
TEST(OptionsColourHandlers, MatchingProfilesAutoExposureAndLStar)
{
    const ColourGuard guard;
    const QString eci = standardPath("eciRGBv2");
    const QString adobe = standardPath("Adobe1998");
    if (eci.isEmpty() || adobe.isEmpty()) GTEST_SKIP() << "the standard working spaces are not installed";
    // In negative mode matching leaves the profile list alone, as a later case shows, so the cases
    // on enabling and tool tips need positive mode.
    options().setPosNegMode(EqvActionPosNeg_Positive);

    struct Case
    {
        const char* what;
        std::function<void(ColourPages&)> run;
    };
    const Case cases[] = {
        {"matching none with an input profile chosen only disables the profile list",
            [](ColourPages& p) {
                p.match()->setCurrentIndex(1);
                p.input()->setCurrentIndex(2);
                // Kept to show that disabling the list does not lose the chosen profile.
                const QString inputBefore = p.input()->currentText();
                p.match()->setCurrentIndex(0);
                EXPECT_EQ(int(options().getCMSInputMatch()), 0);
                EXPECT_FALSE(p.input()->isEnabled());
                EXPECT_EQ(p.input()->toolTip(), kAskForEngine);
                EXPECT_EQ(p.input()->currentText(), inputBefore);
            }},
        {"an input profile without an internal one leaves matching; the internal one then switches it on",
            [](ColourPages& p) {
                p.match()->setCurrentIndex(0);
                p.internal()->setCurrentIndex(0);
                // Matching 0 disables this list, so it is enabled by hand before a profile is
                // chosen. That gives the state in question: an input profile without an internal
                // one, with matching off.
                p.input()->setEnabled(true);
                p.input()->setCurrentIndex(2);
                EXPECT_EQ(p.match()->currentIndex(), 0);
                p.internal()->setCurrentIndex(1);
                EXPECT_EQ(p.match()->currentIndex(), 1);
                EXPECT_EQ(int(options().getCMSInputMatch()), 1);
            }},
        {"input profile 0 switches matching off",
            [](ColourPages& p) {
                p.match()->setCurrentIndex(1);
                p.input()->setCurrentIndex(2);
                p.input()->setCurrentIndex(0);
                EXPECT_EQ(p.match()->currentIndex(), 0);
                EXPECT_EQ(int(options().getCMSInputMatch()), 0);
            }},
        {"matching on switches automatic exposure off and warns until told not to",
            [](ColourPages& p) {
                // The warning must be allowed at the start, or no box would appear to be answered
                // with "don't warn again".
                options().setNoNagWarningInputCmsAE(false);
                p.match()->setCurrentIndex(0);
                {
                    // Switching automatic exposure on may raise a box of its own. It is answered
                    // here and its text is not examined.
                    const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                    p.autoExposure()->click();
                }
                EXPECT_TRUE(options().getWantAutomaticColorbalance());
                // The analog gain button is disabled while automatic exposure is on and becomes
                // usable again once matching has ended it.
                EXPECT_FALSE(p.get<QPushButton>(p.special.get(), "optSpecial_analogGain_PBN")->isEnabled());
                {
                    const CqvModalBoxAnswer dontWarn(QStringLiteral("OK (don't warn again)"));
                    p.match()->setCurrentIndex(1);
                    EXPECT_EQ(dontWarn.texts, QStringList {kInputWarning});
                }
                EXPECT_FALSE(options().getWantAutomaticColorbalance());
                EXPECT_FALSE(p.autoExposure()->isChecked());
                EXPECT_TRUE(p.get<QPushButton>(p.special.get(), "optSpecial_analogGain_PBN")->isEnabled());
                EXPECT_TRUE(options().getNoNagWarningInputCmsAE());
                // The flag is an option: it survives a save and a reload.
                ASSERT_TRUE(options().saveOptions());
                // The flag is cleared in memory after saving, so a true value afterwards can only
                // come from the file.
                options().setNoNagWarningInputCmsAE(false);
                options().loadOptions();
                EXPECT_TRUE(options().getNoNagWarningInputCmsAE());
                const CqvModalBoxAnswer none(QStringLiteral("OK"));
                p.match()->setCurrentIndex(0);
                p.autoExposure()->click();
                p.match()->setCurrentIndex(1);
                // Other boxes are allowed here, since the warning on switching automatic exposure
                // on has a flag of its own. Hence the check for this one text and not for an empty
                // list.
                EXPECT_FALSE(none.texts.contains(kInputWarning));
            }},
        {"in negative mode matching leaves the profile list but still ends automatic exposure",
            [](ColourPages& p) {
                options().setPosNegMode(EqvActionPosNeg_Negative);
                // Both warnings are silenced because no box is answered in this case.
                options().setNoNagWarningInputCmsAE(true);
                options().setNoNagWarningAEInputCms(true);
                p.match()->setCurrentIndex(0);
                // The list is disabled by hand and given a tool tip the program does not use, so
                // any touch by the matching handler would show.
                p.input()->setEnabled(false);
                p.input()->setToolTip(QStringLiteral("negative"));
                p.autoExposure()->click();
                ASSERT_TRUE(options().getWantAutomaticColorbalance());
                p.match()->setCurrentIndex(1);
                EXPECT_FALSE(p.input()->isEnabled());
                EXPECT_EQ(p.input()->toolTip(), QStringLiteral("negative"));
                EXPECT_FALSE(options().getWantAutomaticColorbalance());
                // The next cases run on the same options, and the guard acts only at the end of
                // the test.
                options().setPosNegMode(EqvActionPosNeg_Positive);
            }},
        {"L* on eciRGB v2 does nothing; off switches to Adobe RGB and says so",
            [&](ColourPages& p) {
                options().setCMSInternalProfile(eci);
                // The profile was set on the options and not through a page, so the refresh is
                // called to bring the box in line before it is used.
                p.controller.updateLStarGradationState();
                ASSERT_TRUE(p.lStar()->isChecked());
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                // Asking for L* while eciRGB v2 is already the internal profile is silent; the
                // click that follows switches it off and produces the only message.
                p.controller.slotLStarGradationEnabled(true);
                EXPECT_TRUE(ok.texts.isEmpty());
                p.lStar()->click();
                EXPECT_EQ(options().getCMSInternalProfile().getFilePath(), adobe);
                EXPECT_FALSE(p.lStar()->isChecked());
                EXPECT_TRUE(p.get<QLineEdit>(p.general.get(), "optGen_gammaGrad_LED")->isEnabled());
                EXPECT_EQ(ok.texts, QStringList {QStringLiteral("Internal color space has been set to Adobe RGB.")});
                EXPECT_EQ(p.internal()->currentData().toString(), adobe) << "the list is refilled";
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColourPages pages;
        // The cases select index 2 in the input list and index 1 in the internal list, so three
        // and two entries are the least they can work with.
        ASSERT_GT(pages.input()->count(), 2) << "an input profile to choose";
        ASSERT_GT(pages.internal()->count(), 1);
        c.run(pages);
    }
}

// Makes a copy of the installed profile that differs by one character in its description, selects
// it as internal profile and compares the two ways of recognising eciRGB v2.
TEST(OptionsColourHandlers, RefreshCountsApartNamesTheSwitchDoesNot)
{
    // A profile described "eciRGB_v2" checks the box in the refresh, but the switch does not take
    // it for eciRGB v2 and switches to it when clicked on.
    const ColourGuard guard;
    const QString eci = standardPath("eciRGBv2");
    if (eci.isEmpty()) GTEST_SKIP() << "the standard working spaces are not installed";
    // The path may carry a "file:" prefix, which QFile would take as part of the name. Its five
    // characters are cut off, so "file:/a/b.icc" becomes "/a/b.icc".
    QFile source(eci.startsWith(QLatin1String("file:")) ? eci.mid(5) : eci);
    if (!source.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the standard profile is no file: " << eci.toStdString();
    QByteArray bytes = source.readAll();
    const int at = bytes.indexOf(QByteArray("eciRGB v2"));
    // The search is for single-byte text; a description stored as UTF-16 is not found.
    if (at < 0) GTEST_SKIP() << "the description is not stored as plain text";
    // "eciRGB" has six characters, so at + 6 is the blank. Replacing one byte by another keeps the
    // length, and with it the offsets inside the profile stay valid.
    bytes[at + 6] = '_';
    const QString folder = QDir::homePath() + QStringLiteral("/.color/icc");
    QDir().mkpath(folder);
    const QString apart = folder + QStringLiteral("/eciApart.icc");
    QFile out(apart);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing writes out buffered data, so the options read a complete profile on the next line.
    out.close();
    options().setCMSInternalProfile(apart);
    // The setter may refuse a file, which shows in the path read back.
    if (options().getCMSInternalProfile().getFilePath() != apart) GTEST_SKIP() << "the copy is not accepted";

    // Built after the profile is set, so the state of the box comes from the refresh for the
    // altered name.
    ColourPages pages;
    EXPECT_TRUE(pages.lStar()->isChecked());
    const CqvModalBoxAnswer ok(QStringLiteral("OK"));
    // Called directly, because the box is already checked and a click would switch L* off. With
    // the real eciRGB v2 the same call did nothing; here it changes the profile and reports it.
    pages.controller.slotLStarGradationEnabled(true);
    EXPECT_EQ(options().getCMSInternalProfile().getFilePath(), eci);
    EXPECT_EQ(ok.texts, QStringList {QStringLiteral("Internal color space has been set to ECI RGB v2.")});
    QFile::remove(apart);
}
