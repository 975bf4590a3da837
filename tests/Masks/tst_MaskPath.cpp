// Bezier path masks: drawing input, picking and editing, boolean operations, the XML form and
// rasterising against the mask's own test and against QPainter's fill.
#include "Base/qvXmlElement.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvXmlMaskList.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestPixels.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <array>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
std::unique_ptr<CqvMaskPath> pathOf(const std::vector<QPointF>& points, bool closed = true)
{
    auto path = std::make_unique<CqvMaskPath>();
    for (const QPointF& p : points) path->addPoint(p, false);
    if (closed) path->close();
    return path;
}

const QTransform identity;
} // namespace

TEST(MaskPath, DrawingInputBuildsTheOutline)
{
    // Adding to a closed path of 5 anchors starts again with 1 anchor, open.
    auto path = pathOf({{0, 0}, {4, 0}, {4, 4}, {2, 6}, {0, 4}});
    EXPECT_TRUE(path->contains(QPointF(2, 2)));
    path->addPoint(QPointF(9, 9), false);
    EXPECT_EQ(path->anchors().size(), 1u);
    EXPECT_FALSE(path->isClosed());
    EXPECT_EQ(path->lastPoint(), QPointF(9, 9));

    // Dragging sets the forward control and mirrors the backward one through the anchor.
    path->setCurrentControl(QPointF(10, 8));
    EXPECT_EQ(path->anchors()[0].forwardControl, QPointF(10, 8));
    EXPECT_EQ(path->anchors()[0].backwardControl, QPointF(8, 10));

    // Two parts: the first is closed even while the path is open.
    auto parts = pathOf({{0, 0}, {2, 0}, {0, 2}}, false);
    for (const QPointF& p : {QPointF(10, 0), QPointF(12, 0), QPointF(10, 2)}) parts->addPoint(p, p.x() == 10 && p.y() == 0);
    EXPECT_TRUE(parts->contains(QPointF(0.5, 0.5)));
    EXPECT_EQ(parts->subpathRects().size(), 2u);
    parts->close();
    EXPECT_TRUE(parts->contains(QPointF(10.5, 0.5)));
    ASSERT_EQ(parts->subpathRects().size(), 2u);
    EXPECT_EQ(parts->subpathRects()[1], QRectF(10, 0, 2, 2));

    // Near the start: within 10 view pixels, measured after the view transform.
    const QTransform twice = QTransform::fromScale(2, 2);
    EXPECT_TRUE(parts->isNearStart(QPointF(5, 0), twice));
    EXPECT_FALSE(parts->isNearStart(QPointF(5.01, 0), twice));
    EXPECT_FALSE(CqvMaskPath().isNearStart(QPointF(0, 0), identity));
    EXPECT_EQ(CqvMaskPath().lastPoint(), QPointF());
}

TEST(MaskPath, PickingPrefersAnchorsAndTheLaterOfEqualOnes)
{
    // Anchors (0, 0), (8, 0) and (100, 100); the controls of the first two lie 50 below them,
    // out of reach, unless a case moves one.
    struct Case { const char* what; QPointF at; QPointF firstForward; int index; int part; };
    const Case cases[] = {
        {"anchor point exactly 10 away", {-10, 0}, {0, 50}, 0, 1},
        {"anchor point beyond 10", {-10.01, 0}, {0, 50}, -1, 0},
        {"later anchor point of equal distance", {4, 0}, {0, 50}, 1, 1},
        {"control exactly 10 away misses", {-10, 20}, {-10, 30}, -1, 0},
        {"control within 10", {-10, 20.01}, {-10, 30}, 0, 2},
        {"anchor point wins over its control at equal distance", {-5, 0}, {-10, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        CqvXmlElement element;
        element.setName(CqvQString("MaskPath"));
        const std::vector<std::array<QPointF, 3>> anchors = {
            {QPointF(0, 0), c.firstForward, QPointF(0, 50)}, {QPointF(8, 0), QPointF(8, 50), QPointF(8, 50)},
            {QPointF(100, 100), QPointF(100, 100), QPointF(100, 100)}};
        for (const auto& anchor : anchors) {
            CqvXmlElement* a = element.addChild(CqvQString("Anchor"));
            const char* names[] = {"Point", "Forward Control", "Backward Control"};
            for (int i = 0; i < 3; ++i) {
                CqvXmlElement* point = a->addChild(CqvQString(names[i]));
                point->addChildWithText(CqvQString("x"), CqvQString(QString::number(anchor[size_t(i)].x())));
                point->addChildWithText(CqvQString("y"), CqvQString(QString::number(anchor[size_t(i)].y())));
            }
        }
        SqvMaskReadLimits limits;
        std::unique_ptr<CqvMaskBase> mask(CqvMaskPath::readXml(element, limits));
        auto* path = qobject_cast<CqvMaskPath*>(mask.get());
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->hitTest(c.at, identity), c.index >= 0) << c.what;
        EXPECT_EQ(path->selectedIndex(), c.index) << c.what;
        EXPECT_EQ(path->selectedPart(), c.part) << c.what;
    }

    // A control on its anchor shows 2 x 3 view pixels along the way into the anchor: anchor 1
    // of this square is reached from (0, 0), so its forward control shows at (106, 0).
    auto square = pathOf({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_TRUE(square->hitTest(QPointF(106, 0), identity));
    EXPECT_EQ(square->selectedIndex(), 1);
    EXPECT_EQ(square->selectedPart(), 2);
}

TEST(MaskPath, EditingMovesAndRemovesTheSelection)
{
    auto four = pathOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    four->selectAt(QPointF(10, 10), identity);
    EXPECT_EQ(four->activeIndex(), 2);
    four->moveSelectedBy(QPointF(5, 5));
    EXPECT_EQ(four->anchors()[2].point, QPointF(15, 15));
    EXPECT_EQ(four->anchors()[2].forwardControl, QPointF(15, 15));
    EXPECT_TRUE(four->contains(QPointF(12, 12)));
    four->moveSelectedTo(QPointF(10, 10));
    EXPECT_FALSE(four->contains(QPointF(12, 12)));
    EXPECT_TRUE(four->removeSelectedPoint());
    EXPECT_EQ(four->anchors().size(), 3u);
    EXPECT_EQ(four->activeIndex(), -1);
    EXPECT_FALSE(four->contains(QPointF(9, 9)));
    four->selectAt(QPointF(0, 0), identity);
    EXPECT_FALSE(four->removeSelectedPoint());
    EXPECT_EQ(four->anchors().size(), 3u);
    // Nothing selected: moving does nothing.
    four->hitTest(QPointF(50, 50), identity);
    four->moveSelectedTo(QPointF(70, 70));
    four->moveSelectedBy(QPointF(1, 1));
    EXPECT_EQ(four->anchors()[0].point, QPointF(0, 0));
}

TEST(MaskPath, BooleanOperationsFollowTheInvertedFlag)
{
    struct Case { const char* what; bool inverted; int operation; std::vector<QPointF> inside; std::vector<QPointF> outside; };
    // P the square (0, 0)-(10, 10), Q the square (5, 0)-(15, 10).
    const Case cases[] = {
        {"unite", false, 0, {{2, 5}, {7, 5}, {12, 5}}, {{17, 5}}},
        {"subtract", false, 1, {{2, 5}}, {{7, 5}, {12, 5}}},
        {"intersect", false, 2, {{7, 5}}, {{2, 5}, {12, 5}}},
        {"unite inverted: P minus Q", true, 0, {{2, 5}}, {{7, 5}, {12, 5}}},
        {"subtract inverted: P and Q", true, 1, {{2, 5}, {7, 5}, {12, 5}}, {}},
        {"intersect inverted: Q minus P", true, 2, {{12, 5}}, {{2, 5}, {7, 5}}},
    };
    for (const Case& c : cases) {
        auto p = pathOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        auto q = pathOf({{5, 0}, {15, 0}, {15, 10}, {5, 10}});
        if (c.inverted) p->toggleInverted();
        if (c.operation == 0) p->unite(*q);
        if (c.operation == 1) p->subtract(*q);
        if (c.operation == 2) p->intersect(*q);
        EXPECT_EQ(p->isInverted(), c.inverted) << c.what;
        for (const QPointF& at : c.inside) EXPECT_EQ(p->painterPath().contains(at), true) << c.what << " " << at.x();
        for (const QPointF& at : c.outside) EXPECT_EQ(p->painterPath().contains(at), false) << c.what << " " << at.x();
        // The anchors follow the result: rebuilt, they hold the same area.
        const QPainterPath rebuilt = CqvMaskPath::buildPainterPath(p->anchors(), true);
        for (const QPointF& at : c.inside) EXPECT_TRUE(rebuilt.contains(at)) << c.what;
        for (const QPointF& at : c.outside) EXPECT_FALSE(rebuilt.contains(at)) << c.what;
    }
    // Another kind: nothing happens.
    auto p = pathOf({{0, 0}, {10, 0}, {10, 10}});
    const QPainterPath before = p->painterPath();
    CqvMaskPolygon polygon;
    for (const QPointF& at : {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}) polygon.addPoint(at, false);
    p->unite(polygon);
    EXPECT_TRUE(p->painterPath() == before);
}

TEST(MaskPath, XmlFormRoundTripsAndFillsMissingPoints)
{
    auto path = pathOf({{0.5, 0.25}, {4, 0}, {4, 4}}, false);
    path->setCurrentControl(QPointF(5, 5));
    path->addPoint(QPointF(10, 10), true);
    path->addPoint(QPointF(12, 10), false);
    path->addPoint(QPointF(12, 12), false);
    path->close();
    path->toggleInverted();
    CqvXmlMaskList document;
    document.writeMasks({{QStringLiteral("P"), std::shared_ptr<CqvMaskBase>(path->clone())}}, false);
    CqvXmlMaskList::Map map;
    document.readMasks(map);
    const auto* read = qobject_cast<const CqvMaskPath*>(map[QStringLiteral("P")].get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->anchors() == path->anchors());
    EXPECT_TRUE(read->isClosed());
    EXPECT_TRUE(read->isInverted());
    // The anchor's element names hold no blanks, so the text is XML that an outside reader
    // takes; the names with blanks of earlier files are read as well (the hit-test table).
    const QString text = document.toString().toQString();
    EXPECT_TRUE(text.contains(QStringLiteral("<ForwardControl>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<StartNewSubpath>")));
    EXPECT_FALSE(text.contains(QStringLiteral("Forward Control")));
    if (NqvTestEnv::hasTool(QStringLiteral("xmllint"))) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Masks.xml"));
        ASSERT_TRUE(NqvTestEnv::writeFile(file, text.toUtf8()));
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
    }

    // An anchor without a forward control gets (0, 0), and the start-new flag defaults to true.
    CqvXmlElement element;
    element.setName(CqvQString("MaskPath"));
    CqvXmlElement* point = element.addChild(CqvQString("Anchor"))->addChild(CqvQString("Point"));
    point->addChildWithText(CqvQString("x"), CqvQString("3"));
    point->addChildWithText(CqvQString("y"), CqvQString("4"));
    SqvMaskReadLimits limits;
    std::unique_ptr<CqvMaskBase> one(CqvMaskPath::readXml(element, limits));
    const auto* onePath = qobject_cast<const CqvMaskPath*>(one.get());
    ASSERT_NE(onePath, nullptr);
    ASSERT_EQ(onePath->anchors().size(), 1u);
    EXPECT_EQ(onePath->anchors()[0].point, QPointF(3, 4));
    EXPECT_EQ(onePath->anchors()[0].forwardControl, QPointF(0, 0));
    EXPECT_TRUE(onePath->anchors()[0].startNewSubpath);
    EXPECT_EQ(limits.pointsLeft, SqvMaskReadLimits::kMaximumPoints - 1);
}

// Random closed curved paths over a 61 x 47 bitmap: the spans give the answer of `contains`
// except at corners within 1/64 pixel of the outline, and QPainter's antialiased fill agrees
// wherever it covers a pixel fully or not at all.
TEST(MaskPath, RasterisingAgreesWithContainsAndWithQPainter)
{
    QRandomGenerator random(30104);
    const auto between = [&](double low, double high) { return low + random.generateDouble() * (high - low); };
    const int width = 61, height = 47;
    for (int round = 0; round < 20; ++round) {
        CqvMaskPath path;
        const int count = random.bounded(3, 12);
        for (int i = 0; i < count; ++i) {
            path.addPoint(QPointF(between(-5.0, width + 5.0), between(-5.0, height + 5.0)), i == 0);
            if (random.bounded(2)) path.setCurrentControl(path.lastPoint() + QPointF(between(-15.0, 15.0), between(-15.0, 15.0)));
        }
        path.close();
        if (round % 3 == 0) path.toggleInverted();

        auto grey = makeBitmap<G8>(width, height, EqvColorMode_Gray);
        grey->fill(1.0f / 255.0f);
        grey->setResolutionUnchecked(qMakePair(1.0, 1.0));
        path.rasterizeInto(grey.get(), QPointF(0, 0), 0);

        QImage judge(width, height, QImage::Format_Grayscale8);
        judge.fill(0);
        {
            QPainter painter(&judge);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.translate(0.5, 0.5);
            painter.fillPath(path.painterPath(), Qt::white);
        }
        QPainterPathStroker stroker;
        stroker.setWidth(2.0 / 64.0);
        const QPainterPath nearOutline = stroker.createStroke(path.painterPath());
        int mismatches = 0, judged = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool kept = pixel(*grey, x, y)[0] == 1;
                const QPointF corner(x, y);
                if (kept != path.contains(corner) && !nearOutline.contains(corner)) ++mismatches;
                const int covered = qGray(judge.pixel(x, y));
                const bool insideOutline = kept != path.isInverted();
                if (covered == 255) {
                    EXPECT_TRUE(insideOutline) << round << " " << x << "," << y;
                    ++judged;
                } else if (covered == 0) {
                    EXPECT_FALSE(insideOutline) << round << " " << x << "," << y;
                    ++judged;
                }
            }
        EXPECT_EQ(mismatches, 0) << round;
        EXPECT_GT(judged, width * height / 2) << round;
    }
}

TEST(MaskPath, AnchorsComeBackFromAPainterPath)
{
    // A closed curved outline built from anchors gives back its anchors, the closing curve's
    // second control landing on the first anchor's backward control.
    std::vector<SqvMaskPathAnchor> anchors = {
        {{0, 0}, {-2, 1}, {2, -1}, true}, {{10, 0}, {8, -2}, {12, 2}, false}, {{5, 8}, {7, 8}, {3, 8}, false}};
    const std::vector<SqvMaskPathAnchor> back = CqvMaskPath::anchorsFromPainterPath(CqvMaskPath::buildPainterPath(anchors, true));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(back[0] == anchors[0]);
    EXPECT_EQ(back[1].point, anchors[1].point);
    EXPECT_EQ(back[1].backwardControl, anchors[1].backwardControl);
    // The forward control of a middle anchor is that of the next segment's first control.
    EXPECT_EQ(back[1].forwardControl, anchors[1].forwardControl);
    EXPECT_EQ(back[2].point, anchors[2].point);

    // Lines: every element an anchor, the closing line one at the part's start.
    QPainterPath lines;
    lines.addPolygon(QPolygonF({QPointF(0, 0), QPointF(4, 0), QPointF(4, 4)}));
    lines.closeSubpath();
    const std::vector<SqvMaskPathAnchor> fromLines = CqvMaskPath::anchorsFromPainterPath(lines);
    ASSERT_EQ(fromLines.size(), 4u);
    EXPECT_TRUE(fromLines[0].startNewSubpath);
    EXPECT_EQ(fromLines[3].point, QPointF(0, 0));
    EXPECT_FALSE(fromLines[3].startNewSubpath);
    EXPECT_TRUE(CqvMaskPath::anchorsFromPainterPath(QPainterPath()).empty());
}

// One anchor whose controls lie on it: both handles are drawn on the anchor itself.
TEST(MaskPath, TheOnlyAnchorShowsItsHandlesOnItself)
{
    CqvMaskPath path;
    path.addPoint(QPointF(20, 20), false);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        path.draw(painter, image.size(), QTransform(), 3, true);
    }
    // The green backward square is drawn last, over the anchor; nothing 6 pixels away.
    EXPECT_GT(qGreen(image.pixel(20, 20)), 200);
    EXPECT_EQ(image.pixel(27, 20), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(13, 20), QColor(Qt::black).rgb());
}
