#include "../Window/qvHistoryTestSupport.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Control/qvFilterBase.h"
#include "Filters/qvFilterInterfaceQLR.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskList.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Scan/qvScanFrameUndo.h"
#include "Masks/qvMaskPolygon.h"
#include "Scan/qvHistoryFilterNames.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

namespace {
class HistoryView : public CqvHistoryFixture
{
protected:
    // Gradation, USM and Descreening, one entry each, each moving its value from 0 to 1.
    void threeEntries()
    {
        edit(kHistoryGradation, QStringLiteral("qvGradation"), 0, 1);
        edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
        edit(kHistoryDescreening, QStringLiteral("qvDescreening"), 0, 1);
    }
    std::vector<int> values() const
    {
        return {value(QStringLiteral("qvGradation")), value(QStringLiteral("qvUSM")),
            value(QStringLiteral("qvDescreening"))};
    }
};

using Values = std::vector<int>;
} // namespace

// A middle entry's checkbox takes its changes out under the later ones and puts them back.
TEST_F(HistoryView, aMiddleCheckboxSwitchesItsEntryOffAndOn)
{
    showHistory();
    threeEntries();
    click(checkbox(2));
    EXPECT_TRUE(model()->item(2)->isSwitchedOff());
    EXPECT_EQ(values(), Values({1, 0, 1}));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 0);
    EXPECT_EQ(view()->currentRow(), 3);
    EXPECT_EQ(stack()->index(), 3);
    click(checkbox(2));
    EXPECT_FALSE(model()->item(2)->isSwitchedOff());
    EXPECT_EQ(values(), Values({1, 1, 1}));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
}

// Commands of the current entry undone through the menu are redone first when the next entry
// is chosen, and not undone twice when an earlier one is.
TEST_F(HistoryView, choosingAnEntryAfterMenuUndosWalksFromWhereTheStackStands)
{
    showHistory();
    for (int i = 0; i < 3; ++i) edit(kHistoryGradation, QStringLiteral("qvGradation"), i, i + 1);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    click(cellCentre(1));
    ASSERT_EQ(stack()->index(), 3);
    stack()->undo();
    stack()->undo();
    settle();
    ASSERT_EQ(value(QStringLiteral("qvGradation")), 1);
    EXPECT_EQ(view()->currentRow(), 1) << "the entry is not undone completely";
    click(cellCentre(2));
    EXPECT_EQ(value(QStringLiteral("qvGradation")), 3);
    EXPECT_EQ(value(QStringLiteral("qvUSM")), 1);
    EXPECT_EQ(stack()->index(), 4);

    click(cellCentre(1));
    stack()->undo();
    settle();
    click(cellCentre(0));
    EXPECT_EQ(value(QStringLiteral("qvGradation")), 0);
    EXPECT_EQ(stack()->index(), 0);
}

// Switching off the current entry makes the nearest entry to its left that is on current.
TEST_F(HistoryView, theCurrentEntrysCheckboxMovesTheSelectionLeft)
{
    showHistory();
    threeEntries();
    click(checkbox(2));
    click(checkbox(3));
    EXPECT_EQ(view()->currentRow(), 1);
    EXPECT_EQ(values(), Values({1, 0, 0}));
    EXPECT_EQ(stack()->index(), 1);
}

// Row 0 is the frame before every change; the last row brings back all that is switched on, and
// clicking a switched-off entry switches it on.
TEST_F(HistoryView, rowZeroUndoesAllAndTheLastRowRedoesTheEntriesThatAreOn)
{
    showHistory();
    threeEntries();
    click(checkbox(2));
    click(cellCentre(0));
    EXPECT_EQ(view()->currentRow(), 0);
    EXPECT_EQ(values(), Values({0, 0, 0}));
    EXPECT_EQ(stack()->index(), 0);
    for (int name : {kHistoryGradation, kHistoryUSM, kHistoryDescreening})
        EXPECT_EQ(frame->undo().getHistoryCommandCount(name), 0) << name;
    click(cellCentre(3));
    EXPECT_EQ(values(), Values({1, 0, 1}));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 0);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryDescreening), 1);
    click(cellCentre(2));
    EXPECT_FALSE(model()->item(2)->isSwitchedOff());
    EXPECT_EQ(values(), Values({1, 1, 0}));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
}

// Switching the gradation panel off takes out every gradation entry and leaves the other
// filters and the frame's dimensions as they are; the dimension step still undoes afterwards.
TEST_F(HistoryView, switchingAPanelOffSuppressesItsEntriesButNotTheDimensions)
{
    showHistory();
    CqvDockWidget* gradation = panel(QStringLiteral("qvGradation"), 0, true);
    const CqvRotatedRectD before = frame->getAreaInches();
    const CqvRotatedRectD moved(0.25, 0.2, 0.55, 0.6, 0.0);
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 0, 1);
    frame->beginGeometryChange();
    frame->setAreaInches(moved);
    frame->endGeometryChange();
    settle();
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 1, 2);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 2, 3);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 1, 2);
    ASSERT_EQ(model()->rowCount(), 7);

    // The dock's on/off button, as the user clicks it.
    QAction* onOff = nullptr;
    for (QAction* action : gradation->findChildren<QAction*>())
        if (action->toolTip() == QLatin1String("Deactivate this tool")) onOff = action;
    ASSERT_NE(onOff, nullptr);
    onOff->trigger();
    settle();
    EXPECT_FALSE(gradation->isActive());
    EXPECT_TRUE(gradation->isAutoActivateSuppressed());
    for (int row : {1, 3, 5}) EXPECT_TRUE(model()->item(row)->isSwitchedOff()) << row;
    for (int row : {2, 4, 6}) EXPECT_FALSE(model()->item(row)->isSwitchedOff()) << row;
    EXPECT_EQ(value(QStringLiteral("qvGradation")), 0);
    EXPECT_EQ(value(QStringLiteral("qvUSM")), 2);
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryGradation), 0);
    EXPECT_TRUE(frame->getAreaInches().isEqual(moved, 1e-9));
    EXPECT_EQ(view()->currentRow(), 6);

    // Back through the menu to before the dimension step.
    while (stack()->index() > 1) {
        stack()->undo();
        settle();
    }
    EXPECT_TRUE(frame->getAreaInches().isEqual(before, 1e-9));
}

// The pipette's and the automatic's entries go with the histogram panel, the automatic's also
// with the gradation panel; both panels are then held.
TEST_F(HistoryView, switchingTheHistogramOffTakesThePipetteAndTheAutomaticWithIt)
{
    showHistory();
    CqvDockWidget* histogram = panel(QStringLiteral("qvGradation"), 1, true);
    CqvDockWidget* gradation = panel(QStringLiteral("qvGradation"), 0, true);
    edit(kHistoryPipette, QStringLiteral("qvGradation"), 0, 1);
    edit(kHistoryAutomatic, QStringLiteral("qvTonaquist"), 0, 1);
    edit(kHistoryUSM, QStringLiteral("qvUSM"), 0, 1);
    area.history().historySwitchOffLinkedFilterNames(kHistoryHistogram);
    EXPECT_TRUE(model()->item(1)->isSwitchedOff());
    EXPECT_TRUE(model()->item(2)->isSwitchedOff());
    EXPECT_FALSE(model()->item(3)->isSwitchedOff());
    EXPECT_EQ(value(QStringLiteral("qvGradation")), 0);
    EXPECT_EQ(value(QStringLiteral("qvTonaquist")), 0);
    EXPECT_EQ(value(QStringLiteral("qvUSM")), 1);
    EXPECT_TRUE(histogram->isAutoActivateSuppressed());
    EXPECT_TRUE(gradation->isAutoActivateSuppressed());
    area.history().historySwitchOnLinkedFilterNames(kHistoryHistogram);
    EXPECT_FALSE(model()->item(1)->isSwitchedOff());
    EXPECT_FALSE(model()->item(2)->isSwitchedOff());
    EXPECT_EQ(value(QStringLiteral("qvGradation")), 1);
    EXPECT_EQ(value(QStringLiteral("qvTonaquist")), 1);
}

// Twenty rows at eight per page: the newest row pulls the strip to the last page, whose four
// cells hold rows 16 to 19; there is no page after it.
TEST_F(HistoryView, pagingShowsEightRowsPerPage)
{
    showHistory();
    ASSERT_EQ(view()->itemsPerPage(), 8);
    for (int i = 0; i < 19; ++i)
        edit(i % 2 ? kHistoryUSM : kHistoryGradation, QStringLiteral("qvGradation"), i, i + 1);
    waitForPaging();
    ASSERT_EQ(model()->rowCount(), 20);
    EXPECT_EQ(view()->pageIndex(), 2);
    EXPECT_EQ(view()->indexAt(QPoint(10, 50)).row(), 16);
    EXPECT_EQ(view()->indexAt(QPoint(3 * 150 + 10, 50)).row(), 19);
    EXPECT_FALSE(view()->indexAt(QPoint(4 * 150 + 10, 50)).isValid());
    QToolButton* forward = history.getForwardButton();
    QToolButton* backward = history.getBackwardButton();
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(forward->iconSize(), QSize(15, 59));
    EXPECT_TRUE(backward->isEnabled());
    QTest::mouseClick(backward, Qt::LeftButton);
    waitForPaging();
    EXPECT_EQ(view()->pageIndex(), 1);
    EXPECT_EQ(view()->indexAt(QPoint(10, 50)).row(), 8);
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_EQ(forward->iconSize(), QSize(31, 118));
    // One page per notch of the wheel.
    QWheelEvent wheel(QPointF(100, 50), view()->viewport()->mapToGlobal(QPoint(100, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &wheel);
    waitForPaging();
    EXPECT_EQ(view()->pageIndex(), 0);
}

// The strip slides open to 118 pixels and closed to none, telling the window each time.
TEST_F(HistoryView, theWidgetOpensTo118AndClosesTo0)
{
    QWidget parent;
    auto* strip = new CqvHistoryWidget(&parent);
    strip->hide();
    strip->setFixedHeight(0);
    parent.resize(600, 300);
    parent.show();
    QSignalSpy changed(strip, &CqvHistoryWidget::signalVisibilityChanged);
    strip->showAnimated(true);
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(strip->height(), 118);
    EXPECT_TRUE(strip->isVisible());
    strip->showAnimated(false);
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(strip->height(), 0);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(changed.count(), 2);
}

// A walk keeps the frame's 100 % bitmap while it replays the commands and drops it once at
// its end, when it no longer fits the frame's scaled resolution.
TEST_F(HistoryView, aWalkKeepsTheHundredPercentBitmapUntilItHasEnded)
{
    showHistory();
    for (int i = 0; i < 30; ++i) edit(i < 15 ? kHistoryGradation : kHistoryUSM, QStringLiteral("qvUSM"), i, i + 1);
    click(cellCentre(0));
    CqvBitmapBase* bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::G8>(8, 8, EqvColorMode_Gray).release();
    bitmap->setResolution(qMakePair(1234.0, 1234.0));
    frame->setBitmap100(bitmap, CqvRect(0, 0, 8, 8));
    ASSERT_FALSE(frame->isBitmap100AtScaledResolution());
    int sends = 0, withBitmap = 0;
    QObject::connect(frame, &CqvScanFrame::signalParamsToFilter, frame, [&](QString, CqvParameterSet set) {
        if (!set.contains(kValueKey)) return;
        ++sends;
        withBitmap += frame->hasBitmap100() ? 1 : 0;
    });
    click(cellCentre(2));
    EXPECT_EQ(sends, 30);
    EXPECT_EQ(withBitmap, 30);
    EXPECT_FALSE(frame->hasBitmap100());
    EXPECT_EQ(value(QStringLiteral("qvUSM")), 30);
}

// For a person to look at: "Original" and three entries, the middle one switched off (its
// picture at half opacity, its box empty).
TEST_F(HistoryView, rendersTheStripWithASwitchedOffEntry)
{
    showHistory();
    const QColor colours[] = {QColor(200, 120, 60), QColor(60, 140, 200), QColor(90, 180, 90), QColor(210, 200, 80)};
    QImage original(110, 73, QImage::Format_ARGB32_Premultiplied);
    original.fill(colours[0]);
    model()->setOriginalThumbnail(original);
    const int names[] = {kHistoryGradation, kHistoryUSM, kHistoryDescreening};
    const char* icons[] = {":/QV8_items/Buttons/Gradation.svg", ":/QV8_items/Buttons/usm.svg",
        ":/QV8_items/Buttons/descreening.svg"};
    for (int i = 0; i < 3; ++i) {
        CqvUndoCommand_FilterParam* command =
            edit(names[i], QStringLiteral("qvUSM"), i, i + 1, QIcon(QLatin1String(icons[i])));
        QImage picture(i == 1 ? 54 : 110, i == 1 ? 82 : 73, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colours[i + 1]);
        command->setThumbnail(picture);
        model()->updateLastItemThumbnail(command);
    }
    click(checkbox(2));
    ASSERT_TRUE(model()->item(2)->isSwitchedOff());
    history.resize(4 * 150 + 2 * 31 + 2, 118);
    settle();
    const QImage shot = history.grab().toImage();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(QV_SCREENS_DIR "/history-widget.png")));
    // The switched-off entry's picture shows at half strength over the grey cell.
    const QPoint inside = view()->viewport()->mapTo(&history, QPoint(2 * 150 + 75, 51));
    const QColor seen = shot.pixelColor(inside);
    EXPECT_NEAR(seen.blue(), (colours[2].blue() + 125) / 2, 12);
}

// Choosing a dust-and-scratch entry while that panel is open makes its marker mask the
// preview's current mask again; another entry leaves the preview's mask as it is.
TEST_F(HistoryView, aDustAndScratchEntryGivesThePreviewThePanelsMaskAgain)
{
    const QString qlr = QStringLiteral("qvQLR_1");
    CqvFilterBase* filter = frame->getFilter(qlr);
    ASSERT_NE(filter, nullptr);
    auto* qlrPanel = qobject_cast<CqvFilterInterfaceQLR*>(filter->getInterface());
    ASSERT_NE(qlrPanel, nullptr);
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.insertMask(QStringLiteral("Dust"), new CqvMaskPolygon());
    masks.insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
    qlrPanel->slotSetMaskID(QStringLiteral("Dust"));
    panel(qlr, 0, true);
    edit(kHistoryQLRx, qlr, 0, 1);
    edit(kHistoryGradation, QStringLiteral("qvGradation"), 0, 1);
    showHistory();

    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    click(cellCentre(2));
    EXPECT_EQ(area.filterActions().getCurrentMaskName(), QStringLiteral("Sky"));
    click(cellCentre(1));
    EXPECT_EQ(area.filterActions().getCurrentMaskName(), QStringLiteral("Dust"));
    masks.removeMask(QStringLiteral("Dust"));
    masks.removeMask(QStringLiteral("Sky"));
}

// The frame's first picture after its output came is the "Original" entry's picture.
TEST_F(HistoryView, theFramesFirstPictureBecomesTheOriginalEntry)
{
    frame->slotReallocateOutBitmap();
    ASSERT_EQ(frame->updateQueue().getOutBitmapSize(), CqvSizeT<int>(kImage, kImage)) << "the out bitmap has the preview's size";
    ASSERT_GE(model()->rowCount(), 1);
    ASSERT_TRUE(model()->item(0)->thumbnail().isNull());
    // An empty region asks for the thumbnails only.
    frame->slotRequestUpdateOutBitmap(QRegion());
    const QImage original = model()->item(0)->thumbnail();
    ASSERT_FALSE(original.isNull());
    EXPECT_EQ(original, frame->getThumbnail());
    // A frame of another preview hands its picture nowhere.
    CqvScanFrame loose;
    loose.previewArea().passImageToPreviewArea(QImage(4, 4, QImage::Format_ARGB32));
    EXPECT_EQ(model()->item(0)->thumbnail(), original);
}

// The brushes of the defect filters follow the activation button of the filter's open dock.
TEST_F(HistoryView, thePipetteActionIsTheOpenDocksActivationAndSaysWhetherItIsOn)
{
    const QString qlr = NqvControlId::makeControlId(QLatin1String(NqvControlId::qvQLR_), 1);
    bool on = true;
    EXPECT_EQ(frame->getPipetteAction(qlr, &on), nullptr) << "no dock is open";
    EXPECT_FALSE(on);
    CqvDockWidget* dock = panel(qlr, 0, true);
    QAction* action = frame->getPipetteAction(qlr, &on);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action, dock->getActivateAction());
    EXPECT_TRUE(on);
    dock->setActive(false);
    EXPECT_EQ(frame->getPipetteAction(qlr, &on), action);
    EXPECT_FALSE(on);
    EXPECT_EQ(frame->getPipetteAction(qlr, nullptr), action) << "the state is optional";
}
