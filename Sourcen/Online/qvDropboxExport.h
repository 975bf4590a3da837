#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvWebService.h"

#include <QtCore/QPointer>

class CqvWebServiceAccount;
class QPushButton;

// The Dropbox export: it stores the exported image in the application's folder of the user's
// Dropbox and keeps the account between runs (its id in "DropboxExportSettings.xml", the access
// token in the user's keyring). It uploads the frame in the frame's own image format. Through
// CqvSingleton<CqvDropboxExport>::instance.
class CqvDropboxExport : public CqvWebService, public CqvSingleton<CqvDropboxExport>
{
    Q_OBJECT

public:
    // Does nothing while an export is in progress.
    void resetAccount() override;
    QString uploadedImageUrl() const override;
    void uploadImage(const QString& path) override;
    void prepareExport(
        const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions) override;
    QIcon serviceIcon() const override;
    QString showUploadedText() const override;
    void updateAccountInfo() override;

    QString accountName() const { return mAccountName; }
    QString accountId() const { return mAccountId; }
    bool hasAccessToken() const { return !mAccessToken.isEmpty(); }

    // Takes the account kept in the settings file and the keyring: at construction, and again
    // after the file was replaced (an imported preferences folder).
    void readStoredAccount();
    // The settings file in the preferences folder.
    static QString settingsPath();
    // The web site's base address, the application setting "dropboxWebSite".
    static QUrl siteUrl(const QString& path);

signals:
    void signalUploadProgress(int percent);

public slots:
    void slotDropboxLogIn();
    void slotPublishButtonClicked();

protected:
    QWidget* getLoginWidget() override;
    QWidget* getExportSettingWidget() override;

private:
    friend class CqvSingleton<CqvDropboxExport>;
    CqvDropboxExport();

    void slotTokenFound(const QString& account, const QString& token);

    CqvWebServiceAccount* mAccount = nullptr;
    QString mAccountId;
    QString mAccountName;
    QString mAccessToken; // a secret of the user: never logged, never written to a file
    QString mUploadPath;
    QString mShareFolder;
    QPointer<QPushButton> mPublish;
};
