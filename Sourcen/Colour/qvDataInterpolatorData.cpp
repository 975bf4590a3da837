/*
 * Allocates and drops the zero-filled records of a fit; a count of 0 succeeds with no records.
 */
#include "Colour/qvDataInterpolatorData.h"

static_assert(sizeof(CqvDataInterpolatorData::SqvRecord) == 112, "a point record is 14 doubles");

bool CqvDataInterpolatorData::allocate(int count)
{
    mRecords = CqvRangeVectorT<SqvRecord>(0, count - 1, true);
    return count <= 0 || !mRecords.isNull();
}

void CqvDataInterpolatorData::release()
{
    mRecords.reset();
}
