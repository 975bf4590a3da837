// The scanning program's adapter on a real preview area: sources and cells from the frames,
// the private source folder, the colour-management controls and the rules of the final scans.
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/DockWidgetTitleBar.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Preview.h"
#include "Paginor/TransformWidget.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvComboBox.h"
#include "../Preview/qvPreviewDrawTestSupport.h"
#include "qvPaginorFixtures.h"
#include "qvPrintFrameFixtures.h"
#include "qvPrintViewFixtures.h"

#include "qvTestEnv.h"
#include <QtCore/QStandardPaths>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace paginor;

namespace {

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The two-frame preview and an adapter over it.
struct AdapterFixture
{
    CqvPreviewArea area;
    std::unique_ptr<CqvPaginorAdapter> adapter;

    // `prepare` changes the preview before the adapter is made.
    explicit AdapterFixture(const std::function<void(CqvPreviewArea&)>& prepare = {})
    {
        showTwoFramePreview(area);
        if (prepare) prepare(area);
        adapter = std::make_unique<CqvPaginorAdapter>(&area, nullptr);
        adapter->updateLayout();
        for (LayoutCell* cell : cells()) EXPECT_TRUE(waitForLoad(*cell));
    }
    ~AdapterFixture() { adapter->mainWindow()->view()->removeTransformHelper(); }

    MainWindowForm& form() const { return *adapter->mainWindow()->form(); }
    QList<LayoutCell*> cells() const
    {
        const auto layout = adapter->document()->layout().toStrongRef();
        return static_cast<CustomLayout*>(layout.data())->cells();
    }
    QStringList sourceFiles() const
    {
        return QDir(adapter->sourceFolder()).entryList({QStringLiteral("pt-source*")}, QDir::Files, QDir::Name);
    }
};

} // namespace

TEST(PaginorAdapter, FramesBecomeSourcesAndCellsInAPrivateFolder)
{
    AdapterFixture f;
    EXPECT_EQ(f.sourceFiles(), QStringList({"pt-source0.tif", "pt-source1.tif"}));
    EXPECT_EQ(QFile(f.adapter->sourceFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(f.adapter->sourceFolder().startsWith(plainFilePath(NqvSystem::getTempFolder())));
    ASSERT_EQ(f.cells().size(), 2);
    EXPECT_EQ(f.cells().at(0)->rotation(), 0.0);
    EXPECT_EQ(f.cells().at(1)->rotation(), 30.0);
    // The cells are as large as the preview shows the frames, in preview pixels taken as points
    // (the fit onto the page moves them).
    EXPECT_EQ(f.cells().at(0)->geometry().size(), QSizeF(140, 200));
    EXPECT_EQ(f.adapter->document()->sources().size(), 2);

    const QPixmap shown = f.cells().at(0)->currentImage();
    ASSERT_FALSE(shown.isNull());
    const QColor centre = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_NEAR(centre.red(), 220, 3);
    EXPECT_NEAR(centre.blue(), 40, 3);
}

// An unturned frame is cut from the preview as it is, without the rotation renderer: its
// source, read back through our TIFF reader, is the preview block pixel for pixel.
TEST(PaginorAdapter, AnUnturnedFrameIsTheUnrenderedPreviewBlock)
{
    // A pattern no resampling keeps, over the "Left" frame (pixels 20 ... 159 by 50 ... 249).
    QImage pattern(140, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 140; ++x) pattern.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x ^ y) % 256));
    AdapterFixture f([&](CqvPreviewArea& area) {
        std::unique_ptr<CqvBitmapBase> block(createBitmapFromQImage(pattern));
        area.bitmaps().setBitmapBlock(block.get(), CqvRect(20, 50, 160, 250), qMakePair(100.0, 100.0));
    });
    const QString path = QDir(f.adapter->sourceFolder()).filePath(QStringLiteral("pt-source0.tif"));
    std::unique_ptr<CqvBitmapBase> source(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    ASSERT_NE(source, nullptr);
    const QImage read = source->toQImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), QSize(140, 200));
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 140; ++x)
            if ((read.pixel(x, y) & 0xffffff) != (pattern.pixel(x, y) & 0xffffff)) ++differing;
    EXPECT_EQ(differing, 0);
}

// Without a preview image there is no block to cut: an unturned frame still gets its cell,
// with no source file, and a turned frame, which has nothing to render, is left out.
TEST(PaginorAdapter, WithoutAPreviewImageOnlyTheUnturnedFrameGetsACell)
{
    CqvPreviewArea area;
    area.zoom().setAreaInches(CqvRectD(0, 0, 4, 3));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 4, 3));
    area.setInBitmapSize(CqvSizeT<int>(400, 300));
    area.addScanFrame(printFrameOver(CqvRotatedRectD(0.2, 0.5, 1.6, 2.5, 0), QStringLiteral("Left")), true);
    area.addScanFrame(printFrameOver(CqvRotatedRectD(2.3, 0.6, 3.5, 2.4, 30), QStringLiteral("Right")), true);
    CqvPaginorAdapter adapter(&area, nullptr);
    adapter.updateLayout();
    const auto layout = adapter.document()->layout().toStrongRef();
    const QList<LayoutCell*> cells = static_cast<CustomLayout*>(layout.data())->cells();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.at(0)->rotation(), 0.0);
    ASSERT_TRUE(waitForLoad(*cells.at(0)));
    EXPECT_TRUE(cells.at(0)->source().isEmpty());
    EXPECT_TRUE(cells.at(0)->currentImage().isNull());
    ASSERT_EQ(adapter.document()->sources().size(), 1);
    EXPECT_TRUE(adapter.document()->sources().first().isEmpty());
    EXPECT_TRUE(QDir(adapter.sourceFolder()).entryList({QStringLiteral("pt-source*")}, QDir::Files).isEmpty());
    adapter.mainWindow()->view()->removeTransformHelper();
}

// The print layout asks with 1.01: the visible area must be less than 1.01 times the front
// frame's zoom rectangle across and down.
TEST(PaginorAdapter, ThePreviewIsZoomedToItsFrontFrameWhenBothSidesAreWithinTheFactor)
{
    CqvPreviewArea area;
    showTwoFramePreview(area);
    area.activateScanFrame(area.getScanFrame(0), false);
    // "Left" spans 0.2 ... 1.6 by 0.5 ... 2.5 inches, 3 % of its sides more on each side.
    const CqvRectD zoom(0.158, 0.44, 1.642, 2.56);
    struct Case { double across, down; bool zoomed; };
    const Case cases[] = {{1.0, 1.0, true}, {1.008, 1.008, true}, {1.012, 1.0, false}, {1.0, 1.012, false},
        {4.0 / zoom.width(), 3.0 / zoom.height(), false}};
    for (const Case& c : cases) {
        area.zoom().changeVisibleAreaInches(CqvRectD(
            zoom.left, zoom.top, zoom.left + zoom.width() * c.across, zoom.top + zoom.height() * c.down));
        EXPECT_EQ(area.zoom().isZoomedToFrontFrame(1.01), c.zoomed) << c.across << " x " << c.down;
    }
}

TEST(PaginorAdapter, ZoomedToTheFrontFrameOnlyThatFrameBecomesASource)
{
    const CqvRectD zoom(0.158, 0.44, 1.642, 2.56);
    AdapterFixture f([&](CqvPreviewArea& area) {
        area.activateScanFrame(area.getScanFrame(0), false);
        area.zoom().changeVisibleAreaInches(zoom);
    });
    EXPECT_EQ(f.sourceFiles(), QStringList({"pt-source0.tif"}));
    ASSERT_EQ(f.cells().size(), 1);
    EXPECT_EQ(f.cells().at(0)->rotation(), 0.0);
    const auto frames = f.adapter->framesToPrint();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames.begin()->second->getAreaInches().rect(), f.area.getScanFrame(0)->getAreaInches().rect());

    f.area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 4, 3));
    f.adapter->updateLayout();
    EXPECT_EQ(f.sourceFiles(), QStringList({"pt-source0.tif", "pt-source1.tif"}));
    EXPECT_EQ(f.cells().size(), 2);
}

// The preview turned a quarter and mirrored, shown at twice the prescan's size: a frame's source
// and cell are what the preview shows, in the shown image's pixels.
TEST(PaginorAdapter, ASourceHasTheOrientationAndSizeInWhichThePreviewShowsItsFrame)
{
    CqvPreviewWidget widget;
    AdapterFixture f([&](CqvPreviewArea& area) {
        // A green mark near the top left corner of "Left": 0.25 ... 0.45 by 0.55 ... 0.75 inches.
        QImage mark(20, 20, QImage::Format_RGB32);
        mark.fill(QColor(40, 220, 40));
        std::unique_ptr<CqvBitmapBase> block(createBitmapFromQImage(mark));
        area.bitmaps().setBitmapBlock(block.get(), CqvRect(25, 55, 45, 75), qMakePair(100.0, 100.0));
        area.slotSetRotateToWidget(true);
        area.slotSetFlipHToWidget(true);
        // 400 x 300 prescan pixels, turned 300 x 400, shown at 600 x 800.
        NqvPreviewDrawTest::showImageOfSize(widget, QSize(600, 800));
        area.mouse().setPreviewWidget(&widget);
    });
    ASSERT_EQ(widget.pixmap().size(), QSize(600, 800));
    // 140 x 200 prescan pixels of "Left", twice as large and turned.
    f.adapter->addScanFrame(f.area.getScanFrame(0));
    const QList<LayoutCell*> cells = f.cells();
    ASSERT_EQ(cells.size(), 3);
    LayoutCell* cell = cells.last();
    ASSERT_TRUE(waitForLoad(*cell));
    const QString path = QDir(f.adapter->sourceFolder()).filePath(QStringLiteral("pt-source2.tif"));
    EXPECT_EQ(cell->source(), QUrl::fromLocalFile(path));
    std::unique_ptr<CqvBitmapBase> file(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    ASSERT_NE(file, nullptr);
    const QImage source = file->toQImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(source.size(), QSize(400, 280));
    const QRectF shown = cell->geometry();
    EXPECT_EQ(shown.size(), QSizeF(400, 280));
    EXPECT_TRUE(QRectF(0, 0, 600, 800).contains(shown)) << shown.x() << ", " << shown.y();

    // Where the mark shows in the source, the preview's mouse mapping finds the mark's inches.
    QPointF sum;
    int count = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QColor c = source.pixelColor(x, y);
            if (c.green() > 150 && c.red() < 100) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
        }
    ASSERT_GT(count, 0);
    const QPointF at = shown.topLeft() + sum / count;
    const CqvPointD inches = f.area.zoom().mapWidgetToInches(CqvPointD(at.x() / 600.0, at.y() / 800.0));
    EXPECT_NEAR(inches.x, 0.35, 0.02);
    EXPECT_NEAR(inches.y, 0.65, 0.02);
    f.area.mouse().setPreviewWidget(nullptr);
}

// The transform widget's barrier is the scanner's highest resolution, -1 without a list.
TEST(PaginorAdapter, TheTransformWidgetsBarrierIsTheScannersHighestResolution)
{
    struct Case { std::vector<int> resolutions; int barrier; };
    const Case cases[] = {{{}, -1}, {{1200, 2400, 4800}, 4800}, {{300}, 300}};
    for (const Case& c : cases) {
        AdapterFixture f([&](CqvPreviewArea& area) {
            CqvBitmapHead head;
            head.parameterSet().setValue("SupportedResolutions", c.resolutions);
            head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(1000, 1000));
            head.parameterSet().setValue("UnitDivisor", 100);
            area.getScannerHelper().setup(head);
        });
        EXPECT_EQ(f.area.zoom().getResolutionList(), c.barrier) << c.resolutions.size();
        EXPECT_EQ(f.adapter->mainWindow()->transformWidget()->barrierDpi(), c.barrier) << c.resolutions.size();
    }
}

TEST(PaginorAdapter, TheNextSourceTakesTheFirstFreeNumberAndTheEndClearsOnlyItsOwn)
{
    // Someone else's pt-source9.tif, in the user's temporary folder that holds the adapter's
    // own and in the temporary folder all users share.
    const QStringList folders = {plainFilePath(NqvSystem::getTempFolder()),
        QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    QStringList planted, ours;
    for (const QString& shared : folders) {
        ASSERT_TRUE(QDir().mkpath(shared));
        planted << QDir(shared).filePath(QStringLiteral("pt-source9.tif"));
        QFile file(planted.last());
        if (file.exists()) continue;
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << planted.last().toStdString();
        ours << planted.last();
    }
    QString folder;
    {
        AdapterFixture f;
        folder = f.adapter->sourceFolder();
        // pt-source0 and 1 are taken: the next frame's source is pt-source2.
        f.adapter->addScanFrame(f.area.getScanFrame(0));
        EXPECT_EQ(f.sourceFiles(), QStringList({"pt-source0.tif", "pt-source1.tif", "pt-source2.tif"}));
        // A layout update starts again from pt-source0.
        f.adapter->updateLayout();
        EXPECT_EQ(f.sourceFiles(), QStringList({"pt-source0.tif", "pt-source1.tif"}));
    }
    EXPECT_FALSE(QDir(folder).exists());
    for (const QString& path : planted) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : ours) QFile::remove(path);
}

TEST(PaginorAdapter, TheWindowIsRearrangedForTheScanningProgram)
{
    AdapterFixture f;
    const MainWindowForm& form = f.form();
    for (const void* removed : {static_cast<const void*>(form.topToolbar), static_cast<const void*>(form.helpWidget),
             static_cast<const void*>(form.rightPanel), static_cast<const void*>(form.configPanel),
             static_cast<const void*>(form.menuBar), static_cast<const void*>(form.panelToolbar)})
        EXPECT_EQ(removed, nullptr);
    EXPECT_EQ(form.iccBox->itemText(0), QStringLiteral("<None>"));
    EXPECT_EQ(form.intentBox->count(), 4);
    EXPECT_EQ(form.intentBox->itemData(3).toInt(), 3);
    EXPECT_NE(form.panelContentsLayout->indexOf(f.adapter->mainWindow()->transformWidget()), -1);

    // The dock is 285 x 580 or larger, as its contents need in this font: no label of the
    // transform widget or of the colour management is cut off.
    f.adapter->showWindow();
    QTest::qWait(50);
    EXPECT_GE(form.dockWidget->width(), 285);
    EXPECT_GE(form.dockWidget->height(), 580);
    EXPECT_EQ(form.dockWidget->minimumSize(), form.dockWidget->maximumSize());
    for (const QLabel* label : form.dockWidget->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form.dockWidget) || label->text().isEmpty()) continue;
        const std::string text = label->text().toStdString();
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
        } else {
            const QRect room = label->contentsRect();
            EXPECT_GE(room.width(), label->fontMetrics().horizontalAdvance(label->text())) << text;
            EXPECT_GE(room.height(), label->fontMetrics().height()) << text;
        }
    }
    f.adapter->hideWindow();
}

// The dock's title bar is as wide as its parent and 50 high, and a press on it is a click.
TEST(DockWidgetTitleBar, SpansItsParentAndClicksOnAPress)
{
    EXPECT_EQ(DockWidgetTitleBar().sizeHint(), QSize(100, 50));
    QWidget parent;
    parent.resize(285, 580);
    DockWidgetTitleBar bar(&parent);
    EXPECT_EQ(bar.sizeHint(), QSize(285, 50));
    EXPECT_EQ(bar.minimumSizeHint(), QSize(285, 50));
    QSignalSpy clicked(&bar, &DockWidgetTitleBar::clicked);
    QTest::mousePress(&bar, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseRelease(&bar, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(PaginorAdapter, NoProfileAsksForTheDriversColourManagementAndDisablesTheIntent)
{
    AdapterFixture f;
    MainWindowForm& form = f.form();
    EXPECT_TRUE(form.iccWarningLabel->text().startsWith(QStringLiteral("<font color='Black'>")));
    EXPECT_TRUE(form.iccWarningLabel->text().contains(QStringLiteral("Switch on color management")));
    EXPECT_FALSE(form.intentBox->isEnabled());
    EXPECT_FALSE(form.intentLabel->isEnabled());

    form.iccBox->addItem(QStringLiteral("Printer"), QStringLiteral("/nonexistent/printer.icc"));
    form.iccBox->setCurrentIndex(form.iccBox->count() - 1);
    EXPECT_TRUE(form.iccWarningLabel->text().startsWith(QStringLiteral("<font color='Red'>")));
    EXPECT_TRUE(form.iccWarningLabel->text().contains(QStringLiteral("Switch off color management")));
    EXPECT_TRUE(form.intentBox->isEnabled());
    EXPECT_TRUE(form.intentLabel->isEnabled());

    form.intentBox->setCurrentIndex(2);
    EXPECT_EQ(int(options().getCMSRenderingIntent()), 2);
    form.intentBox->setCurrentIndex(0);
    EXPECT_EQ(int(options().getCMSRenderingIntent()), 0);
}

// The warning wraps at the dock's width in every language and shows whole in both states, also
// where it takes more lines than in English (Japanese, Russian, German).
TEST(PaginorAdapter, TheColourManagementWarningShowsWholeInEveryLanguage)
{
    for (const int language : {59, 96, 42, 37, 66, 208, 31}) {
        translateQApp(language);
        AdapterFixture f;
        MainWindowForm& form = f.form();
        f.adapter->showWindow();
        QTest::qWait(20);
        const QLabel* warning = form.iccWarningLabel;
        for (const bool managed : {false, true}) {
            form.iccBox->addItem(QStringLiteral("Printer"), QStringLiteral("/nonexistent/printer.icc"));
            form.iccBox->setCurrentIndex(managed ? form.iccBox->count() - 1 : 0);
            QApplication::processEvents();
            EXPECT_GE(warning->height(), warning->heightForWidth(warning->width()))
                << language << ": " << warning->text().toStdString();
        }
        f.adapter->hideWindow();
    }
    translateQApp(31);
}

TEST(PaginorAdapter, ACellIsRescannedOnlyWhenItsImageIsTooSmallOrTheColoursChanged)
{
    AdapterFixture f;
    LayoutCell* cell = f.cells().at(0);
    const QUrl url = cell->source();
    struct Case { double outerWidth; bool rescanned; };
    // 2000 pixels cover 480 points at 300 dpi exactly; a cell of no width needs no pixels.
    const Case cases[] = {{0, false}, {480, false}, {481, true}};
    for (const Case& c : cases) {
        cell->setCurrentImage(QPixmap(2000, 10));
        cell->resize(c.outerWidth, cell->size().height());
        const auto frames = f.adapter->framesToScan();
        EXPECT_EQ(frames.contains(url), c.rescanned) << c.outerWidth;
        if (c.rescanned) {
            // The scale makes the final scan exactly as wide as the cell needs.
            const auto& frame = frames.value(url);
            const double full = frame->getOutResDPI() * frame->getAreaInches().rect().width();
            EXPECT_NEAR(frame->getScale().width * full, 481 * 300 / 72.0, 1e-6);
            EXPECT_FALSE(QFile::exists(url.toLocalFile()));
        }
    }

    // After a print, a new rendering intent alone asks for every visible frame again.
    f.adapter->mainWindow()->printer()->setOutputFileName(QDir(f.adapter->sourceFolder()).filePath("x.pdf"));
    f.adapter->framesReady();
    for (LayoutCell* each : f.cells()) each->setCurrentImage(QPixmap(5000, 10));
    EXPECT_TRUE(f.adapter->framesToScan().isEmpty());
    options().setCMSRenderingIntent(1);
    EXPECT_EQ(f.adapter->framesToScan().size(), 2);
    EXPECT_EQ(f.adapter->framesToPrint().size(), 2);
    options().setCMSRenderingIntent(0);
}

TEST(PaginorAdapter, ARequestDropsInvisibleCellsAndDisablesPrintUntilReadyOrCancelled)
{
    AdapterFixture f;
    QSignalSpy requested(f.adapter.get(), &CqvPaginorAdapter::printRequested);
    LayoutCell* hidden = f.cells().at(1);
    hidden->setPos(5000, 5000);
    for (LayoutCell* cell : f.cells()) cell->setCurrentImage(QPixmap(10, 10));
    emit f.adapter->mainWindow()->printRequested();
    EXPECT_EQ(requested.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(f.form().printButton->isEnabled());
    const auto frames = f.adapter->framesToScan();
    EXPECT_EQ(frames.size(), 1);
    EXPECT_FALSE(frames.contains(hidden->source()));

    f.adapter->scanCancelled();
    EXPECT_TRUE(f.form().printButton->isEnabled());
    EXPECT_EQ(f.adapter->mainWindow()->preview()->statusText(), QStringLiteral("Print cancelled"));
}

TEST(PaginorAdapter, NothingToScanPrintsAtOnce)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    AdapterFixture f;
    for (LayoutCell* cell : f.cells()) cell->setCurrentImage(QPixmap(5000, 10));
    ASSERT_TRUE(f.adapter->framesToPrint().empty());
    const QString pdf = QDir(f.adapter->sourceFolder()).filePath(QStringLiteral("job.pdf"));
    f.adapter->mainWindow()->printer()->setOutputFileName(pdf);
    f.form().printButton->setEnabled(false);
    f.adapter->framesReady();
    EXPECT_TRUE(f.form().printButton->isEnabled());
    EXPECT_EQ(f.adapter->mainWindow()->preview()->statusText(), QStringLiteral("Sending job to printer"));
    EXPECT_TRUE(pagesAndSizeOf(pdf).startsWith(QStringLiteral("Pages: 1;")));
    EXPECT_EQ(imagesOf(pdf).size(), 2);
}

TEST(PaginorAdapter, TheWindowOpensRightOfCentreAndTheFactoryMakesTheAdapter)
{
    AdapterFixture f;
    f.adapter->showWindow();
    QTest::qWait(50);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    QRect expected(0, 0, int(a.width() * 3 / 5), int(a.height() * 0.9));
    expected.moveCenter(QPoint(a.center().x() + int(a.width() / 1.5 - expected.width()), a.center().y()));
    // A small screen leaves the window at its minimum size, placed from the same corner.
    const QRect g = f.adapter->mainWindow()->geometry();
    EXPECT_EQ(g.topLeft(), expected.topLeft());
    EXPECT_EQ(g.size(), expected.size().expandedTo(f.adapter->mainWindow()->minimumSizeHint()));
    EXPECT_TRUE(f.form().printButton->isEnabled());
    EXPECT_EQ(f.form().iccBox->currentIndex(), 0);
    f.adapter->mainWindow()->resize(1300, 800);
    QTest::qWait(50);
    // The text toolbar loaded from a headline.
    f.form().actionAddHeadline->trigger();
    EXPECT_TRUE(f.adapter->mainWindow()->textToolbar()->isEnabled());
    QTest::qWait(50);
    EXPECT_TRUE(f.adapter->mainWindow()->grab().save(screenPath(QStringLiteral("print-window.png"))));
    f.adapter->hideWindow();

    registerPrintLayout();
    QObject owner;
    CqvPrintLayoutAdapter* made = createPrintLayout(&f.area, &owner);
    ASSERT_NE(dynamic_cast<CqvPaginorAdapter*>(made), nullptr);
    EXPECT_EQ(dynamic_cast<CqvPaginorAdapter*>(made)->parent(), &owner);
}
