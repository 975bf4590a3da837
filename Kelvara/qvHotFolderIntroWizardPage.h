#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

// Page 0: what the wizard will ask for.
class CqvHotFolderIntroWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderIntroWizardPage(CqvHotFolderSetupWizard* wizard);

    void checkHotFolder() override {}
    int nextId() const override { return 1; }
};
