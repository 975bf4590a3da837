// A film strip scanned whole, as a user finds its frames: a 16-bit strip of four 36 x 24 mm
// frames side by side at 635 ppi with dark gaps, opened through the real plug-in, Frame > Find
// Frames > All frames (Ctrl+F). The frames are numbered from left to right whatever their
// content (a dark frame, one found only in part, frames of unequal height), every number is
// drawn, and the window keeps the file's name in its title. Registered as the CTest
// "GuiEndToEndFilmStrip" on a display of its own; on any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"

#include "Base/qvSingleton.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Preview/qvPreviewWidget.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "../Files/qvTiffFixtures.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>

#include <algorithm>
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

    CqvPreviewManager* mProgram = nullptr;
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
        mProgram = previewWidget->getPreviewArea()->getPreviewManager();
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
