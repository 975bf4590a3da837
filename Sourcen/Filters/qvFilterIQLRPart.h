#pragma once

#include "Control/qvFilterBase.h"
#include "Filters/qvIQLRParameters.h"
#include "Filters/qvIqlrState.h"
#include "Filters/qvParameterGeneric.h"

#include <QtCore/QMutex>

// What parts 2 to 4 of the infrared defect removal share: they hold no user state, read their
// records from the header of the infrared bitmap that part 1 made, and answer the framework's
// questions alike. Clones share the run state; only the part that made them frees it.
class CqvFilterIQLRPart : public CqvFilterBase
{
public:
    CqvFilterIQLRPart(const QString& controlId, std::atomic<bool>* cancelFlag);

    bool supportsParallelMain() const override { return true; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    bool runsInOwnThread() const override { return false; }
    // The pre-passes measure the whole frame; rows that arrive later cannot be added.
    bool supportsStripProcessing() const override { return false; }
    bool supportsIncrementalInPlace() const override { return false; }
    void getInputRowRange(int, int, int&, int&) const override { }
    bool appliesToThumbnails() const override { return false; }
    bool supportsBlackList() const override { return false; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }

    const SqvIqlrState& getState() const { return mState; }
    const SqvIQLRParameters& getRunParameters() const { return mParameters; }

protected:
    // The start of every part's resetToDefaults: the first call (from the constructor) makes
    // the part an owner with a clear state; every call sets the changed flag and the defaults.
    void resetPartRecords();
    // A header without the infrared keys leaves the part off (useIQLR false, no mask).
    void loadRecordsFromHeader(const CqvBitmapBase& infrared);
    // The clone's share: records, run state, changed flag; the clone owns nothing.
    void copyPartInto(CqvFilterIQLRPart& copy) const;
    // Image and infrared of different depths switch the part off for this run (logged).
    bool switchOffForDepths(const char* stepName, const CqvBitmapBase& image, const CqvBitmapBase& infrared);

    mutable QMutex mMutex;
    SqvIQLRParameters mParameters;
    CqvParameterGeneric mGeneric;
    SqvIqlrState mState;
    bool mOwner = true;
};
