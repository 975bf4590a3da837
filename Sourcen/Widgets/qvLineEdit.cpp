/*
 * Passes the user's typing on as signalTextChanged; slotPrintText stays silent there, because Qt
 * emits textEdited only for edits by the user.
 */
#include "Widgets/qvLineEdit.h"

CqvLineEdit::CqvLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &CqvLineEdit::slotTextEdited);
}

void CqvLineEdit::slotPrintText(QString newText, bool wantSelectAll)
{
    if (newText != text()) setText(newText);
    if (wantSelectAll) selectAll();
}

void CqvLineEdit::slotTextEdited(QString edited)
{
    emit signalTextChanged(edited);
}
