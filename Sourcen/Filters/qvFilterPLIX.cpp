/*
 * Smooths grain on the luminance with two sets of values: the panel edits the current ones, a run
 * reads the run ones. setupForRun copies the first into the second, raises the running flag and
 * prepares kernel and strength; executeMain hands these to the renderer, or copies the input when
 * the strength is zero. executePost compares both sets to see whether the panel moved on
 * meanwhile, and afterRun drops the flag. While the flag is up, getParameter answers from the run
 * values apart from the preset, so a clone made during a run gets the same numbers.
 */
#include "Filters/qvFilterPLIX.h"
#include "Filters/qvFilterInterfacePLIX.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvRenderPLIX.h"
#include "Filters/qvRunParameter.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderMinMax.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>

CqvFilterPLIX::CqvFilterPLIX(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterPLIX::~CqvFilterPLIX()
{
    resetToDefaults();
}

quint32 CqvFilterPLIX::getTypeId() const
{
    return EqvFilterTypeId_PLIX;
}

QString CqvFilterPLIX::getDisplayName() const
{
    return tr("PLIX", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterPLIX::snapshotLocked()
{
    // Scale factor and post-processing mode live in the base, outside mLock, so they are copied
    // here too; later edits then leave the run's numbers alone.
    mRun = mCurrent;
    mRunScaleFactor = float(getScaleFactor());
    mRunPostProcessing = isPostProcessingMode();
}

void CqvFilterPLIX::resetToDefaults()
{
    const bool fromConstructor = !isDefaultsApplied();
    CqvFilterPreview100::resetToDefaults();
    // The base reset leaves the scale factor alone. It goes back to 1 before the snapshot, so that
    // mRunScaleFactor gets 1 as well; the post-processing mode keeps its value.
    setScaleFactor(1.0);
    QWriteLocker lock(&mLock);
    mCurrent = SqvValues();
    snapshotLocked();
    mKernel.clear();
    mEffectiveStrength = 0.4f;
    if (fromConstructor) setDefaultsApplied();
    setChanged(true);
}

bool CqvFilterPLIX::setParameterHelper(const CqvParameterSet& set, bool fromInterface)
{
    bool changed = CqvFilterPreview100::setParameterHelper(set, fromInterface);
    QWriteLocker lock(&mLock);
    const bool running = isRunInProgress();
    SqvValues& c = mCurrent;
    SqvValues& r = mRun;
    // The call stands left of the || here and below: the other way round, the first changed key
    // would short-circuit the rest and their values would be lost.
    changed
        = takeRunParameter(set, "FilterSize", fromInterface, running, c.filterSize, r.filterSize) || changed;
    changed = takeRunParameter(
                  set, "SharpLimitWhite", fromInterface, running, c.sharpLimitWhite, r.sharpLimitWhite)
        || changed;
    changed = takeRunParameter(
                  set, "SharpLimitBlack", fromInterface, running, c.sharpLimitBlack, r.sharpLimitBlack)
        || changed;
    changed
        = takeRunParameter(set, "OverSharpLimit", fromInterface, running, c.overSharpLimit, r.overSharpLimit)
        || changed;
    changed = takeRunParameter(set, "ShadowLimit", fromInterface, running, c.shadowLimit, r.shadowLimit)
        || changed;
    changed = takeRunParameter(set, "PLIXPreset", fromInterface, running, c.preset, r.preset) || changed;
    changed = takeRunParameter(set, "SharpFilterPower", fromInterface, running, c.power, r.power) || changed;
    changed = takeRunParameter(set, "Threshold", fromInterface, running, c.threshold, r.threshold) || changed;
    changed = takeRunParameter(set, "UseSoftShadow", fromInterface, running, c.useSoftShadow, r.useSoftShadow)
        || changed;
    if (!fromInterface) {
        // The panel's values came through the base; the control, clones and presets hand them
        // in here, into both copies.
        float scale = float(getScaleFactor());
        if (takeRunParameter(set, "ScaleFactor", false, running, scale, mRunScaleFactor)) {
            setScaleFactor(double(scale));
            changed = true;
        }
        bool post = isPostProcessingMode();
        if (takeRunParameter(set, "PostProcessingMode", false, running, post, mRunPostProcessing)) {
            setPostProcessingMode(post);
            changed = true;
        }
    }
    return changed;
}

void CqvFilterPLIX::setParameter(const CqvParameterSet& parameters)
{
    if (!setParameterHelper(parameters, false)) return;
    checkParameters();
    setChanged(true);
}

void CqvFilterPLIX::getParameter(CqvParameterSet& set) const
{
    CqvFilterPreview100::getParameter(set);
    QReadLocker lock(&mLock);
    const bool running = isRunInProgress();
    const SqvValues& v = running ? mRun : mCurrent;
    set.setValue("FilterSize", double(v.filterSize));
    set.setValue("SharpLimitWhite", double(v.sharpLimitWhite));
    set.setValue("SharpLimitBlack", double(v.sharpLimitBlack));
    set.setValue("OverSharpLimit", double(v.overSharpLimit));
    set.setValue("UseSoftShadow", v.useSoftShadow);
    set.setValue("SharpFilterPower", double(v.power));
    set.setValue("Threshold", double(v.threshold));
    set.setValue("ShadowLimit", double(v.shadowLimit));
    if (running) {
        set.setValue("ScaleFactor", double(mRunScaleFactor));
        set.setValue("PostProcessingMode", mRunPostProcessing);
    }
    // The preset is handed out from the current values even during a run; the main phase does not
    // read it.
    set.setValue("PLIXPreset", mCurrent.preset);
}

int CqvFilterPLIX::getPreset() const
{
    QReadLocker lock(&mLock);
    return mCurrent.preset;
}

CqvFilterInterfaceBase* CqvFilterPLIX::getInterface()
{
    if (!getPanel()) setPanel(new CqvFilterInterfacePLIX(this));
    return getPanel();
}

// Makes one setter and one getter for a field of mCurrent. A setter neither touches mRun nor calls
// setChanged: a run in progress keeps its numbers, and executePost finds the difference
// afterwards.
#define QV_PLIX_FIELD(Type, Member, Setter, Getter)                                                          \
    void CqvFilterPLIX::Setter(Type value)                                                                   \
    {                                                                                                        \
        QWriteLocker lock(&mLock);                                                                           \
        mCurrent.Member = value;                                                                             \
    }                                                                                                        \
    Type CqvFilterPLIX::Getter() const                                                                       \
    {                                                                                                        \
        QReadLocker lock(&mLock);                                                                            \
        return mCurrent.Member;                                                                              \
    }
QV_PLIX_FIELD(float, filterSize, setFilterSize, getFilterSize)
QV_PLIX_FIELD(float, threshold, setThreshold, getThreshold)
QV_PLIX_FIELD(float, power, setSharpFilterPower, getSharpFilterPower)
QV_PLIX_FIELD(float, overSharpLimit, setOverSharpLimit, getOverSharpLimit)
QV_PLIX_FIELD(float, sharpLimitWhite, setSharpLimitWhite, getSharpLimitWhite)
QV_PLIX_FIELD(float, sharpLimitBlack, setSharpLimitBlack, getSharpLimitBlack)
QV_PLIX_FIELD(float, shadowLimit, setShadowLimit, getShadowLimit)
QV_PLIX_FIELD(bool, useSoftShadow, setUseSoftShadow, getUseSoftShadow)
#undef QV_PLIX_FIELD

void CqvFilterPLIX::setPreset(int preset)
{
    QWriteLocker lock(&mLock);
    mCurrent.preset = preset;
}

CqvFilterBase* CqvFilterPLIX::clone() const
{
    auto* copy = new CqvFilterPLIX(getControlId(), getCancelFlagPointer());
    // The run flag goes first, because setParameter passes it on to takeRunParameter. getParameter
    // and setParameter lock for themselves, so the two guards follow only after them.
    copy->setRunInProgress(isRunInProgress());
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    QReadLocker lock(&mLock);
    QWriteLocker copyLock(&copy->mLock);
    // With kernel, strength, run values and run flag the clone can go straight to executeMain,
    // without a setupForRun of its own.
    copy->mKernel = mKernel;
    copy->mEffectiveStrength = mEffectiveStrength;
    return copy;
}

float CqvFilterPLIX::getFilterRadiusF() const
{
    float r = 0.0f;
    {
        QReadLocker lock(&mLock);
        // Post-processing counts by its current value in both cases.
        if (isRunInProgress())
            r = isPostProcessingMode() ? mRun.filterSize : mRunScaleFactor * mRun.filterSize;
        else
            r = isPostProcessingMode() ? mCurrent.filterSize
                                       : float(double(mCurrent.filterSize) * getScaleFactor());
    }
    // A size of 30 in post-processing mode, or 50 at a scale of 0.5, ends here at 23, the border
    // getMaxFilterRadius promises. Not a number fails the test and passes through to
    // getFilterRadius.
    if (r > 23.0f) {
        qvDebug(
            "CqvFilterPLIX::getFilterRadiusF : Warning: Clamped calculated filter radius \"%f\" to maximum "
            "value \"%d\".",
            double(r), 23);
        return 23.0f;
    }
    return r;
}

int CqvFilterPLIX::getFilterRadius() const
{
    // Not a number, and every radius below 0.5, blur with the smallest kernel.
    const float r = getFilterRadiusF() + 0.5f;
    // Rounds to the nearest pixel: 2.4 becomes 2.9 and gives 2, 2.5 gives 3, 0.2 gives 1, 22.6
    // gives 23. The upper test comes before the conversion, so int only sees values below 23.
    return r >= 23.0f ? 23 : (r >= 1.0f ? int(r) : 1);
}

bool CqvFilterPLIX::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    {
        QWriteLocker lock(&mLock);
        snapshotLocked();
    }
    // The flag must be up before getFilterRadius below, which otherwise would take the current
    // filter size instead of the snapshot.
    setRunInProgress(true);
    // A scale of 0.995 is 0.005 away from 1 and filters; 0.5 is 0.5 away and copies, except in
    // post-processing mode, where the distance does not count.
    const float d = float(std::fabs(1.0 - double(mRunScaleFactor)));
    if (d <= 0.01f || isPostProcessingMode()) {
        // Worked out before the write lock, since getFilterRadiusF takes the read lock of the same
        // mLock and would wait for itself forever.
        const int r = getFilterRadius();
        QWriteLocker lock(&mLock);
        mEffectiveStrength = mRun.power;
        CqvRenderMinMax::createGaussianKernel(unsigned(r), mKernel, 1.0, false, true);
    } else {
        QWriteLocker lock(&mLock);
        // Zero strength tells executeMain to copy; the kernel is not needed then.
        mEffectiveStrength = 0.0f;
        mKernel.clear();
    }
    return true;
}

bool CqvFilterPLIX::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvFilterPLIX::executeMain : Error: Missing input bitmap!");
        return false;
    }
    if (outputs.empty() || !outputs.front() || !outputs.front()->isLegal()) {
        qvDebug("CqvFilterPLIX::executeMain : Error: Missing output bitmap or output bitmap not created!");
        return false;
    }
    const CqvBitmapBase* input = inputs.front();
    CqvBitmapBase* output = outputs.front();
    CqvRenderPLIX render;
    {
        QReadLocker lock(&mLock);
        const float strength = isRunInProgress() ? mEffectiveStrength : mRun.power;
        if (strength == 0.0f) return output->setBlock(CqvPointT<int>(0, 0), input);
        render.mStrength = limitRunValue(strength, 1.0f);
        // With the defaults the step factor is 0.4 * 16 = 6.4, and the threshold 0.04 / 10 = 0.004
        // stays below its limit of 0.01. The renderer holds copies of these numbers, so the lock
        // ends before the pass and panel edits need not wait for it.
        render.mStepFactor = render.mStrength * 16.0f;
        render.mThreshold = limitRunValue(mRun.threshold / 10.0f, 0.01f);
        render.mShadowLimit = limitRunValue(mRun.shadowLimit, 1.0f);
    }
    // The grey image and its blur exist only as rings of rows inside the pass.
    return render.renderFused(input, output, mKernel);
}

bool CqvFilterPLIX::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    QReadLocker lock(&mLock);
    const SqvValues& c = mCurrent;
    const SqvValues& r = mRun;
    // An edit made during the run leaves the filter marked as changed. Plain inequality is enough
    // for the scale factor: setScaleFactor rounds it to single precision, which is also what
    // mRunScaleFactor holds.
    const bool differs = c.filterSize != r.filterSize || c.power != r.power || c.threshold != r.threshold
        || c.overSharpLimit != r.overSharpLimit || c.sharpLimitWhite != r.sharpLimitWhite
        || c.sharpLimitBlack != r.sharpLimitBlack || c.useSoftShadow != r.useSoftShadow
        || c.shadowLimit != r.shadowLimit || getScaleFactor() != double(mRunScaleFactor)
        || isPostProcessingMode() != mRunPostProcessing;
    setChanged(differs);
    return true;
}

void CqvFilterPLIX::afterRun()
{
    setRunInProgress(false);
}
