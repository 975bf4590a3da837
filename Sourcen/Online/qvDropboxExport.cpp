/*
 * Logs a user in to Dropbox and uploads an exported image through a chunked upload session. Log-in
 * runs from slotDropboxLogIn through the browser page and the code dialog to exchangeCode, which
 * hands the token to mClient and the account to mAccount; on a later run readStoredAccount brings
 * both back. An upload needs prepareExport first; uploadImage then opens a session, and each
 * further request is sent when the one before has finished. The read position of mUploadFile tells
 * the steps how far the upload has come, and finishUpload is their common exit, for success and
 * failure alike.
 */
#include "Online/qvDropboxExport.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvDropboxClient.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvWebServiceAccount.h"
#include "Online/qvWebServiceLoginPage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonObject>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The file name and the account id key reach stored data: after a change here, an account
// remembered by an earlier run is no longer found.
const char kFileName[] = "DropboxExportSettings.xml";
const char kTokenKey[] = "DropboxAccessToken";
const char kAccountIdKey[] = "DropboxAccountId";

// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("dropboxexportwidget", text);
}
} // namespace

// The token signal is connected before the stored account is read, so a token that the keyring
// delivers during or after that read finds its slot.
CqvDropboxExport::CqvDropboxExport()
    : mAccount(new CqvWebServiceAccount(QLatin1String(kFileName), QStringLiteral("Dropbox"), kTokenKey, this))
    , mClient(new CqvDropboxClient(this))
{
    connect(mClient, &CqvDropboxClient::uploadProgress, this, &CqvDropboxExport::slotUploadProgress);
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

// Everything held is cleared first, so a failed read leaves the export logged out instead of half
// on the old account. The id has to be read before restoreToken, which looks the token up by it.
// With an empty token the result is logged out, though mAccountId is kept for slotTokenFound to
// compare with.
void CqvDropboxExport::readStoredAccount()
{
    mClient->setAccessToken(QString());
    mAccountId.clear();
    setLoggedIn(false);
    CqvParameterSet values;
    QString plainToken;
    if (!mAccount->read(values, &plainToken)) return;
    values.getString(kAccountIdKey, mAccountId);
    // A token from the keyring arrives later: the page follows through signalLoggedInChanged.
    mClient->setAccessToken(mAccount->restoreToken(mAccountId, plainToken));
    setLoggedIn(hasAccessToken());
}

// A late answer from the keyring counts only while it still fits: the account must be the current
// one, the token must not be empty, and no token may be held yet. If the user finished a new
// log-in in the meantime, that newer token therefore stays.
void CqvDropboxExport::slotTokenFound(const QString& account, const QString& token)
{
    if (account != mAccountId || token.isEmpty() || hasAccessToken()) return;
    mClient->setAccessToken(token);
    setLoggedIn(true);
    emit signalLoggedInChanged();
}

bool CqvDropboxExport::hasAccessToken() const
{
    return !mClient->accessToken().isEmpty();
}

// Runs for an explicit reset and also when the code dialog is cancelled. The stored account is
// removed while mAccountId still names it; a failed removal is logged, and the account held in
// memory is dropped all the same.
void CqvDropboxExport::resetAccount()
{
    if (isExportInProgress()) return;
    if (!mAccount->remove(mAccountId))
        qvDebug(QStringLiteral("CqvDropboxExport::resetAccount : Error: cannot remove ") + settingsPath());
    mClient->setAccessToken(QString());
    mAccountId.clear();
    mAccountName.clear();
    setLoggedIn(false);
    emit signalLoggedInChanged();
}

// Leads to the application's folder on the web site, not to the single image, so the answer is the
// same before and after an upload.
QString CqvDropboxExport::uploadedImageUrl() const
{
    return siteUrl(QStringLiteral("/home/Apps/Velmora")).toString();
}

// Has to run before each uploadImage: finishUpload clears mShareFolder, and with an empty folder
// isInShareFolder refuses every path. The folder is taken before the base class does its part, so
// whatever that part starts already finds it set.
void CqvDropboxExport::prepareExport(
    const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions)
{
    mShareFolder = shareFolder();
    CqvWebService::prepareExport(params, frameRect, resolutions);
}

void CqvDropboxExport::uploadImage(const QString& path)
{
    mUploadPath = path;
    uploadFile();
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

// The empty signals wipe the description, name and reset text that a previously shown page may
// have left. build() hands the sign-in button back through the pointer, for the connection below.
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

// Builds the form in code and returns it without a parent, so the caller has to take ownership.
// The size choice is created empty; setImageSizeControls passes it and its label to the base
// class. mPublish is a guarded pointer and turns null once this widget is deleted.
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
    // The context given to the marking macro must equal the one in formText, or the translation is
    // extracted under one context and looked up under another.
    auto* sizeLabel = new QLabel(formText(QT_TRANSLATE_NOOP("dropboxexportwidget", "Image size:")), widget);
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
    mPublish = new QPushButton(formText(QT_TRANSLATE_NOOP("dropboxexportwidget", "Publish")), widget);
    mPublish->setObjectName(QStringLiteral("dropbox_publish_PBN"));
    mPublish->setToolTip(
        formText(QT_TRANSLATE_NOOP("dropboxexportwidget", "Publish to your Dropbox folder.")));
    mPublish->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mPublish->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    publishColumn->addWidget(mPublish);
    grid->addLayout(publishColumn, 2, 2);
    setImageSizeControls(sizeLabel, sizeChoice);

    mUploadPath.clear();
    // Qt::UniqueConnection works here because the targets are member functions; Qt cannot
    // recognise duplicates of a lambda.
    connect(mPublish, &QPushButton::clicked, this, &CqvDropboxExport::slotPublishButtonClicked, Qt::UniqueConnection);
    connect(sizeChoice, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvDropboxExport::slotSetImageSizeTooltip,
        Qt::UniqueConnection);
    // The name arrives later; until then the share panel's account line after the rebuild fills
    // the size choice.
    if (hasAccessToken()) readAccountName();
    return widget;
}

// Without both the app key and its secret the code could not be exchanged later, so the log-in
// stops here with a message before a browser page opens.
void CqvDropboxExport::slotDropboxLogIn()
{
    const QSettings settings = NqvServiceRequest::applicationSettings();
    const QString key = settings.value(QStringLiteral("dropboxAppKey")).toString();
    const QString secret = settings.value(QStringLiteral("dropboxAppSecret")).toString();
    if (key.isEmpty() || secret.isEmpty()) {
        qvDebug("CqvDropboxExport::slotDropboxLogIn : Error: no app key and secret are configured (settings "
                "\"dropboxAppKey\", \"dropboxAppSecret\")");
        showMessageBox(nullptr, tr("Share to Dropbox"), tr("Share to Dropbox failed"),
            tr("There was a problem connecting to Dropbox.\nPlease try again later."),
            QStringLiteral(":/QV8_items/Logos/warning.png"));
        return;
    }
    // The page opens first because it shows the code that the dialog then asks for. Key and secret
    // travel along as arguments through the retries, so the settings are read once per log-in.
    QDesktopServices::openUrl(CqvDropboxClient::authorizeUrl(key));
    askForCode(key, secret);
}

void CqvDropboxExport::askForCode(const QString& appKey, const QString& appSecret)
{
    // One open dialog at a time. A closed one may still wait for its deletion when the service
    // has already refused its code: that one is gone for the user and asks no more.
    if (mCodeDialog && mCodeDialog->isVisible()) return;
    auto* dialog = new QInputDialog(findDocumentPreviewWidget());
    // The guarded pointer becomes null when the dialog deletes itself on closing, so the check
    // above never touches a deleted dialog.
    mCodeDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Share to Dropbox"));
    dialog->setLabelText(tr("Please allow Velmora access to your Dropbox account by clicking \"Allow\" in the web page "
                            "that has just opened.")
        + QLatin1Char('\n') + tr("Enter the authorization code provided to you by Dropbox here."));
    dialog->setTextEchoMode(QLineEdit::Normal);
    dialog->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    connect(dialog, &QInputDialog::textValueSelected, this, [this, appKey, appSecret](const QString& code) {
        // The dialog closes itself; the next one opens after it is gone.
        QMetaObject::invokeMethod(
            this, [this, appKey, appSecret, code] { exchangeCode(appKey, appSecret, code.trimmed()); },
            Qt::QueuedConnection);
    });
    // Cancelling does more than close the dialog: it forgets the remembered account too, unless an
    // export is in progress.
    connect(dialog, &QDialog::rejected, this, &CqvDropboxExport::resetAccount);
    // open() returns at once, and the answer comes through the two connections above.
    dialog->open();
}

// An empty code sends no request and asks again straight away, as does a request the client
// refuses to create. Otherwise the answer decides: success stores the account, failure opens the
// dialog once more, until a code is accepted or the user cancels.
void CqvDropboxExport::exchangeCode(const QString& appKey, const QString& appSecret, const QString& code)
{
    CqvDropboxTask* task = code.isEmpty() ? nullptr : mClient->tokenFromCode(appKey, appSecret, code);
    if (!task) {
        askForCode(appKey, appSecret);
        return;
    }
    connect(task, &CqvDropboxTask::finished, this, [this, task, appKey, appSecret] {
        // deleteLater takes effect only after control is back in the event loop, so the task can
        // still be read throughout this handler.
        task->deleteLater();
        const QString token = task->result().value(QStringLiteral("access_token")).toString();
        const QString account = task->result().value(QStringLiteral("account_id")).toString();
        // An answer counts as a log-in only with both values: without the id the token could not
        // be filed under an account or found again on the next run.
        if (task->failed() || token.isEmpty() || account.isEmpty()) {
            qvDebug(QStringLiteral("Exception: %1").arg(task->failed() ? task->errorText() : QStringLiteral("no token")));
            askForCode(appKey, appSecret);
            return;
        }
        mAccountId = account;
        mClient->setAccessToken(token);
        CqvParameterSet values;
        values.setValue(kAccountIdKey, mAccountId);
        // A failed write is only logged: the user stays logged in for this run, but the next one
        // may not find the account. The settings values hold just the id; the token goes
        // separately through storeToken.
        if (!mAccount->write(values))
            qvDebug("CqvDropboxExport::slotAccessManagerCheckFinished: Error, failed to remember account access "
                    "information.");
        mAccount->storeToken(mAccountId, token);
        setLoggedIn(true);
        emit signalLoggedInChanged();
    });
}

// The name is for display only, so a failure is logged and leaves the log-in and the previous name
// as they were.
void CqvDropboxExport::readAccountName()
{
    CqvDropboxTask* task = mClient->currentAccount();
    if (!task) return;
    connect(task, &CqvDropboxTask::finished, this, [this, task] {
        task->deleteLater();
        if (task->failed()) {
            qvDebug(QStringLiteral("CqvDropboxExport::getExportSettingWidget get user info error: %1").arg(task->errorText()));
            return;
        }
        // The name is nested: from an answer whose "name" object has "display_name" set to "Test",
        // this takes "Test". A missing level gives an empty string, not an error.
        mAccountName = task->result().value(QStringLiteral("name")).toObject().value(QStringLiteral("display_name")).toString();
        updateAccountInfo();
    });
}

// A click while logged out does nothing.
void CqvDropboxExport::slotPublishButtonClicked()
{
    if (isLoggedIn()) emit signalStartProcessingForWebExport();
}

// ---- the upload session ----

bool CqvDropboxExport::isInShareFolder(const QString& path) const
{
    if (mShareFolder.isEmpty()) return false;
    const QString folder = QDir::cleanPath(mShareFolder) + QLatin1Char('/');
    const QString file = QDir::cleanPath(path);
    return file.startsWith(folder) && file.size() > folder.size();
}

// Relies on sender(), so it works only inside a slot that a task's signal has invoked. The kind is
// an int because the header merely forward-declares the task class and cannot name its nested
// enum. After a null result the upload has already been ended: the caller must just return, since
// a second finishUpload would report the outcome twice.
CqvDropboxTask* CqvDropboxExport::succeededTask(int kind, const char* step)
{
    auto* task = qobject_cast<CqvDropboxTask*>(sender());
    if (!task || int(task->kind()) != kind) {
        qvDebug("CqvDropboxExport::%s called from unknown sender", step);
        finishUpload(false);
        return nullptr;
    }
    task->deleteLater();
    if (task->failed()) {
        qvDebug(QStringLiteral("CqvDropboxExport::%1 error: %2").arg(QLatin1String(step), task->errorText()));
        finishUpload(false);
        return nullptr;
    }
    return task;
}

void CqvDropboxExport::uploadFile()
{
    // The file has to be closed before it gets a new name; QFile does not allow renaming its
    // target while open.
    mUploadFile.close();
    // The commit path is the file's place inside the share folder: anything else would commit a
    // local path, and is no file the export wrote.
    if (!isInShareFolder(mUploadPath)) {
        qvDebug(QStringLiteral("CqvDropboxExport::uploadFile: refused, not in the share folder: ") + mUploadPath);
        finishUpload(false);
        return;
    }
    mUploadFile.setFileName(mUploadPath);
    if (!mUploadFile.open(QIODevice::ReadOnly)) {
        qvDebug("CqvDropboxExport::uploadFile: failed to open requested file.");
        finishUpload(false);
        return;
    }
    // A chunk is 15 MiB, and a shorter first read means the whole file is in hand, so the session
    // is closed at once. A 2 MiB file is sent entirely here and then finished with no data at
    // offset 2 MiB. A 40 MiB file sends 15 here, appends 15 at offset 15 and finishes with 10 at
    // offset 30.
    const QByteArray chunk = mUploadFile.read(kChunkSize);
    CqvDropboxTask* task = mClient->uploadSessionStart(chunk.size() < kChunkSize, chunk);
    if (!task) {
        qvDebug("CqvDropboxExport::uploadFile: could not start an upload session.");
        finishUpload(false);
        return;
    }
    connect(task, &CqvDropboxTask::finished, this, &CqvDropboxExport::slotAsyncSessionStartFinished);
}

void CqvDropboxExport::slotAsyncSessionStartFinished()
{
    CqvDropboxTask* task = succeededTask(int(CqvDropboxTask::EqvKind::SessionStart), "slotAsyncSessionStartFinished");
    if (!task) return;
    mSessionId = task->result().value(QStringLiteral("session_id")).toString();
    // Every later request names the session, so an answer without an id ends the upload even
    // though the request itself succeeded.
    if (mSessionId.isEmpty()) {
        qvDebug("CqvDropboxExport::slotAsyncSessionStartFinished error: no session id");
        finishUpload(false);
        return;
    }
    sendNextDataChunk();
}

void CqvDropboxExport::sendNextDataChunk()
{
    if (mSessionId.isEmpty()) return;
    // Taken before the read, which moves the position on: the service expects the offset at which
    // this chunk begins.
    const qint64 offset = mUploadFile.pos();
    const QByteArray chunk = mUploadFile.read(kChunkSize);
    // A full chunk is appended, and anything shorter is the tail that finishes the session. For a
    // file of exactly 30 MiB the second chunk is still full, so a third call reads nothing and
    // finishes with empty data at offset 30 MiB.
    if (chunk.size() == kChunkSize) {
        CqvDropboxTask* task = mClient->uploadSessionAppend(mSessionId, offset, chunk);
        if (!task) {
            qvDebug("CqvDropboxExport::sendNextDataChunk could not send the append data request");
            finishUpload(false);
            return;
        }
        connect(task, &CqvDropboxTask::finished, this, &CqvDropboxExport::slotAsyncUploadChunkFinished);
        return;
    }
    // The place below the share folder becomes the place in Dropbox: with the folder /tmp/share,
    // the file /tmp/share/set/a.jpg is committed as /set/a.jpg.
    const QString commitPath = QLatin1Char('/') + QDir(mShareFolder).relativeFilePath(mUploadPath);
    CqvDropboxTask* task = mClient->uploadSessionFinish(mSessionId, offset, commitPath, chunk);
    if (!task) {
        qvDebug("CqvDropboxExport::sendNextDataChunk could not send the finish session request");
        finishUpload(false);
        return;
    }
    connect(task, &CqvDropboxTask::finished, this, &CqvDropboxExport::slotAsyncUploadSessionFinished);
}

void CqvDropboxExport::slotAsyncUploadChunkFinished()
{
    if (succeededTask(int(CqvDropboxTask::EqvKind::SessionAppend), "slotAsyncUploadChunkFinished")) sendNextDataChunk();
}

void CqvDropboxExport::slotAsyncUploadSessionFinished()
{
    CqvDropboxTask* task = succeededTask(int(CqvDropboxTask::EqvKind::SessionFinish), "slotAsyncUploadFinished");
    if (!task) return;
    qvDebug(QStringLiteral("CqvDropboxExport::uploadFile: file successfully uploaded %1")
                .arg(task->result().value(QStringLiteral("path_display")).toString()));
    finishUpload(true);
}

// The order matters: the file is closed first because Windows does not delete an open one, and it
// is removed before the two paths that the folder test needs are cleared. The local image goes
// after a failure too. The signal comes last, so a receiver that starts another export meets a
// clean state.
void CqvDropboxExport::finishUpload(bool success)
{
    mUploadFile.close();
    // Only what the export wrote into the share folder is removed; a refused path stays.
    if (isInShareFolder(mUploadPath) && QFile::exists(mUploadPath) && !QFile::remove(mUploadPath))
        qvDebug("CqvDropboxExport::uploadFile: clean up failed.");
    mUploadFile.setFileName(QString());
    mSessionId.clear();
    mShareFolder.clear();
    mUploadPath.clear();
    if (success)
        emit signalUploadComplete();
    else
        emit signalCancelProcessForWebService();
}

// The file position already stands at the end of the chunk in flight, so subtracting the chunk's
// size gives its start. With a 40 MiB file, the second 15 MiB chunk in flight and 5 MiB of it
// sent, that is 30 - 15 + 5 = 20 MiB, or 50 percent.
void CqvDropboxExport::slotUploadProgress(qint64 bytesProcessed, qint64 total)
{
    const qint64 size = mUploadFile.size();
    // An empty finishing chunk has no size to measure against, and an empty file would divide by
    // zero.
    if (total <= 0 || size <= 0) return;
    emit signalUploadProgress(int(double(mUploadFile.pos() - total + bytesProcessed) * 100.0 / double(size)));
}
