#pragma once

#include "Base/qvSingleton.h"
#include "Colour/qvProfileBase.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <list>
#include <map>
#include <string>
#include <utility>

class CqvConvertBase;
class CqvEngineFactoryBase;
class QComboBox;

// One output profile with its allowed state, for the dialog that switches profiles off.
struct SqvProfileWithState
{
    CqvProfileBase profile;
    bool allowed = true;
};

// True when a bitmap of colour mode a can go with a profile of colour space b: equal, either
// unknown (0), RGB with RGB and infrared, or CMY with CMYK.
bool isColorSpaceCompatible(int a, int b);

// The registry of colour management: the colour engines with their factories, the installed
// profiles read from the profile folders, the standard profiles under fixed keys ("sRGB",
// "Adobe1998", "eciRGBv2", "StdInputRGB", ...), the profiles the user has switched off, and
// the display's profile. The settings live in the group "Colormanagment".
class CqvEngineList : public CqvSingleton<CqvEngineList>
{
    friend class CqvSingleton<CqvEngineList>;

public:
    // The standard engine (the colour-management layer with CqvConvertICM2/CqvProfileICM2).
    static constexpr int kEngineICM20 = 1;

    // A list over the given profile folders ("file:" paths, read in this order) that installs
    // the standard working spaces into `installFolder` (none when empty); for tools and tests.
    CqvEngineList(const QStringList& profileFolders, const QString& installFolder);
    virtual ~CqvEngineList();

    CqvConvertBase* newConverter(int engineId) const;
    bool hasEngine(int engineId) const;
    int getStandardEngine() const { return mStandardEngine; }

    // Empties the profile lists, the standard profiles and the allowed states; the engines stay
    // registered. The first call then loads the settings and reads the profile folders.
    void clear();
    void reloadProfiles();
    void readProfileFolders();
    void createListOfProfilesFolder(const QString& folder, QStringList& descriptions, QStringList& visited);

    // (full "file:" path, entry name) of the sub-folders (files false) or the files (true) of a
    // "file:" folder, in name order without regard to case, links followed to their targets.
    using FolderListing = std::list<std::pair<QString, QString>>;
    using FolderLister = FolderListing (*)(const QString& folder, bool files);
    // The file layer lists the profile folders; it sits above this one and hands its listings
    // down when the library is loaded.
    static void setFolderLister(FolderLister lister);
    void saveSettings();
    void setProfileAllowed(const QString& description, bool allowed);
    void removeProfile(const QString& path);

    std::list<CqvProfileBase> getInputProfiles(int colorSpace, bool includeSwitchedOff) const;
    std::list<CqvProfileBase> getOutputProfiles(int colorSpace, bool includeSwitchedOff) const;
    std::list<CqvProfileBase> getBidirectionalProfiles(int colorSpace, bool includeSwitchedOff) const;
    QVector<SqvProfileWithState> getAllOutputProfilesWithStates(int colorSpace) const;
    CqvProfileBase getStandardProfile(const std::string& key) const;
    CqvProfileBase getStandardInputProfile() const;
    CqvProfileBase getStandardOutputProfile() const;
    CqvProfileBase getMonitorProfile() const;
    QString findProfilePath(const QString& fileName) const;
    int fillProfileComboBox(
        QComboBox* box, const std::list<CqvProfileBase>& profiles, const QString& selectedPath) const;
    int fillProfileComboBoxForProfile(
        QComboBox* box, const std::list<CqvProfileBase>& profiles, const CqvProfileBase& selected) const;

private:
    // one configured standard profile: its settings key, its standard-profile key, its name
    struct SqvStandardName
    {
        const char* settingsKey;
        const char* profileKey;
        QString CqvEngineList::*name;
    };
    static const SqvStandardName kStandardNames[8];

    CqvEngineList();
    void registerEngines();
    void loadSettings();
    // Writes the standard working spaces that no profile folder holds into the install folder
    // and reads the folders again.
    void installMissingStandards();
    bool isAllowed(const QString& description) const;
    template<class Select>
    std::list<CqvProfileBase> selectProfiles(
        int colorSpace, bool includeSwitchedOff, Select select, const char* problemText) const;

    bool mInitialised = false;
    // The stored settings were read; until then saving would replace them unseen.
    bool mSettingsRead = false;
    std::map<int, CqvEngineFactoryBase*> mEngines;
    std::list<CqvProfileBase> mProfiles;
    std::map<std::string, CqvProfileBase> mStandardProfiles;
    std::map<std::string, bool> mAllowed;
    QString mStdInputRGB;
    QString mStdInputLab;
    QString mStdInputGrey;
    QString mStdInputCMYK;
    QString mStdOutputRGB;
    QString mStdOutputLab;
    QString mStdOutputGrey;
    QString mStdOutputCMYK;
    int mStandardEngine = kEngineICM20;
    QStringList mProfileFolders;
    QString mInstallFolder;
};
