// The program's own raw scan opened as a file, in the program itself on a real X display (Xvfb)
// with the real raw-file plug-in: a 16-bit RGB scan of 4000 x 2680 pixels at 7200 ppi with its
// infrared image, written by the program's own TIFF writer as a raw scan is written (the main
// image, the reduced copy for previews, the infrared directory and the maker note that marks a
// high-dynamic-range raw scan). The preview shows the picture once, where it is, from the reduced
// copy; the window offers the file's infrared (the infrared colour depths and the dust removal).
// The same file without the maker note's mark keeps its infrared unused, and the Process Status
// panel says why. Registered as the CTest "GuiEndToEndRawScan" on a display of its own; on any
// other platform it is skipped.
#include "../Preview/qvPreviewTestSupport.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"
#include "qvPreviewOnScreen.h"

#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <tiffio.h>

namespace {
using namespace NqvGuiDriver;
using namespace NqvPreviewOnScreen;
using namespace NqvTestPixels;

// 4000 x 2680: above the ten million pixels from which a scan carries its reduced copy.
const SqvSquarePicture kScan {4000, 2680, 800, 670, 670};
constexpr double kScanPpi = 7200.0;

// The scan as the program saves a raw scan: its writer, the maker note's high-dynamic-range
// mark (or none), the infrared image beside it.
bool writeRawScan(const QString& path, bool ownMark)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(kScan.width, kScan.height, EqvColorMode_RGB);
    auto infrared = NqvTestBitmaps::makeBitmap<G16>(kScan.width, kScan.height, EqvColorMode_Gray);
    if (!bitmap->isLegal() || !infrared->isLegal()) return false;
    for (int y = 0; y < kScan.height; ++y) {
        CqvSmartPixelPointer<RGB16> row = bitmap->getLineRef(y);
        CqvSmartPixelPointer<G16> ir = infrared->getLineRef(y);
        const bool rows = y >= kScan.top && y < kScan.top + kScan.side;
        for (int x = 0; x < kScan.width; ++x) {
            const bool inside = rows && x >= kScan.left && x < kScan.left + kScan.side;
            for (int c = 0; c < 3; ++c) row[x][c] = (unsigned short)(257 * (inside ? kSquare[c] : kField[c]));
            ir[x][0] = 52000;
        }
    }
    bitmap->setResolution(qMakePair(kScanPpi, kScanPpi));
    infrared->setResolution(qMakePair(kScanPpi, kScanPpi));
    CqvExif exif;
    if (ownMark) exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    else exif.setQVMakerNotValueByTag(49153, 1, 1.0f);
    bitmap->setExif(exif);
    CqvImageFileTIF writer;
    return writer.saveBitmapIR(NqvTiffFixtures::fileUrl(path), *bitmap, infrared.get());
}

// The directories of a written file: (width, NewSubfileType) each.
QList<QPair<uint32_t, uint32_t>> directoriesOf(const QString& path)
{
    QList<QPair<uint32_t, uint32_t>> found;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff) return found;
    do {
        uint32_t width = 0;
        uint32_t type = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &type);
        found.append(qMakePair(width, type));
    } while (TIFFReadDirectory(tiff));
    TIFFClose(tiff);
    return found;
}

class GuiEndToEndRawScan : public ScanRoadCheckpoint
{
protected:
    void openRawScan(CqvMainFloater* floater, const QString& path);
    // The Color Depth button offers the infrared depths.
    bool offersInfraredDepths() const
    {
        QToolButton* depth = mUi->getMainFloater()->findChild<QToolButton*>(QStringLiteral("main_mode_TBN"));
        return depth && depth->actions().contains(mUi->ui().actionColor64Quorra)
            && depth->actions().contains(mUi->ui().actionColor32Quorra);
    }

    // What the Process Status panel says now, and the tool tip it says it with at length.
    static QLabel* statusLabel()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("status_state_LBL"))
                if (auto* label = qobject_cast<QLabel*>(widget)) return label;
        return nullptr;
    }
    static QString statusText() { return statusLabel() ? statusLabel()->text() : QString(); }

    CqvPreviewManager* mProgram = nullptr;
    CqvPreviewUI* mUi = nullptr;
    CqvPreviewWidget* mPreview = nullptr;
    QPointer<QAction> mQuit;
};

void GuiEndToEndRawScan::openRawScan(CqvMainFloater* floater, const QString& path)
{
    ASSERT_NO_FATAL_FAILURE(openByTheFileDialog(floater, path));
    CqvPreviewArea& area = mProgram->getPreviewArea();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return mProgram->getSourcePath() == QStringLiteral("file:") + path && !mProgram->getPrescan()
            && area.getFrontFrame() && mUi->getFrontFrame() == area.getFrontFrame();
    }, NqvTestEnv::kPatienceMs)) << "no frame for " << path.toStdString();
    ASSERT_TRUE(NqvPreviewTest::settle(area));
}
} // namespace

TEST_F(GuiEndToEndRawScan, theReducedCopyIsShownOnceAndTheInfraredOffered)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndRawScan runs it on one";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString own = QDir(pictures).filePath(QStringLiteral("raw-scan.tif"));
    const QString unmarked = QDir(pictures).filePath(QStringLiteral("raw-scan-unmarked.tif"));
    ASSERT_TRUE(writeRawScan(own, true));
    ASSERT_TRUE(writeRawScan(unmarked, false));
    // The layout as the writer left it: the main image, the reduced copy, the infrared image.
    const QList<QPair<uint32_t, uint32_t>> directories = directoriesOf(own);
    ASSERT_EQ(directories.size(), 3);
    EXPECT_EQ(directories[0], qMakePair(uint32_t(kScan.width), uint32_t(0)));
    EXPECT_LT(directories[1].first, uint32_t(kScan.width / 2));
    EXPECT_EQ(directories[1].second, uint32_t(FILETYPE_REDUCEDIMAGE));
    EXPECT_EQ(directories[2].first, uint32_t(kScan.width));

    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        mPreview = waitForDocumentPreview();
        ASSERT_NE(mPreview, nullptr);
        mProgram = qobject_cast<CqvPreviewArea*>(mPreview->getPreviewArea())->getPreviewManager();
        ASSERT_NE(mProgram, nullptr);
        mUi = mProgram->getPreviewUI();
        ASSERT_NE(mUi, nullptr);
        mQuit = mUi->ui().actionQuit;

        ASSERT_NO_FATAL_FAILURE(openRawScan(floater, own));
        grabScreen(floater, "e2e-raw-scan.png");
        // The picture once: one dark square, at its place in the picture, square on the screen.
        const SqvPreviewOnScreen shown = measurePreview(mPreview);
        ASSERT_FALSE(shown.picture.isEmpty());
        const double scale = double(shown.picture.width()) / kScan.width;
        const QRect expected(qRound(kScan.left * scale), qRound(kScan.top * scale), qRound(kScan.side * scale),
            qRound(kScan.side * scale));
        EXPECT_NEAR(aspectOf(shown.picture), double(kScan.width) / kScan.height, 0.01) << shown.describe().toStdString();
        EXPECT_LE(std::abs(shown.square.left() - expected.left()), 3) << shown.describe().toStdString();
        EXPECT_LE(std::abs(shown.square.top() - expected.top()), 3) << shown.describe().toStdString();
        EXPECT_LE(std::abs(shown.square.width() - expected.width()), 4) << shown.describe().toStdString();
        EXPECT_LE(std::abs(shown.square.height() - expected.height()), 4) << shown.describe().toStdString();
        // The preview's bitmap is the reduced copy's picture at its own resolution, not the main
        // image's resolution over the copy's fewer pixels.
        const CqvSizeT<int> in = mProgram->getPreviewArea().getInBitmapSize();
        EXPECT_LT(in.width, kScan.width / 2) << "the preview did not come from the reduced copy";
        EXPECT_NEAR(double(in.width) / in.height, double(kScan.width) / kScan.height, 0.01);

        // The file's infrared is offered: the infrared depths and the dust removal.
        EXPECT_TRUE(mUi->operationState().getCapabilities().infrared) << "the window takes the file for one without infrared";
        EXPECT_TRUE(offersInfraredDepths()) << "the colour depths leave the infrared out";
        EXPECT_TRUE(mUi->ui().actionFilteriQLR->isVisible()) << "no dust removal for the file's infrared";
        EXPECT_FALSE(statusText().contains(QLatin1String("infrared"), Qt::CaseInsensitive)) << statusText().toStdString();

        // Without the maker note's mark the infrared directory is no infrared of this program's:
        // it is not offered, and the status panel says why.
        ASSERT_NO_FATAL_FAILURE(openRawScan(floater, unmarked));
        EXPECT_FALSE(mUi->operationState().getCapabilities().infrared);
        EXPECT_FALSE(offersInfraredDepths());
        EXPECT_FALSE(mUi->ui().actionFilteriQLR->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return statusText().contains(QLatin1String("infrared"), Qt::CaseInsensitive); },
            NqvTestEnv::kPatienceMs))
            << "nothing says why the file's infrared is not used: \"" << statusText().toStdString() << "\"";
        // The line fits the panel; its tool tip says it whole.
        QLabel* said = statusLabel();
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->isVisible()) << "the Process Status panel is not shown";
        EXPECT_LE(said->fontMetrics().horizontalAdvance(said->text()), said->width()) << said->text().toStdString();
        EXPECT_TRUE(said->toolTip().contains(QLatin1String("maker note"))) << said->toolTip().toStdString();
        grabScreen(floater, "e2e-raw-scan-unmarked.png");

        // Back to the marked scan: offered again, the notice gone.
        ASSERT_NO_FATAL_FAILURE(openRawScan(floater, own));
        EXPECT_TRUE(mUi->operationState().getCapabilities().infrared);
        EXPECT_TRUE(offersInfraredDepths());
        EXPECT_FALSE(statusText().contains(QLatin1String("infrared"), Qt::CaseInsensitive)) << statusText().toStdString();
    };
    EXPECT_EQ(runProgramThrough(use, mQuit), 0);
}
