#include "Online/qvShareDialog.h"

#include "Base/qvSingleton.h"
#include "Online/qvCurrentWebService.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvWebService.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CqvShareDialog::CqvShareDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shareWidget"));
    setMinimumWidth(330);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Share the current frame with a web service."), this);
    label->setObjectName(QStringLiteral("share_accountDescription_LBL"));
    label->setWordWrap(true);
    layout->addWidget(label);
    CqvCurrentWebService& holder = CqvSingleton<CqvCurrentWebService>::instance();
    if (!holder.currentService()) holder.setCurrentService(&CqvSingleton<CqvDropboxExport>::instance());
    listenTo(holder.currentService());
}

void CqvShareDialog::listenTo(CqvWebService* service)
{
    if (!service) return;
    connect(service, &CqvWebService::signalStartProcessingForWebExport, this,
        &CqvShareDialog::signalStartProcessingForWebExport, Qt::UniqueConnection);
    connect(service, &CqvWebService::signalUploadComplete, this, &CqvShareDialog::signalUploadComplete,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalProgressBarUpload, this, &CqvShareDialog::signalProgressBarUpload,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalCancelProcessForWebService, this,
        &CqvShareDialog::signalCancelProcessForWebService, Qt::UniqueConnection);
}
