#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

class QHttpMultiPart;
class QLocale;
class QNetworkAccessManager;
class QNetworkReply;

// Every call of the maker's web service goes through here: the update check, the release notes,
// the installer downloads and the support request. The server's answers name further addresses
// (installers, notes, links), so nothing is fetched that this rule has not passed: https only,
// or plain http to the loopback host where the tests run their fake service. Replies never ignore
// TLS errors, a silent connection ends after 30 s and a reply stops once it passes its byte cap.
namespace NqvServiceRequest {

// Caps on what one reply may bring: a service answer, a release-notes page, an installer.
inline constexpr qint64 kAnswerLimit = 64 * 1024;
inline constexpr qint64 kNotesLimit = 1024 * 1024;
inline constexpr qint64 kInstallerLimit = qint64(4) * 1024 * 1024 * 1024;
// Milliseconds without a byte in either direction before a request fails.
inline constexpr int kTransferTimeout = 30000;

// The program's settings (organisation and application name), where the online services'
// addresses and keys are configured.
QSettings applicationSettings();

// The application setting "webServiceBaseUrl"; until the real service is configured it points
// to a host on the reserved ".invalid" domain, so that nothing leaves the machine by accident.
QString baseUrl();
// Base, the locale's language code, ".html?action=" and the action with its query keys.
QUrl serviceUrl(const QLocale& locale, const QString& actionAndQuery);

// https, or http to 127.0.0.1, ::1 or localhost.
bool isAllowedAddress(const QUrl& url);
// An allowed address on the base address's host or on one of the hosts of the setting
// "updateDownloadHosts" (a list or one comma-separated text).
bool isAllowedDownload(const QUrl& url);

// GET through the manager. A refused address is logged under `caller` and not fetched: the
// result is null. The reply aborts itself (error OperationCanceledError, logged) once more than
// `limit` bytes are announced or received.
QNetworkReply* get(QNetworkAccessManager* manager, const QUrl& url, qint64 limit, const QString& caller);
// POST of a multipart form, which becomes a child of the reply (or is deleted when refused).
QNetworkReply* post(QNetworkAccessManager* manager, const QUrl& url, QHttpMultiPart* form, qint64 limit,
    const QString& caller);

// POST of `body` with the given headers (name, value), under the same rules as the form above.
QNetworkReply* postData(QNetworkAccessManager* manager, const QUrl& url,
    const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body, qint64 limit, const QString& caller);

// The reply passed its byte cap. A fast answer can be complete before the cap stops it: its
// reply then ends without an error, but with this mark.
bool exceededLimit(const QNetworkReply* reply);
// The reply failed: a network error or the byte cap passed. What every finished handler asks.
bool failed(const QNetworkReply* reply);
// Why a failed reply failed, for the log.
QString failureText(const QNetworkReply* reply);

} // namespace NqvServiceRequest

// "&version=" and the four numbers of the program version joined by ".".
QString versionQueryText();
// The client information sent with update and support requests: the version query, "&os=" with
// the system's product type and version and "_64", "&productid=" with the identifier when it is
// not 0, and "&hash=" with the build identifier.
QString clientInfoQuery(int productId);
