// The automatic contrast panel on its real widgets: values from the filter, value slots, the
// byte clamp, reset, undo steps and the expert rows.
#include "Filters/qvFilterInterfaceTORM.h"
#include "Filters/qvFilterTORM.h"

#include "Base/qvParameterSet.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Widgets/qvSliderEdit.h"
#include "qvPanelTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <memory>

namespace {
struct TormPanel
{
    CqvFilterTORM filter {"qvTORM", nullptr};
    CqvFilterInterfaceTORM* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    explicit TormPanel(const CqvParameterSet& values = {})
    {
        if (!values.isEmpty()) filter.setParameter(values);
        panel = qobject_cast<CqvFilterInterfaceTORM*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template <typename T> T* child(const char* name) const { return NqvPanelTest::child<T>(widget.get(), name); }
};

CqvParameterSet values(int matrix, int strength, int width, int saturation)
{
    CqvParameterSet set;
    set.setValue("MatrixSize", quint8(matrix));
    set.setValue("Strength", quint8(strength));
    set.setValue("ShadowWidth", quint8(width));
    set.setValue("Saturation", quint8(saturation));
    return set;
}
} // namespace

TEST(FilterInterfaceTORM, WidgetShowsTheFiltersValuesAndExpertRowsFollowTheToggle)
{
    TormPanel p(values(2, 70, 33, 12));
    ASSERT_EQ(p.filter.getStrength(), 70);
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    EXPECT_EQ(p.child<QLineEdit>("torm_strength_LED")->text(), "70");
    EXPECT_EQ(p.child<QSlider>("torm_strength_SLD")->value(), 70);
    EXPECT_EQ(p.child<QLineEdit>("torm_shadowwidth_LED")->text(), "33");
    EXPECT_EQ(p.child<QLineEdit>("torm_expert_saturation_LED")->text(), "12");
    EXPECT_EQ(p.child<QSlider>("torm_expert_radiuslevel_SLD")->value(), 2);
    EXPECT_EQ(p.child<QSlider>("torm_expert_radiuslevel_SLD")->minimum(), 1);

    QWidget* bar = p.child<QWidget>("generic_expert_settings_WDG");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(p.child<QSlider>("torm_expert_saturation_SLD")->isVisible());
    EXPECT_TRUE(p.child<QSlider>("torm_strength_SLD")->isVisible());
    p.child<QPushButton>("torm_exp_PBN")->click();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(p.child<QSlider>("torm_expert_saturation_SLD")->isVisible());
    EXPECT_TRUE(p.child<QLabel>("torm_expert_radiuslevel_LBL")->isVisible());
    p.child<QPushButton>("torm_exp_PBN")->click();
    EXPECT_FALSE(bar->isVisible());

    // A bare container only forwards the update requests.
    std::unique_ptr<QWidget> bare(p.panel->getWidget(1));
    EXPECT_TRUE(bare->children().isEmpty());
    QSignalSpy forwarded(
        static_cast<CqvSignalForwardingWidget*>(bare.get()), &CqvSignalForwardingWidget::signalFilterUpdateFromUi);
    emit p.panel->signalUpdate();
    EXPECT_EQ(forwarded.size(), 1);
}

// A drag of the radius level from 3 to 4 stores 4 with one undo step; the same value again
// changes and emits nothing.
TEST(FilterInterfaceTORM, SliderDragStoresTheValueWithOneUndoStep)
{
    TormPanel p;
    ASSERT_EQ(p.filter.getMatrixSize(), 3);
    p.child<QPushButton>("torm_exp_PBN")->click();
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy shown(p.panel, &CqvFilterInterfaceTORM::signalSetMatrixSize);
    auto* slider = p.child<QSlider>("torm_expert_radiuslevel_SLD");
    slider->setSliderDown(true);
    slider->setSliderPosition(4);
    slider->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(p.filter.getMatrixSize(), 4);
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(update.size(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toDouble(), 4.0);
    ASSERT_EQ(undo.size(), 1);
    quint8 before = 0, after = 0;
    undo[0][1].value<CqvParameterSet>().getValue("MatrixSize", before);
    undo[0][2].value<CqvParameterSet>().getValue("MatrixSize", after);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 4);

    update.clear();
    shown.clear();
    p.panel->slotMatrixSizeChanged(4.0);
    EXPECT_EQ(update.size(), 0);
    EXPECT_EQ(shown.size(), 0);
}

// Every move of a held slider and every valid keystroke reach the filter at once; a text out of
// range stays as typed until Return (or 4 s) corrects it into the range.
TEST(FilterInterfaceTORM, MovesAndValidTextsReachTheFilterAtOnceAnOutOfRangeTextWaits)
{
    TormPanel p;
    const QList<CqvSliderEdit*> pairs = p.widget->findChildren<CqvSliderEdit*>();
    ASSERT_EQ(pairs.size(), 4);
    for (const CqvSliderEdit* pair : pairs) {
        EXPECT_EQ(pair->trackingInterval(), 0);
        EXPECT_EQ(pair->fixupInterval(), 4000);
    }

    auto* slider = p.child<QSlider>("torm_strength_SLD");
    slider->setSliderDown(true);
    slider->setSliderPosition(60);
    EXPECT_EQ(p.filter.getStrength(), 60) << "while the slider is still held";
    slider->setSliderPosition(62);
    EXPECT_EQ(p.filter.getStrength(), 62);
    slider->setSliderDown(false);
    EXPECT_EQ(p.filter.getStrength(), 62);

    auto* edit = p.child<QLineEdit>("torm_strength_LED");
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(p.filter.getStrength(), 7);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(p.filter.getStrength(), 70);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(edit->text(), "700") << "the unfinished text is left as typed";
    EXPECT_EQ(p.filter.getStrength(), 70);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(p.filter.getStrength(), 100);
}

// The slots round into a byte and clamp what lies outside it (the widgets' ranges keep their
// own values inside 0..100, so the slots are called without a widget).
TEST(FilterInterfaceTORM, ValuesRoundAndClampIntoAByte)
{
    struct Case
    {
        double value;
        int stored;
    };
    const Case cases[] = {{39.4, 39}, {39.5, 40}, {254.6, 255}, {300.0, 255}, {-3.0, 0}};
    for (const Case& c : cases) {
        CqvFilterTORM filter("qvTORM", nullptr);
        auto* panel = static_cast<CqvFilterInterfaceTORM*>(filter.getInterface());
        panel->slotStrengthChanged(c.value);
        EXPECT_EQ(filter.getStrength(), c.stored) << c.value;
    }
}

// Reset on default values changes nothing and still records an undo step of two equal states;
// away from them it gives the defaults back in one step.
TEST(FilterInterfaceTORM, ResetRecordsOneUndoStep)
{
    TormPanel p;
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    p.child<QPushButton>("torm_default_PBN")->click();
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(update.size(), 0);
    EXPECT_EQ(undo[0][1].value<CqvParameterSet>(), undo[0][2].value<CqvParameterSet>());

    TormPanel q(values(1, 90, 60, 80));
    QSignalSpy undo2(q.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    q.child<QPushButton>("torm_default_PBN")->click();
    EXPECT_EQ(undo2.size(), 1);
    EXPECT_EQ(q.filter.getMatrixSize(), 3);
    EXPECT_EQ(q.filter.getStrength(), 50);
    EXPECT_EQ(q.filter.getShadowWidth(), 25);
    EXPECT_EQ(q.filter.getSaturation(), 25);
    EXPECT_EQ(q.child<QLineEdit>("torm_strength_LED")->text(), "50");
}

TEST(FilterInterfaceTORM, RendersTheExpertPanel)
{
    TormPanel p(values(2, 70, 33, 12));
    p.child<QPushButton>("torm_exp_PBN")->click();
    NqvPanelTest::saveRender(p.widget.get(), "torm-panel-expert.png");
}
