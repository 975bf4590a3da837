/*
 * Lists the imaging devices found under the sysfs root and turns them into scanner entries, one
 * per device in listing order. scanDevices and findNikonFireWireModel each read the tree afresh,
 * so they share no state but the root path and need no order of calls. Both recognise the Nikon
 * film scanners through nikonModelName, so a scanner gets the same name from either.
 */
#include "Scanner/qvDeviceScan.h"

#include "Platform/qvSysfsDevices.h"

namespace {
QString vendorAndModel(const NqvSysfs::SqvImagingDevice& device)
{
    // A missing half leaves no stray space, which would spoil the exact ID comparisons made in
    // CqvScannerList.
    if (device.vendor.isEmpty()) return device.model;
    if (device.model.isEmpty()) return device.vendor;
    return device.vendor + QLatin1Char(' ') + device.model;
}
} // namespace

CqvDeviceScan::CqvDeviceScan(const QString& sysfsRoot) : mRoot(sysfsRoot) { }

CqvDeviceScan::~CqvDeviceScan()
{
    unlock();
}

void CqvDeviceScan::unlock() { }

QString CqvDeviceScan::nikonModelName(const QString& text)
{
    // Maker and "LS-" number must both occur: "Nikon LS-8000" gives the full name, while "LS-8000"
    // alone or "Nikon LS-50" gives an empty text.
    if (!text.contains(QLatin1String("Nikon"), Qt::CaseInsensitive)) return QString();
    for (const char* model : {"4000", "8000", "9000"})
        if (text.contains(QStringLiteral("LS-") + QLatin1String(model), Qt::CaseInsensitive))
            return QStringLiteral("Nikon SUPER COOLSCAN %1 ED").arg(QLatin1String(model));
    return QString();
}

QString CqvDeviceScan::findNikonFireWireModel()
{
    std::vector<NqvSysfs::SqvImagingDevice> found;
    if (!NqvSysfs::listImagingDevices(mRoot, found)) return QString();
    for (const NqvSysfs::SqvImagingDevice& device : found) {
        if (device.bus != NqvSysfs::kSbp2Scanner) continue;
        const QString name = nikonModelName(vendorAndModel(device));
        if (!name.isEmpty()) return name;
    }
    return QString();
}

bool CqvDeviceScan::scanDevices(std::vector<CqvScannerInfo>& devices)
{
    std::vector<NqvSysfs::SqvImagingDevice> found;
    if (!NqvSysfs::listImagingDevices(mRoot, found)) return false;
    for (const NqvSysfs::SqvImagingDevice& device : found) {
        // displayName stays empty here, which is the sign for CqvScannerList::completeDeviceNames
        // to fill it.
        CqvScannerInfo info;
        info.flag = false;
        info.deviceName = device.devicePath;
        switch (device.bus) {
        case NqvSysfs::kUsbStillImage:
            info.connectionKind = CqvScannerInfo::kConnectionUsb;
            // The texts "1234" and "5678" give "12345678", the form that
            // CqvScannerList::createScanner searches for.
            info.internalScannerId = device.vendorId + device.productId;
            break;
        case NqvSysfs::kSbp2Scanner:
        case NqvSysfs::kScsiScanner: {
            const bool sbp2 = device.bus == NqvSysfs::kSbp2Scanner;
            info.connectionKind = sbp2 ? CqvScannerInfo::kConnectionIeee1394 : CqvScannerInfo::kConnectionScsi;
            info.internalScannerId = vendorAndModel(device);
            // The film scanners of the fallback entries are known by their full names.
            const QString nikon = sbp2 ? nikonModelName(info.internalScannerId) : QString();
            if (!nikon.isEmpty()) info.internalScannerId = nikon;
            break;
        }
        }
        devices.push_back(info);
    }
    return true;
}
