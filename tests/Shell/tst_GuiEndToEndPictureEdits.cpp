// Edits of opened pictures as a user meets them on a second afternoon, in the program itself on
// a real X display (Xvfb) with the real raw-file plug-in and files written to ~/Pictures: the
// thumbnails of the job list and of the history while the preview stands at 1:1 and a clone
// stroke is painted, undone and redone, and after the job is saved and loaded again; the place
// of the settings column when the clone panel's 1:1 button is pressed; a second polygon mask in
// the QLRx panel; a TIFF whose fourth sample is infrared of another program's layout. Screens go
// to build/screens/e2e-edits-*.png. Registered as the CTest "GuiEndToEndPictureEdits" on a
// display of its own; on any other platform it is skipped.
#include "../Preview/qvPhotoFiles.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvPreviewOnScreen.h"

#include "Control/qvControlId.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvSourceInfo.h"
#include "Jobs/qvXmlSession.h"
#include "Masks/qvMaskList.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvHistoryWidget.h"
#include "Scan/qvUndoCommand_Base.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvToolButton.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace {
using namespace NqvGuiDriver;
using namespace NqvPhotoFiles;

// Lit: at least a quarter of the pixels are opaque and brighter than near-black. A thumbnail
// of the test pictures (mid-tone ramps, a red and green JPEG) always is; a black or an empty one
// is not.
bool isLit(const QImage& image)
{
    if (image.isNull()) return false;
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) > 16) ++lit;
    return lit >= image.width() * image.height() / 4;
}

QString describe(const QImage& image)
{
    if (image.isNull()) return QStringLiteral("null");
    const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
    return QStringLiteral("%1 x %2, middle %3 %4 %5 alpha %6")
        .arg(image.width())
        .arg(image.height())
        .arg(qRed(c))
        .arg(qGreen(c))
        .arg(qBlue(c))
        .arg(qAlpha(c));
}

class GuiEndToEndPictureEdits : public ScanRoadCheckpoint
{
protected:
    // The program's run with `use` in its scanning window; false when the test is not for this
    // process (the platform has no X display, or the test runs in a fresh process of its own).
    bool runTheProgram(const std::function<void(CqvMainFloater*)>& use)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            ADD_FAILURE() << "needs an X display: the CTest GuiEndToEndPictureEdits runs it on one";
            return false;
        }
        if (!inFreshProcess()) return false;
        qputenv("XDG_DATA_DIRS",
            (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const int exitCode = runProgramThrough(
            [&](CqvMainFloater* floater) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
                CqvPreviewWidget* previewWidget = waitForDocumentPreview();
                ASSERT_NE(previewWidget, nullptr);
                mProgram = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea())->getPreviewManager();
                ASSERT_NE(mProgram, nullptr);
                mQuit = mProgram->getPreviewUI()->ui().actionQuit;
                QApplication::setActiveWindow(floater);
                use(floater);
            },
            mQuit);
        EXPECT_EQ(exitCode, 0);
        return true;
    }

    CqvPreviewArea& area() const { return mProgram->getPreviewArea(); }
    CqvPreviewUI* ui() const { return mProgram->getPreviewUI(); }

    static QString pictures()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QDir().mkpath(folder);
        return folder;
    }

    // Open in the tool bar, the path typed into the program's file dialog; back once the
    // window shows the file's frame.
    void openByTheDialog(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return mProgram->getSourcePath() == QStringLiteral("file:") + path; },
                NqvTestEnv::kPatienceMs))
            << mProgram->getSourcePath().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !mProgram->getPrescan() && area().getFrontFrame()
                    && ui()->getFrontFrame() == area().getFrontFrame();
            },
            NqvTestEnv::kPatienceMs))
            << "no frame for " << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area()));
    }

    // A click on the button or the tool-bar item of `action`, where the window shows it.
    static void clickCommand(CqvMainFloater* floater, QAction* action)
    {
        if (QToolButton* button = buttonOf(floater, action)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        ASSERT_TRUE(clickToolbarItem(floater, action))
            << "no button for " << action->objectName().toStdString();
    }

    // The job list's thumbnail of the file at `path` (its first frame), as the job manager
    // shows it; null when the list has no entry of it.
    static QImage jobThumbnailOf(const QString& path)
    {
        const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        for (int row = 0; row < list.entryCount(); ++row) {
            const CqvGlobalFrameListEntry* entry = list.entryAt(row);
            const SqvFrameListSource* source = entry ? entry->getSource() : nullptr;
            if (!source || !source->info) continue;
            QString file = source->info->path;
            if (file.startsWith(QLatin1String("file:"))) file = file.mid(5);
            if (QFileInfo(file) == QFileInfo(path)) return list.entryThumbnail(row);
        }
        return QImage();
    }

    CqvPreviewManager* mProgram = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
};

// The clone tool on a JPEG, with the history open: the history's entries and the job list show
// the picture, not black, while the 1:1 preview stands, through a stroke, its undo and redo;
// the 1:1 button leaves the settings column where it was; a picture opened while 1:1 stands has
// its picture in the job list; saved and loaded again, the job's entries show their pictures.
TEST_F(GuiEndToEndPictureEdits, thumbnailsShowThePictureAtOneToOne)
{
    runTheProgram([&](CqvMainFloater* floater) {
        const Ui_qvPreviewUI_actions& actions = ui()->ui();
        const QString jpeg = QDir(pictures()).filePath(QStringLiteral("garden.jpg"));
        {
            QImage picture(1500, 1000, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(60 + x * 150 / 1500, 170 - y * 60 / 1000, 90));
            ASSERT_TRUE(picture.save(jpeg, "JPEG", 95));
        }
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, jpeg));
        EXPECT_TRUE(QTest::qWaitFor([&] { return isLit(jobThumbnailOf(jpeg)); }, NqvTestEnv::kPatienceMs))
            << "the JPEG's job entry at the normal view is black: "
            << describe(jobThumbnailOf(jpeg)).toStdString();

        // History, then Clone: the panel's entry in the history shows the picture.
        CqvDocumentWindow* document = ui()->getDocumentWindow();
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionToggleHistory));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return document->isHistoryWidgetVisible() && document->getHistoryWidget()->height() > 100
                    && !area().zoom().isResizeHeld();
            },
            NqvTestEnv::kPatienceMs))
            << "the history strip did not open";
        CqvHistoryModel* history = document->getHistoryWidget()->getView()->historyModel();
        ASSERT_NE(history, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionFilterCloneTool));
        CqvDockWidget* dock = waitForPanel(area(), QStringLiteral("qvCloneTool"), 0);
        ASSERT_NE(dock, nullptr) << "the clone panel did not open";
        if (!dock->isActive()) {
            QToolButton* on = nullptr;
            for (QToolButton* button : dock->findChildren<QToolButton*>())
                if (button->defaultAction() == dock->getActivateAction()) on = button;
            ASSERT_NE(on, nullptr) << "the clone panel has no switch";
            QTest::mouseClick(on, Qt::LeftButton);
        }
        const auto lastEntry = [&]() -> CqvHistoryItem* {
            const int rows = history->rowCount(QModelIndex());
            return rows > 1 ? history->item(rows - 1) : nullptr;
        };
        const auto lastEntryText = [&] {
            CqvHistoryItem* entry = lastEntry();
            return entry && !entry->commands().isEmpty() ? entry->commands().first()->text() : QString();
        };
        const auto lastEntryLit = [&] {
            CqvHistoryItem* entry = lastEntry();
            return entry && isLit(entry->thumbnail());
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return lastEntryText() == QLatin1String("Clone-Tool"); }, NqvTestEnv::kPatienceMs))
            << "no Clone-Tool entry: " << lastEntryText().toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area()));
        EXPECT_TRUE(QTest::qWaitFor(lastEntryLit, NqvTestEnv::kPatienceMs))
            << "the Clone-Tool entry shows no picture";
        grabScreen(floater, "e2e-edits-1-clone-entry.png");

        // The column scrolled so that the clone panel's 1:1 button is in sight, as the user
        // scrolls to reach it; the press leaves the column there.
        auto* column = floater->findChild<QScrollArea*>(QStringLiteral("main_dockwidget_SRA"));
        ASSERT_NE(column, nullptr);
        QToolButton* exact = shownButton("preview100FullArea_TBN");
        ASSERT_NE(exact, nullptr) << "no 1:1 button";
        column->ensureWidgetVisible(exact);
        QApplication::processEvents();
        // Where the button shows in the column's view.
        const auto placeInView = [&] { return exact->mapTo(column->viewport(), QPoint(0, 0)).y(); };
        const int place = placeInView();
        ASSERT_TRUE(column->viewport()->rect().contains(
            exact->geometry().translated(exact->mapTo(column->viewport(), QPoint(0, 0)) - exact->pos())))
            << "the 1:1 button is not in sight before the press";
        QTest::mouseClick(exact, Qt::LeftButton);
        const auto exactPreviewReady = [&] {
            const CqvScanFrame* front = area().getFrontFrame();
            return area().zoom().isPreview100Shown() && front && front->hasBitmap100() && !mProgram->getPrescan()
                && !area().prescan().isPreview100PrescanRunning();
        };
        ASSERT_TRUE(QTest::qWaitFor(exactPreviewReady, NqvTestEnv::kPatienceMs)) << "no 1:1 preview";
        ASSERT_TRUE(NqvPreviewTest::settle(area()));
        grabScreen(floater, "e2e-edits-2-one-to-one.png");
        EXPECT_NEAR(placeInView(), place, 24)
            << "the 1:1 button moved the settings column: the button went from " << place << " to "
            << placeInView();
        EXPECT_TRUE(exact->isVisible() && !exact->visibleRegion().isEmpty())
            << "the clone panel's button went out of sight";
        EXPECT_TRUE(lastEntryLit()) << "the Clone-Tool entry turned black at 1:1";
        EXPECT_TRUE(isLit(jobThumbnailOf(jpeg))) << "the job entry turned black at 1:1";

        // A stroke, its undo and its redo: the entries show the picture all the way.
        dock->slotHandleMousePressEvent();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return area().filterActions().getFilterActionType() == 41; }, NqvTestEnv::kPatienceMs))
            << "the clone stamp is not armed: " << area().filterActions().getFilterActionType();
        CqvPreviewWidget* widget = area().getPreviewWidget();
        const QSize size = widget->size();
        const auto at
            = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
        const int stepsBefore = area().getFrontFrame()->getUndoStack()->count();
        QTest::keyPress(widget, Qt::Key_Alt);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::AltModifier, at(0.15, 0.4));
        QTest::keyRelease(widget, Qt::Key_Alt);
        drag(widget, at(0.55, 0.4), at(0.8, 0.4));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return area().getFrontFrame()->getUndoStack()->count() > stepsBefore; },
                NqvTestEnv::kPatienceMs))
            << "the stroke made no undo step";
        ASSERT_TRUE(NqvPreviewTest::settle(area()));
        // The thumbnails follow the stroke once its result is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().getFrontFrame()->isRunFlagSet(); }, NqvTestEnv::kPatienceMs))
            << "the stroke's run did not end";
        ASSERT_TRUE(NqvPreviewTest::settle(area(), 2000));
        grabScreen(floater, "e2e-edits-3-stroke.png");
        EXPECT_TRUE(QTest::qWaitFor(lastEntryLit, 5000)) << "the stroke's entry is black";
        EXPECT_TRUE(isLit(jobThumbnailOf(jpeg))) << "the job entry of the cloned picture is black";
        QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : floater;
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(NqvPreviewTest::settle(area(), 2000));
        EXPECT_TRUE(QTest::qWaitFor(lastEntryLit, 5000)) << "black after the undo";
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(NqvPreviewTest::settle(area(), 2000));
        EXPECT_TRUE(QTest::qWaitFor(lastEntryLit, 5000)) << "black after the redo";
        for (int row = 0; row < history->rowCount(QModelIndex()); ++row)
            EXPECT_TRUE(isLit(history->item(row)->thumbnail())) << "history entry " << row << " is black";
        // The strip as the screen shows it: the entries' pictures are not black.
        CqvHistoryGraphicsView* view = document->getHistoryWidget()->getView();
        const QImage strip = NqvPreviewOnScreen::onScreen(view->viewport(), view->viewport()->rect());
        for (int row = 1; row < history->rowCount(QModelIndex()); ++row) {
            const QRect cell = view->visualRect(history->index(row, 0, QModelIndex()));
            if (cell.isEmpty() || !view->viewport()->rect().contains(cell)) continue;
            EXPECT_TRUE(isLit(strip.copy(cell.x() + 40, cell.y() + 25, 70, 50)))
                << "entry " << row << " shows black in the strip";
        }
        grabScreen(floater, "e2e-edits-4-redone.png");

        // Another picture opened while 1:1 stands gets its picture in the job list.
        const QString photo = writePhoto(QDir(pictures()).filePath(QStringLiteral("meadow.tif")), SqvPhoto());
        ASSERT_FALSE(photo.isEmpty());
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, photo));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().getFrontFrame()->isRunFlagSet(); }, NqvTestEnv::kPatienceMs))
            << "the opened picture's run did not end";
        ASSERT_TRUE(NqvPreviewTest::settle(area(), 2000));
        CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        const auto blackEntries = [&list] {
            QStringList black;
            for (int row = 0; row < list.entryCount(); ++row) {
                const CqvGlobalFrameListEntry* entry = list.entryAt(row);
                if (!entry || !isLit(list.entryThumbnail(row))) black << QString::number(row);
            }
            return black;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return blackEntries().isEmpty(); }, NqvTestEnv::kPatienceMs))
            << "black job entries: " << blackEntries().join(' ').toStdString();
        grabScreen(floater, "e2e-edits-5-second-picture.png");

        // The job saved under a name (Frame > Job > Save As) and loaded again (Frame > Job >
        // Load Job): its entries, the cloned picture's among them, show their pictures.
        const QString jobName = QStringLiteral("afternoon");
        answerModal<QInputDialog>([&jobName](QInputDialog* dialog) {
            QLineEdit* edit = nullptr;
            for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
                if (e->isVisible()) edit = e;
            typeInto(edit, jobName);
        });
        actions.actionSaveSessionAs->trigger();
        const QString jobFile = CqvXmlSession::sessionFilePath(jobName);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo::exists(jobFile) && !ui()->isXmlWorkGoingOn(); }, NqvTestEnv::kPatienceMs))
            << "the job was not saved to " << jobFile.toStdString();
        QAction* load = nullptr;
        for (QMenu* menu : floater->findChildren<QMenu*>())
            if (menu->title() == QLatin1String("Load Job"))
                for (QAction* action : menu->actions())
                    if (action->text() == jobName) load = action;
        if (!load)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(top);
                    menu && menu->title() == QLatin1String("Load Job"))
                    for (QAction* action : menu->actions())
                        if (action->text() == jobName) load = action;
        ASSERT_NE(load, nullptr) << "no entry of the saved job in Load Job";
        // Not saved again before the load.
        answerModal<QMessageBox>([](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String("No")) QTest::mouseClick(button, Qt::LeftButton);
        });
        load->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !ui()->isXmlWorkGoingOn() && list.entryCount() == 2 && !jobThumbnailOf(jpeg).isNull();
            },
            NqvTestEnv::kPatienceMs))
            << "the job did not come back: " << list.entryCount() << " entries";
        EXPECT_TRUE(QTest::qWaitFor([&] { return blackEntries().isEmpty(); }, NqvTestEnv::kPatienceMs))
            << "black job entries after the reload: " << blackEntries().join(' ').toStdString();
        EXPECT_TRUE(isLit(jobThumbnailOf(jpeg))) << "the cloned picture's entry is black after the reload: "
                                                 << describe(jobThumbnailOf(jpeg)).toStdString();
        grabScreen(floater, "e2e-edits-6-job-reloaded.png");
    });
}
// A 16-bit TIFF of four samples, RGB and an infrared channel of another program's layout (an
// extra sample of no stated kind): it opens as its colour picture, and the Process Status panel
// says, once, that the extra channel is not used; the 1:1 view of it, which reads the file
// again, says nothing more.
TEST_F(GuiEndToEndPictureEdits, anInfraredChannelOfAnotherLayoutIsToldOnce)
{
    runTheProgram([&](CqvMainFloater* floater) {
        const QString path = QDir(pictures()).filePath(QStringLiteral("rgbi.tif"));
        NqvTiffFixtures::SqvFixture f;
        f.width = 1200;
        f.height = 800;
        f.bits = 16;
        f.samples = 4;
        f.photometric = PHOTOMETRIC_RGB;
        f.rowsPerStrip = 16;
        // R, G, B of a mid-tone ramp; the fourth sample dark, as infrared of clean film is.
        f.sample = [](uint32_t x, uint32_t, uint16_t s) {
            return s == 3 ? 3000u : uint32_t(20000 + 10 * x + 4000 * s);
        };
        f.extraTags = [](TIFF* tiff) {
            const uint16_t extra[1] = {EXTRASAMPLE_UNSPECIFIED};
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
        };
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(path, f));
        // What the panel says, each text it says counted as it says it.
        QLabel* state = nullptr;
        QStringList said;
        QTimer listen;
        listen.setInterval(20);
        QObject::connect(&listen, &QTimer::timeout, [&] {
            if (!state)
                for (QWidget* widget : QApplication::allWidgets())
                    if (widget->objectName() == QLatin1String("status_state_LBL"))
                        state = qobject_cast<QLabel*>(widget);
            if (state && !state->text().isEmpty() && (said.isEmpty() || said.last() != state->text()))
                said << state->text();
        });
        listen.start();
        const auto toldOfTheChannel = [&] {
            return int(std::count_if(said.cbegin(), said.cend(), [](const QString& text) {
                return text.contains(QLatin1String("extra channel is not used"));
            }));
        };
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
        EXPECT_TRUE(QTest::qWaitFor([&] { return toldOfTheChannel() == 1; }, NqvTestEnv::kPatienceMs))
            << "the panel said: " << said.join(" | ").toStdString();
        // Said once the file is read, not before.
        EXPECT_FALSE(said.indexOf(QRegularExpression(QStringLiteral(".*extra channel.*")))
            < said.lastIndexOf(QStringLiteral("Reading")))
            << said.join(" | ").toStdString();
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->isVisible()) << "the Process Status panel is not shown";
        grabScreen(floater, "e2e-edits-7-extra-channel.png");
        // The notice stays to be read while nothing else is said.
        EXPECT_TRUE(state->text().contains(QLatin1String("extra channel is not used")))
            << state->text().toStdString();
        // The colour of the file, read as RGB: the preview is no grey of four mixed channels.
        const QImage shown = area().display().getMonitorImageCopy();
        ASSERT_FALSE(shown.isNull());
        const QRgb middle = shown.pixel(shown.width() / 2, shown.height() / 2);
        EXPECT_LT(qRed(middle) + 20, qBlue(middle)) << "the picture is not the file's colour";
        EXPECT_FALSE(area().getFrontFrame()->isWithIR());

        // The 1:1 view reads the file again: nothing more is said of the channel.
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui()->ui().actionFilterCloneTool));
        ASSERT_NE(waitForPanel(area(), QStringLiteral("qvCloneTool"), 0), nullptr);
        QToolButton* exact = shownButton("preview100FullArea_TBN");
        ASSERT_NE(exact, nullptr);
        QTest::mouseClick(exact, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const CqvScanFrame* front = area().getFrontFrame();
                return area().zoom().isPreview100Shown() && front && front->hasBitmap100() && !mProgram->getPrescan()
                    && !area().prescan().isPreview100PrescanRunning();
            },
            NqvTestEnv::kPatienceMs))
            << "no 1:1 preview";
        ASSERT_TRUE(NqvPreviewTest::settle(area()));
        // The panel still says it, once: the 1:1 reading adds no second word of it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return state->text().count(QLatin1String("extra channel is not used")) == 1; },
            NqvTestEnv::kPatienceMs))
            << state->text().toStdString();
        EXPECT_EQ(mLog.lines().filter(QLatin1String("extra channel")).size(), 0)
            << "the notice went to the log as well";
    });
}

// In the QLRx panel a polygon mask drawn by dragging and named "m1"; the polygon button pressed
// again and a second polygon dragged elsewhere: it is drawn, the name box asks for its name,
// and the panel's Mask row is free again and shows the new mask. Escape during a mask
// operation frees the row as well.
TEST_F(GuiEndToEndPictureEdits, aSecondPolygonMaskIsDrawnAndNamed)
{
    runTheProgram([&](CqvMainFloater* floater) {
        const QString photo = writePhoto(QDir(pictures()).filePath(QStringLiteral("masks.tif")), SqvPhoto());
        ASSERT_FALSE(photo.isEmpty());
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, photo));
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui()->ui().actionFilterQLR));
        CqvDockWidget* dock = waitForPanel(area(), QStringLiteral("qvQLR_1"), 0);
        ASSERT_NE(dock, nullptr) << "QLRx opened no panel";
        CqvMaskAndLayerWidget* masks = dock->findChild<CqvMaskAndLayerWidget*>();
        ASSERT_NE(masks, nullptr) << "the QLRx panel has no Mask row";
        floater->scrollToDockWidget(dock);
        CqvPreviewWidget* widget = area().getPreviewWidget();
        const QSize size = widget->size();
        const auto at
            = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
        // A polygon drawn as the mouse drags round it, corner by corner.
        // `beforeRelease` runs just before the button goes up (the name box comes with the release).
        const auto dragPolygon = [&](const QVector<QPointF>& corners,
                                     const std::function<void()>& beforeRelease) {
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at(corners[0].x(), corners[0].y()));
            for (int i = 1; i < corners.size(); ++i) {
                for (int step = 1; step <= 4; ++step) {
                    const QPointF p = corners[i - 1] + (corners[i] - corners[i - 1]) * step / 4.0;
                    const QPoint q = at(p.x(), p.y());
                    QMouseEvent move(QEvent::MouseMove, q, widget->mapToGlobal(q), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(widget, &move);
                    QTest::qWait(60);
                }
                QTest::qWait(250);
            }
            beforeRelease();
            QTest::mouseRelease(
                widget, Qt::LeftButton, Qt::NoModifier, at(corners.last().x(), corners.last().y()));
            QApplication::processEvents();
        };
        const auto rowFree = [&] {
            return masks->polygonButton()->isEnabled() && masks->list()->isEnabled()
                && masks->deleteButton()->isEnabled();
        };
        const auto rows = [&] {
            QStringList texts;
            for (int r = 0; r < masks->list()->count(); ++r) texts << masks->list()->item(r)->text();
            return texts;
        };
        // The name box, answered with `name` once it comes.
        bool asked = false;
        const auto answerName = [&](const QString& name) {
            asked = false;
            answerModal<QInputDialog>([&asked, name](QInputDialog* dialog) {
                asked = true;
                typeInto(dialog->findChild<QLineEdit*>(), name);
            });
        };
        CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();

        // The first polygon, named m1.
        ASSERT_TRUE(rowFree());
        QTest::mouseClick(masks->polygonButton(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return area().filterActions().getFilterActionType() == 25; }, NqvTestEnv::kPatienceMs))
            << "the polygon tool is not armed: " << area().filterActions().getFilterActionType();
        dragPolygon(
            {{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}, {0.2, 0.4}}, [&] { answerName(QStringLiteral("m1")); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked && rowFree(); }, NqvTestEnv::kPatienceMs))
            << "first mask: asked " << asked << ", row free " << rowFree();
        EXPECT_TRUE(list.contains(QStringLiteral("m1")));
        EXPECT_EQ(rows(), QStringList {QStringLiteral("m1")});
        grabScreen(floater, "e2e-edits-8-first-mask.png");

        // The polygon button again, a second polygon elsewhere, named m2.
        QTest::mouseClick(masks->polygonButton(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return area().filterActions().getFilterActionType() == 25; }, NqvTestEnv::kPatienceMs))
            << "the polygon tool is not armed again: " << area().filterActions().getFilterActionType();
        dragPolygon(
            {{0.6, 0.55}, {0.8, 0.55}, {0.8, 0.75}, {0.6, 0.75}}, [&] { answerName(QStringLiteral("m2")); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked && rowFree(); }, NqvTestEnv::kPatienceMs))
            << "second mask: asked " << asked << ", row free " << rowFree();
        EXPECT_TRUE(list.contains(QStringLiteral("m2")));
        EXPECT_TRUE(list.contains(QStringLiteral("m1"))) << "the first mask went";
        EXPECT_EQ(rows(), QStringList {QStringLiteral("m2")});
        grabScreen(floater, "e2e-edits-9-second-mask.png");

        // A mask operation given up with Escape frees the row.
        QTest::mouseClick(masks->polygonButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rowFree(); }, NqvTestEnv::kPatienceMs))
            << "the polygon tool did not take the Mask row";
        QTest::keyClick(widget, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor(rowFree, NqvTestEnv::kPatienceMs)) << "Escape left the Mask row grey";
        EXPECT_EQ(area().filterActions().getFilterActionType(), 0);
    });
}
} // namespace
