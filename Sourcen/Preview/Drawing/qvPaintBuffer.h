#pragma once

#include <QtGui/QImage>

#include <vector>

class QPolygonF;
class QRectF;

// The places a redraw's overlays drew on: rectangles that together hold every pixel they
// changed, or "unknown" where something was drawn whose extent is not worked out.
class CqvOverlayDamage
{
public:
    // A rectangle in image pixels, taken out to whole pixels.
    void add(const QRectF& rect);
    // A line through the points stroked with a smoothed pen `penWidth` pixels wide, or the ring
    // of an outline of that width, in rectangles that follow a slanted edge closely.
    void addStroke(const QPolygonF& line, double penWidth);
    void addUnknown() { mUnknown = true; }
    void clear();

    bool isKnown() const { return !mUnknown; }
    const std::vector<QRect>& rects() const { return mRects; }

private:
    std::vector<QRect> mRects;
    bool mUnknown = false;
};

// A painted copy of the display image that remembers what was drawn on it last. Over the same
// display image (nothing changed in it since) only those places are copied again: moving a
// frame or a handle redraws what the overlays cover, not the whole image.
class CqvPaintBuffer
{
public:
    // Makes the image the display's copy again. A buffer another holder still shares, or one of
    // another size, is made anew. The caller holds the display's lock.
    void copyFrom(const QImage& display);
    QImage& image() { return mImage; }
    // Where the overlays drawn after copyFrom went.
    CqvOverlayDamage& damage() { return mDamage; }
    // The overlays are drawn: the next copyFrom from the same display may put back their places.
    void finishDrawing();

private:
    QImage mImage;
    CqvOverlayDamage mDamage;
    // The display's key when it was copied and the image's when drawing finished: a key
    // changes with every write through an image's bits.
    qint64 mDisplayKey = 0;
    qint64 mImageKey = 0;
};
