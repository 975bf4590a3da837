/*
 * Checks version numbers and texts, scanner classification, colour mode tables, file records and
 * the program title, mostly by running tables of inputs through free functions. Version numbers
 * have four parts, and the same type feeds parsing, comparison and the infrared threshold rule.
 * Scanner ids pack the vendor into the upper 16 bits and the model into the lower 16, so 0x1A0FA0
 * is vendor 26, model 4000. The title test registers a callback that the whole process shares and
 * clears it before it ends.
 */
#include "Base/qvActionModes.h"
#include "Base/qvFileInfo.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvVersion.h"

#include "qvBuildInfo.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(Version, Texts)
{
    EXPECT_EQ(getProgramVersion(), (SqvVersionNumber {8, 8, 0, 17}));
    EXPECT_EQ(getVersionString(), "8.8.0z17");
    EXPECT_EQ(getShortVersionString(), "8.8");
    EXPECT_EQ(getProductName(), "Velmora");
    EXPECT_EQ(getBuildNumber(), QString::number(QV_BUILD_NUMBER));
    // "8.8.0 r17 (Dec 17 2026)  ba0fa59 17.12. " from the build's own date and revision.
    const QString date = QV_BUILD_DATE;
    // The expected text changes with every build, so a pattern takes it apart and each piece is
    // compared with the build constants.
    const QString longText = getVersionString(true);
    const QRegularExpressionMatch m = QRegularExpression(
        "^8\\.8\\.0 r17 \\(([A-Z][a-z]{2}) (\\d{1,2}) (\\d{4})\\)  (\\S+) (\\d\\d)\\.(\\d\\d)\\. $")
                                          .match(longText);
    ASSERT_TRUE(m.hasMatch()) << longText.toStdString();
    EXPECT_EQ(m.captured(3), date.left(4));
    // Compared as numbers because the pattern allows a one-digit day, while the build date is cut
    // at fixed places and pads it to two.
    EXPECT_EQ(m.captured(2).toInt(), date.mid(8, 2).toInt());
    EXPECT_EQ(m.captured(4), QV_BUILD_STAMP);
    // The closing date is day then month, the build date year-month-day, so the parts are picked
    // out by position: 8 for the day, 5 for the month.
    EXPECT_EQ(m.captured(5) + "-" + m.captured(6), date.mid(8, 2) + "-" + date.mid(5, 2));
    EXPECT_EQ(QDate::fromString(m.captured(1) + " " + m.captured(2) + " " + m.captured(3), "MMM d yyyy"),
        QDate::fromString(date, "yyyy-MM-dd"));
}

TEST(Version, ParseValidateCompare)
{
    // A text needs exactly four parts, with the last set off by "z" or a dot. Too few parts, a
    // negative part or a second "z" gives the empty number, but a part that is no number just
    // counts as 0: "8.x.0.1" becomes 8.0.0.1.
    const struct
    {
        const char* text;
        SqvVersionNumber expected;
    } cases[] = {
        {"8.8.0z17", {8, 8, 0, 17}},
        {"8.8.0.17", {8, 8, 0, 17}},
        {"8.8.0", {}},
        {"8.8.-1.2", {}},
        {"8.x.0.1", {8, 0, 0, 1}},
        {"", {}},
        {"8.8.0z1z2", {}},
        {"10.0.0z0", {10, 0, 0, 0}},
        {"8.8.0r17", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseVersionString(c.text), c.expected) << c.text;
    // The long text cannot be read back; the short one can.
    EXPECT_EQ(parseVersionString(getVersionString(true)), SqvVersionNumber {});
    EXPECT_EQ(parseVersionString(getVersionString()), getProgramVersion());

    EXPECT_FALSE(isValidVersion({7, 9, 9, 9}));
    EXPECT_TRUE(isValidVersion({8, 0, 0, 0}));
    EXPECT_FALSE(isValidVersion({8, 0, -1, 0}));
    EXPECT_FALSE(isValidVersion({}));

    // Parts compare as numbers, not text: 17 is above 9, although "17" sorts before "9".
    EXPECT_EQ(compareVersions({8, 8, 0, 17}, {8, 8, 0, 9}), 1);
    EXPECT_EQ(compareVersions({2, 0, 0, 0}, {8, 8, 0, 17}), -1);
    EXPECT_EQ(compareVersions({8, 8, 0, 17}, {8, 8, 0, 17}), 0);
    // The first part that differs decides, so large later parts cannot outweigh a higher major
    // version.
    EXPECT_EQ(compareVersions({9, 0, 0, 0}, {8, 999, 999, 999}), 1);
}

TEST(ScannerIdentifier, Classification)
{
    // 0x2D0000 is vendor 45 with model 0. For vendors 26 and 61 the model matters as well: 26
    // counts with model 5000 but not with 0, and 61 with 8200 but not with 8201.
    EXPECT_TRUE(isFilmScanner(0x2D0000));
    EXPECT_FALSE(isFilmScanner(0x1A0000));
    EXPECT_TRUE(isFilmScanner((26u << 16) | 5000));
    EXPECT_TRUE(isFilmScanner((61u << 16) | 8200));
    EXPECT_TRUE(isFilmScanner(78u << 16));
    EXPECT_FALSE(isFilmScanner((61u << 16) | 8201));
    EXPECT_FALSE(isFilmScanner(0));
    EXPECT_EQ(scannerKindText(0x2D0000), "film scanner");
    EXPECT_EQ(scannerKindText(0x80001), "flat bed scanner");

    // Here the vendor number is passed alone, without the shift. Several vendors may share a code,
    // such as 29, 30 and 45 with 14, and an unknown vendor gives 0.
    const struct
    {
        quint32 vendor;
        int code;
    } vendors[] = {{5, 4}, {70, 4}, {8, 5}, {26, 10}, {29, 14}, {30, 14}, {45, 14}, {61, 15}, {64, 9},
        {68, 8}, {88, 18}, {21, 0}, {0, 0}, {0xFFFF, 0}};
    for (const auto& v : vendors) EXPECT_EQ(getScannerVendorCode(v.vendor), v.code) << v.vendor;

    EXPECT_EQ(getDefaultFocusPosition(0x80010), 64.0);
    EXPECT_EQ(getDefaultFocusPosition(0x1A0FA0), 163.0);
    EXPECT_EQ(getDefaultFocusPosition(0x2D0000), 0.0);

    // The text shows the distance from the default position in millimetres, with a scale that
    // depends on the scanner. For 0x80010 the default is 64, so 187 is 123 steps away, or 12.3 mm
    // at ten steps each. For 0x1A0FA0, 326 - 163 = 163 steps make 5.0 mm. The last row stays at
    // 0.0 mm even for 999.
    const struct
    {
        quint32 id;
        double position;
        const char* text;
    } focus[] = {{0x80010, 64, "0.0 mm"}, {0x80010, 187, "12.3 mm"}, {0x1A2328, 90, "1.0 mm"},
        {0x1A1F40, 45, "0.5 mm"}, {0x1A0FA0, 326, "5.0 mm"}, {0x2D0000, 25, "2.5 mm"},
        {0x400000, 150, "1.5 mm"}, {0x3D0000, 999, "0.0 mm"}};
    for (const auto& f : focus) EXPECT_EQ(focusPositionText(f.id, f.position), f.text) << std::hex << f.id;
}

TEST(ScannerIdentifier, AdaptiveInfraredThreshold)
{
    const struct
    {
        quint32 id;
        SqvVersionNumber version;
        bool strict;
        bool expected;
    } cases[] = {
        {0x1A0FA0, {8, 8, 0, 8}, false, true},
        {0x1A0FA0, {8, 8, 0, 9}, false, false},
        {0x1A0FA0, {8, 0, 5, 5}, false, true},
        {0x1A0FA0, {8, -1, 0, 0}, false, false},
        {0x1A0FA0, {8, 8, 0, 8}, true, false},
        {0x1A0032, {9, 0, 0, 0}, true, false},
        {0x1A1388, {8, 8, 0, 9}, false, true},
        {0x1A1388, {8, 8, 0, 9}, true, true},
        {0x80010, {8, 8, 0, 9}, false, false},
        {0x80010, {8, 8, 0, 9}, true, false},
        {0x400000, {8, 8, 0, 9}, true, true},
        {0x580002, {8, 8, 0, 9}, false, true},
        {0xFFFF, {8, 8, 0, 9}, false, true},
        {0x2D0000, {8, 8, 0, 9}, false, false},
        // Other vendors stay off for the versions that let vendor 26's special models ramp.
        {0x80010, {8, 8, 0, 8}, false, false},
        {0x80010, {8, 0, 5, 5}, false, false},
        {0x2D0000, {8, 7, 0, 0}, false, false},
        {0x3D0001, {8, 0, 0, 0}, false, false},
        {0x460FA0, {8, 8, 0, 8}, false, false},
        {0x10000, {8, 0, 0, 0}, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(useAdaptiveInfraredThreshold(c.id, c.version, c.strict), c.expected)
            << std::hex << c.id << " " << std::dec << c.version.build << " " << c.strict;
}

TEST(ScannerIdentifier, DefaultIqlrScanner)
{
    // For vendor 26 the model decides: 4000 and 50 (0x1A0032) are excluded, while the neighbouring
    // 49 is not. Model 4000 under vendors 27 and 70 is excluded as well.
    const struct
    {
        quint32 id;
        bool expected;
    } cases[] = {
        {0x1A0FA0, false}, {0x1A0032, false}, {0x1A0031, true}, {0x1A1F40, true}, {0x400123, true},
        {0x580000, true}, {0xFFFF, true}, {0, true}, {0x10000, false}, {0x1B0FA0, false}, {0x460FA0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isDefaultIqlrScanner(c.id), c.expected) << std::hex << c.id;
}

TEST(ActionModes, ColorModeTables)
{
    // The last two rows are values outside the real modes; they fall back to 8 bits and three
    // channels with both flags off.
    const struct
    {
        int mode;
        int bits;
        int channels;
        bool hdr;
        bool quorra;
    } modes[] = {
        {1, 8, 3, false, false},
        {2, 16, 3, false, false},
        {3, 16, 3, true, false},
        {4, 16, 3, true, true},
        {5, 8, 1, false, false},
        {6, 16, 1, false, false},
        {7, 16, 1, true, false},
        {8, 16, 1, true, true},
        {9, 1, 1, false, false},
        {0, 8, 3, false, false},
        {42, 8, 3, false, false},
    };
    for (const auto& m : modes) {
        // The cast lets plain numbers such as 42 reach the functions, which must cope with values
        // that have no enumerator.
        const auto mode = EqvActionCMode(m.mode);
        EXPECT_EQ(bitsPerChannelOfColorMode(mode), m.bits) << m.mode;
        EXPECT_EQ(channelCountOfColorMode(mode), m.channels) << m.mode;
        EXPECT_EQ(isHDRColorMode(mode), m.hdr) << m.mode;
        EXPECT_EQ(isQuorraColorMode(mode), m.quorra) << m.mode;
        // Every real mode maps back from its own format.
        if (m.mode >= 1 && m.mode <= 9)
            EXPECT_EQ(colorModeFromFormat(m.channels, m.bits, m.hdr, m.quorra), mode) << m.mode;
    }
    // The last flag counts only together with HDR; without it the plain 16-bit mode comes back.
    EXPECT_EQ(colorModeFromFormat(1, 16, false, true), EqvActionCMode_Grey16);
    EXPECT_EQ(colorModeFromFormat(3, 16, false, true), EqvActionCMode_RGB16);
    // No mode matches 12 bits, one bit with three channels, or four channels, so the answer is
    // None and not the nearest mode.
    EXPECT_EQ(colorModeFromFormat(3, 12, true, true), EqvActionCMode_None);
    EXPECT_EQ(colorModeFromFormat(3, 1, false, false), EqvActionCMode_None);
    EXPECT_EQ(colorModeFromFormat(4, 8, false, false), EqvActionCMode_None);
    // The second flag alone means negative; with the first one added the result is Kodachrome, so
    // the combination must be tested before the single flag.
    EXPECT_EQ(posNegModeFromFlags(true, true), EqvActionPosNeg_Kodachrome);
    EXPECT_EQ(posNegModeFromFlags(false, true), EqvActionPosNeg_Negative);
    EXPECT_EQ(posNegModeFromFlags(false, false), EqvActionPosNeg_Positive);
}

TEST(FileInfo, Records)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("scan.tif"));
    file.open(QIODevice::WriteOnly);
    file.write("12345");
    // Closing writes the five bytes out, so the file information taken next sees the final size.
    file.close();
    const SqvFileInfo info {QFileInfo(file.fileName())};
    // The record keeps the bare file name, without its folder.
    EXPECT_EQ(info.name, "scan.tif");
    EXPECT_EQ(info.size, 5);
    EXPECT_TRUE(info.exists);
    EXPECT_TRUE(info.dateTime.isValid());
    EXPECT_FALSE(info.firstFlag || info.secondFlag);

    // A size of -1 is stored as given, not raised to 0; only clear() sets it to 0.
    SqvFileInfo given("x", true, QDateTime(QDate(2020, 1, 2), QTime(3, 4)), -1, true);
    EXPECT_EQ(given.size, -1);
    EXPECT_TRUE(given.firstFlag);
    given.clear();
    EXPECT_TRUE(given.name.isEmpty());
    EXPECT_FALSE(given.firstFlag || given.exists || given.secondFlag);
    EXPECT_EQ(given.size, 0);
    // clear() sets the time to the present moment and not to an invalid date; five seconds leave
    // room for a slow run.
    EXPECT_LE(qAbs(given.dateTime.secsTo(QDateTime::currentDateTime())), 5);
}

namespace {
// Kept outside the test because the source is registered as a plain function, which can carry no
// state of its own.
QString gScannerName;
QString scannerName()
{
    return gScannerName;
}
} // namespace

TEST(ProgramTitle, NameVersionAndScannerTable)
{
    struct Case
    {
        bool withScanner, shortVersion;
        const char* scanner;
        const char* expected;
    };
    const Case cases[] = {{false, true, "Acme Scan 9", "Velmora 8.8"}, {false, false, "Acme Scan 9", "Velmora 8.8.0z17"},
        {true, true, "Acme Scan 9", "Velmora 8.8 Acme Scan 9"}, {true, false, "Acme Scan 9", "Velmora 8.8.0z17 Acme Scan 9"},
        {true, true, "", "Velmora 8.8"}};
    // Registered once, while the loop changes only the name. The expected titles therefore hold
    // only if the source is asked at each call.
    setProgramTitleScannerSource(&scannerName);
    // An empty scanner name adds nothing, not even the separating blank: the last row expects just
    // "Velmora 8.8".
    for (const Case& c : cases) {
        gScannerName = QString::fromLatin1(c.scanner);
        EXPECT_EQ(getProgramTitle(c.withScanner, c.shortVersion), QString::fromLatin1(c.expected)) << c.expected;
    }
    // Without a registered source there is no scanner to name.
    setProgramTitleScannerSource(nullptr);
    // The name is set again so that only the missing source can explain a title without it.
    gScannerName = QStringLiteral("Acme Scan 9");
    EXPECT_EQ(getProgramTitle(true, true), QStringLiteral("Velmora 8.8"));
}
