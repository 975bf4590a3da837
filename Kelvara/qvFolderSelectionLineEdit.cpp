/*
 * Fills a path field from a folder dialog and chooses where that dialog opens. The start comes
 * from the shared remembered folder, at first the text of the field that asks; each accepted
 * choice replaces it.
 */
#include "Kelvara/qvFolderSelectionLineEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFileDialog>

namespace {
// Null until any field first asks: then taken from that field's text.
QString& remembered()
{
    static QString folder;
    return folder;
}
bool& rememberedSet()
{
    static bool set = false;
    return set;
}
} // namespace

CqvFolderSelectionLineEdit::CqvFolderSelectionLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CqvFolderSelectionLineEdit::setBrowseButton(QAbstractButton* button)
{
    if (!button) return;
    mBrowseButton = button;
    connect(button, &QAbstractButton::clicked, this, &CqvFolderSelectionLineEdit::slotGetFolder);
}

QString CqvFolderSelectionLineEdit::rememberedFolder()
{
    return remembered();
}

void CqvFolderSelectionLineEdit::forgetRememberedFolder()
{
    remembered().clear();
    rememberedSet() = false;
}

QString CqvFolderSelectionLineEdit::dialogStartFolder() const
{
    if (!rememberedSet()) {
        remembered() = text();
        rememberedSet() = true;
    }
    QString start = remembered();
    if (!start.isEmpty() && !QFileInfo(start).isDir()) {
        // The folder is gone, but the set flag stays true: later dialogs start from the pictures
        // folder, not from a field's text, until a folder is chosen.
        remembered().clear();
        start.clear();
    }
    if (!start.isEmpty() && mStartAtParent) {
        QDir parent(start);
        // With /home/scans/in the dialog opens at /home/scans; the root has no parent and stays.
        if (parent.cdUp()) start = parent.absolutePath();
    }
    if (start.isEmpty()) start = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    return start;
}

void CqvFolderSelectionLineEdit::slotGetFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder:"), dialogStartFolder(),
        QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty path: field and remembered folder stay as they are.
    if (folder.isEmpty()) return;
    setText(folder);
    remembered() = folder;
    rememberedSet() = true;
}
