// A print from the scanning program end to end, in image-file mode with the real plug-in: the
// adapter's request reaches the preview manager, which scans both frames again into the
// adapter's private folder, and the layout prints them into a PDF file that pdfinfo, pdfimages
// and pdftoppm judge. Print scans given up on the way give the print button back and print nothing.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "Colour/qvEngineList.h"
#include "Control/qvProcessManager.h"
#include "Dialog/qvFrameEditor.h"
#include "Files/qvImageFileTIF.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Preview.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Scanner/qvScannerList.h"
#include "Widgets/qvComboBox.h"
#include "qvPaginorFixtures.h"
#include "qvPrintViewFixtures.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace paginor;

namespace {

using RGB16 = NqvTestPixels::RGB16;

// A portrait 16-bit RGB TIFF of 2 x 3 inches at 300 dpi: a gradient every scan can tell apart.
QString writePortraitSource(const QString& path)
{
    CqvBitmapT<RGB16> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(600, 900), EqvColorMode_RGB, 0)) return QString();
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 600; ++x) {
            RGB16& p = bitmap.getLineRef(y).get()[x];
            p[0] = quint16(x * 100);
            p[1] = quint16(y * 70);
            p[2] = quint16(30000);
        }
    bitmap.setResolution(qMakePair(300.0, 300.0));
    bitmap.setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    CqvImageFileTIF tiff;
    return tiff.saveBitmap(QStringLiteral("file:") + path, bitmap) ? path : QString();
}

class PaginorPrintRoad : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        o.setLauncherKind(EqvLauncherNone);
        o.setHiResPrescanFactor(1);
        o.setShowAfterScan(false);
        o.setIsValidFileName(true);
    }
    void TearDown() override
    {
        mAdapter.reset();
        mManager.reset();
        CqvFrameListTest::TearDown();
    }

    void openImageFile(const QString& source)
    {
        NqvSystem::setImageFileMode(true);
        ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // These tests read the preview at the file's own size, as the area makes it without a
        // preview widget; the window's widget, which fits the preview to its own size, is the
        // end-to-end tests' road.
        mManager->getPreviewArea().mouse().setPreviewWidget(nullptr);
        QString error;
        frameList().addImageFileSource(source, QString(), &error);
        ASSERT_EQ(frameList().sourceCount(), 1) << error.toStdString();
        // Opened as the window opens a chosen file: its prescan gives the area the file's frame.
        mManager->slotCurrentSourceChangedGFL(0);
        QSignalSpy complete(&mManager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
        mManager->slotStartPrescan();
        ASSERT_NE(mManager->getPrescan(), nullptr);
        ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return complete.count() == 1; }, 60000));
    }

    // Two frames of the image file, one of them turned, in the shown layout window of an adapter
    // whose print requests reach the manager; the printer writes `pdf`.
    void setUpTwoFramePrint(const QString& pdf)
    {
        const QString source = writePortraitSource(mDir.filePath(QStringLiteral("source.tif")));
        ASSERT_NO_FATAL_FAILURE(openImageFile(source));
        CqvPreviewArea& area = mManager->getPreviewArea();
        CqvScanFrame* front = area.getFrontFrame();
        ASSERT_NE(front, nullptr);
        NqvPreviewTest::installGradation(*front->getControl(), -0.2f);
        area.getFrameEditor()->slotSetOutResDPI(300.0);
        area.getFrameEditor()->slotSetAreaInches(CqvRotatedRectD(0.2, 0.2, 1.2, 1.4, 0.0));
        CqvScanFrame* turned = CqvScanFrame::createCopy(*front, false);
        area.addScanFrame(turned, false);
        turned->setAreaInches(CqvRotatedRectD(0.6, 1.7, 1.6, 2.6, 30.0));
        ASSERT_EQ(area.getScanFrameCount(), 2u);

        mAdapter = std::make_unique<CqvPaginorAdapter>(&area, nullptr);
        mManager->setPrintLayoutAdapter(mAdapter.get());
        QObject::connect(
            mAdapter.get(), &CqvPaginorAdapter::printRequested, mManager.get(), &CqvPreviewManager::slotPaginor);
        mAdapter->updateLayout();
        mAdapter->showWindow();
        const QSharedPointer<QPrinter> printer = mAdapter->mainWindow()->printer();
        printer->setOutputFileName(pdf);
        // No output profile, and the portrait preview gives a portrait A4 page to the PDF file.
        EXPECT_EQ(mAdapter->mainWindow()->form()->iccBox->currentText().toStdString(), "<None>");
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    }
    // Clicks the print button and accepts the print dialog.
    void clickPrint()
    {
        QTimer::singleShot(100, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        mAdapter->mainWindow()->form()->printButton->click();
    }

    QTemporaryDir mDir;
    std::unique_ptr<CqvPreviewManager> mManager;
    std::unique_ptr<CqvPaginorAdapter> mAdapter;
};

} // namespace

TEST_F(PaginorPrintRoad, TwoFramesAreScannedAgainAndPrintedWhereTheViewPlacedThem)
{
    if (!inFreshProcess()) return;
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfimages"))) GTEST_SKIP() << "poppler-utils missing";
    const QString pdf = mDir.filePath(QStringLiteral("print.pdf"));
    ASSERT_NO_FATAL_FAILURE(setUpTwoFramePrint(pdf));
    MainWindow* window = mAdapter->mainWindow();
    clickPrint();
    ASSERT_TRUE(NqvProcessTest::waitUntil(
        [&] { return QFileInfo(pdf).size() > 0 && window->form()->printButton->isEnabled(); }, 120000));

    EXPECT_EQ(pagesAndSizeOf(pdf).toStdString(), "Pages: 1;Page size: 595 x 842 pts (A4)");
    const auto images = imagesOf(pdf);
    ASSERT_EQ(images.size(), 2);
    const auto layout = mAdapter->document()->layout().toStrongRef();
    const QList<LayoutCell*> cells = static_cast<CustomLayout*>(layout.data())->cells();
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(std::get<1>(images.at(i)), cells.at(i)->outerRect().width() * 300.0 / 72.0, 1.0) << i;
    // The final scans replaced the sources in the adapter's private folder.
    const QStringList scanned =
        QDir(mAdapter->sourceFolder()).entryList({QStringLiteral("pt-source*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(scanned, QStringList({"pt-source0.tif", "pt-source1.tif"}));
    for (int i = 0; i < scanned.size() && i < images.size(); ++i) {
        const QString info = NqvTestEnv::toolOutput(
            QStringLiteral("tiffinfo"), {QDir(mAdapter->sourceFolder()).filePath(scanned.at(i))}).simplified();
        EXPECT_TRUE(info.contains(QStringLiteral("Image Width: %1 ").arg(std::get<1>(images.at(i)))))
            << info.toStdString();
    }
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                      pdf, screenPath(QStringLiteral("print-page"))}),
        0);
    mManager->setPrintLayoutAdapter(nullptr);
}

TEST_F(PaginorPrintRoad, CancelledScansGiveThePrintButtonBackAndPrintNothing)
{
    if (!inFreshProcess()) return;
    const QString pdf = mDir.filePath(QStringLiteral("print.pdf"));
    ASSERT_NO_FATAL_FAILURE(setUpTwoFramePrint(pdf));
    MainWindow* window = mAdapter->mainWindow();
    // The print scans are given up as soon as they are queued, as an erased print scan does.
    int queued = -1;
    bool enabledWhileQueued = true;
    QObject::connect(mAdapter.get(), &CqvPaginorAdapter::printRequested, mManager.get(), [&] {
        CqvProcessManager* processes = mManager->getProcessManager();
        queued = processes ? processes->getProcesses().size() : 0;
        enabledWhileQueued = window->form()->printButton->isEnabled();
        if (processes) processes->slotRemoveAllPaginorProcesses();
    });
    clickPrint();
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return queued >= 0; }, 60000));
    EXPECT_EQ(queued, 2);
    EXPECT_FALSE(enabledWhileQueued);
    EXPECT_TRUE(window->form()->printButton->isEnabled());
    EXPECT_EQ(window->preview()->statusText().toStdString(), "Print cancelled");
    EXPECT_TRUE(mManager->getProcessManager()->getProcesses().isEmpty());
    QTest::qWait(500);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    mManager->setPrintLayoutAdapter(nullptr);
}
