/*
 * Runs the first part of the infrared dust and scratch correction: it fits a regression between
 * image and infrared, decorrelates the infrared into the first output and fills the second output,
 * if there is one, with error weights. A run goes from setupForRun through executePre, executeMain
 * on strips of the image, executePost and executePostFull, and afterRun then frees what it
 * allocated. mState carries the working values from step to step. The settings exist as live
 * values guarded by mMutex, as a setup snapshot and as a run copy that the run may alter. Clones
 * share the run's pointers but do not own them.
 */
#include "Filters/qvFilterIQLR1.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Colour/qvRegression.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceIQLR.h"
#include "Filters/qvIqlrParts.h"
#include "Filters/qvIqlrSteps.h"
#include "Filters/qvIqlrWorkingValues.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"

#include <QtCore/QMutexLocker>

#include <cmath>
#include <cstring>
#include <new>

using namespace NqvIqlrSteps;
using NqvIqlrParts::areLegal;
using NqvIqlrParts::haveAcceptedLayouts;
using NqvIqlrParts::runStep;

namespace {
// Neutral error weights: the later parts weight nothing up or down.
constexpr quint8 kNeutralWeight = 128;

// A bitmap that is not ImageGrey8 is left untouched, because castFrom then gives null. Rows whose
// pointer is null are skipped.
void fillNeutralWeights(CqvBitmapBase* weights)
{
    auto* grey = CqvBitmapT<ImageGrey8>::castFrom(weights);
    if (!grey) return;
    // In parallel strips: a whole frame of weights, its pages touched for the first time here,
    // would otherwise be the longest serial stretch of the run. The border rows and columns
    // take the neutral weight too, as a fill of the whole bitmap gives them.
    const int border = qvBitmapBorder;
    // The byte count includes the border on both sides. If the border were 2, a weights bitmap
    // 1000 pixels wide would take 1004 bytes a row, and the rows would run from -2 up to height +
    // 1.
    const size_t storedBytes = size_t(grey->getWidth() + 2 * border) * sizeof(ImageGrey8);
    forEachRowStrip(-border, grey->getHeight() + border, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<ImageGrey8> row = grey->getLineForOverwrite(y);
            if (!row.isNull()) std::memset(row.get(), kNeutralWeight, storedBytes);
        }
    });
}

template<class T>
std::vector<int> twoInts(T a, T b)
{
    return {int(a), int(b)};
}
} // namespace

CqvFilterIQLR1::CqvFilterIQLR1(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag)
{
    resetToDefaults();
}

// The reset ends in afterRun, which frees the run's regression, histogram, table and mutex when
// this object owns them.
CqvFilterIQLR1::~CqvFilterIQLR1()
{
    resetToDefaults();
}

quint32 CqvFilterIQLR1::getTypeId() const
{
    return EqvFilterTypeId_IQLR1;
}

QString CqvFilterIQLR1::getDisplayName() const
{
    return tr("iQLR Part 1", "For displaying the filter name in status widget while processing 1:1");
}

// Serves the constructor, the destructor and later resets alike. It finishes with afterRun, so it
// also discards the state of a run and must not be called while steps still use mState.
void CqvFilterIQLR1::resetToDefaults()
{
    CqvFilterPreview100::resetToDefaults();
    // Entered on the first call, from the constructor. The pointers must be null and mOwner set
    // before afterRun below reads and deletes them. Later calls skip the block, so a clone that
    // has been marked as not owning stays that way, even in its destructor.
    if (!isDefaultsApplied()) {
        mOwner = true;
        mRunMutex = nullptr;
        mState = SqvIqlrState();
        mInfrared = nullptr;
        mRowSource = nullptr;
        setDefaultsApplied();
    }
    setChanged(true);
    {
        QMutexLocker lock(&mMutex);
        mParameters = mSetupParameters = mRunParameters = SqvIQLRParameters();
        mGeneric = mSetupGeneric = mRunGeneric = CqvParameterGeneric();
        mRegression = mRunRegression = SqvIQLRRegression();
        mSetupPostProcessing = false;
        mSetupScaleFactor = 1.0;
    }
    setPostProcessingMode(false);
    setScaleFactor(1.0);
    afterRun();
}

void CqvFilterIQLR1::checkParameters()
{
    if (getScaleFactor() <= 0.0) {
        setScaleFactor(1.0);
        qvDebug("Warning: CqvFilterIQLR1 has reset scale factor.");
    }
}

// The copy shares the cancel flag, the run mutex, the bitmaps and the pointers inside mState with
// the original. It is therefore usable for run steps only as long as the original has not gone
// through afterRun. The caller receives a new object and has to delete it.
CqvFilterBase* CqvFilterIQLR1::clone() const
{
    QMutexLocker lock(&mMutex);
    auto* copy = new CqvFilterIQLR1(getControlId(), getCancelFlagPointer());
    // Without this, the copy's afterRun would delete the regression, histogram and mutex that the
    // original still uses.
    copy->mOwner = false;
    copy->mParameters = mParameters;
    copy->mSetupParameters = mSetupParameters;
    copy->mRunParameters = mRunParameters;
    copy->mGeneric = mGeneric;
    copy->mSetupGeneric = mSetupGeneric;
    copy->mRunGeneric = mRunGeneric;
    copy->mRegression = mRegression;
    copy->mRunRegression = mRunRegression;
    copy->mSetupPostProcessing = mSetupPostProcessing;
    copy->mSetupScaleFactor = mSetupScaleFactor;
    copy->setScaleFactor(getScaleFactor());
    copy->setPostProcessingMode(isPostProcessingMode());
    // The two preview flags live in the base class, so they travel through its own parameter
    // helper, called with its class name to bypass this class.
    CqvParameterSet previewFlags;
    previewFlags.setValue("Preview100", isPreview100());
    previewFlags.setValue("Preview100FullArea", isPreview100FullArea());
    copy->CqvFilterPreview100::setParameterHelper(previewFlags, false);
    copy->mState = mState;
    copy->mRunMutex = mRunMutex;
    copy->mImage = mImage;
    copy->mInfrared = mInfrared;
    copy->mRowSource = mRowSource;
    copy->mOutputSize = mOutputSize;
    copy->mOutputColorMode = mOutputColorMode;
    copy->mOutputPixelTypeId = mOutputPixelTypeId;
    // Copied last, because the copy's constructor has already set the flag to true through
    // resetToDefaults.
    copy->setChanged(isChanged());
    return copy;
}

void CqvFilterIQLR1::setParameter(const CqvParameterSet& parameters)
{
    setParameterChangeDetect(parameters);
    checkParameters();
}

// Loads the set into copies of the current settings and takes over a group only where it differs.
// Returns true if at least one value changed, and marks the filter as changed in that case.
bool CqvFilterIQLR1::setParameterChangeDetect(const CqvParameterSet& set)
{
    QMutexLocker lock(&mMutex);
    SqvIQLRParameters parameters = mParameters;
    CqvParameterGeneric generic = mGeneric;
    SqvIQLRRegression regression = mRegression;
    parameters.loadFromParameterSet(set);
    generic.loadFromParameterSet(set);
    regression.loadFromParameterSet(set);

    bool changed = false;
    bool pushToPanel = false;
    if (set.contains("PostProcessingMode")) {
        bool postProcessing = isPostProcessingMode();
        set.getValue("PostProcessingMode", postProcessing);
        if (postProcessing != isPostProcessingMode()) {
            setPostProcessingMode(postProcessing);
            changed = true;
        }
    }
    if (set.contains("ScaleFactor")) {
        double factor = getScaleFactor();
        set.getValue("ScaleFactor", factor);
        // Written as a negated comparison so that NaN is refused together with zero and negative
        // factors.
        if (!(factor > 0.0)) {
            qvDebug("CqvFilterIQLR1::setParameterChangeDetect() newScaleFactor is out of range. mScaleFactor will not "
                    "be set to a new value.");
        } else if (float(factor) != float(getScaleFactor())) {
            // Compared as float, so rounding noise does not count as a change: 1.0 and 1.00000001
            // become the same float and the stored factor stays as it is.
            setScaleFactor(factor);
            changed = true;
        }
    }
    if (generic != mGeneric) {
        mGeneric = generic;
        changed = true;
    }
    if (regression != mRegression) {
        mRegression = regression;
        changed = true;
    }
    if (parameters != mParameters) {
        mParameters = parameters;
        changed = true;
        pushToPanel = true;
    }
    // The panel is called without the lock, so that a panel calling back into getParameters or
    // setParameters does not wait for a mutex held here. It is given the local copy, not the
    // guarded member.
    lock.unlock();
    if (pushToPanel && panel()) panel()->setParamsToUi(parameters);
    CqvParameterSet previewFlags;
    // Only keys present in the set are passed on. A missing key would otherwise arrive at the base
    // class as false and switch the preview off.
    for (const char* key : {"Preview100", "Preview100FullArea"})
        if (set.contains(key)) {
            bool flag = false;
            set.getValue(key, flag);
            previewFlags.setValue(key, flag);
        }
    if (!previewFlags.isEmpty() && CqvFilterPreview100::setParameterHelper(previewFlags, false)) changed = true;
    if (changed) setChanged(true);
    return changed;
}

// Returns false for equal settings and then leaves the changed flag alone. The panel is not told
// about the new values.
bool CqvFilterIQLR1::setParameters(const SqvIQLRParameters& parameters)
{
    QMutexLocker lock(&mMutex);
    if (parameters == mParameters) return false;
    mParameters = parameters;
    setChanged(true);
    return true;
}

SqvIQLRParameters CqvFilterIQLR1::getParameters() const
{
    QMutexLocker lock(&mMutex);
    return mParameters;
}

// Stores the settings without touching the changed flag, unlike setParameters.
void CqvFilterIQLR1::setParametersQuietly(const SqvIQLRParameters& parameters)
{
    QMutexLocker lock(&mMutex);
    mParameters = parameters;
}

// Creates the panel on first request. Until then panel() returns null, which is why its callers
// test it before use.
CqvFilterInterfaceBase* CqvFilterIQLR1::getInterface()
{
    if (!getPanel()) setPanel(new CqvFilterInterfaceIQLR(this));
    return getPanel();
}

CqvFilterInterfaceIQLR* CqvFilterIQLR1::panel() const
{
    return static_cast<CqvFilterInterfaceIQLR*>(getPanel());
}

void CqvFilterIQLR1::getParameter(CqvParameterSet& set) const
{
    CqvFilterPreview100::getParameter(set);
    QMutexLocker lock(&mMutex);
    mParameters.saveToParameterSet(set);
    mGeneric.saveToParameterSet(set);
    mRegression.saveToParameterSet(set);
    // The product is formed in 64 bits: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
    // After afterRun the size is 0 x 0 and the three output keys are left out.
    if (qint64(mOutputSize.width()) * mOutputSize.height() != 0) {
        // The entries come in pairs, one per output: first the infrared, then the error weights,
        // which have the same size but are 8-bit grey in every case.
        set.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(mOutputSize.width(), mOutputSize.height()),
                                              QPoint(mOutputSize.width(), mOutputSize.height())});
        set.setValue("FilterNewColorMode", twoInts(mOutputColorMode, int(EqvColorMode_Gray)));
        set.setValue("FilterNewPixelType", twoInts(mOutputPixelTypeId, int(qvPixelTypeIdGray8)));
    }
}

// Takes the snapshots, decides whether the correction runs at all and fills mState for the steps.
// Returns false for an empty or illegal input list or when memory runs out. A missing or
// unsuitable infrared is no failure: it just clears useIQLR in the run copy.
bool CqvFilterIQLR1::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    {
        QMutexLocker lock(&mMutex);
        mSetupParameters = mRunParameters = mParameters;
        mSetupGeneric = mRunGeneric = mGeneric;
        mRunRegression = mRegression;
        mSetupPostProcessing = isPostProcessingMode();
        mSetupScaleFactor = getScaleFactor();
        // The request for automatic settings holds for one run: it survives in mRunParameters
        // alone. It is cleared in the live and the setup values together, so executePostFull does
        // not mistake the clearing for an edit made during the run.
        mParameters.computeAutomatic = false;
        mSetupParameters.computeAutomatic = false;
    }
    if (inputs.empty() || !areLegal(inputs, inputs.size())) return false;
    setRunInProgress(true);
    try {
        // Without a second input the outputs are announced as a single grey pixel. The size is not
        // zero, so getParameter still reports it.
        mOutputSize = QSize(1, 1);
        mOutputColorMode = EqvColorMode_Gray;
        mOutputPixelTypeId = qvPixelTypeIdGray8;
        if (inputs.size() == 2) {
            mOutputSize = QSize(inputs[1]->getWidth(), inputs[1]->getHeight());
            mOutputColorMode = inputs[1]->getColorMode();
            mOutputPixelTypeId = inputs[1]->getPixelTypeId();
        }
        // The correction runs on 1:1 previews and on the final image only.
        if (mSetupPostProcessing) {
            // Post-processing forces the correction on, whatever the user chose. Otherwise a scale
            // away from 1:1 forces it off: 0.5 differs by 0.5 and disables it, while 1.005 lies
            // within the 0.01 tolerance and keeps the user's choice.
            mRunParameters.useIQLR = true;
            mRunParameters.markErrors = false;
        } else if (std::fabs(mSetupScaleFactor - 1.0) > 0.01) {
            mRunParameters.useIQLR = false;
        }
        if (inputs.size() < 2 && mRunParameters.useIQLR) {
            // The run goes on without the cleaning; the log says why nothing was cleaned.
            qvDebug("CqvFilterIQLR1::setupForRun(): Warning: no infrared image: dust and scratches are not removed.");
            mRunParameters.useIQLR = false;
        }
        if (inputs.size() >= 2 && mRunParameters.useIQLR && !NqvIqlrParts::isReadableInfrared(*inputs[1])) {
            // The steps read one grey channel only; any other infrared would pass them unread.
            qvDebug("CqvFilterIQLR1::setupForRun(): Warning: the infrared image is not one grey channel (pixel type "
                    "%d): dust and scratches are not removed.",
                inputs[1]->getPixelTypeId());
            mRunParameters.useIQLR = false;
        }
        if (panel()) panel()->setInfraredAvailable(inputs.size() >= 2);

        const CqvBitmapBase& image = *inputs[0];
        NqvIqlrParts::computeOffsets("CqvFilterIQLR1::setupForRun():", mSetupParameters.useManualOffset,
            mSetupParameters.manualColOffset, mSetupParameters.manualRowOffset, image, mOutputSize.width(),
            mOutputSize.height(), mState);
        if (panel()) panel()->showOffsetsInUse(int(mState.ir2ImageOffsetX), int(mState.ir2ImageOffsetY));
        // Set before deriveCorrState, which receives mRunGeneric and would otherwise work with the
        // resolution from the settings.
        mRunGeneric.resolutionDpi = maxResolutionDpi(&image);
        NqvIqlrWorkingValues::deriveCorrState(mRunParameters, mRunGeneric, mState);

        mState.performRegression = mRunRegression.performRegression;
        mState.performSharpnessRating = mRunRegression.performSharpnessRating;
        mState.performDecorrelation = mRunRegression.performDecorrelation;
        // At most four coefficients are taken over and the remaining slots are zeroed. With three
        // given, slots 0 to 2 are filled, slot 3 becomes 0.0 and the count is 3.
        const size_t count = std::min<size_t>(4, mRunRegression.regressionCoefficients.size());
        mState.coefficientCount = int(count);
        for (size_t k = 0; k < 4; ++k)
            mState.coefficients[k] = k < count ? mRunRegression.regressionCoefficients[k] : 0.0;
        mState.coefficientLimit = NqvIqlrWorkingValues::scannerInfraredFactor(mRunGeneric.scannerId);
        // A negative rating means none is stored yet. The automatic settings in executePostFull
        // use the rating, so it has to be measured in this run.
        if ((mRunParameters.autoIQLR || mRunParameters.computeAutomatic) && mRunRegression.sharpnessRating < 0.0)
            mState.performSharpnessRating = true;

        // The histogram strips in executePreSteps lock this mutex. A leftover from an earlier run
        // is replaced, and afterRun deletes the new one.
        delete mRunMutex;
        mRunMutex = new QMutex;
    } catch (const std::bad_alloc&) {
        reportDefectRemovalError("CqvFilterIQLR1::setupForRun()", EqvFilterErrorCode_OutOfMemory);
        return false;
    }
    if (mRunParameters.useIQLR && mRunGeneric.scannerId == 0) qvDebug("CqvFilterIQLR1::setupForRun(): scannerID not set");
    return true;
}

// Prepares the infrared in outputs[0], gathers the statistics over the whole image and fills the
// error weights. It must finish before the first executeMain, which relies on mImage, mInfrared,
// mRowSource and the fitted values in mState.
bool CqvFilterIQLR1::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !areLegal(inputs, inputs.size()) || !haveAcceptedLayouts(outputs, 1)) return false;
    // Samples the steps cannot read refuse the list; an image whose samples they read but whose
    // colour mode they cannot address is reported below as an unsupported format.
    for (const CqvBitmapBase* input : inputs)
        if (!NqvIqlrParts::hasReadableSamples(*input)) return false;
    if (inputs.size() == 2 && !haveAcceptedLayouts({inputs[1]}, 1)) return false;
    // A decorrelating run without offsets leaves the copy of the infrared to the main pass, strip
    // by strip right before the decorrelation of the rows: no separate pass over the infrared
    // at the memory's speed ahead of the work.
    mRowSource = nullptr;
    // When the caller passes the infrared itself as output, the work is done in place and nothing
    // is copied.
    if (inputs.size() == 2 && outputs[0] != inputs[1]) {
        // executeMain copies the same row numbers as the image strip it is given. That matches the
        // rows to be decorrelated only if both offsets are zero and the two bitmaps have the same
        // size.
        if (mRunParameters.useIQLR && mState.ir2ImageOffsetX == 0 && mState.ir2ImageOffsetY == 0
            && inputs[1]->getSize() == inputs[0]->getSize() && NqvIqlrParts::canTakeRowsLater(*outputs[0], *inputs[1])) {
            NqvIqlrParts::takeDescription(*outputs[0], *inputs[1]);
            mRowSource = inputs[1];
        } else {
            *outputs[0] = *inputs[1];
        }
    }
    if (!outputs[0]->isLegal()) {
        reportDefectRemovalError("CqvFilterIQLR1::executePre()", EqvFilterErrorCode_OutOfMemory);
        return false;
    }
    // Postponing the copy requires useIQLR, so at this point the output already holds the complete
    // infrared if one was given.
    if (!mRunParameters.useIQLR) return true;
    fillDefectImageInfo(mState.imageInfo, inputs[0], true);
    // A depth of 0 skips this comparison and ends in the unsupported format error further down,
    // since it is neither 8 nor 16.
    if (mState.imageInfo.bitsPerSample != 0
        && NqvIqlrParts::depthsDiffer("CqvFilterIQLR1::executePre():", *inputs[0], *outputs[0])) {
        mRunParameters.useIQLR = false;
        // No pass decorrelates: the output is the infrared's copy now.
        if (mRowSource) *outputs[0] = *inputs[1];
        mRowSource = nullptr;
        return true;
    }
    SqvDefectImageInfo infrared;
    fillDefectImageInfo(infrared, outputs[0], true);
    mState.irPitch = infrared.rowPitch;
    mState.irSamplesPerPixel = infrared.samplesPerPixel;
    mState.irChannel = 0;
    mImage = inputs[0];
    mInfrared = outputs[0];
    // The result is kept rather than returned at once, so the weights are filled even if a step
    // has failed.
    const bool ok = runStep("CqvFilterIQLR1::executePre()", *this, [&](const SqvIqlrRunContext& context) {
        const int bits = int(mState.imageInfo.bitsPerSample);
        if (bits != 8 && bits != 16) throw EqvFilterErrorCode_UnsupportedFormat;
        executePreSteps(bits, SqvIqlrRect {0, 0, mState.imageInfo.height, mState.imageInfo.width}, context);
    });

    // The error weights: the painted defect marker when there is one of the image's size,
    // otherwise neutral everywhere.
    CqvBitmapBase* weights = outputs.size() > 1 ? outputs[1] : nullptr;
    if (weights && weights->isLegal() && weights->getPixelTypeId() == qvPixelTypeIdGray8) {
        const std::shared_ptr<CqvMaskBase> mask
            = CqvSingleton<CqvMaskList>::instance().getMask(mRunParameters.markerMaskId.toQString());
        // The cast gives null both for a mask that was not found and for one of another kind; the
        // weights then become neutral. The shared pointer above keeps the marker alive during the
        // fill.
        const auto* marker = qobject_cast<const CqvMaskDefectMarker*>(mask.get());
        bool filled = false;
        if (marker && weights->getSize() != inputs[0]->getSize())
            qvDebug("CqvFilterIQLR1::executePre() error-weights with incompatible sizes to input-bitmap.");
        else if (marker) {
            // The marker is cut to the weights' physical area, which is the image's.
            weights->setResolutionUnchecked(qMakePair(inputs[0]->getResolutionX(), inputs[0]->getResolutionY()));
            weights->setOrigin(inputs[0]->getOrigin());
            filled = marker->fillErrorWeights(
                *CqvBitmapT<ImageGrey8>::castFrom(weights), QRect(0, 0, weights->getWidth(), weights->getHeight()), 0);
        }
        // Reached as well when the marker's fill reports failure, so the weights do not keep stale
        // contents.
        if (!filled) fillNeutralWeights(weights);
    } else {
        qvDebug("CqvFilterIQLR1::executePre() no error weights-bitmap available!");
    }
    return ok;
}

// Handles one strip of the image, in the position it has within mImage. Being cancelled or having
// the correction switched off counts as success.
bool CqvFilterIQLR1::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || outputs.empty() || !areLegal(inputs, 1) || !areLegal(outputs, 1)) return false;
    const CqvBitmapBase& strip = *inputs[0];
    // A strip of 256 rows starting at row 512 gives the range 512 to 768, with the end row
    // excluded, for both the copy and the decorrelation.
    const qint64 top = NqvIqlrParts::stripTop(strip, mImage);
    // The strip's rows of the infrared are owed whatever the pass does next.
    if (mRowSource && mInfrared) NqvIqlrParts::copyImageRows(*mInfrared, *mRowSource, top, top + strip.getHeight());
    if (isCancelled() || !mRunParameters.useIQLR) return true;
    return runStep("CqvFilterIQLR1::executeMain()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        executeMainSteps(SqvIqlrRect {top, 0, top + strip.getHeight(), strip.getWidth()}, context);
    });
}

bool CqvFilterIQLR1::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || outputs.empty() || !areLegal(inputs, 1) || !areLegal(outputs, 1)) return false;
    if (isCancelled() || !mRunParameters.useIQLR) return true;
    return runStep("CqvFilterIQLR1::executePost()", *this, [&](const SqvIqlrRunContext& context) {
        NqvIqlrParts::requireKnownDepth(mState);
        executePostSteps(context);
    });
}

// Writes the run's results into the header of the first output and feeds automatic settings back
// into the live ones. A cancelled run returns before this and leaves header and settings as they
// were.
bool CqvFilterIQLR1::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (isCancelled()) return true;
    if (inputs.empty() || !areLegal(inputs, inputs.size()) || !areLegal(outputs, 1)) return false;
    CqvParameterSet header = outputs[0]->getParameterSet();
    if (mRunParameters.useIQLR && mState.performRegression)
        header.setValue("iQLR_RegressionCoefficients",
            std::vector<double>(mState.coefficients, mState.coefficients + mState.coefficientCount));
    if (mRunParameters.useIQLR) {
        if (mState.performSharpnessRating) header.setValue("iQLR_SharpnessRating", mState.sharpnessRating);
        // Set before the automatic settings are computed and the header is saved, since both read
        // mRunGeneric.
        if (mState.filmKind == 2) mRunGeneric.kodachromeMode = true;
    }
    bool pushToPanel = false;
    {
        QMutexLocker lock(&mMutex);
        // An edit made while the run was under way keeps the filter marked as changed. The
        // comparison comes before the automatic values are stored below, so the run's own update
        // does not look like such an edit.
        setChanged(mParameters != mSetupParameters || mGeneric != mSetupGeneric || mRegression != mRunRegression
            || isCancelled());
        if (mRunParameters.useIQLR && (mRunParameters.autoIQLR || mRunParameters.computeAutomatic)) {
            NqvIqlrWorkingValues::computeAutomaticSettings(mRunParameters.detection, mRunParameters.defectSize,
                mRunParameters.extension, mRunGeneric, mState.sharpnessRating,
                NqvIqlrWorkingValues::isWorkingOnImportedRawFiles());
            // Starts from the live settings, not the run copy, so edits made meanwhile to other
            // values survive and only the three computed ones are replaced.
            SqvIQLRParameters updated = mParameters;
            updated.detection = mRunParameters.detection;
            updated.defectSize = mRunParameters.defectSize;
            updated.extension = mRunParameters.extension;
            if (updated != mParameters) {
                mParameters = updated;
                pushToPanel = true;
            }
        }
    }
    // Done after the locked block, because getParameters takes mMutex itself.
    if (pushToPanel && panel()) panel()->setParamsToUi(getParameters());
    mRunParameters.saveToParameterSet(header);
    mRunGeneric.saveToParameterSet(header);
    outputs[0]->setParameterSet(header);
    return true;
}

// Repeats deletions that a complete run has already done in its steps, for runs that failed or
// were cancelled halfway.
void CqvFilterIQLR1::releaseRunState()
{
    SqvIqlrRunContext context;
    iqlr_04_DeleteRegression(mState, context);
    delete mState.regression;
    mState.regression = nullptr;
    iqlr_10_DeleteResidualHistogram(mState, context);
    iqlr_11_DeleteTransferTable(mState);
}

void CqvFilterIQLR1::afterRun()
{
    // A clone holds the same pointers as the original, so it must free nothing here.
    if (!mOwner) return;
    mOutputSize = QSize(0, 0);
    mOutputColorMode = 0;
    mOutputPixelTypeId = qvPixelTypeIdOther;
    // Has to come before mState is reset, which would overwrite the pointers to be freed.
    releaseRunState();
    delete mRunMutex;
    mRunMutex = nullptr;
    mState = SqvIqlrState();
    mImage = nullptr;
    mInfrared = nullptr;
    mRowSource = nullptr;
    setRunInProgress(false);
}

// Runs the statistics steps in their required order. The steps report errors through the context,
// and throwOnError turns them into an exception, so no step works on the results of a failed one.
void CqvFilterIQLR1::executePreSteps(int bitsPerSample, const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    iqlr_00_SetPrePassDefaults(mState, bitsPerSample, context);
    throwOnError(context);
    iqlr_01_CreateRegression(mState, rect, context);
    throwOnError(context);
    // Read only here: the infrared before any strip decorrelates it.
    CqvBitmapBase* infraredToRead = mRowSource ? mRowSource : mInfrared;
    withImageAndInfrared(mImage, infraredToRead, [&](auto& image, auto& infrared) {
        iqlr_02_SampleRegression(mState, image, infrared, rect, context);
    });
    throwOnError(context);
    iqlr_03_FitRegression(mState, context);
    throwOnError(context);
    iqlr_04_DeleteRegression(mState, context);
    throwOnError(context);
    // This histogram outlives the pre-pass: executePostSteps deletes it once the sharpness has
    // been rated.
    iqlr_05_CreateResidualHistogram(mState, context);
    throwOnError(context);
    // The residuals describe the infrared before any strip decorrelates it: counted here over
    // rows 0, 2, 4 ... of the whole infrared, in parallel strips whose counts add up exactly
    // (several a pool thread, so that a thread the machine holds up does not hold up the rest).
    withImageAndInfrared(mImage, infraredToRead, [&](auto& image, auto& infrared) {
        forEachRowStrip(int(rect.top), int(rect.bottom), kStripsPerThread * idealStripThreads(), [&](int first, int end) {
            // Moves an odd start to the next even row, counted from rect.top. With top 0, a strip
            // beginning at row 101 starts at 102, so the rows counted do not depend on how the
            // image is divided.
            const SqvIqlrRect strip {first + ((first - rect.top) & 1), rect.left, end, rect.right};
            int code = 0;
            // Each strip gets its own error code, so parallel strips do not write to a shared one.
            // A failure is passed to the common context under the mutex.
            SqvIqlrRunContext own {context.cancelFlag, &code};
            iqlr_07_CollectResidualHistogram(mState, image, infrared, strip, own, mRunMutex);
            if (code == 0) return;
            QMutexLocker lock(mRunMutex);
            context.fail(code);
        });
    });
    throwOnError(context);
    // Runs after step 07 despite its lower number, when the counts of all strips are complete.
    iqlr_06_CheckDecorrelation(mState);
}

// Changes mInfrared in place, so the same rows must not be passed through twice in a run.
void CqvFilterIQLR1::executeMainSteps(const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    withImageAndInfrared(
        mImage, mInfrared, [&](auto& image, auto& infrared) { iqlr_08_Decorrelate(mState, image, infrared, rect, context); });
    throwOnError(context);
}

void CqvFilterIQLR1::executePostSteps(const SqvIqlrRunContext& context)
{
    // The rating comes before the deletion of the histogram, and its result stays in mState for
    // executePostFull.
    iqlr_09_RateSharpness(mState, context);
    throwOnError(context);
    iqlr_10_DeleteResidualHistogram(mState, context);
    throwOnError(context);
}
