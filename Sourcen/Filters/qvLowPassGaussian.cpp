/*
 * Supplies the bell-shaped window that the base class samples and normalises.
 */
#include "Filters/qvLowPassGaussian.h"

#include <cmath>

float CqvLowPassGaussian::kernelValue(float x) const
{
    return std::exp(-2.0f * x * x) * 0.7978846f;
}
