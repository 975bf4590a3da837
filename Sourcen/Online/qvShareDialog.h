#pragma once

#include <QtWidgets/QWidget>

#include <memory>

class CqvHelpHandler;
class CqvMovieHandler;
class CqvWebService;
class QLabel;
class QStackedWidget;

// The share panel: a tab per web service (Flickr first, Dropbox second), the chosen service's
// page below the tabs (its log-in page, or its export page once logged in) and the account line
// with the switch-account link. It passes on what the services report: the start of an export,
// the end of an upload, its progress and a failed upload.
class CqvShareDialog : public QWidget
{
    Q_OBJECT

public:
    explicit CqvShareDialog(QWidget* parent = nullptr);
    ~CqvShareDialog() override;

    // Page 0 belongs to the Flickr export, page 1 to the Dropbox export.
    QStackedWidget* pages() const { return mPages; }

signals:
    void signalStartProcessingForWebExport();
    void signalUploadComplete();
    void signalProgressBarUpload(int percent);
    void signalCancelProcessForWebService();

public slots:
    void slotUpdateDialogContent();
    void slotSetDescription(QString description);
    void slotSetAccountName(QString accountName);
    void slotSetResetText(QString resetText, QString toolTip);
    void slotCurrentTabChanged(int currentTab);
    void slotResetCurrentTab();

private:
    void buildForm();
    void listenTo(CqvWebService* service, int page);
    // The page of the service: 1 for the Dropbox export, 0 for the Flickr export and any other.
    static int pageOf(const QObject* service);
    // The account line follows only the service whose page is shown.
    bool isCurrentServiceSender(const QObject* sender) const;
    void replacePage(CqvWebService* service, int page);

    QStackedWidget* mPages = nullptr;
    QLabel* mDescription = nullptr;
    QLabel* mAccountId = nullptr;
    QLabel* mChangeAccount = nullptr;
    std::unique_ptr<CqvMovieHandler> mMovieHandler;
    std::unique_ptr<CqvHelpHandler> mHelpHandler;
};
