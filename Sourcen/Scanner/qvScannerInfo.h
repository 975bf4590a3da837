#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// The description of one scanner device, copied freely; lists of it are
// std::vector<CqvScannerInfo>.
class CqvScannerInfo
{
public:
    // How a device is attached.
    static constexpr qint32 kConnectionUnknown = -1;
    static constexpr qint32 kConnectionUsb = 0;
    static constexpr qint32 kConnectionIeee1394 = 1;
    static constexpr qint32 kConnectionScsi = 2;
    static constexpr qint32 kConnectionNoHardware = 3;
    // Model ids of the built-in entries (vendor 88 in the upper 16 bits).
    static constexpr qint32 kModelIdSimulator = 0x580001;
    static constexpr qint32 kModelIdRawImport = 0x580002;
    // The internal scanner ID of the raw-file import pseudo-scanner, shared by the program's
    // device list and the plug-in that drives it.
    static constexpr const char* kRawImportScannerId = "Varnel";

    CqvScannerInfo() = default;
    CqvScannerInfo(qint32 modelId, const QString& displayName, const QString& internalScannerId,
        qint32 connectionKind, const QString& deviceName, bool flag)
        : modelId(modelId),
          displayName(displayName),
          internalScannerId(internalScannerId),
          connectionKind(connectionKind),
          deviceName(deviceName),
          flag(flag)
    { }

    // Vendor number in the upper 16 bits, model number in the lower; 0 when unknown.
    qint32 modelId = 0;
    // Maker and model joined by a comma ("Scanner,Simulator").
    QString displayName;
    // The id a scanner implementation recognises; "-1" for none.
    QString internalScannerId = QStringLiteral("-1");
    qint32 connectionKind = kConnectionUnknown;
    // The device path or name the system reports; scanners are created by it.
    QString deviceName;
    // Carried along with the display name when a discovered device is completed from a known
    // entry. Builders set it; it starts false rather than undefined.
    bool flag = false;
};
