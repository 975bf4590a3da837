#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>

// Slows down guessing of the single-archive password. Up to two wrong tries in a row cost
// nothing; from the third one on, every further try has to wait, 2 s after the third and
// twice as long after each further wrong try, at most 60 s. A right password ends the row.
//
// The row lives in memory only, so a restart of the program begins a new one. Time comes from a
// monotonic clock, which tests replace. Every place that checks the password (leaving the mode,
// the old password of a change) goes through the one shared instance, so that switching between
// them does not reset the row.
class CqvPasswordTryLimiter
{
public:
    // Milliseconds on a clock that never goes back; only differences are used.
    using Clock = std::function<qint64()>;

    enum class EqvTry
    {
        Accepted,
        Refused,
        // The wait had not ended: the password was not looked at and the try does not count.
        Waiting
    };

    // A null clock is the system's monotonic clock.
    explicit CqvPasswordTryLimiter(Clock clock = Clock());

    // The limiter of the single-archive password.
    static CqvPasswordTryLimiter& sacPassword();

    void setClock(Clock clock);

    // Checks `password` against the stored single-archive password
    // (CqvFilterOptions::verifySACPassword) unless a wait is running.
    EqvTry tryPassword(const QString& password);
    // For a caller whose own operation made the check (a password change checks the old one):
    // true while a try may be made now; then report its outcome with recordTry.
    bool mayTry() const { return millisecondsLeft() == 0; }
    void recordTry(bool accepted);

    // Time until the next try is taken; 0 when it may be made now.
    qint64 millisecondsLeft() const;
    // The same, in whole seconds rounded up, as a caller shows it.
    int secondsLeft() const;
    int wrongTriesInARow() const { return mWrongTries; }
    // The wait that follows `wrongTries` wrong tries in a row, in milliseconds.
    static qint64 waitAfter(int wrongTries);
    // The tool tip of a button that is disabled while the wait runs.
    static QString waitToolTip(int seconds);

    void reset();

private:
    qint64 now() const;

    Clock mClock;
    int mWrongTries = 0;
    qint64 mLastWrongTry = 0;
};
