#pragma once

#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"

#include <QtCore/QStringList>

// Process lists built the way a scan frame builds them, for tests of what is stored or derived
// from them.
namespace NqvTestProcessLists {
inline QStringList controlIdsOf(const CqvProcessList& list)
{
    QStringList ids;
    for (const CqvProcessItem& item : list) ids.append(item.getControlId().toQString());
    return ids;
}

// The filter in its place of the standard order, with "FilterName" and one optional setting.
inline void addFilter(SqvProcessParameters& p, const QString& id, const char* key = nullptr, const char* value = nullptr)
{
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(id),
        NqvProcessList::getInsertBeforeFilterID(id, controlIdsOf(p.processList)), p.processList);
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    if (key) settings.setValue(key, QString(value));
    p.filterList.emplace_back(int(NqvControlId::getFilterClass(id)), settings);
}
} // namespace NqvTestProcessLists
