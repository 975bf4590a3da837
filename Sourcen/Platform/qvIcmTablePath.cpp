#include "Platform/qvIcmTablePath.h"

#include "Platform/qvSimd.h"

#include <immintrin.h>
#include <lcms2_plugin.h>

#include <algorithm>
#include <cstdlib>

namespace NqvIcmTablePath {
namespace {
// An input word in 16.16 fixed point scaled to grid cells, as the engine scales it: the
// product with the cells rounded up by a 65536th so that the last word lands on the last point.
inline int fixedCells(int word, int cells)
{
    const int a = word * cells;
    return a + ((a + 0x7fff) / 0xffff);
}

// The engine's step from `low` to `high` by `rest` (0..65535 for 0..1), rounded to a word.
inline quint16 linearStep(int rest, int low, int high)
{
    const quint32 difference = quint32(high - low) * quint32(rest) + 0x8000u;
    return quint16((difference >> 16) + quint32(low));
}

// The cell of a cube that three input words fall into: the offsets of its low and high corner
// along each input (the last word sits on the last point: no step beyond it) and the rests
// (0..65535 for 0..1).
struct SqvCell
{
    int low[3];
    int high[3];
    int rest[3];

    SqvCell(const int stride[3], const int domain[3], const quint16* in)
    {
        for (int i = 0; i < 3; ++i) {
            const int fixed = fixedCells(in[i], domain[i]);
            rest[i] = fixed & 0xffff;
            low[i] = stride[i] * (fixed >> 16);
            high[i] = low[i] + (in[i] == 0xffff ? 0 : stride[i]);
        }
    }
};

// A 32-bit sum taken as the signed number of its bits, as the engine's integers wrap.
inline int wrapped(quint32 bits)
{
    return int(bits);
}

// A weighted sum (65536 for 1) in the engine's 16.16 fixed point, its additions wrapping as the
// engine's do.
inline int fixedSum(int sum)
{
    const int quotient = wrapped(quint32(sum) + 0x7fffu) / 0xffff;
    return wrapped(quint32(sum) + quint32(quotient));
}

// The larger of two rests first, with the corner steps that go with them, without a branch:
// noise in an image makes the order of the rests a coin toss for the branch predictor.
inline void orderPair(int& restA, int& stepA, int& restB, int& stepB)
{
    const int swap = -int(restA < restB);
    const int rests = (restA ^ restB) & swap;
    const int steps = (stepA ^ stepB) & swap;
    restA ^= rests;
    restB ^= rests;
    stepA ^= steps;
    stepB ^= steps;
}

// Six-tetrahedra interpolation of three inputs in the cell at `base`, as the engine does it: the
// tetrahedron runs from the cell's low corner along the inputs in the order of their rests, each
// edge weighted by its rest (equal rests give the same sum in either order). The engine rounds
// the weighted sum in one of two ways, depending on its version and on whether the cube is part
// of a four-input grid: `FixedRounding` takes the sum to 16.16 fixed point first. `Outputs` is
// the count of outputs, or 0 for `outputs`.
template<int Outputs, bool FixedRounding>
inline void tetrahedral(const quint16* base, const int stride[3], const int domain[3], int outputs,
    const quint16* in, quint16* out)
{
    const SqvCell cell(stride, domain, in);
    int r1 = cell.rest[0], r2 = cell.rest[1], r3 = cell.rest[2];
    int s1 = cell.high[0] - cell.low[0], s2 = cell.high[1] - cell.low[1], s3 = cell.high[2] - cell.low[2];
    orderPair(r1, s1, r2, s2);
    orderPair(r1, s1, r3, s3);
    orderPair(r2, s2, r3, s3);
    const quint16* origin = base + cell.low[0] + cell.low[1] + cell.low[2];
    const quint16* a = origin + s1;
    const quint16* b = a + s2;
    const quint16* c = b + s3;
    const int count = Outputs ? Outputs : outputs;
    for (int o = 0; o < count; ++o) {
        const int c0 = origin[o];
        const int va = a[o], vb = b[o], vc = c[o];
        // the engine's sum wraps around in 32 bits across a cell from black to white; so does ours
        int rest = wrapped(
            quint32(va - c0) * quint32(r1) + quint32(vb - va) * quint32(r2) + quint32(vc - vb) * quint32(r3));
        // the roundings' additions wrap as well, as the vector path's lanes do
        if (FixedRounding) {
            rest = wrapped(quint32(fixedSum(rest)) + 0x8000u) >> 16;
        } else {
            rest = wrapped(quint32(rest) + 0x8001u);
            rest = wrapped(quint32(rest) + quint32(rest >> 16)) >> 16;
        }
        out[o] = quint16(c0 + rest);
    }
}

// One trilinear step from `low` to `high` by `rest`, rounded to a word as the engine rounds it.
inline int trilinearStep(int rest, int low, int high)
{
    return quint16(low + (wrapped(quint32(high - low) * quint32(rest) + 0x8000u) >> 16));
}

// Trilinear interpolation of three inputs: along x, then y, then z, each step rounded.
template<int Outputs>
inline void trilinear(const quint16* base, const int stride[3], const int domain[3], int outputs,
    const quint16* in, quint16* out)
{
    const SqvCell cell(stride, domain, in);
    const int rx = cell.rest[0], ry = cell.rest[1], rz = cell.rest[2];
    const quint16* p000 = base + cell.low[0] + cell.low[1] + cell.low[2];
    const int dx = cell.high[0] - cell.low[0], dy = cell.high[1] - cell.low[1],
              dz = cell.high[2] - cell.low[2];
    const int count = Outputs ? Outputs : outputs;
    for (int o = 0; o < count; ++o) {
        const quint16* p = p000 + o;
        const int x00 = trilinearStep(rx, p[0], p[dx]);
        const int x01 = trilinearStep(rx, p[dz], p[dx + dz]);
        const int x10 = trilinearStep(rx, p[dy], p[dx + dy]);
        const int x11 = trilinearStep(rx, p[dy + dz], p[dx + dy + dz]);
        out[o] = quint16(trilinearStep(rz, trilinearStep(ry, x00, x10), trilinearStep(ry, x01, x11)));
    }
}

// Four inputs: the first between two cubes of the other three.
template<int Outputs, bool FixedRounding>
inline void fourInputs(const SqvGrid& grid, const quint16* in, quint16* out)
{
    const int fk = fixedCells(in[0], grid.domain[0]);
    const int rest = fk & 0xffff;
    const int k0 = grid.stride[0] * (fk >> 16);
    const int k1 = k0 + (in[0] == 0xffff ? 0 : grid.stride[0]);
    quint16 low[8], high[8];
    const quint16* table = grid.points.data();
    tetrahedral<Outputs, FixedRounding>(
        table + k0, grid.stride + 1, grid.domain + 1, grid.outputs, in + 1, low);
    tetrahedral<Outputs, FixedRounding>(
        table + k1, grid.stride + 1, grid.domain + 1, grid.outputs, in + 1, high);
    const int count = Outputs ? Outputs : grid.outputs;
    for (int o = 0; o < count; ++o) out[o] = linearStep(rest, low[o], high[o]);
}

template<int Outputs, bool FixedRounding>
void interpolateT(const SqvGrid& grid, const quint16* in, quint16* out)
{
    const quint16* table = grid.points.data();
    if (grid.inputs == 4)
        fourInputs<Outputs, FixedRounding>(grid, in, out);
    else if (grid.trilinear)
        trilinear<Outputs>(table, grid.stride, grid.domain, grid.outputs, in, out);
    else
        tetrahedral<Outputs, FixedRounding>(table, grid.stride, grid.domain, grid.outputs, in, out);
}

// The interpolation of a grid, its loops unrolled for three and four outputs.
using GridFunction = void (*)(const SqvGrid&, const quint16*, quint16*);

GridFunction gridFunction(const SqvGrid& grid)
{
    switch (grid.outputs) {
    case 3:
        return grid.fixedRounding ? interpolateT<3, true> : interpolateT<3, false>;
    case 4:
        return grid.fixedRounding ? interpolateT<4, true> : interpolateT<4, false>;
    default:
        return grid.fixedRounding ? interpolateT<0, true> : interpolateT<0, false>;
    }
}

void interpolate(const SqvGrid& grid, const quint16* in, quint16* out)
{
    gridFunction(grid)(grid, in, out);
}

// A grid stage of the engine as our grid; false for one that holds floating-point values or
// more inputs or outputs than the path takes.
bool gridOf(cmsStage* stage, SqvGrid& grid)
{
    const auto* data = static_cast<const _cmsStageCLutData*>(cmsStageData(stage));
    if (!data || data->HasFloatValues || !data->Tab.T || !data->Params) return false;
    const cmsInterpParams* p = data->Params;
    grid.inputs = int(cmsStageInputChannels(stage));
    grid.outputs = int(cmsStageOutputChannels(stage));
    if ((grid.inputs != 3 && grid.inputs != 4) || grid.outputs < 1 || grid.outputs > 8) return false;
    for (int i = 0; i < grid.inputs; ++i) {
        if (p->nSamples[i] < 2) return false;
        grid.domain[i] = int(p->Domain[i]);
        // the engine counts the strides from the last input
        grid.stride[i] = int(p->opta[grid.inputs - 1 - i]);
    }
    grid.trilinear = grid.inputs == 3 && (p->dwFlags & CMS_LERP_FLAGS_TRILINEAR);
    grid.points.assign(data->Tab.T, data->Tab.T + data->nEntries);
    // eight words beyond the last point, for the vector path's 32-bit reads of the last word,
    // its 64-bit reads of the last point's outputs and its 16-byte reads of the last point and
    // the one after it along the last input (trilinearPairs())
    grid.points.insert(grid.points.end(), 8, 0);
    return true;
}

// True when our interpolation of `grid` gives the engine's words for `stage` at the grid's
// points, on either side of them and at words spread over the whole cube: the engine's 16-bit
// routines have changed between its versions, and a grid they interpolate otherwise stays
// with the engine.
bool interpolatesAsTheEngine(cmsStage* stage, const SqvGrid& grid);

// Our grid's rounding set to the engine's: true when one of the two matches it.
bool matchEngineRounding(cmsStage* stage, SqvGrid& grid)
{
    for (bool fixedRounding : {false, true}) {
        grid.fixedRounding = fixedRounding;
        if (interpolatesAsTheEngine(stage, grid)) return true;
    }
    return false;
}

bool interpolatesAsTheEngine(cmsStage* stage, const SqvGrid& grid)
{
    const auto* data = static_cast<const _cmsStageCLutData*>(cmsStageData(stage));
    const cmsInterpParams* p = data->Params;
    quint32 state = 12345;
    for (int sample = 0; sample < 20000; ++sample) {
        quint16 in[4];
        for (int c = 0; c < grid.inputs; ++c) {
            state = state * 1664525u + 1013904223u;
            const int node = int((state >> 8) % quint32(grid.domain[c] + 1));
            const int word = node * 65535 / grid.domain[c];
            switch (sample % 4) {
            case 0:
                in[c] = quint16(state >> 16);
                break;
            case 1:
                in[c] = quint16(word);
                break;
            default:
                in[c] = quint16(std::clamp(word + int(state >> 30) - 2, 0, 65535));
                break;
            }
        }
        quint16 ours[8], theirs[8];
        interpolate(grid, in, ours);
        p->Interpolation.Lerp16(in, theirs, p);
        if (!std::equal(ours, ours + grid.outputs, theirs)) return false;
    }
    return true;
}

// A stage that works on each channel alone: tone curves, a diagonal matrix.
bool isPerChannel(cmsStage* stage)
{
    switch (cmsStageType(stage)) {
    case cmsSigCurveSetElemType:
    case cmsSigIdentityElemType:
        return true;
    case cmsSigMatrixElemType: {
        const int in = int(cmsStageInputChannels(stage));
        if (in != int(cmsStageOutputChannels(stage))) return false;
        const auto* data = static_cast<const _cmsStageMatrixData*>(cmsStageData(stage));
        for (int r = 0; r < in; ++r)
            for (int c = 0; c < in; ++c)
                if (r != c && data->Double[r * in + c] != 0.0) return false;
        return true;
    }
    default:
        return false;
    }
}

// The words that a run of per-channel stages gives for every word of each of `channels`
// channels, as the engine evaluates them: the word as a fraction in single precision, the
// stages, the result rounded to a word by the stage or the output after them. None when the
// run leaves every word as it is.
std::vector<std::vector<quint16>> stepTables(const std::vector<cmsStage*>& run, int channels, bool& ok)
{
    ok = true;
    if (run.empty()) return {};
    cmsPipeline* steps = cmsPipelineAlloc(
        cmsGetStageContextID(run.front()), cmsUInt32Number(channels), cmsUInt32Number(channels));
    for (cmsStage* stage : run)
        ok = ok && steps && cmsPipelineInsertStage(steps, cmsAT_END, cmsStageDup(stage));
    // a word beyond the last for the vector path's 32-bit reads of the last word
    std::vector<std::vector<quint16>> tables(size_t(channels), std::vector<quint16>(65536 + 1));
    bool identity = true;
    for (int word = 0; word < 65536 && ok; ++word) {
        cmsFloat32Number in[8], out[8];
        for (int c = 0; c < channels; ++c) in[c] = cmsFloat32Number(word) / 65535.0f;
        cmsPipelineEvalFloat(in, out, steps);
        for (int c = 0; c < channels; ++c) {
            const quint16 result = engineWord(double(out[c]));
            tables[size_t(c)][size_t(word)] = result;
            identity = identity && result == word;
        }
    }
    if (steps) cmsPipelineFree(steps);
    if (identity) tables.clear();
    return tables;
}

// --- eight pixels at a time -------------------------------------------------------------------
// The vector path interpolates grids (three inputs with six tetrahedra in the newer rounding or
// trilinear, four inputs in either rounding) over eight pixels in 32-bit lanes, with the same integer
// operations in the same order as the plain path, so both give the same words; other grids go pixel by pixel.

bool hasVectorGrid(const SqvGrid& grid)
{
    return grid.inputs == 4 || grid.trilinear || !grid.fixedRounding;
}

// fixedCells of eight words: the division by 65535 as a shift (exact below 2^24)
__attribute__((target("avx2"), always_inline)) inline __m256i fixedCellsLanes(__m256i word, int cells)
{
    const __m256i a = _mm256_mullo_epi32(word, _mm256_set1_epi32(cells));
    const __m256i v = _mm256_add_epi32(a, _mm256_set1_epi32(0x7fff));
    const __m256i q = _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_add_epi32(v, _mm256_srli_epi32(v, 16)), _mm256_set1_epi32(1)), 16);
    return _mm256_add_epi32(a, q);
}

// SqvCell of eight pixels over the cube of `domain` and `stride`: low corners summed into one
// offset, the step along each input and the rests.
__attribute__((target("avx2"), always_inline)) inline void cellLanes(const int domain[3],
    const int strides[3], const __m256i in[3], __m256i& origin, __m256i step[3], __m256i rest[3])
{
    origin = _mm256_setzero_si256();
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const __m256i fixed = fixedCellsLanes(in[i], domain[i]);
        rest[i] = _mm256_and_si256(fixed, _mm256_set1_epi32(0xffff));
        const __m256i stride = _mm256_set1_epi32(strides[i]);
        origin = _mm256_add_epi32(origin, _mm256_mullo_epi32(_mm256_srli_epi32(fixed, 16), stride));
        step[i] = _mm256_andnot_si256(_mm256_cmpeq_epi32(in[i], _mm256_set1_epi32(0xffff)), stride);
    }
}

// The words at eight offsets (in words) of a grid's points.
__attribute__((target("avx2"), always_inline)) inline __m256i pointLanes(const quint16* points, __m256i at)
{
    return _mm256_and_si256(
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(points), at, 2), _mm256_set1_epi32(0xffff));
}

// orderPair of eight lanes
__attribute__((target("avx2"), always_inline)) inline void orderPairLanes(
    __m256i& restA, __m256i& stepA, __m256i& restB, __m256i& stepB)
{
    const __m256i swap = _mm256_cmpgt_epi32(restB, restA);
    const __m256i ra = _mm256_blendv_epi8(restA, restB, swap), rb = _mm256_blendv_epi8(restB, restA, swap);
    const __m256i sa = _mm256_blendv_epi8(stepA, stepB, swap), sb = _mm256_blendv_epi8(stepB, stepA, swap);
    restA = ra;
    restB = rb;
    stepA = sa;
    stepB = sb;
}

// fixedSum of eight lanes: the division by 65535 truncated toward zero as the division of the
// magnitude, (a + a / 65536 + 1) / 65536, which gives a / 65535 for every magnitude up to 2^31
// (checked over all of them), with the dividend's sign
__attribute__((target("avx2"), always_inline)) inline __m256i fixedSumLanes(__m256i sum)
{
    const __m256i dividend = _mm256_add_epi32(sum, _mm256_set1_epi32(0x7fff));
    const __m256i magnitude = _mm256_abs_epi32(dividend);
    const __m256i quotient = _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_add_epi32(magnitude, _mm256_srli_epi32(magnitude, 16)), _mm256_set1_epi32(1)),
        16);
    return _mm256_add_epi32(sum, _mm256_sign_epi32(quotient, dividend));
}

// The rounding of a tetrahedron's weighted sum in either of the engine's ways (see tetrahedral()).
template<bool FixedRounding>
__attribute__((target("avx2"), always_inline)) inline __m256i roundedLanes(__m256i sum)
{
    if (FixedRounding)
        return _mm256_srai_epi32(_mm256_add_epi32(fixedSumLanes(sum), _mm256_set1_epi32(0x8000)), 16);
    sum = _mm256_add_epi32(sum, _mm256_set1_epi32(0x8001));
    return _mm256_srai_epi32(_mm256_add_epi32(sum, _mm256_srai_epi32(sum, 16)), 16);
}

// The tetrahedron of eight pixels in the cube at `base` (an offset in words per lane).
template<bool FixedRounding>
__attribute__((target("avx2"), always_inline)) inline void tetrahedralLanes(const quint16* points,
    int outputs, const int domain[3], const int strides[3], __m256i base, const __m256i in[3], __m256i out[8])
{
    __m256i origin, step[3], rest[3];
    cellLanes(domain, strides, in, origin, step, rest);
    origin = _mm256_add_epi32(origin, base);
    orderPairLanes(rest[0], step[0], rest[1], step[1]);
    orderPairLanes(rest[0], step[0], rest[2], step[2]);
    orderPairLanes(rest[1], step[1], rest[2], step[2]);
    const __m256i a = _mm256_add_epi32(origin, step[0]);
    const __m256i b = _mm256_add_epi32(a, step[1]);
    const __m256i c = _mm256_add_epi32(b, step[2]);
    for (int o = 0; o < outputs; ++o) {
        const __m256i channel = _mm256_set1_epi32(o);
        const __m256i c0 = pointLanes(points, _mm256_add_epi32(origin, channel));
        const __m256i va = pointLanes(points, _mm256_add_epi32(a, channel));
        const __m256i vb = pointLanes(points, _mm256_add_epi32(b, channel));
        const __m256i vc = pointLanes(points, _mm256_add_epi32(c, channel));
        __m256i sum = _mm256_mullo_epi32(_mm256_sub_epi32(va, c0), rest[0]);
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(_mm256_sub_epi32(vb, va), rest[1]));
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(_mm256_sub_epi32(vc, vb), rest[2]));
        out[o] = _mm256_and_si256(_mm256_add_epi32(c0, roundedLanes<FixedRounding>(sum)), _mm256_set1_epi32(0xffff));
    }
}

// trilinearStep of eight lanes
__attribute__((target("avx2"), always_inline)) inline __m256i trilinearStepLanes(
    __m256i rest, __m256i low, __m256i high)
{
    const __m256i product
        = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(high, low), rest), _mm256_set1_epi32(0x8000));
    return _mm256_and_si256(_mm256_add_epi32(low, _mm256_srai_epi32(product, 16)), _mm256_set1_epi32(0xffff));
}

__attribute__((target("avx2"), always_inline)) inline void trilinearLanes(
    const SqvGrid& grid, const __m256i in[3], __m256i out[8])
{
    __m256i origin, step[3], rest[3];
    cellLanes(grid.domain, grid.stride, in, origin, step, rest);
    const quint16* points = grid.points.data();
    const __m256i dxy = _mm256_add_epi32(step[0], step[1]);
    for (int o = 0; o < grid.outputs; ++o) {
        const __m256i p = _mm256_add_epi32(origin, _mm256_set1_epi32(o));
        const __m256i pz = _mm256_add_epi32(p, step[2]);
        const __m256i x00 = trilinearStepLanes(
            rest[0], pointLanes(points, p), pointLanes(points, _mm256_add_epi32(p, step[0])));
        const __m256i x01 = trilinearStepLanes(
            rest[0], pointLanes(points, pz), pointLanes(points, _mm256_add_epi32(pz, step[0])));
        const __m256i x10 = trilinearStepLanes(rest[0], pointLanes(points, _mm256_add_epi32(p, step[1])),
            pointLanes(points, _mm256_add_epi32(p, dxy)));
        const __m256i x11 = trilinearStepLanes(rest[0], pointLanes(points, _mm256_add_epi32(pz, step[1])),
            pointLanes(points, _mm256_add_epi32(pz, dxy)));
        out[o] = trilinearStepLanes(
            rest[2], trilinearStepLanes(rest[1], x00, x10), trilinearStepLanes(rest[1], x01, x11));
    }
}

// Four inputs over eight pixels: the first between two cubes of the other three.
template<bool FixedRounding>
__attribute__((target("avx2"), always_inline)) inline void fourInputLanes(
    const SqvGrid& grid, const __m256i in[4], __m256i out[8])
{
    const __m256i fixed = fixedCellsLanes(in[0], grid.domain[0]);
    const __m256i rest = _mm256_and_si256(fixed, _mm256_set1_epi32(0xffff));
    const __m256i stride = _mm256_set1_epi32(grid.stride[0]);
    const __m256i k0 = _mm256_mullo_epi32(_mm256_srli_epi32(fixed, 16), stride);
    const __m256i k1 = _mm256_add_epi32(
        k0, _mm256_andnot_si256(_mm256_cmpeq_epi32(in[0], _mm256_set1_epi32(0xffff)), stride));
    __m256i low[8], high[8];
    const quint16* points = grid.points.data();
    tetrahedralLanes<FixedRounding>(points, grid.outputs, grid.domain + 1, grid.stride + 1, k0, in + 1, low);
    tetrahedralLanes<FixedRounding>(points, grid.outputs, grid.domain + 1, grid.stride + 1, k1, in + 1, high);
    for (int o = 0; o < grid.outputs; ++o) {
        const __m256i step = _mm256_add_epi32(
            _mm256_mullo_epi32(_mm256_sub_epi32(high[o], low[o]), rest), _mm256_set1_epi32(0x8000));
        out[o] = _mm256_and_si256(
            _mm256_add_epi32(_mm256_srli_epi32(step, 16), low[o]), _mm256_set1_epi32(0xffff));
    }
}

// Eight pixels in registers, channel by channel: `lanes[c]` holds channel c of the eight, a
// word in each 32-bit lane. The pixels stay in registers from the colour records through every
// step and grid back to the records: words stored one by one and read back as one vector wait
// for each word to reach the cache, which cost more than the grids' own arithmetic.

// The step's words of eight pixels, gathered from its tables (each holds one word beyond the
// last, for the 32-bit read of the last word).
__attribute__((target("avx2"), always_inline)) inline void stepLanes(
    const std::vector<std::vector<quint16>>& step, int channels, __m256i lanes[8])
{
    if (step.empty()) return;
    for (int c = 0; c < channels; ++c) lanes[c] = pointLanes(step[size_t(c)].data(), lanes[c]);
}

// --- two pixels at a time, outputs in lanes
// A three-input grid of at most four outputs reads each corner's outputs with one 64-bit load
// (the point's words lie side by side) instead of one gathered lane per output: the cells of
// eight pixels are found in pixel lanes, then each pair of pixels is interpolated with its two
// corners' outputs in the lanes, with the same integer operations.

// The outputs of a corner of two pixels, at word offsets `first` and `second`: four lanes each.
__attribute__((target("avx2"), always_inline)) inline __m256i cornerPair(
    const quint16* points, quint32 first, quint32 second)
{
    qint64 a, b;
    std::memcpy(&a, points + first, sizeof a);
    std::memcpy(&b, points + second, sizeof b);
    return _mm256_cvtepu16_epi32(_mm_set_epi64x(b, a));
}

// A weight of two pixels, each in its four lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i weightPair(const qint32* weights, int p)
{
    return _mm256_set_m128i(_mm_set1_epi32(weights[p + 1]), _mm_set1_epi32(weights[p]));
}

// The outputs of the four pairs of pixels (pair k: pixels 2k and 2k + 1, four lanes each, every
// word already cut to 16 bits as the plain path cuts it) as lanes of outputs.
template<int Outputs>
__attribute__((target("avx2"), always_inline)) inline void pairsToLanes(const __m256i pairs[4], __m256i out[8])
{
    // outputs 0 1 of pixels 0 2 | 1 3 and 4 6 | 5 7, then 2 3 of the same
    const __m256i low01 = _mm256_unpacklo_epi32(pairs[0], pairs[1]);
    const __m256i high01 = _mm256_unpacklo_epi32(pairs[2], pairs[3]);
    const __m256i low23 = _mm256_unpackhi_epi32(pairs[0], pairs[1]);
    const __m256i high23 = _mm256_unpackhi_epi32(pairs[2], pairs[3]);
    // pixels 0 2 4 6 | 1 3 5 7 into their order
    const __m256i inPixelOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i ordered[4] = {_mm256_unpacklo_epi64(low01, high01), _mm256_unpackhi_epi64(low01, high01),
        _mm256_unpacklo_epi64(low23, high23), _mm256_unpackhi_epi64(low23, high23)};
#pragma GCC unroll 4
    for (int o = 0; o < Outputs; ++o)
        out[o] = _mm256_permutevar8x32_epi32(ordered[o], inPixelOrder);
}

// The tetrahedra of eight pixels in the cube of `domain` and `strides` at `base` (an offset in
// words per lane): the outputs of the four pairs of pixels, each cut to 16 bits.
template<bool FixedRounding>
__attribute__((target("avx2"), always_inline)) inline void tetrahedralPairResults(const quint16* points,
    const int domain[3], const int strides[3], __m256i base, const __m256i in[3], __m256i results[4])
{
    __m256i origin, step[3], rest[3];
    cellLanes(domain, strides, in, origin, step, rest);
    orderPairLanes(rest[0], step[0], rest[1], step[1]);
    orderPairLanes(rest[0], step[0], rest[2], step[2]);
    orderPairLanes(rest[1], step[1], rest[2], step[2]);
    alignas(32) quint32 corner[4][8];
    alignas(32) qint32 weight[3][8];
    __m256i at = _mm256_add_epi32(origin, base);
    _mm256_store_si256(reinterpret_cast<__m256i*>(corner[0]), at);
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        at = _mm256_add_epi32(at, step[i]);
        _mm256_store_si256(reinterpret_cast<__m256i*>(corner[i + 1]), at);
        _mm256_store_si256(reinterpret_cast<__m256i*>(weight[i]), rest[i]);
    }
    asm volatile("" : : "r"(corner) : "memory");
#pragma GCC unroll 4
    for (int p = 0; p < 8; p += 2) {
        const __m256i c0 = cornerPair(points, corner[0][p], corner[0][p + 1]);
        const __m256i va = cornerPair(points, corner[1][p], corner[1][p + 1]);
        const __m256i vb = cornerPair(points, corner[2][p], corner[2][p + 1]);
        const __m256i vc = cornerPair(points, corner[3][p], corner[3][p + 1]);
        __m256i sum = _mm256_mullo_epi32(_mm256_sub_epi32(va, c0), weightPair(weight[0], p));
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(_mm256_sub_epi32(vb, va), weightPair(weight[1], p)));
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(_mm256_sub_epi32(vc, vb), weightPair(weight[2], p)));
        results[p / 2] = _mm256_and_si256(
            _mm256_add_epi32(c0, roundedLanes<FixedRounding>(sum)), _mm256_set1_epi32(0xffff));
    }
}

template<int Outputs>
__attribute__((target("avx2"), always_inline)) inline void tetrahedralPairs(
    const SqvGrid& grid, const __m256i in[3], __m256i out[8])
{
    __m256i results[4];
    tetrahedralPairResults<false>(grid.points.data(), grid.domain, grid.stride, _mm256_setzero_si256(), in, results);
    pairsToLanes<Outputs>(results, out);
}

// Four inputs of at most four outputs: the first between two cubes of the other three, pairs of
// pixels with their outputs in lanes.
template<int Outputs, bool FixedRounding>
__attribute__((target("avx2"), always_inline)) inline void fourInputPairs(
    const SqvGrid& grid, const __m256i in[4], __m256i out[8])
{
    const __m256i fixed = fixedCellsLanes(in[0], grid.domain[0]);
    const __m256i stride = _mm256_set1_epi32(grid.stride[0]);
    const __m256i k0 = _mm256_mullo_epi32(_mm256_srli_epi32(fixed, 16), stride);
    const __m256i k1 = _mm256_add_epi32(
        k0, _mm256_andnot_si256(_mm256_cmpeq_epi32(in[0], _mm256_set1_epi32(0xffff)), stride));
    alignas(32) qint32 rest[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(rest), _mm256_and_si256(fixed, _mm256_set1_epi32(0xffff)));
    __m256i low[4], high[4];
    const quint16* points = grid.points.data();
    tetrahedralPairResults<FixedRounding>(points, grid.domain + 1, grid.stride + 1, k0, in + 1, low);
    tetrahedralPairResults<FixedRounding>(points, grid.domain + 1, grid.stride + 1, k1, in + 1, high);
    __m256i results[4];
#pragma GCC unroll 4
    for (int p = 0; p < 8; p += 2) {
        const __m256i step = _mm256_add_epi32(
            _mm256_mullo_epi32(_mm256_sub_epi32(high[p / 2], low[p / 2]), weightPair(rest, p)),
            _mm256_set1_epi32(0x8000));
        results[p / 2] = _mm256_and_si256(
            _mm256_add_epi32(_mm256_srli_epi32(step, 16), low[p / 2]), _mm256_set1_epi32(0xffff));
    }
    pairsToLanes<Outputs>(results, out);
}

// The outputs of two neighbouring points along the last input (`Outputs` words apart) for two
// pixels, from one 16-byte read at word offsets `first` and `second`: the near points' outputs
// and the far points', four lanes a pixel each.
template<int Outputs>
__attribute__((target("avx2"), always_inline)) inline void neighbourPairs(
    const quint16* points, quint32 first, quint32 second, __m256i& near, __m256i& far)
{
    const __m256i both = _mm256_loadu2_m128i(
        reinterpret_cast<const __m128i*>(points + second), reinterpret_cast<const __m128i*>(points + first));
    // the words 0 .. Outputs - 1 and Outputs .. 2 Outputs - 1 of each half into 32-bit lanes,
    // the lanes beyond the outputs zero
    const auto byte = [](int word, int half) { return char(word < Outputs ? 2 * (word + half * Outputs) : -128); };
    const auto next = [](int word, int half) { return char(word < Outputs ? 2 * (word + half * Outputs) + 1 : -128); };
    const __m256i nearWords = _mm256_setr_epi8(byte(0, 0), next(0, 0), -128, -128, byte(1, 0), next(1, 0), -128,
        -128, byte(2, 0), next(2, 0), -128, -128, byte(3, 0), next(3, 0), -128, -128, byte(0, 0), next(0, 0), -128,
        -128, byte(1, 0), next(1, 0), -128, -128, byte(2, 0), next(2, 0), -128, -128, byte(3, 0), next(3, 0), -128,
        -128);
    const __m256i farWords = _mm256_setr_epi8(byte(0, 1), next(0, 1), -128, -128, byte(1, 1), next(1, 1), -128,
        -128, byte(2, 1), next(2, 1), -128, -128, byte(3, 1), next(3, 1), -128, -128, byte(0, 1), next(0, 1), -128,
        -128, byte(1, 1), next(1, 1), -128, -128, byte(2, 1), next(2, 1), -128, -128, byte(3, 1), next(3, 1), -128,
        -128);
    near = _mm256_shuffle_epi8(both, nearWords);
    far = _mm256_shuffle_epi8(both, farWords);
}

// Trilinear interpolation of two pixels at a time. The far corners along the last input are
// read beside the near ones even where the input is at its last point: there its rest is 0, so
// the last step gives the near corners' value whatever the far ones hold (the grid's points
// run on beyond the last for this read).
template<int Outputs>
__attribute__((target("avx2"), always_inline)) inline void trilinearPairs(
    const SqvGrid& grid, const __m256i in[3], __m256i out[8])
{
    __m256i origin, step[3], rest[3];
    cellLanes(grid.domain, grid.stride, in, origin, step, rest);
    // the four corners of the near face in the order 00 10 01 11 (x fastest)
    alignas(32) quint32 corner[4][8];
    alignas(32) qint32 weight[3][8];
    const __m256i x = _mm256_add_epi32(origin, step[0]);
    const __m256i corners[4] = {origin, x, _mm256_add_epi32(origin, step[1]), _mm256_add_epi32(x, step[1])};
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) _mm256_store_si256(reinterpret_cast<__m256i*>(corner[k]), corners[k]);
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) _mm256_store_si256(reinterpret_cast<__m256i*>(weight[i]), rest[i]);
    const quint16* points = grid.points.data();
    __m256i results[4];
    // the offsets read back as words of memory, not taken out of the vectors lane by lane
    asm volatile("" : : "r"(corner) : "memory");
#pragma GCC unroll 4
    for (int p = 0; p < 8; p += 2) {
        __m256i near[4], far[4];
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) neighbourPairs<Outputs>(points, corner[k][p], corner[k][p + 1], near[k], far[k]);
        const __m256i rx = weightPair(weight[0], p), ry = weightPair(weight[1], p),
                      rz = weightPair(weight[2], p);
        const __m256i x00 = trilinearStepLanes(rx, near[0], near[1]);
        const __m256i x10 = trilinearStepLanes(rx, near[2], near[3]);
        const __m256i x01 = trilinearStepLanes(rx, far[0], far[1]);
        const __m256i x11 = trilinearStepLanes(rx, far[2], far[3]);
        results[p / 2]
            = trilinearStepLanes(rz, trilinearStepLanes(ry, x00, x10), trilinearStepLanes(ry, x01, x11));
    }
    pairsToLanes<Outputs>(results, out);
}

// Eight pixels, channel by channel in memory, for the grids that go pixel by pixel.
using SqvEight = quint16[8][8];

// A grid over eight pixels one at a time.
void gridEightPlain(const SqvGrid& grid, GridFunction function, const SqvEight& words, SqvEight& next)
{
    for (int p = 0; p < 8; ++p) {
        quint16 in[8], out[8];
        for (int c = 0; c < grid.inputs; ++c) in[c] = words[c][p];
        function(grid, in, out);
        for (int o = 0; o < grid.outputs; ++o) next[o][p] = out[o];
    }
}

// A grid of eight pixels in lanes into lanes.
__attribute__((target("avx2"), always_inline)) inline void gridLanes(
    const SqvGrid& grid, GridFunction function, const __m256i in[8], __m256i out[8])
{
    if (grid.inputs == 3 && grid.outputs <= 4 && hasVectorGrid(grid)) {
        switch (grid.outputs) {
        case 4:
            grid.trilinear ? trilinearPairs<4>(grid, in, out) : tetrahedralPairs<4>(grid, in, out);
            return;
        case 3:
            grid.trilinear ? trilinearPairs<3>(grid, in, out) : tetrahedralPairs<3>(grid, in, out);
            return;
        case 2:
            grid.trilinear ? trilinearPairs<2>(grid, in, out) : tetrahedralPairs<2>(grid, in, out);
            return;
        default:
            grid.trilinear ? trilinearPairs<1>(grid, in, out) : tetrahedralPairs<1>(grid, in, out);
            return;
        }
    }
    if (grid.inputs == 4 && grid.outputs <= 4) {
        switch (grid.outputs * 2 + int(grid.fixedRounding)) {
        case 9:
            return fourInputPairs<4, true>(grid, in, out);
        case 8:
            return fourInputPairs<4, false>(grid, in, out);
        case 7:
            return fourInputPairs<3, true>(grid, in, out);
        case 6:
            return fourInputPairs<3, false>(grid, in, out);
        case 5:
            return fourInputPairs<2, true>(grid, in, out);
        case 4:
            return fourInputPairs<2, false>(grid, in, out);
        case 3:
            return fourInputPairs<1, true>(grid, in, out);
        default:
            return fourInputPairs<1, false>(grid, in, out);
        }
    }
    if (grid.inputs == 4) {
        if (grid.fixedRounding)
            fourInputLanes<true>(grid, in, out);
        else
            fourInputLanes<false>(grid, in, out);
    } else if (grid.trilinear) {
        trilinearLanes(grid, in, out);
    } else if (!grid.fixedRounding) {
        tetrahedralLanes<false>(
            grid.points.data(), grid.outputs, grid.domain, grid.stride, _mm256_setzero_si256(), in, out);
    } else {
        alignas(16) SqvEight words, next;
        for (int c = 0; c < grid.inputs; ++c)
            _mm_store_si128(reinterpret_cast<__m128i*>(words[c]),
                _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi32(in[c], in[c]), 0x08)));
        gridEightPlain(grid, function, words, next);
        for (int o = 0; o < grid.outputs; ++o)
            out[o] = _mm256_cvtepu16_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(next[o])));
    }
}

// Eight rows of eight words turned into eight columns: colour records into channels and back.
__attribute__((target("avx2"), always_inline)) inline void transposeEight(const __m128i r[8], __m128i t[8])
{
    // pairs of rows (0 1, 2 3, 4 5, 6 7), words 0-3 and 4-7
    __m128i pairs[8];
    for (int k = 0; k < 4; ++k) {
        pairs[2 * k] = _mm_unpacklo_epi16(r[2 * k], r[2 * k + 1]);
        pairs[2 * k + 1] = _mm_unpackhi_epi16(r[2 * k], r[2 * k + 1]);
    }
    // fours of rows (0-3, 4-7), two words each
    __m128i fours[8];
    for (int k = 0; k < 2; ++k)
        for (int h = 0; h < 2; ++h) {
            const __m128i a = pairs[4 * k + h], b = pairs[4 * k + 2 + h];
            fours[4 * k + 2 * h] = _mm_unpacklo_epi32(a, b);
            fours[4 * k + 2 * h + 1] = _mm_unpackhi_epi32(a, b);
        }
    for (int c = 0; c < 8; c += 2) {
        const __m128i first = fours[c / 2], second = fours[4 + c / 2];
        t[c] = _mm_unpacklo_epi64(first, second);
        t[c + 1] = _mm_unpackhi_epi64(first, second);
    }
}

// Eight pixels at a time while eight remain; the rest of the row the plain way.
// `Inputs` and `Outputs` the path's channel counts, or 0 for counts known only at run time.
template<int Inputs, int Outputs>
__attribute__((target("avx2"))) quint32 runEightAtATimeT(const SqvTablePath& path, const GridFunction* functions,
    const quint16* in, size_t inStride, quint16* out, size_t outStride, quint32 count)
{
    const int inputs = Inputs ? Inputs : path.inputs;
    const int outputs = Outputs ? Outputs : path.outputs;
    // the words of a colour record that the path writes
    const __m128i written
        = _mm_cmpgt_epi16(_mm_set1_epi16(short(outputs)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
    quint32 x = 0;
    for (; count - x >= 8; x += 8, in += 8 * inStride, out += 8 * outStride) {
        __m256i buffers[2][8];
        __m256i* lanes = buffers[0];
        __m256i* next = buffers[1];
        if (inStride == 8) {
            // eight words a record, so every load stays inside them
            __m128i records[8], rows[8];
            for (int p = 0; p < 8; ++p) records[p] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8 * p));
            transposeEight(records, rows);
#pragma GCC unroll 8
            for (int c = 0; c < inputs; ++c) lanes[c] = _mm256_cvtepu16_epi32(rows[c]);
        } else {
            alignas(32) qint32 words[8][8];
            for (int p = 0; p < 8; ++p)
                for (int c = 0; c < inputs; ++c) words[c][p] = in[size_t(p) * inStride + size_t(c)];
            for (int c = 0; c < inputs; ++c)
                lanes[c] = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[c]));
        }
        int channels = inputs;
        for (size_t k = 0;; ++k) {
            stepLanes(path.steps[k], channels, lanes);
            if (k == path.grids.size()) break;
            const SqvGrid& grid = path.grids[k];
            gridLanes(grid, functions[k], lanes, next);
            channels = grid.outputs;
            std::swap(lanes, next);
        }
        // all eight read before any is written: pixels converted in place come out the same
        __m128i rows[8];
#pragma GCC unroll 8
        for (int c = 0; c < 8; ++c)
            rows[c] = c < outputs ? _mm256_castsi256_si128(_mm256_permute4x64_epi64(
                          _mm256_packus_epi32(lanes[c], lanes[c]), 0x08))
                                       : _mm_setzero_si128();
        if (outStride == 8) {
            __m128i records[8];
            transposeEight(rows, records);
            for (int p = 0; p < 8; ++p) {
                auto* record = reinterpret_cast<__m128i*>(out + 8 * p);
                _mm_storeu_si128(record, _mm_blendv_epi8(_mm_loadu_si128(record), records[p], written));
            }
        } else {
            alignas(16) quint16 words[8][8];
            for (int c = 0; c < outputs; ++c) _mm_store_si128(reinterpret_cast<__m128i*>(words[c]), rows[c]);
            for (int p = 0; p < 8; ++p)
                for (int c = 0; c < outputs; ++c) out[size_t(p) * outStride + size_t(c)] = words[c][p];
        }
    }
    return x;
}

quint32 runEightAtATime(const SqvTablePath& path, const GridFunction* functions, const quint16* in,
    size_t inStride, quint16* out, size_t outStride, quint32 count)
{
    // the chains between three and four channels with their loops written out
    switch (path.inputs * 8 + path.outputs) {
    case 3 * 8 + 3:
        return runEightAtATimeT<3, 3>(path, functions, in, inStride, out, outStride, count);
    case 3 * 8 + 4:
        return runEightAtATimeT<3, 4>(path, functions, in, inStride, out, outStride, count);
    case 4 * 8 + 3:
        return runEightAtATimeT<4, 3>(path, functions, in, inStride, out, outStride, count);
    case 4 * 8 + 4:
        return runEightAtATimeT<4, 4>(path, functions, in, inStride, out, outStride, count);
    default:
        return runEightAtATimeT<0, 0>(path, functions, in, inStride, out, outStride, count);
    }
}
} // namespace

std::unique_ptr<SqvTablePath> makeTablePath(_cmsPipeline_struct* pipeline)
{
    if (!pipeline) return nullptr;
    auto path = std::make_unique<SqvTablePath>();
    path->inputs = int(cmsPipelineInputChannels(pipeline));
    path->outputs = int(cmsPipelineOutputChannels(pipeline));
    if (path->inputs < 1 || path->inputs > 8 || path->outputs < 1 || path->outputs > 8) return nullptr;
    int channels = path->inputs;
    std::vector<cmsStage*> run;
    bool ok = true;
    for (cmsStage* stage = cmsPipelineGetPtrToFirstStage(pipeline); stage && ok;
         stage = cmsStageNext(stage)) {
        if (cmsStageType(stage) == cmsSigCLutElemType) {
            path->steps.push_back(stepTables(run, channels, ok));
            run.clear();
            SqvGrid grid;
            if (!ok || int(cmsStageInputChannels(stage)) != channels || !gridOf(stage, grid)
                || !matchEngineRounding(stage, grid))
                return nullptr;
            channels = grid.outputs;
            path->grids.push_back(std::move(grid));
        } else if (isPerChannel(stage)) {
            run.push_back(stage);
        } else {
            return nullptr;
        }
    }
    // more than eight grids (no chain of two or three profiles has them) stay with the engine
    if (!ok || path->grids.empty() || path->grids.size() > 8 || channels != path->outputs) return nullptr;
    path->steps.push_back(stepTables(run, channels, ok));
    return ok ? std::move(path) : nullptr;
}

namespace {
// The engine's sampler of a whole pipeline into the grid that stands for it: each input word as a
// fraction in single precision, the pipeline in floating point, each output rounded to a word.
cmsInt32Number sampleWholePipeline(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* pipeline = static_cast<cmsPipeline*>(cargo);
    cmsFloat32Number inFloat[cmsMAXCHANNELS], outFloat[cmsMAXCHANNELS];
    const auto inputs = cmsPipelineInputChannels(pipeline);
    const auto outputs = cmsPipelineOutputChannels(pipeline);
    for (cmsUInt32Number c = 0; c < inputs; ++c) inFloat[c] = cmsFloat32Number(in[c] / 65535.0);
    cmsPipelineEvalFloat(inFloat, outFloat, pipeline);
    for (cmsUInt32Number c = 0; c < outputs; ++c) out[c] = engineWord(double(outFloat[c]));
    return TRUE;
}

// The engine's white fix on a grid sampled from a pipeline: the point at the input white takes
// the output white, unless it holds it already or any output lies more than 0xf000 from it.
// Inputs that fall between points leave the grid alone.
void pinWhite(cmsStage* stage, const quint16* whiteIn, const quint16* whiteOut)
{
    auto* data = static_cast<_cmsStageCLutData*>(cmsStageData(stage));
    const cmsInterpParams* p = data->Params;
    const int inputs = int(cmsStageInputChannels(stage));
    const int outputs = int(cmsStageOutputChannels(stage));
    cmsUInt32Number index = 0;
    for (int i = 0; i < inputs; ++i) {
        const cmsUInt32Number scaled = cmsUInt32Number(whiteIn[i]) * p->Domain[i];
        if (scaled % 65535 != 0) return;
        index += p->opta[inputs - 1 - i] * (scaled / 65535);
    }
    cmsUInt16Number* point = data->Tab.T + index;
    for (int o = 0; o < outputs; ++o) {
        if (std::abs(int(whiteOut[o]) - int(point[o])) > 0xf000) return;
        if (whiteOut[o] != point[o]) break;
    }
    std::copy(whiteOut, whiteOut + outputs, point);
}
} // namespace

std::unique_ptr<SqvTablePath> makeResampledPath(
    _cmsPipeline_struct* pipeline, int points, const quint16* whiteIn, const quint16* whiteOut)
{
    if (!pipeline || points < 2) return nullptr;
    const int inputs = int(cmsPipelineInputChannels(pipeline));
    const int outputs = int(cmsPipelineOutputChannels(pipeline));
    if ((inputs != 3 && inputs != 4) || outputs < 1 || outputs > 8) return nullptr;
    cmsStage* stage = cmsStageAllocCLut16bit(cmsGetPipelineContextID(pipeline), cmsUInt32Number(points),
        cmsUInt32Number(inputs), cmsUInt32Number(outputs), nullptr);
    if (!stage) return nullptr;
    std::unique_ptr<SqvTablePath> path;
    SqvGrid grid;
    if (cmsStageSampleCLut16bit(stage, sampleWholePipeline, pipeline, 0)) {
        if (whiteIn && whiteOut) pinWhite(stage, whiteIn, whiteOut);
        if (gridOf(stage, grid) && matchEngineRounding(stage, grid)) {
            path = std::make_unique<SqvTablePath>();
            path->inputs = inputs;
            path->outputs = outputs;
            path->grids.push_back(std::move(grid));
            path->steps.resize(2);
        }
    }
    cmsStageFree(stage);
    return path;
}

void runTablePath(const SqvTablePath& path, const quint16* in, size_t inStride, quint16* out,
    size_t outStride, quint32 count)
{
    GridFunction functions[8];
    const size_t grids = std::min<size_t>(path.grids.size(), 8);
    for (size_t k = 0; k < grids; ++k) functions[k] = gridFunction(path.grids[k]);
    if (NqvSimd::useAvx2()) {
        const quint32 done = runEightAtATime(path, functions, in, inStride, out, outStride, count);
        in += size_t(done) * inStride;
        out += size_t(done) * outStride;
        count -= done;
    }
    for (quint32 x = 0; x < count; ++x, in += inStride, out += outStride) {
        quint16 words[8], next[8];
        for (int c = 0; c < path.inputs; ++c) words[c] = in[c];
        int channels = path.inputs;
        for (size_t k = 0;; ++k) {
            const auto& step = path.steps[k];
            if (!step.empty())
                for (int c = 0; c < channels; ++c) words[c] = step[size_t(c)][words[c]];
            if (k == grids) break;
            functions[k](path.grids[k], words, next);
            channels = path.grids[k].outputs;
            std::copy(next, next + channels, words);
        }
        for (int c = 0; c < path.outputs; ++c) out[c] = words[c];
    }
}
} // namespace NqvIcmTablePath
