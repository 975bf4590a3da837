#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>

// The stored account of a web service. Names and ids live in the service's settings file in the
// preferences folder (a parameter set, written atomically, readable by the user only); the
// token lives in the user's keyring, under the service and the account id. A token that an
// older file still holds in plain text is taken once, moved to the keyring and the file is
// rewritten without it.
//
// Keyring calls can wait for the session bus or an unlock prompt: they run on a worker, and
// their answers arrive as queued signals on the owner's thread.
class CqvWebServiceAccount : public QObject
{
    Q_OBJECT

public:
    // `fileName` in the preferences folder; `service` names the keyring entries; `plainTokenKey`
    // is the key under which older files kept the token.
    CqvWebServiceAccount(const QString& fileName, const QString& service, const char* plainTokenKey,
        QObject* parent = nullptr);
    ~CqvWebServiceAccount() override;

    QString filePath() const { return pathInPreferences(mFileName); }
    // The file of that name in the preferences folder.
    static QString pathInPreferences(const QString& fileName);
    // The file's names and ids; false without a readable file. A plain token found there is
    // handed out through `plainToken` and removed from the file (kept in the keyring instead).
    bool read(CqvParameterSet& values, QString* plainToken = nullptr);
    // Names and ids only: the token key is never written.
    bool write(const CqvParameterSet& values);
    // The file and the account's token are gone; false when the file stays.
    bool remove(const QString& account);

    // The token of an account read from the file: a plain one from an older file is handed back
    // at once and moved to the keyring; otherwise the keyring is asked (signalTokenFound) and
    // the result is empty for now.
    QString restoreToken(const QString& account, const QString& plainToken);
    // Asks the keyring; signalTokenFound follows with a null token when none is kept.
    void lookUpToken(const QString& account);
    // Keeps the token; signalTokenStored follows, `persistent` false when it lasts this run only.
    void storeToken(const QString& account, const QString& token);

signals:
    void signalTokenFound(QString account, QString token);
    void signalTokenStored(QString account, bool persistent);

private:
    QString mFileName;
    QString mService;
    const char* mPlainTokenKey;
    QThreadPool mWorker;
};
