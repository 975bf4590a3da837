#pragma once

#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"

// Page 4: the error folder.
class CqvHotFolderErrorFolderWizardPage : public CqvHotFolderBaseFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderErrorFolderWizardPage(CqvHotFolderSetupWizard* wizard);

public slots:
    void slotDirChanged(const QString& text) override { storeFolder(text); }

protected:
    QString folderAttribute() const override;
    void setFolderAttribute(const QString& path) override;
    QString defaultProposal() const override;
};
