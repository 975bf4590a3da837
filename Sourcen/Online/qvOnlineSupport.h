#pragma once

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QSslError;
class QTemporaryFile;

// The support request: the user's e-mail address (twice), an optional ticket number and a
// description go to the web service ("action=getsupport") as a multipart form together with a
// zip of the preference and log files. Opened by the welcome window and the scanning window.
class CqvOnlineSupport : public QDialog
{
    Q_OBJECT

public:
    // clientQuery begins with "&" and is appended unchanged to the request address.
    CqvOnlineSupport(const QString& clientQuery, const QLocale& locale, QWidget* parent = nullptr);
    ~CqvOnlineSupport() override;

    static bool isValidEmailAddress(const QString& text);
    // Empty is valid: the ticket number is optional.
    static bool isValidTicketNumber(const QString& text);

    // Writes the support archive into the open device: "Preferences/" with the *.xml and *.xml.bak
    // files of the preferences folder, "LogFiles/" with the previous logs and the current one.
    // Only regular files, never through a link; the web exports' settings files, which hold the
    // user's access tokens, stay out, and the copies of the preference files leave out every
    // element named for a password, passcode, secret or token. The entry names go to `names`.
    // False without a preferences folder or when the archive cannot be written.
    static bool createSupportArchive(QIODevice* archive, QStringList* names);

    // The archive of the request in flight; null when none runs.
    QString pendingArchivePath() const;

public slots:
    void postSupportRequest();
    void slotNetworkRequestFinished(QNetworkReply* reply);
    void slotSSLErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors);
    void slotTicketNumberChanged(const QString& text);
    void slotEMailAddressChanged(const QString& text);
    void slotConfirmEMailAddressChanged(const QString& text);

private:
    struct SqvForm;
    void warn(const QString& text);
    void requestEnded();

    QString m_clientQuery;
    QLocale m_locale;
    SqvForm* m_ui = nullptr;
    QPointer<QTemporaryFile> m_archive; // owned by the request's form while it runs
};
