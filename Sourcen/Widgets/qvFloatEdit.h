#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

class QMenuBar;

// A numeric line edit that shows value × scale with at most the set decimals (trailing zeros
// trimmed) and reports typed numbers divided by the scale. The allowed range is only stored:
// the validators and panels limit the input.
class CqvFloatEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CqvFloatEdit(QWidget* parent = nullptr);

    // Negative counts are ignored.
    void setDecimals(int decimals);
    int decimals() const { return mDecimals; }
    double scale() const { return mScale; }
    double allowedMinimum() const { return mAllowedMin; }
    double allowedMaximum() const { return mAllowedMax; }

signals:
    void signalValueChanged(double value);
    void signalClicked();

public slots:
    void slotPrintValue(double value, bool wantSelectAll);
    void slotPrintValue(double value) { slotPrintValue(value, false); }
    // A scale of 0 is ignored.
    void slotSetScale(double scale);
    void slotSetAllowedRange(double min, double max);
    void slotSetAllowedMin(double min);
    void slotSetAllowedMax(double max);

protected slots:
    void slotTextEdited(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double effectiveScale() const { return mScale == 0.0 ? 1.0 : mScale; }

    bool mInitialised = false;
    double mScale = 1.0;
    double mAllowedMin = 0.0;
    double mAllowedMax = 0.0;
    int mDecimals = 0;
    QPointer<QMenuBar> mMenuBar;
};
