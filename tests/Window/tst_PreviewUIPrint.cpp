// The scanning window's print command with the real print layout registered: the layout window
// opens over the preview's frames, a print it asks for reaches the preview manager once, and the
// scanning window rests while the layout window is open.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Paginor/qvPaginorFixtures.h"
#include "../Paginor/qvPrintFrameFixtures.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestLog.h"

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIPrint.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// The scanning window over a 4 x 3 inch preview (red left, blue right) with two frames, the
// second turned by 30 degrees, and the real print layout registered as the program entry does.
class PreviewUIPrint : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        registerPrintLayout();
        // The test machine has no printer queue; the layout prints to a PDF file.
        CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
        manager = makeManagerWithWindow(ui);

        showTwoFramePreview(manager->getPreviewArea());
        ui->getMainFloater()->show();
    }
    void TearDown() override
    {
        if (CqvPaginorAdapter* adapter = layout()) adapter->mainWindow()->view()->removeTransformHelper();
        manager.reset();
        setPrintLayoutFactory(nullptr);
        CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);
        CqvFrameListTest::TearDown();
    }
    CqvPaginorAdapter* layout() const { return ui ? ui->findChild<CqvPaginorAdapter*>() : nullptr; }
    QList<paginor::LayoutCell*> cells() const
    {
        const auto current = layout()->document()->layout().toStrongRef();
        return static_cast<paginor::CustomLayout*>(current.data())->cells();
    }
    bool cellsLoaded() const
    {
        for (paginor::LayoutCell* cell : cells())
            if (!waitForLoad(*cell)) return false;
        return true;
    }
    void openLayout()
    {
        // The key is a shortcut of the scanning window: it acts where that window is active.
        QApplication::setActiveWindow(ui->getMainFloater());
        QTest::keyClick(ui->getMainFloater(), Qt::Key_P, Qt::ControlModifier);
        QApplication::processEvents();
    }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

} // namespace

TEST_F(PreviewUIPrint, thePrintActionOpensTheLayoutWindowOverThePreviewsFramesAndEveryOpeningRebuildsIt)
{
    ASSERT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join('\n').toStdString();
    ui->ui().actionPaginor->trigger();
    CqvPaginorAdapter* adapter = layout();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(ui->print().getPrintLayout(), adapter);
    EXPECT_TRUE(adapter->mainWindow()->isVisible());
    ASSERT_EQ(cells().size(), 2);
    EXPECT_TRUE(cellsLoaded());
    EXPECT_EQ(cells().at(1)->rotation(), 30.0);
    // The scanning window rests while the layout window is open.
    EXPECT_FALSE(ui->getMainFloater()->isEnabled());
    EXPECT_TRUE(ui->ui().actionPaginor->isEnabled());

    adapter->mainWindow()->resize(1300, 800);
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(adapter->mainWindow()->grab().save(QStringLiteral(QV_SCREENS_DIR "/print-from-scanning-window.png")));

    adapter->hideWindow();
    EXPECT_TRUE(ui->getMainFloater()->isEnabled());

    // The next opening, by the action's key on the scanning window, keeps the adapter and
    // starts again from the frames the preview has now.
    manager->getPreviewArea().addScanFrame(
        printFrameOver(CqvRotatedRectD(0.5, 0.2, 1.5, 1.0, 0), QStringLiteral("Third")), true);
    openLayout();
    EXPECT_EQ(layout(), adapter);
    EXPECT_EQ(ui->findChildren<CqvPaginorAdapter*>().size(), 1);
    EXPECT_TRUE(adapter->mainWindow()->isVisible());
    EXPECT_EQ(cells().size(), 3);
    EXPECT_TRUE(cellsLoaded());
}

TEST_F(PreviewUIPrint, aPrintTheLayoutAsksForReachesTheManagerOnceAndPrintsOnePage)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    // Two openings must not double the way to the manager.
    ui->ui().actionPaginor->trigger();
    layout()->hideWindow();
    ui->ui().actionPaginor->trigger();
    CqvPaginorAdapter* adapter = layout();
    ASSERT_NE(adapter, nullptr);
    ASSERT_TRUE(cellsLoaded());
    // Cells that already hold more pixels than the print needs ask for no final scan, so the
    // manager prints at once from them.
    for (paginor::LayoutCell* cell : cells()) cell->setCurrentImage(QPixmap(5000, 10));
    ASSERT_TRUE(adapter->framesToPrint().empty());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    adapter->mainWindow()->printer()->setOutputFileName(pdf);

    QSignalSpy requested(ui, &CqvPreviewUI::signalPrintRequested);
    emit adapter->printRequested();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_TRUE(pagesAndSizeOf(pdf).startsWith(QStringLiteral("Pages: 1;"))) << pagesAndSizeOf(pdf).toStdString();
    EXPECT_EQ(imagesOf(pdf).size(), 2);
}

TEST_F(PreviewUIPrint, closingTheScanningWindowClosesTheLayoutWindow)
{
    ui->ui().actionPaginor->trigger();
    CqvPaginorAdapter* adapter = layout();
    ASSERT_NE(adapter, nullptr);
    ASSERT_TRUE(adapter->mainWindow()->isVisible());
    emit ui->getMainFloater()->signalClose();
    QApplication::processEvents();
    EXPECT_FALSE(adapter->mainWindow()->isVisible());
    EXPECT_TRUE(ui->getMainFloater()->isEnabled());
}

TEST_F(PreviewUIPrint, withoutARegisteredLayoutThePrintActionOpensNothing)
{
    setPrintLayoutFactory(nullptr);
    openLayout();
    EXPECT_EQ(ui->print().getPrintLayout(), nullptr);
    EXPECT_EQ(layout(), nullptr);
    EXPECT_TRUE(ui->getMainFloater()->isEnabled());
    // Registered later, the next command opens it.
    registerPrintLayout();
    openLayout();
    ASSERT_NE(layout(), nullptr);
    EXPECT_TRUE(layout()->mainWindow()->isVisible());
}

TEST_F(PreviewUIPrint, aNewScanningWindowLeavesTheManagerNoLayoutOfTheOldOne)
{
    ui->ui().actionPaginor->trigger();
    QPointer<CqvPaginorAdapter> old = layout();
    ASSERT_FALSE(old.isNull());
    // The manager rebuilds its window; the old window's layout goes with it.
    manager->showMainUserInterface(nullptr);
    ui = manager->getPreviewUI();
    EXPECT_TRUE(old.isNull());
    CqvLogCapture log;
    manager->slotPaginor();
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvPreviewManager::slotPaginor: no print layout")))
        << log.text().toStdString();
}
