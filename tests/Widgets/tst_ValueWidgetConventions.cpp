// One table drives the value widgets through the signal conventions they share: instant values
// while the user drags, keys or types, settled values at once (tracking 0) or once after the
// tracking interval or on release, one edit bracket per drag, every signal only for a new value.
#include "Widgets/qvDoubleSlider.h"
#include "Widgets/qvResolutionSld.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvTripleSlider.h"
#include "qvWidgetTestSupport.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
enum class EqvKind { SliderEdit, DoubleSlider, TripleSlider, ResolutionSlider };

const char* kindName(EqvKind kind)
{
    switch (kind) {
    case EqvKind::SliderEdit: return "slider edit";
    case EqvKind::DoubleSlider: return "double slider";
    case EqvKind::TripleSlider: return "triple slider";
    case EqvKind::ResolutionSlider: return "resolution slider";
    }
    return "";
}

// One value widget in a shown window with what the table needs of it.
struct SqvProbe
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* mouseTarget = nullptr;
    // Where the mouse stands for the start and for the three distinct values of a drag.
    std::function<QPoint(int step)> pointAt;
    std::function<void(int ms)> setTracking;
    QWidget* keyTarget = nullptr;
    QLineEdit* edit = nullptr;
    int started = 0;
    int ended = 0;
    QList<double> instant;
    QList<double> settled;
    // The slider edit's signals in order, "<kind><i|d>", to check the overload order.
    QStringList overloads;
};

std::unique_ptr<SqvProbe> makeProbe(EqvKind kind)
{
    auto probe = std::make_unique<SqvProbe>();
    QWidget* window = probe->window.get();
    SqvProbe* p = probe.get();
    auto onStarted = [p] { ++p->started; };
    auto onEnded = [p] { ++p->ended; };
    switch (kind) {
    case EqvKind::SliderEdit: {
        auto* slider = new QSlider(Qt::Horizontal, window);
        slider->setGeometry(0, 0, 200, 20);
        auto* edit = new QLineEdit(window);
        edit->setGeometry(0, 30, 60, 20);
        auto* sliderEdit = new CqvSliderEdit(slider, edit, window);
        sliderEdit->setRange(0, 100);
        QObject::connect(sliderEdit, &CqvSliderEdit::signalEditStarted, onStarted);
        QObject::connect(sliderEdit, &CqvSliderEdit::signalEditEnded, onEnded);
        QObject::connect(sliderEdit, qOverload<double>(&CqvSliderEdit::signalInstantValueEdited),
            [p](double v) { p->instant << v; p->overloads << QStringLiteral("instantd"); });
        QObject::connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited),
            [p](int) { p->overloads << QStringLiteral("instanti"); });
        QObject::connect(sliderEdit, qOverload<double>(&CqvSliderEdit::signalValueEdited),
            [p](double v) { p->settled << v; p->overloads << QStringLiteral("settledd"); });
        QObject::connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited),
            [p](int) { p->overloads << QStringLiteral("settledi"); });
        p->mouseTarget = slider;
        p->pointAt = [slider](int step) { return sliderHandleCentre(slider, step * 10); };
        p->setTracking = [sliderEdit](int ms) { sliderEdit->setTrackingInterval(ms); };
        p->keyTarget = slider;
        p->edit = edit;
        break;
    }
    case EqvKind::DoubleSlider:
    case EqvKind::TripleSlider: {
        QWidget* slider = nullptr;
        if (kind == EqvKind::DoubleSlider) {
            auto* two = new CqvDoubleSlider(window);
            QObject::connect(two, &CqvDoubleSlider::signalEditStarted, onStarted);
            QObject::connect(two, &CqvDoubleSlider::signalEditEnded, onEnded);
            QObject::connect(two, &CqvDoubleSlider::signalInstantLowerEdited, [p](float v) { p->instant << v; });
            QObject::connect(two, &CqvDoubleSlider::signalLowerEdited, [p](float v) { p->settled << v; });
            p->setTracking = [two](int ms) { two->setTrackingInterval(ms); };
            slider = two;
        } else {
            auto* three = new CqvTripleSlider(window);
            QObject::connect(three, &CqvTripleSlider::signalEditStarted, onStarted);
            QObject::connect(three, &CqvTripleSlider::signalEditEnded, onEnded);
            QObject::connect(three, &CqvTripleSlider::signalInstantLowerEdited, [p](float v) { p->instant << v; });
            QObject::connect(three, &CqvTripleSlider::signalLowerEdited, [p](float v) { p->settled << v; });
            p->setTracking = [three](int ms) { three->setTrackingInterval(ms); };
            slider = three;
        }
        // 208 px wide: the lower marker of value v is hit at 3 + 200·v.
        slider->setGeometry(0, 0, 208, 16);
        p->mouseTarget = slider;
        p->pointAt = [](int step) { return QPoint(3 + 20 * step, 8); };
        break;
    }
    case EqvKind::ResolutionSlider: {
        auto* slider = new CqvResolutionSld(window);
        slider->setGeometry(0, 0, 200, 24);
        slider->slotSetResolutions({300, 600, 1200, 2400, 4800});
        slider->setInResMarks(QPoint(2400, 4800));
        QObject::connect(slider, &CqvResolutionSld::signalEditStarted, onStarted);
        QObject::connect(slider, &CqvResolutionSld::signalEditEnded, onEnded);
        // It reports each new position at once: its instant and settled values are one signal.
        QObject::connect(slider, &CqvResolutionSld::signalValueChanged, [p](double v) {
            p->instant << v;
            p->settled << v;
        });
        p->mouseTarget = slider;
        // Step 3 is the first copy of 2400: the handle rests on the second.
        p->pointAt = [slider](int step) { return sliderHandleCentre(slider, step); };
        p->keyTarget = slider;
        break;
    }
    }
    window->resize(260, 60);
    window->show();
    return probe;
}

enum class EqvScript { Drag, DragThenWait, Key, Type };

struct Case
{
    EqvKind kind;
    EqvScript script;
    int tracking;
    int instantCount;
    // Settled values before the release (or the end of the script) and after it.
    int settledBeforeRelease;
    int settledAfterRelease;
    int started;
    int ended;
};

void runScript(SqvProbe& probe, const Case& c)
{
    switch (c.script) {
    case EqvScript::Drag:
    case EqvScript::DragThenWait: {
        leftPress(probe.mouseTarget, probe.pointAt(0));
        // The second move repeats the first value: no signal may repeat it.
        for (int step : {1, 1, 2, 3}) leftMove(probe.mouseTarget, probe.pointAt(step));
        if (c.script == EqvScript::DragThenWait) QTest::qWait(c.tracking + 150);
        EXPECT_EQ(probe.settled.size(), c.settledBeforeRelease);
        leftRelease(probe.mouseTarget, probe.pointAt(3));
        break;
    }
    case EqvScript::Key:
        QTest::keyClick(probe.keyTarget, Qt::Key_PageUp);
        EXPECT_EQ(probe.settled.size(), c.settledBeforeRelease);
        break;
    case EqvScript::Type:
        QTest::keyClicks(probe.edit, QStringLiteral("12"));
        EXPECT_EQ(probe.settled.size(), c.settledBeforeRelease);
        QTest::qWait(c.tracking + 150);
        break;
    }
}
} // namespace

TEST(ValueWidgetConventions, everySignalKindFiresOncePerDistinctValue)
{
    using K = EqvKind;
    using S = EqvScript;
    const Case cases[] = {
        // drags: three distinct values, one of them reached twice
        {K::SliderEdit, S::Drag, 0, 3, 3, 3, 1, 1},
        {K::SliderEdit, S::Drag, 200, 3, 0, 1, 1, 1},
        {K::SliderEdit, S::DragThenWait, 200, 3, 1, 1, 1, 1},
        {K::DoubleSlider, S::Drag, 0, 3, 3, 3, 1, 1},
        {K::DoubleSlider, S::Drag, 200, 3, 0, 1, 1, 1},
        {K::DoubleSlider, S::DragThenWait, 200, 3, 1, 1, 1, 1},
        {K::TripleSlider, S::Drag, 0, 3, 3, 3, 1, 1},
        {K::TripleSlider, S::Drag, 200, 3, 0, 1, 1, 1},
        {K::TripleSlider, S::DragThenWait, 200, 3, 1, 1, 1, 1},
        {K::ResolutionSlider, S::Drag, 0, 3, 3, 3, 1, 1},
        // keys settle at once, whatever the tracking interval
        {K::SliderEdit, S::Key, 200, 1, 1, 1, 2, 1},
        {K::ResolutionSlider, S::Key, 0, 1, 1, 1, 0, 0},
        // typing: every keystroke is an instant value; settled at once (an edit per keystroke)
        // or once after the interval (one edit, ended after its settled value)
        {K::SliderEdit, S::Type, 0, 2, 2, 2, 4, 2},
        {K::SliderEdit, S::Type, 200, 2, 0, 1, 2, 1},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(kindName(c.kind)) + " script " + std::to_string(int(c.script))
            + " tracking " + std::to_string(c.tracking);
        std::unique_ptr<SqvProbe> probe = makeProbe(c.kind);
        if (probe->setTracking) probe->setTracking(c.tracking);
        runScript(*probe, c);
        EXPECT_EQ(probe->instant.size(), c.instantCount) << name;
        EXPECT_EQ(probe->settled.size(), c.settledAfterRelease) << name;
        EXPECT_EQ(probe->started, c.started) << name;
        EXPECT_EQ(probe->ended, c.ended) << name;
        for (int i = 1; i < probe->instant.size(); ++i) EXPECT_NE(probe->instant.at(i), probe->instant.at(i - 1)) << name;
        if (!probe->instant.isEmpty() && !probe->settled.isEmpty())
            EXPECT_EQ(probe->settled.last(), probe->instant.last()) << name;
        // The int overload always comes right before the double one.
        for (int i = 0; i < probe->overloads.size(); i += 2) {
            ASSERT_LT(i + 1, probe->overloads.size()) << name;
            EXPECT_TRUE(probe->overloads.at(i).endsWith(QLatin1Char('i'))) << name;
            EXPECT_EQ(probe->overloads.at(i).chopped(1), probe->overloads.at(i + 1).chopped(1)) << name;
        }
    }
}
