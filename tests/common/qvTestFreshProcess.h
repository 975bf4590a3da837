#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <gtest/gtest.h>

#include <string>

// Runs the current test again in a new process of this test program: fresh singletons, caches
// and databases in a private home of its own. Returns true in that child, where the test body
// goes on; in the calling process it waits for the child, expects it to pass and returns false.
// With `dataHome`, the child keeps its data (its databases) there, for the caller to look at.
// With `ownMounts`, the child runs as the root of a user and mount namespace of its own (see
// canMountOwnDisks()): a small disk or a read-only mount it makes is seen by it and its own
// children only, and goes with it.
inline bool inFreshProcess(const QString& dataHome = QString(), bool ownMounts = false)
{
    if (qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        if (qEnvironmentVariableIsSet("QV_FRESH_DATA_HOME"))
            qputenv("XDG_DATA_HOME", qgetenv("QV_FRESH_DATA_HOME"));
        return true;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QV_FRESH_PROCESS"), QStringLiteral("1"));
    if (!dataHome.isEmpty()) environment.insert(QStringLiteral("QV_FRESH_DATA_HOME"), dataHome);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments {QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))};
    QString program = QCoreApplication::applicationFilePath();
    if (ownMounts) {
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--mount"));
        arguments.prepend(QStringLiteral("--map-root-user"));
        arguments.prepend(QStringLiteral("--user"));
        program = QStringLiteral("unshare");
    }
    child.start(program, arguments);
    // The child's end is what is waited for, however long a loaded machine makes it take; a
    // child that hangs is ended with this test by CTest's own time limit.
    const bool finished = child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAll());
    // How the child ended comes first: a child that passed and then failed on its way out (a
    // crash or an abort in the teardown) is told apart from one whose test failed.
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << (!finished ? "the child did not finish"
                      : child.exitStatus() == QProcess::CrashExit ? "the child crashed" : "the child ended with code ")
        << (finished && child.exitStatus() == QProcess::NormalExit ? std::to_string(child.exitCode()) : std::string())
        << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    return false;
}

// Whether a user who is not root may mount a small disk of a test's own: in a user and mount
// namespace of its own, where the system allows them (asked once).
inline bool canMountOwnDisks()
{
    static const bool allowed = [] {
        QProcess probe;
        probe.start(QStringLiteral("unshare"),
            {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
                QStringLiteral("-c"), QStringLiteral("mount -t tmpfs -o size=64k tmpfs /tmp")});
        return probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return allowed;
}

// The current test again in a fresh process with the program's web access switched off
// ("QMR_NO_HTTP", read once when the options are made). True in that child, where the test
// body goes on; false in the caller once the child has passed or failed.
inline bool inFreshProcessWithoutHttp()
{
    if (qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) return true;
    qputenv("QMR_NO_HTTP", "1");
    inFreshProcess();
    qunsetenv("QMR_NO_HTTP");
    return false;
}
