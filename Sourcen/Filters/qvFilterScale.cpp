/*
 * Computes a weight list for each output column and row in setupForRun, then hands both tables to
 * CqvRenderScale in executeMain, which fills an output of the target size. A radius of -2 stands
 * for "not set up": setupForRun starts from it, executePre refuses to go on with it and afterRun
 * restores it. The panel's atomics are copied into mRunInterpolation and mRunNyquist at setup, and
 * executePostFull compares both pairs to tell whether the result is still current. Clones receive
 * copies of the finished tables, and getInputRowRange reads the vertical one to find the input
 * rows of a strip.
 */
#include "Filters/qvFilterScale.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceScale.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderScale.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <algorithm>
#include <climits>
#include <memory>

CqvFilterScale::CqvFilterScale(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterScale::~CqvFilterScale()
{
    delete mInterface;
}

quint32 CqvFilterScale::getTypeId() const
{
    return EqvFilterTypeId_Scale;
}

QString CqvFilterScale::getDisplayName() const
{
    return tr("Scale", "For displaying the filter name in status widget while processing 1:1");
}

CqvFilterInterfaceBase* CqvFilterScale::getInterface()
{
    if (!mInterface) mInterface = new CqvFilterInterfaceScale(this);
    return mInterface;
}

void CqvFilterScale::resetToDefaults()
{
    mRunFlag = false;
    setChanged(true);
    mNyquist.store(false);
    mRunNyquist = false;
    // -1 names no kernel. checkParameters replaces it with Bell, so the first setParameter call
    // leaves a usable id even if the set names none.
    mInterpolation.store(-1);
    mRunInterpolation = -1;
    mTargetSize = CqvSizeT<int>(320, 240);
    mSameSize = false;
    mLowMemory = false;
    if (!isDefaultsApplied()) setDefaultsApplied();
    afterRun();
    mHorizontal.clear();
    mVertical.clear();
}

// Leaves the tables and the run copies of kernel and switch in place; radius -2 alone makes
// executePre and getInputRowRange treat the filter as not set up. The permission to consume the
// input has to be given again for the next run.
void CqvFilterScale::afterRun()
{
    mParallel = true;
    mRadius = -2;
    mSameSize = false;
    mRunFlag = false;
    mConsumeInput = false;
}

void CqvFilterScale::copyAndSetWeights(
    const CqvSizeT<int>& size, const CqvWeightTable& horizontal, const CqvWeightTable& vertical)
{
    // Cleared before the size check, so an invalid size leaves both tables empty and executeMain
    // then stops for lack of weights.
    mHorizontal.clear();
    mVertical.clear();
    if (size.width < 1 || size.height < 1) {
        qvDebug("CqvFilterScale::copyAndSetWeights : Error: Given size is not correctly set!");
        return;
    }
    // A table shorter than the size cannot serve it; copying it whole keeps the renderer's own
    // length check in charge.
    const size_t w = std::min(size_t(size.width), horizontal.size());
    // For a height of 600 and a table of 580 lists, h is 580 and the end iterator below stays
    // inside the source table.
    const size_t h = std::min(size_t(size.height), vertical.size());
    mHorizontal.assign(horizontal.begin(), horizontal.begin() + ptrdiff_t(w));
    mVertical.assign(vertical.begin(), vertical.begin() + ptrdiff_t(h));
}

void CqvFilterScale::setParameter(const CqvParameterSet& set)
{
    if (set.contains("FilterNewSizeFull")) {
        QVector<QPoint> sizes;
        set.getPointList("FilterNewSizeFull", sizes);
        // An empty list keeps the present size. Otherwise the first point counts, x as width and y
        // as height.
        if (!sizes.isEmpty()) {
            const CqvSizeT<int> size(sizes.front().x(), sizes.front().y());
            if (size != mTargetSize) {
                mTargetSize = size;
                setChanged(true);
            }
        }
    }
    if (set.contains("ScaleInterpolationID")) {
        int id = 0;
        set.getValue("ScaleInterpolationID", id);
        // During a run the id is compared with the kernel in use, otherwise with the panel's. If
        // the run uses 3 and the panel has moved on to 5, a set that names 3 changes nothing and
        // the 5 stays.
        if (id != (mRunFlag ? mRunInterpolation : mInterpolation.load())) {
            mInterpolation.store(id);
            mRunInterpolation = id;
            setChanged(true);
        }
    }
    if (set.contains("ScaleNyquistCorrectness")) {
        bool on = false;
        set.getValue("ScaleNyquistCorrectness", on);
        if (on != (mRunFlag ? mRunNyquist : mNyquist.load())) {
            mNyquist.store(on);
            mRunNyquist = on;
            setChanged(true);
        }
    }
    // Not a setting of the result: a run with it gives the same pixels, so nothing changes.
    set.getValue("ConsumeInput", mConsumeInput);
    if (set.contains("LowMemoryMode")) {
        bool on = false;
        set.getValue("LowMemoryMode", on);
        if (on != mLowMemory) {
            mLowMemory = on;
            setChanged(true);
        }
    }
    checkParameters();
}

// During a run this reports the kernel and switch the run works with, not later panel edits; clone
// relies on that. "ConsumeInput" is left out, so the permission does not travel with the set.
void CqvFilterScale::getParameter(CqvParameterSet& set) const
{
    set.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(mTargetSize.width, mTargetSize.height)});
    set.setValue("ScaleInterpolationID", mRunFlag ? mRunInterpolation : mInterpolation.load());
    set.setValue("ScaleNyquistCorrectness", mRunFlag ? mRunNyquist : mNyquist.load());
    set.setValue("LowMemoryMode", mLowMemory);
}

void CqvFilterScale::checkParameters()
{
    if (mTargetSize.width < 1 || mTargetSize.height < 1) {
        mTargetSize = CqvSizeT<int>(1024, 768);
        qvDebug("Error: CqvFilterScale has reset target size to default.");
    }
    // The cast turns -1 into 4294967295, so one comparison rejects negative ids as well as those
    // above 12.
    if (unsigned(mInterpolation.load()) > 12u) {
        mInterpolation.store(EqvInterpolation_Bell);
        qvDebug("Warning: CqvFilterScale has reset interpolation type to default.");
    }
}

// The set from getParameter puts the run's kernel and switch into both the panel and the run
// members of the copy, so a strip agrees with the run whatever the panel does meanwhile. The
// tables are deep copies and stay valid without the original.
CqvFilterBase* CqvFilterScale::clone() const
{
    auto* copy = new CqvFilterScale(getControlId(), getCancelFlagPointer());
    copy->mRunFlag = mRunFlag;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    copy->copyAndSetWeights(mTargetSize, mHorizontal, mVertical);
    copy->mSameSize = mSameSize;
    // What the strips of a parallel pass ask for besides the tables.
    copy->mRadius = mRadius;
    copy->mParallel = mParallel;
    copy->mInputHeight = mInputHeight;
    copy->mStripClone = true;
    return copy;
}

bool CqvFilterScale::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    mRadius = -2;
    std::unique_ptr<CqvInterpolationBase> kernel;
    // The lambda lets a failed check leave early and still reach the release of the kernel and the
    // final test. Such an exit before the radius is stored leaves -2, which makes setupForRun
    // return false.
    [&] {
        if (inputs.empty() || !inputs.front()) {
            qvDebug("CqvFilterScale::setupForRun : Error: Not enough in. bmp's!");
            return;
        }
        const CqvSizeT<int> in = inputs.front()->getRootBitmap()->getSize();
        mInputHeight = in.height;
        mRunInterpolation = mInterpolation.load();
        mRunNyquist = mNyquist.load();
        mHorizontal.clear();
        mVertical.clear();
        const CqvSizeT<int> target = mTargetSize;
        if (in.width < 1 || in.height < 1 || target.width < 1 || target.height < 1) {
            qvDebug("CqvFilterScale::setupForRun : Error: Some bmp. sizes are invalid!");
            return;
        }
        kernel.reset(CqvInterpolationBase::create(mRunInterpolation));
        if (!kernel) {
            qvDebug("CqvFilterScale::setupForRun : Error: Could not create interpolation object!");
            return;
        }
        auto compute = [&](bool mirror) {
            return kernel->computeHorizontalWeights(uint64_t(in.width), uint64_t(target.width), mRunNyquist, mirror)
                && kernel->computeVerticalWeights(uint64_t(in.height), uint64_t(target.height), mRunNyquist, mirror);
        };
        if (!compute(false)) {
            qvDebug("CqvFilterScale::setupForRun : Error: Filter row or column generation failed (1)!");
            return;
        }
        mSameSize = in == target;
        int radius = kernel->getNeededRadius(in, target, mRunNyquist, false);
        // Shrinking on either axis replaces the radius with the larger result of the two
        // cutWeightsArea calls, 0 being the horizontal axis and 1 the vertical. 6000 x 4000 to
        // 3000 x 2000 takes this path; enlarging both axes keeps the value of getNeededRadius.
        if (target.width < in.width || target.height < in.height)
            radius = std::max(kernel->cutWeightsArea(0, uint64_t(in.width), uint64_t(target.width)),
                kernel->cutWeightsArea(1, uint64_t(in.height), uint64_t(target.height)));
        mRadius = radius;
        // The kernel is released before setupForRun returns, so the filter needs its own copies of
        // the tables.
        copyAndSetWeights(target, *kernel->getWeights(0), *kernel->getWeights(1));
        // A radius of 1 to 23 is kept as the border the strips ask for. From 24 on the tables are
        // computed again with mirror set and replace the first ones; the run then asks for no
        // border and goes through in one piece.
        if (mRadius < 1) {
            mRadius = 0;
            mParallel = true;
        } else if (mRadius < 24) {
            mParallel = true;
        } else {
            qvDebug("CqvFilterScale::setupForRun : Info': Cannot use multithreading, because filter radius needed is %d",
                mRadius);
            if (compute(true)) {
                copyAndSetWeights(target, *kernel->getWeights(0), *kernel->getWeights(1));
                mParallel = false;
                mRadius = 0;
            } else {
                qvDebug("CqvFilterScale::setupForRun : Error: Filter row or column generation failed (2)!");
            }
        }
    }();
    kernel.reset();
    // Has to follow the choice by radius, which sets mParallel to true for small radii.
    if (mLowMemory) mParallel = false;
    mRunFlag = mRadius != -2;
    return mRunFlag;
}

bool CqvFilterScale::executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    if (mRadius == -2) {
        qvDebug("CqvFilterScale::executePre : Error: Filter was not correctly set up!");
        return false;
    }
    return true;
}

bool CqvFilterScale::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    // If a bitmap is missing, this branch is skipped and the checks below report it.
    if (!isActive() && !inputs.empty() && !outputs.empty() && inputs.front() && outputs.front()) {
        const CqvBitmapBase* input = inputs.front();
        CqvBitmapBase* output = outputs.front();
        // The copy leaves an output of other rows than the input's unwritten: a failure, not
        // rows that look computed.
        if (output->getSize() != input->getSize()
            || output->getTotalLinkOffset() != input->getTotalLinkOffset()) {
            qvDebug("CqvFilterScale::executeMain : Error: In- and output of a same-size run differ!");
            return false;
        }
        // When the run works in place both pointers are the same and the pixels are already there.
        if (output != input) *output = *input;
        return true;
    }
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvFilterScale::executeMain : Error: Missing input bitmap!");
        return false;
    }
    if (outputs.empty() || !outputs.front()) {
        qvDebug("CqvFilterScale::executeMain : Error: Missing output bitmap!");
        return false;
    }
    CqvBitmapBase* input = inputs.front();
    CqvBitmapBase* output = outputs.front();
    // Multiplied in 64 bits: 50000 x 50000 is 2500000000, beyond the range of int.
    if (qint64(output->getWidth()) * qint64(output->getHeight()) == 0) {
        qvDebug("CqvFilterScale::executeMain : Error: Output bitmap has invalid size!");
        return false;
    }
    if (mHorizontal.empty() || mVertical.empty()) {
        qvDebug("CqvFilterScale::executeMain : Error: No weights!");
        return false;
    }
    CqvRenderScale render;
    // The renderer receives pointers, not copies; the member tables outlive this local object.
    render.setWeights(&mHorizontal, &mVertical);
    render.setStopFlag(getCancelFlagPointer());
    if (mStripClone) render.setThreadCount(1);
    if (mConsumeInput && !mStripClone) render.setConsumableSource(input);
    // Width alone decides here. 4000 to 1000 columns renders in place, while 1000 to 4000 falls
    // through to the ordinary renderer even in low memory mode.
    if (mLowMemory && input->getWidth() >= output->getWidth()) return render.renderBitmapInPlace(input, output);
    return render.renderBitmap({input}, output);
}

bool CqvFilterScale::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    // Must run before afterRun, which clears mSameSize and would make an unchanged size look
    // active.
    if (isActive() && !inputs.empty() && !outputs.empty() && inputs.front() && outputs.front()) {
        const CqvBitmapBase& in = *inputs.front();
        CqvBitmapBase& out = *outputs.front();
        double x = 0.0, y = 0.0;
        if (in.getResolutionX() != 0.0 && in.getResolutionY() != 0.0 && in.getWidth() > 0 && in.getHeight() > 0) {
            // Keeps the physical size: 3000 columns at 300 scaled to 1000 give 1000 * 300 / 3000 =
            // 100. If either input resolution is 0, both stay 0.
            x = double(out.getWidth()) * in.getResolutionX() / double(in.getWidth());
            y = double(out.getHeight()) * in.getResolutionY() / double(in.getHeight());
        }
        out.setResolutionUnchecked(qMakePair(x, y));
    }
    // If the panel went from kernel 3 to 5 during the run, mInterpolation is 5 and
    // mRunInterpolation still 3, so the filter remains marked as changed.
    setChanged(isCancelled() || mInterpolation.load() != mRunInterpolation || mNyquist.load() != mRunNyquist);
    return true;
}

// Both ranges are half open: despite its name, inputLastRow is one past the last row needed. The
// early returns leave the largest int and -1, an empty range.
void CqvFilterScale::getInputRowRange(int outputFirstRow, int outputEndRow, int& inputFirstRow, int& inputLastRow) const
{
    inputFirstRow = INT_MAX;
    inputLastRow = -1;
    if (mRadius == -2 || mVertical.empty()) return;
    if (!isActive()) {
        // At unchanged size executeMain copies row for row: the output rows need the same input
        // rows, not the kernel's reach, or the two views differ in size and nothing is copied.
        inputFirstRow = std::clamp(outputFirstRow, 0, mInputHeight);
        inputLastRow = std::clamp(outputEndRow, 0, mInputHeight);
        return;
    }
    const int rows = int(mVertical.size());
    // Reading just the first and last output row is enough as long as the source rows move down
    // the image together with the output rows. The end row is exclusive, hence the - 1.
    const CqvContributionList& first = mVertical[size_t(std::clamp(outputFirstRow, 0, rows - 1))];
    const CqvContributionList& last = mVertical[size_t(std::clamp(outputEndRow - 1, 0, rows - 1))];
    int low = INT_MAX, high = INT_MIN;
    for (uint32_t i = 0; i < first.getCount(); ++i) low = std::min(low, int(first[i].index));
    for (uint32_t i = 0; i < last.getCount(); ++i) high = std::max(high, int(last[i].index));
    if (low == INT_MAX || high == INT_MIN) return;
    // Sources beyond the image lie in the border that the control gives every strip.
    inputFirstRow = std::clamp(low, 0, mInputHeight);
    // For output rows 10 to 20 the lists 10 and 19 are read. With 38 as the lowest index and 81 as
    // the highest, the range becomes 38 to 82; a lowest index of -3 would become 0.
    inputLastRow = std::clamp(high + 1, 0, mInputHeight);
    if (inputFirstRow > inputLastRow) std::swap(inputFirstRow, inputLastRow);
}
