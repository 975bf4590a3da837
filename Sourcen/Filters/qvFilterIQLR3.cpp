/*
 * Fills the seven defect maps in two stages: executePre prepares them over the whole image, then
 * executeMain measures one strip at a time. setupForRun has to come first, as it loads the records
 * from the infrared's header and builds the offsets and the tone table that the steps read through
 * mState. executePre also stores the bitmap pointers, which runBitmaps turns into named maps for
 * the steps, so the bitmaps must live until the strips are done. With useIQLR off, the pre-pass
 * and the main pass succeed without writing the maps.
 */
#include "Filters/qvFilterIQLR3.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvIqlrParts.h"
#include "Filters/qvIqlrSteps.h"
#include "Filters/qvIqlrWorkingValues.h"
#include "Image/qvBitmapT.h"
#include "Base/qvSingleton.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <new>

using NqvIqlrParts::areLegal;
using NqvIqlrParts::haveAcceptedLayouts;
using NqvIqlrParts::runStep;

namespace {
// runBitmaps reads outputs 0 to 6 by index and getParameter lists their shapes in the same order,
// so a change of this number has to reach both.
constexpr size_t kOutputCount = 7;
} // namespace

CqvFilterIQLR3::CqvFilterIQLR3(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterIQLRPart(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterIQLR3::~CqvFilterIQLR3()
{
    resetToDefaults();
}

quint32 CqvFilterIQLR3::getTypeId() const
{
    return EqvFilterTypeId_IQLR3;
}

QString CqvFilterIQLR3::getDisplayName() const
{
    return tr("iQLR Part 3", "For displaying the filter name in status widget while processing 1:1");
}

bool CqvFilterIQLR3::isActive() const
{
    QMutexLocker lock(&mMutex);
    return mParameters.useIQLR;
}

void CqvFilterIQLR3::resetToDefaults()
{
    resetPartRecords();
    afterRun();
}

CqvFilterBase* CqvFilterIQLR3::clone() const
{
    QMutexLocker lock(&mMutex);
    auto* copy = new CqvFilterIQLR3(getControlId(), getCancelFlagPointer());
    copyPartInto(*copy);
    copy->mCreatorVersion = mCreatorVersion;
    // Bitmaps are shared by pointer and the tone tables are not copied here. A table pointer held
    // in mState leads into the vectors of the object that ran setupForRun, which must therefore
    // keep them while clones work.
    copy->mImage = mImage;
    copy->mInfrared = mInfrared;
    copy->mWeights = mWeights;
    copy->mOutputs = mOutputs;
    copy->mInputSize = mInputSize;
    copy->mInputColorMode = mInputColorMode;
    copy->mInputPixelTypeId = mInputPixelTypeId;
    return copy;
}

void CqvFilterIQLR3::setParameter(const CqvParameterSet& parameters)
{
    CqvQString version;
    parameters.getValue("General_CreatorVersion", version);
    QMutexLocker lock(&mMutex);
    if (!version.isEmpty()) mCreatorVersion = version;
}

void CqvFilterIQLR3::getParameter(CqvParameterSet& set) const
{
    QMutexLocker lock(&mMutex);
    // Until setupForRun has stored a size, and again after afterRun, there is nothing to report.
    // The product is 64-bit because 60000 x 60000 is 3.6 billion, beyond a 32-bit int.
    if (qint64(mInputSize.width()) * mInputSize.height() == 0) return;
    const QPoint size(mInputSize.width(), mInputSize.height());
    QVector<QPoint> sizes(int(kOutputCount), size);
    // The mark map is needed only for marking errors; otherwise a single pixel keeps its place in
    // the list.
    if (!mParameters.markErrors) sizes[6] = QPoint(1, 1);
    // Outputs 2, 3 and 4 follow the image: type ids below 2 give 8-bit maps, all others 16-bit
    // ones. The remaining four stay 8-bit.
    const int depth = mInputPixelTypeId < 2 ? qvPixelTypeIdGray8 : qvPixelTypeIdGray16;
    set.setValue("FilterNewSizeFull", sizes);
    set.setValue("FilterNewColorMode", std::vector<int>(kOutputCount, int(EqvColorMode_Gray)));
    set.setValue("FilterNewPixelType",
        std::vector<int> {qvPixelTypeIdGray8, qvPixelTypeIdGray8, depth, depth, depth, qvPixelTypeIdGray8,
            qvPixelTypeIdGray8});
    set.setValue("General_CreatorVersion", mCreatorVersion);
}

bool CqvFilterIQLR3::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    if (!areLegal(inputs, 3)) return false;
    const int code = runDefectStep([&] {
        loadRecordsFromHeader(*inputs[1]);
        QMutexLocker lock(&mMutex);
        const CqvBitmapBase& image = *inputs[0];
        mInputSize = QSize(image.getWidth(), image.getHeight());
        mInputColorMode = image.getColorMode();
        mInputPixelTypeId = image.getPixelTypeId();
        NqvIqlrParts::computeOffsets("CqvFilterIQLR3::setupForRun()", mParameters.useManualOffset,
            mParameters.manualColOffset, mParameters.manualRowOffset, image, image.getWidth(), image.getHeight(),
            mState);
        // A part that is off for the run needs no tone tables.
        if (mParameters.useIQLR)
            NqvIqlrParts::getIqlrLuts(1, image, inputs.size() == 4 ? inputs[2] : nullptr, mForwardLut, mInverseLut);
        // Taken after the table is filled, because filling can move the vector's storage. Only
        // index 1 is set, the channel passed to getIqlrLuts.
        mState.linearLut[1] = mInverseLut.empty() ? nullptr : mInverseLut.data();
        NqvIqlrWorkingValues::deriveCorrState(mParameters, mGeneric, mState);
        return 0;
    });
    reportDefectRemovalError("CqvFilterIQLR3::setupForRun()", code);
    return code == 0;
}

bool CqvFilterIQLR3::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 3) || !haveAcceptedLayouts(inputs, 2)) return false;
    if (inputs.size() >= 4 && !isLutBitmap(inputs[2])) return false;
    if (!haveAcceptedLayouts(outputs, kOutputCount)) return false;
    if (!mParameters.useIQLR) return true;
    if (switchOffForDepths("CqvFilterIQLR3::executePre():", *inputs[0], *inputs[1])) return true;
    // Index 2 has two meanings: with three inputs it is the weights, with four it is the table
    // bitmap and the weights move to index 3.
    CqvBitmapBase* weights = inputs.size() >= 4 ? inputs[3] : inputs[2];
    // The weights are optional: an unusable bitmap is logged and becomes null, and the run goes
    // on.
    if (!weights || !weights->isLegal() || weights->getPixelTypeId() != qvPixelTypeIdGray8) {
        qvDebug("CqvFilterIQLR3::executePre() no error weights-bitmap available.");
        weights = nullptr;
    }
    // applyUserMask places the mask by the resolution and origin of this map, so both must be the
    // image's before runPrePass starts.
    outputs[1]->setResolutionUnchecked({inputs[0]->getResolutionX(), inputs[0]->getResolutionY()});
    outputs[1]->setOrigin(inputs[0]->getOrigin());
    fillDefectImageInfo(mState.imageInfo, inputs[0], true);
    SqvDefectImageInfo infrared;
    fillDefectImageInfo(infrared, inputs[1], true);
    mState.irPitch = infrared.rowPitch;
    mState.irSamplesPerPixel = infrared.samplesPerPixel;
    mState.irChannel = 0;
    // outputs[6] is left out of the check, since getParameter asks for only 1 x 1 when errors are
    // not marked.
    if (!NqvIqlrParts::coverTheImage(mState.imageInfo,
            {inputs[1], outputs[0], outputs[1], outputs[2], outputs[3], outputs[4], outputs[5]})) {
        reportDefectRemovalError("CqvFilterIQLR3::executePre()", EqvFilterErrorCode_InvalidParameter);
        return false;
    }
    mImage = inputs[0];
    mInfrared = inputs[1];
    mWeights = weights;
    mOutputs.assign(outputs.begin(), outputs.begin() + kOutputCount);
    return runStep("CqvFilterIQLR3::executePre()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        runPrePass(SqvIqlrRect {0, 0, mState.imageInfo.height, mState.imageInfo.width}, context);
    });
}

bool CqvFilterIQLR3::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 3) || !areLegal(outputs, kOutputCount)) return false;
    if (!mParameters.useIQLR) return true;
    const CqvBitmapBase& strip = *inputs[0];
    return runStep("CqvFilterIQLR3::executeMain()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        const qint64 top = NqvIqlrParts::stripTop(strip, mImage);
        runMainPass(SqvIqlrRect {top, 0, top + strip.getHeight(), strip.getWidth()}, context);
    });
}

bool CqvFilterIQLR3::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!areLegal(inputs, 3) || !areLegal(outputs, kOutputCount)) return false;
    {
        QMutexLocker lock(&mMutex);
        setChanged(false);
    }
    mOutputs.clear();
    return true;
}

void CqvFilterIQLR3::afterRun()
{
    if (!mOwner) return;
    mInputSize = QSize(0, 0);
    mInputColorMode = 0;
    mInputPixelTypeId = qvPixelTypeIdOther;
    mForwardLut.clear();
    mForwardLut.shrink_to_fit();
    mInverseLut.clear();
    mInverseLut.shrink_to_fit();
    // The state's table pointer leads into the vector just emptied, so it has to go with it.
    mState = SqvIqlrState();
    mImage = mInfrared = mWeights = nullptr;
    mOutputs.clear();
}

NqvIqlrSteps::SqvIqlrStep3Bitmaps CqvFilterIQLR3::runBitmaps() const
{
    NqvIqlrSteps::SqvIqlrStep3Bitmaps maps;
    maps.image = mImage;
    maps.infrared = mInfrared;
    // Without a complete set of outputs the maps keep the struct's defaults, which stops the
    // indexing below from running past the end.
    if (mOutputs.size() < kOutputCount) return maps;
    maps.classMap = mOutputs[0];
    maps.corrState = mOutputs[1];
    maps.refInfrared = mOutputs[2];
    maps.refGreen = mOutputs[3];
    maps.greenDeviation = mOutputs[4];
    maps.irDifference = mOutputs[5];
    maps.markMap = mOutputs[6];
    return maps;
}

void CqvFilterIQLR3::runPrePass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using namespace NqvIqlrSteps;
    const SqvIqlrStep3Bitmaps maps = runBitmaps();
    const int bits = int(mState.imageInfo.bitsPerSample);
    iqlr_00_SetPrePassDefaults(mState, bits, context);
    iqlr_21_DeriveRunValues(mState, bits);
    Map8* corrState = typed<ImageGrey8>(maps.corrState);
    Map8* classMap = typed<ImageGrey8>(maps.classMap);
    if (corrState) {
        iqlr_00_InitCorrState(*corrState, typed<ImageGrey8>(mWeights), context);
        // The mask follows the initialisation, which would otherwise overwrite the states the mask
        // sets.
        applyUserMask(*corrState);
    }
    if (classMap) iqlr_23_InitClassMap(*classMap, context);
    // Errors are thrown between the steps, so a later one does not build on a map that an earlier
    // one failed to finish.
    throwOnError(context);
    if (corrState && classMap) iqlr_22_MarkOffsetBorder(mState, *corrState, *classMap, rect, context);
    throwOnError(context);
    withInfrared(mInfrared, [&](auto& infrared) {
        iqlr_24_CheckFrameMaps(mState, infrared, maps.corrState, maps.classMap, rect, context);
    });
    throwOnError(context);
    if (typed<ImageGrey8>(maps.markMap) && typed<ImageGrey8>(maps.irDifference)) {
        withInfrared(mInfrared, [&](auto& infrared) { iqlr_26_FindInfraredRange(mState, infrared, rect, context); });
        iqlr_27_SelectStatsDepth(mState, maps, context);
    }
    throwOnError(context);
}

void CqvFilterIQLR3::applyUserMask(CqvBitmapBase& corrState) const
{
    if (mParameters.maskId.isEmpty() || !mParameters.useMaskId) return;
    // The shared pointer keeps the mask alive while it is drawn, even if the list lets go of it
    // meanwhile.
    const std::shared_ptr<CqvMaskBase> mask = CqvSingleton<CqvMaskList>::instance().getMask(mParameters.maskId.toQString());
    if (!mask) return;
    const QPair<double, double> origin = corrState.getOrigin();
    // Here the right and bottom edges are inclusive: a map of 1000 x 800 gives 0, 0, 999, 799.
    CqvRectT<int> rect(0, 0, corrState.getWidth() - 1, corrState.getHeight() - 1);
    mask->rasterizeInto(&corrState, QPointF(origin.first, origin.second),
        QPointF(corrState.getResolutionX(), corrState.getResolutionY()), 2, rect);
}

void CqvFilterIQLR3::runMainPass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    // The maps are passed whole; rect alone tells the step which rows belong to this strip.
    NqvIqlrSteps::iqlr_40_CalcCorrStatsOfTypes(mState, runBitmaps(), rect, context);
    NqvIqlrSteps::throwOnError(context);
}
