#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <array>
#include <vector>

class CqvBitmapBase;

// The brush's 8-bit alpha image, computed straight from the soft round brush's falloff rather
// than painted: opaque (up to the opacity level) within the hardness, falling linearly to 0 at
// the edge. Only the part `window` of the full alpha image is made (the part whose pixels can
// reach the image), and each of its rows knows the columns that may be non-zero, so that the
// blend visits only the pixels the brush covers. The painter keeps one and reuses its storage.
class CqvCloneAlphaPlane
{
public:
    // The stamp image of createStampAlphaImage: a radial falloff of radius size.width / 2
    // centred on the centre of QRect(QPoint(1, 1), size).
    void makeStamp(const QSize& size, float hardness, float opacity, const QRect& window);
    // The segment image of createSegmentAlphaImage: the band of half-width `radius` from p0 to
    // p1 with a falloff across it and flat ends, over the caps that are not skipped.
    void makeSegment(const QSize& size, const QPoint& p0, const QPoint& p1, int radius, float hardness, float opacity,
        bool skipStartCap, bool skipEndCap, const QRect& window);
    // The red channel of an alpha image painted elsewhere, whole.
    void takeImage(const QImage& image);
    // The full-size image: grey values with alpha 255, or black with the value as alpha.
    QImage toImage(bool transparent) const;

    const QSize& size() const { return mSize; }
    const QRect& window() const { return mWindow; }
    // Row y (alpha-image coordinates, inside the window), indexed by the alpha image's column.
    const uchar* row(int y) const { return mValues.data() + size_t(y - mWindow.top()) * size_t(mWindow.width()) - mWindow.left(); }
    // The columns [first, last] of row y that may be non-zero; empty when first > last.
    int first(int y) const { return mFirst[size_t(y - mWindow.top())]; }
    int last(int y) const { return mLast[size_t(y - mWindow.top())]; }

private:
    void reset(const QSize& size, const QRect& window);
    // A soft segment cap's falloff, a square image centred on the cap's centre pixel, kept while
    // the brush stays the same; null for a cap whose image would be too large to keep.
    const uchar* capImage(int stamp, float hardness, float level);
    uchar* rowRef(int y) { return mValues.data() + size_t(y - mWindow.top()) * size_t(mWindow.width()) - mWindow.left(); }

    QSize mSize;
    QRect mWindow;
    std::vector<uchar> mValues;
    std::vector<int> mFirst;
    std::vector<int> mLast;
    std::vector<uchar> mCap;
    // The band's gradient by colour-table entry, kept while the brush stays the same.
    std::array<float, 1024> mBand {};
    struct SqvBandKey
    {
        bool soft = false;
        float gradientHalf = -1.0f;
        float level = -1.0f;
    } mBandKey;
    struct SqvCapKey
    {
        int stamp = -1;
        float hardness = -1.0f;
        float level = -1.0f;
    } mCapKey;
};

// The half-width vector of a segment's band, perpendicular to p0 -> p1 and `radius` long, in the
// direction the band's gradient runs from its one edge to the other (from p0 + it to p0 - it).
QPointF cloneSegmentHalfWidthVector(const QPoint& p0, const QPoint& p1, int radius);

// The blend of copyPasteWithAlphaMap over an alpha plane: the same rules and log lines, with
// the weights of integer samples applied in exact integer arithmetic.
bool cloneBlendWithAlphaPlane(const CqvBitmapBase* sourceRows, CqvBitmapBase* destinationRows,
    const CqvBitmapBase* baseRows, const CqvCloneAlphaPlane& alpha, QImage& coverageMap, const QRect& frameRect,
    float opacity, const QRect& alphaRect, const QRect& sourceRect, const QRect& destinationRect,
    const QRect& destinationClip, const QRect& sourceClip);
