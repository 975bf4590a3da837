#include "Kelvara/qvExecutableDisplayLineEdit.h"

#include <QtCore/QFileInfo>

CqvExecutableDisplayLineEdit::CqvExecutableDisplayLineEdit(QWidget* parent) : CqvSmartLineEdit(parent)
{
    setEnabled(false);
}

void CqvExecutableDisplayLineEdit::setExecutable(const QString& path)
{
    mExecutablePath = path;
    setText(QFileInfo(path).baseName());
    setTextRed(!path.isEmpty() && !QFileInfo::exists(path));
}
