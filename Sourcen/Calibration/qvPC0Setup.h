#pragma once

#include <QtWidgets/QWizardPage>

class QLineEdit;

// Step 1 of the printer profiling wizard: four free texts on the printer, paper, inks and
// driver settings. They live in the global options (stored there as they are typed, so they
// come back at the next run) and are printed under the target; the profile does not hold them.
class CqvPC0Setup : public QWizardPage
{
    Q_OBJECT

public:
    explicit CqvPC0Setup(QWidget* parent = nullptr);

    QLineEdit* printerEdit() const { return mPrinterInfo; }
    QLineEdit* paperEdit() const { return mPaperInfo; }
    QLineEdit* inksEdit() const { return mInksInfo; }
    QLineEdit* settingsEdit() const { return mSettingsInfo; }

private:
    void setupUi();

    QLineEdit* mPrinterInfo = nullptr;
    QLineEdit* mPaperInfo = nullptr;
    QLineEdit* mInksInfo = nullptr;
    QLineEdit* mSettingsInfo = nullptr;
};
