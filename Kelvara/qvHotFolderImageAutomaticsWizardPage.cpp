#include "Kelvara/qvHotFolderImageAutomaticsWizardPage.h"

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvMainHotFolderWindow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CqvHotFolderImageAutomaticsWizardPage::CqvHotFolderImageAutomaticsWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderImageAutomaticsWizardPage"));
    setFinalPage(true);
    QGridLayout* grid = createForm("CqvHotFolderImageAutomaticsWidget");
    QWidget* form = grid->parentWidget();
    const QString tip = QCoreApplication::translate("CqvHotFolderImageAutomaticsWidget", "Choose an automatic image optimization");
    auto* label = new QLabel(QCoreApplication::translate("CqvHotFolderImageAutomaticsWidget", "Image Automatics"), form);
    label->setObjectName(QStringLiteral("imageAutomatics_LBL"));
    label->setToolTip(tip);
    grid->addWidget(label, 0, 0);
    mAutomatics = new QComboBox(form);
    mAutomatics->setObjectName(QStringLiteral("imageAutomatics_CBB"));
    mAutomatics->setToolTip(tip);
    grid->addWidget(mAutomatics, 0, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    mInfo = new QLabel(form);
    mInfo->setObjectName(QStringLiteral("info_LBL"));
    mInfo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    mInfo->setWordWrap(true);
    mInfo->setToolTip(tip);
    grid->addWidget(mInfo, 2, 0, 1, 3);
    connect(mAutomatics, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvHotFolderImageAutomaticsWizardPage::slotImageAutomaticsChanged);
    setTitle(tr("Automatic Image Optimization"));
    setSubTitle(QStringLiteral("%1\n\n%2").arg(
        tr("The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity."),
        tr("You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most "
           "purposes or pick one of the optimization presets for typical settings from the drop-down menu below.")));
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_ImageAutomatics.png")));
    mInfo->setText(setupCompletedText());
}

void CqvHotFolderImageAutomaticsWizardPage::initializePage()
{
    const QSignalBlocker blocker(mAutomatics);
    CqvMainHotFolderWindow::fillImageAutomaticsComboBox(mAutomatics);
    const int index = mAutomatics->findData(mHotFolder ? mHotFolder->exportAttributes().imageAutomatics : 0);
    mAutomatics->setCurrentIndex(index >= 0 ? index : 0);
}

void CqvHotFolderImageAutomaticsWizardPage::slotImageAutomaticsChanged(int index)
{
    bool isNumber = false;
    const int type = mAutomatics->itemData(index).toInt(&isNumber);
    mHotFolder->setImageAutomatics(isNumber ? type : 0);
}
