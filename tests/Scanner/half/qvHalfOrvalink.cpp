// A plug-in that exports one of its two entry points: the list must refuse it whole.
#include <QtCore/QString>

extern "C" Q_DECL_EXPORT bool supportsOrvalink(const QString& internalScannerId)
{
    return internalScannerId == QLatin1String("Varnel");
}
