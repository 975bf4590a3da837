#include "Online/qvSoftwareUpdateChecker.h"

#include "Dialog/qvDisclaimer.h"

#include <QtCore/QMetaObject>

CqvSoftwareUpdateChecker::CqvSoftwareUpdateChecker(
    const QString& requestParameters, const QLocale& locale, int deviceIdentifier, QObject* parent)
    : QObject(parent),
      m_agreement(new CqvDisclaimer(this)),
      m_requestParameters(requestParameters),
      m_locale(locale),
      m_deviceIdentifier(deviceIdentifier)
{ }

void CqvSoftwareUpdateChecker::windowShown()
{
    QMetaObject::invokeMethod(this, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, Qt::QueuedConnection);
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
