/*
 * Checks how scan frames are stored by name in two XML documents, one for single frame settings
 * and one for frame sets, and how they come back as frames or elements. The tests build frames,
 * add them to a CqvXmlFrameSettings, write its text to the path the class itself reports, and then
 * read that file through a new document or the static name listing. Because a document reads its
 * file when it is constructed, saving has to come before the reading document is created. The
 * fixture's tests share two files and some global options, which are reset around each of them.
 * The name escaping is also tested alone, without any file.
 */
#include "Base/qvSystem.h"
#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Base/qvXmlName.h"
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvXMLControl.h"
#include "Files/qvIptc.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvXmlFrameSettings.h"
#include "qvScanTestSupport.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvScanTest;

namespace {
// A bound frame with the default chain, a caption and a few settings of its own.
std::unique_ptr<CqvScanFrame> storedFrame(const QString& name, const CqvRotatedRectD& area, double resolution = 450.0)
{
    auto frame = makeControlledFrame();
    frame->setName(name);
    frame->setAreaInches(area);
    frame->setOutResDPI(resolution, false);
    // The caption passes through a parameter set into the IPTC data, so a stored frame has
    // non-empty IPTC. Without it, the checks that a loaded frame comes back with empty IPTC would
    // prove nothing.
    CqvParameterSet caption;
    caption.setValue("IPTCCaption", name + QStringLiteral(" caption"));
    CqvIptc iptc;
    iptc.setFromParameterSet(caption);
    frame->setIptc(iptc);
    return frame;
}

// The document as the savers write it.
void save(CqvXmlFrameSettings& document)
{
    // The document's own kind picks the path, so a frame-set document cannot land in the
    // frame-settings file. A failed ASSERT in a void helper leaves the helper alone; the calling
    // test is marked failed but runs on.
    ASSERT_TRUE(NqvTestEnv::writeFile(
        CqvXmlFrameSettings::filePath(document.isFrameSetDocument()), document.fileText().toQString().toUtf8()));
}

// Puts raw bytes in place of one of the two files, bypassing the document class, so that tests can
// set up content the class would not write itself.
void writeFile(bool frameSets, const QByteArray& bytes)
{
    ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlFrameSettings::filePath(frameSets), bytes));
}

// Takes over the raw pointers that a load handed out, so that the frames are deleted with the
// returned vector. Call it once per list: the QList keeps its pointers, and a second call would
// delete the frames twice. Used as a temporary, as in owned(frames).size(), the frames are gone at
// the end of that statement.
std::vector<std::unique_ptr<CqvScanFrame>> owned(const QList<CqvScanFrame*>& frames)
{
    std::vector<std::unique_ptr<CqvScanFrame>> list;
    for (CqvScanFrame* frame : frames) list.emplace_back(frame);
    return list;
}

// The same for element copies, which must have no parent that would also delete them.
std::vector<std::unique_ptr<CqvXmlElement>> owned(const QList<CqvXmlElement*>& elements)
{
    std::vector<std::unique_ptr<CqvXmlElement>> list;
    for (CqvXmlElement* element : elements) list.emplace_back(element);
    return list;
}

// Follows ScanParameter and then Name below a stored frame element. If either step is missing the
// result is an empty string, so a comparison fails instead of dereferencing null.
QString frameName(const CqvXmlElement& element)
{
    const CqvXmlElement* parameters = element.childByName("ScanParameter");
    const CqvXmlElement* name = parameters ? parameters->childByName("Name") : nullptr;
    return name ? name->getTextValue().toQString() : QString();
}

class XmlFrameSettingsTest : public ::testing::Test
{
protected:
    // Files left by an aborted run would otherwise be read by the first document a test
    // constructs.
    void SetUp() override { removeFiles(); }
    void TearDown() override
    {
        removeFiles();
        // These options are global to the process. A test that picks a stored setting or marks the
        // wizard as active would otherwise change which frames later tests get.
        options().setDefaultSettingName(QStringLiteral("Factory Default"));
        CqvSingleton<CqvRWSOptions>::instance().setActive(false);
    }
    static void removeFiles()
    {
        // QFile::remove reports a missing file by returning false, which is ignored here because
        // most tests write at most one of the two files.
        QFile::remove(CqvXmlFrameSettings::filePath(false));
        QFile::remove(CqvXmlFrameSettings::filePath(true));
    }
};
} // namespace

TEST_F(XmlFrameSettingsTest, FilesLieInThePreferencesFolderOnePairPerScanModeAndScanner)
{
    // Both paths share this ending and differ in the base name before it, so a change of the
    // ending moves the pair together.
    const QString ending = options().getFrameSettingsFileNameXML();
    // The path is made absolute because the expectations below compare plain strings.
    const QString folder = QFileInfo(stripFilePrefix(NqvSystem::getPrefsFolder())).absoluteFilePath();
    EXPECT_EQ(CqvXmlFrameSettings::filePath(false), folder + QStringLiteral("/FrameSettings") + ending);
    EXPECT_EQ(CqvXmlFrameSettings::filePath(true), folder + QStringLiteral("/FrameSets") + ending);
    EXPECT_TRUE(ending.endsWith(QLatin1String(".xml")));

    // A missing file is the mode's empty document.
    CqvXmlFrameSettings settings(false, nullptr);
    CqvXmlFrameSettings sets(true, nullptr);
    EXPECT_EQ(settings.getRoot().getName().toQString(), QStringLiteral("FrameSettings"));
    EXPECT_EQ(sets.getRoot().getName().toQString(), QStringLiteral("FrameSet"));
    EXPECT_TRUE(settings.getRoot().getChildren().isEmpty());
    EXPECT_TRUE(CqvXmlFrameSettings::frameSettingNames(false).isEmpty());
}

TEST_F(XmlFrameSettingsTest, DuplicateNamesListTwiceAndLoadTheFirst)
{
    auto first = storedFrame(QStringLiteral("First"), CqvRotatedRectD(1, 1, 3, 4, 0));
    auto second = storedFrame(QStringLiteral("Second"), CqvRotatedRectD(2, 2, 5, 6, 0));
    auto other = storedFrame(QStringLiteral("Other"), CqvRotatedRectD(0, 0, 1, 1, 0));
    {
        // The inner block ends the writing document before anything is read back, so the checks
        // after it rest on the file and not on elements still in memory.
        CqvXmlFrameSettings document(false, nullptr);
        document.addFrameSetting(QStringLiteral("Portrait"), first.get());
        document.addFrameSetting(QStringLiteral("Landscape"), other.get());
        document.addFrameSetting(QStringLiteral("Portrait"), second.get());
        save(document);
    }
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false), (QStringList {"Portrait", "Landscape", "Portrait"}));
    // The options' names and the frame-set names come from the same files.
    EXPECT_EQ(options().getFrameSettingsNames(), CqvXmlFrameSettings::frameSettingNames(false));
    EXPECT_TRUE(CqvXmlFrameSettings::frameSettingNames(true).isEmpty());

    CqvXmlFrameSettings document(false, nullptr);
    QList<CqvScanFrame*> frames;
    // An empty area asks for the stored one. Two entries carry this name; one frame comes back,
    // and its name and area show that it is the first entry's.
    document.loadFrameSet(QStringLiteral("Portrait"), CqvRotatedRectD(), frames);
    const auto loaded = owned(frames);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->getName(), QStringLiteral("First"));
    EXPECT_EQ(loaded[0]->getAreaInches(), CqvRotatedRectD(1, 1, 3, 4, 0));
    EXPECT_DOUBLE_EQ(loaded[0]->getOutResDPI(), 450.0);
    ASSERT_NE(loaded[0]->getControl(), nullptr);
    // The loaded frame is bound to a control of its own, so changing it does not touch the frame
    // it was stored from.
    EXPECT_NE(loaded[0]->getControlID(), first->getControlID());

    // An unknown name, case included, gives nothing.
    QList<CqvScanFrame*> none;
    document.loadFrameSet(QStringLiteral("portrait"), CqvRotatedRectD(), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(XmlFrameSettingsTest, AreaIsTakenOnlyFromARectangleWithWidthAndHeightAndTheCaptionStaysBehind)
{
    auto frame = storedFrame(QStringLiteral("Stored"), CqvRotatedRectD(1, 1, 3, 4, 0));
    ASSERT_FALSE(frame->getIptc().isEmpty());
    {
        CqvXmlFrameSettings document(false, nullptr);
        document.addFrameSetting(QStringLiteral("Portrait"), frame.get());
        save(document);
    }
    struct Case
    {
        CqvRotatedRectD area;
        CqvRotatedRectD expected;
    };
    // The first four numbers are left, top, right and bottom, not a size: (2, 2, 2, 5) is 0 wide
    // and 3 high, and (0.5, 0.5, 2.5, 1.5) is 2 wide and 1 high. Only the last case has both
    // extents, so it alone replaces the stored area; the others fall back to (1, 1, 3, 4).
    const Case cases[] = {
        {CqvRotatedRectD(2, 2, 2, 5, 0), CqvRotatedRectD(1, 1, 3, 4, 0)}, // 0 wide
        {CqvRotatedRectD(2, 2, 4, 2, 0), CqvRotatedRectD(1, 1, 3, 4, 0)}, // 0 high
        {CqvRotatedRectD(), CqvRotatedRectD(1, 1, 3, 4, 0)},
        {CqvRotatedRectD(0.5, 0.5, 2.5, 1.5, 0), CqvRotatedRectD(0.5, 0.5, 2.5, 1.5, 0)},
    };
    CqvXmlFrameSettings document(false, nullptr);
    for (const Case& c : cases) {
        QList<CqvScanFrame*> frames;
        document.loadFrameSet(QStringLiteral("Portrait"), c.area, frames);
        const auto loaded = owned(frames);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0]->getAreaInches(), c.expected) << c.area.rect().width() << " x " << c.area.rect().height();
        EXPECT_TRUE(loaded[0]->getIptc().isEmpty());
    }
    // The stored element itself holds the caption.
    EXPECT_TRUE(document.fileText().toQString().contains(QStringLiteral("<IPTCCaption>")));
}

TEST_F(XmlFrameSettingsTest, RemovingTheOnlyEntryWritesARootWithoutChildrenThatXmllintAccepts)
{
    auto frame = storedFrame(QStringLiteral("Only"), CqvRotatedRectD(1, 1, 3, 4, 0));
    {
        CqvXmlFrameSettings document(false, nullptr);
        document.addFrameSetting(QStringLiteral("Portrait"), frame.get());
        save(document);
    }
    {
        CqvXmlFrameSettings document(false, nullptr);
        // The result tells whether an entry matched. The name that is not stored gives false and
        // must leave Portrait in place for the next line.
        EXPECT_FALSE(document.removeEntries(QStringLiteral("Landscape")));
        EXPECT_TRUE(document.removeEntries(QStringLiteral("Portrait")));
        // An emptied entry is no entry of any name.
        EXPECT_FALSE(document.removeEntries(QString()));
        save(document);
    }
    const QString path = CqvXmlFrameSettings::filePath(false);
    const QString text = QString::fromUtf8(NqvTestEnv::readFile(path));
    // A removed entry has no name left, so writing it out as an element would give tags without a
    // name, which no XML parser accepts.
    EXPECT_FALSE(text.contains(QStringLiteral("<>")));
    EXPECT_FALSE(text.contains(QStringLiteral("</>")));
    CqvXmlFrameSettings reread(false, nullptr);
    EXPECT_EQ(reread.getRoot().getName().toQString(), QStringLiteral("FrameSettings"));
    EXPECT_TRUE(reread.getRoot().getChildren().isEmpty());
    EXPECT_TRUE(CqvXmlFrameSettings::frameSettingNames(false).isEmpty());

    // GTEST_SKIP returns from the test at once, so the check that needs the external tool stands
    // last, after all the others have run.
    if (!NqvTestEnv::hasTool(QStringLiteral("xmllint"))) GTEST_SKIP() << "xmllint is not installed";
    QString output;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}, &output), 0)
        << output.toStdString();
}

TEST_F(XmlFrameSettingsTest, RemovingEmptiesEveryEntryOfTheNameInEitherDocumentAndKeepsTheOthers)
{
    // One frame serves several entries: adding stores its content as XML and leaves ownership with
    // this pointer.
    auto frame = storedFrame(QStringLiteral("Frame"), CqvRotatedRectD(1, 1, 3, 4, 0));
    CqvXmlFrameSettings settings(false, nullptr);
    settings.addFrameSetting(QStringLiteral("a b"), frame.get());
    settings.addFrameSetting(QStringLiteral("Keep"), frame.get());
    settings.addFrameSetting(QStringLiteral("a b"), frame.get());
    EXPECT_TRUE(settings.removeEntries(QStringLiteral("a b")));
    save(settings);
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false), QStringList {"Keep"});

    CqvXmlFrameSettings sets(true, nullptr);
    sets.addFrameSet(QStringLiteral("Strip"), {frame.get()});
    EXPECT_TRUE(sets.removeEntries(QStringLiteral("Strip")));
    // The second removal finds nothing although the document was not saved in between, so an
    // emptied entry already stops matching in memory.
    EXPECT_FALSE(sets.removeEntries(QStringLiteral("Strip")));
}

TEST_F(XmlFrameSettingsTest, NamesThatAreNoPlainXmlNamesRoundTripAndOldFilesStillRead)
{
    auto frame = storedFrame(QStringLiteral("Frame"), CqvRotatedRectD(1, 1, 3, 4, 0));
    // The names cover a space, a hyphen, a letter outside ASCII, a leading digit, the escape
    // prefix itself, a slash, and one name that needs no escaping. The order matters, because the
    // listing is compared with this list as a whole.
    const QStringList names {QStringLiteral("a b"), QStringLiteral("a-b"), QString::fromUtf8("ä"),
        QStringLiteral("1st"), QStringLiteral("_-x"), QStringLiteral("x/y"), QStringLiteral("Plain_1")};
    {
        CqvXmlFrameSettings document(false, nullptr);
        for (const QString& name : names) document.addFrameSetting(name, frame.get());
        save(document);
    }
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false), names);
    const QString text = QString::fromUtf8(NqvTestEnv::readFile(CqvXmlFrameSettings::filePath(false)));
    // Plain names stand as they are, the others in their escaped form, none dropped.
    EXPECT_TRUE(text.contains(QStringLiteral("<Plain_1>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a-b>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<a b>")));
    // Each entry holds one frame, so seven names must give seven ScanFrame elements. A dropped or
    // merged entry would lower the count.
    EXPECT_EQ(text.count(QStringLiteral("<ScanFrame>")), names.size());
    if (NqvTestEnv::hasTool(QStringLiteral("xmllint"))) {
        QString output;
        const QStringList arguments {QStringLiteral("--noout"), CqvXmlFrameSettings::filePath(false)};
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), arguments, &output), 0) << output.toStdString();
    }
    CqvXmlFrameSettings document(false, nullptr);
    for (const QString& name : names) {
        QList<CqvScanFrame*> frames;
        document.loadFrameSet(name, CqvRotatedRectD(), frames);
        EXPECT_EQ(owned(frames).size(), 1u) << name.toStdString();
    }

    // A file of an older version holds the name as it stood between the brackets.
    QByteArray old = text.toUtf8();
    // QByteArray::replace changes every occurrence, so the opening and the closing tag both get
    // the bare name and still match each other. Strict XML would read the result as an element a
    // with an attribute b; the reader has to take the whole text between the brackets as the name.
    old.replace(NqvXmlName::encode(QStringLiteral("a b")).toUtf8(), "a b");
    writeFile(false, old);
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false), names);
    CqvXmlFrameSettings oldDocument(false, nullptr);
    QList<CqvScanFrame*> frames;
    oldDocument.loadFrameSet(QStringLiteral("a b"), CqvRotatedRectD(), frames);
    EXPECT_EQ(owned(frames).size(), 1u);
    // The control's reader finds the same entries.
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvXMLControl(CqvXmlFrameSettings::filePath(false)).installFrameSet(QString::fromUtf8("ä"), &control);
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control.getProcessListAndFilters(list, filters, false, false, true);
    EXPECT_FALSE(list.empty());
}

TEST_F(XmlFrameSettingsTest, AScanFrameWithoutListsGivesEmptyListsAndOtherElementsGiveNoFrame)
{
    auto unbound = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    CqvXmlElement holder;
    // The null pointer in the list is skipped, which leaves one child for two list items.
    writeScanFramesToElement(&holder, {unbound.get(), nullptr});
    ASSERT_EQ(holder.getChildren().size(), 1);
    const CqvXmlElement* element = holder.getChildren().first();
    EXPECT_EQ(element->childByName("FilterList"), nullptr);

    // The caller owns the frame that is created. It comes back with a control although the frame
    // it was written from had none.
    std::unique_ptr<CqvScanFrame> frame(createScanFrameFromXml(element));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getControl(), nullptr);
    CqvProcessList list;
    CqvFilterSettingsList filters;
    frame->getProcessListAndFilters(list, filters);
    // No list of its own: the frame's default filters are completed, each one switched off.
    EXPECT_FALSE(list.empty());
    // The two lists must stay the same length, one filter setting for each process item.
    EXPECT_EQ(filters.size(), list.size());
    const QStringList blackList = frame->getBlackList();
    for (const CqvProcessItem& item : list) {
        const QString id = item.getControlId().toQString();
        // Sharpening alone is switched on, for a frame that takes it by default.
        const bool sharpened = id == QLatin1String("qvUSM") && frame->filters().isAutoSharpeningDefault();
        // Only a filter that can pass its input through can be switched off.
        if (frame->hasFilter(id) && frame->getFilter(id)->supportsBlackList()) EXPECT_EQ(blackList.contains(id), !sharpened) << qPrintable(id);
    }
    EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(1, 1, 3, 4, 0));
    // Completing the missing defaults must not add a second state of this name.
    EXPECT_EQ(stateNames(*frame).count(QStringLiteral("Picture settings")), 1);

    CqvXmlElement other;
    other.setName("FrameList");
    EXPECT_EQ(createScanFrameFromXml(&other), nullptr);
    EXPECT_EQ(createScanFrameFromXml(nullptr), nullptr);
    QList<CqvScanFrame*> none;
    // A null holder and one without scan frames both leave the list untouched, so callers need no
    // check of their own.
    readScanFramesFromElement(nullptr, none);
    readScanFramesFromElement(&other, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(XmlFrameSettingsTest, AFrameSetHandsOutCopiesOfItsFrameListInOrder)
{
    auto a = storedFrame(QStringLiteral("A"), CqvRotatedRectD(1, 1, 2, 2, 0));
    auto b = storedFrame(QStringLiteral("B"), CqvRotatedRectD(2, 2, 3, 3, 0));
    auto c = storedFrame(QStringLiteral("C"), CqvRotatedRectD(3, 3, 4, 4, 0));
    {
        CqvXmlFrameSettings document(true, nullptr);
        // The null between the two frames is dropped, so this entry holds A and B. The next call
        // adds a second entry of the same name with C.
        document.addFrameSet(QStringLiteral("Strip"), {a.get(), nullptr, b.get()});
        document.addFrameSet(QStringLiteral("Strip"), {c.get()});
        // Frame settings belong to the other document.
        document.addFrameSetting(QStringLiteral("Strip"), a.get());
        save(document);
    }
    // An entry that does not start with its frame list is passed over.
    QString text = QString::fromUtf8(NqvTestEnv::readFile(CqvXmlFrameSettings::filePath(true)));
    // Inserted before the closing root tag, this makes a third Strip entry whose first child is a
    // Note. It has a frame list, but not in first place.
    text.replace(QStringLiteral("</FrameSet>"), QStringLiteral("<Strip><Note>x</Note><FrameList><ScanFrame></ScanFrame>"
                                                               "</FrameList></Strip></FrameSet>"));
    writeFile(true, text.toUtf8());
    // The listing goes by entry names alone, so the malformed entry still counts here. Its frame
    // does not appear among the elements read below.
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(true), (QStringList {"Strip", "Strip", "Strip"}));

    CqvXmlFrameSettings document(true, nullptr);
    QList<CqvXmlElement*> elements;
    // This gathers the frames of all usable entries with the name, in file order: A and B from the
    // first, C from the second, three in total. Loading a frame setting stops at the first match
    // instead.
    document.readFrameSetElements(QStringLiteral("Strip"), elements);
    const auto copies = owned(elements);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(frameName(*copies[0]), QStringLiteral("A"));
    EXPECT_EQ(frameName(*copies[1]), QStringLiteral("B"));
    EXPECT_EQ(frameName(*copies[2]), QStringLiteral("C"));
    // Without a parent, a copy can be deleted by its holder while the document stays whole.
    EXPECT_EQ(copies[0]->getParentElement(), nullptr);

    // The frame set is no frame setting.
    QList<CqvScanFrame*> frames;
    document.loadFrameSet(QStringLiteral("Strip"), CqvRotatedRectD(), frames);
    EXPECT_TRUE(frames.isEmpty());

    // A cleared flag hands out nothing, and at construction keeps the file unread.
    std::atomic<bool> running {true};
    // The document keeps the pointer and looks at the flag again on later calls, so the flag must
    // outlive it. It is constructed while the flag is still set, and therefore has read the file.
    CqvXmlFrameSettings flagged(true, &running);
    running = false;
    QList<CqvXmlElement*> stopped;
    flagged.readFrameSetElements(QStringLiteral("Strip"), stopped);
    EXPECT_TRUE(stopped.isEmpty());
    flagged.addFrameSet(QStringLiteral("Late"), {a.get()});
    // The three children are the Strip entries read at construction; Late was not added because
    // the flag is cleared by then.
    EXPECT_EQ(flagged.getRoot().getChildren().size(), 3);
    CqvXmlFrameSettings unread(true, &running);
    EXPECT_TRUE(unread.getRoot().getChildren().isEmpty());
}

TEST_F(XmlFrameSettingsTest, ADocumentOfAnotherRootYieldsNothingAndIsWrittenAnewOnAdding)
{
    // The content is well formed and has an entry of the right name, but its root belongs to the
    // other kind of document. The root name alone must make the reader refuse it.
    writeFile(false, "<FrameSet><Portrait><FrameList><ScanFrame></ScanFrame></FrameList></Portrait></FrameSet>");
    EXPECT_TRUE(CqvXmlFrameSettings::frameSettingNames(false).isEmpty());
    CqvXmlFrameSettings document(false, nullptr);
    QList<CqvScanFrame*> frames;
    document.loadFrameSet(QStringLiteral("Portrait"), CqvRotatedRectD(), frames);
    EXPECT_TRUE(frames.isEmpty());
    QList<CqvXmlElement*> elements;
    document.readFrameSetElements(QStringLiteral("Portrait"), elements);
    EXPECT_TRUE(elements.isEmpty());

    // What is added lands where the frame-settings reader looks for it.
    auto frame = storedFrame(QStringLiteral("New"), CqvRotatedRectD(1, 1, 3, 4, 0));
    CqvLogCapture log;
    document.addFrameSetting(QStringLiteral("Landscape"), frame.get());
    // Replacing the foreign root discards what was below it, so this has to be reported, and just
    // once. Portrait is accordingly gone from the names read back after saving.
    EXPECT_EQ(log.lines().filter(QStringLiteral("is written anew")).size(), 1);
    save(document);
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false), QStringList {"Landscape"});

    // A file that is no XML at all reads as no names either.
    writeFile(false, QByteArray("\x01\x02 not xml <"));
    EXPECT_TRUE(CqvXmlFrameSettings::frameSettingNames(false).isEmpty());
}

TEST_F(XmlFrameSettingsTest, NewFramesTakeTheChosenStoredSettingWithTheirOwnNameScannerAndFilm)
{
    // The stored frame has 600 dpi and the calls below pass 300, so the resolution of the result
    // shows which source it came from.
    auto stored = storedFrame(QStringLiteral("Stored"), CqvRotatedRectD(1, 1, 3, 4, 0), 600.0);
    {
        CqvXmlFrameSettings document(false, nullptr);
        document.addFrameSetting(QStringLiteral("My setting"), stored.get());
        save(document);
    }
    // The creating call gets no setting name; it takes it from this option, so the option has to
    // be set first.
    options().setDefaultSettingName(QStringLiteral("My setting"));
    const CqvScanFrameInfo info = colourInfo(CqvScanFrameInfo::kFilmNegative, 0x1A0028);
    std::unique_ptr<CqvScanFrame> frame(
        CqvScanFrame::createFromSettingsFile(300.0, CqvRotatedRectD(0, 0, 2, 1, 0), QStringLiteral("New"), info, true));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getName(), QStringLiteral("New"));
    EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 600.0);
    // The area comes from the call because it has width and height. The stored one is 2 wide and 3
    // high, so a mix-up would show.
    EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(0, 0, 2, 1, 0));
    EXPECT_EQ(frame->getScanFrameInfo().getScannerID(), 0x1A0028);
    EXPECT_EQ(frame->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(frame->getIptc().isEmpty());
    EXPECT_TRUE(frame->getFrameSettingFlag()) << "made from a stored setting";
    // The docks keep the states they were stored with; only the negative conversion, new with
    // the film type, adds its dock.
    const QStringList storedStates = stateNames(*stored);
    const QStringList states = stateNames(*frame);
    // The stored states must form the beginning of the new list, in the same order. Whatever
    // follows them was added for the new film type, and is compared separately.
    EXPECT_EQ(states.mid(0, storedStates.size()), storedStates);
    EXPECT_EQ(states.mid(storedStates.size()), QStringList {"Tonaquist"});

    // Without the flag, while the workflow wizard runs, or for a name that is not stored:
    // the default frame.
    struct Case
    {
        const char* setting;
        bool useFrameSettings;
        bool wizard;
    };
    // Each row breaks one of the three conditions and keeps the other two, so a fallback to 300
    // dpi can be traced to that condition.
    const Case cases[] = {{"My setting", false, false}, {"My setting", true, true}, {"Gone", true, false}};
    for (const Case& c : cases) {
        options().setDefaultSettingName(QString::fromLatin1(c.setting));
        CqvSingleton<CqvRWSOptions>::instance().setActive(c.wizard);
        std::unique_ptr<CqvScanFrame> fresh(CqvScanFrame::createFromSettingsFile(
            300.0, CqvRotatedRectD(0, 0, 2, 1, 0), QStringLiteral("New"), info, c.useFrameSettings));
        EXPECT_DOUBLE_EQ(fresh->getOutResDPI(), 300.0) << c.setting << c.useFrameSettings << c.wizard;
        EXPECT_DOUBLE_EQ(fresh->getFocusInfo().fixedFocusVal, 163.0);
        EXPECT_FALSE(fresh->getFrameSettingFlag());
    }
}

TEST(XmlName, EscapedNamesDecodeBackAndDamagedOnesStayAsTheyAre)
{
    // The list includes the empty name, the bare escape prefix, and x_0020y, which looks as if it
    // held an escape but must come back unchanged.
    for (const char* name : {"a b", "", "_", "_-", "x_0020y", "<>", "1", "Ünïcødé ☃"})
        EXPECT_EQ(NqvXmlName::decode(NqvXmlName::encode(QString::fromUtf8(name))), QString::fromUtf8(name)) << name;
    struct Case
    {
        const char* elementName;
        const char* name;
    };
    // In _-a_0020b the prefix _- marks an escaped name and _0020 is the hexadecimal code 0x20, a
    // space, which gives "a b". With three digits, or with zzzz in their place, there is no valid
    // code and the whole text is returned, prefix included. A name without the prefix is not
    // decoded at all, which is what lets a bare "a b" from an older file through.
    const Case cases[] = {{"Portrait", "Portrait"}, {"_-a_0020b", "a b"}, {"_-a_002", "_-a_002"},
        {"_-a_zzzzb", "_-a_zzzzb"}, {"a b", "a b"}};
    for (const Case& c : cases)
        EXPECT_EQ(NqvXmlName::decode(QString::fromLatin1(c.elementName)), QString::fromUtf8(c.name)) << c.elementName;
}

// A stored setting brings its own sharpening: a new frame made from it is not sharpened
// automatically, even where a new default frame would be.
TEST_F(XmlFrameSettingsTest, AFrameFromAStoredSettingKeepsTheSharpeningItWasStoredWith)
{
    constexpr int kScannerWithPresets = 0x00080064;
    const CqvScanFrameInfo info = colourInfo(CqvScanFrameInfo::kFilmPositive, kScannerWithPresets);
    const QString usm = QStringLiteral("qvUSM");
    // Kept for the last line of the test, because TearDown does not restore this option.
    const bool autoUsm = options().getAutoUSMActivation();
    options().setAutoUSMActivation(true);
    auto stored = makeControlledFrame(info);
    stored->setName(QStringLiteral("Stored"));
    bool changed = false;
    // Being on the black list means the filter is switched off. This is the state that has to
    // survive storing and loading.
    stored->getControl()->addToBlackList(usm, changed);
    // The frame must still qualify for automatic sharpening. Otherwise the filter could stay off
    // below for want of automatic sharpening and not because of the stored state.
    ASSERT_TRUE(stored->filters().getCheckAutoUSM());
    {
        CqvXmlFrameSettings document(false, nullptr);
        document.addFrameSetting(QStringLiteral("Unsharpened"), stored.get());
        save(document);
    }
    options().setDefaultSettingName(QStringLiteral("Unsharpened"));
    std::unique_ptr<CqvScanFrame> frame(
        CqvScanFrame::createFromSettingsFile(300.0, CqvRotatedRectD(0, 0, 2, 1, 0), QStringLiteral("New"), info, true));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->getFrameSettingFlag());
    EXPECT_TRUE(frame->getControl()->isOnBlackList(usm));
    // The loading flag is global, so it must be down again once the frame has been created.
    EXPECT_FALSE(options().getLoadingFromFile());
    // A default frame of that scanner is sharpened.
    std::unique_ptr<CqvScanFrame> fresh(
        CqvScanFrame::createFromSettingsFile(300.0, CqvRotatedRectD(0, 0, 2, 1, 0), QStringLiteral("New"), info, false));
    // The call differs from the one above in its last argument alone. With the same scanner, film
    // and options, the stored setting is thus what keeps sharpening off in the other frame.
    EXPECT_FALSE(fresh->getControl()->isOnBlackList(usm));
    options().setDefaultSettingName(QStringLiteral("Factory Default"));
    options().setAutoUSMActivation(autoUsm);
}
