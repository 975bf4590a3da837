/*
 * Checks that film and profile names are built from their parts and taken apart again, and that
 * the scanner table turns a scanner id into its group and display name. Joining loses information,
 * because parts that are Other or empty vanish, so splitting has to recognise known vendors and
 * brands in the text and fills in Other where it finds none. A profile name is a group, one blank
 * and a film name, so its split yields the group next to the three film parts. The table checks
 * use both the raw rows and the shared profile list.
 */
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvTonaquistProfileList.h"

#include <gtest/gtest.h>

#include <set>

TEST(TonaquistNames, JoiningLeavesOutOtherAndEmptyParts)
{
    struct Case
    {
        const char* vendor;
        const char* brand;
        const char* type;
        const char* film;
    };
    // Other counts as absent only for vendor and brand here; the type is taken as it is, so Kodak,
    // Other and Portra 160 give Kodak Portra 160 with single blanks.
    const Case cases[] = {{"Other", "Other", "<Standard>", "<Standard>"}, {"Kodak", "Portra", "400", "Kodak Portra 400"},
        {"Kodak", "Other", "Portra 160", "Kodak Portra 160"}, {"", "Gold", "", "Gold"}, {"Fuji", "", "", "Fuji"},
        {"Other", "Other", "", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(makeFilmName(c.vendor, c.brand, c.type), QString(c.film)) << c.film;
    // The blank after the group is written even when the film is empty, and the split relies on
    // it: Nikon with a trailing blank is read back as a group, while Epson without one ends up as
    // the type.
    EXPECT_EQ(makeProfileName("Epson", "Other", "Other", "<Standard>"), QString("Epson <Standard>"));
    EXPECT_EQ(makeProfileName("Epson", "Other", "Other", ""), QString("Epson "));
}

TEST(TonaquistNames, SplittingFindsTheFirstVendorAndBrandFollowedByABlank)
{
    struct Case
    {
        const char* text;
        const char* vendor;
        const char* brand;
        const char* type;
    };
    // The longer brand has to win: Fuji Superia Reala 100 gives Superia Reala and 100, not Superia
    // and Reala 100. A name at the very end of the text does not count, so Kodak Portra leaves
    // Portra as the type. Case matters, and whatever is not recognised stays in the type.
    const Case cases[] = {
        {"Kodak Portra 400", "Kodak", "Portra", "400"},
        {"Kodak Portra", "Kodak", "Other", "Portra"},
        {"Kodak", "Other", "Other", "Kodak"},
        {"Fuji Superia Reala 100", "Fuji", "Superia Reala", "100"},
        {"Fuji Superia 200", "Fuji", "Superia", "200"},
        {"Ilford XP2 Super 400", "Ilford", "XP2 Super", "400"},
        {"Kodak Gold Max 800", "Kodak", "Gold Max", "800"},
        {"kodak Portra 400", "Other", "Other", "kodak Portra 400"},
        {"Boots Own 200", "Boots", "Other", "Own 200"},
        {"<Standard>", "Other", "Other", "<Standard>"},
        {"Monochrome", "Other", "Other", "Monochrome"},
        {"", "Other", "Other", ""},
    };
    for (const Case& c : cases) {
        // The outputs start with a value no case expects, so a split that leaves one of them unset
        // fails.
        QString vendor = "x", brand = "x", type = "x";
        splitFilmName(c.text, vendor, brand, type);
        EXPECT_EQ(vendor, QString(c.vendor)) << c.text;
        EXPECT_EQ(brand, QString(c.brand)) << c.text;
        EXPECT_EQ(type, QString(c.type)) << c.text;
    }
    // The split does not always give back what made the name.
    QString vendor, brand, type;
    // The joined text is Kodak Portra 160, in which Portra is now a known brand followed by a
    // blank, so it moves from the type to the brand.
    splitFilmName(makeFilmName("Kodak", "Other", "Portra 160"), vendor, brand, type);
    EXPECT_EQ(brand, QString("Portra"));
    EXPECT_EQ(type, QString("160"));
}

TEST(TonaquistNames, ProfileNamesSplitIntoGroupAndFilm)
{
    struct Case
    {
        const char* text;
        const char* group;
        const char* vendor;
        const char* brand;
        const char* type;
    };
    const Case cases[] = {{"Epson <Standard>", "Epson", "Other", "Other", "<Standard>"},
        {"Epson", "Other", "Other", "Other", "Epson"}, {"Nikon Kodak Portra 400", "Nikon", "Kodak", "Portra", "400"},
        {"Nikon ", "Nikon", "Other", "Other", ""}};
    for (const Case& c : cases) {
        QString group, vendor, brand, type;
        splitProfileName(c.text, group, vendor, brand, type);
        EXPECT_EQ(group, QString(c.group)) << c.text;
        EXPECT_EQ(vendor, QString(c.vendor)) << c.text;
        EXPECT_EQ(brand, QString(c.brand)) << c.text;
        EXPECT_EQ(type, QString(c.type)) << c.text;
    }
}

TEST(TonaquistNames, ScannerTableMapsIdsToGroupsAndNames)
{
    const auto& rows = tonaquistScannerRows();
    EXPECT_EQ(rows.size(), 335u);
    std::set<QString> ids, groups;
    for (const auto& row : rows) {
        ids.insert(row.id);
        groups.insert(row.group);
    }
    // As many distinct ids as rows means that no id occurs twice, so a lookup by id has one
    // answer.
    EXPECT_EQ(ids.size(), 335u);
    EXPECT_EQ(groups.size(), 32u);
    // A group that is a scanner id of the table is that id's own group.
    for (const QString& group : groups)
        if (ids.count(group)) EXPECT_EQ(CqvSingleton<CqvTonaquistProfileList>::instance().getProfileGroup(group), group);

    const CqvTonaquistProfileList& list = CqvSingleton<CqvTonaquistProfileList>::instance();
    struct Case
    {
        const char* id;
        const char* group;
        const char* name;
    };
    // An id that is not in the table comes back unchanged as both group and name. Double blanks in
    // the display names belong to the data and have to survive.
    const Case cases[] = {{"AcerScanPremioST", "Other", "BenQ(Acer) ScanPremio ST"},
        {"AgfaDuoScan", "AgfaMicrotekPolaroid", "Agfa DuoScan"}, {"Canon5600F", "Canon8800F", "Canon CanoScan 5600F"},
        {"Canon300", "Other", "Canon CanoScan  300"}, {"EpsonV100", "Epson", "Epson Perf. V100 (GT-F650)"},
        {"EpsonPerf600", "LinohellUmax", "Epson Perf.  600"}, {"EpsonFS3200", "EpsonF3200", "Epson FS 3200"},
        {"HP4800", "HP4890", "HP ScanJet 4800"}, {"LHproTango", "Tango", "Heidelberg Tango/XL"},
        {"MicroFS35", "KodakPieReflecta", "Microtek FilmScan   35"}, {"NikonAX110", "Nikon", "Nikon AX  110"},
        {"NikonLS50", "NikonLS5000", "Nikon LS 50 / CoolScan V"},
        {"PIEPF3650U", "KodakPieReflecta", "PIE PrimeFilm 3650u"}, {"Other", "Other", "Other"},
        {"EpsonV550", "EpsonV500", "Epson Perf. V550 (GT-X820)"}, {"NoSuchScanner", "NoSuchScanner", "NoSuchScanner"}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.getProfileGroup(c.id), QString(c.group)) << c.id;
        EXPECT_EQ(list.getScannerName(c.id), QString(c.name)) << c.id;
    }
    EXPECT_EQ(list.getScannersOfGroup("EpsonV700"), QStringList({"EpsonV700", "EpsonV750Pro", "EpsonV800"}));
}
