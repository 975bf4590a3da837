// The least mask classes: the list that filters read masks from and the per-pixel rasterising
// over a mask's own `contains`.
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// An axis-parallel rectangle, half-open like a pixel rectangle.
class CqvRectMask : public CqvMaskBase
{
public:
    explicit CqvRectMask(const QRectF& rect) : mRect(rect) { ++alive; }
    CqvRectMask(const CqvRectMask& other) : CqvMaskBase(other), mRect(other.mRect) { ++alive; }
    ~CqvRectMask() override { --alive; }
    static inline int alive = 0;

    void addPoint(const QPointF&, bool) override { }
    bool contains(const QPointF& p) const override
    {
        const bool inside = p.x() >= mRect.left() && p.x() < mRect.right() && p.y() >= mRect.top() && p.y() < mRect.bottom();
        return inside != isInverted();
    }
    CqvMaskBase* clone() const override { return new CqvRectMask(*this); }
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    void translate(const QPointF& offset) override { mRect.translate(offset); }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return mRect.bottomRight(); }
    void writeXml(CqvXmlElement&) const override { }
    QRectF controlPointRect() const override { return mRect; }
    QRectF boundingRect() const override { return mRect; }
    std::vector<QRectF> subpathRects() const override { return {mRect}; }
    bool isEmpty() const override { return mRect.isEmpty(); }
    int maskType() const override { return EqvMaskType_Polygon; }

private:
    QRectF mRect;
};

CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// Rows of a grey bitmap as text, '1' for the inside value and '0' for the outside one.
template<class P>
QStringList rows(const CqvBitmapT<P>& bitmap)
{
    QStringList result;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        QString row;
        for (int x = 0; x < bitmap.getWidth(); ++x) row += QString::number(int(pixel(bitmap, x, y)[0]));
        result << row;
    }
    return result;
}
} // namespace

TEST(MaskList, StoresReplacesAndRemovesWithTheirSignals)
{
    masks().clear();
    QSignalSpy changed(&masks(), &CqvMaskList::signalChanged);
    QSignalSpy content(&masks(), &CqvMaskList::signalMaskContentChanged);
    auto* first = new CqvRectMask(QRectF(0, 0, 1, 1));
    masks().insertMask(QStringLiteral("Mask_2"), first);
    masks().insertMask(QStringLiteral("Mask_1"), new CqvRectMask(QRectF(0, 0, 2, 2)));
    EXPECT_EQ(masks().maskIDs(), (QStringList {"Mask_1", "Mask_2"}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(content.count(), 2);

    // The same object again: content announced, no new ID.
    masks().insertMask(QStringLiteral("Mask_2"), first);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(content.count(), 3);
    EXPECT_EQ(masks().getMask(QStringLiteral("Mask_2")).get(), first);

    // A filter holding the mask keeps it alive through a replacement and a removal.
    std::shared_ptr<CqvMaskBase> held = masks().getMask(QStringLiteral("Mask_2"));
    masks().updateMask(QStringLiteral("Mask_2"), first->clone());
    EXPECT_NE(masks().getMask(QStringLiteral("Mask_2")).get(), first);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(content.count(), 4);
    EXPECT_EQ(held->boundingRect(), QRectF(0, 0, 1, 1));
    masks().removeMask(QStringLiteral("Mask_2"));
    EXPECT_FALSE(masks().contains(QStringLiteral("Mask_2")));
    EXPECT_EQ(changed.count(), 3);
    const int aliveBefore = CqvRectMask::alive;
    held.reset();
    EXPECT_EQ(CqvRectMask::alive, aliveBefore - 1);

    // Nothing happens for an empty ID, a null mask or an unknown ID.
    auto* refused = new CqvRectMask(QRectF());
    masks().insertMask(QString(), refused);
    delete refused;
    masks().insertMask(QStringLiteral("x"), nullptr);
    masks().removeMask(QStringLiteral("unknown"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(content.count(), 4);
    EXPECT_EQ(masks().getMask(QStringLiteral("unknown")), nullptr);

    masks().clear();
    EXPECT_TRUE(masks().maskIDs().isEmpty());
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(CqvRectMask::alive, 0);
}

// A 6 x 4 bitmap at 1 pixel per unit, mask (2, 1)-(4, 3): outside pixels take 0.
TEST(MaskList, RasterisingWritesTheValueOutsideTheMaskOnly)
{
    CqvRectMask mask(QRectF(2, 1, 2, 2));
    auto grey = makeBitmap<G8>(6, 4, EqvColorMode_Gray);
    grey->fill(1.0f / 255.0f);
    grey->setResolutionUnchecked(qMakePair(1.0, 1.0));
    mask.rasterizeInto(grey.get(), QPointF(0, 0), 0);
    EXPECT_EQ(rows(*grey), (QStringList {"000000", "001100", "001100", "000000"}));

    // Inverted: the surroundings keep their value, the outline's inside takes it.
    mask.toggleInverted();
    grey->fill(1.0f / 255.0f);
    mask.rasterizeInto(grey.get(), QPointF(0, 0), 0);
    EXPECT_EQ(rows(*grey), (QStringList {"111111", "110011", "110011", "111111"}));

    // The origin moves the bitmap under the mask; the rectangle is clamped and handed back.
    mask.toggleInverted();
    grey->fill(1.0f / 255.0f);
    CqvRectT<int> rect(-5, 1, 100, 2);
    mask.rasterizeInto(grey.get(), QPointF(1, 0), QPointF(1, 1), 0, rect);
    EXPECT_EQ(rect, CqvRectT<int>(0, 1, 5, 2));
    EXPECT_EQ(rows(*grey), (QStringList {"111111", "011000", "011000", "111111"}));

    // No resolution: clamped, nothing written.
    grey->fill(1.0f / 255.0f);
    CqvRectT<int> whole(0, 0, 10, 10);
    mask.rasterizeInto(grey.get(), QPointF(0, 0), QPointF(0, 1), 0, whole);
    EXPECT_EQ(whole, CqvRectT<int>(0, 0, 5, 3));
    EXPECT_EQ(rows(*grey), (QStringList {"111111", "111111", "111111", "111111"}));
    mask.rasterizeInto(nullptr, QPointF(0, 0), 0);
}

// The first sample takes the value in its own width; bi-level and two-channel bitmaps are left
// alone. A 2 x 1 bitmap under a mask of its left pixel: what its right pixel's samples hold.
template<class P>
std::pair<double, double> rightPixelAfter(int value, EqvColorMode mode)
{
    CqvRectMask mask(QRectF(0, 0, 1, 1));
    auto bitmap = makeBitmap<P>(2, 1, mode);
    bitmap->setResolutionUnchecked(qMakePair(1.0, 1.0));
    mask.rasterizeInto(bitmap.get(), QPointF(0, 0), value);
    EXPECT_EQ(double(pixel(*bitmap, 0, 0)[0]), 0.0);
    return {double(pixel(*bitmap, 1, 0)[0]), P::channels > 1 ? double(pixel(*bitmap, 1, 0)[1]) : 0.0};
}

TEST(MaskList, RasterisingWritesTheFirstSampleOfItsPixelTypes)
{
    struct Case { const char* type; std::pair<double, double> written; std::pair<double, double> expected; };
    const Case cases[] = {
        {"16-bit RGB", rightPixelAfter<RGB16>(0x12345, EqvColorMode_RGB), {0x2345, 0}},
        {"8-bit RGBA", rightPixelAfter<RGBA8>(0x1FF, EqvColorMode_RGB), {0xFF, 0}},
        {"8-bit grey", rightPixelAfter<G8>(7, EqvColorMode_Gray), {7, 0}},
        {"float grey", rightPixelAfter<F1>(9, EqvColorMode_Gray), {9, 0}},
        {"bi-level", rightPixelAfter<Bi>(1, EqvColorMode_Gray), {0, 0}},
        {"grey with infrared", rightPixelAfter<GI8>(7, EqvColorMode_Gray), {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.type;
}
