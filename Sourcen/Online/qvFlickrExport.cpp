#include "Online/qvFlickrExport.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvWebServiceAccount.h"
#include "Online/qvWebServiceLoginPage.h"

#include <QtCore/QCoreApplication>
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
const char kUserNameKey[] = "FlickrUsername";
const char kAccountIdKey[] = "FlickrNsid";
const char kWarningIcon[] = ":/QV8_items/Logos/warning.png";

QString formText(const char* text)
{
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

CqvFlickrExport::CqvFlickrExport()
    : mAccount(new CqvWebServiceAccount(QLatin1String(kFileName), QStringLiteral("Flickr"), kTokenKey, this))
{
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

void CqvFlickrExport::readStoredAccount()
{
    mToken.clear();
    mUserName.clear();
    mAccountId.clear();
    setLoggedIn(false);
    CqvParameterSet values;
    QString plainToken;
    if (!mAccount->read(values, &plainToken)) return;
    values.getString(kUserNameKey, mUserName);
    values.getString(kAccountIdKey, mAccountId);
    // A token from the keyring arrives later: the page follows through signalLoggedInChanged.
    mToken = mAccount->restoreToken(mAccountId, plainToken);
    setLoggedIn(!mToken.isEmpty());
}

void CqvFlickrExport::slotTokenFound(const QString& account, const QString& token)
{
    if (account != mAccountId || token.isEmpty() || !mToken.isEmpty()) return;
    mToken = token;
    setLoggedIn(true);
    emit signalLoggedInChanged();
}

void CqvFlickrExport::resetAccount()
{
    if (!mAccount->remove(mAccountId))
        qvDebug(QStringLiteral("CqvFlickrExport::resetAccount : Error: cannot remove ") + settingsPath());
    mToken.clear();
    mUserName.clear();
    mAccountId.clear();
    setLoggedIn(false);
    emit signalLoggedInChanged();
}

QString CqvFlickrExport::uploadedImageUrl() const
{
    return siteUrl(QStringLiteral("/photos/%1/").arg(mAccountId)).toString();
}

void CqvFlickrExport::uploadImage(const QString& path)
{
    mUploadPath = path;
    // Without the service's client nothing reaches the preview window otherwise: the export
    // would wait for ever.
    qvDebug(QStringLiteral("CqvFlickrExport::uploadImage : Error: no Flickr client, not uploaded: ") + path);
    emit signalCancelProcessForWebService();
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
    connect(signIn, &QToolButton::clicked, this, &CqvFlickrExport::slotFlickrLogIn, Qt::UniqueConnection);
    return widget;
}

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

    grid->addWidget(rightAlignedLabel(widget, "flickr_photoSet_LBL", "Where"), 0, 0);
    mPhotoSet = new QComboBox(widget);
    mPhotoSet->setObjectName(QStringLiteral("flickr_photoSet_CBB"));
    grid->addWidget(mPhotoSet, 0, 1);
    mNewSetLabel = rightAlignedLabel(widget, "flickr_newSet_LBL", "Set name");
    grid->addWidget(mNewSetLabel, 1, 0);
    mNewSetName = new QLineEdit(widget);
    mNewSetName->setObjectName(QStringLiteral("flickr_newSet_LED"));
    grid->addWidget(mNewSetName, 1, 1);
    QLabel* sizeLabel = rightAlignedLabel(widget, "flickr_imageSize_LBL", "Image size");
    grid->addWidget(sizeLabel, 2, 0);
    auto* sizeChoice = new QComboBox(widget);
    sizeChoice->setObjectName(QStringLiteral("flickr_imageSize_CBB"));
    grid->addWidget(sizeChoice, 2, 1);

    auto* privacyLabelColumn = new QVBoxLayout;
    privacyLabelColumn->setObjectName(QStringLiteral("verticalLayout_8"));
    privacyLabelColumn->addWidget(rightAlignedLabel(widget, "flickr_privacy_LBL", "Privacy"));
    privacyLabelColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(privacyLabelColumn, 3, 0);
    auto* privacyColumn = new QVBoxLayout;
    privacyColumn->setObjectName(QStringLiteral("verticalLayout_7"));
    mPrivate = new QRadioButton(formText("Only you"), widget);
    mPrivate->setObjectName(QStringLiteral("flickr_privacy_private_RBN"));
    mPrivate->setChecked(true);
    privacyColumn->addWidget(mPrivate);
    auto* circles = new QVBoxLayout;
    circles->setObjectName(QStringLiteral("verticalLayout_9"));
    circles->setContentsMargins(15, 0, 0, 0);
    mFamily = new QCheckBox(formText("Your family"), widget);
    mFamily->setObjectName(QStringLiteral("flickr_privacy_family_CBX"));
    mFriends = new QCheckBox(formText("Your friends"), widget);
    mFriends->setObjectName(QStringLiteral("flickr_privacy_friends_CBX"));
    circles->addWidget(mFamily);
    circles->addWidget(mFriends);
    privacyColumn->addLayout(circles);
    mPublic = new QRadioButton(formText("Everyone"), widget);
    mPublic->setObjectName(QStringLiteral("flickr_privacy_public_RBN"));
    privacyColumn->addWidget(mPublic);
    auto* exclusive = new QButtonGroup(widget);
    exclusive->addButton(mPrivate);
    exclusive->addButton(mPublic);
    grid->addLayout(privacyColumn, 3, 1);
    auto* publishColumn = new QVBoxLayout;
    publishColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    publishColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mPublish = new QPushButton(formText("Publish"), widget);
    mPublish->setObjectName(QStringLiteral("flickr_publish_PBN"));
    mPublish->setToolTip(formText("Upload current image to your flickr account"));
    publishColumn->addWidget(mPublish);
    grid->addLayout(publishColumn, 3, 2);
    setImageSizeControls(sizeLabel, sizeChoice);

    mUploadPath.clear();
    mNewSetLabel->hide();
    mNewSetName->hide();
    updateAccountInfo();
    sizeChoice->setCurrentIndex(0);
    slotSetImageSizeTooltip(sizeChoice->currentIndex());

    connect(mPublish, &QPushButton::clicked, this, &CqvFlickrExport::slotPublishButtonClicked, Qt::UniqueConnection);
    connect(mPhotoSet, &QComboBox::currentTextChanged, this, &CqvFlickrExport::slotNewSetEnabled, Qt::UniqueConnection);
    connect(sizeChoice, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvFlickrExport::slotSetImageSizeTooltip,
        Qt::UniqueConnection);
    connect(mPrivate, &QRadioButton::toggled, this, &CqvFlickrExport::slotPrivacySettingsChanged, Qt::UniqueConnection);
    slotPrivacySettingsChanged(mPrivate->isChecked());
    return widget;
}

void CqvFlickrExport::slotNewSetEnabled(QString text)
{
    const bool newSet = text == tr("New Set", "new photoset in flickr");
    if (mNewSetLabel) mNewSetLabel->setVisible(newSet);
    if (mNewSetName) mNewSetName->setVisible(newSet);
}

void CqvFlickrExport::slotPrivacySettingsChanged(bool isPrivate)
{
    if (mFamily) mFamily->setEnabled(isPrivate);
    if (mFriends) mFriends->setEnabled(isPrivate);
}

void CqvFlickrExport::slotPublishButtonClicked()
{
    if (!mToken.isEmpty() && isLoggedIn()) emit signalStartProcessingForWebExport();
}

void CqvFlickrExport::slotFlickrLogIn()
{
    const QString key = NqvServiceRequest::applicationSettings().value(QStringLiteral("flickrApiKey")).toString();
    const QString reason = key.isEmpty() ? QStringLiteral("no API key is configured (setting \"flickrApiKey\")")
                                         : QStringLiteral("this system has no Flickr client yet");
    qvDebug(QStringLiteral("CqvFlickrExport::slotFlickrLogIn : Error: cannot log in: ") + reason);
    showMessageBox(nullptr, QString(), tr("Share to Flickr failed") + QString(36, QLatin1Char(' ')),
        tr("There was a problem connecting to Flickr.\nPlease try again later."), QLatin1String(kWarningIcon));
}
