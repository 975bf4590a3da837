/*
 * Keeps the list of installed colour profiles, which of them are allowed, and which serve as
 * standard profiles. Construction loads the stored settings, scans the profile folders and then
 * installs missing working spaces, in that order, because the scan matches descriptions against
 * the loaded names. Profiles are identified by description throughout: the allowed states, the
 * stored settings and the duplicate check all use it. The getters hand out copies filtered from
 * the scanned list, and saving writes the standard names and switched-off descriptions back to the
 * preferences group they came from.
 */
#include "Colour/qvEngineList.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Colour/qvConvertICM2.h"
#include "Colour/qvEngineFactoryBaseT.h"
#include "Colour/qvProfileICM2.h"
#include "Colour/qvStandardProfiles.h"
#include "Image/qvColorMode.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>

#include <exception>

namespace {
// Reading and writing share this name, so its spelling is part of the stored format: a changed
// spelling would no longer reach the settings already saved.
const char kGroup[] = "Colormanagment";
// constant-initialised, so a lister set while the library loads is never overwritten
CqvEngineList::FolderLister folderLister = nullptr;
// Serves both as the default name of the RGB standards and as the description by which the scan
// recognises the sRGB working space.
const QString kDefaultRGB = QStringLiteral("sRGB IEC61966-2.1");

// Pads the number to four digits, so 7 gives "NotAllowedProfile0007". Loading and saving must
// build the same keys.
QString notAllowedKey(int n)
{
    return QString::asprintf("NotAllowedProfile%04d", n);
}

// Colour spaces a configured standard profile may have, 0 (unknown) always included.
bool fitsStandard(const char* profileKey, int space)
{
    // The suffix of the key decides, and a key with none of the three suffixes counts as CMYK.
    // "StdOutputGrey" with an RGB profile gives false, "StdInputCMYK" with a CMY profile gives
    // true.
    const QString key = QString::fromLatin1(profileKey);
    if (space == EqvColorMode_None) return true;
    if (key.endsWith(QLatin1String("RGB"))) return space == EqvColorMode_RGB || space == EqvColorMode_RGBIR;
    if (key.endsWith(QLatin1String("Lab"))) return space == EqvColorMode_Lab;
    if (key.endsWith(QLatin1String("Grey"))) return space == EqvColorMode_Gray;
    return space == EqvColorMode_CMYK || space == EqvColorMode_CMY;
}
} // namespace

// Each row ties a settings key to the key in mStandardProfiles and to the member holding the
// configured description. Loading, scanning and saving all loop over this table. A new profile key
// has to end in a suffix that fitsStandard tests, or it is taken as CMYK.
const CqvEngineList::SqvStandardName CqvEngineList::kStandardNames[8] = {
    {"CmsStdInputRGB", "StdInputRGB", &CqvEngineList::mStdInputRGB},
    {"CmsStdInputLab", "StdInputLab", &CqvEngineList::mStdInputLab},
    {"CmsStdInputGrey", "StdInputGrey", &CqvEngineList::mStdInputGrey},
    {"CmsStdInputCMYK", "StdInputCMYK", &CqvEngineList::mStdInputCMYK},
    {"CmsStdOutputRGB", "StdOutputRGB", &CqvEngineList::mStdOutputRGB},
    {"CmsStdOutputLab", "StdOutputLab", &CqvEngineList::mStdOutputLab},
    {"CmsStdOutputGrey", "StdOutputGrey", &CqvEngineList::mStdOutputGrey},
    {"CmsStdOutputCMYK", "StdOutputCMYK", &CqvEngineList::mStdOutputCMYK},
};

bool isColorSpaceCompatible(int a, int b)
{
    // 0 stands for an unknown space and fits everything. Otherwise the test is symmetric: RGB goes
    // with RGBIR and CMY with CMYK in either order, while RGB and CMYK do not fit.
    if (a == b || a == 0 || b == 0) return true;
    const auto pair = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(EqvColorMode_RGB, EqvColorMode_RGBIR) || pair(EqvColorMode_CMY, EqvColorMode_CMYK);
}

CqvEngineList::CqvEngineList() : CqvEngineList(NqvSystem::getProfileFolders(), NqvSystem::getColorDirectory())
{ }

CqvEngineList::CqvEngineList(const QStringList& profileFolders, const QString& installFolder)
    : mProfileFolders(profileFolders), mInstallFolder(installFolder)
{
    // The scan may run before the engines are registered, because it creates its profile reader
    // directly and not through a factory.
    clear();
    registerEngines();
}

CqvEngineList::~CqvEngineList()
{
    // The map holds owning raw pointers, so the factories have to be deleted before the map is
    // emptied.
    for (auto& engine : mEngines) delete engine.second;
    mEngines.clear();
    clear();
}

void CqvEngineList::registerEngines()
{
    // A new map slot starts as null, which delete accepts, so a repeated call replaces the factory
    // instead of leaking it.
    auto& slot = mEngines[kEngineICM20];
    delete slot;
    slot = new CqvEngineFactoryBaseT<CqvConvertICM2, CqvProfileICM2>;
}

CqvConvertBase* CqvEngineList::newConverter(int engineId) const
{
    // An unregistered engine gives null, so the caller has to test the result.
    const auto found = mEngines.find(engineId);
    return found == mEngines.end() || !found->second ? nullptr : found->second->newConverter();
}

bool CqvEngineList::hasEngine(int engineId) const
{
    return mEngines.count(engineId) > 0;
}

void CqvEngineList::clear()
{
    mProfiles.clear();
    mStandardProfiles.clear();
    mAllowed.clear();
    // Only the first call goes on to read settings and folders. Any later one, such as the
    // destructor's, just leaves the lists empty.
    if (mInitialised) return;
    mInitialised = true;
    // The settings must come first: the scan needs the configured standard names, and the
    // switched-off entries have to be in mAllowed before it adds its own.
    loadSettings();
    readProfileFolders();
    installMissingStandards();
}

void CqvEngineList::installMissingStandards()
{
    if (mInstallFolder.isEmpty()) return;
    // only working spaces that no folder holds are made: a generated profile would hide an
    // installed one of the same description in a folder read later
    static const char* const kWorkingSpaces[][2]
        = {{"sRGB", "sRGB IEC61966-2.1"}, {"Adobe1998", "Adobe RGB (1998)"}, {"eciRGBv2", "eciRGB v2"},
            {"WideGamutRGB", "Wide Gamut RGB"}};
    QStringList missing;
    for (const auto& space : kWorkingSpaces)
        if (mStandardProfiles.count(space[0]) == 0) missing << QString::fromLatin1(space[1]);
    // The second scan finds the new files only where mProfileFolders covers the install folder. It
    // is skipped when nothing was installed, as the first result still holds.
    if (!missing.isEmpty() && NqvStandardProfiles::installMissing(mInstallFolder, missing) > 0)
        reloadProfiles();
}

void CqvEngineList::loadSettings()
{
    for (const auto& n : kStandardNames) this->*n.name = QString();
    mStdInputRGB = kDefaultRGB;
    mStdOutputRGB = kDefaultRGB;
    mStandardEngine = kEngineICM20;

    // The result starts as failed, so an exception from the read counts as unread settings just as
    // a reported failure does.
    CqvParameterSet group;
    CqvPreferences::EqvResult result = CqvPreferences::EqvResult::kFailed;
    try {
        group = CqvPreferences::instance().readGroup(kGroup, &result);
    } catch (...) { }
    // Defaults stand in for settings that could not be read (a busy or broken store); they must
    // never be saved over the stored ones, which the user chose and this process never saw.
    mSettingsRead = result == CqvPreferences::EqvResult::kOk;
    if (!mSettingsRead) {
        qvDebug("CqvEngineList::clear : Error: The colour-management settings could not be read");
        return;
    }
    if (group.contains("CmsStdCmm")) {
        CqvQString value;
        group.getValue("CmsStdCmm", value);
        mStandardEngine = int(valueTokenToInt(value, 0));
        if (mStandardEngine != kEngineICM20) {
            qvDebug("CqvEngineList::clear error: mStandardEngine input not valid! Setting to qvCMM_ICM20");
            mStandardEngine = kEngineICM20;
        }
    }
    // A default survives only where the group lacks the key.
    for (const auto& n : kStandardNames) {
        if (group.contains(n.settingsKey)) group.getString(n.settingsKey, this->*n.name);
    }
    // The stored list has no count: it ends at the first key that is missing or holds fewer than
    // two characters. With entries 0000, 0001 and 0003, the last one is not reached, so the
    // numbering must stay without gaps.
    for (int n = 0;; ++n) {
        const std::string key = notAllowedKey(n).toStdString();
        QString description;
        if (group.contains(key)) group.getString(key, description);
        if (description.size() < 2) break;
        mAllowed[description.toStdString()] = false;
    }
}

void CqvEngineList::reloadProfiles()
{
    // Only the profile list is emptied. Allowed states survive the reload, and standard profiles
    // stay until the scan finds a match that replaces them.
    mProfiles.clear();
    readProfileFolders();
}

void CqvEngineList::readProfileFolders()
{
    // Both lists span all folders, so a description found in one folder hides the same description
    // in later ones.
    QStringList descriptions;
    QStringList visited;
    for (const QString& folder : mProfileFolders) createListOfProfilesFolder(folder, descriptions, visited);
}

void CqvEngineList::setFolderLister(FolderLister lister)
{
    // One lister serves all lists. Without it a scan finds nothing, and a lister set after a list
    // was built takes effect at that list's next reloadProfiles.
    folderLister = lister;
}

void CqvEngineList::createListOfProfilesFolder(
    const QString& folder, QStringList& descriptions, QStringList& visited)
{
    const QString plain = plainFilePath(folder);
    const QFileInfo info(plain);
    if (plain.isEmpty() || !info.isDir()) return;
    // a folder reached again through a link is read once
    const QString canonical = info.canonicalFilePath();
    if (visited.contains(canonical)) return;
    // The folder is recorded before its sub-folders are entered, so a link back to a parent ends
    // the recursion.
    visited.append(canonical);

    if (!folderLister) return;
    const QString listed = QStringLiteral("file:") + plain;
    // A linked sub-folder is entered under its own name, so that its profiles keep the path the
    // user put them under; the visited list still reads its target once.
    for (const auto& sub : folderLister(listed, false))
        createListOfProfilesFolder(QDir(plain).filePath(sub.second), descriptions, visited);

    // Files are read after the sub-folders, so of two profiles with the same description the one
    // deeper down is kept. One reader serves all files of the folder.
    CqvProfileICM2 reader;
    for (const auto& file : folderLister(listed, true)) {
        const QString& path = file.first;
        try {
            reader.setFile(path);
            if (!reader.isValid()) continue;
            // validation has just read both from the open profile; they are taken from there
            // rather than opening the file twice more
            const int space = reader.CqvProfileBase::getColorSpace();
            const QString description = reader.CqvProfileBase::getDescription();
            if (descriptions.contains(description)) continue;
            descriptions.append(description);
            // Copies just the base part, since the reader is set to the next file afterwards.
            const CqvProfileBase copy(reader);
            mProfiles.push_back(copy);
            // emplace leaves an existing entry alone, so a profile switched off in the settings or
            // before a reload stays switched off.
            mAllowed.emplace(description.toStdString(), true);

            if (description == QLatin1String("Adobe RGB (1998)"))
                mStandardProfiles["Adobe1998"] = copy;
            else if (description == kDefaultRGB)
                mStandardProfiles["sRGB"] = copy;
            else if (description == QLatin1String("eciRGB v2"))
                mStandardProfiles["eciRGBv2"] = copy;
            else if (description == QLatin1String("Wide Gamut RGB"))
                mStandardProfiles["WideGamutRGB"] = copy;
            // One profile can fill several standards: with the default names, an RGB profile
            // described as "sRGB IEC61966-2.1" becomes "sRGB" above and both StdInputRGB and
            // StdOutputRGB here.
            for (const auto& n : kStandardNames)
                if (description == this->*n.name && fitsStandard(n.profileKey, space))
                    mStandardProfiles[n.profileKey] = copy;
        } catch (...) {
            // A file that throws is logged and passed over, so the rest of the folder is still
            // read.
            CqvLogFile::instance().writeLine(
                QStringLiteral("CqvEngineList::createListOfProfilesFolder : Problem with reading in ")
                + path);
        }
    }
}

void CqvEngineList::saveSettings()
{
    if (!mSettingsRead) {
        qvDebug("CqvEngineList::saveSettings : Error: The stored colour-management settings were never read; "
                "they are kept as they are");
        return;
    }
    CqvParameterSet set;
    set.setValue("CmsStdCmm", intToValueString(mStandardEngine));
    for (const auto& n : kStandardNames) {
        const auto found = mStandardProfiles.find(n.profileKey);
        this->*n.name = found == mStandardProfiles.end() ? QString() : found->second.getDescription();
        set.setValue(n.settingsKey, this->*n.name);
    }
    // Counts only the entries written, which keeps the keys contiguous as loadSettings requires.
    int n = 0;
    for (const CqvProfileBase& profile : mProfiles) {
        const auto state = mAllowed.find(profile.getDescription().toStdString());
        if (state != mAllowed.end() && !state->second)
            set.setValue(notAllowedKey(n++).toStdString(), profile.getDescription());
    }
    try {
        CqvPreferences& preferences = CqvPreferences::instance();
        // The list is written over the stored one: its entries beyond the new end are cleared,
        // the rest of the group (a newer version's settings too) stays.
        const CqvParameterSet stored = preferences.readGroup(kGroup);
        // With 0000 to 0004 stored and two entries now, 0002 to 0004 are set to empty strings, and
        // the next load stops at 0002. The rfind from position 0 is a prefix test.
        for (const auto& entry : stored) {
            const std::string key = entry.first.toStdString();
            if (key.rfind("NotAllowedProfile", 0) == 0 && !set.contains(key)) set.setValue(key, QString());
        }
        preferences.mergeGroup(kGroup, set, true);
    } catch (...) {
        qvDebug("CqvEngineList::saveSettings : Error: The colour-management settings could not be written");
    }
}

void CqvEngineList::setProfileAllowed(const QString& description, bool allowed)
{
    // A description not in the map is ignored. The change lasts beyond this object only once
    // saveSettings has run.
    const auto found = mAllowed.find(description.toStdString());
    if (found != mAllowed.end()) found->second = allowed;
}

void CqvEngineList::removeProfile(const QString& path)
{
    // Takes the profile out of the list only. A standard profile copied from it stays in use, and
    // a reload lists it again if its file is still there.
    mProfiles.remove_if([&path](const CqvProfileBase& profile) {
        return profile.isFileProfile() && profile.getFilePath().compare(path, Qt::CaseInsensitive) == 0;
    });
}

bool CqvEngineList::isAllowed(const QString& description) const
{
    const auto found = mAllowed.find(description.toStdString());
    // A description without an entry counts as allowed.
    return found == mAllowed.end() || found->second;
}

// The filter behind the profile getters. Colour space 0 takes every space; any other value must
// match exactly, so asking for RGB does not return RGBIR profiles, unlike isColorSpaceCompatible.
// A profile that throws while being examined is logged and left out, and the others are still
// returned.
template<class Select>
std::list<CqvProfileBase> CqvEngineList::selectProfiles(
    int colorSpace, bool includeSwitchedOff, Select select, const char* problemText) const
{
    std::list<CqvProfileBase> result;
    const std::list<CqvProfileBase> profiles = mProfiles;
    for (const CqvProfileBase& profile : profiles) {
        try {
            const CqvProfileBase copy(profile);
            if (!includeSwitchedOff && !isAllowed(copy.getDescription())) continue;
            if (!select(copy)) continue;
            if (colorSpace != 0 && copy.getColorSpace() != colorSpace) continue;
            result.push_back(copy);
        } catch (...) {
            CqvLogFile::instance().writeLine(QString::fromLatin1(problemText) + profile.getDescription());
        }
    }
    return result;
}

std::list<CqvProfileBase> CqvEngineList::getInputProfiles(int colorSpace, bool includeSwitchedOff) const
{
    return selectProfiles(
        colorSpace, includeSwitchedOff,
        [](const CqvProfileBase& p) { return p.isInputProfile() && !p.isOutputProfile(); },
        "CqvEngineList::getInputProfiles : Problem while adding ");
}

std::list<CqvProfileBase> CqvEngineList::getOutputProfiles(int colorSpace, bool includeSwitchedOff) const
{
    return selectProfiles(
        colorSpace, includeSwitchedOff,
        [](const CqvProfileBase& p) { return p.isOutputProfile() && !p.isInputProfile(); },
        "CqvEngineList::getOutputProfiles : Problem while adding ");
}

std::list<CqvProfileBase> CqvEngineList::getBidirectionalProfiles(
    int colorSpace, bool includeSwitchedOff) const
{
    return selectProfiles(
        colorSpace, includeSwitchedOff,
        [](const CqvProfileBase& p) { return p.isInputProfile() && p.isOutputProfile(); },
        "CqvEngineList::getBidirectionalProfiles: Problem while adding ");
}

QVector<SqvProfileWithState> CqvEngineList::getAllOutputProfilesWithStates(int colorSpace) const
{
    QVector<SqvProfileWithState> result;
    // Passing true keeps switched-off profiles in the selection, as their state is what the caller
    // wants to see.
    const std::list<CqvProfileBase> outputs = selectProfiles(
        colorSpace, true, [](const CqvProfileBase& p) { return p.isOutputProfile() && !p.isInputProfile(); },
        "CqvEngineList::getAllOutputProfilesWithStates: Problem while adding ");
    for (const CqvProfileBase& profile : outputs)
        result.append({profile, isAllowed(profile.getDescription())});
    return result;
}

CqvProfileBase CqvEngineList::getStandardProfile(const std::string& key) const
{
    const auto found = mStandardProfiles.find(key);
    // The key is a profile key from kStandardNames or one of the working-space keys set by the
    // scan, such as "Adobe1998". If no profile was found for it, the result is a
    // default-constructed profile.
    return found == mStandardProfiles.end() ? CqvProfileBase() : found->second;
}

CqvProfileBase CqvEngineList::getStandardInputProfile() const
{
    return getStandardProfile("StdInputRGB");
}

CqvProfileBase CqvEngineList::getStandardOutputProfile() const
{
    return getStandardProfile("StdOutputRGB");
}

CqvProfileBase CqvEngineList::getMonitorProfile() const
{
    CqvProfileICM2 monitor;
    monitor.setFile(NqvSystem::getMonitorProfilePath(), false);
    // Without a valid monitor profile sRGB stands in, which is itself default-constructed if the
    // scan found none.
    if (monitor.isValid()) return CqvProfileBase(monitor);
    return getStandardProfile("sRGB");
}

QString CqvEngineList::findProfilePath(const QString& fileName) const
{
    // Every path ends with an empty string, so without this test an empty name would return the
    // first profile.
    if (fileName.isEmpty()) return {};
    for (const CqvProfileBase& profile : mProfiles) {
        const QString path = profile.getFilePath();
        if (path.endsWith(fileName, Qt::CaseInsensitive)) return path;
    }
    return {};
}

int CqvEngineList::fillProfileComboBox(
    QComboBox* box, const std::list<CqvProfileBase>& profiles, const QString& selectedPath) const
{
    if (!box) return -1;
    // Items are appended to what the box already holds, and the index counts those too: with two
    // items present, a match on the first profile returns 2. Without a match it stays -1. The
    // box's current item is not changed here.
    int selected = -1;
    for (const CqvProfileBase& profile : profiles) {
        const QString path = profile.getFilePath();
        box->addItem(QIcon(), profile.getDisplayName(), path);
        if (path.compare(selectedPath, Qt::CaseInsensitive) == 0) selected = box->count() - 1;
    }
    // Covers every item in the box, including those present before the call.
    for (int i = 0; i < box->count(); ++i) box->setItemData(i, box->itemText(i), Qt::ToolTipRole);
    return selected;
}

int CqvEngineList::fillProfileComboBoxForProfile(
    QComboBox* box, const std::list<CqvProfileBase>& profiles, const CqvProfileBase& selected) const
{
    return fillProfileComboBox(box, profiles, selected.getFilePath());
}
