#pragma once

#include "Online/qvWebServiceAccount.h"

#include "qvTestEnv.h"
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// A web service's stored account runs its keyring calls on a worker of its own, one after the
// other; these helpers wait for that work by its own signals, never by tries or time.

// The account a service keeps its token with.
inline CqvWebServiceAccount* storedAccountOf(QObject& service)
{
    return service.findChild<CqvWebServiceAccount*>();
}

// Made before the service starts to keep a token: says when that store has ended.
class CqvTokenStoreWatch
{
public:
    explicit CqvTokenStoreWatch(QObject& service) : mStored(storedAccountOf(service), &CqvWebServiceAccount::signalTokenStored) { }
    // The store's answer arrives on this thread while events run: none is missed between the
    // look and the wait.
    bool waitForStore(int ms = 30000) { return !mStored.isEmpty() || mStored.wait(ms); }
    // Whether the store reached the keyring rather than this run's memory.
    bool persistent() const { return !mStored.isEmpty() && mStored.last().at(1).toBool(); }

private:
    QSignalSpy mStored;
};

// Waits until every keyring call the service's account queued so far has answered: a lookup
// queued now is answered after them.
inline bool waitForAccountWork(QObject& service)
{
    CqvWebServiceAccount* account = storedAccountOf(service);
    if (!account) return false;
    const QString marker = QStringLiteral("qv-test-end-of-queue");
    QSignalSpy found(account, &CqvWebServiceAccount::signalTokenFound);
    account->lookUpToken(marker);
    return QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& answer : found)
                if (answer.at(0).toString() == marker) return true;
            return false;
        }, NqvTestEnv::kPatienceMs);
}

// The token that another account object of the service finds for the account: the keyring, or
// this run's memory where no Secret Service answers; "<no answer>" when none came.
inline QString tokenFoundByAnotherAccount(
    const QString& fileName, const QString& service, const char* plainTokenKey, const QString& accountId)
{
    CqvWebServiceAccount other(fileName, service, plainTokenKey);
    QSignalSpy found(&other, &CqvWebServiceAccount::signalTokenFound);
    other.lookUpToken(accountId);
    return found.wait(NqvTestEnv::kPatienceMs) ? found.last().at(1).toString() : QStringLiteral("<no answer>");
}
