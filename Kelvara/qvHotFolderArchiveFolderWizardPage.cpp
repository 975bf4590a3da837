#include "Kelvara/qvHotFolderArchiveFolderWizardPage.h"

#include "Kelvara/qvHotFolder.h"

CqvHotFolderArchiveFolderWizardPage::CqvHotFolderArchiveFolderWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderBaseFolderWizardPage(wizard,
          {5, 8, CqvHotFolder::EqvError_ArchiveMissing, CqvHotFolder::EqvError_ArchiveNotWritable, QT_TRANSLATE_NOOP("CqvHotFolder", "Archive"),
              ":/QV8_items/Backgrounds/HFNavrel_ArchiveFolder.png"})
{
    setObjectName(QStringLiteral("CqvHotFolderArchiveFolderWizardPage"));
    setFolderToolTip(tr("The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files "
               "to."));
    setTitle(tr("Archive Folder"));
    setSubTitle(QStringLiteral("%1\n\n%2").arg(tr("Specify a folder, where the HotFolder should move the original unprocessed files to after they have "
               "been successfully processed. It is possible to have several HotFolders use the same Archive Folder."),
        tr("Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.")));
}

QString CqvHotFolderArchiveFolderWizardPage::folderAttribute() const
{
    return mHotFolder->archiveFolder();
}

void CqvHotFolderArchiveFolderWizardPage::setFolderAttribute(const QString& path)
{
    mHotFolder->setArchiveFolder(path);
}

QString CqvHotFolderArchiveFolderWizardPage::defaultProposal() const
{
    return siblingOfSourceFolder(QString(), QStringLiteral("archive"));
}
