/*
 * Supplies frame positions for scanners whose holders have no marks. A factory turns a scanner id
 * into an object that holds the name of a table row but no frames yet; initFrameInfo then looks
 * the row up and passes each of its holder types to the base class. The two flatbeds derive test
 * areas from these frames, so their frames must be filled first. Two film scanners can also change
 * their holder kind later, from the size of the preview area, and that kind decides which holder
 * types they report.
 */
#include "Scan/qvHolderCoordinatesWithoutMarks.h"

#include "Scan/qvHolderTables.h"

#include <QtCore/QRectF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using namespace NqvHolderTables;

namespace {
struct SqvTypeFrames
{
    int type;
    // Laid out as [n, x0, y0, ..., width, height], so all frames of one type share a single size.
    std::vector<float> frames;
    CqvSizeT<int> nominal;
    bool mountedSlides;
    bool filmStrip;
};

struct SqvUnmarkedRow
{
    const char* name;
    std::vector<SqvTypeFrames> types;
};

const CqvSizeT<int> kSlide(35, 23);
const CqvSizeT<int> kStrip(36, 24);
const CqvSizeT<int> kSixCm(56, 0);

// A film scanner's holder types: one frame at the origin each, counted as mounted slides.
std::vector<SqvTypeFrames> singleFrames(std::optional<CqvSizeT<float>> type0, std::optional<CqvSizeT<float>> type1,
    std::optional<CqvSizeT<float>> type2, CqvSizeT<int> type1Nominal = kStrip)
{
    // An absent size adds no entry, so the type number is stored explicitly and not taken from the
    // position in the list: PieMF5000Kind11 has a single entry, of type 2.
    std::vector<SqvTypeFrames> out;
    if (type0) out.push_back({0, cornerTable({{0, 0}}, type0->width, type0->height), kSlide, true, false});
    if (type1) out.push_back({1, cornerTable({{0, 0}}, type1->width, type1->height), type1Nominal, true, false});
    if (type2) out.push_back({2, cornerTable({{0, 0}}, type2->width, type2->height), kSixCm, true, false});
    return out;
}

CqvSizeT<float> mm(float w, float h)
{
    return {w, h};
}

const std::vector<SqvUnmarkedRow>& table()
{
    // Built once and kept until the program ends, so pointers into the frame vectors stay valid
    // after initFrameInfo. The first EP4870 entry runs column by column, [8, 20, 7, 20, 64, ...,
    // 79, 181, 45, 44], and holderTestAreas relies on that order.
    static const std::vector<SqvUnmarkedRow> rows = {
        {"EP4870",
            {{0, gridTable({20, 79}, {7, 64, 123, 181}, false, 45, 44), kSlide, true, false},
                {1, cornerTable({{0.5f, 0}, {37.5f, 0}, {75.8f, 0}, {112.8f, 0}}, 30, 231), kStrip, false, true},
                {2, cornerTable({{7, 19}, {7, 93.5f}, {7, 168}}, 131, 63), kSixCm, false, false},
                {3, cornerTable({{7, 4}, {7, 125.5f}}, 130, 104), CqvSizeT<int>(0, 0), false, false}}},
        {"EP3200",
            {{0, cornerTable({{31, 8}, {31, 66}, {31, 124}, {31, 182}}, 40, 40), kSlide, true, false},
                {1, cornerTable({{6, 3}, {70, 3}}, 27, 227), kStrip, false, true},
                {2, cornerTable({{9, 2.5f}, {4, 83}}, 95, 120), kSixCm, false, false}}},
        {"NikonLS5000", singleFrames(mm(25.0571f, 36.7157f), mm(25.0571f, 37.8396f), {})},
        {"NikonLS5000Aps", singleFrames(mm(25.0571f, 36.7157f), mm(18.5166f, 28.2766f), {}, CqvSizeT<int>(27, 16))},
        {"NikonLS8000", singleFrames(mm(37.4967f, 25.6032f), mm(25.4f, 37.4904f), mm(56.9214f, 83.6676f))},
        {"PiePS3650", singleFrames(mm(37.4955f, 37.4955f), {}, {})},
        {"PiePF7250Pro3", singleFrames(mm(36.4998f, 24.2976f), mm(36.4998f, 24.2976f), {})},
        {"PiePF7250U", singleFrames(mm(37.6936f, 24.3078f), mm(37.6936f, 24.3078f), {})},
        {"PiePS7200", singleFrames(mm(37.7678f, 24.3078f), mm(37.7678f, 24.3078f), {})},
        {"PieMF5000", singleFrames(mm(36.6871f, 24.6063f), mm(36.6871f, 24.6063f), {})},
        {"PieMF5000Kind11", singleFrames({}, {}, mm(59.1344f, 120))},
        {"PieMF5000Kind15", singleFrames({}, {}, mm(59.1344f, 137.9934f))},
        {"PlustekOF120", singleFrames(mm(38.1f, 25.9919f), mm(26.0757f, 38.1f), {})},
        {"PlustekOF7300", singleFrames(mm(36.5506f, 25.4f), mm(36.5506f, 25.4f), {})},
        {"MinoltaDSElite5400", singleFrames(mm(25.064f, 37.2542f), mm(25.064f, 37.2542f), {})},
        {"QuatoIS5000III", singleFrames(mm(36.1526f, 24.7228f), mm(36.1526f, 24.7228f), {})},
    };
    return rows;
}

bool matches(const QRectF& area, double x2, double y2)
{
    const double a[4] = {area.left(), area.top(), area.right(), area.bottom()};
    const double b[4] = {0, 0, x2, y2};
    return rectsAlmostEqual(a, b, 0.1);
}

bool scannerIdIn(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

// Sorting each pair of coordinates first makes (0, 0, 5, 3) equal to (5, 3, 0, 0). A difference of
// exactly the tolerance still counts as equal.
bool rectsAlmostEqual(const double a[4], const double b[4], double tolerance)
{
    auto close = [tolerance](double p, double q) { return std::abs(p - q) <= tolerance; };
    return close(std::min(a[0], a[2]), std::min(b[0], b[2])) && close(std::min(a[1], a[3]), std::min(b[1], b[3]))
        && close(std::max(a[0], a[2]), std::max(b[0], b[2])) && close(std::max(a[1], a[3]), std::max(b[1], b[3]));
}

// Keeps the pointer without copying the text, so the name must outlive the object; the derived
// classes pass string literals.
CqvUnmarkedHolderCoordinates::CqvUnmarkedHolderCoordinates(int scannerId, const char* tableName)
    : CqvHolderCoordinates(scannerId), m_tableName(tableName)
{
}

void CqvUnmarkedHolderCoordinates::initFrameInfo()
{
    // The match is exact and case-sensitive. A name without a row sets no frames and raises no
    // error, so a renamed row needs the same change in its class.
    for (const SqvUnmarkedRow& row : table())
        if (std::strcmp(row.name, m_tableName) == 0)
            for (const SqvTypeFrames& t : row.types)
                setFrameInfo(t.frames.data(), t.nominal, t.mountedSlides, t.filmStrip, t.type);
}

CqvFrameRectList CqvHolderCoordinatesEP4870::holderTestAreas() const
{
    CqvFrameRectList areas;
    if (m_holderType != 0) return areas;
    const CqvFrameRectList f = framesOfCurrentType();
    // The loops below reach index 7, as f[i + 4] with i = 3 and as f[b + 1] with b = 6. Frames 0
    // to 3 are the left column and 4 to 7 the right one.
    if (f.size() < 8) return areas;
    auto add = [&areas](const CqvFrameRectF& r) {
        // Gaps without a positive width and height are dropped, so the list can hold fewer than
        // the ten areas tried.
        if (r.right - r.left > 0 && r.bottom - r.top > 0) areas.append(r);
    };
    for (int i = 0; i < 4; ++i) add(columnGapArea(f[i], f[i + 4]));
    for (int i = 0; i < 3; ++i)
        for (int b : {i, i + 4}) add(rowGapArea(f[b], f[b + 1]));
    return areas;
}

CqvFrameRectList CqvHolderCoordinatesEP3200::holderTestAreas() const
{
    CqvFrameRectList areas;
    if (m_holderType != 0) return areas;
    auto ordered = [](double l, double t, double r, double b) {
        return CqvFrameRectF(float(std::trunc(std::min(l, r))), float(std::trunc(std::min(t, b))),
            float(std::trunc(std::max(l, r))), float(std::trunc(std::max(t, b))));
    };
    for (const CqvFrameRectF& f : framesOfCurrentType()) {
        // Each frame gets one strip on its left and one on its right, as high as its middle third.
        // A frame from (31, 8) to (71, 48) has t = 10.33 and g = 13.33, which gives rows 21 to 34,
        // a left strip from 10 to 21 and a right strip from 81 to 91. On the left t is truncated
        // before the subtraction; without that the strip would end at 20.
        const double t = f.left / 3.0, g = (double(f.bottom) - f.top) / 3.0;
        const double top = std::trunc(f.top + g), bottom = std::trunc(f.bottom - g);
        areas.append(ordered(std::trunc(t), top, std::trunc(f.left - std::trunc(t)), bottom));
        areas.append(ordered(std::trunc(f.right + t), top, std::trunc(f.right + 2.0 * f.left / 3.0), bottom));
    }
    return areas;
}

void CqvHolderCoordinatesNikonLS8000::adjustToPreviewArea(const QRectF& areaInches)
{
    // Any other area leaves the kind given at construction in place.
    if (matches(areaInches, 1.5, 1.0233018)) m_deviceHolderKind = 1;
}

void CqvHolderCoordinatesPlustekOF120::adjustToPreviewArea(const QRectF& areaInches)
{
    // The sizes are the table's frames in inches: 1.0266038 x 1.5 is 26.0757 x 38.1 mm, the frame
    // of type 1. An area that fits neither resets the kind to 0, and then the object reports
    // frames of neither type.
    if (matches(areaInches, 1.0266038, 1.5))
        m_deviceHolderKind = 3;
    else if (matches(areaInches, 1.5, 1.0233018))
        m_deviceHolderKind = 1;
    else
        m_deviceHolderKind = 0;
}

// The row is chosen from the parameter because the base class is built before m_deviceHolderKind
// is set.
CqvHolderCoordinatesPieMF5000::CqvHolderCoordinatesPieMF5000(int scannerId, int deviceHolderKind)
    : CqvUnmarkedHolderCoordinates(scannerId,
          deviceHolderKind == 11 ? "PieMF5000Kind11" : deviceHolderKind == 15 ? "PieMF5000Kind15" : "PieMF5000"),
      m_deviceHolderKind(deviceHolderKind)
{
    m_clipOffset = deviceHolderKind == 15 ? 0 : 10;
}

// The ids do not overlap, so the order of the tests is free. Callers must handle null, the answer
// for an id not listed here.
std::unique_ptr<CqvHolderCoordinates> createUnmarkedHolderCoordinates(int id, bool deviceFlag, int kind)
{
    if (scannerIdIn(id, {529158, 529278})) return std::make_unique<CqvHolderCoordinatesEP4870>(id);
    if (id == 534088) return std::make_unique<CqvHolderCoordinatesEP3200>(id);
    if (scannerIdIn(id, {1703976, 1703986, 1707936, 1708936}))
        return std::make_unique<CqvHolderCoordinatesNikonLS5000>(id, deviceFlag, kind);
    if (scannerIdIn(id, {1711936, 1712936})) return std::make_unique<CqvHolderCoordinatesNikonLS8000>(id, kind);
    if (id == 2953120) return std::make_unique<CqvHolderCoordinatesPiePS3650>(id);
    if (id == 2956373) return std::make_unique<CqvHolderCoordinatesPiePF7250Pro3>(id, deviceFlag);
    if (id == 2956370) return std::make_unique<CqvHolderCoordinatesPiePF7250U>(id);
    if (id == 2956320) return std::make_unique<CqvHolderCoordinatesPiePS7200>(id);
    // This model has no row of its own: through the inherited constructor's default name it uses
    // the PiePF7250U frames.
    if (id == 2952760) return std::make_unique<CqvHolderCoordinatesPiePF3650U>(id);
    if (id == 2954120) return std::make_unique<CqvHolderCoordinatesPieMF5000>(id, kind);
    if (id == 4002816) return std::make_unique<CqvHolderCoordinatesPlustekOF120>(id, kind);
    if (scannerIdIn(id, {4004897, 4004996, 4005096, 4005197, 4005296, 4005796, 4005896}))
        return std::make_unique<CqvHolderCoordinatesPlustekOF7300>(id);
    if (id == 4005199) return std::make_unique<CqvHolderCoordinatesQuatoIS5000III>(id);
    if (id == 4197194) return std::make_unique<CqvHolderCoordinatesMinoltaDSElite5400>(id, kind);
    return nullptr;
}
