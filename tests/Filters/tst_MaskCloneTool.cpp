/*
 * Clone strokes are followed from the first brush point to the stored mask: points are queued on a
 * working mask, painted through the clone filter into a bitmap, and turned into an undo path when
 * the stroke is finished. Finishing also puts a copy of the mask into the shared mask list and
 * hands the strokes to the filter with the position up to which they are painted. The tests check
 * that this position stays right, so that no point is painted twice, also when another thread runs
 * the filter. Further tests cover copying, the XML form with its limits for outside data, and the
 * cursor pixmaps.
 */
#include "Filters/qvMaskCloneTool.h"

#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"
#include "Filters/qvFilterCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvXmlMaskList.h"
#include "Render/qvCursors.h"

#include "qvTestLog.h"
#include "tst_FilterCloneToolFixtures.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <QtCore/QThread>

#include <atomic>
#include <mutex>
#include <cmath>
#include <limits>
#include <thread>

using namespace NqvCloneToolFixtures;
using NqvTestBitmaps::allSamplesOf;
using NqvTestPixels::RGB16;

namespace {
// The frame is in inches: 2.0 x 1.2 at 100 pixels per inch fits the 200 x 120 bitmaps used below,
// so the point (1.0, 0.6) falls on pixel (100, 60).
const CqvRectD kFrame(0.0, 0.0, 2.0, 1.2);

// A listed filter and a working mask on it, as the preview's clone stroke sets them up.
struct SqvStrokeSetup
{
    // The mask goes into the list first because its id is used in the filter's settings and for
    // the working copy. The members are destroyed in reverse order, so the working mask goes
    // before the filter it points to.
    SqvStrokeSetup() : listed(QStringLiteral("Stroke"), {}), filter(QStringLiteral("qvCloneTool"), nullptr)
    {
        filter.setParameter(cloneSettings(listed.id, kFrame));
        working = std::make_unique<CqvMaskCloneTool>(*listed.mask());
        // A copy does not take over the mask id, so it is set again here; finishStroke() uses it
        // to find the listed mask to replace.
        working->setMaskId(listed.id);
        working->setFilter(&filter);
        // A radius of 6 pixels at a resolution of 100 is 0.06 inch. The last argument is the
        // source point in inches.
        working->setBrush(6.0f, 0.7f, 1.0f, 100.0f, QPointF(0.3, 0.3));
    }
    SqvListedCloneMask listed;
    CqvFilterCloneTool filter;
    std::unique_ptr<CqvMaskCloneTool> working;
};

// The mask list's document with the one clone mask, read back into a new map.
CqvXmlMaskList::Map roundTrip(const std::shared_ptr<CqvMaskBase>& mask, QString* text = nullptr)
{
    CqvXmlMaskList::Map masks {{QStringLiteral("Clone"), mask}};
    CqvXmlMaskList out;
    out.writeMasks(masks, false);
    const QString written = out.toString().toQString();
    if (text) *text = written;
    CqvXmlMaskList in;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is recorded
    // and the caller's size check stops the test.
    EXPECT_TRUE(in.parse(CqvQString(written)));
    CqvXmlMaskList::Map read;
    in.readMasks(read);
    return read;
}
} // namespace

TEST(MaskCloneTool, StrokesAreRecordedFinishedAndPaintedOnce)
{
    SqvStrokeSetup s;
    CqvMaskCloneTool& mask = *s.working;
    EXPECT_EQ(mask.maskType(), EqvMaskType_CloneBrush);
    EXPECT_EQ(mask.getMaskAvailability(), 3);
    EXPECT_FALSE(mask.contains(QPointF(1, 1)));
    EXPECT_TRUE(mask.isEmpty());

    // A stroke of one point gives one undo path with one point.
    mask.addPoint(QPointF(1.0, 0.6), false);
    EXPECT_TRUE(mask.hasPendingPoints());
    auto image = makePatternBitmap<RGB16>(200, 120, 100.0);
    const auto before = copyOf(*image);
    // Negative start values make sure that the rectangle checked below was written by the call.
    int left = -5, right = -5, top = -5, bottom = -5;
    mask.drawActPoint(image.get(), left, right, top, bottom);
    EXPECT_FALSE(mask.hasPendingPoints());
    EXPECT_LE(left, 100);
    EXPECT_GE(right, 100);
    EXPECT_NE(allSamplesOf(*image), allSamplesOf(*before));
    EXPECT_EQ(mask.getCurrentSourcePosition(), QPointF(0.3, 0.3));
    EXPECT_TRUE(s.filter.isApplied());

    // Called again without new points it paints nothing and answers (width, 0, height, 0).
    const std::vector<unsigned short> once = allSamplesOf(*image);
    mask.drawActPoint(image.get(), left, right, top, bottom);
    // Left 200 with right 0 is an inverted rectangle. It is the empty start for a minimum and
    // maximum search, so merging it with a real rectangle leaves that one unchanged.
    EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({200, 0, 120, 0}));
    EXPECT_EQ(allSamplesOf(*image), once);
    // The rectangle starts non-empty so that the check proves it was overwritten.
    CqvRect changed(1, 1, 2, 2);
    mask.drawActPoint(image.get(), changed);
    EXPECT_TRUE(changed.isEmpty());

    // Two equal consecutive points paint once.
    mask.addPoint(QPointF(1.0, 0.6), false);
    mask.drawActPoint(image.get(), changed);
    EXPECT_EQ(allSamplesOf(*image), once);
    EXPECT_TRUE(changed.isEmpty());

    QSignalSpy content(&CqvMaskList::instance(), &CqvMaskList::signalMaskContentChanged);
    mask.finishStroke();
    EXPECT_TRUE(mask.isStrokeFinished());
    EXPECT_EQ(content.count(), 1);
    ASSERT_EQ(mask.getUndoPaths().size(), 1u);
    EXPECT_EQ(mask.getUndoPaths()[0].points.size(), 2u);
    // Finishing clears the points and the source point but keeps the brush radius and hardness, so
    // the next stroke can start with the same brush.
    EXPECT_EQ(mask.getCurrentStroke().points.size(), 0u);
    EXPECT_EQ(mask.getCurrentStroke().radiusPixels, 6.0f);
    EXPECT_EQ(mask.getCurrentStroke().hardness, 0.7f);
    EXPECT_EQ(mask.getCurrentStroke().sourcePoint, QPointF(0, 0));
    // The list holds a copy of the working mask; the filter has the strokes and resumes after them.
    EXPECT_EQ(s.listed.mask()->getUndoPaths(), mask.getUndoPaths());
    EXPECT_NE(s.listed.mask(), &mask);
    EXPECT_EQ(s.listed.mask()->getMaskId(), s.listed.id);
    EXPECT_EQ(s.filter.getUndoPaths(), mask.getUndoPaths());
    // Path 0 and point 1 name the last point already in the image. A filter run that continues
    // from there does not paint the stroke a second time.
    EXPECT_EQ(s.filter.getLastUndoPathIndex(), 0);
    EXPECT_EQ(s.filter.getLastUndoPointIndex(), 1);
    EXPECT_TRUE(s.filter.isApplied());

    // A stroke without points is stored as an empty undo path.
    mask.resetStrokeFinished();
    EXPECT_FALSE(mask.isStrokeFinished());
    mask.finishStroke();
    ASSERT_EQ(mask.getUndoPaths().size(), 2u);
    EXPECT_TRUE(mask.getUndoPaths()[1].points.empty());
    // Index -1 says that no point of the newest path has been painted, which is the right position
    // for a path without points.
    EXPECT_EQ(s.filter.getLastUndoPointIndex(), -1);

    // removePath hands the filter the shorter list; outside the list nothing happens.
    mask.removePath(5);
    EXPECT_EQ(mask.getUndoPaths().size(), 2u);
    mask.removePath(1);
    EXPECT_EQ(mask.getUndoPaths().size(), 1u);
    EXPECT_EQ(s.filter.getUndoPaths().size(), 1u);
}

TEST(MaskCloneTool, TheResumeStateChangesThroughTheEditPath)
{
    SqvStrokeSetup s;
    int edits = 0;
    // The callback stands between the mask and the filter's resume state. Until edit() runs the
    // filter is not yet marked as applied, so an owner can wait here for a running filter and then
    // let the change through.
    s.working->setFilter(&s.filter, [&](const std::function<void()>& edit) {
        ++edits;
        EXPECT_FALSE(s.filter.isApplied());
        edit();
    });
    s.working->addPoint(QPointF(1.0, 0.6), false);
    auto image = makePatternBitmap<RGB16>(200, 120, 100.0);
    int l, r, t, b;
    s.working->drawActPoint(image.get(), l, r, t, b);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(s.filter.isApplied());
    std::vector<CqvBitmapBase*> none;
    // The post step clears the applied mark that painting has set. The callback expects a filter
    // that is not applied, so finishStroke() would fail that check without this call.
    s.filter.executePostFull({}, none);
    s.working->finishStroke();
    EXPECT_EQ(edits, 2);
}

TEST(MaskCloneTool, WithoutAFilterOrABitmapNothingIsPainted)
{
    CqvMaskCloneTool mask;
    mask.addPoint(QPointF(1, 1), false);
    auto image = makePatternBitmap<RGB16>(20, 20, 100.0);
    int left = 7, right = 7, top = 7, bottom = 7;
    CqvLogCapture log;
    mask.drawActPoint(image.get(), left, right, top, bottom);
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvMaskCloneTool::drawActPoint() error: no current filter")));
    // The early return leaves the caller's rectangle at 7 and the point in the queue, so painting
    // can be tried again once a filter is set.
    EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({7, 7, 7, 7}));
    EXPECT_TRUE(mask.hasPendingPoints());
}

TEST(MaskCloneTool, StrokesAreSwitchedOnlyWhenTheirStateChanges)
{
    CqvMaskCloneTool mask;
    mask.setUndoPaths({stroke({{1, 1}}, {0, 0}, 0.1f, 0.5f, 0.5f), stroke({{2, 2}}, {0, 0}, 0.1f, 0.5f, 0.5f)});
    const CqvCloneUndoPathsSPtr before = mask.getUndoPathsSnapshot();
    QSignalSpy content(&CqvMaskList::instance(), &CqvMaskList::signalMaskContentChanged);
    // Path 1 is active already, and 2 and -1 lie outside the list of two. None of these calls
    // changes anything, so observers are not told and no new processing is started.
    mask.setPathActive(1, true);
    mask.setPathActive(2, false);
    mask.setPathActive(-1, false);
    EXPECT_EQ(content.count(), 0);
    mask.setPathActive(1, false);
    EXPECT_EQ(content.count(), 1);
    EXPECT_TRUE(mask.getUndoPaths()[1].disabled);
    // A list handed out before never changes under its holder.
    EXPECT_FALSE((*before)[1].disabled);
    mask.setPathActive(1, true);
    EXPECT_EQ(content.count(), 2);
    EXPECT_FALSE(mask.getUndoPaths()[1].disabled);
}

TEST(MaskCloneTool, CopiesBrushAndFilterHandOver)
{
    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    filter.setUndoPaths({stroke({{0.5, 0.5}}, {0.1, 0.2}, 0.1f, 0.5f, 0.5f)});
    CqvMaskCloneTool mask;
    mask.setMaskId(QStringLiteral("Named"));
    mask.setFilter(&filter);
    // Setting a filter replaces the mask's strokes with those of the filter, so strokes added
    // before this call would be lost.
    EXPECT_EQ(mask.getUndoPaths(), filter.getUndoPaths());
    // Hardness and opacity are limited to 0..1, so 1.5 becomes 1 and -0.1 becomes 0. The radius is
    // kept in inches too: 20 pixels at 400 per inch make 0.05.
    mask.setBrush(20.0f, 1.5f, -0.1f, 400.0f, QPointF(0.25, 0.5));
    EXPECT_EQ(mask.getCurrentStroke().hardness, 1.0f);
    EXPECT_EQ(mask.getCurrentStroke().opacity, 0.0f);
    EXPECT_EQ(mask.getCurrentStroke().radiusInches, 20.0f / 400.0f);
    EXPECT_EQ(mask.getResolution(), 400.0f);

    EXPECT_EQ(mask.getMaskAvailability(), 3);
    // A copy takes the base part as it stands, the availability the list read included.
    mask.setMaskAvailability(1);
    // clone() returns a new object that the caller owns. The filter is not cloned with it: both
    // masks point to the same one.
    std::unique_ptr<CqvMaskBase> copy(mask.clone());
    auto* typed = dynamic_cast<CqvMaskCloneTool*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->getMaskId().isEmpty());
    EXPECT_EQ(typed->getUndoPaths(), mask.getUndoPaths());
    EXPECT_EQ(typed->getFilter(), &filter);
    EXPECT_EQ(typed->getCurrentStroke(), mask.getCurrentStroke());
    // The constructor gives 3, so the 1 shows that the value was copied and not set anew.
    EXPECT_EQ(typed->getMaskAvailability(), 1);
}

TEST(MaskCloneTool, TheXmlRoundTripKeepsSixDecimalsInSinglePrecision)
{
    auto mask = std::make_shared<CqvMaskCloneTool>();
    mask->setMaskId(QStringLiteral("Clone"));
    // The numbers have more digits than the file keeps. 1.23456789 is written as 1.234568. The
    // single-precision value of 0.0512345 lies slightly below that number, so it is written as
    // 0.051234 and not 0.051235.
    SqvCloneUndoPath a = stroke({{1.23456789, 0.5}, {1.3, 0.7000004}}, {0.1234567, 2.5}, 0.0512345f, 0.75f, 0.9f);
    a.radiusPixels = 12.0f;
    a.disabled = true;
    const SqvCloneUndoPath empty = stroke({}, {0.5, 0.5}, 0.02f, 0.5f, 0.5f);
    mask->setUndoPaths({a, empty});
    QString text;
    const CqvXmlMaskList::Map read = roundTrip(mask, &text);
    const QString compact = text.simplified().remove(QLatin1Char(' '));
    EXPECT_TRUE(compact.contains(QLatin1String("<UndoPathPointsPointX>1.234568</UndoPathPointsPointX>")));
    EXPECT_TRUE(compact.contains(QLatin1String("<UndoPathStampRadiusInches>0.051234</UndoPathStampRadiusInches>")));
    EXPECT_TRUE(compact.contains(QLatin1String("<UndoPathPoints>TRUE<UndoPathPointsPoint>TRUE<UndoPathPointsPointX>")));
    // A stroke without points still writes its marker, so it comes back as an empty path and the
    // indices of later paths stay as they were.
    EXPECT_TRUE(compact.contains(QLatin1String("<UndoPathPoints>TRUE</UndoPathPoints>"))) << "the empty stroke";
    EXPECT_FALSE(compact.contains(QLatin1String("radiusPixels"), Qt::CaseInsensitive));
    ASSERT_EQ(read.size(), 1u);
    const auto* back = dynamic_cast<const CqvMaskCloneTool*>(read.begin()->second.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getMaskId(), QStringLiteral("Clone"));
    const CqvCloneUndoPaths paths = back->getUndoPaths();
    ASSERT_EQ(paths.size(), 2u);
    // Repeats the way of a value through the file: rounded to six decimals, then narrowed to
    // float. Even 0.7 has to take this way, because float(0.7) widened to double is not equal to
    // 0.7.
    const auto six = [](double v) { return double(float(std::round(v * 1e6) / 1e6)); };
    EXPECT_EQ(paths[0].points.size(), 2u);
    EXPECT_EQ(paths[0].points[0].x(), six(1.23456789));
    EXPECT_EQ(paths[0].points[1].y(), six(0.7000004));
    EXPECT_EQ(paths[0].sourcePoint.x(), six(0.1234567));
    EXPECT_EQ(paths[0].radiusInches, float(six(0.0512345f)));
    EXPECT_EQ(paths[0].hardness, 0.75f);
    // The radius in pixels depends on the resolution and is not written, so the 12 is gone and the
    // initial value 1 shows.
    EXPECT_EQ(paths[0].radiusPixels, 1.0f);
    EXPECT_FALSE(paths[0].disabled) << "the disabled flag is not stored";
    EXPECT_TRUE(paths[1].points.empty());
    EXPECT_EQ(paths[1].radiusInches, 0.02f);
    EXPECT_EQ(back->getMaskAvailability(), 3);
}

// "MaskCloneBrush" comes from mask files and the XMP of outside images.
TEST(MaskCloneTool, OutsideStrokesAreClampedOrLeftOut)
{
    const auto element = [](const QString& body) {
        CqvXmlMaskList doc;
        EXPECT_TRUE(doc.parse(CqvQString(QStringLiteral("<Masks><MaskList><Mask><ID>X</ID><MaskCloneBrush>") + body
            + QStringLiteral("</MaskCloneBrush></Mask></MaskList></Masks>"))));
        CqvXmlMaskList::Map read;
        doc.readMasks(read);
        return read;
    };
    // The arguments are text so that a row can hold what a number in the program could not easily
    // give the reader, such as "nan" and "inf".
    const auto path = [](const char* x, const char* radius, const char* hardness, const char* opacity) {
        return QStringLiteral("<UndoPath><UndoPathPoints>TRUE<UndoPathPointsPoint>TRUE<UndoPathPointsPointX>%1"
                              "</UndoPathPointsPointX><UndoPathPointsPointY>0.5</UndoPathPointsPointY>"
                              "</UndoPathPointsPoint></UndoPathPoints><UndoPathStampRadiusInches>%2"
                              "</UndoPathStampRadiusInches><UndoPathStampHardness>%3</UndoPathStampHardness>"
                              "<UndoPathStampOpacity>%4</UndoPathStampOpacity></UndoPath>")
            .arg(QLatin1String(x), QLatin1String(radius), QLatin1String(hardness), QLatin1String(opacity));
    };
    CqvLogCapture log;
    // Five strokes go in. The first is kept with hardness 5 limited to 1 and opacity -2 raised to
    // 0, and the last is kept with its NaN hardness read as 0. The three between have a NaN
    // coordinate, a zero radius and an infinite radius; a limit cannot repair these, so they are
    // left out.
    const auto read = element(path("0.5", "0.1", "5", "-2") + path("nan", "0.1", "0.5", "0.5")
        + path("0.5", "0", "0.5", "0.5") + path("0.5", "inf", "0.5", "0.5") + path("0.7", "0.05", "nan", "0.5"));
    ASSERT_EQ(read.size(), 1u);
    const auto* mask = dynamic_cast<const CqvMaskCloneTool*>(read.begin()->second.get());
    ASSERT_NE(mask, nullptr);
    const CqvCloneUndoPaths paths = mask->getUndoPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].hardness, 1.0f);
    EXPECT_EQ(paths[0].opacity, 0.0f);
    EXPECT_EQ(paths[1].hardness, 0.0f);
    // The three dropped strokes share one line with their count, so a document full of bad strokes
    // does not flood the log.
    EXPECT_EQ(log.text().count(QLatin1String("clone stroke(s) left out")), 1) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QLatin1String("3 clone stroke(s) left out")));

    // More points than a document may hold refuse the mask.
    SqvMaskReadLimits limits;
    // The budget counts points over all strokes of the mask: the first stroke uses up the one
    // allowed, and the second makes the whole mask fail with an error text instead of being cut
    // short.
    limits.pointsLeft = 1;
    CqvXmlMaskList doc;
    ASSERT_TRUE(doc.parse(CqvQString(QStringLiteral("<MaskCloneBrush>") + path("0.5", "0.1", "0.5", "0.5")
        + path("0.6", "0.1", "0.5", "0.5") + QStringLiteral("</MaskCloneBrush>"))));
    EXPECT_EQ(CqvMaskCloneTool::readXml(doc.getRoot(), limits), nullptr);
    EXPECT_FALSE(limits.error.isEmpty());
}

TEST(MaskCloneTool, TheCloneCursorShowsTheImageUnderTheBrushInsideTwoRings)
{
    // The view is larger than the frame, which starts at (10, 10). The brush at (1.0, 0.5) inch
    // therefore lies on screen pixel (110, 60).
    QImage view(300, 200, QImage::Format_RGB32);
    view.fill(qRgb(200, 40, 10));
    const QRect frameOnScreen(10, 10, 200, 100);
    QPixmap pixmap;
    // Radius 20 screen pixels; the frame is 2 x 1 inch at 100 screen pixels per inch.
    createCloneCursorPixmap(pixmap, 20, 0.5f, 1.0f, view, frameOnScreen, 2.0, 1.0, 100.0f, 0.0, 0.0,
        QPointF(1.0, 0.5), QTransform());
    // A radius of 20 gives a square with sides of 40, so the brush centre is at pixel (20, 20).
    ASSERT_EQ(pixmap.size(), QSize(40, 40));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qRed(image.pixel(20, 20)), 200) << "the image shows in the middle";
    EXPECT_GT(qAlpha(image.pixel(20, 20)), 200);
    EXPECT_EQ(image.pixel(1, 20), qRgba(255, 255, 255, 255)) << "the white ring";
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the rings";
    // At the frame's left edge the part outside the frame stays transparent.
    createCloneCursorPixmap(pixmap, 20, 0.5f, 1.0f, view, frameOnScreen, 2.0, 1.0, 100.0f, 0.0, 0.0,
        QPointF(0.0, 0.5), QTransform());
    const QImage edge = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The centre now lies on screen column 10. Pixel 12 is 8 to its left, on column 2, which is
    // inside the view but outside the frame; pixel 28 falls on column 18, inside both.
    EXPECT_EQ(qAlpha(edge.pixel(12, 20)), 0);
    EXPECT_GT(qAlpha(edge.pixel(28, 20)), 0);
    // The panels' brush cursor draws the same stamp, registered by the clone tool at load.
    const QImage ring = createBrushCursor(10, 1.0f, 0.5f, true, false).pixmap().toImage();
    EXPECT_GT(qAlpha(ring.pixel(10, 10)), 0);
    // Turned by the view transform.
    createCloneCursorPixmap(pixmap, 20, 0.5f, 1.0f, view, frameOnScreen, 2.0, 1.0, 100.0f, 0.0, 0.0,
        QPointF(1.0, 0.5), QTransform().scale(2.0, 1.0));
    // The transform is applied to the finished stamp, so scaling x by 2 doubles the width and
    // leaves the height.
    EXPECT_EQ(pixmap.size(), QSize(80, 40));
}

// Live painting on this thread while a control thread runs the same filter: the two share only
// snapshots and the resume state behind the filter's mutexes (a ThreadSanitizer build checks
// the races; here the runs must end with the strokes intact).
TEST(MaskCloneTool, LivePaintingWhileARunGoesOnKeepsBothWhole)
{
    SqvStrokeSetup s;
    // This stroke is put on the listed mask after the working copy was made, and it has to survive
    // the strokes painted later.
    s.listed.mask()->setUndoPaths({stroke({{0.5, 0.5}, {0.8, 0.6}}, {0.3, 0.2}, 0.05f, 0.5f, 0.9f)});
    const auto input = makePatternBitmap<RGB16>(200, 120, 100.0);
    std::atomic<bool> stop {false};
    std::atomic<int> runs {0};
    // The control's editFilter: a change of the resume state waits for the run in progress.
    std::mutex runLock;
    std::atomic<int> editsWaiting {0};
    s.working->setFilter(&s.filter, [&](const std::function<void()>& edit) {
        // The counter goes up before the lock is requested and down once it is held, so the
        // control thread can see an edit that is still waiting.
        ++editsWaiting;
        std::lock_guard<std::mutex> lock(runLock);
        --editsWaiting;
        edit();
    });
    std::thread control([&] {
        // The control thread works on its own copies and the painting thread on another, so no
        // pixels are shared between them.
        auto in = copyOf(*input);
        auto out = copyOf(*input);
        while (!stop.load()) {
            // A waiting edit goes in before the next run: runs back to back would keep
            // retaking the lock and starve the painting thread.
            while (editsWaiting.load() > 0 && !stop.load()) std::this_thread::yield();
            // The lock is held for the whole run, so a change of the resume state falls between
            // two runs and not into one.
            std::lock_guard<std::mutex> lock(runLock);
            if (!runClone(s.filter, *in, *out)) break;
            ++runs;
        }
    });
    auto shown = copyOf(*input);
    int l, r, t, b;
    for (int stroke = 0; stroke < 20; ++stroke) {
        for (int i = 0; i < 10; ++i) {
            // The points run from 0.2 to 1.1 inch across and from 0.3 to 0.68 down, so the strokes
            // stay inside the frame.
            s.working->addPoint(QPointF(0.2 + 0.1 * i, 0.3 + 0.02 * stroke), false);
            s.working->drawActPoint(shown.get(), l, r, t, b);
        }
        s.working->finishStroke();
        // Clears the finished mark before the next stroke adds its points.
        s.working->resetStrokeFinished();
    }
    while (runs.load() < 5) QThread::msleep(1);
    // The flag has to be set before join(), since the control loop ends on it. Joining before the
    // counts are read means nothing changes them any more, and a thread still joinable at its
    // destruction would end the program.
    stop.store(true);
    control.join();
    // Each new stroke joins the listed strokes: the one listed before and the 20 painted.
    EXPECT_EQ(s.working->getUndoPaths().size(), 21u);
    // One stroke from before and 20 painted ones make 21 in the working mask, the listed copy and
    // the filter alike, so no hand-over lost or doubled a stroke.
    EXPECT_EQ(s.listed.mask()->getUndoPaths().size(), 21u);
    EXPECT_EQ(s.filter.getUndoPaths().size(), 21u);
}
