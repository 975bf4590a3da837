#include "Online/qvServiceRequest.h"

#include "Base/qvLogFile.h"
#include "Base/qvVersion.h"
#include "Dialog/qvGuiHelpers.h"
#include "qvBuildInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QSysInfo>
#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

QSettings NqvServiceRequest::applicationSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

namespace {

using NqvServiceRequest::applicationSettings;

const char kLimitProperty[] = "qvServiceLimitExceeded";

bool isLoopbackHost(const QString& host)
{
    const QString h = host.toLower();
    return h == QLatin1String("127.0.0.1") || h == QLatin1String("::1") || h == QLatin1String("[::1]")
        || h == QLatin1String("localhost");
}

QStringList configuredDownloadHosts()
{
    const QVariant value = applicationSettings().value(QStringLiteral("updateDownloadHosts"));
    QStringList hosts;
    const QStringList raw = value.type() == QVariant::StringList
        ? value.toStringList()
        : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& host : raw)
        if (!host.trimmed().isEmpty()) hosts << host.trimmed().toLower();
    return hosts;
}

QNetworkRequest makeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(NqvServiceRequest::kTransferTimeout);
    // A redirect could lead past the address rule: the service never needs one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Stops the reply once it announces or brings more than `limit` bytes: an answer that its holder
// reads only at the end is stopped at the first arrival that puts more than the limit into the
// reply's buffer. An answer that came whole before the cap saw it still carries the mark, and
// every holder treats the mark as a failure (`failed`). The reply's own read-buffer limit is not
// used: with it, Qt 5.15 stops parsing an answer whose server has closed the connection, and the
// reply would wait for its 30 s time-out instead.
void capReply(QNetworkReply* reply, qint64 limit, const QString& caller)
{
    QPointer<QNetworkReply> guarded(reply);
    auto over = [guarded, limit, caller](qint64 bytes) {
        if (!guarded || bytes <= limit || guarded->property(kLimitProperty).toBool()) return;
        guarded->setProperty(kLimitProperty, true);
        qvDebug(QStringLiteral("%1: reply from <%2> exceeds %3 bytes, stopped")
                    .arg(caller, guarded->url().toString())
                    .arg(limit));
        guarded->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [guarded, over] {
        if (!guarded) return;
        const QVariant length = guarded->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) over(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
        [over](qint64 received, qint64 total) { over(qMax(received, total)); });
    // Qt reports progress at most every 100 ms, but every arrival as readyRead; the holder's own
    // readyRead, connected later, has not read it yet.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [guarded, over] {
        if (guarded) over(guarded->bytesAvailable());
    });
}

bool refuse(const QUrl& url, const QString& caller)
{
    if (NqvServiceRequest::isAllowedAddress(url)) return false;
    qvDebug(QStringLiteral("%1: refused address <%2>").arg(caller, url.toString()));
    return true;
}

} // namespace

namespace NqvServiceRequest {

QString baseUrl()
{
    return applicationSettings()
        .value(QStringLiteral("webServiceBaseUrl"), QStringLiteral("https://service.velmora.invalid/qv-service/"))
        .toString();
}

QUrl serviceUrl(const QLocale& locale, const QString& actionAndQuery)
{
    return QUrl(baseUrl() + getLanguageCode(locale) + QStringLiteral(".html?action=") + actionAndQuery);
}

bool isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool isAllowedDownload(const QUrl& url)
{
    if (!isAllowedAddress(url)) return false;
    const QString host = url.host().toLower();
    return host == QUrl(baseUrl()).host().toLower() || configuredDownloadHosts().contains(host);
}

QNetworkReply* get(QNetworkAccessManager* manager, const QUrl& url, qint64 limit, const QString& caller)
{
    if (!manager || refuse(url, caller)) return nullptr;
    QNetworkReply* reply = manager->get(makeRequest(url));
    capReply(reply, limit, caller);
    return reply;
}

QNetworkReply* post(
    QNetworkAccessManager* manager, const QUrl& url, QHttpMultiPart* form, qint64 limit, const QString& caller)
{
    if (!manager || refuse(url, caller)) {
        delete form;
        return nullptr;
    }
    QNetworkReply* reply = manager->post(makeRequest(url), form);
    form->setParent(reply);
    capReply(reply, limit, caller);
    return reply;
}

QNetworkReply* postData(QNetworkAccessManager* manager, const QUrl& url,
    const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body, qint64 limit, const QString& caller)
{
    if (!manager || refuse(url, caller)) return nullptr;
    QNetworkRequest request = makeRequest(url);
    for (const auto& header : headers) request.setRawHeader(header.first, header.second);
    QNetworkReply* reply = manager->post(request, body);
    capReply(reply, limit, caller);
    return reply;
}

bool exceededLimit(const QNetworkReply* reply)
{
    return reply && reply->property(kLimitProperty).toBool();
}

bool failed(const QNetworkReply* reply)
{
    return !reply || reply->error() != QNetworkReply::NoError || exceededLimit(reply);
}

QString failureText(const QNetworkReply* reply)
{
    if (!reply) return QStringLiteral("no reply");
    return exceededLimit(reply) ? QStringLiteral("the answer exceeds its limit") : reply->errorString();
}

} // namespace NqvServiceRequest

QString versionQueryText()
{
    const SqvVersionNumber v = getProgramVersion();
    return QStringLiteral("&version=%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.patch).arg(v.build);
}

QString clientInfoQuery(int productId)
{
    const QString os = QString::fromLatin1(
        QUrl::toPercentEncoding(QSysInfo::productType() + QSysInfo::productVersion() + QStringLiteral("_64")));
    QString query = versionQueryText() + QStringLiteral("&os=") + os;
    if (productId != 0) query += QStringLiteral("&productid=") + QString::number(productId);
    return query + QStringLiteral("&hash=") + QString::fromLatin1(QV_BUILD_STAMP);
}
