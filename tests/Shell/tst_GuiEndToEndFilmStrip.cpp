// A film strip scanned whole, as a user finds its frames: a 16-bit strip of four 36 x 24 mm
// frames side by side at 635 ppi with dark gaps, opened through the real plug-in, Frame > Find
// Frames > All frames (Ctrl+F). The frames are numbered from left to right whatever their
// content (a dark frame, one found only in part, frames of unequal height), every number is
// drawn, and the window keeps the file's name in its title. A flatbed scan of a slide holder
// saved with the scanner's maker note finds one frame per filled opening. Registered as the CTest
// "GuiEndToEndFilmStrip" on a display of its own; on any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvProcessByTheButton.h"

#include "qvPreviewOnScreen.h"

#include "Base/qvSingleton.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Dialog/qvFileDialog.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "../Files/qvTiffFixtures.h"
#include "../Scan/qvFrameFindingTestSupport.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Scan/qvFilmHolder.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using namespace NqvGuiDriver;

constexpr int kDpi = 635;
// 36 x 24 mm at 635 ppi.
constexpr int kFrameWidth = 900;
constexpr int kFrameHeight = 600;
constexpr int kGap = 90;

// One strip: each frame's picture as a function of its own pixel position, its height (frames
// of unequal height are centred across the strip).
struct SqvStripFrame
{
    int height;
    std::function<uint32_t(int x, int y, int channel)> sample;
};

bool writeStrip(const QString& path, const std::vector<SqvStripFrame>& frames)
{
    const int width = int(frames.size()) * (kFrameWidth + kGap) + kGap;
    const int height = kFrameHeight + 2 * kGap;
    NqvTiffFixtures::SqvFixture f;
    f.width = uint32_t(width);
    f.height = uint32_t(height);
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 32;
    f.sample = [frames](uint32_t x, uint32_t y, uint16_t channel) -> uint32_t {
        const int index = int(x) / (kFrameWidth + kGap);
        const int fx = int(x) - index * (kFrameWidth + kGap) - kGap;
        if (index < int(frames.size()) && fx >= 0 && fx < kFrameWidth) {
            const SqvStripFrame& frame = frames[size_t(index)];
            const int top = kGap + (kFrameHeight - frame.height) / 2;
            const int fy = int(y) - top;
            if (fy >= 0 && fy < frame.height) return frame.sample(fx, fy, channel);
        }
        // the film base between the frames and around the strip: nearly black
        return 1800u + 300u * channel;
    };
    f.extraTags = [](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(kDpi));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(kDpi));
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    };
    return NqvTiffFixtures::writeTiff(path, f);
}

// Four different pictures: a warm ramp, a sky over a field, a checker and, last, a dark one
// whose only bright part is its lower right corner, so that its outline is found in part.
uint32_t ramp(int x, int, int c) { return uint32_t(20000 + 40 * x - 3000 * c); }
uint32_t sky(int, int y, int c) { return y < kFrameHeight / 2 ? uint32_t(42000 + 6000 * c) : uint32_t(26000 - 5000 * c); }
uint32_t checker(int x, int y, int c) { return ((x / 60 + y / 60) % 2) ? uint32_t(52000 - 4000 * c) : uint32_t(24000); }
uint32_t dark(int x, int y, int c)
{
    return (x > kFrameWidth / 2 && y > kFrameHeight / 3) ? uint32_t(16000 + 1000 * c) : uint32_t(5200 + 200 * c);
}

class GuiEndToEndFilmStrip : public ScanRoadCheckpoint
{
protected:
    // Opens `path`, finds all frames and checks their numbering and the title.
    void findFramesOn(CqvMainFloater* floater, const QString& path, int expected, const char* screen);

    // The Scan button; the file the run wrote into `folder`, with no message box on the way.
    QString processByTheButton(CqvMainFloater* floater, const QString& folder);
    // The program's own start: opens the file list of the strip's frames through `use`.
    void startProgram(const std::function<void(CqvMainFloater*)>& use);

    CqvPreviewManager* mProgram = nullptr;
    CqvPreviewWidget* mPreview = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
};

void GuiEndToEndFilmStrip::findFramesOn(CqvMainFloater* floater, const QString& path, int expected, const char* screen)
{
    ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
    CqvPreviewArea& area = mProgram->getPreviewArea();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
            && area.getFrontFrame() && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
    }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const QString fileName = QFileInfo(path).fileName();

    QApplication::setActiveWindow(floater);
    QTest::keyClick(floater, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return int(area.getScanFrameCount()) == expected;
    }, 60000)) << QFileInfo(path).fileName().toStdString() << ": " << area.getScanFrameCount() << " frames";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    grabScreen(floater, screen);

    // Numbered from left to right: the list's order is the frames' order along the strip.
    std::vector<double> lefts;
    std::vector<int> numbers;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
        lefts.push_back(area.getScanFrame(int(i))->getAreaInches().boundingRect().left);
        numbers.push_back(area.frameNumber(i));
    }
    QStringList order;
    for (double left : lefts) order << QString::number(int(left * kDpi));
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()))
        << fileName.toStdString() << ": frames out of order, left edges " << order.join(' ').toStdString();
    // Every frame has its number, 1 ... n in list order.
    for (int i = 0; i < int(numbers.size()); ++i)
        EXPECT_EQ(numbers[size_t(i)], i + 1) << fileName.toStdString() << ", frame at " << lefts[size_t(i)];
    QWidget* main = mProgram->getPreviewUI()->getMainWidget();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->windowTitle().contains(fileName)) << "title: " << main->windowTitle().toStdString();
}
QString GuiEndToEndFilmStrip::processByTheButton(CqvMainFloater* floater, const QString& folder)
{
    return processByTheScanButton(floater, mProgram, folder);
}

void GuiEndToEndFilmStrip::startProgram(const std::function<void(CqvMainFloater*)>& use)
{
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const auto run = [&](CqvMainFloater* floater) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        mPreview = waitForDocumentPreview();
        ASSERT_NE(mPreview, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(mPreview->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        mQuit = mProgram->getPreviewUI()->ui().actionQuit;
        use(floater);
    };
    EXPECT_EQ(runProgramThrough(run, mQuit), 0);
}

// The size of a written TIFF in pixels.
QSize tiffSize(const QString& path)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff) return QSize();
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFClose(tiff);
    return QSize(int(width), int(height));
}

// The size a frame has on the screen, as the frame editor gives it: its area (a turned frame's
// own sides) at its output resolution.
QSize shownSize(const CqvScanFrame& frame)
{
    const CqvRectD box = frame.getAreaInches().rect();
    const double dpi = frame.getOutResDPI();
    return QSize(int(std::llround(box.width() * frame.getScale().width * dpi)),
        int(std::llround(box.height() * frame.getScale().height * dpi)));
}

std::string text(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
}

// A file of a frame's size. The found frames are turned by a fraction of a degree: the
// processing cuts them out of the turned picture in whole pixels, which may differ from the
// rounded size by one.
bool ofSize(const QSize& written, const QSize& shown)
{
    return !written.isEmpty() && std::abs(written.width() - shown.width()) <= 1
        && std::abs(written.height() - shown.height()) <= 1;
}
} // namespace

TEST_F(GuiEndToEndFilmStrip, framesAreNumberedAlongTheStripWhateverTheirContent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndFilmStrip runs it under xvfb-run";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const struct
    {
        const char* file;
        std::vector<SqvStripFrame> frames;
        const char* screen;
    } strips[] = {
        {"strip-dark-last.tif", {{kFrameHeight, ramp}, {kFrameHeight, sky}, {kFrameHeight, checker}, {kFrameHeight, dark}},
            "e2e-strip-dark-last.png"},
        {"strip-dark-first.tif", {{kFrameHeight, dark}, {kFrameHeight, checker}, {kFrameHeight, sky}, {kFrameHeight, ramp}},
            "e2e-strip-dark-first.png"},
        {"strip-unequal.tif", {{kFrameHeight - 120, ramp}, {kFrameHeight, sky}, {kFrameHeight - 60, checker}, {kFrameHeight - 180, ramp}},
            "e2e-strip-unequal.png"},
    };
    for (const auto& strip : strips) ASSERT_TRUE(writeStrip(QDir(pictures).filePath(QLatin1String(strip.file)), strip.frames));
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* previewWidget = waitForDocumentPreview();
        ASSERT_NE(previewWidget, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        mQuit = mProgram->getPreviewUI()->ui().actionQuit;
        for (const auto& strip : strips) {
            SCOPED_TRACE(strip.file);
            ASSERT_NO_FATAL_FAILURE(findFramesOn(floater, QDir(pictures).filePath(QLatin1String(strip.file)),
                int(strip.frames.size()), strip.screen));
        }
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
}

// Two pictures opened, then the strip with its dark frame last, its frames found: Process writes
// the dark frame at the size the window gives it, and the job manager, which shows every frame
// of the session readably, writes every one of them, the dark frame at that same size.
TEST_F(GuiEndToEndFilmStrip, theDarkFrameComesOutAtItsSizeOnBothRoads)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndFilmStrip runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString strip = QDir(pictures).filePath(QStringLiteral("strip.tif"));
    ASSERT_TRUE(writeStrip(strip, {{kFrameHeight, ramp}, {kFrameHeight, sky}, {kFrameHeight, checker}, {kFrameHeight, dark}}));
    NqvPreviewOnScreen::SqvSquarePicture small;
    small.width = 600;
    small.height = 300;
    small.left = 100;
    small.top = 60;
    small.side = 80;
    const QStringList earlier {NqvPreviewOnScreen::writeSquarePicture(QDir(pictures).filePath(QStringLiteral("first.tif")), small),
        NqvPreviewOnScreen::writeSquarePicture(QDir(pictures).filePath(QStringLiteral("second.tif")), small)};
    for (const QString& path : earlier) ASSERT_FALSE(path.isEmpty());

    startProgram([&](CqvMainFloater* floater) {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        for (const QString& path : earlier) {
            ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
                    && area.getFrontFrame();
            }, NqvTestEnv::kPatienceMs)) << path.toStdString();
            ASSERT_TRUE(NqvPreviewTest::settle(area));
        }
        ASSERT_NO_FATAL_FAILURE(findFramesOn(floater, strip, 4, "e2e-strip-sizes-found.png"));

        // The dark frame made the front frame by a click into it.
        const CqvRectD box = area.getScanFrame(3)->getAreaInches().boundingRect();
        const double stripWidth = (4.0 * (kFrameWidth + kGap) + kGap) / kDpi;
        const double stripHeight = (kFrameHeight + 2.0 * kGap) / kDpi;
        const QRect shown = mPreview->imageRect();
        const QPoint inside(shown.left() + int(shown.width() * (box.left + box.width() / 2) / stripWidth),
            shown.top() + int(shown.height() * (box.top + box.height() / 2) / stripHeight));
        QTest::mouseClick(mPreview, Qt::LeftButton, Qt::NoModifier, inside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.getFrontFrameIndex() == 3; }, NqvTestEnv::kPatienceMs))
            << "front frame " << area.getFrontFrameIndex() << " after a click at " << inside.x() << ", " << inside.y();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        const QSize onScreen = shownSize(*area.getFrontFrame());
        ASSERT_FALSE(onScreen.isEmpty());

        const QString processed = processByTheButton(floater, pictures);
        ASSERT_FALSE(processed.isEmpty());
        const QSize byProcess = tiffSize(processed);
        EXPECT_TRUE(ofSize(byProcess, onScreen))
            << "Process wrote " << text(byProcess) << " for a frame of " << text(onScreen) << " on the screen";

        // The job manager lists every frame of the session: the two pictures and the strip's
        // four, several of them readable at once on the screen.
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        QApplication::setActiveWindow(floater);
        QTest::keyClick(floater, Qt::Key_J, Qt::ControlModifier);
        QPushButton* run = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* button = qobject_cast<QPushButton*>(widget);
                    button && button->objectName() == QLatin1String("runPause_PBN") && button->isVisible())
                    run = button;
            return run != nullptr;
        }, NqvTestEnv::kPatienceMs)) << "Ctrl+J opened no job manager";
        CqvJobManagerUI* jobs = ui->getJobManagerUI();
        ASSERT_NE(jobs, nullptr);
        CqvNonDockableDockWidget* dock = jobs->getDock();
        ASSERT_NE(dock, nullptr);
        grabScreen(dock, "e2e-strip-sizes-jobs.png");
        CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        EXPECT_EQ(list.entryCount(), 6);
        const QRect available = dock->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(dock->frameGeometry())) << "the box reaches off the screen";
        const int rowsShown = jobs->widgets().graphics_view->viewport()->height() / CqvJobMgrGraphicsView::kRowHeight;
        EXPECT_GE(rowsShown, 3) << "the box shows " << rowsShown << " whole entries in "
                                << jobs->widgets().graphics_view->viewport()->height() << " pixels";

        // The run writes what the box lists: a file for every entry, into a folder of its own.
        const QString jobsFolder = QDir(pictures).filePath(QStringLiteral("jobs"));
        ASSERT_TRUE(QDir().mkpath(jobsFolder));
        answerModal<CqvFileDialog>([&jobsFolder](CqvFileDialog* dialog) {
            chooseFolder(dialog, jobsFolder);
            QPushButton* process = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Process") && button->isVisible()) process = button;
            ASSERT_NE(process, nullptr);
            QTest::mouseClick(process, Qt::LeftButton);
        });
        QTest::mouseClick(run, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            if (QDir(jobsFolder).entryList(QDir::Files).size() < list.entryCount() || !mProgram->getProcessManager()) return false;
            for (CqvProcess* process : mProgram->getProcessManager()->getProcesses())
                if (!process->isSavingDone()) return false;
            return ui->operationState().getProcessingState() == 0;
        }, 120000)) << QDir(jobsFolder).entryList(QDir::Files).join(' ').toStdString();
        grabScreen(dock, "e2e-strip-sizes-jobs-done.png");
        // The run left the frame on the screen as it was.
        EXPECT_EQ(text(shownSize(*area.getScanFrame(3))), text(onScreen)) << "the dark frame after the run";
        const QStringList written = QDir(jobsFolder).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(written.size(), list.entryCount()) << written.join(' ').toStdString();
        // The dark frame's file from the run: the one named as Process named it.
        const QString fromJobs = QDir(jobsFolder).filePath(QFileInfo(processed).fileName());
        ASSERT_TRUE(QFileInfo::exists(fromJobs)) << "written: " << written.join(' ').toStdString();
        // Both roads write the same frame alike.
        EXPECT_EQ(text(tiffSize(fromJobs)), text(byProcess)) << "the job manager wrote " << fromJobs.toStdString();
        // Every frame of the strip came out at its size in the window.
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
            const CqvScanFrame* frame = area.getScanFrame(int(i));
            const QString file = QDir(jobsFolder).filePath(frame->getName() + QStringLiteral(".tif"));
            EXPECT_TRUE(ofSize(tiffSize(file), shownSize(*frame)))
                << file.toStdString() << ": " << text(tiffSize(file)) << " for " << text(shownSize(*frame)) << " on the screen";
        }

        // With an entry selected, the run's dialog offers to write the selection only; ticked,
        // the run writes that one entry.
        CqvJobMgrGraphicsView* view = jobs->widgets().graphics_view;
        const QModelIndex second = view->model()->index(3, 0);
        view->scrollTo(second);
        ASSERT_TRUE(QTest::qWaitFor([&] { return entryInView(view, second); }, NqvTestEnv::kPatienceMs));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(second).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.selectedEntryCount() == 1 && list.entryAt(3)->isSelected(); },
            NqvTestEnv::kPatienceMs)) << list.selectedEntryCount() << " entries selected";
        const QString selectedFolder = QDir(pictures).filePath(QStringLiteral("selected"));
        ASSERT_TRUE(QDir().mkpath(selectedFolder));
        answerModal<CqvFileDialog>([&selectedFolder](CqvFileDialog* dialog) {
            EXPECT_TRUE(dialog->isOnlySelectedOffered());
            auto* onlySelected = dialog->findChild<QCheckBox*>(QStringLiteral("selection_CBX"));
            ASSERT_NE(onlySelected, nullptr);
            if (!onlySelected->isChecked()) QTest::mouseClick(onlySelected, Qt::LeftButton, Qt::NoModifier, QPoint(8, onlySelected->height() / 2));
            EXPECT_TRUE(dialog->isOnlySelectedChecked());
            chooseFolder(dialog, selectedFolder);
            QPushButton* process = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Process") && button->isVisible()) process = button;
            ASSERT_NE(process, nullptr);
            QTest::mouseClick(process, Qt::LeftButton);
        });
        QTest::mouseClick(run, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            if (QDir(selectedFolder).entryList(QDir::Files).isEmpty() || !mProgram->getProcessManager()) return false;
            for (CqvProcess* process : mProgram->getProcessManager()->getProcesses())
                if (!process->isSavingDone()) return false;
            return ui->operationState().getProcessingState() == 0;
        }, 120000)) << "the run over the selection wrote nothing";
        EXPECT_EQ(QDir(selectedFolder).entryList(QDir::Files), QStringList {QStringLiteral("strip 2.tif")});
    });
}

// A flatbed scan of a slide holder (the model's holder of twelve square openings), saved by the
// program with its maker note, which names the scanner, opened through the real plug-in: Frame >
// Find Frames > the 35 mm slide holder places one frame on the picture of each filled opening,
// in the order of the openings, and none on the two empty ones.
TEST_F(GuiEndToEndFilmStrip, theSlideHolderSearchFindsTheSlidesInTheirOpenings)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndFilmStrip runs it under xvfb-run";
    if (!inFreshProcess()) return;
    constexpr int scannerId = 524988;
    constexpr double dpi = 200.0, s = dpi / 25.4;
    CqvFilmHolder holder(scannerId, false, 0, 0);
    holder.setHolderType(0);
    const CqvFrameRectList positions = holder.frames();
    ASSERT_EQ(positions.size(), 12);
    const QVector<int> empty {3, 7};
    QImage sheet = NqvFrameFindingTest::greySheet(int(170 * s), int(260 * s), 20);
    QVector<QRectF> pictures;
    {
        QPainter p(&sheet);
        for (int i = 0; i < positions.size(); ++i) {
            const QRectF opening(positions[i].left, positions[i].top, positions[i].right - positions[i].left,
                positions[i].bottom - positions[i].top);
            if (empty.contains(i)) {
                p.fillRect(QRectF(opening.topLeft() * s, opening.size() * s), Qt::white);
                continue;
            }
            const QSizeF size = i % 2 == 0 ? QSizeF(35, 23) : QSizeF(23, 35);
            pictures << QRectF(opening.center() - QPointF(size.width() / 2, size.height() / 2), size);
            const QRectF r(pictures.last().topLeft() * s, pictures.last().size() * s);
            p.fillRect(r, QColor(170, 170, 170));
            p.fillRect(QRectF(r.left() + r.width() / 3, r.top() + r.height() / 3, r.width() / 4, r.height() / 5),
                QColor(120, 120, 120));
        }
    }
    std::unique_ptr<CqvBitmapBase> bitmap = NqvFrameFindingTest::bitmapOf(sheet, dpi);
    CqvExif exif;
    exif.setQVMakerNotValueByTag(49154, 0, int32_t(scannerId >> 16));
    exif.setQVMakerNotValueByTag(49161, 0, int32_t(scannerId & 0xFFFF));
    bitmap->setExif(exif);
    const QString pictureFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictureFolder));
    const QString path = QDir(pictureFolder).filePath(QStringLiteral("slide-holder.tif"));
    ASSERT_TRUE(CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, *bitmap, 21));

    startProgram([&](CqvMainFloater* floater) {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
                && area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        QApplication::setActiveWindow(floater);
        ui->ui().actionFindFramesSlideHolder->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return int(area.getScanFrameCount()) == pictures.size(); }, 60000))
            << area.getScanFrameCount() << " frames";
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        grabScreen(floater, "e2e-slide-holder-found.png");
        // the program's holder is the model's, from the file's maker note
        ASSERT_NE(ui->frameFinding().getFilmHolder(), nullptr);
        EXPECT_EQ(ui->frameFinding().getFilmHolder()->scannerId(), scannerId);
        EXPECT_TRUE(ui->frameFinding().getFilmHolder()->isHolderBased());
        EXPECT_TRUE(mLog.text().contains(QStringLiteral("Frame finding: holder kind 1, holder-based search")));
        for (int i = 0; i < pictures.size(); ++i) {
            const CqvRectD r = area.getScanFrame(i)->getAreaInches().boundingRect();
            const QRectF& d = pictures[i];
            EXPECT_NEAR(r.left * 25.4, d.left(), 1.0) << "frame " << i;
            EXPECT_NEAR(r.top * 25.4, d.top(), 1.0) << "frame " << i;
            EXPECT_NEAR(r.right * 25.4, d.right(), 1.0) << "frame " << i;
            EXPECT_NEAR(r.bottom * 25.4, d.bottom(), 1.0) << "frame " << i;
        }
    });
}
