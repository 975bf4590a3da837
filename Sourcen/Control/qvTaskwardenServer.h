#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtGui/QImage>
#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QSslError>

class BonjourServiceRegister;
class QSslSocket;
class QTcpServer;
class QTcpSocket;

// The program's side of the job-monitor link to the companion phone app: a TCP server, announced
// on the local network by DNS Service Discovery while the monitor is switched on, that pairs with
// one phone, tells it the job's name, the entry count, each entry's name, thumbnail and progress
// and the end of the job, and sends an end-of-job push notification through a TLS gateway.
//
// Pairing with a PIN: the greeting carries a fresh 128-bit nonce and the installation's salt; the
// phone proves the PIN with the HMAC-SHA-256 of the nonce under a key stretched from the PIN and
// the salt (PBKDF2), compared in constant time. A newcomer is only a candidate: the paired phone
// stays until a newcomer gives the right answer. With a PIN, every greeting that does not end in
// the right answer counts as a wrong one (a wrong answer, none within the time, a close, or a
// later newcomer taking its place); an address with five in ten minutes gets no greeting until
// they age out, and after ten from all addresses together nobody does. Without a PIN the phone
// pairs by its answer alone (the user's choice). Reads are bounded in size and time; writes
// queue on the socket and never wait, so a phone that stops reading cannot hold up the GUI thread.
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
    // The phone's answer ends with this mark and is at most kMaxAnswerBytes long (mark included);
    // it must arrive within kAnswerTimeoutMs of the greeting.
    static constexpr int kMaxAnswerBytes = 4096;
    static constexpr int kAnswerTimeoutMs = 10000;
    // More bytes than this waiting to be written to a phone drop the phone.
    static constexpr qint64 kMaxPendingBytes = 8 * 1024 * 1024;
    // Five wrong PIN answers from one address within ten minutes shut it out until they age out;
    // ten from all addresses together shut everybody out. An attacker with many addresses (an
    // IPv6 /64) thus gets ten tries in ten minutes, not five per address.
    static constexpr int kMaxWrongAnswers = 5;
    static constexpr int kMaxWrongAnswersOverall = 10;
    static constexpr qint64 kWrongAnswerWindowMs = 10 * 60 * 1000;
    // Handshake and final write of the push connection each get this long.
    static constexpr int kPushTimeoutMs = 30000;
    static constexpr quint16 kDefaultPushPort = 2195;
    // The settings group (QSettings) of the push gateway: "GatewayHost", "GatewayPort",
    // "CertificateFile", "KeyFile" and "CaFile" (the CA certificates that the gateway's chain
    // must lead to; empty: the system's). No host, no push.
    static constexpr const char* kPushSettingsGroup = "TaskwardenPush";
    static constexpr const char* kServiceType = "_VelmoraTaskwarden._tcp";
    // The settings (QSettings) key of the installation's pairing salt: 32 lower-case hex digits,
    // made at random the first time a PIN is asked for.
    static constexpr const char* kSaltSettingsKey = "TaskwardenPairing/Salt";

    CqvTaskwardenServer();
    ~CqvTaskwardenServer() override;

    // The monitor switched on (the preference "PrefsTaskwarden" of "TaskwardenSettings").
    // Switching off closes the listener, the phone and the announcement; switching on again
    // after init listens and announces anew.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // The pairing PIN: empty (no PIN) or four decimal digits (the preference "PrefsTaskwardenCode").
    // A changed PIN applies to the next connection and starts the wrong answers' count afresh.
    QString getPasscode() const { return mPasscode; }
    void setPasscode(const QString& passcode);

    // Listens on every address on a port the system chooses and announces the service, while the
    // monitor is switched on. A second call keeps the running server.
    void init();
    bool isListening() const;
    // The listening port; 0 when not listening.
    quint16 getServerPort() const;

    // "<msg>" + payload + "</msg><END>" in UTF-8.
    static QByteArray frameMessage(const QString& payload);
    // The payload text with "&", "<" and ">" escaped, so that it cannot end or forge a frame.
    static QString escapeText(const QString& text);
    // The proof a phone gives for a PIN: the lower-case hex HMAC-SHA-256 of the nonce's text
    // under PBKDF2-HMAC-SHA-256(PIN, the salt's text, 100000 rounds).
    static QByteArray pinKey(const QString& pin, const QByteArray& salt);
    static QByteArray pairingProof(const QByteArray& key, const QByteArray& nonce);
    // The installation's salt (hex text), read from the settings or made and stored there once.
    QByteArray pairingSalt();
    // The push frame: command 0, token length 32, the token's bytes, payload length, payload.
    static QByteArray pushFrame(const QByteArray& tokenBytes, const QByteArray& payload);
    // The push payload {"aps":{"alert":…,"badge":1,"sound":"default"}} in UTF-8.
    static QByteArray pushPayload(qint64 elapsedMs, bool cancelled);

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
    // The end-of-job push notification to the paired phone's token, sent asynchronously through
    // the gateway of the push settings; the previous push connection is released first.
    void sendPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled);

public slots:
    void slotOpenClientConnection();
    void slotReadDataFromiOSDevice();
    void slotPushSocketErrorHandler(const QList<QSslError>& errors);
    void slotClientConnectionClosed();
    void slotCloseClientConnection(QAbstractSocket::SocketError error);

signals:
    void signalConnected();
    void signalDisconnected();
    // Each message of a report or job name as it is framed for the phone, with its values in the
    // order the message carries them: 1 job name; 2 entry count; 3 index, name, thumbnail
    // (QImage); 4 index, percentage; 5 none; 6 elapsed milliseconds. Emitted whether a phone's
    // socket is there or not, so the job manager's reports can be followed without a phone.
    void signalStatusMessage(int status, QVariantList values);
    void signalPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled);

private:
    void startListening();
    void stopListening();
    void sendFrame(const QString& payload);
    void sendStatus(int status, const QVariantList& values);
    // Ends the paired phone's connection without signalling it.
    void dropClient();
    // Ends the newcomer's connection; with a proof asked for and not given, a wrong answer.
    void dropCandidate(bool countAsWrong);
    void pairCandidate(const QString& name, const QString& token);
    void checkAnswer(const QByteArray& answer);
    void recordWrongAnswer(const QString& address);
    bool isShutOut(const QString& address);
    void pushFailed(QSslSocket* socket);
    void pushFinished(QSslSocket* socket);

    BonjourServiceRegister* mServiceRegister = nullptr;
    QTcpServer* mTcpServer = nullptr;
    // The paired phone, and the newcomer that has been greeted and has not proved itself yet.
    QPointer<QTcpSocket> mClientSocket;
    QPointer<QTcpSocket> mCandidateSocket;
    QString mCandidateAddress;
    QPointer<QSslSocket> mPushSocket;
    bool mInitRequested = false;
    bool mRegisterErrorLogged = false;
    // The newcomer's nonce (hex text), empty without a PIN, and its unread answer.
    QByteArray mNonce;
    QByteArray mAnswer;
    // The stretched PIN, made once per PIN, and the salt it is stretched with.
    QByteArray mPasscodeKey;
    QByteArray mSalt;
    // Per address and over all addresses, the clock times (ms) of the recent wrong answers.
    QHash<QString, QVector<qint64>> mWrongAnswers;
    QVector<qint64> mAllWrongAnswers;
    QElapsedTimer mClock;

    mutable QMutex mMutex;
    bool mConnected = false;
    QImage mThumbnail;

    bool mEnabled = false;
    QString mPasscode;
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
