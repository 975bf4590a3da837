/*
 * Checks the functions that keep process items linked by bitmap names while filters are inserted
 * and removed. The chain tests build a list with buildInOrder, change it and compare the lines
 * from describe, which show an item's names next to those of its neighbours. Where a removal also
 * concerns the filter settings, a parallel list from filterListOf is passed along and has to lose
 * its matching entries. The remaining tests ask for insert positions, filter kinds and the state
 * of a chain. Expected messages are read from a CqvLogCapture created before the call that logs
 * them.
 */
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvProcessList;

namespace {
// "id: in1,in2 -> out1" per item, for compact comparisons.
QStringList describe(const CqvProcessList& list)
{
    // Several names are joined by commas without a blank, so an item with two inputs reads "id:
    // a,b -> c". Comparing whole lines shows a wrong link on either side of an item.
    QStringList lines;
    for (const CqvProcessItem& item : list) {
        QStringList in;
        QStringList out;
        for (const auto& n : item.getInputImages()) in << n.toQString();
        for (const auto& n : item.getOutputImages()) out << n.toQString();
        lines << item.getControlId().toQString() + ": " + in.join(',') + " -> " + out.join(',');
    }
    return lines;
}

// Places the items at the end in the given order, whatever the standard filter order says. Since
// each insertion links the new item to what is already there, the order of the ids decides the
// links as well.
CqvProcessList buildInOrder(const QStringList& ids)
{
    CqvProcessList list;
    for (const QString& id : ids)
        insertProcessItem(makeDefaultProcessItem(id), QLatin1String(endMarker), list);
    return list;
}

// The filter type is the same 1 for each entry; the tests tell entries apart by the name stored
// under filterNameKey.
CqvFilterSettingsList filterListOf(const QStringList& ids)
{
    CqvFilterSettingsList filters;
    for (const QString& id : ids) {
        CqvParameterSet settings;
        settings.setValue(filterNameKey, id);
        filters.emplace_back(1, settings);
    }
    return filters;
}

// An entry without a name adds an empty string instead of being skipped, so the result has one
// name per entry.
QStringList namesOf(const CqvFilterSettingsList& filters)
{
    QStringList names;
    for (const auto& entry : filters) {
        QString name;
        entry.second.getString(filterNameKey, name);
        names << name;
    }
    return names;
}
} // namespace

TEST(ProcessList, StandardOrderAndInsertPositions)
{
    const QStringList order = getStandardFilterOrder();
    // The size is asserted, not just expected, because the checks below index into the list.
    ASSERT_EQ(order.size(), 27);
    EXPECT_EQ(order.first(), "qvAlignmentDeepstack");
    EXPECT_EQ(order[5], "qvIQLRFilter1_1");
    EXPECT_EQ(order.mid(15, 4), (QStringList {"qvScc_1", "qvScc_2", "qvScc_3", "qvScc_4"}));
    EXPECT_EQ(order.last(), "qvMarkErrorsQLR_1");

    struct Case
    {
        QString id;
        QStringList existing;
        QString expected;
    };
    // The answer follows the standard order, not the order of the existing ids:
    // "qvMarkErrorsQLR_1" is listed first in the last case but stands last in the standard order,
    // so "qvGamma" is the nearest successor. When no existing id comes later the answer is the end
    // marker, and "?" means that no position can be given, even for an empty list.
    const Case cases[] = {
        {"qvGradation", {"qvCMSInToWork", "qvUSM"}, "qvUSM"},
        {"qvGradation", {"qvCMSInToWork"}, "+++end+++"},
        {"qvCMSWorkToOut", {"qvGradation"}, "?"},
        {"qvIQLRFilter2_1", {}, "?"},
        {"qvAlignmentDeepstack", {"qvMarkErrorsQLR_1", "qvGamma"}, "qvGamma"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getInsertBeforeFilterID(c.id, c.existing), c.expected) << c.id.toStdString();

    // An id that is already present also answers "?", but with a log message, so the capture has
    // to be in place before the call.
    CqvLogCapture log;
    EXPECT_EQ(getInsertBeforeFilterID("qvUSM", {"qvUSM"}), "?");
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvScanFrame::getInsertBeforeFilterID : Error: filter already "
                                     "present in existingFilterIDs."))
        << log.lines().join('\n').toStdString();
}

TEST(ProcessList, InsertAndRemoveRelinkNeighbours)
{
    // The index is padded to two digits. The final name exists for index 0; index 1 gives the
    // "undefined" text below.
    EXPECT_EQ(makeOutputName(3, "qvUSM"), "qvUSM_OutputBitmap03");
    EXPECT_EQ(makeFinalOutputName(0), "OutputBitmap00");
    EXPECT_EQ(makeFinalOutputName(1), "undefined_OutputBitmap");

    CqvProcessList list;
    // A lone item is both ends of the chain, so it reads the control's input and writes the final
    // output.
    insertProcessItem(makeDefaultProcessItem("qvGradation"), "+++end+++", list);
    EXPECT_EQ(describe(list), QStringList {"qvGradation: InputBitmap00 -> OutputBitmap00"});

    // The former last item has to give up "OutputBitmap00" for a name made from its own ID;
    // otherwise two items would write the same bitmap.
    insertProcessItem(makeDefaultProcessItem("qvUSM"), "+++end+++", list);
    EXPECT_EQ(describe(list),
        (QStringList {"qvGradation: InputBitmap00 -> qvGradation_OutputBitmap00",
            "qvUSM: qvGradation_OutputBitmap00 -> OutputBitmap00"}));

    // Before an existing ID and before the first item.
    insertProcessItem(makeDefaultProcessItem("qvSaturation"), "qvUSM", list);
    insertProcessItem(makeDefaultProcessItem("qvGamma"), "---begin---", list);
    EXPECT_EQ(describe(list),
        (QStringList {"qvGamma: InputBitmap00 -> qvGamma_OutputBitmap00",
            "qvGradation: qvGamma_OutputBitmap00 -> qvGradation_OutputBitmap00",
            "qvSaturation: qvGradation_OutputBitmap00 -> qvSaturation_OutputBitmap00",
            "qvUSM: qvSaturation_OutputBitmap00 -> OutputBitmap00"}));
    EXPECT_TRUE(isSingleChain(list));

    // The last, a middle and the first item.
    removeProcessItemRange("qvUSM", "qvUSM", list);
    // With the last item gone, its predecessor takes over the final output name. Passing the same
    // ID twice makes a range of one item.
    EXPECT_EQ(describe(list).last(), "qvSaturation: qvGradation_OutputBitmap00 -> OutputBitmap00");
    // For a middle item the successor is linked to the output of the item before the gap.
    removeProcessItemRange("qvGradation", "qvGradation", list);
    EXPECT_EQ(describe(list).last(), "qvSaturation: qvGamma_OutputBitmap00 -> OutputBitmap00");
    // For the first item the successor has to go back to reading "InputBitmap00".
    removeProcessItemRange("qvGamma", "qvGamma", list);
    EXPECT_EQ(describe(list), QStringList {"qvSaturation: InputBitmap00 -> OutputBitmap00"});
    // An unknown ID removes nothing; the only item leaves an empty list.
    removeProcessItemRange("qvUSM", "qvUSM", list);
    EXPECT_EQ(list.size(), 1u);
    removeProcessItemRange("qvSaturation", "qvSaturation", list);
    EXPECT_TRUE(list.empty());
}

TEST(ProcessList, LinkingRefusesItemsWithoutNames)
{
    // The items start without names. The second gets an input, the first gets no output, so there
    // is nothing to link the second one to.
    CqvProcessList list(2);
    list.front().setControlId("a");
    list.back().setControlId("b");
    list.back().setInputImages({"x"}, false);
    CqvLogCapture log;
    linkProcessItemsDefault(list.begin(), std::next(list.begin()), list);
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvControl::linkProcessItemsDefault : CqvProcessItem has empty output list!"));
    // The refused link leaves the successor's input as it was.
    EXPECT_EQ(list.back().getInputImages().front(), "x");
}

TEST(ProcessList, IqlrPartsReadTheColourStepAndFeedTheNext)
{
    // Parts 1, 3 and 4 form a group: each reads the output of the step ahead of the group instead
    // of the part before it. The step after the group continues from part 4, and no item here
    // names the outputs of parts 1 and 3 as its input.
    CqvProcessList list = buildInOrder({"qvCMSInToWork", "qvIQLRFilter1_1", "qvIQLRFilter3_1",
        "qvIQLRFilter4_1", "qvGradation", "qvMarkErrorsIQLR_1"});
    EXPECT_EQ(describe(list),
        (QStringList {"qvCMSInToWork: InputBitmap00 -> qvCMSInToWork_OutputBitmap00",
            "qvIQLRFilter1_1: qvCMSInToWork_OutputBitmap00 -> qvIQLRFilter1_1_OutputBitmap00",
            "qvIQLRFilter3_1: qvCMSInToWork_OutputBitmap00 -> qvIQLRFilter3_1_OutputBitmap00",
            "qvIQLRFilter4_1: qvCMSInToWork_OutputBitmap00 -> qvIQLRFilter4_1_OutputBitmap00",
            "qvGradation: qvIQLRFilter4_1_OutputBitmap00 -> qvGradation_OutputBitmap00",
            "qvMarkErrorsIQLR_1: qvGradation_OutputBitmap00 -> OutputBitmap00"}));

    // The group goes from both lists; the gap closes.
    CqvFilterSettingsList filters = filterListOf({"qvCMSInToWork", "qvIQLRFilter1_1", "qvIQLRFilter3_1",
        "qvIQLRFilter4_1", "qvIQLRFilter2_1", "qvGradation", "qvMarkErrorsIQLR_1"});
    // Naming one part is enough to remove the whole group, together with the "qvMarkErrorsIQLR_1"
    // step. Part 2 has settings but no process item, and its settings have to go too.
    removeFilterGroup("qvIQLRFilter3_1", list, filters);
    EXPECT_EQ(describe(list),
        (QStringList {"qvCMSInToWork: InputBitmap00 -> qvCMSInToWork_OutputBitmap00",
            "qvGradation: qvCMSInToWork_OutputBitmap00 -> OutputBitmap00"}));
    EXPECT_EQ(namesOf(filters), (QStringList {"qvCMSInToWork", "qvGradation"}));
}

// Infrared parts that do not stand as 1, 3 and 4 in a row repair nothing: the colour step the
// colour server puts after them takes the picture from ahead of them, and the log says why the
// dust stays.
TEST(ProcessList, AnIncompleteInfraredGroupIsPassedOverAndTold)
{
    CqvLogCapture log;
    // Parts 1 and 2 are there, but 3 and 4 are missing. "qvCMSInToWork" is therefore linked past
    // both parts to "qvGamma" and does not read the output of its direct neighbour.
    const CqvProcessList list = buildInOrder({"qvGamma", "qvIQLRFilter1_1", "qvIQLRFilter2_1", "qvCMSInToWork"});
    const QStringList lines = describe(list);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QStringLiteral("qvCMSInToWork: qvGamma_OutputBitmap00 -> OutputBitmap00"));
    EXPECT_TRUE(log.text().contains("the infrared parts 1, 3 and 4 do not stand together in the list")) << log.text().toStdString();

    // With nothing ahead of the parts the step reads the control's input.
    const CqvProcessList alone = buildInOrder({"qvIQLRFilter1_1", "qvCMSInToWork"});
    EXPECT_EQ(describe(alone).last(), QStringLiteral("qvCMSInToWork: InputBitmap00 -> OutputBitmap00"));
}

TEST(ProcessList, GroupRemovalsByPrefixDetailAndTruncation)
{
    CqvProcessList list = buildInOrder(
        {"qvDescreening", "qvGamma", "qvQLR_1", "qvGradation", "qvUSM", "qvCloneTool", "qvMarkErrorsQLR_1"});
    CqvFilterSettingsList filters = filterListOf(
        {"qvDescreening", "qvGamma", "qvQLR_1", "qvGradation", "qvUSM", "qvCloneTool", "qvMarkErrorsQLR_1"});

    // The removal works on copies, because the truncation further down needs the full lists.
    CqvProcessList detail = list;
    CqvFilterSettingsList detailFilters = filters;
    removeDetailFilters(detail, detailFilters, false, true);
    // Four of the seven filters go, and the gaps close over each of them. "qvCloneTool" stays and,
    // now last, takes the final output name.
    EXPECT_EQ(describe(detail),
        (QStringList {"qvGamma: InputBitmap00 -> qvGamma_OutputBitmap00",
            "qvGradation: qvGamma_OutputBitmap00 -> qvGradation_OutputBitmap00",
            "qvCloneTool: qvGradation_OutputBitmap00 -> OutputBitmap00"}));
    EXPECT_EQ(namesOf(detailFilters), (QStringList {"qvGamma", "qvGradation", "qvCloneTool"}));

    // A part whose group range cannot be found still goes.
    CqvProcessList lone = buildInOrder({"qvGamma", "qvIQLRFilter3_1"});
    CqvFilterSettingsList loneFilters = filterListOf({"qvGamma", "qvIQLRFilter3_1"});
    // The prefix ends before the frame number, so it matches "qvIQLRFilter3_1". Without parts 1
    // and 4 there is no complete group, yet the part must vanish from both lists.
    removeFiltersByPrefix("qvIQLRFilter3_", lone, loneFilters);
    EXPECT_EQ(describe(lone), QStringList {"qvGamma: InputBitmap00 -> OutputBitmap00"});
    EXPECT_EQ(namesOf(loneFilters), QStringList {"qvGamma"});

    // The named filter goes along with everything after it: "qvGradation" is fourth of seven, so
    // three entries remain.
    truncateProcessLists("qvGradation", list, filters);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(namesOf(filters), (QStringList {"qvDescreening", "qvGamma", "qvQLR_1"}));

    EXPECT_TRUE(setFilterSettingsInList("qvGamma", filters, CqvParameterSet()));
    // "qvUSM" was cut off by the truncation, and setting its values reports false instead of
    // adding an entry.
    EXPECT_FALSE(setFilterSettingsInList("qvUSM", filters, CqvParameterSet()));
    EXPECT_TRUE(getFilterSettingsFromList("qvGamma", filters).isEmpty());
}

TEST(ProcessList, FilterKindsAndChainChecks)
{
    for (const char* id :
        {"qvAlignmentDeepstack", "qvAlignmentIQLR", "qvIQLRFilter4_2", "qvQLR_1", "qvMarkErrorsQLR_1"})
        EXPECT_TRUE(isMultiInputFilter(id)) << id;
    // The common prefix does not decide: part 4 was accepted above, while part 2 is no multi-input
    // filter.
    for (const char* id : {"qvIQLRFilter2_1", "qvGradation", "qvScc_1"})
        EXPECT_FALSE(isMultiInputFilter(id)) << id;
    EXPECT_TRUE(isColourBaseFilter("qvTonaquist"));
    EXPECT_FALSE(isColourBaseFilter("qvCMSWorkToOut"));

    CqvProcessList chain = buildInOrder({"qvGamma", "qvUSM"});
    // An empty list counts as a single chain, so a caller who needs at least one item has to check
    // for that separately.
    EXPECT_TRUE(isSingleChain(CqvProcessList()));
    EXPECT_TRUE(isSingleChain(chain));
    EXPECT_TRUE(haveUniqueBitmapNames(chain));
    // The last item now reads a name that its predecessor does not write, which is enough to break
    // the chain.
    chain.back().setInputImages({"elsewhere"}, false);
    EXPECT_FALSE(isSingleChain(chain));
    // Both items now write "qvGamma_OutputBitmap00", so the name no longer points to one producer.
    chain.back().setOutputImages({"qvGamma_OutputBitmap00"}, false);
    EXPECT_FALSE(haveUniqueBitmapNames(chain));
}

TEST(ProcessList, OnlyPointOperationsGoIntoTheThumbnailChain)
{
    // Asked of a temporary filter of each ID's class; an ID without a filter class has no place.
    const struct
    {
        const char* id;
        bool applies;
    } cases[] = {{"qvGradation", true}, {"qvCMSInToWork", true}, {"qvGamma", true}, {"qvScaling", true},
        {"qvSaturation", true}, {"qvScc_1", true}, {"qvUSM", false}, {"qvRotation", false},
        {"qvMzwr", false}, {"qvIQLRFilter1_1", false}, {"qvNavigator", false}, {"qvNoSuchFilter", false}};
    // Numbered IDs such as "qvScc_1" are asked with their suffix, just as they stand in a process
    // list.
    for (const auto& c : cases) EXPECT_EQ(filterAppliesToThumbnails(c.id), c.applies) << c.id;
}
