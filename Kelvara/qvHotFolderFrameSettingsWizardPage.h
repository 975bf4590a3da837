#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class QComboBox;
class QLabel;
class QTimer;
class QToolButton;

// Page 6: the processing preset the hot folder applies, with the reload of the preset list and
// the two buttons that start (or bring up) the scanning program and its RIR edition.
class CqvHotFolderFrameSettingsWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderFrameSettingsWizardPage(CqvHotFolderSetupWizard* wizard);

    void initializePage() override;
    void checkHotFolder() override {}
    int nextId() const override { return 7; }
    QString reloadInfoText(const QStringList& oldNames, const QStringList& newNames) const;
    void startApplication(bool mainProgram);
    QTimer* infoTimer() const { return mTimer; }

signals:
    void signalFrameSettingsReloaded(bool withInformation);

public slots:
    void slotReloadFrameSettings();
    void slotHotFolderFrameSettingChanged(int newIndex);
    void slotStartQV8();
    void slotStartHDR();
    void slotTimerFinished();

private:
    void showInfo(const QString& text);

    QComboBox* mPresets = nullptr;
    QLabel* mAppLabel = nullptr;
    QLabel* mInfo = nullptr;
    QTimer* mTimer = nullptr;
};
