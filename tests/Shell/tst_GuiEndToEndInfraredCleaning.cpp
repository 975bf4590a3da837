// The infrared cleaning through the window: the program's raw RGBI scan of a dusty slide opened
// by File > Open with the real plug-in, the sharpening off, the iQLR dock's mode set to
// Automatic, and Process: the file written has the dust and the scratch repaired against the
// window's own picture of the clean slide, without and with a cyan dye that leaks into the
// infrared (whose dense cyan parts are held to a wider limit). Both frames' processing exported
// by Frame > Export as HotFolder preset goes to the colour server itself, which cleans the same
// scans with it. Registered as the CTest "GuiEndToEndInfraredCleaning" on a display of its own;
// on any other platform it is skipped.
#include "../Preview/qvPreviewTestSupport.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvExportPresetByTheMenu.h"
#include "qvProcessByTheButton.h"
#include "../Kelvara/qvColourServerRun.h"

#include "Base/qvSystem.h"
#include "Files/qvImageFileList.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUI_actions.h"
#include "Window/qvDockWidget.h"

#include "qvModelSlide.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolBar>

#include <iostream>

namespace {
using namespace NqvGuiDriver;
using namespace NqvModelSlide;

class GuiEndToEndInfraredCleaning : public ScanRoadCheckpoint
{
protected:
    void open(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
                && area.getFrontFrame() && mUi->getFrontFrame() == area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    }

    // The iQLR dock opened by its command and its mode chosen by the keyboard.
    void chooseAutomaticCleaning()
    {
        mUi->ui().actionFilteriQLR->trigger();
        CqvDockWidget* dock = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (dock = mUi->docks().getFrameDock(mUi->getFrontFrame(), QStringLiteral("qvIQLRFilter1_1"), 0)) != nullptr;
        }, NqvTestEnv::kPatienceMs)) << "no iQLR dock";
        auto* mode = dock->findChild<QComboBox*>(QStringLiteral("iqlr_cormode_CBB"));
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mode->isVisible() && mode->isEnabled(); }, NqvTestEnv::kPatienceMs));
        mode->setFocus();
        for (int i = 0; i < 4 && mode->currentIndex() != 2; ++i)
            QTest::keyClick(mode, mode->currentIndex() < 2 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(mode->currentText(), QStringLiteral("Automatic"));
    }

    // Sharpening off, as the measure wants it: the Unsharp Masking dock's own on/off in its
    // title bar, clicked.
    void switchSharpeningOff()
    {
        CqvDockWidget* dock = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (dock = mUi->docks().getFrameDock(mUi->getFrontFrame(), QStringLiteral("qvUSM"), 0)) != nullptr;
        }, NqvTestEnv::kPatienceMs)) << "no Unsharp Masking dock";
        QToolBar* bar = dock->findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        QAction* active = nullptr;
        for (QAction* action : bar->actions())
            if (action->toolTip() == QStringLiteral("Deactivate this tool")) active = action;
        ASSERT_NE(active, nullptr) << "the sharpening is not on";
        QWidget* button = bar->widgetForAction(active);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return active->toolTip() == QStringLiteral("Activate this tool"); },
            NqvTestEnv::kPatienceMs));
    }

    void waitUntilIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return mUi->operationState().getProcessingState() == 0; }, NqvTestEnv::kPatienceMs))
            << "state " << mUi->operationState().getProcessingState();
    }

    CqvPreviewManager* mProgram = nullptr;
    CqvPreviewUI* mUi = nullptr;
    QPointer<QAction> mQuit;
};
} // namespace

TEST_F(GuiEndToEndInfraredCleaning, processWithTheDustRemovalRepairsTheDustFromTheFilesOwnInfrared)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndInfraredCleaning runs it on one";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString sources = QDir(pictures).filePath(QStringLiteral("slides"));
    ASSERT_TRUE(QDir().mkpath(sources));
    const SqvSlide slide = makeSlide(0.0), leaking = makeSlide(0.12);
    struct Case
    {
        const char* label;
        const SqvSlide* slide;
        QString clean, dusty;
    };
    Case cases[] = {{"without the leak", &slide, sources + "/clean.tif", sources + "/dusty.tif"},
        {"with a leak of 0.12", &leaking, sources + "/clean-leak.tif", sources + "/dusty-leak.tif"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(writeRawScan(c.clean, c.slide->clean, c.slide->cleanIr));
        ASSERT_TRUE(writeRawScan(c.dusty, c.slide->dusty, c.slide->dustyIr));
    }

    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* preview = waitForDocumentPreview();
        ASSERT_NE(preview, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        mUi = mProgram->getPreviewUI();
        ASSERT_NE(mUi, nullptr);
        mQuit = mUi->ui().actionQuit;
        const auto load = [](const QString& path) {
            return std::unique_ptr<CqvBitmapBase>(CqvImageFileList::instance().loadBitmap("file:" + path));
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            // The window's picture of the clean slide, as it processes it without the cleaning.
            ASSERT_NO_FATAL_FAILURE(open(floater, c.clean));
            ASSERT_NO_FATAL_FAILURE(switchSharpeningOff());
            ASSERT_NO_FATAL_FAILURE(waitUntilIdle());
            const QString reference = processByTheScanButton(floater, mProgram, sources);
            ASSERT_FALSE(reference.isEmpty()) << processLogText().right(5000).toStdString();
            ASSERT_NO_FATAL_FAILURE(waitUntilIdle());
            if (c.slide == &slide) ASSERT_NO_FATAL_FAILURE(exportPresetByTheMenu(floater, mProgram, QStringLiteral("Plain")));

            ASSERT_NO_FATAL_FAILURE(open(floater, c.dusty));
            ASSERT_TRUE(mUi->operationState().getCapabilities().infrared) << "the file's infrared is not offered";
            ASSERT_NO_FATAL_FAILURE(switchSharpeningOff());
            ASSERT_NO_FATAL_FAILURE(chooseAutomaticCleaning());
            ASSERT_NO_FATAL_FAILURE(waitUntilIdle());
            grabScreen(floater, "e2e-infrared-cleaning.png");
            if (c.slide == &slide)
                ASSERT_NO_FATAL_FAILURE(exportPresetByTheMenu(floater, mProgram, QStringLiteral("Dust removal")));
            const QString cleaned = processByTheScanButton(floater, mProgram, sources);
            ASSERT_FALSE(cleaned.isEmpty()) << "Process with the dust removal wrote nothing: "
                                            << processLogText().right(5000).toStdString();
            // The window is given back.
            ASSERT_NO_FATAL_FAILURE(waitUntilIdle());

            const auto result = load(cleaned), clean = load(reference);
            ASSERT_TRUE(result && clean);
            const SqvJudgement j = judge(*result, *clean, *c.slide);
            ASSERT_TRUE(j.comparable) << result->getWidth() << " x " << result->getHeight() << ", pixel type "
                                      << result->getPixelTypeId();
            std::cout << "window, " << c.label << ": " << j.describe() << "\n";
            EXPECT_GE(j.repairedShare(), 0.85) << j.describe();
            EXPECT_LE(j.otherChangedShare(), 0.005) << j.describe();
            // The dense cyan parts of a leaking slide keep all but 0.5 % of their pixels only
            // where the infrared is decorrelated, which the presets leave off (the corners of
            // dense areas look like dust then): with the leak the figure is held to 1 %.
            EXPECT_LE(j.denseCyanChangedShare(), c.slide == &slide ? 0.005 : 0.01) << j.describe();
        }
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
    ASSERT_FALSE(HasFatalFailure());

#ifdef QV_KELVARA_PROGRAM
    // The colour server itself with the presets the window exported: the dusty scans in a folder
    // with the dust removal, the clean ones in a folder with the plain processing.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* sub : {"cleaning/in", "cleaning/out", "plain/in", "plain/out", "err", "arc", "staged"})
        ASSERT_TRUE(QDir(root.path()).mkpath(sub));
    NqvSystem::setColourServerProgram(true);
    ASSERT_NO_FATAL_FAILURE(NqvColourServerRun::defineHotFolders(
        {{"Cleaning", "Dust removal", root.filePath("cleaning/in"), root.filePath("cleaning/out")},
            {"Plain", "Plain", root.filePath("plain/in"), root.filePath("plain/out")}},
        root.filePath("err"), root.filePath("arc")));
    QList<QPair<QString, QString>> moves;
    QStringList expected;
    for (const Case& c : cases)
        for (const auto& [source, folder] : {std::pair {c.dusty, "cleaning"}, {c.clean, "plain"}}) {
            // The plain folder takes each clean scan under its dusty twin's name.
            const QString name = QFileInfo(c.dusty).fileName();
            const QString staged = root.filePath(QStringLiteral("staged/%1-%2").arg(folder, name));
            ASSERT_TRUE(QFile::copy(source, staged));
            moves.append({staged, root.filePath(QStringLiteral("%1/in/%2").arg(folder, name))});
            expected << root.filePath(QStringLiteral("%1/out/%2").arg(folder, name));
        }
    QString said;
    ASSERT_TRUE(NqvColourServerRun::runColourServer(root, QProcessEnvironment::systemEnvironment(), moves, expected, &said))
        << said.toStdString();
    for (const Case& c : cases) {
        const QString name = QFileInfo(c.dusty).fileName();
        std::unique_ptr<CqvBitmapBase> result(CqvImageFileList::instance().loadBitmap("file:" + root.filePath("cleaning/out/" + name)));
        std::unique_ptr<CqvBitmapBase> clean(CqvImageFileList::instance().loadBitmap("file:" + root.filePath("plain/out/" + name)));
        ASSERT_TRUE(result && clean) << name.toStdString();
        const SqvJudgement j = judge(*result, *clean, *c.slide);
        ASSERT_TRUE(j.comparable) << name.toStdString();
        std::cout << "colour server with the window's preset, " << c.label << ": " << j.describe() << "\n";
        EXPECT_GE(j.repairedShare(), 0.85) << c.label << ": " << j.describe();
        EXPECT_LE(j.otherChangedShare(), 0.005) << c.label << ": " << j.describe();
        EXPECT_LE(j.denseCyanChangedShare(), c.slide == &slide ? 0.005 : 0.01) << j.describe();
    }
#endif
}
