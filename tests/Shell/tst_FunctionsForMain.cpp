#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Control/qvScanResult.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileBase.h"
#include "Options/qvFilterOptions.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"
#include "Window/qvInstanceMessage.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "qvHeldProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSplashScreen>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {
QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Velmora8_64");
}

// A fresh user for one start of the program: home, data, config and runtime folders.
struct SqvFreshUser
{
    QTemporaryDir home;
    QProcessEnvironment environment;
    SqvFreshUser()
    {
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home.path());
        QDir(home.path()).mkdir(QStringLiteral("run"));
        QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QCoreApplication::applicationDirPath() + QStringLiteral("/share"));
    }
    QString runtime() const { return home.filePath(QStringLiteral("run")); }
    // The program's log, found below the home folder.
    QString log() const
    {
        QDirIterator it(home.path(), {QStringLiteral("LogFile.txt")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        return it.hasNext() ? QString::fromUtf8(NqvTestEnv::readFile(it.next())) : QString();
    }
};

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) process.kill(), process.waitForFinished(3000);
}

// Key presses as the X server's test extension makes them, for a window of another program. The
// client libraries are loaded at run time: their development headers are not needed.
class CqvXTestKeyboard
{
public:
    explicit CqvXTestKeyboard(const QString& display)
    {
        mX11 = dlopen("libX11.so.6", RTLD_NOW);
        mXtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!mX11 || !mXtst) return;
        mOpen = reinterpret_cast<OpenDisplay>(dlsym(mX11, "XOpenDisplay"));
        mClose = reinterpret_cast<CloseDisplay>(dlsym(mX11, "XCloseDisplay"));
        mFocus = reinterpret_cast<SetInputFocus>(dlsym(mX11, "XSetInputFocus"));
        mSync = reinterpret_cast<Sync>(dlsym(mX11, "XSync"));
        mKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(mX11, "XKeysymToKeycode"));
        mKey = reinterpret_cast<FakeKeyEvent>(dlsym(mXtst, "XTestFakeKeyEvent"));
        if (mOpen && mClose && mFocus && mSync && mKeycode && mKey) mDisplay = mOpen(display.toLocal8Bit().constData());
    }
    ~CqvXTestKeyboard()
    {
        close();
        if (mXtst) dlclose(mXtst);
        if (mX11) dlclose(mX11);
    }
    // Before the server goes: a lost connection ends the whole program.
    void close()
    {
        if (mDisplay) mClose(mDisplay);
        mDisplay = nullptr;
    }
    bool isValid() const { return mDisplay != nullptr; }
    // Gives the window the keyboard, then presses and releases the key.
    void press(unsigned long window, unsigned long keysym)
    {
        const int revertToParent = 2;
        mFocus(mDisplay, window, revertToParent, 0);
        mSync(mDisplay, 0);
        // the server hands the program the focus before the key, in that order
        const unsigned char keycode = mKeycode(mDisplay, keysym);
        mKey(mDisplay, keycode, 1, 0);
        mKey(mDisplay, keycode, 0, 0);
        mSync(mDisplay, 0);
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using SetInputFocus = int (*)(void*, unsigned long, int, unsigned long);
    using Sync = int (*)(void*, int);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeKeyEvent = int (*)(void*, unsigned int, int, unsigned long);
    void* mX11 = nullptr;
    void* mXtst = nullptr;
    void* mDisplay = nullptr;
    OpenDisplay mOpen = nullptr;
    CloseDisplay mClose = nullptr;
    SetInputFocus mFocus = nullptr;
    Sync mSync = nullptr;
    KeysymToKeycode mKeycode = nullptr;
    FakeKeyEvent mKey = nullptr;
};

// The window tree of the display, one window a line.
QString windowTree(const QString& display)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    // To its end: a tree cut off by a time limit may name the window before it is complete.
    tool.waitForFinished(NqvTestEnv::kPatienceMs);
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0
        ? QString::fromLocal8Bit(tool.readAllStandardOutput())
        : QString();
}

// Whether the window is mapped with all its parents (the server puts the focus only on such a
// window, and shows only such a one): a window is in the tree as soon as it is made.
bool isViewable(const QString& display, unsigned long window)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    tool.waitForFinished(NqvTestEnv::kPatienceMs);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).contains(QLatin1String("Map State: IsViewable"));
}

// The picture of the display's window `window` (the root window for 0) as ImageMagick's import
// takes it into `path`; a null image when it could not be taken.
QImage screenshot(const QString& display, unsigned long window, const QString& path)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    QFile::remove(path);
    tool.start(QStringLiteral("import"),
        {QStringLiteral("-window"), window == 0 ? QStringLiteral("root") : QString::number(window), path});
    if (!tool.waitForFinished(NqvTestEnv::kPatienceMs) || tool.exitCode() != 0) return QImage();
    return QImage(path);
}

// Whether the window shows what it painted: a window the program has not yet painted shows the
// server's blank (one colour all over), the welcome window its picture and texts.
bool hasPainted(const QString& display, unsigned long window, const QString& path)
{
    const QImage shown = screenshot(display, window, path).convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) return false;
    const QRgb first = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] != first) return true;
    }
    return false;
}

// The id of the first window whose title starts with the text; 0 when there is none.
unsigned long windowWithTitle(const QString& tree, const QString& titleStart)
{
    for (const QString& line : tree.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.contains(QLatin1String(" \"") + titleStart)) continue;
        return trimmed.section(QLatin1Char(' '), 0, 0).toULong(nullptr, 16);
    }
    return 0;
}
// A display of our own: Xvfb tells its number once it is ready. Empty when it does not start.
QString startXvfb(QProcess& xvfb)
{
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    if (!xvfb.waitForReadyRead(NqvTestEnv::kPatienceMs)) return QString();
    return QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
}

// The display and the build folder the test program lives in, for the start script.
void addStartScriptEnvironment(QProcessEnvironment& environment, const QString& display)
{
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QV_BUILD_DIR"), QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
}

} // namespace

TEST(FunctionsForMain, LaunchArgumentsChooseTheLauncherKind)
{
    struct Case { QStringList arguments; int kind; };
    const Case cases[] = {
        {{QStringLiteral("Velmora8_64")}, EqvLauncherNone},
        {{QStringLiteral("p"), QStringLiteral("--FROM-PHOTOSHOP-X64")}, EqvLauncherPhotoshopX64},
        {{QStringLiteral("p"), QStringLiteral("--from-photoshop-x86")}, EqvLauncherPhotoshopX86},
        {{QStringLiteral("p"), QStringLiteral("--from-photoshop")}, EqvLauncherPhotoshop},
        {{QStringLiteral("p"), QStringLiteral("--from-twain")}, EqvLauncherTwain},
        {{QStringLiteral("p"), QStringLiteral("--FROM-TWAIN")}, EqvLauncherNone},
        {{QStringLiteral("p"), QStringLiteral("--auto-scan"), QStringLiteral("--from-twain")}, EqvLauncherAutoScan},
        {{QStringLiteral("p"), QStringLiteral("--from-twain"), QStringLiteral("--auto-scan")}, EqvLauncherTwain},
        {{QStringLiteral("p"), QStringLiteral("--from-nowhere"), QStringLiteral("--from-twain")}, EqvLauncherNone},
        {{QStringLiteral("/opt/--auto-scan/Velmora8_64"), QStringLiteral("--from-twain")}, EqvLauncherNone},
    };
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    for (const Case& c : cases) {
        options.setLauncherKind(3);
        EXPECT_TRUE(checkLaunchArguments(c.arguments));
        EXPECT_EQ(int(options.getLauncherKind()), c.kind) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(FunctionsForMain, QtMessagesReachTheLogWithTheirPrefix)
{
    struct Case { QtMsgType type; const char* text; const char* line; };
    const Case cases[] = {
        {QtDebugMsg, "one", "qDebug: one"},
        {QtWarningMsg, "two", "qWarning: two"},
        {QtCriticalMsg, "three", "qCritical: three"},
        {QtInfoMsg, "four", "UNKNOWN MSG.TYPE(!): four"},
        // The handler only writes the line; what follows a fatal message is Qt's.
        {QtFatalMsg, "five", "qFatal: five"},
        {QtWarningMsg, "x libpng warning: iCCP: known incorrect sRGB profile y", nullptr},
        {QtDebugMsg, "libpng warning: iCCP: known incorrect sRGB profile", "qDebug: libpng warning: iCCP: known incorrect sRGB profile"},
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        qtMessageHandler(c.type, QMessageLogContext(), QLatin1String(c.text));
        const QStringList lines = log.lines();
        if (c.line) {
            ASSERT_EQ(lines.size(), 1) << c.text;
            EXPECT_EQ(lines.first(), QLatin1String(c.line));
        } else {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST(FunctionsForMain, InstallationCheckCountsInstalledOrUserFolders)
{
    const QByteArray old = qgetenv("XDG_DATA_DIRS");
    QTemporaryDir empty;
    qputenv("XDG_DATA_DIRS", empty.path().toLocal8Bit());
    {
        CqvMessageBoxCloser boxes;
        EXPECT_FALSE(checkInstallationFolders()) << plainFilePath(NqvSystem::getExamplesFolder()).toStdString() << " " << installedOrUserTonaquistFolder().toStdString();
        EXPECT_EQ(boxes.texts, QStringList {QStringLiteral(
            "Important folders are missing, Velmora is not installed correctly.\nPlease reinstall, exiting now!")});
    }
    // The install tree that the build puts beside the program.
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    EXPECT_TRUE(checkInstallationFolders());
    EXPECT_EQ(countFolderEntries(installedOrUserTonaquistFolder()), 3);
    qputenv("XDG_DATA_DIRS", old);
}

TEST(FunctionsForMain, TheInstalledExamplesHoldAPictureOfEveryWebFormat)
{
    const QByteArray old = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    // The install tree's own folder: a user's folder of the same name would come first.
    const QString examples = installedDataFolder(QStringLiteral("Quillmoor Labs/Velmora 8/Examples"));
    ASSERT_FALSE(examples.isEmpty());
    // The panel's web rows in the mode that names them plainly; their data is the pixel count.
    CqvFrameEditorUI panel;
    std::unique_ptr<QWidget> widget(panel.createWidget());
    panel.setMode(5, true);
    auto* web = widget->findChild<QComboBox*>(QStringLiteral("frame_edit_outformats_web_CBB"));
    ASSERT_NE(web, nullptr);
    ASSERT_EQ(web->count(), 5);
    for (int row = 0; row < web->count(); ++row) {
        const QString file = examples + QStringLiteral("/Example_") + web->itemText(row) + QStringLiteral(".jpg");
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << file.toStdString();
        const QSize size = reader.size();
        const double pixels = web->itemData(row).toDouble();
        EXPECT_NEAR(double(size.width()) * size.height(), pixels, pixels * 0.001) << file.toStdString();
    }
    qputenv("XDG_DATA_DIRS", old);
}

TEST(FunctionsForMain, theWelcomeStepStoresTheChoiceThatAnAutoScanStartFindsAgain)
{
    // The raw-file import is a device of every machine; its name joins maker and model with a
    // comma, which the list shows as a blank.
    const QString device = QStringLiteral("scnr:Varnel");
    struct Case { bool start; int language; };
    for (const Case& c : {Case {true, 42}, Case {false, 37}}) {
        SCOPED_TRACE(c.language);
        CqvSingleton<CqvPreferences>::instance().removeGroup("ScannerInformation");
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<CqvWelcomeWindow*>(top);
                if (!window || !window->isVisible()) continue;
                user.stop();
                CqvComboBox* devices = window->form().splash_device_CBB;
                devices->setCurrentIndex(devices->findData(device));
                CqvComboBox* languages = window->form().splash_lang_CBB;
                languages->setCurrentIndex(languages->findData(c.language));
                if (c.start) window->slotStartQV();
                else window->close();
                return;
            }
        });
        user.start(5);
        int identifier = 0;
        QString path;
        QLocale locale;
        bool removePrefs = false;
        EXPECT_EQ(runWelcomeStep(identifier, path, locale, removePrefs), c.start);
        EXPECT_EQ(path, device);
        EXPECT_EQ(int(locale.language()), c.language);

        // Written whether the user started or left.
        CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
        CqvQString language, file, name;
        preferences.readGroup("LanguageInformation").getValue("PrefsLanguage", language);
        EXPECT_EQ(int(valueTokenToInt(language, 0)), c.language);
        const CqvParameterSet scanner = preferences.readGroup("ScannerInformation");
        scanner.getValue("PrefsScannerFileName", file);
        scanner.getValue("PrefsScannerName", name);
        EXPECT_EQ(file.toQString(), device);
        EXPECT_EQ(name.toQString(), QStringLiteral("Varnel,Import"));

        // The next start without the welcome window finds that device and language again.
        int autoIdentifier = -1;
        QString autoPath;
        QLocale autoLocale;
        EXPECT_TRUE(prepareAutoScanStart(autoIdentifier, autoPath, autoLocale));
        EXPECT_EQ(autoPath, device);
        EXPECT_EQ(int(autoLocale.language()), c.language);
        EXPECT_EQ(quint32(autoIdentifier) >> 16, 88u) << "the import's vendor";
    }
    // The next windows of this process start from no choice again, in English.
    translateQApp(1);
    for (const char* group : {"ScannerInformation", "LanguageInformation", "TaskwardenSettings"})
        CqvSingleton<CqvPreferences>::instance().removeGroup(group);
}

TEST(FunctionsForMain, UnknownVendorEndsTheStart)
{
    CqvMessageBoxCloser boxes;
    EXPECT_TRUE(reportScannerStartProblem(QStringLiteral("scnr:Varnel"), 18, 0, QLocale()));
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_FALSE(reportScannerStartProblem(QStringLiteral("scnr:x"), 0, 0, QLocale()));
    EXPECT_EQ(boxes.texts.size(), 1);
}

TEST(StartUp, SecondStartSendsTheShowBlockAndEnds)
{
    // Only the exact text 1 switches the check off: a trailing blank or another value does not.
    for (const char* single : {static_cast<const char*>(nullptr), "1 ", "0"}) {
        SCOPED_TRACE(single ? single : "(unset)");
        SqvFreshUser user;
        QLocalServer server;
        ASSERT_TRUE(server.listen(user.runtime() + QStringLiteral("/RAZAvodad")));
        QProcess second;
        QProcessEnvironment environment = user.environment;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("QMR_VELMORA_NOT_SINGLE"));
        if (single) environment.insert(QStringLiteral("QMR_VELMORA_NOT_SINGLE"), QLatin1String(single));
        second.setProcessEnvironment(environment);
        second.start(program(), QStringList());
        ASSERT_TRUE(server.waitForNewConnection(NqvTestEnv::kPatienceMs));
        QLocalSocket* connection = server.nextPendingConnection();
        QByteArray received;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            connection->waitForReadyRead(50);
            received += connection->readAll();
            return received.size() >= 18;
        }, NqvTestEnv::kPatienceMs));
        connection->write(NqvInstanceMessage::encode(QStringLiteral("done")));
        connection->flush();
        EXPECT_EQ(received.toHex(' '), QByteArray("00 10 00 00 00 0c 00 2d 00 2d 00 73 00 68 00 6f 00 77"));
        EXPECT_TRUE(second.waitForFinished(NqvTestEnv::kPatienceMs));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(user.log().contains(QStringLiteral("there is already a Velmora RIR 8 instance running")));
        EXPECT_FALSE(user.log().contains(QStringLiteral("The single application mode for Velmora is off!")));
        stop(second);
    }
}

// Plays the waiting image-editor host on the hand-off's fixed port; run in a loopback of its own.
TEST(HandOffAtExit, AHostThatStartedTheProgramLearnsThatNothingComesAndOthersAreLeftAlone)
{
    struct Case { const char* argument; bool hostTold; };
    for (const Case& c : {Case {"--from-photoshop-x64", true}, Case {"--FROM-PHOTOSHOP", true},
             Case {"--from-twain", false}, Case {nullptr, false}}) {
        SCOPED_TRACE(c.argument ? c.argument : "(no argument)");
        SqvFreshUser user;
        // A running instance: the start ends at once, without a window, as a second start does.
        QLocalServer instance;
        ASSERT_TRUE(instance.listen(user.runtime() + QStringLiteral("/RAZAvodad")));
        QTcpServer host;
        ASSERT_TRUE(host.listen(QHostAddress(QHostAddress::LocalHost), 9876));
        QProcess program_;
        QProcessEnvironment environment = user.environment;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("QMR_VELMORA_NOT_SINGLE"));
        program_.setProcessEnvironment(environment);
        program_.start(program(), c.argument ? QStringList {QLatin1String(c.argument)} : QStringList());
        ASSERT_TRUE(instance.waitForNewConnection(NqvTestEnv::kPatienceMs));
        QLocalSocket* show = instance.nextPendingConnection();
        QByteArray block;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            show->waitForReadyRead(50);
            block += show->readAll();
            return block.size() >= 18;
        }, NqvTestEnv::kPatienceMs));
        show->write(NqvInstanceMessage::encode(QStringLiteral("done")));
        show->flush();
        if (c.hostTold) {
            ASSERT_TRUE(host.waitForNewConnection(NqvTestEnv::kPatienceMs));
            QTcpSocket* told = host.nextPendingConnection();
            QByteArray received;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                told->waitForReadyRead(50);
                received += told->readAll();
                return told->state() == QAbstractSocket::UnconnectedState;
            }, NqvTestEnv::kPatienceMs));
            EXPECT_EQ(told->state(), QAbstractSocket::UnconnectedState) << "the program closes the connection";
            EXPECT_TRUE(received.isEmpty()) << received.toHex(' ').toStdString();
        }
        EXPECT_TRUE(program_.waitForFinished(NqvTestEnv::kPatienceMs));
        EXPECT_EQ(program_.exitCode(), 0);
        if (!c.hostTold) EXPECT_FALSE(host.waitForNewConnection(0)) << "a host that did not start us hears nothing";
        stop(program_);
    }
}

TEST(StartUp, AutoScanWithoutItsScannerEndsWithAnError)
{
    SqvFreshUser user;
    QProcessEnvironment environment = user.environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QMR_VELMORA_NOT_SINGLE"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program(), {QStringLiteral("--auto-scan")});
    EXPECT_TRUE(process.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(user.log().contains(QStringLiteral("The single application mode for Velmora is off!")));
    stop(process);
}

TEST(StartUp, UnderXvfbTheWelcomeWindowComesUpOnceAndTheSecondStartLeaves)
{
    for (const char* tool : {"Xvfb", "xwininfo", "import"})
        if (!NqvTestEnv::hasTool(QLatin1String(tool))) GTEST_SKIP() << tool << " is needed (xvfb, x11-utils, imagemagick)";
    QProcess xvfb;
    const QString display = startXvfb(xvfb);
    ASSERT_FALSE(display.isEmpty());
    SqvFreshUser user;
    QProcessEnvironment environment = user.environment;
    addStartScriptEnvironment(environment, display);
    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral("bash"), {QStringLiteral(QV_TEST_DATA_DIR "/../../scripts/run.sh")});
    QString tree;
    unsigned long welcome = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tree = windowTree(display);
        welcome = windowWithTitle(tree, QStringLiteral("Velmora 8\""));
        return welcome != 0 && isViewable(display, welcome);
    }, NqvTestEnv::kPatienceMs)) << tree.toStdString() << "\nthe start " << (first.state() == QProcess::Running ? "runs" : "has ended")
                                 << ", exit " << first.exitCode() << ":\n" << first.readAll().toStdString() << "\nits log:\n"
                                 << user.log().right(3000).toStdString();
    // taken into a folder of the test's own, so that another run's picture cannot cross it
    QTemporaryDir shots;
    // The picture once the window shows its painting: mapped is not yet painted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasPainted(display, welcome, shots.filePath(QStringLiteral("welcome-window.png"))); },
        NqvTestEnv::kPatienceMs)) << "the welcome window shows nothing it painted";
    const QString screen = shots.filePath(QStringLiteral("welcome-xvfb.png"));
    EXPECT_FALSE(screenshot(display, 0, screen).isNull());
    const QString kept = QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/welcome-xvfb.png");
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    QFile::copy(screen, kept);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program(), QStringList());
    EXPECT_TRUE(second.waitForFinished(NqvTestEnv::kPatienceMs)) << "a second start leaves at once";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(user.log().contains(QStringLiteral("application with server RAZAvodad already running.")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.log().contains(QStringLiteral("Message from client <--show>")); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(second);
    stop(first);
    stop(xvfb);
}

// The start maps the scanning window, and what a final scan killed at its reservation and in
// the middle of its write left in the frames' folder (the empty file under the picture's name,
// the writer's temporary file) is gone once it is there.
TEST(StartUp, UnderXvfbStartWithTheImporterMapsTheScanningWindow)
{
    if (isHeldProcess()) {
        // the save that the kill ends: its name reserved, its temporary file half written
        const QString target = qEnvironmentVariable("QV_KILLED_SAVE_FOLDER") + QStringLiteral("/scan.tif");
        NqvScanResult::SqvFileReservation reservation;
        ASSERT_TRUE(NqvScanResult::reserveUniqueFileName(target, reservation));
        QString temporary;
        ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temporary, QStringLiteral("file:") + target));
        ASSERT_TRUE(NqvTestEnv::writeFile(temporary, QByteArray(100000, 'x')));
        holdUntilKilled();
        return;
    }
    for (const char* tool : {"Xvfb", "xwininfo", "import"})
        if (!NqvTestEnv::hasTool(QLatin1String(tool))) GTEST_SKIP() << tool << " is needed (xvfb, x11-utils, imagemagick)";
    QProcess xvfb;
    const QString display = startXvfb(xvfb);
    ASSERT_FALSE(display.isEmpty());
    CqvXTestKeyboard keyboard(display);
    if (!keyboard.isValid()) {
        keyboard.close();
        stop(xvfb);
        GTEST_SKIP() << "the X client libraries with the test extension are needed";
    }
    SqvFreshUser user;
    const QString pictures = user.home.filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    {
        CqvHeldProcess killed;
        ASSERT_TRUE(killed.startHeld(QStringLiteral("QV_KILLED_SAVE_FOLDER"), pictures));
        killed.killNow();
    }
    const QStringList left = QDir(pictures).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    ASSERT_TRUE(left.contains(QStringLiteral("scan.tif")));
    QProcessEnvironment environment = user.environment;
    addStartScriptEnvironment(environment, display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("bash"), {QStringLiteral(QV_TEST_DATA_DIR "/../../scripts/run.sh")});

    // A fresh user starts on the only source there is, the importer.
    QString tree;
    unsigned long welcome = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        tree = windowTree(display);
        welcome = windowWithTitle(tree, QStringLiteral("Velmora 8\""));
        return welcome != 0 && isViewable(display, welcome);
    }, NqvTestEnv::kPatienceMs)) << tree.toStdString();
    const unsigned long keyReturn = 0xff0d;
    keyboard.press(welcome, keyReturn);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        tree = windowTree(display);
        return windowWithTitle(tree, QStringLiteral("Velmora 8.8 Varnel Import")) != 0;
    }, NqvTestEnv::kPatienceMs)) << tree.toStdString();
    EXPECT_EQ(windowWithTitle(tree, QStringLiteral("Velmora 8\"")), 0ul) << "the welcome window has gone";
    // (the thumbnail database that the window keeps for the folder it shows stays)
    const auto leftNow = [&] {
        QStringList names = QDir(pictures).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral(".QVX_Thumbs.db"));
        return names;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return leftNow().isEmpty(); }, NqvTestEnv::kPatienceMs))
        << leftNow().join(' ').toStdString();

    // The window covers most of the screen once it is drawn: the root's black shows only beside
    // it. A loaded machine draws it late; the screen is looked at until it shows.
    // taken into a folder of the test's own, so that another run's picture cannot cross it
    QTemporaryDir shots;
    const QString screen = shots.filePath(QStringLiteral("scanning-window-xvfb.png"));
    QProcessEnvironment grabEnvironment = QProcessEnvironment::systemEnvironment();
    grabEnvironment.insert(QStringLiteral("DISPLAY"), display);
    int black = 0, samples = 0;
    const bool drawn = QTest::qWaitFor([&] {
        QProcess grab;
        grab.setProcessEnvironment(grabEnvironment);
        grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), screen});
        if (!grab.waitForFinished(NqvTestEnv::kPatienceMs)) return false;
        const QImage shot(screen);
        if (shot.isNull()) return false;
        black = samples = 0;
        for (int y = 0; y < shot.height(); y += 10)
            for (int x = 0; x < shot.width(); x += 10, ++samples) black += (shot.pixel(x, y) & 0xffffff) == 0;
        return black < samples / 4;
    }, NqvTestEnv::kPatienceMs);
    EXPECT_TRUE(drawn) << black << " of " << samples << " samples black";
    const QString kept = QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/scanning-window-xvfb.png");
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    QFile::copy(screen, kept);
    EXPECT_FALSE(user.log().contains(QStringLiteral("Error: Cannot findchild main_workflow_WDG")));
    keyboard.close();
    stop(program);
    stop(xvfb);
}

// The start-up splash says "loading..." in the language chosen in the welcome window: the words
// are written on the picture, not painted into it.
TEST(FunctionsForMain, theSplashSaysLoadingInTheChosenLanguage)
{
    const struct { int language; const char* text; } cases[] = {
        {37, "chargement\xe2\x80\xa6"}, {59, "\xe8\xaa\xad\xe3\x81\xbf\xe8\xbe\xbc\xe3\x81\xbf\xe4\xb8\xad\xe2\x80\xa6"}, {31, "loading..."}};
    for (const auto& c : cases) {
        translateQApp(c.language);
        QSplashScreen* splash = showStartupSplash();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->message(), QString::fromUtf8(c.text)) << c.language;
        splash->close();
    }
    translateQApp(31);
}

// The program killed with SIGKILL (a crash, a power cut) while it shows its scanning window, and
// started again: the second start is not kept out by what the first left behind (its server's
// socket and lock, its databases' journals) and, as the user asked for it in the options, offers
// the job saved last.
TEST(StartUp, UnderXvfbAProgramKilledStartsAgainAndOffersItsLastJob)
{
    for (const char* tool : {"Xvfb", "xwininfo"})
        if (!NqvTestEnv::hasTool(QLatin1String(tool))) GTEST_SKIP() << tool << " is needed (xvfb, x11-utils)";
    QProcess xvfb;
    const QString display = startXvfb(xvfb);
    ASSERT_FALSE(display.isEmpty());
    CqvXTestKeyboard keyboard(display);
    if (!keyboard.isValid()) {
        keyboard.close();
        stop(xvfb);
        GTEST_SKIP() << "the X client libraries with the test extension are needed";
    }
    SqvFreshUser user;
    // the job saved in an earlier session, and the options' "Propose last job on start-up"
    const QString prefs = user.home.filePath(QStringLiteral(".local/share/Quillmoor Labs/Velmora 8 RIR/Prefs"));
    ASSERT_TRUE(QDir().mkpath(prefs + QStringLiteral("/Jobs")));
    ASSERT_TRUE(NqvTestEnv::writeFile(prefs + QStringLiteral("/Jobs/Winter.xml"),
        "<Session><Version>8.8.0</Version><SourceList></SourceList><FrameList></FrameList><IPTCList></IPTCList>"
        "<ThumbnailList></ThumbnailList></Session>"));
    {
        CqvParameterSet options;
        options.setValue("AutoLoadLastJob", true);
        QFile file(prefs + QStringLiteral("/Options(Varnel Import).xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        writeParameterSet(file, options);
    }
    QProcessEnvironment environment = user.environment;
    addStartScriptEnvironment(environment, display);
    QString tree;
    const auto waitForWindow = [&](const QString& title) {
        unsigned long window = 0;
        const bool shown = QTest::qWaitFor([&] {
            tree = windowTree(display);
            window = windowWithTitle(tree, title);
            return window != 0 && isViewable(display, window);
        }, NqvTestEnv::kPatienceMs);
        EXPECT_TRUE(shown) << title.toStdString() << "\n" << tree.toStdString() << user.log().toStdString();
        return shown ? window : 0ul;
    };
    // A start as a user makes it: the welcome window, Return for the picture importer, and the
    // question whether to load the last job.
    const unsigned long keyReturn = 0xff0d;
    const auto start = [&](QProcess& program) {
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral("bash"), {QStringLiteral(QV_TEST_DATA_DIR "/../../scripts/run.sh")});
        const unsigned long welcome = waitForWindow(QStringLiteral("Velmora 8\""));
        if (welcome) keyboard.press(welcome, keyReturn);
        return waitForWindow(QStringLiteral("VelmoraHDR8 - Load last saved Job?"));
    };
    QProcess first;
    ASSERT_NE(start(first), 0ul);
    // killed while it asks: nothing of the program's end runs
    first.kill();
    ASSERT_TRUE(first.waitForFinished(NqvTestEnv::kPatienceMs));
    ASSERT_EQ(first.exitStatus(), QProcess::CrashExit);

    QProcess second;
    const unsigned long question = start(second);
    ASSERT_NE(question, 0ul);
    // "Yes": the job manager opens with the job beside the scanning window
    keyboard.press(question, keyReturn);
    EXPECT_NE(waitForWindow(QStringLiteral("JobManager")), 0ul);
    EXPECT_NE(waitForWindow(QStringLiteral("Velmora 8.8 Varnel Import")), 0ul);
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_FALSE(user.log().contains(QStringLiteral("there is already a Velmora RIR 8 instance running")));
    keyboard.close();
    stop(second);
    stop(xvfb);
}
