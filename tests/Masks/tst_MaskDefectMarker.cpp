// The defect marker: strokes painted into the marker image, the undo paths that rebuild it,
// the error weights the defect filters take from it, and its XML form in the mask file.
#include "Base/qvXmlElement.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvXmlMaskList.h"
#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
const char* const kMarkerId = "_qvQLR_ErrorMarker_9513574682";

// 10 x 0.5 inches: a marker of 10000 x 500 pixels, 1000 per inch. With 1000 units per inch a
// brush of radius r is 2r + 1 marker pixels wide.
std::unique_ptr<CqvMaskDefectMarker> makeMarker(int intensity = 10, bool rubber = false, int radius = 5)
{
    return std::make_unique<CqvMaskDefectMarker>(QStringLiteral("qvQLR_1"), QString::fromLatin1(kMarkerId),
        QSizeF(10.0, 0.5), 1.0f, 1000.0f, radius, intensity, rubber);
}

// A stroke as the marker tool paints it: points, a repaint, the commit.
void paint(CqvMaskDefectMarker& marker, const std::vector<QPointF>& inches)
{
    QImage screen(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    for (const QPointF& p : inches) marker.addPoint(p, false);
    marker.draw(painter, screen.size(), QTransform(), 3.0, false);
    marker.close();
}

int greyAt(const QImage& image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

// How many pixels of the image differ from the value, and the first that does.
int countNot(const QImage& image, QRgb value, QPoint* first = nullptr)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != value) {
                if (count++ == 0 && first) *first = QPoint(x, y);
            }
    }
    return count;
}

const QRgb kGrey = qRgba(128, 128, 128, 255);
const QRgb kBlack = qRgba(0, 0, 0, 255);
} // namespace

TEST(MaskDefectMarker, ImagesAndTransformFollowTheScannableArea)
{
    struct Case { QSizeF area; QSize size; };
    const Case cases[] = {
        {QSizeF(10.0, 0.5), QSize(10000, 500)},
        {QSizeF(0.3, 6.0), QSize(500, 10000)},
        // 10000 / 3 * 0.25 = 833.33 rounds down, 10000 / 20 * 0.003 = 1.5 rounds up
        {QSizeF(3.0, 0.25), QSize(10000, 833)},
        {QSizeF(20.0, 0.003), QSize(10000, 2)},
    };
    for (const Case& c : cases) {
        CqvMaskDefectMarker marker(QString(), QString(), c.area, 1.0f, 100.0f, 1, 1, false);
        EXPECT_EQ(marker.markerImage().size(), c.size) << c.area.width();
        EXPECT_EQ(marker.strokeImage().size(), c.size);
        EXPECT_EQ(marker.markerImage().format(), QImage::Format_ARGB32_Premultiplied);
        const double scale = 10000.0 / std::max(c.area.width(), c.area.height());
        EXPECT_DOUBLE_EQ(marker.inchToMarker().m11(), scale);
        EXPECT_DOUBLE_EQ(marker.inchToMarker().m22(), scale);
    }
    auto marker = makeMarker();
    EXPECT_EQ(countNot(marker->markerImage(), kGrey), 0);
    EXPECT_EQ(countNot(marker->strokeImage(), kBlack), 0);
    EXPECT_EQ(marker->maskType(), EqvMaskType_DefectMarker);
    EXPECT_FALSE(marker->isClosed());
    // The default marker has no images until it is read.
    CqvMaskDefectMarker empty;
    EXPECT_TRUE(empty.markerImage().isNull());
    EXPECT_EQ(empty.scannableArea(), QSizeF(-1, -1));
}

TEST(MaskDefectMarker, StrokesAddTakeAwayAndErase)
{
    // A single click leaves a round dot of the brush width (11 pixels) at its point.
    {
        auto marker = makeMarker();
        paint(*marker, {QPointF(1.0, 0.25)});
        const QImage& image = marker->markerImage();
        EXPECT_EQ(greyAt(image, 1000, 250), 228);
        EXPECT_EQ(greyAt(image, 1004, 250), 228);
        EXPECT_EQ(greyAt(image, 1000, 246), 228);
        EXPECT_EQ(greyAt(image, 1004, 254), 128) << "the dot is round, not square";
        EXPECT_EQ(greyAt(image, 1007, 250), 128);
        const QRect bounds = marker->boundingRectPixels();
        EXPECT_NEAR(bounds.center().x(), 1000, 1);
        EXPECT_NEAR(bounds.center().y(), 250, 1);
        EXPECT_GE(bounds.width(), 10);
        EXPECT_LE(bounds.width(), 12);
        EXPECT_NEAR(marker->boundingRectInches().left(), bounds.left() / 1000.0, 1e-6);
        EXPECT_NEAR(marker->boundingRectInches().bottom(), bounds.bottom() / 1000.0, 1e-6);
        EXPECT_TRUE(marker->isClosed());
        ASSERT_EQ(marker->undoPaths().size(), 1u);
        EXPECT_EQ(marker->undoPaths()[0].boundingRect, bounds);
        // The stroke image is black again after the commit.
        EXPECT_EQ(countNot(marker->strokeImage(), kBlack), 0);
    }
    // The grey of one stroke is |intensity| x 10, added or taken away, clipped at 0 and 255;
    // rubber blackens whatever the sign; intensity 0 marks nothing.
    struct Case { int intensity; bool rubber; int first, second; };
    const Case cases[] = {
        {10, false, 228, 255},
        {-10, false, 28, 0},
        {3, false, 158, 188},
        {-5, true, 0, 0},
        {7, true, 0, 0},
        {0, false, 128, 128},
        {0, true, 128, 128},
    };
    for (const Case& c : cases) {
        auto marker = makeMarker(c.intensity, c.rubber);
        paint(*marker, {QPointF(2.0, 0.1), QPointF(2.5, 0.3)});
        EXPECT_EQ(greyAt(marker->markerImage(), 2250, 200), c.first) << c.intensity << c.rubber;
        paint(*marker, {QPointF(2.0, 0.1), QPointF(2.5, 0.3)});
        EXPECT_EQ(greyAt(marker->markerImage(), 2250, 200), c.second) << c.intensity << c.rubber;
        EXPECT_EQ(greyAt(marker->markerImage(), 2250, 400), 128);
        EXPECT_EQ(marker->undoPaths().size(), 2u);
    }
    // A commit that marks nothing keeps the earlier rectangles, logs, and still adds its path.
    auto marker = makeMarker();
    paint(*marker, {QPointF(5.0, 0.25)});
    const QRect before = marker->boundingRectPixels();
    const QRectF beforeInches = marker->boundingRectInches();
    CqvLogCapture log;
    paint(*marker, {QPointF(50.0, 20.0)});
    EXPECT_EQ(marker->boundingRectPixels(), before);
    EXPECT_EQ(marker->boundingRectInches(), beforeInches);
    ASSERT_EQ(marker->undoPaths().size(), 2u);
    EXPECT_EQ(marker->undoPaths()[1].boundingRect, before);
    EXPECT_EQ(log.lines(),
        QStringList {QStringLiteral("qvDebug: CqvMaskDefectMarker::addPathToMarkerImage() bounding-rects could not be "
                                    "updated: no pixel has been marked.")});
}

// The preview repaints between strokes, and the tool closes the marker only when it is not
// closed: a repaint after the commit must leave it committed, or the next close stores a stroke
// of its own (empty, with the last stroke's rectangle, and an undo step at the tool's release).
// The next point opens it again, and such repaints mark nothing.
TEST(MaskDefectMarker, ARepaintBetweenStrokesKeepsTheCommit)
{
    auto marker = makeMarker();
    QImage screen(64, 64, QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] {
        QPainter painter(&screen);
        marker->draw(painter, screen.size(), QTransform(), 3.0, false);
    };
    const auto releaseOfTheTool = [&] {
        if (!marker->isClosed()) marker->close();
    };
    EXPECT_FALSE(marker->isClosed()) << "a new marker has committed nothing";
    paint(*marker, {QPointF(1.0, 0.1), QPointF(1.5, 0.3)});
    const QImage painted = marker->markerImage().copy();
    const QRect bounds = marker->boundingRectPixels();
    repaint();
    repaint();
    EXPECT_TRUE(marker->isClosed());
    CqvLogCapture log;
    releaseOfTheTool();
    EXPECT_EQ(marker->undoPaths().size(), 1u);
    EXPECT_TRUE(marker->markerImage() == painted);
    EXPECT_EQ(marker->boundingRectPixels(), bounds);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();

    // The next stroke is open while it is drawn and is committed once.
    marker->addPoint(QPointF(4.0, 0.25), false);
    repaint();
    EXPECT_FALSE(marker->isClosed());
    releaseOfTheTool();
    repaint();
    releaseOfTheTool();
    ASSERT_EQ(marker->undoPaths().size(), 2u);
    EXPECT_EQ(marker->undoPaths()[1].path.elementCount(), 1);
    EXPECT_EQ(greyAt(marker->markerImage(), 4000, 250), 228);
    EXPECT_EQ(greyAt(marker->markerImage(), 0, 0), 128) << "the repaints between left no mark";

    // A stroke no repaint took in (the masks hidden, a release before the next paint) is
    // committed from its points at its release, not joined to the next stroke drawn; it had
    // been committed as an empty path, which replayed as a dot in the marker's corner.
    marker->addPoint(QPointF(6.0, 0.25), false);
    EXPECT_FALSE(marker->isClosed());
    releaseOfTheTool();
    EXPECT_TRUE(marker->isClosed());
    ASSERT_EQ(marker->undoPaths().size(), 3u);
    EXPECT_EQ(marker->undoPaths()[2].path.elementCount(), 1);
    EXPECT_EQ(greyAt(marker->markerImage(), 6000, 250), 228);
    marker->addPoint(QPointF(8.0, 0.25), false);
    repaint();
    releaseOfTheTool();
    ASSERT_EQ(marker->undoPaths().size(), 4u);
    EXPECT_EQ(marker->undoPaths()[3].path.elementCount(), 1);
    EXPECT_EQ(greyAt(marker->markerImage(), 7000, 250), 128) << "nothing between the two strokes";
    // Replayed, the strokes mark what they marked and nothing in the corner.
    const QImage marked = marker->markerImage().copy();
    marker->replayUndoPaths(0, true);
    EXPECT_TRUE(marker->markerImage() == marked);
    EXPECT_EQ(greyAt(marker->markerImage(), 0, 0), 128);
    // A release without a point commits nothing.
    auto untouched = makeMarker();
    untouched->close();
    EXPECT_TRUE(untouched->isClosed());
    EXPECT_TRUE(untouched->undoPaths().empty());

    // A copy keeps the commit through its first repaint.
    std::unique_ptr<CqvMaskBase> copy(marker->clone());
    {
        QPainter painter(&screen);
        copy->draw(painter, screen.size(), QTransform(), 3.0, false);
    }
    EXPECT_TRUE(copy->isClosed());
}

TEST(MaskDefectMarker, ReplayingTheUndoPathsRebuildsTheImage)
{
    // Strokes over the last column and row, across each other, erasing and taking away.
    auto marker = makeMarker();
    paint(*marker, {QPointF(9.9, 0.3), QPointF(10.0, 0.5)});
    EXPECT_EQ(greyAt(marker->markerImage(), 9999, 499), 228);
    EXPECT_EQ(marker->boundingRectPixels().right(), 9999);
    EXPECT_EQ(marker->boundingRectPixels().bottom(), 499);
    marker->setIntensity(-4);
    paint(*marker, {QPointF(9.8, 0.4), QPointF(9.99, 0.45), QPointF(9.9, 0.1)});
    marker->setRubber(true);
    marker->setRadius(2.0f);
    paint(*marker, {QPointF(9.95, 0.0), QPointF(9.95, 0.5)});
    const QImage painted = marker->markerImage().copy();

    // An index out of range changes no skip flag and rebuilds the same image.
    for (int index : {-1, 3, 100}) {
        marker->replayUndoPaths(index, false);
        EXPECT_TRUE(marker->markerImage() == painted) << index;
        for (const SqvMarkerUndoPath& path : marker->undoPaths()) EXPECT_FALSE(path.skip);
        EXPECT_EQ(marker->boundingRectPixels(), QRect(0, 0, 10000, 500));
        EXPECT_EQ(marker->boundingRectInches(), QRectF(0, 0, 10, 0.5));
    }
    // Undo of the middle stroke equals painting the other two alone.
    marker->replayUndoPaths(1, false);
    EXPECT_TRUE(marker->undoPaths()[1].skip);
    auto two = makeMarker();
    paint(*two, {QPointF(9.9, 0.3), QPointF(10.0, 0.5)});
    two->setRubber(true);
    two->setRadius(2.0f);
    paint(*two, {QPointF(9.95, 0.0), QPointF(9.95, 0.5)});
    EXPECT_TRUE(marker->markerImage() == two->markerImage());
    // Redo gives the painted image back; undoing all gives a uniformly grey one.
    marker->replayUndoPaths(1, true);
    EXPECT_TRUE(marker->markerImage() == painted);
    for (int i = 0; i < 3; ++i) marker->replayUndoPaths(i, false);
    EXPECT_EQ(countNot(marker->markerImage(), kGrey), 0);
    EXPECT_EQ(countNot(marker->strokeImage(), kBlack), 0);

    // No paths leave the image; paths given rebuild it.
    auto other = makeMarker();
    paint(*other, {QPointF(3.0, 0.2)});
    const QImage kept = other->markerImage().copy();
    other->setUndoPaths({});
    EXPECT_TRUE(other->markerImage() == kept);
    other->setUndoPaths(two->undoPaths());
    EXPECT_TRUE(other->markerImage() == two->markerImage());
}

TEST(MaskDefectMarker, PointsCloneAndSizeChecks)
{
    auto marker = makeMarker();
    EXPECT_THROW(marker->lastPoint(), std::out_of_range);
    marker->addPoint(QPointF(1.0, 0.1), true);
    marker->addPoint(QPointF(1.5, 0.2), false);
    EXPECT_EQ(marker->lastPoint(), QPointF(1.5, 0.2));
    EXPECT_TRUE(marker->contains(QPointF(1.0, 0.1)));
    EXPECT_FALSE(marker->contains(QPointF(1.0, 0.1001)));
    marker->toggleInverted();
    EXPECT_FALSE(marker->contains(QPointF(2.0, 0.1))) << "the inverted flag is not applied";
    marker->toggleInverted();
    // Half a stroke drawn, then cloned: the copy starts without it.
    QImage screen(8, 8, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        marker->draw(painter, screen.size(), QTransform(), 3.0, false);
    }
    EXPECT_NE(countNot(marker->strokeImage(), kBlack), 0);
    EXPECT_FALSE(marker->boundingRect().isEmpty());
    std::unique_ptr<CqvMaskBase> base(marker->clone());
    auto* copy = qobject_cast<CqvMaskDefectMarker*>(base.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_THROW(copy->lastPoint(), std::out_of_range);
    EXPECT_TRUE(copy->boundingRect().isEmpty());
    EXPECT_EQ(countNot(copy->strokeImage(), kBlack), 0);
    EXPECT_EQ(copy->maskId(), QString::fromLatin1(kMarkerId));
    copy->addPoint(QPointF(6.0, 0.25), false);
    {
        QPainter painter(&screen);
        copy->draw(painter, screen.size(), QTransform(), 3.0, false);
    }
    copy->close();
    ASSERT_EQ(copy->undoPaths().size(), 1u);
    const QPainterPath path = copy->undoPaths()[0].path;
    ASSERT_EQ(path.elementCount(), 1);
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    EXPECT_EQ(greyAt(copy->markerImage(), 1000, 100), 128) << "the original's half stroke is not applied";
    EXPECT_EQ(greyAt(copy->markerImage(), 6000, 250), 228);
    EXPECT_EQ(greyAt(marker->markerImage(), 6000, 250), 128) << "the original is not touched";

    // Images of another size: logged, nothing drawn, the common part applied.
    QImage small(100, 50, QImage::Format_ARGB32_Premultiplied);
    small.fill(kBlack);
    CqvLogCapture log;
    EXPECT_FALSE(marker->drawMarkerPath(small, path, 5, 10, 1000, QTransform()));
    small.setPixel(20, 10, qRgba(50, 50, 50, 255));
    marker->addPathToMarkerImage(small, true, false, QRect(0, 0, 10000, 500), false);
    EXPECT_EQ(greyAt(marker->markerImage(), 20, 10), 178);
    EXPECT_EQ(log.lines(),
        QStringList({QStringLiteral("qvDebug: CqvMaskDefectMarker::drawMarkerPath() Incompatible sizes."),
            QStringLiteral("qvDebug: CqvMaskDefectMarker::addPathToImage() sizes are not equal.")}));
}

TEST(MaskDefectMarker, ErrorWeightsOfABitmapOverTheArea)
{
    using G8 = CqvPixelT<unsigned char, 1, 255>;
    using GF = CqvPixelT<float, 1, 1>;
    auto marker = makeMarker();
    // A bitmap of 2 x 0.5 inches at 50 dpi from (1, 0): 100 x 25 pixels.
    auto grey = makeBitmap<G8>(100, 25, EqvColorMode_Gray);
    grey->setResolution(qMakePair(50.0, 50.0));
    grey->setOrigin(qMakePair(1.0, 0.0));
    auto weightsF = makeBitmap<GF>(100, 25, EqvColorMode_Gray);
    weightsF->setResolution(qMakePair(50.0, 50.0));
    weightsF->setOrigin(qMakePair(1.0, 0.0));
    // Untouched: neutral everywhere.
    ASSERT_TRUE(marker->fillErrorWeights(*grey, QRect(0, 0, 100, 25), 0));
    ASSERT_TRUE(marker->fillErrorWeights(*weightsF));
    for (int y = 0; y < 25; y += 3)
        for (int x = 0; x < 100; x += 7) {
            ASSERT_EQ(pixel(*grey, x, y)[0], 128) << x << ", " << y;
            ASSERT_FLOAT_EQ(pixel(*weightsF, x, y)[0], 128.0f / 255.0f);
        }
    // A stroke over (2, 0.1)..(2.4, 0.1) raises the weights there, as 8-bit and as float.
    marker->setRadius(40.0f);
    paint(*marker, {QPointF(2.0, 0.25), QPointF(2.4, 0.25)});
    ASSERT_TRUE(marker->fillErrorWeights(*grey, QRect(0, 0, 100, 25), 0));
    ASSERT_TRUE(marker->fillErrorWeights(*weightsF));
    EXPECT_EQ(pixel(*grey, 60, 12)[0], 228);
    EXPECT_NEAR(pixel(*weightsF, 60, 12)[0], 228.0f / 255.0f, 1e-6);
    EXPECT_EQ(pixel(*grey, 10, 12)[0], 128);
    // Outside the area the outside value, clamped.
    ASSERT_TRUE(marker->fillErrorWeights(*grey, QRect(50, 0, 50, 25), 300));
    EXPECT_EQ(pixel(*grey, 10, 12)[0], 255);
    EXPECT_EQ(pixel(*grey, 60, 12)[0], 228);
    ASSERT_TRUE(marker->fillErrorWeights(*grey, QRect(50, 0, 50, 25), -3));
    EXPECT_EQ(pixel(*grey, 49, 12)[0], 0);
    // A bitmap reaching past the area's right edge gets 0 there.
    grey->setOrigin(qMakePair(9.0, 0.0));
    ASSERT_TRUE(marker->fillErrorWeights(*grey, QRect(0, 0, 100, 25), 0));
    EXPECT_EQ(pixel(*grey, 20, 12)[0], 128);
    EXPECT_EQ(pixel(*grey, 90, 12)[0], 0);
    // A bitmap without physical size or a marker without images: false.
    grey->setResolutionUnchecked(qMakePair(0.0, 0.0));
    EXPECT_FALSE(marker->fillErrorWeights(*grey, QRect(0, 0, 100, 25), 0));
    EXPECT_FALSE(CqvMaskDefectMarker().fillErrorWeights(*weightsF));
}

TEST(MaskDefectMarker, XmlKeepsTheUndoPathsAndTheArea)
{
    auto marker = makeMarker();
    paint(*marker, {QPointF(1.0, 0.1), QPointF(1.2, 0.3)});
    marker->setIntensity(-6);
    marker->setRubber(true);
    marker->setUnitDivisor(500.5f);
    paint(*marker, {QPointF(1.1, 0.2)});
    marker->setRubber(false);
    marker->setIntensity(9);
    paint(*marker, {QPointF(4.0, 0.4), QPointF(4.5, 0.2)});
    marker->replayUndoPaths(2, false);
    // A stroke never committed is not stored.
    marker->addPoint(QPointF(7.0, 0.1), false);

    CqvXmlElement element;
    element.setName(CqvQString("MaskDefectMarker"));
    marker->writeXml(element);
    SqvMaskReadLimits limits;
    std::unique_ptr<CqvMaskBase> read(CqvMaskDefectMarker::readXml(element, limits));
    auto* back = qobject_cast<CqvMaskDefectMarker*>(read.get());
    ASSERT_NE(back, nullptr) << limits.error.toStdString();
    EXPECT_EQ(back->scannableArea(), QSizeF(10.0, 0.5));
    const auto paths = marker->undoPaths(), readPaths = back->undoPaths();
    ASSERT_EQ(readPaths.size(), 3u);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(readPaths[i].path == paths[i].path) << i;
        EXPECT_EQ(readPaths[i].radius, paths[i].radius);
        EXPECT_EQ(readPaths[i].intensity, paths[i].intensity);
        EXPECT_EQ(readPaths[i].unitDivisor, paths[i].unitDivisor);
        EXPECT_TRUE(readPaths[i].transform == paths[i].transform);
        EXPECT_EQ(readPaths[i].boundingRect, paths[i].boundingRect);
        EXPECT_EQ(readPaths[i].rubber, paths[i].rubber);
        EXPECT_EQ(readPaths[i].skip, paths[i].skip);
    }
    EXPECT_EQ(readPaths[1].unitDivisor, 500);
    EXPECT_EQ(limits.pointsLeft, SqvMaskReadLimits::kMaximumPoints - 3 - 5);
    // The undone stroke stays left out of the rebuilt image.
    EXPECT_TRUE(back->markerImage() == marker->markerImage());
    EXPECT_EQ(greyAt(back->markerImage(), 4250, 300), 128);
    EXPECT_EQ(greyAt(back->markerImage(), 1100, 200), 0);
}

TEST(MaskDefectMarker, ReadingRefusesBrokenMarkers)
{
    // A minimal marker element: the area and one undo path with one point.
    const auto element = [](const char* width, const char* height, const char* x) {
        auto e = std::make_unique<CqvXmlElement>();
        e->setName(CqvQString("MaskDefectMarker"));
        CqvXmlElement* path = e->addChild(CqvQString("UndoPath"));
        CqvXmlElement* point = path->addChild(CqvQString("UndoPathPainterPath"))
                                   ->addChild(CqvQString("UndoPathPainterPathPoint"));
        point->addChildWithText(CqvQString("UndoPathPainterPathPointType"), CqvQString("0"));
        point->addChildWithText(CqvQString("UndoPathPainterPathPointX"), CqvQString(x));
        path->addChildWithText(CqvQString("UndoPathRadius"), CqvQString("3"));
        CqvXmlElement* area = e->addChild(CqvQString("ScanableAreaInches"));
        if (width) area->addChildWithText(CqvQString("ScanableAreaInchesWidth"), CqvQString(width));
        if (height) area->addChildWithText(CqvQString("ScanableAreaInchesHeight"), CqvQString(height));
        return e;
    };
    struct Case { const char* what; const char* width; const char* height; const char* x; bool read; };
    const Case cases[] = {
        {"plain", "10", "0.5", "1.5", true},
        {"no height", "10", nullptr, "1.5", false},
        {"zero width", "0", "0.5", "1.5", false},
        {"negative", "-10", "0.5", "1.5", false},
        {"shorter side under half a pixel", "10", "0.0004", "1.5", false},
        {"shorter side of one pixel", "10", "0.0006", "1.5", true},
        {"infinite area", "inf", "0.5", "1.5", false},
        {"point not finite", "10", "0.5", "nan", false},
        {"point far out", "10", "0.5", "1e300", true},
    };
    for (const Case& c : cases) {
        SqvMaskReadLimits limits;
        std::unique_ptr<CqvMaskBase> mask(CqvMaskDefectMarker::readXml(*element(c.width, c.height, c.x), limits));
        EXPECT_EQ(mask != nullptr, c.read) << c.what;
        EXPECT_EQ(limits.error.isEmpty(), c.read) << c.what;
    }
    // A radius beyond an integer, and more points than are left.
    auto big = element("10", "0.5", "1");
    big->getChildren()[0]->childByName(CqvQString("UndoPathRadius"))->setText(CqvQString("3e9"));
    SqvMaskReadLimits limits;
    EXPECT_EQ(CqvMaskDefectMarker::readXml(*big, limits), nullptr);
    limits = SqvMaskReadLimits();
    limits.pointsLeft = 1;
    EXPECT_EQ(CqvMaskDefectMarker::readXml(*element("10", "0.5", "1"), limits), nullptr);
    EXPECT_TRUE(limits.error.startsWith(QStringLiteral("more than")));
}

// Markers come only from the mask file, only under their own two IDs; a marker holding an
// undone stroke, with masks of every other kind plain and inverted, saves, loads and saves
// again to the same bytes, and the file is XML.
TEST(MaskDefectMarker, MaskFileRoundTrip)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.clear();
    auto marker = makeMarker();
    paint(*marker, {QPointF(1.0, 0.1), QPointF(1.2, 0.3)});
    paint(*marker, {QPointF(3.0, 0.2)});
    marker->replayUndoPaths(0, false);
    const QImage image = marker->markerImage().copy();
    masks.insertMask(QString::fromLatin1(kMarkerId), marker.release());
    auto rubber = makeMarker(10, true);
    masks.insertMask(QStringLiteral("_qvIQLR_ErrorRubber_9513574682"), rubber.release());
    masks.insertMask(QStringLiteral("painted elsewhere"), makeMarker().release());
    // Every other kind beside them, plain and inverted.
    for (bool inverted : {false, true}) {
        auto* polygon = new CqvMaskPolygon;
        for (const QPointF& p : {QPointF(0.5, 0.25), QPointF(3, 0.125), QPointF(1, 2)}) polygon->addPoint(p, false);
        auto* path = new CqvMaskPath;
        for (const QPointF& p : {QPointF(1, 1), QPointF(2, 1), QPointF(2, 3)}) path->addPoint(p, false);
        path->setCurrentControl(QPointF(2.5, 2.5));
        path->close();
        if (inverted) {
            polygon->toggleInverted();
            path->toggleInverted();
        }
        masks.insertMask(QStringLiteral("polygon %1").arg(inverted), polygon);
        masks.insertMask(QStringLiteral("path %1").arg(inverted), path);
    }

    QTemporaryDir folder;
    CqvSingleton<CqvFilterOptions>::instance().setCurrentSourceImage(folder.filePath(QStringLiteral("scan.tif")));
    const QString file = CqvMaskList::currentMaskFilePath();
    ASSERT_TRUE(masks.saveMasks(true));
    const QByteArray first = NqvTestEnv::readFile(file);
    if (NqvTestEnv::hasTool(QStringLiteral("xmllint")))
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
    CqvLogCapture log;
    masks.loadMasks(QString());
    EXPECT_EQ(masks.maskIDs(),
        QStringList({QStringLiteral("_qvIQLR_ErrorRubber_9513574682"), QString::fromLatin1(kMarkerId),
            QStringLiteral("path 0"), QStringLiteral("path 1"), QStringLiteral("polygon 0"),
            QStringLiteral("polygon 1")}));
    EXPECT_TRUE(masks.getMask(QStringLiteral("path 1"))->isInverted());
    EXPECT_EQ(log.lines().filter(QStringLiteral("painted elsewhere")).size(), 1);
    const auto loaded = qobject_cast<CqvMaskDefectMarker*>(masks.getMask(QString::fromLatin1(kMarkerId)).get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->undoPaths()[0].skip);
    EXPECT_TRUE(loaded->markerImage() == image);
    masks.insertMask(QStringLiteral("painted elsewhere"), makeMarker().release());
    ASSERT_TRUE(masks.saveMasks(true));
    const QByteArray second = NqvTestEnv::readFile(file);
    masks.removeMask(QStringLiteral("painted elsewhere"));
    EXPECT_EQ(first.mid(first.indexOf("<Masks>")), second.mid(second.indexOf("<Masks>")));

    // The same document as an image's XMP gives no marker.
    CqvXmlMaskList document;
    ASSERT_TRUE(document.parse(CqvQString(QString::fromUtf8(first))));
    CqvXmlMaskList::Map fromXmp;
    document.readMasks(fromXmp);
    EXPECT_EQ(fromXmp.size(), 4u);
    EXPECT_EQ(fromXmp.count(QString::fromLatin1(kMarkerId)), 0u);
    masks.clear();
}
