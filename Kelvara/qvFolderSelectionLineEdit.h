#pragma once

#include <QtWidgets/QLineEdit>

class QAbstractButton;

// A folder path field filled from a folder dialog that its browse button opens. All these
// fields share one remembered folder for the program's run, where the next dialog starts (in
// its parent, when the field starts at the parent).
class CqvFolderSelectionLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CqvFolderSelectionLineEdit(QWidget* parent = nullptr);

    void setBrowseButton(QAbstractButton* button);
    QAbstractButton* browseButton() const { return mBrowseButton; }
    void setStartAtParent(bool startAtParent) { mStartAtParent = startAtParent; }
    bool startsAtParent() const { return mStartAtParent; }
    // The folder the dialog would open in now.
    QString dialogStartFolder() const;
    static QString rememberedFolder();
    static void forgetRememberedFolder();

public slots:
    void slotGetFolder();

private:
    QAbstractButton* mBrowseButton = nullptr;
    bool mStartAtParent = true;
};
