/*
 * Base for filters that work through one lookup table per colour channel. setupForRun() picks the
 * table length from the input's bit depth, executePre() fills the tables through
 * computeChannelTable(), executeMain() applies them and executePostFull() can write them into a
 * second output bitmap. The changed flag links the runs: while it is clear, the tables of the
 * previous run are used again. afterRun() drops the description of the input but keeps the tables
 * for that reason.
 */
#include "Filters/qvFilterLUT.h"

#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <algorithm>

namespace {
// "2 first second": one value per output.
CqvQString twoValues(int first, int second)
{
    return CqvQString(QStringLiteral("2 %1 %2").arg(first).arg(second));
}
} // namespace

CqvFilterLUT::CqvFilterLUT(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    // The subclass's own defaults follow in its constructor; these are the table state's.
    CqvFilterLUT::resetToDefaults();
}

CqvFilterLUT::~CqvFilterLUT() = default;

void CqvFilterLUT::resetToDefaults()
{
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    mPrepared = false;
    mTableLength = 0;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity, 256 KiB for a table of 65536 floats.
    for (std::vector<float>& table : mTables) std::vector<float>().swap(table);
    mInputWidth = 0;
    mInputHeight = 0;
    mColorMode = 0;
    mPixelTypeId = qvPixelTypeIdOther;
}

// Has to run before executePre(), which takes the table length from here. Without an input it
// still succeeds and leaves the length as it was.
bool CqvFilterLUT::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    // Taken first, so that executePostFull() can tell whether parameters moved during the run.
    takeParameterSnapshot(inputs);
    mPrepared = true;
    if (inputs.empty() || !inputs[0]) return true;
    const CqvBitmapBase* input = inputs[0];
    mInputWidth = input->getWidth();
    mInputHeight = input->getHeight();
    mColorMode = int(input->getColorMode());
    mPixelTypeId = input->getPixelTypeId();
    // One entry for each possible sample value: 256 for 8 bits, 65536 for any other depth.
    const size_t length = input->getBitsPerChannel() == 8 ? 256 : 65536;
    // Tables of the other bit depth are useless even when no parameter moved.
    if (length != mTableLength) {
        mTableLength = length;
        setChanged(true);
    }
    return true;
}

bool CqvFilterLUT::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&)
{
    if (inputs.empty() || !inputs[0]) return false;
    if (!isChanged()) return true;
    // Always three tables, also for grey images: the table bitmap of a colour image shows all.
    for (int c = 0; c < 3; ++c) {
        // Each table starts at the full length and all zero, so computeChannelTable() finds every
        // entry in place.
        mTables[c].assign(mTableLength, 0.0f);
        computeChannelTable(mTables[c], mTableLength, mTableLength, c);
    }
    return true;
}

// Fills the first output, creating it as a clone of the input if the caller gave none; the clone
// is handed over through the vector. With inactive tables the input is copied unchanged.
bool CqvFilterLUT::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        if (inputs.empty() || !inputs[0])
            throw CqvExceptionT<3>(QStringLiteral("CqvFilterLUT::executeMain : Missing input bitmap."));
        if (outputs.empty() || !outputs[0]) {
            CqvBitmapBase* copy = inputs[0]->clone();
            if (outputs.empty())
                outputs.push_back(copy);
            else
                outputs[0] = copy;
        }
        if (!outputs[0]) return false;
        if (isLookupTableActive()) {
            // A table shorter than the input's samples would be read past its end.
            const size_t needed = inputs[0]->getBitsPerChannel() == 8 ? 256 : 65536;
            for (const std::vector<float>& table : mTables)
                if (table.size() < needed) return false;
            CqvRenderLookupTable renderer;
            // The renderer gets bare pointers without a length, which is why the sizes are checked
            // beforehand.
            renderer.init(mTables[0].data(), mTables[1].data(), mTables[2].data(), nullptr);
            return renderer.renderBitmap({inputs[0]}, outputs[0]);
        }
        if (outputs[0] != inputs[0]) *outputs[0] = *inputs[0];
        return true;
    } catch (CqvExceptionBase& e) {
        e.addToCallTrace(QStringLiteral("CqvFilterLUT::executeMain"));
        // The plain throw passes on the same exception object, with its real type and the added
        // trace entry.
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QStringLiteral("CqvFilterLUT::executeMain : A systemexception occured."));
    }
}

bool CqvFilterLUT::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    return true;
}

bool CqvFilterLUT::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>& outputs)
{
    // The second output is optional. Grey images need just the first table, although all three
    // were computed.
    if (outputs.size() >= 2) writeTablesInto(outputs[1], mColorMode == EqvColorMode_Gray ? 1 : 3);
    QReadLocker lock(&mTableLock);
    // Tables of a run whose parameters moved on meanwhile, or that was cancelled, are stale.
    setChanged(hasParameterSnapshotChanged() || isCancelled());
    return true;
}

// The table length stays too; resetting it would make the next setupForRun() mark the filter as
// changed and force new tables.
void CqvFilterLUT::afterRun()
{
    mPixelTypeId = qvPixelTypeIdOther;
    mInputWidth = 0;
    mInputHeight = 0;
    mColorMode = 0;
    mPrepared = false;
}

// Describes two outputs, the image and the table bitmap. The table is wrapped into rows of 256
// with the row count rounded up: 256 entries give 256 x 1, 65536 give 256 x 256, and an empty
// table gives 0 x 0. The input values are zero again after afterRun().
void CqvFilterLUT::getParameter(CqvParameterSet& parameters) const
{
    const int n = int(mTableLength);
    parameters.setValue("FilterNewSizeFull",
        QVector<QPoint> {QPoint(mInputWidth, mInputHeight), QPoint(std::min(n, 256), (n + 255) / 256)});
    parameters.setValue("FilterNewColorMode", twoValues(mColorMode, mColorMode));
    parameters.setValue("FilterNewPixelType",
        twoValues(
            mPixelTypeId, mColorMode == EqvColorMode_Gray ? qvPixelTypeIdGrayFloat : qvPixelTypeIdRGBAFloat));
}

void CqvFilterLUT::copyFrom(const CqvFilterLUT& other)
{
    mPrepared = other.mPrepared;
    mTableLength = other.mTableLength;
    for (int c = 0; c < 3; ++c) mTables[c] = other.mTables[c];
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
    // Copied directly, because getParameter() merely reports them as part of the output
    // description.
    mInputWidth = other.mInputWidth;
    mInputHeight = other.mInputHeight;
    mColorMode = other.mColorMode;
    mPixelTypeId = other.mPixelTypeId;
}

// Writes the tables row by row: with a width of 256, entry 300 lands at x = 44, y = 1. A bitmap
// that is missing, too small or of another pixel type is left untouched without an error.
void CqvFilterLUT::writeTablesInto(CqvBitmapBase* bitmap, int tableCount) const
{
    const size_t n = mTableLength;
    // The product is formed in 64 bits, so large dimensions cannot overflow an int.
    if (!bitmap || qint64(bitmap->getWidth()) * bitmap->getHeight() < qint64(n)
        || bitmap->getChannelCount() < tableCount)
        return;
    const int width = bitmap->getWidth();
    if (tableCount == 1) {
        auto* grey = CqvBitmapT<CqvPixelT<float, 1, 1>>::castFrom(bitmap);
        if (!grey || bitmap->getPixelTypeId() != qvPixelTypeIdGrayFloat || mTables[0].size() != n) return;
        for (size_t i = 0; i < n; ++i)
            (*grey->getPixelRef(int(i % width), int(i / width)))[0] = mTables[0][i];
        return;
    }
    auto* colour = CqvBitmapT<CqvPixelT<float, 4, 1>>::castFrom(bitmap);
    if (!colour || bitmap->getPixelTypeId() != qvPixelTypeIdRGBAFloat) return;
    // All three sizes are checked before the first write, so a mismatch never leaves the bitmap
    // half filled.
    for (const std::vector<float>& table : mTables)
        if (table.size() != n) return;
    for (size_t i = 0; i < n; ++i) {
        auto pixel = colour->getPixelRef(int(i % width), int(i / width));
        // The fourth channel keeps whatever value it had.
        for (int c = 0; c < 3; ++c) (*pixel)[c] = mTables[c][i];
    }
}
