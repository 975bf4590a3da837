/*
 * Converts the samples of a bitmap from one gamma to another through a table that is built once
 * per run. setupForRun copies the edited values into run values, executePre builds the table from
 * those, executeMain maps the rows, executePostFull stamps the new gamma on the output, and
 * afterRun ends the use of the run values. The panel can therefore go on editing during a run
 * without touching the tones being written. The power curves behind the tables are shared by all
 * filters of the process under a mutex of their own. The free functions at the end run the same
 * steps on a temporary filter to convert one bitmap in place.
 */
#include "Filters/qvFilterGamma.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceGamma.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

bool isGammaEqual(double a, double b)
{
    // The difference is relative to b: 2.2 against 2.201 gives about 0.00045 and is unequal. A
    // zero b yields infinity or NaN, and both compare as unequal, even when a is zero too.
    return std::fabs(1.0 - a / b) <= 0.0001;
}

namespace {
// One mutex for the curve caches of every element type.
QMutex& gammaCacheMutex()
{
    // C++ initialises a local static once, even when several threads arrive here together.
    static QMutex mutex;
    return mutex;
}

// The last curve computed for one element type. It holds the powers between 0 and 1, before the
// scaling to an output maximum, so tables with different output step counts can share it.
struct SqvGammaCurveCache
{
    // The empty curve, not this starting gamma, marks a cache that has not been filled.
    double gamma = 0.0001;
    quint64 steps = 0;
    std::vector<double> curve;
};

// Each element type has one slot, so two gammas used in turn displace each other's curve.
template<class T>
SqvGammaCurveCache& gammaCacheOf()
{
    static SqvGammaCurveCache cache;
    return cache;
}

// Integers are rounded by adding 0.5 before the truncation, so 186.4 becomes 186 and 186.5 becomes
// 187, and they are held within the limits of T. A float entry keeps its fraction.
template<class T>
T gammaEntry(double value)
{
    if constexpr (std::is_integral<T>::value)
        return NqvSample::truncateSaturated<T>(
            value + 0.5, double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max()));
    else
        return T(value);
}

// Text for the log line in fillGammaLutT. The general template has no body, so a further element
// type needs its own specialisation here or the program does not link.
template<class T>
const char* fillGammaLutSignature();
template<>
const char* fillGammaLutSignature<qint32>()
{
    return "static void CqvFilterGamma::fillGammaLutT(quint64, double, bool, T*&, quint64) [with T = int]";
}
template<>
const char* fillGammaLutSignature<quint16>()
{
    return "static void CqvFilterGamma::fillGammaLutT(quint64, double, bool, T*&, quint64) [with T = short "
           "unsigned int]";
}
template<>
const char* fillGammaLutSignature<quint8>()
{
    return "static void CqvFilterGamma::fillGammaLutT(quint64, double, bool, T*&, quint64) [with T = "
           "unsigned "
           "char]";
}
template<>
const char* fillGammaLutSignature<float>()
{
    return "static void CqvFilterGamma::fillGammaLutT(quint64, double, bool, T*&, quint64) [with T = float]";
}

// Maps every row through the sample table, testing the cancel flag before each row. False when
// the flag stopped it.
template<class P>
bool mapRows(const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const std::vector<quint16>& table,
    const CqvFilterBase& filter)
{
    using Sample = typename P::SampleType;
    // Counts samples, not pixels: 100 pixels of 3 channels are 300 samples, all mapped through the
    // same table.
    const int samples = input.getWidth() * P::channels;
    const quint16* lut = table.data();
    for (int y = 0; y < input.getHeight(); ++y) {
        if (filter.isCancelled()) return false;
        // Both line references stay in scope during the loop, because the raw pointers below are
        // taken from them.
        const auto in = input.getLineRef(y);
        const auto out = output.getLineRef(y);
        const Sample* source = in.get()->data();
        Sample* target = out.get()->data();
        // The index is not tested here: executeMain has compared the table size with the largest
        // sample value first. Each sample is read before its own place is written, so input and
        // output may be the same bitmap.
        for (int i = 0; i < samples; ++i) target[i] = Sample(lut[source[i]]);
    }
    return true;
}
} // namespace

// Scales a cached power curve to the output range. With 256 steps, gamma 2.2 and outSteps 0, entry
// 128 is (128 / 255) ^ (1 / 2.2) * 255 = 186.4, stored as 186 in an integer table.
template<class T>
void CqvFilterGamma::fillGammaLutT(quint64 steps, double gamma, bool allocate, T*& table, quint64 outSteps)
{
    if (outSteps == 0) outSteps = steps;
    if (outSteps > steps) {
        qvDebug(
            "CqvFilterGamma::fillGammaLutT : Warning: Output- higher than input- step count. Currently not "
            "supported, using input step count.");
        outSteps = steps;
    }
    if (allocate) table = new T[size_t(steps)];
    // Without allocate, the caller's table must already hold `steps` entries; a null pointer ends
    // the call.
    if (!table) return;
    const double c = double(steps - 1);
    const double d = double(outSteps - 1);

    // Held until the last entry is written, because another thread could otherwise replace the
    // curve while it is being read below.
    QMutexLocker lock(&gammaCacheMutex());
    SqvGammaCurveCache& cache = gammaCacheOf<T>();
    // A gamma within the tolerance of isGammaEqual reuses the stored curve, so the table may come
    // from a minutely different gamma.
    if (cache.curve.empty() || cache.steps != steps || !isGammaEqual(cache.gamma, gamma)) {
        // The old curve is given up before the new one is allocated, so that both need not be in
        // memory at once. If the allocation fails, the curve stays empty and the next call tries
        // again.
        cache.curve.clear();
        cache.curve.shrink_to_fit();
        cache.gamma = gamma;
        cache.steps = steps;
        try {
            cache.curve.resize(size_t(steps));
        } catch (const std::bad_alloc&) {
            // From here on only the caller's table is written, so other threads may use the caches
            // meanwhile.
            lock.unlock();
            qvDebug("%s: Unable to cache Gamma LUT for gamma %.2f with %d steps.", fillGammaLutSignature<T>(),
                gamma, int(steps));
            // The same values computed straight into the table, at the price of doing the powers
            // again on the next call.
            for (quint64 i = 0; i < steps; ++i)
                table[i] = gammaEntry<T>(std::pow(double(i) / c, 1.0 / gamma) * d);
            return;
        }
        for (quint64 i = 0; i < steps; ++i) cache.curve[size_t(i)] = std::pow(double(i) / c, 1.0 / gamma);
    }
    for (quint64 i = 0; i < steps; ++i) table[i] = gammaEntry<T>(d * cache.curve[size_t(i)]);
}

// The template body lives in this source file, so users elsewhere link against these four
// instances.
template void CqvFilterGamma::fillGammaLutT<qint32>(quint64, double, bool, qint32*&, quint64);
template void CqvFilterGamma::fillGammaLutT<quint16>(quint64, double, bool, quint16*&, quint64);
template void CqvFilterGamma::fillGammaLutT<quint8>(quint64, double, bool, quint8*&, quint64);
template void CqvFilterGamma::fillGammaLutT<float>(quint64, double, bool, float*&, quint64);

CqvFilterGamma::CqvFilterGamma(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterGamma::~CqvFilterGamma()
{
    delete mInterface;
}

quint32 CqvFilterGamma::getTypeId() const
{
    return EqvFilterTypeId_Gamma;
}

QString CqvFilterGamma::getDisplayName() const
{
    return tr("Gamma", "For displaying the filter name in status widget while processing 1:1");
}

CqvFilterInterfaceBase* CqvFilterGamma::getInterface()
{
    // Created on first request and kept; the destructor deletes it.
    if (!mInterface) mInterface = new CqvFilterInterfaceGamma(this);
    return mInterface;
}

void CqvFilterGamma::resetToDefaults()
{
    QWriteLocker lock(&mLock);
    mRunning = false;
    // A run gamma of 0.0 makes executePre refuse to work until setupForRun has stored real values.
    mRunGammaIn = mRunGammaOut = mBitmapGamma = 0.0;
    mGammaIn = mGammaOut = 1.0;
    mUseBmpGamma = mRunUseBmpGamma = true;
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    mTable = CqvArrayT<qint32>();
    mSampleTable.clear();
}

// A change from the panel goes into the edited values alone, so a run in progress keeps its own.
// Any other set is written to both, and during a run it is compared with the run value. The
// tolerance absorbs the single-precision rounding of getParameter, so handing its result back
// reports no change.
bool CqvFilterGamma::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = false;
    QWriteLocker lock(&mLock);
    const auto readGamma = [&](const char* key, double& value, double& run) {
        if (!set.contains(key)) return;
        double read = 0.0;
        set.getValue(key, read);
        const double reference = fromPanel || !mRunning ? value : run;
        if (isGammaEqual(read, reference)) return;
        value = read;
        if (!fromPanel) run = read;
        changed = true;
    };
    readGamma("GammaIn", mGammaIn, mRunGammaIn);
    readGamma("GammaOut", mGammaOut, mRunGammaOut);
    if (set.contains("UseBmpGamma")) {
        bool use = false;
        set.getValue("UseBmpGamma", use);
        const bool reference = fromPanel || !mRunning ? mUseBmpGamma : mRunUseBmpGamma;
        if (use != reference) {
            mUseBmpGamma = use;
            if (!fromPanel) mRunUseBmpGamma = use;
            changed = true;
        }
    }
    return changed;
}

void CqvFilterGamma::checkParameters()
{
    // Only the edited values are corrected; a run takes them over in setupForRun.
    QWriteLocker lock(&mLock);
    const double lo = CqvFilterOptions::getMinimumGamma();
    const double hi = CqvFilterOptions::getMaximumGamma();
    // NaN is out of range: a table of NaN powers has no defined entries.
    if (!(mGammaIn >= lo && mGammaIn <= hi)) {
        mGammaIn = 1.0;
        qvDebug("Warning: CqvFilterGamma has reset input gamma value to default.");
    }
    if (!(mGammaOut >= lo && mGammaOut <= hi)) {
        mGammaOut = CqvFilterOptions::instance().getGamma();
        qvDebug("Warning: CqvFilterGamma has reset target gamma value to default.");
    }
}

void CqvFilterGamma::getParameter(CqvParameterSet& set) const
{
    // During a run the run values are reported, so a copy made then matches the tables already
    // built.
    QReadLocker lock(&mLock);
    // Single precision first, as the values have always been stored.
    set.setValue("GammaOut", double(float(mRunning ? mRunGammaOut : mGammaOut)));
    set.setValue("GammaIn", double(float(mRunning ? mRunGammaIn : mGammaIn)));
    set.setValue("UseBmpGamma", mRunning ? mRunUseBmpGamma : mUseBmpGamma);
}

CqvFilterBase* CqvFilterGamma::clone() const
{
    auto* copy = new CqvFilterGamma(getControlId(), getCancelFlagPointer());
    // Set before the parameters go in, because setParameterHelper chooses by this flag what it
    // compares with. The new filter's run gammas are 0.0, which equals nothing, so a running
    // filter's gamma of 1.0 is carried over as well.
    copy->mRunning = mRunning;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    // Taken after getParameter, which locks for itself; this lock is not recursive.
    QReadLocker lock(&mLock);
    // With the tables and the bitmap gamma, the copy of a running filter can go straight to
    // executeMain.
    copy->mTable = mTable;
    copy->mSampleTable = mSampleTable;
    copy->mBitmapGamma = mBitmapGamma;
    return copy;
}

void CqvFilterGamma::setGammaIn(double gamma)
{
    QWriteLocker lock(&mLock);
    mGammaIn = gamma;
    setChanged(true);
}

void CqvFilterGamma::setGammaOut(double gamma)
{
    QWriteLocker lock(&mLock);
    mGammaOut = gamma;
    setChanged(true);
}

void CqvFilterGamma::setUseBitmapGamma(bool use)
{
    QWriteLocker lock(&mLock);
    mUseBmpGamma = use;
    setChanged(true);
}

double CqvFilterGamma::getGammaIn() const
{
    QReadLocker lock(&mLock);
    return mGammaIn;
}

double CqvFilterGamma::getGammaOut() const
{
    QReadLocker lock(&mLock);
    return mGammaOut;
}

bool CqvFilterGamma::getUseBitmapGamma() const
{
    QReadLocker lock(&mLock);
    return mUseBmpGamma;
}

bool CqvFilterGamma::isActive() const
{
    QReadLocker lock(&mLock);
    double quotient;
    if (mRunning) {
        quotient = effectiveInputGamma() / mRunGammaOut;
    } else {
        // The bitmap's gamma is not known before a run, so the filter has to count as active.
        if (mUseBmpGamma) return true;
        quotient = mGammaIn / mGammaOut;
    }
    return std::fabs(quotient - 1.0) > 0.0001;
}

bool CqvFilterGamma::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    // Without an input the gamma is 0.0, which executePre refuses when the bitmap's gamma is in
    // use.
    mBitmapGamma = !inputs.empty() && inputs[0] ? double(inputs[0]->getGamma()) : 0.0;
    QWriteLocker lock(&mLock);
    // The three values are copied under one lock, so no edit can fall between them.
    mRunGammaIn = mGammaIn;
    mRunGammaOut = mGammaOut;
    mRunUseBmpGamma = mUseBmpGamma;
    mRunning = true;
    return true;
}

void CqvFilterGamma::afterRun()
{
    mRunning = false;
}

bool CqvFilterGamma::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&)
{
    const double in = effectiveInputGamma();
    // Zero would make the quotient below meaningless.
    if (mRunGammaOut == 0.0 || in == 0.0 || inputs.empty() || !inputs[0]) return false;
    if (mInterface) emit mInterface->signalInBmpGammaToGUI(QString::asprintf("%.2f", mBitmapGamma));
    // No table is needed for equal gammas; executeMain makes the same test and copies the pixels.
    if (isGammaEqual(in, mRunGammaOut)) return true;

    const CqvBitmapBase& input = *inputs[0];
    const int sampleBits = lookupTableSampleBits(input.getPixelTypeId());
    if (sampleBits == 0) {
        qvDebug("CqvFilterGamma::executePre : Error: Pixel type %d has no lookup tables.",
            input.getPixelTypeId());
        return false;
    }
    // A 16-bit bitmap may declare fewer bits: the table covers those, and the samples above
    // them read its last entry.
    const int declared = input.getBitsPerChannel();
    // A 16-bit bitmap declaring 12 bits gets a table of 4096 entries; a declared 0 or 20 falls
    // back to 16 bits and 65536 entries.
    const int bits = declared >= 1 && declared <= sampleBits ? declared : sampleBits;
    const quint64 n = quint64(1) << bits;
    if (mTable.size() != n) mTable = CqvArrayT<qint32>(n);
    qint32* entries = mTable.data();
    // The fill uses 1 / gamma as its exponent, so out / in yields in / out. From 1.8 to 2.2 the
    // exponent is 0.818, and 100 of 255 becomes 119.
    fillGammaLutT<qint32>(n, mRunGammaOut / in, false, entries, 0);

    // Covers the full sample width even when fewer bits are declared, so mapRows can index it with
    // any sample.
    const quint64 all = quint64(1) << sampleBits;
    mSampleTable.resize(size_t(all));
    for (quint64 v = 0; v < all; ++v)
        mSampleTable[size_t(v)]
            = NqvSample::truncateSaturated<quint16>(double(mTable[v]), 0.0, double(all - 1));
    return true;
}

bool CqvFilterGamma::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty()) {
        qvDebug("CqvFilterGamma::executeMain error: no input bitmap");
        return false;
    }
    if (outputs.empty()) {
        qvDebug("CqvFilterGamma::executeMain error: not output bitmap");
        return false;
    }
    CqvBitmapBase* input = inputs[0];
    CqvBitmapBase* output = outputs[0];
    if (!input || !output) {
        qvDebug("CqvFilterGamma::executeMain error: in- or outbitmap is null");
        return false;
    }
    // Must stay ahead of the test for empty tables: executePre builds none when the gammas are
    // equal.
    if (mRunGammaOut != 0.0 && isGammaEqual(effectiveInputGamma(), mRunGammaOut)) {
        if (output != input) *output = *input;
        return true;
    }
    if (mTable.isEmpty() || mSampleTable.empty()) {
        qvDebug("CqvFilterGamma::executeMain : Error: Gamma LUT is empty!");
        return false;
    }
    if (input->getHeight() == 0) return true;
    // The mapping below treats both bitmaps as one pixel type and walks them with the input's
    // width and height.
    if (output->getPixelTypeId() != input->getPixelTypeId() || output->getSize() != input->getSize())
        return false;
    return NqvBitmapDispatch::withIdTypedBitmap(input, false, [&](auto* typed) {
        using Bitmap = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        using P = typename Bitmap::Pixel;
        // Float samples cannot index the table. The branch is chosen at compile time, so mapRows
        // is not instantiated for the refused types.
        if constexpr (!std::is_integral<typename P::SampleType>::value || P::maxValue == 1
            || P::channels == 2) {
            return false;
        } else {
            // Catches a table built for another sample width: a maximum of 255 needs 256 entries.
            if (mSampleTable.size() != size_t(P::maxValue) + 1) return false;
            Bitmap* target = Bitmap::castFrom(output);
            return target && mapRows(*typed, *target, mSampleTable, *this);
        }
    });
}

bool CqvFilterGamma::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>& outputs)
{
    if (!outputs.empty() && outputs[0]) outputs[0]->setGamma(float(mRunGammaOut));
    QReadLocker lock(&mLock);
    // An exact comparison, so even an edit below the tolerance of isGammaEqual leaves the filter
    // changed. With no edit the flag is cleared, unless the run was cancelled.
    const bool edited
        = mGammaIn != mRunGammaIn || mGammaOut != mRunGammaOut || mUseBmpGamma != mRunUseBmpGamma;
    setChanged(edited || isCancelled());
    return true;
}

namespace {
void runTemporaryGammaFilter(CqvBitmapBase* bitmap, double target, double gammaIn)
{
    if (!bitmap) return;
    // Declared before the filter, which keeps its address, so that it is destroyed after it.
    std::atomic<bool> neverCancelled {false};
    CqvFilterGamma filter(QStringLiteral("mGammaFilter"), &neverCancelled);
    CqvParameterSet parameters;
    parameters.setValue("GammaIn", gammaIn);
    parameters.setValue("GammaOut", target);
    filter.setParameter(parameters);
    std::vector<CqvBitmapBase*> inputs {bitmap};
    std::vector<CqvBitmapBase*> outputs {bitmap};
    filter.setupForRun(inputs);
    // The results are not needed: if this step refuses a gamma of zero, executeMain finds empty
    // tables, logs it and leaves the bitmap as it was.
    filter.executePre(inputs, outputs);
    filter.executeMain(inputs, outputs);
}
} // namespace

void applyGammaToBitmap(CqvBitmapBase* bitmap, double target, double source)
{
    if (!bitmap) return;
    runTemporaryGammaFilter(bitmap, target, source > 0.0 ? source : double(bitmap->getGamma()));
}

void convertBitmapGamma(CqvBitmapBase* bitmap, double target)
{
    if (!bitmap) return;
    runTemporaryGammaFilter(bitmap, target, double(bitmap->getGamma()));
}
