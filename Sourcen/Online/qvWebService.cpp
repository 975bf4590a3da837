#include "Online/qvWebService.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Base/qvQString.h"

#include <QtCore/QDir>

CqvWebService::CqvWebService(QObject* parent) : QObject(parent) { }

QString CqvWebService::shareFolder()
{
    return stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Shares/");
}

void CqvWebService::prepareExport(const SqvWebExportParams& params, const CqvRectD&, const QList<double>&)
{
    mSaved = params;
    const QString folder = shareFolder();
    // One level only: the preferences folder exists while the program runs.
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        qvDebug(QStringLiteral("CqvWebService::prepareExport : Error: cannot create ") + folder);
    emit signalOverrideScanParameters(folder, params.resolution, params.scale);
}

void CqvWebService::overrideScanParameters()
{
    emit signalOverrideScanParameters(mSaved.outputFolder, mSaved.resolution, mSaved.scale);
    disconnect(this, SIGNAL(signalOverrideScanParameters(QString,double,CqvSizeD)), nullptr, nullptr);
}
