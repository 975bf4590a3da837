#pragma once

#include "Kelvara/qvSmartLineEdit.h"

// Shows a program by its base name; red when a path is set whose file does not exist. Built
// disabled: the program is chosen elsewhere, the field only shows and clears it.
class CqvExecutableDisplayLineEdit : public CqvSmartLineEdit
{
    Q_OBJECT

public:
    explicit CqvExecutableDisplayLineEdit(QWidget* parent = nullptr);

    void setExecutable(const QString& path);
    const QString& executablePath() const { return mExecutablePath; }

private:
    QString mExecutablePath;
};
