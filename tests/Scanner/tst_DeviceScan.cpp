#include "Platform/qvSysfsDevices.h"
#include "Scanner/qvDeviceScan.h"

#include "qvFakeSysfs.h"

#include <gtest/gtest.h>

TEST(DeviceScan, StillImageDevicesOfTheTreeBecomeScannerEntries)
{
    CqvFakeSysfs tree;
    CqvDeviceScan discovery(tree.root());
    std::vector<CqvScannerInfo> devices {CqvScannerInfo()};
    ASSERT_TRUE(discovery.scanDevices(devices));
    ASSERT_EQ(devices.size(), 4u); // appended after the one already there

    EXPECT_EQ(devices[1].internalScannerId, QStringLiteral("04b80110"));
    EXPECT_EQ(devices[1].connectionKind, CqvScannerInfo::kConnectionUsb);
    EXPECT_EQ(devices[1].deviceName, tree.usbPath);

    EXPECT_EQ(devices[2].internalScannerId, QStringLiteral("Nikon SUPER COOLSCAN 8000 ED"));
    EXPECT_EQ(devices[2].connectionKind, CqvScannerInfo::kConnectionIeee1394);
    EXPECT_EQ(devices[2].deviceName, tree.nikonPath);

    // Control characters of the device's texts are dropped.
    EXPECT_EQ(devices[3].internalScannerId, QStringLiteral("EPSON GT-X 4990"));
    EXPECT_EQ(devices[3].connectionKind, CqvScannerInfo::kConnectionScsi);
    EXPECT_EQ(devices[3].deviceName, tree.bridgePath);

    for (size_t i = 1; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i].modelId, 0);
        EXPECT_TRUE(devices[i].displayName.isEmpty());
        EXPECT_FALSE(devices[i].flag);
    }
    EXPECT_EQ(discovery.findNikonFireWireModel(), QStringLiteral("Nikon SUPER COOLSCAN 8000 ED"));
    discovery.unlock();
}

TEST(DeviceScan, EmptyAndMissingTrees)
{
    QTemporaryDir empty;
    CqvDeviceScan none(empty.path());
    std::vector<CqvScannerInfo> devices;
    EXPECT_TRUE(none.scanDevices(devices));
    EXPECT_TRUE(devices.empty());
    EXPECT_TRUE(none.findNikonFireWireModel().isEmpty());

    CqvDeviceScan missing(empty.filePath(QStringLiteral("no-sys")));
    EXPECT_FALSE(missing.scanDevices(devices));
    EXPECT_TRUE(devices.empty());
    EXPECT_TRUE(missing.findNikonFireWireModel().isEmpty());
}

TEST(DeviceScan, FilmScannerNames)
{
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"Nikon LS-4000 ED", "Nikon SUPER COOLSCAN 4000 ED"},
        {"NIKON ls-9000", "Nikon SUPER COOLSCAN 9000 ED"},
        {"Nikon LS-8000 ED", "Nikon SUPER COOLSCAN 8000 ED"},
        {"Nikon LS-50 ED", ""},
        {"Canon LS-8000", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CqvDeviceScan::nikonModelName(QLatin1String(c.text)), QLatin1String(c.name)) << c.text;
}

TEST(DeviceScan, AttributesAreReadWithABound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model"));
    CqvFakeSysfs::write(path, QByteArray(1 << 20, 'A') + "\n");
    EXPECT_EQ(NqvSysfs::readAttribute(path).size(), 256);
    EXPECT_EQ(NqvSysfs::readAttribute(path, 8), QStringLiteral("AAAAAAAA"));
    CqvFakeSysfs::write(path, "  a\tb\x1b[2J\x7f c \n");
    EXPECT_EQ(NqvSysfs::readAttribute(path), QStringLiteral("ab[2J c"));
    EXPECT_TRUE(NqvSysfs::readAttribute(dir.filePath(QStringLiteral("absent"))).isEmpty());
}
