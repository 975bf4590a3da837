#pragma once

#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>

// Starts a Python stand-in of tests/Online with its arguments; the port it printed as "PORT <n>",
// 0 when it did not start.
inline int startPythonFake(QProcess& process, const QString& script, const QStringList& arguments)
{
    process.start(QStringLiteral("python3"), QStringList{QStringLiteral(QV_TEST_DATA_DIR "/../Online/") + script} + arguments);
    // The port line comes once the stand-in listens, however long a loaded machine makes that
    // take; a stand-in that ends before it says why on its error output.
    QByteArray output;
    if (process.waitForStarted(-1))
        while (!output.contains('\n') && process.state() == QProcess::Running)
            if (process.waitForReadyRead(-1)) output += process.readAllStandardOutput();
    if (!output.startsWith("PORT ")) {
        ADD_FAILURE() << "the stand-in " << script.toStdString() << " ended: "
                      << process.readAllStandardError().toStdString();
        return 0;
    }
    return output.mid(5).trimmed().toInt();
}

// The requests a stand-in recorded, one JSON object per line of its record file.
inline QList<QJsonObject> recordedRequests(const QString& recordPath)
{
    QList<QJsonObject> result;
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly)) return result;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) result << QJsonDocument::fromJson(line).object();
    return result;
}

// The web service as a Python http.server on 127.0.0.1 (tests/Online/fake_service.py): it
// records every request and answers per action from a table that a test may change at any time.
// Construction points the setting "webServiceBaseUrl" at it.
class CqvFakeService
{
public:
    explicit CqvFakeService(const QStringList& tlsFiles = {})
    {
        setAnswers({});
        QStringList arguments{QStringLiteral("--record"), recordPath(), QStringLiteral("--answers"),
            m_dir.filePath(QStringLiteral("answers.json"))};
        if (tlsFiles.size() == 2)
            arguments << QStringLiteral("--cert") << tlsFiles[0] << QStringLiteral("--key") << tlsFiles[1];
        m_port = startPythonFake(m_process, QStringLiteral("fake_service.py"), arguments);
        m_scheme = tlsFiles.size() == 2 ? QStringLiteral("https") : QStringLiteral("http");
        settings().setValue(QStringLiteral("webServiceBaseUrl"), baseUrl());
    }
    ~CqvFakeService()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        settings().remove(QStringLiteral("webServiceBaseUrl"));
    }

    bool isRunning() const { return m_port > 0; }
    QString baseUrl() const { return QStringLiteral("%1://127.0.0.1:%2/qv-service/").arg(m_scheme).arg(m_port); }

    // action (or path) -> body; "*" answers everything else.
    void setAnswers(const QMap<QString, QString>& bodies, int status = 200, int repeat = 1)
    {
        QJsonObject table;
        for (auto it = bodies.begin(); it != bodies.end(); ++it)
            table.insert(it.key(), QJsonObject{{"status", status}, {"body", it.value()}, {"repeat", repeat}});
        NqvTestEnv::writeFile(m_dir.filePath(QStringLiteral("answers.json")), QJsonDocument(table).toJson());
    }

    // The whole answer table, for answers that differ in status, delay or repetition.
    void setAnswerTable(const QJsonObject& table)
    {
        NqvTestEnv::writeFile(m_dir.filePath(QStringLiteral("answers.json")), QJsonDocument(table).toJson());
    }

    QList<QJsonObject> requests() const { return recordedRequests(recordPath()); }

    static QSettings settings()
    {
        return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    }

private:
    QString recordPath() const { return m_dir.filePath(QStringLiteral("requests.jsonl")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_scheme;
};

// Runs the event loop until the condition holds or `ms` passed; whether it holds.
inline bool waitUntil(const std::function<bool()>& condition, int ms = NqvTestEnv::kPatienceMs)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}
