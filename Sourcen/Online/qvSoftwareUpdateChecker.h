#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class CqvDisclaimer;
class QNetworkAccessManager;
class QNetworkReply;
class QSslError;

// Asks the maker's web service whether a newer version exists ("action=checkversion") and, when
// one does and the user agreed to the data transfer, fetches the update description
// ("action=getupdate"): installer addresses, sizes, dates, versions, parameters, hashes and
// signatures, a hint and the release-notes address. Used by the welcome window's automatic check
// and by the update dialog. GUI thread only; answers arrive through the event loop.
class CqvSoftwareUpdateChecker : public QObject
{
    Q_OBJECT

public:
    // clientQuery (begins with "&") is appended unchanged to the update-description request.
    CqvSoftwareUpdateChecker(
        const QString& clientQuery, const QLocale& locale, int productId, QObject* parent = nullptr);

    void requestVersionCheck();
    // Sends the version check when the schedule says it is due; otherwise logs why not and
    // emits signalGotHTTPAnswer() at once.
    void startAutomaticCheck();
    // The welcome window's name for the automatic check.
    void windowShown() { startAutomaticCheck(); }

    // Asks the user for the consent to the data transfer when it is not held yet; whether it is
    // held now.
    bool ensureUpdateAgreement();
    // The user agreed to the data transfer for future updates too.
    bool isFutureAgreementGiven() const;

    Q_INVOKABLE bool isUpdateAvailable() const { return m_updateAvailable; }
    bool isUpdateInfoParsed() const { return m_updateInfoParsed; }

    // Index 0 "on each start", 1 daily, 2 weekly, 3 monthly (setting "autoupdateInterval").
    int autoUpdateInterval() const { return m_autoUpdateInterval; }
    // Ignores indexes outside 0..3 and an unchanged one; otherwise stores and writes it.
    void setAutoUpdateInterval(int index);
    // Days between automatic checks for an interval index.
    static int intervalDays(int index);
    bool isCheckDue() const;
    // The clock of the schedule; tests set their own.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    QString changelogUrl() const { return m_changelogUrl; }
    QString hint() const { return m_hint; }
    QString firstDate() const { return m_dates.value(0); }
    QString firstVersion() const { return m_versions.value(0); }
    QString url(int i) const { return m_urls.value(i); }
    QString size(int i) const { return m_sizes.value(i); }
    QStringList urls() const { return m_urls; }
    QStringList params() const { return m_params; }
    // Per installer: the SHA-256 of the file in hex and the Base64 Ed25519 signature over it
    // ("Error" where the description names none).
    QStringList sha256s() const { return m_sha256s; }
    QStringList signatures() const { return m_signatures; }
    int urlCount() const { return m_urls.size(); }

    // The value between "<name>" and "</name>" in the last reply: the first non-empty one, else
    // "Error" (also for a reply under 2 characters).
    QString tagValue(const QString& name) const;
    // Parses a reply text as an update description, as a received one would be.
    void parseUpdateInfo(const QString& replyText);

signals:
    // An update description was received and parsed, or the automatic check was not due.
    void signalGotHTTPAnswer();
    // The version check said that no newer version exists.
    void signalNoUpdateAvailable();
    // A request got no answer (the server could not be reached, refused it or stayed silent
    // past the time-out, or its address was refused); `reason` says why, in the network's words.
    void signalRequestFailed(const QString& reason);

public slots:
    void slotNetworkRequestFinished(QNetworkReply* reply);
    void slotHandleSSLErrors(QNetworkReply* qnr, const QList<QSslError>& errors);

private:
    void requestUpdateInfo();
    void send(const QString& actionAndQuery, int kind);
    void handleVersionAnswer();
    void parseReply();
    // List form "<base>multi" split at ","; with fallback the single "<base>" when that is empty.
    QStringList tagList(const QString& base, bool fallback) const;
    void readScheduleSettings();
    void logCheckNotDue() const;
    void logServerParameters(int kind) const;
    // Clears the answer's flags and tells a waiting holder why.
    void failed(const QString& reason);

    int m_requestKind = 0; // 0 version check, 1 update description
    CqvDisclaimer* m_agreement = nullptr; // child
    QLocale m_locale;
    int m_productId = 0;
    bool m_updateAvailable = false;
    bool m_updateInfoParsed = false;
    QString m_versionCheckValue;
    QString m_updateValue;
    QString m_updateMultiValue;
    QString m_clientQuery;
    QString m_changelogUrl;
    QString m_replyText;
    QString m_hint;
    QStringList m_urls;
    QStringList m_sizes;
    QStringList m_dates;
    QStringList m_versions;
    QStringList m_params;
    QStringList m_sha256s;
    QStringList m_signatures;
    QNetworkAccessManager* m_manager = nullptr; // child
    qint64 m_lastAutoUpdateTry = 0; // ms since the epoch, 0 never
    int m_autoUpdateInterval = 3;
    std::function<QDateTime()> m_now;
};
