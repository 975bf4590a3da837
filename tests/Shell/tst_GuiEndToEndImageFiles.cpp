// The road every user of image files takes, in the program itself on a real X display (Xvfb):
// its own start-up and welcome window, the real raw-file plug-in loaded by file name as the
// program loads it, photo-sized files in ~/Pictures written here, and only the widgets a user
// clicks and the keys a user presses. Open a landscape picture with a square: the densitometer
// reads the file's numbers of the square and the field under the mouse, turned clockwise and
// back the preview shows the square square and the frame's outline along the picture's edges,
// and a rubber band zooms into it while the navigator shows the whole picture, its square once.
// An untagged JPEG shows its own numbers. Open a 16-bit TIFF at 240 ppi, its frame covers the
// picture and the navigator shows it instead of the zoomed picture before, a Ctrl+drag zooms
// in and the zoomed view keeps its centre while the window shrinks and the history strip opens
// and closes, the gradation panel's curve changes the preview, the sharpening and colour-correction panels open, in the 1:1 preview a clone stroke paints and Ctrl+Z takes it back, Process
// writes the picture to the default folder at its size and resolution and leaves every command
// of the window enabled; a file at 37.8 px/cm comes out at 96 ppi; an orange-masked negative in
// Negative mode becomes a positive, the densitometer reads that positive before and after the
// frame's processing and Ctrl+I reports its negative mode; the negative's curve dragged by hand in
// the Tonaquist panel is taken back by Ctrl+Z and saved as a film profile of the user's own, and its
// Exposure brightens the preview and the file; a framed negative's film base comes out black in
// the preview, in the file and from the colour server itself with the preset the frame exported;
// unedited files run through the job manager come out as they went in; a double-click in
// the light table opens a picture to the same file and the navigator follows; PL opens the print
// layout with the front frame; the session logs no error and Qt no warning. Screens go to
// build/screens/e2e-files-*.png. Registered as the CTest "GuiEndToEndImageFiles" under xvfb-run;
// on any other platform it is skipped.
#include "../Preview/qvPhotoFiles.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvExportPresetByTheMenu.h"
#include "qvGuiDriver.h"
#include "qvProcessByTheButton.h"
#include "qvPreviewOnScreen.h"

#include "../Paginor/qvPaginorFixtures.h"

#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Tools/qvFullscreenMode.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvDockWidget.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUIPrint.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Scan/qvHistoryWidget.h"
#include "Scan/qvScanFrameFilters.h"
#include "Window/qvDocumentWindow.h"
#include "Dialog/qvFileDialog.h"
#include "Window/qvPreviewUI_actions.h"
#include "Preview/Tools/qvInfoDialog.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Filters/qvColorHueSatUI.h"
#include "Filters/qvGradCurveUI.h"
#include "Filters/qvDialogTonaquistProfileDelete.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonqCurveUI.h"
#include "Render/qvHistogramUI.h"
#include "Base/qvSystem.h"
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
#include "Widgets/qvResolutionSld.h"

#include "../Kelvara/qvKelvaraFixtures.h"
#include "Colour/qvEngineList.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvImageFileList.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "qvCameraDng.h"
#include "qvCappedProcess.h"
#include "qvChainRun.h"
#include "qvModelFilm.h"
#include "qvModelNegative.h"
#include "qvTestEnv.h"
#include <QtCore/QStandardPaths>
#include <QtCore/QElapsedTimer>
#include <QtCore/QtEndian>
#include <QtGui/QColorSpace>
#include <QtWidgets/QDialogButtonBox>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFileSystemModel>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <array>
#include <map>
#include <cstdio>
#include <iostream>
#include <random>

#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <cmath>

namespace {

// The dust walks' picture: 3000 x 2000 pixels at 300 ppi, 16-bit RGB, a soft grey ramp with a
// speck of 3 x 3 white pixels every kSpeckPitch pixels.
constexpr int kSpeckPitch = 40;

bool writeSpeckledTiff(const QString& path)
{
    const auto isSpeck = [](uint32_t x, uint32_t y) {
        return x % kSpeckPitch >= 20 && x % kSpeckPitch < 23 && y % kSpeckPitch >= 20 && y % kSpeckPitch < 23;
    };
    NqvTiffFixtures::SqvFixture f;
    f.width = 3000;
    f.height = 2000;
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 16;
    f.sample = [isSpeck](uint32_t x, uint32_t y, uint16_t) {
        return isSpeck(x, y) ? 65535u : uint32_t(22000 + 8 * x + 4 * y);
    };
    f.extraTags = [](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    };
    return NqvTiffFixtures::writeTiff(path, f);
}

// The model colour negative of a warm scene with six grey steps (qvModelNegative.h), four
// times its size, as a film scanner's 16-bit TIFF holds it.
constexpr int kNegativeScale = 4;
bool writeModelNegativeTiff(const QString& path)
{
    using namespace NqvModelNegative;
    NqvTiffFixtures::SqvFixture f;
    f.width = uint32_t(kWidth * kNegativeScale);
    f.height = uint32_t(kHeight * kNegativeScale);
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 16;
    f.sample = [](uint32_t x, uint32_t y, uint16_t c) {
        const double t = transmission(sceneValue(int(x) / kNegativeScale, int(y) / kNegativeScale, c), c);
        return uint32_t(std::lround(t * 65535.0));
    };
    f.extraTags = [](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    };
    return NqvTiffFixtures::writeTiff(path, f);
}

// The channel means of the grey steps of a saved positive of the model negative, in 8-bit
// levels, the steps found at their place relative to the picture's size.
std::array<std::array<double, 3>, NqvModelNegative::kSteps> greyStepsOfFile(const QString& path)
{
    using namespace NqvModelNegative;
    std::array<std::array<double, 3>, kSteps> levels {};
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    EXPECT_TRUE(loaded) << path.toStdString();
    if (!loaded) return levels;
    const double sx = double(loaded->getWidth()) / kWidth, sy = double(loaded->getHeight()) / kHeight;
    for (int step = 0; step < kSteps; ++step) {
        int count = 0;
        for (int y = int((kStepsTop + 4) * sy); y < int((kHeight - 4) * sy); ++y)
            for (int x = int(stepFirstColumn(step) * sx); x < int(stepEndColumn(step) * sx); ++x, ++count) {
                CqvPixelT<unsigned short, 3, 65535> p;
                loaded->getPixel(CqvPointT<int>(x, y), p);
                for (int c = 0; c < 3; ++c) levels[size_t(step)][size_t(c)] += p[c] / 257.0;
            }
        for (double& v : levels[size_t(step)]) v /= std::max(count, 1);
    }
    return levels;
}

// The TIFF that claims 60000 x 60000 pixels of 16-bit RGB over one short strip of 64 x 64.
bool writeClaimingTiff(const QString& path)
{
    NqvTiffFixtures::SqvFixture f;
    f.width = 64;
    f.height = 64;
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 64;
    f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return (x * 900 + y * 700 + s * 9000) % 65536; };
    if (!NqvTiffFixtures::writeTiff(path, f)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    // The tags hold shorts or longs, as libtiff chose for their values.
    for (uint16_t tag : {uint16_t(TIFFTAG_IMAGEWIDTH), uint16_t(TIFFTAG_IMAGELENGTH), uint16_t(TIFFTAG_ROWSPERSTRIP)}) {
        const NqvTiffFixtures::SqvEntryPlace place = NqvTiffFixtures::findEntry(bytes, tag);
        const QByteArray value = NqvTiffFixtures::be32(60000);
        if (!NqvTiffFixtures::patchValue(bytes, tag, place.type == 3 ? value.mid(2) : value)) return false;
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// A grey TIFF of 32-bit unsigned integer samples, 640 x 400, a ramp over the whole range.
bool writeIntegerGreyTiff(const QString& path)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff) return false;
    const uint32_t width = 640, height = 400;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    std::vector<uint32_t> row(width);
    bool ok = true;
    for (uint32_t y = 0; y < height && ok; ++y) {
        for (uint32_t x = 0; x < width; ++x) row[x] = uint32_t(uint64_t(x + y) * 0xFFFFFFFFull / (width + height));
        ok = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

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
    // The densitometer under the mouse over the square picture's square and its field.
    void readTheDensitometer(CqvMainFloater* floater, CqvPreviewWidget* preview);
    // The square picture turned clockwise and back: upright at its own aspect, framed whole.
    void turnThePreview(CqvMainFloater* floater, CqvPreviewWidget* preview);
    // Zoomed into the square picture by a rubber band: the navigator shows it with the frames.
    void zoomIntoThePreview(CqvMainFloater* floater, CqvPreviewWidget* preview);
    // A picture opened after another: the preview's outline and the navigator are its own.
    void expectTheNewPicture(
        QWidget* window, CqvPreviewWidget* preview, double aspect, const char* screenName);
    void zoomedViewKeepsItsCentre(CqvMainFloater* floater);

    // Open, and the wait until the window has the file's frame.
    void openByTheDialog(CqvMainFloater* floater, const QString& path)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mProgram->getSourcePath() == QStringLiteral("file:") + path; }, NqvTestEnv::kPatienceMs))
            << mProgram->getSourcePath().toStdString();
        // The file's prescan starts as it opens; its end gives the window the file's frame.
        CqvPreviewArea& area = mProgram->getPreviewArea();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mProgram->getPrescan() && area.getFrontFrame()
                && mProgram->getPreviewUI()->getFrontFrame() == area.getFrontFrame();
        }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    }

    // The model colour negative written under `name` in the pictures folder, opened by the file
    // dialog and switched to negative film with Ctrl+3.
    void openAModelNegativeAsANegative(
        CqvMainFloater* floater, const QString& name, CqvPreviewArea*& area, QString& pictures, QString& path)
    {
        area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        path = QDir(pictures).filePath(name);
        ASSERT_TRUE(writeModelNegativeTiff(path));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
        QApplication::setActiveWindow(floater);
        EXPECT_TRUE(QTest::qWaitForWindowActive(floater));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_3, Qt::ControlModifier);
        ASSERT_EQ(area->getFrontFrame()->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    }

    // The negative at `path` opened by the file dialog and switched to negative film with
    // Ctrl+3: the Tonaquist panel comes, its automatic analysis on.
    void openAsANegativeWithItsPanel(CqvMainFloater* floater, CqvPreviewArea* area, const QString& path, CqvDockWidget*& dock)
    {
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
        QApplication::setActiveWindow(floater);
        EXPECT_TRUE(QTest::qWaitForWindowActive(floater));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_3, Qt::ControlModifier);
        ASSERT_EQ(area->getFrontFrame()->getFilmType(), CqvScanFrameInfo::kFilmNegative);
        dock = waitForPanel(*area, QStringLiteral("qvTonaquist"), 0);
        ASSERT_NE(dock, nullptr) << "Negative mode showed no Tonaquist panel";
        auto* autoBox = dock->findChild<QCheckBox*>(QStringLiteral("tonq_expert_auto_CBX"));
        ASSERT_TRUE(autoBox);
        EXPECT_TRUE(autoBox->isChecked()) << "the film base is measured as the panel comes";
    }

    // The Scan button; the file the run wrote into `folder`, with no message box on the way.
    QString processByTheButton(CqvMainFloater* floater, const QString& folder)
    {
        return processByTheScanButton(floater, mProgram, folder);
    }

    // Red along the middle row of the preview, right end less left end: the source's red
    // rises to the right, its negative falls.
    int previewRedRise() const
    {
        const QImage shown = mProgram->getPreviewArea().display().getMonitorImageCopy();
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
    // The preview as the monitor shows it, channel means on a grid in 8-bit levels.
    std::array<double, 3> monitorMeans() const
    {
        const QImage shown = mProgram->getPreviewArea().display().getMonitorImageCopy();
        std::array<double, 3> sum {0.0, 0.0, 0.0};
        EXPECT_FALSE(shown.isNull());
        if (shown.isNull()) return sum;
        const int step = std::max(1, std::min(shown.width(), shown.height()) / 100);
        int count = 0;
        for (int y = step / 2; y < shown.height(); y += step)
            for (int x = step / 2; x < shown.width(); x += step) {
                const QRgb p = shown.pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++count;
            }
        for (double& v : sum) v /= std::max(count, 1);
        return sum;
    }
    // A picture without a profile is sRGB: on the sRGB monitor of the X server (it names no
    // profile of its own) the preview shows the file's own numbers.
    void expectPreviewIsTheFile(const QString& path)
    {
        ASSERT_FALSE(CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + path).getProfile().isMemoryProfile())
            << path.toStdString() << " brings a profile";
        const std::array<double, 3> shown = monitorMeans();
        const std::array<double, 3> file = fileMeans(path);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(shown[size_t(c)], file[size_t(c)], 1.5) << QFileInfo(path).fileName().toStdString() << " on the monitor, channel " << c;
    }
    static QString profileDescriptionOf(const QString& path)
    {
        return CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + path).getProfile().getDescription();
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

    // A wheel turn over the front frame's resolution slider in the scrolled column of tool
    // panels, from the window system as a real wheel turns: the column scrolls and the
    // resolution stays, the slider not having the focus.
    void wheelOverTheResolutionSlider(CqvMainFloater* floater)
    {
        auto* column = floater->findChild<QScrollArea*>(QStringLiteral("main_dockwidget_SRA"));
        ASSERT_NE(column, nullptr);
        CqvResolutionSld* slider = nullptr;
        for (CqvResolutionSld* s : column->findChildren<CqvResolutionSld*>())
            if (s->isVisible() && s->isEnabled() && !slider) slider = s;
        ASSERT_NE(slider, nullptr) << "no resolution slider in the tool column";
        column->ensureWidgetVisible(slider);
        QApplication::processEvents();
        QScrollBar* bar = column->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the tool column does not scroll";
        if (slider->hasFocus()) floater->setFocus();
        CqvScanFrame* front = mProgram->getPreviewArea().getFrontFrame();
        const double resolution = front->getOutResDPI();
        const int position = slider->value();
        const int scrolled = bar->value();
        // Down the column while it can go down, else up.
        const int delta = scrolled < bar->maximum() ? -120 : 120;
        QWindow* window = floater->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = slider->mapTo(floater, slider->rect().center());
        QWindowSystemInterface::handleWheelEvent(window, at, floater->mapToGlobal(at), QPoint(), QPoint(0, delta));
        QWindowSystemInterface::flushWindowSystemEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() != scrolled; }, NqvTestEnv::kPatienceMs))
            << "the tool column did not scroll";
        EXPECT_EQ(slider->value(), position) << "the slider took the wheel";
        EXPECT_DOUBLE_EQ(front->getOutResDPI(), resolution) << "the wheel changed the resolution";
    }
    // The clone tool in the 1:1 preview of the open picture: Alt and a click pick the source, a
    // stroke paints it over the picture, Ctrl+Z takes the stroke back.
    void cloneAStrokeAndTakeItBack(CqvMainFloater* floater);

    // The light table's splitter in the window or beside it; null before it was first opened.
    static CqvZRXSplitter* lightTableSplitter(CqvMainFloater* floater)
    {
        auto* splitter = floater->window()->findChild<CqvZRXSplitter*>();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!splitter) splitter = widget->findChild<CqvZRXSplitter*>();
        return splitter;
    }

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

    // QLRx opened on the front frame in Mark mode for bright defects only, at a sensitivity
    // that finds the dust walks' specks; its dock in `dock`.
    void markBrightDefects(CqvMainFloater* floater, CqvDockWidget*& dock)
    {
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, mProgram->getPreviewUI()->ui().actionFilterQLR));
        dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvQLR_1"), 0);
        ASSERT_NE(dock, nullptr) << "QLRx opened no panel";
        auto* mode = dock->findChild<QComboBox*>(QStringLiteral("qlr_cormode_CBB"));
        auto* dark = dock->findChild<QCheckBox*>(QStringLiteral("qlr_darkDefects_CBX"));
        auto* bright = dock->findChild<QCheckBox*>(QStringLiteral("qlr_brightDefects_CBX"));
        ASSERT_TRUE(mode && dark && bright);
        // Mark: the first entry, chosen by the keys (through Correct, so the choice is made).
        mode->setFocus();
        if (mode->currentIndex() == 0) QTest::keyClick(mode, Qt::Key_Down);
        QTest::keyClick(mode, Qt::Key_Up);
        ASSERT_EQ(mode->currentIndex(), 0);
        if (!bright->isChecked()) QTest::mouseClick(bright, Qt::LeftButton);
        if (dark->isChecked()) QTest::mouseClick(dark, Qt::LeftButton);
        EXPECT_TRUE(bright->isChecked() && !dark->isChecked());
        // The sensitivity raised from its lowest, where small specks on a ramp pass as picture.
        ASSERT_NO_FATAL_FAILURE(typeInto(dock->findChild<QLineEdit*>(QStringLiteral("qlr_detection_LED")), QStringLiteral("10")));
    }
    // The pixels of the preview on the monitor in the marker colour of the options.
    int markerPixels() const
    {
        const QRgb marker = QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor()) & RGB_MASK;
        const QImage shown = mProgram->getPreviewArea().display().getMonitorImageCopy();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & RGB_MASK) == marker) ++count;
        return count;
    }

    // The program as a walk finds it: its window shown, its preview manager, Quit remembered.
    CqvPreviewArea* findTheProgram(CqvMainFloater* floater)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* previewWidget = waitForDocumentPreview();
        EXPECT_NE(previewWidget, nullptr);
        if (!previewWidget) return nullptr;
        CqvPreviewArea* area = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea());
        mProgram = area->getPreviewManager();
        EXPECT_NE(mProgram, nullptr);
        if (!mProgram) return nullptr;
        mQuit = mProgram->getPreviewUI()->ui().actionQuit;
        return area;
    }
    // The program's own run through `use`, with the shipped data and every Qt warning noted;
    // its exit code.
    int runTheWalk(const std::function<void(CqvMainFloater*)>& use)
    {
        qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        gPreviousHandler = qInstallMessageHandler(recordQtWarning);
        const int exitCode = runProgramThrough(use, mQuit);
        qInstallMessageHandler(gPreviousHandler);
        return exitCode;
    }

#ifdef QV_KELVARA_PROGRAM
    // The colour server itself, started as the program starts it, with a folder that takes the
    // preset (working space at the folder's default, out in the standard profile `output`, 16-bit
    // TIFF): its file of the negative, which names that profile by `description`; null when it
    // wrote none.
    static std::unique_ptr<CqvBitmapBase> colourServerResult(
        const QString& negativePath, const QString& presetName, const char* output, const QString& description)
    {
        QTemporaryDir root;
        EXPECT_TRUE(root.isValid());
        for (const char* sub : {"in", "out", "err", "arc"}) QDir(root.path()).mkpath(sub);
        QDir(root.path()).mkdir("run");
        QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        NqvSystem::setColourServerProgram(true);
        SqvHotFolderGeneralAttributes general;
        general.name = "Negatives";
        general.sourceFolder = root.filePath("in");
        general.destinationFolder = root.filePath("out");
        general.errorFolder = root.filePath("err");
        general.archiveFolder = root.filePath("arc");
        general.presetName = presetName;
        SqvHotFolderExportAttributes out;
        out.fileType = 21;
        out.bitDepth = 16;
        SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
        cms.outputProfile = CqvEngineList::instance().getStandardProfile(output).getFilePath();
        {
            CqvHotFolder definition;
            definition.applyReadDefinition(general, cms, out, false);
            EXPECT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
        }
        CqvHotFolderOptions::instance().setActiveHotFolderList({"Negatives"});
        QProcess kelvara;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        kelvara.setProcessEnvironment(environment);
        kelvara.setProcessChannelMode(QProcess::MergedChannels);
        kelvara.start(QStringLiteral(QV_KELVARA_PROGRAM), QStringList());
        EXPECT_TRUE(kelvara.waitForStarted(NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(QFile::copy(negativePath, root.filePath("negative.tif")));
        EXPECT_TRUE(QFile::rename(root.filePath("negative.tif"), root.filePath("in/negative.tif")));
        const bool filed = ::waitUntil(
            [&] { return QFileInfo::exists(root.filePath("arc/negative.tif")) && !QFileInfo::exists(root.filePath("in/negative.tif")); },
            120000);
        QString said;
        shutDownColourServer(kelvara, root, &said);
        EXPECT_TRUE(filed) << said.toStdString();
        const QString result = root.filePath("out/negative.tif");
        EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%[icc:description]", result}).trimmed(), description);
        std::unique_ptr<CqvBitmapBase> written(CqvImageFileList::instance().loadBitmap("file:" + result));
        EXPECT_TRUE(written) << "filed, but no result: " << said.toStdString();
        return written;
    }
#endif

    // The program's own preview manager, which its run owns.
    CqvPreviewManager* mProgram = nullptr;
    QPointer<QAction> mQuit;
    CqvLogCapture mLog;
};

void GuiEndToEndImageFiles::readTheDensitometer(CqvMainFloater* floater, CqvPreviewWidget* preview)
{
    using namespace NqvPreviewOnScreen;
    CqvDockWidget* dock = openDensitometer(floater);
    ASSERT_NE(dock, nullptr);
    QWidget* panel = dock->widget();
    // Point: Mouse and mode RGB, as a fresh panel has them.
    auto* point = panel->findChild<QComboBox*>(QStringLiteral("densi_value_point_expert_CBB"));
    auto* mode = panel->findChild<QComboBox*>(QStringLiteral("densi_value_colsys_expert_CBB"));
    ASSERT_TRUE(point && mode);
    EXPECT_EQ(point->currentText(), QStringLiteral("Mouse"));
    EXPECT_EQ(mode->currentText(), QStringLiteral("RGB"));
    ASSERT_TRUE(NqvPreviewTest::settle(mProgram->getPreviewArea()));
    const SqvPreviewOnScreen shown = measurePreview(preview);
    ASSERT_FALSE(shown.square.isNull()) << shown.describe().toStdString();
    const QPoint origin = shown.picture.topLeft();
    // The square is dark and blue-grey, the field light and warm: the panel shows the file's
    // numbers of the pixel under the pointer, before and after the (unedited) frame's processing.
    const struct
    {
        QPoint at;
        bool rising;
        const int* file;
        const char* place;
    } places[] = {{origin + shown.square.center(), true, kSquare, "the square"},
        {origin + QPoint(shown.picture.width() * 3 / 4, shown.picture.height() * 3 / 4), false, kField,
            "the field"}};
    for (const auto& place : places) {
        hover(preview, place.at);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return ordered(densitometerColumn(panel, 1), place.rising)
                    && ordered(densitometerColumn(panel, 2), place.rising);
            },
            NqvTestEnv::kPatienceMs))
            << "over " << place.place << ": before \"" << densitometerColumn(panel, 1).join(' ').toStdString()
            << "\", after \"" << densitometerColumn(panel, 2).join(' ').toStdString() << '"';
        // The frame is unedited: before and after its processing the pixel is the file's.
        for (int column = 1; column <= 2; ++column) {
            const std::vector<double> values = densitometerNumbers(panel, column);
            ASSERT_EQ(values.size(), 3u) << place.place << ", column " << column;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(values[size_t(c)], place.file[c], 2.0)
                    << place.place << ", column " << column << ", channel " << c;
        }
    }
    grabScreen(floater, "e2e-files-1b-densitometer.png");
}

void GuiEndToEndImageFiles::turnThePreview(CqvMainFloater* floater, CqvPreviewWidget* preview)
{
    using namespace NqvPreviewOnScreen;
    const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
    CqvPreviewArea& area = mProgram->getPreviewArea();
    // Upright at the picture's own aspect: the square is square, the outline runs along its edges.
    SqvPreviewOnScreen shown;
    const auto showsAt = [&](double aspect) {
        return QTest::qWaitFor(
            [&] {
                NqvPreviewTest::settle(area, 2000);
                shown = measurePreview(preview);
                return std::abs(aspectOf(shown.picture) - aspect) < 0.03 * aspect && !shown.square.isNull()
                    && std::abs(aspectOf(shown.square) - 1.0) < 0.08 && outlineFramesThePicture(shown);
            },
            NqvTestEnv::kPatienceMs);
    };
    EXPECT_TRUE(showsAt(2.0)) << "as opened: " << shown.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(chooseOrientation(floater, actions.actionPrescanRotateCW));
    const bool turned = showsAt(0.5);
    grabScreen(floater, "e2e-files-1c-turned.png");
    EXPECT_TRUE(turned) << "turned clockwise: " << shown.describe().toStdString();
    // Clockwise: the square of the upper left quarter comes to the upper right one.
    EXPECT_GT(shown.square.center().x(), shown.picture.width() / 2) << shown.describe().toStdString();
    EXPECT_LT(shown.square.center().y(), shown.picture.height() / 2) << shown.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(chooseOrientation(floater, actions.actionPrescanRotateCCW));
    EXPECT_TRUE(showsAt(2.0)) << "turned back: " << shown.describe().toStdString();
}

void GuiEndToEndImageFiles::zoomIntoThePreview(CqvMainFloater* floater, CqvPreviewWidget* preview)
{
    using namespace NqvPreviewOnScreen;
    CqvPreviewArea& area = mProgram->getPreviewArea();
    ASSERT_NE(openDock(floater, floater->getNavigatorDock()), nullptr);
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const QRect picture = preview->imageRect();
    dragZoomRectangle(preview, picture.topLeft() + QPoint(picture.width() / 10, picture.height() / 10),
        picture.topLeft() + QPoint(picture.width() / 2, picture.height() * 6 / 10));
    CqvNavigator* navigator = area.getNavigator();
    ASSERT_NE(navigator, nullptr);
    // The navigator goes on showing the whole picture, its square once at its own place: the
    // cool pixels of the navigator's image make one square about the size and place of the file's.
    const SqvSquarePicture file;
    QRect cool;
    int coolCount = 0;
    QSize size;
    const auto showsTheSquareOnce = [&] {
        const QImage image = navigator->image().toImage();
        size = image.size();
        cool = QRect();
        coolCount = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) <= qRed(p) + 40) continue;
                cool |= QRect(x, y, 1, 1);
                ++coolCount;
            }
        if (size.isEmpty() || cool.isEmpty()) return false;
        const double side = double(file.side) / file.width * size.width();
        const QPointF centre((file.left + file.side / 2.0) / file.width * size.width(),
            (file.top + file.side / 2.0) / file.height * size.height());
        return std::abs(cool.width() - side) < 0.2 * side && std::abs(cool.height() - side) < 0.2 * side
            && coolCount > 0.7 * side * side && std::abs(cool.center().x() - centre.x()) < 0.05 * size.width()
            && std::abs(cool.center().y() - centre.y()) < 0.05 * size.height();
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            NqvPreviewTest::settle(area, 2000);
            return area.zoom().isZoomed(0.0) && navigator->isFrameMode() && showsTheSquareOnce();
        },
        NqvTestEnv::kPatienceMs))
        << "zoomed " << area.zoom().isZoomed(0.0) << ", navigator with the frames "
        << navigator->isFrameMode() << "; in its " << size.width() << " x " << size.height() << " image "
        << coolCount << " square pixels within " << cool.x() << ", " << cool.y() << " " << cool.width()
        << " x " << cool.height();
    grabScreen(floater, "e2e-files-1d-zoomed.png");
}

void GuiEndToEndImageFiles::expectTheNewPicture(
    QWidget* window, CqvPreviewWidget* preview, double aspect, const char* screenName)
{
    using namespace NqvPreviewOnScreen;
    CqvPreviewArea& area = mProgram->getPreviewArea();
    CqvNavigator* navigator = area.getNavigator();
    ASSERT_NE(navigator, nullptr);
    SqvPreviewOnScreen shown;
    const bool framed = QTest::qWaitFor(
        [&] {
            NqvPreviewTest::settle(area, 2000);
            shown = measurePreview(preview);
            return std::abs(aspectOf(shown.picture) - aspect) < 0.03 * aspect
                && outlineFramesThePicture(shown);
        },
        NqvTestEnv::kPatienceMs);
    EXPECT_TRUE(framed) << "the frame outline over the picture: " << shown.describe().toStdString();
    // The navigator shows the new picture: its shape, and its red rising to the right.
    QSize size;
    int rise = 0;
    const bool navigated = QTest::qWaitFor(
        [&] {
            size = navigator->image().size();
            rise = navigatorRedRise(navigator);
            return !size.isEmpty() && std::abs(double(size.width()) / size.height() - aspect) < 0.03 * aspect
                && rise > 40;
        },
        NqvTestEnv::kPatienceMs);
    grabScreen(window, screenName);
    EXPECT_TRUE(navigated) << "the navigator shows " << size.width() << " x " << size.height()
                           << " with a red rise of " << rise;
}

// A Ctrl+drag zooms into the upper left of the picture; the window made smaller and the
// history strip slid open and closed keep that place in the middle of the view; zoom out
// brings the whole picture back.
void GuiEndToEndImageFiles::zoomedViewKeepsItsCentre(CqvMainFloater* floater)
{
    CqvPreviewArea& area = mProgram->getPreviewArea();
    CqvPreviewUI* ui = mProgram->getPreviewUI();
    CqvPreviewWidget* widget = waitForDocumentPreview();
    ASSERT_NE(widget, nullptr);
    const auto centre = [&area] {
        const CqvRectD v = area.zoom().getVisibleAreaInches();
        return QPointF((v.left + v.right) / 2.0, (v.top + v.bottom) / 2.0);
    };
    const QRect image = widget->imageRect();
    const QPoint from = image.topLeft() + QPoint(image.width() / 5, image.height() / 5);
    const QPoint to = image.topLeft() + QPoint(image.width() * 9 / 20, image.height() * 9 / 20);
    QTest::mousePress(widget, Qt::LeftButton, Qt::ControlModifier, from);
    for (int i = 1; i <= 8; ++i) {
        const QPoint p = from + (to - from) * i / 8;
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(widget, &move);
        QTest::qWait(20);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::ControlModifier, to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.zoom().isZoomed(0.0); }, NqvTestEnv::kPatienceMs))
        << "the Ctrl+drag did not zoom";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    const QPointF zoomedCentre = centre();
    const CqvRectD whole = area.zoom().getAreaInches();
    EXPECT_LT(zoomedCentre.x(), whole.left + whole.width() / 2.0) << "the view is off the picture's middle";

    const QSize size = floater->size();
    floater->resize(size.width() - 240, size.height() - 120);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return floater->size() != size && !area.zoom().isResizeHeld(); }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_NEAR(centre().x(), zoomedCentre.x(), 1e-6);
    EXPECT_NEAR(centre().y(), zoomedCentre.y(), 1e-6);
    EXPECT_TRUE(area.zoom().isZoomed(0.0));
    grabScreen(floater, "e2e-files-2b-zoomed-smaller.png");

    CqvDocumentWindow* document = ui->getDocumentWindow();
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionToggleHistory));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return document->isHistoryWidgetVisible() && document->getHistoryWidget()->height() > 100
                && !area.zoom().isResizeHeld();
        },
        NqvTestEnv::kPatienceMs))
        << "the history strip did not open";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    EXPECT_NEAR(centre().x(), zoomedCentre.x(), 1e-6);
    EXPECT_NEAR(centre().y(), zoomedCentre.y(), 1e-6);
    grabScreen(floater, "e2e-files-2c-zoomed-history.png");
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionToggleHistory));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !document->isHistoryWidgetVisible() && !area.zoom().isResizeHeld(); },
            NqvTestEnv::kPatienceMs));
    EXPECT_NEAR(centre().x(), zoomedCentre.x(), 1e-6);
    EXPECT_NEAR(centre().y(), zoomedCentre.y(), 1e-6);

    floater->resize(size);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return floater->size() == size && !area.zoom().isResizeHeld(); }, NqvTestEnv::kPatienceMs));
    for (int i = 0; i < 3 && area.zoom().isZoomed(0.0); ++i) {
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionPrescanZoomOut));
        // still zoomed, the loop clicks again; the expectation after it judges the end
        (void)QTest::qWaitFor([&] { return !area.zoom().isZoomed(0.0); }, NqvTestEnv::kPatienceMs);
    }
    EXPECT_FALSE(area.zoom().isZoomed(0.0)) << "zoom out did not bring the whole picture back";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}

void GuiEndToEndImageFiles::cloneAStrokeAndTakeItBack(CqvMainFloater* floater)
{
    CqvPreviewArea& area = mProgram->getPreviewArea();
    const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
    QApplication::setActiveWindow(floater);
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionFilterCloneTool));
    CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvCloneTool"), 0);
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
    QToolButton* exact = shownButton("preview100FullArea_TBN");
    ASSERT_NE(exact, nullptr) << "no 1:1 button";
    QTest::mouseClick(exact, Qt::LeftButton);
    // The view asks for its prescan through the event queue, so for a moment the view is on and
    // no prescan runs yet. The stamp paints into the exact preview's bitmap, which that prescan
    // brings: the wait is for the bitmap and for the prescan's end.
    const auto exactPreviewReady = [&] {
        const CqvScanFrame* front = area.getFrontFrame();
        return area.zoom().isPreview100Shown() && front && front->hasBitmap100() && !mProgram->getPrescan()
            && !area.prescan().isPreview100PrescanRunning();
    };
    const bool ready = QTest::qWaitFor(exactPreviewReady, NqvTestEnv::kPatienceMs);
    ASSERT_TRUE(area.zoom().isPreview100Shown()) << "no 1:1 preview";
    ASSERT_TRUE(ready) << "the exact preview did not come";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    // The button ends the stamp while the preview changes over; a press on the panel takes it up
    // (the dock's own handler of a press on its frame, which the panel's children cover here).
    dock->slotHandleMousePressEvent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.filterActions().getFilterActionType() == 41; }, NqvTestEnv::kPatienceMs))
        << "the clone stamp is not armed: " << area.filterActions().getFilterActionType();
    CqvPreviewWidget* widget = area.getPreviewWidget();
    ASSERT_NE(widget, nullptr);
    const QSize size = widget->size();
    const auto at = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
    // The least red across the stroke's row in its middle: the picture's red changes only from
    // left to right, the stroke brings the source's lower red.
    const auto probe = [&] {
        const QImage shown = area.display().getMonitorImageCopy();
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
    }, NqvTestEnv::kPatienceMs)) << "the stroke did not paint: " << before.red() << " -> " << probe().red();
    grabScreen(floater, "e2e-files-3d-clone-stroke.png");

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(area, 2000);
        return std::abs(probe().red() - before.red()) <= 3;
    }, NqvTestEnv::kPatienceMs)) << "Ctrl+Z left the stroke: " << before.red() << " -> " << probe().red();
    grabScreen(floater, "e2e-files-3e-clone-undone.png");
    // The panel's off button ends the 1:1 preview, as the walk goes on at the whole frame.
    QToolButton* off = shownButton("off100_TBN");
    ASSERT_NE(off, nullptr);
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !area.zoom().isPreview100Shown(); }, NqvTestEnv::kPatienceMs))
        << "the 1:1 preview stayed";
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}

void GuiEndToEndImageFiles::useTheScanningWindow(CqvMainFloater* floater)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
    ASSERT_TRUE(NqvSystem::isImageFileMode());
    CqvPreviewWidget* previewWidget = waitForDocumentPreview();
    ASSERT_NE(previewWidget, nullptr);
    CqvPreviewArea* area = qobject_cast<CqvPreviewArea*>(previewWidget->getPreviewArea());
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

    // An untagged JPEG is shown as its numbers say, as sRGB: a strong red and a strong green,
    // which taken for Adobe RGB would come out far more saturated.
    const QString jpeg = QDir(pictures).filePath(QStringLiteral("untagged.jpg"));
    {
        QImage picture(900, 600, QImage::Format_RGB32);
        picture.fill(qRgb(200, 40, 40));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = picture.width() / 2; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(40, 160, 60));
        ASSERT_TRUE(picture.save(jpeg, "JPEG", 95));
    }
    // The light-table command is shut while the picture loads and open again once it is in:
    // each of its changes is seen with the window's busy state.
    QList<QPair<bool, bool>> lightTableStates;
    QAction* lightTableCommand = actions.actionZRX;
    auto watching = std::make_unique<QObject>();
    QObject::connect(lightTableCommand, &QAction::changed, watching.get(), [&] {
        lightTableStates << qMakePair(ui->operationState().isBusy(), lightTableCommand->isEnabled());
    });
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, jpeg));
    ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(jpeg));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui->operationState().isBusy() && lightTableCommand->isEnabled(); },
        NqvTestEnv::kPatienceMs)) << "the light-table command stays grey after the picture is in";
    watching.reset();
    EXPECT_TRUE(lightTableStates.contains(qMakePair(true, false))) << "never shut while the picture loaded";
    EXPECT_FALSE(lightTableStates.contains(qMakePair(true, true))) << "opened while the picture loaded";

    // A landscape picture with a square: the densitometer reads it under the mouse, and turned
    // a quarter the preview shows it upright at its own aspect.
    const QString squared
        = NqvPreviewOnScreen::writeSquarePicture(QDir(pictures).filePath(QStringLiteral("square.tif")));
    ASSERT_FALSE(squared.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, squared));
    ASSERT_NO_FATAL_FAILURE(readTheDensitometer(floater, previewWidget));
    ASSERT_NO_FATAL_FAILURE(turnThePreview(floater, previewWidget));
    ASSERT_NO_FATAL_FAILURE(zoomIntoThePreview(floater, previewWidget));

    // Open: the frame covers the picture at the file's own resolution, and the navigator
    // leaves the zoomed square picture for this one.
    ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, photo));
    ASSERT_NO_FATAL_FAILURE(expectTheNewPicture(floater, previewWidget, 1.5, "e2e-files-2-opened.png"));
    ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(photo));
    CqvScanFrame* front = area->getFrontFrame();
    EXPECT_TRUE(front->getAreaInches().isEqual(CqvRotatedRectD(0.0, 0.0, 3000 / 240.0, 2000 / 240.0, 0.0), 1e-9));
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 240.0);
    EXPECT_EQ(QDir(front->getDirectory()).absolutePath(), QDir(pictures).absolutePath());
    ASSERT_NO_FATAL_FAILURE(zoomedViewKeepsItsCentre(floater));

    // The gradation panel: its middle point dragged upwards lightens the preview.
    QToolButton* gradationButton = buttonOf(floater, actions.actionFilterGradation);
    ASSERT_NE(gradationButton, nullptr);
    QTest::mouseClick(gradationButton, Qt::LeftButton);
    CqvGradCurveUI* curve = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (CqvGradCurveUI* c : floater->findChildren<CqvGradCurveUI*>())
            if (c->isVisible()) curve = c;
        return curve != nullptr;
    }, NqvTestEnv::kPatienceMs)) << "the gradation panel did not open";
    // The dock in its place before the curve's points are found on the screen, and the preview
    // drawn as the panel found it.
    ASSERT_TRUE(NqvWindowAtRest::waitUntilAtRest(floater));
    ASSERT_TRUE(NqvPreviewTest::settle(*area));
    const QImage before = area->display().getMonitorImageCopy();
    const QPoint from = curve->pixelOf(curve->shownPoint(4));
    drag(curve, from, from - QPoint(0, curve->height() / 6));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        NqvPreviewTest::settle(*area, 2000);
        return area->display().getMonitorImageCopy() != before;
    }, NqvTestEnv::kPatienceMs)) << "the curve did not change the preview";
    grabScreen(floater, "e2e-files-3-gradation.png");

    // The sharpening and the colour-correction panels open on the file's frame.
    const struct { QAction* action; const char* controlId; int number; } panels[] = {
        {actions.actionFilterUSM, "qvUSM", 0}, {actions.actionFilterGlobal_CC, "qvGradation", 2},
        {actions.actionFilterSelective_CC, "qvScc_1", 0}};
    for (const auto& panel : panels) {
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, panel.action));
        EXPECT_NE(waitForPanel(mProgram->getPreviewArea(), QLatin1String(panel.controlId), panel.number), nullptr)
            << panel.action->objectName().toStdString() << " opened no panel";
    }
    grabScreen(floater, "e2e-files-3b-panels.png");
    ASSERT_NO_FATAL_FAILURE(wheelOverTheResolutionSlider(floater));
    ASSERT_NO_FATAL_FAILURE(cloneAStrokeAndTakeItBack(floater));

    // Process: the whole picture in the default folder at 240 ppi, and afterwards every command
    // of the window can be used again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->operationState().getProcessingState() == 0 && greyCommands(*ui).isEmpty(); }, NqvTestEnv::kPatienceMs))
        << "state " << ui->operationState().getProcessingState() << ": " << greyCommands(*ui).join(' ').toStdString();
    const QSet<QString> enabledBefore = enabledCommands(floater);
    // Image files keep their jobs in the Frame menu.
    EXPECT_TRUE(enabledBefore.contains(QStringLiteral("Frame > Job")));
    const QString saved = processByTheButton(floater, pictures);
    ASSERT_FALSE(saved.isEmpty());
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 3000 Image Length: 2000"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 240, 240 pixels/inch"))) << info.toStdString();
    // The untagged picture's numbers went into the file unconverted: it is tagged as what they are.
    EXPECT_EQ(profileDescriptionOf(saved), QStringLiteral("sRGB IEC61966-2.1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui->operationState().getProcessingState() == 0 && greyCommands(*ui).isEmpty(); }, NqvTestEnv::kPatienceMs))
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
    }, NqvTestEnv::kPatienceMs)) << "the preview stayed a negative: " << previewRedRise();
    // The densitometer reads the positive under the mouse: the processed red rises to the right
    // along the middle row, where the negative's falls. The column before the processing runs
    // the pixel through the frame's chain, whose negative conversion takes the film the frame
    // measured: it reads the same positive, within the rounding of the preview.
    {
        using namespace NqvPreviewOnScreen;
        CqvDockWidget* densitometer = floater->getDensitometerDock();
        ASSERT_NE(densitometer, nullptr);
        QWidget* panel = densitometer->widget();
        const QRect picture = previewWidget->imageRect();
        const QPoint atLeft = picture.topLeft() + QPoint(picture.width() / 10, picture.height() / 2);
        const QPoint atRight = picture.topLeft() + QPoint(picture.width() * 9 / 10, picture.height() / 2);
        std::vector<double> left[2], right[2];
        const bool rises = QTest::qWaitFor(
            [&] {
                hover(previewWidget, atLeft);
                for (int column = 0; column < 2; ++column)
                    left[column] = densitometerNumbers(panel, column + 1);
                hover(previewWidget, atRight);
                for (int column = 0; column < 2; ++column)
                    right[column] = densitometerNumbers(panel, column + 1);
                for (int column = 0; column < 2; ++column)
                    if (left[column].size() != 3 || right[column].size() != 3) return false;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(left[0][size_t(c)] - left[1][size_t(c)]) > 3
                        || std::abs(right[0][size_t(c)] - right[1][size_t(c)]) > 3)
                        return false;
                return right[1][0] - left[1][0] >= 20;
            },
            NqvTestEnv::kPatienceMs);
        const auto numbers = [](const std::vector<double>& values) {
            QStringList texts;
            for (double v : values) texts << QString::number(v);
            return texts.join(' ').toStdString();
        };
        EXPECT_TRUE(rises) << "on the left before " << numbers(left[0]) << ", after " << numbers(left[1])
                           << "; on the right before " << numbers(right[0]) << ", after " << numbers(right[1]);
    }
    grabScreen(floater, "e2e-files-5-negative.png");

    // Ctrl+I: the settings report of the frame, with its negative mode ticked.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_I, Qt::ControlModifier);
    CqvInfoDialog* report = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (report = topLevel<CqvInfoDialog>()) != nullptr; }, NqvTestEnv::kPatienceMs))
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
        }, NqvTestEnv::kPatienceMs)) << "the job manager did not open";
        grabScreen(floater, "e2e-files-6-jobs.png");
        // A tool window of its own at its default size, with room for its entries, each of
        // them with its picture (no black square for a TIFF).
        if (CqvJobManagerUI* jobs = ui->getJobManagerUI()) {
            CqvNonDockableDockWidget* dock = jobs->getDock();
            ASSERT_NE(dock, nullptr);
            EXPECT_TRUE(dock->isFloating() && dock->isWindow());
            EXPECT_EQ(dock->size(), QSize(300, 600));
            EXPECT_GT(jobs->widgets().graphics_view->height(), CqvJobMgrGraphicsView::kRowHeight);
            CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
            // every picture opened so far: the untagged JPEG, the square, the photo, the screen
            // picture and the negative
            EXPECT_EQ(list.entryCount(), 5);
            const auto blackEntries = [&list] {
                QStringList black;
                for (int row = 0; row < list.entryCount(); ++row) {
                    const CqvGlobalFrameListEntry* entry = list.entryAt(row);
                    const QImage thumbnail = entry && entry->getScanFrame()
                        ? list.thumbnailOfScanFrame(entry->getScanFrame()) : QImage();
                    int lit = 0;
                    for (int y = 0; y < thumbnail.height(); ++y)
                        for (int x = 0; x < thumbnail.width(); ++x)
                            if (qAlpha(thumbnail.pixel(x, y)) > 0 && qGray(thumbnail.pixel(x, y)) > 16) ++lit;
                    if (lit < thumbnail.width() * thumbnail.height() / 4) black << QString::number(row);
                }
                return black;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return blackEntries().isEmpty(); }, NqvTestEnv::kPatienceMs))
                << "black or empty thumbnails: " << blackEntries().join(' ').toStdString();
        }
        answerModal<CqvFileDialog>([&jobsFolder](CqvFileDialog* dialog) {
            // The folder the dialog shows is the one Process would write into.
            EXPECT_EQ(dialog->directory().absolutePath(), dialog->getFolder())
                << "shown " << dialog->directory().absolutePath().toStdString() << ", written "
                << dialog->getFolder().toStdString();
            chooseFolder(dialog, jobsFolder);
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
            return ui->operationState().getProcessingState() == 0;
        }, 90000)) << QDir(jobsFolder).entryList(QDir::Files).join(' ').toStdString();
        grabScreen(floater, "e2e-files-7-jobs-done.png");
        // The run's bar and cancel took the status's place without widening the window.
        if (CqvJobManagerUI* jobs = ui->getJobManagerUI())
            EXPECT_EQ(jobs->getDock()->size(), QSize(300, 600));
        // The status counts the batch through to its last file.
        QLabel* count = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("status_count_LBL")) count = qobject_cast<QLabel*>(widget);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), QStringLiteral("5/5"));
        // The run over, the window's commands are there again, Process among them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return greyCommands(*ui).isEmpty(); }, NqvTestEnv::kPatienceMs))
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
    CqvZRXSplitter* splitter = lightTableSplitter(floater);
    ASSERT_NE(splitter, nullptr);
    CqvZRXThumbnailController& lightTable = CqvZRXThumbnailController::instance();
    QModelIndex entry;
    ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->isOpen() && (entry = lightTableIndexOf(screen)).isValid(); }, NqvTestEnv::kPatienceMs))
        << "the light table shows no screen.tif";
    CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
    grid->scrollTo(entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryInView(grid, entry); }, NqvTestEnv::kPatienceMs));
    grabScreen(floater, "e2e-files-8-lighttable.png");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lightTable.isVisible() && !splitter->isOpen(); }, NqvTestEnv::kPatienceMs))
        << "the light table stayed open";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mProgram->getSourcePath() == QStringLiteral("file:") + screen && !mProgram->getPrescan()
            && area->getFrontFrame() && ui->getFrontFrame() == area->getFrontFrame();
    }, NqvTestEnv::kPatienceMs)) << mProgram->getSourcePath().toStdString();
    ASSERT_TRUE(NqvPreviewTest::settle(*area));
    EXPECT_TRUE(area->getFrontFrame()->getAreaInches().isEqual(
        CqvRotatedRectD(0.0, 0.0, 1200 / (37.8 * 2.54), 800 / (37.8 * 2.54), 0.0), 1e-6));
    // The navigator leaves the negative opened before for this positive.
    ASSERT_NO_FATAL_FAILURE(
        expectTheNewPicture(floater, previewWidget, 1.5, "e2e-files-9-from-lighttable.png"));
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
    CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
    ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionPaginor));
    CqvPaginorAdapter* layout = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        layout = ui->findChild<CqvPaginorAdapter*>();
        return layout && layout->mainWindow()->isVisible();
    }, NqvTestEnv::kPatienceMs)) << "the print layout did not open";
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return floater->isEnabled(); }, NqvTestEnv::kPatienceMs)) << "the window stays at rest after the layout";
    CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);

    // The session: no error in the log, no warning from Qt.
    QStringList errors;
    for (const QString& line : mLog.lines())
        if (line.contains(QLatin1String("Error"))) errors << line;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join('\n').toStdString();
    // Nor a flood: no warning said more than a few times (a flood is hundreds of one line; the
    // notes of each opened picture or run stay well below the bound).
    QMap<QString, int> warnings;
    for (const QString& line : mLog.lines())
        if (line.contains(QLatin1String("Warning"), Qt::CaseInsensitive)) ++warnings[line];
    QStringList repeated;
    for (auto it = warnings.cbegin(); it != warnings.cend(); ++it)
        if (it.value() > 20) repeated << QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join('\n').toStdString();
}
} // namespace

TEST_F(GuiEndToEndImageFiles, aUserOpensEditsAndProcessesImageFiles)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    // The whole walk takes a few minutes on a loaded machine.
    if (!inFreshProcess()) return;
    EXPECT_EQ(runTheWalk([this](CqvMainFloater* floater) { useTheScanningWindow(floater); }), 0);
    // The job manager was open at Quit: the next start opens it again.
    CqvQString wasOpen;
    CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI").getValue("WasJobManagerOpen", wasOpen);
    EXPECT_EQ(wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty), QStringLiteral("TRUE"));
}

// Dust removal in Mark mode, as a user checks what it will remove: QLRx opened on a grey picture
// with bright specks, Mode "Mark", bright defects only, then 100 %: the specks show in the
// marker colour of the options, and nothing else does.
TEST_F(GuiEndToEndImageFiles, dustMarksShowInTheMarkerColourAtOneHundredPercent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString path = QDir(pictures).filePath(QStringLiteral("specks.tif"));
        ASSERT_TRUE(writeSpeckledTiff(path));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));

        CqvDockWidget* dock = nullptr;
        ASSERT_NO_FATAL_FAILURE(markBrightDefects(floater, dock));

        // The panel's exact preview: 100 %, the picture's own pixels.
        auto* exact = dock->findChild<QAbstractButton*>(QStringLiteral("qlr_preview100_TBN"));
        ASSERT_NE(exact, nullptr);
        QTest::mouseClick(exact, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return area->zoom().getPreview100Area().hasArea()
                    && std::fabs(area->zoom().getZoomScaleOfVisibleArea(false) - 1.0) < 1e-3;
            },
            NqvTestEnv::kPatienceMs))
            << "no 100 % view: scale " << area->zoom().getZoomScaleOfVisibleArea(false) << ", front frame "
            << area->zoom().getZoomScaleOfFrontFrame(false) << ", 100 % area "
            << area->zoom().getPreview100Area().hasArea() << ", zoom enabled "
            << ui->ui().actionPrescanZoom->isEnabled() << ", bitmap "
            << (area->getFrontFrame() && area->getFrontFrame()->hasBitmap100());
        int marked = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (marked = markerPixels()) > 0;
        }, 60000)) << "no pixel in the marker colour at 100 %";
        grabScreen(floater, "e2e-files-dust-marks.png");
        // The shown pixels are the file's at 100 %: about 9 of every 1600 are specks.
        const QImage shown = area->display().getMonitorImageCopy();
        EXPECT_LE(marked, 4 * 9 * (shown.width() / kSpeckPitch + 1) * (shown.height() / kSpeckPitch + 1))
            << marked;
        // Marking at 100 % is a normal session: no error in the log.
        QStringList errors;
        for (const QString& line : mLog.lines())
            if (line.contains(QLatin1String("Error"))) errors << line;
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// A colour negative of a warm scene, opened as a user opens a film scan, Negative mode (Ctrl+3)
// with the standard film and the automatic analysis, processed with the Scan button: the grey
// steps at its bottom come out grey in the saved file.
TEST_F(GuiEndToEndImageFiles, theGreyStepsOfAColourNegativeComeOutGrey)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = nullptr;
        QString pictures;
        QString path;
        ASSERT_NO_FATAL_FAILURE(openAModelNegativeAsANegative(floater, QStringLiteral("warm-negative.tif"), area, pictures, path));
        NqvPreviewTest::settle(*area, 2000);
        grabScreen(floater, "e2e-files-warm-negative.png");
        QApplication::setActiveWindow(floater);
        const QString saved = processByTheButton(floater, pictures);
        ASSERT_FALSE(saved.isEmpty());
        const auto steps = greyStepsOfFile(saved);
        QString levels;
        double worst = 0.0;
        for (const auto& step : steps) {
            levels += QString(" (%1,%2,%3)").arg(step[0], 0, 'f', 1).arg(step[1], 0, 'f', 1).arg(step[2], 0, 'f', 1);
            worst = std::max(worst, std::max({step[0], step[1], step[2]}) - std::min({step[0], step[1], step[2]}));
        }
        // The window measures the film on its preview, whose ends lie a little outside the
        // file's (its resampling): the darkest step keeps a few levels more than the chain's.
        EXPECT_LE(worst, 10.0) << "the grey steps:" << levels.toStdString();
        for (size_t s = 1; s < steps.size(); ++s) EXPECT_GT(steps[s][1], steps[s - 1][1] + 10.0) << levels.toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

#ifdef QV_KELVARA_PROGRAM
// The film base of a colour negative comes out black on both roads a user takes: the framed
// model negative (two photographs and six grey steps inside a border of unexposed film) opened
// in the program, Negative mode (Ctrl+3) with the standard film and the automatic analysis,
// Frame > Export as HotFolder preset, processed with the Scan button; then the same negative
// dropped into a folder of the colour server itself that takes the exported preset. The
// program's preview, its file and the server's file show the film base black and the steps
// neutral, and the same picture.
TEST_F(GuiEndToEndImageFiles, theFilmBaseOfANegativeComesOutBlackOnBothRoads)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    namespace F = NqvModelNegative::NqvFramed;
    QString negativePath;
    // The program's file is in its working space, Adobe RGB; the preview and the colour server's
    // file are in sRGB (the monitor's and the folder's output space): the file is compared with
    // them converted into sRGB, as the monitor shows it.
    F::SqvReading preview, program, programInSrgb;
    QString programProfile;
    bool exported = false;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        negativePath = QDir(pictures).filePath(QStringLiteral("framed-negative.tif"));
        NqvTiffFixtures::SqvFixture f;
        f.width = F::kWidth;
        f.height = F::kHeight;
        f.bits = 16;
        f.samples = 3;
        f.photometric = PHOTOMETRIC_RGB;
        f.rowsPerStrip = 16;
        f.sample = [](uint32_t x, uint32_t y, uint16_t c) { return uint32_t(F::sample(int(x), int(y), c)); };
        f.extraTags = [](TIFF* tiff) {
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        };
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(negativePath, f));
        CqvDockWidget* dock = nullptr;
        ASSERT_NO_FATAL_FAILURE(openAsANegativeWithItsPanel(floater, area, negativePath, dock));
        ASSERT_TRUE(NqvPreviewTest::settle(*area, 2000));
        grabScreen(floater, "e2e-files-framed-negative.png");
        // The preview as the monitor shows it: the picture, whole.
        const QImage shown = area->display().getMonitorImageCopy();
        ASSERT_FALSE(shown.isNull());
        EXPECT_NEAR(double(shown.width()) / shown.height(), 1.5, 0.02) << shown.width() << " x " << shown.height();
        preview = F::readPositive(shown.width(), shown.height(), [&](int x, int y, int c) {
            const QRgb p = shown.pixel(x, y);
            return double(c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p));
        });

        // Frame > Export as HotFolder preset, named "Framed negative".
        ASSERT_NO_FATAL_FAILURE(exportPresetByTheMenu(floater, mProgram, QStringLiteral("Framed negative")));
        exported = true;

        QApplication::setActiveWindow(floater);
        const QString saved = processByTheButton(floater, pictures);
        ASSERT_FALSE(saved.isEmpty());
        std::unique_ptr<CqvBitmapBase> file(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
        ASSERT_TRUE(file) << saved.toStdString();
        program = F::readPositive(*file);
        programProfile = NqvTestEnv::toolOutput("identify", {"-format", "%[icc:description]", saved}).trimmed();
        const CqvEngineList& engines = CqvEngineList::instance();
        std::unique_ptr<CqvBitmapBase> inSrgb = NqvChainRun::convertedTo(
            *file, engines.getStandardProfile("Adobe1998"), engines.getStandardProfile("sRGB"));
        ASSERT_TRUE(inSrgb);
        programInSrgb = F::readPositive(*inSrgb);
    };
    ASSERT_EQ(runTheWalk(use), 0);
    ASSERT_TRUE(exported);
    std::cout << "preview: " << F::describe(preview) << "\nprogram's file: " << F::describe(program)
              << "\nprogram's file in sRGB: " << F::describe(programInSrgb) << "\n";
    EXPECT_EQ(programProfile, QStringLiteral("Adobe RGB (1998)"));
    F::expectFilmBaseBlackAndStepsNeutral(program, "the program's file");
    F::expectFilmBaseBlackAndStepsNeutral(preview, "the program's preview");
    F::expectTheSameReading(preview, programInSrgb, 3.0, "the program's preview and its file");

    // The colour server itself, started as the program starts it, with a folder that takes the
    // exported preset (working space and output at the folder's defaults, 16-bit TIFF out).
    const std::unique_ptr<CqvBitmapBase> result
        = colourServerResult(negativePath, QStringLiteral("Framed negative"), "sRGB", QStringLiteral("sRGB IEC61966-2.1"));
    ASSERT_TRUE(result);
    const F::SqvReading server = F::readPositive(*result);
    std::cout << "colour server with the exported preset: " << F::describe(server) << "\n";
    F::expectFilmBaseBlackAndStepsNeutral(server, "the colour server with the exported preset");
    F::expectTheSameReading(server, programInSrgb, 3.0, "the colour server with the exported preset and the program's file");
}
#endif

// The exposure of a negative, as a user sets it: a standard film of the user's own with three
// curve sets (a darker, a straight and a brighter one) in his profile folder, the negative in
// Negative mode with its colour cast removal on, as it comes; the Exposure typed up to 3
// brightens the preview, and the processed file has the brighter exposure too.
TEST_F(GuiEndToEndImageFiles, theExposureOfANegativeBrightensThePreviewAndTheFile)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    {
        std::vector<qint16> block;
        const auto put32 = [&](quint32 v) {
            block.push_back(qint16(v & 0xffff));
            block.push_back(qint16(v >> 16));
        };
        put32(0);
        block.push_back(3);
        for (const double power : {1.6, 1.0, 0.6}) {
            block.push_back(12);
            for (int i = 0; i < 12; ++i) {
                const double x = i / 11.0;
                const qint16 u = qint16(std::lround(1000.0 * x)), v = qint16(std::lround(1000.0 * std::pow(x, power)));
                for (int c = 0; c < 3; ++c) {
                    block.push_back(u);
                    block.push_back(v);
                }
            }
        }
        const quint64 size = quint64(block.size()) * 2;
        ASSERT_EQ(size, 444u) << "a profile file holds 44, 444 or 480 bytes of curves";
        CqvTonaquistProfile film(nullptr, 0, block.data(), size, EqvTonaquistByteOrder::Host);
        film.setKeys(QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("<Standard>"));
        ASSERT_EQ(getCurveSetCount(film.getData(), film.getDataSize()), 3);
        ASSERT_TRUE(film.save());
    }
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = nullptr;
        QString pictures;
        QString path;
        ASSERT_NO_FATAL_FAILURE(openAModelNegativeAsANegative(floater, QStringLiteral("exposed.tif"), area, pictures, path));
        CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvTonaquist"), 0);
        ASSERT_NE(dock, nullptr) << "Negative mode showed no Tonaquist panel";
        auto* ccr = dock->findChild<QCheckBox*>(QStringLiteral("tonq_ccr_CBX"));
        auto* exposure = dock->findChild<QLineEdit*>(QStringLiteral("tonq_expos_LED"));
        ASSERT_TRUE(ccr && exposure);
        EXPECT_TRUE(ccr->isChecked()) << "the colour cast removal is on as the panel comes";
        const auto brightness = [&] {
            const std::array<double, 3> m = monitorMeans();
            return (m[0] + m[1] + m[2]) / 3.0;
        };
        ASSERT_TRUE(NqvPreviewTest::settle(*area, 2000));
        const double before = brightness();
        const QString standard = processByTheButton(floater, pictures);
        ASSERT_FALSE(standard.isEmpty());
        const std::array<double, 3> standardMeans = fileMeans(standard);

        ASSERT_NO_FATAL_FAILURE(typeInto(exposure, QStringLiteral("3")));
        double shown = before;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (shown = brightness()) > before + 5.0;
        }, NqvTestEnv::kPatienceMs)) << "Exposure 3 left the preview as it was: " << before << " -> " << shown;
        grabScreen(floater, "e2e-files-negative-exposure.png");
        QApplication::setActiveWindow(floater);
        const QString exposed = processByTheButton(floater, pictures);
        ASSERT_FALSE(exposed.isEmpty());
        ASSERT_NE(exposed, standard);
        const std::array<double, 3> exposedMeans = fileMeans(exposed);
        for (int c = 0; c < 3; ++c)
            EXPECT_GT(exposedMeans[size_t(c)], standardMeans[size_t(c)] + 5.0) << "channel " << c << " of the file";
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// The film base set by hand on the expert page "Expansion": the red channel's black limit of
// the positive's histogram dragged to the right takes the automatic analysis off and changes
// the preview's red; "Auto" ticked again measures the film base anew and the preview is as
// before.
TEST_F(GuiEndToEndImageFiles, theOrangeMaskDraggedOnTheHistogramIsTakenBackByAuto)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = nullptr;
        QString pictures;
        QString path;
        ASSERT_NO_FATAL_FAILURE(openAModelNegativeAsANegative(floater, QStringLiteral("film-base.tif"), area, pictures, path));
        CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvTonaquist"), 0);
        ASSERT_NE(dock, nullptr) << "Negative mode showed no Tonaquist panel";
        auto* expert = dock->findChild<QAbstractButton*>(QStringLiteral("tonq_exp_PBN"));
        auto* tabs = dock->findChild<QTabWidget*>(QStringLiteral("tonq_expert_tab_TAB"));
        auto* histogram = dock->findChild<CqvHistogramUI*>(QStringLiteral("tonq_expert_histUI_HUI"));
        auto* autoBox = dock->findChild<QCheckBox*>(QStringLiteral("tonq_expert_auto_CBX"));
        ASSERT_TRUE(expert && tabs && histogram && autoBox);
        if (!expert->isChecked()) QTest::mouseClick(expert, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->isVisible(); }, NqvTestEnv::kPatienceMs)) << "no expert area";
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
        ASSERT_EQ(tabs->currentIndex(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return histogram->isVisible(); }, NqvTestEnv::kPatienceMs));
        if (auto* column = floater->findChild<QScrollArea*>(QStringLiteral("main_dockwidget_SRA")))
            column->ensureWidgetVisible(histogram);
        EXPECT_TRUE(autoBox->isChecked()) << "the film base is measured as the panel comes";
        ASSERT_TRUE(NqvPreviewTest::settle(*area, 2000));
        const std::array<double, 3> before = monitorMeans();
        // The page shows the histogram of the picture, one band per channel.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            histogram->updateDisplayHistograms();
            return histogram->getDisplayHistogram(0).size() > 0 && histogram->getDisplayHistogram(2).size() > 0;
        }, NqvTestEnv::kPatienceMs)) << "the page shows no histogram: " << histogram->getDisplayHistogram(0).size() << " "
                                      << histogram->getDisplayHistogram(2).size();

        // The limits stand where the frame's run measured the film base.
        {
            CqvControl* control = area->getFrontFrame()->getControl();
            auto* negative = control ? dynamic_cast<CqvFilterTonaquist*>(control->getFilter(QStringLiteral("qvTonaquist"))) : nullptr;
            ASSERT_NE(negative, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                for (int c = 0; c < 3; ++c) {
                    const double white = negative->current().channel[EqvTonaquistKind_OrangeMaskWhite][c];
                    if (std::fabs(histogram->getLimitBlack(c) - (1.0 - std::pow(white, 1.0 / 2.2))) > 0.01) return false;
                }
                return true;
            }, NqvTestEnv::kPatienceMs)) << "the page shows the film base (" << histogram->getLimitBlack(0) << ", "
                                          << histogram->getLimitBlack(1) << ", " << histogram->getLimitBlack(2)
                                          << "), the filter holds ("
                                          << negative->current().channel[EqvTonaquistKind_OrangeMaskWhite][0] << ", "
                                          << negative->current().channel[EqvTonaquistKind_OrangeMaskWhite][1] << ", "
                                          << negative->current().channel[EqvTonaquistKind_OrangeMaskWhite][2] << ")";
        }

        // The red channel's black-limit marker, where the histogram draws it.
        QPoint marker(-1, -1);
        for (int y = 0; y < histogram->height() && marker.x() < 0; ++y)
            for (int x = 0; x < histogram->width(); ++x)
                if (histogram->hitTest(QPoint(x, y)) == 0) {
                    marker = QPoint(x, y);
                    break;
                }
        ASSERT_GE(marker.x(), 0) << "no black limit of the red channel on the histogram";
        drag(histogram, marker, marker + QPoint(histogram->width() / 6, 0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !autoBox->isChecked(); }, NqvTestEnv::kPatienceMs))
            << "the film base set by hand left the analysis on";
        std::array<double, 3> shown = before;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            shown = monitorMeans();
            return std::fabs(shown[0] - before[0]) > 3.0;
        }, NqvTestEnv::kPatienceMs)) << "the red limit left the preview's red at " << before[0] << " -> " << shown[0];
        grabScreen(floater, "e2e-files-negative-film-base.png");

        QTest::mouseClick(autoBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, autoBox->height() / 2));
        EXPECT_TRUE(autoBox->isChecked());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            shown = monitorMeans();
            for (int c = 0; c < 3; ++c)
                if (std::fabs(shown[size_t(c)] - before[size_t(c)]) > 1.5) return false;
            return true;
        }, NqvTestEnv::kPatienceMs)) << "after Auto the preview is (" << shown[0] << ", " << shown[1] << ", " << shown[2]
                                      << "), before the drag (" << before[0] << ", " << before[1] << ", " << before[2] << ")";
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// The negative's curves edited by hand, as a user fits a film of his own: Negative mode, the
// Tonaquist panel's expert area, Edit curves, a click in the picture picks the pipette's colour,
// whose pad bends the curves (Ctrl+Z takes the bend back), a drag of the curve's middle point brightens the
// preview, Ctrl+Z takes the drag back, a second drag and Save curves under the name the user
// types: the film is a profile file of the user's own, listed in the film boxes, and the
// preview keeps the edited curve.
TEST_F(GuiEndToEndImageFiles, aNegativesCurvesEditedByHandAreTakenBackAndSavedAsAFilmOfTheUsersOwn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = nullptr;
        QString pictures;
        QString path;
        ASSERT_NO_FATAL_FAILURE(openAModelNegativeAsANegative(floater, QStringLiteral("own-film.tif"), area, pictures, path));
        CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvTonaquist"), 0);
        ASSERT_NE(dock, nullptr) << "Negative mode showed no Tonaquist panel";
        ASSERT_TRUE(NqvPreviewTest::settle(*area, 2000));

        auto* expert = dock->findChild<QAbstractButton*>(QStringLiteral("tonq_exp_PBN"));
        auto* edit = dock->findChild<QAbstractButton*>(QStringLiteral("tonq_expert_edit_PBN"));
        auto* save = dock->findChild<QAbstractButton*>(QStringLiteral("tonq_expert_saveCurv_PBN"));
        auto* curve = dock->findChild<CqvTonqCurveUI*>(QStringLiteral("tonq_expert_curvUI_CUI"));
        auto* vendors = dock->findChild<QComboBox*>(QStringLiteral("tonq_vendor_CBB"));
        auto* types = dock->findChild<QComboBox*>(QStringLiteral("tonq_type_CBB"));
        ASSERT_TRUE(expert && edit && save && curve && vendors && types);
        if (!expert->isChecked()) QTest::mouseClick(expert, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return curve->isVisible(); }, NqvTestEnv::kPatienceMs)) << "no curve editor";
        if (auto* column = floater->findChild<QScrollArea*>(QStringLiteral("main_dockwidget_SRA")))
            column->ensureWidgetVisible(curve);
        // The shipped standard film: the point nearest the middle grey is the one a user drags.
        ASSERT_GE(curve->basePoints().size(), 3u) << "the standard film's curve";
        size_t mid = 1;
        for (size_t i = 1; i + 1 < curve->basePoints().size(); ++i)
            if (std::fabs(curve->basePoints()[i].second[1] - 0.5f) < std::fabs(curve->basePoints()[mid].second[1] - 0.5f))
                mid = i;
        EXPECT_FALSE(save->isEnabled()) << "Save curves before Edit curves";
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(save->isEnabled()) << "Edit curves left the editing off";
        EXPECT_TRUE(types->currentText().endsWith(QLatin1String("editing..."))) << types->currentText().toStdString();
        EXPECT_FALSE(vendors->isEnabled()) << "the film stays as it is while its curves are edited";
        // A click in the picture picks its colour with the pipette: the pipette's colour pad comes
        // up, and a second click puts the pipette away again.
        {
            auto* pad = dock->findChild<QWidget*>(QStringLiteral("tonq_expert_huesatC_UI"));
            ASSERT_NE(pad, nullptr);
            EXPECT_FALSE(pad->isVisible()) << "a pipette colour before any pick";
            CqvPreviewWidget* previewWidget = area->getPreviewWidget();
            const QPoint middle = previewWidget->imageRect().center();
            QTest::mouseClick(previewWidget, Qt::LeftButton, Qt::NoModifier, middle);
            EXPECT_TRUE(QTest::qWaitFor([&] { return pad->isVisible(); }, NqvTestEnv::kPatienceMs))
                << "a click in the picture picked no colour";
            grabScreen(floater, "e2e-files-negative-pipette.png");
            // The pad pressed at a redder colour than the picked one (its hue a little towards
            // red, as saturated) bends the curves towards it; Ctrl+Z takes the bend back.
            const CqvTonaquistBasePoints unbent = curve->basePoints();
            auto* huePad = qobject_cast<CqvColorHueSatUI*>(pad);
            ASSERT_NE(huePad, nullptr);
            const QPointF redder(std::max(0.0, huePad->hue() - 0.04), huePad->saturation());
            QPoint press(0, 0);
            for (int y = 0; y < huePad->height(); ++y)
                for (int x = 0; x < huePad->width(); ++x) {
                    const QPointF at = huePad->valueAt(QPoint(x, y)), best = huePad->valueAt(press);
                    if (std::hypot(at.x() - redder.x(), at.y() - redder.y()) < std::hypot(best.x() - redder.x(), best.y() - redder.y()))
                        press = QPoint(x, y);
                }
            QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, press);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sameBasePoints(curve->basePoints(), unbent); }, NqvTestEnv::kPatienceMs))
                << "the pipette's colour bent no curve";
            QApplication::setActiveWindow(floater);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return sameBasePoints(curve->basePoints(), unbent); }, NqvTestEnv::kPatienceMs))
                << "Ctrl+Z left the pipette's bend";
            QTest::mouseClick(previewWidget, Qt::LeftButton, Qt::NoModifier, middle);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pad->isVisible(); }, NqvTestEnv::kPatienceMs))
                << "the second click kept the pipette";
        }

        const CqvTonaquistBasePoints original = curve->basePoints();
        const auto brightness = [&] {
            const std::array<double, 3> m = monitorMeans();
            return (m[0] + m[1] + m[2]) / 3.0;
        };
        const double before = brightness();
        const auto dragTheMiddleUp = [&] {
            const QPoint from = curve->pixelOfPoint(int(mid));
            drag(curve, from, from - QPoint(0, curve->height() / 6));
        };
        dragTheMiddleUp();
        ASSERT_GT(curve->basePoints()[mid].second[1], original[mid].second[1] + 0.05f) << "the drag moved no point";
        double shown = before;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (shown = brightness()) > before + 5.0;
        }, NqvTestEnv::kPatienceMs)) << "the raised curve left the preview as it was: " << before << " -> " << shown;
        grabScreen(floater, "e2e-files-negative-curve-raised.png");

        QApplication::setActiveWindow(floater);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_Z, Qt::ControlModifier);
        // Taken back within the profile's own precision: its points are whole units of the
        // set's maxima (30000 in the standard film), into which an edit's points are truncated.
        const auto takenBack = [&] {
            const CqvTonaquistBasePoints now = curve->basePoints();
            if (now.size() != original.size()) return false;
            for (size_t i = 0; i < now.size(); ++i)
                for (int c = 0; c < 3; ++c)
                    if (std::fabs(now[i].first[c] - original[i].first[c]) > 1e-3f
                        || std::fabs(now[i].second[c] - original[i].second[c]) > 1e-3f)
                        return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(takenBack, NqvTestEnv::kPatienceMs)) << "Ctrl+Z left the dragged curve";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return std::fabs((shown = brightness()) - before) < 1.5;
        }, NqvTestEnv::kPatienceMs)) << "after Ctrl+Z the preview is " << shown << ", before the drag " << before;

        dragTheMiddleUp();
        const CqvTonaquistBasePoints edited = curve->basePoints();
        ASSERT_FALSE(sameBasePoints(edited, original));
        const QString custom = plainFilePath(NqvSystem::getTonaquistFolder()) + QStringLiteral("/Custom");
        answerModal<QInputDialog>([](QInputDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>();
            ASSERT_NE(name, nullptr);
            // The proposal is the film's own type with " edited" after it.
            EXPECT_EQ(name->text(), QStringLiteral("<Standard> edited"));
            typeInto(name, QStringLiteral("Kodak Portra 160"));
        });
        QTest::mouseClick(save, Qt::LeftButton);
        const QString file = custom + QStringLiteral("/Other Kodak Portra 160.bin");
        ASSERT_TRUE(QFileInfo::exists(file)) << "Save curves wrote no " << file.toStdString();
        const std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(file);
        ASSERT_TRUE(profile) << "the saved film is no profile";
        EXPECT_EQ(profile->getName(), QStringLiteral("Other Kodak Portra 160"));
        // the set the exposure in the middle stands on
        const quint8* set = getCurveSet(
            profile->getData(), profile->getDataSize(), (getCurveSetCount(profile->getData(), profile->getDataSize()) - 1) / 2);
        qint16 middle[6] = {}, maxima[6] = {};
        ASSERT_TRUE(getPoint(set, int(mid), middle));
        ASSERT_TRUE(getPoint(set, getPointCount(set) - 1, maxima));
        // the point's height in the file is linear light, the curve's is the output gamma's
        EXPECT_GT(double(middle[1]) / maxima[1], std::pow(double(original[mid].second[1]) + 0.05, 2.2))
            << "the saved curve is not the edited one";
        EXPECT_FALSE(save->isEnabled()) << "the editing goes on after the save";
        EXPECT_EQ(vendors->currentText(), QStringLiteral("Kodak"));
        EXPECT_EQ(types->currentText(), QStringLiteral("160"));
        // The file keeps the curve in thousandths of its range.
        const CqvTonaquistBasePoints reread = curve->basePoints();
        ASSERT_EQ(reread.size(), edited.size()) << "the saved film shows another curve";
        for (size_t i = 0; i < edited.size(); ++i)
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(reread[i].first[c], edited[i].first[c], 0.005) << "point " << i << ", channel " << c;
                EXPECT_NEAR(reread[i].second[c], edited[i].second[c], 0.005) << "point " << i << ", channel " << c;
            }
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (shown = brightness()) > before + 5.0;
        }, NqvTestEnv::kPatienceMs)) << "the saved film's preview is " << shown << ", the standard film's " << before;
        grabScreen(floater, "e2e-files-negative-own-film.png");

        // "<Delete...>", the vendor box's last entry, chosen by the keys: the user's film goes
        // from the list and from disk, and the boxes go back to the films left.
        answerModal<CqvDialogTonaquistProfileDelete>([](CqvDialogTonaquistProfileDelete* dialog) {
            QListWidget* list = dialog->listWidget();
            ASSERT_NE(list, nullptr);
            const QList<QListWidgetItem*> own = list->findItems(QStringLiteral("Other Kodak Portra 160"), Qt::MatchExactly);
            ASSERT_EQ(own.size(), 1) << "the user's film is not listed";
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(own.first()).center());
            ASSERT_TRUE(own.first()->isSelected());
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == CqvDialogTonaquistProfileDelete::tr("Delete")) QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(list->findItems(QStringLiteral("Other Kodak Portra 160"), Qt::MatchExactly).isEmpty())
                << "Delete left the film listed";
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        vendors->setFocus();
        for (int guard = 0; guard < 10 && QFileInfo::exists(file); ++guard) QTest::keyClick(vendors, Qt::Key_Down);
        EXPECT_FALSE(QFileInfo::exists(file)) << "the deleted film's file stays";
        EXPECT_EQ(vendors->findText(QStringLiteral("Kodak")), -1) << "the deleted film's vendor is still offered";
        EXPECT_NE(vendors->currentText(), QStringLiteral("<Delete...>")) << "<Delete...> became the vendor";
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// A defect mark painted by hand and taken back: QLRx in Mark mode, bright defects only, at its
// lowest detection, where the small specks of the picture pass as picture; the expert level's
// marker tab at full intensity, the 100 % preview. A stroke of the marker makes the specks under
// it defects, shown in the marker colour of the options, and Ctrl+Z takes the mark back.
TEST_F(GuiEndToEndImageFiles, aPaintedDefectMarkShowsInTheMarkerColourAndCtrlZTakesItBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewWidget* previewWidget = area->getPreviewWidget();
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString path = QDir(pictures).filePath(QStringLiteral("marked.tif"));
        ASSERT_TRUE(writeSpeckledTiff(path));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));

        QApplication::setActiveWindow(floater);
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionFilterQLR));
        CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvQLR_1"), 0);
        ASSERT_NE(dock, nullptr) << "QLRx opened no panel";
        auto* mode = dock->findChild<QComboBox*>(QStringLiteral("qlr_cormode_CBB"));
        ASSERT_NE(mode, nullptr);
        // Mark: the first entry, chosen by the keys (through Correct, so the choice is made).
        mode->setFocus();
        if (mode->currentIndex() == 0) QTest::keyClick(mode, Qt::Key_Down);
        QTest::keyClick(mode, Qt::Key_Up);
        ASSERT_EQ(mode->currentIndex(), 0);
        auto* dark = dock->findChild<QCheckBox*>(QStringLiteral("qlr_darkDefects_CBX"));
        auto* bright = dock->findChild<QCheckBox*>(QStringLiteral("qlr_brightDefects_CBX"));
        ASSERT_TRUE(dark && bright);
        if (!bright->isChecked()) QTest::mouseClick(bright, Qt::LeftButton);
        if (dark->isChecked()) QTest::mouseClick(dark, Qt::LeftButton);
        // The expert level shows the marker tools; the marker's tab is the one to paint with.
        auto* expert = dock->findChild<QAbstractButton*>(QStringLiteral("qlr_exp_PBN"));
        ASSERT_NE(expert, nullptr);
        if (!expert->isChecked()) QTest::mouseClick(expert, Qt::LeftButton);
        auto* tools = dock->findChild<QTabWidget*>(QStringLiteral("qlr_expert_scratchMarker_TWD"));
        ASSERT_NE(tools, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->isVisible(); }, NqvTestEnv::kPatienceMs)) << "no marker tools";
        if (tools->currentIndex() != 1) QTest::mouseClick(tools->tabBar(), Qt::LeftButton, Qt::NoModifier,
            tools->tabBar()->tabRect(1).center());
        ASSERT_EQ(tools->currentIndex(), 1);
        // A wide brush at full intensity: the stroke covers a row of specks.
        ASSERT_NO_FATAL_FAILURE(typeInto(dock->findChild<QLineEdit*>(QStringLiteral("qlr_markerSize_TAB_LED")), QStringLiteral("50")));
        ASSERT_NO_FATAL_FAILURE(typeInto(dock->findChild<QLineEdit*>(QStringLiteral("qlr_markerIntensity_TAB_LED")), QStringLiteral("10")));

        auto* exact = dock->findChild<QAbstractButton*>(QStringLiteral("qlr_preview100_TBN"));
        ASSERT_NE(exact, nullptr);
        QTest::mouseClick(exact, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return area->zoom().getPreview100Area().hasArea() && !mProgram->getPrescan()
                    && std::fabs(area->zoom().getZoomScaleOfVisibleArea(false) - 1.0) < 1e-3;
            },
            NqvTestEnv::kPatienceMs))
            << "no 100 % view";
        ASSERT_TRUE(NqvPreviewTest::settle(*area));
        // The view's change may end the marker as it ends the clone stamp; a press on the panel
        // takes it up again.
        if (area->filterActions().getFilterActionType() != 38) dock->slotHandleMousePressEvent();
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->filterActions().getFilterActionType() == 38; }, NqvTestEnv::kPatienceMs))
            << "the marker is not armed: " << area->filterActions().getFilterActionType();

        const QRgb marker = QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor()) & RGB_MASK;
        const auto markerPixels = [&] {
            const QImage shown = area->display().getMonitorImageCopy();
            int count = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if ((shown.pixel(x, y) & RGB_MASK) == marker) ++count;
            return count;
        };
        const int before = markerPixels();
        grabScreen(floater, "e2e-files-3f-mark-before.png");

        const QSize size = previewWidget->size();
        const auto at = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
        drag(previewWidget, at(0.3, 0.5), at(0.7, 0.5));
        int marked = before;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (marked = markerPixels()) > before;
        }, NqvTestEnv::kPatienceMs)) << "the stroke shows no marker colour: " << before << " -> " << marked
                                      << ", marker listed "
                                      << CqvSingleton<CqvMaskList>::instance().contains(CqvPreviewAreaFilterActions::qlrMarkerMaskId())
                                      << ", defect result "
                                      << bool(area->getFrontFrame()->filters().getDefectResultBitmap(false, 1))
                                      << ", undo steps " << area->getFrontFrame()->getUndoStack()->count()
                                      << ", tool " << area->filterActions().getFilterActionType() << "\n"
                                      << mLog.lines().join('\n').toStdString();
        grabScreen(floater, "e2e-files-3g-mark-painted.png");

        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : floater, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            NqvPreviewTest::settle(*area, 2000);
            return (marked = markerPixels()) <= before;
        }, NqvTestEnv::kPatienceMs)) << "Ctrl+Z left the mark: " << before << " -> " << marked;
        grabScreen(floater, "e2e-files-3h-mark-undone.png");
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// "Auto scan 100%" chosen in the sharpening panel's option menu: closed and opened again, the
// panel brings the 1:1 preview of the picture, at 100 % and with the file's own pixels, without
// another click; before the choice the panel opens on the whole picture.
TEST_F(GuiEndToEndImageFiles, theSharpeningPanelsAutoScanChoiceBringsTheOneToOnePreviewAsItOpens)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString path = QDir(pictures).filePath(QStringLiteral("sharpen.tif"));
        ASSERT_TRUE(writeSpeckledTiff(path));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
        QApplication::setActiveWindow(floater);

        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionFilterUSM));
        CqvDockWidget* dock = waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvUSM"), 0);
        ASSERT_NE(dock, nullptr) << "the sharpening panel did not open";
        ASSERT_TRUE(NqvPreviewTest::settle(*area));
        EXPECT_FALSE(area->zoom().getPreview100Area().hasArea()) << "a 1:1 preview without the choice";

        // The panel's option button and the choice in its menu, which runs its own event loop
        // from the press: the entry is clicked from a timer.
        QPushButton* optionsButton = nullptr;
        for (QPushButton* button : dock->findChildren<QPushButton*>())
            if (button->menu() && button->isVisible()) optionsButton = button;
        ASSERT_NE(optionsButton, nullptr) << "no option button in the sharpening panel";
        const auto chosen = std::make_shared<bool>(false);
        QTimer::singleShot(0, [chosen] {
            QMenu* menu = nullptr;
            if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                    NqvTestEnv::kPatienceMs)) {
                ADD_FAILURE() << "the option menu did not open";
                return;
            }
            for (QAction* entry : menu->actions())
                if (entry->text() == QLatin1String("Auto scan 100%")) {
                    const QPoint at = menu->actionGeometry(entry).center();
                    QTest::mouseMove(menu, at);
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
                    *chosen = true;
                    return;
                }
            ADD_FAILURE() << "no \"Auto scan 100%\" in the option menu";
            menu->close();
        });
        QTest::mouseClick(optionsButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return *chosen; }, NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(EqvFilterTypeId_USM));

        // The panel's close button, then the command again.
        QToolButton* close = nullptr;
        for (QToolButton* button : dock->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->toolTip() == QLatin1String("Deactivate this tool and close dialog"))
                close = button;
        ASSERT_NE(close, nullptr) << "the sharpening panel has no close button";
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            CqvScanFrame* front = area->getFrontFrame();
            return front && !front->getDockWidget(NqvControlId::getDialogName(QStringLiteral("qvUSM"), 0));
        }, NqvTestEnv::kPatienceMs)) << "the sharpening panel stayed";
        ASSERT_FALSE(area->zoom().getPreview100Area().hasArea());
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionFilterUSM));
        ASSERT_NE(waitForPanel(mProgram->getPreviewArea(), QStringLiteral("qvUSM"), 0), nullptr) << "the sharpening panel did not open again";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const CqvScanFrame* front = area->getFrontFrame();
            return area->zoom().getPreview100Area().hasArea() && front && front->hasBitmap100() && !mProgram->getPrescan()
                && !area->prescan().isPreview100PrescanRunning()
                && std::fabs(area->zoom().getZoomScaleOfVisibleArea(false) - 1.0) < 1e-3;
        }, 60000)) << "no 1:1 preview: 100 % area " << area->zoom().getPreview100Area().hasArea() << ", scale "
                   << area->zoom().getZoomScaleOfVisibleArea(false);
        ASSERT_TRUE(NqvPreviewTest::settle(*area));
        grabScreen(floater, "e2e-files-usm-auto-100.png");
        CqvSingleton<CqvFilterOptions>::instance().setWantAutomaticPrescan100(false, EqvFilterTypeId_USM);
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// A picture whose head reads but whose pixels cannot be: one that claims 60000 x 60000 pixels
// of 16-bit RGB over one short strip, opened first of all and again after a plain 8-bit RGB TIFF
// of one strip (as the common image libraries write it). The window names the file and the
// reason and drops it; the first time it stays without a picture, the second it shows the
// picture before again with every command back; the next picture opens, is shown and
// processes as any other.
TEST_F(GuiEndToEndImageFiles, aPictureWhosePixelsCannotBeReadIsNamedAndTheNextOneOpens)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndImageFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewWidget* previewWidget = area->getPreviewWidget();
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));

        // The pictures: a plain 8-bit one of one strip, the one that claims too much, a 16-bit one.
        const auto write = [&](const QString& name, int width, int height, uint16_t bits, uint32_t rowsPerStrip) {
            SqvPhoto photo;
            photo.width = width;
            photo.height = height;
            photo.bits = bits;
            NqvTiffFixtures::SqvFixture f;
            f.width = uint32_t(width);
            f.height = uint32_t(height);
            f.bits = bits;
            f.samples = 3;
            f.photometric = PHOTOMETRIC_RGB;
            f.rowsPerStrip = rowsPerStrip;
            const double top = bits == 16 ? 65535.0 : 255.0;
            f.sample = [photo, top](uint32_t x, uint32_t y, uint16_t s) {
                return uint32_t(std::lround(photoSample(photo, int(x), int(y), s) * top));
            };
            const QString path = QDir(pictures).filePath(name);
            return NqvTiffFixtures::writeTiff(path, f) ? path : QString();
        };
        const QString first = write(QStringLiteral("plain.tif"), 768, 512, 8, 512);
        const QString claims = QDir(pictures).filePath(QStringLiteral("claims.tif"));
        const QString next = write(QStringLiteral("next.tif"), 900, 600, 16, 600);
        ASSERT_FALSE(first.isEmpty() || next.isEmpty());
        ASSERT_TRUE(writeClaimingTiff(claims));

        // Opens the picture that cannot be read: a message names it and says why, and is closed.
        const auto openTheUnreadablePicture = [&](const char* screenName) {
            QString boxText;
            QString boxDetail;
            QTimer boxes;
            boxes.setInterval(100);
            QObject::connect(&boxes, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || !boxText.isEmpty()) return;
                boxText = box->text();
                boxDetail = box->informativeText();
                grabScreen(box, screenName);
                box->accept();
            });
            boxes.start();
            ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, claims));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !boxText.isEmpty(); }, 60000)) << "no message for the unreadable picture";
            boxes.stop();
            EXPECT_TRUE(boxText.contains(QLatin1String("claims.tif"))) << boxText.toStdString();
            EXPECT_TRUE(boxDetail.contains(QLatin1String("byte counts")) && boxDetail.contains(QLatin1String("do not cover the image")))
                << boxDetail.toStdString();
        };

        // First of all, with no picture before it: the window stays without one, not busy.
        ASSERT_NO_FATAL_FAILURE(openTheUnreadablePicture("e2e-files-u0-unreadable-first.png"));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mProgram->getPrescan() && !mProgram->getSourcePath().endsWith(QLatin1String("claims.tif"))
                && ui->operationState().getProcessingState() == 0;
        }, NqvTestEnv::kPatienceMs)) << "source " << mProgram->getSourcePath().toStdString() << ", prescan "
                                      << bool(mProgram->getPrescan());
        EXPECT_LT(CqvSingleton<CqvGlobalFrameList>::instance().indexOfSource(claims), 0);
        grabScreen(floater, "e2e-files-u0-after-unreadable-first.png");

        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, first));
        ASSERT_NO_FATAL_FAILURE(expectTheNewPicture(floater, previewWidget, 1.5, "e2e-files-u1-plain.png"));
        ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(first));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui->operationState().getProcessingState() == 0 && greyCommands(*ui).isEmpty(); }, NqvTestEnv::kPatienceMs))
            << "grey with the first picture: " << greyCommands(*ui).join(' ').toStdString();
        const QSet<QString> enabledBefore = enabledCommands(floater);
        EXPECT_TRUE(enabledBefore.contains(QStringLiteral("Frame > Job")));
        const QString firstTitle = floater->windowTitle();

        // Now after a picture that opened.
        ASSERT_NO_FATAL_FAILURE(openTheUnreadablePicture("e2e-files-u2-unreadable-message.png"));

        // The picture before is back, with its title, its frame and every command.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mProgram->getPrescan() && mProgram->getSourcePath() == QStringLiteral("file:") + first
                && area->getFrontFrame() && ui->getFrontFrame() == area->getFrontFrame() && ui->operationState().getProcessingState() == 0
                && greyCommands(*ui).isEmpty();
        }, NqvTestEnv::kPatienceMs)) << "source " << mProgram->getSourcePath().toStdString() << ", prescan "
                                      << bool(mProgram->getPrescan()) << ", grey "
                                      << greyCommands(*ui).join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(expectTheNewPicture(floater, previewWidget, 1.5, "e2e-files-u3-back.png"));
        EXPECT_EQ(floater->windowTitle(), firstTitle);
        QStringList grey;
        const QSet<QString> enabledBack = enabledCommands(floater);
        for (const QString& command : enabledBefore)
            if (!enabledBack.contains(command)) grey << command;
        EXPECT_TRUE(grey.isEmpty()) << "grey after the unreadable picture: " << grey.join(", ").toStdString();
        // The unreadable picture is no job.
        const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        EXPECT_LT(list.indexOfSource(claims), 0);
        EXPECT_GE(list.indexOfSource(first), 0);

        // The next picture opens, is shown and processes.
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, next));
        ASSERT_NO_FATAL_FAILURE(expectTheNewPicture(floater, previewWidget, 1.5, "e2e-files-u4-next.png"));
        ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(next));
        EXPECT_TRUE(floater->windowTitle().contains(QLatin1String("next.tif"))) << floater->windowTitle().toStdString();
        const QString saved = processByTheButton(floater, pictures);
        ASSERT_FALSE(saved.isEmpty());
        const QString info = tiffInfo(saved);
        EXPECT_TRUE(info.contains(QLatin1String("Image Width: 900 Image Length: 600"))) << info.toStdString();

        // No prescan was refused on the way.
        const QStringList refused = mLog.lines().filter(QStringLiteral("mPrescan already exists"));
        EXPECT_TRUE(refused.isEmpty()) << refused.join('\n').toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// ---- Camera files --------------------------------------------------------------------------

namespace {
// Where the stored chart's patch p lies, in fractions of the upright picture, after the camera's
// orientation 1 or 6 (stored row 0 is the upright picture's right column).
QPointF uprightPatchPlace(int p, uint16_t orientation)
{
    const double fx = (2 * (p % NqvCameraDng::kChartColumns) + 1) / (2.0 * NqvCameraDng::kChartColumns);
    const double fy = (2 * (p / NqvCameraDng::kChartColumns) + 1) / (2.0 * NqvCameraDng::kChartRows);
    return orientation == 6 ? QPointF(1.0 - fy, fx) : QPointF(fx, fy);
}

struct SqvChartMatch
{
    double mean = 0.0;
    double worst = 0.0;
    QString patches;
};

// The chart judged in a picture of sRGB numbers: `sample` gives the 8-bit numbers around a place
// (fractions of the picture).
SqvChartMatch matchTheChart(
    uint16_t orientation, const std::function<std::array<double, 3>(QPointF)>& sample, const QByteArray& icc = QByteArray())
{
    SqvChartMatch m;
    for (int p = 0; p < 24; ++p) {
        const std::array<double, 3> got = sample(uprightPatchPlace(p, orientation));
        const double e = NqvCameraDng::deltaE00(got, NqvCameraDng::chartSrgb()[size_t(p)], icc);
        m.mean += e / 24.0;
        m.worst = std::max(m.worst, e);
        m.patches += QStringLiteral(" %1:(%2,%3,%4)").arg(p).arg(got[0], 0, 'f', 0).arg(got[1], 0, 'f', 0).arg(got[2], 0, 'f', 0);
    }
    return m;
}

// The mean 8-bit numbers of a 9 x 9 box of a shown picture.
std::array<double, 3> boxOf(const QImage& image, QPointF place)
{
    std::array<double, 3> sum {0.0, 0.0, 0.0};
    const QPoint centre(int(place.x() * image.width()), int(place.y() * image.height()));
    int count = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (!image.rect().contains(at)) continue;
            const QRgb pixel = image.pixel(at);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
            ++count;
        }
    for (double& v : sum) v /= std::max(count, 1);
    return sum;
}

} // namespace

class GuiEndToEndCameraFiles : public GuiEndToEndImageFiles
{
protected:
    // Waits until the preview shows the chart upright, each patch within CIEDE2000 2.5 of its
    // sRGB numbers; `previewed` gets each patch's numbers, `shown` the last match.
    static bool previewShowsTheChart(
        CqvPreviewArea& area, std::array<std::array<double, 3>, 24>& previewed, SqvChartMatch& shown)
    {
        return QTest::qWaitFor(
            [&] {
                NqvPreviewTest::settle(area, 2000);
                const QImage image = area.display().getMonitorImageCopy();
                if (image.isNull() || image.width() <= image.height()) return false;
                shown = matchTheChart(1, [&](QPointF place) { return boxOf(image, place); });
                for (int p = 0; p < 24; ++p) previewed[size_t(p)] = boxOf(image, uprightPatchPlace(p, 1));
                return shown.worst <= 2.5;
            },
            NqvTestEnv::kPatienceMs);
    }

    // The file a run wrote: its size, the chart in its numbers and its profile, and the camera's
    // capture data as exiv2 reads it.
    void expectTheChartAndTheCaptureData(const QString& path, const QString& sourcePath, uint16_t orientation,
        int width, int height, const QString& taggedAs = QString())
    {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getWidth(), width);
        EXPECT_EQ(loaded->getHeight(), height);
        // The numbers are judged in the profile the file is tagged with, as every colour-managed
        // reader takes them.
        CqvProfileBase profile = CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + path).getProfile();
        ASSERT_TRUE(profile.loadIntoMemory()) << "no profile in the file";
        const QByteArray icc(reinterpret_cast<const char*>(profile.getData()), profile.getDataSize());
        std::cout << "[ chart    ] " << QFileInfo(path).fileName().toStdString() << " is tagged "
                  << profile.getDescription().toStdString() << std::endl;
        if (!taggedAs.isEmpty()) EXPECT_EQ(profile.getDescription(), taggedAs);
        const auto sample = [&](QPointF place) {
            std::array<double, 3> sum {0.0, 0.0, 0.0};
            const int x = int(place.x() * loaded->getWidth());
            const int y = int(place.y() * loaded->getHeight());
            for (int d = -8; d <= 8; d += 4) {
                CqvPixelT<unsigned short, 3, 65535> p;
                loaded->getPixel(CqvPointT<int>(x + d, y + d), p);
                for (int c = 0; c < 3; ++c) sum[size_t(c)] += p[c] / 257.0 / 5.0;
            }
            return sum;
        };
        const SqvChartMatch chart = matchTheChart(orientation, sample, icc);
        EXPECT_LE(chart.worst, 1.5) << "mean " << chart.mean << chart.patches.toStdString();
        std::cout << "[ chart    ] " << QFileInfo(path).fileName().toStdString() << ": mean dE00 " << chart.mean
                  << ", max " << chart.worst << std::endl;

        const QString exiv = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pa"), path});
        const QString source = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-pa"), sourcePath});
        using namespace NqvCameraDng;
        const struct
        {
            const char* key;
            QString value;
        } tags[] = {{"Exif.Image.Make", QLatin1String(kMake)}, {"Exif.Image.Model", QLatin1String(kModel)},
            {"Exif.Image.Artist", QLatin1String(kArtist)}, {"Exif.Image.Copyright", QLatin1String(kCopyright)},
            {"Exif.Image.ImageDescription", QLatin1String(kDescription)},
            {"Exif.Photo.DateTimeOriginal", QLatin1String(kDateTimeOriginal)},
            {"Exif.Photo.ExposureTime", NqvCameraDng::exivValue(source, QStringLiteral("Exif.Photo.ExposureTime"))},
            {"Exif.Photo.FNumber", QStringLiteral("F5.6")}, {"Exif.Photo.ISOSpeedRatings", QStringLiteral("400")},
            {"Exif.Photo.FocalLength", QStringLiteral("35.0 mm")}};
        for (const auto& tag : tags) {
            EXPECT_FALSE(tag.value.isEmpty()) << tag.key;
            EXPECT_EQ(NqvCameraDng::exivValue(exiv, QLatin1String(tag.key)), tag.value) << tag.key << "\n" << exiv.toStdString();
        }
        // The file's picture is upright as it is stored.
        const QString orientationText = NqvCameraDng::exivValue(exiv, QStringLiteral("Exif.Image.Orientation"));
        EXPECT_TRUE(orientationText.isEmpty() || orientationText == QLatin1String("top, left")) << orientationText.toStdString();
    }
};

// A camera's linear DNG of a colour chart (camera-native values with ColorMatrix1, AsShotNeutral
// and CalibrationIlluminant D65, and its capture data), opened as a user opens a picture: the
// picture is taken as Adobe RGB, the preview shows the chart's colours, and the Scan button writes
// a TIFF of the chart, within CIEDE2000 1.5 of each patch in the profile it is tagged with, with
// the camera's capture data. The same chart held upright (Orientation 6) is shown and
// written whole and upright, 2000 x 3000.
TEST_F(GuiEndToEndCameraFiles, aCameraDngIsShownAndWrittenUprightInItsColoursWithItsCaptureData)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndCameraFiles runs it under xvfb-run";
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewWidget* preview = waitForDocumentPreview();
        ASSERT_NE(preview, nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString landscape = QDir(pictures).filePath(QStringLiteral("chart.dng"));
        const QString portrait = QDir(pictures).filePath(QStringLiteral("chart-portrait.dng"));
        NqvCameraDng::SqvCameraDng camera;
        ASSERT_TRUE(NqvCameraDng::writeCameraDng(landscape, camera));
        camera.orientation = 6;
        ASSERT_TRUE(NqvCameraDng::writeCameraDng(portrait, camera));

        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, landscape));
        auto* inputProfile = floater->window()->findChild<QLabel*>(QStringLiteral("doc_inputprofile_LBL"));
        if (!inputProfile)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!inputProfile) inputProfile = top->findChild<QLabel*>(QStringLiteral("doc_inputprofile_LBL"));
        ASSERT_NE(inputProfile, nullptr);
        // The picture is taken in the profile it was developed into.
        EXPECT_EQ(CqvSingleton<CqvFilterOptions>::instance().getCMSInputProfile().getDescription(), QStringLiteral("Adobe RGB (1998)"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return inputProfile->text() == QLatin1String("Input Profile: Adobe RGB (1998)"); },
            NqvTestEnv::kPatienceMs))
            << inputProfile->text().toStdString();
        // The preview on the sRGB monitor of the X server shows the chart's sRGB numbers.
        SqvChartMatch shown;
        QSize shownSize;
        const bool shownRight = QTest::qWaitFor(
            [&] {
                NqvPreviewTest::settle(*area, 2000);
                const QImage image = area->display().getMonitorImageCopy();
                shownSize = image.size();
                if (image.isNull() || image.width() <= image.height()) return false;
                shown = matchTheChart(1, [&](QPointF place) { return boxOf(image, place); });
                return shown.worst <= 2.5;
            },
            NqvTestEnv::kPatienceMs);
        grabScreen(floater, "e2e-camera-chart.png");
        EXPECT_TRUE(shownRight) << "the preview " << shownSize.width() << " x " << shownSize.height() << ": mean " << shown.mean << ", max " << shown.worst << shown.patches.toStdString();
        std::cout << "[ chart    ] preview: mean dE00 " << shown.mean << ", max " << shown.worst << std::endl;

        // The densitometer under the mouse over the cyan and the red patch reads the numbers the
        // written file holds there.
        using namespace NqvPreviewOnScreen;
        CqvDockWidget* dock = openDensitometer(floater);
        ASSERT_NE(dock, nullptr);
        QWidget* panel = dock->widget();
        const SqvPreviewOnScreen place = measurePreview(preview);
        const int patches[] = {17, 14};
        std::map<int, std::vector<double>> read;
        for (const int p : patches) {
            const QPointF at = uprightPatchPlace(p, 1);
            hover(preview, place.picture.topLeft()
                    + QPoint(int(at.x() * place.picture.width()), int(at.y() * place.picture.height())));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    read[p] = densitometerNumbers(panel, 1);
                    return read[p].size() == 3 && (p == patches[0] || read[p] != read[patches[0]]);
                },
                NqvTestEnv::kPatienceMs))
                << "patch " << p << ": " << densitometerColumn(panel, 1).join(' ').toStdString();
        }

        QApplication::setActiveWindow(floater);
        const QString tiff = processByTheButton(floater, pictures);
        ASSERT_FALSE(tiff.isEmpty());
        EXPECT_TRUE(tiff.endsWith(QLatin1String(".tif"))) << tiff.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectTheChartAndTheCaptureData(tiff, landscape, 1, 3000, 2000));
        {
            std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + tiff));
            ASSERT_TRUE(loaded);
            for (const int p : patches) {
                const QPointF at = uprightPatchPlace(p, 1);
                CqvPixelT<unsigned short, 3, 65535> pixel;
                loaded->getPixel(CqvPointT<int>(int(at.x() * loaded->getWidth()), int(at.y() * loaded->getHeight())), pixel);
                ASSERT_EQ(read[p].size(), 3u);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(read[p][size_t(c)], pixel[c] / 257.0, 2.0) << "patch " << p << ", channel " << c;
                std::cout << "[ chart    ] densitometer over patch " << p << ": " << read[p][0] << " " << read[p][1]
                          << " " << read[p][2] << std::endl;
            }
        }

        // Held upright: the whole picture, upright, on the screen and in the file.
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, portrait));
        const bool upright = QTest::qWaitFor(
            [&] {
                NqvPreviewTest::settle(*area, 2000);
                const QImage image = area->display().getMonitorImageCopy();
                shownSize = image.size();
                if (image.isNull() || image.width() >= image.height()) return false;
                if (std::abs(double(image.width()) / image.height() - 2.0 / 3.0) > 0.03) return false;
                shown = matchTheChart(6, [&](QPointF place) { return boxOf(image, place); });
                return shown.worst <= 2.5;
            },
            NqvTestEnv::kPatienceMs);
        grabScreen(floater, "e2e-camera-chart-portrait.png");
        EXPECT_TRUE(upright) << "the preview (" << shownSize.width() << " x " << shownSize.height() << "): mean " << shown.mean << ", max "
                             << shown.worst << shown.patches.toStdString();
        const NqvPreviewOnScreen::SqvPreviewOnScreen onScreen = NqvPreviewOnScreen::measurePreview(preview);
        EXPECT_NEAR(double(onScreen.picture.width()) / std::max(1, onScreen.picture.height()), 2.0 / 3.0, 0.03)
            << onScreen.describe().toStdString();
        EXPECT_TRUE(NqvPreviewOnScreen::outlineFramesThePicture(onScreen)) << onScreen.describe().toStdString();
        QApplication::setActiveWindow(floater);
        const QString turned = processByTheButton(floater, pictures);
        ASSERT_FALSE(turned.isEmpty());
        ASSERT_NO_FATAL_FAILURE(expectTheChartAndTheCaptureData(turned, portrait, 6, 2000, 3000));

        QStringList errors;
        for (const QString& line : mLog.lines())
            if (line.contains(QLatin1String("Error"))) errors << line;
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
    EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join('\n').toStdString();
}

// The same camera DNG on the roads a user takes for a picture to pass on: full screen shows the
// chart as the preview does; Options > CMS with input matching and the sRGB working space chosen
// (the output box lists printer profiles) makes the open picture's next file an sRGB one, the chart within
// CIEDE2000 1.5 of its sRGB numbers, as a TIFF and as a JPEG chosen in the frame's format box,
// the JPEG with the camera's capture data.
TEST_F(GuiEndToEndCameraFiles, aCameraDngGoesToFullScreenAndToSrgbTiffAndJpegFilesAsTheUserChoosesThem)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndCameraFiles runs it under xvfb-run";
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2"))) GTEST_SKIP() << "exiv2 missing";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(waitForDocumentPreview(), nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString dng = QDir(pictures).filePath(QStringLiteral("chart.dng"));
        ASSERT_TRUE(NqvCameraDng::writeCameraDng(dng, NqvCameraDng::SqvCameraDng()));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, dng));
        const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();

        // The preview's numbers of each patch, once the chart shows right.
        std::array<std::array<double, 3>, 24> previewed {};
        SqvChartMatch shown;
        EXPECT_TRUE(previewShowsTheChart(*area, previewed, shown))
            << "mean " << shown.mean << ", max " << shown.worst << shown.patches.toStdString();

        // Full screen: the picture alone, each patch as the preview shows it.
        QApplication::setActiveWindow(floater);
        ASSERT_TRUE(actions.actionFullscreen->isEnabled());
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionFullscreen));
        QPointer<CqvFullscreenMode> view;
        QImage full;
        const bool fullShown = QTest::qWaitFor(
            [&] {
                view = topLevel<CqvFullscreenMode>();
                if (!view || !view->isShown() || !view->getImageLabel()) return false;
                full = view->getImageLabel()->pixmap(Qt::ReturnByValue).toImage();
                return !full.isNull();
            },
            NqvTestEnv::kPatienceMs);
        ASSERT_TRUE(fullShown) << "no full-screen picture";
        ASSERT_NO_FATAL_FAILURE(grabScreen(view, "e2e-camera-chart-fullscreen.png"));
        EXPECT_NEAR(double(full.width()) / full.height(), 1.5, 0.02) << full.width() << " x " << full.height();
        double widest = 0.0;
        QString apart;
        for (int p = 0; p < 24; ++p) {
            const std::array<double, 3> there = boxOf(full, uprightPatchPlace(p, 1));
            for (size_t c = 0; c < 3; ++c) widest = std::max(widest, std::abs(there[c] - previewed[size_t(p)][c]));
            apart += QStringLiteral(" %1:(%2,%3,%4 / %5,%6,%7)").arg(p).arg(there[0], 0, 'f', 0).arg(there[1], 0, 'f', 0)
                .arg(there[2], 0, 'f', 0).arg(previewed[size_t(p)][0], 0, 'f', 0).arg(previewed[size_t(p)][1], 0, 'f', 0)
                .arg(previewed[size_t(p)][2], 0, 'f', 0);
        }
        EXPECT_LE(widest, 2.5) << "full screen / preview:" << apart.toStdString();
        std::cout << "[ chart    ] full screen against the preview: at most " << widest << " levels apart" << std::endl;
        QTest::keyClick(view, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view || !view->isVisible(); }, NqvTestEnv::kPatienceMs))
            << "Escape left full screen open";

        // Options > CMS: input matching by the colour engine into the sRGB working space.
        QApplication::setActiveWindow(floater);
        bool chosen = false;
        answerModal<QDialog>([&](QDialog* dialog) {
            QToolButton* tab = nullptr;
            for (QToolButton* button : dialog->findChildren<QToolButton*>())
                if (button->isVisible() && button->text() == QLatin1String("CMS")) tab = button;
            if (tab) QTest::mouseClick(tab, Qt::LeftButton);
            auto* inputMatch = dialog->findChild<QComboBox*>(QStringLiteral("optCMS_inputMatch_CBB"));
            auto* working = dialog->findChild<QComboBox*>(QStringLiteral("optCMS_internProf_CBB"));
            auto* input = dialog->findChild<QComboBox*>(QStringLiteral("optCMS_inputProf_CBB"));
            auto* embedded = dialog->findChild<QLabel*>(QStringLiteral("optCMS_embedded_HDR_ICC_STX"));
            if (tab && inputMatch && working && input && embedded && inputMatch->isVisible()) {
                // The picture's own profile is the input profile the page names.
                EXPECT_EQ(embedded->text(), QStringLiteral("Adobe RGB (1998)"));
                EXPECT_EQ(input->currentData().toString(), QStringLiteral("orvalink_embedded")) << input->currentText().toStdString();
                chooseByKeys(inputMatch, 1);
                // Choosing input matching opens the input profile's list when none is chosen.
                if (auto* popup = QApplication::activePopupWidget()) popup->close();
                const int srgb = working->findText(QStringLiteral("sRGB IEC61966-2.1"));
                EXPECT_GE(srgb, 0) << "no sRGB working space";
                if (srgb >= 0) chooseByKeys(working, working->itemData(srgb));
                // and stays so when the user picks it from the list.
                chooseByKeys(input, QStringLiteral("orvalink_embedded"));
                std::cout << "[ chart    ] CMS page: input " << input->currentText().toStdString()
                          << ", working " << working->currentText().toStdString() << std::endl;
                chosen = true;
            } else {
                ADD_FAILURE() << "no CMS page with its matching boxes";
            }
            dialog->close();
        });
        actions.actionOptions->trigger();
        ASSERT_TRUE(chosen);
        const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        EXPECT_EQ(int(o.getCMSInputMatch()), 1);
        EXPECT_EQ(o.getCMSInternalProfile().getDescription(), QStringLiteral("sRGB IEC61966-2.1"));
        EXPECT_EQ(o.getCMSInputProfile().getDescription(), QStringLiteral("Adobe RGB (1998)"));
        // The open frame's chain takes the picture from Adobe RGB into the working space now.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return area->getFrontFrame()->getCurrentInputProfile().getDescription() == QLatin1String("Adobe RGB (1998)"); },
            NqvTestEnv::kPatienceMs))
            << "the frame converts from " << area->getFrontFrame()->getCurrentInputProfile().getDescription().toStdString();
        // The open picture goes on showing the chart's colours through its new chain.
        EXPECT_TRUE(previewShowsTheChart(*area, previewed, shown)) << "after the CMS page: mean " << shown.mean << ", max " << shown.worst << shown.patches.toStdString();
        std::cout << "[ chart    ] preview with matching: mean dE00 " << shown.mean << ", max " << shown.worst << std::endl;

        QApplication::setActiveWindow(floater);
        const QString tiff = processByTheButton(floater, pictures);
        ASSERT_FALSE(tiff.isEmpty());
        EXPECT_TRUE(tiff.endsWith(QLatin1String(".tif"))) << tiff.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectTheChartAndTheCaptureData(tiff, dng, 1, 3000, 2000, QStringLiteral("sRGB IEC61966-2.1")));

        // JPEG from the frame's format box.
        auto* panel = floater->findChild<QWidget*>(QStringLiteral("FrameEditWidget"));
        ASSERT_NE(panel, nullptr);
        auto* format = panel->findChild<QComboBox*>(QStringLiteral("frame_edit_format_CBB"));
        ASSERT_NE(format, nullptr);
        ASSERT_TRUE(format->isVisible());
        ASSERT_NO_FATAL_FAILURE(chooseByKeys(format, int(CFH_JPEG)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return area->getFrontFrame()->getImageFormat() == CFH_JPEG; }, NqvTestEnv::kPatienceMs))
            << area->getFrontFrame()->getImageFormat();
        QApplication::setActiveWindow(floater);
        const QString jpeg = processByTheButton(floater, pictures);
        ASSERT_FALSE(jpeg.isEmpty());
        EXPECT_TRUE(jpeg.endsWith(QLatin1String(".jpg"))) << jpeg.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectTheChartAndTheCaptureData(jpeg, dng, 1, 3000, 2000, QStringLiteral("sRGB IEC61966-2.1")));

        QStringList errors;
        for (const QString& line : mLog.lines())
            if (line.contains(QLatin1String("Error"))) errors << line;
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
    EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join('\n').toStdString();
}

// A camera DNG that carries no thumbnail of its own, opened and then seen on the light table:
// its thumbnail shows the chart as the preview does, in the developed picture's colours (before,
// the light table showed the camera's own values, dim and green).
TEST_F(GuiEndToEndCameraFiles, aCameraDngWithoutAThumbnailShowsItsDevelopedColoursOnTheLightTable)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndCameraFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(waitForDocumentPreview(), nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString dng = QDir(pictures).filePath(QStringLiteral("chart-without-thumbnail.dng"));
        NqvCameraDng::SqvCameraDng camera;
        camera.width = 1500;
        camera.height = 1000;
        camera.thumbnail = false;
        ASSERT_TRUE(NqvCameraDng::writeCameraDng(dng, camera));
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, dng));

        // The preview's numbers of each patch, once the chart shows right.
        std::array<std::array<double, 3>, 24> previewed {};
        SqvChartMatch shown;
        ASSERT_TRUE(previewShowsTheChart(*area, previewed, shown))
            << "mean " << shown.mean << ", max " << shown.worst << shown.patches.toStdString();

        // The light table on the picture's folder, and the picture's thumbnail once it is made.
        const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, actions.actionZRX));
        CqvZRXSplitter* splitter = lightTableSplitter(floater);
        ASSERT_NE(splitter, nullptr);
        QModelIndex entry;
        QImage thumbnail;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!splitter->isOpen() || !(entry = lightTableIndexOf(dng)).isValid()) return false;
                CqvZRXThumbnailProxyModel* proxy = CqvZRXThumbnailController::instance().thumbnailProxyModel();
                const auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(entry).internalPointer());
                thumbnail = obj ? obj->orientedImage() : QImage();
                return !thumbnail.isNull();
            },
            NqvTestEnv::kPatienceMs))
            << "the light table shows no thumbnail of " << dng.toStdString();
        CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
        grid->scrollTo(entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return entryInView(grid, entry); }, NqvTestEnv::kPatienceMs));
        grabScreen(floater, "e2e-camera-chart-lighttable.png");
        EXPECT_NEAR(double(thumbnail.width()) / thumbnail.height(), 1.5, 0.02) << thumbnail.width() << " x " << thumbnail.height();
        const SqvChartMatch onTable = matchTheChart(1, [&](QPointF place) { return boxOf(thumbnail, place); });
        std::cout << "[ chart    ] light table: mean dE00 " << onTable.mean << ", max " << onTable.worst << std::endl;
        EXPECT_LE(onTable.worst, 3.0) << "mean " << onTable.mean << onTable.patches.toStdString();
        double widest = 0.0;
        for (int p = 0; p < 24; ++p) {
            const std::array<double, 3> there = boxOf(thumbnail, uprightPatchPlace(p, 1));
            for (size_t c = 0; c < 3; ++c) widest = std::max(widest, std::abs(there[c] - previewed[size_t(p)][c]));
        }
        std::cout << "[ chart    ] light table against the preview: at most " << widest << " levels apart" << std::endl;
        EXPECT_LE(widest, 6.0) << "the thumbnail's colours are not the preview's" << onTable.patches.toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// ---- Hostile files -------------------------------------------------------------------------

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QByteArray& path, const QByteArray& bytes)
{
    // By bytes: the odd names are no text.
    FILE* file = std::fopen(path.constData(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

// An sRGB profile of 65 KiB (Qt's own, the rest of its declared size unused), carried by a
// JPEG in two APP2 segments as the ICC's rule for JPEG splits a profile over 64 kB.
QByteArray jpegWithLargeProfile(const QByteArray& jpeg)
{
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    const int size = 65 * 1024;
    profile.append(QByteArray(size - profile.size(), '\0'));
    qToBigEndian<quint32>(quint32(size), reinterpret_cast<uchar*>(profile.data()));
    const int chunk = 65519;
    const int count = (size + chunk - 1) / chunk;
    QByteArray segments;
    for (int i = 0; i < count; ++i) {
        const QByteArray part = profile.mid(i * chunk, chunk);
        QByteArray segment("\xFF\xE2", 2);
        const int length = 2 + 12 + 2 + part.size();
        segment.append(char(length >> 8)).append(char(length & 0xFF));
        segment.append("ICC_PROFILE", 12);
        segment.append(char(i + 1)).append(char(count));
        segments += segment + part;
    }
    // Behind the start of image and the JFIF head.
    int at = 2;
    if (jpeg.mid(2, 2) == QByteArray("\xFF\xE0", 2)) at = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    return jpeg.left(at) + segments + jpeg.mid(at);
}

// How the file dialog takes a file: its path typed into the name field, its entry clicked in
// the list of its folder (a name that cannot be typed), or a folder's path, which the dialog
// goes into rather than opening it.
enum class EqvHow { Typed, Clicked, Folder };

struct SqvHostile
{
    QString kind;
    QString path;
    EqvHow how = EqvHow::Typed;
    // What of the name the message says: the file's name, or for a name that is no text, a
    // part that is.
    QString named;
    // What it must give, where that is known before: a message, or the picture.
    bool mustBeNamed = false;
    bool mustBeShown = false;
};

class GuiEndToEndHostileFiles : public GuiEndToEndImageFiles
{
protected:
    // The full set (ten cut points and ten flipped copies of each kind) with
    // QV_HOSTILE_FILES_FULL=1, as the sanitizer build runs it; the CTest takes four and two.
    static bool fullSet() { return qEnvironmentVariableIntValue("QV_HOSTILE_FILES_FULL") == 1; }

    // The good files of the five kinds and their damaged copies, and the files of one of a kind.
    QList<SqvHostile> writeHostileFiles(const QString& folder, QMap<QString, QString>& good);

    // Every message box the program or the dialog shows, its texts noted and then closed.
    void startNotingBoxes()
    {
        mBoxes.setInterval(50);
        QObject::connect(&mBoxes, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || mClosing.contains(box)) return;
            mClosing << box;
            mBoxTexts << box->text() + QLatin1Char('\n') + box->informativeText();
            const QPointer<QMessageBox> open(box);
            QTimer::singleShot(100, [open] { if (open) open->accept(); });
        });
        mBoxes.start();
    }

    // The file given to File > Open as `how` says; the dialog is left with Cancel when it does
    // not close on its own (it refused the name with a message, or went into a folder).
    void giveToTheDialog(CqvMainFloater* floater, const SqvHostile& file, bool* wentIntoFolder, bool* notListed)
    {
        const EqvHow how = file.how;
        const QString path = file.path;
        const QString part = file.named;
        answerModal<QFileDialog>([how, path, part, wentIntoFolder, notListed](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            const QPointer<QFileDialog> open(dialog);
            if (how == EqvHow::Clicked) {
                auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
                ASSERT_NE(list, nullptr);
                auto* files = dialog->findChild<QFileSystemModel*>();
                ASSERT_NE(files, nullptr);
                // The dialog's model reads a folder on a thread of its own and tells when it has
                // it; heard from before the folder is asked for, so that a quick reading is not
                // missed. The connection ends with `hearing`.
                const QFileInfo typedFolder(QFileInfo(path).absolutePath());
                bool folderRead = false;
                QObject hearing;
                QObject::connect(files, &QFileSystemModel::directoryLoaded, &hearing,
                    [&](const QString& read) { folderRead = folderRead || QFileInfo(read) == typedFolder; });
                // The folder typed, then the entry clicked in its list and Open pressed. Typed into
                // the field once it has the keyboard, as a user types: the dialog selects in its list
                // what the field names as it is typed, and lets go of a name typed past ("/" of the
                // path) only while the field has the focus; without it the "/" stays selected and Open
                // takes the dialog there. Under load the dialog's window becomes active late.
                QApplication::setActiveWindow(dialog);
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, NqvTestEnv::kPatienceMs)) << "the file dialog is not active";
                name->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, NqvTestEnv::kPatienceMs))
                    << "the name field has no focus";
                name->selectAll();
                QTest::keyClicks(name, QFileInfo(path).absolutePath());
                // What the dialog made of the typing, for a failure to tell.
                const auto state = [&] {
                    const QCompleter* completer = name->completer();
                    return QStringLiteral("name \"%1\", completion list %2, folder %3")
                        .arg(name->text(), completer && completer->popup() && completer->popup()->isVisible() ? "open" : "closed",
                            dialog->directory().absolutePath());
                };
                const QString typed = state();
                pressReturn(name);
                const QString returned = state();
                QModelIndex entry;
                const auto lookUp = [&] {
                    QAbstractItemModel* model = list->model();
                    for (int row = 0; model && row < model->rowCount(list->rootIndex()) && !entry.isValid(); ++row) {
                        const QModelIndex index = model->index(row, 0, list->rootIndex());
                        if (index.data().toString().contains(part)) entry = index;
                    }
                    return entry.isValid();
                };
                // Qt cannot name a file whose name is no text in the encoding of file names: the
                // dialog leaves it out, and nothing can choose it. Every other file of the folder
                // the dialog lists once its reading of the folder comes to it.
                const QDir folder(QFileInfo(path).absolutePath());
                const QStringList names = folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
                const bool nameable = std::any_of(names.cbegin(), names.cend(),
                    [&](const QString& n) { return n.contains(part) && QFileInfo::exists(folder.filePath(n)); });
                if (!nameable) {
                    *notListed = true;
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    return;
                }
                // A folder the model has read before it lists at once, without telling again.
                ASSERT_TRUE(QTest::qWaitFor([&] { return folderRead || lookUp(); }, NqvTestEnv::kPatienceMs))
                    << "the dialog's model did not read " << typedFolder.filePath().toStdString() << "; it shows "
                    << dialog->directory().absolutePath().toStdString() << "; typed: " << typed.toStdString()
                    << "; after Return: " << returned.toStdString();
                if (!lookUp()) {
                    QStringList listed;
                    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                        listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
                    FAIL() << "the dialog read " << typedFolder.filePath().toStdString() << " and does not list "
                           << path.toStdString() << "; it shows " << dialog->directory().absolutePath().toStdString()
                           << ": " << listed.join(QStringLiteral(" | ")).toStdString();
                }
                list->scrollTo(entry);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(entry).center());
                auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                ASSERT_NE(buttons, nullptr);
                QPushButton* openButton = buttons->button(QDialogButtonBox::Open);
                ASSERT_NE(openButton, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return openButton->isEnabled(); }, NqvTestEnv::kPatienceMs));
                QTest::mouseClick(openButton, Qt::LeftButton);
            } else {
                // The one helper that answers every file dialog: the path in the name field, then
                // Open, which takes the file, goes into the folder or refuses the name.
                answerFileDialog(dialog, path);
            }
            if (how == EqvHow::Folder) {
                *wentIntoFolder = open && QFileInfo(open->directory().absolutePath()) == QFileInfo(path);
            } else {
                // A refusal's message comes and goes first.
                (void)QTest::qWaitFor([&] {
                    return !open || !open->isVisible() || QApplication::activeModalWidget() == open.data();
                }, NqvTestEnv::kPatienceMs);
            }
            if (open && open->isVisible()) QTest::keyClick(open.data(), Qt::Key_Escape);
        });
        QToolButton* openButton = floater->findChild<QToolButton*>(QStringLiteral("doc_open_TBN"));
        ASSERT_NE(openButton, nullptr);
        QTest::mouseClick(openButton, Qt::LeftButton);
    }

    // The window at rest: no prescan, not busy, no modal window, every command of an open
    // picture there.
    bool windowAtRest() const
    {
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        if (mProgram->getPrescan() || ui->operationState().getProcessingState() != 0 || QApplication::activeModalWidget()) return false;
        return !mProgram->getSourcePath().startsWith(QLatin1String("file:")) || greyCommands(*ui).isEmpty();
    }

    QTimer mBoxes;
    QStringList mBoxTexts;
    QList<QPointer<QMessageBox>> mClosing;
};

QList<SqvHostile> GuiEndToEndHostileFiles::writeHostileFiles(const QString& folder, QMap<QString, QString>& good)
{
    QList<SqvHostile> files;
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString sources = QDir::cleanPath(QDir(folder).filePath(QStringLiteral("../good")));
    EXPECT_TRUE(QDir().mkpath(sources));
    // The good ones: a TIFF of several strips, a JPEG, a PNG, a linear DNG and a raw (CFA) DNG
    // as other programs write them.
    SqvPhoto photo;
    photo.width = 600;
    photo.height = 400;
    photo.bits = 8;
    good[QStringLiteral("TIFF")] = writePhoto(QDir(sources).filePath(QStringLiteral("good.tif")), photo);
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(40 + x / 4, 30 + y / 3, 90));
    good[QStringLiteral("JPEG")] = QDir(sources).filePath(QStringLiteral("good.jpg"));
    EXPECT_TRUE(picture.save(good[QStringLiteral("JPEG")], "JPEG", 90));
    good[QStringLiteral("PNG")] = QDir(sources).filePath(QStringLiteral("good.png"));
    EXPECT_TRUE(picture.save(good[QStringLiteral("PNG")], "PNG"));
    for (const bool raw : {false, true}) {
        NqvTiffFixtures::SqvFixture f;
        f.width = 300;
        f.height = 200;
        f.bits = 16;
        f.samples = raw ? 1 : 3;
        f.photometric = raw ? 32803 : 34892;
        f.rowsPerStrip = 16;
        f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return 2000u + x * 150u + y * 100u + s * 5000u; };
        f.extraTags = [raw](TIFF* tiff) {
            TIFFSetField(tiff, TIFFTAG_MAKE, "Other");
            TIFFSetField(tiff, TIFFTAG_MODEL, "Maker");
            TIFFSetField(tiff, TIFFTAG_UNIQUECAMERAMODEL, "Other Maker");
            const uint8_t version[4] = {1, 4, 0, 0};
            TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
            if (raw) {
                const uint16_t repeat[2] = {2, 2};
                const uint8_t pattern[4] = {0, 1, 1, 2};
                TIFFSetField(tiff, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
                TIFFSetField(tiff, TIFFTAG_CFAPATTERN, 4, pattern);
            }
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 200.0f);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 200.0f);
        };
        const QString path = QDir(sources).filePath(raw ? QStringLiteral("good-raw.dng") : QStringLiteral("good.dng"));
        EXPECT_TRUE(NqvTiffFixtures::writeTiff(path, f));
        good[raw ? QStringLiteral("raw") : QStringLiteral("DNG")] = path;
    }

    // Each kind cut at ten points (a head of 8 bytes, then a tenth, two tenths, ... nine tenths)
    // and with 24 bytes changed at random, from seeds of their own.
    const QList<int> cuts = fullSet() ? QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9} : QList<int> {0, 3, 6, 9};
    const int flips = fullSet() ? 10 : 2;
    const QStringList kinds {QStringLiteral("TIFF"), QStringLiteral("JPEG"), QStringLiteral("PNG"),
        QStringLiteral("DNG"), QStringLiteral("raw")};
    for (int k = 0; k < kinds.size(); ++k) {
        const QString& kind = kinds.at(k);
        const QByteArray bytes = readAll(good.value(kind));
        EXPECT_GT(bytes.size(), 1000) << kind.toStdString();
        const QString suffix = QFileInfo(good.value(kind)).suffix();
        const QString stem = kind.toLower();
        for (int cut : cuts) {
            const QString name = QStringLiteral("%1-cut%2.%3").arg(stem).arg(cut).arg(suffix);
            const int length = cut == 0 ? 8 : int(qint64(bytes.size()) * cut / 10);
            const QString path = QDir(folder).filePath(name);
            EXPECT_TRUE(writeAll(QFile::encodeName(path), bytes.left(length)));
            // A head of 8 bytes holds no picture of any kind, and a tenth none of the kinds'
            // pixels but a JPEG's: its reader shows a broken-off JPEG as far as it goes, as
            // every viewer does, and logs the missing data.
            files << SqvHostile {kind, path, EqvHow::Typed, name, cut == 0 || (cut == 1 && kind != QLatin1String("JPEG"))};
        }
        for (int v = 0; v < flips; ++v) {
            std::mt19937 random(uint32_t(0x5eed + 100 * k + v));
            QByteArray flipped = bytes;
            for (int i = 0; i < 24; ++i) {
                const int at = 8 + int(random() % uint32_t(flipped.size() - 8));
                flipped[at] = char(uchar(flipped[at]) ^ uchar(1 + random() % 255));
            }
            const QString name = QStringLiteral("%1-flip%2.%3").arg(stem).arg(v).arg(suffix);
            const QString path = QDir(folder).filePath(name);
            EXPECT_TRUE(writeAll(QFile::encodeName(path), flipped));
            files << SqvHostile {kind, path, EqvHow::Typed, name};
        }
    }

    // The files of one of a kind.
    const auto add = [&](const QString& kind, const QString& name, EqvHow how = EqvHow::Typed, const QString& named = QString()) {
        files << SqvHostile {kind, QDir(folder).filePath(name), how, named.isEmpty() ? name : named};
    };
    EXPECT_TRUE(writeClaimingTiff(QDir(folder).filePath(QStringLiteral("claims-60000.tif"))));
    add(QStringLiteral("60000 x 60000 x 16 bit"), QStringLiteral("claims-60000.tif"));
    files.last().mustBeNamed = true;
    EXPECT_TRUE(writeAll(QFile::encodeName(QDir(folder).filePath(QStringLiteral("large-profile.jpg"))),
        jpegWithLargeProfile(readAll(good.value(QStringLiteral("JPEG"))))));
    add(QStringLiteral("65 kB profile"), QStringLiteral("large-profile.jpg"));
    // A valid TIFF of a pixel type the program does not take: 32-bit integer grey, as
    // scientific cameras write it.
    EXPECT_TRUE(writeIntegerGreyTiff(QDir(folder).filePath(QStringLiteral("grey-32-bit.tif"))));
    add(QStringLiteral("32-bit integer grey"), QStringLiteral("grey-32-bit.tif"));
    files.last().mustBeNamed = true;
    EXPECT_TRUE(writeAll(QFile::encodeName(QDir(folder).filePath(QStringLiteral("empty.tif"))), QByteArray()));
    add(QStringLiteral("zero bytes"), QStringLiteral("empty.tif"));
    files.last().mustBeNamed = true;
    EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.tif")));
    add(QStringLiteral("folder"), QStringLiteral("folder.tif"), EqvHow::Folder);
    // A newline in a name of a good TIFF, and a newline and two bytes that are no UTF-8.
    const QByteArray newline = QFile::encodeName(folder) + QByteArrayLiteral("/line\nbreak.tif");
    EXPECT_TRUE(writeAll(newline, readAll(good.value(QStringLiteral("TIFF")))));
    files << SqvHostile {QStringLiteral("newline"), QFile::decodeName(newline), EqvHow::Clicked, QStringLiteral("break.tif"), false, true};
    const QByteArray oddName = QFile::encodeName(folder) + QByteArrayLiteral("/odd\nname\xff\xfe.tif");
    EXPECT_TRUE(writeAll(oddName, readAll(good.value(QStringLiteral("TIFF")))));
    files << SqvHostile {QStringLiteral("not UTF-8"), QFile::decodeName(oddName), EqvHow::Clicked, QStringLiteral("name")};
    const QByteArray loop = QFile::encodeName(QDir(folder).filePath(QStringLiteral("loop.tif")));
    const QByteArray back = QFile::encodeName(QDir(folder).filePath(QStringLiteral("loop-back.tif")));
    EXPECT_EQ(::symlink(back.constData(), loop.constData()), 0);
    EXPECT_EQ(::symlink(loop.constData(), back.constData()), 0);
    add(QStringLiteral("link loop"), QStringLiteral("loop.tif"));
    files.last().mustBeNamed = true;
    EXPECT_EQ(::mkfifo(QFile::encodeName(QDir(folder).filePath(QStringLiteral("pipe.tif"))).constData(), 0600), 0);
    add(QStringLiteral("FIFO"), QStringLiteral("pipe.tif"));
    files.last().mustBeNamed = true;
    return files;
}

} // namespace

// Every kind of hostile file through File > Open and then through the light table: TIFF, JPEG,
// PNG, DNG and raw files cut short and with bytes changed, a TIFF that claims 60000 x 60000 x
// 16 bit, a JPEG with a 65 kB profile, an empty file, a folder named like a picture, a name
// with a newline and bytes that are no UTF-8, a loop of links and a FIFO. Each gives a message
// that names it (or, valid after all, is shown), and then a good file opens and is shown in a
// window at rest with every command. The light table then shows their folder, each entry chosen
// in turn, with no hang; its FIFO blocks nothing, and the program ends.
TEST_F(GuiEndToEndHostileFiles, eachKindOfHostileFileIsNamedAndTheNextGoodOneOpens)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndHostileFiles runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        CqvPreviewUI* ui = mProgram->getPreviewUI();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QString folder = QDir(pictures).filePath(QStringLiteral("hostile"));
        QMap<QString, QString> good;
        const QList<SqvHostile> files = writeHostileFiles(folder, good);
        // Two good TIFFs taken by turns, so that each open is a change of picture.
        SqvPhoto photo;
        photo.width = 900;
        photo.height = 600;
        const QStringList goodOnes {writePhoto(QDir(pictures).filePath(QStringLiteral("good-a.tif")), photo),
            good.value(QStringLiteral("JPEG"))};
        startNotingBoxes();

        QStringList shownAfterAll;
        QMap<QString, QString> outcomes;
        // The program's own cap on the memory it takes for pictures: no file, whatever it
        // claims, takes the process past it.
        const qint64 capBytes = qint64(CqvSingleton<CqvFilterOptions>::instance().getMMFRamLimit()) << 20;
        ASSERT_GT(capBytes, 0);
        const QString only = qEnvironmentVariable("QV_HOSTILE_FILES_ONLY");
        for (const SqvHostile& file : files) {
            if (!only.isEmpty() && file.kind != only) continue;
            SCOPED_TRACE(file.kind.toStdString() + ": " + file.path.toStdString());
            QElapsedTimer clock;
            clock.start();
            mBoxTexts.clear();
            const QString before = mProgram->getSourcePath();
            bool wentIntoFolder = false;
            bool notListed = false;
            ASSERT_NO_FATAL_FAILURE(giveToTheDialog(floater, file, &wentIntoFolder, &notListed));
            const QString source = QStringLiteral("file:") + file.path;
            const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
            // A message that names the file, or the file shown (its prescan through, its frame
            // the window's, a job of the list), and the window at rest.
            const auto named = [&] {
                for (const QString& text : qAsConst(mBoxTexts))
                    if (text.contains(file.named)) return true;
                return false;
            };
            const auto shown = [&] {
                return mProgram->getSourcePath() == source && area->getFrontFrame()
                    && ui->getFrontFrame() == area->getFrontFrame() && list.indexOfSource(file.path) >= 0;
            };
            const bool ended = QTest::qWaitFor([&] {
                if (!windowAtRest() || modal<QFileDialog>()) return false;
                if (file.how == EqvHow::Folder || (file.how == EqvHow::Clicked && notListed)) return true;
                return named() || shown();
            }, NqvTestEnv::kPatienceMs) && NqvPreviewTest::settle(*area) && QTest::qWaitFor([&] { return windowAtRest(); });
            EXPECT_TRUE(ended) << "messages: " << mBoxTexts.join(QStringLiteral(" | ")).toStdString() << "; source "
                               << mProgram->getSourcePath().toStdString() << ", prescan " << bool(mProgram->getPrescan())
                               << ", busy " << ui->operationState().getProcessingState() << ", grey "
                               << greyCommands(*ui).join(' ').toStdString() << ", file dialog "
                               << bool(modal<QFileDialog>()) << ", in the list " << list.indexOfSource(file.path)
                               << "; the log:\n"
                               << mLog.lines().filter(QFileInfo(file.path).fileName()).join('\n').left(3000).toStdString();
            if (file.how == EqvHow::Folder) {
                EXPECT_TRUE(wentIntoFolder) << "the dialog did not go into the folder";
                EXPECT_EQ(mProgram->getSourcePath(), before);
            }
            // A picture shown after all is no longer named afterwards, nor one named shown.
            EXPECT_FALSE(named() && shown()) << mBoxTexts.join(QStringLiteral(" | ")).toStdString();
            if (file.mustBeShown) EXPECT_TRUE(shown()) << mBoxTexts.join(QStringLiteral(" | ")).toStdString();
            if (file.mustBeNamed)
                EXPECT_TRUE(named()) << "source " << mProgram->getSourcePath().toStdString() << ", the log:\n"
                                     << mLog.lines().filter(QFileInfo(file.path).fileName()).join('\n').left(3000).toStdString();
            // A picture the window cannot draw is named with the reader's reason, not only refused.
            if (file.kind == QLatin1String("32-bit integer grey"))
                EXPECT_TRUE(mBoxTexts.join(QLatin1Char('\n')).contains(QLatin1String("32 bits per sample")))
                    << mBoxTexts.join(QStringLiteral(" | ")).toStdString();
            if (shown()) shownAfterAll << QFileInfo(file.path).fileName();
            const qint64 peak = NqvCappedProcess::peakResidentBytes();
            EXPECT_LT(peak, capBytes) << "the peak resident memory passed the program's cap";
            outcomes[file.path] = shown() ? "shown" : notListed ? "not listed" : named() ? "named" : "neither";
            std::cout << file.kind.toStdString() << " " << QFileInfo(file.path).fileName().toStdString() << ": "
                      << (shown() ? "shown" : notListed ? "not listed by the dialog" : named() ? "named" : "neither")
                      << " after " << clock.elapsed()
                      << " ms, peak " << peak / (1 << 20) << " MB: " << mBoxTexts.join(QStringLiteral(" | ")).simplified().left(160).toStdString() << std::endl;
            if (!ended) {
                grabScreen(floater, "e2e-hostile-stuck.png");
                return;
            }
            // The next good one opens and is shown: the one of the two that is not open.
            const QString next = mProgram->getSourcePath() == QStringLiteral("file:") + goodOnes.at(0) ? goodOnes.at(1) : goodOnes.at(0);
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, next));
            ASSERT_TRUE(QTest::qWaitFor([&] { return windowAtRest(); }, NqvTestEnv::kPatienceMs))
                << "after the good file: busy " << ui->operationState().getProcessingState() << ", grey "
                << greyCommands(*ui).join(' ').toStdString();
            ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(next));
        }
        grabScreen(floater, "e2e-hostile-1-after-open.png");
        std::cout << "opened and shown after all: " << shownAfterAll.join(QStringLiteral(", ")).toStdString() << std::endl;

        // The light table on the same files: into their folder, each entry chosen in turn.
        mBoxTexts.clear();
        ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionZRX));
        CqvZRXSplitter* splitter = lightTableSplitter(floater);
        ASSERT_NE(splitter, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->isOpen(); }, NqvTestEnv::kPatienceMs)) << "the light table did not open";
        CqvZRXThumbnailProxyModel* proxy = CqvZRXThumbnailController::instance().thumbnailProxyModel();
        CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
        const auto entryOf = [&](const std::function<bool(CqvZRXThumbnailObj*)>& wanted) {
            for (int row = 0; row < proxy->rowCount(); ++row) {
                auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(proxy->index(row, 0)).internalPointer());
                if (obj && wanted(obj)) return proxy->index(row, 0);
            }
            return QModelIndex();
        };
        QModelIndex folderEntry;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            folderEntry = entryOf([&](CqvZRXThumbnailObj* obj) { return obj->isDirectory() && QFileInfo(obj->filePath()) == QFileInfo(folder); });
            return folderEntry.isValid();
        }, NqvTestEnv::kPatienceMs)) << "the light table shows no folder " << folder.toStdString();
        grid->scrollTo(folderEntry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->visualRect(folderEntry).intersects(grid->viewport()->rect()); }, NqvTestEnv::kPatienceMs));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(folderEntry).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(folderEntry).center());
        // Every file it lists loads (a thumbnail or its failure) while the window goes on.
        const QString cutName = QStringLiteral("tiff-cut0.tif");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return entryOf([&](CqvZRXThumbnailObj* obj) { return obj->filePath().endsWith(cutName); }).isValid();
        }, NqvTestEnv::kPatienceMs)) << "the light table does not show the folder's files";
        int listed = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            listed = 0;
            for (int row = 0; row < proxy->rowCount(); ++row) {
                auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(proxy->index(row, 0)).internalPointer());
                if (!obj || obj->isDirectory()) continue;
                if (!obj->isLoadFinished()) return false;
                ++listed;
            }
            return listed > 0;
        }, 120000)) << "the light table's thumbnails do not all load";
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
            if (!obj || obj->isDirectory()) continue;
            SCOPED_TRACE(obj->filePath().toStdString());
            grid->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
            // The window answers at once: a timer of the event loop fires.
            bool answered = false;
            QTimer::singleShot(0, [&answered] { answered = true; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)) << "the light table does not answer";
        }
        grabScreen(floater, "e2e-hostile-2-lighttable.png");
        // A double-click opens an entry in the scanning window, as File > Open did: the first cut
        // and the first changed copy of each kind and each file of one of a kind, in turn. Each
        // is named or shown as it was there, and the window is at rest after it; the FIFO and
        // the loop of links are no pictures the table lists.
        const auto intoTheFolder = [&] {
            if (!splitter->isOpen()) {
                ASSERT_NO_FATAL_FAILURE(clickCommand(floater, ui->ui().actionZRX));
                ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->isOpen(); }, NqvTestEnv::kPatienceMs));
            }
            const auto listsTheFiles = [&] {
                return entryOf([&](CqvZRXThumbnailObj* obj) { return obj->filePath().endsWith(cutName); }).isValid();
            };
            QModelIndex into;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                into = entryOf([&](CqvZRXThumbnailObj* obj) { return obj->isDirectory() && QFileInfo(obj->filePath()) == QFileInfo(folder); });
                return listsTheFiles() || into.isValid();
            }, NqvTestEnv::kPatienceMs)) << "the light table shows neither the folder nor its files";
            if (listsTheFiles()) return;
            grid->scrollTo(into);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(into).center());
            ASSERT_TRUE(QTest::qWaitFor(listsTheFiles, NqvTestEnv::kPatienceMs)) << "the light table did not go into the folder";
        };
        for (const SqvHostile& file : files) {
            const QString base = QFileInfo(file.path).completeBaseName();
            const bool copy = base.contains(QLatin1String("-cut")) || base.contains(QLatin1String("-flip"));
            const bool first = !copy || base.endsWith(QLatin1String("-cut0")) || base.endsWith(QLatin1String("-flip0"));
            if (!first || file.how == EqvHow::Folder || !outcomes.contains(file.path)) continue;
            SCOPED_TRACE("the light table, " + file.kind.toStdString() + ": " + file.path.toStdString());
            ASSERT_NO_FATAL_FAILURE(intoTheFolder());
            const QString name = QFileInfo(file.path).fileName();
            const QModelIndex entry = entryOf([&](CqvZRXThumbnailObj* obj) { return QFileInfo(obj->filePath()).fileName() == name; });
            // The table lists the plain files of its kinds of picture (no PNG); the FIFO, the loop
            // and a name that is no text of file names (it leads to no file) are not among them.
            const bool listable = QDir::match(CqvZRXThumbnailController::instance().nameFilters(), name)
                && file.kind != QLatin1String("FIFO") && file.kind != QLatin1String("link loop")
                && file.kind != QLatin1String("not UTF-8");
            EXPECT_EQ(entry.isValid(), listable);
            if (!entry.isValid()) {
                std::cout << "the light table, " << file.kind.toStdString() << ": not listed" << std::endl;
                continue;
            }
            mBoxTexts.clear();
            const QString source = QStringLiteral("file:") + file.path;
            const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
            const auto named = [&] {
                for (const QString& text : qAsConst(mBoxTexts))
                    if (text.contains(file.named)) return true;
                return false;
            };
            const auto shown = [&] {
                return mProgram->getSourcePath() == source && area->getFrontFrame()
                    && ui->getFrontFrame() == area->getFrontFrame() && list.indexOfSource(file.path) >= 0;
            };
            // A name the dialog could not list opens, if at all, as a name of no file.
            const QString expected = outcomes.value(file.path) == QLatin1String("not listed") ? QStringLiteral("named") : outcomes.value(file.path);
            grid->scrollTo(entry);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(entry).center());
            const bool ended = QTest::qWaitFor([&] {
                return !splitter->isOpen() && windowAtRest() && (expected == QLatin1String("shown") ? shown() : named());
            }, NqvTestEnv::kPatienceMs) && NqvPreviewTest::settle(*area) && QTest::qWaitFor([&] { return windowAtRest(); });
            std::cout << "the light table, " << file.kind.toStdString() << " " << name.toStdString() << ": "
                      << (shown() ? "shown" : named() ? "named" : "neither") << " (File > Open: "
                      << outcomes.value(file.path).toStdString() << ")" << std::endl;
            EXPECT_TRUE(ended) << "expected " << expected.toStdString() << "; messages: "
                               << mBoxTexts.join(QStringLiteral(" | ")).toStdString() << "; source "
                               << mProgram->getSourcePath().toStdString() << ", light table open " << splitter->isOpen()
                               << ", busy " << ui->operationState().getProcessingState() << ", grey " << greyCommands(*ui).join(' ').toStdString();
            if (!ended) {
                grabScreen(floater, "e2e-hostile-stuck-lighttable.png");
                return;
            }
        }
        if (splitter->isOpen()) {
            ui->ui().actionZRX->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !splitter->isOpen(); }, NqvTestEnv::kPatienceMs));
        }
        // And a good one opens after all of it.
        const QString last = mProgram->getSourcePath() == QStringLiteral("file:") + goodOnes.at(0) ? goodOnes.at(1) : goodOnes.at(0);
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, last));
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowAtRest(); }, NqvTestEnv::kPatienceMs));
        ASSERT_NO_FATAL_FAILURE(expectPreviewIsTheFile(last));
        grabScreen(floater, "e2e-hostile-3-good-after-all.png");
        mBoxes.stop();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

namespace {
// The 100 % view of image files as a user reaches it: Zoom In at the fit scale, where the
// default frame covers the picture, until the preview shows the file one to one.
class GuiEndToEndOneToOne : public GuiEndToEndImageFiles
{
protected:
    // The 100 % view shown and through: its area, scale 1, the front frame's pixels at 100 %
    // read and no prescan filling them. The view is shown before its prescan is asked for: until
    // then it shows the fit picture blown up, and its reading is still to come.
    bool atOneToOne() const
    {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        const CqvScanFrame* front = area.getFrontFrame();
        return area.zoom().isPreview100Shown() && std::fabs(area.zoom().getZoomScaleOfVisibleArea(false) - 1.0) < 1e-3
            && front && front->hasBitmap100() && !mProgram->getPrescan() && !area.prescan().isPreview100PrescanRunning();
    }
    QString zoomState() const
    {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
        return QStringLiteral("scale %1, frame %2, whole %3, 100 % area %4, zoom in %5, zoom out %6")
            .arg(area.zoom().getZoomScaleOfVisibleArea(false))
            .arg(area.zoom().getZoomScaleOfFrontFrame(false))
            .arg(area.zoom().getZoomScaleOfArea(false))
            .arg(area.zoom().getPreview100Area().hasArea())
            .arg(actions.actionPrescanZoom->isEnabled())
            .arg(actions.actionPrescanZoomOut->isEnabled());
    }
    // Zoom In of the side bar, pressed while it is offered, until the 100 % view is through.
    void zoomInToOneToOne(CqvMainFloater* floater)
    {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        QAction* zoomIn = mProgram->getPreviewUI()->ui().actionPrescanZoom;
        // The frame covers the picture: the fit scale is the frame's, well below 100 %.
        ASSERT_LT(area.zoom().getZoomScaleOfArea(false), 0.9) << zoomState().toStdString();
        ASSERT_TRUE(zoomIn->isEnabled()) << "Zoom In is greyed at the fit scale: " << zoomState().toStdString();
        for (int press = 0; press < 3 && !atOneToOne(); ++press) {
            ASSERT_TRUE(zoomIn->isEnabled()) << "press " << press << ": " << zoomState().toStdString();
            const double before = area.zoom().getZoomScaleOfVisibleArea(false);
            ASSERT_NO_FATAL_FAILURE(clickCommand(floater, zoomIn));
            // A press lands when the view has another scale or the 100 % view is there.
            (void)QTest::qWaitFor([&] {
                return atOneToOne()
                    || (std::fabs(area.zoom().getZoomScaleOfVisibleArea(false) - before) > 1e-6 && !mProgram->getPrescan());
            }, NqvTestEnv::kPatienceMs);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return atOneToOne(); }, NqvTestEnv::kPatienceMs))
            << "Zoom In did not reach the 100 % view: " << zoomState().toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        auto* label = mProgram->getPreviewUI()->getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("100%"));
        // At 100 % the way goes back, not further in.
        EXPECT_FALSE(zoomIn->isEnabled()) << zoomState().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mProgram->getPreviewUI()->ui().actionPrescanZoomOut->isEnabled(); }, NqvTestEnv::kPatienceMs))
            << zoomState().toStdString() << ", busy " << mProgram->getPreviewUI()->operationState().getProcessingState();
    }
    // Zoom Out pressed until the whole picture shows again.
    void zoomOutToTheWhole(CqvMainFloater* floater)
    {
        CqvPreviewArea& area = mProgram->getPreviewArea();
        for (int press = 0; press < 3 && area.zoom().isZoomed(0.0); ++press) {
            ASSERT_NO_FATAL_FAILURE(clickCommand(floater, mProgram->getPreviewUI()->ui().actionPrescanZoomOut));
            (void)QTest::qWaitFor([&] { return !area.zoom().isPreview100Shown() && !mProgram->getPrescan(); }, NqvTestEnv::kPatienceMs);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !area.zoom().isZoomed(0.0) && !mProgram->getPrescan(); }, NqvTestEnv::kPatienceMs))
            << zoomState().toStdString();
        ASSERT_TRUE(NqvPreviewTest::settle(area));
    }
    // Red along the middle row of the shown preview: its rise from the left end to the right
    // end in 8-bit levels and the row's width.
    std::pair<int, int> shownRedRise() const
    {
        const QImage shown = mProgram->getPreviewArea().display().getMonitorImageCopy();
        if (shown.isNull()) return {0, 0};
        const int y = shown.height() / 2;
        return {qRed(shown.pixel(shown.width() - 1, y)) - qRed(shown.pixel(0, y)), shown.width()};
    }
};

// The photo's ramps as an 8-bit picture, with the dust walks' specks where `specks`.
QImage photoImage(const SqvPhoto& photo, bool specks)
{
    QImage picture(photo.width, photo.height, QImage::Format_RGB32);
    for (int y = 0; y < photo.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < photo.width; ++x) {
            const bool speck = specks && x % kSpeckPitch >= 20 && x % kSpeckPitch < 23 && y % kSpeckPitch >= 20
                && y % kSpeckPitch < 23;
            line[x] = speck ? qRgb(255, 255, 255)
                            : qRgb(int(255 * photoSample(photo, x, y, 0)), int(255 * photoSample(photo, x, y, 1)),
                                int(255 * photoSample(photo, x, y, 2)));
        }
    }
    return picture;
}
} // namespace

// Every kind of image file the walks open, 3000 x 2000 with its frame over the whole picture:
// Zoom In is offered at the fit scale and leads to the 100 % view, where the preview shows the
// file one screen pixel to one file pixel (the red ramp rises by its share of the picture's
// width), and Zoom Out goes back to the whole picture.
TEST_F(GuiEndToEndOneToOne, zoomInLeadsToTheOneToOneViewOnEveryKindOfImageFile)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndOneToOne runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NE(findTheProgram(floater), nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const SqvPhoto photo;
        SqvPhoto photo8 = photo;
        photo8.bits = 8;
        NqvTiffFixtures::SqvFixture grey;
        grey.width = uint32_t(photo.width);
        grey.height = uint32_t(photo.height);
        grey.bits = 16;
        grey.rowsPerStrip = 16;
        grey.sample = [&photo](uint32_t x, uint32_t y, uint16_t) {
            return uint32_t(std::lround(65535.0 * photoSample(photo, int(x), int(y), 0)));
        };
        // A camera's linear DNG of the same size, as the hostile files' good one.
        NqvTiffFixtures::SqvFixture dng = grey;
        dng.samples = 3;
        dng.photometric = 34892;
        dng.sample = [&photo](uint32_t x, uint32_t y, uint16_t c) {
            return uint32_t(std::lround(20000.0 * photoSample(photo, int(x), int(y), c)));
        };
        dng.extraTags = [](TIFF* tiff) {
            TIFFSetField(tiff, TIFFTAG_MAKE, "Other");
            TIFFSetField(tiff, TIFFTAG_MODEL, "Maker");
            TIFFSetField(tiff, TIFFTAG_UNIQUECAMERAMODEL, "Other Maker");
            const uint8_t version[4] = {1, 4, 0, 0};
            TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
        };
        const QString jpeg = QDir(pictures).filePath(QStringLiteral("ramps.jpg"));
        ASSERT_TRUE(photoImage(photo, false).save(jpeg, "JPEG", 95));
        const QString greyPath = QDir(pictures).filePath(QStringLiteral("grey.tif"));
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(greyPath, grey));
        const QString dngPath = QDir(pictures).filePath(QStringLiteral("camera.dng"));
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(dngPath, dng));
        const struct
        {
            const char* kind;
            QString path;
            // Whether the preview shows the file's own numbers (no camera development).
            bool ownNumbers;
        } files[] = {
            {"16-bit RGB TIFF", writePhoto(QDir(pictures).filePath(QStringLiteral("photo16.tif")), photo), true},
            {"8-bit RGB TIFF", writePhoto(QDir(pictures).filePath(QStringLiteral("photo8.tif")), photo8), true},
            {"16-bit grey TIFF", greyPath, true},
            {"JPEG", jpeg, true},
            {"linear DNG", dngPath, false},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.kind);
            ASSERT_FALSE(file.path.isEmpty());
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, file.path));
            CqvPreviewArea& area = mProgram->getPreviewArea();
            // The default frame covers the picture.
            EXPECT_NEAR(area.zoom().getZoomScaleOfFrontFrame(false), area.zoom().getZoomScaleOfArea(false), 1e-6);
            const std::pair<int, int> fit = shownRedRise();
            ASSERT_NO_FATAL_FAILURE(zoomInToOneToOne(floater));
            grabScreen(floater, (std::string("e2e-one-to-one-") + file.kind + ".png").c_str());
            if (file.ownNumbers) {
                // One file pixel a screen pixel: the ramp's rise over the row is its rise over
                // the file's width times the row's share of it (0.6 of the full scale over 3000).
                const std::pair<int, int> full = shownRedRise();
                const double expected = 0.6 * 255.0 * full.second / photo.width;
                EXPECT_NEAR(full.first, expected, 3.0) << "fit: rise " << fit.first << " over " << fit.second;
                EXPECT_LT(full.first, fit.first);
            }
            ASSERT_NO_FATAL_FAILURE(zoomOutToTheWhole(floater));
        }
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// A 3000 x 2000 TIFF and a JPEG of the dust walks' specks, each taken to 100 % by Zoom In: the
// sharpening panel's exact preview is on there, dust removal's Mark mode paints the specks in
// the marker colour, and its Correct mode takes them away.
TEST_F(GuiEndToEndOneToOne, thePanelsExactPreviewAndDustMarksWorkInTheViewZoomInReaches)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndOneToOne runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString tiff = QDir(pictures).filePath(QStringLiteral("specks.tif"));
        ASSERT_TRUE(writeSpeckledTiff(tiff));
        const QString jpeg = QDir(pictures).filePath(QStringLiteral("specks.jpg"));
        ASSERT_TRUE(photoImage(SqvPhoto(), true).save(jpeg, "JPEG", 95));
        for (const QString& path : {tiff, jpeg}) {
            SCOPED_TRACE(path.toStdString());
            ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
            ASSERT_NO_FATAL_FAILURE(zoomInToOneToOne(floater));
            // The sharpening panel opened at 100 %: its exact preview is on.
            ASSERT_NO_FATAL_FAILURE(clickCommand(floater, mProgram->getPreviewUI()->ui().actionFilterUSM));
            CqvDockWidget* sharpening = waitForPanel(*area, QStringLiteral("qvUSM"), 0);
            ASSERT_NE(sharpening, nullptr) << "the sharpening panel did not open";
            QLabel* modeText = nullptr;
            for (QLabel* label : sharpening->findChildren<QLabel*>())
                if (label->objectName().endsWith(QLatin1String("cur_previewmode_LBL"))) modeText = label;
            ASSERT_NE(modeText, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return modeText->text().startsWith(QLatin1String("Exact preview")) && modeText->text().contains(QLatin1String("enabled")); }, NqvTestEnv::kPatienceMs))
                << modeText->text().toStdString();
            // The specks are the only near-white pixels of the picture (the ramps stay below 200).
            const auto specks = [&] {
                const QImage shown = area->display().getMonitorImageCopy();
                int count = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb p = shown.pixel(x, y);
                        if (std::min({qRed(p), qGreen(p), qBlue(p)}) > 235) ++count;
                    }
                return count;
            };
            const int specksShown = specks();
            ASSERT_GT(specksShown, 0) << "no speck at 100 %";
            CqvDockWidget* dust = nullptr;
            ASSERT_NO_FATAL_FAILURE(markBrightDefects(floater, dust));
            int marked = 0;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                NqvPreviewTest::settle(*area, 2000);
                return (marked = markerPixels()) > 0;
            }, NqvTestEnv::kPatienceMs)) << "no pixel in the marker colour at 100 %: " << zoomState().toStdString();
            grabScreen(floater, QFileInfo(path).suffix() == QLatin1String("jpg") ? "e2e-one-to-one-marks-jpeg.png" : "e2e-one-to-one-marks-tiff.png");
            const QImage shown = area->display().getMonitorImageCopy();
            EXPECT_LE(marked, 4 * 9 * (shown.width() / kSpeckPitch + 1) * (shown.height() / kSpeckPitch + 1)) << marked;
            // Correct: the specks go, and so do the marks.
            auto* mode = dust->findChild<QComboBox*>(QStringLiteral("qlr_cormode_CBB"));
            ASSERT_NE(mode, nullptr);
            const int correct = mode->findText(QStringLiteral("Correct"));
            ASSERT_GE(correct, 0);
            mode->setFocus();
            for (int guard = 0; mode->currentIndex() != correct && guard < 10; ++guard)
                QTest::keyClick(mode, mode->currentIndex() < correct ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(mode->currentText(), QStringLiteral("Correct"));
            int left = specksShown;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                NqvPreviewTest::settle(*area, 2000);
                return markerPixels() == 0 && (left = specks()) < specksShown / 10;
            }, NqvTestEnv::kPatienceMs)) << "Correct left " << left << " of " << specksShown << " speck pixels, "
                                         << markerPixels() << " marked";
            ASSERT_NO_FATAL_FAILURE(zoomOutToTheWhole(floater));
        }
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

namespace {
// Small things of the window a user meets: the colour-depth button, where the file dialog
// starts, the message for a raw DNG.
class GuiEndToEndWindowDetails : public GuiEndToEndImageFiles
{
protected:
    // File > Open's dialog answered with `path` (cancelled when empty); the folder it started in.
    QString openDialogWith(CqvMainFloater* floater, const QString& path)
    {
        const auto started = std::make_shared<QString>();
        answerModal<QFileDialog>([path, started](QFileDialog* dialog) {
            *started = dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            typeIntoFileDialog(dialog, path);
        });
        QToolButton* openButton = floater->findChild<QToolButton*>(QStringLiteral("doc_open_TBN"));
        EXPECT_NE(openButton, nullptr);
        if (!openButton) return QString();
        QTest::mouseClick(openButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !modal<QFileDialog>() && !started->isEmpty(); }, NqvTestEnv::kPatienceMs));
        return *started;
    }
    // The entry `text` chosen from the drop-down menu of `button`, which runs its own loop.
    static void chooseFromMenu(QToolButton* button, const QString& text)
    {
        const auto chosen = std::make_shared<bool>(false);
        QTimer::singleShot(0, [chosen, text] {
            QMenu* menu = nullptr;
            if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                    NqvTestEnv::kPatienceMs)) {
                ADD_FAILURE() << "the menu did not open";
                return;
            }
            for (QAction* entry : menu->actions())
                if (entry->text() == text && entry->isVisible() && entry->isEnabled()) {
                    const QPoint at = menu->actionGeometry(entry).center();
                    QTest::mouseMove(menu, at);
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
                    *chosen = true;
                    return;
                }
            ADD_FAILURE() << "no \"" << text.toStdString() << "\" in the menu";
            menu->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return *chosen && !QApplication::activePopupWidget(); }, NqvTestEnv::kPatienceMs));
    }
};
} // namespace

// The colour-depth button shows the depth chosen from its menu, both ways, and the frame takes it.
TEST_F(GuiEndToEndWindowDetails, theColourDepthButtonShowsTheDepthChosenFromItsMenu)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndWindowDetails runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(QDir().mkpath(pictures));
        SqvPhoto photo;
        photo.width = 900;
        photo.height = 600;
        const QString path = writePhoto(QDir(pictures).filePath(QStringLiteral("depth.tif")), photo);
        ASSERT_NO_FATAL_FAILURE(openByTheDialog(floater, path));
        auto* button = floater->findChild<QToolButton*>(QStringLiteral("main_mode_TBN"));
        ASSERT_NE(button, nullptr);
        QApplication::setActiveWindow(floater);
        const Ui_qvPreviewUI_actions& actions = mProgram->getPreviewUI()->ui();
        ASSERT_EQ(button->defaultAction(), actions.actionColor24) << button->text().toStdString();
        for (QAction* wanted : {actions.actionColor48, actions.actionColor24}) {
            SCOPED_TRACE(wanted->text().toStdString());
            ASSERT_NO_FATAL_FAILURE(chooseFromMenu(button, wanted->text()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return area->getFrontFrame()->getBitDepth() == (wanted == actions.actionColor48 ? 16 : 8); }, NqvTestEnv::kPatienceMs))
                << area->getFrontFrame()->getBitDepth();
            EXPECT_EQ(button->defaultAction(), wanted);
            EXPECT_EQ(button->text().toStdString(), wanted->text().toStdString());
            ASSERT_TRUE(NqvPreviewTest::settle(*area));
        }
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// File > Open starts in the user's home folder while the user has no pictures folder (on a fresh
// machine), not in the program's working folder; then in the pictures folder; after a file it
// refused, in that file's folder; after a file it opened, in that one's.
TEST_F(GuiEndToEndWindowDetails, theOpenDialogStartsInThePicturesFolderThenWhereTheLastFileWas)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndWindowDetails runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString home = QDir::homePath();
    ASSERT_FALSE(QFileInfo(pictures).exists());
    ASSERT_FALSE(QFileInfo(QDir::currentPath()) == QFileInfo(home));
    const QString refusedFolder = QDir(home).filePath(QStringLiteral("scans/broken"));
    const QString openedFolder = QDir(home).filePath(QStringLiteral("scans/good"));
    ASSERT_TRUE(QDir().mkpath(refusedFolder) && QDir().mkpath(openedFolder));
    const QString refused = QDir(refusedFolder).filePath(QStringLiteral("empty.tif"));
    ASSERT_TRUE(writeAll(QFile::encodeName(refused), QByteArray()));
    SqvPhoto photo;
    photo.width = 600;
    photo.height = 400;
    const QString opened = writePhoto(QDir(openedFolder).filePath(QStringLiteral("good.tif")), photo);
    const auto use = [&](CqvMainFloater* floater) {
        CqvPreviewArea* area = findTheProgram(floater);
        ASSERT_NE(area, nullptr);
        const auto same = [](const QString& a, const QString& b) { return QFileInfo(a) == QFileInfo(b); };
        // The refusal's message, closed as it comes (from inside the open, which waits for it).
        QStringList boxes;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes << box->text();
            box->accept();
        });
        closer.start();
        const QString fresh = openDialogWith(floater, QString());
        EXPECT_TRUE(same(fresh, home)) << fresh.toStdString() << " is not " << home.toStdString();
        ASSERT_TRUE(QDir().mkpath(pictures));
        const QString first = openDialogWith(floater, refused);
        EXPECT_TRUE(same(first, pictures)) << first.toStdString() << " is not " << pictures.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty() && !QApplication::activeModalWidget(); }, NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(boxes.join('\n').contains(QLatin1String("empty.tif"))) << boxes.join('\n').toStdString();
        const QString afterRefused = openDialogWith(floater, opened);
        EXPECT_TRUE(same(afterRefused, refusedFolder)) << afterRefused.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mProgram->getSourcePath() == QStringLiteral("file:") + opened && !mProgram->getPrescan(); }, NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(NqvPreviewTest::settle(*area));
        const QString afterOpened = openDialogWith(floater, QString());
        EXPECT_TRUE(same(afterOpened, openedFolder)) << afterOpened.toStdString();
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

// A raw DNG (its colour mosaic as the camera wrote it) opened: the message names it without
// calling it no picture format, and the advice below the list says to convert such DNGs to
// linear DNG; the window is at rest after it.
TEST_F(GuiEndToEndWindowDetails, aRawDngIsNamedAsADngThatMustBeConvertedWithoutAContradiction)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndWindowDetails runs it under xvfb-run";
    if (!inFreshProcess()) return;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    NqvTiffFixtures::SqvFixture f;
    f.width = 600;
    f.height = 400;
    f.bits = 16;
    f.samples = 1;
    f.photometric = 32803;
    f.rowsPerStrip = 16;
    f.sample = [](uint32_t x, uint32_t y, uint16_t) { return 2000u + x * 50u + y * 30u; };
    f.extraTags = [](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_MAKE, "Other");
        TIFFSetField(tiff, TIFFTAG_MODEL, "Maker");
        const uint8_t version[4] = {1, 4, 0, 0};
        TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
        const uint16_t repeat[2] = {2, 2};
        const uint8_t pattern[4] = {0, 1, 1, 2};
        TIFFSetField(tiff, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
        TIFFSetField(tiff, TIFFTAG_CFAPATTERN, 4, pattern);
    };
    const QString raw = QDir(pictures).filePath(QStringLiteral("mosaic.dng"));
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(raw, f));
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_NE(findTheProgram(floater), nullptr);
        QStringList texts;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text() << box->informativeText();
            box->accept();
        });
        closer.start();
        (void)openDialogWith(floater, raw);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty() && !QApplication::activeModalWidget(); }, NqvTestEnv::kPatienceMs))
            << "no message for the raw DNG";
        ASSERT_EQ(texts.size(), 2);
        const QStringList lines = texts.at(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << texts.at(0).toStdString();
        EXPECT_EQ(lines.at(0), QStringLiteral("The following images could not be opened:"));
        EXPECT_TRUE(lines.at(1).startsWith(raw)) << lines.at(1).toStdString();
        EXPECT_FALSE(lines.at(1).contains(QLatin1String("no picture format"))) << lines.at(1).toStdString();
        EXPECT_EQ(texts.at(1), QStringLiteral("Raw DNG images and linear DNG images with lossy compression are not "
                                              "supported. Please convert them to lossless linear DNG format."));
        EXPECT_FALSE(mProgram->getSourcePath().endsWith(QLatin1String("mosaic.dng")));
    };
    EXPECT_EQ(runTheWalk(use), 0);
}

#ifdef QV_KELVARA_PROGRAM
// Real film on both roads a user takes, a test per film: the film's negative (qvModelFilm.h)
// opened by File > Open, Negative mode (Ctrl+3) with the standard film (the installed one) and
// the automatic analysis, processed with the Scan button; then the same file dropped into a
// folder of the colour server itself whose preset holds only the negative conversion. Each
// written file is judged in the space it is written in, the window's in Adobe RGB and the colour
// server's in sRGB (the folder's default); the two roads are compared in sRGB, the window's file
// converted by Little CMS's tificc.
class GuiEndToEndRealFilm : public GuiEndToEndImageFiles
{
protected:
    struct SqvRoads
    {
        std::unique_ptr<CqvBitmapBase> window; // Adobe RGB
        std::unique_ptr<CqvBitmapBase> windowInSrgb;
        std::unique_ptr<CqvBitmapBase> server; // sRGB
    };

    // The window's file and the colour server's file of the negative that `write` writes; null
    // where a road failed (with its failure reported).
    void bothRoads(const std::function<bool(const QString&)>& write, SqvRoads& roads)
    {
        QString negativePath, saved;
        const auto use = [&](CqvMainFloater* floater) {
            CqvPreviewArea* area = findTheProgram(floater);
            ASSERT_NE(area, nullptr);
            const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
            ASSERT_TRUE(QDir().mkpath(pictures));
            negativePath = QDir(pictures).filePath(QStringLiteral("film.tif"));
            ASSERT_TRUE(write(negativePath));
            CqvDockWidget* dock = nullptr;
            ASSERT_NO_FATAL_FAILURE(openAsANegativeWithItsPanel(floater, area, negativePath, dock));
            auto* type = dock->findChild<QComboBox*>(QStringLiteral("tonq_type_CBB"));
            ASSERT_TRUE(type);
            EXPECT_EQ(type->currentText(), QStringLiteral("<Standard>")) << "the standard film";
            ASSERT_TRUE(NqvPreviewTest::settle(*area, 2000));
            grabScreen(floater, "e2e-real-film.png");
            QApplication::setActiveWindow(floater);
            saved = processByTheButton(floater, pictures);
            ASSERT_FALSE(saved.isEmpty());
            roads.window.reset(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
            ASSERT_TRUE(roads.window) << saved.toStdString();
            EXPECT_EQ(NqvTestEnv::toolOutput("identify", {"-format", "%[icc:description]", saved}).trimmed(),
                QStringLiteral("Adobe RGB (1998)"));
        };
        ASSERT_EQ(runTheWalk(use), 0);
        ASSERT_TRUE(roads.window);

        // The window's file in sRGB by its embedded profile, relative colorimetric, into the
        // sRGB profile the colour server writes with.
        QString srgbProfile = CqvEngineList::instance().getStandardProfile("sRGB").getFilePath();
        if (srgbProfile.startsWith(QLatin1String("file:"))) srgbProfile = srgbProfile.mid(5);
        const QString converted = QFileInfo(saved).absolutePath() + QStringLiteral("/window-in-srgb.tif");
        QString said;
        ASSERT_EQ(NqvTestEnv::runTool("tificc", {"-w16", "-t1", "-o" + srgbProfile, saved, converted}, &said), 0)
            << srgbProfile.toStdString() << ": " << said.toStdString();
        roads.windowInSrgb.reset(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + converted));
        ASSERT_TRUE(roads.windowInSrgb);

        ASSERT_TRUE(CqvXmlProcessingSettings::savePreset(
            QStringLiteral("Negative conversion"), NqvModelFilm::negativeConversionPreset()));
        roads.server = colourServerResult(
            negativePath, QStringLiteral("Negative conversion"), "sRGB", QStringLiteral("sRGB IEC61966-2.1"));
    }

    // Both roads of a film: the scene's tones and colours on each, and the two roads within 3
    // levels.
    void expectTheScenesTonesOnBothRoads(const NqvModelFilm::SqvFilm& film)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRealFilm runs it under xvfb-run";
        if (!NqvTestEnv::hasTool("tificc")) GTEST_SKIP() << "tificc is needed";
        if (!inFreshProcess()) return;
        SqvRoads roads;
        ASSERT_NO_FATAL_FAILURE(
            bothRoads([&](const QString& path) { return NqvModelFilm::writeFilm(path, film); }, roads));
        ASSERT_TRUE(roads.window && roads.windowInSrgb && roads.server);
        using NqvModelFilm::EqvSpace;
        const NqvModelFilm::SqvJudged byWindow = NqvModelFilm::judge(*roads.window, EqvSpace::AdobeRgb),
                                      windowInSrgb = NqvModelFilm::judge(*roads.windowInSrgb, EqvSpace::Srgb),
                                      byServer = NqvModelFilm::judge(*roads.server, EqvSpace::Srgb);
        const std::string name = std::string("film ") + film.name;
        std::cout << name << ", the window's file: " << NqvModelFilm::describe(byWindow) << "\n"
                  << name << ", the window's file in sRGB: " << NqvModelFilm::describe(windowInSrgb) << "\n"
                  << name << ", the colour server's file: " << NqvModelFilm::describe(byServer) << "\n";
        NqvModelFilm::expectTheScenesTones(byWindow, name + ", the window's file");
        NqvModelFilm::expectTheScenesTones(byServer, name + ", the colour server's file");
        NqvModelNegative::NqvFramed::expectTheSameReading(
            windowInSrgb.reading, byServer.reading, 3.0, name + ": the window's file and the colour server's, in sRGB");
    }
};

TEST_F(GuiEndToEndRealFilm, filmAComesOutWithItsScenesTones)
{
    expectTheScenesTonesOnBothRoads(NqvModelFilm::kFilmA);
}

TEST_F(GuiEndToEndRealFilm, filmBComesOutWithItsScenesTones)
{
    expectTheScenesTonesOnBothRoads(NqvModelFilm::kFilmB);
}

TEST_F(GuiEndToEndRealFilm, theBlackAndWhiteFilmGComesOutWithItsScenesTones)
{
    expectTheScenesTonesOnBothRoads(NqvModelFilm::kFilmG);
}

// The earlier model negative (density linear in the scene's value) with the standard film's
// curve: a black film base and neutral rising steps on both roads, one picture.
TEST_F(GuiEndToEndRealFilm, theEarlierModelNegativeKeepsABlackBaseAndNeutralSteps)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRealFilm runs it under xvfb-run";
    if (!NqvTestEnv::hasTool("tificc")) GTEST_SKIP() << "tificc is needed";
    if (!inFreshProcess()) return;
    namespace F = NqvModelNegative::NqvFramed;
    SqvRoads roads;
    ASSERT_NO_FATAL_FAILURE(bothRoads(&NqvModelFilm::writeEarlierModel, roads));
    ASSERT_TRUE(roads.window && roads.windowInSrgb && roads.server);
    const F::SqvReading byWindow = F::readPositive(*roads.window), windowInSrgb = F::readPositive(*roads.windowInSrgb),
                        byServer = F::readPositive(*roads.server);
    std::cout << "the earlier model, the window's file: " << F::describe(byWindow)
              << "\nthe earlier model, the colour server's file: " << F::describe(byServer) << "\n";
    F::expectFilmBaseBlackAndStepsNeutral(byWindow, "the earlier model, the window's file");
    F::expectFilmBaseBlackAndStepsNeutral(byServer, "the earlier model, the colour server's file");
    F::expectTheSameReading(
        windowInSrgb, byServer, 3.0, "the earlier model: the window's file and the colour server's, in sRGB");
}
#endif
