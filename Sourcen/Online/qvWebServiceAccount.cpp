#include "Online/qvWebServiceAccount.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Platform/qvSecretStore.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFile>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>

namespace {
// Runs `work` on the account's one worker, so that a clear and a later store keep their order,
// and hands its result to `done` on the thread of `owner`.
template<class Result, class Work, class Done>
void onWorker(QObject* owner, QThreadPool* worker, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, owner, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(worker, work));
}
} // namespace

CqvWebServiceAccount::CqvWebServiceAccount(
    const QString& fileName, const QString& service, const char* plainTokenKey, QObject* parent)
    : QObject(parent)
    , mFileName(fileName)
    , mService(service)
    , mPlainTokenKey(plainTokenKey)
{
    mWorker.setMaxThreadCount(1);
}

CqvWebServiceAccount::~CqvWebServiceAccount()
{
    mWorker.waitForDone();
}

QString CqvWebServiceAccount::pathInPreferences(const QString& fileName)
{
    return stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + fileName;
}

bool CqvWebServiceAccount::read(CqvParameterSet& values, QString* plainToken)
{
    values.clear();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    readParameterSet(file, values);
    file.close();
    if (!values.contains(mPlainTokenKey)) return true;
    QString token;
    values.getString(mPlainTokenKey, token);
    values.remove(mPlainTokenKey);
    if (plainToken) *plainToken = token;
    // The plain token leaves the file at once; the caller moves it to the keyring.
    if (!write(values))
        qvDebug(QStringLiteral("CqvWebServiceAccount::read : Error: %1 still holds a plain token").arg(mFileName));
    return true;
}

bool CqvWebServiceAccount::write(const CqvParameterSet& values)
{
    CqvParameterSet names = values;
    names.remove(mPlainTokenKey);
    return NqvSaveFile::save(filePath(), parameterSetBytes(names), NqvSaveFile::EqvReport_user,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        .ok;
}

bool CqvWebServiceAccount::remove(const QString& account)
{
    if (!account.isEmpty()) {
        const QString service = mService;
        onWorker<bool>(this, &mWorker, [service, account] { return NqvSecretStore::clear(service, account); }, [](bool) {});
    }
    return !QFile::exists(filePath()) || QFile::remove(filePath());
}

QString CqvWebServiceAccount::restoreToken(const QString& account, const QString& plainToken)
{
    if (!plainToken.isEmpty()) {
        // Without an account id the keyring has no name for it: it lasts this run.
        if (!account.isEmpty()) storeToken(account, plainToken);
        return plainToken;
    }
    if (!account.isEmpty()) lookUpToken(account);
    return QString();
}

void CqvWebServiceAccount::lookUpToken(const QString& account)
{
    const QString service = mService;
    QPointer<CqvWebServiceAccount> self(this);
    onWorker<QString>(this, &mWorker, [service, account] { return NqvSecretStore::lookup(service, account); },
        [self, account](const QString& token) {
            if (self) emit self->signalTokenFound(account, token);
        });
}

void CqvWebServiceAccount::storeToken(const QString& account, const QString& token)
{
    const QString service = mService;
    QPointer<CqvWebServiceAccount> self(this);
    onWorker<NqvSecretStore::EqvSecretKept>(this, &mWorker,
        [service, account, token] { return NqvSecretStore::store(service, account, token); },
        [self, account](NqvSecretStore::EqvSecretKept kept) {
            if (self) emit self->signalTokenStored(account, kept == NqvSecretStore::EqvSecretKept::InKeyring);
        });
}
