#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

// The frame's output values that a web export overrides and later gives back.
struct SqvWebExportParams
{
    QString outputFolder;
    double resolution = 0.0;
    CqvSizeD scale = CqvSizeD(1.0, 1.0);
};

// A web service that the current frame is exported to: it moves the frame's output into the
// share folder before the final scan, gives the frame its own values back afterwards and
// uploads the written file. The services themselves derive from it.
class CqvWebService : public QObject
{
    Q_OBJECT

public:
    explicit CqvWebService(QObject* parent = nullptr);

    // True from the start of a web export until the preview window ends it.
    bool isExportRunning() const { return mExportRunning; }
    void setExportRunning(bool running) { mExportRunning = running; }

    // Keeps the frame's three values, creates the share folder when it is missing and emits
    // signalOverrideScanParameters with the share folder and the export's resolution and scale.
    // A service without a choice of export size exports at the frame's own resolution and scale.
    virtual void prepareExport(
        const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions);
    // Emits the kept values once more and then disconnects every receiver of the signal, so
    // that each export connects afresh.
    void overrideScanParameters();
    virtual void uploadImage(const QString& path) = 0;

    // The preferences folder followed by "/Shares/", without the "file:" prefix.
    static QString shareFolder();

signals:
    void signalOverrideScanParameters(QString folder, double resolution, CqvSizeD scale);
    void signalStartProcessingForWebExport();
    void signalUploadComplete();
    void signalProgressBarUpload(int percent);
    void signalCancelProcessForWebService();

protected:
    SqvWebExportParams mSaved;

private:
    bool mExportRunning = false;
};
