#pragma once

#include <QtCore/QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

// the engine's pipeline, kept out of this header as out of the layer's own
struct _cmsPipeline_struct;

// The colour-management layer's own path for 16-bit chains through table-based profiles. The
// engine's exact pipeline of such a chain is a run of grids (tables over two to four inputs)
// with steps of one channel at a time between them (tone curves, the scaling between Lab
// encodings). The engine hands every value from one grid to the next as a word, so each run of
// steps takes a word to a word: one table of 65536 words per channel, filled by the engine's own
// stages. The grids are interpolated in integers exactly as the engine interpolates its 16-bit
// grids, so the path gives the exact pipeline's words, where the engine's optimised tables
// (one grid resampled from the whole chain) miss by hundreds or thousands of code values.
// Internal to the layer.
namespace NqvIcmTablePath {
// The engine's rounding of a value in 0..1 (or beyond) to a word: `v` × 65535 + 0.5, floored
// after a rounding to 1/65536 (its fast floor adds 1.5 × 2^36 and takes the integer bits), so a
// value a hair below the next word already counts as that word.
inline quint16 engineWord(double v)
{
    const double d = v * 65535.0 + 0.5;
    if (d <= 0.0) return 0;
    if (d >= 65535.0) return 65535;
    const double shifted = (d - 32767.0) + 68719476736.0 * 1.5;
    qint64 bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    return quint16((qint32(quint32(quint64(bits))) >> 16) + 32767);
}

// One grid of the pipeline: `inputs` (3 or 4) by the points of each, `outputs` words a point,
// the first input varying slowest.
struct SqvGrid
{
    int inputs = 0;
    int outputs = 0;
    // 16.16 fixed-point scale of an input word to grid cells: points - 1 per input
    int domain[4] = {};
    // words from one point to the next along each input, the last input first
    int stride[4] = {};
    // interpolated over the eight corners of a cell instead of its six tetrahedra (the engine's
    // choice for tables indexed by Lab)
    bool trilinear = false;
    // the weighted sum of a tetrahedron rounded through 16.16 fixed point (see tetrahedral())
    bool fixedRounding = false;
    std::vector<quint16> points;
};

struct SqvTablePath
{
    int inputs = 0;
    int outputs = 0;
    std::vector<SqvGrid> grids;
    // the steps before the first grid, between grids and after the last: per channel a table of
    // 65536 words (and one beyond, for 32-bit reads of the last), or none for a step that leaves
    // the words as they are
    std::vector<std::vector<std::vector<quint16>>> steps;
};

// The path of an exact pipeline of the engine (its stages after its own clean-up of identities
// and paired conversions, as it evaluates them unoptimised); null when the pipeline holds no
// grid, a step across channels (a matrix of colorants, a conversion between Lab and XYZ) or a
// grid that the path does not interpolate exactly as the engine does.
std::unique_ptr<SqvTablePath> makeTablePath(_cmsPipeline_struct* pipeline);

// The path of the engine's optimised 16-bit transform of a chain that makeTablePath does not
// take (a matrix of colorants, a conversion between Lab and XYZ): the whole exact pipeline sampled
// into one grid of `points` points an input (three or four inputs) as the engine samples it, in
// floating point with each output rounded to a word; the point at the input white `whiteIn` set
// to `whiteOut` as the engine sets it (unless the two are so far apart that the engine leaves
// it: a profile that maps white far from white means it), with no white given no point set;
// interpolated as the engine interpolates its grids. Null when the grid is not one the path
// interpolates as the engine does.
std::unique_ptr<SqvTablePath> makeResampledPath(
    _cmsPipeline_struct* pipeline, int points, const quint16* whiteIn, const quint16* whiteOut);

// `count` pixels of `path.inputs` words at `in` (one every `inStride` words) into `path.outputs`
// words at `out`; a pixel converted in place comes out the same.
void runTablePath(const SqvTablePath& path, const quint16* in, size_t inStride, quint16* out,
    size_t outStride, quint32 count);
} // namespace NqvIcmTablePath
