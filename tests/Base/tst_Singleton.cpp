/*
 * Checks that a CqvSingleton is built once under concurrent first calls, and that a constructor
 * that throws leaves the next call free to try again.
 */
#include "Base/qvSingleton.h"

#include <QtConcurrent/QtConcurrent>
#include <gtest/gtest.h>

#include <atomic>

namespace {
std::atomic<int> constructed {0};

class CqvCountedGlobal : public CqvSingleton<CqvCountedGlobal>
{
    friend class CqvSingleton<CqvCountedGlobal>;
    CqvCountedGlobal()
    {
        // Widen the window in which a second thread could slip in.
        QThread::msleep(20);
        ++constructed;
    }
};

std::atomic<int> throwingAttempts {0};
class CqvFlakyGlobal : public CqvSingleton<CqvFlakyGlobal>
{
    friend class CqvSingleton<CqvFlakyGlobal>;
    CqvFlakyGlobal()
    {
        // The post-increment yields 0 on the first attempt only, so the second one succeeds and
        // the counter ends at 2.
        if (throwingAttempts++ == 0) throw 1;
    }
};
} // namespace

TEST(Singleton, ConcurrentFirstCallsConstructOneObject)
{
    QVector<int> calls(16);
    QVector<CqvCountedGlobal*> seen(16);
    // The element's address gives its index, so each task writes its own slot and needs no lock.
    QtConcurrent::blockingMap(
        calls, [&](int& c) { seen[&c - calls.data()] = &CqvCountedGlobal::instance(); });
    EXPECT_EQ(constructed.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen.front());
}

TEST(Singleton, ThrowingConstructorIsRetriedOnNextCall)
{
    EXPECT_ANY_THROW(CqvFlakyGlobal::instance());
    EXPECT_NO_THROW(CqvFlakyGlobal::instance());
    EXPECT_EQ(throwingAttempts.load(), 2);
}
