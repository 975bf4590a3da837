// The search-area item of a reference point painted into images: the marker of each kind at the
// found marks, the failure text only for a search that had data and failed, the frame, and
// nothing while the layer is off or the holder has no reference points.
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvReferencePointSearchAreaGraphicsItem.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {
QImage render(CqvReferencePointSearchAreaGraphicsItem& item)
{
    const QRectF r = item.boundingRect();
    QImage image(int(r.width()), int(r.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

int painted(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++n;
    return n;
}

bool isRed(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

// A 200 x 120 pixel search area at (30, 40) with one mark found at (100, 60), radii 10.
SqvReferencePointItemData searchArea(int markerKind)
{
    SqvReferencePointItemData d;
    d.usesReferencePoints = true;
    d.markerKind = markerKind;
    d.markerRadiusX = d.markerRadiusY = 10;
    d.area = CqvRect(30, 40, 230, 160);
    d.foundPoints << QPoint(100, 60);
    return d;
}
} // namespace

TEST(ReferencePointSearchAreaGraphicsItem, SitsOnItsAreaAndFramesIt)
{
    CqvHolderBasedFFAlgorithmSettings settings;
    CqvReferencePointSearchAreaGraphicsItem item(searchArea(0), &settings);
    EXPECT_EQ(item.pos(), QPointF(30, 40));
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 200, 120));
    const QImage image = render(item);
    // the red frame one pixel inside the area
    EXPECT_TRUE(isRed(image.pixel(100, 1)));
    EXPECT_TRUE(isRed(image.pixel(1, 60)));
    EXPECT_EQ(qAlpha(image.pixel(100, 30)), 0);
}

TEST(ReferencePointSearchAreaGraphicsItem, EachMarkerKindDrawsItsShape)
{
    // where each kind paints around the mark at (100, 60) with radii 10, and where it does not
    struct Case
    {
        int kind;
        QRect inked;
        QRect clear;
    };
    const Case cases[] = {
        {1, QRect(89, 58, 3, 5), QRect(97, 57, 7, 7)}, // the ellipse's left side, not its middle
        {2, QRect(104, 59, 4, 3), QRect(92, 52, 6, 6)}, // right and down from the mark
        {3, QRect(99, 52, 3, 4), QRect(99, 64, 3, 4)}, // right and up
        {4, QRect(95, 49, 10, 3), QRect(97, 57, 7, 7)}, // the rectangle's top side
        {0, QRect(), QRect(85, 45, 31, 31)}, // no marker
    };
    CqvHolderBasedFFAlgorithmSettings settings;
    for (const Case& k : cases) {
        CqvReferencePointSearchAreaGraphicsItem item(searchArea(k.kind), &settings);
        const QImage image = render(item);
        if (!k.inked.isNull()) EXPECT_GT(painted(image, k.inked), 0) << k.kind;
        EXPECT_EQ(painted(image, k.clear), 0) << k.kind;
    }
    // marks with a negative coordinate are not drawn
    SqvReferencePointItemData outside = searchArea(4);
    outside.foundPoints = {QPoint(-1, 60)};
    CqvReferencePointSearchAreaGraphicsItem item(outside, &settings);
    EXPECT_EQ(painted(render(item), QRect(5, 5, 190, 110)), 0);
}

TEST(ReferencePointSearchAreaGraphicsItem, TheFailureTextNeedsSearchDataAndAFailure)
{
    struct Case
    {
        bool hasData;
        bool found;
        bool text;
    };
    CqvHolderBasedFFAlgorithmSettings settings;
    for (const Case& k : {Case {true, false, true}, Case {true, true, false}, Case {false, false, false}}) {
        SqvReferencePointItemData d = searchArea(0);
        d.foundPoints.clear();
        d.hasSearchData = k.hasData;
        d.foundAsExpected = k.found;
        d.message = QStringLiteral("No reference points were found in proposed area!");
        CqvReferencePointSearchAreaGraphicsItem item(d, &settings);
        // the text's baseline lies on the area's shorter side (120) plus 2, at half its size
        const QImage image = render(item);
        EXPECT_EQ(painted(image, QRect(3, 3, 194, 114)) > 0, k.text)
            << k.hasData << k.found << " " << painted(image, QRect(3, 3, 194, 114));
    }
}

TEST(ReferencePointSearchAreaGraphicsItem, NothingWithoutTheLayerOrReferencePoints)
{
    struct Case
    {
        bool uses;
        bool visible;
        double opacity;
    };
    for (const Case& k : {Case {false, true, 1.0}, Case {true, false, 1.0}, Case {true, true, 0.0}}) {
        CqvHolderBasedFFAlgorithmSettings settings;
        settings.isRefPointSearchVisible = k.visible;
        settings.refPointSearchOpacity = k.opacity;
        SqvReferencePointItemData d = searchArea(1);
        d.usesReferencePoints = k.uses;
        d.searchImage = QImage(50, 50, QImage::Format_Grayscale8);
        d.searchImage.fill(255);
        CqvReferencePointSearchAreaGraphicsItem item(d, &settings);
        EXPECT_EQ(painted(render(item), QRect(0, 0, 200, 120)), 0) << k.uses << k.visible << k.opacity;
    }
    // the search image at its offset with the layer's opacity; forgetting the marks keeps it
    CqvHolderBasedFFAlgorithmSettings settings;
    settings.refPointSearchOpacity = 0.5;
    SqvReferencePointItemData d = searchArea(1);
    d.searchImage = QImage(50, 50, QImage::Format_Grayscale8);
    d.searchImage.fill(255);
    d.imageOffset = QPoint(120, 40);
    CqvReferencePointSearchAreaGraphicsItem item(d, &settings);
    item.clearFoundPoints();
    const QImage image = render(item);
    EXPECT_NEAR(qAlpha(image.pixel(140, 60)), 128, 2);
    EXPECT_EQ(qAlpha(image.pixel(110, 60)), 0);
    EXPECT_EQ(painted(image, QRect(85, 45, 31, 31)), 0);
}
