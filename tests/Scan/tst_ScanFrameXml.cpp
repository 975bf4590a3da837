#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Jobs/qvSourceInfo.h"
#include "Jobs/qvXmlSession.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameScanType.h"
#include "Control/qvFilterBase.h"
#include "Control/qvProcessItem.h"
#include "qvScanTestSupport.h"
#include "qvTestProcessLists.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvScanTest;

namespace {
struct SqvLists
{
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    QStringList blackList;
};

SqvLists listsOf(const CqvScanFrame& frame)
{
    SqvLists lists;
    frame.getProcessListAndFilters(lists.processes, lists.filters);
    if (const CqvControl* control = frame.getControl()) lists.blackList = control->getBlackList();
    return lists;
}

// A bound frame with an output folder that exists and a few settings away from the defaults.
std::unique_ptr<CqvScanFrame> boundFrame(const QString& folder, const QString& name)
{
    auto frame = makeControlledFrame();
    frame->setDirectory(folder);
    frame->setName(name);
    frame->setOutResDPI(450.0, false);
    frame->setDockScrollPosition(57);
    CqvIptc iptc;
    CqvParameterSet iptcSet;
    iptcSet.setValue("Iptc.Application2.Caption", name + QStringLiteral(" caption"));
    iptc.setFromParameterSet(iptcSet);
    frame->setIptc(iptc);
    // As every frame once it is made or read: its automatic sharpening check is done.
    frame->filters().applyAutoSharpeningToDocks();
    return frame;
}

QStringList childNames(const CqvXmlElement& element)
{
    QStringList names;
    for (const CqvXmlElement* child : element.getChildren()) names << child->getName().toQString();
    return names;
}

// A deep copy of `source`'s children under `target`.
void copyChildren(CqvXmlElement& target, const CqvXmlElement& source)
{
    for (const CqvXmlElement* child : source.getChildren()) {
        CqvXmlElement* copy = target.addChild(child->getName());
        if (child->hasText()) copy->setText(child->getTextValue());
        copyChildren(*copy, *child);
    }
}

// The keys whose values differ, for a readable failure.
QStringList differingKeys(const CqvParameterSet& a, const CqvParameterSet& b)
{
    QStringList keys;
    for (const auto& entry : a) {
        const std::string key = entry.first.toQString().toStdString();
        CqvQString other;
        b.getValue(key, other);
        if (!b.contains(key) || other != entry.second)
            keys << entry.first.toQString() + QLatin1Char('=') + entry.second.toQString() + QLatin1Char('/')
                    + other.toQString();
    }
    return keys;
}

int countOf(const QStringList& list, const QString& item)
{
    return int(list.count(item));
}
} // namespace

TEST(ScanFrameXml, AFrameReadsBackWhatItWrote)
{
    QTemporaryDir folder;
    auto written = boundFrame(folder.path(), QStringLiteral("One"));
    CqvXmlElement element;
    written->saveToXML(&element);

    auto read = makeControlledFrame();
    QSignalSpy colourMode(read.get(), &CqvScanFrame::signalColorModeChanged);
    read->loadFromXML(&element);
    EXPECT_EQ(read->getParameter(), written->getParameter());
    const SqvLists a = listsOf(*written), b = listsOf(*read);
    EXPECT_EQ(b.processes, a.processes);
    EXPECT_EQ(b.filters.size(), a.filters.size());
    EXPECT_EQ(b.blackList, a.blackList);
    EXPECT_EQ(read->getDockScrollPosition(), 57);
    EXPECT_EQ(read->getIptc().toParameterSet(), written->getIptc().toParameterSet());
    // Once for the installed lists, once more after the default filters were completed.
    EXPECT_EQ(colourMode.count(), 2);
    EXPECT_EQ(countOf(stateNames(*read), QStringLiteral("Picture settings")), 1);

    // Written again, the element has the same children.
    CqvXmlElement again;
    read->saveToXML(&again);
    EXPECT_EQ(childNames(again), childNames(element));
}

TEST(ScanFrameXml, ChildrenInAnyOrderUnknownOnesAndMissingOnes)
{
    QTemporaryDir folder;
    auto written = boundFrame(folder.path(), QStringLiteral("Two"));
    CqvXmlElement element;
    written->saveToXML(&element);

    // The same children reversed, with a child of a later version in between.
    CqvXmlElement reversed;
    const QList<CqvXmlElement*> children = element.getChildren();
    for (int i = children.size() - 1; i >= 0; --i) {
        CqvXmlElement* copy = reversed.addChild(children.at(i)->getName());
        if (children.at(i)->hasText()) copy->setText(children.at(i)->getTextValue());
        copyChildren(*copy, *children.at(i));
        if (i == 2) reversed.addChildWithText("FromALaterVersion", "1 ");
    }
    auto read = makeControlledFrame();
    read->loadFromXML(&reversed);
    EXPECT_EQ(read->getParameter(), written->getParameter());
    EXPECT_EQ(listsOf(*read).processes, listsOf(*written).processes);
    EXPECT_EQ(read->getDockScrollPosition(), 57);

    // Only the scan parameters: the bound frame's lists are replaced by its default filters,
    // all switched off (the element's frame had its sharpening check), and the position is 0.
    CqvXmlElement bare;
    copyChildren(*bare.addChild("ScanParameter"), *element.childByName("ScanParameter"));
    auto emptied = makeControlledFrame();
    emptied->setFilterEnabled(true, QStringLiteral("qvGradation"), 0);
    emptied->setDockScrollPosition(9);
    emptied->loadFromXML(&bare);
    const SqvLists defaults = listsOf(*emptied);
    EXPECT_FALSE(defaults.processes.empty());
    for (const CqvProcessItem& item : defaults.processes) {
        const QString id = item.getControlId().toQString();
        // Only a filter that can pass its input through can be switched off.
        if (emptied->hasFilter(id) && emptied->getFilter(id)->supportsBlackList()) EXPECT_TRUE(defaults.blackList.contains(id)) << qPrintable(id);
    }
    EXPECT_EQ(emptied->getDockScrollPosition(), 0);

    emptied->loadFromXML(nullptr); // nothing
    EXPECT_EQ(emptied->getParameter(), written->getParameter());
}

TEST(ScanFrameXml, PictureSettingsStateIsAddedOnceAndAReadOneIsKept)
{
    QTemporaryDir folder;
    auto written = boundFrame(folder.path(), QStringLiteral("Three"));
    CqvXmlElement element;
    written->saveToXML(&element);
    auto read = makeControlledFrame();
    read->loadFromXML(&element);
    const SqvDialogItemState added = read->getDialogState(QStringLiteral("Picture settings"));
    EXPECT_FALSE(added.canBeActivated);
    EXPECT_TRUE(added.expanded);
    EXPECT_FALSE(added.closable);

    // The read frame wrote its state; loading that keeps it and adds no second one.
    CqvXmlElement withState;
    read->saveToXML(&withState);
    auto again = makeControlledFrame();
    again->loadFromXML(&withState);
    EXPECT_EQ(countOf(stateNames(*again), QStringLiteral("Picture settings")), 1);
}

// A job written by the session document reads back into frames equal to the written ones.
TEST(ScanFrameXml, ASessionReloadsEqualFramesAndLists)
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CqvScanFrame>> frames;
    QList<const CqvScanFrame*> written;
    for (const char* name : {"First", "Second", "Third"}) {
        frames.push_back(boundFrame(folder.path(), QString::fromLatin1(name)));
        written << frames.back().get();
    }
    frames[1]->setAreaInches(CqvRotatedRectD(0.5, 0.5, 2.5, 1.5, 15.0));
    frames[1]->scanType().setAutoFocusToCentre(0, false); // inside the new area, which the reset rules would otherwise enforce
    frames[2]->geometry().setRotationState(3);
    frames[2]->geometry().setFlipV(true);
    SqvSourceInfo sourceRecord;
    sourceRecord.path = folder.filePath(QStringLiteral("source.tif"));
    CqvXmlSession session;
    session.writeSession(written, {}, {sourceRecord}, nullptr);
    const CqvQString text = session.toString();

    CqvXmlSession loaded;
    ASSERT_TRUE(loaded.parse(text));
    QList<CqvXmlElement*> elements;
    QList<QImage> thumbnails;
    QList<CqvParameterSet*> iptcSets;
    QList<SqvSourceInfo> sources;
    loaded.readSession(elements, thumbnails, iptcSets, sources);
    ASSERT_EQ(elements.size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto frame = makeControlledFrame();
        frame->loadFromXML(elements.at(i));
        EXPECT_EQ(differingKeys(frame->getParameter(), frames[size_t(i)]->getParameter()), QStringList()) << i;
        const SqvLists a = listsOf(*frames[size_t(i)]), b = listsOf(*frame);
        EXPECT_EQ(b.processes, a.processes) << i;
        EXPECT_EQ(b.blackList, a.blackList) << i;
        ASSERT_EQ(b.filters.size(), a.filters.size()) << i;
        auto ia = a.filters.begin();
        for (auto ib = b.filters.begin(); ib != b.filters.end(); ++ib, ++ia) {
            EXPECT_EQ(ib->first, ia->first) << i;
            EXPECT_EQ(ib->second, ia->second) << i;
        }
    }
    qDeleteAll(elements);
    qDeleteAll(iptcSets);
}

// A stored black list that names a filter the frame no longer has keeps its other entries.
TEST(ScanFrameXml, AnUnknownBlackListedFilterDoesNotCostTheOthers)
{
    QTemporaryDir folder;
    auto written = boundFrame(folder.path(), QStringLiteral("Four"));
    // Black-list a filter the control holds and lets go, whatever the default chain left listed.
    const SqvLists lists = listsOf(*written);
    bool listed = false;
    for (const auto& filter : lists.filters) {
        QString held;
        filter.second.getString("FilterName", held);
        if (lists.blackList.contains(held)) continue;
        listed = written->getControl()->addListToBlackList(QStringList(lists.blackList) << held)
            && written->getControl()->getBlackList().contains(held);
        if (listed) break;
    }
    ASSERT_TRUE(listed);
    const QStringList blackList = listsOf(*written).blackList;
    ASSERT_FALSE(blackList.isEmpty());
    CqvXmlElement element;
    written->saveToXML(&element);

    CqvXmlElement edited;
    for (const CqvXmlElement* child : element.getChildren()) {
        CqvXmlElement* copy = edited.addChild(child->getName());
        if (child->getName() == CqvQString("FilterBlackList"))
            copy->addChildWithText("ListItem", "qvNoSuchFilter");
        if (child->hasText()) copy->setText(child->getTextValue());
        copyChildren(*copy, *child);
    }
    auto read = makeControlledFrame();
    read->loadFromXML(&edited);
    EXPECT_EQ(listsOf(*read).blackList, blackList);
}

// An element of an older chain: a process item without a filter, a default filter missing and
// sharpening switched off while the frame still asks for the automatic sharpening check.
TEST(ScanFrameXml, LoadingDropsOrphanItemsCompletesTheDefaultsAndSharpensOnce)
{
    constexpr int kScannerWithPresets = 0x00080064;
    const CqvScanFrameInfo info = colourInfo(CqvScanFrameInfo::kFilmPositive, kScannerWithPresets);
    const QString usm = QStringLiteral("qvUSM");
    const QString saturation = QStringLiteral("qvSaturation");
    const bool autoUsm = options().getAutoUSMActivation();
    options().setAutoUSMActivation(true);
    QTemporaryDir folder;
    auto written = makeControlledFrame(info);
    written->setDirectory(folder.path());
    CqvControl* writtenControl = written->getControl();
    ASSERT_TRUE(writtenControl->hasFilter(saturation));
    writtenControl->removeFilter(saturation);
    bool changed = false;
    writtenControl->addToBlackList(usm, changed);
    ASSERT_TRUE(written->filters().getCheckAutoUSM());
    CqvXmlElement element;
    written->saveToXML(&element);
    CqvProcessList orphan;
    orphan.push_back(written->getScanFrameInfo().getProcessItem(QStringLiteral("qvOrphan_1")));
    CqvXmlElement orphanList;
    CqvProcessItem::writeProcessList(orphanList, orphan);
    copyChildren(*element.childByName("ProcessList"), orphanList);

    auto read = makeControlledFrame(info);
    QSignalSpy sent(read.get(), &CqvScanFrame::signalParamsToFilter);
    read->loadFromXML(&element);
    CqvControl* control = read->getControl();
    const QStringList ids = NqvTestProcessLists::controlIdsOf(control->getProcessList());
    EXPECT_FALSE(ids.contains(QStringLiteral("qvOrphan_1")));
    // The missing default filter is back, switched off as the file had no settings of it.
    EXPECT_TRUE(control->hasFilter(saturation));
    EXPECT_TRUE(control->isOnBlackList(saturation));
    // Sharpening is switched on for the frame once; its check is done.
    EXPECT_FALSE(control->isOnBlackList(usm));
    EXPECT_FALSE(read->filters().getCheckAutoUSM());
    EXPECT_EQ(stateNames(*read).contains(QStringLiteral("Unsharp Masking")), read->isFilterChangeImage(usm, 0));
    // The options' gamma reached the gamma step.
    bool gammaSent = false;
    for (const QList<QVariant>& arguments : sent) {
        double gamma = 0.0;
        arguments.at(1).value<CqvParameterSet>().getValue("GammaOut", gamma);
        if (arguments.at(0).toString() == QLatin1String("qvGamma") && gamma == options().getGamma()) gammaSent = true;
    }
    EXPECT_TRUE(gammaSent);

    // Written again with the check done, the user's switched-off sharpening stays off.
    bool again = false;
    control->addToBlackList(usm, again);
    CqvXmlElement second;
    read->saveToXML(&second);
    auto reread = makeControlledFrame(info);
    reread->loadFromXML(&second);
    EXPECT_TRUE(reread->getControl()->isOnBlackList(usm));
    options().setAutoUSMActivation(autoUsm);
}

TEST(ScanFrameXml, ThePreviewAreaFormKeepsTheStoredDockStatesAndPutsTheScrollBeforeTheIptc)
{
    QTemporaryDir folder;
    auto frame = boundFrame(folder.path(), QStringLiteral("Docks"));
    // An open dock that is no panel: the session form reads the open docks and finds none, the
    // preview-area form writes what the frame holds.
    QObject notAPanel;
    frame->registerDockWidget(QStringLiteral("Gradation"), &notAPanel);
    auto dialogNames = [](const CqvXmlElement& element) {
        QStringList names;
        const CqvXmlElement* list = element.childByName(CqvQString("FilterDialogList"));
        if (!list) return names;
        for (const CqvXmlElement* item : list->getChildren())
            if (const CqvXmlElement* name = item->childByName(CqvQString("Name")))
                names << name->getTextValue().toQString();
        return names;
    };
    CqvXmlElement session, preview;
    frame->saveToXML(&session);
    frame->saveToPreviewAreaXML(&preview);
    EXPECT_EQ(dialogNames(preview), stateNames(*frame));
    EXPECT_TRUE(dialogNames(preview).contains(QStringLiteral("Picture settings")));
    EXPECT_TRUE(dialogNames(session).isEmpty());
    QStringList sessionOrder = childNames(session);
    sessionOrder.swapItemsAt(sessionOrder.indexOf(QStringLiteral("IPTC")),
        sessionOrder.indexOf(QStringLiteral("VerticalScrollbarPosition")));
    EXPECT_EQ(childNames(preview), sessionOrder);
}
