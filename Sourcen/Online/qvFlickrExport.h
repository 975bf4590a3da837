#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvFlickrClient.h"
#include "Online/qvWebService.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

class CqvWebServiceAccount;
class QAbstractOAuthReplyHandler;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QPushButton;
class QRadioButton;

// The Flickr export: it logs the account in, keeps the account between runs (names in
// "FlickrExportSettings.xml", the token in the user's keyring), offers the account's photo sets
// and the privacy of the upload. Through CqvSingleton<CqvFlickrExport>::instance.
class CqvFlickrExport : public CqvWebService, public CqvSingleton<CqvFlickrExport>
{
    Q_OBJECT

public:
    void resetAccount() override;
    QString uploadedImageUrl() const override;
    void uploadImage(const QString& path) override;
    QIcon serviceIcon() const override;
    QString showUploadedText() const override;
    void updateAccountInfo() override;

    QString userName() const { return mUserName; }
    QString accountId() const { return mAccountId; }
    bool hasToken() const { return !mToken.isEmpty(); }
    // The photo-set choice's ids and titles, "0" the photostream and "1" a new set first.
    QStringList setIds() const { return mSetIds; }
    QStringList setTitles() const { return mSetTitles; }

    // Takes the account kept in the settings file and the keyring, forgetting the one held
    // before; construction runs it.
    void readStoredAccount();
    // The settings file in the preferences folder.
    static QString settingsPath();
    // The web site's base address, the application setting "flickrWebSite".
    static QUrl siteUrl(const QString& path);

signals:
    void signalProgressBarUpload(int percent);

public slots:
    void slotPublishButtonClicked();
    void slotNewSetEnabled(QString text);
    void slotFlickrLogIn();
    void slotPrivacySettingsChanged(bool isPrivate);
    void slotUploadingCheckFinished(QNetworkReply* reply);
    void slotRequestFinished(int reqId, SqvFlickrResponse data, SqvFlickrError err);

protected:
    QWidget* getLoginWidget() override;
    QWidget* getExportSettingWidget() override;

private:
    friend class CqvSingleton<CqvFlickrExport>;
    CqvFlickrExport();

    void slotTokenFound(const QString& account, const QString& token);
    // The API key and shared secret as the settings have them now; false without a key.
    bool refreshConsumer();
    void getPhotoSets();
    void uploadPhoto();
    void addToPhotoSet();
    void setPermissions();
    void onRequestToken(const SqvFlickrResponse& data);
    void onAccessToken(const SqvFlickrResponse& data);
    void onSetList(const SqvFlickrResponse& data);
    void deleteUploadFile();
    void showFailure(const QString& text);

    CqvWebServiceAccount* mAccount = nullptr;
    CqvFlickrClient* mClient = nullptr;
    // Catches the browser's return from the authorisation page, for one log-in.
    QAbstractOAuthReplyHandler* mCallback = nullptr;
    QString mVerifier;
    int mLogInRequest = 0;
    int mTokenRequest = 0;
    int mSetListRequest = 0;
    int mUploadRequest = 0;
    int mAddRequest = 0;
    int mNewSetRequest = 0;
    int mPermissionsRequest = 0;
    QString mFoundSetId;
    QString mNewSetTitle;
    QString mPhotoId;
    bool mRefreshSets = false;
    QString mUserName;
    QString mAccountId;
    QString mToken; // the account's token and its secret live in the client; this marks a log-in
    QString mUploadPath;
    QStringList mSetIds;
    QStringList mSetTitles;

    // The controls of the last export page, null once it is gone.
    QPointer<QComboBox> mPhotoSet;
    QPointer<QLabel> mNewSetLabel;
    QPointer<QLineEdit> mNewSetName;
    QPointer<QRadioButton> mPrivate;
    QPointer<QRadioButton> mPublic;
    QPointer<QCheckBox> mFamily;
    QPointer<QCheckBox> mFriends;
    QPointer<QPushButton> mPublish;
};
