#pragma once

#include <QtGui/QValidator>

// Keeps a line edit that holds a file name, or the base of one, from taking text that cannot be
// one, by the rule of CqvFile::isValidFilename as the user types. A refused keystroke leaves the
// previous text in the edit.
class CqvFileNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit CqvFileNameValidator(QObject* parent = nullptr);

    // The input and the cursor position are neither changed nor read beyond the text.
    State validate(QString& input, int& position) const override;
};
