#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class CqvExecutableDisplayLineEdit;
class QLabel;
class QListWidget;
class QModelIndex;
class QPushButton;

// Offers the installed applications for viewing images; the chosen program's path is read
// after the dialog was accepted. An empty path stands for the system's default image viewer.
class CqvApplicationChoserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CqvApplicationChoserDialog(const QString& applicationPath, QWidget* parent = nullptr);

    const QString& applicationPath() const { return mApplicationPath; }
    const QStringList& installedApplications() const { return mInstalledApplications; }
    // What "Choose other" does with the file the user picked: only an existing executable file
    // becomes the chosen program (and its folder the next start folder); true when it did.
    bool takeOtherApplication(const QString& path);
    // The folder "Choose other" opens in now.
    static QString fileDialogStartFolder();

public slots:
    void slotSelectionChanged();
    void slotOpenFileDialog();
    void slotDoubleClicked(const QModelIndex& index);
    void slotLEDCleared();

private:
    void buildForm();
    void retranslateUi();
    void fillList();
    void choose(const QString& itemText);

    bool mIsSetUp = false;
    QStringList mInstalledApplications;
    QString mApplicationPath;
    QLabel* mInstalledLabel = nullptr;
    QPushButton* mChooseOther = nullptr;
    QListWidget* mList = nullptr;
    QLabel* mChosenLabel = nullptr;
    CqvExecutableDisplayLineEdit* mChosen = nullptr;
    QPushButton* mCancel = nullptr;
    QPushButton* mOk = nullptr;
};
