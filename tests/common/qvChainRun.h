#pragma once

#include "Colour/qvProfileBase.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QMutexLocker>

#include <memory>

// Process lists run on a bitmap as the program's control runs them, outside any window.
namespace NqvChainRun {
// The result of one run of the lists on a copy of the input; `afterRun` takes the processing
// as it stands after the run. Null when the run failed.
inline std::unique_ptr<CqvBitmapBase> runLists(const CqvProcessList& list, const CqvFilterSettingsList& filters,
    const CqvBitmapBase& input, SqvProcessParameters* afterRun = nullptr)
{
    CqvControl control("qvControlThread0000");
    control.setProcessListAndFilters(list, filters);
    control.compactProcessList();
    control.setInputBitmap(input.clone());
    if (!control.executeNewRun()) return nullptr;
    if (afterRun) control.getProcessListAndFilters(afterRun->processList, afterRun->filterList, true, false, false);
    QMutexLocker lock(&control.bitmapLock());
    return std::unique_ptr<CqvBitmapBase>(control.getOutputBitmap(true));
}

// The picture converted from one colour space into another (perceptual intent).
inline std::unique_ptr<CqvBitmapBase> convertedTo(
    const CqvBitmapBase& bitmap, const CqvProfileBase& in, const CqvProfileBase& out)
{
    CqvParameterSet set;
    set.setValue("FilterName", NqvControlId::qvCMSWorkToOut);
    set.setValue("InProfile", in);
    set.setValue("OutProfile", out);
    set.setValue("RenderingIntent", 0);
    CqvProcessList one;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(NqvControlId::qvCMSWorkToOut),
        QLatin1String(NqvProcessList::endMarker), one);
    return runLists(one, {{EqvFilterTypeId_CMS, set}}, bitmap);
}
} // namespace NqvChainRun
