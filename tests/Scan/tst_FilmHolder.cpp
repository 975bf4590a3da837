/*
 * Checks CqvFilmHolder and the frame tables behind it against known scanner ids, millimetre
 * rectangles and drawn prescans. A holder is built from an id, which decides the
 * CqvHolderCoordinates it owns; setHolderType then picks one of the types 0 to 3, and the frame,
 * size and count getters answer for that type. The type therefore has to be set before they are
 * read. Placement is tested by painting holder openings on a grey sheet and reading back the
 * message text. The scanner id tests also go through the shared options singleton and the global
 * image file mode, which outlive a test.
 */
#include "Scan/qvFilmHolder.h"

#include "Base/qvScannerIdentifier.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"
#include "qvFrameFindingTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QRectF>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

using NqvFrameFindingTest::inchRect;

namespace {
CqvFrameRectF mm(float l, float t, float r, float b)
{
    return CqvFrameRectF(l, t, r, b);
}

QList<CqvFrameRectF> framesOf(CqvFilmHolder& holder, int type)
{
    // The type has to be chosen first, because frames() answers for the current type. The holder
    // keeps this type afterwards, and callers rely on that when they query sizes and flags next.
    holder.setHolderType(type);
    return holder.frames();
}
} // namespace

TEST(FilmHolder, FilmScannerModelsAreTheNarrowList)
{
    // The match is on the whole id, not on its upper half: 1703976 is (26 << 16) | 40 and belongs
    // to the list, while (26 << 16) | 30 below does not.
    const int models[] = {1703976, 1703986, 1707936, 1708936, 1711936, 1712936, 2952760, 2953120, 2954120, 2956320,
        2956370, 2956373, 4002816, 4004897, 4004996, 4005096, 4005197, 4005199, 4005296, 4005796, 4005896, 4197194};
    for (int id : models) {
        EXPECT_TRUE(isFilmScannerModel(id)) << id;
        EXPECT_TRUE(isFilmScanner(quint32(id))) << id;
    }
    // film scanners to the options but without holder geometry for frame finding
    for (int id : {(26 << 16) | 30, (45 << 16) | 6000, (64 << 16) | 0, 0, 4459454})
        EXPECT_FALSE(isFilmScannerModel(id)) << id;

    // The options object is shared by the whole process, so the ids are saved here and put back at
    // the end. The checks in between are EXPECT, not ASSERT, so a failure still reaches the lines
    // that restore them.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int saved = options.getVendorAndScannerID();
    options.setVendorAndScannerID(1712936);
    EXPECT_TRUE(CqvFilmHolder::isFilmScannerId());
    options.setVendorAndScannerID((26 << 16) | 30);
    EXPECT_FALSE(CqvFilmHolder::isFilmScannerId());

    // working on imported files: the scanner that made them counts, not the one attached
    const int savedImport = options.getVendorAndScannerID_Import();
    options.setVendorAndScannerID_Import(2956370);
    EXPECT_FALSE(CqvFilmHolder::isFilmScannerId());
    // Nothing but the mode changes here: the same import id that was ignored one check earlier now
    // decides the answer.
    NqvSystem::setImageFileMode(true);
    EXPECT_TRUE(CqvFilmHolder::isFilmScannerId());
    // The reverse case: the attached id is in the list and the import id is not, so the answer
    // must be false while the mode is on.
    options.setVendorAndScannerID(1712936);
    options.setVendorAndScannerID_Import(524988);
    EXPECT_FALSE(CqvFilmHolder::isFilmScannerId());
    NqvSystem::setImageFileMode(false);
    options.setVendorAndScannerID_Import(savedImport);
    options.setVendorAndScannerID(saved);
}

TEST(FilmHolder, CoordinatesAreMadeOncePerScanner)
{
    // Id 0 yields no coordinates object at all, yet the holder counts as created. The getters must
    // cope with the null pointer: the frame count falls back to 1 and the bounds to an empty
    // rectangle.
    CqvFilmHolder none(0, false, 0, 0);
    EXPECT_TRUE(none.isCreated());
    EXPECT_EQ(none.coordinates(), nullptr);
    EXPECT_EQ(none.frameCount(), 1);
    none.setHolderType(0);
    EXPECT_FALSE(none.hasFrames());
    EXPECT_EQ(none.referenceSearchBounds(), CqvFrameRectF());
    EXPECT_EQ(none.clipOffset(), 0);
    EXPECT_FALSE(none.usesClipOffset());
    none.checkPlacement(nullptr, SqvGreyImageSource(), CqvPointD(300, 300), nullptr, 1.0); // nothing to check

    // an id between the table's entries has the base class with empty tables
    CqvFilmHolder plain(4459461, false, 0, 0);
    ASSERT_NE(plain.coordinates(), nullptr);
    for (int type = 0; type < 4; ++type) EXPECT_TRUE(framesOf(plain, type).isEmpty()) << type;
    EXPECT_FALSE(plain.isHolderBased());

    CqvFilmHolder holder(4459454, true, 3, 7);
    CqvHolderCoordinates* first = holder.coordinates();
    // A repeated call must keep the existing object. Replacing it would leave pointers handed out
    // earlier, such as first, dangling.
    holder.createHolderCoordinates();
    EXPECT_EQ(holder.coordinates(), first);
    EXPECT_EQ(holder.deviceHolderKind(), 3);
    EXPECT_EQ(holder.holderOption(), 7);
    // Ownership passes to the caller, so the unique_ptr deletes the object. The holder is left
    // with a null pointer and a frame count of 1, as with id 0.
    std::unique_ptr<CqvHolderCoordinates> taken(holder.takeCoordinates());
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(holder.coordinates(), nullptr);
    EXPECT_EQ(holder.frameCount(), 1);
}

TEST(FilmHolder, BuiltInTablesKeepEachModelsOwnTypes)
{
    CqvFilmHolder holder(4459454, false, 0, 0);
    const QList<CqvFrameRectF> slides = framesOf(holder, 0);
    ASSERT_EQ(slides.size(), 8);
    EXPECT_EQ(slides.at(0), mm(1, 14, 43, 56));
    EXPECT_EQ(slides.at(7), mm(66, 190, 108, 232));
    EXPECT_EQ(holder.getFrameSize(), CqvSizeT<int>(35, 24));
    EXPECT_TRUE(holder.isMountedSlide());
    EXPECT_FALSE(holder.isFilmStrip());
    EXPECT_TRUE(holder.isHolderBased());
    EXPECT_EQ(holder.frameCount(), 8);

    const QList<CqvFrameRectF> strips = framesOf(holder, 1);
    ASSERT_EQ(strips.size(), 2);
    EXPECT_EQ(strips.at(1), mm(67, 6, 102, 242));
    EXPECT_TRUE(holder.isFilmStrip());
    EXPECT_FALSE(holder.isMountedSlide());
    // The strip runs from 6 to 242 mm, which is 236 mm. Integer division gives 6 whole pictures of
    // 36 mm and drops the remaining 20 mm, so two strips count 12.
    EXPECT_EQ(holder.frameCount(), 2 * (236 / 36));

    const QList<CqvFrameRectF> sixCm = framesOf(holder, 2);
    ASSERT_EQ(sixCm.size(), 1);
    EXPECT_EQ(sixCm.at(0), mm(22, 29, 89, 220));
    EXPECT_EQ(holder.getFrameSize(), CqvSizeT<int>(56, 0));
    // The table size has no height here (56 x 0), and the nominal image size is the extent of the
    // frame itself: 89 - 22 = 67 and 220 - 29 = 191.
    EXPECT_EQ(holder.nominalImageSize(), CqvSizeT<int>(67, 191));

    EXPECT_TRUE(framesOf(holder, 3).isEmpty());
    EXPECT_FALSE(holder.isHolderBased());
    const CqvHolderCoordinates& c = *holder.coordinates();
    EXPECT_TRUE(c.hasFramesOfType0() && c.hasFramesOfType1() && c.hasFramesOfType2());
    EXPECT_FALSE(c.hasFramesOfType3());
}

TEST(FilmHolder, TableOrderRowByRowAndColumnByColumn)
{
    CqvFilmHolder rows(536288, false, 0, 0);
    const QList<CqvFrameRectF> slides = framesOf(rows, 0);
    ASSERT_EQ(slides.size(), 30);
    // Index 4 is the fifth frame across. Index 5 returns to the left edge at 8 mm and moves down
    // to 86 mm, so the order is row by row.
    EXPECT_EQ(slides.at(4), mm(237, 21, 281, 63));
    EXPECT_EQ(slides.at(5), mm(8, 86, 52, 128));
    EXPECT_EQ(framesOf(rows, 1).size(), 16);

    CqvFilmHolder columns(4591523, false, 0, 0);
    const QList<CqvFrameRectF> byColumn = framesOf(columns, 0);
    ASSERT_EQ(byColumn.size(), 12);
    // Here index 3 is the fourth frame down, and index 4 starts again at 10 mm from the top in the
    // next column.
    EXPECT_EQ(byColumn.at(3), mm(4, 192.5f, 46, 234.5f));
    EXPECT_EQ(byColumn.at(4), mm(68, 10, 110, 52));
    EXPECT_EQ(columns.getFrameSize(), CqvSizeT<int>(35, 23));
    // the 6 cm type is declared without frames: offered by its nominal size alone
    EXPECT_TRUE(framesOf(columns, 2).isEmpty());
    EXPECT_TRUE(columns.coordinates()->hasFramesOfType2());
}

TEST(FilmHolder, FrameInfoAndCounts)
{
    CqvHolderCoordinates c(1);
    const float strips[] = {2, 0, 0, 40, 0, 31, 231};
    c.setFrameInfo(strips, CqvSizeT<int>(36, 24), false, true, 1);
    c.setHolderType(1);
    // 231 / 36 gives 6 whole pictures a strip, so two strips make 12; the last 15 mm don't count.
    EXPECT_EQ(c.frameCount(), 12); // two 231 mm strips of 36 mm pictures
    c.setFrameInfo(strips, CqvSizeT<int>(0, 24), false, true, 1);
    EXPECT_EQ(c.frameCount(), 2); // no nominal width: strips count one each

    // a null table or n = 0 empties the list but keeps size and flags
    const float none[] = {0, 10, 10};
    c.setFrameInfo(none, CqvSizeT<int>(35, 23), true, false, 0);
    c.setHolderType(0);
    EXPECT_TRUE(c.framesOfCurrentType().isEmpty());
    EXPECT_EQ(c.nominalSize(), CqvSizeT<int>(35, 23));
    EXPECT_TRUE(c.mountedSlides());
    EXPECT_TRUE(c.hasFramesOfType0());
    c.setFrameInfo(nullptr, CqvSizeT<int>(0, 0), false, false, 0);
    EXPECT_FALSE(c.hasFramesOfType0());

    CqvLogCapture log;
    // Valid types end at 3. Type 4 is logged, and selecting it afterwards gives an empty list, a
    // zero size and a count of 0, unlike the count of 1 from a holder without coordinates.
    c.setFrameInfo(strips, CqvSizeT<int>(36, 24), false, true, 4);
    EXPECT_TRUE(log.lines().contains("qvDebug: CqvHolderCoordinates::setFrameInfo: invalid holdertype"));
    c.setHolderType(4);
    EXPECT_TRUE(c.framesOfCurrentType().isEmpty());
    EXPECT_EQ(c.nominalSize(), CqvSizeT<int>());
    EXPECT_EQ(c.frameCount(), 0);

    CqvFilmHolder holder(4459454, false, 0, 0);
    holder.setHolderType(0);
    // Indexes 0 to 7 exist for this type. One step outside at either end gives a default rectangle
    // instead of reading past the list.
    EXPECT_EQ(holder.frame(-1), CqvFrameRectF());
    EXPECT_EQ(holder.frame(8), CqvFrameRectF());
    EXPECT_EQ(holder.frame(0), mm(1, 14, 43, 56));
}

TEST(FilmHolder, GapAreasAreTheMiddleThirdOfTheBar)
{
    const CqvFrameRectF a(0, 0, 30, 60), b(60, 0, 90, 60);
    // The bar lies between x = 30 and 60, so its middle third is 40 to 50. The shared height of 0
    // to 60 is cut the same way to 20 to 40.
    EXPECT_EQ(CqvHolderCoordinates::columnGapArea(a, b), CqvFrameRectF(40, 20, 50, 40));
    const CqvFrameRectF upper(0, 0, 60, 30), lower(0, 60, 60, 90);
    EXPECT_EQ(CqvHolderCoordinates::rowGapArea(upper, lower), CqvFrameRectF(20, 40, 40, 50));
    // overlapping frames give a gap turned inside out, which comes back ordered
    const CqvFrameRectF g = CqvHolderCoordinates::columnGapArea(b, a);
    EXPECT_LE(g.left, g.right);
    EXPECT_LE(g.top, g.bottom);
}

TEST(FilmHolder, TransformMapsTheFramesAndWritesThemBack)
{
    CqvFilmHolder holder(524638, false, 0, 0);
    holder.setHolderType(0);
    QTransform t;
    // Qt applies the last added operation first, so a point is mirrored and then moved: x becomes
    // 100 - x. An edge pair of 5 and 35 ends up as 95 and 65, and the result has to be reordered
    // to keep left below right.
    t.translate(100, 0);
    t.scale(-1, 1);
    holder.transform(t, 0, -1);
    EXPECT_EQ(holder.frame(0), mm(65, 20.5f, 95, 61.5f));
    // Reading through the coordinates object shows that the mapped frames were stored there, and
    // that frames after the first were mapped too.
    EXPECT_EQ(holder.coordinates()->framesOfCurrentType().at(1), mm(65, 78, 95, 119));
    EXPECT_TRUE(CqvFilmHolder(1712936, false, 0, 0).coordinates()->needsPreviewArea());
    EXPECT_FALSE(holder.coordinates()->needsPreviewArea());
}

namespace {
// A transparency prescan of the flatbed holders at 300 dpi: the holders dark, their openings
// white rectangles 0.5 inch square around the expected centres, the bottom holder's openings
// moved down by `bottomShift` inches.
std::unique_ptr<CqvBitmapBase> flatbedPrescan(bool slideHolder, bool holdersPresent, double bottomShift)
{
    const double dpi = 300;
    QImage sheet = NqvFrameFindingTest::greySheet(int(11.5 * dpi), int(16.5 * dpi), holdersPresent ? 20 : 250);
    QPainter p(&sheet);
    // Takes the centre in inches: (0.75, 0.48) fills 0.5 to 1.0 across and 0.23 to 0.73 down.
    auto opening = [&](double x, double y) { p.fillRect(inchRect(x - 0.25, y - 0.25, 0.5, 0.5, dpi), Qt::white); };
    if (holdersPresent) {
        if (slideHolder) {
            opening(0.75, 0.48);
            opening(9.82, 7.95);
            opening(0.74, 8.95 + bottomShift);
            opening(9.82, 13.96 + bottomShift);
        } else {
            opening(10.92, 1.21);
            opening(10.92, 7.33);
            opening(10.92, 9.65 + bottomShift);
            opening(10.92, 15.76 + bottomShift);
        }
    }
    // The painter must finish with the sheet before its pixels are read for the bitmap.
    p.end();
    return NqvFrameFindingTest::bitmapOf(sheet, dpi);
}

QString placementMessages(int holderType, const CqvBitmapBase* prescan, const CqvPointD& dpi)
{
    // A new holder for each call keeps one placement check from affecting the next.
    CqvFilmHolder holder(4459454, false, 0, 0);
    holder.setHolderType(holderType);
    QString messages;
    holder.checkPlacement(prescan, SqvGreyImageSource(), dpi, &messages, 1.0);
    return messages;
}
} // namespace

TEST(FilmHolder, PlacementOfTheFlatbedHolders)
{
    const CqvPointD dpi(300, 300);
    for (bool slides : {true, false}) {
        const int type = slides ? 0 : 1;
        SCOPED_TRACE(slides ? "slide holder" : "film-strip holder");
        // The temporary bitmap lives until the end of the full expression, so the raw pointer
        // stays valid during the check.
        EXPECT_EQ(placementMessages(type, flatbedPrescan(slides, true, 0.0).get(), dpi), QString());
        EXPECT_EQ(placementMessages(type, flatbedPrescan(slides, false, 0.0).get(), dpi), QString());

        // A shift of 0.2 inch is 60 pixels at 300 dpi. The openings reach 0.25 inch from their
        // centres, so they still cover the unshifted centre, and the shift must be reported all
        // the same.
        const QString moved = placementMessages(type, flatbedPrescan(slides, true, 0.2).get(), dpi);
        const QString name = slides ? "35 mm slide holder" : "35 mm filmstrip holder";
        EXPECT_EQ(moved, "Film holder type: " + name + "\n\nThe holder at the bottom isn't properly placed.");
        // no resolution on one axis: nothing is checked
        EXPECT_EQ(placementMessages(type, flatbedPrescan(slides, true, 0.2).get(), CqvPointD(0, 300)), QString());
    }
    // the other types check nothing
    EXPECT_EQ(placementMessages(2, flatbedPrescan(true, true, 0.2).get(), dpi), QString());

    // a prescan that cannot be rendered counts as no holder at all
    CqvLogCapture log;
    EXPECT_EQ(placementMessages(0, nullptr, dpi), QString());
    EXPECT_TRUE(log.lines().contains("qvDebug: qvFrameFindingFunctions: thresholdImage: inputImage == NULL"));
}
