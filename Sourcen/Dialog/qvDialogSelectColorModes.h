#pragma once

#include <QtWidgets/QDialog>

#include <vector>

class QListWidget;
class QPushButton;

// The modal dialog "Select Color Modes": the colour modes a workflow task accepts. OK is
// enabled only while at least one mode is selected and writes the selection into the caller's
// list.
class CqvDialogSelectColorModes : public QDialog
{
    Q_OBJECT

public:
    // `colorModes` must outlive the dialog.
    explicit CqvDialogSelectColorModes(std::vector<int>* colorModes, QWidget* parent = nullptr);
    ~CqvDialogSelectColorModes() override;

    QListWidget* listWidget() const { return mListWidget; }
    QPushButton* okButton() const { return mOkButton; }

private slots:
    void slotSelectColorModes();
    void slotEnableOKButton();

private:
    QListWidget* mListWidget = nullptr;
    QPushButton* mOkButton = nullptr;
    std::vector<int>* mColorModes = nullptr;
};
