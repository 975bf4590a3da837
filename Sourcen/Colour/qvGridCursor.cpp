/*
 * Converts between a grid point's number, its per-input indices and its real values. The caller
 * moves point; inputValues and outputValues decode at that place and store encodes there.
 * gridPoints must be at least 2, since inputValues divides by gridPoints - 1.
 */
#include "Colour/qvGridCursor.h"

#include "Image/qvSampleCast.h"

namespace {
double rangeOf(const double* range, int c)
{
    return range ? range[c] : 1.0;
}

// The offset counts only beside a range.
double offsetOf(const double* range, const double* offset, int c)
{
    return range && offset ? offset[c] : 0.0;
}
} // namespace

void SqvGridCursor::indices(int* k) const
{
    // Peels off base-gridPoints digits from the last input: with 3 inputs of 3 points, point 14
    // gives 1, 1, 2.
    qint64 p = point;
    for (int c = inputs - 1; c >= 0; --c) {
        k[c] = int(p % gridPoints);
        p /= gridPoints;
    }
}

void SqvGridCursor::inputValues(double* in, const double* range, const double* offset) const
{
    // Room for 8 inputs at most.
    int k[8];
    indices(k);
    for (int c = 0; c < inputs; ++c) {
        const double off = offsetOf(range, offset, c);
        // Runs from -offset to range: range 127, offset 128 and 3 points give -128, -0.5, 127.
        in[c] = k[c] * (rangeOf(range, c) + off) / (gridPoints - 1) - off;
    }
}

void SqvGridCursor::outputValues(double* out, const double* range, const double* offset) const
{
    const quint16* values = grid + point * outputs;
    for (int c = 0; c < outputs; ++c) {
        const double off = offsetOf(range, offset, c);
        out[c] = values[c] * (rangeOf(range, c) + off) / 65535.0 - off;
    }
}

void SqvGridCursor::store(const double* out, const double* range, const double* offset)
{
    quint16* values = grid + point * outputs;
    for (int c = 0; c < outputs; ++c) {
        const double off = offsetOf(range, offset, c);
        values[c] = NqvSample::truncateSaturated<quint16>(
            (out[c] + off) * 65535.0 / (rangeOf(range, c) + off), 0.0, 65535.0);
    }
}
