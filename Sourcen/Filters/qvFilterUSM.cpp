/*
 * Sharpens an image with a Gaussian blur and a renderer, and keeps two sets of settings so that
 * edits cannot disturb a run. Setters write mCurrent; setupForRun copies it to mRun, may put a
 * scanner preset in its place, and derives mEffectivePower and mKernel. executePre then measures
 * the threshold statistic, executeMain renders from mRun, executePost compares both sets, and
 * afterRun ends the run; each step relies on the ones before it. mLock guards the shared values
 * and is not recursive, so a method that takes it must not be called while it is held.
 */
#include "Filters/qvFilterUSM.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceUSM.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderUSM.h"
#include "Filters/qvRunParameter.h"
#include "Filters/qvUSMPresets.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderMinMax.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>
#include <memory>

namespace {
// The upper bound first, then anything not above 0 (NaN included) becomes 0.
float clampUnit(float value, float upper)
{
    // With an upper bound of 5, 7 gives 5 and -0.5 gives 0.
    const float v = value > upper ? upper : value;
    return v > 0.0f ? v : 0.0f;
}

// Both ends belong to the range, so 0 and 1 pass a test for 0 to 1.
bool inRange(double value, double lo, double hi)
{
    return value >= lo && value <= hi;
}

// Returns true only when the key is present and its value differs from the current one. The value
// starts as the current one, so a read that leaves it untouched counts as no change.
bool takeInt(const CqvParameterSet& set, const char* key, int& current)
{
    if (!set.contains(key)) return false;
    int value = current;
    set.getValue(key, value);
    if (value == current) return false;
    current = value;
    return true;
}
} // namespace

CqvFilterUSM::CqvFilterUSM(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterUSM::~CqvFilterUSM()
{
    // The constructor has already marked the defaults as applied, so this reset takes the other
    // path and also drops this filter's hold on the preset table.
    resetToDefaults();
}

quint32 CqvFilterUSM::getTypeId() const
{
    return EqvFilterTypeId_USM;
}

QString CqvFilterUSM::getDisplayName() const
{
    return tr("USM", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterUSM::resetToDefaults()
{
    // The flag is still unset on the constructor's call and set on later ones. It has to be read
    // before setDefaultsApplied below changes it.
    const bool fromConstructor = !isDefaultsApplied();
    CqvFilterPreview100::resetToDefaults();
    setScaleFactor(1.0);
    {
        QWriteLocker lock(&mLock);
        mCurrent = SqvValues();
        mPreset = 2;
        mScannerId = 0;
        mScanResolution = 0;
    }
    // resetExpertValues takes the write lock itself, so the block above must have released it
    // first; otherwise this thread would wait for itself.
    resetExpertValues();
    QWriteLocker lock(&mLock);
    // The run copy and the derived values follow the defaults too, so nothing from an earlier run
    // stays behind in them.
    mRun = mCurrent;
    mRunScaleFactor = getScaleFactor();
    mRunPostProcessing = isPostProcessingMode();
    mKernel.clear();
    mEffectivePower = 1.0f;
    mLargestDifference = 0.0;
    if (!fromConstructor) mPresets.reset();
    if (fromConstructor) setDefaultsApplied();
    setChanged(true);
}

void CqvFilterUSM::resetExpertValues()
{
    QWriteLocker lock(&mLock);
    mCurrent.overSharpLimit = 0.2f;
    mCurrent.highlightWeight = 0.5f;
    mCurrent.shadowWeight = 0.5f;
    mCurrent.softShadows = false;
    mCurrent.shadowLimit = 1.0f;
}

bool CqvFilterUSM::setParameterHelper(const CqvParameterSet& set, bool fromInterface)
{
    bool changed = CqvFilterPreview100::setParameterHelper(set, fromInterface);
    QWriteLocker lock(&mLock);
    const bool running = isRunInProgress();
    // The take call stands left of the || on purpose, here and below. With `changed` first, an
    // earlier change would short-circuit the expression and the remaining parameters would not be
    // read.
    changed
        = takeRunParameter(set, "FilterSize", fromInterface, running, mCurrent.filterSize, mRun.filterSize)
        || changed;
    changed = takeRunParameter(set, "SharpLimitWhite", fromInterface, running, mCurrent.highlightWeight,
                  mRun.highlightWeight)
        || changed;
    changed = takeRunParameter(
                  set, "SharpLimitBlack", fromInterface, running, mCurrent.shadowWeight, mRun.shadowWeight)
        || changed;
    changed = takeRunParameter(
                  set, "OverSharpLimit", fromInterface, running, mCurrent.overSharpLimit, mRun.overSharpLimit)
        || changed;
    changed
        = takeRunParameter(set, "ShadowLimit", fromInterface, running, mCurrent.shadowLimit, mRun.shadowLimit)
        || changed;
    changed = takeRunParameter(set, "SharpFilterPower", fromInterface, running, mCurrent.power, mRun.power)
        || changed;
    changed = takeRunParameter(set, "Threshold", fromInterface, running, mCurrent.threshold, mRun.threshold)
        || changed;
    changed = takeRunParameter(
                  set, "UseSoftShadow", fromInterface, running, mCurrent.softShadows, mRun.softShadows)
        || changed;
    if (!fromInterface) {
        // The panel's values came through the base; the control, clones and presets hand them
        // in here, into both copies.
        if (set.contains("ScaleFactor")) {
            double value = getScaleFactor();
            set.getValue("ScaleFactor", value);
            // During a run the new value is compared with the scale the run uses, not with the one
            // last set. The comparison is in float, so differences below float precision do not
            // count as a change.
            const double reference = running ? mRunScaleFactor : getScaleFactor();
            if (float(value) != float(reference)) {
                setScaleFactor(value);
                mRunScaleFactor = getScaleFactor();
                changed = true;
            }
        }
        // The base holds this mode behind accessors, so local copies stand in for the two
        // references the helper needs and are written back only after a change.
        bool post = isPostProcessingMode();
        bool runPost = mRunPostProcessing;
        if (takeRunParameter(set, "PostProcessingMode", false, running, post, runPost)) {
            setPostProcessingMode(post);
            mRunPostProcessing = runPost;
            changed = true;
        }
    }
    changed = takeInt(set, "ScanResolution", mScanResolution) || changed;
    changed = takeInt(set, "Preset", mPreset) || changed;
    if (takeInt(set, "General_ScannerID", mScannerId)) {
        // The table was created for the previous scanner id. Dropping it lets the next
        // ensurePresets build one for the new id.
        mPresets.reset();
        changed = true;
    }
    return changed;
}

void CqvFilterUSM::setParameter(const CqvParameterSet& parameters)
{
    // Values that change nothing leave the changed flag alone and skip the check. The helper has
    // released its lock when it returns, which checkParameters needs because it locks again.
    if (!setParameterHelper(parameters, false)) return;
    setChanged(true);
    checkParameters();
}

// Replaces each current value that is out of range with its default, not with the nearest bound: a
// radius of 4.5 becomes 1, not 4. Only mCurrent is repaired here; executeMain clamps the run's
// values for itself.
void CqvFilterUSM::checkParameters()
{
    bool resetScale = false;
    {
        QWriteLocker lock(&mLock);
        SqvValues& v = mCurrent;
        // Not a number, and infinities, are out of every range.
        if (!inRange(double(v.filterSize), 0.1, 4.0)) {
            v.filterSize = 1.0f;
            qvDebug(QStringLiteral("Warning: CqvFilterUSM has reset filter radius to value: ")
                + QString::number(double(v.filterSize), 'g', 6));
        }
        if (!inRange(v.highlightWeight, 0.0, 1.0)) {
            v.highlightWeight = 0.5f;
            qvDebug("Warning: CqvFilterUSM has reset highlight sharpening.");
        }
        if (!inRange(v.shadowWeight, 0.0, 1.0)) {
            v.shadowWeight = 0.5f;
            qvDebug("Warning: CqvFilterUSM has reset shadow sharpening.");
        }
        if (!inRange(v.overSharpLimit, 0.0, 1.0)) {
            v.overSharpLimit = 0.2f;
            qvDebug("Warning: CqvFilterUSM has reset oversharpening limit.");
        }
        if (!inRange(v.power, 0.0, 5.0)) {
            v.power = 1.0f;
            qvDebug("Warning: CqvFilterUSM has reset power value.");
        }
        if (!inRange(v.threshold, 0.0, 1.0)) {
            v.threshold = 0.0f;
            qvDebug("Warning: CqvFilterUSM has reset threshold value.");
        }
        if (!inRange(v.shadowLimit, 0.0, 1.0)) {
            v.shadowLimit = 1.0f;
            qvDebug("Warning: CqvFilterUSM has reset dark limit value.");
        }
        // Written as a negated test so that NaN, which fails every comparison, also leads to a
        // reset, along with zero, negative and infinite factors.
        resetScale = !(getScaleFactor() > 0.0 && std::isfinite(getScaleFactor()));
    }
    if (resetScale) {
        setScaleFactor(1.0);
        qvDebug("Warning: CqvFilterUSM has reset scale factor.");
    }
    QWriteLocker lock(&mLock);
    // The cast turns a negative level into a very large number, so one comparison rejects both -1
    // and 6.
    if (unsigned(mPreset) > 5u) {
        mPreset = 2;
        qvDebug("Warning: CqvFilterUSM has reset auto sharp preset.");
    }
}

void CqvFilterUSM::getParameter(CqvParameterSet& set) const
{
    CqvFilterPreview100::getParameter(set);
    QReadLocker lock(&mLock);
    const bool running = isRunInProgress();
    // During a run this reports the values the run works with, even if the panel has changed the
    // current ones since. clone depends on it to give a copy the same settings as the run.
    const SqvValues& v = running ? mRun : mCurrent;
    set.setValue("FilterSize", double(v.filterSize));
    set.setValue("SharpLimitWhite", double(v.highlightWeight));
    set.setValue("SharpLimitBlack", double(v.shadowWeight));
    set.setValue("OverSharpLimit", double(v.overSharpLimit));
    set.setValue("UseSoftShadow", v.softShadows);
    set.setValue("SharpFilterPower", double(v.power));
    set.setValue("Threshold", double(v.threshold));
    set.setValue("ShadowLimit", double(v.shadowLimit));
    // These two replace what the base wrote, because the base's values may have moved on since
    // setupForRun copied them.
    if (running) {
        set.setValue("ScaleFactor", mRunScaleFactor);
        set.setValue("PostProcessingMode", mRunPostProcessing);
    }
    set.setValue("General_ScannerID", mScannerId);
    set.setValue("Preset", mPreset);
    set.setValue("ScanResolution", mScanResolution);
}

CqvFilterBase* CqvFilterUSM::clone() const
{
    auto* copy = new CqvFilterUSM(getControlId(), getCancelFlagPointer());
    // The run flag comes before the parameters because setParameterHelper looks at it to decide
    // how to take them over.
    copy->setRunInProgress(isRunInProgress());
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    // State that the parameter set does not carry is copied last. A differing scanner id in
    // setParameter drops the copy's preset table, so assigning the table earlier could lose it.
    // Original and copy then share one table through the shared pointer.
    QReadLocker lock(&mLock);
    QWriteLocker copyLock(&copy->mLock);
    copy->mKernel = mKernel;
    copy->mEffectivePower = mEffectivePower;
    copy->mPresets = mPresets;
    copy->mLargestDifference = mLargestDifference;
    return copy;
}

// The pointer to member lets one locked assignment serve all the float setters.
void CqvFilterUSM::setLocked(float SqvValues::*member, float value)
{
    QWriteLocker lock(&mLock);
    mCurrent.*member = value;
}

void CqvFilterUSM::setFilterSize(float value)
{
    setLocked(&SqvValues::filterSize, value);
}
void CqvFilterUSM::setThreshold(float value)
{
    setLocked(&SqvValues::threshold, value);
}
void CqvFilterUSM::setSharpFilterPower(float value)
{
    setLocked(&SqvValues::power, value);
}
void CqvFilterUSM::setOverSharpLimit(float value)
{
    setLocked(&SqvValues::overSharpLimit, value);
}
void CqvFilterUSM::setSharpLimitWhite(float value)
{
    setLocked(&SqvValues::highlightWeight, value);
}
void CqvFilterUSM::setSharpLimitBlack(float value)
{
    setLocked(&SqvValues::shadowWeight, value);
}
void CqvFilterUSM::setShadowLimit(float value)
{
    setLocked(&SqvValues::shadowLimit, value);
}
void CqvFilterUSM::setUseSoftShadow(bool value)
{
    QWriteLocker lock(&mLock);
    mCurrent.softShadows = value;
}
void CqvFilterUSM::setPreset(int level)
{
    QWriteLocker lock(&mLock);
    mPreset = level;
}

// The result is formed while the read lock is held. These getters read mCurrent even during a run,
// unlike getParameter and getFilterRadiusF, which switch to the run's values.
#define QV_USM_GETTER(Type, Name, Expression)                                                                \
    Type CqvFilterUSM::Name() const                                                                          \
    {                                                                                                        \
        QReadLocker lock(&mLock);                                                                            \
        return Expression;                                                                                   \
    }
QV_USM_GETTER(float, getFilterSize, mCurrent.filterSize)
QV_USM_GETTER(float, getThreshold, mCurrent.threshold)
QV_USM_GETTER(float, getSharpFilterPower, mCurrent.power)
QV_USM_GETTER(float, getOverSharpLimit, mCurrent.overSharpLimit)
QV_USM_GETTER(float, getSharpLimitWhite, mCurrent.highlightWeight)
QV_USM_GETTER(float, getSharpLimitBlack, mCurrent.shadowWeight)
QV_USM_GETTER(float, getShadowLimit, mCurrent.shadowLimit)
QV_USM_GETTER(bool, getUseSoftShadow, mCurrent.softShadows)
QV_USM_GETTER(int, getPreset, mPreset)
QV_USM_GETTER(int, getScannerId, mScannerId)
QV_USM_GETTER(int, getScanResolution, mScanResolution)
QV_USM_GETTER(bool, hasPresets, mPresets != nullptr)
#undef QV_USM_GETTER

void CqvFilterUSM::ensurePresets()
{
    // Test and creation happen under one write lock, so two callers cannot both find the table
    // absent and create it twice.
    QWriteLocker lock(&mLock);
    if (!mPresets) mPresets.reset(CqvUSMPresetsFactory(mScannerId).createPresets());
    // Level 5 stands for no preset: applyPreset and setupForRun then leave radius and power as
    // they were set.
    if (!mPresets) mPreset = 5;
}

void CqvFilterUSM::applyPreset()
{
    // A copy of the shared pointer keeps the table alive for the lookup after the lock is
    // released, even if a new scanner id drops mPresets meanwhile.
    std::shared_ptr<CqvBaseUSMPresets> presets;
    int level = 5, resolution = 0;
    {
        QReadLocker lock(&mLock);
        presets = mPresets;
        level = mPreset;
        resolution = mScanResolution;
    }
    if (!presets || level == 5) return;
    const SqvUSMPreset preset = presets->getPreset(
        CqvFilterOptions::instance().getEffectiveScanMode(), resolution, unsigned(level));
    {
        QWriteLocker lock(&mLock);
        mCurrent.filterSize = float(preset.radius);
        // The table gives the power in percent, so 150 becomes 1.5.
        mCurrent.power = float(double(preset.power) / 100.0);
        mCurrent.threshold = 0.0f;
    }
    // Called after the block has closed, because it takes the write lock itself.
    resetExpertValues();
}

float CqvFilterUSM::radiusOf(const SqvValues& values, double scaleFactor, bool postProcessing) const
{
    // A filter size of 2 at scale 0.5 gives a radius of 1, so a reduced image is blurred over the
    // same part of the picture. In post-processing mode the size stays 2.
    const double product
        = postProcessing ? double(values.filterSize) : double(values.filterSize) * scaleFactor;
    float r = float(product);
    if (r > 23.0f) {
        qvDebug(
            "CqvFilterUSM::getFilterRadiusF : Warning: Clamped calculated filter radius \"%f\" to maximum "
            "value \"%d\".",
            double(r), 23);
        r = 23.0f;
    }
    // A radius that is not a number blurs as little as the smallest one.
    return double(r) >= 0.1 ? r : 0.1f;
}

float CqvFilterUSM::getFilterRadiusF() const
{
    QReadLocker lock(&mLock);
    if (isRunInProgress()) return radiusOf(mRun, mRunScaleFactor, mRunPostProcessing);
    return radiusOf(mCurrent, getScaleFactor(), isPostProcessingMode());
}

// Gives the full side of the kernel window, not half of it: a radius of 1 gives 5, 1.2 gives 9, 4
// gives 17, and anything above 4 gives 21. buildGaussianKernel uses the same formula, so the two
// must change together.
int CqvFilterUSM::getFilterRadius() const
{
    const int n = int(std::ceil(getFilterRadiusF()) * 4.0f + 1.0f);
    return n < 1 ? 1 : (n > 21 ? 21 : n);
}

void CqvFilterUSM::buildGaussianKernel(double sigma, CqvGridT<float>& kernel, double scale, bool normalise)
{
    const double side = std::ceil(sigma) * 4.0 + 1.0;
    // The comparisons are ordered so that a NaN side ends as 1 and a huge one is never converted
    // to int.
    const int n = side >= 21.0 ? 21 : (side >= 1.0 ? int(side) : 1);
    kernel.create(unsigned(n), unsigned(n), 0.0f);
    const double h = n * 0.5;
    // This is the divisor of the exponent, so sigma and scale must not be zero. At the smallest
    // radius, 0.1 with scale 1, it is 0.02; a direct neighbour then weighs exp(-50), and
    // practically only the centre counts.
    const double d = 2.0 * sigma * sigma * scale;
    float* cells = kernel.cells();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The half-cell shift puts zero on the middle cell: with n = 5, h is 2.5 and the
            // offsets run from -2 to 2.
            const double dy = j - h + 0.5, dx = i - h + 0.5;
            cells[size_t(j) * size_t(n) + size_t(i)] = float(std::exp(-(dx * dx + dy * dy) / d));
        }
    if (!normalise) return;
    // Dividing by the sum makes the weights add up to 1, apart from rounding, so a blurred flat
    // area keeps its brightness. Without it the blur would shift the level that pixels are
    // compared with.
    float sum = 0.0f;
    for (int t = 0; t < n * n; ++t) sum += cells[t];
    for (int t = 0; t < n * n; ++t) cells[t] /= sum;
}

bool CqvFilterUSM::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    {
        QWriteLocker lock(&mLock);
        // From here on the run depends on this snapshot, so a panel edit during the run reaches
        // mCurrent only.
        mRun = mCurrent;
        mRunScaleFactor = getScaleFactor();
        mRunPostProcessing = isPostProcessingMode();
        mLargestDifference = 0.0;
    }
    // Takes the write lock itself, so it sits between the locked blocks. It may also set the level
    // to 5, which is why the level is read afterwards.
    ensurePresets();
    std::shared_ptr<CqvBaseUSMPresets> presets;
    int level = 5;
    {
        QReadLocker lock(&mLock);
        presets = mPresets;
        level = mPreset;
    }
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    if (options.getProcessFrameCount() >= 1 && !inputs.empty() && inputs.front() && presets && level != 5) {
        // The resolution comes from the image itself here, while applyPreset uses the stored scan
        // resolution.
        const int resolution = int(inputs.front()->getResolutionX());
        const SqvUSMPreset preset
            = presets->getPreset(options.getEffectiveScanMode(), resolution, unsigned(level));
        QWriteLocker lock(&mLock);
        // Starting from fresh values sets the threshold to 0 and the expert settings to their
        // defaults, so only radius and power come from the preset. mCurrent keeps what the user
        // set.
        mRun = SqvValues();
        mRun.filterSize = float(preset.radius);
        mRun.power = float(double(preset.power) / 100.0);
    }
    // Set only once mRun is filled, because from this point getParameter and getFilterRadiusF read
    // the run's values.
    setRunInProgress(true);
    QWriteLocker lock(&mLock);
    double power = double(mRun.power);
    // Weakens the effect in a reduced preview. At scale 1 the divisor is 1 and the power stays as
    // it is; at 0.5 it is (5/3)^0.7, about 1.43, so a power of 1 becomes about 0.7.
    if (!mRunPostProcessing) power /= std::pow((2.0 / mRunScaleFactor + 1.0) / 3.0, 0.7);
    mEffectivePower = float(power);
    // The same calculation as in getFilterRadiusF during a run, so the kernel built here and the
    // border from getFilterRadius have matching sizes.
    const float sigma = radiusOf(mRun, mRunScaleFactor, mRunPostProcessing);
    buildGaussianKernel(double(sigma < 0.1f ? 0.1f : sigma), mKernel, 1.0, true);
    return true;
}

// The caller must hold mLock. executePre needs this form because it already has the write lock,
// and isActive would lock again.
bool CqvFilterUSM::isActiveLocked() const
{
    const bool running = isRunInProgress();
    const SqvValues& v = running ? mRun : mCurrent;
    const float power = running ? mEffectivePower : v.power;
    if (power != 0.0f || v.threshold != 0.0f) return true;
    const float r = running ? radiusOf(v, mRunScaleFactor, mRunPostProcessing)
                            : radiusOf(v, getScaleFactor(), isPostProcessingMode());
    if (int(std::ceil(r) * 4.0f + 1.0f) != 1) return true;
    return !(v.overSharpLimit == 0.2f && v.shadowLimit == 1.0f && v.highlightWeight == 0.5f
        && v.shadowWeight == 0.5f && !v.softShadows);
}

bool CqvFilterUSM::isActive() const
{
    QReadLocker lock(&mLock);
    return isActiveLocked();
}

bool CqvFilterUSM::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&)
{
    bool measure = false;
    {
        QWriteLocker lock(&mLock);
        mLargestDifference = 0.0;
        // The pass over the pixels is made only for a threshold above 0; otherwise the statistic
        // stays at the 0 just set. Having nothing to measure is not a failure, so the method still
        // returns true.
        measure
            = clampUnit(mRun.threshold, 1.0f) > 0.0f && !inputs.empty() && inputs.front() && isActiveLocked();
    }
    if (!measure) return true;
    // No lock over the pixels: only this thread writes the kernel, in setupForRun.
    CqvRenderUSM render;
    // An input the renderer refuses fails in the main phase.
    if (!render.measureLargestDifference(inputs.front(), mKernel)) return true;
    QWriteLocker lock(&mLock);
    mLargestDifference = render.mLargestDifference;
    return true;
}

bool CqvFilterUSM::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvFilterUSM::executeMain : Error: Missing input bitmap!");
        return false;
    }
    if (outputs.empty() || !outputs.front() || !outputs.front()->isLegal()) {
        qvDebug("CqvFilterUSM::executeMain : Error: Missing output bitmap or output bitmap not created!");
        return false;
    }
    const CqvBitmapBase* input = inputs.front();
    CqvBitmapBase* output = outputs.front();
    if (!isActive()) return output->setBlock(CqvPointT<int>(0, 0), input);

    const int border = getFilterRadius();
    CqvRenderUSM render;
    render.setThreadCount(1);
    {
        // The renderer gets its own copies of the values, so the lock is not held while pixels are
        // processed.
        QReadLocker lock(&mLock);
        // The scale correction can carry the power past its range: 5 at scale 2 becomes about 6.6
        // and is cut back to 5.
        const float power = clampUnit(mEffectivePower, 5.0f);
        render.mPower = power;
        render.mPowerCopy = power;
        render.mThreshold = clampUnit(mRun.threshold, 1.0f);
        render.mOverSharpLimit = clampUnit(mRun.overSharpLimit, 1.0f);
        render.mHighlightWeight = clampUnit(mRun.highlightWeight, 1.0f);
        render.mShadowWeight = clampUnit(mRun.shadowWeight, 1.0f);
        render.mSoftShadows = mRun.softShadows;
        // The limit is turned round here: the default of 1 gives a dark level of 0, and 0.8 gives
        // 0.2.
        render.mDarkLevel = 1.0f - clampUnit(mRun.shadowLimit, 1.0f);
        render.mLargestDifference = mLargestDifference;
    }
    // The local range that bounds the overshoot, from this call's grey image with the border the
    // window needs; the pass reads its grey rows from that image, and its blurred rows exist only
    // as a ring of rows. Each strip of the control runs on its own worker, so these steps stay on
    // this thread.
    std::unique_ptr<CqvBitmapBase> grey, range;
    // At a limit of 1 the overshoot is not bounded, so neither the grey image nor the range image
    // is built.
    if (render.mOverSharpLimit < 1.0f) {
        CqvRenderSaturation saturation;
        saturation.setThreadCount(1);
        grey.reset(saturation.createGreyBitmap(input));
        if (!grey) return false;
        CqvRenderMinMax minMax;
        minMax.setThreadCount(1);
        // The range is taken with the same border as the kernel's side, so its radius grows with
        // the blur.
        minMax.mRadius = border;
        range.reset(minMax.createMinMaxBitmap({grey.get()}));
        if (!range) {
            qvDebug("CqvFilterUSM::executeMain error: cound not calculate bitmap for oversharp clipping");
            return false;
        }
        // The renderer receives plain pointers, while `grey` and `range` keep ownership. They are
        // declared outside this block so that both images live until renderFused returns.
        render.mGrey = grey.get();
        render.mMinMax = range.get();
    }
    return render.renderFused(input, output, mKernel);
}

bool CqvFilterUSM::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    QReadLocker lock(&mLock);
    const SqvValues& c = mCurrent;
    const SqvValues& r = mRun;
    // Detects edits made while the run was working. If the current values still equal those used,
    // the changed flag is cleared; otherwise it stays set. Scale factors are compared in float, as
    // in setParameterHelper.
    const bool differs = c.filterSize != r.filterSize || c.power != r.power || c.threshold != r.threshold
        || c.overSharpLimit != r.overSharpLimit || c.highlightWeight != r.highlightWeight
        || c.shadowWeight != r.shadowWeight || c.softShadows != r.softShadows
        || c.shadowLimit != r.shadowLimit || float(getScaleFactor()) != float(mRunScaleFactor)
        || isPostProcessingMode() != mRunPostProcessing;
    setChanged(differs);
    return true;
}

void CqvFilterUSM::afterRun()
{
    // Switches getParameter, getFilterRadiusF and isActive back to the current values. mRun and
    // mKernel keep their contents until the next setupForRun or a reset.
    setRunInProgress(false);
}

CqvFilterInterfaceBase* CqvFilterUSM::getInterface()
{
    if (!getPanel()) setPanel(new CqvFilterInterfaceUSM(this));
    return getPanel();
}
