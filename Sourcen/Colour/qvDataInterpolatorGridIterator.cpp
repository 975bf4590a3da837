/*
 * Turns a running counter into grid coordinates: next() takes the counter's Gray code, deals its
 * bits out to the axes and decodes each axis's share back to a plain number. The constructor fixes
 * how many bits each axis gets, and next() steps over counter values that fall outside the grid.
 */
#include "Colour/qvDataInterpolatorGridIterator.h"

CqvDataInterpolatorGridIterator::CqvDataInterpolatorGridIterator(int inputDimension, const int* resolution)
    : mInputDimension(qBound(0, inputDimension, 8))
{
    qint64 points = 1;
    for (int e = 0; e < mInputDimension; ++e) {
        mResolution[e] = resolution[e];
        int bits = 0;
        while (bits < 31 && (qint64(1) << bits) < resolution[e]) ++bits;
        mBits[e] = resolution[e] < 2 ? 0 : bits;
        mTotalBits += mBits[e];
        mMaxBits = qMax(mMaxBits, mBits[e]);
        points *= qMax(resolution[e], 1);
    }
    mPointCount = int(qMin(points, qint64(0x7fffffff)));
    // Shifting a 64-bit value by 64 is undefined, hence the separate full mask.
    mMask = mTotalBits >= 64 ? ~quint64(0) : (quint64(1) << mTotalBits) - 1;
}

bool CqvDataInterpolatorGridIterator::next()
{
    // Axis sizes are rounded up to powers of two, so some counter values lie outside: a 3 by 3
    // grid has 16 values, of which 7 are skipped.
    for (;;) {
        mCounter = (mCounter + 1) & mMask;
        quint32 gray[8] = {};
        if (mCounter != 0) {
            const quint64 g = mCounter ^ (mCounter >> 1);
            int bit = 0;
            for (int level = 0; level < mMaxBits; ++level) {
                const bool forward = (level & 1) == 0;
                for (int k = 0; k < mInputDimension; ++k) {
                    const int e = forward ? k : mInputDimension - 1 - k;
                    if (mBits[e] > level) gray[e] |= quint32((g >> bit++) & 1u) << level;
                }
            }
        }
        bool inside = true;
        for (int e = 0; e < mInputDimension; ++e) {
            quint32 c = gray[e];
            // Gray code to binary by folding the higher bits down: 6 (110) becomes 4 (100).
            c ^= c >> 1;
            c ^= c >> 2;
            c ^= c >> 4;
            c ^= c >> 8;
            c ^= c >> 16;
            mCoordinates[e] = int(c);
            inside = inside && int(c) < mResolution[e];
        }
        if (mCounter == 0) return true;
        if (inside) return false;
    }
}
