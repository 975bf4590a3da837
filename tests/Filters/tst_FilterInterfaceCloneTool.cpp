// The clone-tool panel on its real widgets: the form and the filter's values, the protocol row
// in expert mode, the reset, the clone-tool action, the brush cursor of the sliders, the
// warning until the full-area preview, one undo step per drag and the colour server's panel
// without the protocol.
#include "Filters/qvFilterInterfaceCloneTool.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Filters/qvCloneProtocolGraphicsView.h"
#include "Filters/qvCloneProtocolModel.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Options/qvRWSOptions.h"
#include "Render/qvCursors.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSliderEdit.h"
#include "qvPanelTestSupport.h"
#include "../Widgets/qvWidgetTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {
// One list serves the whole process, so an id that stays listed after a test would still be there
// for the next one.
CqvMaskList& maskList()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// A clone mask with `strokes` one-point strokes, listed under `id` until the fixture ends.
struct ListedMask
{
    QString id;
    // The filter is given only the mask id, so the list is what connects this mask with a panel.
    // Tests whose reset takes the id off the list do not use this pointer afterwards.
    CqvMaskCloneTool* mask = new CqvMaskCloneTool;

    // Each stroke is one addPoint() closed by finishStroke(), so the number of strokes is also the
    // number of undo paths and protocol rows. With 6 strokes the x positions run from 0.1 to 0.6,
    // all at y 0.2.
    ListedMask(const QString& maskId, int strokes) : id(maskId)
    {
        mask->setMaskId(id);
        maskList().insertMask(id, mask);
        for (int i = 0; i < strokes; ++i) {
            mask->addPoint(QPointF(0.1 * (i + 1), 0.2), true);
            mask->finishStroke();
        }
    }
    // This also runs after a panel's reset has removed the id, so removeMask() has to accept an id
    // that is no longer listed. Tests declare this fixture before the panel, which keeps the mask
    // listed until the panel is gone.
    ~ListedMask() { maskList().removeMask(id); }
};

// All four keys are written, even when maskId is empty, so the set is never empty and ClonePanel
// always hands it to the filter.
CqvParameterSet brush(int radius, int hardness, int opacity, const QString& maskId = QString())
{
    CqvParameterSet set;
    set.setValue("CloneTool_Radius", radius);
    set.setValue("CloneTool_Hardness", hardness);
    set.setValue("CloneTool_Opacity", opacity);
    set.setValue("CloneTool_MaskID", maskId);
    return set;
}

// The order of the members matters: they are destroyed from last to first, so the widget goes
// before the panel and the panel before the filter it was built on.
struct ClonePanel
{
    CqvFilterCloneTool filter {QStringLiteral("qvCloneTool"), nullptr};
    std::unique_ptr<CqvFilterInterfaceCloneTool> owned;
    // A shorthand for owned.get(). It is not cleared by owned.reset(), so it must not be used
    // after that.
    CqvFilterInterfaceCloneTool* panel = nullptr;
    // The fixture owns the widget, although the panel builds it. A test can therefore destroy
    // either of the two first.
    std::unique_ptr<QWidget> widget;

    // The values go into the filter before the panel exists, so the form has to pick them up while
    // it is built. An empty set leaves the filter at its own defaults.
    explicit ClonePanel(const CqvParameterSet& values = {}, bool withProtocol = true)
    {
        if (!values.isEmpty()) filter.setParameter(values);
        owned = std::make_unique<CqvFilterInterfaceCloneTool>(&filter, withProtocol);
        panel = owned.get();
        widget = NqvPanelTest::buildShown(panel);
    }
    template <typename T> T* child(const char* name) const { return NqvPanelTest::child<T>(widget.get(), name); }
    CqvCloneProtocolGraphicsView* protocol() const
    {
        return child<CqvCloneProtocolGraphicsView>("cloneTool_expert_protocol_GV");
    }
    // The button toggles: a second call leaves expert mode again. Pending events are processed so
    // that visibility and layout are settled before a test looks at them.
    void expert() const
    {
        child<QPushButton>("cloneTool_exp_PBN")->click();
        QApplication::processEvents();
    }
    // Pressing on the centre of the handle grabs it where it is; a press on the groove could move
    // the slider by itself.
    static QPoint handle(QSlider* slider) { return sliderHandleCentre(slider, slider->sliderPosition()); }
};

// The picture under build/screens and build/renders/masks-2.
void saveRender(QWidget* widget, const QString& file)
{
    for (const char* folder : {"/screens", "/renders/masks-2"}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        // QPixmap::save() does not create folders. mkpath() also succeeds when the folder is
        // already there.
        QDir().mkpath(dir);
        EXPECT_TRUE(widget->grab().save(dir + "/" + file));
    }
}

int intValue(const CqvParameterSet& set, const char* key)
{
    // No expected value is -1, so a lookup that leaves the variable untouched shows up as a
    // mismatch.
    int value = -1;
    set.getValue(key, value);
    return value;
}
} // namespace

TEST(FilterInterfaceCloneTool, FormShowsTheFiltersValuesAndTheProtocolOnlyInExpertMode)
{
    // None of the three numbers equals its default (20, 50, 92), so a form that ignored the filter
    // would fail here.
    ClonePanel p(brush(33, 70, 40));
    struct Row
    {
        const char* name;
        int minimum, maximum, value;
    };
    for (const Row& r : {Row {"cloneTool_radius", 1, 60, 33}, Row {"cloneTool_hardness", 1, 100, 70},
             Row {"cloneTool_opacity", 1, 100, 40}}) {
        // The slider and the line edit of a pair share a stem and differ in the suffix _SLD or
        // _LED. The temporary string lives until the end of the statement, long enough for the
        // lookup.
        auto* slider = p.child<QSlider>((std::string(r.name) + "_SLD").c_str());
        EXPECT_EQ(slider->minimum(), r.minimum) << r.name;
        EXPECT_EQ(slider->maximum(), r.maximum) << r.name;
        EXPECT_EQ(slider->value(), r.value) << r.name;
        EXPECT_EQ(p.child<QLineEdit>((std::string(r.name) + "_LED").c_str())->text(), QString::number(r.value));
    }
    auto* tabs = p.child<CqvMarkerTabWidget>("cloneTool_tabWidget_WDG");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabText(0), "Clone stamp");
    EXPECT_TRUE(tabs->tabToolTip(1).contains("Alt key"));
    // isVisible() is also false when a parent is hidden. The later checks that find the label and
    // the protocol visible show that the window itself is up.
    for (const char* hidden : {"cloneTool_preview100_TBN", "cloneTool_preview100_options_PBN", "cloneTool_save_TBN",
             "protocol_backward_TB", "protocol_forward_TB"})
        EXPECT_FALSE(p.child<QWidget>(hidden)->isVisible()) << hidden;
    EXPECT_EQ(p.child<QWidget>("cloneTool_help_PBN")->property("helpKey").toString(), "GuideClone-Tool");
    EXPECT_EQ(p.child<QWidget>("cloneTool_movie_MBN")->property("movieKey").toString(), "MovieClone-Tool");

    auto* label = p.child<QLabel>("_expert_protocol_LBL");
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(p.protocol()->isVisible());
    p.expert();
    EXPECT_TRUE(label->isVisible());
    ASSERT_TRUE(p.protocol()->isVisible());
    // 160 pixels for 4 steps make cells 40 pixels wide; the click positions of the next test rely
    // on this.
    EXPECT_EQ(p.protocol()->width(), 160);
    EXPECT_EQ(p.protocol()->capacity(), 4);
    p.expert();
    EXPECT_FALSE(p.protocol()->isVisible());

    // Asking again must return the existing widget; a second one would leave the panel's controls
    // split between two forms.
    EXPECT_EQ(p.panel->getWidget(0), p.widget.get()) << "built once";

    // The filter's switch enables or greys the strip.
    p.panel->enableProtocolView(false);
    EXPECT_FALSE(p.protocol()->isEnabled());
    p.panel->enableProtocolView(true);
    EXPECT_TRUE(p.protocol()->isEnabled());
}

TEST(FilterInterfaceCloneTool, SixStepsShowTheNewestFourAndAClickAsksForAnUndoStep)
{
    ListedMask listed(QStringLiteral("Clone_Panel6"), 6);
    // Step 3 is off before the panel is built, so that a later click on it has to switch it on,
    // the opposite of the click on step 2.
    listed.mask->setPathActive(3, false);
    ClonePanel p(brush(20, 50, 92, listed.id));
    p.expert();
    CqvCloneProtocolGraphicsView* view = p.protocol();
    // Of the rows 0 to 5 the last four are in view: 6 - 4 = 2 is the first. Since the strip starts
    // at its newest end, just one of the two arrows can be used.
    EXPECT_EQ(view->firstVisibleRow(), 2);
    EXPECT_EQ(view->lastVisibleRow(), 5);
    auto* backward = p.child<QToolButton>("protocol_backward_TB");
    auto* forward = p.child<QToolButton>("protocol_forward_TB");
    EXPECT_TRUE(backward->isVisible());
    EXPECT_FALSE(backward->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    // The form grew when expert mode was switched on; without the new size the picture could cut
    // off the protocol row.
    p.widget->resize(p.widget->sizeHint().expandedTo(p.widget->minimumSizeHint()));
    QApplication::processEvents();
    saveRender(p.widget.get(), QStringLiteral("clone-panel.png"));

    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoCloneProtocol);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    // Row 2 (step 3) is the rightmost cell, 120 to 160.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 10));
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(undo[0][0].toInt(), 2);
    // The flag is true for a click that switches the step off and false for one that switches it
    // back on, as the second click below shows.
    EXPECT_EQ(undo[0][1].toBool(), true);
    EXPECT_EQ(update.size(), 1);
    EXPECT_TRUE(listed.mask->getUndoPaths()[2].disabled);
    // A press dragged over the neighbours is still one click on one step.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    for (int x : {80, 60, 40}) {
        // The event is built by hand because a move during a drag has to report the left button as
        // held, while the button that caused the event is none. The path leaves row 3 and reaches
        // row 4 at x = 60, so row 4 must stay enabled.
        QMouseEvent move(QEvent::MouseMove, QPoint(x, 10), view->viewport()->mapToGlobal(QPoint(x, 10)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    ASSERT_EQ(undo.size(), 2);
    EXPECT_EQ(undo[1][0].toInt(), 3);
    EXPECT_EQ(undo[1][1].toBool(), false);
    EXPECT_FALSE(listed.mask->getUndoPaths()[3].disabled);
    EXPECT_FALSE(listed.mask->getUndoPaths()[4].disabled);
}

TEST(FilterInterfaceCloneTool, ResetRestoresTheBrushAndRemovesTheMaskWithItsStrokes)
{
    ListedMask listed(QStringLiteral("Clone_Reset"), 2);
    ClonePanel p(brush(33, 70, 40, listed.id));
    p.expert();
    ASSERT_EQ(p.panel->getProtocolModel()->rowCount(), 2);
    // The spies are created after the panel is built, so they record the effects of the reset and
    // not those of the construction.
    QSignalSpy reset(p.panel->getProtocolModel(), &QAbstractItemModel::modelReset);
    QSignalSpy announced(p.panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);

    p.child<QPushButton>("cloneTool_default_PBN")->click();
    EXPECT_EQ(p.filter.getRadius(), 20);
    EXPECT_EQ(p.filter.getHardness(), 50);
    EXPECT_EQ(p.filter.getOpacity(), 92);
    EXPECT_EQ(p.filter.getSourcePoint(), QPointF(-1, -1));
    EXPECT_TRUE(p.filter.getMaskId().isEmpty());
    // The reset takes the mask itself off the shared list; clearing the id in the filter alone
    // would not be enough.
    EXPECT_FALSE(maskList().contains(listed.id));
    // The number of model resets is left open, because the id and the mask may each cause one.
    EXPECT_GE(reset.size(), 1);
    EXPECT_EQ(p.panel->getProtocolModel()->rowCount(), 0);
    EXPECT_EQ(p.child<QSlider>("cloneTool_radius_SLD")->value(), 20);
    EXPECT_EQ(p.child<QLineEdit>("cloneTool_opacity_LED")->text(), "92");
    // The reset's own announcement comes last, after the set was applied.
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last()[0].toString(), "qvCloneTool");
    const CqvParameterSet last = announced.last()[1].value<CqvParameterSet>();
    EXPECT_EQ(intValue(last, "CloneTool_Radius"), 20);
    EXPECT_EQ(intValue(last, "CloneTool_Hardness"), 50);
    EXPECT_EQ(intValue(last, "CloneTool_Opacity"), 92);
    QPointF source;
    last.getValue("CloneTool_SourcePoint", source);
    EXPECT_EQ(source, QPointF(-1, -1));
    // Starts with text, so that a set without the key cannot pass as one that carries an empty id.
    QString maskId = QStringLiteral("unchanged");
    last.getString("CloneTool_MaskID", maskId);
    EXPECT_TRUE(maskId.isEmpty());
}

TEST(FilterInterfaceCloneTool, AMaskIdAloneEndsTheCloneToolModeAndTheFullAreaButtonToo)
{
    ClonePanel p;
    QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
    // Returns the codes received since the previous call and empties the spy, so each check sees
    // just the actions of its own step.
    const auto codes = [&] {
        std::vector<int> list;
        for (const QList<QVariant>& call : actions) {
            EXPECT_EQ(call[0].toString(), "qvCloneTool");
            list.push_back(call[1].toInt());
        }
        actions.clear();
        return list;
    };
    CqvParameterSet idOnly;
    idOnly.setValue("CloneTool_MaskID", QStringLiteral("Clone_New"));
    CqvParameterSet idAndRadius = idOnly;
    idAndRadius.setValue("CloneTool_Radius", 12);
    struct Case
    {
        const char* controlId;
        // A reference is enough, since both sets outlive the loop.
        const CqvParameterSet& set;
        std::vector<int> expected;
    };
    // The id alone for this filter gives action 41. The same id together with a radius gives none,
    // and neither does a set addressed to another control.
    for (const Case& c : {Case {"qvCloneTool", idOnly, {41}}, Case {"qvCloneTool", idAndRadius, {}},
             Case {"qvUSM", idOnly, {}}}) {
        p.panel->slotSetParams(QLatin1String(c.controlId), c.set);
        EXPECT_EQ(codes(), c.expected) << c.controlId << " " << c.set.size();
    }
    // The second set raised no action but was still applied, which the radius of 12 proves.
    EXPECT_EQ(p.filter.getRadius(), 12);
    EXPECT_EQ(p.filter.getMaskId(), "Clone_New");

    p.child<QToolButton>("cloneTool_preview100FullArea_TBN")->click();
    // The order counts: 17 comes before 41.
    EXPECT_EQ(codes(), (std::vector<int> {17, 41}));
    // click() does nothing on a disabled button, so the button is enabled first to reach its
    // action whatever the preview state.
    p.child<QToolButton>("cloneTool_off100_TBN")->setEnabled(true);
    p.child<QToolButton>("cloneTool_off100_TBN")->click();
    EXPECT_EQ(codes(), (std::vector<int> {18}));
}

TEST(FilterInterfaceCloneTool, ASliderShowsTheBrushAsItsCursorWhileDragged)
{
    struct Case
    {
        const char* slider;
        int radius;
        // The side is twice the held radius plus one: radius 1 is raised to 5 and gives 11, 20
        // gives 41 and 60 gives 121.
        int cursorSize;
        bool stamp;
    };
    // The cursor's radius is kept within 5 ... 100; radius and hardness/opacity differ in the
    // soft brush image inside the rings.
    for (const Case& c : {Case {"cloneTool_radius_SLD", 1, 11, false}, Case {"cloneTool_radius_SLD", 20, 41, false},
             Case {"cloneTool_hardness_SLD", 20, 41, true}, Case {"cloneTool_opacity_SLD", 60, 121, true}}) {
        ClonePanel p(brush(c.radius, 50, 92));
        auto* slider = p.child<QSlider>(c.slider);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, p.handle(slider));
        // Read while the button is still down, since the release puts the normal cursor back.
        const QPixmap cursor = slider->cursor().pixmap();
        EXPECT_EQ(cursor.size(), QSize(c.cursorSize, c.cursorSize)) << c.slider << " " << c.radius;
        const QImage image = cursor.toImage();
        // The side is odd, so the integer division hits the exact centre: 41 / 2 = 20 in the range
        // 0 to 40. The radius slider shows rings with a transparent centre, the other two sliders
        // fill it with the brush.
        EXPECT_EQ(qAlpha(image.pixel(c.cursorSize / 2, c.cursorSize / 2)) > 0, c.stamp) << c.slider;
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, p.handle(slider));
        // Size and shape are compared together because a cursor with a standard shape has a null
        // pixmap, which says little on its own.
        EXPECT_EQ(slider->cursor().pixmap().size(), getCursor(1, 0).pixmap().size()) << c.slider;
        EXPECT_EQ(slider->cursor().shape(), getCursor(1, 0).shape()) << c.slider;
    }

    // A press that arrives after the dock destroyed the widget does nothing: the panel forgets
    // the widget and its sliders through its own slot.
    ClonePanel p;
    // indexOfSlot() gives -1 for an unknown name. The slot is found by its exact text, so renaming
    // it breaks this check.
    EXPECT_GE(p.panel->metaObject()->indexOfSlot("slotClearObjectPtrLevel0()"), 0);
    p.widget.reset();
    // The queued calls do not run until processEvents(), when the widget and its sliders are
    // already gone.
    QMetaObject::invokeMethod(p.panel, "slotSliderRadiusPressed", Qt::QueuedConnection);
    QMetaObject::invokeMethod(p.panel, "slotSliderOpacityPressed", Qt::QueuedConnection);
    QApplication::processEvents();
    // The next dock gets a new widget.
    p.widget.reset(p.panel->getWidget(0));
    EXPECT_NE(p.widget, nullptr);
}

TEST(FilterInterfaceCloneTool, TheWarningStaysUntilTheFullAreaPreviewIsOn)
{
    const QString hq = QStringLiteral("To use the Clone-Tool, it is\nnecessary to activate HQ mode.");
    struct Case
    {
        bool preview100, fullArea, preparing;
        // Null stands for the HQ notice above; an empty string means that the label really has to
        // be empty.
        const char* text;
        bool warning, fullAreaButton;
    };
    // All cases run on one panel, one after the other, so each also tests the change from the
    // state before it. While a preview is being prepared the warning is hidden and the button
    // greyed in either mode, but the text still follows the mode: the last case keeps the HQ
    // notice.
    const Case cases[] = {
        {false, false, false, nullptr, true, true},
        {true, false, false, nullptr, true, true},
        {true, true, false, "", false, false},
        {true, true, true, "Preparing exact preview.", false, false},
        {false, false, true, nullptr, false, false},
    };
    ClonePanel p;
    auto* info = p.child<QLabel>("cloneTool_previewInfo_LBL");
    auto* warning = p.child<CqvAnimatedLabel>("cloneTool_previewWarning_LBL");
    auto* fullArea = p.child<QToolButton>("cloneTool_preview100FullArea_TBN");
    EXPECT_EQ(info->text(), hq);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_GT(warning->frameCount(), 0);
    for (const Case& c : cases) {
        CqvParameterSet mode;
        mode.setValue("Preview100", c.preview100);
        mode.setValue("Preview100FullArea", c.fullArea);
        p.filter.setParameter(mode);
        p.panel->slotPrescanStateChanged(c.preparing);
        const auto where = testing::Message() << c.preview100 << c.fullArea << c.preparing;
        EXPECT_EQ(info->text(), c.text ? QString::fromLatin1(c.text) : hq) << where;
        EXPECT_EQ(warning->isVisible(), c.warning) << where;
        EXPECT_EQ(fullArea->isEnabled(), c.fullAreaButton) << where;
        // In these modes the button is at most greyed; it is hidden only in the wizard case below.
        EXPECT_TRUE(fullArea->isVisible()) << where;
    }

    // The workflow wizard has no full-area button.
    CqvSingleton<CqvRWSOptions>::instance().setActive(true);
    p.panel->updatePreviewMode();
    EXPECT_FALSE(fullArea->isVisible());
    CqvSingleton<CqvRWSOptions>::instance().setActive(false);
    p.panel->updatePreviewMode();
    EXPECT_TRUE(fullArea->isVisible());
}

TEST(FilterInterfaceCloneTool, ASliderDragIsOneUndoStepAndEachValueGoesIntoTheFilter)
{
    ClonePanel p;
    // Both timers of every pair run at 100 ms.
    const QList<CqvSliderEdit*> pairs = p.widget->findChildren<CqvSliderEdit*>();
    ASSERT_EQ(pairs.size(), 3);
    for (const CqvSliderEdit* pair : pairs) {
        EXPECT_EQ(pair->trackingInterval(), 100);
        EXPECT_EQ(pair->fixupInterval(), 100);
    }
    auto* slider = p.child<QSlider>("cloneTool_radius_SLD");
    // The arguments used below are the set before the drag at index 1 and the set after it at
    // index 2.
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy announced(p.panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    const QPoint start = p.handle(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int dx : {15, 30, 45}) {
        const QPoint at = start + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        // Longer than the 100 ms tracking interval, so the timer can fire after each move and
        // values reach the filter during the drag. Only this makes the single undo step a real
        // test.
        QTest::qWait(150);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start + QPoint(45, 0));
    const int dragged = slider->value();
    // The exact value depends on the slider's width and style, so the test asks for more than the
    // default 20 and then compares everything with the value reached.
    ASSERT_GT(dragged, 20);
    EXPECT_EQ(p.filter.getRadius(), dragged);
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(intValue(undo[0][1].value<CqvParameterSet>(), "CloneTool_Radius"), 20);
    EXPECT_EQ(intValue(undo[0][2].value<CqvParameterSet>(), "CloneTool_Radius"), dragged);
    ASSERT_FALSE(announced.isEmpty());
    // Each announcement carries just the one changed key, not the whole brush.
    for (const QList<QVariant>& call : announced) EXPECT_EQ(call[1].value<CqvParameterSet>().size(), 1);
    EXPECT_EQ(intValue(announced.last()[1].value<CqvParameterSet>(), "CloneTool_Radius"), dragged);

}

// A number beyond the range is held to it; an entry that is no number (an emptied field) falls
// back to the fixed value of its field, not to the value shown before.
TEST(FilterInterfaceCloneTool, AnInvalidEntryFallsBackToTheFieldsFixedValue)
{
    struct Case
    {
        const char* edit;
        const char* key;
        const char* typed;
        int fallback;
    };
    // An empty radius gives 10, which is neither the 33 shown before nor the default 20; an empty
    // opacity gives 50, not 92. Numbers out of range go to the nearest limit: 0 becomes 1 and 150
    // becomes 100.
    for (const Case& c : {Case {"cloneTool_radius_LED", "CloneTool_Radius", "", 10},
             Case {"cloneTool_radius_LED", "CloneTool_Radius", "0", 1},
             Case {"cloneTool_hardness_LED", "CloneTool_Hardness", "", 50},
             Case {"cloneTool_hardness_LED", "CloneTool_Hardness", "150", 100},
             Case {"cloneTool_opacity_LED", "CloneTool_Opacity", "", 50}}) {
        // A new panel for each case, with start values that differ from every expected result, so
        // an unchanged field cannot pass.
        ClonePanel p(brush(33, 70, 40));
        auto* edit = p.child<QLineEdit>(c.edit);
        edit->setFocus();
        edit->selectAll();
        // Deletes the selected text. For the cases with an empty entry keyClicks() then types
        // nothing, and Return is pressed on an empty field.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        // Leaves time for the fixup and the tracking timers, 100 ms each, to run one after the
        // other.
        QTest::qWait(250);
        EXPECT_EQ(edit->text(), QString::number(c.fallback)) << c.edit << " '" << c.typed << "'";
        CqvParameterSet now;
        p.filter.getParameter(now);
        EXPECT_EQ(intValue(now, c.key), c.fallback) << c.edit << " '" << c.typed << "'";
    }
}

TEST(FilterInterfaceCloneTool, TheFilterMakesItsPanelAndItsSwitchGreysTheProtocol)
{
    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    auto* panel = qobject_cast<CqvFilterInterfaceCloneTool*>(filter.getInterface());
    ASSERT_NE(panel, nullptr);
    // The panel is made once; a second request returns the same one.
    EXPECT_EQ(filter.getInterface(), panel);
    std::unique_ptr<QWidget> widget = NqvPanelTest::buildShown(panel);
    EXPECT_NE(panel->getProtocolModel(), nullptr);
    auto* view = NqvPanelTest::child<CqvCloneProtocolGraphicsView>(widget.get(), "cloneTool_expert_protocol_GV");
    // Starts as true, so the later check for false proves that setFilterActive() wrote to it.
    bool changesImage = true;
    EXPECT_TRUE(filter.setFilterActive(false, 0, changesImage));
    EXPECT_FALSE(changesImage);
    EXPECT_FALSE(view->isEnabled());
    filter.setFilterActive(true, 0, changesImage);
    EXPECT_TRUE(view->isEnabled());
}

// The sliders belong to the widget: a panel that goes first leaves them to it.
TEST(FilterInterfaceCloneTool, APanelDestroyedBeforeItsWidgetLeavesTheSlidersToIt)
{
    ClonePanel p;
    // A QPointer turns null when its object is deleted, so it can tell whether the slider outlived
    // the panel and whether it went with the widget.
    QPointer<QSlider> slider = p.child<QSlider>("cloneTool_radius_SLD");
    p.owned.reset();
    ASSERT_FALSE(slider.isNull());
    // With the panel gone, a press and a release must not call back into it.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, ClonePanel::handle(slider));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, ClonePanel::handle(slider));
    p.widget.reset();
    EXPECT_TRUE(slider.isNull());
}

TEST(FilterInterfaceCloneTool, TheColourServersPanelHasNoProtocol)
{
    // The colour server's program makes its panels without the protocol.
    {
        // The flag is global, so it is set back right after the panel and its widget are made,
        // before the check and the second half of the test.
        NqvSystem::setColourServerProgram(true);
        CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
        // No second argument is given here, so the flag alone has to keep the protocol away. The
        // panel further down is refused it by an explicit false, with the flag off.
        CqvFilterInterfaceCloneTool panel(&filter);
        std::unique_ptr<QWidget> widget(panel.getWidget(0));
        NqvSystem::setColourServerProgram(false);
        EXPECT_EQ(panel.getProtocolModel(), nullptr);
    }

    ListedMask listed(QStringLiteral("Clone_Server"), 2);
    ClonePanel p(brush(20, 50, 92, listed.id), false);
    EXPECT_EQ(p.panel->getProtocolModel(), nullptr);
    // The view is still part of the form; it just has no model.
    EXPECT_EQ(p.protocol()->model(), nullptr);
    p.expert();
    EXPECT_TRUE(p.child<QToolButton>("protocol_backward_TB")->isVisible());
    p.child<QPushButton>("cloneTool_default_PBN")->click();
    // Removing the mask must not depend on the protocol model, which this panel does not have.
    EXPECT_FALSE(maskList().contains(listed.id));
    EXPECT_EQ(p.filter.getRadius(), 20);
}
