// The options dialog's workflow-wizard page: for a source kind and a task, which filters run and
// which stored preset each starts with.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Dialog/qvGuiHelpers.h"
#include "OptionsDialog/qvOptionsPageFurniture.h"
#include "Dialog/qvDialogSelectColorModes.h"
#include "Dialog/qvDialogSelectDestMode.h"
#include "OptionsDialog/ui_qvOptionRoutewiseWidget.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QInputDialog>

using namespace NqvOptionsPageFurniture;

namespace {
// Edits the workflow settings for one source and one task at a time. The pair being edited lives
// in the CqvRWSOptions singleton, and the handlers read it from there, not from the two selection
// boxes. Changing either box moves that pair and reloads the filter rows, while a click or choice
// in a row is written under the current pair and marked as a user change. CqvFilterOptions
// supplies only the scan modes, the preset stores and the selected level. Rows are addressed by
// filter index throughout.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Several methods name a local reference `options` that refers to this object, not to the
// CqvFilterOptions of the accessor above.
CqvRWSOptions& workflow()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// The preset store of each filter row that has a preset box and is not the automatics row.
struct SqvPresetRow
{
    int row;
    EqvOptionsPresetSet store;
};
// Row 1 is left out because its box lists automatics, and rows 9 and 16 because they have no
// preset box. The row number is used directly as the index into mRoutewiseComboBoxes, so both
// tables must agree.
const SqvPresetRow kPresetRows[] = {{2, EqvPresetSet_Histogram}, {3, EqvPresetSet_Gradation},
    {4, EqvPresetSet_TORM}, {5, EqvPresetSet_GCC}, {6, EqvPresetSet_SCC}, {7, EqvPresetSet_PLIX},
    {8, EqvPresetSet_USM}, {10, EqvPresetSet_IQLR}, {11, EqvPresetSet_QLRX}, {12, EqvPresetSet_MZWR},
    {13, EqvPresetSet_Tonaquist}, {14, EqvPresetSet_ScanDimensions}, {15, EqvPresetSet_Descreening}};

// Tasks 0 to 5 are built in; only the user's own can be deleted or given a destination mode.
constexpr int kFirstUserTask = 6;
// The row of the scan-dimensions preset, which has no switch of its own.
constexpr int kScanDimensionsRow = 14;

// Task 1 runs a fixed chain: of the switchable steps only these may be changed there.
bool isFilterAllowedForTask1(int row)
{
    // One bit per row: bits 0, 9, 12, 13, 14 and 17 are set. For row 12 the shift gives 0x27,
    // whose lowest bit is 1, so the row may be changed; for row 2 it gives 0x9C80, whose lowest
    // bit is 0, so it may not. The range check keeps the shift count valid.
    constexpr unsigned kTask1Steps = 0x27201u;
    return row >= 0 && row < 18 && ((kTask1Steps >> row) & 1u);
}
} // namespace

// Works in a fixed order: the selection boxes and rows are filled from the options first and
// connected last. Connected earlier, the index changes caused by filling would reach the slots and
// be stored as if the user had made them.
QWidget* CqvFilterInterfaceOptions::createRoutewisePage()
{
    // The page opens on task 2 whatever task was selected before; this must precede the fills,
    // which read the current task.
    workflow().setDestWorkflowIndex(2);
    auto* page = new QWidget;
    // A rebuilt page replaces the form, so pointers taken from the old form must not be used after
    // this.
    delete mRoutewiseForm;
    mRoutewiseForm = new Ui_OptionRoutewiseWidget;
    Ui_OptionRoutewiseWidget& ui = *mRoutewiseForm;
    ui.setupUi(page);

    fillRoutewiseSourceComboBox(
        ui.sourceindex_CBB, workflow().getSourceWorkflowIndex(), options().getAvailableScanModes());
    fillRoutewiseTaskComboBox(ui.destindex_CBB, workflow().getDestWorkflowIndex());

    // Filter rows by their index, which is the filter's flag bit and preset index, not by
    // their place on the page.
    mRoutewiseCheckBoxes = {nullptr, ui.auto_CBX, ui.histogramparam_CBX, ui.gradationparam_CBX,
        ui.tormparam_CBX, ui.globalccparam_CBX, ui.sccparam_CBX, ui.plixparam_CBX, ui.usmparam_CBX,
        ui.deepstackparam_CBX, ui.iqlrparam_CBX, ui.qlrparam_CBX, ui.mzwr_CBX, ui.tonaquistparam_CBX, nullptr,
        ui.descreeningparam_CBX, ui.gradmanpipparam_CBX};
    mRoutewiseComboBoxes = {nullptr, ui.autoaction_CBB, ui.histogramparam_CBB, ui.gradationparam_CBB,
        ui.tormparam_CBB, ui.gccparam_CBB, ui.sccparam_CBB, ui.plixparam_CBB, ui.usmparam_CBB, nullptr,
        ui.iqlrparam_CBB, ui.qlrparam_CBB, ui.mzwr_CBB, ui.tonaquistparam_CBB, ui.scandimensionsparam_CBB,
        ui.descreeningparam_CBB, nullptr};
    // Needs both row tables above, because it reaches the controls only through them.
    updateRoutewiseFilterStates();

    fillAutomaticsActionComboBox(ui.autoaction_CBB);
    for (const SqvPresetRow& row : kPresetRows)
        fillFilterPresetComboBox(mRoutewiseComboBoxes[row.row], options().getPresetSet(row.store));
    // Comes after the boxes are filled, since a stored name can only be selected once its entry
    // exists.
    updateRoutewiseParameterSets();

    // The grain-and-noise row is filled and connected like the others but never offered.
    ui.plixparam_CBX->setVisible(false);
    ui.plixparam_CBB->setVisible(false);

    // Row 0 has no controls, and routewiseRowOf() uses 0 to say that nothing was found. Null
    // entries mark rows that lack a switch or a box, such as 14 without a switch and 9 without a
    // preset box.
    for (int row = 1; row < kRoutewiseRows; ++row) {
        if (QCheckBox* box = mRoutewiseCheckBoxes[row])
            connect(box, &QCheckBox::clicked, this, &CqvFilterInterfaceOptions::slotFilterActiveChanged);
        if (QComboBox* box = mRoutewiseComboBoxes[row])
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CqvFilterInterfaceOptions::slotParameterIndexChanged);
    }
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.sourceindex_CBB, indexChanged, this, &CqvFilterInterfaceOptions::slotSourceIndexChanged);
    connect(ui.destindex_CBB, indexChanged, this, &CqvFilterInterfaceOptions::slotDestIndexChanged);
    connect(ui.newTaskPBN, &QPushButton::clicked, this, &CqvFilterInterfaceOptions::slotNewDestination);
    connect(ui.cloneTaskPBN, &QPushButton::clicked, this, &CqvFilterInterfaceOptions::slotCloneDestination);
    connect(ui.deleteTaskPBN, &QPushButton::clicked, this, &CqvFilterInterfaceOptions::slotDeleteDestination);
    connect(ui.selectColorModesPBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotSelectColorModes);
    connect(ui.selectDestModesPBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotSelectDestinationMode);
    updateRoutewiseTaskButtons();

    for (QLabel* heading : {ui.workflowToEdit_LBL, ui.activefilters_LBL, ui.parametersets_LBL})
        heading->setStyleSheet(headingStyleSheet());
    setUpMovieButton(ui.movie_PBN, &CqvFilterOptions::slotOptRWSMovieButtonClicked, false);
    return page;
}

// Offers only the source kinds that the available scan modes can serve. Each entry carries its
// kind as item data, so the position in the box says nothing about the kind.
void CqvFilterInterfaceOptions::fillRoutewiseSourceComboBox(
    QComboBox* box, int currentSource, const QList<int>& scanModes)
{
    if (!box) return;
    box->clear();
    const auto anyOf = [&](std::initializer_list<int> modes) {
        for (const int mode : modes)
            if (scanModes.contains(mode)) return true;
        return false;
    };
    QList<int> kinds;
    // Modes 1 and 9 bring in kinds 1 and 2, the other listed modes kinds 3 to 5. With scan modes
    // {1, 4} the box gets all five; with {1} it gets two.
    if (anyOf({1, 9})) kinds << 1 << 2;
    if (anyOf({2, 3, 4, 5, 6, 7, 8, 10, 11, 12})) kinds << 3 << 4 << 5;
    for (const int kind : kinds) box->addItem(CqvRWSOptions::getSourceName(kind), kind);
    // A current source that is not offered gives -1 from findData(), which qMax turns into the
    // first entry. With only kinds 1 and 2 listed, a current source of 4 shows kind 1.
    box->setCurrentIndex(qMax(box->findData(currentSource), 0));
}

// Shows the translated name but keeps the untranslated one as item data, which is what
// slotDestIndexChanged() uses to find the task again.
void CqvFilterInterfaceOptions::fillRoutewiseTaskComboBox(QComboBox* box, int taskIndex)
{
    if (!box) return;
    box->clear();
    const CqvRWSOptions& options = workflow();
    // Task 0 is not listed, so box positions run one behind task indexes: task 2 stands at
    // position 1. Code must go through the name and not treat one as the other.
    for (int i = 1; i < options.getTaskCount(); ++i) {
        const SqvRWSTask task = options.getTaskEntry(i);
        box->addItem(CqvRWSOptions::translateTaskName(task.name), task.name);
    }
    const int index = box->findData(options.getTaskEntry(taskIndex).name);
    box->setCurrentIndex(index > 0 ? index : 0);
}

void CqvFilterInterfaceOptions::fillAutomaticsActionComboBox(QComboBox* box)
{
    if (!box) return;
    box->clear();
    // QMap iterates in key order, so the first entry is the one with the smallest key, not one
    // picked out by its value.
    const QMap<QString, int> entries = CqvRWSOptions::getAutomaticNames();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const unsigned type = unsigned(it.value());
        // The first entry is what the workflow uses without a stored name.
        box->addItem(imageAutomaticsMenuIcon(type), imageAutomaticsName(type),
            it == entries.cbegin() ? QString() : it.key());
    }
}

// Puts the default at position 0, which updateRoutewiseParameterSets() relies on as its fallback.
// The preset names serve both as text and as the value stored for the row.
void CqvFilterInterfaceOptions::fillFilterPresetComboBox(QComboBox* box, const CqvParameterSet& presets)
{
    if (!box) return;
    box->clear();
    box->addItem(tr("<Default>"), QString());
    for (const auto& entry : presets) {
        const QString name = entry.first.toQString();
        box->addItem(name, name);
    }
}

// Reads the flags for the current source and task and applies them to both controls of a row. Row
// 14 has no switch, but its preset box still follows its flag.
void CqvFilterInterfaceOptions::updateRoutewiseFilterStates()
{
    const CqvRWSOptions& options = workflow();
    const int source = options.getSourceWorkflowIndex();
    const int task = options.getDestWorkflowIndex();
    for (int row = 0; row < kRoutewiseRows; ++row) {
        const bool on = options.isFilterFlagSet(source, task, row);
        // A programmatic tick sends no click, so the slot does not store it back.
        if (QCheckBox* box = mRoutewiseCheckBoxes[row]) box->setChecked(on);
        if (QComboBox* box = mRoutewiseComboBoxes[row]) box->setEnabled(on);
    }
}

// Selects in each row the preset stored for the current source and task; the boxes must already be
// filled.
void CqvFilterInterfaceOptions::updateRoutewiseParameterSets()
{
    const CqvRWSOptions& options = workflow();
    const int source = options.getSourceWorkflowIndex();
    const int task = options.getDestWorkflowIndex();
    for (int row = 0; row < kRoutewiseRows; ++row) {
        QComboBox* box = mRoutewiseComboBoxes[row];
        if (!box) continue;
        // The match is exact and case-sensitive, so two presets whose names differ only in case
        // stay apart.
        const int index = box->findData(options.getFilterParameterName(source, task, row), Qt::UserRole,
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        box->setCurrentIndex(index >= 0 ? index : 0);
    }
}

// Lets one slot serve the controls of many rows: the sender is compared with both tables and its
// row index returned. A null or unknown control gives 0, which callers treat as nothing to do.
int CqvFilterInterfaceOptions::routewiseRowOf(const QObject* control) const
{
    for (int row = 1; row < kRoutewiseRows; ++row)
        if (control && (mRoutewiseCheckBoxes[row] == control || mRoutewiseComboBoxes[row] == control))
            return row;
    return 0;
}

void CqvFilterInterfaceOptions::updateRoutewiseTaskButtons()
{
    if (!mRoutewiseForm) return;
    // Tasks 0 to 5 give false and 6 upwards true, so selecting task 6 enables both buttons and
    // shows the scan-dimensions choice.
    const bool userTask = workflow().getDestWorkflowIndex() >= kFirstUserTask;
    mRoutewiseForm->deleteTaskPBN->setEnabled(userTask);
    mRoutewiseForm->selectDestModesPBN->setEnabled(userTask);
    // The scan dimensions of a built-in task are its own; a user's task chooses them.
    mRoutewiseForm->scandimensionsparam_LBL->setVisible(userTask);
    if (QComboBox* box = mRoutewiseComboBoxes[kScanDimensionsRow]) box->setVisible(userTask);
}

// Depends on sender(), so it only works when reached through the box's signal; called directly it
// returns at once.
void CqvFilterInterfaceOptions::slotSourceIndexChanged(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box || index < 0 || index >= box->count()) return;
    // If the options refuse the new source, the rows are left as they are, still matching the
    // source in force.
    if (!workflow().setSourceWorkflowIndex(box->itemData(index).toInt())) return;
    updateRoutewiseFilterStates();
    updateRoutewiseParameterSets();
}

void CqvFilterInterfaceOptions::slotDestIndexChanged(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box || index < 0 || index >= box->count()) return;
    // A name the task list does not hold gives -1, which the options log and correct.
    const int task = workflow().lastIndexOfTaskName(box->itemData(box->currentIndex()).toString());
    // The rows are reloaded only if the options accept the task, but the buttons are updated in
    // either case because they depend on whichever task is now in force.
    if (workflow().setDestWorkflowIndex(task)) {
        updateRoutewiseFilterStates();
        updateRoutewiseParameterSets();
    }
    updateRoutewiseTaskButtons();
}

// Stores a switch change for the current source and task, or takes the tick back where task 1 does
// not permit it.
void CqvFilterInterfaceOptions::slotFilterActiveChanged(bool active)
{
    const int row = routewiseRowOf(sender());
    if (row == 0) return;
    CqvRWSOptions& options = workflow();
    const int task = options.getDestWorkflowIndex();
    QCheckBox* check = mRoutewiseCheckBoxes[row];
    // Under task 1 a click on row 9 is stored, while a click on row 2 ends in the branch that
    // clears the tick and leaves the options untouched.
    if (task != 1 || isFilterAllowedForTask1(row)) {
        options.setFilterFlag(options.getSourceWorkflowIndex(), task, row, active);
        options.markUserChanges();
    } else if (check) {
        const QSignalBlocker blocker(check);
        check->setChecked(false);
    }
    // Uses the state of the switch and not `active`, because the refusal above may just have
    // cleared it.
    if (QComboBox* box = mRoutewiseComboBoxes[row]) box->setEnabled(check && check->isChecked());
}

// Writes the item data, not the shown text, so a translated label such as the default's never ends
// up in the options.
void CqvFilterInterfaceOptions::slotParameterIndexChanged(int index)
{
    const int row = routewiseRowOf(sender());
    if (row == 0) return;
    QComboBox* box = mRoutewiseComboBoxes[row];
    if (!box || index < 0 || index >= box->count()) return;
    CqvRWSOptions& options = workflow();
    options.setFilterParameterName(
        options.getSourceWorkflowIndex(), options.getDestWorkflowIndex(), row, box->itemData(index).toString());
    options.markUserChanges();
}

void CqvFilterInterfaceOptions::slotNewDestination()
{
    addRoutewiseTask(tr("New Task"), false);
}

// Shared by the new and clone buttons. It asks until the name is new or the user cancels; an empty
// entry simply asks again.
void CqvFilterInterfaceOptions::addRoutewiseTask(const QString& title, bool clone)
{
    CqvRWSOptions& options = workflow();
    QString typed;
    bool confirmed = false;
    for (;;) {
        // `typed` is passed back in as the initial text, so after a clash the user can amend the
        // name just entered.
        typed = QInputDialog::getText(mDialog, title, tr("Task Name:"), QLineEdit::Normal, typed, &confirmed);
        if (!confirmed) break;
        if (typed.isEmpty()) continue;
        const QString name = customTaskName(typed);
        if (!options.hasTaskName(name)) {
            // A clone takes the mode of the task selected now, so this must be read before the
            // selection moves to the new task; a plain new task gets mode 0.
            const int mode = clone ? options.getTaskEntry(options.getDestWorkflowIndex()).mode : 0;
            // The task must be in the options before the box selects it, because
            // slotDestIndexChanged() looks it up there by name.
            options.addTask({name, mode}, clone);
            options.markUserChanges();
            if (mRoutewiseForm) {
                QComboBox* box = mRoutewiseForm->destindex_CBB;
                box->addItem(name, name);
                // Sends currentIndexChanged, so slotDestIndexChanged() makes the new task current
                // and refreshes rows and buttons.
                box->setCurrentIndex(box->count() - 1);
            }
            break;
        }
        showMessageBox(mDialog, tr("Warning"), tr("Task name ") + name + tr(" already exists! Please remove first."),
            QString(), QLatin1String(kWarningIconPath));
    }
    // The local reference hides the accessor of the same name, hence the leading `::`.
    slotAdjustTabHeight(::options().getLastSelectedLevel());
}

void CqvFilterInterfaceOptions::slotCloneDestination()
{
    addRoutewiseTask(tr("Clone Current Task"), true);
}

void CqvFilterInterfaceOptions::slotDeleteDestination()
{
    CqvRWSOptions& options = workflow();
    const int index = options.getDestWorkflowIndex();
    if (index >= kFirstUserTask) {
        // A copy and not a reference, since the name is still needed for the box after the task
        // has been removed.
        const SqvRWSTask task = options.getTaskEntry(index);
        if (showQuestionBox(mDialog, tr("Warning"),
                tr("Do you really want to delete the user-defined task ") + task.name + QLatin1Char('?'), QString(),
                tr("Yes"), tr("No"), QString())) {
            // Must come before the box entry is removed. Removing the entry makes the slot look up
            // the neighbour's index: when task 6 goes and the old task 7 is selected, the lookup
            // has to give 6, its index after the removal.
            options.removeTask(task);
            options.markUserChanges();
            if (mRoutewiseForm) {
                // The box then stands on a neighbour, and the task selection follows it.
                QComboBox* box = mRoutewiseForm->destindex_CBB;
                const int item = box->findData(task.name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (item >= 0) box->removeItem(item);
            }
            // Repeated here so that the controls are also brought up to date when no entry was
            // found and no index change was sent.
            updateRoutewiseFilterStates();
            updateRoutewiseParameterSets();
            updateRoutewiseTaskButtons();
        }
    } else {
        showMessageBox(mDialog, tr("Warning"), tr("Built-in tasks cannot be deleted."), QString(),
            QLatin1String(kWarningIconPath));
    }
    slotAdjustTabHeight(::options().getLastSelectedLevel());
}

void CqvFilterInterfaceOptions::slotSelectColorModes()
{
    CqvRWSOptions& options = workflow();
    const SqvRWSTask task = options.getTaskEntry(options.getDestWorkflowIndex());
    const QVector<int> current = options.getColorModes(task);
    // The dialog works on this copy through a pointer, so cancelling leaves the stored colour
    // modes as they were.
    std::vector<int> modes(current.begin(), current.end());
    CqvDialogSelectColorModes dialog(&modes, mDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    options.setColorModes(task, QVector<int>(modes.begin(), modes.end()));
    options.markUserChanges();
}

void CqvFilterInterfaceOptions::slotSelectDestinationMode()
{
    CqvRWSOptions& options = workflow();
    const int index = options.getDestWorkflowIndex();
    // The button is disabled for these tasks, but the slot checks for itself and does not depend
    // on the button's state.
    if (index < kFirstUserTask) {
        showMessageBox(mDialog, tr("Warning"), tr("Destination mode for built-in tasks cannot be changed."), QString(),
            QLatin1String(kWarningIconPath));
        return;
    }
    // A local copy that the dialog changes in place; it reaches the task only after the dialog is
    // accepted.
    int mode = options.getTaskEntry(index).mode;
    CqvDialogSelectDestMode dialog(&mode, mDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    options.setTaskMode(index, mode);
    options.markUserChanges();
}

void CqvFilterInterfaceOptions::slotFixAspectRatio(int fix)
{
    // Any non-zero argument switches the setting on.
    workflow().setFixAspectRatio(fix != 0);
    workflow().markUserChanges();
}
