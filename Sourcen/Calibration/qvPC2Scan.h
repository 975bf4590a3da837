#pragma once

#include <QtWidgets/QWizardPage>

class QLabel;
class QPushButton;

// Step 3 of the printer profiling wizard: checks that the colour management suits a printer
// calibration, starts the calibration manager's scan and measurement of the printed target and
// shows its progress as one status line.
class CqvPC2Scan : public QWizardPage
{
    Q_OBJECT

public:
    explicit CqvPC2Scan(QWidget* parent = nullptr);

    // The findings on the present colour-management settings, one "* " line each in the order
    // matching, input profile, internal profile; empty when the settings suit.
    static QString colorManagementReport();
    // True when the scan may start; asks the user while the settings do not suit.
    bool checkColorManagement();
    void enableControls(bool on);
    bool validatePage() override;

    bool isScanDone() const { return mScanDone; }
    QPushButton* scanButton() const { return mScanPBN; }
    QLabel* statusLabel() const { return mStatusLBL; }

signals:
    void signalInitiatePC();
    void signalShowStatus(QString text);
    void signalRunIT8();

public slots:
    void slotScanTargetStart();
    void slotScanTargetFinished();
    void slotShowStatus(bool autoFlag, int state);
    void slotScanSuccessful();

private:
    void setupUi();

    bool mScanDone = false;
    QLabel* mDescriptionLBL = nullptr;
    QPushButton* mScanPBN = nullptr;
    QLabel* mStatusLBL = nullptr;
};
