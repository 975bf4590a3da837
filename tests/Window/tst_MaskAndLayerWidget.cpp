// The mask and layer panel of the two defect filters: layers with their masks and check
// boxes, the tool buttons that start and edit masks, and the layer parameters it writes into
// the filter instances of a frame that holds both filters' instances.
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvToolButton.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "qvLayerTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

namespace {
// Bases of the control IDs: id() joins one with a layer number, and layer n of a panel works on
// the filter instance with that ID.
const QString kQlr = QStringLiteral("qvQLR_");
const QString kIqlr = QStringLiteral("qvIQLRFilter1_");

CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// Builds a mask of three points, with the flag set for the first point only. Nothing here deletes
// it; callers pass the pointer on to the mask list.
CqvMaskBase* polygon()
{
    auto* mask = new CqvMaskPolygon;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.4, 0.1), false);
    mask->addPoint(QPointF(0.2, 0.3), false);
    mask->setMaskAvailability(1);
    return mask;
}

CqvMaskBase* path()
{
    auto* mask = new CqvMaskPath;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.4, 0.2), false);
    mask->addPoint(QPointF(0.2, 0.4), false);
    mask->close();
    return mask;
}

// Reads the action codes in the button's own order, so comparisons check order as well as content.
// An action without a number as its data shows up as 0.
QList<int> codes(const QWidget* button)
{
    QList<int> list;
    for (const QAction* a : button->actions()) list << a->data().toInt();
    return list;
}

// Joins text and check state for compact comparison: a checked row Mask_1 gives "Mask_1+".
// Anything but fully checked gives "-".
QStringList rows(const CqvCheckBoxListWidget* list)
{
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts << list->item(r)->text() + (list->item(r)->checkState() == Qt::Checked ? "+" : "-");
    return texts;
}

// Gives each test an empty mask list and a frame with instances of both filters. The mask list is
// a singleton, so it is cleared before and after a test; otherwise masks would leak into the next
// one, where loading depends on which IDs exist.
class MaskAndLayerWidget : public CqvLayerFrameFixture
{
protected:
    CqvScanFrame* frame = nullptr;

    void SetUp() override
    {
        CqvLayerFrameFixture::SetUp();
        masks().clear();
        frame = frameWith({kQlr, kIqlr}, 4);
    }
    void TearDown() override { masks().clear(); }

    static QString id(const QString& base, int n) { return NqvControlId::makeControlId(base, n); }
    // The preview's answer to a finished mask: the mask ID under the filter's key.
    static CqvParameterSet finished(const char* key, const QString& maskId)
    {
        CqvParameterSet set;
        set.setValue(key, maskId);
        return set;
    }
    // Writes the mask ID straight into the filter instance, past any panel, so that a panel built
    // afterwards has something to load.
    void storeMaskOfLayer(const QString& base, int n, const char* key, const QString& maskId)
    {
        frame->sendParamsToFilter(CqvQString(id(base, n)), finished(key, maskId));
    }
    bool usesMask(const QString& controlId, const char* key) const
    {
        // Starts as true, so the result is true whenever the lookup leaves the variable untouched.
        // A false result therefore proves that the value was really written.
        bool used = true;
        frame->getFilterParameter(controlId, -1).getValue(key, used);
        return used;
    }
    // A panel of one layer with a polygon mask drawn, as the preview finishes it.
    void drawFirstMask(CqvMaskAndLayerWidget& panel, const QString& maskId, CqvMaskBase* mask)
    {
        // The mask must be in the list before the answer comes, because the answer carries nothing
        // but its ID. Triggering the button makes the panel wait, and the answer under the
        // matching control ID ends the wait. The key used here belongs to the kQlr filter, so the
        // helper suits panels of that base.
        masks().insertMask(maskId, mask);
        panel.polygonButton()->defaultAction()->trigger();
        panel.slotParamsToFilter(id(panel.controlIdBase(), panel.currentLayer()), finished("Descratch_MaskID", maskId));
    }
};
} // namespace

TEST_F(MaskAndLayerWidget, theFirstMaskOfOneLayerUsesLayerOneAndTheButtonOfItsKindAddsTheEdits)
{
    // The third argument limits the number of layers. With 1 the label is singular; a panel of 4
    // shows "Masks".
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 1, frame);
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("maskTBNs_LBL"))->text(), QStringLiteral("Mask"));
    EXPECT_EQ(codes(panel.polygonButton()), QList<int>({25}));
    EXPECT_EQ(codes(panel.pathButton()), QList<int>({26}));
    QSignalSpy actions(&panel, &CqvMaskAndLayerWidget::signalRegisterFilterAction);

    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    QTest::mouseClick(panel.polygonButton(), Qt::LeftButton);
    ASSERT_EQ(actions.count(), 1);
    // The signal carries the control ID of the layer first and the action code second.
    EXPECT_EQ(actions[0][0].toString(), id(kQlr, 1));
    EXPECT_EQ(actions[0][1].toInt(), 25);
    EXPECT_EQ(panel.list()->count(), 0) << "no placeholder row for layer 1";
    EXPECT_EQ(panel.pendingControlId(), id(kQlr, 1));
    // While a mask is being drawn the panel is locked, so that no other row, deletion or drawing
    // can change the layer the answer is meant for.
    for (QWidget* w : {static_cast<QWidget*>(panel.list()), static_cast<QWidget*>(panel.deleteButton()),
             static_cast<QWidget*>(panel.polygonButton()), static_cast<QWidget*>(panel.pathButton())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The answer must name the pending control ID. It fills the row, clears the pending ID and
    // unlocks the controls.
    panel.slotParamsToFilter(id(kQlr, 1), finished("Descratch_MaskID", QStringLiteral("Mask_1")));
    EXPECT_EQ(rows(panel.list()), QStringList({"Mask_1+"}));
    EXPECT_TRUE(panel.pendingControlId().isEmpty());
    // A press still draws a new mask; the edits of the mask's kind are in the button's menu.
    EXPECT_EQ(codes(panel.polygonButton()), QList<int>({25, 28, 29, 30, 31, 32}));
    EXPECT_EQ(panel.polygonButton()->defaultAction()->data().toInt(), 25);
    EXPECT_TRUE(panel.polygonButton()->isEnabled());
    // The current layer's mask is a polygon, so the path button gets no edits and can only start a
    // new mask.
    EXPECT_EQ(codes(panel.pathButton()), QList<int>({26}));
    EXPECT_TRUE(panel.pathButton()->isEnabled());
    EXPECT_TRUE(panel.list()->isEnabled());

    // No second layer on a one-layer panel.
    CqvLogCapture log;
    // At the limit the call logs and returns without adding a row.
    panel.slotNewLayer(QStringLiteral("more"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvMaskAndLayerWidget::slotNewLayer() reached number of maximum layers.")));
    EXPECT_EQ(panel.list()->count(), 1);
}

// On a panel of one layer a second new mask takes the layer's place: no layer is added, the
// controls wait for it, and when it comes the row shows it while the first stays in the mask
// list. A new mask given up leaves the layer with the mask it had.
TEST_F(MaskAndLayerWidget, aNewMaskOfOneLayerTakesTheLayersPlaceAndGivenUpLeavesItsMask)
{
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 1, frame);
    drawFirstMask(panel, QStringLiteral("m1"), polygon());
    ASSERT_EQ(rows(panel.list()), QStringList({"m1+"}));
    QSignalSpy actions(&panel, &CqvMaskAndLayerWidget::signalRegisterFilterAction);

    // Captures the log during the press, to show that a one-layer panel reuses its layer instead
    // of asking for a new one and being refused at the limit.
    CqvLogCapture log;
    QTest::mouseClick(panel.polygonButton(), Qt::LeftButton);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions[0][0].toString(), id(kQlr, 1));
    EXPECT_EQ(actions[0][1].toInt(), 25);
    EXPECT_FALSE(log.text().contains(QStringLiteral("maximum layers"))) << log.text().toStdString();
    EXPECT_EQ(panel.pendingControlId(), id(kQlr, 1));
    EXPECT_FALSE(panel.polygonButton()->isEnabled());
    // Here the mask arrives after the press, as it would in real drawing; the panel needs it only
    // when the answer comes.
    masks().insertMask(QStringLiteral("m2"), polygon());
    panel.slotParamsToFilter(id(kQlr, 1), finished("Descratch_MaskID", QStringLiteral("m2")));
    EXPECT_EQ(rows(panel.list()), QStringList({"m2+"}));
    EXPECT_TRUE(panel.pendingControlId().isEmpty());
    EXPECT_TRUE(panel.polygonButton()->isEnabled() && panel.list()->isEnabled());
    EXPECT_TRUE(masks().contains(QStringLiteral("m1")));

    // Given up: m2 stays the layer's mask, in the list and in the mask list.
    QTest::mouseClick(panel.polygonButton(), Qt::LeftButton);
    // Confirms that the panel is waiting; otherwise the cancel below would have nothing to undo
    // and the test would prove nothing.
    ASSERT_FALSE(panel.list()->isEnabled());
    // No layer was added for this drawing, so cancelling has none to delete; it just ends the
    // wait.
    panel.slotMaskCreationCancelled(id(kQlr, 1));
    EXPECT_EQ(rows(panel.list()), QStringList({"m2+"}));
    EXPECT_TRUE(masks().contains(QStringLiteral("m2")));
    EXPECT_TRUE(
        panel.polygonButton()->isEnabled() && panel.list()->isEnabled() && panel.deleteButton()->isEnabled());
}

TEST_F(MaskAndLayerWidget, theOnlyLayerStaysOnWhenUncheckedAndDeletingItEmptiesIt)
{
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 4, frame);
    // An inactive filter has its layers on the control's black list, so the checks below would say
    // nothing about the check box without this.
    panel.setFilterActive(true);
    drawFirstMask(panel, QStringLiteral("Mask_1"), polygon());
    ASSERT_EQ(rows(panel.list()), QStringList({"Mask_1+"}));
    CqvControl* control = frame->getControl();
    EXPECT_FALSE(control->isOnBlackList(id(kQlr, 1)));

    // The user clicks the row's check box.
    panel.show();
    // The row's rectangle and the mouse clicks are reliable only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QListWidgetItem* row = panel.list()->item(0);
    const QRect rect = panel.list()->visualItemRect(row);
    // Ten pixels from the left edge lands on the check box; the later click at the row's centre
    // lands on the text.
    const QPoint box(rect.left() + 10, rect.center().y());
    QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_EQ(row->checkState(), Qt::Unchecked);
    // Unchecking the only layer does not switch it off. It clears the use of the mask instead, so
    // the instance keeps running, now without a mask.
    EXPECT_TRUE(panel.isLayerActive(1)) << "the only layer stays on";
    EXPECT_FALSE(control->isOnBlackList(id(kQlr, 1)));
    EXPECT_FALSE(usesMask(id(kQlr, 1), "QLR_UseMaskID"));
    QString written;
    frame->getFilterParameter(id(kQlr, 1), -1).getString("QLR_UseMaskID", written);
    // The stored text is compared exactly, including the blank at its end.
    EXPECT_EQ(written, QStringLiteral("FALSE "));
    // A click on the row's text leaves the check box alone.
    QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.center().x(), rect.center().y()));
    EXPECT_EQ(row->checkState(), Qt::Unchecked);

    QSignalSpy actions(&panel, &CqvMaskAndLayerWidget::signalRegisterFilterAction);
    // Deletion works on the current row, so it is chosen explicitly.
    panel.list()->setCurrentRow(0);
    QTest::mouseClick(panel.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(panel.list()->count(), 0);
    EXPECT_FALSE(masks().contains(QStringLiteral("Mask_1")));
    // Deleting has to clear both places: the mask in the list and its ID in the filter instance.
    // An ID left behind would point at a mask that no longer exists. Layer 1 itself stays active,
    // as the filter needs one instance to run.
    EXPECT_TRUE(maskIdOf(frame, id(kQlr, 1), "Descratch_MaskID").isEmpty());
    EXPECT_TRUE(panel.isLayerActive(1));
    ASSERT_FALSE(actions.isEmpty());
    // The last action is checked rather than the number of them, because deleting may announce
    // more than one. It names no control and carries code 23.
    EXPECT_EQ(actions.last()[0].toString(), QString());
    EXPECT_EQ(actions.last()[1].toInt(), 23);
    EXPECT_EQ(codes(panel.polygonButton()), QList<int>({25})) << "a new mask can start again";
}

TEST_F(MaskAndLayerWidget, rowTextsFollowTheLayerNamesAndANamelessLayerKeepsItsRow)
{
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 4, frame);
    panel.addLayerToListWidget(QStringLiteral("Mask_1"), true);
    panel.slotNewLayer(QStringLiteral("Mask_2"), false);
    panel.slotNewLayer(QString(), false);
    ASSERT_EQ(panel.list()->count(), 3);
    // Overwrites all three texts, so that a row which gets its name back can be told from one that
    // is left alone.
    for (int row = 0; row < 3; ++row) panel.list()->item(row)->setText(QStringLiteral("stale %1").arg(row + 1));
    CqvLogCapture log;
    // Row 0 is skipped, row 1 gets Mask_2 from its layer, and row 2 has no name to take, so it
    // keeps "stale 3" and is logged as layer 3, counted from 1.
    panel.syncLayerNames();
    EXPECT_EQ(panel.list()->item(0)->text(), QStringLiteral("stale 1")) << "layer 1 is left as it is";
    EXPECT_EQ(panel.list()->item(1)->text(), QStringLiteral("Mask_2"));
    EXPECT_EQ(panel.list()->item(2)->text(), QStringLiteral("stale 3"));
    EXPECT_TRUE(log.text().contains("CqvMaskAndLayerWidget::syncLayerNames() found layer with empty mask: 3\n"))
        << log.text().toStdString();
}

TEST_F(MaskAndLayerWidget, aFurtherMaskGetsALayerOfItsOwnAndCancellingItDeletesThatLayer)
{
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 4, frame);
    drawFirstMask(panel, QStringLiteral("Mask_1"), polygon());
    // A value on layer 1 that can be recognised again if the new layer copies its settings.
    setValue(frame, id(kQlr, 1), 7);
    QSignalSpy layers(&panel, &CqvMaskAndLayerWidget::signalLayerChanged);
    QSignalSpy actions(&panel, &CqvMaskAndLayerWidget::signalRegisterFilterAction);

    // Layer 1 already has a mask and the limit is 4, so this press adds layer 2 at once and makes
    // it current, with a placeholder row until the mask is finished.
    panel.pathButton()->defaultAction()->trigger();
    ASSERT_EQ(panel.list()->count(), 2);
    EXPECT_EQ(panel.list()->item(1)->text(), QStringLiteral("...mask in progress 2"));
    EXPECT_EQ(panel.currentLayer(), 2);
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.last()[0].toString(), id(kQlr, 2));
    EXPECT_EQ(actions.last()[1].toInt(), 26);
    ASSERT_FALSE(layers.isEmpty());
    EXPECT_EQ(layers.last()[0].toInt(), 2);
    EXPECT_EQ(layers.last()[1].toString(), kQlr);
    EXPECT_EQ(valueOf(frame, id(kQlr, 2)), 7) << "the new layer starts from the current one's settings";
    EXPECT_TRUE(maskIdOf(frame, id(kQlr, 2), "Descratch_MaskID").isEmpty()) << "but not its mask";

    // The layer existed just for this mask, so it goes with it and layer 1 becomes current again.
    // A one-layer panel, by contrast, keeps its layer.
    panel.slotMaskCreationCancelled(id(kQlr, 2));
    EXPECT_EQ(rows(panel.list()), QStringList({"Mask_1+"}));
    EXPECT_EQ(panel.layerCount(), 1);
    EXPECT_EQ(panel.currentLayer(), 1);
    EXPECT_TRUE(panel.list()->isEnabled());

    // Finished this time: the placeholder row takes the mask's name and the layer is on.
    masks().insertMask(QStringLiteral("Sky"), path());
    panel.pathButton()->defaultAction()->trigger();
    panel.slotParamsToFilter(id(kQlr, 2), finished("Descratch_MaskID", QStringLiteral("Sky")));
    EXPECT_EQ(rows(panel.list()), QStringList({"Mask_1+", "Sky+"}));
    EXPECT_TRUE(panel.isLayerActive(2));
    // The edits follow the current layer's mask: layer 2 holds a path, so the path button has them
    // now and the polygon button has lost them, although layer 1 still holds a polygon.
    EXPECT_EQ(codes(panel.pathButton()), QList<int>({26, 28, 29, 30, 31, 32}));
    EXPECT_EQ(codes(panel.polygonButton()), QList<int>({25}));

    // The preview's edit answer starts the edit on the current layer.
    CqvParameterSet edit;
    // 31 is one of the edit codes in the button's menu. Sent under this key it is passed on as an
    // action, and the panel locks as it does for a new mask.
    edit.setValue("Descratch_MaskOp", 31);
    // Cleared so that the count of one covers the edit alone.
    actions.clear();
    panel.slotParamsToFilter(id(kQlr, 2), edit);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions[0][1].toInt(), 31);
    EXPECT_FALSE(panel.list()->isEnabled());
    // Another filter's answer is not for this panel.
    panel.slotParamsToFilter(id(kIqlr, 2), finished("iQLR_MaskID", QStringLiteral("Sky")));
    EXPECT_FALSE(panel.list()->isEnabled());
}

TEST_F(MaskAndLayerWidget, layerActionsLeaveTheFramesHistoryAsItWas)
{
    // A panel's new, chosen or deleted layer cannot be undone (its mask would not come back),
    // so the history strip must not offer it as a step.
    ASSERT_TRUE(frame->isFrontFrame());
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 4, frame);
    drawFirstMask(panel, QStringLiteral("Mask_1"), polygon());
    setValue(frame, id(kQlr, 1), 5);
    // The first mask and the value may have left steps behind. With the stack emptied, a count of
    // 0 at the end speaks for the layer actions alone.
    frame->getUndoStack()->clear();

    masks().insertMask(QStringLiteral("Sky"), path());
    panel.slotNewLayer(QStringLiteral("Sky"), true);
    ASSERT_EQ(panel.layerCount(), 2);
    // Goes to layer 1 and back to layer 2, so that choosing a layer is covered and the deletion
    // then hits Sky.
    panel.list()->setCurrentRow(0);
    ASSERT_EQ(panel.currentLayer(), 1);
    panel.list()->setCurrentRow(1);
    QTest::mouseClick(panel.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(panel.layerCount(), 1);
    EXPECT_EQ(frame->getUndoStack()->count(), 0);
    EXPECT_EQ(valueOf(frame, id(kQlr, 1)), 5) << "the remaining layer keeps its settings";
}

TEST_F(MaskAndLayerWidget, loadingShowsTheLayersWhoseMasksExistInOrder)
{
    masks().insertMask(QStringLiteral("A"), polygon());
    masks().insertMask(QStringLiteral("C"), path());
    storeMaskOfLayer(kIqlr, 1, "iQLR_MaskID", QStringLiteral("A"));
    // This ID has no mask in the list, which leaves a gap between two valid layers.
    storeMaskOfLayer(kIqlr, 2, "iQLR_MaskID", QStringLiteral("gone"));
    storeMaskOfLayer(kIqlr, 3, "iQLR_MaskID", QStringLiteral("C"));
    CqvParameterSet off;
    off.setValue("IQLR_UseMaskID", false);
    frame->sendParamsToFilter(CqvQString(id(kIqlr, 3)), off);
    // Marks instance 3, so that its settings can be recognised after they move.
    setValue(frame, id(kIqlr, 3), 33);

    // The constructor loads from the frame, so the instances had to be filled first. Instances 1,
    // 2 and 3 hold A, gone and C; the panel drops the middle one and closes the gap. C becomes
    // layer 2, unchecked because its mask use is off, and its value 33 moves to instance 2.
    CqvMaskAndLayerWidget panel(kIqlr, QStringLiteral("iQLR"), 4, frame);
    EXPECT_EQ(rows(panel.list()), QStringList({"A+", "C-"}));
    EXPECT_EQ(panel.layerName(2), QStringLiteral("C"));
    EXPECT_EQ(valueOf(frame, id(kIqlr, 2)), 33) << "the shown layer 2 holds the settings of C's instance";
    EXPECT_EQ(panel.list()->currentRow(), 0);
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("maskTBNs_LBL"))->text(), QStringLiteral("Masks"));
}

TEST_F(MaskAndLayerWidget, theInfraredToolWarnsOfAMissingFullInfraredScanAndRunsAllTheSame)
{
    // The warning depends on this bitmap being absent, so the test stops here if the frame has
    // one.
    ASSERT_FALSE(frame->bitmaps().hasBitmapIR());
    CqvMaskAndLayerWidget infrared(kIqlr, QStringLiteral("iQLR"), 4, frame);
    CqvMaskAndLayerWidget dust(kQlr, QStringLiteral("QLRx"), 4, frame);
    QSignalSpy missing(&infrared, &CqvMaskAndLayerWidget::signalIR100Missing);
    QSignalSpy dustMissing(&dust, &CqvMaskAndLayerWidget::signalIR100Missing);
    infrared.setFilterActive(true);
    dust.setFilterActive(true);
    // The number of warnings is left open; at least one is required, and the kQlr panel must give
    // none.
    EXPECT_GE(missing.count(), 1);
    EXPECT_EQ(dustMissing.count(), 0);
    EXPECT_FALSE(frame->getControl()->isOnBlackList(id(kIqlr, 1)));
    EXPECT_FALSE(frame->getControl()->isOnBlackList(id(kQlr, 1)));
    EXPECT_TRUE(frame->getControl()->isOnBlackList(id(kQlr, 2))) << "only layer 1 runs without masks";
    // Switching a filter off puts even layer 1 on the black list, the layer that runs without
    // masks while the filter is active.
    infrared.setFilterActive(false);
    dust.setFilterActive(false);
    EXPECT_TRUE(frame->getControl()->isOnBlackList(id(kIqlr, 1)));
    EXPECT_TRUE(frame->getControl()->isOnBlackList(id(kQlr, 1)));
}

TEST_F(MaskAndLayerWidget, aPanelWithoutLayersOffersNothing)
{
    CqvMaskAndLayerWidget panel(kQlr, QStringLiteral("QLRx"), 0, frame);
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("maskTBNs_LBL"))->text(), QStringLiteral("Mask"));
    EXPECT_FALSE(panel.polygonButton()->isEnabled());
    EXPECT_FALSE(panel.pathButton()->isEnabled());
    // With a limit of 0 both a new layer and a finished mask must be ignored; neither may create a
    // row.
    panel.slotNewLayer(QStringLiteral("x"));
    panel.slotParamsToFilter(id(kQlr, 1), finished("Descratch_MaskID", QStringLiteral("x")));
    EXPECT_EQ(panel.list()->count(), 0);
    // Without a frame the panel keeps its own state.
    CqvMaskAndLayerWidget alone(kQlr, QStringLiteral("QLRx"), 2, nullptr);
    // With no filter instance to ask, a layer counts as using its mask, and rows can still be
    // added.
    EXPECT_TRUE(alone.isLayerMaskUsed(1));
    alone.slotNewLayer(QStringLiteral("x"));
    EXPECT_EQ(alone.list()->count(), 1);
}

// Two layers, the second unchecked, and the polygon button of the polygon layer with its menu.
TEST_F(MaskAndLayerWidget, rendersTwoLayersWithThePolygonButtonsEdits)
{
    QWidget frameWidget;
    frameWidget.setStyleSheet(QStringLiteral("QWidget { background: #ececec; } QListWidget { background: white; }"));
    // Made on the heap because the outer widget is its parent and deletes it.
    auto* panel = new CqvMaskAndLayerWidget(kQlr, QStringLiteral("QLRx"), 4, frame, &frameWidget);
    drawFirstMask(*panel, QStringLiteral("Dust_sky"), polygon());
    masks().insertMask(QStringLiteral("Scratches"), path());
    panel->pathButton()->defaultAction()->trigger();
    panel->slotParamsToFilter(id(kQlr, 2), finished("Descratch_MaskID", QStringLiteral("Scratches")));
    panel->list()->item(1)->setCheckState(Qt::Unchecked);
    // Room for exactly two rows and a few pixels more, so the list fits the low panel in the
    // picture.
    panel->list()->setMaximumHeight(2 * CqvCheckBoxListWidget::kRowHeight + 4);
    // Finishing the second mask made the path layer current; going back to row 0 gives the polygon
    // button its edit actions for the menu.
    panel->list()->setCurrentRow(0);
    ASSERT_EQ(rows(panel->list()), QStringList({"Dust_sky+", "Scratches-"}));
    ASSERT_EQ(codes(panel->polygonButton()), QList<int>({25, 28, 29, 30, 31, 32}));
    panel->move(6, 6);
    panel->resize(370, 80);
    frameWidget.resize(382, 92);
    frameWidget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frameWidget));
    QMenu menu;
    menu.addActions(panel->polygonButton()->actions());
    // Index 1 is the first edit, code 28, after the drawing action at index 0; it is shown
    // highlighted.
    menu.setActiveAction(panel->polygonButton()->actions().value(1));
    menu.popup(panel->polygonButton()->mapToGlobal(QPoint(0, panel->polygonButton()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QPixmap row = frameWidget.grab();
    const QPixmap popup = menu.grab();
    // The same point at which the menu was opened, but relative to the outer widget, so that the
    // two separate grabs line up in the picture.
    const QPoint at = panel->polygonButton()->mapTo(&frameWidget, QPoint(0, panel->polygonButton()->height()));
    // Large enough for both grabs. With a row of 382 by 92 and a 150 by 160 menu at (200, 40), the
    // width is max(382, 350) = 382 and the height max(92, 200) = 200.
    QPixmap picture(std::max(row.width(), at.x() + popup.width()), std::max(row.height(), at.y() + popup.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, row);
    painter.drawPixmap(at, popup);
    // Painting has to end before the pixmap is saved.
    painter.end();
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/masks-1");
    // Saving does not create folders, so this one is made first.
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/mask-and-layer.png")));
    menu.close();
}
