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
    // The list is saved to `maskFilePath` after every deletion (not at all when it is empty:
    // the placeholder source keeps no mask file).
    CqvDialogMaskDelete(QWidget* parent, int availability, const QString& maskFilePath);

    // Builds the dialog, runs it and destroys it on return.
    static void showDialog(QWidget* parent, int availability, const QString& maskFilePath);

    QListWidget* list() const { return mList; }
    QPushButton* deleteButton() const { return mDeleteButton; }

public slots:
    void slotDeleteSelections();
    void slotEnableDeleteButton();

private:
    void fillList();

    int mAvailability = 0;
    QString mMaskFilePath;
    QListWidget* mList = nullptr;
    QPushButton* mDeleteButton = nullptr;
};
