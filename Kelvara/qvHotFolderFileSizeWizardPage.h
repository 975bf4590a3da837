#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class QCheckBox;
class QSpinBox;

// Page 9, optional and last: the largest output size and the output resolution.
class CqvHotFolderFileSizeWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderFileSizeWizardPage(CqvHotFolderSetupWizard* wizard);

    void initializePage() override;
    void checkHotFolder() override {}

public slots:
    void slotCustomOutSizeEnabled(bool checked);
    void slotOutSizeXChange(int sizeX);
    void slotOutSizeYChange(int sizeY);
    void slotCustomOutResolutionEnabled(bool checked);
    void slotOutResolutionChange(int resolution);

private:
    void initResolutionSpinBox();

    QCheckBox* mLimitSize = nullptr;
    QSpinBox* mSizeX = nullptr;
    QSpinBox* mSizeY = nullptr;
    QCheckBox* mCustomResolution = nullptr;
    QSpinBox* mResolution = nullptr;
};
