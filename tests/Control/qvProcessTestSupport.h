#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvProcessBase.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Options/qvFilterOptions.h"
#include "Image/qvBitmapT.h"
#include "Scanner/qvScannerList.h"
#include "qvFilterStandIn.h"
#include "qvScriptedScanner.h"
#include "qvTestEnv.h"
#include "qvTestFilter.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointF>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// What the process tests share: a scanner source driven by the scripted scanner
// ("scnr:Varnel"), a file source written as TIFF, active stand-ins for the steps that
// processes add to their lists, and a process that records what reaches it.
namespace NqvProcessTest {
// The scanner of the plug-in: 8.5 x 11.7 inches, 300, 720 and 1440 dpi.
inline CqvBitmapHead scannerHead(const QString& scannerId = QStringLiteral("Varnel"))
{
    CqvBitmapHead head;
    head.setColorMode(EqvColorMode_RGB);
    head.setBitsPerChannel(8);
    head.setChannelCount(3);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("InternalScannerID", scannerId);
    p.setValue("SupportedResolutions", std::vector<int> {300, 720, 1440});
    p.setValue("HighestResolutionMaxPixels", QPointF(12240, 16848));
    p.setValue("UnitDivisor", 1440);
    p.setValue("WantedColorMode", 3);
    p.setValue("VendorAndScannerID", 42);
    return head;
}

// A frame of 1 x 0.5 inches at the top left, wanted at 300 dpi (300 x 150 pixels); for a final
// scan or, with SqvPrescanParameters, a prescan.
template <class Parameters = SqvProcessParameters>
Parameters scanParameters()
{
    Parameters parameters;
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:Varnel")};
    parameters.bitmapHead = scannerHead();
    parameters.scanArea = CqvRotatedRectD(0.0, 0.0, 1.0, 0.5, 0.0);
    parameters.wantedWidth = 300;
    parameters.wantedHeight = 150;
    return parameters;
}

// A source image read at 72 dpi: the frame covers all of it.
inline SqvProcessParameters fileParameters(const QString& path, int width, int height)
{
    SqvProcessParameters parameters;
    parameters.sourcePaths = QStringList {QStringLiteral("file:") + path};
    parameters.bitmapHead.setColorMode(EqvColorMode_RGB);
    parameters.bitmapHead.setBitsPerChannel(8);
    parameters.bitmapHead.setChannelCount(3);
    CqvParameterSet& p = parameters.bitmapHead.parameterSet();
    p.setValue("InternalScannerID", "scannerIDforNonScannerSources");
    p.setValue("SupportedResolutions", std::vector<int> {72});
    p.setValue("HighestResolutionMaxPixels", QPointF(width, height));
    p.setValue("UnitDivisor", 72);
    p.setValue("WantedColorMode", 3);
    parameters.scanArea = CqvRotatedRectD(0.0, 0.0, width / 72.0, height / 72.0, 0.0);
    parameters.wantedWidth = width;
    parameters.wantedHeight = height;
    return parameters;
}

// An 8-bit RGB TIFF of the size whose pixel (x, y) is (x, y, x + y) modulo 256.
inline QString writeTiffSource(const QString& name, int width, int height)
{
    using Rgba8 = NqvTestPixels::RGBA8;
    CqvBitmapT<Rgba8> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0)) return QString();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba8& p = bitmap.getLineRef(y)[x];
            p[0] = quint8(x);
            p[1] = quint8(y);
            p[2] = quint8(x + y);
            p[3] = 255;
        }
    const QString path = QDir(NqvTestEnv::privateHome()).absoluteFilePath(name);
    std::unique_ptr<CqvImageFileBase> tiff(CqvImageFileList::instance().createImageFile(21));
    if (!tiff || !tiff->saveBitmap(QStringLiteral("file:") + path, bitmap)) return QString();
    return path;
}

// The steps a process adds, standing in for the real filters: always active, so shrinking
// keeps them, and they leave their output as the control allocated it. Rotation and scaling
// run as the real filters.
template<quint32 TypeId>
class CqvStepTestFilter : public CqvBareFilter
{
public:
    using CqvBareFilter::CqvBareFilter;
    CqvFilterBase* clone() const override
    {
        return new CqvStepTestFilter(getControlId(), getCancelFlagPointer());
    }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return TypeId; }
};

// The stand-ins hold the colour and alignment steps for the running test only.
inline void registerStepFilters()
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    CqvFilterStandIns::standIn<CqvStepTestFilter<EqvFilterTypeId_CMS>>(EqvFilterTypeId_CMS);
    CqvFilterStandIns::standIn<CqvStepTestFilter<EqvFilterTypeId_Alignment>>(EqvFilterTypeId_Alignment);
    if (!list.hasFactory(CqvTestFilter::typeId)) list.registerFilter<CqvTestFilter>(CqvTestFilter::typeId);
}

// Appends an item of the ID with its settings ("FilterName" set) to the lists.
inline void appendFilter(CqvProcessList& list, CqvFilterSettingsList& filters, const QString& id,
    quint32 typeId, CqvParameterSet settings = CqvParameterSet())
{
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(id), QLatin1String(NqvProcessList::endMarker), list);
    settings.setValue(NqvProcessList::filterNameKey, id);
    filters.emplace_back(int(typeId), settings);
}

inline QStringList itemIds(const CqvProcessList& list)
{
    QStringList ids;
    for (const CqvProcessItem& item : list) ids << item.getControlId().toQString();
    return ids;
}

// Serves events until the condition holds; false after the timeout.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = NqvTestEnv::kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// A process that records the scan events and the control's results, with the operations of
// the base open to the tests.
class CqvRecordingProcess : public CqvProcessBase
{
public:
    explicit CqvRecordingProcess(const SqvProcessParametersBase& parameters, QObject* receiver = nullptr)
        : CqvProcessBase(copyOf(parameters), receiver)
    { }
    ~CqvRecordingProcess() override
    {
        teardown();
        delete mParameters;
        mParameters = nullptr;
    }

    QString getProcessTitle() override { return QStringLiteral("recording"); }
    void slotNewImageData(int code, QString) override { codes.push_back(code); }
    void slotControlFinished(bool success) override
    {
        if (success)
            ++succeeded;
        else
            ++failed;
    }

    using CqvProcessBase::addCMSWorkToOut;
    using CqvProcessBase::addDeepstack;
    using CqvProcessBase::addRotation;
    using CqvProcessBase::handleSize;
    using CqvProcessBase::setScalingTo;
    using CqvProcessBase::waitForFirstRows;
    CqvBitmapBase* mainBitmap() const { return mBmpExpOnePtr; }
    CqvBitmapBase* secondBitmap() const { return mBmpExpTwoPtr; }
    CqvBitmapBase* infraredBitmap() const { return mBmpIrPtr; }
    // The control's input bitmap, still the control's.
    CqvBitmapBase* controlInput() const
    {
        CqvControl* control = getControl();
        if (!control) return nullptr;
        QMutexLocker lock(&control->bitmapLock());
        return control->getInputBitmap(false);
    }
    bool lastCodeIs(int code) const { return !codes.empty() && codes.back() == code; }

    std::vector<int> codes;
    std::atomic<int> succeeded {0};
    std::atomic<int> failed {0};

private:
    static SqvProcessParametersBase* copyOf(const SqvProcessParametersBase& parameters)
    {
        if (const auto* full = dynamic_cast<const SqvProcessParameters*>(&parameters))
            return new SqvProcessParameters(*full);
        if (const auto* prescan = dynamic_cast<const SqvPrescanParameters*>(&parameters))
            return new SqvPrescanParameters(*prescan);
        return new SqvProcessParametersBase(parameters);
    }
};

// A status receiver as the preview area is one: it records the connection states.
class CqvConnectionStateReceiver : public QObject
{
    Q_OBJECT

public:
    struct SState
    {
        QString source;
        bool inUse;
        bool aborted;
    };
    std::vector<SState> states;

public slots:
    void slotNewConnectionState(QString source, bool inUse, bool aborted)
    {
        states.push_back({source, inUse, aborted});
    }
};

// Makes the scripted scanner for the raw-file import entry ("Varnel"). Registered in front of
// the plug-in's factory, so "scnr:Varnel" scans with it while the plug-in's support rule stays.
class CqvScriptedScannerFactory : public CqvScannerFactoryBase
{
public:
    static constexpr int kKey = CqvScriptedHookFactory::kKey;
    // What the next scanners do; setUpProcessTests puts the default back.
    static SqvScannerScript& script()
    {
        static SqvScannerScript next;
        return next;
    }
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(CqvBitmapHead(), script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override
    {
        return new CqvScriptedScanner(CqvBitmapHead(), script());
    }
};

// Takes the scripted scanner's factory (the one of the process tests or whichever a test put
// under its key) out of the program's scanner list when a test that set it up ends, so that the
// tests after it in the same program reach the real plug-in for "scnr:Varnel" again.
class CqvScriptedScannerRemoval : public ::testing::EmptyTestEventListener
{
public:
    static void armForThisTest()
    {
        static const bool installed = [] {
            ::testing::UnitTest::GetInstance()->listeners().Append(new CqvScriptedScannerRemoval);
            return true;
        }();
        (void)installed;
        armed() = true;
    }

private:
    static bool& armed()
    {
        static bool set = false;
        return set;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!armed()) return;
        armed() = false;
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, nullptr);
    }
};

// The task control starts threads from here on; the steps and the scanner are registered. The
// scanner's factory is put back each time: a test may have put another under its key. It is
// taken out again when the test ends.
inline void setUpProcessTests()
{
    CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    registerStepFilters();
    CqvScannerList::instance().registerFactory(
        CqvScriptedScannerFactory::kKey, new CqvScriptedScannerFactory);
    CqvScriptedScannerRemoval::armForThisTest();
}

// Process tests set up for a preview manager on a scanner: reflective scans, prescans at the
// preview's own resolution and no host program around the scanning window.
inline void setUpScannerModeTests()
{
    setUpProcessTests();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setScanMode(1);
    options.setHiResPrescanFactor(1);
    options.setLauncherKind(EqvLauncherNone);
}
} // namespace NqvProcessTest
