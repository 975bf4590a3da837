/*
 * Connects the scanning window and the status widget to whichever web service is current. Both
 * reach the service through the one CqvCurrentWebService singleton: the window through a link
 * object that forwards its calls, the status widget through a callback that returns a snapshot.
 * The holder's pointer is empty before a service is chosen and becomes null when the service is
 * destroyed, so the service is tested before use. registerWebExport installs both connections.
 */
#include "Online/qvCurrentWebService.h"

#include "Control/qvProcessBase.h" // the status widget's header names the run by pointer
#include "Online/qvDropboxExport.h"
#include "Online/qvFlickrExport.h"
#include "Online/qvShareDialog.h"
#include "Online/qvWebService.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvWebExportLink.h"

bool CqvCurrentWebService::isExportArmed() const
{
    return mCurrentService && mCurrentService->isExportInProgress();
}

void CqvCurrentWebService::disarm()
{
    if (mCurrentService) mCurrentService->setExportInProgress(false);
}

namespace {

// The scanning window's view of the current web service.
class CqvOnlineWebExportLink : public CqvWebExportLink
{
public:
    QWidget* createShareDialog() override
    {
        // Chosen first, so that a current service already exists when the dialog is constructed.
        chooseDefaultService();
        return new CqvShareDialog();
    }
    // The Flickr export, unless a service was chosen before.
    void chooseDefaultService() override
    {
        if (!service()) holder().setCurrentService(&CqvSingleton<CqvFlickrExport>::instance());
    }
    QObject* currentService() const override { return service(); }
    // The cast yields null for a null pointer too, so the answer without a service is false.
    bool keepsImageFormat() const override { return qobject_cast<CqvDropboxExport*>(service()) != nullptr; }
    bool isExportRunning() const override { return service() && service()->isExportInProgress(); }
    void setExportRunning(bool running) override
    {
        // Without a current service this and the forwarding calls below do nothing and report
        // nothing.
        if (CqvWebService* s = service()) s->setExportInProgress(running);
    }
    bool isExportArmed() const override { return holder().isExportArmed(); }
    void disarm() override { holder().disarm(); }
    void prepareExport(const QString& folder, double resolution, const CqvSizeD& scale, const CqvRectD& areaInches,
        const QList<double>& resolutions) override
    {
        if (CqvWebService* s = service()) s->prepareExport({folder, resolution, scale}, areaInches, resolutions);
    }
    void overrideScanParameters() override
    {
        if (CqvWebService* s = service()) s->overrideScanParameters();
    }
    void uploadImage(const QString& path) override
    {
        if (CqvWebService* s = service()) s->uploadImage(path);
    }

private:
    static CqvCurrentWebService& holder() { return CqvSingleton<CqvCurrentWebService>::instance(); }
    static CqvWebService* service() { return holder().currentService(); }
};

} // namespace

void registerWebExport()
{
    CqvWebExportLink::registerLink(std::make_unique<CqvOnlineWebExportLink>());
    // The callback looks the service up each time it runs, so it follows a later change of
    // service. With none it returns the state as default-constructed.
    CqvStatusWidget::registerWebExportState([] {
        SqvWebExportState state;
        const CqvWebService* service = CqvSingleton<CqvCurrentWebService>::instance().currentService();
        if (!service) return state;
        state.exportPending = service->isExportInProgress();
        state.serviceIcon = service->serviceIcon();
        state.offerText = service->showUploadedText();
        state.uploadedUrl = service->uploadedImageUrl();
        return state;
    });
}
