#pragma once

#include <QtCore/QString>

#include <vector>

// The imaging devices the kernel lists under sysfs. The root is a parameter ("/sys" in the
// program) so that tests can hand in a tree of their own. Every text read is outside input:
// bounded in size, control characters dropped.
namespace NqvSysfs {
enum EqvImagingBus
{
    // A USB device with an interface of class 06 (still image).
    kUsbStillImage = 0,
    // A SCSI scanner (type 6) behind the IEEE 1394 SBP-2 driver.
    kSbp2Scanner = 1,
    // Any other SCSI scanner.
    kScsiScanner = 2
};

struct SqvImagingDevice
{
    EqvImagingBus bus = kUsbStillImage;
    // The device's folder in sysfs, with links resolved where they resolve.
    QString devicePath;
    // USB: four lower-case hex digits each.
    QString vendorId;
    QString productId;
    // SCSI: the vendor and model texts, trimmed.
    QString vendor;
    QString model;
};

// The first `maxBytes` of a sysfs attribute, control characters dropped, trimmed; empty when
// it cannot be read.
QString readAttribute(const QString& path, int maxBytes = 256);
// Appends the imaging devices below `root` in name order. False when the root is no folder.
bool listImagingDevices(const QString& root, std::vector<SqvImagingDevice>& devices);
} // namespace NqvSysfs
