/*
 * Builds a scan frame's default processing from its colour mode, its film type and the
 * colour-management options. getDefaultFilterIDs starts from the standard order and removes what
 * does not apply; the process list and the filter settings list are both built from that result,
 * so they agree in content and order while the options stay the same. Parameters come from
 * constants and options for the filters handled by name here, and from a temporary filter for the
 * others. Process items connect through bitmap names, so a name written by one item must be
 * spelled identically where another reads it.
 */
#include "Scan/qvProcessAndFilterListFactory.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"

#include <memory>

namespace {
// Hands out the shared instance by reference, so a changed option takes effect at the next call;
// this class keeps no copy of the options.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

bool isValidProfile(const CqvProfileBase& profile)
{
    return profile.isValid();
}

// Profiles as profile objects, or as empty texts when matching is off.
template<class Profile>
void setProfiles(CqvParameterSet& set, const Profile& in, const Profile& out, int intent)
{
    // The same three keys are written whether matching is on or off, so switching it off replaces
    // an earlier profile with an empty text instead of leaving the old one in the set. Both
    // profiles must have one type, because the template deduces a single Profile from them.
    set.setValue("InProfile", in);
    set.setValue("OutProfile", out);
    set.setValue("RenderingIntent", intent);
}

// The sharpening filters share their limits; the constants are single-precision values
// widened to double, as the stored settings have always carried them.
void setSharpeningLimits(CqvParameterSet& set)
{
    // Widening 0.2f gives about 0.20000000298, not 0.2. Writing the plain double literal would
    // change the value and break an exact comparison with stored settings.
    set.setValue("OverSharpLimit", double(0.2f));
    set.setValue("ShadowLimit", 1.0);
    set.setValue("SharpLimitWhite", 0.5);
    set.setValue("SharpLimitBlack", 0.5);
    set.setValue("UseSoftShadow", false);
    set.setValue("FilterSize", 1.0);
}

std::list<CqvQString> names(const QStringList& list)
{
    std::list<CqvQString> out;
    for (const QString& name : list) out.emplace_back(name);
    return out;
}
} // namespace

CqvProcessAndFilterListFactory::~CqvProcessAndFilterListFactory() = default;

// True only in colour mode 3 with the monitor option on and both ends of the conversion, the
// internal and the monitor profile, valid. getDefaultFilterIDs uses the answer to keep or drop the
// work-to-monitor filter.
bool CqvProcessAndFilterListFactory::needsMonitorMatching() const
{
    if (mColorMode != 3) return false;
    const CqvFilterOptions& o = options();
    return o.getCMSMonitorMatch() != 0 && isValidProfile(o.getCMSInternalProfile())
        && isValidProfile(CqvSingleton<CqvEngineList>::instance().getMonitorProfile());
}

// Works by removal: the standard order is taken whole and IDs are struck out, so the survivors
// keep their relative order, which createDefaultProcessList then turns into the links of the
// chain.
QStringList CqvProcessAndFilterListFactory::getDefaultFilterIDs() const
{
    using namespace NqvControlId;
    const CqvFilterOptions& o = options();
    QStringList ids = NqvProcessList::getStandardFilterOrder();
    const bool negative = mFilmType == kFilmNegative;
    const bool inputMatch = o.getCMSInputMatch() != 0;
    const bool internalValid = isValidProfile(o.getCMSInternalProfile());

    // A negative needs no valid input profile here, because getDefaultParameters gives it the
    // Adobe1998 standard profile as input. Other films read the input profile from the options, so
    // the next test checks that one too and also asks for colour mode 3.
    bool keepInToWork = negative && inputMatch && internalValid;
    if (mColorMode == 3 && inputMatch && isValidProfile(o.getCMSInputProfile()) && internalValid)
        keepInToWork = true;
    // The frame may be null; soft proof then counts as off, which also removes both proof filters
    // below.
    const bool softProof = mFrame != nullptr && mFrame->previewArea().isSoftProofShownInPreviewArea();
    const bool keepProof = mColorMode == 3 && softProof && o.getCMSOutputMatch() == 1 && internalValid
        && isValidProfile(o.getCMSOutputProfile());

    if (!keepInToWork) ids.removeAll(QLatin1String(qvCMSInToWork));
    if (!keepProof) {
        // The two proof conversions stay or go as a pair: the second swaps the profiles of the
        // first, so keeping just one would leave the image in the wrong colour space for the
        // filters after it.
        ids.removeAll(QLatin1String(qvCMSWorkToProof));
        ids.removeAll(QLatin1String(qvCMSProofToWork));
    }
    if (!needsMonitorMatching()) ids.removeAll(QLatin1String(qvCMSWorkToMoni));
    // These two lines exclude each other: a negative keeps qvTonaquist and loses qvGamma, every
    // other film the reverse. Both filters set GammaOut from the same option, so at most one of
    // them may be in the chain.
    if (!negative) ids.removeAll(QLatin1String(qvTonaquist));
    if (negative) ids.removeAll(QLatin1String(qvGamma));
    if (mColorMode != 1) {
        ids.removeAll(QLatin1String(qvGradMZWR));
        ids.removeAll(QLatin1String(qvMzwr));
    }
    // A filter this build has no factory for could only break every run of the frame (a missing
    // filter cancels the chain), so the default list names only filters that exist.
    const CqvFilterList& registry = CqvSingleton<CqvFilterList>::instance();
    // The iterator advances by hand because erase invalidates it and returns the next element; a
    // step in the loop header would skip the ID after each removed one.
    for (auto it = ids.begin(); it != ids.end();) {
        if (registry.hasFactory(getFilterClass(*it))) {
            ++it;
            continue;
        }
        qvDebug(QStringLiteral("CqvProcessAndFilterListFactory::getDefaultFilterIDs : Warning: No filter for \"%1\", "
                               "left out of the default processing.")
                    .arg(*it));
        it = ids.erase(it);
    }
    return ids;
}

// Appends the items one at a time and links each to its predecessor at once, then corrects the
// infrared groups, and finally links the last item to the end of the list. The group step has to
// wait until all parts are in the list.
CqvProcessList CqvProcessAndFilterListFactory::createDefaultProcessList() const
{
    CqvProcessList list;
    for (const QString& id : getDefaultFilterIDs()) {
        list.push_back(getProcessItem(id));
        auto last = std::prev(list.end());
        // The first item has no predecessor and is passed as its own; std::prev on begin would be
        // undefined.
        NqvProcessList::linkProcessItemsDefault(last == list.begin() ? last : std::prev(last), last, list);
    }
    // The infrared parts 3 and 4 read the colour image, not the output of the part before them:
    // the three parts are linked as a group to the item ahead of part 1.
    for (const CqvProcessItem& item : list) {
        // Only a part 1 ID triggers the relinking, and its index selects the group, so each group
        // is handled once per part 1 item.
        const QString id = item.getControlId().toQString();
        if (id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter1_)))
            NqvProcessList::relinkIQLRGroup(NqvControlId::getControlIdIndex(id), list);
    }
    // The last item writes the control's output: without it every run of the frame ends with
    // no result, and the preview has nothing to show.
    if (!list.empty()) NqvProcessList::linkProcessItemsDefault(std::prev(list.end()), list.end(), list);
    return list;
}

// The level -1 leaves each filter at its own level. Every entry pairs the numeric filter class
// with a parameter set that carries the full ID under FilterName.
CqvFilterSettingsList CqvProcessAndFilterListFactory::createDefaultFilterList() const
{
    CqvFilterSettingsList filters;
    for (const QString& id : getDefaultFilterIDs())
        filters.emplace_back(int(NqvControlId::getFilterClass(id)), getDefaultParameters(id, -1));
    return filters;
}

CqvParameterSet CqvProcessAndFilterListFactory::getFrameInfoForFilters() const
{
    CqvParameterSet set;
    set.setValue("General_ScannerID", mScannerID);
    set.setValue("General_CreatorVersion", mCreatorVersion);
    set.setValue("General_HdrMode", mHdrMode);
    // Both flags derive from the one film type, so for any film other than these two both are
    // false.
    set.setValue("General_NegativeMode", mFilmType == kFilmNegative);
    set.setValue("General_KodachromeMode", mFilmType == kFilmKodachrome);
    return set;
}

// Picks the defaults by ID. The level matters only in the two branches that ask a temporary
// filter; the filters with values written out here ignore it. FilterName is set first, so a set is
// never empty, even when no filter can be made for the ID.
CqvParameterSet CqvProcessAndFilterListFactory::getDefaultParameters(const QString& id, int level) const
{
    using namespace NqvControlId;
    CqvFilterOptions& o = options();
    CqvParameterSet set;
    set.setValue("FilterName", id);

    if (id == QLatin1String(qvTonaquist)) {
        set.setValue("IsNeutralizeMode", mColorMode != 1);
        set.setValue("GammaOut", o.getGamma());
        set.setValue("Source", o.getCurrentScannerKeyName());
        set.setValue("FilmVendor", o.getDefaultFilmVendor());
        set.setValue("FilmBrand", o.getDefaultFilmBrand());
        set.setValue("FilmType", o.getDefaultFilmType());
        set.setValue("ToleranceValue", o.getAutoToleranceHighlight());
        set.setValue("OrangeMaskBlackRed", 0.021);
        set.setValue("OrangeMaskBlackGreen", 0.009);
        set.setValue("OrangeMaskBlackBlue", 0.005);
        set.setValue("OrangeMaskWhiteRed", 0.3);
        set.setValue("OrangeMaskWhiteGreen", 0.09);
        set.setValue("OrangeMaskWhiteBlue", 0.05);
    } else if (id == QLatin1String(qvGamma)) {
        set.setValue("GammaIn", o.getDefaultGammaIn());
        set.setValue("GammaOut", o.getGamma());
        set.setValue("UseBmpGamma", true);
    } else if (id == QLatin1String(qvSaturation)) {
        set.setValue("Saturation", 1.0);
    } else if (id == QLatin1String(qvCMSInToWork)) {
        if (o.getCMSInputMatch() != 0) {
            if (mColorMode == 1 || mColorMode == 3) {
                // The output side follows the colour mode: grey profile in mode 1, internal
                // profile in mode 3. A negative in mode 3 therefore converts from Adobe1998 to the
                // internal profile, whatever input profile the options hold.
                const CqvProfileBase in = mFilmType == kFilmNegative
                    ? CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998")
                    : o.getCMSInputProfile();
                const CqvProfileBase out = mColorMode == 1 ? o.getCMSGrayProfile() : o.getCMSInternalProfile();
                setProfiles(set, in, out, int(o.getCMSRenderingIntent()));
            }
        } else {
            setProfiles(set, QString(), QString(), 0);
        }
    } else if (id == QLatin1String(qvCMSWorkToProof)) {
        if (o.getCMSOutputMatch() == 1)
            setProfiles(set, o.getCMSInternalProfile(), o.getCMSOutputProfile(), int(o.getCMSRenderingIntent()));
        else
            setProfiles(set, QString(), QString(), 0);
    } else if (id == QLatin1String(qvCMSProofToWork)) {
        // The way back swaps the two profiles of qvCMSWorkToProof and uses the fixed intent 1,
        // also with matching off, while the way there takes the intent from the options.
        if (o.getCMSOutputMatch() == 1)
            setProfiles(set, o.getCMSOutputProfile(), o.getCMSInternalProfile(), 1);
        else
            setProfiles(set, QString(), QString(), 1);
    } else if (id == QLatin1String(qvCMSWorkToMoni)) {
        // The grey profile is reached only when a caller asks for this ID directly in mode 1,
        // since the default list keeps the filter in mode 3 alone. The intent is fixed at 0.
        if (o.getCMSMonitorMatch() != 0)
            setProfiles(set, mColorMode == 1 ? o.getCMSGrayProfile() : o.getCMSInternalProfile(),
                CqvSingleton<CqvEngineList>::instance().getMonitorProfile(), 0);
        else
            setProfiles(set, QString(), QString(), 0);
    } else if (id == QLatin1String(qvUSM)) {
        set.setValue("Preset", 2);
        set.setValue("SharpFilterPower", 1.0);
        set.setValue("Threshold", 0.0);
        setSharpeningLimits(set);
    } else if (id == QLatin1String(qvPLIX)) {
        // As with the shared limits, the widened values are kept: 0.4f becomes about 0.4000000060
        // and 0.04f about 0.0399999991.
        set.setValue("SharpFilterPower", double(0.4f));
        set.setValue("Threshold", double(0.04f));
        setSharpeningLimits(set);
    } else if (id == QLatin1String(qvDescreening)) {
        set.setValue("DescreeningThreshold", 0);
        set.setValue("DescreeningMulti", 5);
        set.setValue("DescreeningSaturation", 0);
        set.setValue("DescreeningPresets", 1);
        set.setValue("DescreeningFrequency", 133.0);
        set.setValue("DescreeningRaster", 1);
    } else if (id == QLatin1String(qvCloneTool)) {
        set.setValue("CloneTool_Hardness", 50);
        set.setValue("CloneTool_Radius", 20);
        set.setValue("CloneTool_Opacity", 92);
        set.setValue("CloneTool_SourcePoint", QPointF(-1.0, -1.0));
        set.setValue("CloneTool_MaskID", QString());
    } else if (id == QLatin1String(qvAlignmentIQLR)) {
        set.setValue("Alignment_AlignmentMethod", 0);
        set.setValue("General_ScannerID", mScannerID);
    } else if (id == QLatin1String(qvAlignmentDeepstack)) {
        set.setValue("Alignment_AlignmentMethod", 1);
        set.setValue("General_ScannerID", mScannerID);
    } else if (id.startsWith(QLatin1String(qvIQLRFilter1_), Qt::CaseSensitive)) {
        // The filter fills in its own defaults first, then the frame information is merged in.
        // Only this part of the infrared group receives all five keys; the alignment filters above
        // get just the scanner ID.
        getDefaultParameterFromFilter(CqvQString(id), level, set);
        set.merge(getFrameInfoForFilters());
    } else {
        getDefaultParameterFromFilter(CqvQString(id), level, set);
    }
    return set;
}

// Creates a filter of the ID's class just to ask it for its parameters; the unique_ptr destroys it
// on every way out, so the caller owns nothing but the set.
void CqvProcessAndFilterListFactory::getDefaultParameterFromFilter(
    const CqvQString& controlID, int level, CqvParameterSet& set) const
{
    const QString id = controlID.toQString();
    const quint32 type = NqvControlId::getFilterClass(id);
    if (type == 0) {
        qvDebug(QStringLiteral(
            "CqvProcessAndFilterListFactory::getDefaultParameterFromFilter : Error: filter class is zero for filter \"%1\".")
                    .arg(id));
        return;
    }
    std::unique_ptr<CqvFilterBase> filter(CqvSingleton<CqvFilterList>::instance().createFilter(type, id, nullptr));
    if (!filter) {
        qvDebug(QStringLiteral(
            "CqvProcessAndFilterListFactory::getDefaultParameterFromFilter : Failed to create filter \"%1\".")
                    .arg(id));
        return;
    }
    // Must come before getParameter, which receives this same set and can read the level from it.
    // The level is stored as text, and a negative one leaves the key out.
    if (level >= 0) set.setValue("settingLevelAware", QString::number(level));
    filter->getParameter(set);
}

// Starts with one input and one output, then adds or replaces names according to the ID. An ID
// that matches no branch keeps this plain pair.
CqvProcessItem CqvProcessAndFilterListFactory::getProcessItem(const QString& id) const
{
    using namespace NqvControlId;
    const QString dummy = QLatin1String(NqvProcessList::dummyInputName);
    const QString out = NqvProcessList::makeOutputName(0, id);
    // The index ties the members of a group together: all of them build their names from the same
    // number, so two groups with different indexes never read each other's bitmaps.
    const QString n = QString::number(getControlIdIndex(id));
    const QString p1 = QLatin1String(qvIQLRFilter1_) + n;
    const QString p3 = QLatin1String(qvIQLRFilter3_) + n;
    const QString p4 = QLatin1String(qvIQLRFilter4_) + n;
    const QString lut = QStringLiteral("qvTonaquist_Lut00");
    const bool negative = mFilmType == kFilmNegative;
    QStringList inputs {dummy};
    QStringList outputs {out};

    if (id == QLatin1String(qvAlignmentDeepstack)) {
        inputs << QStringLiteral("InputBitmapDeepstack00OptionalLastIn");
    } else if (id == QLatin1String(qvAlignmentIQLR)) {
        inputs << QStringLiteral("InputBitmapIR00OptionalLastIn");
    } else if (id == QLatin1String(qvTonaquist)) {
        // The table is a second output next to the image. Parts 3 and 4 ask for it only for
        // negatives, the same condition under which the default list keeps qvTonaquist; without
        // that test they would name a bitmap that no item writes.
        outputs << lut;
    } else if (id.startsWith(QLatin1String(qvIQLRFilter1_))) {
        inputs << QStringLiteral("InputBitmapIR00OptionalLastIn");
        // Replaces the default output instead of adding to it: part 1 delivers two auxiliary
        // bitmaps and no image under the usual output name.
        outputs = QStringList {p1 + "IrBitmap00", p1 + "_ErrorWeights00"};
    } else if (id.startsWith(QLatin1String(qvIQLRFilter2_))) {
        qvDebug("getProcessItem(%s) is currently unsupported\n", qPrintable(id));
        inputs.clear();
        outputs.clear();
    } else if (id.startsWith(QLatin1String(qvIQLRFilter3_))) {
        inputs << p1 + "IrBitmap00";
        // The table goes between the two part 1 bitmaps, so for a negative the error weights are
        // the fourth input, otherwise the third. Part 4 appends it at the end instead.
        if (negative) inputs << lut;
        inputs << p1 + "_ErrorWeights00";
        outputs = QStringList {p3 + "_ErrorMask00", p3 + "_CorrState00", p3 + "_m8MeanIr00", p3 + "_m8MeanRGB00",
            p3 + "_m8StdDeviation00", p3 + "_m8IndicesGaussR00", p3 + "_m8FactorBitmap00"};
    } else if (id.startsWith(QLatin1String(qvIQLRFilter4_))) {
        inputs << p3 + "_ErrorMask00" << p3 + "_CorrState00" << p3 + "_m8FactorBitmap00" << p1 + "IrBitmap00"
               << p3 + "_m8MeanIr00" << p3 + "_m8MeanRGB00" << p3 + "_m8StdDeviation00" << p3 + "_m8IndicesGaussR00";
        if (negative) inputs << lut;
        // The first output is the corrected image and is named after the ID; the error mask behind
        // it is what the qvMarkErrorsIQLR_ item with the same index reads.
        outputs = QStringList {id + "_Output00", p4 + "_ErrorMask00", p4 + "_CorrState00", p4 + "_m8FactorBitmap00"};
    } else if (id.startsWith(QLatin1String(qvQLR_))) {
        outputs << id + "_ErrorMask00" << id + "_LuminanceMask00" << id + "_ErrorWeights00";
    } else if (id.startsWith(QLatin1String(qvMarkErrorsIQLR_))) {
        inputs << p4 + "_ErrorMask00";
    } else if (id.startsWith(QLatin1String(qvMarkErrorsQLR_))) {
        inputs << QLatin1String(qvQLR_) + n + "_ErrorMask00";
    }

    CqvProcessItem item;
    item.setControlId(CqvQString(id));
    item.setInputImages(names(inputs), false);
    item.setOutputImages(names(outputs), false);
    return item;
}
