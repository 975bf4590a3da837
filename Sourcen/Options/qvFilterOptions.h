#pragma once

#include "Base/qvActionModes.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSCCPreset.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Colour/qvProfileBase.h"
#include "Colour/qvProfileICM2.h"
#include "Image/qvColorMode.h"
#include "Options/qvDockWidgetStates.h"
#include "Options/qvFilterOptionsSetterTable.h"
#include "Options/qvFilterOptionsTables.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class CqvBitmapBase;
class CqvRenderCMS;
class QImage;
// The options only pass the parameters of a processing run on (signalProcessParamsReady).
struct SqvProcessParameters;
Q_DECLARE_OPAQUE_POINTER(SqvProcessParameters*)
template<class T, int N, int Max>
class CqvPixelT;

// The stored value of every option, one field per table row (qvFilterOptionsTables.h),
// zero-initialised like the one instance's storage.
#define QV_OPTION_FIELD(Type, Name, Key, First, Reset, Range, Getter) Type Name {};
struct SqvFilterOptionValues
{
    QV_OPTIONS_ALL(QV_OPTION_FIELD)
};
#undef QV_OPTION_FIELD

// The global options of the scanning program: every user option that is not stored with a
// frame or a preset, and the values that other subsystems share through it. One instance,
// reached through CqvSingleton<CqvFilterOptions>::instance(), living on the main thread.
class CqvFilterOptions : public QObject, public CqvSingleton<CqvFilterOptions>
{
    Q_OBJECT
    friend class CqvSingleton<CqvFilterOptions>;

public:
    ~CqvFilterOptions() override;

    // Sets the per-call options; the first call also sets every other option to its first
    // value and marks the object initialised.
    void initDefaults();
    // Back to the defaults: run at the start of every full load of the options.
    void resetToDefaults();
    bool isInitialised() const { return mInitialised; }

    // One entry per option row, in table order (persistence walks it).
    static const std::vector<SqvOptionInfo>& optionTable();

// Getters of the stored options, generated from the tables.
// clang-format off
#define QV_GET(Type, Name) QvOptionGetT<Type> get##Name() const { return mValues.Name; }
#define QV_OWN(Type, Name) QvOptionGetT<Type> getStored##Name() const { return mValues.Name; }
#define QV_SAC(Type, Name) QV_OWN(Type, Name) \
    Type get##Name() const { return isSACModeActive() ? mValues.SAC##Name : mValues.Name; }
#define QV_SHARED(Type, Name) \
    QvOptionGetT<Type> get##Name() const { std::lock_guard<std::mutex> lock(mSharedMutex); return mValues.Name; }
#define QV_OPTION_GETTER(Type, Name, Key, First, Reset, Range, Getter) Getter(Type, Name)
    QV_OPTIONS_ALL(QV_OPTION_GETTER)
#undef QV_OPTION_GETTER
#undef QV_SHARED
#undef QV_SAC
#undef QV_OWN
#undef QV_GET
    // clang-format on

    // Members that are not plain options.
    const CqvProfileBase& getStandardWorkingProfile() const
    {
        return mStandardWorkingProfile;
    }
    const CqvProfileICM2& getLabProfile() const
    {
        return mLabProfile;
    }
    CqvParameterSet& getPresetSet(EqvOptionsPresetSet which)
    {
        return mPresetSets[which];
    }
    const CqvParameterSet& getPresetSet(EqvOptionsPresetSet which) const
    {
        return mPresetSets[which];
    }
    QList<SqvSCCPreset>& getSCCPresets()
    {
        return mSCCPresets;
    }
    std::vector<qint32>& getIntegerList()
    {
        return mIntegerList;
    }
    const QString& getIT8LogDirectory() const
    {
        return mIT8LogDirectory;
    }
    const QString& getInputPath() const
    {
        return mInputPath;
    }

    bool isSACModeActive() const
    {
        return mValues.SACIsActive;
    }
    // The general factor, or the single-archive one while that mode is active.
    int getHiResPrescanFactor() const;

    // Scanner capabilities the options pages ask for.
    // The scanner can feed several originals (document feeder or multi-image holder).
    bool getHasMultipleOriginals() const { return mValues.MultiImageScanner; }
    // The batch amount applies to the two scanners with a strip feeder.
    bool getBatchAmountApplies() const { return isScanner({1707936, 1708936}); }
    // The current original allows multiple-exposure scans.
    bool getDeepstackAvailable() const { return mValues.ScannerSupportsDeepstack; }

    // Mode predicates.
    bool isPositiveMode() const
    {
        return getPosNegMode() == EqvActionPosNeg_Positive;
    }
    bool isKodachromeMode() const
    {
        return getPosNegMode() == EqvActionPosNeg_Kodachrome;
    }
    bool isNegativeMode() const
    {
        return getPosNegMode() == EqvActionPosNeg_Negative;
    }
    bool isFileScanMode() const
    {
        return mValues.ScanMode == EqvActionOriginal_file;
    }
    bool isTransparencyScanMode() const
    {
        return isTransparencyScanMode(mValues.ScanMode);
    }
    static bool isTransparencyScanMode(int scanMode);
    bool isAutoScanLaunch() const
    {
        return mValues.LauncherKind == EqvLauncherAutoScan;
    }
    // The number of images of the current final-scan run; the sharpening presets read it.
    int getRunImageCount() const
    {
        return mValues.ProcessFrameCount;
    }
    void setRunImageCount(int count)
    {
        setProcessFrameCount(count);
    }
    bool isNotAutoScanLaunch() const
    {
        return !isAutoScanLaunch();
    }
    bool isHttpDisabled() const
    {
        return mValues.HttpDisabled;
    }
    bool isFilmScanner() const;
    // ---- what the scanning window asks of the scanner and the start (qvFilterOptionsQueries.cpp) ----
    // The scanner offers eject or load of a film or slide feeder, or a multi-image type; the
    // preview manager sets it from the overview-scan record.
    bool hasMultiImageSource() const
    {
        return getMultiImageScanner();
    }
    // The number of frames of the current processing run (0 or 1 between runs).
    int getFramesInRun() const
    {
        return getRunImageCount();
    }
    // Not after a TWAIN start; not for the three magazine film scanners without a multi-image type.
    bool isBatchScanAvailable() const;
    // Not after a TWAIN start; on a multi-image source only without a multi-image type and for
    // none of the three magazine film scanners.
    bool isFrameDuplicationAvailable() const;
    // Every flatbed scanner and six film scanners.
    bool isAdvancedIT8Available() const;
    // Not for the image-file original and not on a film scanner.
    bool isPrinterCalibrationAvailable() const;
    // Always with image files; with a scanner when the colour server's filter-settings folder exists.
    bool isHotFolderExportAvailable() const;
    bool isSACHDRColorMode() const;
    int getSACBitsPerChannel() const;
    int getSACChannelCount() const;
    int getEffectiveScanMode() const
    {
        return mValues.ScanMode;
    }
    bool hasCurrentPersistentDialogPreset() const
    {
        return !mValues.CurrentPersistentDialogPreset.isEmpty();
    }
    bool isUseHolderFocusPresetSupported() const;
    bool isIT8SpecialScanner() const;
    bool isFrameToolAvailable() const;
    bool isFrameMenuAvailable() const;
    bool isFullColorManagement() const;

    // Analog gain: in negative mode the vendor's neutral value, else the stored value.
    double getAGBrightnessAmp() const;
    double getAGRedAmp() const;
    double getAGGreenAmp() const;
    double getAGBlueAmp() const;
    double getAGVendorDefault() const;
    double getAGVendorMaximum() const;
    double getAGVendorMinimum() const;
    bool isAnalogGainDefault() const;

    // Automatics.
    double getAutoFrameInset() const;
    bool getAutoUseAutoContrast() const;
    // The midtone factors as the automatics use them (-3..3 for the stored range).
    float getAutoMidtoneExtendToLight() const;
    float getAutoMidtoneExtendToShadow() const;
    // (automatics kind, variant) of DefaultAutomaticsType.
    std::pair<int, int> getDefaultAutomatics() const;
    // ("PerformedAutoPip", "Motive") of an image-automatics type; types without a pair of
    // their own (3, 4, 17, unknown) give the plain automatic (0, 1).
    static std::pair<int, int> automaticsForType(int type);
    // By the filter's four-character type code, big-endian ("usm0" is 0x75736d30).
    bool getWantAutomaticPrescan100(quint32 filterTypeId) const;

    // Colour management.
    const CqvProfileBase& getCMSInputProfile() const;
    const CqvProfileBase& getCMSInputProfileForScanMode() const;
    QString getCMSProfileToEmbedPath(
        EqvColorMode colorMode, int bitsPerChannel, bool rir, bool useOutput) const;
    // The description of the profile to embed for the front frame, or the translated "<None>".
    QString getCMSProfileToEmbed() const;
    // The description of the embedded profile of the current image file.
    QString getCMSEmbeddedProfileName() const;
    bool isEmbeddedProfileCurrentInput() const;
    static bool fileExists(const QString& path);
    void announceInputMatch();
    // The profile that the preview's colours are in, which the monitor transform starts from:
    // the internal profile once input matching took them there (a negative's always are);
    // for an image file without input matching its own input profile, whose numbers the
    // picture keeps (and which a written file is tagged with).
    CqvProfileBase getCMSDisplaySourceProfile() const;
    // A picture that brings no profile of its own is taken to be in this one: the standard RGB
    // input profile ("sRGB IEC61966-2.1" unless the user chose another), else sRGB.
    // (The user's own file input profile comes first, when it is an RGB profile that exists.)
    static CqvProfileBase getDefaultInputProfile();
    // The file input profile the user chose (a calibration's or the preferences'), by value:
    // the image readers ask for it from their threads.
    CqvProfileBase getCMSInputFileOwnProfile() const
    {
        std::lock_guard<std::mutex> lock(mSharedMutex);
        return mValues.CMSInputFileOwnProfile;
    }
    // One 16-bit pixel through the monitor transform (display source to monitor profile, both
    // RGB) while monitor matching is on; false and nothing written otherwise.
    bool convertColorToMonitor(
        const CqvPixelT<unsigned short, 4, 65535>* pixel, CqvPixelT<unsigned short, 4, 65535>* result);
    // One 16-bit pixel through the output transform (internal RGB to output CMYK); false and
    // nothing written otherwise.
    bool convertToOutputColor(
        const CqvPixelT<unsigned short, 4, 65535>* pixel, CqvPixelT<unsigned short, 4, 65535>* result);

    // Units and memory.
    static double inchToUnit(double inches, int unit, double resolution);
    // The current scanner's limits for frame editing: the fewest pixels it scans along a side,
    // and the largest scan it can hold in GiB (0 = no limit).
    double getMinimumScanPixels() const;
    double getScannerMemoryLimitGiB() const;
    static int computeRamLimit(double fraction)
    {
        return NqvSystem::computeRamLimit(fraction);
    }
    static quint64 ramLimitFromMemory(quint64 totalMiB, double fraction)
    {
        return NqvSystem::ramLimitFromMemory(totalMiB, fraction);
    }
    static int getMaximumMMFRamLimit();
    // True once the process's options object has been made (bitmaps must not make it).
    static bool isCreated();

    // Maximum offsets of infrared defect removal and Deepstack.
    int getMaximumIQlrOffsetGlobal() const;
    int getMaximumIQlrOffset() const;
    int getMaximumDeepstackOffset() const;
    // The largest resolution the current scanner offers, in dpi; 0 until it is stored.
    int getScannerMaxResolution() const { return mScannerMaxResolution.load(std::memory_order_relaxed); }
    void setScannerMaxResolution(int dpi) { mScannerMaxResolution.store(dpi, std::memory_order_relaxed); }

    // Limits offered to the options dialog and the filters.
    static int getMaximumBatchAmount()
    {
        return 0x7FFFFFFF;
    }
    static double getMaximumAutoFrameInset()
    {
        return 0.8;
    }
    static double getMinimumFilmStripGapWidth()
    {
        return 0.1;
    }
    static double getMaximumFilmStripGapWidth()
    {
        return 4.0;
    }
    static double getMinimumFilmStripImageWidth()
    {
        return 15.0;
    }
    static double getMaximumFilmStripImageWidth()
    {
        return 80.0;
    }
    static int getMinimumFFOutset()
    {
        return -30;
    }
    static int getMaximumFFOutset()
    {
        return 30;
    }
    static double getMinimumGamma()
    {
        return 0.2;
    }
    static double getMaximumGamma()
    {
        return 5.0;
    }
    // The largest share of pixels the film-base analysis may clip at the dense end; the
    // negative panel shows tolerances as percent of it.
    static double getMaxAutoToleranceHighlight()
    {
        return 0.001;
    }
    // Read by the negative-conversion filter and its panel.
    static double getNegativeConversionEpsilon()
    {
        return 0.001;
    }
    static double getMinimumMidtone()
    {
        return -3.0;
    }
    static double getMaximumMidtone()
    {
        return 3.0;
    }
    static int getMaximumIQlrOffsetLimit()
    {
        return 70;
    }
    static int getMaximumDeepstackOffsetLimit()
    {
        return 200;
    }
    int getMinimumFrameSize() const;
    double getMaximumImageSize() const;

    // Single-archive command.
    bool checkSACPassword();
    bool createSACPathIfNeeded(const QString& path) const;
    void adjustSACImageFormat();
    // (colour format compatible, scan medium compatible), as the preview window answers.
    std::pair<bool, bool> checkSACFilterSettings(
        EqvActionCMode cMode, const QString& frameSetting, EqvActionPosNeg posNegMode);
    bool isSACMaxScanResolutionExceeded();
    // (free KiB on the drive of SACPath or -1, runs that still fit or -1).
    std::pair<qint64, qint64> getSACRemainingCapacity();
    QString getSACFileSizePerRunText();
    double getSACResValue();
    qint64 getSACSizeConstraintPixels();
    void notifySACScanModeChanged(int scanMode);
    void notifySACPosNegModeChanged()
    {
        emit signalSACPosNegModeChanged();
    }
    void requestCurrentDialogList()
    {
        emit signalCurrentDialogListNeeded();
    }
    void reportErrorMessage(const QString& title, const QString& text, const QString& detailedText)
    {
        emit signalHandleErrorMessage(title, text, detailedText);
    }
    bool checkSACSettings(QString& errorText);

    // ---- Single-archive-command setters (qvFilterOptionsSingleArchive.cpp) ----------------
    // Each validates its argument, falls back and logs one line as the general setters do.
    bool setSACName(const QString& name);
    bool setSACPath(const QString& path);
    bool setSACResValue(double resolution);
    void setSACSizeConstraint(int constraint);
    void setSACSizeConstraintValue(double value);
    void setSACOutputSizeUnitDimension(int unit);
    void setSACOutputSizeUnitFromLanguage(int language);
    void setSACPosNegMode(int mode);
    void setSACActionCMode(int mode);
    void setSACHighresPrescanFactor(int factor);
    void setSACJPEGQuality(int quality);
    void setSACJPEGFormatWithChecks(int format);
    void setSACJPEG2000LossyOptionWithChecks(int option);
    void setSACJPEG2000LossyQualityWithChecks(int quality);
    void setSACJPEG2000LossyRatioWithChecks(int ratio);
    void setSACJPEG2000LossySizeWithChecks(int size);
    void setSACFrameSetting(const QString& frameSetting);
    void setSACDataBaseDeleteDuration(int days);
    void setSACTask(const QString& name, const QString& path, int imageFormat, int posNegMode, int cMode,
        double resolution, double scale, bool deepstack);
    // Plain setters of the task's values that have no range.
    void setSACImageFormat(int format);
    void setSACUnitResolution(int unit);
    void setSACScale(double scale);
    void setSACJPEG2000IsLossless(bool lossless);
    void setSACDeepstack(bool deepstack);
    void setSACFFMode(int mode);
    // The JPEG and JPEG 2000 rules shared by the general setters and their single-archive
    // copies: the value when it is in range, else the fallback with the rule's log line.
    enum EqvJpegRule
    {
        EqvJpegRule_Format,
        EqvJpegRule_J2kLossyOption,
        EqvJpegRule_J2kLossyQuality,
        EqvJpegRule_J2kLossyRatio,
        EqvJpegRule_J2kLossySize
    };
    static int validatedJpegValue(EqvJpegRule rule, int value);
    // The password of the mode. Only these two touch the stored form: setSACPassword stores a
    // new salted form (an empty password removes it) and verifySACPassword checks a password,
    // replacing an outdated stored form after a successful check.
    void setSACPassword(const QString& password);
    bool verifySACPassword(const QString& password);
    // Refusals append their reason to errorText; nothing is stored then.
    bool changeSACPassword(const QString& newPassword, const QString& confirmation,
        const QString& oldPassword, QString& errorText);

    // ---- Colour-management setters (qvFilterOptionsColour.cpp) ----------------------------
    // Profile setters take a path, optionally with "file:": an empty path is ignored, a missing
    // file is logged and ignored, the same path changes nothing.
    void setCMSInputReflectiveProfile(const QString& path);
    void setCMSInputTransmissiveProfile(const QString& path);
    void setCMSInputKodachromeProfile(const QString& path);
    void setCMSInputFileProfile(const QString& path);
    // The input profile of the current material (by positive/negative and scan mode).
    void setCMSInputProfile(const QString& path);
    void setCMSGrayProfile(const QString& path);
    void setCMSOutputProfile(const QString& path);
    void setCMSInputMatch(int match);
    void setCMSMonitorMatch(int match);
    void setCMSOutputMatch(int match);
    void setCMSRenderingIntent(int intent);
    // The input profile actually used: the standard "Adobe1998" working space in negative mode.
    CqvProfileBase getCMSInputProfileInUse() const;
    // Writes the profile embedded in an image file into the preferences folder and keeps it as
    // the embedded profile; false when it could not be written.
    bool storeEmbeddedProfile(const CqvProfileBase& profile);
    // The file name (with ".icc") under which an embedded profile of that description is kept.
    static QString embeddedProfileFileName(const QString& description, const QByteArray& bytes);
    // Writes the profile's bytes into the preferences folder under the name made from its
    // description; the same bytes already there are reused, other bytes under that name keep
    // their file and these go under a hash-suffixed name. The path written, or empty (logged).
    static QString writeEmbeddedProfileFile(const CqvProfileBase& profile);
    // The bitmap monitor-matched when monitor matching is usable, else its own display image.
    QImage toRGBMonitorQImage(const CqvBitmapBase* bitmap);

    // ---- Stored preferences (qvFilterOptionsApplyPreferences.cpp) --------------------------
    // Carries a stored options set into the options in a fixed order, only through the
    // validating setters; a missing key re-validates the current value.
    void applyPreferences(const CqvParameterSet& set);
    // Clears, with its change signal, each stored profile whose file is missing or unreadable.
    void validateStoredProfiles();

private:
    bool takeProfilePath(CqvProfileBase& profile, const QString& path, const char* setter);
    void emitOutputMatchChanged();
    void applySingleArchivePreferences(const CqvParameterSet& set);

public:
    // Stores the internal working profile (a path, optionally with "file:") and runs the
    // cascade of signals that keeps the previews and colour conversions up to date.
    void setCMSInternalProfile(const QString& path);

    // ---- Setters (qvFilterOptionsSetters.cpp) ---------------------------------------------
    // The validating setters keep every option valid whatever the caller hands in: an invalid
    // value is replaced by a fixed fallback and logged. None of them saves the options.
#define QV_DECLARE_CHECKED(Setter, Arg, Name, Fallback, Store, Notify, Message) void Setter(Arg value);
#define QV_DECLARE_PLAIN(Name, Arg, Store, Notify) void set##Name(Arg value);
    QV_CHECKED_SETTERS(QV_DECLARE_CHECKED)
    QV_PLAIN_SETTERS(QV_DECLARE_PLAIN)
#undef QV_DECLARE_PLAIN
#undef QV_DECLARE_CHECKED
    // Setters with rules of their own.
    void setFilterToolbarGraphicsItemSize(int size);
    void setMMFRamLimit(int mebibytes);
    void resetMMFRamLimit();
    void setZRXScrollSpeed(int speed);
    void setAutoToleranceHighlight(double tolerance);
    void setFilmStripImageWidth(double width);
    void setFilmStripGapWidth(double width);
    void setHiResPrescanFactor(int factor);
    void setMaximumIQlrOffsetGlobal(int offset);
    void setMaximumIQlrOffsetCurrentSource(int offset);
    void setMaximumDeepstackOffset(int offset);
    void setIT8MinimumCalibrationZoomScanResolution(double resolution);
    void setAGBrightnessAmp(double gain);
    void setAGRedAmp(double gain);
    void setAGGreenAmp(double gain);
    void setAGBlueAmp(double gain);
    void setJPEGFormatWithChecks(int format);
    void setJPEG2000LossyOptionWithChecks(int option);
    void setJPEG2000LossyQualityWithChecks(int quality);
    void setJPEG2000LossyRatioWithChecks(int ratio);
    void setJPEG2000LossySizeWithChecks(int size);
    // Paths may carry the prefix "file:".
    void setSelectedTempPath(const QString& path);
    void setImageViewerAppDirectory(const QString& path);
    void setInputFilename(const QString& name);
    void setInputPath(const QString& folder);
    // By the filter's four-character type code, big-endian ("usm0" is 0x75736d30).
    void setWantAutomaticPrescan100(bool want, quint32 filterTypeId);
    // The flag of the current scan mode: reflective, transparency or image file.
    void setAutoUseAutoContrast(bool use);
    // The sessions as one text joined by ":"; empty parts are dropped.
    void setOrderedSessions(const QString& joined);
    void setScannerNames(const QString& vendor, const QString& model);
    // The default frame setting, stored when it differs (the name the options dialog uses).
    void setDefaultSettingName(const QString& name);
    void setUnitDimensionFromLanguage(int language);
    // The value 4 is ignored.
    void setIT8CalibrationMode(int mode);
    // IT8UseFindFrame kept aside while a calibration run changes it.
    void saveIT8UseFindFrame();
    void restoreIT8UseFindFrame();
    void setAvailableScanModes(const QList<int>& scanModes);
    const QList<int>& getAvailableScanModes() const
    {
        return mAvailableScanModes;
    }
    void setCurrentDialogPreset(const QString& presetName);
    void setDockWidgetStates(const CqvDockWidgetStates& states);
    bool useHiResHistograms() const;
    bool hasDefaultAutomatics() const;
    // The chosen default automatic is the one with colour-cast removal (type 2), not the standard one.
    bool isAutoCCRDefault() const;
    bool isKodachromeCapableScanner() const;
    // Saves the options and exports the current scanner's preference files into the archive;
    // false, with a message box, when either failed.
    bool exportPreferences(const QString& archivePath);
    // Connects the options dialog's relayed signals to the options' own.
    static void forwardDialogSignals(CqvFilterOptions* options, QObject* dialog);

    // ---- Per-scanner names and persistence (qvFilterOptionsPersistence.cpp) ---------------
    QString getCurrentScannerKeyName() const;
    QString getImportScannerKeyName() const;
    QString getScannerDisplayName() const;
    QString getScannerVendorAndModel() const;
    QString getScannerNamePart() const;
    QString getFrameSettingsFileNameXML() const;
    QString getFrameSettingsFilePath() const;
    QString getPreviewFileName(bool zoom) const;
    QString getPreviewFilePath(bool zoom) const;
    QString getMasksFileName() const;
    // The source whose masks the mask list loads and saves: the image file the preview shows
    // (with or without "file:"; ":/standard.jpg" is the built-in placeholder), or empty while a
    // scanner is the source. The preview manager hands it down when it switches sources.
    void setCurrentSourceImage(const QString& path);
    const QString& getCurrentSourceImage() const
    {
        return mCurrentSourceImage;
    }
    // The mask file of the current source: "Masks", its name in parentheses, ".xml". An image
    // file is named by the SHA-1 of its folder, "/" and file name, a scanner by vendor and
    // model. Never holds a folder separator or a control character, so it stays in its folder.
    QString getMaskFileName() const;
    // The built-in placeholder image is shown: no masks are loaded or saved for it.
    bool isPlaceholderSource() const;
    QString getOptionsFileName() const;
    QString getScanDimensionsFileName() const;
    QStringList getFrameSettingsNames() const;
    QString getStandardInputProfileName(bool transparency, bool kodachrome) const;
    // Only while LogIT8 is set; false when no folder was made.
    bool createIT8LogDirectory();
    // After a scanner is connected: each input profile that is not valid is taken from the
    // scanner's standard profile when one is installed.
    void repairInputProfiles();

    // Writes the options file, the selective-colour presets and the user's preset files, each
    // atomically; false when any of them could not be written (each failure is logged).
    bool saveOptions();
    // Defaults, then factory presets, the options file and the user presets merged over them.
    void loadOptions();
    void writeOptionsToParameterSet(CqvParameterSet& set);
    // The preset set that a filter's control identifier selects; none (logged) for others.
    CqvParameterSet* getFilterParameterSet(const QString& controlId);
    // A preset name is a plain file name in the jobs folder; other names are logged and refused.
    bool loadPersistentDialogPreset(const QString& presetName);
    bool savePersistentDialogPreset(const QString& presetName);
    // Reads an exported preferences archive back through CqvPreferencesLoader, which checks it
    // and asks the user first; the user is told how it went.
    void loadPreferencesArchive(const QString& zipFilePath, int scannerId);
    CqvDockWidgetStates& getDockWidgetStates()
    {
        return mDockWidgetStates;
    }
    // The folders of the option files, without "file:".
    static QString userPrefsFolder();
    static QString factoryPrefsFolder();
    static QString dialogPresetsFolder();
    static const char* presetFileName(EqvOptionsPresetSet which);

private:
    QString presetFilePath(const QString& folder, EqvOptionsPresetSet which) const;
    // The user's files of saveOptions, or of them only those named in `only` (paths) when it
    // is given.
    bool saveUserFiles(const QStringList* only);

    CqvDockWidgetStates mDockWidgetStates;

signals:
    void movieRequested(QString movieName);
    void signalUnitDimensionChanged(EqvUnitDimension unit);
    void signalGammaChanged(double gamma);
    void signalMaximumIQLROffsetChanged(int offset);
    void signalDefaultGammaInChanged(double gamma);
    void signalDensitometerRadiusChanged(int radius);
    void signalDisplayPrecisionChanged(EqvDisplayPrecision precision);
    void signalCMSInputMatchChanged(EqvCMSInputMatch match);
    void signalCMSInputMatchChanged(EqvCMSInputMatch match, CqvProfileBase inputProfile,
        CqvProfileBase internalProfile, EqvCMMIntent intent);
    void signalCMSMonitorMatchChanged(EqvCMSMonitorMatch match);
    void signalCMSMonitorMatchChanged(EqvCMSMonitorMatch match, CqvProfileBase internalProfile);
    void signalCMSOutputMatchChanged(
        CqvProfileBase internalProfile, CqvProfileBase outputProfile, EqvCMMIntent intent);
    void signalCMSInputReflectiveProfileChanged(CqvProfileBase profile);
    void signalCMSInputTransmissiveProfileChanged(CqvProfileBase profile);
    void signalCMSInputKodachromeProfileChanged(CqvProfileBase profile);
    void signalCMSInputFileProfileChanged(CqvProfileBase profile);
    void signalCMSInternalProfileChanged(CqvProfileBase profile);
    void signalCMSGrayProfileChanged(CqvProfileBase profile);
    void signalCMSOutputProfileChanged(CqvProfileBase profile);
    void signalCMSRenderingIntentChanged(EqvCMMIntent intent);
    void signalCMSInputProfileChanged(QString displayName);
    void signalAutoFrameInsetChanged();
    void signalAutoFrameInsetIsActiveChanged();
    void signalAutoMidtoneFactorChanged();
    void signalMidPipUseFixedDestinationChanged(bool useFixedDestination);
    void signalIsPrescanDraftChanged(bool draft);
    void signalIsScanDraftChanged(bool draft);
    void signalFrontFrameIsHDRModeChanged(bool rir);
    // Relays: other objects connect their signals of the same signature to these.
    void signalAnalogGainParamsChanged();
    void signalCurrentDialogListNeeded();
    void signalCurrentDialogPresetChanged();
    void signalRequestProcessParams(size_t adress);
    void signalProcessParamsReady(SqvProcessParameters* parameters, size_t address);
    void signalResetOrigHistoPBN();
    void signalUpdateAllThumbnails();
    void signalZRXScrollSpeedChanged(int speed);
    void signalZRXWatchNewDeletedFilesChanged(bool watch);
    void signalZRXWatchThirdPartyFilesChanged(bool watch);
    void signalJobManagerQuadraticThumbnailsChanged(bool quadratic);
    void signalQuorraRAWAllowedChanged();
    void signalOstrelModeUIChanged();
    void signalPrefsOnSoftProofToggleClosed();
    void signalUpdateSACScanFrameParameter();
    void signalHandleErrorMessage(QString title, QString text, QString detailedText);
    // The three reply-pointer signals need direct connections: the answers are read right
    // after the emit.
    void signalCheckSACFilterSettings(
        EqvActionCMode cMode, QString frameSettings, EqvActionPosNeg posNegMode, bool* ret1, bool* ret2);
    void signalCalculateSACFileSizePerRun(double* fileSize);
    void signalCheckSACMaxScanResolution(bool* maxScanResolutionExceeded);
    void signalSACPosNegModeChanged();
    void signalSACScanModeChanged(int scanMode);

private slots:
    // Keep the colour transforms in step with the profiles; both read the profiles from the
    // options and ignore their argument.
    void slotSetChangedInternalProfile(CqvProfileBase profile);
    void slotSetChangedOutputProfile(CqvProfileBase profile);

public slots:
    // The options dialog's page, 0 to 6; anything else is page 0.
    void slotSetLastSelectedLevel(int level);
    void slotOptGenMovieButtonClicked();
    void slotOptAutMovieButtonClicked();
    void slotOptCMSMovieButtonClicked();
    void slotOptSpecMovieButtonClicked();
    void slotOptRWSMovieButtonClicked();
    void slotOptZRXMovieButtonClicked();
    void slotOptSACMovieButtonClicked();
    // The front frame's scan type; the last flag is not used.
    void slotSetFrontFrameScanType(EqvColorMode colorMode, int bitsPerChannel, bool rir, bool unused);
    void slotSetIncludeRoDiru(bool input);
    void slotSetJobManagerQuadraticThumbnails(bool quadratic);
    void slotSetQuorraRAWAllowed(bool saveInsideFile);
    void slotSetOstrelModeUI(bool enableOstrelMode);
    void slotSetCutNumberAllowed(bool cut);
    void slotSetPrinterCalibration_Printer(QString input);
    void slotSetPrinterCalibration_Ink(QString input);
    void slotSetPrinterCalibration_Paper(QString input);
    void slotSetPrinterCalibration_Settings(QString input);
    void slotSetPrinterCalibration_PrintStatusSheet(bool input);
    void slotSetPrinterCalibration_ShowCMSExplanation(bool input);
    // Asks for a file and exports the preferences of the current scanner into it.
    void slotSavePrefs();

protected:
    CqvFilterOptions();
    // The stored fields, for classes that stand in for the one instance (tests).
    SqvFilterOptionValues& values()
    {
        return mValues;
    }

private:
    // Helpers that the table expressions use.
    int vendor() const;
    bool isScanner(std::initializer_list<int> ids) const;
    int effectiveIQlrOffset(int stored) const;
    double analogGainDefault() const
    {
        return getAGVendorDefault();
    }
    double effectiveAnalogGain(double stored) const;
    static QString picturesPath();
    static QString profileFileDescription(const QString& path);
    static bool readNoHttpFlag();
    static QString defaultSACName();
    static QString defaultSACPath();

    void resetColourManagement();
    static bool hasColorSpace(const CqvProfileBase& profile, int colorSpace);
    bool isOutputTransformUsable() const;
    // Sets the monitor renderer from the display source to the monitor profile; false when
    // monitor matching is off or either is not an RGB profile. With mMonitorRendererMutex held.
    bool prepareMonitorRenderer();
    // The file input profile the user set (through setCMSInputProfile): also kept as the
    // profile of pictures without one, unless it is the current picture's embedded profile.
    void setOwnFileInputProfile(const QString& path);
    void writeLabProfile();
    // Both maximum infrared offsets: the value or the scanner's fallback, then the signal.
    void storeIQlrOffset(int& field, int offset, const char* message);
    double requestSACFileSizePerRun();

    // The RAM budget and the temporary folder go down to the bitmap memory, which may not ask
    // the options for them.
    void pushBitmapMemorySettings();
    // The log's preferences block, registered with the log while the options exist.
    static void writePreferencesBlock();

    static std::atomic<bool> sCreated;
    bool mInitialised = false;
    // Guards the QV_SHARED options (the RAM budget and the temporary folder), which bitmaps on
    // worker threads read while the main thread may change them. A standard mutex, so that
    // thread checkers see it.
    mutable std::mutex mSharedMutex;
    SqvFilterOptionValues mValues;
    // Scan mode as it was when the reset started; the reset itself clears ScanMode first.
    int mScanModeAtReset = 0;
    // Read by filters on control threads while the preview manager may store it.
    std::atomic<int> mScannerMaxResolution {0};
    CqvProfileICM2 mLabProfile;
    CqvProfileBase mStandardWorkingProfile;
    QList<SqvSCCPreset> mSCCPresets;
    std::vector<qint32> mIntegerList;
    std::array<CqvParameterSet, EqvPresetSet_Count> mPresetSets;
    // internal to output, internal to Lab, internal to monitor profile
    std::unique_ptr<CqvRenderCMS> mOutputRenderer;
    std::unique_ptr<CqvRenderCMS> mLabRenderer;
    std::unique_ptr<CqvRenderCMS> mMonitorRenderer;
    // The preview's blocks reach the monitor renderer from the GUI and the collect threads.
    std::mutex mMonitorRendererMutex;
    QString mIT8LogDirectory;
    QString mInputPath;
    QString mCurrentSourceImage;
    QList<int> mAvailableScanModes;
};

// The image-automatics type (the values of DefaultAutomaticsType) of a frame's stored
// automatics state: its PerformedAutoPip value and its Motive.
int imageAutomaticsTypeFromMotive(int performedAutoPip, int motive);
