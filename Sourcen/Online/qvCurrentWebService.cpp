#include "Online/qvCurrentWebService.h"

#include "Dialog/qvWebExportLink.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvShareDialog.h"
#include "Online/qvWebService.h"

bool CqvCurrentWebService::isExportArmed() const
{
    return mCurrentService && mCurrentService->isExportRunning();
}

void CqvCurrentWebService::disarm()
{
    if (mCurrentService) mCurrentService->setExportRunning(false);
}

namespace {

// The scanning window's view of the current web service.
class CqvOnlineWebExportLink : public CqvWebExportLink
{
public:
    QWidget* createShareDialog() override { return new CqvShareDialog(); }
    QObject* currentService() const override { return service(); }
    bool keepsImageFormat() const override { return qobject_cast<CqvDropboxExport*>(service()) != nullptr; }
    bool isExportRunning() const override { return service() && service()->isExportRunning(); }
    void setExportRunning(bool running) override
    {
        if (CqvWebService* s = service()) s->setExportRunning(running);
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
}
