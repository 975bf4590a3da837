#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvWebService.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>

class CqvDropboxClient;
class CqvDropboxTask;
class CqvWebServiceAccount;
class QInputDialog;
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

    // The size of one chunk of the upload session.
    static constexpr qint64 kChunkSize = 15 * 1024 * 1024;

    QString accountName() const { return mAccountName; }
    QString accountId() const { return mAccountId; }
    bool hasAccessToken() const;

    // Takes the account kept in the settings file and the keyring, forgetting the one held
    // before; construction runs it.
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
    void slotUploadProgress(qint64 bytesProcessed, qint64 total);
    void slotAsyncSessionStartFinished();
    void slotAsyncUploadChunkFinished();
    void slotAsyncUploadSessionFinished();

protected:
    QWidget* getLoginWidget() override;
    QWidget* getExportSettingWidget() override;

private:
    friend class CqvSingleton<CqvDropboxExport>;
    CqvDropboxExport();

    void slotTokenFound(const QString& account, const QString& token);
    // The code dialog of the log-in; it comes back after an empty or refused code.
    void askForCode(const QString& appKey, const QString& appSecret);
    void exchangeCode(const QString& appKey, const QString& appSecret, const QString& code);
    void readAccountName();
    void uploadFile();
    void sendNextDataChunk();
    void finishUpload(bool success);
    // The sender as a finished task of that kind that succeeded; otherwise the step's line is
    // logged, the upload ends failed and the result is null.
    CqvDropboxTask* succeededTask(int kind, const char* step);
    bool isInShareFolder(const QString& path) const;

    CqvWebServiceAccount* mAccount = nullptr;
    CqvDropboxClient* mClient = nullptr;
    QPointer<QInputDialog> mCodeDialog;
    QFile mUploadFile;
    QString mSessionId;
    QString mAccountId;
    QString mAccountName;
    QString mUploadPath;
    QString mShareFolder;
    QPointer<QPushButton> mPublish;
};
