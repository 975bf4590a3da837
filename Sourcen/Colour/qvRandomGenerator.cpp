#include "Colour/qvRandomGenerator.h"

CqvRandomGenerator::CqvRandomGenerator() = default;

quint32 CqvRandomGenerator::advance()
{
    const bool topBit = (mState & 0x80000000u) != 0;
    mState <<= 1;
    if (topBit) mState ^= 0xa398655du;
    return mState;
}

void CqvRandomGenerator::fillTable()
{
    for (quint32& entry : mTable) entry = advance();
    // The first draw has no previously returned value to pick its slot; it takes the state
    // that follows the fill.
    mPrevious = advance();
    mFilled = true;
}

quint32 CqvRandomGenerator::next()
{
    if (!mFilled) fillTable();
    const int slot = int(mPrevious % quint32(kTableSize));
    const quint32 value = mTable[size_t(slot)];
    mTable[size_t(slot)] = advance();
    mPrevious = value;
    return value;
}

double CqvRandomGenerator::randomBetween(double lo, double hi)
{
    return lo + double(next() - 1u) * (hi - lo) / 4294967295.0;
}
