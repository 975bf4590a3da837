#pragma once

#include <QtWidgets/QWidget>

class CqvWebService;

// The share panel's content. It passes on what the web services report: the start of an
// export, the end of an upload, its progress and a failed upload.
class CqvShareDialog : public QWidget
{
    Q_OBJECT

public:
    // Listens to the current web service; without one the Dropbox export becomes current.
    explicit CqvShareDialog(QWidget* parent = nullptr);

    // The service's reports become the dialog's; listening twice passes each on once.
    void listenTo(CqvWebService* service);

signals:
    void signalStartProcessingForWebExport();
    void signalUploadComplete();
    void signalProgressBarUpload(int percent);
    void signalCancelProcessForWebService();
};
