/*
 * Builds, links and prunes process lists, where each step names the bitmaps it reads and writes,
 * together with the matching list of filter settings. A linked list runs from "InputBitmap00" to
 * "OutputBitmap00", and insertion and range removal repair the names around the changed spot
 * through relinkNeighbours. That hands ordinary pairs to linkProcessItemsDefault and the infrared
 * parts 1, 3 and 4, which share one input, to relinkIQLRGroup. An entry of the settings list is
 * tied to its step by the filter name in its settings, so removals search both lists by that name.
 */
#include "Control/qvProcessList.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterPhase.h"

#include <QtCore/QSet>

#include <iterator>
#include <memory>

namespace {
const char* const iqlrPartBases[] = {NqvControlId::qvIQLRFilter1_, NqvControlId::qvIQLRFilter2_,
    NqvControlId::qvIQLRFilter3_, NqvControlId::qvIQLRFilter4_};

QString idOf(const CqvProcessItem& item)
{
    return item.getControlId().toQString();
}

// Matches any instance number, and part 2 as well, although relinkIQLRGroup looks for parts 1, 3
// and 4.
bool isIqlrPart(const QString& controlId)
{
    for (const char* base : iqlrPartBases) {
        if (controlId.startsWith(QLatin1String(base))) return true;
    }
    return false;
}

// Linking touches just the first name; further names stay as they are. An item without inputs is
// left unchanged.
void setFirstInput(CqvProcessItem& item, const QString& name)
{
    std::list<CqvQString> names = item.getInputImages();
    if (names.empty()) return;
    names.front() = name;
    item.setInputImages(names, false);
}

void setFirstOutput(CqvProcessItem& item, const QString& name)
{
    std::list<CqvQString> names = item.getOutputImages();
    if (names.empty()) return;
    names.front() = name;
    item.setOutputImages(names, false);
}

QString firstOutput(const CqvProcessItem& item)
{
    return item.getOutputImages().empty() ? QString() : item.getOutputImages().front().toQString();
}

QString filterNameOf(const CqvParameterSet& settings)
{
    QString name;
    settings.getString(NqvProcessList::filterNameKey, name);
    return name;
}

CqvProcessList::iterator findExact(const QString& controlId, CqvProcessList& list)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (idOf(*it) == controlId) return it;
    }
    return list.end();
}
} // namespace

QStringList NqvProcessList::getStandardFilterOrder()
{
    using namespace NqvControlId;
    // Only the relative order counts, as getInsertBeforeFilterID takes the next id in use after
    // the new one. Parts 1, 3 and 4 must stay adjacent here, because relinkIQLRGroup links them
    // only when they stand in a row.
    QStringList order {QLatin1String(qvAlignmentDeepstack), QLatin1String(qvDescreening),
        QLatin1String(qvAlignmentIQLR), QLatin1String(qvTonaquist), QLatin1String(qvGamma),
        makeControlId(QLatin1String(qvIQLRFilter1_), 1), makeControlId(QLatin1String(qvIQLRFilter3_), 1),
        makeControlId(QLatin1String(qvIQLRFilter4_), 1), makeControlId(QLatin1String(qvQLR_), 1),
        QLatin1String(qvCMSInToWork), QLatin1String(qvGradMZWR), QLatin1String(qvMzwr),
        QLatin1String(qvGradation), QLatin1String(qvTORM), QLatin1String(qvSaturation)};
    for (int i = 1; i <= 4; ++i) order << makeControlId(QLatin1String(qvScc_), i);
    order << QLatin1String(qvUSM) << QLatin1String(qvPLIX) << QLatin1String(qvCloneTool)
          << QLatin1String(qvCMSWorkToProof) << QLatin1String(qvCMSProofToWork)
          << QLatin1String(qvCMSWorkToMoni) << makeControlId(QLatin1String(qvMarkErrorsIQLR_), 1)
          << makeControlId(QLatin1String(qvMarkErrorsQLR_), 1);
    return order;
}

// Walks the standard order onward from newId to the first id already in use. With qvGamma and
// qvUSM present, a new qvGradation goes before qvUSM; with nothing later in use the end marker
// comes back. Check for "?" before inserting, since findProcessItem resolves an id it cannot find
// to the end of the list.
QString NqvProcessList::getInsertBeforeFilterID(const QString& newId, const QStringList& existingIds)
{
    if (existingIds.contains(newId)) {
        qvDebug(
            "CqvScanFrame::getInsertBeforeFilterID : Error: filter already present in existingFilterIDs.");
        return QStringLiteral("?");
    }
    const QStringList order = getStandardFilterOrder();
    const int position = order.indexOf(newId);
    if (position < 0) return QStringLiteral("?");
    for (int i = position + 1; i < order.size(); ++i) {
        if (existingIds.contains(order[i])) return order[i];
    }
    return QLatin1String(endMarker);
}

QString NqvProcessList::makeOutputName(unsigned index, const QString& controlId)
{
    return controlId + QStringLiteral("_OutputBitmap") + QString::asprintf("%02u", index);
}

QString NqvProcessList::makeFinalOutputName(unsigned index)
{
    return index == 0 ? QStringLiteral("OutputBitmap00") : QStringLiteral("undefined_OutputBitmap");
}

CqvProcessItem NqvProcessList::makeDefaultProcessItem(const QString& controlId)
{
    CqvProcessItem item;
    item.setControlId(controlId);
    // These names are there for linking to overwrite. Both lists need an entry, because
    // linkProcessItemsDefault refuses to link through an empty one.
    item.setInputImages({CqvQString(dummyInputName)}, false);
    item.setOutputImages({CqvQString(makeOutputName(0, controlId))}, false);
    return item;
}

CqvProcessList::iterator NqvProcessList::findProcessItem(const QString& controlId, CqvProcessList& list)
{
    if (controlId == QLatin1String(beginMarker)) return list.begin();
    if (controlId == QLatin1String(endMarker)) return list.end();
    return findExact(controlId, list);
}

bool NqvProcessList::hasProcessItem(const QString& controlId, const CqvProcessList& list)
{
    for (const CqvProcessItem& item : list) {
        if (idOf(item) == controlId) return true;
    }
    return false;
}

// An unknown beforeId resolves to end(), so the item is appended. Duplicate ids are not checked
// here; getInsertBeforeFilterID does that.
bool NqvProcessList::insertProcessItem(
    const CqvProcessItem& item, const QString& beforeId, CqvProcessList& list)
{
    const auto inserted = list.insert(findProcessItem(beforeId, list), item);
    const auto previous = inserted == list.begin() ? inserted : std::prev(inserted);
    relinkNeighbours(previous, inserted, list);
    relinkNeighbours(inserted, std::next(inserted), list);
    return true;
}

// The iterator pair selects the case. The same item twice means the head, which reads
// "InputBitmap00"; next at end() means the tail, which writes "OutputBitmap00"; two different
// items are joined by giving the first output of one to the other as first input. Empty lists are
// ruled out up front, so a refused link changes nothing.
void NqvProcessList::linkProcessItemsDefault(
    CqvProcessList::iterator previous, CqvProcessList::iterator next, CqvProcessList& list)
{
    const auto end = list.end();
    if (previous != end && previous->getOutputImages().empty()) {
        qvDebug("CqvControl::linkProcessItemsDefault : CqvProcessItem has empty output list!");
        return;
    }
    if (next != end && next->getInputImages().empty()) {
        qvDebug("CqvControl::linkProcessItemsDefault : CqvProcessItem has empty input list!");
        return;
    }
    if (previous == next && previous != end) {
        setFirstInput(*previous, QStringLiteral("InputBitmap00"));
    } else if (previous == end) {
        return;
    } else if (next == end) {
        setFirstOutput(*previous, makeFinalOutputName(0));
    } else {
        // A former tail still writes the final name. It gets a name of its own before that is
        // passed on, or two items would write "OutputBitmap00" once the new tail is linked. With
        // the id "Sample" it becomes "Sample_OutputBitmap00".
        if (firstOutput(*previous) == makeFinalOutputName(0))
            setFirstOutput(*previous, makeOutputName(0, idOf(*previous)));
        setFirstInput(*next, firstOutput(*previous));
    }
}

void NqvProcessList::relinkNeighbours(
    CqvProcessList::iterator previous, CqvProcessList::iterator next, CqvProcessList& list)
{
    const bool group = (previous != list.end() && isIqlrPart(idOf(*previous)))
        || (next != list.end() && isIqlrPart(idOf(*next)));
    if (!group) {
        linkProcessItemsDefault(previous, next, list);
        return;
    }
    // Needs the whole group in place. While the parts are inserted one by one this returns false
    // and the code below bridges them; the insert that completes the row sets all their links.
    if (relinkIQLRGroup(1, list)) return;
    // Parts 1, 3 and 4 not in a row: no part repairs the picture, and their outputs are
    // infrared maps, not the picture. The item after them takes the picture of the last item
    // ahead of them that makes one (or the control's input), so the chain still runs.
    if (next == list.end() || isIqlrPart(idOf(*next))) return;
    qvDebug("NqvProcessList::relinkNeighbours : Warning: the infrared parts 1, 3 and 4 do not stand together in the "
            "list: dust and scratches are not removed.");
    auto source = next;
    // In a list of qvGamma, part 1, part 4 and qvUSM, the walk skips both parts and qvUSM reads
    // the output of qvGamma.
    while (source != list.begin()) {
        --source;
        if (!isIqlrPart(idOf(*source)) && !source->getOutputImages().empty()) {
            linkProcessItemsDefault(source, next, list);
            return;
        }
    }
    linkProcessItemsDefault(next, next, list);
}

// Fans one picture out to parts 1, 3 and 4, which all read the output of the item before part 1,
// or the control's input if there is none, and passes on only what part 4 writes. Nothing is
// changed when it returns false.
bool NqvProcessList::relinkIQLRGroup(int instance, CqvProcessList& list)
{
    using namespace NqvControlId;
    const auto part1 = findExact(makeControlId(QLatin1String(qvIQLRFilter1_), instance), list);
    if (part1 == list.end()) return false;
    const auto part3 = std::next(part1);
    if (part3 == list.end() || idOf(*part3) != makeControlId(QLatin1String(qvIQLRFilter3_), instance)) return false;
    const auto part4 = std::next(part3);
    if (part4 == list.end() || idOf(*part4) != makeControlId(QLatin1String(qvIQLRFilter4_), instance)) return false;

    if (part1 == list.begin()) {
        linkProcessItemsDefault(part1, part1, list);
        linkProcessItemsDefault(part3, part3, list);
        linkProcessItemsDefault(part4, part4, list);
    } else {
        const auto previous = std::prev(part1);
        linkProcessItemsDefault(previous, part1, list);
        linkProcessItemsDefault(previous, part3, list);
        linkProcessItemsDefault(previous, part4, list);
    }
    linkProcessItemsDefault(part4, std::next(part4), list);
    return true;
}

void NqvProcessList::relinkProcessList(CqvProcessList& list)
{
    if (list.empty()) return;
    relinkNeighbours(list.begin(), list.begin(), list);
    // Runs between the head and tail links. A lone ordinary item skips it and ends up reading
    // "InputBitmap00" and writing "OutputBitmap00".
    for (auto it = list.begin(); std::next(it) != list.end(); ++it) relinkNeighbours(it, std::next(it), list);
    relinkNeighbours(std::prev(list.end()), list.end(), list);
}

// Erases both ends and whatever stands between, then closes the gap. An unknown firstId does
// nothing; a last item that resolves to end(), as the end marker does, takes the rest of the list.
void NqvProcessList::removeProcessItemRange(
    const QString& firstId, const QString& lastId, CqvProcessList& list)
{
    const auto first = findProcessItem(firstId, list);
    if (first == list.end()) return;
    const auto last = firstId == lastId ? first : findProcessItem(lastId, list);
    // The last item must not stand before the first, or the range would run past the end.
    if (last != list.end()) {
        bool reachable = false;
        for (auto it = first; it != list.end() && !reachable; ++it) reachable = it == last;
        if (!reachable) return;
    }
    // Recorded before the erase, because first is invalid afterwards. In a std::list the iterators
    // to remaining items stay valid, but for a removed head previous is first itself, so that case
    // is relinked through after alone.
    const bool wasFirst = first == list.begin();
    const auto previous = wasFirst ? first : std::prev(first);
    const auto after = last == list.end() ? list.end() : std::next(last);

    if (wasFirst && after == list.end()) {
        list.clear();
        return;
    }
    list.erase(first, after);
    if (wasFirst)
        relinkNeighbours(after, after, list);
    else
        relinkNeighbours(previous, after, list);
}

// Lists the ids that are removed together, including the error marker of the same instance. The id
// of a marker itself is not expanded and gives a group of one.
QStringList NqvProcessList::getFilterGroup(const QString& controlId)
{
    using namespace NqvControlId;
    const int instance = getControlIdIndex(controlId);
    if (isIqlrPart(controlId)) {
        QStringList group;
        for (const char* base : iqlrPartBases) group << makeControlId(QLatin1String(base), instance);
        group << makeControlId(QLatin1String(qvMarkErrorsIQLR_), instance);
        return group;
    }
    if (controlId.startsWith(QLatin1String(qvQLR_)))
        return {controlId, makeControlId(QLatin1String(qvMarkErrorsQLR_), instance)};
    return {controlId};
}

void NqvProcessList::removeFilterGroupFromProcessList(const QString& controlId, CqvProcessList& list)
{
    using namespace NqvControlId;
    const int instance = getControlIdIndex(controlId);
    // The range also takes whatever stands between parts 1 and 4. The marker needs a second call
    // because it can stand far behind them, as it does in the standard order.
    if (isIqlrPart(controlId)) {
        removeProcessItemRange(makeControlId(QLatin1String(qvIQLRFilter1_), instance),
            makeControlId(QLatin1String(qvIQLRFilter4_), instance), list);
        const QString mark = makeControlId(QLatin1String(qvMarkErrorsIQLR_), instance);
        removeProcessItemRange(mark, mark, list);
    } else if (controlId.startsWith(QLatin1String(qvQLR_))) {
        removeProcessItemRange(controlId, controlId, list);
        const QString mark = makeControlId(QLatin1String(qvMarkErrorsQLR_), instance);
        removeProcessItemRange(mark, mark, list);
    } else {
        removeProcessItemRange(controlId, controlId, list);
    }
}

void NqvProcessList::removeFilterGroupFromFilterList(const QString& controlId, CqvFilterSettingsList& filters)
{
    const QStringList group = getFilterGroup(controlId);
    // Entries are matched by the name in their settings, not by type id, so several instances of
    // one type stay apart.
    filters.remove_if([&group](const std::pair<int, CqvParameterSet>& entry) {
        return group.contains(filterNameOf(entry.second));
    });
}

void NqvProcessList::removeFilterGroup(
    const QString& controlId, CqvProcessList& list, CqvFilterSettingsList& filters)
{
    removeFilterGroupFromProcessList(controlId, list);
    removeFilterGroupFromFilterList(controlId, filters);
}

void NqvProcessList::removeFiltersByPrefix(
    const QString& prefix, CqvProcessList& list, CqvFilterSettingsList& filters)
{
    // A removal can erase more than the item found, so the scan starts over each time, with the id
    // copied out first. Each pass shortens the list, which ends the loop.
    for (;;) {
        auto it = list.begin();
        while (it != list.end() && !idOf(*it).startsWith(prefix)) ++it;
        if (it == list.end()) break;
        const QString id = idOf(*it);
        const size_t before = list.size();
        removeFilterGroupFromProcessList(id, list);
        // A group range whose first part is missing removes nothing; the item itself still goes.
        if (list.size() == before) removeProcessItemRange(id, id, list);
    }
    // The settings get a pass of their own, as they can hold entries without a matching item.
    // Erasing the found entry first makes each pass shorten the list.
    for (;;) {
        auto it = filters.begin();
        while (it != filters.end() && !filterNameOf(it->second).startsWith(prefix)) ++it;
        if (it == filters.end()) break;
        const QString id = filterNameOf(it->second);
        filters.erase(it);
        removeFilterGroupFromFilterList(id, filters);
    }
}

void NqvProcessList::removeDetailFilters(
    CqvProcessList& list, CqvFilterSettingsList& filters, bool withCloneTool, bool withSharpening)
{
    using namespace NqvControlId;
    if (withSharpening) removeFilterGroup(QLatin1String(qvUSM), list, filters);
    // These go by exact id; the loop below goes by prefix and so catches every instance number.
    for (const char* id : {qvPLIX, qvAlignmentDeepstack, qvAlignmentIQLR})
        removeFilterGroup(QLatin1String(id), list, filters);
    for (const char* prefix :
        {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_, qvQLR_, qvDescreening})
        removeFiltersByPrefix(QLatin1String(prefix), list, filters);
    if (withCloneTool) removeFilterGroup(QLatin1String(qvCloneTool), list, filters);
}

// Removes the item and everything behind it from both lists. findExact is used so that the begin
// and end markers are not resolved to positions. The remaining items keep their bitmap names, as
// nothing is relinked here.
void NqvProcessList::truncateProcessLists(
    const QString& controlId, CqvProcessList& list, CqvFilterSettingsList& filters)
{
    const auto first = findExact(controlId, list);
    if (first == list.end()) return;
    QSet<QString> removed;
    for (auto it = first; it != list.end(); ++it) removed.insert(idOf(*it));
    list.erase(first, list.end());
    filters.remove_if([&removed](const std::pair<int, CqvParameterSet>& entry) {
        return removed.contains(filterNameOf(entry.second));
    });
}

CqvParameterSet NqvProcessList::getFilterSettingsFromList(
    const QString& controlId, const CqvFilterSettingsList& filters)
{
    for (const auto& entry : filters) {
        if (filterNameOf(entry.second) == controlId) return entry.second;
    }
    return {};
}

bool NqvProcessList::setFilterSettingsInList(
    const QString& controlId, CqvFilterSettingsList& filters, const CqvParameterSet& settings)
{
    for (auto& entry : filters) {
        if (filterNameOf(entry.second) == controlId) {
            // Replaces the whole set but keeps the type id. The new settings must carry the same
            // filterNameKey value, or later lookups by controlId miss the entry.
            entry.second = settings;
            return true;
        }
    }
    return false;
}

// The caller owns the returned filter and has to delete it. The first entry with the name decides:
// if its filter cannot be created or refuses the settings, nullptr comes back and no later entry
// is tried.
CqvFilterBase* NqvProcessList::createFilterFromList(
    const QString& controlId, const CqvFilterSettingsList& filters)
{
    for (const auto& entry : filters) {
        if (filterNameOf(entry.second) != controlId) continue;
        // The stored int carries the bits of an unsigned code, and the cast restores it: -1
        // becomes 4294967295.
        CqvFilterBase* filter
            = CqvSingleton<CqvFilterList>::instance().createFilter(quint32(entry.first), controlId, nullptr);
        if (!filter) return nullptr;
        if (!NqvFilterPhase::setParameter(*filter, entry.second)) {
            delete filter;
            return nullptr;
        }
        return filter;
    }
    return nullptr;
}

bool NqvProcessList::isMultiInputFilter(const QString& controlId)
{
    using namespace NqvControlId;
    if (controlId == QLatin1String(qvAlignmentDeepstack) || controlId == QLatin1String(qvAlignmentIQLR))
        return true;
    for (const char* prefix :
        {qvIQLRFilter1_, qvIQLRFilter3_, qvIQLRFilter4_, qvMarkErrorsIQLR_, qvMarkErrorsQLR_, qvQLR_}) {
        if (controlId.startsWith(QLatin1String(prefix))) return true;
    }
    return false;
}

bool NqvProcessList::isColourBaseFilter(const QString& controlId)
{
    using namespace NqvControlId;
    for (const char* id : {qvGamma, qvCMSInToWork, qvCMSWorkToMoni, qvTonaquist}) {
        if (controlId == QLatin1String(id)) return true;
    }
    return false;
}

// Asks a temporary filter, which the unique_ptr deletes. An id whose filter cannot be created
// counts as not applying.
bool NqvProcessList::filterAppliesToThumbnails(const QString& controlId)
{
    const quint32 typeId = NqvControlId::getFilterClass(controlId);
    std::unique_ptr<CqvFilterBase> filter(
        CqvSingleton<CqvFilterList>::instance().createFilter(typeId, controlId, nullptr));
    return filter && filter->appliesToThumbnails();
}

bool NqvProcessList::haveUniqueBitmapNames(const CqvProcessList& list)
{
    // Inputs and outputs are kept apart because a linked name normally occurs twice, as the output
    // of one item and the input of the next. A linked infrared group fails the test, since its
    // three parts read the same picture.
    QSet<QString> inputs;
    QSet<QString> outputs;
    for (const CqvProcessItem& item : list) {
        for (const CqvQString& name : item.getInputImages()) {
            if (inputs.contains(name.toQString())) return false;
            inputs.insert(name.toQString());
        }
        for (const CqvQString& name : item.getOutputImages()) {
            if (outputs.contains(name.toQString())) return false;
            outputs.insert(name.toQString());
        }
    }
    return true;
}

// Follows the first names through the list. Two items pass if the first reads "InputBitmap00" and
// writes "Sample_OutputBitmap00", and the second reads that and writes "OutputBitmap00". A linked
// infrared group fails, because part 3 reads what part 1 read, not what part 1 wrote.
bool NqvProcessList::isSingleChain(const CqvProcessList& list)
{
    if (list.empty()) return true;
    QString current = QStringLiteral("InputBitmap00");
    for (const CqvProcessItem& item : list) {
        if (item.getInputImages().empty() || item.getOutputImages().empty()) return false;
        if (item.getInputImages().front().toQString() != current) return false;
        current = item.getOutputImages().front().toQString();
    }
    return current == makeFinalOutputName(0);
}
