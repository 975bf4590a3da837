#pragma once

#include <QtCore/QObject>

// Maps the positions of a slider to the values of a slider edit and back.
class CqvSliderCodec : public QObject
{
    Q_OBJECT
public:
    explicit CqvSliderCodec(QObject* parent = nullptr) : QObject(parent) {}

    virtual int valueToPosition(double value) const = 0;
    virtual double positionToValue(int position) const = 0;
};

// Truncates a value toward zero into the int range (NaN gives 0).
int truncateToInt(double value);
