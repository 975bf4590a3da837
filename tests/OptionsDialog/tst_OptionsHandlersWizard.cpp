/*
 * Exercises the task and filter handlers of the wizard options page against the shared workflow
 * object. Each case gets a new page, but the workflow is one instance for the whole run, so tasks
 * added by one case are still there for the next until the guard removes them at the end. Name
 * dialogs, message boxes and the colour mode dialog are modal; helpers created before the slot
 * call answer them from within their event loops and record what was shown for later checks.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"
#include "../Dialog/qvModalDriver.h"

#include "Dialog/qvDialogSelectColorModes.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "qvTestLog.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
CqvRWSOptions& workflow()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// Answers the name dialogs in turn: each entry is typed and confirmed, an empty optional
// cancels. The texts the dialogs offered are kept.
class NameAnswers
{
public:
    // Answers are used up from the front. Once the list is empty, the next dialog is cancelled,
    // which is how a test ends a handler that keeps asking.
    explicit NameAnswers(QStringList answers) : mAnswers(std::move(answers))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // The timer may fire again while an answered dialog is still the active one; without
            // the comparison it would take a second answer for the same dialog.
            if (!dialog || dialog == mLast) return;
            mLast = dialog;
            // Recorded before the answer overwrites it, so this is the text the handler itself put
            // in the field.
            offered << dialog->textValue();
            titles << dialog->windowTitle();
            if (mAnswers.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(mAnswers.takeFirst());
            dialog->accept();
        });
        mTimer.start(5);
    }
    QStringList offered, titles;

private:
    QStringList mAnswers;
    // QPointer turns null when the dialog is destroyed, so a later dialog that happens to get the
    // same address still counts as new.
    QPointer<QInputDialog> mLast;
    QTimer mTimer;
};

// Puts back the task list and the current task and source.
class TaskGuard
{
public:
    // Takes the state before any case runs. Task 1 has its colour modes saved too, because a case
    // changes them.
    TaskGuard() : mSource(workflow().getSourceWorkflowIndex()), mTask(workflow().getDestWorkflowIndex()),
        mCount(workflow().getTaskCount()), mModes1(workflow().getColorModes(workflow().getTaskEntry(1)))
    {
        CqvSingleton<CqvFilterOptions>::instance().setAvailableScanModes({1});
    }
    // Surplus tasks are removed from the end, so the indexes of the remaining ones do not shift:
    // from 8 tasks back to 6 means index 7, then 6. The saved source and task are set last, when
    // they refer to the old list again. Filter flags are not covered, so cases that change them
    // put them back themselves.
    ~TaskGuard()
    {
        while (workflow().getTaskCount() > mCount) workflow().removeTask(workflow().getTaskEntry(workflow().getTaskCount() - 1));
        workflow().setColorModes(workflow().getTaskEntry(1), mModes1);
        workflow().setSourceWorkflowIndex(mSource);
        workflow().setDestWorkflowIndex(mTask);
    }

private:
    int mSource, mTask, mCount;
    QVector<int> mModes1;
};

struct WizardPage
{
    // Shown at once, so that the handlers work on a visible page.
    WizardPage() : page(controller.createPage(CqvFilterInterfaceOptions::PageRoutewise)) { page->show(); }
    QComboBox* tasks() { return page->findChild<QComboBox*>(QStringLiteral("destindex_CBB")); }
    // Looks for the name in the item data, not in the displayed text. An unknown name gives -1,
    // which clears the selection.
    void selectTask(const QString& name) { tasks()->setCurrentIndex(tasks()->findData(name)); }
    // Has to stay declared before the page: the constructor uses it to create the page, and the
    // page is destroyed before it.
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page;
};
} // namespace

TEST(OptionsWizardHandlers, TasksNamesCloneDeleteFiltersAndModes)
{
    const TaskGuard guard;
    struct Case
    {
        const char* what;
        std::function<void(WizardPage&)> run;
    };
    const Case cases[] = {
        {"a duplicate name warns and asks again with the typed text",
            [](WizardPage& p) {
                {
                    // The inner block ends this helper before the next one starts; two running
                    // timers would compete for the same dialog.
                    const NameAnswers names({QStringLiteral("Mine")});
                    p.controller.slotNewDestination();
                }
                // The handler puts "Custom: " in front of the typed name, so the task is looked up
                // with the prefix.
                ASSERT_TRUE(workflow().hasTaskName(QStringLiteral("Custom: Mine")));
                EXPECT_EQ(p.tasks()->currentData().toString(), QStringLiteral("Custom: Mine"));
                const int count = workflow().getTaskCount();
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                // One answer for two dialogs: the first is offered empty and gets "Mine", the
                // duplicate warning follows, and the second dialog is offered "Mine" and cancelled
                // because no answer is left. The task count therefore stays the same.
                const NameAnswers names({QStringLiteral("Mine")});
                p.controller.slotNewDestination();
                EXPECT_EQ(names.titles.value(0), QStringLiteral("New Task"));
                // The parentheses keep the commas of the list from splitting the macro arguments.
                EXPECT_EQ(names.offered, (QStringList {QString(), QStringLiteral("Mine")}));
                EXPECT_EQ(ok.texts,
                    QStringList {QStringLiteral("Task name Custom: Mine already exists! Please remove first.")});
                EXPECT_EQ(workflow().getTaskCount(), count);
            }},
        {"a typed prefix is not doubled",
            [](WizardPage& p) {
                const NameAnswers names({QStringLiteral("Custom: Typed")});
                p.controller.slotNewDestination();
                EXPECT_TRUE(workflow().hasTaskName(QStringLiteral("Custom: Typed")));
                EXPECT_FALSE(workflow().hasTaskName(QStringLiteral("Custom: Custom: Typed")));
            }},
        {"a clone copies the current task, a new task starts from the defaults",
            [](WizardPage& p) {
                const int source = workflow().getSourceWorkflowIndex();
                const int current = workflow().getDestWorkflowIndex();
                // Flag 8 serves as a marker: the clone must carry it, a new task must not.
                workflow().setFilterFlag(source, current, 8, true);
                {
                    const NameAnswers names({QStringLiteral("Copy")});
                    p.controller.slotCloneDestination();
                    EXPECT_EQ(names.titles.value(0), QStringLiteral("Clone Current Task"));
                }
                const int copy = workflow().lastIndexOfTaskName(QStringLiteral("Custom: Copy"));
                ASSERT_GT(copy, 5);
                EXPECT_TRUE(workflow().isFilterFlagSet(source, copy, 8));
                EXPECT_EQ(workflow().getDestWorkflowIndex(), copy) << "the new task is selected";
                {
                    // The copy, with flag 8 set, is the current task at this point. A clear flag
                    // in the new task thus shows that nothing was taken over from the current one.
                    const NameAnswers names({QStringLiteral("Fresh")});
                    p.controller.slotNewDestination();
                }
                const int fresh = workflow().lastIndexOfTaskName(QStringLiteral("Custom: Fresh"));
                ASSERT_GT(fresh, copy);
                EXPECT_FALSE(workflow().isFilterFlagSet(source, fresh, 8));
                EXPECT_EQ(workflow().getColorModes(workflow().getTaskEntry(fresh)), (QVector<int> {1, 5, 9}));
                // Removes the marker from the original task, as the guard does not restore filter
                // flags.
                workflow().setFilterFlag(source, current, 8, false);
            }},
        {"task 1 takes positions 9, 12, 13 and 14 only",
            [](WizardPage& p) {
                p.selectTask(workflow().getTaskEntry(1).name);
                ASSERT_EQ(workflow().getDestWorkflowIndex(), 1);
                const auto& boxes = p.controller.routewiseCheckBoxes();
                const auto& combos = p.controller.routewiseComboBoxes();
                for (int row = 1; row < CqvFilterInterfaceOptions::kRoutewiseRows; ++row) {
                    // Not every row has a check box, and the combo boxes are checked for null
                    // further down as well.
                    if (!boxes[row]) continue;
                    SCOPED_TRACE(row);
                    const bool allowed = row == 9 || row == 12 || row == 13 || row == 14;
                    const bool was = boxes[row]->isChecked();
                    // setChecked() does not emit clicked, so toggling and signalling are done one
                    // after the other, as a real click would.
                    boxes[row]->setChecked(!was);
                    emit boxes[row]->clicked(!was);
                    // An allowed row keeps the new state; a refused one must end unchecked,
                    // whatever it was. Row 9, if off, is on afterwards, while row 8 is off in
                    // either case.
                    EXPECT_EQ(boxes[row]->isChecked(), allowed ? !was : false);
                    if (combos[row]) EXPECT_EQ(combos[row]->isEnabled(), boxes[row]->isChecked());
                    if (allowed) {
                        EXPECT_EQ(workflow().isFilterFlagSet(workflow().getSourceWorkflowIndex(), 1, row), !was);
                        // Signals the old state so the workflow flag goes back as well, then
                        // resets the box.
                        emit boxes[row]->clicked(was);
                        boxes[row]->setChecked(was);
                    }
                }
            }},
        {"deleting the selected task selects a neighbour, and the task follows",
            [](WizardPage& p) {
                // Two tasks are added so that the deleted one has a neighbour behind it. Each gets
                // its own helper, which ends with the loop round.
                for (const char* name : {"One", "Two"}) {
                    const NameAnswers names({QLatin1String(name)});
                    p.controller.slotNewDestination();
                }
                p.selectTask(QStringLiteral("Custom: One"));
                const int one = workflow().getDestWorkflowIndex();
                {
                    const CqvModalBoxAnswer yes(QStringLiteral("Yes"));
                    p.controller.slotDeleteDestination();
                    EXPECT_EQ(yes.texts,
                        QStringList {QStringLiteral("Do you really want to delete the user-defined task Custom: One?")});
                }
                EXPECT_FALSE(workflow().hasTaskName(QStringLiteral("Custom: One")));
                EXPECT_EQ(p.tasks()->findData(QStringLiteral("Custom: One")), -1);
                const QString shown = p.tasks()->currentData().toString();
                EXPECT_FALSE(shown.isEmpty());
                // Which neighbour is chosen is left open; what matters is that the list and the
                // workflow agree on it.
                EXPECT_EQ(workflow().getTaskEntry(workflow().getDestWorkflowIndex()).name, shown);
                // Tasks behind the deleted one move down by one index: with "One" at 7 and "Two"
                // at 8, "Two" is found at 7 afterwards.
                EXPECT_EQ(workflow().lastIndexOfTaskName(QStringLiteral("Custom: Two")), one) << "the next moved up";
            }},
        {"a task name the list does not hold is corrected by the options, with its log line",
            [](WizardPage& p) {
                p.selectTask(workflow().getTaskEntry(1).name);
                ASSERT_EQ(workflow().getDestWorkflowIndex(), 1);
                CqvLogCapture log;
                // Added to the list box alone, so the workflow knows no such task when the entry
                // is selected.
                p.tasks()->addItem(QStringLiteral("Gone"), QStringLiteral("Gone"));
                p.selectTask(QStringLiteral("Gone"));
                // The case starts from task 1, so arriving at 2 shows that the options set a
                // fallback and did not merely keep the old index.
                EXPECT_EQ(workflow().getDestWorkflowIndex(), 2);
                EXPECT_TRUE(log.text().contains(QStringLiteral(
                    "CqvRWSOptions::setDestWorkflowIndex() has been called with a non-valid parameter.")));
            }},
        {"built-in tasks: colour modes edit, destination mode and deletion are refused",
            [](WizardPage& p) {
                p.selectTask(workflow().getTaskEntry(1).name);
                {
                    CqvModalDriver<CqvDialogSelectColorModes> driver([](CqvDialogSelectColorModes* dialog) {
                        QListWidget* list = dialog->listWidget();
                        // Drops the preselected modes first, so that exactly the one chosen next
                        // remains, as the size check below expects.
                        list->clearSelection();
                        list->item(0)->setSelected(true);
                        dialog->okButton()->click();
                    });
                    p.controller.slotSelectColorModes();
                    EXPECT_TRUE(driver.seen);
                }
                EXPECT_EQ(workflow().getColorModes(workflow().getTaskEntry(1)).size(), 1);
                EXPECT_TRUE(workflow().hasUserChanges());
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                // Task 1 is still selected, so both calls are refused, each with its own message
                // in the order of the calls.
                p.controller.slotSelectDestinationMode();
                p.controller.slotDeleteDestination();
                EXPECT_EQ(ok.texts, (QStringList {QStringLiteral("Destination mode for built-in tasks cannot be changed."),
                                        QStringLiteral("Built-in tasks cannot be deleted.")}));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case starts from the workflow as the previous one left it, and it is
        // destroyed before the next is built. A failed ASSERT leaves just the lambda, so the
        // remaining cases still run.
        WizardPage page;
        c.run(page);
    }
}
