#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QIcon>

class QComboBox;
class QLabel;
class QWidget;

// The frame's output values that a web export overrides and later gives back.
struct SqvWebExportParams
{
    QString outputFolder;
    double resolution = 0.0;
    CqvSizeD scale = CqvSizeD(1.0, 1.0);
};

// A web service that the current frame is exported to: it builds its page of the share panel
// (log-in or export), moves the frame's output into the share folder before the final scan,
// gives the frame its own values back afterwards and uploads the written file. The Flickr and
// Dropbox exports derive from it; each is a process-wide singleton.
class CqvWebService : public QObject
{
    Q_OBJECT

public:
    explicit CqvWebService(QObject* parent = nullptr);

    // True from the start of a web export until the preview window ends it.
    bool isExportInProgress() const { return mExportInProgress; }
    void setExportInProgress(bool inProgress) { mExportInProgress = inProgress; }
    bool isLoggedIn() const { return mLoggedIn; }

    // The page to show for the service, the export page when logged in, else the log-in page;
    // the caller owns it. The page built before is deleted first.
    QWidget* getWidget();
    QWidget* currentPage() const { return mCurrentPage.data(); }

    // Logs the account out: the stored authorisation is removed and signalLoggedInChanged follows.
    virtual void resetAccount() = 0;
    // Emits the kept values once more and then disconnects every receiver of the signal, so
    // that each export connects afresh.
    virtual void overrideScanParameters();
    // Where the user finds the uploaded images on the web.
    virtual QString uploadedImageUrl() const = 0;
    virtual void uploadImage(const QString& path) = 0;
    // Keeps the frame's three values, creates the share folder when it is missing and emits
    // signalOverrideScanParameters with the share folder and the web resolution and scale that
    // the page's image-size choice asks for ("Web" 1024, "Optimized" 1920 pixels on the long
    // side); "Actual size", an empty choice or no page keep the frame's resolution and scale.
    // The resolutions are never empty.
    virtual void prepareExport(
        const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions);
    virtual QIcon serviceIcon() const = 0;
    // The tool tip of the status display's button that opens the uploaded image.
    virtual QString showUploadedText() const = 0;
    virtual void notifyLoggedInChanged();
    // Emits the account line (empty while logged out) and fills the image-size choice.
    virtual void updateAccountInfo() = 0;

    // The preferences folder followed by "/Shares/", without the "file:" prefix.
    static QString shareFolder();
    // The resolution and scale that give the frame `targetLongSide` pixels on its long side:
    // the first resolution that reaches the target (else the last), scaled to meet it exactly.
    static void webResolution(
        const CqvRectD& frameRect, const QList<double>& resolutions, int targetLongSide, double& resolution,
        CqvSizeD& scale);

signals:
    void signalServiceDescription(QString description);
    void signalAccountName(QString accountName);
    void signalAccountResetText(QString text, QString toolTip);
    void signalLoggedInChanged();
    void signalUploadComplete();
    void signalCancelProcessForWebService();
    // The services' own signals, declared once here since both mean the same by them.
    void signalStartProcessingForWebExport();
    void signalOverrideScanParameters(QString folder, double resolution, CqvSizeD scale);

public slots:
    void slotUiDestroyed();
    // The same tool tip on the size label and the image-size choice for the chosen entry.
    void slotSetImageSizeTooltip(int index);

protected:
    virtual QWidget* getLoginWidget() = 0;
    virtual QWidget* getExportSettingWidget() = 0;

    // The account line of a logged-in service, with the service's description and account name,
    // then the three size entries when the export page's choice holds fewer.
    void emitAccountLine(const QString& description, const QString& accountName);
    // The export page's size controls, for the tool tips, the entries and the export's size.
    void setImageSizeControls(QLabel* label, QComboBox* choice);
    QComboBox* imageSizeChoice() const;
    void setLoggedIn(bool loggedIn) { mLoggedIn = loggedIn; }

    SqvWebExportParams mSaved;

private:
    bool mExportInProgress = false;
    bool mLoggedIn = false;
    QPointer<QWidget> mCurrentPage;
    QPointer<QLabel> mImageSizeLabel;
    QPointer<QComboBox> mImageSizeChoice;
};
