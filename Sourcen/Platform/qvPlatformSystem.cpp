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
    const QByteArray prefix = QByteArray(key) + ':';
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (!line.startsWith(prefix)) continue;
        const QList<QByteArray> parts = line.mid(prefix.size()).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok) return 0;
        return parts.value(1) == "kB" ? value * 1024 : value;
    }
    return 0;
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
    return QSysInfo::WordSize == 32 && isWideSystem();
}

bool NqvPlatform::isWideSystem()
{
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
    return storage.bytesAvailable();
}

std::list<std::pair<QString, QString>> NqvPlatform::volumes()
{
    std::vector<QStorageInfo> mounted;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        if (storage.isValid() && storage.isReady()) mounted.push_back(storage);
    std::sort(mounted.begin(), mounted.end(),
        [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    std::list<std::pair<QString, QString>> result;
    for (const QStorageInfo& storage : mounted) {
        const QString root = storage.rootPath();
        result.emplace_back(
            QStringLiteral("file:") + root, root + QStringLiteral(" - ") + storage.displayName());
    }
    return result;
}
