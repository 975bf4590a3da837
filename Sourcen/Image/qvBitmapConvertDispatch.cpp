#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvConvertRules.h"

#include <algorithm>

bool CqvBitmapBase::setThreadedBlockFromOtherTypeBmp(
    const QPair<int, int>& range, const CqvPointT<int>& position, const CqvBitmapBase* source)
{
    return NqvBitmapDispatch::withTypedBitmap(this, false, [&](auto* destination) {
        return NqvBitmapDispatch::withIdTypedBitmap(source, false, [&](const auto* typed) {
            return destination->setThreadedBlockFromOtherTypeBmpT(range, position, *typed);
        });
    });
}

bool CqvBitmapBase::setBlockFromOtherTypeThreaded(const CqvPointT<int>& position, const CqvBitmapBase* source)
{
    if (!source || !isLegal() || !source->isLegal()) return false;
    if (source->getColorMode() == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlockFromOtherTypeBmp : Error: Input color mode unknown!");
        return false;
    }
    if (getColorMode() == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlockFromOtherTypeBmp : Error: Output color mode unknown!");
        return false;
    }
    // A refused pair is found here, before any strip starts, and reported as such.
    if (!areColorModesCompatible(source->getColorMode(), getColorMode())) return false;
    if (source->getPixelTypeId() == qvPixelTypeIdOther) return false;
    forEachRowStrip(0, std::min(getHeight(), source->getHeight()), [&](int first, int end) {
        setThreadedBlockFromOtherTypeBmp(qMakePair(first, end), position, source);
    });
    return true;
}
