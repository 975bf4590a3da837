/*
 * Wraps the Dropbox calls for signing in and for uploading a file in pieces. The public calls
 * build their arguments and go through rpc, for small requests to the API host, or content, for
 * file data to the content host. Both return a task that belongs to the client and emits finished
 * once its reply has been evaluated, or null when no request was made. An upload runs as start,
 * any number of appends and finish, tied together by the session ID from the start's answer and by
 * a byte offset that the caller keeps.
 */
#include "Online/qvDropboxClient.h"

#include "Online/qvServiceRequest.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace {
// The service's answers are small JSON documents.
constexpr qint64 kAnswerLimit = 1024 * 1024;
const QString kCaller = QStringLiteral("CqvDropboxClient");

// Trailing slashes are cut because the paths appended to the result begin with one.
QString settingOr(const char* key, const char* fallback)
{
    QString value = NqvServiceRequest::applicationSettings().value(QLatin1String(key), QLatin1String(fallback)).toString();
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    return value;
}

QString apiHost()
{
    return settingOr("dropboxApiHost", "https://api.dropboxapi.com");
}

QString contentHost()
{
    return settingOr("dropboxContentHost", "https://content.dropboxapi.com");
}

// JSON numbers are doubles, which hold byte offsets exactly up to 2 to the power of 53.
QJsonObject cursor(const QString& sessionId, qint64 offset)
{
    return QJsonObject{{QStringLiteral("session_id"), sessionId}, {QStringLiteral("offset"), double(offset)}};
}
} // namespace

CqvDropboxTask::CqvDropboxTask(EqvKind kind, QNetworkReply* reply, QObject* parent) : QObject(parent), mKind(kind)
{
    // With the task as context object, the handler is not called once the task has been destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

// Sorts the outcome into a result or an error text. The two branches that accept an answer clear
// mFailed; the others leave it alone and set mErrorText.
void CqvDropboxTask::onReplyFinished(QNetworkReply* reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order of the tests matters. Status 0 means that no HTTP answer came, so Qt's own error
    // text is all there is; a refusal such as 409 also sets an error in the reply, but it falls to
    // the next branch, where the service's explanation is kept.
    if (NqvServiceRequest::exceededLimit(reply)) {
        mErrorText = QStringLiteral("the answer exceeds %1 bytes").arg(kAnswerLimit);
    } else if (reply->error() != QNetworkReply::NoError && status == 0) {
        mErrorText = reply->errorString();
    } else if (status != 200) {
        // The service explains a refusal in its body; a short excerpt is enough for the log.
        mErrorText = QStringLiteral("HTTP %1: %2").arg(status).arg(QString::fromUtf8(body.left(300)));
    } else {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (document.isObject()) {
            mResult = document.object();
            mFailed = false;
        } else if (body.trimmed() == "null" || body.trimmed().isEmpty()) {
            mFailed = false; // the append call answers nothing
        } else {
            mErrorText = QStringLiteral("unreadable answer: ") + error.errorString();
        }
    }
    // Emitted for success and failure alike, after the result fields are set, so a receiver can
    // read them at once.
    emit finished();
}

CqvDropboxClient::CqvDropboxClient(QObject* parent) : QObject(parent), mNetwork(new QNetworkAccessManager(this)) { }

// The page shows the user a code after consent, which tokenFromCode then exchanges for a token.
QUrl CqvDropboxClient::authorizeUrl(const QString& appKey)
{
    QUrl url(settingOr("dropboxWebSite", "https://www.dropbox.com") + QStringLiteral("/oauth2/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), appKey);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    url.setQuery(query);
    return url;
}

QByteArray CqvDropboxClient::apiArgHeader(const QJsonObject& argument)
{
    const QString json = QString::fromUtf8(QJsonDocument(argument).toJson(QJsonDocument::Compact));
    QByteArray ascii;
    ascii.reserve(json.size());
    for (const QChar c : json) {
        if (c.unicode() < 0x80)
            ascii += char(c.unicode());
        else
            ascii += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return ascii;
}

// The token request goes without authorisation, since it is the one that obtains the token.
CqvDropboxTask* CqvDropboxClient::rpc(
    CqvDropboxTask::EqvKind kind, const QString& path, const QByteArray& body, const QByteArray& contentType, bool authorised)
{
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", contentType}};
    if (authorised) headers.append({"Authorization", "Bearer " + mAccessToken.toUtf8()});
    QNetworkReply* reply = NqvServiceRequest::postData(mNetwork, QUrl(apiHost() + path), headers, body, kAnswerLimit, kCaller);
    return reply ? new CqvDropboxTask(kind, reply, this) : nullptr;
}

// The body is taken up by the raw file data, so the JSON argument goes into the Dropbox-API-Arg
// header.
CqvDropboxTask* CqvDropboxClient::content(
    CqvDropboxTask::EqvKind kind, const QString& path, const QJsonObject& argument, const QByteArray& data)
{
    const QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/octet-stream"},
        {"Authorization", "Bearer " + mAccessToken.toUtf8()}, {"Dropbox-API-Arg", apiArgHeader(argument)}};
    QNetworkReply* reply
        = NqvServiceRequest::postData(mNetwork, QUrl(contentHost() + path), headers, data, kAnswerLimit, kCaller);
    if (!reply) return nullptr;
    // Progress is passed on by the client, not by the task, so the signal does not tell which of
    // several running uploads it belongs to.
    connect(reply, &QNetworkReply::uploadProgress, this, &CqvDropboxClient::uploadProgress);
    return new CqvDropboxTask(kind, reply, this);
}

CqvDropboxTask* CqvDropboxClient::tokenFromCode(const QString& appKey, const QString& appSecret, const QString& code)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("client_id"), appKey);
    form.addQueryItem(QStringLiteral("client_secret"), appSecret);
    return rpc(CqvDropboxTask::EqvKind::Token, QStringLiteral("/oauth2/token"),
        form.toString(QUrl::FullyEncoded).toUtf8(), "application/x-www-form-urlencoded", false);
}

CqvDropboxTask* CqvDropboxClient::currentAccount()
{
    // This call takes no argument, which the API expects as the JSON value null.
    return rpc(CqvDropboxTask::EqvKind::Account, QStringLiteral("/2/users/get_current_account"), "null",
        "application/json", true);
}

CqvDropboxTask* CqvDropboxClient::uploadSessionStart(bool close, const QByteArray& data)
{
    return content(CqvDropboxTask::EqvKind::SessionStart, QStringLiteral("/2/files/upload_session/start"),
        QJsonObject{{QStringLiteral("close"), close}}, data);
}

// The offset is the number of bytes sent before this piece: with pieces of 4000000 bytes the first
// append after a full start has 4000000, the next 8000000. The service refuses an offset that does
// not match what it has received.
CqvDropboxTask* CqvDropboxClient::uploadSessionAppend(const QString& sessionId, qint64 offset, const QByteArray& data)
{
    return content(CqvDropboxTask::EqvKind::SessionAppend, QStringLiteral("/2/files/upload_session/append_v2"),
        QJsonObject{{QStringLiteral("cursor"), cursor(sessionId, offset)}, {QStringLiteral("close"), false}}, data);
}

// The data may be the last piece of the file; the offset counts the bytes before it.
CqvDropboxTask* CqvDropboxClient::uploadSessionFinish(
    const QString& sessionId, qint64 offset, const QString& commitPath, const QByteArray& data)
{
    // If the path is taken, the service stores the file under a changed name and does not
    // overwrite the existing one.
    const QJsonObject commit{{QStringLiteral("path"), commitPath}, {QStringLiteral("mode"), QStringLiteral("add")},
        {QStringLiteral("autorename"), true}};
    return content(CqvDropboxTask::EqvKind::SessionFinish, QStringLiteral("/2/files/upload_session/finish"),
        QJsonObject{{QStringLiteral("cursor"), cursor(sessionId, offset)}, {QStringLiteral("commit"), commit}}, data);
}
