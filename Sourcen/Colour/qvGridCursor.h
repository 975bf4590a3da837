#pragma once

#include <QtCore/QtGlobal>

// Walks the points of a lookup-table grid of 16-bit codes: i inputs, o outputs, g points per
// input, the first input most significant. Values are decoded and encoded with a per-channel
// range and offset (either may be null: range 1, offset 0).
struct SqvGridCursor
{
    quint16* grid = nullptr;
    int inputs = 0;
    int outputs = 0;
    int gridPoints = 0;
    qint64 pointCount = 0;
    qint64 point = 0;

    // Per input channel the index of the current point.
    void indices(int* k) const;
    // The input values the current point stands for.
    void inputValues(double* in, const double* range, const double* offset) const;
    void outputValues(double* out, const double* range, const double* offset) const;
    // Encodes with the clamp to 0..65535 and truncation (NaN as 0).
    void store(const double* out, const double* range, const double* offset);
};
