#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvProcessList.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtCore/QStringList>

class CqvQString;
class CqvScanFrame;

// The frame information as every frame embeds it: from the scan type and the colour-management
// options it builds the frame's default filter set (the IDs that apply, the process list, the
// filter list with each filter's default parameters). The frame it belongs to is not owned; it
// may be null for a factory that only answers questions about a scan type.
class CqvProcessAndFilterListFactory : public CqvScanFrameInfo
{
public:
    CqvProcessAndFilterListFactory(const CqvScanFrameInfo& info, CqvScanFrame* frame)
        : CqvScanFrameInfo(info), mFrame(frame)
    { }
    CqvProcessAndFilterListFactory(const CqvProcessAndFilterListFactory&) = default;
    CqvProcessAndFilterListFactory& operator=(const CqvProcessAndFilterListFactory&) = default;
    ~CqvProcessAndFilterListFactory() override;

    // Takes the scan-type fields of `info`, keeping the back pointer.
    void assignInfo(const CqvScanFrameInfo& info) { CqvScanFrameInfo::operator=(info); }

    QStringList getDefaultFilterIDs() const;
    CqvProcessList createDefaultProcessList() const;
    CqvFilterSettingsList createDefaultFilterList() const;
    CqvParameterSet getDefaultParameters(const QString& controlID, int level) const;
    // The defaults of a temporary filter of the ID's type for the dialog level (below 0: the
    // filter's own level); the set is left as it is when the ID names no filter class or the
    // filter cannot be made, after a log line.
    void getDefaultParameterFromFilter(const CqvQString& controlID, int level, CqvParameterSet& set) const;
    // The filter's process item with the names of the bitmaps it reads and writes.
    CqvProcessItem getProcessItem(const QString& controlID) const;
    bool needsMonitorMatching() const;
    // The five keys that filters needing to know the source get (scanner, creator version, RIR
    // mode and the two film flags).
    CqvParameterSet getFrameInfoForFilters() const;

private:
    CqvScanFrame* mFrame = nullptr;
};
