// The per-scanner names of CqvFilterOptions and the option and preset files.

#include "Base/qvFilterOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferencesLoader.h"
#include "Base/qvQString.h"
#include "Base/qvScannerKeyNames.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Colour/qvEngineList.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <cmath>
#include <map>
#include <type_traits>

namespace {
// The SCC presets are one list under one key in a file of their own; saveOptions and loadOptions
// treat them apart from the sets of the table below.
const char* const kSCCPresetsFile = "SCCPresets.xml";
const char* const kSCCPresetsKey = "SCCPresets";
const char* const kDialogsListKey = "PersistentDialogsList";

// The preset files in the order of EqvOptionsPresetSet, with the control identifiers of the
// filters whose presets they hold (compared case-sensitively, in this order).
struct SqvPresetFile
{
    const char* fileName; // nullptr: the scanner's scan-dimension file
    const char* controlId; // nullptr: no filter asks for it
    // True takes an identifier that merely begins with the text, so "qvScc_3" finds the "qvScc_"
    // row; false wants the whole text, so "qvUSM2" does not find "qvUSM".
    bool byPrefix;
};
// The row number is also the index into mPresetSets, so a row moved without its enum value would
// fill one filter's set from another's file. A row left out at the end would have a null fileName
// and pass for the scan-dimension file.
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
    // Refuses "", ".", "..", "a/b" and "a\b", which could lead out of the folder or name the
    // folder itself, and a zero character, at which system calls would end the name.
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
// logged); a damaged file is logged and gives the entries read before the damage.
bool readSetFile(const QString& path, CqvParameterSet& set)
{
    QFile file(path);
    // A missing file is an ordinary case, such as a first start, so it is not logged. Both false
    // answers leave the caller's set as it was.
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qvDebug(QStringLiteral("CqvFilterOptions::loadOptions : Error: cannot read <%1>: %2")
                    .arg(path, file.errorString()));
        return false;
    }
    QByteArray bytes = file.readAll();
    // Text after the first zero byte is dropped before parsing: "<a/>", a zero and "xyz" leave the
    // 4 bytes of "<a/>".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0) bytes.truncate(zero);
    CqvXmlParameterSet xml;
    const bool parsed = xml.parse(CqvQString(QString::fromUtf8(bytes)));
    // Well-formed XML with another root element is logged as damaged too, but the answer is still
    // true and the caller works with whatever entries came out.
    if (!parsed || xml.getRoot().getName() != "ParameterSet")
        qvDebug(QStringLiteral("CqvFilterOptions::loadOptions : Error: <%1> is damaged; only what could be "
                               "read is used")
                    .arg(path));
    set = xml.toParameterSet();
    return true;
}

// Writes one set so that a failed or interrupted save leaves the previous file whole.
bool writeSetFile(const QString& path, const CqvParameterSet& set)
{
    QByteArray bytes;
    {
        // The set is written to memory first, so that its full length is known and a short write
        // to the file can be told from a complete one.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        writeParameterSet(buffer, set);
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit() puts in the target's place. The chain
    // stops at the first failure, so a short write is not committed.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    qvDebug(QStringLiteral("CqvFilterOptions::saveOptions : Error: cannot write <%1>: %2")
                .arg(path, file.errorString()));
    file.cancelWriting();
    return false;
}

// User presets over the factory ones. With keepRelative (the histogram presets) a factory
// preset whose parameters hold "useRelative" is kept and only new names are added.
void mergePresets(CqvParameterSet& presets, const CqvParameterSet& user, bool keepRelative)
{
    for (const auto& entry : user) {
        const std::string name = entry.first.toStdString();
        // With keepRelative, a factory preset "Soft" that holds "useRelative" survives a user
        // preset "Soft"; without that entry the user's replaces it.
        if (keepRelative && presets.contains(name)) {
            CqvParameterSet existing;
            presets.getValue(name, existing);
            if (existing.contains("useRelative")) continue;
        }
        presets.setValue(name, entry.second);
    }
}

// A string list is stored as one text joined by colons, {"a", "b"} as "a:b"; readOption splits it
// at the same sign, so the two must change together.
template<class T>
void writeOption(CqvParameterSet& set, const char* key, const T& value)
{
    if constexpr (std::is_same_v<T, QStringList>)
        set.setValue(key, value.join(QLatin1Char(':')));
    else
        set.setValue(key, value);
}

// The stored value of a key into `value`; false when the key is absent.
template<class T>
bool readOption(const CqvParameterSet& set, const char* key, T& value)
{
    // An absent key leaves `value` alone, so callers can fill it with the current option
    // beforehand.
    if (!set.contains(key)) return false;
    if constexpr (std::is_same_v<T, QStringList>) {
        QString joined;
        set.getString(key, joined);
        // Skipping empty parts turns an empty text into an empty list instead of a list with one
        // empty name.
        value = joined.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    } else if constexpr (std::is_same_v<T, QString>) {
        set.getString(key, value);
    } else if constexpr (std::is_same_v<T, CqvProfileBase>) {
        set.getProfile(key, value);
    } else {
        set.getValue(key, value);
    }
    return true;
}

// A stored number outside its option's range (or not a number) keeps the current value, so
// that no file can leave an option invalid.
template<class T>
bool isAcceptable(const T& value, const SqvOptionRange& range)
{
    // NaN is tested by itself because it compares false with every limit. Types without a number,
    // such as strings, lists and profiles, have no range and pass.
    if constexpr (std::is_floating_point_v<T>)
        return !std::isnan(value) && range.contains(double(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return range.contains(double(value));
    else
        return true;
}

template<class T>
void applyRow(const CqvParameterSet& set, const char* key, T& field, const SqvOptionRange& range)
{
    // Reads into a copy, so that a refused value has not touched the option by the time it is
    // checked.
    T value = field;
    if (!readOption(set, key, value)) return;
    if (!isAcceptable(value, range)) {
        qvDebug("CqvFilterOptions::loadOptions : the stored value of %s is not valid; the option is left "
                "unchanged",
            key);
        return;
    }
    field = value;
}

bool isKey(const char* key, const char* name)
{
    // The key may be null, since option rows without a stored form have none; null matches
    // nothing.
    return key && qstrcmp(key, name) == 0;
}
} // namespace

// ---- per-scanner names ----------------------------------------------------------------------

QString CqvFilterOptions::getCurrentScannerKeyName() const
{
    // This name and those below are worked out from mValues at each call and not kept, so they
    // follow a change of scanner or scan mode at once. Whoever needs the former scanner's file has
    // to ask before the change.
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
    return masksFileName(getScannerNamePart());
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
    return frameSettingsNames(NqvSystem::getPrefsFolder(), getFrameSettingsFileNameXML());
}

QString CqvFilterOptions::getStandardInputProfileName(bool transparency, bool kodachrome) const
{
    return standardInputProfileName(
        quint32(mValues.VendorAndScannerID), mValues.ScannerModelName, transparency, kodachrome);
}

bool CqvFilterOptions::createIT8LogDirectory()
{
    // With LogIT8 off the folder is not created and the answer is false.
    return mValues.LogIT8 && createIT8LogFolder(mIT8LogDirectory);
}

void CqvFilterOptions::repairInputProfiles()
{
    // The standard profile names are built for a known scanner; until there is one, the internal
    // profile below is left alone as well.
    if (mValues.ScannerVendorName.isEmpty() || mValues.ScannerModelName.isEmpty()) return;
    const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    struct SqvInput
    {
        const CqvProfileBase& profile;
        bool transparency;
        bool kodachrome;
        // The loop goes through the option's setter instead of writing the field, so that whatever
        // the setter does besides storing happens here too.
        void (CqvFilterOptions::*setter)(const QString&);
    };
    const SqvInput inputs[] = {
        {mValues.CMSInputReflectiveProfile, false, false, &CqvFilterOptions::setCMSInputReflectiveProfile},
        {mValues.CMSInputTransmissiveProfile, true, false, &CqvFilterOptions::setCMSInputTransmissiveProfile},
        {mValues.CMSInputKodachromeProfile, true, true, &CqvFilterOptions::setCMSInputKodachromeProfile},
    };
    bool repaired = false;
    for (const SqvInput& input : inputs) {
        // A profile that is valid stays, whether or not it is the scanner's standard one.
        if (input.profile.isValid()) continue;
        const QString path
            = engines.findProfilePath(getStandardInputProfileName(input.transparency, input.kodachrome));
        // No standard profile found: this input stays invalid and the others still get their turn.
        if (path.isEmpty()) continue;
        (this->*input.setter)(path);
        repaired = true;
    }
    // The input match changes only when at least one input profile was replaced; otherwise the
    // user's choice stands.
    if (repaired) setCMSInputMatch(EqvCMSInputMatch_matched);
    // The internal profile has its own fallback and does not count as a repaired input. Without a
    // valid standard one it stays as it is.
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
    // Null has two meanings here: a number outside the enum, or the scan-dimension set, whose file
    // name depends on the scanner.
    return which >= 0 && which < EqvPresetSet_Count ? kPresetFiles[which].fileName : nullptr;
}

QString CqvFilterOptions::presetFilePath(const QString& folder, EqvOptionsPresetSet which) const
{
    const char* name = presetFileName(which);
    // Because of that double meaning a number outside the enum would also give the scan-dimension
    // file; pass valid sets only.
    return folder + QLatin1Char('/') + (name ? QString::fromLatin1(name) : getScanDimensionsFileName());
}

// The pointer leads into this object's own mPresetSets, so changes made through it are what
// saveOptions writes, and loadOptions clears and refills the same set. Callers must be ready for
// null.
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
// Expanded once per option row; the parameters it does not use are there because the row table
// passes the same seven to each macro. Rows with a null key are not stored.
#define QV_WRITE_ROW(Type, Name, Key, First, Reset, Range, Getter)                                           \
    if (Key) writeOption(set, Key, mValues.Name);
    {
        // The lock covers the copying of the rows. std::mutex is not recursive, so nothing used
        // inside this block may lock mSharedMutex again.
        std::lock_guard<std::mutex> lock(mSharedMutex);
        QV_OPTIONS_ALL(QV_WRITE_ROW)
    }
#undef QV_WRITE_ROW

    // Keys whose stored form is not the field itself.
    set.setValue("isKodachromeMode", mValues.PosNegMode == EqvActionPosNeg_Kodachrome);
    // The two flags together hold the three modes: both false is positive, and at most one is
    // true. applyStoredOptions puts them together again.
    set.setValue("isNegativeMode", mValues.PosNegMode == EqvActionPosNeg_Negative);
    // A folder that has gone in the meantime is replaced by the pictures folder, so that no dead
    // path is stored.
    set.setValue("LastOpenDirectory",
        fileExists(mValues.LastOpenDirectory) ? mValues.LastOpenDirectory : picturesPath());
    // The values from here on come from getters. They are written after the rows, so that a row
    // with the same key cannot put the bare field back over them.
    set.setValue("AutoFrameInset", getAutoFrameInset());
    set.setValue("AGBrightnessAmp", getAGBrightnessAmp());
    set.setValue("AGRedAmp", getAGRedAmp());
    set.setValue("AGGreenAmp", getAGGreenAmp());
    set.setValue("AGBlueAmp", getAGBlueAmp());
    // Loading skips an absent key, so a scanner without this feature leaves no value behind in the
    // file.
    if (!isUseHolderFocusPresetSupported()) set.remove("UseHolderFocusPreset");
    set.setValue("iQLR_MaximumOffset", getMaximumIQlrOffsetGlobal());
    set.setValue("Deepstack_MaximumOffset", getMaximumDeepstackOffset());
    // The mode is switched on by the user in each session, never by a stored file.
    set.setValue("SACIsActive", false);
}

// Works in a fixed order: film mode, then the option rows, then the keys with rules of their own.
// Nothing is reset here, so an option row whose key is absent keeps its current value; loadOptions
// therefore resets everything first.
void CqvFilterOptions::applyStoredOptions(const CqvParameterSet& set)
{
    // The validating setter of each option by its name, so that a stored value is checked as
    // if the user had entered it: the setter tables first, then the setters with rules of
    // their own. Options without a setter are range-checked against their table row.
    using Applier = void (*)(CqvFilterOptions&, const CqvParameterSet&, const char*);
// Makes one table entry: the option's name and a function that reads the key and calls the setter.
// Arg decides how the value is read, with decay_t turning const QString& into a QString that can
// be filled. The functions capture nothing and get the object as a parameter, so one static table
// serves all instances.
#define QV_VIA(Name, Setter, Arg)                                                                            \
    {#Name, [](CqvFilterOptions& o, const CqvParameterSet& s, const char* key) {                             \
         auto value = static_cast<std::decay_t<Arg>>(o.mValues.Name);                                        \
         if (readOption(s, key, value)) o.Setter(value);                                                     \
     }},
// Profiles are stored by their file path and set from it.
#define QV_PROFILE_VIA(Name)                                                                                 \
    {#Name, [](CqvFilterOptions& o, const CqvParameterSet& s, const char* key) {                             \
         QString path;                                                                                       \
         if (readOption(s, key, path)) o.set##Name(path);                                                    \
     }},
// The setter tables pass more than is needed here; this macro and the next pick out the name, the
// setter and the argument type.
#define QV_VIA_CHECKED(Setter, Arg, Name, Fallback, Store, Notify, Message) QV_VIA(Name, Setter, Arg)
// The setter's name is put together from the option's: Foo is set through setFoo.
#define QV_VIA_PLAIN(Name, Arg, Store, Notify) QV_VIA(Name, set##Name, Arg)
    // clang-format off
    static const std::map<std::string, Applier> setters {
        QV_CHECKED_SETTERS(QV_VIA_CHECKED)
        QV_PLAIN_SETTERS(QV_VIA_PLAIN)
        QV_VIA(FilterToolbarGraphicsItemSize, setFilterToolbarGraphicsItemSize, int)
        QV_VIA(MMFRamLimit, setMMFRamLimit, int)
        QV_VIA(ZRXScrollSpeed, setZRXScrollSpeed, int)
        QV_VIA(AutoToleranceHighlight, setAutoToleranceHighlight, double)
        QV_VIA(FilmStripImageWidth, setFilmStripImageWidth, double)
        QV_VIA(FilmStripGapWidth, setFilmStripGapWidth, double)
        QV_VIA(HiResPrescanFactor, setHiResPrescanFactor, int)
        QV_VIA(MaximumIQlrOffsetGlobal, setMaximumIQlrOffsetGlobal, int)
        QV_VIA(MaximumDeepstackOffset, setMaximumDeepstackOffset, int)
        QV_VIA(AGBrightnessAmp, setAGBrightnessAmp, double)
        QV_VIA(AGRedAmp, setAGRedAmp, double)
        QV_VIA(AGGreenAmp, setAGGreenAmp, double)
        QV_VIA(AGBlueAmp, setAGBlueAmp, double)
        QV_VIA(JPEGFormat, setJPEGFormatWithChecks, int)
        QV_VIA(JPEG2000LossyOption, setJPEG2000LossyOptionWithChecks, int)
        QV_VIA(JPEG2000LossyQuality, setJPEG2000LossyQualityWithChecks, int)
        QV_VIA(JPEG2000LossyRatio, setJPEG2000LossyRatioWithChecks, int)
        QV_VIA(JPEG2000LossySize, setJPEG2000LossySizeWithChecks, int)
        QV_VIA(SelectedTempPath, setSelectedTempPath, const QString&)
        QV_VIA(AppDirectory, setImageViewerAppDirectory, const QString&)
        QV_VIA(InputFilename, setInputFilename, const QString&)
        QV_VIA(CMSInputMatch, setCMSInputMatch, int)
        QV_VIA(CMSMonitorMatch, setCMSMonitorMatch, int)
        QV_VIA(CMSOutputMatch, setCMSOutputMatch, int)
        QV_VIA(CMSRenderingIntent, setCMSRenderingIntent, int)
        QV_PROFILE_VIA(CMSInputReflectiveProfile)
        QV_PROFILE_VIA(CMSInputTransmissiveProfile)
        QV_PROFILE_VIA(CMSInputKodachromeProfile)
        QV_PROFILE_VIA(CMSInputFileProfile)
        QV_PROFILE_VIA(CMSInternalProfile)
        QV_PROFILE_VIA(CMSGrayProfile)
        QV_PROFILE_VIA(CMSOutputProfile)
        QV_VIA(SACResValue, setSACResValue, double)
        QV_VIA(SACSizeConstraint, setSACSizeConstraint, int)
        QV_VIA(SACSizeConstraintValue, setSACSizeConstraintValue, double)
        QV_VIA(SACOutputSizeUnitDimension, setSACOutputSizeUnitDimension, int)
        QV_VIA(SACPosNegMode, setSACPosNegMode, int)
        QV_VIA(SACActionCMode, setSACActionCMode, int)
        QV_VIA(SACHighresPrescanFactor, setSACHighresPrescanFactor, int)
        QV_VIA(SACJPEGQuality, setSACJPEGQuality, int)
        QV_VIA(SACJPEGFormat, setSACJPEGFormatWithChecks, int)
        QV_VIA(SACJPEG2000LossyOption, setSACJPEG2000LossyOptionWithChecks, int)
        QV_VIA(SACJPEG2000LossyQuality, setSACJPEG2000LossyQualityWithChecks, int)
        QV_VIA(SACJPEG2000LossyRatio, setSACJPEG2000LossyRatioWithChecks, int)
        QV_VIA(SACJPEG2000LossySize, setSACJPEG2000LossySizeWithChecks, int)
        QV_VIA(SACFrameSetting, setSACFrameSetting, const QString&)
        QV_VIA(SACDataBaseDeleteDuration, setSACDataBaseDeleteDuration, int)
    };
    // clang-format on
#undef QV_PROFILE_VIA
#undef QV_VIA_PLAIN
#undef QV_VIA_CHECKED
#undef QV_VIA

    // Keys that are never taken over as stored, or that are handled after the rows.
    auto handledApart = [](const char* key) {
        // SACIsActive is not read at all and LogIT8 is switched off below; the other five are read
        // after the rows. A key added here without such a step would no longer be loaded.
        for (const char* apart : {"SACIsActive", "LogIT8", "SACName", "SACPath", "SACPassWord",
                 "DefaultSetting", "General_CurrentPersistentDialogPreset"})
            if (isKey(key, apart)) return true;
        return false;
    };

    // The mode first: the analog gains are read in its light.
    bool kodachrome = false;
    bool negative = false;
    set.getValue("isKodachromeMode", kodachrome);
    set.getValue("isNegativeMode", negative);
    // Kodachrome wins if a file has both flags set, as in posNegModeFromFlags.
    setPosNegMode(kodachrome ? EqvActionPosNeg_Kodachrome
            : negative       ? EqvActionPosNeg_Negative
                             : EqvActionPosNeg_Positive);

// The setter is looked up by option name, not by stored key, and then judges the value alone;
// Range counts only for rows without a setter. Both branches are compiled for each row, so
// readOption and isAcceptable must accept the type of every option that has one.
#define QV_APPLY_ROW(Type, Name, Key, First, Reset, Range, Getter)                                           \
    if (Key && !handledApart(Key)) {                                                                         \
        const auto setter = setters.find(#Name);                                                             \
        if (setter != setters.end())                                                                         \
            setter->second(*this, set, Key);                                                                 \
        else                                                                                                 \
            applyRow(set, Key, mValues.Name, Range);                                                         \
    }
    // Rows are applied in table order: a setter that looks at another option sees that one's
    // stored value only if its row came earlier.
    QV_OPTIONS_ALL(QV_APPLY_ROW)
#undef QV_APPLY_ROW

    // A stored calibration log request is not renewed: the user asks for it in each session.
    setLogIT8(false);
    // Empty names keep the current ones.
    QString text;
    set.getString("SACName", text);
    if (!text.isEmpty()) setSACName(text);
    // Emptied between the reads, so that a missing key cannot pass the previous text on as the
    // next option's value.
    text.clear();
    set.getString("SACPath", text);
    if (!text.isEmpty()) setSACPath(text);
    text.clear();
    set.getString("SACPassWord", text);
    if (!text.isEmpty()) {
        // The file holds the password once; the entry and its confirmation both take it, so that
        // they agree after loading.
        mValues.SACPassWord = text;
        mValues.SACPassWordConfirmed = text;
    }
    // A default frame setting that no longer exists falls back to the factory one.
    text = mValues.DefaultSetting;
    set.getString("DefaultSetting", text);
    // The list of names depends on the scanner and scan mode in mValues, so this check has to
    // follow the rows. The factory name is accepted without being in the list.
    if (text != QLatin1String("Factory Default") && !getFrameSettingsNames().contains(text))
        text = QStringLiteral("Factory Default");
    setDefaultSetting(text);

    text = mValues.CurrentPersistentDialogPreset;
    set.getString("General_CurrentPersistentDialogPreset", text);
    // The name later becomes a file name through dialogPresetPath, so it has to meet the same rule
    // here. Empty is allowed and means no preset.
    if (!text.isEmpty() && !isPlainFileName(text)) {
        qvDebug(
            QStringLiteral("CqvFilterOptions::loadOptions : Error: the dialog preset name \"%1\" is not a "
                           "plain file name and is ignored")
                .arg(text));
        // A refused name ends as no preset, not as the one that was current before.
        text.clear();
    }
    setCurrentDialogPreset(text);
}

bool CqvFilterOptions::saveOptions()
{
    const QString folder = userPrefsFolder();
    bool ok = true;

    CqvParameterSet options;
    writeOptionsToParameterSet(options);
    const QString optionsName = getOptionsFileName();
    options.setValue("OptionsID", mValues.VendorAndScannerID);
    options.setValue("OptionsName", optionsName);
    // The write stands to the left of && so that it runs even when ok is already false. Turned
    // round, the first failure would keep the remaining files from being written.
    ok = writeSetFile(folder + QLatin1Char('/') + optionsName, options) && ok;

    // An empty list writes nothing, so that the factory list comes back at the next start.
    if (!mSCCPresets.isEmpty()) {
        CqvParameterSet scc;
        scc.setValue(kSCCPresetsKey, mSCCPresets);
        ok = writeSetFile(folder + QLatin1Char('/') + QLatin1String(kSCCPresetsFile), scc) && ok;
    }
    // Empty sets are written too, so each set has a user file after a successful save.
    for (int i = 0; i < EqvPresetSet_Count; ++i)
        ok = writeSetFile(presetFilePath(folder, EqvOptionsPresetSet(i)), mPresetSets[i]) && ok;
    return ok;
}

// Builds the options in layers: program defaults, factory presets, the user's options, the user's
// presets. Later layers override earlier ones, so the order of the steps decides what wins.
void CqvFilterOptions::loadOptions()
{
    resetToDefaults();
    mDockWidgetStates.clear();

    const QString factory = factoryPrefsFolder();
    CqvParameterSet scc;
    if (readSetFile(factory + QLatin1Char('/') + QLatin1String(kSCCPresetsFile), scc)) {
        // Emptied only once the file has been read; without a factory file the list keeps what it
        // held.
        mSCCPresets.clear();
        scc.getValue(kSCCPresetsKey, mSCCPresets);
    }
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        // Emptied before the read, because readSetFile leaves the set alone when the file is
        // missing and presets from an earlier load would remain.
        mPresetSets[i].clear();
        readSetFile(presetFilePath(factory, EqvOptionsPresetSet(i)), mPresetSets[i]);
    }

    const QString user = userPrefsFolder();
    CqvParameterSet options;
    // The file name is formed from the scanner's vendor and model as they stand after the reset
    // above.
    if (readSetFile(user + QLatin1Char('/') + getOptionsFileName(), options)) applyStoredOptions(options);

    scc.clear();
    if (readSetFile(user + QLatin1Char('/') + QLatin1String(kSCCPresetsFile), scc)) {
        // The user's list takes the place of the factory list as a whole, unlike the preset sets
        // below, which are merged name by name.
        mSCCPresets.clear();
        scc.getValue(kSCCPresetsKey, mSCCPresets);
    }
    for (int i = 0; i < EqvPresetSet_Count; ++i) {
        CqvParameterSet userPresets;
        // Without a user file the factory presets stay as loaded. With factory "A" and "B" and
        // user "B" and "C", the result is "A" and the user's "B" and "C".
        if (readSetFile(presetFilePath(user, EqvOptionsPresetSet(i)), userPresets))
            mergePresets(mPresetSets[i], userPresets, i == EqvPresetSet_Histogram);
    }
}

// ---- persistent dialog presets --------------------------------------------------------------

bool CqvFilterOptions::loadPersistentDialogPreset(const QString& presetName)
{
    const QString path = dialogPresetPath(presetName, "loadPersistentDialogPreset");
    CqvParameterSet set;
    if (path.isEmpty() || !readSetFile(path, set)) return false;
    QList<SqvDialogItemState> items;
    set.getValue(kDialogsListKey, items);
    // A preset without dialogs counts as a failure. The dock states are set only after this point,
    // so a failed load leaves the current ones in place.
    if (items.isEmpty()) return false;
    QStringList names;
    // Each dialog in the preset counts as open, whatever its other settings say.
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
    // Takes the states as they are now; whether a dock is currently shown is not part of the
    // stored form.
    set.setValue(kDialogsListKey, mDockWidgetStates.getStates());
    return writeSetFile(path, set);
}

bool CqvFilterOptions::loadPreferencesArchive(const QString& zipFilePath, int scannerId)
{
    // The loader is made for this one call, and its answer is handed on unchanged.
    CqvPreferencesLoader loader(zipFilePath, scannerId);
    return loader.loadPreferences();
}
