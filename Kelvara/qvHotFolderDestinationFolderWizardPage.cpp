#include "Kelvara/qvHotFolderDestinationFolderWizardPage.h"

#include "Kelvara/qvHotFolder.h"

CqvHotFolderDestinationFolderWizardPage::CqvHotFolderDestinationFolderWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderBaseFolderWizardPage(wizard,
          {3, 6, CqvHotFolder::EqvError_DestinationMissing, CqvHotFolder::EqvError_DestinationNotWritable, QT_TRANSLATE_NOOP("CqvHotFolder", "Destination"),
              ":/QV8_items/Backgrounds/HFNavrel_DestinationFolder.png"})
{
    setObjectName(QStringLiteral("CqvHotFolderDestinationFolderWizardPage"));
    setFolderToolTip(tr("The Destination Folder is a file folder, where the HotFolder will store the processed files."));
    setTitle(tr("Destination Folder"));
    setSubTitle(QStringLiteral("%1\n\n%2").arg(tr("Please specify a Destination Folder. This is where the HotFolder will store your processed images "
               "in. You can have several HotFolders using the same Destination Folder."),
        tr("Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.")));
}

QString CqvHotFolderDestinationFolderWizardPage::folderAttribute() const
{
    return mHotFolder->destinationFolder();
}

void CqvHotFolderDestinationFolderWizardPage::setFolderAttribute(const QString& path)
{
    mHotFolder->setDestinationFolder(path);
}

QString CqvHotFolderDestinationFolderWizardPage::defaultProposal() const
{
    return siblingOfSourceFolder(QString(), QStringLiteral("destination"));
}
