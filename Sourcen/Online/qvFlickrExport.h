#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvWebService.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

class CqvWebServiceAccount;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

    // Takes the account kept in the settings file and the keyring: at construction, and again
    // after the file was replaced (an imported preferences folder).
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

protected:
    QWidget* getLoginWidget() override;
    QWidget* getExportSettingWidget() override;

private:
    friend class CqvSingleton<CqvFlickrExport>;
    CqvFlickrExport();

    void slotTokenFound(const QString& account, const QString& token);

    CqvWebServiceAccount* mAccount = nullptr;
    QString mUserName;
    QString mAccountId;
    QString mToken; // a secret of the user: never logged, never written to a file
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
