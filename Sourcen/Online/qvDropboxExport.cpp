#include "Online/qvDropboxExport.h"

#include "Base/qvLogFile.h"

void CqvDropboxExport::uploadImage(const QString& path)
{
    qvDebug(QStringLiteral("CqvDropboxExport::uploadImage : Error: no Dropbox client, not uploaded: ") + path);
    emit signalCancelProcessForWebService();
}
