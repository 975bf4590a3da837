#include "Shell/qvFunctionsForMain.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvScanResult.h"
#include "Control/qvTaskControl.h"
#include "Control/qvTaskwardenServer.h"
#include "Control/qvTcpSocket.h"
#include "Dialog/qvDlg_DatabaseViewer.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIJobs.h"
#include "Dialog/qvProfileSelection.h"
#include "Dialog/qvQtMessageHandler.h"
#include "Window/qvSharedMetaTypes.h"
#include "Window/qvSingleApplicationChecker.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Files/qvFilePathList.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Filters/qvTonaquistProfileList.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "Online/qvCurrentWebService.h"
#include "Online/qvOnlineDialogMakers.h"
#include "Online/qvServiceRequest.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Render/qvCursors.h"
#include "Scanner/qvScannerList.h"
#include "Shell/qvWelcomeWindow.h"
#include "Widgets/qvWheelFocusPolicy.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include <malloc.h>
#include <memory>

namespace {
const QString kServerName = QStringLiteral("RAZAvodad");
const QString kDisplayName = QStringLiteral("Velmora RIR 8");
const QString kScannerScheme = QStringLiteral("scnr:");
const QString kRawImportPath = QStringLiteral("scnr:Varnel");
constexpr int kStartupFailed = 1;
const QSize kSplashSize(635, 490);
const QString kProductFolder = QStringLiteral("Quillmoor Labs/Velmora 8");

void writeSettingsGroup(const char* group, const CqvParameterSet& set)
{
    CqvSingleton<CqvPreferences>::instance().mergeGroup(group, set, true);
}

// The display name of the available scanner whose device name occurs in the path; the last
// such scanner when several do, empty when none does.
QString scannerNameOfPath(const QString& devicePath)
{
    QString name;
    for (const CqvScannerInfo& scanner : CqvSingleton<CqvScannerList>::instance().getAvailableScanners())
        if (!scanner.deviceName.isEmpty() && devicePath.contains(scanner.deviceName, Qt::CaseSensitive))
            name = scanner.displayName;
    return name;
}

int storedLanguage(int fallback)
{
    const CqvParameterSet group = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    if (!group.contains("PrefsLanguage")) return fallback;
    CqvQString value;
    group.getValue("PrefsLanguage", value);
    return int(valueTokenToInt(value, 0));
}

void showStartError(const QString& text)
{
    showMessageBox(nullptr, QObject::tr("Error"), text, QString(), QLatin1String(kWarningIconPath));
}

void applyWidgetStyle()
{
    QString name = QStringLiteral("fusion");
    for (const QString& key : QStyleFactory::keys())
        if (key.contains(QLatin1String("cleanlooks"), Qt::CaseInsensitive)) {
            name = key;
            break;
        }
    if (QStyle* style = QStyleFactory::create(name)) QApplication::setStyle(style);
}

// One pass of the restart loop for the chosen device: the preview manager of this device, its
// scanning window (the main floater with the preview document window), the event loop. True
// when a restart was requested; `devicePath` is then the path of the next pass.
// A final scan killed half way left its empty reservation under the picture's name and its
// temporary file beside it: the folders the frames scan into lose them at the start, not only
// at the next save there.
void removeAbandonedSaves(CqvPreviewUI& window)
{
    CqvPreviewArea* area = window.getPreviewArea();
    if (!area) return;
    QSet<QString> folders;
    for (int i = 0; size_t(i) < area->getScanFrameCount(); ++i)
        if (const CqvScanFrame* frame = area->getScanFrame(i))
            if (!frame->getDirectory().isEmpty()) folders.insert(QDir(frame->getDirectory()).absolutePath());
    for (const QString& folder : std::as_const(folders)) NqvScanResult::removeAbandonedFiles(folder);
}

// The splash stays on top of every window: a question asked while it is up (the last job offered
// at start, a missing input profile) would sit under it, out of reach, and the program would
// look hung. The splash goes as soon as a window that waits for the user comes up.
class CqvSplashBeforeQuestions : public QObject
{
public:
    explicit CqvSplashBeforeQuestions(QSplashScreen* splash) : mSplash(splash) { qApp->installEventFilter(this); }
    ~CqvSplashBeforeQuestions() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && mSplash && watched != mSplash && watched->isWidgetType()) {
            const auto* window = static_cast<QWidget*>(watched);
            // Hidden, not closed: closing deletes it, and the pass may be inside its finish().
            if (window->isWindow() && window->isModal()) mSplash->hide();
        }
        return false;
    }

private:
    QPointer<QSplashScreen> mSplash;
};

bool runDevicePass(QString& devicePath, bool removeScannerPrefs, CqvSingleApplicationChecker* checker,
    QSplashScreen* splashScreen, QObject* updateChecker)
{
    // The splash deletes itself when it closes, once the window shows.
    const QPointer<QSplashScreen> splash(splashScreen);
    const CqvSplashBeforeQuestions splashBeforeQuestions(splashScreen);
    NqvSystem::setImageFileMode(devicePath == kRawImportPath);
    CqvPreviewManager manager(devicePath, removeScannerPrefs, updateChecker);
    if (checker)
        QObject::connect(checker, &CqvApplicationServer::signalShowAndRaise, &manager,
            &CqvPreviewManager::slotShowAndRaiseApplication);
    manager.showMainUserInterface(nullptr);
    CqvPreviewUI* window = manager.getPreviewUI();
    // Shows the windows and reopens the job manager as it was left.
    window->jobs().restoreWindowState();
    removeAbandonedSaves(*window);
    // A locked archive station starts in its archive-run window.
    if (CqvSingleton<CqvFilterOptions>::instance().isSACModeActive()) window->singleArchive().startSACMode();
    CqvMainFloater* floater = window->getMainFloater();
    if (splash) splash->finish(floater);
    QApplication::exec();
    devicePath = manager.getSourcePath();
    return manager.isRestartWanted();
}
} // namespace

bool checkLaunchArguments(const QStringList& arguments)
{
    const QRegularExpression pattern(QStringLiteral("--from|--auto-scan"), QRegularExpression::CaseInsensitiveOption);
    int kind = EqvLauncherNone;
    for (const QString& argument : arguments) {
        if (!pattern.match(argument).hasMatch()) continue;
        if (argument.startsWith(QLatin1String("--from-photoshop"), Qt::CaseInsensitive)) {
            if (argument.endsWith(QLatin1String("x86"), Qt::CaseInsensitive)) kind = EqvLauncherPhotoshopX86;
            else if (argument.endsWith(QLatin1String("x64"), Qt::CaseInsensitive)) kind = EqvLauncherPhotoshopX64;
            else kind = EqvLauncherPhotoshop;
        } else if (argument == QLatin1String("--from-twain")) {
            kind = EqvLauncherTwain;
        } else if (argument == QLatin1String("--auto-scan")) {
            kind = EqvLauncherAutoScan;
        }
        break;
    }
    CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(kind);
    return true;
}

void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quillmoor.example"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraHDR8"));
    qApp->installEventFilter(&CqvSingleton<CqvMainEventFilterHandler>::instance());
    CqvWheelFocusPolicy::install();
    qInstallMessageHandler(qtMessageHandler);
    QFile styleSheet(QStringLiteral(":/qv8style.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    else
        qvDebug("Error: Could not open qss file.");
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::Window, QBrush(QColor(227, 227, 227), Qt::SolidPattern));
    QApplication::setPalette(palette);
    registerSharedMetaTypes();
    registerLogOpenFailureBox();
    registerSaveFailureBox();
    registerPanelMessageBoxes();
    registerDatabaseViewer();
    registerPrintLayout();
    registerWebExport();
    registerOnlineDialogs();
    registerLightTable();
    // The soft-proof toggle without colour management set up: the options on their CMS page, and
    // the toggle told when they close.
    CqvPreviewManager::setColourPreferencesOpener([] {
        CqvFilterInterfaceOptions().execOptionsDialog(
            nullptr, nullptr, {}, {}, {}, {}, {}, true, CqvFilterInterfaceOptions::PageCMS);
    });
    // Positive and Kodachrome scans without a valid input profile ask the user for one.
    CqvPreviewManager::setProfileAsker(&CqvProfileSelection::askForInputProfile);
    loadFilmProfiles();
}

void loadFilmProfiles()
{
    CqvTonaquistProfileList& profiles = CqvSingleton<CqvTonaquistProfileList>::instance();
    profiles.loadProfiles();
    // A new user's folder is empty: the installed profiles serve until the user has his own.
    const QString installed = installedOrUserTonaquistFolder();
    if (installed != plainFilePath(NqvSystem::getTonaquistFolder())) profiles.loadProfilesFrom(installed);
}

bool prepareAutoScanStart(int& deviceIdentifier, QString& devicePath, QLocale& locale)
{
    deviceIdentifier = 0;
    const CqvParameterSet stored = CqvSingleton<CqvPreferences>::instance().readGroup("ScannerInformation");
    CqvQString path, name;
    stored.getValue("PrefsScannerFileName", path);
    stored.getValue("PrefsScannerName", name);
    devicePath = path.toQString();
    bool found = false;
    const auto entries = CqvSingleton<CqvFilePathList>::instance().getScannerFileList(
        kScannerScheme, CqvSingleton<CqvScannerList>::instance().getAvailableScanners());
    for (const auto& entry : entries) found = found || entry.second == name.toQString();
    if (!found) {
        CqvSingleton<CqvTcpSocket>::instance().sendMessage(
            3, QStringLiteral("Scanner not found. Please check if device is connected and turned on."), true);
        return false;
    }
    int identifier = 0;
    if (CqvWelcomeWindow::readDeviceIdentifier(devicePath, &identifier)) deviceIdentifier = identifier;
    locale = translateQApp(storedLanguage(QLocale::English));
    return true;
}

bool runWelcomeStep(
    int& deviceIdentifier, QString& devicePath, QLocale& locale, bool& removeScannerPrefs, QObject** updateChecker)
{
    if (CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch()) {
        removeScannerPrefs = false;
        return prepareAutoScanStart(deviceIdentifier, devicePath, locale);
    }
    auto window = std::make_unique<CqvWelcomeWindow>(clientInfoQuery(0));
    window->setCursor(getCursor(1, 0));
    window->show();
    QEventLoop loop;
    QObject::connect(window.get(), &CqvWelcomeWindow::signalClose, &loop, &QEventLoop::quit);
    loop.exec();
    const bool started = window->isStarted();
    if (started) {
        deviceIdentifier = window->deviceIdentifier();
        removeScannerPrefs = window->removeScannerPreferences();
        // An answer still to come is shown by the scanning window.
        if (updateChecker)
            *updateChecker = window->takeUpdateChecker();
        else
            window->detachUpdateChecker();
    }
    devicePath = window->currentDeviceData().toString();
    locale = window->locale();
    CqvParameterSet language;
    language.setValue("PrefsLanguage", int(locale.language()));
    writeSettingsGroup("LanguageInformation", language);
    window->close();
    window.reset();
    CqvParameterSet scanner;
    const QString name = scannerNameOfPath(devicePath);
    // Empty when the path names no scanner: the merge must not keep an earlier scanner's name.
    scanner.setValue("PrefsScannerName", name);
    scanner.setValue("PrefsScannerFileName", devicePath);
    writeSettingsGroup("ScannerInformation", scanner);
    const CqvTaskwardenServer& monitor = CqvSingleton<CqvTaskwardenServer>::instance();
    CqvParameterSet taskwarden;
    taskwarden.setValue("PrefsTaskwarden", monitor.isEnabled());
    taskwarden.setValue("PrefsTaskwardenCode", monitor.getPasscode());
    writeSettingsGroup("TaskwardenSettings", taskwarden);
    return started;
}

bool reportScannerStartProblem(const QString&, int vendorCode, int familyCode, const QLocale&)
{
    if (vendorCode != 0 || familyCode != 0) return true;
    showStartError(QObject::tr("There was a problem starting your scanner.\nPlease make sure your drivers are "
                               "installed correctly.\nExiting now..."));
    return false;
}

int countFolderEntries(const QString& folder)
{
    // An empty path would be the working folder.
    if (folder.isEmpty()) return 0;
    QDir dir(folder);
    if (!dir.exists()) return 0;
    return int(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System).size());
}

QString installedDataFolder(const QString& relativePath)
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString folder = QDir(dir).filePath(relativePath);
        if (QFileInfo(folder).isDir()) return folder;
    }
    return QString();
}

QString installedOrUserTonaquistFolder()
{
    const QString installed = installedDataFolder(kProductFolder + QStringLiteral("/Tonaquist"));
    return countFolderEntries(installed) > 2 ? installed : plainFilePath(NqvSystem::getTonaquistFolder());
}

bool checkInstallationFolders()
{
    // Shipped data is installed for every user; a new user's own folders start empty.
    const bool examples = countFolderEntries(installedDataFolder(kProductFolder + QStringLiteral("/Examples"))) > 2
        || countFolderEntries(plainFilePath(NqvSystem::getExamplesFolder())) > 2;
    if (examples && countFolderEntries(installedOrUserTonaquistFolder()) > 2) return true;
    showStartError(QObject::tr("Important folders are missing, Velmora is not installed correctly.\nPlease "
                               "reinstall, exiting now!"));
    return false;
}

QSplashScreen* showStartupSplash()
{
    const QString folder = plainFilePath(NqvSystem::getImagesFolder()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString file = QStringLiteral("%1/%2.png").arg(folder, QStringLiteral("loader_splash"));
    QPixmap pixmap;
    if (QFileInfo::exists(file)) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && screen->devicePixelRatio() > 1.0)
            pixmap = QIcon(file).pixmap(kSplashSize, QIcon::Normal, QIcon::Off);
        else
            pixmap = QPixmap(file, "PNG").scaled(kSplashSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        pixmap = QIcon(QStringLiteral(":/QV8_items/Logos/loader_splash_failed.png")).pixmap(kSplashSize);
    }
    auto* splash = new QSplashScreen(pixmap);
    splash->setWindowFlags(splash->windowFlags() | Qt::WindowStaysOnTopHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // Written on the picture rather than painted into it, so that it is in the chosen language.
    splash->showMessage(QObject::tr("loading..."), Qt::AlignHCenter | Qt::AlignBottom, QColor(0x55, 0x55, 0x55));
    splash->show();
    return splash;
}

void tellOfResetSettings()
{
    // Before the first window shows its choices as they are now.
    const QString kept = CqvSingleton<CqvPreferences>::instance().takeDamagedFileKept();
    if (kept.isEmpty()) return;
    showMessageBox(nullptr, QObject::tr("Warning"),
        QObject::tr("Your settings could not be read and were reset. The damaged settings file was kept as %1.")
            .arg(QDir::toNativeSeparators(kept)),
        QString(), QLatin1String(kWarningIconPath));
}

int CqvFunctionsForMain::launchUI()
{
    // Blocks of a megabyte and more (pictures' rows, decoder buffers, thumbnails) are mapped
    // for themselves and given back whole when freed. Left to itself the heap raises that limit
    // to the largest block freed so far and then keeps such blocks in its arenas: opening the
    // same four pictures again and again, the free blocks it held grew past 400 MB and the
    // resident memory with them, about a megabyte per open.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The smaller blocks (tables, strip buffers, thumbnails) are allocated on many threads at
    // once, the pool's workers and each control's, and the heap gives every thread an arena of
    // its own that keeps what was freed on it: on a busy machine, with more threads overlapping,
    // the free blocks held across the arenas grew by about two megabytes per opened picture.
    // Four arenas share them, as in the colour server.
    mallopt(M_ARENA_MAX, 4);
    // The checker lives until the process ends, so a second start is answered in every pass.
    static std::unique_ptr<CqvSingleApplicationChecker> checker;
    if (qgetenv("QMR_VELMORA_NOT_SINGLE") == "1") {
        qvDebug("CqvFunctionsForMain::launchUI: The single application mode for Velmora is off!");
    } else if (!QCoreApplication::arguments().contains(QStringLiteral("--skipWelcomeDialogWithScanner"))) {
        checker = std::make_unique<CqvSingleApplicationChecker>(kServerName, kDisplayName);
        if (!checker->isServer()) {
            qvDebug(QStringLiteral("%1 does not start, because there is already a %1 instance running on this machine.")
                        .arg(kDisplayName));
            return 0;
        }
    }
    setUpApplication();
    qvDebug(QStringLiteral("Path: ") + QDir::currentPath());
    tellOfResetSettings();

    int deviceIdentifier = 0;
    QString devicePath;
    QLocale locale;
    bool removeScannerPrefs = false;
    QObject* updateChecker = nullptr;
    if (!runWelcomeStep(deviceIdentifier, devicePath, locale, removeScannerPrefs, &updateChecker))
        return CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch() ? kStartupFailed : 0;
    NqvMainThread::nameMainThread();
    if (devicePath.isEmpty()) {
        qvDebug("Log off");
        return 0;
    }
    // The family table of the scanners is not part of this program yet: an unknown vendor
    // alone decides.
    const int vendorCode = getScannerVendorCode(quint32(deviceIdentifier) >> 16);
    const int familyCode = 0;
    if (!reportScannerStartProblem(devicePath, vendorCode, familyCode, locale) || !checkInstallationFolders())
        return kStartupFailed;
    applyWidgetStyle();
    bool restart = true;
    while (restart) {
        CqvSingleton<CqvMainEventFilterHandler>::instance().setFilterDisabled(false);
        QSplashScreen* splash = showStartupSplash();
        // Only the first pass's manager receives the welcome window's update check.
        restart = runDevicePass(devicePath, removeScannerPrefs, checker.get(), splash, updateChecker);
        updateChecker = nullptr;
    }
    qvDebug("Log off");
    return 0;
}
