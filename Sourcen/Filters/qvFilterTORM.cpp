/*
 * Lightens dark tones in three steps: executeMain makes a grey image of the input, derives a local
 * minimum and maximum map from it and gives both to CqvRenderTORM. setupForRun first copies the
 * current values to the run values and sets mRunning, after which values() directs the getters,
 * isActive and the radius to that copy. executePost compares the two sets to see whether the panel
 * changed something meanwhile, and afterRun turns the getters back to the current values.
 */
#include "Filters/qvFilterTORM.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceTORM.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderTORM.h"
#include "Filters/qvRunParameter.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderMinMax.h"

#include <memory>

CqvFilterTORM::CqvFilterTORM(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterTORM::~CqvFilterTORM()
{
    resetToDefaults();
    delete mInterface;
}

CqvFilterInterfaceBase* CqvFilterTORM::getInterface()
{
    if (!mInterface) mInterface = new CqvFilterInterfaceTORM(this);
    return mInterface;
}

quint32 CqvFilterTORM::getTypeId() const
{
    return EqvFilterTypeId_TORM;
}

QString CqvFilterTORM::getDisplayName() const
{
    return tr("TORM", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterTORM::resetToDefaults()
{
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    mCurrent = SqvValues();
    mRun = SqvValues();
    mPostProcessing = false;
    mRunning = false;
}

bool CqvFilterTORM::setParameterHelper(const CqvParameterSet& set, bool fromInterface)
{
    bool changed = false;
    SqvValues& c = mCurrent;
    SqvValues& r = mRun;
    // The call stands to the left of || on purpose: with changed first, short-circuiting would
    // skip the remaining parameters after the first one that changed.
    changed
        = takeRunParameter(set, "MatrixSize", fromInterface, mRunning, c.matrixSize, r.matrixSize) || changed;
    changed = takeRunParameter(set, "Strength", fromInterface, mRunning, c.strength, r.strength) || changed;
    changed = takeRunParameter(set, "ShadowWidth", fromInterface, mRunning, c.shadowWidth, r.shadowWidth)
        || changed;
    changed
        = takeRunParameter(set, "Saturation", fromInterface, mRunning, c.saturation, r.saturation) || changed;
    changed
        = takeRunParameter(set, "FilterCopyOnly", fromInterface, mRunning, c.copyOnly, r.copyOnly) || changed;
    // One value only: no run copy.
    bool post = mPostProcessing;
    // The two flags are fixed whatever the caller passed, and the local only fills the place of
    // the run copy; its value is dropped.
    changed = takeRunParameter(set, "PostProcessingMode", true, false, mPostProcessing, post) || changed;
    return changed;
}

// Repairs the current values, not the run copy. The fields are unsigned, so an upper limit is
// enough where 0 is allowed: a strength of 0 stays, 101 becomes 50. MatrixSize also needs the
// lower limit of 1.
void CqvFilterTORM::checkParameters()
{
    SqvValues& v = mCurrent;
    if (v.matrixSize < 1 || v.matrixSize > 4) {
        v.matrixSize = 3;
        qvDebug("Warning: CqvFilterTORM has reset matrix size.");
    }
    if (v.strength > 100) {
        v.strength = 50;
        qvDebug("Warning: CqvFilterTORM has reset strength value.");
    }
    if (v.shadowWidth > 100) {
        v.shadowWidth = 25;
        qvDebug("Warning: CqvFilterTORM has reset shadow width value.");
    }
    if (v.saturation > 100) {
        v.saturation = 25;
        qvDebug("Warning: CqvFilterTORM has reset saturation value.");
    }
}

void CqvFilterTORM::getParameter(CqvParameterSet& set) const
{
    const SqvValues& v = values();
    set.setValue("MatrixSize", int(v.matrixSize));
    set.setValue("Strength", int(v.strength));
    set.setValue("ShadowWidth", int(v.shadowWidth));
    set.setValue("Saturation", int(v.saturation));
    set.setValue("FilterCopyOnly", v.copyOnly);
    set.setValue("PostProcessingMode", mPostProcessing);
}

// During a run getParameter delivers the run values, and with mRunning taken over the copy's
// getters read its run values too.
CqvFilterBase* CqvFilterTORM::clone() const
{
    auto* copy = new CqvFilterTORM(getControlId(), getCancelFlagPointer());
    copy->mRunning = mRunning;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

// Copy-only mode turns the filter off unless post-processing mode is set as well. A shadow width
// of 0 turns it off in either case.
bool CqvFilterTORM::isActive() const
{
    const SqvValues& v = values();
    if (v.copyOnly && !mPostProcessing) return false;
    return v.shadowWidth != 0;
}

int CqvFilterTORM::getFilterRadius() const
{
    // MatrixSize is a byte: a stored value beyond the range is repaired before any run, but a
    // getter may be asked in between.
    const int level = values().matrixSize;
    // MatrixSize 3 gives 1 << 3 = 8 pixels. Shifting an int by 31 or more would leave its range,
    // so such levels yield 0.
    return level > 30 ? 0 : (1 << level);
}

bool CqvFilterTORM::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    // Copied before mRunning is set, because from then on the getters read mRun. Later panel edits
    // go to mCurrent and leave the run alone.
    mRun = mCurrent;
    mRunning = true;
    return true;
}

bool CqvFilterTORM::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvFilterTORM::executeMain : Error: Missing input bitmap!");
        return false;
    }
    if (outputs.empty() || !outputs.front()) {
        qvDebug("CqvFilterTORM::executeMain : Error: Missing output bitmap!");
        return false;
    }
    const CqvBitmapBase* input = inputs.front();
    CqvBitmapBase* output = outputs.front();
    const int r = getFilterRadius();
    // An inactive filter, or an image whose size does not suit the area cells of this radius,
    // still has to deliver an output: the input is copied unchanged.
    if (!isActive() || !CqvRenderMinMax::hasMinMaxAreaCells(input->getSize(), r))
        return output->setBlock(CqvPointT<int>(0, 0), input);
    if (isCancelled()) return false;
    // The filter takes the whole image: the grey image, its area map and the renderer each cut
    // their rows into the pool's strips.
    const std::unique_ptr<CqvBitmapBase> grey(CqvRenderSaturation().createGreyBitmap(input));
    // A missing intermediate image and a cancelled run both end as a failure, before the next
    // costly step begins.
    if (!grey || isCancelled()) return false;
    const std::unique_ptr<CqvBitmapBase> map(CqvRenderMinMax().getMinMaxAreaBmp(grey.get(), r));
    if (!map || isCancelled()) return false;
    CqvRenderTORM render;
    // The renderer holds plain pointers, so grey and map must live until renderBitmap returns; the
    // unique_ptrs are declared first and released last.
    render.mGrey = grey.get();
    render.mMinMax = map.get();
    // Values up to 100, the limit in checkParameters, fit the signed byte, which ends at 127.
    render.mStrength = qint8(mRun.strength);
    render.mShadowWidth = qint8(mRun.shadowWidth);
    render.mSaturation = qint8(mRun.saturation);
    return render.renderBitmap({input}, output);
}

bool CqvFilterTORM::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    // If strength went from 50 to 60 during the run, mCurrent differs from mRun and the filter
    // stays marked as changed; without an edit the mark is cleared.
    setChanged(!(mCurrent == mRun));
    return true;
}
