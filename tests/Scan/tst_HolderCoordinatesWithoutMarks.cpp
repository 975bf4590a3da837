// The per-model holder tables without reference marks: the flatbeds' presence-test areas and the
// film scanners' single frames, with the answers that follow the scanner's set-up.
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderCoordinatesWithoutMarks.h"

#include <QtCore/QRectF>

#include <gtest/gtest.h>

// Each row builds a fresh holder and reads its answers without calling setHolderType, so they
// follow from the constructor arguments alone. Scanner 1708936 with kind 0 offers type 0 when the
// flag is false and type 1 when it is true; 1712936 changes its type with the kind while the flag
// stays false.
TEST(HolderCoordinatesWithoutMarks, SetUpDecidesTheHolderTypesOffered)
{
    struct Case
    {
        int scannerId;
        bool deviceFlag;
        int kind;
        bool types[3]; // hasFramesOfType0..2
        int orientation;
        bool apsFilm;
        // Not fixed per scanner id: 1708936 answers true with kind 0 and false with kind 4.
        bool propertyB;
    };
    const Case cases[] = {
        {1708936, false, 0, {true, false, false}, 2, false, true},
        {1708936, true, 0, {false, true, false}, 2, false, true},
        {1708936, true, 4, {false, true, false}, 2, true, false},
        {1712936, false, 14, {false, false, true}, 0, false, false},
        {1712936, false, 1, {true, false, false}, 1, false, false},
        {1712936, false, 3, {false, true, false}, 2, false, false},
        {2953120, false, 0, {true, false, false}, 0, false, true},
        {2956373, true, 0, {false, true, false}, 1, false, false},
        {4002816, false, 3, {false, true, false}, 2, false, true},
        {4197194, false, 1, {true, false, false}, 2, false, true},
        {4005199, false, 0, {true, true, false}, 1, false, true},
    };
    for (const Case& k : cases) {
        CqvFilmHolder holder(k.scannerId, k.deviceFlag, k.kind, 0);
        const CqvHolderCoordinates* c = holder.coordinates();
        // An ASSERT, because c is dereferenced below; a failure ends the whole test, so later rows
        // are not tried.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->hasFramesOfType0(), k.types[0]) << k.scannerId << " kind " << k.kind;
        EXPECT_EQ(c->hasFramesOfType1(), k.types[1]) << k.scannerId << " kind " << k.kind;
        EXPECT_EQ(c->hasFramesOfType2(), k.types[2]) << k.scannerId << " kind " << k.kind;
        EXPECT_EQ(c->frameOrientation(0, 0, 0), k.orientation) << k.scannerId << " kind " << k.kind;
        EXPECT_EQ(c->isApsFilm(), k.apsFilm) << k.scannerId;
        EXPECT_EQ(c->modelPropertyB(), k.propertyB) << k.scannerId;
    }
    // the APS frame of the strip holder
    CqvFilmHolder aps(1708936, true, 4, 0);
    // With this flag and kind, type 1 is the one type of the three that is offered, so it is
    // selected before the frames are read.
    aps.setHolderType(1);
    ASSERT_EQ(aps.frames().size(), 1);
    EXPECT_FLOAT_EQ(aps.frames()[0].right, 18.5166f);
    EXPECT_FLOAT_EQ(aps.frames()[0].bottom, 28.2766f);
    // The image size is wider than high although the frame is higher than wide, so width and
    // height must not be matched up directly.
    EXPECT_EQ(aps.getImageSize(), CqvSizeT<int>(27, 16));
}

// The kind given at construction is just a start value: adjustToPreviewArea can replace it, and
// the offered types follow. The calls on each object build on one another, so their order matters.
TEST(HolderCoordinatesWithoutMarks, PreviewAreaSetsTheKind)
{
    CqvFilmHolder nikon(1712936, false, 14, 0);
    auto* ls8000 = dynamic_cast<CqvHolderCoordinatesNikonLS8000*>(nikon.coordinates());
    ASSERT_NE(ls8000, nullptr);
    // An upright 1.0 x 1.5 area leaves kind 14 in place.
    ls8000->adjustToPreviewArea(QRectF(QPointF(0, 0), QPointF(1.0, 1.5)));
    EXPECT_EQ(ls8000->deviceHolderKind(), 14);
    // Lying, 1.55 wide and 1.0 high, the area switches the kind to 1, and the offered type goes
    // from 2 to 0.
    ls8000->adjustToPreviewArea(QRectF(QPointF(0, 0), QPointF(1.55, 1.0)));
    EXPECT_EQ(ls8000->deviceHolderKind(), 1);
    EXPECT_TRUE(ls8000->hasFramesOfType0());
    EXPECT_FALSE(ls8000->hasFramesOfType2());

    CqvFilmHolder plustek(4002816, false, 0, 0);
    auto* of120 = dynamic_cast<CqvHolderCoordinatesPlustekOF120*>(plustek.coordinates());
    ASSERT_NE(of120, nullptr);
    EXPECT_TRUE(of120->modelNeedsPreviewArea());
    of120->adjustToPreviewArea(QRectF(QPointF(0, 0), QPointF(1.0, 1.45)));
    EXPECT_EQ(of120->deviceHolderKind(), 3);
    // A 2.0 square resets the kind to 0 instead of keeping the 3 just set, and neither type is
    // offered any more.
    of120->adjustToPreviewArea(QRectF(QPointF(0, 0), QPointF(2.0, 2.0)));
    EXPECT_EQ(of120->deviceHolderKind(), 0);
    EXPECT_FALSE(of120->hasFramesOfType0() || of120->hasFramesOfType1());
    EXPECT_FALSE(of120->allowsFreeFrameSearch());

    // corners either way round, each within the tolerance
    const double a[4] = {1.5, 1.0, 0, 0}, b[4] = {0.05, 0, 1.45, 1.09}, c[4] = {0, 0, 1.5, 1.2};
    // With its corners put in order, a is (0, 0)-(1.5, 1.0); b is off by 0.05, 0, 0.05 and 0.09,
    // each below 0.1.
    EXPECT_TRUE(rectsAlmostEqual(a, b, 0.1));
    // Here one edge alone decides: 1.2 against 1.0 is 0.2 off.
    EXPECT_FALSE(rectsAlmostEqual(a, c, 0.1));
}

TEST(HolderCoordinatesWithoutMarks, SixCentimetreKindsAndClipOffset)
{
    struct Case
    {
        int kind;
        int clipOffset;
        // Separate from the value itself: kind 11 reports an offset of 10 but does not use it,
        // while kind 7 does.
        bool usesClipOffset;
        bool types[3];
    };
    for (const Case& k : {Case {15, 0, false, {false, false, true}}, Case {7, 10, true, {true, true, false}},
             Case {11, 10, false, {false, false, true}}}) {
        CqvFilmHolder holder(2954120, false, k.kind, 0);
        const CqvHolderCoordinates* c = holder.coordinates();
        EXPECT_EQ(c->clipOffset(), k.clipOffset) << k.kind;
        EXPECT_EQ(c->usesClipOffset(), k.usesClipOffset) << k.kind;
        EXPECT_EQ(c->hasFramesOfType0(), k.types[0]) << k.kind;
        EXPECT_EQ(c->hasFramesOfType1(), k.types[1]) << k.kind;
        EXPECT_EQ(c->hasFramesOfType2(), k.types[2]) << k.kind;
        EXPECT_TRUE(c->modelPropertyC());
    }
    CqvFilmHolder tall(2954120, false, 15, 0);
    tall.setHolderType(2);
    ASSERT_EQ(tall.frames().size(), 1);
    EXPECT_FLOAT_EQ(tall.frames()[0].bottom, 137.9934f);
    // The width is a difference of two floats, so it gets a tolerance wide enough for the rounding
    // of the subtraction.
    EXPECT_NEAR(tall.frames()[0].right - tall.frames()[0].left, 59.1344f, 1e-4);
}

// The areas belong to the selected type, so setHolderType comes before each query; on the same
// object, going from type 0 to 1 empties the list.
TEST(HolderCoordinatesWithoutMarks, FlatbedPresenceTestAreas)
{
    CqvFilmHolder ep4870(529158, false, 0, 0);
    ep4870.setHolderType(0);
    EXPECT_EQ(ep4870.holderTestAreas().size(), 10);
    ep4870.setHolderType(1);
    EXPECT_TRUE(ep4870.holderTestAreas().isEmpty());

    CqvFilmHolder ep3200(534088, false, 0, 0);
    ep3200.setHolderType(0);
    const CqvFrameRectList areas = ep3200.holderTestAreas();
    ASSERT_EQ(areas.size(), 8);
    // Edges in the order left, top, right, bottom, so this area is 11 wide and 13 high. The next
    // one shares its top of 21 and the third starts at 79: the list goes across before it goes
    // down.
    EXPECT_EQ(areas[0], CqvFrameRectF(10, 21, 21, 34));
    EXPECT_EQ(areas[1], CqvFrameRectF(81, 21, 91, 34));
    EXPECT_EQ(areas[2], CqvFrameRectF(10, 79, 21, 92));

    // no type-1 table
    CqvFilmHolder ps3650(2953120, false, 0, 0);
    EXPECT_FALSE(ps3650.coordinates()->hasFramesOfType1());
}
