// The scanning window built by the preview manager over the scripted scanner: the windows, the
// wiring to the manager and the controls a prescan holds while it has the scanner.
#include "../../Control/qvProcessTestSupport.h"
#include "qvFrameListTestSupport.h"

#include "Control/qvProcess.h"
#include "Dialog/Velmora/qvGlobalFrameListEntry.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Dialog/Velmora/qvPreviewManager.h"
#include "Dialog/qvDocumentWindow.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvPreviewUI.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <memory>

using namespace NqvProcessTest;

namespace {
class PreviewWindow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        manager->showMainUserInterface(nullptr);
        ui = manager->getPreviewUI();
        ui->init(std::vector<int>());
    }
    void TearDown() override
    {
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};
} // namespace

TEST_F(PreviewWindow, aPrescanHoldingTheScannerDisablesTheScanControlsUntilItReleasesIt)
{
    ASSERT_TRUE(ui->isInitialised());
    // A transparency original on an autofocus scanner shows every control a prescan holds: the
    // film types, the transparency IT8 target and the focus group.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(2);
    CqvBitmapHead description;
    description.parameterSet().setValue("HasAutoFocus", 1);
    ui->setScannerCaps(description, SqvScannerCaps());
    ui->syncMenus({1, 2});
    ui->setOriginal(2);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    const QList<QAction*> held = {a.actionIT8Calibration, a.actionIT8AdvancedSingle, a.actionIT8AdvancedMulti,
        a.actionPrescanStart, a.actionOverview, a.actionEject, a.actionLoad, a.actionOriginalReflective,
        a.actionOriginalTransparency, a.actionposnegPositive, a.actionposnegNegative, a.actionFrameDelete,
        a.actionFlipOrientation, a.actionFocusNone, a.actionFocusPick, a.actionShow_Jobs, a.actionShow_Jobs_MenuBar,
        a.actionWorkflowActivate};
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    emit manager->getPreviewArea().signalScannerBlocked(true, false);
    for (QAction* action : held) EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(ui->isScannerBlocked());

    emit manager->getPreviewArea().signalScannerBlocked(false, false);
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(PreviewWindow, theManagersScanActionsAreTheWindowsAndTheWindowShows)
{
    EXPECT_EQ(ui->getScanAction(CqvPreviewUI::kScanActive), ui->ui().actionScanStart);
    EXPECT_EQ(ui->findActionGroup(QStringLiteral("actiongrpscan")), ui->getScanActionGroup());
    EXPECT_EQ(ui->getMainWidget(), ui->getMainFloater());
    // The original group reaches the manager only after the click has returned.
    EXPECT_TRUE(ui->findActionGroup(QStringLiteral("actiongrporiginal"))->isExclusive());

    CqvMainFloater* floater = ui->getMainFloater();
    floater->resize(1100, 760);
    floater->show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview_window_scanner.png")));
    floater->close();
}

TEST_F(PreviewWindow, aProcessTakesOverTheCancelOfItsFramesJobEntry)
{
    addPositions(1);
    CqvScanFrame* frame = namedFrame(QStringLiteral("J"));
    frameList().addScanFrame(frame, QImage(), 0, true);
    CqvGlobalFrameListEntry* entry = frameList().entryOfScanFrame(frame);
    ASSERT_NE(entry, nullptr);
    CqvPreviewArea& area = manager->getPreviewArea();
    QObject::connect(entry, &CqvGlobalFrameListEntry::signalCancel, &area, &CqvPreviewArea::signalCancelPrescan);
    QSignalSpy prescanCancelled(&area, &CqvPreviewArea::signalCancelPrescan);
    QList<QObject*> relayed;
    QObject::connect(ui, &CqvPreviewUI::signalSetProcess, [&relayed](QObject* p, QObject*) { relayed << p; });

    CqvProcess process(SqvProcessParameters(), frame, nullptr);
    ui->slotSetProcess(&process, frame);
    EXPECT_EQ(relayed, QList<QObject*> {&process});
    emit entry->signalCancel();
    EXPECT_EQ(prescanCancelled.count(), 0);
    ui->slotUnsetProcess(&process, frame);

    // Without an entry the process is relayed all the same.
    CqvProcess loose(SqvProcessParameters(), nullptr, nullptr);
    ui->slotSetProcess(&loose, nullptr);
    EXPECT_EQ(relayed, (QList<QObject*> {&process, &loose}));
}
