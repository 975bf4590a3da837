// A second afternoon with the program: what a user set and left on the first start is there on
// the next one. Each start is the program's own start-up in a process of its own on a real X
// display (Xvfb, 1920 x 1080), with the real raw-file plug-in, both on one home folder, so that
// only what the first start wrote to its files reaches the second. The first start ticks "offer
// the last job at start" on the options' Special page and, on the Routewise page for the source
// Print and the task Web, the histogram; opens the job manager (JobMan.) and leaves it at
// the screen's right edge, mostly off it; opens a picture and saves the job. The second start
// asks whether to load that job with no splash left above the question, opens the job manager
// again wholly on the screen, and the Routewise page shows the histogram ticked. Registered as
// the CTest "GuiEndToEndRestart" on a display of its own; on any other platform it is skipped.
#include "../Calibration/qvIT8ChartDrawing.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvPreviewOnScreen.h"

#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Calibration/qvDeltaEDialog.h"
#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8Dialog.h"
#include "Files/qvImageFileTIF.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplashScreen>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <cmath>

namespace {
using namespace NqvGuiDriver;

// Which start of the program a child process is, and the home folder both starts share.
constexpr char kStartVariable[] = "QV_RESTART_START";
constexpr char kHomeVariable[] = "QV_RESTART_HOME";
const QString kJobName = QStringLiteral("Afternoon");
// What a damaged settings database holds: no SQLite header, a page of something else.
const QByteArray kDamagedSettings = QByteArray("not a settings database ").repeated(170);

// A click on the box's square, where a box without a text of its own takes it.
void clickCheckBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, square.center());
}

int startNumber()
{
    return qEnvironmentVariableIntValue(kStartVariable);
}

class GuiEndToEndRestart : public ScanRoadCheckpoint
{
protected:
    void SetUp() override
    {
        // The user folders of this start are the shared home's, before anything reads them.
        if (qEnvironmentVariableIsSet(kHomeVariable)) {
            const QString root = qEnvironmentVariable(kHomeVariable);
            const struct { const char* variable; const char* folder; } folders[] = {{"HOME", "home"},
                {"XDG_DATA_HOME", "home/.local/share"}, {"XDG_CONFIG_HOME", "home/.config"},
                {"XDG_CACHE_HOME", "home/.cache"}};
            for (const auto& f : folders) {
                const QString path = root + QLatin1Char('/') + QLatin1String(f.folder);
                QDir().mkpath(path);
                qputenv(f.variable, QFile::encodeName(path));
            }
        }
        // A settings database damaged before the first start opens it.
        if (startNumber() == 1
            && QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name())
                == QLatin1String("aDamagedSettingsFileIsToldOnceAndKeptAside")) {
            const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder());
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile damaged(folder + QStringLiteral("/Prefs.db"));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(damaged.write(kDamagedSettings), qint64(kDamagedSettings.size()));
        }
        ScanRoadCheckpoint::SetUp();
    }

    // This test's start number `start` in a process of its own on the shared `home`.
    static void startTheProgram(int start, const QString& home)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QV_FRESH_PROCESS"), QStringLiteral("1"));
        environment.insert(QLatin1String(kStartVariable), QString::number(start));
        environment.insert(QLatin1String(kHomeVariable), home);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        // However long a loaded machine takes; CTest's time limit ends a child that hangs.
        const bool finished = child.waitForFinished(-1);
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            << "start " << start << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << "start " << start << "\n" << output.toStdString();
    }

    // In the test's own process: runs its two starts one after the other on one fresh home and
    // says so. In a start's process: sets the start up (the program's own data folder, Qt's
    // dialogs) and says that the start runs here.
    bool startBothInTurn()
    {
        if (startNumber() != 0) {
            qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
            return false;
        }
        const QTemporaryDir home;
        EXPECT_TRUE(home.isValid());
        if (!home.isValid()) return true;
        startTheProgram(1, home.path());
        if (!HasFailure()) startTheProgram(2, home.path());
        return true;
    }

    void findTheProgram(CqvMainFloater* floater)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* previewWidget = waitForDocumentPreview();
        ASSERT_NE(previewWidget, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        mUi = mProgram->getPreviewUI();
        ASSERT_NE(mUi, nullptr);
        mQuit = mUi->ui().actionQuit;
    }

    // The options dialog from the window's Preferences, its page `page` chosen by a click on
    // its tab; `use` works on the page, and the dialog's close button ends it.
    void onOptionsPage(const QString& page, const std::function<void(QDialog*)>& use)
    {
        bool used = false;
        answerModal<QDialog>([&](QDialog* dialog) {
            QToolButton* tab = nullptr;
            for (QToolButton* button : dialog->findChildren<QToolButton*>())
                if (button->isVisible() && button->text() == page) tab = button;
            if (tab) {
                QTest::mouseClick(tab, Qt::LeftButton);
                QApplication::processEvents();
                use(dialog);
                used = true;
            } else {
                ADD_FAILURE() << "no tab " << page.toStdString();
            }
            dialog->close();
        });
        mUi->ui().actionOptions->trigger();
        EXPECT_TRUE(used) << page.toStdString();
    }

    // The Routewise page on the source Print and the task Web: its histogram switch.
    static QCheckBox* printForTheWeb(QDialog* dialog)
    {
        auto* source = dialog->findChild<QComboBox*>(QStringLiteral("sourceindex_CBB"));
        auto* task = dialog->findChild<QComboBox*>(QStringLiteral("destindex_CBB"));
        if (!source || !task) {
            ADD_FAILURE() << "no source or task box on the Routewise page";
            return nullptr;
        }
        chooseByKeys(source, 1);
        chooseByKeys(task, QStringLiteral("Web"));
        EXPECT_EQ(source->currentText(), QStringLiteral("Print"));
        EXPECT_EQ(task->currentText(), QStringLiteral("Web"));
        return dialog->findChild<QCheckBox*>(QStringLiteral("histogramparam_CBX"));
    }

    void theFirstStart(CqvMainFloater* floater);
    void theSecondStart(CqvMainFloater* floater);

    CqvPreviewManager* mProgram = nullptr;
    CqvPreviewUI* mUi = nullptr;
    QPointer<QAction> mQuit;
    // What the second start saw of the last job's question: asked, and a splash shown over it.
    bool mAsked = false;
    bool mSplashOverTheQuestion = false;
};

void GuiEndToEndRestart::theFirstStart(CqvMainFloater* floater)
{
    ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));

    // Options > Special: the last job is offered at start.
    onOptionsPage(QStringLiteral("Special"), [](QDialog* dialog) {
        auto* offer = dialog->findChild<QCheckBox*>(QStringLiteral("optSpecial_lastJob_CBX"));
        ASSERT_NE(offer, nullptr);
        if (!offer->isChecked()) clickCheckBox(offer);
        EXPECT_TRUE(offer->isChecked());
    });
    // Options > Routewise, Print for the Web: the histogram ticked, its parameter box active.
    onOptionsPage(QStringLiteral("Routewise"), [](QDialog* dialog) {
        QCheckBox* histogram = printForTheWeb(dialog);
        ASSERT_NE(histogram, nullptr);
        ASSERT_FALSE(histogram->isChecked()) << "the histogram is on for Print and Web from the start";
        clickCheckBox(histogram);
        EXPECT_TRUE(histogram->isChecked());
        auto* parameters = dialog->findChild<QComboBox*>(QStringLiteral("histogramparam_CBB"));
        ASSERT_NE(parameters, nullptr);
        EXPECT_TRUE(parameters->isEnabled());
    });

    // "JobMan." in the side tool bar opens the job manager; the user leaves it at the right
    // edge, mostly off the screen.
    ASSERT_TRUE(clickToolbarItem(floater, mUi->ui().actionShow_Jobs_ZRX)) << "no JobMan. in the side tool bar";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mUi->getJobManagerUI() && mUi->getJobManagerUI()->getDock() && mUi->getJobManagerUI()->getDock()->isVisible();
    }, NqvTestEnv::kPatienceMs)) << "JobMan. opened no job manager";
    CqvNonDockableDockWidget* dock = mUi->getJobManagerUI()->getDock();
    const QRect screen = floater->screen()->availableGeometry();
    dock->move(screen.right() - 90, screen.top() + 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->x() == screen.right() - 90; }, NqvTestEnv::kPatienceMs));

    // A picture opened and its job saved under a name.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString picture = writeSource(QDir(pictures).filePath(QStringLiteral("afternoon.tif")));
    ASSERT_FALSE(picture.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, picture));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mProgram->getSourcePath() == QStringLiteral("file:") + picture && !mProgram->getPrescan()
            && mProgram->getPreviewArea().getFrontFrame();
    }, NqvTestEnv::kPatienceMs));
    answerModal<QInputDialog>([](QInputDialog* dialog) {
        auto* name = dialog->findChild<QComboBox*>();
        ASSERT_TRUE(name && name->lineEdit());
        typeInto(name->lineEdit(), kJobName);
    });
    mUi->ui().actionSaveSessionAs->trigger();
    const QString jobFile = QDir(stripFilePrefix(NqvSystem::getJobsFolder())).filePath(kJobName + QStringLiteral(".xml"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(jobFile); }, NqvTestEnv::kPatienceMs)) << jobFile.toStdString();
}

void GuiEndToEndRestart::theSecondStart(CqvMainFloater* floater)
{
    ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));
    EXPECT_TRUE(mAsked) << "the last job was not offered";
    EXPECT_FALSE(mSplashOverTheQuestion) << "the splash stood over the question";

    // The job manager open again, where the user left it but wholly on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mUi->getJobManagerUI() && mUi->getJobManagerUI()->getDock() && mUi->getJobManagerUI()->getDock()->isVisible();
    }, NqvTestEnv::kPatienceMs)) << "the job manager open at Quit stays closed";
    CqvNonDockableDockWidget* dock = mUi->getJobManagerUI()->getDock();
    const QRect screen = floater->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(dock->frameGeometry()); }, 5000))
        << "the job manager at " << dock->frameGeometry().x() << "," << dock->frameGeometry().y() << " "
        << dock->frameGeometry().width() << " x " << dock->frameGeometry().height() << " on a screen of "
        << screen.width() << " x " << screen.height();
    EXPECT_GE(dock->x(), screen.right() - 90 - dock->frameGeometry().width()) << "it stands at the right edge still";
    grabScreen(floater, "e2e-restart-job-manager.png");

    // Routewise keeps the ticked histogram for Print and Web, its parameter box active.
    onOptionsPage(QStringLiteral("Routewise"), [](QDialog* dialog) {
        QCheckBox* histogram = printForTheWeb(dialog);
        ASSERT_NE(histogram, nullptr);
        EXPECT_TRUE(histogram->isChecked()) << "the ticked histogram is forgotten";
        auto* parameters = dialog->findChild<QComboBox*>(QStringLiteral("histogramparam_CBB"));
        ASSERT_NE(parameters, nullptr);
        EXPECT_TRUE(parameters->isEnabled());
    });
}
} // namespace

TEST_F(GuiEndToEndRestart, aSecondStartKeepsWhatTheFirstLeft)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRestart runs it on one";
    if (startBothInTurn()) return;
    if (startNumber() == 1) {
        EXPECT_EQ(runProgramThrough([this](CqvMainFloater* floater) { theFirstStart(floater); }, mQuit), 0);
        // Quit left the job manager's open state for the next start.
        CqvQString wasOpen;
        CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", wasOpen);
        EXPECT_EQ(wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty), QStringLiteral("TRUE"));
        return;
    }
    // The question comes while the program starts, before its window shows: what is over it is
    // noted, and "No" answers it as a user answers.
    QTimer question;
    question.setInterval(50);
    QObject::connect(&question, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->text().contains(kJobName)) return;
        question.stop();
        mAsked = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QSplashScreen*>(window) && window->isVisible()) mSplashOverTheQuestion = true;
        QPushButton* no = nullptr;
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("No")) no = button;
        if (no) QTest::mouseClick(no, Qt::LeftButton);
        else box->reject();
    });
    question.start();
    EXPECT_EQ(runProgramThrough([this](CqvMainFloater* floater) { theSecondStart(floater); }, mQuit), 0);
}

namespace {
// The program's run as in runProgramThrough, but ended wholly its own way once its main event
// loop runs: Quit closes the window, the last window closed ends the loop, and on the way out
// the application closes every window still open (the job manager's dock among them). Driven
// from inside that loop only: before it (in the splash's wait for the window) a closed window
// would not end the program.
int runProgramToItsOwnEnd(const std::function<void(CqvMainFloater*)>& use, const QPointer<QAction>& quit)
{
    QTimer welcome;
    welcome.setInterval(100);
    QObject::connect(&welcome, &QTimer::timeout, [&welcome] {
        auto* window = topLevel<CqvWelcomeWindow>();
        if (!window) return;
        welcome.stop();
        chooseByKeys(window->form().splash_device_CBB, QStringLiteral("scnr:Varnel"));
        QTest::mouseClick(window->form().splash_start_TBN, Qt::LeftButton);
    });
    QTimer scanning;
    scanning.setInterval(100);
    QObject::connect(&scanning, &QTimer::timeout, [&] {
        auto* floater = topLevel<CqvMainFloater>();
        if (!floater || !floater->isVisible() || topLevel<CqvWelcomeWindow>()) return;
        if (QThread::currentThread()->loopLevel() == 0 || QApplication::activeModalWidget()) return;
        scanning.stop();
        use(floater);
        CqvMessageBoxCloser boxes;
        if (quit) quit->trigger();
        else floater->close();
    });
    welcome.start();
    scanning.start();
    return CqvFunctionsForMain::launchUI();
}
} // namespace

// Opened with Ctrl+J and nothing else done, the job manager is open again on the next start:
// the program's own end closes its dock after the window, and the open state is the one the
// window closed with. Closed by the user before Quit, it is stored as closed.
TEST_F(GuiEndToEndRestart, theJobManagerOpenAtQuitIsOpenOnTheNextStart)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRestart runs it on one";
    if (startBothInTurn()) return;
    auto jobManagerShown = [this] {
        return mUi->getJobManagerUI() && mUi->getJobManagerUI()->getDock() && mUi->getJobManagerUI()->getDock()->isVisible();
    };
    if (startNumber() == 1) {
        EXPECT_EQ(runProgramToItsOwnEnd([&](CqvMainFloater* floater) {
            ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));
            floater->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(floater));
            QTest::keyClick(floater, Qt::Key_J, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitFor(jobManagerShown, NqvTestEnv::kPatienceMs)) << "Ctrl+J opened no job manager";
        }, mQuit), 0);
        CqvQString wasOpen;
        CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", wasOpen);
        EXPECT_EQ(wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty), QStringLiteral("TRUE"))
            << "the end of the program closed the job manager before its state was stored";
        return;
    }
    // Closed by the user before Quit, it stays closed on the start after.
    EXPECT_EQ(runProgramToItsOwnEnd([&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));
        ASSERT_TRUE(QTest::qWaitFor(jobManagerShown, NqvTestEnv::kPatienceMs)) << "the job manager open at Quit stays closed";
        mUi->getJobManagerUI()->getDock()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !mUi->getJobManagerUI(); }, NqvTestEnv::kPatienceMs));
    }, mQuit), 0);
    CqvQString wasOpen;
    CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", wasOpen);
    EXPECT_EQ(wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty), QStringLiteral("FALSE"));
}

// A settings database damaged on disk (a copy from another machine cut short, bad bytes): the
// first start tells the user once, before the welcome window, that the settings were reset and
// where the damaged file was kept, and then runs on fresh settings; the kept file is the damaged
// one, and the next start, on the fresh database, tells nothing.
TEST_F(GuiEndToEndRestart, aDamagedSettingsFileIsToldOnceAndKeptAside)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRestart runs it on one";
    if (startBothInTurn()) return;
    QStringList told;
    bool beforeTheWelcome = true;
    QTimer notice;
    notice.setInterval(50);
    QObject::connect(&notice, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->text().contains(QLatin1String("settings"))) return;
        told << box->text();
        beforeTheWelcome = beforeTheWelcome && !topLevel<CqvWelcomeWindow>();
        box->accept();
    });
    notice.start();
    EXPECT_EQ(runProgramThrough([this](CqvMainFloater* floater) { findTheProgram(floater); }, mQuit), 0);
    notice.stop();
    const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder());
    const QStringList kept = QDir(folder).entryList({QStringLiteral("Prefs.db.corrupt-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    const QString keptFile = QDir(folder).filePath(kept.first());
    if (startNumber() == 1) {
        EXPECT_EQ(told, QStringList {QStringLiteral("Your settings could not be read and were reset. The damaged "
                                                    "settings file was kept as %1.")
                                         .arg(keptFile)});
        EXPECT_TRUE(beforeTheWelcome) << "the welcome window showed before the notice";
        EXPECT_EQ(NqvTestEnv::readFile(keptFile), kDamagedSettings);
    } else {
        EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    }
    // The fresh database works: what the run stored reads back.
    CqvPreferences::EqvResult read = CqvPreferences::EqvResult::kFailed;
    const CqvParameterSet language
        = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation", &read);
    EXPECT_EQ(read, CqvPreferences::EqvResult::kOk);
    EXPECT_TRUE(language.contains("PrefsLanguage"));
}

namespace {
// The IT8 target, photographed: the drawn standard target (its values linear, as its reference
// file says) in an untagged 16-bit TIFF, its bar code's reference in the reference folder.
const char kTargetBarCode[] = "R21108213";
const char kTargetSymbols[] = "R1508213";

// The sRGB level a linear value is shown at on an sRGB screen.
double srgbLevel(double linear)
{
    const double v = std::min(std::max(linear, 0.0), 1.0);
    return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055);
}

// Uniform spots of the drawn target (a patch's middle, 9 x 9 pixels of one colour but its
// noise) and the sRGB levels that show their reference colours.
struct SqvSpot
{
    QPoint at;
    std::array<double, 3> shown;
};
std::vector<SqvSpot> uniformSpots(const CqvBitmapBase& chart, const CqvPolygonD& corners)
{
    std::vector<SqvSpot> spots;
    const CqvRectD box = corners.getBoundingRect();
    for (int y = int(box.top) + 10; y < int(box.bottom) - 10; y += 23)
        for (int x = int(box.left) + 10; x < int(box.right) - 10; x += 23) {
            double sum[3] = {0, 0, 0}, low[3] = {1e9, 1e9, 1e9}, high[3] = {0, 0, 0};
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    CqvPixelT<unsigned short, 3, 65535> p;
                    chart.getPixel(CqvPointT<int>(x + dx, y + dy), p);
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += p[c];
                        low[c] = std::min(low[c], double(p[c]));
                        high[c] = std::max(high[c], double(p[c]));
                    }
                }
            bool uniform = true;
            for (int c = 0; c < 3; ++c) uniform = uniform && high[c] - low[c] < 700.0;
            if (!uniform) continue;
            SqvSpot spot {QPoint(x, y), {}};
            for (int c = 0; c < 3; ++c) spot.shown[size_t(c)] = srgbLevel(sum[c] / 81.0 / 65535.0);
            spots.push_back(spot);
        }
    return spots;
}

// How far the preview on the screen is from the target's reference colours at the spots: the
// mean of the largest channel difference, in 8-bit levels.
double shownDistance(CqvPreviewWidget* preview, const CqvBitmapBase& chart, const std::vector<SqvSpot>& spots)
{
    const QRect picture = preview->imageRect();
    if (picture.isEmpty() || spots.empty()) return 1e9;
    const QImage shot = NqvPreviewOnScreen::onScreen(preview, picture);
    const double scale = double(picture.width()) / chart.getWidth();
    double total = 0.0;
    for (const SqvSpot& spot : spots) {
        const QPoint p(int(std::lround((spot.at.x() + 0.5) * scale - 0.5)), int(std::lround((spot.at.y() + 0.5) * scale - 0.5)));
        const QRgb c = shot.pixel(std::min(std::max(p.x(), 0), shot.width() - 1), std::min(std::max(p.y(), 0), shot.height() - 1));
        const double d = std::max({std::fabs(qRed(c) - spot.shown[0]), std::fabs(qGreen(c) - spot.shown[1]),
            std::fabs(qBlue(c) - spot.shown[2])});
        total += d;
    }
    return total / double(spots.size());
}

// The status line's input profile.
QString statusLineInputProfile()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("doc_inputprofile_LBL"))
            if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    return QString();
}

// Opens `path` through the program's file dialog and waits for its frame and picture.
void openTarget(CqvMainFloater* floater, CqvPreviewManager* program, const QString& path)
{
    ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
    CqvPreviewArea& area = program->getPreviewArea();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return program->getSourcePath() == QStringLiteral("file:") + path && !program->getPrescan()
            && area.getFrontFrame() && program->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
    }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}
} // namespace

// An IT8 calibration on a photographed target, Tools > IT8 cal > Standard Calibration in the
// window: the profile it writes becomes the input profile and the status line names it. On the
// next start the target opened again is read with that profile still: the input profile, the
// status line and the preview, which shows the target's reference colours.
TEST_F(GuiEndToEndRestart, aCalibrationOnAnImageFileLastsIntoTheNextStart)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRestart runs it on one";
    if (startBothInTurn()) return;
    const NqvIT8ChartDrawing::SqvDrawnChart chart
        = NqvIT8ChartDrawing::drawStandardTarget(0.0, QString::fromLatin1(kTargetSymbols), -1, 1, true);
    const std::vector<SqvSpot> spots = uniformSpots(*chart.bitmap, chart.corners);
    ASSERT_GT(spots.size(), size_t(100));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString target = QDir(pictures).filePath(QStringLiteral("it8-target.tif"));
    const QString calibratedNote = qEnvironmentVariable(kHomeVariable) + QStringLiteral("/calibrated-profile.txt");
    if (startNumber() == 1) {
        ASSERT_TRUE(QDir().mkpath(pictures));
        ASSERT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + target, *chart.bitmap));
        ASSERT_TRUE(NqvIT8ChartDrawing::writeStandardTargetReference(
            QString::fromLatin1(kTargetBarCode), NqvIT8ChartDrawing::EqvDrawnReference::Matching));
        EXPECT_EQ(runProgramThrough([&](CqvMainFloater* floater) {
            ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));
            ASSERT_NO_FATAL_FAILURE(openTarget(floater, mProgram, target));
            const double before = shownDistance(waitForDocumentPreview(), *chart.bitmap, spots);
            // The result dialog is read and closed with OK as the user does.
            bool resultShown = false;
            QTimer answers;
            answers.setInterval(50);
            QObject::connect(&answers, &QTimer::timeout, [&] {
                if (auto* result = qobject_cast<CqvDeltaEDialog*>(QApplication::activeModalWidget())) {
                    resultShown = true;
                    result->okButton()->click();
                } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "a message box: " << box->text().toStdString();
                    box->reject();
                }
            });
            answers.start();
            mUi->ui().actionIT8Calibration->trigger();
            QPointer<CqvIT8Dialog> dialog;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = topLevel<CqvIT8Dialog>()) != nullptr; },
                NqvTestEnv::kPatienceMs)) << "Standard Calibration opened no calibration window";
            // What the run reached, followed while the window lives.
            int state = dialog->getIT8AutoMgr()->getState();
            QString error;
            QObject::connect(dialog->getIT8AutoMgr(), &CqvIT8AutoMgr::signalStatus, [&](bool, int reached) {
                state = reached;
                if (dialog) error = dialog->getIT8AutoMgr()->getErrorText();
            });
            auto* start = dialog->findChild<QToolButton*>(QStringLiteral("startButton"));
            ASSERT_NE(start, nullptr);
            if (state == 0 && start->isEnabled()) QTest::mouseClick(start, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return state == 14 || state == 15; }, 120000))
                << "the calibration stands in state " << state;
            ASSERT_EQ(state, 14) << error.toStdString();
            EXPECT_TRUE(resultShown) << "no result dialog";
            answers.stop();
            if (dialog) dialog->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, NqvTestEnv::kPatienceMs));
            ASSERT_TRUE(NqvPreviewTest::settle(mProgram->getPreviewArea()));

            const CqvProfileBase input = CqvSingleton<CqvFilterOptions>::instance().getCMSInputProfile();
            const QString name = QFileInfo(input.getFilePath()).fileName();
            EXPECT_TRUE(name.startsWith(QLatin1String("QV_F"))) << input.getFilePath().toStdString();
            EXPECT_TRUE(statusLineInputProfile().contains(input.getDisplayName()) && !input.getDisplayName().isEmpty())
                << statusLineInputProfile().toStdString() << " / " << input.getDisplayName().toStdString();
            // Right after the calibration the preview shows what the processed file holds. The
            // window may still be busy with the calibration's last steps (the view zoomed back,
            // its settings handed to the chain): the preview is read whenever it has settled,
            // until it shows the target or the patience ends.
            double after = 1e9;
            QTest::qWaitFor([&] {
                if (!NqvPreviewTest::settle(mProgram->getPreviewArea())) return false;
                after = shownDistance(waitForDocumentPreview(), *chart.bitmap, spots);
                return after < 3.0;
            }, NqvTestEnv::kPatienceMs);
            EXPECT_LT(after, 3.0) << "right after the calibration the preview shows the target " << after
                                  << " levels off its reference";
            // Told to the next start through the shared home.
            ASSERT_TRUE(NqvTestEnv::writeFile(calibratedNote, input.getFilePath().toUtf8()));
            grabScreen(floater, "e2e-restart-calibrated.png");
            EXPECT_GT(before, 8.0) << "the target showed its reference colours before its calibration";
        }, mQuit), 0);
        return;
    }
    // The next start: the target opened again is read with the calibrated profile.
    EXPECT_EQ(runProgramThrough([&](CqvMainFloater* floater) {
        ASSERT_NO_FATAL_FAILURE(findTheProgram(floater));
        const QString calibrated = QString::fromUtf8(NqvTestEnv::readFile(calibratedNote));
        ASSERT_FALSE(calibrated.isEmpty());
        ASSERT_NO_FATAL_FAILURE(openTarget(floater, mProgram, target));
        const CqvProfileBase input = CqvSingleton<CqvFilterOptions>::instance().getCMSInputProfile();
        EXPECT_EQ(input.getFilePath().toStdString(), calibrated.toStdString()) << "the calibration is no longer used";
        EXPECT_TRUE(statusLineInputProfile().contains(input.getDisplayName())) << statusLineInputProfile().toStdString();
        const double shown = shownDistance(waitForDocumentPreview(), *chart.bitmap, spots);
        grabScreen(floater, "e2e-restart-calibrated-again.png");
        EXPECT_LT(shown, 3.0) << "the preview shows the target " << shown << " levels off its reference";
    }, mQuit), 0);
}
