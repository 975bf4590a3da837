/*
 * Checks the signal wiring between a CqvControl and the panel of one of its filters, in both
 * directions. The control's signals must reach the panel's slots, which record them as text, and
 * the panel's signals must come out of the control again, where lambdas collect them. The filter
 * creates its panel on demand, and connectInterfaces() has to run before either direction works.
 */
#include "Control/qvControl.h"
#include "Control/qvFilterInterfaceBase.h"
#include "qvPixelTestFilters.h"

#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessList;

namespace {
// A panel with a few of the signals and slots that panels offer.
class CqvTestPanel : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    // One entry for each slot call, in call order, so a doubled connection shows up as a repeated
    // entry.
    QStringList received;

public slots:
    // The bool is formatted as an integer, so true is recorded as "allow 1".
    void slotAllowUserInteraction(bool allow) override { received << QStringLiteral("allow %1").arg(allow); }
    void slotSetParams(QString controlId, CqvParameterSet) override
    {
        received << QStringLiteral("params ") + controlId;
    }
};

class CqvPanelTestFilter : public CqvOffsetTestFilter
{
public:
    // Differs from the id of the base class, so the filter list can hold factories for both.
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tpnl");
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    // Creates the panel on the first call and returns the same one afterwards. The test relies on
    // this: the panel it fetches must be the one that was connected.
    CqvFilterInterfaceBase* getInterface() override
    {
        if (!m_panel) m_panel = std::make_unique<CqvTestPanel>(this);
        return m_panel.get();
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvPanelTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }

private:
    // The filter owns the panel, so pointers from getInterface() are valid only while the filter
    // lives.
    std::unique_ptr<CqvTestPanel> m_panel;
};
} // namespace

TEST(ControlInterfaces, PanelsHearTheControlAndSpeakThroughIt)
{
    registerPixelTestFilters();
    auto& filterList = CqvSingleton<CqvFilterList>::instance();
    // The filter list is a singleton that outlives this test, so the factory may already be
    // registered.
    if (!filterList.hasFactory(CqvPanelTestFilter::typeId))
        filterList.registerFilter<CqvPanelTestFilter>(CqvPanelTestFilter::typeId);
    CqvControl control("qvControlThread0000");
    CqvProcessList list;
    insertProcessItem(makeDefaultProcessItem("qvGamma"), QLatin1String(endMarker), list);
    insertProcessItem(makeDefaultProcessItem("qvUSM"), QLatin1String(endMarker), list);
    CqvParameterSet gamma;
    gamma.setValue(filterNameKey, "qvGamma");
    CqvParameterSet usm;
    usm.setValue(filterNameKey, "qvUSM");
    control.setProcessListAndFilters(
        list, {{int(CqvPanelTestFilter::typeId), gamma}, {int(CqvOffsetTestFilter::typeId), usm}});

    // Twice: every connection still exists once.
    control.connectInterfaces();
    control.connectInterfaces();
    // The cast is unchecked; it holds because "qvGamma" was installed with the type id of
    // CqvPanelTestFilter.
    auto* panel = static_cast<CqvTestPanel*>(control.getFilter("qvGamma")->getInterface());

    emit control.signalAllowUserInteraction(true);
    emit control.signalSetFilterParams("qvGamma", CqvParameterSet());
    EXPECT_EQ(panel->received, (QStringList {"allow 1", "params qvGamma"}));

    QList<int> updates;
    QStringList relayed;
    QUndoStack* startedStack = nullptr;
    // Connections to lambdas without a context object are direct, so the results can be read right
    // after each emit, without an event loop.
    QObject::connect(&control, &CqvControl::signalUpdate, [&updates](int code, QString) { updates << code; });
    QObject::connect(&control, &CqvControl::signalFilterParameterChanged,
        [&relayed](QString id, CqvParameterSet) { relayed << id; });
    QObject::connect(&control, &CqvControl::signalTonaquistCurveEditHasStarted,
        [&startedStack](QUndoStack* const stack) { startedStack = stack; });

    // A panel's update makes the last result stale.
    control.setInputBitmap(makeRgb16Bitmap(2, 2));
    // A finished run comes first so that hasWorkToDo() is false; otherwise the true after the
    // panel's update would prove nothing.
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_FALSE(control.hasWorkToDo());
    emit panel->signalUpdate();
    EXPECT_EQ(updates, QList<int> {102});
    EXPECT_TRUE(control.hasWorkToDo());

    emit panel->signalFilterParameterChanged("qvGamma", CqvParameterSet());
    EXPECT_EQ(relayed, QStringList {"qvGamma"});
    QUndoStack stack;
    emit panel->signalTonaquistCurveEditHasStarted(&stack);
    // Compares addresses: the relay must hand on the caller's stack itself.
    EXPECT_EQ(startedStack, &stack);
}

#include "tst_ControlInterfaces.moc"
