/*
 * Keeps an 'mft2' table as one memory block in host byte order: a 52-byte head, then the input
 * tables, the grid and the output tables back to back as 16-bit values. The counts in the head
 * decide where each part begins, so every way of making a filled block ends in takeCounts, and the
 * table accessors work only after it. The fill methods check hasTables and hand the addressed part
 * to NqvICCLut; evaluate sends a colour through the three parts in order. read takes big-endian
 * data and turns it to host order with swapFields.
 */
#include "Colour/qvICCLut16Entry.h"

#include "Colour/qvDataInterpolator.h"

#include "Platform/qvIcm.h"

#include <cmath>
#include <cstring>

namespace {
// Entry k of a straight line from 0 to 65535, rounded to nearest: k = 1 of n = 3 gives 32767.5 +
// 0.5 = 32768. A single entry has no slope and would divide by zero, hence the 0.
quint16 rampEntry(int k, int n)
{
    return n > 1 ? quint16(65535.0 * k / (n - 1) + 0.5) : 0;
}
} // namespace

qint64 CqvICCLut16Entry::tableLength(qint64 i, qint64 o, qint64 g, qint64 n, qint64 m)
{
    // Two bytes per value after the head. With 3 inputs, 3 outputs, 17 grid points and 1024
    // entries on both sides that is 52 + 2 × (3072 + 14739 + 3072) = 41818. The arguments are
    // 64-bit because 255 outputs × 255³ points alone exceed 32 bits.
    return 52 + 2 * (n * i + o * g * g * g + m * o);
}

CqvICCLut16Entry::CqvICCLut16Entry(
    int inputs, int outputs, int gridPoints, int inputEntries, int outputEntries)
{
    // The 8-bit and 16-bit fields of the head bound every count.
    const bool taken = inputs == 3 && outputs >= 1 && outputs <= 255 && gridPoints >= 1 && gridPoints <= 255
        && inputEntries >= 1 && inputEntries <= 65535 && outputEntries >= 1 && outputEntries <= 65535;
    // Zeroing all five together makes the length exactly 52, so hasTables stays false for such an
    // entry.
    if (!taken) inputs = outputs = gridPoints = inputEntries = outputEntries = 0;
    if (!allocate(tableLength(inputs, outputs, gridPoints, inputEntries, outputEntries))) return;
    set32(0, NqvIcm::signature("mft2"));
    mBlock[8] = uchar(inputs);
    mBlock[9] = uchar(outputs);
    mBlock[10] = uchar(gridPoints);
    // Bytes 12, 28 and 44 are the diagonal of the 3 × 3 matrix; 0x00010000 is 1.0 in s15Fixed16.
    for (int d = 0; d < 3; ++d) set32(12 + 16 * d, 0x00010000);
    set16(48, quint16(inputEntries));
    set16(50, quint16(outputEntries));
    // Must come before the table accessors are used below, since they compute their offsets from
    // the counts.
    takeCounts();
    if (!taken) return;
    for (int c = 0; c < inputs; ++c)
        for (int k = 0; k < inputEntries; ++k) inputTable(c)[k] = rampEntry(k, inputEntries);
    for (int c = 0; c < outputs; ++c)
        for (int k = 0; k < outputEntries; ++k) outputTable(c)[k] = rampEntry(k, outputEntries);
    // One point per input spans no range, so an identity needs at least two.
    if (gridPoints >= 2)
        NqvICCLut::fillGridIdentity(
            grid(), inputs, outputs, gridPoints, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

CqvICCLut16Entry::CqvICCLut16Entry(const uchar* hostBytes, qint64 length)
{
    // Returns before the head is read unless it is there in full; a bare 52-byte head is not
    // copied either.
    if (!hostBytes || length <= 53) return;
    quint16 n, m;
    std::memcpy(&n, hostBytes + 48, 2);
    std::memcpy(&m, hostBytes + 50, 2);
    const qint64 needed = tableLength(hostBytes[8], hostBytes[9], hostBytes[10], n, m);
    // Only the announced size is allocated and copied, so bytes behind the tables are dropped.
    if (length < needed || !allocate(needed)) return;
    std::memcpy(mBlock, hostBytes, size_t(needed));
    takeCounts();
}

CqvICCEntry* CqvICCLut16Entry::clone() const
{
    return new CqvICCLut16Entry(*this);
}

// Reads the counts back from the block, which must already be in host order. The three value
// totals are products in 64 bits; the cast comes first so that no partial product is formed in
// int.
void CqvICCLut16Entry::takeCounts()
{
    mInputs = mBlock[8];
    mOutputs = mBlock[9];
    mGridPoints = mBlock[10];
    mInputEntries = get16(48);
    mOutputEntries = get16(50);
    mInputValues = qint64(mInputEntries) * mInputs;
    mGridValues = qint64(mOutputs) * mGridPoints * mGridPoints * mGridPoints;
    mOutputValues = qint64(mOutputEntries) * mOutputs;
}

quint16* CqvICCLut16Entry::inputTable(int channel)
{
    return reinterpret_cast<quint16*>(mBlock + 52) + qint64(channel) * mInputEntries;
}

quint16* CqvICCLut16Entry::grid()
{
    // The 52 is in bytes, everything added after the cast is in 16-bit values.
    return reinterpret_cast<quint16*>(mBlock + 52) + mInputValues;
}

quint16* CqvICCLut16Entry::outputTable(int channel)
{
    return reinterpret_cast<quint16*>(mBlock + 52) + mInputValues + mGridValues
        + qint64(channel) * mOutputEntries;
}

const quint16* CqvICCLut16Entry::inputTable(int channel) const
{
    // Casting const away is harmless here: the other overload only computes an address.
    return const_cast<CqvICCLut16Entry*>(this)->inputTable(channel);
}

const quint16* CqvICCLut16Entry::grid() const
{
    return const_cast<CqvICCLut16Entry*>(this)->grid();
}

const quint16* CqvICCLut16Entry::outputTable(int channel) const
{
    return const_cast<CqvICCLut16Entry*>(this)->outputTable(channel);
}

// Shared by the input and output setters. A negative channel walks over all of them, a valid one
// does a single pass, and one beyond the count succeeds without touching a table. A null callback
// selects the gamma fill.
bool CqvICCLut16Entry::curves(
    bool output, int channel, NqvICCLut::CurveFunction callback, void* context, double gamma)
{
    if (!hasTables()) return false;
    const int count = output ? mOutputs : mInputs;
    const int entries = output ? mOutputEntries : mInputEntries;
    if (channel >= count) return true;
    bool ok = true;
    for (int c = channel < 0 ? 0 : channel; c < (channel < 0 ? count : channel + 1); ++c) {
        quint16* table = output ? outputTable(c) : inputTable(c);
        // The fill stands left of && so that the remaining channels are still filled after one has
        // failed.
        ok = (callback ? NqvICCLut::fillCurveFromCallback(table, entries, callback, context)
                       : NqvICCLut::fillGammaCurve(table, entries, gamma))
            && ok;
    }
    return ok;
}

bool CqvICCLut16Entry::setInputCurves(NqvICCLut::CurveFunction callback, void* context, int channel)
{
    // A null callback has to stop here, because curves would take it as a request for a gamma
    // fill.
    return callback && curves(false, channel, callback, context, 0.0);
}

bool CqvICCLut16Entry::setOutputCurves(NqvICCLut::CurveFunction callback, void* context, int channel)
{
    return callback && curves(true, channel, callback, context, 0.0);
}

bool CqvICCLut16Entry::setOutputGamma(double gamma, int channel)
{
    return curves(true, channel, nullptr, nullptr, gamma);
}

bool CqvICCLut16Entry::fillGrid(NqvICCLut::GridFunction callback, void* context, const double* inputRange,
    const double* outputRange, const double* inputOffset, const double* outputOffset)
{
    return hasTables()
        && NqvICCLut::fillGridFromCallback(grid(), mInputs, mOutputs, mGridPoints, callback, context,
            inputRange, outputRange, inputOffset, outputOffset, mProgress, mProgressContext);
}

bool CqvICCLut16Entry::fillGridFromFit(const CqvDataInterpolator& fit, const double* inputRange,
    const double* outputRange, const double* inputOffset, const double* outputOffset)
{
    return hasTables()
        && NqvICCLut::fillGridFromFit(grid(), mInputs, mOutputs, mGridPoints, fit, inputRange, outputRange,
            inputOffset, outputOffset, mProgress, mProgressContext);
}

// Rewrites the stored values in place, so repeated calls add up. Unlike the other grid operations
// it takes no progress function.
bool CqvICCLut16Entry::transformGrid(
    NqvICCLut::GridFunction callback, void* context, const double* outputRange, const double* outputOffset)
{
    return hasTables()
        && NqvICCLut::transformGridValues(
            grid(), mInputs, mOutputs, mGridPoints, callback, context, outputRange, outputOffset);
}

void CqvICCLut16Entry::setProgress(NqvICCLut::ProgressFunction progress, void* context)
{
    mProgress = progress;
    mProgressContext = context;
}

bool CqvICCLut16Entry::evaluate(const double* input, double* output, const double* inputCurveScale,
    const double* gridInputScale, const double* gridOutputScale, const double* outputCurveScale) const
{
    if (!hasTables() || !input || !output || mOutputs > 255) return false;
    double curved[3];
    // The same scale serves for the input and the result, so a curve maps 0..s onto 0..s; without
    // a scale array s is 1.
    for (int c = 0; c < 3; ++c) {
        const double s = inputCurveScale ? inputCurveScale[c] : 1.0;
        if (!NqvICCLut::interpolateCurve(inputTable(c), mInputEntries, input[c], &curved[c], s, s))
            return false;
    }
    if (!NqvICCLut::interpolateGrid(
            grid(), 3, mOutputs, mGridPoints, curved, output, gridInputScale, gridOutputScale))
        return false;
    // The grid result is replaced in place. When a later channel fails, the earlier ones have
    // already been through their curves, so output is meaningful only on true.
    for (int c = 0; c < mOutputs; ++c) {
        const double s = outputCurveScale ? outputCurveScale[c] : 1.0;
        if (!NqvICCLut::interpolateCurve(outputTable(c), mOutputEntries, output[c], &output[c], s, s))
            return false;
    }
    return true;
}

// Bytes 4 to 11 stay as they are; the signature, the nine matrix words, the two entry counts and
// then all table values are swapped. The number of values comes from mLength, which must be set
// before. Swapping twice restores the block.
void CqvICCLut16Entry::swapFields(uchar* block) const
{
    swap32(block);
    for (int k = 0; k < 9; ++k) swap32(block + 12 + 4 * k);
    swap16(block + 48);
    swap16(block + 50);
    swap16Run(block + 52, (mLength - 52) / 2);
}

CqvICCLut16Entry* CqvICCLut16Entry::read(
    const uchar* bytes, qint64 available, const char** reason, bool* otherType)
{
    *otherType = false;
    if (available < 52) {
        *reason = "fewer than 52 bytes";
        return nullptr;
    }
    if (big32(bytes) != NqvIcm::signature("mft2")) {
        *otherType = true;
        *reason = "not an 'mft2' table";
        return nullptr;
    }
    const int i = bytes[8], o = bytes[9], g = bytes[10];
    const int n = big16(bytes + 48), m = big16(bytes + 50);
    // Interpolation needs two neighbours in every direction, so grids and curves with a single
    // entry are refused.
    if (i < 1 || o < 1 || g < 2 || n < 2 || m < 2) {
        *reason = "table dimension out of range";
        return nullptr;
    }
    // The layout holds g³ points: a table of other than three inputs would be misread.
    if (i != 3) {
        *otherType = true;
        *reason = "not three inputs";
        return nullptr;
    }
    const qint64 length = tableLength(i, o, g, n, m);
    if (length > available) {
        *reason = "tables run past the end of the data";
        return nullptr;
    }
    auto* entry = new CqvICCLut16Entry;
    if (!entry->allocate(length)) {
        *reason = "out of memory";
        delete entry;
        return nullptr;
    }
    std::memcpy(entry->mBlock, bytes, size_t(length));
    // The counts were checked in file order above; takeCounts reads host order and so has to
    // follow the swap.
    entry->swapFields(entry->mBlock);
    entry->takeCounts();
    return entry;
}
