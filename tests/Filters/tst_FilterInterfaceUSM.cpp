// The sharpening panel on its real widgets: preset menu and "Custom", the value mappings, the
// remembered custom values, the reset, undo steps and expert widgets.
#include "Filters/qvFilterInterfaceUSM.h"
#include "Filters/qvFilterUSM.h"

#include "Base/qvParameterSet.h"
#include "qvPanelTestSupport.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {
// A filter with its panel and the shown widget, built while warnings are collected.
struct UsmPanel
{
    CqvFilterUSM filter {"qvUSM", nullptr};
    CqvFilterInterfaceUSM* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    UsmPanel() { build(); }
    void build()
    {
        panel = qobject_cast<CqvFilterInterfaceUSM*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template <typename T> T* child(const char* name) const { return NqvPanelTest::child<T>(widget.get(), name); }
    QComboBox* presets() const { return child<QComboBox>("presets_CBB"); }
    // A user's drag of the slider to `position`, released there.
    void drag(const char* slider, int position) const
    {
        auto* s = child<QSlider>(slider);
        s->setSliderDown(true);
        s->setSliderPosition(position);
        s->setSliderDown(false);
        QApplication::processEvents();
    }
    void type(const char* edit, const char* text) const
    {
        auto* e = child<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(text));
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
};
} // namespace

TEST(FilterInterfaceUSM, FilterHandsOutOnePanelAndTheWidgetShowsItsValues)
{
    UsmPanel p;
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    QComboBox* presets = p.presets();
    ASSERT_EQ(presets->count(), 6);
    EXPECT_EQ(presets->itemText(0), "Less Auto Sharpness (-)");
    EXPECT_EQ(presets->itemText(5), "Custom");
    EXPECT_EQ(presets->currentIndex(), p.filter.getPreset());
    EXPECT_EQ(p.child<QLineEdit>("power_LED")->text().toDouble(), p.filter.getSharpFilterPower() * 100);
    EXPECT_EQ(p.child<QSlider>("power_SLD")->maximum(), 100);
    EXPECT_EQ(p.child<QSlider>("radius_SLD")->minimum(), 1);
    EXPECT_EQ(p.child<QSlider>("radius_SLD")->maximum(), 40);
    EXPECT_EQ(p.child<QLabel>("cur_previewmode_LBL")->text(), "Exact preview disabled.");

    // Expert widgets only in expert mode.
    auto* expert = p.child<QPushButton>("_exp_PBN");
    EXPECT_FALSE(p.child<QSlider>("_expert_oversharp_SLD")->isVisible());
    EXPECT_FALSE(p.child<QCheckBox>("_expert_softshadows_CKB")->isVisible());
    EXPECT_TRUE(p.child<QSlider>("threshold_SLD")->isVisible());
    expert->click();
    EXPECT_TRUE(p.child<QSlider>("_expert_oversharp_SLD")->isVisible());
    EXPECT_TRUE(p.child<QCheckBox>("_expert_softshadows_CKB")->isVisible());

    // The dock destroys the widget: the panel forgets it, and a new one is built.
    p.widget.reset();
    EXPECT_EQ(p.panel->control(CqvFilterInterfaceUSM::Power), nullptr);
    p.build();
    EXPECT_NE(p.panel->control(CqvFilterInterfaceUSM::Power), nullptr);
}

// A drag while "Auto Sharpness" is shown stores the value, switches to "Custom" without a
// preset change of its own and gives one undo step.
TEST(FilterInterfaceUSM, SliderDragSwitchesToCustomWithOneUndoStep)
{
    UsmPanel p;
    p.presets()->setCurrentIndex(2);
    ASSERT_EQ(p.filter.getPreset(), 2);
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    p.drag("power_SLD", 75); // the power codec's 200
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 2.0f);
    EXPECT_EQ(p.filter.getPreset(), CqvFilterInterfaceUSM::customLevel);
    EXPECT_EQ(p.presets()->currentText(), "Custom");
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_GE(update.size(), 1);
    ASSERT_EQ(undo.size(), 1);
    CqvParameterSet before = undo[0][1].value<CqvParameterSet>();
    CqvParameterSet after = undo[0][2].value<CqvParameterSet>();
    float powerBefore = 0, powerAfter = 0;
    before.getValue("SharpFilterPower", powerBefore);
    after.getValue("SharpFilterPower", powerAfter);
    EXPECT_NE(powerBefore, 2.0f);
    EXPECT_FLOAT_EQ(powerAfter, 2.0f);

    // The expert sliders too.
    undo.clear();
    p.drag("_expert_darklimit_SLD", 40);
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 0.4f);
    EXPECT_EQ(undo.size(), 1);
}

// Every pair settles after 4 s: a held slider or a typed text without Return does not reach the
// filter yet; the release and Return deliver the value at once.
TEST(FilterInterfaceUSM, AHeldSliderOrAnUnfinishedTextWaitsForTheReleaseOrReturn)
{
    UsmPanel p;
    const QList<CqvSliderEdit*> pairs = p.widget->findChildren<CqvSliderEdit*>();
    ASSERT_EQ(pairs.size(), CqvFilterInterfaceUSM::ControlCount);
    for (const CqvSliderEdit* pair : pairs) EXPECT_EQ(pair->trackingInterval(), 4000);

    const float before = p.filter.getSharpFilterPower();
    ASSERT_NE(before, 2.0f);
    auto* slider = p.child<QSlider>("power_SLD");
    slider->setSliderDown(true);
    slider->setSliderPosition(75); // the power codec's 200
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), before) << "while the slider is still held";
    slider->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 2.0f);

    auto* edit = p.child<QLineEdit>("power_LED");
    edit->selectAll();
    QTest::keyClicks(edit, "120");
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 2.0f) << "before Return";
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 1.2f);
}

TEST(FilterInterfaceUSM, ThresholdMappingAndItsInverse)
{
    struct Case
    {
        double control;
        float threshold;
    };
    const Case cases[] = {{0, 0.0f}, {40, 0.2f}, {83, 0.415f}, {84, 0.41342f}, {90, 0.57388f}, {100, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CqvFilterInterfaceUSM::thresholdOfControl(c.control), c.threshold, 1e-5) << c.control;
        // The control shown for the threshold is the one that gives it back.
        EXPECT_EQ(CqvFilterInterfaceUSM::controlOfThreshold(CqvFilterInterfaceUSM::thresholdOfControl(c.control)),
            int(c.control));
    }

    UsmPanel p;
    p.type("threshold_LED", "90");
    EXPECT_NEAR(p.filter.getThreshold(), 0.57388f, 1e-5);
    p.type("threshold_LED", "40");
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.2f);
    // A refresh from the filter shows 40 again, not threshold x 100.
    p.panel->updateFromFilter();
    EXPECT_EQ(p.child<QLineEdit>("threshold_LED")->text(), "40");
}

// "Custom" -> "Auto Sharpness" -> "Custom" gives the hand-made values back, the threshold 0.2
// included.
TEST(FilterInterfaceUSM, CustomValuesAreRememberedAcrossAPreset)
{
    UsmPanel p;
    p.child<QPushButton>("_exp_PBN")->click();
    p.presets()->setCurrentIndex(CqvFilterInterfaceUSM::customLevel);
    p.type("threshold_LED", "40");
    p.type("power_LED", "250");
    p.type("radius_LED", "2.5");
    p.type("_expert_sharpdark_LED", "30");
    p.child<QCheckBox>("_expert_softshadows_CKB")->click();
    ASSERT_FLOAT_EQ(p.filter.getThreshold(), 0.2f);
    ASSERT_TRUE(p.filter.getUseSoftShadow());

    p.presets()->setCurrentIndex(2);
    EXPECT_EQ(p.filter.getPreset(), 2);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.0f);
    EXPECT_FALSE(p.filter.getUseSoftShadow());

    p.presets()->setCurrentIndex(CqvFilterInterfaceUSM::customLevel);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.2f);
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 2.5f);
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 2.5f);
    EXPECT_FLOAT_EQ(p.filter.getSharpLimitBlack(), 0.3f);
    EXPECT_TRUE(p.filter.getUseSoftShadow());
    EXPECT_EQ(p.child<QLineEdit>("threshold_LED")->text(), "40");
    EXPECT_TRUE(p.child<QCheckBox>("_expert_softshadows_CKB")->isChecked());

    // A panel rebuilt at level 3 shows that level and its values.
    p.presets()->setCurrentIndex(3);
    const float power = p.filter.getSharpFilterPower();
    p.build();
    EXPECT_EQ(p.presets()->currentText(), "More Auto Sharpness");
    EXPECT_EQ(p.child<QLineEdit>("power_LED")->text().toDouble(), double(int(power * 100 + 0.5f)));
}

TEST(FilterInterfaceUSM, RadiusChangesOfOnePercentOrLessAreIgnored)
{
    UsmPanel p;
    p.type("radius_LED", "1.0");
    ASSERT_FLOAT_EQ(p.filter.getFilterSize(), 1.0f);
    QMetaObject::invokeMethod(p.panel, "slotRadiusChanged", Q_ARG(double, 1.005));
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 1.0f);
    QMetaObject::invokeMethod(p.panel, "slotRadiusChanged", Q_ARG(double, 1.02));
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 1.02f);
}

TEST(FilterInterfaceUSM, ResetGivesTheDefaultsAtCustomAsOneUndoStep)
{
    UsmPanel p;
    p.presets()->setCurrentIndex(4);
    p.child<QPushButton>("_exp_PBN")->click();
    p.type("_expert_oversharp_LED", "70");
    p.child<QCheckBox>("_expert_softshadows_CKB")->click();
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    p.child<QPushButton>("default_PBN")->click();
    EXPECT_EQ(undo.size(), 1);
    EXPECT_EQ(p.filter.getPreset(), CqvFilterInterfaceUSM::customLevel);
    EXPECT_EQ(p.presets()->currentText(), "Custom");
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 1.0f);
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 1.0f);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.0f);
    EXPECT_FLOAT_EQ(p.filter.getOverSharpLimit(), 0.2f);
    EXPECT_FLOAT_EQ(p.filter.getSharpLimitWhite(), 0.5f);
    EXPECT_FLOAT_EQ(p.filter.getSharpLimitBlack(), 0.5f);
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 1.0f);
    EXPECT_FALSE(p.filter.getUseSoftShadow());
    EXPECT_FALSE(p.child<QCheckBox>("_expert_softshadows_CKB")->isChecked());
    EXPECT_EQ(p.child<QLineEdit>("_expert_oversharp_LED")->text(), "20");
    EXPECT_EQ(p.child<QLineEdit>("power_LED")->text(), "100");
}

// The expert-mode picture a user sees in the dock.
TEST(FilterInterfaceUSM, RendersTheExpertPanel)
{
    UsmPanel p;
    p.presets()->setCurrentIndex(CqvFilterInterfaceUSM::customLevel);
    p.type("power_LED", "150");
    p.type("threshold_LED", "20");
    p.child<QPushButton>("_exp_PBN")->click();
    NqvPanelTest::saveRender(p.widget.get(), "usm-panel-expert.png");
}
