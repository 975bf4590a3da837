// The scanning program as a user meets it, on a real X display (Xvfb): its own start-up runs in
// this process, the welcome window starts the raw-file import, a 16-bit TIFF made here opens
// through Open and is prescanned; the frame is made smaller (with the mouse on the preview when
// the window shows one), named, put in a folder and set to 300 ppi in the frame-editor panel, and
// given a curve dragged in the gradation dock; the scanned file is judged by tiffinfo and against
// plain runs of the frame's own lists. A batch of two frames then goes through the process-file
// dialog. Screens of the window go to build/screens/e2e-*.png. Registered as the CTest
// "GuiEndToEnd" under xvfb-run; on any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvGuiDriver.h"

#include "Dialog/qvFrameEditorUI.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI_actions.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Filters/qvGradCurveUI.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"

#include "qvTestEnv.h"
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <functional>
#include <iostream>

namespace {
using namespace NqvGuiDriver;

class GuiEndToEnd : public ScanRoadCheckpoint
{
protected:
    // The widget pixel of a point in inches of the shown preview (not turned or mirrored).
    static QPoint widgetPoint(const CqvPreviewWidget& widget, const CqvPreviewArea& area, const CqvPointD& inches)
    {
        const CqvRectD visible = area.zoom().getVisibleAreaInches();
        const QRect image = widget.imageRect();
        const double fx = (inches.x - visible.left) / visible.width();
        const double fy = (inches.y - visible.top) / visible.height();
        return QPoint(int(std::lround(image.left() + fx * widget.pixmap().width() - 0.5)),
            int(std::lround(image.top() + fy * widget.pixmap().height() - 0.5)));
    }

    // A drag with the left button held from one point in inches to another, each event placed
    // by the picture the preview shows as it is sent: a picture redrawn at another size during
    // the drag (the layout still settling) moves the pixels, not the points aimed at.
    static void dragInches(CqvPreviewWidget& widget, const CqvPreviewArea& area, const CqvPointD& from, const CqvPointD& to)
    {
        const auto at = [&](int step, int steps) {
            return widgetPoint(widget, area,
                CqvPointD(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps));
        };
        const int steps = 8;
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at(0, steps));
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = at(i, steps);
            QMouseEvent move(QEvent::MouseMove, p, widget.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&widget, &move);
            QApplication::processEvents();
        }
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at(steps, steps));
        QApplication::processEvents();
    }

    // What a user does in the scanning window, from Open to the batch.
    void useTheScanningWindow(CqvMainFloater* floater);

    // The program's own run, with `steps` driving its windows from inside its event loops.
    int runProgram()
    {
        return runProgramThrough([this](CqvMainFloater* floater) { useTheScanningWindow(floater); }, mQuit);
    }

    QTemporaryDir mOut;
    QPointer<QAction> mQuit;
};

void GuiEndToEnd::useTheScanningWindow(CqvMainFloater* floater)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
    ASSERT_TRUE(NqvSystem::isImageFileMode());
    // The document's preview: the one the preview area draws on.
    CqvPreviewWidget* previewWidget = waitForDocumentPreview();
    ASSERT_NE(previewWidget, nullptr);
    CqvPreviewArea* area = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea());
    CqvPreviewManager* manager = area->getPreviewManager();
    ASSERT_NE(manager, nullptr);
    CqvPreviewUI* ui = manager->getPreviewUI();
    ASSERT_NE(ui, nullptr);
    const Ui_qvPreviewUI_actions& actions = ui->ui();
    mQuit = actions.actionQuit;

    // Open, answered in Qt's own file dialog by typing the file's path.
    const QString source = writeSource(mDir.filePath(QStringLiteral("e2e-source.tif")));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, source));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->getSourcePath() == QStringLiteral("file:") + source; }, NqvTestEnv::kPatienceMs))
        << manager->getSourcePath().toStdString();
    // The file's prescan starts as it opens; the window has the file's frame once it is through,
    // and its commands once the opening's source change has ended too.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return actions.actionPrescanStart->isEnabled() && !manager->getPrescan() && ui->getFrontFrame()
            && ui->getFrontFrame() == area->getFrontFrame() && ui->operationState().getProcessingState() == 0;
    }, NqvTestEnv::kPatienceMs));
    ASSERT_NO_FATAL_FAILURE(grabScreen(floater, "e2e-before-prescan.png"));

    // 16 bits a channel out, chosen on the colour-mode button (the window starts at 48 to 24 bits).
    auto* modeButton = floater->findChild<QToolButton*>(QStringLiteral("main_mode_TBN"));
    ASSERT_NE(modeButton, nullptr);
    ASSERT_TRUE(modeButton->actions().contains(actions.actionColor48));
    ASSERT_TRUE(actions.actionColor48->isEnabled());
    actions.actionColor48->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modeButton->text().contains(QLatin1String("48"))) << modeButton->text().toStdString();

    // The prescan: in image-file mode the workflow bar has no prescan button (it starts with
    // Open); the menu's "Preview" is the same action as the scanner's "doc_prescan_TBN".
    EXPECT_EQ(floater->findChild<QToolButton*>(QStringLiteral("doc_prescan_TBN")), nullptr);
    bool inMenu = false;
    for (QMenu* menu : floater->findChildren<QMenu*>()) inMenu = inMenu || menu->actions().contains(actions.actionPrescanStart);
    EXPECT_TRUE(inMenu);
    EXPECT_EQ(actions.actionPrescanStart->text(), QStringLiteral("Preview"));
    QSignalSpy prescanned(area, &CqvPreviewArea::signalPrescanComplete);
    actions.actionPrescanStart->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prescanned.count() >= 1 && !manager->getPrescan(); }, NqvTestEnv::kPatienceMs));
    ASSERT_NE(manager->getPrescanResultBitmap(), nullptr);
    grabScreen(floater, "e2e-after-prescan.png");
    // The preview settles: the prescan and the opening are through, the layout the prescan's
    // docks asked for is applied and the preview shows a picture.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return !previewWidget->pixmap().isNull() && !manager->getPrescan() && ui->operationState().getProcessingState() == 0
            && !ui->operationState().isScannerBlocked();
    }, NqvTestEnv::kPatienceMs));
    CqvScanFrame* front = area->getFrontFrame();
    ASSERT_NE(front, nullptr);
    const CqvRectD before = front->getAreaInches().rect();
    // The frame-editor panel in the image-dimensions dock.
    auto* panel = floater->findChild<QWidget*>(QStringLiteral("FrameEditWidget"));
    ASSERT_NE(panel, nullptr);

    // The frame made smaller by a third from its lower right corner, dragged on the preview.
    const CqvRectD wanted(before.left, before.top, before.left + before.width() * 2 / 3, before.top + before.height() * 2 / 3);
    dragInches(*previewWidget, *area, CqvPointD(before.right, before.bottom), CqvPointD(wanted.right, wanted.bottom));
    // The panel follows the frame after its update delay; the frame has its new size by then.
    static_cast<void>(QTest::qWaitFor([&] {
        const CqvRectD r = area->getFrontFrame()->getAreaInches().rect();
        return std::abs(r.right - wanted.right) <= 0.02 && std::abs(r.bottom - wanted.bottom) <= 0.02;
    }, NqvTestEnv::kPatienceMs));
    front = area->getFrontFrame();
    const CqvRectD dragged = front->getAreaInches().rect();
    EXPECT_NEAR(dragged.left, before.left, 1e-6);
    EXPECT_NEAR(dragged.top, before.top, 1e-6);
    EXPECT_NEAR(dragged.right, wanted.right, 0.02) << before.right << " -> " << dragged.right;
    EXPECT_NEAR(dragged.bottom, wanted.bottom, 0.02) << before.bottom << " -> " << dragged.bottom;

    // Name, folder and the 300 ppi preset typed into the frame-editor panel.
    ASSERT_TRUE(mOut.isValid());
    typeInto(panel->findChild<QLineEdit*>(QStringLiteral("frame_edit_path_LED")), mOut.path());
    typeInto(panel->findChild<QLineEdit*>(QStringLiteral("frame_edit_name_LED")), QStringLiteral("e2e-frame"));
    auto* presets = panel->findChild<QComboBox*>(QStringLiteral("frame_edit_res_CBB"));
    ASSERT_NE(presets, nullptr);
    ASSERT_TRUE(presets->isVisible());
    chooseByKeys(presets, 300.0);
    // The panel hands what was typed to the frame after its update delay.
    static_cast<void>(QTest::qWaitFor([&] {
        const CqvScanFrame* f = area->getFrontFrame();
        return f->getName() == QStringLiteral("e2e-frame") && f->getOutResDPI() == 300.0
            && QDir(f->getDirectory()).absolutePath() == QDir(mOut.path()).absolutePath();
    }, NqvTestEnv::kPatienceMs));
    front = area->getFrontFrame();
    EXPECT_EQ(front->getName(), QStringLiteral("e2e-frame"));
    EXPECT_EQ(QDir(front->getDirectory()).absolutePath(), QDir(mOut.path()).absolutePath());
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 300.0);
    auto* outputResolution = panel->findChild<QLabel*>(QStringLiteral("frame_edit_outres_LBL"));
    ASSERT_NE(outputResolution, nullptr);
    EXPECT_EQ(outputResolution->text(), QStringLiteral("300ppi"));
    const SqvProcessParameters undragged = manager->createParams(front);

    // The gradation dock, its base point 4 dragged upwards.
    QToolButton* gradationButton = buttonOf(floater, actions.actionFilterGradation);
    ASSERT_NE(gradationButton, nullptr);
    QTest::mouseClick(gradationButton, Qt::LeftButton);
    CqvGradCurveUI* curve = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (CqvGradCurveUI* c : floater->findChildren<CqvGradCurveUI*>())
            if (c->isVisible()) curve = c;
        return curve != nullptr;
    }, NqvTestEnv::kPatienceMs));
    // The dock in its place before the curve's points are found on the screen.
    ASSERT_TRUE(NqvWindowAtRest::waitUntilAtRest(floater));
    const CqvPointD point4 = curve->shownPoint(4);
    const QPoint from = curve->pixelOf(point4);
    drag(curve, from, from - QPoint(0, curve->height() / 6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return curve->shownPoint(4).y > point4.y + 0.05; }, NqvTestEnv::kPatienceMs))
        << point4.y << " -> " << curve->shownPoint(4).y;
    ASSERT_NO_FATAL_FAILURE(grabScreen(floater, "e2e-gradation.png"));

    // Scan: the named file is what the panel shows and what the frame's lists make of its part.
    front = area->getFrontFrame();
    const SqvProcessParameters record = manager->createParams(front);
    QToolButton* scanButton = floater->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN"));
    ASSERT_NE(scanButton, nullptr);
    const int finishedBefore = ui->jobs().jobsFinishedCount();
    QTest::mouseClick(scanButton, Qt::LeftButton);
    const QString saved = QDir(mOut.path()).filePath(QStringLiteral("e2e-frame.tif"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (ui->jobs().jobsFinishedCount() <= finishedBefore || !manager->getProcessManager()) return false;
        for (CqvProcess* process : manager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return QFileInfo::exists(saved);
    }, NqvTestEnv::kPatienceMs)) << QDir(mOut.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QStringLiteral("Image Width: %1 Image Length: %2").arg(record.wantedWidth).arg(record.wantedHeight)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
    ASSERT_TRUE(loaded);
    // The source has 300 pixels per inch, as the prescan of a file reads it.
    const CqvRectD inches = front->getAreaInches().rect();
    const CqvRectT<int> pixels(int(std::lround(inches.left * 300)), int(std::lround(inches.top * 300)),
        int(std::lround(inches.right * 300)), int(std::lround(inches.bottom * 300)));
    EXPECT_EQ(pixels.width(), record.wantedWidth);
    EXPECT_EQ(pixels.height(), record.wantedHeight);
    // What a plain control makes of the frame's part with the frame's own lists, and with the
    // lists from before the curve was dragged. A plain run's control owns its input: each gets a
    // copy of the part.
    std::unique_ptr<CqvBitmapBase> written(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
    const std::unique_ptr<CqvBitmapBase> expected = plainRun(record, loaded->getBlock(pixels, 0));
    const std::unique_ptr<CqvBitmapBase> withoutDrag = plainRun(undragged, loaded->getBlock(pixels, 0));
    ASSERT_TRUE(written && expected && withoutDrag);
    ASSERT_EQ(written->getSize(), expected->getSize());
    // The file is exactly what the plain run makes of the frame's part, and the dragged curve is
    // in it: the lists from before the drag make something else.
    EXPECT_EQ(differingSamples(*written, *expected), 0) << meanSampleDifference(*written, *expected);
    EXPECT_GT(meanSampleDifference(*written, *withoutDrag), 1024.0) << "the file shows the dragged curve";

    // The batch: a duplicate of the frame beside it, both through the process-file dialog.
    actions.actionFrameDuplicate->trigger();
    QApplication::processEvents();
    ASSERT_EQ(area->getScanFrameCount(), 2u);
    answerModal<CqvFileDialog>([this](CqvFileDialog* dialog) {
        chooseFolder(dialog, mOut.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("baseName_LED"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("e2e"));
        QApplication::processEvents();
        auto* index = dialog->findChild<QLineEdit*>(QStringLiteral("startIndex_LED"));
        ASSERT_NE(index, nullptr);
        index->setFocus();
        index->selectAll();
        QTest::keyClicks(index, QStringLiteral("01"));
        QApplication::processEvents();
        QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("useSpace_CBX")), Qt::LeftButton);
        QApplication::processEvents();
        grabScreen(dialog, "e2e-process-dialog.png");
        QPushButton* process = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Process") && button->isVisible()) process = button;
        ASSERT_NE(process, nullptr);
        QTest::mouseClick(process, Qt::LeftButton);
    });
    ui->getScanAction(CqvPreviewUI::kScanAll)->trigger();
    const QString first = QDir(mOut.path()).filePath(QStringLiteral("e2e 01.tif"));
    const QString second = QDir(mOut.path()).filePath(QStringLiteral("e2e 02.tif"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!QFileInfo::exists(first) || !QFileInfo::exists(second)) return false;
        if (!manager->getProcessManager()) return false;
        for (CqvProcess* process : manager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, NqvTestEnv::kPatienceMs)) << QDir(mOut.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    for (const QString& path : {first, second}) {
        const QString batchInfo = tiffInfo(path);
        EXPECT_TRUE(batchInfo.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << batchInfo.toStdString();
    }
}
} // namespace

TEST_F(GuiEndToEnd, aUserStartsOpensPrescansFramesScansAndProcessesABatch)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEnd runs it under xvfb-run";
    if (!inFreshProcess()) return;
    // The data the build installs beside the programs: examples and film profiles.
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    EXPECT_EQ(runProgram(), 0);
}
