/*
 * Connects the devices attached to the system with the scanner classes able to drive them. The
 * constructor loads the plug-in and registers its factory; after that, each query lists the
 * devices anew, completes their display names from the scanners the factories know, and lets a
 * temporary scanner of each factory pick those it supports. createScanner builds on that list and
 * falls back to a remembered film scanner or to an ID search. The mutex covers the device listing
 * and the remembered film scanner name; createScanner takes it only after the listing has released
 * it.
 */
#include "Scanner/qvScannerList.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSharedUtilities.h"
#include "Image/qvBitmapHead.h"
#include "Platform/qvLibraryFile.h"
#include "Scanner/qvDeviceScan.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLibrary>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>

#include <atomic>
#include <memory>

namespace {
// Accepted by supportsScannerId even when no plug-in is loaded.
const char* const kNonScannerSourceId = "scannerIDforNonScannerSources";

// Picks the entry whose model number occurs in the requested text: "Nikon SUPER COOLSCAN 8000 ED"
// gives the LS8000 entry. The internal IDs equal the names built by CqvDeviceScan::nikonModelName.
// The device name is left empty for the caller to fill; without a match the result has the ID
// "-1".
CqvScannerInfo filmScannerFallback(const QString& requested)
{
    static const struct
    {
        const char* model;
        const char* displayName;
        const char* internalId;
    } entries[] = {
        { "4000", "NIKON,LS4000,FireWire", "Nikon SUPER COOLSCAN 4000 ED" },
        { "8000", "NIKON,LS8000,FireWire", "Nikon SUPER COOLSCAN 8000 ED" },
        { "9000", "NIKON,LS9000,FireWire", "Nikon SUPER COOLSCAN 9000 ED" },
    };
    for (const auto& e : entries)
        if (requested.contains(QLatin1String(e.model)))
            return CqvScannerInfo(0, QString::fromLatin1(e.displayName), QString::fromLatin1(e.internalId),
                CqvScannerInfo::kConnectionIeee1394, QString(), false);
    return CqvScannerInfo();
}
} // namespace

CqvScannerList::CqvScannerList()
    : CqvScannerList(QCoreApplication::applicationDirPath(), QStringLiteral("/sys"))
{ }

CqvScannerList::CqvScannerList(const QString& pluginFolder, const QString& sysfsRoot)
    : mPluginFolder(pluginFolder), mSysfsRoot(sysfsRoot)
{
    // Loading has to come first: registerFactories does nothing until mOrvalinkLoaded is set.
    loadOrvalink();
    registerFactories();
}

// The list owns the factory from here on. A factory already registered under the key is deleted,
// so pointers to it must not be kept elsewhere.
void CqvScannerList::registerFactory(int key, CqvScannerFactoryBase* factory)
{
    const auto it = mFactories.find(key);
    if (it != mFactories.end()) {
        delete it->second;
        mFactories.erase(it);
    }
    // No factory takes the key's away: a null entry would be asked for scanners.
    if (factory) mFactories[key] = factory;
}

CqvScannerList::~CqvScannerList()
{
    for (auto& entry : mFactories) delete entry.second;
    mFactories.clear();
    mFilmScannerDeviceName.clear();
}

QString CqvScannerList::orvalinkFileName()
{
    // The version is part of the file name, so only a plug-in with the matching version is found.
    // A version of "7" would give "Orvalink.7.so".
    return QString(QStringLiteral("%1.") + getPluginVersion() + QStringLiteral(".so")).arg(QStringLiteral("Orvalink"));
}

void CqvScannerList::loadOrvalink()
{
    // The handle is not kept and the library never unloaded: scanners made by its code may
    // live until the process ends.
    const QString file = QDir(mPluginFolder).absoluteFilePath(orvalinkFileName());
    // A file cut short would end the program inside the loader; a missing one the loader reports.
    QString reason;
    if (QFile::exists(file) && !NqvLibraryFile::isCompleteLibrary(file, reason)) {
        qvDebug(QStringLiteral("CqvScannerList::loadOrvalink : Error: The scanner plug-in could not be loaded: %1: %2")
                    .arg(file, reason));
        return;
    }
    QLibrary library(file);
    // With all symbols resolved at once, a plug-in that does not fit the program fails in load
    // below, where it can be logged, and not at some later call.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        qvDebug(QStringLiteral("CqvScannerList::loadOrvalink : Error: The scanner plug-in could not be loaded: ")
            + library.errorString());
        return;
    }
    // The casts check nothing: the signatures of both exported functions must match
    // SupportsFunction and NewFunction exactly.
    const auto supports = reinterpret_cast<SupportsFunction>(library.resolve("supportsOrvalink"));
    const auto create = reinterpret_cast<NewFunction>(library.resolve("newOrvalink"));
    if (!supports || !create) {
        qvDebug(QStringLiteral("CqvScannerList::loadOrvalink : Error: The scanner plug-in lacks an entry point: ")
            + library.errorString());
        return;
    }
    // Nothing is stored until both entry points are found, so mOrvalinkLoaded vouches for both
    // pointers.
    mSupportsOrvalink = supports;
    mNewOrvalink = create;
    mOrvalinkLoaded = true;
}

void CqvScannerList::registerFactories()
{
    if (!mOrvalinkLoaded) return;
    // The key must not be 0, because findFactoryKey answers 0 for "no factory".
    registerFactory(kOrvalinkKey, new CqvScannerFactoryBaseT<CqvOrvalink>(mNewOrvalink));
}

std::vector<CqvScannerInfo> CqvScannerList::getConnectedDevices()
{
    QMutexLocker lock(&mMutex);
    std::vector<CqvScannerInfo> devices;
    CqvDeviceScan discovery(mSysfsRoot);
    // After a failed scan the entries found so far stay in the list, but their names are not
    // completed. The two built-in entries below are added either way.
    if (discovery.scanDevices(devices))
        completeDeviceNames(devices);
    else
        qvDebug("CqvScannerList:getConnectedDevices : Error: Adding connected devices failed!");
    devices.emplace_back(CqvScannerInfo::kModelIdSimulator, QStringLiteral("Scanner,Simulator"),
        QStringLiteral("dummymakedummymodel"), CqvScannerInfo::kConnectionNoHardware,
        QStringLiteral("dummymakedummymodeldevice"), false);
    const QString rawImportId = QString::fromLatin1(CqvScannerInfo::kRawImportScannerId);
    devices.emplace_back(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"), rawImportId,
        CqvScannerInfo::kConnectionNoHardware, rawImportId, false);
    return devices;
}

std::vector<CqvScannerInfo> CqvScannerList::getAllKnownScanners()
{
    std::vector<CqvScannerInfo> known;
    for (auto& entry : mFactories) {
        // This scanner exists only to be asked for its list and is deleted at the end of the loop
        // step.
        const std::unique_ptr<CqvScannerBase> scanner(entry.second->createDefaultScanner());
        if (!scanner) continue;
        const std::vector<CqvScannerInfo> all = scanner->getAllScanners();
        known.insert(known.end(), all.begin(), all.end());
    }
    return known;
}

void CqvScannerList::completeDeviceNames(std::vector<CqvScannerInfo>& devices)
{
    // Spares creating a scanner from each factory when there is nothing to name.
    if (devices.empty()) return;
    const std::vector<CqvScannerInfo> known = getAllKnownScanners();
    for (CqvScannerInfo& device : devices) {
        if (!device.displayName.isEmpty()) continue;
        for (const CqvScannerInfo& k : known) {
            // The ID alone is not enough, because one vendor and model text can occur on both SCSI
            // and IEEE 1394. The first match wins; a device without a match keeps its empty name.
            if (k.internalScannerId == device.internalScannerId && k.connectionKind == device.connectionKind) {
                device.displayName = k.displayName;
                device.flag = k.flag;
                break;
            }
        }
    }
}

std::vector<CqvScannerInfo> CqvScannerList::getAvailableScanners()
{
    const std::vector<CqvScannerInfo> connected = getConnectedDevices();
    std::vector<CqvScannerInfo> available;
    for (auto& entry : mFactories) {
        const std::unique_ptr<CqvScannerBase> scanner(entry.second->createDefaultScanner());
        if (!scanner) continue;
        // Entries are grouped by factory, so a device supported by two factories would be listed
        // twice.
        const std::vector<CqvScannerInfo> supported = scanner->filterSupportedScanners(connected);
        available.insert(available.end(), supported.begin(), supported.end());
    }
    return available;
}

// Creates a temporary scanner per factory until one supports the device, so callers look up the
// key once and then create the real scanner by it.
int CqvScannerList::findFactoryKey(const CqvScannerInfo& info)
{
    for (auto& entry : mFactories) {
        const std::unique_ptr<CqvScannerBase> scanner(entry.second->createDefaultScanner());
        if (scanner && scanner->isSupported(info)) return entry.first;
    }
    return 0;
}

CqvScannerBase* CqvScannerList::createScannerFromFactory(int key, const CqvScannerInfo& info)
{
    const auto it = mFactories.find(key);
    return it == mFactories.end() ? nullptr : it->second->createScanner(info);
}

// Tries three ways in turn: the exact device name, then the remembered film scanner if the caller
// allows it, then the vendor and product numbers in the name. The result is null when none of them
// leads to a factory.
CqvScannerBase* CqvScannerList::createScanner(const QString& deviceName, bool allowFilmScannerFallback)
{
    const std::vector<CqvScannerInfo> available = getAvailableScanners();
    for (const CqvScannerInfo& entry : available) {
        if (entry.deviceName != deviceName) continue;
        CqvScannerBase* scanner = nullptr;
        const int key = findFactoryKey(entry);
        if (key != 0) scanner = createScannerFromFactory(key, entry);
        // Remembered even when no scanner could be made, so that a later request for a Nikon
        // scanner can still reach the device by this name.
        if (deviceName.contains(QRegularExpression(QStringLiteral("Nikon.*(4000|8000|9000)")))) {
            QMutexLocker lock(&mMutex);
            mFilmScannerDeviceName = deviceName;
        }
        if (scanner) return scanner;
        // The name was found but gave no scanner; the search goes on with the fallbacks below, not
        // with further entries of the same name.
        break;
    }

    QString remembered;
    {
        // The name is copied so that the lock is free again before any scanner is created.
        QMutexLocker lock(&mMutex);
        remembered = mFilmScannerDeviceName;
    }
    // Once this case applies it decides the result: a null from here is not followed by the ID
    // search.
    if (allowFilmScannerFallback && deviceName.contains(QLatin1String("Nikon")) && !remembered.isEmpty()) {
        CqvScannerInfo fallback = filmScannerFallback(deviceName);
        // The requested name selects the model, while the remembered name says which device to
        // open.
        fallback.deviceName = remembered;
        const int key = findFactoryKey(fallback);
        return key != 0 ? createScannerFromFactory(key, fallback) : nullptr;
    }

    // Names of attached devices carry the vendor and product numbers at a fixed place.
    const QString searchId = deviceName.mid(34, 4) + deviceName.right(4);
    // With "1234" at positions 34 to 37 and "5678" at the end, the search ID is "12345678", as
    // scanDevices builds it for USB devices. A name of 34 characters or fewer adds nothing for the
    // first half, leaving at most four characters.
    for (const CqvScannerInfo& entry : available) {
        if (entry.internalScannerId != searchId) continue;
        const int key = findFactoryKey(entry);
        // The first entry with this ID decides, even if no factory takes it.
        return key != 0 ? createScannerFromFactory(key, entry) : nullptr;
    }
    return nullptr;
}

bool CqvScannerList::supportsScanner(const CqvBitmapHead& head)
{
    CqvQString id;
    head.getParameterSet().getValue("InternalScannerID", id);
    QString text = id.toQString();
    if (text.isEmpty()) {
        qvDebug("GqvParam_Warning: CqvScannerList::supportsScanner empty internalScannerID");
        // "-1" is the ID a CqvScannerInfo has by default, so a head without an ID is treated like
        // an entry without one.
        text = QStringLiteral("-1");
    }
    return supportsScanner(text);
}

bool CqvScannerList::supportsScanner(const QString& internalScannerId)
{
    // Asked before anything else made the list, the rule would miss the plug-in's scanners.
    return instance().supportsScannerId(internalScannerId);
}

bool CqvScannerList::supportsScannerId(const QString& internalScannerId) const
{
    // The flag is tested first because the function pointer is set only after a successful load.
    if (mOrvalinkLoaded && mSupportsOrvalink(internalScannerId)) return true;
    return internalScannerId == QLatin1String(kNonScannerSourceId);
}
