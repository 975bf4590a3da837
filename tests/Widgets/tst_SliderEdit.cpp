/*
 * Tests the object that ties a slider and a line edit to one value, along with its validators and
 * the codecs that translate between slider positions and values. A value comes in from the
 * program, from typing or from the slider, and goes out in two tiers of signals: instant ones as
 * it moves, and settled ones once the tracking interval has passed or a Return or a release cuts
 * it short. The tests record these signals and compare their order. The timers are real, so a test
 * either waits for one or sets an interval too long to run out.
 */
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderCodecPower.h"
#include "Widgets/qvSliderCodecScale.h"
#include "Widgets/qvSliderEdit.h"
#include "qvWidgetTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

#include <limits>

namespace {
// Counts the beeps instead of sounding them.
class CqvCountingSliderEdit : public CqvSliderEdit
{
public:
    using CqvSliderEdit::CqvSliderEdit;
    int beeps = 0;

protected:
    // The count works only as long as the base class sounds its beep through this virtual call.
    void beep() override { ++beeps; }
};

// Every value signal of a slider edit in the order of emission, as "name:value" with the
// overload ("i" or "d").
struct SqvSignalLog
{
    QStringList entries;

    // The connected lambdas keep this object's address, so a log must not be copied or moved once
    // it is built.
    explicit SqvSignalLog(CqvSliderEdit* edit)
    {
        // Two steps: the outer call fixes the name, and the generic inner lambda then fits both
        // overloads and tells them apart by the type it receives. An int 42 on signalValueChanged
        // is logged as changedi:42, a double 42.7 as changedd:42.7.
        auto add = [this](const char* name) {
            return [this, name](auto value) {
                const bool isInt = std::is_same<decltype(value), int>::value;
                // A double is written without trailing zeros, so 25.0 appears as d:25 in the
                // entries the tests look for.
                entries << QStringLiteral("%1%2:%3").arg(QLatin1String(name), QLatin1String(isInt ? "i" : "d")).arg(value);
            };
        };
        QObject::connect(edit, qOverload<int>(&CqvSliderEdit::signalValueChanged), add("changed"));
        QObject::connect(edit, qOverload<double>(&CqvSliderEdit::signalValueChanged), add("changed"));
        QObject::connect(edit, qOverload<int>(&CqvSliderEdit::signalValueEdited), add("edited"));
        QObject::connect(edit, qOverload<double>(&CqvSliderEdit::signalValueEdited), add("edited"));
        QObject::connect(edit, qOverload<int>(&CqvSliderEdit::signalInstantValueChanged), add("instantChanged"));
        QObject::connect(edit, qOverload<double>(&CqvSliderEdit::signalInstantValueChanged), add("instantChanged"));
        QObject::connect(edit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), add("instantEdited"));
        QObject::connect(edit, qOverload<double>(&CqvSliderEdit::signalInstantValueEdited), add("instantEdited"));
        QObject::connect(edit, &CqvSliderEdit::signalEditStarted, [this] { entries << QStringLiteral("started"); });
        QObject::connect(edit, &CqvSliderEdit::signalEditEnded, [this] { entries << QStringLiteral("ended"); });
        QObject::connect(edit, &CqvSliderEdit::signalInvalidValue, [this] { entries << QStringLiteral("invalid"); });
    }
    int count(const QString& entry) const { return entries.count(entry); }
};

// A slider 0..100 and an edit, both in a shown window, with a [0, 100] validator.
struct SqvSliderEditPanel
{
    QWidget window;
    QSlider* slider = new QSlider(Qt::Horizontal, &window);
    QLineEdit* edit = new QLineEdit(&window);
    CqvDoubleValidator validator {0, 100, 1};
    // Built from pointers to the members above, so it has to stay last: members are constructed in
    // this order and destroyed in reverse, and it is gone before the validator and the window with
    // its widgets.
    CqvCountingSliderEdit sliderEdit {slider, edit, &window};

    SqvSliderEditPanel()
    {
        slider->setGeometry(0, 0, 200, 20);
        edit->setGeometry(0, 30, 80, 20);
        sliderEdit.setValidator(&validator);
        // A QSlider starts out with 0 to 99; the range taken from the validator is what lets the
        // handle reach 100.
        sliderEdit.setRange(&validator);
        sliderEdit.setDecimals(&validator);
        window.show();
    }
};
} // namespace

TEST(SliderEdit, programValuesReportChangesOnlyIntBeforeDouble)
{
    SqvSliderEditPanel panel;
    SqvSignalLog log(&panel.sliderEdit);
    // The first value is reported once, also the initial 0.
    panel.sliderEdit.slotSetValue(0.0);
    // The instant pair comes before the settled pair. No edited entry may appear, since the value
    // came from the program and not from the user.
    EXPECT_EQ(log.entries, QStringList({"instantChangedi:0", "instantChangedd:0", "changedi:0", "changedd:0"}));
    log.entries.clear();
    panel.sliderEdit.slotSetValue(0.0);
    EXPECT_TRUE(log.entries.isEmpty());
    panel.sliderEdit.slotSetValue(42.7);
    // The int overload cuts the fraction off and does not round: 42.7 goes out as 42, which is
    // also the slider's position.
    EXPECT_EQ(log.entries, QStringList({"instantChangedi:42", "instantChangedd:42.7", "changedi:42", "changedd:42.7"}));
    EXPECT_EQ(panel.slider->value(), 42);
    EXPECT_EQ(panel.edit->text(), QLatin1String("42.7"));
    log.entries.clear();
    panel.sliderEdit.slotSetValue(42.7);
    // The text is compared as a number, so it equals the value already held and stays silent.
    panel.sliderEdit.slotSetValue(QStringLiteral("42.7"));
    EXPECT_TRUE(log.entries.isEmpty());
    // Outside the validator's range the value is repaired to the bound.
    panel.sliderEdit.slotSetValue(250);
    EXPECT_EQ(panel.sliderEdit.value(), 100.0);
}

TEST(SliderEdit, theFirstTypedValueIsReportedAsAChangeEvenWhenItIsOne)
{
    SqvSliderEditPanel panel;
    SqvSignalLog log(&panel.sliderEdit);
    QTest::keyClick(panel.edit, Qt::Key_1);
    // Within each tier the edited pair precedes the changed pair. With the default tracking the
    // key settles at once, so its edit closes inside the same key press and the next one opens
    // right behind it, with 1 as the value already delivered.
    EXPECT_EQ(log.entries,
        QStringList({"started", "instantEditedi:1", "instantEditedd:1", "instantChangedi:1", "instantChangedd:1",
            "editedi:1", "editedd:1", "changedi:1", "changedd:1", "ended", "started"}));
}

TEST(SliderEdit, aTypedValueIsOneEditEndedAfterItsValueIsDelivered)
{
    // What an undo bracket keeps of the edits: the delivered value when an edit starts and when
    // it ends. A panel's undo step compares the two, so an edit that ended before the tracking
    // timer delivered its value would hold no change, and the value would come outside any.
    struct Case
    {
        int trackingInterval;
        const char* typed;
        bool pressReturn;
        // The expected edits, each as the settled value when it started and the one when it ended.
        QVector<QPair<double, double>> steps;
    };
    // In the first case the timer settles 73 as one step, although it took two keys. In the second
    // the interval is too long to wait for, so Return has to settle the value.
    const Case cases[] = {
        {50, "73", false, {{0.0, 73.0}}},
        {5000, "45", true, {{0.0, 45.0}}},
        // Settled at once, every keystroke is a step of its own.
        {0, "12", false, {{0.0, 1.0}, {1.0, 12.0}}},
    };
    for (const Case& c : cases) {
        SqvSliderEditPanel panel;
        panel.sliderEdit.setTrackingInterval(c.trackingInterval);
        double delivered = 0.0;
        double atStart = 0.0;
        QVector<QPair<double, double>> steps;
        // Listens to the settled signal and not the instant one, so delivered stays at its old
        // value while keys are still coming in.
        QObject::connect(&panel.sliderEdit, qOverload<double>(&CqvSliderEdit::signalValueEdited),
            [&](double value) { delivered = value; });
        QObject::connect(&panel.sliderEdit, &CqvSliderEdit::signalEditStarted, [&] { atStart = delivered; });
        QObject::connect(&panel.sliderEdit, &CqvSliderEdit::signalEditEnded, [&] { steps.append({atStart, delivered}); });
        panel.edit->setFocus();
        QTest::keyClicks(panel.edit, QLatin1String(c.typed));
        if (c.pressReturn) QTest::keyClick(panel.edit, Qt::Key_Return);
        // Waits for at least the expected number of steps; the pause below then gives a surplus
        // one time to turn up before the exact comparison.
        EXPECT_TRUE(waitUntil([&] { return steps.size() >= c.steps.size(); })) << c.typed;
        // Nothing more comes after the last keystroke has settled.
        QTest::qWait(c.pressReturn ? 20 : 2 * c.trackingInterval + 20);
        EXPECT_EQ(steps, c.steps) << c.typed;
        EXPECT_EQ(panel.sliderEdit.value(), QString::fromLatin1(c.typed).toDouble());
    }
}

TEST(SliderEdit, typingUpdatesTheSliderAndAnOutOfRangeTextWaitsForItsRepair)
{
    for (bool beepOn : {true, false}) {
        SqvSliderEditPanel panel;
        // Long enough that the timer does not run out during the test, so the repair seen below is
        // the work of Return.
        panel.sliderEdit.setFixupInterval(5000);
        panel.sliderEdit.setBeepOnInvalid(beepOn);
        SqvSignalLog log(&panel.sliderEdit);
        panel.edit->setFocus();
        QTest::keyClick(panel.edit, Qt::Key_1);
        EXPECT_EQ(panel.slider->value(), 1);
        QTest::keyClick(panel.edit, Qt::Key_2);
        EXPECT_EQ(panel.slider->value(), 12);
        EXPECT_EQ(panel.sliderEdit.value(), 12.0);

        panel.edit->selectAll();
        QTest::keyClicks(panel.edit, QStringLiteral("500"));
        // The keys pass through 5 and 50, both in range; 500 is not, so the value stays at 50
        // while the text keeps what was typed.
        EXPECT_EQ(panel.sliderEdit.value(), 50.0);
        EXPECT_EQ(panel.edit->text(), QLatin1String("500"));
        EXPECT_EQ(log.count("invalid"), 0);
        QTest::qWait(50);
        EXPECT_EQ(panel.sliderEdit.value(), 50.0);

        // Return does not wait for the timer: it moves the value to the nearer bound, rewrites the
        // text with one decimal and reports the invalid input once.
        QTest::keyClick(panel.edit, Qt::Key_Return);
        EXPECT_EQ(panel.sliderEdit.value(), 100.0);
        EXPECT_EQ(panel.edit->text(), QLatin1String("100.0"));
        EXPECT_EQ(panel.slider->value(), 100);
        EXPECT_EQ(log.count("invalid"), 1);
        EXPECT_EQ(panel.sliderEdit.beeps, beepOn ? 1 : 0);
        // filter() looks for a part of an entry and minds the case, so instantEditedd:100 with its
        // capital E does not match and only settled edits are counted.
        EXPECT_EQ(log.entries.filter(QStringLiteral("editedd:100")).size(), 1) << log.entries.join(' ').toStdString();
    }
}

TEST(SliderEdit, theFixupTimerRepairsWithoutReturn)
{
    SqvSliderEditPanel panel;
    panel.sliderEdit.setFixupInterval(100);
    SqvSignalLog log(&panel.sliderEdit);
    QTest::keyClicks(panel.edit, QStringLiteral("-7"));
    // Checked straight after typing, before the interval has passed: the bad text alone is not yet
    // reported.
    EXPECT_EQ(log.count("invalid"), 0);
    ASSERT_TRUE(waitUntil([&] { return log.count("invalid") == 1; }));
    EXPECT_EQ(panel.sliderEdit.value(), 0.0);
    EXPECT_EQ(panel.edit->text(), QLatin1String("0.0"));
}

TEST(SliderEdit, anEmptyTextGivesZero)
{
    SqvSliderEditPanel panel;
    panel.sliderEdit.slotSetValue(30.0);
    panel.edit->selectAll();
    // The validator takes an empty text as acceptable, so this is a plain edit to 0 and not a
    // repair, and the field is not filled with 0.0.
    QTest::keyClick(panel.edit, Qt::Key_Backspace);
    EXPECT_TRUE(panel.edit->text().isEmpty());
    EXPECT_EQ(panel.sliderEdit.value(), 0.0);
    EXPECT_EQ(panel.slider->value(), 0);
}

TEST(SliderEdit, quietValuesMakeALaterEqualEditSilent)
{
    SqvSliderEditPanel panel;
    SqvSignalLog log(&panel.sliderEdit);
    panel.sliderEdit.setValueQuietly(25.0);
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(panel.slider->value(), 25);
    EXPECT_EQ(panel.edit->text(), QLatin1String("25.0"));
    EXPECT_EQ(panel.sliderEdit.value(), 25.0);
    // The user settles on the same value: no value signal.
    panel.slider->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(panel.sliderEdit.value(), 25.0);
    // The short pattern catches the double overload of every value signal, instant and settled,
    // edited and changed.
    EXPECT_TRUE(log.entries.filter(QStringLiteral("d:25")).isEmpty()) << log.entries.join(' ').toStdString();
    panel.sliderEdit.slotSetValue(25.0);
    EXPECT_TRUE(log.entries.filter(QStringLiteral("d:25")).isEmpty());
    // A different value is reported as usual.
    panel.slider->setSliderPosition(26);
    EXPECT_EQ(log.count("editedd:26"), 1);
}

TEST(SliderEdit, survivesItsLineEditAndValidator)
{
    SqvSliderEditPanel panel;
    // The slider edit has to notice that its line edit is gone: the value must still reach the
    // slider, and lineEdit() must give null rather than a stale pointer.
    delete panel.edit;
    panel.sliderEdit.slotSetValue(64.0);
    EXPECT_EQ(panel.slider->value(), 64);
    EXPECT_EQ(panel.sliderEdit.lineEdit(), nullptr);
    QSlider* slider = panel.slider;
    QSignalSpy edited(&panel.sliderEdit, qOverload<double>(&CqvSliderEdit::signalValueEdited));
    // One single step from 64 gives 65 and is reported once, with no text field to write to.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(panel.sliderEdit.value(), 65.0);
    EXPECT_EQ(edited.size(), 1);

    auto* validator = new CqvDoubleValidator(0, 10, 0);
    panel.sliderEdit.setValidator(validator);
    delete validator;
    EXPECT_EQ(panel.sliderEdit.validator(), nullptr);
    // 80 lies outside the deleted validator's 0 to 10; it is kept because that validator no longer
    // has a say.
    panel.sliderEdit.slotSetValue(80.0);
    EXPECT_EQ(panel.sliderEdit.value(), 80.0);
}

TEST(SliderEdit, codecsMapPositionsAndRanges)
{
    CqvSliderCodecPower power;
    struct Case
    {
        int position;
        double value;
    };
    // The values lie on straight pieces through 0/0, 50/100, 75/200, 95/400 and 100/500, each
    // steeper than the last. Position 60 gives 100 + 10 * 4 = 140 and 98 gives 400 + 3 * 20 = 460;
    // positions outside 0 to 100 are held at the ends.
    const Case table[] = {{-3, 0}, {0, 0}, {25, 50}, {50, 100}, {60, 140}, {75, 200}, {80, 250}, {95, 400},
        {98, 460}, {100, 500}, {130, 500}};
    for (const Case& c : table) EXPECT_EQ(power.positionToValue(c.position), c.value) << c.position;
    // The way back drops the fraction: 110 lies at 50 + 10 / 4 = 52.5 and gives 52. A value
    // therefore need not survive a round trip, as position 52 stands for 108.
    const Case back[] = {{0, -5}, {0, 0.4}, {1, 2}, {50, 100}, {52, 110}, {75, 200}, {76, 210}, {95, 400},
        {96, 420}, {100, 500}, {100, 900}};
    for (const Case& c : back) EXPECT_EQ(power.valueToPosition(c.value), c.position) << c.value;

    CqvSliderCodecScale scale(0.01);
    // 0.257 / 0.01 is 25.7 and is cut towards zero, so the negative value gives -25 and not -26.
    EXPECT_EQ(scale.valueToPosition(0.257), 25);
    EXPECT_EQ(scale.valueToPosition(-0.257), -25);
    EXPECT_DOUBLE_EQ(scale.positionToValue(30), 0.3);

    QSlider slider;
    CqvSliderEdit sliderEdit(&slider);
    sliderEdit.setRange(0.0, 2.0);
    // The range was set before the codec, so setting the codec has to translate it again: 2.0 /
    // 0.01 makes 200 the slider's maximum.
    sliderEdit.setCodec(&scale);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 200);
    slider.setValue(150);
    // The action signal makes the slider edit take over the position, 150 * 0.01 = 1.5.
    slider.triggerAction(QAbstractSlider::SliderMove);
    EXPECT_DOUBLE_EQ(sliderEdit.value(), 1.5);
    // An open range leaves the slider alone.
    sliderEdit.setRange(std::numeric_limits<double>::lowest(), 5.0);
    EXPECT_EQ(slider.maximum(), 200);
    CqvIntValidator wide;
    // An int validator built without bounds counts as open on both sides, so the limits become
    // those of double and not those of int.
    sliderEdit.setRange(&wide);
    EXPECT_EQ(sliderEdit.minimum(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(sliderEdit.maximum(), std::numeric_limits<double>::max());
}

TEST(SliderEdit, doubleValidatorAcceptsItsRangeWithinRelativeTolerance)
{
    CqvDoubleValidator validator(0, 0.3, 2);
    struct Case
    {
        const char* text;
        QValidator::State state;
        const char* fixed;
    };
    // 0.30000000000000004 is rounding noise of the kind 0.1 + 0.2 leaves and must pass, while
    // 0.3000000001 is really too high and is set to 0.3. An accepted text is left as typed, 1e-1
    // included; with 0 in the range that also holds for abc and the empty text.
    const Case cases[] = {{"0.3", QValidator::Acceptable, "0.3"},
        {"0.30000000000000004", QValidator::Acceptable, "0.30000000000000004"},
        {"0.3000000001", QValidator::Invalid, "0.3"}, {"", QValidator::Acceptable, ""},
        {"-0.1", QValidator::Invalid, "0"}, {"abc", QValidator::Acceptable, "abc"}, {"0.15", QValidator::Acceptable, "0.15"},
        {"1e-1", QValidator::Acceptable, "1e-1"}};
    for (const Case& c : cases) {
        QString text = QLatin1String(c.text);
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
        validator.fixup(text);
        EXPECT_EQ(text, QLatin1String(c.fixed)) << c.text;
    }
    // A range without 0: texts that are no number become the default, the bound nearest 0.
    CqvDoubleValidator positive(2, 8, 1);
    EXPECT_EQ(positive.defaultValue(), 2.0);
    QString text = QStringLiteral("x");
    positive.fixup(text);
    // The validator writes its default in short form, 2 and not 2.0, although it was given one
    // decimal.
    EXPECT_EQ(text, QLatin1String("2"));
    CqvDoubleValidator negative(-8, -2, 1);
    EXPECT_EQ(negative.defaultValue(), -2.0);
    // A default outside the range is moved to the nearer bound, here the lower one.
    negative.slotSetDefaultValue(-20);
    EXPECT_EQ(negative.defaultValue(), -8.0);
    // Between these two calls the top, -9.5, lies below the old bottom, -8. Once the bottom
    // follows, the range is -10 to -9.5 and the default of -8 has to end at its upper bound.
    negative.setTop(-9.5);
    negative.setBottom(-10);
    EXPECT_EQ(negative.defaultValue(), -9.5);
}

TEST(SliderEdit, intValidatorClampsAndFallsBackToItsDefault)
{
    CqvIntValidator validator(5, 50);
    EXPECT_EQ(validator.defaultValue(), 5);
    struct Case
    {
        const char* text;
        const char* fixed;
    };
    // A number too large for an int still counts as a number and goes to the top, 50; x and the
    // empty text are none and get the default, 5. The 5 for -3 is the lower bound.
    const Case cases[] = {{"20", "20"}, {"70", "50"}, {"-3", "5"}, {"x", "5"}, {"99999999999", "50"}, {"", "5"}};
    for (const Case& c : cases) {
        QString text = QLatin1String(c.text);
        validator.fixup(text);
        EXPECT_EQ(text, QLatin1String(c.fixed)) << c.text;
    }
    // A double default loses its fraction, and the new range below then pulls the 30 up to 40.
    validator.slotSetDefaultValue(30.9);
    EXPECT_EQ(validator.defaultValue(), 30);
    validator.slotSetRange(40, 60);
    EXPECT_EQ(validator.defaultValue(), 40);
}

TEST(SliderEdit, aDragSettlesOnEveryMoveOrOnceAfterTheLastOne)
{
    struct Case
    {
        int trackingInterval;
        bool release; // released at once, or left to the tracking timer
    };
    // With 0 each move settles, with 40 the timer settles after the last one, and with 60000 only
    // the release can do it within the test.
    for (const Case c : {Case {0, true}, Case {40, false}, Case {60000, true}}) {
        SqvSliderEditPanel panel;
        panel.sliderEdit.setTrackingInterval(c.trackingInterval);
        SqvSignalLog log(&panel.sliderEdit);
        // Marks the handle as held without any mouse events, so the positions set below count as
        // moves of one drag.
        panel.slider->setSliderDown(true);
        panel.slider->setSliderPosition(30);
        panel.slider->setSliderPosition(40);
        // The instant signals and the text follow each move, whatever the tracking interval.
        EXPECT_EQ(log.count("instantEditedd:30"), 1) << c.trackingInterval;
        EXPECT_EQ(log.count("instantChangedd:40"), 1) << c.trackingInterval;
        EXPECT_EQ(panel.edit->text(), QLatin1String("40.0"));
        // Without tracking every move settles; with it, nothing settles while the handle moves.
        EXPECT_EQ(log.count("editedd:30"), c.trackingInterval == 0 ? 1 : 0) << c.trackingInterval;
        EXPECT_EQ(log.count("changedd:40"), c.trackingInterval == 0 ? 1 : 0) << c.trackingInterval;
        if (c.release)
            panel.slider->setSliderDown(false);
        else
            EXPECT_TRUE(waitUntil([&] { return log.count("editedd:40") == 1; }));
        // The last position settles exactly once, with its edited signal before its changed one.
        EXPECT_EQ(log.count("editedd:40"), 1) << c.trackingInterval;
        EXPECT_EQ(log.count("changedd:40"), 1) << c.trackingInterval;
        EXPECT_LT(log.entries.indexOf("editedd:40"), log.entries.indexOf("changedd:40"));
        // Here the timer has already settled 40 while the handle was still held, so the release
        // may only close the edit.
        if (!c.release) {
            panel.slider->setSliderDown(false);
            EXPECT_EQ(log.count("editedd:40"), 1) << "the release repeats no settled value";
        }
        // A drag stays one edit until the release, even when each move settles; typing at interval
        // 0 closes one per key instead.
        EXPECT_EQ(log.count("ended"), 1) << c.trackingInterval;
        EXPECT_EQ(panel.sliderEdit.value(), 40.0);
    }
}
