#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <gtest/gtest.h>

#include <sys/resource.h>

// Hostile inputs (size bombs, overlapping records) run in a child process of this test program
// with a bound on its memory and time, so that a regression fails the test instead of taking the
// machine down. Under AddressSanitizer the address space cannot be bounded (the shadow memory
// alone is terabytes of reservations), so the sanitizer's own RSS limit stands in.

struct SqvProcessCaps {
    qint64 addressSpaceBytes = qint64(4) << 30;  // generous for the program itself, far below a bomb
    int timeoutMs = 60000;
};

namespace NqvCappedProcess {

// Peak and current resident set of this process in bytes, from the kernel's own accounting.
inline qint64 residentBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
inline qint64 peakResidentBytes() { return residentBytes("VmHWM"); }
inline qint64 currentResidentBytes() { return residentBytes("VmRSS"); }

inline bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

class CqvCappedChild : public QProcess
{
public:
    explicit CqvCappedChild(qint64 addressSpaceBytes) : m_addressSpaceBytes(addressSpaceBytes) {}

protected:
    // Runs in the child between fork and exec.
    void setupChildProcess() override
    {
        if (m_addressSpaceBytes <= 0) return;
        const rlimit limit{rlim_t(m_addressSpaceBytes), rlim_t(m_addressSpaceBytes)};
        setrlimit(RLIMIT_AS, &limit);
    }

private:
    qint64 m_addressSpaceBytes;
};

}  // namespace NqvCappedProcess

// Runs the current test again in a capped child process of this test program. Returns true in
// that child, where the test body goes on; in the calling process it waits for the child (killing
// it at the time limit), expects it to pass and returns false.
inline bool inCappedProcess(const SqvProcessCaps& caps = SqvProcessCaps())
{
    if (qEnvironmentVariableIsSet("QV_CAPPED_PROCESS")) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QV_CAPPED_PROCESS"), QStringLiteral("1"));
    const bool asan = NqvCappedProcess::underAddressSanitizer();
    if (asan) {
        const QString mb = QString::number(caps.addressSpaceBytes >> 20);
        QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!options.isEmpty()) options += QLatin1Char(':');
        options += QStringLiteral("hard_rss_limit_mb=%1:malloc_limit_mb=%1:allocator_may_return_null=1").arg(mb);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
    }
    NqvCappedProcess::CqvCappedChild child(asan ? 0 : caps.addressSpaceBytes);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2")
                .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    const bool finished = child.waitForFinished(caps.timeoutMs);
    if (!finished) child.kill(), child.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished) << "the capped child ran past " << caps.timeoutMs << " ms\n" << output.toStdString();
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    return false;
}

// Inside the capped child: the resident memory that `work` adds at its peak, in bytes.
template <class Work>
qint64 peakGrowthOf(Work&& work)
{
    const qint64 before = NqvCappedProcess::peakResidentBytes();
    work();
    return NqvCappedProcess::peakResidentBytes() - before;
}
