#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class QComboBox;
class QLabel;

// Page 7, the first final page: the image automatics the hot folder applies.
class CqvHotFolderImageAutomaticsWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderImageAutomaticsWizardPage(CqvHotFolderSetupWizard* wizard);

    void initializePage() override;
    void checkHotFolder() override {}
    int nextId() const override { return 8; }

public slots:
    void slotImageAutomaticsChanged(int index);

private:
    QComboBox* mAutomatics = nullptr;
    QLabel* mInfo = nullptr;
};
