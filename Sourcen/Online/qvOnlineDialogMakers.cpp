#include "Online/qvOnlineDialogMakers.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Online/qvOnlineSupport.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvSoftwareUpdateChecker.h"
#include "Online/qvSoftwareupdateDialog.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvOnlineDialogs.h"

#include <QtCore/QLocale>

namespace {

bool isOnlineAccessDisabled(const char* what)
{
    if (!CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) return false;
    qvDebug(QStringLiteral("%1: online access is disabled").arg(QLatin1String(what)));
    return true;
}

void runSupportRequest(const QLocale& locale, int productId, QWidget* parent)
{
    if (isOnlineAccessDisabled("CqvOnlineSupport")) return;
    CqvOnlineSupport dialog(clientInfoQuery(productId), locale, parent);
    // Not shown first: exec on a dialog that is already visible would leave it modeless.
    dialog.exec();
}

void runSoftwareUpdate(QObject* checker, const QLocale& locale, int productId, QWidget* parent)
{
    if (isOnlineAccessDisabled("CqvSoftwareupdateDialog")) return;
    // The update description is asked for with the client information of product 0; the
    // product identifier follows on its own.
    CqvSoftwareupdateDialog dialog(
        clientInfoQuery(0), locale, productId, qobject_cast<CqvSoftwareUpdateChecker*>(checker), parent);
    if (!dialog.hasUpdateAgreement()) return;
    dialog.setupDialog();
    dialog.exec();
}

} // namespace

void registerOnlineDialogs()
{
    NqvOnlineDialogs::registerMakers(&runSupportRequest, &runSoftwareUpdate);
}
