#include "Filters/qvFilterTORM.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvRenderTORM.h"
#include "Filters/qvRunParameter.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderMinMax.h"

#include <atomic>
#include <memory>

namespace {
// The grey image of the input's own pixels, made in row strips: the bytes of createGreyBitmap
// inside the image. The min/max map and the renderer read no border, so none is made.
template<class P>
CqvBitmapBase* greyImageT(const CqvBitmapT<P>& input, const CqvRenderSaturation& saturation)
{
    using Grey = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
    auto grey = std::make_unique<CqvBitmapT<Grey>>();
    if (!grey->createBitmap(input.getSize(), EqvColorMode_Gray, 0)) return nullptr;
    const int width = input.getWidth();
    const bool channelZero = CqvRenderSaturation::takesChannelZero(input);
    std::atomic<bool> complete {true};
    forEachRowStrip(0, input.getHeight(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> in = input.getLineRef(y);
            const CqvSmartPixelPointer<Grey> out = grey->getLineRef(y);
            if (in.isNull() || out.isNull()) {
                complete.store(false);
                return;
            }
            CqvRenderSaturation::greyRow(in.get(), 0, width, channelZero, saturation.getWeights(), out.get()->data());
        }
    });
    return complete.load() ? grey.release() : nullptr;
}

CqvBitmapBase* greyImage(const CqvBitmapBase* input)
{
    const CqvRenderSaturation saturation;
    return NqvBitmapDispatch::withIdTypedBitmap(input, static_cast<CqvBitmapBase*>(nullptr), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        constexpr int id = P::pixelTypeId;
        if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
            || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16)
            return greyImageT(*typed, saturation);
        else
            return static_cast<CqvBitmapBase*>(nullptr);
    });
}
} // namespace

CqvFilterTORM::CqvFilterTORM(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterTORM::~CqvFilterTORM()
{
    resetToDefaults();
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
    changed = takeRunParameter(set, "PostProcessingMode", true, false, mPostProcessing, post) || changed;
    return changed;
}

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

CqvFilterBase* CqvFilterTORM::clone() const
{
    auto* copy = new CqvFilterTORM(getControlId(), getCancelFlagPointer());
    copy->mRunning = mRunning;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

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
    return level > 30 ? 0 : (1 << level);
}

bool CqvFilterTORM::setupForRun(const std::vector<CqvBitmapBase*>&)
{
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
    if (!isActive() || !CqvRenderMinMax::hasMinMaxAreaCells(input->getSize(), r))
        return output->setBlock(CqvPointT<int>(0, 0), input);
    if (isCancelled()) return false;
    std::unique_ptr<CqvBitmapBase> grey(greyImage(input));
    if (!grey || isCancelled()) return false;
    CqvRenderMinMax minMax;
    std::unique_ptr<CqvBitmapBase> range(minMax.getMinMaxAreaBmp(grey.get(), r));
    if (!range || isCancelled()) return false;
    CqvRenderTORM render;
    render.mGrey = grey.get();
    render.mMinMax = range.get();
    render.mStrength = qint8(mRun.strength);
    render.mShadowWidth = qint8(mRun.shadowWidth);
    render.mSaturation = qint8(mRun.saturation);
    return render.renderBitmap({input}, output);
}

bool CqvFilterTORM::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    setChanged(!(mCurrent == mRun));
    return true;
}
