#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtGui/QImage>

// The program's side of the job-monitor link to the companion phone app. It holds the state
// that the job manager and the scan processes feed: whether the monitor is switched on and a
// phone is paired (with its name and push token), the job's end and push flags, the reported
// entry with its thumbnail, the two last percentages and the job's clock. What a report would
// tell the phone leaves as signalStatusMessage, one per message; listening, pairing, the
// announcement on the local network and the writing of the messages belong to the job-monitor
// server itself.
//
// Main thread, except setThumbnail, which a scan process calls from its control's thread:
// the pairing and the thumbnail are guarded by one lock.
class CqvTaskwardenServer : public QObject, public CqvSingleton<CqvTaskwardenServer>
{
    Q_OBJECT
public:
    // The phone's message numbers.
    enum EqvStatus : int
    {
        EqvStatus_Greeting = 0,
        EqvStatus_JobName = 1,
        EqvStatus_Entries = 2,
        EqvStatus_Entry = 3,
        EqvStatus_Progress = 4,
        EqvStatus_Cancelled = 5,
        EqvStatus_Duration = 6
    };
    // A thumbnail wider than this goes to the phone scaled to this width.
    static constexpr int kThumbnailWidth = 200;

    CqvTaskwardenServer();
    ~CqvTaskwardenServer() override;

    // The monitor switched on (the preference "PrefsTaskwarden" of "TaskwardenSettings").
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    bool isConnected() const;
    // Pairing sets the phone's name and push token and emits signalConnected; a closed or
    // failed connection emits signalDisconnected and drops the thumbnail. Name and token stay
    // until the next pairing.
    void setConnected(bool connected);
    void setDevice(const QString& name, const QString& token);
    QString getDeviceName() const { return mDeviceName; }
    bool hasDeviceToken() const { return !mDeviceToken.isEmpty(); }

    // The final message of the current job (cancelled or duration) was reported.
    bool isJobFinished() const { return mJobFinished; }
    void setJobFinished(bool finished) { mJobFinished = finished; }
    bool isPushSent() const { return mPushSent; }
    void setPushSent(bool sent) { mPushSent = sent; }
    // The next report of an entry carries its name and thumbnail.
    bool isThumbnailPending() const { return mThumbnailPending; }
    void setThumbnailPending(bool pending) { mThumbnailPending = pending; }

    // The reported entry: its 1-based position, the number of entries, its name and picture.
    void setEntry(int index, int count, const QString& name, const QImage& image);
    int getEntryIndex() const { return mEntryIndex; }
    int getEntryCount() const { return mEntryCount; }
    QString getEntryName() const { return mEntryName; }
    int getEntryProgress() const { return mEntryProgress; }
    // The overall percentage of the last report.
    int getOverallProgress() const { return mOverallProgress; }

    // Keeps the image while a phone is paired; otherwise nothing happens.
    void setThumbnail(const QImage& image);
    QImage getThumbnail() const;

    void startJobTimer();
    // Milliseconds since startJobTimer; 0 before the first start.
    qint64 getJobElapsed() const;

    // Status 1 to a paired phone; an empty name is not sent.
    void sendJobName(const QString& name);
    // Stores both percentages and reports: the entry count when the overall percentage is 0;
    // the entry's name and thumbnail when the entry percentage is 0 and a thumbnail is wanted,
    // else its index and percentage; and at overall 100 with a thumbnail wanted the end of the
    // job (cancelled, or its duration), after which the job counts as finished.
    void writeByteArrayToSocket(int entryProgress, int overallProgress, bool withThumbnail, bool cancelled);
    // The end-of-job push notification to the paired phone.
    void sendPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled);

signals:
    void signalConnected();
    void signalDisconnected();
    // One message for the phone, with its values in the order the message carries them:
    // 1 job name; 2 entry count; 3 index, name, thumbnail (QImage); 4 index, percentage;
    // 5 none; 6 elapsed milliseconds.
    void signalStatusMessage(int status, QVariantList values);
    void signalPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled);

private:
    mutable QMutex mMutex;
    bool mConnected = false;
    QImage mThumbnail;

    bool mEnabled = false;
    QString mDeviceName;
    QString mDeviceToken;
    bool mJobFinished = false;
    bool mPushSent = false;
    bool mThumbnailPending = false;
    int mEntryIndex = 0;
    int mEntryCount = 0;
    QString mEntryName;
    int mEntryProgress = 0;
    int mOverallProgress = 0;
    QElapsedTimer mJobTimer;
};
