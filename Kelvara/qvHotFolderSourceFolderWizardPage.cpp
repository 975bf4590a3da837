#include "Kelvara/qvHotFolderSourceFolderWizardPage.h"

#include "Kelvara/qvHotFolder.h"

#include <QtCore/QStandardPaths>

CqvHotFolderSourceFolderWizardPage::CqvHotFolderSourceFolderWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderBaseFolderWizardPage(wizard,
          {2, 5, CqvHotFolder::EqvError_SourceMissing, CqvHotFolder::EqvError_SourceNotWritable, QT_TRANSLATE_NOOP("CqvHotFolder", "Source"),
              ":/QV8_items/Backgrounds/HFNavrel_SourceFolder.png"})
{
    setObjectName(QStringLiteral("CqvHotFolderSourceFolderWizardPage"));
    setFolderToolTip(tr("The Source Folder is that file folder, which the HotFolder monitors for incoming files."));
    setTitle(tr("Source Folder"));
    setSubTitle(QStringLiteral("<html><head/><body><p>%1</p><p>%2</p></body></html>")
                    .arg(tr("The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the "
                            "HotFolder will check for incoming images to be processed. You can have several HotFolders "
                            "monitor the same source folder.")
                             .arg(QStringLiteral("<span style=\" font-weight:600;\">"), QStringLiteral("</span>")),
                        tr("Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.")));
}

QString CqvHotFolderSourceFolderWizardPage::folderAttribute() const
{
    return mHotFolder->sourceFolder();
}

void CqvHotFolderSourceFolderWizardPage::setFolderAttribute(const QString& path)
{
    mHotFolder->setSourceFolder(path);
}

QString CqvHotFolderSourceFolderWizardPage::defaultProposal() const
{
    return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}
