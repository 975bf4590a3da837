/*
 * Tests how CqvFilterOptions writes its options and presets to XML files and reads them back. Most
 * tests have the same shape: a fixture clears the user, factory and dialog preset folders, the
 * test puts files or values in place, runs saveOptions() or loadOptions(), often on a second
 * object, and compares. The scanner has to be set before saving or loading, because its vendor and
 * model name are part of the options file's name. File helpers and a captured log show what
 * reached the disk and which messages were written.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Colour/qvEngineList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <map>

// Readable failure output of parameter sets.
void PrintTo(const CqvParameterSet& set, std::ostream* os)
{
    // googletest finds PrintTo by the namespace of its argument, so it stands in the global one,
    // outside the unnamed namespace below. The brackets make trailing blanks visible; stored
    // numbers have one, as in "20 ".
    for (const auto& entry : set)
        *os << "\n  [" << entry.first.toStdString() << "] = [" << entry.second.toStdString() << "]";
}

namespace {
// Makes values() public, which gives the tests direct access to the stored values, past the
// setters and their checks.
class CqvTestOptions : public CqvFilterOptions
{
public:
    using CqvFilterOptions::values;
};

// Reads a file by way of the XML class alone, so that a test sees what is in it without
// loadOptions() repairing or merging anything.
CqvParameterSet readSet(const QString& path)
{
    CqvXmlParameterSet xml;
    xml.loadFromFile(path);
    return xml.toParameterSet();
}

// An ASSERT returns only from the function it stands in and needs one that returns void. A failed
// open is thus reported, but the calling test goes on.
void writeSet(const QString& path, const CqvParameterSet& set)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    writeParameterSet(file, set);
}

CqvParameterSet preset(const char* key, int value)
{
    CqvParameterSet set;
    set.setValue(key, value);
    return set;
}

// The presets of a preset set by name: the stored text of a nested set loses its last blank in
// the file, its entries do not.
std::map<std::string, CqvParameterSet> presets(const CqvParameterSet& set)
{
    std::map<std::string, CqvParameterSet> result;
    // The index operator makes an empty set under the name first, and getValue() then fills it
    // through the reference.
    for (const auto& entry : set) set.getValue(entry.first.toStdString(), result[entry.first.toStdString()]);
    return result;
}

QString userFile(const QString& name)
{
    return CqvFilterOptions::userPrefsFolder() + QLatin1Char('/') + name;
}

QString factoryFile(const QString& name)
{
    return CqvFilterOptions::factoryPrefsFolder() + QLatin1Char('/') + name;
}

// Every test starts without option, preset or dialog preset files.
class FilterOptionsPersistence : public ::testing::Test
{
protected:
    // Clears before a test and not after it, so files left by a test that stopped early do no harm
    // to the next.
    void SetUp() override
    {
        // Only the XML files of these folders: other tests of the process keep their databases.
        for (const QString& folder : {CqvFilterOptions::userPrefsFolder(),
                 CqvFilterOptions::factoryPrefsFolder(), CqvFilterOptions::dialogPresetsFolder()}) {
            // Folders are listed too, as UnreadableAndDamagedFilesAreLogged makes one with the
            // name of an options file.
            for (const QFileInfo& entry : QDir(folder).entryInfoList(
                     {QStringLiteral("*.xml")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (entry.isDir())
                    QDir(entry.filePath()).removeRecursively();
                else
                    QFile::remove(entry.filePath());
            }
        }
    }
};

// ---- stand-ins for option values: a valid value that differs from the current one ------------

template<class T>
void changeValue(T& value, const SqvOptionRange& range, const char* name, const CqvProfileBase& otherProfile)
{
    // The first matching branch decides, and only that one is compiled for the type. bool has to
    // come before the integers, because is_integral_v holds for it as well.
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        const qint64 current = qint64(value);
        qint64 next = current + 3;
        // Without bounds the value moves by 3. With bounds it goes to the minimum, or to the
        // maximum when it is at the minimum already: in 0 to 100 a value of 80 becomes 0, and 0
        // becomes 100.
        if (range.bounded)
            next = current != qint64(range.minimum) ? qint64(range.minimum) : qint64(range.maximum);
        value = T(next);
    } else if constexpr (std::is_floating_point_v<T>) {
        double next = double(value) + 1.25;
        // Takes a point inside the range: for 0 to 8 this is 3, or 5 if the value was 3 already.
        // The comparison is made in T, as a float may round to the old value.
        if (range.bounded) {
            next = range.minimum + (range.maximum - range.minimum) * 0.375;
            if (T(next) == value) next = range.minimum + (range.maximum - range.minimum) * 0.625;
        }
        value = T(next);
    } else if constexpr (std::is_same_v<T, QString>) {
        value = QString::fromLatin1(name) + QStringLiteral(" value");
    } else if constexpr (std::is_same_v<T, QStringList>) {
        value = QStringList {QStringLiteral("first session"), QString::fromLatin1(name)};
    } else {
        // Profiles are the remaining type. The caller must pass one that differs from the current
        // profile, as nothing here checks it.
        value = otherProfile;
    }
}

template<class T>
bool sameValue(const T& a, const T& b)
{
    // Profiles count as equal by file path alone. Floating-point values are compared exactly, so
    // the text in the file has to keep every digit that matters.
    if constexpr (std::is_same_v<T, CqvProfileBase>)
        return a.getFilePath() == b.getFilePath();
    else
        return a == b;
}

template<class T>
std::string valueText(const T& value)
{
    if constexpr (std::is_same_v<T, CqvProfileBase>)
        return value.getFilePath().toStdString();
    else if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<T, QStringList>)
        return value.join('|').toStdString();
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(qint64(value));
    else
        return std::to_string(value);
}

// The model name has a slash, which cannot be part of a file name; the file names built from it
// show "Scan A_B". Call this before saving or loading, and with the same ID on both objects of a
// round trip.
void useScanner(CqvTestOptions& options, int scannerId)
{
    options.values().VendorAndScannerID = scannerId;
    options.values().ScannerVendorName = QStringLiteral("Vendor");
    options.values().ScannerModelName = QStringLiteral("Scan A/B");
}

} // namespace

TEST_F(FilterOptionsPersistence, PerScannerNamesFollowTheScannerAndScanMode)
{
    CqvTestOptions options;
    useScanner(options, 0x460FA9);
    options.values().VendorAndScannerID_Import = 0x3D1C22;
    options.values().ScanMode = EqvActionOriginal_filmStrip35;

    // The short scanner names come from the numeric IDs and not from the vendor and model text,
    // which is "Vendor Scan A/B" at this point.
    EXPECT_EQ(options.getCurrentScannerKeyName(), "Canon9000F");
    EXPECT_EQ(options.getImportScannerKeyName(), "QuatoIS5000");
    EXPECT_EQ(options.getScannerDisplayName(), "Vendor Scan A/B");
    EXPECT_EQ(options.getScannerNamePart(), "Vendor Scan A_B");
    EXPECT_EQ(options.getOptionsFileName(), "Options(Vendor Scan A_B).xml");
    EXPECT_EQ(options.getMasksFileName(), "Masks(Vendor Scan A_B).xml");
    EXPECT_EQ(options.getFrameSettingsFileNameXML(), "T35mmFilm(Vendor Scan A_B).xml");
    EXPECT_EQ(options.getPreviewFileName(true), "ZoomT35mmFilm(Vendor Scan A_B)");
    EXPECT_TRUE(options.getPreviewFilePath(false).endsWith("/PrevT35mmFilm(Vendor Scan A_B)"));
    EXPECT_FALSE(options.getPreviewFilePath(false).startsWith("file:"));
    EXPECT_EQ(options.getScanDimensionsFileName(), "ScanDimensionsSettings(flat bed scanner).xml");

    // Without a model name the options file has no part in brackets, while
    // getScannerVendorAndModel() keeps the blank after the vendor.
    options.values().ScannerModelName.clear();
    EXPECT_EQ(options.getOptionsFileName(), "Options.xml");
    EXPECT_EQ(options.getScannerVendorAndModel(), "Vendor ");
    options.values().VendorAndScannerID = 0x400B4A;
    EXPECT_EQ(options.getStandardInputProfileName(true, false), "QVprofT (Minolta Elite 5400).icc");

    // The frame-setting names come from the user's frame-settings file of this scanner.
    options.values().ScannerModelName = QStringLiteral("Scan A/B");
    // The model name is set again first, because the file is looked up as
    // "FrameSettingsT35mmFilm(Vendor Scan A_B).xml".
    QFile file(userFile(QStringLiteral("FrameSettings") + options.getFrameSettingsFileNameXML()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<FrameSettings><Portrait></Portrait><Landscape></Landscape></FrameSettings>");
    file.close();
    EXPECT_EQ(options.getFrameSettingsNames(), (QStringList {"Portrait", "Landscape"}));

    // No log folder is made unless the calibration log is wanted.
    EXPECT_FALSE(options.createIT8LogDirectory());
    EXPECT_TRUE(options.getIT8LogDirectory().isEmpty());
    options.values().LogIT8 = true;
    ASSERT_TRUE(options.createIT8LogDirectory());
    EXPECT_TRUE(QFileInfo(options.getIT8LogDirectory()).isDir());
    EXPECT_TRUE(QFileInfo(options.getIT8LogDirectory()).fileName().startsWith("IT8Calibration_"));
    // SetUp() clears only names ending in .xml, so this folder would stay.
    QDir(options.getIT8LogDirectory()).removeRecursively();
}

// Changes every option that has a key, saves, loads into a second object and compares value by
// value. An option left at its default would also match if it were never stored, which is why each
// one is changed first.
TEST_F(FilterOptionsPersistence, SaveThenLoadRoundTripsEverySavedOption)
{
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    CqvTestOptions saved;
    // A scanner with holder focus presets, so that that option is saved too.
    useScanner(saved, 0x80668);
    saved.resetToDefaults();
    // changeValue() assigns this one to the profile options. If it were the default internal
    // profile already, that option would not change and the test could not tell whether it was
    // stored.
    CqvProfileBase otherProfile = engines.getStandardProfile("sRGB");
    if (otherProfile.getFilePath() == saved.getCMSInternalProfile().getFilePath())
        otherProfile = engines.getStandardProfile("Adobe1998");
    ASSERT_TRUE(otherProfile.isValid());

    SqvFilterOptionValues& v = saved.values();
// QV_OPTIONS_ALL runs the macro once for each row of the option list, so an option added to the
// list is covered without a change here. A row with a null key is not stored and is skipped.
#define QV_CHANGE(Type, Name, Key, First, Reset, Range, Getter)                                              \
    if (Key) changeValue(v.Name, Range, #Name, otherProfile);
    QV_OPTIONS_ALL(QV_CHANGE)
#undef QV_CHANGE
    // Values that are saved in their effective form, made equal to it.
    v.PosNegMode = EqvActionPosNeg_Kodachrome;
    // With the inset switched off, 0 is written in place of its value, so it must be on for the
    // round trip.
    v.AutoFrameInsetIsActive = true;
    // The folders must exist: a missing last open directory is saved as the pictures folder, and a
    // missing application directory is empty after loading.
    v.LastOpenDirectory = NqvTestEnv::privateHome();
    v.SelectedTempPath = NqvTestEnv::privateHome();
    v.AppDirectory = NqvTestEnv::privateHome();
    v.FilmStripImageWidth = 36.0;
    v.FilmStripGapWidth = 2.0;
    // A default frame setting is kept only while the scanner's frame settings hold it.
    QFile frameSettings(userFile(QStringLiteral("FrameSettings") + saved.getFrameSettingsFileNameXML()));
    // The name of this file follows the scan mode, so it is asked for only after the macro run
    // above has changed the values.
    ASSERT_TRUE(frameSettings.open(QIODevice::WriteOnly));
    frameSettings.write("<FrameSettings><Mine></Mine></FrameSettings>");
    frameSettings.close();
    v.DefaultSetting = QStringLiteral("Mine");
    // Both come back as false even when the file says TRUE, so they are put at the value that
    // loading gives.
    v.SACIsActive = false;
    v.LogIT8 = false;
    ASSERT_TRUE(saved.saveOptions());
    ASSERT_TRUE(QFileInfo::exists(userFile("Options(Vendor Scan A_B).xml")));

    CqvTestOptions loaded;
    useScanner(loaded, 0x80668);
    loaded.loadOptions();
    const SqvFilterOptionValues& w = loaded.values();
    int compared = 0;
#define QV_COMPARE(Type, Name, Key, First, Reset, Range, Getter)                                             \
    if (Key) {                                                                                               \
        ++compared;                                                                                          \
        EXPECT_TRUE(sameValue(v.Name, w.Name))                                                               \
            << #Name << ": saved " << valueText(v.Name) << ", loaded " << valueText(w.Name);                 \
    }
    QV_OPTIONS_ALL(QV_COMPARE)
#undef QV_COMPARE
    EXPECT_EQ(w.PosNegMode, EqvActionPosNeg_Kodachrome);
    int keyed = 0;
    for (const SqvOptionInfo& row : CqvFilterOptions::optionTable()) keyed += row.key ? 1 : 0;
    // Guards the comparison itself: the macro list and optionTable() must have the same number of
    // keyed rows, so no option drops out of the check unnoticed.
    EXPECT_EQ(compared, keyed);
}

// Loading with no files must overwrite what the object held. The changed gamma and the stale
// preset stand for an earlier state that has to go.
TEST_F(FilterOptionsPersistence, LoadingWithoutFilesGivesTheResetValues)
{
    CqvTestOptions loaded;
    useScanner(loaded, 0x80668);
    loaded.values().Gamma = 3.0;
    loaded.getPresetSet(EqvPresetSet_USM).setValue("Stale", preset("Amount", 1));
    loaded.loadOptions();
    CqvTestOptions reset;
    useScanner(reset, 0x80668);
    reset.resetToDefaults();

    const SqvFilterOptionValues& v = reset.values();
    const SqvFilterOptionValues& w = loaded.values();
// Compares all rows, also those without a key, as loading has to reset them too.
#define QV_COMPARE(Type, Name, Key, First, Reset, Range, Getter)                                             \
    EXPECT_TRUE(sameValue(v.Name, w.Name))                                                                   \
        << #Name << ": reset " << valueText(v.Name) << ", loaded " << valueText(w.Name);
    QV_OPTIONS_ALL(QV_COMPARE)
#undef QV_COMPARE
    for (int i = 0; i < EqvPresetSet_Count; ++i)
        EXPECT_TRUE(loaded.getPresetSet(EqvOptionsPresetSet(i)).isEmpty()) << i;
}

// Some options are written in the form that is in effect and not as they are held. The test holds
// values that differ from their saved form and reads the raw text of the set.
TEST_F(FilterOptionsPersistence, SavedFormsOfDerivedAndEffectiveValues)
{
    CqvTestOptions options;
    useScanner(options, 0x2D0000); // vendor 45: neutral analog gain 150
    options.resetToDefaults();
    SqvFilterOptionValues& v = options.values();
    v.PosNegMode = EqvActionPosNeg_Negative;
    v.SACPosNegMode = EqvActionPosNeg_Negative; // the effective mode while the archive mode is on
    v.AGRedAmp = 250.0;
    v.AutoFrameInsetIsActive = false;
    v.SACIsActive = true;
    v.LastOpenDirectory = QStringLiteral("/no/such/folder");
    v.OrderedSessions = QStringList {"one", "two"};
    v.UseHolderFocusPreset = true;
    v.MaximumIQlrOffsetGlobal = 0;
    v.SACResValue = 0.0;
    v.MaxScanResolution = 4800;

    CqvParameterSet set;
    options.writeOptionsToParameterSet(set);
    // Gets the stored text unparsed: booleans and numbers end with a blank, as in "TRUE ", plain
    // strings do not.
    const auto text = [&set](const char* key) {
        QString value;
        set.getString(key, value);
        return value;
    };
    EXPECT_EQ(text("isNegativeMode"), "TRUE ");
    EXPECT_EQ(text("isKodachromeMode"), "FALSE ");
    // The mode is on in the object but written as FALSE, so the next start begins with it off.
    EXPECT_EQ(text("SACIsActive"), "FALSE ");
    double gain = 0.0;
    set.getValue("AGRedAmp", gain);
    EXPECT_EQ(gain, 150.0) << "negative mode saves the vendor's neutral gain";
    // Starts at 1.0 because 0.0 is the expected value: a read that leaves the variable alone would
    // otherwise pass. The gain above starts at 0.0 for the same reason.
    double inset = 1.0;
    set.getValue("AutoFrameInset", inset);
    EXPECT_EQ(inset, 0.0);
    EXPECT_EQ(text("LastOpenDirectory"), NqvSystem::getPicturesFolder().mid(5));
    EXPECT_EQ(text("OrderedSessions"), "one:two");
    EXPECT_FALSE(set.contains("UseHolderFocusPreset")) << "this scanner has no holder focus presets";
    EXPECT_EQ(text("iQLR_MaximumOffset"), "20 ");
    double resolution = 0.0;
    set.getValue("SACResValue", resolution);
    EXPECT_EQ(resolution, 600.0);
    // The set does not hold the scanner ID under this name; the saved file has it as OptionsID,
    // next to its own file name.
    EXPECT_FALSE(set.contains("VendorAndScannerID"));

    ASSERT_TRUE(options.saveOptions());
    const CqvParameterSet file = readSet(userFile("Options(Vendor Scan A_B).xml"));
    QString name;
    file.getString("OptionsName", name);
    EXPECT_EQ(name, "Options(Vendor Scan A_B).xml");
    int id = 0;
    file.getValue("OptionsID", id);
    EXPECT_EQ(id, 0x2D0000);
}

// Each stored value is read, checked and, where it is not valid, replaced: level 9 becomes 0, a
// gamma that is not a number becomes 2.2, and JPEG quality 101 becomes 80. The radius of 3 is
// valid and shows that good values beside bad ones are kept.
TEST_F(FilterOptionsPersistence, StoredValuesThatAreNotValidLeaveTheOptionsValid)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    CqvParameterSet stored;
    stored.setValue("LastSelectedLevel", 9);
    // Every ordered comparison with NaN is false, so a range check written as "below minimum or
    // above maximum" would let it through.
    stored.setValue("Gamma", std::numeric_limits<double>::quiet_NaN());
    stored.setValue("DensitometerRadius", 3);
    stored.setValue("JPEGQuality", 101);
    stored.setValue("LogIT8", true);
    stored.setValue("SACIsActive", true);
    // The two mode flags contradict each other; the Kodachrome one wins.
    stored.setValue("isKodachromeMode", true);
    stored.setValue("isNegativeMode", true);
    // Empty parts between and after the colons are dropped, which leaves "a" and "b".
    stored.setValue("OrderedSessions", QStringLiteral("a::b:"));
    stored.setValue("General_CurrentPersistentDialogPreset", QStringLiteral("../escape"));
    stored.setValue("DefaultSetting", QStringLiteral("Gone"));
    stored.setValue("SACName", QString());
    stored.setValue("AppDirectory", QStringLiteral("/no/such/viewer"));
    writeSet(userFile("Options(Vendor Scan A_B).xml"), stored);

    const CqvLogCapture log;
    options.loadOptions();
    EXPECT_EQ(options.getLastSelectedLevel(), 0);
    EXPECT_EQ(options.getGamma(), 2.2);
    EXPECT_EQ(options.getDensitometerRadius(), 3);
    EXPECT_EQ(options.getStoredJPEGQuality(), 80);
    EXPECT_FALSE(options.getLogIT8());
    EXPECT_FALSE(options.isSACModeActive());
    EXPECT_EQ(options.getPosNegMode(), EqvActionPosNeg_Kodachrome);
    EXPECT_EQ(options.getOrderedSessions(), (QStringList {"a", "b"}));
    EXPECT_TRUE(options.getDockWidgetStates().getStates().isEmpty());
    EXPECT_EQ(options.getDefaultSetting(), "Factory Default");
    EXPECT_FALSE(options.getSACName().isEmpty());
    EXPECT_TRUE(options.getAppDirectory().isEmpty());
    // The values went through the validating setters, with their messages.
    EXPECT_TRUE(
        log.text().contains("CqvFilterOptions::setGamma() has been called with a non-valid parameter"));
    EXPECT_TRUE(
        log.text().contains("CqvFilterOptions::setJPEGQualityWithChecks() was called with a non-valid"));
    EXPECT_TRUE(log.text().contains("\"../escape\" is not a valid preset name"));
}

// An options file that a newer version wrote (a newer version in its header, keys this one
// does not know): this version starts with what it reads, and its own save keeps the keys it
// does not know as they stood, beside its own values.
TEST_F(FilterOptionsPersistence, AFileOfANewerVersionIsReadAndItsUnknownKeysSurviveTheNextSave)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    const QString path = userFile("Options(Vendor Scan A_B).xml");
    CqvParameterSet stored;
    stored.setValue("DensitometerRadius", 3);
    stored.setValue("JPEGQuality", 55);
    stored.setValue("FutureFeatureLevel", 7);
    stored.setValue("FutureFeatureName", QStringLiteral("a name with blanks"));
    writeSet(path, stored);
    // as a newer version heads its files
    QByteArray text = NqvTestEnv::readFile(path);
    // An XML declaration must stay the very first thing in a document, so the comment goes behind
    // its "?>", two characters past the match, or to the front when there is no declaration.
    text.insert(text.startsWith("<?xml") ? text.indexOf("?>") + 2 : 0,
        QByteArray("<!-- Xml Preference file, written by Velmora RIR 8 9.4.2 r3 (Jan  1 2031).-->\n"));
    ASSERT_TRUE(NqvTestEnv::writeFile(path, text));

    options.loadOptions();
    EXPECT_EQ(options.getDensitometerRadius(), 3);
    EXPECT_EQ(options.getStoredJPEGQuality(), 55);
    // Changed after loading, so the save has a new value to write: the file must then have 5 in
    // place of 3 and still hold the unknown keys.
    options.values().DensitometerRadius = 5;
    ASSERT_TRUE(options.saveOptions());

    const CqvParameterSet saved = readSet(path);
    int level = 0;
    saved.getValue("FutureFeatureLevel", level);
    EXPECT_EQ(level, 7);
    QString name;
    saved.getString("FutureFeatureName", name);
    EXPECT_EQ(name, QStringLiteral("a name with blanks"));
    int radius = 0;
    saved.getValue("DensitometerRadius", radius);
    EXPECT_EQ(radius, 5);
}

TEST_F(FilterOptionsPersistence, UnreadableAndDamagedFilesAreLogged)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    // A folder under the file's name exists but cannot be read as a file, and this holds for any
    // user; a file without read permission would still open for root.
    ASSERT_TRUE(QDir().mkpath(userFile("Options(Vendor Scan A_B).xml")));
    QFile damaged(factoryFile("USMSettings.xml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The closing tag of the second entry does not match. "Soft" ends before that point, so it is
    // kept although the file is reported as damaged.
    damaged.write("<ParameterSet><Soft>\n\t3%20\n</Soft><Hard>\n\t9%20\n</Wrong></ParameterSet>");
    damaged.close();

    const CqvLogCapture log;
    options.loadOptions();
    EXPECT_TRUE(log.text().contains("cannot read <" + userFile("Options(Vendor Scan A_B).xml")));
    EXPECT_TRUE(log.text().contains("<" + factoryFile("USMSettings.xml") + "> is damaged"));
    EXPECT_TRUE(options.getPresetSet(EqvPresetSet_USM).contains("Soft"));
}

TEST_F(FilterOptionsPersistence, UserFilesFoundEmptyOrUnreadableAreMadeAgainFromTheirDefaults)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    // left so by a full disk at an earlier start: empty, only the byte 0, no parameter set at all
    const std::pair<const char*, QByteArray> broken[] = {
        {"Options(Vendor Scan A_B).xml", QByteArray()},
        {"USMSettings.xml", QByteArray(1, '\0')},
        {"GradSettings.xml", "\x01\x02 not a document"},
    };
    for (const auto& [name, bytes] : broken) ASSERT_TRUE(NqvTestEnv::writeFile(userFile(name), bytes));
    // an intact user file is read and left alone
    writeSet(userFile("TORMSettings.xml"), CqvParameterSet());
    // The bytes are kept to prove that the file is not changed. It has no entries, but it is a
    // proper document and so not taken for empty.
    const QByteArray intact = NqvTestEnv::readFile(userFile("TORMSettings.xml"));
    writeSet(factoryFile("USMSettings.xml"), preset("Factory", 7));

    const CqvLogCapture log;
    options.loadOptions();
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(log.text().contains("<" + userFile(name) + "> is empty or unreadable; it is made again from its defaults"));
        CqvXmlParameterSet xml;
        ASSERT_TRUE(xml.loadFromFile(userFile(name)));
        EXPECT_EQ(xml.getRoot().getName(), "ParameterSet");
    }
    EXPECT_EQ(readSet(userFile("Options(Vendor Scan A_B).xml")).contains("OptionsID"), true);
    EXPECT_TRUE(readSet(userFile("USMSettings.xml")).contains("Factory")) << "the factory presets are the defaults";
    EXPECT_EQ(NqvTestEnv::readFile(userFile("TORMSettings.xml")), intact);
    EXPECT_FALSE(log.text().contains("<" + userFile("TORMSettings.xml") + "> is empty"));

    // the next start finds them whole
    const CqvLogCapture again;
    options.loadOptions();
    EXPECT_FALSE(again.text().contains("is empty or unreadable")) << again.text().toStdString();
}

// User presets go over the factory ones by name, with two exceptions: a histogram preset that has
// useRelative in the factory file is kept, and the SCC presets are a list that the user's replaces
// as a whole.
TEST_F(FilterOptionsPersistence, UserPresetsMergeOverFactoryPresets)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);

    CqvParameterSet factoryUsm;
    factoryUsm.setValue("Soft", preset("Amount", 1));
    factoryUsm.setValue("Strong", preset("Amount", 5));
    writeSet(factoryFile("USMSettings.xml"), factoryUsm);
    // The value is false and the preset is still kept below, so the presence of the key counts and
    // not its value.
    CqvParameterSet relative = preset("Amount", 1);
    relative.setValue("useRelative", false);
    CqvParameterSet factoryHist;
    factoryHist.setValue("Relative", relative);
    factoryHist.setValue("Absolute", preset("Amount", 1));
    writeSet(factoryFile("HistSettings.xml"), factoryHist);
    const QList<SqvSCCPreset> factorySCC {SqvSCCPreset {"Factory", 0, 1, {1, 2, 3, 4, 5, 6}}};
    CqvParameterSet scc;
    scc.setValue("SCCPresets", factorySCC);
    writeSet(factoryFile("SCCPresets.xml"), scc);

    // Factory files alone: the sets are the files.
    options.loadOptions();
    EXPECT_EQ(presets(options.getPresetSet(EqvPresetSet_USM)), presets(factoryUsm));
    EXPECT_EQ(presets(options.getPresetSet(EqvPresetSet_Histogram)), presets(factoryHist));
    EXPECT_EQ(options.getSCCPresets(), factorySCC);

    CqvParameterSet userUsm;
    userUsm.setValue("Strong", preset("Amount", 7));
    userUsm.setValue("Mine", preset("Amount", 2));
    writeSet(userFile("USMSettings.xml"), userUsm);
    CqvParameterSet userHist;
    userHist.setValue("Relative", preset("Amount", 8));
    userHist.setValue("Absolute", preset("Amount", 8));
    userHist.setValue("New", preset("Amount", 8));
    writeSet(userFile("HistSettings.xml"), userHist);
    const QList<SqvSCCPreset> userSCC {SqvSCCPreset {"Mine", 1, 3, {0, 0, 9, 0, 0, 0}}};
    scc.setValue("SCCPresets", userSCC);
    writeSet(userFile("SCCPresets.xml"), scc);

    options.loadOptions();
    CqvParameterSet expectedUsm = factoryUsm;
    expectedUsm.merge(userUsm);
    EXPECT_EQ(presets(options.getPresetSet(EqvPresetSet_USM)), presets(expectedUsm));
    const CqvParameterSet& hist = options.getPresetSet(EqvPresetSet_Histogram);
    CqvParameterSet entry;
    hist.getValue("Relative", entry);
    EXPECT_EQ(entry, relative) << "a factory preset with useRelative is kept";
    // The variable is used twice; emptying it keeps the useRelative entry of the first preset out
    // of the second comparison.
    entry.clear();
    hist.getValue("Absolute", entry);
    EXPECT_EQ(entry, preset("Amount", 8));
    EXPECT_TRUE(hist.contains("New"));
    EXPECT_EQ(options.getSCCPresets(), userSCC) << "the user's list replaces the factory list";
}

TEST_F(FilterOptionsPersistence, EmptySCCListIsNotSavedSoTheFactoryListComesBack)
{
    const QList<SqvSCCPreset> factorySCC {SqvSCCPreset {"Factory", 0, 1, {1, 2, 3, 4, 5, 6}}};
    CqvParameterSet scc;
    scc.setValue("SCCPresets", factorySCC);
    writeSet(factoryFile("SCCPresets.xml"), scc);

    CqvTestOptions options;
    useScanner(options, 0x80668);
    options.loadOptions();
    // getSCCPresets() gives a reference, so this empties the options' own list. With nothing to
    // save no user file is made, and the next load falls back to the factory file.
    options.getSCCPresets().clear();
    ASSERT_TRUE(options.saveOptions());
    EXPECT_FALSE(QFileInfo::exists(userFile("SCCPresets.xml")));
    options.loadOptions();
    EXPECT_EQ(options.getSCCPresets(), factorySCC);
}

TEST_F(FilterOptionsPersistence, PresetFilesRoundTripWithTitlesThatAreNoElementNames)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    options.getPresetSet(EqvPresetSet_IPTC).setValue("Agency", preset("Copyright", 1));
    options.getPresetSet(EqvPresetSet_ScanDimensions).setValue("Slide", preset("Width", 36));
    CqvParameterSet& usm = options.getPresetSet(EqvPresetSet_USM);
    usm.setValue("First", preset("Amount", 1));
    // Written as it stands, this title would read as a closing tag and break the document. "First"
    // and "Last" check that its neighbours come through.
    usm.setValue("B</USMSettings>", preset("Amount", 2));
    usm.setValue("Last", preset("Amount", 3));

    const CqvLogCapture log;
    ASSERT_TRUE(options.saveOptions());
    // A title that cannot stand as an element name is written in its escaped form, not dropped.
    EXPECT_FALSE(log.text().contains("is not written"));
    // Only three sets were given entries, so this also shows that an empty set gets a file. A null
    // from presetFileName() stands for the set whose file name depends on the scanner.
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        const char* name = CqvFilterOptions::presetFileName(EqvOptionsPresetSet(i));
        const QString file = name ? QString::fromLatin1(name) : options.getScanDimensionsFileName();
        EXPECT_TRUE(QFileInfo::exists(userFile(file))) << file.toStdString();
    }

    CqvTestOptions loaded;
    useScanner(loaded, 0x80668);
    loaded.loadOptions();
    EXPECT_EQ(
        presets(loaded.getPresetSet(EqvPresetSet_IPTC)), presets(options.getPresetSet(EqvPresetSet_IPTC)));
    EXPECT_EQ(presets(loaded.getPresetSet(EqvPresetSet_ScanDimensions)),
        presets(options.getPresetSet(EqvPresetSet_ScanDimensions)));
    const CqvParameterSet& loadedUsm = loaded.getPresetSet(EqvPresetSet_USM);
    EXPECT_TRUE(loadedUsm.contains("First"));
    EXPECT_TRUE(loadedUsm.contains("B</USMSettings>"));
    EXPECT_TRUE(loadedUsm.contains("Last"));
}

TEST_F(FilterOptionsPersistence, FilterPresetsByControlIdentifier)
{
    CqvTestOptions options;
    struct Case
    {
        const char* id;
        int set; // -1: none
    };
    // The number after "qvGradation" picks one of three different sets, and 3 picks none. "qvScc_"
    // is found with a number and without one, but the case of the letters counts: "qvscc_2" finds
    // nothing.
    const Case cases[] = {{"qvScc_2", EqvPresetSet_SCC}, {"qvScc_", EqvPresetSet_SCC},
        {"qvMzwr", EqvPresetSet_MZWR}, {"qvUSM", EqvPresetSet_USM}, {"qvGradation0", EqvPresetSet_Gradation},
        {"qvGradation1", EqvPresetSet_Histogram}, {"qvGradation2", EqvPresetSet_GCC},
        {"qvTORM", EqvPresetSet_TORM}, {"qvDescreening", EqvPresetSet_Descreening},
        {"qvPLIX", EqvPresetSet_PLIX}, {"qvQLR_1", EqvPresetSet_QLRX}, {"qvIQLRFilter1_4", EqvPresetSet_IQLR},
        {"qvTonaquist0", EqvPresetSet_Tonaquist}, {"qvScanDimensions", EqvPresetSet_ScanDimensions},
        {"qvGradation3", -1}, {"qvUSM2", -1}, {"qvscc_2", -1}, {"qvTonaquist1", -1}, {"", -1}};
    for (const Case& c : cases) {
        const CqvLogCapture log;
        CqvParameterSet* set = options.getFilterParameterSet(QString::fromLatin1(c.id));
        if (c.set < 0) {
            EXPECT_EQ(set, nullptr) << c.id;
            EXPECT_TRUE(log.text().contains(
                QStringLiteral("cannot get Setting for this FilterID: ") + QString::fromLatin1(c.id)))
                << c.id;
        } else {
            // Compares addresses: the caller gets the options' own set, so a change through the
            // pointer changes the presets held there.
            EXPECT_EQ(set, &options.getPresetSet(EqvOptionsPresetSet(c.set))) << c.id;
        }
    }
}

TEST_F(FilterOptionsPersistence, PersistentDialogPresets)
{
    CqvTestOptions options;
    const QList<SqvDialogItemState> items {
        SqvDialogItemState("Gradation", true, false, true, true, false, QRect(1, 2, 30, 40)),
        SqvDialogItemState("Tonaquist", false, true, false, false, true, QRect(5, 6, 70, 80))};
    options.getDockWidgetStates().setStates(items);
    ASSERT_TRUE(options.savePersistentDialogPreset("My layout"));
    EXPECT_TRUE(QFileInfo::exists(CqvFilterOptions::dialogPresetsFolder() + "/My layout.xml"));

    CqvTestOptions loaded;
    ASSERT_TRUE(loaded.loadPersistentDialogPreset("My layout"));
    EXPECT_EQ(loaded.getDockWidgetStates().getStates(), items);
    EXPECT_EQ(loaded.getDockWidgetStates().getOpenDialogNames(), (QStringList {"Gradation", "Tonaquist"}));

    // A missing preset and one without dialogs change nothing.
    EXPECT_FALSE(loaded.loadPersistentDialogPreset("Missing"));
    writeSet(CqvFilterOptions::dialogPresetsFolder() + "/Empty.xml", CqvParameterSet());
    EXPECT_FALSE(loaded.loadPersistentDialogPreset("Empty"));
    EXPECT_EQ(loaded.getDockWidgetStates().getStates(), items);

    // Names that are not plain file names never reach the file system.
    for (const char* name : {"", ".", "..", "../Options", "a/b", "a\\b"}) {
        // A new capture for each name, so a message left by the previous name cannot satisfy the
        // check.
        const CqvLogCapture log;
        EXPECT_FALSE(options.savePersistentDialogPreset(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(loaded.loadPersistentDialogPreset(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(log.text().contains("is not a valid preset name")) << name;
    }
    // These are the places where "../Options" and "." would have ended up: beside the preset
    // folder, and inside it as "." plus ".xml".
    EXPECT_FALSE(QFileInfo::exists(CqvFilterOptions::dialogPresetsFolder() + "/../Options.xml"));
    EXPECT_FALSE(QFileInfo::exists(CqvFilterOptions::dialogPresetsFolder() + "/..xml"));
}

TEST_F(FilterOptionsPersistence, LoadedOptionsBringTheirDialogPreset)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    const QList<SqvDialogItemState> items {SqvDialogItemState("USM", true, true, true, true, false, QRect())};
    options.getDockWidgetStates().setStates(items);
    ASSERT_TRUE(options.savePersistentDialogPreset("Layout"));
    // The options store only the name of the layout; the dialog states are in the preset file
    // saved under that name above. loadOptions() then reads both.
    options.values().CurrentPersistentDialogPreset = QStringLiteral("Layout");
    ASSERT_TRUE(options.saveOptions());

    CqvTestOptions loaded;
    useScanner(loaded, 0x80668);
    loaded.loadOptions();
    EXPECT_EQ(loaded.getCurrentPersistentDialogPreset(), "Layout");
    EXPECT_EQ(loaded.getDockWidgetStates().getOpenDialogNames(), QStringList {"USM"});
}

// Lowers the process's file-size limit so that one preset file cannot be written, and checks that
// the old file stays whole, the failure is reported and the other files are still there.
TEST_F(FilterOptionsPersistence, FailedSaveKeepsThePreviousFileWhole)
{
    CqvTestOptions options;
    useScanner(options, 0x80668);
    options.getPresetSet(EqvPresetSet_USM).setValue("Old", preset("Amount", 1));
    ASSERT_TRUE(options.saveOptions());
    const QString usmFile = userFile("USMSettings.xml");
    const QByteArray before = NqvTestEnv::readFile(usmFile);
    ASSERT_FALSE(before.isEmpty());

    // Far more than the file-size limit below lets the process write, while the log still fits.
    const qint64 limit = processLogText().toUtf8().size() + 256 * 1024;
    CqvParameterSet& usm = options.getPresetSet(EqvPresetSet_USM);
    const QString filler(1000, QLatin1Char('x'));
    // Adds 2 * limit / 1000 entries of 1000 characters: with a limit of 300000 that is 600 entries
    // and 600000 characters, twice what may be written.
    for (int i = 0; i < 2 * limit / 1000; ++i) usm.setValue("P" + std::to_string(i), filler);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that saveOptions() can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    // Only the soft limit is lowered. The hard limit stays, so that the old value can be set again
    // without privileges.
    lowered.rlim_cur = rlim_t(limit);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const CqvLogCapture log;
    // The result is checked only after limit and handler are restored. An ASSERT here could leave
    // the test early with both still changed, and later tests of the process would run under the
    // low limit.
    const bool ok = options.saveOptions();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(NqvTestEnv::readFile(usmFile), before);
    EXPECT_EQ(log.text().count("cannot write <" + usmFile + ">"), 1);
    EXPECT_TRUE(QFileInfo::exists(userFile("GradSettings.xml"))) << "the other files are still written";
    // Looks for remains under the file's name with a further suffix, hidden ones included, as a
    // failed write must not leave a partial copy behind.
    const QStringList leftOver
        = QDir(CqvFilterOptions::userPrefsFolder())
              .entryList({QStringLiteral("USMSettings.xml.*")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(leftOver.isEmpty()) << leftOver.join(' ').toStdString();
}

TEST(RWSOptionsPresets, StepPresetComesFromTheFilterPresetsOfTheOptions)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const CqvParameterSet saturated = preset("Amount", 4);
    options.getPresetSet(EqvPresetSet_GCC).setValue("Saturated", saturated);
    options.getPresetSet(EqvPresetSet_USM).setValue("Crisp", preset("Amount", 9));

    CqvRWSOptions rws;
    const int gccPosition = CqvRWSOptions::filterPositionOfKey("qvGradation", 2);
    ASSERT_GT(gccPosition, 0);
    rws.setFilterParameterName(2, 0, gccPosition, "Saturated");
    // This step refers to a preset that the options do not have, although the USM set holds one
    // named "Crisp"; the result has to be null and not some other preset.
    rws.setFilterParameterName(2, 0, CqvRWSOptions::filterPositionOfKey("qvUSM", 0), "Unknown");

    const std::unique_ptr<CqvParameterSet> found = rws.createFilterPreset(2, 0, "qvGradation", 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, saturated);
    EXPECT_EQ(rws.createFilterPreset(2, 0, "qvUSM", 0), nullptr) << "no preset of that name";
    EXPECT_EQ(rws.createFilterPreset(2, 0, "qvGradation", 7), nullptr) << "not a step";
    EXPECT_EQ(rws.createFilterPreset(9, 0, "qvGradation", 2), nullptr) << "source out of range";
    EXPECT_EQ(rws.createFilterPreset(2, 99, "qvGradation", 2), nullptr) << "task out of range";
    // The shared options object outlives this test, so the two presets are taken out again.
    options.getPresetSet(EqvPresetSet_GCC).remove("Saturated");
    options.getPresetSet(EqvPresetSet_USM).remove("Crisp");
}

TEST_F(FilterOptionsPersistence, MissingInputProfilesComeFromTheScannersStandardProfiles)
{
    const QString source = QStringLiteral("/usr/share/color/icc/LStar-RGB.icc");
    if (!QFileInfo::exists(source))
        GTEST_SKIP() << "no installed RGB profile to stand in for a scanner profile";
    // The name has the scanner's model in brackets, which is how the profile is matched to the
    // model "Scanner X" set below.
    const QString installed = NqvSystem::getFolderPath(NqvSystem::kFolderProfiles).mid(5)
        + QStringLiteral("/QVprofR (Scanner X).icc");
    // QFile::copy() does not overwrite an existing file, so a copy left by an earlier run is
    // removed first.
    QFile::remove(installed);
    ASSERT_TRUE(QFile::copy(source, installed));
    CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    // The engine list has to be read again once the file is in place, and again after it is
    // removed at the end, so that later tests do not find an entry without a file.
    engines.reloadProfiles();

    CqvTestOptions options;
    options.values().ScannerVendorName = QStringLiteral("Vendor");
    options.values().CMSInputMatch = EqvCMSInputMatch_none;
    // Without a model name no standard profile is looked for.
    options.repairInputProfiles();
    EXPECT_FALSE(options.getCMSInputReflectiveProfile().isValid());
    EXPECT_EQ(options.getCMSInputMatch(), EqvCMSInputMatch_none);

    options.values().ScannerModelName = QStringLiteral("Scanner X");
    options.repairInputProfiles();
    EXPECT_TRUE(options.getCMSInputReflectiveProfile().getFilePath().endsWith("/QVprofR (Scanner X).icc"));
    EXPECT_FALSE(options.getCMSInputTransmissiveProfile().isValid())
        << "no transparency profile is installed";
    EXPECT_FALSE(options.getCMSInputKodachromeProfile().isValid());
    // The one profile that was found is enough to switch input matching from none to matched.
    EXPECT_EQ(options.getCMSInputMatch(), EqvCMSInputMatch_matched);

    QFile::remove(installed);
    engines.reloadProfiles();
}
