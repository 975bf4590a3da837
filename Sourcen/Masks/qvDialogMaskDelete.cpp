/*
 * Lists the masks of one availability and removes the selected ones from the shared mask list. The
 * constructor and each deletion refill the list through fillList, and the Delete button follows
 * the selection. Removal, saving and refilling run in that order, so the saved state and the
 * display both reflect the deletion.
 */
#include "Masks/qvDialogMaskDelete.h"

#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The mask with this ID is left out of the list, so it cannot be chosen here.
const char kDefectMarkerId[] = "_qvQLR_ErrorMarker_9513574682";
}

CqvDialogMaskDelete::CqvDialogMaskDelete(QWidget* parent, int availability)
    : QDialog(parent), mAvailability(availability)
{
    setWindowTitle(tr("Delete Masks"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select the masks to delete:"), this));
    mList = new QListWidget(this);
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(mList);
    auto* buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, which is why a click leaves it open.
    mDeleteButton = buttons->addButton(tr("Delete"), QDialogButtonBox::ActionRole);
    mDeleteButton->setEnabled(false);
    layout->addWidget(buttons);
    connect(mList, &QListWidget::itemSelectionChanged, this, &CqvDialogMaskDelete::slotEnableDeleteButton);
    connect(mDeleteButton, &QPushButton::clicked, this, &CqvDialogMaskDelete::slotDeleteSelections);
    fillList();
}

void CqvDialogMaskDelete::showDialog(QWidget* parent, int availability)
{
    CqvDialogMaskDelete dialog(parent, availability);
    dialog.exec();
}

void CqvDialogMaskDelete::fillList()
{
    mList->clear();
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    for (const QString& id : masks.maskIDs()) {
        if (id == QLatin1String(kDefectMarkerId)) continue;
        const std::shared_ptr<CqvMaskBase> mask = masks.getMask(id);
        // IDs for which no mask is returned are skipped.
        if (mask && mask->getMaskAvailability() == mAvailability) mList->addItem(id);
    }
}

void CqvDialogMaskDelete::slotEnableDeleteButton()
{
    mDeleteButton->setEnabled(!mList->selectedItems().isEmpty());
}

void CqvDialogMaskDelete::slotDeleteSelections()
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    // The IDs are copied before anything is removed, because fillList destroys the items.
    QStringList chosen;
    for (const QListWidgetItem* item : mList->selectedItems()) chosen << item->text();
    for (const QString& id : chosen) masks.removeMask(id);
    masks.saveMasks(false);
    fillList();
    // Refilling leaves nothing selected; the direct call disables the button without relying on a
    // selection signal from the clearing.
    slotEnableDeleteButton();
}
