#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One element of a Flickr answer: its text and its attributes.
struct SqvFlickrTag
{
    QString text;
    QMap<QString, QString> attributes;
};

// A Flickr answer: the elements by tag name, each name's elements in the order of the answer.
// The OAuth steps answer with form fields, which come as tags of their names.
using SqvFlickrResponse = QMap<QString, QList<SqvFlickrTag>>;

// Code 0 for success, else the service's error code (or the HTTP status, or -1 without an
// answer) and its message.
struct SqvFlickrError
{
    int code = 0;
    QString message;
};

// A client of the Flickr interface: the OAuth 1.0a log-in (request token, the authorisation page,
// access token), the REST methods by name and the photo upload, every request signed with
// HMAC-SHA1 under the API key's shared secret and the account's token secret. Each call returns
// the number of its request, which requestFinished names again; 0 when the address is refused.
// The addresses are the application settings "flickrWebSite", "flickrApiHost" and
// "flickrUploadHost"; answers past 1 MiB fail.
class CqvFlickrClient : public QObject
{
    Q_OBJECT

public:
    CqvFlickrClient(const QString& apiKey, const QString& sharedSecret, QObject* parent = nullptr);

    // The program's API key and shared secret, settings of the program.
    void setConsumer(const QString& apiKey, const QString& sharedSecret)
    {
        mApiKey = apiKey;
        mSharedSecret = sharedSecret;
    }
    // The account's token and its secret; the secret signs, neither is logged.
    void setToken(const QString& token, const QString& tokenSecret);
    QString token() const { return mToken; }
    QString tokenSecret() const { return mTokenSecret; }
    QString apiKey() const { return mApiKey; }

    // Answers the tags "oauth_token" and "oauth_token_secret" of a temporary token.
    int requestToken(const QUrl& callback);
    // The page where the user allows the access; it returns to the callback with the verifier.
    QUrl authorizationUrl(const QString& requestToken, const QString& permission) const;
    // Trades the temporary token (set with setToken) and the verifier for the account's token:
    // tags "oauth_token", "oauth_token_secret", "user_nsid", "username", "fullname".
    int accessToken(const QString& verifier);
    // A REST method with its arguments.
    int get(const QString& method, const QMap<QString, QString>& arguments);
    // The file as a new photo; the answer's tag "photoid".
    int upload(const QString& path);

signals:
    void requestFinished(int reqId, SqvFlickrResponse data, SqvFlickrError err);
    void uploadProgress(int percent);

private:
    // The OAuth parameters with the signature for a request of these parameters.
    QMap<QString, QString> signedParameters(
        const QString& httpMethod, const QUrl& url, QMap<QString, QString> parameters) const;
    int track(QNetworkReply* reply, bool formAnswer);

    QNetworkAccessManager* mNetwork;
    QString mApiKey;
    QString mSharedSecret; // a secret of the program: never logged
    QString mToken;
    QString mTokenSecret;  // a secret of the user: never logged
    int mLastRequest = 0;
};

Q_DECLARE_METATYPE(SqvFlickrResponse)
Q_DECLARE_METATYPE(SqvFlickrError)
