// The control's own process list, its filters and its black list.
#include "Control/qvControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterPhase.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace {
QString idOf(const CqvProcessItem& item)
{
    return item.getControlId().toQString();
}

// Parts that join the black list only with their main filter.
bool isDependentPart(const QString& id)
{
    using namespace NqvControlId;
    return id.startsWith(QLatin1String(qvMarkErrorsQLR_)) || id.startsWith(QLatin1String(qvIQLRFilter3_))
        || id.startsWith(QLatin1String(qvIQLRFilter4_)) || id.startsWith(QLatin1String(qvMarkErrorsIQLR_))
        || id == QLatin1String(qvAlignmentIQLR);
}
} // namespace

// True unless the code can rule a change out: an input already handed over or an empty process
// list counts as a possible change. Otherwise some item must write an output under the input's own
// name.
bool CqvControl::runMayChangeInput() const
{
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    if (m_inputHandedOver || m_processList.empty()) return true;
    const CqvQString input(inputName);
    for (const CqvProcessItem& item : m_processList)
        for (const CqvQString& name : item.getOutputImages())
            if (name == input) return true;
    return false;
}

// Swaps the list and the filters under both locks, so nobody holding either lock sees the new list
// beside the old filters. The next rows belong to the old filters and go with them.
void CqvControl::setProcessListAndFilters(const CqvProcessList& list, const CqvFilterSettingsList& filters)
{
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    m_filters.clear();
    m_nextRows.clear();
    m_processList = list;
    m_lastRunOk = false;
    int i = 0;
    for (const auto& entry : filters) {
        // The counter advances for every entry, named or not, so a default name shows the entry's
        // position: if only the third entry lacks the name key, its filter becomes Filter02.
        QString name = QString::asprintf("Filter%02d", i++);
        if (entry.second.contains(NqvProcessList::filterNameKey))
            entry.second.getString(NqvProcessList::filterNameKey, name);
        CqvFilterBase* filter
            = CqvSingleton<CqvFilterList>::instance().createFilter(quint32(entry.first), name, &m_cancelled);
        if (!filter) {
            qvDebug("CqvControl::setProcessListAndFilters : Error: Could not create filter!");
            continue;
        }
        NqvFilterPhase::setParameter(*filter, entry.second);
        m_filters.set(name, filter, true);
    }
}

// With leaveOut, black-listed filters and both kinds of error marking are missing from the copies,
// each along with its group in the list. keepMonitorStep spares qvCMSWorkToMoni from that. The
// control's own list and filters stay as they are.
void CqvControl::getProcessListAndFilters(CqvProcessList& list, CqvFilterSettingsList& filters, bool leaveOut,
    bool notAllowProcessing, bool keepMonitorStep)
{
    QMutexLocker filterLock(&m_filterLock);
    list = m_processList;
    filters.clear();
    for (const CqvQString& name : m_filters.getNames()) {
        const QString id = name.toQString();
        if (leaveOut && !(keepMonitorStep && id == QLatin1String(NqvControlId::qvCMSWorkToMoni))
            && (isOnBlackList(id) || id.startsWith(QLatin1String(NqvControlId::qvMarkErrorsIQLR_))
                || id.startsWith(QLatin1String(NqvControlId::qvMarkErrorsQLR_)))) {
            NqvProcessList::removeFilterGroupFromProcessList(id, list);
            continue;
        }
        CqvFilterBase* filter = m_filters.get(name);
        if (!filter) continue;
        CqvParameterSet settings;
        // The key is in the set only while the filter writes its parameters, and is removed
        // afterwards so that it does not end up in the returned settings.
        if (notAllowProcessing) settings.setValue("notAllowProcessing", true);
        filter->getParameter(settings);
        if (notAllowProcessing) settings.remove("notAllowProcessing");
        settings.setValue(NqvProcessList::filterNameKey, id);
        filters.emplace_back(int(filter->getTypeId()), settings);
    }
}

void CqvControl::insertFilter(
    const CqvProcessItem& item, quint32 typeId, const QString& beforeId, const CqvParameterSet& settings)
{
    const QString id = idOf(item);
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    // An ID that already has a filter keeps its place and only gets the settings; typeId and
    // beforeId are then ignored. setFilterParameter takes both locks again, which works because
    // they are recursive.
    if (m_filters.get(id)) {
        setFilterParameter(id, settings);
        return;
    }
    NqvProcessList::insertProcessItem(item, beforeId, m_processList);
    m_lastRunOk = false;
    CqvFilterBase* filter = CqvSingleton<CqvFilterList>::instance().createFilter(typeId, id, &m_cancelled);
    if (!filter) {
        qvDebug("CqvControl::insertFilter : Error: Could not create filter!");
        return;
    }
    CqvParameterSet named = settings;
    named.setValue(NqvProcessList::filterNameKey, id);
    NqvFilterPhase::setParameter(*filter, named);
    m_filters.set(id, filter, true);
}

void CqvControl::removeFilter(const QString& controlId)
{
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    if (!m_filters.get(controlId)) return;
    // The followers are noted before the removal, because their position cannot be told once the
    // item is gone. With items A, B, C and controlId B, only C is noted, since adding comes before
    // the test.
    QStringList later;
    bool found = false;
    for (const CqvProcessItem& item : m_processList) {
        if (found) later << idOf(item);
        found = found || idOf(item) == controlId;
    }
    m_filters.remove(controlId);
    removeNextRow(controlId);
    NqvProcessList::removeFilterGroupFromProcessList(controlId, m_processList);
    bool changed = false;
    removeFromBlackList(controlId, changed);
    for (const QString& id : later) {
        const auto it = NqvProcessList::findProcessItem(id, m_processList);
        // Noted items may have left with the group, so each is looked up again and must match
        // exactly. The first one left that has outputs loses its first output bitmap; the search
        // then ends.
        if (it == m_processList.end() || idOf(*it) != id || it->getOutputImages().empty()) continue;
        m_bitmaps.remove(it->getOutputImages().front());
        break;
    }
    m_lastRunOk = false;
}

void CqvControl::setFilterParameter(const QString& controlId, const CqvParameterSet& settings)
{
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter) return;
    NqvFilterPhase::setParameter(*filter, settings);
    removeNextRow(controlId);
}

void CqvControl::editFilter(const std::function<void()>& edit)
{
    // Only the filter lock is held during the edit. An edit that goes on to take the bitmap lock
    // would reverse the order of bitmap, then filter, and could deadlock with a run.
    editUnderRunLock(m_filterLock, edit);
}

void CqvControl::editBitmaps(const std::function<void()>& edit)
{
    editUnderRunLock(m_bitmapLock, edit);
}

// If a run keeps the lock for another 50 ms, the first try fails after 20 ms and sets both flags.
// The second failure, at about 40 ms, finds m_cancelled already set and changes nothing; the third
// try gets the lock.
void CqvControl::editUnderRunLock(QRecursiveMutex& lock, const std::function<void()>& edit)
{
    // A short wait covers the brief holders of the lock (questions, list changes); while a run
    // holds it, stop it and wait for it to reach its end. The run was not refused: its owner
    // hears that it was only interrupted, unless a stop was asked for first.
    while (!lock.try_lock_for(std::chrono::milliseconds(20)))
        if (m_running.load() && !m_cancelled.exchange(true)) m_interruptedForEdit.store(true);
    // The lock is already held; adopt_lock only hands over its release, so it is freed even when
    // the edit throws.
    std::unique_lock<QRecursiveMutex> held(lock, std::adopt_lock);
    // The lock already orders the edit after the run. The run flag, cleared after a run's last
    // phase, shows that order to ThreadSanitizer too, which cannot see into a Qt that was not
    // built for it.
    static_cast<void>(m_running.load(std::memory_order_acquire));
    edit();
}

// For an unknown ID it returns true and leaves changesImage untouched, so the caller has to set
// that variable beforehand.
bool CqvControl::setFilterActive(bool active, const QString& controlId, int level, bool& changesImage)
{
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter) return true;
    return filter->setFilterActive(active, level, changesImage);
}

void CqvControl::relinkProcessList()
{
    QMutexLocker filterLock(&m_filterLock);
    NqvProcessList::relinkProcessList(m_processList);
}

void CqvControl::setItemInputs(const CqvProcessItem& item)
{
    QMutexLocker filterLock(&m_filterLock);
    for (CqvProcessItem& own : m_processList) {
        // The given ID counts as a prefix and the first match in list order wins: "ab" would hit
        // an own item "ab1" as well as "ab". Without a match nothing changes.
        if (idOf(own).startsWith(idOf(item))) {
            own.setInputImages(item.getInputImages(), false);
            return;
        }
    }
}

QStringList CqvControl::getFilterIDs() const
{
    QMutexLocker filterLock(&m_filterLock);
    QStringList ids;
    for (const CqvQString& name : m_filters.getNames()) ids << name.toQString();
    return ids;
}

CqvProcessList CqvControl::getProcessList() const
{
    QMutexLocker filterLock(&m_filterLock);
    return m_processList;
}

// Takes no lock and returns the control's own filter, not a copy. Do not keep the pointer across
// setProcessListAndFilters, compactProcessList or removeFilter, which drop filters.
CqvFilterBase* CqvControl::getFilter(const QString& controlId) const
{
    return m_filters.get(controlId);
}

// Drops the entries whose filter is inactive with its settings. Each entry is tried on a temporary
// filter, which needs no cancel flag because it is not run.
void CqvControl::shrinkProcessListAndFilters(
    CqvProcessList& list, CqvFilterSettingsList& filters, bool postProcessing)
{
    for (auto it = filters.begin(); it != filters.end();) {
        QString id;
        it->second.getString(NqvProcessList::filterNameKey, id);
        if (id.isEmpty()) qvDebug("CqvControl::shrinkProcessListAndFilters() Empty filter-id.");
        std::unique_ptr<CqvFilterBase> filter(
            CqvSingleton<CqvFilterList>::instance().createFilter(quint32(it->first), id, nullptr));
        if (!filter) {
            // An entry whose filter cannot be made stays as it is.
            ++it;
            continue;
        }
        CqvParameterSet mode;
        mode.setValue("PostProcessingMode", postProcessing);
        const bool set = NqvFilterPhase::setParameter(*filter, it->second)
            && NqvFilterPhase::setParameter(*filter, mode);
        if (set && !filter->isActive()) {
            // A removal can invalidate the iterator, so the scan starts over. It does so only if
            // the count changed; otherwise an entry that stays in the list would be visited
            // forever.
            const size_t before = filters.size();
            NqvProcessList::removeFilterGroup(id, list, filters);
            if (filters.size() != before) {
                it = filters.begin();
                continue;
            }
        }
        ++it;
    }
}

// Rebuilds the control from a reduced copy: black-listed and marking filters go first, then
// inactive ones, and what remains is prepared for in-place work. The filters are created anew, so
// only their settings carry over.
void CqvControl::compactProcessList()
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    getProcessListAndFilters(list, filters, true, false, false);
    shrinkProcessListAndFilters(list, filters, m_postProcessingMode);
    prepareForInPlaceFiltering(list, filters, false);
    setProcessListAndFilters(list, filters);
}

QString CqvControl::dumpProcessList() const
{
    QMutexLocker filterLock(&m_filterLock);
    QString text = QStringLiteral("* * * Process list dump * * * START\n");
    for (const CqvProcessItem& item : m_processList) {
        text += QStringLiteral("Filter: ") + idOf(item) + QLatin1Char('\n');
        text += QStringLiteral("Input :");
        for (const CqvQString& name : item.getInputImages()) text += QLatin1Char(' ') + name.toQString();
        text += QStringLiteral("\nOutput:");
        for (const CqvQString& name : item.getOutputImages()) text += QLatin1Char(' ') + name.toQString();
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("* * * Process list dump * * * END\n");
    return text;
}

void CqvControl::logProcessList() const
{
    qvDebug(dumpProcessList());
}

// ---- black list ----

namespace {
// Black-list changes touch bitmaps (outputs of items that leave the list, next rows) and
// filters, so they take the control's three locks in the order a run takes them: bitmap,
// filter, black list. Taking the bitmap lock under the black-list lock could deadlock with the
// start of a run.
class CqvBlackListLocks
{
public:
    CqvBlackListLocks(QRecursiveMutex& bitmaps, QRecursiveMutex& filters, QRecursiveMutex& blackList)
        : m_bitmaps(&bitmaps), m_filters(&filters), m_blackList(&blackList)
    { }

private:
    // Members are locked in the order of their declaration, whatever the initialiser list says,
    // and unlocked in reverse. Rearranging these three lines would change the lock order.
    QMutexLocker m_bitmaps;
    QMutexLocker m_filters;
    QMutexLocker m_blackList;
};
} // namespace

// An ID without a filter counts as not listed, even if m_blackList holds it. The methods that
// change the list therefore search m_blackList directly instead of calling this.
bool CqvControl::isOnBlackList(const QString& controlId) const
{
    if (!m_filters.get(controlId)) {
        qvDebug(
            "CqvControl::isOnBlackList: Warning: Filter with given filter control ID \"%s\" was not found in "
            "control.",
            controlId.toLatin1().constData());
        return false;
    }
    return std::find(m_blackList.begin(), m_blackList.end(), controlId) != m_blackList.end();
}

// Walks back from the last item with this ID to the nearest filter that is not listed, and marks
// that one for a new computation. With items A, B, C and both B and C listed, a call for C marks
// A. If none is found, the input counts as changed.
void CqvControl::markEarlierFilterChanged(const QString& controlId)
{
    auto it = std::find_if(m_processList.rbegin(), m_processList.rend(),
        [&controlId](const CqvProcessItem& item) { return idOf(item) == controlId; });
    for (; it != m_processList.rend(); ++it) {
        const QString id = idOf(*it);
        if (std::find(m_blackList.begin(), m_blackList.end(), id) != m_blackList.end()) continue;
        if (CqvFilterBase* filter = m_filters.get(id)) {
            filter->setChanged(true);
            return;
        }
    }
    m_inputChanged = true;
}

// The return value tells whether the ID was accepted, changed whether it was new: an ID already
// listed gives true with changed false. QLR and iQLR main filters bring their partners along and
// are not asked for supportsBlackList.
bool CqvControl::addToBlackList(const QString& controlId, bool& changed)
{
    using namespace NqvControlId;
    CqvBlackListLocks locks(m_bitmapLock, m_filterLock, m_blackListLock);
    changed = false;
    auto listed = [this](const QString& id) {
        return std::find(m_blackList.begin(), m_blackList.end(), id) != m_blackList.end();
    };
    auto join = [&](const QString& id) {
        if (listed(id)) return;
        m_blackList.push_back(id);
        removeNextRow(id);
    };
    if (listed(controlId)) return true;
    CqvFilterBase* filter = m_filters.get(controlId);
    if (!filter) return false;
    const int instance = getControlIdIndex(controlId);
    if (controlId.startsWith(QLatin1String(qvQLR_))) {
        const QString mark = makeControlId(QLatin1String(qvMarkErrorsQLR_), instance);
        if (!m_filters.get(mark)) {
            qvDebug("CqvControl::addToBlackList : Error: Mark filter is not in process list (wanted to add "
                    "QLR to "
                    "black list)!");
            return false;
        }
        join(mark);
    } else if (controlId.startsWith(QLatin1String(qvIQLRFilter1_))) {
        const QStringList partners {QLatin1String(qvAlignmentIQLR),
            makeControlId(QLatin1String(qvIQLRFilter3_), instance),
            makeControlId(QLatin1String(qvIQLRFilter4_), instance),
            makeControlId(QLatin1String(qvMarkErrorsIQLR_), instance)};
        // All partners are checked before the first one joins, so a missing partner cannot leave
        // half of the group on the list.
        for (const QString& partner : partners) {
            if (!m_filters.get(partner)) {
                qvDebug("CqvControl::addToBlackList : Error: One of the other iQLR and/or mark errors filter "
                        "is not "
                        "in process list (wanted to add iQLR to black list)!");
                return false;
            }
        }
        // Only instance 1 exists, so the shared alignment always joins with it.
        for (const QString& partner : partners) join(partner);
    } else if (!isDependentPart(controlId) && !filter->supportsBlackList()) {
        qvDebug("CqvControl::addToBlackList : Error: Filter with ID \"%s\" does not support black list!",
            filter->getControlId().toLatin1().constData());
        return false;
    }
    if (!isDependentPart(controlId)) {
        // The ID must be listed before markEarlierFilterChanged runs; otherwise that search would
        // stop at this filter instead of an earlier one.
        m_blackList.push_back(controlId);
        markEarlierFilterChanged(controlId);
        removeNextRow(controlId);
    }
    changed = true;
    return true;
}

bool CqvControl::addListToBlackList(const QStringList& controlIds)
{
    CqvBlackListLocks locks(m_bitmapLock, m_filterLock, m_blackListLock);
    // The new list replaces the old one. Adding stops at the first refusal: of three IDs with the
    // second refused, the first stays listed and the third is not tried. An empty list only
    // clears.
    clearBlackList();
    bool changed = false;
    for (const QString& id : controlIds) {
        if (!addToBlackList(id, changed)) return false;
    }
    return true;
}

void CqvControl::takeOffBlackList(const QString& controlId)
{
    const auto it = std::find(m_blackList.begin(), m_blackList.end(), controlId);
    if (it == m_blackList.end()) return;
    removeNextRow(QLatin1String(NqvControlId::qvAlignmentIQLR));
    for (const CqvProcessItem& item : m_processList) {
        if (idOf(item) != controlId) continue;
        for (const CqvQString& name : item.getOutputImages()) m_bitmaps.remove(name);
    }
    m_blackList.erase(it);
}

void CqvControl::removeFromBlackList(const QString& controlId, bool& changed)
{
    using namespace NqvControlId;
    CqvBlackListLocks locks(m_bitmapLock, m_filterLock, m_blackListLock);
    changed = false;
    // The parts are taken off before the main ID is looked up, so they leave even if the main
    // filter is not listed. The changed result speaks only of the given ID.
    if (controlId.startsWith(QLatin1String(qvIQLRFilter1_))) {
        const int instance = getControlIdIndex(controlId);
        takeOffBlackList(QLatin1String(qvAlignmentIQLR));
        takeOffBlackList(makeControlId(QLatin1String(qvIQLRFilter3_), instance));
        takeOffBlackList(makeControlId(QLatin1String(qvIQLRFilter4_), instance));
    }
    if (std::find(m_blackList.begin(), m_blackList.end(), controlId) == m_blackList.end()) return;
    takeOffBlackList(controlId);
    changed = true;
    // The filter can be missing here: removeFilter drops it before it calls this method.
    if (CqvFilterBase* filter = m_filters.get(controlId)) filter->setChanged(true);
}

void CqvControl::clearBlackList()
{
    CqvBlackListLocks locks(m_bitmapLock, m_filterLock, m_blackListLock);
    bool changed = false;
    while (!m_blackList.empty()) {
        // This must be a copy, because removeFromBlackList still uses its argument after the list
        // entry has been erased.
        const QString first = m_blackList.front();
        removeFromBlackList(first, changed);
        // An ID that removeFromBlackList keeps (none today) must not stop the loop.
        if (!m_blackList.empty() && m_blackList.front() == first) m_blackList.pop_front();
    }
}

QStringList CqvControl::getBlackList() const
{
    QMutexLocker lock(&m_blackListLock);
    return QStringList(m_blackList.begin(), m_blackList.end());
}
