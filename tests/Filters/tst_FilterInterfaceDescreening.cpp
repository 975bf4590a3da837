// The descreening panel on its real widgets: screen types and the custom ruling, the 1 %
// tolerance, presets and reset in one undo step each, the bare container and the ruling that a
// run detects on a control thread.
#include "Filters/qvFilterDescreening.h"
#include "Filters/qvFilterInterfaceDescreening.h"

#include "Base/qvParameterSet.h"
#include "Widgets/qvSliderEdit.h"
#include "qvPanelTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {
// Holds a filter, the panel the filter hands out and the widgets built from that panel, with
// finders for the controls by object name. The panel pointer is only borrowed from the filter.
// Members are destroyed in reverse order, so the widgets go before the filter their controls write
// to; keep the widget declared after it.
struct DescrPanel
{
    CqvFilterDescreening filter {"qvDescreening", nullptr};
    CqvFilterInterfaceDescreening* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    // A ruling of 0 or less leaves the filter's own default of 133 in place. Any other is stored
    // before the panel is asked for and built, so the controls start from it and it does not count
    // as an edit.
    explicit DescrPanel(int frequency = 0)
    {
        if (frequency > 0) {
            CqvParameterSet set;
            set.setValue("DescreeningFrequency", frequency);
            filter.setParameter(set);
        }
        panel = qobject_cast<CqvFilterInterfaceDescreening*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template<typename T>
    T* child(const char* name) const
    {
        return NqvPanelTest::child<T>(widget.get(), name);
    }
    QComboBox* raster() const { return child<QComboBox>("descr_raster_CBB"); }
    QComboBox* presets() const { return child<QComboBox>("descr_presets_CBB"); }
    QSpinBox* spin() const { return child<QSpinBox>("descr_raster_SPB"); }
    // Selecting everything first makes the typed digits replace the old ruling instead of being
    // inserted into it, and Return commits the number. The events are processed here so that
    // callers can check filter and widgets straight away.
    void typeRuling(const char* text) const
    {
        QSpinBox* box = spin();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
};
} // namespace

TEST(FilterInterfaceDescreening, FreshPanelShowsTheFilterAndHidesTheExpertRows)
{
    DescrPanel p;
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    EXPECT_EQ(p.presets()->currentText(), "None");
    EXPECT_EQ(p.raster()->currentText(), "Auto");
    EXPECT_EQ(p.spin()->value(), 133);
    EXPECT_EQ(p.child<QLineEdit>("descr_multi_LED")->text(), "5");
    // isVisible() is true only when all the parents are shown too, so these checks depend on the
    // fixture having shown the whole widget.
    EXPECT_FALSE(p.child<QSlider>("descr_expert_threshold_SLD")->isVisible());
    EXPECT_FALSE(p.child<QWidget>("generic_expert_settings_WDG")->isVisible());
    EXPECT_TRUE(p.child<QSlider>("descr_multi_SLD")->isVisible());
    p.child<QPushButton>("descr_exp_PBN")->click();
    EXPECT_TRUE(p.child<QSlider>("descr_expert_saturation_SLD")->isVisible());
}

// A named screen type shows its ruling; the next edit of the ruling makes the type Custom,
// also when the spin box showed that ruling already.
TEST(FilterInterfaceDescreening, AnEditedRulingMakesTheScreenTypeCustom)
{
    // Type 3 has the ruling 133. Starting at 133, choosing it leaves the spin box value as it was,
    // so the box reports no change; starting at 100, the box has to move from 100 to 133. The
    // typed 150 must count as the user's edit in both cases.
    for (int start : {133, 100}) {
        DescrPanel p(start);
        p.raster()->setCurrentIndex(3);
        EXPECT_EQ(p.filter.getRaster(), 3) << start;
        EXPECT_EQ(p.spin()->value(), 133) << start;
        EXPECT_FLOAT_EQ(p.filter.getFrequency(), 133.0f) << start;
        p.typeRuling("150");
        EXPECT_EQ(p.raster()->currentText(), "Custom") << start;
        EXPECT_EQ(p.filter.getRaster(), 0) << start;
        EXPECT_FLOAT_EQ(p.filter.getFrequency(), 150.0f) << start;
    }
}

TEST(FilterInterfaceDescreening, RulingsWithinOnePercentKeepTheStoredOne)
{
    DescrPanel p;
    p.raster()->setCurrentIndex(3);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    // 132 is 1/133 or about 0.75 % away from the stored 133, so the filter keeps 133 while the box
    // goes on showing what was typed.
    p.typeRuling("132");
    EXPECT_FLOAT_EQ(p.filter.getFrequency(), 133.0f);
    EXPECT_EQ(p.spin()->value(), 132);
    // 131 is 2/133 or about 1.5 % below the stored 133 and is taken over. Measured from the 132 on
    // show it would be only 0.76 %, so this also proves that the comparison uses the stored
    // ruling.
    p.typeRuling("131");
    EXPECT_FLOAT_EQ(p.filter.getFrequency(), 131.0f);
}

TEST(FilterInterfaceDescreening, PresetsAndResetAreOneUndoStepEach)
{
    DescrPanel p;
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    p.presets()->setCurrentIndex(2);
    EXPECT_EQ(p.filter.getRaster(), 2);
    EXPECT_FLOAT_EQ(p.filter.getFrequency(), 85.0f);
    EXPECT_EQ(p.filter.getThreshold(), 40);
    EXPECT_EQ(p.filter.getSoftness(), 5);
    EXPECT_EQ(p.filter.getSaturation(), 40);
    EXPECT_EQ(p.filter.getPreset(), 2);
    ASSERT_EQ(undo.size(), 1);
    int before = -1, after = -1;
    // Argument 1 of the signal is the parameter set before the step and argument 2 the set after
    // it. Preset 0 is Custom and 1 is None, so this step leads from None to preset 2.
    undo[0][1].value<CqvParameterSet>().getValue("DescreeningPresets", before);
    undo[0][2].value<CqvParameterSet>().getValue("DescreeningPresets", after);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);

    // Custom while another preset is active gives the values of None.
    p.presets()->setCurrentIndex(0);
    EXPECT_EQ(p.filter.getRaster(), 1);
    EXPECT_EQ(p.filter.getThreshold(), 0);
    EXPECT_EQ(p.filter.getSaturation(), 0);
    EXPECT_EQ(undo.size(), 2);

    p.presets()->setCurrentIndex(3);
    p.typeRuling("99");
    p.child<QPushButton>("descr_default_PBN")->click();
    EXPECT_EQ(p.filter.getSoftness(), 5);
    EXPECT_EQ(p.filter.getSaturation(), 0);
    EXPECT_EQ(p.filter.getThreshold(), 0);
    EXPECT_EQ(p.filter.getRaster(), 1);
    EXPECT_FLOAT_EQ(p.filter.getFrequency(), 133.0f);
    EXPECT_EQ(p.filter.getPreset(), 1);
    EXPECT_EQ(p.raster()->currentText(), "Auto");
    // One step, which gives the typed ruling back.
    ASSERT_EQ(undo.size(), 4);
    // Steps 0 to 2 are the three preset choices and step 3 is the reset. The typed 99 has no step
    // of its own, so it can be brought back only from the reset's "before" set.
    int ruling = 0;
    undo[3][1].value<CqvParameterSet>().getValue("DescreeningFrequency", ruling);
    EXPECT_EQ(ruling, 99);
}

// Values that come from the filter (an undo, a loaded setting) are shown, not edited.
TEST(FilterInterfaceDescreening, ValuesFromTheFilterAreShownWithoutBecomingEdits)
{
    DescrPanel p;
    p.raster()->setCurrentIndex(3);
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    CqvParameterSet loaded;
    loaded.setValue("DescreeningFrequency", 150);
    loaded.setValue("DescreeningPresets", 0);
    p.panel->slotUpdateUIAndImageFromFilter(loaded);
    EXPECT_EQ(p.spin()->value(), 150);
    // The type stays at 133 dpi although the box shows 150. Had the new box value been taken for
    // an edit, the type would have turned Custom and the filter's raster 0.
    EXPECT_EQ(p.raster()->currentText(), "Magazine (133 dpi)");
    EXPECT_EQ(p.presets()->currentText(), "Custom");
    EXPECT_EQ(p.filter.getRaster(), 3);
    EXPECT_EQ(undo.size(), 0);
}

TEST(FilterInterfaceDescreening, ASliderDragIsOneUndoStep)
{
    DescrPanel p;
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = p.child<QSlider>("descr_multi_SLD");
    // Pressing, moving and releasing through the slider's own state sends the signals of a mouse
    // drag without depending on where the handle is drawn.
    slider->setSliderDown(true);
    slider->setSliderPosition(8);
    slider->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(p.filter.getSoftness(), 8);
    EXPECT_EQ(undo.size(), 1);
}

// Softness follows a held slider at once; threshold and saturation settle 2.5 s after the last
// move; all three leave a text out of range for 4 s.
TEST(FilterInterfaceDescreening, SoftnessFollowsTheSliderAtOnce)
{
    DescrPanel p;
    const struct
    {
        const char* edit;
        int tracking;
    } rows[] = {
        {"descr_multi_LED", 0}, {"descr_expert_threshold_LED", 2500}, {"descr_expert_saturation_LED", 2500}};
    const QList<CqvSliderEdit*> pairs = p.widget->findChildren<CqvSliderEdit*>();
    for (const auto& row : rows) {
        // The objects that tie a slider to its line edit are found through the name of that edit;
        // the null check covers one that has no edit.
        const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const CqvSliderEdit* pair) {
            return pair->lineEdit() && pair->lineEdit()->objectName() == QLatin1String(row.edit);
        });
        ASSERT_NE(it, pairs.end()) << row.edit;
        EXPECT_EQ((*it)->trackingInterval(), row.tracking) << row.edit;
        EXPECT_EQ((*it)->fixupInterval(), 4000) << row.edit;
    }
    auto* slider = p.child<QSlider>("descr_multi_SLD");
    slider->setSliderDown(true);
    slider->setSliderPosition(7);
    // No events are processed between the move and this check, so the value must arrive within the
    // call itself; even a timer of 0 ms would be too late.
    EXPECT_EQ(p.filter.getSoftness(), 7) << "while the slider is still held";
    slider->setSliderDown(false);
}

TEST(FilterInterfaceDescreening, TheBareContainerHasNoControlsButForwardsUpdates)
{
    CqvFilterDescreening filter {"qvDescreening", nullptr};
    auto* panel = filter.getInterface();
    std::unique_ptr<QWidget> bare(NqvPanelTest::buildShown(panel, 1));
    EXPECT_TRUE(bare->findChildren<QWidget*>().isEmpty());
    // The signal is named as text because the pointer is a plain QWidget, which does not declare
    // it. The name is looked up at run time, so renaming the signal breaks this test without a
    // compile error.
    QSignalSpy forwarded(bare.get(), SIGNAL(signalFilterUpdateFromUi()));
    emit panel->signalUpdate();
    EXPECT_EQ(forwarded.size(), 1);
}

// A run detects the ruling on a control thread; the spin box shows it, the type stays Auto.
TEST(FilterInterfaceDescreening, ADetectedRulingReachesTheSpinBoxFromAControlThread)
{
    DescrPanel p;
    std::thread control([&] { p.panel->showDetectedRuling(150); });
    control.join();
    // The thread has already ended, yet the box is unchanged: the ruling waits in the GUI thread's
    // event queue until the next line delivers it.
    EXPECT_EQ(p.spin()->value(), 133);
    QApplication::processEvents();
    EXPECT_EQ(p.spin()->value(), 150);
    EXPECT_EQ(p.raster()->currentText(), "Auto");
    EXPECT_FLOAT_EQ(p.filter.getFrequency(), 150.0f);
    // Showing a detected ruling must not leave the panel ignoring edits: the next typed one still
    // turns Auto into Custom.
    p.typeRuling("120");
    EXPECT_EQ(p.raster()->currentText(), "Custom");
}

TEST(FilterInterfaceDescreening, RendersTheExpertPanel)
{
    DescrPanel p;
    // Preset 2 sets threshold and saturation to 40, so the expert sliders stand away from 0 in the
    // picture. Nothing is asserted here; the image is for looking at.
    p.presets()->setCurrentIndex(2);
    p.child<QPushButton>("descr_exp_PBN")->click();
    NqvPanelTest::saveRender(p.widget.get(), "descreening-panel-expert.png");
}
