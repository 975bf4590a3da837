/*
 * Logs a Flickr account in and runs an export as a chain of asynchronous requests. An upload first
 * checks that the site answers, then sends the photo, puts it in a set where one is chosen, and
 * sets its permissions last. Each step stores the number of its request, and slotRequestFinished
 * compares the arriving number with the stored ones to pick the next step. The choices on the
 * export page are read when their step runs, not when the export starts. The token, the account
 * names and the two parallel lists of set ids and titles are shared by all these steps.
 */
#include "Online/qvFlickrExport.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvWebServiceAccount.h"
#include "Online/qvWebServiceLoginPage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetworkAuth/QOAuthHttpServerReplyHandler>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const char kFileName[] = "FlickrExportSettings.xml";
const char kTokenKey[] = "FlickrAuthToken";
// onAccessToken writes the names under these keys and readStoredAccount reads them back, so
// changing a key makes accounts already stored come back without that name.
const char kUserNameKey[] = "FlickrUsername";
const char kAccountIdKey[] = "FlickrNsid";
const char kWarningIcon[] = ":/QV8_items/Logos/warning.png";
// The keyring keeps the token and its secret as one text, a line each.
const QChar kSecretSeparator = QLatin1Char('\n');

// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    // The lookup happens at run time under the same context that the QT_TRANSLATE_NOOP marks at
    // the callers carry. If the two differed, the text would stay untranslated.
    return QCoreApplication::translate("flickrexportwidget", text);
}

QLabel* rightAlignedLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(formText(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

// The client starts with empty keys, which refreshConsumer fills from the settings. The stored
// account is read last, once signalTokenFound is connected, so that a token delivered by the
// keyring afterwards finds its receiver.
CqvFlickrExport::CqvFlickrExport()
    : mAccount(new CqvWebServiceAccount(QLatin1String(kFileName), QStringLiteral("Flickr"), kTokenKey, this))
    , mClient(new CqvFlickrClient(QString(), QString(), this))
{
    refreshConsumer();
    connect(mClient, &CqvFlickrClient::requestFinished, this, &CqvFlickrExport::slotRequestFinished);
    connect(mClient, &CqvFlickrClient::uploadProgress, this, &CqvFlickrExport::signalProgressBarUpload);
    connect(mAccount, &CqvWebServiceAccount::signalTokenFound, this, &CqvFlickrExport::slotTokenFound);
    readStoredAccount();
}

QString CqvFlickrExport::settingsPath()
{
    return CqvWebServiceAccount::pathInPreferences(QLatin1String(kFileName));
}

QUrl CqvFlickrExport::siteUrl(const QString& path)
{
    return NqvWebServiceLoginPage::siteUrl(QStringLiteral("flickrWebSite"), QStringLiteral("https://www.flickr.com"), path);
}

// Called again before a log-in, a set listing and an upload, so a key changed in the settings
// takes effect without a restart. An empty key is still handed to the client; only the return
// value tells the caller.
bool CqvFlickrExport::refreshConsumer()
{
    const QSettings settings = NqvServiceRequest::applicationSettings();
    const QString key = settings.value(QStringLiteral("flickrApiKey")).toString();
    mClient->setConsumer(key, settings.value(QStringLiteral("flickrSharedSecret")).toString());
    return !key.isEmpty();
}

void CqvFlickrExport::readStoredAccount()
{
    // Everything held is dropped before reading. The token in particular must be empty, because
    // slotTokenFound ignores a new one while another is held.
    mToken.clear();
    mClient->setToken(QString(), QString());
    mUserName.clear();
    mAccountId.clear();
    mSetIds.clear();
    mSetTitles.clear();
    setLoggedIn(false);
    CqvParameterSet values;
    QString plainToken;
    // Without a readable settings file the object stays logged out with empty names.
    if (!mAccount->read(values, &plainToken)) return;
    values.getString(kUserNameKey, mUserName);
    values.getString(kAccountIdKey, mAccountId);
    // A token from the keyring arrives later: the page follows through signalLoggedInChanged.
    const QString secret = mAccount->restoreToken(mAccountId, plainToken);
    // An empty result leaves the names filled in but the state logged out, until signalTokenFound
    // brings the token.
    if (secret.isEmpty()) return;
    slotTokenFound(mAccountId, secret);
    setLoggedIn(true);
}

// Takes the keyring text for the current account, either directly from readStoredAccount or later
// by signal.
void CqvFlickrExport::slotTokenFound(const QString& account, const QString& secret)
{
    // A late answer can belong to an account that has since been reset or replaced, hence the
    // comparison of ids. A token already held, for instance from a fresh log-in, is not
    // overwritten.
    if (account != mAccountId || secret.isEmpty() || !mToken.isEmpty()) return;
    // The first line is the token and all the rest its secret: "abc\nxyz" gives "abc" and "xyz".
    // onAccessToken joins the two in the same order, so both places must change together.
    mToken = secret.section(kSecretSeparator, 0, 0);
    mClient->setToken(mToken, secret.section(kSecretSeparator, 1));
    if (isLoggedIn()) return; // taken while the stored account was read
    setLoggedIn(true);
    emit signalLoggedInChanged();
}

void CqvFlickrExport::resetAccount()
{
    // The stored entry is removed first because the removal needs mAccountId, which is cleared
    // below. A failure is only logged, and the account is forgotten in memory all the same.
    if (!mAccount->remove(mAccountId))
        qvDebug(QStringLiteral("CqvFlickrExport::resetAccount : Error: cannot remove ") + settingsPath());
    mToken.clear();
    mUserName.clear();
    mAccountId.clear();
    // The sets were the old account's.
    mSetIds.clear();
    mSetTitles.clear();
    mClient->setToken(QString(), QString());
    setLoggedIn(false);
    emit signalLoggedInChanged();
}

// Gives the account's photo page, not the single photo: for the id "12@N01" the path is
// "/photos/12@N01/".
QString CqvFlickrExport::uploadedImageUrl() const
{
    return siteUrl(QStringLiteral("/photos/%1/").arg(mAccountId)).toString();
}

// Starts the export with the check of the site; slotUploadingCheckFinished goes on from there. The
// path is kept until the end, when deleteUploadFile removes that file, so a caller must pass a
// copy that may be deleted.
void CqvFlickrExport::uploadImage(const QString& path)
{
    mUploadPath = path;
    refreshConsumer();
    // Only whether the site answers matters: a failed check ends the export at once.
    auto* network = new QNetworkAccessManager(this);
    // The slot is connected before deleteLater, so it runs first and can still read the reply. The
    // manager serves this one check and then goes.
    connect(network, &QNetworkAccessManager::finished, this, &CqvFlickrExport::slotUploadingCheckFinished);
    connect(network, &QNetworkAccessManager::finished, network, &QObject::deleteLater);
    // The answer is capped at 64 * 1024 = 65536 bytes. When no request starts, the manager is
    // released here and the export is cancelled at once.
    if (!NqvServiceRequest::get(network, siteUrl(QStringLiteral("/")), 64 * 1024, QStringLiteral("CqvFlickrExport"))) {
        network->deleteLater();
        showFailure(tr("Problem with network connection."));
        emit signalCancelProcessForWebService();
    }
}

QIcon CqvFlickrExport::serviceIcon() const
{
    return QIcon(QStringLiteral(":/QV8_items/Buttons/Flickr Icon.png"));
}

QString CqvFlickrExport::showUploadedText() const
{
    return tr("Show the uploaded image in flickr Photostream");
}

void CqvFlickrExport::updateAccountInfo()
{
    emitAccountLine(tr("Flickr account:"), mUserName);
}

QWidget* CqvFlickrExport::getLoginWidget()
{
    updateAccountInfo();
    SqvWebServiceLoginPage page;
    page.form = "flickrLogIn";
    page.prefix = "flickr";
    page.description = QT_TRANSLATE_NOOP("flickrLogIn",
        "Please connect your flickr account to share your images directly from within Velmora.");
    page.signUpText = QT_TRANSLATE_NOOP("flickrLogIn", "Sign up for Flickr");
    page.signUpUrl = siteUrl(QStringLiteral("/signup"));
    QToolButton* signIn = nullptr;
    QWidget* widget = NqvWebServiceLoginPage::build(page, &signIn);
    // build hands back the button through signIn, and the log-in starts from its click.
    connect(signIn, &QToolButton::clicked, this, &CqvFlickrExport::slotFlickrLogIn, Qt::UniqueConnection);
    return widget;
}

// Builds the page in code, sets its starting state and only then connects the signals, calling the
// slots by hand where the state has to show at once. The member pointers are replaced here, so the
// later steps always read the page built last.
QWidget* CqvFlickrExport::getExportSettingWidget()
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("flickrexportwidget"));
    widget->resize(322, 190);
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    widget->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    auto* outer = new QHBoxLayout(widget);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("flickr_mainLayout"));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);

    grid->addWidget(
        rightAlignedLabel(widget, "flickr_photoSet_LBL", QT_TRANSLATE_NOOP("flickrexportwidget", "Where")), 0,
        0);
    mPhotoSet = new QComboBox(widget);
    mPhotoSet->setObjectName(QStringLiteral("flickr_photoSet_CBB"));
    grid->addWidget(mPhotoSet, 0, 1);
    mNewSetLabel
        = rightAlignedLabel(widget, "flickr_newSet_LBL", QT_TRANSLATE_NOOP("flickrexportwidget", "Set name"));
    grid->addWidget(mNewSetLabel, 1, 0);
    mNewSetName = new QLineEdit(widget);
    mNewSetName->setObjectName(QStringLiteral("flickr_newSet_LED"));
    grid->addWidget(mNewSetName, 1, 1);
    QLabel* sizeLabel = rightAlignedLabel(
        widget, "flickr_imageSize_LBL", QT_TRANSLATE_NOOP("flickrexportwidget", "Image size"));
    grid->addWidget(sizeLabel, 2, 0);
    auto* sizeChoice = new QComboBox(widget);
    sizeChoice->setObjectName(QStringLiteral("flickr_imageSize_CBB"));
    grid->addWidget(sizeChoice, 2, 1);

    auto* privacyLabelColumn = new QVBoxLayout;
    privacyLabelColumn->setObjectName(QStringLiteral("verticalLayout_8"));
    privacyLabelColumn->addWidget(
        rightAlignedLabel(widget, "flickr_privacy_LBL", QT_TRANSLATE_NOOP("flickrexportwidget", "Privacy")));
    privacyLabelColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(privacyLabelColumn, 3, 0);
    auto* privacyColumn = new QVBoxLayout;
    privacyColumn->setObjectName(QStringLiteral("verticalLayout_7"));
    mPrivate = new QRadioButton(formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Only you")), widget);
    mPrivate->setObjectName(QStringLiteral("flickr_privacy_private_RBN"));
    // A new page starts with the most restricted choice, so nothing becomes public unless the user
    // picks it.
    mPrivate->setChecked(true);
    privacyColumn->addWidget(mPrivate);
    auto* circles = new QVBoxLayout;
    circles->setObjectName(QStringLiteral("verticalLayout_9"));
    circles->setContentsMargins(15, 0, 0, 0);
    mFamily = new QCheckBox(formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Your family")), widget);
    mFamily->setObjectName(QStringLiteral("flickr_privacy_family_CBX"));
    mFriends = new QCheckBox(formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Your friends")), widget);
    mFriends->setObjectName(QStringLiteral("flickr_privacy_friends_CBX"));
    circles->addWidget(mFamily);
    circles->addWidget(mFriends);
    privacyColumn->addLayout(circles);
    mPublic = new QRadioButton(formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Everyone")), widget);
    mPublic->setObjectName(QStringLiteral("flickr_privacy_public_RBN"));
    privacyColumn->addWidget(mPublic);
    // The group holds just the two radio buttons. Family and friends stay outside it because they
    // can be ticked together, as refinements of "Only you".
    auto* exclusive = new QButtonGroup(widget);
    exclusive->addButton(mPrivate);
    exclusive->addButton(mPublic);
    grid->addLayout(privacyColumn, 3, 1);
    auto* publishColumn = new QVBoxLayout;
    publishColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    publishColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mPublish = new QPushButton(formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Publish")), widget);
    mPublish->setObjectName(QStringLiteral("flickr_publish_PBN"));
    mPublish->setToolTip(
        formText(QT_TRANSLATE_NOOP("flickrexportwidget", "Upload current image to your flickr account")));
    publishColumn->addWidget(mPublish);
    grid->addLayout(publishColumn, 3, 2);
    setImageSizeControls(sizeLabel, sizeChoice);

    mUploadPath.clear();
    mNewSetLabel->hide();
    mNewSetName->hide();
    // The list arrives later and onSetList fills the box, so the set choice is empty when the page
    // is returned.
    if (isLoggedIn()) getPhotoSets();
    updateAccountInfo();
    sizeChoice->setCurrentIndex(0);
    // The index signal is connected further down, so the first tooltip has to be set by a direct
    // call.
    slotSetImageSizeTooltip(sizeChoice->currentIndex());

    connect(mPublish, &QPushButton::clicked, this, &CqvFlickrExport::slotPublishButtonClicked, Qt::UniqueConnection);
    connect(mPhotoSet, &QComboBox::currentTextChanged, this, &CqvFlickrExport::slotNewSetEnabled, Qt::UniqueConnection);
    connect(sizeChoice, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvFlickrExport::slotSetImageSizeTooltip,
        Qt::UniqueConnection);
    // One connection is enough for both radio buttons: checking "Everyone" unchecks "Only you",
    // which toggles it too.
    connect(mPrivate, &QRadioButton::toggled, this, &CqvFlickrExport::slotPrivacySettingsChanged, Qt::UniqueConnection);
    slotPrivacySettingsChanged(mPrivate->isChecked());
    return widget;
}

// The entry is recognised by its text, so the source string and its disambiguation must stay the
// same here, in onSetList and in addToPhotoSet.
void CqvFlickrExport::slotNewSetEnabled(QString text)
{
    const bool newSet = text == tr("New Set", "new photoset in flickr");
    if (mNewSetLabel) mNewSetLabel->setVisible(newSet);
    if (mNewSetName) mNewSetName->setVisible(newSet);
}

// Disabled boxes keep their ticks, so switching to "Everyone" and back restores the choice.
// setPermissions therefore has to ignore them for a public photo.
void CqvFlickrExport::slotPrivacySettingsChanged(bool isPrivate)
{
    if (mFamily) mFamily->setEnabled(isPrivate);
    if (mFriends) mFriends->setEnabled(isPrivate);
}

void CqvFlickrExport::slotPublishButtonClicked()
{
    if (!mToken.isEmpty() && isLoggedIn()) emit signalStartProcessingForWebExport();
}

void CqvFlickrExport::showFailure(const QString& text)
{
    showMessageBox(nullptr, QString(), text + QString(36, QLatin1Char(' ')),
        tr("There was a problem connecting to Flickr.\nPlease try again later."), QLatin1String(kWarningIcon));
}

// The log-in runs over several answers: the temporary token arrives in onRequestToken, the
// browser's return fills mVerifier through the listener, and onAccessToken receives the account's
// token.
void CqvFlickrExport::slotFlickrLogIn()
{
    if (!refreshConsumer()) {
        qvDebug("CqvFlickrExport::slotFlickrLogIn : Error: no API key is configured (setting \"flickrApiKey\")");
        showFailure(tr("Share to Flickr failed"));
        return;
    }
    // A listener on 127.0.0.1 of its own for each log-in: the authorisation page returns there.
    delete mCallback;
    // Port 0 lets the system pick a free port. The listener must exist before the request is sent,
    // since its callback address contains that port.
    auto* listener = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this);
    mCallback = listener;
    // A verifier belongs to one temporary token, so one left from an earlier attempt must not go
    // into the next exchange.
    mVerifier.clear();
    // The client holds the temporary token at this stage. A return that names another token is
    // ignored and leaves mVerifier as it is.
    connect(listener, &QAbstractOAuthReplyHandler::callbackReceived, this, [this](const QVariantMap& values) {
        if (values.value(QStringLiteral("oauth_token")).toString() == mClient->token())
            mVerifier = values.value(QStringLiteral("oauth_verifier")).toString();
    });
    mLogInRequest = mClient->requestToken(QUrl(listener->callback()));
}

// Missing fields come out as empty texts, because value(0) of an empty list gives a default tag.
void CqvFlickrExport::onRequestToken(const SqvFlickrResponse& data)
{
    const QString token = data.value(QStringLiteral("oauth_token")).value(0).text;
    // The token is set before the browser opens: the listener compares the return with it, and the
    // access request is signed with its secret.
    mClient->setToken(token, data.value(QStringLiteral("oauth_token_secret")).value(0).text);
    QDesktopServices::openUrl(mClient->authorizationUrl(token, QStringLiteral("write")));
    // The lambda captures the object, not the verifier, so it sends what mVerifier holds when the
    // box closes rather than its value now.
    auto requestAccess = [this] { mTokenRequest = mClient->accessToken(mVerifier); };
    QMessageBox* box = openMessageBox(nullptr, tr("Share to Flickr"),
        tr("Please press the OK button, once you have completed authorization through your web browser."), QString(),
        QLatin1String(kWarningIcon));
    if (!box) {
        requestAccess();
        return;
    }
    connect(box, &QDialog::finished, this, requestAccess);
}

// Ends the log-in: the account's token replaces the temporary one in the client, the state
// changes, and only then is the account stored. The listener has done its work and is deleted
// first.
void CqvFlickrExport::onAccessToken(const SqvFlickrResponse& data)
{
    delete mCallback;
    mCallback = nullptr;
    const auto field = [&data](const char* name) { return data.value(QLatin1String(name)).value(0).text; };
    mToken = field("oauth_token");
    const QString tokenSecret = field("oauth_token_secret");
    mClient->setToken(mToken, tokenSecret);
    mUserName = field("username");
    mAccountId = field("user_nsid");
    setLoggedIn(true);
    emit signalLoggedInChanged();
    // The file gets only the names. The token and its secret go separately to storeToken, under
    // the account id that readStoredAccount later uses to ask for them.
    CqvParameterSet values;
    values.setValue(kUserNameKey, mUserName);
    values.setValue(kAccountIdKey, mAccountId);
    // A file that cannot be written leaves the log-in for this run.
    if (mAccount->write(values)) mAccount->storeToken(mAccountId, mToken + kSecretSeparator + tokenSecret);
    if (mNewSetLabel) mNewSetLabel->hide();
    if (mNewSetName) mNewSetName->hide();
}

void CqvFlickrExport::getPhotoSets()
{
    refreshConsumer();
    mSetListRequest = mClient->get(QStringLiteral("flickr.photosets.getList"), {});
}

// Rebuilds the ids, the titles and the box in step, so that one index fits all three. With sets 71
// and 72 the ids are "0", "1", "71", "72", and box index 3 means set 72.
void CqvFlickrExport::onSetList(const SqvFlickrResponse& data)
{
    const QList<SqvFlickrTag> titles = data.value(QStringLiteral("title"));
    const QList<SqvFlickrTag> sets = data.value(QStringLiteral("photoset"));
    mSetIds.clear();
    mSetTitles.clear();
    if (mPhotoSet) mPhotoSet->clear();
    const QString newSet = tr("New Set", "new photoset in flickr");
    mSetIds << QStringLiteral("0") << QStringLiteral("1");
    mSetTitles << tr("Photostream") << newSet;
    if (mPhotoSet) {
        // The box shows the untranslated word because addToPhotoSet compares with that literal,
        // while mSetTitles keeps the translated one. Being the first entry added to the cleared
        // box, it also becomes the current one.
        mPhotoSet->addItem(QStringLiteral("Photostream"));
        mPhotoSet->addItem(newSet);
    }
    // Titles and ids are paired by position alone. With unequal counts a title could name the
    // wrong set, so only the two fixed entries remain.
    if (titles.size() != sets.size()) {
        qvDebug("CqvFlickrExport::slotRequestFinished: Error: Title and Photoset numbers are not equal");
        return;
    }
    for (int i = 0; i < sets.size(); ++i) {
        mSetIds << sets[i].attributes.value(QStringLiteral("id"));
        mSetTitles << titles[i].text;
        if (mPhotoSet) mPhotoSet->addItem(titles[i].text);
    }
}

void CqvFlickrExport::slotUploadingCheckFinished(QNetworkReply* reply)
{
    // The check reads no page: one stopped at its byte cap came from the site all the same.
    if (reply->error() != QNetworkReply::NoError && !NqvServiceRequest::exceededLimit(reply)) {
        showFailure(tr("Problem with network connection."));
        emit signalCancelProcessForWebService();
        return;
    }
    // Opening the file is only a test that it can be read. It is closed again before the client
    // gets the path.
    QFile file(mUploadPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qvDebug("CqvFlickrExport::slotUploadingCheckFinished: Error: File is not loadable");
        // Nothing else would reach the preview window: the export would wait for ever.
        emit signalCancelProcessForWebService();
        return;
    }
    file.close();
    uploadPhoto();
}

void CqvFlickrExport::uploadPhoto()
{
    mUploadRequest = mClient->upload(mUploadPath);
}

// Chooses one of three ways: no set, a new set, or an existing one. Each of them leads to
// setPermissions, directly or through the answer of the set request.
void CqvFlickrExport::addToPhotoSet()
{
    // The page's choices count as they are now; without the page the photo stays in the stream.
    const int index = mPhotoSet ? mPhotoSet->currentIndex() : -1;
    const QString newSet = tr("New Set", "new photoset in flickr");
    // A missing page gives -1, so the first test also keeps the null box from being used in the
    // second.
    if (index < 0 || mPhotoSet->currentText() == QLatin1String("Photostream")) {
        setPermissions();
        return;
    }
    QString setId;
    if (mPhotoSet->currentText() == newSet) {
        mNewSetTitle = mNewSetName ? mNewSetName->text() : QString();
        // The last set of that title wins; the two fixed entries are no sets.
        mFoundSetId.clear();
        // Titles "Trip", "Trip" with ids 71 and 72 sit at positions 2 and 3, so the name "Trip"
        // finds 72 and no further set of that name is created.
        for (int i = 2; i < mSetTitles.size(); ++i)
            if (mSetTitles[i] == mNewSetTitle) mFoundSetId = mSetIds.value(i);
        if (mFoundSetId.isEmpty()) {
            // The photo is passed as the new set's primary photo and so is already in it. That is
            // why the answer leads straight to the permissions, without an addPhoto request.
            mNewSetRequest = mClient->get(QStringLiteral("flickr.photosets.create"),
                {{QStringLiteral("title"), mNewSetTitle}, {QStringLiteral("primary_photo_id"), mPhotoId}});
            return;
        }
        setId = mFoundSetId;
    } else {
        setId = mSetIds.value(index);
    }
    mAddRequest = mClient->get(QStringLiteral("flickr.photosets.addPhoto"),
        {{QStringLiteral("photoset_id"), setId}, {QStringLiteral("photo_id"), mPhotoId}});
}

// The last request of an export. "Only you" with family ticked sends public 0, family 1, friend 0;
// "Everyone" sends 1, 0, 0 whatever is ticked. If the page is gone, all three are 0 and the photo
// stays private.
void CqvFlickrExport::setPermissions()
{
    const bool everyone = mPublic && mPublic->isChecked();
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    mPermissionsRequest = mClient->get(QStringLiteral("flickr.photos.setPerms"),
        {{QStringLiteral("photo_id"), mPhotoId}, {QStringLiteral("is_public"), flag(everyone)},
            {QStringLiteral("is_family"), flag(!everyone && mFamily && mFamily->isChecked())},
            {QStringLiteral("is_friend"), flag(!everyone && mFriends && mFriends->isChecked())}});
}

// Runs once the permissions are answered, when no later step needs the file. A failure is only
// logged, as the photo is already online by then.
void CqvFlickrExport::deleteUploadFile()
{
    QFile file(mUploadPath);
    if (!file.open(QIODevice::ReadWrite)) {
        qvDebug("CqvFlickrExport::slotRequestFinished: Error: Problem opening tmp file for removal");
        return;
    }
    file.close();
    if (!file.remove()) qvDebug("CqvFlickrExport::slotRequestFinished: Error: Problem removing tmp file");
}

// Every answer of the client arrives here. Errors are handled first, so the steps below see
// successful answers only.
void CqvFlickrExport::slotRequestFinished(int reqId, SqvFlickrResponse data, SqvFlickrError err)
{
    if (err.code != 0) {
        qvDebug(QStringLiteral("CqvFlickrExport: error code and message: %1 is %2").arg(err.code).arg(err.message));
        showFailure(tr("Share to Flickr failed"));
        // Nothing else would reach the preview window: an export would wait for ever.
        if (reqId == mUploadRequest || reqId == mNewSetRequest || reqId == mAddRequest || reqId == mPermissionsRequest)
            emit signalCancelProcessForWebService();
        return;
    }
    if (reqId == mLogInRequest) {
        onRequestToken(data);
    } else if (reqId == mTokenRequest) {
        onAccessToken(data);
    } else if (reqId == mSetListRequest) {
        onSetList(data);
    } else if (reqId == mUploadRequest) {
        // The id is kept in a member because the set and permission requests, sent later, both
        // need it.
        mPhotoId = data.value(QStringLiteral("photoid")).value(0).text;
        addToPhotoSet();
    } else if (reqId == mNewSetRequest) {
        setPermissions();
        // The flag waits for the permissions answer, so the list is fetched again only after the
        // export is complete. It then includes the set just created.
        mRefreshSets = true;
    } else if (reqId == mAddRequest) {
        setPermissions();
    } else if (reqId == mPermissionsRequest) {
        emit signalUploadComplete();
        if (mRefreshSets) {
            getPhotoSets();
            mRefreshSets = false;
        }
        deleteUploadFile();
    }
}
