// The scanning window's web export through the registered online services and a stand-in
// service that records what the window asks of it: one share panel, the export size question
// and its lasting answer, the colour mode and file format of the export, the hand-off of the
// written file and the frame's own values after the upload.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "../Dialog/qvModalBoxAnswer.h"
#include "../Preview/qvPreviewManagerTestAccess.h"

#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvMainFloater.h"
#include "Dialog/qvFrameEditor.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWebExport.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvWebExportLink.h"
#include "Online/qvCurrentWebService.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvFlickrExport.h"
#include "Online/qvShareDialog.h"
#include "Online/qvWebService.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMessageBox>


#include <cmath>
#include <memory>

namespace {

// A web service that keeps what it is asked: the prepared values and the uploaded path.
class CqvRecordingWebService : public CqvWebService
{
public:
    void prepareExport(const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions) override
    {
        ++prepared;
        preparedParams = params;
        preparedRect = frameRect;
        preparedResolutions = resolutions;
        CqvWebService::prepareExport(params, frameRect, resolutions);
    }
    void uploadImage(const QString& path) override { uploads << path; }
    void resetAccount() override { }
    QString uploadedImageUrl() const override { return QString(); }
    QIcon serviceIcon() const override { return QIcon(); }
    QString showUploadedText() const override { return QString(); }
    void updateAccountInfo() override { }
    QWidget* getLoginWidget() override { return nullptr; }
    QWidget* getExportSettingWidget() override { return nullptr; }
    int prepared = 0;
    SqvWebExportParams preparedParams;
    CqvRectD preparedRect;
    QList<double> preparedResolutions;
    QStringList uploads;
};

// Answers the size question with the button of that text, the opt-out box ticked or not, and
// counts the questions.
using CqvSizeQuestionAnswer = CqvModalBoxAnswer;

// The scanning window in scanner mode with the online services registered as at start, the
// stand-in as the current service and the front frame made "Web", 10 x 8 inches at 600 dpi.
// The scan action's group is silenced: the tests watch the action, not a real final scan.
class PreviewUIWebExport : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpScannerModeTests();
        QFile::remove(CqvPreviewUIWebExport::exportFileSizeSettingsPath());
        QDir(CqvWebService::shareFolder()).removeRecursively();
        registerWebExport();
        holder().setCurrentService(&service);
        manager = makeManagerWithWindow(ui);
        ui->getMainFloater()->show();
        CqvPreviewArea& area = manager->getPreviewArea();
        area.zoom().setAreaInches(CqvRectD(0, 0, 12, 10));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 12, 10));
        area.setInBitmapSize(CqvSizeT<int>(120, 100));
        // On the scripted scanner the manager starts without a frame of its own.
        if (!ui->getFrontFrame()) area.addDefaultScanFrames();
        frame = ui->getFrontFrame();
        ASSERT_NE(frame, nullptr);
        frame->setAreaInches(CqvRotatedRectD(0, 0, 10, 8, 0));
        frame->setName(QStringLiteral("Web"));
        frame->setOutResDPI(600.0, false);
        frame->setDirectory(QStringLiteral("/tmp/own-folder"));
        frame->setScale(CqvSizeD(0.5, 0.5), false);
        frame->setImageFormat(CFH_TIFF);
        ui->getScanActionGroup()->blockSignals(true);
    }
    void TearDown() override
    {
        manager.reset();
        holder().setCurrentService(nullptr);
        service.setExportInProgress(false);
        CqvWebExportLink::registerLink(nullptr);
        QFile::remove(CqvPreviewUIWebExport::exportFileSizeSettingsPath());
        CqvFrameListTest::TearDown();
    }
    static CqvCurrentWebService& holder() { return CqvSingleton<CqvCurrentWebService>::instance(); }
    // The stored flag as the file holds it; -1 without the file.
    static int storedFlag()
    {
        QFile file(CqvPreviewUIWebExport::exportFileSizeSettingsPath());
        if (!file.open(QIODevice::ReadOnly)) return -1;
        CqvParameterSet set;
        readParameterSet(file, set);
        int flag = -1;
        set.getValue("ExportSizeIsTooBig", flag);
        return flag;
    }
    // One start of the export as the share panel asks for it; the scan starts it made.
    int start()
    {
        QSignalSpy scans(ui->ui().actionScanStart, &QAction::triggered);
        ui->webExport().slotStartProcessingForWebExport();
        return scans.count();
    }
    void endExport()
    {
        ui->webExport().slotSetFinalStepWebExport();
        ASSERT_FALSE(service.isExportInProgress());
    }

    CqvRecordingWebService service;
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
    CqvScanFrame* frame = nullptr;
};

} // namespace

// The window starts the web export on the Flickr export, before any share panel opens; a
// service chosen before stays.
TEST_F(PreviewUIWebExport, theWindowStartsOnTheFlickrExportUnlessAServiceWasChosen)
{
    EXPECT_EQ(holder().currentService(), &service);
    manager.reset();
    holder().setCurrentService(nullptr);
    manager = makeManagerWithWindow(ui);
    EXPECT_EQ(holder().currentService(), &CqvSingleton<CqvFlickrExport>::instance());
}

TEST_F(PreviewUIWebExport, theShareCommandKeepsOnePanelAndAClosedPanelMakesRoomForANewOne)
{
    ASSERT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join('\n').toStdString();
    ui->ui().actionShare->trigger();
    QWidget* first = ui->webExport().getShareDialog();
    ASSERT_NE(qobject_cast<CqvShareDialog*>(first), nullptr);
    ui->ui().actionShare->trigger();
    EXPECT_EQ(ui->webExport().getShareDialog(), first);
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvShareDialog*>().size(), 1);
    auto* dock = qobject_cast<QDockWidget*>(first->parentWidget() ? first->window() : nullptr);
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dock->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview-share-panel.png")));

    dock->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return ui->webExport().getShareDialog() == nullptr; }, NqvTestEnv::kPatienceMs));
    ui->ui().actionShare->trigger();
    EXPECT_NE(ui->webExport().getShareDialog(), nullptr);
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvShareDialog*>().size(), 1);
}

// The service chooses the export's size: opening the panel frees both output sides; the
// command given again while the panel is open changes nothing.
TEST_F(PreviewUIWebExport, openingTheSharePanelReleasesBothOutputSizeLocks)
{
    CqvFrameEditor* editor = manager->getPreviewArea().getFrameEditor();
    ASSERT_NE(editor, nullptr);
    editor->setBothOutputLocks(true, true);
    ASSERT_TRUE(editor->isOutputWidthLocked() && editor->isOutputHeightLocked());
    ui->ui().actionShare->trigger();
    ASSERT_NE(ui->webExport().getShareDialog(), nullptr);
    EXPECT_FALSE(editor->isOutputWidthLocked());
    EXPECT_FALSE(editor->isOutputHeightLocked());

    editor->setBothOutputLocks(true, false);
    ui->ui().actionShare->trigger();
    EXPECT_TRUE(editor->isOutputWidthLocked());
}

// A final scan's start stores the preview's frames and the options, but not for the web
// export's own run: its frame holds the service's values, not the user's.
TEST_F(PreviewUIWebExport, theWebExportsRunDoesNotStoreThePreviewSettings)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const int scanMode = o.getScanMode();
    o.setScanMode(1);
    // The file is named after the scanner.
    CqvBitmapHead description = manager->getScannerDescription();
    description.parameterSet().setValue("InternalScannerNameMake", QStringLiteral("Test"));
    description.parameterSet().setValue("InternalScannerNameModel", QStringLiteral("Scanner"));
    CqvPreviewManagerTestAccess::setDescription(*manager, description);
    const QString name = manager->getFileNameXML(false, true);
    ASSERT_FALSE(name.isEmpty());
    const QString path = stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;
    QFile::remove(path);
    service.setExportInProgress(true);
    EXPECT_TRUE(ui->services().isProcessingForWebExport());
    CqvPreviewManagerTestAccess::saveSettingsOfRun(*manager);
    EXPECT_FALSE(QFileInfo::exists(path));
    service.setExportInProgress(false);
    EXPECT_FALSE(ui->services().isProcessingForWebExport());
    CqvPreviewManagerTestAccess::saveSettingsOfRun(*manager);
    EXPECT_TRUE(QFileInfo::exists(path));
    o.setScanMode(scanMode);
}

TEST_F(PreviewUIWebExport, onlyAnExportAbove24MillionPixelsAsksAndOkSuppressesTheQuestionForGood)
{
    // 10 x 8 inches: 500 dpi give 20,000,000 pixels, 600 dpi 28,800,000.
    frame->setOutResDPI(500.0, false);
    {
        CqvSizeQuestionAnswer answer(QStringLiteral("No"), false);
        EXPECT_EQ(start(), 1);
        EXPECT_TRUE(answer.texts.isEmpty());
    }
    endExport();
    frame->setOutResDPI(600.0, false);
    {
        // "Ok" with the box clear: the export starts and the flag is stored all the same.
        CqvSizeQuestionAnswer answer(QStringLiteral("Ok"), false);
        EXPECT_EQ(start(), 1);
        ASSERT_EQ(answer.texts.size(), 1);
        EXPECT_EQ(answer.texts.first(),
            QStringLiteral("The estimated file size in jpeg format is bigger than 5 MB.<br><br>Do you want to continue?"));
    }
    EXPECT_EQ(storedFlag(), 1);
    EXPECT_TRUE(CqvPreviewUIWebExport::readExportSizeIsTooBig());
    endExport();
    CqvSizeQuestionAnswer again(QStringLiteral("No"), false);
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(again.texts.isEmpty());
    EXPECT_EQ(service.prepared, 3);
}

TEST_F(PreviewUIWebExport, noEndsTheExportAndStoresTheTickSoTheQuestionComesAgainOnlyWithoutIt)
{
    struct Case { bool tick; int flag; };
    const Case cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        CqvSizeQuestionAnswer answer(QStringLiteral("No"), c.tick);
        EXPECT_EQ(start(), 0) << c.tick;
        EXPECT_EQ(answer.texts.size(), 1) << c.tick;
        EXPECT_EQ(storedFlag(), c.flag) << c.tick;
        EXPECT_EQ(service.prepared, 0) << c.tick;
        EXPECT_FALSE(service.isExportInProgress()) << c.tick;
        EXPECT_EQ(frame->getImageFormat(), CFH_TIFF) << c.tick;
    }
    // The tick of the last "No" holds: the next start asks nothing.
    QFile::remove(CqvPreviewUIWebExport::exportFileSizeSettingsPath());
    {
        // A size that is no number counts as too big.
        frame->setAreaInches(CqvRotatedRectD(0, 0, std::nan(""), 8, 0));
        ASSERT_TRUE(std::isnan(frame->getAreaInches().boundingRect().width()));
        CqvSizeQuestionAnswer answer(QStringLiteral("No"), true);
        EXPECT_EQ(start(), 0);
        EXPECT_EQ(answer.texts.size(), 1);
        frame->setAreaInches(CqvRotatedRectD(0, 0, 10, 8, 0));
    }
    CqvSizeQuestionAnswer answer(QStringLiteral("No"), false);
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(answer.texts.isEmpty());
}

TEST_F(PreviewUIWebExport, aWebExportIsWrittenWith8BitsPerChannel)
{
    frame->setOutResDPI(300.0, false);
    struct Case { int colorMode; int bits; int expected; };
    const Case cases[] = {{EqvColorMode_RGB, 16, 1}, {EqvColorMode_Gray, 16, 5}};
    for (const Case& c : cases) {
        QAction* target = ui->menus().findColorModeAction(c.expected);
        ASSERT_NE(target, nullptr) << c.expected;
        QSignalSpy triggered(target, &QAction::triggered);
        frame->setColorMode(c.colorMode, c.bits);
        EXPECT_EQ(start(), 1);
        EXPECT_EQ(triggered.count(), 1) << c.expected;
        endExport();
    }
    EXPECT_EQ(CqvPreviewUI::colorModeValue(3, 16, false, false), 2);
    EXPECT_EQ(CqvPreviewUI::colorModeValue(1, 16, false, false), 6);
    EXPECT_EQ(CqvPreviewUI::colorModeValue(3, 12, false, false), 0);
}

TEST_F(PreviewUIWebExport, aServiceOtherThanDropboxTakesJpegFilesAndDropboxKeepsTheFramesTiff)
{
    frame->setOutResDPI(300.0, false);
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(frame->getImageFormat(), CFH_JPEG);
    endExport();

    CqvDropboxExport& dropbox = CqvSingleton<CqvDropboxExport>::instance();
    holder().setCurrentService(&dropbox);
    frame->setImageFormat(CFH_TIFF);
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(frame->getImageFormat(), CFH_TIFF);
    EXPECT_TRUE(dropbox.isExportInProgress());
    endExport();
}

TEST_F(PreviewUIWebExport, theWrittenFileIsUploadedAndAfterTheUploadTheFrameHasItsOwnValuesAgain)
{
    frame->setOutResDPI(300.0, false);
    ui->ui().actionShare->trigger();
    auto* share = qobject_cast<CqvShareDialog*>(ui->webExport().getShareDialog());
    ASSERT_NE(share, nullptr);
    // The share panel's start reaches the window.
    QSignalSpy scans(ui->ui().actionScanStart, &QAction::triggered);
    emit share->signalStartProcessingForWebExport();
    ASSERT_EQ(scans.count(), 1);
    ASSERT_EQ(service.prepared, 1);
    EXPECT_EQ(service.preparedParams.outputFolder, QStringLiteral("/tmp/own-folder"));
    EXPECT_DOUBLE_EQ(service.preparedParams.resolution, 300.0);
    EXPECT_DOUBLE_EQ(service.preparedParams.scale.width, 0.5);
    EXPECT_TRUE(service.preparedRect == CqvRectD(0, 0, 10, 8));
    EXPECT_FALSE(service.preparedResolutions.isEmpty());
    // The frame writes into the share folder now; a second start while it runs is ignored.
    const QString shares = CqvWebService::shareFolder();
    EXPECT_EQ(frame->getDirectory(), shares);
    EXPECT_TRUE(QDir(shares).exists());
    emit share->signalStartProcessingForWebExport();
    EXPECT_EQ(service.prepared, 1);

    // The saved file goes to the service: the first image file of the folder named after the frame.
    for (const char* name : {"Other_0001.jpg", "Web_0001.txt", "Web_0001.jpg"}) {
        QFile file(shares + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ui->slotSavingFinished();
    EXPECT_EQ(service.uploads, QStringList({shares + QStringLiteral("Web_0001.jpg")}));

    emit share->signalUploadComplete();
    EXPECT_FALSE(service.isExportInProgress());
    EXPECT_EQ(frame->getDirectory(), QStringLiteral("/tmp/own-folder"));
    EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 300.0);
    EXPECT_DOUBLE_EQ(frame->getScale().width, 0.5);
    // No export is armed any more: a later save uploads nothing.
    ui->slotSavingFinished();
    EXPECT_EQ(service.uploads.size(), 1);
}

TEST_F(PreviewUIWebExport, aRunStoppedFromTheStatusWidgetGivesTheFrameItsValuesBackAndDisarms)
{
    frame->setOutResDPI(300.0, false);
    EXPECT_EQ(start(), 1);
    ASSERT_TRUE(holder().isExportArmed());
    QAction statusWidget(nullptr);
    statusWidget.setObjectName(QStringLiteral("statusWidget"));
    QObject::connect(&statusWidget, &QAction::triggered, ui, &CqvPreviewUI::slotJobsFinished);
    statusWidget.trigger();
    EXPECT_FALSE(holder().isExportArmed());
    EXPECT_EQ(frame->getDirectory(), QStringLiteral("/tmp/own-folder"));
    ui->slotSavingFinished();
    EXPECT_TRUE(service.uploads.isEmpty());
}
