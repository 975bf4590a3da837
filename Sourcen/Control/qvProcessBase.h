#pragma once

#include "Control/qvProcessList.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

#include <atomic>
#include <string>

class CqvBitmapBase;
class CqvControl;
class CqvImageFileBase;
class CqvImageFileScan;
class CqvScannerBase;
struct SqvProcessParametersBase;

// The program's line for a pointer that must be set and is not; the code goes on without it.
#ifndef QV_BADPTR
#define QV_BADPTR(expression)                                                                                \
    qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", __FILE__, __LINE__, Q_FUNC_INFO, #expression)
#endif

// The base of every run that turns an image source into a processed bitmap: the final scan of
// one frame, the prescan and the histogram of the original. A process owns one control of the
// task control and works on run parameters that its subclass copied and owns. At construction
// it opens the source (a scanner through the scan source, or an image file) and hands the
// scanner its scan parameter set; later it completes the process list with the steps that
// belong to the run (output colour step, multiple-exposure alignment, rotation, scaling), gives
// the input bitmaps to the control, starts the scan and reports its state as translated texts.
// What happens with arriving scan data and with the control's results is the subclass's part.
//
// Threads: construction, start, cancel and the waiting slots run on the main thread. The
// subclass's slotControlFinished runs on the control's thread (direct connection) under
// mCancelMutex, which cancel holds too while it frees bitmaps. mCancelled is set before cancel
// takes the mutex, so a handler that waits for data sees it at once; every handler tests it
// again once it holds the mutex. Cancel asked for on the control's thread (a failed run) sets
// the flag at once and frees the bitmaps on the main thread afterwards.
//
// A subclass passes its own copy of the parameters to the constructor, keeps them alive and,
// in its destructor, calls teardown before it deletes them.
class CqvProcessBase : public QObject
{
    Q_OBJECT

public:
    // States travel as translated texts (getTranslatedStatus): receivers compare texts.
    enum EqvProcessStatus
    {
        EqvProcessStatus_queued = 0,
        EqvProcessStatus_dequeued = 1,
        EqvProcessStatus_waitingForScanner = 2,
        EqvProcessStatus_reading = 3,
        EqvProcessStatus_scannerWaitFailed = 4,
        EqvProcessStatus_ioError = 5,
        EqvProcessStatus_cancelled = 6,
        EqvProcessStatus_filterError = 7,
        EqvProcessStatus_processing = 8,
        EqvProcessStatus_saving = 9,
        EqvProcessStatus_finished = 10,
        EqvProcessStatus_notSaved = 11,
        EqvProcessStatus_count = 12
    };

    // The parameters must stay alive as long as the process (the subclass owns them); the
    // status receiver may be null.
    CqvProcessBase(SqvProcessParametersBase* parameters, QObject* statusReceiver);
    // Runs teardown unless the subclass did; the parameters must still be alive then, so a
    // subclass calls teardown in its destructor before it deletes them.
    ~CqvProcessBase() override;

    // The status text of the index in the context "CqvProcessBase"; "Status unknown" (logged)
    // outside 0 to 11.
    static QString getTranslatedStatus(int index);

    // False when the constructor could not set the source up; such a process is not started.
    bool isInitialised() const { return mInitialised; }
    // Wanted output pixels per unit of the scan area, per axis (0 for an empty area).
    QPair<double, double> getWantedPixelsPerUnit() const;
    // The larger of the two, rounded half away from zero.
    int getWantedResolution() const;
    const std::string& getControlName() const { return mControlName; }
    // The process's control; null when the task control gave none.
    CqvControl* getControl() const;
    SqvProcessParametersBase* getParameters() const { return mParameters; }
    bool isCancelled() const { return mCancelled.load(); }
    bool isRunning() const { return mRunning; }
    bool hasStartFailed() const { return mStartFailed; }
    // The scan source when the source is a scanner, else null.
    CqvImageFileScan* getScanSource() const;
    // The source identifier: the first source path ("scnr:" + scanner name for a scanner).
    QString getSourceIdentifier() const;
    bool isScannerSource() const;

    // A one-line title of the run for lists and status widgets.
    virtual QString getProcessTitle() = 0;

signals:
    // Asks the scan source's loading threads to stop (cancel).
    void signalStopBitmapLoadingThreads();
    // A translated status text, or a message text of the scanner.
    void signalState(QString state);
    // Source identifier, scanner in use, aborted: (true, false) when the scan starts, (false,
    // true) on cancel, (false, false) when all data has arrived.
    void signalNewConnectionState(QString source, bool inUse, bool aborted);
    void signalClearScannerStatus();
    // The scan really starts.
    void signalInitStatusWidget();
    void signalErasedFromQueue();
    // A new thumbnail of the result exists.
    void signalThumbState();
    // The input bitmap was complete already, no scan data will come: (100, empty text).
    void signalBitmapDataWithoutScanningAvailable(int code, QString text);

public slots:
    // Scan data or a scan event arrived: 0 to 99 progress, 100 and 107 a pass ended, 101 scan
    // started, 102 and 104 failure, 103 cancelled, 105 a pass ended with a status text, 106 a
    // status text only.
    virtual void slotNewImageData(int code, QString message) = 0;
    void slotCancelProcess();
    // Starts the run; subclasses extend it.
    virtual void slotStartProcess();
    void slotWaitingStarted();
    void slotWaitingFinished(bool connected);

protected slots:
    // The control finished one execution; runs on the control's thread.
    virtual void slotControlFinished(bool success) = 0;

protected:
    // Completes the process list once per run and installs it in the control; `finalData`:
    // the data of the real scan is known.
    virtual void handleSize(bool finalData);
    // Called by handleSize with the parameters' lists before they change; empty here.
    virtual void prepareProgressControl(
        const CqvProcessList& processList, const CqvFilterSettingsList& filters);

    // Obtains the input bitmap(s) and gives the control its input; `scanDataWillArrive` tells
    // whether a scanner or loader still fills them. False (logged) when there is no input.
    bool startScanAndSetInputBitmap(bool& scanDataWillArrive);
    // The working-to-output colour step at the end of the parameters' lists.
    void addCMSWorkToOut();
    // Multiple-exposure alignment in front of the parameters' lists.
    void addDeepstack();
    // The rotation step of the parameters' lists.
    void addRotation();
    // Stops the named progress control, waits for a run under way and removes it; the name is
    // cleared. Nothing when the name is empty.
    void removeProgressControl(std::string& controlName);
    // The scaling step of the lists set to `size`.
    void setScalingTo(const CqvSizeT<int>& size, CqvProcessList& processList, CqvFilterSettingsList& filters);
    // With final data: when the main bitmap was scanned at the wanted resolution but its size
    // differs from the wanted output size, its size becomes the wanted size (logged under
    // `where`). Returns the output size.
    CqvSizeT<int> adoptScannedSize(const char* where);
    // The control told the low-memory and post-processing modes; null (logged) without one.
    CqvControl* setControlModes(bool finalData);
    // removeFilterGroup for a control ID; a base of indexed IDs (ending in "_") removes every
    // instance with its group, since lists only hold the indexed IDs.
    static void removeFilterGroupAllInstances(
        const QString& controlId, CqvProcessList& processList, CqvFilterSettingsList& filters);
    // Write-locks mBitmapLock and tells the control to release its named bitmaps.
    void releaseControlBitmaps();
    void deleteImageFile();
    // What a subclass's destructor runs before its members go: stop the control thread from
    // calling back, cancel, remove the control, delete the image source. Runs once.
    void teardown();
    // Executes the control through the task control (from the main or the control's thread);
    // false when cancelled.
    bool executeControl();
    // Waits in steps of 250 ms until the flag is set; false (at once) when the run is cancelled.
    // For handlers on the control's thread that wait for the next exposure's first rows.
    bool waitForFirstRows(const std::atomic<bool>& arrived);
    // The bitmap in the pointer when owned, and the pointer and its flags cleared.
    void dropExpOne();
    void dropExpTwo();
    void dropIr();

    std::string mControlName;
    bool mInitialised = false;
    CqvImageFileBase* mImageFile = nullptr;
    bool mCanScanIRWithRGB = false;
    bool mRunning = false;
    bool mConnectionShown = false;
    bool mStartFailed = false;
    // What the user is told when the start fails; empty for the general input/output error.
    QString mStartFailureReason;
    CqvBitmapBase* mBmpExpOnePtr = nullptr;
    CqvBitmapBase* mBmpExpTwoPtr = nullptr;
    CqvBitmapBase* mBmpIrPtr = nullptr;
    bool mOwnsExpOne = false;
    std::atomic<bool> mExpOneStarted {false};
    std::atomic<bool> mExpTwoStarted {false};
    std::atomic<bool> mIrStarted {false};
    std::atomic<bool> mExpOneArriving {false};
    std::atomic<bool> mExpTwoArriving {false};
    std::atomic<bool> mIrArriving {false};
    bool mOwnsExpTwo = false;
    bool mOwnsIr = false;
    QMutex mCancelMutex;
    std::atomic<bool> mCancelled {false};
    CqvRectD mScanRect;
    SqvProcessParametersBase* mParameters = nullptr;
    QReadWriteLock mBitmapLock;
    bool mSizeHandled = false;

private:
    // Construction steps 5 to 8; false (logged) ends the set-up.
    bool setUpScanner(QObject* statusReceiver, CqvScannerBase*& refusedScanner);
    bool buildScanParameters();
    void connectStatusReceiver(QObject* statusReceiver);
    bool startSingle(bool& scanDataWillArrive, bool convertToRgb);
    bool startMultiple(bool& scanDataWillArrive, bool convertToRgb);
    // An image file's picture with the infrared image the file holds beside it.
    bool startFileWithInfrared(bool& scanDataWillArrive, bool convertToRgb);
    void setStatus(int status);
    static void dropBitmap(
        CqvBitmapBase*& bitmap, bool& owns, std::atomic<bool>& arriving, std::atomic<bool>& started);
    // Cancel's work after the flag: stops the loaders, frees the bitmaps, releases the control.
    void finishCancel();

    bool mTornDown = false;
    // A cancel from the control's thread waits for the main thread to free the bitmaps.
    std::atomic<bool> mCancelPending {false};
};
