// The dust and scratch panel on its real widgets: defect types, correction modes with the
// marking colour, the marker and eraser tools, reset, parameter sets, records pushed from a
// control thread and the colour server's variant.
#include "Filters/qvFilterInterfaceQLR.h"
#include "Filters/qvFilterQLR.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "qvPanelTestSupport.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {
// Bundles a filter, its panel and the shown widget. Tests act on the child widgets and then read
// the filter's record, so a passing check means that the edit went all the way through. The widget
// is the last member and therefore destroyed before the filter.
struct QlrPanel
{
    CqvFilterQLR filter {"qvQLR_0", nullptr};
    CqvFilterInterfaceQLR* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    explicit QlrPanel(const SqvQLRParameters* record = nullptr)
    {
        // The record goes in before the interface is asked for, so the panel is built from these
        // values and no change signal is needed to show them.
        if (record) filter.setParameters(*record);
        panel = qobject_cast<CqvFilterInterfaceQLR*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template<typename T>
    T* child(const char* name) const
    {
        return NqvPanelTest::child<T>(widget.get(), name);
    }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
    QComboBox* mode() const { return child<QComboBox>("qlr_cormode_CBB"); }
    QTabWidget* tools() const { return child<QTabWidget>("qlr_expert_scratchMarker_TWD"); }
    // Returns a snapshot of the filter's parameters. A copy taken before an edit does not follow
    // it, so call this again after each step.
    SqvQLRParameters record() const
    {
        SqvQLRParameters r;
        filter.getParameters(r);
        return r;
    }
    // Replaces the whole text of a field as a user would: the selection is overwritten by the
    // first key and Return commits. The event loop then runs once, so queued work is done when
    // this returns.
    void type(const char* edit, const char* value) const
    {
        auto* field = child<QLineEdit>(edit);
        field->selectAll();
        QTest::keyClicks(field, value);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Collects the second argument of each recorded signalRegisterFilterAction call, the action's
// code, in the order of the calls.
std::vector<int> actionCodes(const QSignalSpy& spy)
{
    std::vector<int> codes;
    for (const QList<QVariant>& call : spy) codes.push_back(call[1].toInt());
    return codes;
}

// Answers the colour dialog that the panel opens, with `colour` when valid.
void answerColourDialog(const QColor& colour)
{
    // Must be called before the click that opens the dialog. The click blocks in the dialog's own
    // event loop, and the zero timer fires inside that loop. The colour is captured by value
    // because this function has returned by then. A failed ASSERT leaves only the lambda, not the
    // test.
    QTimer::singleShot(0, [colour] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (colour.isValid()) dialog->setCurrentColor(colour);
        dialog->accept();
    });
}
} // namespace

TEST(FilterInterfaceQLR, FormShowsTheRecordWithTheToolsHiddenOutsideExpertMode)
{
    QlrPanel p;
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    EXPECT_EQ(p.mode()->count(), 3);
    EXPECT_EQ(p.mode()->currentText(), "Mark");
    EXPECT_TRUE(p.child<QPushButton>("qlr_color_PB")->isVisible());
    EXPECT_TRUE(p.child<QCheckBox>("qlr_darkDefects_CBX")->isChecked());
    EXPECT_FALSE(p.child<QCheckBox>("qlr_brightDefects_CBX")->isChecked());
    EXPECT_EQ(p.text("qlr_detection_LED"), "1");
    EXPECT_EQ(p.text("qlr_defectSize_LED"), "3");
    EXPECT_EQ(p.text("qlr_markerSize_TAB_LED"), "10");
    EXPECT_EQ(p.text("qlr_markerIntensity_TAB_LED"), "2");
    // Three characters leave room for a sign and two digits, such as "-10".
    EXPECT_EQ(p.child<QLineEdit>("qlr_markerIntensity_TAB_LED")->maxLength(), 3);
    EXPECT_EQ(p.tools()->currentIndex(), 1);
    // The pattern runs over object names; one match means that the mask row was built once.
    EXPECT_EQ(p.widget->findChildren<QWidget*>(QRegularExpression(".*_maskAndLayerWidget_.*")).size(), 1);
    EXPECT_FALSE(p.child<QWidget>("generic_expert_settings_WDG")->isVisible());
    EXPECT_FALSE(p.tools()->isVisible());
    EXPECT_TRUE(p.child<QSlider>("qlr_defectSize_SLD")->isVisible());
    p.child<QPushButton>("qlr_exp_PBN")->click();
    EXPECT_TRUE(p.tools()->isVisible());
}

// Both boxes are never unchecked together.
TEST(FilterInterfaceQLR, DefectTypeBoxesFollowTheTable)
{
    // One row of the table: the current type, the box that was clicked (dark, or bright when
    // false), its new state and the type that results. Type 0 is both kinds, 1 dark only and 2
    // bright only. Unchecking the last box switches to the other kind: type 1 with dark unchecked
    // gives 2. A current type outside 0 to 2 gives 0.
    struct Case
    {
        int current;
        bool dark, checked;
        int expected;
    };
    const Case cases[] = {{0, true, true, 0}, {0, true, false, 2}, {0, false, true, 0}, {0, false, false, 1},
        {1, true, true, 1}, {1, true, false, 2}, {1, false, true, 0}, {1, false, false, 1},
        {2, true, true, 0}, {2, true, false, 2}, {2, false, true, 2}, {2, false, false, 1},
        {5, true, false, 0}, {-1, false, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvFilterInterfaceQLR::defectTypeAfter(c.current, c.dark, c.checked), c.expected)
            << c.current << c.dark << c.checked;

    QlrPanel p;
    ASSERT_EQ(p.record().defectType, 1);
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    // Unchecks the one box that is on, so the panel checks the bright box itself. The single undo
    // step and single update below show that this second change is not handled as another click.
    p.child<QCheckBox>("qlr_darkDefects_CBX")->click();
    EXPECT_EQ(p.record().defectType, 2);
    EXPECT_TRUE(p.child<QCheckBox>("qlr_brightDefects_CBX")->isChecked());
    EXPECT_FALSE(p.child<QCheckBox>("qlr_darkDefects_CBX")->isChecked());
    EXPECT_EQ(undo.size(), 1);
    EXPECT_EQ(update.size(), 1);
    p.child<QCheckBox>("qlr_darkDefects_CBX")->click();
    EXPECT_EQ(p.record().defectType, 0);
}

TEST(FilterInterfaceQLR, ModesSetTheRecordAndTheColourButton)
{
    QlrPanel p;
    auto* colour = p.child<QPushButton>("qlr_color_PB");
    p.mode()->setCurrentIndex(1);
    EXPECT_FALSE(colour->isVisible());
    // The box's index is not the stored method: index 0 stores 0, index 1 stores 2, and index 2
    // switches useQLR off and leaves the method as it was.
    EXPECT_EQ(p.record().correctionMethod, 2);
    // The same mode again still asks for a run.
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    // Setting the box to the index it already has would emit nothing, so the slot is called
    // directly.
    QMetaObject::invokeMethod(p.panel, "slotSetCorrectionMode", Q_ARG(int, 1));
    EXPECT_EQ(update.size(), 1);
    p.mode()->setCurrentIndex(2);
    EXPECT_FALSE(p.record().useQLR);
    EXPECT_EQ(p.record().correctionMethod, 2);
    p.mode()->setCurrentIndex(0);
    EXPECT_TRUE(colour->isVisible());
    EXPECT_TRUE(p.record().useQLR);
    EXPECT_EQ(p.record().correctionMethod, 0);
}

TEST(FilterInterfaceQLR, ASliderDragIsOneUndoStep)
{
    QlrPanel p;
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = p.child<QSlider>("qlr_detection_SLD");
    slider->setSliderDown(true);
    for (int position : {3, 5, 8}) {
        slider->setSliderPosition(position);
        // Lets each position be handled while the slider is still held, so the values in between
        // have their chance to make extra undo steps.
        QApplication::processEvents();
    }
    slider->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(p.record().detection, 8);
    ASSERT_EQ(undo.size(), 1);
    int before = 0;
    undo[0][1].value<CqvParameterSet>().getValue("QLR_Detection", before);
    // The step starts from the value before the press, 1, and not from 3 or 5 on the way.
    EXPECT_EQ(before, 1);
}

// The brushes change no pixel.
TEST(FilterInterfaceQLR, MarkerValuesAreAnnouncedWithoutARun)
{
    QlrPanel p;
    // The marker fields sit in the tool tabs, which are hidden until expert mode is on. The spies
    // start afterwards, so they see the typing alone.
    p.child<QPushButton>("qlr_exp_PBN")->click();
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy announced(p.panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    p.type("qlr_markerSize_TAB_LED", "25");
    p.type("qlr_markerIntensity_TAB_LED", "-10");
    EXPECT_EQ(p.record().markerRadius, 25);
    EXPECT_EQ(p.record().markerIntensity, -10);
    EXPECT_EQ(update.size(), 0);
    // Values settle at every keystroke that makes a number: "2", "25", "-1", "-10".
    ASSERT_EQ(announced.size(), 4);
    const CqvParameterSet last = announced.last()[1].value<CqvParameterSet>();
    int radius = 0, intensity = 0, rubber = 0;
    last.getValue("QLR_MarkerRadius", radius);
    last.getValue("QLR_MarkerIntensity", intensity);
    last.getValue("QLR_RubberRadius", rubber);
    // The announcement goes out under "qvQLR_", without the 0 that ends this filter's own id.
    EXPECT_EQ(announced.last()[0].toString(), "qvQLR_");
    // Each announcement carries all three brush values, so the eraser radius of 10 is there
    // although no one touched it.
    EXPECT_EQ(last.size(), 3);
    EXPECT_EQ(radius, 25);
    EXPECT_EQ(intensity, -10);
    EXPECT_EQ(rubber, 10);
}

TEST(FilterInterfaceQLR, ToolsFollowTheTabsTheSlidersAndTheExpertMode)
{
    QlrPanel p;
    QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
    // The marker tab is already the active tool.
    QMetaObject::invokeMethod(p.panel, "slotMarkerTabWidgetIndexChanged", Q_ARG(int, 1));
    EXPECT_TRUE(actions.isEmpty());
    p.tools()->setCurrentIndex(2);
    EXPECT_EQ(p.record().defectManipulation, 2);
    // Moving the intensity slider takes the marker even while the eraser tab is shown.
    auto* intensity = p.child<QSlider>("qlr_markerIntensity_TAB_SLD");
    // A press, a move and a release, as in a real drag; the tool changes back to the marker
    // without a change of tab.
    intensity->setSliderDown(true);
    intensity->setSliderPosition(5);
    intensity->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(p.record().defectManipulation, 1);
    // 39 came from choosing the eraser tab, 38 from the marker's slider.
    EXPECT_EQ(actionCodes(actions), (std::vector<int> {39, 38}));

    actions.clear();
    p.child<QPushButton>("qlr_exp_PBN")->click(); // the eraser tab is current
    p.child<QPushButton>("qlr_exp_PBN")->click();
    // Entering expert mode asks for the tool of the current tab, here 39 for the eraser although
    // the marker was active last. Leaving it sends 40, which ends the tool but keeps tab and
    // record at the eraser.
    EXPECT_EQ(actionCodes(actions), (std::vector<int> {39, 40}));
    EXPECT_EQ(p.record().defectManipulation, 2);
    EXPECT_EQ(p.tools()->currentIndex(), 2);
}

TEST(FilterInterfaceQLR, ResetKeepsMaskAdaptiveFlagAndToolAndRemovesTheMarkerMask)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    // The mask list is shared by the whole process. The reset below takes this mask out again, so
    // none is left for later tests.
    masks.insertMask(QStringLiteral("QLR marker test"), new CqvMaskDefectMarker);
    // Each field that the reset restores gets a value other than its default, so an untouched
    // field shows up. The adaptive flag, the tool and maskId are set to show that they survive.
    SqvQLRParameters record;
    record.defectType = 0;
    record.detection = 9;
    record.correctionMethod = 2;
    record.adaptiveDefectDetection = true;
    record.defectManipulation = 2;
    record.maskId = QStringLiteral("Mask_1");
    record.markerMaskId = QStringLiteral("QLR marker test");
    record.markerRadius = 30;
    QlrPanel p(&record);
    ASSERT_EQ(p.mode()->currentText(), "Correct");
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    p.child<QPushButton>("qlr_reset_PBN")->click();
    const SqvQLRParameters now = p.record();
    EXPECT_FALSE(masks.contains(QStringLiteral("QLR marker test")));
    EXPECT_EQ(p.mode()->currentText(), "Mark");
    EXPECT_EQ(now.correctionMethod, 0);
    EXPECT_EQ(now.detection, 1);
    EXPECT_EQ(now.markerRadius, 10);
    EXPECT_EQ(now.defectType, 1);
    EXPECT_TRUE(now.markerMaskId.isEmpty());
    EXPECT_TRUE(now.adaptiveDefectDetection);
    EXPECT_EQ(now.defectManipulation, 2);
    EXPECT_EQ(now.maskId.toQString(), "Mask_1");
    EXPECT_EQ(p.text("qlr_detection_LED"), "1");
    EXPECT_EQ(undo.size(), 1);
    // Again: nothing left to reset.
    p.child<QPushButton>("qlr_reset_PBN")->click();
    // The second press finds each value at its default already and adds no step to the one counted
    // before.
    EXPECT_EQ(undo.size(), 1);
}

TEST(FilterInterfaceQLR, MarkingColourIsAnnouncedOnlyWhenItChanges)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options are shared and the button takes its colour while the panel is built, so this
    // comes first. 0xFF00FFFF is opaque with red 0, green 255 and blue 255.
    options.setQLR_MarkColor(0xFF00FFFFu);
    QlrPanel p;
    auto* button = p.child<QPushButton>("qlr_color_PB");
    EXPECT_EQ(button->styleSheet(), CqvFilterInterfaceQLR::markColorStyleSheet(QColor(0, 255, 255)));
    EXPECT_TRUE(button->styleSheet().startsWith("QPushButton {border-image: none; background-image: none; "
                                                "background: rgb(0,255,255); border: 1px solid black;"));
    QSignalSpy announced(p.panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    // An invalid colour leaves the dialog's own choice in place, so it is accepted unchanged and
    // nothing may be announced.
    answerColourDialog(QColor());
    button->click();
    EXPECT_EQ(announced.size(), 0);
    answerColourDialog(QColor(255, 0, 0));
    button->click();
    ASSERT_EQ(announced.size(), 1);
    const CqvParameterSet set = announced[0][1].value<CqvParameterSet>();
    EXPECT_EQ(set.size(), 1);
    EXPECT_TRUE(set.contains("QLR_MarkColor"));
    EXPECT_EQ(QRgb(options.getQLR_MarkColor()), QColor(255, 0, 0).rgb());
    EXPECT_EQ(button->styleSheet(), CqvFilterInterfaceQLR::markColorStyleSheet(QColor(255, 0, 0)));
    // Puts back the colour set at the start, because the options outlive this panel.
    options.setQLR_MarkColor(0xFF00FFFFu);
}

TEST(FilterInterfaceQLR, ParameterSetsOnlyRefreshWhatTheyConcern)
{
    QlrPanel p;
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy shown(p.panel, &CqvFilterInterfaceQLR::signalShowMask);
    CqvParameterSet copyOnly;
    copyOnly.setValue("FilterCopyOnly", true);
    p.panel->slotSetParams(QStringLiteral("qvQLR_0"), copyOnly);
    EXPECT_EQ(update.size(), 0);
    EXPECT_EQ(shown.size(), 0);

    QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
    CqvParameterSet stroke;
    stroke.setValue("Descratch_MarkerMaskID", QStringLiteral("QLR stroke"));
    // Cleared first, so that the flag read below can only come from the set.
    p.filter.setChanged(false);
    p.panel->slotSetParams(QStringLiteral("qvQLR_0"), stroke);
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(update.size(), 1);
    EXPECT_EQ(actionCodes(actions), (std::vector<int> {38}));

    CqvParameterSet detection;
    detection.setValue("QLR_Detection", 6);
    p.panel->slotSetParams(QStringLiteral("qvQLR_0"), detection);
    // The count runs over the whole test: none for the copy flag, one for the stroke and one for
    // the detection value.
    EXPECT_EQ(update.size(), 2);
    EXPECT_EQ(p.text("qlr_detection_LED"), "6");
    ASSERT_EQ(shown.size(), 1);
    // No mask is chosen in this filter, so the mask display is told "<None>".
    EXPECT_EQ(shown[0][0].toString(), "<None>");
}

TEST(FilterInterfaceQLR, ARecordPushedFromAControlThreadReachesTheWidgets)
{
    QlrPanel p;
    std::thread control([&] {
        CqvParameterSet set;
        set.setValue("QLR_Detection", 9);
        set.setValue("QLR_DefectTypeQLR", 0);
        set.setValue("Descratch_CorrectionMethod", 2);
        EXPECT_TRUE(p.filter.setParameterChangeDetect(set));
    });
    // After the join the record has been handed over, yet the field still reads 1: the thread
    // touches no widget, and the update waits until the main thread runs its event loop.
    control.join();
    EXPECT_EQ(p.text("qlr_detection_LED"), "1");
    QApplication::processEvents();
    EXPECT_EQ(p.text("qlr_detection_LED"), "9");
    EXPECT_TRUE(p.child<QCheckBox>("qlr_brightDefects_CBX")->isChecked());
    EXPECT_TRUE(p.child<QCheckBox>("qlr_darkDefects_CBX")->isChecked());
    EXPECT_EQ(p.mode()->currentText(), "Correct");
    // The panel's own copy of the parameters follows the record as well, not just the widgets.
    EXPECT_EQ(p.panel->getPanelParameters().detection, 9);
}

TEST(FilterInterfaceQLR, TheColourServerOffersNoMarkerOrEraser)
{
    // The flag is global and has to be set before the panel is built. The inner block destroys the
    // panel before the flag is cleared.
    NqvSystem::setColourServerProgram(true);
    {
        QlrPanel p;
        EXPECT_TRUE(p.tools()->tabToolTip(1).isEmpty());
        QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
        p.tools()->setCurrentIndex(2);
        EXPECT_TRUE(actions.isEmpty());
        // The eraser tab can be shown, but the record stays at the marker's value and no action is
        // asked for.
        EXPECT_EQ(p.record().defectManipulation, 1);
    }
    NqvSystem::setColourServerProgram(false);
}

TEST(FilterInterfaceQLR, RendersTheExpertPanel)
{
    QlrPanel p;
    p.child<QPushButton>("qlr_exp_PBN")->click();
    NqvPanelTest::saveRender(p.widget.get(), "qlr-panel-expert.png");

    // Two-digit fields; the detection and tile-size sliders keep 10 pixels to their label's
    // column and 8 to the field beyond the grid's spacing of 12.
    for (const char* name : {"qlr_detection_LED", "qlr_defectSize_LED", "qlr_markerSize_TAB_LED",
             "qlr_markerIntensity_TAB_LED", "qlr_rubberSize_TAB_LED"})
        EXPECT_EQ(p.child<QLineEdit>(name)->maximumWidth(), 26) << name;
    for (const char* row : {"qlr_detection", "qlr_defectSize"}) {
        const QString name = QLatin1String(row);
        const auto* slider = p.widget->findChild<QSlider*>(name + "_SLD");
        const auto* field = p.widget->findChild<QLineEdit*>(name + "_LED");
        ASSERT_TRUE(slider && field) << row;
        // QRect::right() is the last pixel inside, so one more is taken off to get the gap. A
        // slider ending at pixel 99 and a field starting at 120 give 120 - 99 - 1 = 20, which is 8
        // + 12.
        EXPECT_EQ(field->geometry().left() - slider->geometry().right() - 1, 8 + 12) << row;
        EXPECT_EQ(field->width(), 26) << row;
    }
    const auto* label = p.child<QWidget>("qlr_label_3");
    const auto* detection = p.child<QSlider>("qlr_detection_SLD");
    EXPECT_GE(detection->geometry().left() - label->geometry().right() - 1, 12 + 10);
}
