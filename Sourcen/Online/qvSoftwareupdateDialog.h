#pragma once

#include <QtCore/QLocale>
#include <QtWidgets/QDialog>

class CqvSoftwareUpdateChecker;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The dialog "Check for updates". Callers construct it, ask hasUpdateAgreement and only then
// call setupDialog and exec. This program asks no update service yet: the dialog shows its
// waiting state with the loading text, and Cancel closes it.
class CqvSoftwareupdateDialog : public QDialog
{
    Q_OBJECT

public:
    // With a checker the dialog takes over its answers (the checker's earlier receivers hear no
    // more) without owning it; without one it makes its own from the first three arguments.
    CqvSoftwareupdateDialog(const QString& clientQuery, const QLocale& locale, int productId,
        CqvSoftwareUpdateChecker* checker, QWidget* parent = nullptr);
    ~CqvSoftwareupdateDialog() override;

    // The checker's consent to the data transfer, asked for when it is missing.
    bool hasUpdateAgreement();
    void setupDialog();

    CqvSoftwareUpdateChecker* checker() const { return mChecker; }

public slots:
    // Shows the parsed answer, or the loading text while there is none.
    void slotUpdateWidgetsAfterRequest();

private:
    struct SqvForm;
    void showWaitingState();
    void writeLoadingText();

    SqvForm* mUi = nullptr;
    CqvSoftwareUpdateChecker* mChecker = nullptr;
};
