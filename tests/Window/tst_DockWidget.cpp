/*
 * Puts dock widgets through expanding, activating, closing, marking, floating and icon sharing,
 * and reads the results from their state and from signal spies. A struct supplies a panel of plain
 * controls and a helper wraps it in a dock. The panel has no owner of its own and passes to the
 * dock, so a test has to dispose of the dock alone: by smart pointer, delete, a parent window, or
 * the dock's own deletion on close.
 */
#include "Control/qvSignalForwardingWidget.h"
#include "Widgets/qvSpinBox.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDockWidgetTitleBar.h"
#include "Window/qvWorkFlowDockWidget.h"

#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A panel with an expert button, an expert control, and controls whose clicks mark the dock.
struct SqvPanel
{
    // The other members take this widget as parent in their initialisers, so it must stay declared
    // first.
    CqvSignalForwardingWidget* widget = new CqvSignalForwardingWidget;
    QPushButton* expert = new QPushButton(QStringLiteral("Expert"), widget);
    QLabel* expertControl = new QLabel(QStringLiteral("radius"), widget);
    QCheckBox* check = new QCheckBox(QStringLiteral("on"), widget);
    CqvSpinBox* spin = new CqvSpinBox(widget);
    QLabel* label = new QLabel(QStringLiteral("plain"), widget);
    SqvPanel()
    {
        expert->setObjectName(QStringLiteral("usm_exp_PBN"));
        expert->setCheckable(true);
        expertControl->setObjectName(QStringLiteral("usm_expert_radius_LBL"));
        auto* layout = new QVBoxLayout(widget);
        for (QWidget* w : {static_cast<QWidget*>(expert), static_cast<QWidget*>(expertControl),
                 static_cast<QWidget*>(check), static_cast<QWidget*>(spin), static_cast<QWidget*>(label)})
            layout->addWidget(w);
    }
};

// The 3 is the dialog index that comes back in the dock's signals and that slotSetActiveSilent
// compares, so the expected argument lists depend on it. The dock starts expanded, and the caller
// owns it until a parent or its own close takes over.
CqvDockWidget* makeDock(QWidget* panel, const QString& name = QStringLiteral("qvUSM"), bool withExpand = true,
    bool active = false, bool defaultMode = true)
{
    return new CqvDockWidget(name, QStringLiteral("Sharpening"), panel, 5, true, true, active, 3, true, true,
        defaultMode, nullptr, nullptr, Qt::WindowFlags(), QIcon(), true, withExpand);
}
} // namespace

TEST(DockWidget, NullPanelCannotBeBuilt)
{
    // The capture must exist before the constructor logs and throws. The thrown value is a plain
    // int, which a handler for std::exception would miss.
    CqvLogCapture log;
    EXPECT_THROW(CqvBaseDockWidget(QStringLiteral("x"), QStringLiteral("x"), nullptr, 0), int);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Given widget pointer is zero (throwing exception)!")));
}

TEST(DockWidget, ExpandAndCollapse)
{
    SqvPanel panel;
    QPointer<CqvDockWidget> dock = makeDock(panel.widget);
    QSignalSpy expanding(dock.data(), &CqvDockWidget::signalIsExpanding);
    EXPECT_EQ(dock->widget(), panel.widget);
    dock->toggleExpanded();
    EXPECT_FALSE(dock->isExpanded());
    // While collapsed, widget() returns another widget, so it does not lead to the panel in that
    // state.
    EXPECT_NE(dock->widget(), panel.widget);
    dock->toggleExpanded();
    EXPECT_TRUE(dock->isExpanded());
    EXPECT_EQ(dock->widget(), panel.widget);
    // Two toggles, one signal: expanding is announced, with name and dialog index, collapsing is
    // not.
    ASSERT_EQ(expanding.count(), 1);
    EXPECT_EQ(expanding.first(), (QList<QVariant> {QStringLiteral("qvUSM"), 3}));
    delete dock;

    // Without an expand button a dock can only become expanded.
    SqvPanel other;
    std::unique_ptr<CqvDockWidget> fixed(makeDock(other.widget, QStringLiteral("qvUSM"), false));
    fixed->toggleExpanded();
    fixed->toggleExpanded();
    EXPECT_TRUE(fixed->isExpanded());
}

// A dock built collapsed shows its placeholder, yet the panel is its own from the start: shown
// when the dock expands, and gone with the dock also when it was never shown.
TEST(DockWidget, aCollapsedDockOwnsItsPanelAndTakesItAlong)
{
    for (bool expandFirst : {false, true}) {
        SCOPED_TRACE(expandFirst ? "expanded once" : "never expanded");
        SqvPanel panel;
        QPointer<QWidget> widget = panel.widget;
        auto* dock = new CqvDockWidget(QStringLiteral("qvNavigator"), QStringLiteral("Navigator"), widget, 0, false,
            false, false, 0, true, false, false, nullptr, nullptr, Qt::WindowFlags(), QIcon(), true, true);
        // isVisible() also needs the parents to be shown, so without this the check after
        // expanding would fail.
        dock->show();
        EXPECT_NE(dock->widget(), widget.data());
        // The panel is deleted with the dock because it is its child, even while widget() is
        // something else.
        EXPECT_EQ(widget->parentWidget(), dock);
        EXPECT_FALSE(widget->isVisible());
        if (expandFirst) {
            dock->toggleExpanded();
            EXPECT_EQ(dock->widget(), widget.data());
            EXPECT_TRUE(widget->isVisible());
        }
        delete dock;
        EXPECT_TRUE(widget.isNull());
    }
}

TEST(DockWidget, ActivationSignalsOnlyRealChanges)
{
    SqvPanel panel;
    std::unique_ptr<CqvDockWidget> dock(makeDock(panel.widget, QStringLiteral("qvUSM"), true, true));
    QSignalSpy activeSet(dock.get(), &CqvDockWidget::signalActiveSetTo);
    dock->setActive(true);
    EXPECT_EQ(activeSet.count(), 0);
    // The silent slot needs the right dialog index: 2 leaves the dock active, 3 switches it off,
    // and neither call emits signalActiveSetTo.
    dock->slotSetActiveSilent(QStringLiteral("qvUSM"), 2, false);  // wrong dialog index
    EXPECT_TRUE(dock->isActive());
    dock->slotSetActiveSilent(QStringLiteral("qvUSM"), 3, false);
    EXPECT_FALSE(dock->isActive());
    EXPECT_EQ(activeSet.count(), 0);
    dock->setActive(true);
    ASSERT_EQ(activeSet.count(), 1);
    EXPECT_EQ(activeSet.first(), (QList<QVariant> {true, 3}));

    // A change from the panel switches it on, unless that is suppressed.
    dock->setActive(false);
    dock->connectAutoActivate();
    // Suppression is tried while the dock is still inactive; once it is active, a blocked and a
    // passed change would look the same.
    dock->setAutoActivateSuppressed(true);
    emit panel.widget->signalFilterUpdateFromUi();
    EXPECT_FALSE(dock->isActive());
    dock->setAutoActivateSuppressed(false);
    emit panel.widget->signalFilterUpdateFromUi();
    EXPECT_TRUE(dock->isActive());
}

TEST(DockWidget, ClosingDeactivatesExceptTheGreyDialog)
{
    struct Case { const char* name; bool deactivated; };
    for (const Case& c : {Case {"qvUSM", true}, Case {"qvMzwr", false}}) {
        SqvPanel panel;
        // Built active, so that closing has a state to switch off. The dock deletes itself, which
        // an owning smart pointer would repeat; QPointer just observes, and the wait below runs
        // the event loop so that a deferred deletion is seen too.
        QPointer<CqvDockWidget> dock = makeDock(panel.widget, QLatin1String(c.name), true, true);
        QSignalSpy closing(dock.data(), &CqvBaseDockWidget::signalIsClosing);
        QSignalSpy activeSet(dock.data(), &CqvDockWidget::signalActiveSetTo);
        QSignalSpy reset(dock.data(), &CqvDockWidget::signalResetFilterParameter);
        dock->slotCloseByUser();
        EXPECT_EQ(closing.count(), 1) << c.name;
        EXPECT_EQ(activeSet.count(), c.deactivated ? 1 : 0) << c.name;
        EXPECT_EQ(reset.count(), 1) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return dock.isNull(); }, NqvTestEnv::kPatienceMs))
            << c.name << " is deleted when closed";
    }
}

// The expert button is the inverse of default mode: built with defaultMode false it starts
// checked, and setDefaultMode(true) unchecks it. The dock is given the panel alone and has to find
// the button inside it.
TEST(DockWidget, ExpertButtonFollowsDefaultMode)
{
    SqvPanel panel;
    std::unique_ptr<CqvDockWidget> dock(makeDock(panel.widget, QStringLiteral("qvUSM"), true, false, false));
    EXPECT_EQ(dock->getExpertButton(), panel.expert);
    EXPECT_TRUE(dock->isExpertButtonChecked());
    EXPECT_FALSE(dock->isDefaultMode());
    dock->setDefaultMode(true);
    EXPECT_FALSE(panel.expert->isChecked());
    EXPECT_TRUE(dock->isDefaultMode());
    // Already in the wanted state: the expert controls are switched directly.
    dock->show();
    // The dock is shown by now; in an unshown dock isVisible() would be false anyway and the check
    // would prove nothing.
    dock->setDefaultMode(true);
    EXPECT_FALSE(panel.expertControl->isVisible());
}

TEST(DockWidget, ChildClicksMarkTheDockAndUnmarkItsSiblings)
{
    QMainWindow window;
    SqvPanel first, second;
    auto* a = makeDock(first.widget, QStringLiteral("qvUSM"));
    auto* b = makeDock(second.widget, QStringLiteral("qvGradation"));
    a->setParent(&window);
    b->setParent(&window);
    a->setMarkable(true);
    b->setMarkable(true);
    QSignalSpy shown(b, &CqvDockWidget::signalShowFilterParameterInPreview);
    a->setMarked(true);
    struct Case { QWidget* control; bool marks; };
    const Case cases[] = {{second.label, false}, {second.check, true}};
    for (const Case& c : cases) {
        // Each round starts with a marked, b unmarked and an empty spy. The label click leaves it
        // so; the check box click swaps the marks and makes b emit once. The check box comes last,
        // so b is still marked for the title bar check after the loop.
        a->setMarked(true);
        b->setMarked(false);
        shown.clear();
        if (auto* check = qobject_cast<QCheckBox*>(c.control)) check->click();
        else QTest::mouseClick(c.control, Qt::LeftButton);
        EXPECT_EQ(b->isMarked(), c.marks) << c.control->metaObject()->className();
        EXPECT_EQ(a->isMarked(), !c.marks) << c.control->metaObject()->className();
        EXPECT_EQ(shown.count(), c.marks ? 1 : 0);
    }
    EXPECT_TRUE(b->getTitleBar()->property("marked").toBool());
}

TEST(DockWidget, FloatingPanelGetsItsWidthAndComesBackOnScreen)
{
    SqvPanel panel;
    std::unique_ptr<CqvDockWidget> dock(makeDock(panel.widget));
    dock->toggleExpanded();
    ASSERT_FALSE(dock->isExpanded());
    dock->setGeometry(100, 5000, 300, 200);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Called directly, without tearing the dock off. It expands the collapsed dock, gives the
    // panel its minimum width and lifts the dock from y 5000 to 20 pixels above the lower edge:
    // for an area from y 0 and 1080 high, bottom() is 1079 and the dock's becomes 1059.
    dock->slotTopLevelChanged(true);
    EXPECT_TRUE(dock->isExpanded());
    EXPECT_EQ(panel.widget->minimumWidth(), 330);
    EXPECT_EQ(dock->geometry().bottom() + 20, area.bottom());

    SqvPanel wide;
    wide.widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    std::unique_ptr<CqvDockWidget> expanding(makeDock(wide.widget));
    // A panel that would grow sideways is pinned at 330 while floating. Docking must bring back
    // its old policy and a minimum width of 0, or the panel would keep its floating width limits
    // in the dock.
    expanding->slotTopLevelChanged(true);
    EXPECT_EQ(wide.widget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(wide.widget->width(), 330);
    expanding->slotTopLevelChanged(false);
    EXPECT_EQ(wide.widget->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(wide.widget->minimumWidth(), 0);
}

// Every open builds the front frame's docks anew: their title bars take the icons the docks
// before them read, not drawings parsed again.
TEST(DockWidget, DocksShareTheirTitleBarIcons)
{
    SqvPanel one, two;
    std::unique_ptr<CqvDockWidget> first(makeDock(one.widget));
    std::unique_ptr<CqvDockWidget> second(makeDock(two.widget));
    // Copies of one QIcon share a cache key, while icons loaded separately get different ones, so
    // equal keys mean a shared icon and not a lookalike.
    EXPECT_EQ(first->windowIcon().cacheKey(), second->windowIcon().cacheKey());
    const auto iconKeys = [](const CqvDockWidget& dock) {
        QList<qint64> keys;
        for (const QAction* action : dock.findChildren<QAction*>())
            if (!action->icon().isNull()) keys << action->icon().cacheKey();
        // Sorted so that the order in which findChildren meets the actions does not matter. The
        // check for a non-empty list matters too, as two empty lists would compare equal.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_FALSE(iconKeys(*first).isEmpty());
    EXPECT_EQ(iconKeys(*first), iconKeys(*second));
}

TEST(DockWidget, ShowsTitleBarButtons)
{
    QMainWindow window;
    SqvPanel panel;
    panel.widget->setMinimumWidth(260);
    auto* dock = makeDock(panel.widget);
    window.QMainWindow::addDockWidget(Qt::RightDockWidgetArea, dock);
    window.setCentralWidget(new QLabel(QStringLiteral("preview")));
    window.resize(600, 300);
    window.show();
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(window.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/dockwidget.png")));
}

TEST(WorkFlowDockWidget, AnnouncesTopLevelChangeTwice)
{
    auto* content = new QWidget;
    auto* button = new QPushButton(content);
    auto* kept = new QPushButton(content);
    CqvWorkFlowDockWidget dock(content);
    EXPECT_EQ(dock.objectName(), QStringLiteral("Settings"));
    QSignalSpy will(&dock, &CqvWorkFlowDockWidget::signalTopLevelWillChange);
    QSignalSpy has(&dock, &CqvWorkFlowDockWidget::signalTopLevelHasChanged);
    // The first signal comes inside the call, the second later from the event loop: its count is
    // still 0 here, and wait() lets it arrive.
    dock.slotTopLevelChanged();
    EXPECT_EQ(will.count(), 1);
    EXPECT_EQ(has.count(), 0);
    EXPECT_TRUE(has.wait(NqvTestEnv::kPatienceMs));

    // content has to be excepted as well: a disabled parent disables its children, so kept would
    // otherwise report itself disabled.
    enableWidgetsExcept(&dock, false, {content, kept});
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(kept->isEnabled());
}
