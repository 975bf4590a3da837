#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One request to the Dropbox interface. It emits finished() once; then it tells whether it
// failed, why, and on success the service's JSON answer. The receiver deletes it (deleteLater).
class CqvDropboxTask : public QObject
{
    Q_OBJECT

public:
    enum class EqvKind
    {
        Token,
        Account,
        SessionStart,
        SessionAppend,
        SessionFinish,
    };

    CqvDropboxTask(EqvKind kind, QNetworkReply* reply, QObject* parent);

    EqvKind kind() const { return mKind; }
    bool failed() const { return mFailed; }
    QString errorText() const { return mErrorText; }
    QJsonObject result() const { return mResult; }

signals:
    void finished();

private:
    void onReplyFinished(QNetworkReply* reply);

    EqvKind mKind;
    bool mFailed = true;
    QString mErrorText;
    QJsonObject mResult;
};

// A client of the Dropbox HTTP interface (version 2): the code-to-token exchange, the current
// account and the upload session in chunks. It carries the access token. The addresses are the
// application settings "dropboxWebSite", "dropboxApiHost" and "dropboxContentHost"; every
// request is https (plain http only to the loopback host where the tests run their fake), and an
// answer past 1 MiB fails.
class CqvDropboxClient : public QObject
{
    Q_OBJECT

public:
    explicit CqvDropboxClient(QObject* parent = nullptr);

    void setAccessToken(const QString& token) { mAccessToken = token; }
    QString accessToken() const { return mAccessToken; }

    // The page where the user allows the app and is shown the code to type in.
    static QUrl authorizeUrl(const QString& appKey);
    // Each returns null (logged) when the address is refused; the answer's keys: "access_token"
    // and "account_id"; "name" with "display_name"; "session_id"; none; the file's metadata.
    CqvDropboxTask* tokenFromCode(const QString& appKey, const QString& appSecret, const QString& code);
    CqvDropboxTask* currentAccount();
    CqvDropboxTask* uploadSessionStart(bool close, const QByteArray& data);
    CqvDropboxTask* uploadSessionAppend(const QString& sessionId, qint64 offset, const QByteArray& data);
    CqvDropboxTask* uploadSessionFinish(
        const QString& sessionId, qint64 offset, const QString& commitPath, const QByteArray& data);

    // The argument header's value: compact JSON with every character past ASCII written as
    // \uXXXX, since header values are ASCII.
    static QByteArray apiArgHeader(const QJsonObject& argument);

signals:
    // Bytes sent of the chunk in flight and that chunk's size.
    void uploadProgress(qint64 bytesSent, qint64 total);

private:
    CqvDropboxTask* rpc(CqvDropboxTask::EqvKind kind, const QString& path, const QByteArray& body,
        const QByteArray& contentType, bool authorised);
    CqvDropboxTask* content(CqvDropboxTask::EqvKind kind, const QString& path, const QJsonObject& argument,
        const QByteArray& data);

    QNetworkAccessManager* mNetwork;
    QString mAccessToken; // a secret of the user: never logged
};
