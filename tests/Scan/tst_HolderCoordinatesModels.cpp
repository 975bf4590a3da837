// The per-model holder tables of the flatbeds with round reference marks: the film holder builds
// the model's class, which fills frames, marks, anchors and insets from its table row and
// answers its own rules.
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderCoordinatesModels.h"

#include <gtest/gtest.h>

namespace {
struct TypeCase
{
    int scannerId;
    int type;
    int frames;
    CqvFrameRectF first; // the first frame, mm
    CqvSizeT<float> inset;
    bool usesReferencePoints;
};

CqvFrameRectF rectOf(float x, float y, float w, float h)
{
    return CqvFrameRectF(x, y, x + w, y + h);
}
} // namespace

TEST(HolderCoordinatesModels, TablesFillFramesInsetsAndRules)
{
    const TypeCase cases[] = {
        {528778, 0, 4, rectOf(12.7f, 22.7f, 42, 42), {5, 5}, true},
        {528778, 2, 1, rectOf(3, 68, 61, 129), {3.964f, 7.243f}, true},
        {524789, 0, 4, rectOf(12, 24, 41, 41), {3, 3}, true}, // the series' inset kept
        {524789, 2, 1, rectOf(3, 68, 61, 127), {2.986f, 4.502f}, true},
        {524838, 2, 1, rectOf(2, 18, 61, 224), {2.986f, 4.502f}, true},
        {524888, 2, 1, rectOf(2, 18, 61, 224), {3.908f, 4.239f}, true},
        {524988, 0, 12, rectOf(2, 30, 40, 40), {3, 3}, true},
        {524988, 1, 4, rectOf(0, 15, 33, 231), {8, 4.7f}, true},
        {524988, 3, 2, rectOf(13, 26, 121, 97), {0, 0}, false},
        {525088, 1, 3, rectOf(0, 15, 33, 231), {7.5f, 4}, true},
        {525088, 3, 1, rectOf(23.73f, 44.342f, 100.797f, 126.364f), {7.42f, 7.7f}, true},
        {524388, 0, 4, rectOf(2.5f, 18, 29, 41), {4, 4}, true},
        {524388, 1, 1, rectOf(1.5f, 8, 30, 231), {4.5f, 5.5f}, true},
        {524488, 1, 1, rectOf(2, 8, 29.5f, 231), {4, 5.317f}, true},
        {524658, 0, 4, rectOf(3, 18, 28.5f, 41), {3.5f, 4}, true},
    };
    for (const TypeCase& k : cases) {
        CqvFilmHolder holder(k.scannerId, false, 0, 0);
        ASSERT_NE(holder.coordinates(), nullptr);
        holder.setHolderType(k.type);
        const CqvFrameRectList frames = holder.frames();
        ASSERT_EQ(frames.size(), k.frames) << k.scannerId << " type " << k.type;
        EXPECT_NEAR(frames[0].left, k.first.left, 1e-3) << k.scannerId << " type " << k.type;
        EXPECT_NEAR(frames[0].top, k.first.top, 1e-3) << k.scannerId << " type " << k.type;
        EXPECT_NEAR(frames[0].right, k.first.right, 1e-3) << k.scannerId << " type " << k.type;
        EXPECT_NEAR(frames[0].bottom, k.first.bottom, 1e-3) << k.scannerId << " type " << k.type;
        const CqvSizeT<float> inset = holder.coordinates()->frameInset();
        EXPECT_NEAR(inset.width, k.inset.width, 1e-4) << k.scannerId << " type " << k.type;
        EXPECT_NEAR(inset.height, k.inset.height, 1e-4) << k.scannerId << " type " << k.type;
        EXPECT_EQ(holder.usesReferencePoints(), k.usesReferencePoints) << k.scannerId << " type " << k.type;
    }

    // which mark places which frame
    CqvFilmHolder ep4490(528778, false, 0, 0);
    ep4490.setHolderType(1);
    EXPECT_EQ(ep4490.coordinates()->referenceIndexOfFrame(0, 0), 0);
    EXPECT_EQ(ep4490.coordinates()->referenceIndexOfFrame(1, 0), 2);
    CqvFilmHolder v600(524888, false, 0, 0);
    v600.setHolderType(0);
    EXPECT_EQ(v600.coordinates()->referenceIndexOfFrame(3, 0), 0);
    CqvFilmHolder v700(524988, false, 0, 0);
    v700.setHolderType(0);
    EXPECT_EQ(v700.coordinates()->referenceIndexOfFrame(5, 0), 2); // the series' rule
    ASSERT_NE(dynamic_cast<CqvHolderCoordinatesEPV700*>(v700.coordinates()), nullptr);
}

TEST(HolderCoordinatesModels, HolderOptionThreeLeavesEveryTableEmpty)
{
    for (int id : {524988, 525088}) {
        CqvFilmHolder holder(id, false, 0, CqvHolderCoordinatesEPV700::kNoTablesOption);
        const CqvHolderCoordinates* c = holder.coordinates();
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->hasFramesOfType0() || c->hasFramesOfType1() || c->hasFramesOfType2() || c->hasFramesOfType3()) << id;
        CqvFilmHolder other(id, false, 0, 2);
        EXPECT_TRUE(other.coordinates()->hasFramesOfType0()) << id;
    }
}

TEST(HolderCoordinatesModels, MissingAnchorsPlaceEveryFrameAsTheFirstOne)
{
    // an exactly placed holder: each frame lands on its table place moved by the first anchor's
    // deviation, from the mark the model assigns to it
    struct Case
    {
        int scannerId;
        CqvPointT<float> firstAnchor;
        int (*markOfFrame)(int);
    };
    const Case cases[] = {
        {525088, {-2.709f, 23.029f}, [](int i) { return (i / 4) * 2; }},
        {4459457, {-67.998f, 26.363f}, [](int i) { return i < 8 ? 0 : 2; }},
        {4459452, {14.56f, -3.77f}, [](int) { return 0; }},
        {4459458, {14.588f, -4.284f}, [](int) { return 0; }},
    };
    for (const Case& k : cases) {
        const SqvHolderModelTable* row = holderModelTable(k.scannerId);
        ASSERT_NE(row, nullptr) << k.scannerId;
        const SqvHolderTypeTable& slides = row->types.front();
        ASSERT_EQ(slides.type, 0);
        ASSERT_EQ(slides.frameAnchors.size(), 1u + 2 * 12) << k.scannerId;
        const std::vector<float>& f = slides.frames;
        const std::vector<float>& p = slides.referencePoints;
        const std::vector<float>& a = slides.frameAnchors;
        EXPECT_FLOAT_EQ(a[1], k.firstAnchor.x) << k.scannerId;
        EXPECT_FLOAT_EQ(a[2], k.firstAnchor.y) << k.scannerId;
        const float dx = p[1] + a[1] - f[1], dy = p[2] + a[2] - f[2];
        for (int i = 0; i < 12; ++i) {
            const int mark = k.markOfFrame(i);
            EXPECT_NEAR(p[size_t(1 + 2 * mark)] + a[size_t(1 + 2 * i)] - f[size_t(1 + 2 * i)], dx, 1e-4) << k.scannerId << " " << i;
            EXPECT_NEAR(p[size_t(2 + 2 * mark)] + a[size_t(2 + 2 * i)] - f[size_t(2 + 2 * i)], dy, 1e-4) << k.scannerId << " " << i;
        }
    }
    // the derived anchors look like the sister model's given ones
    const std::vector<float>& derived = holderModelTable(525088)->types.front().frameAnchors;
    const SqvHolderTypeTable& v700 = holderModelTable(524988)->types.front();
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(derived[size_t(1 + 2 * i)], v700.frameAnchors[size_t(1 + 2 * i)], 1.0) << i;
}

namespace {
// EPE10000 with a search record of the test's making, 10 pixels a millimetre.
class CqvCornerModel : public CqvHolderCoordinatesEPE10000
{
public:
    CqvCornerModel() : CqvHolderCoordinatesEPE10000(525928)
    {
        initFrameInfo();
        setHolderType(0);
        m_pixelsPerMm = 10.0;
    }
    // A W x H mask, bright from row `edgeRow` + 1 down.
    void setMask(int W, int H, int edgeRow)
    {
        CqvReferenceSearchRecord r;
        r.right = W;
        r.bottom = H;
        r.mask.assign(size_t(W * H), 0);
        for (int y = edgeRow + 1; y < H; ++y)
            for (int x = 0; x < W; ++x) r.mask[size_t(y * W + x)] = 1;
        m_searchRecords = {r, r};
    }
    void setTurn(int quarterTurns, int mirror) { m_quarterTurns = quarterTurns, m_mirror = mirror; }
};

CqvFrameRectF rounded(const CqvFrameRectF& r)
{
    auto k = [](float v) { return float(std::round(v * 1000.0) / 1000.0); };
    return CqvFrameRectF(k(r.left), k(r.top), k(r.right), k(r.bottom));
}
} // namespace

TEST(HolderCoordinatesModels, MarkModelsEdgeCases)
{
    // corners in two parts of five; the search areas run along each row of corners
    CqvFilmHolder epe(525928, false, 0, 0);
    epe.setHolderType(0);
    const auto* c = dynamic_cast<const CqvHolderCoordinatesEPE10000*>(epe.coordinates());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->partCount(), 2);
    EXPECT_EQ(c->expectedReferencePointCount(), 5);
    EXPECT_EQ(rounded(c->referenceSearchArea(0)), CqvFrameRectF(8.436f, 5.182f, 260.618f, 19.182f));
    EXPECT_EQ(rounded(c->referenceSearchArea(1)), CqvFrameRectF(8.62f, 219.667f, 260.679f, 233.667f));
    EXPECT_EQ(c->referenceIndexOfFrame(0, 1), 5); // frame 15, first of part 1
    EXPECT_EQ(c->partOfFrame(15), 1);
    epe.setHolderType(2);
    EXPECT_EQ(c->partCount(), 6);
    EXPECT_EQ(c->referenceIndexOfFrame(0, 4), 4);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(c->partOfFrame(f), 0);
    epe.setHolderType(1);
    EXPECT_EQ(c->referenceIndexOfFrame(0, 0), 0);
    EXPECT_EQ(c->referenceIndexOfFrame(4, 0), 0);
    EXPECT_EQ(c->referenceIndexOfFrame(0, 1), 4);
    EXPECT_EQ(c->referenceIndexOfFrame(4, 1), 4);
    // the strip holder switches the scan order, and selecting slides again keeps it
    EXPECT_EQ(c->scanOrder(), 2);
    epe.setHolderType(0);
    EXPECT_EQ(c->scanOrder(), 2);

    CqvFilmHolder i800(4459457, false, 0, 0);
    i800.setHolderType(0);
    for (int f = 0; f < 12; ++f) EXPECT_EQ(i800.coordinates()->referenceIndexOfFrame(f, 0), f <= 7 ? 0 : 2) << f;
    EXPECT_EQ(i800.frames().size(), 12);

    CqvFilmHolder canon(4591531, false, 0, 0);
    EXPECT_TRUE(canon.coordinates()->hasFramesOfType2());
    EXPECT_TRUE(canon.coordinates()->extendedFlag());
    canon.setHolderType(0);
    EXPECT_EQ(canon.coordinates()->referenceSearchArea(0).top, 0.0f);

    CqvFilmHolder epe1680(525968, false, 0, 0);
    epe1680.setHolderType(0);
    EXPECT_EQ(epe1680.holderTestAreas().size(), 12);
    {
        // one of them in the gap between frames 4 and 5, the last of the first column and the
        // first of the second, touching neither
        const CqvFrameRectList frames = epe1680.frames();
        ASSERT_GE(frames.size(), 6);
        const QRectF last(QPointF(frames[4].left, frames[4].top), QPointF(frames[4].right, frames[4].bottom));
        const QRectF first(QPointF(frames[5].left, frames[5].top), QPointF(frames[5].right, frames[5].bottom));
        int inGap = 0;
        for (const CqvFrameRectF& a : epe1680.holderTestAreas()) {
            const QRectF r = QRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom)).normalized();
            if (r.left() >= last.right() && r.right() <= first.left()) ++inGap;
        }
        EXPECT_EQ(inGap, 1);
    }
    epe1680.setHolderType(1);
    EXPECT_TRUE(epe1680.holderTestAreas().isEmpty());

    CqvFilmHolder m1f1(4459466, false, 0, 0);
    EXPECT_TRUE(m1f1.skipsHolderTest());
    CqvFilmHolder i900(4459452, false, 0, 0);
    i900.setHolderType(0);
    EXPECT_TRUE(i900.usesReferencePoints());
    EXPECT_EQ(i900.frames().size(), 12);
    i900.setHolderType(1);
    EXPECT_FALSE(i900.usesReferencePoints());
}

TEST(HolderCoordinatesModels, CornersMoveOntoTheirMarkEdge)
{
    CqvCornerModel model;
    const int hm = 170 / 2; // the 17 mm mark, half of it
    struct Case
    {
        int quarterTurns;
        int mirror;
        QPoint expected;
    };
    model.setMask(100, 60, 25);
    for (const Case& k : {Case {0, 1, QPoint(40 - hm, 26)}, Case {0, -1, QPoint(40 + hm, 26)}}) {
        model.setTurn(k.quarterTurns, k.mirror);
        QList<QPoint> points {QPoint(40, 30), QPoint(-1, -1)};
        model.referencePointsChecked(points, 0);
        EXPECT_EQ(points[0], k.expected) << k.mirror;
        EXPECT_EQ(points[1], QPoint(-1, -1));
    }
    // too low a record: no row is scanned
    model.setTurn(0, 1);
    model.setMask(100, 4, 1);
    QList<QPoint> points {QPoint(40, 3)};
    model.referencePointsChecked(points, 0);
    EXPECT_EQ(points[0], QPoint(40 - hm, 1));
}

namespace {
// A model with a search record of the test's making, 10 pixels a millimetre: a W x H mask,
// bright below row `edge` (or right of column `edge`).
template<class Model>
class CqvEdgeModel : public Model
{
public:
    explicit CqvEdgeModel(int scannerId) : Model(scannerId)
    {
        this->initFrameInfo();
        this->setHolderType(0);
        this->m_pixelsPerMm = 10.0;
    }
    void setMask(int W, int H, int edge, bool columns)
    {
        CqvReferenceSearchRecord r;
        r.right = W;
        r.bottom = H;
        r.mask.assign(size_t(W * H), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) r.mask[size_t(y * W + x)] = (columns ? x : y) > edge ? 1 : 0;
        this->m_searchRecords = {r};
    }
};
} // namespace

TEST(HolderCoordinatesModels, OtherCornerModelsMoveOntoTheirMarkEdge)
{
    // Rows 25 and 26 measure the same edge strength: scanning upwards from the far edge of the
    // area, the corner mark takes the lower one.
    CqvEdgeModel<CqvHolderCoordinatesCanon9000> canon(4591529);
    canon.setMask(100, 60, 25, false);
    QList<QPoint> points {QPoint(40, 30), QPoint(-1, -1)};
    canon.referencePointsChecked(points, 0);
    const int canonHalf = 70 / 2; // the 7.011 mm mark, whole millimetres, halved
    EXPECT_EQ(points[0], QPoint(40 - canonHalf, 27));
    EXPECT_EQ(points[1], QPoint(-1, -1));

    // The slide holder's marks lie in a column at the left: the edge is searched across the
    // columns of the area's left half, the first of equals wins, and the point moves up by half
    // the mark's height.
    CqvEdgeModel<CqvHolderCoordinatesEPE1680> epe(525968);
    epe.setMask(100, 60, 20, true);
    points = {QPoint(40, 30), QPoint(0, 30)};
    epe.referencePointsChecked(points, 0);
    const int epeHalf = 170 / 2; // the 17 mm high mark, halved
    EXPECT_EQ(points[0], QPoint(21, 30 - epeHalf));
    EXPECT_EQ(points[1], QPoint(0, 30));
    // an edge in the right half is not searched for
    epe.setMask(100, 60, 60, true);
    points = {QPoint(40, 30)};
    epe.referencePointsChecked(points, 0);
    EXPECT_EQ(points[0], QPoint(1, 30 - epeHalf));
}
