/*
 * Turns colour bitmaps grey, with an optional darkening or lightening of six hue classes before
 * the weighted sum. Edits from the panel go into mPanel; setupForRun copies that set to mRun,
 * decides the output's grey type and marks the filter prepared, and executeMain then works from
 * mRun alone. While the filter is prepared, getParameter and isActive answer from mRun, and
 * afterRun switches them back to mPanel. executePostFull compares the two sets, so an edit made
 * during the run leaves the filter changed. The read-write lock mLock guards the sets where panel
 * and run meet.
 */
#include "Filters/qvFilterMZWR.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceMZWR.h"
#include "Filters/qvRenderColorMatrix.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Entry i of this list, of defaultWeight and of SqvSet::weights belong together, in the order red,
// green, blue.
const char* const keyWeight[3] = {"WeightRed", "WeightGreen", "WeightBlue"};
// These must agree with the initial weights of SqvSet: hasDefaults compares against them, so a
// fresh filter would otherwise not count as having its defaults.
const double defaultWeight[3] = {0.299, 0.587, 0.114};

// Forces the list to one entry per hue class, because later code indexes 0 to 5 without asking for
// the size. A short list such as {10} becomes {10, 0, 0, 0, 0, 0}; entries past the sixth are
// dropped.
void toSixEntries(std::vector<int>& values)
{
    values.resize(6, 0);
}

// The first entry of a one-entry list; true when present and different from `value`.
bool readFirstEntry(const CqvParameterSet& set, const char* key, int& value)
{
    // A missing key, an empty list and an equal value all leave `value` as it is and report no
    // change.
    if (!set.contains(key)) return false;
    std::vector<int> list;
    set.getValue(key, list);
    if (list.empty() || list[0] == value) return false;
    value = list[0];
    return true;
}

using SqvGray8 = CqvPixelT<unsigned char, 1, 255>;
using SqvGray16 = CqvPixelT<unsigned short, 1, 65535>;

// The colour-matrix pass and the grey conversion in one walk over the rows: each input row is
// copied into a row buffer, corrected there and turned grey into the output. The renderers'
// own row functions do the arithmetic, so the bytes are those of the two full passes.
template<class P, class G>
bool correctAndGreyT(const CqvBitmapT<P>& input, CqvBitmapT<G>& output, const CqvBitmapT<SqvGray8>* mask,
    const CqvRenderColorMatrix::SqvRun& run, const double* weights)
{
    const int width = input.getWidth(), height = input.getHeight();
    // The output may be larger than the input, since only the input's area is written, but a
    // smaller one is refused before any row is touched.
    if (output.getWidth() < width || output.getHeight() < height) return false;
    // A mask that does not cover the whole input is dropped rather than treated as an error; the
    // correction then runs unmasked.
    if (mask && (mask->getWidth() < width || mask->getHeight() < height)) mask = nullptr;
    const bool channelZero = CqvRenderSaturation::takesChannelZero(input);
    // The colour-to-grey matrix is uniform: corrected and grey in one step, no row buffer.
    const bool fused = run.uniform && !channelZero;
    // One row is enough because each row is finished before the next begins. The fused path never
    // touches the buffer, so it stays empty there.
    std::vector<P> buffer(fused ? size_t(0) : static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        const P* in = input.getLineRef(y).get();
        G* out = output.getLineRef(y).get();
        // Rows above a missing one have already been written by now, so false does not mean an
        // untouched output.
        if (!in || !out) return false;
        const SqvGray8* maskRow = mask ? mask->getLineRef(y).get() : nullptr;
        const unsigned char* maskSamples = maskRow ? maskRow->data() : nullptr;
        if (fused) {
            CqvRenderColorMatrix::renderGreyRowT(run, in, out, maskSamples, width, weights);
            continue;
        }
        // The correction works in place on this copy, which keeps the input bitmap unchanged.
        std::memcpy(buffer.data(), in, sizeof(P) * size_t(width));
        CqvRenderColorMatrix::renderRowT(run, buffer.data(), buffer.data(), maskSamples, width);
        CqvRenderSaturation::greyRowT(buffer.data(), out, width, channelZero, weights);
    }
    return true;
}
} // namespace

CqvFilterMZWR::CqvFilterMZWR(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    // A virtual call inside a constructor runs this class's own version, so both parameter sets,
    // the output type and the changed flag are set up here.
    resetToDefaults();
}

// The panel holds a link to this filter, so it is detached before it is deleted. The pointer is
// null when getInterface was never called.
CqvFilterMZWR::~CqvFilterMZWR()
{
    if (mInterface) mInterface->detachFilter();
    delete mInterface;
}

CqvFilterInterfaceBase* CqvFilterMZWR::getInterface()
{
    if (!mInterface) mInterface = new CqvFilterInterfaceMZWR(this);
    return mInterface;
}

void CqvFilterMZWR::setConvert(bool convert)
{
    QWriteLocker lock(&mLock);
    mPanel.convert = convert;
}

// The value is stored without a range test; checkParameters is what turns one outside -100 to 100
// into 0.
void CqvFilterMZWR::setLuminanceValue(int hueClass, int value)
{
    QWriteLocker lock(&mLock);
    if (hueClass >= 0 && size_t(hueClass) < mPanel.luminance.size()) mPanel.luminance[size_t(hueClass)] = value;
}

// The sum is not tested here, so the set may hold weights that do not add up to 1 until
// checkParameters looks at them.
void CqvFilterMZWR::setWeights(float red, float green, float blue)
{
    QWriteLocker lock(&mLock);
    mPanel.weights[0] = red;
    mPanel.weights[1] = green;
    mPanel.weights[2] = blue;
}

quint32 CqvFilterMZWR::getTypeId() const
{
    return EqvFilterTypeId_MZWR;
}

QString CqvFilterMZWR::getDisplayName() const
{
    return tr("MZWR", "For displaying the filter name in status widget while processing 1:1");
}

// Both sets are reset under one lock, so a reader holding it never sees a default panel set beside
// an old run set. Clearing mPrepared makes getParameter report the panel set again.
void CqvFilterMZWR::resetToDefaults()
{
    if (!isDefaultsApplied()) setDefaultsApplied();
    {
        QWriteLocker lock(&mLock);
        mPanel = SqvSet();
        mRun = mPanel;
    }
    mNewColorMode = 0;
    mNewPixelType = 10;
    mPrepared = false;
    setChanged(true);
}

// Returns whether anything changed. Calls from the interface touch mPanel only, so a run in
// progress keeps its values. Other calls compare with the set in force, mRun while prepared and
// mPanel otherwise, and write a differing value to both sets.
bool CqvFilterMZWR::setParameterHelper(const CqvParameterSet& set, bool fromInterface)
{
    bool changed = false;
    changed |= readFirstEntry(set, "FilterNewColorMode", mNewColorMode);
    changed |= readFirstEntry(set, "FilterNewPixelType", mNewPixelType);
    bool postProcessing = false;
    set.getValue("PostProcessingMode", postProcessing);

    QWriteLocker lock(&mLock);
    if (fromInterface) {
        if (postProcessing)
            qvDebug("CqvFilterMZWR::setParameterHelper : Error: Interface called method, but filter is in "
                    "post-processing mode!");
        if (set.contains("Convert")) {
            bool convert = mPanel.convert;
            set.getValue("Convert", convert);
            if (convert != mPanel.convert) {
                mPanel.convert = convert;
                changed = true;
            }
        }
        if (set.contains("LuminanceValues")) {
            std::vector<int> values;
            set.getValue("LuminanceValues", values);
            // Filled up before the comparison, so that a short list meaning the same six values is
            // not taken for an edit.
            toSixEntries(values);
            if (values != mPanel.luminance) {
                mPanel.luminance = values;
                changed = true;
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (!set.contains(keyWeight[i])) continue;
            double w = mPanel.weights[i];
            set.getValue(keyWeight[i], w);
            // Compared as float because that is what is stored: 0.299 as a double differs from
            // 0.299f and would look like an edit each time. Written as a negated equality, the
            // test also counts NaN as a change.
            if (!(float(w) == mPanel.weights[i])) {
                mPanel.weights[i] = float(w);
                changed = true;
            }
        }
        return changed;
    }

    // A reference to one of the two sets written below, so each comparison has to come before its
    // assignment.
    const SqvSet& current = mPrepared ? mRun : mPanel;
    // In post-processing the conversion is forced on, and the set's own "Convert" entry is not
    // consulted.
    if (postProcessing) {
        if (!current.convert) {
            mPanel.convert = mRun.convert = true;
            changed = true;
        }
    } else {
        bool convert = current.convert;
        set.getValue("Convert", convert);
        if (convert != current.convert) {
            mPanel.convert = mRun.convert = convert;
            changed = true;
        }
    }
    std::vector<int> values = current.luminance;
    set.getValue("LuminanceValues", values);
    if (values != current.luminance) {
        toSixEntries(values);
        mPanel.luminance = mRun.luminance = values;
        changed = true;
    }
    for (int i = 0; i < 3; ++i) {
        double w = current.weights[i];
        set.getValue(keyWeight[i], w);
        if (!(float(w) == current.weights[i])) {
            mPanel.weights[i] = mRun.weights[i] = float(w);
            changed = true;
        }
    }
    return changed;
}

// Repairs the output type and the panel set; the run set is not touched and receives the repaired
// values with the next setupForRun. Wrong values are replaced by defaults, not moved to the
// nearest limit: a luminance of 150 becomes 0, not 100.
void CqvFilterMZWR::checkParameters()
{
    // The initial value 10 lies outside this range too, so a filter that has not been given a type
    // ends up with 4.
    if (mNewPixelType < 0 || mNewPixelType > 9) {
        mNewPixelType = 4;
        qvDebug("Warning: CqvFilterMZWR has reset new pixel-type to CqvPixelRGB16Type.");
    }
    QWriteLocker lock(&mLock);
    if (mPanel.convert && mNewColorMode != 1) {
        mNewColorMode = 1;
        qvDebug("Warning: CqvFilterMZWR has reset target colour mode.");
    }
    toSixEntries(mPanel.luminance);
    for (int i = 0; i < 6; ++i)
        if (mPanel.luminance[size_t(i)] < -100 || mPanel.luminance[size_t(i)] > 100) {
            mPanel.luminance[size_t(i)] = 0;
            qvDebug("Warning: CqvFilterMZWR has reset luminance value %d.", i);
        }
    // The tolerance is relative and near 0.00001. A sum of 1.00002 gives about 2, which exceeds 1,
    // so all three weights go back to the defaults; a sum of 0 gives 100000 against 0 and is reset
    // as well.
    const float sum = mPanel.weights[0] + mPanel.weights[1] + mPanel.weights[2];
    // NaN fails the test as a sum away from 1 does.
    if (!(std::fabs(sum - 1.0f) * 100000.0f <= std::min(std::fabs(sum), 1.0f))) {
        for (int i = 0; i < 3; ++i) mPanel.weights[i] = float(defaultWeight[i]);
        qvDebug("Warning: CqvFilterMZWR has reset all RGB weights");
    }
}

void CqvFilterMZWR::getParameter(CqvParameterSet& set) const
{
    set.setValue("FilterNewColorMode", std::vector<int> {mNewColorMode});
    set.setValue("FilterNewPixelType", std::vector<int> {mNewPixelType});
    QReadLocker lock(&mLock);
    const SqvSet& values = mPrepared ? mRun : mPanel;
    set.setValue("Convert", values.convert);
    set.setValue("LuminanceValues", values.luminance);
    for (int i = 0; i < 3; ++i) set.setValue(keyWeight[i], double(values.weights[i]));
}

// getParameter reports the run set while prepared, so a copy made during a run carries that run's
// values and not later panel edits. The prepared flag is handed over first because
// setParameterHelper picks the set to compare with by it.
CqvFilterBase* CqvFilterMZWR::clone() const
{
    auto* copy = new CqvFilterMZWR(getControlId(), getCancelFlagPointer());
    copy->mPrepared = mPrepared;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

bool CqvFilterMZWR::isActive() const
{
    QReadLocker lock(&mLock);
    return mPrepared ? mRun.convert : mPanel.convert;
}

bool CqvFilterMZWR::hasDefaults(int) const
{
    QReadLocker lock(&mLock);
    for (int v : mPanel.luminance)
        if (v != 0) return false;
    // The weights are floats and the defaults doubles, so they differ slightly even when
    // untouched; the small tolerance absorbs that. A NaN weight fails the test and counts as not
    // default.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(double(mPanel.weights[i]) - defaultWeight[i]) < 0.000001)) return false;
    return true;
}

// Has to run before executeMain, which reads only mRun. The filter becomes prepared only on the
// two successful paths; after a failure getParameter and isActive keep answering from the panel
// set.
bool CqvFilterMZWR::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    {
        QWriteLocker lock(&mLock);
        mRun = mPanel;
    }
    mPrepared = false;
    if (inputs.empty()) {
        qvDebug("CqvFilterMZWR::setupForRun : Error: No input bitmap!");
        return false;
    }
    if (!inputs[0]) {
        qvDebug("CqvFilterMZWR::setupForRun : Error: Input bitmap pointer is zero!");
        return false;
    }
    const int id = inputs[0]->getPixelTypeId();
    // Without conversion the output takes the input's own mode and type, and the pixel type is not
    // restricted.
    if (!mRun.convert) {
        mPrepared = true;
        mNewColorMode = int(inputs[0]->getColorMode());
        mNewPixelType = id;
        return true;
    }
    // Grey output keeps the input's depth: RGBA8 gives Gray8, RGBA16 and RGB16 give Gray16. Other
    // types, grey ones included, are refused while converting.
    if (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdRGBA16 || id == qvPixelTypeIdRGB16) {
        mPrepared = true;
        mNewColorMode = int(EqvColorMode_Gray);
        mNewPixelType = id == qvPixelTypeIdRGBA8 ? qvPixelTypeIdGray8 : qvPixelTypeIdGray16;
        return true;
    }
    qvDebug("CqvFilterMZWR::setupForRun : Error: Input bitmap's pixel type is not supported!");
    return false;
}

void CqvFilterMZWR::afterRun()
{
    mPrepared = false;
}

bool CqvFilterMZWR::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty()) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Missing input bitmap!");
        return false;
    }
    if (outputs.empty()) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Missing output bitmap!");
        return false;
    }
    if (!inputs[0]) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Input bitmap pointer is zero!");
        return false;
    }
    if (!outputs[0]) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Output bitmap pointer is zero!");
        return false;
    }
    const CqvBitmapBase* input = inputs[0];
    CqvBitmapBase* output = outputs[0];
    if (!mRun.convert) return output->setBlock(CqvPointT<int>(0, 0), input);
    if (output->getColorMode() != EqvColorMode_Gray) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Output bitmap has wrong color mode!");
        return false;
    }
    CqvRenderSaturation grey;
    grey.setWeights(double(mRun.weights[0]), double(mRun.weights[1]), double(mRun.weights[2]));
    // One non-zero value is enough to need the matrix pass. With six zeros the plain grey
    // conversion does the whole job and the mask is not looked at.
    const bool corrected = std::any_of(mRun.luminance.begin(), mRun.luminance.end(), [](int v) { return v != 0; });
    if (!corrected) {
        if (grey.renderBitmapGrey(input, output)) return true;
        qvDebug("CqvFilterMZWR::executeMain : Error: Conversion to grey-scale failed!");
        return false;
    }

    // Column j of the matrix is hue class j; its one value stands in all six correction rows.
    CqvGridT<short> matrix;
    matrix.create(6, 6, 0);
    // A value of 30 for hue class 2 fills matrix(2, 0) to matrix(2, 5) with 30.
    for (unsigned j = 0; j < 6; ++j)
        for (unsigned k = 0; k < 6; ++k) matrix(j, k) = short(mRun.luminance[j]);
    const CqvRenderColorMatrix::SqvRun run = CqvRenderColorMatrix::prepare(matrix);
    // The second input is optional. If it is absent or not an 8-bit grey bitmap, the pointer is
    // null and the correction applies everywhere.
    const CqvBitmapT<SqvGray8>* mask = inputs.size() >= 2 ? CqvBitmapT<SqvGray8>::castFrom(inputs[1]) : nullptr;
    const double* weights = grey.getWeights();

    const int in = input->getPixelTypeId(), out = output->getPixelTypeId();
    if (in != qvPixelTypeIdRGBA8 && in != qvPixelTypeIdRGBA16 && in != qvPixelTypeIdRGB16) {
        qvDebug("CqvFilterMZWR::executeMain : Error: Rendering color matrix failed!");
        return false;
    }
    bool ok = false;
    // The two arguments only carry the pixel types for the template; their values are never read.
    // `ok` stays false when a cast fails or when no branch below matches, as for RGBA8 into
    // Gray16.
    const auto pair = [&](auto inPixel, auto outPixel) {
        using P = decltype(inPixel);
        using G = decltype(outPixel);
        const auto* typedIn = CqvBitmapT<P>::castFrom(input);
        auto* typedOut = CqvBitmapT<G>::castFrom(output);
        ok = typedIn && typedOut && correctAndGreyT(*typedIn, *typedOut, mask, run, weights);
    };
    if (in == qvPixelTypeIdRGBA8 && out == qvPixelTypeIdGray8)
        pair(CqvPixelT<unsigned char, 4, 255> {}, SqvGray8 {});
    else if (in == qvPixelTypeIdRGBA16 && out == qvPixelTypeIdGray16)
        pair(CqvPixelT<unsigned short, 4, 65535> {}, SqvGray16 {});
    else if (in == qvPixelTypeIdRGB16 && out == qvPixelTypeIdGray16)
        pair(CqvPixelT<unsigned short, 3, 65535> {}, SqvGray16 {});
    else if (in == qvPixelTypeIdRGBA16 && out == qvPixelTypeIdGray8)
        pair(CqvPixelT<unsigned short, 4, 65535> {}, SqvGray8 {});
    else if (in == qvPixelTypeIdRGB16 && out == qvPixelTypeIdGray8)
        pair(CqvPixelT<unsigned short, 3, 65535> {}, SqvGray8 {});
    if (!ok) qvDebug("CqvFilterMZWR::executeMain : Error: Conversion to grey-scale failed!");
    return ok;
}

bool CqvFilterMZWR::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!inputs.empty() && inputs[0] && !outputs.empty() && outputs[0]) outputs[0]->setGamma(inputs[0]->getGamma());
    QReadLocker lock(&mLock);
    // A cancelled run counts as changed even with equal sets, because its output may be
    // incomplete.
    setChanged(!(mRun == mPanel) || isCancelled());
    return true;
}

// This getter and the two below read the panel set even while prepared, unlike getParameter, so
// the panel shows its own latest edits during a run.
bool CqvFilterMZWR::isConvert() const
{
    QReadLocker lock(&mLock);
    return mPanel.convert;
}

std::vector<int> CqvFilterMZWR::getLuminanceValues() const
{
    QReadLocker lock(&mLock);
    return mPanel.luminance;
}

void CqvFilterMZWR::getWeights(float& red, float& green, float& blue) const
{
    QReadLocker lock(&mLock);
    red = mPanel.weights[0];
    green = mPanel.weights[1];
    blue = mPanel.weights[2];
}
