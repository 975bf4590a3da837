#pragma once

#include "Kelvara/qvHotFolderProcess.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

class CqvParameterSet;
class CqvRunningHotFolderProcess;

// What the colour server keeps of an ended job: the result's folder and name, the end state
// and time, the folder's name and a thumbnail. Made from a job that reached OK or Failed, or
// from a row of the finished-job database at start. A server runs for weeks and keeps thousands
// of these: the thumbnail is held as small JPEG bytes (a few kilobytes), decoded when asked for,
// and only the rows painted last keep a decoded copy for the view.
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
    // Decoded from the kept bytes; null without a thumbnail.
    QImage thumbnail() const;
    // The kept thumbnail's encoded bytes (its longer side at most kKeptThumbnailSide).
    const QByteArray& thumbnailBytes() const { return mThumbnailBytes; }
    // The key of its database row: its time in milliseconds since the epoch; empty without a time.
    QString identification() const;
    QString timeText() const { return mTime.toString(Qt::TextDate); }
    // Why the job failed, as its log line says; only for a job that failed in this run.
    const QString& failureReason() const { return mFailureReason; }
    // 0 for a failed job, whatever lies under its name.
    qint64 fileSize() const;
    bool folderExists() const;
    // Scaled once per size, always from the stored thumbnail; empty without one. Of all finished
    // jobs only the kScaledThumbnailsKept that were asked last keep their scaled copy.
    const QImage& scaledThumbnail(const QSize& size);
    // The rows are at most 80 pixels high: twice that leaves room for high-density screens.
    static constexpr int kKeptThumbnailSide = 160;
    // More than a screen's worth of rows at the smallest row height.
    static constexpr int kScaledThumbnailsKept = 128;
    // How many finished jobs hold a scaled copy now.
    static int scaledThumbnailCount();
    void openInImageViewer() const;
    void revealInFileBrowser() const;

private:
    void dropScaledThumbnail();

    QString mHotFolderName;
    QByteArray mThumbnailBytes;
    QImage mScaledThumbnail;
    QString mFolder;
    QString mFileName;
    QString mFailureReason;
};
