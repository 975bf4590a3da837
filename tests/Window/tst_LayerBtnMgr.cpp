// The layer buttons of a layered filter: positions moved, inserted and deleted with their
// filter instances' parameters, the buttons' states, the instances switched with the tool, and
// every action one undo step that the frame reverts and replays through the dock's buttons.
#include "Window/qvDockWidget.h"
#include "Window/qvLayerBtnMgr_SingleFilter.h"
#include "qvLayerTestSupport.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
// The base that the four instances share. The frame, the stored flags and the managers are all
// given this name, while a single layer is addressed through id(n).
const QString kBase = QStringLiteral("qvScc_");

// Layer positions count from 1, so id(1) is the first instance. The flag vectors count from 0, and
// position n is found there at n - 1.
QString id(int n)
{
    return NqvControlId::makeControlId(kBase, n);
}

// What a person sees of the layers: the values of the four instances, the used positions and
// the current one.
struct SqvLayerState
{
    std::vector<int> values;
    std::vector<bool> used;
    int current = 0;
    // All three parts have to agree, so a step that restores the values but leaves another layer
    // current still fails the comparison.
    bool operator==(const SqvLayerState& o) const
    {
        return values == o.values && used == o.used && current == o.current;
    }
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SqvLayerState. A failed comparison then prints, for example, "values 10 20 0 0 used 1 1 0 0
// current 2" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SqvLayerState& s)
{
    out << "values";
    for (int v : s.values) out << ' ' << v;
    out << " used";
    for (bool u : s.used) out << ' ' << u;
    return out << " current " << s.current;
}

class LayerBtnMgr : public CqvLayerFrameFixture
{
protected:
    CqvScanFrame* frame = nullptr;

    void SetUp() override
    {
        CqvLayerFrameFixture::SetUp();
        frame = frameWith({kBase}, 4);
    }

    // Layers 1 to `used` hold the values 10, 20, ...; the others keep their defaults.
    void prepare(int used)
    {
        // With used = 2 the flags become {true, true, false, false} and the first two instances
        // hold 10 and 20. Instances above `used` are not touched, so a test that runs several
        // cases has to reset them beforehand. A manager that is to start from these flags is built
        // after this call.
        std::vector<bool> flags(4, false);
        for (int n = 1; n <= used; ++n) {
            flags[size_t(n - 1)] = true;
            setValue(frame, id(n), 10 * n);
        }
        frame->filters().setLayerActiveFlags(kBase, flags);
    }

    // The values are read from the frame and the positions from the manager, so a manager that
    // changes its own bookkeeping without moving the parameters, or the reverse, shows up as a
    // difference.
    SqvLayerState state(const CqvLayerBtnMgr& manager) const
    {
        SqvLayerState s;
        for (int n = 1; n <= 4; ++n) {
            s.values.push_back(valueOf(frame, id(n)));
            s.used.push_back(manager.isLayerUsed(n));
        }
        s.current = manager.currentLayer();
        return s;
    }

    // The panel's buttons by their object names.
    static QAbstractButton* button(QWidget* panel, const char* name)
    {
        return panel->findChild<QAbstractButton*>(QLatin1String(name));
    }
    // The order of the arguments decides which button does what: new, delete, back, forward, then
    // the layer buttons 1 to 4. A name missing from the panel arrives as a null pointer.
    static void attach(CqvLayerBtnMgr& manager, QWidget* panel)
    {
        manager.setButtons(button(panel, "newlayer_PBN"), button(panel, "dellayer_PBN"), button(panel, "layerback_PBN"),
            button(panel, "layerforward_PBN"), button(panel, "layer1_PBN"), button(panel, "layer2_PBN"),
            button(panel, "layer3_PBN"), button(panel, "layer4_PBN"));
    }
    // isHidden() is asked because the panel itself is never shown in the test that uses this.
    // isVisible() would be false for every button of an unshown parent, whatever the manager had
    // set.
    static std::vector<bool> shown(QWidget* panel)
    {
        std::vector<bool> v;
        for (const char* name : {"layer1_PBN", "layer2_PBN", "layer3_PBN", "layer4_PBN"})
            v.push_back(!button(panel, name)->isHidden());
        return v;
    }
};
} // namespace

TEST_F(LayerBtnMgr, insertingDeletingAndMovingShiftTheInstancesParametersAndTheButtons)
{
    struct Case
    {
        const char* name;
        int used, current;
        // The slots take the checked state that a button's clicked signal carries, which is why
        // each call in these tests passes a bool.
        void (CqvLayerBtnMgr::*action)(bool);
        SqvLayerState after;
        std::vector<bool> layerButtons;
        bool newEnabled, deleteEnabled;
        // Announcements made by the action alone; those of the selection that leads up to it are
        // not counted.
        int layerSignals;
    };
    // A new layer made at position 2 of 10, 20, 30 goes in at 3 with the default 0, pushes the 30
    // to position 4 and becomes current. Deleting position 2 of the same three pulls the 30 down
    // to 2 and sets position 3 back to 0. The actions that have nowhere to go leave values, flags
    // and current layer as they were and announce nothing.
    const Case cases[] = {
        {"new layer in the middle", 3, 2, &CqvLayerBtnMgr::slotNewLayer, {{10, 20, 0, 30}, {true, true, true, true}, 3},
            {true, true, true, true}, false, true, 1},
        {"delete in the middle", 3, 2, &CqvLayerBtnMgr::slotDeleteLayer, {{10, 30, 0, 0}, {true, true, false, false}, 2},
            {true, true, false, false}, true, true, 1},
        {"delete the last layer", 3, 3, &CqvLayerBtnMgr::slotDeleteLayer,
            {{10, 20, 0, 0}, {true, true, false, false}, 2}, {true, true, false, false}, true, true, 1},
        {"the only layer stays", 1, 1, &CqvLayerBtnMgr::slotDeleteLayer,
            {{10, 0, 0, 0}, {true, false, false, false}, 1}, {true, false, false, false}, true, false, 0},
        {"move backward", 3, 2, &CqvLayerBtnMgr::slotMoveLayerBackwd, {{20, 10, 30, 0}, {true, true, true, false}, 1},
            {true, true, true, false}, true, true, 1},
        {"move forward", 3, 2, &CqvLayerBtnMgr::slotMoveLayerForwd, {{10, 30, 20, 0}, {true, true, true, false}, 3},
            {true, true, true, false}, true, true, 1},
        {"no new layer from the last position", 4, 4, &CqvLayerBtnMgr::slotNewLayer,
            {{10, 20, 30, 40}, {true, true, true, true}, 4}, {true, true, true, true}, false, true, 0},
        {"nothing before the first layer", 2, 1, &CqvLayerBtnMgr::slotMoveLayerBackwd,
            {{10, 20, 0, 0}, {true, true, false, false}, 1}, {true, true, false, false}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a 30 at position 4, and prepare writes only the used positions, so
        // without this reset the next case would find that 30 where it expects 0.
        for (int n = 1; n <= 4; ++n) frame->filters().resetFilterParameters(id(n), -1);
        prepare(c.used);
        CqvLayerBtnMgr_SingleFilter manager(4, frame, kBase);
        // This test owns the panel, since no dock is built here to take it.
        std::unique_ptr<QWidget> panel(frame->docks().getFilterSettingWidget(id(1), 0));
        attach(manager, panel.get());
        // Listens from before the selection, so that the panels announced by the selection and by
        // the action are both on record for the deletion at the end of the case.
        QSignalSpy announced(&manager, &CqvLayerBtnMgr::signalLayerWidgetChanged);
        const std::vector<void (CqvLayerBtnMgr::*)(bool)> select {&CqvLayerBtnMgr::slotSelectLayer1,
            &CqvLayerBtnMgr::slotSelectLayer2, &CqvLayerBtnMgr::slotSelectLayer3, &CqvLayerBtnMgr::slotSelectLayer4};
        (manager.*select[size_t(c.current - 1)])(false);
        // A second spy, started only after the starting layer is chosen, so its count belongs to
        // the action under test.
        QSignalSpy widgets(&manager, &CqvLayerBtnMgr::signalLayerWidgetChanged);
        (manager.*c.action)(false);
        EXPECT_EQ(state(manager), c.after);
        EXPECT_EQ(shown(panel.get()), c.layerButtons);
        EXPECT_EQ(button(panel.get(), "newlayer_PBN")->isEnabled(), c.newEnabled);
        EXPECT_EQ(button(panel.get(), "dellayer_PBN")->isEnabled(), c.deleteEnabled);
        EXPECT_EQ(widgets.count(), c.layerSignals);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(button(panel.get(), QString("layer%1_PBN").arg(n).toLatin1())->isChecked(), n == c.after.current);
        EXPECT_EQ(button(panel.get(), "layerback_PBN")->isEnabled(), c.after.current > 1);
        // Forward depends on the last used position, not on the number of instances: after "move
        // forward" the layer stands at 3 of 3 used ones and the button is off, although a fourth
        // instance exists.
        EXPECT_EQ(button(panel.get(), "layerforward_PBN")->isEnabled(), c.after.current < manager.lastUsedLayer());
        // The flags stay with the frame for a later manager.
        EXPECT_EQ(frame->filters().getLayerActiveFlags(kBase), c.after.used);
        // Without a dock nobody takes the announced panels.
        for (const QList<QVariant>& args : announced) delete args[0].value<QWidget*>();
    }
}

TEST_F(LayerBtnMgr, aCopiedLayerLeavesItsMaskBehind)
{
    prepare(2);
    CqvParameterSet set;
    // The set holds nothing but the mask id. The 20 expected at position 3 further down shows that
    // sending it leaves the value written by prepare in place.
    set.setValue("Descratch_MaskID", QStringLiteral("Mask_7"));
    frame->sendParamsToFilter(CqvQString(id(2)), set);
    CqvLayerBtnMgr_SingleFilter manager(4, frame, kBase);
    manager.slotSelectLayer2(false);
    // Calling the slot directly takes layer 2, the last used one, on to the unused position 3.
    // Moving back afterwards returns position 3 to its default value and an empty mask id.
    manager.slotMoveLayerForwd(false);
    EXPECT_EQ(valueOf(frame, id(3)), 20) << "the layer moved with its settings";
    EXPECT_EQ(maskIdOf(frame, id(3), "Descratch_MaskID"), QStringLiteral("Mask_7")) << "restored whole";
    manager.slotMoveLayerBackwd(false);
    EXPECT_EQ(valueOf(frame, id(3)), 0);
    EXPECT_TRUE(maskIdOf(frame, id(3), "Descratch_MaskID").isEmpty()) << "the copy leaves the mask out";
}

TEST_F(LayerBtnMgr, storedFlagsOfAnotherCountAreIgnoredAndTheToolSwitchesExactlyTheUsedLayers)
{
    // Three flags do not fit a manager of four layers, so it starts as if nothing were stored,
    // with layer 1 as the only used one.
    frame->filters().setLayerActiveFlags(kBase, {true, true, true});
    {
        // The block ends this manager before prepare stores four flags, so the next manager starts
        // from those.
        CqvLayerBtnMgr_SingleFilter manager(4, frame, kBase);
        EXPECT_EQ(manager.lastUsedLayer(), 1);
    }
    EXPECT_TRUE(frame->filters().getLayerActiveFlags(QStringLiteral("qvUSM")).empty()) << "no other base keeps flags";
    prepare(2);
    CqvLayerBtnMgr_SingleFilter manager(4, frame, kBase);
    CqvControl* control = frame->getControl();
    // Switching the tool off puts all four instances on the blacklist, the unused ones too.
    // Switching it on takes off only 1 and 2, because an unused layer must not run.
    manager.slotSetFilterActive(false);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(control->isOnBlackList(id(n))) << n;
    manager.slotSetFilterActive(true);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(control->isOnBlackList(id(n)), n > 2) << n;
    // A new layer runs at once while the tool is on.
    manager.slotSelectLayer2(false);
    // Made from layer 2, the new layer is at position 3, which the loop above has just seen on the
    // blacklist. It has to come off without the tool being switched again.
    manager.slotNewLayer(false);
    EXPECT_FALSE(control->isOnBlackList(id(3)));
}

// The selective colour correction's dock: its buttons drive the manager, its panel follows the
// current layer, and every click is one undo step that undo reverts and redo replays.
TEST_F(LayerBtnMgr, everyLayerActionIsOneUndoStepTheFrameRevertsAndReplays)
{
    ASSERT_TRUE(frame->isFrontFrame());
    const QString title = QStringLiteral("Selective Color Correction");
    struct Case
    {
        const char* name;
        int used, current;
        const char* button;
    };
    const Case cases[] = {{"new layer", 3, 2, "newlayer_PBN"}, {"delete layer", 3, 2, "dellayer_PBN"},
        {"delete the last", 3, 3, "dellayer_PBN"}, {"move backward", 3, 2, "layerback_PBN"},
        {"move forward", 2, 1, "layerforward_PBN"}, {"select layer 3", 3, 1, "layer3_PBN"},
        {"select the current layer", 2, 2, "layer2_PBN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps left by the previous case belong to a dock that is already deleted, so they
        // are dropped before a new dock is built.
        frame->getUndoStack()->clear();
        for (int n = 1; n <= 4; ++n) frame->filters().resetFilterParameters(id(n), -1);
        prepare(c.used);
        auto* dock = new CqvDockWidget(id(1), title, frame->docks().getFilterSettingWidget(id(1), 0), 0, true, true, true,
            0, true, true, true, frame, &widget);
        frame->registerDockWidget(title, dock);
        CqvLayerBtnMgr_SingleFilter* manager = dock->layerButtonManager();
        ASSERT_NE(manager, nullptr);
        // The property hands the manager out as a plain QObject, for callers that do not know its
        // class, and has to name the same object as the getter.
        EXPECT_EQ(dock->property("layerButtonManager").value<QObject*>(), manager);
        // A new manager starts at layer 1, so only the other starting layers need a click.
        if (c.current != 1) QTest::mouseClick(button(dock->getPanel(), QString("layer%1_PBN").arg(c.current).toLatin1()), Qt::LeftButton);
        // Pending events are run after every click, undo and redo, so that work queued by the dock
        // or the manager is finished before the state is read.
        QCoreApplication::processEvents();
        const SqvLayerState before = state(*manager);
        ASSERT_EQ(before.current, c.current);
        // Choosing the starting layer is an undo step of its own, so for a case that starts at
        // layer 2 the count is already above 0 here. The action is therefore measured against this
        // number.
        const int steps = frame->getUndoStack()->count();

        QTest::mouseClick(button(dock->getPanel(), c.button), Qt::LeftButton);
        QCoreApplication::processEvents();
        const SqvLayerState after = state(*manager);
        ASSERT_EQ(frame->getUndoStack()->count(), steps + 1) << "one step";
        // The label in the panel names the instance it edits: after "new layer" from position 2 it
        // has to read id(3), and after the undo id(2) again.
        EXPECT_EQ(dock->getPanel()->findChild<QLabel*>(QStringLiteral("layer_id_LBL"))->text(), id(after.current))
            << "the dock shows the current layer's panel";

        frame->getUndoStack()->undo();
        QCoreApplication::processEvents();
        EXPECT_EQ(state(*manager), before);
        EXPECT_EQ(dock->getPanel()->findChild<QLabel*>(QStringLiteral("layer_id_LBL"))->text(), id(before.current));
        frame->getUndoStack()->redo();
        QCoreApplication::processEvents();
        EXPECT_EQ(state(*manager), after);
        EXPECT_EQ(frame->getUndoStack()->count(), steps + 1) << "replaying records nothing";
        delete dock;
        QCoreApplication::processEvents();
        // A closed dock leaves its steps without effect.
        frame->getUndoStack()->undo();
        // Only the values are compared, because this new manager starts with its own current layer
        // and knows nothing of the one the deleted dock had chosen.
        EXPECT_EQ(state(CqvLayerBtnMgr_SingleFilter(4, frame, kBase)).values, after.values);
    }
}

TEST_F(LayerBtnMgr, theDockShowsTheCurrentLayersParametersAndSwitchesItsLayersWithTheTool)
{
    prepare(2);
    auto* dock = new CqvDockWidget(id(1), QStringLiteral("Selective Color Correction"),
        frame->docks().getFilterSettingWidget(id(1), 0), 0, true, true, false, 0, true, true, true, frame, &widget);
    QSignalSpy shown(dock, &CqvDockWidget::signalShowFilterParameterInPreview);
    // Signals a plain activation, which must stay silent for a dock with layers; otherwise the
    // tool would be switched a second time beside the manager.
    QSignalSpy plain(dock, &CqvDockWidget::signalActiveSetTo);
    QTest::mouseClick(button(dock->getPanel(), "layer2_PBN"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The dock has to be markable before the press is handled, as it is the marking press that
    // asks for the preview's parameters.
    dock->setMarkable(true);
    dock->slotHandleMousePressEvent();
    // Stops the test here if nothing was sent, because last() must not be called on an empty spy.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last()[0].toString(), id(2));
    dock->setActive(true);
    EXPECT_TRUE(plain.isEmpty()) << "the layers are switched by the manager";
    EXPECT_FALSE(frame->getControl()->isOnBlackList(id(2)));
    EXPECT_TRUE(frame->getControl()->isOnBlackList(id(3)));
    dock->setActive(false);
    EXPECT_TRUE(frame->getControl()->isOnBlackList(id(1)));
    delete dock;
}
