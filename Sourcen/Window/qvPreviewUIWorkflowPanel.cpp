// What the user sees of the workflow wizard: the source and task selectors with their menus,
// the progress plane under the workflow tool bar, the assistant dock, the look of the three
// wizard actions, the auto tool button, and the controls the wizard holds while it is on.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovieButton.h"

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {
// One string names the dock, keys the lookup of its saved state and registers it in the dialog
// list, while the visible title is translated separately. With a changed name, a state saved under
// the old one would no longer be found.
const char* const kAssistantName = "Routewise Assistant";
// The plane's handle runs this far inside the slider's ends; the handle is about that wide.
constexpr int kPlaneInset = 21;
// This is the slider's width from switching the wizard on until slotSyncWorkflowPlane has measured
// the step buttons and replaces it.
constexpr int kPlaneWidth = 446;
// In Ostrel mode this fixed width takes the place of the measured one, so the plane does not
// follow the position of the last button.
constexpr int kOstrelPlaneWidth = 250;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvRWSOptions& wizardOptions()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

bool ostrelMode()
{
    return options().getOstrelModeUI();
}

// A task name "group:name" splits when the colon has text on both sides; else the group is empty.
QString splitTaskName(const QString& name, QString* group)
{
    // Only the first colon counts: "A:B:C" gives the group "A" and the text "B:C". ":B" and "A:"
    // fail the range test and come back whole, with an empty group. The group pointer may be null
    // when just the text is wanted, as for the button's label.
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 1 && colon <= name.size() - 2) {
        if (group) *group = name.left(colon);
        return name.mid(colon + 1).trimmed();
    }
    if (group) group->clear();
    return name;
}

// A gradient stop as the style sheet takes it: the shorter of fixed and exponent form.
QString stop(double position)
{
    // QString::number does not follow the user's locale, so the decimal separator is a point in
    // every language, as the style sheet needs it. 0.495 gives "0.495", and 0.00001 gives "1e-05".
    return QString::number(position, 'g', 6);
}

// The null test lets callers pass the result of findChild or of a tool button getter straight in,
// since a widget of that name need not exist.
void showIfThere(QWidget* widget, bool visible)
{
    if (widget) widget->setVisible(visible);
}

void enableIfThere(QWidget* widget, bool enabled)
{
    if (widget) widget->setEnabled(enabled);
}
} // namespace

// ---- the selectors ----

void CqvPreviewUIWorkflow::fillRoutewiseSources(const std::vector<int>& scanModes)
{
    auto* button = mUI.getMainFloater()
        ? mUI.getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_source_PBN"))
        : nullptr;
    // Leaving here also keeps the current source and the list of available scan modes as they
    // were, because both are set only further down.
    if (!button) {
        qvDebug("CqvPreviewUI::fillRoutewiseSources : Error: Cannot findchild main_source_PBN!");
        return;
    }
    // The scan modes are reduced to two kinds, and each kind brings its own block of menu entries.
    // The modes 1 and 3 together set both flags and give the sources 1 to 5, while mode 9 alone
    // gives just 1 and 2. A mode outside 1 to 12 sets neither flag.
    bool reflective = false;
    bool transparency = false;
    for (int mode : scanModes) {
        if (mode == 1 || mode == 9) reflective = true;
        if ((mode >= 2 && mode <= 8) || (mode >= 10 && mode <= 12)) transparency = true;
    }
    // Zero means that no source has been chosen yet, so an earlier choice survives a refill. When
    // both kinds are there, the reflective one wins and the source becomes 1; without a reflective
    // mode it becomes 5.
    if (mCurrentWorkflowSourceMode == 0) mCurrentWorkflowSourceMode = reflective ? 1 : 5;
    options().setAvailableScanModes(QList<int>(scanModes.begin(), scanModes.end()));

    QMenu* menu = button->menu();
    if (menu)
        menu->clear();
    else
        menu = new QMenu(button);
    // The menu is reused on later calls and keeps its connections, so this line may run several
    // times for the same menu. Without Qt::UniqueConnection the slot would then run once per
    // refill each time the menu opens.
    connect(menu, SIGNAL(aboutToShow()), this, SLOT(slotHighlightCurrentSourceMenuAction()), Qt::UniqueConnection);
    const auto addSource = [menu](int source) {
        QAction* action = menu->addAction(CqvRWSOptions::getSourceName(source));
        // The number stored here identifies the entry; slotHighlightCurrentSourceMenuAction finds
        // the current source by it, whatever the translated text says.
        action->setData(source);
    };
    if (reflective)
        for (int source : {1, 2}) addSource(source);
    if (transparency)
        for (int source : {3, 4, 5}) addSource(source);
    button->setMenu(menu);
    if (mCurrentWorkflowSourceMode >= 1 && mCurrentWorkflowSourceMode <= 5) {
        const QString name = CqvRWSOptions::getSourceName(mCurrentWorkflowSourceMode);
        button->setText(name);
        button->setToolTip(name);
    }
    connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(slotSetCurrentWorkflowSourceMode(QAction*)),
        Qt::UniqueConnection);
}

// Builds the task menu anew and then labels the button with the current task. Each task entry
// carries its index in the wizard's task list, and each group submenu carries the list of the
// indexes inside it. updateDestMenuVisibility and slotHighlightCurrentDestMenuAction rely on
// exactly these data, so a new kind of entry must carry them too.
void CqvPreviewUIWorkflow::fillRoutewiseDestMenu()
{
    auto* button = mUI.getMainFloater()
        ? mUI.getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_dest_PBN"))
        : nullptr;
    if (!button) {
        qvDebug("CqvPreviewUI::fillRoutewiseDestMenu : Error: Cannot findchild main_dest_PBN!");
        return;
    }
    QMenu* menu = button->menu();
    if (menu) {
        menu->clear();
    } else {
        // The connections are made only together with the menu. Clearing a menu removes its
        // entries but not its connections, so a refill needs no new ones.
        menu = new QMenu(button);
        connect(menu, SIGNAL(aboutToShow()), this, SLOT(slotHighlightCurrentDestMenuAction()));
        connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(slotSetCurrentWorkflowDestMode(QAction*)));
    }
    const CqvRWSOptions& wizard = wizardOptions();
    // Valid tasks run from 1 to the count minus one. With ten tasks, 9 is kept, while 0 and 10
    // both fall back to 2.
    if (mCurrentWorkflowDestMode < 1 || mCurrentWorkflowDestMode >= wizard.getTaskCount()) mCurrentWorkflowDestMode = 2;

    const QString custom = CqvPreviewUI::tr("Custom");
    const SqvRWSTask first = wizard.getTaskEntry(0);
    QAction* customSeparator = nullptr;
    QHash<QString, QMenu*> groups;
    // A QMap is walked in the order of its keys, so the entries come sorted by translated name and
    // not by task number. That is why each index has to be looked up from the task itself.
    const QMap<QString, SqvRWSTask> entries = wizard.getTranslatedTaskMap();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        // The first task is left out only while its mode is 0; with another mode it is listed like
        // the rest.
        if (entry.value() == first && first.mode == 0) continue;
        const int index = wizard.indexOfTask(entry.value());
        QString name = entry.key();
        // Qt takes a single "&" in a menu text as a shortcut marker. Doubling it before the split
        // covers the group title and the task text at once, while the tool tip below takes the
        // name unchanged.
        name.replace(QLatin1String("&"), QLatin1String("&&"));
        QString group;
        const QString text = splitTaskName(name, &group);
        auto* action = new QAction(text, menu);
        action->setToolTip(entry.key());
        action->setData(index);
        if (group.isEmpty()) {
            // While there is no separator yet, the null pointer makes insertAction append. Once
            // the separator exists, later tasks go in above it, which keeps the user's own group
            // at the bottom even when other names sort after it. The same holds for insertMenu
            // below.
            menu->insertAction(customSeparator, action);
            continue;
        }
        QMenu* submenu = groups.value(group);
        if (submenu) {
            // A QVariant hands out a copy of its list, so the longer list has to be stored back. A
            // group that first got task 3 and now gets task 7 ends with the list 3, 7.
            QVariantList indexes = submenu->menuAction()->data().toList();
            indexes << index;
            submenu->menuAction()->setData(indexes);
        } else {
            submenu = new QMenu(group, menu);
            submenu->menuAction()->setData(QVariantList {index});
            groups.insert(group, submenu);
            // The user's own tasks stay last, behind a separator.
            if (group == custom && !customSeparator) {
                customSeparator = menu->addSeparator();
                menu->addMenu(submenu);
            } else {
                menu->insertMenu(customSeparator, submenu);
            }
        }
        submenu->addAction(action);
    }
    button->setMenu(menu);

    const QString current = CqvRWSOptions::translateTaskName(wizard.getTaskEntry(mCurrentWorkflowDestMode).name);
    // Shortened as the user reads it; a single "&" would be taken for a shortcut marker.
    button->setText(elideSelectorText(splitTaskName(current, nullptr)).replace(QLatin1String("&"), QLatin1String("&&")));
    button->setToolTip(current);
}

// The result is never longer than 15 characters: 15 stay as they are, and 16 become the first 12
// with three dots. Callers double any "&" afterwards, so that a doubled pair is neither counted
// nor cut in half.
QString CqvPreviewUIWorkflow::elideSelectorText(const QString& text)
{
    if (text.size() <= 15) return text;
    return text.left(12) + QStringLiteral("...");
}

void CqvPreviewUIWorkflow::updateDestMenuVisibility()
{
    auto* button = mUI.getMainFloater()
        ? mUI.getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_dest_PBN"))
        : nullptr;
    if (!button || !button->menu()) return;
    const QVector<QPair<int, int>> forbidden = wizardOptions().getForbiddenCombinations();
    // The lambda calls itself for group submenus, so it needs a std::function with a name that it
    // can capture by reference.
    const std::function<void(QMenu*)> apply = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (QMenu* submenu = action->menu()) {
                apply(submenu);
                continue;
            }
            if (action->isSeparator()) continue;
            // Visibility is written in both directions, so a task hidden for the previous source
            // comes back when the new source allows it. The pair is source first, task second.
            action->setVisible(!forbidden.contains(qMakePair(mCurrentWorkflowSourceMode, action->data().toInt())));
        }
    };
    apply(button->menu());
}

// Only the two buttons are switched here, since the labels beside them take no input.
// startWorkflow uses this to hold the choice once the steps are running.
void CqvPreviewUIWorkflow::setWorkflowSelectorsEnabled(bool enabled)
{
    if (!mUI.getMainFloater()) return;
    for (const char* name : {"main_source_PBN", "main_dest_PBN"})
        enableIfThere(mUI.getMainFloater()->findChild<QWidget*>(QLatin1String(name)), enabled);
}

void CqvPreviewUIWorkflow::setWorkflowSelectorsVisible(bool visible)
{
    if (!mUI.getMainFloater()) return;
    for (const char* name : {"main_source_PBN", "main_dest_PBN", "main_dest_LBL", "main_source_LBL"})
        showIfThere(mUI.getMainFloater()->findChild<QWidget*>(QLatin1String(name)), visible);
}

// The menu is taken from sender(), so this works only as a slot of the menu's own signal; a direct
// call finds no sender and does nothing.
void CqvPreviewUIWorkflow::slotHighlightCurrentSourceMenuAction()
{
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!menu) return;
    if (QAction* action = mUI.menus().findActionByData(menu->actions(), mCurrentWorkflowSourceMode))
        menu->setActiveAction(action);
}

// The signal passes no menu, so the top level comes from sender(), while the recursive call hands
// over the submenu. For task 7 inside a group holding 3 and 7, the group's entry is made active
// first and then the task within it.
void CqvPreviewUIWorkflow::slotHighlightCurrentDestMenuAction(QMenu* menu)
{
    if (!menu) menu = qobject_cast<QMenu*>(sender());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        const QVariant data = action->data();
        // A list as data marks a group entry, as fillRoutewiseDestMenu sets it. Groups without the
        // current task are passed over, so at most one submenu is entered.
        if (action->menu() && data.type() == QVariant::List) {
            if (!data.toList().contains(QVariant(mCurrentWorkflowDestMode))) continue;
            menu->setActiveAction(action);
            slotHighlightCurrentDestMenuAction(action->menu());
            return;
        }
        // An action without data would read as 0 through toInt, so validity is tested before the
        // comparison.
        if (!action->isSeparator() && data.isValid() && data.toInt() == mCurrentWorkflowDestMode) {
            menu->setActiveAction(action);
            return;
        }
    }
}

// ---- the panel for the wizard on or off ----

void CqvPreviewUIWorkflow::applyWorkflowPanelState(bool on)
{
    // Both directions of the switch run through here, so what is blocked or hidden for the wizard
    // has to be given back by the same call with the opposite value. Where a control is set only
    // for one direction, another rule takes over in the other.
    if (!mUI.getMainFloater()) return;
    const bool ostrel = ostrelMode();
    const bool imageFiles = NqvSystem::isImageFileMode();

    if (auto* plane = mUI.getMainFloater()->findChild<QWidget*>(QStringLiteral("doc_workflow_plane_WDG"))) {
        if (plane->layout()) plane->layout()->setAlignment(Qt::AlignLeft);
        if (!on) {
            plane->hide();
        } else {
            if (auto* slider = plane->findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD"))) {
                // An even grey with the handle at the minimum shows that no step has run yet. The
                // coloured part comes with the first call of slotSyncWorkflowPlane that finds a
                // visible step.
                slider->setStyleSheet(QStringLiteral("QSlider::groove{ background: qlineargradient(spread:pad, x1:0, "
                                                     "y1:0, x2:1, y2:0, stop:0 rgb(128, 128, 128), stop:1.0 rgb(128, "
                                                     "128, 128)); }"));
                slider->setValue(slider->minimum());
                slider->setMaximumWidth(kPlaneWidth);
                // In Ostrel mode the lower limit is left alone, so the layout may make the slider
                // narrower than the maximum set above.
                if (!ostrel) slider->setMinimumWidth(kPlaneWidth);
            }
            plane->show();
        }
    }

    for (QAction* action : {mUI.ui().actionPaginor, mUI.ui().actionOptions, mUI.ui().actionToggleHistory})
        if (action) action->setEnabled(!on);
    if (mUI.ui().actionToggleHistory) mUI.ui().actionToggleHistory->setVisible(!on);
    if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpframe"))) group->setEnabled(!on);
    // The assistant asks for the colour mode while source and task are chosen, so its button
    // stays usable; Start holds it with the colour-mode group.
    if (!on) enableIfThere(mUI.menus().getColorModeToolButton(), true);
    if (mUI.menus().getFrameToolButton() && mUI.menus().getFrameToolButton()->menu())
        for (QAction* action : mUI.menus().getFrameToolButton()->menu()->actions()) {
            // A submenu's entry follows its menu; the menu's own rules may hold it again below.
            if (action->menu())
                action->menu()->setEnabled(!on);
            else
                action->setEnabled(!on);
        }
    // Back from the wizard, the frame commands take their own rules again: copying needs several
    // frames, the others follow what runs (updateOriginalGUIstate at the end of the switch).
    if (!on) mUI.frameSets().slotSetCopyActionEnabled();
    // Switched off, the original and positive/negative controls follow what runs
    // (updateOriginalGUIstate at the end of the switch).
    if (on) {
        enableIfThere(mUI.menus().getPosNegToolButton(), false);
        enableIfThere(mUI.menus().getOriginalToolButton(), false);
        if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpposneg")))
            group->setEnabled(false);
        if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrporiginal")))
            group->setEnabled(false);
    }

    // Image files open through the normal tool bar and the Image menu too, so the command stays
    // there while the wizard is off.
    mUI.ui().actionOpen->setVisible(on || imageFiles);
    mUI.ui().actionOpen->setEnabled(on || imageFiles);
    // The two opening commands trade places with the wizard: this one shows only while it is off.
    // With image files and the wizard off, both are visible.
    mUI.ui().actionZRX->setVisible(!on);
    if (imageFiles) {
        mUI.ui().actionZRX->setEnabled(!on);
        // Switched off, the preview commands follow the running preview (updateOriginalGUIstate).
        if (on) {
            mUI.ui().actionPrescanStart->setEnabled(false);
            mUI.ui().actionPrescanCancel->setEnabled(false);
        }
    }

    // This is enabled in both directions, because startWorkflow disables the group and the wizard
    // may be left in the middle of its steps.
    if (QActionGroup* group = mUI.findActionGroup(QStringLiteral("actiongrpcmode"))) group->setEnabled(true);
    // The call is a toggle, so the test for visibility is what makes it close the history and
    // never open it.
    if (mUI.getDocumentWindow() && mUI.getDocumentWindow()->isHistoryWidgetVisible())
        mUI.getDocumentWindow()->toggleHistoryWidget();

    showIfThere(mUI.menus().getPosNegToolButton(), !on);
    showIfThere(mUI.menus().getFrameToolButton(), !on);
    showIfThere(mUI.menus().getOriginalToolButton(), !on && !imageFiles);

    // The dock may not have been built yet. showRoutewiseAssistant then shows it itself at its end
    // if the wizard is active.
    if (mAssistantDock) mAssistantDock->setVisible(on);
    mUI.toolBars().buildFilterToolBar();

    QAction* activate = mUI.ui().actionWorkflowActivate;
    activate->setIcon(QIcon(on ? QStringLiteral(":/QV8_items/Buttons/Routewise_on.svg")
                               : QStringLiteral(":/QV8_items/Buttons/Routewise_off.svg")));
    // Only Ostrel mode replaces the action's text; otherwise the text stays and just the tool tip
    // tells the state.
    if (ostrel) {
        activate->setText(CqvPreviewUI::tr("Ostrel Navrel"));
        activate->setToolTip(on ? CqvPreviewUI::tr("Ostrel Navrel active. Click here to deactivate")
                                : CqvPreviewUI::tr("Ostrel Navrel inactive. Click here to activate"));
    } else {
        activate->setToolTip(on ? CqvPreviewUI::tr("Routewise active. Click here to deactivate")
                                : CqvPreviewUI::tr("Routewise inactive. Click here to activate"));
    }
    QAction* start = mUI.ui().actionWorkflowStart;
    start->setEnabled(on);
    // The same action is renamed to "Continue" and "Finish" along the way, so its first label has
    // to be put back here. The step index, not the label, decides what a press does.
    start->setText(CqvPreviewUI::tr("Start"));
    start->setToolTip(ostrel ? CqvPreviewUI::tr("Start Ostrel Navrel") : CqvPreviewUI::tr("Start Routewise"));
    start->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QAction* back = mUI.ui().actionWorkflowBackwards;
    if (ostrel) back->setToolTip(CqvPreviewUI::tr("Ostrel Navrel - Back to previous step"));
    // Before the first step there is nothing to go back to; advanceWorkflowActionIndex enables the
    // action from the second step on.
    back->setEnabled(false);
    back->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});

    // In Ostrel mode the selectors stay hidden even with the wizard on, which matches the
    // assistant's text there: it asks for the colour mode only.
    setWorkflowSelectorsVisible(on && !ostrel);
    setWorkflowSelectorsEnabled(on);
    showIfThere(mUI.toolBars().toolButtonOfAction(start), on);
    showIfThere(mUI.toolBars().toolButtonOfAction(back), on);
}

// ---- the progress plane ----

void CqvPreviewUIWorkflow::slotSyncWorkflowPlane(uint currentWorkflowActionIndex)
{
    quint64 visibleCount = 0;
    for (const QAction* action : mWorkflowActions)
        if (action && action->isVisible()) ++visibleCount;
    // A stored count of 0 forces a new measurement even if the number of steps is the same.
    // finishWorkflow sets it to 0 for that purpose before it asks for the plane to be
    // synchronised.
    const bool changed = mVisibleWorkflowActionCount == 0 || mVisibleWorkflowActionCount != visibleCount;
    mVisibleWorkflowActionCount = visibleCount;

    auto* slider = mUI.getMainFloater()
        ? mUI.getMainFloater()->findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD"))
        : nullptr;
    QToolBar* bar = mUI.toolBars().findDocumentToolBar("doc_workflow_TBR");
    // The index may come in as "one before the first step" wrapped round; it only recounts then.
    if (!slider || !bar || currentWorkflowActionIndex >= mWorkflowActions.size()) return;
    QAction* step = mWorkflowActions[currentWorkflowActionIndex];
    if (!step || !step->isVisible()) return;

    if (changed) {
        // The bar lays its buttons out anew for the new set of steps.
        bar->hide();
        bar->show();
        // Activating the layout places the buttons at once instead of in a later pass of the event
        // loop. The positions read below would otherwise still be the old ones.
        if (bar->layout()) bar->layout()->activate();
    }
    // An action is associated with every widget it was added to, including the tool bar itself and
    // possibly menus. Only direct children of the bar are the buttons whose position counts.
    const auto barWidgets = [bar](const QAction* action) {
        QList<QWidget*> widgets;
        for (QWidget* widget : action->associatedWidgets())
            if (widget->parentWidget() == bar) widgets << widget;
        return widgets;
    };
    const QList<QWidget*> stepWidgets = barWidgets(step);
    QWidget* button = stepWidgets.isEmpty() ? nullptr : stepWidgets.last();
    if (!button) return;
    // The last step is found by position and not by its place in the list. Global coordinates make
    // the buttons in the bar comparable with the slider, which has another parent.
    QWidget* rightmost = nullptr;
    int rightmostCentre = 0;
    for (const QAction* action : mWorkflowActions) {
        if (!action) continue;
        for (QWidget* widget : barWidgets(action)) {
            const int centre = widget->mapToGlobal(widget->rect().center()).x();
            if (!rightmost || centre > rightmostCentre) {
                rightmost = widget;
                rightmostCentre = centre;
            }
        }
    }

    const int sliderLeft = slider->mapToGlobal(QPoint(0, 0)).x();
    const int left = sliderLeft + kPlaneInset;
    int width = slider->width();
    if (rightmost && changed) {
        // The inner range ends just right of the last step's centre, so that step stays below the end.
        width = ostrelMode() ? kOstrelPlaneWidth : rightmostCentre - left + 2 * kPlaneInset + 1;
        // Equal limits fix the width, so the layout cannot alter it. The code below goes on with
        // the computed value, because the slider itself may not have been resized yet.
        slider->setMinimumWidth(width);
        slider->setMaximumWidth(width);
    }
    // With the slider at 100 and the last centre at 500, left is 121 and the measured width is 500
    // - 121 + 42 + 1 = 422. The right end then lies at 100 + 422 - 21 = 501, one pixel beyond the
    // last step.
    const int right = sliderLeft + width - kPlaneInset;
    const int centre = button->mapToGlobal(button->rect().center()).x();

    const int minimum = slider->minimum();
    const int maximum = slider->maximum();
    // Centres outside the inner range are clamped to the ends. The division is reached only when
    // the centre lies strictly between left and right, so its divisor is above zero. With a range
    // of 0 to 100 and the numbers above, the last step gives int(379 * 100 / 380) = 99.
    int value = minimum;
    if (centre <= left)
        value = minimum;
    else if (centre >= right)
        value = maximum;
    else
        value = minimum + int(double(centre - left) * double(maximum - minimum) / double(right - left));

    // The colours are squeezed into the part up to the handle, and the rest stays grey. A value of
    // 50 out of 100 gives a share of 0.5 and stops at 0.25, 0.49 and 0.495, so the change from
    // green to grey is nearly a hard edge. A maximum of 0 would divide by zero and counts as no
    // progress.
    const double share = maximum != 0 ? double(value) / double(maximum) : 0.0;
    slider->setStyleSheet(QStringLiteral("QSlider::groove{ background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                                         "y2:0, stop:0 rgb(128, 128, 255), stop:%1 rgb(255, 128, 128), stop:%2 rgb(128, "
                                         "255, 128), stop:%3 rgb(128, 128, 128), stop:1.0 rgb(128, 128, 128)); }")
                              .arg(stop(share * 0.5), stop(share * 0.98), stop(share * 0.99)));
    slider->setValue(value);
}

// ---- the assistant dock ----

void CqvPreviewUIWorkflow::showRoutewiseAssistant()
{
    const bool ostrel = ostrelMode();
    // The four texts go into one arg call, which fills all places in a single pass. With chained
    // calls, a percent sign followed by a digit in a translation could be taken for a place to
    // fill.
    const QString text
        = QStringLiteral("<big>%1<br><br>%2<br><br>%3<br><br>%4</big>")
              .arg(ostrel
                      ? CqvPreviewUI::tr("<b>Ostrel Navrel active</b>, it will guide you through the image "
                                         "acquisition process.")
                      : CqvPreviewUI::tr("<b>Routewise active</b>, it will guide you through the image "
                                         "acquisition process."),
                  ostrel ? CqvPreviewUI::tr("Select <b>Color Mode</b> (bit depth).")
                         : CqvPreviewUI::tr(
                             "Select <b>Source</b>, <b>Task</b>, and <b>Color Mode</b> (bit depth)."),
                  CqvPreviewUI::tr(
                      "Click the <b>\"Start\"</b> button or press <b>\"Return\"</b> to proceed."),
                  ostrel
                      ? CqvPreviewUI::tr("To exit Ostrel Navrel mode, simply click the blue <b>\"Ostrel "
                                         "Navrel\"</b> icon in the top left corner. This would switch to "
                                         "regular user interface.")
                      : CqvPreviewUI::tr("To exit Routewise mode, simply click the blue <b>\"Routewise\"</b> "
                                         "icon in the top left corner. This would switch to regular user "
                                         "interface."));
    // An existing dock only gets the text of the current mode and is shown again. This branch also
    // ends the call that the function makes to itself at its end, since all three pointers are set
    // by then.
    if (mAssistantDock && mAssistantText && mAssistantMovieRow) {
        mAssistantText->setText(text);
        // A label with word wrap has a height that depends on its width, so the minimum is worked
        // out from the present width to keep longer texts from being cut off.
        mAssistantText->setMinimumHeight(mAssistantText->heightForWidth(mAssistantText->width()));
        mAssistantMovieRow->hide();
        mAssistantContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        mAssistantDock->show();
        return;
    }
    if (!mUI.getMainFloater()) return;

    // The label has no parent yet; adding it to the layout of the contents widget below makes that
    // widget its owner.
    mAssistantText = new QLabel(text);
    mAssistantText->setWordWrap(true);
    mAssistantText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mAssistantText->setMaximumWidth(290);
    mAssistantText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    mAssistantMovieRow = new QWidget;
    auto* rowLayout = new QHBoxLayout(mAssistantMovieRow);
    rowLayout->setAlignment(Qt::AlignRight);
    rowLayout->addWidget(new QLabel(CqvPreviewUI::tr("Movie tutorial"), mAssistantMovieRow));
    mAssistantMovieButton = new CqvMovieButton(mAssistantMovieRow);
    rowLayout->addWidget(mAssistantMovieButton);
    mAssistantMovieRow->hide();

    mAssistantContents = new QWidget;
    mAssistantContents->setObjectName(QStringLiteral("RoutewiseAssistantContents"));
    auto* layout = new QVBoxLayout(mAssistantContents);
    layout->addWidget(mAssistantText);
    layout->addWidget(mAssistantMovieRow);

    const QString name = QLatin1String(kAssistantName);
    CqvPreviewArea* area = mUI.getPreviewArea();
    // These values hold when there is no preview area or no state was saved under the name: an
    // expanded, docked assistant.
    bool expanded = true;
    bool floating = false;
    QRect geometry;
    if (area) {
        const auto saved = area->getDialogList().findState(name);
        if (saved != area->getDialogList().getStates().cend()) {
            expanded = saved->expanded;
            floating = saved->floating;
            geometry = saved->geometry;
        }
    }
    mAssistantDock = new CqvDockWidget(name,
        ostrel ? CqvPreviewUI::tr("Ostrel Navrel Assistant") : CqvPreviewUI::tr("Routewise Assistant"),
        mAssistantContents, 0, expanded, false, false, 0, true, false, false, nullptr, mUI.getMainFloater(),
        Qt::WindowFlags(), QIcon(QStringLiteral(":/QV8_items/Buttons/Routewise_on.svg")), true, true,
        nullptr);
    mAssistantDock->setObjectName(name);
    // The floater owns the dock; the window forgets it when it goes.
    connect(mAssistantDock, &QObject::destroyed, this, [this]() {
        // All five pointers are cleared together, so the next showRoutewiseAssistant builds a new
        // dock instead of touching destroyed widgets. With this object as the connection's
        // context, the lambda is dropped if this object goes first.
        mAssistantDock = nullptr;
        mAssistantContents = nullptr;
        mAssistantText = nullptr;
        mAssistantMovieRow = nullptr;
        mAssistantMovieButton = nullptr;
    });
    mAssistantDock->hide();
    mUI.getMainFloater()->addDockWidget(mAssistantDock);
    if (floating)
        mUI.getMainFloater()->applyDockWidgetState(mAssistantDock, false, false, false, true, geometry);
    if (area) area->getDialogList().registerDockWidget(name, mAssistantDock);
    // Made while the wizard is already on (no set-up call came first), the dock shows at once.
    if (wizardOptions().isActive()) showRoutewiseAssistant();
}

// ---- the auto tool button ----

void CqvPreviewUIWorkflow::updateAutoToolButton()
{
    QAction* action = mUI.toolBars().currentAutoAction();
    if (!mUI.toolBars().getAutoToolButton() || !action) return;
    const int preset = action->data().toInt();
    // A preset without an icon of its own borrows the one of the previous automatic override, so
    // the button does not go blank for lack of a picture.
    QIcon icon = CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(preset));
    if (icon.isNull())
        icon = CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(wizardOptions().getPreviousAutomaticOverride()));
    mUI.toolBars().getAutoToolButton()->setIcon(icon);
    // 3 is the user's reset of the automatic.
    mUI.toolBars().getAutoToolButton()->setText(
        preset == 3 ? CqvPreviewUI::tr("No Automatic") : action->text());
}

void CqvPreviewUIWorkflow::setAutoToolButtonAction(QAction* action)
{
    if (!mUI.toolBars().getAutoToolButton() || !action) return;
    // setDefaultAction copies the action's own icon and text onto the button, so the preset's icon
    // has to be set after it or it would be overwritten.
    mUI.toolBars().getAutoToolButton()->setDefaultAction(action);
    mUI.toolBars().getAutoToolButton()->setIcon(
        CqvFilterInterfaceOptions::imageAutomaticsIcon(action->data().toUInt()));
    mUI.toolBars().getAutoToolButton()->setText(action->text());
}
