#pragma once

#include "Widgets/qvSlider.h"

// The vertical slider of the focus preview: a bar coloured by the sign of the focus value (one
// colour above zero, one below, a third when the range does not contain zero), a tick scale,
// a grey marker at the previous value on the left and a blue one at the current value on the
// right.
class CqvFocusValueSlider : public CqvSlider
{
    Q_OBJECT
public:
    explicit CqvFocusValueSlider(QWidget* parent = nullptr);

    // The slider position of the value the preview was scanned with before.
    void setPreviousValue(int position);
    int previousValue() const { return mPreviousValue; }
    // Slider positions between two ticks; 0 draws no ticks.
    void setTickStep(int step);
    int tickStep() const { return mTickStep; }

    // The painted y of a relative position r (0 the minimum, 1 the maximum) in a widget of
    // this height: bottom - 9 - (height - 18) * r.
    static double yOfRelative(const QRect& rect, double relative);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mPreviousValue = 0;
    int mTickStep = 0;
};
