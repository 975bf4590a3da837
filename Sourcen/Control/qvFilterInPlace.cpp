#include "Control/qvFilterInPlace.h"

#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"

#include <memory>

bool canFilterWorkInPlace(const QString& controlId)
{
    const quint32 typeId = NqvControlId::getFilterClass(controlId);
    if (typeId == 0) return false;
    // A temporary filter is only asked the question; it runs nothing.
    const std::unique_ptr<CqvFilterBase> filter(
        CqvSingleton<CqvFilterList>::instance().createFilter(typeId, controlId, nullptr));
    return filter && filter->worksInPlace(false);
}
