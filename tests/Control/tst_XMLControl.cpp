/*
 * Frame settings are written as XML files into the test home, and a CqvXMLControl built on such a
 * file installs a named frame set into a CqvControl. The outcome is read back from the control
 * through the ids of its process list, its black list or a run on a small bitmap. Most documents
 * are built as CqvXml trees and turned into bytes; raw text serves where the XML has to be broken
 * or its content senseless. The fixture registers the pixel test filters before each test, ahead
 * of any control that is to use them.
 */
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvProcessItem.h"
#include "Control/qvProcessList.h"
#include "Control/qvXMLControl.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "qvFrameSettingsDocument.h"
#include "qvPixelTestFilters.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

using namespace NqvProcessList;

namespace {
QByteArray documentBytes(CqvXml& document)
{
    return document.toString().toQString().toUtf8();
}

// The default name is the same for all callers, so a test that needs several files side by side
// must pass a name for each, or the later write replaces the earlier one. A failed write is
// recorded as a failure but does not stop the test, and the path is returned all the same.
QString writeSettings(const QByteArray& bytes, const QString& name = QStringLiteral("FrameSettingsTest.xml"))
{
    const QString path = QDir(NqvTestEnv::privateHome()).filePath(name);
    EXPECT_TRUE(NqvTestEnv::writeFile(path, bytes));
    return path;
}

// Gives the control ids in the order of the process list, so a comparison with an expected list
// checks order and duplicates as well as presence. The filter settings are fetched because the
// call fills both lists, and are then dropped.
QStringList filterIds(CqvControl& control)
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control.getProcessListAndFilters(list, filters, false, false, false);
    QStringList ids;
    for (const CqvProcessItem& item : list) ids << item.getControlId().toQString();
    return ids;
}

class XMLControlTest : public ::testing::Test
{
protected:
    void SetUp() override { registerPixelTestFilters(); }
};
} // namespace

TEST_F(XMLControlTest, LastScanFrameOfTheNamedSetStays)
{
    CqvXml document;
    document.getRoot().setName("FrameSettings");
    // This set stands first under the root, so picking a set by position instead of by name would
    // yield qvSharpen.
    CqvXmlElement* other = document.getRoot().addChild("Portrait");
    addScanFrame(*other, {"qvSharpen"}, {});
    CqvXmlElement* set = document.getRoot().addChild("Landscape");
    addScanFrame(*set, {"qvGradation"}, {});
    // A second scan frame in the same set. The ids expected below are qvGradation, qvUSM and not
    // qvGradation, qvGradation, qvUSM: the last frame replaces the earlier one and is not appended
    // to it.
    addScanFrame(*set, {"qvGradation", "qvUSM"}, {"qvUSM"});
    const CqvXMLControl xml(writeSettings(documentBytes(document)));

    CqvControl control("qvControlThread0000");
    xml.installFrameSet("Landscape", &control);
    EXPECT_EQ(filterIds(control), (QStringList {"qvGradation", "qvUSM"}));
    EXPECT_EQ(control.getBlackList(), QStringList {"qvUSM"});

    // The installed pipeline runs: the black-listed filter passes its input through.
    control.setInputBitmap(makeRgb16Bitmap(2, 2));
    // Fatal on failure, because the next line reads a pixel of the output that this run has to
    // produce.
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(rgb16At(control.getOutputBitmap(false), 1, 1)[1], 2001 + 1);
}

TEST_F(XMLControlTest, TextAfterAZeroByteIsNotRead)
{
    CqvXml document;
    document.getRoot().setName("FrameSettings");
    addScanFrame(*document.getRoot().addChild("Landscape"), {"qvGradation"}, {});
    QByteArray bytes = documentBytes(document);
    // After the zero byte a second frame set that would replace the first one's lists.
    CqvXml second;
    second.getRoot().setName("FrameSettings");
    addScanFrame(*second.getRoot().addChild("Landscape"), {"qvUSM"}, {});
    // Appended as a char on purpose: the string literal "\0" would be taken as an empty C string
    // and add nothing, leaving two documents without a zero byte between them.
    bytes += '\0';
    bytes += documentBytes(second);

    const CqvXMLControl xml(writeSettings(bytes));
    CqvControl control("qvControlThread0000");
    xml.installFrameSet("Landscape", &control);
    // Had reading gone on past the zero byte, the second Landscape would show here as qvUSM.
    EXPECT_EQ(filterIds(control), QStringList {"qvGradation"});
}

TEST_F(XMLControlTest, NothingToInstallLeavesTheControlAsItWas)
{
    CqvXml wrongRoot;
    wrongRoot.getRoot().setName("Settings");
    addScanFrame(*wrongRoot.getRoot().addChild("Landscape"), {"qvUSM"}, {});
    CqvXml right;
    right.getRoot().setName("FrameSettings");
    addScanFrame(*right.getRoot().addChild("Landscape"), {"qvUSM"}, {});

    // One way for an installation to find nothing: the file to open, the set to ask for, and a
    // label that tells the rows apart in a failure message.
    struct Case
    {
        const char* label;
        QString path;
        QString name;
    };
    // The files are all written while this array is initialised, before the loop starts, hence a
    // separate file name per row. Each row has a single thing wrong; in the last one ScanFrame is
    // never closed.
    const Case cases[] = {
        {"missing file", QDir(NqvTestEnv::privateHome()).filePath("none.xml"), "Landscape"},
        {"wrong root", writeSettings(documentBytes(wrongRoot), "root.xml"), "Landscape"},
        {"unknown name", writeSettings(documentBytes(right), "name.xml"), "Portrait"},
        // A file cut off or garbled does not install the part that could be read.
        {"broken text", writeSettings("<FrameSettings><Landscape><ScanFrame></Landscape>", "broken.xml"),
            "Landscape"},
    };
    for (const Case& c : cases) {
        const CqvXMLControl xml(c.path);
        CqvControl control("qvControlThread0000");
        CqvProcessList list;
        // The control starts with one qvGradation item, so the three outcomes can be told apart:
        // an untouched control gives qvGradation, a cleared one gives an empty list, and one that
        // took over a file's frame gives qvUSM.
        insertProcessItem(makeDefaultProcessItem("qvGradation"), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, "qvGradation");
        control.setProcessListAndFilters(list, {{int(CqvOffsetTestFilter::typeId), settings}});
        xml.installFrameSet(c.name, &control);
        EXPECT_EQ(filterIds(control), QStringList {"qvGradation"}) << c.label;
        // A null control must be tolerated too. There is no result to compare; the call passes by
        // returning.
        xml.installFrameSet(c.name, nullptr);
    }
}

TEST_F(XMLControlTest, DamagedFrameSetNeverCrashesTheControl)
{
    // Unknown type ids, items reading bitmaps no item writes, black-list IDs without a filter.
    const char* text = "<FrameSettings><Landscape><ScanFrame>"
                       "<FilterList><Filter><CoreFilterID>12345</CoreFilterID>"
                       "<FilterName>qvUnknown</FilterName></Filter></FilterList>"
                       "<FilterBlackList><ListItem>qvNobody</ListItem><ListItem></ListItem></FilterBlackList>"
                       "<ProcessList><ProcessItem><InputImages><ListItem>Nowhere00</ListItem></InputImages>"
                       "<OutputImages><ListItem>OutputBitmap00</ListItem></OutputImages>"
                       "<FilterName>qvUnknown</FilterName></ProcessItem>"
                       "<ProcessItem><InputImages><ListItem>Elsewhere</ListItem></InputImages>"
                       "<OutputImages><ListItem>OutputBitmap00</ListItem></OutputImages>"
                       "<FilterName>qvGradation</FilterName></ProcessItem></ProcessList>"
                       "</ScanFrame></Landscape></FrameSettings>";
    // The text is well-formed XML, unlike the broken file of the test above, so it is the meaning
    // of the entries that is damaged and not the syntax.
    const CqvXMLControl xml(writeSettings(text));
    CqvControl control("qvControlThread0000");
    xml.installFrameSet("Landscape", &control);
    control.setInputBitmap(makeRgb16Bitmap(3, 3));
    // Installing such a set may go through, but the run has to report failure.
    EXPECT_FALSE(control.executeNewRun());
}

TEST_F(XMLControlTest, DefaultFileIsTheOptionsFrameSettingsInThePreferencesFolder)
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QString path
        = frameSettingsFilePath(NqvSystem::getPrefsFolder(), options.getFrameSettingsFileNameXML());
    CqvXml document;
    document.getRoot().setName("FrameSettings");
    addScanFrame(*document.getRoot().addChild("Landscape"), {"qvUSM"}, {});
    // The folder has to exist before the file can be written; mkpath creates missing parents and
    // also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(NqvTestEnv::writeFile(path, documentBytes(document)));
    // The options list the set names from the same file, which shows that they and the
    // default-constructed CqvXMLControl below agree on its place.
    EXPECT_EQ(options.getFrameSettingsNames(), QStringList {"Landscape"});

    const CqvXMLControl xml;
    CqvControl control("qvControlThread0000");
    xml.installFrameSet("Landscape", &control);
    EXPECT_EQ(filterIds(control), QStringList {"qvUSM"});
}
