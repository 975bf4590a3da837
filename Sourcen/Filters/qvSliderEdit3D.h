#pragma once

#include "Widgets/qvSliderEdit.h"

#include <QtCore/QPoint>

// A numeric edit of one cell of a colour-correction matrix: it is addressed by its matrix
// (0 the six-colour, 1 the twelve-colour one) and its cell (column, row), tells when its line
// edit takes the focus, and can be set without echo. Its line edit is fixed at construction.
class CqvSliderEdit3D : public CqvSliderEdit
{
    Q_OBJECT

public:
    CqvSliderEdit3D(int matrixIndex, QPoint cell, QLineEdit* lineEdit, QObject* parent = nullptr);

    int getMatrixIndex() const { return mMatrixIndex; }
    QPoint getCell() const { return mCell; }
    // Both change nothing and log.
    void setLineEdit(QLineEdit* lineEdit) override;
    void setSlider(QAbstractSlider* slider) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signalFocusIn(int matrixIndex, QPoint cell);
    void signalValChanged(double value, int matrixIndex, QPoint cell);

public slots:
    void slotSetVal(double value, int matrixIndex, QPoint cell);
    void slotSetValSilent(double value, int matrixIndex, QPoint cell);

private slots:
    void slotEmitValChanged(double value);

private:
    int mMatrixIndex;
    QPoint mCell;
    bool mSilent = false;
};

// The matrix-cell edits below the widget whose object name matches (Qt's child search).
QList<CqvSliderEdit3D*> findSliderEdits(
    const QObject* widget, const QString& name, Qt::FindChildOptions options = Qt::FindChildrenRecursively);
