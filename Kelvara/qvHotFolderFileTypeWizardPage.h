#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class QComboBox;
class QSlider;
class QSpinBox;

// Page 8, optional and final: the output file type with its quality and bit depth.
class CqvHotFolderFileTypeWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderFileTypeWizardPage(CqvHotFolderSetupWizard* wizard);

    void initializePage() override;
    void checkHotFolder() override {}
    int nextId() const override { return 9; }

public slots:
    void slotOutFileTypeChanged(int index);
    void slotJPGQualityChangedBySlider(int quality);
    void slotJPGQualityChangedBySpinBox(int quality);
    void slotOutBitnessChanged(int index);

private:
    void fillBitDepth(int bits);
    void showQuality(int quality);

    QComboBox* mFileType = nullptr;
    QSlider* mQualitySlider = nullptr;
    QSpinBox* mQuality = nullptr;
    QComboBox* mBitDepth = nullptr;
};
