/*
 * Drives the input profile chooser through its own widgets and checks the path it hands back. The
 * fixture writes three small ICC profiles below the first profile folder and reloads the shared
 * profile list, so the dialog lists them beside the installed ones. The dialog is given a pointer
 * to a string, which the tests read after Apply or a close. The profile list and the filter
 * options are process-wide singletons, so whatever a test changes in them has to be undone before
 * the next one runs.
 */
#include "Dialog/qvProfileSelection.h"

#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Options/qvFilterOptions.h"
#include "qvModalDriver.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>
#include <lcms2.h>

namespace {
CqvEngineList& engineList()
{
    return CqvSingleton<CqvEngineList>::instance();
}

// An sRGB profile of the class with the description, written by Little CMS.
bool writeProfile(const QString& path, cmsProfileClassSignature deviceClass, const char* description)
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    // The built-in sRGB profile is of the display class. Overwriting the class in the header is
    // enough to make the dialog list the file under the scanner source.
    cmsSetDeviceClass(profile, deviceClass);
    // version 2, whose description is the plain text description type
    cmsSetProfileVersion(profile, 2.1);
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    // cmsWriteTag keeps its own duplicate of the text, so this one can be freed before the profile
    // is saved.
    cmsMLUfree(text);
    const bool saved = cmsSaveProfileToFile(profile, QFile::encodeName(path).constData());
    cmsCloseProfile(profile);
    return saved;
}

// On the indicator: a radio button wider than its text takes no click beyond the text.
void clickIndicator(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList entriesOf(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// Two scanner profiles and one display profile in the program's profile folder, read by the
// program's profile list.
class ProfileSelection : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs and removes the files
    // already written. The reload has to follow the last write, or the list would miss the later
    // profiles.
    void SetUp() override
    {
        mFolder = plainFilePath(NqvSystem::getProfileFolders().first()) + QStringLiteral("/selection-test");
        QDir().mkpath(mFolder);
        ASSERT_TRUE(writeProfile(path("scannerA.icc"), cmsSigInputClass, "Test Scanner A"));
        ASSERT_TRUE(writeProfile(path("scannerB.icc"), cmsSigInputClass, "Test Scanner B"));
        ASSERT_TRUE(writeProfile(path("display.icc"), cmsSigDisplayClass, "Test Display"));
        engineList().reloadProfiles();
    }
    void TearDown() override
    {
        // The files go first and the list is reloaded afterwards; the other way round it would
        // keep entries for deleted files.
        QDir(mFolder).removeRecursively();
        engineList().reloadProfiles();
    }
    QString path(const char* name) const { return mFolder + QLatin1Char('/') + QLatin1String(name); }
    // The path as the profile list reports it, empty when the list does not know the file. The
    // tests pass such a path through plainFilePath before comparing it with path().
    QString listedPath(const char* name) const { return engineList().findProfilePath(QLatin1String(name)); }

    QString mFolder;
};

// Looks the widgets up by object name at each call and holds only a reference, so it must not
// outlive the dialog.
struct Form
{
    CqvProfileSelection& d;
    QComboBox* profiles() const { return childNamed<QComboBox>(&d, "icc_profiles_CBB"); }
    QRadioButton* radio(const char* name) const { return childNamed<QRadioButton>(&d, name); }
    QPushButton* apply() const
    {
        return childNamed<QDialogButtonBox>(&d, "iccApplyPBN")->button(QDialogButtonBox::Apply);
    }
};
} // namespace

TEST_F(ProfileSelection, theListStartsAtNoneForEitherSourceAndApplyingNoneLeavesTheResultEmpty)
{
    ASSERT_FALSE(listedPath("scannerA.icc").isEmpty());
    // A real, listed profile is stored so that index 0 below means something: with an empty option
    // "<None>" would be the natural choice anyway.
    CqvSingleton<CqvFilterOptions>::instance().setCMSInputProfile(listedPath("scannerA.icc"));
    QString result;
    CqvProfileSelection dialog(&result, false);
    dialog.show();
    Form f {dialog};
    // the options' own profile is in the list, yet "<None>" is selected
    EXPECT_EQ(f.profiles()->currentIndex(), 0);
    EXPECT_EQ(f.profiles()->currentText(), QStringLiteral("<None>"));
    EXPECT_TRUE(f.profiles()->currentData().toString().isEmpty());
    const QStringList scanners = entriesOf(f.profiles());
    EXPECT_TRUE(scanners.contains(QStringLiteral("Test Scanner A")));
    EXPECT_TRUE(scanners.contains(QStringLiteral("Test Scanner B")));
    EXPECT_FALSE(scanners.contains(QStringLiteral("Test Display")));

    clickIndicator(f.radio("icc_other_RDB"));
    ASSERT_TRUE(f.radio("icc_other_RDB")->isChecked());
    EXPECT_EQ(f.profiles()->currentIndex(), 0);
    const QStringList others = entriesOf(f.profiles());
    EXPECT_EQ(others.first(), QStringLiteral("<None>"));
    EXPECT_TRUE(others.contains(QStringLiteral("Test Display")));
    EXPECT_FALSE(others.contains(QStringLiteral("Test Scanner A")));

    // Moves off row 0 first, so the 0 expected after switching back comes from refilling the list
    // and is not left over.
    f.profiles()->setCurrentIndex(1);
    clickIndicator(f.radio("icc_scanner_RDB"));
    EXPECT_EQ(entriesOf(f.profiles()), scanners);
    EXPECT_EQ(f.profiles()->currentIndex(), 0);

    QTest::mouseClick(f.apply(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(result.isEmpty());
    // The fixture does not restore this option, so the test clears it itself.
    CqvSingleton<CqvFilterOptions>::instance().setCMSInputProfile(QString());
}

TEST_F(ProfileSelection, applyGivesTheListedPathOrTheStandardProfileForOneThatVanished)
{
    // The removed case must come second, because scannerB.icc is not written again within this
    // test.
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "listed");
        CqvLogCapture log;
        QString result;
        CqvProfileSelection dialog(&result, false);
        dialog.show();
        Form f {dialog};
        const int row = f.profiles()->findText(QStringLiteral("Test Scanner B"));
        // findText gives -1 for a missing entry and row 0 is "<None>", so only a row above 0 is a
        // real profile.
        ASSERT_GT(row, 0);
        f.profiles()->setCurrentIndex(row);
        // The file is deleted after the dialog has filled its list, so the selected row still
        // stands for a profile that is no longer there.
        if (removed) ASSERT_TRUE(QFile::remove(path("scannerB.icc")));
        QTest::mouseClick(f.apply(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        const bool logged = logTexts(log).contains(QStringLiteral(
            "CqvProfileSelection::slotApplyClicked(): applied profile is not valid! Will reset to default input profile."));
        EXPECT_EQ(logged, removed);
        if (removed) {
            EXPECT_EQ(result, engineList().getStandardInputProfile().getFilePath());
            EXPECT_FALSE(result.isEmpty());
        } else {
            EXPECT_EQ(plainFilePath(result), path("scannerB.icc"));
        }
    }
}

TEST_F(ProfileSelection, theAskerRunsTheDialogInKodachromeModeAndAnswersTheChoice)
{
    QString message;
    // The driver has to exist before askForInputProfile is called, since that call returns only
    // when the dialog is finished. The function given here works on the open dialog and ends it
    // with Apply.
    CqvModalDriver<CqvProfileSelection> driver([&message](CqvProfileSelection* d) {
        Form f {*d};
        message = childNamed<QLabel>(d, "icc_message_LBL")->text();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Profile Selection"));
        EXPECT_TRUE(f.radio("icc_scanner_RDB")->isChecked());
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        EXPECT_TRUE(d->grab().save(QStringLiteral(QV_SCREENS_DIR "/profile_selection_kodachrome.png")));
        f.profiles()->setCurrentIndex(f.profiles()->findText(QStringLiteral("Test Scanner A")));
        QTest::mouseClick(f.apply(), Qt::LeftButton);
    });
    const QString chosen = CqvProfileSelection::askForInputProfile(true);
    // Without this check a dialog that never came up would skip the expectations inside the
    // driver's function unnoticed.
    EXPECT_TRUE(driver.seen);
    EXPECT_EQ(message, QStringLiteral("Kodachrome mode: No embedded profile found. Select one."));
    EXPECT_EQ(plainFilePath(chosen), path("scannerA.icc"));

    QString positive;
    CqvProfileSelection dialog(&positive, false);
    EXPECT_EQ(childNamed<QLabel>(&dialog, "icc_message_LBL")->text(),
        QStringLiteral("Positive mode: No embedded profile found. Select one."));
    // Closing by the window leaves the result empty.
    dialog.show();
    dialog.close();
    EXPECT_TRUE(positive.isEmpty());
}
