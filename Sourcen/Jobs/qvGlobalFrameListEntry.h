#pragma once

#include "Image/qvBitmapBase.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class CqvJobMgrModel;
class CqvProcessBase;
class CqvScanFrame;
class QFont;
class QPainter;
struct SqvFrameListSource;

// Processing state of a job-manager entry; the values are stored and compared elsewhere.
enum EqvJobEntryState : int
{
    EqvJobEntryState_Waiting = 0,
    EqvJobEntryState_Queued = 1,
    EqvJobEntryState_Reading = 2,
    EqvJobEntryState_Processing = 3,
    EqvJobEntryState_Cancelled = 4,
    EqvJobEntryState_Complete = 5,
    EqvJobEntryState_Finished = 6
};

// One row of the job manager: a scan frame of a source of the global frame list with its
// processing state, progress, output file and copy marks; it paints its row and answers the
// row's buttons and tool tip. Created and deleted by the global frame list only; main thread.
class CqvGlobalFrameListEntry : public QObject
{
    Q_OBJECT

public:
    enum Flag : int
    {
        FlagSelected = 1,
        FlagCopySource = 2,
        FlagPasteTarget = 4
    };
    enum Button : int
    {
        ButtonCancelOpen = 0,
        ButtonCopy = 1
    };
    // Row height of the job-manager view; the view folds presses into a row with it.
    static constexpr int kRowHeight = 74;

    CqvGlobalFrameListEntry(CqvJobMgrModel* model, SqvFrameListSource* source, int frameIndex,
        const QString& jobName, int motiveCode);
    ~CqvGlobalFrameListEntry() override;

    // The view's fonts: the title one pixel larger than the view's font, the info line in it.
    static void initFonts(const QFont& viewFont);

    SqvFrameListSource* getSource() const { return mSource; }
    CqvScanFrame* getScanFrame() const;
    int getFrameIndex() const { return mFrameIndex; }
    void setFrameIndex(int index) { mFrameIndex = index; }
    const QString& getJobName() const { return mJobName; }
    void setJobName(const QString& name) { mJobName = name; }
    int getState() const { return mState; }
    int getProgress() const { return mProgress; }
    int getMotiveCode() const { return mMotiveCode; }
    void setMotiveCode(int code) { mMotiveCode = code; }
    const QFileInfo& getOutputFile() const { return mOutputFile; }
    bool getSourceFileExists() const { return mSourceFileExists; }

    bool isWaiting() const { return mState == EqvJobEntryState_Waiting || mState == EqvJobEntryState_Queued; }
    bool isRunning() const { return mState == EqvJobEntryState_Reading || mState == EqvJobEntryState_Processing; }
    bool isProcessing() const { return mState == EqvJobEntryState_Processing; }
    bool hasSameSource(const CqvGlobalFrameListEntry* other) const { return other && other->mSource == mSource; }

    void setFlags(int mask) { mFlags |= mask; }
    void clearFlags(int mask) { mFlags &= ~mask; }
    void clearMarks() { clearFlags(FlagCopySource | FlagPasteTarget); }
    bool isSelected() const { return mFlags & FlagSelected; }
    bool isCopySource() const { return mFlags & FlagCopySource; }
    bool isPasteTarget() const { return mFlags & FlagPasteTarget; }
    // Waiting again, no progress, no output file; the row is not repainted.
    void reset();

    // These repaint the row.
    void markAsCopySource();
    void setSourceFileExists(bool exists);
    // The scan fills 0 to 50 (-1 cancels, 100 completes); the filters fill the rest.
    void setProgress(int progress);
    void stepFilterProgress();
    void stop();

    void connectToProcess(CqvProcessBase* process);
    void disconnectFromProcess(CqvProcessBase* process);

    // Buttons and tool tips, in row coordinates, as of the last paint call.
    QRect buttonRect(int which) const;
    bool hitsButton(const QPoint& point, int which) const;
    bool isButtonActive(int which) const;
    void handleCancelOpenButtonPressed();
    QString toolTipAt(const QPoint& point) const;

    // Paints the row with the painter translated to its top-left corner.
    void paint(QPainter* painter, int width, int height, bool running, bool locked, bool noSeparator);

    // The output size shown in the info line: kB below a MiB's worth of kB, MB below 1024 MB.
    static QString sizeText(qint64 bytes);

signals:
    void signalCancel();
    void signalUpdateThumbnail(int gflIndex);

public slots:
    void slotState(QString state);
    // The end of the entry's scan: complete once saved, cancelled when it left the queue.
    void setScanningFinished(bool saved) { setProgress(saved ? 100 : -1); }
    void slotSetName(QString name);
    void slotSetNrOfFiltersToProcess(int nrOfFilters);
    // A bitmap of the running process becomes the row's thumbnail, when it has the frame's colour
    // mode (the scan of an image file may first deliver the file's own).
    void slotSetBitmap(CqvBitmapBaseSPtr bitmap);

private slots:
    void slotCancel();

private:
    void notifyModel();
    int rowInList() const;
    QString outputNameOfFrame(const CqvScanFrame& frame) const;

    SqvFrameListSource* mSource = nullptr;
    int mFrameIndex = 0;
    QString mJobName;
    CqvJobMgrModel* mModel = nullptr;
    int mFlags = 0;
    int mState = EqvJobEntryState_Waiting;
    QPainter* mPainter = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    bool mRunning = false;
    bool mLocked = false;
    int mProgress = -1;
    QFileInfo mOutputFile;
    double mFiltersToProcess = 0.0;
    double mFiltersDone = 0.0;
    int mMotiveCode = 0;
    bool mSourceFileExists = true;
};
