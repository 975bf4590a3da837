#include "Filters/qvTonaquistProfileList.h"

#include "Base/qvSystem.h"
#include "Filters/qvTonaquistProfile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <mutex>

namespace {
// Deeper folders are not read: a profile tree is two or three levels deep, and the bound ends
// any loop that the canonical-path check misses.
constexpr int kMaximumFolderDepth = 16;

QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace

CqvTonaquistProfileList::CqvTonaquistProfileList()
{
    fillScannerTable();
    // Filled before any second thread can split a film name.
    tonaquistFilmVendors();
}

CqvTonaquistProfileList::~CqvTonaquistProfileList()
{
    deleteAllProfiles();
}

void CqvTonaquistProfileList::fillScannerTable()
{
    scannerTable.clear();
    for (const SqvTonaquistScannerRow& row : tonaquistScannerRows())
        scannerTable.emplace(QString::fromLatin1(row.id),
            SqvTonaquistScannerEntry {QString::fromLatin1(row.group), QString::fromLatin1(row.displayName)});
}

void CqvTonaquistProfileList::deleteAllProfiles()
{
    std::unique_lock<std::shared_mutex> locker(lock);
    profiles.clear();
    ++revision;
}

void CqvTonaquistProfileList::loadProfiles(CqvTonaquistLoadProgress* progress)
{
    loadProfilesFrom(NqvSystem::getTonaquistFolder().mid(5), progress);
}

void CqvTonaquistProfileList::loadProfilesFrom(const QString& root, CqvTonaquistLoadProgress* progress)
{
    std::unique_lock<std::shared_mutex> locker(lock);
    if (!profiles.empty()) return;
    std::set<QString> visited {QFileInfo(root).canonicalFilePath()};
    loadProfileFolders(root, false, progress, visited, 0);
}

bool CqvTonaquistProfileList::loadProfileFolders(const QString& path, bool custom,
    CqvTonaquistLoadProgress* progress, std::set<QString>& visited, int depth)
{
    if (progress) progress->setFolderText(lastComponent(path));
    const QStringList subfolders
        = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        const QString sub = path + QLatin1Char('/') + name;
        // A folder reached twice through links is read once, and no deeper than the bound.
        const QString canonical = QFileInfo(sub).canonicalFilePath();
        if (canonical.isEmpty() || depth >= kMaximumFolderDepth || !visited.insert(canonical).second) continue;
        const bool flag = custom || name.contains(QLatin1String("Custom"), Qt::CaseInsensitive);
        if (!loadProfileFolders(sub, flag, progress, visited, depth + 1)) return false;
        if (!loadProfileFolder(sub, flag, progress)) return false;
    }
    return true;
}

bool CqvTonaquistProfileList::loadProfileFolder(const QString& path, bool custom, CqvTonaquistLoadProgress* progress)
{
    if (progress) progress->setFolderText(lastComponent(path));
    const QFileInfoList files = QDir(path).entryInfoList(
        {QStringLiteral("*.bin")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int handled = 0;
    for (const QFileInfo& file : files) {
        // The name filter ignores case already; a folder named "x.bin" is not listed.
        if (std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(file.filePath())) {
            const SqvTonaquistProfileKey key {
                profile->getGroup(), profile->getVendor(), profile->getBrand(), profile->getType()};
            insertProfile(key, custom ? 1 : 0, std::shared_ptr<CqvTonaquistProfile>(std::move(profile)));
        }
        ++handled;
        if (progress && progress->setProgress(double(handled) / double(files.size()))) return false;
    }
    return true;
}

void CqvTonaquistProfileList::insertProfile(
    const SqvTonaquistProfileKey& key, int custom, std::shared_ptr<CqvTonaquistProfile> profile)
{
    SqvTonaquistProfileEntry& entry = profiles[key];
    entry.custom = custom;
    entry.profile = std::move(profile);
    ++revision;
}

SqvTonaquistProfileKey CqvTonaquistProfileList::keyOf(
    const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const
{
    return {getProfileGroup(scanner), vendor, brand, type};
}

void CqvTonaquistProfileList::addProfile(const QString& scanner, const QString& vendor, const QString& brand,
    const QString& type, int custom, std::unique_ptr<CqvTonaquistProfile> profile)
{
    if (!profile) return;
    const SqvTonaquistProfileKey key = keyOf(scanner, vendor, brand, type);
    std::unique_lock<std::shared_mutex> locker(lock);
    insertProfile(key, custom, std::shared_ptr<CqvTonaquistProfile>(std::move(profile)));
}

std::shared_ptr<const CqvTonaquistProfile> CqvTonaquistProfileList::findProfile(
    const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const
{
    const SqvTonaquistProfileKey key = keyOf(scanner, vendor, brand, type);
    std::shared_lock<std::shared_mutex> locker(lock);
    const auto it = profiles.find(key);
    return it == profiles.end() ? nullptr : it->second.profile;
}

std::unique_ptr<CqvTonaquistProfile> CqvTonaquistProfileList::takeProfile(
    const QString& scanner, const QString& vendor, const QString& brand, const QString& type)
{
    const SqvTonaquistProfileKey key = keyOf(scanner, vendor, brand, type);
    std::shared_ptr<CqvTonaquistProfile> taken;
    {
        std::unique_lock<std::shared_mutex> locker(lock);
        const auto it = profiles.find(key);
        if (it == profiles.end()) return nullptr;
        taken = std::move(it->second.profile);
        profiles.erase(it);
        ++revision;
    }
    // Other threads may still read the removed profile; the caller changes a copy of its own.
    return taken ? taken->clone() : nullptr;
}

bool CqvTonaquistProfileList::isCustomProfile(
    const QString& scanner, const QString& vendor, const QString& brand, const QString& type) const
{
    const SqvTonaquistProfileKey key = keyOf(scanner, vendor, brand, type);
    std::shared_lock<std::shared_mutex> locker(lock);
    const auto it = profiles.find(key);
    return it != profiles.end() && it->second.custom != 0;
}

template<class Accept, class Field>
QStringList CqvTonaquistProfileList::collect(const Accept& accept, const Field& field) const
{
    QStringList result;
    std::shared_lock<std::shared_mutex> locker(lock);
    for (const auto& entry : profiles) {
        if (!accept(entry.first)) continue;
        const QString& value = field(entry.first);
        if (!result.contains(value)) result << value;
    }
    return result;
}

QStringList CqvTonaquistProfileList::getCustomProfileNames() const
{
    QStringList names;
    std::shared_lock<std::shared_mutex> locker(lock);
    for (const auto& entry : profiles)
        if (entry.second.custom != 0)
            names << makeProfileName(entry.first.group, entry.first.vendor, entry.first.brand, entry.first.type);
    return names;
}

QStringList CqvTonaquistProfileList::getVendors(const QString& scanner) const
{
    const QString group = getProfileGroup(scanner);
    return collect([&](const SqvTonaquistProfileKey& k) { return k.group == group; },
        [](const SqvTonaquistProfileKey& k) -> const QString& { return k.vendor; });
}

QStringList CqvTonaquistProfileList::getBrands(const QString& scanner, const QString& vendor) const
{
    const QString group = getProfileGroup(scanner);
    return collect([&](const SqvTonaquistProfileKey& k) { return k.group == group && k.vendor == vendor; },
        [](const SqvTonaquistProfileKey& k) -> const QString& { return k.brand; });
}

QStringList CqvTonaquistProfileList::getTypes(const QString& scanner, const QString& vendor, const QString& brand) const
{
    const QString group = getProfileGroup(scanner);
    QStringList types = collect(
        [&](const SqvTonaquistProfileKey& k) { return k.group == group && k.vendor == vendor && k.brand == brand; },
        [](const SqvTonaquistProfileKey& k) -> const QString& { return k.type; });
    const QString standard = QStringLiteral("<Standard>");
    if (vendor == QLatin1String("Other") && brand == QLatin1String("Other") && types.removeOne(standard))
        types.prepend(standard);
    return types;
}

QStringList CqvTonaquistProfileList::getScannersWithProfiles() const
{
    QStringList groups;
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        for (const auto& entry : profiles)
            if (!groups.contains(entry.first.group)) groups << entry.first.group;
    }
    QStringList result;
    for (const QString& group : groups) {
        const QStringList ids = getScannersOfGroup(group);
        result << (ids.isEmpty() ? QStringList {group} : ids);
    }
    return result;
}

QString CqvTonaquistProfileList::getProfileGroup(const QString& scanner) const
{
    const auto it = scannerTable.find(scanner);
    return it == scannerTable.end() ? scanner : it->second.group;
}

QString CqvTonaquistProfileList::getScannerName(const QString& scanner) const
{
    const auto it = scannerTable.find(scanner);
    return it == scannerTable.end() ? scanner : it->second.displayName;
}

QStringList CqvTonaquistProfileList::getScannersOfGroup(const QString& group) const
{
    QStringList ids;
    for (const auto& row : scannerTable)
        if (row.second.group == group) ids << row.first;
    return ids;
}
