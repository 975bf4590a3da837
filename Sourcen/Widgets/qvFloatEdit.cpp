/*
 * Converts between a value and the text shown for it. slotPrintValue() writes value times scale,
 * and slotTextEdited() reports typed text divided by the scale: at scale 100, 0.25 shows as 25,
 * and typing 30 reports 0.3.
 */
#include "Widgets/qvFloatEdit.h"

#include "Widgets/qvWidgetHelpers.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QMenuBar>

CqvFloatEdit::CqvFloatEdit(QWidget* parent) : QLineEdit(parent)
{
    if (mInitialised) return;
    mInitialised = true;
    mDecimals = 0;
    // Digits with an optional point; no sign, the edits show magnitudes.
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\d+\\.?\\d*")), this));
    // textEdited fires for the user's typing but not for setText(), so a printed value is not
    // reported back as a change.
    connect(this, &QLineEdit::textEdited, this, &CqvFloatEdit::slotTextEdited);
}

void CqvFloatEdit::setDecimals(int decimals)
{
    if (decimals >= 0) mDecimals = decimals;
}

void CqvFloatEdit::slotPrintValue(double value, bool wantSelectAll)
{
    const double shown = effectiveScale() * value;
    bool isNumber = false;
    const double current = text().toDouble(&isNumber);
    // A text that already shows the value ("25.50" for 25.5) is left as the user typed it.
    if (!isNumber || current != shown) {
        QString newText = QString::number(shown, 'f', mDecimals);
        // The test for a point protects whole numbers: 100.00 loses its zeros and then the point,
        // and the loop stops at 100.
        while (newText.contains(QLatin1Char('.')) && (newText.endsWith(QLatin1Char('0')) || newText.endsWith(QLatin1Char('.'))))
            newText.chop(1);
        setText(newText);
    }
    if (wantSelectAll) selectAll();
}

void CqvFloatEdit::slotSetScale(double scale)
{
    // Typed numbers are divided by the scale, so 0 must not get in.
    if (scale != 0.0) mScale = scale;
}

void CqvFloatEdit::slotSetAllowedRange(double min, double max)
{
    mAllowedMin = min;
    mAllowedMax = max;
}

void CqvFloatEdit::slotSetAllowedMin(double min)
{
    mAllowedMin = min;
}

void CqvFloatEdit::slotSetAllowedMax(double max)
{
    mAllowedMax = max;
}

void CqvFloatEdit::slotTextEdited(const QString& edited)
{
    bool editedIsNumber = false;
    bool textIsNumber = false;
    edited.toDouble(&editedIsNumber);
    const double number = text().toDouble(&textIsNumber);
    // Empty text is no number, so clearing the field reports nothing.
    if (editedIsNumber && textIsNumber) emit signalValueChanged(number / effectiveScale());
}

void CqvFloatEdit::mousePressEvent(QMouseEvent* event)
{
    emit signalClicked();
    QLineEdit::mousePressEvent(event);
}

void CqvFloatEdit::keyPressEvent(QKeyEvent* event)
{
    // A true answer ends the handling here, before the line edit can use the key for its own undo.
    if (forwardUndoRedoToMenuBar(this, event, mMenuBar)) return;
    QLineEdit::keyPressEvent(event);
}
