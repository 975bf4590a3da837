#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QListWidget;
class QPushButton;

// The modal dialog in which the user deletes masks of one availability. It stays open after a
// deletion with the remaining masks; the window's close control ends it.
class CqvDialogMaskDelete : public QDialog
{
    Q_OBJECT

public:
    // The list is saved to the mask file of the current source after every deletion.
    CqvDialogMaskDelete(QWidget* parent, int availability);

    // Builds the dialog, runs it and destroys it on return.
    static void showDialog(QWidget* parent, int availability);

    QListWidget* list() const { return mList; }
    QPushButton* deleteButton() const { return mDeleteButton; }

public slots:
    void slotDeleteSelections();
    void slotEnableDeleteButton();

private:
    void fillList();

    int mAvailability = 0;
    QListWidget* mList = nullptr;
    QPushButton* mDeleteButton = nullptr;
};
