/*
 * Checks the static helpers that fill the option lists and that name, style or format single
 * option values, mostly against tables of inputs and exact results. The fillers work on real combo
 * boxes that are read back through dataOf() and textsOf(), so the order of the rows is checked as
 * well as their content. The launcher kind is not an argument of the format filler but comes from
 * the shared options object, which is why the test that changes it holds an OptionsRestorer.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "qvOptionsListTestSupport.h"

#include "Files/qvFileTypes.h"
#include "Widgets/qvComboBox.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

using namespace NqvOptionsListTest;

TEST(FilterInterfaceOptions, ImageFormatListFollowsDepthInfraredRirAndTheHost)
{
    // Lives until the test returns, so the launcher kind set in the loop does not leak into later
    // tests.
    const OptionsRestorer restore;
    struct Case
    {
        const char* name;
        int launcher;
        int bits;
        bool rir;
        bool infrared;
        std::vector<int> formats;
    };
    // A host takes precedence over depth, RIR and infrared; without one these three narrow the
    // list. At 8 bit, for example, infrared takes PSD and JPEG2000 out of the five formats and
    // leaves TIFF, JPEG and PDF.
    const Case cases[] = {
        {"TWAIN host, any mode", EqvLauncherTwain, 16, true, true, {CFH_HostExport}},
        {"image-editor host", EqvLauncherPhotoshopX86, 8, false, false, {CFH_HostExport}},
        {"auto-scan start is no host", EqvLauncherAutoScan, 1, false, false, {CFH_TIFF, CFH_PSD, CFH_PDF}},
        {"16 bit, no RIR, no infrared", EqvLauncherNone, 16, false, false, {CFH_TIFF, CFH_PSD, CFH_JPEG2000}},
        {"8 bit with infrared", EqvLauncherNone, 8, false, true, {CFH_TIFF, CFH_JPEG, CFH_PDF}},
        {"8 bit without infrared", EqvLauncherNone, 8, false, false,
            {CFH_TIFF, CFH_PSD, CFH_JPEG, CFH_JPEG2000, CFH_PDF}},
        {"16 bit RIR", EqvLauncherNone, 16, true, false, {CFH_DNG, CFH_TIFF, CFH_JPEG2000}},
        {"line art", EqvLauncherNone, 1, false, false, {CFH_TIFF, CFH_PSD, CFH_PDF}},
    };
    // One box serves all cases, so a fill that kept earlier rows, the stale one included, would
    // fail the comparison.
    CqvComboBox box;
    box.addItem(QStringLiteral("stale"), 99);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options().setLauncherKind(c.launcher);
        CqvFilterInterfaceOptions::fillImageFormatComboBox(&box, 0, c.bits, c.rir, c.infrared);
        EXPECT_EQ(dataOf(box), c.formats);
        EXPECT_EQ(box.findData(int(CFH_DCM)), -1);
    }
    options().setLauncherKind(EqvLauncherTwain);
    CqvFilterInterfaceOptions::fillImageFormatComboBox(&box, 0, 8, false, false);
    EXPECT_EQ(textsOf(box), QStringList{QStringLiteral("Export")});
    CqvFilterInterfaceOptions::fillImageFormatComboBox(nullptr, 0, 8, false, false);
}

TEST(FilterInterfaceOptions, PresetAndUnitListsCarryTheirValues)
{
    CqvComboBox box;
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    CqvFilterInterfaceOptions::fillPrintResolutionComboBox(&box, true);
    EXPECT_EQ(changed.count(), 0) << "the box is filled with its signals blocked";
    EXPECT_EQ(dataOf(box), (std::vector<int>{600, 300, 225, 150, 72, 0}));
    EXPECT_EQ(box.itemData(5).type(), QVariant::Double) << "the custom row";
    EXPECT_EQ(box.itemText(1), QStringLiteral("Photo Quality 1 (300 ppi)"));
    CqvFilterInterfaceOptions::fillPrintResolutionComboBox(&box, false);
    // Without the custom row the box is refilled, not extended, and 600 and 72 go as well.
    EXPECT_EQ(dataOf(box), (std::vector<int>{300, 225, 150}));
    CqvFilterInterfaceOptions::fillPrintResolutionComboBox(nullptr, true);

    CqvComboBox units;
    CqvFilterInterfaceOptions::fillUnitComboBox(&units);
    // The second call adds another six rows, so row 6 is the first unit again and row 11 the last.
    // Code that refills this list has to clear it first.
    CqvFilterInterfaceOptions::fillUnitComboBox(&units);
    ASSERT_EQ(units.count(), 12) << "the unit filler appends";
    EXPECT_EQ(units.itemText(6), QStringLiteral("inch"));
    EXPECT_EQ(units.itemData(11).toInt(), int(EqvUnitDimension_Pixel));
    CqvComboBox resUnits;
    CqvFilterInterfaceOptions::fillResolutionUnitComboBox(&resUnits);
    EXPECT_EQ(textsOf(resUnits), (QStringList{QStringLiteral("ppi"), QStringLiteral("lpcm")}));

    // Seven values are tried against six units, so a value without a row must give two decimals
    // too.
    for (int unit = 0; unit <= 6; ++unit)
        EXPECT_EQ(CqvFilterInterfaceOptions::unitDecimals(unit), unit == EqvUnitDimension_Pixel ? 0 : 2) << unit;
}

TEST(FilterInterfaceOptions, AutomaticsNamesAndIconsOnlyForKnownTypes)
{
    struct Case
    {
        unsigned type;
        const char* name;
    };
    const Case cases[] = {{0, ""}, {1, "Auto"}, {2, "Auto CCR"}, {3, ""}, {4, ""}, {5, "Landscape"}, {12, "HS Cast"},
        {16, "Document"}, {17, ""}, {18, "Ostrel"}, {19, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CqvFilterInterfaceOptions::imageAutomaticsName(c.type), QString::fromLatin1(c.name)) << c.type;
        // Name and icon go together: an empty name, seen by its first character, needs a null
        // icon.
        EXPECT_EQ(CqvFilterInterfaceOptions::imageAutomaticsMenuIcon(c.type).isNull(), *c.name == 0) << c.type;
    }
    // The menu icons are drawn; the Ostrel one must reach the menu.
    EXPECT_FALSE(CqvFilterInterfaceOptions::imageAutomaticsMenuIcon(18).pixmap(16, 16).isNull());
}

TEST(FilterInterfaceOptions, CustomTaskNameKeepsInnerColonsAndThePrefix)
{
    struct Case
    {
        const char* proposed;
        const char* name;
    };
    // A name is kept only if a colon has text on both sides. ":x" and "x:" fail that on one side
    // and get the prefix, as does the empty name.
    const Case cases[] = {{"Scan:Web", "Scan:Web"}, {"Custom: Web", "Custom: Web"}, {"Web", "Custom: Web"},
        {":x", "Custom: :x"}, {"x:", "Custom: x:"}, {"", "Custom: "}, {"ab:c", "ab:c"}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvFilterInterfaceOptions::customTaskName(QString::fromLatin1(c.proposed)),
            QString::fromLatin1(c.name))
            << c.proposed;
}

TEST(FilterInterfaceOptions, FreeSpaceIsRedBelowTenRunsOrTwoHundredMebibytes)
{
    struct Case
    {
        qint64 freeKiB;
        qint64 runs;
        const char* style;
    };
    // Both limits must be met for black: 204800 KiB are exactly 200 MiB and pass with 10 runs,
    // while one KiB less is red even with 50 runs, and a huge drive is red with 9. Negative
    // numbers count as too little.
    const Case cases[] = {{1024LL * 1024 * 1024, 9, "color: red"}, {204799, 50, "color: red"},
        {204800, 10, "color: black"}, {1024LL * 1024 * 1024, -1, "color: red"}, {-1, 100, "color: red"}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvFilterInterfaceOptions::freeSpaceStyleSheet({c.freeKiB, c.runs}), QLatin1String(c.style))
            << c.freeKiB << " KiB, " << c.runs << " runs";
}

