// The scanning program's adapter on a real preview area: sources and cells from the frames,
// the private source folder, the colour-management controls and the rules of the final scans.
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Dialog/Velmora/qvPrintLayoutFactory.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/CustomLayout.h"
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
#include "qvPaginorFixtures.h"
#include "qvPrintFrameFixtures.h"
#include "qvPrintViewFixtures.h"

#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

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

    AdapterFixture()
    {
        showTwoFramePreview(area);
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

    // An unturned frame is cut straight from the preview: the source is the preview's own red.
    const QImage left(QDir(f.adapter->sourceFolder()).filePath(QStringLiteral("pt-source0.tif")));
    if (!left.isNull()) {
        EXPECT_EQ(left.size(), QSize(140, 200));
    }
    const QPixmap shown = f.cells().at(0)->currentImage();
    ASSERT_FALSE(shown.isNull());
    const QColor centre = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_NEAR(centre.red(), 220, 3);
    EXPECT_NEAR(centre.blue(), 40, 3);
}

TEST(PaginorAdapter, TheNextSourceTakesTheFirstFreeNumberAndTheEndClearsOnlyItsOwn)
{
    const QString shared = plainFilePath(NqvSystem::getTempFolder());
    ASSERT_TRUE(QDir().mkpath(shared));
    const QString planted = QDir(shared).filePath(QStringLiteral("pt-source9.tif"));
    {
        QFile file(planted);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
    EXPECT_TRUE(QFile::exists(planted));
    QFile::remove(planted);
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
    EXPECT_EQ(form.dockWidget->size(), QSize(285, 580));
    EXPECT_NE(form.panelContentsLayout->indexOf(f.adapter->mainWindow()->transformWidget()), -1);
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

TEST(PaginorAdapter, ACellIsRescannedOnlyWhenItsImageIsTooSmallOrTheColoursChanged)
{
    AdapterFixture f;
    LayoutCell* cell = f.cells().at(0);
    const QUrl url = cell->source();
    struct Case { double outerWidth; bool rescanned; };
    // 2000 pixels cover 480 points at 300 dpi exactly.
    const Case cases[] = {{480, false}, {481, true}};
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() == 1; }, 2000));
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
