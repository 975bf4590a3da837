#include "Online/qvDropboxExport.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvWebServiceAccount.h"
#include "Online/qvWebServiceLoginPage.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const char kFileName[] = "DropboxExportSettings.xml";
const char kTokenKey[] = "DropboxAccessToken";
const char kAccountIdKey[] = "DropboxAccountId";

QString formText(const char* text)
{
    return QCoreApplication::translate("dropboxexportwidget", text);
}
} // namespace

CqvDropboxExport::CqvDropboxExport()
    : mAccount(new CqvWebServiceAccount(QLatin1String(kFileName), QStringLiteral("Dropbox"), kTokenKey, this))
{
    connect(mAccount, &CqvWebServiceAccount::signalTokenFound, this, &CqvDropboxExport::slotTokenFound);
    readStoredAccount();
}

QString CqvDropboxExport::settingsPath()
{
    return CqvWebServiceAccount::pathInPreferences(QLatin1String(kFileName));
}

QUrl CqvDropboxExport::siteUrl(const QString& path)
{
    return NqvWebServiceLoginPage::siteUrl(QStringLiteral("dropboxWebSite"), QStringLiteral("https://www.dropbox.com"), path);
}

void CqvDropboxExport::readStoredAccount()
{
    mAccessToken.clear();
    mAccountId.clear();
    setLoggedIn(false);
    CqvParameterSet values;
    QString plainToken;
    if (!mAccount->read(values, &plainToken)) return;
    values.getString(kAccountIdKey, mAccountId);
    // A token from the keyring arrives later: the page follows through signalLoggedInChanged.
    mAccessToken = mAccount->restoreToken(mAccountId, plainToken);
    setLoggedIn(!mAccessToken.isEmpty());
}

void CqvDropboxExport::slotTokenFound(const QString& account, const QString& token)
{
    if (account != mAccountId || token.isEmpty() || !mAccessToken.isEmpty()) return;
    mAccessToken = token;
    setLoggedIn(true);
    emit signalLoggedInChanged();
}

void CqvDropboxExport::resetAccount()
{
    if (isExportInProgress()) return;
    if (!mAccount->remove(mAccountId))
        qvDebug(QStringLiteral("CqvDropboxExport::resetAccount : Error: cannot remove ") + settingsPath());
    mAccessToken.clear();
    mAccountId.clear();
    setLoggedIn(false);
    emit signalLoggedInChanged();
}

QString CqvDropboxExport::uploadedImageUrl() const
{
    return siteUrl(QStringLiteral("/home/Apps/Velmora")).toString();
}

void CqvDropboxExport::prepareExport(
    const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions)
{
    mShareFolder = shareFolder();
    CqvWebService::prepareExport(params, frameRect, resolutions);
}

void CqvDropboxExport::uploadImage(const QString& path)
{
    mUploadPath = path;
    // Without the service's client nothing reaches the preview window otherwise: the export
    // would wait for ever.
    qvDebug(QStringLiteral("CqvDropboxExport::uploadImage : Error: no Dropbox client, not uploaded: ") + path);
    emit signalCancelProcessForWebService();
}

QIcon CqvDropboxExport::serviceIcon() const
{
    return QIcon(QStringLiteral(":/QV8_items/Logos/dropbox.png"));
}

QString CqvDropboxExport::showUploadedText() const
{
    return tr("Show the uploaded image in Dropbox directory");
}

void CqvDropboxExport::updateAccountInfo()
{
    emitAccountLine(tr("Dropbox account:"), mAccountName);
}

QWidget* CqvDropboxExport::getLoginWidget()
{
    emit signalServiceDescription(QString());
    emit signalAccountName(QString());
    emit signalAccountResetText(QString(), QString());
    SqvWebServiceLoginPage page;
    page.form = "dropboxLogIn";
    page.prefix = "dropbox";
    page.description = QT_TRANSLATE_NOOP("dropboxLogIn",
        "Please connect your Dropbox account to share your images directly from within Velmora.");
    page.signUpText = QT_TRANSLATE_NOOP("dropboxLogIn", "Sign up for Dropbox");
    page.signUpUrl = siteUrl(QStringLiteral("/register"));
    QToolButton* signIn = nullptr;
    QWidget* widget = NqvWebServiceLoginPage::build(page, &signIn);
    connect(signIn, &QToolButton::clicked, this, &CqvDropboxExport::slotDropboxLogIn, Qt::UniqueConnection);
    return widget;
}

QWidget* CqvDropboxExport::getExportSettingWidget()
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("dropboxexportwidget"));
    widget->resize(331, 190);
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto* outer = new QHBoxLayout(widget);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridMainLayout"));
    outer->addLayout(grid);
    auto* sizeLabel = new QLabel(formText("Image size:"), widget);
    sizeLabel->setObjectName(QStringLiteral("dropbox_imageSize_LBL"));
    sizeLabel->setMinimumWidth(70);
    sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(sizeLabel, 0, 0);
    auto* sizeChoice = new QComboBox(widget);
    sizeChoice->setObjectName(QStringLiteral("dropbox_imageSize_CBB"));
    sizeChoice->setMaximumWidth(120);
    grid->addWidget(sizeChoice, 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 2);
    grid->addItem(new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    auto* publishColumn = new QVBoxLayout;
    publishColumn->setObjectName(QStringLiteral("verticalLayout"));
    publishColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mPublish = new QPushButton(formText("Publish"), widget);
    mPublish->setObjectName(QStringLiteral("dropbox_publish_PBN"));
    mPublish->setToolTip(formText("Publish to your Dropbox folder."));
    mPublish->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mPublish->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    publishColumn->addWidget(mPublish);
    grid->addLayout(publishColumn, 2, 2);
    setImageSizeControls(sizeLabel, sizeChoice);

    mUploadPath.clear();
    connect(mPublish, &QPushButton::clicked, this, &CqvDropboxExport::slotPublishButtonClicked, Qt::UniqueConnection);
    connect(sizeChoice, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvDropboxExport::slotSetImageSizeTooltip,
        Qt::UniqueConnection);
    // The account's name comes with the service's client; until then the share panel's
    // updateAccountInfo after the rebuild fills the size choice.
    return widget;
}

void CqvDropboxExport::slotPublishButtonClicked()
{
    if (isLoggedIn()) emit signalStartProcessingForWebExport();
}

void CqvDropboxExport::slotDropboxLogIn()
{
    const QString key = NqvServiceRequest::applicationSettings().value(QStringLiteral("dropboxAppKey")).toString();
    const QString reason = key.isEmpty() ? QStringLiteral("no app key is configured (setting \"dropboxAppKey\")")
                                         : QStringLiteral("this system has no Dropbox client yet");
    qvDebug(QStringLiteral("CqvDropboxExport::slotDropboxLogIn : Error: cannot log in: ") + reason);
    showMessageBox(nullptr, tr("Share to Dropbox"), tr("Share to Dropbox failed"),
        tr("There was a problem connecting to Dropbox.\nPlease try again later."),
        QStringLiteral(":/QV8_items/Logos/warning.png"));
}
