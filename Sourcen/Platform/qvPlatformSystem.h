#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <list>
#include <utility>
#include <vector>

// System facts for the log banner, the RAM rule and the disk checks, read from Qt and /proc.
namespace NqvPlatform {
// Distribution name and kernel, for example "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
QString operatingSystemText();
// The architecture the kernel runs on ("x86_64", "arm64").
QString cpuArchitecture();
// True when this process was built for a narrower architecture than the kernel runs
// (a 32-bit process on a 64-bit system).
bool isNarrowProcessOnWideSystem();
bool isWideSystem();
// MemTotal and MemAvailable of /proc/meminfo in bytes; 0 when unreadable.
quint64 physicalMemoryBytes();
quint64 availableMemoryBytes();
// Bytes that the caller may still write on the volume of `path`; -1 when it cannot be asked.
qint64 freeDiskSpaceBytes(const QString& path);
// One line of the mount table, with what the volume tells of itself.
struct SqvMountRecord
{
    QString mountPoint;
    QString fileSystemType;
    QString device;
    QString label;
    bool ready = true;
};

// The roots that stand in for drive letters: "file:/" first, then the ready volumes that hold
// user data (block devices such as removable media, and network mounts) in mount-point order,
// each as ("file:" + mount point, mount point + " - " + label), the device standing in for a
// missing label. Pseudo and system mounts are left out.
std::list<std::pair<QString, QString>> volumeRoots(const std::vector<SqvMountRecord>& mounts);
// volumeRoots() of the volumes mounted now.
std::list<std::pair<QString, QString>> volumes();
} // namespace NqvPlatform
