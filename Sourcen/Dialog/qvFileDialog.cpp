#include "Dialog/qvFileDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

CqvFileDialog::CqvFileDialog(const QString& startFolder, QWidget* parent, bool offerOnlySelected)
    : QFileDialog(parent, tr("Select a folder"), startFolder)
{
    setObjectName(QStringLiteral("SaveAsDialog"));
    // The platform's own dialog cannot carry the check box and is not testable offscreen.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    mOnlySelected = new QCheckBox(tr("Process only selected jobs"), this);
    mOnlySelected->setObjectName(QStringLiteral("OnlySelected"));
    mOnlySelected->setVisible(offerOnlySelected);
    mOnlySelected->setEnabled(offerOnlySelected);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(mOnlySelected, grid->rowCount(), 0, 1, grid->columnCount());
}

CqvFileDialog::~CqvFileDialog() = default;

void CqvFileDialog::selectFolder(const QString& folder)
{
    setDirectory(folder);
    selectFile(folder);
}

bool CqvFileDialog::isOnlySelectedOffered() const
{
    return mOnlySelected->isEnabled();
}

bool CqvFileDialog::isOnlySelectedChecked() const
{
    return mOnlySelected->isEnabled() && mOnlySelected->isChecked();
}

void CqvFileDialog::setOnlySelectedChecked(bool checked)
{
    mOnlySelected->setChecked(checked);
}

void CqvFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    const QString candidate = chosen.isEmpty() ? directory().absolutePath() : chosen.first();
    // Nothing changes the current folder: threads rely on it, so the test asks QFileInfo.
    const QFileInfo info(candidate);
    mFolder = info.isDir() ? info.absoluteFilePath() : QString();
    QDialog::accept();
}
