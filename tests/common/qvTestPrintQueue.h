#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>

#include "qvTestEnv.h"

#include <memory>

// A print queue of the test's own: a CUPS scheduler run by the test's own user in a temporary
// folder (its configuration, spool, logs and a domain socket there), holding one queue whose
// device is a file in that folder and which is the scheduler's default. While it runs, this
// process's CUPS client talks to it alone (CUPS_SERVER names its socket, CUPS_SERVERROOT its
// folder, so neither the machine's scheduler nor the user's printers and lpoptions are asked).
// The client reads those variables once, at its first use: start it in a fresh process before
// anything prints.
class CqvTestPrintQueue
{
public:
    // The scheduler the Debian package "cups-daemon" installs; empty when it is not installed.
    static QString cupsdProgram()
    {
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")});
    }

    explicit CqvTestPrintQueue(const QString& queue = QStringLiteral("QvTestQueue"))
        : mQueue(queue)
    {
    }
    ~CqvTestPrintQueue()
    {
        stop();
        for (const auto& saved : mSavedEnvironment) {
            if (saved.second.isNull()) qunsetenv(saved.first);
            else qputenv(saved.first, saved.second);
        }
    }

    // Writes the configuration and the queue, starts the scheduler and waits until its socket
    // answers; on failure `error` says why, with the scheduler's log.
    bool start(QString* error)
    {
        const QString cupsd = cupsdProgram();
        const QString exec = cupsExec(cupsd);
        if (cupsd.isEmpty() || exec.isEmpty())
            return fail(error, QStringLiteral("cupsd or its cups-exec helper is not installed"));
        mDir = std::make_unique<QTemporaryDir>(outsidePrivateHomes() + QStringLiteral("/qvcups-XXXXXX"));
        if (!mDir->isValid()) return fail(error, QStringLiteral("no temporary folder"));
        const QString root = mDir->path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* folder : {"spool/temp", "log", "cache", "state", "ppd", "out", "bin/filter", "bin/daemon",
                 "share/mime", "share/banners"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
        if (!QFile::link(exec, root + QStringLiteral("/bin/daemon/cups-exec")))
            return fail(error, QStringLiteral("cannot link cups-exec"));

        const QString passthrough = root + QStringLiteral("/bin/filter/passthrough");
        const bool written =
            // A PDF job goes to the device file unchanged: the file is what the program printed.
            write(passthrough, "#!/bin/sh\nexec cat \"${6:--}\"\n") &&
            QFile::setPermissions(passthrough, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther) &&
            // The scheduler's own types, so that nothing from the machine's filter set is chosen.
            write(root + QStringLiteral("/share/mime/mime.types"),
                "application/pdf pdf string(0,%PDF)\napplication/vnd.cups-pdf\napplication/octet-stream\n") &&
            write(root + QStringLiteral("/share/mime/mime.convs"), "") &&
            write(root + QStringLiteral("/cupsd.conf"),
                "LogLevel info\n"
                "Listen " + socketPath().toUtf8() + "\n"
                "Browsing Off\n"
                "WebInterface No\n"
                "DefaultAuthType None\n"
                "PreserveJobFiles No\n"
                "<Location />\nOrder deny,allow\n</Location>\n"
                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n") &&
            write(root + QStringLiteral("/cups-files.conf"),
                "FileDevice Yes\n"
                "ServerRoot " + root.toUtf8() + "\n"
                "ServerBin " + root.toUtf8() + "/bin\n"
                "DataDir " + root.toUtf8() + "/share\n"
                "StateDir " + root.toUtf8() + "/state\n"
                "CacheDir " + root.toUtf8() + "/cache\n"
                "RequestRoot " + root.toUtf8() + "/spool\n"
                "TempDir " + root.toUtf8() + "/spool/temp\n"
                "Printcap " + root.toUtf8() + "/printcap\n"
                "AccessLog " + root.toUtf8() + "/log/access_log\n"
                "ErrorLog " + logPath().toUtf8() + "\n"
                "PageLog " + root.toUtf8() + "/log/page_log\n") &&
            write(root + QStringLiteral("/printers.conf"),
                "<DefaultPrinter " + mQueue.toUtf8() + ">\n"
                "Info Test queue\n"
                "DeviceURI file://" + outputPath().toUtf8() + "\n"
                "State Idle\nAccepting Yes\nShared No\n"
                "</DefaultPrinter>\n") &&
            write(root + QStringLiteral("/ppd/") + mQueue + QStringLiteral(".ppd"), ppd());
        if (!written) return fail(error, QStringLiteral("cannot write the configuration in ") + root);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "PRINTER", "LPDEST"})
            environment.remove(QString::fromLatin1(name));
        mCupsd.setProcessEnvironment(environment);
        mCupsd.setProcessChannelMode(QProcess::MergedChannels);
        mCupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                                QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!mCupsd.waitForStarted(NqvTestEnv::kPatienceMs)) return fail(error, QStringLiteral("cupsd did not start"));
        const bool answers = QTest::qWaitFor(
            [&] {
                if (mCupsd.state() != QProcess::Running) return true;
                QLocalSocket probe;
                probe.connectToServer(socketPath());
                return probe.waitForConnected(200);
            }, NqvTestEnv::kPatienceMs);
        if (!answers || mCupsd.state() != QProcess::Running)
            return fail(error, QStringLiteral("cupsd does not answer: ") +
                                   QString::fromLocal8Bit(mCupsd.readAll()) + log());

        setEnvironment("CUPS_SERVER", socketPath().toUtf8());
        setEnvironment("CUPS_SERVERROOT", root.toUtf8());
        setEnvironment("PRINTER", QByteArray());
        setEnvironment("LPDEST", QByteArray());
        return true;
    }

    void stop()
    {
        if (mCupsd.state() == QProcess::NotRunning) return;
        mCupsd.terminate();
        if (!mCupsd.waitForFinished(NqvTestEnv::kPatienceMs)) {
            mCupsd.kill();
            mCupsd.waitForFinished(5000);
        }
    }

    QString queue() const { return mQueue; }
    // The file the queue's device writes each job into.
    QString outputPath() const { return mDir ? mDir->filePath(QStringLiteral("out/job.pdf")) : QString(); }
    QString log() const { return QString::fromLocal8Bit(NqvTestEnv::readFile(logPath())); }

    // Waits until the scheduler has finished job `job` (its first is 1): true once it logged the
    // job completed, false when it logged it stopped or aborted, or within `timeoutMs` neither.
    bool waitForJob(int job, int timeoutMs)
    {
        const QString tag = QStringLiteral("[Job %1] ").arg(job);
        bool completed = false;
        const bool ended = QTest::qWaitFor(
            [&] {
                for (const QString& line : log().split(QLatin1Char('\n'))) {
                    if (!line.contains(tag)) continue;
                    if (line.contains(QLatin1String("Job completed."))) return completed = true;
                    if (line.contains(QLatin1String("Job stopped")) || line.contains(QLatin1String("aborted")) ||
                        line.contains(QLatin1String("Job canceled")))
                        return true;
                }
                return false;
            },
            timeoutMs);
        return ended && completed;
    }

private:
    // The temporary folder that holds the test programs' private homes (a fresh process's home
    // lies inside its parent's): run by root, the scheduler starts its filters as the user "lp",
    // who has to pass through every folder above the spool, and a private home is its owner's
    // alone.
    static QString outsidePrivateHomes()
    {
        QString folder = NqvTestEnv::privateHome();
        if (folder.isEmpty()) return QDir::tempPath();
        for (QString up = folder; !up.isEmpty() && up != QStringLiteral("/"); up = QFileInfo(up).absolutePath())
            if (QFileInfo(up).fileName().startsWith(QLatin1String("qvtest-"))) folder = up;
        return QFileInfo(folder).absolutePath();
    }
    static QString cupsExec(const QString& cupsd)
    {
        if (cupsd.isEmpty()) return QString();
        const QString prefix = QFileInfo(cupsd).dir().absoluteFilePath(QStringLiteral(".."));
        for (const QString& candidate : {prefix + QStringLiteral("/lib/cups/daemon/cups-exec"),
                 prefix + QStringLiteral("/libexec/cups/daemon/cups-exec"),
                 QStringLiteral("/usr/lib/cups/daemon/cups-exec")})
            if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).canonicalFilePath();
        return QString();
    }
    // A colour printer of A4, A5 and US Letter without margins that takes PDF as it comes.
    static QByteArray ppd()
    {
        QByteArray text = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"QVTEST.PPD\"\n"
                          "*Manufacturer: \"Test\"\n*Product: \"(Test File Queue)\"\n*ModelName: \"Test File Queue\"\n"
                          "*ShortNickName: \"Test File Queue\"\n*NickName: \"Test File Queue\"\n"
                          "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
                          "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                          "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                          "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 passthrough\"\n";
        const struct
        {
            const char* name;
            const char* label;
            int width, height;
        } sizes[] = {{"A4", "A4", 595, 842}, {"A5", "A5", 420, 595}, {"Letter", "US Letter", 612, 792}};
        for (const char* option : {"PageSize", "PageRegion"}) {
            text += QByteArray("*OpenUI *") + option + "/Media Size: PickOne\n*OrderDependency: 10 AnySetup *" +
                    option + "\n*Default" + option + ": A4\n";
            for (const auto& s : sizes)
                text += QByteArray("*") + option + " " + s.name + "/" + s.label + ": \"<</PageSize[" +
                        QByteArray::number(s.width) + " " + QByteArray::number(s.height) + "]>>setpagedevice\"\n";
            text += QByteArray("*CloseUI: *") + option + "\n";
        }
        text += "*DefaultImageableArea: A4\n*DefaultPaperDimension: A4\n";
        for (const auto& s : sizes) {
            const QByteArray w = QByteArray::number(s.width), h = QByteArray::number(s.height);
            text += QByteArray("*ImageableArea ") + s.name + "/" + s.label + ": \"0 0 " + w + " " + h + "\"\n";
            text += QByteArray("*PaperDimension ") + s.name + "/" + s.label + ": \"" + w + " " + h + "\"\n";
        }
        return text;
    }
    static bool write(const QString& path, const QByteArray& bytes) { return NqvTestEnv::writeFile(path, bytes); }
    static bool fail(QString* error, const QString& why)
    {
        if (error) *error = why;
        return false;
    }
    void setEnvironment(const char* name, const QByteArray& value)
    {
        mSavedEnvironment.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    QString socketPath() const { return mDir->filePath(QStringLiteral("cups.sock")); }
    QString logPath() const { return mDir ? mDir->filePath(QStringLiteral("log/error_log")) : QString(); }

    QString mQueue;
    std::unique_ptr<QTemporaryDir> mDir;
    QProcess mCupsd;
    std::vector<std::pair<const char*, QByteArray>> mSavedEnvironment;
};
