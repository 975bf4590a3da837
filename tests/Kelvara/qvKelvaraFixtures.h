#pragma once

#include "Base/qvLogFile.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Window/qvInstanceMessage.h"
#include "qvLeakSuppressionList.h"
#include "qvSmallTmpfs.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtNetwork/QLocalSocket>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unistd.h>

// Four empty folders below a temporary folder and the general attributes that name them.
struct SqvHotFolderDirs
{
    QTemporaryDir root;
    QString source = root.filePath("in");
    QString destination = root.filePath("out");
    QString error = root.filePath("err");
    QString archive = root.filePath("arc");

    SqvHotFolderDirs()
    {
        for (const QString& path : {source, destination, error, archive}) QDir().mkpath(path);
    }

    SqvHotFolderGeneralAttributes general(const QString& name = "Folder") const
    {
        SqvHotFolderGeneralAttributes g;
        g.name = name;
        g.sourceFolder = source;
        g.destinationFolder = destination;
        g.errorFolder = error;
        g.archiveFolder = archive;
        return g;
    }

    void touch(const QString& name, int bytes = 4) const
    {
        QFile file(QDir(source).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(bytes, 'x'));
    }
};

// Makes a folder refuse writes while it lives, or until writable(): for root (who passes any
// permission) a read-only bind mount of the folder over itself, else its write permission
// taken away. Its contents stay readable either way.
class CqvLockedFolder
{
public:
    explicit CqvLockedFolder(const QString& path) : mPath(path)
    {
        if (::geteuid() == 0) {
            mMounted = NqvTestEnv::runTool("mount", {"--bind", path, path}) == 0;
            mLocked = mMounted && NqvTestEnv::runTool("mount", {"-o", "remount,bind,ro", path}) == 0;
        } else {
            mLocked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~CqvLockedFolder() { writable(); }
    bool isLocked() const { return mLocked; }
    void writable()
    {
        if (mMounted) NqvTestEnv::runTool("umount", {mPath});
        else if (mLocked)
            QFile::setPermissions(mPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mMounted = mLocked = false;
    }

private:
    QString mPath;
    bool mMounted = false;
    bool mLocked = false;
};

// A folder with the given general attributes and the default colour and output settings.
inline CqvHotFolder* makeHotFolder(const SqvHotFolderGeneralAttributes& general)
{
    auto* folder = new CqvHotFolder;
    folder->applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), false);
    return folder;
}

// Answers every modal message or question box that comes up while it lives: the box's texts
// are kept and the button of the given index is clicked (0: the first, "Yes" or "OK").
class CqvBoxAnswerer : public QObject
{
public:
    explicit CqvBoxAnswerer(int button = 0) : mButton(button)
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // a box closed before its window is on the screen leaves the X server a focus
            // request for an unmapped window (an XCB BadMatch in the log): answered as a
            // user does, once it shows
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
            texts.append(box->text().trimmed() + QLatin1Char('|') + box->informativeText());
            const QList<QAbstractButton*> buttons = box->buttons();
            // QMessageBox lists its buttons by role: find the one the box shows first.
            QList<QAbstractButton*> ordered = buttons;
            std::sort(ordered.begin(), ordered.end(),
                [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            if (ordered.isEmpty()) return;
            QAbstractButton* chosen = ordered.value(mButton, ordered.first());
            for (QAbstractButton* b : buttons)
                if (b->text() == QLatin1String("Yes") && mButton == 0) chosen = b;
                else if (b->text() == QLatin1String("No") && mButton == 1) chosen = b;
            chosen->click();
        });
        mTimer.start();
    }
    QStringList texts;

private:
    int mButton;
    QTimer mTimer;
};

// Lets events run until `done` holds or `ms` have passed; whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

// Points one XDG variable at a folder for the life of the object.
class CqvScopedEnv
{
public:
    CqvScopedEnv(const char* name, const QString& value) : mName(name), mOld(qgetenv(name)), mHad(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~CqvScopedEnv()
    {
        if (mHad) qputenv(mName, mOld);
        else qunsetenv(mName);
    }

private:
    const char* mName;
    QByteArray mOld;
    bool mHad;
};

// A user and a system data folder with "applications" in both, and a config folder.
struct SqvXdgFolders
{
    // The process log opens once, in the data folder of its day: before the redirection, so
    // that it does not end up in this temporary folder.
    bool logOpen = (qvDebug("SqvXdgFolders : redirecting the XDG folders"), true);
    QTemporaryDir root;
    QString user = root.filePath("user-data"), system = root.filePath("system-data"), config = root.filePath("config");
    CqvScopedEnv dataHome{"XDG_DATA_HOME", user};
    CqvScopedEnv dataDirs{"XDG_DATA_DIRS", system};
    CqvScopedEnv configHome{"XDG_CONFIG_HOME", config};

    SqvXdgFolders()
    {
        QDir().mkpath(user + "/applications");
        QDir().mkpath(system + "/applications");
    }

    void entry(const QString& folder, const QString& name, const QString& exec, const QString& mime)
    {
        NqvTestEnv::writeFile(folder + "/applications/" + name + ".desktop",
            ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + mime + "\n").toUtf8());
    }

    QString program(const QString& name, const QByteArray& script = "#!/bin/sh\nexit 0\n")
    {
        const QString path = root.filePath("bin/" + name);
        QDir().mkpath(root.filePath("bin"));
        NqvTestEnv::writeFile(path, script);
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }
};

// Keeps every Qt warning (and worse) sent while it lives, from any thread; the messages still
// reach the handler that was installed before.
class CqvQtWarnings
{
public:
    CqvQtWarnings()
    {
        current() = this;
        mPrevious = qInstallMessageHandler(&CqvQtWarnings::handle);
    }
    ~CqvQtWarnings()
    {
        qInstallMessageHandler(mPrevious);
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mMutex);
        return mLines;
    }
    std::string text() const { return lines().join(QLatin1Char('\n')).toStdString(); }

private:
    static CqvQtWarnings*& current()
    {
        static CqvQtWarnings* instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        CqvQtWarnings* self = current();
        if (!self) return;
        if (type != QtDebugMsg && type != QtInfoMsg) {
            QMutexLocker lock(&self->mMutex);
            self->mLines.append(message);
        }
        if (self->mPrevious) self->mPrevious(type, context, message);
    }
    mutable QMutex mMutex;
    QStringList mLines;
    QtMessageHandler mPrevious = nullptr;
};

// Ends a colour server started on `root` as the scanning program does, with the shutdown request
// to its socket: exit code 0 and, in the sanitizer build, no report from its way out. `said`
// takes what it printed.
inline void shutDownColourServer(QProcess& kelvara, const QTemporaryDir& root, QString* said = nullptr)
{
    QLocalSocket request;
    request.connectToServer(root.filePath("run/QVKelvara"));
    ASSERT_TRUE(request.waitForConnected(NqvTestEnv::kPatienceMs)) << request.errorString().toStdString();
    request.write(NqvInstanceMessage::encode(QStringLiteral("--shutdown")));
    ASSERT_TRUE(request.waitForBytesWritten(NqvTestEnv::kPatienceMs));
    const bool ended = kelvara.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(kelvara.readAll());
    if (said) *said = output;
    if (!ended) kelvara.kill(), kelvara.waitForFinished(10000);
    ASSERT_TRUE(ended) << output.toStdString();
    EXPECT_EQ(kelvara.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(kelvara.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("runtime error")) || output.contains(QLatin1String("Sanitizer")))
        << output.toStdString();
}

#ifdef QV_KELVARA_PROGRAM
// The colour server itself on the folders of the temporary folder (its data in "data", its
// socket in "run", and the installed data in "share" where there is that folder).
inline void startColourServer(QProcess& kelvara, const QTemporaryDir& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    if (QFileInfo(root.filePath("share")).isDir())
        environment.insert("XDG_DATA_DIRS", root.filePath("share"));
    environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The program itself carries no leak rules of the tests; on the offscreen platform the
    // sanitizer build's leak check would fail its clean exit on Qt's own screen.
    ASSERT_TRUE(NqvTestEnv::writeFile(root.filePath("leaks.supp"), kLeakSuppressionList));
    environment.insert(
        "LSAN_OPTIONS", "suppressions=" + root.filePath("leaks.supp") + ":print_suppressions=0");
    kelvara.setProcessEnvironment(environment);
    kelvara.setProcessChannelMode(QProcess::MergedChannels);
    kelvara.start(QStringLiteral(QV_KELVARA_PROGRAM), QStringList());
}
#endif
