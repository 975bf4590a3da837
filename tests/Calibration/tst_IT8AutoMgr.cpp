// The checks of an IT8 measurement and the clean-up of the kept tables.
#include "Calibration/qvIT8AutoMgr.h"

#include "Options/qvFilterOptions.h"

#include "qvTestLog.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Sets the target type for as long as the object lives. The destructor writes 0, not the value
// found before, so the option ends at 0 even when a check fails. The option is shared by the whole
// process, which is why a test with several types makes one object per case.
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

// One number fills X, Y and Z, so a grey step's place on the brightness axis can be read back as
// xyz()[1].
CqvReferencePatch withY(double y)
{
    CqvReferencePatch patch;
    patch.setXyz(y, y, y);
    return patch;
}

// A standard target's reference (grey steps Z0..Z23 with Y 2 .. 94) and flat deviations.
void standardTables(CqvReferenceMap& reference, CqvPatchValueMap& values, double value)
{
    // Twelve rows of 22 columns make 264 colour patches. With the 24 grey steps below, that gives
    // 288 entries.
    for (int row = 'A'; row <= 'L'; ++row)
        for (int column = 1; column <= 22; ++column) {
            reference.insert({row, column}, withY(50));
            values.insert({row, column}, {value, value, value});
        }
    for (int step = 0; step <= 23; ++step) {
        // Z1 gets Y 6, Z18 gets 74 and Z23 gets 94, so Y rises evenly by 4 per step.
        reference.insert({'Z', step}, withY(2 + 4 * step));
        values.insert({'Z', step}, {value, value, value});
    }
}
} // namespace

// Each case raises one patch on a flat table of 0.01. A single 0.2 among more than 250 patches
// lifts the mean by less than 0.001, far below the 0.02 limit of the mean check, so a false result
// comes from the largest value alone.
TEST(IT8AutoMgr, largestDeviationCheck)
{
    TargetType type(1);
    struct Case { const char* name; CqvPatchKey key; double value; bool ok; const char* patch; };
    const Case cases[] = {
        {"0.09 exactly passes", {'C', 5}, 0.09, true, nullptr},
        {"0.0900001 names its patch", {'C', 5}, 0.0900001, false, "C5"},
        {"a grey step of the fit range counts", {'Z', 18}, 0.2, false, "Z18"},
        {"Z0 is left out", {'Z', 0}, 0.5, true, nullptr},
        {"Z19 is left out", {'Z', 19}, 0.5, true, nullptr},
    };
    for (const Case& c : cases) {
        CqvReferenceMap reference;
        CqvPatchValueMap deviations;
        standardTables(reference, deviations, 0.01);
        // The outlier goes into the middle channel. The first channel therefore still passes with
        // 0.01, and the logged maxima have to read 0.01 followed by the case's value.
        deviations[c.key] = {0.01, c.value, 0.01};
        CqvIT8AutoMgr manager;
        // The order is reference, means, deviations. The deviations stay empty here because the
        // check gets them as its argument; called without one, it reads the kept table.
        manager.setTables(reference, {}, {});
        CqvLogCapture log;
        EXPECT_EQ(manager.checkPatchHomogenity(deviations), c.ok) << c.name;
        const QStringList lines = log.lines();
        if (c.patch) {
            // (The log drops the lines' trailing blanks.)
            EXPECT_EQ(lines.filter(QRegularExpression(QString("CqvIT8AutoMgr::checkPatchHomogenity error: patch %1 ?$").arg(c.patch))).size(), 1)
                << c.name;
            // The failing channel ends the text: channel 2 is never appended.
            EXPECT_EQ(lines.filter(QRegularExpression("Measured maximum deviations: 0.01 " + QString::number(c.value, 'g', 6) + " ?$")).size(), 1)
                << lines.join('|').toStdString();
        } else {
            EXPECT_EQ(lines.filter("error").size(), 0) << c.name;
        }
    }
    // Two patches share the largest value: the first in key order is named.
    CqvReferenceMap reference;
    CqvPatchValueMap deviations;
    standardTables(reference, deviations, 0.01);
    deviations[CqvPatchKey('D', 7)] = {0.2, 0.01, 0.01};
    // B9 is written after D7 but has to win: keys sort by row first, so B comes before D although
    // column 9 is greater than 7. A later patch with an equal value must not replace the first one
    // found.
    deviations[CqvPatchKey('B', 9)] = {0.2, 0.01, 0.01};
    CqvIT8AutoMgr manager;
    manager.setTables(reference, {}, {});
    CqvLogCapture log;
    EXPECT_FALSE(manager.checkPatchHomogenity(deviations));
    EXPECT_EQ(log.lines().filter(QRegularExpression("patch B9 ?$")).size(), 1);
    // Empty tables: false without a line.
    CqvLogCapture quiet;
    // The three calls cover a missing reference, missing deviations and both missing at once.
    EXPECT_FALSE(CqvIT8AutoMgr().checkPatchHomogenity(deviations));
    EXPECT_FALSE(manager.checkPatchHomogenity(CqvPatchValueMap()));
    EXPECT_FALSE(CqvIT8AutoMgr().checkPatchHomogenity());
    // (A manager's end logs the reset of the zoom resolution option.)
    EXPECT_TRUE(quiet.lines().filter("CqvIT8AutoMgr").isEmpty()) << quiet.lines().join('|').toStdString();
}

TEST(IT8AutoMgr, meanDeviationCheck)
{
    struct Case { int type; double value; bool ok; };
    // The limit itself fails here, unlike the largest-value check, where 0.09 still passes. Types
    // 0 and 1 share the limit 0.02, types 2 and 3 use 0.03.
    const Case cases[] = {{1, 0.0199, true}, {1, 0.02, false}, {2, 0.0299, true}, {2, 0.03, false}, {3, 0.03, false},
        {0, 0.02, false}, {3, 0.025, true}};
    for (const Case& c : cases) {
        TargetType type(c.type);
        CqvReferenceMap reference;
        CqvPatchValueMap deviations;
        standardTables(reference, deviations, c.value);
        // Left-out grey steps never count.
        deviations[CqvPatchKey('Z', 0)] = {1, 1, 1};
        // If Z0 and Z23 counted, the 0.0199 case would fail: two patches of 1 among 288 lift the
        // mean to about 0.027, and 1 is also above the largest value allowed.
        deviations[CqvPatchKey('Z', 23)] = {1, 1, 1};
        if (c.type == 1 || c.type == 0) {
            CqvIT8AutoMgr manager;
            // The deviations go in as the kept table this time, since the check below is called
            // without an argument.
            manager.setTables(reference, {}, deviations);
            CqvLogCapture log;
            EXPECT_EQ(manager.checkPatchHomogenity(), c.ok) << c.type << " " << c.value;
            const QStringList lines = log.lines();
            EXPECT_EQ(lines.filter("Num patches above allowed mean std deviation: ").size(), 1);
            if (!c.ok)
                EXPECT_EQ(lines.filter("average standard deviation in 1. channel").size(), 1) << lines.join('|').toStdString();
            continue;
        }
        // The advanced targets' rows A to X and columns up to 36.
        CqvReferenceMap advanced;
        CqvPatchValueMap advancedDeviations;
        for (int row = 'A'; row <= 'X'; ++row)
            for (int column = 1; column <= 72; ++column) {
                advanced.insert({row, column}, withY(50));
                // The tested value sits in the third channel alone, with 0.01 in the other two.
                // The failing cases thus prove that the check goes on to the last channel.
                advancedDeviations.insert({row, column}, {0.01, 0.01, c.value});
            }
        CqvIT8AutoMgr manager;
        manager.setTables(advanced, {}, advancedDeviations);
        EXPECT_EQ(manager.checkPatchHomogenity(), c.ok) << c.type << " " << c.value;
    }
}

TEST(IT8AutoMgr, greyScaleLinearity)
{
    // Ramp: Z1..Z18 at Y 6..74 with offsets 0.02, 0.03, 0.01. TwoSteps: only Z1 at Y 0 and Z2 at Y 1
    // with no offset, where the fit's arithmetic is exact (the slope comes out as the value given,
    // the correlation as 1), so a limit and its neighbouring double can be told apart. On the ramp
    // the normal equations round: slopes of exactly 0.001 and 0.1 both come out a few units in the
    // last place outside the limits and fail, so the ramp's limit cases sit a hair inside.
    enum class Grey { Ramp, TwoSteps, None };
    struct Case { const char* name; int type; double slope; double noise; Grey grey; bool ok; };
    const Case cases[] = {
        {"straight line", 1, 0.01, 0, Grey::Ramp, true},
        {"slope a hair above 0.001", 1, 0.001 * (1 + 1e-9), 0, Grey::Ramp, true},
        {"slope a hair below 0.1", 1, 0.1 * (1 - 1e-9), 0, Grey::Ramp, true},
        {"slope below 0.001", 1, 0.0009, 0, Grey::Ramp, false},
        {"slope above 0.1", 1, 0.11, 0, Grey::Ramp, false},
        {"slope 0.001 exactly", 1, 0.001, 0, Grey::TwoSteps, true},
        {"slope 0.1 exactly", 1, 0.1, 0, Grey::TwoSteps, true},
        {"slope one double below 0.001", 1, std::nextafter(0.001, 0.0), 0, Grey::TwoSteps, false},
        {"slope one double above 0.1", 1, std::nextafter(0.1, 1.0), 0, Grey::TwoSteps, false},
        // Alternating offsets on channel 0: correlation 0.900011 and 0.899992.
        {"correlation just above 0.9", 1, 0.01, 0.09645, Grey::Ramp, true},
        {"correlation just below 0.9", 1, 0.01, 0.09646, Grey::Ramp, false},
        {"scattered", 1, 0.01, 0.4, Grey::Ramp, false},
        {"no grey patches", 1, 0.01, 0, Grey::None, false},
        {"other target types select none", 2, 0.01, 0, Grey::Ramp, false},
    };
    for (const Case& c : cases) {
        TargetType type(c.type);
        CqvReferenceMap reference;
        CqvPatchValueMap means;
        standardTables(reference, means, 0.5);
        for (int step = 0; step <= 23; ++step) {
            // Y is read before any grey steps are removed from the reference below, because the
            // means are computed from it.
            const double y = reference[CqvPatchKey('Z', step)].xyz()[1];
            // Odd steps move up and even steps down, in the first channel only. With noise 0.4 and
            // slope 0.01, Z1 becomes 0.02 + 0.06 + 0.4 = 0.48 and Z2 becomes 0.02 + 0.10 - 0.4 =
            // -0.28, while the other channels stay straight.
            const double wobble = (step % 2 ? 1 : -1) * c.noise;
            means[CqvPatchKey('Z', step)] = {0.02 + c.slope * y + wobble, 0.03 + c.slope * y, 0.01 + c.slope * y};
        }
        // Steps outside Z1..Z18 are no points of the fit.
        means[CqvPatchKey('Z', 0)] = {9, 9, 9};
        means[CqvPatchKey('Z', 21)] = {-9, -9, -9};
        // The steps leave the reference but keep their means. Without a reference Y they give the
        // fit no points, which is what the None case relies on.
        if (c.grey != Grey::Ramp)
            for (int step = 1; step <= 18; ++step) reference.remove(CqvPatchKey('Z', step));
        if (c.grey == Grey::TwoSteps) {
            reference.insert({'Z', 1}, withY(0));
            reference.insert({'Z', 2}, withY(1));
            means[CqvPatchKey('Z', 1)] = {0, 0, 0};
            // The line through (0, 0) and (1, slope) has exactly the given slope, in all three
            // channels.
            means[CqvPatchKey('Z', 2)] = {c.slope, c.slope, c.slope};
        }
        CqvIT8AutoMgr manager;
        manager.setTables(reference, {}, {});
        EXPECT_EQ(manager.checkGrayScaleLinearity(means), c.ok) << c.name;
    }
}

TEST(IT8AutoMgr, cleaningTheTables)
{
    // Entries without a mean leave the reference and deviation tables; means stay.
    CqvIT8AutoMgr manager;
    // A1 is in all three tables, A2 only in the reference, B1 only in the means and A3 only in the
    // deviations.
    manager.setTables({{{'A', 1}, withY(1)}, {{'A', 2}, withY(2)}}, {{{'A', 1}, {0.1, 0.1, 0.1}}, {{'B', 1}, {0.2, 0.2, 0.2}}},
        {{{'A', 1}, {0, 0, 0}}, {{'A', 3}, {0, 0, 0}}});
    manager.removeUnneededData();
    EXPECT_EQ(manager.getReference().keys(), QList<CqvPatchKey>({{'A', 1}}));
    EXPECT_EQ(manager.getStdDev().keys(), QList<CqvPatchKey>({{'A', 1}}));
    EXPECT_EQ(manager.getMean().size(), 2);
    CqvLogCapture log;
    // B1 has nothing but a mean by now, so the removal logs one line for each of the two tables
    // that lack it and still takes the mean out.
    manager.removePatch({'B', 1});
    EXPECT_EQ(log.lines().filter(QRegularExpression("No entry in (stddev|ref) map")).size(), 2);
    EXPECT_EQ(manager.getMean().size(), 1);
}

TEST(IT8AutoMgr, columnRuleOfTheSinglePageTarget)
{
    TargetType type(2);
    struct Case { const char* name; int column; std::vector<double> values; std::vector<int> kept; };
    // Column 25 has to fall from row to row, columns 32 and 34 have to rise. When a patch breaks
    // the order, the one before it is judged too. With 0.8, 0.7, 0.75, C is above B but below A,
    // so B goes; with 0.85, C is above both and goes itself. If the second patch breaks the order,
    // nothing stands before A to decide, and A goes.
    const Case cases[] = {
        {"B breaks and C fits A: B goes", 25, {0.8, 0.7, 0.75}, {'A', 'C'}},
        {"C breaks both: C goes", 25, {0.8, 0.7, 0.85}, {'A', 'B'}},
        {"the second breaks: A goes", 25, {0.8, 0.9}, {'B'}},
        {"B then leads: C below B stays", 25, {0.8, 0.9, 0.85}, {'B', 'C'}},
        {"rising column 32", 32, {0.2, 0.3, 0.25}, {'A', 'C'}},
        {"rising column 34 in order", 34, {0.2, 0.3, 0.4}, {'A', 'B', 'C'}},
    };
    for (const Case& c : cases) {
        CqvReferenceMap reference;
        CqvPatchValueMap means, deviations;
        for (size_t i = 0; i < c.values.size(); ++i) {
            const CqvPatchKey key(int('A' + i), c.column);
            reference.insert(key, withY(1));
            means.insert(key, {c.values[i], c.values[i], c.values[i]});
            deviations.insert(key, {0, 0, 0});
        }
        CqvIT8AutoMgr manager;
        manager.setTables(reference, means, deviations);
        manager.removeOutOfOrderPatches();
        // The kept rows are listed in ascending order because keys() returns them sorted.
        QList<CqvPatchKey> kept;
        for (int row : c.kept) kept << CqvPatchKey(row, c.column);
        EXPECT_EQ(manager.getMean().keys(), kept) << c.name;
        EXPECT_EQ(manager.getReference().keys(), kept) << c.name;
        EXPECT_EQ(manager.getStdDev().keys(), kept) << c.name;
    }
}

TEST(IT8AutoMgr, rowRuleOfTheThirdSlide)
{
    TargetType type(3);
    struct Case { const char* name; int row; std::vector<std::vector<double>> values; std::vector<int> kept; };
    // Values have to fall along the row, and a rise in one channel is enough: in row D, 0.85 after
    // 0.8 removes 51 although the other channels stay level or fall. A rise at 50 removes 49
    // instead, the patch before it. Row C is exempt in channel 0 only.
    const Case cases[] = {
        {"falling row", 'A', {{0.9, 0.9, 0.9}, {0.8, 0.8, 0.8}, {0.7, 0.7, 0.7}}, {49, 50, 51}},
        {"rise at 50 removes 49", 'B', {{0.5, 0.5, 0.5}, {0.8, 0.8, 0.8}, {0.7, 0.7, 0.7}}, {50, 51}},
        {"rise later removes that patch", 'D', {{0.9, 0.9, 0.9}, {0.8, 0.8, 0.8}, {0.85, 0.7, 0.7}, {0.6, 0.6, 0.6}},
            {49, 50, 52}},
        {"row C may rise in channel 0", 'C', {{0.1, 0.9, 0.9}, {0.5, 0.8, 0.8}, {0.9, 0.7, 0.7}}, {49, 50, 51}},
        {"row C not in channel 1", 'C', {{0.1, 0.9, 0.9}, {0.5, 0.8, 0.8}, {0.9, 0.85, 0.7}}, {49, 50}},
    };
    for (const Case& c : cases) {
        CqvReferenceMap reference;
        CqvPatchValueMap means;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // The columns start at 49 because each slide holds 24 columns, so the third covers 49
            // to 72.
            reference.insert({c.row, int(49 + i)}, withY(1));
            means.insert({c.row, int(49 + i)}, c.values[i]);
        }
        CqvIT8AutoMgr manager;
        // The means serve as deviations too, so that each patch has an entry in all three tables.
        manager.setTables(reference, means, means);
        CqvLogCapture log;
        manager.removeOutOfOrderPatches();
        QList<CqvPatchKey> kept;
        for (int column : c.kept) kept << CqvPatchKey(c.row, column);
        EXPECT_EQ(manager.getMean().keys(), kept) << c.name;
        // Each removed patch logs one line: row D starts with four patches and keeps three, so one
        // line is expected.
        EXPECT_EQ(log.lines().filter("Removing patch").size(), int(c.values.size() - c.kept.size())) << c.name;
    }
}
