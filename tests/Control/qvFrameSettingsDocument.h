#pragma once

#include "Base/qvXml.h"
#include "Control/qvFilterList.h"
#include "Control/qvProcessItem.h"
#include "Control/qvProcessList.h"
#include "qvPixelTestFilters.h"

#include <QtCore/QStringList>

// A pipeline of offset test filters (offset `offset`) under the IDs, chained from the input to
// the output; the IDs in `bareIds` get the filter type `bareTypeId` instead.
inline void makeOffsetPipeline(const QStringList& ids, CqvProcessList& list, CqvFilterSettingsList& filters,
    int offset = 1, const QStringList& bareIds = QStringList(), quint32 bareTypeId = 0)
{
    using namespace NqvProcessList;
    registerPixelTestFilters();
    for (const QString& id : ids) {
        insertProcessItem(makeDefaultProcessItem(id), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue("TestOffset", offset);
        settings.setValue(filterNameKey, id);
        filters.emplace_back(int(bareIds.contains(id) ? bareTypeId : CqvOffsetTestFilter::typeId), settings);
    }
}

// One "ScanFrame" of a stored frame setting: that pipeline with the black list given.
inline void addScanFrame(
    CqvXmlElement& setting, const QStringList& ids, const QStringList& blackList, int offset = 1)
{
    CqvXmlElement* frame = setting.addChild("ScanFrame");
    CqvProcessList list;
    CqvFilterSettingsList filters;
    makeOffsetPipeline(ids, list, filters, offset);
    CqvProcessItem::writeFilterList(*frame->addChild("FilterList"), filters);
    CqvXmlElement* black = frame->addChild("FilterBlackList");
    for (const QString& id : blackList) black->addChildWithText("ListItem", CqvQString(id));
    CqvProcessItem::writeProcessList(*frame->addChild("ProcessList"), list);
}

// A frame setting of one "ScanFrame" in a frame-settings document.
inline void addFrameSetting(CqvXml& document, const char* name, const QStringList& ids,
    const QStringList& blackList = QStringList())
{
    if (document.getRoot().getName() != "FrameSettings") document.getRoot().setName("FrameSettings");
    addScanFrame(*document.getRoot().addChild(name), ids, blackList);
}
