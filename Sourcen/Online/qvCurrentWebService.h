#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvWebService.h"

#include <QtCore/QPointer>

// The holder of the web service that the current web export goes to; through
// CqvSingleton<CqvCurrentWebService>::instance. The service is not owned.
class CqvCurrentWebService
{
public:
    CqvWebService* currentService() const { return mCurrentService.data(); }
    void setCurrentService(CqvWebService* service) { mCurrentService = service; }

    // The current service's export was started and has not ended yet.
    bool isExportArmed() const;
    // Ends the current service's export without giving the frame its values back.
    void disarm();

private:
    QPointer<CqvWebService> mCurrentService;
};

// Hands the scanning window its link to the web export; the program calls it at start.
void registerWebExport();
