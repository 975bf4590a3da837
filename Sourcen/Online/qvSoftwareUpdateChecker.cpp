#include "Online/qvSoftwareUpdateChecker.h"

#include <QtCore/QMetaObject>

CqvSoftwareUpdateChecker::CqvSoftwareUpdateChecker(
    const QString& requestParameters, const QLocale& locale, int deviceIdentifier, QObject* parent)
    : QObject(parent), m_requestParameters(requestParameters), m_locale(locale), m_deviceIdentifier(deviceIdentifier)
{ }

void CqvSoftwareUpdateChecker::windowShown()
{
    QMetaObject::invokeMethod(this, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, Qt::QueuedConnection);
}
