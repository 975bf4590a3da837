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
// The fixture gives each test its own manager and window. The manager owns the window, so `ui` is
// a borrowed pointer that may be used only while `manager` lives.
class PreviewWindow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        // The options are a process-wide singleton, so the mode is set before the manager is built
        // and each test starts from the same one. Mode 1 stands for a reflective original and 2
        // for a transparency, as the cases further down use them.
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        manager->showMainUserInterface(nullptr);
        ui = manager->getPreviewUI();
        ui->init(std::vector<int>());
    }
    void TearDown() override
    {
        // The manager was built after the base fixture had set up, so it goes before the base
        // tears down. `ui` dangles from here on, which does no harm because gtest makes a new
        // fixture object for each test.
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
    // The description has to claim autofocus, and the original has to become a transparency below,
    // before the list is read; the first loop expects the focus actions to be enabled too.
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
    // This check gives the next one its meaning: an action that was disabled all along would
    // otherwise pass as held by the prescan.
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    // The area's signal is emitted by hand, so no prescan runs. The first argument says whether
    // the scanner is blocked. The checks follow without an event loop in between, so the window
    // has to react within the emit itself.
    emit manager->getPreviewArea().signalScannerBlocked(true, false);
    for (QAction* action : held) EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(ui->isScannerBlocked());

    emit manager->getPreviewArea().signalScannerBlocked(false, false);
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(PreviewWindow, theManagersScanActionsAreTheWindowsAndTheWindowShows)
{
    // Action and group are compared by identity: the manager is handed the window's own objects,
    // and a copy with the same text would fail.
    EXPECT_EQ(ui->getScanAction(CqvPreviewUI::kScanActive), ui->ui().actionScanStart);
    EXPECT_EQ(ui->findActionGroup(QStringLiteral("actiongrpscan")), ui->getScanActionGroup());
    EXPECT_EQ(ui->getMainWidget(), ui->getMainFloater());
    // The original group reaches the manager only after the click has returned.
    EXPECT_TRUE(ui->findActionGroup(QStringLiteral("actiongrporiginal"))->isExclusive());

    CqvMainFloater* floater = ui->getMainFloater();
    floater->resize(1100, 760);
    floater->show();
    // Showing a window only queues part of its work, so the pending events are handled before the
    // floater is grabbed.
    QApplication::processEvents();
    // Saving an image does not create missing folders, so the folder is made first.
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
    // Signal is joined to signal, so a cancel of the entry comes out as a cancel of the prescan.
    // This is the link that slotSetProcess has to cut when the process takes over.
    QObject::connect(entry, &CqvGlobalFrameListEntry::signalCancel, &area, &CqvPreviewArea::signalCancelPrescan);
    // The spy sits on the area and not on the entry, because the entry's own signal is still
    // emitted after the takeover; what must stop is its way on to the prescan.
    QSignalSpy prescanCancelled(&area, &CqvPreviewArea::signalCancelPrescan);
    QList<QObject*> relayed;
    QObject::connect(ui, &CqvPreviewUI::signalSetProcess, [&relayed](QObject* p, QObject*) { relayed << p; });

    CqvProcess process(SqvProcessParameters(), frame, nullptr);
    ui->slotSetProcess(&process, frame);
    // Comparing the whole list checks the pointer and also that it was relayed exactly once.
    EXPECT_EQ(relayed, QList<QObject*> {&process});
    emit entry->signalCancel();
    // With the old connection still in place the count would be 1.
    EXPECT_EQ(prescanCancelled.count(), 0);
    ui->slotUnsetProcess(&process, frame);

    // Without an entry the process is relayed all the same.
    CqvProcess loose(SqvProcessParameters(), nullptr, nullptr);
    ui->slotSetProcess(&loose, nullptr);
    EXPECT_EQ(relayed, (QList<QObject*> {&process, &loose}));
}

TEST_F(PreviewWindow, frameFindingEntriesFollowTheOriginalAndTheRawMarkAndCopyingNeedsTwoFrames)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Area and scanner head are copied here because the cases overwrite both; they are put back
    // after the loop, before the copy action is tested.
    const CqvRectD before = area.getAreaInches();
    const CqvBitmapHead scannerHead = area.getScannerHelper().getScannerHead();
    const int framesBefore = int(area.getScanFrameCount());
    CqvScanFrame* frame = namedFrame(QStringLiteral("A"));
    area.addScanFrame(frame, true);
    ui->slotScanFrameChanged(frame);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // Inches per centimetre, as areas are held in inches: 21.6 x 29.7 cm becomes about 8.50 x
    // 11.69 inches, and the 3.6 x 24 cm strip about 1.42 x 9.45.
    const double cm = 1.0 / 2.54;
    // `shown` names the actions of `free` that must be visible in the case; those of `free` left
    // out of it must be hidden.
    struct Case { const char* name; int scanMode; bool raw; CqvRectD areaInches; QList<QAction*> shown; };
    const QList<QAction*> free = {a.actionFindFramesSlide, a.actionFindFramesFilmstrip, a.actionFindFramesSlide6x45,
        a.actionFindFramesSlide6x6, a.actionFindFramesSlide6x7};
    const Case cases[] = {
        {"reflective flatbed without the raw mark", 1, false, CqvRectD(0, 0, 21.6 * cm, 29.7 * cm), {}},
        {"reflective flatbed with a raw preview", 1, true, CqvRectD(0, 0, 21.6 * cm, 29.7 * cm), free},
        {"transparency on a filmstrip area", 2, false, CqvRectD(0, 0, 3.6 * cm, 24 * cm),
            {a.actionFindFramesSlide, a.actionFindFramesFilmstrip}},
    };
    for (const Case& c : cases) {
        CqvBitmapHead head = scannerHead;
        head.parameterSet().setValue("IsHDR", c.raw);
        area.getScannerHelper().setup(head);
        area.setAreaInches(c.areaInches);
        // Options and window are both told the mode, and setOriginal comes last, after head and
        // area are in place, since visibility is read straight after it.
        options.setScanMode(c.scanMode);
        ui->setOriginal(c.scanMode);
        // QAction::isVisible tells the action's own flag, so the window need not be on screen for
        // this check.
        for (QAction* action : free)
            EXPECT_EQ(action->isVisible(), c.shown.contains(action)) << c.name << " " << action->objectName().toStdString();
        // No scanner has holder coordinates yet.
        for (QAction* holder : {a.actionFindFramesSlideHolder, a.actionFindFramesFilmstripHolder,
                 a.actionFindFramesDia4x5iHolder, a.actionFindFramesSlide6cmHolder})
            EXPECT_FALSE(holder->isVisible()) << c.name;
    }
    area.getScannerHelper().setup(scannerHead);
    area.setAreaInches(before);
    options.setScanMode(1);

    // Copying to all frames needs a second frame in the preview.
    ui->syncMenus({1, 2});
    // The expected value is worked out from the frames that were there at the start. With none
    // before, one frame is present and the action is disabled; with one before, there are two and
    // it is enabled.
    EXPECT_EQ(a.actionCopyToAllFrames->isEnabled(), framesBefore + 1 > 1);
    // With B there are at least two frames whatever the start was, so the action must now be
    // enabled.
    area.addScanFrame(namedFrame(QStringLiteral("B")), true);
    ui->syncMenus({1, 2});
    EXPECT_TRUE(a.actionCopyToAllFrames->isEnabled());
    // Every wiring row found its receiver among the manager's slots.
    EXPECT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join(QLatin1Char('\n')).toStdString();
}
