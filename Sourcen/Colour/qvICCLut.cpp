/*
 * Fills, transforms and evaluates 16-bit curves and three-input grids. The grid fills share
 * walkGrid, which decodes a point's inputs, calls a compute step and encodes the outputs through
 * SqvGridCursor; transformGridValues runs its own loop over outputs already stored. The
 * interpolate functions read such tables back with plain scales and no offsets. Failure is
 * reported by a false result.
 */
#include "Colour/qvICCLut.h"

#include "Colour/qvDataInterpolator.h"
#include "Colour/qvGridCursor.h"

#include "Image/qvSampleCast.h"

#include <cmath>

namespace NqvICCLut {

namespace {
// Outputs of an 'mft2' grid: one byte's worth.
constexpr int kMaxOutputs = 255;

// A cursor over a three-input grid; false for a grid this layout cannot hold.
bool startCursor(SqvGridCursor& cursor, quint16* grid, int i, int o, int g)
{
    // The output limit matches the stack arrays of the callers, and g below 2 would make the
    // cursor divide by 0.
    if (!grid || i != 3 || o < 1 || o > kMaxOutputs || g < 2) return false;
    cursor.grid = grid;
    cursor.inputs = i;
    cursor.outputs = o;
    cursor.gridPoints = g;
    cursor.pointCount = qint64(g) * g * g;
    return true;
}

// Computes and stores the points in order. A non-zero progress result stops the walk with false,
// even after the last point, and the points stored so far stay in the grid.
template<class Compute>
bool walkGrid(quint16* grid, int i, int o, int g, const double* inputRange, const double* outputRange,
    const double* inputOffset, const double* outputOffset, ProgressFunction progress, void* progressContext,
    Compute compute)
{
    SqvGridCursor cursor;
    if (!startCursor(cursor, grid, i, o, g)) return false;
    double in[3];
    double out[kMaxOutputs];
    for (cursor.point = 0; cursor.point < cursor.pointCount; ++cursor.point) {
        cursor.inputValues(in, inputRange, inputOffset);
        // Outputs the compute step leaves alone are encoded as value 0, not as the previous
        // point's result.
        for (int c = 0; c < o; ++c) out[c] = 0.0;
        compute(in, out);
        cursor.store(out, outputRange, outputOffset);
        // Reaches exactly 1 at the last point: 8 points report 0, 1/7, ... 1.
        const double fraction = double(cursor.point) / double(qMax<qint64>(cursor.pointCount - 1, 1));
        if (progress && progress(progressContext, fraction) != 0) return false;
    }
    return true;
}
} // namespace

bool fillCurveFromCallback(quint16* table, int n, CurveFunction callback, void* context)
{
    if (!table || n < 1 || !callback) return false;
    for (int k = 0; k < n; ++k) {
        // A single-entry table samples the callback at 0 and avoids dividing by 0.
        const double x = n > 1 ? double(k) / (n - 1) : 0.0;
        // Rounds to the nearest code, so 0.5 becomes 32768; the grid's store truncates instead and
        // gives 32767.
        table[k] = NqvSample::truncateSaturated<quint16>(callback(context, x) * 65535.0 + 0.5, 0.0, 65535.0);
    }
    return true;
}

bool fillGammaCurve(quint16* table, int n, double gamma)
{
    // Written as a negated comparison so that a NaN gamma is refused too.
    if (!table || n < 2 || !(gamma > 0.0)) return false;
    for (int k = 0; k < n; ++k) {
        // The exponent is 1 / gamma: with gamma 2 and n = 5, entry 1 is the square root of 0.25,
        // code 32768. Gamma 1 skips pow and is a straight ramp.
        const double y = gamma == 1.0 ? 65535.0 / (n - 1) * k + 0.5
                                      : std::pow(double(k) / (n - 1), 1.0 / gamma) * 65535.0 + 0.5;
        table[k] = NqvSample::truncateSaturated<quint16>(y, 0.0, 65535.0);
    }
    return true;
}

bool fillGridFromCallback(quint16* grid, int i, int o, int g, GridFunction callback, void* context,
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext)
{
    if (!callback) return false;
    // The callback returns nothing, so only progress can stop the fill.
    return walkGrid(grid, i, o, g, inputRange, outputRange, inputOffset, outputOffset, progress,
        progressContext, [&](const double* in, double* out) { callback(context, in, out); });
}

bool fillGridFromMatrix(quint16* grid, int i, int o, int g, const double (*matrix)[8],
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext)
{
    // Rows are outputs and a matrix has 8 columns, of which the three inputs use the first three;
    // more than 8 outputs would also overrun the identity built in fillGridIdentity.
    if (!matrix || o > 8) return false;
    return walkGrid(grid, i, o, g, inputRange, outputRange, inputOffset, outputOffset, progress,
        progressContext, [&](const double* in, double* out) {
            for (int r = 0; r < o; ++r) {
                double s = 0.0;
                // Works on decoded values, so the ranges and offsets are already applied to the
                // inputs and are applied to the sum by store.
                for (int c = 0; c < i; ++c) s += matrix[r][c] * in[c];
                out[r] = s;
            }
        });
}

bool fillGridIdentity(quint16* grid, int i, int o, int g, const double* inputRange, const double* outputRange,
    const double* inputOffset, const double* outputOffset, ProgressFunction progress, void* progressContext)
{
    // The matrix fill with the identity matrix; a table of more than 8 outputs, beyond what a
    // matrix holds, takes its inputs straight.
    if (o <= 8) {
        double identity[8][8] = {};
        for (int c = 0; c < 8; ++c) identity[c][c] = 1.0;
        return fillGridFromMatrix(grid, i, o, g, identity, inputRange, outputRange, inputOffset, outputOffset,
            progress, progressContext);
    }
    return walkGrid(grid, i, o, g, inputRange, outputRange, inputOffset, outputOffset, progress,
        progressContext, [&](const double* in, double* out) {
            // Outputs past the third stay at value 0, as with the matrix. With range 127 and
            // offset 128 that is code 32896, not 0.
            for (int c = 0; c < qMin(i, o); ++c) out[c] = in[c];
        });
}

bool fillGridFromFit(quint16* grid, int i, int o, int g, const CqvDataInterpolator& fit,
    const double* inputRange, const double* outputRange, const double* inputOffset,
    const double* outputOffset, ProgressFunction progress, void* progressContext)
{
    // Checked before the walk because the fit reads and writes by its own dimensions, not by i and
    // o.
    if (fit.inputDimension() != i || fit.outputDimension() != o) return false;
    return walkGrid(grid, i, o, g, inputRange, outputRange, inputOffset, outputOffset, progress,
        progressContext, [&](const double* in, double* out) { fit.interpolate(in, out); });
}

// Rewrites each point in place from its own old outputs. Here the callback's input is the decoded
// output values, o of them, not the grid position.
bool transformGridValues(quint16* grid, int i, int o, int g, GridFunction callback, void* context,
    const double* outputRange, const double* outputOffset)
{
    SqvGridCursor cursor;
    if (!callback || !startCursor(cursor, grid, i, o, g)) return false;
    double values[kMaxOutputs];
    double result[kMaxOutputs];
    for (cursor.point = 0; cursor.point < cursor.pointCount; ++cursor.point) {
        cursor.outputValues(values, outputRange, outputOffset);
        // Starting from the old values lets the callback change some channels and leave the
        // others.
        for (int c = 0; c < o; ++c) result[c] = values[c];
        callback(context, values, result);
        cursor.store(result, outputRange, outputOffset);
    }
    return true;
}

bool interpolateCurve(
    const quint16* table, int n, double value, double* result, double inputScale, double outputScale)
{
    if (!table || !result || n < 2 || inputScale == 0.0 || !std::isfinite(value)
        || !std::isfinite(inputScale))
        return false;
    // Position in table steps: with 3 entries, value 0.25 and scale 1, x is 0.5, halfway between
    // entries 0 and 1. Positions beyond the ends take the end entries.
    const double x = (n - 1) * value / inputScale;
    double code;
    if (!(x > 0.0)) {
        code = table[0];
    } else if (x >= n - 1) {
        code = table[n - 1];
    } else {
        // x lies strictly between 0 and n - 1 here, so k + 1 is still a valid entry.
        const int k = int(x);
        const double f = x - k;
        code = table[k] + f * (double(table[k + 1]) - table[k]);
    }
    *result = code * outputScale / 65535.0;
    return true;
}

// Interpolates linearly inside one of five tetrahedra that divide the cell: four cut off a corner
// and one is left in the middle. The position is worked out before any output is written, so a
// false result leaves out untouched. Results are not clamped.
bool interpolateGrid(const quint16* grid, int i, int o, int g, const double* in, double* out,
    const double* inputScale, const double* outputScale)
{
    if (!grid || !in || !out || i != 3 || g < 2 || o < 1) return false;
    int k[3];
    double f[3];
    for (int c = 0; c < 3; ++c) {
        const double scale = inputScale ? inputScale[c] : 1.0;
        if (scale == 0.0) return false;
        const double x = (g - 1) * in[c] / scale;
        // Truncation toward zero: -1 < x < 0 stays in cell 0 and extrapolates; a NaN fails.
        if (!(x > -1.0) || !(x < g)) return false;
        k[c] = int(x);
        f[c] = x - k[c];
        // Positions from g - 1 up to just below g read the last grid point, without extrapolating.
        // With g = 17, an input of 1.0 gives x = 16, turned into cell 15 with fraction 1, so that
        // the cell's upper corners stay inside the grid.
        if (k[c] == g - 1) {
            k[c] = g - 2;
            f[c] = 1.0;
        }
    }
    // The first input is most significant, as in SqvGridCursor: g = 17 and o = 3 give steps 867,
    // 51 and 3.
    const qint64 step0 = qint64(g) * g * o;
    const qint64 step1 = qint64(g) * o;
    const qint64 step2 = o;
    const quint16* base = grid + k[0] * step0 + k[1] * step1 + k[2] * step2;
    auto v = [&](int a, int b, int c, int channel) -> double {
        return base[a * step0 + b * step1 + c * step2 + channel];
    };
    const double x = f[0], y = f[1], z = f[2];
    for (int c = 0; c < o; ++c) {
        double r;
        // Near corner 000: its value plus the slope along each axis. The next three branches do
        // the same from corners 011, 101 and 110, using 1 - x where the edge runs backwards.
        if (x + y + z <= 1.0) {
            const double v000 = v(0, 0, 0, c);
            r = v000 + x * (v(1, 0, 0, c) - v000) + y * (v(0, 1, 0, c) - v000) + z * (v(0, 0, 1, c) - v000);
        } else if (-x + y + z >= 1.0) {
            const double v011 = v(0, 1, 1, c);
            r = v011 + x * (v(1, 1, 1, c) - v011) + (1 - y) * (v(0, 0, 1, c) - v011)
                + (1 - z) * (v(0, 1, 0, c) - v011);
        } else if (x - y + z >= 1.0) {
            const double v101 = v(1, 0, 1, c);
            r = v101 + (1 - x) * (v(0, 0, 1, c) - v101) + y * (v(1, 1, 1, c) - v101)
                + (1 - z) * (v(1, 0, 0, c) - v101);
        } else if (x + y - z >= 1.0) {
            const double v110 = v(1, 1, 0, c);
            r = v110 + (1 - x) * (v(0, 1, 0, c) - v110) + (1 - y) * (v(1, 0, 0, c) - v110)
                + z * (v(1, 1, 1, c) - v110);
        } else {
            const double v111 = v(1, 1, 1, c);
            // The middle tetrahedron has corners 100, 010, 001 and 111. These are the weights of
            // the first three, and 111 takes the rest: at the cell's centre each of the four gets
            // 0.25.
            const double w0 = (1 + x - y - z) / 2, w1 = (1 - x + y - z) / 2, w2 = (1 - x - y + z) / 2;
            r = v111 + w0 * (v(1, 0, 0, c) - v111) + w1 * (v(0, 1, 0, c) - v111)
                + w2 * (v(0, 0, 1, c) - v111);
        }
        out[c] = r * (outputScale ? outputScale[c] : 1.0) / 65535.0;
    }
    return true;
}

} // namespace NqvICCLut
