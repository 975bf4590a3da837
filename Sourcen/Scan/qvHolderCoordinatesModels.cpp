#include "Scan/qvHolderCoordinatesModels.h"

#include "Scan/qvHolderTables.h"

#include <functional>

using namespace NqvHolderTables;

namespace {
const CqvSizeT<int> kSlide35x23(35, 23);
const CqvSizeT<int> kStrip36x24(36, 24);
const CqvSizeT<int> kSixCm(56, 0);
const CqvSizeT<int> kNone(0, 0);

using CqvInset = std::optional<CqvSizeT<float>>;
CqvInset inset(float w, float h)
{
    return CqvSizeT<float>(w, h);
}

std::array<CqvInset, 4> insets(CqvInset type0, CqvInset type1, CqvInset type2, CqvInset type3)
{
    return {type0, type1, type2, type3};
}

// Where only the first anchor of a type is known: anchor i puts frame i, for a holder lying
// exactly on its table, at its table place moved by the deviation the first anchor has.
std::vector<float> anchorsFromFirst(const std::vector<float>& frames, const std::vector<float>& points,
    CqvPointT<float> first, const std::function<int(int)>& pointOfFrame)
{
    const int n = int(frames[0]);
    const float dx = points[1] + first.x - frames[1], dy = points[2] + first.y - frames[2];
    std::vector<float> anchors {float(n)};
    for (int i = 0; i < n; ++i) {
        const int p = pointOfFrame(i);
        anchors.push_back(frames[size_t(1 + 2 * i)] + dx - points[size_t(1 + 2 * p)]);
        anchors.push_back(frames[size_t(2 + 2 * i)] + dy - points[size_t(2 + 2 * p)]);
    }
    return anchors;
}

// The slide and strip holders of the four small models are alike but for their numbers.
std::vector<SqvHolderTypeTable> smallModelTypes(float slideX, float slideWidth, std::vector<float> slidePoints,
    std::vector<float> slideAnchors, float stripX, std::vector<float> stripPoints, std::vector<float> stripAnchors)
{
    return {{0, gridTable({slideX}, {18, 76, 134, 192}, false, slideWidth, 41), kSlide35x23, true, false,
                std::move(slidePoints), std::move(slideAnchors)},
        {1, cornerTable({{stripX, 8}}, slideWidth + 1, 231), kStrip36x24, false, true, std::move(stripPoints),
            std::move(stripAnchors)}};
}

// The three models with one slide column, two strips and one 6 cm opening share their holder
// shapes but differ in the 6 cm opening and the marks.
std::vector<SqvHolderTypeTable> v500Types(std::vector<float> sixCmFrames, std::vector<float> slidePoints,
    std::vector<float> slideAnchors, std::vector<float> stripPoints, std::vector<float> stripAnchors,
    std::vector<float> sixCmPoints, std::vector<float> sixCmAnchors)
{
    return {{0, gridTable({12}, {24, 79, 134, 189}, false, 41, 41), kSlide35x23, true, false, std::move(slidePoints),
                std::move(slideAnchors)},
        {1, gridTable({0, 36}, {7}, false, 30, 230), kStrip36x24, false, true, std::move(stripPoints),
            std::move(stripAnchors)},
        {2, std::move(sixCmFrames), kSixCm, false, false, std::move(sixCmPoints), std::move(sixCmAnchors)}};
}

std::vector<SqvHolderModelTable> buildTable()
{
    const std::vector<float> epv800Slides = gridTable({2, 55, 108.5f}, {30, 88.5f, 148, 206}, false, 40, 40);
    const std::vector<float> epv800SlidePoints = pointTable({{5.07f, 9.56f}, {37.31f, 9.49f}, {57.63f, 9.482f},
        {89.87f, 9.311f}, {109.995f, 9.289f}, {141.964f, 9.095f}});
    // the series' rule: frames 0-3 from mark 0, 4-7 from mark 2, 8-11 from mark 4
    const std::vector<float> epv800SlideAnchors =
        anchorsFromFirst(epv800Slides, epv800SlidePoints, {-2.709f, 23.029f}, [](int i) { return (i / 4) * 2; });

    return {
        {528778,
            {{0, gridTable({12.7f}, {22.7f, 77.7f, 132.7f, 187.7f}, false, 42, 42), kSlide35x23, true, false,
                 pointTable({{12.144f, 10.375f}, {55.687f, 10.375f}}),
                 pointTable({{3.028f, 14.832f}, {3.028f, 69.805f}, {3.028f, 124.812f}, {3.028f, 179.818f}})},
                {1, gridTable({0, 37}, {7}, false, 31, 231), kStrip36x24, false, true,
                    pointTable({{40.719f, 3.742f}, {44.733f, 3.742f}, {48.714f, 3.776f}}),
                    pointTable({{-37.624f, 5.375f}, {-8.607f, 5.409f}})},
                {2, cornerTable({{3, 68}}, 61, 129), kSixCm, false, false,
                    pointTable({{5.613f, 10.546f}, {62.593f, 10.409f}}), pointTable({{-0.034f, 59.769f}})}},
            insets(inset(5, 5), inset(6, 4.5f), inset(3.964f, 7.243f), {})},
        {524789,
            v500Types(cornerTable({{3, 68}}, 61, 127), pointTable({{10.954f, 10.069f}, {54.19f, 10.137f}}),
                pointTable({{3.368f, 14.866f}, {3.368f, 69.839f}, {3.334f, 124.88f}, {3.266f, 179.886f}}),
                pointTable({{39.529f, 3.572f}, {43.475f, 3.572f}, {47.455f, 3.572f}}),
                pointTable({{-37.556f, 5.137f}, {-0.816f, 5.273f}}), pointTable({{4.15f, 10.307f}, {60.824f, 10.307f}}),
                pointTable({{-0.17f, 59.837f}})),
            insets({}, inset(5.167f, 3.05f), inset(2.986f, 4.502f), {})},
        {524838,
            v500Types(cornerTable({{2, 18}}, 61, 224), pointTable({{10.954f, 10.069f}, {54.19f, 10.137f}}),
                pointTable({{3.368f, 14.866f}, {3.368f, 69.839f}, {3.334f, 124.88f}, {3.266f, 179.886f}}),
                pointTable({{39.529f, 3.572f}, {43.475f, 3.572f}, {47.455f, 3.572f}}),
                pointTable({{-37.556f, 5.137f}, {-0.816f, 5.273f}}), pointTable({{4.15f, 10.307f}, {60.824f, 10.307f}}),
                pointTable({{-0.17f, 59.837f}})),
            insets({}, inset(5.167f, 3.05f), inset(2.986f, 4.502f), {})},
        {524888,
            v500Types(cornerTable({{2, 18}}, 61, 224), pointTable({{10.412f, 9.857f}, {53.587f, 9.822f}}),
                pointTable({{3.297f, 14.646f}, {3.262f, 69.448f}, {3.332f, 124.388f}, {3.471f, 179.259f}}),
                pointTable({{39.184f, 3.228f}, {43.175f, 3.228f}, {47.131f, 3.158f}}),
                pointTable({{-37.448f, 5.241f}, {-0.833f, 5.31f}}), pointTable({{4.199f, 5.484f}, {60.771f, 5.518f}}),
                pointTable({{-0.243f, 14.993f}})),
            insets({}, inset(5.167f, 3.05f), inset(3.908f, 4.239f), {})},
        {524988,
            {{0, gridTable({2, 55, 108.5f}, {30, 88.5f, 148, 206}, false, 40, 40), kSlide35x23, true, false,
                 pointTable({{4.767f, 8.984f}, {37.28f, 8.984f}, {57.72f, 8.984f}, {90.3f, 8.984f}, {110.65f, 8.984f},
                     {143.1f, 8.984f}}),
                 pointTable({{-2.292f, 23.024f}, {-2.292f, 80.92f}, {-2.047f, 140.784f}, {-1.925f, 198.663f},
                     {-2.108f, 22.98f}, {-2.047f, 80.92f}, {-2.016f, 140.753f}, {-2.017f, 198.593f}, {-1.925f, 22.98f},
                     {-1.986f, 80.858f}, {-1.986f, 140.815f}, {-2.047f, 198.662f}})},
                {1, gridTable({0, 37, 80, 115}, {15}, false, 33, 231), kStrip36x24, false, true,
                    pointTable({{70.303f, 4.062f}, {74.291f, 4.062f}, {78.353f, 4.062f}}),
                    pointTable({{-67.181f, 12.676f}, {-30.13f, 12.676f}, {5.116f, 12.639f}, {42.43f, 12.676f}})},
                {3, gridTable({13}, {26, 150}, false, 121, 97), kNone, false, false, {}, {}}},
            {}},
        {525088,
            {{0, epv800Slides, kSlide35x23, true, false, epv800SlidePoints, epv800SlideAnchors},
                {1, gridTable({0, 58, 116.5f}, {15}, false, 33, 231), kStrip36x24, false, true,
                    pointTable({{69.705f, 4.219f}, {73.653f, 4.219f}, {77.601f, 4.219f}}),
                    pointTable({{-67.886f, 12.85f}, {-8.592f, 12.656f}, {42.613f, 12.501f}})},
                {2, cornerTable({{42, 31}}, 65, 206), CqvSizeT<int>(56, 42), false, false,
                    pointTable({{46.816f, 9.561f}, {100.976f, 9.291f}}), pointTable({{-1.708f, 23.798f}})},
                {3, cornerTable({{23.73f, 44.342f}}, 100.797f, 126.364f), CqvSizeT<int>(92, 118), false, false,
                    pointTable({{69.335f, 3.865f}, {73.233f, 3.834f}, {77.224f, 3.834f}}),
                    pointTable({{-42.84f, 43.996f}})}},
            insets({}, inset(7.5f, 4), {}, inset(7.42f, 7.7f))},
        {524388,
            smallModelTypes(2.5f, 29, pointTable({{13.231f, 66.86f}, {13.202f, 124.703f}, {13.114f, 182.517f}}),
                pointTable({{-7.992f, -46.778f}, {-8.05f, 10.831f}, {-7.874f, 10.597f}, {-7.874f, 10.948f}}), 1.5f,
                pointTable({{11.998f, 4.058f}, {16.615f, 4.058f}, {20.672f, 4.058f}}), pointTable({{-8.36f, 6.471f}})),
            insets(inset(4, 4), inset(4.5f, 5.5f), {}, {})},
        {524488,
            smallModelTypes(3, 28.5f, pointTable({{13.583f, 65.864f}, {13.524f, 123.766f}, {13.466f, 181.61f}}),
                pointTable({{-7.962f, -46.749f}, {-8.021f, 11.124f}, {-7.992f, 10.948f}, {-7.962f, 10.948f}}), 2,
                pointTable({{13.222f, 3.603f}, {17.315f, 3.603f}, {21.407f, 3.568f}}), pointTable({{-8.57f, 6.436f}})),
            insets(inset(3.5f, 4), inset(4, 5.317f), {}, {})},
        {524588,
            smallModelTypes(3, 28.5f, pointTable({{13.319f, 65.894f}, {13.319f, 123.766f}, {13.319f, 181.698f}}),
                pointTable({{-7.845f, -46.983f}, {-7.816f, 11.094f}, {-7.904f, 11.007f}, {-7.845f, 10.948f}}), 2,
                pointTable({{13.117f, 3.778f}, {17.21f, 3.778f}, {21.267f, 3.778f}}), pointTable({{-8.5f, 6.436f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {})},
        {524618,
            smallModelTypes(3, 28.5f, pointTable({{12.178f, 66.157f}, {12.353f, 124.001f}, {12.441f, 181.844f}}),
                pointTable({{-8.079f, -46.72f}, {-7.816f, 11.182f}, {-7.904f, 11.212f}, {-7.874f, 11.094f}}), 2,
                pointTable({{11.823f, 4.127f}, {15.845f, 4.127f}, {19.903f, 4.127f}}), pointTable({{-8.57f, 6.401f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {})},
        {524658,
            smallModelTypes(3, 28.5f, pointTable({{13.173f, 66.216f}, {13.29f, 124.088f}, {13.319f, 181.932f}}),
                pointTable({{-7.904f, -46.749f}, {-7.874f, 11.007f}, {-7.904f, 11.007f}, {-7.816f, 11.036f}}), 2,
                pointTable({{13.257f, 4.512f}, {17.315f, 4.512f}, {21.407f, 4.512f}}), pointTable({{-8.58f, 6.366f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {})},
    };
}
} // namespace

const SqvHolderModelTable* holderModelTable(int scannerId)
{
    static const std::vector<SqvHolderModelTable> table = buildTable();
    for (const SqvHolderModelTable& row : table)
        if (row.scannerId == scannerId) return &row;
    return nullptr;
}

std::unique_ptr<CqvHolderCoordinates> createModelHolderCoordinates(int scannerId, int holderOption)
{
    switch (scannerId) {
    case 528778: return std::make_unique<CqvHolderCoordinatesEP4490>(scannerId);
    case 524789: return std::make_unique<CqvHolderCoordinatesEPV500>(scannerId);
    case 524838: return std::make_unique<CqvHolderCoordinatesEPV550>(scannerId);
    case 524888: return std::make_unique<CqvHolderCoordinatesEPV600>(scannerId);
    case 524988: return std::make_unique<CqvHolderCoordinatesEPV700>(scannerId, holderOption);
    case 525088: return std::make_unique<CqvHolderCoordinatesEPV800>(scannerId, holderOption);
    case 524388: return std::make_unique<CqvHolderCoordinatesEPV100>(scannerId);
    case 524488: return std::make_unique<CqvHolderCoordinatesEPV200>(scannerId);
    case 524588: return std::make_unique<CqvHolderCoordinatesEPV300>(scannerId);
    case 524618: return std::make_unique<CqvHolderCoordinatesEPV330>(scannerId);
    case 524658: return std::make_unique<CqvHolderCoordinatesEPV370>(scannerId);
    default: return nullptr;
    }
}
