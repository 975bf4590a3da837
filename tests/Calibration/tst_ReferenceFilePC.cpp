// The patch list of the printer profiling target: the RGB grid, the fixed shuffle behind the
// eight black and white patches, and the reference map laid out 27 patches to a row.
#include "Calibration/qvReferenceFilePC.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace {
using Rgb = CqvReferenceFilePC::Rgb;

// Colour on the ten-step grid, given by its step numbers 0 to 9: `ninths(4, 2, 9)` is about
// (0.444, 0.222, 1).
Rgb ninths(int r, int g, int b)
{
    return Rgb {float(r) / 9.0f, float(g) / 9.0f, float(b) / 9.0f};
}

void expectRgb(const Rgb& actual, const Rgb& expected, const char* label)
{
    for (size_t c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(actual[c], expected[c]) << label << " channel " << c;
}
} // namespace

TEST(ReferenceFilePC, AddRgbDataAppendsTheGridWithBlueFastestAndRefusesShortGrids)
{
    struct Case
    {
        int gridLength;
        bool ok;
        int count;
    };
    // A grid of n steps gives n * n * n colours, so 2 gives 8 and 10 gives 1000. Below 2 the call
    // fails, logs a line and leaves the list empty.
    const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, true, 8}, {10, true, 1000}};
    for (const Case& c : cases) {
        CqvReferenceFilePC list;
        CqvLogCapture log;
        EXPECT_EQ(list.addRgbData(c.gridLength), c.ok) << c.gridLength;
        EXPECT_EQ(list.count(), c.count) << c.gridLength;
        EXPECT_EQ(log.text().contains("CqvReferenceFilePC::addRgbData: wrong gridLength!"), !c.ok) << c.gridLength;
    }
    CqvReferenceFilePC corners;
    ASSERT_TRUE(corners.addRgbData(2));
    // Entry i holds the bits of i as red, green and blue: 5 is binary 101 and so (1, 0, 1).
    const Rgb expected[8] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    for (int i = 0; i < 8; ++i) expectRgb(corners.entries()[i], expected[i], "corner");
    // What is there stays in front.
    ASSERT_TRUE(corners.addRgbData(2));
    EXPECT_EQ(corners.count(), 16);
    expectRgb(corners.entries()[8], expected[0], "appended");
    // The array belongs to the caller and must be freed with delete[]. It is flat, three floats to
    // an entry, so entry 5 starts at index 15.
    std::unique_ptr<float[]> array(corners.getRgbArray());
    EXPECT_FLOAT_EQ(array[3 * 5 + 0], 1.0f);
    EXPECT_FLOAT_EQ(array[3 * 5 + 1], 0.0f);
    EXPECT_FLOAT_EQ(array[3 * 5 + 2], 1.0f);
}

TEST(ReferenceFilePC, TheStandardListHasItsFixedPatchesAndShuffledEntries)
{
    CqvReferenceFilePC list;
    ASSERT_TRUE(list.newPrinterRGBData());
    // 8 fixed patches and 10 * 10 * 10 grid colours. The test stops here on failure, because index
    // 1007 is read below.
    ASSERT_EQ(list.count(), 1008);
    for (int i = 0; i < 4; ++i) expectRgb(list.entries()[i], Rgb {0, 0, 0}, "black");
    for (int i = 4; i < 8; ++i) expectRgb(list.entries()[i], Rgb {1, 1, 1}, "white");
    struct Case
    {
        int index;
        Rgb rgb;
    };
    // Samples from the start and the end of the shuffled part. They pin the order itself, so
    // another shuffle that still holds every colour would fail.
    const Case cases[] = {{8, ninths(2, 2, 3)}, {9, ninths(4, 2, 9)}, {10, ninths(8, 4, 1)}, {1007, ninths(6, 0, 2)}};
    for (const Case& c : cases) expectRgb(list.entries()[c.index], c.rgb, std::to_string(c.index).c_str());

    // Every grid colour exactly once behind the fixed patches.
    std::set<std::array<int, 3>> seen;
    for (int i = 8; i < list.count(); ++i) {
        const Rgb& e = list.entries()[i];
        seen.insert({int(std::lround(e[0] * 9)), int(std::lround(e[1] * 9)), int(std::lround(e[2] * 9))});
    }
    EXPECT_EQ(seen.size(), 1000u);

    // Two objects made the same way agree, as list and as map.
    CqvReferenceFilePC other;
    ASSERT_TRUE(other.newPrinterRGBData());
    // Exact comparison: the shuffle must not depend on how many lists were made before in the same
    // process.
    EXPECT_EQ(other.entries(), list.entries());
    CqvReferenceFilePC fresh1, fresh2;
    const CqvReferenceMap a = fresh1.getReference(), b = fresh2.getReference();
    // Equal sizes matter because `value()` returns a default patch for a key missing from `b`.
    ASSERT_EQ(a.size(), b.size());
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(it.value().rgb()[c], b.value(it.key()).rgb()[c]);
}

TEST(ReferenceFilePC, ShufflingEmptyOrFilledListsAndTheReferenceLayout)
{
    CqvReferenceFilePC empty;
    {
        CqvLogCapture log;
        EXPECT_FALSE(empty.randomizeRgbData());
        EXPECT_EQ(empty.count(), 0);
        EXPECT_TRUE(log.text().contains("CqvReferenceFilePC::randomizeRgbData(): not enough data."));
    }
    // A list that already holds entries gets 1000 more, all behind eight new fixed ones.
    CqvReferenceFilePC filled;
    ASSERT_TRUE(filled.addRgbData(2));
    ASSERT_TRUE(filled.newPrinterRGBData());
    EXPECT_EQ(filled.count(), 8 + 8 + 1000);
    // Before the second call entry 3 was the grid colour (0, 1, 1); black here shows that the new
    // fixed patches went in front of the old entries.
    expectRgb(filled.entries()[3], Rgb {0, 0, 0}, "fixed black");
    expectRgb(filled.entries()[7], Rgb {1, 1, 1}, "fixed white");

    // Made on first use: 37 full rows and 9 patches in row 38, the list's order row by row.
    CqvReferenceFilePC list;
    // Called on an empty list, which it fills; the entries read further down exist because of this
    // call.
    const CqvReferenceMap reference = list.getReference();
    ASSERT_EQ(reference.size(), 1008);
    EXPECT_EQ(reference.firstKey(), CqvPatchKey(0, 0));
    struct Key
    {
        int column, row;
        bool present;
    };
    // Keys are column and row, both from 0. With 27 columns, 37 full rows hold 999 patches, and
    // the other 9 fill columns 0 to 8 of row 37. List index 1007 is therefore 37 * 27 + 8, the key
    // (8, 37).
    const Key keys[] = {{26, 36, true}, {0, 37, true}, {8, 37, true}, {9, 37, false}, {26, 37, false},
        {27, 0, false}, {0, 38, false}};
    for (const Key& k : keys)
        EXPECT_EQ(reference.contains(CqvPatchKey(k.column, k.row)), k.present) << k.column << ", " << k.row;
    const CqvReferencePatch last = reference.value(CqvPatchKey(8, 37));
    const Rgb lastEntry = list.entries()[1007];
    // Widening float to double loses nothing, so exact equality holds.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(last.rgb()[c], double(lastEntry[size_t(c)]));
    EXPECT_EQ(reference.value(CqvPatchKey(9, 0)).rgb()[0], double(list.entries()[9][0]));
}
