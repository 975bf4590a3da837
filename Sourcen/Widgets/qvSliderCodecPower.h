#pragma once

#include "Widgets/qvSliderCodec.h"

// Slider positions 0 to 100 onto values 0 to 500, piecewise linear with finer steps at the low
// end: positions 50, 75, 95 and 100 are the values 100, 200, 400 and 500.
class CqvSliderCodecPower : public CqvSliderCodec
{
    Q_OBJECT
public:
    explicit CqvSliderCodecPower(QObject* parent = nullptr);

    int valueToPosition(double value) const override;
    double positionToValue(int position) const override;
};
