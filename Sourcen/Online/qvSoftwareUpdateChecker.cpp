#include "Online/qvSoftwareUpdateChecker.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Dialog/qvDisclaimer.h"
#include "Online/qvServiceRequest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTextCodec>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>

namespace {

const QString kError = QStringLiteral("Error");
const QString kTrue = QStringLiteral("TRUE");
const QString kLastTryKey = QStringLiteral("lastAutoUpdateTry");
const QString kIntervalKey = QStringLiteral("autoupdateInterval");
constexpr qint64 kMsPerDay = qint64(24) * 60 * 60 * 1000;

QSettings currentStore()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

} // namespace

CqvSoftwareUpdateChecker::CqvSoftwareUpdateChecker(
    const QString& clientQuery, const QLocale& locale, int productId, QObject* parent)
    : QObject(parent),
      m_agreement(new CqvDisclaimer(this)),
      m_locale(locale),
      m_productId(productId),
      m_clientQuery(clientQuery),
      m_manager(new QNetworkAccessManager(this)),
      m_now([] { return QDateTime::currentDateTime(); })
{
    readScheduleSettings();
    connect(m_manager, &QNetworkAccessManager::finished, this, &CqvSoftwareUpdateChecker::slotNetworkRequestFinished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &CqvSoftwareUpdateChecker::slotHandleSSLErrors);
}

void CqvSoftwareUpdateChecker::send(const QString& actionAndQuery, int kind)
{
    const QUrl address = NqvServiceRequest::serviceUrl(m_locale, actionAndQuery);
    if (kind == 0)
        qvDebug(QStringLiteral("Sending http request <%1>").arg(address.toString()));
    else
        qvDebug(QStringLiteral("Upgrade url: ") + address.toString());
    m_requestKind = kind;
    if (!NqvServiceRequest::get(m_manager, address, NqvServiceRequest::kAnswerLimit,
            QStringLiteral("CqvSoftwareUpdateChecker::send")))
        failed(tr("the address %1 is not allowed").arg(address.toString()));
}

void CqvSoftwareUpdateChecker::requestVersionCheck()
{
    send(QStringLiteral("checkversion") + versionQueryText(), 0);
}

void CqvSoftwareUpdateChecker::requestUpdateInfo()
{
    // The member keeps the try that the schedule was read with until the next start.
    QSettings store = currentStore();
    store.setValue(kLastTryKey, QDateTime::currentMSecsSinceEpoch());
    NqvSaveFile::syncSettings(store);
    send(QStringLiteral("getupdate") + m_clientQuery + QStringLiteral("&productid=")
            + QString::number(static_cast<unsigned>(m_productId)),
        1);
}

void CqvSoftwareUpdateChecker::startAutomaticCheck()
{
    if (isCheckDue()) {
        requestVersionCheck();
        return;
    }
    logCheckNotDue();
    emit signalGotHTTPAnswer();
}

bool CqvSoftwareUpdateChecker::ensureUpdateAgreement()
{
    if (!m_agreement->isAgreed()) m_agreement->askIfNeeded();
    return m_agreement->isAgreed();
}

bool CqvSoftwareUpdateChecker::isFutureAgreementGiven() const
{
    return m_agreement->isFutureAgreed();
}

void CqvSoftwareUpdateChecker::setAutoUpdateInterval(int index)
{
    if (static_cast<unsigned>(index) > 3u || index == m_autoUpdateInterval) return;
    m_autoUpdateInterval = index;
    QSettings store = currentStore();
    store.setValue(kIntervalKey, index);
    NqvSaveFile::syncSettings(store);
}

int CqvSoftwareUpdateChecker::intervalDays(int index)
{
    switch (index) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 30;
    default: return 7;
    }
}

bool CqvSoftwareUpdateChecker::isCheckDue() const
{
    if (m_lastAutoUpdateTry < 1) return true;
    // Calendar days: a daily check tried at 23:59 is due again a few minutes later, after midnight.
    return QDateTime::fromMSecsSinceEpoch(m_lastAutoUpdateTry).daysTo(m_now())
        >= intervalDays(m_autoUpdateInterval);
}

void CqvSoftwareUpdateChecker::logCheckNotDue() const
{
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(m_lastAutoUpdateTry);
    const QDateTime next =
        QDateTime::fromMSecsSinceEpoch(m_lastAutoUpdateTry + intervalDays(m_autoUpdateInterval) * kMsPerDay);
    qvDebug(QStringLiteral("Not searching for automatic update now. Last update was searched at ") + last.toString()
        + QStringLiteral(". If the user does not search manually in the meantime, the next search will be done in ")
        + QString::number(m_now().daysTo(next)) + QStringLiteral(" day(s)."));
}

void CqvSoftwareUpdateChecker::readScheduleSettings()
{
    QSettings current = currentStore();
    QSettings earlier(QCoreApplication::organizationName(), QStringLiteral("Velmora8"));
    const bool migrate = !current.contains(kIntervalKey) && earlier.contains(kIntervalKey);
    QSettings& source = migrate ? earlier : current;
    const QString lastTry = source.value(kLastTryKey).toString();
    if (!lastTry.isEmpty()) m_lastAutoUpdateTry = lastTry.toLongLong();
    m_autoUpdateInterval = source.value(kIntervalKey, 3).toString().toInt();
    if (migrate) {
        current.setValue(kLastTryKey, m_lastAutoUpdateTry);
        current.setValue(kIntervalKey, m_autoUpdateInterval);
        NqvSaveFile::syncSettings(current);
    }
}

void CqvSoftwareUpdateChecker::failed(const QString& reason)
{
    m_updateAvailable = false;
    m_updateInfoParsed = false;
    // The automatic check does not listen: it simply ends. The update dialog says it.
    emit signalRequestFailed(reason);
}

void CqvSoftwareUpdateChecker::slotNetworkRequestFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (NqvServiceRequest::failed(reply)) {
        // An answer past its cap may have come whole before the cap stopped it: it is not read.
        qvDebug(QStringLiteral("%1: Network reply error %2: %3")
                    .arg(QString::fromLatin1(Q_FUNC_INFO))
                    .arg(int(reply->error()))
                    .arg(NqvServiceRequest::failureText(reply)));
        // A silent server ends in the request's time-out, which the network calls a cancel.
        const bool timedOut
            = reply->error() == QNetworkReply::OperationCanceledError && !NqvServiceRequest::exceededLimit(reply);
        failed(timedOut ? tr("no answer within %1 seconds").arg(NqvServiceRequest::kTransferTimeout / 1000)
                        : NqvServiceRequest::failureText(reply));
        return;
    }
    m_replyText = QTextCodec::codecForName("utf8")->toUnicode(reply->readAll());
    // No event loop runs here: a holder that deletes the checker on some event would pull it
    // away under this handler.
    const int kind = m_requestKind;
    bool answered = false;
    if (kind == 1) {
        parseReply();
        answered = true;
    } else {
        handleVersionAnswer();
    }
    logServerParameters(kind);
    if (answered) emit signalGotHTTPAnswer();
}

void CqvSoftwareUpdateChecker::slotHandleSSLErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    // Not ignored: the reply fails and ends in the network-error path.
    for (const QSslError& error : errors) qvDebug(QStringLiteral("Update ssl error: %1").arg(error.errorString()));
}

void CqvSoftwareUpdateChecker::handleVersionAnswer()
{
    m_versionCheckValue = tagValue(QStringLiteral("update"));
    if (m_versionCheckValue == kTrue) {
        if (ensureUpdateAgreement()) requestUpdateInfo();
        return;
    }
    emit signalNoUpdateAvailable();
}

void CqvSoftwareUpdateChecker::parseUpdateInfo(const QString& replyText)
{
    m_replyText = replyText;
    parseReply();
}

void CqvSoftwareUpdateChecker::parseReply()
{
    m_changelogUrl = tagValue(QStringLiteral("changelog"));
    m_updateValue = tagValue(QStringLiteral("update"));
    m_updateMultiValue = tagValue(QStringLiteral("updatemulti"));
    m_hint = tagValue(QStringLiteral("hint"));
    m_urls = tagList(QStringLiteral("url"), true);
    m_sizes = tagList(QStringLiteral("size"), true);
    m_dates = tagList(QStringLiteral("date"), true);
    m_versions = tagList(QStringLiteral("version"), true);
    m_params = tagList(QStringLiteral("param"), false);
    m_sha256s = tagList(QStringLiteral("sha256"), true);
    m_signatures = tagList(QStringLiteral("signature"), true);
    m_updateInfoParsed = true;
    m_updateAvailable = m_updateValue == kTrue || m_updateMultiValue == kTrue;
}

QString CqvSoftwareUpdateChecker::tagValue(const QString& name) const
{
    if (m_replyText.size() < 2) return kError;
    const QString open = QStringLiteral("<%1>").arg(name);
    const QString close = QStringLiteral("</%1>").arg(name);
    int at = m_replyText.indexOf(open, 0, Qt::CaseSensitive);
    while (at >= 0) {
        const int start = at + open.size();
        const int end = m_replyText.indexOf(close, start, Qt::CaseSensitive);
        if (end > start) return m_replyText.mid(start, end - start);
        at = m_replyText.indexOf(open, start, Qt::CaseSensitive);
    }
    return kError;
}

QStringList CqvSoftwareUpdateChecker::tagList(const QString& base, bool fallback) const
{
    QStringList list;
    const QString value = tagValue(base + QStringLiteral("multi"));
    if (value != kError) list = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (list.isEmpty() && fallback) list << tagValue(base);
    return list;
}

void CqvSoftwareUpdateChecker::logServerParameters(int kind) const
{
    const QString separator(73, QLatin1Char('-'));
    qvDebug(separator);
    if (kind == 1) {
        qvDebug("*** Automatic update check: parameters from the QMR-server ***");
        qvDebug(QStringLiteral("version: ") + firstVersion());
        qvDebug(QStringLiteral("download size: ") + size(0));
        qvDebug(QStringLiteral("date: ") + firstDate());
        qvDebug(QStringLiteral("changelog url: ") + m_changelogUrl);
        qvDebug(QStringLiteral("update valid: ") + m_updateValue);
        qvDebug(QStringLiteral("multi update valid: ") + m_updateMultiValue);
        qvDebug("files for download:");
        for (const QString& address : m_urls) qvDebug(QStringLiteral("url: ") + address);
    } else {
        qvDebug("*** Current version check parameters from the QMR-server ***");
        qvDebug(QStringLiteral("newer version valid: ") + m_versionCheckValue);
    }
    qvDebug(separator);
}
