// The grain panel on its real widgets: presets with one undo step, the reset to the last
// preset, the percent comparisons and the expert rows.
#include "Filters/qvFilterInterfacePLIX.h"
#include "Filters/qvFilterPLIX.h"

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

#include <gtest/gtest.h>

#include <memory>

namespace {
// Bundles a filter, its panel and the shown widget for one test. The widget is declared last, so
// it is destroyed first, while the filter that handed out the panel still exists. The panel
// pointer is borrowed: nothing here deletes it.
struct PlixPanel
{
    CqvFilterPLIX filter {"qvPLIX", nullptr};
    CqvFilterInterfacePLIX* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    PlixPanel()
    {
        // The cast gives null when the filter returns an interface of another class.
        panel = qobject_cast<CqvFilterInterfacePLIX*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template <typename T> T* child(const char* name) const { return NqvPanelTest::child<T>(widget.get(), name); }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
};
} // namespace

TEST(FilterInterfacePLIX, FreshPanelShowsLightPlixAndHidesTheExpertRows)
{
    PlixPanel p;
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    EXPECT_EQ(p.child<QComboBox>("plix_preset_CBB")->currentText(), "Light PLIX");
    EXPECT_EQ(p.text("plix_power_LED"), "40");
    EXPECT_EQ(p.text("plix_threshold_LED"), "4.0");
    EXPECT_EQ(p.text("plix_expert_darklimit_LED"), "100");
    EXPECT_EQ(p.child<QLabel>("plix_cur_previewmode_LBL")->text(), "Exact preview disabled.");
    EXPECT_FALSE(p.child<QWidget>("plix_expert_head_WDG")->isVisible());
    EXPECT_FALSE(p.child<QWidget>("generic_expert_settings_WDG")->isVisible());
    p.child<QPushButton>("plix_exp_PBN")->click();
    EXPECT_TRUE(p.child<QWidget>("plix_expert_head_WDG")->isVisible());
    EXPECT_TRUE(p.child<QSlider>("plix_expert_darklimit_SLD")->isVisible());
}

TEST(FilterInterfacePLIX, PresetsStoreTheirValuesInOneUndoStep)
{
    PlixPanel p;
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    // The box stands at index 0, and Qt announces an index only when it changes, so 1 reaches the
    // panel.
    p.child<QComboBox>("plix_preset_CBB")->setCurrentIndex(1);
    EXPECT_EQ(p.text("plix_power_LED"), "60");
    EXPECT_EQ(p.text("plix_threshold_LED"), "6.0");
    EXPECT_EQ(p.text("plix_expert_darklimit_LED"), "100");
    // The fields show percent and the filter stores fractions: 60 becomes 0.6 and 6.0 becomes
    // 0.06.
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 0.6f);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.06f);
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 1.0f);
    EXPECT_EQ(p.filter.getPreset(), 1);
    ASSERT_EQ(undo.size(), 1);
    // -1 is neither preset's index, so a read that stores nothing cannot pass for the 0 or the 1
    // expected below.
    int before = -1, after = -1;
    undo[0][1].value<CqvParameterSet>().getValue("PLIXPreset", before);
    undo[0][2].value<CqvParameterSet>().getValue("PLIXPreset", after);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);

    // An index without a preset changes only "PLIXPreset".
    QMetaObject::invokeMethod(p.panel, "slotSetPreset", Q_ARG(int, 7));
    EXPECT_EQ(p.filter.getPreset(), 7);
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 0.6f);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.06f);
}

TEST(FilterInterfacePLIX, ResetGivesTheLastPresetBackInOneUndoStep)
{
    PlixPanel p;
    // Preset 2 differs from the opening preset in power and threshold, so the reset must go back
    // to 100 and 10.0 here, not to 40 and 4.0.
    p.child<QComboBox>("plix_preset_CBB")->setCurrentIndex(2);
    p.child<QPushButton>("plix_exp_PBN")->click();
    auto* edit = p.child<QLineEdit>("plix_threshold_LED");
    edit->selectAll();
    QTest::keyClicks(edit, "3");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_FLOAT_EQ(p.filter.getThreshold(), 0.03f);
    // The spy starts after the typed edit, so it counts the reset alone.
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    p.child<QPushButton>("plix_default_PBN")->click();
    EXPECT_EQ(undo.size(), 1);
    EXPECT_FLOAT_EQ(p.filter.getThreshold(), 0.1f);
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 1.0f);
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 1.0f);
    EXPECT_EQ(p.text("plix_threshold_LED"), "10.0");
}

// Values are compared as stored x 100 in double: 0.5 and 1.0 are exact, the float nearest
// 0.4 is not.
TEST(FilterInterfacePLIX, PercentValuesAreComparedInDouble)
{
    PlixPanel p;
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    p.filter.setSharpFilterPower(0.5f);
    p.panel->slotPowerChanged(50);
    p.panel->slotDarkLimitChanged(100);
    EXPECT_EQ(update.size(), 0);
    // In double the stored float is about 40.0000006 percent, which differs from 40, so an update
    // goes out although the filter ends at the same value.
    p.filter.setSharpFilterPower(0.4f);
    p.panel->slotPowerChanged(40);
    EXPECT_EQ(update.size(), 1);
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 0.4f);

    // 1.005 ends as a size of 1.0, while the larger step to 1.5 below is stored as given.
    p.panel->slotRadiusChanged(1.005);
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 1.0f);
    p.panel->slotRadiusChanged(1.5);
    EXPECT_FLOAT_EQ(p.filter.getFilterSize(), 1.5f);
}

TEST(FilterInterfacePLIX, SliderDragGivesOneUndoStep)
{
    PlixPanel p;
    p.child<QPushButton>("plix_exp_PBN")->click();
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = p.child<QSlider>("plix_power_SLD");
    // With the slider down, Qt reports moves as part of a drag; press, move and release together
    // must make one step.
    slider->setSliderDown(true);
    slider->setSliderPosition(40); // the power codec's 80
    slider->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(slider->maximum(), 50); // the codec position of 100
    EXPECT_FLOAT_EQ(p.filter.getSharpFilterPower(), 0.8f);
    EXPECT_EQ(undo.size(), 1);
}

// A held slider's moves reach the filter at once; a text out of range waits for Return.
TEST(FilterInterfacePLIX, MovesReachTheFilterAtOnceAnOutOfRangeTextWaits)
{
    PlixPanel p;
    const QList<CqvSliderEdit*> pairs = p.widget->findChildren<CqvSliderEdit*>();
    ASSERT_EQ(pairs.size(), 3);
    for (const CqvSliderEdit* pair : pairs) {
        EXPECT_EQ(pair->trackingInterval(), 0);
        EXPECT_EQ(pair->fixupInterval(), 4000);
    }
    p.child<QPushButton>("plix_exp_PBN")->click();
    auto* slider = p.child<QSlider>("plix_expert_darklimit_SLD");
    slider->setSliderDown(true);
    slider->setSliderPosition(70);
    // Checked before the release, since a value sent only on release would also pass afterwards.
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 0.7f) << "while the slider is still held";
    slider->setSliderDown(false);

    auto* edit = p.child<QLineEdit>("plix_expert_darklimit_LED");
    edit->selectAll();
    QTest::keyClicks(edit, "300");
    EXPECT_EQ(edit->text(), "300");
    // Each keystroke that makes a valid number is stored: 3, then 30. 300 is above the limit of
    // 100, so 0.3 stays until Return, which turns the text into 100 and the filter's value into
    // 1.0.
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 0.3f);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "100");
    EXPECT_FLOAT_EQ(p.filter.getShadowLimit(), 1.0f);
}

TEST(FilterInterfacePLIX, RendersTheExpertPanel)
{
    PlixPanel p;
    // Preset and expert mode are set first, so the picture shows preset 1's values with the expert
    // rows open.
    p.child<QComboBox>("plix_preset_CBB")->setCurrentIndex(1);
    p.child<QPushButton>("plix_exp_PBN")->click();
    NqvPanelTest::saveRender(p.widget.get(), "plix-panel-expert.png");
}
