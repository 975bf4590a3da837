/*
 * Supplies two X-macro lists whose rows each become one member function of CqvFilterOptions once
 * qvFilterOptionsSetters.cpp expands them with its own definition of X. A row generates only the
 * function body, so the setter still has to be declared in the class, and the option has to be a
 * field of mValues. Checked rows also need a range constant of that name. The store flag decides
 * whether an equal value is skipped, and the notification is pasted behind the store, so it can
 * read the new value from mValues.
 */
#pragma once

// The setters of CqvFilterOptions that follow one rule each, as tables. Everything else about
// an option (its field, type and accepted range) comes from its row in
// qvFilterOptionsTables.h; the setters are generated in qvFilterOptionsSetters.cpp.
//
// Checked setters: a value outside the option's accepted range (a NaN is outside every range)
// is replaced by the fallback, which is stored, the message is logged and the notification
// runs. A valid value is stored always (QV_STORE_ALWAYS) or only when it differs
// (QV_STORE_ON_CHANGE); the notification runs after each store.
//
//     X(setter, argument type, option, fallback, store, notification, message)
//
// Plain setters set<option>: no range, stored always or on change, then the notification.
//
//     X(option, argument type, store, notification)
//
// A notification is a statement (empty for none); the stored value is mValues.<option>.

#define QV_STORE_ALWAYS false
// Exact equality decides what counts as a change. With Gamma at 2.2, setGamma(2.2) stores nothing
// and emits nothing. A rejected value skips this test: setGamma with a NaN writes 2.2 again and
// emits both signals. AutoFrameInset falls back to double(0.1f), about 0.1000000015, so a later
// setAutoFrameInset(0.1) differs from it and counts as a change if the range accepts it. Keep //
// comments out of the rows below, because the backslash at the line end would pull the following
// rows into the comment.
#define QV_STORE_ON_CHANGE true

// clang-format off
#define QV_CHECKED_SETTERS(X) \
    X(setScanMode, int, ScanMode, EqvActionOriginal_none, QV_STORE_ON_CHANGE, announceInputMatch();, \
      "CqvFilterOptions::setScanMode() has been called with a non-valid parameter. ScanMode will be reset to EqvActionOriginal_none.") \
    X(setOriginalScanMode, int, OriginalScanMode, EqvActionOriginal_reflective, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setOriginalScanMode() has been called with a non-valid parameter. OriginalScanMode will be reset to EqvActionOriginal_reflective.") \
    X(setPosNegMode, int, PosNegMode, EqvActionPosNeg_Positive, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setPosNegMode() has been called with a non-valid parameter. PosNegMode will be reset to EqvActionPosNeg_Positive.") \
    X(setUnitDimension, int, UnitDimension, EqvUnitDimension_Inch, QV_STORE_ON_CHANGE, \
      emit signalUnitDimensionChanged(mValues.UnitDimension);, \
      "CqvFilterOptions::setUnitDimension has been called with a non-valid parameter. UnitDimension will be reset.") \
    X(setGamma, double, Gamma, 2.2, QV_STORE_ON_CHANGE, \
      emit signalGammaChanged(mValues.Gamma); emit signalUpdateAllThumbnails();, \
      "CqvFilterOptions::setGamma() has been called with a non-valid parameter. Gamma will be reset to default value 2.2.") \
    X(setDefaultGammaIn, double, DefaultGammaIn, 2.2, QV_STORE_ON_CHANGE, \
      emit signalDefaultGammaInChanged(mValues.DefaultGammaIn);, \
      "CqvFilterOptions::setDefaultGammaIn() has been called with a non-valid parameter. DefaultGammaIn will be reset to 2.2.") \
    X(setDensitometerRadius, int, DensitometerRadius, 2, QV_STORE_ON_CHANGE, \
      emit signalDensitometerRadiusChanged(mValues.DensitometerRadius);, \
      "CqvFilterOptions::setDensitometerRadius() has been called with a non-valid parameter. DensitometerRadius will be reset to 2.") \
    X(setDisplayPrecision, int, DisplayPrecision, EqvDisplayPrecision8Bit, QV_STORE_ON_CHANGE, \
      emit signalDisplayPrecisionChanged(mValues.DisplayPrecision);, \
      "CqvFilterOptions::setDisplayPrecision() has been called with a non-valid parameter. DisplayPrecision will be reset to EqvDisplayPrecision8Bit.") \
    X(setDockWidgetAnimationDuration, unsigned int, DockWidgetAnimationDuration, 700, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setDockWidgetAnimationDuration(): has been called with a non-valid parameter. DockWidgetAnimationDuration will be reset to 700.") \
    X(setLauncherKind, int, LauncherKind, EqvLauncherNone, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setLauncherKind() has been called with a non-valid parameter. LauncherKind will be reset to EqvLauncherNone.") \
    X(setLauncherImageCount, int, LauncherImageCount, 0, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setLauncherImageCount() has been called with a non-valid parameter. LauncherImageCount will be reset to 0.") \
    X(setMultiImageType, int, MultiImageType, EqvMultiImageTypeNone, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setMultiImageType() has been called with a non-valid parameter. MultiImageType will be reset to EqvMultiImageTypeNone.") \
    X(setAutoFocusType, int, AutoFocusType, EqvAutoFocusTypeNone, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setAutoFocusType() has been called with a non-valid parameter. AutoFocusType will be reset to EqvAutoFocusTypeNone.") \
    X(setVendorAndScannerID, int, VendorAndScannerID, 0, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setVendorAndScannerID() has been called with a non-valid parameter. VendorAndScannerID will be reset to EqvScanner_unknown.") \
    X(setVendorAndScannerID_Import, int, VendorAndScannerID_Import, 0, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setVendorAndScannerID_Import() has been called with a non-valid parameter. VendorAndScannerID_Import will be reset to EqvScanner_unknown.") \
    X(setBatchAmount, int, NumberBatchScans, 1, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setBatchAmount: has been called with a non-valid parameter. CurrentBatchAmount will be reset to 1.") \
    X(setAutoTargetBlack, float, AutoTargetBlack, 0.02f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoTargetBlack() has been called with a non-valid parameter. AutoTargetBlack will be reset to 0.02.") \
    X(setAutoTargetWhite, float, AutoTargetWhite, 0.98f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoTargetWhite() has been called with a non-valid parameter. AutoTargetWhite will be reset to 0.98.") \
    X(setAutoRangeBlack, float, AutoRangeBlack, 0.0f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoRangeBlack() has been called with a non-valid parameter. AutoTargetBlack will be reset to 0.00.") \
    X(setAutoRangeWhite, float, AutoRangeWhite, 1.0f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoRangeWhite() has been called with a non-valid parameter. AutoTargetWhite will be reset to 1.0.") \
    X(setAutoThresholdBlack, float, AutoThresholdBlack, 0.0f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoThresholdBlack() has been called with a non-valid parameter. AutoThresholdBlack will be reset to default") \
    X(setAutoThresholdWhite, float, AutoThresholdWhite, 0.02f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setAutoThresholdWhite() has been called with a non-valid parameter. AutoThresholdWhite will be reset to default") \
    X(setAutoColorCastRemoval, float, AutoColorCastRemoval, 1.0f, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setAutoColorCastRemoval() has been called with a non-valid parameter. AutoColorCastRemoval will be reset to 1.0.") \
    X(setAutoMidtoneExtendToLight, float, AutoMidtoneExtendToLight, 0.0f, QV_STORE_ON_CHANGE, \
      emit signalAutoMidtoneFactorChanged();, \
      "CqvFilterOptions::setAutoMidtoneExtendToLight() has been called with a non-valid parameter. AutoMidtoneExtendToLight will be reset to 0.0.") \
    X(setAutoMidtoneExtendToShadow, float, AutoMidtoneExtendToShadow, 0.0f, QV_STORE_ON_CHANGE, \
      emit signalAutoMidtoneFactorChanged();, \
      "CqvFilterOptions::setAutoMidtoneExtendToShadow() has been called with a non-valid parameter. AutoMidtoneExtendToShadow will be reset to 0.0.") \
    X(setAutoFrameInset, double, AutoFrameInset, double(0.1f), QV_STORE_ON_CHANGE, \
      emit signalAutoFrameInsetChanged();, \
      "CqvFilterOptions::setAutoFrameInset() has been called with a non-valid parameter. AutoFrameInset will be reset to 0.1.") \
    X(setMidPipFixedDestination, float, MidPipFixedDestination, 0.5f, QV_STORE_ON_CHANGE, , \
      "CqvFilterOptions::setMidPipFixedDestination() has been called with a non-valid parameter. MidPipFixedDestination will be reset to 0.5.") \
    X(setDefaultAutomaticsType, int, DefaultAutomaticsType, EqvActionGradAuto_none, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setDefaultAutomaticsType() has been called with a non-valid parameter. DefaultAutomaticsType will be reset to EqvActionGradAuto_none.") \
    X(setFFOutset, int, FoundFramesOutset, 0, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setFFOutset() has been called with a non-valid parameter. FindFramesOutset will be reset to 0.") \
    X(setJPEGQualityWithChecks, int, JPEGQuality, 80, QV_STORE_ALWAYS, , \
      "CqvFilterOptions::setJPEGQualityWithChecks() was called with a non-valid parameter; member has been reset to 80")

// The setter name is pasted from the option name here, whereas a checked row names its setter
// freely, as setBatchAmount does for NumberBatchScans. A row without a notification still needs
// its last comma, which passes an empty argument. A notification may hold several statements, but
// a comma outside parentheses would split it into two arguments. An always-store row with a signal
// emits on each call, even for an equal value, so a listener that calls the same setter directly
// would recurse; an on-change row stops at the second call.
#define QV_PLAIN_SETTERS(X) \
    X(AutoFrameADF, bool, QV_STORE_ON_CHANGE, ) \
    X(LoadingFromFile, bool, QV_STORE_ON_CHANGE, ) \
    X(NoInfraredImage, bool, QV_STORE_ON_CHANGE, ) \
    X(ScanFrameLimitation, bool, QV_STORE_ON_CHANGE, ) \
    X(AutoThresholdBlackUseLevels, bool, QV_STORE_ON_CHANGE, ) \
    X(AutoThresholdWhiteUseLevels, bool, QV_STORE_ON_CHANGE, ) \
    X(IsColorModelCMY, bool, QV_STORE_ON_CHANGE, ) \
    X(IT8UseCustomName, bool, QV_STORE_ON_CHANGE, ) \
    X(IT8UseFindFrame, bool, QV_STORE_ON_CHANGE, ) \
    X(ShowAfterScan, bool, QV_STORE_ON_CHANGE, ) \
    X(DeepstackPreview, bool, QV_STORE_ON_CHANGE, ) \
    X(WantFilterGradMZWR, bool, QV_STORE_ON_CHANGE, ) \
    X(CMSWantEmbedProfile, bool, QV_STORE_ON_CHANGE, ) \
    X(AutoFrameInsetIsActive, bool, QV_STORE_ON_CHANGE, emit signalAutoFrameInsetIsActiveChanged();) \
    X(VisualiseAutoFrameInset, bool, QV_STORE_ALWAYS, emit signalAutoFrameInsetChanged();) \
    X(MidPipUseFixedDestination, bool, QV_STORE_ON_CHANGE, \
      emit signalMidPipUseFixedDestinationChanged(mValues.MidPipUseFixedDestination);) \
    X(IsPrescanDraft, bool, QV_STORE_ON_CHANGE, emit signalIsPrescanDraftChanged(mValues.IsPrescanDraft);) \
    X(IsScanDraft, bool, QV_STORE_ON_CHANGE, emit signalIsScanDraftChanged(mValues.IsScanDraft);) \
    X(ZRXWatchNewDeletedFiles, bool, QV_STORE_ALWAYS, \
      emit signalZRXWatchNewDeletedFilesChanged(mValues.ZRXWatchNewDeletedFiles);) \
    X(ZRXWatchThirdPartyChangedFiles, bool, QV_STORE_ALWAYS, \
      emit signalZRXWatchThirdPartyFilesChanged(mValues.ZRXWatchThirdPartyChangedFiles);) \
    X(AutoColorCastRemovalIsActive, bool, QV_STORE_ALWAYS, ) \
    X(AutoLoadLastJob, bool, QV_STORE_ALWAYS, ) \
    X(AutoSaveCurrentJob, bool, QV_STORE_ALWAYS, ) \
    X(AutoStartOverviewPrescan, bool, QV_STORE_ALWAYS, ) \
    X(WantAutomaticColorbalance, bool, QV_STORE_ALWAYS, ) \
    X(AutoUSMActivation, bool, QV_STORE_ALWAYS, ) \
    X(HiResDataForHistograms, bool, QV_STORE_ALWAYS, ) \
    X(PrescanAllAdf, bool, QV_STORE_ALWAYS, ) \
    X(ThreeLineScan, bool, QV_STORE_ALWAYS, ) \
    X(UseHolderFocusPreset, bool, QV_STORE_ALWAYS, ) \
    X(IsValidFileName, bool, QV_STORE_ALWAYS, ) \
    X(JPEG2000IsLossless, bool, QV_STORE_ALWAYS, ) \
    X(ShowWarningQuorraRAWSettings, bool, QV_STORE_ALWAYS, ) \
    X(FilterToolbarTextVisibility, bool, QV_STORE_ALWAYS, ) \
    X(WantIRWithPrescan100, bool, QV_STORE_ALWAYS, ) \
    X(NoNagWarningInputCmsAE, bool, QV_STORE_ALWAYS, ) \
    X(NoNagWarningAEInputCms, bool, QV_STORE_ALWAYS, ) \
    X(NoNagWarningAG, bool, QV_STORE_ALWAYS, ) \
    X(NoNagWarningIqlr, bool, QV_STORE_ALWAYS, ) \
    X(NoNagWarningImageAutomatics, bool, QV_STORE_ALWAYS, ) \
    X(LogIT8, bool, QV_STORE_ALWAYS, ) \
    X(AppName, const QString&, QV_STORE_ALWAYS, ) \
    X(LastOpenDirectory, const QString&, QV_STORE_ALWAYS, ) \
    X(PhononFinalSound, const QString&, QV_STORE_ALWAYS, ) \
    X(DefaultFilmVendor, const QString&, QV_STORE_ALWAYS, ) \
    X(DefaultFilmBrand, const QString&, QV_STORE_ALWAYS, ) \
    X(DefaultFilmType, const QString&, QV_STORE_ALWAYS, ) \
    X(DefaultSetting, const QString&, QV_STORE_ON_CHANGE, ) \
    X(QLR_MarkColor, const quint32&, QV_STORE_ALWAYS, ) \
    X(OrderedSessions, const QStringList&, QV_STORE_ALWAYS, ) \
    X(IncludeRoDiRU, bool, QV_STORE_ALWAYS, ) \
    X(CutNumberAllowed, bool, QV_STORE_ON_CHANGE, ) \
    X(JobManagerQuadraticThumbnails, bool, QV_STORE_ALWAYS, \
      emit signalJobManagerQuadraticThumbnailsChanged(mValues.JobManagerQuadraticThumbnails);) \
    X(QuorraRAWAllowed, bool, QV_STORE_ON_CHANGE, emit signalQuorraRAWAllowedChanged();) \
    X(OstrelModeUI, bool, QV_STORE_ALWAYS, emit signalOstrelModeUIChanged();) \
    X(PrinterCalibration_Printer, const QString&, QV_STORE_ALWAYS, ) \
    X(PrinterCalibration_Ink, const QString&, QV_STORE_ALWAYS, ) \
    X(PrinterCalibration_Paper, const QString&, QV_STORE_ALWAYS, ) \
    X(PrinterCalibration_Settings, const QString&, QV_STORE_ALWAYS, ) \
    X(PrinterCalibration_PrintStatusSheet, bool, QV_STORE_ALWAYS, ) \
    X(PrinterCalibration_ShowCMSExplanation, bool, QV_STORE_ALWAYS, ) \
    X(HasSpeedSelect, bool, QV_STORE_ALWAYS, ) \
    X(ScanModeSupportsIR, bool, QV_STORE_ALWAYS, ) \
    X(MultiImageScanner, bool, QV_STORE_ALWAYS, ) \
    X(HolderKindTwoScanner, bool, QV_STORE_ALWAYS, ) \
    X(BatchAmountLocked, bool, QV_STORE_ALWAYS, ) \
    X(ScannerSupportsIR, bool, QV_STORE_ALWAYS, ) \
    X(ScannerSupportsDeepstack, bool, QV_STORE_ALWAYS, ) \
    X(OriginalChanged, bool, QV_STORE_ALWAYS, ) \
    X(AuxiliaryPreviewFlag, bool, QV_STORE_ALWAYS, ) \
    X(CMSAuxiliaryFlag, bool, QV_STORE_ALWAYS, ) \
    X(FilmStripNumber, int, QV_STORE_ALWAYS, ) \
    X(ProcessFrameCount, int, QV_STORE_ALWAYS, ) \
    X(CalibrationPrescanNeeded, bool, QV_STORE_ALWAYS, ) \
    X(CurrentImageIndex, int, QV_STORE_ALWAYS, ) \
    X(ScanParameterTag, int, QV_STORE_ALWAYS, ) \
    X(HandOffHeaderValue, int, QV_STORE_ALWAYS, ) \
    X(PreviewStateByte, quint8, QV_STORE_ALWAYS, ) \
    X(OffsetReferenceResolution, int, QV_STORE_ALWAYS, ) \
    X(MaxScanResolution, int, QV_STORE_ALWAYS, ) \
    X(MaximumHiResPrescanFactor, int, QV_STORE_ALWAYS, ) \
    X(HolderFocusValue, double, QV_STORE_ALWAYS, )
// clang-format on
