/*
 * Holds the program-wide options in mValues and derives from them the answers other code asks for:
 * scanner limits, analog gain, colour profiles, prescan flags and the checks of the single-archive
 * settings. Table macros supply the first values and, through another column, the values of a
 * reset. A new internal profile is announced by signals, and two of these lead back into this
 * object to bring the output and Lab renderers up to date. mSharedMutex guards the bulk stores and
 * the memory settings, mMonitorRendererMutex the conversion to monitor colours. Some questions are
 * put to listeners by emitting a signal that carries pointers to the answers.
 */
#include "Options/qvFilterOptions.h"
#include "Base/qvQString.h"

#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvProfileLog.h"
#include "Colour/qvRenderCMS.h"
#include "Control/qvFilterTypeId.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileSocket.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapMemory.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
// Assignment of a table's reset column: QV_KEEP leaves the option alone.
template<class T, class V>
void assignOption(T& field, V&& value)
{
    // The cast lets a table column hold a value of another type than the field, such as a plain
    // number for an enum.
    field = static_cast<T>(std::forward<V>(value));
}
// Overload resolution prefers this form for SqvOptionKeep because its second parameter is more
// specialised than the forwarding one.
template<class T>
void assignOption(T&, SqvOptionKeep)
{ }

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Half away from zero, as the pixel sizes of the options are rounded.
qint64 roundHalfAway(double value)
{
    // 2.5 gives 3 and -2.5 gives -3.
    return static_cast<qint64>(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

// Images read without a gamma or profile of their own take the options' defaults.
float defaultGammaIn()
{
    return float(CqvFilterOptions::instance().getDefaultGammaIn());
}
// The comma expression turns the call into an initialiser, so the two functions are registered
// during static initialisation. Only function pointers are passed here; no options object is
// needed for that.
const bool fileDefaultsHandedDown
    = (CqvImageFileList::setDefaultInputSource(&defaultGammaIn, &CqvFilterOptions::getDefaultInputProfile), true);
} // namespace

CqvFilterOptions::CqvFilterOptions()
    : QObject(nullptr),
      mOutputRenderer(std::make_unique<CqvRenderCMS>()),
      mLabRenderer(std::make_unique<CqvRenderCMS>()),
      mMonitorRenderer(std::make_unique<CqvRenderCMS>())
{
    // The first use may come from a worker (a bitmap asking for its RAM budget); the object
    // still belongs to the main thread, where its signals are emitted and its slots run.
    if (QCoreApplication* app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
    // The defaults have to be stored before pushBitmapMemorySettings() reads the RAM limit and the
    // temporary folder from mValues.
    initDefaults();
    pushBitmapMemorySettings();
    // The callbacks capture nothing and look the singleton up at each call. The destructor takes
    // back all five that are set here, so a new one needs its counterpart there.
    NqvLogHooks::setPreferencesWriter(&writePreferencesBlock);
    CqvExif::setScannerDisplayNameSource(
        [] { return CqvSingleton<CqvFilterOptions>::instance().getScannerDisplayName(); });
    setProgramTitleScannerSource([] { return CqvSingleton<CqvFilterOptions>::instance().getScannerDisplayName(); });
    CqvImageFileTIF::setIncludeRoDiRUSource([] { return CqvSingleton<CqvFilterOptions>::instance().getIncludeRoDiRU(); });
    CqvImageFileSocket::setRunImageCountSource([] { return CqvSingleton<CqvFilterOptions>::instance().getRunImageCount(); });
    // Set after the defaults and the callbacks, so whoever sees isCreated() return true finds
    // filled values.
    sCreated.store(true);
    // setCMSInternalProfile() just stores and emits; these connections make the renderers follow.
    // The slots ignore their argument and read mValues, so a queued call works with the profile
    // that is current when it runs.
    connect(this, &CqvFilterOptions::signalCMSInternalProfileChanged, this,
        &CqvFilterOptions::slotSetChangedInternalProfile);
    connect(this, &CqvFilterOptions::signalCMSOutputProfileChanged, this,
        &CqvFilterOptions::slotSetChangedOutputProfile);
}

CqvFilterOptions::~CqvFilterOptions()
{
    // The callbacks go first, so that no other module can reach an object that is being taken
    // apart. The renderers are released after the signals are disconnected, when no slot can use
    // them any more.
    NqvLogHooks::setPreferencesWriter(nullptr);
    CqvExif::setScannerDisplayNameSource(nullptr);
    setProgramTitleScannerSource(nullptr);
    CqvImageFileTIF::setIncludeRoDiRUSource(nullptr);
    CqvImageFileSocket::setRunImageCountSource(nullptr);
    disconnect();
    mOutputRenderer.reset();
    mLabRenderer.reset();
    mMonitorRenderer.reset();
}

const std::vector<SqvOptionInfo>& CqvFilterOptions::optionTable()
{
#define QV_OPTION_INFO(Type, Name, Key, First, Reset, Range, Getter)                                         \
    SqvOptionInfo {#Name, Key, optionTypeOf<Type>(), Range},
    // Each entry of QV_OPTIONS_ALL expands to one SqvOptionInfo. The table is built at the first
    // call and lives until the program ends, so callers may keep the reference.
    static const std::vector<SqvOptionInfo> table {QV_OPTIONS_ALL(QV_OPTION_INFO)};
#undef QV_OPTION_INFO
    return table;
}

// Options of the per-call group get their first values at every call, the others just once,
// guarded by mInitialised. During a reset this therefore restores the per-call group alone;
// resetToDefaults() handles the rest through the Reset column.
void CqvFilterOptions::initDefaults()
{
#define QV_OPTION_FIRST(Type, Name, Key, First, Reset, Range, Getter) assignOption(mValues.Name, First);
    QV_OPTIONS_PER_CALL(QV_OPTION_FIRST)
    if (mInitialised) return;

    std::lock_guard<std::mutex> lock(mSharedMutex);
    QV_OPTIONS_FIRST_INIT(QV_OPTION_FIRST)
#undef QV_OPTION_FIRST
    mLabProfile = CqvProfileICM2();
    mStandardWorkingProfile = CqvProfileBase();
    mInitialised = true;
}

std::atomic<bool> CqvFilterOptions::sCreated {false};

bool CqvFilterOptions::isCreated()
{
    return sCreated.load();
}

void CqvFilterOptions::pushBitmapMemorySettings()
{
    int budget = 0;
    QString folder;
    {
        // The values are copied under the mutex and handed on after its release. std::mutex is not
        // recursive, so calling out with the lock held would block if the callee came back for it.
        std::lock_guard<std::mutex> lock(mSharedMutex);
        budget = mValues.MMFRamLimit;
        folder = mValues.SelectedTempPath;
    }
    NqvBitmapMemory::setRamBudgetMiB(budget);
    NqvBitmapMemory::setPreferredTempFolder(folder);
}

void CqvFilterOptions::writePreferencesBlock()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QString separator(73, QLatin1Char('-'));
    qvDebug(separator);
    qvDebug("*** Preferences ***");
    qvDebug(QStringLiteral("Path for temporary files: ") + options.getSelectedTempPath());
    qvDebug(QStringLiteral("Maximum available RAM for Velmora: %1 MB").arg(options.getMMFRamLimit()));
    logProfileName(options.getCMSInputProfile(), QStringLiteral("CMS Input Profile: "));
    logProfileName(options.getCMSInternalProfile(), QStringLiteral("CMS Internal Profile: "));
    logProfileName(options.getCMSOutputProfile(), QStringLiteral("CMS Output Profile: "));
    logProfileName(options.getCMSGrayProfile(), QStringLiteral("CMS Gray Profile: "));
    logProfileName(options.getCMSEmbeddedProfile(), QStringLiteral("CMS Embedded Profile: "));
    qvDebug(QStringLiteral("CMS profile to embed: ") + options.getCMSProfileToEmbed());
    static const char* const intents[]
        = {"CMMIntent_Perceptual", "CMMIntent_relColorm", "CMMIntent_Saturated", "CMMIntent_AbsColorml"};
    // The number of the intent is the index into the names: 0 to 3 are printed by name, while -1
    // or 4 gives "not identified".
    const int intent = int(options.getCMSRenderingIntent());
    qvDebug(QStringLiteral("CMS Rendering Intent: ")
        + QLatin1String(intent >= 0 && intent < 4 ? intents[intent] : "not identified"));
    qvDebug(separator);
}

// The order matters: the scan mode, the Lab profile and the working profile are settled before the
// Reset column is stored, and the memory settings and colour management then build on the stored
// values.
void CqvFilterOptions::resetToDefaults()
{
    // The program that works on image files is in the image-file scan mode whatever mode the
    // options last held: its pictures are gamma-encoded files (sRGB unless they say otherwise),
    // which a scanner's linear default input gamma would have the display gamma applied to a
    // second time.
    mScanModeAtReset = NqvSystem::isImageFileMode() ? int(EqvActionOriginal_file) : mValues.ScanMode;
    initDefaults();
    writeLabProfile();

    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    // A TWAIN host brings its own working space expectations: keep what we have, or sRGB.
    if (mValues.LauncherKind != EqvLauncherTwain)
        mStandardWorkingProfile = engines.getStandardProfile("Adobe1998");
    // This also catches a missing Adobe1998 profile. If sRGB is not valid either,
    // resetColourManagement() leaves monitor matching at none.
    if (!mStandardWorkingProfile.isValid()) mStandardWorkingProfile = engines.getStandardProfile("sRGB");

    {
        // Plain stores only: no signal is emitted while the mutex is held.
        std::lock_guard<std::mutex> lock(mSharedMutex);
#define QV_OPTION_RESET(Type, Name, Key, First, Reset, Range, Getter) assignOption(mValues.Name, Reset);
        QV_OPTIONS_FIRST_INIT(QV_OPTION_RESET)
#undef QV_OPTION_RESET
    }
    // Has to stay outside the block above: it locks mSharedMutex itself, and a second lock by the
    // same thread would block.
    pushBitmapMemorySettings();
    // The dialog layout belongs to the persistent dialog preset, whose name the reset empties.
    mDockWidgetStates.clear();
    // Emits signals through setCMSInternalProfile(), so it comes after the lock is released and
    // after the other options have their reset values, which listeners may read.
    resetColourManagement();
}

void CqvFilterOptions::writeLabProfile()
{
    // Without a generated profile, or when it cannot be written, mLabProfile ends with an empty
    // path instead of keeping the former one.
    const std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    if (!lab) {
        mLabProfile.setFile(QString(), false);
        return;
    }
    // The file is named after the profile's description, read back from its bytes.
    QByteArray bytes(int(lab->getSize()), '\0');
    quint32 written = 0;
    CqvProfileICM2 inMemory;
    if (lab->toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written))
        inMemory.setFromMemory(bytes.constData(), written);
    const QString path = plainFilePath(NqvSystem::getColorDirectory()) + QLatin1Char('/')
        + inMemory.getDescription() + QStringLiteral(".icc");
    // An existing file of that name is taken as it is, without comparing its contents. A generated
    // profile with other contents therefore needs another description to reach the disk. The
    // "file:" prefix is part of the stored path.
    if (QFileInfo::exists(path) || lab->toDisk(path))
        mLabProfile.setFile(QStringLiteral("file:") + path, false);
    else
        mLabProfile.setFile(QString(), false);
}

void CqvFilterOptions::resetColourManagement()
{
    // Stored before the setter below runs, because the setter reads it to decide whether to emit
    // the monitor and thumbnail signals. With an invalid working profile the setter may get an
    // empty path, and then it leaves the internal profile alone.
    mValues.CMSMonitorMatch
        = mStandardWorkingProfile.isValid() ? EqvCMSMonitorMatch_matched : EqvCMSMonitorMatch_none;
    setCMSInternalProfile(mStandardWorkingProfile.getFilePath());
    mValues.CMSGrayProfile = CqvSingleton<CqvEngineList>::instance().getStandardProfile("StdOutputGrey");
}

void CqvFilterOptions::setCMSInternalProfile(const QString& path)
{
    if (path.isEmpty()) return;
    if (!fileExists(path)) {
        qvDebug(QStringLiteral(
                    "CqvFilterOptions::setCMSInternalProfile() has been called with a non-valid parameter: ")
            + path + QLatin1Char('.'));
        return;
    }
    // The paths are compared as text. Setting the same path again emits nothing, which also spares
    // listeners a needless update.
    if (path == mValues.CMSInternalProfile.getFilePath()) return;
    CqvProfileICM2 profile;
    profile.setFile(path, false);
    mValues.CMSInternalProfile = profile;

    // Comes first so that directly connected renderers already use the new profile when listeners
    // of the matching signals below start to convert.
    emit signalCMSInternalProfileChanged(mValues.CMSInternalProfile);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) announceInputMatch();
    if (mValues.CMSMonitorMatch != EqvCMSMonitorMatch_none)
        emit signalCMSMonitorMatchChanged(mValues.CMSMonitorMatch, mValues.CMSInternalProfile);
    if (mValues.CMSOutputMatch != EqvCMSOutputMatch_none)
        emit signalCMSOutputMatchChanged(
            mValues.CMSInternalProfile, mValues.CMSOutputProfile, mValues.CMSRenderingIntent);
    // With output matching alone switched on, the thumbnails are left as they are.
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none || mValues.CMSMonitorMatch != EqvCMSMonitorMatch_none)
        emit signalUpdateAllThumbnails();
}

void CqvFilterOptions::slotSetChangedInternalProfile(CqvProfileBase)
{
    // The internal profile is the source of both transforms, so the output renderer is refreshed
    // as well. If it is not RGB, both renderers keep their former profiles.
    const CqvProfileBase& internal = mValues.CMSInternalProfile;
    if (!hasColorSpace(internal, EqvColorMode_RGB)) return;
    slotSetChangedOutputProfile(internal);
    if (hasColorSpace(mLabProfile, EqvColorMode_Lab))
        mLabRenderer->setProfiles(internal, mLabProfile, qvCMMIntent_Perceptual, false);
}

void CqvFilterOptions::slotSetChangedOutputProfile(CqvProfileBase)
{
    // The same predicate guards convertToOutputColor(), so a transform left over from earlier
    // profiles is not used while the current pair does not fit.
    if (isOutputTransformUsable())
        mOutputRenderer->setProfiles(
            mValues.CMSInternalProfile, mValues.CMSOutputProfile, qvCMMIntent_Perceptual, false);
}

bool CqvFilterOptions::hasColorSpace(const CqvProfileBase& profile, int colorSpace)
{
    return profile.isValid() && profile.getColorSpace() == colorSpace;
}

bool CqvFilterOptions::isOutputTransformUsable() const
{
    return hasColorSpace(mValues.CMSInternalProfile, EqvColorMode_RGB)
        && hasColorSpace(mValues.CMSOutputProfile, EqvColorMode_CMYK);
}

// ---- helpers of the tables --------------------------------------------------------------

int CqvFilterOptions::vendor() const
{
    return int(scannerVendor(quint32(mValues.VendorAndScannerID)));
}

bool CqvFilterOptions::isScanner(std::initializer_list<int> ids) const
{
    // An id holds the vendor in its upper 16 bits and the model in the lower ones: 0x80668 is
    // vendor 8, model 1640.
    return isOneOf(mValues.VendorAndScannerID, ids);
}

int CqvFilterOptions::effectiveIQlrOffset(int stored) const
{
    // Stored values from 1 to 70 count as they are; anything else means "use the default". A
    // stored 0 gives 20, or 70 on scanner 0x3D1400.
    if (stored >= 1 && stored <= 70) return stored;
    return isScanner({0x3D1400}) ? 70 : 20;
}

QString CqvFilterOptions::picturesPath()
{
    return plainFilePath(NqvSystem::getPicturesFolder());
}

bool CqvFilterOptions::readNoHttpFlag()
{
    bool ok = false;
    // True just for a variable that reads as the integer 1. An unset variable, "true" or "2" gives
    // false.
    return qEnvironmentVariable("QMR_NO_HTTP").toInt(&ok, 10) == 1 && ok;
}

QString CqvFilterOptions::defaultSACName()
{
    // Translated at the moment of the call, so the name follows the language then installed, as
    // does the folder in defaultSACPath().
    return tr("Archive", "default file name for single archive command");
}

QString CqvFilterOptions::defaultSACPath()
{
    return picturesPath() + QLatin1Char('/')
        + tr("Archive", "default folder name underneath the pictures folder for single archive command");
}

// ---- effective values ---------------------------------------------------------------------

int CqvFilterOptions::getHiResPrescanFactor() const
{
    return isSACModeActive() ? mValues.SACHighresPrescanFactor : mValues.HiResPrescanFactor;
}

// ---- predicates ---------------------------------------------------------------------------

bool CqvFilterOptions::isTransparencyScanMode(int scanMode)
{
    // Both ranges rely on the order of the enumerators: a mode inserted between two bounds counts
    // as transparency at once.
    return (scanMode >= EqvActionOriginal_transparency && scanMode <= EqvActionOriginal_MF69)
        || (scanMode >= EqvActionOriginal_slide35 && scanMode <= EqvActionOriginal_MF612);
}

bool CqvFilterOptions::isFilmScanner() const
{
    // The leading :: is needed because the member of the same name hides the free function, and
    // the call would not compile without it.
    return ::isFilmScanner(quint32(mValues.VendorAndScannerID));
}

bool CqvFilterOptions::isSACHDRColorMode() const
{
    return isHDRColorMode(mValues.SACActionCMode);
}

int CqvFilterOptions::getSACBitsPerChannel() const
{
    return bitsPerChannelOfColorMode(mValues.SACActionCMode);
}

int CqvFilterOptions::getSACChannelCount() const
{
    return channelCountOfColorMode(mValues.SACActionCMode);
}

bool CqvFilterOptions::isUseHolderFocusPresetSupported() const
{
    return isScanner({0x80668, 0x82711, 0x82AF9, 0x82AFA});
}

bool CqvFilterOptions::isIT8SpecialScanner() const
{
    return isScanner({0x1A1F40, 0x1A2328, 0x3D1400, 0x400B4A, 0x400B4C});
}

bool CqvFilterOptions::isFrameToolAvailable() const
{
    if (mValues.LauncherKind == EqvLauncherTwain) return false;
    if (!mValues.MultiImageScanner) return true;
    return mValues.MultiImageType == EqvMultiImageTypeNone && !isScanner({0x1A0FA0, 0x1A1F40, 0x1A2328});
}

// Unlike the frame tool, the menu is there on every scanner once a multi-image type is chosen,
// whereas on a multi-image scanner such a type turns the tool off. A TWAIN launch rules out both.
bool CqvFilterOptions::isFrameMenuAvailable() const
{
    return (mValues.MultiImageType != EqvMultiImageTypeNone || !isScanner({0x1A0FA0, 0x1A1F40, 0x1A2328}))
        && mValues.LauncherKind != EqvLauncherTwain;
}

bool CqvFilterOptions::isFullColorManagement() const
{
    // Each match has to be in the "matched" state; output matching in its second mode does not
    // count as full.
    return mValues.CMSOutputMatch == EqvCMSOutputMatch_matched
        && mValues.CMSInputMatch == EqvCMSInputMatch_matched
        && mValues.CMSMonitorMatch == EqvCMSMonitorMatch_matched && mValues.CMSOutputProfile.isValid()
        && getCMSInputProfile().isValid();
}

// ---- analog gain --------------------------------------------------------------------------

double CqvFilterOptions::getAGVendorDefault() const
{
    // This neutral value lies inside the vendor's range: 150 within 100 to 300 for vendor 45, and
    // 0 within -50 to 200 for vendor 26.
    return vendor() == 45 ? 150.0 : 0.0;
}

double CqvFilterOptions::getAGVendorMaximum() const
{
    // getAGVendorMinimum() switches over the same vendors, so a new case has to be added to both,
    // with getAGVendorDefault() between them.
    switch (vendor()) {
    case 26:
        return 200.0;
    case 45:
        return 300.0;
    case 64:
        return 100.0;
    default:
        return 20.0;
    }
}

double CqvFilterOptions::getAGVendorMinimum() const
{
    switch (vendor()) {
    case 26:
        return -50.0;
    case 45:
        return 100.0;
    case 64:
        return -100.0;
    default:
        return -20.0;
    }
}

double CqvFilterOptions::effectiveAnalogGain(double stored) const
{
    // In negative mode the stored gain is passed over and the neutral value returned; the stored
    // one stays untouched and is back when the mode changes.
    return isNegativeMode() ? double(int(getAGVendorDefault())) : stored;
}

double CqvFilterOptions::getAGBrightnessAmp() const
{
    return effectiveAnalogGain(mValues.AGBrightnessAmp);
}

double CqvFilterOptions::getAGRedAmp() const
{
    return effectiveAnalogGain(mValues.AGRedAmp);
}

double CqvFilterOptions::getAGGreenAmp() const
{
    return effectiveAnalogGain(mValues.AGGreenAmp);
}

double CqvFilterOptions::getAGBlueAmp() const
{
    return effectiveAnalogGain(mValues.AGBlueAmp);
}

bool CqvFilterOptions::isAnalogGainDefault() const
{
    // Compares the stored values, not the effective ones, so in negative mode the result can be
    // false although all four getters return the neutral value.
    const double neutral = getAGVendorDefault();
    return mValues.AGBrightnessAmp == neutral && mValues.AGRedAmp == neutral && mValues.AGGreenAmp == neutral
        && mValues.AGBlueAmp == neutral;
}

// ---- automatics ---------------------------------------------------------------------------

double CqvFilterOptions::getAutoFrameInset() const
{
    if (!mValues.AutoFrameInsetIsActive) return 0.0;
    const double inset = mValues.AutoFrameInset;
    if (inset > getMaximumAutoFrameInset()) return getMaximumAutoFrameInset();
    // Written as a negation so that NaN ends here too: it fails the comparison with the maximum
    // and this one, and gives 0.
    if (!(inset > 0.0)) return 0.0;
    return inset;
}

bool CqvFilterOptions::getAutoUseAutoContrast() const
{
    // The same three-way choice as in getCMSInputProfileForScanMode(): reflective, transparency,
    // and the file setting for every other mode.
    if (mValues.ScanMode == EqvActionOriginal_reflective) return mValues.AutoUseAutoContrastRefl;
    if (isTransparencyScanMode()) return mValues.AutoUseAutoContrastTran;
    return mValues.AutoUseAutoContrastFile;
}

float CqvFilterOptions::getAutoMidtoneExtendToLight() const
{
    // The option counts in tenths from an offset: stored 0 gives -3.0 and 30 gives 0.0. The shadow
    // side is shifted the other way, so there 0 gives 3.0 and -30 gives 0.0.
    return mValues.AutoMidtoneExtendToLight / 10.0f - 3.0f;
}

float CqvFilterOptions::getAutoMidtoneExtendToShadow() const
{
    return mValues.AutoMidtoneExtendToShadow / 10.0f + 3.0f;
}

std::pair<int, int> CqvFilterOptions::getDefaultAutomatics() const
{
    return automaticsForType(mValues.DefaultAutomaticsType);
}

std::pair<int, int> CqvFilterOptions::automaticsForType(int type)
{
    switch (type) {
    case 1:
        return {2, 0};
    case 2:
        return {1, 1};
    case 15:
        return {2, 14};
    case 16:
        return {2, 13};
    case 18:
        return {2, 15};
    default:
        break;
    }
    // Types 5 to 14 run on regularly: 5 gives {2, 2} and 14 gives {2, 11}. Types 15, 16 and 18
    // break the pattern and have their own cases; types 3, 4 and 17 end at {0, 1}.
    if (type >= 5 && type <= 14) return {2, type - 3};
    return {0, 1};
}

namespace {
// The automatic 100 % prescan flag of a filter class; null for a class that has none.
template<class Values>
auto prescan100Flag(Values& v, quint32 filterTypeId) -> decltype(&v.WantAutomaticPrescan100_USM)
{
    // As a template over constant and changeable values, this one mapping serves both the getter
    // and the setter. The return type is taken from the USM flag, so each flag added here must
    // have the same type.
    switch (filterTypeId) {
    case EqvFilterTypeId_Descreening:
        return &v.WantAutomaticPrescan100_DESCREEN;
    case EqvFilterTypeId_PLIX:
        return &v.WantAutomaticPrescan100_PLIX;
    case EqvFilterTypeId_IQLR1:
        return &v.WantAutomaticPrescan100_IQLR;
    case EqvFilterTypeId_QLR:
        return &v.WantAutomaticPrescan100_QLR;
    case EqvFilterTypeId_USM:
        return &v.WantAutomaticPrescan100_USM;
    default:
        return nullptr;
    }
}
} // namespace

bool CqvFilterOptions::getWantAutomaticPrescan100(quint32 filterTypeId) const
{
    if (const bool* flag = prescan100Flag(mValues, filterTypeId)) return *flag;
    qvDebug("CqvFilterOptions::getWantAutomaticPrescan100: Error: got unknown filterID");
    return false;
}

void CqvFilterOptions::setWantAutomaticPrescan100(bool want, quint32 filterTypeId)
{
    if (bool* flag = prescan100Flag(mValues, filterTypeId))
        *flag = want;
    else
        qvDebug("CqvFilterOptions::setWantAutomaticPrescan100: Error: got unknown filterID");
}

// ---- colour management --------------------------------------------------------------------

const CqvProfileBase& CqvFilterOptions::getCMSInputProfile() const
{
    // Kodachrome has a profile of its own whatever the scan mode. The reference leads into
    // mValues, so a caller that keeps it across a change of options needs a copy.
    if (getPosNegMode() == EqvActionPosNeg_Kodachrome) return mValues.CMSInputKodachromeProfile;
    return getCMSInputProfileForScanMode();
}

const CqvProfileBase& CqvFilterOptions::getCMSInputProfileForScanMode() const
{
    if (mValues.ScanMode == EqvActionOriginal_reflective) return mValues.CMSInputReflectiveProfile;
    if (isTransparencyScanMode()) return mValues.CMSInputTransmissiveProfile;
    return mValues.CMSInputFileProfile;
}

// Tries the output side first, then the input profile, and ends with the internal one; grey frames
// end with the grey profile. An empty result means that nothing is to be embedded.
QString CqvFilterOptions::getCMSProfileToEmbedPath(
    EqvColorMode colorMode, int bitsPerChannel, bool rir, bool useOutput) const
{
    const CqvProfileBase& input = getCMSInputProfile();
    const CqvProfileBase& internal = mValues.CMSInternalProfile;
    const CqvProfileBase& output = mValues.CMSOutputProfile;
    // A 1-bit frame, for example, gets no profile whatever else is set.
    if (bitsPerChannel < 8) return QString();

    // The output-side rules shared by grey and colour frames; `matchedNeeds` is the profile
    // that output matching 1 needs besides the output profile.
    auto outputRule = [&](const CqvProfileBase& matchedNeeds, QString& result) {
        // Returning true ends the search even though the path is empty: the second mode asks for
        // no profile. Returning false lets the caller go on with its own rules.
        if (mValues.CMSOutputMatch == EqvCMSOutputMatch_secondMode && internal.isValid()) {
            result.clear();
            return true;
        }
        if (mValues.CMSOutputMatch == EqvCMSOutputMatch_matched && matchedNeeds.isValid()
            && output.isValid()) {
            result = output.getFilePath();
            return true;
        }
        // `useOutput` selects the output profile even when output matching is off, provided that
        // the internal profile is valid too.
        if (useOutput && internal.isValid() && output.isValid()) {
            result = output.getFilePath();
            return true;
        }
        return false;
    };

    QString result;
    switch (colorMode) {
    case EqvColorMode_Gray:
        // With `rir` set the output rules are skipped, and the grey profile is used directly.
        if (!rir && outputRule(mValues.CMSGrayProfile, result)) return result;
        return mValues.CMSGrayProfile.isValid() ? mValues.CMSGrayProfile.getFilePath() : QString();
    case EqvColorMode_RGB:
    case EqvColorMode_RGBIR:
        if (rir) {
            if (input.isValid()) return input.getFilePath();
        } else {
            if (outputRule(internal, result)) return result;
            // Negative frames pass over the input profile and end at the internal one below. For
            // the others, matched input gives the internal profile, and unmatched input gives the
            // input profile itself.
            if (getPosNegMode() != EqvActionPosNeg_Negative) {
                if (mValues.CMSInputMatch == EqvCMSInputMatch_matched && input.isValid()
                    && internal.isValid())
                    result = internal.getFilePath();
                else if (input.isValid())
                    result = input.getFilePath();
                if (!result.isEmpty()) return result;
            }
        }
        return internal.isValid() ? internal.getFilePath() : QString();
    default:
        return QString();
    }
}

QString CqvFilterOptions::getCMSProfileToEmbed() const
{
    const QString path = getCMSProfileToEmbedPath(
        mValues.FrontFrameColorMode, mValues.FrontFrameBitsPerChannel, mValues.FrontFrameRIR, false);
    // The result is meant for display: "<None>" replaces an empty path, so it must not be used as
    // a file name.
    if (path.isEmpty()) return tr("<None>");
    return profileFileDescription(path);
}

QString CqvFilterOptions::getCMSEmbeddedProfileName() const
{
    return profileFileDescription(mValues.CMSEmbeddedProfile.getFilePath());
}

bool CqvFilterOptions::isEmbeddedProfileCurrentInput() const
{
    // No embedded profile is never the input, even when the input profile is empty too.
    const QString embedded = getCMSEmbeddedProfileName();
    // Descriptions are compared, not paths, so two copies of one profile in different places count
    // as the same.
    return !embedded.isEmpty() && embedded == profileFileDescription(getCMSInputProfile().getFilePath());
}

QString CqvFilterOptions::profileFileDescription(const QString& path)
{
    // The stored profiles only keep their path; the description is read from the file.
    CqvProfileICM2 profile;
    profile.setFile(path, false);
    return profile.getDescription();
}

bool CqvFilterOptions::fileExists(const QString& path)
{
    QString plain = path;
    // Stored profile paths can carry this prefix, as writeLabProfile() writes it, but QFileInfo
    // needs the plain path.
    plain.remove(QStringLiteral("file:"), Qt::CaseSensitive);
    return QFileInfo::exists(plain);
}

void CqvFilterOptions::announceInputMatch()
{
    emit signalCMSInputMatchChanged(
        mValues.CMSInputMatch, getCMSInputProfile(), mValues.CMSInternalProfile, mValues.CMSRenderingIntent);
}

CqvProfileBase CqvFilterOptions::getDefaultInputProfile()
{
    // The user's own choice for pictures (a calibration's profile, or the one picked in the
    // preferences) stays theirs over every picture without a profile and over a restart.
    const CqvProfileBase own = instance().getCMSInputFileOwnProfile();
    // The user's profile counts while it is RGB and its file is still there. If the file has been
    // deleted, the standard input profile takes over, and sRGB if that one is not RGB.
    if (hasColorSpace(own, EqvColorMode_RGB) && fileExists(own.getFilePath())) return own;
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    const CqvProfileBase standard = engines.getStandardInputProfile();
    return hasColorSpace(standard, EqvColorMode_RGB) ? standard : engines.getStandardProfile("sRGB");
}

CqvProfileBase CqvFilterOptions::getCMSDisplaySourceProfile() const
{
    const CqvProfileBase& internal = mValues.CMSInternalProfile;
    // The input profile describes the picture for display in one case alone: file mode, not
    // negative, with input matching off. If it is not RGB even then, the internal profile is used.
    if (!isFileScanMode() || isNegativeMode() || mValues.CMSInputMatch != EqvCMSInputMatch_none) return internal;
    const CqvProfileBase& input = getCMSInputProfile();
    return hasColorSpace(input, EqvColorMode_RGB) ? input : internal;
}

// Changes mMonitorRenderer without locking, so the caller has to hold mMonitorRendererMutex, as
// convertColorToMonitor() does. False means that there is no transform to apply: matching is off
// or one of the two profiles is not RGB.
bool CqvFilterOptions::prepareMonitorRenderer()
{
    if (mValues.CMSMonitorMatch == EqvCMSMonitorMatch_none) return false;
    const CqvProfileBase source = getCMSDisplaySourceProfile();
    if (!hasColorSpace(source, EqvColorMode_RGB)) return false;
    const CqvProfileBase monitor = CqvSingleton<CqvEngineList>::instance().getMonitorProfile();
    if (!hasColorSpace(monitor, EqvColorMode_RGB)) return false;
    // Unchanged profiles keep the renderer's transform.
    mMonitorRenderer->setProfiles(source, monitor, qvCMMIntent_Perceptual, false);
    return true;
}

bool CqvFilterOptions::convertColorToMonitor(
    const CqvRenderCMS::Pixel16x4* pixel, CqvRenderCMS::Pixel16x4* result)
{
    // The lock spans both steps; otherwise another thread could set different profiles between
    // preparing the renderer and converting the pixel.
    std::lock_guard<std::mutex> lock(mMonitorRendererMutex);
    return prepareMonitorRenderer() && mMonitorRenderer->convertPixel(pixel, result);
}

bool CqvFilterOptions::convertToOutputColor(
    const CqvRenderCMS::Pixel16x4* pixel, CqvRenderCMS::Pixel16x4* result)
{
    // If the profiles are not an RGB and CMYK pair, convertPixel() is not reached and `result` is
    // not written here.
    return isOutputTransformUsable() && mOutputRenderer->convertPixel(pixel, result);
}

// ---- units and memory ---------------------------------------------------------------------

double CqvFilterOptions::inchToUnit(double inches, int unit, double resolution)
{
    switch (unit) {
    case EqvUnitDimension_Inch:
        return inches;
    case EqvUnitDimension_Cm:
        return inches * 2.54;
    case EqvUnitDimension_Mm:
        return inches * 25.4;
    case EqvUnitDimension_Pica:
        return inches * 6.0;
    case EqvUnitDimension_Point:
        return inches * 72.0;
    case EqvUnitDimension_Pixel:
        // Pixels are the one unit that is rounded: 1.25 inches at 150 give 187.5 and thus 188. An
        // unknown resolution of 0 gives 0.
        return resolution == 0.0 ? 0.0 : double(roundHalfAway(inches * resolution));
    default:
        return 0.0;
    }
}

int CqvFilterOptions::getMaximumMMFRamLimit()
{
    // Worked out at the first call and kept for the rest of the run.
    static const int maximum = computeRamLimit(1.0);
    return maximum;
}

// ---- maximum offsets and limits -----------------------------------------------------------

int CqvFilterOptions::getMaximumIQlrOffsetGlobal() const
{
    return effectiveIQlrOffset(mValues.MaximumIQlrOffsetGlobal);
}

int CqvFilterOptions::getMaximumIQlrOffset() const
{
    // The larger value is picked before the range check: 30 and 45 give 45, but 30 and 80 give the
    // scanner's default, because 80 is out of range.
    return effectiveIQlrOffset(
        std::max(mValues.MaximumIQlrOffsetGlobal, mValues.MaximumIQlrOffsetCurrentSource));
}

int CqvFilterOptions::getMaximumDeepstackOffset() const
{
    const int stored = mValues.MaximumDeepstackOffset;
    // A stored 0 or a value above the limit falls back to the scanner's default.
    if (stored >= 1 && stored <= getMaximumDeepstackOffsetLimit()) return stored;
    return isScanner({0x2D1770, 0x2D0FA0}) ? 50 : 20;
}

int CqvFilterOptions::getMinimumFrameSize() const
{
    // getMinimumScanPixels() gives the same three values as doubles, so a change belongs in both.
    if (isScanner({0x3D1400})) return 170;
    if (vendor() == 8) return 101;
    return 10;
}

double CqvFilterOptions::getMaximumImageSize() const
{
    // Decoded, 0x80064 is vendor 8, model 100. Both lists name the same models as the decimal ones
    // in getScannerMemoryLimitGiB(), so a new model has to go into both methods.
    if (isScanner({0x80064, 0x800C8, 0x8012C, 0x8014A, 0x8015E, 0x80172, 0x801F5, 0x80226, 0x80258, 0x80686,
            0x80A14, 0x81054, 0x8118A}))
        return 2.0;
    if (isScanner({0x802BC, 0x80320, 0x804B1, 0x80640, 0x80668, 0x80690, 0x80960, 0x80992, 0x81306, 0x8137E,
            0x82648, 0x82711, 0x82AF9, 0x82AFA, 0x84E20}))
        return 4.0;
    return 0.0;
}

// ---- single-archive command ---------------------------------------------------------------

bool CqvFilterOptions::checkSACPassword()
{
    // The check also changes the options: passwords that differ are both cleared, and an empty
    // password then switches the single-archive mode off.
    if (mValues.SACPassWord != mValues.SACPassWordConfirmed) {
        mValues.SACPassWord.clear();
        mValues.SACPassWordConfirmed.clear();
    }
    if (mValues.SACIsActive && mValues.SACPassWord.isEmpty()) mValues.SACIsActive = false;
    return !mValues.SACPassWord.isEmpty();
}

bool CqvFilterOptions::createSACPathIfNeeded(const QString& path) const
{
    if (path.isEmpty()) return false;
    // True for anything that exists at this path, even a file; checkSACSettings() tests separately
    // whether it is a folder.
    if (QFileInfo::exists(path)) return true;
    if (QDir().mkpath(path)) return true;
    qvDebug(QStringLiteral(
                "CqvFilterOptions::createSACPathIfNeeded error: could not create sac-destination folder: ")
        + path);
    return false;
}

void CqvFilterOptions::adjustSACImageFormat()
{
    const int mode = mValues.SACActionCMode;
    int& format = mValues.SACImageFormat;
    // `format` refers to the option itself, so 21 is stored directly. Modes 2 to 4 and 6 to 8
    // replace formats 20 and 24, line art replaces 20 and 6, and other pairs stay as they are.
    if (((mode >= 2 && mode <= 4) || (mode >= 6 && mode <= 8)) && (format == 20 || format == 24))
        format = 21;
    else if (mode == EqvActionCMode_LineArt && (format == 20 || format == 6))
        format = 21;
}

std::pair<bool, bool> CqvFilterOptions::checkSACFilterSettings(
    EqvActionCMode cMode, const QString& frameSetting, EqvActionPosNeg posNegMode)
{
    // The listeners answer through the pointers while the signal is being emitted, so they must be
    // connected directly; a queued slot would write to locals that are gone. Without a listener
    // both answers stay true.
    bool colourFormatCompatible = true;
    bool scanMediumCompatible = true;
    emit signalCheckSACFilterSettings(
        cMode, frameSetting, posNegMode, &colourFormatCompatible, &scanMediumCompatible);
    return {colourFormatCompatible, scanMediumCompatible};
}

bool CqvFilterOptions::isSACMaxScanResolutionExceeded()
{
    bool exceeded = false;
    emit signalCheckSACMaxScanResolution(&exceeded);
    return exceeded;
}

double CqvFilterOptions::requestSACFileSizePerRun()
{
    // Stays 0 when no listener answers, which the callers take as "size not known".
    double bytes = 0.0;
    emit signalCalculateSACFileSizePerRun(&bytes);
    return bytes;
}

std::pair<qint64, qint64> CqvFilterOptions::getSACRemainingCapacity()
{
    const qint64 freeKiB = NqvSystem::getFreeDiskSpaceKiB(mValues.SACPath);
    const double perRunKiB = requestSACFileSizePerRun() / 1024.0;
    // The negated test also catches NaN and keeps the division below away from zero; -1 says that
    // the number of runs is unknown. For example, 10,000,000 KiB free at 300,000 KiB per run give
    // 33 runs.
    if (!(perRunKiB > 0.0)) return {freeKiB, -1};
    // Truncated toward zero, also for the -1 of a failed disk query.
    return {freeKiB, static_cast<qint64>(double(freeKiB) / perRunKiB)};
}

QString CqvFilterOptions::getSACFileSizePerRunText()
{
    const double bytes = requestSACFileSizePerRun();
    if (bytes > 0.0) return formatByteSize(bytes);
    return tr("Not available", "Label in SingleArchivePrefs-tab, showing that the total file size in one ");
}

double CqvFilterOptions::getSACResValue()
{
    // This getter fills in a missing resolution at first use, together with the matching scale: a
    // maximum of 4800 gives 600 and scale 8. While the maximum is not known either, it returns 0
    // and stores nothing.
    if (mValues.SACResValue == 0.0 && mValues.MaxScanResolution > 0) {
        mValues.SACResValue = 600.0;
        mValues.SACScale = mValues.MaxScanResolution / 600.0;
    }
    return mValues.SACResValue;
}

qint64 CqvFilterOptions::getSACSizeConstraintPixels()
{
    const double resolution = getSACResValue();
    // getSACResValue() is still 0 as long as no scanner resolution is known. Otherwise a
    // constraint of 10 at 600 gives 6000 pixels.
    if (resolution == 0.0) return 0;
    return roundHalfAway(mValues.SACSizeConstraintValue * resolution);
}

void CqvFilterOptions::notifySACScanModeChanged(int scanMode)
{
    // Emitted before the infrared check, so a colour mode set by a directly connected listener is
    // still corrected below.
    emit signalSACScanModeChanged(scanMode);
    if (!mValues.ScannerSupportsIR) {
        // Without infrared support both infrared modes give way to RGB16HDR, the grey one
        // included.
        if (mValues.SACActionCMode == EqvActionCMode_RGB16HDRIR
            || mValues.SACActionCMode == EqvActionCMode_Grey16HDRIR)
            mValues.SACActionCMode = EqvActionCMode_RGB16HDR;
    }
}

bool CqvFilterOptions::checkSACSettings(QString& errorText)
{
    const char* context = "Error description before starting SingleArchiveMode";
    bool ok = true;
    // Problems are collected, one per line, so that all of them can be shown at once. `errorText`
    // is appended to and not cleared first.
    auto fail = [&](const char* text) {
        errorText += tr(text, context) + QLatin1Char('\n');
        ok = false;
    };
    if (mValues.SACName.isEmpty()) fail(QT_TR_NOOP("Name not specified!"));
    if (mValues.SACPath.isEmpty()) {
        fail(QT_TR_NOOP("Path not specified!"));
    } else {
        // The result can be ignored because the QFileInfo tests below tell a missing path from one
        // that is not a folder.
        createSACPathIfNeeded(mValues.SACPath);
        const QFileInfo info(mValues.SACPath);
        if (!info.exists())
            fail(QT_TR_NOOP("Specified path does not exist and could not be created!"));
        else if (!info.isDir())
            fail(QT_TR_NOOP("Specified path is not a folder!"));
    }
    const auto [colourOk, mediumOk]
        = checkSACFilterSettings(mValues.SACActionCMode, mValues.SACFrameSetting, mValues.SACPosNegMode);
    if (!colourOk) fail(QT_TR_NOOP("Selected output color format and frame setting are not compatible!"));
    if (!mediumOk) fail(QT_TR_NOOP("Selected scan medium and frame setting are not compatible!"));
    // Corrects the stored image format without reporting an error, and does so even if earlier
    // checks have failed.
    adjustSACImageFormat();
    // A constraint of 0 means that no output size is needed, so the value is not looked at.
    if (mValues.SACSizeConstraint != 0 && mValues.SACSizeConstraintValue <= 0.0) {
        fail(QT_TR_NOOP("The output size is not specified!"));
        return false;
    }
    return ok;
}

double CqvFilterOptions::getMinimumScanPixels() const
{
    const int id = getVendorAndScannerID();
    if (id == 0x003D1400) return 170.0;
    // The mask keeps 16 bits after the shift, so that the sign bits of a negative id do not take
    // part in the comparison.
    if (((id >> 16) & 0xFFFF) == 8) return 101.0;
    return 10.0;
}

double CqvFilterOptions::getScannerMemoryLimitGiB() const
{
    static const int twoGiB[] = {100, 200, 300, 330, 350, 370, 501, 550, 600, 1670, 2580, 4180, 4490};
    static const int fourGiB[] = {700, 800, 1201, 1600, 1640, 1680, 2400, 2450, 4870, 4990, 9800, 10001, 11001, 11002,
        20000};
    const int id = getVendorAndScannerID();
    // The vendor is tested first because the lists hold bare model numbers: 0x1A0064 also ends in
    // model 100 but belongs to vendor 26.
    if (((id >> 16) & 0xFFFF) != 8) return 0.0;
    const int model = id & 0xFFFF;
    if (std::find(std::begin(twoGiB), std::end(twoGiB), model) != std::end(twoGiB)) return 2.0;
    if (std::find(std::begin(fourGiB), std::end(fourGiB), model) != std::end(fourGiB)) return 4.0;
    return 0.0;
}
