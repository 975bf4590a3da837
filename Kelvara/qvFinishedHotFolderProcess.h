#pragma once

#include "Kelvara/qvHotFolderProcess.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

class CqvParameterSet;
class CqvRunningHotFolderProcess;

// What the colour server keeps of an ended job: the result's folder and name, the end state
// and time, the folder's name and a thumbnail. Made from a job that reached OK or Failed, or
// from a row of the finished-job database at start.
class CqvFinishedHotFolderProcess : public CqvHotFolderProcess
{
    Q_OBJECT

public:
    explicit CqvFinishedHotFolderProcess(const CqvRunningHotFolderProcess& job);
    // A row without identification or folder name stays empty (state OK, null time), logged;
    // a row whose result file is gone comes back Failed.
    CqvFinishedHotFolderProcess(const CqvParameterSet& row, const QByteArray& thumbnail);
    ~CqvFinishedHotFolderProcess() override;

    // Whether a stored row is still to be kept: with a valid cut-off, a row identified by an
    // earlier time is not. Rows without identification are always kept.
    static bool isWithinKeepTime(const CqvParameterSet& row, const QDateTime& cutOff);
    // The identification's milliseconds since the epoch; 0 when it does not parse.
    static quint64 identificationTime(const QString& identification);

    void setHotFolder(CqvHotFolder* folder) { mHotFolder = folder; }
    const QString& hotFolderName() const { return mHotFolderName; }
    const QString& fileName() const { return mFileName; }
    const QString& folder() const { return mFolder; }
    QString resultPath() const { return mFolder + QLatin1Char('/') + mFileName; }
    const QImage& thumbnail() const { return mThumbnail; }
    QString timeText() const { return mTime.toString(Qt::TextDate); }
    // Why the job failed, as its log line says; only for a job that failed in this run.
    const QString& failureReason() const { return mFailureReason; }
    // 0 for a failed job, whatever lies under its name.
    qint64 fileSize() const;
    bool folderExists() const;
    // Scaled once per size, always from the stored thumbnail; empty without one.
    const QImage& scaledThumbnail(const QSize& size);
    void openInImageViewer() const;
    void revealInFileBrowser() const;

private:
    QString mHotFolderName;
    QImage mThumbnail;
    QImage mScaledThumbnail;
    QString mFolder;
    QString mFileName;
    QString mFailureReason;
};
