/*
 * Sets the fixed look of an input dialog in its constructor and, for any QInputDialog, offers a
 * list of items in a combo box that also takes typed text.
 */
#include "Widgets/qvInputDialog.h"

#include "Widgets/qvWidgetHelpers.h"

CqvInputDialog::CqvInputDialog(const QString& title, const QString& label, QWidget* parent)
    : QInputDialog(parent)
{
    setWindowTitle(title);
    setLabelText(label);
    setStyleSheet(compactButtonStyleSheet());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(300, 30);
}

void setEditableComboItems(QInputDialog* dialog, const QStringList& items)
{
    if (!dialog) return;
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(true);
}
