#pragma once

#include <QtWidgets/QDialog>

class QListWidget;

// The small modal dialog in which the user deletes negative-film profiles of their own: every
// user profile of the list by its profile name; the selected ones go from the list and, when
// they were loaded from or saved to the "Custom" folder, from disk. GUI thread only.
class CqvDialogTonaquistProfileDelete : public QDialog
{
    Q_OBJECT

public:
    explicit CqvDialogTonaquistProfileDelete(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvDialogTonaquistProfileDelete() override;

    void refreshList();
    QListWidget* listWidget() const { return mList; }

public slots:
    void slotAcceptButtonClicked();
    void slotDeleteSelections();

private:
    void setupDialog();

    QListWidget* mList = nullptr;
};

// Runs the dialog modally on `parent` and destroys it afterwards.
void showDeleteProfilesDialog(QWidget* parent);
// Removes the file only when it lies inside the profile folder's "Custom" folder: its real
// path, not a link, below the real path of that folder. False otherwise or when it cannot go.
bool removeCustomProfileFile(const QString& path);
