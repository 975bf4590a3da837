/*
 * Checks the filter options object through its getters, actions and signals. A test usually builds
 * its own CqvTestOptions, writes the stored fields its case needs through values(), and then calls
 * a getter or action and compares the result. Most tests walk a local table of cases, one fresh
 * object per row, so no row inherits state from another. The default values sit in defaultCases(),
 * which the reset test and the option table test share. Where an action asks a window through a
 * signal, the test connects a lambda that gives the answer before the emit returns. Some tests
 * also read the machine: the memory files under /proc, the ICC files under /usr/share/color/icc
 * and the profiles known to CqvEngineList.
 */
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvRenderCMS.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvSingleArchivePassword.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace {
// A stand-in for the one instance: each test gets fresh options, and may set stored fields
// directly where the validating setters would get in the way of the case.
class CqvTestOptions : public CqvFilterOptions
{
public:
    using CqvFilterOptions::values;
};

// Brings the getters' many return types to a few that compare cleanly. Both the getter result and
// the expected literal pass through here, so a row can write a plain 0 for a getter that returns
// an enum, and 16u for one that returns a quint8. Floats stay floats, which is why float getters
// are listed with 0.02f and not 0.02.
template<class T>
QVariant toVariant(const T& value)
{
    // The branches are resolved at compile time, so int(value) is not instantiated for types such
    // as QString that have no such conversion.
    if constexpr (std::is_enum_v<T>)
        return QVariant(int(value));
    else if constexpr (std::is_same_v<T, quint8>)
        return QVariant(uint(value));
    else
        return QVariant::fromValue(value);
}

// The pictures folder as a plain path, for comparison with options that store it without the
// "file:" prefix.
QString picturesPath()
{
    // "file:" is five characters long, so mid(5) cuts the prefix off by position without looking
    // at it.
    return NqvSystem::getPicturesFolder().mid(5);
}

// Expected values of one getter after the first initialisation and after a reset (an invalid
// QVariant for "the reset keeps the value").
struct SqvDefaultCase
{
    // Source text of the getter expression, made by the # in ROW. Failure messages print it, and
    // the option table test strips its prefix to find the option's name, so a spelling change here
    // has an effect beyond the message.
    const char* getter;
    // Takes the options by const reference, so the same case can be asked of the fresh object, the
    // perturbed one and the one after a reset.
    std::function<QVariant(const CqvFilterOptions&)> get;
    QVariant first;
    QVariant reset;
};

// A default-constructed QVariant is invalid, while one holding an empty string or a 0 is valid.
// That difference lets V(QString("")) mean "the reset makes it empty" and kKeep mean "the reset
// leaves it alone".
const QVariant kKeep;

// The macro appends the final "()" itself, so a row may name a chain such as
// getCMSOutputProfile().getFilePath and still end in a call. The first value is wrapped in
// toVariant here, but the reset value is not, because kKeep has to arrive as the invalid QVariant
// it is. Real reset values therefore need V().
#define ROW(getter, first, reset)                                                                            \
    SqvDefaultCase                                                                                           \
    {                                                                                                        \
#getter, [](const CqvFilterOptions& o) { return toVariant(o.getter()); }, toVariant(first), reset    \
    }
// Has a one-letter name to keep the rows short, and is undefined together with ROW right after the
// table.
#define V(x) toVariant(x)

// The reset column holds for scanner 0, launcher 0, a scan mode other than 9 and a stored global
// infrared offset outside 1..70; a caller has to set these up before it resets. The isHttpDisabled
// row also needs QMR_NO_HTTP not to be "1" when the options are built.
std::vector<SqvDefaultCase> defaultCases()
{
    // Four rows have a reset value that differs from the first one: the default input gamma (2.2,
    // then 1.0), the filter toolbar text (false, then true), the largest high-resolution prescan
    // factor (1, then 8) and the global infrared offset (-1, then 20). They show that the first
    // initialisation and the reset are separate sets of values, so changing one does not change
    // the other.
    return {
        // per call
        ROW(getLastSelectedLevel, 0, V(0)),
        ROW(getFrontFrameColorMode, 0, V(0)),
        ROW(getFrontFrameBitsPerChannel, 0, V(0)),
        ROW(getFrontFrameRIR, false, V(false)),
        ROW(getStoredPosNegMode, 1, V(1)),
        ROW(getScanMode, 0, V(0)),
        ROW(getOriginalScanMode, 1, V(1)),
        ROW(getHandOffHeaderValue, 0, V(0)),
        ROW(getFilmStripNumber, 1, V(1)),
        ROW(getPreviewStateByte, 16u, V(16u)),
        ROW(getOffsetReferenceResolution, 0, V(0)),
        ROW(getMaxScanResolution, 0, V(0)),
        ROW(getStoredMaximumDeepstackOffset, 0, V(0)),
        ROW(getDockWidgetAnimationDuration, 700, V(700)),
        // scanner, source and paths
        ROW(getVendorAndScannerID, 0, kKeep),
        ROW(getVendorAndScannerID_Import, 0, kKeep),
        ROW(getScanParameterTag, 0, kKeep),
        ROW(getScannerVendorName, QString(""), kKeep),
        ROW(getScannerModelName, QString(""), kKeep),
        ROW(getLauncherKind, 0, kKeep),
        ROW(getLauncherImageCount, 0, kKeep),
        ROW(getAppDirectory, QDir::rootPath(), V(QDir::rootPath())),
        ROW(getAppName, QString(""), V(QString(""))),
        ROW(getSelectedTempPath, QDir::tempPath(), V(QDir::tempPath())),
        ROW(getLastOpenDirectory, picturesPath(), kKeep),
        ROW(getInputFilename, QString(), kKeep),
        ROW(getIsValidFileName, true, kKeep),
        ROW(getDefaultSetting, QString("Factory Default"), V(QString("Factory Default"))),
        ROW(getMMFRamLimit, CqvFilterOptions::computeRamLimit(0.8),
            V(CqvFilterOptions::computeRamLimit(0.8))),
        ROW(isHttpDisabled, false, kKeep),
        ROW(getNumberBatchScans, 1, kKeep),
        // display, units and densitometer
        ROW(getIsColorModelCMY, false, V(false)),
        ROW(getUnitDimension, 0, kKeep),
        ROW(getGamma, 2.2, V(2.2)),
        ROW(getDefaultGammaIn, 2.2, V(1.0)),
        ROW(getDensitometerRadius, 2, V(2)),
        ROW(getDisplayPrecision, 0, V(0)),
        ROW(getShowAfterScan, false, V(false)),
        ROW(getAutoUSMActivation, true, V(true)),
        ROW(getAuxiliaryPreviewFlag, false, kKeep),
        ROW(getThreeLineScan, false, V(false)),
        ROW(getFilterToolbarGraphicsItemSize, 0, V(0)),
        ROW(getFilterToolbarTextVisibility, false, V(true)),
        ROW(getJobManagerQuadraticThumbnails, true, V(true)),
        ROW(getOstrelModeUI, false, V(false)),
        ROW(getPhononFinalSound, QString(""), kKeep),
        ROW(getQLR_MarkColor, 0xFF00FFFFu, kKeep),
        ROW(getCurrentPersistentDialogPreset, QString(), V(QString())),
        ROW(getOrderedSessions, QStringList(), kKeep),
        // IT8 calibration
        ROW(getIT8UseCustomName, false, V(false)),
        ROW(getLogIT8, false, V(false)),
        ROW(getIT8UseFindFrame, true, V(true)),
        ROW(getIT8UseFindFrameSaved, true, V(true)),
        ROW(getIT8CalibrationMode, 0, V(0)),
        ROW(getIT8MinimumCalibrationZoomScanResolution, 0.0, V(0.0)),
        // automatics
        ROW(getAutoFrameADF, false, V(false)),
        ROW(getStoredAutoFrameInset, double(0.1f), V(double(0.1f))),
        ROW(getAutoFrameInsetIsActive, true, V(true)),
        ROW(getVisualiseAutoFrameInset, false, V(false)),
        ROW(getAutoToleranceHighlight, 0.00016, V(0.00016)),
        ROW(getAutoTargetBlack, 0.02f, V(0.02f)),
        ROW(getAutoTargetWhite, 0.98f, V(0.98f)),
        ROW(getAutoRangeBlack, 0.0f, V(0.0f)),
        ROW(getAutoRangeWhite, 1.0f, V(1.0f)),
        ROW(getAutoThresholdBlack, 0.0f, V(0.0f)),
        ROW(getAutoThresholdWhite, 0.02f, V(0.02f)),
        ROW(getAutoThresholdBlackUseLevels, false, V(false)),
        ROW(getAutoThresholdWhiteUseLevels, false, V(false)),
        ROW(getAutoUseAutoContrastRefl, false, V(false)),
        ROW(getAutoUseAutoContrastTran, false, V(false)),
        ROW(getAutoUseAutoContrastFile, false, V(false)),
        ROW(getAutoColorCastRemoval, 1.0f, V(1.0f)),
        ROW(getAutoColorCastRemovalIsActive, true, V(true)),
        ROW(getStoredAutoMidtoneExtendToLight, 0.0f, V(0.0f)),
        ROW(getStoredAutoMidtoneExtendToShadow, 0.0f, V(0.0f)),
        ROW(getMidPipUseFixedDestination, false, V(false)),
        ROW(getMidPipFixedDestination, 0.5f, V(0.5f)),
        ROW(getDefaultAutomaticsType, 0, V(0)),
        ROW(getWantAutomaticColorbalance, false, V(false)),
        ROW(getWantFilterGradMZWR, false, V(false)),
        ROW(getAutoFocusType, 0, kKeep),
        // prescan, scanning and frame finding (scanner 0: a flatbed)
        ROW(getIsPrescanDraft, true, V(true)),
        ROW(getIsScanDraft, false, V(false)),
        ROW(getMaximumHiResPrescanFactor, 1, V(8)),
        ROW(getStoredHiResPrescanFactor, 1, V(1)),
        ROW(getHiResDataForHistograms, false, V(false)),
        ROW(getDeepstackPreview, false, V(false)),
        ROW(getWantIRWithPrescan100, false, V(false)),
        ROW(getWantAutomaticPrescan100_PLIX, false, V(false)),
        ROW(getWantAutomaticPrescan100_USM, false, V(false)),
        ROW(getWantAutomaticPrescan100_DESCREEN, false, V(false)),
        ROW(getWantAutomaticPrescan100_IQLR, false, V(false)),
        ROW(getWantAutomaticPrescan100_QLR, false, V(false)),
        ROW(getPrescanAllAdf, false, V(false)),
        ROW(getMultiImageType, 0, kKeep),
        ROW(getFoundFramesOutset, 0, V(0)),
        ROW(getFilmStripImageWidth, 0.0, V(0.0)),
        ROW(getFilmStripGapWidth, 0.0, V(0.0)),
        ROW(getUseHolderFocusPreset, false, V(false)),
        ROW(getHolderFocusValue, 0.0, V(0.0)),
        ROW(getAutoLoadLastJob, false, V(false)),
        ROW(getAutoSaveCurrentJob, true, V(true)),
        ROW(getAutoStartOverviewPrescan, true, V(true)),
        ROW(getOriginalChanged, false, kKeep),
        ROW(getHasSpeedSelect, false, kKeep),
        ROW(getScanModeSupportsIR, false, kKeep),
        ROW(getMultiImageScanner, false, kKeep),
        ROW(getIncludeRoDiRU, true, V(true)),
        ROW(getQuorraRAWAllowed, true, V(true)),
        ROW(getCutNumberAllowed, false, V(false)),
        ROW(getShowWarningQuorraRAWSettings, true, V(true)),
        ROW(getStoredMaximumIQlrOffsetGlobal, -1, V(20)),
        ROW(getMaximumIQlrOffsetCurrentSource, -1, kKeep),
        ROW(getHolderKindTwoScanner, false, kKeep),
        ROW(getBatchAmountLocked, false, kKeep),
        ROW(getScannerSupportsIR, false, kKeep),
        ROW(getScannerSupportsDeepstack, false, kKeep),
        // no-nag warnings
        ROW(getNoNagWarningInputCmsAE, false, V(false)),
        ROW(getNoNagWarningAEInputCms, false, V(false)),
        ROW(getNoNagWarningAG, false, V(false)),
        ROW(getNoNagWarningIqlr, false, V(false)),
        ROW(getNoNagWarningImageAutomatics, false, V(false)),
        // analog gain
        ROW(getStoredAGBrightnessAmp, 0.0, V(0.0)),
        ROW(getStoredAGRedAmp, 0.0, V(0.0)),
        ROW(getStoredAGGreenAmp, 0.0, V(0.0)),
        ROW(getStoredAGBlueAmp, 0.0, V(0.0)),
        // colour management (the monitor match, internal and grey profiles: own test)
        ROW(getCMSInputMatch, 0, V(0)),
        ROW(getCMSOutputMatch, 0, V(0)),
        ROW(getCMSInputReflectiveProfile().getFilePath, QString(), V(QString())),
        ROW(getCMSInputTransmissiveProfile().getFilePath, QString(), V(QString())),
        ROW(getCMSInputKodachromeProfile().getFilePath, QString(), V(QString())),
        ROW(getCMSInputFileProfile().getFilePath, QString(), V(QString())),
        ROW(getCMSEmbeddedProfile().getFilePath, QString(), kKeep),
        ROW(getCMSOutputProfile().getFilePath, QString(), V(QString())),
        ROW(getCMSRenderingIntent, 0, V(0)),
        ROW(getCMSWantEmbedProfile, true, V(true)),
        ROW(getCMSAuxiliaryFlag, false, kKeep),
        // JPEG and JPEG 2000
        ROW(getStoredJPEG2000IsLossless, true, kKeep),
        ROW(getStoredJPEG2000LossyOption, 0, kKeep),
        ROW(getStoredJPEG2000LossyQuality, 80, kKeep),
        ROW(getStoredJPEG2000LossyRatio, 10, kKeep),
        ROW(getStoredJPEG2000LossySize, 3000, kKeep),
        ROW(getStoredJPEGQuality, 80, kKeep),
        ROW(getStoredJPEGFormat, 0, kKeep),
        // single-archive command
        ROW(getStoredSACIsActive, false, kKeep),
        ROW(getSACName, QString("Archive"), kKeep),
        ROW(getSACPath, picturesPath() + "/Archive", kKeep),
        ROW(getSACImageFormat, 21, kKeep),
        ROW(getSACUnitResolution, 0, kKeep),
        ROW(getStoredSACResValue, 0.0, kKeep),
        ROW(getSACScale, 1.0, kKeep),
        ROW(getSACSizeConstraint, 0, kKeep),
        ROW(getSACSizeConstraintValue, 0.0, kKeep),
        ROW(getSACOutputSizeUnitDimension, 0, kKeep),
        ROW(getSACJPEG2000IsLossless, true, kKeep),
        ROW(getSACJPEG2000LossyOption, 0, kKeep),
        ROW(getSACJPEG2000LossyQuality, 80, kKeep),
        ROW(getSACJPEG2000LossyRatio, 10, kKeep),
        ROW(getSACJPEG2000LossySize, 3000, kKeep),
        ROW(getSACJPEGQuality, 80, kKeep),
        ROW(getSACJPEGFormat, 0, kKeep),
        ROW(getSACPosNegMode, 1, kKeep),
        ROW(getSACActionCMode, 3, kKeep),
        ROW(getSACDeepstack, false, kKeep),
        ROW(getSACFFMode, 0, kKeep),
        ROW(getSACFrameSetting, QString(), kKeep),
        ROW(getSACHighresPrescanFactor, 1, kKeep),
        ROW(getSACPassWord, QString(), kKeep),
        ROW(getSACPassWordConfirmed, QString(), kKeep),
        ROW(getSACDataBaseDeleteDuration, 30, kKeep),
        // light table
        ROW(getZRXScrollSpeed, 50, kKeep),
        ROW(getZRXWatchNewDeletedFiles, true, kKeep),
        ROW(getZRXWatchThirdPartyChangedFiles, false, kKeep),
        // printer calibration
        ROW(getPrinterCalibration_Printer, QString(), V(QString())),
        ROW(getPrinterCalibration_Ink, QString(), V(QString())),
        ROW(getPrinterCalibration_Paper, QString(), V(QString())),
        ROW(getPrinterCalibration_Settings, QString(), V(QString())),
        ROW(getPrinterCalibration_PrintStatusSheet, false, V(false)),
        ROW(getPrinterCalibration_ShowCMSExplanation, true, V(true)),
        // negative-film defaults
        ROW(getDefaultFilmVendor, QString("Other"), kKeep),
        ROW(getDefaultFilmBrand, QString("Other"), kKeep),
        ROW(getDefaultFilmType, QString("<Standard>"), kKeep),
    };
}
#undef ROW
#undef V

// Moves every stored option away from its default, so that the reset has to act on it.
void perturb(bool& value)
{
    // As a non-template this overload is preferred to the arithmetic template, which would also
    // accept bool. Adding 3 to true gives 4, which converts back to true, so an option that is
    // already on would not move.
    value = !value;
}
// The two enable_if conditions exclude each other, since an enum type does not count as
// arithmetic. A call is therefore never ambiguous between the two templates.
template<class T>
std::enable_if_t<std::is_arithmetic_v<T>> perturb(T& value)
{
    // Small types are promoted to int by the addition, so the result is cast back: a quint8 of 16
    // becomes 19. The new value may lie outside the range a setter would accept, which is fine
    // because the field is written directly.
    value = static_cast<T>(value + 3);
}
template<class T>
std::enable_if_t<std::is_enum_v<T>> perturb(T& value)
{
    // The result need not be a named enumerator. It has to differ from the old value, nothing
    // more.
    value = static_cast<T>(int(value) + 1);
}
void perturb(QString& value)
{
    // Appending also changes an empty string, which many of the text options start with.
    value += QStringLiteral("~");
}
void perturb(QStringList& value)
{
    value << QStringLiteral("~");
}
void perturb(CqvProfileBase& value)
{
    // The rows compare profile paths as text, so a path with no file behind it is enough to show
    // whether the reset replaced it.
    value.setFile(QStringLiteral("file:/nonexistent/perturbed.icc"), false);
}

// Walks the same macro list that names the stored options, so an option added there is moved
// without a change here. Its expected values still need a row in defaultCases(), and a new field
// type needs a perturb() overload or this does not compile.
void perturbAll(SqvFilterOptionValues& values)
{
#define QV_PERTURB(Type, Name, Key, First, Reset, Range, Getter) perturb(values.Name);
    // QV_PERTURB is expanded per option and uses just the Name argument. The other six are taken
    // because the list passes them.
    QV_OPTIONS_ALL(QV_PERTURB)
#undef QV_PERTURB
}
} // namespace

TEST(FilterOptions, EveryGetterAfterFirstInitialisationAndReset)
{
    // Built once and used for both halves, so the fresh object and both reset rounds are held to
    // the same expected values.
    const auto cases = defaultCases();

    CqvTestOptions fresh;
    // The constructor already runs the first initialisation; no test has to call initDefaults() to
    // get usable values.
    EXPECT_TRUE(fresh.isInitialised());
    for (const auto& c : cases) EXPECT_EQ(c.get(fresh), c.first) << "first initialisation: " << c.getter;

    // Every option moved away from its value, twice: first from the first initialisation,
    // then from the reset values (a flag that the reset turns on must also be turned on again
    // after it was cleared). The scanner and launcher stay a plain flatbed started by hand so
    // that the generic reset values apply.
    CqvTestOptions options;
    // The toolbar text flag shows why one round is not enough. It starts as false, round 1 flips
    // it to true, and the reset value is true as well, so a reset that skipped it would pass.
    // Round 2 flips true to false, and now the reset has to act.
    for (int round = 1; round <= 2; ++round) {
        // Has to come before the three assignments below, which would otherwise be moved away from
        // the values they fix.
        perturbAll(options.values());
        options.values().VendorAndScannerID = 0;
        options.values().LauncherKind = 0;
        // The perturbed offset would be -1 + 3 = 2 in round 1 and 20 + 3 = 23 in round 2. Both lie
        // inside 1..70 and would survive the reset, so a value outside that range is stored to
        // make the reset choose 20.
        options.values().MaximumIQlrOffsetGlobal = 250;
        // Snapshot of the getters after the perturbation and before the reset, in the order of the
        // cases. Rows marked kKeep are compared with it by index.
        std::vector<QVariant> before;
        for (const auto& c : cases) before.push_back(c.get(options));

        options.resetToDefaults();
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto& c = cases[i];
            // For a kept option the expected value is the perturbed one, not the first default. A
            // reset that wrongly put the first default back would be noticed.
            const QVariant expected = c.reset.isValid() ? c.reset : before[i];
            EXPECT_EQ(c.get(options), expected) << "reset round " << round << ": " << c.getter;
        }
    }
}

// Covers the reset values that the general table cannot hold because they change with the scanner.
// The scanner id is stored first, since the reset reads it while choosing.
TEST(FilterOptions, ResetValuesThatDependOnTheScanner)
{
    struct Case
    {
        // The upper 16 bits hold the vendor and the lower 16 the model: 0x3D1400 >> 16 is 0x3D =
        // 61, with 0x1400 left as the model.
        int scannerId;
        // Kept as float because the getter's value is compared exactly. A double 0.02 would not
        // equal 0.02f.
        float autoThresholdBlack;
        double analogGain;
        int maximumHiResPrescanFactor;
        bool useHolderFocusPreset;
        double holderFocusValue;
        bool autoStartOverviewPrescan;
        int maximumIQlrOffsetGlobal;
    };
    // The rows pair ids of one vendor to separate vendor rules from model rules. Both ids of
    // vendor 61 get the black threshold 0.02, but only the second has the prescan factor 1 and the
    // offset 70. All ids of vendor 45 get a gain of 150, while two of them also switch the
    // overview prescan off.
    const Case cases[] = {
        {0x000000, 0.0f, 0.0, 8, false, 0.0, true, 20},
        {0x3D0000, 0.02f, 0.0, 8, false, 0.0, true, 20}, // vendor 61
        {0x3D1400, 0.02f, 0.0, 1, false, 0.0, true, 70}, // vendor 61 film scanner with its own offset
        {0x2D0000, 0.0f, 150.0, 1, false, 0.0, true, 20}, // vendor 45, a film scanner
        {0x2D0FA0, 0.0f, 150.0, 1, false, 0.0, false, 20},
        {0x2D1770, 0.0f, 150.0, 1, false, 0.0, false, 20},
        {0x1A0000, 0.0f, 0.0, 8, false, 0.0, true, 20}, // vendor 26, model 0: a flatbed
        {0x1A0FA0, 0.0f, 0.0, 1, false, 0.0, true, 20},
        {0x82711, 0.0f, 0.0, 8, true, 75.0, true, 20},
        {0x82AFA, 0.0f, 0.0, 8, true, 75.0, true, 20},
    };
    for (const auto& c : cases) {
        // A new object still holds the offset -1 from the first initialisation. That is outside
        // 1..70, so the reset picks the scanner's own value, 20 or 70.
        CqvTestOptions options;
        options.values().VendorAndScannerID = c.scannerId;
        options.resetToDefaults();
        // Written in hexadecimal so that a failure message can be found in the table above.
        const QString id = QString::number(c.scannerId, 16);
        EXPECT_EQ(options.getAutoThresholdBlack(), c.autoThresholdBlack) << id.toStdString();
        EXPECT_EQ(options.getStoredAGBrightnessAmp(), c.analogGain) << id.toStdString();
        EXPECT_EQ(options.getStoredAGRedAmp(), c.analogGain) << id.toStdString();
        EXPECT_EQ(options.getStoredAGGreenAmp(), c.analogGain) << id.toStdString();
        EXPECT_EQ(options.getStoredAGBlueAmp(), c.analogGain) << id.toStdString();
        EXPECT_EQ(options.getMaximumHiResPrescanFactor(), c.maximumHiResPrescanFactor) << id.toStdString();
        EXPECT_EQ(options.getUseHolderFocusPreset(), c.useHolderFocusPreset) << id.toStdString();
        EXPECT_EQ(options.getHolderFocusValue(), c.holderFocusValue) << id.toStdString();
        EXPECT_EQ(options.getAutoStartOverviewPrescan(), c.autoStartOverviewPrescan) << id.toStdString();
        EXPECT_EQ(options.getStoredMaximumIQlrOffsetGlobal(), c.maximumIQlrOffsetGlobal) << id.toStdString();
    }

    // A stored offset inside 1..70 survives the reset.
    CqvTestOptions options;
    options.values().MaximumIQlrOffsetGlobal = 35;
    options.resetToDefaults();
    EXPECT_EQ(options.getStoredMaximumIQlrOffsetGlobal(), 35);
}

// The reset sets the scan mode to 0 and also derives the input gamma from it, so it has to read
// the mode before overwriting it. In the other order a stored mode 9 would give 1.0 like the rest.
TEST(FilterOptions, ResetGammaInFollowsTheScanModeBeforeTheReset)
{
    for (int scanMode : {0, 1, 2, 9, 12}) {
        CqvTestOptions options;
        options.values().ScanMode = scanMode;
        options.resetToDefaults();
        EXPECT_EQ(options.getDefaultGammaIn(), scanMode == 9 ? 2.2 : 1.0) << scanMode;
        EXPECT_EQ(options.getScanMode(), 0);
    }
}

// The constructor has done the first initialisation, so the explicit initDefaults() call further
// down counts as a later one. It may touch the per-call group and must leave the user's settings
// as they are.
TEST(FilterOptions, LaterInitialisationSetsOnlyThePerCallOptions)
{
    CqvTestOptions options;
    auto& v = options.values();
    // This field and the next three belong to the per-call group and are expected back at their
    // defaults. The four after them, from Gamma on, are expected to keep what is written here.
    v.PosNegMode = EqvActionPosNeg_Negative;
    v.ScanMode = 9;
    v.FilmStripNumber = 5;
    v.DockWidgetAnimationDuration = 100;
    v.Gamma = 1.8;
    v.SACName = "Mine";
    v.UnitDimension = EqvUnitDimension_Mm;
    v.AGRedAmp = 12.0;

    options.initDefaults();
    EXPECT_EQ(options.getStoredPosNegMode(), EqvActionPosNeg_Positive);
    EXPECT_EQ(options.getScanMode(), 0);
    EXPECT_EQ(options.getFilmStripNumber(), 1);
    EXPECT_EQ(options.getDockWidgetAnimationDuration(), 700);
    EXPECT_EQ(options.getGamma(), 1.8);
    EXPECT_EQ(options.getSACName(), QString("Mine"));
    EXPECT_EQ(options.getUnitDimension(), EqvUnitDimension_Mm);
    EXPECT_EQ(options.getStoredAGRedAmp(), 12.0);
}

// Guards the constant against being "tidied up" to a double 0.1. The float nearest to 0.1, widened
// to double, is about 0.1000000015, and exact comparisons elsewhere in these tests rely on that
// value.
TEST(FilterOptions, DefaultFrameInsetIsTheSinglePrecisionTenth)
{
    CqvTestOptions options;
    EXPECT_NE(options.getStoredAutoFrameInset(), 0.1);
    EXPECT_EQ(options.getStoredAutoFrameInset(), double(0.1f));
}

// Checks the option table as data: names and keys must not repeat, and the values after a reset
// must fit the ranges the table declares. The getters of defaultCases() supply the values, matched
// to the table by name.
TEST(FilterOptions, OptionTableHasUniqueNamesAndKeysAndDefaultsInRange)
{
    std::set<std::string> names;
    std::set<std::string> keys;
    for (const auto& info : CqvFilterOptions::optionTable()) {
        // insert() reports in second whether the element was new, so a false here means a repeated
        // name.
        EXPECT_TRUE(names.insert(info.name).second) << "name twice: " << info.name;
        // An option may have no key. It has to be skipped before the key is turned into a
        // std::string, which must not be built from a null pointer.
        if (!info.key) continue;
        EXPECT_STRNE(info.key, "") << info.name;
        EXPECT_TRUE(keys.insert(info.key).second) << "key twice: " << info.key;
    }
    // These four checks fix the exact spelling of some keys. A renamed key would still be unique
    // and pass the loop above, but it fails here.
    EXPECT_TRUE(keys.count("General_DefaultImageAutomaticsType"));
    EXPECT_TRUE(keys.count("SACCMode"));
    EXPECT_TRUE(keys.count("SACJPEG2000LossySize"));
    EXPECT_TRUE(keys.count("PrinterCalibration_Inks"));

    // After a reset every option lies within what its setter accepts; the "unset" markers of
    // the infrared offset of the current source and the per-call Deepstack offset excepted.
    const std::set<std::string> unsetMarkers {"MaximumIQlrOffsetCurrentSource", "MaximumDeepstackOffset"};
    CqvTestOptions options;
    options.resetToDefaults();
    const auto cases = defaultCases();
    // Maps the option name, as the table spells it, to its value after the reset.
    std::map<std::string, QVariant> valueByName;
    for (const auto& c : cases) {
        std::string name = c.getter;
        // The order of the prefixes matters. "getStored" has to be tried before "get", or
        // getStoredJPEGQuality would become StoredJPEGQuality and not JPEGQuality. rfind with
        // position 0 matches at the start of the name and nowhere else.
        for (const char* prefix : {"getStored", "get", "is"})
            if (name.rfind(prefix, 0) == 0) {
                name = name.substr(strlen(prefix));
                // Stops after the first prefix found, so a name is shortened once: getIsScanDraft
                // becomes IsScanDraft and keeps its "Is".
                break;
            }
        valueByName[name] = c.get(options);
    }
    // The monitor match has no row in defaultCases(), so its value is added by hand for the lookup
    // below.
    valueByName["CMSMonitorMatch"] = int(options.getCMSMonitorMatch());
    int checked = 0;
    for (const auto& info : CqvFilterOptions::optionTable()) {
        if (!info.range.bounded || unsetMarkers.count(info.name)) continue;
        const auto it = valueByName.find(info.name);
        // An assertion that ends the test, because the iterator is dereferenced on the next line.
        // It also catches a new bounded option that was given no row in defaultCases().
        ASSERT_NE(it, valueByName.end()) << info.name;
        EXPECT_TRUE(info.range.contains(it->second.toDouble())) << info.name;
        ++checked;
    }
    // Keeps the test from passing without having compared anything, for instance if the options
    // lost their bounded flag.
    EXPECT_GT(checked, 30);
}

// Shows that the value "1" alone switches HTTP off. Other texts that might be read as yes, such as
// "2" or "yes", leave it on, as do an empty value and a missing variable.
TEST(FilterOptions, NoHttpFlagFromTheEnvironment)
{
    struct Case
    {
        // A null pointer stands for a variable that is not set at all, as opposed to one set to
        // the empty text.
        const char* value;
        bool disabled;
    };
    const Case cases[]
        = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const auto& c : cases) {
        if (c.value)
            qputenv("QMR_NO_HTTP", c.value);
        else
            qunsetenv("QMR_NO_HTTP");
        // Has to be built after the variable is set, because the flag is read during construction.
        CqvTestOptions options;
        EXPECT_EQ(options.isHttpDisabled(), c.disabled) << (c.value ? c.value : "(unset)");
        // the flag is read once: a reset does not look again
        qputenv("QMR_NO_HTTP", c.disabled ? "0" : "1");
        // The environment now says the opposite of what the object was built with, so a reset that
        // read it again would flip the flag and fail the next check.
        options.resetToDefaults();
        EXPECT_EQ(options.isHttpDisabled(), c.disabled);
    }
    // Leaves no value behind for other tests in the same process; the default table expects HTTP
    // to be enabled.
    qunsetenv("QMR_NO_HTTP");
}

TEST(FilterOptions, RamRuleRoundsTheFractionOfWholeMebibytes)
{
    struct Case
    {
        quint64 totalMiB;
        double fraction;
        quint64 expected;
    };
    const Case cases[] = {
        {16384, 0.8, 13107}, // 13107.2 + 0.5 truncated
        {16384, 1.0, 16384},
        {1000, 0.8, 800},
        {1, 0.8, 1},
        {3, 0.5, 2},
        {0, 0.8, 0},
        {7, 0.5, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CqvFilterOptions::ramLimitFromMemory(c.totalMiB, c.fraction), c.expected)
            << c.totalMiB << " * " << c.fraction;
}

// Works the limit out a second time from the system's own files and compares it with
// computeRamLimit(). It needs a Linux system with /proc; the assertion on opening meminfo ends the
// test elsewhere.
TEST(FilterOptions, RamLimitComesFromThePhysicalMemory)
{
    // MemTotal of /proc/meminfo, lowered to the cgroup's memory.max when that is smaller.
    QFile meminfo("/proc/meminfo");
    ASSERT_TRUE(meminfo.open(QIODevice::ReadOnly | QIODevice::Text));
    quint64 totalBytes = 0;
    // The line has the form "MemTotal:  16000000 kB". mid(9) drops the label, trimmed() the
    // padding, and the first word is the number. It counts units of 1024 bytes, hence the factor.
    for (const QByteArray& line : meminfo.readAll().split('\n'))
        if (line.startsWith("MemTotal:"))
            totalBytes = line.mid(9).trimmed().split(' ').first().toULongLong() * 1024;
    ASSERT_GT(totalBytes, 0u);
    QFile cgroup("/proc/self/cgroup");
    if (cgroup.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& line : cgroup.readAll().split('\n')) {
            // The entry of the unified cgroup hierarchy starts with "0::", followed by the group's
            // path. Lines of other hierarchies have a different start and are passed over.
            if (!line.startsWith("0::")) continue;
            QString path = QString::fromUtf8(line.mid(3));
            // For the root group the path is "/", which is replaced by nothing so that the file
            // name does not get a double slash.
            QFile max("/sys/fs/cgroup" + (path == "/" ? QString() : path) + "/memory.max");
            bool ok = false;
            if (max.open(QIODevice::ReadOnly)) {
                // Without a limit the file holds the word "max". That is no number, so ok becomes
                // false and the physical size stands.
                const quint64 limit = max.readAll().trimmed().toULongLong(&ok);
                if (ok && limit < totalBytes) totalBytes = limit;
            }
        }
    }
    // Cut down to whole mebibytes before the fraction is applied, in the same order as the rule
    // under test. 16000000 kB are 15625 MiB, and 0.8 of that gives 12500.
    const quint64 totalMiB = totalBytes / (1024 * 1024);
    EXPECT_EQ(quint64(CqvFilterOptions::computeRamLimit(1.0)), totalMiB);
    EXPECT_EQ(quint64(CqvFilterOptions::computeRamLimit(0.8)), quint64(double(totalMiB) * 0.8 + 0.5));
    EXPECT_EQ(CqvFilterOptions::getMaximumMMFRamLimit(), CqvFilterOptions::computeRamLimit(1.0));
}

// Conversion from inches, including the rounding of pixels and the answers for input that makes no
// sense.
TEST(FilterOptions, InchToUnit)
{
    struct Case
    {
        double inches;
        int unit;
        // Matters for pixels alone: the centimetre, millimetre, pica and point rows pass 0 and
        // still convert.
        double resolution;
        double expected;
    };
    // Pixels are rounded to whole numbers with halves away from zero, so 1.5 * 301 = 451.5 gives
    // 452 and the negative value gives -452. Other units keep their fractions. A pixel resolution
    // of 0 gives 0 pixels, and the unit numbers 6 and -1, which no unit has, give 0 as well.
    const Case cases[] = {
        {1.0, EqvUnitDimension_Inch, 300, 1.0},
        {1.0, EqvUnitDimension_Cm, 0, 2.54},
        {1.0, EqvUnitDimension_Mm, 0, 25.4},
        {2.0, EqvUnitDimension_Pica, 0, 12.0},
        {0.5, EqvUnitDimension_Point, 0, 36.0},
        {1.5, EqvUnitDimension_Pixel, 301, 452.0}, // 451.5 away from zero
        {-1.5, EqvUnitDimension_Pixel, 301, -452.0},
        {1.4999, EqvUnitDimension_Pixel, 1, 1.0},
        {2.0, EqvUnitDimension_Pixel, 0, 0.0},
        {1.0, 6, 300, 0.0},
        {1.0, -1, 300, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CqvFilterOptions::inchToUnit(c.inches, c.unit, c.resolution), c.expected)
            << c.inches << " in, unit " << c.unit << ", " << c.resolution << " dpi";
}

// Pins the order in which the rules for the embedded profile are tried. The expected text names
// the profile that wins, and where several are valid the row shows which rule comes first. Depths
// of 7 bits and the Lab and CMYK modes give no profile, whatever else is valid.
TEST(FilterOptions, ProfileToEmbedDecisionTable)
{
    // Bits: which profiles are valid.
    enum : int
    {
        // Powers of two, so a row can combine them with | and the loop can test them with &.
        In = 1,
        Internal = 2,
        Out = 4,
        Grey = 8,
        Kodachrome = 16
    };
    struct Case
    {
        const char* what;
        EqvColorMode mode;
        int bits;
        // When set, the rules on output match and useOutput are passed over. The grey row with
        // both in force still yields the grey profile, and the RGB row yields the input profile
        // although its input match is 1.
        bool rir;
        // Asks for the output profile even though the output match is 0, in grey and in RGB alike.
        bool useOutput;
        // With 2 and a valid internal profile nothing is embedded; without a valid internal
        // profile the later rules decide. With 1 the output profile is taken if valid. In grey
        // that also needs a valid grey profile, as the row "grey, output 1 without grey" shows.
        int outputMatch;
        // In RGB the value 1 leads to the internal profile, while 0 and 2 lead to the input
        // profile, once the output rules have not decided.
        int inputMatch;
        // A negative skips the input profile and goes to the internal one, or to nothing if that
        // is missing. Kodachrome looks at its own profile, and without it falls back to the
        // internal profile, not to the reflective input profile.
        EqvActionPosNeg posNeg;
        int valid;
        const char* expected; // "" or the profile's name
    };
    const auto P = EqvActionPosNeg_Positive;
    // Read the rows in pairs: one has a profile and its neighbour lacks it. With output match 1
    // and input match 1, In | Internal | Out gives "output". Take Out away and the output rule no
    // longer applies; input match 1 then passes over the valid input profile, and "internal" is
    // left.
    const Case cases[] = {
        {"7 bits", EqvColorMode_RGB, 7, false, true, 1, 1, P, In | Internal | Out | Grey, ""},
        {"7 bits grey", EqvColorMode_Gray, 7, false, false, 0, 0, P, Grey, ""},
        {"grey, output 2, internal", EqvColorMode_Gray, 16, false, false, 2, 0, P, Internal | Grey | Out, ""},
        {"grey, output 2, no internal", EqvColorMode_Gray, 16, false, false, 2, 0, P, Grey, "grey"},
        {"grey, output 1", EqvColorMode_Gray, 16, false, false, 1, 0, P, Grey | Out, "output"},
        {"grey, output 1 without output", EqvColorMode_Gray, 16, false, false, 1, 0, P, Grey, "grey"},
        {"grey, output 1 without grey", EqvColorMode_Gray, 16, false, false, 1, 0, P, Out | Internal, ""},
        {"grey, use output", EqvColorMode_Gray, 8, false, true, 0, 0, P, Internal | Out | Grey, "output"},
        {"grey, RIR skips output rules", EqvColorMode_Gray, 16, true, true, 1, 0, P, Internal | Out | Grey,
            "grey"},
        {"grey, nothing", EqvColorMode_Gray, 16, false, false, 0, 0, P, 0, ""},
        {"RIR input", EqvColorMode_RGB, 16, true, false, 1, 1, P, In | Internal | Out, "input"},
        {"RIR without input", EqvColorMode_RGB, 16, true, false, 1, 1, P, Internal | Out, "internal"},
        {"output 2", EqvColorMode_RGB, 16, false, false, 2, 1, P, In | Internal | Out, ""},
        {"output 2 without internal", EqvColorMode_RGB, 16, false, false, 2, 0, P, In | Out, "input"},
        {"output 1", EqvColorMode_RGB, 16, false, false, 1, 1, P, In | Internal | Out, "output"},
        {"output 1 without output", EqvColorMode_RGB, 16, false, false, 1, 1, P, In | Internal, "internal"},
        {"use output", EqvColorMode_RGB, 16, false, true, 0, 0, P, In | Internal | Out, "output"},
        {"input matched", EqvColorMode_RGB, 16, false, false, 0, 1, P, In | Internal, "internal"},
        {"input match 2", EqvColorMode_RGB, 16, false, false, 0, 2, P, In | Internal, "input"},
        {"no input match", EqvColorMode_RGB, 8, false, false, 0, 0, P, In | Internal, "input"},
        {"RGB+IR as RGB", EqvColorMode_RGBIR, 16, false, false, 0, 0, P, In | Internal, "input"},
        {"negative skips input", EqvColorMode_RGB, 16, false, false, 0, 0, EqvActionPosNeg_Negative,
            In | Internal, "internal"},
        {"negative, nothing", EqvColorMode_RGB, 16, false, false, 0, 0, EqvActionPosNeg_Negative, In, ""},
        {"Kodachrome input", EqvColorMode_RGB, 16, false, false, 0, 0, EqvActionPosNeg_Kodachrome,
            In | Internal | Kodachrome, "kodachrome"},
        {"Kodachrome without its profile", EqvColorMode_RGB, 16, false, false, 0, 0,
            EqvActionPosNeg_Kodachrome, In | Internal, "internal"},
        {"nothing valid", EqvColorMode_RGB, 16, false, false, 0, 0, P, 0, ""},
        {"Lab", EqvColorMode_Lab, 16, false, false, 0, 0, P, In | Internal | Out | Grey, ""},
        {"CMYK", EqvColorMode_CMYK, 8, false, true, 1, 1, P, In | Internal | Out | Grey, ""},
    };
    // The rules work on the stored path, so the profiles can have made-up names without files
    // being set up for them.
    auto path = [](const char* name) { return QStringLiteral("file:/profiles/%1.icc").arg(name); };
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        // Makes the reflective profile the input profile in question, which is the one the In bit
        // fills below.
        v.ScanMode = EqvActionOriginal_reflective;
        v.PosNegMode = c.posNeg;
        v.CMSOutputMatch = EqvCMSOutputMatch(c.outputMatch);
        v.CMSInputMatch = EqvCMSInputMatch(c.inputMatch);
        // Profiles whose bit is missing keep the empty path of the first initialisation and count
        // as not valid.
        if (c.valid & In) v.CMSInputReflectiveProfile.setFile(path("input"));
        if (c.valid & Internal) v.CMSInternalProfile.setFile(path("internal"));
        if (c.valid & Out) v.CMSOutputProfile.setFile(path("output"));
        if (c.valid & Grey) v.CMSGrayProfile.setFile(path("grey"));
        if (c.valid & Kodachrome) v.CMSInputKodachromeProfile.setFile(path("kodachrome"));
        // Tests the first character, so the empty text in the table becomes an empty path and not
        // a path built around an empty name.
        const QString expected = *c.expected ? path(c.expected) : QString();
        EXPECT_EQ(options.getCMSProfileToEmbedPath(c.mode, c.bits, c.rir, c.useOutput), expected) << c.what;
    }
}

// Runs through the scan modes and one value beyond at either end. Mode 1 uses the reflective
// profile, 2 to 8 and 10 to 12 the transmissive one, and the rest, -1, 0, 9 and 13 included, the
// file profile.
TEST(FilterOptions, InputProfileFollowsModeAndScanMode)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.CMSInputReflectiveProfile.setFile("file:/p/refl.icc");
    v.CMSInputTransmissiveProfile.setFile("file:/p/tran.icc");
    v.CMSInputFileProfile.setFile("file:/p/file.icc");
    v.CMSInputKodachromeProfile.setFile("file:/p/kodachrome.icc");
    for (int mode = -1; mode <= 13; ++mode) {
        v.ScanMode = mode;
        // Mode 9 lies between the two ranges and is not a transparency, so the ranges cannot be
        // joined into 2..12.
        const bool transparency = (mode >= 2 && mode <= 8) || (mode >= 10 && mode <= 12);
        EXPECT_EQ(options.isTransparencyScanMode(), transparency) << mode;
        const QString expected = mode == 1 ? "file:/p/refl.icc"
            : transparency                 ? "file:/p/tran.icc"
                                           : "file:/p/file.icc";
        // A negative has no input profile of its own here; the scan mode decides as it does for a
        // positive.
        v.PosNegMode = EqvActionPosNeg_Negative;
        EXPECT_EQ(options.getCMSInputProfile().getFilePath(), expected) << mode;
        // Kodachrome overrides the scan mode in getCMSInputProfile(), while
        // getCMSInputProfileForScanMode() ignores it. Callers that need the profile of the medium
        // itself have to use the second one.
        v.PosNegMode = EqvActionPosNeg_Kodachrome;
        EXPECT_EQ(options.getCMSInputProfile().getFilePath(), QString("file:/p/kodachrome.icc")) << mode;
        EXPECT_EQ(options.getCMSInputProfileForScanMode().getFilePath(), expected) << mode;

        // Turns on the one auto contrast flag that fits the mode and clears the other two, so the
        // combined getter has to pick the right one to return true.
        v.AutoUseAutoContrastRefl = mode == 1;
        v.AutoUseAutoContrastTran = transparency;
        v.AutoUseAutoContrastFile = mode != 1 && !transparency;
        EXPECT_TRUE(options.getAutoUseAutoContrast()) << mode;
    }
}

// Neutral value and limits of the analog gain follow the scanner, and a negative replaces the
// stored gains with the neutral one.
TEST(FilterOptions, AnalogGainByVendor)
{
    struct Case
    {
        int scannerId;
        double neutral, minimum, maximum;
    };
    // For vendor 45 the neutral gain is 150 and not 0, and its range starts at 100, so 0 is not a
    // usable "no gain" value for it. The last two rows share the general range of -20 to 20.
    const Case cases[] = {
        {0x1A0FA0, 0, -50, 200},
        {0x2D0000, 150, 100, 300},
        {0x400B4A, 0, -100, 100},
        {0x40000, 0, -20, 20},
        {0, 0, -20, 20},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        v.VendorAndScannerID = c.scannerId;
        EXPECT_EQ(options.getAGVendorDefault(), c.neutral) << c.scannerId;
        EXPECT_EQ(options.getAGVendorMinimum(), c.minimum) << c.scannerId;
        EXPECT_EQ(options.getAGVendorMaximum(), c.maximum) << c.scannerId;

        // Four different numbers, so a getter that returned another channel's field would be
        // noticed for the two gains checked below.
        v.AGBrightnessAmp = 11.5;
        v.AGRedAmp = 20;
        v.AGGreenAmp = -3;
        v.AGBlueAmp = 7;
        v.PosNegMode = EqvActionPosNeg_Positive;
        // The stored gain comes back as it is, even for the scanner whose minimum is 100. The
        // getter does not force the value into the vendor's range.
        EXPECT_EQ(options.getAGRedAmp(), 20.0);
        EXPECT_EQ(options.getAGBrightnessAmp(), 11.5);
        v.PosNegMode = EqvActionPosNeg_Negative;
        for (double gain : {options.getAGBrightnessAmp(), options.getAGRedAmp(), options.getAGGreenAmp(),
                 options.getAGBlueAmp()})
            EXPECT_EQ(gain, c.neutral) << c.scannerId;
        // The mode is still negative, so the four getters return the neutral gain at this point.
        // The answer is nevertheless false, which shows that isAnalogGainDefault() looks at the
        // stored gains.
        EXPECT_FALSE(options.isAnalogGainDefault());
        v.AGBrightnessAmp = v.AGRedAmp = v.AGGreenAmp = v.AGBlueAmp = c.neutral;
        EXPECT_TRUE(options.isAnalogGainDefault());
        // One channel that is off by 1 is enough to leave the default.
        v.AGBlueAmp = c.neutral + 1;
        EXPECT_FALSE(options.isAnalogGainDefault());
    }
}

// An active inset is held within 0 to 0.8, and an inactive one counts as 0 whatever is stored. The
// second half checks the two midtone values, which are also changed on the way out of their
// getters.
TEST(FilterOptions, AutoFrameInsetIsLimited)
{
    struct Case
    {
        bool active;
        double stored;
        double expected;
    };
    // Comparisons with NaN are false, so a limit written as two plain comparisons could let it
    // through. The expected result is 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{true, 0.9, 0.8}, {true, 0.8, 0.8}, {true, 0.5, 0.5}, {true, 0.0, 0.0},
        {true, -0.1, 0.0}, {true, nan, 0.0}, {false, 0.5, 0.0}, {false, 0.9, 0.0}};
    for (const auto& c : cases) {
        CqvTestOptions options;
        options.values().AutoFrameInsetIsActive = c.active;
        options.values().AutoFrameInset = c.stored;
        EXPECT_EQ(options.getAutoFrameInset(), c.expected) << c.active << " " << c.stored;
    }

    CqvTestOptions options;
    // The stored numbers are on another scale than the results. The checked points fit stored / 10
    // - 3 for light and stored / 10 + 3 for shadow: 30 gives 0 and 0 gives -3, while -30 gives 0
    // and 0 gives 3.
    options.values().AutoMidtoneExtendToLight = 30.0f;
    options.values().AutoMidtoneExtendToShadow = -30.0f;
    EXPECT_FLOAT_EQ(options.getAutoMidtoneExtendToLight(), 0.0f);
    EXPECT_FLOAT_EQ(options.getAutoMidtoneExtendToShadow(), 0.0f);
    options.values().AutoMidtoneExtendToLight = 0.0f;
    options.values().AutoMidtoneExtendToShadow = 0.0f;
    EXPECT_FLOAT_EQ(options.getAutoMidtoneExtendToLight(), -3.0f);
    EXPECT_FLOAT_EQ(options.getAutoMidtoneExtendToShadow(), 3.0f);
}

// Two stored limits work together for the infrared offset, and a separate one exists for
// Deepstack. A value out of range is not an error but means "use the scanner's default".
TEST(FilterOptions, MaximumOffsetsFallBackPerScanner)
{
    struct Case
    {
        int scannerId;
        int global, current;
        int expectedGlobal, expected;
    };
    // A stored offset counts if it is in 1..70. The global one otherwise falls back to 20, or to
    // 70 for the scanner 0x3D1400. The final offset is the larger of the global result and a
    // usable current one: 10 and 30 give 30, 40 and 30 give 40, and with 71 as the current value
    // the global 20 stands.
    const Case cases[] = {
        {0, 0, 30, 20, 30},
        {0, 0, 0, 20, 20},
        {0x3D1400, 0, 0, 70, 70},
        {0, 71, 0, 20, 20},
        {0, 70, -1, 70, 70},
        {0, 10, 30, 10, 30},
        {0, 40, 30, 40, 40},
        {0, -1, 71, 20, 20},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        options.values().VendorAndScannerID = c.scannerId;
        options.values().MaximumIQlrOffsetGlobal = c.global;
        options.values().MaximumIQlrOffsetCurrentSource = c.current;
        EXPECT_EQ(options.getMaximumIQlrOffsetGlobal(), c.expectedGlobal) << c.global << "/" << c.current;
        EXPECT_EQ(options.getMaximumIQlrOffset(), c.expected) << c.global << "/" << c.current;
    }

    struct DeepCase
    {
        int scannerId;
        int stored;
        int expected;
    };
    // Here the accepted range is 1..200. Outside it the default is 20, or 50 for the two ids
    // 0x2D1770 and 0x2D0FA0; the rows with 200 and 201 mark the edge.
    const DeepCase deep[] = {{0, 250, 20}, {0x2D1770, 250, 50}, {0x2D0FA0, 0, 50}, {0, 200, 200}, {0, 1, 1},
        {0, 0, 20}, {0x2D1770, 201, 50}};
    for (const auto& c : deep) {
        CqvTestOptions options;
        options.values().VendorAndScannerID = c.scannerId;
        options.values().MaximumDeepstackOffset = c.stored;
        EXPECT_EQ(options.getMaximumDeepstackOffset(), c.expected) << c.scannerId << " " << c.stored;
    }
}

// Fixed limits and abilities that follow from the scanner id alone, so the test stores nothing
// else.
TEST(FilterOptions, ScannerLimits)
{
    struct Case
    {
        int scannerId;
        int minimumFrame;
        double maximumImageGiB;
        bool holderFocus;
        bool it8Special;
    };
    // The ids of vendor 8 share the minimum frame of 101 but differ in image size by model: 0, 2
    // or 4 GiB. Holder focus is supported for 0x82711, the same id for which the reset switches
    // the focus preset on.
    const Case cases[] = {
        {0x3D1400, 170, 0.0, false, true},
        {0x80001, 101, 0.0, false, false},
        {0x80064, 101, 2.0, false, false},
        {0x8118A, 101, 2.0, false, false},
        {0x802BC, 101, 4.0, false, false},
        {0x82711, 101, 4.0, true, false},
        {0x84E20, 101, 4.0, false, false},
        {0x1A1F40, 10, 0.0, false, true},
        {0x400B4C, 10, 0.0, false, true},
        {0, 10, 0.0, false, false},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        options.values().VendorAndScannerID = c.scannerId;
        EXPECT_EQ(options.getMinimumFrameSize(), c.minimumFrame) << c.scannerId;
        EXPECT_EQ(options.getMaximumImageSize(), c.maximumImageGiB) << c.scannerId;
        EXPECT_EQ(options.isUseHolderFocusPresetSupported(), c.holderFocus) << c.scannerId;
        EXPECT_EQ(options.isIT8SpecialScanner(), c.it8Special) << c.scannerId;
    }
}

// The frame tool and the frame menu are decided separately, and the rows include both cases where
// just one of them is available.
TEST(FilterOptions, FrameToolAndMenuAvailability)
{
    struct Case
    {
        bool feeder;
        int multiImageType;
        int scannerId;
        int launcher;
        bool tool, menu;
    };
    // With a feeder, image type 1 removes the tool but keeps the menu. Without a feeder, the first
    // two rows show the menu appearing with type 1 while the tool is there in both. Scanner
    // 0x1A2328 and launcher 4 switch off both, and launcher 5 allows both even with type 0.
    const Case cases[] = {
        {false, 0, 0x1A0FA0, 0, true, false},
        {false, 1, 0x1A0FA0, 0, true, true},
        {true, 0, 0, 0, true, true},
        {true, 1, 0, 0, false, true},
        {true, 0, 0x1A2328, 0, false, false},
        {false, 0, 0, 4, false, false},
        {false, 0, 0, 5, true, true},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        v.MultiImageScanner = c.feeder;
        v.MultiImageType = c.multiImageType;
        v.VendorAndScannerID = c.scannerId;
        v.LauncherKind = c.launcher;
        EXPECT_EQ(options.isFrameToolAvailable(), c.tool)
            << c.feeder << c.multiImageType << c.scannerId << c.launcher;
        EXPECT_EQ(options.isFrameMenuAvailable(), c.menu)
            << c.feeder << c.multiImageType << c.scannerId << c.launcher;
    }
}

TEST(FilterOptions, DefaultAutomaticsMapping)
{
    // The pairs cannot be computed from the type: 15 gives 14 but 16 gives 13. Types without an
    // entry of their own, such as 17, 19 and -1, give the same pair as type 0, so an unknown
    // stored value still leads to a usable choice.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 1}},
        {1, {2, 0}},
        {2, {1, 1}},
        {3, {0, 1}},
        {4, {0, 1}},
        {5, {2, 2}},
        {14, {2, 11}},
        {15, {2, 14}},
        {16, {2, 13}},
        {17, {0, 1}},
        {18, {2, 15}},
        {19, {0, 1}},
        {-1, {0, 1}},
    };
    for (const auto& [type, expected] : cases) {
        CqvTestOptions options;
        options.values().DefaultAutomaticsType = type;
        EXPECT_EQ(options.getDefaultAutomatics(), expected) << type;
    }
}

// A filter is identified by four characters packed into 32 bits, and each known code has its own
// flag.
TEST(FilterOptions, AutomaticPrescanByFilterCode)
{
    // The first character goes into the highest byte, so "usm0" becomes 0x75736D30. The cast to
    // uchar keeps a character above 127 from being sign-extended over the other bytes.
    auto code = [](const char* text) {
        return quint32(uchar(text[0])) << 24 | quint32(uchar(text[1])) << 16 | quint32(uchar(text[2])) << 8
            | quint32(uchar(text[3]));
    };
    CqvTestOptions options;
    // The flags start as false, so with this one set the other four codes must still be refused.
    options.values().WantAutomaticPrescan100_USM = true;
    EXPECT_TRUE(options.getWantAutomaticPrescan100(code("usm0")));
    for (const char* other : {"dsc0", "pli0", "iql1", "qlr1"})
        EXPECT_FALSE(options.getWantAutomaticPrescan100(code(other)));
    options.values().WantAutomaticPrescan100_QLR = true;
    options.values().WantAutomaticPrescan100_IQLR = true;
    options.values().WantAutomaticPrescan100_PLIX = true;
    options.values().WantAutomaticPrescan100_DESCREEN = true;
    for (const char* known : {"dsc0", "pli0", "iql1", "qlr1", "usm0"})
        EXPECT_TRUE(options.getWantAutomaticPrescan100(code(known)));
    // byte order matters, and near misses are unknown
    EXPECT_FALSE(options.getWantAutomaticPrescan100(code("0msu")));
    EXPECT_FALSE(options.getWantAutomaticPrescan100(code("usm1")));
}

// While the single-archive mode is on, the plain getters answer from the SAC fields and the normal
// ones stay untouched underneath. The two sets get different numbers so that the source of an
// answer is visible.
TEST(FilterOptions, SingleArchiveCopiesWhileTheModeIsActive)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.JPEGQuality = 70;
    v.SACJPEGQuality = 95;
    v.JPEG2000LossySize = 500;
    v.SACJPEG2000LossySize = 900;
    v.PosNegMode = EqvActionPosNeg_Positive;
    v.SACPosNegMode = EqvActionPosNeg_Negative;
    v.HiResPrescanFactor = 2;
    v.SACHighresPrescanFactor = 4;
    EXPECT_EQ(options.getJPEGQuality(), 70);
    EXPECT_EQ(options.getJPEG2000LossySize(), 500);
    EXPECT_TRUE(options.isPositiveMode());
    EXPECT_EQ(options.getHiResPrescanFactor(), 2);

    v.SACIsActive = true;
    EXPECT_EQ(options.getJPEGQuality(), 95);
    EXPECT_EQ(options.getJPEG2000LossySize(), 900);
    EXPECT_TRUE(options.isNegativeMode());
    EXPECT_EQ(options.getHiResPrescanFactor(), 4);
    // The getStored variant bypasses the mode and still sees the normal value, which is what comes
    // back into force when the mode ends.
    EXPECT_EQ(options.getStoredJPEGQuality(), 70);
}

// The resolution getter has a side effect: it fills in a stored value the first time a scanner
// resolution is known.
TEST(FilterOptions, SingleArchiveResolutionAndSize)
{
    CqvTestOptions options;
    auto& v = options.values();
    EXPECT_EQ(options.getSACResValue(), 0.0); // no scanner resolution yet
    EXPECT_EQ(options.getSACSizeConstraintPixels(), 0);

    v.MaxScanResolution = 4800;
    // The first call with a known maximum stores 600 and a matching scale, 4800 / 600 = 8. It runs
    // before the scale is read. While the maximum was 0 nothing was stored, or this would still be
    // 0.
    EXPECT_EQ(options.getSACResValue(), 600.0);
    EXPECT_EQ(options.getSACScale(), 8.0);
    v.MaxScanResolution = 2400;
    // A scale worked out anew would be 2400 / 600 = 4. It stays 8 because a value that is already
    // set is left alone.
    EXPECT_EQ(options.getSACResValue(), 600.0); // set once, then kept
    EXPECT_EQ(options.getSACScale(), 8.0);

    v.SACResValue = 301;
    v.SACSizeConstraintValue = 1.5;
    // 1.5 * 301 = 451.5, rounded up to 452 like the pixel case of inchToUnit().
    EXPECT_EQ(options.getSACSizeConstraintPixels(), 452);
}

// Replaces an image format that does not suit the colour mode with 21 and leaves a suitable one as
// it is.
TEST(FilterOptions, SingleArchiveImageFormatAdjustment)
{
    struct Case
    {
        EqvActionCMode mode;
        int format, expected;
    };
    // The same format can be kept in one mode and replaced in another: 24 stays for Grey8 and
    // LineArt but not for Grey16, and 6 stays for RGB16 but not for LineArt. A change to the rules
    // has to be checked per mode.
    const Case cases[] = {
        {EqvActionCMode_RGB8, 20, 20},
        {EqvActionCMode_RGB16, 20, 21},
        {EqvActionCMode_RGB16HDRIR, 24, 21},
        {EqvActionCMode_RGB16, 6, 6},
        {EqvActionCMode_Grey8, 24, 24},
        {EqvActionCMode_Grey16, 24, 21},
        {EqvActionCMode_Grey16HDRIR, 20, 21},
        {EqvActionCMode_LineArt, 20, 21},
        {EqvActionCMode_LineArt, 6, 21},
        {EqvActionCMode_LineArt, 24, 24},
        {EqvActionCMode_RGB16HDR, 22, 22},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        options.values().SACActionCMode = c.mode;
        options.values().SACImageFormat = c.format;
        options.adjustSACImageFormat();
        EXPECT_EQ(options.getSACImageFormat(), c.expected) << c.mode << " " << c.format;
    }
}

// Passes the scan mode on to listeners and at the same time drops an infrared colour mode that the
// scanner cannot deliver.
TEST(FilterOptions, SingleArchiveScanModeDropsInfraredWithoutCapability)
{
    for (bool capable : {false, true}) {
        for (EqvActionCMode mode :
            {EqvActionCMode_RGB16HDRIR, EqvActionCMode_Grey16HDRIR, EqvActionCMode_Grey16}) {
            CqvTestOptions options;
            options.values().ScannerSupportsIR = capable;
            options.values().SACActionCMode = mode;
            // A value that is not sent, so a signal that does not arrive is noticed.
            int announced = -1;
            QObject::connect(
                &options, &CqvFilterOptions::signalSACScanModeChanged, [&](int m) { announced = m; });
            options.notifySACScanModeChanged(9);
            EXPECT_EQ(announced, 9);
            const bool infrared = mode == EqvActionCMode_RGB16HDRIR || mode == EqvActionCMode_Grey16HDRIR;
            // Both infrared modes fall back to RGB16HDR, the grey one as well, so losing infrared
            // turns a grey mode into a colour mode. Grey16 is in the list to show that modes
            // without infrared are kept.
            EXPECT_EQ(options.getSACActionCMode(), infrared && !capable ? EqvActionCMode_RGB16HDR : mode);
        }
    }
}

// Checks the messages word for word and in order, together with the result. A good path that does
// not exist yet is created as part of the check, so validation is not free of side effects.
TEST(FilterOptions, SingleArchiveValidation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file, used as a path that exists but is no folder, and as a parent under which
    // no folder can be made.
    QFile file(dir.filePath("plain.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case
    {
        QString name, path;
        bool colourOk, mediumOk;
        int sizeConstraint;
        double sizeValue;
        QString messages;
        bool result;
    };
    // Problems are collected, not reported one at a time: the first row gets both the name and the
    // path message. With size constraint 0 the size value is not looked at; with 1 or 2 it has to
    // be above 0, so 0 and -1 both bring the message.
    const Case cases[] = {
        {"", "", true, true, 0, 0, "Name not specified!\nPath not specified!\n", false},
        {"a", dir.filePath("new/sub"), true, true, 0, 0, "", true},
        {"a", file.fileName(), true, true, 0, 0, "Specified path is not a folder!\n", false},
        {"a", file.fileName() + "/below", true, true, 0, 0,
            "Specified path does not exist and could not be created!\n", false},
        {"a", dir.path(), false, false, 0, 0,
            "Selected output color format and frame setting are not compatible!\n"
            "Selected scan medium and frame setting are not compatible!\n",
            false},
        {"a", dir.path(), true, false, 0, 0, "Selected scan medium and frame setting are not compatible!\n",
            false},
        {"a", dir.path(), true, true, 1, 0, "The output size is not specified!\n", false},
        {"a", dir.path(), true, true, 2, -1, "The output size is not specified!\n", false},
        {"a", dir.path(), true, true, 1, 3.5, "", true},
    };
    for (const auto& c : cases) {
        // Created per row, so the lambda connected below goes away with it and no earlier row's
        // answer is heard.
        CqvTestOptions options;
        auto& v = options.values();
        v.SACName = c.name;
        v.SACPath = c.path;
        v.SACSizeConstraint = c.sizeConstraint;
        v.SACSizeConstraintValue = c.sizeValue;
        v.SACFrameSetting = "Slides";
        // the preview window's answer, over the direct connection the emitter relies on
        QObject::connect(
            &options, &CqvFilterOptions::signalCheckSACFilterSettings, &options,
            [&](EqvActionCMode mode, QString setting, EqvActionPosNeg posNeg, bool* ret1, bool* ret2) {
                EXPECT_EQ(mode, EqvActionCMode_RGB16HDR);
                EXPECT_EQ(setting, QString("Slides"));
                EXPECT_EQ(posNeg, EqvActionPosNeg_Positive);
                EXPECT_TRUE(*ret1 && *ret2); // preset before the emit
                *ret1 = c.colourOk;
                *ret2 = c.mediumOk;
            },
            Qt::DirectConnection);
        // Text that is already there has to survive, since the messages are appended and the
        // caller's string is not cleared.
        QString errors = "before\n";
        EXPECT_EQ(options.checkSACSettings(errors), c.result) << c.messages.toStdString();
        EXPECT_EQ(errors, "before\n" + c.messages);
    }
    // Confirms that the second row really made the folder, both levels of it.
    EXPECT_TRUE(QFileInfo(dir.filePath("new/sub")).isDir());
}

// Divides the free space by the size of one run. The size comes from a listener in bytes, while
// the free space is counted in KiB.
TEST(FilterOptions, SingleArchiveCapacity)
{
    QTemporaryDir dir;
    CqvTestOptions options;
    options.values().SACPath = dir.path();
    // Captured by reference, so changing it later changes the answer of the same connection.
    double perRun = 0;
    QObject::connect(
        &options, &CqvFilterOptions::signalCalculateSACFileSizePerRun, &options,
        [&](double* size) { *size = perRun; }, Qt::DirectConnection);

    // Other programs write to the same disk meanwhile: the runs follow the free space that
    // was read, and that lies near what the disk reports.
    const qint64 freeKiB = NqvSystem::getFreeDiskSpaceKiB(dir.path());
    ASSERT_GT(freeKiB, 0);
    auto capacity = options.getSACRemainingCapacity();
    // The two readings are taken at different moments and may differ by up to 1024 * 1024 KiB,
    // which is 1 GiB. The checks that follow use the free space returned in the same call and can
    // be exact.
    EXPECT_NEAR(double(capacity.first), double(freeKiB), 1024.0 * 1024.0);
    EXPECT_EQ(capacity.second, -1); // no size per run yet
    EXPECT_EQ(options.getSACFileSizePerRunText(), QString("Not available"));
    // 1 MiB per run is 1024 KiB, so the number of runs is the free KiB divided by 1024.
    perRun = 1024.0 * 1024.0;
    capacity = options.getSACRemainingCapacity();
    EXPECT_EQ(capacity.second, capacity.first / 1024);
    // 1.5 MiB is 1536 KiB. With 10000 KiB free, 10000 / 1536 = 6.51 would give 6 runs, since a
    // part of a run does not count.
    perRun = 1536.0 * 1024.0; // truncated
    capacity = options.getSACRemainingCapacity();
    EXPECT_EQ(capacity.second, qint64(double(capacity.first) / 1536.0));
    EXPECT_FALSE(options.getSACFileSizePerRunText().isEmpty());
    EXPECT_NE(options.getSACFileSizePerRunText(), QString("Not available"));

    // A drive that cannot be asked gives -1 KiB, and the division goes on from there.
    options.values().SACPath = QString();
    // 512 bytes are 0.5 KiB, and -1 / 0.5 = -2. With 4096 bytes, or 4 KiB, the quotient is -0.25
    // and is cut to 0. A caller therefore has to look at the first number to recognise an
    // unreadable drive.
    perRun = 512.0;
    EXPECT_EQ(options.getSACRemainingCapacity(), std::make_pair(qint64(-1), qint64(-2)));
    perRun = 4096.0;
    EXPECT_EQ(options.getSACRemainingCapacity(), std::make_pair(qint64(-1), qint64(0)));

    // Starts as true, the opposite of the preset, so the last check can tell the listener's answer
    // from the default.
    bool exceeded = true;
    EXPECT_FALSE(options.isSACMaxScanResolutionExceeded()); // nobody answers: preset false
    QObject::connect(
        &options, &CqvFilterOptions::signalCheckSACMaxScanResolution, &options,
        [&](bool* answer) { *answer = exceeded; }, Qt::DirectConnection);
    EXPECT_TRUE(options.isSACMaxScanResolutionExceeded());
}

// The two password fields have to agree and must not be empty for the mode to stay on. A failed
// check also changes state, it does not just report.
TEST(FilterOptions, SingleArchivePassword)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.SACIsActive = true;
    EXPECT_FALSE(options.checkSACPassword()); // no password: the mode is switched off
    EXPECT_FALSE(options.isSACModeActive());

    // The fields hold the hashed form. The comparison is between two hashes, so the confirmation
    // has to go through the same function.
    v.SACPassWord = NqvSingleArchivePassword::hashSACPassword("secret");
    v.SACPassWordConfirmed = v.SACPassWord;
    v.SACIsActive = true;
    EXPECT_TRUE(options.checkSACPassword());
    EXPECT_TRUE(options.isSACModeActive());

    v.SACPassWordConfirmed = NqvSingleArchivePassword::hashSACPassword("other");
    EXPECT_FALSE(options.checkSACPassword());
    // After a mismatch both fields are emptied and the mode is switched off, so the user has to
    // enter the password and its confirmation again.
    EXPECT_TRUE(options.getSACPassWord().isEmpty());
    EXPECT_TRUE(options.getSACPassWordConfirmed().isEmpty());
    EXPECT_FALSE(options.isSACModeActive());
}

// Returns whether the folder exists afterwards. An existing folder counts as success, missing
// parents are created along the way, and an empty path or a file in the middle of the path gives
// false.
TEST(FilterOptions, CreateSACPathIfNeeded)
{
    QTemporaryDir dir;
    CqvTestOptions options;
    EXPECT_FALSE(options.createSACPathIfNeeded(QString()));
    EXPECT_TRUE(options.createSACPathIfNeeded(dir.path()));
    EXPECT_TRUE(options.createSACPathIfNeeded(dir.filePath("a/b/c")));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    QFile file(dir.filePath("f"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(options.createSACPathIfNeeded(dir.filePath("f/x")));
}

// Uses the shared instance itself, so it just reads. Changing options here would be seen by other
// code in the same process.
TEST(FilterOptions, TheOneInstance)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    EXPECT_EQ(&options, &CqvSingleton<CqvFilterOptions>::instance());
    EXPECT_TRUE(options.isInitialised());
    EXPECT_EQ(options.getSelectedTempPath(), QDir::tempPath());
    EXPECT_GT(options.getMMFRamLimit(), 0);
}

TEST(FilterOptions, DescriptionsOfTheProfileToEmbedAndTheEmbeddedProfile)
{
    const QString srgb = "file:/usr/share/color/icc/sRGB.icc";
    const QString grey = "file:/usr/share/color/icc/Gray.icc";
    // The test needs real profiles because it reads their names. Stopping here gives a clear
    // reason where these files are not installed.
    ASSERT_TRUE(CqvFilterOptions::fileExists(srgb) && CqvFilterOptions::fileExists(grey));

    CqvTestOptions options;
    auto& v = options.values();
    v.ScanMode = EqvActionOriginal_reflective;
    v.CMSInputReflectiveProfile.setFile(srgb);
    v.CMSGrayProfile.setFile(grey);
    // getCMSProfileToEmbed() takes no arguments; it uses the stored colour mode and depth of the
    // front frame and returns a name to display, not a path.
    v.FrontFrameColorMode = EqvColorMode_RGB;
    v.FrontFrameBitsPerChannel = 16;
    EXPECT_EQ(options.getCMSProfileToEmbed(), QString("sRGB"));
    v.FrontFrameColorMode = EqvColorMode_Gray;
    EXPECT_EQ(options.getCMSProfileToEmbed(), QString("Gray"));
    // Below 8 bits nothing is embedded, as in the decision table, and the display text for that is
    // "<None>" and not an empty string.
    v.FrontFrameBitsPerChannel = 1;
    EXPECT_EQ(options.getCMSProfileToEmbed(), QString("<None>"));

    EXPECT_TRUE(options.getCMSEmbeddedProfileName().isEmpty());
    EXPECT_FALSE(options.isEmbeddedProfileCurrentInput());
    v.CMSEmbeddedProfile.setFile(srgb);
    EXPECT_EQ(options.getCMSEmbeddedProfileName(), QString("sRGB"));
    EXPECT_TRUE(options.isEmbeddedProfileCurrentInput());
    v.ScanMode = EqvActionOriginal_file; // the file input profile is empty
    EXPECT_FALSE(options.isEmbeddedProfileCurrentInput());
    // Both paths are now empty and would compare as equal. The answer still has to be false, so
    // emptiness must be checked before the comparison.
    v.CMSEmbeddedProfile = CqvProfileBase();
    EXPECT_FALSE(options.isEmbeddedProfileCurrentInput()) << "no embedded profile and no input profile";
}

// The prefix is removed as often as it occurs, so a path that was given it twice is still found.
// An empty path counts as missing.
TEST(FilterOptions, FileExistsIgnoresEveryFilePrefix)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("p.icc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(CqvFilterOptions::fileExists(file.fileName()));
    EXPECT_TRUE(CqvFilterOptions::fileExists("file:" + file.fileName()));
    EXPECT_TRUE(CqvFilterOptions::fileExists("file:file:" + file.fileName()));
    EXPECT_FALSE(CqvFilterOptions::fileExists("file:" + dir.filePath("missing.icc")));
    EXPECT_FALSE(CqvFilterOptions::fileExists("FILE:" + file.fileName())); // the prefix is case-sensitive
    EXPECT_FALSE(CqvFilterOptions::fileExists(QString()));
}

// A new internal profile sets off further signals, depending on which matches are switched on. The
// test fixes which ones come and in what order.
TEST(FilterOptions, InternalProfileCascade)
{
    const QString srgb = "file:/usr/share/color/icc/sRGB.icc";
    const QString adobe = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";
    struct Case
    {
        int input, monitor, output;
        QStringList expected;
    };
    // The internal signal comes first in all cases. Thumbnails are announced once and last, and
    // only if the input or monitor match is on; the output match alone does not change them. Input
    // match 2 counts as on, just like 1.
    const Case cases[] = {
        {0, 0, 0, {"internal"}},
        {1, 0, 0, {"internal", "inputMatch", "thumbnails"}},
        {0, 1, 0, {"internal", "monitorMatch", "thumbnails"}},
        {0, 0, 2, {"internal", "outputMatch"}},
        {2, 1, 1, {"internal", "inputMatch", "monitorMatch", "outputMatch", "thumbnails"}},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        v.CMSInputMatch = EqvCMSInputMatch(c.input);
        v.CMSMonitorMatch = EqvCMSMonitorMatch(c.monitor);
        v.CMSOutputMatch = EqvCMSOutputMatch(c.output);
        // Collects the signals in the order of arrival. Comparing the whole list also catches a
        // signal that comes twice.
        QStringList seen;
        QObject::connect(&options, &CqvFilterOptions::signalCMSInternalProfileChanged, [&](CqvProfileBase p) {
            seen << "internal";
            EXPECT_EQ(p.getFilePath(), srgb);
        });
        // The signal is overloaded, so its parameter list has to be spelled out for connect() to
        // pick one. The handler checks that listeners already receive the new profile.
        QObject::connect(&options,
            qOverload<EqvCMSInputMatch, CqvProfileBase, CqvProfileBase, EqvCMMIntent>(
                &CqvFilterOptions::signalCMSInputMatchChanged),
            [&](EqvCMSInputMatch, CqvProfileBase, CqvProfileBase internal, EqvCMMIntent) {
                seen << "inputMatch";
                EXPECT_EQ(internal.getFilePath(), srgb);
            });
        QObject::connect(&options,
            qOverload<EqvCMSMonitorMatch, CqvProfileBase>(&CqvFilterOptions::signalCMSMonitorMatchChanged),
            [&](EqvCMSMonitorMatch, CqvProfileBase) { seen << "monitorMatch"; });
        QObject::connect(&options, &CqvFilterOptions::signalCMSOutputMatchChanged,
            [&](CqvProfileBase, CqvProfileBase, EqvCMMIntent) { seen << "outputMatch"; });
        QObject::connect(
            &options, &CqvFilterOptions::signalUpdateAllThumbnails, [&] { seen << "thumbnails"; });

        options.setCMSInternalProfile(srgb);
        EXPECT_EQ(seen, c.expected) << seen.join(",").toStdString();
        EXPECT_EQ(options.getCMSInternalProfile().getFilePath(), srgb);

        // the same path again, an empty one and a missing file change nothing and say nothing
        seen.clear();
        options.setCMSInternalProfile(srgb);
        options.setCMSInternalProfile(QString());
        options.setCMSInternalProfile("file:/nonexistent/x.icc");
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_EQ(options.getCMSInternalProfile().getFilePath(), srgb);

        // a path without the prefix is kept as given
        QObject::disconnect(&options, nullptr, nullptr, nullptr);
        // The handlers had to be disconnected before this call, since they expect the sRGB path
        // and would report the new one as a failure.
        options.setCMSInternalProfile(adobe);
        EXPECT_EQ(options.getCMSInternalProfile().getFilePath(), adobe);
    }
}

TEST(FilterOptions, ResetTakesTheWorkingSpaceFromTheStandardProfiles)
{
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    const CqvProfileBase adobe = engines.getStandardProfile("Adobe1998");
    const CqvProfileBase srgb = engines.getStandardProfile("sRGB");
    const CqvProfileBase grey = engines.getStandardProfile("StdOutputGrey");
    ASSERT_TRUE(adobe.isValid() && srgb.isValid());
    // If both names led to the same file, the checks below could not tell which one the reset had
    // chosen.
    ASSERT_NE(adobe.getFilePath(), srgb.getFilePath());

    CqvTestOptions options;
    EXPECT_FALSE(options.getStandardWorkingProfile().isValid()); // nothing before the first reset
    QStringList seen;
    QObject::connect(&options, &CqvFilterOptions::signalCMSInternalProfileChanged,
        [&](CqvProfileBase p) { seen << "internal " + p.getFilePath(); });
    QObject::connect(&options,
        qOverload<EqvCMSMonitorMatch, CqvProfileBase>(&CqvFilterOptions::signalCMSMonitorMatchChanged),
        [&](EqvCMSMonitorMatch m, CqvProfileBase) { seen << "monitor " + QString::number(m); });
    options.resetToDefaults();
    EXPECT_EQ(options.getStandardWorkingProfile().getFilePath(), adobe.getFilePath());
    EXPECT_EQ(options.getCMSMonitorMatch(), EqvCMSMonitorMatch_matched);
    EXPECT_EQ(options.getCMSInternalProfile().getFilePath(), adobe.getFilePath());
    EXPECT_EQ(options.getCMSGrayProfile().getFilePath(), grey.getFilePath());
    // The working space is announced before the monitor match, so a listener to the second signal
    // can already use the new profile.
    EXPECT_EQ(seen, QStringList({"internal " + adobe.getFilePath(), "monitor 1"}));

    // A TWAIN launch keeps a valid working space from before ...
    options.values().LauncherKind = EqvLauncherTwain;
    // The launch kind alone does not decide. The working space from the first reset is still valid
    // and is kept, so it does not switch to sRGB.
    options.resetToDefaults();
    EXPECT_EQ(options.getStandardWorkingProfile().getFilePath(), adobe.getFilePath());

    // ... and starts from sRGB when there is none yet.
    CqvTestOptions twain;
    twain.values().LauncherKind = EqvLauncherTwain;
    twain.resetToDefaults();
    EXPECT_EQ(twain.getStandardWorkingProfile().getFilePath(), srgb.getFilePath());
    EXPECT_EQ(twain.getCMSInternalProfile().getFilePath(), srgb.getFilePath());

    // The reset puts back the working space that the user had changed.
    options.values().LauncherKind = EqvLauncherNone;
    // Changes the profile in use but not the standard working profile, which remains the reset's
    // source for putting the old one back.
    options.setCMSInternalProfile(srgb.getFilePath());
    // (the grey standard profile is whatever the engine list is configured with, none here)
    options.values().CMSGrayProfile.setFile("file:/usr/share/color/icc/Gray.icc");
    options.values().CMSMonitorMatch = EqvCMSMonitorMatch_none;
    options.resetToDefaults();
    EXPECT_EQ(options.getCMSInternalProfile().getFilePath(), adobe.getFilePath());
    EXPECT_EQ(options.getCMSGrayProfile().getFilePath(), grey.getFilePath());
    EXPECT_EQ(options.getCMSMonitorMatch(), EqvCMSMonitorMatch_matched);
}

// The reset creates the Lab profile file if it is missing and afterwards just refers to it.
TEST(FilterOptions, ResetWritesTheLabProfileOnce)
{
    const QString folder = NqvSystem::getColorDirectory().mid(5);
    // Removes what an earlier run may have left, so that the reset has to write the file. The
    // result is ignored because the file may well not exist.
    QFile::remove(folder + "/qvLabProfile.icc");

    CqvTestOptions options;
    EXPECT_FALSE(options.getLabProfile().isValid());
    options.resetToDefaults();
    const CqvProfileICM2& lab = options.getLabProfile();
    EXPECT_EQ(lab.getFilePath(), "file:" + folder + "/qvLabProfile.icc");
    ASSERT_TRUE(lab.isValid());
    EXPECT_EQ(lab.getColorSpace(), 5);
    EXPECT_EQ(lab.getDescription(), QString("qvLabProfile"));

    // An existing file is referred to as it is, not written again.
    QFile file(folder + "/qvLabProfile.icc");
    // Opened to remember the content as written, before it is altered for the second half.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    // Extra bytes at the end mark the file. A second reset that wrote it again would lose them,
    // even if the profile data came out the same.
    file.write("kept");
    file.close();
    CqvTestOptions again;
    again.resetToDefaults();
    EXPECT_EQ(again.getLabProfile().getFilePath(), lab.getFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original + "kept");
}

// A QObject belongs to the thread that creates it, and queued signals are delivered there. If a
// worker happens to be the first user, the options still have to end up on the main thread, whose
// event loop keeps running.
TEST(FilterOptions, BelongsToTheMainThreadWhenFirstUsedByAWorker)
{
    std::unique_ptr<CqvTestOptions> options;
    QThread* created = nullptr;
    // The lambda writes to local variables by reference. Waiting for it here keeps them alive and
    // makes the results visible to this thread before they are read.
    QtConcurrent::run([&] {
        options = std::make_unique<CqvTestOptions>();
        created = QThread::currentThread();
    }).waitForFinished();
    ASSERT_TRUE(options);
    // Makes sure the object really was created off the main thread; otherwise the next check would
    // hold without proving anything.
    EXPECT_NE(created, QCoreApplication::instance()->thread());
    EXPECT_EQ(options->thread(), QCoreApplication::instance()->thread());
}

// Follows a pixel through the options' own transforms and compares it with a renderer set up
// separately from the same two profiles.
TEST(FilterOptions, PixelsThroughTheMonitorAndOutputTransforms)
{
    using Pixel = CqvRenderCMS::Pixel16x4;
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    const CqvProfileBase monitor = engines.getMonitorProfile();
    ASSERT_TRUE(monitor.isValid());

    // After the reset the working space is the wide-gamut standard profile and monitor
    // matching is on; a colour must come out as the monitor renderer of that pair computes it,
    // which differs from the input.
    CqvTestOptions options;
    options.resetToDefaults();
    ASSERT_EQ(options.getCMSMonitorMatch(), EqvCMSMonitorMatch_matched);
    CqvRenderCMS reference;
    reference.setProfiles(options.getCMSInternalProfile(), monitor, 0, false);
    Pixel green;
    green[0] = 20000;
    green[1] = 40000;
    green[2] = 10000;
    green[3] = 0;
    Pixel expected;
    ASSERT_TRUE(reference.convertPixel(&green, &expected));
    // Filled with the input first. If the conversion reported success but wrote nothing, the pixel
    // would still equal the input and the check for a difference would fail.
    Pixel converted = green;
    ASSERT_TRUE(options.convertColorToMonitor(&green, &converted));
    // Compares the three colour channels; the fourth is left out.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(converted[c], expected[c]) << c;
    EXPECT_FALSE(converted[0] == green[0] && converted[1] == green[1] && converted[2] == green[2]);

    // A new working space reaches the monitor transform through the profile-changed signal.
    options.setCMSInternalProfile(engines.getStandardProfile("sRGB").getFilePath());
    reference.setProfiles(options.getCMSInternalProfile(), monitor, 0, false);
    ASSERT_TRUE(reference.convertPixel(&green, &expected));
    ASSERT_TRUE(options.convertColorToMonitor(&green, &converted));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(converted[c], expected[c]) << c;

    // Monitor matching off: nothing converted, nothing written.
    options.values().CMSMonitorMatch = EqvCMSMonitorMatch_none;
    // Filled with 7 in all channels, so a write by a conversion that reports failure shows up. The
    // same pixel serves the output checks below.
    Pixel untouched;
    untouched[0] = untouched[1] = untouched[2] = untouched[3] = 7;
    EXPECT_FALSE(options.convertColorToMonitor(&green, &untouched));
    EXPECT_EQ(untouched[0], 7);

    // The output transform needs a CMYK output profile; an RGB one is refused.
    EXPECT_FALSE(options.convertToOutputColor(&green, &untouched));
    CqvProfileICM2 rgbOutput;
    rgbOutput.setFile("file:/usr/share/color/icc/sRGB.icc");
    options.values().CMSOutputProfile = rgbOutput;
    // Having an output profile is not enough, its colour space counts too. The call fails as it
    // did without a profile and again leaves the pixel alone.
    EXPECT_FALSE(options.convertToOutputColor(&green, &untouched));
    EXPECT_EQ(untouched[0], 7);
}

// The first row meets all five conditions and the others break one each, so a condition that is
// dropped makes exactly its own row fail. The matches must be 1; a 2 is not accepted for input or
// output.
TEST(FilterOptions, FullColourManagementNeedsAllThreeMatchesAndBothProfiles)
{
    struct Case
    {
        int input, monitor, output;
        bool inputProfile, outputProfile;
        bool expected;
    };
    const Case cases[] = {
        {1, 1, 1, true, true, true},
        {2, 1, 1, true, true, false},
        {1, 0, 1, true, true, false},
        {1, 1, 2, true, true, false},
        {1, 1, 1, false, true, false},
        {1, 1, 1, true, false, false},
    };
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        v.ScanMode = EqvActionOriginal_slide35; // the transparency input profile counts
        v.CMSInputMatch = EqvCMSInputMatch(c.input);
        v.CMSMonitorMatch = EqvCMSMonitorMatch(c.monitor);
        v.CMSOutputMatch = EqvCMSOutputMatch(c.output);
        // Set in every row, although the mode asks for the transmissive profile. A check that
        // looked at the wrong medium would find this one and pass the row without an input
        // profile.
        v.CMSInputReflectiveProfile.setFile("file:/p/reflective.icc");
        if (c.inputProfile) v.CMSInputTransmissiveProfile.setFile("file:/p/transmissive.icc");
        if (c.outputProfile) v.CMSOutputProfile.setFile("file:/p/output.icc");
        EXPECT_EQ(options.isFullColorManagement(), c.expected)
            << c.input << c.monitor << c.output << c.inputProfile << c.outputProfile;
    }
}

// Looks base classes up by name. The expected pointers are made with static_cast, since with
// several base classes the address of a part can differ from that of the whole object.
TEST(FilterOptions, CastByClassName)
{
    CqvTestOptions options;
    CqvFilterOptions& base = options;
    EXPECT_EQ(base.qt_metacast("CqvFilterOptions"), static_cast<void*>(&base));
    EXPECT_EQ(base.qt_metacast("CqvSingleton<CqvFilterOptions>"),
        static_cast<void*>(static_cast<CqvSingleton<CqvFilterOptions>*>(&base)));
    EXPECT_EQ(base.qt_metacast("QObject"), static_cast<void*>(static_cast<QObject*>(&base)));
    // An unknown name gives null, not some default pointer, so callers can test the result.
    EXPECT_EQ(base.qt_metacast("Unrelated"), nullptr);
}

TEST(FilterOptions, MemoryOptionsReadFromWorkersDuringAReset)
{
    // The bitmap memory managers ask for the RAM budget and the temporary folder on worker
    // threads while the main thread may reset the options.
    CqvTestOptions options;
    // Both are shared between the two threads and therefore atomic; a plain bool could be read in
    // the loop without the change ever being seen.
    std::atomic<bool> stop {false};
    std::atomic<int> reads {0};
    QFuture<void> reader = QtConcurrent::run([&] {
        while (!stop) {
            const QString folder = options.getSelectedTempPath();
            const int limit = options.getMMFRamLimit();
            // The reset puts back the values that were there before, so a reader has to see a
            // non-empty folder and a positive limit at any moment. Anything else means it caught a
            // half-written state.
            if (folder.isEmpty() || limit <= 0) ADD_FAILURE() << "torn value";
            ++reads;
        }
    });
    // The resets run on the main thread while the reader loops. The wait that follows demands at
    // least 100 reads, so the test cannot pass with a reader that hardly ran.
    for (int i = 0; i < 20; ++i) options.resetToDefaults();
    while (reads < 100) QThread::yieldCurrentThread();
    stop = true;
    // The reader uses the options and the counters by reference, so it has to be finished before
    // they go out of scope.
    reader.waitForFinished();
    EXPECT_EQ(options.getSelectedTempPath(), QDir::tempPath());
}
