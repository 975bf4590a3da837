// The road every user of image files takes, in the program itself on a real X display (Xvfb):
// its own start-up and welcome window, the real raw-file plug-in loaded by file name as the
// program loads it, photo-sized files in ~/Pictures written here, and only the widgets a user
// clicks and the keys a user presses. Open a 16-bit TIFF at 240 ppi, its frame covers the
// picture, the gradation panel's curve changes the preview, the sharpening and colour-correction
// panels open, in the 1:1 preview a clone stroke paints and Ctrl+Z takes it back, Process writes
// the picture to the default folder at its size and resolution and leaves every command of the
// window enabled; a file at 37.8 px/cm comes out at 96 ppi; an
// orange-masked negative in Negative mode becomes a positive and Ctrl+I reports its negative
// mode; unedited files run through the job manager come out as they went in; a double-click in
// the light table opens a picture to the same file; PL opens the print layout with the front
// frame; the session logs no error and Qt no warning. Screens go to
// build/screens/e2e-files-*.png. Registered as the CTest "GuiEndToEndImageFiles" under xvfb-run;
// on any other platform it is skipped.
#include "../Preview/qvPhotoFiles.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"

#include "../Paginor/qvPaginorFixtures.h"

#include "Control/qvControlId.h"
#include "Window/qvDockWidget.h"
#include "Dialog/qvFileDialog.h"
#include "Window/qvPreviewUI_actions.h"
#include "Preview/qvInfoDialog.h"
#include "Preview/qvPreviewWidget.h"
#include "Filters/qvGradCurveUI.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/qvPaginorAdapter.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>

#include <array>

namespace {
using namespace NqvGuiDriver;
using namespace NqvPhotoFiles;

// Every Qt warning of the session, and what the handler before ours did with it.
QStringList& qtWarnings()
{
    static QStringList warnings;
    return warnings;
}
QtMessageHandler gPreviousHandler = nullptr;
void recordQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) qtWarnings() << message;
    if (gPreviousHandler) gPreviousHandler(type, context, message);
}

class GuiEndToEndImageFiles : public ScanRoadCheckpoint
{
protected:
    void useTheScanningWindow(CqvMainFloater* floater);

    // Open, and the wait until the window has the file's frame.
    void openByTheDialog(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mProgram->getSourcePath() == QStringLiteral("file:") + path; }, 10000))
            << mProgram->getSourcePath().toStdString();
        // The file's prescan starts as it opens; its end gives the window the file's frame.
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mProgram->getPrescan() && area.getFrontFrame()
                && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
        }, 30000)) << "no frame for " << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    }

    // The Scan button; the file the run wrote into `folder`, with no message box on the way.
    QString processByTheButton(CqvMainFloater* floater, const QString& folder)
    {
        const QStringList before = QDir(folder).entryList(QDir::Files);
        QToolButton* scanButton = floater->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN"));
        EXPECT_NE(scanButton, nullptr);
        if (!scanButton) return QString();
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const int finishedBefore = ui->jobsFinishedCount();
        // A message box would hold the click in its own event loop: it is noted and closed
        // from a timer, so the walk goes on.
        bool boxShown = false;
        QTimer boxes;
        boxes.setInterval(100);
        QObject::connect(&boxes, &QTimer::timeout, [&boxShown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxShown = true;
                ADD_FAILURE() << "a message box: " << box->text().toStdString();
                box->reject();
            }
        });
        boxes.start();
        QTest::mouseClick(scanButton, Qt::LeftButton);
        QString written;
        const bool done = QTest::qWaitFor([&] {
            if (boxShown || ui->jobsFinishedCount() <= finishedBefore || !mProgram->getProcessManager()) return boxShown;
            for (CqvProcess* process : mProgram->getProcessManager()->getProcesses())
                if (!process->isSavingDone()) return false;
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                if (!before.contains(name)) written = QDir(folder).filePath(name);
            return !written.isEmpty();
        }, 60000);
        EXPECT_TRUE(done) << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
        EXPECT_FALSE(boxShown);
        return written;
    }

    // Red along the middle row of the preview, right end less left end: the source's red
    // rises to the right, its negative falls.
    int previewRedRise() const
    {
        const QImage shown = mProgram->getPreviewArea().getMonitorImageCopy();
        if (shown.isNull()) return 0;
        const int y = shown.height() / 2;
        return qRed(shown.pixel(shown.width() * 9 / 10, y)) - qRed(shown.pixel(shown.width() / 10, y));
    }

    static std::array<double, 3> fileMeans(const QString& path)
    {
        std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
        std::array<double, 3> sum {0.0, 0.0, 0.0};
        EXPECT_TRUE(loaded) << path.toStdString();
        if (!loaded) return sum;
        const int step = std::max(1, std::min(loaded->getWidth(), loaded->getHeight()) / 100);
        int count = 0;
        for (int y = step / 2; y < loaded->getHeight(); y += step)
            for (int x = step / 2; x < loaded->getWidth(); x += step) {
                CqvPixelT<unsigned short, 3, 65535> p;
                loaded->getPixel(CqvPointT<int>(x, y), p);
                for (int c = 0; c < 3; ++c) sum[size_t(c)] += p[c] / 257.0;
                ++count;
            }
        for (double& v : sum) v /= std::max(count, 1);
        return sum;
    }
    static int redRiseOfFile(const QString& path)
    {
        std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
        if (!loaded) return 0;
        CqvPixelT<unsigned short, 3, 65535> left, right;
        loaded->getPixel(CqvPointT<int>(loaded->getWidth() / 10, loaded->getHeight() / 2), left);
        loaded->getPixel(CqvPointT<int>(loaded->getWidth() * 9 / 10, loaded->getHeight() / 2), right);
        return (int(right[0]) - int(left[0])) / 257;
    }

    // A click on the button or the tool-bar item of `action`, where the window shows it.
    static void clickCommand(CqvMainFloater* floater, QAction* action)
    {
        if (QToolButton* button = buttonOf(floater, action)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        ASSERT_TRUE(clickToolbarItem(floater, action)) << "no button for " << action->objectName().toStdString();
    }

    // The front frame's dock of filter `controlId`'s panel `number`, once it shows.
    CqvDockWidget* waitForPanel(const QString& controlId, int number) const
    {
        const QString name = NqvControlId::getDialogName(controlId, number);
        CqvDockWidget* dock = nullptr;
        QTest::qWaitFor([&] {
            CqvScanFrame* front = mProgram->getPreviewArea().getFrontFrame();
            dock = front ? qobject_cast<CqvDockWidget*>(front->getDockWidget(name)) : nullptr;
            return dock && dock->isVisible() && dock->widget() && dock->widget()->isVisible();
        }, 10000);
        return dock;
    }

    // What a user can click in the window: every visible enabled button by its name or text,
    // and every enabled entry of the menu bar's menus by menu and entry.
    static QSet<QString> enabledCommands(CqvMainFloater* floater)
    {
        QSet<QString> enabled;
        for (QAbstractButton* button : floater->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && !button->objectName().isEmpty())
                enabled << button->objectName();
        if (QMenuBar* bar = floater->findChild<QMenuBar*>())
            for (QAction* menu : bar->actions()) {
                if (!menu->isEnabled() || !menu->isVisible()) continue;
                enabled << menu->text();
                if (menu->menu())
                    for (QAction* entry : menu->menu()->actions())
                        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                            enabled << menu->text() + QStringLiteral(" > ") + entry->text();
            }
        return enabled;
    }

    // The clone tool in the 1:1 preview of the open picture: Alt and a click pick the source, a
    // stroke paints it over the picture, Ctrl+Z takes the stroke back.
    void cloneAStrokeAndTakeItBack(CqvMainFloater* floater);

    // The light table's entry of `file` in its grid.
    static QModelIndex lightTableIndexOf(const QString& file)
    {
        CqvZRXThumbnailProxyModel* proxy = CqvZRXThumbnailController::instance().thumbnailProxyModel();
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
            if (obj && QFileInfo(obj->filePath()) == QFileInfo(file) && obj->isLoadFinished()) return index;
        }
        return QModelIndex();
    }

    // The program's own preview manager, which its run owns.
    CqvPreviewManager* mProgram = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
};

void GuiEndToEndImageFiles::cloneAStrokeAndTakeItBack(CqvMainFloater* floater)
{
    CqvPreviewArea& area = mProgram->getPreviewArea();
    const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
    QApplication::setActiveWindow(floater);
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionFilterCloneTool));
    CqvDockWidget* dock = waitForPanel(QStringLiteral("qvCloneTool"), 0);
    ASSERT_NE(dock, nullptr) << "the clone panel did not open";
    // The panel's switch in its title bar turns the tool on.
    if (!dock->isActive()) {
        QToolButton* on = nullptr;
        for (QToolButton* button : dock->findChildren<QToolButton*>())
            if (button->defaultAction() == dock->getActivateAction()) on = button;
        ASSERT_NE(on, nullptr) << "the clone panel has no switch";
        QTest::mouseClick(on, Qt::LeftButton);
    }
    // The stamp paints in the 1:1 preview of the whole frame: the panel's button opens it.
    // The button shown in the window (other panels keep hidden ones of the same name).
    const auto shownButton = [](const char* name) {
        QToolButton* found = nullptr;
        QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* button = qobject_cast<QToolButton*>(widget); button
                    && button->objectName() == QLatin1String(name) && button->isVisible() && button->isEnabled())
                    found = button;
            return found != nullptr;
        }, 5000);
        return found;
    };
    QToolButton* exact = shownButton("preview100FullArea_TBN");
    ASSERT_NE(exact, nullptr) << "no 1:1 button";
    QTest::mouseClick(exact, Qt::LeftButton);
    QTest::qWaitFor([&] { return area.isPreview100Shown() && !mProgram->getPrescan(); }, 30000);
    ASSERT_TRUE(area.isPreview100Shown()) << "no 1:1 preview";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    // The button ends the stamp while the preview changes over; a press on the panel takes it up
    // (the dock's own handler of a press on its frame, which the panel's children cover here).
    dock->slotHandleMousePressEvent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.getFilterActionType() == 41; }, 5000))
        << "the clone stamp is not armed: " << area.getFilterActionType();
    CqvPreviewWidget* widget = area.getPreviewWidget();
    ASSERT_NE(widget, nullptr);
    const QSize size = widget->size();
    const auto at = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
    // The least red across the stroke's row in its middle: the picture's red changes only from
    // left to right, the stroke brings the source's lower red.
    const auto probe = [&] {
        const QImage shown = area.getMonitorImageCopy();
        QColor least(255, 255, 255);
        if (shown.isNull()) return QColor();
        for (int y = int(shown.height() * 0.3); y < int(shown.height() * 0.5); ++y) {
            const QColor c = shown.pixelColor(int(shown.width() * 0.675), y);
            if (c.red() < least.red()) least = c;
        }
        return least;
    };
    const QColor before = probe();
    grabScreen(floater, "e2e-files-3c-clone-before.png");

    // The source on the left, where the picture's red is low.
    QTest::keyPress(widget, Qt::Key_Alt);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::AltModifier, at(0.15, 0.4));
    QTest::keyRelease(widget, Qt::Key_Alt);
    drag(widget, at(0.55, 0.4), at(0.8, 0.4));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(area, 2000);
        return probe().red() < before.red() - 20;
    }, 20000)) << "the stroke did not paint: " << before.red() << " -> " << probe().red();
    grabScreen(floater, "e2e-files-3d-clone-stroke.png");

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(area, 2000);
        return std::abs(probe().red() - before.red()) <= 3;
    }, 20000)) << "Ctrl+Z left the stroke: " << before.red() << " -> " << probe().red();
    grabScreen(floater, "e2e-files-3e-clone-undone.png");
    // The panel's off button ends the 1:1 preview, as the walk goes on at the whole frame.
    QToolButton* off = shownButton("off100_TBN");
    ASSERT_NE(off, nullptr);
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !area.isPreview100Shown(); }, 10000)) << "the 1:1 preview stayed";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}

void GuiEndToEndImageFiles::useTheScanningWindow(CqvMainFloater* floater)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
    ASSERT_TRUE(NqvSystem::isImageFileMode());
    CqvPreviewWidget* previewWidget = waitForDocumentPreview();
    ASSERT_NE(previewWidget, nullptr);
    CqvPreviewArea* area = previewWidget->getPreviewArea();
    CqvPreviewManager* manager = area->getPreviewManager();
    ASSERT_NE(manager, nullptr);
    mProgram = manager;
    CqvPreviewUI* ui = manager->getPreviewUI();
    ASSERT_NE(ui, nullptr);
    const Ui_qvPreviewUI_actions& actions = ui->ui();
    mQuit = actions.actionQuit;
    grabScreen(floater, "e2e-files-1-start.png");

    // The user's pictures, where a fresh home keeps them.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString photo = writePhoto(QDir(pictures).filePath(QStringLiteral("photo.tif")), SqvPhoto());
    SqvPhoto screenPhoto;
    screenPhoto.width = 1200;
    screenPhoto.height = 800;
    screenPhoto.resolution = 37.8f;
    screenPhoto.unit = RESUNIT_CENTIMETER;
    const QString screen = writePhoto(QDir(pictures).filePath(QStringLiteral("screen.tif")), screenPhoto);
    SqvPhoto negativePhoto;
    negativePhoto.width = 900;
    negativePhoto.height = 600;
    negativePhoto.negative = true;
    const QString negative = writePhoto(QDir(pictures).filePath(QStringLiteral("negative.tif")), negativePhoto);
    ASSERT_FALSE(photo.isEmpty() || screen.isEmpty() || negative.isEmpty());

    // Open: the frame covers the picture at the file's own resolution.
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, photo));
    grabScreen(floater, "e2e-files-2-opened.png");
    CqvScanFrame* front = area->getFrontFrame();
    EXPECT_TRUE(front->getAreaInches().isEqual(CqvRotatedRectD(0.0, 0.0, 3000 / 240.0, 2000 / 240.0, 0.0), 1e-9));
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 240.0);
    EXPECT_EQ(QDir(front->getDirectory()).absolutePath(), QDir(pictures).absolutePath());

    // The gradation panel: its middle point dragged upwards lightens the preview.
    QToolButton* gradationButton = buttonOf(floater, actions.actionFilterGradation);
    ASSERT_NE(gradationButton, nullptr);
    QTest::mouseClick(gradationButton, Qt::LeftButton);
    CqvGradCurveUI* curve = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (CqvGradCurveUI* c : floater->findChildren<CqvGradCurveUI*>())
            if (c->isVisible()) curve = c;
        return curve != nullptr;
    }, 5000)) << "the gradation panel did not open";
    QTest::qWait(200);
    const QImage before = area->getMonitorImageCopy();
    const QPoint from = curve->pixelOf(curve->shownPoint(4));
    drag(curve, from, from - QPoint(0, curve->height() / 6));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(*area, 2000);
        return area->getMonitorImageCopy() != before;
    }, 20000)) << "the curve did not change the preview";
    grabScreen(floater, "e2e-files-3-gradation.png");

    // The sharpening and the colour-correction panels open on the file's frame.
    const struct { QAction* action; const char* controlId; int number; } panels[] = {
        {actions.actionFilterUSM, "qvUSM", 0}, {actions.actionFilterGlobal_CC, "qvGradation", 2},
        {actions.actionFilterSelective_CC, "qvScc_1", 0}};
    for (const auto& panel : panels) {
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, panel.action));
        EXPECT_NE(waitForPanel(QLatin1String(panel.controlId), panel.number), nullptr)
            << panel.action->objectName().toStdString() << " opened no panel";
    }
    grabScreen(floater, "e2e-files-3b-panels.png");
    ASSERT_NO_FATAL_FAILURE(cloneAStrokeAndTakeItBack(floater));

    // Process: the whole picture in the default folder at 240 ppi, and afterwards every command
    // of the window can be used again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->getProcessingState() == 0 && greyCommands(*ui).isEmpty(); }, 10000))
        << "state " << ui->getProcessingState() << ": " << greyCommands(*ui).join(' ').toStdString();
    const QSet<QString> enabledBefore = enabledCommands(floater);
    const QString saved = processByTheButton(floater, pictures);
    ASSERT_FALSE(saved.isEmpty());
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 3000 Image Length: 2000"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 240, 240 pixels/inch"))) << info.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui->getProcessingState() == 0 && greyCommands(*ui).isEmpty(); }, 10000))
        << "grey after Process: " << greyCommands(*ui).join(' ').toStdString();
    QStringList greyAfter;
    const QSet<QString> enabledAfter = enabledCommands(floater);
    for (const QString& command : enabledBefore)
        if (!enabledAfter.contains(command)) greyAfter << command;
    EXPECT_TRUE(greyAfter.isEmpty()) << "grey after Process: " << greyAfter.join(", ").toStdString();
    grabScreen(floater, "e2e-files-4-processed.png");

    // A picture at 37.8 pixels per centimetre: 96 ppi and its own size.
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, screen));
    const QString savedScreen = processByTheButton(floater, pictures);
    ASSERT_FALSE(savedScreen.isEmpty());
    const QString screenInfo = tiffInfo(savedScreen);
    EXPECT_TRUE(screenInfo.contains(QLatin1String("Image Width: 1200 Image Length: 800"))) << screenInfo.toStdString();
    EXPECT_TRUE(screenInfo.contains(QLatin1String("Resolution: 96.012, 96.012 pixels/inch"))) << screenInfo.toStdString();
    const std::array<double, 3> screenSource = fileMeans(screen);
    const std::array<double, 3> screenOut = fileMeans(savedScreen);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(screenOut[size_t(c)], screenSource[size_t(c)], 2.0) << "the unedited picture, channel " << c;

    // The orange-masked negative in Negative mode (Ctrl+3): preview and file are positives.
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, negative));
    EXPECT_LT(previewRedRise(), -20) << "the negative is shown as it is before the mode changes";
    // The keys go to the window the user works in: it is made the active one first, as a click
    // on it makes it (Xvfb has no window manager to do so).
    QApplication::setActiveWindow(floater);
    EXPECT_TRUE(QTest::qWaitForWindowActive(floater));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(area->getFrontFrame()->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(*area, 2000);
        return previewRedRise() > 20;
    }, 20000)) << "the preview stayed a negative: " << previewRedRise();
    grabScreen(floater, "e2e-files-5-negative.png");

    // Ctrl+I: the settings report of the frame, with its negative mode ticked.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_I, Qt::ControlModifier);
    CqvInfoDialog* report = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (report = topLevel<CqvInfoDialog>()) != nullptr; }, 5000))
        << "Ctrl+I showed no settings";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    const QString reportText = report->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText();
    const int negativeRow = reportText.indexOf(QLatin1String("Negative Mode"));
    ASSERT_GE(negativeRow, 0) << reportText.toStdString();
    EXPECT_EQ(reportText.mid(negativeRow + 13).remove(QLatin1Char(':')).trimmed().left(1), QString(QChar(0x2714)))
        << reportText.mid(negativeRow, 40).toStdString();
    grabScreen(report, "e2e-files-5b-settings.png");
    report->close();
    QApplication::setActiveWindow(floater);
    const QString savedNegative = processByTheButton(floater, pictures);
    if (!savedNegative.isEmpty()) EXPECT_GT(redRiseOfFile(savedNegative), 20) << "the file is the positive";

    // The job manager runs the opened files: the unedited picture comes out as it went in, the
    // edited one with its curve (an edit stays with its own frame).
    // A folder of its own for the run's files; the window keeps it for the files opened next.
    const QString jobsFolder = QDir(pictures).filePath(QStringLiteral("jobs"));
    ASSERT_TRUE(QDir().mkpath(jobsFolder));
    const auto runTheJobManager = [&] {
        EXPECT_TRUE(actions.actionShow_Jobs_ZRX->isEnabled()) << "JobMan. is grey after the final scans";
        ASSERT_TRUE(clickToolbarItem(floater, actions.actionShow_Jobs_ZRX)) << "no JobMan. in the tool bars";
        QPushButton* run = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* button = qobject_cast<QPushButton*>(widget);
                    button && button->objectName() == QLatin1String("runPause_PBN") && button->isVisible())
                    run = button;
            return run != nullptr;
        }, 5000)) << "the job manager did not open";
        grabScreen(floater, "e2e-files-6-jobs.png");
        answerModal<CqvFileDialog>([&jobsFolder](CqvFileDialog* dialog) {
            dialog->selectFolder(jobsFolder);
            QTest::qWait(200);
            QPushButton* process = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Process") && button->isVisible()) process = button;
            ASSERT_NE(process, nullptr);
            QTest::mouseClick(process, Qt::LeftButton);
        });
        QTest::mouseClick(run, Qt::LeftButton);
        const QString jobScreen = QDir(jobsFolder).filePath(QStringLiteral("screen.tif"));
        const QString jobPhoto = QDir(jobsFolder).filePath(QStringLiteral("photo.tif"));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            if (!QFileInfo::exists(jobScreen) || !QFileInfo::exists(jobPhoto) || !mProgram->getProcessManager()) return false;
            for (CqvProcess* process : mProgram->getProcessManager()->getProcesses())
                if (!process->isSavingDone()) return false;
            return ui->getProcessingState() == 0;
        }, 90000)) << QDir(jobsFolder).entryList(QDir::Files).join(' ').toStdString();
        grabScreen(floater, "e2e-files-7-jobs-done.png");
        // The run over, the window's commands are there again, Process among them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return greyCommands(*ui).isEmpty(); }, 10000))
            << "grey after the job manager's run: " << greyCommands(*ui).join(' ').toStdString();
        if (QFileInfo::exists(jobScreen)) {
            const std::array<double, 3> screenJob = fileMeans(jobScreen);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(screenJob[size_t(c)], screenSource[size_t(c)], 2.0) << "the unedited job, channel " << c;
        }
        if (QFileInfo::exists(jobPhoto)) {
            const std::array<double, 3> photoJob = fileMeans(jobPhoto);
            const std::array<double, 3> photoSource = fileMeans(photo);
            EXPECT_GT(photoJob[1], photoSource[1] + 5.0) << "the edited job has its curve";
        }
    };
    runTheJobManager();

    // The light table on the pictures: a double-click on the unedited one opens it with the
    // same frame, and Process writes the same picture.
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionZRX));
    auto* splitter = floater->window()->findChild<CqvZRXSplitter*>();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!splitter) splitter = widget->findChild<CqvZRXSplitter*>();
    ASSERT_NE(splitter, nullptr);
    CqvZRXThumbnailController& lightTable = CqvZRXThumbnailController::instance();
    QModelIndex entry;
    ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->isOpen() && (entry = lightTableIndexOf(screen)).isValid(); }, 30000))
        << "the light table shows no screen.tif";
    CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
    grid->scrollTo(entry);
    QTest::qWait(300);
    grabScreen(floater, "e2e-files-8-lighttable.png");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lightTable.isVisible() && !splitter->isOpen(); }, 10000))
        << "the light table stayed open";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mProgram->getSourcePath() == QStringLiteral("file:") + screen && !mProgram->getPrescan()
            && area->getFrontFrame() && ui->getFrontFrame() == area->getFrontFrame();
    }, 30000)) << mProgram->getSourcePath().toStdString();
    ASSERT_TRUE(NqvPreviewTest::settle(*area));
    EXPECT_TRUE(area->getFrontFrame()->getAreaInches().isEqual(
        CqvRotatedRectD(0.0, 0.0, 1200 / (37.8 * 2.54), 800 / (37.8 * 2.54), 0.0), 1e-6));
    grabScreen(floater, "e2e-files-9-from-lighttable.png");
    const QString savedFromTable = processByTheButton(floater, area->getFrontFrame()->getDirectory());
    ASSERT_FALSE(savedFromTable.isEmpty());
    const QString tableInfo = tiffInfo(savedFromTable);
    EXPECT_TRUE(tableInfo.contains(QLatin1String("Image Width: 1200 Image Length: 800"))) << tableInfo.toStdString();
    EXPECT_TRUE(tableInfo.contains(QLatin1String("Resolution: 96.012, 96.012 pixels/inch"))) << tableInfo.toStdString();
    const std::array<double, 3> tableOut = fileMeans(savedFromTable);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(tableOut[size_t(c)], screenSource[size_t(c)], 2.0) << "the picture from the light table, channel " << c;

    // PL: the print layout opens with the front frame on its page (the machine has no printer;
    // the layout is for the default one).
    CqvPreviewUI::setDefaultPrinterQuery([] { return true; });
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionPaginor));
    CqvPaginorAdapter* layout = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        layout = ui->findChild<CqvPaginorAdapter*>();
        return layout && layout->mainWindow()->isVisible();
    }, 30000)) << "the print layout did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layout->mainWindow()));
    const auto cells = layout->document()->layout().toStrongRef();
    ASSERT_TRUE(cells && cells->kind() == paginor::Layout::CustomKind);
    const QList<paginor::LayoutCell*> shownCells = static_cast<paginor::CustomLayout*>(cells.data())->cells();
    ASSERT_EQ(shownCells.size(), 1);
    EXPECT_TRUE(waitForLoad(*shownCells.first()));
    const QString printSource = QDir(layout->sourceFolder()).filePath(QStringLiteral("pt-source0.tif"));
    const std::unique_ptr<CqvBitmapBase> handed(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + printSource));
    ASSERT_TRUE(handed) << printSource.toStdString();
    EXPECT_NEAR(double(handed->getWidth()) / handed->getHeight(), 1200.0 / 800.0, 0.02)
        << handed->getWidth() << " x " << handed->getHeight();
    grabScreen(layout->mainWindow(), "e2e-files-10-print-layout.png");
    layout->mainWindow()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return floater->isEnabled(); }, 5000)) << "the window stays at rest after the layout";
    CqvPreviewUI::setDefaultPrinterQuery(nullptr);

    // The session: no error in the log, no warning from Qt.
    QStringList errors;
    for (const QString& line : mLog.lines())
        if (line.contains(QLatin1String("Error"))) errors << line;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join('\n').toStdString();
}
} // namespace

TEST_F(GuiEndToEndImageFiles, aUserOpensEditsAndProcessesImageFiles)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    // The whole walk takes a few minutes on a loaded machine.
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    gPreviousHandler = qInstallMessageHandler(recordQtWarning);
    const int exitCode = runProgramThrough([this](CqvMainFloater* floater) { useTheScanningWindow(floater); }, mQuit);
    qInstallMessageHandler(gPreviousHandler);
    EXPECT_EQ(exitCode, 0);
}
