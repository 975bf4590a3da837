// The scanning window's print and service commands on the real window: the print command
// through a print layout of the test's own, the IPTC editor by format, the colour server's
// single-instance server, the support and update dialogs through their makers and the maker's
// web pages caught where the browser would get them.
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "../Dialog/qvModalDriver.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Paginor/qvPrintFrameFixtures.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionsIPTC.h"
#include "Preview/Tools/qvInfoDialog.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Tools/qvPrintLayoutAdapter.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Window/qvAboutDialog.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvOnlineDialogs.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvSingleApplicationChecker.h"

#include "qvTestEnv.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

// A print layout that counts what the window asks of it; its window "shows" by its signal.
class CqvCountingPrintLayout : public QObject, public CqvPrintLayoutAdapter
{
    Q_OBJECT

public:
    using QObject::QObject;
    Frames framesToPrint() override { return {}; }
    void framesReady() override { }
    void scanCancelled() override { }
    int updates = 0;
    int shows = 0;

signals:
    void printRequested();
    void visibilityChanged(bool isWindowVisible);

public slots:
    void updateLayout() override { ++updates; }
    void showWindow() override
    {
        ++shows;
        emit visibilityChanged(true);
    }
    void closeWindow() override { emit visibilityChanged(false); }
};

// Takes the URLs the program would hand to the browser.
class CqvUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

QPointer<CqvCountingPrintLayout> gLayout;
int gLayoutsMade = 0;

struct SMakerCall
{
    int count = 0;
    QLocale locale;
    QObject* checker = nullptr;
    QWidget* parent = nullptr;
};
SMakerCall gSupport;
SMakerCall gUpdate;

void supportMaker(const QLocale& locale, int, QWidget* parent)
{
    gSupport = {gSupport.count + 1, locale, nullptr, parent};
}
void updateMaker(QObject* checker, const QLocale& locale, int, QWidget* parent)
{
    gUpdate = {gUpdate.count + 1, locale, checker, parent};
}

void setStoredLanguage(int language)
{
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    preferences.removeGroup("LanguageInformation");
    if (language < 0) return;
    CqvParameterSet set;
    set.setValue("PrefsLanguage", language);
    preferences.writeGroup("LanguageInformation", set, true);
}

void setWebSite(const QString& address)
{
    QSettings settings;
    if (address.isEmpty())
        settings.remove(QStringLiteral("Online/WebSite"));
    else
        settings.setValue(QStringLiteral("Online/WebSite"), address);
}

// The scanning window over the two-frame preview, with the test's print layout registered and a printer.
class PreviewUIServiceCommands : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        gLayoutsMade = 0;
        gSupport = {};
        gUpdate = {};
        setPrintLayoutFactory([](CqvPreviewArea*, QObject* parent) -> CqvPrintLayoutAdapter* {
            ++gLayoutsMade;
            gLayout = new CqvCountingPrintLayout(parent);
            return gLayout.data();
        });
        CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
        manager = makeManagerWithWindow(ui);
        showTwoFramePreview(area());
        ui->getMainFloater()->show();
    }
    void TearDown() override
    {
        manager.reset();
        setPrintLayoutFactory(nullptr);
        CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);
        NqvOnlineDialogs::registerMakers(nullptr, nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        setWebSite(QString());
        setStoredLanguage(-1);
        CqvFrameListTest::TearDown();
    }
    CqvPreviewArea& area() const { return manager->getPreviewArea(); }
    bool jobManagerOpen() const { return ui->getJobManagerUI() != nullptr; }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

} // namespace

TEST_F(PreviewUIServiceCommands, withoutADefaultPrinterThePrintCommandOnlySaysSo)
{
    CqvPreviewUIPrint::setDefaultPrinterQuery([] { return false; });
    CqvMessageBoxCloser boxes;
    ui->ui().actionPaginor->trigger();
    EXPECT_EQ(boxes.texts, QStringList {QStringLiteral("No default printer found.")});
    EXPECT_EQ(gLayoutsMade, 0);
    EXPECT_EQ(ui->print().getPrintLayout(), nullptr);
    EXPECT_TRUE(ui->getMainFloater()->isEnabled());
}

TEST_F(PreviewUIServiceCommands, zoomedIntoTheFrontFrameThePrintWaitsForTheFramesThenOpensOnce)
{
    // The front frame "Right" spans about 1.2 x 1.8 inches; the preview shows a quarter inch of it.
    area().zoom().changeVisibleAreaInches(CqvRectD(2.8, 1.4, 3.05, 1.65));
    QSignalSpy updated(&area(), &CqvPreviewArea::signalScanFramesUpdated);
    ui->ui().actionPaginor->trigger();
    EXPECT_EQ(gLayoutsMade, 0);
    EXPECT_FALSE(ui->ui().actionPaginor->isEnabled());
    // The preview now shows the whole front frame.
    const CqvRectD shown = area().zoom().getVisibleAreaInches();
    EXPECT_GE(shown.width(), 1.2);
    EXPECT_GE(shown.height(), 1.8);

    if (updated.isEmpty()) emit area().signalScanFramesUpdated();
    QApplication::processEvents();
    ASSERT_EQ(gLayoutsMade, 1);
    ASSERT_FALSE(gLayout.isNull());
    EXPECT_EQ(gLayout->updates, 1);
    EXPECT_EQ(gLayout->shows, 1);
    EXPECT_TRUE(ui->ui().actionPaginor->isEnabled());
    EXPECT_FALSE(ui->getMainFloater()->isEnabled());
    // The wait is over: a later redraw opens nothing again.
    emit area().signalScanFramesUpdated();
    EXPECT_EQ(gLayout->shows, 1);
}

TEST_F(PreviewUIServiceCommands, aJobManagerOpenBeforeAZoomedInPrintComesBackWhenThePrintWindowCloses)
{
    ui->slotShowJobs(true);
    ASSERT_TRUE(jobManagerOpen());
    area().zoom().changeVisibleAreaInches(CqvRectD(2.8, 1.4, 3.05, 1.65));
    QSignalSpy updated(&area(), &CqvPreviewArea::signalScanFramesUpdated);
    ui->ui().actionPaginor->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(jobManagerOpen());
    if (updated.isEmpty()) emit area().signalScanFramesUpdated();
    QApplication::processEvents();
    ASSERT_FALSE(gLayout.isNull());
    EXPECT_TRUE(ui->print().wasJobManagerOpenAtPrint());
    gLayout->closeWindow();
    QApplication::processEvents();
    EXPECT_TRUE(jobManagerOpen());
}

TEST_F(PreviewUIServiceCommands, closingThePrintWindowReopensTheJobManagerOnlyWhenItWasOpenAtPrint)
{
    for (const bool openAtPrint : {true, false}) {
        SCOPED_TRACE(openAtPrint);
        if (openAtPrint) ui->slotShowJobs(true);
        ASSERT_EQ(jobManagerOpen(), openAtPrint);
        ui->ui().actionPaginor->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(gLayout.isNull());
        EXPECT_FALSE(jobManagerOpen());
        EXPECT_EQ(ui->print().wasJobManagerOpenAtPrint(), openAtPrint);

        gLayout->closeWindow();
        QApplication::processEvents();
        EXPECT_EQ(jobManagerOpen(), openAtPrint);
        EXPECT_TRUE(ui->getMainFloater()->isEnabled());
        if (jobManagerOpen()) ui->getJobManagerUI()->getDock()->close();
        QApplication::processEvents();
    }
    // One layout for the window's life.
    EXPECT_EQ(gLayoutsMade, 1);
}

TEST_F(PreviewUIServiceCommands, aPsdFrameDisablesTheIptcEntryWhileTheFrameEditorsRequestStillOpensTheEditor)
{
    struct SCase
    {
        CFH_FileTypes format;
        bool entryEnabled;
        bool editorOpens;
    };
    // An 8-bit frame, so that the frame editor, which follows the front frame, offers JPEG and
    // PDF; it offers no BMP at all and turns such a frame to TIFF, which has IPTC.
    area().getFrontFrame()->scanType().setBitDepth(8);
    const SCase cases[] = {{CFH_TIFF, true, true}, {CFH_JPEG, true, true}, {CFH_JPEG2000, true, true},
        {CFH_DNG, true, true}, {CFH_PSD, false, true}, {CFH_BMP, true, true}, {CFH_PDF, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.format));
        area().getFrontFrame()->slotSetImageFormat(c.format);
        EXPECT_EQ(ui->ui().actionIPTC_dialog->isEnabled(), c.entryEnabled);

        CqvMessageBoxCloser boxes;
        CqvModalDriver<CqvOptionsIPTC> editor([](CqvOptionsIPTC* dialog) { dialog->reject(); });
        emit area().signalIptcRequested();
        EXPECT_EQ(editor.seen, c.editorOpens);
        EXPECT_EQ(boxes.texts.size(), c.editorOpens ? 0 : 1);
        if (!c.editorOpens)
            EXPECT_EQ(boxes.texts.value(0), QStringLiteral("Sorry, no IPTC tags for this file format possible."));
    }
}

TEST_F(PreviewUIServiceCommands, aRunningColourServerIsOnlyBroughtForwardAndNotStartedAgain)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        CqvSingleApplicationChecker kelvara(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
        ASSERT_TRUE(kelvara.isServer());
        QSignalSpy shown(&kelvara, &CqvApplicationServer::signalShowAndRaise);
        CqvLogCapture log;
        ui->ui().actionHotFolder->trigger();
        EXPECT_TRUE(shown.count() > 0 || shown.wait(NqvTestEnv::kPatienceMs));
        EXPECT_FALSE(log.text().contains(QStringLiteral("NqvSystem::startKelvaraApp"))) << log.text().toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST_F(PreviewUIServiceCommands, theMakersWebPagesOpenOnlyOnAnHttpsSiteWithTheInterfaceLanguage)
{
    CqvUrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    setStoredLanguage(QLocale::German);
    struct SCase
    {
        const char* site;
        QStringList urls;
    };
    const SCase cases[] = {
        {"https://maker.example", {QStringLiteral("https://maker.example/support-page/de.html"), QStringLiteral("https://maker.example/")}},
        {"https://maker.example/", {QStringLiteral("https://maker.example/support-page/de.html"), QStringLiteral("https://maker.example/")}},
        // Until the real site is configured: the placeholder host that never resolves.
        {"", {QStringLiteral("https://www.velmora.invalid/support-page/de.html"), QStringLiteral("https://www.velmora.invalid/")}},
        {"http://maker.example", {}},
        {"file:///etc", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.site);
        setWebSite(QLatin1String(c.site));
        browser.urls.clear();
        CqvLogCapture log;
        ui->ui().actionShowSuportPage->trigger();
        ui->ui().actionVisit_Website->trigger();
        QStringList opened;
        for (const QUrl& url : browser.urls) opened << url.toString();
        EXPECT_EQ(opened, c.urls);
        EXPECT_EQ(log.text().count(QStringLiteral("no https web site set")), c.urls.isEmpty() ? 2 : 0);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

TEST_F(PreviewUIServiceCommands, theSupportAndUpdateDialogsOpenThroughTheirMakersInTheInterfaceLanguage)
{
    {
        // Nothing registered: a log line each, nothing opens.
        CqvLogCapture log;
        ui->ui().actionSupport_request->trigger();
        ui->ui().actionCheckForUpdates->trigger();
        EXPECT_TRUE(log.text().contains(QStringLiteral("no support request registered")));
        EXPECT_TRUE(log.text().contains(QStringLiteral("no update dialog registered")));
    }
    NqvOnlineDialogs::registerMakers(&supportMaker, &updateMaker);
    setStoredLanguage(QLocale::German);
    ui->ui().actionSupport_request->trigger();
    EXPECT_EQ(gSupport.count, 1);
    EXPECT_EQ(gSupport.locale.language(), QLocale::German);
    EXPECT_EQ(gSupport.parent, nullptr);

    ui->ui().actionCheckForUpdates->trigger();
    EXPECT_EQ(gUpdate.count, 1);
    EXPECT_EQ(gUpdate.checker, nullptr);
    EXPECT_EQ(gUpdate.locale.language(), QLocale::German);
    EXPECT_EQ(gUpdate.parent, ui->getDocumentWindow());
    // The automatic check hands its checker on.
    QObject checker;
    setStoredLanguage(-1);
    ui->print().showSoftwareUpdateDialog(&checker);
    EXPECT_EQ(gUpdate.count, 2);
    EXPECT_EQ(gUpdate.checker, &checker);
    EXPECT_EQ(gUpdate.locale.language(), QLocale::English);
}

TEST_F(PreviewUIServiceCommands, withHttpSwitchedOffNoUpdateDialogOpens)
{
    if (!inFreshProcessWithoutHttp()) return;
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled());
    NqvOnlineDialogs::registerMakers(&supportMaker, &updateMaker);
    QObject checker;
    ui->print().showSoftwareUpdateDialog(&checker);
    ui->ui().actionCheckForUpdates->trigger();
    EXPECT_EQ(gUpdate.count, 0);
}

TEST_F(PreviewUIServiceCommands, theAboutBoxRunsModallyAtTheSizeOfItsContents)
{
    QSize shownSize;
    bool fixed = false;
    CqvModalDriver<CqvAboutDialog> about([&](CqvAboutDialog* dialog) {
        shownSize = dialog->size();
        fixed = dialog->minimumSize() == dialog->maximumSize();
        dialog->reject();
    });
    ui->ui().actionAbout->trigger();
    EXPECT_TRUE(about.seen);
    EXPECT_TRUE(fixed);
    EXPECT_FALSE(shownSize.isEmpty());
}

TEST_F(PreviewUIServiceCommands, theSettingsReportIsKeptWhileTheStateHoldsAndDroppedWhenTheFramesOrTheChoicesChange)
{
    ui->ui().actionAppInfo->trigger();
    QPointer<CqvInfoDialog> report = ui->print().getInfoDialog();
    ASSERT_FALSE(report.isNull());
    EXPECT_TRUE(report->isVisible());
    EXPECT_TRUE(report->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(report->parent(), nullptr);
    ui->ui().actionAppInfo->trigger();
    EXPECT_EQ(ui->print().getInfoDialog(), report.data());

    const std::function<void()> changes[] = {
        [&] { emit area().signalFrontFrameChanged(area().getFrontFrame()); },
        [&] { emit area().signalScanFramesDeleted(); },
        [&] { ui->ui().actionposnegNegative->trigger(); },
        [&] { ui->ui().actionOriginalReflective->trigger(); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        ui->print().slotShowInfo();
        report = ui->print().getInfoDialog();
        ASSERT_FALSE(report.isNull());
        change();
        EXPECT_EQ(ui->print().getInfoDialog(), nullptr);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(report.isNull()) << "a dropped report is not kept unseen";
    }
    // Without a front frame there is nothing to report.
    area().deleteAllScanFrames(false);
    ui->print().slotShowInfo();
    EXPECT_EQ(ui->print().getInfoDialog(), nullptr);
}

// The open job manager follows the window: a scanner operation (a calibration) closes it, since
// a run would take the scanner the operation holds; opened again after the operation it can run;
// and choosing another job's source fades the old list out and names the new job.
TEST_F(PreviewUIServiceCommands, theOpenJobManagerFollowsTheScannerAndTheChosenSource)
{
    ui->slotShowJobs(true);
    ASSERT_NE(ui->getJobManagerUI(), nullptr);
    ui->services().setScannerOperationRunning(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui->getJobManagerUI() == nullptr; }, NqvTestEnv::kPatienceMs))
        << "the job manager stayed open during the operation";
    ui->services().setScannerOperationRunning(false);
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    EXPECT_TRUE(jobs->widgets().runPause_PBN->isEnabled());

    CqvGlobalFrameList& list = frameList();
    list.setCurrentJobName(QStringLiteral("First"));
    if (list.sourceCount() == 0) addPositions(1);
    addFrameOfJob(0, QStringLiteral("Second"));
    list.setCurrentJobName(QStringLiteral("First"));
    int row = -1;
    for (int r = 0; r < list.entryCount(); ++r)
        if (list.entryAt(r)->getJobName() == QStringLiteral("Second")) row = r;
    ASSERT_GE(row, 0);
    jobs->getDock()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(jobs->getDock()));
    ui->services().selectGlobalFrameListSource(row);
    EXPECT_EQ(list.currentJobName(), QStringLiteral("Second"));
    EXPECT_TRUE(jobs->widgets().graphics_view->isFading()) << "the old list fades out";
}

// While a calibration holds the scanner the job list shows only the calibration's own frames,
// so nothing else can be picked for a run; its end brings the job's frames back.
TEST_F(PreviewUIServiceCommands, aScannerOperationListsOnlyTheCalibrationFrames)
{
    CqvGlobalFrameList& list = frameList();
    if (list.sourceCount() == 0) addPositions(1);
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("IT8"));
    addFrameOfJob(0, QStringLiteral("Untitled"), QStringLiteral("PrinterCalibration"));
    const int rows = list.jobManagerProxyModel()->rowCount();
    ASSERT_GE(rows, 3);
    ui->services().setScannerOperationRunning(true);
    EXPECT_EQ(list.jobManagerProxyModel()->rowCount(), 2);
    ui->services().setScannerOperationRunning(false);
    EXPECT_EQ(list.jobManagerProxyModel()->rowCount(), rows);
}

#include "tst_PreviewUIServiceCommands.moc"
