/*
 * Reads the setting anew on each call, accepts just a strict https URL with a host, and joins page
 * paths below it with one slash.
 */
#include "Base/qvMakerWebSite.h"

#include <QtCore/QSettings>
#include <QtCore/QUrl>

namespace NqvMakerWebSite {

QString address()
{
    const QString site
        = QSettings().value(QLatin1String(kSettingKey), QLatin1String(kDefaultAddress)).toString().trimmed();
    const QUrl url(site, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QString();
    // A path ending in "/x/" becomes "/x", so that "/help" joins as "/x/help".
    QString base = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

QString pageAddress(const QString& path)
{
    const QString base = address();
    if (base.isEmpty()) return QString();
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

} // namespace NqvMakerWebSite
