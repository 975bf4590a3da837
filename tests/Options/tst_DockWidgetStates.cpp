/*
 * Checks how dock widget records are written to XML and read back, and how the lists that hold
 * them behave. The writing tests fill an element through writeDialogItems() and compare the text
 * or load it again from a file. The reading tests hand small XML texts to readOne() or readList()
 * and compare the records from readDialogItems() with expected ones. The last tests cover the list
 * operations of CqvDockWidgetStates and the points where the global options drop a stored layout.
 */
#include "Base/qvXml.h"
#include "Options/qvDockWidgetStates.h"
#include "Options/qvFilterOptions.h"

#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

// GoogleTest calls this to show a record in a failure message. It is found through the namespace
// of its argument, so it has to stay outside the unnamed namespace below. The flags appear as
// digits: Navigator with flags true, false, true, false, true at QRect(10, 20, 300, 200) prints as
// "Navigator" 10101 (10,20)-(309,219).
static void PrintTo(const SqvDialogItemState& s, std::ostream* os)
{
    const QRect& g = s.geometry;
    *os << '"' << s.name.toStdString() << "\" " << s.canBeActivated << s.expanded << s.closable
        << s.defaultMode << s.floating << " (" << g.left() << ',' << g.top() << ")-(" << g.right() << ','
        << g.bottom() << ')';
}

namespace {
// The unnamed namespace keeps this class apart from the one of the same name in qvTestOptions.h,
// which has a different definition.
class CqvTestOptions : public CqvFilterOptions
{ };

// Cuts off everything up to the end of the comment that holds the creation date, so the comparison
// does not depend on when the test runs. Without that comment the whole document is returned and
// shows up in the failure.
QString body(const QString& document)
{
    const int at = document.indexOf("-->\r\n\r\n", document.indexOf("File created on"));
    // 7 is the length of the searched text: three characters for the comment end and four for the
    // two line breaks.
    return at < 0 ? document : document.mid(at + 7);
}

// Reads the "DialogItem" records of a list element given as XML text.
QList<SqvDialogItemState> readList(const QString& listXml)
{
    CqvXml xml;
    // A parse error marks the test as failed but does not stop it; the message shows the XML text
    // that was refused.
    EXPECT_TRUE(xml.parse(CqvQString(listXml))) << listXml.toStdString();
    QList<SqvDialogItemState> states;
    CqvDockWidgetStates::readDialogItems(xml.getRoot(), states);
    return states;
}

// Wraps the given children in a list with a single item, so that a test needs to spell out only
// the part it is about.
SqvDialogItemState readOne(const QString& itemChildren)
{
    const QList<SqvDialogItemState> states
        = readList("<FilterDialogList><DialogItem>" + itemChildren + "</DialogItem></FilterDialogList>");
    EXPECT_EQ(states.size(), 1);
    // value(0) gives a default record if the list is empty, where an index would be out of range.
    // The failed size check above does not end the function.
    return states.value(0);
}

// QRect takes both corners as part of the rectangle, so four equal edges give a width and height
// of 1, not 0. Edges in the wrong order are kept as they are.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

// Pins the written form down to tabs, line breaks and element order. The geometry goes out as
// edges in the order left, right, top, bottom, not as a size.
TEST(DockWidgetStates, WritesEachRecordInItsFixedForm)
{
    CqvXml xml;
    xml.getRoot().setName("GeneralDialogList");
    // A right edge is left + width - 1, so 10 and 300 give the 309 expected below, and 20 and 200
    // give a bottom of 219.
    CqvDockWidgetStates::writeDialogItems(xml.getRoot(),
        {SqvDialogItemState("Navigator", true, false, true, false, true, QRect(10, 20, 300, 200)),
            // Right above left and bottom above top: written with the edges swapped.
            SqvDialogItemState("Image size", false, true, false, true, false, edges(50, 40, -7, 5))});
    // Names are encoded, so the space becomes %20; flags are written in capitals and edges with
    // six decimals.
    EXPECT_EQ(body(xml.toString().toQString()),
        "<GeneralDialogList>\r\n"
        "\t<DialogItem>\r\n"
        "\t\t<Name>\r\n\t\t\tNavigator\r\n\t\t</Name>\r\n"
        "\t\t<CanBeActivated>\r\n\t\t\tTRUE\r\n\t\t</CanBeActivated>\r\n"
        "\t\t<Expanded>\r\n\t\t\tFALSE\r\n\t\t</Expanded>\r\n"
        "\t\t<Closable>\r\n\t\t\tTRUE\r\n\t\t</Closable>\r\n"
        "\t\t<DefaultMode>\r\n\t\t\tFALSE\r\n\t\t</DefaultMode>\r\n"
        "\t\t<Floating>\r\n\t\t\tTRUE\r\n\t\t</Floating>\r\n"
        "\t\t<Geometry>\r\n"
        "\t\t\t<left>\r\n\t\t\t\t10.000000\r\n\t\t\t</left>\r\n"
        "\t\t\t<right>\r\n\t\t\t\t309.000000\r\n\t\t\t</right>\r\n"
        "\t\t\t<top>\r\n\t\t\t\t20.000000\r\n\t\t\t</top>\r\n"
        "\t\t\t<bottom>\r\n\t\t\t\t219.000000\r\n\t\t\t</bottom>\r\n"
        "\t\t</Geometry>\r\n"
        "\t</DialogItem>\r\n"
        "\t<DialogItem>\r\n"
        "\t\t<Name>\r\n\t\t\tImage%20size\r\n\t\t</Name>\r\n"
        "\t\t<CanBeActivated>\r\n\t\t\tFALSE\r\n\t\t</CanBeActivated>\r\n"
        "\t\t<Expanded>\r\n\t\t\tTRUE\r\n\t\t</Expanded>\r\n"
        "\t\t<Closable>\r\n\t\t\tFALSE\r\n\t\t</Closable>\r\n"
        "\t\t<DefaultMode>\r\n\t\t\tTRUE\r\n\t\t</DefaultMode>\r\n"
        "\t\t<Floating>\r\n\t\t\tFALSE\r\n\t\t</Floating>\r\n"
        "\t\t<Geometry>\r\n"
        "\t\t\t<left>\r\n\t\t\t\t-7.000000\r\n\t\t\t</left>\r\n"
        "\t\t\t<right>\r\n\t\t\t\t50.000000\r\n\t\t\t</right>\r\n"
        "\t\t\t<top>\r\n\t\t\t\t5.000000\r\n\t\t\t</top>\r\n"
        "\t\t\t<bottom>\r\n\t\t\t\t40.000000\r\n\t\t\t</bottom>\r\n"
        "\t\t</Geometry>\r\n"
        "\t</DialogItem>\r\n"
        "</GeneralDialogList>\r\n");
}

// Takes records through the whole path of writing, saving, loading and reading, with the list
// nested in a frame as a child element and not as the document root.
TEST(DockWidgetStates, RecordsSurviveAFileInsideALargerDocument)
{
    const QList<SqvDialogItemState> written {
        SqvDialogItemState("Gradation", true, true, true, false, true, QRect(-1200, -40, 333, 777)),
        SqvDialogItemState("Tonaquist"),
        // Same name twice and a name the XML layer has to encode.
        SqvDialogItemState("Gradation", false, false, false, true, false, QRect(0, 0, 1, 1)),
        SqvDialogItemState("a <b>\n& c; 100% \"d\"", true, false, true, true, false, QRect(5, 6, 7, 8)),
    };
    CqvXml xml;
    xml.getRoot().setName("ScanFrameList");
    CqvXmlElement* frame = xml.getRoot().addChild("ScanFrame");
    frame->addChildWithText("Name", "Frame 1");
    CqvXmlElement* list = frame->addChild("FilterDialogList");
    CqvDockWidgetStates::writeDialogItems(*list, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("frames.xml");
    {
        // The block closes the file, so its content is on disk before xmllint and loadFromFile()
        // open it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toString().toQString().toUtf8());
    }
    QString lintOutput;
    // An outside tool checks that the document is well-formed, so an error shared by the writer
    // and reader here cannot hide. The test needs xmllint to be available.
    EXPECT_EQ(NqvTestEnv::runTool("xmllint", {"--noout", path}, &lintOutput), 0) << lintOutput.toStdString();

    CqvXml loaded;
    ASSERT_TRUE(loaded.loadFromFile(path));
    const CqvXmlElement* loadedFrame = loaded.getRoot().childByName("ScanFrame");
    ASSERT_NE(loadedFrame, nullptr);
    const CqvXmlElement* loadedList = loadedFrame->childByName("FilterDialogList");
    ASSERT_NE(loadedList, nullptr);
    // Starts with one record to show that reading appends to the list and does not clear it.
    QList<SqvDialogItemState> read {SqvDialogItemState("Kept")};
    CqvDockWidgetStates::readDialogItems(*loadedList, read);
    // A null rectangle has its right edge left of its left edge, so it is written swapped.
    QList<SqvDialogItemState> expected = QList<SqvDialogItemState> {SqvDialogItemState("Kept")} + written;
    // Index 2 is the Tonaquist record, because "Kept" comes first. Its null rectangle has the
    // edges 0, 0, -1, -1, which come back swapped as -1, -1, 0, 0.
    expected[2].geometry = edges(-1, -1, 0, 0);
    EXPECT_EQ(read, expected);

    CqvDockWidgetStates states;
    states.setStates(read);
    // findState() returns the end iterator when there is no match, so this is asserted before the
    // result is dereferenced.
    ASSERT_NE(states.findState("Gradation"), states.getStates().cend());
    EXPECT_TRUE(states.findState("Gradation")->floating) << "the first of two records of one name";
    // The lookup is case-sensitive.
    EXPECT_EQ(states.findState("gradation"), states.getStates().cend());
}

// The defaults for reading differ from those of a record built from a name alone: only closable is
// true, and the geometry has four edges of 0 and not a null rectangle.
TEST(DockWidgetStates, ReadingFillsWhatAnItemLeavesOut)
{
    const SqvDialogItemState nameOnly = readOne("<Name>Densitometer</Name>");
    EXPECT_EQ(
        nameOnly, SqvDialogItemState("Densitometer", false, false, true, false, false, edges(0, 0, 0, 0)));
    // A null QRect has its right edge at left - 1. With all edges at 0 the rectangle is one pixel
    // in size and so not null.
    EXPECT_FALSE(nameOnly.geometry.isNull());

    // An item without children still becomes a record, with an empty name.
    const SqvDialogItemState empty = readOne("");
    EXPECT_EQ(empty, SqvDialogItemState(QString(), false, false, true, false, false, edges(0, 0, 0, 0)));

    // Elements without text keep the defaults; unknown children are ignored.
    const SqvDialogItemState noTexts
        = readOne("<Name>N</Name><Expanded></Expanded><Closable/><Colour>TRUE</Colour>"
                  "<Geometry><left></left><top>7</top><width>99</width></Geometry>");
    // Only the given top edge is taken over. The result has its top at 7 and its bottom at 0, and
    // reading leaves it that way without swapping.
    EXPECT_EQ(noTexts, SqvDialogItemState("N", false, false, true, false, false, edges(0, 7, 0, 0)));
}

// A text that begins with "true" in any case counts as true. Other texts are true when their
// number is not 0, which includes nan, while a text that is no number counts as 0.
TEST(DockWidgetStates, ReadsFlagsAsTheXmlLayerTurnsTextIntoNumbers)
{
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {
        {"TRUE", true},
        {"true", true},
        {"True", true},
        {"TRUEISH", true},
        {"FALSE", false},
        {"false", false},
        {"0", false},
        {"0.5", true},
        {"-2", true},
        {"nan", true},
        {"garbage", false},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        // The same text goes into all five flags, so a flag that is read by another rule would
        // show up.
        const SqvDialogItemState s
            = readOne("<CanBeActivated>" + t + "</CanBeActivated><Expanded>" + t + "</Expanded><Closable>" + t
                + "</Closable><DefaultMode>" + t + "</DefaultMode><Floating>" + t + "</Floating>");
        EXPECT_EQ(s.canBeActivated, c.expected) << c.text;
        EXPECT_EQ(s.expanded, c.expected) << c.text;
        EXPECT_EQ(s.closable, c.expected) << c.text;
        EXPECT_EQ(s.defaultMode, c.expected) << c.text;
        EXPECT_EQ(s.floating, c.expected) << c.text;
    }
}

// Fractions are dropped towards zero, so 12.9 gives 12 and -3.7 gives -3. Larger values stop at
// plus or minus 1073741823, and texts without a usable number give 0.
TEST(DockWidgetStates, GeometryEdgesAreCutTowardsZeroAndKeptInRange)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"12.9", 12},
        {"-3.7", -3},
        {"1e300", 1073741823},
        {"-1e300", -1073741823},
        {"inf", 1073741823},
        {"nan", 0},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        const SqvDialogItemState s = readOne("<Geometry><left>" + t + "</left><top>" + t + "</top><right>" + t
            + "</right><bottom>" + t + "</bottom></Geometry>");
        EXPECT_EQ(s.geometry, edges(c.expected, c.expected, c.expected, c.expected)) << c.text;
        // All four edges are equal, and the width counts both of them, hence 1.
        EXPECT_EQ(s.geometry.width(), 1) << c.text;
    }
    // The widest rectangle a crafted file can give still has a width that an int holds.
    const SqvDialogItemState widest = readOne(
        "<Geometry><left>-1e20</left><right>1e20</right><top>-1e20</top><bottom>1e20</bottom></Geometry>");
    // The width is right - left + 1, here 1073741823 + 1073741823 + 1 = 2147483647, the largest
    // 32-bit int. Limits wider by just one would overflow it.
    EXPECT_EQ(widest.geometry.width(), 2147483647);
    EXPECT_EQ(widest.geometry.height(), 2147483647);
}

// Items are matched by exact name and only one level deep: an item inside a group or inside
// another item adds no record.
TEST(DockWidgetStates, OnlyDirectDialogItemChildrenBecomeRecords)
{
    const QList<SqvDialogItemState> states
        = readList("<FilterDialogList>"
                   "<Version>2</Version>"
                   "<DialogItem><Name>one</Name></DialogItem>"
                   "<dialogitem><Name>wrong case</Name></dialogitem>"
                   "<Group><DialogItem><Name>nested</Name></DialogItem></Group>"
                   "<DialogItem><Name>two</Name>"
                   "<DialogItem><Name>inner</Name></DialogItem></DialogItem>"
                   "</FilterDialogList>");
    // Asserted because the lines below index the list.
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].name, "one");
    EXPECT_EQ(states[1].name, "two");

    // Many records come back complete and in document order.
    QString many = "<FilterDialogList>";
    // Each name carries its number, so the first and last names together with the size show lost
    // or reordered records.
    for (int i = 0; i < 5000; ++i) many += QString("<DialogItem><Name>d%1</Name></DialogItem>").arg(i);
    many += "</FilterDialogList>";
    const QList<SqvDialogItemState> all = readList(many);
    ASSERT_EQ(all.size(), 5000);
    EXPECT_EQ(all.first().name, "d0");
    EXPECT_EQ(all.last().name, "d4999");
}

// A record built from a name alone has every flag but floating set and a null rectangle. The exact
// name Tonaquist is the exception, as it is not closable.
TEST(DockWidgetStates, NameOnlyRecordsAndTheListOperations)
{
    EXPECT_EQ(SqvDialogItemState("Navigator"),
        SqvDialogItemState("Navigator", true, true, true, true, false, QRect()));
    EXPECT_FALSE(SqvDialogItemState("Tonaquist").closable);
    EXPECT_TRUE(SqvDialogItemState("tonaquist").closable);

    CqvDockWidgetStates states;
    states.addOpenDialogName("Navigator");
    states.addOpenDialogName("Gradation");
    // Adding a name a second time changes nothing; it stays where it was first added.
    states.addOpenDialogName("Navigator");
    EXPECT_EQ(states.getOpenDialogNames(), (QStringList {"Navigator", "Gradation"}));
    states.setStates({SqvDialogItemState("Navigator")});

    // Handing a list its own contents keeps them.
    states.setStates(states.getStates());
    // Guards against a setter that empties its own list before copying from an argument that may
    // refer to that same list.
    states.setOpenDialogNames(states.getOpenDialogNames());
    EXPECT_EQ(states.getStates().size(), 1);
    EXPECT_EQ(states.getOpenDialogNames().size(), 2);

    CqvDockWidgetStates& base = states;
    // Clears both the records and the open names.
    base.clear();
    EXPECT_TRUE(states.getStates().isEmpty());
    EXPECT_TRUE(states.getOpenDialogNames().isEmpty());
    EXPECT_EQ(states.findState("Navigator"), states.getStates().cend());
}

// The layout in the options has to go in two cases: on a reset to defaults and when the dialog
// preset is set to an empty name.
TEST(DockWidgetStates, GlobalOptionsDropTheLayoutOnResetAndEmptyPreset)
{
    CqvTestOptions options;
    CqvDockWidgetStates layout;
    layout.setStates({SqvDialogItemState("Navigator"), SqvDialogItemState("Tonaquist")});
    layout.setOpenDialogNames({"Tonaquist", "Navigator"});

    options.setDockWidgetStates(layout);
    // Both lists have to arrive first, or the checks for emptiness further down would prove
    // nothing.
    EXPECT_EQ(options.getDockWidgetStates().getStates(), layout.getStates());
    EXPECT_EQ(options.getDockWidgetStates().getOpenDialogNames(), layout.getOpenDialogNames());
    options.resetToDefaults();
    EXPECT_TRUE(options.getDockWidgetStates().getStates().isEmpty());
    EXPECT_TRUE(options.getDockWidgetStates().getOpenDialogNames().isEmpty());

    // Stored again because the reset has just dropped it; the preset call needs something to
    // remove.
    options.setDockWidgetStates(layout);
    // Created after the reset, so the single emission counted below comes from
    // setCurrentDialogPreset().
    QSignalSpy changed(&options, &CqvFilterOptions::signalCurrentDialogPresetChanged);
    options.setCurrentDialogPreset(QString());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(options.getDockWidgetStates().getStates().isEmpty());
    EXPECT_TRUE(options.getDockWidgetStates().getOpenDialogNames().isEmpty());
}
