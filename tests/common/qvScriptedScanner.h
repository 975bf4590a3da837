#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QRectF>
#include <QtCore/QSemaphore>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <atomic>
#include <functional>
#include <memory>

// What the hardware hooks of scripted scanners were asked. The system makes a scanner of its
// own for every operation and deletes it again, so one record is shared by all scanners of a
// factory; a scanner made without one keeps its own. Counters may be read while threads run.
struct SqvScannerCalls
{
    std::atomic<int> calibrate {0};
    std::atomic<int> getScannerCaps {0};
    std::atomic<int> scanOverviewImage {0};
    std::atomic<int> lastOverviewIndex {-1};
    std::atomic<int> lastOverviewMode {-1};
    std::atomic<int> getImageCount {0};
    std::atomic<int> prepareNextFilm {0};
    std::atomic<int> preparePreviousFilm {0};
    std::atomic<int> lastFilmValue {0};
    std::atomic<int> ejectFilm {0};
    std::atomic<int> autoFocus {0};
    std::atomic<int> lastAutoFocusMode {-1};
    std::atomic<int> moveToFilmPosition {0};
    std::atomic<int> lastFilmPosition {0};
    std::atomic<int> setMagazineSettings {0};
    std::atomic<int> lastMagazinePosition {0};
    std::atomic<bool> lastRotaryMagazine {false};
    std::atomic<int> setThumbnailPositionRects {0};
    std::atomic<int> moveFilmstrip {0};
    std::atomic<int> unlockDevice {0};
    std::atomic<int> startScan {0};
    // Scanners that share the record, made and deleted.
    std::atomic<int> made {0};
    std::atomic<int> deleted {0};

    // The hooks in the order they were called, by name ("calibrate", "getScannerCaps", ...).
    QStringList order() const;
    // The arguments of the last moveFilmstrip and setThumbnailPositionRects.
    void lastFilmstripMove(double* offsetX, double* offsetY, bool* moveLeft) const;
    QList<QRectF> lastThumbnailPositionRects() const;

    // Written by the scanner.
    void record(const char* hook);
    void recordFilmstripMove(double offsetX, double offsetY, bool moveLeft);
    void recordThumbnailPositionRects(const QList<QRectF>& rects);
    // The index into the caps sequence for this read (0 the first read of all scanners).
    int nextCapsIndex() { return mCapsReads++; }

private:
    mutable QMutex mMutex;
    QStringList mOrder;
    double mOffsetX = 0.0;
    double mOffsetY = 0.0;
    bool mMoveLeft = false;
    QList<QRectF> mPositionRects;
    std::atomic<int> mCapsReads {0};
};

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

    // The hardware hooks of film, holder and overview scanners; by default each answers as a
    // scanner that has none (CqvScannerBase).
    bool calibrateAnswer = false;
    // What getScannerCaps answers, read by read over all scanners sharing one calls record:
    // the n-th read gets the n-th entry and the last entry stays. Empty: the record's defaults.
    QList<SqvScannerCaps> capsSequence;
    // scanOverviewImage(index) appends overviewImages[index] (or, past the list's end, a grey
    // picture of overviewSize when that is valid) to the images and positions[index] (or an
    // empty rectangle) to the rectangles, emits signalUpdateThumbnailOverview when
    // updatesOverview and something was appended, and answers overviewAnswer. A cancel flag set
    // before the call appends nothing and answers false; one set while the call runs (from
    // whileIn) lets the image finish.
    // A film holder fills every position in its one call: each as that call's index would.
    bool overviewAllAtOnce = false;
    QList<QImage> overviewImages;
    QSize overviewSize;
    bool overviewAnswer = false;
    bool updatesOverview = true;
    int imageCount = 1;
    bool prepareNextFilmAnswer = false;
    bool preparePreviousFilmAnswer = false;
    bool magazineAnswer = true;
    bool filmstripAnswer = false;
    bool unlockAnswer = true;
    // What autoFocus does with the request (on the thread that calls it); unset: false and the
    // request untouched.
    std::function<bool(SqvFocusInfo& request, int activeScannerMode)> autoFocus;
    // Called on the scan thread as every scan starts, with the head of its main target (the
    // scan's parameters: "ImageOffset", "FixedFocusVal", ...).
    std::function<void(const CqvBitmapHead& target)> onStartScan;
    // Called at the start of every hook above, on the hook's thread, with the hook's name and
    // its first int argument (the overview index, the film value; the read number for
    // getScannerCaps; else 0): a test sets a cancel flag here, waits or counts.
    std::function<void(const char* hook, int value)> whileIn;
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

    // `information` is what getScannerInformation gives; `calls` the record shared with other
    // scanners (null: a record of its own).
    explicit CqvScriptedScanner(const CqvBitmapHead& information = CqvBitmapHead(),
        const SqvScannerScript& script = SqvScannerScript(),
        std::shared_ptr<SqvScannerCalls> calls = nullptr);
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
    SqvScannerCalls& calls() const { return *m_calls; }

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
    bool autoFocus(SqvFocusInfo& request, int activeScannerMode) override;
    bool prepareNextFilm(int value) override;
    bool preparePreviousFilm(int value) override;
    bool calibrate() override;
    bool scanOverviewImage(const QList<QRectF>& positions, int index, int activeScannerMode,
        QList<QImage>* images, QList<QRectF>* positionRects, const std::atomic<bool>* cancelFlag) override;
    void moveToFilmPosition(int position, bool value) override;
    void setThumbnailPositionRects(const QList<QRectF>& positionRects) override;
    SqvScannerCaps getScannerCaps(int activeScannerMode) override;
    bool unlockDevice() override;
    bool setMagazineSettings(int currentPosition, bool rotaryMagazine) override;
    int getImageCount() override;
    bool moveFilmstrip(double offsetX, double offsetY, bool moveLeft) override;

private:
    // Counts the hook and runs the script's whileIn.
    void enter(const char* hook, int value);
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
    std::shared_ptr<SqvScannerCalls> m_calls;
};

// The scripted scanner as the system's scanner: registered under the key of the scripted
// scanner factory, so the scanner list hands it out for "scnr:Varnel", every new scanner
// describes `information` with the scanner id under "VendorAndScannerID", follows the script of
// the moment and writes into the factory's one calls record.
class CqvScriptedHookFactory : public CqvScannerFactoryBase
{
public:
    static constexpr int kKey = 1;

    CqvScriptedHookFactory(int scannerId, const CqvBitmapHead& information, const SqvScannerScript& script);
    CqvScannerBase* createDefaultScanner() override;
    CqvScannerBase* createScanner(const CqvScannerInfo& info) override;

    // Scanners made from now on follow this script; the calls record stays.
    void setScript(const SqvScannerScript& script);
    SqvScannerScript script() const;
    SqvScannerCalls& calls() const { return *mCalls; }

private:
    CqvBitmapHead mInformation;
    mutable QMutex mMutex;
    SqvScannerScript mScript;
    std::shared_ptr<SqvScannerCalls> mCalls = std::make_shared<SqvScannerCalls>();
};

// Registers a CqvScriptedHookFactory in the program's scanner list (replacing what was under
// its key) and sets the scanner id in the global options, as a preview manager does when it
// starts; threads and dialogs that read the id see it without one. The list owns the factory.
CqvScriptedHookFactory& useScriptedScanner(
    int scannerId, const CqvBitmapHead& information, const SqvScannerScript& script = SqvScannerScript());
