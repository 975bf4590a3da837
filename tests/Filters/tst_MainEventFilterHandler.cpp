/*
 * Key, activation and button events are sent through the application-wide event filter, and the
 * tests check which registrants it calls, in which order, and whether it swallows the event. Fakes
 * append their calls to one shared log, so a single joined string proves both content and order.
 * The light-table action is checked separately through the icon it shows. Because the filter is a
 * singleton, the fixture has to attach its own objects before a test and detach them afterwards.
 * The reset buttons are also tested alone, for their icons and their click signal.
 */
#include "Filters/qvAltResetButton.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Filters/qvShiftResetButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The letters come out in the fixed order S, C, A whatever key was pressed first, so Shift and Alt
// together read SA in the expected strings.
QString modifierText(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ShiftModifier) text += QLatin1Char('S');
    if (modifiers & Qt::ControlModifier) text += QLatin1Char('C');
    if (modifiers & Qt::AltModifier) text += QLatin1Char('A');
    return text.isEmpty() ? QStringLiteral("none") : text;
}

QString keyText(int key)
{
    return key == Qt::Key_Space ? QStringLiteral("Space") : key == Qt::Key_Alt ? QStringLiteral("Alt") : QString::number(key);
}

// Every registrant writes what the filter asked of it into one shared list, in call order.
struct CallLog
{
    QStringList calls;
};

class FakePreview : public CqvKeyForwardingPreview
{
public:
    explicit FakePreview(CallLog& log) : m_log(log) { }
    // The fake's answer to both forwarded keys. The filter passes it on as the swallow result for
    // a Space press, while an Alt press or release goes on to the application even when the
    // preview takes it.
    bool takesKeys = true;
    bool forwardKeyPress(int key) override
    {
        m_log.calls << QStringLiteral("preview press ") + keyText(key);
        return takesKeys;
    }
    bool forwardKeyRelease(int key) override
    {
        m_log.calls << QStringLiteral("preview release ") + keyText(key);
        return takesKeys;
    }
    void updateToolCursor(Qt::KeyboardModifiers modifiers) override
    {
        m_log.calls << QStringLiteral("preview cursor ") + modifierText(modifiers);
    }

private:
    CallLog& m_log;
};

class FakePanel : public CqvAltKeyPanel
{
public:
    explicit FakePanel(CallLog& log) : m_log(log) { }
    void setAltPressed(bool pressed) override { m_log.calls << QStringLiteral("panel alt %1").arg(int(pressed)); }

private:
    CallLog& m_log;
};

class FakeCurve : public CqvModifierCursorWidget
{
public:
    FakeCurve(CallLog& log, const char* name) : m_log(log), m_name(QLatin1String(name)) { }
    void updateModifierCursor(Qt::KeyboardModifiers modifiers) override
    {
        m_log.calls << m_name + QLatin1Char(' ') + modifierText(modifiers);
    }

private:
    CallLog& m_log;
    QString m_name;
};

class FakeLightTable : public CqvLightTableActivity
{
public:
    bool active = false;
    bool isActive() const override { return active; }
};

// A reset button that notes each modifier call before it does its own work.
template<class Button>
class CountingButton : public Button
{
public:
    // The base constructor puts the button on the filter's list by itself, which is why the
    // fixture makes no register call for buttons. The log reference must outlive the button.
    CountingButton(CallLog& log, const char* name) : m_log(log), m_name(QLatin1String(name)) { }
    void setModifierIcon(bool on) override
    {
        m_log.calls << QStringLiteral("%1 %2").arg(m_name).arg(int(on));
        // The qualified call runs the real button's work; without the qualification the override
        // would call itself without end.
        Button::setModifierIcon(on);
    }

private:
    CallLog& m_log;
    QString m_name;
};
using CountingAltButton = CountingButton<CqvAltResetButton>;
using CountingShiftButton = CountingButton<CqvShiftResetButton>;

Qt::KeyboardModifiers ownModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

// A new pixmap gives the icon a cache key of its own, while copies of the icon share that key.
// actionIcon() relies on both.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The filter with the light-table action and its four icons; registrants are added by the
// tests. Everything is taken off the singleton again afterwards.
class EventFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters to the index that actionIcon() returns: 0 is the neutral icon, 1 the
        // one for an active light table, 2 the one for Alt and 3 the one for Shift.
        icons = {colourIcon(Qt::white), colourIcon(Qt::red), colourIcon(Qt::green), colourIcon(Qt::blue)};
        action.setIcon(initialIcon);
        filter.setZRXAction(&action, icons[0], icons[1], icons[2], icons[3]);
        filter.setLightTableController(&lightTable);
        // The filter is also the receiver context of this connection, so TearDown() can drop it
        // with one disconnect call.
        QObject::connect(&filter, &CqvMainEventFilterHandler::signalEscapeReleased, &filter, [this] { ++escapes; });
    }
    void TearDown() override
    {
        // The connected lambda captures the fixture. The singleton lives on after the test, so a
        // connection left in place would count into a destroyed object.
        filter.disconnect(&filter);
        filter.setFilterDisabled(false);
        filter.setPreviewWidget(nullptr);
        filter.setLightTableController(nullptr);
        filter.setZRXAction(nullptr, QIcon(), QIcon(), QIcon(), QIcon());
        // Tests that registered no panel or curve come through here too, so unregistering
        // something that is not on a list has to be harmless. The buttons need no call, since they
        // leave the list when they are destroyed.
        filter.unregisterGradationInterface(&panel);
        filter.unregisterGradCurveUI(&gradCurve);
        filter.unregisterTonqCurveUI(&tonqCurve);
    }

    void registerEverything()
    {
        filter.setPreviewWidget(&preview);
        filter.registerGradationInterface(&panel);
        filter.registerGradCurveUI(&gradCurve);
        filter.registerTonqCurveUI(&tonqCurve);
        altButton = std::make_unique<CountingAltButton>(log, "altbtn");
        shiftButton = std::make_unique<CountingShiftButton>(log, "shiftbtn");
    }

    // `modifiers` as the filter reads them from the event: a modifier key's own modifier is
    // in them for a press and not for a release, the opposite of the state the window system
    // hands over (QKeyEvent flips it back).
    bool sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
    {
        // XOR undoes in advance the flip that QKeyEvent makes when its modifiers are read. A Shift
        // press meant to read as Shift is built with no modifier, and a Shift release meant to
        // read as none is built with Shift. For other keys ownModifier() is empty and the
        // modifiers pass unchanged.
        QKeyEvent event(type, key, modifiers ^ ownModifier(key));
        return filter.eventFilter(&target, &event);
    }

    // 0..3 for the light-table icon the action shows, -1 while it still has its first one.
    int actionIcon() const
    {
        for (int i = 0; i < icons.size(); ++i)
            if (action.icon().cacheKey() == icons[i].cacheKey()) return i;
        // The result -2 stands for an icon that is neither the first one nor one of the four; no
        // test expects it, so such an icon fails.
        return action.icon().cacheKey() == initialIcon.cacheKey() ? -1 : -2;
    }

    CqvMainEventFilterHandler& filter = CqvSingleton<CqvMainEventFilterHandler>::instance();
    // The log is declared before the fakes and buttons that hold a reference to it, so it is built
    // first and destroyed last.
    CallLog log;
    FakePreview preview {log};
    FakePanel panel {log};
    FakeCurve gradCurve {log, "grad"};
    FakeCurve tonqCurve {log, "tonq"};
    FakeLightTable lightTable;
    std::unique_ptr<CountingAltButton> altButton;
    std::unique_ptr<CountingShiftButton> shiftButton;
    QObject target;
    QAction action {nullptr};
    QIcon initialIcon = colourIcon(Qt::black);
    QList<QIcon> icons;
    int escapes = 0;
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kControl = Qt::ControlModifier;
constexpr QEvent::Type kPress = QEvent::KeyPress;
constexpr QEvent::Type kRelease = QEvent::KeyRelease;
} // namespace

TEST_F(EventFilterTest, keysReachTheRegistrantsInTheirOrder)
{
    struct Case
    {
        const char* name;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool registrants;
        bool lightTableActive;
        bool previewTakes;
        bool swallowed;
        int icon; // -1: unchanged
        const char* calls;
        int escapes;
    };
    // Shift calls the button, the second curve and then the preview's cursor; Alt calls the
    // preview, the button, the panel and then both curves. The preview cursor sees Shift or
    // Control when one of them is down alone, and none when both are, while Alt is left out: Shift
    // with Alt held logs "tonq SA" but "preview cursor S". The icon ignores Control, goes back to
    // 0 when Shift and Alt are both down, and is not changed by keys while the light table is
    // active.
    const Case cases[] = {
        {"space press taken", kPress, Qt::Key_Space, kNone, true, false, true, true, -1, "preview press Space", 0},
        {"space press refused", kPress, Qt::Key_Space, kNone, true, false, false, false, -1, "preview press Space", 0},
        {"space release", kRelease, Qt::Key_Space, kNone, true, false, true, false, -1, "", 0},
        {"space without preview", kPress, Qt::Key_Space, kNone, false, false, true, false, -1, "", 0},
        {"escape press", kPress, Qt::Key_Escape, kNone, true, false, true, false, -1, "", 0},
        {"escape release", kRelease, Qt::Key_Escape, kNone, true, false, true, false, -1, "", 1},
        {"escape release alone", kRelease, Qt::Key_Escape, kNone, false, false, true, false, -1, "", 1},
        {"shift press", kPress, Qt::Key_Shift, kShift, true, false, true, false, 3,
            "shiftbtn 1|tonq S|preview cursor S", 0},
        {"shift press with alt held", kPress, Qt::Key_Shift, kShift | kAlt, true, false, true, false, 0,
            "shiftbtn 1|tonq SA|preview cursor S", 0},
        {"shift press with control held", kPress, Qt::Key_Shift, kShift | kControl, true, false, true, false, 3,
            "shiftbtn 1|tonq SC|preview cursor none", 0},
        {"shift release", kRelease, Qt::Key_Shift, kNone, true, false, true, false, 0,
            "shiftbtn 0|tonq none|preview cursor none", 0},
        {"shift with light table active", kPress, Qt::Key_Shift, kShift, true, true, true, false, -1,
            "shiftbtn 1|tonq S|preview cursor S", 0},
        {"shift alone", kPress, Qt::Key_Shift, kShift, false, false, true, false, 3, "", 0},
        {"control press", kPress, Qt::Key_Control, kControl, true, false, true, false, -1, "preview cursor C", 0},
        {"control press with shift held", kPress, Qt::Key_Control, kControl | kShift, true, false, true, false, -1,
            "preview cursor none", 0},
        {"control release", kRelease, Qt::Key_Control, kNone, true, false, true, false, -1, "preview cursor none", 0},
        {"alt press", kPress, Qt::Key_Alt, kAlt, true, false, true, false, 2,
            "preview press Alt|altbtn 1|panel alt 1|grad A|tonq A", 0},
        {"alt press with shift held", kPress, Qt::Key_Alt, kAlt | kShift, true, false, true, false, 0,
            "preview press Alt|altbtn 1|panel alt 1|grad SA|tonq SA", 0},
        {"alt release", kRelease, Qt::Key_Alt, kNone, true, false, true, false, 0,
            "preview release Alt|altbtn 0|panel alt 0|grad none|tonq none", 0},
        {"alt with light table active", kPress, Qt::Key_Alt, kAlt, true, true, true, false, -1,
            "preview press Alt|altbtn 1|panel alt 1|grad A|tonq A", 0},
        {"other key", kPress, Qt::Key_A, kShift | kAlt, true, false, true, false, -1, "", 0},
    };
    for (const Case& c : cases) {
        // Google Test has already run SetUp() for the test body, so the rows start by undoing it.
        // This takes the previous row's registrants off the singleton; otherwise a row without
        // registrants would still reach them.
        TearDown();
        SetUp();
        log.calls.clear();
        escapes = 0;
        altButton.reset();
        shiftButton.reset();
        if (c.registrants) registerEverything();
        preview.takesKeys = c.previewTakes;
        lightTable.active = c.lightTableActive;
        // Setting the first icon again makes -1 mean that this one event left the action alone.
        action.setIcon(initialIcon);

        EXPECT_EQ(sendKey(c.type, c.key, c.modifiers), c.swallowed) << c.name;
        EXPECT_EQ(log.calls.join(QLatin1Char('|')), QLatin1String(c.calls)) << c.name;
        EXPECT_EQ(actionIcon(), c.icon) << c.name;
        EXPECT_EQ(escapes, c.escapes) << c.name;
    }
}

TEST_F(EventFilterTest, aDisabledFilterSwallowsNothingAndChangesNothing)
{
    registerEverything();
    // Everything stays registered, so the silence that follows comes from the switch and not from
    // missing registrants.
    filter.setFilterDisabled(true);
    EXPECT_FALSE(sendKey(kPress, Qt::Key_Space, kNone));
    EXPECT_FALSE(sendKey(kPress, Qt::Key_Shift, kShift));
    EXPECT_FALSE(sendKey(kRelease, Qt::Key_Escape, kNone));
    QEvent activate(QEvent::ApplicationActivate);
    EXPECT_FALSE(filter.eventFilter(&target, &activate));
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_EQ(actionIcon(), -1);
    EXPECT_EQ(escapes, 0);

    filter.setFilterDisabled(false);
    EXPECT_TRUE(sendKey(kPress, Qt::Key_Space, kNone));
    EXPECT_FALSE(sendKey(kRelease, Qt::Key_Escape, kNone));
    // The count is 1 and not 2: the Escape released while the filter was disabled is dropped, not
    // delivered later.
    EXPECT_EQ(escapes, 1);
}

TEST_F(EventFilterTest, activationShowsWhetherTheLightTableIsActive)
{
    // Both event types are tried with both states because the icon follows what the controller
    // reports and not whether the application was activated or deactivated.
    for (QEvent::Type type : {QEvent::ApplicationActivate, QEvent::ApplicationDeactivate}) {
        QEvent event(type);
        lightTable.active = true;
        EXPECT_FALSE(filter.eventFilter(&target, &event));
        EXPECT_EQ(actionIcon(), 1);
        lightTable.active = false;
        EXPECT_FALSE(filter.eventFilter(&target, &event));
        EXPECT_EQ(actionIcon(), 0);
    }
    // Until the controller hands itself over the light table counts as not active.
    filter.setLightTableController(nullptr);
    // The loop ended with icon 0 showing. Without this reset the check for 0 below would pass even
    // if the filter did nothing.
    action.setIcon(initialIcon);
    QEvent activate(QEvent::ApplicationActivate);
    filter.eventFilter(&target, &activate);
    EXPECT_EQ(actionIcon(), 0);
    // An action that is gone is not touched.
    filter.setZRXAction(nullptr, icons[0], icons[1], icons[2], icons[3]);
    EXPECT_FALSE(filter.eventFilter(&target, &activate));
}

TEST_F(EventFilterTest, buttonsAppearOncePerRegistrationPanelsOnce)
{
    registerEverything();
    // The button's constructor has registered it once already, so this second entry makes the Alt
    // press reach it twice. The panel registered twice is called once.
    filter.registerAltResetButton(altButton.get());
    filter.registerGradationInterface(&panel);
    sendKey(kPress, Qt::Key_Alt, kAlt);
    EXPECT_EQ(log.calls.filter(QStringLiteral("altbtn")).size(), 2);
    EXPECT_EQ(log.calls.filter(QStringLiteral("panel")).size(), 1);

    log.calls.clear();
    // One unregister call takes away one of the two entries, so the release still reaches the
    // button once, while the panel's single entry is gone.
    filter.unregisterAltResetButton(altButton.get());
    filter.unregisterGradationInterface(&panel);
    sendKey(kRelease, Qt::Key_Alt, kNone);
    EXPECT_EQ(log.calls.filter(QStringLiteral("altbtn")).size(), 1);
    EXPECT_EQ(log.calls.filter(QStringLiteral("panel")).size(), 0);

    // A destroyed button has left the list.
    log.calls.clear();
    altButton.reset();
    shiftButton.reset();
    sendKey(kPress, Qt::Key_Alt, kAlt);
    sendKey(kPress, Qt::Key_Shift, kShift);
    EXPECT_TRUE(log.calls.filter(QStringLiteral("btn")).isEmpty());
}

TEST_F(EventFilterTest, installedOnTheApplicationItSwallowsOnlyTheSpaceThePreviewTakes)
{
    class KeyCounter : public QWidget
    {
    public:
        int presses = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++presses; }
    };
    KeyCounter widget;
    filter.setPreviewWidget(&preview);
    // A filter on the application object sees an event before the receiving widget does, so the
    // widget's count tells directly what was swallowed.
    qApp->installEventFilter(&filter);
    QKeyEvent space(kPress, Qt::Key_Space, kNone);
    QCoreApplication::sendEvent(&widget, &space);
    EXPECT_EQ(widget.presses, 0);
    preview.takesKeys = false;
    QCoreApplication::sendEvent(&widget, &space);
    // Built without a modifier, this press reads as Shift once QKeyEvent has flipped it, which
    // explains icon 3 below.
    QKeyEvent shift(kPress, Qt::Key_Shift, kNone);
    QCoreApplication::sendEvent(&widget, &shift);
    // The two presses are the refused Space and the Shift; the Space that was taken did not
    // arrive.
    EXPECT_EQ(widget.presses, 2);
    EXPECT_EQ(actionIcon(), 3);
    // The filter outlives the fixture, so it has to come off the application before other tests
    // send events.
    qApp->removeEventFilter(&filter);
}

TEST(ResetButton, modifierIconsShowOnlyOnVisibleButtons)
{
    QWidget window;
    CqvAltResetButton button(&window);
    const qint64 normal = button.icon().cacheKey();
    EXPECT_FALSE(button.icon().isNull());

    // Hidden: the icon stays, also when the button is shown later.
    button.setModifierIcon(true);
    EXPECT_EQ(button.icon().cacheKey(), normal);
    window.show();
    EXPECT_EQ(button.icon().cacheKey(), normal);

    button.setModifierIcon(true);
    const qint64 alternative = button.icon().cacheKey();
    EXPECT_NE(alternative, normal);
    EXPECT_FALSE(button.icon().isNull());
    button.setModifierIcon(false);
    // The same cache key comes back, so the button returns to the icon it had and does not build
    // an equal one.
    EXPECT_EQ(button.icon().cacheKey(), normal);

    CqvShiftResetButton shiftButton(&window);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden button would ignore the modifier call.
    shiftButton.show();
    shiftButton.setModifierIcon(true);
    EXPECT_FALSE(shiftButton.icon().isNull());
    EXPECT_NE(shiftButton.icon().cacheKey(), alternative);
}

TEST(ResetButton, altButtonSignalsEveryMouseButton)
{
    CqvAltResetButton button;
    int clicks = 0;
    QObject::connect(&button, &CqvAltResetButton::signalClicked, [&] { ++clicks; });
    for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Just the press is sent, without a release, so the signal must come from the press
        // itself. An ordinary button click would need both and the left button.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), mouse, mouse, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &press);
    }
    EXPECT_EQ(clicks, 3);
}
