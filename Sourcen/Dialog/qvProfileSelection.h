#pragma once

#include <QtWidgets/QDialog>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The small modal dialog that asks for an input profile when the positive or Kodachrome mode
// has none that is valid: the user picks from the scanner (input) profiles or the other
// (bidirectional) ones, or leaves "<None>", and presses Apply. The chosen profile's path goes
// into the caller's text; nothing else is written.
class CqvProfileSelection : public QDialog
{
    Q_OBJECT

public:
    CqvProfileSelection(QString* result, bool kodachromeMode, QWidget* parent = nullptr);
    ~CqvProfileSelection() override;

    // The asker that the preview manager calls: runs the dialog without parent and answers
    // the chosen path, empty when the user chose nothing.
    static QString askForInputProfile(bool kodachromeMode);

public slots:
    void slotEnrichSelection();
    void slotApplyClicked();

private:
    struct SqvForm;
    void setupUi();

    QString* mResult;
    SqvForm* mUi;
    QButtonGroup* mSourceGroup;
};
