#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class QObject;
class QWidget;

// The web export as the scanning window sees it. The online services sit in a layer above the
// window: they implement this link and register it at start; without a registered link the
// window's share commands do nothing.
class CqvWebExportLink
{
public:
    virtual ~CqvWebExportLink() = default;

    // A new parentless share panel with the signals signalStartProcessingForWebExport(),
    // signalUploadComplete(), signalProgressBarUpload(int) and signalCancelProcessForWebService().
    virtual QWidget* createShareDialog() = 0;
    // The window's set-up: the export starts on the service the program offers first, unless
    // one was chosen before.
    virtual void chooseDefaultService() { }
    // The current web service, which emits signalOverrideScanParameters(QString,double,CqvSizeD);
    // null while none is chosen.
    virtual QObject* currentService() const = 0;
    // The current service uploads the frame in its own image format (the Dropbox export);
    // every other service takes JPEG files.
    virtual bool keepsImageFormat() const = 0;
    virtual bool isExportRunning() const = 0;
    virtual void setExportRunning(bool running) = 0;
    // An export was started and has not ended yet: its saved file is to be uploaded.
    virtual bool isExportArmed() const = 0;
    virtual void disarm() = 0;
    // The frame's folder, resolution and scale, its area in inches and the offered resolutions:
    // the service keeps the three values and moves the frame to the export's.
    virtual void prepareExport(const QString& folder, double resolution, const CqvSizeD& scale,
        const CqvRectD& areaInches, const QList<double>& resolutions)
        = 0;
    // The frame gets the values kept by prepareExport back.
    virtual void overrideScanParameters() = 0;
    virtual void uploadImage(const QString& path) = 0;

    static void registerLink(std::unique_ptr<CqvWebExportLink> link);
    // Null while none is registered.
    static CqvWebExportLink* link();
};
