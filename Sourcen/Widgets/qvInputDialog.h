#pragma once

#include <QtWidgets/QInputDialog>

// A plain input dialog in the program's style: compact buttons, no help button, 300 x 30.
class CqvInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    CqvInputDialog(const QString& title, const QString& label, QWidget* parent = nullptr);
};

// Turns any input dialog into an editable combo box holding the items.
void setEditableComboItems(QInputDialog* dialog, const QStringList& items);
