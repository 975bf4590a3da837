/*
 * Adds steps to a processing chain, which has two parts: an ordered process list and a filter list
 * with settings. addStep fills each part on its own and skips one that already holds the filter,
 * so repeating a call adds no duplicate.
 */
#include "Kelvara/qvHotFolderChain.h"

#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"

namespace NqvHotFolderChain {
QStringList controlIds(const SqvProcessParameters& parameters)
{
    QStringList ids;
    for (const CqvProcessItem& item : parameters.processList) ids.append(item.getControlId().toQString());
    return ids;
}

void addStep(SqvProcessParameters& p, const char* controlId, const QString& before, const CqvParameterSet& settings)
{
    const QString id = QString::fromLatin1(controlId);
    const QString place = before.isEmpty() ? NqvProcessList::getInsertBeforeFilterID(id, controlIds(p)) : before;
    // The answer ? leaves the process list alone, yet the filter list below is still filled.
    if (place != QLatin1String("?") && !NqvProcessList::hasProcessItem(id, p.processList))
        NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(id), place, p.processList);
    for (const auto& entry : p.filterList) {
        QString name;
        entry.second.getString(NqvProcessList::filterNameKey, name);
        // A filter already listed keeps its settings, and the ones passed in are dropped.
        if (name == id) return;
    }
    CqvParameterSet named = settings;
    named.setValue(NqvProcessList::filterNameKey, id);
    p.filterList.emplace_back(int(NqvControlId::getFilterClass(id)), named);
}

void addStep(SqvProcessParameters& p, const char* controlId, const QString& before)
{
    addStep(p, controlId, before, CqvParameterSet());
}
} // namespace NqvHotFolderChain
