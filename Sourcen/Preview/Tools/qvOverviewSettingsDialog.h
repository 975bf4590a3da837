#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
struct SqvOverviewSettings;

// The modal dialog "Settings" in which the user describes a slide magazine and chooses the
// slides an overview scan covers. It edits the caller's record, and only when the user accepts;
// touching a field selects the scan mode that field belongs to.
class CqvOverviewSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog's widgets; owned by the dialog.
    struct SqvWidgets
    {
        QGroupBox* magazinSettingsGB = nullptr;
        QLabel* currentPositionTextLabel = nullptr;
        QSpinBox* currentPositionEdit = nullptr;
        QLabel* numberOfSlidesLabel = nullptr;
        QSpinBox* numberOfSlidesEdit = nullptr;
        QCheckBox* rotaryMagazineCheckBox = nullptr;
        QGroupBox* slidesGB = nullptr;
        QRadioButton* radioButton1 = nullptr;
        QSpinBox* scanSlidesEdit = nullptr;
        QRadioButton* radioButton2 = nullptr;
        QSpinBox* scanFromPositionEdit = nullptr;
        QRadioButton* radioButton3 = nullptr;
        QLineEdit* scanSelectionEdit = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };

    // `settings` must outlive the dialog.
    explicit CqvOverviewSettingsDialog(SqvOverviewSettings* settings, QWidget* parent = nullptr);
    ~CqvOverviewSettingsDialog() override;

    const SqvWidgets& widgets() const { return mUi; }

public slots:
    void slotScanMode1Changed();
    void slotScanMode2Changed();
    void slotScanMode3Changed();
    void slotStoreSettings();

private:
    void setUpWidgets();

    SqvWidgets mUi;
    SqvOverviewSettings* mSettings = nullptr;
};
