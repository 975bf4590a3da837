#pragma once

#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"

// Page 3: the destination folder.
class CqvHotFolderDestinationFolderWizardPage : public CqvHotFolderBaseFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderDestinationFolderWizardPage(CqvHotFolderSetupWizard* wizard);

public slots:
    void slotDirChanged(const QString& text) override { storeFolder(text); }

protected:
    QString folderAttribute() const override;
    void setFolderAttribute(const QString& path) override;
    QString defaultProposal() const override;
};
