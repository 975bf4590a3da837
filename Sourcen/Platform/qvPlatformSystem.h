#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <list>
#include <utility>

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
// The mounted, ready volumes: ("file:" + root, root + " - " + name) in root order.
std::list<std::pair<QString, QString>> volumes();
} // namespace NqvPlatform
