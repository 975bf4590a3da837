#include "Kelvara/qvHotFolderErrorFolderWizardPage.h"

#include "Kelvara/qvHotFolder.h"

CqvHotFolderErrorFolderWizardPage::CqvHotFolderErrorFolderWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderBaseFolderWizardPage(wizard,
          {4, 7, CqvHotFolder::EqvError_ErrorFolderMissing, CqvHotFolder::EqvError_ErrorFolderNotWritable, QT_TRANSLATE_NOOP("CqvHotFolder", "Error"),
              ":/QV8_items/Backgrounds/HFNavrel_ErrorFolder.png"})
{
    setObjectName(QStringLiteral("CqvHotFolderErrorFolderWizardPage"));
    setFolderToolTip(tr("The Error Folder is a file folder, where the HotFolder will store files that cannot get processed."));
    setTitle(tr("Error Folder"));
    setSubTitle(QStringLiteral("%1\n\n%2").arg(tr("Specify a folder, where the HotFolder should move files to, which cannot get processed without "
               "errors. It is possible to have several HotFolders use the same Error Folder."),
        tr("Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.")));
}

QString CqvHotFolderErrorFolderWizardPage::folderAttribute() const
{
    return mHotFolder->errorFolder();
}

void CqvHotFolderErrorFolderWizardPage::setFolderAttribute(const QString& path)
{
    mHotFolder->setErrorFolder(path);
}

QString CqvHotFolderErrorFolderWizardPage::defaultProposal() const
{
    return siblingOfSourceFolder(QString(), QStringLiteral("error"));
}
