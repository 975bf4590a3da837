/*
 * Corrects the image strip by strip with the maps it is given and hands on the image and three
 * maps. setupForRun loads the records and builds the tone tables, executePre settles how the
 * outputs get their rows and makes the working copy, executeMain copies a strip's owed rows and
 * corrects them, and executePost extends the class map and fills what was rejected.
 * executePostFull then writes the mark flags and, when errors are marked, publishes a clone of the
 * class map. Outputs 0 to 3 begin as copies of inputs 0 to 3; inputs 4 to 8 are kept in mInputs.
 */
#include "Filters/qvFilterIQLR4.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvIqlrParts.h"
#include "Filters/qvIqlrSteps.h"
#include "Filters/qvIqlrWorkingValues.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QPoint>
#include <QtCore/QReadLocker>
#include <QtCore/QVector>
#include <QtCore/QWriteLocker>

#include <climits>

using NqvIqlrParts::areLegal;
using NqvIqlrParts::haveAcceptedLayouts;
using NqvIqlrParts::runStep;

namespace {
constexpr size_t kInputCount = 9;
constexpr size_t kOutputCount = 4;

SqvVersionNumber parseCreatorVersion(const CqvQString& text)
{
    QString version = text.toQString();
    // An r between the numbers becomes a dot, so that text such as 1.2r3 is parsed as 1.2.3.
    version.replace(QLatin1Char('r'), QLatin1Char('.'));
    return parseVersionString(version);
}
} // namespace

CqvFilterIQLR4::CqvFilterIQLR4(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterIQLRPart(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterIQLR4::~CqvFilterIQLR4()
{
    resetToDefaults();
}

quint32 CqvFilterIQLR4::getTypeId() const
{
    return EqvFilterTypeId_IQLR4;
}

QString CqvFilterIQLR4::getDisplayName() const
{
    return tr("iQLR Part 4", "For displaying the filter name in status widget while processing 1:1");
}

bool CqvFilterIQLR4::isActive() const
{
    QMutexLocker lock(&mMutex);
    return mParameters.useIQLR;
}

void CqvFilterIQLR4::resetToDefaults()
{
    resetPartRecords();
    {
        // The published map has its own lock, and only this function and executePostFull drop it;
        // afterRun leaves it, so it outlives the run.
        QWriteLocker lock(&mResultLock);
        mResult.reset();
    }
    afterRun();
}

CqvFilterBase* CqvFilterIQLR4::clone() const
{
    QMutexLocker lock(&mMutex);
    auto* copy = new CqvFilterIQLR4(getControlId(), getCancelFlagPointer());
    copyPartInto(*copy);
    // Bitmaps, working copy and row sources are shared by pointer, so a clone can copy and correct
    // its strip in the same outputs. mResult is not passed on.
    copy->mInputs = mInputs;
    copy->mOutputs = mOutputs;
    for (int i = 0; i < 4; ++i) {
        copy->mSizes[i] = mSizes[i];
        copy->mColorModes[i] = mColorModes[i];
        copy->mPixelTypeIds[i] = mPixelTypeIds[i];
    }
    copy->mWorkCopy = mWorkCopy;
    copy->mRowSources = mRowSources;
    return copy;
}

void CqvFilterIQLR4::setParameter(const CqvParameterSet& parameters)
{
    CqvQString version;
    parameters.getValue("General_CreatorVersion", version);
    QMutexLocker lock(&mMutex);
    // The version is kept in mState, which afterRun resets, so it has to be given again before the
    // next run.
    if (!version.isEmpty()) mState.creatorVersion = parseCreatorVersion(version);
}

void CqvFilterIQLR4::getParameter(CqvParameterSet& set) const
{
    QMutexLocker lock(&mMutex);
    const qint64 first = qint64(mSizes[0].width()) * mSizes[0].height();
    const qint64 second = qint64(mSizes[1].width()) * mSizes[1].height();
    // There is no report before setupForRun has stored the sizes, nor when the second map has more
    // pixels than an int can count: 50000 x 50000 is 2.5 billion, above 2147483647.
    if (first == 0 || second <= 0 || second > INT_MAX) return;
    QVector<QPoint> sizes;
    std::vector<int> modes, types;
    for (int i = 0; i < 4; ++i) {
        sizes.append(QPoint(mSizes[i].width(), mSizes[i].height()));
        modes.push_back(mColorModes[i]);
        types.push_back(mPixelTypeIds[i]);
    }
    set.setValue("FilterNewSizeFull", sizes);
    set.setValue("FilterNewColorMode", modes);
    set.setValue("FilterNewPixelType", types);
}

bool CqvFilterIQLR4::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    if (!areLegal(inputs, kInputCount)) return false;
    const int code = runDefectStep([&] {
        loadRecordsFromHeader(*inputs[4]);
        QMutexLocker lock(&mMutex);
        for (int i = 0; i < 4; ++i) {
            mSizes[i] = QSize(inputs[size_t(i)]->getWidth(), inputs[size_t(i)]->getHeight());
            mColorModes[i] = inputs[size_t(i)]->getColorMode();
            mPixelTypeIds[i] = inputs[size_t(i)]->getPixelTypeId();
        }
        const CqvBitmapBase& image = *inputs[0];
        NqvIqlrParts::computeOffsets("CqvFilterIQLR4::setupForRun()", mParameters.useManualOffset,
            mParameters.manualColOffset, mParameters.manualRowOffset, image, image.getWidth(), image.getHeight(),
            mState);
        const CqvBitmapBase* lut = inputs.size() == 10 ? inputs[9] : nullptr;
        if (!lut && mGeneric.negativeMode)
            qvDebug("CqvFilterIQLR4::setupForRun warning: no negativ lut provided! Correction results will not be "
                    "accurate!");
        // A part that is off for the run needs no tone tables.
        for (int c = 0; c < 3 && mParameters.useIQLR; ++c) {
            // The gamma curve is the same for every channel: made once, copied twice.
            if (lut || c == 0) {
                NqvIqlrParts::getIqlrLuts(c, image, lut, mForwardLuts[c], mInverseLuts[c]);
            } else {
                mForwardLuts[c] = mForwardLuts[0];
                mInverseLuts[c] = mInverseLuts[0];
            }
            // The pointers lead into this object's vectors and are taken only after these are
            // filled, since filling can move the storage. An empty table gives null.
            mState.encodeLut[c] = mForwardLuts[c].empty() ? nullptr : mForwardLuts[c].data();
            mState.linearLut[c] = mInverseLuts[c].empty() ? nullptr : mInverseLuts[c].data();
        }
        NqvIqlrWorkingValues::deriveCorrState(mParameters, mGeneric, mState);
        return 0;
    });
    reportDefectRemovalError("CqvFilterIQLR4::setupForRun()", code);
    return code == 0;
}

bool CqvFilterIQLR4::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!haveAcceptedLayouts(inputs, kInputCount)) return false;
    if (inputs.size() >= 10 && !isLutBitmap(inputs[9])) return false;
    if (!haveAcceptedLayouts(outputs, kOutputCount)) return false;
    // A correcting run leaves the outputs that are copies of their inputs to the main pass, which
    // copies each strip's rows right before it corrects them: the copies (the image and three
    // maps, some 200 MB of a 6000 x 4000 scan) then go with the work on every core instead of
    // being a pass at the memory's speed ahead of it.
    mRowSources.assign(kOutputCount, nullptr);
    for (size_t i = 0; i < kOutputCount; ++i) {
        if (outputs[i] != inputs[i]) {
            if (mParameters.useIQLR && NqvIqlrParts::canTakeRowsLater(*outputs[i], *inputs[i])) {
                // Only the description is taken now; a non-null entry in mRowSources records that
                // the rows are still owed.
                NqvIqlrParts::takeDescription(*outputs[i], *inputs[i]);
                mRowSources[i] = inputs[i];
            } else {
                *outputs[i] = *inputs[i];
            }
        }
        if (!outputs[i]->isLegal()) {
            reportDefectRemovalError("CqvFilterIQLR4::executePre()", EqvFilterErrorCode_OutOfMemory);
            return false;
        }
    }
    if (!mParameters.useIQLR) return true;
    if (switchOffForDepths("CqvFilterIQLR4::executePre():", *outputs[0], *inputs[4])) {
        // No main pass follows: the outputs are their inputs' copies now.
        for (size_t i = 0; i < kOutputCount; ++i)
            if (mRowSources[i]) *outputs[i] = *inputs[i];
        mRowSources.assign(kOutputCount, nullptr);
        return true;
    }
    fillDefectImageInfo(mState.imageInfo, outputs[0], true);
    SqvDefectImageInfo infrared;
    fillDefectImageInfo(infrared, inputs[4], true);
    mState.irPitch = infrared.rowPitch;
    mState.irSamplesPerPixel = infrared.samplesPerPixel;
    mState.irChannel = 0;
    // The mark map, output 3, is not checked, because part 3 asks for only 1 x 1 when errors are
    // not marked.
    if (!NqvIqlrParts::coverTheImage(mState.imageInfo, {outputs[1], outputs[2], inputs[4], inputs[5], inputs[6],
                                                           inputs[7], inputs[8]})) {
        reportDefectRemovalError("CqvFilterIQLR4::executePre()", EqvFilterErrorCode_InvalidParameter);
        return false;
    }
    mOutputs.assign(outputs.begin(), outputs.begin() + kOutputCount);
    // mInputs[0] is input 4, the infrared, and mInputs[4] is input 8; an optional table bitmap is
    // not kept.
    mInputs.assign(inputs.begin() + 4, inputs.begin() + kInputCount);
    releaseWorkingCopy();
    return runStep("CqvFilterIQLR4::executePre()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        iqlr_61_PrepareCorrection(context);
    });
}

bool CqvFilterIQLR4::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, kInputCount) || !areLegal(outputs, kOutputCount)) return false;
    const CqvBitmapBase& strip = *outputs[0];
    // Computed outside the step because takeOutputRows needs it first. After a pre-pass that
    // stored no outputs, mOutputs can be empty and null is passed.
    const qint64 top = NqvIqlrParts::stripTop(strip, (mOutputs.empty() ? nullptr : mOutputs[0]));
    // Before anything else: the strip's rows of the outputs are owed whatever the pass does next.
    takeOutputRows(top, top + strip.getHeight());
    if (!mParameters.useIQLR) return true;
    return runStep("CqvFilterIQLR4::executeMain()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        correctStrip(SqvIqlrRect {top, 0, top + strip.getHeight(), strip.getWidth()}, context);
    });
}

bool CqvFilterIQLR4::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, kInputCount) || !areLegal(outputs, kOutputCount)) return false;
    if (!mParameters.useIQLR) return true;
    const CqvBitmapBase& strip = *outputs[0];
    return runStep("CqvFilterIQLR4::executePost()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        const qint64 top = NqvIqlrParts::stripTop(strip, (mOutputs.empty() ? nullptr : mOutputs[0]));
        iqlr_62_ExtendAndFinish(SqvIqlrRect {top, 0, top + strip.getHeight(), strip.getWidth()}, context);
    });
}

bool CqvFilterIQLR4::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, kInputCount) || !areLegal(outputs, kOutputCount)) return false;
    bool mark = false;
    bool full = false;
    {
        // Both flags are taken under one lock, so the header and the published map follow the same
        // records.
        QMutexLocker lock(&mMutex);
        mark = mParameters.useIQLR && mParameters.markErrors;
        full = mark && mParameters.isFullScreen;
    }
    // The image and the class map get the flags; the full-screen one can be true only along with
    // the mark.
    for (int i = 0; i < 2; ++i) {
        CqvParameterSet header = outputs[size_t(i)]->getParameterSet();
        header.setValue("MarkErrors_MarkIQLR", mark);
        header.setValue("MarkErrors_IsFullScreen", full);
        outputs[size_t(i)]->setParameterSet(header);
    }
    {
        // A cancelled marking run keeps the map of the run before it on show.
        QWriteLocker lock(&mResultLock);
        // Without marking the old map is dropped, even on a cancelled run. With marking a clone of
        // the class map is stored, so that the result does not depend on the output's lifetime.
        if (!(mark && isCancelled())) {
            mResult.reset();
            if (mark) mResult.reset(outputs[1]->clone());
        }
    }
    QMutexLocker lock(&mMutex);
    // A cancelled run leaves the filter marked as changed; only a completed one clears the mark.
    setChanged(isCancelled());
    return true;
}

QSharedPointer<CqvBitmapBase> CqvFilterIQLR4::getResultBitmap() const
{
    QReadLocker lock(&mResultLock);
    // The shared pointer is copied under the lock, so the caller's map stays alive after a later
    // run replaces mResult.
    return mResult;
}

void CqvFilterIQLR4::takeOutputRows(qint64 first, qint64 end) const
{
    // Copies the rows from first up to but not including end. An output without a row source is
    // skipped: it already has its samples.
    for (size_t i = 0; i < mRowSources.size() && i < mOutputs.size(); ++i)
        if (mRowSources[i]) NqvIqlrParts::copyImageRows(*mOutputs[i], *mRowSources[i], first, end);
}

void CqvFilterIQLR4::releaseWorkingCopy()
{
    // afterRun calls this outside a step, so it brings a context of its own; an error noted in it
    // is not thrown.
    SqvIqlrRunContext context;
    NqvIqlrSteps::iqlr_76_ReleaseRunData(mState, mWorkCopy, context);
}

void CqvFilterIQLR4::afterRun()
{
    if (!mOwner) return;
    for (int c = 0; c < 3; ++c) {
        mForwardLuts[c].clear();
        mForwardLuts[c].shrink_to_fit();
        mInverseLuts[c].clear();
        mInverseLuts[c].shrink_to_fit();
    }
    // Has to come before the reset of mState, which the release still uses.
    releaseWorkingCopy();
    mState = SqvIqlrState();
    mInputs.clear();
    mOutputs.clear();
    mRowSources.clear();
}

NqvIqlrSteps::SqvIqlrStep4Bitmaps CqvFilterIQLR4::runBitmaps() const
{
    NqvIqlrSteps::SqvIqlrStep4Bitmaps maps;
    // Five kept inputs are needed (9 - 4); with fewer, or without all four outputs, the struct
    // goes back with its defaults and no index runs past the end.
    if (mOutputs.size() < kOutputCount || mInputs.size() < kInputCount - 4) return maps;
    maps.image = mOutputs[0];
    maps.classMap = mOutputs[1];
    maps.corrState = mOutputs[2];
    maps.markMap = mOutputs[3];
    maps.infrared = mInputs[0];
    maps.refInfrared = mInputs[1];
    maps.refGreen = mInputs[2];
    maps.greenDeviation = mInputs[3];
    maps.irDifference = mInputs[4];
    maps.workCopy = mWorkCopy;
    return maps;
}

void CqvFilterIQLR4::iqlr_61_PrepareCorrection(const SqvIqlrRunContext& context)
{
    using namespace NqvIqlrSteps;
    const int bits = int(mState.imageInfo.bitsPerSample);
    iqlr_00_SetPrePassDefaults(mState, bits, context);
    iqlr_21_DeriveRunValues(mState, bits);
    // The working copy is of the image before any correction: the input itself while the
    // output's rows are still to come.
    CqvBitmapBase* image = mOutputs.empty() ? nullptr : mOutputs[0];
    if (!mRowSources.empty() && mRowSources[0]) image = const_cast<CqvBitmapBase*>(mRowSources[0]);
    // No strip has corrected anything yet, so the copy holds untouched samples; made later it
    // would mix in corrected rows.
    withImage(image, [&](auto& typedImage) { iqlr_79_PrepareWorkCopy(mState, typedImage, mWorkCopy, context); });
    throwOnError(context);
}

void CqvFilterIQLR4::correctStrip(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    NqvIqlrSteps::iqlr_60_CorrectStripOfTypes(mState, runBitmaps(), rect, context);
    NqvIqlrSteps::throwOnError(context);
}

void CqvFilterIQLR4::iqlr_62_ExtendAndFinish(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using namespace NqvIqlrSteps;
    // Holds the working copy's pointer from before the release below, so maps.workCopy must not be
    // used after it.
    const NqvIqlrSteps::SqvIqlrStep4Bitmaps maps = runBitmaps();
    Map8* classMap = typed<ImageGrey8>(maps.classMap);
    Map8* corrState = typed<ImageGrey8>(maps.corrState);
    // Takes the whole class map, not the strip's rows, so a second call would extend an already
    // extended map. It runs before iqlr_75_FillRejected, which is given the same map.
    if (classMap) iqlr_62_ExtendClassMap(*classMap, mParameters.extension);
    iqlr_76_ReleaseRunData(mState, mWorkCopy, context);
    throwOnError(context);
    // Filling needs the correction state and the class map together; if either is missing, the
    // image stays as the main pass left it.
    if (corrState && classMap) {
        withImage(maps.image, [&](auto& image) {
            iqlr_75_FillRejected(mState, image, *corrState, *classMap, rect, rect, context);
        });
    }
    throwOnError(context);
}
