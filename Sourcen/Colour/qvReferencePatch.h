#pragma once

#include "Colour/qvPatchKey.h"

// The reference record of one patch: device R, G, B (0..1; 0 in IT8 reference data), CIE L, a, b
// and CIE X, Y, Z. Each stored value is rounded to single precision, as the reference files and
// the printer target data hold them.
class CqvReferencePatch
{
public:
    void clear()
    {
        for (double& v : mValues) v = 0.0;
    }
    void setRgb(double r, double g, double b) { set(0, r, g, b); }
    void setLab(double l, double a, double b) { set(3, l, a, b); }
    void setXyz(double x, double y, double z) { set(6, x, y, z); }
    void setValue(int index, double value) { mValues[index] = double(float(value)); }

    // index 0..8 in the order R, G, B, L, a, b, X, Y, Z.
    double value(int index) const { return mValues[index]; }
    const double* rgb() const { return mValues; }
    const double* lab() const { return mValues + 3; }
    const double* xyz() const { return mValues + 6; }

private:
    void set(int start, double a, double b, double c)
    {
        setValue(start, a);
        setValue(start + 1, b);
        setValue(start + 2, c);
    }

    double mValues[9] = {};
};

using CqvReferenceMap = QMap<CqvPatchKey, CqvReferencePatch>;
