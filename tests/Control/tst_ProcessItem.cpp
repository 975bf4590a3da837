/*
 * Round-trips process items and filter settings through XML text and checks what the readers make
 * of incomplete input. The tests build items or parameter sets in memory, let CqvProcessItem write
 * them below an element the test has named, and read them back from newly parsed text, not from
 * the tree that was written. Lists are compared by value, so order and content must both survive,
 * apart from trailing blanks in setting values. Hand-written XML with missing and foreign elements
 * covers the tolerant side of the readers, and the stripping of the "Keep" marker is checked on
 * the setters without XML.
 */
#include "Base/qvXml.h"
#include "Control/qvFilterList.h"
#include "Control/qvProcessItem.h"
#include "qvTestEnv.h"
#include "qvTestFilter.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

namespace {
using FilterList = std::list<std::pair<int, CqvParameterSet>>;

// Lets a test write name lists as string literals; empty braces give an empty list.
std::list<CqvQString> names(std::initializer_list<const char*> texts)
{
    std::list<CqvQString> result;
    for (const char* text : texts) result.emplace_back(text);
    return result;
}

// Both setters get false here, so the names are stored exactly as written in the test. The readers
// strip the marker, so expected items have to be spelled with the already shortened names.
CqvProcessItem makeItem(
    const char* controlId, std::initializer_list<const char*> in, std::initializer_list<const char*> out)
{
    CqvProcessItem item;
    item.setControlId(controlId);
    item.setInputImages(names(in), false);
    item.setOutputImages(names(out), false);
    return item;
}

// Writes the document to text and parses it into `readBack`, as a file would travel.
void throughText(CqvXml& written, CqvXml& readBack)
{
    // ASSERT_TRUE returns from the enclosing function and so needs one that returns void; that is
    // why the parsed document comes back through a reference.
    ASSERT_TRUE(readBack.parse(written.toString()));
}

// Element texts in files lose trailing blanks; value texts still read the same token by token.
CqvParameterSet asStored(const CqvParameterSet& set)
{
    // Rebuilds the set with trimmed values but untouched names: "a b ~ c% " is expected back as "a
    // b ~ c%". Use it for sets read from XML, not for sets a filter has reported itself.
    CqvParameterSet stored;
    for (const auto& entry : set) stored.setValue(entry.first.toStdString(), entry.second.trimRight());
    return stored;
}

const CqvXmlElement* child(const CqvXmlElement& parent, const char* name)
{
    // The failed expectation names the missing element but does not stop the test, and null is
    // still returned. Callers have to assert on the result before they use it.
    const CqvXmlElement* element = parent.childByName(name);
    EXPECT_NE(element, nullptr) << name;
    return element;
}
} // namespace

TEST(ProcessItem, FilterTypeIdAndParametersSurviveXml)
{
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    // The registration has to come before createFilter at the end of the test, which looks the
    // class up by this type id.
    list.registerFilter<CqvTestFilter>(CqvTestFilter::typeId);

    // A filter's settings as a control collects them: its parameters plus its control ID.
    CqvTestFilter filter("qvQLR_2", nullptr);
    CqvParameterSet parameters;
    parameters.setValue("TestStrength", 17);
    filter.setParameter(parameters);
    CqvParameterSet settings;
    filter.getParameter(settings);
    // The control ID is added to the filter's own parameters by hand. The rebuilt settings get the
    // same addition below, otherwise the two sets could not be compared as a whole.
    settings.setValue("FilterName", filter.getControlId());

    CqvParameterSet cmsSettings;
    cmsSettings.setValue("FilterName", "qvCMSInToWork");
    // Inner blanks, "~" and "%" must come through unchanged, while the last blank is expected to
    // be lost.
    cmsSettings.setValue("TextWithBlanks", "a b ~ c% ");
    const FilterList written
        = {{int(EqvFilterTypeId_CMS), cmsSettings}, {int(CqvTestFilter::typeId), settings}};

    CqvXml document;
    document.getRoot().setName("FilterList");
    CqvProcessItem::writeFilterList(document.getRoot(), written);

    // The id is stored as its number printed with "%f".
    const CqvXmlElement* firstFilter = document.getRoot().getChildren().value(0);
    // value(0) gives a null pointer when there are no children, so a writer that wrote nothing is
    // caught here instead of crashing the test.
    ASSERT_NE(firstFilter, nullptr);
    EXPECT_EQ(firstFilter->getName(), "Filter");
    const CqvXmlElement* coreId = child(*firstFilter, "CoreFilterID");
    ASSERT_NE(coreId, nullptr);
    // 1668117296 is 0x636d7330, the number the read id is compared with below. It is checked both
    // as text and as a number, since the text is what ends up in a file.
    EXPECT_EQ(coreId->getTextValue(), "1668117296.000000");
    EXPECT_EQ(coreId->getNumber(), 1668117296.0);

    CqvXml readBack;
    throughText(document, readBack);
    FilterList read;
    CqvProcessItem::readFilterList(readBack.getRoot(), read);
    ASSERT_EQ(read.size(), 2u);
    // The pair holds the id as a signed int. The cast back to quint32 compares it as the unsigned
    // number that filters are registered under.
    EXPECT_EQ(quint32(read.front().first), 0x636d7330u);
    EXPECT_EQ(read.front().second, asStored(cmsSettings));
    EXPECT_EQ(quint32(read.back().first), CqvTestFilter::typeId);
    EXPECT_EQ(read.back().second, asStored(settings));

    // The read pair rebuilds an equal filter through the filter list.
    std::unique_ptr<CqvFilterBase> rebuilt(list.createFilter(quint32(read.back().first), "qvQLR_2", nullptr));
    // createFilter hands over a raw pointer and the unique_ptr takes ownership; null would mean
    // that the id read back matches no registered class.
    ASSERT_NE(rebuilt, nullptr);
    rebuilt->setParameter(read.back().second);
    CqvParameterSet rebuiltSettings;
    rebuilt->getParameter(rebuiltSettings);
    rebuiltSettings.setValue("FilterName", rebuilt->getControlId());
    // Compared with the untrimmed settings on purpose of the round trip: once the filter has taken
    // in the stored texts and reported them again, lost trailing blanks must make no difference.
    EXPECT_EQ(rebuiltSettings, settings);
}

TEST(ProcessItem, ProcessListSurvivesXml)
{
    // The items cover one name per list, two names per list and, with "qvEmpty", no names at all,
    // so an item with empty lists must still be written and read as an item.
    const std::list<CqvProcessItem> written = {
        makeItem("qvGradation", {"InputBitmap00"}, {"qvGradation_OutputBitmap00"}),
        makeItem("qvIQLRFilter1_1", {"qvGradation_OutputBitmap00", "InputBitmapIR00OptionalLastIn"},
            {"qvIQLRFilter1_1_OutputBitmap00", "qvIQLRFilter1_1_OutputBitmap01"}),
        makeItem("qvUSM", {"qvIQLRFilter1_1_OutputBitmap00"}, {"OutputBitmap00"}),
        makeItem("qvEmpty", {}, {}),
    };
    CqvXml document;
    document.getRoot().setName("ProcessList");
    CqvProcessItem::writeProcessList(document.getRoot(), written);

    // Children in their fixed order: inputs, outputs, control ID.
    const CqvXmlElement* first = document.getRoot().getChildren().value(0);
    ASSERT_NE(first, nullptr);
    QStringList order;
    for (const CqvXmlElement* element : first->getChildren()) order << element->getName().toQString();
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(order, (QStringList {"InputImages", "OutputImages", "FilterName"}));

    CqvXml readBack;
    throughText(document, readBack);
    std::list<CqvProcessItem> read;
    CqvProcessItem::readProcessList(readBack.getRoot(), read);
    EXPECT_EQ(read, written);

    // The reader appends: reading the same list again doubles it.
    CqvProcessItem::readProcessList(readBack.getRoot(), read);
    // Four items have become eight. A caller who wants nothing but the document's items has to
    // pass in an empty list.
    ASSERT_EQ(read.size(), 2 * written.size());
    EXPECT_EQ(read.back(), written.back());

    // An empty list writes nothing.
    CqvXml empty;
    empty.getRoot().setName("ProcessList");
    CqvProcessItem::writeProcessList(empty.getRoot(), {});
    CqvProcessItem::writeFilterList(empty.getRoot(), {});
    // Both writers were given the same element, so one check covers the two of them.
    EXPECT_TRUE(empty.getRoot().getChildren().isEmpty());
}

TEST(ProcessItem, WrittenDocumentIsWellFormedXml)
{
    // Well-formedness is judged by an outside parser here, because a round trip through CqvXml
    // alone would not notice a mistake that its writer and parser share.
    if (!NqvTestEnv::hasTool("xmllint")) GTEST_SKIP() << "xmllint not installed";
    CqvXml document;
    document.getRoot().setName("FrameSettings");
    CqvXmlElement* processList = document.getRoot().addChild("ProcessList");
    CqvProcessItem::writeProcessList(
        *processList, {makeItem("qvScc_1", {"InputBitmap00"}, {"OutputBitmap00"})});
    CqvParameterSet settings;
    settings.setValue("FilterName", "qvScc_1");
    // The name contains blanks, angle brackets, an ampersand and quotes, and the value is made of
    // markup characters. Written out raw, either would break the document.
    settings.setValue("Odd <text> & \"quotes\"", "<&>");
    CqvProcessItem::writeFilterList(
        *document.getRoot().addChild("FilterList"), {{int(EqvFilterTypeId_SCC), settings}});

    const QString path = QDir(NqvTestEnv::privateHome()).filePath("process_list.xml");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, document.toString().toQString().toUtf8()));
    QString output;
    // With --noout xmllint parses without printing the document, so the output holds just its
    // messages, and exit code 0 means that the text was accepted.
    EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--noout", path}, &output), 0) << output.toStdString();
}

TEST(ProcessItem, ReadersTolerateMissingAndForeignParts)
{
    // The first item has its outputs ahead of its inputs and a foreign element between the names;
    // the later ones lack a control ID or both lists. Among the filters the id is in turn valid,
    // absent, empty, too large and not a number.
    const char* text
        = "<Frame>"
          "<ProcessList>"
          "<ProcessItem>"
          "<FilterName>qvGradation</FilterName>"
          "<OutputImages><ListItem>qvGradation_OutputBitmap00</ListItem></OutputImages>"
          "<InputImages><ListItem>InputBitmap00</ListItem><Junk>x</Junk>"
          "<ListItem>qvUSM_OutputBitmap00_Keep</ListItem><ListItem>xKeep</ListItem>"
          "<ListItem>Keep</ListItem></InputImages>"
          "<Unknown>ignored</Unknown>"
          "</ProcessItem>"
          "<NotAnItem><FilterName>qvUSM</FilterName></NotAnItem>"
          "<ProcessItem><InputImages><ListItem>InputBitmap00</ListItem></InputImages></ProcessItem>"
          "<ProcessItem><FilterName>qvUSM</FilterName></ProcessItem>"
          "</ProcessList>"
          "<FilterList>"
          "<Filter><CoreFilterID>1668117296.000000</CoreFilterID>"
          "<FilterSettings><FilterName>qvCMSInToWork</FilterName><NoText></NoText></FilterSettings>"
          "<FilterSettings><Second>2 </Second></FilterSettings>"
          "<Unknown>x</Unknown></Filter>"
          "<Filter><FilterSettings><FilterName>qvUSM</FilterName></FilterSettings></Filter>"
          "<Filter><CoreFilterID></CoreFilterID></Filter>"
          "<Filter><CoreFilterID>99999999999999</CoreFilterID></Filter>"
          "<Filter><CoreFilterID>nonsense</CoreFilterID></Filter>"
          "<Something/>"
          "</FilterList>"
          "</Frame>";
    CqvXml document;
    ASSERT_TRUE(document.parse(text));

    std::list<CqvProcessItem> items = {makeItem("qvExisting", {}, {})};
    const CqvXmlElement* processList = child(document.getRoot(), "ProcessList");
    ASSERT_NE(processList, nullptr);
    CqvProcessItem::readProcessList(*processList, items);
    // The item already in the list plus three "ProcessItem" elements make four; "NotAnItem" adds
    // nothing although it holds a "FilterName".
    ASSERT_EQ(items.size(), 4u);
    auto it = items.begin();
    EXPECT_EQ(it->getControlId(), "qvExisting");
    // Four "ListItem" elements give four names: "Junk" leaves no gap, but names stripped down to
    // nothing keep their place as empty entries.
    ++it;
    // Order of the children does not matter; "_Keep" goes, and a name that is no more than
    // "Keep" plus one character reads back empty.
    EXPECT_EQ(*it,
        makeItem("qvGradation", {"InputBitmap00", "qvUSM_OutputBitmap00", "", ""},
            {"qvGradation_OutputBitmap00"}));
    ++it;
    // An item without a control ID is kept with an empty one, not dropped.
    EXPECT_EQ(*it, makeItem("", {"InputBitmap00"}, {}));
    ++it;
    EXPECT_EQ(*it, makeItem("qvUSM", {}, {}));

    FilterList filters;
    const CqvXmlElement* filterList = child(document.getRoot(), "FilterList");
    ASSERT_NE(filterList, nullptr);
    CqvProcessItem::readFilterList(*filterList, filters);
    // Each of the five "Filter" elements yields an entry, even without a usable id; "Something"
    // yields none.
    ASSERT_EQ(filters.size(), 5u);
    auto f = filters.begin();
    EXPECT_EQ(f->first, int(EqvFilterTypeId_CMS));
    // Settings without text are not taken; a second "FilterSettings" adds to the first.
    CqvParameterSet expected;
    expected.setValue("FilterName", "qvCMSInToWork");
    expected.setValue("Second", "2");
    EXPECT_EQ(f->second, expected);
    ++f;
    // Here the id element is missing altogether, yet the settings are kept, as the size of 1 below
    // shows.
    EXPECT_EQ(f->first, 0);
    EXPECT_EQ(f->second.size(), 1);
    ++f;
    EXPECT_EQ(f->first, 0) << "an empty id";
    ++f;
    // 99999999999999 is above 4294967295, the largest 32-bit number. Simply cutting it to 32 bits
    // would have given 276447231, which could pass for a real id.
    EXPECT_EQ(f->first, 0) << "an id beyond 32 bits";
    ++f;
    // Absent, empty, too large and unreadable ids all come back as 0, so a caller cannot tell
    // these cases apart.
    EXPECT_EQ(f->first, 0) << "an id that is no number";
}

TEST(ProcessItem, KeepMarkerIsStrippedOnlyOnRequest)
{
    struct Case
    {
        const char* name;
        const char* stripped;
    };
    // A name ending in "Keep" loses five characters, the marker and whatever stands before it:
    // "abcKeep" has seven, so "ab" is left. With five or fewer nothing remains. The match is
    // case-sensitive and looks at the end, so "keep" and "Keeper" stay whole.
    const Case cases[] = {
        {"qvUSM_OutputBitmap00_Keep", "qvUSM_OutputBitmap00"},
        {"abcKeep", "ab"},
        {"xKeep", ""},
        {"Keep", ""},
        {"keep", "keep"},
        {"Keeper", "Keeper"},
        {"InputBitmap00", "InputBitmap00"},
    };
    for (const Case& c : cases) {
        CqvProcessItem item;
        item.setInputImages(names({c.name}), true);
        item.setOutputImages(names({c.name}), true);
        EXPECT_EQ(item.getInputImages().front(), c.stripped) << c.name;
        EXPECT_EQ(item.getOutputImages().front(), c.stripped) << c.name;
        // Setting the list again on the same item must replace the stripped name; if the setter
        // appended, front() would still show the earlier one.
        item.setInputImages(names({c.name}), false);
        EXPECT_EQ(item.getInputImages().front(), c.name);
    }

    // Copies are independent; clear empties all three parts.
    CqvProcessItem item = makeItem("qvUSM", {"InputBitmap00"}, {"OutputBitmap00"});
    // The copy is made before the clear, so it would lose its names too if the two shared their
    // lists.
    CqvProcessItem copy = item;
    item.clear();
    EXPECT_TRUE(item.getControlId().isEmpty());
    EXPECT_TRUE(item.getInputImages().empty());
    EXPECT_TRUE(item.getOutputImages().empty());
    EXPECT_EQ(copy.getControlId(), "qvUSM");
    EXPECT_EQ(copy.getInputImages().size(), 1u);
}
