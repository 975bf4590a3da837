#pragma once

#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"

// Page 2: the source folder.
class CqvHotFolderSourceFolderWizardPage : public CqvHotFolderBaseFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderSourceFolderWizardPage(CqvHotFolderSetupWizard* wizard);

public slots:
    void slotDirChanged(const QString& text) override { storeFolder(text); }

protected:
    QString folderAttribute() const override;
    void setFolderAttribute(const QString& path) override;
    QString defaultProposal() const override;
};
