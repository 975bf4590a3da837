// The per-scanner names of CqvFilterOptions and the option and preset files.

#include "Options/qvFilterOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSharedUtilities.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlName.h"
#include "Base/qvXmlParameterSet.h"
#include "Colour/qvEngineList.h"
#include "Options/qvPreferencesLoader.h"
#include "Options/qvScannerKeyNames.h"

#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QSet>

#include <type_traits>

namespace {
const char* const kSCCPresetsFile = "SCCPresets.xml";
const char* const kSCCPresetsKey = "SCCPresets";
const char* const kDialogsListKey = "PersistentDialogsList";

// The preset files in the order of EqvOptionsPresetSet, with the control identifiers of the
// filters whose presets they hold (compared case-sensitively, in this order).
struct SqvPresetFile
{
    const char* fileName; // nullptr: the scanner's scan-dimension file
    const char* controlId; // nullptr: no filter asks for it
    bool byPrefix;
};
const SqvPresetFile kPresetFiles[EqvPresetSet_Count] = {
    {"SCCSettings.xml", "qvScc_", true},
    {"MZWRSettings.xml", "qvMzwr", false},
    {"USMSettings.xml", "qvUSM", false},
    {"GradSettings.xml", "qvGradation0", false},
    {"HistSettings.xml", "qvGradation1", false},
    {"GCCSettings.xml", "qvGradation2", false},
    {"TORMSettings.xml", "qvTORM", false},
    {"DescreeningSettings.xml", "qvDescreening", false},
    {"PLIXSettings.xml", "qvPLIX", false},
    {"QLRXSettings.xml", "qvQLR_", true},
    {"IQLRSettings.xml", "qvIQLRFilter1_", true},
    {"TonaquistSettings.xml", "qvTonaquist0", false},
    {nullptr, "qvScanDimensions", false},
    {"IPTCSettings.xml", nullptr, false},
};

// Names that become file names may come from an imported archive: only a bare name in the
// folder it is meant for is taken.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// The file of a persistent dialog preset; empty (and logged) for a name that is not plain.
QString dialogPresetPath(const QString& presetName, const char* caller)
{
    if (isPlainFileName(presetName))
        return CqvFilterOptions::dialogPresetsFolder() + QLatin1Char('/') + presetName
            + QStringLiteral(".xml");
    qvDebug(QStringLiteral("CqvFilterOptions::%1 : Error: \"%2\" is not a valid preset name")
                .arg(QLatin1String(caller), presetName));
    return QString();
}

// Reads one stored set. False when the file is not there or cannot be opened (the latter is
// logged); a damaged file is logged and gives the entries read before the damage. With
// `holdsNothing` given it tells whether the file is there but holds no set at all (empty, or
// nothing of it readable), as a full disk at an earlier save can leave it.
bool readSetFile(
    const QString& path, CqvParameterSet& set, const char* caller = "loadOptions", bool* holdsNothing = nullptr)
{
    if (holdsNothing) *holdsNothing = false;
    QFile file(path);
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qvDebug(QStringLiteral("CqvFilterOptions::%1 : Error: cannot read <%2>: %3")
                    .arg(QLatin1String(caller), path, file.errorString()));
        return false;
    }
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0) bytes.truncate(zero);
    CqvXmlParameterSet xml;
    const bool parsed = xml.parse(CqvQString(QString::fromUtf8(bytes)));
    const bool isSet = parsed && xml.getRoot().getName() == "ParameterSet";
    if (!isSet)
        qvDebug(
            QStringLiteral("CqvFilterOptions::%1 : Error: <%2> is damaged; only what could be read is used")
                .arg(QLatin1String(caller), path));
    set = xml.toParameterSet();
    if (holdsNothing) *holdsNothing = !isSet && set.isEmpty();
    return true;
}

// Writes one set so that a failed or interrupted save leaves the previous file whole.
bool writeSetFile(const QString& path, const CqvParameterSet& set, const char* caller = "saveOptions")
{
    const SqvSaveStatus saved = saveParameterSetFile(path, set);
    if (saved) return true;
    qvDebug(QStringLiteral("CqvFilterOptions::%1 : Error: cannot write <%2>: %3")
                .arg(QLatin1String(caller), path, saved.reason));
    return false;
}

// The keys of the options file that this version reads and writes. A file written by a newer
// version holds more; those are kept when this one writes the file again.
bool isKnownOptionKey(const QString& key)
{
    static const QSet<QString> known = [] {
        QSet<QString> keys;
#define QV_KEY_ROW(Type, Name, Key, First, Reset, Range, Getter)                                            \
    if (Key) keys.insert(QString::fromLatin1(Key));
        QV_OPTIONS_ALL(QV_KEY_ROW)
#undef QV_KEY_ROW
        return keys;
    }();
    return known.contains(key);
}

// Preset titles are stored as XML element names, in the escaped form where they are no plain
// names (NqvXmlName).
CqvParameterSet mapPresetTitles(const CqvParameterSet& presets, QString (*map)(const QString&))
{
    CqvParameterSet mapped;
    for (const auto& [title, preset] : presets) mapped.setValue(map(title.toQString()).toStdString(), preset);
    return mapped;
}

bool readPresetFile(const QString& path, CqvParameterSet& presets)
{
    CqvParameterSet stored;
    if (!readSetFile(path, stored)) return false;
    presets = mapPresetTitles(stored, NqvXmlName::decode);
    return true;
}

// User presets over the factory ones. With keepRelative (the histogram presets) a factory
// preset whose parameters hold "useRelative" is kept and only new names are added.
void mergePresets(CqvParameterSet& presets, const CqvParameterSet& user, bool keepRelative)
{
    for (const auto& entry : user) {
        const std::string name = entry.first.toStdString();
        if (keepRelative && presets.contains(name)) {
            CqvParameterSet existing;
            presets.getValue(name, existing);
            if (existing.contains("useRelative")) continue;
        }
        presets.setValue(name, entry.second);
    }
}

template<class T>
void writeOption(CqvParameterSet& set, const char* key, const T& value)
{
    if constexpr (std::is_same_v<T, QStringList>)
        set.setValue(key, value.join(QLatin1Char(':')));
    else
        set.setValue(key, value);
}
} // namespace

// ---- per-scanner names ----------------------------------------------------------------------

QString CqvFilterOptions::getCurrentScannerKeyName() const
{
    return scannerKeyName(quint32(mValues.VendorAndScannerID));
}

QString CqvFilterOptions::getImportScannerKeyName() const
{
    return scannerKeyName(quint32(mValues.VendorAndScannerID_Import));
}

QString CqvFilterOptions::getScannerDisplayName() const
{
    return scannerDisplayName(mValues.ScannerVendorName, mValues.ScannerModelName);
}

QString CqvFilterOptions::getScannerVendorAndModel() const
{
    return scannerVendorAndModel(mValues.ScannerVendorName, mValues.ScannerModelName);
}

QString CqvFilterOptions::getScannerNamePart() const
{
    return scannerNamePart(mValues.ScannerVendorName, mValues.ScannerModelName);
}

QString CqvFilterOptions::getFrameSettingsFileNameXML() const
{
    return frameSettingsFileNameXML(mValues.ScanMode, getScannerNamePart());
}

QString CqvFilterOptions::getFrameSettingsFilePath() const
{
    // The frame-settings list puts the user preferences folder in front of it.
    return getFrameSettingsFileNameXML();
}

QString CqvFilterOptions::getPreviewFileName(bool zoom) const
{
    return previewFileName(zoom, mValues.ScanMode, getScannerNamePart());
}

QString CqvFilterOptions::getPreviewFilePath(bool zoom) const
{
    return previewFilePath(NqvSystem::getPreviewsFolder(), getPreviewFileName(zoom));
}

QString CqvFilterOptions::getMasksFileName() const
{
    // The scanner's names come from the device: nothing in them may reach outside the folder.
    QString name = getScannerNamePart();
    for (QChar& c : name)
        if (c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    return masksFileName(name);
}

void CqvFilterOptions::setCurrentSourceImage(const QString& path)
{
    mCurrentSourceImage = path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
}

bool CqvFilterOptions::isPlaceholderSource() const
{
    return mCurrentSourceImage == QLatin1String(":/standard.jpg");
}

QString CqvFilterOptions::getMaskFileName() const
{
    if (mCurrentSourceImage.isEmpty()) return getMasksFileName();
    const QFileInfo file(mCurrentSourceImage);
    return masksFileName(hashPathName(file.absolutePath(), file.fileName()));
}

QString CqvFilterOptions::getOptionsFileName() const
{
    return optionsFileName(getScannerNamePart());
}

QString CqvFilterOptions::getScanDimensionsFileName() const
{
    return scanDimensionsFileName(quint32(mValues.VendorAndScannerID));
}

QStringList CqvFilterOptions::getFrameSettingsNames() const
{
    return frameSettingsNames(NqvSystem::getPrefsFolder(), getFrameSettingsFilePath());
}

QString CqvFilterOptions::getStandardInputProfileName(bool transparency, bool kodachrome) const
{
    return standardInputProfileName(
        quint32(mValues.VendorAndScannerID), mValues.ScannerModelName, transparency, kodachrome);
}

bool CqvFilterOptions::createIT8LogDirectory()
{
    return mValues.LogIT8 && createIT8LogFolder(mIT8LogDirectory);
}

void CqvFilterOptions::repairInputProfiles()
{
    if (mValues.ScannerVendorName.isEmpty() || mValues.ScannerModelName.isEmpty()) return;
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    struct SqvInput
    {
        const CqvProfileBase& profile;
        bool transparency;
        bool kodachrome;
        void (CqvFilterOptions::*setter)(const QString&);
    };
    const SqvInput inputs[] = {
        {mValues.CMSInputReflectiveProfile, false, false, &CqvFilterOptions::setCMSInputReflectiveProfile},
        {mValues.CMSInputTransmissiveProfile, true, false, &CqvFilterOptions::setCMSInputTransmissiveProfile},
        {mValues.CMSInputKodachromeProfile, true, true, &CqvFilterOptions::setCMSInputKodachromeProfile},
    };
    bool repaired = false;
    for (const SqvInput& input : inputs) {
        if (input.profile.isValid()) continue;
        const QString path
            = engines.findProfilePath(getStandardInputProfileName(input.transparency, input.kodachrome));
        if (path.isEmpty()) continue;
        (this->*input.setter)(path);
        repaired = true;
    }
    if (repaired) setCMSInputMatch(EqvCMSInputMatch_matched);
    if (!mValues.CMSInternalProfile.isValid() && mStandardWorkingProfile.isValid())
        setCMSInternalProfile(mStandardWorkingProfile.getFilePath());
}

// ---- folders and preset files ---------------------------------------------------------------

QString CqvFilterOptions::userPrefsFolder()
{
    return stripFilePrefix(NqvSystem::getPrefsFolder());
}

QString CqvFilterOptions::factoryPrefsFolder()
{
    return stripFilePrefix(NqvSystem::getCommonPrefsFolder());
}

QString CqvFilterOptions::dialogPresetsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

const char* CqvFilterOptions::presetFileName(EqvOptionsPresetSet which)
{
    return which >= 0 && which < EqvPresetSet_Count ? kPresetFiles[which].fileName : nullptr;
}

QString CqvFilterOptions::presetFilePath(const QString& folder, EqvOptionsPresetSet which) const
{
    const char* name = presetFileName(which);
    return folder + QLatin1Char('/') + (name ? QString::fromLatin1(name) : getScanDimensionsFileName());
}

CqvParameterSet* CqvFilterOptions::getFilterParameterSet(const QString& controlId)
{
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        const SqvPresetFile& file = kPresetFiles[i];
        if (!file.controlId) continue;
        const QLatin1String id(file.controlId);
        if (file.byPrefix ? controlId.startsWith(id) : controlId == id) return &mPresetSets[i];
    }
    qvDebug(QStringLiteral(
                "CqvFilterOptions::getFilterParameterSet : Error: cannot get Setting for this FilterID: ")
        + controlId);
    return nullptr;
}

// ---- options file -----------------------------------------------------------------------------

void CqvFilterOptions::writeOptionsToParameterSet(CqvParameterSet& set)
{
    // The single-archive resolution takes its default from the scanner before it is written.
    getSACResValue();
#define QV_WRITE_ROW(Type, Name, Key, First, Reset, Range, Getter)                                           \
    if (Key) writeOption(set, Key, mValues.Name);
    {
        std::lock_guard<std::mutex> lock(mSharedMutex);
        QV_OPTIONS_ALL(QV_WRITE_ROW)
    }
#undef QV_WRITE_ROW

    // Keys whose stored form is not the field itself.
    set.setValue("isKodachromeMode", mValues.PosNegMode == EqvActionPosNeg_Kodachrome);
    set.setValue("isNegativeMode", mValues.PosNegMode == EqvActionPosNeg_Negative);
    set.setValue("LastOpenDirectory",
        fileExists(mValues.LastOpenDirectory) ? mValues.LastOpenDirectory : picturesPath());
    set.setValue("AutoFrameInset", getAutoFrameInset());
    set.setValue("AGBrightnessAmp", getAGBrightnessAmp());
    set.setValue("AGRedAmp", getAGRedAmp());
    set.setValue("AGGreenAmp", getAGGreenAmp());
    set.setValue("AGBlueAmp", getAGBlueAmp());
    if (!isUseHolderFocusPresetSupported()) set.remove("UseHolderFocusPreset");
    set.setValue("iQLR_MaximumOffset", getMaximumIQlrOffsetGlobal());
    set.setValue("Deepstack_MaximumOffset", getMaximumDeepstackOffset());
    // The mode is switched on by the user in each session, never by a stored file.
    set.setValue("SACIsActive", false);
}

bool CqvFilterOptions::saveOptions()
{
    return saveUserFiles(nullptr);
}

bool CqvFilterOptions::saveUserFiles(const QStringList* only)
{
    const QString folder = userPrefsFolder();
    const auto wanted = [only](const QString& path) { return !only || only->contains(path); };
    bool ok = true;

    const QString optionsName = getOptionsFileName();
    const QString optionsPath = folder + QLatin1Char('/') + optionsName;
    if (wanted(optionsPath)) {
        CqvParameterSet options;
        writeOptionsToParameterSet(options);
        options.setValue("OptionsID", mValues.VendorAndScannerID);
        options.setValue("OptionsName", optionsName);
        // What a newer version stored beside this one's keys stays for it.
        CqvParameterSet stored;
        if (readSetFile(optionsPath, stored, "saveOptions"))
            for (const auto& entry : stored) {
                const QString key = entry.first.toQString();
                if (!options.contains(entry.first.toStdString()) && !isKnownOptionKey(key))
                    options.setValue(entry.first.toStdString(), entry.second);
            }
        ok = writeSetFile(optionsPath, options) && ok;
    }

    // An empty list writes nothing, so that the factory list comes back at the next start.
    const QString sccPath = folder + QLatin1Char('/') + QLatin1String(kSCCPresetsFile);
    if (!mSCCPresets.isEmpty() && wanted(sccPath)) {
        CqvParameterSet scc;
        scc.setValue(kSCCPresetsKey, mSCCPresets);
        ok = writeSetFile(sccPath, scc) && ok;
    }
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        const QString path = presetFilePath(folder, EqvOptionsPresetSet(i));
        if (wanted(path)) ok = writeSetFile(path, mapPresetTitles(mPresetSets[i], NqvXmlName::encode)) && ok;
    }
    return ok;
}

void CqvFilterOptions::loadOptions()
{
    resetToDefaults();
    mDockWidgetStates.clear();

    const QString factory = factoryPrefsFolder();
    CqvParameterSet scc;
    if (readSetFile(factory + QLatin1Char('/') + QLatin1String(kSCCPresetsFile), scc)) {
        mSCCPresets.clear();
        scc.getValue(kSCCPresetsKey, mSCCPresets);
    }
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        mPresetSets[i].clear();
        readPresetFile(presetFilePath(factory, EqvOptionsPresetSet(i)), mPresetSets[i]);
    }

    // A user file that holds nothing is made again from what was loaded without it (its
    // defaults), so that it does not stay empty until the user happens to save.
    QStringList remake;
    bool holdsNothing = false;
    const auto noteEmpty = [&](const QString& path) {
        if (!holdsNothing) return;
        qvDebug(QStringLiteral("CqvFilterOptions::loadOptions : <%1> is empty or unreadable; it is made again from its defaults")
                    .arg(path));
        remake << path;
    };

    const QString user = userPrefsFolder();
    CqvParameterSet options;
    const QString optionsPath = user + QLatin1Char('/') + getOptionsFileName();
    const bool optionsRead = readSetFile(optionsPath, options, "loadOptions", &holdsNothing);
    noteEmpty(optionsPath);
    if (optionsRead && !holdsNothing) {
        applyPreferences(options);
        // Saved with the options but left out of the stored preferences' order; without this the
        // user's choice would not survive a restart.
        options.getValue("OstrelModeUI", mValues.OstrelModeUI);
        validateStoredProfiles();
    }

    scc.clear();
    const QString sccPath = user + QLatin1Char('/') + QLatin1String(kSCCPresetsFile);
    const bool sccRead = readSetFile(sccPath, scc, "loadOptions", &holdsNothing);
    noteEmpty(sccPath);
    if (sccRead && !holdsNothing) {
        mSCCPresets.clear();
        scc.getValue(kSCCPresetsKey, mSCCPresets);
    }
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        const QString path = presetFilePath(user, EqvOptionsPresetSet(i));
        CqvParameterSet stored;
        const bool presetsRead = readSetFile(path, stored, "loadOptions", &holdsNothing);
        noteEmpty(path);
        if (presetsRead && !holdsNothing)
            mergePresets(mPresetSets[i], mapPresetTitles(stored, NqvXmlName::decode), i == EqvPresetSet_Histogram);
    }
    // Without a list of its own the user has the factory list: an empty file is not written again.
    if (remake.contains(sccPath) && mSCCPresets.isEmpty()) QFile::remove(sccPath);
    if (!remake.isEmpty()) saveUserFiles(&remake);
}

// ---- persistent dialog presets --------------------------------------------------------------

bool CqvFilterOptions::loadPersistentDialogPreset(const QString& presetName)
{
    const QString path = dialogPresetPath(presetName, "loadPersistentDialogPreset");
    CqvParameterSet set;
    if (path.isEmpty() || !readSetFile(path, set, "loadPersistentDialogPreset")) return false;
    QList<SqvDialogItemState> items;
    set.getValue(kDialogsListKey, items);
    if (items.isEmpty()) return false;
    QStringList names;
    for (const SqvDialogItemState& item : items) names << item.name;
    mDockWidgetStates.setStates(items);
    mDockWidgetStates.setOpenDialogNames(names);
    return true;
}

bool CqvFilterOptions::savePersistentDialogPreset(const QString& presetName)
{
    const QString path = dialogPresetPath(presetName, "savePersistentDialogPreset");
    if (path.isEmpty()) return false;
    CqvParameterSet set;
    set.setValue(kDialogsListKey, mDockWidgetStates.getStates());
    return writeSetFile(path, set, "savePersistentDialogPreset");
}

void CqvFilterOptions::loadPreferencesArchive(const QString& zipFilePath, int scannerId)
{
    CqvPreferencesLoader loader(zipFilePath, scannerId);
    loader.loadPreferences();
}
