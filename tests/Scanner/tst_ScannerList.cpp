#include "Base/qvParameterSet.h"
#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include "qvCappedProcess.h"
#include "qvFakeSysfs.h"
#include "qvScriptedScanner.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <elf.h>

#include <memory>
#include <vector>

namespace {
CqvScannerList& scannerList()
{
    return CqvSingleton<CqvScannerList>::instance();
}
} // namespace

TEST(ScannerList, ThePlugInBesideTheProgramDrivesOnlyTheRawImportEntry)
{
    EXPECT_EQ(CqvScannerList::orvalinkFileName(), QStringLiteral("Orvalink.5.6.0.so"));
    // The machine's own devices stay out: an empty device tree.
    QTemporaryDir tree;
    CqvScannerList list(QCoreApplication::applicationDirPath(), tree.path());
    const std::vector<CqvScannerInfo> connected = list.getConnectedDevices();
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[0].deviceName, QStringLiteral("dummymakedummymodeldevice"));
    EXPECT_EQ(connected[0].modelId, 5767169);
    EXPECT_EQ(connected[1].displayName, QStringLiteral("Varnel,Import"));
    EXPECT_EQ(connected[1].modelId, 5767170);

    const std::vector<CqvScannerInfo> available = list.getAvailableScanners();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].internalScannerId, QStringLiteral("Varnel"));
    EXPECT_EQ(list.findFactoryKey(available[0]), CqvScannerList::kOrvalinkKey);
    EXPECT_EQ(list.findFactoryKey(connected[0]), 0);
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

// A test's scripted scanner goes in front of the plug-in under a key of its own and is taken out
// again when the test ends (a null factory), so that "Varnel" reaches the plug-in once more.
TEST(ScannerList, AFactoryPutInFrontOfThePlugInCanBeTakenOutAgain)
{
    QTemporaryDir tree;
    CqvScannerList list(QCoreApplication::applicationDirPath(), tree.path());
    const std::vector<CqvScannerInfo> available = list.getAvailableScanners();
    ASSERT_EQ(available.size(), 1u);
    list.registerFactory(CqvScriptedHookFactory::kKey, new CqvScriptedHookFactory(0, CqvBitmapHead(), SqvScannerScript()));
    EXPECT_EQ(list.findFactoryKey(available[0]), CqvScriptedHookFactory::kKey);
    list.registerFactory(CqvScriptedHookFactory::kKey, nullptr);
    EXPECT_EQ(list.findFactoryKey(available[0]), CqvScannerList::kOrvalinkKey);
    EXPECT_EQ(list.createScannerFromFactory(CqvScriptedHookFactory::kKey, available[0]), nullptr);
    const std::unique_ptr<CqvScannerBase> plugIn(list.createScannerFromFactory(CqvScannerList::kOrvalinkKey, available[0]));
    ASSERT_NE(plugIn, nullptr);
    EXPECT_STREQ(plugIn->metaObject()->className(), "CqvOrvalink");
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

namespace {
// A film scanner and a USB scanner driven by the scripted scanner: what the list does with
// devices that a factory supports.
class CqvFilmScriptedScanner : public CqvScriptedScanner
{
public:
    static bool drives(const QString& id)
    {
        return id == QLatin1String("Nikon SUPER COOLSCAN 8000 ED") || id == QLatin1String("04b80110");
    }
    bool isSupported(const CqvScannerInfo& info) override { return drives(info.internalScannerId); }
    std::vector<CqvScannerInfo> filterSupportedScanners(const std::vector<CqvScannerInfo>& devices) override
    {
        std::vector<CqvScannerInfo> supported;
        for (const CqvScannerInfo& device : devices)
            if (drives(device.internalScannerId)) supported.push_back(device);
        return supported;
    }
    std::vector<CqvScannerInfo> getAllScanners() override
    {
        return {CqvScannerInfo(0, QStringLiteral("NIKON,LS8000,FireWire"), QStringLiteral("Nikon SUPER COOLSCAN 8000 ED"),
                    CqvScannerInfo::kConnectionIeee1394, QString(), true),
            CqvScannerInfo(0, QStringLiteral("EPSON,Perfection"), QStringLiteral("04b80110"),
                CqvScannerInfo::kConnectionUsb, QString(), false)};
    }
};

class CqvFilmScannerFactory : public CqvScannerFactoryBase
{
public:
    static constexpr int kKey = 5;
    CqvScannerBase* createDefaultScanner() override { return new CqvFilmScriptedScanner; }
    CqvScannerBase* createScanner(const CqvScannerInfo& info) override
    {
        lastInfo = info;
        ++made;
        return new CqvFilmScriptedScanner;
    }
    static inline CqvScannerInfo lastInfo;
    static inline int made = 0;
};

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}
} // namespace

TEST(ScannerList, WithoutAPlugInNothingCanBeScanned)
{
    QTemporaryDir empty;
    QTemporaryDir textOnly;
    CqvFakeSysfs::write(textOnly.filePath(CqvScannerList::orvalinkFileName()), "not a library\n");
    QTemporaryDir tree;
    for (const QString& folder : {empty.path(), textOnly.path()}) {
        SCOPED_TRACE(folder.toStdString());
        CqvLogCapture log;
        CqvScannerList list(folder, tree.path());
        const QStringList lines = log.lines();
        ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(QLatin1String("qvDebug: CqvScannerList::loadOrvalink : Error:")));
        EXPECT_FALSE(list.isOrvalinkLoaded());
        EXPECT_TRUE(list.getAvailableScanners().empty());
        EXPECT_EQ(list.getConnectedDevices().size(), 2u);
        EXPECT_EQ(list.createScanner(QStringLiteral("Varnel"), false), nullptr);
        EXPECT_EQ(list.createScanner(QStringLiteral("Varnel"), true), nullptr);
        EXPECT_FALSE(list.supportsScannerId(QStringLiteral("Varnel")));
        EXPECT_TRUE(list.supportsScannerId(QStringLiteral("scannerIDforNonScannerSources")));
    }
}

TEST(ScannerList, APlugInWithoutBothEntryPointsIsRefused)
{
    QTemporaryDir tree;
    CqvLogCapture log;
    CqvScannerList list(QStringLiteral(QV_HALF_PLUGIN_DIR), tree.path());
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("qvDebug: CqvScannerList::loadOrvalink : Error: The scanner plug-in lacks")));
    EXPECT_FALSE(list.isOrvalinkLoaded());
    EXPECT_FALSE(list.supportsScannerId(QStringLiteral("Varnel")));
    EXPECT_TRUE(list.getAvailableScanners().empty());
}

// A plug-in file cut short (an interrupted copy or update) or made for another platform is
// refused before the loader maps it: one log line, and the list goes on with its built-in
// entries. A regression ends the capped child with SIGBUS, not the test program.
TEST(ScannerList, ACutOrForeignPlugInIsRefusedBeforeLoading)
{
    if (!inCappedProcess()) return;
    const QByteArray whole
        = NqvTestEnv::readFile(programFolder() + QLatin1Char('/') + CqvScannerList::orvalinkFileName());
    ASSERT_GT(whole.size(), 64 * 1024);
    struct Case
    {
        QString what;
        QByteArray bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    for (int percent : {1, 5, 10, 25, 40, 50, 60, 75})
        cases.push_back({QStringLiteral("cut to %1 %").arg(percent), whole.left(whole.size() * percent / 100), "cut short"});
    cases.push_back({QStringLiteral("the last byte missing"), whole.left(whole.size() - 1), "cut short"});
    cases.push_back({QStringLiteral("the header alone"), whole.left(64), "cut short"});
    cases.push_back({QStringLiteral("not even the header"), whole.left(40), "not an ELF file"});
    QByteArray machine = whole;
    machine[18] = char(0x28); // EM_ARM
    machine[19] = 0;
    cases.push_back({QStringLiteral("another machine"), machine, "another platform"});
    // a program header table that would wrap around past the end of the address range
    QByteArray wrapped = whole;
    for (int i = 32; i < 40; ++i) wrapped[i] = char(0xff);
    cases.push_back({QStringLiteral("program headers past the end"), wrapped, "cut short"});
    QByteArray program = whole;
    program[16] = char(ET_EXEC);
    cases.push_back({QStringLiteral("a program, not a library"), program, "not a shared library"});

    QTemporaryDir tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        QTemporaryDir plugins;
        const QString file = plugins.filePath(CqvScannerList::orvalinkFileName());
        ASSERT_TRUE(NqvTestEnv::writeFile(file, c.bytes));
        CqvLogCapture log;
        CqvScannerList list(plugins.path(), tree.path());
        const QStringList lines = log.lines();
        ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(
            QStringLiteral("qvDebug: CqvScannerList::loadOrvalink : Error: The scanner plug-in could not be loaded: ")
            + file + QStringLiteral(": ")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QLatin1String(c.reason))) << lines[0].toStdString();
        EXPECT_FALSE(list.isOrvalinkLoaded());
        EXPECT_EQ(list.getConnectedDevices().size(), 2u);
        EXPECT_TRUE(list.getAvailableScanners().empty());
    }

    // the whole file, copied to the same kind of folder, loads
    QTemporaryDir plugins;
    ASSERT_TRUE(NqvTestEnv::writeFile(plugins.filePath(CqvScannerList::orvalinkFileName()), whole));
    CqvScannerList list(plugins.path(), tree.path());
    EXPECT_TRUE(list.isOrvalinkLoaded());
    EXPECT_EQ(list.getAvailableScanners().size(), 1u);
}

TEST(ScannerList, WithoutADeviceTreeTheBuiltInEntriesStay)
{
    QTemporaryDir dir;
    CqvScannerList list(programFolder(), dir.filePath(QStringLiteral("sys")));
    ASSERT_TRUE(list.isOrvalinkLoaded());
    CqvLogCapture log;
    const std::vector<CqvScannerInfo> connected = list.getConnectedDevices();
    EXPECT_EQ(log.lines(),
        QStringList {QStringLiteral("qvDebug: CqvScannerList:getConnectedDevices : Error: Adding connected devices failed!")});
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[0].displayName, QStringLiteral("Scanner,Simulator"));
    EXPECT_EQ(connected[1].displayName, QStringLiteral("Varnel,Import"));
    const std::vector<CqvScannerInfo> available = list.getAvailableScanners();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].deviceName, QStringLiteral("Varnel"));
}

TEST(ScannerList, DiscoveredDevicesAreNamedAndCreatedWithTheFilmScannerFallback)
{
    CqvFakeSysfs tree;
    CqvScannerList list(programFolder(), tree.root());
    list.registerFactory(CqvFilmScannerFactory::kKey, new CqvFilmScannerFactory);

    const std::vector<CqvScannerInfo> connected = list.getConnectedDevices();
    ASSERT_EQ(connected.size(), 5u);
    EXPECT_EQ(connected[0].displayName, QStringLiteral("EPSON,Perfection"));
    EXPECT_FALSE(connected[0].flag);
    EXPECT_EQ(connected[1].displayName, QStringLiteral("NIKON,LS8000,FireWire"));
    EXPECT_TRUE(connected[1].flag);
    EXPECT_TRUE(connected[2].displayName.isEmpty()); // no known entry
    const std::vector<CqvScannerInfo> available = list.getAvailableScanners();
    ASSERT_EQ(available.size(), 3u); // the test factory's key comes before the plug-in's
    EXPECT_EQ(available[0].deviceName, tree.usbPath);
    EXPECT_EQ(available[1].deviceName, tree.nikonPath);
    EXPECT_EQ(available[2].deviceName, QStringLiteral("Varnel"));
    EXPECT_EQ(list.findFactoryKey(available[1]), CqvFilmScannerFactory::kKey);
    EXPECT_EQ(list.findFactoryKey(available[2]), CqvScannerList::kOrvalinkKey);

    // Before any film scanner was seen there is nothing to fall back to.
    const QString gone = QStringLiteral("Nikon LS-8000 on another port");
    EXPECT_EQ(list.createScanner(gone, true), nullptr);

    // The attached film scanner by its name; the name is remembered.
    std::unique_ptr<CqvScannerBase> attached(list.createScanner(tree.nikonPath, true));
    ASSERT_TRUE(attached);
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.deviceName, tree.nikonPath);

    // A film scanner under a name the list does not know: the fallback entry of its model on
    // the remembered device, only when the caller allows it.
    std::unique_ptr<CqvScannerBase> fallback(list.createScanner(gone, true));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.displayName, QStringLiteral("NIKON,LS8000,FireWire"));
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.internalScannerId, QStringLiteral("Nikon SUPER COOLSCAN 8000 ED"));
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.connectionKind, 1);
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.deviceName, tree.nikonPath);
    EXPECT_EQ(list.createScanner(gone, false), nullptr);
    // A 4000 falls back to its own entry, which no factory drives; a Nikon of no known model
    // to a default entry.
    EXPECT_EQ(list.createScanner(QStringLiteral("Nikon LS-4000"), true), nullptr);
    EXPECT_EQ(list.createScanner(QStringLiteral("Nikon Coolpix"), true), nullptr);

    // Without a device of that name the ID is taken from fixed places of the name: four
    // characters from position 34, then the last four.
    const int before = CqvFilmScannerFactory::made;
    const QString byNumbers = QString(34, QLatin1Char('x')) + QStringLiteral("04b8&pid_0110");
    std::unique_ptr<CqvScannerBase> usb(list.createScanner(byNumbers, false));
    ASSERT_TRUE(usb);
    EXPECT_EQ(CqvFilmScannerFactory::made, before + 1);
    EXPECT_EQ(CqvFilmScannerFactory::lastInfo.deviceName, tree.usbPath);
    // Names too short for the places give no ID of a device.
    for (const QString& shortName : {QString(), QStringLiteral("0110"), QStringLiteral("abc"), QString(33, QLatin1Char('0'))})
        EXPECT_EQ(list.createScanner(shortName, false), nullptr) << shortName.toStdString();
}
