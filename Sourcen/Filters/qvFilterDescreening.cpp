/*
 * Filters a halftone screen out of an image with a sinc-times-Gaussian low pass and can blend the
 * unfiltered image back at edges. A run passes through setupForRun, executePre, executeMain,
 * executePost and afterRun in that order. The first freezes the edited values, the second turns
 * the ruling into a cut-off and a kernel, the third renders with them, and the fourth compares the
 * frozen values with the edited ones. Both sets of values, the cut-off and the kernel are shared
 * under one read-write lock, which is not recursive, so a method that takes it must not be called
 * while it is held.
 */
#include "Filters/qvFilterDescreening.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceDescreening.h"
#include "Filters/qvLowPassGaussian.h"
#include "Filters/qvRenderDescreening.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvScreenSpectrum.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvColorMode.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>
#include <memory>
#include <type_traits>

namespace {
// The preset rows: raster, threshold, softness, saturation. Presets 2 and 3 use the softness the
// panel applies when they are chosen, so that a chosen preset reads back as itself.
struct SqvPresetRow
{
    int raster, threshold, softness, saturation;
};
// The index is the preset number. Row 1 equals the member defaults, so a fresh filter reads back
// as preset 1; row 0 only fills the place of Custom and is never compared. The ruling is no part
// of a row, so a detected frequency does not turn a preset into Custom.
constexpr SqvPresetRow kPresetRows[4] = {{0, 0, 0, 0}, {1, 0, 5, 0}, {2, 40, 5, 40}, {3, 40, 5, 20}};

static_assert(
    CqvFilterDescreening::kHalfWidth <= qvMaxFilterRadius, "the low pass's border is a bitmap's border");

constexpr int kTile = CqvScreenSpectrum::kTile;
// The band of rulings a halftone screen has, in lines per inch; the bounds are not accepted.
constexpr float kLowestRuling = 60.0f, kHighestRuling = 240.0f;

// The horizontal resolution in dots per inch; below 1 (or not a number) it counts as 72.
float resolutionOf(const CqvBitmapBase& bitmap)
{
    const double r = bitmap.getResolutionX();
    return float(r >= 1.0 ? r : 72.0);
}

// Reads an integer key into `current` (and `run` when not from the panel), comparing against
// the run value while a run is under way; true when the value changed.
bool takeInt(const CqvParameterSet& set, const char* key, bool fromPanel, bool running, int& current, int& run)
{
    // The reference decides whose value wins during a run. Say the run uses 5 and the panel has
    // since changed the edited value to 7: a 5 from outside equals the run value, so nothing is
    // written and the 7 survives, while a 6 from outside overwrites both copies. A panel edit
    // touches only `current`, which is how executePost can notice it later.
    if (!set.contains(key)) return false;
    int value = current;
    set.getValue(key, value);
    const int reference = !fromPanel && running ? run : current;
    if (value == reference) return false;
    current = value;
    if (!fromPanel) run = value;
    return true;
}

// The frequency travels as an integer and is compared truncated.
bool takeFrequency(
    const CqvParameterSet& set, bool fromPanel, bool running, float& current, float& run)
{
    // The truncated comparison protects the fraction of a detected ruling: 133.7 is handed out as
    // 133, and when that 133 comes back it counts as unchanged and 133.7 stays. A 134 would
    // replace it.
    if (!set.contains("DescreeningFrequency")) return false;
    int value = int(current);
    set.getValue("DescreeningFrequency", value);
    const float reference = !fromPanel && running ? run : current;
    if (value == int(reference)) return false;
    current = float(value);
    if (!fromPanel) run = float(value);
    return true;
}

// Puts the filter's phase name into an exception's trace, or turns a foreign exception into the
// system's own; the control reports the failed filter.
template<class Body>
bool guardedPhase(const char* phase, Body&& body)
{
    try {
        return body();
    } catch (CqvExceptionBase& e) {
        e.addToCallTrace(QString::fromLatin1(phase));
        // A bare rethrow keeps the exception's own type; throwing `e` would slice it to the base
        // class.
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QString::fromLatin1(phase) + QStringLiteral(" : A systemexception occured."));
    }
}

// Only the first bitmap of either list is checked, as the phases use no other. Must run before
// anything dereferences front().
void requireBitmaps(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs)
{
    // Both texts name executeMain, also when executePre finds the list empty.
    if (inputs.empty() || !inputs.front())
        throw CqvExceptionT<4>(QStringLiteral("CqvFilterDescreening::executeMain : Missing input bitmap."));
    if (outputs.empty() || !outputs.front())
        throw CqvExceptionT<4>(QStringLiteral("CqvFilterDescreening::executeMain : Missing output bitmap."));
}
} // namespace

CqvFilterDescreening::CqvFilterDescreening(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterDescreening::~CqvFilterDescreening() = default;

CqvFilterInterfaceBase* CqvFilterDescreening::getInterface()
{
    // Only this method makes the panel. The run asks getPanel() instead, so running a filter
    // without a panel does not create one.
    if (!getPanel()) setPanel(new CqvFilterInterfaceDescreening(this));
    return getPanel();
}

quint32 CqvFilterDescreening::getTypeId() const
{
    return EqvFilterTypeId_Descreening;
}

QString CqvFilterDescreening::getDisplayName() const
{
    return tr("Descreening", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterDescreening::resetToDefaults()
{
    // The flag is still unset on the first call, which comes from the constructor; later calls
    // leave it alone.
    const bool fromConstructor = !isDefaultsApplied();
    CqvFilterPreview100::resetToDefaults();
    setScaleFactor(1.0);
    QWriteLocker lock(&mLock);
    mCurrent = SqvValues();
    mRun = SqvValues();
    mRunScaleFactor = float(getScaleFactor());
    mRunPostProcessing = isPostProcessingMode();
    // A negative cut-off makes executeMain copy its input until executePre has computed a new one;
    // the kernel is emptied along with it.
    mNormalizedFrequency = -1.0f;
    mWeights.clear();
    if (fromConstructor) setDefaultsApplied();
    setChanged(true);
}

// Runs after all keys of a set have been read, so their order does not matter. A preset sent alone
// does not bring its row along: with the defaults in place, preset 2 meets raster 1 instead of 2
// and falls to 0. A number outside 1 to 3 is left as it is for checkParameters.
void CqvFilterDescreening::keepPresetConsistent(SqvValues& v)
{
    if (v.preset < 1 || v.preset > 3) return;
    const SqvPresetRow& row = kPresetRows[v.preset];
    if (v.raster != row.raster || v.threshold != row.threshold || v.softness != row.softness
        || v.saturation != row.saturation)
        v.preset = 0;
}

bool CqvFilterDescreening::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = CqvFilterPreview100::setParameterHelper(set, fromPanel);
    QWriteLocker lock(&mLock);
    const bool running = isRunInProgress();
    SqvValues& c = mCurrent;
    SqvValues& r = mRun;
    // The call stands left of `||` on purpose: with `changed` first, a change found earlier would
    // short-circuit the remaining reads and their keys would be lost.
    changed = takeInt(set, "DescreeningMulti", fromPanel, running, c.softness, r.softness) || changed;
    changed = takeInt(set, "DescreeningSaturation", fromPanel, running, c.saturation, r.saturation) || changed;
    changed = takeInt(set, "DescreeningThreshold", fromPanel, running, c.threshold, r.threshold) || changed;
    changed = takeInt(set, "DescreeningRaster", fromPanel, running, c.raster, r.raster) || changed;
    changed = takeFrequency(set, fromPanel, running, c.frequency, r.frequency) || changed;
    changed = takeInt(set, "DescreeningPresets", fromPanel, running, c.preset, r.preset) || changed;
    // A set from the panel cannot alter these two, even when it contains the keys.
    if (!fromPanel) {
        if (set.contains("PostProcessingMode")) {
            bool value = isPostProcessingMode();
            set.getValue("PostProcessingMode", value);
            if (value != (running ? mRunPostProcessing : isPostProcessingMode())) {
                setPostProcessingMode(value);
                mRunPostProcessing = value;
                changed = true;
            }
        }
        if (set.contains("ScaleFactor")) {
            float value = float(getScaleFactor());
            set.getValue("ScaleFactor", value);
            const float reference = running ? mRunScaleFactor : float(getScaleFactor());
            if (value != reference) {
                setScaleFactor(double(value));
                mRunScaleFactor = value;
                changed = true;
            }
        }
    }
    // Not a change of its own: the values that broke the preset changed already.
    keepPresetConsistent(c);
    if (!fromPanel) keepPresetConsistent(r);
    return changed;
}

void CqvFilterDescreening::setParameter(const CqvParameterSet& parameters)
{
    // The helper has released the lock on return, which checkParameters needs because it takes the
    // lock for writing itself. A set that changes nothing is not checked again and does not mark
    // the filter changed.
    if (!setParameterHelper(parameters, false)) return;
    checkParameters();
    setChanged(true);
}

void CqvFilterDescreening::checkParameters()
{
    bool resetScale = false;
    {
        QWriteLocker lock(&mLock);
        SqvValues& v = mCurrent;
        // Unsigned comparisons: negative values are out of range too.
        struct SqvRange
        {
            // A reference into mCurrent, so that assigning the reset value below repairs the
            // parameter itself.
            int& value;
            unsigned low, high;
            int reset;
            const char* message;
        };
        const SqvRange ranges[] = {
            {v.softness, 1, 10, 5, "Warning: CqvFilterDescreening has reset the softness value."},
            {v.saturation, 0, 50, 0, "Warning: CqvFilterDescreening has reset the saturation value."},
            {v.threshold, 0, 50, 0, "Warning: CqvFilterDescreening has reset the threshold value."},
            {v.raster, 0, 4, 1, "Warning: CqvFilterDescreening has reset the raster type."},
            {v.preset, 0, 3, 1, "Warning: CqvFilterDescreening has reset the preset."},
        };
        // Converted to unsigned, -1 becomes the largest value and fails the upper bound, so one
        // comparison covers both cases. Softness 0 fails the lower bound of 1 and becomes 5.
        for (const SqvRange& range : ranges)
            if (unsigned(range.value) < range.low || unsigned(range.value) > range.high) {
                range.value = range.reset;
                qvDebug("%s", range.message);
            }
        if (v.frequency < 0.0f || v.frequency > 250.0f) {
            v.frequency = defaultFrequency();
            qvDebug("Warning: CqvFilterDescreening has reset the screen frequency.");
        }
        resetScale = getScaleFactor() <= 0.0;
    }
    if (resetScale) {
        setScaleFactor(1.0);
        qvDebug("Warning: CqvFilterDescreening has reset the scale factor.");
    }
}

void CqvFilterDescreening::getParameter(CqvParameterSet& set) const
{
    CqvFilterPreview100::getParameter(set);
    QReadLocker lock(&mLock);
    // During a run the caller gets the values the image is being made with, not edits made
    // meanwhile. The scale and the mode are written again below for the same reason, replacing
    // whatever the base class has put under these keys.
    const bool running = isRunInProgress();
    const SqvValues& v = running ? mRun : mCurrent;
    set.setValue("DescreeningMulti", v.softness);
    set.setValue("DescreeningSaturation", v.saturation);
    set.setValue("DescreeningThreshold", v.threshold);
    set.setValue("DescreeningPresets", v.preset);
    set.setValue("DescreeningRaster", v.raster);
    set.setValue("DescreeningFrequency", int(v.frequency));
    if (running) {
        set.setValue("ScaleFactor", double(mRunScaleFactor));
        set.setValue("PostProcessingMode", mRunPostProcessing);
    }
}

CqvFilterBase* CqvFilterDescreening::clone() const
{
    auto* copy = new CqvFilterDescreening(getControlId(), getCancelFlagPointer());
    // Must come before the parameters: during a run getParameter delivers the run's values, and
    // with the flag set the copy compares them with its own run values and writes both of its
    // sets.
    copy->setRunInProgress(isRunInProgress());
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    // Taken only now because getParameter and setParameter lock for themselves.
    QReadLocker lock(&mLock);
    QWriteLocker copyLock(&copy->mLock);
    // The parameter set carries the ruling truncated to an integer, so the exact values are copied
    // directly. The cut-off and the kernel come along too, so the copy has the result of
    // executePre without repeating it.
    copy->mCurrent.frequency = mCurrent.frequency;
    copy->mRun.frequency = mRun.frequency;
    copy->mNormalizedFrequency = mNormalizedFrequency;
    copy->mWeights = mWeights;
    return copy;
}

bool CqvFilterDescreening::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    QWriteLocker lock(&mLock);
    // From here on panel edits reach only mCurrent, so all phases of the run see one consistent
    // set of values.
    mRun = mCurrent;
    mRunScaleFactor = float(getScaleFactor());
    mRunPostProcessing = isPostProcessingMode();
    setRunInProgress(true);
    return true;
}

bool CqvFilterDescreening::shouldProcess() const
{
    QReadLocker lock(&mLock);
    // Post-processing overrides both other conditions. Otherwise a scale of 0.995 is processed and
    // 0.98 is not.
    return mRunPostProcessing || (mRun.softness >= 1 && std::fabs(1.0f - mRunScaleFactor) <= 0.01f);
}

// Called with the write lock held, since it replaces mWeights. The sinc is sampled at 47 taps
// around index 23. For c = 0.2956 (133 lpi at 300 dpi, softness 5) the first zero lies 3.4 taps
// out, so the sample 4 taps out, index 27, is the first that is not positive. That gives first =
// 20 and count = 7, the taps 20 to 26, three on either side of the centre.
void CqvFilterDescreening::buildWeights(float c)
{
    constexpr int taps = 2 * kHalfWidth + 1;
    float s[taps];
    int zero = -1;
    for (int i = 0; i < taps; ++i) {
        const float a = float(double(i - kHalfWidth) * (double(c) * 3.14159265358979));
        float v = a == 0.0f ? c : std::sin(a) / a * c;
        // The samples rarely hit the sinc's zero exactly. Clamping the first negative one to 0 is
        // what lets the test for 0 below find the end of the main lobe.
        if (v < 0.0f) v = 0.0f;
        s[i] = v;
        if (zero < 0 && i > taps / 2 && v == 0.0f) zero = i;
    }
    // The kernel ends at the sinc's first zero on either side.
    const int first = zero < 0 ? 0 : taps - zero;
    // Always odd, so the kernel keeps a centre tap; `zero` is at least 24, so there is at least
    // one tap. Without a zero within reach, as for c = 0.02, all 47 taps stay.
    const int count = zero < 0 ? taps : 2 * zero - taps;
    CqvGridT<float> weights = CqvLowPassGaussian().createKernel2D(count);
    float* cells = weights.cells();
    float sum = 0.0f;
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < count; ++x) {
            float& w = cells[size_t(y) * size_t(count) + size_t(x)];
            // The column and row factors of the sinc multiply the Gaussian already in the cell.
            w *= s[first + x] * s[first + y];
            sum += w;
        }
    // With a sum of 1 a flat area keeps its brightness. It also cancels the factor c in the
    // samples, so only the shape of the sinc counts.
    for (int t = 0; t < count * count; ++t) cells[t] /= sum;
    mWeights = weights;
}

bool CqvFilterDescreening::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return guardedPhase("CqvFilterDescreening::executePre", [&] {
        // The cut-off and kernel of an earlier run stay in place here; executeMain asks
        // shouldProcess again and so does not use them.
        if (!shouldProcess()) return true;
        requireBitmaps(inputs, outputs);
        const CqvBitmapBase& input = *inputs.front();
        const float resolution = resolutionOf(input);
        int raster = 0;
        // An unknown raster type keeps the previous normalised frequency.
        float c = 0.0f;
        {
            QReadLocker lock(&mLock);
            raster = mRun.raster;
            c = mNormalizedFrequency;
        }
        if (raster == 1) {
            // Detection reads the pixels without the lock.
            c = detectScreenFrequency(&input);
            QWriteLocker lock(&mLock);
            // Found or not, the ruling is a result of the run, not an edit: both copies take it,
            // so that executePost does not ask for another run because of it.
            const float frequency = c > 0.0f ? resolution * c : resolution * 100.0f;
            // The negated test also catches a NaN. With a c this large the sinc is c at the centre
            // and at most 1/π one tap away, so the normalised kernel is almost a single 1 and
            // hardly alters the image.
            if (!(c > 0.0f)) {
                c = frequency;
                qvDebug(QStringLiteral(
                    "CqvFilterDescreening::executePre : No screen found in the picture of %1 x %2 "
                    "pixels, it passes unchanged.")
                            .arg(input.getWidth())
                            .arg(input.getHeight()));
            }
            mRun.frequency = frequency;
            mCurrent.frequency = frequency;
            // Released before the panel is called: the getters take the same lock, so a panel
            // reading a value back would block on it.
            lock.unlock();
            // The spin box shows the ruling found while the screen type stays Auto.
            if (c > 0.0f && getPanel())
                static_cast<CqvFilterInterfaceDescreening*>(getPanel())->showDetectedRuling(int(frequency));
        } else if (raster == 0 || (raster >= 2 && raster <= 4)) {
            // Lines per inch over dots per inch gives cycles per pixel: 133 / 300 = 0.443.
            QReadLocker lock(&mLock);
            c = mRun.frequency / resolution;
        } else {
            qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        }

        QWriteLocker lock(&mLock);
        // A frequency of 0 would make every tap 0; it passes the image through, as a negative
        // one does. So does one that is no finite number.
        if (!(c > 0.0f) || !std::isfinite(c)) {
            // An infinite c is stored as -1, because executeMain looks only at the sign and would
            // take it for a usable cut-off. The 1 x 1 kernel leaves an image as it is.
            mNormalizedFrequency = c > 0.0f ? -1.0f : c;
            mWeights.create(1, 1, 1.0f);
            return true;
        }
        // Softness 0 can get this far in post-processing, where shouldProcess does not look at it.
        // Both copies are raised, so executePost sees no difference.
        if (mRun.softness < 1) {
            mRun.softness = 1;
            mCurrent.softness = 1;
        }
        // Softness lowers the cut-off and so widens the kernel: the divisor is 1.1 for softness 1,
        // 1.5 for 5 and 2.0 for 10. At 133 lpi and 300 dpi, softness 5 turns 0.443 into 0.296.
        c = c / (float(mRun.softness + 10) * 0.1f);
        mNormalizedFrequency = c;
        buildWeights(c);
        return true;
    });
}

// Uses no member data, only the bitmap and constants, which is why executePre can call it without
// the lock.
float CqvFilterDescreening::detectScreenFrequency(const CqvBitmapBase* input) const
{
    if (!input) return -1.0f;
    const int w = input->getWidth(), h = input->getHeight();
    if (w < kTile || h < kTile) return -1.0f;
    const float resolution = resolutionOf(*input);
    // Only the channels of the colour mode carry the picture: the unused fourth sample of 8-bit
    // RGB holds nothing of it.
    const int channels = NqvColorMode::channelCount(input->getColorMode());
    CqvScreenSpectrum spectrum;
    const bool read = NqvBitmapDispatch::withIdTypedBitmap(input, false, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        // A count of 0, or one above what the pixel type holds, falls back to all samples of the
        // pixel.
        const int used = channels > 0 && channels < P::channels ? channels : P::channels;
        // The tiles form a cross: first down the centre column, then along the centre row. An
        // image of 1000 x 1000 gives the corners (468, 0), (468, 468), (468, 936), then (0, 468)
        // and (872, 468).
        bool vertical = true;
        int x = (w - kTile) / 2, y = 0;
        for (;;) {
            spectrum.addTile(*typed, x, y, used);
            if (vertical) {
                const int step = (h - kTile) / 2;
                y += step;
                // A step of 0 must end the column, or the same tile would be added forever; the
                // row below has the same guard. It happens for heights of 64 and 65 and for a
                // width of 128.
                if (step == 0 || y + kTile > h) {
                    vertical = false;
                    x = 0;
                    y = (h - kTile) / 2;
                }
            } else {
                const int step = std::abs(w - 2 * kTile);
                x += step;
                if (step == 0 || x + kTile > w) break;
            }
        }
        return true;
    });
    if (!read) return -1.0f;
    // Cycles per tile over the tile's width are cycles per pixel; times the resolution, lines
    // per inch.
    const float perTile
        = float(spectrum.findScreen(kLowestRuling * kTile / resolution, kHighestRuling * kTile / resolution));
    // At 300 dpi the search runs from 12.8 to 51.2 cycles per tile. A peak at 28.4 means 28.4 / 64
    // * 300 = 133 lpi, and 0.444 cycles per pixel are returned.
    const float ruling = perTile / float(kTile) * resolution;
    // Written as a negation so that a NaN is rejected as well.
    if (!(ruling > kLowestRuling && ruling < kHighestRuling)) return -1.0f;
    return perTile / float(kTile);
}

bool CqvFilterDescreening::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return guardedPhase("CqvFilterDescreening::executeMain", [&] {
        float c = -1.0f;
        {
            QReadLocker lock(&mLock);
            c = mNormalizedFrequency;
        }
        // Covers a NaN cut-off too. shouldProcess takes the lock itself, hence the closed scope
        // above. The output still has to be filled, so the input is copied into it.
        if (!(c > 0.0f) || !shouldProcess()) {
            requireBitmaps(inputs, outputs);
            return outputs.front()->setBlock(CqvPointT<int>(0, 0), inputs.front());
        }
        requireBitmaps(inputs, outputs);
        const CqvBitmapBase* input = inputs.front();
        CqvBitmapBase* output = outputs.front();
        int threshold = 0, saturation = 0;
        CqvRenderFlatFilter lowPass;
        {
            // The lock is held only while the kernel and two numbers are fetched, so the long
            // rendering does not block edits in the panel.
            QReadLocker lock(&mLock);
            lowPass.setMatrix(mWeights, -1);
            threshold = mRun.threshold;
            saturation = mRun.saturation;
        }
        output->setFilterRadius(input->getFilterRadius());
        lowPass.setLinear(true);
        // Without the low pass the output would hold no image at all: a failure, not a pass.
        if (!lowPass.renderBitmap({input}, output)) return false;
        // Threshold 0 means that no text is retained, and the low-passed image is the result.
        if (threshold < 1) return true;

        CqvRenderMinMax minMax;
        CqvRenderSaturation saturationRenderer;
        // Both maps are computed from the low-passed output, where the screen dots are already
        // smoothed and count less as edges. They must exist before the mixer runs, because it
        // overwrites that same output.
        std::unique_ptr<CqvBitmapBase> saturationMap(saturationRenderer.renderBitmapSaturation(output));
        std::unique_ptr<CqvBitmapBase> edges(minMax.edgeMap(output, threshold));
        std::unique_ptr<CqvBitmapBase> boundaries(
            edges ? minMax.boundaryMap(edges.get(), kEdgeReach) : nullptr);
        if (!boundaries || !saturationMap) {
            // The low-passed image stands; only the text is not brought back.
            qvDebug("CqvFilterDescreening::executeMain : Warning: No edge or boundary map, text is not retained.");
            return true;
        }
        CqvRenderDescreening mixer;
        // The mixer gets plain pointers; the maps stay owned here and have to outlive
        // renderBitmap.
        mixer.edgeMask = boundaries.get();
        mixer.saturationMap = saturationMap.get();
        mixer.saturationStrength = saturation;
        mixer.renderBitmap({input, output}, output);
        return true;
    });
}

bool CqvFilterDescreening::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    QReadLocker lock(&mLock);
    const SqvValues& c = mCurrent;
    const SqvValues& r = mRun;
    const bool differs = c.threshold != r.threshold || c.softness != r.softness || c.frequency != r.frequency
        || c.raster != r.raster || c.preset != r.preset || c.saturation != r.saturation
        || float(getScaleFactor()) != mRunScaleFactor || isPostProcessingMode() != mRunPostProcessing;
    // Also clears the mark that setParameter left when nothing differs. Only the final values
    // count: a softness moved from 5 to 7 and back to 5 during the run asks for no further run.
    setChanged(differs);
    return true;
}

void CqvFilterDescreening::afterRun()
{
    // From here getParameter reports the edited values again, and values set from outside are
    // compared with those instead of the snapshot.
    setRunInProgress(false);
}

// The getters return copies made under the read lock, so a caller keeps no reference into data a
// run may replace. Code that already holds the lock for writing must read the members directly.
#define QV_DESCREENING_GETTER(Type, Name, Expression)                                                        \
    Type CqvFilterDescreening::Name() const                                                                  \
    {                                                                                                        \
        QReadLocker lock(&mLock);                                                                            \
        return Expression;                                                                                   \
    }
QV_DESCREENING_GETTER(int, getSoftness, mCurrent.softness)
QV_DESCREENING_GETTER(int, getSaturation, mCurrent.saturation)
QV_DESCREENING_GETTER(int, getThreshold, mCurrent.threshold)
QV_DESCREENING_GETTER(int, getPreset, mCurrent.preset)
QV_DESCREENING_GETTER(int, getRaster, mCurrent.raster)
QV_DESCREENING_GETTER(float, getFrequency, mCurrent.frequency)
QV_DESCREENING_GETTER(float, getNormalizedFrequency, mNormalizedFrequency)
QV_DESCREENING_GETTER(CqvGridT<float>, getWeightMatrix, mWeights)
#undef QV_DESCREENING_GETTER
