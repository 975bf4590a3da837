#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>


#include "qvTestEnv.h"
// A second process of this test program that runs the current test with QV_HELD_PROCESS set,
// does its part there and then stays until it is killed: what a running (or killed) process of
// the system leaves in a folder. The test body asks `isHeldProcess()` first.
inline bool isHeldProcess()
{
    return qEnvironmentVariableIsSet("QV_HELD_PROCESS");
}

// In the held process: tells the parent that its part is done and waits for the end (a kill, or
// the parent's end closing its input).
inline void holdUntilKilled()
{
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
}

class CqvHeldProcess : public QProcess
{
public:
    // Starts the current test in the held process with the given environment variable, and
    // waits until it holds; false when it did not get there.
    bool startHeld(const QString& name = QString(), const QString& value = QString())
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QV_HELD_PROCESS"), QStringLiteral("1"));
        if (!name.isEmpty()) environment.insert(name, value);
        setProcessEnvironment(environment);
        start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        QByteArray output;
        while (!output.contains("held\n")) {
            if (!waitForReadyRead(NqvTestEnv::kPatienceMs)) {
                ADD_FAILURE() << "the held process did not get there: " << output.constData()
                              << readAllStandardError().constData();
                return false;
            }
            output += readAllStandardOutput();
        }
        return true;
    }
    // kill -9, and the process reaped
    void killNow()
    {
        kill();
        waitForFinished(10000);
    }
    ~CqvHeldProcess() override
    {
        if (state() != NotRunning) killNow();
    }
};
