/*
 * Gathers system facts from QSysInfo, /proc/meminfo and QStorageInfo. Memory and disk figures are
 * read anew at each call. For the volume list, volumes() copies the mounted volumes into plain
 * records and volumeRoots() filters them with holdsUserData(), sorts them and builds the texts,
 * working from its argument alone.
 */
#include "Platform/qvPlatformSystem.h"

#include <QtCore/QFile>
#include <QtCore/QStorageInfo>
#include <QtCore/QSysInfo>

#include <algorithm>
#include <vector>

namespace {
// One "Key:   1234 kB" line of /proc/meminfo in bytes.
quint64 memInfoValue(const char* key)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    // The colon ends the key, so that "Active" would not match the line of "Active(anon)".
    const QByteArray prefix = QByteArray(key) + ':';
    // Files in /proc report a size of 0, so the loop runs until readLine() returns nothing; a
    // blank line would still hold its line break.
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (!line.startsWith(prefix)) continue;
        const QList<QByteArray> parts = line.mid(prefix.size()).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok) return 0;
        // "2048 kB" becomes 2097152; a value without the unit is returned as it stands.
        return parts.value(1) == "kB" ? value * 1024 : value;
    }
    return 0;
}

// Compares whole path parts: "/dev" covers "/dev" and "/dev/shm" but not "/devices". at() stays in
// range because a path that starts with the prefix and differs from it is longer.
bool isUnder(const QString& path, const char* folder)
{
    const QLatin1String prefix(folder);
    return path == prefix || (path.startsWith(prefix) && path.at(prefix.size()) == QLatin1Char('/'));
}

// Removable media, network shares and other block-device mounts hold user data; the kernel's
// own file systems, memory file systems, images of packages and the folders of the system do not.
bool holdsUserData(const NqvPlatform::SqvMountRecord& m)
{
    static const char* const kPseudoTypes[] = {"proc", "sysfs", "cgroup", "cgroup2", "tmpfs", "devtmpfs",
        "devpts", "ramfs", "squashfs", "overlay", "mqueue", "debugfs", "tracefs", "securityfs", "pstore",
        "bpf", "autofs", "fusectl", "configfs", "hugetlbfs", "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs"};
    // A network mount names a source such as "host:/share" and no "/dev/" device, so it is
    // recognised by its type.
    static const char* const kNetworkTypes[] = {"cifs", "smb3", "smbfs", "nfs", "nfs4", "fuse.sshfs", "sshfs",
        "afs", "9p", "ceph", "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2"};
    static const char* const kSystemFolders[] = {"/proc", "/sys", "/dev", "/boot", "/snap"};

    // "/" is left out here because volumeRoots() puts it in front itself.
    if (!m.ready || m.mountPoint == QLatin1String("/") || !m.mountPoint.startsWith(QLatin1Char('/')))
        return false;
    // The exclusions come before the device test: a squashfs image on a loop device, or a disk
    // partition mounted at /boot, also has a "/dev/" name and would otherwise be listed.
    for (const char* type : kPseudoTypes)
        if (m.fileSystemType == QLatin1String(type)) return false;
    for (const char* folder : kSystemFolders)
        if (isUnder(m.mountPoint, folder)) return false;
    // the desktop mounts removable media below /run/media; the rest of /run is the system's
    if (isUnder(m.mountPoint, "/run") && !isUnder(m.mountPoint, "/run/media")) return false;
    if (m.device.startsWith(QLatin1String("/dev/"))) return true;
    for (const char* type : kNetworkTypes)
        if (m.fileSystemType == QLatin1String(type)) return true;
    // A mount of a type in neither list and without a "/dev/" device is left out.
    return false;
}
} // namespace

QString NqvPlatform::operatingSystemText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(", ") + QSysInfo::kernelType() + QLatin1Char(' ')
        + QSysInfo::kernelVersion();
}

QString NqvPlatform::cpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}

bool NqvPlatform::isNarrowProcessOnWideSystem()
{
    // WordSize is fixed when the program is built, while isWideSystem() asks about the running
    // system.
    return QSysInfo::WordSize == 32 && isWideSystem();
}

bool NqvPlatform::isWideSystem()
{
    // Goes by the name: "x86_64" and "arm64" contain "64", "i386" does not.
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}

quint64 NqvPlatform::physicalMemoryBytes()
{
    return memInfoValue("MemTotal");
}

quint64 NqvPlatform::availableMemoryBytes()
{
    return memInfoValue("MemAvailable");
}

qint64 NqvPlatform::freeDiskSpaceBytes(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady()) return -1;
    // bytesAvailable() leaves out blocks reserved for the administrator, which bytesFree() would
    // count.
    return storage.bytesAvailable();
}

std::list<std::pair<QString, QString>> NqvPlatform::volumeRoots(const std::vector<SqvMountRecord>& mounts)
{
    // A volume labelled STICK at /media/usb reads "/media/usb - STICK".
    const auto rootText = [](const SqvMountRecord& m) {
        return m.mountPoint + QStringLiteral(" - ") + (m.label.isEmpty() ? m.device : m.label);
    };
    std::list<std::pair<QString, QString>> result;
    const auto root = std::find_if(mounts.begin(), mounts.end(),
        [](const SqvMountRecord& m) { return m.mountPoint == QLatin1String("/"); });
    // The whole tree is always reachable from "/", whatever is mounted there (an overlay in a
    // container), so it stands first even where its mount is not reported.
    result.emplace_back(
        QStringLiteral("file:/"), root == mounts.end() ? QStringLiteral("/") : rootText(*root));

    // Points into `mounts`, which stays unchanged during the call, and so saves copying the
    // records.
    std::vector<const SqvMountRecord*> kept;
    for (const SqvMountRecord& m : mounts)
        if (holdsUserData(m)) kept.push_back(&m);
    // The stable sort keeps records with the same mount point in their given order, so the first
    // of them is the one shown below.
    std::stable_sort(kept.begin(), kept.end(),
        [](const SqvMountRecord* a, const SqvMountRecord* b) { return a->mountPoint < b->mountPoint; });
    // Starts empty and so matches no record, since holdsUserData() demands a leading "/".
    QString previous;
    for (const SqvMountRecord* m : kept) {
        // a mount point mounted over again shows once
        if (m->mountPoint == previous) continue;
        previous = m->mountPoint;
        result.emplace_back(QStringLiteral("file:") + m->mountPoint, rootText(*m));
    }
    return result;
}

std::list<std::pair<QString, QString>> NqvPlatform::volumes()
{
    std::vector<SqvMountRecord> mounts;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid()) continue;
        SqvMountRecord m;
        m.mountPoint = storage.rootPath();
        m.fileSystemType = QString::fromLocal8Bit(storage.fileSystemType());
        m.device = QString::fromLocal8Bit(storage.device());
        m.label = storage.name();
        // A volume that is not ready is still passed on; holdsUserData() drops it, but the entry
        // for "/" is used regardless.
        m.ready = storage.isReady();
        mounts.push_back(m);
    }
    return volumeRoots(mounts);
}
