#pragma once

#include "Base/qvSingleton.h"
#include "Filters/qvTonaquistNames.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <tuple>

class CqvTonaquistProfile;

struct SqvTonaquistProfileKey
{
    QString group;
    QString vendor;
    QString brand;
    QString type;

    bool operator<(const SqvTonaquistProfileKey& o) const
    {
        return std::tie(group, vendor, brand, type) < std::tie(o.group, o.vendor, o.brand, o.type);
    }
};

struct SqvTonaquistProfileEntry
{
    qint32 custom = 0;
    std::shared_ptr<CqvTonaquistProfile> profile;
};

// Receives the progress of a profile load (the load progress widget implements it): the name
// of each folder entered and, after each file of a folder, the share of its files handled. A
// true answer of setProgress cancels the load before the next file; what was read stays.
class CqvTonaquistLoadProgress
{
public:
    virtual ~CqvTonaquistLoadProgress() = default;
    virtual void setFolderText(const QString& name) = 0;
    virtual bool setProgress(double fraction) = 0;
};

// The process-wide list of negative-film profiles, keyed by profile group, vendor, brand and
// type. Every scanner argument is a scanner id, turned into its profile group first. Profiles
// are shared: one handed out by findProfile stays valid for its holder after it was replaced or
// taken out of the list, and is freed by its last holder.
class CqvTonaquistProfileList : public CqvSingleton<CqvTonaquistProfileList>
{
    friend class CqvSingleton<CqvTonaquistProfileList>;

public:
    virtual ~CqvTonaquistProfileList();

    // Reads every ".bin" file in the folders below the profile folder (not in the folder
    // itself), depth first, subfolders before a folder's own files; a folder whose name holds
    // "Custom" (any case) and everything below it gives user profiles. Does nothing when the
    // list holds profiles.
    void loadProfiles(CqvTonaquistLoadProgress* progress = nullptr);
    // The same below another root; for loadProfiles and tests.
    void loadProfilesFrom(const QString& root, CqvTonaquistLoadProgress* progress = nullptr);
    // The list takes the profile; a null one changes nothing.
    void addProfile(const QString& scanner, const QString& vendor, const QString& brand, const QString& type,
        int custom, std::unique_ptr<CqvTonaquistProfile> profile);
    std::shared_ptr<const CqvTonaquistProfile> findProfile(
        const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const;
    // Removes the entry and hands the caller a profile of its own (holders of the removed one
    // keep theirs unchanged); null when the key is not listed.
    std::unique_ptr<CqvTonaquistProfile> takeProfile(
        const QString& scanner, const QString& vendor, const QString& brand, const QString& type);
    // Whether the entry of the key is a user profile (false when not listed).
    bool isCustomProfile(
        const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const;

    // The profile names (makeProfileName) of the user profiles, in key order.
    QStringList getCustomProfileNames() const;
    QStringList getVendors(const QString& scanner) const;
    QStringList getBrands(const QString& scanner, const QString& vendor) const;
    QStringList getTypes(const QString& scanner, const QString& vendor, const QString& brand) const;
    QStringList getScannersWithProfiles() const;
    QString getProfileGroup(const QString& scanner) const;
    QString getScannerName(const QString& scanner) const;
    QStringList getScannersOfGroup(const QString& group) const;
    int getScannerCount() const { return int(scannerTable.size()); }

    // Deletes every profile (the list's share of them).
    void deleteAllProfiles();
    // Raised by every change of the listed profiles.
    quint64 getRevision() const { return revision.load(); }

private:
    CqvTonaquistProfileList();

    void fillScannerTable();
    // False once the receiver asked to cancel.
    bool loadProfileFolders(const QString& path, bool custom, CqvTonaquistLoadProgress* progress,
        std::set<QString>& visited, int depth);
    bool loadProfileFolder(const QString& path, bool custom, CqvTonaquistLoadProgress* progress);
    void insertProfile(
        const SqvTonaquistProfileKey& key, int custom, std::shared_ptr<CqvTonaquistProfile> profile);
    SqvTonaquistProfileKey keyOf(
        const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const;
    template<class Accept, class Field>
    QStringList collect(const Accept& accept, const Field& field) const;

    std::map<SqvTonaquistProfileKey, SqvTonaquistProfileEntry> profiles;
    // A standard lock rather than Qt's, so that the thread checker sees its ordering.
    mutable std::shared_mutex lock;
    std::map<QString, SqvTonaquistScannerEntry> scannerTable;
    std::atomic<quint64> revision {0};
};
