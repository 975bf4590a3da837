// The workflow wizard's panel on the real scanning window (offscreen): the source and task
// menus, the progress plane under the workflow tool bar, the assistant dock and its step texts.
#include "Base/qvSystem.h"
#include "Base/qvParameterSet.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Widgets/qvMovieButton.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtCore/QDir>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The settings these tests change, back as they were afterwards.
struct SqvWizardGuard
{
    // The two references are declared before the saved values because members initialise in
    // declaration order, and those values are read through them.
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    CqvRWSOptions& w = CqvSingleton<CqvRWSOptions>::instance();
    const bool ostrel = o.getOstrelModeUI();
    const bool active = w.isActive();
    const int source = w.getSourceWorkflowIndex();
    // Tasks registered through addTask, so that the destructor can take them out of the shared
    // list again.
    QVector<SqvRWSTask> added;
    // Step flags as (source, task, bit, old value).
    QVector<std::array<int, 4>> flags;
    // Tests begin in scanner mode. The image-file mode is not among the saved values, so a test
    // that switches it on has to switch it off again itself.
    SqvWizardGuard() { NqvSystem::setImageFileMode(false); }
    // Flags are put back first, while the added tasks still hold the indexes the flags were
    // recorded under; removing tasks earlier could shift those indexes.
    ~SqvWizardGuard()
    {
        for (const auto& flag : flags) w.setFilterFlag(flag[0], flag[1], flag[2], flag[3] != 0);
        for (const SqvRWSTask& task : added) w.removeTask(task);
        o.setOstrelModeUI(ostrel);
        w.setActive(active);
        w.setSourceWorkflowIndex(source);
    }
    // Changes a step flag and remembers its old value. Entries are prepended, so the destructor
    // undoes the newest first: a flag off at the start and set twice is recorded as (off, on),
    // replayed as on, then off, and ends as it began.
    void setFlag(int source, int task, int bit, bool on)
    {
        flags.prepend({source, task, bit, int(w.isFilterFlagSet(source, task, bit))});
        w.setFilterFlag(source, task, bit, on);
    }
    // Registers a temporary task and returns its index in the options' list. That index is the
    // number the menu entries carry as data and the workflow uses as its destination mode.
    int addTask(const QString& name, int kind)
    {
        const SqvRWSTask task {name, kind};
        w.addTask(task, false);
        added << task;
        return w.indexOfTask(task);
    }
};

// Looks the button up by object name anywhere below the main window; the result is null when no
// such button exists, so callers assert on it before relying on it.
QPushButton* selector(const CqvPreviewUI& ui, const char* name)
{
    return ui.getMainFloater()->findChild<QPushButton*>(QLatin1String(name));
}

QSlider* plane(const CqvPreviewUI& ui)
{
    return ui.getMainFloater()->findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD"));
}

QToolBar* workflowBar(const CqvPreviewUI& ui)
{
    return ui.getMainFloater()->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
}

// The top-level entries of a menu: submenu titles in brackets, "|" for a separator.
QStringList menuLayout(const QMenu* menu)
{
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("|")
                                        : action->menu() ? QStringLiteral("[%1]").arg(action->text()) : action->text());
    return items;
}

// Searches the top level of the given menu and compares the raw text, so an ampersand must be
// passed doubled ("B&&W"). Entries of a submenu are found by passing that submenu.
QAction* actionWithText(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// The step button's centre on the workflow bar in global x; -1 when the step has none there.
int globalCentreOnBar(const CqvPreviewUI& ui, const QAction* step)
{
    // An action can have widgets in several places, so the one whose parent is the workflow bar is
    // picked. Global coordinates make the result comparable with the slider, which has a different
    // parent.
    QToolBar* bar = workflowBar(ui);
    int centre = -1;
    for (QWidget* widget : step->associatedWidgets())
        if (widget->parentWidget() == bar) centre = widget->mapToGlobal(widget->rect().center()).x();
    return centre;
}

// Menus open where the pointer is not, and are read before events run: a pointer leaving a
// menu clears its highlighted entry.
QPoint awayFromCursor()
{
    // The offset keeps the menu's top left corner 300 pixels right of and below the pointer, so
    // the pointer does not start inside the menu.
    return QCursor::pos() + QPoint(300, 300);
}

// Gives the window a fixed size, so that tool bar and slider positions do not depend on stored
// geometry, and runs the event loop three times because handling one event can queue another, such
// as a layout pass.
void showWindow(CqvPreviewUI& ui)
{
    ui.getMainFloater()->resize(1280, 860);
    ui.getMainFloater()->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Creates the output directory when needed and writes the widget as a PNG. A failed save fails the
// test but does not stop it.
void saveScreen(QWidget* widget, const char* name)
{
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget->grab().save(QStringLiteral(QV_SCREENS_DIR "/%1.png").arg(QLatin1String(name)))) << name;
}
} // namespace

// Fills the source menu for several sets of scanner modes and checks its entries, their order and
// the preselected one, then chooses the last entry as a user would.
TEST(WorkflowPanel, sourceMenuListsTheSourcesTheScannerOffers)
{
    struct Case { std::vector<int> modes; QStringList sources; QString button; };
    // Mode 1 offers Print and Photo, and mode 9 alone gives the same pair. Modes 1, 2 and 3
    // together give five entries. The button does not simply show the first entry: with 2, 10 and
    // 11 it shows Slide, the last.
    const Case cases[] = {
        {{1}, {"Print", "Photo"}, "Print"},
        {{2, 10, 11}, {"Negative", "Kodachrome", "Slide"}, "Slide"},
        {{1, 2, 3}, {"Print", "Photo", "Negative", "Kodachrome", "Slide"}, "Print"},
        {{9}, {"Print", "Photo"}, "Print"},
    };
    for (const Case& c : cases) {
        // The guard is made per case because choosing an entry below changes the stored source,
        // which would otherwise carry over into the next case. Declared before the window, it is
        // destroyed after it.
        SqvWizardGuard guard;
        CqvPreviewUI ui;
        ui.init(c.modes);
        ui.workflow().fillRoutewiseSources(c.modes);
        QPushButton* button = selector(ui, "main_source_PBN");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->menu(), nullptr);
        EXPECT_EQ(menuLayout(button->menu()), c.sources) << c.sources.join(',').toStdString();
        EXPECT_EQ(button->text(), c.button);
        EXPECT_EQ(button->toolTip(), c.button);
        // Filled again (a new scanner), the menu is not doubled.
        ui.workflow().fillRoutewiseSources(c.modes);
        EXPECT_EQ(button->menu()->actions().size(), c.sources.size());

        // The user's choice from the menu becomes the source; opening the menu again highlights it.
        QAction* last = button->menu()->actions().last();
        // Emitting the menu's signal runs whatever is connected to it, the same path as a click,
        // without needing pointer events.
        emit button->menu()->triggered(last);
        EXPECT_EQ(ui.workflow().getWorkflowSourceMode(), last->data().toInt());
        EXPECT_EQ(button->text(), last->text());
        // popup() returns at once, unlike exec(), so the highlighted entry can be read before any
        // event is handled.
        button->menu()->popup(awayFromCursor());
        EXPECT_EQ(button->menu()->activeAction(), last) << last->text().toStdString();
        button->menu()->hide();
    }
}

TEST(WorkflowPanel, taskMenuGroupsTasksKeepsCustomLastAndShowsOneAmpersand)
{
    SqvWizardGuard guard;
    // A colon in the name makes a group: the part before it becomes the submenu title, the part
    // after it the entry. The tasks are added before the window exists, out of alphabetical order,
    // so the menu has to sort them.
    const int newspaper = guard.addTask(QStringLiteral("Descreen: Newspaper"), 3);
    guard.addTask(QStringLiteral("B&W: Red filter"), 2);
    guard.addTask(QStringLiteral("Custom: Mine"), 5);
    // Sixteen characters, one more than the button shows in full.
    const int longTask = guard.addTask(QStringLiteral("Abcdefghijklmnop"), 2);
    guard.addTask(QStringLiteral("Zebra"), 2);
    guard.addTask(QStringLiteral("Dust & Dirt"), 2);
    CqvPreviewUI ui;
    ui.init({1, 2});
    ui.workflow().fillRoutewiseDestMenu();
    QPushButton* button = selector(ui, "main_dest_PBN");
    ASSERT_NE(button, nullptr);
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);

    // Sorted by name without "None"; "Custom" comes after the separator although later groups
    // and tasks sort behind it.
    EXPECT_EQ(menuLayout(menu), (QStringList {"Abcdefghijklmnop", "[B&&W]", "[Descreen]", "Dust && Dirt", "Edit", "Presentation",
                                    "Print", "Raw Scan", "Web", "Zebra", "|", "[Custom]"}));
    // The doubled "&" is shown as one.
    EXPECT_EQ(actionWithText(menu, QStringLiteral("B&&W"))->iconText(), QStringLiteral("B&W"));
    // The group is found first and the task inside its submenu after that, since the lookup does
    // not descend into submenus.
    QAction* descreen = actionWithText(menu, QStringLiteral("Descreen"));
    ASSERT_NE(descreen, nullptr);
    QAction* entry = actionWithText(descreen->menu(), QStringLiteral("Newspaper"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->toolTip(), QStringLiteral("Descreen: Newspaper"));
    EXPECT_EQ(entry->data().toInt(), newspaper);
    // The group entry carries a list of the indexes of its tasks; here the list has one element,
    // because one task of that group was added.
    EXPECT_EQ(descreen->data().toList(), QVariantList {newspaper});
    // The stored task (out of range at first) became Web.
    EXPECT_EQ(button->text(), QStringLiteral("Web"));

    // Chosen, the task shows its name after the group, the tool tip the whole name.
    ui.workflow().slotSetCurrentWorkflowDestMode(entry);
    // The slot is called with the menu entry itself and takes the task index from the entry's
    // data.
    EXPECT_EQ(ui.workflow().getWorkflowDestMode(), newspaper);
    EXPECT_EQ(button->text(), QStringLiteral("Newspaper"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Descreen: Newspaper"));

    // Opening the menu highlights the group and the task inside it.
    menu->popup(awayFromCursor());
    // The task sits in a submenu, so two menus each need a highlighted entry: the outer one its
    // group, the inner one the task.
    EXPECT_EQ(menu->activeAction(), descreen);
    EXPECT_EQ(descreen->menu()->activeAction(), entry);
    menu->hide();

    // A 16-character task shows 12 characters and "...".
    ui.workflow().slotSetCurrentWorkflowDestMode(actionWithText(menu, QStringLiteral("Abcdefghijklmnop")));
    EXPECT_EQ(ui.workflow().getWorkflowDestMode(), longTask);
    // The first 12 characters plus three dots make 15, the same length as the longest text shown
    // whole.
    EXPECT_EQ(button->text(), QStringLiteral("Abcdefghijkl..."));
    menu->popup(awayFromCursor());
    EXPECT_EQ(menu->activeAction(), actionWithText(menu, QStringLiteral("Abcdefghijklmnop")));
    menu->hide();

    // A task with "&" shows one on the button, chosen and after the menu is filled again.
    ui.workflow().slotSetCurrentWorkflowDestMode(actionWithText(menu, QStringLiteral("Dust && Dirt")));
    // Button text keeps the ampersand doubled, because Qt reads a single one as a mnemonic mark
    // and would not draw it. The tool tip has no mnemonics and holds the plain name.
    EXPECT_EQ(button->text(), QStringLiteral("Dust && Dirt"));
    ui.workflow().fillRoutewiseDestMenu();
    EXPECT_EQ(button->text(), QStringLiteral("Dust && Dirt"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Dust & Dirt"));
}

// Checks the boundary of the shortening: 0 and 15 characters pass unchanged, while 16 characters
// become the first 12 plus "...".
TEST(WorkflowPanel, selectorTextIsShortenedOnlyBeyondFifteenCharacters)
{
    struct Case { const char* text; const char* shown; };
    const Case cases[] = {{"", ""}, {"Fifteen chars!!", "Fifteen chars!!"}, {"Sixteen chars!!!", "Sixteen char..."},
        {"A much longer task name", "A much longe..."}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvPreviewUIWorkflow::elideSelectorText(QLatin1String(c.text)), QLatin1String(c.shown)) << c.text;
}

TEST(WorkflowPanel, switchingShowsThePlaneAndTheSelectorsAndBringsBackTheNormalControls)
{
    SqvWizardGuard guard;
    CqvPreviewUI ui;
    ui.init({1, 2});
    // The window must be shown before the checks below, since isVisible() is false for a child of
    // a hidden window whatever its own state.
    showWindow(ui);
    QAction* activate = ui.ui().actionWorkflowActivate;
    // Checking the action emits its toggled signal, which switches the wizard as the user's click
    // would; the event round after it lets queued updates run.
    activate->setChecked(true);
    QApplication::processEvents();
    ASSERT_TRUE(guard.w.isActive());
    QWidget* holder = ui.getMainFloater()->findChild<QWidget*>(QStringLiteral("doc_workflow_plane_WDG"));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    for (const char* name : {"main_source_PBN", "main_dest_PBN", "main_source_LBL", "main_dest_LBL"})
        EXPECT_TRUE(ui.getMainFloater()->findChild<QWidget*>(QLatin1String(name))->isVisible()) << name;
    // These are controls of normal scanning that the wizard takes over. They are hidden or
    // disabled while it runs, and the second half of the test expects them back.
    EXPECT_FALSE(ui.menus().getPosNegToolButton()->isVisible());
    EXPECT_FALSE(ui.menus().getFrameToolButton()->isVisible());
    EXPECT_FALSE(ui.ui().actionOptions->isEnabled());
    // The colour mode is chosen with source and task.
    EXPECT_TRUE(ui.menus().getColorModeToolButton()->isEnabled());
    EXPECT_TRUE(ui.menus().getColorModeToolButton()->isVisible());
    EXPECT_TRUE(ui.ui().actionWorkflowStart->isEnabled());
    EXPECT_FALSE(ui.ui().actionWorkflowBackwards->isEnabled());
    // Qt treats the main Return key and the keypad Enter as different keys, so both have to be
    // assigned for either to start the next step.
    EXPECT_EQ(ui.ui().actionWorkflowStart->shortcuts(),
        (QList<QKeySequence> {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}));
    EXPECT_EQ(activate->toolTip(), QStringLiteral("Routewise active. Click here to deactivate"));
    ASSERT_NE(ui.workflow().getAssistantDock(), nullptr);
    EXPECT_TRUE(ui.workflow().getAssistantDock()->isVisible());
    EXPECT_EQ(ui.workflow().getAssistantDock()->objectName(), QStringLiteral("Routewise Assistant"));
    EXPECT_TRUE(ui.workflow().getAssistantText()->text().contains(QStringLiteral("<b>Routewise active</b>")));

    // The way back is tested in the same window, so leftovers of the active state would show up
    // here.
    activate->setChecked(false);
    QApplication::processEvents();
    EXPECT_FALSE(holder->isVisible());
    EXPECT_FALSE(selector(ui, "main_source_PBN")->isVisible());
    EXPECT_TRUE(ui.menus().getPosNegToolButton()->isVisible());
    EXPECT_TRUE(ui.ui().actionOptions->isEnabled());
    EXPECT_FALSE(ui.ui().actionWorkflowStart->isEnabled());
    EXPECT_FALSE(ui.workflow().getAssistantDock()->isVisible());
    EXPECT_EQ(activate->toolTip(), QStringLiteral("Routewise inactive. Click here to activate"));

    // Image files open from the normal tool bar too: the wizard's Open stays there when it is off.
    NqvSystem::setImageFileMode(true);
    // The image-file mode takes effect on the controls when the panel state is applied, so a
    // change of the mode is followed by a call. The argument says whether the wizard is on.
    ui.workflow().applyWorkflowPanelState(true);
    EXPECT_TRUE(ui.ui().actionOpen->isVisible());
    EXPECT_FALSE(ui.ui().actionZRX->isVisible());
    EXPECT_FALSE(ui.ui().actionPrescanStart->isEnabled());
    EXPECT_FALSE(ui.menus().getOriginalToolButton()->isVisible());
    // With the wizard off, Open stays visible because the image-file mode is still on. The same
    // call after the mode is switched off hides it, so the mode decides and not the wizard.
    ui.workflow().applyWorkflowPanelState(false);
    EXPECT_TRUE(ui.ui().actionOpen->isVisible());
    EXPECT_TRUE(ui.ui().actionOpen->isEnabled());
    EXPECT_TRUE(ui.ui().actionZRX->isEnabled());
    NqvSystem::setImageFileMode(false);
    ui.workflow().applyWorkflowPanelState(false);
    EXPECT_FALSE(ui.ui().actionOpen->isVisible());
    ui.getMainFloater()->close();
}

TEST(WorkflowPanel, planeRunsFromTheSliderStartToJustBelowTheEndAtTheLastStep)
{
    SqvWizardGuard guard;
    CqvPreviewUI ui;
    ui.init({1, 2});
    showWindow(ui);
    ui.ui().actionWorkflowActivate->setChecked(true);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // A reference to the workflow's own list, not a copy.
    const std::vector<QAction*>& steps = ui.workflow().getWorkflowActions();
    // With three steps or more, the middle index used below (size / 2, so 1 for three) differs
    // from both the first and the last.
    ASSERT_GE(steps.size(), 3u);
    QSlider* slider = plane(ui);
    ASSERT_NE(slider, nullptr);

    // The queued sync after switching on fitted the slider to the steps: its inner range ends
    // one pixel right of the last step's centre.
    const int sliderLeft = slider->mapToGlobal(QPoint(0, 0)).x();
    // Read after the queued layout has run; earlier the buttons would not yet be at their final
    // positions.
    const int lastCentre = globalCentreOnBar(ui, steps.back());
    ASSERT_GT(lastCentre, sliderLeft);
    // The usable range lies 21 pixels inside both ends of the slider. With the slider at 100 and
    // the last centre at 500, the width is 500 - 121 + 43 = 422, so the range runs from 121 to 100
    // + 422 - 21 = 501.
    const int width = lastCentre - (sliderLeft + 21) + 43;
    // Equal minimum and maximum widths fix the slider, so the layout can neither stretch nor
    // squeeze it away from the buttons.
    EXPECT_EQ(slider->minimumWidth(), width);
    EXPECT_EQ(slider->maximumWidth(), width);
    EXPECT_EQ(ui.workflow().getVisibleWorkflowActionCount(), steps.size());

    ui.workflow().slotSyncWorkflowPlane(uint(steps.size() - 1));
    // The last centre is one pixel short of the range's end, so the value stays just under the
    // maximum: with a range from 121 to 501 it is 379/380, about 99.7 percent.
    EXPECT_LT(slider->value(), slider->maximum());
    EXPECT_GT(slider->value(), slider->maximum() * 95 / 100);
    // The groove's colour stops follow from the slider's share of its maximum. At a share of 0.9,
    // red stands at 0.45 and green at 0.882. The numbers are formatted with six significant digits
    // because the style sheet is compared as text.
    const double share = double(slider->value()) / slider->maximum();
    EXPECT_TRUE(slider->styleSheet().contains(QStringLiteral("stop:%1 rgb(255, 128, 128), stop:%2 rgb(128, 255, 128)")
                                                  .arg(QString::number(share * 0.5, 'g', 6),
                                                      QString::number(share * 0.98, 'g', 6))))
        << slider->styleSheet().toStdString();

    // A step in the middle lies in proportion between the ends.
    const uint middle = uint(steps.size() / 2);
    ui.workflow().slotSyncWorkflowPlane(middle);
    const int left = sliderLeft + 21;
    // The cast cuts off the fraction, and the order of the operations is kept so that both sides
    // round alike. With a range from 121 to 501, a centre at 311 and a maximum of 1000, the value
    // is 190 * 1000 / 380 = 500.
    const int expected = int(double(globalCentreOnBar(ui, steps[middle]) - left) * slider->maximum()
        / double(sliderLeft + width - 21 - left));
    EXPECT_EQ(slider->value(), expected);

    // A step button left of the slider's start + 21 gives the minimum, a groove without colour.
    QWidget* holder = slider->parentWidget();
    const int firstCentre = globalCentreOnBar(ui, steps.front());
    // The left margin moves the slider's start onto the first button's centre, which places that
    // button 21 pixels left of the usable range. activate() applies the margin at once instead of
    // at the next event round.
    holder->layout()->setContentsMargins(firstCentre - holder->mapToGlobal(QPoint(0, 0)).x(), 0, 0, 0);
    holder->layout()->activate();
    // Confirms that the layout really moved the slider; without this the minimum below would prove
    // nothing.
    ASSERT_GE(slider->mapToGlobal(QPoint(0, 0)).x() + 21, firstCentre);
    ui.workflow().slotSyncWorkflowPlane(0);
    EXPECT_EQ(slider->value(), slider->minimum());
    EXPECT_TRUE(slider->styleSheet().contains(QStringLiteral("stop:0 rgb(255, 128, 128), stop:0 rgb(128, 255, 128), "
                                                             "stop:0 rgb(128, 128, 128)")));

    // One before the first step, wrapped round, and indexes beyond the list only recount.
    const QString sheet = slider->styleSheet();
    // The index is unsigned, so 0 - 1 becomes the largest uint, and one bounds check against the
    // list size covers both ends. The second value is the first index past the end.
    for (uint index : {uint(0) - 1u, uint(steps.size()), uint(1000000)}) {
        ui.workflow().slotSyncWorkflowPlane(index);
        EXPECT_EQ(slider->value(), slider->minimum());
        EXPECT_EQ(slider->styleSheet(), sheet);
        EXPECT_EQ(ui.workflow().getVisibleWorkflowActionCount(), steps.size());
    }
    ui.getMainFloater()->close();
}

TEST(WorkflowPanel, ostrelModeFixesThePlaneAtTwoHundredFiftyPixelsAndHidesTheSelectors)
{
    SqvWizardGuard guard;
    // Set before the window is built, so that building and switching on both see the mode; the
    // guard puts the old value back.
    guard.o.setOstrelModeUI(true);
    CqvPreviewUI ui;
    ui.init({1, 2});
    showWindow(ui);
    ui.ui().actionWorkflowActivate->setChecked(true);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QSlider* slider = plane(ui);
    ASSERT_NE(slider, nullptr);
    // In this mode the width is a constant and does not follow the position of the last step.
    EXPECT_EQ(slider->minimumWidth(), 250);
    EXPECT_EQ(slider->maximumWidth(), 250);
    EXPECT_FALSE(selector(ui, "main_source_PBN")->isVisible());
    EXPECT_FALSE(selector(ui, "main_dest_PBN")->isVisible());
    EXPECT_EQ(ui.ui().actionWorkflowActivate->text(), QStringLiteral("Ostrel Navrel"));
    EXPECT_EQ(ui.ui().actionWorkflowStart->toolTip(), QStringLiteral("Start Ostrel Navrel"));
    EXPECT_EQ(ui.workflow().getAssistantDock()->windowTitle(), QStringLiteral("Ostrel Navrel Assistant"));
    EXPECT_TRUE(ui.workflow().getAssistantText()->text().contains(QStringLiteral("Select <b>Color Mode</b> (bit depth).")));
    ui.ui().actionWorkflowActivate->setChecked(false);
    ui.getMainFloater()->close();
}

namespace {
// The window with its assistant dock made, on the given source and task.
struct SqvTextWindow
{
    // Brings up the assistant without switching the wizard on, so step texts can be asked for in
    // any order. The dock is made before the source and task are set, and textOf() reads from it.
    SqvTextWindow(int source, int task)
    {
        ui.init({1, 2});
        ui.workflow().showRoutewiseAssistant();
        ui.workflow().setWorkflowSourceMode(source);
        // A local action stands in for a menu entry; the slot needs the task index in its data.
        QAction choice(nullptr);
        choice.setData(task);
        ui.workflow().slotSetCurrentWorkflowDestMode(&choice);
    }
    // Shows the text for a step directly, without advancing the workflow, and returns the label's
    // content including its markup.
    QString textOf(QAction* step)
    {
        ui.workflow().showWorkflowStepText(step);
        return ui.workflow().getAssistantText()->text();
    }
    CqvMovieButton* movieButton() const { return ui.workflow().getAssistantDock()->findChild<CqvMovieButton*>(); }
    // The window is never shown in these tests, so isVisible() would be false throughout.
    // isHidden() tells whether the row itself was hidden, independent of the window.
    bool movieRowShown() const { return movieButton() && !movieButton()->parentWidget()->isHidden(); }

    // The guard stands before the window so that it is constructed first and destroyed last:
    // settings are restored once the window is gone.
    SqvWizardGuard guard;
    CqvPreviewUI ui;
};

// These fragments are compared literally, markup included, so a changed tag or space in the
// assistant's texts has to be repeated here.
const char* const kResolutionLine = "<big> Select the scan resolution.";
const char* const kFormatLine = "<big> Select the output format.";
const char* const kContinueHint = "<br><br><big>Click <b>\"Continue\"</b> or press <b>\"Return\"</b> to proceed.";
const char* const kResetHint = "<br><br><big>Undo changes using the <b>\"Reset\"</b> button.";
} // namespace

TEST(WorkflowTexts, resolutionStepNamesWhatTheTaskAsksForAndTonaquistForNegatives)
{
    // Tasks of the built-in list: 1 Raw Scan, 2 Web, 3 Print.
    struct Case { int source; int task; bool resolution; bool format; bool tonaquist; };
    // Print asks for resolution and format, Raw Scan for the resolution alone, Web for the format
    // alone. Of the sources used here, 3 brings the Tonaquist lines; 1 and 5 do not, whatever the
    // task.
    const Case cases[] = {{1, 3, true, true, false}, {1, 1, true, false, false}, {1, 2, false, true, false},
        {3, 3, true, true, true}, {5, 2, false, true, false}};
    for (const Case& c : cases) {
        SqvTextWindow window(c.source, c.task);
        // Stops the test if the task was not accepted, since the text would then belong to another
        // task and the failures below would mislead.
        ASSERT_EQ(window.ui.workflow().getWorkflowDestMode(), c.task);
        const QString text = window.textOf(window.ui.ui().actionSelectResolution);
        const std::string label = QStringLiteral("source %1 task %2").arg(c.source).arg(c.task).toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("<big><b>Resolution</b><br><br>Drag the borders"))) << label;
        EXPECT_EQ(text.contains(QLatin1String(kResolutionLine)), c.resolution) << label;
        EXPECT_EQ(text.contains(QLatin1String(kFormatLine)), c.format) << label;
        for (const char* line : {"<br><br><big><b>Tonaquist</b>", "<br><br><big>Select film vendor, type, and speed.",
                 "<big> CCR (Color Cast Removal) is active, uncheck to deactivate it.",
                 "<big> Adjust exposure and tolerance (orange mask treshold) values with the sliders."})
            EXPECT_EQ(text.contains(QLatin1String(line)), c.tonaquist) << label << " " << line;
        EXPECT_TRUE(text.endsWith(QLatin1String(kContinueHint))) << label;
        EXPECT_FALSE(window.movieRowShown()) << label;
    }
}

TEST(WorkflowTexts, filterStepsCarryTheirMovieAndHintsAndTheScanStepsNoContinue)
{
    // One window serves the whole table, so the order matters: the automatic correction has no
    // movie and comes right after a step with one, which checks that the row is hidden again and
    // not merely left unshown.
    SqvTextWindow window(1, 3);
    const Ui_qvPreviewUI_actions& a = window.ui.ui();
    struct Case { QAction* step; const char* start; const char* movie; bool reset; bool continueHint; };
    // The infrared step shares its movie with the normal one. The two start steps have no hint on
    // how to proceed, and the reset hint appears on four of the filter steps.
    const Case cases[] = {
        {a.actionFilterDescreening, "<big><b>Descreening</b>", "MovieDescreening", false, true},
        {a.actionFilterHistogram, "<big><b>Histogram</b><br><br>Set shadow", "MovieHistogram", true, true},
        {a.actionFilterUSM, "<big><b>Unsharp Masking (USM)</b><br><br><big>Select a segment", "MovieUSM", true, true},
        {a.actionFilterQLR, "<big><b>Quelrin (QLR)</b>", "MovieQLR", true, true},
        {a.actionFilteriQLR, "<big><b>Infrared Quelrin (iQLR)</b><br><br><big>Select a segment", "MovieQLR", true, true},
        {a.actionAutoLandscape, "<big><b>Automatic correction</b><br><br> Automatic image correction was applied.",
            nullptr, false, true},
        {a.actionFilterDSKToggle, "<big><b>Deepstack (Deepstack)</b>", nullptr, false, true},
        {a.actionSelectFile, "<big><b>File</b>", nullptr, false, true},
        {a.actionPrescanStart, "<big><b>Prescan</b> started.</big>", nullptr, false, false},
        {a.actionScanStart, "<big><b>Final Scan</b> process started.</big>", nullptr, false, false},
    };
    for (const Case& c : cases) {
        const QString text = window.textOf(c.step);
        const std::string label = c.step->objectName().toStdString();
        EXPECT_TRUE(text.startsWith(QLatin1String(c.start))) << label << ": " << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String(kResetHint)), c.reset) << label;
        // The hint on how to proceed must be the very end of the text, so on steps with both hints
        // the reset hint comes before it.
        EXPECT_EQ(text.endsWith(QLatin1String(kContinueHint)), c.continueHint) << label;
        EXPECT_EQ(window.movieRowShown(), c.movie != nullptr) << label;
        if (c.movie) EXPECT_EQ(window.movieButton()->movieKey(), QLatin1String(c.movie)) << label;
    }
    // The infrared step arms the black-and-white film warning.
    EXPECT_TRUE(window.ui.docks().isIQLRDialogShown());
    // A step without a text of its own, the image-file mode's opening, says only how to go on.
    EXPECT_EQ(window.textOf(a.actionOpen), QLatin1String(kContinueHint));
    EXPECT_FALSE(window.movieRowShown());
}

TEST(WorkflowTexts, imageFilesSpeakOfPreviewAndProcessing)
{
    // The window is built in scanner mode and the mode is changed afterwards, so the wording has
    // to be chosen when the text is shown, not when the window is made.
    SqvTextWindow window(1, 3);
    NqvSystem::setImageFileMode(true);
    EXPECT_EQ(window.textOf(window.ui.ui().actionPrescanStart), QStringLiteral("<big><b>Preview</b> started.</big>"));
    EXPECT_EQ(window.textOf(window.ui.ui().actionScanStart),
        QStringLiteral("<big><b>Final Processing</b> started.</big>"));
    // Switched off by hand, because the guard does not remember this mode.
    NqvSystem::setImageFileMode(false);
}

TEST(WorkflowTexts, aStepReachedAgainByBackSaysItHasBeenApplied)
{
    SqvWizardGuard guard;
    // Print from a print, with the neutral pipette and the histogram after the automatic.
    guard.setFlag(1, 3, 16, true);
    // The flags are set before the wizard builds its steps. The histogram also ensures that a step
    // follows the pipette, which going back requires.
    guard.setFlag(1, 3, 2, true);
    CqvPreviewUI ui;
    ui.init({1, 2});
    // Answers the workflow's questions with no straight away, so that no dialog waits for a user.
    ui.workflow().setWorkflowAsker([](const QString&, const QString&) { return false; });
    ui.workflow().setWorkflowSourceMode(1);
    ui.ui().actionWorkflowActivate->setChecked(true);
    QAction print(nullptr);
    print.setData(3);
    ui.workflow().slotSetCurrentWorkflowDestMode(&print);
    // Taken after source and task are set, since these decide which steps the list holds.
    const std::vector<QAction*>& steps = ui.workflow().getWorkflowActions();
    const auto found = std::find(steps.begin(), steps.end(), ui.ui().actionFilterManPipWhite);
    ASSERT_NE(found, steps.end());
    const uint at = uint(found - steps.begin());
    // The test moves one step past the pipette and back again, so the pipette must not be the last
    // step.
    ASSERT_LT(at + 1, steps.size());

    // The pipette's first showing asks for a click in the image.
    while (ui.workflow().getWorkflowActionIndex() <= at) ui.workflow().slotWFSIM();
    // The index names the step to be run next, so once the pipette's text is showing it is already
    // one past it. If the pipette is step 4, the loop ends at 5.
    EXPECT_TRUE(ui.workflow().getAssistantText()->text().contains(QStringLiteral("Select the Neutral Pipette tool")));
    ui.workflow().slotWFSIM();
    // Two past the pipette means that the step after it has been run. Going back from there shows
    // the pipette a second time, now with the text for a correction already applied.
    ASSERT_EQ(ui.workflow().getWorkflowActionIndex(), at + 2);
    ui.workflow().slotWFBackwards();
    EXPECT_TRUE(ui.workflow().getAssistantText()->text().startsWith(QStringLiteral("<big><b>Neutral Pipette</b><br><br> Neutral "
                                                                        "Pipette image correction has already been "
                                                                        "applied.")))
        << ui.workflow().getAssistantText()->text().toStdString();
    // Ends the workflow while the window still exists; the guard restores the flags afterwards.
    ui.ui().actionWorkflowActivate->setChecked(false);
}

TEST(WorkflowPanel, wizardRowAndAssistantArePaintedAtTheFourthStep)
{
    SqvWizardGuard guard;
    // Extra steps are switched on so that the list is long enough for the fourth step to lie
    // between the ends of the plane.
    for (int bit : {2, 3, 5}) guard.setFlag(1, 3, bit, true);
    CqvPreviewUI ui;
    ui.init({1, 2});
    ui.workflow().setWorkflowSourceMode(1);
    showWindow(ui);
    ui.ui().actionWorkflowActivate->setChecked(true);
    // The task is taken from the real menu, so this also needs the menu to be filled by the time
    // the wizard is on.
    ui.workflow().slotSetCurrentWorkflowDestMode(actionWithText(selector(ui, "main_dest_PBN")->menu(), QStringLiteral("Print")));
    ASSERT_EQ(ui.workflow().getWorkflowDestMode(), 3);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const std::vector<QAction*>& steps = ui.workflow().getWorkflowActions();
    // Index 3 is used below, so at least four steps are needed.
    ASSERT_GT(steps.size(), 3u);
    // Plane and text are set directly for the fourth step; the steps before it are not run.
    ui.workflow().slotSyncWorkflowPlane(3);
    ui.workflow().showWorkflowStepText(steps[3]);
    // Lets the new slider value and text be laid out before the pictures are taken.
    QApplication::processEvents();
    QSlider* slider = plane(ui);
    EXPECT_GT(slider->value(), slider->minimum());
    EXPECT_LT(slider->value(), slider->maximum());
    ASSERT_NE(ui.workflow().getAssistantDock(), nullptr);
    EXPECT_TRUE(ui.workflow().getAssistantDock()->isVisible());
    saveScreen(ui.getMainFloater(), "workflow-wizard-window");
    saveScreen(ui.workflow().getAssistantDock(), "workflow-wizard-assistant");
    ui.ui().actionWorkflowActivate->setChecked(false);
    ui.getMainFloater()->close();
}

TEST(WorkflowPanel, forbiddenTasksAreHiddenForTheirSourceOnly)
{
    SqvWizardGuard guard;
    const int newspaper = guard.addTask(QStringLiteral("Descreen: Newspaper"), 3);
    // Source 0 (none chosen) is never a source the menus are used with, so the pairs harm no other test.
    CqvParameterSet set;
    // The count goes with the numbered keys _0 to _2, and a value is "source task", so "0 2"
    // forbids task 2 for source 0.
    set.setValue("RoutewiseForbiddenCombinationCount", 3);
    set.setValue("RoutewiseForbiddenCombination_0", QStringLiteral("0 2"));
    set.setValue("RoutewiseForbiddenCombination_1", QStringLiteral("0 3"));
    set.setValue("RoutewiseForbiddenCombination_2", QStringLiteral("0 %1").arg(newspaper));
    guard.w.readForbiddenCombinations(set);
    CqvPreviewUI ui;
    ui.init({1, 2});
    ui.workflow().fillRoutewiseDestMenu();
    QMenu* menu = selector(ui, "main_dest_PBN")->menu();
    // Taken once and used across both visibility updates below: these hide and show existing
    // entries and do not rebuild the menu.
    QAction* newspaperEntry = actionWithText(actionWithText(menu, QStringLiteral("Descreen"))->menu(), "Newspaper");
    ASSERT_NE(newspaperEntry, nullptr);
    ui.workflow().setWorkflowSourceMode(0);
    // Visibility is worked out for the source set just before, so the update follows the change of
    // source.
    ui.workflow().updateDestMenuVisibility();
    for (const char* task : {"Web", "Print"}) EXPECT_FALSE(actionWithText(menu, QLatin1String(task))->isVisible()) << task;
    EXPECT_FALSE(newspaperEntry->isVisible());
    // Edit is in none of the pairs and must stay visible, which shows that the filter works by
    // task and does not empty the menu.
    EXPECT_TRUE(actionWithText(menu, QStringLiteral("Edit"))->isVisible());
    // Going to a source without pairs must show the hidden entries again, so the update has to set
    // visibility both ways.
    ui.workflow().setWorkflowSourceMode(1);
    ui.workflow().updateDestMenuVisibility();
    for (const char* task : {"Web", "Print", "Edit"})
        EXPECT_TRUE(actionWithText(menu, QLatin1String(task))->isVisible()) << task;
    EXPECT_TRUE(newspaperEntry->isVisible());
}

TEST(WorkflowPanel, autoButtonSaysNoAutomaticAfterAResetWithThePreviousAutomaticsPicture)
{
    SqvWizardGuard guard;
    CqvPreviewUI ui;
    ui.init({1, 2});
    const QList<QAction*>& standard = ui.getToolBarActions();
    // The tool bars are filled from the window's own standard actions before the automatic's
    // button is fetched, as the checks need a button that is in place.
    ui.toolBars().syncToolBars(std::vector<QAction*>(standard.begin(), standard.end()), true, true);
    QToolButton* button = ui.toolBars().getAutoToolButton();
    ASSERT_NE(button, nullptr);

    // Outside the wizard the button simply takes over the given action, including its text.
    ui.workflow().setAutoToolButtonAction(ui.ui().actionAutoLandscape);
    EXPECT_EQ(button->defaultAction(), ui.ui().actionAutoLandscape);
    EXPECT_EQ(button->text(), ui.ui().actionAutoLandscape->text());

    // While the wizard runs, the user's choice of automatic is the one in force.
    guard.w.setActive(true);
    // Two choices in a row make 5 the previous automatic and 3 the current one, the reset whose
    // text is "No Automatic".
    guard.w.setAutomaticOverride(5);
    guard.w.setAutomaticOverride(3);
    ui.workflow().updateAutoToolButton();
    EXPECT_EQ(button->text(), QStringLiteral("No Automatic"));
    // The expected picture is the one belonging to 3 if there is one, otherwise that of 5, which
    // was in force before. The test therefore holds whether or not the reset has an icon of its
    // own.
    const QIcon own = CqvFilterInterfaceOptions::imageAutomaticsIcon(3);
    const QIcon expected = own.isNull() ? CqvFilterInterfaceOptions::imageAutomaticsIcon(5) : own;
    ASSERT_FALSE(expected.isNull());
    // QIcon has no comparison operator, so both icons are rendered at the same size and compared
    // pixel by pixel.
    EXPECT_EQ(button->icon().pixmap(32).toImage(), expected.pixmap(32).toImage());
    // The guard restores the active state but not the override, so the override is cleared here.
    guard.w.setAutomaticOverride(0);
}
