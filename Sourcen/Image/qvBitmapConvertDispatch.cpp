/*
 * Holds the colour-mode check for block conversions and the entries that take bitmaps without
 * their pixel type. The threaded entry does its checks once, then splits the rows into strips, and
 * each strip resolves both pixel types again before it converts.
 */
#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvConvertRules.h"

#include <algorithm>

bool NqvBitmapConvert::acceptsColorModes(int sourceMode, int destinationMode)
{
    // Tested before compatibility, so two unknown modes are refused although they are equal.
    if (sourceMode == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlockFromOtherTypeBmp : Error: Input color mode unknown!");
        return false;
    }
    if (destinationMode == EqvColorMode_None) {
        qvDebug("CqvBitmapT::setBlockFromOtherTypeBmp : Error: Output color mode unknown!");
        return false;
    }
    return areColorModesCompatible(sourceMode, destinationMode);
}

bool CqvBitmapBase::setThreadedBlockFromOtherTypeBmp(
    const QPair<int, int>& range, const CqvPointT<int>& position, const CqvBitmapBase* source)
{
    // A destination of id 10 is still found by trying its types; a source of id 10 yields false.
    return NqvBitmapDispatch::withTypedBitmap(this, false, [&](auto* destination) {
        return NqvBitmapDispatch::withIdTypedBitmap(source, false, [&](const auto* typed) {
            return destination->setThreadedBlockFromOtherTypeBmpT(range, position, *typed);
        });
    });
}

bool CqvBitmapBase::setBlockFromOtherTypeThreaded(const CqvPointT<int>& position, const CqvBitmapBase* source)
{
    if (!source || !isLegal() || !source->isLegal()) return false;
    // A refused pair is found here, before any strip starts, and reported as such.
    if (!NqvBitmapConvert::acceptsColorModes(source->getColorMode(), getColorMode())) return false;
    // Strip results are not collected, so this source type must be refused here.
    if (source->getPixelTypeId() == qvPixelTypeIdOther) return false;
    forEachRowStrip(0, std::min(getHeight(), source->getHeight()), [&](int first, int end) {
        setThreadedBlockFromOtherTypeBmp(qMakePair(first, end), position, source);
    });
    return true;
}
