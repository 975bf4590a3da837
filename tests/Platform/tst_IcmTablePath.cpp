#include "Platform/qvIcmTablePath.h"
#include "Platform/qvSimd.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NqvIcmTablePath;

namespace {
// A small generator, so that every run sees the same points and words.
class CqvWords
{
public:
    quint16 next()
    {
        mState = mState * 1664525u + 1013904223u;
        return quint16(mState >> 16);
    }

private:
    quint32 mState = 2024;
};

// A grid of `inputs` inputs by `samples` points each, `outputs` words a point, its points drawn
// at random: neighbouring points from black to white make the weighted sums wrap as the engine's
// do, and the vector path has to wrap the same way.
SqvGrid randomGrid(CqvWords& words, int inputs, int outputs, int samples, bool trilinear, bool fixedRounding)
{
    SqvGrid grid;
    grid.inputs = inputs;
    grid.outputs = outputs;
    grid.trilinear = trilinear;
    grid.fixedRounding = fixedRounding;
    int stride = outputs;
    for (int i = inputs - 1; i >= 0; --i) {
        grid.domain[i] = samples - 1;
        grid.stride[i] = stride;
        stride *= samples;
    }
    grid.points.resize(size_t(stride));
    for (quint16& point : grid.points) point = words.next();
    // the words beyond the last point that the path's own grids carry
    grid.points.insert(grid.points.end(), 8, 0);
    return grid;
}

// Words of every input at the ends of its range and beside them, on points and between, beside
// words drawn at random, as colour records of eight words.
std::vector<quint16> edgeRecords(CqvWords& words, int inputs)
{
    const quint16 edges[] = {0, 1, 2047, 2048, 32767, 65534, 65535};
    constexpr int kEdges = int(sizeof edges / sizeof edges[0]);
    std::vector<quint16> records;
    int combinations = 1;
    for (int c = 0; c < inputs; ++c) combinations *= kEdges + 1;
    for (int i = 0; i < combinations; ++i) {
        for (int c = 0, rest = i; c < 8; ++c, rest /= kEdges + 1) {
            const int pick = rest % (kEdges + 1);
            records.push_back(c < inputs && pick < kEdges ? edges[pick] : words.next());
        }
    }
    return records;
}

// The path's words for `records` (eight words each) on the AVX2 path or the plain one.
std::vector<quint16> converted(const SqvTablePath& path, const std::vector<quint16>& records, bool avx2)
{
    NqvSimd::setAvx2Allowed(avx2);
    std::vector<quint16> out(records.size(), 0x5a5a);
    runTablePath(path, records.data(), 8, out.data(), 8, quint32(records.size() / 8));
    NqvSimd::setAvx2Allowed(true);
    return out;
}
} // namespace

// Every kind of grid the path interpolates gives the same words on AVX2 as on the plain path:
// three inputs with six tetrahedra or trilinear, four inputs in either rounding, one to five
// outputs, at the ends of each input's range (where the far corners of a cell are the near ones)
// and at random; with per-channel steps before and after the grid; into separate records, whose
// words beyond the outputs stay, and in place.
TEST(IcmTablePath, VectorPathGivesThePlainPathsWords)
{
    struct Case
    {
        int inputs;
        int outputs;
        int samples;
        bool trilinear;
        bool fixedRounding;
    };
    const Case cases[] = {{3, 3, 33, false, false}, {3, 4, 33, true, false}, {3, 3, 17, true, false},
        {3, 1, 9, false, false}, {3, 2, 5, true, false}, {3, 5, 9, false, false}, {3, 5, 9, true, false},
        {3, 3, 9, false, true}, {4, 3, 17, false, true}, {4, 4, 9, false, false}, {4, 1, 5, false, true},
        {4, 5, 5, false, true}};
    CqvWords words;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputs << " inputs, " << c.outputs << " outputs, " << c.samples
                                        << " points, trilinear " << c.trilinear << ", fixed "
                                        << c.fixedRounding);
        SqvTablePath path;
        path.inputs = c.inputs;
        path.outputs = c.outputs;
        path.grids.push_back(randomGrid(words, c.inputs, c.outputs, c.samples, c.trilinear, c.fixedRounding));
        // a step before the grid on every input, none after it; tables of 65536 words and one beyond
        path.steps.resize(2);
        path.steps[0].assign(size_t(c.inputs), std::vector<quint16>(65537));
        for (auto& table : path.steps[0])
            for (int word = 0; word < 65536; ++word)
                table[size_t(word)] = word % 5 == 0 ? quint16(word) : quint16(65535 - word);
        const std::vector<quint16> records = edgeRecords(words, c.inputs);
        const std::vector<quint16> vector = converted(path, records, true);
        const std::vector<quint16> plain = converted(path, records, false);
        ASSERT_EQ(vector.size(), plain.size());
        int differing = 0;
        for (size_t i = 0; i < vector.size(); ++i) differing += vector[i] != plain[i];
        EXPECT_EQ(differing, 0);
        for (size_t i = size_t(c.outputs); i < vector.size(); i += 8) EXPECT_EQ(vector[i], 0x5a5a) << i;

        std::vector<quint16> inPlace = records;
        runTablePath(path, inPlace.data(), 8, inPlace.data(), 8, quint32(inPlace.size() / 8));
        for (size_t i = 0; i < inPlace.size(); ++i)
            EXPECT_EQ(inPlace[i], i % 8 < size_t(c.outputs) ? plain[i] : records[i]) << i;
    }
}
