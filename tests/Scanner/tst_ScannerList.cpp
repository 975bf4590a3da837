#include "Base/qvParameterSet.h"
#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
CqvScannerList& scannerList()
{
    return CqvSingleton<CqvScannerList>::instance();
}
} // namespace

TEST(ScannerList, ThePlugInBesideTheProgramDrivesOnlyTheRawImportEntry)
{
    EXPECT_EQ(CqvScannerList::orvalinkFileName(), QStringLiteral("Orvalink.5.6.0.so"));
    const std::vector<CqvScannerInfo> connected = scannerList().getConnectedDevices();
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[0].deviceName, QStringLiteral("dummymakedummymodeldevice"));
    EXPECT_EQ(connected[0].modelId, 5767169);
    EXPECT_EQ(connected[1].displayName, QStringLiteral("Varnel,Import"));
    EXPECT_EQ(connected[1].modelId, 5767170);

    const std::vector<CqvScannerInfo> available = scannerList().getAvailableScanners();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].internalScannerId, QStringLiteral("Varnel"));
    EXPECT_EQ(scannerList().findFactoryKey(available[0]), CqvScannerList::kOrvalinkKey);
    EXPECT_EQ(scannerList().findFactoryKey(connected[0]), 0);
}

TEST(ScannerList, CreatesScannersByDeviceName)
{
    const std::unique_ptr<CqvScannerBase> raw(scannerList().createScanner(QStringLiteral("Varnel"), false));
    ASSERT_NE(raw, nullptr);
    EXPECT_STREQ(raw->metaObject()->className(), "CqvOrvalink");
    EXPECT_EQ(scannerList().createScanner(QStringLiteral("dummymakedummymodeldevice"), false), nullptr);
    EXPECT_EQ(scannerList().createScanner(QStringLiteral("no such device"), true), nullptr);
    EXPECT_EQ(scannerList().createScanner(QString(), false), nullptr);
    EXPECT_EQ(scannerList().createScannerFromFactory(3, CqvScannerInfo()), nullptr);
    const std::unique_ptr<CqvScannerBase> fromKey(
        scannerList().createScannerFromFactory(CqvScannerList::kOrvalinkKey, CqvScannerInfo()));
    EXPECT_NE(fromKey, nullptr);
}

TEST(ScannerList, SupportRuleAsksThePlugInAndAcceptsFileSources)
{
    EXPECT_TRUE(CqvScannerList::supportsScanner(QStringLiteral("Varnel")));
    EXPECT_TRUE(CqvScannerList::supportsScanner(QStringLiteral("scannerIDforNonScannerSources")));
    EXPECT_FALSE(CqvScannerList::supportsScanner(QStringLiteral("dummymakedummymodel")));

    CqvLogCapture log;
    CqvBitmapHead head;
    EXPECT_FALSE(CqvScannerList::supportsScanner(head));
    EXPECT_EQ(log.lines().count(
                  QStringLiteral("qvDebug: GqvParam_Warning: CqvScannerList::supportsScanner empty internalScannerID")),
        1);
    head.parameterSet().setValue("InternalScannerID", "Varnel");
    EXPECT_TRUE(CqvScannerList::supportsScanner(head));
}
