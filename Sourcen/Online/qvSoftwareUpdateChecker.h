#pragma once

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

class CqvDisclaimer;

// The automatic software-update check of the welcome window. This program asks no update
// service: when the window is shown the checker answers at once that no update is available.
class CqvSoftwareUpdateChecker : public QObject
{
    Q_OBJECT

public:
    CqvSoftwareUpdateChecker(
        const QString& requestParameters, const QLocale& locale, int deviceIdentifier, QObject* parent = nullptr);

    // Emits signalGotHTTPAnswer() from the event loop, as an answer would arrive.
    void windowShown();
    bool isUpdateAvailable() const { return false; }
    // Asks the user for the consent to the data transfer when it is not held yet; whether it is
    // held now.
    bool ensureUpdateAgreement();
    // The user agreed to the data transfer for future updates too.
    bool isFutureAgreementGiven() const;

signals:
    void signalGotHTTPAnswer();

private:
    CqvDisclaimer* m_agreement = nullptr; // child
    QString m_requestParameters;
    QLocale m_locale;
    int m_deviceIdentifier = 0;
};
