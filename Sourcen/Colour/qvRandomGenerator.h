#pragma once

#include <QtCore/QtGlobal>

#include <array>

// The shuffled shift-register generator of the gamut code. Each build makes its own, so the
// numbers one build draws never depend on what an earlier build drew; a fresh generator draws
// the same sequence every time. Not for use from two threads at once.
class CqvRandomGenerator
{
public:
    CqvRandomGenerator();
    virtual ~CqvRandomGenerator() = default;

    // lo + (r - 1)·(hi - lo)/4294967295 for the next 32-bit value r (never 0): lo..hi, hi excluded.
    double randomBetween(double lo, double hi);
    // The next raw 32-bit value.
    quint32 next();

private:
    static constexpr int kTableSize = 2843;

    quint32 advance();
    void fillTable();

    quint32 mState = 0x12345678u;
    quint32 mPrevious = 0;
    bool mFilled = false;
    std::array<quint32, kTableSize> mTable {};
};
