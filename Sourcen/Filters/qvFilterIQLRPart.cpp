/*
 * Sets, loads and clones the records the parts share, and clears useIQLR for a run whose two
 * bitmaps differ in depth. Ownership and run state are set up once; the parameters return to their
 * defaults at each reset.
 */
#include "Filters/qvFilterIQLRPart.h"

#include "Base/qvParameterSet.h"
#include "Filters/qvIqlrParts.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QMutexLocker>

CqvFilterIQLRPart::CqvFilterIQLRPart(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{ }

void CqvFilterIQLRPart::resetPartRecords()
{
    // A later reset skips this block, so a clone stays a non-owner and a run state already in use
    // is not wiped.
    if (!isDefaultsApplied()) {
        mOwner = true;
        mState = SqvIqlrState();
        setDefaultsApplied();
    }
    setChanged(true);
    QMutexLocker lock(&mMutex);
    mParameters = SqvIQLRParameters();
    mGeneric = CqvParameterGeneric();
}

void CqvFilterIQLRPart::loadRecordsFromHeader(const CqvBitmapBase& infrared)
{
    const CqvParameterSet header = infrared.getParameterSet();
    QMutexLocker lock(&mMutex);
    // Cleared first, since values of an earlier run would survive a header without these keys.
    mParameters.useIQLR = false;
    mParameters.maskId = CqvQString();
    mParameters.loadFromParameterSet(header);
    mGeneric.loadPlainFromParameterSet(header);
}

void CqvFilterIQLRPart::copyPartInto(CqvFilterIQLRPart& copy) const
{
    copy.mOwner = false;
    copy.mParameters = mParameters;
    copy.mGeneric = mGeneric;
    copy.mState = mState;
    copy.setChanged(isChanged());
}

bool CqvFilterIQLRPart::switchOffForDepths(
    const char* stepName, const CqvBitmapBase& image, const CqvBitmapBase& infrared)
{
    if (!NqvIqlrParts::depthsDiffer(stepName, image, infrared)) return false;
    QMutexLocker lock(&mMutex);
    mParameters.useIQLR = false;
    return true;
}
