#pragma once

#include "Scanner/qvScannerInfo.h"

#include <QtCore/QString>

#include <vector>

// Device discovery: the attached still-image devices as scanner entries, read from sysfs.
// USB devices are named by their vendor and product numbers, SCSI scanners by their vendor and
// model texts (the three film scanners of the IEEE 1394 fallback by their full names); the
// device name is the device's sysfs path. Nothing is opened, so nothing stays locked.
class CqvDeviceScan
{
public:
    explicit CqvDeviceScan(const QString& sysfsRoot = QStringLiteral("/sys"));
    ~CqvDeviceScan();
    CqvDeviceScan(const CqvDeviceScan&) = delete;
    CqvDeviceScan& operator=(const CqvDeviceScan&) = delete;

    // Appends one entry per attached device; false when the device tree cannot be read (what
    // was appended stays), true otherwise, also without devices.
    bool scanDevices(std::vector<CqvScannerInfo>& devices);
    // The full name of the first film scanner attached through the SBP-2 driver; empty when none.
    QString findNikonFireWireModel();
    // Releases what discovery holds: only its listing, since it opens no device.
    void unlock();

    // "Nikon SUPER COOLSCAN 8000 ED" for a text naming a Nikon LS-4000, LS-8000 or LS-9000;
    // empty for any other text.
    static QString nikonModelName(const QString& vendorAndModel);

private:
    QString mRoot;
};
