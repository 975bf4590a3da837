#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QImage>

#include "Files/qvProcessedDatabaseT.h"

class QTimer;

// One row of the archive-run tables. States: 0 plain, 1 working (rotating wait icon), 2
// cancelled, failed or result removed, 3 done without a result file, 4 done with a result that
// can be opened, 5 result deleted, 6 result missing. Every change says which table column it
// touched (1 state, 2 information or preview, 3 progress; -1 all) through signalUpdate, which
// the model turns into dataChanged. GUI thread only.
class CqvSACBaseProcessItem : public QObject
{
    Q_OBJECT

public:
    CqvSACBaseProcessItem(const QString& information, int step);
    ~CqvSACBaseProcessItem() override;

    // Percentage of the progress bar; -1 draws no bar.
    virtual int progress() const;
    virtual void finish();
    virtual void advanceStep();
    virtual void setState(int state);
    virtual void openInImageViewer();
    virtual void revealInFileBrowser();
    virtual bool canOpenInImageViewer() const;
    virtual void deleteResult();
    virtual QImage thumbnail() const;
    virtual bool canRevealInFileBrowser() const;

    // Short date of the system locale, " / ", "hh:mm:ss"; built on the first call only.
    QString dateTimeText();
    QString information() const { return mInformation; }
    // Adds "; " and the text (the dialog appends the number of found frames this way).
    void appendInformation(const QString& text);
    QDateTime creationTime() const { return mCreationTime; }
    int step() const { return mStep; }
    int state() const { return mState; }
    int rotationAngle() const { return mRotationAngle; }

signals:
    void signalUpdate(int column = -1);

public slots:
    void slotRotationTimerFinished();

protected:
    // Stores the state and announces it, without the overrides' extras.
    void applyState(int state);

    QDateTime mCreationTime;
    QString mDateTimeText;
    QString mInformation;
    int mStep = 0;
    int mState = 0;
    QTimer* mRotationTimer = nullptr;
    int mRotationAngle = 0;
};

// A queue row with a progress bar and a step counter: prescans, frame finding, waiting for data.
class CqvSACProcessItem : public CqvSACBaseProcessItem
{
    Q_OBJECT

public:
    CqvSACProcessItem(const QString& information, int step);

    int progress() const override { return mProgress; }
    void finish() override;
    void advanceStep() override;
    // State 2 first asks the connected process to cancel.
    void setState(int state) override;

    void setStepCount(int count);

signals:
    void signalCancel();
    void signalProgressPercentage(int percentage);

public slots:
    void slotUpdateProgressPercentage(int progress);

protected:
    int mProgress = -1;
    int mStepCount = -1;
    int mStepsDone = 0;
    double mFilterCount = 0.0;
    double mFiltersDone = 0.0;
};

// The queue row of one frame: scanned, filtered and saved by one process. The bar gives the
// scan 100 / divisor percent and the filters the rest; the dialog learns the divisor from the
// times the previous frame took (processing time / wait time + 1).
class CqvSACImageProcessItem : public CqvSACProcessItem
{
    Q_OBJECT

public:
    explicit CqvSACImageProcessItem(const QString& information);

    void finish() override;
    void openInImageViewer() override;
    void revealInFileBrowser() override;
    bool canOpenInImageViewer() const override;
    void deleteResult() override;
    bool canRevealInFileBrowser() const override;

    // Values below 1, and values that are no number, give the default.
    void setProgressDivisor(double divisor);
    static double defaultProgressDivisor() { return 2.0; }
    double progressDivisor() const { return mProgressDivisor; }
    // The process's state, title and progress signals, and its control's filter signals, reach
    // this row; a cancel of the row goes back to the process. Nothing for a null process.
    void connectToProcess(QObject* process);

    // Milliseconds from construction until the filters began, and of the filter phase until the
    // result existed; 0 until then.
    int waitTime() const { return mWaitTime; }
    int processingTime() const { return mProcessingTime; }
    QFileInfo fileInfo() const { return mResultFile; }

signals:
    void signalResultDeleted();

public slots:
    void slotSetProcessState(const QString& state);
    void slotSetProcessName(const QString& name);
    void slotSetNrOfFiltersToProcess(int count);
    void slotNextFilterProcessing();
    void slotUpdateProcessProgress(int progress);

private:
    QFileInfo mResultFile;
    bool mFilterPhaseReached = false;
    double mProgressDivisor = 2.0;
    QElapsedTimer mPhaseTimer;
    int mWaitTime = 0;
    int mProcessingTime = 0;
};

// A row of the finished table: one saved image, of this run (made from its image row) or of an
// earlier one (read back from the archive-run database).
class CqvSACFinishedProcessItem : public CqvSACBaseProcessItem
{
    Q_OBJECT

public:
    // `imageItem` is the running CqvSACImageProcessItem whose result this row shows; the row
    // waits in state 1 until its thumbnail is loaded.
    explicit CqvSACFinishedProcessItem(QObject* imageItem);
    explicit CqvSACFinishedProcessItem(const CqvSACPreloadSet& row);

    void openInImageViewer() override;
    void revealInFileBrowser() override;
    bool canOpenInImageViewer() const override;
    // The placeholder while the thumbnail is being made, the thumbnail otherwise.
    QImage thumbnail() const override;
    bool canRevealInFileBrowser() const override;

    QString fileName() const { return mResultFile.fileName(); }
    QString path() const { return mResultFile.path(); }
    QString filePath() const { return mResultFile.filePath(); }
    QString sizeText() const { return mSizeText; }
    // The thumbnail fitted into `size`, from a cache that is rebuilt only when it no longer fits.
    QImage scaledThumbnail(const QSize& size);
    void setThumbnail(const QImage& image);
    // The stored state no longer matches (file gone, result deleted).
    bool needsDatabaseUpdate() const { return mNeedsDatabaseUpdate; }

    // "%1 KB" below 1,024,000 bytes, "%1.%2 MB" (three digits) from there on.
    static QString sizeTextOf(qint64 bytes);

public slots:
    void slotImageProcessResultDeleted();

private:
    void updateSizeText();
    bool folderExists() const;
    bool fileExists() const;

    QFileInfo mResultFile;
    QImage mThumbnail;
    QImage mScaledThumbnail;
    QString mSizeText;
    bool mNeedsDatabaseUpdate = false;
};
