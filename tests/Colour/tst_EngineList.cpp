/*
 * Checks how CqvEngineList gathers ICC profiles from folders, chooses the standard ones, keeps
 * settings and hands out converters. The fixture gives a test its own temporary folders; the test
 * puts profiles there, stores a settings group where it needs one, and only then builds the list,
 * because the list reads both while it is constructed. Profiles are told apart by description,
 * which variant() rewrites so that a few system files yield many distinct ones. The settings sit
 * in one CqvPreferences instance for the whole process, so SetUp() empties the group first. The
 * busy-store test needs a process where that instance has not been opened yet.
 */
#include "Colour/qvEngineList.h"

#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Colour/qvConvertBase.h"
#include "Colour/qvProfileICM2.h"
#include "Colour/qvStandardProfiles.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <gtest/gtest.h>

#include <memory>

using NqvIcm::signature;
using NqvTestEnv::readFile;
using NqvTestEnv::writeFile;
using NqvTestProfiles::rebuild;
using NqvTestProfiles::systemProfile;

namespace {
// A copy of a system profile with another description and, when given, another class.
QByteArray variant(const char* file, const QString& description, quint32 deviceClass = 0)
{
    // rebuild() takes the source bytes, a callback that edits the header, and the tags to put in.
    // The colour data stays that of the source file, so a variant still has the source's colour
    // space whatever it is called.
    return rebuild(readFile(systemProfile(file)),
        [deviceClass](NqvIcm::SqvIcmHeader& h) {
            // 0 keeps the file's own class: variant("sRGB.icc", "Display") remains a display
            // profile, while signature("prtr") turns the same colours into an output profile.
            if (deviceClass) h.deviceClass = deviceClass;
        },
        {{signature("desc"), CqvProfileICM2::descElement(description)}});
}

// Call this before the list is built; the list takes its settings from this group during
// construction.
void writeSettings(const CqvParameterSet& set)
{
    // The group name must stay letter for letter as it is: the tests below read what
    // saveSettings() wrote under the same string. Changing it here alone would leave the lists
    // without the settings a test stored.
    CqvPreferences::instance().writeGroup("Colormanagment", set, false, 0);
}

// A profile folder of its own, read before nothing else, and a folder for the standard profiles.
class EngineListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The preferences are shared by the tests of this process, while mDir is new for each
        // test. An empty group at the start keeps, for example, switched-off profiles of one test
        // out of the next.
        writeSettings(CqvParameterSet());
        // Only the profiles folder is made. The installed folder is left out, so the first test
        // also shows that it comes into being when the standard profiles are written.
        QDir().mkpath(folder());
    }
    QString folder() const { return mDir.filePath("profiles"); }
    QString installed() const { return mDir.filePath("installed"); }
    // Returns whether the file was written. Assert it, or a failed write would show up later as a
    // profile the list seems to have missed.
    bool put(const QString& relativePath, const QByteArray& bytes) const
    {
        const QString path = QDir(folder()).filePath(relativePath);
        // The parent folder is made first, so that paths such as "sub/b.icc" work without further
        // preparation.
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, bytes);
    }
    // Builds a new list from what is on disk and in the preferences at this moment, so a second
    // call in a test stands for a restart of the program. The first argument of the list is the
    // folders to read, the second the folder for generated standard profiles. With an empty second
    // argument none are generated, and a test sees just the files it put there.
    std::unique_ptr<CqvEngineList> makeList(bool withInstall = false) const
    {
        if (withInstall)
            return std::make_unique<CqvEngineList>(
                QStringList {"file:" + folder(), "file:" + installed()}, "file:" + installed());
        return std::make_unique<CqvEngineList>(QStringList {"file:" + folder()}, QString());
    }

    // Deleted with everything in it when the fixture object goes; GoogleTest makes a new fixture
    // object for each test.
    QTemporaryDir mDir;
};

// Keeps the order of the list, so comparing the result with a QStringList checks the sorting as
// well as the content.
QStringList descriptionsOf(const std::list<CqvProfileBase>& profiles)
{
    QStringList names;
    for (const CqvProfileBase& p : profiles) names << p.getDescription();
    return names;
}
} // namespace

TEST_F(EngineListTest, WithoutSettingsTheStandardRgbProfilesAreGeneratedSRGB)
{
    // The only folder to read is the install folder, and it does not exist yet. Whatever is found
    // must therefore have been generated during construction and read afterwards.
    CqvEngineList list(QStringList {"file:" + installed()}, "file:" + installed());
    for (const char* key : {"sRGB", "Adobe1998", "eciRGBv2", "WideGamutRGB", "StdInputRGB", "StdOutputRGB"}) {
        const CqvProfileBase profile = list.getStandardProfile(key);
        EXPECT_TRUE(profile.isFileProfile()) << key;
        // 3 is what RGB profiles report. The query test further down shows 1 for grey, 4 for CMY
        // and 6 for CMYK.
        EXPECT_EQ(profile.getColorSpace(), 3) << key;
    }
    EXPECT_EQ(list.getStandardInputProfile().getDescription(), QStringLiteral("sRGB IEC61966-2.1"));
    EXPECT_EQ(list.getStandardProfile("Adobe1998").getDescription(), QStringLiteral("Adobe RGB (1998)"));
    EXPECT_EQ(list.getStandardProfile("eciRGBv2").getDescription(), QStringLiteral("eciRGB v2"));
    // No grey space is generated, so without a setting this key gives an invalid profile, the same
    // answer as for a key that does not exist.
    EXPECT_FALSE(list.getStandardProfile("StdOutputGrey").isValid());
    EXPECT_FALSE(list.getStandardProfile("nothing").isValid());
    // File name and description differ: "Adobe RGB (1998)" is stored as AdobeRGB1998.icc. Standard
    // spaces are recognised by description, files by name.
    EXPECT_TRUE(QFile::exists(QDir(installed()).filePath("AdobeRGB1998.icc")));
    // the printer profiles find their gamut-mapping source by its file name
    EXPECT_EQ(list.findProfilePath("WideGamutRGB.icc"), "file:" + QDir(installed()).filePath("WideGamutRGB.icc"));
    EXPECT_EQ(list.getStandardProfile("WideGamutRGB").getDescription(), QStringLiteral("Wide Gamut RGB"));

    // a file that is already there is left alone
    EXPECT_EQ(NqvStandardProfiles::installMissing("file:" + installed()), 0);

    // an outside reader takes every written profile, and its white is the connection white
    for (const QString& name : QDir(installed()).entryList(QDir::Files)) {
        // transicc is the command-line converter of Little CMS. Intent 1 is relative colorimetric,
        // which maps the device white to the white of the connection space. 255 255 255 must
        // therefore give Lab 100, 0, 0 even for a space whose own white is not D50.
        const QList<double> values = NqvTestProfiles::transiccValues(
            "255 255 255", QStringLiteral("-t 1 -i '%1' -o '*Lab'").arg(QDir(installed()).filePath(name)));
        // Checked before the values are indexed: if the tool rejects the profile or does not run,
        // the list is short and reading values[0] would be out of range.
        ASSERT_EQ(values.size(), 3) << name.toStdString();
        EXPECT_NEAR(values[0], 100.0, 0.1) << name.toStdString();
        EXPECT_NEAR(values[1], 0.0, 0.1) << name.toStdString();
        EXPECT_NEAR(values[2], 0.0, 0.1) << name.toStdString();
    }
}

TEST_F(EngineListTest, StandardProfilesFoundEmptyOrUnreadableAtStartAreMadeAgain)
{
    // an earlier start on a full disk left them so
    QDir().mkpath(installed());
    ASSERT_TRUE(writeFile(QDir(installed()).filePath("AdobeRGB1998.icc"), QByteArray()));
    // 300 bytes are more than the 128 of an ICC header, so this file is neither empty nor too
    // short for a header; it fails on its content.
    ASSERT_TRUE(writeFile(QDir(installed()).filePath("WideGamutRGB.icc"), QByteArray(300, 'x')));
    { CqvEngineList first(QStringList {"file:" + installed()}, "file:" + installed()); }
    const QByteArray sRgb = NqvTestEnv::readFile(QDir(installed()).filePath("sRGB IEC61966-2.1.icc"));
    ASSERT_FALSE(sRgb.isEmpty());
    // The first list has repaired both files. Emptying one of them again gives the second list a
    // single damaged file among intact ones.
    ASSERT_TRUE(writeFile(QDir(installed()).filePath("AdobeRGB1998.icc"), QByteArray()));

    // The capture starts after the first list is gone, so the messages checked below come from the
    // second start alone.
    const CqvLogCapture log;
    CqvEngineList list(QStringList {"file:" + installed()}, "file:" + installed());
    EXPECT_EQ(list.getStandardProfile("Adobe1998").getDescription(), QStringLiteral("Adobe RGB (1998)"));
    EXPECT_EQ(list.getStandardProfile("WideGamutRGB").getDescription(), QStringLiteral("Wide Gamut RGB"));
    // Compared byte for byte, which relies on build() giving the same bytes on each call. A
    // creation time written into the header would break this check.
    EXPECT_EQ(NqvTestEnv::readFile(QDir(installed()).filePath("AdobeRGB1998.icc")),
        NqvStandardProfiles::build(QStringLiteral("Adobe RGB (1998)")));
    EXPECT_TRUE(log.text().contains(QDir(installed()).filePath("AdobeRGB1998.icc") + " is empty or unreadable; it is made again"));
    // an intact profile is left as it is
    EXPECT_EQ(NqvTestEnv::readFile(QDir(installed()).filePath("sRGB IEC61966-2.1.icc")), sRgb);
    EXPECT_FALSE(log.text().contains("sRGB IEC61966-2.1.icc is empty"));
}

TEST_F(EngineListTest, OnlyWorkingSpacesThatNoFolderHoldsAreGenerated)
{
    // The name eci.icc and the sRGB colour data have nothing to do with eciRGB v2; only the
    // description matches. That is enough for the list to count the space as present and not
    // generate it.
    ASSERT_TRUE(put("eci.icc", variant("sRGB.icc", "eciRGB v2")));
    auto list = makeList(true);
    const QString installedEci = QDir(installed()).filePath("eciRGB_v2.icc");
    EXPECT_FALSE(QFile::exists(installedEci));
    EXPECT_EQ(
        list->getStandardProfile("eciRGBv2").getFilePath(), "file:" + QDir(folder()).filePath("eci.icc"));
    // the generated ones are listed once the list is made
    EXPECT_EQ(list->getStandardProfile("Adobe1998").getFilePath(),
        "file:" + QDir(installed()).filePath("AdobeRGB1998.icc"));
    EXPECT_EQ(list->getStandardInputProfile().getDescription(), QStringLiteral("sRGB IEC61966-2.1"));
    // Exactly one entry: a generated copy beside the file in the profiles folder would make it
    // two.
    EXPECT_EQ(descriptionsOf(list->getBidirectionalProfiles(3, true)).count("eciRGB v2"), 1);
}

TEST(StandardProfiles, GeneratedSpacesAgreeWithPublishedProfiles)
{
    // the same colours through our generated space and through a published profile of that space
    struct Case
    {
        // This description both selects the space in build() and labels the failures. The second
        // field is the file name of the system profile it is compared with.
        const char* description;
        const char* published;
    };
    const Case cases[]
        = {{"sRGB IEC61966-2.1", "sRGB.icc"}, {"Adobe RGB (1998)", "compatibleWithAdobeRGB1998.icc"}};
    CqvProfileICM2 lab;
    // Both transforms end in this one Lab profile, so a difference in the results can only come
    // from the RGB profiles.
    lab.createLabSpaceProfile();
    for (const auto& c : cases) {
        const QByteArray ours = NqvStandardProfiles::build(QString::fromLatin1(c.description));
        ASSERT_FALSE(ours.isEmpty()) << c.description;
        NqvIcm::HqvIcmProfile generated = NqvIcm::openProfileMemory(ours.constData(), ours.size());
        NqvIcm::HqvIcmProfile reference = NqvIcm::openProfileFile(systemProfile(c.published));
        ASSERT_TRUE(NqvIcm::isProfileValid(generated)) << c.description;
        // Relative colorimetric for both steps: white lands on L 100 in either transform, and the
        // comparison is about primaries and tone curves.
        const quint32 intents[2] = {1, 1};
        NqvIcm::HqvIcmProfile a[2] = {generated, lab.getHandle()};
        NqvIcm::HqvIcmProfile b[2] = {reference, lab.getHandle()};
        NqvIcm::HqvIcmTransform ta
            = NqvIcm::createMultiProfileTransform(a, 2, intents, 2, NqvIcm::EqvIcmQuality::Best);
        NqvIcm::HqvIcmTransform tb
            = NqvIcm::createMultiProfileTransform(b, 2, intents, 2, NqvIcm::EqvIcmQuality::Best);
        ASSERT_TRUE(ta && tb);
        // Six colours of three channels each: the three primaries, mid grey, white, and one colour
        // off the axes.
        const std::vector<quint16> colours = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 32768, 32768, 32768,
            65535, 65535, 65535, 10000, 40000, 20000};
        std::vector<quint16> la(colours.size());
        std::vector<quint16> lb(colours.size());
        // 18 values / 3 = 6 pixels, passed as a bitmap of one row. A pixel has three 16-bit
        // channels, so a row is n * 6 = 36 bytes.
        const quint32 n = quint32(colours.size() / 3);
        ASSERT_TRUE(NqvIcm::translateBitmapBits(ta, colours.data(), NqvIcm::EqvIcmBitmapFormat::Rgb16, n, 1,
            n * 6, la.data(), NqvIcm::EqvIcmBitmapFormat::Lab16, n * 6));
        ASSERT_TRUE(NqvIcm::translateBitmapBits(tb, colours.data(), NqvIcm::EqvIcmBitmapFormat::Rgb16, n, 1,
            n * 6, lb.data(), NqvIcm::EqvIcmBitmapFormat::Lab16, n * 6));
        for (size_t i = 0; i < colours.size(); i += 3) {
            // L in 1/655.35, a and b in 1/256: within one unit of Lab each
            EXPECT_NEAR(la[i], lb[i], 656) << c.description << " colour " << i / 3;
            EXPECT_NEAR(la[i + 1], lb[i + 1], 256) << c.description << " colour " << i / 3;
            EXPECT_NEAR(la[i + 2], lb[i + 2], 256) << c.description << " colour " << i / 3;
        }
        // Released within the loop, transforms before the profiles they were made from. The Lab
        // handle belongs to the lab object, which later rounds still use, so it is not closed
        // here.
        NqvIcm::deleteTransform(ta);
        NqvIcm::deleteTransform(tb);
        NqvIcm::closeProfile(generated);
        NqvIcm::closeProfile(reference);
    }
    // eciRGB v2 has L* tone curves: mid grey 0.5 is L* 50
    const QByteArray eci = NqvStandardProfiles::build(QStringLiteral("eciRGB v2"));
    NqvIcm::HqvIcmProfile eciProfile = NqvIcm::openProfileMemory(eci.constData(), eci.size());
    NqvIcm::HqvIcmProfile chain[2] = {eciProfile, lab.getHandle()};
    const quint32 intents[2] = {1, 1};
    NqvIcm::HqvIcmTransform t
        = NqvIcm::createMultiProfileTransform(chain, 2, intents, 2, NqvIcm::EqvIcmQuality::Best);
    ASSERT_NE(t, nullptr);
    const quint16 grey[3] = {32768, 32768, 32768};
    quint16 out[3] = {};
    ASSERT_TRUE(NqvIcm::translateBitmapBits(
        t, grey, NqvIcm::EqvIcmBitmapFormat::Rgb16, 1, 1, 6, out, NqvIcm::EqvIcmBitmapFormat::Lab16, 6));
    // 32768 / 655.35 is L 50.0, and 700 allows about one unit. A gamma 2.2 curve would miss it:
    // 0.5 gives Y 0.218 and L near 54, some 2500 units off. For a and b, 32768 is zero, and 200 is
    // less than one unit.
    EXPECT_NEAR(out[0], 32768, 700);
    EXPECT_NEAR(out[1], 32768, 200);
    EXPECT_NEAR(out[2], 32768, 200);
    NqvIcm::deleteTransform(t);
    NqvIcm::closeProfile(eciProfile);
    // An unknown description yields an empty array, not some default space, so callers can test
    // for it.
    EXPECT_TRUE(NqvStandardProfiles::build(QStringLiteral("unknown")).isEmpty());
}

TEST_F(EngineListTest, SettingsChooseEngineStandardsAndSwitchedOffProfiles)
{
    ASSERT_TRUE(put("grey.icc", variant("Gray.icc", "Grey Work")));
    ASSERT_TRUE(put("rgb.icc", variant("sRGB.icc", "RGB Named Grey")));
    ASSERT_TRUE(put("a.icc", variant("sRGB.icc", "Printer A", signature("prtr"))));
    ASSERT_TRUE(put("b.icc", variant("sRGB.icc", "Printer B", signature("prtr"))));
    ASSERT_TRUE(put("c.icc", variant("sRGB.icc", "Printer C", signature("prtr"))));
    CqvParameterSet set;
    // The stored text is one higher than the engine number and ends in a blank: "2 " gives engine
    // 1, as checked below. The save test expects the same form.
    set.setValue("CmsStdCmm", QStringLiteral("2 "));
    set.setValue("CmsStdOutputGrey", QStringLiteral("Grey Work"));
    // The description says grey but the data is sRGB, so a choice made by name alone would be
    // caught.
    set.setValue("CmsStdInputGrey", QStringLiteral("RGB Named Grey"));
    set.setValue("NotAllowedProfile0000", QStringLiteral("Printer A"));
    // Number 0001 is left out. Reading goes upwards from 0000 and stops at the first gap, which is
    // why Printer B is expected to stay on.
    set.setValue("NotAllowedProfile0002", QStringLiteral("Printer B"));
    writeSettings(set);

    auto list = makeList();
    EXPECT_EQ(list->getStandardEngine(), 1);
    EXPECT_EQ(list->getStandardProfile("StdOutputGrey").getDescription(), QStringLiteral("Grey Work"));
    // the profile named as grey input is RGB and so not taken
    EXPECT_FALSE(list->getStandardProfile("StdInputGrey").isValid());
    // entry 1 is missing: entry 2 is not read
    EXPECT_EQ(descriptionsOf(list->getOutputProfiles(0, false)), (QStringList {"Printer B", "Printer C"}));
    // With true as the second argument switched-off profiles are returned too. 0 as the first asks
    // for no particular colour space.
    EXPECT_EQ(descriptionsOf(list->getOutputProfiles(0, true)),
        (QStringList {"Printer A", "Printer B", "Printer C"}));
    const QVector<SqvProfileWithState> states = list->getAllOutputProfilesWithStates(3);
    // An assert, since the entries are indexed next. They come in the order of the list above:
    // Printer A, then B, then C.
    ASSERT_EQ(states.size(), 3);
    EXPECT_FALSE(states[0].allowed);
    EXPECT_TRUE(states[1].allowed);

    // a one-character entry ends the list
    CqvParameterSet shortEntry;
    shortEntry.setValue("NotAllowedProfile0000", QStringLiteral("x"));
    shortEntry.setValue("NotAllowedProfile0001", QStringLiteral("Printer C"));
    writeSettings(shortEntry);
    // "x" at 0000 stops the reading, so 0001 is not reached and Printer C stays on along with the
    // other two.
    EXPECT_EQ(makeList()->getOutputProfiles(0, false).size(), 3u);
}

TEST_F(EngineListTest, SaveSettingsWritesStandardsAndSwitchedOffStates)
{
    ASSERT_TRUE(put("a.icc", variant("sRGB.icc", "Printer A", signature("prtr"))));
    // the same description twice: the subfolder is read first and wins
    ASSERT_TRUE(put("z.icc", variant("Gray.icc", "Printer B", signature("prtr"))));
    ASSERT_TRUE(put("sub/b.icc", variant("sRGB.icc", "Printer B", signature("prtr"))));
    // in one folder the name first in case-blind order is read first
    ASSERT_TRUE(put("sub/C.icc", variant("Gray.icc", "Printer B", signature("prtr"))));
    auto list = makeList();
    const std::list<CqvProfileBase> outputs = list->getOutputProfiles(0, true);
    // Printer B comes first although A sorts before it, because the subfolder is read ahead of the
    // files beside it.
    ASSERT_EQ(descriptionsOf(outputs), (QStringList {"Printer B", "Printer A"}));
    // Three files carry the description Printer B, and the colour space tells which one was kept:
    // only sub/b.icc is RGB, the other two are grey.
    EXPECT_EQ(outputs.front().getColorSpace(), 3);

    list->setProfileAllowed("Printer B", false);
    // A name that matches no profile must leave no trace; the check below that entry 0001 is
    // absent covers it.
    list->setProfileAllowed("Not listed", false);
    // A newer version's setting in the group survives the save.
    CqvParameterSet newer = CqvPreferences::instance().readGroup("Colormanagment");
    // The key enters the store after the list has read its settings. saveSettings() can therefore
    // keep it only by merging into the stored group, not by writing back what it once read.
    newer.setValue("CmsSettingOfANewerVersion", QStringLiteral("kept"));
    CqvPreferences::instance().writeGroup("Colormanagment", newer, true, 0);
    list->saveSettings();
    EXPECT_EQ(CqvPreferences::instance().readGroup("Colormanagment")["CmsSettingOfANewerVersion"].toQString(),
        QStringLiteral("kept"));
    const CqvParameterSet saved = CqvPreferences::instance().readGroup("Colormanagment");
    QString value;
    saved.getString("NotAllowedProfile0000", value);
    EXPECT_EQ(value, QStringLiteral("Printer B"));
    EXPECT_FALSE(saved.contains("NotAllowedProfile0001"));
    saved.getString("CmsStdCmm", value);
    EXPECT_EQ(value, QStringLiteral("1 "));
    // value still holds "1 " from the check above. Cleared, it cannot pass that text on if
    // getString() finds nothing.
    value.clear();
    saved.getString("CmsStdInputRGB", value);
    EXPECT_TRUE(value.isEmpty()); // no sRGB in this folder
    // A new list reads the saved group: of the two printers one is left.
    EXPECT_EQ(makeList()->getOutputProfiles(0, false).size(), 1u);

    // Switched on again, the profile stays on after a restart.
    list->setProfileAllowed("Printer B", true);
    list->saveSettings();
    // Merging must not go too far. Unknown keys are kept, but an outdated NotAllowedProfile entry
    // of the list itself has to disappear, or the profile would be off again at the next start.
    EXPECT_FALSE(CqvPreferences::instance().readGroup("Colormanagment").contains("NotAllowedProfile0000"));
    EXPECT_EQ(makeList()->getOutputProfiles(0, false).size(), 2u);
}

// Settings that a busy store could not hand over are not replaced by the defaults that stood in.
// The store is locked by another process before this process opens it.
// In a process of its own: the store must be opened for the first time while another program
// holds it, which an earlier test of the program would have done already.
TEST(EngineListBusyStore, UnreadSettingsAreNeverSavedOver)
{
    // The rest runs only in the fresh process. For the same reason the test does not use the
    // fixture: its SetUp() would open the store through CqvPreferences::instance() before the lock
    // is in place.
    if (!inFreshProcess()) return;
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("a.icc"), variant("sRGB.icc", "Printer A", signature("prtr"))));
    // mid(5) drops the five characters "file:" so that Qt and sqlite3 get a plain path.
    const QString prefs = QDir(NqvSystem::getPrefsFolder().mid(5)).filePath("Prefs.db");
    QDir().mkpath(QFileInfo(prefs).path());
    {
        // A separate object on the same file, so the shared instance stays unopened. The block
        // ends its life before sqlite3 asks for the exclusive lock.
        CqvPreferences earlier(prefs, "tst_engine_list_earlier");
        CqvParameterSet set;
        set.setValue("NotAllowedProfile0000", QStringLiteral("Printer A"));
        ASSERT_EQ(earlier.writeGroup("Colormanagment", set, false, 0), CqvPreferences::EqvResult::kOk);
    }
    QProcess holder;
    holder.start("sqlite3", {prefs});
    ASSERT_TRUE(holder.waitForStarted());
    // The shell works through its input in order, so "held" is printed after the locking
    // statements. Waiting for it makes sure that the list is not built before the lock was
    // requested.
    holder.write("PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nCREATE TABLE held (x);\n.print held\n");
    while (!holder.readAllStandardOutput().contains("held")) ASSERT_TRUE(holder.waitForReadyRead(NqvTestEnv::kPatienceMs));
    // Built while the store is locked: the settings cannot be read and defaults take their place.
    CqvEngineList list(QStringList {"file:" + dir.path()}, QString());
    // The lock goes before saveSettings() is called. Writing would then be possible, so the stored
    // entry survives only if the list remembers that it never read the group.
    holder.write("ROLLBACK;\n.quit\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(list.getOutputProfiles(0, false).size(), 1u); // the defaults: nothing switched off

    CqvLogCapture log;
    list.saveSettings();
    EXPECT_TRUE(log.text().contains("never read")) << log.text().toStdString();
    QString value;
    CqvPreferences::instance().readGroup("Colormanagment").getString("NotAllowedProfile0000", value);
    // The entry of the earlier object is still there; saving the defaults would have removed it.
    EXPECT_EQ(value, QStringLiteral("Printer A"));
}

TEST_F(EngineListTest, QueriesSelectByCapabilityAndSpace)
{
    ASSERT_TRUE(put("scanner.icc", variant("sRGB.icc", "Scanner", signature("scnr"))));
    ASSERT_TRUE(put("printer.icc", variant("sRGB.icc", "Printer", signature("prtr"))));
    ASSERT_TRUE(put("display.icc", variant("sRGB.icc", "Display")));
    ASSERT_TRUE(put("grey.icc", variant("Gray.icc", "Grey")));
    // An unreadable file has to be passed over without disturbing its neighbours; it appears in
    // none of the results below.
    ASSERT_TRUE(put("broken.icc", QByteArray("not a profile")));
    ASSERT_TRUE(put("inks3.icc", NqvTestProfiles::cmyPrinterProfile("Three inks")));
    ASSERT_TRUE(put("inks4.icc", NqvTestProfiles::cmykPrinterProfile("Four inks")));
    auto list = makeList();
    EXPECT_EQ(descriptionsOf(list->getInputProfiles(0, false)), QStringList {"Scanner"});
    EXPECT_EQ(descriptionsOf(list->getOutputProfiles(3, false)), QStringList {"Printer"});
    // the space is matched exactly, although CMY and CMYK bitmaps go together
    EXPECT_EQ(descriptionsOf(list->getOutputProfiles(6, false)), QStringList {"Four inks"});
    EXPECT_EQ(descriptionsOf(list->getOutputProfiles(4, false)), QStringList {"Three inks"});
    // 0 lets the RGB and the grey profile through, 1 in the next line only the grey one. Neither
    // the scanner nor the printer class counts as bidirectional.
    EXPECT_EQ(descriptionsOf(list->getBidirectionalProfiles(0, false)), (QStringList {"Display", "Grey"}));
    EXPECT_EQ(descriptionsOf(list->getBidirectionalProfiles(1, false)), QStringList {"Grey"});

    const QString printer = "file:" + QDir(folder()).filePath("printer.icc");
    // The file name is matched without regard to case, but the returned path keeps the spelling on
    // disk.
    EXPECT_EQ(list->findProfilePath("PRINTER.ICC"), printer);
    EXPECT_TRUE(list->findProfilePath(QString()).isEmpty());
    EXPECT_TRUE(list->findProfilePath("missing.icc").isEmpty());

    QComboBox box;
    box.addItem("old");
    // Returns the index of the entry whose path was asked for. The printer is not among these
    // profiles, hence -1, but the entries are added all the same.
    EXPECT_EQ(
        list->fillProfileComboBox(&box, list->getBidirectionalProfiles(0, false), printer.toUpper()), -1);
    ASSERT_EQ(box.count(), 3);
    // The entry that was in the box before gets a tool tip with its text too, not just the new
    // ones.
    EXPECT_EQ(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("old"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("Grey"));
    // Filling appends: old, Display and Grey take 0 to 2, so Printer is at 3. The path in capitals
    // still matches, and the item data holds it in its own spelling.
    EXPECT_EQ(list->fillProfileComboBox(&box, list->getOutputProfiles(3, false), printer.toUpper()), 3);
    EXPECT_EQ(box.itemData(3).toString(), printer);

    // Takes the profile out of the list, not off the disk, so reloadProfiles() brings it back.
    list->removeProfile(printer.toUpper());
    EXPECT_TRUE(list->getOutputProfiles(3, true).empty());
    list->reloadProfiles();
    EXPECT_EQ(list->getOutputProfiles(3, true).size(), 1u);
}

TEST_F(EngineListTest, FoldersReachedTwiceAreReadOnce)
{
    ASSERT_TRUE(put("real/p.icc", variant("sRGB.icc", "Linked", signature("prtr"))));
    ASSERT_TRUE(QFile::link(QDir(folder()).filePath("real"), QDir(folder()).filePath("again")));
    // a link back to the top folder makes a loop that must end
    ASSERT_TRUE(QFile::link(folder(), QDir(folder()).filePath("real/up")));
    // p.icc can now be reached through again, through real, through the loop and through the
    // second start folder, yet it must be listed once.
    CqvEngineList list(
        QStringList {"file:" + folder(), "file:" + QDir(folder()).filePath("real")}, QString());
    const std::list<CqvProfileBase> outputs = list.getOutputProfiles(0, true);
    ASSERT_EQ(outputs.size(), 1u);
    // "again" sorts before "real" and is the one read
    EXPECT_TRUE(outputs.front().getFilePath().contains("/again/"));
}

TEST_F(EngineListTest, EnginesConvertersAndMonitorProfile)
{
    auto list = makeList(true);
    // newConverter() hands over ownership, so the result goes straight into a unique_ptr. An
    // engine number that does not exist gives a null pointer.
    std::unique_ptr<CqvConvertBase> converter(list->newConverter(CqvEngineList::kEngineICM20));
    EXPECT_TRUE(converter);
    EXPECT_EQ(list->newConverter(2), nullptr);
    EXPECT_TRUE(list->hasEngine(1));
    EXPECT_FALSE(list->hasEngine(2));
    // emptying the lists keeps the engines
    list->clear();
    EXPECT_TRUE(list->hasEngine(1));
    std::unique_ptr<CqvConvertBase> again(list->newConverter(1));
    EXPECT_TRUE(again);

    // clear() has emptied the profiles; they are read again before sRGB is expected as the monitor
    // profile.
    list->reloadProfiles();
    // QSettings is a store apart from the preferences and is not reset by SetUp(). The key is
    // removed at the start, so a leftover cannot decide the result, and again at the end for
    // whoever runs next.
    QSettings().remove("Colour/DisplayProfile");
    EXPECT_EQ(list->getMonitorProfile().getDescription(), QStringLiteral("sRGB IEC61966-2.1"));
    // The same list answers differently now, so the setting is looked up at the call and not kept
    // from construction.
    QSettings().setValue("Colour/DisplayProfile", systemProfile("Gray.icc"));
    EXPECT_EQ(list->getMonitorProfile().getDescription(), QStringLiteral("Gray"));
    QSettings().remove("Colour/DisplayProfile");
}

TEST(EngineList, ColourSpaceCompatibility)
{
    struct Case
    {
        int a;
        int b;
        bool compatible;
    };
    // 0 goes with whatever it is paired with here, 3 with 7 and 4 with 6 in either order; other
    // unequal pairs do not match. This is looser than the profile queries, which compare the space
    // exactly.
    const Case cases[] = {{3, 3, true}, {0, 6, true}, {5, 0, true}, {3, 7, true}, {7, 3, true}, {4, 6, true},
        {6, 4, true}, {1, 3, false}, {3, 5, false}, {2, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isColorSpaceCompatible(c.a, c.b), c.compatible) << c.a << "/" << c.b;
}
