#include "Filters/qvFilterTonaquist.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>

namespace {
const char* const kKindNames[EqvTonaquistKind_Count] = {"NeutralizeFactor", "OrangeMaskBlack", "OrangeMaskWhite",
    "OrangeMaskShad", "OrangeMaskHigh", "TargetBlack", "TargetWhite"};
const char* const kChannelNames[3] = {"Red", "Green", "Blue"};
// Per kind: the reset default of channels red, green, blue, and the repair value.
const float kKindDefaults[EqvTonaquistKind_Count][3]
    = {{1.0f, 1.0f, 1.0f}, {0.021f, 0.009f, 0.005f}, {0.3f, 0.09f, 0.05f}, {0.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};
const float kKindRepairs[EqvTonaquistKind_Count] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
const char* const kKindMessages[EqvTonaquistKind_Count] = {"neutralize factor", "orange mask black value",
    "orange mask white value", "orange mask shadow value", "orange mask highlight value", "target black value",
    "target white value"};

bool hasRunCopy(int kind)
{
    return kind != EqvTonaquistKind_OrangeMaskShad && kind != EqvTonaquistKind_OrangeMaskHigh;
}

// Outside lo .. hi, NaN included.
bool isOutside(float v, float lo, float hi)
{
    return !(v >= lo && v <= hi);
}

// Any text of the list that holds `text` (case-sensitive).
bool listHolds(const QStringList& list, const QString& text)
{
    for (const QString& entry : list)
        if (entry.contains(text)) return true;
    return false;
}

// The same value; NaN never is.
bool sameValue(float a, float b)
{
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
} // namespace

CqvFilterTonaquist::CqvFilterTonaquist(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterLUT(controlId, cancelFlag)
{
    setDefaults();
    takeParameterSnapshot();
    mToleranceValue = float(CqvSingleton<CqvFilterOptions>::instance().getAutoToleranceHighlight());
}

CqvFilterTonaquist::~CqvFilterTonaquist() = default;

QString CqvFilterTonaquist::keyName(int kind, int channel)
{
    if (kind < 0 || kind >= EqvTonaquistKind_Count || channel < 0 || channel > 2) return QStringLiteral("???");
    return QLatin1String(kKindNames[kind]) + QLatin1String(kChannelNames[channel]);
}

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

bool CqvFilterTonaquist::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = false;
    bool filmAndExposureOnly = false;
    set.getValue("useFilmAndExposureOnly", filmAndExposureOnly);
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

    QWriteLocker lock(&mTableLock);
    readFloat("GammaOut", mCurrent.gammaOut, &mRun.gammaOut);
    readText("Source", mCurrent.source, &mRun.source);
    readText("FilmVendor", mCurrent.vendor, &mRun.vendor);
    readText("FilmBrand", mCurrent.brand, &mRun.brand);
    readText("FilmType", mCurrent.type, &mRun.type);
    readFloat("CurveValue", mCurrent.curveValue, &mRun.curveValue);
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
    if (isPrepared()) {
        write(mRun, false);
        return;
    }
    QReadLocker lock(&mTableLock);
    write(mCurrent, true);
}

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
        v.source = options.getCurrentScannerKeyName();
        warn(QStringLiteral("reset source scanner to default."));
    }
    const QStringList vendors = list.getVendors(v.source);
    if (!listHolds(vendors, v.vendor)) {
        if (vendors.isEmpty()) {
            warn(QStringLiteral("empty vendor-list for source type ") + v.source);
        } else {
            v.vendor = vendors.first();
            warn(QStringLiteral("reset film vendor to default."));
        }
    }
    const QStringList brands = list.getBrands(v.source, v.vendor);
    if (!listHolds(brands, v.brand)) {
        if (brands.isEmpty()) {
            warn(QStringLiteral("empty film brand-list for source type ") + v.source + QStringLiteral(" and vendor-brand ")
                + v.vendor);
        } else {
            v.brand = brands.first();
            warn(QStringLiteral("reset film brand to default."));
        }
    }
    const QStringList types = list.getTypes(v.source, v.vendor, v.brand);
    if (!listHolds(types, v.type)) {
        if (types.isEmpty()) {
            warn(QStringLiteral("empty film type-list for source type ") + v.source + QStringLiteral(", vendor-brand ")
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
    if (isOutside(mToleranceValue, 0.0f, 0.001f)) {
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
    takeParameterSnapshot();
}

void CqvFilterTonaquist::takeParameterSnapshot()
{
    QWriteLocker lock(&mTableLock);
    mRun = mCurrent;
}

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
    computeTonaquistChannelLUT(table, int(inputLevels), int(outputLevels), channel, channelValues(mRun, channel));
}

bool CqvFilterTonaquist::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs[0]) return false;
    const CqvBitmapBase* input = inputs[0];
    if (mIsAutoMode && mForceExpansionDetection && qint64(input->getWidth()) * input->getHeight() > 1) {
        const CqvPolygonD area
            = CqvPolygonD::fromRect(CqvRectT<double>(0.0, 0.0, input->getWidth(), input->getHeight()));
        analyseFilmBase(this, nullptr, int(input->getColorMode()), input, area, nullptr);
        takeParameterSnapshot();
        mForceExpansionDetection = false;
        setChanged(true);
    }
    return CqvFilterLUT::executePre(inputs, outputs);
}

bool CqvFilterTonaquist::beginProfileEdit()
{
    CqvTonaquistProfileList& list = profileList();
    const std::shared_ptr<const CqvTonaquistProfile> profile
        = list.findProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    if (!profile) return false;
    std::unique_ptr<CqvTonaquistProfile> copy = profile->clone();
    mSavedFilmType = mCurrent.type;
    mCurrent.type += QStringLiteral(" editing...");
    copy->setKeys(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    list.addProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type, 1, std::move(copy));
    setChanged(true);
    return true;
}

bool CqvFilterTonaquist::endProfileEdit(const QString& profileName)
{
    CqvTonaquistProfileList& list = profileList();
    std::unique_ptr<CqvTonaquistProfile> profile
        = list.takeProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    if (!profile || profileName.isEmpty()) {
        mCurrent.type = mSavedFilmType;
        mSavedFilmType.clear();
        setChanged(true);
        return true;
    }
    const QString vendor = mCurrent.vendor, brand = mCurrent.brand, type = mCurrent.type;
    splitFilmName(profileName, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    profile->setKeys(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    if (profile->save()) {
        list.addProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type, 1, std::move(profile));
        mSavedFilmType.clear();
        setChanged(true);
        return true;
    }
    mCurrent.vendor = vendor;
    mCurrent.brand = brand;
    mCurrent.type = type;
    profile->setKeys(mCurrent.source, vendor, brand, type);
    list.addProfile(mCurrent.source, vendor, brand, type, 1, std::move(profile));
    return false;
}

void CqvFilterTonaquist::takeProfileCopy()
{
    const std::shared_ptr<const CqvTonaquistProfile> profile
        = profileList().findProfile(mCurrent.source, mCurrent.vendor, mCurrent.brand, mCurrent.type);
    mProfileCopy = profile ? profile->clone() : nullptr;
}
