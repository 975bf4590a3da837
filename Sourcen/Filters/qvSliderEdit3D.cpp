/*
 * Carries values between a line edit and the matrix cell it stands for. Incoming values pass an
 * address check in the slots and go on to the base's slotSetValue; the base's signalValueChanged
 * returns through slotEmitValChanged, which adds matrix index and cell unless mSilent is set.
 */
#include "Filters/qvSliderEdit3D.h"

#include "Base/qvLogFile.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLineEdit>

CqvSliderEdit3D::CqvSliderEdit3D(int matrixIndex, QPoint cell, QLineEdit* lineEdit, QObject* parent)
    : CqvSliderEdit(lineEdit, parent), mMatrixIndex(matrixIndex), mCell(cell)
{
    connect(this, QOverload<double>::of(&CqvSliderEdit::signalValueChanged), this,
        &CqvSliderEdit3D::slotEmitValChanged);
    if (lineEdit) lineEdit->installEventFilter(this);
}

void CqvSliderEdit3D::setLineEdit(QLineEdit*)
{
    qvDebug("CqvSliderEdit3D::setLineEdit : Warning: Doing nothing, you cannot change the line edit object to use "
            "with this subclass.");
}

void CqvSliderEdit3D::setSlider(QAbstractSlider*)
{
    qvDebug("CqvSliderEdit3D::setSlider : Warning: Doing nothing, you cannot change the slider object to use with "
            "this subclass.");
}

bool CqvSliderEdit3D::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::FocusIn) emit signalFocusIn(mMatrixIndex, mCell);
    // The focus event is only observed here; the base still decides whether it is consumed.
    return CqvSliderEdit::eventFilter(watched, event);
}

void CqvSliderEdit3D::slotSetVal(double value, int matrixIndex, QPoint cell)
{
    // An equal value, compared exactly, ends here, so edits that set each other do not loop.
    if (matrixIndex != mMatrixIndex || cell != mCell || value == this->value()) return;
    slotSetValue(value);
}

void CqvSliderEdit3D::slotSetValSilent(double value, int matrixIndex, QPoint cell)
{
    if (matrixIndex != mMatrixIndex || cell != mCell || value == this->value()) return;
    mSilent = true;
    slotSetValue(value);
    // The base may not announce an unchanged text; the next edit is reported either way.
    mSilent = false;
}

void CqvSliderEdit3D::slotEmitValChanged(double value)
{
    if (!mSilent) emit signalValChanged(value, mMatrixIndex, mCell);
    // One silent set swallows one announcement at most.
    mSilent = false;
}

QList<CqvSliderEdit3D*> findSliderEdits(const QObject* widget, const QString& name, Qt::FindChildOptions options)
{
    // A null widget gives an empty list.
    return widget ? widget->findChildren<CqvSliderEdit3D*>(name, options) : QList<CqvSliderEdit3D*>();
}
