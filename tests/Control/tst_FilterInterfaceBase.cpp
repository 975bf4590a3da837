#include "Control/qvControl.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "qvPixelTestFilters.h"
#include "qvTestLog.h"
#include "qvTestPanel.h"

#include <QtCore/QSemaphore>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace NqvProcessList;

namespace {
CqvParameterSet parameters(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    CqvParameterSet set;
    for (const auto& [key, value] : entries) set.setValue(key, value);
    return set;
}
} // namespace

TEST(FilterInterfaceBase, SetParamsDecidesWhatTheChangeTriggers)
{
    struct Case
    {
        const char* name;
        QString controlId;
        CqvParameterSet set;
        int fromFilter, previewModes, updates;
        bool changed;
    };
    const Case cases[] = {
        {"another filter", "qvOther", parameters({{"TestStrength", "5 "}}), 0, 0, 0, false},
        {"exact-preview state only", "qvUSM",
            parameters({{"ScaleFactor", "1 "}, {"Preview100FullArea", "FALSE "}, {"Preview100", "TRUE "},
                {"CmdMouseZoom", "FALSE "}}),
            0, 1, 0, true},
        {"the current values", "qvUSM", parameters({{"TestStrength", "0 "}}), 0, 0, 0, false},
        {"current values in automatic mode", "qvUSM",
            parameters({{"TestStrength", "0 "}, {"IsAutoMode", "TRUE "}}), 1, 0, 0, false},
        {"copy only", "qvUSM", parameters({{"FilterCopyOnly", "TRUE "}}), 0, 0, 0, true},
        {"a new value", "qvUSM", parameters({{"TestStrength", "5 "}}), 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        CqvPanelBaseTestFilter filter("qvUSM", nullptr);
        CqvCountingPanel panel(&filter);
        QSignalSpy updates(&panel, &CqvFilterInterfaceBase::signalUpdate);
        panel.slotSetParams(c.controlId, c.set);
        EXPECT_EQ(panel.fromFilter, c.fromFilter) << c.name;
        EXPECT_EQ(panel.previewModes, c.previewModes) << c.name;
        EXPECT_EQ(updates.count(), c.updates) << c.name;
        EXPECT_EQ(filter.isChanged(), c.changed) << c.name;
    }
}

TEST(FilterInterfaceBase, UndoSetsLeaveTheOutputFormatOut)
{
    CqvPanelBaseTestFilter filter("qvUSM", nullptr);
    CqvCountingPanel panel(&filter);
    CqvParameterSet before, after, sent;
    QObject::connect(&panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter,
        [&](QString id, CqvParameterSet b, CqvParameterSet a) {
            EXPECT_EQ(id, "qvUSM");
            before = b;
            after = a;
        });
    QObject::connect(
        &panel, &CqvFilterInterfaceBase::signalSendParamForUndoFilter, [&](CqvParameterSet s) { sent = s; });

    QMetaObject::invokeMethod(&panel, "slotEditStarted");
    filter.strength = 7;
    QMetaObject::invokeMethod(&panel, "slotEditEnded");
    QMetaObject::invokeMethod(&panel, "slotSendParamAtStartEdit");

    EXPECT_EQ(before, parameters({{"TestStrength", "0 "}, {"Preview100", "FALSE "}}));
    EXPECT_EQ(after, parameters({{"TestStrength", "7 "}, {"Preview100", "FALSE "}}));
    EXPECT_EQ(sent, after);
}

TEST(FilterInterfaceBase, SettingsWidgetForwardsUpdatesAndIsRebuiltAfterItsDock)
{
    CqvPanelBaseTestFilter filter("qvUSM", nullptr);
    CqvCountingPanel panel(&filter);
    auto* widget = qobject_cast<CqvSignalForwardingWidget*>(panel.getWidget(0));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(panel.getWidget(0), widget);
    EXPECT_EQ(panel.fromFilter, 1);

    QSignalSpy forwarded(widget, &CqvSignalForwardingWidget::signalFilterUpdateFromUi);
    QSignalSpy expertToggled(&panel, &CqvFilterInterfaceBase::signalExpertToggled);
    emit panel.signalUpdate();
    EXPECT_EQ(forwarded.count(), 1);

    widget->show();
    panel.expert->setChecked(true);
    EXPECT_TRUE(panel.expertLabel->isVisible());
    panel.expert->setChecked(false);
    EXPECT_FALSE(panel.expertLabel->isVisible());
    EXPECT_EQ(expertToggled.count(), 2);

    // The dock deletes the widget it showed; the panel builds a new one.
    delete widget;
    QWidget* rebuilt = panel.getWidget(0);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(panel.fromFilter, 2);
    QSignalSpy forwardedAgain(rebuilt, SIGNAL(signalFilterUpdateFromUi()));
    emit panel.signalUpdate();
    EXPECT_EQ(forwardedAgain.count(), 1);
    delete rebuilt;
}

TEST(FilterInterfaceBase, ExpertWidgetsAreTheSiblingsNamedSo)
{
    setExpertWidgetsVisible(nullptr, true);
    QWidget orphan;
    setExpertWidgetsVisible(&orphan, true);

    QWidget dialog;
    auto* toggle = new QCheckBox(&dialog);
    auto* group = new QWidget(&dialog);
    auto* nested = new QLabel(group);
    nested->setObjectName(QStringLiteral("grain_expert_size"));
    auto* plain = new QLabel(&dialog);
    plain->setObjectName(QStringLiteral("grain_size"));
    auto* upper = new QLabel(&dialog);
    upper->setObjectName(QStringLiteral("grain_Expert_size"));
    dialog.show();
    setExpertWidgetsVisible(toggle, false);
    EXPECT_TRUE(nested->isHidden());
    EXPECT_FALSE(plain->isHidden());
    EXPECT_FALSE(upper->isHidden());
    setExpertWidgetsVisible(toggle, true);
    EXPECT_FALSE(nested->isHidden());
}

namespace {
class CqvPanelBaseControlFilter : public CqvPanelBaseTestFilter
{
public:
    using CqvPanelBaseTestFilter::CqvPanelBaseTestFilter;
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tpbc");
    // Set before a run: executeMain waits in it until the run is cancelled.
    QSemaphore* mainEntered = nullptr;
    std::vector<int> seen;

    CqvFilterInterfaceBase* getInterface() override
    {
        if (!m_panel) m_panel = std::make_unique<CqvCountingPanel>(this);
        return m_panel.get();
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvPanelBaseControlFilter>(); }
    quint32 getTypeId() const override { return typeId; }
    bool setupForRun(const std::vector<CqvBitmapBase*>&) override { return record(); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return record();
    }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        record();
        if (mainEntered) {
            mainEntered->release();
            for (int i = 0; i < 500 && !isCancelled(); ++i) QThread::msleep(10);
        }
        return record();
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return record();
    }
    bool executePostFull(const std::vector<CqvBitmapBase*>& in, std::vector<CqvBitmapBase*>& out) override
    {
        record();
        return CqvFilterBase::executePostFull(in, out);
    }

private:
    bool record()
    {
        seen.push_back(strength);
        return true;
    }
    std::unique_ptr<CqvCountingPanel> m_panel;
};

struct SqvPanelControl
{
    CqvControl control {QStringLiteral("qvControlThread0000")};
    CqvPanelBaseControlFilter* filter = nullptr;
    CqvCountingPanel* panel = nullptr;

    SqvPanelControl()
    {
        auto& filterList = CqvSingleton<CqvFilterList>::instance();
        if (!filterList.hasFactory(CqvPanelBaseControlFilter::typeId))
            filterList.registerFilter<CqvPanelBaseControlFilter>(CqvPanelBaseControlFilter::typeId);
        CqvProcessList list;
        insertProcessItem(makeDefaultProcessItem("qvUSM"), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, "qvUSM");
        control.setProcessListAndFilters(list, {{int(CqvPanelBaseControlFilter::typeId), settings}});
        control.connectInterfaces();
        filter = static_cast<CqvPanelBaseControlFilter*>(control.getFilter("qvUSM"));
        panel = static_cast<CqvCountingPanel*>(filter->getInterface());
        control.setInputBitmap(makeRgb16Bitmap(2, 2));
    }
};
} // namespace

TEST(FilterInterfaceBase, ControlHandsOutTheWidgetAndTheActions)
{
    SqvPanelControl fixture;
    EXPECT_EQ(fixture.panel->getControl(), &fixture.control);
    QWidget* widget = fixture.control.getFilterSettingWidget("qvUSM", 0);
    EXPECT_NE(widget, nullptr);
    EXPECT_EQ(widget, fixture.panel->getWidget(0));

    CqvLogCapture log;
    EXPECT_EQ(fixture.control.getFilterSettingWidget("qvNone", 0), nullptr);
    EXPECT_EQ(log.take(),
        QStringList {
            "qvDebug: CqvControl::getFilterSettingWidget : Error: Filter to get widget from was not found!"});

    emit fixture.control.signalActionToFilter("qvUSM", std::make_shared<SqvFilterActionRequest>(12, 3));
    emit fixture.control.signalActionToFilter("qvOther", std::make_shared<SqvFilterActionRequest>(13, 1));
    EXPECT_EQ(fixture.panel->actions, (QStringList {"qvUSM 12 3", "qvOther 13 1"}));
    // The base answers only for its own filter.
    EXPECT_EQ(log.take(),
        QStringList {
            "qvDebug: CqvFilterInterfaceBase::slotPerformAction : Warning: Method is not implemented in sub "
            "class for filter with ID \"qvUSM\"."});
    delete widget;
}

TEST(FilterInterfaceBase, EditDuringRunCancelsItAndWaitsForItsEnd)
{
    SqvPanelControl fixture;
    QSemaphore entered;
    fixture.filter->mainEntered = &entered;
    bool result = true;
    std::thread run([&] { result = fixture.control.executeNewRun(); });
    ASSERT_TRUE(entered.tryAcquire(1, 5000));

    QSignalSpy updates(fixture.panel, &CqvFilterInterfaceBase::signalUpdate);
    fixture.panel->slotSetParams("qvUSM", parameters({{"TestStrength", "9 "}}));
    run.join();

    EXPECT_FALSE(result);
    EXPECT_EQ(fixture.filter->strength, 9);
    EXPECT_TRUE(fixture.filter->isChanged());
    EXPECT_EQ(updates.count(), 1);
    // Every phase of the cancelled run saw the value it started with.
    EXPECT_EQ(fixture.filter->seen, std::vector<int>(fixture.filter->seen.size(), 0));
    EXPECT_GE(fixture.filter->seen.size(), 3u);

    // The next run picks the value up.
    fixture.filter->mainEntered = nullptr;
    fixture.filter->seen.clear();
    EXPECT_TRUE(fixture.control.executeNewRun());
    EXPECT_EQ(fixture.filter->seen, std::vector<int>(fixture.filter->seen.size(), 9));
    EXPECT_FALSE(fixture.filter->isChanged());
}

