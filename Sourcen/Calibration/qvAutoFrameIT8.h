#pragma once

#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CqvBitmapBase;
using CqvBitmapBaseSPtr = QSharedPointer<CqvBitmapBase>;

// A bi-level working mask of the advanced corner search: one byte per pixel, 1 or 0, with the
// resolution of the window it was made from. The steps that read it take rows from `bits`.
struct SqvIT8Mask
{
    int width = 0;
    int height = 0;
    double resolutionX = 0.0;
    double resolutionY = 0.0;
    std::vector<std::uint8_t> bits;

    void create(int w, int h, double resX, double resY)
    {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        resolutionX = resX;
        resolutionY = resY;
        bits.assign(size_t(width) * size_t(height), 0);
    }
    std::uint8_t at(int x, int y) const { return bits[size_t(y) * size_t(width) + size_t(x)]; }
    std::uint8_t& at(int x, int y) { return bits[size_t(y) * size_t(width) + size_t(x)]; }
};

// Storage whose elements are left unset when it is sized: for buffers that are written whole
// right after, so that the first touch of their pages is spread over the threads that write.
template <class T>
struct SqvUnsetAllocator : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = SqvUnsetAllocator<U>;
    };
    SqvUnsetAllocator() = default;
    template <class U>
    SqvUnsetAllocator(const SqvUnsetAllocator<U>&) noexcept
    { }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
// Per pixel of a mask the area of its 8-connected component, 0 off the mask.
using CqvIT8AreaMap = std::vector<std::int32_t, SqvUnsetAllocator<std::int32_t>>;

// The IT8 target finder of the scanner calibration: it holds a private copy of the zoom scan
// of the target's frame, finds the four corners of the target's patch area (the standard
// target by the light and the dark end of its grey strip, the advanced targets by their corner
// marks), reads the bar code below the patch area and hands out the corners in pixels and
// inches and the bitmap the chart measurement works on. Used on the GUI thread only.
class CqvAutoFrameIT8
{
public:
    CqvAutoFrameIT8();
    virtual ~CqvAutoFrameIT8();
    CqvAutoFrameIT8(const CqvAutoFrameIT8&) = delete;
    CqvAutoFrameIT8& operator=(const CqvAutoFrameIT8&) = delete;

    // ---- input, search driver, hand-over ----
    // origin: inches of the bitmap's top-left pixel in the preview area; frame: the target's
    // scan frame in bitmap pixels (grown by 5 % when that stays inside the bitmap).
    void setInput(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency, bool autoSearch);
    // The corners in bitmap pixels (top-left, top-right, bottom-right, bottom-left of the target);
    // empty when nothing was found. margin (0, 0.05 or 0.03) refines the standard target's top.
    CqvPolygonD searchTarget(double margin);
    CqvPolygonD getMeasuringPolygon() const { return mMeasuringPolygon; }
    CqvPolygonD getBarCodePolygon() const { return mBarCodePolygon; }
    CqvPolygonD getPolygonInches() const;
    CqvRotatedRectD getFrameInches() const;
    CqvRotatedRectD getFrame() const { return mFrame; }
    const CqvBitmapBase* getBitmap() const { return mBitmap.get(); }

    // The size class of the advanced single-page target from the frame's size in inches (only
    // while the IT8 target type is 2): 0 above 32 square inches, 1 above 12, else 2. 3 = not set.
    static void setAdvancedTargetSizeClass(const CqvSizeD& frameSize);
    static int getAdvancedTargetSizeClass();
    // Only for tests: the program-long class back to "not set".
    static void resetAdvancedTargetSizeClass();

    // ---- the standard target ----
    // The rectangle moved inward past dark or busy border lines: each edge stops at the first
    // line (from outside) whose values lie strictly between 0.1 and 0.5 of full scale.
    static CqvRectT<int> trimBorderLines(const CqvRectT<int>& rect, const CqvBitmapBase* bitmap);
    CqvPolygonD searchStandardTarget(const CqvRectT<int>& rect, const CqvBitmapBase* bitmap, double margin) const;
    // The light end and the dark end among the four corner regions: (1, 0) or (0, 1), then
    // (2, 3) and (3, 2) only with a strictly larger contrast max[light] - min[dark].
    static void chooseEnds(const double min[4], const double max[4], int* light, int* dark);
    // The far corners of a target whose long edge runs from the light point P to the dark
    // point D (short side 2/3 of it, turned clockwise or not): [C2, C1, D, P].
    static CqvPolygonD farCorners(const CqvPointD& light, const CqvPointD& dark, bool clockwise);
    // The median grey (0..1) of the near-neutral pixels of the rectangle; 0.5 without any.
    static double neutralLevel(const CqvBitmapBase* bitmap, const CqvRectT<int>& rect);
    // Moves the point one pixel at a time in the direction (0 left, 1 right, 2 up, 3 down)
    // while the 3 x 3 mean grey around the next position lies in [lo, hi].
    static CqvPointT<int> walk(const CqvBitmapBase* bitmap, CqvPointT<int> point, int direction, double lo, double hi);

    // ---- the advanced targets ----
    // The image automatics of a temporary gradation filter applied to the bitmap in place, its
    // statistics leaving out a border of `inset` (fraction of the bitmap).
    static void applyFFAutomatics(CqvBitmapBase* bitmap, double inset);
    CqvPolygonD searchAdvancedTarget(
        const CqvRectT<int>& trimmed, const CqvRectT<int>& chart, CqvBitmapBase* bitmap) const;
    static std::vector<CqvRectT<int>> getCornerWindows(
        const CqvRectT<int>& rect, const CqvBitmapBase* bitmap, bool widened);
    // The corner of window `index` in the block's pixels, (0, 0) when none was found.
    static CqvPointD findWindowCorner(const CqvBitmapBase* block, double level, const CqvRectT<int>& inner, int index);
    // Mark side and bar width in inches for the IT8 target type and the size class.
    static double markSizeInches();
    static double markBarWidthInches();
    static double windowMarginInches();

    // The light bitmap of a window: 1 on near-neutral pixels brighter than level + 0.05.
    static SqvIT8Mask createLightBitmap(const CqvBitmapBase* block, double level);
    // Closing with a 3 x 3 square, then the component filter.
    static void processLightBitmap(SqvIT8Mask& light);
    // The component areas kept: below a third of the window margin's square and at least a
    // mark side by bar width rectangle, in pixels at the resolution.
    static void lightAreaLimits(double resolutionX, double resolutionY, long long* upper, long long* lower);
    static void closeLightBitmap(SqvIT8Mask& light);
    // Clears the 8-connected components of area at least `upper` and, except for the 3-slide
    // target, below `lower`; the 3-slide target then keeps one ring-shaped mark.
    static void filterLightComponents(SqvIT8Mask& light, long long upper, long long lower);
    // Per pixel the exact area of its 8-connected component (0 off the mask).
    static CqvIT8AreaMap componentAreas(const SqvIT8Mask& mask);
    static void selectRingComponent(SqvIT8Mask& light, CqvIT8AreaMap& areas, long long largest);
    static CqvRectT<int> findFiducialRect(const SqvIT8Mask& lightMask, std::vector<int> bands, int index);
    static int fiducialScore(const SqvIT8Mask& lightMask, const CqvRectT<int>& rect, int index);
    // The template of the corner mark: a x a with two bars (1.4 b thick) along the sides of
    // the window's corner.
    static SqvIT8Mask createFiducialTemplate(int a, int b, int index);
    // The dark pixel of the search area around rect farthest (sum of city-block distances)
    // from the light pixels of rect; false when there is none.
    static bool findCornerPoint(
        const SqvIT8Mask& lightMask, const SqvIT8Mask& darkMask, const CqvRectT<int>& rect, CqvPointD* corner);
    static CqvRectD cornerSearchArea(const SqvIT8Mask& lightMask, const CqvRectT<int>& rect);

    // ---- bar code, find sequence (qvAutoFrameIT8BarCode.cpp) ----
    void findFrameIT8();
    static bool chooseOrientationByBarCode(const std::vector<CqvPointD>& corners, const CqvBitmapBase* bitmap,
        double level, const CqvRectT<int>& area, CqvPolygonD& result);
    // Pixels of the block whose colour sum is at most c F (level - 0.05).
    static std::uint64_t countDarkPixels(const CqvBitmapBase* block, double level);
    CqvPolygonD computeBarCodePolygon() const;
    CqvBitmapBase* generateBarCodeBitmap(CqvPolygonD* relativePolygon) const;
    CqvBitmapBase* getStraightBarCodeBitmap(bool* reversed) const;
    void readBarCode();
    QString getBarCode() const { return mBarCodeValue; }
    CqvBitmapBase* getMeasuringBitmap(CqvPolygonD* relativePolygon) const;
    // The block of the polygon's enclosing rectangle (left and top truncated, right and bottom
    // rounded up) when the polygon has four finite points and the rectangle lies inside the
    // bitmap, with the polygon relative to the block; null otherwise. The caller owns it.
    static CqvBitmapBase* cutMeasuringBitmap(
        const CqvBitmapBase* bitmap, const CqvPolygonD& polygon, CqvPolygonD* relativePolygon);
    static CqvPolygonD reorderCorners(const CqvPolygonD& corners, bool turn, bool swapLeftRight, bool swapTopBottom);

private:
    CqvPointD mOrigin;
    std::unique_ptr<CqvBitmapBase> mBitmap;
    CqvRotatedRectD mFrame;
    CqvPolygonD mPolygon;
    CqvSizeD mResolution;
    bool mTransparency = false;
    bool mAutoSearch = false;
    CqvPolygonD mBarCodePolygon;
    CqvPolygonD mMeasuringPolygon;
    QString mBarCodeValue;
};

// The value of the bar code in a straightened strip of three 16-bit channels, read from the
// right end when `reversed`; empty for any other bitmap or when fewer than six symbols are read.
QString decodeIT8BarCode(const CqvBitmapBase* bitmap, bool reversed);
// The characters of the symbols, as read before they are assembled into the value.
QString decodeIT8BarCodeCharacters(const std::vector<std::int64_t>& columnSums);
// The value assembled from the characters read: c0, c2 div 2, c1, c2 mod 2, c3 ...; empty for
// fewer than six characters.
QString assembleIT8BarCodeValue(const QString& characters);
