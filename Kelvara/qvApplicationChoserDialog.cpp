#include "Kelvara/qvApplicationChoserDialog.h"

#include "Kelvara/qvExecutableDisplayLineEdit.h"
#include "Kelvara/qvKelvaraSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {
// Shared by every chooser for the program's run.
QString& rememberedFolder()
{
    static QString folder;
    return folder;
}

} // namespace

CqvApplicationChoserDialog::CqvApplicationChoserDialog(const QString& applicationPath, QWidget* parent)
    : QDialog(parent), mApplicationPath(applicationPath)
{
    buildForm();
    retranslateUi();
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(mChooseOther, &QPushButton::clicked, this, &CqvApplicationChoserDialog::slotOpenFileDialog);
    mChosen->setExecutable(mApplicationPath);
    connect(mChosen, &CqvExecutableDisplayLineEdit::signalCleared, this, &CqvApplicationChoserDialog::slotLEDCleared);
    fillList();
    mIsSetUp = true;
}

void CqvApplicationChoserDialog::buildForm()
{
    setObjectName(QStringLiteral("ApplicationChoser"));
    resize(386, 572);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    mInstalledLabel = new QLabel(this);
    mInstalledLabel->setObjectName(QStringLiteral("installed_applications_LBL"));
    grid->addWidget(mInstalledLabel, 0, 0, 1, 2);
    mChooseOther = new QPushButton(this);
    mChooseOther->setObjectName(QStringLiteral("chose_other_PBN"));
    grid->addWidget(mChooseOther, 0, 2);
    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("installed_applications_LV"));
    grid->addWidget(mList, 1, 0, 1, 3);
    mChosenLabel = new QLabel(this);
    mChosenLabel->setObjectName(QStringLiteral("chosen_application_LBL"));
    grid->addWidget(mChosenLabel, 2, 0);
    mChosen = new CqvExecutableDisplayLineEdit(this);
    mChosen->setObjectName(QStringLiteral("chosen_application_LED"));
    mChosen->setEnabled(true);
    grid->addWidget(mChosen, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mCancel = new QPushButton(this);
    mCancel->setObjectName(QStringLiteral("cancel_PBN"));
    mOk = new QPushButton(this);
    mOk->setObjectName(QStringLiteral("ok_PBN"));
    buttons->addWidget(mCancel);
    buttons->addWidget(mOk);
    grid->addLayout(buttons, 3, 0, 1, 3);
    setTabOrder(mChooseOther, mList);
    setTabOrder(mList, mChosen);
    setTabOrder(mChosen, mCancel);
    setTabOrder(mCancel, mOk);
}

void CqvApplicationChoserDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ApplicationChoser", "Choose application"));
    mInstalledLabel->setText(QCoreApplication::translate("ApplicationChoser", "Installed applications:"));
    mChooseOther->setText(QCoreApplication::translate("ApplicationChoser", "Choose other"));
    mChooseOther->setToolTip(QCoreApplication::translate("ApplicationChoser", "Click to open file browser for choosing an application that is not listed in the "
                                  "installed application list."));
    mChosenLabel->setText(QCoreApplication::translate("ApplicationChoser", "Choosen application"));
    mChosen->setPlaceholderText(QCoreApplication::translate("ApplicationChoser", "<Default Image Viewer>"));
    mCancel->setText(QCoreApplication::translate("ApplicationChoser", "Cancel"));
    mCancel->setToolTip(QCoreApplication::translate("ApplicationChoser", "Cancel choosing an application"));
    mOk->setText(QCoreApplication::translate("ApplicationChoser", "OK"));
    mOk->setToolTip(QCoreApplication::translate("ApplicationChoser", "Confirm the chosen application and close the dialog."));
}

void CqvApplicationChoserDialog::fillList()
{
    // Only programs are offered and chosen: an icon file of the second list may share a
    // program's name.
    mInstalledApplications.clear();
    QStringList names;
    for (const QString& path : NqvSystem::getInstalledApplications()) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isExecutable()) continue;
        mInstalledApplications.append(path);
        names.append(info.baseName());
    }
    std::sort(names.begin(), names.end());
    mList->addItems(names);
    const int current = names.indexOf(QFileInfo(mApplicationPath).baseName());
    if (!mApplicationPath.isEmpty() && current >= 0) {
        mList->setCurrentRow(current);
        mList->item(current)->setSelected(true);
    }
    connect(mList, &QListWidget::itemSelectionChanged, this, &CqvApplicationChoserDialog::slotSelectionChanged);
    connect(mList, &QListWidget::doubleClicked, this, &CqvApplicationChoserDialog::slotDoubleClicked);
}

void CqvApplicationChoserDialog::choose(const QString& itemText)
{
    mApplicationPath.clear();
    for (const QString& path : mInstalledApplications) {
        if (QFileInfo(path).baseName() == itemText) {
            mApplicationPath = path;
            break;
        }
    }
    mChosen->setExecutable(mApplicationPath);
}

void CqvApplicationChoserDialog::slotSelectionChanged()
{
    const QList<QListWidgetItem*> selected = mList->selectedItems();
    if (selected.size() == 1) {
        choose(selected.first()->text());
    } else {
        mApplicationPath.clear();
        mChosen->setExecutable(mApplicationPath);
    }
}

void CqvApplicationChoserDialog::slotDoubleClicked(const QModelIndex& index)
{
    if (QListWidgetItem* item = mList->item(index.row())) choose(item->text());
    accept();
}

void CqvApplicationChoserDialog::slotLEDCleared()
{
    mList->clearSelection();
}

QString CqvApplicationChoserDialog::fileDialogStartFolder()
{
    QString& folder = rememberedFolder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) folder.clear();
    if (!folder.isEmpty()) return folder;
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation).value(0);
}

bool CqvApplicationChoserDialog::takeOtherApplication(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isExecutable()) return false;
    mApplicationPath = info.absoluteFilePath();
    mChosen->setExecutable(mApplicationPath);
    rememberedFolder() = info.absolutePath();
    return true;
}

void CqvApplicationChoserDialog::slotOpenFileDialog()
{
    takeOtherApplication(QFileDialog::getOpenFileName(this, QCoreApplication::translate("ApplicationChoser", "Select Application:"), fileDialogStartFolder()));
}
