// Stored options carried into the options object when a scanner is opened: key by key in a
// fixed order, through the validating setters, so that a stored value is checked exactly as if
// the user had entered it and the usual change signals tell the program what changed.

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Colour/qvProfileICM2.h"
#include "Control/qvFilterTypeId.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {
// Typed reads with the current value as the default of a missing key.
class CqvStoredReader
{
public:
    // The reader keeps a reference to the set and copies nothing, so the set has to outlive it.
    // Both users build it on the stack from their own parameter, which satisfies this.
    explicit CqvStoredReader(const CqvParameterSet& set) : mSet(set) { }
    // Tells a stored value from a default, which the typed reads can't do: a stored 1 and a
    // missing key with a current value of 1 both come back as 1. The batch amount needs the
    // difference.
    bool has(const char* key) const { return mSet.contains(key); }
    // "current" is passed by value, so getValue writes into a local copy. The option given as the
    // default stays as it was until the caller hands the result to a setter.
    int toInt(const char* key, int current) const
    {
        mSet.getValue(key, current);
        return current;
    }
    // Kept apart from toInt because a 32-bit value with its top bit set, such as 0xFF000000
    // (4278190080), is above the int maximum of 2147483647.
    quint32 toUInt(const char* key, quint32 current) const
    {
        mSet.getValue(key, current);
        return current;
    }
    double toDouble(const char* key, double current) const
    {
        mSet.getValue(key, current);
        return current;
    }
    // Goes through double in both directions. Widening a float to double is exact, so a missing
    // key gives back precisely the float that was passed in: 0.1f becomes about 0.100000001490116
    // and narrows to 0.1f again. A setter that compares old and new therefore sees no false
    // difference. A stored double is rounded to the nearest float.
    float toFloat(const char* key, float current) const { return float(toDouble(key, double(current))); }
    bool toBool(const char* key, bool current) const
    {
        mSet.getValue(key, current);
        return current;
    }
    // The default arrives as a const reference, often to a live option, so it is copied before
    // getString may write to it. Without a default, a missing key and a stored empty text both
    // give an empty string. Callers that leave it out rely on that to mean "nothing stored".
    QString toText(const char* key, const QString& current = QString()) const
    {
        QString value = current;
        mSet.getString(key, value);
        return value;
    }

private:
    // A reference member also makes the reader unassignable, so it stays tied to one set for its
    // whole life.
    const CqvParameterSet& mSet;
};
} // namespace

// A missing key usually sends the current value back through its setter. A slot connected directly
// to a change signal runs in the middle of this method, when the options above that point are
// already new and those below are still old. The order also matters for some defaults that are
// taken from options loaded earlier, so check which fields a line reads before moving it.
void CqvFilterOptions::applyPreferences(const CqvParameterSet& set)
{
    const CqvStoredReader in(set);
    // A reference, not a snapshot: a default read through "v" already includes what the setters
    // further up have changed. Copying the struct here would break the defaults that build on an
    // earlier key.
    SqvFilterOptionValues& v = mValues;

    slotSetLastSelectedLevel(in.toInt("LastSelectedLevel", v.LastSelectedLevel));
    // Kodachrome wins over negative; a missing key counts as false.
    if (in.toBool("isKodachromeMode", false))
        setPosNegMode(EqvActionPosNeg_Kodachrome);
    else if (in.toBool("isNegativeMode", false))
        setPosNegMode(EqvActionPosNeg_Negative);
    else
        setPosNegMode(EqvActionPosNeg_Positive);
    setScanMode(in.toInt("ScanMode", v.ScanMode));
    setIsColorModelCMY(in.toBool("IsColorModelCMY", v.IsColorModelCMY));
    setUnitDimension(in.toInt("UnitDimension", v.UnitDimension));
    setGamma(in.toDouble("Gamma", v.Gamma));
    setDefaultGammaIn(in.toDouble("DefaultGammaIn", v.DefaultGammaIn));
    // The default comes from the getter instead of the raw field, so with no stored key the setter
    // receives the limit as the rest of the program sees it through that getter.
    setMMFRamLimit(in.toInt("MMFRamLimit", getMMFRamLimit()));
    setDensitometerRadius(in.toInt("DensitometerRadius", v.DensitometerRadius));
    setIT8UseCustomName(in.toBool("IT8UseCustomName", v.IT8UseCustomName));
    // The calibration log is asked for anew in each session.
    setLogIT8(false);
    setIT8UseFindFrame(in.toBool("IT8UseFindFrame", v.IT8UseFindFrame));
    setDisplayPrecision(in.toInt("DisplayPrecision", v.DisplayPrecision));
    setAutoUSMActivation(in.toBool("AutoUSMActivation", v.AutoUSMActivation));
    setShowAfterScan(in.toBool("ShowAfterScan", v.ShowAfterScan));
    setThreeLineScan(in.toBool("ThreeLineScan", v.ThreeLineScan));

    // Paths.
    setImageViewerAppDirectory(in.toText("AppDirectory", v.AppDirectory));
    setAppName(in.toText("AppName", v.AppName));
    setSelectedTempPath(in.toText("SelectedTempPath", getSelectedTempPath()));
    setIsValidFileName(in.toBool("IsValidFileName", v.IsValidFileName));
    setLastOpenDirectory(in.toText("LastOpenDirectory", v.LastOpenDirectory));
    setInputFilename(in.toText("InputFilename", v.InputFilename));

    // Colour management.
    setCMSInputMatch(in.toInt("CMSInputMatch", v.CMSInputMatch));
    setCMSMonitorMatch(in.toInt("CMSMonitorMatch", v.CMSMonitorMatch));
    setCMSOutputMatch(in.toInt("CMSOutputMatch", v.CMSOutputMatch));
    // Only the file path of a profile is stored, not its contents. The default is therefore the
    // path of the profile now held, and a missing key passes that same path through the setter
    // once more. Whether the file still exists and reads as a profile is looked at in
    // validateStoredProfiles.
    setCMSInputReflectiveProfile(
        in.toText("CMSInputReflectiveProfile", v.CMSInputReflectiveProfile.getFilePath()));
    setCMSInputTransmissiveProfile(
        in.toText("CMSInputTransmissiveProfile", v.CMSInputTransmissiveProfile.getFilePath()));
    setCMSInputKodachromeProfile(
        in.toText("CMSInputKodachromeProfile", v.CMSInputKodachromeProfile.getFilePath()));
    setCMSInputFileProfile(in.toText("CMSInputFileProfile", v.CMSInputFileProfile.getFilePath()));
    {
        // The lock covers only this block and is released at the closing brace. Widening the block
        // to take in the setters around it would deadlock if one of them locks mSharedMutex
        // itself, since a std::mutex can't be locked twice by the same thread.
        std::lock_guard<std::mutex> lock(mSharedMutex);
        takeProfilePath(mValues.CMSInputFileOwnProfile,
            in.toText("CMSInputFileOwnProfile", v.CMSInputFileOwnProfile.getFilePath()), "setCMSInputFileOwnProfile");
    }
    setCMSInternalProfile(in.toText("CMSInternalProfile", v.CMSInternalProfile.getFilePath()));
    setCMSGrayProfile(in.toText("CMSGrayProfile", v.CMSGrayProfile.getFilePath()));
    setCMSOutputProfile(in.toText("CMSOutputProfile", v.CMSOutputProfile.getFilePath()));
    setCMSRenderingIntent(in.toInt("CMSRenderingIntent", v.CMSRenderingIntent));
    setCMSWantEmbedProfile(in.toBool("CMSWantEmbedProfile", v.CMSWantEmbedProfile));

    // Automatic adjustment. The inset's default reads the active flag before it is loaded below.
    setAutoFrameADF(in.toBool("AutoFrameADF", v.AutoFrameADF));
    setScanFrameLimitation(in.toBool("ScanFrameLimitation", v.ScanFrameLimitation));
    setAutoFrameInset(in.toDouble("AutoFrameInset", getAutoFrameInset()));
    setVisualiseAutoFrameInset(in.toBool("VisualiseAutoFrameInset", v.VisualiseAutoFrameInset));
    setAutoToleranceHighlight(in.toDouble("AutoToleranceHighlight", v.AutoToleranceHighlight));
    setAutoTargetBlack(in.toFloat("AutoTargetBlack", v.AutoTargetBlack));
    setAutoTargetWhite(in.toFloat("AutoTargetWhite", v.AutoTargetWhite));
    setAutoRangeBlack(in.toFloat("AutoRangeBlack", v.AutoRangeBlack));
    setAutoRangeWhite(in.toFloat("AutoRangeWhite", v.AutoRangeWhite));
    setAutoThresholdBlack(in.toFloat("AutoThresholdBlack", v.AutoThresholdBlack));
    setAutoThresholdWhite(in.toFloat("AutoThresholdWhite", v.AutoThresholdWhite));
    setAutoThresholdBlackUseLevels(in.toBool("AutoThresholdBlackUseLevels", v.AutoThresholdBlackUseLevels));
    setAutoThresholdWhiteUseLevels(in.toBool("AutoThresholdWhiteUseLevels", v.AutoThresholdWhiteUseLevels));
    // No setter of its own: setAutoUseAutoContrast sets the flag of the current scan mode only.
    v.AutoUseAutoContrastRefl = in.toBool("AutoUseAutoContrastRefl", v.AutoUseAutoContrastRefl);
    // These plain assignments to the fields emit no signal, so whoever shows or uses the three
    // flags has to read them after loading.
    v.AutoUseAutoContrastTran = in.toBool("AutoUseAutoContrastTran", v.AutoUseAutoContrastTran);
    v.AutoUseAutoContrastFile = in.toBool("AutoUseAutoContrastFile", v.AutoUseAutoContrastFile);
    setAutoColorCastRemoval(in.toFloat("AutoColorCastRemoval", v.AutoColorCastRemoval));
    setAutoColorCastRemovalIsActive(
        in.toBool("AutoColorCastRemovalIsActive", v.AutoColorCastRemovalIsActive));
    setAutoFrameInsetIsActive(in.toBool("AutoFrameInsetIsActive", v.AutoFrameInsetIsActive));
    // The stored key says "Factor" where the field says "Extend". The key is the name found in
    // existing options files, so renaming it to match the field would silently drop the users'
    // stored values. The same holds for other keys here that differ from their fields.
    setAutoMidtoneExtendToLight(in.toFloat("AutoMidtoneFactorToLight", v.AutoMidtoneExtendToLight));
    setAutoMidtoneExtendToShadow(in.toFloat("AutoMidtoneFactorToShadow", v.AutoMidtoneExtendToShadow));
    // Older options files kept the automatic feeder's adjustment as a flag of its own.
    int automaticsType = in.toInt("General_DefaultImageAutomaticsType", v.DefaultAutomaticsType);
    // The old flag counts only while the type is still none after the newer key was read. With the
    // type at none and AutoAdjustADF true the result is 2; with any other type the flag isn't even
    // read, so a choice made under the newer key is never overridden by the old one.
    if (automaticsType == EqvActionGradAuto_none && in.toBool("AutoAdjustADF", false)) automaticsType = 2;
    setDefaultAutomaticsType(automaticsType);
    setAutoLoadLastJob(in.toBool("AutoLoadLastJob", v.AutoLoadLastJob));
    setAutoSaveCurrentJob(in.toBool("AutoSaveCurrentJob", v.AutoSaveCurrentJob));
    setAutoStartOverviewPrescan(in.toBool("AutoStartOverviewPrescan", v.AutoStartOverviewPrescan));
    setWantAutomaticColorbalance(in.toBool("WantAutomaticColorbalance", v.WantAutomaticColorbalance));

    setMidPipUseFixedDestination(in.toBool("MidPipUseFixedDestination", v.MidPipUseFixedDestination));
    setMidPipFixedDestination(in.toFloat("MidPipFixedDestination", v.MidPipFixedDestination));
    setIsPrescanDraft(in.toBool("IsPrescanDraft", v.IsPrescanDraft));
    setIsScanDraft(in.toBool("IsScanDraft", v.IsScanDraft));
    setHiResPrescanFactor(in.toInt("HiResPrescanFactor", v.HiResPrescanFactor));
    setHiResDataForHistograms(in.toBool("HiResDataForHistograms", v.HiResDataForHistograms));
    setPrescanAllAdf(in.toBool("PrescanAllAdf", v.PrescanAllAdf));
    setDeepstackPreview(in.toBool("DeepstackPreview", v.DeepstackPreview));

    // Warnings; the analog-gain warning was once the same as the input-profile one.
    setNoNagWarningInputCmsAE(in.toBool("mNoNagWarningInputCmsAE", v.NoNagWarningInputCmsAE));
    // The leading "m" belongs to the stored names of these warning keys and has to stay, or a
    // warning the user has switched off would come back.
    setNoNagWarningIqlr(in.toBool("mNoNagWarningIqlr", v.NoNagWarningIqlr));
    setNoNagWarningImageAutomatics(in.toBool("mNoNagWarningImageAutomatics", v.NoNagWarningImageAutomatics));
    setNoNagWarningAEInputCms(in.toBool("mNoNagWarningAEInputCms", v.NoNagWarningAEInputCms));
    // Has to follow the line above, because its default is the value just loaded there. If a file
    // holds mNoNagWarningAEInputCms as true and no mNoNagWarningAG, the default handed on here is
    // the flag set a moment ago, so a user who silenced the shared warning isn't asked again after
    // the split.
    setNoNagWarningAG(in.toBool("mNoNagWarningAG", v.NoNagWarningAEInputCms));

    // Automatic 100 % prescan.
    setWantIRWithPrescan100(in.toBool("WantIRWithPrescan100", v.WantIRWithPrescan100));
    // One setter serves five separate flags, and the filter id says which filter is meant. Key,
    // default and id must therefore name the same filter in each call; a mismatch would compile
    // and load one filter's choice into another.
    setWantAutomaticPrescan100(
        in.toBool("WantAutomaticPrescan100_PLIX", v.WantAutomaticPrescan100_PLIX), EqvFilterTypeId_PLIX);
    setWantAutomaticPrescan100(
        in.toBool("WantAutomaticPrescan100_USM", v.WantAutomaticPrescan100_USM), EqvFilterTypeId_USM);
    setWantAutomaticPrescan100(
        in.toBool("WantAutomaticPrescan100_DESCREEN", v.WantAutomaticPrescan100_DESCREEN),
        EqvFilterTypeId_Descreening);
    setWantAutomaticPrescan100(
        in.toBool("WantAutomaticPrescan100_IQLR", v.WantAutomaticPrescan100_IQLR), EqvFilterTypeId_IQLR1);
    setWantAutomaticPrescan100(
        in.toBool("WantAutomaticPrescan100_QLR", v.WantAutomaticPrescan100_QLR), EqvFilterTypeId_QLR);
    setWantFilterGradMZWR(in.toBool("WantFilterGradMZWR", v.WantFilterGradMZWR));
    setQLR_MarkColor(in.toUInt("QLR_MarkColor", v.QLR_MarkColor));

    // JPEG and JPEG 2000: the general values, not the single-archive copies.
    setJPEG2000IsLossless(in.toBool("JPEG2000IsLossless", v.JPEG2000IsLossless));
    setJPEG2000LossyOptionWithChecks(in.toInt("JPEG2000LossyOption", v.JPEG2000LossyOption));
    setJPEG2000LossyQualityWithChecks(in.toInt("JPEG2000LossyQuality", v.JPEG2000LossyQuality));
    setJPEG2000LossyRatioWithChecks(in.toInt("JPEG2000LossyRatio", v.JPEG2000LossyRatio));
    setJPEG2000LossySizeWithChecks(in.toInt("JPEG2000LossySize", v.JPEG2000LossySize));
    setJPEGFormatWithChecks(in.toInt("JPEGFormat", v.JPEGFormat));
    setJPEGQualityWithChecks(in.toInt("JPEGQuality", v.JPEGQuality));

    // A default frame setting that was deleted since falls back to the factory one.
    const QString factoryDefault = QStringLiteral("Factory Default");
    QString defaultSetting = in.toText("DefaultSetting", v.DefaultSetting);
    // The factory name is accepted without a lookup, so it works even if the list of names doesn't
    // contain it. Any other name must match exactly, including case: with only "Slide" in the
    // list, a stored "slide" or an empty name ends as "Factory Default".
    if (defaultSetting != factoryDefault
        && !getFrameSettingsNames().contains(defaultSetting, Qt::CaseSensitive))
        defaultSetting = factoryDefault;
    setDefaultSetting(defaultSetting);

    // Analog gain: a negative is always scanned at the vendor's neutral gain.
    const bool negative = mValues.PosNegMode == EqvActionPosNeg_Negative;
    // Supplies only the default for a missing key; a gain that is stored still goes to the setter
    // as it is. The flag it tests comes from mValues, not from the stored key, and so reflects the
    // mode that setPosNegMode put in place at the top. Loading the gains before the mode would
    // choose the default by the previous mode.
    auto gainDefault = [&](double stored) { return negative ? getAGVendorDefault() : stored; };
    setAGBrightnessAmp(in.toDouble("AGBrightnessAmp", gainDefault(v.AGBrightnessAmp)));
    setAGRedAmp(in.toDouble("AGRedAmp", gainDefault(v.AGRedAmp)));
    setAGGreenAmp(in.toDouble("AGGreenAmp", gainDefault(v.AGGreenAmp)));
    setAGBlueAmp(in.toDouble("AGBlueAmp", gainDefault(v.AGBlueAmp)));
    setUseHolderFocusPreset(in.toBool("UseHolderFocusPreset", v.UseHolderFocusPreset));

    // Frame finding.
    setFFOutset(in.toInt("FoundFramesOutset", v.FoundFramesOutset));
    setFilmStripImageWidth(in.toDouble("FilmStripImageWidth", v.FilmStripImageWidth));
    setFilmStripGapWidth(in.toDouble("FilmStripGapWidth", v.FilmStripGapWidth));

    // While no stored amount was found the preview manager asks the scanner for one.
    setBatchAmount(in.toInt("NumberBatchScans", v.NumberBatchScans));
    // The amount is set in either case, but locked only when the file really holds the key. A
    // missing key leaves the lock as it was and does not release it.
    if (in.has("NumberBatchScans")) setBatchAmountLocked(true);

    // General.
    setCurrentDialogPreset(
        in.toText("General_CurrentPersistentDialogPreset", v.CurrentPersistentDialogPreset));
    setFilterToolbarGraphicsItemSize(
        in.toInt("FilterToolbarGraphicsItemSize", v.FilterToolbarGraphicsItemSize));
    setFilterToolbarTextVisibility(in.toBool("FilterToolbarTextVisibility", v.FilterToolbarTextVisibility));
    // Read without a default, unlike the lines around it: a missing key passes an empty text to
    // the setter and not the current order.
    setOrderedSessions(in.toText("OrderedSessions"));
    slotSetJobManagerQuadraticThumbnails(
        in.toBool("JobManagerQuadraticThumbnails", v.JobManagerQuadraticThumbnails));
    setDockWidgetAnimationDuration(
        static_cast<unsigned int>(in.toInt("DockWidgetAnimationDuration", v.DockWidgetAnimationDuration)));
    slotSetIncludeRoDiru(in.toBool("IncludeRoDiRU", v.IncludeRoDiRU));
    setMaximumIQlrOffsetGlobal(in.toInt("iQLR_MaximumOffset", getMaximumIQlrOffsetGlobal()));
    setMaximumDeepstackOffset(in.toInt("Deepstack_MaximumOffset", getMaximumDeepstackOffset()));
    slotSetQuorraRAWAllowed(in.toBool("QuorraRAWAllowed", v.QuorraRAWAllowed));
    setShowWarningQuorraRAWSettings(
        in.toBool("ShowWarningQuorraRAWSettings", v.ShowWarningQuorraRAWSettings));
    slotSetCutNumberAllowed(in.toBool("CutNumberAllowed", v.CutNumberAllowed));

    // Light table.
    setZRXScrollSpeed(in.toInt("ZRXScrollSpeed", v.ZRXScrollSpeed));
    setZRXWatchNewDeletedFiles(in.toBool("ZRXWatchNewDeletedFiles", v.ZRXWatchNewDeletedFiles));
    setZRXWatchThirdPartyChangedFiles(
        in.toBool("ZRXWatchThirdPartyChangedFiles", v.ZRXWatchThirdPartyChangedFiles));

    // Works on the same set and the same mValues, with keys that begin with "SAC", so that for
    // example SACJPEGQuality and JPEGQuality can hold different values side by side.
    applySingleArchivePreferences(set);

    setPhononFinalSound(in.toText("PhononFinalSound", v.PhononFinalSound));
    slotSetPrinterCalibration_Printer(in.toText("PrinterCalibration_Printer", v.PrinterCalibration_Printer));
    slotSetPrinterCalibration_Ink(in.toText("PrinterCalibration_Inks", v.PrinterCalibration_Ink));
    slotSetPrinterCalibration_Paper(in.toText("PrinterCalibration_Paper", v.PrinterCalibration_Paper));
    slotSetPrinterCalibration_Settings(
        in.toText("PrinterCalibration_Settings", v.PrinterCalibration_Settings));
    slotSetPrinterCalibration_PrintStatusSheet(
        in.toBool("PrinterCalibration_PrintStatusSheet", v.PrinterCalibration_PrintStatusSheet));
    slotSetPrinterCalibration_ShowCMSExplanation(
        in.toBool("PrinterCalibration_ShowCMSExplanation", v.PrinterCalibration_ShowCMSExplanation));
}

// Called from applyPreferences. Most options follow the same pattern as there, with the current
// value as the default. The texts for name, path, frame setting and password are read without one
// and tested for empty, so a file that lacks them does not call the setter or touch the field at
// all.
void CqvFilterOptions::applySingleArchivePreferences(const CqvParameterSet& set)
{
    const CqvStoredReader in(set);
    SqvFilterOptionValues& v = mValues;

    // Empty names keep the current ones.
    const QString name = in.toText("SACName");
    if (!name.isEmpty()) setSACName(name);
    const QString path = in.toText("SACPath");
    if (!path.isEmpty()) setSACPath(path);
    // Options files from before the resolution was stored: the scale stands for it.
    if (v.SACResValue == 0.0 && v.MaxScanResolution > 0) v.SACScale = v.MaxScanResolution / 600.0;
    setSACResValue(in.toDouble("SACResValue", v.SACResValue));
    // The default may be the scale worked out just above, so this read has to come after that
    // step. With no resolution set and a MaxScanResolution of 1200 the scale becomes 1200 / 600.0
    // = 2.0, and that is what a missing SACScale yields. A stored SACScale still takes precedence.
    setSACScale(in.toDouble("SACScale", v.SACScale));
    setSACSizeConstraintValue(in.toDouble("SACOutputSizeConstraintValue", v.SACSizeConstraintValue));
    setSACSizeConstraint(in.toInt("SACOutputSizeConstraint", v.SACSizeConstraint));
    setSACOutputSizeUnitDimension(in.toInt("SACOutputSizeUnitDimension", v.SACOutputSizeUnitDimension));
    setSACImageFormat(in.toInt("SACImageFormat", v.SACImageFormat));
    setSACUnitResolution(in.toInt("SACUnitResolution", v.SACUnitResolution));
    setSACJPEG2000IsLossless(in.toBool("SACJPEG2000IsLossless", v.SACJPEG2000IsLossless));
    setSACJPEG2000LossyOptionWithChecks(in.toInt("SACJPEG2000LossyOption", v.SACJPEG2000LossyOption));
    setSACJPEG2000LossyQualityWithChecks(in.toInt("SACJPEG2000LossyQuality", v.SACJPEG2000LossyQuality));
    setSACJPEG2000LossyRatioWithChecks(in.toInt("SACJPEG2000LossyRatio", v.JPEG2000LossyRatio));
    setSACJPEG2000LossySizeWithChecks(in.toInt("SACJPEG2000LossySize", v.SACJPEG2000LossySize));
    setSACJPEGQuality(in.toInt("SACJPEGQuality", v.SACJPEGQuality));
    setSACJPEGFormatWithChecks(in.toInt("SACJPEGFormat", v.SACJPEGFormat));
    setSACPosNegMode(in.toInt("SACPosNegMode", v.SACPosNegMode));
    setSACActionCMode(in.toInt("SACCMode", v.SACActionCMode));
    setSACDeepstack(in.toBool("SACDeepstack", v.SACDeepstack));
    setSACFFMode(in.toInt("SACFFMode", v.SACFFMode));
    const QString frameSetting = in.toText("SACFrameSetting");
    // An empty text means that nothing was stored, and the frame setting chosen so far remains.
    if (!frameSetting.isEmpty()) setSACFrameSetting(frameSetting);
    setSACHighresPrescanFactor(in.toInt("SACHiResPrescanFactor", v.SACHighresPrescanFactor));
    // The stored form, salted or from an older version alike; an old one is replaced at its
    // first successful check.
    const QString password = in.toText("SACPassWord");
    if (!password.isEmpty()) {
        // Password and confirmation receive the same text, so the two compare equal after loading.
        // They are assigned directly because this is already the stored form and not something the
        // user has just typed. An empty or missing entry leaves both fields alone.
        v.SACPassWord = password;
        v.SACPassWordConfirmed = password;
    }
    // "SACIsActive" is not taken over: loading options never locks the program.
    setSACDataBaseDeleteDuration(in.toInt("SACDataBaseDeleteDuration", v.SACDataBaseDeleteDuration));
}

// Goes through the configured profiles, tries to read each one and resets those that fail, so that
// the option falls back to "no profile". It looks at the paths held in mValues and is not called
// by applyPreferences directly, so it is of use only once the stored paths have been loaded. A
// second run does nothing for a profile already cleared, since its path is then empty.
void CqvFilterOptions::validateStoredProfiles()
{
    struct SqvStoredProfile
    {
        // A pointer to member names the field without naming an object. That is why the table can
        // be static and shared by all instances; it is combined with this object's mValues inside
        // the loop.
        CqvProfileBase SqvFilterOptionValues::*field;
        // The signal that belongs to the field. Its signature has to be exactly this one, taking
        // the profile by value, or the entry in the table won't compile.
        void (CqvFilterOptions::*changed)(CqvProfileBase);
    };
    // Only fields with a row here are checked. A row must pair a field with its own signal: the
    // compiler accepts any combination because the types are alike, and a wrong pair would clear
    // one profile and announce another.
    static const SqvStoredProfile profiles[] = {
        {&SqvFilterOptionValues::CMSInputReflectiveProfile,
            &CqvFilterOptions::signalCMSInputReflectiveProfileChanged},
        {&SqvFilterOptionValues::CMSInputTransmissiveProfile,
            &CqvFilterOptions::signalCMSInputTransmissiveProfileChanged},
        {&SqvFilterOptionValues::CMSInputKodachromeProfile,
            &CqvFilterOptions::signalCMSInputKodachromeProfileChanged},
        {&SqvFilterOptionValues::CMSInputFileProfile, &CqvFilterOptions::signalCMSInputFileProfileChanged},
        {&SqvFilterOptionValues::CMSInternalProfile, &CqvFilterOptions::signalCMSInternalProfileChanged},
        {&SqvFilterOptionValues::CMSGrayProfile, &CqvFilterOptions::signalCMSGrayProfileChanged},
        {&SqvFilterOptionValues::CMSOutputProfile, &CqvFilterOptions::signalCMSOutputProfileChanged},
    };
    for (const SqvStoredProfile& p : profiles) {
        // A reference, so that the reset at the end of the loop reaches the option itself and not
        // a copy.
        CqvProfileBase& profile = mValues.*p.field;
        const QString path = profile.getFilePath();
        // No path means that no profile is configured, which is a valid state: nothing to check,
        // log or announce. The plain form serves this test only; the checks below use the path as
        // it is held.
        if (plainFilePath(path).isEmpty()) continue;
        // A profile file that was deleted, or that no longer reads as a profile, would otherwise
        // stay configured and make every conversion through it fail.
        bool broken = !fileExists(path);
        if (!broken) {
            // A new reader for each profile, so a description read from the previous file can't
            // make an unreadable one look intact.
            CqvProfileICM2 reader;
            reader.setFile(path, false);
            // The description is the test of readability: a file that exists but yields no
            // description counts as broken, just like a missing one.
            broken = reader.getDescription().isEmpty();
        }
        // An intact profile leaves the loop here unchanged and without a signal, so listeners hear
        // only about profiles that were cleared.
        if (!broken) continue;
        // Logged before the reset, since afterwards the options no longer hold the path and the
        // user could not find out which file was meant.
        qvDebug(QStringLiteral("CqvFilterOptions::validateStoredProfiles: the profile \"%1\" is missing or "
                               "unreadable and is cleared.")
                    .arg(path));
        // The field is reset directly and not through its setter, which is why the signal is sent
        // by hand below. The assignment comes first so that a slot reading the option during the
        // signal already finds the empty profile.
        profile = CqvProfileBase();
        // Calls the signal through its member pointer on this object. The parentheses around the
        // ->* expression are required, because a function call binds more tightly than ->*.
        emit(this->*p.changed)(profile);
    }
}
