/*
 * Lists workflow tasks by name and lets one be picked; what travels back is the task's mode, kept
 * under Qt::UserRole, not its row number. The rows are read from the shared CqvRWSOptions instance
 * while the dialog is constructed, so later changes to the tasks do not show in an open dialog.
 */
#include "Dialog/qvDialogSelectDestMode.h"

#include "Base/qvSingleton.h"
#include "Options/qvRWSOptions.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

CqvDialogSelectDestMode::CqvDialogSelectDestMode(int* destMode, QWidget* parent)
    : QDialog(parent), mDestMode(destMode)
{
    setObjectName(QStringLiteral("CqvDialogSelectDestMode"));
    setWindowTitle(tr("Select Destination Mode"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Select the destination mode for the current task:"), this));
    mListWidget = new QListWidget(this);
    mListWidget->setObjectName(QStringLiteral("destModes_LWI"));
    mListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(mListWidget);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);

    // The destination modes are those of the built-in tasks.
    const CqvRWSOptions& workflow = CqvSingleton<CqvRWSOptions>::instance();
    // The smaller number bounds the loop: with a defaultTaskCount of 8 and 10 tasks, indexes 8 and
    // 9 are left out; with only 5 tasks, index 5 is not asked for.
    const int count = std::min(int(CqvRWSOptions::defaultTaskCount), workflow.getTaskCount());
    for (int index = 0; index < count; ++index) {
        const SqvRWSTask task = workflow.getTaskEntry(index);
        auto* item = new QListWidgetItem(task.name, mListWidget);
        item->setData(Qt::UserRole, task.mode);
        // A mode that no listed task has leaves the list without a selection.
        if (mDestMode && task.mode == *mDestMode) item->setSelected(true);
    }

    connect(buttons, &QDialogButtonBox::accepted, this, &CqvDialogSelectDestMode::slotSelectDestModes);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CqvDialogSelectDestMode::~CqvDialogSelectDestMode() = default;

void CqvDialogSelectDestMode::slotSelectDestModes()
{
    const QList<QListWidgetItem*> selected = mListWidget->selectedItems();
    // OK with nothing selected still closes the dialog as accepted, so the result code alone does
    // not tell the caller that a mode was written.
    if (selected.size() == 1 && mDestMode) *mDestMode = selected.first()->data(Qt::UserRole).toInt();
    accept();
}
