#pragma once

#include "Base/qvSingleton.h"
#include "Scanner/qvScannerInfo.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <map>
#include <vector>

class CqvBitmapHead;
class CqvScannerBase;
class CqvOrvalink;

// Makes scanner objects of one implementation; the caller owns what it creates.
class CqvScannerFactoryBase
{
public:
    virtual ~CqvScannerFactoryBase() = default;
    virtual CqvScannerBase* createDefaultScanner() = 0;
    virtual CqvScannerBase* createScanner(const CqvScannerInfo& info) = 0;
};

template<class S>
class CqvScannerFactoryBaseT : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        return createScanner(CqvScannerInfo(0, QString(), QStringLiteral("-1"), -1, QString(), false));
    }
    CqvScannerBase* createScanner(const CqvScannerInfo& info) override { return new S(info); }
};

// The plug-in's scanners come from its exported `newOrvalink`, resolved when the library was
// loaded: the program never sees the class itself.
template<>
class CqvScannerFactoryBaseT<CqvOrvalink> : public CqvScannerFactoryBase
{
public:
    using NewFunction = CqvScannerBase* (*)(const CqvScannerInfo&);

    explicit CqvScannerFactoryBaseT(NewFunction newOrvalink) : mNewOrvalink(newOrvalink) { }
    CqvScannerBase* createDefaultScanner() override
    {
        return createScanner(CqvScannerInfo(0, QString(), QStringLiteral("-1"), -1, QString(), false));
    }
    CqvScannerBase* createScanner(const CqvScannerInfo& info) override
    {
        return mNewOrvalink ? mNewOrvalink(info) : nullptr;
    }

private:
    NewFunction mNewOrvalink = nullptr;
};

// The one place scanner objects come from: the plug-in library loaded beside the program, one
// factory per implementation under its type key, the listed devices and the scanner for a
// device name. Built on first use; the registry does not change afterwards.
class CqvScannerList : public CqvSingleton<CqvScannerList>
{
    friend class CqvSingleton<CqvScannerList>;

public:
    static constexpr int kOrvalinkKey = 9;

    // A list of its own for tests: the plug-in from `pluginFolder`, devices below `sysfsRoot`.
    // The program's list is the singleton (the program's folder and "/sys").
    CqvScannerList(const QString& pluginFolder, const QString& sysfsRoot);
    ~CqvScannerList();
    // Adds (or replaces) the factory under a key; the list owns it. A null factory removes the
    // key's. Only while the list is being set up: the registry is read without a lock afterwards.
    void registerFactory(int key, CqvScannerFactoryBase* factory);
    // Whether the plug-in was loaded, both of its entry points found.
    bool isOrvalinkLoaded() const { return mOrvalinkLoaded; }
    // The support rule of this list (the static overloads ask the program's list).
    bool supportsScannerId(const QString& internalScannerId) const;

    std::vector<CqvScannerInfo> getConnectedDevices();
    std::vector<CqvScannerInfo> getAllKnownScanners();
    void completeDeviceNames(std::vector<CqvScannerInfo>& devices);
    std::vector<CqvScannerInfo> getAvailableScanners();
    // The key of the first factory whose scanner drives the info; 0 when none.
    int findFactoryKey(const CqvScannerInfo& info);
    CqvScannerBase* createScannerFromFactory(int key, const CqvScannerInfo& info);
    // The scanner for a device name (without the "scnr:" prefix); null when none can be made.
    CqvScannerBase* createScanner(const QString& deviceName, bool allowFilmScannerFallback);

    // Whether the system drives the scanner an image or frame was made with.
    static bool supportsScanner(const CqvBitmapHead& head);
    static bool supportsScanner(const QString& internalScannerId);
    // The plug-in's file name on this platform: "Orvalink.<version>.so".
    static QString orvalinkFileName();

    CqvScannerList(const CqvScannerList&) = delete;
    CqvScannerList& operator=(const CqvScannerList&) = delete;

private:
    using SupportsFunction = bool (*)(const QString&);
    using NewFunction = CqvScannerBase* (*)(const CqvScannerInfo&);

    CqvScannerList();
    // Loads the plug-in from the program's own folder only, never through the library search
    // path, so that no other library of that name can be slipped in.
    void loadOrvalink();
    void registerFactories();

    std::map<int, CqvScannerFactoryBase*> mFactories;
    QMutex mMutex;
    QString mFilmScannerDeviceName;
    QString mPluginFolder;
    QString mSysfsRoot;
    // Written once while the list is built.
    bool mOrvalinkLoaded = false;
    SupportsFunction mSupportsOrvalink = nullptr;
    NewFunction mNewOrvalink = nullptr;
};
