// The sharpening presets per scanner model and their lookup.
#include "Base/qvSystem.h"
#include "Filters/qvUSMPresets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// The vendor sits above the low 16 bits and the model in them, so 8 and 1680 give 524288 + 1680 =
// 525968. A model has to stay below 65536.
constexpr int id(int vendor, int model)
{
    return vendor << 16 | model;
}

std::unique_ptr<CqvBaseUSMPresets> presetsOf(int scannerId)
{
    // The factory returns a plain pointer that the caller has to delete. It can be null, as the
    // colour server test shows.
    return std::unique_ptr<CqvBaseUSMPresets>(CqvUSMPresetsFactory(scannerId).createPresets());
}
} // namespace

TEST(USMPresets, LookupCases)
{
    struct Case
    {
        const char* name;
        int scanner, mode, resolution;
        // The level is unsigned, so -1 wraps to a huge number and is rejected like 5 or 6.
        unsigned level;
        int expectedResolution, expectedPower;
        double expectedRadius;
    };
    const int reflective = 1, transparency = 2;
    // Between two entries power and radius are interpolated, and the asked resolution is returned.
    // Outside the table the nearest end applies: 50 gives the entry for 100, and 7000 the one for
    // 6400. A missing reflective table is replaced by the transparency table but not the other way
    // round, and where nothing applies all three values are zero. The generic presets ignore the
    // mode and answer 250 with their entry for 300.
    const Case cases[] = {
        {"exact entry", id(8, 1680), reflective, 600, 2, 600, 180, 1.4},
        {"interpolated, power truncated", id(8, 1680), reflective, 750, 2, 750, 186, 1.4},
        {"interpolated at level 3", id(8, 1680), reflective, 1000, 3, 1000, 293, 2.0 * 4.0 / 3.0 * (5.0 / 6.0)},
        {"below the table: the first entry", id(8, 1680), reflective, 50, 2, 100, 100, 1.0},
        {"above the table, capped", id(8, 1680), transparency, 7000, 4, 6400, 500, 4.0},
        {"reflective falls back to transparency", id(26, 40), reflective, 362, 2, 362, 115, 1.1},
        {"no transparency table", id(61, 3900), transparency, 600, 2, 0, 0, 0.0},
        {"generic, level 0", id(1, 1), reflective, 250, 0, 300, 35, 0.5},
        {"generic, any mode", id(1, 1), 7, 250, 0, 300, 35, 0.5},
        {"level 5", id(8, 1680), reflective, 600, 5, 0, 0, 0.0},
        {"level 6", id(8, 1680), reflective, 600, 6, 0, 0, 0.0},
        {"level -1", id(8, 1680), reflective, 600, unsigned(-1), 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        const auto presets = presetsOf(c.scanner);
        ASSERT_NE(presets, nullptr) << c.name;
        const SqvUSMPreset p = presets->getPreset(c.mode, c.resolution, c.level);
        EXPECT_EQ(p.resolution, c.expectedResolution) << c.name;
        EXPECT_EQ(p.power, c.expectedPower) << c.name;
        // The radius comes from divisions, so it is compared with a tolerance, while resolution
        // and power are whole numbers.
        EXPECT_NEAR(p.radius, c.expectedRadius, 1e-9) << c.name;
    }
}

TEST(USMPresets, FactoryPicksTheModelClass)
{
    // The presets are destroyed at the end of the statement, so the cast result may only be
    // compared with null. The model number does not predict the class: 3200 gets the generic one,
    // while 9800 gets the class with 3200 in its name.
    EXPECT_NE(dynamic_cast<CqvUSMPresetsGeneric*>(presetsOf(id(8, 3200)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CqvUSMPresetsEpsonPerfection3200*>(presetsOf(id(8, 9800)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CqvUSMPresetsEpsonPerfection1200*>(presetsOf(id(8, 1201)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CqvUSMPresetsGeneric*>(presetsOf(id(8, 1200)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CqvUSMPresetsEpson11000*>(presetsOf(id(8, 11002)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CqvUSMPresetsQuatoIS5000*>(presetsOf(id(61, 7202)).get()), nullptr);
    // A vendor without model classes still counts as supported.
    EXPECT_TRUE(CqvUSMPresetsFactory(id(99, 1)).isSupported());
    // The pairs that carry the same numbers.
    const auto a = presetsOf(id(70, 4011)), b = presetsOf(id(70, 4009));
    EXPECT_EQ(a->getReflectiveTable().size(), b->getReflectiveTable().size());
}

// Every identifier of the vendors with model classes gives ascending tables within the stated
// ranges, and each class fills exactly the tables of its group.
TEST(USMPresets, EveryIdentifierGivesAscendingTablesWithinTheRanges)
{
    int both = 0, transparencyOnly = 0, reflectiveOnly = 0;
    for (int vendor : {8, 26, 45, 61, 64, 68, 70})
        for (int model = 0; model <= 12000; ++model) {
            const auto presets = presetsOf(id(vendor, model));
            ASSERT_NE(presets, nullptr);
            const auto& r = presets->getReflectiveTable();
            const auto& t = presets->getTransparencyTable();
            // This holds for the generic presets too, and it lets the counting below rely on at
            // least one table being filled.
            ASSERT_FALSE(r.empty() && t.empty()) << vendor << ":" << model;
            // The generic presets would fail the ranges below: one of their entries has power 35
            // and radius 0.5, under the limits of 50 and 1.0.
            if (dynamic_cast<CqvUSMPresetsGeneric*>(presets.get())) continue;
            // Each condition adds 0 or 1. As both tables are never empty together, exactly one of
            // the three counters grows per identifier.
            both += !r.empty() && !t.empty();
            transparencyOnly += r.empty();
            reflectiveOnly += t.empty();
            for (const auto* table : {&r, &t}) {
                if (table->empty()) continue;
                EXPECT_GE(table->size(), 5u);
                EXPECT_LE(table->size(), 28u);
                for (size_t i = 0; i < table->size(); ++i) {
                    const SqvUSMPreset& e = (*table)[i];
                    EXPECT_GE(e.resolution, 100);
                    EXPECT_LE(e.resolution, 12800);
                    EXPECT_GE(e.power, 50);
                    EXPECT_LE(e.power, 500);
                    EXPECT_GE(e.radius, 1.0);
                    EXPECT_LE(e.radius, 4.0);
                    // The resolutions must rise strictly, since two equal neighbours would leave
                    // no distance to interpolate over.
                    if (i > 0) EXPECT_GT(e.resolution, (*table)[i - 1].resolution) << vendor << ":" << model;
                }
            }
        }
    // Identifiers, not classes: several classes answer to more than one.
    EXPECT_EQ(both, 41); // 33 classes
    EXPECT_EQ(transparencyOnly, 23); // 18 classes
    // The three counters add up to 68 identifiers. Giving a model class another identifier changes
    // one of them, so the number here has to follow.
    EXPECT_EQ(reflectiveOnly, 4); // 3 classes
}

TEST(USMPresets, ColourServerHasNone)
{
    // This switch is global to the process and has to be turned back, or later tests would get
    // null presets. The check in between is therefore not a fatal one, which would leave the test
    // before the reset.
    NqvSystem::setColourServerProgram(true);
    EXPECT_EQ(presetsOf(id(8, 1680)), nullptr);
    NqvSystem::setColourServerProgram(false);
    EXPECT_NE(presetsOf(id(8, 1680)), nullptr);
}
