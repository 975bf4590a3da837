#include "Kelvara/qvHotFolderIntroWizardPage.h"

#include "Kelvara/qvHotFolderSetupWizard.h"

#include <QtGui/QIcon>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

CqvHotFolderIntroWizardPage::CqvHotFolderIntroWizardPage(CqvHotFolderSetupWizard* wizard) : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderIntroWizardPage"));
    setTitle(tr("Intro"));
    // drawn within the wizard size: a larger picture shrinks with its proportions, a smaller
    // one stays as it is
    setPixmap(QWizard::BackgroundPixmap,
        QIcon(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_Intro.png")).pixmap(CqvHotFolderSetupWizard::wizardSize()));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("intro_TBR"));
    browser->setFrameShape(QFrame::NoFrame);
    // the four paragraphs are taller than the 419-pixel wizard leaves them at most fonts
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    browser->viewport()->setAutoFillBackground(false);
    browser->setStyleSheet(QStringLiteral("QTextBrowser {background: transparent;}"));
    browser->setText(QStringLiteral("%1\n\n%2\n\n%3\n\n%4")
                         .arg(tr("This Setup-Navrel will lead you through the configuration of a new HotFolder."),
                             tr("In following steps you will enter a name and description for your HotFolder. You will "
                                "specify four different folders, which will be used as Source Folder, as Destination "
                                "Folder, as Error Folder and as Archive Folder."),
                             tr("Images that are placed in the Source Folder will be adjusted according to your settings "
                                "automatically. The processed files will be moved into the Destination Folder. In "
                                "addition, the original images will be moved from the Source Folder to the Archive "
                                "Folder as a backup. Files that can not be processed without error will be moved to the "
                                "Error Folder."),
                             tr("Finally, you will choose the optimization tools and settings that you want to apply to "
                                "your images.")));
    layout->addWidget(browser);

}
