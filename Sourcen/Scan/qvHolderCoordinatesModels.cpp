/*
 * Holds the holder geometry, marks, anchors, insets and mark sizes per scanner id, creates the
 * class that belongs to an id, and implements where those classes differ. holderModelTable finds
 * the data row and createModelHolderCoordinates the class; several ids can share both. Each
 * setReferencePointInfo turns the marks of a type into search areas, and referencePointsChecked
 * later moves found points onto the strongest edge in the search record's mask. Table values are
 * millimetres, while found points are pixel positions in that mask.
 */
#include "Scan/qvHolderCoordinatesModels.h"

#include "Scan/qvHolderTables.h"
#include "Scan/qvReferenceSearchRecord.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace NqvHolderTables;

namespace {
const CqvSizeT<int> kSlide35x23(35, 23);
const CqvSizeT<int> kStrip36x24(36, 24);
const CqvSizeT<int> kSixCm(56, 0);
const CqvSizeT<int> kNone(0, 0);
const CqvSizeT<int> kSlide35x24(35, 24);

using CqvInset = std::optional<CqvSizeT<float>>;
// Wrapping the size in an optional keeps an absent inset, written {} in the tables, distinct from
// an inset of zero.
CqvInset inset(float w, float h)
{
    return CqvSizeT<float>(w, h);
}

using CqvMark = std::optional<CqvSizeT<double>>;
// Width comes first, then height, in millimetres; {} in the tables means that the type has no mark
// size of its own.
CqvMark mark(double w, double h)
{
    return CqvSizeT<double>(w, h);
}

std::array<CqvMark, 4> marks(CqvMark type0, CqvMark type1, CqvMark type2)
{
    // The last slot stays empty, so no row built with this helper gives type 3 a mark size.
    return {type0, type1, type2, {}};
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
    // Elements 1 and 2 of both tables are read right after this, so frames and points each need at
    // least one entry.
    const int n = int(frames[0]);
    // The deviation is where the first anchor puts frame 0 minus its table place. For id 525088
    // this is 5.07 - 2.709 - 2 = 0.361 in x and 9.56 + 23.029 - 30 = 2.589 in y.
    const float dx = points[1] + first.x - frames[1], dy = points[2] + first.y - frames[2];
    std::vector<float> anchors {float(n)};
    for (int i = 0; i < n; ++i) {
        // The index has to be an existing mark, and the same one that the class's
        // referenceIndexOfFrame returns for this frame, since an anchor has meaning only relative
        // to its mark.
        const int p = pointOfFrame(i);
        // Continuing the numbers of id 525088, a frame at x = 55 that hangs on mark 2 at 57.63
        // gets 55 + 0.361 - 57.63 = -2.269.
        anchors.push_back(frames[size_t(1 + 2 * i)] + dx - points[size_t(1 + 2 * p)]);
        anchors.push_back(frames[size_t(2 + 2 * i)] + dy - points[size_t(2 + 2 * p)]);
    }
    return anchors;
}

// The slide and strip holders of the four small models are alike but for their numbers.
std::vector<SqvHolderTypeTable> smallModelTypes(float slideX, float slideWidth, std::vector<float> slidePoints,
    std::vector<float> slideAnchors, float stripX, std::vector<float> stripPoints, std::vector<float> stripAnchors)
{
    // The strip opening is made 1 mm wider than the slide frames, so changing slideWidth changes
    // both: 28.5 gives strips of 29.5. The slide rows and the strip's y of 8 are fixed for all
    // callers.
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
    // The seven arguments have the same type, so the compiler does not notice a swapped pair: the
    // 6 cm frames come first, then marks before anchors for types 0, 1 and 2.
    return {{0, gridTable({12}, {24, 79, 134, 189}, false, 41, 41), kSlide35x23, true, false, std::move(slidePoints),
                std::move(slideAnchors)},
        {1, gridTable({0, 36}, {7}, false, 30, 230), kStrip36x24, false, true, std::move(stripPoints),
            std::move(stripAnchors)},
        {2, std::move(sixCmFrames), kSixCm, false, false, std::move(sixCmPoints), std::move(sixCmAnchors)}};
}

// A row is the id, its holder types, then insets and mark sizes by type. Where a type has marks,
// it has one anchor per frame, and an anchor is the frame's corner minus the mark it hangs on, so
// mark plus anchor gives the frame. There may be fewer marks than frames: id 525928 has 30 slide
// frames on 10 marks. A type with empty mark and anchor tables still has its frames.
std::vector<SqvHolderModelTable> buildTable()
{
    // Kept in a variable because the frames go into the row and are also the input for computing
    // the anchors.
    const std::vector<float> epv800Slides = gridTable({2, 55, 108.5f}, {30, 88.5f, 148, 206}, false, 40, 40);
    const std::vector<float> epv800SlidePoints = pointTable({{5.07f, 9.56f}, {37.31f, 9.49f}, {57.63f, 9.482f},
        {89.87f, 9.311f}, {109.995f, 9.289f}, {141.964f, 9.095f}});
    // the series' rule: frames 0-3 from mark 0, 4-7 from mark 2, 8-11 from mark 4
    const std::vector<float> epv800SlideAnchors =
        anchorsFromFirst(epv800Slides, epv800SlidePoints, {-2.709f, 23.029f}, [](int i) { return (i / 4) * 2; });


    // Twelve frames from three x and four y values. The frames hang on marks 0 and 2; mark 1 takes
    // no part in the anchors.
    const std::vector<float> i800Slides = gridTable({15, 81, 147}, {32, 106, 180, 254}, false, 42, 42);
    const std::vector<float> i800SlidePoints = pointTable({{84.613f, 6.37f}, {95.511f, 6.37f}, {117.307f, 6.332f}});
    const std::vector<float> i900Slides = gridTable({15.5f, 82.5f, 149.5f}, {2, 71, 141, 208.5f}, false, 42, 42);
    // With a single mark, the frames all have to be measured from it, which is what fromFirstMark
    // expresses.
    const std::vector<float> i900SlidePoints = pointTable({{3.564f, 8.037f}});
    const std::vector<float> m1f1Slides = gridTable({14, 80, 146}, {3, 72, 141, 210}, false, 42, 42);
    const std::vector<float> m1f1SlidePoints = pointTable({{2.183f, 8.514f}});
    // Fits the one-mark tables of ids 4459452 and 4459458, where index 0 is the sole valid one.
    auto fromFirstMark = [](int) { return 0; };
    // frames 0-7 from the first mark, the others from the third
    auto i800Mark = [](int i) { return i < 8 ? 0 : 2; };
    return {
        {525928,
            {{0, gridTable({13, 70.5f, 128, 185.5f, 243}, {22, 87, 152, 236, 301, 366}, true, 40, 40), kSlide35x23, true,
                 false, pointTable({{10.436f, 7.182f}, {68.201f, 7.121f}, {126.15f, 7.059f}, {183.792f, 6.998f}, {241.618f, 6.998f}, {10.62f, 221.667f}, {68.323f, 221.667f}, {126.15f, 221.667f}, {183.853f, 221.729f}, {241.679f, 221.851f}}),
                 pointTable({{2.701f, 16.82f}, {2.64f, 16.759f}, {2.333f, 16.881f}, {2.455f, 16.82f}, {2.21f, 16.881f}, {2.701f, 81.706f}, {2.701f, 81.706f}, {2.517f, 81.706f}, {2.517f, 81.767f}, {2.333f, 81.767f}, {2.701f, 146.53f}, {2.885f, 146.591f}, {2.517f, 146.653f}, {2.64f, 146.653f}, {2.21f, 146.591f}, {2.701f, 16.943f}, {2.64f, 16.881f}, {2.394f, 16.943f}, {2.333f, 16.943f}, {2.149f, 16.881f}, {2.578f, 81.767f}, {2.64f, 81.767f}, {2.333f, 81.706f}, {2.455f, 81.89f}, {2.149f, 81.767f}, {2.64f, 146.53f}, {2.455f, 146.591f}, {2.394f, 146.714f}, {2.333f, 146.714f}, {2.087f, 146.591f}})},
                {1, cornerTable({{19, 12}, {19, 64}, {19, 116}, {19, 168}, {136, 12}, {136, 64}, {136, 116}, {136, 168},
                                    {19, 226}, {19, 278}, {19, 330}, {19, 382}, {136, 226}, {136, 278}, {136, 330},
                                    {136, 382}},
                     117, 34),
                    kStrip36x24, false, true, pointTable({{277.591f, 29.466f}, {277.713f, 81.276f}, {277.775f, 133.332f}, {277.775f, 185.019f}, {277.959f, 244.012f}, {277.959f, 295.822f}, {277.775f, 347.694f}, {277.836f, 399.505f}}),
                    pointTable({{-254.141f, -12.155f}, {-254.141f, -12.155f}, {-254.202f, -12.4f}, {-254.264f, -12.155f}, {-141.189f, -12.216f}, {-141.128f, -12.216f}, {-141.189f, -12.461f}, {-141.374f, -12.277f}, {-254.202f, -12.339f}, {-254.264f, -12.339f}, {-254.141f, -12.339f}, {-254.202f, -12.339f}, {-141.189f, -12.339f}, {-141.189f, -12.277f}, {-141.189f, -12.339f}, {-141.189f, -12.4f}})},
                {2, gridTable({15, 109, 203}, {15, 228}, true, 69, 191), kSixCm, false, false,
                    pointTable({{94.954f, 107.99f}, {189.756f, 108.492f}, {284.911f, 108.944f}, {95.104f, 323.969f}, {188.852f, 323.918f}, {284.207f, 323.969f}}),
                    pointTable({{-75.661f, -89.405f}, {-75.712f, -89.355f}, {-76.515f, -89.204f}, {-75.611f, -89.054f}, {-75.561f, -89.104f}, {-76.716f, -89.204f}})}},
            insets(inset(3, 3), inset(6, 9.5f), inset(11.023f, 12.993f), {}),
            marks(mark(17, 10), mark(12.584, 20.196), mark(5.677, 39.881))},
        {525968,
            {{0, cornerTable({{20, 9}, {20, 67}, {20, 125}, {20, 183}, {20, 241}, {87, 9}, {86, 67}, {86, 125}, {86, 183},
                                 {86, 241}, {152, 9}, {151, 67}, {151, 125}, {151, 183}, {151, 241}},
                  44, 44),
                 kSlide35x23, true, false, pointTable({{6.768f, 10.131f}, {6.47f, 67.937f}, {6.257f, 125.786f}, {5.959f, 183.592f}, {5.747f, 241.27f}}),
                 pointTable({{17.41f, 2.597f}, {82.325f, 2.937f}, {147.239f, 3.193f}, {17.495f, 2.597f}, {82.41f, 3.065f}, {147.197f, 3.235f}, {17.41f, 2.554f}, {82.282f, 3.022f}, {147.239f, 3.32f}, {17.495f, 2.554f}, {82.41f, 2.937f}, {147.282f, 3.278f}, {17.495f, 2.597f}, {82.325f, 3.065f}, {147.325f, 3.448f}})},
                {1, gridTable({13, 65, 117, 169}, {18, 135}, false, 32, 117), kStrip36x24, false, true,
                    pointTable({{18.857f, 271.791f}, {70.874f, 271.876f}, {123.104f, 272.174f}, {175.248f, 272.344f}}),
                    pointTable({{-11.153f, -255.785f}, {-11.365f, -142.131f}, {-11.536f, -255.87f}, {-11.749f, -142.216f}, {-11.706f, -255.956f}, {-11.876f, -142.302f}, {-12.089f, -255.87f}, {-12.259f, -142.302f}})},
                {2, gridTable({12}, {14, 108, 203}, false, 189, 69), kSixCm, false, false, {}, {}},
                {3, gridTable({2, 108}, {6, 156}, true, 105, 130), kNone, false, false, {}, {}}},
            insets(inset(7, 7), inset(8, 5.5f), {}, {}), marks(mark(10, 17), mark(20.304, 12.6), {})},
        {4591529,
            {{0, gridTable({14}, {19, 75, 131, 186}, false, 42, 42), kSlide35x23, true, false, pointTable({{9.163f, 1.388f}, {19.992f, 1.388f}}),
                 pointTable({{10.447f, 18.326f}, {10.482f, 74.241f}, {10.482f, 130.226f}, {10.551f, 186.141f}})},
                {1, gridTable({1, 39.5f}, {10}, false, 29.5f, 231), kStrip36x24, false, true, pointTable({{9.406f, 1.527f}, {58.206f, 1.527f}}),
                    pointTable({{-3.5f, 8.156f}, {-13, 8.087f}})},
                {2, {}, kSixCm, false, false, {}, {}}},
            insets(inset(5, 5), inset(4, 3.626f), {}, {}), marks(mark(7.011, 2.7), mark(7.115, 3.02), {})},
        {4459457,
            {{0, i800Slides, kSlide35x24, true, false, i800SlidePoints,
                 anchorsFromFirst(i800Slides, i800SlidePoints, {-67.998f, 26.363f}, i800Mark)},
                {1, gridTable({5, 57, 114, 165}, {34}, false, 34, 238), kStrip36x24, false, true,
                    pointTable({{84.153f, 6.639f}, {105.987f, 6.562f}, {116.885f, 6.523f}}),
                    pointTable({{-76.21f, 31.812f}, {-24.405f, 31.735f}, {-0.652f, 31.466f}, {51.152f, 31.389f}})},
                {2, cornerTable({{66.5f, 52.5f}}, 67, 222), kSixCm, false, false, pointTable({{94.859f, 6.178f}, {105.719f, 6.14f}, {116.693f, 6.101f}}),
                    pointTable({{-22.295f, 50.653f}})}},
            insets(inset(5, 5), inset(9, 11.137f), inset(11, 9), {}),
            marks(mark(3.147, 3.147), mark(3.223, 3.223), mark(3.031, 3.07))},
        {4459452,
            {{0, i900Slides, kSlide35x24, true, false, i900SlidePoints,
                 anchorsFromFirst(i900Slides, i900SlidePoints, {14.56f, -3.77f}, fromFirstMark)},
                {1, gridTable({55.286f, 117.821f}, {10.047f}, false, 33, 232), kStrip36x24, false, true, {}, {}},
                {2, gridTable({18.5f, 122.5f}, {15, 152}, false, 66, 95), kSixCm, false, false, {}, {}},
                {3, gridTable({36}, {14, 150}, false, 135, 101), kNone, false, false, {}, {}}},
            insets(inset(5, 5), {}, {}, {}), marks(mark(2.467, 2.923), {}, {})},
        {4459458,
            {{0, m1f1Slides, kSlide35x24, true, false, m1f1SlidePoints,
                 anchorsFromFirst(m1f1Slides, m1f1SlidePoints, {14.588f, -4.284f}, fromFirstMark)},
                {1, gridTable({1, 55, 113, 167}, {0}, false, 35, 238), kStrip36x24, false, true,
                    pointTable({{101.624f, 34.056f}, {101.587f, 71.06f}}),
                    pointTable({{-95.766f, -28.817f}, {-42.061f, -28.89f}, {16.846f, -29.144f}, {70.587f, -29.326f}})},
                {2, cornerTable({{68, 12}}, 68, 231), kSixCm, false, false, {}, {}},
                {3, gridTable({34}, {10, 148.5f}, false, 135, 108), kNone, false, false, {}, {}}},
            insets(inset(5, 5), inset(10, 10.666f), {}, {}), marks(mark(2.387, 2.984), mark(3.82, 3.129), {})},
        {528778,
            {{0, gridTable({12.7f}, {22.7f, 77.7f, 132.7f, 187.7f}, false, 42, 42), kSlide35x23, true, false,
                 pointTable({{12.144f, 10.375f}, {55.687f, 10.375f}}),
                 pointTable({{3.028f, 14.832f}, {3.028f, 69.805f}, {3.028f, 124.812f}, {3.028f, 179.818f}})},
                {1, gridTable({0, 37}, {7}, false, 31, 231), kStrip36x24, false, true,
                    pointTable({{40.719f, 3.742f}, {44.733f, 3.742f}, {48.714f, 3.776f}}),
                    pointTable({{-37.624f, 5.375f}, {-8.607f, 5.409f}})},
                {2, cornerTable({{3, 68}}, 61, 129), kSixCm, false, false,
                    pointTable({{5.613f, 10.546f}, {62.593f, 10.409f}}), pointTable({{-0.034f, 59.769f}})}},
            insets(inset(5, 5), inset(6, 4.5f), inset(3.964f, 7.243f), {}), {}},
        {524789,
            v500Types(cornerTable({{3, 68}}, 61, 127), pointTable({{10.954f, 10.069f}, {54.19f, 10.137f}}),
                pointTable({{3.368f, 14.866f}, {3.368f, 69.839f}, {3.334f, 124.88f}, {3.266f, 179.886f}}),
                pointTable({{39.529f, 3.572f}, {43.475f, 3.572f}, {47.455f, 3.572f}}),
                pointTable({{-37.556f, 5.137f}, {-0.816f, 5.273f}}), pointTable({{4.15f, 10.307f}, {60.824f, 10.307f}}),
                pointTable({{-0.17f, 59.837f}})),
            insets({}, inset(5.167f, 3.05f), inset(2.986f, 4.502f), {}), {}},
        {524838,
            v500Types(cornerTable({{2, 18}}, 61, 224), pointTable({{10.954f, 10.069f}, {54.19f, 10.137f}}),
                pointTable({{3.368f, 14.866f}, {3.368f, 69.839f}, {3.334f, 124.88f}, {3.266f, 179.886f}}),
                pointTable({{39.529f, 3.572f}, {43.475f, 3.572f}, {47.455f, 3.572f}}),
                pointTable({{-37.556f, 5.137f}, {-0.816f, 5.273f}}), pointTable({{4.15f, 10.307f}, {60.824f, 10.307f}}),
                pointTable({{-0.17f, 59.837f}})),
            insets({}, inset(5.167f, 3.05f), inset(2.986f, 4.502f), {}), {}},
        {524888,
            v500Types(cornerTable({{2, 18}}, 61, 224), pointTable({{10.412f, 9.857f}, {53.587f, 9.822f}}),
                pointTable({{3.297f, 14.646f}, {3.262f, 69.448f}, {3.332f, 124.388f}, {3.471f, 179.259f}}),
                pointTable({{39.184f, 3.228f}, {43.175f, 3.228f}, {47.131f, 3.158f}}),
                pointTable({{-37.448f, 5.241f}, {-0.833f, 5.31f}}), pointTable({{4.199f, 5.484f}, {60.771f, 5.518f}}),
                pointTable({{-0.243f, 14.993f}})),
            insets({}, inset(5.167f, 3.05f), inset(3.908f, 4.239f), {}), {}},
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
            {}, {}},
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
            insets({}, inset(7.5f, 4), {}, inset(7.42f, 7.7f)), {}},
        {524388,
            smallModelTypes(2.5f, 29, pointTable({{13.231f, 66.86f}, {13.202f, 124.703f}, {13.114f, 182.517f}}),
                pointTable({{-7.992f, -46.778f}, {-8.05f, 10.831f}, {-7.874f, 10.597f}, {-7.874f, 10.948f}}), 1.5f,
                pointTable({{11.998f, 4.058f}, {16.615f, 4.058f}, {20.672f, 4.058f}}), pointTable({{-8.36f, 6.471f}})),
            insets(inset(4, 4), inset(4.5f, 5.5f), {}, {}), {}},
        {524488,
            smallModelTypes(3, 28.5f, pointTable({{13.583f, 65.864f}, {13.524f, 123.766f}, {13.466f, 181.61f}}),
                pointTable({{-7.962f, -46.749f}, {-8.021f, 11.124f}, {-7.992f, 10.948f}, {-7.962f, 10.948f}}), 2,
                pointTable({{13.222f, 3.603f}, {17.315f, 3.603f}, {21.407f, 3.568f}}), pointTable({{-8.57f, 6.436f}})),
            insets(inset(3.5f, 4), inset(4, 5.317f), {}, {}), {}},
        {524588,
            smallModelTypes(3, 28.5f, pointTable({{13.319f, 65.894f}, {13.319f, 123.766f}, {13.319f, 181.698f}}),
                pointTable({{-7.845f, -46.983f}, {-7.816f, 11.094f}, {-7.904f, 11.007f}, {-7.845f, 10.948f}}), 2,
                pointTable({{13.117f, 3.778f}, {17.21f, 3.778f}, {21.267f, 3.778f}}), pointTable({{-8.5f, 6.436f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {}), {}},
        {524618,
            smallModelTypes(3, 28.5f, pointTable({{12.178f, 66.157f}, {12.353f, 124.001f}, {12.441f, 181.844f}}),
                pointTable({{-8.079f, -46.72f}, {-7.816f, 11.182f}, {-7.904f, 11.212f}, {-7.874f, 11.094f}}), 2,
                pointTable({{11.823f, 4.127f}, {15.845f, 4.127f}, {19.903f, 4.127f}}), pointTable({{-8.57f, 6.401f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {}), {}},
        {524658,
            smallModelTypes(3, 28.5f, pointTable({{13.173f, 66.216f}, {13.29f, 124.088f}, {13.319f, 181.932f}}),
                pointTable({{-7.904f, -46.749f}, {-7.874f, 11.007f}, {-7.904f, 11.007f}, {-7.816f, 11.036f}}), 2,
                pointTable({{13.257f, 4.512f}, {17.315f, 4.512f}, {21.407f, 4.512f}}), pointTable({{-8.58f, 6.366f}})),
            insets(inset(3.5f, 4), inset(4, 5.1f), {}, {}), {}},
    };
}
} // namespace

// Returns the row for an id, or null if there is none. The table is built on the first call and
// lives until the program ends, so the pointer may be kept; the caller does not own it.
const SqvHolderModelTable* holderModelTable(int scannerId)
{
    static const std::vector<SqvHolderModelTable> table = buildTable();
    // models that share a row with the first id of their class
    switch (scannerId) {
    // Aliases are replaced before the search, so the row found carries the first id of its group:
    // asking for 535290 returns the row whose scannerId is 525928. A caller must not expect the id
    // it passed in.
    case 534289:
    case 535289:
    case 535290: scannerId = 525928; break;
    case 4591531: scannerId = 4591529; break;
    case 4459462:
    case 4459463:
    case 4459464: scannerId = 4459457; break;
    case 4459466: scannerId = 4459458; break;
    default: break;
    }
    // Runs over the rows in order and returns the address of an element. That stays valid because
    // the vector is const and does not grow.
    for (const SqvHolderModelTable& row : table)
        if (row.scannerId == scannerId) return &row;
    return nullptr;
}

// The caller owns the new object; null means that this function has no class for the id. The
// object is given the id as passed in, not the one its shared row is stored under. An id added as
// an alias in holderModelTable needs a case here as well, otherwise its row has no class to use
// it.
std::unique_ptr<CqvHolderCoordinates> createModelHolderCoordinates(int scannerId, int holderOption)
{
    switch (scannerId) {
    case 528778: return std::make_unique<CqvHolderCoordinatesEP4490>(scannerId);
    case 524789: return std::make_unique<CqvHolderCoordinatesEPV500>(scannerId);
    case 524838: return std::make_unique<CqvHolderCoordinatesEPV550>(scannerId);
    case 524888: return std::make_unique<CqvHolderCoordinatesEPV600>(scannerId);
    // holderOption goes to the classes of ids 524988 and 525088; for other ids it has no effect.
    case 524988: return std::make_unique<CqvHolderCoordinatesEPV700>(scannerId, holderOption);
    case 525088: return std::make_unique<CqvHolderCoordinatesEPV800>(scannerId, holderOption);
    case 524388: return std::make_unique<CqvHolderCoordinatesEPV100>(scannerId);
    case 524488: return std::make_unique<CqvHolderCoordinatesEPV200>(scannerId);
    case 524588: return std::make_unique<CqvHolderCoordinatesEPV300>(scannerId);
    case 524618: return std::make_unique<CqvHolderCoordinatesEPV330>(scannerId);
    case 524658: return std::make_unique<CqvHolderCoordinatesEPV370>(scannerId);
    case 525928:
    case 534289:
    case 535289:
    case 535290: return std::make_unique<CqvHolderCoordinatesEPE10000>(scannerId);
    case 525968: return std::make_unique<CqvHolderCoordinatesEPE1680>(scannerId);
    case 4591529:
    case 4591531: return std::make_unique<CqvHolderCoordinatesCanon9000>(scannerId);
    case 4459457:
    case 4459462:
    case 4459463:
    case 4459464: return std::make_unique<CqvHolderCoordinatesMicrotekI800>(scannerId);
    case 4459452: return std::make_unique<CqvHolderCoordinatesMicrotekI900>(scannerId);
    case 4459458:
    case 4459466: return std::make_unique<CqvHolderCoordinatesMicrotekM1F1>(scannerId);
    default: return nullptr;
    }
}

namespace {
// k times the pixel count of a rectangular mark of the selected type.
int rectangularPeak(const CqvExtendedHolderCoordinates& c, double k)
{
    // The size is that of the selected type, so the result changes with setHolderType and has to
    // be asked for again afterwards.
    const CqvSizeT<double> m = c.referenceMarkSize();
    // Each side is converted to pixels first and the product is rounded once at the end. A mark of
    // 30 x 20 pixels with k = 0.95 needs 570; k = 0 gives a threshold of 0.
    return int(std::lround(double(c.mmToPixels(m.height)) * double(c.mmToPixels(m.width)) * k));
}

// Takes two corners in any order, since the last mark of a table may lie left of or above the
// first.
CqvFrameRectF orderedArea(float l, float t, float r, float b)
{
    return CqvFrameRectF(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

// Moves each found corner onto the edge of its mark: `best + 1` across the edge, where best is
// the strongest of the scanned lines first, first + step, ... up to last (the first one on
// ties, 0 when none is positive); the other coordinate by half a mark as the prescan lies.
// Points with a coordinate of 0 or less stay.
void moveOntoEdge(QList<QPoint>& points, const CqvReferenceSearchRecord* r, int quarterTurns, int mirror, int hm,
    int first, int last, int step)
{
    // Without a record there is nothing to measure, and the points stay as the search found them.
    if (!r) return;
    const int W = r->width(), H = r->height();
    // The energies step through the mask in rows of W, so a mask with fewer than W * H entries
    // would be read past its end. The factors are widened before multiplying so that the product
    // cannot overflow an int.
    if (W <= 0 || H <= 0 || r->mask.size() < size_t(W) * size_t(H)) return;
    // With one or three quarter turns the edge runs along y, so columns are compared instead of
    // rows.
    const bool rotated = quarterTurns == 1 || quarterTurns == 3;
    for (QPoint& point : points) {
        const int x = point.x(), y = point.y();
        if (x <= 0 || y <= 0) continue;
        int best = 0;
        double strongest = 0.0;
        // The sign of step decides which way the end is tested, so that callers can scan from
        // either side. step must not be 0, or the loop would not advance. Lines are not clipped to
        // the mask here; first and last have to lie inside it.
        for (int i = first; step > 0 ? i <= last : i >= last; i += step) {
            // The energy is summed along a short piece of the line, 10 pixels to either side of
            // the point and cut off at the mask's border: y = 4 uses 0 to 14. This keeps other
            // edges further along the line out of the comparison.
            const double e = rotated
                ? CqvExtendedHolderCoordinates::columnGradientEnergy(r->mask.data(), W, std::max(y - 10, 0), std::min(y + 10, H), i)
                : CqvExtendedHolderCoordinates::rowGradientEnergy(r->mask.data(), W, std::max(x - 10, 0), std::min(x + 10, W), i);
            if (e > strongest) strongest = e, best = i;
        }
        // Mirroring reverses the direction along the edge, so in each case below it flips the sign
        // of the half-mark shift and leaves the scanned coordinate alone.
        const bool mirrored = mirror == -1;
        // Example without turns: point (50, 30), strongest row 27 and hm = 8 give (42, 28), or
        // (58, 28) when mirrored. If no line had a positive energy, best is still 0 and the
        // scanned coordinate becomes 1.
        switch (quarterTurns) {
        case 1: point = QPoint(best + 1, mirrored ? y + hm : y - hm); break;
        case 2: point = QPoint(mirrored ? x - hm : x + hm, best + 1); break;
        case 3: point = QPoint(best + 1, mirrored ? y - hm : y + hm); break;
        default: point = QPoint(mirrored ? x + hm : x - hm, best + 1); break;
        }
    }
}
} // namespace

// ---- EPE10000 ----

int CqvHolderCoordinatesEPE10000::referencePointKind() const
{
    return m_holderType == 0 ? 2 : (m_holderType == 1 || m_holderType == 2) ? 4 : 0;
}

int CqvHolderCoordinatesEPE10000::referenceIndexOfFrame(int frame, int part) const
{
    const int type = typeIndex();
    // The number of stored marks for the selected type; an invalid type counts as none and does
    // not index the array.
    const int n = type >= 0 ? m_referencePointsOfType[size_t(type)].size() : 0;
    switch (m_holderType) {
    // The marks come in two halves, one per part, with five marks in each half for ten marks.
    // Frame 17 of part 1 gives 10 * 1 / 2 + 17 % 5 = 7. The part is needed because the remainder
    // alone is the same in both halves.
    case 0: return (n * part) / 2 + frame % 5;
    // Same scheme with four marks per half: of eight marks, frame 9 of part 1 gives 4 + 1 = 5.
    case 1: return (n * part) / 2 + frame % 4;
    case 2: return part + frame;
    default: return 0;
    }
}

int CqvHolderCoordinatesEPE10000::partOfFrame(int frame) const
{
    // Type 2 answers before the division, so its frames are not split by the part count.
    if (m_holderType == 2) return 0;
    // With 30 frames in 2 parts there are 15 per part, so frame 17 lies in part 1. partCount must
    // not be 0 here.
    const int perPart = framesOfCurrentType().size() / partCount();
    // Fewer frames than parts, or none at all, make perPart 0; the test avoids dividing by it and
    // answers part 0.
    return perPart > 0 ? frame / perPart : 0;
}

void CqvHolderCoordinatesEPE10000::holderTypeChanged(int)
{
    // Called by setHolderType after the new type is stored. The scan order is left as it is when
    // the standard clip compensation applies.
    if (!usesStandardClipCompensation()) m_scanOrder = 2;
}

int CqvHolderCoordinatesEPE10000::minimumPeakValue() const
{
    // Strip marks get by with 85 % of their pixel count, slide and 6 cm marks need 95 %. At 2
    // pixels per millimetre a 17 x 10 mark has 34 * 20 pixels and needs 646. Type 3 has the factor
    // 0.
    const double k = m_holderType == 0 || m_holderType == 2 ? 0.95 : m_holderType == 1 ? 0.85 : 0.0;
    return rectangularPeak(*this, k);
}

void CqvHolderCoordinatesEPE10000::setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type)
{
    // Both tables are required. Type 3 has no marks in this scheme and is turned away before it
    // can reach the rules below.
    if (!referencePoints || !frameAnchors || type < 0 || type > 2) return;
    const size_t t = size_t(type);
    // Has to come first: the areas are derived from the points this call stores, which p then
    // refers to.
    storeReferenceTables(referencePoints, frameAnchors, type);
    const CqvMmPointList& p = m_referencePointsOfType[t];
    const int n = p.size();
    const float m = float(searchMargin());
    const double w = m_referenceMarkSizeOfType[t].width, h = m_referenceMarkSizeOfType[t].height;
    if (type == 0 || type == 1) {
        // The marks are split into two halves with one search area each. Ten marks give f = 5, so
        // the areas span marks 0 to 4 and 5 to 9, and five marks are expected in each area.
        const int f = n / 2;
        m_expectedCountOfType[t] = f;
        // With fewer than two marks f is 0 and the index of b would be -1, so no area is made.
        for (int j = 0; j < 2 && f > 0; ++j) {
            const CqvPointT<float> a = p.at(j * f), b = p.at((j + 1) * f - 1);
            CqvFrameRectF area;
            if (type == 0) {
                // along the row of corners, reaching a mark size right of and below each corner
                area = orderedArea(a.x - m, a.y - m, b.x + m, a.y + m);
                // Added after the corners are ordered, so the mark's extent goes to the right and
                // bottom edges. The slide marks are given by their upper left corner and need room
                // on these two sides only.
                area.right = float(area.right + w);
                area.bottom = float(area.bottom + h);
            } else {
                // Here a half mark is added on all four sides, because the strip points lie at the
                // centre of their marks. A width of 12.584 adds 6.292 left and right. The marks
                // stand in a column, so x comes from the first and the lower end from the last.
                area = orderedArea(float(a.x - m - w / 2), float(a.y - m - h / 2), float(a.x + m + w / 2),
                    float(b.y + m + h / 2));
            }
            appendSearchArea(type, area);
        }
    } else {
        // Each of up to six marks gets an area of its own, hence one expected point per area.
        m_expectedCountOfType[t] = 1;
        for (int j = 0; j < 6 && j < n; ++j) {
            const CqvPointT<float> a = p.at(j);
            // the point and the margin in single precision, the half mark in double, as for the other types
            appendSearchArea(type, orderedArea(float(a.x - m - w / 2), float(a.y - m - h / 2), float(a.x + m + w / 2),
                                       float(a.y + m + h / 2)));
        }
    }
}

void CqvHolderCoordinatesEPE10000::referencePointsChecked(QList<QPoint>& points, int part)
{
    // The shift onto the edge suits corner marks, which are used for slides; points of the other
    // types are kept as found.
    if (m_holderType != 0) return;
    const CqvReferenceSearchRecord* r = referenceSearchRecord(part);
    if (!r) return;
    const bool rotated = m_quarterTurns == 1 || m_quarterTurns == 3;
    // Half the extent across the edge. The corners lie in one half of the area, and scanning that
    // half alone keeps the opposite edge of the area out of the choice.
    const int L = rotated ? r->width() / 2 : r->height() / 2;
    const CqvSizeT<double> size = referenceMarkSize();
    // Half the mark's length along the edge, in pixels. A turned prescan swaps the sides, so the
    // height is used there. The millimetres are cut to whole numbers before the conversion.
    const int hm = mmToPixels(std::trunc(rotated ? size.height : size.width)) / 2;
    // a prescan turned (or mirrored) so that the corners lie in the far half scans from the middle
    const bool fromMiddle = m_quarterTurns == 1 || m_quarterTurns == 2 || (m_quarterTurns == 3 && m_mirror == -1);
    const int first = fromMiddle ? L : 2;
    moveOntoEdge(points, r, m_quarterTurns, m_mirror, hm, first, first + L - 3, 1);
}

// ---- EPE1680 ----

CqvFrameRectList CqvHolderCoordinatesEPE1680::holderTestAreas() const
{
    CqvFrameRectList areas;
    // Test areas exist for the slide holder; other types get an empty list.
    if (m_holderType != 0) return areas;
    const CqvFrameRectList f = m_framesOfType[0];
    if (f.size() < 12) return areas;
    for (int i = 0; i < 3; ++i)
        for (int a = i; a <= i + 9; a += 3) {
            const CqvFrameRectF g = rowGapArea(f[a], f[a + 1]);
            // rowGapArea returns ordered edges, so this drops areas that have shrunk to zero width
            // or height.
            if (g.right - g.left > 0 && g.bottom - g.top > 0) areas.append(g);
        }
    return areas;
}

int CqvHolderCoordinatesEPE1680::referenceIndexOfFrame(int frame, int) const
{
    // Slides: five marks serve three columns of five frames, so the row decides, and frame 7 uses
    // mark 2. Strips: two neighbouring frames share a mark, so frame 5 uses mark 2 as well.
    return m_holderType == 0 ? frame % 5 : m_holderType == 1 ? frame / 2 : 0;
}

void CqvHolderCoordinatesEPE1680::holderTypeChanged(int)
{
    if (!usesStandardClipCompensation()) m_scanOrder = 2;
}

int CqvHolderCoordinatesEPE1680::minimumPeakValue() const
{
    return rectangularPeak(*this, m_holderType == 0 ? 0.95 : m_holderType == 1 ? 0.85 : 0.0);
}

void CqvHolderCoordinatesEPE1680::setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type)
{
    const CqvMmPointList* p = storeMarksOfOnePart(referencePoints, frameAnchors, type);
    // first() and last() further down rely on the stored points, so without them no search area is
    // added.
    if (!p) return;
    const float m = float(searchMargin());
    const CqvSizeT<double> mark = m_referenceMarkSizeOfType[size_t(type)];
    const double w = mark.width, h = mark.height;
    // One area covers the marks from the first to the last. For a column the right edge follows
    // from the first mark, for a row from the last, in each case with the margin and a full mark
    // width added.
    const CqvPointT<float> a = p->first(), b = p->last();
    // type 0: five marks in a column at the left edge; type 1: four marks in a row
    const float right = float((type == 0 ? a.x : b.x) + m + w);
    appendSearchArea(type, orderedArea(a.x - m, a.y - m, right, float(b.y + m + h)));
}

void CqvHolderCoordinatesEPE1680::referencePointsChecked(QList<QPoint>& points, int)
{
    if (m_holderType != 0) return;
    const CqvReferenceSearchRecord* r = referenceSearchRecord(0);
    if (!r) return;
    const int W = r->width(), H = r->height();
    // Negative sizes are raised to 0 before the cast, because they would otherwise turn into huge
    // unsigned values.
    if (r->mask.size() < size_t(std::max(W, 0)) * size_t(std::max(H, 0))) return;
    // Half the mark's height in pixels, from whole millimetres: 17 mm at 2 pixels per millimetre
    // gives 17.
    const int hm = mmToPixels(std::trunc(referenceMarkSize().height)) / 2;
    for (QPoint& point : points) {
        const int x = point.x(), y = point.y();
        if (x <= 0 || y <= 0) continue;
        int best = 0;
        double strongest = 0.0;
        // Scans columns in the left half whatever the turn or mirroring of the prescan. A width of
        // 60 covers columns 2 to 27. In an area too narrow for a single column best stays 0 and
        // the point ends at x = 1.
        for (int i = 2; i < W / 2 - 2; ++i) {
            const double e = columnGradientEnergy(r->mask.data(), W, std::max(y - 10, 0), std::min(y + 10, H), i);
            if (e > strongest) strongest = e, best = i;
        }
        // x goes just behind the strongest column; y moves up by half a mark, from the middle of
        // the edge to the corner.
        point = QPoint(best + 1, y - hm);
    }
}

// ---- Canon9000 ----

CqvHolderCoordinatesCanon9000::CqvHolderCoordinatesCanon9000(int scannerId) : CqvTableHolderCoordinatesT(scannerId)
{
    m_extendedFlag = true;
}

int CqvHolderCoordinatesCanon9000::minimumPeakValue() const
{
    // One factor for all types; the threshold still varies with the mark size of the selected
    // type.
    return rectangularPeak(*this, 0.75);
}

void CqvHolderCoordinatesCanon9000::setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type)
{
    const CqvMmPointList* p = storeMarksOfOnePart(referencePoints, frameAnchors, type);
    // Without stored points there is no first or last mark to span an area.
    if (!p) return;
    const float m = float(searchMargin());
    const CqvSizeT<double> mark = m_referenceMarkSizeOfType[size_t(type)];
    const double w = mark.width, h = mark.height;
    const CqvPointT<float> a = p->first(), b = p->last();
    // the area always starts at the top edge of the scan area
    CqvFrameRectF area(float(a.x - w - m), 0.0f, float(b.x + w + m), float(b.y + h + m));
    // A full mark width is added on both sides. For the slides of id 4591529, marks at x 9.163 and
    // 19.992 with width 7.011 give 2.152 - m to 27.003 + m, and a bottom of 1.388 + 2.7 + m =
    // 4.088 + m.
    if (area.left > area.right) std::swap(area.left, area.right);
    // The top is fixed at 0, so a bottom above it means the area lies on the negative side; the
    // edges are exchanged to keep top above bottom.
    if (area.bottom < 0) {
        area.top = area.bottom;
        area.bottom = 0;
    }
    appendSearchArea(type, area);
}

void CqvHolderCoordinatesCanon9000::referencePointsChecked(QList<QPoint>& points, int part)
{
    const CqvReferenceSearchRecord* r = referenceSearchRecord(part);
    // Unlike in the two classes above there is no test of the holder type: points of each type are
    // moved as long as a search record exists.
    if (!r) return;
    const bool rotated = m_quarterTurns == 1 || m_quarterTurns == 3;
    const CqvSizeT<double> size = referenceMarkSize();
    const int hm = mmToPixels(std::trunc(rotated ? size.height : size.width)) / 2;
    // from the far edge of the area towards the top, where its arms meet
    moveOntoEdge(points, r, m_quarterTurns, m_mirror, hm, (rotated ? r->width() : r->height()) - 3, 5, -1);
}

// ---- Microtek ----

int CqvHolderCoordinatesMicrotekI800::referenceIndexOfFrame(int frame, int) const
{
    switch (m_holderType) {
    // Has to agree with i800Mark, from which the slide anchors are computed. If just one of them
    // changed, the affected frames would be off by the distance between marks 0 and 2, 117.307 -
    // 84.613 = 32.694 mm.
    case 0: return frame <= 7 ? 0 : 2;
    // The strip anchors in the table are written for this split: strip 0 starts at 84.153 - 76.21
    // = 7.943 and strip 2 at 116.885 - 0.652 = 116.233.
    case 1: return frame <= 1 ? 0 : 2;
    default: return 0;
    }
}

int CqvHolderCoordinatesMicrotekI800::minimumPeakValue() const
{
    // At 10 pixels per millimetre a 3.147 mm square mark is 31 pixels wide and needs 31 * 31 *
    // 0.95, rounded to 913.
    return rectangularPeak(*this, 0.95);
}

int CqvHolderCoordinatesMicrotekI900::minimumPeakValue() const
{
    // In this model's table just the slide type has marks, so the threshold matters for type 0
    // alone.
    return rectangularPeak(*this, 0.95);
}

void CqvHolderCoordinatesMicrotekM1F1::holderTypeChanged(int type)
{
    // Choosing the strip holder switches the scan order; a change to another type leaves the order
    // as it stands.
    if (type == 1) m_scanOrder = 2;
}

int CqvHolderCoordinatesMicrotekM1F1::minimumPeakValue() const
{
    // Slide and strip marks differ in size, so the threshold does too: a 3.82 x 3.129 strip mark
    // at 10 pixels per millimetre needs 38 * 31 * 0.95, rounded to 1119.
    return rectangularPeak(*this, 0.95);
}
