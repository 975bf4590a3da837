/*
 * Walks two bus folders below the given root and appends a record for each still-image USB device
 * and each SCSI scanner. Entries are filtered by name first and then by their attributes, which
 * all come through readAttribute(). An attribute that cannot be read arrives as an empty text, so
 * it fails the number checks and its entry is passed over. USB devices come before SCSI scanners,
 * and what the caller's list already holds stays.
 */
#include "Platform/qvSysfsDevices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <set>

namespace {
constexpr int kStillImageInterfaceClass = 0x06;
constexpr int kScsiScannerType = 6;

QStringList entriesOf(const QString& folder)
{
    // A folder that does not exist gives an empty list, so a system without that bus simply adds
    // nothing.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

QString resolvedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not resolve; the cleaned path then stands
    // in.
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool isHexNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    return pattern.match(text).hasMatch();
}

void listUsbDevices(const QString& root, std::vector<NqvSysfs::SqvImagingDevice>& devices)
{
    const QString folder = root + QStringLiteral("/bus/usb/devices");
    // Interfaces are named "<device>:<configuration>.<interface>"; one still-image interface
    // makes the whole device an imaging device, listed once.
    std::set<QString> stillImage;
    for (const QString& entry : entriesOf(folder)) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        // "1-2:1.0" has its colon at 3 and belongs to device "1-2"; an entry without a colon is a
        // device itself and gives -1.
        if (colon <= 0) continue;
        bool ok = false;
        const int interfaceClass
            = NqvSysfs::readAttribute(folder + QLatin1Char('/') + entry + QStringLiteral("/bInterfaceClass"))
                  .toInt(&ok, 16);
        if (ok && interfaceClass == kStillImageInterfaceClass) stillImage.insert(entry.left(colon));
    }
    for (const QString& name : stillImage) {
        const QString path = folder + QLatin1Char('/') + name;
        NqvSysfs::SqvImagingDevice device;
        device.bus = NqvSysfs::kUsbStillImage;
        device.vendorId = NqvSysfs::readAttribute(path + QStringLiteral("/idVendor")).toLower();
        device.productId = NqvSysfs::readAttribute(path + QStringLiteral("/idProduct")).toLower();
        if (!isHexNumber(device.vendorId) || !isHexNumber(device.productId)) continue;
        device.devicePath = resolvedPath(path);
        devices.push_back(device);
    }
}

void listScsiScanners(const QString& root, std::vector<NqvSysfs::SqvImagingDevice>& devices)
{
    // Only full addresses match: "2:0:0:0" captures host 2, whose driver name is then read from
    // host2/proc_name, while "host2" and "target2:0:0" are skipped.
    static const QRegularExpression address(QStringLiteral("^(\\d+):\\d+:\\d+:\\d+$"));
    const QString folder = root + QStringLiteral("/bus/scsi/devices");
    for (const QString& entry : entriesOf(folder)) {
        const QRegularExpressionMatch match = address.match(entry);
        if (!match.hasMatch()) continue;
        const QString path = folder + QLatin1Char('/') + entry;
        bool ok = false;
        const int type = NqvSysfs::readAttribute(path + QStringLiteral("/type")).toInt(&ok);
        if (!ok || type != kScsiScannerType) continue;
        const QString procName = NqvSysfs::readAttribute(
            root + QStringLiteral("/class/scsi_host/host") + match.captured(1) + QStringLiteral("/proc_name"));
        NqvSysfs::SqvImagingDevice device;
        // A prefix is enough, in either case; an unreadable driver name counts as an ordinary SCSI
        // scanner.
        device.bus = procName.startsWith(QLatin1String("sbp2"), Qt::CaseInsensitive) ? NqvSysfs::kSbp2Scanner
                                                                                      : NqvSysfs::kScsiScanner;
        device.vendor = NqvSysfs::readAttribute(path + QStringLiteral("/vendor"));
        device.model = NqvSysfs::readAttribute(path + QStringLiteral("/model"));
        device.devicePath = resolvedPath(path);
        devices.push_back(device);
    }
}
} // namespace

QString NqvSysfs::readAttribute(const QString& path, int maxBytes)
{
    QFile file(path);
    if (maxBytes <= 0 || !file.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = file.read(maxBytes);
    QString text = QString::fromUtf8(bytes);
    // Control characters are removed, not replaced by spaces, so "a", tab, "b" becomes "ab".
    text.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f\\x{80}-\\x{9f}]")));
    return text.trimmed();
}

bool NqvSysfs::listImagingDevices(const QString& root, std::vector<SqvImagingDevice>& devices)
{
    if (!QFileInfo(root).isDir()) return false;
    listUsbDevices(root, devices);
    listScsiScanners(root, devices);
    return true;
}
