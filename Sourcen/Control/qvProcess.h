#pragma once

#include "Control/qvProcessBase.h"
#include "Control/qvScanResult.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvRotatedRectD.h"

#include <QtCore/QProcess>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CqvControl;
class CqvImageFileTIF;
class CqvImageSavingThread;
struct SqvProcessParameters;

// The final scan of one scan frame, from the scanner's first row to the saved file. It scans
// up to three exposures (main, second Deepstack exposure, infrared), feeds them to its control
// while the scan still runs (each exposure first through the scaling pass when there is one),
// optionally finds the image borders, runs the full chain and hands the result to a saving
// thread. A second control, the progress control, runs a reduced chain on small copies of the
// growing scan for the job list's live preview.
//
// Threads: construction, queueing, start, scan events, frame-finding and saving results arrive
// on the main thread. slotControlFinished runs on the control's thread (direct connection)
// under the cancel mutex and may wait there for the next exposure; slotProgressControlFinished
// runs on the progress control's thread and only emits a queued signal.
class CqvProcess : public CqvProcessBase
{
    Q_OBJECT

public:
    // Copies the parameters; `scanFrame` (the frame as its QObject base) is only kept for
    // getScanFrame.
    CqvProcess(const SqvProcessParameters& parameters, QObject* scanFrame, QObject* statusReceiver);
    ~CqvProcess() override;

    // Queued by the process manager: status "Queued", the title, scanning not done.
    void enqueue();
    // The overall percent for `percent` of the current exposure; -1 (logged) without a scan.
    int getFullPercent(int percent);
    // Starts frame finding when the parameters ask for it; false otherwise.
    bool detectImageBorders();
    // Cancels, removes both controls, frees what is still held. Runs once; the destructor
    // and the process manager call it.
    void teardown();

    QObject* getScanFrame() const { return mScanFrame; }
    bool isSaved() const { return mSaved; }
    bool isSavingDone() const { return mSavingDone; }
    // The scanner part of the run is over; the manager may start the next process.
    bool isScanDone() const { return mScanDone; }
    bool isBatchProcess() const { return mBatchProcess; }
    void setBatchProcess(bool batch) { mBatchProcess = batch; }
    bool isObsolete() const { return mObsolete; }
    void setObsolete(bool obsolete) { mObsolete = obsolete; }
    bool isPrintout() const;
    // The output path; with the prefix "file:" from the start of saving.
    QString getDisplayName() const { return mDisplayName; }
    const std::string& getProgressControlName() const { return mProgressControlName; }

    QString getProcessTitle() override;

    // Results saved in this program session by non-printout jobs under a launcher.
    static int savedScanCount();
    // Whether a TIFF result is written while its rows come out of the chain (on by default).
    // Off, every result is saved whole after the chain, which tests compare the stream with.
    static void setStreamedSaving(bool on);

signals:
    void signalUpdateProgress(int percent);
    void signalNewProgressBitmap(CqvBitmapBase* bitmap);
    void signalSetBitmap(CqvBitmapBaseSPtr bitmap);
    void signalRefreshLabelTitle(QString title);
    // Printout jobs after saving; the argument is the printout flag.
    void signalSavingFinished(bool printout);
    void signalPutInQueue();
    void signalRemoveAllPaginorProcesses();
    // False when erased from the queue, true after saving.
    void signalScanningFinished(bool saved);
    // Declared for the frame-finding thread's wiring; nothing here emits it.
    void signalSetupFrameFinding(CqvBitmapBase* bitmapToAnalyse, CqvBitmapHead sourceImageInfo);

public slots:
    void slotEraseFromQueue();
    void slotNewImageData(int code, QString message) override;
    void slotStartProcess() override;
    // Opens the saved file with the desktop's application for it.
    void slotOpenFile();

protected slots:
    void slotControlFinished(bool success) override;
    void slotProgressControlFinished(bool success);
    void slotFrameFindingFinished(CqvRotatedRectD frame);

private slots:
    void slotSavingFinished(bool saved);
    void slotNewProgressBitmap(CqvBitmapBase* bitmap);
    void slotRemove();
    void slotPutInQueue();
    void slotShowAfterScanProcessError(QProcess::ProcessError error);

protected:
    void prepareProgressControl(
        const CqvProcessList& processList, const CqvFilterSettingsList& filters) override;

private:
    friend class CqvProcessTestAccess;

    // Progress of an exposure (codes below 100) and its end (100, 105, 107).
    void handleProgress(int code);
    void handleCompletion();
    // The first rows arrived: size handling runs once.
    void handleFirstData();
    // A small copy of the growing input through the progress control.
    void runProgressPreview();
    // The result handling after the cancel mutex is held; true when a failure asks for cancel.
    bool handleControlResult(bool success);
    // Exposure n becomes the control's input and runs (or waits for the rest of its rows);
    // an infrared input taken out with the previous result goes.
    void continueWithPass(int pass, CqvBitmapBase* infrared);
    // The second and infrared exposures to the control as its optional inputs, forgotten here.
    void handOverExtraExposures();
    // The final chain with every exposure handed over (after the last single-exposure pass).
    void runFullChain();
    // Turns and flips the infrared bitmap like the result.
    void alignInfrared(CqvBitmapBase*& infrared, const CqvBitmapBase& result);
    // The final result: metadata, unique name, thumbnail, saving thread.
    void finishResult(CqvBitmapBase* infrared);
    void sendJobMonitorThumbnail(const CqvBitmapBase& result);
    void openAfterScan();
    // Frame finding on the main exposure: on raw files of the dedicated film scanners through
    // the task control's raw-file thread when it has a controller, else a border finder on a
    // thread of its own.
    void startFrameFinder();
    // The rows of the chain's output that are final go to the result's file while the scan
    // goes on, where the result is saved as it comes out: one exposure, a TIFF file without
    // conversion, no frame finding and no further pass that could change those rows.
    // Runs under the cancel mutex.
    void streamFinishedRows(const CqvBitmapBase& output);
    bool mayStream(const CqvBitmapBase& output) const;
    // Drops a stream under way and its temporary file.
    void dropStream();
    // At the scan's end, stops a run of the chain still busy with the rows before it.
    void supersedeRunningChain();
    void failRun();
    void setStatus(int status);

    SqvProcessParameters* mProcessParameters = nullptr;
    CqvImageSavingThread* mSavingThread = nullptr;
    std::atomic<qint8> mLastProgress {0};
    bool mSaved = false;
    bool mSavingDone = false;
    std::atomic<bool> mScanDone {false};
    bool mObsolete = false;
    bool mBatchProcess = false;
    QProcess* mAfterScanProcess = nullptr;
    std::atomic<int> mPass {-1};
    // The second and infrared exposures went through their single-exposure pass.
    bool mExpTwoPassDone = false;
    bool mIrPassDone = false;
    std::unique_ptr<QObject> mAuxObject;
    std::string mProgressControlName;
    QString mDisplayName;
    QObject* mScanFrame = nullptr;
    bool mTornDown = false;
    // The result's file while its rows are written during the scan; held under the cancel
    // mutex until the saving thread takes it. mStreamRefused: this scan saves whole.
    std::unique_ptr<CqvImageFileTIF> mStream;
    bool mStreamRefused = false;
    // A stream began in this scan (read by the completion on the main thread).
    std::atomic<bool> mStreamStarted {false};
    // The scan's end stopped a run that was still going (supersedeRunningChain).
    std::atomic<bool> mRunSuperseded {false};
    // The name reserved for the running save; removed again when the save fails.
    NqvScanResult::SqvFileReservation mReservation;
    // Completion handling and the control thread's test whether a result is final exclude
    // each other: a run that started before all data was in must not be taken as the result
    // while the main thread still hands over the exposures and asks for the full chain.
    QMutex mCompletionMutex;
    // The full chain was asked for with every exposure in; before that a result of the main
    // pass without single-exposure passes is not final, even when its rows were complete (it
    // may not have seen the hand-over or the found frame).
    std::atomic<bool> mFullChainRequested {false};
    // The bitmap the control works on, as this process gave it. Previews read it under a
    // read lock of mBitmapLock; every change of the control's input happens under its write
    // lock. Reading it from the control would wait for the control's lock, which a running
    // chain holds to its end, and stall the main thread.
    std::atomic<CqvBitmapBase*> mControlInput {nullptr};
    // Previews taken out of the progress control until the queued slot owns them; what is
    // left when the process goes is deleted with it.
    std::mutex mPendingPreviewsMutex;
    std::vector<std::unique_ptr<CqvBitmapBase>> mPendingPreviews;
};
