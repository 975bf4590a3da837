/*
 * Checks how holder coordinates find bright reference marks on a prescan and move the film frames
 * to match. The small models below load frame, mark and anchor tables in millimetres, and
 * SqvMarkSheet paints a grey prescan with marks at chosen places. The search helper runs the
 * placement check on that sheet, after which the tests read the found points, the validity of each
 * part and the corrected frames from the same object. Tables have to be loaded with initFrameInfo
 * before a search, and a transform has to come before the search it is meant to influence.
 */
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderCoordinatesEPV.h"

#include "qvFrameFindingTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr double kDpi = 600.0;
constexpr double kPixelsPerMm = kDpi / 25.4;

// A model of the three-part family with its own small tables: slide frames 30 x 40 mm below three
// marks (frames 0 and 1 belong to the first), strip frames 36 x 120 mm below three marks in a row.
class CqvTestModelEPV : public CqvHolderCoordinatesEPV
{
public:
    CqvTestModelEPV() : CqvHolderCoordinatesEPV(12345) { }
    void initFrameInfo() override
    {
        // Frame tables hold the count, then a left and top for each frame, then one width and
        // height shared by all. Here that gives four frames of 30 x 40, the first spanning 5 to 35
        // across and 20 to 60 down.
        const float slides[] = {4, 5, 20, 40, 20, 70, 20, 130, 20, 30, 40};
        const float slideMarks[] = {3, 10, 10, 70, 10, 130, 10};
        // An anchor is the frame's top-left corner relative to the mark it belongs to. Frame 1
        // starts at (40, 20) and its mark is at (10, 10), which gives (30, 10); frames 2 and 3 sit
        // directly below their own marks, so their x is 0. Change a frame or mark position and the
        // anchor has to change with it.
        const float slideAnchors[] = {4, -5, 10, 30, 10, 0, 10, 0, 10};
        setFrameInfo(slides, CqvSizeT<int>(35, 23), true, false, 0);
        setReferencePointInfo(slideMarks, slideAnchors, 0);
        const float strips[] = {2, 15, 20, 55, 20, 36, 120};
        const float stripMarks[] = {3, 20, 10, 60, 10, 100, 10};
        // Both strip anchors are measured from the first mark at (20, 10): 15 - 20 = -5 and 55 -
        // 20 = 35. The other two marks serve the count and distance checks.
        const float stripAnchors[] = {2, -5, 10, 35, 10};
        setFrameInfo(strips, CqvSizeT<int>(36, 24), false, true, 1);
        setReferencePointInfo(stripMarks, stripAnchors, 1);
    }
};

// The same marks searched as one part of a plain family member, so that the listing order of
// spots that are not in one row can be seen.
class CqvTestOnePartModel : public CqvHolderCoordinatesEP
{
public:
    CqvTestOnePartModel() : CqvHolderCoordinatesEP(12346) { }
    // Needed for the marks to be searched: a plain CqvHolderCoordinatesEP, like the one in
    // WithoutReferencePointsTheSlotsOnlyTakeTheArea, gets no search record.
    bool usesReferencePoints() const override { return true; }
    void initFrameInfo() override
    {
        const float frames[] = {1, 10, 40, 40, 80};
        const float marks[] = {3, 10, 10, 30, 30, 50, 35};
        // This anchor puts the corrected frame 10 mm below the first mark, at 20, not at the 40 of
        // the frame table, so a result can be told apart from an unmoved frame.
        const float anchors[] = {1, 0, 10};
        setFrameInfo(frames, CqvSizeT<int>(36, 24), false, true, 1);
        setReferencePointInfo(marks, anchors, 1);
    }
};

// A transparency prescan of a dark holder with bright 1 mm marks at the given places (mm).
struct SqvMarkSheet
{
    SqvMarkSheet(const std::vector<CqvPointD>& marksMm, int background = 30)
    {
        QImage sheet = NqvFrameFindingTest::greySheet(int(150 * kPixelsPerMm), int(80 * kPixelsPerMm), background);
        QPainter p(&sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double r = 0.5 * kPixelsPerMm;
        for (const CqvPointD& m : marksMm) p.drawEllipse(QPointF(m.x * kPixelsPerMm, m.y * kPixelsPerMm), r, r);
        p.end();
        width = sheet.width();
        height = sheet.height();
        grey.resize(size_t(width) * size_t(height));
        // Rows are copied one at a time because QImage pads scan lines to a multiple of four
        // bytes. The sheet is int(150 * 23.622) = 3543 pixels wide, so each row ends in a padding
        // byte that must not reach the packed buffer.
        for (int y = 0; y < height; ++y)
            std::copy_n(sheet.constScanLine(y), width, grey.begin() + std::ptrdiff_t(y) * width);
    }
    // The returned source points into grey, so the sheet has to outlive every use of it.
    SqvGreyImageSource source() const { return SqvGreyImageSource {grey.data(), width, height}; }

    std::vector<uchar> grey;
    int width = 0;
    int height = 0;
};

// All marks get the same shift, so the distances between them stay as in the tables and the
// distance check still passes. The default of 0.6 and -0.4 mm is about 14 and -9 pixels, well
// above the one-pixel tolerance of the tests.
std::vector<CqvPointD> moved(std::initializer_list<CqvPointD> marks, double dx = 0.6, double dy = -0.4)
{
    std::vector<CqvPointD> out;
    for (const CqvPointD& m : marks) out.push_back(CqvPointD(m.x + dx, m.y + dy));
    return out;
}

// Runs one complete search and returns the messages it produced, empty on success. Earlier results
// are cleared first, so the same object can be searched repeatedly. The tolerance is the permitted
// deviation of mark distances in millimetres; tests that pass 1000 in effect switch that check
// off.
QString search(CqvHolderCoordinates& c, int type, const SqvMarkSheet& sheet, const CqvBitmapBase* prescan = nullptr,
    double tolerance = 1.0)
{
    c.setHolderType(type);
    c.clearReferenceResults();
    QString messages;
    c.checkPlacementType0(prescan, sheet.source(), CqvPointD(kDpi, kDpi), &messages, tolerance);
    return messages;
}

// The found point of a part in pixels of the whole prescan.
QPointF foundInSheet(const CqvExtendedHolderCoordinates& c, int part, int i)
{
    // Found points count from the corner of the part's search area, so its left and top are added
    // back. The area is used unclipped, and its left may be negative.
    const CqvRect area = c.rectToPixels(c.referenceSearchArea(part));
    const QPoint p = c.foundReferencePoints(part).at(i);
    return QPointF(p.x() + area.left, p.y() + area.top);
}

const double kOnePixelMm = 1.0 / kPixelsPerMm;
} // namespace

TEST(ExtendedHolderCoordinates, UnitsRoundHalvesAwayFromZero)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    SqvMarkSheet empty({});
    search(c, 1, empty); // sets the resolution: 600 dpi
    // One millimetre is 23.62 pixels and two are 47.24, which round to 24 and 47. The input has
    // right and bottom smaller than left and top, so the corners must be swapped as well.
    const CqvRect r = c.rectToPixels(CqvFrameRectF(1, 2, 0, 0));
    EXPECT_EQ(r, CqvRect(0, 0, 24, 47)); // corners ordered
    // -23.62 has to become -24; adding 0.5 and truncating would give -23.
    EXPECT_EQ(c.mmToPixels(-1.0), -24);
    // A disc 24 pixels across covers pi * 12 * 12 = 452.4 pixels, and 80 % of that is 361.9.
    EXPECT_EQ(c.minimumPeakValue(), 362); // 80 % of a 24-pixel disc
    EXPECT_EQ(c.frameOrientation(0, 0, 0), 2);
}

TEST(ExtendedHolderCoordinates, MarksMovedOnThePrescanMoveTheFrames)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    const SqvMarkSheet sheet(moved({{20, 10}, {60, 10}, {100, 10}}));
    EXPECT_EQ(search(c, 1, sheet), QString());
    ASSERT_TRUE(c.referencePointsValid(0));
    ASSERT_EQ(c.foundReferencePoints(0).size(), 3);
    const double expectedX[] = {20.6, 60.6, 100.6};
    for (int i = 0; i < 3; ++i) {
        const QPointF p = foundInSheet(c, 0, i);
        EXPECT_NEAR(p.x(), expectedX[i] * kPixelsPerMm, 1.0) << i;
        EXPECT_NEAR(p.y(), 9.6 * kPixelsPerMm, 1.0) << i;
    }
    const CqvFrameRectList corrected = c.correctedFrames();
    ASSERT_EQ(corrected.size(), 2);
    const float lefts[] = {15, 55};
    for (int i = 0; i < 2; ++i) {
        // The first mark is found at 20.6, and the anchors -5 and 35 lead to 15.6 and 55.6, the
        // table positions plus the shift.
        EXPECT_NEAR(corrected[i].left, lefts[i] + 0.6, kOnePixelMm) << i;
        EXPECT_NEAR(corrected[i].top, 20 - 0.4, kOnePixelMm) << i;
        // the strip holder's inset comes off the size
        EXPECT_NEAR(corrected[i].right - corrected[i].left, 36 - 8.0, 1e-4) << i;
        EXPECT_NEAR(corrected[i].bottom - corrected[i].top, 120 - 4.7, 1e-4) << i;
    }
}

TEST(ExtendedHolderCoordinates, DistanceCheckSkipsASpotBetweenMarks)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    // The spot at 40 lies 20 mm after the first mark where 40 mm is expected. It is passed over,
    // and the spot at 60 becomes point 1.
    const SqvMarkSheet sheet(moved({{20, 10}, {40, 10}, {60, 10}, {100, 10}}));
    CqvLogCapture log;
    EXPECT_EQ(search(c, 1, sheet), QString());
    EXPECT_TRUE(c.referencePointsValid(0));
    EXPECT_NEAR(foundInSheet(c, 0, 1).x(), 60.6 * kPixelsPerMm, 1.0);
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QRegularExpression(
        "CqvHolderCoordinatesEP::checkReferencePointsDistances: distance 1 of found reference points exceeds "
        "limit of 1\\.000 mm: 2\\d\\.\\d{3} mm")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Frame finding: checkReferencePointsDistances has maximum measured difference"));
}

TEST(ExtendedHolderCoordinates, MissingOrMisplacedMarksLeaveTheFramesAndSayWhy)
{
    struct Case
    {
        const char* name;
        std::vector<CqvPointD> marks;
        int background;
        QString message;
        int foundPoints;
    };
    // In the bright case the white marks barely differ from the background of 250, so no spot is
    // detected. With wrong spacing, 45 and 100 lie 25 and 80 mm from the first mark instead of 40,
    // so only the first point is kept although the message counts three spots.
    const Case cases[] = {
        {"two of three", moved({{20, 10}, {60, 10}}), 30,
            "Expected number of reference points: 3! Found number of reference points: 2!", 2},
        {"none", {}, 30, "No reference points were found in proposed area!", 0},
        {"bright area", moved({{20, 10}, {60, 10}, {100, 10}}), 250,
            "No reference points were found in proposed area!", 0},
        {"wrong spacing", moved({{20, 10}, {45, 10}, {100, 10}}), 30,
            "3 reference points were found but have not the expected distances!", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CqvTestModelEPV c;
        c.initFrameInfo();
        EXPECT_EQ(search(c, 1, SqvMarkSheet(k.marks, k.background)), k.message);
        EXPECT_FALSE(c.referencePointsValid(0));
        EXPECT_FALSE(c.referencePointsValid(-1));
        c.setHolderType(1);
        EXPECT_EQ(c.correctedFrames(), c.framesOfCurrentType());
        const QList<QPoint> found = c.foundReferencePoints(0);
        ASSERT_EQ(found.size(), 3);
        // The list keeps one slot per expected mark; slots without an accepted point hold (-1,
        // -1).
        for (int i = 0; i < 3; ++i) EXPECT_EQ(found[i] == QPoint(-1, -1), i >= k.foundPoints) << i;
    }
}

TEST(ExtendedHolderCoordinates, ThreePartSlideHolderCorrectsEachPartFromItsOwnMark)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    const SqvMarkSheet sheet(moved({{70, 10}}));
    // Parts 0 and 2 each append their own message, with no separator between them.
    EXPECT_EQ(search(c, 0, sheet),
        "No reference points were found in proposed area!No reference points were found in proposed area!");
    EXPECT_FALSE(c.referencePointsValid(0));
    EXPECT_TRUE(c.referencePointsValid(1));
    EXPECT_FALSE(c.referencePointsValid(2));
    // Part -1 asks whether at least one part is valid, so part 1 alone is enough.
    EXPECT_TRUE(c.referencePointsValid(-1));
    const CqvFrameRectList corrected = c.correctedFrames();
    ASSERT_EQ(corrected.size(), 4);
    EXPECT_EQ(corrected[0], CqvFrameRectF(5, 20, 35, 60)); // parts without marks keep their frames
    EXPECT_EQ(corrected[3], CqvFrameRectF(130, 20, 160, 60));
    EXPECT_NEAR(corrected[2].left, 70.6, kOnePixelMm);
    EXPECT_NEAR(corrected[2].right - corrected[2].left, 30 - 3.0, 1e-4);
}

TEST(ExtendedHolderCoordinates, FramesJustOutsideThePrescanArePushedBack)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    const SqvMarkSheet sheet(moved({{10, 10}, {70, 10}, {130, 10}}));
    search(c, 0, sheet);
    // Position without a prescan, and so without any pushing; it is the reference for both cases
    // below.
    const CqvFrameRectF free = c.correctedFrames().at(0);

    // the prescan's area begins just right of the frame's left edge: 1.2 pixels are pushed, 3 not
    for (double pixels : {1.2, 3.0}) {
        SCOPED_TRACE(pixels);
        // The distances are in pixels of the 600 dpi sheet, not of the coarse bitmap: 1.2 pixels
        // are 0.05 mm and 3 pixels 0.13 mm.
        const double d = pixels / kPixelsPerMm;
        auto prescan = NqvTestBitmaps::makeBitmap<NqvTestPixels::G8>(150, 80, EqvColorMode_Gray);
        prescan->setResolution(qMakePair(25.4, 25.4)); // one pixel per millimetre
        // The origin is given in inches, hence the division by 25.4. It places the area's left
        // edge d to the right of the frame's.
        prescan->setOrigin(qMakePair((free.left + d) / 25.4, 0.0));
        CqvLogCapture log;
        search(c, 0, sheet, prescan.get());
        const CqvFrameRectF f = c.correctedFrames().at(0);
        // A push moves the whole frame; its width must not shrink.
        EXPECT_NEAR(f.right - f.left, free.right - free.left, 1e-4);
        if (pixels < 2) {
            EXPECT_NEAR(f.left, free.left + d, 1e-4);
            EXPECT_TRUE(log.text().contains("Corrected left position of holder coordinate 0 from "));
        } else {
            EXPECT_EQ(f, free);
        }
    }
}

TEST(ExtendedHolderCoordinates, TurnedPrescanListsPointsInTheTurnedOrder)
{
    // Sorted by x the marks run 10, 30, 50; sorted by y the last two change places, so the two
    // listing orders differ. The third mark is not where the table has it, which is why the
    // searches use a tolerance of 1000.
    const SqvMarkSheet sheet({{10, 10}, {30, 30}, {50, 20}});
    CqvTestOnePartModel plain;
    plain.initFrameInfo();
    search(plain, 1, sheet, nullptr, 1000.0);
    QList<QPoint> columnsFirst = plain.foundReferencePoints(0);
    ASSERT_EQ(columnsFirst.size(), 3);
    EXPECT_LT(columnsFirst[0].x(), columnsFirst[1].x());
    EXPECT_LT(columnsFirst[1].x(), columnsFirst[2].x());

    CqvTestOnePartModel turned;
    turned.initFrameInfo();
    turned.setHolderType(1);
    // The identity matrix leaves marks and search area where they are, so only the number of turns
    // can change the order.
    turned.transform(QTransform(), 1, +1);
    EXPECT_EQ(turned.scanOrder(), 2);
    search(turned, 1, sheet, nullptr, 1000.0);
    const QList<QPoint> rowsFirst = turned.foundReferencePoints(0);
    ASSERT_EQ(rowsFirst.size(), 3);
    EXPECT_LT(rowsFirst[0].y(), rowsFirst[1].y());
    EXPECT_LT(rowsFirst[1].y(), rowsFirst[2].y());

    // the order table depends on the order before
    struct Step
    {
        int turns, mirror, expected;
    };
    CqvTestOnePartModel c;
    c.initFrameInfo();
    // All steps act on the same object and each starts from the order the one before left. That is
    // why the first two, with equal arguments, give 1 and then 2; the steps cannot be rearranged.
    for (const Step& s : {Step {0, -1, 1}, Step {0, -1, 2}, Step {2, 1, 3}, Step {3, 1, 0}, Step {2, -1, 0}})
    {
        c.transform(QTransform(), s.turns, s.mirror);
        EXPECT_EQ(c.scanOrder(), s.expected) << s.turns << " " << s.mirror;
    }
}

TEST(ExtendedHolderCoordinates, TransformTurnsAnchorsInsetAndSearchAreas)
{
    CqvTestModelEPV c;
    c.initFrameInfo();
    c.setHolderType(1);
    QTransform t;
    t.translate(200, 0);
    // QTransform applies the later call first, so a point is turned and then shifted: (x, y)
    // becomes (200 - y, x).
    t.rotate(90);
    c.transform(t, 1, +1);
    // anchor (-5, 10) of a 28 x 115.3 frame turned a quarter: the box's new top-left
    EXPECT_NEAR(c.frameAnchors(0).at(0).x, -125.3f, 1e-3);
    // Relative to its mark the frame spans -5 to 23 across and 10 to 125.3 down. After the turn it
    // spans -125.3 to -10 across and -5 to 23 down.
    EXPECT_NEAR(c.frameAnchors(0).at(0).y, -5.0f, 1e-3);
    EXPECT_NEAR(c.frameInset().width, 4.7f, 1e-4);
    EXPECT_NEAR(c.frameInset().height, 8.0f, 1e-4);
    const CqvFrameRectF area = c.referenceSearchArea(0);
    // The marks now lie at x = 190 with y from 20 to 100, and the area reaches 2 mm beyond them:
    // 188, 18 and 102.
    EXPECT_NEAR(area.left, 200 - 12, 1e-3);
    EXPECT_NEAR(area.top, 18, 1e-3);
    EXPECT_NEAR(area.bottom, 102, 1e-3);
}

TEST(ExtendedHolderCoordinates, WithoutReferencePointsTheSlotsOnlyTakeTheArea)
{
    CqvHolderCoordinatesEP c(12347); // this family member searches no marks
    const SqvMarkSheet sheet({});
    QString messages;
    c.checkPlacementType0(nullptr, sheet.source(), CqvPointD(kDpi, kDpi), &messages, 1.0);
    EXPECT_EQ(messages, QString());
    EXPECT_EQ(c.referenceSearchRecord(0), nullptr);
    EXPECT_TRUE(c.correctedFrames().isEmpty());
}

TEST(ExtendedHolderCoordinates, SearchAreaClippedAtThePrescanEdgeKeepsThePointsInPlace)
{
    // The prescan begins 8 mm right of where the holder's tables begin: the search area reaches
    // past its left edge and is clipped, the points still land where the marks are.
    const SqvMarkSheet sheet({{2, 10}, {22, 30}, {42, 35}});
    CqvTestOnePartModel c;
    c.initFrameInfo();
    c.setHolderType(1);
    QTransform t;
    t.translate(-8, 0);
    c.transform(t, 0, +1);
    search(c, 1, sheet, nullptr, 1000.0);
    ASSERT_TRUE(c.referencePointsValid(0));
    const CqvRect area = c.rectToPixels(c.referenceSearchArea(0));
    ASSERT_LT(area.left, 0);
    // The offset is the number of columns cut off at the left; the top is not clipped, so y stays
    // 0.
    EXPECT_EQ(c.referenceOffset(0), QPoint(-area.left, 0));
    EXPECT_NEAR(foundInSheet(c, 0, 0).x(), 2 * kPixelsPerMm, 1.0);
    EXPECT_NEAR(foundInSheet(c, 0, 2).y(), 35 * kPixelsPerMm, 1.0);
    const CqvFrameRectList corrected = c.correctedFrames();
    ASSERT_EQ(corrected.size(), 1);
    EXPECT_NEAR(corrected[0].left, 2, 2 * kOnePixelMm);
    // Mark at 10 plus anchor 10, not the table's top of 40.
    EXPECT_NEAR(corrected[0].top, 20, 2 * kOnePixelMm);
}
