/*
 * Lists the options as macros that produce nothing until they are given an X, so one list can
 * yield fields, getters and initialisation code in turn. QV_OPTIONS_ALL joins the rows set by each
 * initialisation with those set only by the first. The JPEG rows are expanded twice, with an empty
 * prefix and with SAC, giving pairs such as JPEGQuality and SACJPEGQuality; the general getter
 * chooses between the two by the active mode. The value expressions use members of
 * CqvFilterOptions, so they compile only where those members are in reach.
 */
#pragma once

// The option tables of CqvFilterOptions, one per option group. Each row is
//
//     X(type, Name, settings key, first initialisation, reset, accepted range, getter)
//
// and everything else is generated from the rows: the stored fields, the getters, the
// defaults initialisation, the reset to defaults and the table that persistence and tests
// walk. A new option is one row.
//
// - settings key: QV_NOKEY for run-time values that are not saved;
// - first initialisation and reset: expressions evaluated inside CqvFilterOptions (they may
//   ask the current scanner), QV_KEEP where the reset leaves the option alone;
// - accepted range: what the validating setter accepts, QV_ANY where there is no fixed range;
// - getter: QV_GET generates get<Name>(); QV_OWN means the public getter computes an
//   effective value and is written by hand, the stored value being getStored<Name>();
//   QV_SAC generates get<Name>() answering the single-archive copy SAC<Name> while that mode
//   is active, and getStored<Name>(); QV_SHARED generates get<Name>() for options that the
//   bitmap memory managers read from any thread: it reads under mSharedMutex, and whatever
//   writes such an option holds that mutex too.
//
// Only CqvFilterOptions includes this file.

#include <climits>

// A null key marks a row that must be skipped when options are loaded or saved, so code that walks
// the table tests for it before using the key as text. Where there is a key, it and not the field
// name identifies the saved value. The two may differ, as in SACActionCMode with "SACCMode". A
// field can therefore be renamed freely, while a changed key no longer finds what was saved under
// the old one.
#define QV_NOKEY nullptr
// An object of a type of its own, so that generated code can tell by the type that the reset skips
// this option. No ordinary value could serve as the mark, because 0, false and the empty string
// are real reset values in other rows: FoundFramesOutset goes back to 0, while LastSelectedLevel,
// which also starts at 0, keeps what the user last had.
#define QV_KEEP                                                                                              \
    SqvOptionKeep { }
// A range with its members left at their defaults, in contrast to QV_RANGE, which sets the first
// one to true. It means that no fixed numbers can be given, not that the setter takes everything.
// setSACResValue accepts only values above zero, and setSACHighresPrescanFactor has an upper bound
// that is known only at run time; both of their rows say QV_ANY.
#define QV_ANY                                                                                               \
    SqvOptionRange { }
// Both bounds belong to the range. They are kept as double so that one type serves int, float and
// enum rows; a double holds INT_MAX exactly. The range describes what a setter accepts, not what
// the field can hold: MaximumDeepstackOffset starts at 0 with a range of 1 to 200. The expansion
// has commas inside braces, which do not protect them from the preprocessor, so an X that hands
// the range on to another macro would see it split into three arguments.
#define QV_RANGE(lo, hi)                                                                                     \
    SqvOptionRange                                                                                           \
    {                                                                                                        \
        true, double(lo), double(hi)                                                                         \
    }

// clang-format off

// Set by every defaults initialisation, also when the object is already initialised.
#define QV_OPTIONS_PER_CALL(X) \
    X(int, LastSelectedLevel, "LastSelectedLevel", 0, QV_KEEP, QV_RANGE(0, 6), QV_GET) \
    X(EqvColorMode, FrontFrameColorMode, QV_NOKEY, EqvColorMode(0), QV_KEEP, QV_ANY, QV_GET) \
    X(int, FrontFrameBitsPerChannel, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, FrontFrameRIR, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(EqvActionPosNeg, PosNegMode, QV_NOKEY, EqvActionPosNeg_Positive, QV_KEEP, QV_RANGE(0, 3), QV_SAC) \
    X(int, ScanMode, "ScanMode", EqvActionOriginal_none, QV_KEEP, QV_RANGE(0, 12), QV_GET) \
    X(int, OriginalScanMode, QV_NOKEY, EqvActionOriginal_reflective, QV_KEEP, QV_RANGE(0, 12), QV_GET) \
    X(int, HandOffHeaderValue, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(int, FilmStripNumber, QV_NOKEY, 1, QV_KEEP, QV_ANY, QV_GET) \
    X(int, ProcessFrameCount, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(quint8, PreviewStateByte, QV_NOKEY, quint8(16), QV_KEEP, QV_ANY, QV_GET) \
    X(int, OffsetReferenceResolution, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(int, MaxScanResolution, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(int, MaximumDeepstackOffset, "Deepstack_MaximumOffset", 0, QV_KEEP, QV_RANGE(1, 200), QV_OWN) \
    X(int, DockWidgetAnimationDuration, "DockWidgetAnimationDuration", 700, QV_KEEP, QV_RANGE(0, 1000), QV_GET)

// Paths, the identity of the scanner and the limits of the working memory. The scanner's identity
// has no key, so it starts at 0 in every session and has to be set again before anything asks for
// it, such as the export of the preferences. SelectedTempPath and MMFRamLimit are the two shared
// rows: code that writes them must hold mSharedMutex, or a reader in another thread could see a
// half-changed string. The memory limit is computed anew on a reset and so follows the machine,
// not the earlier value.
#define QV_OPTIONS_SOURCE(X) \
    X(int, VendorAndScannerID, QV_NOKEY, 0, QV_KEEP, QV_RANGE(0, INT_MAX), QV_GET) \
    X(int, VendorAndScannerID_Import, QV_NOKEY, 0, QV_KEEP, QV_RANGE(0, INT_MAX), QV_GET) \
    X(int, ScanParameterTag, QV_NOKEY, 0, QV_KEEP, QV_ANY, QV_GET) \
    X(int, CurrentImageIndex, QV_NOKEY, 1, QV_KEEP, QV_ANY, QV_GET) \
    X(QString, ScannerVendorName, QV_NOKEY, QString(""), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, ScannerModelName, QV_NOKEY, QString(""), QV_KEEP, QV_ANY, QV_GET) \
    X(int, LauncherKind, QV_NOKEY, EqvLauncherNone, QV_KEEP, QV_RANGE(0, 5), QV_GET) \
    X(int, LauncherImageCount, QV_NOKEY, 0, QV_KEEP, QV_RANGE(0, INT_MAX), QV_GET) \
    X(QString, AppDirectory, "AppDirectory", QDir::rootPath(), QDir::rootPath(), QV_ANY, QV_GET) \
    X(QString, AppName, "AppName", QString(""), QString(""), QV_ANY, QV_GET) \
    X(QString, SelectedTempPath, "SelectedTempPath", QDir::tempPath(), QDir::tempPath(), QV_ANY, QV_SHARED) \
    X(QString, LastOpenDirectory, "LastOpenDirectory", picturesPath(), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, InputFilename, "InputFilename", QString(), QV_KEEP, QV_ANY, QV_GET) \
    X(bool, IsValidFileName, "IsValidFileName", true, QV_KEEP, QV_ANY, QV_GET) \
    X(QString, DefaultSetting, "DefaultSetting", QString("Factory Default"), QString("Factory Default"), QV_ANY, QV_GET) \
    X(int, MMFRamLimit, "MMFRamLimit", computeRamLimit(0.8), computeRamLimit(0.8), QV_ANY, QV_SHARED) \
    X(bool, HttpDisabled, QV_NOKEY, readNoHttpFlag(), QV_KEEP, QV_ANY, QV_OWN) \
    X(int, NumberBatchScans, "NumberBatchScans", 1, QV_KEEP, QV_RANGE(1, INT_MAX), QV_GET)

// First value and reset value are separate columns because they can differ.
// FilterToolbarTextVisibility starts as false but is reset to true. DefaultGammaIn starts at 2.2,
// and the reset gives 2.2 for the file mode and 1.0 for the others. That row asks mScanModeAtReset
// and not the ScanMode option, so the member must be up to date before the reset evaluates the
// rows. UnitDimension, the final sound, the mark colour and the session order are choices that
// survive a reset.
#define QV_OPTIONS_DISPLAY(X) \
    X(bool, IsColorModelCMY, "IsColorModelCMY", false, false, QV_ANY, QV_GET) \
    X(EqvUnitDimension, UnitDimension, "UnitDimension", EqvUnitDimension_Inch, QV_KEEP, QV_RANGE(0, 5), QV_GET) \
    X(double, Gamma, "Gamma", 2.2, 2.2, QV_RANGE(0.2, 5.0), QV_GET) \
    X(double, DefaultGammaIn, "DefaultGammaIn", 2.2, (mScanModeAtReset == EqvActionOriginal_file ? 2.2 : 1.0), QV_RANGE(0.2, 5.0), QV_GET) \
    X(int, DensitometerRadius, "DensitometerRadius", 2, 2, QV_RANGE(1, 5), QV_GET) \
    X(EqvDisplayPrecision, DisplayPrecision, "DisplayPrecision", EqvDisplayPrecision8Bit, EqvDisplayPrecision8Bit, QV_RANGE(0, 1), QV_GET) \
    X(bool, ShowAfterScan, "ShowAfterScan", false, false, QV_ANY, QV_GET) \
    X(bool, AutoUSMActivation, "AutoUSMActivation", true, true, QV_ANY, QV_GET) \
    X(bool, AuxiliaryPreviewFlag, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, ThreeLineScan, "ThreeLineScan", false, false, QV_ANY, QV_GET) \
    X(int, FilterToolbarGraphicsItemSize, "FilterToolbarGraphicsItemSize", 0, 0, QV_RANGE(0, 2), QV_GET) \
    X(bool, FilterToolbarTextVisibility, "FilterToolbarTextVisibility", false, true, QV_ANY, QV_GET) \
    X(bool, JobManagerQuadraticThumbnails, "JobManagerQuadraticThumbnails", true, true, QV_ANY, QV_GET) \
    X(bool, OstrelModeUI, "OstrelModeUI", false, false, QV_ANY, QV_GET) \
    X(QString, PhononFinalSound, "PhononFinalSound", QString(""), QV_KEEP, QV_ANY, QV_GET) \
    X(quint32, QLR_MarkColor, "QLR_MarkColor", 0xFF00FFFFu, QV_KEEP, QV_ANY, QV_GET) \
    X(QString, CurrentPersistentDialogPreset, "General_CurrentPersistentDialogPreset", QString(), QString(), QV_ANY, QV_GET) \
    X(QStringList, OrderedSessions, "OrderedSessions", QStringList(), QV_KEEP, QV_ANY, QV_GET)

// In this group the reset brings back exactly the first values. Only the first three rows are
// saved. IT8UseFindFrameSaved has no key in spite of its name: it lives in memory and is true
// again after each start, whatever IT8UseFindFrame was saved as. The calibration mode and the zoom
// resolution likewise begin at zero in every session.
#define QV_OPTIONS_IT8(X) \
    X(bool, IT8UseCustomName, "IT8UseCustomName", false, false, QV_ANY, QV_GET) \
    X(bool, LogIT8, "LogIT8", false, false, QV_ANY, QV_GET) \
    X(bool, IT8UseFindFrame, "IT8UseFindFrame", true, true, QV_ANY, QV_GET) \
    X(bool, IT8UseFindFrameSaved, QV_NOKEY, true, true, QV_ANY, QV_GET) \
    X(int, IT8CalibrationMode, QV_NOKEY, 0, 0, QV_ANY, QV_GET) \
    X(double, IT8MinimumCalibrationZoomScanResolution, QV_NOKEY, 0.0, 0.0, QV_ANY, QV_GET)

// The inset is written as double(0.1f), which is slightly more than 0.1 (about 0.1000000015), so
// an exact comparison with 0.1 fails; both columns have to keep the same form. The two midtone
// ranges mirror each other, -69 to 30 towards light and -30 to 69 towards shadow, and their keys
// say "Factor" where the fields say "Extend". The reset of AutoThresholdBlack depends on the
// vendor: 0.02 for vendor 61, otherwise 0.0. Rows with QV_OWN can answer something other than the
// stored value, so code that saves them needs getStored<Name>().
#define QV_OPTIONS_AUTOMATICS(X) \
    X(bool, AutoFrameADF, "AutoFrameADF", false, false, QV_ANY, QV_GET) \
    X(bool, ScanFrameLimitation, "ScanFrameLimitation", false, false, QV_ANY, QV_GET) \
    X(double, AutoFrameInset, "AutoFrameInset", double(0.1f), double(0.1f), QV_RANGE(0.0, 0.8), QV_OWN) \
    X(bool, AutoFrameInsetIsActive, "AutoFrameInsetIsActive", true, true, QV_ANY, QV_GET) \
    X(bool, VisualiseAutoFrameInset, "VisualiseAutoFrameInset", false, false, QV_ANY, QV_GET) \
    X(double, AutoToleranceHighlight, "AutoToleranceHighlight", 0.00016, 0.00016, QV_RANGE(0.0, 0.001), QV_GET) \
    X(float, AutoTargetBlack, "AutoTargetBlack", 0.02f, 0.02f, QV_RANGE(0, 1), QV_GET) \
    X(float, AutoTargetWhite, "AutoTargetWhite", 0.98f, 0.98f, QV_RANGE(0, 1), QV_GET) \
    X(float, AutoRangeBlack, "AutoRangeBlack", 0.0f, 0.0f, QV_RANGE(0, 1), QV_GET) \
    X(float, AutoRangeWhite, "AutoRangeWhite", 1.0f, 1.0f, QV_RANGE(0, 1), QV_GET) \
    X(float, AutoThresholdBlack, "AutoThresholdBlack", 0.0f, (vendor() == 61 ? 0.02f : 0.0f), QV_RANGE(0, 1), QV_GET) \
    X(float, AutoThresholdWhite, "AutoThresholdWhite", 0.02f, 0.02f, QV_RANGE(0, 1), QV_GET) \
    X(bool, AutoThresholdBlackUseLevels, "AutoThresholdBlackUseLevels", false, false, QV_ANY, QV_GET) \
    X(bool, AutoThresholdWhiteUseLevels, "AutoThresholdWhiteUseLevels", false, false, QV_ANY, QV_GET) \
    X(bool, AutoUseAutoContrastRefl, "AutoUseAutoContrastRefl", false, false, QV_ANY, QV_GET) \
    X(bool, AutoUseAutoContrastTran, "AutoUseAutoContrastTran", false, false, QV_ANY, QV_GET) \
    X(bool, AutoUseAutoContrastFile, "AutoUseAutoContrastFile", false, false, QV_ANY, QV_GET) \
    X(float, AutoColorCastRemoval, "AutoColorCastRemoval", 1.0f, 1.0f, QV_RANGE(0, 1), QV_GET) \
    X(bool, AutoColorCastRemovalIsActive, "AutoColorCastRemovalIsActive", true, true, QV_ANY, QV_GET) \
    X(float, AutoMidtoneExtendToLight, "AutoMidtoneFactorToLight", 0.0f, 0.0f, QV_RANGE(-69, 30), QV_OWN) \
    X(float, AutoMidtoneExtendToShadow, "AutoMidtoneFactorToShadow", 0.0f, 0.0f, QV_RANGE(-30, 69), QV_OWN) \
    X(bool, MidPipUseFixedDestination, "MidPipUseFixedDestination", false, false, QV_ANY, QV_GET) \
    X(float, MidPipFixedDestination, "MidPipFixedDestination", 0.5f, 0.5f, QV_RANGE(0, 1), QV_GET) \
    X(int, DefaultAutomaticsType, "General_DefaultImageAutomaticsType", EqvActionGradAuto_none, EqvActionGradAuto_none, QV_RANGE(0, 18), QV_GET) \
    X(bool, WantAutomaticColorbalance, "WantAutomaticColorbalance", false, false, QV_ANY, QV_GET) \
    X(bool, WantFilterGradMZWR, "WantFilterGradMZWR", false, false, QV_ANY, QV_GET) \
    X(int, AutoFocusType, QV_NOKEY, EqvAutoFocusTypeNone, QV_KEEP, QV_RANGE(0, 2), QV_GET)

// Several resets here ask the scanner, so it must be known before the reset runs.
// MaximumHiResPrescanFactor starts at 1 and is reset to 1 for film scanners and 8 for others;
// until it is raised, setSACHighresPrescanFactor accepts nothing but 1. The reset of
// MaximumIQlrOffsetGlobal reads the option's own current value, so it must not be cleared
// beforehand. HolderFocusValue becomes 75.0 where the preset is supported, otherwise 0.0. The list
// of scanners in AutoStartOverviewPrescan may contain a comma only because it stands inside the
// call's parentheses.
#define QV_OPTIONS_PRESCAN(X) \
    X(bool, IsPrescanDraft, "IsPrescanDraft", true, true, QV_ANY, QV_GET) \
    X(bool, IsScanDraft, "IsScanDraft", false, false, QV_ANY, QV_GET) \
    X(int, MaximumHiResPrescanFactor, QV_NOKEY, 1, (isFilmScanner() ? 1 : 8), QV_ANY, QV_GET) \
    X(int, HiResPrescanFactor, "HiResPrescanFactor", 1, 1, QV_ANY, QV_OWN) \
    X(bool, HiResDataForHistograms, "HiResDataForHistograms", false, false, QV_ANY, QV_GET) \
    X(bool, DeepstackPreview, "DeepstackPreview", false, false, QV_ANY, QV_GET) \
    X(bool, WantIRWithPrescan100, "WantIRWithPrescan100", false, false, QV_ANY, QV_GET) \
    X(bool, CalibrationPrescanNeeded, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, LoadingFromFile, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, WantAutomaticPrescan100_PLIX, "WantAutomaticPrescan100_PLIX", false, false, QV_ANY, QV_GET) \
    X(bool, WantAutomaticPrescan100_USM, "WantAutomaticPrescan100_USM", false, false, QV_ANY, QV_GET) \
    X(bool, WantAutomaticPrescan100_DESCREEN, "WantAutomaticPrescan100_DESCREEN", false, false, QV_ANY, QV_GET) \
    X(bool, WantAutomaticPrescan100_IQLR, "WantAutomaticPrescan100_IQLR", false, false, QV_ANY, QV_GET) \
    X(bool, WantAutomaticPrescan100_QLR, "WantAutomaticPrescan100_QLR", false, false, QV_ANY, QV_GET) \
    X(bool, PrescanAllAdf, "PrescanAllAdf", false, false, QV_ANY, QV_GET) \
    X(int, MultiImageType, QV_NOKEY, EqvMultiImageTypeNone, QV_KEEP, QV_RANGE(0, 3), QV_GET) \
    X(int, FoundFramesOutset, "FoundFramesOutset", 0, 0, QV_RANGE(-30, 30), QV_GET) \
    X(double, FilmStripImageWidth, "FilmStripImageWidth", 0.0, 0.0, QV_ANY, QV_GET) \
    X(double, FilmStripGapWidth, "FilmStripGapWidth", 0.0, 0.0, QV_ANY, QV_GET) \
    X(bool, UseHolderFocusPreset, "UseHolderFocusPreset", false, isUseHolderFocusPresetSupported(), QV_ANY, QV_GET) \
    X(double, HolderFocusValue, QV_NOKEY, 0.0, (isUseHolderFocusPresetSupported() ? 75.0 : 0.0), QV_ANY, QV_GET) \
    X(bool, AutoLoadLastJob, "AutoLoadLastJob", false, false, QV_ANY, QV_GET) \
    X(bool, AutoSaveCurrentJob, "AutoSaveCurrentJob", true, true, QV_ANY, QV_GET) \
    X(bool, AutoStartOverviewPrescan, "AutoStartOverviewPrescan", true, !isScanner({0x2D0FA0, 0x2D1770}), QV_ANY, QV_GET) \
    X(bool, OriginalChanged, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, HasSpeedSelect, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, ScanModeSupportsIR, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, NoInfraredImage, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, MultiImageScanner, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, IncludeRoDiRU, "IncludeRoDiRU", true, true, QV_ANY, QV_GET) \
    X(bool, QuorraRAWAllowed, "QuorraRAWAllowed", true, true, QV_ANY, QV_GET) \
    X(bool, CutNumberAllowed, "CutNumberAllowed", false, false, QV_ANY, QV_GET) \
    X(bool, ShowWarningQuorraRAWSettings, "ShowWarningQuorraRAWSettings", true, true, QV_ANY, QV_GET) \
    X(int, MaximumIQlrOffsetGlobal, "iQLR_MaximumOffset", -1, effectiveIQlrOffset(mValues.MaximumIQlrOffsetGlobal), QV_RANGE(1, 70), QV_OWN) \
    X(int, MaximumIQlrOffsetCurrentSource, QV_NOKEY, -1, QV_KEEP, QV_RANGE(1, 70), QV_GET) \
    X(bool, HolderKindTwoScanner, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, BatchAmountLocked, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, ScannerSupportsIR, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, ScannerSupportsDeepstack, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET)

// Each true once the user has asked not to see that warning again.
#define QV_OPTIONS_NO_NAG(X) \
    X(bool, NoNagWarningInputCmsAE, "mNoNagWarningInputCmsAE", false, false, QV_ANY, QV_GET) \
    X(bool, NoNagWarningAEInputCms, "mNoNagWarningAEInputCms", false, false, QV_ANY, QV_GET) \
    X(bool, NoNagWarningAG, "mNoNagWarningAG", false, false, QV_ANY, QV_GET) \
    X(bool, NoNagWarningIqlr, "mNoNagWarningIqlr", false, false, QV_ANY, QV_GET) \
    X(bool, NoNagWarningImageAutomatics, "mNoNagWarningImageAutomatics", false, false, QV_ANY, QV_GET)

// The ranges depend on the scanner vendor (analogGainRange); the getters give effective values.
#define QV_OPTIONS_ANALOG_GAIN(X) \
    X(double, AGBrightnessAmp, "AGBrightnessAmp", 0.0, analogGainDefault(), QV_ANY, QV_OWN) \
    X(double, AGRedAmp, "AGRedAmp", 0.0, analogGainDefault(), QV_ANY, QV_OWN) \
    X(double, AGGreenAmp, "AGGreenAmp", 0.0, analogGainDefault(), QV_ANY, QV_OWN) \
    X(double, AGBlueAmp, "AGBlueAmp", 0.0, analogGainDefault(), QV_ANY, QV_OWN)

// The monitor match, the internal and the grey profile are reset by resetColourManagement.
#define QV_OPTIONS_CMS(X) \
    X(EqvCMSInputMatch, CMSInputMatch, "CMSInputMatch", EqvCMSInputMatch_none, EqvCMSInputMatch_none, QV_RANGE(0, 2), QV_GET) \
    X(EqvCMSMonitorMatch, CMSMonitorMatch, "CMSMonitorMatch", EqvCMSMonitorMatch_none, QV_KEEP, QV_RANGE(0, 1), QV_GET) \
    X(EqvCMSOutputMatch, CMSOutputMatch, "CMSOutputMatch", EqvCMSOutputMatch_none, EqvCMSOutputMatch_none, QV_RANGE(0, 2), QV_GET) \
    X(CqvProfileBase, CMSInputReflectiveProfile, "CMSInputReflectiveProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSInputTransmissiveProfile, "CMSInputTransmissiveProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSInputKodachromeProfile, "CMSInputKodachromeProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSInputFileProfile, "CMSInputFileProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSInputFileOwnProfile, "CMSInputFileOwnProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_OWN) \
    X(CqvProfileBase, CMSEmbeddedProfile, QV_NOKEY, CqvProfileBase(), QV_KEEP, QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSInternalProfile, "CMSInternalProfile", CqvProfileBase(), QV_KEEP, QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSGrayProfile, "CMSGrayProfile", CqvProfileBase(), QV_KEEP, QV_ANY, QV_GET) \
    X(CqvProfileBase, CMSOutputProfile, "CMSOutputProfile", CqvProfileBase(), CqvProfileBase(), QV_ANY, QV_GET) \
    X(EqvCMMIntent, CMSRenderingIntent, "CMSRenderingIntent", qvCMMIntent_Perceptual, qvCMMIntent_Perceptual, QV_RANGE(0, 3), QV_GET) \
    X(bool, CMSWantEmbedProfile, "CMSWantEmbedProfile", true, true, QV_ANY, QV_GET) \
    X(bool, CMSAuxiliaryFlag, QV_NOKEY, false, QV_KEEP, QV_ANY, QV_GET)

// The JPEG and JPEG 2000 save options, once as the general options (prefix empty) and once
// as the single-archive copies (prefix SAC, keys "SAC..."); the reset keeps both.
#define QV_OPTIONS_JPEG_ROWS(X, Prefix, KeyPrefix, Getter) \
    X(bool, Prefix##JPEG2000IsLossless, KeyPrefix "JPEG2000IsLossless", true, QV_KEEP, QV_ANY, Getter) \
    X(int, Prefix##JPEG2000LossyOption, KeyPrefix "JPEG2000LossyOption", 0, QV_KEEP, QV_RANGE(0, 2), Getter) \
    X(int, Prefix##JPEG2000LossyQuality, KeyPrefix "JPEG2000LossyQuality", 80, QV_KEEP, QV_RANGE(5, 100), Getter) \
    X(int, Prefix##JPEG2000LossyRatio, KeyPrefix "JPEG2000LossyRatio", 10, QV_KEEP, QV_RANGE(1, 1000), Getter) \
    X(int, Prefix##JPEG2000LossySize, KeyPrefix "JPEG2000LossySize", 3000, QV_KEEP, QV_RANGE(50, 100000), Getter) \
    X(int, Prefix##JPEGQuality, KeyPrefix "JPEGQuality", 80, QV_KEEP, QV_RANGE(0, 100), Getter) \
    X(int, Prefix##JPEGFormat, KeyPrefix "JPEGFormat", 0, QV_KEEP, QV_RANGE(0, 2), Getter)

// The general getters answer the single-archive copies while that mode is active.
#define QV_OPTIONS_JPEG(X) QV_OPTIONS_JPEG_ROWS(X, , "", QV_SAC)

// The single-archive command; the reset leaves all of it alone.
#define QV_OPTIONS_SAC(X) \
    X(bool, SACIsActive, "SACIsActive", false, QV_KEEP, QV_ANY, QV_OWN) \
    X(QString, SACName, "SACName", defaultSACName(), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, SACPath, "SACPath", defaultSACPath(), QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACImageFormat, "SACImageFormat", 21, QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACUnitResolution, "SACUnitResolution", 0, QV_KEEP, QV_ANY, QV_GET) \
    X(double, SACResValue, "SACResValue", 0.0, QV_KEEP, QV_ANY, QV_OWN) \
    X(double, SACScale, "SACScale", 1.0, QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACSizeConstraint, "SACOutputSizeConstraint", 0, QV_KEEP, QV_RANGE(0, 2), QV_GET) \
    X(double, SACSizeConstraintValue, "SACOutputSizeConstraintValue", 0.0, QV_KEEP, QV_ANY, QV_GET) \
    X(EqvUnitDimension, SACOutputSizeUnitDimension, "SACOutputSizeUnitDimension", EqvUnitDimension_Inch, QV_KEEP, QV_RANGE(0, 5), QV_GET) \
    QV_OPTIONS_JPEG_ROWS(X, SAC, "SAC", QV_GET) \
    X(EqvActionPosNeg, SACPosNegMode, "SACPosNegMode", EqvActionPosNeg_Positive, QV_KEEP, QV_RANGE(1, 3), QV_GET) \
    X(EqvActionCMode, SACActionCMode, "SACCMode", EqvActionCMode_RGB16HDR, QV_KEEP, QV_RANGE(1, 9), QV_GET) \
    X(bool, SACDeepstack, "SACDeepstack", false, QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACFFMode, "SACFFMode", 0, QV_KEEP, QV_ANY, QV_GET) \
    X(QString, SACFrameSetting, "SACFrameSetting", QString(), QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACHighresPrescanFactor, "SACHiResPrescanFactor", 1, QV_KEEP, QV_ANY, QV_GET) \
    X(QString, SACPassWord, "SACPassWord", QString(), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, SACPassWordConfirmed, QV_NOKEY, QString(), QV_KEEP, QV_ANY, QV_GET) \
    X(int, SACDataBaseDeleteDuration, "SACDataBaseDeleteDuration", 30, QV_KEEP, QV_RANGE(0, INT_MAX), QV_GET)

// All three are saved, and the reset leaves them alone. Both ends of the scroll speed, 0 and 100,
// are accepted, and it starts in the middle at 50. As in every table here, a backslash joins each
// row to the next before comments are removed, so a // comment at the end of a row would swallow
// all the rows after it. Notes on single rows therefore belong above the table, and the last row
// carries no backslash.
#define QV_OPTIONS_LIGHT_TABLE(X) \
    X(int, ZRXScrollSpeed, "ZRXScrollSpeed", 50, QV_KEEP, QV_RANGE(0, 100), QV_GET) \
    X(bool, ZRXWatchNewDeletedFiles, "ZRXWatchNewDeletedFiles", true, QV_KEEP, QV_ANY, QV_GET) \
    X(bool, ZRXWatchThirdPartyChangedFiles, "ZRXWatchThirdPartyChangedFiles", false, QV_KEEP, QV_ANY, QV_GET)

// The dialog's slotSetPrinterCalibration_ slots end in these six options. A reset empties the four
// texts, hides the status sheet and shows the explanation again, which is also how they start. The
// ink is saved under "PrinterCalibration_Inks", with an s that the field lacks; to align the two
// would lose the ink in settings saved before. The texts have no range, so an empty one is a
// normal value and means that nothing has been entered.
#define QV_OPTIONS_PRINTER_CALIBRATION(X) \
    X(QString, PrinterCalibration_Printer, "PrinterCalibration_Printer", QString(), QString(), QV_ANY, QV_GET) \
    X(QString, PrinterCalibration_Ink, "PrinterCalibration_Inks", QString(), QString(), QV_ANY, QV_GET) \
    X(QString, PrinterCalibration_Paper, "PrinterCalibration_Paper", QString(), QString(), QV_ANY, QV_GET) \
    X(QString, PrinterCalibration_Settings, "PrinterCalibration_Settings", QString(), QString(), QV_ANY, QV_GET) \
    X(bool, PrinterCalibration_PrintStatusSheet, "PrinterCalibration_PrintStatusSheet", false, false, QV_ANY, QV_GET) \
    X(bool, PrinterCalibration_ShowCMSExplanation, "PrinterCalibration_ShowCMSExplanation", true, true, QV_ANY, QV_GET)

// What a new negative-conversion filter starts with.
#define QV_OPTIONS_FILM_DEFAULTS(X) \
    X(QString, DefaultFilmVendor, QV_NOKEY, QString("Other"), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, DefaultFilmBrand, QV_NOKEY, QString("Other"), QV_KEEP, QV_ANY, QV_GET) \
    X(QString, DefaultFilmType, QV_NOKEY, QString("<Standard>"), QV_KEEP, QV_ANY, QV_GET)

// Every table set only by the first initialisation, colour management first as that
// initialisation requires.
#define QV_OPTIONS_FIRST_INIT(X) \
    QV_OPTIONS_CMS(X) \
    QV_OPTIONS_SOURCE(X) \
    QV_OPTIONS_DISPLAY(X) \
    QV_OPTIONS_IT8(X) \
    QV_OPTIONS_AUTOMATICS(X) \
    QV_OPTIONS_PRESCAN(X) \
    QV_OPTIONS_NO_NAG(X) \
    QV_OPTIONS_ANALOG_GAIN(X) \
    QV_OPTIONS_JPEG(X) \
    QV_OPTIONS_SAC(X) \
    QV_OPTIONS_LIGHT_TABLE(X) \
    QV_OPTIONS_PRINTER_CALIBRATION(X) \
    QV_OPTIONS_FILM_DEFAULTS(X)

// The full list, for code that needs every option once, such as the declaration of the fields. A
// new table gets its fields only after it is added to one of the two lists above, and it must not
// be in both, or its options would be declared twice. The order counts where rows are evaluated in
// turn: the rows set by each call come first, then colour management, then the rest. An expression
// that reads another option sees its new value only if that option's row stands earlier.
#define QV_OPTIONS_ALL(X) \
    QV_OPTIONS_PER_CALL(X) \
    QV_OPTIONS_FIRST_INIT(X)

// clang-format on
