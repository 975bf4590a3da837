#pragma once

#include "Widgets/qvSliderCodec.h"

// position = value / scale (truncated toward zero), value = position × scale.
class CqvSliderCodecScale : public CqvSliderCodec
{
    Q_OBJECT
public:
    explicit CqvSliderCodecScale(double scale, QObject* parent = nullptr);

    int valueToPosition(double value) const override;
    double positionToValue(int position) const override;

private:
    double mScale = 1.0;
};
