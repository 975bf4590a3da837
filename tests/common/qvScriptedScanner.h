#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QSemaphore>
#include <QtCore/QString>

#include <atomic>
#include <functional>

// What a CqvScriptedScanner does.
struct SqvScannerScript
{
    int stripHeight = 16;
    // Each strip waits until the test releases it (releaseStrips); a stop request ends the wait.
    bool gated = false;
    // The scan fails after this strip (1 the first); 0 never.
    int failAfterStrip = 0;
    // A failing scan sends its own 104 first.
    bool reportsFailure = true;
    // Acts as if the stop flag were set when the scan starts: true, nothing touched.
    bool stoppedAtStart = false;
    // What the hooks and ejectFilm answer.
    bool hookAnswer = false;
    // Each scan first reports its device connection as waited for and made, as a scanner behind
    // a connector does.
    bool announcesConnection = false;
    // When set, the main exposure shows this picture instead of its gradient: the sample at
    // (x, y) of a channel for a type with the maximum value.
    std::function<int(int x, int y, int channel, int maxValue)> mainPicture;
    // The picture's (x, y) are pixels of the whole bed: each scan adds its image offset, so a
    // scan of a part of the bed shows that part.
    bool pictureOnBed = false;
};

// A real scanner for tests: it allocates its targets from their headers (wanted size, colour
// mode) and fills known gradients strip by strip, moving the legal-rect bottom, sending
// progress and reading the stop flag between strips, as a device driver does. The script
// decides the strip height, whether each strip waits for the test's go, where it fails and
// whether it reports the failure itself. Every test that needs a scanner drives this one.
class CqvScriptedScanner : public CqvScannerBase
{
    Q_OBJECT

public:
    // The passes a scan fills; each has a gradient of its own.
    enum EPass
    {
        Main = 0,
        HighExposure = 1,
        Infrared = 2
    };

    // `information` is what getScannerInformation gives.
    explicit CqvScriptedScanner(const CqvBitmapHead& information = CqvBitmapHead(),
        const SqvScannerScript& script = SqvScannerScript());
    ~CqvScriptedScanner() override;

    // The sample the scanner writes at (x, y) into a channel of a type with this maximum.
    static int expectedSample(EPass pass, int x, int y, int channel, int maxValue);
    // Rows [firstRow, endRow) of the bitmap hold the gradient of the pass in every channel of
    // its pixel type; `why` names the first differing sample.
    static bool matchesGradient(
        const CqvBitmapBase& bitmap, EPass pass, int firstRow, int endRow, QString* why = nullptr);

    // Lets that many gated strips go.
    void releaseStrips(int count);
    // Waits until that many strips are done in all (false after the timeout).
    bool waitForStrips(int count, int timeoutMs = 10000);

    int disconnectCalls() const { return m_disconnectCalls; }
    int ejectFilmCalls() const { return m_ejectFilmCalls; }
    int hookCalls() const { return m_hookCalls; }
    int lastHook1Value() const { return m_lastHook1Value; }
    int informationCalls() const { return m_informationCalls; }
    int lastInformationMode() const { return m_lastInformationMode; }
    // Scans that returned from startScan.
    int scansEnded() const { return m_scansEnded; }

    // Drives the raw-file import entry ("Varnel"), as the plug-in does.
    bool isSupported(const CqvScannerInfo& info) override;
    std::vector<CqvScannerInfo> filterSupportedScanners(const std::vector<CqvScannerInfo>& devices) override;
    std::vector<CqvScannerInfo> getAllScanners() override;
    bool isScannerInUse(const CqvScannerInfo& info) override;
    void disconnect() override;
    // Always reachable: the script has no device to wait for.
    bool connect() override;
    bool isConnected() override;
    CqvBitmapHead getScannerInformation(const std::atomic<bool>* cancelFlag, int activeScannerMode) override;
    bool startScan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag, CqvBitmapBase* multiExposure,
        CqvBitmapBase* infrared) override;
    bool ejectFilm() override;
    bool scannerHook1(int value) override;
    bool scannerHook2() override;
    bool scannerHook3() override;

private:
    bool scan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag, CqvBitmapBase* multiExposure,
        CqvBitmapBase* infrared);
    // Storage by the bitmap's own wanted size and colour mode, which allocating clears and
    // the scanner puts back; the legal-rect bottom starts at row 0.
    bool allocate(CqvBitmapBase& bitmap);
    bool fail(const QString& text);

    CqvBitmapHead m_information;
    SqvScannerScript m_script;
    QSemaphore m_gate;
    QSemaphore m_stripsDone;
    std::atomic<int> m_disconnectCalls {0};
    std::atomic<int> m_ejectFilmCalls {0};
    std::atomic<int> m_hookCalls {0};
    std::atomic<int> m_lastHook1Value {0};
    std::atomic<int> m_informationCalls {0};
    std::atomic<int> m_lastInformationMode {0};
    std::atomic<int> m_scansEnded {0};
};
