/*
 * Holds the settings of the negative-film conversion and steers a run with them. Panel setters,
 * parameter sets and the film-base analysis write the current values; takeParameterSnapshot copies
 * them under the table lock into the run copy, from which the channel tables and the final colour
 * conversion are computed, so edits made during a run do not mix into it. executePre may measure
 * the film base first and then has to take the copy again. Film profiles live in one shared list
 * keyed by source, vendor, brand and type, and curve or profile edits work on a clone that is then
 * put into that list.
 */
#include "Filters/qvFilterTonaquist.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvTonaquistBasePoints.h"
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QSet>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>

namespace {
// Indexed by EqvTonaquistKind, like the three tables below, so a new kind needs an entry in the
// same place in each. These texts are also the first half of the parameter keys, so changing one
// changes the key that is read and written.
const char* const kKindNames[EqvTonaquistKind_Count] = {"NeutralizeFactor", "OrangeMaskBlack", "OrangeMaskWhite",
    "OrangeMaskShad", "OrangeMaskHigh", "TargetBlack", "TargetWhite"};
const char* const kChannelNames[3] = {"Red", "Green", "Blue"};
// Per kind: the reset default of channels red, green, blue, and the repair value.
const float kKindDefaults[EqvTonaquistKind_Count][3]
    = {{1.0f, 1.0f, 1.0f}, {0.021f, 0.009f, 0.005f}, {0.3f, 0.09f, 0.05f}, {0.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};
// Used by checkParameters for a single bad value and not always equal to the reset default: a red
// orange-mask black of 1.3 is repaired to 0, while a reset gives 0.021.
const float kKindRepairs[EqvTonaquistKind_Count] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
const char* const kKindMessages[EqvTonaquistKind_Count] = {"neutralize factor", "orange mask black value",
    "orange mask white value", "orange mask shadow value", "orange mask highlight value", "target black value",
    "target white value"};

// The two kinds left out do not enter the channel tables. A change in them alone therefore must
// not count as a changed snapshot, and they are not reported from the run copy.
bool hasRunCopy(int kind)
{
    return kind != EqvTonaquistKind_OrangeMaskShad && kind != EqvTonaquistKind_OrangeMaskHigh;
}

// Outside lo .. hi, NaN included.
bool isOutside(float v, float lo, float hi)
{
    // Written as a negated "inside" test because every comparison with NaN is false; testing v <
    // lo || v > hi would let NaN through.
    return !(v >= lo && v <= hi);
}

// Any text of the list that holds `text` (case-sensitive).
bool listHolds(const QStringList& list, const QString& text)
{
    // A partial match is enough here: a list with "ABC 200" holds "ABC". The film setters compare
    // whole entries instead, so a text can pass this check and still be moved on by a setter.
    for (const QString& entry : list)
        if (entry.contains(text)) return true;
    return false;
}

// The same value; NaN never is.
bool sameValue(float a, float b)
{
    // Because NaN differs from itself, a NaN that arrives as a parameter is stored and reported as
    // a change each time.
    return a == b;
}

CqvTonaquistProfileList& profileList()
{
    return CqvSingleton<CqvTonaquistProfileList>::instance();
}

void warn(const QString& text)
{
    qvDebug(QStringLiteral("Warning: CqvFilterTonaquist has ") + text);
}

// A source without profiles stays one on every check (each panel refresh checks): said once
// for each source, vendor and brand while the list of profiles stays as it is.
void warnOnce(const QString& text)
{
    // The set and the revision are shared by all filters of the process, hence the mutex. The
    // whole text is the key, so the same source with another vendor gets its own line.
    static QMutex mutex;
    static QSet<QString> said;
    static quint64 saidForRevision = 0;
    {
        const quint64 revision = profileList().getRevision();
        QMutexLocker lock(&mutex);
        // A new revision of the list may have brought the missing profiles or lost others, so
        // everything said before may be said again.
        if (revision != saidForRevision) {
            said.clear();
            saidForRevision = revision;
        }
        if (said.contains(text)) return;
        said.insert(text);
    }
    // Logged after the inner block has released the mutex, so other threads do not wait for the
    // log.
    warn(text);
}
} // namespace

CqvFilterTonaquist::CqvFilterTonaquist(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterLUT(controlId, cancelFlag)
{
    setDefaults();
    // setDefaults fills the current values only; without this copy the run values would still be
    // those of an empty structure.
    takeParameterSnapshot();
    // Replaces the constant that setDefaults wrote. The tolerance is not part of the run copy, so
    // it may follow the snapshot.
    mToleranceValue = float(CqvSingleton<CqvFilterOptions>::instance().getAutoToleranceHighlight());
}

CqvFilterTonaquist::~CqvFilterTonaquist()
{
    delete mInterface.load();
}

CqvFilterInterfaceBase* CqvFilterTonaquist::getInterface()
{
    // Test and store are separate steps, so the panel has to be requested from one thread. The
    // atomic pointer lets the control's thread read it meanwhile.
    if (!mInterface.load()) mInterface.store(new CqvFilterInterfaceTonaquist(this));
    return mInterface.load();
}

QString CqvFilterTonaquist::keyName(int kind, int channel)
{
    // Guards both table lookups. Kind 1 with channel 2 gives "OrangeMaskBlackBlue".
    if (kind < 0 || kind >= EqvTonaquistKind_Count || channel < 0 || channel > 2) return QStringLiteral("???");
    return QLatin1String(kKindNames[kind]) + QLatin1String(kChannelNames[channel]);
}

// Writes the current values and the modes but not the run copy, so a caller that wants both equal
// takes a snapshot afterwards. The film keys come from the options and are not checked against the
// profile list here; checkParameters does that.
void CqvFilterTonaquist::setDefaults()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    mIsAutoMode = true;
    mIsNeutralizeMode = true;
    mForceExpansionDetection = false;
    mToleranceValue = 0.00016f;
    mCurrent.gammaOut = float(options.getGamma());
    mCurrent.source = options.getCurrentScannerKeyName();
    mCurrent.vendor = options.getDefaultFilmVendor();
    mCurrent.brand = options.getDefaultFilmBrand();
    mCurrent.type = options.getDefaultFilmType();
    mCurrent.curveValue = 0.5f;
    for (int k = 0; k < EqvTonaquistKind_Count; ++k)
        for (int c = 0; c < 3; ++c) mCurrent.channel[k][c] = kKindDefaults[k][c];
}

void CqvFilterTonaquist::resetToDefaults()
{
    setDefaults();
    takeParameterSnapshot();
    mProfileCopy.reset();
    CqvFilterLUT::resetToDefaults();
}

// Takes over the keys present in the set and returns whether a value differed from the one it was
// compared with. The two callers' paths differ in which copies are written and in whether the
// film-only flag is honoured.
bool CqvFilterTonaquist::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = false;
    bool filmAndExposureOnly = false;
    set.getValue("useFilmAndExposureOnly", filmAndExposureOnly);
    // Starts from the field's own value, so a key that yields nothing compares equal and is no
    // change.
    const auto readBool = [&](const char* key, bool& field) {
        bool value = field;
        set.getValue(key, value);
        if (value != field) {
            field = value;
            changed = true;
        }
    };
    readBool("IsAutoMode", mIsAutoMode);
    readBool("ForceExpansionDetection", mForceExpansionDetection);
    readBool("IsNeutralizeMode", mIsNeutralizeMode);

    // The panel's path writes the current values only; the control's path both copies, compared
    // with the run copy while a run works from it.
    const bool running = isPrepared();
    // With a run pointer the new value goes into both copies. Example: the run copy has 0.4, the
    // panel has since set the current value to 0.6, and 0.4 comes in during the run. It equals the
    // run's value, so the function returns and the panel's 0.6 survives; compared with the current
    // value it would be overwritten.
    const auto readFloat = [&](const std::string& key, float& field, float* run) {
        if (!set.contains(key)) return;
        float value = field;
        set.getValue(key, value);
        const float reference = run && running ? *run : field;
        if (sameValue(value, reference)) return;
        field = value;
        if (run) *run = value;
        changed = true;
    };
    // The same rule as for numbers, applied to the film keys.
    const auto readText = [&](const char* key, QString& field, QString* run) {
        if (!set.contains(key)) return;
        QString value = field;
        set.getString(key, value);
        const QString& reference = run && running ? *run : field;
        if (value == reference) return;
        field = value;
        if (run) *run = value;
        changed = true;
    };

    // The null run pointers keep a running conversion on the values it started with. With the
    // film-only flag the gamma and all channel values in the set are ignored, while film keys,
    // exposure and tolerance are still taken.
    if (fromPanel) {
        if (!filmAndExposureOnly) readFloat("GammaOut", mCurrent.gammaOut, nullptr);
        readText("Source", mCurrent.source, nullptr);
        readText("FilmVendor", mCurrent.vendor, nullptr);
        readText("FilmBrand", mCurrent.brand, nullptr);
        readText("FilmType", mCurrent.type, nullptr);
        readFloat("CurveValue", mCurrent.curveValue, nullptr);
        readFloat("ToleranceValue", mToleranceValue, nullptr);
        if (!filmAndExposureOnly)
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < EqvTonaquistKind_Count; ++k)
                    readFloat(keyName(k, c).toStdString(), mCurrent.channel[k][c], nullptr);
        return changed;
    }

    // Held over all the reads below, so a reader under the same lock does not meet a new vendor
    // with an old brand.
    QWriteLocker lock(&mTableLock);
    readFloat("GammaOut", mCurrent.gammaOut, &mRun.gammaOut);
    readText("Source", mCurrent.source, &mRun.source);
    readText("FilmVendor", mCurrent.vendor, &mRun.vendor);
    readText("FilmBrand", mCurrent.brand, &mRun.brand);
    readText("FilmType", mCurrent.type, &mRun.type);
    readFloat("CurveValue", mCurrent.curveValue, &mRun.curveValue);
    // There is no run copy of the tolerance, so it is compared with the current value even during
    // a run.
    readFloat("ToleranceValue", mToleranceValue, nullptr);
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < EqvTonaquistKind_Count; ++k)
            readFloat(keyName(k, c).toStdString(), mCurrent.channel[k][c], hasRunCopy(k) ? &mRun.channel[k][c] : nullptr);
    return changed;
}

void CqvFilterTonaquist::getParameter(CqvParameterSet& set) const
{
    CqvFilterLUT::getParameter(set);
    bool filmAndExposureOnly = false;
    // The set is input as well as output: the caller puts this flag into it to get the film keys
    // and the exposure without gamma and channel values.
    set.getValue("useFilmAndExposureOnly", filmAndExposureOnly);
    set.setValue("IsAutoMode", mIsAutoMode);
    set.setValue("ForceExpansionDetection", mForceExpansionDetection);
    set.setValue("IsNeutralizeMode", mIsNeutralizeMode);
    set.setValue("ToleranceValue", mToleranceValue);
    const auto write = [&](const SqvTonaquistValues& v, bool shadAndHigh) {
        set.setValue("Source", v.source);
        set.setValue("FilmVendor", v.vendor);
        set.setValue("FilmBrand", v.brand);
        set.setValue("FilmType", v.type);
        set.setValue("CurveValue", v.curveValue);
        if (filmAndExposureOnly) return;
        set.setValue("GammaOut", v.gammaOut);
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < EqvTonaquistKind_Count; ++k)
                if (shadAndHigh || hasRunCopy(k)) set.setValue(keyName(k, c).toStdString(), v.channel[k][c]);
    };
    // During a run the values that it works with are reported, not what the panel has changed
    // since. The shadow and highlight kinds are left out, as their run copies carry no meaning.
    if (isPrepared()) {
        write(mRun, false);
        return;
    }
    QReadLocker lock(&mTableLock);
    write(mCurrent, true);
}

// Repairs the current values in place; the run copy gets the repaired ones with the next snapshot.
// The film keys have to be checked in the order source, vendor, brand, type, because each list is
// looked up with the keys repaired before it. In another order a type could be accepted for a
// brand that is replaced a moment later.
void CqvFilterTonaquist::checkParameters()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const CqvTonaquistProfileList& list = profileList();
    SqvTonaquistValues& v = mCurrent;
    if (isOutside(v.gammaOut, float(CqvFilterOptions::getMinimumGamma()), float(CqvFilterOptions::getMaximumGamma()))) {
        v.gammaOut = float(options.getGamma());
        warn(QStringLiteral("reset gamma value to default."));
    }
    if (!listHolds(list.getScannersWithProfiles(), v.source)) {
        // The default may have no profiles either: it is taken again on every check, and only
        // a real change is a repair worth a line.
        const QString fallback = options.getCurrentScannerKeyName();
        if (v.source != fallback) {
            v.source = fallback;
            warn(QStringLiteral("reset source scanner to default."));
        }
    }
    const QStringList vendors = list.getVendors(v.source);
    if (!listHolds(vendors, v.vendor)) {
        // first() must not be called on an empty list, so the key then stays as it is and only the
        // warning is given. The same holds for brands and types below.
        if (vendors.isEmpty()) {
            warnOnce(QStringLiteral("empty vendor-list for source type ") + v.source);
        } else {
            v.vendor = vendors.first();
            warn(QStringLiteral("reset film vendor to default."));
        }
    }
    const QStringList brands = list.getBrands(v.source, v.vendor);
    if (!listHolds(brands, v.brand)) {
        if (brands.isEmpty()) {
            warnOnce(QStringLiteral("empty film brand-list for source type ") + v.source + QStringLiteral(" and vendor-brand ")
                + v.vendor);
        } else {
            v.brand = brands.first();
            warn(QStringLiteral("reset film brand to default."));
        }
    }
    const QStringList types = list.getTypes(v.source, v.vendor, v.brand);
    if (!listHolds(types, v.type)) {
        if (types.isEmpty()) {
            warnOnce(QStringLiteral("empty film type-list for source type ") + v.source + QStringLiteral(", vendor-brand ")
                + v.vendor + QStringLiteral(" and film-brand ") + v.brand);
        } else {
            v.type = types.first();
            warn(QStringLiteral("reset film type to default."));
        }
    }
    if (isOutside(v.curveValue, 0.0f, 1.0f)) {
        v.curveValue = 0.5f;
        warn(QStringLiteral("reset curve value to default."));
    }
    if (isOutside(mToleranceValue, 0.0f, float(CqvFilterOptions::getMaxAutoToleranceHighlight()))) {
        mToleranceValue = 0.00016f;
        warn(QStringLiteral("reset tolerance value to default."));
    }
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < EqvTonaquistKind_Count; ++k) {
            float& value = v.channel[k][c];
            // Factors have no upper bound; every other value is a fraction of full scale.
            const bool bad = k == EqvTonaquistKind_NeutralizeFactor ? !(value >= 0.0f && std::isfinite(value))
                                                                    : isOutside(value, 0.0f, 1.0f);
            if (!bad) continue;
            value = kKindRepairs[k];
            warn(QStringLiteral("reset %1 %2 to default.").arg(QLatin1String(kKindMessages[k])).arg(c));
        }
    }
}

CqvFilterBase* CqvFilterTonaquist::clone() const
{
    // The clone gets the same cancel flag pointer, so cancelling reaches the original and the
    // clone alike.
    auto* copy = new CqvFilterTonaquist(getControlId(), getCancelFlagPointer());
    copy->copyParametersFrom(*this);
    return copy;
}

quint32 CqvFilterTonaquist::getTypeId() const
{
    return EqvFilterTypeId_Tonaquist;
}

QString CqvFilterTonaquist::getDisplayName() const
{
    return tr("Tonaquist", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterTonaquist::takeParameterSnapshot(const std::vector<CqvBitmapBase*>&)
{
    // The inputs play no part in the copy; this overload only serves the base's interface.
    takeParameterSnapshot();
}

void CqvFilterTonaquist::takeParameterSnapshot()
{
    QWriteLocker lock(&mTableLock);
    mRun = mCurrent;
}

// Tells whether tables made from the run copy are out of date. Values are compared one by one
// because a comparison of the whole structure would include the shadow and highlight kinds, which
// do not affect the tables.
bool CqvFilterTonaquist::hasParameterSnapshotChanged() const
{
    const SqvTonaquistValues& a = mCurrent;
    const SqvTonaquistValues& b = mRun;
    if (!sameValue(a.gammaOut, b.gammaOut) || a.source != b.source || a.vendor != b.vendor || a.brand != b.brand
        || a.type != b.type || !sameValue(a.curveValue, b.curveValue))
        return true;
    for (int k = 0; k < EqvTonaquistKind_Count; ++k)
        for (int c = 0; c < 3; ++c)
            if (hasRunCopy(k) && !sameValue(a.channel[k][c], b.channel[k][c])) return true;
    return false;
}

SqvTonaquistChannelValues CqvFilterTonaquist::channelValues(const SqvTonaquistValues& v, int channel) const
{
    SqvTonaquistChannelValues values;
    // Assigns only the common base part, that is gamma, film keys and exposure; the channel array
    // is not part of it and is picked apart below.
    static_cast<SqvTonaquistFilm&>(values) = v;
    values.neutralizeFactor = v.channel[EqvTonaquistKind_NeutralizeFactor][channel];
    values.orangeMaskBlack = v.channel[EqvTonaquistKind_OrangeMaskBlack][channel];
    values.orangeMaskWhite = v.channel[EqvTonaquistKind_OrangeMaskWhite][channel];
    values.targetBlack = v.channel[EqvTonaquistKind_TargetBlack][channel];
    values.targetWhite = v.channel[EqvTonaquistKind_TargetWhite][channel];
    return values;
}

void CqvFilterTonaquist::computeChannelTable(
    std::vector<float>& table, size_t inputLevels, size_t outputLevels, int channel)
{
    // Reads the run copy, so all three tables belong to the same settings even when the panel
    // changes a value between two channels.
    computeTonaquistChannelLUT(table, int(inputLevels), int(outputLevels), channel, channelValues(mRun, channel));
}

bool CqvFilterTonaquist::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs[0]) return false;
    const CqvBitmapBase* input = inputs[0];
    // The product is formed in 64 bits, since 50000 x 50000 pixels is 2.5 billion and exceeds a
    // 32-bit int. An input of a single pixel is not measured.
    if (mIsAutoMode && mForceExpansionDetection && qint64(input->getWidth()) * input->getHeight() > 1) {
        const CqvPolygonD area
            = CqvPolygonD::fromRect(CqvRectT<double>(0.0, 0.0, input->getWidth(), input->getHeight()));
        // The receiver is null because it would be called directly on this thread; the panel is
        // told through the queued call below instead.
        const bool measured = analyseFilmBase(this, nullptr, int(input->getColorMode()), input, area, nullptr);
        // The analysis writes into the current values, so the run copy has to be renewed before
        // the tables are computed; otherwise this run would still use the old film base.
        takeParameterSnapshot();
        // The request counts for one run and is cleared even when the measurement changed nothing.
        mForceExpansionDetection = false;
        mFilmMeasuredInRun = true;
        setChanged(true);
        // This is the control's thread: the panel, when the filter has one, shows the measured
        // film base on its own thread; a panel gone by then takes the call with it.
        if (CqvFilterInterfaceBase* own = mInterface.load(); measured && own) {
            auto* panel = static_cast<CqvFilterInterfaceTonaquist*>(own);
            QMetaObject::invokeMethod(
                panel,
                [panel] {
                    panel->showOrangeMask();
                    panel->showShadHighColours();
                },
                Qt::QueuedConnection);
        }
    }
    return CqvFilterLUT::executePre(inputs, outputs);
}

bool CqvFilterTonaquist::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!CqvFilterLUT::executeMain(inputs, outputs)) return false;
    // Works on the positive that the tables have just produced, so it has to come second. It takes
    // the run copy's gamma, the same one the tables were built with.
    convertFilmColoursToPositiveSpace(outputs[0], mRun.gammaOut);
    return true;
}

// Type "X 100" becomes "X 100 editing...", and since the current type is changed too, all later
// lookups and curve edits find the working copy and leave the original as it was. Without a
// profile nothing is changed.
bool CqvFilterTonaquist::beginProfileEdit()
{
    CqvTonaquistProfileList& list = profileList();
    const std::shared_ptr<const CqvTonaquistProfile> profile
        = list.findProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    if (!profile) return false;
    std::unique_ptr<CqvTonaquistProfile> copy = profile->clone();
    // Must be kept before the suffix is added, as endProfileEdit restores the type from it.
    mSavedFilmType = mCurrent.type;
    mCurrent.type += QStringLiteral(" editing...");
    copy->setKeys(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    // The working copy has no file until it is saved; deleting it must not touch the original's.
    copy->setFilePath(QString());
    list.addProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type, 1, std::move(copy));
    setChanged(true);
    return true;
}

// Takes the working copy out of the list and then abandons it, saves it under the new name, or
// puts it back. True means that the edit is over; false means that it goes on with the old keys,
// so the caller can try another name.
bool CqvFilterTonaquist::endProfileEdit(const QString& profileName)
{
    CqvTonaquistProfileList& list = profileList();
    std::unique_ptr<CqvTonaquistProfile> profile
        = list.takeProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    // An empty name abandons the edit: the copy taken from the list is destroyed on return and the
    // type from before the edit is current again.
    if (!profile || profileName.isEmpty()) {
        mCurrent.type = mSavedFilmType;
        mSavedFilmType.clear();
        setChanged(true);
        return true;
    }
    // Kept for the way back, because splitFilmName overwrites the three current keys. The source
    // is not part of the film name and stays.
    const QString vendor = mCurrent.vendor, brand = mCurrent.brand, type = mCurrent.type;
    splitFilmName(profileName, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    profile->setKeys(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    // A listed profile of that name is never replaced, wherever its file lies.
    const bool listed = list.findProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type) != nullptr;
    if (listed)
        qvDebug(QStringLiteral("CqvFilterTonaquist::endProfileEdit : Error: a profile \"%1\" is listed already.")
                    .arg(profile->getName()));
    // Saved before it is listed, so a profile whose file could not be written does not appear
    // under the new name.
    if (!listed && profile->save()) {
        list.addProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type, 1, std::move(profile));
        mSavedFilmType.clear();
        setChanged(true);
        return true;
    }
    // The name was taken or saving failed: keys and list entry go back to the working copy's.
    // mSavedFilmType is kept, so the edit can still be abandoned later.
    mCurrent.vendor = vendor;
    mCurrent.brand = brand;
    mCurrent.type = type;
    profile->setKeys(mCurrent.source, vendor, brand, type);
    list.addProfile(mCurrent.source, vendor, brand, type, 1, std::move(profile));
    return false;
}

void CqvFilterTonaquist::dropProfileCopy()
{
    mProfileCopy.reset();
}

void CqvFilterTonaquist::takeProfileCopy()
{
    const std::shared_ptr<const CqvTonaquistProfile> profile
        = profileList().findProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    // Cloned, so later edits of the listed profile do not reach the copy. Without a profile an
    // older copy is dropped as well.
    mProfileCopy = profile ? profile->clone() : nullptr;
}

// ---- the panel's setters ----

bool CqvFilterTonaquist::setAutoMode(bool on)
{
    if (mIsAutoMode == on) return false;
    QWriteLocker lock(&mTableLock);
    mIsAutoMode = on;
    return true;
}

bool CqvFilterTonaquist::setNeutralizeMode(bool on)
{
    if (mIsNeutralizeMode == on) return false;
    {
        QWriteLocker lock(&mTableLock);
        mIsNeutralizeMode = on;
        if (on) mIsAutoMode = true;
    }
    if (!on) resetNeutralizeFactors();
    return true;
}

void CqvFilterTonaquist::resetNeutralizeFactors()
{
    QWriteLocker lock(&mTableLock);
    for (float& factor : mCurrent.channel[EqvTonaquistKind_NeutralizeFactor])
        if (factor != 1.0f) factor = 1.0f;
}

bool CqvFilterTonaquist::setToleranceValue(double value)
{
    const float maximum = float(CqvFilterOptions::getMaxAutoToleranceHighlight());
    float v = float(value);
    // The negated test also turns NaN into 0. Clamping comes before the comparison, so -1 on a
    // tolerance that is already 0 is no change.
    if (!(v > 0.0f)) v = 0.0f;
    if (v > maximum) v = maximum;
    if (v == mToleranceValue) return false;
    QWriteLocker lock(&mTableLock);
    mToleranceValue = v;
    return true;
}

namespace {
// The lock is released on return; the setters below rely on this, because they go on to the next
// level, which takes it again.
bool setFilmText(QReadWriteLock& lock, QString& field, const QString& value)
{
    if (field == value) return false;
    QWriteLocker locker(&lock);
    field = value;
    return true;
}
} // namespace

bool CqvFilterTonaquist::setSource(const QString& source)
{
    if (!setFilmText(mTableLock, mCurrent.source, source)) return false;
    const QStringList vendors = profileList().getVendors(mCurrent.source);
    // Starts a chain: a replaced vendor goes through setFilmVendor, which may replace the brand,
    // and that in turn the type. An empty list leaves the vendor alone.
    if (!vendors.isEmpty() && !vendors.contains(mCurrent.vendor)) setFilmVendor(vendors.first());
    return true;
}

bool CqvFilterTonaquist::setFilmVendor(const QString& vendor)
{
    if (!setFilmText(mTableLock, mCurrent.vendor, vendor)) return false;
    const QStringList brands = profileList().getBrands(mCurrent.source, mCurrent.vendor);
    const QString other = QStringLiteral("Other");
    // With the brands "A" and "Other" and "Other" current, the brand moves to "A" although the
    // list holds it. If "Other" is the first entry, it stays.
    if (!brands.isEmpty()
        && ((mCurrent.brand == other && brands.first() != other) || !brands.contains(mCurrent.brand)))
        setFilmBrand(brands.first());
    return true;
}

bool CqvFilterTonaquist::setFilmBrand(const QString& brand)
{
    if (!setFilmText(mTableLock, mCurrent.brand, brand)) return false;
    const QStringList types = profileList().getTypes(mCurrent.source, mCurrent.vendor, mCurrent.brand);
    if (!types.isEmpty() && !types.contains(mCurrent.type)) setFilmType(types.first());
    return true;
}

bool CqvFilterTonaquist::setFilmType(const QString& type)
{
    return setFilmText(mTableLock, mCurrent.type, type);
}

bool CqvFilterTonaquist::setCurveValue(float curveValue)
{
    // Stored without clamping; checkParameters resets a value outside 0 to 1, and setBasePoints
    // limits its own copy.
    if (curveValue == mCurrent.curveValue) return false;
    QWriteLocker lock(&mTableLock);
    mCurrent.curveValue = curveValue;
    return true;
}

// ---- curve editing ----

void CqvFilterTonaquist::setBasePoints(const CqvPixelFPairList& points)
{
    CqvTonaquistProfileList& list = profileList();
    const SqvTonaquistValues& v = mCurrent;
    const std::shared_ptr<const CqvTonaquistProfile> profile = list.findProfile(v.source, v.vendor, v.brand, v.type);
    if (!profile || !profile->getData()) return;
    const int k = getCurveSetCount(profile->getData(), profile->getDataSize());
    if (k == 0) return;
    // Copy on write: runs may hold the listed profile and read its curves at any time.
    std::unique_ptr<CqvTonaquistProfile> copy = profile->clone();
    quint8* data = copy->getMutableData();
    const quint64 size = copy->getDataSize();
    // getCurveSet returns a read-only pointer into the clone's data; its offset from the start
    // gives the writable pointer to the same place. Null stays null.
    const auto set = [&](int index) {
        const quint8* s = getCurveSet(data, size, index);
        return s ? data + (s - data) : nullptr;
    };
    float curveValue = v.curveValue;
    // NaN becomes 0 here, so the position below stays within 0 to k - 1 and both indices are
    // valid.
    if (!(curveValue > 0.0f)) curveValue = 0.0f;
    if (curveValue > 1.0f) curveValue = 1.0f;
    // With 5 curve sets and an exposure of 0.6 the position is 2.4: set 2 is blended with weight
    // 0.6 and set 3 with 0.4. At 0.5 the position is exactly 2 and that set alone takes the points
    // in full.
    const float pos = float(k - 1) * curveValue;
    const int i0 = int(pos);
    const int i1 = int(std::ceil(pos));
    if (i0 == i1) {
        blendCurveSet(points, 1.0, set(i1), v.gammaOut);
    } else {
        const double f = double(pos) - double(i0);
        blendCurveSet(points, 1.0 - f, set(i0), v.gammaOut);
        blendCurveSet(points, f, set(i1), v.gammaOut);
    }
    // Replacing the entry must not change its kind, so the custom mark is read from the list and
    // handed back.
    const int custom = list.isCustomProfile(v.source, v.vendor, v.brand, v.type) ? 1 : 0;
    list.addProfile(v.source, v.vendor, v.brand, v.type, custom, std::move(copy));
}

// Treats each channel by itself: it shifts the inner base points towards the target, measures the
// result and corrects the strength by halving steps, in at most 12 attempts. The profile is
// written once at the end and only if no channel failed, so a failed fit leaves it untouched.
bool CqvFilterTonaquist::fitToPipette(const double* source, const double* target, int components, bool* successOut)
{
    if (successOut) *successOut = false;
    if (!source || !target || components != 3) return false;
    CqvPixelFPairList h = getProfileBasePoints(*this, mProfileCopy.get());
    bool success = true;
    bool changed = false;
    const int n = int(h.size());
    for (int t = 0; t < 3 && success; ++t) {
        const double src = source[t];
        const double tgt = target[t];
        // Skips a channel at or beyond either end, NaN included, because the weight divides by the
        // position and by 1 minus it. If all three are skipped, the result is false although the
        // success flag is true.
        if (!(src > 0.0 && src < 1.0 && tgt > 0.0 && tgt < 1.0)) continue;
        const CqvPixelFPairList start = h;
        // The first is the strength of the shift, the second the step by which it is corrected.
        // The step is halved before each use, so after too weak and then too strong the strength
        // goes 1, 1.5, 1.25. Each attempt begins again at the starting points, so shifts do not
        // add up.
        double u = 1.0, v = 1.0;
        for (int attempt = 0; attempt < 12; ++attempt) {
            CqvPixelFPairList p = start;
            const CqvArrayT<double> old = sampleBasePointChannel(p, t);
            // Splits the correction between both axes. On a straight curve with source 0.4 and
            // target 0.6, the middle value is 0.5 and lies at position 0.5. The shifts are then
            // -0.1 in x and +0.1 in y, which at full weight brings the point (0.5, 0.5) to (0.4,
            // 0.6).
            const double o = (lookUpInterpolated(old, src * 255.0) + tgt) * 0.5;
            const double q = findPositionOfValue(old, o) / 255.0;
            int i = n;
            for (int k = 0; k < n; ++k)
                if (double(p[size_t(k)].first[t]) >= q) {
                    i = k;
                    break;
                }
            const double shiftX = (src - q) * u;
            const double shiftY = (tgt - o) * u;
            // 1 at the pipette's position, falling to 0 at both ends.
            const auto weight = [](double value, double at) {
                const double r = at > value ? value / at : (1.0 - value) / (1.0 - at);
                return 1.0 - (1.0 - r) * (1.0 - r);
            };
            const auto clampUnit = [](double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); };
            bool moved = false;
            const auto movePoint = [&](int k, int neighbour, bool left) {
                float& x = p[size_t(k)].first[t];
                float& y = p[size_t(k)].second[t];
                const double x0 = x, y0 = y;
                double nx = clampUnit(x0 + weight(x0, src) * shiftX);
                double ny = clampUnit(y0 + weight(y0, tgt) * shiftY);
                const double xn = p[size_t(neighbour)].first[t], yn = p[size_t(neighbour)].second[t];
                // Keeps a distance of 0.02 in x and 0.006 in y from the outer neighbour, which has
                // already been moved, so the curve keeps rising within each group.
                if (left) {
                    nx = std::max(nx, xn + 0.02);
                    ny = std::max(ny, yn + 0.006);
                } else {
                    nx = std::min(nx, xn - 0.02);
                    ny = std::min(ny, yn - 0.006);
                }
                // Compared as float, so a shift too small to alter the stored value counts as no
                // movement and ends the attempts.
                if (float(nx) != x || float(ny) != y) moved = true;
                x = float(nx);
                y = float(ny);
            };
            // The points left of the middle position are moved from the left end inwards, the
            // others from the right end inwards. The first and the last point are never moved.
            if (i >= 2)
                for (int k = 1; k <= i - 1 && k <= n - 2; ++k) movePoint(k, k - 1, true);
            if (i <= n - 2)
                for (int k = n - 2; k >= i && k >= 1; --k) movePoint(k, k + 1, false);
            if (!moved) break;
            // Where the two groups meet, neither point was limited against the other, so they may
            // have come too close or crossed. Half of the spacing used above is still accepted;
            // anything less fails the whole fit.
            for (int k = 1; k < n; ++k)
                if (p[size_t(k - 1)].first[t] + 0.01 > p[size_t(k)].first[t]
                    || p[size_t(k - 1)].second[t] + 0.003 > p[size_t(k)].second[t]) {
                    success = false;
                    break;
                }
            if (!success) break;
            for (int round = 0; round < 5 && curveNeedsSmoothing(p, t); ++round) smoothChannel(p, t);
            // The latest accepted attempt is kept, and it is also the starting state for the next
            // channel.
            h = p;
            changed = true;
            if (attempt == 11) break;
            const CqvArrayT<double> now = sampleBasePointChannel(p, t);
            const double e = lookUpInterpolated(now, src * 255.0);
            const double f = lookUpInterpolated(old, src * 255.0);
            // The distance the curve has moved at the source position minus the distance it should
            // move: negative means too weak, so the strength grows. Moving 0.15 where 0.2 is
            // wanted gives -0.05.
            const double d = std::fabs(e - f) - std::fabs(tgt - f);
            v /= 2.0;
            if (d == 0.0) break;
            if (d < 0.0)
                u += v;
            else
                u -= v;
        }
    }
    if (successOut) *successOut = success;
    if (!changed || !success) return false;
    // Hands over all three channels in one call, so the listed profile is replaced once.
    setBasePoints(h);
    return true;
}
