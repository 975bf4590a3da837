#pragma once

#include <QtWidgets/QLineEdit>

// A line edit that reports only the user's edits; texts set by the program are not reported.
class CqvLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CqvLineEdit(QWidget* parent = nullptr);

signals:
    void signalTextChanged(QString text);

public slots:
    // Sets the text only when it differs; selects all when asked.
    void slotPrintText(QString text, bool wantSelectAll);
    void slotPrintText(QString text) { slotPrintText(text, false); }

protected slots:
    void slotTextEdited(QString text);
};
