/*
 * Signs requests to Flickr with OAuth 1.0a, posts them and turns each answer into one
 * requestFinished signal. A log-in goes requestToken, authorizationUrl in the browser, then
 * accessToken with the verifier; the client does not adopt tokens from the answers, so the caller
 * passes each pair to setToken before the next step. get and upload then sign with the pair set
 * last. Every request ends in track, whose returned id matches a call to its signal; 0 means that
 * nothing was sent and no signal will follow.
 */
#include "Online/qvFlickrClient.h"

#include "Online/qvServiceRequest.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUrlQuery>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetworkAuth/QOAuth1Signature>

namespace {
constexpr qint64 kAnswerLimit = 1024 * 1024;
const QString kCaller = QStringLiteral("CqvFlickrClient");

// Trailing slashes are cut because callers append a path that starts with one. A doubled slash
// would change the address, and the address is part of what gets signed.
QString host(const char* key, const char* fallback)
{
    QString value = NqvServiceRequest::applicationSettings().value(QLatin1String(key), QLatin1String(fallback)).toString();
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    return value;
}

QString oauthUrl(const char* step)
{
    return host("flickrWebSite", "https://www.flickr.com") + QStringLiteral("/services/oauth/") + QLatin1String(step);
}

// Percent-encoding writes a space as %20 and not as a plus sign, and escapes & and = inside
// values, so the service decodes exactly the values that were signed. The title "a & b" becomes
// title=a%20%26%20b.
QByteArray formBody(const QMap<QString, QString>& parameters)
{
    QByteArray body;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

// The REST answer: every element with its text and attributes; a failed one gives its error.
void readXmlAnswer(const QByteArray& body, SqvFlickrResponse& data, SqvFlickrError& err)
{
    QXmlStreamReader xml(body);
    // The elements still open, innermost last. Text goes to the innermost one, and an element is
    // filed in data when it ends, so children are filed before their parent and elements of the
    // same name keep their order in a list.
    QList<QPair<QString, SqvFlickrTag>> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            SqvFlickrTag tag;
            for (const QXmlStreamAttribute& a : xml.attributes()) tag.attributes.insert(a.name().toString(), a.value().toString());
            // A provisional code: an err element inside normally replaces it with the service's
            // own code and message. If none follows, the general message at the end is used.
            if (xml.name() == QLatin1String("rsp") && tag.attributes.value(QStringLiteral("stat")) == QLatin1String("fail"))
                err.code = -1;
            if (xml.name() == QLatin1String("err")) {
                err.code = tag.attributes.value(QStringLiteral("code")).toInt();
                err.message = tag.attributes.value(QStringLiteral("msg"));
            }
            open.append({xml.name().toString(), tag});
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) open.last().second.text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty()) {
                auto element = open.takeLast();
                // Drops the line breaks and indentation that collect around child elements.
                element.second.text = element.second.text.trimmed();
                data[element.first].append(element.second);
            }
            break;
        default: break;
        }
    }
    // Broken XML outweighs whatever error was read before it. Elements completed up to that point
    // remain in data, so a receiver has to look at the error first.
    if (xml.hasError()) {
        err.code = -1;
        err.message = QStringLiteral("unreadable answer: ") + xml.errorString();
    } else if (err.code == -1 && err.message.isEmpty()) {
        err.message = QStringLiteral("the service refused the request");
    }
}
} // namespace

CqvFlickrClient::CqvFlickrClient(const QString& apiKey, const QString& sharedSecret, QObject* parent)
    : QObject(parent)
    , mNetwork(new QNetworkAccessManager(this))
    , mApiKey(apiKey)
    , mSharedSecret(sharedSecret)
{
    // Registered so that the arguments of requestFinished can also travel through queued
    // connections.
    qRegisterMetaType<SqvFlickrResponse>();
    qRegisterMetaType<SqvFlickrError>();
}

// Affects requests signed from now on; those already sent keep their signature. accessToken needs
// the request token's pair here, get and upload the access token's.
void CqvFlickrClient::setToken(const QString& token, const QString& tokenSecret)
{
    mToken = token;
    mTokenSecret = tokenSecret;
}

// Works on its own copy of the parameters and returns it with the OAuth fields and the signature
// added. The caller must send exactly this set to exactly this address: one value changed
// afterwards and the signature no longer matches.
QMap<QString, QString> CqvFlickrClient::signedParameters(
    const QString& httpMethod, const QUrl& url, QMap<QString, QString> parameters) const
{
    parameters.insert(QStringLiteral("oauth_consumer_key"), mApiKey);
    // A fresh random value for each request, since the service may refuse a repeated nonce as a
    // replay.
    parameters.insert(QStringLiteral("oauth_nonce"), QString::number(QRandomGenerator::system()->generate64(), 36));
    parameters.insert(QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1"));
    parameters.insert(QStringLiteral("oauth_timestamp"), QString::number(QDateTime::currentSecsSinceEpoch()));
    parameters.insert(QStringLiteral("oauth_version"), QStringLiteral("1.0"));
    // Left out while no token is held, which is the case for the request-token step.
    if (!mToken.isEmpty()) parameters.insert(QStringLiteral("oauth_token"), mToken);
    QMultiMap<QString, QVariant> signing;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) signing.insert(it.key(), it.value());
    // The key is made from both secrets; with no token yet, the token's half is empty. Any method
    // text other than "GET" is signed as a POST.
    QOAuth1Signature signature(url, mSharedSecret, mTokenSecret,
        httpMethod == QLatin1String("GET") ? QOAuth1Signature::HttpRequestMethod::Get
                                           : QOAuth1Signature::HttpRequestMethod::Post,
        signing);
    // Added after signing, because the signature cannot be part of the text it covers.
    parameters.insert(QStringLiteral("oauth_signature"), QString::fromLatin1(signature.hmacSha1().toBase64()));
    return parameters;
}

// Returns the id at once and reports later. In the error, -1 stands for an answer that is too
// long, missing or unreadable, an HTTP status for a refusal at that level, and otherwise the code
// is the service's own.
int CqvFlickrClient::track(QNetworkReply* reply, bool formAnswer)
{
    if (!reply) return 0;
    const int id = ++mLastRequest;
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, formAnswer] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        SqvFlickrResponse data;
        SqvFlickrError err;
        // Tested first, so the receiver learns about the size limit and not about some consequence
        // of it.
        if (NqvServiceRequest::exceededLimit(reply)) {
            err = {-1, QStringLiteral("the answer exceeds %1 bytes").arg(kAnswerLimit)};
        } else if (status == 0) {
            err = {-1, reply->errorString()};
        } else if (status != 200) {
            err = {status, QString::fromUtf8(body.left(300))};
        } else if (formAnswer) {
            // The token steps answer as a form, not as XML: oauth_token=a&oauth_token_secret=b
            // gives two entries with the texts "a" and "b" and no attributes.
            const QUrlQuery fields(QString::fromUtf8(body));
            for (const auto& item : fields.queryItems(QUrl::FullyDecoded)) data[item.first].append({item.second, {}});
        } else {
            readXmlAnswer(body, data, err);
        }
        emit requestFinished(id, data, err);
    });
    return id;
}

int CqvFlickrClient::requestToken(const QUrl& callback)
{
    // This step is signed without a token, so the old pair has to go first. It is gone even if the
    // request then fails.
    mToken.clear();
    mTokenSecret.clear();
    const QUrl url(oauthUrl("request_token"));
    const QMap<QString, QString> parameters
        = signedParameters(QStringLiteral("POST"), url, {{QStringLiteral("oauth_callback"), callback.toString()}});
    return track(NqvServiceRequest::postData(mNetwork, url,
                     {{"Content-Type", "application/x-www-form-urlencoded"}}, formBody(parameters), kAnswerLimit, kCaller),
        true);
}

QUrl CqvFlickrClient::authorizationUrl(const QString& requestToken, const QString& permission) const
{
    QUrl url(oauthUrl("authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("oauth_token"), requestToken);
    query.addQueryItem(QStringLiteral("perms"), permission);
    url.setQuery(query);
    return url;
}

// Requires the request token and its secret in setToken beforehand, as both enter the signature.
// The new pair comes with requestFinished.
int CqvFlickrClient::accessToken(const QString& verifier)
{
    const QUrl url(oauthUrl("access_token"));
    const QMap<QString, QString> parameters
        = signedParameters(QStringLiteral("POST"), url, {{QStringLiteral("oauth_verifier"), verifier}});
    return track(NqvServiceRequest::postData(mNetwork, url,
                     {{"Content-Type", "application/x-www-form-urlencoded"}}, formBody(parameters), kAnswerLimit, kCaller),
        true);
}

int CqvFlickrClient::get(const QString& method, const QMap<QString, QString>& arguments)
{
    const QUrl url(host("flickrApiHost", "https://api.flickr.com") + QStringLiteral("/services/rest"));
    QMap<QString, QString> parameters = arguments;
    // Inserted after the arguments, so it replaces an entry of the same name. An argument that
    // asks for an answer format other than XML would end as an unreadable answer.
    parameters.insert(QStringLiteral("method"), method);
    // Write methods must be posted; one form for all keeps the signing in one place.
    return track(NqvServiceRequest::postData(mNetwork, url, {{"Content-Type", "application/x-www-form-urlencoded"}},
                     formBody(signedParameters(QStringLiteral("POST"), url, parameters)), kAnswerLimit, kCaller),
        false);
}

int CqvFlickrClient::upload(const QString& path)
{
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return 0;
    }
    const QUrl url(host("flickrUploadHost", "https://up.flickr.com") + QStringLiteral("/services/upload/"));
    // The photo itself is not signed: only the form's other fields are.
    const QMap<QString, QString> parameters = signedParameters(QStringLiteral("POST"), url, {});
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(it.value().toUtf8());
        form->append(part);
    }
    QHttpPart photo;
    // A quote in the file name would end the quoted header value early, so each becomes an
    // underscore.
    const QString name = QFileInfo(path).fileName().replace(QLatin1Char('"'), QLatin1Char('_'));
    photo.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"photo\"; filename=\"%1\"").arg(name));
    photo.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // The photo is read from the file while it is being sent, not loaded beforehand. The file must
    // therefore live as long as the form, which is why the form becomes its parent.
    photo.setBodyDevice(file);
    file->setParent(form);
    form->append(photo);
    QNetworkReply* reply = NqvServiceRequest::post(mNetwork, url, form, kAnswerLimit, kCaller);
    if (reply)
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            // Skips an unknown or zero total. The percentage covers the whole form and is rounded
            // down: 500 of 1600 bytes gives 31.
            if (total > 0) emit uploadProgress(int(sent * 100 / total));
        });
    return track(reply, false);
}
