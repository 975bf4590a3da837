#pragma once

#include "Colour/qvRangeVectorT.h"

// The scattered points of the last fit, as the fit reads them.
class CqvDataInterpolatorData
{
public:
    struct SqvRecord
    {
        double input[4];
        double output[8];
        double weight;
        // A further per-point factor of the equations; 1 for every point this system makes.
        double factor;
    };

    CqvDataInterpolatorData() = default;
    virtual ~CqvDataInterpolatorData() = default;

    // count zero-filled records; false (and empty) when they could not be allocated.
    bool allocate(int count);
    void release();

    int count() const { return mRecords.size(); }
    SqvRecord& operator[](int i) { return mRecords[i]; }
    const SqvRecord& operator[](int i) const { return mRecords[i]; }

private:
    CqvRangeVectorT<SqvRecord> mRecords;
};
