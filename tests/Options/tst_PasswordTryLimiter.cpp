#include "Options/qvFilterOptions.h"
#include "Options/qvPasswordTryLimiter.h"

#include <gtest/gtest.h>

namespace {
using EqvTry = CqvPasswordTryLimiter::EqvTry;

class CqvOptionValues : public CqvFilterOptions
{
public:
    static SqvFilterOptionValues& of(CqvFilterOptions& options)
    {
        return (options.*(&CqvOptionValues::values))();
    }
};

// The stored password "right" on the one options instance, put back afterwards; a limiter on a
// clock the test moves.
class PasswordTryLimiter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSaved = values().SACPassWord;
        mSavedConfirmed = values().SACPassWordConfirmed;
        CqvSingleton<CqvFilterOptions>::instance().setSACPassword(QStringLiteral("right"));
    }
    void TearDown() override
    {
        values().SACPassWord = mSaved;
        values().SACPassWordConfirmed = mSavedConfirmed;
    }
    static SqvFilterOptionValues& values()
    {
        return CqvOptionValues::of(CqvSingleton<CqvFilterOptions>::instance());
    }

    qint64 now = 1000000;
    CqvPasswordTryLimiter limiter {[this] { return now; }};

private:
    QString mSaved;
    QString mSavedConfirmed;
};
} // namespace

TEST_F(PasswordTryLimiter, WaitStartsAtTheThirdWrongTryAndDoublesUpToAMinute)
{
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
    EXPECT_EQ(limiter.secondsLeft(), 0);
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
    EXPECT_EQ(limiter.secondsLeft(), 0) << "two wrong tries cost nothing";
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
    EXPECT_EQ(limiter.millisecondsLeft(), 2000);
    EXPECT_EQ(limiter.secondsLeft(), 2);

    // While waiting even the right password is not looked at, and the try does not count.
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("right")), EqvTry::Waiting);
    EXPECT_EQ(limiter.wrongTriesInARow(), 3);
    now += 1001;
    EXPECT_EQ(limiter.secondsLeft(), 1) << "999 ms left round up to one second";
    now += 999;
    EXPECT_TRUE(limiter.mayTry());

    // Each further wrong try doubles the wait: 4, 8, 16, 32, then 60 s for good.
    const qint64 expected[] = {4000, 8000, 16000, 32000, 60000, 60000, 60000};
    for (qint64 wait : expected) {
        SCOPED_TRACE(wait);
        EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
        EXPECT_EQ(limiter.millisecondsLeft(), wait);
        now += wait - 1;
        EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Waiting);
        now += 1;
    }
    EXPECT_EQ(limiter.secondsLeft(), 0);

    // The right password ends the row: the next wrong ones are free again.
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("right")), EqvTry::Accepted);
    EXPECT_EQ(limiter.wrongTriesInARow(), 0);
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("wrong")), EqvTry::Refused);
    EXPECT_EQ(limiter.secondsLeft(), 0);
}

TEST_F(PasswordTryLimiter, ChecksMadeElsewhereCountTheSame)
{
    // A password change checks the old password itself and reports the outcome.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(limiter.mayTry());
        limiter.recordTry(false);
    }
    EXPECT_FALSE(limiter.mayTry());
    EXPECT_EQ(limiter.secondsLeft(), 2);
    now += 2000;
    limiter.recordTry(true);
    EXPECT_EQ(limiter.wrongTriesInARow(), 0);

    // A clock that goes back does not lengthen a wait beyond its own length.
    for (int i = 0; i < 4; ++i) limiter.recordTry(false);
    now -= 100000;
    EXPECT_EQ(limiter.millisecondsLeft(), 4000);

    EXPECT_EQ(&CqvPasswordTryLimiter::sacPassword(), &CqvPasswordTryLimiter::sacPassword());
    EXPECT_TRUE(CqvPasswordTryLimiter::waitToolTip(7).contains(QStringLiteral("7")));
}

TEST_F(PasswordTryLimiter, OldSha1ValueIsReplacedThroughTheLimiter)
{
    // SHA-1 of "abc", as older options files stored the password.
    values().SACPassWord = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("abd")), EqvTry::Refused);
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("abc")), EqvTry::Accepted);
    EXPECT_TRUE(values().SACPassWord.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_EQ(limiter.tryPassword(QStringLiteral("abc")), EqvTry::Accepted);
}
