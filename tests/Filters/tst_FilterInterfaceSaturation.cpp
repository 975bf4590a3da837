// The saturation panel and its widget: the legacy scale, the properties, the meta-object
// interface and the form driven by QTest.
#include "Base/qvParameterSet.h"
#include "Control/qvFilterWidget.h"
#include "Filters/qvFilterInterfaceSaturation.h"
#include "Filters/qvFilterSaturation.h"
#include "Filters/qvFilterWidgetSaturation.h"
#include "Widgets/qvQToggle.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvUndoLineEdit.h"
#include "qvPanelTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace NqvPanelTest;

namespace {
// Both the panel tests and the form tests build their filter under this id.
const QString kId = QStringLiteral("qvSaturation");

// A filter and its panel without any widget, for tests that call the setters directly. The members
// depend on their order, since initialisers run from top to bottom: the flag exists before the
// filter takes its address, the panel is fetched from a finished filter, and the spies attach to a
// panel that is already there.
struct SaturationPanel
{
    std::atomic<bool> cancel {false};
    CqvFilterSaturation filter {kId, &cancel};
    CqvFilterInterfaceSaturation* panel = static_cast<CqvFilterInterfaceSaturation*>(filter.getInterface());
    QSignalSpy updates {panel, SIGNAL(signalUpdate())};
    // The recorded arguments are a string at 0, the parameters before the change at 1 and those
    // after it at 2.
    QSignalSpy undo {panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet))};
    QSignalSpy factors {panel, SIGNAL(saturationChanged(float))};
    QSignalSpy legacy {panel, SIGNAL(legacySaturationChanged(int))};

    void clearSpies()
    {
        updates.clear();
        undo.clear();
        factors.clear();
        legacy.clear();
    }
};

// Adds the built and shown form to the panel. The base is constructed first, so the filter and the
// spies are ready when the widget is built, and the widget is destroyed before them, as a derived
// member goes before its base.
struct SaturationForm : SaturationPanel
{
    std::unique_ptr<QWidget> widget;
    SaturationForm()
    {
        // An inactive filter leaves its controls disabled, and disabled controls ignore the mouse
        // events the tests send, so the filter is switched on before the form is built.
        CqvParameterSet on;
        on.setValue("IsPicSetActive", true);
        filter.setParameter(on);
        widget = buildShown(panel);
        clearSpies();
    }
    CqvSlider* slider() const { return child<CqvSlider>(widget.get(), "sat_SLD"); }
    CqvQToggle* toggle() const { return child<CqvQToggle>(widget.get(), "sat_adapt_PBN"); }
    QPushButton* reset() const { return child<QPushButton>(widget.get(), "sat_reset_PBN"); }
    CqvUndoLineEdit* edit() const { return child<CqvUndoLineEdit>(widget.get(), "sat_LED"); }
};

// Imitates a drag without mouse positions. The position is set while the slider counts as held, so
// the panel sees a gesture with a start and an end and can record it as one undo step.
void dragSlider(QSlider* slider, int value)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
    QApplication::processEvents();
}

// Compares the methods a class declares itself with an expected list, in order; methodOffset()
// skips the inherited ones. Signals come before slots in the table, so with a signalCount of 6 the
// indexes 0 to 5 must be signals and the rest slots. Adding, removing or reordering a method means
// changing the list too.
void expectMethods(const QMetaObject& meta, const std::vector<const char*>& expected, int signalCount,
    QMetaMethod::Access slotAccess = QMetaMethod::Public)
{
    // A wrong count ends this helper before the loop could index past the list. The calling test
    // goes on, since ASSERT leaves just the function it stands in.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), int(expected.size())) << meta.className();
    for (int i = 0; i < int(expected.size()); ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(m.methodSignature(), QByteArray(expected[size_t(i)])) << meta.className() << " " << i;
        EXPECT_EQ(m.methodType(), i < signalCount ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
        if (i >= signalCount) EXPECT_EQ(m.access(), slotAccess) << expected[size_t(i)];
    }
}
} // namespace

TEST(FilterInterfaceSaturation, LegacyScaleReadsAndWrites)
{
    SaturationPanel p;
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    // The scale is (factor - 1) * 50 as a whole number, so 0, 1, 2 and 4 give -50, 0, 50 and 150.
    // The other factors test the rounding: 1.13 is about 6.5 and must read 6, 0.99 is about -0.5
    // and must read 0, and 0.98 is about -1 and must not slip to 0 through float error.
    const struct { float factor; int legacy; } reads[] = {
        {1.13f, 6}, {0.99f, 0}, {0.98f, -1}, {0.0f, -50}, {4.0f, 150}, {1.0f, 0}, {2.0f, 50}};
    for (const auto& r : reads) {
        p.panel->setSaturation(r.factor);
        EXPECT_EQ(p.panel->legacySaturation(), r.legacy) << r.factor;
        EXPECT_EQ(p.panel->property("legacySaturation").toInt(), r.legacy) << r.factor;
    }
    // Writing goes the other way, legacy / 50 + 1, so 25 gives 1.5. Values outside -50 to 150 are
    // clamped: 151 would be 4.02, is stored as 4 and reads back as 150.
    const struct { int legacy; float factor; int readBack; } writes[] = {
        {25, 1.5f, 25}, {-50, 0.0f, -50}, {151, 4.0f, 150}, {-60, 0.0f, -50}};
    for (const auto& w : writes) {
        p.panel->setLegacySaturation(w.legacy);
        EXPECT_FLOAT_EQ(p.filter.getSaturation(), w.factor) << w.legacy;
        EXPECT_EQ(p.panel->legacySaturation(), w.readBack) << w.legacy;
    }
    // Every legacy value reads back as written, 3, 9, 55, 56, 67, 68, -20 and -23 included.
    for (int ls = -50; ls <= 150; ++ls) {
        p.panel->setLegacySaturation(ls);
        ASSERT_EQ(p.panel->legacySaturation(), ls);
        p.legacy.clear();
        // Moves the factor away first, because a setter given an equal value emits nothing. For 0
        // the factor is already 1, so it goes to 2 instead. This step emits a legacy value of its
        // own, which is why the check takes the last one.
        p.panel->setSaturation(p.filter.getSaturation() == 1.0f ? 2.0f : 1.0f);
        p.panel->setLegacySaturation(ls);
        ASSERT_FALSE(p.legacy.isEmpty());
        EXPECT_EQ(p.legacy.last().at(0).toInt(), ls) << "notify value";
    }
}

TEST(FilterInterfaceSaturation, SettersClampNotifyInOrderAndSkipEqualValues)
{
    SaturationPanel p;
    QStringList order;
    QObject::connect(p.panel, &CqvFilterInterfaceBase::signalUpdate, [&] { order << "update"; });
    QObject::connect(p.panel, &CqvFilterInterfaceSaturation::saturationChanged, [&] { order << "factor"; });
    QObject::connect(p.panel, &CqvFilterInterfaceSaturation::legacySaturationChanged, [&] { order << "legacy"; });
    // 5 lies above the upper bound and is stored as 4. The legacy signal must carry the clamped
    // 150, not the 200 that 5 would give.
    p.panel->setSaturation(5.0f);
    EXPECT_EQ(p.filter.getSaturation(), 4.0f);
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(order, (QStringList {"update", "factor", "legacy"}));
    EXPECT_EQ(p.legacy.last().at(0).toInt(), 150);
    p.panel->setSaturation(-1.0f);
    EXPECT_EQ(p.filter.getSaturation(), 0.0f);
    p.clearSpies();
    // The factor was already clamped to 0, so this is an equal value and must not ask for another
    // update.
    p.panel->setSaturation(0.0f);
    EXPECT_EQ(p.updates.count(), 0);

    // The adaptive switch: one update, one undo step; the same flag again does nothing.
    QSignalSpy flags(p.panel, SIGNAL(adaptiveChanged(bool)));
    p.panel->setAdaptive(false);
    EXPECT_FALSE(p.filter.isAdaptive());
    EXPECT_EQ(p.updates.count(), 1);
    ASSERT_EQ(p.undo.count(), 1);
    CqvParameterSet before = p.undo.at(0).at(1).value<CqvParameterSet>();
    // Starts at the opposite of the expected value, so the check passes just when the set really
    // holds the flag.
    bool wasAdaptive = false;
    before.getValue("Saturation_Adaptive", wasAdaptive);
    EXPECT_TRUE(wasAdaptive);
    p.panel->setAdaptive(false);
    EXPECT_EQ(p.undo.count(), 1);
    EXPECT_EQ(flags.count(), 1);
}

TEST(FilterInterfaceSaturation, PropertiesAndTheirResets)
{
    SaturationPanel p;
    const QMetaObject& meta = CqvFilterInterfaceSaturation::staticMetaObject;
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 3);
    const char* names[3] = {"saturation", "adaptive", "legacySaturation"};
    const char* notify[3] = {"saturationChanged", "adaptiveChanged", "legacySaturationChanged"};
    for (int i = 0; i < 3; ++i) {
        const QMetaProperty prop = meta.property(meta.propertyOffset() + i);
        EXPECT_STREQ(prop.name(), names[i]);
        EXPECT_TRUE(prop.isReadable() && prop.isWritable() && prop.isResettable() && prop.isDesignable());
        EXPECT_EQ(prop.notifySignal().name(), QByteArray(notify[i]));
        // The legacy value is a second, coarser view of the factor, so storing it beside
        // saturation would write the same setting twice.
        EXPECT_EQ(prop.isStored(), i < 2) << names[i];
    }
    EXPECT_EQ(meta.property(meta.propertyOffset()).userType(), int(QMetaType::Float));

    ASSERT_TRUE(p.panel->setProperty("saturation", 2.0f));
    EXPECT_EQ(p.filter.getSaturation(), 2.0f);
    p.clearSpies();
    const QMetaProperty legacy = meta.property(meta.indexOfProperty("legacySaturation"));
    // Resetting the legacy view resets the factor itself: 2 goes back to 1, with one
    // saturationChanged and a legacy value of 0.
    ASSERT_TRUE(legacy.reset(p.panel));
    EXPECT_EQ(p.filter.getSaturation(), 1.0f);
    ASSERT_EQ(p.factors.count(), 1);
    EXPECT_EQ(p.factors.at(0).at(0).toFloat(), 1.0f);
    EXPECT_EQ(p.legacy.at(0).at(0).toInt(), 0);

    ASSERT_TRUE(p.panel->setProperty("adaptive", false));
    EXPECT_FALSE(p.panel->property("adaptive").toBool());
    ASSERT_TRUE(meta.property(meta.indexOfProperty("adaptive")).reset(p.panel));
    EXPECT_TRUE(p.filter.isAdaptive());
    ASSERT_TRUE(p.panel->setProperty("legacySaturation", 25));
    EXPECT_FLOAT_EQ(p.panel->property("saturation").toFloat(), 1.5f);
    ASSERT_TRUE(meta.property(meta.indexOfProperty("saturation")).reset(p.panel));
    EXPECT_EQ(p.filter.getSaturation(), 1.0f);
}

TEST(FilterInterfaceSaturation, MetaObjectTablesOfPanelAndWidgets)
{
    expectMethods(CqvFilterInterfaceSaturation::staticMetaObject,
        {"saturationChanged(float)", "adaptiveChanged(bool)", "legacySaturationChanged(int)", "signalEditStarted()",
            "signalEditEnded()", "signalPicSetActive(bool)", "setSaturation(float)", "setAdaptive(bool)",
            "resetSaturation()", "resetAdaptive()", "setLegacySaturation(int)"},
        6);
    EXPECT_EQ(CqvFilterInterfaceSaturation::staticMetaObject.superClass(), &CqvFilterInterfaceBase::staticMetaObject);
    // The last argument expects the slot to be protected. Code outside the class cannot call it
    // directly, but the meta-object system can by name, which the invokeMethod call further down
    // relies on.
    expectMethods(CqvFilterWidget::staticMetaObject, {"movieRequested(QString)", "slotRequestMovie(QString)"}, 1,
        QMetaMethod::Protected);
    EXPECT_EQ(CqvFilterWidget::staticMetaObject.superClass(), &QWidget::staticMetaObject);
    expectMethods(CqvFilterWidgetSaturation::staticMetaObject,
        {"legacySaturationChanged(int)", "legacySaturationResetRequested()", "setLegacySaturation(int)"}, 2);
    EXPECT_EQ(CqvFilterWidgetSaturation::staticMetaObject.superClass(), &CqvFilterWidget::staticMetaObject);
    const QMetaObject& wmeta = CqvFilterWidgetSaturation::staticMetaObject;
    ASSERT_EQ(wmeta.propertyCount() - wmeta.propertyOffset(), 1);
    const QMetaProperty prop = wmeta.property(wmeta.propertyOffset());
    EXPECT_STREQ(prop.name(), "legacySaturation");
    EXPECT_TRUE(prop.isStored());
    EXPECT_FALSE(prop.isResettable());
    EXPECT_EQ(prop.notifySignal().name(), QByteArray("legacySaturationChanged"));

    // Without a panel the widget only reports: qt_metacast up the chain, the movie request with
    // an empty key, the reset request.
    warnings().clear();
    // Qt reports a string-based connection to an unknown signal or slot as a printed warning at
    // run time. The handler is swapped for the constructor alone and put back at once.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    CqvFilterWidgetSaturation widget(nullptr);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
    EXPECT_EQ(widget.qt_metacast("CqvFilterWidget"), static_cast<void*>(&widget));
    EXPECT_EQ(widget.qt_metacast("CqvFilterWidgetSaturation"), static_cast<void*>(&widget));
    EXPECT_EQ(widget.qt_metacast("QWidget"), static_cast<void*>(static_cast<QWidget*>(&widget)));
    EXPECT_EQ(widget.qt_metacast("CqvFilterInterfaceBase"), nullptr);
    QSignalSpy movies(&widget, SIGNAL(movieRequested(QString)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&widget, "slotRequestMovie", Q_ARG(QString, QString())));
    ASSERT_EQ(movies.count(), 1);
    EXPECT_TRUE(movies.at(0).at(0).toString().isEmpty());
    QSignalSpy resets(&widget, SIGNAL(legacySaturationResetRequested()));
    // Created before the reset click, so the single count at the end also shows that the click
    // itself changed no value and just reported the request.
    QSignalSpy values(&widget, SIGNAL(legacySaturationChanged(int)));
    QTest::mouseClick(widget.findChild<QPushButton*>("sat_reset_PBN"), Qt::LeftButton);
    EXPECT_EQ(resets.count(), 1);
    widget.setProperty("legacySaturation", 40);
    EXPECT_EQ(widget.legacySaturation(), 40);
    EXPECT_EQ(widget.findChild<CqvSlider*>("sat_SLD")->value(), 40);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(0).toInt(), 40);
}

TEST(FilterInterfaceSaturation, FormShowsTheFilterAndEditsItInOneStepPerGesture)
{
    SaturationForm f;
    EXPECT_EQ(f.widget->findChild<QWidget*>("SaturationWidget")->objectName(), "SaturationWidget");
    EXPECT_EQ(f.slider()->minimum(), -50);
    EXPECT_EQ(f.slider()->maximum(), 150);
    EXPECT_EQ(f.slider()->value(), 0);
    EXPECT_EQ(f.toggle()->text(), "A");
    EXPECT_TRUE(f.toggle()->state());

    // A press on the slider tells that the histogram thumbnail is no longer awaited.
    QSignalSpy thumbDone(f.panel, SIGNAL(signalHistThumbNotNeededAnymore()));
    QTest::mousePress(f.slider(), Qt::LeftButton, Qt::NoModifier, f.slider()->rect().center());
    QTest::mouseRelease(f.slider(), Qt::LeftButton, Qt::NoModifier, f.slider()->rect().center());
    EXPECT_EQ(thumbDone.count(), 1);
    // The press may have moved the slider, so the factor goes back to 1 and the controls are made
    // to match before the drag is measured.
    f.filter.setSaturation(1.0f);
    f.panel->updateFromFilter();
    f.clearSpies();

    // A drag: stored, shown in the edit, one update and one undo step.
    dragSlider(f.slider(), 25);
    EXPECT_FLOAT_EQ(f.filter.getSaturation(), 1.5f);
    EXPECT_EQ(f.edit()->text(), "25");
    EXPECT_EQ(f.updates.count(), 1);
    EXPECT_EQ(f.undo.count(), 1);

    // A factor from a parameter set reaches the slider; one between two steps stays as it is.
    CqvParameterSet set;
    set.setValue("Saturation", 1.13f);
    f.filter.setParameter(set);
    // 1.13 lands on position 6, while position 6 alone would mean 1.12. The filter must keep 1.13,
    // so showing a value may not write the slider's rounded position back.
    EXPECT_EQ(f.slider()->value(), 6);
    EXPECT_FLOAT_EQ(f.filter.getSaturation(), 1.13f);

    // The toggle switches to classic: "C", one undo step.
    f.clearSpies();
    QTest::mouseClick(f.toggle(), Qt::LeftButton);
    EXPECT_FALSE(f.filter.isAdaptive());
    EXPECT_EQ(f.toggle()->text(), "C");
    EXPECT_EQ(f.undo.count(), 1);

    // The reset: factor 1 and adaptive on together, one undo step.
    f.clearSpies();
    QTest::mouseClick(f.reset(), Qt::LeftButton);
    EXPECT_EQ(f.filter.getSaturation(), 1.0f);
    EXPECT_TRUE(f.filter.isAdaptive());
    EXPECT_EQ(f.slider()->value(), 0);
    EXPECT_EQ(f.toggle()->text(), "A");
    EXPECT_EQ(f.undo.count(), 1);
    EXPECT_EQ(f.updates.count(), 1);
    // The values are at their defaults now, so a second reset adds no undo step.
    QTest::mouseClick(f.reset(), Qt::LeftButton);
    EXPECT_EQ(f.undo.count(), 1);

    // Switched off, the controls are disabled.
    bool changesImage = false;
    f.filter.setFilterActive(false, 0, changesImage);
    EXPECT_FALSE(f.slider()->isEnabled());
    EXPECT_FALSE(f.toggle()->isEnabled());
    EXPECT_FALSE(f.edit()->isEnabled());
    f.filter.setFilterActive(true, 0, changesImage);
    EXPECT_TRUE(f.slider()->isEnabled());
}

TEST(FilterInterfaceSaturation, PanelOutlivesItsWidgetAndFilter)
{
    auto* filter = new CqvFilterSaturation(kId, nullptr);
    auto* panel = static_cast<CqvFilterInterfaceSaturation*>(filter->getInterface());
    {
        // The form goes at the end of this block while the panel stays, so the setter called
        // afterwards must not reach for destroyed controls.
        std::unique_ptr<QWidget> widget = buildShown(panel);
    }
    panel->setSaturation(2.0f);
    EXPECT_EQ(filter->getSaturation(), 2.0f);
    delete filter;
}

TEST(FilterInterfaceSaturation, Render)
{
    SaturationForm f;
    f.panel->setSaturation(1.5f);
    f.panel->setAdaptive(false);
    // The width becomes at least 294, while the height comes from the size hint, since a 0 never
    // wins in expandedTo.
    f.widget->resize(f.widget->sizeHint().expandedTo(QSize(294, 0)));
    QApplication::processEvents();
    for (const char* folder : {"/screens", "/renders/panels-3"}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        QDir().mkpath(dir);
        EXPECT_TRUE(f.widget->grab().save(dir + "/saturation.png"));
    }
}
