#include "Options/qvPasswordTryLimiter.h"

#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <climits>

namespace {
// Wrong tries in a row that cost no wait.
constexpr int kFreeTries = 2;
constexpr qint64 kFirstWaitMs = 2000;
constexpr qint64 kLongestWaitMs = 60000;

qint64 monotonicMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}
} // namespace

CqvPasswordTryLimiter::CqvPasswordTryLimiter(Clock clock)
{
    setClock(std::move(clock));
}

CqvPasswordTryLimiter& CqvPasswordTryLimiter::sacPassword()
{
    static CqvPasswordTryLimiter limiter;
    return limiter;
}

void CqvPasswordTryLimiter::setClock(Clock clock)
{
    mClock = clock ? std::move(clock) : Clock(&monotonicMs);
    // A running wait was measured on the old clock.
    mLastWrongTry = now();
}

CqvPasswordTryLimiter::EqvTry CqvPasswordTryLimiter::tryPassword(const QString& password)
{
    if (!mayTry()) return EqvTry::Waiting;
    const bool accepted = CqvSingleton<CqvFilterOptions>::instance().verifySACPassword(password);
    recordTry(accepted);
    return accepted ? EqvTry::Accepted : EqvTry::Refused;
}

void CqvPasswordTryLimiter::recordTry(bool accepted)
{
    if (accepted) {
        mWrongTries = 0;
        return;
    }
    if (mWrongTries < INT_MAX) ++mWrongTries;
    mLastWrongTry = now();
}

qint64 CqvPasswordTryLimiter::millisecondsLeft() const
{
    const qint64 wait = waitAfter(mWrongTries);
    if (wait == 0) return 0;
    const qint64 passed = now() - mLastWrongTry;
    // A clock that went back (a replaced one) must not make the wait longer than it is.
    if (passed < 0) return wait;
    return std::max<qint64>(0, wait - passed);
}

int CqvPasswordTryLimiter::secondsLeft() const
{
    return int((millisecondsLeft() + 999) / 1000);
}

qint64 CqvPasswordTryLimiter::waitAfter(int wrongTries)
{
    if (wrongTries <= kFreeTries) return 0;
    const int doublings = wrongTries - kFreeTries - 1;
    // 2 s doubled six times is already past the longest wait.
    if (doublings >= 6) return kLongestWaitMs;
    return std::min(kLongestWaitMs, kFirstWaitMs << doublings);
}

QString CqvPasswordTryLimiter::waitToolTip(int seconds)
{
    return QCoreApplication::translate("CqvPasswordTryLimiter",
        "Too many wrong passwords. The next try is possible in %n second(s).", nullptr, seconds);
}

void CqvPasswordTryLimiter::reset()
{
    mWrongTries = 0;
    mLastWrongTry = now();
}

qint64 CqvPasswordTryLimiter::now() const
{
    return mClock();
}
