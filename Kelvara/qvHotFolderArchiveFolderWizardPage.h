/*
 * Supplies the archive folder's attribute and default path to the shared folder page, and forwards
 * each edit of its line to storeFolder, which stores and reports it.
 */
#pragma once

#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"

// Page 5: the archive folder.
class CqvHotFolderArchiveFolderWizardPage : public CqvHotFolderBaseFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderArchiveFolderWizardPage(CqvHotFolderSetupWizard* wizard);

public slots:
    void slotDirChanged(const QString& text) override { storeFolder(text); }

protected:
    QString folderAttribute() const override;
    void setFolderAttribute(const QString& path) override;
    QString defaultProposal() const override;
};
