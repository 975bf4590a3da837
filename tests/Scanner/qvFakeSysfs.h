#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// A device tree as the kernel shows it below /sys: device folders under devices/, reached
// through links in bus/ and class/. Holds a USB scanner (04b8:0110), a USB keyboard, a Nikon
// film scanner behind the SBP-2 driver, a SCSI scanner on a USB bridge and a SCSI disk.
class CqvFakeSysfs
{
public:
    CqvFakeSysfs()
    {
        const QString usb = QStringLiteral("devices/pci0000:00/usb1/");
        device(usb + QStringLiteral("1-2"), {{"idVendor", "04b8\n"}, {"idProduct", "0110\n"}});
        // Two still-image interfaces: still one device.
        device(usb + QStringLiteral("1-2/1-2:1.0"), {{"bInterfaceClass", "06\n"}});
        device(usb + QStringLiteral("1-2/1-2:1.1"), {{"bInterfaceClass", "06\n"}});
        device(usb + QStringLiteral("1-3"), {{"idVendor", "046d\n"}, {"idProduct", "c31c\n"}});
        device(usb + QStringLiteral("1-3/1-3:1.0"), {{"bInterfaceClass", "03\n"}});
        // A still-image interface of a device whose numbers are no numbers
        device(usb + QStringLiteral("1-4"), {{"idVendor", "zz\n"}, {"idProduct", "0110\n"}});
        device(usb + QStringLiteral("1-4/1-4:1.0"), {{"bInterfaceClass", "06\n"}});
        for (const char* name : {"1-2", "1-2:1.0", "1-2:1.1", "1-3", "1-3:1.0", "1-4", "1-4:1.0"}) {
            const QString target = QString::fromLatin1(name).contains(QLatin1Char(':'))
                ? usb + QString::fromLatin1(name).section(QLatin1Char(':'), 0, 0) + QLatin1Char('/') + QLatin1String(name)
                : usb + QLatin1String(name);
            link(QStringLiteral("bus/usb/devices/") + QLatin1String(name), target);
        }

        nikonPath = scsi(3, QStringLiteral("devices/fw0/Nikon_LS-8000/host3/target3:0:0/3:0:0:0"), "6\n",
            "Nikon   \n", "LS-8000 ED      \n");
        procName(3, "sbp2\n");
        bridgePath = scsi(4, QStringLiteral("devices/pci0000:00/usb2/host4/target4:0:0/4:0:0:0"), "6\n",
            "EPSON\x07\n", "GT-X\x01\x02 4990\n");
        procName(4, "usb-storage\n");
        scsi(5, QStringLiteral("devices/ata1/host5/target5:0:0/5:0:0:0"), "0\n", "ATA\n", "Disk\n");
        procName(5, "ahci\n");
        QDir().mkpath(m_root.filePath(QStringLiteral("bus/scsi/devices/host5")));
        usbPath = QFileInfo(m_root.filePath(usb + QStringLiteral("1-2"))).canonicalFilePath();
    }

    QString root() const { return m_root.path(); }

    // The canonical device paths the discovery names the devices by.
    QString usbPath;
    QString nikonPath;
    QString bridgePath;

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    void device(const QString& relative, std::initializer_list<std::pair<const char*, const char*>> attributes)
    {
        const QString folder = m_root.filePath(relative);
        QDir().mkpath(folder);
        for (const auto& attribute : attributes)
            write(folder + QLatin1Char('/') + QLatin1String(attribute.first), attribute.second);
    }
    void link(const QString& relative, const QString& target)
    {
        const QString at = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(at).path());
        ASSERT_TRUE(QFile::link(m_root.filePath(target), at));
    }
    QString scsi(int host, const QString& relative, const char* type, const char* vendor, const char* model)
    {
        device(relative, {{"type", type}, {"vendor", vendor}, {"model", model}});
        link(QStringLiteral("bus/scsi/devices/%1:0:0:0").arg(host), relative);
        return QFileInfo(m_root.filePath(relative)).canonicalFilePath();
    }
    void procName(int host, const char* name)
    {
        device(QStringLiteral("devices/scsi_host/host%1").arg(host), {{"proc_name", name}});
        link(QStringLiteral("class/scsi_host/host%1").arg(host), QStringLiteral("devices/scsi_host/host%1").arg(host));
    }

    QTemporaryDir m_root;
};
