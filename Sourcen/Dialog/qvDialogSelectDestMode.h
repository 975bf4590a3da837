#pragma once

#include <QtWidgets/QDialog>

class QListWidget;

// The modal dialog "Select Destination Mode": the user picks the destination mode of a
// user-defined workflow task among those of the built-in tasks. OK with one item selected
// writes its mode into the caller's int; anything else leaves the int as it was.
class CqvDialogSelectDestMode : public QDialog
{
    Q_OBJECT

public:
    // `destMode` must outlive the dialog.
    explicit CqvDialogSelectDestMode(int* destMode, QWidget* parent = nullptr);
    ~CqvDialogSelectDestMode() override;

    QListWidget* listWidget() const { return mListWidget; }

private slots:
    void slotSelectDestModes();

private:
    QListWidget* mListWidget = nullptr;
    int* mDestMode = nullptr;
};
