/*
 * Blurs the infrared bitmap strip by strip from a source that no strip writes. setupForRun loads
 * the records from the input's header and derives the blur radius, executePre prepares the output
 * and settles the source, executeMain blurs one strip, and executePostFull puts the records into
 * the output's header. The source is the input itself (mInput) or a copy (mSourceCopy), and it has
 * to stay alive until the last strip is done. Clones share these pointers; the mOwner checks
 * decide who may free the copy.
 */
#include "Filters/qvFilterIQLR2.h"

#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvIqlrParts.h"
#include "Filters/qvIqlrSteps.h"
#include "Filters/qvIqlrWorkingValues.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QMutexLocker>

#include <cmath>

using namespace NqvIqlrSteps;
using NqvIqlrParts::areLegal;
using NqvIqlrParts::haveAcceptedLayouts;
using NqvIqlrParts::runStep;

CqvFilterIQLR2::CqvFilterIQLR2(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterIQLRPart(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterIQLR2::~CqvFilterIQLR2()
{
    resetToDefaults();
}

quint32 CqvFilterIQLR2::getTypeId() const
{
    return EqvFilterTypeId_IQLR2;
}

QString CqvFilterIQLR2::getDisplayName() const
{
    return tr("iQLR Part 2", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterIQLR2::resetToDefaults()
{
    resetPartRecords();
    afterRun();
}

CqvFilterBase* CqvFilterIQLR2::clone() const
{
    QMutexLocker lock(&mMutex);
    auto* copy = new CqvFilterIQLR2(getControlId(), getCancelFlagPointer());
    copyPartInto(*copy);
    // The pointers are copied, not the bitmaps: a clone's strips write the same target and read
    // the same source, so a clone must not blur after the source copy has been deleted.
    copy->mTarget = mTarget;
    copy->mInput = mInput;
    copy->mSourceCopy = mSourceCopy;
    return copy;
}

bool CqvFilterIQLR2::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    if (!areLegal(inputs, 1)) return false;
    loadRecordsFromHeader(*inputs[0]);
    QMutexLocker lock(&mMutex);
    // Comes after loading the header, as the radius depends on the scanner id and resolution in
    // the records.
    mState.blurRadius = NqvIqlrWorkingValues::scannerResolutionBoost(mGeneric.scannerId, mGeneric.resolutionDpi);
    return true;
}

namespace {
// True when the main pass will write every sample of `output` from `input`: bitmaps that may
// take their rows later, of a grey type that the blur knows.
bool blurFillsWhole(const CqvBitmapBase& output, const CqvBitmapBase& input)
{
    const int type = input.getPixelTypeId();
    // These two types are the ones runMainPass has a branch for; with another type the output's
    // rows would not be written, so executePre copies them instead.
    return NqvIqlrParts::canTakeRowsLater(output, input) && (type == qvPixelTypeIdGray8 || type == qvPixelTypeIdGray16);
}
} // namespace

bool CqvFilterIQLR2::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!haveAcceptedLayouts(inputs, 1) || !haveAcceptedLayouts(outputs, 1)) return false;
    // runPrePass takes a non-null mInput as the source, so one left from an earlier run must go
    // first.
    mInput = nullptr;
    if (outputs[0] != inputs[0]) {
        // The blur overwrites every sample of such an output: copying the input's first would
        // be a pass over the infrared for nothing.
        if (mParameters.useIQLR && blurFillsWhole(*outputs[0], *inputs[0])) {
            NqvIqlrParts::takeDescription(*outputs[0], *inputs[0]);
            mInput = inputs[0];
        } else {
            *outputs[0] = *inputs[0];
        }
    }
    if (!outputs[0]->isLegal()) {
        reportDefectRemovalError("CqvFilterIQLR2::executePre()", EqvFilterErrorCode_OutOfMemory);
        return false;
    }
    // With the part off the output is already complete, because the branch that defers the rows
    // needs useIQLR.
    if (!mParameters.useIQLR) return true;
    fillDefectImageInfo(mState.imageInfo, outputs[0], true);
    mState.irPitch = mState.imageInfo.rowPitch;
    mState.irSamplesPerPixel = mState.imageInfo.samplesPerPixel;
    mState.irChannel = 0;
    mTarget = outputs[0];
    return runStep("CqvFilterIQLR2::executePre()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        runPrePass(SqvIqlrRect {0, 0, mState.imageInfo.height, mState.imageInfo.width}, context);
    });
}

bool CqvFilterIQLR2::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 1) || !areLegal(outputs, 1)) return false;
    if (!mParameters.useIQLR) return true;
    const CqvBitmapBase& strip = *outputs[0];
    return runStep("CqvFilterIQLR2::executeMain()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        // Turns the strip into rows of the whole target: 100 rows that start at row 500 give top
        // 500 and an exclusive bottom of 600.
        const qint64 top = NqvIqlrParts::stripTop(strip, mTarget);
        runMainPass(SqvIqlrRect {top, 0, top + strip.getHeight(), strip.getWidth()}, context);
    });
}

bool CqvFilterIQLR2::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 1) || !areLegal(outputs, 1)) return false;
    if (!mParameters.useIQLR) return true;
    return runStep("CqvFilterIQLR2::executePost()", *this, [&](const SqvIqlrRunContext&) {
        NqvIqlrParts::requireKnownDepth(mState);
        // The strips are finished here, so the copy can go before afterRun; a clone holds the same
        // pointer and must leave it alone.
        if (mOwner) deleteSourceCopy();
    });
}

bool CqvFilterIQLR2::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 1) || !areLegal(outputs, 1)) return false;
    // The set is read, extended and written back, so entries of the header that the records do not
    // touch are kept.
    CqvParameterSet header = outputs[0]->getParameterSet();
    {
        QMutexLocker lock(&mMutex);
        mParameters.saveToParameterSet(header);
        mGeneric.saveToParameterSet(header);
    }
    outputs[0]->setParameterSet(header);
    markRunFinished();
    return true;
}

void CqvFilterIQLR2::deleteSourceCopy()
{
    delete mSourceCopy;
    mSourceCopy = nullptr;
}

void CqvFilterIQLR2::afterRun()
{
    if (!mOwner) return;
    deleteSourceCopy();
    mTarget = nullptr;
    mInput = nullptr;
    mState = SqvIqlrState();
}

void CqvFilterIQLR2::runPrePass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    // The band is widened by the rounded-up radius and clipped to the image: radius 2.3 gives 3,
    // so rows 500 to 600 (exclusive) of a 1000-row image need 497 to 603, while the whole image
    // stays 0 to 1000.
    const int m = int(std::ceil(mState.blurRadius));
    const int height = int(mState.imageInfo.height);
    const int top = std::max(int(rect.top) - m, 0);
    const int bottom = std::min(height - 1, int(rect.bottom) - 1 + m) + 1;
    deleteSourceCopy();
    // Another bitmap than the target is read as it is: no strip writes it.
    if (mInput) return;
    // In place, a strip's neighbours may have blurred the rows it reads before it reads them.
    // The whole bitmap (the pre-pass's case) is cloned, which copies its rows in parallel
    // strips; any other band is cut out as a block.
    mSourceCopy = top == 0 && bottom == mTarget->getHeight()
        ? mTarget->clone()
        : mTarget->getBlock(CqvRectT<int>(0, top, int(mState.imageInfo.width), bottom), 0);
    if (!mSourceCopy) context.fail(EqvFilterErrorCode_OutOfMemory);
    throwOnError(context);
}

void CqvFilterIQLR2::runMainPass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    const CqvBitmapBase* source = mInput ? mInput : mSourceCopy;
    // A missing bitmap or unequal pixel types end the pass without an error, because the casts
    // below assume that both bitmaps have the same type.
    if (!mTarget || !source || mTarget->getPixelTypeId() != source->getPixelTypeId()) return;
    if (mTarget->getPixelTypeId() == qvPixelTypeIdGray8) {
        iqlr_20_BlurInfrared(mState, *CqvBitmapT<ImageGrey8>::castFrom(mTarget),
            *CqvBitmapT<ImageGrey8>::castFrom(source), rect, context);
    } else if (mTarget->getPixelTypeId() == qvPixelTypeIdGray16) {
        iqlr_20_BlurInfrared(mState, *CqvBitmapT<ImageGrey16>::castFrom(mTarget),
            *CqvBitmapT<ImageGrey16>::castFrom(source), rect, context);
    }
    throwOnError(context);
}
