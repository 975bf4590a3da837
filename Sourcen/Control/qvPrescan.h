#pragma once

#include "Control/qvProcessBase.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvRectT.h"

#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <string>

struct SqvPrescanParameters;

// The overview scan of the current source. The scan's chain works on the rows as they arrive
// and the preview area receives the processed rows as strips while the scan runs. A scan has up
// to three passes (main exposure, second Deepstack exposure, infrared); they run one after the
// other on the same control, the two exposures are merged at the end, and the infrared and
// merged results are announced on their own. A second control renders a small thumbnail of
// the growing scan for the status widget.
//
// The prescan starts at construction. Its creator keeps it until signalPrescanFinished or
// signalErrorOccured and takes the results (takeInfraredBitmap, takeDeepstackedBitmap,
// takeCalibrationCopy) before it destroys it.
//
// Threads: construction, the scan reports and the thumbnail slot run on the main thread.
// slotControlFinished runs on the main control's thread under the cancel mutex and may wait
// there for the next pass's first rows; slotProgressControlFinished runs on the progress
// control's thread. The receiver gets everything through queued connections, strips as copies.
class CqvPrescan : public CqvProcessBase
{
    Q_OBJECT

public:
    // Copies the parameters; the receiver (the preview area, or null) gets strips and notices.
    CqvPrescan(const SqvPrescanParameters& parameters, QObject* receiver, const QString& titleSuffix);
    ~CqvPrescan() override;

    QString getProcessTitle() override;
    // The progress of the whole scan for `code` percent of the running pass; -1 (logged) for
    // an impossible number of passes.
    int getFullPercent(int code);
    // The processed infrared pass once it is done, else null; with `take` the caller owns it.
    CqvBitmapBase* takeInfraredBitmap(bool take);
    // The merged Deepstack result once it is ready, else null; with `take` the caller owns it.
    CqvBitmapBase* takeDeepstackedBitmap(bool take);
    // The unprocessed main exposure of an IT8 calibration prescan, once; the caller owns it.
    CqvBitmapBase* takeCalibrationCopy();
    // The processed main pass once it is done, once; null before and after. The caller owns it.
    CqvBitmapBase* takeResultBitmap();
    const std::string& getProgressControlName() const { return mProgressControlName; }

signals:
    void signalUpdateProgress(int percent);
    void signalQueuedSendImageStrip(CqvBitmapBaseSPtr strip, CqvRect rect);
    void signalNewProgressBitmap(CqvBitmapBase* bitmap);
    void signalSetBitmap(CqvBitmapBaseSPtr bitmap);
    void signalQueuedSendImageStripIR(CqvBitmapBaseSPtr strip, CqvRect rect);
    void signalQueuedImageComplete();
    void signalIrReady();
    void signalDeepstackedReady();
    void signalPrescanFinished();
    // The reason travels with the error: a state reported meanwhile (a control's thread reports
    // its own) cannot take its place.
    void signalErrorOccured(const QString& reason);

public slots:
    void slotStartProcess() override;
    void slotNewImageData(int code, QString message) override;

protected slots:
    void slotControlFinished(bool success) override;
    void slotProgressControlFinished(bool success);

private slots:
    void slotNewProgressBitmap(CqvBitmapBase* bitmap);

protected:
    void prepareProgressControl(
        const CqvProcessList& processList, const CqvFilterSettingsList& filters) override;

private:
    friend class CqvPrescanTestAccess;

    void handleProgress(int code);
    void handlePassEnd(const QString& message);
    // Size handling once the control's input is the main exposure and holds rows.
    void handleSizeOnFirstRows();
    void renderThumbnail();
    // At a pass's end, where the control's run leaves its input as it is: the thumbnail is
    // scaled from that input on a thread of its own while the run goes on, and taken on the
    // main thread once it is made. False where it was not started (then renderThumbnail).
    bool scaleThumbnailBesideRun();
    void takeScaledThumbnail(std::unique_ptr<CqvBitmapBase> thumbnail, quint64 serial);
    // A thumbnail asked for while the progress control ran is made once that run is over.
    void renderPendingThumbnail();
    // The result handling once the cancel mutex is held.
    void handleControlResult(CqvControl* control);
    void sendStrips(CqvBitmapBase* output, bool infrared);
    void mainPassDone(CqvControl* control, CqvBitmapBase* output);
    void secondPassDone(CqvControl* control, CqvBitmapBase* output);
    void infraredPassDone(CqvControl* control, CqvBitmapBase* output);
    void mergeDone(CqvControl* control, CqvBitmapBase* output);
    // Waits for the pass's first rows, then runs the control on its bitmap.
    void startPass(bool second);
    void startMerge(CqvControl* control);
    // The output taken out of the control; the process owns it from then on.
    static CqvBitmapBase* takeOutput(CqvControl* control, CqvBitmapBase* output);

    SqvPrescanParameters* mPrescanParameters = nullptr;
    qint32 mRowsSent = 0;
    CqvBitmapBase* mMergeBitmap = nullptr;
    CqvBitmapBase* mCalibrationCopy = nullptr;
    // A copy of the processed main pass, kept for the creator.
    CqvBitmapBase* mResultBitmap = nullptr;
    std::atomic<bool> mMergeReady {false};
    std::string mProgressControlName;
    QString mTitleSuffix;
    // The merge bitmap is the control's input while the merge runs.
    bool mOwnsMerge = false;
    // The passes whose processed result the prescan holds.
    std::atomic<bool> mMainDone {false};
    std::atomic<bool> mSecondDone {false};
    std::atomic<bool> mInfraredDone {false};
    // False when the progress chain's filters cannot be made: the scan goes on without thumbnail.
    bool mProgressPipelineUsable = false;
    std::unique_ptr<CqvBitmapBase> mPendingThumbnail;
    // Counts the thumbnails asked for: one scaled beside the run is dropped when a newer one
    // was asked for meanwhile.
    quint64 mThumbnailSerial = 0;
    bool mTornDown = false;
};
